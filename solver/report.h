// The text report: the writer that turns the steps of a solve into the report's lines, and the
// owner of every text of the report. Lines go to the SolverHost one by one as they are made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/language.h"
#include "solver/solver_host.h"
#include "solver/steps.h"

namespace ilp {

/// The line that keeps a solve ended by a limit, by the user or by its numbers from reading as a
/// result ("Решение не завершено: …"); nothing for a finished or unsolvable one. The text, HTML
/// and LaTeX reports all write it.
std::optional<std::string> UnfinishedText(const ClosingStep& step, Language language);

/// The note under S naming the variables in no constraint that the sum leaves out
/// (BoundingRowStep::leftOut); every report writes it.
std::string LeftOutOfSumText(const std::vector<std::int32_t>& variables, Language language);

class TextReport : public SolveObserver {
public:
    /// Writes to `host` with `separator` as the decimal separator of the numbers. Whether every
    /// pivot, cut and table is written ("Выводить все итерации") is asked of the host at every
    /// step that depends on it. Every text comes in `language`; numbers and tables do not depend
    /// on it.
    TextReport(SolverHost& host, char separator, Language language = Language::Russian)
        : host_(host), separator_(separator), language_(language) {}

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnPassStarted(int pass) override { host_.PassStarted(pass); }
    void OnCut(const CutStep& step) override;
    void OnCutRowDropped(const TableView& table) override;
    void OnPassEnd(int pass) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    bool CancelRequested() override { return host_.CancelRequested(); }

    /// The table block of `table`: the heading line with the column labels, then each row
    /// between separator lines.
    void WriteTable(const TableView& table);
    /// "Отсечение:" and the block of one row labelled with the cut's variable (in exact mode
    /// `exactRow` holds the row).
    void WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable,
                  const Rational* exactRow = nullptr);
    /// The pivot trace line "(x<leaving> , x<entering>)".
    void WritePivotTrace(std::int32_t leaving, std::int32_t entering);

private:
    // Once the host's head is full (SolverHost::ReportHeadFull), the middle of the report is no
    // longer written: the steps that would write lines are held instead, from the last one that
    // writes a table on (a copy of its table), and at the closing they are written, so the report
    // ends with the same lines as a whole one: at least the last table and what follows it.
    enum class HeldKind { InitialTable, BoundingRow, Pivot, LNormalTable, Cut, CutRowDropped, EmptyLine };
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
    };
    // At most this many steps are held; the oldest give way.
    static constexpr std::size_t kMaxHeld = 256;
    // Whether the step about to be written is held rather than written: the host's head is full
    // (once it is, for the rest of the solve).
    bool SkipMiddle() {
        if (writingHeld_) return false;
        return skippingMiddle_ || (skippingMiddle_ = host_.ReportHeadFull());
    }
    // A new held step; `writesTable`: it starts the held steps anew.
    HeldStep& Hold(HeldKind kind, bool writesTable);
    // Copies `table` into `step` and points its view at the copy.
    static void Keep(HeldStep& step, const TableView& table);
    // Writes the held steps.
    void WriteHeld();
    // Exact mode: a table of fractions, each column as wide as its widest cell allows.
    void WriteExactTable(const TableView& table);
    // A number as exact mode writes a value: the fraction and, when it is no integer, its
    // decimal value ("41/2 = 20,5").
    std::string ExactValueText(const Rational& value, double approximation) const;

    SolverHost& host_;
    char separator_;
    Language language_;
    bool cutLoopHasEmptyLine_ = true;  // the dual simplex loop ends each pass with an empty line
    bool skippingMiddle_ = false;      // the host's head was full: steps are held, not written
    bool writingHeld_ = false;
    std::vector<HeldStep> held_;  // slots, reused from solve to solve
    std::size_t heldCount_ = 0;   // the held steps: held_[0 .. heldCount_)
    std::string line_;       // the line being built, reused
    std::string separatorLine_;
};

}  // namespace ilp
