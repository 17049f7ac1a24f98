#include "runner/solve_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "algorithm/assembly.h"
#include "algorithm/methods.h"
#include "algorithm/solve.h"
#include "algorithm/solver_state.h"
#include "report/report.h"
#include "runner/problem_conversion.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/method_names.h"

namespace ilp {
namespace {

// The largest problem the solver takes on. The window offers at most 100 variables and 100
// constraints, but typed counts and the command line can ask for more.
constexpr std::int64_t kMaxCount = 10000;
constexpr std::int64_t kMaxCells = 20000000;  // 160 MB of table

}  // namespace

std::string CheckProblemSize(const ProblemInput& input, Language language) {
    const std::int32_t n = input.n, m0 = input.m0;
    if (n < 1) return Text(Msg::SizeNoVariables, language);
    if (m0 < 0) return Text(Msg::SizeNegativeConstraints, language);
    if (n > kMaxCount || m0 > kMaxCount) return Text(Msg::SizeTooManyCounts, language);
    // Rows: n + m' + 3 with m' <= m0 + n (value-bound rows), each of n + 1 doubles.
    const std::int64_t rows = 2 * static_cast<std::int64_t>(n) + m0 + 3;
    if (rows * (static_cast<std::int64_t>(n) + 1) > kMaxCells)
        return Text(Msg::SizeTooManyCells, language);
    return {};
}

namespace {

// A double's own value exactly; an infinite or NaN one has none (`finite` is cleared).
Rational AsRational(double v, bool& finite) {
    if (!std::isfinite(v)) {
        finite = false;
        return 0;
    }
    return Rational(v);
}
const Rational& AsRational(const Rational& v, bool&) { return v; }

template <class T>
std::vector<Rational> AsRationals(const std::vector<T>& values, bool& finite) {
    std::vector<Rational> out;
    out.reserve(values.size());
    for (const T& v : values) out.push_back(AsRational(v, finite));
    return out;
}

// The verdict's evidence in rationals; none when a number of it left the range of doubles.
template <class T>
std::optional<UnsolvableEvidence> EvidenceOf(const BasicSolverState<T>& s) {
    bool finite = true;
    const auto AsRationals = [&finite](const std::vector<T>& v) {
        return ilp::AsRationals(v, finite);
    };
    UnsolvableEvidence e;
    e.exact = BasicSolverState<T>::kExact;
    e.rowVariable = s.Evidence.rowVariable;
    e.row = AsRationals(s.Evidence.row);
    e.columns = s.Evidence.columns;
    e.ray = AsRationals(s.Evidence.ray);
    for (const auto& row : s.Evidence.addedRows) e.addedRows.push_back(AsRationals(row));
    for (const auto& cut : s.CutsMade) e.cuts.push_back(AsRationals(cut));
    e.cutVariables = s.CutVariables;
    if (!finite) return std::nullopt;
    return e;
}

// The solve itself, in the number type of the mode.
template <class T>
void RunSolve(BasicSolverState<T>& s, const ProblemInput& input, SolverHost& host,
              const SolveOptions& options, SolveObserver* steps, SolveOutcome& outcome) {
    s.Maximise = input.maximise;
    s.MaxPasses = options.maxPasses;
    s.CancelFlag = options.cancel;
    if (options.timeLimit > 0) {
        // Beyond some thirty years a limit is as good as none, and the clock's range is kept.
        const std::chrono::duration<double> limit(std::min(options.timeLimit, 1e9));
        s.Deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
        s.TimeLimitSeconds = options.timeLimit;
    }
    // The explanations follow the report's part of each step.
    TextReport report(host, options.decimalSeparator, options.language, options.explain);
    ObserverList observers;
    observers.Add(report);
    if (steps != nullptr) observers.Add(*steps);
    s.TrackOriginal = observers.WantsCutsInOriginalVariables();
    s.KeepEvidence = true;
    if constexpr (BasicSolverState<T>::kExact) {
        const ExactEntries exact = ReadExactEntries(input);
        AssembleProblem(s, input, &exact);
    } else {
        AssembleProblem(s, input);
    }
    outcome.status = Solve(s, observers, &input, options.conversion);
    host.AddLine("");

    const T value = s.Objective();
    outcome.value = ToDouble(value);
    outcome.x.resize(static_cast<std::size_t>(s.NVar));
    for (std::int32_t i = 1; i <= s.NVar; ++i) outcome.x[i - 1] = ToDouble(s.Table[i][0]);
    for (std::int32_t j = 1; j <= s.NVar; ++j)
        outcome.objectiveRow.push_back(ToDouble(s.Table[0][j]));
    outcome.valueSets = s.DLSets;
    outcome.unsolvableReason = s.Why;
    outcome.verdict = s.Said;
    outcome.unboundedVariable = s.UnboundedVariable;
    outcome.cuts = s.PassesMade;
    outcome.pivots = s.PivotsMade;
    if (outcome.status == SolveStatus::Unsolvable && s.Evidence.kept)
        outcome.evidence = EvidenceOf(s);

    if constexpr (BasicSolverState<T>::kExact) {
        outcome.exactValue = RationalText(value);
        for (std::int32_t i = 1; i <= s.NVar; ++i)
            outcome.exactX.push_back(RationalText(s.Table[i][0]));
        SolveOutcome::ExactNumbers exact;
        exact.value = value;
        for (std::int32_t i = 1; i <= s.NVar; ++i) exact.x.push_back(s.Table[i][0]);
        for (std::int32_t j = 1; j <= s.NVar; ++j) exact.objectiveRow.push_back(s.Table[0][j]);
        outcome.exact = std::move(exact);
    }
}

}  // namespace

SolveOutcome RunSolveCommand(const ProblemInput& input, SolverHost& host,
                             const SolveOptions& options, SolveObserver* steps) {
    SolveOutcome outcome;
    outcome.error = CheckProblemSize(input, options.language);
    if (outcome.error.empty() && options.exact)
        outcome.error = ExactSizeFault(input, options.language);
    if (!outcome.error.empty()) {
        outcome.status = SolveStatus::TooLarge;
        return outcome;
    }

    const Method method =
        options.method != Method::None ? options.method : MethodFromText(host.MethodText());
    if (method == Method::None) {
        host.AddLine("");
        outcome.status = SolveStatus::NotRun;
        return outcome;
    }

    // Rows with senses, or fractional rows the method wants integral, are solved in the
    // methods' form (the solve runner hands over a converted problem with its conversion).
    SolveOptions solveOptions = options;
    const ProblemInput* problem = &input;
    MethodForm form;
    if (options.conversion == nullptr && NeedsMethodForm(input, method)) {
        form = ToMethodForm(input, method);
        problem = &form.problem;
        solveOptions.conversion = &form.conversion;
    }
    if (options.exact) {
        ExactSolverState s;
        s.SolveMethod = method;
        RunSolve(s, *problem, host, solveOptions, steps, outcome);
    } else {
        SolverState s;
        s.SolveMethod = method;
        RunSolve(s, *problem, host, solveOptions, steps, outcome);
    }
    return outcome;
}

}  // namespace ilp
