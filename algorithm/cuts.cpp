#include "algorithm/cuts.h"

#include <cmath>
#include <type_traits>

#include "algorithm/methods.h"
#include "algorithm/simplex.h"

namespace ilp {
namespace {

// Integer parts are 32-bit integers; a finite value beyond that range keeps its own integer
// part (in double arithmetic, exact there) rather than a saturated one, which would make a
// value of 3e9 "lie just below" 2^31 and be rewritten.
bool Beyond32Bits(double x) {
    return std::isfinite(x) && !(x > -2147483648.0 && x < 2147483647.0);
}
double IntegerPart(double x) { return Beyond32Bits(x) ? std::trunc(x) : TruncToInt32(x); }
double Floor(double x) { return Beyond32Bits(x) ? std::floor(x) : FloorToInt32(x); }

// The near-integer test of one value. Returns whether it counts as integral; `rounded`
// receives the value the table should hold (the next integer when the value lies less than
// kTolerance below it, else the value itself). Integer parts are 32-bit: the arithmetic after
// the truncation is done in doubles so that no integer overflows.
bool NearInteger(double x, double& rounded) {
    double e = IntegerPart(x);
    rounded = x;
    if ((e + 1) - x < kTolerance) {
        e = e + 1;
        rounded = e;
    }
    return std::fabs(e - rounded) < kTolerance;
}

// Exactly: a rational counts as integral only when it is an integer, and nothing is rewritten.
bool NearInteger(const Rational& x, Rational& rounded) {
    rounded = x;
    return IsInteger(x);
}

template <class T>
bool Admissible(const ValueSet& set, const T& x) {
    for (std::int32_t k = 1; k <= set[0]; ++k)
        if (Within(x, T(set[k]))) return true;
    return false;
}

bool Restricted(const ValueSet& set) { return set[0] != 1; }

template <class T>
bool Flagged(const BasicSolverState<T>& s, std::int32_t variable) {
    return variable >= 1 && variable <= static_cast<std::int32_t>(s.IntVar.size()) &&
           s.IntVar[variable - 1] == 1;
}

// The integer test of one row b (1..n+NLim): whether its value fails what the method demands
// of its variable. With `rewrite` a near-integer value is written back, as the method
// prescribes; without it nothing changes.
template <class T>
bool RowFailsDemand(BasicSolverState<T>& s, Integrality integrality, std::int32_t b, bool rewrite) {
    T& value = s.Table[b][0];
    if (integrality == Integrality::ValueSets) {
        const ValueSet& set = s.DLSets[b - 1];
        return Restricted(set) && !Admissible(set, value);
    }
    T rounded;
    const bool integral = NearInteger(value, rounded);
    if (rewrite) value = rounded;
    return !integral && (integrality != Integrality::Marked || Flagged(s, b));
}

template <class T>
Integrality IntegralityOf(const BasicSolverState<T>& s) {
    const MethodInfo* method = FindMethod(s.SolveMethod);
    return method != nullptr ? method->integrality : Integrality::AllVariables;
}

// The last row the integer test looks at: the value-set method tests x1..x(n+m0) only.
template <class T>
std::int32_t LastTestedRow(const BasicSolverState<T>& s) {
    return IntegralityOf(s) == Integrality::ValueSets ? s.NVar + s.NLim0 : s.NVar + s.NLim;
}

// The test itself. With `rewrite` the near-integer values are written back, as the method
// prescribes; without it nothing changes.
template <class T>
bool IntegerTest(BasicSolverState<T>& s, bool rewrite, std::int32_t& genRow) {
    const Integrality integrality = IntegralityOf(s);
    const std::int32_t last = LastTestedRow(s);
    std::int32_t b = 1;
    for (; b <= last; ++b)
        if (RowFailsDemand(s, integrality, b, rewrite)) break;
    genRow = b;
    return b > last;
}

// Row 0 generates the cut first: exact mode's first algorithm with integer objective
// coefficients and a fractional objective value (the rule Gomory's finiteness proof needs).
bool ObjectiveRowFirst(const ExactSolverState& s) {
    const MethodInfo* method = FindMethod(s.SolveMethod);
    return method != nullptr && method->cut == CutKind::GomoryFirst && s.ObjectiveIntegral &&
           !IsInteger(s.Table[0][0]);
}

// CutVar: one more than the largest column label, at least n + NLim + 1.
template <class T>
void SetCutVar(BasicSolverState<T>& s) {
    std::int32_t v = s.CutRow();
    for (std::int32_t label : s.ColVar)
        if (label >= v) v = label + 1;
    s.CutVar = v;
}

template <class T>
void GomoryFirstCut(BasicSolverState<T>& s, const T* g, T* cut) {
    for (std::int32_t j = 0; j <= s.NVar; ++j) cut[j] = -FractionalPart(g[j]);
}

template <class T>
void GomorySecondCut(BasicSolverState<T>& s, const T* g, T* cut) {
    const T f0 = FractionalPart(g[0]);
    cut[0] = -f0;
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        const T a = g[j];
        if (Flagged(s, s.ColVar[j - 1])) {
            const T f = FractionalPart(a);
            if (f <= f0)
                cut[j] = -f;
            else
                cut[j] = -f0 * (1 - f) / (1 - f0);
        } else {
            if (a >= 0)
                cut[j] = -a;
            else
                cut[j] = f0 * a / (1 - f0);
        }
    }
}

template <class T>
void DantzigCut(BasicSolverState<T>& s, T* cut) {
    for (std::int32_t j = 0; j <= s.NVar; ++j) cut[j] = -1;
}

// Dalton and Llewellyn: the mixed-integer cut for the disjunction x <= d_lo or x >= d_hi, where
// d_lo and d_hi are the admissible values next below and next above the current value a0.
// When a0 lies above the last value (a restricted slack variable has no bound row), there is
// no d_hi: the cut is the one for x <= d_lo alone (the limit d_hi -> infinity), whose entries
// for negative coefficients are 0. When a0 lies below the value 0 of slot 1 there is no d_lo:
// the cut is the one for x >= d_hi alone, scaled to the constant -(d_hi - a0).
template <class T>
void DaltonLlewellynCut(BasicSolverState<T>& s, std::int32_t genRow, const T* g, T* cut) {
    const ValueSet& set = s.DLSets[genRow - 1];
    const T a0 = g[0];
    const std::int32_t last = set[0];
    std::int32_t k = last;
    for (std::int32_t i = 1; i <= last; ++i) {
        if (set[i] > a0) {
            k = i - 1;
            break;
        }
    }
    const bool hasUpper = k < last;
    const bool hasLower = k >= 1;
    if (hasLower && hasUpper) {
        const T lo = set[k], hi = set[k + 1];
        cut[0] = -(a0 - lo);
        for (std::int32_t j = 1; j <= s.NVar; ++j) {
            const T a = g[j];
            if (a >= 0)
                cut[j] = -a;
            else
                cut[j] = a * (a0 - lo) / (hi - a0);
        }
    } else if (hasLower) {
        const T lo = set[k];
        cut[0] = -(a0 - lo);
        for (std::int32_t j = 1; j <= s.NVar; ++j) {
            if (g[j] >= 0)
                cut[j] = -g[j];
            else
                cut[j] = 0;
        }
    } else {
        const T hi = set[1];
        cut[0] = -(hi - a0);
        for (std::int32_t j = 1; j <= s.NVar; ++j) {
            if (g[j] < 0)
                cut[j] = g[j];
            else
                cut[j] = 0;
        }
    }
}

}  // namespace

double FractionalPart(double x) { return x - Floor(x); }
Rational FractionalPart(const Rational& x) { return x - Floor(x); }

template <class T>
TerminationTest FindGenRow(BasicSolverState<T>& s) {
    if constexpr (BasicSolverState<T>::kExact) {
        if (ObjectiveRowFirst(s)) return {false, 0};
    }
    TerminationTest test;
    test.accepted = IntegerTest(s, true, test.genRow);
    return test;
}

std::vector<std::int32_t> GeneratingRows(const ExactSolverState& s) {
    std::vector<std::int32_t> rows;
    const MethodInfo* method = FindMethod(s.SolveMethod);
    if (method != nullptr && method->loop == MethodLoop::AllIntegerCuts) {
        for (std::int32_t b = 1; b <= s.NVar + s.NLim; ++b)
            if (s.Table[b][0] < 0) rows.push_back(b);
        return rows;
    }
    if (ObjectiveRowFirst(s)) rows.push_back(0);
    auto& state = const_cast<ExactSolverState&>(s);  // nothing is rewritten in exact mode
    const Integrality integrality = IntegralityOf(s);
    for (std::int32_t b = 1; b <= LastTestedRow(s); ++b)
        if (RowFailsDemand(state, integrality, b, false)) rows.push_back(b);
    return rows;
}

template <class T>
TerminationTest FindGenRow3(const BasicSolverState<T>& s) {
    const std::int32_t last = s.NVar + s.NLim;
    for (std::int32_t b = 1; b <= last; ++b)
        if (s.Table[b][0] < 0) return {false, b};
    return {true, last + 1};
}

template <class T>
bool SolutionAccepted(const BasicSolverState<T>& s) {
    const MethodInfo* method = FindMethod(s.SolveMethod);
    if (method != nullptr && method->loop == MethodLoop::AllIntegerCuts) return FindGenRow3(s).accepted;
    if (!TableFeasible(s)) return false;
    std::int32_t genRow;
    return IntegerTest(const_cast<BasicSolverState<T>&>(s), false, genRow);
}

template <class T>
std::int32_t MakeCut(BasicSolverState<T>& s, std::int32_t genRow) {
    const T* g = s.Table[genRow];
    T* cut = s.Table[s.CutRow()];
    const MethodInfo* method = FindMethod(s.SolveMethod);
    switch (method != nullptr ? method->cut : CutKind::AllInteger) {
        case CutKind::GomoryFirst: GomoryFirstCut(s, g, cut); break;
        case CutKind::GomorySecond: GomorySecondCut(s, g, cut); break;
        case CutKind::Dantzig: DantzigCut(s, cut); break;
        case CutKind::DaltonLlewellyn: DaltonLlewellynCut(s, genRow, g, cut); break;
        case CutKind::AllInteger: break;  // MakeCut3
    }
    SetCutVar(s);
    return s.CutVar;
}

template <class T>
std::int32_t AllIntegerColumn(const BasicSolverState<T>& s, std::int32_t genRow) {
    const T* g = s.Table[genRow];
    const T* cut = s.Table[s.CutRow()];
    const T* top = s.Table[0];
    std::int32_t c = 0;
    for (std::int32_t j = 1; j <= s.NVar; ++j)
        if (g[j] < 0 && cut[j] != 0 && (c == 0 || top[j] < top[c])) c = j;
    return c;
}

namespace {

// Gomory's all-integer rounding: floor(q), where a double lying within kTolerance above an
// integer counts as that integer; exactly, the floor itself.
double AllIntegerFloor(double q) {
    double e = IntegerPart(q);
    if (e - q > kTolerance) e = e - 1;
    return e;
}
Rational AllIntegerFloor(const Rational& q) { return ilp::Floor(q); }

}  // namespace

template <class T>
std::int32_t MakeCut3(BasicSolverState<T>& s, std::int32_t genRow) {
    const T* g = s.Table[genRow];
    T* cut = s.Table[s.CutRow()];
    const std::int32_t n = s.NVar;
    T lambda = 0;
    bool any = false;
    for (std::int32_t j = 1; j <= n; ++j) {
        if (!any || g[j] < -lambda) lambda = -g[j];
        any = true;
    }
    if (!(lambda > 0)) {
        // No negative coefficient: there is no cut (the solve then ends as unsolvable); the
        // row is filled with zeros rather than divided by a non-positive number.
        for (std::int32_t j = 0; j <= n; ++j) cut[j] = 0;
    } else {
        for (std::int32_t j = 0; j <= n; ++j) {
            const T q = g[j] / lambda;
            cut[j] = AllIntegerFloor(q);
        }
    }
    SetCutVar(s);
    return s.CutVar;
}

template <class T>
void StartOriginalVariables(BasicSolverState<T>& s) {
    s.Original.E.assign(static_cast<std::size_t>(s.NRow), {});
    for (std::int32_t i = 0; i < s.NRow; ++i) NoteOriginalRow(s, i);
}

template <class T>
void NoteOriginalRow(BasicSolverState<T>& s, std::int32_t row) {
    if (!s.Tracking()) return;
    auto& E = s.Original.E;
    if (E.size() <= static_cast<std::size_t>(row)) E.resize(static_cast<std::size_t>(row) + 1);
    E[row].assign(s.Table[row], s.Table[row] + s.NVar + 1);
}

template <class T>
CutInOriginalVariables NoteCutInOriginalVariables(BasicSolverState<T>& s) {
    // cut variable = cut[0] + sum_j cut[j] * (-t_j), t_j = e_j0 + sum_k e_jk * (-x_k); so its
    // expression is (cut[0] - sum_j cut[j] e_j0, -sum_j cut[j] e_jk), and "cut variable >= 0"
    // reads sum_k E_k x_k <= E_0.
    const std::int32_t n = s.NVar;
    const T* cut = s.Table[s.CutRow()];
    std::vector<T> e(static_cast<std::size_t>(n) + 1, T(0));
    e[0] = cut[0];
    for (std::int32_t j = 1; j <= n; ++j) {
        const T& c = cut[j];
        if (c == 0) continue;
        const std::int32_t t = s.ColVar[j - 1];
        const auto& E = s.Original.E;
        if (t < 0 || static_cast<std::size_t>(t) >= E.size() || E[t].empty()) continue;
        const std::vector<T>& et = E[t];
        if constexpr (std::is_same_v<T, Rational>) {
            // Rationals: an entry under a 0 of et stays as it is; the rest in place, through
            // SubtractProduct (the same numbers as e[k] -= c * et[k]).
            thread_local Rational tmp;
            for (std::int32_t k = 0; k <= n; ++k)
                if (sgn(et[k]) != 0) SubtractProduct(e[k], e[k], et[k], c, tmp);
        } else {
            e[0] -= c * et[0];
            for (std::int32_t k = 1; k <= n; ++k) e[k] -= c * et[k];
        }
    }
    CutInOriginalVariables result;
    result.b = ToDouble(e[0]);
    for (std::int32_t k = 1; k <= n; ++k) result.a.push_back(ToDouble(e[k]));
    if constexpr (std::is_same_v<T, Rational>) {
        result.exactB = e[0];
        result.exactA.assign(e.begin() + 1, e.end());
    }
    auto& E = s.Original.E;
    if (E.size() <= static_cast<std::size_t>(s.CutVar)) E.resize(static_cast<std::size_t>(s.CutVar) + 1);
    if (s.KeepEvidence) {
        s.CutsMade.push_back(e);
        s.CutVariables.push_back(s.CutVar);
    }
    E[s.CutVar] = std::move(e);
    return result;
}

#define ILP_INSTANTIATE(T)                                                                        \
    template TerminationTest FindGenRow<T>(BasicSolverState<T>&);                                 \
    template TerminationTest FindGenRow3<T>(const BasicSolverState<T>&);                          \
    template bool SolutionAccepted<T>(const BasicSolverState<T>&);                                \
    template std::int32_t MakeCut<T>(BasicSolverState<T>&, std::int32_t);                         \
    template std::int32_t MakeCut3<T>(BasicSolverState<T>&, std::int32_t);                        \
    template std::int32_t AllIntegerColumn<T>(const BasicSolverState<T>&, std::int32_t);          \
    template void StartOriginalVariables<T>(BasicSolverState<T>&);                                \
    template void NoteOriginalRow<T>(BasicSolverState<T>&, std::int32_t);                         \
    template CutInOriginalVariables NoteCutInOriginalVariables<T>(BasicSolverState<T>&);
ILP_INSTANTIATE(double)
ILP_INSTANTIATE(Rational)
#undef ILP_INSTANTIATE

}  // namespace ilp
