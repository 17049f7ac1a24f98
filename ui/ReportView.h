// The result tab's report view: a read-only, monospace text view for reports of tens of
// megabytes.
//
// The text is kept as it comes, UTF-8, in blocks of 1 MiB (one logical byte stream, a line may
// cross a block's end), with one entry per line: where it starts, how many characters (code
// points) it has and the first row it takes. Lines wrap at the view's width character by
// character: in a fixed-pitch font a line of L characters takes max(1, ceil(L / columns)) rows.
// The row index is rebuilt when the width or the font changes and extended as text is appended;
// only the rows on screen are decoded and painted. Selection is a range of bytes, always on
// character boundaries.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;
class QMenu;

namespace ilp::ui {

class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr std::int64_t kMaxBytes = (std::int64_t{1} << 31) - 2;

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
    std::int64_t rowsFor(std::uint32_t chars) const;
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
    int columns_ = 1;
    qreal charWidth_ = 1;
    int rowHeight_ = 1;
    int ascent_ = 0;
    std::int64_t anchor_ = 0;  // the selection: from anchor_ to cursor_, either way round
    std::int64_t cursor_ = 0;
    bool selecting_ = false;   // the left button is down and drags the selection
    std::int64_t highlightFirst_ = -1;  // the highlighted lines
    std::int64_t highlightLast_ = -1;
};

}  // namespace ilp::ui
