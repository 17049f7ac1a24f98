// Assembly of the simplex table from a ProblemInput (the solve command's first steps).
#include "algorithm/assembly.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "algorithm/methods.h"
#include "algorithm/solver_state.h"
#include "algorithm/value_sets.h"

namespace ilp {
namespace {

// Entries past the end of a list read as 0, so short objective or constraint lists act as if
// padded with zeros.
double At(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

// A number of the input in the solve's type: the double, or exactly the entered value.
template <class T>
T Entry(const std::vector<double>& values, const std::vector<Rational>* exact, std::size_t k) {
    if constexpr (std::is_same_v<T, double>) {
        (void)exact;
        return At(values, k);
    } else {
        // An exact solve takes the entered rational where one exists at index k; otherwise it uses
        // the double's exact value, not a rounded decimal.
        if (exact != nullptr && k < exact->size()) return (*exact)[k];
        return Rational(At(values, k));
    }
}

}  // namespace

template <class T>
void AssembleProblem(BasicSolverState<T>& s, const ProblemInput& input, const ExactEntries* exact) {
    const std::int32_t n = input.n;
    const std::int32_t m0 = input.m0;
    s.NVar = n;
    s.NLim = m0;
    // NLim0 keeps m0 even after NLim grows to p below; the value-set test relies on it to stop at
    // x(n+m0).
    s.NLim0 = m0;
    s.ColVar.assign(static_cast<std::size_t>(n), 0);
    // p starts as the constraint count and gains one bound row per restricted variable.
    std::int32_t p = m0;
    const MethodInfo* method = FindMethod(s.SolveMethod);
    const bool valueSets = method != nullptr && method->usesValueSets;
    const bool marks = method != nullptr && method->usesMarks;

    if (valueSets) {
        ValueSet empty{};
        // Slot 0 holds the count of listed values, so a set holding only the value 0 marks a
        // variable as unrestricted.
        empty[0] = 1;
        empty[1] = 0;
        s.DLSets.assign(static_cast<std::size_t>(n) + m0, empty);
        ReadValueSets(s, input.valueSets);
        // Only x1..xn get bound rows, even though DLSets also covers the n+m0 slacks.
        for (std::int32_t k = 0; k < n; ++k)
            if (s.DLSets[k][0] != 1) ++p;
    }

    // Rows run 0..n+p+2 with columns 0..n. For example, n=2, m0=1 and one restricted variable give
    // p=2, seven rows and NRow=5, which leaves row n+p+1 free for a cut.
    s.Table = BasicTable<T>(static_cast<std::size_t>(n) + p + 3, static_cast<std::size_t>(n) + 1);
    s.NRow = n + p + 1;
    if constexpr (BasicSolverState<T>::kExact) s.RowBits.Forget();
    BasicTable<T>& Tb = s.Table;

    // Objective row: the table maximises, so "max>" stores the negated coefficients.
    Tb[0][0] = 0;
    s.ObjectiveIntegral = true;
    for (std::int32_t j = 1; j <= n; ++j) {
        const T c = Entry<T>(input.objective, exact != nullptr ? &exact->objective : nullptr,
                             static_cast<std::size_t>(j - 1));
        // Double solves never clear the flag; only exact ones check each coefficient.
        if constexpr (!std::is_same_v<T, double>) s.ObjectiveIntegral = s.ObjectiveIntegral && IsInteger(c);
        if (s.Maximise)
            Tb[0][j] = c * (-1);
        else
            Tb[0][j] = c;
    }
    // Each column starts as its own variable: row i reads x_i = 0 - (-1)(x_i).
    for (std::int32_t i = 1; i <= n; ++i) Tb[i][i] = -1;
    for (std::int32_t i = 1; i <= m0; ++i) {
        static const std::vector<double> kNone;
        const auto r = static_cast<std::size_t>(i - 1);
        const std::vector<double>& row = r < input.constraints.size() ? input.constraints[r] : kNone;
        const std::vector<Rational>* entered =
            exact != nullptr && r < exact->rows.size() ? &exact->rows[r] : nullptr;
        // Column 0 holds the right-hand side and columns 1..n the coefficients.
        for (std::int32_t q = 0; q <= n; ++q) Tb[n + i][q] = Entry<T>(row, entered, static_cast<std::size_t>(q));
    }

    if (valueSets) {
        // Value-bound rows x_k <= (last value listed), for the restricted x1..xn.
        std::int32_t q = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            const ValueSet& set = s.DLSets[k - 1];
            if (set[0] == 1) continue;
            // Bound rows follow the constraints in the order of the restricted variables.
            const std::int32_t r = n + m0 + ++q;
            // set[set[0]] is the last listed value: for {3, 0, 2, 5} the bound is 5.
            Tb[r][0] = set[set[0]];
            Tb[r][k] = 1;
        }
        s.NLim = p;
    }

    if (marks) {
        // Marks cover x1..x(n+m0); any position beyond the given marks stays 0.
        s.IntVar.assign(static_cast<std::size_t>(n) + m0, 0);
        for (std::size_t k = 0; k < s.IntVar.size() && k < input.intMarks.size(); ++k)
            s.IntVar[k] = input.intMarks[k] ? 1 : 0;
    }
}

template void AssembleProblem<double>(SolverState&, const ProblemInput&, const ExactEntries*);
template void AssembleProblem<Rational>(ExactSolverState&, const ProblemInput&, const ExactEntries*);

}  // namespace ilp
