/*
 * Shows a report of UTF-8 text as a read-only, scrollable, selectable view without ever holding
 * the whole report as one QString. Appended bytes go into fixed-size blocks, and each line feed
 * opens a new Line entry that records the byte where the line starts, its first screen row and its
 * character count, so rows, offsets and selections are found by binary search instead of laying
 * out the text. Lines that start with a space and end in '|' are table lines: they keep one row
 * and widen the sideways scroll, while other lines wrap at spaces, or hard at the column count
 * past kWordWrapLimit characters. Painting, hit testing, copying and saving work on byte offsets,
 * and only the rows on screen are read and decoded; a change of column count from a resize or font
 * change recounts every line's rows.
 */
#include "ui/ReportView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIODevice>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "ui/MainTexts.h"

namespace ilp::ui {

namespace {

// A byte offset splits into a block index (offset >> kBlockShift) and a place in that block
// (offset & kBlockMask): for example, offset 1,048,580 is byte 4 of block 1.
constexpr int kBlockShift = 20;
constexpr std::int64_t kBlockSize = std::int64_t{1} << kBlockShift;
constexpr std::int64_t kBlockMask = kBlockSize - 1;
constexpr int kMargin = 4;  // pixels left of the text, right of it and above the first row

/// True for the first byte of a UTF-8 character (anything but a continuation byte).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Counts only the bytes that start a character, so a character split across two appended pieces is
// still counted once, when its first byte arrives.
std::uint32_t CountCharacters(const char* text, std::size_t size) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < size; ++i) count += StartsCharacter(text[i]) ? 1 : 0;
    return count;
}

/// Byte offsets (within `text`) of every character's start, and the text's size last.
void CharacterStarts(const std::string& text, std::vector<std::int64_t>& starts) {
    // The size pushed last lets starts.size() - 1 be the character count and starts[i + 1] -
    // starts[i] be the byte length of character i.
    starts.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i])) starts.push_back(static_cast<std::int64_t>(i));
    starts.push_back(static_cast<std::int64_t>(text.size()));
}

bool IsWordCharacter(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

/// Where the rows of `text` (one line, whole characters) start when it wraps at spaces in rows of
/// `columns` characters: byte offsets into `text`, 0 first. A row ends after the last space that
/// fits (the space stays at its end), or at the row's end when none does.
void WordRowStarts(const std::string& text, int columns, std::vector<std::int64_t>& rows) {
    // Example with 4 columns and the text "ab cd ef": the search from character 4 back finds the
    // space at 2, so the next row starts at 3; from 3 it finds the space at 5, so the next starts
    // at 6; the 2 characters left fit, giving rows "ab ", "cd ", "ef".
    std::vector<std::int64_t> starts;
    CharacterStarts(text, starts);
    const auto chars = static_cast<std::int64_t>(starts.size()) - 1;
    rows.clear();
    rows.push_back(0);
    for (std::int64_t first = 0; chars - first > columns;) {
        std::int64_t next = first + columns;
        // The search never reaches `first` itself, so every row takes at least one character and
        // the loop always moves on; with no space found, the row is cut after exactly `columns`
        // characters.
        for (std::int64_t k = first + columns; k > first; --k)
            if (text[static_cast<std::size_t>(starts[static_cast<std::size_t>(k)])] == ' ') {
                next = k + 1;
                break;
            }
        rows.push_back(starts[static_cast<std::size_t>(next)]);
        first = next;
    }
}

}  // namespace

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // lines_ is never empty: its last entry is the open line that the next appended bytes extend,
    // and this one is the empty report's only line.
    lines_.push_back({0, 0, 0});
    updateMetrics();
}

ReportView::~ReportView() = default;

void ReportView::append(std::string_view text) {
    if (text.empty()) return;
    // Refused before any byte is copied, so a throw leaves the view as it was.
    if (static_cast<std::int64_t>(text.size()) > kMaxBytes - size_)
        throw std::length_error("the report view holds less than 2 GiB");
    const std::int64_t base = size_;
    // The bytes are stored before the line feeds are scanned, because layoutRows and tableLine
    // read a finished line back from the blocks.
    for (std::size_t done = 0; done < text.size();) {
        const std::int64_t inBlock = size_ & kBlockMask;
        const auto block = static_cast<std::size_t>(size_ >> kBlockShift);
        // A new block is allocated exactly when size_ reaches a block boundary; its bytes are left
        // uninitialised because they are only read below size_.
        if (block == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        const std::size_t n = std::min<std::size_t>(text.size() - done, kBlockSize - inBlock);
        std::memcpy(blocks_[block].get() + inBlock, text.data() + done, n);
        done += n;
        size_ += static_cast<std::int64_t>(n);
    }
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (;;) {
        const auto* feed = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* stop = feed != nullptr ? feed : end;
        const std::uint32_t chars = CountCharacters(at, stop - at);
        lines_.back().chars += chars;
        characters_ += chars;
        if (feed == nullptr) break;
        // The line feed counts as one character of characters_ but belongs to no line's chars.
        ++characters_;
        const Line& last = lines_.back();
        const std::int64_t end = base + (feed - text.data());
        if (tableLine(last.start, last.chars, end)) widest_ = std::max<std::int64_t>(widest_, last.chars);
        // A line's first row is known only once the line before it is closed, so the open last
        // line's rows are computed on demand (rowCount, rowsOfLine, widestTableLine).
        const auto next = static_cast<std::uint32_t>(last.firstRow + layoutRows(last.start, last.chars, end));
        lines_.push_back({base + (feed + 1 - text.data()), next, 0});
        at = feed + 1;
    }
    updateScrollBar();
    viewport()->update();
}

void ReportView::clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    lines_.clear();
    lines_.shrink_to_fit();
    lines_.push_back({0, 0, 0});
    size_ = 0;
    characters_ = 0;
    widest_ = 0;
    // Resetting the cached line to -1 makes the next wordRows call rebuild its cache.
    wrappedStart_ = wrappedEnd_ = -1;
    wrappedRows_ = {};
    anchor_ = cursor_ = 0;
    selecting_ = false;
    highlightFirst_ = highlightLast_ = -1;
    updateScrollBar();
    viewport()->update();
}

QString ReportView::decode(std::int64_t from, std::int64_t to) const {
    QString out;
    if (to <= from) return out;
    // UTF-8 never gives more UTF-16 units than bytes.
    out.resize(static_cast<qsizetype>(to - from));
    // One decoder for all blocks keeps its state across block boundaries, so a character whose
    // bytes straddle two blocks decodes whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QChar* const begin = out.data();
    QChar* at = begin;
    for (std::int64_t pos = from; pos < to;) {
        const std::int64_t inBlock = pos & kBlockMask;
        const std::int64_t n = std::min(to - pos, kBlockSize - inBlock);
        at = decoder.appendToBuffer(
            at, QByteArrayView(blocks_[static_cast<std::size_t>(pos >> kBlockShift)].get() + inBlock, n));
        pos += n;
    }
    // Shrinks to the UTF-16 units actually produced.
    out.resize(at - begin);
    return out;
}

QString ReportView::toPlainText() const { return decode(0, size_); }

bool ReportView::writeUtf8(QIODevice& device) const {
    for (std::int64_t pos = 0; pos < size_; pos += kBlockSize) {
        const std::int64_t n = std::min(size_ - pos, kBlockSize);
        // A short write stops at once, and the caller reports the device's error.
        if (device.write(blocks_[static_cast<std::size_t>(pos >> kBlockShift)].get(), n) != n)
            return false;
    }
    return true;
}

bool ReportView::tableLine(std::int64_t start, std::uint32_t chars, std::int64_t end) const {
    // chars >= 2 guarantees that start and end - 1 are different bytes inside the line; end is the
    // offset of the line feed, or size_ for the last line.
    return chars >= 2 && byteAt(start) == ' ' && byteAt(end - 1) == '|';
}

std::int64_t ReportView::layoutRows(std::int64_t start, std::uint32_t chars, std::int64_t end) const {
    // A line always has at least one row, even when it is empty, so the rows' first-row numbers
    // rise strictly from line to line.
    if (chars <= static_cast<std::uint32_t>(columns_) || tableLine(start, chars, end)) return 1;
    if (chars > kWordWrapLimit) return (std::int64_t{chars} + columns_ - 1) / columns_;
    return static_cast<std::int64_t>(wordRows(start, end).size()) - 1;
}

const std::vector<std::int64_t>& ReportView::wordRows(std::int64_t start, std::int64_t end) const {
    // Only the most recently wrapped line is cached, keyed by its byte range and the column count;
    // painting asks for the same line row after row, and a column change invalidates the cache.
    if (start != wrappedStart_ || end != wrappedEnd_ || columns_ != wrappedColumns_) {
        WordRowStarts(bytes(start, end), columns_, wrappedRows_);
        for (std::int64_t& row : wrappedRows_) row += start;
        // The line's end is appended after the row starts, so row r runs from rows[r] to rows[r +
        // 1], and size() - 1 is the row count.
        wrappedRows_.push_back(end);
        wrappedStart_ = start;
        wrappedEnd_ = end;
        wrappedColumns_ = columns_;
    }
    return wrappedRows_;
}

std::pair<std::int64_t, std::int64_t> ReportView::rowRange(std::size_t line, std::int64_t row) const {
    const Line& current = lines_[line];
    const std::int64_t end = lineEnd(line);
    if (current.chars <= static_cast<std::uint32_t>(columns_) ||
        tableLine(current.start, current.chars, end))
        return {current.start, end};
    if (current.chars > kWordWrapLimit) {
        // Hard-wrapped rows are found by walking characters from the line's start, so their cost
        // grows with the row index.
        const std::int64_t from = skipCharacters(current.start, row * columns_, end);
        return {from, skipCharacters(from, columns_, end)};
    }
    const std::vector<std::int64_t>& rows = wordRows(current.start, end);
    // The row index is clamped to the wrapped rows, so a row past them gives the line's last row.
    const auto r = static_cast<std::size_t>(std::clamp<std::int64_t>(
        row, 0, static_cast<std::int64_t>(rows.size()) - 2));
    return {rows[r], rows[r + 1]};
}

std::int64_t ReportView::rowCount() const {
    const Line& last = lines_.back();
    return last.firstRow + layoutRows(last.start, last.chars, size_);
}

std::int64_t ReportView::rowsOfLine(std::int64_t line) const {
    const auto at = static_cast<std::size_t>(line);
    // For a closed line the row count is the gap between the first rows; only the open last line
    // is laid out here.
    if (at + 1 < lines_.size()) return lines_.at(at + 1).firstRow - lines_.at(at).firstRow;
    const Line& last = lines_.at(at);
    return layoutRows(last.start, last.chars, size_);
}

bool ReportView::isTableLine(std::int64_t line) const {
    const auto at = static_cast<std::size_t>(line);
    return tableLine(lines_.at(at).start, lines_.at(at).chars, lineEnd(at));
}

std::int64_t ReportView::widestTableLine() const {
    const Line& last = lines_.back();
    return tableLine(last.start, last.chars, size_) ? std::max<std::int64_t>(widest_, last.chars)
                                                    : widest_;
}

std::int64_t ReportView::firstVisibleRow() const { return verticalScrollBar()->value(); }

std::int64_t ReportView::lineEnd(std::size_t line) const {
    // The byte before the next line's start is this line's line feed, so the range returned
    // excludes it.
    return line + 1 < lines_.size() ? lines_[line + 1].start - 1 : size_;
}

std::string ReportView::bytes(std::int64_t from, std::int64_t to) const {
    std::string out;
    // An empty or reversed range gives an empty string.
    out.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, to - from)));
    for (std::int64_t pos = from; pos < to;) {
        const std::int64_t inBlock = pos & kBlockMask;
        const std::int64_t n = std::min(to - pos, kBlockSize - inBlock);
        std::memcpy(out.data() + (pos - from),
                    blocks_[static_cast<std::size_t>(pos >> kBlockShift)].get() + inBlock,
                    static_cast<std::size_t>(n));
        pos += n;
    }
    return out;
}

char ReportView::byteAt(std::int64_t offset) const {
    // No bounds check: the caller must pass 0 <= offset < size_.
    return blocks_[static_cast<std::size_t>(offset >> kBlockShift)][offset & kBlockMask];
}

std::int64_t ReportView::skipCharacters(std::int64_t from, std::int64_t count,
                                        std::int64_t limit) const {
    // Returns the offset of the count-th character start at or after `from` (counted from 0), or
    // `limit` when there are too few. Example: from a one-byte character followed by a two-byte
    // one and a one-byte one, skipping 2 stops at byte 3.
    for (std::int64_t pos = from; pos < limit; ++pos)
        if (StartsCharacter(byteAt(pos)) && count-- == 0) return pos;
    return limit;
}

std::int64_t ReportView::countCharacters(std::int64_t from, std::int64_t to) const {
    std::int64_t count = 0;
    for (std::int64_t pos = from; pos < to; ++pos) count += StartsCharacter(byteAt(pos)) ? 1 : 0;
    return count;
}

std::size_t ReportView::lineAtRow(std::int64_t row) const {
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), row,
        [](std::int64_t r, const Line& line) { return r < static_cast<std::int64_t>(line.firstRow); });
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - lines_.begin() - 1));
}

void ReportView::rebuildRows() {
    // Only a prose line longer than a row is read: the whole pass reads each byte at most once.
    std::int64_t row = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        Line& line = lines_[k];
        line.firstRow = static_cast<std::uint32_t>(row);
        row += layoutRows(line.start, line.chars, lineEnd(k));
    }
}

void ReportView::updateMetrics() {
    const QFontMetricsF metrics(font());
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
    // The negated test also catches a NaN width, so the column count below never divides by zero.
    if (!(charWidth_ > 0)) charWidth_ = 1;
    rowHeight_ = std::max(1, qCeil(metrics.lineSpacing()));
    ascent_ = qRound(metrics.ascent());
    const int columns =
        std::max(1, static_cast<int>((viewport()->width() - 2 * kMargin) / charWidth_));
    if (columns != columns_) {
        // The line at the top stays at the top.
        const std::size_t top = lineAtRow(verticalScrollBar()->value());
        columns_ = columns;
        rebuildRows();
        // The range is updated before setValue, otherwise the new value would be clamped to the
        // old range.
        updateScrollBar();
        verticalScrollBar()->setValue(static_cast<int>(lines_[top].firstRow));
    } else {
        updateScrollBar();
    }
    viewport()->update();
}

void ReportView::updateScrollBar() {
    // At least one row always counts as visible, even when the viewport is shorter than a row.
    const int visible = std::max(1, (viewport()->height() - kMargin) / rowHeight_);
    const std::int64_t last = std::max<std::int64_t>(0, rowCount() - visible);
    QScrollBar* bar = verticalScrollBar();
    // QScrollBar takes an int, so a report with more rows than INT_MAX can only scroll to INT_MAX.
    bar->setRange(0, static_cast<int>(std::min<std::int64_t>(last, INT_MAX)));
    bar->setPageStep(visible);
    bar->setSingleStep(1);
    // Sideways as far as the widest table line's end.
    const qreal wide = static_cast<qreal>(widestTableLine()) * charWidth_ + 2 * kMargin;
    QScrollBar* across = horizontalScrollBar();
    const int width = viewport()->width();
    across->setRange(0, static_cast<int>(std::clamp<qreal>(qCeil(wide) - width, 0, INT_MAX)));
    across->setPageStep(std::max(1, width));
    across->setSingleStep(std::max(1, qRound(charWidth_)));
}

void ReportView::scrollToEnd() {
    updateScrollBar();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

std::int64_t ReportView::firstRowOfLine(std::int64_t line) const {
    const auto last = static_cast<std::int64_t>(lines_.size()) - 1;
    // A line number outside the report is clamped to the first or last line.
    return lines_[static_cast<std::size_t>(std::clamp<std::int64_t>(line, 0, last))].firstRow;
}

void ReportView::scrollToLine(std::int64_t line) {
    // The range is refreshed first so that rows appended since the last update can be reached.
    updateScrollBar();
    verticalScrollBar()->setValue(
        static_cast<int>(std::min<std::int64_t>(firstRowOfLine(line), INT_MAX)));
}

void ReportView::highlightLines(std::int64_t first, std::int64_t last) {
    highlightFirst_ = first;
    // A last line before the first is raised to the first, so the highlight always covers at least
    // one line.
    highlightLast_ = std::max(first, last);
    viewport()->update();
}

void ReportView::clearHighlight() {
    highlightFirst_ = highlightLast_ = -1;
    viewport()->update();
}

QString ReportView::selectedText() const {
    return decode(std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

void ReportView::selectAll() {
    anchor_ = 0;
    cursor_ = size_;
    viewport()->update();
}

void ReportView::copy() const {
    // Nothing is copied without a selection, so an empty selection leaves the clipboard as it was.
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

QMenu* ReportView::createContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* copyAction = menu->addAction(texts::Tr(texts::kCopy), this, &ReportView::copy);
    copyAction->setObjectName(QStringLiteral("copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    menu->addSeparator();
    QAction* allAction = menu->addAction(texts::Tr(texts::kSelectAll), this, &ReportView::selectAll);
    allAction->setObjectName(QStringLiteral("selectAll"));
    allAction->setShortcut(QKeySequence::SelectAll);
    allAction->setEnabled(size_ > 0);
    return menu;
}

bool ReportView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Copy and Select All belong to the view while it has the focus, whatever the window's
        // shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver these keys to keyPressEvent instead of
        // triggering a window shortcut.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& colours = palette();
    const int height = viewport()->height();
    const std::int64_t rows = rowCount();
    const std::int64_t selectionFrom = std::min(anchor_, cursor_);
    const std::int64_t selectionTo = std::max(anchor_, cursor_);
    // The columns on screen: from the first the sideways scroll shows, one more than fit.
    const int shift = horizontalScrollBar()->value();
    // Example: with characters 8 pixels wide and a sideways scroll of 20, drawing starts at column
    // 2 and at left = 4 + 16 - 20 = 0, so the half-hidden character is clipped at the viewport's
    // edge.
    const auto firstColumn = static_cast<std::int64_t>(shift / charWidth_);
    const auto shownColumns = static_cast<std::int64_t>(viewport()->width() / charWidth_) + 2;
    const qreal left = kMargin + static_cast<qreal>(firstColumn) * charWidth_ - shift;
    std::int64_t row = verticalScrollBar()->value();
    std::string text;
    std::vector<std::int64_t> starts;
    int y = kMargin;
    // After the first line, row equals each line's first row, so its rows are drawn from 0.
    for (std::size_t line = lineAtRow(row); y < height && row < rows && line < lines_.size(); ++line) {
        const Line& current = lines_[line];
        const std::int64_t end = lineEnd(line);
        const std::int64_t lineRows = rowsOfLine(static_cast<std::int64_t>(line));
        // Only the rows on screen are read, and of each only the columns on screen.
        for (std::int64_t r = row - current.firstRow; r < lineRows && y < height; ++r, ++row, y += rowHeight_) {
            const auto [rowStart, rowEnd] = rowRange(line, r);
            const std::int64_t from = skipCharacters(rowStart, firstColumn, rowEnd);
            const std::int64_t to = skipCharacters(from, shownColumns, rowEnd);
            text = bytes(from, to);
            CharacterStarts(text, starts);
            // The selected characters of this row, and the line feed after its last row.
            const auto charAt = [&](std::int64_t offset) {
                // Maps a byte offset to a character index within the drawn piece: offsets before
                // it give 0 and offsets past it give the piece's character count, so the selection
                // is clipped to what is on screen.
                return std::lower_bound(starts.begin(), starts.end() - 1, offset - from) - starts.begin();
            };
            const std::int64_t selectedFirst = charAt(selectionFrom);
            std::int64_t selectedPast = charAt(selectionTo);
            // When the selection runs across this line's feed, one more cell is painted after the
            // line's last character to show that the feed is selected too.
            if (r == lineRows - 1 && to == end && selectionFrom <= end && end < selectionTo) ++selectedPast;
            QRectF selected;
            if (selectedPast > selectedFirst)
                selected = QRectF(left + static_cast<qreal>(selectedFirst) * charWidth_, y,
                                  static_cast<qreal>(selectedPast - selectedFirst) * charWidth_,
                                  rowHeight_);
            const QString piece = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            const QPointF origin(left, y + ascent_);
            if (static_cast<std::int64_t>(line) >= highlightFirst_ &&
                static_cast<std::int64_t>(line) <= highlightLast_) {
                QColor mark = colours.color(QPalette::Highlight);
                mark.setAlpha(48);
                // The highlighted lines get a faint band the width of the viewport, under any
                // selection.
                painter.fillRect(QRect(0, y, viewport()->width(), rowHeight_), mark);
            }
            if (!selected.isEmpty()) painter.fillRect(selected, colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::Text));
            painter.drawText(origin, piece);
            // The selected part is drawn again in the highlighted text colour, clipped to the
            // selection rectangle.
            if (!selected.isEmpty()) {
                painter.save();
                painter.setClipRect(selected);
                painter.setPen(colours.color(QPalette::HighlightedText));
                painter.drawText(origin, piece);
                painter.restore();
            }
        }
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateMetrics();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Setting columns_ to 0 forces the comparison in updateMetrics to see a change.
        columns_ = 0;  // the rows are counted anew even when the columns stay
        updateMetrics();
    }
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    // The arrow and page keys scroll the view; there is no text cursor to move.
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return;
    case Qt::Key_Left: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Right: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

std::int64_t ReportView::offsetAt(QPoint point) const {
    const std::int64_t rows = rowCount();
    const int dy = point.y() - kMargin;
    const std::int64_t row = verticalScrollBar()->value() +
                             (dy >= 0 ? dy / rowHeight_ : -((rowHeight_ - 1 - dy) / rowHeight_));
    if (row < 0) return 0;
    if (row >= rows) return size_;
    const std::size_t line = lineAtRow(row);
    const auto [rowStart, rowEnd] = rowRange(line, row - lines_[line].firstRow);
    // Rounding to the nearest column puts a click on a character's right half after that
    // character.
    const auto column = std::max<std::int64_t>(
        0, qRound((point.x() - kMargin + horizontalScrollBar()->value()) / charWidth_));
    return skipCharacters(rowStart, column, rowEnd);
}

void ReportView::selectWordAt(std::int64_t offset) {
    // The last line whose start is at or before the offset.
    const auto line = static_cast<std::size_t>(
        std::upper_bound(lines_.begin(), lines_.end(), offset,
                         [](std::int64_t o, const Line& l) { return o < l.start; }) -
        lines_.begin() - 1);
    // A word is looked for within kWordReach characters either side.
    constexpr std::int64_t kWordReach = 256;
    const std::int64_t lineStart = lines_[line].start;
    const std::int64_t end = lineEnd(line);
    const std::int64_t before = countCharacters(lineStart, offset);
    const std::int64_t from = skipCharacters(lineStart, std::max<std::int64_t>(0, before - kWordReach), end);
    // Only kWordReach characters either side of the offset are read, so a longer word is cut at
    // that edge.
    const std::string text = bytes(from, skipCharacters(offset, kWordReach, end));
    std::vector<std::int64_t> starts;
    CharacterStarts(text, starts);
    const QList<uint> codes = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    // Invalid UTF-8 decodes to a different number of characters than there are start bytes, and
    // then no word is chosen.
    if (codes.size() + 1 != static_cast<qsizetype>(starts.size())) return;  // not valid UTF-8
    auto at = std::lower_bound(starts.begin(), starts.end(), offset - from) - starts.begin();
    auto first = at;
    auto past = at;
    while (first > 0 && IsWordCharacter(codes[first - 1])) --first;
    while (past < codes.size() && IsWordCharacter(codes[past])) ++past;
    if (first == past) return;
    anchor_ = from + starts[first];
    cursor_ = from + starts[past];
    viewport()->update();
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::int64_t offset = offsetAt(event->position().toPoint());
    cursor_ = offset;
    // With Shift the old anchor stays, so the click extends the selection.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = offset;
    selecting_ = true;
    viewport()->update();
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a row at a time.
    if (point.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    cursor_ = offsetAt(point);
    viewport()->update();
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the system has a selection clipboard, each finished selection is put there as well.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    selectWordAt(offsetAt(event->position().toPoint()));
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu(this);
    // The menu deletes itself once closed, so every right-click builds a fresh menu with
    // up-to-date enabled states.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace ilp::ui
