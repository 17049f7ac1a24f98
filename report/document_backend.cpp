/*
 * Passes the report's steps to the document's Start, Heading, Para and Close. The document starts
 * at the first Begin and ends only once. Its closing note is the last paragraph written.
 */
#include "report/document_backend.h"

namespace ilp {

void DocumentBackend::Begin(std::string_view heading) {
    if (!begun_) Start(heading);
    begun_ = true;
    Heading(heading);
}

void DocumentBackend::Trace(BlockTitle title, bool captionsTable) {
    if (!captionsTable) Para(title.caption, ParagraphStyle::Result);
}

void DocumentBackend::Paragraph(BlockTitle title, ParagraphStyle style) {
    if (!title.caption.empty()) Para(title.caption, style);
}

void DocumentBackend::Unsolvable(std::string_view text, bool first) {
    if (first) Para(text, ParagraphStyle::Warning);
}

void DocumentBackend::Explanation(std::string_view text, bool /*atEnd*/) {
    Para(text, ParagraphStyle::Explanation);
}

void DocumentBackend::End() {
    if (ended_) return;
    // A solve that never began still gets a document, started with an empty title, before it is
    // closed.
    if (!begun_) Start("");
    begun_ = ended_ = true;
    if (!closingNote_.empty()) Para(closingNote_, ParagraphStyle::Plain);
    Close();
    out_.Flush();
}

}  // namespace ilp
