#include "cli/stream_host.h"

#include "texts/messages.h"

namespace ilp::cli {

StreamHost::StreamHost(std::string_view method, bool allIterations, std::ostream* report,
                       std::ostream& err, Language language)
    : method_(method), allIterations_(allIterations), report_(report), err_(err),
      language_(language) {
    if (report_ != nullptr) buffer_.reserve(kBufferBytes + 4096);
}

StreamHost::~StreamHost() { Flush(); }

void StreamHost::Flush() {
    if (report_ == nullptr || buffer_.empty()) return;
    report_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void StreamHost::ShowUnsolvable() {
    // The solver may meet the condition more than once in one solve; one line says it.
    if (unsolvableShown_) return;
    unsolvableShown_ = true;
    // The report's lines so far reach a shared terminal before the message.
    Flush();
    if (report_ != nullptr) report_->flush();
    err_ << Text(Msg::Unsolvable, language_) << '\n';
}

}  // namespace ilp::cli
