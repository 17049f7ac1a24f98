// The steps of the methods on the worked examples: pivots, the l-normalisation, the termination
// tests and the cuts of the five methods.
#include <gtest/gtest.h>

#include <cmath>

#include "algorithm/cuts.h"
#include "algorithm/simplex.h"
#include "algorithm/solve.h"
#include "testing/recording_host.h"
#include "algorithm/value_sets.h"
#include "runner/solve_command.h"

namespace ilp::testing {
namespace {

using Rows = std::vector<std::vector<double>>;

// ---------------------------------------------------------------------------------------------
// Pivot, RatioColumn, DualSimplex, ColumnsLexPositive

TEST(Pivot, CutRowTakesCutVarAndPivotRowBecomesUnit) {
    // NLim is 1 and there are two variables: row 0 is the objective, rows 1 and 2 are the
    // variables, row 3 is the bounding row and row 4 is the cut row. The pivot element is the cut
    // row's -0.25 in column 1.
    SolverState s = StateFromRows(1, {{0, 1, 3}, {0, -1, 0}, {0, 0, -1}, {4, 1, 1}, {-0.5, -0.25, -0.75}});
    s.NRow = 5;  // the cut row (row 4 = n + NLim + 1) counted in
    s.CutVar = 7;
    RecordingHost host;
    Pivot(s, host, 4, 1, PivotKind::Cut);
    EXPECT_EQ(s.ColVar, (std::vector<std::int32_t>{7, 2}));
    EXPECT_EQ(host.lines.at(0), "(x7 , x1)");
    // The pivot row becomes the unit row of the variable that left the column labels, here x1 in
    // column 1.
    EXPECT_EQ(Row(s, 4), (std::vector<double>{0, -1, 0}));
    // Row 0: 0 - (-0.5 * 1) / -0.25 = -2; column 1: (-1 * 1) / -0.25 = 4; 3 - (-0.75 * 1) / -0.25 = 0.
    EXPECT_EQ(Row(s, 0), (std::vector<double>{-2, 4, 0}));

    Pivot(s, host, 3, 2, PivotKind::Normalising);  // row 3 is a bounding row
    EXPECT_EQ(s.ColVar, (std::vector<std::int32_t>{7, 3}));
    EXPECT_EQ(host.lines.at(2), "(x3 , x2)");
}

TEST(Pivot, NoTraceWithoutAllIterations) {
    SolverState s = StateFromRows(1, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-2, -1, -1}});
    // The second argument false turns off all iterations. The pivot still counts in PivotsMade but
    // writes nothing.
    RecordingHost host(kMethodNames[0], false);
    Pivot(s, host, 3, 2, PivotKind::DualSimplex);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(s.PivotsMade, 1);
}

struct RatioCase {
    std::vector<double> top, cut;
    std::int32_t column;
};
class RatioColumnTest : public ::testing::TestWithParam<RatioCase> {};

// The table is the objective row, one unit row per column, and the cut row last, with NLim 1. A
// column qualifies when its cut entry is below -1e-9, and its ratio is top[j] / |cut[j]|. The
// least ratio wins, with the lower column on ties, and 0 means none qualifies. For {9, 2, 3} and
// {-0.5, -0.5, -1}, column 1 gives 2 / 0.5 = 4 and column 2 gives 3 / 1 = 3, so the answer is 2.
TEST_P(RatioColumnTest, PicksLeastRatioLowestOnTies) {
    const RatioCase& c = GetParam();
    Rows rows(1, c.top);
    for (std::size_t i = 1; i < c.top.size(); ++i) {
        rows.emplace_back(c.top.size(), 0.0);
        rows.back()[i] = -1;
    }
    rows.push_back(c.cut);
    SolverState s = StateFromRows(1, rows);
    EXPECT_EQ(RatioColumn(s, static_cast<std::int32_t>(rows.size()) - 1), c.column);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatioColumnTest, ::testing::Values(
    RatioCase{{9, 1, 3}, {-0.5, -0.25, -0.75}, 1},        // equal ratios 4 and 4
    RatioCase{{9, 2, 3}, {-0.5, -0.5, -1}, 2},            // ratios 4 and 3
    RatioCase{{9, 1, 1, 1}, {-0.5, -1e-10, -0.25, 0}, 2}, // -1e-10 is noise
    RatioCase{{9, 1, 1}, {-0.5, -1e-9, 0}, 0},            // exactly -1e-9 is no candidate
    RatioCase{{9, 1, 1}, {-0.5, 0.5, -0.0}, 0}));

TEST(DualSimplex, FeasibleTableIsLeftAloneSilently) {
    // Every constant is non-negative, and -0.0 counts as non-negative too, so no pivot is made and
    // nothing is written.
    SolverState s = StateFromRows(1, {{0, 1, 1}, {0, -1, 0}, {-0.0, 0, -1}, {2, -1, -1}});
    RecordingHost host;
    DualSimplex(s, host);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(s.PivotsMade, 0);
}

TEST(DualSimplex, EqualSmallestConstantsTakeTheLowerRow) {
    // Rows 3 and 4 both have the constant -2. The lower-numbered row 3 pivots, so its label x3
    // appears in the trace.
    SolverState s = StateFromRows(2, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-2, -1, 0}, {-2, 0, -1}});
    RecordingHost host;
    DualSimplex(s, host);
    EXPECT_EQ(host.lines.at(0), "(x3 , x1)");
}

TEST(DualSimplex, RowWithoutCandidateIsUnsolvable) {
    // x3 = -1 - 1e-10 * (-x1): negative entries only within the tolerance.
    SolverState s = StateFromRows(1, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-1, -1e-10, 2}});
    RecordingHost host;
    DualSimplex(s, host);
    EXPECT_TRUE(s.Unsolvable());
    EXPECT_EQ(host.unsolvableBoxes, 1);
    EXPECT_TRUE(host.lines.empty());
}

TEST(ColumnsLexPositive, FirstNonZeroEntryDecides) {
    // Each column j >= 1 is read from row 0 down, and its first non-zero entry must be positive.
    // Column 1 of the first table, (0, 0, -1), fails. In the last table, column 2 is all zeros and
    // has no positive first entry, so that table fails.
    EXPECT_FALSE(ColumnsLexPositive(StateFromRows(0, {{0, 0}, {0, 0}, {0, -1}})));
    EXPECT_TRUE(ColumnsLexPositive(StateFromRows(0, {{0, 0}, {0, 2}, {0, -1}})));
    EXPECT_TRUE(ColumnsLexPositive(StateFromRows(0, {{0, 3}, {0, -1}})));
    EXPECT_FALSE(ColumnsLexPositive(StateFromRows(0, {{0, 3, 0}, {0, -1, 0}, {0, 0, 0}})));
}

TEST(DropCutRow, LowersRowCountAndPrintsOnlyWithAllIterations) {
    SolverState s = StateFromRows(0, {{0, 1}, {0, -1}, {0, -1}});
    RecordingHost quiet(kMethodNames[0], false);
    // NRow goes from 3 to 2. The second call, with a host built with no arguments, writes four
    // lines.
    DropCutRow(s, quiet);
    EXPECT_EQ(s.NRow, 2);
    EXPECT_TRUE(quiet.lines.empty());
    RecordingHost loud;
    DropCutRow(s, loud);
    EXPECT_EQ(loud.lines.size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// MakeLNormal

TEST(MakeLNormal, UsesAnExistingBoundingConstraint) {
    // max x1 + 2x2, 4 >= x1 + x2, 3 >= x2.
    SolverState s = Assembled(MakeProblem({1, 2}, {{4, 1, 1}, {3, 0, 1}}), Method::Gomory1);
    RecordingHost host;
    // Row 3, (4, 1, 1), is already a bounding row: its constant is positive and every coefficient
    // is 1. The pivot is on its column 2, where the objective entry -2 is the more negative. Row 0
    // becomes (0 - (4 * -2) / 1, -1 + 2, 2) = (8, 1, 2), and row 4, (3, 0, 1), becomes (3 - 4, -1,
    // -1).
    MakeLNormal(s, host);
    EXPECT_EQ(Row(s, 0), (std::vector<double>{8, 1, 2}));
    EXPECT_EQ(Row(s, 1), (std::vector<double>{0, -1, 0}));
    EXPECT_EQ(Row(s, 2), (std::vector<double>{4, 1, 1}));
    EXPECT_EQ(Row(s, 3), (std::vector<double>{0, 0, -1}));
    EXPECT_EQ(Row(s, 4), (std::vector<double>{-1, -1, -1}));
    EXPECT_EQ(s.ColVar, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(s.NRow, 5);
    EXPECT_EQ(host.lines.at(0), "(x3 , x2)");
    EXPECT_EQ(host.lines.at(1), "");
    EXPECT_EQ(host.lines.at(2), "l-нормальная таблица:");
    // The trace, an empty line, the title, and a twelve-line table: heading, rule, and five rows
    // each with its rule.
    EXPECT_EQ(host.lines.size(), 3u + 12u);

    // Row 4's constant -1 now drives a dual simplex pivot. Column 1's ratio 1/1 beats column 2's
    // 2/1, so T[0][0] drops from 8 to 7.
    DualSimplex(s, host);
    EXPECT_EQ(s.Table[0][0], 7);
    EXPECT_EQ(host.lines.at(15), "(x4 , x1)");
}

class LNormalSeparatorTest : public ::testing::TestWithParam<char> {};

TEST_P(LNormalSeparatorTest, AddsBoundingConstraintFromTheAuxiliaryProblem) {
    // max 2x1 + 3x2, 6 >= 2x1 + x2, 7 >= x1 + 3x2: the sum reaches 3.8 at most.
    const char sep = GetParam();
    // The auxiliary problem maximises x1 + x2 and reaches 3.8 at x1 = 2.2, x2 = 1.6. The added row
    // is (M, 1, 1) with M = 4, one above the sum's whole part, so NLim grows to 3.
    SolverState s = Assembled(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), Method::Gomory1);
    RecordingHost host;
    host.separator = sep;
    MakeLNormal(s, host);
    EXPECT_FALSE(s.Unsolvable());
    EXPECT_EQ(s.NLim, 3);
    EXPECT_EQ(s.NRow, 6);
    // After the pivot on the new row 5 in column 2, row 0's constant is 0 - (4 * -3) / 1 = 12. Row
    // 3 becomes (6 - 4, 2 - 1, -1), and row 4 becomes (7 - 12, 1 - 3, -3).
    EXPECT_EQ(Row(s, 0), (std::vector<double>{12, 1, 3}));
    EXPECT_EQ(Row(s, 3), (std::vector<double>{2, 1, -1}));
    EXPECT_EQ(Row(s, 4), (std::vector<double>{-5, -2, -3}));
    EXPECT_EQ(Row(s, 5), (std::vector<double>{0, 0, -1}));
    EXPECT_EQ(s.ColVar, (std::vector<std::int32_t>{1, 5}));
    ASSERT_GE(host.lines.size(), 4u);
    EXPECT_EQ(host.lines[0], sep == '.' ? "3.8" : "3,8");
    EXPECT_EQ(host.lines[1], "");
    EXPECT_EQ(host.lines[2], "Дополним еще одним ограничением:");
    // The lines are the sum, an empty line and the title, then the extended table with six rows:
    // heading and rule plus six rows each with its rule, 2 + 12 lines. The trace follows them.
    const std::size_t trace = 3 + 2 + 2 * 6;
    EXPECT_EQ(host.lines.at(trace), "(x5 , x2)");
    EXPECT_EQ(host.lines.at(trace + 2), "l-нормальная таблица:");
    EXPECT_EQ(host.lines.size(), trace + 3 + 14);
    // Once the bound is added, LTable is left with no rows.
    EXPECT_TRUE(s.LTable.Rows() == 0);

    // Without all iterations, only the line with the auxiliary sum is written.
    RecordingHost quiet(kMethodNames[0], false);
    quiet.separator = sep;
    SolverState q = Assembled(MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}), Method::Gomory1);
    MakeLNormal(q, quiet);
    EXPECT_EQ(quiet.lines, (std::vector<std::string>{sep == '.' ? "3.8" : "3,8"}));
}

INSTANTIATE_TEST_SUITE_P(Separators, LNormalSeparatorTest, ::testing::Values('.', ','));

TEST(MakeLNormal, WholeAndFractionalSumsGiveTheSameBound) {
    for (double b : {7.0, 7.9}) {
        SolverState s = Assembled(MakeProblem({1, 1}, {{b, 1, 0}, {0, 0, 1}}), Method::Gomory1);
        RecordingHost host(kMethodNames[0], false);
        // The normalising pivot on (M, 1, 1) in column 1 turns T[0][0] = 0 into 0 - (M * -1) / 1.
        MakeLNormal(s, host);
        ASSERT_FALSE(s.Unsolvable());
        EXPECT_EQ(s.NLim, 3);
        EXPECT_EQ(s.Table[0][0], 8) << b;  // T[0][0] = 0 - (8 * -1) / 1
    }
}

TEST(MakeLNormal, RowsThatAreNotBoundingConstraints) {
    // (0, 1, 1) has M <= 0, (5, 1, 0.999) a coefficient other than 1: both are passed over, and
    // of the two real ones the lower row wins.
    SolverState s = Assembled(
        MakeProblem({1, 1}, {{0, 1, 1}, {5, 1, 0.999}, {6, 1, 1}, {3, 1, 1}}), Method::Gomory1);
    RecordingHost host;
    MakeLNormal(s, host);
    // Row 5, (6, 1, 1), is taken: its label x5 shows in the trace. Because a bounding row already
    // exists, no row is added and NLim stays 4.
    EXPECT_EQ(host.lines.at(0), "(x5 , x1)");  // equal objective entries: column 1
    EXPECT_EQ(s.NLim, 4);
}

TEST(MakeLNormal, LNormalTableIsLeftAlone) {
    // MakeProblem maximises by default, so row 0 holds (0, 1, 2). With no negative objective entry
    // the table is already l-normal.
    SolverState s = Assembled(MakeProblem({-1, -2}, {{4, 1, 1}}), Method::Gomory1);
    RecordingHost host;
    MakeLNormal(s, host);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(s.PivotsMade, 0);
}

TEST(MakeLNormal, UnsolvableCasesLeaveTheTableAsItWas) {
    // max x1 with -1 >= x1 (phase 1 finds no negative coefficient); max x1 + x2 with only
    // 3 >= x1 (the sum is unbounded).
    for (const ProblemInput& p : {MakeProblem({1}, {{-1, 1}}), MakeProblem({1, 1}, {{3, 1, 0}})}) {
        SolverState s = Assembled(p, Method::Gomory1);
        const std::vector<double> top = Row(s, 0);
        const std::int32_t nlim = s.NLim, nrow = s.NRow;
        RecordingHost host;
        // Both failures leave row 0, NLim, NRow and the column labels as they were before the
        // call. The host shows its unsolvable box once and no line.
        MakeLNormal(s, host);
        EXPECT_TRUE(s.Unsolvable());
        EXPECT_EQ(host.unsolvableBoxes, 1);
        EXPECT_TRUE(host.lines.empty());
        EXPECT_EQ(Row(s, 0), top);
        EXPECT_EQ(s.NLim, nlim);
        EXPECT_EQ(s.NRow, nrow);
        EXPECT_EQ(s.ColVar[0], 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Termination tests

TEST(FindGenRow, NearIntegerValues) {
    // Row 1's 2.9999999996 lies inside the tolerance and is set to exactly 3. Row 2's 3.0000000004
    // is accepted but kept as it is.
    SolverState s = StateFromRows(1, {{0, 1}, {2.9999999996, -1}, {3.0000000004, 1}});
    EXPECT_TRUE(FindGenRow(s).accepted);
    EXPECT_EQ(s.Table[1][0], 3);
    EXPECT_EQ(s.Table[2][0], 3.0000000004);

    // 2.999999998 is 2e-9 away from 3, which is outside the tolerance, so row 2 becomes the
    // generating row.
    SolverState f = StateFromRows(1, {{0, 1}, {3, -1}, {2.999999998, 1}});
    const TerminationTest test = FindGenRow(f);
    EXPECT_FALSE(test.accepted);
    EXPECT_EQ(test.genRow, 2);  // a slack variable's row
}

TEST(FindGenRow, SideEffectFreeVariantAgrees) {
    SolverState s = StateFromRows(1, {{0, 1}, {2.9999999996, -1}, {1, 1}});
    // The verdict matches FindGenRow but rounds nothing: row 1 keeps 2.9999999996. A fractional
    // 1.5 and a negative -1 are both rejected.
    EXPECT_TRUE(SolutionAccepted(s));
    EXPECT_EQ(s.Table[1][0], 2.9999999996);
    s.Table[2][0] = 1.5;
    EXPECT_FALSE(SolutionAccepted(s));
    s.Table[2][0] = -1;
    EXPECT_FALSE(SolutionAccepted(s));  // not even feasible
}

TEST(FindGenRow, GomoryTwoSkipsContinuousRowsButRoundsThem) {
    SolverState s = StateFromRows(1, {{0, 1, 1}, {0.5, -1, 0}, {1.5, 0, -1}, {4.9999999999, 1, 1}},
                                  Method::Gomory2);
    // IntVar marks x2 as integer, so its 1.5 in row 2 generates the cut, while x1's 0.5 passes.
    // With no marks, everything is accepted, and row 3's 4.9999999999 is still set to 5.
    s.IntVar = {0, 1, 0};
    const TerminationTest test = FindGenRow(s);
    EXPECT_FALSE(test.accepted);
    EXPECT_EQ(test.genRow, 2);
    s.IntVar = {0, 0, 0};
    EXPECT_TRUE(FindGenRow(s).accepted);
    EXPECT_EQ(s.Table[3][0], 5);
}

TEST(FindGenRow, DaltonLlewellynAcceptsAdmissibleValuesOnly) {
    for (double x : {0.0, 2.0, 5.0, 1.0, 3.5}) {
        SolverState s = StateFromRows(1, {{0, 1, 1}, {x, -1, 0}, {1.5, 0, -1}, {1, 1, 1}},
                                      Method::DaltonLlewellyn);
        ValueSet set{};
        // A ValueSet holds its count at index 0, then its values: {0, 2, 5} for x1. DLSets[k]
        // belongs to x(k + 1). Here x2 = 1.5 under a set holding only 0 does not stop acceptance.
        // Only x1's values 1 and 3.5 make row 1 the generating row.
        set[0] = 3; set[1] = 0; set[2] = 2; set[3] = 5;
        ValueSet none{};
        none[0] = 1;
        s.DLSets = {set, none, none};
        const bool admissible = x == 0 || x == 2 || x == 5;
        const TerminationTest test = FindGenRow(s);
        EXPECT_EQ(test.accepted, admissible) << x;
        if (!admissible) {
            EXPECT_EQ(test.genRow, 1);
        }
    }
}

TEST(FindGenRow3, FirstNegativeValue) {
    // -0.0 does not count as negative. Once rows 2 and 3 are negative, row 2, the first of them,
    // is picked.
    SolverState s = StateFromRows(2, {{0, 1}, {-0.0, -1}, {0, 1}, {0, 1}}, Method::Gomory3);
    EXPECT_TRUE(FindGenRow3(s).accepted);
    s.Table[3][0] = -1;
    s.Table[2][0] = -2;
    const TerminationTest test = FindGenRow3(s);
    EXPECT_FALSE(test.accepted);
    EXPECT_EQ(test.genRow, 2);
}

// ---------------------------------------------------------------------------------------------
// Cuts

// A state with `n` columns, NLim = 0, whose row 1 is the generating row `g` (rows 2..n hold
// nothing of interest); the cut goes to row n + 1. The tests pass row 1 as the generating row.
SolverState WithGeneratingRow(const std::vector<double>& g, Method method) {
    // There are n = g.size() - 1 columns and rows 0 to n, all zero except row 1. With NLim 0 the
    // cut goes to row n + 1, the row that CutRow reads.
    const std::size_t n = g.size() - 1;
    Rows rows(n + 1, std::vector<double>(n + 1, 0.0));
    rows[1] = g;
    return StateFromRows(0, rows, method);
}

std::vector<double> CutRow(const SolverState& s) { return Row(s, s.CutRow()); }

TEST(MakeCut, GomoryFirst) {
    // Each cut entry is minus the fractional part: 2.5 gives -0.5, 0.25 gives -0.25, and -0.25
    // gives -0.75 because the fractional part of a negative number is measured up from its floor.
    // The whole coefficients 3 and 0 give -0.0. CutVar is n + NLim + 1 = 5.
    SolverState s = WithGeneratingRow({2.5, 0.25, -0.25, 3, 0}, Method::Gomory1);
    MakeCut(s, 1);
    const std::vector<double> cut = CutRow(s);
    EXPECT_EQ(cut, (std::vector<double>{-0.5, -0.25, -0.75, 0, 0}));
    EXPECT_TRUE(std::signbit(cut[3]) && std::signbit(cut[4]));
    EXPECT_EQ(s.CutVar, 5);

    // The fractional part of -1e-15 is 1 - 1e-15, so that entry only comes near -1, while 1e-15
    // gives exactly -1e-15.
    SolverState t = WithGeneratingRow({1.5, 1e-15, -1e-15}, Method::Gomory1);
    MakeCut(t, 1);
    EXPECT_EQ(t.Table[3][1], -1e-15);
    EXPECT_NEAR(t.Table[3][2], -1, 1e-14);
}

TEST(MakeCut, IntegralCoefficientsMakeTheSolveUnsolvable) {
    // Constant 1.5, coefficients 2 and -1: the cut row has no usable column, which is what
    // makes the cut loop report "Задача неразрешима" (a whole run: Unsolvable.NoIntegerPoint).
    SolverState s = WithGeneratingRow({1.5, 2, -1}, Method::Gomory1);
    MakeCut(s, 1);
    EXPECT_EQ(CutRow(s), (std::vector<double>{-0.5, 0, 0}));
    EXPECT_EQ(RatioColumn(s, s.CutRow()), 0);
}

TEST(MakeCut, CutVarIsAboveEveryLabel) {
    SolverState s = WithGeneratingRow({2.5, 0.5, 0.5}, Method::Gomory1);
    s.NLim = 3;  // 2 variables, 3 constraints: the cut row is 6
    s.Table = SimplexTable(9, 3);
    s.Table[1][0] = 2.5; s.Table[1][1] = 0.5; s.Table[1][2] = 0.5;
    MakeCut(s, 1);
    // CutVar is n + NLim + 1 = 6 unless a column label is already 6 or more. With label 6 present
    // it becomes 7, one above the largest label.
    EXPECT_EQ(s.CutVar, 6);
    s.ColVar = {6, 2};
    MakeCut(s, 1);
    EXPECT_EQ(s.CutVar, 7);
    s.ColVar = {1, 3};
    MakeCut(s, 1);
    EXPECT_EQ(s.CutVar, 6);
}

TEST(MakeCut, GomorySecond) {
    SolverState s = WithGeneratingRow({2.25, 0.5, 1.125, 2, -0.6}, Method::Gomory2);
    s.ColVar = {1, 2, 3, 4};
    // The constant's fractional part is f0 = 0.25. Columns 1 and 2 are integer. Column 1's f = 0.5
    // > f0 gives -f0(1 - f)/(1 - f0) = -1/6, and column 2's f = 0.125 <= f0 gives -f. Continuous
    // column 3 has a >= 0 and gives -a = -2. Continuous column 4 has a < 0 and gives f0 * a / (1 -
    // f0) = -0.2.
    s.IntVar = {1, 1, 0, 0};
    MakeCut(s, 1);
    const std::vector<double> cut = CutRow(s);
    EXPECT_EQ(cut[0], -0.25);
    EXPECT_EQ(cut[1], -0.25 * (1 - 0.5) / (1 - 0.25));
    EXPECT_NEAR(cut[1], -1.0 / 6, 1e-15);
    EXPECT_EQ(cut[2], -0.125);
    EXPECT_EQ(cut[3], -2);
    EXPECT_EQ(cut[4], 0.25 * -0.6 / (1 - 0.25));
    EXPECT_NEAR(cut[4], -0.2, 1e-15);

    // Integral coefficients of integer columns give zero; a tie f = f0 gives -f0; a column
    // labelled by a cut variable (beyond the flags) is continuous.
    SolverState t = WithGeneratingRow({1.25, -2, 0, 3.25, 0.5}, Method::Gomory2);
    t.ColVar = {1, 2, 3, 9};
    t.IntVar = {1, 1, 1, 1};
    MakeCut(t, 1);
    EXPECT_EQ(CutRow(t), (std::vector<double>{-0.25, 0, 0, -0.25, -0.5}));

    SolverState u = WithGeneratingRow({2.5, -0.5}, Method::Gomory2);
    u.IntVar = {0};
    MakeCut(u, 1);
    EXPECT_EQ(CutRow(u), (std::vector<double>{-0.5, -0.5}));
}

TEST(MakeCut, Dantzig) {
    SolverState s = WithGeneratingRow({2.5, 0.3, 7, -4}, Method::Dantzig);
    MakeCut(s, 1);
    // For these values every entry of the cut row is -1: the constant and each column.
    EXPECT_EQ(CutRow(s), (std::vector<double>{-1, -1, -1, -1}));
}

// The layout is the count at index 0, then 0 at index 1, then the given values. The count includes
// the 0, so SetOf({2, 5}) is {3; 0, 2, 5}, and SetOf({}) holds only 0.
ValueSet SetOf(std::initializer_list<std::int32_t> values) {
    ValueSet set{};
    set[1] = 0;
    std::int32_t k = 1;
    for (std::int32_t v : values) set[++k] = v;
    set[0] = k;
    return set;
}

TEST(MakeCut, DaltonLlewellyn) {
    SolverState s = WithGeneratingRow({3.5, 1.5, -0.5}, Method::DaltonLlewellyn);
    s.DLSets = {SetOf({2, 5}), SetOf({})};
    // x1 = 3.5 lies between the neighbours 2 and 5. The constant is -(3.5 - 2) = -1.5. The
    // negative coefficient -0.5 gives -0.5 * 1.5 / (5 - 3.5) = -0.5, and the positive 1.5 gives
    // -1.5.
    MakeCut(s, 1);
    EXPECT_EQ(CutRow(s), (std::vector<double>{-1.5, -1.5, -0.5}));

    SolverState t = WithGeneratingRow({0.4, -1}, Method::DaltonLlewellyn);
    // x1 = 0.4 lies between 0 and 2. The constant is -0.4, and the coefficient -1 gives -1 * 0.4 /
    // 1.6 = -0.25.
    t.DLSets = {SetOf({2, 5})};
    MakeCut(t, 1);
    EXPECT_EQ(t.Table[2][0], -0.4);
    EXPECT_EQ(t.Table[2][1], -1 * 0.4 / (2 - 0.4));
    EXPECT_NEAR(t.Table[2][1], -0.25, 1e-15);
}

TEST(MakeCut, DaltonLlewellynWithoutUpperOrLowerNeighbour) {
    // Above the last value 5: only x <= 5 is possible, and only columns with a positive
    // coefficient can lower x; the others get 0.
    SolverState s = WithGeneratingRow({6.5, 1.5, -0.5}, Method::DaltonLlewellyn);
    s.DLSets = {SetOf({2, 5}), SetOf({})};
    MakeCut(s, 1);
    EXPECT_EQ(CutRow(s), (std::vector<double>{-1.5, -1.5, 0}));

    // Below the value 0: only x >= 0 is possible, and only negative coefficients can raise x.
    SolverState t = WithGeneratingRow({-0.5, 1.5, -2}, Method::DaltonLlewellyn);
    t.DLSets = {SetOf({2, 5}), SetOf({})};
    MakeCut(t, 1);
    EXPECT_EQ(CutRow(t), (std::vector<double>{-0.5, 0, -2}));
}

struct Cut3Case {
    std::vector<double> g, cut;
};
class MakeCut3Test : public ::testing::TestWithParam<Cut3Case> {};

TEST_P(MakeCut3Test, DividesByTheMostNegativeCoefficientAndRoundsDown) {
    // Every entry is divided by the absolute value of the most negative coefficient and rounded
    // down. For {-5, -2, 3, -4} the divisor is 4: floor(-1.25) = -2, floor(-0.5) = -1, floor(0.75)
    // = 0 and -1.
    SolverState s = WithGeneratingRow(GetParam().g, Method::Gomory3);
    MakeCut3(s, 1);
    EXPECT_EQ(CutRow(s), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeCut3Test, ::testing::Values(
    Cut3Case{{-5, -2, 3, -4}, {-2, -1, 0, -1}},
    Cut3Case{{-3, -3, 6}, {-1, -1, 2}},
    Cut3Case{{-1, -1, -1}, {-1, -1, -1}},
    Cut3Case{{-2.0000000001, -1, 2.9999999999}, {-2, -1, 2}},
    Cut3Case{{-3, 0, 2}, {0, 0, 0}},           // no negative coefficient: no cut, zeros
    Cut3Case{{-3, 1e300, 2}, {0, 0, 0}},
    // The quotient -inf saturates to the least 32-bit integer, then one is taken off: defined.
    Cut3Case{{-1e300, -1e-300, 0}, {-2147483649.0, -1, 0}}));

TEST(MakeCut3, PivotColumnFromTheGeneratingRow) {
    // Generating row (-3, -2, 0, -5), row 0 = (9, 4, 1, 4): candidates 1 and 3 with equal
    // objective entries; column 1.
    SolverState s = WithGeneratingRow({-3, -2, 0, -5}, Method::Gomory3);
    s.Table[0][0] = 9; s.Table[0][1] = 4; s.Table[0][2] = 1; s.Table[0][3] = 4;
    MakeCut3(s, 1);
    EXPECT_EQ(AllIntegerColumn(s, 1), 1);
    s.Table[0][3] = 3;
    EXPECT_EQ(AllIntegerColumn(s, 1), 3);

    // A coefficient whose quotient rounds to 0 gives no pivot element: its column is passed over.
    SolverState t = WithGeneratingRow({-5, -1e-12, -4}, Method::Gomory3);
    t.Table[0][1] = 1; t.Table[0][2] = 2;
    MakeCut3(t, 1);
    EXPECT_EQ(CutRow(t), (std::vector<double>{-2, 0, -1}));
    EXPECT_EQ(AllIntegerColumn(t, 1), 2);

    // No negative coefficient means a zero cut and no qualifying column, so the answer is 0.
    SolverState u = WithGeneratingRow({-5, 1, 0}, Method::Gomory3);
    MakeCut3(u, 1);
    EXPECT_EQ(AllIntegerColumn(u, 1), 0);
}

TEST(MakeLNormal, SumsBeyondTheIntegerRange) {
    // max x1 + x2 with x1, x2 <= 3e9: S = 6e9 does not fit 32 bits; M is still S + 1.
    SolverState s = Assembled(MakeProblem({1, 1}, {{3e9, 1, 0}, {3e9, 0, 1}}), Method::Gomory1);
    RecordingHost host(kMethodNames[0], false);
    MakeLNormal(s, host);
    ASSERT_FALSE(s.Unsolvable());
    EXPECT_EQ(host.lines.at(0), "6000000000");
    EXPECT_EQ(s.Table[0][0], 6000000001.0);

    // The integer test and the cut keep such values whole instead of saturating them.
    RecordingHost whole(kMethodNames[0], false);
    SolveOutcome out = RunSolveCommand(MakeProblem({1, 1}, {{3e9, 1, 0}, {3e9, 0, 1}}), whole);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    EXPECT_EQ(out.value, 6e9);
    // The fractional part is the value minus its floor, so -3e9 - 0.25 gives 0.75, kept exact at
    // this scale.
    EXPECT_EQ(FractionalPart(3e9 + 0.5), 0.5);
    EXPECT_EQ(FractionalPart(-3e9 - 0.25), 0.75);
}

TEST(MakeCut3, CutVarCountsTheConstraints) {
    // With three columns and NLim 2, CutVar is 3 + 2 + 1 = 6.
    SolverState s = WithGeneratingRow({-1, -1, -1, -1}, Method::Gomory3);
    s.NLim = 2;
    s.Table = SimplexTable(8, 4);
    s.Table[1][0] = -1; s.Table[1][1] = -1;
    MakeCut3(s, 1);
    EXPECT_EQ(s.CutVar, 6);
}

// ---------------------------------------------------------------------------------------------
// Assembly and the value-set text

TEST(Assembly, RowsOfTheTable) {
    ProblemInput p = MakeProblem({3, 2, 0}, {{23, 6, 2, 45}, {1}});
    SolverState s = Assembled(p, Method::Gomory1);
    // When maximising, row 0 holds the negated objective. The third entry is -0.0 because 0 is
    // multiplied by -1.
    EXPECT_EQ(Row(s, 0), (std::vector<double>{0, -3, -2, 0}));
    EXPECT_TRUE(std::signbit(s.Table[0][3]));  // 0 * (-1)
    EXPECT_EQ(Row(s, 2), (std::vector<double>{0, 0, -1, 0}));
    // Row 4, the first constraint, is copied as given. Row 5, the short row {1}, is padded with
    // zeros.
    EXPECT_EQ(Row(s, 4), (std::vector<double>{23, 6, 2, 45}));
    EXPECT_EQ(Row(s, 5), (std::vector<double>{1, 0, 0, 0}));  // short row: zeros
    EXPECT_EQ(s.NRow, 6);
    // NRow is 1 + 3 variables + 2 constraints = 6, and the table holds two rows more than that.
    EXPECT_EQ(s.Table.Rows(), 8u);

    p.maximise = false;
    EXPECT_EQ(Row(Assembled(p, Method::Gomory1), 0), (std::vector<double>{0, 3, 2, 0}));
    p.objective = {3};  // short objective: zeros
    EXPECT_EQ(Row(Assembled(p, Method::Gomory1), 0), (std::vector<double>{0, 3, 0, 0}));
}

TEST(Assembly, IntegralityMarksShorterListIsUnmarked) {
    ProblemInput p = MakeProblem({1, 1}, {{1, 1, 1}, {1, 1, 1}});
    // There is one flag per variable and per constraint, four in all here. A shorter list is
    // padded with 0.
    p.intMarks = {true, false, false, true};
    EXPECT_EQ(Assembled(p, Method::Gomory2).IntVar, (std::vector<std::int32_t>{1, 0, 0, 1}));
    p.intMarks = {true};
    EXPECT_EQ(Assembled(p, Method::Gomory2).IntVar, (std::vector<std::int32_t>{1, 0, 0, 0}));
}

TEST(Assembly, ValueBoundRows) {
    ProblemInput p = MakeProblem({1, 1}, {{10, 1, 1}, {10, 1, 1}});
    p.valueSets = "x1:1,2,3\r\nx2:5.\r\n";
    // A variable with a set gains a bound row: its last listed value, with a coefficient of 1 in
    // its own column. Here x1 gets 3 and x2 gets 5, NLim goes from 2 to 4, and NRow becomes 7.
    SolverState s = Assembled(p, Method::DaltonLlewellyn);
    EXPECT_EQ(s.NLim, 4);
    EXPECT_EQ(s.NRow, 7);
    EXPECT_EQ(Row(s, 5), (std::vector<double>{3, 1, 0}));
    EXPECT_EQ(Row(s, 6), (std::vector<double>{5, 0, 1}));

    // The bound is the last value listed, not the largest: "5,2" gives 2.
    p.valueSets = "x1:5,2.";
    EXPECT_EQ(Row(Assembled(p, Method::DaltonLlewellyn), 5), (std::vector<double>{2, 1, 0}));

    p.valueSets = "x3:1,2.";
    // x3 is beyond the two variables, so no row is added. Its set is still read into DLSets[2],
    // with a count of 3.
    SolverState t = Assembled(p, Method::DaltonLlewellyn);
    EXPECT_EQ(t.NLim, 2);
    EXPECT_EQ(t.DLSets[2][0], 3);
}

struct ValueSetCase {
    std::string text;
    std::vector<std::vector<std::int32_t>> sets;  // admissible values of x1..x4, 0 first
};
class ValueSetTest : public ::testing::TestWithParam<ValueSetCase> {};

TEST_P(ValueSetTest, Reads) {
    SolverState s;
    ValueSet empty{};
    empty[0] = 1;
    // Each set starts with only 0, count 1, and the read values are added after it. The comparison
    // covers set[0] entries from index 1.
    s.DLSets.assign(4, empty);
    ReadValueSets(s, GetParam().text);
    for (std::size_t k = 0; k < 4; ++k) {
        const ValueSet& set = s.DLSets[k];
        std::vector<std::int32_t> values(set.begin() + 1, set.begin() + 1 + set[0]);
        EXPECT_EQ(values, GetParam().sets[k]) << "x" << k + 1;
    }
}

std::string ManyValues() {
    std::string t = "x1:";
    for (int v = 1; v <= 45; ++v) t += std::to_string(v) + (v < 45 ? "," : ".");
    return t;
}
// Reading 45 values keeps the leading 0 and the first 39 values, so a set holds at most 40
// entries.
std::vector<std::int32_t> FirstValues() {
    std::vector<std::int32_t> v{0};
    for (int k = 1; k <= 39; ++k) v.push_back(k);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueSetTest, ::testing::Values(
    ValueSetCase{"x1:1,2,3\r\nx2:0,4.", {{0, 1, 2, 3}, {0, 0, 4}, {0}, {0}}},
    // An empty token between commas, or between a comma and the line break before the next x,
    // adds 0; a comma directly before the x adds nothing.
    ValueSetCase{"x1:1,,2,x2:.", {{0, 1, 0, 2}, {0}, {0}, {0}}},
    ValueSetCase{"x1:1,\r\nx2:3.", {{0, 1, 0}, {0, 3}, {0}, {0}}},
    ValueSetCase{"x1:1\r\nx1: 2 \r\n.", {{0, 1, 2}, {0}, {0}, {0}}},
    ValueSetCase{"x4:7,8", {{0}, {0}, {0}, {0, 7, 8}}},                     // no full stop
    ValueSetCase{"x9:1,2x0:3x-1:4x2:5.", {{0}, {0, 5}, {0}, {0}}},          // out of range
    ValueSetCase{" x1:3.", {{0}, {0}, {0}, {0}}},                            // reads as x0
    ValueSetCase{"x3:99999999999999999999,-2.", {{0}, {0}, {0, 2147483647, -2}, {0}}},
    ValueSetCase{"x1:1.x2:3.", {{0, 1}, {0}, {0}, {0}}},
    ValueSetCase{"x2:", {{0}, {0}, {0}, {0}}},
    ValueSetCase{"", {{0}, {0}, {0}, {0}}},
    ValueSetCase{"x", {{0}, {0}, {0}, {0}}},
    ValueSetCase{ManyValues(), {FirstValues(), {0}, {0}, {0}}}));

TEST(Assembly, CountsOutsideWhatATableCanHold) {
    RecordingHost host;
    // Zero or negative counts, and counts past what a table can hold, are each refused as TooLarge
    // with an error text. They never touch the host, so it gets no line and no clearing.
    for (auto [n, m] : std::vector<std::pair<int, int>>{{0, 1}, {-1, 1}, {1, -1}, {10001, 1},
                                                        {1, 10001}, {4000, 4000}}) {
        ProblemInput p;
        p.n = n;
        p.m0 = m;
        SolveOutcome out = RunSolveCommand(p, host);
        EXPECT_EQ(out.status, SolveStatus::TooLarge) << n << " " << m;
        EXPECT_FALSE(out.error.empty());
    }
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(host.clears, 0);

    ProblemInput none;  // one variable, no constraints: min x1 is 0 at once
    none.n = 1;
    none.maximise = false;
    none.objective = {1};
    // One variable with no constraints is accepted and solved, unlike zero variables.
    EXPECT_EQ(RunSolveCommand(none, host).status, SolveStatus::Finished);
}

}  // namespace
}  // namespace ilp::testing
