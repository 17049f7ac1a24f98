/*
 * Tests the variant generator by checking each variant it returns from scratch. Every variant is
 * solved exactly again with an observer that counts its cuts and its largest denominator. Its
 * relaxation is then solved with the integer marks cleared, to confirm a fractional optimum. A
 * brute-force search of the box 0..200 confirms a single integer point that reaches the optimum.
 * Further tests cover seed determinism, the marks for method code 2, the try limit and progress
 * callback of a request that cannot be met, UniformInteger's coverage of its range, and
 * EnumerateOptima's tie count and its refusals.
 */
#include "teach/generate.h"

#include <gtest/gtest.h>

#include <set>

#include "runner/solve_runner.h"
#include "teach/silent_host.h"

namespace ilp {
namespace {

// The denominators of every exact table and cut of a solve, read here from the steps on their own.
class DenominatorScan final : public SolveObserver {
public:
    void OnPivot(const PivotStep& s) override { Scan(s.table); }
    void OnBoundingRow(const BoundingRowStep& s) override { Scan(s.table); }
    void OnCut(const CutStep& s) override {
        // The count is later held against the request's minCuts..maxCuts and against the variant's
        // own recorded cuts.
        ++cuts;
        Scan(s.table);
        // A cut row has n + 1 entries like a table row, so it is read over 0..n inclusive.
        for (int j = 0; j <= s.table.n; ++j) Take(s.exactCut[j]);
    }
    void OnClosing(const ClosingStep& s) override { Scan(s.table); }
    mpz_class largest = 1;
    int cuts = 0;

private:
    void Take(const Rational& v) {
        if (v.get_den() > largest) largest = v.get_den();
    }
    void Scan(const TableView& t) {
        // In a void helper a failed ASSERT only returns from this Scan, so the solve itself goes
        // on.
        ASSERT_TRUE(t.Exact());
        for (int i = 0; i < t.rows; ++i)
            for (int j = 0; j <= t.n; ++j) Take(t.ExactRow(i)[j]);
    }
};

// The shared baseline that the tests below change: two variables and two constraints, method code
// 1, two or three cuts, denominators at most 6, four variants, seed 11.
GenerateRequest SmallRequest() {
    GenerateRequest r;
    r.variables = 2;
    r.constraints = 2;
    r.method = 1;
    r.minCuts = 2;
    r.maxCuts = 3;
    r.maxDenominator = 6;
    r.maxCoefficient = 7;
    r.count = 4;
    r.seed = 11;
    r.timeLimit = 30;
    return r;
}

// Every variant's own exact solve, its relaxation and its integer points, checked afresh.
void ExpectMeetsTheRequest(const Variant& v, const GenerateRequest& r) {
    const MethodInfo& method = *MethodByCode(r.method);
    SolveRequest solve;
    solve.problem = ToProblemInput(v.problem, v.problem.minimise);
    solve.method = method.method;
    solve.options.exact = true;
    SilentHost host(method);
    DenominatorScan scan;
    // The scan rides along as the observer, so cuts and denominators come from the steps rather
    // than from the result.
    const SolveResult solved = RunSolve(solve, host, &scan);
    ASSERT_EQ(solved.outcome.status, SolveStatus::Finished);
    ASSERT_TRUE(solved.check && solved.check->Passed());
    EXPECT_GE(scan.cuts, r.minCuts);
    EXPECT_LE(scan.cuts, r.maxCuts);
    EXPECT_EQ(scan.cuts, v.cuts);
    EXPECT_LE(scan.largest, r.maxDenominator);
    EXPECT_EQ(solved.outcome.exact->value, v.optimum);

    // The relaxation's optimum is fractional.
    solve.method = MethodByCode(2)->method;
    // With every integer mark cleared, the same problem is solved as its relaxation; a coordinate
    // whose denominator is not 1 counts as fractional.
    solve.problem.intMarks.clear();
    SilentHost second(*MethodByCode(2));
    const SolveResult relaxed = RunSolve(solve, second);
    ASSERT_EQ(relaxed.outcome.status, SolveStatus::Finished);
    bool fractional = false;
    for (const Rational& x : relaxed.outcome.exact->x) fractional = fractional || x.get_den() != 1;
    EXPECT_TRUE(fractional);

    // One integer point reaches the optimum: every point of the box, tried here.
    const auto& rows = v.problem.constraints;
    int best = 0;
    int count = 0;
    // The search assumes every feasible point lies in 0..200 on both axes; rows hold b first, then
    // a1 and a2.
    for (int x1 = 0; x1 <= 200; ++x1)
        for (int x2 = 0; x2 <= 200; ++x2) {
            bool feasible = true;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double lhs = rows[i][1] * x1 + rows[i][2] * x2;
                // A sense list shorter than the rows leaves the remaining rows as <=.
                const bool greater =
                    i < v.problem.senses.size() && v.problem.senses[i] == RowSense::GreaterEqual;
                feasible = feasible && (greater ? lhs >= rows[i][0] : lhs <= rows[i][0]);
            }
            if (!feasible) continue;
            const int value =
                static_cast<int>(v.problem.objective[0] * x1 + v.problem.objective[1] * x2);
            // The first feasible point seeds best; a larger value resets the tie count to 1 and an
            // equal one raises it, so count ends at 1 only for a unique optimum.
            if (count == 0 || value > best) {
                best = value;
                count = 1;
            } else if (value == best) {
                ++count;
            }
        }
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Rational(best), v.optimum);
}

TEST(GenerateVariants, EveryVariantMeetsTheRequestAndDiffersFromTheOthers) {
    for (const bool mixed : {false, true}) {
        GenerateRequest r = SmallRequest();
        r.mixedSenses = mixed;
        const GenerateResult result = GenerateVariants(r);
        // On failure the message shows which sense mode failed and how many tries the generator
        // made.
        ASSERT_TRUE(result.Met(r)) << "mixed " << mixed << ", tries " << result.tries;
        ASSERT_EQ(result.variants.size(), 4u);
        // Distinct formatted problem texts prove that the four variants differ from one another.
        std::set<std::string> texts;
        for (const Variant& v : result.variants) {
            SCOPED_TRACE(FormatProblemFile(v.problem));
            ExpectMeetsTheRequest(v, r);
            texts.insert(FormatProblemFile(v.problem));
        }
        EXPECT_EQ(texts.size(), result.variants.size());
    }
}

TEST(GenerateVariants, TheSameSeedGivesTheSameVariantsAndAnotherSeedOthers) {
    const GenerateRequest r = SmallRequest();
    const GenerateResult a = GenerateVariants(r);
    const GenerateResult b = GenerateVariants(r);
    GenerateRequest other = r;
    other.seed = 12;
    const GenerateResult c = GenerateVariants(other);
    ASSERT_EQ(a.variants.size(), b.variants.size());
    for (std::size_t k = 0; k < a.variants.size(); ++k)
        EXPECT_EQ(FormatProblemFile(a.variants[k].problem),
                  FormatProblemFile(b.variants[k].problem));
    // Equal try counts show that the search itself repeats under the same seed, not only its
    // output.
    EXPECT_EQ(a.tries, b.tries);
    EXPECT_NE(FormatProblemFile(a.variants[0].problem), FormatProblemFile(c.variants[0].problem));
}

TEST(GenerateVariants, SecondAlgorithmVariantsMarkEveryVariable) {
    GenerateRequest r = SmallRequest();
    r.method = 2;
    r.count = 2;
    const GenerateResult result = GenerateVariants(r);
    ASSERT_TRUE(result.Met(r));
    for (const Variant& v : result.variants) {
        // Four marks, of which only the first two are true.
        ASSERT_EQ(v.problem.marks.size(), 4u);
        EXPECT_EQ(v.problem.marks, (std::vector<bool>{true, true, false, false}));
        ExpectMeetsTheRequest(v, r);
    }
}

TEST(GenerateVariants, AnImpossibleRequestStopsAtItsTryLimit) {
    GenerateRequest r = SmallRequest();
    // Forty cuts with every denominator held to 1 cannot be met, so the generator has to stop at
    // maxTries.
    r.minCuts = 40;
    r.maxCuts = 41;
    r.maxDenominator = 1;
    r.maxTries = 30;
    long reported = -1;
    // The callback receives the tries so far and the variants kept; its last report must equal the
    // limit, and nothing is ever kept.
    const GenerateResult result = GenerateVariants(r, [&](long tries, int kept) {
        reported = tries;
        EXPECT_EQ(kept, 0);
    });
    EXPECT_FALSE(result.Met(r));
    EXPECT_EQ(result.tries, 30);
    EXPECT_EQ(reported, 30);
}

TEST(UniformInteger, StaysInItsRangeAndReachesEveryValue) {
    std::mt19937_64 engine(3);
    // The ranges cover negative values, a single value {1, 1} and 0..9; 2000 draws are expected to
    // reach every value of each.
    for (const auto& [low, high] : {std::pair<std::int64_t, std::int64_t>{-3, 3}, {1, 1}, {0, 9}}) {
        std::set<std::int64_t> seen;
        for (int k = 0; k < 2000; ++k) {
            const std::int64_t v = UniformInteger(engine, low, high);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), high - low + 1);
    }
}

TEST(EnumerateOptima, FindsEveryOptimalPointOrRefusesAnUnboundedBox) {
    StoredProblem p;
    p.n = 2;
    p.m = 2;
    p.objective = {1, 1};
    // Rows are b, a1, a2: x1 + x2 <= 3 and x1 <= 2. The objective x1 + x2 ties at the three points
    // with sum 3, since x1 <= 2 excludes (3,0).
    p.constraints = {{3, 1, 1}, {2, 1, 0}};
    const auto tied = EnumerateOptima(p, 1000);
    ASSERT_TRUE(tied);
    EXPECT_EQ(tied->size(), 3u);  // (0,3), (1,2) and (2,1)
    // With 3x1 + x2 the single best point is (2,1), with value 7.
    p.objective = {3, 1};
    const auto one = EnumerateOptima(p, 1000);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ(one->front(), (std::vector<long>{2, 1}));
    p.constraints = {{3, 1, -1}, {2, 1, 0}};  // x2 unbounded above
    EXPECT_FALSE(EnumerateOptima(p, 1000));
    // x1 + x2 <= 300 holds 301·302/2 = 45451 points, far above the limit of 1000.
    p.constraints = {{300, 1, 1}};
    EXPECT_FALSE(EnumerateOptima(p, 1000));  // more points than the limit
}

}  // namespace
}  // namespace ilp
