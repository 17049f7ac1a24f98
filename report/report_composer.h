// The report's composer: what the report says and in which order, written once for the text
// report, the HTML page and the LaTeX document. The composer turns the steps of a solve into the
// report's parts (the heading, the tables with their titles, the cuts, the pivots, the values,
// the warnings and the explanations); a backend sets each part in its markup and decides nothing
// else. The composer holds the policy every writer shares: the exact heading and the exact
// values, what "every iteration" adds, the held steps once the text report's head is full, the
// unfinished line and where the explanations go.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm/problem.h"
#include "algorithm/steps.h"
#include "report/explain.h"
#include "report/step_ids.h"
#include "texts/language.h"

namespace ilp {

/// The line that keeps a solve ended by a limit, by the user or by its numbers from reading as a
/// result ("Решение не завершено: …"); nothing for a finished or unsolvable one.
std::optional<std::string> UnfinishedText(const ClosingStep& step, Language language);

/// The closing sentence of an unsolvable solve under `method`: "Задача неразрешима" and why.
/// `unboundedVariable`: the name of the variable of an unbounded objective.
std::string VerdictText(UnsolvableVerdict verdict, std::string_view unboundedVariable,
                        const MethodInfo* method, Language language);

/// The answer at a glance, one line in the user's own variable names (`names`, "" or missing:
/// xj): "Ответ: chairs = 4, x2 = 0; значение целевой функции: 20", the verdict of an unsolvable
/// problem, or that an unfinished solve has no answer. Empty for a solve that did not run.
std::string AnswerGlanceText(const SolveOutcome& outcome, const MethodInfo* method,
                             const std::vector<std::string>& names, char separator,
                             Language language);

/// A time limit in seconds as the texts show it: "1", "0.5", "2.25".
std::string SecondsText(double seconds);

/// The note under S naming the variables in no constraint that the sum leaves out
/// (BoundingRowStep::leftOut); every report writes it.
std::string LeftOutOfSumText(const std::vector<std::int32_t>& variables, Language language);

/// The documents' caption of a pivot: "Поворот (x3, x5): x3 выходит из базиса, x5 входит".
std::string PivotCaption(std::int32_t leaving, std::int32_t entering, Language language);

/// The text report's pivot trace line: "(x3 , x5)".
std::string PivotTraceLine(std::int32_t leaving, std::int32_t entering);

/// A value as the report writes it: a double in its general form; in exact mode the fraction and,
/// when it is no integer, its decimal value ("41/2 = 20.5").
std::string ReportValueText(double value, const Rational* exact, char separator);

/// A block's title in the two forms the writers set it: the text report's line before the block
/// and the documents' caption. Either may be empty: then there is none.
struct BlockTitle {
    std::string_view line;
    std::string_view caption;
};

/// Where a step of the solve begins (report/step_ids.h): its number, what it is, and for the
/// steps a document lists in its contents (a pass, a cut, the closing) their title.
struct StepMark {
    StepId id;
    StepEvent event = StepEvent::Opening;
    std::string_view title;
};

/// How the documents set a paragraph.
enum class ParagraphStyle { Plain, Result, Warning, Explanation };

/// The markup of one kind of report. Every text comes ready from the composer.
class ReportBackend {
public:
    virtual ~ReportBackend() = default;

    /// The start of the report and its heading.
    virtual void Begin(std::string_view heading) = 0;
    /// A table; in exact mode (`table.Exact()`) its cells are fractions.
    virtual void Table(const TableView& table, BlockTitle title) = 0;
    /// One row of `table`'s columns, labelled x<label>: a cut (`exactRow` in exact mode).
    virtual void Row(const TableView& table, const double* row, const Rational* exactRow,
                     std::int32_t label, BlockTitle title) = 0;
    /// A pivot's trace; `captionsTable`: the table after the pivot follows and takes it as its
    /// caption in the documents.
    virtual void Trace(BlockTitle title, bool captionsTable) = 0;
    /// A value or a sentence: the text report writes `title.line`, the documents `title.caption`.
    virtual void Paragraph(BlockTitle title, ParagraphStyle style) = 0;
    /// An empty line of the text report; the documents have none.
    virtual void Blank() {}
    /// "Задача неразрешима"; `first`: the first time in this solve.
    virtual void Unsolvable(std::string_view text, bool first) = 0;
    /// One sentence of the explanations; `atEnd`: one of the closing's.
    virtual void Explanation(std::string_view text, bool atEnd) = 0;
    /// The end of the solve's report.
    virtual void End() {}
    /// A step begins: what follows, up to the next step, is its part. Told of every step, those
    /// that write nothing included.
    virtual void Step(const StepMark& /*mark*/) {}
    /// Whether Step reads the titles of passes and cuts (the documents' contents); where it does
    /// not, they are not made (a brief report of a thousand cuts would make two thousand).
    virtual bool StepTitles() const { return false; }

    /// Whether every pivot, cut and table is written ("Выводить все итерации"); asked at every
    /// step that depends on it.
    virtual bool AllIterations() = 0;
    /// Whether the report has no more room for the solve's middle (see SolverHost::ReportHeadFull).
    virtual bool HeadFull() { return false; }
    virtual bool CancelRequested() { return false; }
    virtual void PassStarted(int /*pass*/) {}
};

class ReportComposer : public SolveObserver {
public:
    /// Writes through `backend`; `explain` adds the explanations.
    ReportComposer(std::unique_ptr<ReportBackend> backend, char separator, bool explain,
                   Language language)
        : owned_(std::move(backend)),
          backend_(*owned_),
          separator_(separator),
          explain_(explain),
          language_(language) {}

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnDualSimplexEnd(const DualSimplexEndStep&) override { Mark(StepEvent::DualSimplexEnd); }
    void OnPassStarted(int pass) override;
    void OnCut(const CutStep& step) override;
    void OnCutRowDropped(const TableView& table) override;
    void OnPassEnd(int pass) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnStopped(const StoppedStep&) override { Mark(StepEvent::Stopped); }
    void OnClosing(const ClosingStep& step) override;
    bool CancelRequested() override { return backend_.CancelRequested(); }
    bool WantsCutsInOriginalVariables() const override { return explain_; }

protected:
    ReportBackend& Backend() { return backend_; }
    Language ReportLanguage() const { return language_; }

private:
    // Once the head is full (ReportBackend::HeadFull), the middle of the report is no longer
    // written: the steps that would write are held instead, from the last one that writes a table
    // on (a copy of its table), and at the closing they are written, so the report ends with the
    // same parts as a whole one: at least the last table and what follows it.
    enum class HeldKind {
        InitialTable,
        BoundingRow,
        Pivot,
        LNormalTable,
        Cut,
        CutRowDropped,
        EmptyLine
    };
    struct HeldStep {
        HeldKind kind = HeldKind::EmptyLine;
        bool hasTable = false;  // the copies below hold its table
        SimplexTable table;
        ExactTable exact;
        std::vector<std::int32_t> colVar;
        TableView view;  // of the copies above, pointed at them when written
        BoundingRowStep bounding;
        Rational exactSum;
        PivotStep pivot;
        std::vector<double> cutRow;
        std::vector<Rational> exactCutRow;
        std::int32_t cutVariable = 0;
        std::int32_t generatingVariable = 0;
        int pass = 0;
    };
    // At most this many steps are held; the oldest give way.
    static constexpr std::size_t kMaxHeld = 256;

    // Tells the backend where a step begins.
    void Mark(StepEvent event, std::string_view title = {}, int pass = 0) {
        backend_.Step({ids_.Next(event, pass), event, title});
    }

    // Whether the step about to be written is held rather than written.
    bool SkipMiddle() {
        if (writingHeld_) return false;
        return skippingMiddle_ || (skippingMiddle_ = backend_.HeadFull());
    }
    HeldStep& Hold(HeldKind kind, bool writesTable);
    static void Keep(HeldStep& step, const TableView& table);
    void WriteHeld();

    // The report's part of each step (the explanations apart).
    void WriteInitialTable(const TableView& table);
    void WriteBoundingRow(const BoundingRowStep& step);
    void WritePivot(const PivotStep& step);
    void WriteLNormalTable(const TableView& table);
    void WriteCut(const TableView& table, const double* row, const Rational* exactRow,
                  std::int32_t cutVariable, int pass, std::int32_t generatingVariable);
    void WriteCutRowDropped(const TableView& table);

    std::unique_ptr<ReportBackend> owned_;
    ReportBackend& backend_;
    char separator_;
    bool explain_;
    Language language_;
    std::optional<Explanations> explanations_;
    bool closing_ = false;
    bool unsolvableShown_ = false;
    const MethodInfo* method_ = nullptr;
    bool maximise_ = true;
    bool cutLoopHasEmptyLine_ = true;  // the dual simplex loop ends each pass with an empty line
    bool skippingMiddle_ = false;
    bool writingHeld_ = false;
    std::vector<HeldStep> held_;  // slots, reused from solve to solve
    std::size_t heldCount_ = 0;   // the held steps: held_[0 .. heldCount_)
    StepNumbering ids_;
};

}  // namespace ilp
