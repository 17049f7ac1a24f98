// The window's report buffer without a window: the pieces it hands on make up the report, a report
// past its limit keeps its head, the note and its newest lines, and once the tail has dropped lines
// the solve is told to skip the middle.

#include "ui/ReportBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ilp::ui {
namespace {

constexpr const char* kNote = "[the middle left out]";

/// A buffer whose pieces are laid end to end, as the result view lays them.
struct Collected {
    std::string text;
    int pieces = 0;
    ReportBuffer buffer{[this](std::string_view piece) {
        text.append(piece);
        ++pieces;
    }};
};

std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) {
        if (k > from) text += '\n';
        text += lines[k];
    }
    return text;
}

/// What the report should read, worked out from the whole list of lines: the longest head that
/// fits the limit (a line feed counted with each line), then the newest lines that fit the tail
/// limit (the newest alone when it is longer), with the note between them when lines were lost.
std::string Expected(const std::vector<std::string>& lines, std::int64_t limit,
                     std::int64_t tailLimit) {
    std::size_t head = 0;
    std::int64_t bytes = 0;
    while (head < lines.size() &&
           bytes + static_cast<std::int64_t>(lines[head].size()) + 1 <= limit) {
        bytes += static_cast<std::int64_t>(lines[head].size()) + 1;
        ++head;
    }
    if (head == lines.size()) return Joined(lines, 0, head);
    std::size_t tail = lines.size();
    bytes = 0;
    while (tail > head &&
           bytes + static_cast<std::int64_t>(lines[tail - 1].size()) + 1 <= tailLimit) {
        bytes += static_cast<std::int64_t>(lines[tail - 1].size()) + 1;
        --tail;
    }
    if (tail == lines.size()) tail = lines.size() - 1;  // the newest line stays whole
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head));
    if (tail > head) kept.push_back(kNote);
    kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(tail), lines.end());
    return Joined(kept, 0, kept.size());
}

/// Lines of different lengths, some empty, numbered so that a line lost or doubled shows.
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k)
        lines.push_back(k % 7 == 3 ? std::string() : std::to_string(k) + std::string(k % 13, '#'));
    return lines;
}

TEST(ReportBuffer, PiecesMakeUpTheReportAcrossChunks) {
    Collected c;
    std::vector<std::string> lines;
    // Three chunks' worth of lines: pieces go out while the lines come in.
    const std::string body(200, 'x');
    for (std::size_t bytes = 0; bytes < 3 * ReportBuffer::kChunk; bytes += body.size() + 8)
        lines.push_back(std::to_string(lines.size()) + body);
    c.buffer.clear();
    for (const std::string& line : lines) c.buffer.addLine(line);
    EXPECT_GE(c.pieces, 2);
    EXPECT_FALSE(c.buffer.cut());
    c.buffer.finish(kNote);
    EXPECT_EQ(c.text, Joined(lines, 0, lines.size()));
    EXPECT_EQ(c.buffer.linesHanded(), static_cast<std::int64_t>(lines.size()));
}

TEST(ReportBuffer, FlushHandsOnWhatIsGatheredOnly) {
    Collected c;
    c.buffer.addLine("");
    c.buffer.flush();
    EXPECT_EQ(c.pieces, 1);
    EXPECT_EQ(c.text, "");
    c.buffer.flush();  // nothing new: no piece
    EXPECT_EQ(c.pieces, 1);
    c.buffer.addLine("b");
    c.buffer.finish(kNote);
    // The empty first line still counts: the second follows its line feed.
    EXPECT_EQ(c.text, "\nb");
    EXPECT_EQ(c.buffer.linesHanded(), 2);
}

// Head and tail limits against the report worked out from the whole list.
TEST(ReportBuffer, CutReportKeepsHeadNoteAndNewestLines) {
    struct Case {
        int lines;
        std::int64_t limit, tailLimit;
    };
    const Case cases[] = {
        {40, 10000, 100},   // fits the head: whole, no note
        {40, 0, 10000},     // nothing in the head, all in the tail: whole, no note
        {200, 300, 5000},   // head and tail together hold it all: whole, no note
        {200, 300, 120},    // head, note, tail
        {200, 301, 121},    // limits in the middle of a line
        {200, 1, 50},       // no head line fits
        {400, 200, 40},     // the tail trimmed many times on the way
        {200, 200, -5},     // no tail limit: the newest line alone
        {200, 200, 0},
        {200, 200, 3},      // the newest line is longer than the tail limit
    };
    const std::vector<std::string> all = Lines(400);
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.lines << " lines, limit " << t.limit << ", tail "
                                        << t.tailLimit);
        const std::vector<std::string> lines(all.begin(), all.begin() + t.lines);
        Collected c;
        c.buffer.setLimit(t.limit);
        c.buffer.setTailLimit(t.tailLimit);
        for (const std::string& line : lines) c.buffer.addLine(line);
        c.buffer.finish(kNote);
        EXPECT_EQ(c.text, Expected(lines, t.limit, t.tailLimit));
        EXPECT_FALSE(c.buffer.cut());

        // Every kept line is found where it is shown; the dropped ones are found nowhere.
        std::vector<std::string> shown;
        for (std::size_t at = 0;;) {
            const std::size_t end = c.text.find('\n', at);
            shown.push_back(c.text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        EXPECT_EQ(c.buffer.linesAdded(), t.lines);
        std::size_t found = 0;
        for (int k = 0; k < t.lines; ++k) {
            const std::optional<std::int64_t> at = c.buffer.shownLine(k);
            if (!at) continue;
            ++found;
            ASSERT_LT(*at, static_cast<std::int64_t>(shown.size()));
            EXPECT_EQ(shown[static_cast<std::size_t>(*at)], lines[static_cast<std::size_t>(k)]) << k;
        }
        const bool noted = c.text.find(kNote) != std::string::npos;
        EXPECT_EQ(found + (noted ? 1 : 0), shown.size());
        EXPECT_FALSE(c.buffer.shownLine(-1));
        EXPECT_FALSE(c.buffer.shownLine(t.lines));
    }
}

TEST(ReportBuffer, HeadFullOnlyOnceTheTailDropsLines) {
    Collected c;
    c.buffer.setLimit(21);  // three lines of 6 bytes and their line feeds
    c.buffer.setTailLimit(30);
    for (const char* line : {"head 1", "head 2", "head 3"}) c.buffer.addLine(line);
    EXPECT_FALSE(c.buffer.headFull());  // within the limit
    c.buffer.addLine("middle 1");
    EXPECT_TRUE(c.buffer.cut());
    EXPECT_FALSE(c.buffer.headFull());  // cut, but the tail has lost nothing yet
    for (int k = 2; k <= 12; ++k) c.buffer.addLine("middle " + std::to_string(k));
    c.buffer.flush();
    EXPECT_EQ(c.text, "head 1\nhead 2\nhead 3");  // the head went out when it was full
    // While the solve runs, the head's lines are where they are; the tail's are not shown yet.
    EXPECT_EQ(c.buffer.shownLine(2), 2);
    EXPECT_FALSE(c.buffer.shownLine(14));
    EXPECT_TRUE(c.buffer.headFull());
    // The solve now writes only its end: the tail's middle lines are gone, the end follows the note.
    EXPECT_TRUE(c.buffer.headFull());
    c.buffer.addLine("last table");
    c.buffer.addLine("value");
    c.buffer.finish(kNote);
    EXPECT_EQ(c.text, std::string("head 1\nhead 2\nhead 3\n") + kNote + "\nlast table\nvalue");
    // The middle is gone; the end follows the note.
    EXPECT_EQ(c.buffer.linesAdded(), 17);
    EXPECT_FALSE(c.buffer.shownLine(3));
    EXPECT_FALSE(c.buffer.shownLine(14));
    EXPECT_EQ(c.buffer.shownLine(15), 4);
    EXPECT_EQ(c.buffer.shownLine(16), 5);
}

TEST(ReportBuffer, ClearStartsAFreshReport) {
    Collected c;
    c.buffer.setLimit(10);
    c.buffer.setTailLimit(10);
    const std::vector<std::string> lines = Lines(100);
    for (const std::string& line : lines) c.buffer.addLine(line);
    ASSERT_TRUE(c.buffer.headFull());
    c.buffer.clear();
    c.text.clear();
    EXPECT_EQ(c.buffer.linesHanded(), 0);
    EXPECT_FALSE(c.buffer.cut());
    EXPECT_FALSE(c.buffer.headFull());
    // Neither the old tail nor a line feed before the first line.
    c.buffer.addLine("one");
    c.buffer.addLine("two");
    c.buffer.finish(kNote);
    EXPECT_EQ(c.text, "one\ntwo");
    EXPECT_EQ(c.buffer.linesHanded(), 2);
}

}  // namespace
}  // namespace ilp::ui
