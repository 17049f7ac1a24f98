#include "ui/ReportBuffer.h"

#include <algorithm>

namespace ilp::ui {

namespace {

constexpr std::size_t kChunkSlack = std::size_t{64} << 10;  // room for the line that passes the chunk

/// The tail limit in bytes: a negative setting is none, and twice it cannot overflow.
std::size_t TailBytes(std::int64_t bytes) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(bytes, 0, std::int64_t{1} << 40));
}

}  // namespace

void ReportBuffer::clear() {
    buffer_.clear();
    bufferLines_ = 0;
    sinkLines_ = 0;
    headBytes_ = 0;
    cut_ = false;
    tail_.clear();
    tail_.shrink_to_fit();
    tailDropped_ = false;
    skipping_ = false;
    added_ = 0;
    headLines_ = 0;
    tailFirst_ = -1;
    tailShown_ = 0;
}

std::optional<std::int64_t> ReportBuffer::shownLine(std::int64_t line) const {
    if (line < 0 || line >= added_) return std::nullopt;
    if (line < headLines_) return line;
    if (tailFirst_ >= 0 && line >= tailFirst_) return tailShown_ + (line - tailFirst_);
    return std::nullopt;
}

bool ReportBuffer::headFull() {
    // Past the head, once the tail has had to drop lines, the middle is lost anyway: the solve
    // need not format it.
    if (!cut_ || !tailDropped_) return false;
    if (!skipping_) {
        // What the tail holds now is from the middle; the report ends with its last step and
        // closing lines, which come after the note alone.
        skipping_ = true;
        tail_.clear();
    }
    return true;
}

void ReportBuffer::addLine(std::string_view line) {
    const auto bytes = static_cast<std::int64_t>(line.size()) + 1;
    ++added_;
    if (!cut_ && headBytes_ + bytes > limit_) {
        // The head is full: the sink keeps it, and from here on only the latest lines are kept.
        cut_ = true;
        flush();
    }
    if (cut_) {
        tail_.append(line.data(), line.size());
        tail_ += '\n';
        if (tail_.size() > 2 * TailBytes(tailLimit_)) trimTail();
        return;
    }
    headBytes_ += bytes;
    ++headLines_;
    append(line);
    if (buffer_.size() >= kChunk) flush();
}

void ReportBuffer::append(std::string_view text) {
    if (buffer_.capacity() < kChunk + kChunkSlack) buffer_.reserve(kChunk + kChunkSlack);
    // Every line but the report's first follows a line feed.
    if (sinkLines_ > 0 || bufferLines_ > 0) buffer_ += '\n';
    buffer_.append(text.data(), text.size());
    ++bufferLines_;
}

void ReportBuffer::trimTail() {
    const std::size_t size = tail_.size();
    const std::size_t limit = TailBytes(tailLimit_);
    if (size <= limit) return;
    // The first line that starts within the last `limit` bytes; every line ends in a line feed.
    std::size_t start = tail_.find('\n', size - limit - 1) + 1;
    if (start == size) {
        // The newest line alone is longer: it stays whole, a line cut at its start would read as
        // another line.
        const std::size_t previous = size >= 2 ? tail_.rfind('\n', size - 2) : std::string::npos;
        start = previous == std::string::npos ? 0 : previous + 1;
    }
    if (start == 0) return;
    tail_.erase(0, start);
    tailDropped_ = true;
}

void ReportBuffer::finish(std::string_view cutNote) {
    flush();
    if (cut_) finishCut(cutNote);
    // The buffer's room serves a solve's chunks; between solves it is given back.
    buffer_ = std::string();
}

void ReportBuffer::finishCut(std::string_view cutNote) {
    trimTail();
    // Nothing dropped means the report is whole, and it is shown so, without the note.
    if (tailDropped_) append(cutNote);
    const auto tailLines = static_cast<std::int64_t>(std::count(tail_.begin(), tail_.end(), '\n'));
    tailFirst_ = added_ - tailLines;
    tailShown_ = sinkLines_ + bufferLines_;
    if (!tail_.empty()) {
        // The tail's lines, each ended by a line feed: one piece, its last line feed left off.
        append(std::string_view(tail_).substr(0, tail_.size() - 1));
        bufferLines_ += std::count(tail_.begin(), tail_.end(), '\n') - 1;
    }
    tail_.clear();
    tail_.shrink_to_fit();
    tailDropped_ = false;
    skipping_ = false;
    cut_ = false;
    flush();
}

void ReportBuffer::flush() {
    if (bufferLines_ == 0) return;
    // The sink copies the piece; the buffer keeps its room for the next chunk.
    sink_(buffer_);
    buffer_.clear();
    sinkLines_ += bufferLines_;
    bufferLines_ = 0;
}

}  // namespace ilp::ui
