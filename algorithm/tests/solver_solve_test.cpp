// Whole solves: every method on small problems whose optimum is found here independently, by
// enumerating points; unsolvable problems; the limits, cancelling and the mends for rounding
// noise and cycling.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "algorithm/assembly.h"
#include "algorithm/cuts.h"
#include "algorithm/simplex.h"
#include "algorithm/solve.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp::testing {
namespace {

using Rows = std::vector<std::vector<double>>;

// ---------------------------------------------------------------------------------------------
// Independent optima

bool Satisfies(const Rows& constraints, const std::vector<double>& x) {
    for (const auto& row : constraints) {
        double lhs = 0;
        for (std::size_t j = 0; j < x.size(); ++j) lhs += row[j + 1] * x[j];
        if (lhs > row[0] + 1e-9) return false;
    }
    return true;
}

double Value(const std::vector<double>& c, const std::vector<double>& x) {
    double v = 0;
    for (std::size_t j = 0; j < x.size(); ++j) v += c[j] * x[j];
    return v;
}

// Best value of the entered objective over the points whose coordinates come from `domain`
// (one list of candidate values per variable).
std::optional<double> Enumerate(const ProblemInput& p,
                                const std::vector<std::vector<double>>& domain) {
    const bool maximise = p.maximise;
    std::optional<double> best;
    std::vector<std::size_t> index(domain.size(), 0);
    std::vector<double> x(domain.size());
    for (;;) {
        for (std::size_t j = 0; j < x.size(); ++j) x[j] = domain[j][index[j]];
        if (Satisfies(p.constraints, x)) {
            const double v = Value(p.objective, x);
            if (!best || (maximise ? v > *best : v < *best)) best = v;
        }
        std::size_t j = 0;
        while (j < index.size() && ++index[j] == domain[j].size()) index[j++] = 0;
        if (j == index.size()) return best;
    }
}

std::vector<double> Range(int hi) {
    std::vector<double> v;
    for (int k = 0; k <= hi; ++k) v.push_back(k);
    return v;
}

// Pure integer optimum: every variable in 0..20 (enough for the problems below).
std::optional<double> IntegerOptimum(const ProblemInput& p) {
    return Enumerate(p, std::vector<std::vector<double>>(p.objective.size(), Range(20)));
}

// Two variables, x1 integer and x2 continuous, every constraint coefficient of x2 positive and
// its objective coefficient positive (maximisation): for each x1 the best x2 is the least
// ratio, if it is not negative.
double MixedOptimum(const ProblemInput& p) {
    double best = -std::numeric_limits<double>::infinity();
    for (int x1 = 0; x1 <= 20; ++x1) {
        double x2 = std::numeric_limits<double>::infinity();
        for (const auto& row : p.constraints) x2 = std::min(x2, (row[0] - row[1] * x1) / row[2]);
        if (x2 >= 0) best = std::max(best, p.objective[0] * x1 + p.objective[1] * x2);
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// The five methods on the same problems

struct Problem {
    const char* name;
    ProblemInput input;
};

ProblemInput WithSets(ProblemInput p, std::string sets) {
    p.valueSets = std::move(sets);
    return p;
}

std::vector<Problem> Problems() {
    return {
        {"packing", MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}})},
        {"classic", MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}})},
        {"single", MakeProblem({21, 11}, {{13, 7, 4}})},
        {"covering_min", MakeProblem({3, 2}, {{-5, -2, -2}}, false)},
        {"three_vars", MakeProblem({3, 2, 4}, {{10, 2, 1, 3}, {8, 1, 3, 2}, {3, 0, 0, 1}})},
    };
}

// Checks the final table: feasible, and integral in every row the method constrains.
void ExpectAcceptedTable(const SolverState& s, Method method) {
    for (std::int32_t i = 1; i <= s.NVar + s.NLim; ++i) {
        const double v = s.Table[i][0];
        EXPECT_GE(v, -1e-9) << "row " << i;
        const bool integer =
            method == Method::Gomory1 || method == Method::Gomory3 || method == Method::Dantzig ||
            (method == Method::Gomory2 && i <= static_cast<std::int32_t>(s.IntVar.size()) &&
             s.IntVar[i - 1] == 1);
        if (integer) {
            EXPECT_NEAR(v, std::round(v), 1e-9) << "row " << i;
        }
    }
}

std::string CaseName(Method method, const Problem& problem) {
    static const char* const kShort[] = {"",        "Gomory1", "Gomory2",
                                         "Gomory3", "Dantzig", "DaltonLlewellyn"};
    return std::string(kShort[static_cast<int>(method)]) + "_" + problem.name;
}

class PureIntegerTest : public ::testing::TestWithParam<std::tuple<Method, Problem>> {};

TEST_P(PureIntegerTest, ReachesTheEnumeratedOptimum) {
    const auto& [method, problem] = GetParam();
    const std::optional<double> optimum = IntegerOptimum(problem.input);
    ASSERT_TRUE(optimum);
    for (bool all : {false, true}) {
        SolverState s = Assembled(problem.input, method);
        RecordingHost host(NameOf(method), all);
        EXPECT_EQ(Solve(s, host), SolveStatus::Finished);
        EXPECT_EQ(host.unsolvableBoxes, 0);
        EXPECT_NEAR(s.Objective(), *optimum, 1e-9);
        ExpectAcceptedTable(s, method);
        EXPECT_EQ(host.lines.back(), FloatToStr(s.Objective(), '.'));
    }
}

std::vector<std::tuple<Method, Problem>> PureIntegerCases() {
    std::vector<std::tuple<Method, Problem>> cases;
    for (Method m : {Method::Gomory1, Method::Gomory3, Method::Dantzig})
        for (const Problem& p : Problems())
            // Dantzig's weak cut does not finish "single" within its 42 passes (see Limits).
            if (!(m == Method::Dantzig && std::string(p.name) == "single"))
                cases.emplace_back(m, p);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Methods, PureIntegerTest, ::testing::ValuesIn(PureIntegerCases()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

TEST(GomorySecond, MixedProblemsReachTheEnumeratedOptimum) {
    for (const ProblemInput& base :
         {MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}}),
          MakeProblem({21, 11}, {{13, 7, 4}})}) {
        ProblemInput p = base;
        p.intMarks = {true};
        SolverState s = Assembled(p, Method::Gomory2);
        RecordingHost host(NameOf(Method::Gomory2), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::Finished);
        EXPECT_NEAR(s.Objective(), MixedOptimum(p), 1e-9);
        ExpectAcceptedTable(s, Method::Gomory2);

        // With every variable marked the answer is the pure integer one.
        p.intMarks = {true, true, true, true};
        SolverState all = Assembled(p, Method::Gomory2);
        EXPECT_EQ(Solve(all, host), SolveStatus::Finished);
        EXPECT_NEAR(all.Objective(), *IntegerOptimum(p), 1e-9);
    }
}

TEST(DaltonLlewellyn, ValueSetProblemsReachTheEnumeratedOptimum) {
    struct Case {
        ProblemInput p;
        std::vector<std::vector<double>> domain;
    };
    const std::vector<Case> cases = {
        {WithSets(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), "x1:1,3\r\nx2:2."),
         {{0, 1, 3}, {0, 2}}},
        {WithSets(MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}}), "x1:1,3\r\nx2:2."),
         {{0, 1, 3}, {0, 2}}},
        {WithSets(MakeProblem({3, 2}, {{-5, -2, -2}}, false), "x1:1,3\r\nx2:2."),
         {{0, 1, 3}, {0, 2}}},
        {WithSets(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), "x1:2,5."), {{0, 2, 5}, Range(20)}},
    };
    for (const Case& c : cases) {
        SolverState s = Assembled(c.p, Method::DaltonLlewellyn);
        RecordingHost host(NameOf(Method::DaltonLlewellyn), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::Finished) << c.p.valueSets;
        // Restricted variables take admissible values; x2 in the last case is continuous, so
        // enumerate only the restricted ones there and compare with the bound from above.
        for (std::int32_t k = 1; k <= s.NVar; ++k) {
            const ValueSet& set = s.DLSets[k - 1];
            if (set[0] == 1) continue;
            bool admissible = false;
            for (std::int32_t i = 1; i <= set[0]; ++i)
                admissible |= std::fabs(s.Table[k][0] - set[i]) < 1e-9;
            EXPECT_TRUE(admissible) << "x" << k << " = " << s.Table[k][0];
        }
        if (c.domain[1].size() > 3) {
            // x1 in {0, 2, 5}, x2 continuous: x1 = 2 leaves x2 <= min(2, 5/3).
            EXPECT_NEAR(s.Objective(), 2 * 2 + 3 * (5.0 / 3), 1e-9);
        } else {
            EXPECT_NEAR(s.Objective(), *Enumerate(c.p, c.domain), 1e-9) << c.p.valueSets;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Unsolvable problems

TEST(Unsolvable, InfeasibleConstraintsInTheDualSimplexMethod) {
    // min x1 with x1 <= -1: the table is l-normal; the dual simplex method finds the row of
    // x2 = -1 - x1 without a usable column.
    RecordingHost host(NameOf(Method::Gomory1), false);
    SolveOutcome out = RunSolveCommand(MakeProblem({1}, {{-1, 1}}, false), host);
    EXPECT_EQ(out.status, SolveStatus::Unsolvable);
    EXPECT_EQ(host.unsolvableBoxes, 1);
    // The report says so itself, with no value.
    EXPECT_EQ(host.lines[host.lines.size() - 2],
              Text(Msg::VerdictNoFeasiblePoint, Language::Russian));
}

TEST(Unsolvable, LNormalisationFailuresStillCloseTheReport) {
    // After a failed l-normalisation the cut loop still tests the table once and, if the test
    // fails, makes one more pass, which may show the box again: Gomory 3 sees x2 = -1 < 0.
    // The report's last words are the first verdict's, however many boxes the pass shows.
    const std::string inconsistent = Text(Msg::VerdictNoFeasiblePoint, Language::Russian);
    const std::string unbounded =
        Message(Msg::VerdictObjectiveUnbounded, Language::Russian, {"x2"});
    struct Case {
        ProblemInput p;
        Method method;
        int boxes;
        std::string verdict;
    };
    for (const Case& c : {Case{MakeProblem({1}, {{-1, 1}}), Method::Gomory1, 1, inconsistent},
                          Case{MakeProblem({1}, {{-1, 1}}), Method::Gomory3, 2, inconsistent},
                          Case{MakeProblem({1, 1}, {{3, 1, 0}}), Method::Gomory1, 1, unbounded},
                          Case{MakeProblem({1, 1}, {{3, 1, 0}}), Method::Gomory3, 1, unbounded}}) {
        {
            RecordingHost host(NameOf(c.method), false);
            SolveOutcome out = RunSolveCommand(c.p, host);
            EXPECT_EQ(out.status, SolveStatus::Unsolvable);
            EXPECT_EQ(host.unsolvableBoxes, c.boxes);
            EXPECT_EQ(host.lines[host.lines.size() - 2], c.verdict);
            EXPECT_EQ(host.Find("Значение целевой функции:"), host.lines.size());
        }
    }
}

TEST(Unsolvable, NoIntegerPoint) {
    // 2x1 + 2x2 = 3 has no integer solution: the cut loop finds a cut without a usable column.
    const ProblemInput p = MakeProblem({1, 1}, {{3, 2, 2}, {-3, -2, -2}}, false);
    ASSERT_FALSE(IntegerOptimum(p));
    for (Method m : {Method::Gomory1, Method::Gomory3}) {
        RecordingHost host(NameOf(m), false);
        EXPECT_EQ(RunSolveCommand(p, host).status, SolveStatus::Unsolvable) << NameOf(m);
        EXPECT_EQ(host.unsolvableBoxes, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Limits and cancelling

// The line that titles the closing value: "Значение целевой функции:" under an answer, the
// last table's bound (or value) under an unfinished solve.
std::size_t FindValueTitle(const RecordingHost& host) {
    for (const Msg m : {Msg::ReportObjectiveValue, Msg::ReportUpperBound, Msg::ReportLowerBound,
                        Msg::ReportLastValue}) {
        const std::size_t k = host.Find(Text(m, Language::Russian));
        if (k < host.lines.size()) return k;
    }
    return host.lines.size();
}

TEST(Limits, DantzigStopsAfterFortyTwoCutsAndSaysSo) {
    // max x1 + x2 with 2x1 + 2x2 <= 7: Dantzig's cuts do not reach the optimum 3 in 42 passes.
    RecordingHost host(NameOf(Method::Dantzig), false);
    SolveOutcome out = RunSolveCommand(MakeProblem({1, 1}, {{7, 2, 2}}), host);
    EXPECT_EQ(out.status, SolveStatus::PassLimit);
    EXPECT_EQ(out.cuts, 42);
    EXPECT_EQ(host.lastPass, 42);
    const std::size_t title = FindValueTitle(host);
    ASSERT_LT(title, host.lines.size());
    EXPECT_EQ(host.lines[title - 1],
              "Решение не завершено: достигнут предел числа отсечений (42).");
}

TEST(Limits, PassLimitOfTheGomoryMethods) {
    const ProblemInput p = MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}});  // needs 3 cuts
    SolveOptions one;
    one.maxPasses = 1;
    RecordingHost host(NameOf(Method::Gomory1), false);
    SolveOutcome out = RunSolveCommand(p, host, one);
    EXPECT_EQ(out.status, SolveStatus::PassLimit);
    EXPECT_EQ(out.cuts, 1);
    EXPECT_EQ(host.lines[FindValueTitle(host) - 1],
              "Решение не завершено: достигнут предел числа отсечений (1).");

    // A limit reached by the very pass that finishes the solve is no unfinished solve.
    SolveOptions three;
    three.maxPasses = 3;
    RecordingHost exact(NameOf(Method::Gomory1), false);
    out = RunSolveCommand(p, exact, three);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.cuts, 3);
    EXPECT_EQ(out.value, 8);
    EXPECT_EQ(exact.lines[FindValueTitle(exact) - 1].find("Решение"), std::string::npos);
}

TEST(Limits, PivotLimitEndsTheSolveAndSaysSo) {
    // min x1 + x2 + x3 with x1 >= 1 and x2 >= 1 is l-normal as entered; the dual simplex method
    // needs a pivot for each constraint but has room for one.
    for (Method m : {Method::Gomory1, Method::Gomory2, Method::Dantzig}) {
        SolverState s =
            Assembled(MakeProblem({1, 1, 1}, {{-1, -1, 0, 0}, {-1, 0, -1, 0}}, false), m);
        s.MaxPivots = 1;
        RecordingHost host(NameOf(m), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::PassLimit);
        const std::size_t title = FindValueTitle(host);
        ASSERT_LT(title, host.lines.size());
        EXPECT_EQ(host.lines[title - 1],
                  "Решение не завершено: достигнут предел числа шагов симплекс-метода (1).");
        EXPECT_EQ(s.PassesMade, 0);
    }

    // The limit met in the auxiliary problem (max 2x1 + 3x2 needs two pivots there): the table
    // never became l-normal, so its all-zero integral values are no answer, and the dual
    // simplex method does not run on it.
    for (Method m : {Method::Gomory1, Method::Gomory3, Method::Dantzig}) {
        SolverState s = Assembled(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), m);
        s.MaxPivots = 1;
        RecordingHost host(NameOf(m), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::PassLimit) << NameOf(m);
        const std::size_t title = FindValueTitle(host);
        ASSERT_LT(title, host.lines.size());
        EXPECT_EQ(host.lines[title - 1],
                  "Решение не завершено: достигнут предел числа шагов симплекс-метода (1).");
        EXPECT_EQ(s.PivotsMade, 0);
        EXPECT_EQ(host.unsolvableBoxes, 0);
    }
}

TEST(Limits, CancellingEndsWithTheClosingLines) {
    for (long after : {0L, 1L, 3L}) {
        RecordingHost host(NameOf(Method::Gomory1), false);
        host.cancelAfter = after;
        SolveOutcome out = RunSolveCommand(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), host);
        EXPECT_EQ(out.status, SolveStatus::Cancelled) << after;
        const std::size_t title = FindValueTitle(host);
        ASSERT_LT(title, host.lines.size());
        EXPECT_EQ(host.lines[title - 1], "Решение прервано пользователем.");
        EXPECT_EQ(host.lines.back(), "");
    }
}

TEST(Limits, FinishedSolvesHaveNoUnfinishedLine) {
    RecordingHost host(NameOf(Method::Gomory3), true);
    SolveOutcome out = RunSolveCommand(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), host);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    for (const std::string& line : host.lines)
        EXPECT_EQ(line.find("Решение не"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Rounding noise

TEST(RoundingNoise, NoiseConstantWithoutColumnIsZeroNotUnsolvable) {
    SolverState s =
        StateFromRows(2, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-1e-12, 0.5, -1e-10}, {2, 1, 1}});
    RecordingHost host;
    DualSimplex(s, host);
    EXPECT_FALSE(s.Unsolvable());
    EXPECT_EQ(host.unsolvableBoxes, 0);
    EXPECT_EQ(s.Table[3][0], 0);
    EXPECT_EQ(s.PivotsMade, 0);

    // A real negative constant still makes it unsolvable.
    SolverState t =
        StateFromRows(2, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-2e-9, 0.5, -1e-10}, {2, 1, 1}});
    DualSimplex(t, host);
    EXPECT_TRUE(t.Unsolvable());
    EXPECT_EQ(host.unsolvableBoxes, 1);
}

TEST(RoundingNoise, FeasibleMixedProblemIsSolved) {
    // max 0.7x1 + 0.3x2, x1 integer: x1 = 0, x2 = 1/1.2, the value 0.25. Some coefficients are
    // sums as a program would compute them (0.2 + 0.1 is not the double nearest 0.3); with them
    // a dual simplex pivot leaves a constant of about -1e-17 in a row without a usable column,
    // which the unmended method reports as "Задача неразрешима".
    ProblemInput p = MakeProblem({0.7, 0.2 + 0.1},
                                 {{1, 1.3 + 0.1, 1.1 + 0.1}, {5.1, 0.6, 1.5}, {6, 0.2, 1.3 + 0.1}});
    p.intMarks = {true};
    SolverState s = Assembled(p, Method::Gomory2);
    RecordingHost host(NameOf(Method::Gomory2), false);
    EXPECT_EQ(Solve(s, host), SolveStatus::Finished);
    EXPECT_EQ(host.unsolvableBoxes, 0);
    EXPECT_GT(s.NoiseConstantsCleared, 0);
    EXPECT_NEAR(s.Objective(), MixedOptimum(p), 1e-12);
    ExpectAcceptedTable(s, Method::Gomory2);
}

// Equality constraints, entered as two opposite rows, leave constants of about -4e-16 where a 0
// belongs; they must never make a feasible problem "unsolvable".

constexpr Method kAllMethods[] = {Method::Gomory1, Method::Gomory2, Method::Gomory3,
                                  Method::Dantzig, Method::DaltonLlewellyn};

TEST(RoundingNoise, EqualityConstraintsAreNotUnsolvable) {
    // max x1 + 2x2 with 5x1 + 4x2 = 4 and 4x1 + 6x2 = 6: the only point is (0, 1). Phase 1 of
    // the auxiliary problem meets the constant -4.4e-16 in a row with no negative coefficient.
    ProblemInput p = MakeProblem({1, 2}, {{4, 5, 4}, {-4, -5, -4}, {6, 4, 6}, {-6, -4, -6}});
    p.intMarks = {true, true};
    for (Method m : kAllMethods) {
        RecordingHost host(NameOf(m), false);
        const SolveOutcome out = RunSolveCommand(p, host);
        EXPECT_EQ(out.status, SolveStatus::Finished) << NameOf(m) << "\n" << host.All();
        EXPECT_EQ(host.unsolvableBoxes, 0) << NameOf(m);
        EXPECT_NEAR(out.value, 2, 1e-9) << NameOf(m);
        ASSERT_EQ(out.x.size(), 2u);
        EXPECT_NEAR(out.x[0], 0, 1e-9) << NameOf(m);
        EXPECT_NEAR(out.x[1], 1, 1e-9) << NameOf(m);
    }
}

TEST(RoundingNoise, AuxiliaryProblemStillFindsRealInfeasibility) {
    // x1 + x2 = 1 and x1 + x2 = 1 + 1e-6: no point at all, and the gap is far beyond noise.
    const ProblemInput p = MakeProblem({1, 2}, {{1, 1, 1}, {-1, -1, -1}, {-1.000001, -1, -1}});
    for (Method m : kAllMethods) {
        RecordingHost host(NameOf(m), false);
        EXPECT_EQ(RunSolveCommand(p, host).status, SolveStatus::Unsolvable) << NameOf(m);
    }
}

// A problem with integer data that the integer point xStar satisfies: a first row with positive
// coefficients bounds every variable, then pairs of opposite rows make equalities, the rest are
// inequalities with some slack. Every method has a feasible point to find.
ProblemInput FeasibleEqualityProblem(std::mt19937& rng, int n, int m0) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<int> xStar(static_cast<std::size_t>(n));
    for (int& v : xStar) v = pick(0, 3);
    auto row = [&](int lo, int hi, int slack) {
        std::vector<double> r(static_cast<std::size_t>(n) + 1);
        double lhs = 0;
        for (int j = 1; j <= n; ++j) {
            r[j] = pick(lo, hi);
            lhs += r[j] * xStar[j - 1];
        }
        r[0] = lhs + slack;
        return r;
    };
    ProblemInput p;
    p.n = n;
    p.maximise = true;
    for (int j = 0; j < n; ++j) p.objective.push_back(pick(-3, 9));
    p.constraints.push_back(row(1, 3, pick(0, 5)));
    const int pairs = (m0 - 1) * 2 / 5;
    for (int k = 0; k < pairs; ++k) {
        std::vector<double> r = row(-5, 5, 0);
        p.constraints.push_back(r);
        for (double& v : r) v = -v;
        p.constraints.push_back(r);
    }
    while (static_cast<int>(p.constraints.size()) < m0)
        p.constraints.push_back(row(-4, 6, pick(0, 4)));
    p.m0 = m0;
    p.intMarks.assign(static_cast<std::size_t>(n + m0), true);
    return p;
}

TEST(RoundingNoise, RandomEqualityProblemsAreNeverUnsolvable) {
    struct Size {
        int n, m0, problems;
    };
    std::mt19937 rng(8u);
    SolveOptions options;
    options.maxPasses = 40;  // the verdict is what counts here, not reaching the optimum
    for (const Size size :
         {Size{2, 5, 60}, Size{4, 7, 40}, Size{10, 12, 8}, Size{30, 30, 2}, Size{100, 100, 1}}) {
        for (int k = 0; k < size.problems; ++k) {
            const ProblemInput p = FeasibleEqualityProblem(rng, size.n, size.m0);
            for (Method m : kAllMethods) {
                RecordingHost host(NameOf(m), false);
                const SolveOutcome out = RunSolveCommand(p, host, options);
                EXPECT_NE(out.status, SolveStatus::Unsolvable)
                    << NameOf(m) << ", " << size.n << " x " << size.m0 << ", problem " << k;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Numbers beyond the range of doubles

TEST(OutOfRange, InfiniteEntriesEndTheSolveUnfinished) {
    // The objective coefficient times the bound M overflows in the normalising pivot.
    const ProblemInput p = MakeProblem({1.7976931348623157e308, 1}, {{4, 2, 1}, {3, 1, 1}});
    for (Method m : kAllMethods) {
        RecordingHost host(NameOf(m), false);
        const SolveOutcome out = RunSolveCommand(p, host);
        EXPECT_EQ(out.status, SolveStatus::OutOfRange) << NameOf(m);
        EXPECT_EQ(host.unsolvableBoxes, 0);
        const std::size_t title = FindValueTitle(host);
        ASSERT_LT(title, host.lines.size()) << NameOf(m);
        EXPECT_EQ(host.lines[title - 1],
                  "Решение не завершено: числа в таблице вышли за пределы допустимого диапазона.");
    }

    // Overflow inside the auxiliary problem ends it too: the largest sum x1 + x2 is 3e308.
    const ProblemInput aux = MakeProblem({1, 1}, {{1.5e308, 1, 0}, {1.5e308, 0, 1}});
    RecordingHost host(NameOf(Method::Gomory1), false);
    EXPECT_EQ(RunSolveCommand(aux, host).status, SolveStatus::OutOfRange);
    EXPECT_EQ(host.unsolvableBoxes, 0);
}

TEST(OutOfRange, FiniteChecksSeeInfinityAndNaN) {
    SimplexTable t(3, 3);
    const double rows[3][3] = {{0, 1e308, 1}, {1, 1e-10, 1}, {2, -1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = rows[i][j];
    SimplexTable copy = t;
    PivotRows(copy, 3, 2, 1, 2);  // pivot element 1: everything stays finite
    EXPECT_TRUE(PivotedLinesFinite(copy, 3, 2, 2));
    EXPECT_TRUE(EntriesFinite(copy, 3, 2));
    PivotRows(t, 3, 2, 1, 1);  // 1e308 / 1e-10 overflows in row 0
    EXPECT_FALSE(PivotedLinesFinite(t, 3, 2, 1));
    EXPECT_FALSE(EntriesFinite(t, 3, 2));

    // Inside the table, away from the lines a pivot checks, only the whole check sees it.
    copy[2][1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(PivotedLinesFinite(copy, 3, 2, 2));
    EXPECT_FALSE(EntriesFinite(copy, 3, 2));
}

TEST(OutOfRange, NoUnsolvableVerdictOnATableOutOfRange) {
    // Row 3 has no candidate column, which would make it infeasible; but an entry elsewhere is
    // infinite, so the table proves nothing.
    SolverState s = StateFromRows(2, {{0, 1, 1},
                                      {0, -1, 0},
                                      {0, 0, -1},
                                      {-1, 0.5, 1},
                                      {2, std::numeric_limits<double>::infinity(), 1}});
    RecordingHost host;
    DualSimplex(s, host);
    EXPECT_FALSE(s.Unsolvable());
    EXPECT_EQ(host.unsolvableBoxes, 0);
    EXPECT_EQ(s.End, SolveEnd::OutOfRange);
}

// ---------------------------------------------------------------------------------------------
// Cycling of the auxiliary problem

TEST(AuxiliaryProblem, CyclingPhaseOneStillFindsTheLargestSum) {
    // max x1 + x2 with 5 >= 2x1 + x2, 2x1 + 3x2 >= 2, x1 <= 1, x1 + x2 >= 5. The largest sum is
    // 5 (x1 = 0, x2 = 5).
    const ProblemInput p = MakeProblem({1, 1}, {{5, 2, 1}, {-2, -2, -3}, {1, 1, 0}, {-5, -1, -1}});

    // The classroom phase-1 rule, followed on its own, comes back to an earlier table.
    {
        SolverState s = Assembled(p, Method::Gomory1);
        const std::int32_t rows = s.NVar + s.NLim + 1;
        SimplexTable L(rows, 3);
        for (std::int32_t i = 0; i < rows; ++i)
            for (int j = 0; j < 3; ++j) L[i][j] = s.Table[i][j];
        L[0][1] = L[0][2] = -1;
        std::vector<std::vector<double>> seen;
        bool repeated = false;
        for (int step = 0; step < 20 && !repeated; ++step) {
            std::int32_t pr = 0;
            for (std::int32_t i = 1; i < rows && pr == 0; ++i)
                if (L[i][0] < 0) pr = i;
            ASSERT_NE(pr, 0) << "phase 1 ended";
            const std::int32_t col = L[pr][1] < 0 ? 1 : 2;
            std::int32_t q = 0;
            for (std::int32_t i = 1; i < rows; ++i) {
                if (L[i][col] == 0) continue;
                const double r = L[i][0] / L[i][col];
                if (r > 0 && (q == 0 || r < L[q][0] / L[q][col])) q = i;
            }
            PivotRows(L, rows, 2, q, col);
            std::vector<double> flat(L[0], L[0] + rows * 3);
            for (const auto& old : seen) repeated |= old == flat;
            seen.push_back(flat);
        }
        EXPECT_TRUE(repeated);
    }

    SolverState s = Assembled(p, Method::Gomory1);
    RecordingHost host(NameOf(Method::Gomory1), false);
    MakeLNormal(s, host);
    EXPECT_TRUE(s.AuxRuleChanged);
    EXPECT_FALSE(s.Unsolvable());
    ASSERT_FALSE(host.lines.empty());
    EXPECT_EQ(host.lines[0], "5");
    const std::optional<double> sum =
        Enumerate(MakeProblem({1, 1}, p.constraints), {Range(20), Range(20)});
    EXPECT_EQ(sum, 5.0);

    // And the whole solve goes on to the integer optimum.
    RecordingHost whole(NameOf(Method::Gomory1), false);
    SolveOutcome out = RunSolveCommand(p, whole);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.value, *IntegerOptimum(p));
}

TEST(AuxiliaryProblem, SameVariablesInOtherColumnsAreNoCycle) {
    // Phase 1 comes back to the non-basic variables x1, x2, x3 after three pivots, but with x2
    // and x3 in each other's columns; the classroom rule takes another column from there and
    // ends phase 1 four pivots later (phase 2 then finds the sum unbounded). Nothing cycles, so
    // the rule is not changed.
    SolverState s = Assembled(
        MakeProblem({1, 1, 1}, {{-1, 1, -1, -2}, {-3, 0, -2, 2}, {1, -2, 2, 2}}), Method::Gomory1);
    RecordingHost host(NameOf(Method::Gomory1), false);
    MakeLNormal(s, host);
    EXPECT_FALSE(s.AuxRuleChanged);
    EXPECT_TRUE(s.Unsolvable());
    EXPECT_EQ(host.unsolvableBoxes, 1);
    EXPECT_TRUE(host.lines.empty());
}

// The state of `input` assembled for `method` in exact mode.
ExactSolverState ExactAssembled(const ProblemInput& input, Method method) {
    ExactSolverState s;
    s.SolveMethod = method;
    s.Maximise = input.maximise;
    const ExactEntries exact = ReadExactEntries(input);
    AssembleProblem(s, input, &exact);
    return s;
}

// The line just above the closing title of a report.
std::string UnfinishedLine(const RecordingHost& host) {
    const std::size_t title = FindValueTitle(host);
    return title < host.lines.size() && title > 0 ? host.lines[title - 1] : "";
}

TEST(Limits, APassedDeadlineEndsTheSolveInEitherArithmetic) {
    // max 2x1 + 3x2 needs pivots in the auxiliary problem, where the deadline is asked first.
    const ProblemInput p = MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}});
    const auto passed = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    for (Method m : {Method::Gomory1, Method::Gomory3}) {
        SolverState s = Assembled(p, m);
        s.Deadline = passed;
        s.TimeLimitSeconds = 0.5;
        RecordingHost host(NameOf(m), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::TimeLimit) << NameOf(m);
        EXPECT_EQ(s.End, SolveEnd::TimeLimit);
        EXPECT_EQ(UnfinishedLine(host), "Решение не завершено: истекло время решения (0.5 с).");

        ExactSolverState e = ExactAssembled(p, m);
        e.Deadline = passed;
        e.TimeLimitSeconds = 2;
        RecordingHost exactHost(NameOf(m), false);
        EXPECT_EQ(Solve(e, exactHost), SolveStatus::TimeLimit) << NameOf(m);
        EXPECT_EQ(UnfinishedLine(exactHost), "Решение не завершено: истекло время решения (2 с).");
    }
    // A deadline far ahead changes nothing: the same answer as without one.
    SolverState s = Assembled(p, Method::Gomory1);
    s.Deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
    RecordingHost host(NameOf(Method::Gomory1), false);
    EXPECT_EQ(Solve(s, host), SolveStatus::Finished);
}

TEST(Limits, TheTimeLimitOptionReachesTheSolveAndTheCancelStillWins) {
    // A limit of a nanosecond has passed by the first question, in the dual simplex method or in
    // the auxiliary problem.
    SolveOptions options;
    options.timeLimit = 1e-9;
    for (bool exact : {false, true}) {
        options.exact = exact;
        RecordingHost host(NameOf(Method::Gomory1), false);
        const SolveOutcome out =
            RunSolveCommand(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), host, options);
        EXPECT_EQ(out.status, SolveStatus::TimeLimit) << exact;
        EXPECT_EQ(UnfinishedLine(host), "Решение не завершено: истекло время решения (1e-09 с).");
        EXPECT_EQ(host.lines.back(), "");
    }
    RecordingHost cancelled(NameOf(Method::Gomory1), false);
    cancelled.cancelAfter = 0;
    EXPECT_EQ(
        RunSolveCommand(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), cancelled, options).status,
        SolveStatus::Cancelled);
}

TEST(Limits, ExactWorkAndTableBoundsEndTheSolve) {
    const ProblemInput p = MakeProblem({2, 6, 4}, {{23, 5, 2, 7}, {6, 7, 8, 1}, {18, 7, 6, 5}});
    {
        // Every pivot of the auxiliary problem and of the table counts: a bound of one pivot's
        // work ends the solve at its second pivot, wherever that falls.
        ExactSolverState s = ExactAssembled(p, Method::Gomory1);
        s.MaxWorkBits = 1000;
        RecordingHost host(NameOf(Method::Gomory1), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::OutOfRange);
        EXPECT_EQ(s.End, SolveEnd::WorkLimit);
        EXPECT_GT(s.WorkBits, 1000u);
        EXPECT_EQ(UnfinishedLine(host),
                  "Решение не завершено: точная арифметика превысила предел работы (1000 бит в "
                  "таблицах поворотов).");
    }
    {
        ExactSolverState s = ExactAssembled(p, Method::Gomory1);
        s.MaxTableBits = 10;
        RecordingHost host(NameOf(Method::Gomory1), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::OutOfRange);
        EXPECT_EQ(s.End, SolveEnd::TableTooLong);
        EXPECT_EQ(UnfinishedLine(host),
                  "Решение не завершено: дроби таблицы вместе превысили 10 бит.");
    }
    {
        // The default bounds leave the problem its answer, and the work is counted.
        ExactSolverState s = ExactAssembled(p, Method::Gomory1);
        RecordingHost host(NameOf(Method::Gomory1), false);
        EXPECT_EQ(Solve(s, host), SolveStatus::Finished);
        EXPECT_GT(s.WorkBits, 0u);
        EXPECT_LT(s.WorkBits, kMaxExactWorkBits / 1000);
    }
}

// Watches an exact solve: at every pivot of its table, the work charged for it must be that of
// counting every entry of the rows in use, as the charge did before it counted only the rows a
// pivot changed. (The pivots of the auxiliary problem, between the initial table and the
// bounding row, are not told; the first pivot after them is checked from the bounding row on.)
class WorkAudit : public SolveObserver {
public:
    explicit WorkAudit(const ExactSolverState& s) : s_(s) {}
    void OnInitialTable(const TableView&) override { known_ = false; }
    void OnBoundingRow(const BoundingRowStep&) override { Note(); }
    void OnPivot(const PivotStep&) override {
        if (known_ && s_.End != SolveEnd::NumbersTooLong) {
            std::uint64_t bits = 0, work = 0;
            EXPECT_TRUE(ExactTableBits(s_.Table, s_.NRow, s_.NVar, bits, work));
            EXPECT_EQ(s_.WorkBits - before_, work) << "pivot " << s_.PivotsMade;
            ++checked;
        }
        Note();
    }
    void OnLNormalTable(const TableView&) override { Note(); }
    void OnCut(const CutStep&) override { Note(); }
    void OnCutRowDropped(const TableView&) override { Note(); }
    int checked = 0;

private:
    void Note() {
        before_ = s_.WorkBits;
        known_ = true;
    }
    const ExactSolverState& s_;
    std::uint64_t before_ = 0;
    bool known_ = false;
};

TEST(Limits, ExactWorkChargedIsAFullCountOnRandomSolves) {
    std::mt19937 rng(2312);
    int checked = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = std::uniform_int_distribution<int>(2, 6)(rng);
        const int m = std::uniform_int_distribution<int>(2, 6)(rng);
        std::vector<double> objective;
        for (int j = 0; j < n; ++j)
            objective.push_back(std::uniform_int_distribution<int>(1, 9)(rng));
        Rows rows;
        for (int i = 0; i < m; ++i) {
            std::vector<double> row{
                static_cast<double>(std::uniform_int_distribution<int>(5, 40)(rng))};
            for (int j = 0; j < n; ++j)
                row.push_back(std::uniform_int_distribution<int>(0, 9)(rng) / 2.0);
            rows.push_back(row);
        }
        const Method method = std::array{Method::Gomory1, Method::Gomory2, Method::Gomory3,
                                         Method::Dantzig}[static_cast<std::size_t>(trial % 4)];
        ExactSolverState s = ExactAssembled(MakeProblem(objective, rows), method);
        // Now and then a bound the solve reaches, so that it ends on the charge of a pivot.
        if (trial % 5 == 4) s.MaxWorkBits = 20000;
        WorkAudit audit(s);
        Solve(s, audit);
        checked += audit.checked;
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace ilp::testing
