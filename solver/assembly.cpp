// The solve command: from a ProblemInput to the simplex table, the solve, and the release.
#include <cstdint>
#include <optional>
#include <string>

#include "solver/assembly.h"
#include "solver/explain.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "solver/steps.h"
#include "solver/solve.h"
#include "solver/solver_state.h"
#include "solver/value_sets.h"

namespace ilp {
namespace {

// The largest problem the solver takes on. The window offers at most 100 variables and 100
// constraints, but typed counts and the command line can ask for more.
constexpr std::int64_t kMaxCount = 10000;
constexpr std::int64_t kMaxCells = 20000000;  // 160 MB of table

}  // namespace

std::string CheckProblemSize(const ProblemInput& input) {
    const std::int32_t n = input.n, m0 = input.m0;
    if (n < 1) return "Число переменных должно быть не меньше 1.";
    if (m0 < 0) return "Число ограничений не может быть отрицательным.";
    if (n > kMaxCount || m0 > kMaxCount)
        return "Задача слишком велика: допускается не более 10000 переменных и 10000 ограничений.";
    // Rows: n + m' + 3 with m' <= m0 + n (value-bound rows), each of n + 1 doubles.
    const std::int64_t rows = 2 * static_cast<std::int64_t>(n) + m0 + 3;
    if (rows * (static_cast<std::int64_t>(n) + 1) > kMaxCells)
        return "Задача слишком велика: таблица превысила бы 20000000 элементов.";
    return {};
}

namespace {

double At(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

}  // namespace

void AssembleProblem(SolverState& s, const ProblemInput& input) {
    const std::int32_t n = input.n;
    const std::int32_t m0 = input.m0;
    s.NVar = n;
    s.NLim = m0;
    s.NLim0 = m0;
    s.ColVar.assign(static_cast<std::size_t>(n), 0);
    std::int32_t p = m0;
    const MethodInfo* method = FindMethod(s.SolveMethod);
    const bool valueSets = method != nullptr && method->usesValueSets;
    const bool marks = method != nullptr && method->usesMarks;

    if (valueSets) {
        ValueSet empty{};
        empty[0] = 1;
        empty[1] = 0;
        s.DLSets.assign(static_cast<std::size_t>(n) + m0, empty);
        ReadValueSets(s, input.valueSets);
        for (std::int32_t k = 0; k < n; ++k)
            if (s.DLSets[k][0] != 1) ++p;
    }

    s.Table = SimplexTable(static_cast<std::size_t>(n) + p + 3, static_cast<std::size_t>(n) + 1);
    s.NRow = n + p + 1;
    SimplexTable& T = s.Table;

    // Objective row: the table maximises, so "max>" stores the negated coefficients.
    T[0][0] = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        const double c = At(input.objective, j - 1);
        T[0][j] = s.Maximise ? c * (-1) : c;
    }
    for (std::int32_t i = 1; i <= n; ++i) T[i][i] = -1;
    for (std::int32_t i = 1; i <= m0; ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            static_cast<std::size_t>(i - 1) < input.constraints.size() ? input.constraints[i - 1] : kNone;
        for (std::int32_t q = 0; q <= n; ++q) T[n + i][q] = At(row, q);
    }

    if (valueSets) {
        // Value-bound rows x_k <= (last value listed), for the restricted x1..xn.
        std::int32_t q = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            const ValueSet& set = s.DLSets[k - 1];
            if (set[0] == 1) continue;
            const std::int32_t r = n + m0 + ++q;
            T[r][0] = set[set[0]];
            T[r][k] = 1;
        }
        s.NLim = p;
    }

    if (marks) {
        s.IntVar.assign(static_cast<std::size_t>(n) + m0, 0);
        for (std::size_t k = 0; k < s.IntVar.size() && k < input.intMarks.size(); ++k)
            s.IntVar[k] = input.intMarks[k] ? 1 : 0;
    }
}

SolveOutcome RunSolveCommand(const ProblemInput& input, SolverHost& host,
                             const SolveOptions& options, SolveObserver* steps) {
    SolveOutcome outcome;
    outcome.error = CheckProblemSize(input);
    if (!outcome.error.empty()) {
        outcome.status = SolveStatus::TooLarge;
        return outcome;
    }

    SolverState s;
    s.SolveMethod = MethodFromText(host.MethodText());
    s.Maximise = input.direction == "max>";
    s.MaxPasses = options.maxPasses;

    if (s.SolveMethod == Method::None) {
        host.AddLine("");
        outcome.status = SolveStatus::NotRun;
        return outcome;
    }

    TextReport report(host, options.decimalSeparator);
    ObserverList observers;
    observers.Add(report);
    // The explanations follow the report's part of each step.
    std::optional<TextExplanations> explanations;
    if (options.explain) {
        explanations.emplace(host, options.decimalSeparator, host.PrintAllIterations());
        observers.Add(*explanations);
    }
    if (steps != nullptr) observers.Add(*steps);
    s.TrackOriginal = observers.WantsCutsInOriginalVariables();
    AssembleProblem(s, input);
    outcome.status = Solve(s, observers, &input);
    host.AddLine("");

    outcome.value = s.Objective();
    outcome.x.resize(static_cast<std::size_t>(s.NVar));
    for (std::int32_t i = 1; i <= s.NVar; ++i) outcome.x[i - 1] = s.Table[i][0];
    outcome.objectiveRow.assign(s.Table[0] + 1, s.Table[0] + 1 + s.NVar);
    outcome.valueSets = s.DLSets;
    outcome.unsolvableReason = s.Why;
    outcome.cuts = s.PassesMade;
    outcome.pivots = s.PivotsMade;
    return outcome;
}

}  // namespace ilp
