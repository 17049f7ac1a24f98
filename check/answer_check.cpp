#include "check/answer_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "texts/exact_text.h"
#include "texts/messages.h"
#include "algorithm/methods.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// Sums are formed in long double: where it is wider than double (x86), the check adds less
// rounding of its own to what it measures. Either width is far finer than kCheckRelative.
using Wide = long double;

double At(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

std::string Num(Wide v) { return FloatToStr(static_cast<double>(v), '.'); }
std::string Var(std::int64_t k) { return "x" + std::to_string(k); }

bool Finite(double v) { return std::isfinite(v); }

// One entered row (a constraint b ≥ a·x, or the objective c·x) evaluated at the answer:
// `value` is b - a·x for a constraint and c·x for the objective; `magnitude` is the sum of the
// absolute values of its terms, |b| + Σ|a_j·x_j|: the scale of the rounding the row's value
// inherits from the numbers that make it.
struct RowAtAnswer {
    Wide value = 0;
    Wide magnitude = 0;
};

// What, if anything, is not a finite number: the answer's numbers, then the entered data the
// check reads (c_1..c_n and rows 1..m0, entries b, a_1..a_n). Empty when all are finite.
std::string NonFinite(const ProblemInput& input, const SolveOutcome& outcome, Language language) {
    const std::size_t n = static_cast<std::size_t>(input.n);
    if (!Finite(outcome.value)) return Message(Msg::CheckValueNotNumber, language, {Num(outcome.value)});
    for (std::size_t j = 0; j < outcome.x.size(); ++j)
        if (!Finite(outcome.x[j]))
            return Message(Msg::CheckXNotNumber, language, {Var(j + 1), Num(outcome.x[j])});
    for (std::size_t j = 0; j < outcome.objectiveRow.size(); ++j)
        if (!Finite(outcome.objectiveRow[j]))
            return Message(Msg::CheckRowNotNumber, language,
                           {std::to_string(j + 1), Num(outcome.objectiveRow[j])});
    for (std::size_t j = 0; j < n; ++j)
        if (!Finite(At(input.objective, j)))
            return Message(Msg::CheckCoefficientNotNumber, language, {Var(j + 1)});
    const std::size_t rows = std::min(input.constraints.size(), static_cast<std::size_t>(input.m0));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t q = 0; q <= n; ++q)
            if (!Finite(At(input.constraints[i], q)))
                return Message(Msg::CheckConstraintNotNumber, language, {std::to_string(i + 1)});
    return {};
}

// Integrality is a matter of units: an integer is an integer at the scale of 1 whatever the
// scale of the numbers around it, so the allowance never falls below kCheckRelative of one
// unit. Above that it grows with `scale`, the magnitude whose rounding the value carries: |x_j|
// for a structural variable, its row's magnitude for a slack.
Wide UnitTolerance(Wide scale) { return kCheckRelative * std::max<Wide>(1, scale); }

bool NearInteger(Wide v, Wide scale) { return std::fabs(v - std::round(v)) <= UnitTolerance(scale); }

// The admissible value of `set` (slots 1..slot 0) that v stands for, if any.
std::optional<std::int32_t> AdmissibleValue(const ValueSet& set, Wide v, Wide scale) {
    const std::int32_t last = std::min<std::int32_t>(set[0], static_cast<std::int32_t>(set.size()) - 1);
    for (std::int32_t k = 1; k <= last; ++k)
        if (std::fabs(v - set[static_cast<std::size_t>(k)]) <= UnitTolerance(scale))
            return set[static_cast<std::size_t>(k)];
    return std::nullopt;
}

// The check from what each test found wrong (empty: passed); the failure is the first in the
// order feasible, integral, value, optimal.
AnswerCheck Verdict(std::string feasibleWhy, std::string integralWhy, std::string valueWhy,
                    std::string optimalWhy) {
    AnswerCheck check;
    check.feasible = feasibleWhy.empty();
    check.integral = integralWhy.empty();
    check.valueMatches = valueWhy.empty();
    check.optimal = optimalWhy.empty();
    for (std::string* why : {&feasibleWhy, &integralWhy, &valueWhy, &optimalWhy}) {
        if (why->empty()) continue;
        check.failure = std::move(*why);
        break;
    }
    return check;
}

}  // namespace

AnswerCheck CheckAnswer(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                        Language language) {
    AnswerCheck check;
    if (input.n < 1 || input.m0 < 0) {
        check.failure = Message(Msg::CheckBadSizes, language,
                                {std::to_string(input.n), std::to_string(input.m0)});
        return check;
    }
    const std::size_t n = static_cast<std::size_t>(input.n);
    const std::size_t m0 = static_cast<std::size_t>(input.m0);
    if (outcome.x.size() != n) {
        check.failure = Message(Msg::CheckXCount, language,
                                {std::to_string(outcome.x.size()), std::to_string(n)});
        return check;
    }
    // A non-finite number makes every sum below meaningless (and inf - inf compares as nothing
    // at all): nothing is judged.
    check.failure = NonFinite(input, outcome, language);
    if (!check.failure.empty()) return check;

    static const std::vector<double> kNone;
    auto rowOf = [&](std::size_t i) -> const std::vector<double>& {
        return i - 1 < input.constraints.size() ? input.constraints[i - 1] : kNone;
    };
    // Which of x1..x(n+m0) the method demands integral, and for Dalton and Llewellyn the set of
    // each restricted one (nullptr: unrestricted).
    const MethodInfo* info = FindMethod(method);
    const std::vector<Demand> demand =
        info != nullptr ? DemandedIntegrality(*info, input.n, input.m0, input.intMarks, outcome.valueSets)
                        : std::vector<Demand>(n + m0, Demand::Free);
    auto demandsInteger = [&](std::size_t k) { return demand[k - 1] == Demand::Integer; };
    auto setOf = [&](std::size_t k) -> const ValueSet* {
        return demand[k - 1] == Demand::ValueSet ? &outcome.valueSets[k - 1] : nullptr;
    };
    auto nameOf = [&](std::size_t k) {
        return k <= n ? Message(Msg::CheckVariable, language, {Var(static_cast<std::int64_t>(k))})
                      : Message(Msg::CheckSlackVariable, language,
                                {Var(static_cast<std::int64_t>(k)), std::to_string(k - n)});
    };
    std::string feasibleWhy, integralWhy, valueWhy, optimalWhy;
    if (method == Method::None) integralWhy = Text(Msg::CheckNoMethod, language);

    // --- integral, x1..xn, and the point the answer stands for --------------------------------
    // An integer method's answer is an integer point: a value that passes as integral stands for
    // its integer (or admissible value). The digits below the integrality tolerance are rounding
    // of the table, whose scale may be far coarser than that of a row of 1e-12, so the rows are
    // evaluated at the integer point, not at those digits; otherwise 6e-12 read as the integer
    // 0 would meet a row "x >= 6e-12" that 0 breaks.
    std::vector<double> point = outcome.x;
    for (std::size_t k = 1; k <= n; ++k) {
        const double v = outcome.x[k - 1];
        const Wide scale = std::fabs(static_cast<Wide>(v));
        if (demandsInteger(k)) {
            if (NearInteger(v, scale)) point[k - 1] = std::round(v);
            else if (integralWhy.empty()) integralWhy = Message(Msg::CheckNotInteger, language, {nameOf(k), Num(v)});
        } else if (const ValueSet* set = setOf(k)) {
            if (const std::optional<std::int32_t> a = AdmissibleValue(*set, v, scale)) point[k - 1] = *a;
            else if (integralWhy.empty())
                integralWhy = Message(Msg::CheckNotAdmissible, language, {nameOf(k), Num(v)});
        }
    }

    // A row with b = 0 has no scale of its own at a point where it is tight: its terms there are
    // 0 but for the rounding a continuous variable keeps from the table, and that rounding is of
    // the scale of the answer's values (a value that should be 0 comes out as 1.3e-15 beside
    // values of 60). Such a row's continuous terms count at the answer's scale. A row with b != 0
    // keeps b as its scale, however small.
    Wide answerScale = 0;
    for (double v : point) answerScale = std::max<Wide>(answerScale, std::fabs(static_cast<Wide>(v)));

    // The rows at that point: rows[0] the objective, rows[i] constraint i.
    std::vector<RowAtAnswer> rows(m0 + 1);
    for (std::size_t j = 0; j < n; ++j) {
        const Wide term = static_cast<Wide>(At(input.objective, j)) * point[j];
        rows[0].value += term;
        rows[0].magnitude += std::fabs(term);
    }
    for (std::size_t i = 1; i <= m0; ++i) {
        const std::vector<double>& row = rowOf(i);
        Wide ax = 0;
        Wide magnitude = std::fabs(static_cast<Wide>(At(row, 0)));
        for (std::size_t j = 0; j < n; ++j) {
            const Wide a = At(row, j + 1);
            ax += a * point[j];
            Wide scale = std::fabs(static_cast<Wide>(point[j]));
            if (At(row, 0) == 0 && demand[j] == Demand::Free) scale = std::max(scale, answerScale);
            magnitude += std::fabs(a) * scale;
        }
        rows[i] = {static_cast<Wide>(At(row, 0)) - ax, magnitude};
    }

    // --- integral, the slacks -----------------------------------------------------------------
    for (std::size_t k = n + 1; k <= n + m0 && integralWhy.empty(); ++k) {
        const RowAtAnswer& r = rows[k - n];
        if (demandsInteger(k)) {
            if (!NearInteger(r.value, r.magnitude))
                integralWhy = Message(Msg::CheckNotInteger, language, {nameOf(k), Num(r.value)});
        } else if (const ValueSet* set = setOf(k)) {
            if (!AdmissibleValue(*set, r.value, r.magnitude))
                integralWhy = Message(Msg::CheckNotAdmissible, language, {nameOf(k), Num(r.value)});
        }
    }

    // --- feasible -----------------------------------------------------------------------------
    // x_j >= 0 is a row of its own whose only term is x_j, so a tolerance relative to that row
    // would be 0. What x_j may lack below 0 is decided by the rows it acts on instead: x_j = -d
    // is rounding noise only if no row it appears in could tell d from its own rounding, that
    // is d·|a_ij| <= kCheckRelative·(magnitude of row i) for every row i (the objective
    // included) with a_ij != 0. A variable that appears in no row must not be negative at all.
    for (std::size_t j = 0; j < n && feasibleWhy.empty(); ++j) {
        if (point[j] >= 0) continue;
        Wide allowance = -1;  // kCheckRelative times the least row magnitude per unit of x_j
        for (std::size_t i = 0; i <= m0; ++i) {
            const double a = i == 0 ? At(input.objective, j) : At(rowOf(i), j + 1);
            if (a == 0) continue;
            const Wide room = kCheckRelative * rows[i].magnitude / std::fabs(static_cast<Wide>(a));
            if (allowance < 0 || room < allowance) allowance = room;
        }
        if (-static_cast<Wide>(point[j]) > std::max<Wide>(allowance, 0))
            feasibleWhy = Message(Msg::CheckNegative, language,
                                  {Var(static_cast<std::int64_t>(j + 1)), Num(point[j])});
    }
    // s_i >= 0 within kCheckRelative of the terms of row i: the slack is a difference of those
    // terms, and its rounding is proportional to them, not to any fixed amount.
    for (std::size_t i = 1; i <= m0 && feasibleWhy.empty(); ++i)
        if (rows[i].value < -kCheckRelative * rows[i].magnitude)
            feasibleWhy = Message(Msg::CheckViolated, language, {std::to_string(i), Num(rows[i].value)});

    // --- valueMatches -------------------------------------------------------------------------
    // The reported value must be the value of the answer, the point above, within kCheckRelative
    // of the magnitudes that make it: |value| + Σ|c_j·x_j|. The table made it through pivots on
    // numbers that are not all in the answer, so it may also carry a few hundred roundings of the
    // objective's own scale Σ|c_j| (a value that is 0 at x = 0 comes out as -2.2e-16 after the
    // pivots of a table of unit-scale numbers); that allowance, kValueRoundings·ε·Σ|c_j|, stays
    // far below any real difference. A zero objective must still give exactly 0.
    {
        constexpr Wide kValueRoundings = 1000;
        const Wide value = outcome.value;
        Wide scale = std::fabs(value);
        Wide objectiveScale = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const Wide c = std::fabs(static_cast<Wide>(At(input.objective, j)));
            scale += c * std::fabs(static_cast<Wide>(point[j]));
            objectiveScale += c;
        }
        const Wide allowed = kCheckRelative * scale +
                             kValueRoundings * std::numeric_limits<double>::epsilon() * objectiveScale;
        if (std::fabs(value - rows[0].value) > allowed)
            valueWhy = Message(Msg::CheckValueDiffers, language, {Num(value), Num(rows[0].value)});
    }

    // --- optimal ------------------------------------------------------------------------------
    // The solver's own rule: a row 0 entry within kTolerance of 0 is rounding noise of a 0.
    if (outcome.objectiveRow.size() != n) {
        optimalWhy = Message(Msg::CheckRowCount, language,
                             {std::to_string(outcome.objectiveRow.size()), std::to_string(n)});
    } else {
        for (std::size_t j = 0; j < n && optimalWhy.empty(); ++j)
            if (outcome.objectiveRow[j] < -kTolerance)
                optimalWhy = Message(Msg::CheckNotOptimal, language,
                                     {std::to_string(j + 1), Num(outcome.objectiveRow[j])});
    }

    return Verdict(std::move(feasibleWhy), std::move(integralWhy), std::move(valueWhy),
                   std::move(optimalWhy));
}

}  // namespace ilp

namespace ilp {

AnswerCheck CheckExactAnswer(const ExactAnswer& answer, Method method,
                             const std::vector<bool>& intMarks,
                             const std::vector<ValueSet>& valueSets, Language language) {
    const std::size_t n = answer.x.size();
    const MethodInfo* info = FindMethod(method);
    std::string feasibleWhy, integralWhy, valueWhy, optimalWhy;
    // Variables 1..n are x, n+1..n+m the slacks of the constraints as entered.
    std::vector<Rational> variables = answer.x;
    for (std::size_t i = 0; i < answer.constraints.size(); ++i) {
        const auto& row = answer.constraints[i];
        Rational slack = row.empty() ? Rational(0) : row[0];
        for (std::size_t j = 0; j < n && j + 1 < row.size(); ++j) slack -= row[j + 1] * answer.x[j];
        variables.push_back(slack);
    }
    for (std::size_t k = 0; k < variables.size() && feasibleWhy.empty(); ++k) {
        if (sgn(variables[k]) >= 0) continue;
        feasibleWhy = k < n ? Message(Msg::CheckExactNegative, language,
                                      {"x" + std::to_string(k + 1), RationalText(variables[k])})
                            : Message(Msg::CheckViolated, language,
                                      {std::to_string(k - n + 1), RationalText(variables[k])});
    }
    const std::vector<Demand> demand =
        info != nullptr ? DemandedIntegrality(*info, static_cast<std::int32_t>(n),
                                              static_cast<std::int32_t>(answer.constraints.size()),
                                              intMarks, valueSets)
                        : std::vector<Demand>(variables.size(), Demand::Integer);
    for (std::size_t k = 0; k < variables.size() && integralWhy.empty(); ++k) {
        const Rational& v = variables[k];
        bool ok = true;
        switch (demand[k]) {
            case Demand::Free: break;
            case Demand::Integer: ok = IsInteger(v); break;
            case Demand::ValueSet:
                ok = false;
                for (std::int32_t s = 1; s <= valueSets[k][0]; ++s) ok = ok || v == valueSets[k][s];
                break;
        }
        if (!ok)
            integralWhy = Message(Msg::CheckExactNotInteger, language,
                                  {"x" + std::to_string(k + 1), RationalText(v)});
    }
    if (info == nullptr) integralWhy = Text(Msg::CheckExactNoMethod, language);
    Rational cx = 0;
    for (std::size_t j = 0; j < n && j < answer.objective.size(); ++j) cx += answer.objective[j] * answer.x[j];
    if (cx != answer.value)
        valueWhy = Message(Msg::CheckValueDiffers, language, {RationalText(answer.value), RationalText(cx)});
    if (answer.objectiveRow.size() != n) optimalWhy = Text(Msg::CheckRowIncomplete, language);
    for (std::size_t j = 0; j < answer.objectiveRow.size() && optimalWhy.empty(); ++j)
        if (sgn(answer.objectiveRow[j]) < 0)
            optimalWhy = Message(Msg::CheckNotOptimal, language,
                                 {std::to_string(j + 1), RationalText(answer.objectiveRow[j])});
    return Verdict(std::move(feasibleWhy), std::move(integralWhy), std::move(valueWhy),
                   std::move(optimalWhy));
}

}  // namespace ilp

namespace ilp {

AnswerCheck CheckOutcome(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                         Language language) {
    if (!outcome.exact) return CheckAnswer(input, method, outcome, language);
    ExactEntries entered = ReadExactEntries(input);
    ExactAnswer answer;
    answer.objective = std::move(entered.objective);
    answer.constraints = std::move(entered.rows);
    answer.x = outcome.exact->x;
    answer.value = outcome.exact->value;
    answer.objectiveRow = outcome.exact->objectiveRow;
    return CheckExactAnswer(answer, method, input.intMarks, outcome.valueSets, language);
}

}  // namespace ilp

namespace ilp {

std::string AnswerCheckText(const AnswerCheck& check, Language language) {
    return check.Passed() ? std::string(Text(Msg::CheckVerdictPassed, language))
                          : Message(Msg::CheckVerdictFailed, language, {check.failure});
}

}  // namespace ilp
