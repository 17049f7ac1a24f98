// The report's exact text: table and cut blocks, trace lines and the order of a report.
#include <gtest/gtest.h>

#include <cmath>

#include "report/report.h"
#include "algorithm/simplex.h"
#include "algorithm/solve.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"

namespace ilp::testing {
namespace {

// max 3x1 + 2x2, 6 >= 2x1 + 3x2, 12.5 >= 4x1 + x2.
ProblemInput ClassExample() { return MakeProblem({3, 2}, {{6, 2, 3}, {12.5, 4, 1}}); }

// Replaces every point with the separator, so each expected block can be written once with points.
// With '.' the text comes back unchanged.
std::string Decimal(std::string text, char separator) {
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}

class SeparatorTest : public ::testing::TestWithParam<char> {};

TEST_P(SeparatorTest, InitialTableOfTheClassExample) {
    const char sep = GetParam();
    RecordingHost host(kMethodNames[0], false);
    SolveOptions options;
    options.decimalSeparator = sep;
    RunSolveCommand(ClassExample(), host, options);

    ASSERT_GE(host.lines.size(), 15u);
    EXPECT_EQ(host.lines[0], "Решение задачи по первому алгоритму Гомори:");
    EXPECT_EQ(host.lines[1], "");
    EXPECT_EQ(host.lines[2], "Исходная таблица:");
    EXPECT_EQ(host.Block(3, 12), Decimal(
        "      |       1      |      -x1     |      -x2     |\n"
        " -----|--------------|--------------|--------------|\n"
        " x0   |  0.0000E+000 | -3.0000E+000 | -2.0000E+000 |\n"
        " -----|--------------|--------------|--------------|\n"
        " x1   |  0.0000E+000 | -1.0000E+000 |  0.0000E+000 |\n"
        " -----|--------------|--------------|--------------|\n"
        " x2   |  0.0000E+000 |  0.0000E+000 | -1.0000E+000 |\n"
        " -----|--------------|--------------|--------------|\n"
        " x3   |  6.0000E+000 |  2.0000E+000 |  3.0000E+000 |\n"
        " -----|--------------|--------------|--------------|\n"
        " x4   |  1.2500E+001 |  4.0000E+000 |  1.0000E+000 |\n"
        " -----|--------------|--------------|--------------|", sep));
    // Every table line is 52 characters: the 7-character label cell plus three 15-character cells.
    // A ',' stands in for the '.' one for one, so the width holds for both separators.
    for (std::size_t k = 3; k < 15; ++k) EXPECT_EQ(host.lines[k].size(), 52u) << k;
}

TEST_P(SeparatorTest, CutBlock) {
    const char sep = GetParam();
    // NLim is 0 and there are two variables, so the cut row is 3, one past the three rows given
    // here.
    SolverState s = StateFromRows(0, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}}, Method::Gomory1);
    // Cut row n + NLim + 1 = 3.
    s.Table[3][0] = -0.5;
    s.Table[3][1] = -0.25;
    s.Table[3][2] = -0.75;
    s.CutVar = 5;
    RecordingHost host;
    host.separator = sep;
    // Only the cut row is written, under its heading, with a rule above and below it and no column
    // heading. The row is labelled by the CutVar passed in.
    host.Report().WriteCut(s.Table[s.CutRow()], s.NVar, s.CutVar);
    EXPECT_EQ(host.All(), Decimal(
        "Отсечение:\n"
        " -----|--------------|--------------|--------------|\n"
        " x5   | -5.0000E-001 | -2.5000E-001 | -7.5000E-001 |\n"
        " -----|--------------|--------------|--------------|", sep));
}

TEST_P(SeparatorTest, NegativeZeroLabelsAndWideLabels) {
    const char sep = GetParam();
    // The constant -0.0 must print like 0, with a blank where a minus would stand.
    SolverState s = StateFromRows(0, {{-0.0, 12.5}, {0, -1}}, Method::Gomory1);
    s.ColVar[0] = 1000;
    RecordingHost host;
    host.separator = sep;
    host.Report().WriteTable(ViewOf(s));
    // The label -x1000 is not cut short: its heading cell is one character wider than the others,
    // while the number cells keep their width.
    EXPECT_EQ(host.All(), Decimal(
        "      |       1      |      -x1000   |\n"
        " -----|--------------|--------------|\n"
        " x0   |  0.0000E+000 |  1.2500E+001 |\n"
        " -----|--------------|--------------|\n"
        " x1   |  0.0000E+000 | -1.0000E+000 |\n"
        " -----|--------------|--------------|", sep));
}

TEST_P(SeparatorTest, ClosingValueUsesTheGeneralNumber) {
    const char sep = GetParam();
    // min 2x1 + 3x2 with x1 + x2 >= 2.5 (as -2.5 >= -x1 - x2), Gomory 2 with nothing marked:
    // the linear optimum 5 (x1 = 2.5) is the answer; its x1 prints as 2.5.
    ProblemInput p = MakeProblem({2, 3}, {{-2.5, -1, -1}}, false);
    RecordingHost host(kMethodNames[1], false);
    SolveOptions options;
    options.decimalSeparator = sep;
    SolveOutcome out = RunSolveCommand(p, host, options);
    ASSERT_GE(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[host.lines.size() - 3], "Значение целевой функции:");
    EXPECT_EQ(host.lines[host.lines.size() - 2], "5");
    EXPECT_EQ(host.lines.back(), "");
    EXPECT_EQ(out.value, 5);
    // Row 0 of the final table holds -5 for a minimisation.
    const std::size_t lastTable = host.lines.size() - 3 - 10;
    // The first 22 characters are the 7-character label cell and the first 15-character number
    // cell.
    EXPECT_EQ(host.lines[lastTable + 2].substr(0, 22), Decimal(" x0   | -5.0000E+000 |", sep));
    EXPECT_NE(host.All().find(Decimal("2.5000E+000", sep)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Separators, SeparatorTest, ::testing::Values('.', ','));

TEST(PivotTrace, DualSimplexWorkedExample) {
    // min x1 + x2 subject to -2 >= -x1 - x2.
    SolverState s = StateFromRows(1, {{0, 1, 1}, {0, -1, 0}, {0, 0, -1}, {-2, -1, -1}});
    RecordingHost host;
    // The pivot is on row 3, column 1: the ratios 1/1 and 1/1 tie and the lower column wins. Row
    // 0's constant becomes 0 - (-2 * 1) / -1 = -2, and x3 takes column 1's label.
    DualSimplex(s, host);
    EXPECT_EQ(Row(s, 0), (std::vector<double>{-2, 1, 0}));
    EXPECT_EQ(Row(s, 1), (std::vector<double>{2, -1, 1}));
    EXPECT_EQ(Row(s, 2), (std::vector<double>{0, 0, -1}));
    EXPECT_EQ(Row(s, 3), (std::vector<double>{0, -1, 0}));
    EXPECT_EQ(s.ColVar, (std::vector<std::int32_t>{3, 2}));
    // The trace line, an empty line, the ten-line table after the pivot, and a closing empty line.
    ASSERT_EQ(host.lines.size(), 2u + 10u + 1u);
    EXPECT_EQ(host.lines[0], "(x3 , x1)");
    EXPECT_EQ(host.lines[1], "");
    EXPECT_EQ(host.lines[2], "      |       1      |      -x3     |      -x2     |");
    EXPECT_EQ(host.lines.back(), "");
    EXPECT_FALSE(s.Unsolvable());
}

TEST(ReportOrder, NoIterationsGivesHeadingTablesAndValue) {
    // max -x1 - x2 is already l-normal and optimal at 0: no pivot, no cut.
    ProblemInput p = MakeProblem({-1, -1}, {{4, 1, 1}});
    RecordingHost host(kMethodNames[0], false);
    SolveOutcome out = RunSolveCommand(p, host);
    EXPECT_EQ(out.status, SolveStatus::Finished);
    // Heading, empty, title, table (10 lines), empty, table, title, value, empty.
    ASSERT_EQ(host.lines.size(), 3u + 10u + 1u + 10u + 3u);
    // With no pivot, the final table equals the initial one line for line. clears counts the one
    // clearing at the start of the run.
    EXPECT_EQ(host.Block(3, 10), host.Block(14, 10));
    EXPECT_EQ(host.lines[13], "");
    EXPECT_EQ(host.lines[24], "Значение целевой функции:");
    EXPECT_EQ(host.lines[25], "0");
    EXPECT_EQ(host.lines[26], "");
    EXPECT_EQ(host.clears, 1);
}

TEST(ReportOrder, UnknownMethodAddsOnlyTheEmptyLine) {
    // The method name is unknown, so the run does not start: the old text stays, and only an empty
    // line is added.
    RecordingHost host("Метод Ньютона");
    host.lines = {"old report"};
    SolveOutcome out = RunSolveCommand(ClassExample(), host);
    EXPECT_EQ(out.status, SolveStatus::NotRun);
    EXPECT_EQ(host.lines, (std::vector<std::string>{"old report", ""}));
    EXPECT_EQ(host.clears, 0);
}

}  // namespace
}  // namespace ilp::testing
