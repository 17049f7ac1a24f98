// What a solve does, step by step, as data. The solver routines tell a SolveObserver each step as
// it happens, with a read-only view of the table where the step has one; writers (the text
// report, the JSON Lines steps) turn the steps into their output. The solver itself holds no
// report text and never keeps the report.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "algorithm/solver_state.h"

namespace ilp {

/// A read-only view of the simplex table at one moment: rows 0..rows-1, columns 0..n. Row i is
/// the variable numbered i; column j (1..n) belongs to the variable colVar[j - 1].
///
/// In exact mode `exact` holds the rationals and Row/At/Doubles give their doubles, so that a
/// writer that reads doubles works in both modes; a writer that shows fractions reads `exact`.
/// Read the doubles through those accessors: in an exact solve's views `table` is null.
struct TableView {
    const SimplexTable* table = nullptr;
    std::int32_t rows = 0;
    std::int32_t n = 0;
    std::span<const std::int32_t> colVar;
    const ExactTable* exact = nullptr;  ///< exact mode only
    /// A view an exact solve hands its observers: `table` is null and the doubles are made from
    /// `exact` as they are read (Row, At, Doubles), valid while the step is being told.
    ExactDoubles* lazy = nullptr;

    const double* Row(std::int32_t i) const {
        return lazy != nullptr ? lazy->Row(static_cast<std::size_t>(i))
                               : (*table)[static_cast<std::size_t>(i)];
    }
    /// The doubles of the whole table (in exact mode all rows in use made at once).
    const SimplexTable& Doubles() const { return lazy != nullptr ? lazy->All() : *table; }
    double At(std::int32_t i, std::int32_t j) const { return Row(i)[j]; }
    bool Exact() const { return exact != nullptr; }
    const Rational* ExactRow(std::int32_t i) const { return (*exact)[static_cast<std::size_t>(i)]; }
};

/// What a pivot was for.
enum class PivotKind {
    Normalising,  ///< the pivot on the bounding row that makes the table l-normal
    DualSimplex,  ///< a pivot of the dual simplex method
    Cut,          ///< the first pivot on a new cut row
};

struct OpeningStep {
    const MethodInfo* method = nullptr;
    bool maximise = true;
    const ProblemInput* problem = nullptr;  ///< the problem as entered
    bool exact = false;                     ///< exact arithmetic (rationals) is in force
    /// When the entered rows had senses or were scaled: the problem as the user typed it and how
    /// each row was converted (`problem` is then the converted one). Null otherwise.
    const ProblemConversion* conversion = nullptr;
};

struct BoundingRowStep {
    double sum = 0;        ///< S, the largest x1 + ... + xn on the relaxation
    double bound = 0;      ///< M, the right-hand side of the added row x1 + ... + xn <= M
    std::int32_t row = 0;  ///< its row (and variable) number
    TableView table;       ///< the table with the new row
    const Rational* exactSum = nullptr;  ///< exact mode: S exactly
    /// Variables in no constraint whose growth does not improve the objective, left out of S: 0
    /// is as good a value for them as any. Empty for nearly every problem.
    std::vector<std::int32_t> leftOut = {};
};

struct PivotStep {
    PivotKind kind = PivotKind::DualSimplex;
    std::int32_t row = 0;       ///< pivot row
    std::int32_t col = 0;       ///< pivot column
    std::int32_t leaving = 0;   ///< variable leaving the basis (now the label of column col)
    std::int32_t entering = 0;  ///< variable entering the basis (the old label of column col)
    TableView table;            ///< the table after the pivot
};

/// A cut a.x <= b over x1..xn: every slack and earlier cut variable replaced by its affine
/// expression in x1..xn.
struct CutInOriginalVariables {
    std::vector<double> a;  ///< n coefficients
    double b = 0;
    std::vector<Rational> exactA;  ///< exact mode: a exactly (empty otherwise)
    Rational exactB;               ///< exact mode: b exactly
};

struct CutStep {
    int pass = 0;  ///< the cut's number, from 1
    std::int32_t generatingRow = 0;
    std::int32_t generatingVariable = 0;  ///< the variable of that row (the row's number)
    std::int32_t cutRow = 0;              ///< the row the cut is written in
    std::int32_t cutVariable = 0;         ///< the cut's slack variable
    const double* cut = nullptr;          ///< the cut row, columns 0..n, in the table's columns
    TableView table;                      ///< the table before the cut (the cut row not counted)
    const CutInOriginalVariables* original = nullptr;
    const Rational* exactCut = nullptr;  ///< exact mode: the cut row, columns 0..n
};

struct DualSimplexEndStep {
    bool feasible = false;      ///< every value is non-negative now
    int pivots = 0;             ///< pivots of this run
    bool noiseCleared = false;  ///< negative rounding noise was set to 0 to end the run
    TableView table;            ///< the table at the end of the run
};

struct UnsolvableStep {
    UnsolvableReason reason = UnsolvableReason::NoFeasiblePoint;
    SolvePlace place = SolvePlace::DualSimplex;
    std::int32_t row = 0;  ///< the row that showed it, where there is one (0 otherwise)
    /// For an unbounded sum: a variable in no constraint whose growth improves the objective, so
    /// that the objective itself is unbounded (0 when there is none).
    std::int32_t freeVariable = 0;
};

struct StoppedStep {
    SolveEnd end = SolveEnd::Running;
    int limit = 0;       ///< the limit reached: passes, pivots, or exact mode's work or table bits
    double seconds = 0;  ///< the time limit, for SolveEnd::TimeLimit
};

struct ClosingStep {
    SolveStatus status = SolveStatus::Finished;
    SolveEnd end = SolveEnd::Running;
    int limit = 0;              ///< the limit reached, as in StoppedStep
    double seconds = 0;         ///< the time limit, for SolveEnd::TimeLimit
    TableView table;            ///< the final table
    double value = 0;           ///< the value of the entered objective function in it
    std::span<const double> x;  ///< x1..xn in it (an answer only when status is Finished)
    const Rational* exactValue = nullptr;  ///< exact mode: the value exactly
    /// An unfinished solve's value bounds the optimum of the method's problem: the last table is
    /// l-normal (row 0 non-negative), so no point the method admits does better than its value.
    bool valueBounds = false;
    /// An unsolvable solve's verdict (status Unsolvable), with the variable of an unbounded
    /// objective.
    UnsolvableVerdict verdict = UnsolvableVerdict::NoFeasiblePoint;
    std::int32_t unboundedVariable = 0;
};

/// Receives the steps of a solve. Every step has an empty default, so an observer pays only for
/// the steps it wants. Views are valid only during the call.
class SolveObserver {
public:
    virtual ~SolveObserver() = default;

    virtual void OnOpening(const OpeningStep&) {}
    virtual void OnInitialTable(const TableView&) {}
    virtual void OnBoundingRow(const BoundingRowStep&) {}
    virtual void OnPivot(const PivotStep&) {}
    virtual void OnLNormalTable(const TableView&) {}
    virtual void OnDualSimplexEnd(const DualSimplexEndStep&) {}
    virtual void OnPassStarted(int /*pass*/) {}
    virtual void OnCut(const CutStep&) {}
    virtual void OnCutRowDropped(const TableView&) {}
    /// The end of one pass of a cut loop (after its dual simplex run, for the methods that have
    /// one).
    virtual void OnPassEnd(int /*pass*/) {}
    virtual void OnUnsolvable(const UnsolvableStep&) {}
    /// A limit, a cancel or numbers out of range ended the solve unfinished.
    virtual void OnStopped(const StoppedStep&) {}
    virtual void OnClosing(const ClosingStep&) {}

    /// Asked at least once per pass and once per pivot; true ends the solve unfinished.
    virtual bool CancelRequested() { return false; }
    /// Whether the cut steps should carry the cut in the original variables (keeping the
    /// variables' expressions costs about one pivot's work per cut).
    virtual bool WantsCutsInOriginalVariables() const { return false; }
};

/// Hands every step to several observers in turn; cancelled when any of them asks.
class ObserverList : public SolveObserver {
public:
    void Add(SolveObserver& o) { observers_.push_back(&o); }

    void OnOpening(const OpeningStep& s) override {
        for (auto* o : observers_) o->OnOpening(s);
    }
    void OnInitialTable(const TableView& t) override {
        for (auto* o : observers_) o->OnInitialTable(t);
    }
    void OnBoundingRow(const BoundingRowStep& s) override {
        for (auto* o : observers_) o->OnBoundingRow(s);
    }
    void OnPivot(const PivotStep& s) override {
        for (auto* o : observers_) o->OnPivot(s);
    }
    void OnLNormalTable(const TableView& t) override {
        for (auto* o : observers_) o->OnLNormalTable(t);
    }
    void OnDualSimplexEnd(const DualSimplexEndStep& s) override {
        for (auto* o : observers_) o->OnDualSimplexEnd(s);
    }
    void OnPassStarted(int pass) override {
        for (auto* o : observers_) o->OnPassStarted(pass);
    }
    void OnCut(const CutStep& s) override {
        for (auto* o : observers_) o->OnCut(s);
    }
    void OnCutRowDropped(const TableView& t) override {
        for (auto* o : observers_) o->OnCutRowDropped(t);
    }
    void OnPassEnd(int pass) override {
        for (auto* o : observers_) o->OnPassEnd(pass);
    }
    void OnUnsolvable(const UnsolvableStep& s) override {
        for (auto* o : observers_) o->OnUnsolvable(s);
    }
    void OnStopped(const StoppedStep& s) override {
        for (auto* o : observers_) o->OnStopped(s);
    }
    void OnClosing(const ClosingStep& s) override {
        for (auto* o : observers_) o->OnClosing(s);
    }
    bool CancelRequested() override {
        bool cancel = false;
        for (auto* o : observers_) cancel = o->CancelRequested() || cancel;
        return cancel;
    }
    bool WantsCutsInOriginalVariables() const override {
        for (auto* o : observers_)
            if (o->WantsCutsInOriginalVariables()) return true;
        return false;
    }

private:
    std::vector<SolveObserver*> observers_;
};

}  // namespace ilp
