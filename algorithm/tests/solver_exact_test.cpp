// Exact mode: numbers taken exactly from their texts, fraction tables, and whole solves on
// rationals against brute force.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "check/answer_check.h"
#include "algorithm/exact.h"
#include "texts/number_text.h"
#include "algorithm/problem.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"
#include "texts/exact_text.h"

namespace ilp::testing {
namespace {

struct TextCase {
    const char* text;
    char separator;
    const char* exact;  // nullptr: refused
};

class StrToRationalTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StrToRationalTest, TakesTheTextExactly) {
    const TextCase& c = GetParam();
    if (c.exact == nullptr) {
        EXPECT_THROW(StrToRational(c.text, c.separator), EConvertError) << c.text;
        return;
    }
    EXPECT_EQ(RationalText(StrToRational(c.text, c.separator)), c.exact) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToRationalTest, ::testing::Values(
    TextCase{"0.1", '.', "1/10"}, TextCase{"0,1", ',', "1/10"}, TextCase{"2,5e-3", ',', "1/400"},
    TextCase{"-3", '.', "-3"}, TextCase{" 7.50 ", '.', "15/2"}, TextCase{"1e2", '.', "100"},
    TextCase{"1e", '.', "1"}, TextCase{"+0.125E+1", '.', "5/4"}, TextCase{"-0", '.', "0"},
    TextCase{"0.333", '.', "333/1000"}, TextCase{"1e-30", '.', "1/1000000000000000000000000000000"},
    TextCase{"abc", '.', nullptr}, TextCase{"0,1", '.', nullptr}, TextCase{"1e400", '.', nullptr},
    // Fractions: two decimals, the second without a sign and not zero.
    TextCase{"2/9", '.', "2/9"}, TextCase{"-1,5/4", ',', "-3/8"}, TextCase{" 6 / 4 ", '.', "3/2"},
    TextCase{"0.1/0.3", '.', "1/3"}, TextCase{"1e2/3e1", '.', "10/3"}, TextCase{"2/0", '.', nullptr},
    TextCase{"2/-9", '.', nullptr}, TextCase{"1 2/3", '.', nullptr}, TextCase{"2/9/3", '.', nullptr},
    TextCase{"/9", '.', nullptr}, TextCase{"2/", '.', nullptr},
    // Whole numbers, on both sides of the 15 digits read at once.
    TextCase{"-999999999999999", '.', "-999999999999999"}, TextCase{"1000000000000000", '.', "1000000000000000"},
    TextCase{"007", '.', "7"}, TextCase{"-000", '.', "0"}, TextCase{"-", '.', nullptr},
    TextCase{"", '.', nullptr}, TextCase{"999999999999999999", '.', "999999999999999999"},
    TextCase{"-999999999999999999", '.', "-999999999999999999"},
    TextCase{"9999999999999999999", '.', "9999999999999999999"},
    TextCase{"-123456789012345678901234567890", '.', "-123456789012345678901234567890"},
    TextCase{"+12", '.', "12"}, TextCase{"12-", '.', nullptr}));

TEST(RationalText, ReducedFractions) {
    EXPECT_EQ(RationalText(Rational(7, 2)), "7/2");
    EXPECT_EQ(RationalText(Rational(-2, 6)), "-1/3");
    EXPECT_EQ(RationalText(Rational(0)), "0");
    EXPECT_EQ(RationalText(Rational(10, 2)), "5");
}

SolveOptions Exact() {
    SolveOptions options;
    options.exact = true;
    return options;
}

TEST(ExactReport, FractionTablesAndTheHeading) {
    // max 5x1 + 4x2 with 24 >= 6x1 + 4x2, 6 >= x1 + 2x2 (the first algorithm's sample): after the
    // first dual simplex pivot row 0 reads 22, 2, 1/2 exactly.
    RecordingHost host(NameOf(Method::Gomory1), true);
    const SolveOutcome out = RunSolveCommand(MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}}), host, Exact());
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(host.lines.at(0), "Решение задачи по первому алгоритму Гомори (точная арифметика):");
    EXPECT_EQ(host.lines.at(5), " x0   |            0 |           -5 |           -4 |");
    EXPECT_LT(host.Find(" x0   |           22 |            2 |          1/2 |"), host.lines.size());
    EXPECT_LT(host.Find("9/2 = 4.5"), host.lines.size());  // the bounding row's sum S
    EXPECT_EQ(host.lines[host.lines.size() - 2], "20");
    EXPECT_EQ(out.exactValue, "20");
    ASSERT_TRUE(out.exact);
    const AnswerCheck check = CheckOutcome(MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}}), Method::Gomory1, out);
    EXPECT_TRUE(check.Passed()) << check.failure;
    // No cell is noise: every cell of every table is a fraction, none in the double format.
    for (const std::string& line : host.lines) EXPECT_EQ(line.find("E+"), std::string::npos) << line;
}

TEST(ExactReport, ColumnsLineUpAndTheValueShowsItsDecimal) {
    // max x1 + x2 with 1 >= 3x1 + 7x2 and x1 <= 1/3 (entered as texts): value 1/3 exactly.
    ProblemInput p = MakeProblem({1, 1}, {{1, 3, 7}});
    p.constraintTexts = {{"1", "3", "7"}};
    p.intMarks = {false, false};
    RecordingHost host(NameOf(Method::Gomory2), true);
    SolveOptions options = Exact();
    options.decimalSeparator = ',';
    const SolveOutcome out = RunSolveCommand(p, host, options);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(host.lines[host.lines.size() - 2], "1/3 = 0,333333333333333");
    // In every table block the rows are as long as the separator lines: the columns line up.
    std::size_t separatorLength = 0;
    int rows = 0;
    for (const std::string& line : host.lines) {
        if (line.rfind(" -----|", 0) == 0) separatorLength = line.size();
        if (line.rfind(" x", 0) == 0 && separatorLength != 0) {
            EXPECT_EQ(line.size(), separatorLength) << line;
            ++rows;
        }
    }
    EXPECT_GT(rows, 5);
}

TEST(ExactInput, DecimalTextsAreTakenExactly) {
    // max x1 with 0.3 >= 0.1 x1 (texts): x1 = 3 exactly; in doubles 0.3 / 0.1 is 2.9999999999999996.
    ProblemInput p = MakeProblem({1}, {{0.3, 0.1}});
    p.objectiveTexts = {"1"};
    p.constraintTexts = {{"0,3", "0,1"}};
    p.textSeparator = ',';
    RecordingHost host(NameOf(Method::DaltonLlewellyn), false);
    const SolveOutcome out = RunSolveCommand(p, host, Exact());
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.exactValue, "3");
    ASSERT_EQ(out.exactX.size(), 1u);
    EXPECT_EQ(out.exactX[0], "3");
}

TEST(ExactSolve, EqualityConstraintsAndNoiseMakeNoDifference) {
    // Equalities as two opposite rows, and sums such as 0.2 + 0.1 that doubles cannot hold: exact
    // mode solves both without any noise rule.
    ProblemInput eq = MakeProblem({1, 2}, {{4, 5, 4}, {-4, -5, -4}, {6, 4, 6}, {-6, -4, -6}});
    eq.intMarks = {true, true};
    for (Method m : {Method::Gomory1, Method::Gomory2, Method::Gomory3, Method::Dantzig, Method::DaltonLlewellyn}) {
        RecordingHost host(NameOf(m), false);
        const SolveOutcome out = RunSolveCommand(eq, host, Exact());
        EXPECT_EQ(out.status, SolveStatus::Finished) << NameOf(m);
        EXPECT_EQ(out.exactValue, "2") << NameOf(m);
    }
    ProblemInput mixed = MakeProblem({0.7, 0.3}, {{1, 1.4, 1.2}, {5.1, 0.6, 1.5}, {6, 0.2, 1.4}});
    mixed.objectiveTexts = {"0.7", "0.3"};
    mixed.constraintTexts = {{"1", "1.4", "1.2"}, {"5.1", "0.6", "1.5"}, {"6", "0.2", "1.4"}};
    mixed.intMarks = {true};
    RecordingHost host(NameOf(Method::Gomory2), false);
    const SolveOutcome out = RunSolveCommand(mixed, host, Exact());
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.exactValue, "1/4");  // x1 = 0, x2 = 1/1.2
}

TEST(ExactSolve, TheFirstAlgorithmFinishesWhereThePlainRulesGoOnForever) {
    // max 2x1 + 6x2 + 4x3 with 23 >= 5x1 + 2x2 + 7x3, 6 >= 7x1 + 8x2 + x3, 18 >= 7x1 + 6x2 + 5x3:
    // with the classroom rules (doubles) the first algorithm makes a thousand cuts without an
    // end; with the lexicographic dual simplex rule and row 0 first it finishes at 12, x = (0, 0, 3).
    const ProblemInput p = MakeProblem({2, 6, 4}, {{23, 5, 2, 7}, {6, 7, 8, 1}, {18, 7, 6, 5}});
    RecordingHost plain(NameOf(Method::Gomory1), false);
    EXPECT_EQ(RunSolveCommand(p, plain).status, SolveStatus::PassLimit);
    RecordingHost host(NameOf(Method::Gomory1), false);
    const SolveOutcome out = RunSolveCommand(p, host, Exact());
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.exactValue, "12");
    EXPECT_EQ(out.exactX, (std::vector<std::string>{"0", "0", "3"}));
    EXPECT_LT(out.cuts, 20);
}

// Brute force over the integer points of a box, exactly enough for small integer data.
std::optional<double> IntegerOptimum(const ProblemInput& p, int box) {
    const bool maximise = p.maximise;
    std::optional<double> best;
    std::vector<int> x(static_cast<std::size_t>(p.n), 0);
    for (;;) {
        bool ok = true;
        for (const auto& row : p.constraints) {
            double lhs = 0;
            for (int j = 0; j < p.n; ++j) lhs += row[j + 1] * x[j];
            ok = ok && lhs <= row[0];
        }
        if (ok) {
            double v = 0;
            for (int j = 0; j < p.n; ++j) v += p.objective[j] * x[j];
            if (!best || (maximise ? v > *best : v < *best)) best = v;
        }
        int j = 0;
        while (j < p.n && ++x[j] > box) x[j++] = 0;
        if (j == p.n) return best;
    }
}

class ExactSweep : public ::testing::TestWithParam<Method> {};

// Every finished exact solve is the enumerated optimum and passes the exact check; nothing
// feasible is called unsolvable; the first algorithm finishes every problem.
TEST_P(ExactSweep, FinishedSolvesAreTheOptimum) {
    const Method method = GetParam();
    std::mt19937 rng(5150u + static_cast<unsigned>(method));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int finished = 0;
    for (int k = 0; k < 60; ++k) {
        ProblemInput p;
        p.n = pick(2, 3);
        p.m0 = pick(1, 3);
        p.maximise = k % 3 != 0;
        for (int j = 0; j < p.n; ++j) p.objective.push_back(p.maximise ? pick(-1, 9) : pick(0, 9));
        std::vector<double> first = {double(pick(4, 12))};
        for (int j = 0; j < p.n; ++j) first.push_back(pick(1, 4));
        p.constraints.push_back(first);
        for (int i = 1; i < p.m0; ++i) {
            std::vector<double> row = {double(pick(-4, 12))};
            for (int j = 0; j < p.n; ++j) row.push_back(pick(-3, 5));
            p.constraints.push_back(row);
        }
        std::string sets;
        for (int j = 1; j <= p.n; ++j) sets += "x" + std::to_string(j) + ":1,2,3,4,5,6,7,8,9,10,11,12\r\n";
        p.valueSets = sets + ".\r\n";
        p.intMarks.assign(static_cast<std::size_t>(p.n), true);
        const std::optional<double> best = IntegerOptimum(p, 12);
        RecordingHost host(NameOf(method), false);
        SolveOptions options = Exact();
        options.maxPasses = 200;
        const SolveOutcome out = RunSolveCommand(p, host, options);
        SCOPED_TRACE("problem " + std::to_string(k));
        if (out.status == SolveStatus::Finished) {
            ++finished;
            ASSERT_TRUE(best.has_value());
            EXPECT_DOUBLE_EQ(out.value, *best);
            ASSERT_TRUE(out.exact);
            const AnswerCheck check = CheckOutcome(p, method, out);
            EXPECT_TRUE(check.Passed()) << check.failure;
        } else if (out.status == SolveStatus::Unsolvable) {
            EXPECT_FALSE(best.has_value());
        } else {
            EXPECT_NE(method, Method::Gomory1) << "the first algorithm always finishes in exact mode";
        }
    }
    EXPECT_GT(finished, 30);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, ExactSweep,
                         ::testing::Values(Method::Gomory1, Method::Gomory2, Method::Gomory3,
                                           Method::Dantzig, Method::DaltonLlewellyn),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace ilp::testing
