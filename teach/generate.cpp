/*
 * Draws random integer programs from a seeded engine and keeps those that pass a chain of tests,
 * giving a reproducible list of exercise variants. GenerateVariants loops over Draw, skips
 * problems whose CanonicalText was already kept, and hands each new one to CheckVariant.
 * CheckVariant runs in turn an exact solve watched by a TraceMeasure, a one-pass relaxation, a
 * GLPK solve and a uniqueness test, and returns at the first failure. Uniqueness is decided by
 * EnumerateOptima when the bounded box is small, and otherwise by UniqueByGlpk. Draw takes every
 * random integer from UniformInteger, so a seed fixes the sequence of drawn problems.
 */
#include "teach/generate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>

#include "formats/glpk_formats.h"
#include "runner/problem_conversion.h"
#include "runner/solve_runner.h"
#include "teach/silent_host.h"
#include "teach/trace_measure.h"

namespace ilp {
namespace {

// A problem of whole numbers: c in [1, C]; the first row a·x <= b with every a in [1, C] (so
// that the integer points lie in a box); the other rows a·x <= b with a in [-C/3, C], at least
// one positive, or, with mixed senses, sometimes a·x >= b with a in [0, C] and a small b.
StoredProblem Draw(std::mt19937_64& engine, const GenerateRequest& r) {
    StoredProblem p;
    p.methodCode = r.method;
    p.n = r.variables;
    p.m = r.constraints;
    // A maxCoefficient below 1 is raised to 1, so every range drawn from below is non-empty.
    const std::int64_t c = std::max(1, r.maxCoefficient);
    for (int j = 0; j < p.n; ++j)
        p.objective.push_back(static_cast<double>(UniformInteger(engine, 1, c)));
    bool anyGreater = false;
    for (int i = 0; i < p.m; ++i) {
        // Row 0 is never >=; with mixed senses each later row becomes >= when a draw from {0, 1,
        // 2} is 0, one chance in three.
        const bool greater = i > 0 && r.mixedSenses && UniformInteger(engine, 0, 2) == 0;
        // row[0] holds b and row[1..n] hold the coefficients.
        std::vector<double> row(static_cast<std::size_t>(p.n) + 1, 0.0);
        // Coefficients start at 1 in row 0, at 0 in >= rows and at −(c/3) elsewhere: with c = 9
        // that is −3, with c = 2 integer division gives 0.
        const std::int64_t low = i == 0 ? 1 : greater ? 0 : -(c / 3);
        bool positive = false;
        for (int j = 1; j <= p.n; ++j) {
            const std::int64_t a = UniformInteger(engine, low, c);
            row[static_cast<std::size_t>(j)] = static_cast<double>(a);
            positive = positive || a > 0;
        }
        // If every drawn coefficient was zero or negative, one random coefficient is set to 1, so
        // each row has a positive entry.
        if (!positive) row[static_cast<std::size_t>(UniformInteger(engine, 1, p.n))] = 1;
        // >= rows get b in [1, c] and <= rows get b in [c, 4c]; with c = 9 a <= row has b between
        // 9 and 36.
        row[0] = static_cast<double>(greater ? UniformInteger(engine, 1, c)
                                             : UniformInteger(engine, c, 4 * c));
        anyGreater = anyGreater || greater;
        p.constraints.push_back(std::move(row));
        p.senses.push_back(greater ? RowSense::GreaterEqual : RowSense::LessEqual);
    }
    // A problem whose rows are all <= stores no senses; CanonicalText and EnumerateOptima read a
    // missing sense as <=.
    if (!anyGreater) p.senses.clear();
    // The values are whole numbers, so they are printed as integers ("7") rather than through the
    // double's own formatting.
    const auto text = [](double v) { return std::to_string(static_cast<long long>(v)); };
    for (double v : p.objective) p.objectiveTexts.push_back(text(v));
    for (const auto& row : p.constraints) {
        std::vector<std::string> texts;
        for (double v : row) texts.push_back(text(v));
        p.constraintTexts.push_back(std::move(texts));
    }
    const MethodInfo* method = MethodByCode(r.method);
    // For methods that read marks, the n variables are marked integer and the m slacks are left
    // unmarked.
    if (method != nullptr && method->usesMarks) {
        p.marks.assign(static_cast<std::size_t>(p.n + p.m), false);
        std::fill(p.marks.begin(), p.marks.begin() + p.n, true);
    }
    return p;
}

// The same problem whatever the order of its rows.
std::string CanonicalText(const StoredProblem& p) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < p.constraints.size(); ++i) {
        // Each row string starts with its sense, so sorting carries senses along with their rows;
        // the objective is not sorted because its order matters.
        std::string row = i < p.senses.size() && p.senses[i] == RowSense::GreaterEqual ? ">" : "<";
        for (double v : p.constraints[i]) row += " " + std::to_string(v);
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (double v : p.objective) text += std::to_string(v) + " ";
    for (const std::string& row : rows) text += "|" + row;
    return text;
}

SolveResult SolveQuietly(const ProblemInput& input, const MethodInfo& method, int maxPasses,
                         SolveObserver* observer) {
    // Every solve here is exact, bounded by maxPasses and a time limit of 2, and reports to a
    // SilentHost made for the method.
    SolveRequest solve;
    solve.problem = input;
    solve.method = method.method;
    solve.options.exact = true;
    solve.options.maxPasses = maxPasses;
    solve.options.timeLimit = 2;
    SilentHost host(method);
    return RunSolve(solve, host, observer);
}

bool SameValue(double a, const Rational& b) {
    // Tolerance relative to a, at least 1e-6 absolute: for a = 1000, values within 0.001 count as
    // equal.
    return std::fabs(a - b.get_d()) <= 1e-6 * std::max(1.0, std::fabs(a));
}

// Whether the integer optimum `x` of value `optimum` is the only one, asked of GLPK: with
// c·x held at the optimum, each variable's least and largest value must be its value in x.
bool UniqueByGlpk(const ProblemInput& input, const MethodInfo& method, const Rational& optimum,
                  const std::vector<Rational>& x) {
    // held gains one row {optimum, c1..cn} that demands c·x >= optimum when maximising, or <= when
    // minimising, so its feasible integer points all reach the optimum.
    ProblemInput held = input;
    held.m0 += 1;
    std::vector<double> row{optimum.get_d()};
    std::vector<std::string> texts{optimum.get_str()};
    for (int j = 0; j < input.n; ++j) {
        // Missing objective entries count as 0, and their text falls back to std::to_string.
        const double c = j < static_cast<int>(input.objective.size())
                             ? input.objective[static_cast<std::size_t>(j)]
                             : 0.0;
        row.push_back(c);
        texts.push_back(j < static_cast<int>(input.objectiveTexts.size())
                            ? input.objectiveTexts[static_cast<std::size_t>(j)]
                            : std::to_string(c));
    }
    // Only the first m0 rows, texts and senses are kept before the new row is appended; absent
    // senses are filled as <=.
    held.constraints.resize(static_cast<std::size_t>(input.m0));
    held.constraintTexts.resize(static_cast<std::size_t>(input.m0));
    held.constraints.push_back(std::move(row));
    held.constraintTexts.push_back(std::move(texts));
    held.senses.resize(static_cast<std::size_t>(input.m0), RowSense::LessEqual);
    held.senses.push_back(input.maximise ? RowSense::GreaterEqual : RowSense::LessEqual);
    // A non-empty marks list grows to n + m0 + 1, giving the new row's slack a false mark; an
    // empty list stays empty.
    if (!held.intMarks.empty()) {
        held.intMarks.resize(static_cast<std::size_t>(held.n + held.m0), false);
    }
    for (int j = 0; j < input.n; ++j) {
        // Two probes per variable, 2n GLPK solves in all: the least and largest x_j under the held
        // row. If x2 could be 3 or 4 at the optimum, one probe returns the other value and the
        // test fails.
        for (const bool maximise : {true, false}) {
            ProblemInput probe = held;
            probe.objective.assign(static_cast<std::size_t>(input.n), 0.0);
            probe.objective[static_cast<std::size_t>(j)] = 1;
            probe.objectiveTexts.assign(static_cast<std::size_t>(input.n), "0");
            probe.objectiveTexts[static_cast<std::size_t>(j)] = "1";
            probe.maximise = maximise;
            const ProblemInput form = ToMethodForm(probe, method.method).problem;
            const IndependentResult r = SolveIndependently(form, method.method, {});
            // A probe that ends without an optimum also counts as not unique.
            if (r.status != IndependentStatus::Optimal) return false;
            if (!SameValue(r.objective, x[static_cast<std::size_t>(j)])) return false;
        }
    }
    return true;
}

}  // namespace

std::int64_t UniformInteger(std::mt19937_64& engine, std::int64_t low, std::int64_t high) {
    // An empty or one-point range returns low without drawing.
    if (high <= low) return low;
    // The width is taken as unsigned; adding 1 wraps to 0 only when the range spans all 2^64
    // values.
    const std::uint64_t range = static_cast<std::uint64_t>(high - low) + 1;
    if (range == 0) return static_cast<std::int64_t>(engine());  // the whole 64-bit range
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // limit is the largest accepted draw, chosen so that 0..limit holds a whole multiple of range
    // values and v % range is unbiased. For range 3, 2^64 − 1 is divisible by 3, so limit = top −
    // 1; for range 4, limit = top and nothing is redrawn.
    const std::uint64_t limit = top - (top % range + 1) % range;  // draws above it are redrawn
    std::uint64_t v = engine();
    while (v > limit) v = engine();
    return low + static_cast<std::int64_t>(v % range);
}

std::optional<std::vector<std::vector<long>>> EnumerateOptima(const StoredProblem& problem,
                                                              long limit) {
    const auto n = static_cast<std::size_t>(problem.n);
    const auto sense = [&](std::size_t i) {
        return i < problem.senses.size() ? problem.senses[i] : RowSense::LessEqual;
    };
    const auto at = [&](std::size_t i, std::size_t j) {
        const auto& row = problem.constraints[i];
        return j < row.size() ? row[j] : 0.0;
    };
    // −1 means the variable has no bound yet.
    std::vector<long> upper(n, -1);
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        if (sense(i) != RowSense::LessEqual && sense(i) != RowSense::Equal) continue;
        bool nonNegative = true;
        for (std::size_t j = 1; j <= n; ++j) nonNegative = nonNegative && at(i, j) >= 0;
        // Only <= or = rows with every coefficient >= 0 and b >= 0 bound the box.
        if (!nonNegative || at(i, 0) < 0) continue;
        for (std::size_t j = 0; j < n; ++j)
            if (at(i, j + 1) > 0) {
                // Each positive a_j gives x_j <= floor(b / a_j); the 1e-9 keeps a quotient that
                // rounding puts just below a whole number from losing one. Row 3x1 + 2x2 <= 7
                // gives x1 <= 2 and x2 <= 3.
                const long u = static_cast<long>(std::floor(at(i, 0) / at(i, j + 1) + 1e-9));
                upper[j] = upper[j] < 0 ? u : std::min(upper[j], u);
            }
    }
    // The product is counted in a double so it cannot overflow; the example above gives 3·4 = 12
    // points. Any unbounded variable returns nothing.
    double points = 1;
    for (long u : upper) {
        if (u < 0) return std::nullopt;
        points *= static_cast<double>(u + 1);
    }
    if (points > static_cast<double>(limit)) return std::nullopt;

    std::vector<std::vector<long>> optima;
    double best = 0;
    std::vector<long> x(n, 0);
    for (;;) {
        bool feasible = true;
        for (std::size_t i = 0; i < problem.constraints.size() && feasible; ++i) {
            double lhs = 0;
            for (std::size_t j = 0; j < n; ++j) lhs += at(i, j + 1) * static_cast<double>(x[j]);
            const double b = at(i, 0);
            // Feasibility allows a tolerance of 1e-9 relative to |b|, at least 1e-9.
            const double slack = 1e-9 * std::max(1.0, std::fabs(b));
            switch (sense(i)) {
                case RowSense::LessEqual:
                    feasible = lhs <= b + slack;
                    break;
                case RowSense::GreaterEqual:
                    feasible = lhs >= b - slack;
                    break;
                case RowSense::Equal:
                    feasible = std::fabs(lhs - b) <= slack;
                    break;
            }
        }
        if (feasible) {
            double value = 0;
            for (std::size_t j = 0; j < n && j < problem.objective.size(); ++j)
                value += problem.objective[j] * static_cast<double>(x[j]);
            // Minimising negates the value, so the comparison below always keeps the largest.
            if (problem.minimise) value = -value;
            // A point better by more than 1e-9 restarts the list; a tie within 1e-9 joins it.
            if (optima.empty() || value > best + 1e-9) {
                optima.assign(1, x);
                best = value;
            } else if (std::fabs(value - best) <= 1e-9) {
                optima.push_back(x);
            }
        }
        // Odometer step: coordinates at their bound reset to 0 and carry into the next. Bounds {1,
        // 1} visit (0,0), (1,0), (0,1), (1,1); after the last point every coordinate is at its
        // bound and j reaches n.
        std::size_t j = 0;
        while (j < n && x[j] == upper[j]) x[j++] = 0;
        if (j == n) break;
        ++x[j];
    }
    return optima;
}

Rejection CheckVariant(const StoredProblem& problem, const GenerateRequest& request,
                       Variant& variant) {
    const MethodInfo* method = MethodByCode(request.method);
    // An unknown method code is rejected as NotFinished.
    if (method == nullptr) return Rejection::NotFinished;
    const ProblemInput input = ToProblemInput(problem, problem.minimise);

    // The exact solve: one pass more than the range allows is enough to tell.
    TraceMeasure measure;
    const SolveResult solved = SolveQuietly(input, *method, request.maxCuts + 1, &measure);
    const SolveOutcome& outcome = solved.outcome;
    // Kept only if the solve finished, its check exists and passed, and an exact outcome is
    // present.
    if (outcome.status != SolveStatus::Finished || !solved.check || !solved.check->Passed() ||
        !outcome.exact)
        return Rejection::NotFinished;
    // The cut count and the largest denominator come from the TraceMeasure that watched the solve.
    if (measure.Cuts() < request.minCuts || measure.Cuts() > request.maxCuts)
        return Rejection::CutsOutOfRange;
    if (measure.LargestDenominator() > request.maxDenominator)
        return Rejection::DenominatorTooLarge;

    // The relaxation: the second algorithm with nothing marked solves the linear problem.
    ProblemInput linear = input;
    // With marks cleared and one pass, method 2 gives the linear optimum; if every coordinate is
    // integral there is nothing to cut.
    linear.intMarks.clear();
    const SolveResult relaxed = SolveQuietly(linear, *MethodByCode(2), 1, nullptr);
    if (relaxed.outcome.status != SolveStatus::Finished || !relaxed.outcome.exact)
        return Rejection::NotFinished;
    const auto& lx = relaxed.outcome.exact->x;
    if (std::all_of(lx.begin(), lx.end(), [](const Rational& v) { return IsInteger(v); }))
        return Rejection::IntegralRelaxation;

    // GLPK's branch and bound on the same problem.
    const ProblemInput form = NeedsMethodForm(input, method->method)
                                  ? ToMethodForm(input, method->method).problem
                                  : input;
    // GLPK gets the method's form only when NeedsMethodForm asks for it, and its objective must
    // match the exact value within SameValue's tolerance.
    const IndependentResult glpk = SolveIndependently(form, method->method, {});
    if (glpk.status != IndependentStatus::Optimal ||
        !SameValue(glpk.objective, outcome.exact->value))
        return Rejection::GlpkDisagrees;

    // Unique: by enumeration where the box is small, else by GLPK.
    if (const auto optima = EnumerateOptima(problem, 200000)) {
        if (optima->size() != 1) return Rejection::NotUnique;
        // The single enumerated optimum must equal the exact x coordinate by coordinate; a
        // different point is rejected as GlpkDisagrees.
        for (std::size_t j = 0; j < optima->front().size(); ++j)
            if (Rational(optima->front()[j]) != outcome.exact->x[j])
                return Rejection::GlpkDisagrees;
    } else if (!UniqueByGlpk(input, *method, outcome.exact->value, outcome.exact->x)) {
        return Rejection::NotUnique;
    }

    // On success the variant takes a copy of the problem plus the exact optimum, x and cut count.
    variant.problem = problem;
    variant.optimum = outcome.exact->value;
    variant.x = outcome.exact->x;
    variant.cuts = measure.Cuts();
    return Rejection::None;
}

GenerateResult GenerateVariants(const GenerateRequest& request,
                                const std::function<void(long tries, int kept)>& progress) {
    GenerateResult result;
    // The engine is seeded from the request, so the same seed yields the same sequence of drawn
    // problems.
    std::mt19937_64 engine(request.seed);
    // Only keys of kept variants enter seen, so a rejected problem that is drawn again is checked
    // again.
    std::set<std::string> seen;
    const auto start = std::chrono::steady_clock::now();
    auto lastReport = start;
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (static_cast<int>(result.variants.size()) < request.count &&
           result.tries < request.maxTries && elapsed() < request.timeLimit) {
        // Every draw counts as a try, including repeats skipped just below.
        ++result.tries;
        const StoredProblem drawn = Draw(engine, request);
        const std::string key = CanonicalText(drawn);
        if (seen.count(key) > 0) continue;
        Variant variant;
        if (CheckVariant(drawn, request, variant) == Rejection::None) {
            seen.insert(key);
            result.variants.push_back(std::move(variant));
        }
        // Reports at most once per 500 ms while the loop runs, plus once after it.
        if (progress &&
            std::chrono::steady_clock::now() - lastReport > std::chrono::milliseconds(500)) {
            lastReport = std::chrono::steady_clock::now();
            progress(result.tries, static_cast<int>(result.variants.size()));
        }
    }
    result.seconds = elapsed();
    if (progress) progress(result.tries, static_cast<int>(result.variants.size()));
    return result;
}

}  // namespace ilp
