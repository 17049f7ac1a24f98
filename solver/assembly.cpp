// The solve command: from a ProblemInput to the simplex table, the solve, and the release.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "solver/assembly.h"
#include "solver/explain.h"
#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/number_text.h"
#include "solver/answer_check.h"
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
// Compared in CheckProblemSize against an upper bound on the cells of the table that
// AssembleProblem builds.
constexpr std::int64_t kMaxCells = 20000000;  // 160 MB of table

}  // namespace

std::string CheckProblemSize(const ProblemInput& input, Language language) {
    const std::int32_t n = input.n, m0 = input.m0;
    // The checks run in order, so only the first problem found is reported; zero variables is
    // reported before a negative constraint count.
    if (n < 1) return Text(Msg::SizeNoVariables, language);
    if (m0 < 0) return Text(Msg::SizeNegativeConstraints, language);
    // Capping both counts first keeps the 64-bit product far from overflow; the cell test still
    // matters, since n = m0 = 10000 gives 30003 rows of 10001 cells, about 300 million.
    if (n > kMaxCount || m0 > kMaxCount) return Text(Msg::SizeTooManyCounts, language);
    // Rows: n + m' + 3 with m' <= m0 + n (value-bound rows), each of n + 1 doubles.
    const std::int64_t rows = 2 * static_cast<std::int64_t>(n) + m0 + 3;
    if (rows * (static_cast<std::int64_t>(n) + 1) > kMaxCells)
        return Text(Msg::SizeTooManyCells, language);
    return {};
}

namespace {

double At(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

}  // namespace

// The text wins when it is present and readable, so "26.46" becomes exactly 1323/50; an empty
// text, a missing text list or a text the cell grammar rejects falls back to the double.
Rational EnteredRational(const std::vector<double>& values, const std::vector<std::string>* texts,
                         std::size_t k, char separator) {
    if (texts != nullptr && k < texts->size() && !(*texts)[k].empty()) {
        try {
            return StrToRational((*texts)[k], separator);
        } catch (const EConvertError&) {
            // A file token of the stream form outside the cell grammar: its double's value.
        }
    }
    // A Rational built from a double holds the double's binary value, which for a decimal like
    // 26.46 is not exactly the text's fraction.
    return Rational(k < values.size() ? values[k] : 0.0);
}

namespace {

// A number of the input in the solve's type: the double, or exactly the value of its text.
template <class T>
T Entry(const std::vector<double>& values, const std::vector<std::string>* texts, std::size_t k,
        char separator) {
    // Chosen at compile time: double mode never reads the texts and uses the entered doubles as
    // stored.
    if constexpr (std::is_same_v<T, double>) {
        (void)texts;
        (void)separator;
        return At(values, k);
    } else {
        return EnteredRational(values, texts, k, separator);
    }
}

}  // namespace

// Row 0 is the objective, rows 1..n the variables, then the entered constraints, then one bound
// row per restricted variable; each row is a value in column 0 followed by n coefficient columns.
template <class T>
void AssembleProblem(BasicSolverState<T>& s, const ProblemInput& input) {
    const std::int32_t n = input.n;
    const std::int32_t m0 = input.m0;
    s.NVar = n;
    s.NLim = m0;
    s.NLim0 = m0;
    s.ColVar.assign(static_cast<std::size_t>(n), 0);
    // p counts the rows after the variable rows: the constraints plus one per variable whose value
    // set restricts it.
    std::int32_t p = m0;
    const MethodInfo* method = FindMethod(s.SolveMethod);
    const bool valueSets = method != nullptr && method->usesValueSets;
    const bool marks = method != nullptr && method->usesMarks;

    if (valueSets) {
        // A value set keeps its count in slot 0 and its values after it; the default {0}, of count
        // 1, marks a variable without restriction, and count-1 sets add no row.
        ValueSet empty{};
        empty[0] = 1;
        empty[1] = 0;
        s.DLSets.assign(static_cast<std::size_t>(n) + m0, empty);
        ReadValueSets(s, input.valueSets);
        for (std::int32_t k = 0; k < n; ++k)
            if (s.DLSets[k][0] != 1) ++p;
    }

    // Rows 0..n+p hold the objective, variables, constraints and bounds, and two more are
    // allocated past them; with n = 4, m0 = 2 and no value sets this is 9 rows of 5 columns.
    s.Table = BasicTable<T>(static_cast<std::size_t>(n) + p + 3, static_cast<std::size_t>(n) + 1);
    s.NRow = n + p + 1;
    BasicTable<T>& Tb = s.Table;
    const char separator = input.textSeparator;

    // Objective row: the table maximises, so "max>" stores the negated coefficients.
    Tb[0][0] = 0;
    // Only exact mode tests the coefficients, so in double mode ObjectiveIntegral stays true.
    s.ObjectiveIntegral = true;
    for (std::int32_t j = 1; j <= n; ++j) {
        const T c = Entry<T>(input.objective, &input.objectiveTexts, static_cast<std::size_t>(j - 1), separator);
        if constexpr (!std::is_same_v<T, double>) s.ObjectiveIntegral = s.ObjectiveIntegral && IsInteger(c);
        if (s.Maximise)
            Tb[0][j] = c * (-1);
        else
            Tb[0][j] = c;
    }
    // Each variable row reads x_i = 0 + (−1)(−x_i), so all original variables start outside the
    // basis at 0.
    for (std::int32_t i = 1; i <= n; ++i) Tb[i][i] = -1;
    for (std::int32_t i = 1; i <= m0; ++i) {
        static const std::vector<double> kNone;
        const auto r = static_cast<std::size_t>(i - 1);
        const std::vector<double>& row = r < input.constraints.size() ? input.constraints[r] : kNone;
        const std::vector<std::string>* texts = r < input.constraintTexts.size() ? &input.constraintTexts[r] : nullptr;
        for (std::int32_t q = 0; q <= n; ++q) Tb[n + i][q] = Entry<T>(row, texts, static_cast<std::size_t>(q), separator);
    }

    if (valueSets) {
        // Value-bound rows x_k <= (last value listed), for the restricted x1..xn.
        std::int32_t q = 0;
        // Same order and skip rule as the count of p, so the bound rows fill exactly rows
        // n+m0+1..n+p.
        for (std::int32_t k = 1; k <= n; ++k) {
            const ValueSet& set = s.DLSets[k - 1];
            if (set[0] == 1) continue;
            const std::int32_t r = n + m0 + ++q;
            // The bound is the last listed value: a set listing 0, 2, 5 gives x_k ≤ 5.
            Tb[r][0] = set[set[0]];
            Tb[r][k] = 1;
        }
        // NLim now counts the bound rows as constraints, while NLim0 keeps the entered count.
        s.NLim = p;
    }

    if (marks) {
        // Marks also cover the slack variables x(n+1)..x(n+m0); marks past those are ignored.
        s.IntVar.assign(static_cast<std::size_t>(n) + m0, 0);
        for (std::size_t k = 0; k < s.IntVar.size() && k < input.intMarks.size(); ++k)
            s.IntVar[k] = input.intMarks[k] ? 1 : 0;
    }
}

template void AssembleProblem<double>(SolverState&, const ProblemInput&);
template void AssembleProblem<Rational>(ExactSolverState&, const ProblemInput&);

namespace {

// The solve itself, in the number type of the mode.
template <class T>
void RunSolve(BasicSolverState<T>& s, const ProblemInput& input, SolverHost& host,
              const SolveOptions& options, SolveObserver* steps, SolveOutcome& outcome) {
    // Set before AssembleProblem, which reads Maximise to choose the objective's signs.
    s.Maximise = input.maximise;
    s.MaxPasses = options.maxPasses;
    // The explanations follow the report's part of each step.
    TextReport report(host, options.decimalSeparator, options.language, options.explain);
    ObserverList observers;
    observers.Add(report);
    if (steps != nullptr) observers.Add(*steps);
    // Decided by the observers before assembly, so the solve knows whether to carry cuts in the
    // original variables.
    s.TrackOriginal = observers.WantsCutsInOriginalVariables();
    AssembleProblem(s, input);
    outcome.status = Solve(s, observers, &input);
    host.AddLine("");

    const T value = s.Objective();
    outcome.value = ToDouble(value);
    outcome.x.resize(static_cast<std::size_t>(s.NVar));
    for (std::int32_t i = 1; i <= s.NVar; ++i) outcome.x[i - 1] = ToDouble(s.Table[i][0]);
    for (std::int32_t j = 1; j <= s.NVar; ++j) outcome.objectiveRow.push_back(ToDouble(s.Table[0][j]));
    outcome.valueSets = s.DLSets;
    outcome.unsolvableReason = s.Why;
    outcome.cuts = s.PassesMade;
    outcome.pivots = s.PivotsMade;

    // Exact mode also keeps the value, the point and the objective row as fractions and as reduced
    // texts beside the doubles.
    if constexpr (BasicSolverState<T>::kExact) {
        outcome.exactValue = RationalText(value);
        for (std::int32_t i = 1; i <= s.NVar; ++i) outcome.exactX.push_back(RationalText(s.Table[i][0]));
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
    if (!outcome.error.empty()) {
        outcome.status = SolveStatus::TooLarge;
        return outcome;
    }

    // A method in the options overrides the host's method text.
    const Method method =
        options.method != Method::None ? options.method : MethodFromText(host.MethodText());
    // With no method only a blank line is written and nothing is solved.
    if (method == Method::None) {
        host.AddLine("");
        outcome.status = SolveStatus::NotRun;
        return outcome;
    }

    if (options.exact) {
        ExactSolverState s;
        s.SolveMethod = method;
        RunSolve(s, input, host, options, steps, outcome);
    } else {
        SolverState s;
        s.SolveMethod = method;
        RunSolve(s, input, host, options, steps, outcome);
    }
    return outcome;
}

}  // namespace ilp
