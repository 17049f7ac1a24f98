/*
 * Turns a solve's steps into explanatory sentences for a learner. At the opening it restates the
 * problem, its conversion and its integrality rule. The first table gets a legend of slack and
 * bound variables. Pivots and cuts are justified as they come, and the closing gives the answer
 * and a check against the problem as entered. OnOpening must come first: it sets the method,
 * problem and sense that the later handlers read, and it resets the legend flag, the cut count and
 * the kept unsolvable step. A number is shown as an exact fraction when an exact cell is passed,
 * otherwise as a double snapped to an integer within kTolerance.
 */
#include "report/explain.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "algorithm/cuts.h"
#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "algorithm/value_sets.h"
#include "check/answer_check.h"
#include "report/report_composer.h"
#include "texts/exact_text.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

std::string Var(std::int32_t k) { return "x" + std::to_string(k); }

// "x1, x2, x3" or, for long lists, "x1, x2, …, x40".
std::string VarList(std::int32_t first, std::int32_t last) {
    std::string out;
    // A range spanning seven or more names keeps only its first two and its last: first 1 and last
    // 40 give "x1, x2, …, x40". A range with last below first gives an empty string.
    if (last - first >= 6) return Var(first) + ", " + Var(first + 1) + ", …, " + Var(last);
    for (std::int32_t k = first; k <= last; ++k) {
        if (k > first) out += ", ";
        out += Var(k);
    }
    return out;
}

// An index past the row's end reads as zero, so short rows behave as rows padded with zeros.
double Entry(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

// "x1 + x2 + x3" or "x1 + x2 + … + x40".
std::string SumText(std::int32_t n) {
    // More than six terms are shortened: n = 7 gives "x1 + x2 + … + x7". An n of zero or less
    // gives an empty string.
    if (n > 6) return "x1 + x2 + … + " + Var(n);
    std::string out;
    for (std::int32_t k = 1; k <= n; ++k) out += (k > 1 ? " + " : "") + Var(k);
    return out;
}

// A value the method's near-integer test counts as integral is shown as that integer.
double Shown(double v) {
    // Adding 0.0 turns a rounded −0 into +0, so a tiny negative value never prints as a negative
    // zero.
    const double r = std::nearbyint(v);
    return std::fabs(v - r) < kTolerance ? r + 0.0 : v;
}

bool HasFractionalData(const ProblemInput& p) {
    // Only finite non-integers count, so infinities and NaN are not taken as fractional data.
    const auto fractional = [](double v) { return std::isfinite(v) && v != std::floor(v); };
    // Checks each entered row's right-hand side (column 0) and its n coefficients. The objective
    // is not examined.
    for (std::int32_t i = 0; i < p.m0; ++i)
        for (std::int32_t q = 0; q <= p.n; ++q)
            if (static_cast<std::size_t>(i) < p.constraints.size() &&
                fractional(Entry(p.constraints[i], static_cast<std::size_t>(q))))
                return true;
    return false;
}

}  // namespace

std::string Explanations::Num(double v, const Rational* exact) const {
    // When an exact value is given, the double is ignored. That is why exact callers pass 0 as v.
    return exact != nullptr ? RationalText(*exact) : FloatToStr(Shown(v), separator_);
}

namespace {

template <class Number>
std::string FormText(const std::vector<Number>& coefficients, const std::vector<std::int32_t>& vars,
                     char separator) {
    std::string out;
    // Pairs beyond the shorter of the two vectors are dropped.
    for (std::size_t k = 0; k < coefficients.size() && k < vars.size(); ++k) {
        Number c = coefficients[k];
        // Doubles are snapped first, so a coefficient within tolerance of 0 or 1 is skipped or
        // left implicit like an exact one.
        if constexpr (std::is_same_v<Number, double>) c = Shown(c);
        if (c == 0) continue;
        const bool negative = c < 0;
        const Number a = negative ? Number(-c) : c;
        // The first term gets a bare minus sign and later terms a spaced operator. For example,
        // {1, −2, 0, 3} on x1…x4 gives "x1 − 2x4"-style text: "x1 − 2x2 + 3x4".
        if (out.empty())
            out += negative ? "−" : "";
        else
            out += negative ? " − " : " + ";
        if (a != 1) {
            if constexpr (std::is_same_v<Number, double>)
                out += FloatToStr(a, separator);
            else  // a fraction in parentheses: "(3/4)x4"
                out += IsInteger(a) ? RationalText(a) : "(" + RationalText(a) + ")";
        }
        out += Var(vars[k]);
    }
    // A form whose terms are all zero prints as "0".
    return out.empty() ? "0" : out;
}

}  // namespace

std::string LinearFormText(const std::vector<double>& coefficients,
                           const std::vector<std::int32_t>& vars, char separator) {
    return FormText(coefficients, vars, separator);
}

std::string LinearFormText(const std::vector<Rational>& coefficients,
                           const std::vector<std::int32_t>& vars) {
    // The separator is read only on the double branch, so the exact form never uses it.
    return FormText(coefficients, vars, '.');
}

std::string ShownNumberText(double value, char separator) {
    return FloatToStr(Shown(value), separator);
}

template <class Number>
std::string Explanations::Form(const std::vector<Number>& coefficients,
                               const std::vector<std::int32_t>& vars) const {
    // Uses the separator this Explanations was built with, unlike the free functions, which take
    // one.
    return FormText(coefficients, vars, separator_);
}

std::string Explanations::LinearForm(const std::vector<double>& coefficients,
                                     const std::vector<std::int32_t>& vars) const {
    return Form(coefficients, vars);
}

// Writes method row `row` (1-based into the constraints, column 0 the right-hand side) as "a·x ≤
// b". A row out of range reads as all zeros and gives "0 ≤ 0". It reads problem_, so OnOpening
// must have set it.
std::string Explanations::MethodRowText(std::int32_t row) const {
    static const std::vector<double> kNone;
    const ProblemInput& p = *problem_;
    const std::vector<double>& values =
        row >= 1 && static_cast<std::size_t>(row - 1) < p.constraints.size()
            ? p.constraints[row - 1]
            : kNone;
    std::vector<std::int32_t> xs(static_cast<std::size_t>(p.n));
    std::vector<double> a(static_cast<std::size_t>(p.n));
    for (std::int32_t k = 0; k < p.n; ++k) {
        xs[k] = k + 1;
        a[k] = Entry(values, static_cast<std::size_t>(k) + 1);
    }
    return LinearForm(a, xs) + " ≤ " + Num(Entry(values, 0));
}

// The problem as the user entered it, with its senses, then each row's conversion in one line.
void Explanations::ExplainConversion(const ProblemConversion& conversion) {
    const ProblemInput& e = conversion.entered;
    // A negative n is treated as zero, so no vector is sized from it.
    std::vector<std::int32_t> xs(static_cast<std::size_t>(std::max(e.n, 0)));
    for (std::int32_t k = 1; k <= e.n; ++k) xs[k - 1] = k;
    if (e.m0 > 0) Say(Msg::ExplainSubjectTo);
    for (std::int32_t i = 0; i < e.m0; ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            static_cast<std::size_t>(i) < e.constraints.size() ? e.constraints[i] : kNone;
        std::vector<double> a(static_cast<std::size_t>(e.n));
        for (std::int32_t k = 0; k < e.n; ++k) a[k] = Entry(row, static_cast<std::size_t>(k) + 1);
        // A row without a stored sense is taken as ≤.
        const RowSense sense =
            static_cast<std::size_t>(i) < e.senses.size() ? e.senses[i] : RowSense::LessEqual;
        const char* sign = sense == RowSense::GreaterEqual ? "≥"
                           : sense == RowSense::Equal      ? "="
                                                           : "≤";
        Say(Msg::ExplainEnteredLine,
            {LinearForm(a, xs), sign, Num(Entry(row, 0)), std::to_string(i + 1)});
    }
    Say(VarList(1, e.n) + " ≥ 0");
    for (const RowConversion& change : conversion.rows) {
        // Rows that produced no method row have no conversion to tell.
        if (change.methodRows.empty()) continue;
        const std::string row = std::to_string(change.row);
        const std::string first = std::to_string(change.methodRows[0]);
        // The scale is compared as text, so only the exact string "1" counts as unscaled.
        const bool scaled = change.scale != "1";
        // An equality split into two method rows names both. An equality with a single method row
        // falls through to the scaled sentence.
        if (change.sense == RowSense::Equal && change.methodRows.size() > 1) {
            Say(Msg::ExplainConvertEqual,
                {row, MethodRowText(change.methodRows[0]), first,
                 MethodRowText(change.methodRows[1]), std::to_string(change.methodRows[1])});
        } else if (change.sense == RowSense::GreaterEqual) {
            // A ≥ row is shown multiplied by the negated scale, the "−" being prefixed to the
            // scale's text.
            Say(Msg::ExplainConvertNegated,
                {row, "−" + change.scale, MethodRowText(change.methodRows[0]), first});
        } else {
            Say(Msg::ExplainConvertScaled,
                {row, change.scale, MethodRowText(change.methodRows[0]), first});
        }
        // The note on why a row was scaled also follows a negated row whose scale is not "1".
        if (scaled) Say(Msg::ExplainConvertScaledWhy, {change.scale, row});
    }
}

void Explanations::OnOpening(const OpeningStep& step) {
    method_ = step.method;
    maximise_ = step.maximise;
    problem_ = step.problem;
    // Per-solve state is reset here so that an Explanations reused for another solve starts clean.
    legendWritten_ = false;
    cuts_ = 0;
    unsolvable_.reset();
    // Without a problem or a method nothing is said. Most later handlers also return early on a
    // null problem_ or method_.
    if (problem_ == nullptr || method_ == nullptr) return;
    const ProblemInput& p = *problem_;
    const std::int32_t n = p.n, m0 = p.m0;

    std::vector<std::int32_t> xs(static_cast<std::size_t>(n));
    for (std::int32_t k = 1; k <= n; ++k) xs[k - 1] = k;
    std::vector<double> c(static_cast<std::size_t>(n));
    // The objective is indexed from 0, while constraint rows keep their right-hand side in column
    // 0 and their coefficients from 1.
    for (std::int32_t k = 0; k < n; ++k) c[k] = Entry(p.objective, static_cast<std::size_t>(k));
    Say(Msg::ExplainIntro);
    Say(Msg::ExplainProblem, {(maximise_ ? "max " : "min ") + LinearForm(c, xs)});
    // With a conversion, the entered problem and its row changes come first, then the method form.
    // Otherwise "subject to" is said only when there are rows.
    if (step.conversion != nullptr && !step.conversion->rows.empty()) {
        ExplainConversion(*step.conversion);
        Say(Msg::ExplainMethodForm);
    } else if (m0 > 0) {
        Say(Msg::ExplainSubjectTo);
    }
    for (std::int32_t i = 0; i < m0; ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            static_cast<std::size_t>(i) < p.constraints.size() ? p.constraints[i] : kNone;
        std::vector<double> a(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k) a[k] = Entry(row, static_cast<std::size_t>(k) + 1);
        Say(Msg::ExplainConstraintLine,
            {LinearForm(a, xs), Num(Entry(row, 0)), std::to_string(i + 1)});
    }
    Say(VarList(1, n) + " ≥ 0");

    switch (method_->integrality) {
        case Integrality::AllVariables:
            // With rows present, the slacks x(n+1)…x(n+m0) are named as integers too.
            if (m0 > 0)
                Say(Msg::ExplainAllIntegerWithSlacks, {VarList(1, n), VarList(n + 1, n + m0)});
            else
                Say(Msg::ExplainAllInteger, {VarList(1, n)});
            break;
        case Integrality::Marked: {
            std::string marked;
            // Marks cover the slacks as well as the originals, positions 1 to n+m0. A mark beyond
            // intMarks counts as off.
            for (std::int32_t k = 1; k <= n + m0; ++k) {
                const bool on =
                    static_cast<std::size_t>(k - 1) < p.intMarks.size() && p.intMarks[k - 1];
                if (!on) continue;
                if (!marked.empty()) marked += ", ";
                marked += Var(k);
            }
            if (marked.empty())
                Say(Msg::ExplainNoneMarked);
            else
                Say(Msg::ExplainMarked, {marked, std::to_string(n)});
            break;
        }
        case Integrality::ValueSets: {
            // The sets exactly as the solve reads them from the list.
            SolverState s;
            // Each variable starts with set[0] == 1, the entry every loop here skips as carrying
            // no set. ReadValueSets then fills in the sets the list names.
            ValueSet empty{};
            empty[0] = 1;
            empty[1] = 0;
            s.NVar = n;
            s.NLim0 = m0;
            s.DLSets.assign(static_cast<std::size_t>(n) + m0, empty);
            ReadValueSets(s, p.valueSets);
            // Kept for the legend's bound rows in OnInitialTable and for the answer check in
            // OnClosing.
            valueSets_ = s.DLSets;
            Say(Msg::ExplainValueSetsIntro);
            bool any = false;
            for (std::int32_t k = 1; k <= n + m0; ++k) {
                const ValueSet& set = valueSets_[k - 1];
                if (set[0] == 1) continue;
                any = true;
                std::string line = "  " + Var(k) + " ∈ {";
                // set[0] is the count of values, listed from set[1] to set[set[0]].
                for (std::int32_t q = 1; q <= set[0]; ++q) {
                    if (q > 1) line += ", ";
                    line += std::to_string(set[q]);
                }
                Say(line + "}");
            }
            if (!any) Say(Msg::ExplainNoValueSets);
            Say(Msg::ExplainOthersAnyValue);
            break;
        }
    }
}

void Explanations::OnInitialTable(const TableView& table) {
    // The legend is written once per solve, at the first table after OnOpening.
    if (legendWritten_ || problem_ == nullptr) return;
    legendWritten_ = true;
    const std::int32_t n = problem_->n, m0 = problem_->m0;
    Say(Msg::ExplainLegendTable);
    Say(maximise_ ? Msg::ExplainLegendMax : Msg::ExplainLegendMin);
    Say(Msg::ExplainLegendOriginal, {VarList(1, n)});
    // A line per slack only when both n and m0 are at most kPivotLinesUpTo. Otherwise one summary
    // line names the slack range.
    if (m0 <= kPivotLinesUpTo && n <= kPivotLinesUpTo) {
        std::vector<std::int32_t> xs(static_cast<std::size_t>(n));
        for (std::int32_t k = 1; k <= n; ++k) xs[k - 1] = k;
        for (std::int32_t i = 1; i <= m0; ++i) {
            static const std::vector<double> kNone;
            const std::vector<double>& row =
                static_cast<std::size_t>(i - 1) < problem_->constraints.size()
                    ? problem_->constraints[i - 1]
                    : kNone;
            std::vector<double> a(static_cast<std::size_t>(n));
            for (std::int32_t k = 0; k < n; ++k) a[k] = Entry(row, static_cast<std::size_t>(k) + 1);
            Say(Msg::ExplainLegendSlack,
                {Var(n + i), std::to_string(i), Num(Entry(row, 0)), LinearForm(a, xs)});
        }
    } else if (m0 > 0) {
        Say(Msg::ExplainLegendSlacks, {VarList(n + 1, n + m0), std::to_string(m0)});
    }
    // Rows past the entered constraints: the value bounds of Dalton and Llewellyn's method.
    std::int32_t q = 0;
    // Each original variable with a value set adds one bound row, numbered n+m0+q in order. For
    // example, with n = 2, m0 = 1 and a set only on x2, its bound variable is x4.
    for (std::int32_t k = 1; k <= n && static_cast<std::size_t>(k - 1) < valueSets_.size(); ++k) {
        const ValueSet& set = valueSets_[k - 1];
        if (set[0] == 1) continue;
        const std::int32_t v = n + m0 + ++q;
        // Stops at the first bound row the table does not have.
        if (v >= table.rows) break;
        // The bound quoted is the set's last value, set[set[0]].
        Say(Msg::ExplainLegendBoundSlack, {Var(v), Var(k), std::to_string(set[set[0]])});
    }
}

void Explanations::OnBoundingRow(const BoundingRowStep& step) {
    if (problem_ == nullptr) return;
    const std::int32_t n = problem_->n;
    // The sum is shown as a fraction when the step carries its exact value.
    Say(Msg::ExplainBoundingSum, {Num(step.sum, step.exactSum), SumText(n)});
    Say(Msg::ExplainBoundingRow, {Var(step.row), SumText(n), Num(step.bound)});
}

void Explanations::OnPivot(const PivotStep& step) {
    // Pivot lines appear only when every iteration is shown and n is at most kPivotLinesUpTo.
    if (!allIterations_ || problem_ == nullptr || problem_->n > kPivotLinesUpTo) return;
    Msg reason = Msg::ExplainPivotDualSimplex;
    switch (step.kind) {
        case PivotKind::Normalising:
            reason = Msg::ExplainPivotNormalising;
            break;
        case PivotKind::DualSimplex:
            reason = Msg::ExplainPivotDualSimplex;
            break;
        case PivotKind::Cut:
            // A cut pivot in the all-integer cut loop gets its own reason; other cut pivots share
            // the general one.
            reason = method_ != nullptr && method_->loop == MethodLoop::AllIntegerCuts
                         ? Msg::ExplainPivotAllIntegerCut
                         : Msg::ExplainPivotCut;
            break;
    }
    Say(Msg::ExplainPivot, {Var(step.leaving), Var(step.entering), Text(reason, language_)});
}

void Explanations::OnLNormalTable(const TableView& /*table*/) {
    if (!allIterations_ || problem_ == nullptr) return;
    Say(Msg::ExplainLNormal);
}

void Explanations::OnCut(const CutStep& step) {
    // Counted before the method check, so every cut reaches the count in the answer line.
    ++cuts_;
    if (method_ == nullptr) return;
    const TableView& t = step.table;
    // g is the generating row; g[0] is its constant column.
    const double* g = t.Row(step.generatingRow);
    // In exact mode every number comes from the exact cells, as the table shows them.
    const Rational* eg = t.Exact() ? t.ExactRow(step.generatingRow) : nullptr;
    const Rational* ec = step.exactCut;
    // Points at column j of an exact row, or yields null so Num falls back to the double.
    const auto at = [](const Rational* row, std::int32_t j) {
        return row != nullptr ? row + j : nullptr;
    };
    const std::string gen = Var(step.generatingVariable);
    Msg why = Msg::ExplainCutFractional;
    switch (method_->integrality) {
        case Integrality::AllVariables:
            why = method_->loop == MethodLoop::AllIntegerCuts ? Msg::ExplainCutAllIntegerLoop
                                                              : Msg::ExplainCutFractional;
            break;
        case Integrality::Marked:
            why = Msg::ExplainCutMarked;
            break;
        case Integrality::ValueSets:
            why = Msg::ExplainCutValueSets;
            break;
    }
    // Generating row 0 is the objective row, which has no generating variable to name.
    if (step.generatingRow == 0)
        Say(Msg::ExplainCutObjectiveRow, {std::to_string(step.pass), Num(g[0], at(eg, 0))});
    else
        Say(why, {std::to_string(step.pass), gen, Num(g[0], at(eg, 0))});

    const std::int32_t n = t.n;
    if (n <= kPivotLinesUpTo) {
        if (method_->cut == CutKind::GomoryFirst || method_->cut == CutKind::GomorySecond) {
            const auto part = [&](std::int32_t j) {
                // In exact mode the fractional part is taken exactly: −7/4 − Floor(−7/4) = −7/4 +
                // 2 = 1/4.
                if (eg == nullptr) return Num(FractionalPart(g[j]));
                const Rational fraction = eg[j] - Floor(eg[j]);
                return Num(0, &fraction);
            };
            // The braces denote the fractional part of the constant column. The later entries give
            // each non-basic column's variable from colVar.
            std::string parts = "{" + Num(g[0], at(eg, 0)) + "} = " + part(0);
            for (std::int32_t j = 1; j <= n; ++j)
                parts += "; " + Message(Msg::ExplainFractionalPartAt, language_,
                                        {Var(t.colVar[j - 1]), Num(g[j], at(eg, j)), part(j)});
            Say(Msg::ExplainFractionalParts, {parts});
        }
        switch (method_->cut) {
            case CutKind::GomoryFirst:
                Say(Msg::ExplainCutGomoryFirst);
                break;
            case CutKind::GomorySecond:
                Say(Msg::ExplainCutGomorySecond);
                break;
            case CutKind::Dantzig:
                Say(Msg::ExplainCutDantzig);
                break;
            case CutKind::DaltonLlewellyn:
                Say(Msg::ExplainCutDaltonLlewellyn);
                break;
            case CutKind::AllInteger:
                Say(Msg::ExplainCutAllInteger);
                break;
        }
    }
    // x_cut = c0 + Σ c_j (−x_col(j)) ≥ 0, that is Σ (−c_j) x_col(j) ≥ −c0.
    std::vector<std::int32_t> vars(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) vars[j - 1] = t.colVar[j - 1];
    // The exact cut is preferred. Either branch prints the same sentence: a cut row with c0 = −1/2
    // and c = (−1/2, −1/4) reads "(1/2)xa + (1/4)xb ≥ 1/2".
    if (ec != nullptr) {
        std::vector<Rational> a(static_cast<std::size_t>(n));
        for (std::int32_t j = 1; j <= n; ++j) a[j - 1] = -ec[j];
        const Rational b = -ec[0];
        Say(Msg::ExplainCutNonBasic, {Form(a, vars), Num(0, &b), Var(step.cutVariable)});
    } else {
        std::vector<double> a(static_cast<std::size_t>(n));
        for (std::int32_t j = 1; j <= n; ++j) a[j - 1] = -step.cut[j];
        Say(Msg::ExplainCutNonBasic,
            {LinearForm(a, vars), Num(-step.cut[0]), Var(step.cutVariable)});
    }
    if (step.original != nullptr && problem_ != nullptr) {
        const CutInOriginalVariables& o = *step.original;
        // Exact only if there is an exact cut and exactA has one entry for each double
        // coefficient.
        const bool exact = ec != nullptr && o.exactA.size() == o.a.size();
        std::vector<std::int32_t> xs(o.a.size());
        // Original variables are numbered from 1 in the order of o.a.
        for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = static_cast<std::int32_t>(k) + 1;
        Say(Msg::ExplainCutOriginal, {exact ? Form(o.exactA, xs) : LinearForm(o.a, xs),
                                      Num(o.b, exact ? &o.exactB : nullptr)});
    }
}

void Explanations::OnUnsolvable(const UnsolvableStep& step) {
    // Only the first unsolvable step of a solve is kept; OnOpening clears it for the next.
    if (!unsolvable_) unsolvable_ = step;
}

void Explanations::OnClosing(const ClosingStep& step) {
    if (method_ == nullptr) return;
    // Only Finished goes on to the answer and the check. Every other status returns after its
    // message, or with none for NotRun and TooLarge.
    switch (step.status) {
        case SolveStatus::Finished:
            break;
        case SolveStatus::Unsolvable: {
            // Without a kept step, a default UnsolvableStep supplies the reason and row.
            const UnsolvableStep u = unsolvable_.value_or(UnsolvableStep{});
            // The row note is added only for a positive row number, else an empty argument.
            const std::string row =
                u.row > 0 ? Message(Msg::ExplainRowNote, language_, {Var(u.row)}) : "";
            switch (u.reason) {
                case UnsolvableReason::NoFeasiblePoint:
                    Say(Msg::ExplainNoFeasiblePoint, {row});
                    Say(Msg::ExplainTrySigns);
                    break;
                case UnsolvableReason::NoPointAfterCuts:
                    Say(Msg::ExplainNoPointAfterCuts, {row});
                    break;
                case UnsolvableReason::SumUnbounded:
                    if (u.freeVariable > 0)
                        Say(Msg::ExplainFreeVariableUnbounded, {Var(u.freeVariable)});
                    else
                        Say(Msg::ExplainSumUnbounded);
                    Say(Msg::ExplainTryBounds);
                    break;
                case UnsolvableReason::CutWithoutPivotColumn:
                    Say(Msg::ExplainCutWithoutPivot, {row});
                    break;
            }
            if (u.reason == UnsolvableReason::NoPointAfterCuts ||
                u.reason == UnsolvableReason::CutWithoutPivotColumn) {
                // After cuts fail, fractional entered data is blamed when every variable must be
                // an integer; otherwise the learner is pointed to integer points.
                if (method_->integrality == Integrality::AllVariables && problem_ != nullptr &&
                    HasFractionalData(*problem_))
                    Say(Msg::ExplainDataReason);
                else
                    Say(Msg::ExplainTryIntegerPoints);
            }
            return;
        }
        case SolveStatus::PassLimit:
            // A method with a limit of its own is not helped by --max-passes: the advice says so.
            Say(step.end == SolveEnd::PivotLimit ? Msg::ExplainPivotLimit
                : method_->fixedPassLimit > 0    ? Msg::ExplainFixedPassLimit
                                                 : Msg::ExplainPassLimit,
                {std::to_string(step.limit)});
            return;
        case SolveStatus::Cancelled:
            Say(Msg::ExplainCancelled);
            return;
        case SolveStatus::TimeLimit:
            Say(Msg::ExplainTimeLimit, {SecondsText(step.seconds)});
            return;
        case SolveStatus::OutOfRange:
            // Exact mode ends so when its fractions grow too long, which no scaling mends.
            if (step.end == SolveEnd::NumbersTooLong)
                Say(Msg::ExplainNumbersTooLong, {std::to_string(kMaxExactBits)});
            else if (step.end == SolveEnd::WorkLimit || step.end == SolveEnd::TableTooLong)
                Say(Msg::ExplainExactWorkLimit);
            else
                Say(Msg::ExplainOutOfRange);
            return;
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            return;
    }

    std::string answer;
    // x[k] is x(k+1). Its exact value is column 0 of table row k+1, used only when that row
    // exists.
    for (std::size_t k = 0; k < step.x.size(); ++k) {
        const auto row = static_cast<std::int32_t>(k) + 1;
        const Rational* exact =
            step.table.Exact() && row < step.table.rows ? step.table.ExactRow(row) : nullptr;
        if (k > 0) answer += ", ";
        answer += Var(row) + " = " + Num(step.x[k], exact);
    }
    Say(Msg::ExplainAnswer, {answer, Num(step.value, step.exactValue), std::to_string(cuts_)});
    if (problem_ == nullptr) return;

    // The check against the problem as entered, with the sums a learner can redo.
    const ProblemInput& p = *problem_;
    // The outcome is rebuilt from the closing step for CheckOutcome. The objective row is taken as
    // columns 1 to n, skipping column 0.
    SolveOutcome outcome;
    outcome.status = step.status;
    outcome.value = step.value;
    outcome.x.assign(step.x.begin(), step.x.end());
    outcome.objectiveRow.assign(step.table.Row(0) + 1, step.table.Row(0) + 1 + step.table.n);
    outcome.valueSets = valueSets_;
    if (step.table.Exact() && step.exactValue != nullptr) {
        // Exact mode: the same exact check every front end shows.
        SolveOutcome::ExactNumbers exact;
        exact.value = *step.exactValue;
        // Exact x values come from column 0 of rows 1 up to p.n, stopping at the table's last row.
        for (std::int32_t i = 1; i <= p.n && i < step.table.rows; ++i)
            exact.x.push_back(step.table.ExactRow(i)[0]);
        exact.objectiveRow.assign(step.table.ExactRow(0) + 1,
                                  step.table.ExactRow(0) + 1 + step.table.n);
        outcome.exact = std::move(exact);
    }
    const AnswerCheck check = CheckOutcome(p, method_->method, outcome, language_);

    const std::int32_t n = p.n;
    // Sums the shown (snapped) values, so the printed sum matches the printed terms. Zero
    // coefficients are skipped, and negative ones are put in parentheses. Coefficients {2, −1}
    // with x = (3, 4) give "2·3 + (−1)·4 = 2". The offset is 1 for constraint rows, past their
    // right-hand side, and 0 for the objective.
    const auto product = [&](const std::vector<double>& coefficients, std::size_t offset) {
        std::string text;
        double sum = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            const double a = Entry(coefficients, static_cast<std::size_t>(k) + offset);
            if (a == 0) continue;
            const double x = Shown(Entry(outcome.x, static_cast<std::size_t>(k)));
            sum += a * x;
            if (!text.empty()) text += " + ";
            text += (a < 0 ? "(" + Num(a) + ")" : Num(a)) + "·" + Num(x);
        }
        return (text.empty() ? std::string("0") : text) + " = " + Num(sum);
    };
    // Exact mode: the sums in fractions, of the numbers as entered and the exact answer.
    const auto exactProduct = [&](const std::vector<Rational>& coefficients, std::size_t offset) {
        std::string text;
        Rational sum;
        for (std::int32_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(k) + offset;
            const Rational a = at < coefficients.size() ? coefficients[at] : Rational();
            if (a == 0) continue;
            const Rational x = static_cast<std::size_t>(k) < outcome.exact->x.size()
                                   ? outcome.exact->x[static_cast<std::size_t>(k)]
                                   : Rational();
            sum += a * x;
            if (!text.empty()) text += " + ";
            text += (a < 0 ? "(" + Num(0, &a) + ")" : Num(0, &a)) + "·" + Num(0, &x);
        }
        return (text.empty() ? std::string("0") : text) + " = " + Num(0, &sum);
    };
    // The itemised sums are shown only for small problems; the summary line below is always
    // written.
    if (n <= kPivotLinesUpTo && p.m0 <= kPivotLinesUpTo) {
        Say(Msg::ExplainCheckHeading);
        // The entered numbers are read as fractions only in exact mode.
        const std::optional<ExactEntries> entries =
            outcome.exact ? std::optional<ExactEntries>(ReadExactEntries(p)) : std::nullopt;
        for (std::int32_t i = 0; i < p.m0; ++i) {
            static const std::vector<double> kNone;
            const std::vector<double>& row =
                static_cast<std::size_t>(i) < p.constraints.size() ? p.constraints[i] : kNone;
            if (entries) {
                static const std::vector<Rational> kNoRow;
                const std::vector<Rational>& exactRow =
                    static_cast<std::size_t>(i) < entries->rows.size() ? entries->rows[i] : kNoRow;
                // A constraint without exact entries is checked against a right-hand side of 0.
                const Rational b = exactRow.empty() ? Rational() : exactRow[0];
                Say(Msg::ExplainCheckConstraint,
                    {std::to_string(i + 1), exactProduct(exactRow, 1), Num(0, &b)});
            } else {
                Say(Msg::ExplainCheckConstraint,
                    {std::to_string(i + 1), product(row, 1), Num(Entry(row, 0))});
            }
        }
        Say(Msg::ExplainCheckValue,
            {entries ? exactProduct(entries->objective, 0) : product(p.objective, 0)});
    }
    const auto finding = [this](bool yes, Msg ok, Msg notOk) {
        return Text(yes ? ok : notOk, language_);
    };
    Say(Msg::ExplainCheckSummary,
        {finding(check.feasible, Msg::ExplainFeasibleYes, Msg::ExplainFeasibleNo),
         finding(check.integral, Msg::ExplainIntegralYes, Msg::ExplainIntegralNo),
         finding(check.valueMatches, Msg::ExplainValueYes, Msg::ExplainValueNo),
         finding(check.optimal, Msg::ExplainOptimalYes, Msg::ExplainOptimalNo)});
    // The checker's failure text is added only when it gave one.
    if (!check.failure.empty()) Say(Msg::ExplainCheckError, {check.failure});
}

}  // namespace ilp
