// What the HTML page and the LaTeX document share beyond their markup: a document written to a
// stream as the steps arrive, begun once, ended once (at the closing, or by Finish for a solve
// that never closed), with the pivots' traces as captions or paragraphs, the warnings and the
// explanations as paragraphs. Nothing holds the document: its text is gathered in pieces of
// DocumentOut::kBufferBytes and written to the stream piece by piece, as the text report's host
// writes its lines.
#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "report/report_composer.h"

namespace ilp {

/// A document's text on its way to a stream: the markup is appended to a string, which goes to
/// the stream whenever it has reached kBufferBytes, and all of it at Flush (or when it goes). One
/// write per piece instead of one stream insertion per tag and per character of a number.
class DocumentOut {
public:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    /// Nothing is taken before the first text (the command line makes both documents' writers
    /// for every solve); the string then keeps its room from piece to piece.
    explicit DocumentOut(std::ostream& stream) : stream_(stream) {}
    ~DocumentOut() { WriteOut(); }
    DocumentOut(const DocumentOut&) = delete;
    DocumentOut& operator=(const DocumentOut&) = delete;

    DocumentOut& operator<<(std::string_view text) {
        text_.append(text);
        Spill();
        return *this;
    }
    DocumentOut& operator<<(const char* text) { return *this << std::string_view(text); }
    DocumentOut& operator<<(const std::string& text) { return *this << std::string_view(text); }
    DocumentOut& operator<<(char c) {
        text_ += c;
        Spill();
        return *this;
    }
    /// An integer in decimal, as a stream writes it by default.
    template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>) DocumentOut& operator<<(
        Integer value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }

    /// The text not yet written, to append to directly; Spill afterwards.
    std::string& Text() { return text_; }
    /// Writes the text out once it has reached kBufferBytes.
    void Spill() {
        if (text_.size() >= kBufferBytes) [[unlikely]]
            WriteOut();
    }
    /// Writes out the whole text and flushes the stream.
    void Flush() {
        WriteOut();
        stream_.flush();
    }
    /// Whether the stream can still be written (its state after the last piece written out).
    bool Good() const { return stream_.good(); }

private:
    void WriteOut() {
        // A stream that failed takes nothing more; the text is dropped, the solve ends.
        if (!text_.empty() && stream_.good())
            stream_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

    std::ostream& stream_;
    std::string text_;
};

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
    bool StepTitles() const final { return true; }
    /// A paragraph written last, just before the document ends (the names the problem file
    /// gave its variables); escaped as every other text.
    void SetClosingNote(std::string text) { closingNote_ = std::move(text); }
    /// An output that can no longer be written ends the solve.
    bool CancelRequested() final { return !out_.Good(); }

protected:
    /// The document's start; `title`: the report's heading.
    virtual void Start(std::string_view title) = 0;
    const std::string& ClosingNote() const { return closingNote_; }
    virtual void Heading(std::string_view heading) = 0;
    virtual void Para(std::string_view text, ParagraphStyle style) = 0;
    /// The document's end.
    virtual void Close() = 0;

    DocumentOut out_;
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
