// What the HTML page and the LaTeX document share beyond their markup: a document written to a
// stream as the steps arrive, begun once, ended once (at the closing, or by Finish for a solve
// that never closed), with the pivots' traces as captions or paragraphs, the warnings and the
// explanations as paragraphs. Nothing holds the document.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "report/report_composer.h"

namespace ilp {

class DocumentBackend : public ReportBackend {
public:
    DocumentBackend(std::ostream& out, char separator, bool allIterations, Language language)
        : out_(out), separator_(separator), language_(language), allIterations_(allIterations) {}

    void Begin(std::string_view heading) final;
    void Trace(BlockTitle title, bool captionsTable) final;
    void Paragraph(BlockTitle title, ParagraphStyle style) final;
    void Unsolvable(std::string_view text, bool first) final;
    void Explanation(std::string_view text, bool atEnd) final;
    void End() final;
    bool AllIterations() final { return allIterations_; }
    /// A paragraph written last, just before the document ends (the names the problem file
    /// gave its variables); escaped as every other text.
    void SetClosingNote(std::string text) { closingNote_ = std::move(text); }
    /// An output that can no longer be written ends the solve.
    bool CancelRequested() final { return !out_.good(); }

protected:
    /// The document's start; `title`: the report's heading.
    virtual void Start(std::string_view title) = 0;
    virtual void Heading(std::string_view heading) = 0;
    virtual void Para(std::string_view text, ParagraphStyle style) = 0;
    /// The document's end.
    virtual void Close() = 0;

    std::ostream& out_;
    char separator_;
    Language language_;

private:
    bool allIterations_;
    std::string closingNote_;
    bool begun_ = false;
    bool ended_ = false;
};

/// A report as a document: the composer with a document's backend.
class DocumentReport : public ReportComposer {
public:
    /// Ends the document if the solve did not (a solve that never started writes an empty one).
    void Finish() { Backend().End(); }
    /// A paragraph written last, just before the document ends (the names the problem file
    /// gave its variables); escaped as every other text.
    void SetClosingNote(std::string text) {
        static_cast<DocumentBackend&>(Backend()).SetClosingNote(std::move(text));
    }

protected:
    DocumentReport(std::unique_ptr<DocumentBackend> backend, char separator, bool explain,
                   Language language)
        : ReportComposer(std::move(backend), separator, explain, language) {}
};

}  // namespace ilp
