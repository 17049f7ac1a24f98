// The result tab's report view: a read-only, monospace text view for reports of tens of
// megabytes.
//
// The text is kept as it comes, UTF-8, in blocks of 1 MiB (one logical byte stream, a line may
// cross a block's end), with one entry per line: where it starts, how many characters (code
// points) it has and the first row it takes. Prose wraps at the view's width at spaces (a word
// longer than a row is broken at the row's end; a line of more than kWordWrapLimit characters
// wraps character by character). The lines of the report's tables — a line that starts with a
// space and ends with '|', the form of every table, row and cut line of the text report — do
// not wrap: the view scrolls sideways for them. The row index is rebuilt when the width or the
// font changes (in time linear in the text, reading only lines longer than a row) and extended
// as text is appended; only the rows on screen are decoded and painted. Selection is a range of
// bytes, always on character boundaries.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QIODevice;
class QMenu;

namespace ilp::ui {

class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr std::int64_t kMaxBytes = (std::int64_t{1} << 31) - 2;
    /// Longer lines wrap character by character (no report's prose comes near it).
    static constexpr std::uint32_t kWordWrapLimit = 65536;

    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    /// Adds UTF-8 text at the end; a chunk may end inside a character or a line. Throws
    /// std::length_error past kMaxBytes.
    void append(std::string_view utf8);
    /// Empties the view and gives its memory back.
    void clear();

    /// The whole text, decoded.
    QString toPlainText() const;
    /// Writes the text as kept (UTF-8) to `device`; false when the device refused a write.
    bool writeUtf8(QIODevice& device) const;

    std::int64_t byteCount() const { return size_; }
    /// Characters (code points) of the text, line feeds included.
    std::int64_t characterCount() const { return characters_; }
    /// Lines: one more than the line feeds.
    std::int64_t lineCount() const { return static_cast<std::int64_t>(lines_.size()); }
    /// Rows of the wrapped text at the present width.
    std::int64_t rowCount() const;
    /// Rows line `line` takes at the present width.
    std::int64_t rowsOfLine(std::int64_t line) const;
    /// Characters a row holds at the present width.
    int columns() const { return columns_; }
    /// Whether line `line` is a table line: one row, however wide.
    bool isTableLine(std::int64_t line) const;
    /// The characters of the widest table line (the sideways scroll reaches its end).
    std::int64_t widestTableLine() const;
    /// The first row on screen.
    std::int64_t firstVisibleRow() const;

    void scrollToEnd();

    /// The first row of line `line` (from 0) at the present width; the last line's for a line
    /// past the end.
    std::int64_t firstRowOfLine(std::int64_t line) const;
    /// Scrolls so that line `line` is the first on screen, as far as the scroll bar goes.
    void scrollToLine(std::int64_t line);
    /// Lays a highlight under lines [first, last] (a step of the solve's map); one at a time.
    void highlightLines(std::int64_t first, std::int64_t last);
    void clearHighlight();
    /// The highlighted lines, first and last; -1 and -1 when none is.
    std::int64_t highlightFirst() const { return highlightFirst_; }
    std::int64_t highlightLast() const { return highlightLast_; }

    bool hasSelection() const { return anchor_ != cursor_; }
    QString selectedText() const;
    void selectAll();
    /// Puts the selection on the clipboard (nothing when there is none).
    void copy() const;
    /// The context menu's actions: Copy and Select All, owned by `parent`.
    QMenu* createContextMenu(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // 16 bytes a line. The text is kept below 2 GiB, so characters and rows fit 32 bits (and
    // the rows the scroll bar's int).
    struct Line {
        std::int64_t start;       // byte offset of its first byte
        std::uint32_t firstRow;   // row of its first character at the present width
        std::uint32_t chars;      // characters, its line feed not counted
    };

    std::int64_t lineEnd(std::size_t line) const;  // byte offset of its line feed, or the end
    std::string bytes(std::int64_t from, std::int64_t to) const;
    char byteAt(std::int64_t offset) const;
    /// The offset `count` characters on from `from` (a character's start), `limit` at the most.
    std::int64_t skipCharacters(std::int64_t from, std::int64_t count, std::int64_t limit) const;
    std::int64_t countCharacters(std::int64_t from, std::int64_t to) const;
    QString decode(std::int64_t from, std::int64_t to) const;
    /// Whether the line from `start` to `end` (its line feed or the text's end), of `chars`
    /// characters, is a table line.
    bool tableLine(std::int64_t start, std::uint32_t chars, std::int64_t end) const;
    /// Rows such a line takes at the present width.
    std::int64_t layoutRows(std::int64_t start, std::uint32_t chars, std::int64_t end) const;
    /// Where the rows of a line wrapped at spaces start (byte offsets, the line's start first)
    /// and its end last; the last line asked for is kept.
    const std::vector<std::int64_t>& wordRows(std::int64_t start, std::int64_t end) const;
    /// Row `row` of line `line` as the byte range [first, second).
    std::pair<std::int64_t, std::int64_t> rowRange(std::size_t line, std::int64_t row) const;
    std::size_t lineAtRow(std::int64_t row) const;
    void rebuildRows();
    void updateMetrics();
    void updateScrollBar();
    /// The byte offset under a point of the viewport (on a character boundary).
    std::int64_t offsetAt(QPoint point) const;
    void selectWordAt(std::int64_t offset);

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::int64_t size_ = 0;
    std::int64_t characters_ = 0;
    std::vector<Line> lines_;
    std::int64_t widest_ = 0;  // characters of the widest table line before the last line
    int columns_ = 1;
    qreal charWidth_ = 1;
    int rowHeight_ = 1;
    int ascent_ = 0;
    std::int64_t anchor_ = 0;  // the selection: from anchor_ to cursor_, either way round
    std::int64_t cursor_ = 0;
    bool selecting_ = false;   // the left button is down and drags the selection
    // The rows of the line wordRows read last: its start, its end and the width they were made
    // for.
    mutable std::int64_t wrappedStart_ = -1;
    mutable std::int64_t wrappedEnd_ = -1;
    mutable int wrappedColumns_ = 0;
    mutable std::vector<std::int64_t> wrappedRows_;
    std::int64_t highlightFirst_ = -1;  // the highlighted lines
    std::int64_t highlightLast_ = -1;
};

}  // namespace ilp::ui
