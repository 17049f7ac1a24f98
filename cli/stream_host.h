// The command line's host of a solve: prints the report to a stream as the solver makes it, and
// "Задача неразрешима" (in the report's language) to the error stream.
//
// Lines are gathered in a buffer of the host's own and written to the stream in large pieces, so
// a line costs no call into the stream (with std::cout synchronised with C's stdio, a call is a
// locked stdio write). Whatever goes to the error stream goes after every line before it: the host
// writes its buffer out and flushes the stream first. A stream that fails (a closed pipe, a full
// disk) is seen when the solve next asks whether to stop, at most one buffer after the failing
// write, and ends the solve.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "texts/language.h"
#include "report/solver_host.h"

namespace ilp::cli {

class StreamHost final : public SolverHost {
public:
    /// Bytes gathered before they are written to the stream.
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    /// `report` null: no text report (another writer has stdout).
    StreamHost(std::string_view method, bool allIterations, std::ostream* report, std::ostream& err,
               Language language);
    ~StreamHost() override;
    StreamHost(const StreamHost&) = delete;
    StreamHost& operator=(const StreamHost&) = delete;

    std::string_view MethodText() override { return method_; }
    bool PrintAllIterations() override { return allIterations_; }
    void ClearReport() override {}
    void AddLine(std::string_view line) override {
        if (report_ == nullptr) return;
        buffer_.append(line);
        buffer_ += '\n';
        if (buffer_.size() >= kBufferBytes) Flush();
    }
    void ShowUnsolvable() override;
    /// A report that can no longer be written ends the solve (the stream's state after the
    /// last buffer written out).
    bool CancelRequested() override { return report_ != nullptr && !report_->good(); }

    /// Writes the gathered lines to the stream (not flushing the stream itself).
    void Flush();

private:
    std::string_view method_;
    bool allIterations_;
    std::ostream* report_;
    std::ostream& err_;
    Language language_;
    std::string buffer_;
    bool unsolvableShown_ = false;
};

}  // namespace ilp::cli
