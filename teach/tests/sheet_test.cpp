/*
 * Tests the worksheet writer on sample problem files from the source tree's tests directory.
 * CutText is checked for its textbook form of a cut row. SolveForKey's cuts and optimum are
 * checked against a brute-force search of the problem's integer points. SheetHtml and SheetLatex
 * are checked for their output without and with the answer key.
 */
#include "teach/sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "problem_file/problem_file.h"

namespace ilp {
namespace {

namespace fs = std::filesystem;
// ILP_SOURCE_DIR comes from the build, so the samples are read from the source tree wherever the
// tests run.
const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";

StoredProblem Sample(const char* name) {
    ReadOptions options;
    options.keepSenses = true;
    const ReadResult read = ReadProblemFile((kSamples / name).string(), options);
    // The file name is printed when reading fails.
    EXPECT_TRUE(read.problem.has_value()) << name;
    return *read.problem;
}

TEST(CutText, WritesACutAsATextbookDoes) {
    const auto row = [](std::initializer_list<const char*> texts) {
        std::vector<Rational> r;
        for (const char* t : texts) r.emplace_back(t);
        return r;
    };
    // A row is b then a1..an; a coefficient of -1 is written as "-", zero terms are dropped, and
    // an all-zero row becomes "0 <= 0".
    EXPECT_EQ(CutText(row({"14", "3", "2"})), "3x1 + 2x2 <= 14");
    EXPECT_EQ(CutText(row({"15/4", "5/4", "3/4"})), "5/4x1 + 3/4x2 <= 15/4");
    EXPECT_EQ(CutText(row({"-1", "-1", "0", "1"})), "-x1 + x3 <= -1");
    EXPECT_EQ(CutText(row({"2", "0", "-2/3"})), "-2/3x2 <= 2");
    EXPECT_EQ(CutText(row({"0", "0"})), "0 <= 0");
}

TEST(SolveForKey, EveryCutKeepsEveryIntegerPointAndTheOptimumIsTheBest) {
    const StoredProblem p = Sample("gomory1_small.tsk");
    const SheetAnswer a = SolveForKey(p);
    ASSERT_EQ(a.status, SolveStatus::Finished);
    ASSERT_EQ(a.cutRows.size(), static_cast<std::size_t>(a.cuts));
    ASSERT_GE(a.cuts, 1);
    // The integer points of the problem, from its rows (b then a1 a2; a >= 0 here).
    Rational best;
    bool found = false;
    // The box 0..30 is assumed to hold every feasible point; each cut must keep every one of them,
    // since a cut removes no integer point.
    for (int x1 = 0; x1 <= 30; ++x1)
        for (int x2 = 0; x2 <= 30; ++x2) {
            bool feasible = true;
            for (const auto& row : p.constraints)
                feasible = feasible && row[1] * x1 + row[2] * x2 <= row[0];
            if (!feasible) continue;
            for (const auto& cut : a.cutRows)
                EXPECT_LE(cut[1] * x1 + cut[2] * x2, cut[0])
                    << CutText(cut) << " at " << x1 << "," << x2;
            const Rational value = Rational(static_cast<long>(p.objective[0])) * x1 +
                                   Rational(static_cast<long>(p.objective[1])) * x2;
            // The optimum sought is the largest objective value over the box.
            if (!found || value > best) best = value;
            found = true;
        }
    EXPECT_EQ(a.optimum, best);
}

TEST(Sheet, TheSheetStatesTheProblemsAndTheKeyAddsTheAnswers) {
    SheetRequest r;
    r.problems = {Sample("gomory1_small.tsk"), Sample("gomory2_mixed.tsk")};
    // The angle brackets in the title check that the HTML escapes them as &lt; and &gt;.
    r.title = "Test <1>";
    r.date = "1 May";
    const std::string sheet = SheetHtml(r);
    EXPECT_NE(sheet.find("Test &lt;1&gt;"), std::string::npos);
    EXPECT_NE(sheet.find("id=\"problem-2\""), std::string::npos);
    // Without the key flag, no answer block may appear.
    EXPECT_EQ(sheet.find("class=\"answer\""), std::string::npos);
    // The sheet writes ≤ where CutText writes <=.
    EXPECT_NE(sheet.find("6x1 + 4x2 ≤ 24"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("x1 — целые"), std::string::npos);  // only x1 is marked in the second

    r.key = true;
    // Answers are given in the same order as the problems.
    for (const StoredProblem& p : r.problems) r.answers.push_back(SolveForKey(p));
    const std::string key = SheetHtml(r);
    EXPECT_NE(key.find("data-objective=\"20\""), std::string::npos);
    EXPECT_NE(key.find("data-x=\"2; 5/3\""), std::string::npos);

    const std::string latex = SheetLatex(r);
    // rfind from position 0 tests that the LaTeX text begins with \documentclass.
    EXPECT_EQ(latex.rfind("\\documentclass", 0), 0u);
    EXPECT_NE(latex.find("\\end{document}"), std::string::npos);
    EXPECT_NE(latex.find("\\tfrac{15}{4}"), std::string::npos);
    EXPECT_NE(latex.find("6x_{1} + 4x_{2} \\le 24"), std::string::npos) << latex;
}

}  // namespace
}  // namespace ilp
