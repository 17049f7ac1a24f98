// The five methods side by side on one problem, with GLPK's branch and bound as the reference:
// for each method its status, value, cuts, pivots, the size of its exact numbers and its time.
// Every method runs through the one solve runner (RunSolve) with a host that writes no report;
// the counts come from the solve's steps (TraceMeasure).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "formats/glpk_formats.h"
#include "texts/language.h"

namespace ilp {

/// How a method's entry came about.
enum class CompareKind {
    Ran,            ///< the method was solved: `status` says how it ended
    NeedsMarks,     ///< the method reads marks or value sets and the problem has none: not run
    NotApplicable,  ///< the runner refused the method before solving (`reason` says why)
};

struct MethodComparison {
    const MethodInfo* method = nullptr;
    CompareKind kind = CompareKind::Ran;
    SolveStatus status = SolveStatus::NotRun;
    std::string reason;          ///< NotApplicable: the runner's words, in the request's language
    double objective = 0;        ///< Finished only
    std::string exactObjective;  ///< exact mode, Finished only: "41/2"
    std::vector<double> x;       ///< Finished only
    int cuts = 0;
    int pivots = 0;
    int numeratorBits = 0;    ///< exact mode: the most bits of a numerator in the trace
    int denominatorBits = 0;  ///< exact mode: the most bits of a denominator in the trace
    double milliseconds = 0;  ///< the method's own solve, without its check and the reference
    /// The rows (1-based) whose slack the method demanded integral beyond the problem as stated
    /// (their data fractional, the problem not scaled: RowsSolvedWithIntegralSlacks): the method
    /// then solved a stronger problem than the reference. Empty for a method that did not run.
    std::vector<std::int32_t> integralSlackRows;
    std::int32_t variables = 0;  ///< n of the problem: row i's slack is x(n+i)
    /// The objective's bound before the first cut (BoundTrace): the relaxation's optimum, or the
    /// l-normal table's value for the all-integer method.
    std::optional<double> relaxationBound;
    /// The objective's bound after each cut, one value per cut (NaN after a pass that found the
    /// problem unsolvable): it falls towards the optimum of a maximum, rises towards that of a
    /// minimum.
    std::vector<double> bounds;
};

struct Comparison {
    std::vector<MethodComparison> methods;  ///< the five, in the order of their codes
    /// GLPK's branch and bound on the problem as stated, with the integrality of
    /// `referenceMethod` (StatedIntegrality: the variables' and what the user said of slacks).
    IndependentResult independent;
    const MethodInfo* referenceMethod = nullptr;
    /// What the reference demands of x1..x(n+m0) (its stated integrality), for its label.
    std::vector<Demand> referenceDemands;
    std::int32_t variables = 0;  ///< n of the problem compared
    double independentMilliseconds = 0;
    /// The request's cancel stopped the compare: `methods` holds those that had started (the
    /// last of them cancelled), `independent` is not run.
    bool cancelled = false;
};

struct CompareRequest {
    ProblemInput problem;
    /// The method whose integrality the reference solves for: the file's. When it needs marks
    /// and has none, the reference makes every variable integer (Gomory's first algorithm).
    const MethodInfo* fileMethod = nullptr;
    bool exact = false;
    int maxPasses = 1000;
    double timeLimit = 0;  ///< per method, seconds; 0 none
    Language language = Language::Russian;
    /// Set from another thread to stop: the method solving ends as a cancelled solve does, and
    /// the methods after it and the reference are not run.
    const std::atomic<bool>* cancel = nullptr;
    /// Called before each method is solved, with its code (and with 0 before the reference runs
    /// on its own), on the thread of the compare.
    std::function<void(int code)> progress;
};

Comparison CompareMethods(const CompareRequest& request);

/// "optimal", "unsolvable", … as the solve's JSON says it; "needs-marks" and "not-applicable"
/// for the methods that were not run.
std::string CompareStatusName(const MethodComparison& entry);

}  // namespace ilp
