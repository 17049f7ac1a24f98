/*
 * Checks an "unsolvable" verdict exactly, in rationals. Prepare turns the input into a
 * CheckedProblem: the entered rows, the integrality each variable and slack must meet, and the
 * base rows, which add a bound for each value-set variable. CheckVerdict sends a sum-unbounded
 * verdict to CheckSum, which needs a feasible point and a verified ray. Any other verdict goes to
 * Verify: first with the verdict row's own multipliers (VerdictRows, RowMultipliers), then with
 * Farkas multipliers from an exact feasibility solve. Verify checks the combination, then each row
 * it uses; cuts are checked by listing every admitted point (Candidates, ListAdmittedPoints) or
 * accepted by derivation for exact solves. VerdictCheckText turns the result into the user's line.
 */
#include "check/verdict_check.h"

#include <algorithm>
#include <cstddef>

#include "algorithm/methods.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// The problem as the check sees it: the entered rows exactly and what the method demands.
struct CheckedProblem {
    // Counts of variables and entered rows, clamped so that negative input counts become 0.
    std::size_t n = 0;
    std::size_t m0 = 0;
    ExactRows entered;
    std::vector<Rational> objective;
    bool maximise = true;
    const MethodInfo* method = nullptr;
    std::vector<Demand> demands;  // x1..xn, then the entered rows' slacks
    std::vector<ValueSet> valueSets;
    ExactRows base;               // the entered rows and the value bounds
    std::vector<bool> noRow;      // x_j in no row of `base`: taken at 0
    Language language = Language::Russian;
};

CheckedProblem Prepare(const ProblemInput& input, Method method,
                       const std::vector<ValueSet>& valueSets, Language language) {
    CheckedProblem p;
    p.n = static_cast<std::size_t>(std::max(input.n, 0));
    p.m0 = static_cast<std::size_t>(std::max(input.m0, 0));
    ExactEntries entries = ReadExactEntries(input);
    p.entered = std::move(entries.rows);
    // Forces exactly m0 rows, whether the read gave more or fewer.
    p.entered.resize(p.m0);
    p.objective = std::move(entries.objective);
    p.objective.resize(p.n);
    p.maximise = input.maximise;
    p.method = FindMethod(method);
    p.valueSets = valueSets;
    p.language = language;
    if (p.method != nullptr)
        p.demands = DemandedIntegrality(*p.method, input.n, input.m0, input.intMarks, valueSets);
    // Indexed as 0..n-1 for x1..xn and n+i for the slack of entered row i, so Admissible never
    // reads past the end.
    p.demands.resize(p.n + p.m0, Demand::Free);
    p.base = p.entered;
    // A ValueSet is stored as its count at [0] and then the values. A set {3; 2, 5, 9} adds the
    // row b = 9, a_k = 1, that is x_k <= 9. Sets with a count of 1, and variables whose demand is
    // not ValueSet, get no row.
    for (std::size_t k = 0; k < p.n && k < valueSets.size(); ++k) {
        const ValueSet& set = valueSets[k];
        if (set[0] == 1 || p.demands[k] != Demand::ValueSet) continue;
        std::vector<Rational> row(p.n + 1, Rational(0));
        row[0] = *std::max_element(set.begin() + 1, set.begin() + set[0] + 1);
        row[k + 1] = 1;
        p.base.push_back(std::move(row));
    }
    // A variable with a zero coefficient in every base row (value bounds included) is marked here;
    // Candidates fixes it at 0 and BoundingValid leaves it out of the sum.
    p.noRow.assign(p.n, true);
    for (const auto& row : p.base)
        for (std::size_t j = 1; j <= p.n; ++j)
            if (sgn(RowEntry(row, j)) != 0) p.noRow[j - 1] = false;
    return p;
}

// A number of a line for people: the fraction, or where that runs long its double after "≈".
std::string ShortText(const Rational& v) {
    // "1/3" is kept as it is; a fraction longer than 24 characters is shown as its double after
    // "≈".
    std::string text = RationalText(v);
    if (text.size() <= 24) return text;
    return "≈" + FloatToStr(v.get_d(), '.');
}

// Gives "(1; 2/3; 0)" for the point (1, 2/3, 0).
std::string PointText(const std::vector<Rational>& x) {
    std::string text = "(";
    for (std::size_t j = 0; j < x.size(); ++j) {
        if (j > 0) text += "; ";
        text += ShortText(x[j]);
    }
    return text + ")";
}

// Entered rows and cuts are named by their 1-based numbers and value bounds by "x" and the
// variable's number. Bounding and Other rows share the bounding row's name.
std::string RowName(const CertificateTerm& term, Language language) {
    switch (term.kind) {
        case CertificateRowKind::Entered:
            return Message(Msg::UnsolvableCheckRowEntered, language, {std::to_string(term.index)});
        case CertificateRowKind::Cut: return Message(Msg::UnsolvableCheckRowCut, language, {std::to_string(term.index)});
        case CertificateRowKind::ValueBound:
            return Message(Msg::UnsolvableCheckRowValueBound, language, {"x" + std::to_string(term.index)});
        case CertificateRowKind::Bounding:
        case CertificateRowKind::Other: break;
    }
    return Text(Msg::UnsolvableCheckRowBounding, language);
}

// Whether x_j may take the value v at an admitted point (v an integer or a listed value).
bool Admissible(const CheckedProblem& p, std::size_t k, const Rational& v) {
    // k below n is a structural variable; n+i is the slack of entered row i. A value-set demand
    // admits only exact equality with a listed value.
    switch (p.demands[k]) {
        case Demand::Free: return true;
        case Demand::Integer: return IsInteger(v);
        case Demand::ValueSet: {
            const ValueSet& set = p.valueSets[k];
            for (std::int32_t s = 1; s <= set[0]; ++s)
                if (v == set[s]) return true;
            return false;
        }
    }
    return false;
}

// The exact maximum of c·x over the base rows, shown by its dual multipliers; none when unbounded
// or not shown.
std::optional<Rational> ShownMaximum(const CheckedProblem& p, const std::vector<Rational>& c) {
    // A value is returned only when the solve is Optimal and its dual multipliers prove the bound,
    // so every value returned is certified. Unbounded, infeasible or unproved maxima all give
    // nullopt.
    const ExactLpResult lp = SolveExactLp(p.base, c, p.n);
    if (lp.status != ExactLpResult::Status::Optimal) return std::nullopt;
    if (!VerifyDualBound(p.base, p.n, c, lp.y, lp.value)) return std::nullopt;
    return lp.value;
}

// The candidate values of each variable in a listing of the admitted points; false when the
// points cannot be listed.
bool Candidates(const CheckedProblem& p, std::vector<std::vector<Rational>>& values) {
    // Integer variables get 0..floor(max), value-set variables get their listed values in [0, max]
    // once each, and variables in no row get {0}. For maxima 3.5 and 2 on two integer variables
    // this gives {0,1,2,3} × {0,1,2}, 12 points. A Free variable in some row cannot be listed.
    values.assign(p.n, {});
    std::uint64_t count = 1;
    for (std::size_t j = 0; j < p.n; ++j) {
        if (p.noRow[j]) {
            values[j] = {Rational(0)};
            continue;
        }
        if (p.demands[j] == Demand::Free) return false;
        std::vector<Rational> c(p.n, Rational(0));
        c[j] = 1;
        const std::optional<Rational> top = ShownMaximum(p, c);
        if (!top) return false;
        if (p.demands[j] == Demand::Integer) {
            const Rational last = Floor(*top);
            // Rejects an oversized range before any value is pushed.
            if (last + 1 > Rational(static_cast<double>(kMaxEnumeratedPoints))) return false;
            for (Rational v = 0; v <= last; v += 1) values[j].push_back(v);
        } else {
            const ValueSet& set = p.valueSets[j];
            for (std::int32_t s = 1; s <= set[0]; ++s)
                if (set[s] >= 0 && Rational(set[s]) <= *top &&
                    std::find(values[j].begin(), values[j].end(), Rational(set[s])) == values[j].end())
                    values[j].push_back(Rational(set[s]));
        }
        // Keeping one value keeps the odometer in ListAdmittedPoints from indexing an empty list.
        // The lone 0 is still tested against the rows there.
        if (values[j].empty()) values[j].push_back(0);  // no admitted point at all
        // Checked after each product, so the running count stays within kMaxEnumeratedPoints
        // before the next multiply.
        count *= values[j].size();
        if (count > kMaxEnumeratedPoints) return false;
    }
    return true;
}

// x_k <= v with v at least the largest value of x_k's set.
bool ValueBoundValid(const CheckedProblem& p, const std::vector<Rational>& row) {
    // Valid only if exactly one coefficient is nonzero and it equals 1, on a value-set variable,
    // with b at least the set's largest value. (9; 0, 1) passes for x2 in {2, 5, 9}; (8; 0, 1)
    // fails.
    std::size_t k = 0;
    for (std::size_t j = 1; j <= p.n; ++j) {
        if (sgn(RowEntry(row, j)) == 0) continue;
        if (k != 0 || RowEntry(row, j) != 1) return false;
        k = j;
    }
    if (k == 0 || p.demands[k - 1] != Demand::ValueSet) return false;
    const ValueSet& set = p.valueSets[k - 1];
    return RowEntry(row, 0) >= *std::max_element(set.begin() + 1, set.begin() + set[0] + 1);
}

// x1 + ... + xn <= M: the sum of the variables in some row is at most M at every point of the
// base rows (the others are 0).
bool BoundingValid(const CheckedProblem& p, const std::vector<Rational>& row) {
    // Every coefficient must be 1. The maximised sum drops noRow variables, since they are taken
    // at 0. If the maximum is not certified, the row counts as invalid.
    std::vector<Rational> c(p.n, Rational(0));
    for (std::size_t j = 1; j <= p.n; ++j) {
        if (RowEntry(row, j) != 1) return false;
        if (!p.noRow[j - 1]) c[j - 1] = 1;
    }
    const std::optional<Rational> top = ShownMaximum(p, c);
    return top && *top <= RowEntry(row, 0);
}

struct Listing {
    // Stays Unchecked when Candidates cannot list the points.
    CutProof proof = CutProof::Unchecked;
    std::uint64_t points = 0;
    // An index into `cuts`, not into the certificate's rows; it is read only when proof is
    // Invalid.
    std::size_t violated = 0;  // index into the cuts listed
    std::vector<Rational> point;
};

// Tries every admitted point on `cuts`.
Listing ListAdmittedPoints(const CheckedProblem& p, const std::vector<const CertificateTerm*>& cuts) {
    Listing out;
    std::vector<std::vector<Rational>> values;
    if (!Candidates(p, values)) return out;
    // `at` is an odometer over `values`. Each pass builds the point x and checks the entered rows.
    // A point is admitted when each slack b - a·x is non-negative and meets its slack demand. The
    // first cut with a·x > b at an admitted point is returned as Invalid.
    std::vector<std::size_t> at(p.n, 0);
    std::vector<Rational> x(p.n);
    Rational ax;
    for (;;) {
        for (std::size_t j = 0; j < p.n; ++j) x[j] = values[j][at[j]];
        bool admitted = true;
        for (std::size_t i = 0; i < p.m0 && admitted; ++i) {
            ax = 0;
            for (std::size_t j = 1; j <= p.n; ++j) ax += RowEntry(p.entered[i], j) * x[j - 1];
            const Rational slack = RowEntry(p.entered[i], 0) - ax;
            admitted = sgn(slack) >= 0 && Admissible(p, p.n + i, slack);
        }
        if (admitted) {
            ++out.points;
            for (std::size_t k = 0; k < cuts.size(); ++k) {
                ax = 0;
                for (std::size_t j = 1; j <= p.n; ++j) ax += RowEntry(cuts[k]->row, j) * x[j - 1];
                if (ax > RowEntry(cuts[k]->row, 0)) {
                    out.proof = CutProof::Invalid;
                    out.violated = k;
                    out.point = x;
                    return out;
                }
            }
        }
        // Advances the odometer: position 0 moves first and carries into the next when it wraps.
        // After every position has wrapped, j reaches n and listing ends. With n = 0 the single
        // empty point is tried once.
        std::size_t j = 0;
        while (j < p.n && ++at[j] == values[j].size()) at[j++] = 0;
        if (j == p.n) break;
    }
    out.proof = CutProof::Enumerated;
    return out;
}

// The rows of the certificate with a positive multiplier, verified: the combination, then the
// validity of each row used.
VerdictCheck Verify(const CheckedProblem& p, const std::vector<CertificateTerm>& rows,
                    const std::vector<Rational>& y, bool exactCuts) {
    // Failure messages name the first fault found, in this order: the combination, an added row,
    // then a cut.
    VerdictCheck check;
    ExactRows plain;
    for (const auto& term : rows) plain.push_back(term.row);
    // The Farkas test uses all rows and all multipliers, including zeros.
    if (!VerifyFarkas(plain, p.n, y)) {
        check.failure = Text(Msg::UnsolvableCheckNotContradiction, p.language);
        return check;
    }
    std::vector<const CertificateTerm*> cuts;
    // Rows with a zero multiplier play no part in the contradiction, so only nonzero ones are kept
    // as terms. `combined` sums y_i·b_i over them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (sgn(y[i]) == 0) continue;
        CertificateTerm term = rows[i];
        term.multiplier = y[i];
        check.combined += y[i] * RowEntry(term.row, 0);
        check.terms.push_back(term);
    }
    // The pointers into check.terms are taken only after it has stopped growing, so they stay
    // valid.
    for (const auto& term : check.terms) {
        bool valid = true;
        switch (term.kind) {
            case CertificateRowKind::Entered: break;
            case CertificateRowKind::Cut: cuts.push_back(&term); break;
            case CertificateRowKind::ValueBound:
            case CertificateRowKind::Bounding:
            // These kinds pass if either the value-bound test or the bounding test accepts the
            // row; the kind label does not choose the test.
            case CertificateRowKind::Other: valid = ValueBoundValid(p, term.row) || BoundingValid(p, term.row); break;
        }
        if (!valid) {
            check.failure = Message(Msg::UnsolvableCheckAddedRowInvalid, p.language, {RowName(term, p.language)});
            return check;
        }
    }
    if (!cuts.empty()) {
        const Listing listing = ListAdmittedPoints(p, cuts);
        check.cuts = listing.proof;
        check.pointsTried = listing.points;
        if (listing.proof == CutProof::Invalid) {
            check.failure = Message(Msg::UnsolvableCheckCutInvalid, p.language,
                                    {std::to_string(cuts[listing.violated]->index), PointText(listing.point)});
            return check;
        }
        // The points could not be listed. The cuts are accepted only for an exact solve, by
        // derivation.
        if (listing.proof == CutProof::Unchecked) {
            if (!exactCuts) {
                check.failure = Text(Msg::UnsolvableCheckCutsUnchecked, p.language);
                return check;
            }
            check.cuts = CutProof::Derived;
        }
    }
    check.confirmed = true;
    return check;
}

// The rows of a verdict: the entered rows, the added rows and the cuts, each with its origin.
std::vector<CertificateTerm> VerdictRows(const CheckedProblem& p, const UnsolvableEvidence& e) {
    // Rows are in the numbering RowMultipliers uses: entered rows, then added rows, then cuts.
    std::vector<CertificateTerm> rows;
    for (std::size_t i = 0; i < p.m0; ++i)
        rows.push_back({CertificateRowKind::Entered, static_cast<std::int32_t>(i + 1), 0, p.entered[i]});
    for (std::size_t r = 0; r < e.addedRows.size(); ++r) {
        const auto& row = e.addedRows[r];
        // The table's form v = b + sum a_j (-x_j) is the row a·x <= b.
        CertificateTerm term{CertificateRowKind::Other, static_cast<std::int32_t>(r + 1), 0, row};
        // Rows are padded to b and n coefficients so that every index up to n can be read.
        term.row.resize(p.n + 1);
        std::size_t ones = 0, nonzero = 0, last = 0;
        for (std::size_t j = 1; j <= p.n; ++j) {
            if (sgn(term.row[j]) != 0) {
                ++nonzero;
                last = j;
            }
            if (term.row[j] == 1) ++ones;
        }
        // With n = 3, (10; 1, 1, 1) is classified Bounding and (4; 0, 1, 0) is classified
        // ValueBound with index 2. Other rows stay Other.
        if (ones == p.n && p.n > 1) {
            term.kind = CertificateRowKind::Bounding;
        } else if (nonzero == 1 && term.row[last] == 1) {
            term.kind = CertificateRowKind::ValueBound;
            term.index = static_cast<std::int32_t>(last);
        } else if (ones == p.n) {
            term.kind = CertificateRowKind::Bounding;
        }
        rows.push_back(std::move(term));
    }
    for (std::size_t k = 0; k < e.cuts.size(); ++k) {
        CertificateTerm term{CertificateRowKind::Cut, static_cast<std::int32_t>(k + 1), 0, e.cuts[k]};
        term.row.resize(p.n + 1);
        rows.push_back(std::move(term));
    }
    return rows;
}

// The verdict row's own multipliers over `rows`; empty when a column names no row.
std::vector<Rational> RowMultipliers(const CheckedProblem& p, const UnsolvableEvidence& e) {
    // Variables are numbered 1..n for the structurals, then one per entered row and one per added
    // row in order, then the cut variables found in cutVariables. With n = 2, m0 = 1 and one added
    // row, variable 3 maps to y[0] and variable 4 to y[1]. A structural maps to y.size(), so add
    // accepts it and drops the weight.
    const std::size_t added = e.addedRows.size();
    std::vector<Rational> y(p.m0 + added + e.cuts.size(), Rational(0));
    const auto index = [&](std::int32_t v) -> std::optional<std::size_t> {
        if (v <= 0) return std::nullopt;
        const auto u = static_cast<std::size_t>(v);
        if (u <= p.n) return y.size();  // a structural variable: no row
        if (u <= p.n + p.m0 + added) return u - p.n - 1;
        for (std::size_t k = e.cuts.size(); k-- > 0;)
            if (e.cutVariables[k] == v) return p.m0 + added + k;
        return std::nullopt;
    };
    const auto add = [&](std::int32_t v, const Rational& weight) {
        const std::optional<std::size_t> i = index(v);
        if (!i) return false;
        if (*i < y.size()) y[*i] += weight;
        return true;
    };
    // Gives an empty result, so CheckVerdict skips this attempt, when the sizes disagree or a
    // variable maps to no row.
    if (e.row.size() != p.n + 1 || e.columns.size() != p.n) return {};
    // The row's own slack enters with weight 1; each nonzero column entry adds its weight to that
    // column's row.
    if (!add(e.rowVariable, 1)) return {};
    for (std::size_t j = 1; j <= p.n; ++j)
        if (sgn(e.row[j]) != 0 && !add(e.columns[j - 1], e.row[j])) return {};
    return y;
}

VerdictCheck CheckSum(const CheckedProblem& p, const UnsolvableEvidence& e) {
    VerdictCheck check;
    check.sumUnbounded = true;
    // The sum the method maximises leaves out a variable in no row whose growth does not improve
    // the objective.
    std::vector<Rational> c(p.n, Rational(1));
    // Maximising with objective (2, -1) and x2 in no row gives c = (1, 0).
    for (std::size_t j = 0; j < p.n; ++j) {
        const bool improves = p.maximise ? sgn(p.objective[j]) > 0 : sgn(p.objective[j]) < 0;
        if (p.noRow[j] && !improves) c[j] = 0;
    }
    const ExactLpResult lp = SolveExactLp(p.base, c, p.n);
    // The evidence ray is kept if it verifies against c; otherwise the solve's own ray is used
    // when the solve found the sum unbounded.
    check.ray = e.ray;
    if (!VerifyRay(p.base, p.n, c, check.ray) && lp.status == ExactLpResult::Status::Unbounded)
        check.ray = lp.ray;
    // A bounded sum contradicts the verdict, and the message gives the maximum found.
    if (lp.status == ExactLpResult::Status::Optimal) {
        check.failure = Message(Msg::UnsolvableCheckSumBounded, p.language, {ShortText(lp.value)});
        return check;
    }
    if (lp.status != ExactLpResult::Status::Unbounded || !PointMeetsRows(p.base, p.n, lp.x) ||
        !VerifyRay(p.base, p.n, c, check.ray)) {
        check.failure = Text(Msg::UnsolvableCheckGaveUp, p.language);
        return check;
    }
    check.point = lp.x;
    check.confirmed = true;
    return check;
}

}  // namespace

VerdictCheck CheckCertificate(const ProblemInput& input, Method method,
                              const std::vector<ValueSet>& valueSets,
                              const std::vector<CertificateTerm>& extra,
                              const std::vector<Rational>& multipliers, bool exactCuts,
                              Language language) {
    // The row order matches the multipliers: the entered rows, then `extra` padded to n + 1
    // entries.
    const CheckedProblem p = Prepare(input, method, valueSets, language);
    std::vector<CertificateTerm> rows;
    for (std::size_t i = 0; i < p.m0; ++i)
        rows.push_back({CertificateRowKind::Entered, static_cast<std::int32_t>(i + 1), 0, p.entered[i]});
    for (CertificateTerm term : extra) {
        term.row.resize(p.n + 1);
        rows.push_back(std::move(term));
    }
    // A multiplier count that does not match the rows cannot form a combination, so it is reported
    // the same way as a failed Farkas test.
    if (multipliers.size() != rows.size()) {
        VerdictCheck check;
        check.failure = Text(Msg::UnsolvableCheckNotContradiction, language);
        return check;
    }
    return Verify(p, rows, multipliers, exactCuts);
}

VerdictCheck CheckVerdict(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                          Language language) {
    VerdictCheck check;
    if (!outcome.evidence) {
        check.failure = Text(Msg::UnsolvableCheckNoEvidence, language);
        return check;
    }
    const UnsolvableEvidence& e = *outcome.evidence;
    const CheckedProblem p = Prepare(input, method, outcome.valueSets, language);
    if (outcome.unsolvableReason == UnsolvableReason::SumUnbounded) return CheckSum(p, e);

    const std::vector<CertificateTerm> rows = VerdictRows(p, e);
    // The verdict row's own multipliers first.
    const std::vector<Rational> own = RowMultipliers(p, e);
    if (!own.empty()) {
        check = Verify(p, rows, own, e.exact);
        check.fromVerdictRow = true;
        if (check.confirmed) return check;
    }
    // Recomputed exactly: a combination of the same rows, from an exact simplex solve.
    ExactRows plain;
    for (const auto& term : rows) plain.push_back(term.row);
    // An empty objective makes this a feasibility solve. An Infeasible status supplies exact
    // Farkas multipliers, and Optimal supplies a point that meets every row.
    const ExactLpResult lp = SolveExactLp(plain, {}, p.n);
    VerdictCheck recomputed;
    if (lp.status == ExactLpResult::Status::Infeasible) {
        recomputed = Verify(p, rows, lp.y, e.exact);
    } else if (lp.status == ExactLpResult::Status::Optimal) {
        recomputed.failure = Message(Msg::UnsolvableCheckPointExists, language, {PointText(lp.x)});
    } else {
        recomputed.failure = Text(Msg::UnsolvableCheckGaveUp, language);
    }
    // The verdict row's own failure says more when the recomputation failed the same way.
    if (!recomputed.confirmed && !own.empty() && lp.status == ExactLpResult::Status::Infeasible &&
        check.failure != Text(Msg::UnsolvableCheckNotContradiction, language))
        return check;
    return recomputed;
}

std::string VerdictCheckText(const VerdictCheck& check, Language language) {
    if (!check.confirmed) {
        // A known exact optimum replaces the stored failure with the rounding-error message.
        const std::string failure =
            check.exactOptimum ? Message(Msg::UnsolvableCheckRoundingError, language, {*check.exactOptimum})
                               : check.failure;
        return Message(Msg::UnsolvableCheckFailed, language, {failure});
    }
    std::string text;
    if (check.sumUnbounded) {
        text = Message(Msg::UnsolvableCheckConfirmedSum, language, {PointText(check.ray)});
    } else {
        std::string rows;
        // Builds, for example, "2·(row 1) + 1/2·(cut 3)", followed by y·b. Only Enumerated and
        // Derived add a sentence about the cuts.
        for (std::size_t i = 0; i < check.terms.size(); ++i) {
            if (i > 0) rows += " + ";
            rows += ShortText(check.terms[i].multiplier) + "·(" + RowName(check.terms[i], language) + ")";
        }
        text = Message(Msg::UnsolvableCheckConfirmedRows, language, {rows, ShortText(check.combined)});
        if (check.cuts == CutProof::Enumerated)
            text += Message(Msg::UnsolvableCheckCutsEnumerated, language, {std::to_string(check.pointsTried)});
        else if (check.cuts == CutProof::Derived)
            text += Text(Msg::UnsolvableCheckCutsDerived, language);
    }
    // Applies to both confirmed forms, the ray and the combination.
    if (check.byExactSolve) text += Text(Msg::UnsolvableCheckByExactSolve, language);
    return text;
}

}  // namespace ilp
