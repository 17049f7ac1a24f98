#include "runner/problem_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "algorithm/value_sets.h"
#include "runner/solve_command.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

RowSense SenseOf(const ProblemInput& p, std::size_t i) {
    return i < p.senses.size() ? p.senses[i] : RowSense::LessEqual;
}

// Entered row i exactly, b first, n + 1 entries.
std::vector<Rational> ExactRow(const ProblemInput& p, std::size_t i, std::size_t n) {
    static const std::vector<double> kNone;
    const std::vector<double>& row = i < p.constraints.size() ? p.constraints[i] : kNone;
    const std::vector<std::string>* texts =
        i < p.constraintTexts.size() ? &p.constraintTexts[i] : nullptr;
    std::vector<Rational> out(n + 1);
    for (std::size_t q = 0; q <= n; ++q) out[q] = EnteredRational(row, texts, q, p.textSeparator);
    return out;
}

// The least common multiple of the denominators of `row`.
mpz_class DenominatorLcm(const std::vector<Rational>& row) {
    mpz_class l = 1;
    for (const Rational& v : row) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), v.get_den_mpz_t());
    return l;
}

// The text of -v for a number text: its sign turned round; an empty text stays empty (the double's
// own value, negated, is then read).
std::string NegatedText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string t = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (t[0] == '-') return t.substr(1);
    if (t[0] == '+') return "-" + t.substr(1);
    return "-" + t;
}

// The demands of x1..x(n+m) for `method` on a problem in the methods' form.
struct Demands {
    std::vector<Demand> demanded, stated;
};
Demands DemandsOf(const MethodInfo& method, std::int32_t n, std::int32_t m,
                  const std::vector<bool>& marks, const std::string& valueSetText) {
    std::vector<ValueSet> sets;
    if (method.usesValueSets) {
        ValueSet empty{};
        empty[0] = 1;
        empty[1] = 0;
        sets.assign(static_cast<std::size_t>(n) + static_cast<std::size_t>(m), empty);
        ReadValueSets(sets, valueSetText);
    }
    return {DemandedIntegrality(method, n, m, marks, sets),
            StatedIntegrality(method, n, m, marks, sets)};
}

std::string Shown(const ProblemInput& p, std::size_t i, std::size_t q) {
    if (i < p.constraintTexts.size() && q < p.constraintTexts[i].size() &&
        !p.constraintTexts[i][q].empty())
        return p.constraintTexts[i][q];
    const double v =
        i < p.constraints.size() && q < p.constraints[i].size() ? p.constraints[i][q] : 0.0;
    return FloatToStr(v, p.textSeparator);
}

const char* SenseSign(RowSense sense) {
    switch (sense) {
        case RowSense::GreaterEqual:
            return "≥";
        case RowSense::Equal:
            return "=";
        case RowSense::LessEqual:
            break;
    }
    return "≤";
}

// Whether row i's slack must be integral only because the method says so (`demands` for the
// problem's x1..x(n+m)), with every variable of the row demanded integral: then integral data make
// the slack integral of itself.
bool Scalable(const ProblemInput& entered, const Demands& demands, std::size_t i) {
    static const std::vector<double> kNone;
    const std::vector<double>& row =
        i < entered.constraints.size() ? entered.constraints[i] : kNone;
    const auto at = [&](std::size_t q) { return q < row.size() ? row[q] : 0.0; };
    const std::size_t nn = static_cast<std::size_t>(std::max(entered.n, 0));
    const std::size_t k = nn + i;
    if (k >= demands.demanded.size() || k >= demands.stated.size()) return false;
    if (demands.demanded[k] != Demand::Integer || demands.stated[k] != Demand::Free) return false;
    for (std::size_t j = 0; j < nn; ++j)
        if (at(j + 1) != 0 && demands.stated[j] == Demand::Free) return false;
    return true;
}

// The rows (1-based) of `entered` whose slack the method demands integral only by its own rule,
// every variable of the row integral, while the row's data are fractional; `scalable` is told
// whether a factor makes each one integral (IntegralFactor).
std::vector<std::int32_t> FractionalSlackRows(
    const ProblemInput& entered, Method method,
    const std::function<void(std::int32_t, bool)>& scalable = {}) {
    std::vector<std::int32_t> rows;
    const MethodInfo* info = FindMethod(method);
    if (info == nullptr) return rows;
    const std::int32_t n = std::max(entered.n, 0), m0 = std::max(entered.m0, 0);
    const Demands demands = DemandsOf(*info, n, m0, entered.intMarks, entered.valueSets);
    for (std::size_t i = 0; i < static_cast<std::size_t>(m0); ++i) {
        if (!Scalable(entered, demands, i)) continue;
        const mpz_class l = IntegralFactor(ExactRow(entered, i, static_cast<std::size_t>(n)));
        if (l == 1) continue;
        rows.push_back(static_cast<std::int32_t>(i + 1));
        if (scalable) scalable(rows.back(), l != 0);
    }
    return rows;
}

// "1, 3" for a list of rows.
std::string RowList(const std::vector<std::int32_t>& rows) {
    std::string text;
    for (const std::int32_t r : rows) text += (text.empty() ? "" : ", ") + std::to_string(r);
    return text;
}

}  // namespace

namespace {

// What the conversion of `entered` does: the factor of each row (1: none) with its exact numbers
// where it has one, the = rows, and the marks of the methods' form.
struct Plan {
    std::vector<mpz_class> scales;
    std::vector<std::vector<Rational>> exactRows;
    std::vector<std::size_t> equalRows;
    std::vector<bool> marks;
    bool changes = false;
};

Plan PlanConversion(const ProblemInput& entered, Method method) {
    Plan plan;
    const std::int32_t n = std::max(entered.n, 0), m0 = std::max(entered.m0, 0);
    const std::size_t nn = static_cast<std::size_t>(n);
    // A problem of <= rows is in the methods' form already and is solved exactly as entered,
    // unless its rows are to be scaled.
    const bool senses = HasSenses(entered);
    if (!senses && !entered.scaleRows) return plan;

    std::vector<std::size_t>& equalRows = plan.equalRows;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m0); ++i)
        if (SenseOf(entered, i) == RowSense::Equal) equalRows.push_back(i);
    const std::int32_t m = m0 + static_cast<std::int32_t>(equalRows.size());

    // The marks of the methods' form: the appended rows' slacks take their rows' marks.
    std::vector<bool>& marks = plan.marks;
    marks = entered.intMarks;
    if (!marks.empty() && !equalRows.empty()) {
        marks.resize(nn + static_cast<std::size_t>(m0), false);
        for (std::size_t i : equalRows) marks.push_back(marks[nn + i]);
    }

    const MethodInfo* info = FindMethod(method);
    Demands demands;
    if (info != nullptr) demands = DemandsOf(*info, n, m, marks, entered.valueSets);

    // First what each row needs: a factor that makes its data integral, where one is wanted.
    std::vector<mpz_class>& scales = plan.scales;
    std::vector<std::vector<Rational>>& exactRows = plan.exactRows;
    scales.assign(static_cast<std::size_t>(m0), mpz_class(1));
    exactRows.resize(static_cast<std::size_t>(m0));
    plan.changes = senses;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m0); ++i) {
        if (!Scalable(entered, demands, i)) continue;
        std::vector<Rational> exact = ExactRow(entered, i, nn);
        const mpz_class l = IntegralFactor(exact);
        if (l <= 1) continue;
        plan.changes = true;
        scales[i] = l;
        exactRows[i] = std::move(exact);
    }
    return plan;
}

}  // namespace

bool HasSenses(const ProblemInput& entered) {
    const std::size_t rows = static_cast<std::size_t>(std::max(entered.m0, 0));
    for (std::size_t i = 0; i < rows && i < entered.senses.size(); ++i)
        if (entered.senses[i] != RowSense::LessEqual) return true;
    return false;
}

std::vector<std::int32_t> RowsSolvedWithIntegralSlacks(const ProblemInput& entered, Method method) {
    // Counts no table can have are refused by the solve itself, before any row is looked at.
    if (entered.scaleRows || HasSenses(entered) || !CheckProblemSize(entered).empty()) return {};
    return FractionalSlackRows(entered, method);
}

std::string IntegralSlackWarning(const std::vector<std::int32_t>& rows, Language language) {
    return Message(Msg::RowsSolvedWithIntegralSlacks, language, {RowList(rows)});
}

bool NeedsMethodForm(const ProblemInput& entered, Method method) {
    return PlanConversion(entered, method).changes;
}

MethodForm ToMethodForm(const ProblemInput& entered, Method method) {
    Plan plan = PlanConversion(entered, method);
    MethodForm form;
    form.problem = entered;
    if (!plan.changes) {
        form.problem.senses.clear();
        return form;
    }
    form.conversion.entered = entered;
    const std::int32_t n = std::max(entered.n, 0), m0 = std::max(entered.m0, 0);
    const std::size_t nn = static_cast<std::size_t>(n);
    const std::int32_t m = m0 + static_cast<std::int32_t>(plan.equalRows.size());
    const std::vector<bool>& marks = plan.marks;

    ProblemInput& out = form.problem;
    out.senses.clear();
    out.intMarks = marks;
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(m));
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(m));
    std::size_t appended = static_cast<std::size_t>(m0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(m0); ++i) {
        const RowSense sense = SenseOf(entered, i);
        const mpz_class& scale = plan.scales[i];
        const bool scaled = scale != 1;
        const std::vector<Rational>& exact = plan.exactRows[i];
        // One row of the methods' form: the entered row times sign * scale.
        const auto make = [&](std::size_t at, int sign) {
            std::vector<double>& values = rows[at];
            std::vector<std::string>& words = texts[at];
            values.resize(nn + 1);
            words.resize(nn + 1);
            for (std::size_t q = 0; q <= nn; ++q) {
                if (scaled) {
                    const Rational v = exact[q] * Rational(scale) * sign;
                    values[q] = v.get_d() + 0.0;
                    words[q] = RationalText(v);
                } else {
                    const double v =
                        i < entered.constraints.size() && q < entered.constraints[i].size()
                            ? entered.constraints[i][q]
                            : 0.0;
                    const std::string word =
                        i < entered.constraintTexts.size() && q < entered.constraintTexts[i].size()
                            ? entered.constraintTexts[i][q]
                            : std::string();
                    values[q] = sign > 0 ? v : -v + 0.0;
                    words[q] = sign > 0 ? word : NegatedText(word);
                }
            }
        };
        RowConversion change;
        change.row = static_cast<std::int32_t>(i + 1);
        change.sense = sense;
        change.scale = scale.get_str();
        change.methodRows.push_back(static_cast<std::int32_t>(i + 1));
        make(i, sense == RowSense::GreaterEqual ? -1 : 1);
        if (sense == RowSense::Equal) {
            make(appended, -1);
            change.methodRows.push_back(static_cast<std::int32_t>(appended + 1));
            ++appended;
        }
        if (sense != RowSense::LessEqual || scaled)
            form.conversion.rows.push_back(std::move(change));
    }
    out.m0 = m;
    out.constraints = std::move(rows);
    out.constraintTexts = std::move(texts);
    return form;
}

RowFindings CheckEnteredRows(const ProblemInput& entered, Method method, Language language) {
    RowFindings findings;
    const std::int32_t n = std::max(entered.n, 0), m0 = std::max(entered.m0, 0);
    const std::size_t nn = static_cast<std::size_t>(n), mm = static_cast<std::size_t>(m0);
    const MethodInfo* info = FindMethod(method);
    Demands demands;
    if (info != nullptr) demands = DemandsOf(*info, n, m0, entered.intMarks, entered.valueSets);
    const auto integral = [&](std::size_t j) {
        return j < demands.stated.size() && demands.stated[j] != Demand::Free;
    };
    static const std::vector<double> kNone;
    const auto rowOf = [&](std::size_t i) -> const std::vector<double>& {
        return i < entered.constraints.size() ? entered.constraints[i] : kNone;
    };
    const auto at = [&](std::size_t i, std::size_t q) {
        const std::vector<double>& row = rowOf(i);
        return q < row.size() ? row[q] : 0.0;
    };

    // Rows that stop the solve are not also reported as repeated.
    std::vector<bool> failed(mm, false);
    std::vector<std::string> rowWarnings(mm);
    for (std::size_t i = 0; i < mm; ++i) {
        const RowSense sense = SenseOf(entered, i);
        const std::string number = std::to_string(i + 1);
        const double b = at(i, 0);
        bool anyPositive = false, anyNegative = false;
        for (std::size_t j = 1; j <= nn; ++j) {
            anyPositive = anyPositive || at(i, j) > 0;
            anyNegative = anyNegative || at(i, j) < 0;
        }
        const std::string bText = Shown(entered, i, 0);
        const auto fail = [&](Msg id, std::initializer_list<std::string_view> args) {
            findings.errors.push_back(Message(id, language, args));
            failed[i] = true;
        };

        if (!anyPositive && !anyNegative) {
            const bool holds = sense == RowSense::LessEqual      ? b >= 0
                               : sense == RowSense::GreaterEqual ? b <= 0
                                                                 : b == 0;
            if (holds)
                rowWarnings[i] = Message(Msg::RowEmptyHolds, language, {number});
            else
                fail(Msg::RowEmptyFails,
                     {number, std::string("0 ") + SenseSign(sense) + " " + bText});
            continue;
        }
        // No x >= 0 makes a·x positive when no coefficient is, nor negative when none is.
        const bool greaterFails = !anyPositive && b > 0;
        const bool lessFails = !anyNegative && b < 0;
        if (sense == RowSense::GreaterEqual && greaterFails) {
            fail(Msg::RowGreaterNoPoint, {number, bText});
            continue;
        }
        if (sense == RowSense::Equal && (greaterFails || lessFails)) {
            fail(Msg::RowEqualNoPoint, {number, bText});
            continue;
        }
        if (sense != RowSense::Equal) continue;
        bool allIntegral = true;
        for (std::size_t j = 0; j < nn; ++j)
            if (at(i, j + 1) != 0 && !integral(j)) allIntegral = false;
        if (!allIntegral) continue;
        // The integer combinations of the coefficients are the multiples of their gcd g; for
        // fractions, with L the common denominator, g = gcd(L·a_j) / L.
        const std::vector<Rational> row = ExactRow(entered, i, nn);
        const mpz_class l = DenominatorLcm(row);
        mpz_class g = 0;
        for (std::size_t j = 1; j <= nn; ++j) {
            const Rational scaled = row[j] * Rational(l);
            mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), scaled.get_num_mpz_t());
        }
        if (g == 0) continue;
        const Rational quotient = row[0] * Rational(l) / Rational(g);
        if (!IsInteger(quotient))
            fail(Msg::RowEqualNoIntegerPoint,
                 {number, RationalText(Rational(g) / Rational(l)), bText});
    }

    // A row to be multiplied into integers whose common denominator is too large for that: the
    // method would demand an integral slack the row cannot give, another problem than the one
    // entered.
    if (entered.scaleRows || HasSenses(entered))
        FractionalSlackRows(entered, method, [&](std::int32_t row, bool scales) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            if (scales || failed[i]) return;
            findings.errors.push_back(
                Message(Msg::RowNotScalable, language, {std::to_string(row)}));
            failed[i] = true;
        });

    // Repeated rows: equal sense, b and coefficients; the first of them is the one kept.
    std::vector<std::size_t> order(mm);
    for (std::size_t i = 0; i < mm; ++i) order[i] = i;
    const auto less = [&](std::size_t x, std::size_t y) {
        if (SenseOf(entered, x) != SenseOf(entered, y))
            return SenseOf(entered, x) < SenseOf(entered, y);
        for (std::size_t q = 0; q <= nn; ++q)
            if (at(x, q) != at(y, q)) return at(x, q) < at(y, q);
        return false;
    };
    std::stable_sort(order.begin(), order.end(), less);
    std::size_t groupStart = 0;
    for (std::size_t k = 1; k < mm; ++k) {
        const std::size_t i = order[k];
        if (less(order[k - 1], i)) {
            groupStart = k;
            continue;
        }
        if (failed[i] || !rowWarnings[i].empty()) continue;
        rowWarnings[i] = Message(Msg::RowRepeated, language,
                                 {std::to_string(i + 1), std::to_string(order[groupStart] + 1)});
    }
    for (std::string& warning : rowWarnings)
        if (!warning.empty()) findings.warnings.push_back(std::move(warning));
    return findings;
}

}  // namespace ilp
