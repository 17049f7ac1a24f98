// The report of a solve on its way to the result view, as plain C++ (no Qt): lines come in one by
// one and go out to a sink in large pieces, and a report past its limit keeps its head and its
// last lines.
//
// Up to the limit (bytes of UTF-8, a line feed counted with each line) every line reaches the
// sink. Past it the lines go to a tail that holds the newest ones up to the tail limit; once the
// tail has had to drop lines the solve is told the head is full (headFull) and writes no more of
// its middle, only its last step and closing lines. At the end the note on what was left out and
// the tail follow the head. A report that fits its head and tail together comes out whole, with no
// note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ilp::ui {

class ReportBuffer {
public:
    /// Takes a piece of the report: its lines joined by line feeds; every piece after the
    /// report's first line starts with the line feed that ends the line before it, so the pieces
    /// laid end to end are the report.
    using Sink = std::function<void(std::string_view piece)>;

    static constexpr std::int64_t kDefaultLimit = std::int64_t{64} * 1024 * 1024;
    /// Room for the whole last table of the largest problem (100 variables and 100 constraints
    /// print about 0.6 MB a table) with the lines after it, at a small fraction of the head.
    static constexpr std::int64_t kDefaultTailLimit = std::int64_t{1} * 1024 * 1024;
    /// Bytes gathered before they are handed to the sink at once.
    static constexpr std::size_t kChunk = std::size_t{1} << 20;

    explicit ReportBuffer(Sink sink) : sink_(std::move(sink)) {}

    /// The size limits; a negative tail limit is none. Taken from the next line on.
    void setLimit(std::int64_t bytes) { limit_ = bytes; }
    void setTailLimit(std::int64_t bytes) { tailLimit_ = bytes; }
    std::int64_t limit() const { return limit_; }
    std::int64_t tailLimit() const { return tailLimit_; }

    /// Starts an empty report (the sink's own text is the caller's to clear).
    void clear();
    /// One line of the report, without its line feed.
    void addLine(std::string_view line);
    /// True once the head has reached the limit and the tail has had to drop lines. The first
    /// true empties the tail: what it held is from the middle, and the report ends with the
    /// lines that come after.
    bool headFull();
    /// Hands the lines gathered so far to the sink.
    void flush();
    /// Ends the report: the gathered lines, and for a report cut at the limit `cutNote` (when lines
    /// were dropped) and the kept tail, all go to the sink. The gathering room is given back.
    void finish(std::string_view cutNote);

    /// Whether the head is full and further lines go to the tail.
    bool cut() const { return cut_; }
    /// Lines handed to the sink since the report was cleared.
    std::int64_t linesHanded() const { return sinkLines_; }
    /// Lines the report has had since it was cleared (addLine calls), kept or not.
    std::int64_t linesAdded() const { return added_; }
    /// Where line `line` of the report (from 0, as added) is in what the sink was handed: the
    /// head's lines where they are; once a cut report is finished, the kept tail's lines after
    /// the head and the note. Empty for a line that was dropped, one not added yet, or one still
    /// waiting in the tail of an unfinished report.
    std::optional<std::int64_t> shownLine(std::int64_t line) const;

private:
    void append(std::string_view text);
    void trimTail();
    void finishCut(std::string_view cutNote);

    Sink sink_;
    std::int64_t limit_ = kDefaultLimit;
    std::int64_t tailLimit_ = kDefaultTailLimit;

    // Lines not yet handed to the sink, joined by line feeds.
    std::string buffer_;
    std::int64_t bufferLines_ = 0;
    std::int64_t sinkLines_ = 0;
    std::int64_t headBytes_ = 0;
    bool cut_ = false;
    // Past the limit: the most recent lines, each followed by a line feed, and whether older ones
    // were dropped. Trimmed once it holds twice the tail limit, so that dropping lines costs a
    // copy of at most the tail limit per tail limit of report.
    std::string tail_;
    bool tailDropped_ = false;
    bool skipping_ = false;  // the solve was told the head is full: it skips the middle

    // Where the report's lines went: the first headLines_ to the head; of a finished cut report,
    // the lines from tailFirst_ on to the sink's line tailShown_ on.
    std::int64_t added_ = 0;
    std::int64_t headLines_ = 0;
    std::int64_t tailFirst_ = -1;
    std::int64_t tailShown_ = 0;
};

}  // namespace ilp::ui
