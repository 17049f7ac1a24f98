#include "teach/compare.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>

#include "problem_file/problem_file.h"
#include "runner/solve_runner.h"
#include "teach/compare_table.h"
#include "teach/integrality.h"
#include "teach/silent_host.h"
#include "testing/text_problem.h"

namespace ilp {
namespace {

namespace fs = std::filesystem;
const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";

ProblemInput Sample(const char* name, const MethodInfo** method = nullptr) {
    ReadOptions options;
    options.keepSenses = true;
    const ReadResult read = ReadProblemFile((kSamples / name).string(), options);
    EXPECT_TRUE(read.problem.has_value()) << name;
    if (method != nullptr) *method = MethodByCode(read.problem->methodCode);
    return ToProblemInput(*read.problem, read.problem->minimise);
}

TEST(CompareMethods, ListsTheFiveAndMarksTheMethodsWithoutTheirIntegrality) {
    CompareRequest request;
    request.problem = Sample("gomory1_small.tsk", &request.fileMethod);
    request.exact = true;
    const Comparison c = CompareMethods(request);
    ASSERT_EQ(c.methods.size(), AllMethods().size());
    ASSERT_EQ(c.independent.status, IndependentStatus::Optimal);
    for (std::size_t k = 0; k < c.methods.size(); ++k) {
        const MethodComparison& e = c.methods[k];
        EXPECT_EQ(e.method->code, static_cast<int>(k) + 1);
        if (e.method->usesMarks || e.method->usesValueSets) {
            EXPECT_EQ(e.kind, CompareKind::NeedsMarks) << e.method->code;
            EXPECT_EQ(CompareStatusName(e), "needs-marks");
            continue;
        }
        // Every all-integer method finds GLPK's optimum, with at least one cut (the relaxation's
        // optimum of this problem is fractional) and numbers whose size was measured.
        ASSERT_EQ(e.kind, CompareKind::Ran) << e.method->code;
        EXPECT_EQ(e.status, SolveStatus::Finished) << e.method->code;
        EXPECT_DOUBLE_EQ(e.objective, c.independent.objective) << e.method->code;
        EXPECT_GE(e.cuts, 1) << e.method->code;
        EXPECT_GE(e.pivots, 1) << e.method->code;
        EXPECT_GE(e.numeratorBits, 1) << e.method->code;
        EXPECT_FALSE(e.exactObjective.empty()) << e.method->code;
    }
}

TEST(CompareMethods, CountsAgreeWithTheSolveItself) {
    // The counts come from the steps; the solve counts its cuts and pivots itself.
    CompareRequest request;
    request.problem = Sample("gomory1_three.tsk", &request.fileMethod);
    const Comparison c = CompareMethods(request);
    for (const MethodComparison& e : c.methods) {
        if (e.kind != CompareKind::Ran) continue;
        SolveRequest solve;
        solve.problem = request.problem;
        solve.method = e.method->method;
        SilentHost host(*e.method);
        const SolveResult r = RunSolve(solve, host);
        EXPECT_EQ(e.status, r.outcome.status) << e.method->code;
        EXPECT_EQ(e.cuts, r.outcome.cuts) << e.method->code;
        EXPECT_EQ(e.pivots, r.outcome.pivots) << e.method->code;
    }
}

TEST(CompareMethods, MarksLetTheSecondAlgorithmRunAndTheReferenceFollowsThem) {
    CompareRequest request;
    request.problem = Sample("gomory1_small.tsk");
    request.fileMethod = MethodByCode(2);
    MarkIntegerVariables(request.problem, {0, 1});
    const Comparison c = CompareMethods(request);
    EXPECT_EQ(c.referenceMethod->code, 2);
    const MethodComparison& second = c.methods[1];
    ASSERT_EQ(second.kind, CompareKind::Ran);
    ASSERT_EQ(second.status, SolveStatus::Finished);
    EXPECT_DOUBLE_EQ(second.objective, c.independent.objective);
    EXPECT_DOUBLE_EQ(second.objective, c.methods[0].objective);
}

TEST(CompareMethods, TheThirdAlgorithmOnFractionalDataSaysWhy) {
    CompareRequest request;
    request.problem = testing::TextProblem({"1", "1"}, {{"3.5", "1", "2"}, {"4", "2", "1"}});
    request.fileMethod = MethodByCode(1);
    const Comparison c = CompareMethods(request);
    const MethodComparison& third = c.methods[2];
    EXPECT_EQ(third.kind, CompareKind::NotApplicable);
    EXPECT_EQ(CompareStatusName(third), "not-applicable");
    EXPECT_NE(third.reason.find("3.5"), std::string::npos) << third.reason;
    EXPECT_EQ(c.methods[0].kind, CompareKind::Ran);
}

// Each row says what it solved. OR-Tools' example (x1 + 7x2 <= 17.5, x1 <= 3.5) as a .tsk file
// holds it: the first algorithm and Dantzig's demand the slacks x3, x4 integral too and solve a
// stronger problem than GLPK's, and say so; with its rows scaled every method solves GLPK's.
TEST(CompareMethods, EachRowSaysWhatItSolved) {
    CompareRequest request;
    request.problem = testing::TextProblem({"1", "10"}, {{"17.5", "1", "7"}, {"3.5", "1", "0"}});
    request.fileMethod = MethodByCode(1);
    const Comparison stronger = CompareMethods(request);
    ASSERT_EQ(stronger.independent.status, IndependentStatus::Optimal);
    EXPECT_DOUBLE_EQ(stronger.independent.objective, 23);
    const std::vector<std::string> glpk = CompareReferenceCells(stronger, '.', Language::Russian);
    EXPECT_EQ(glpk[0], "GLPK (ветви и границы, задача в постановке: целые x1, x2)");
    EXPECT_EQ(CompareReferenceCells(stronger, '.', Language::English)[0],
              "GLPK (branch and bound, the problem as stated: integer x1, x2)");
    for (const int code : {1, 4}) {
        const MethodComparison& e = stronger.methods[static_cast<std::size_t>(code - 1)];
        EXPECT_EQ(e.integralSlackRows, (std::vector<std::int32_t>{1, 2})) << code;
        EXPECT_NE(CompareCells(e, false, '.', Language::Russian)[0].find(" (и целые x3, x4)"),
                  std::string::npos)
            << code;
    }
    EXPECT_EQ(stronger.methods[0].status, SolveStatus::Unsolvable);
    // Notes in the methods' order: the first's slacks, the marks of the second, why the third
    // does not apply, the fourth's slacks, the value sets of the fifth.
    const std::vector<std::string> notes = CompareNotes(stronger, Language::Russian);
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].rfind("Метод 1 требует целыми и дополнительные переменные x3, x4 "
                             "(в строках ограничений 1, 2 дробные числа)",
                             0),
              0u)
        << notes[0];
    EXPECT_NE(notes[0].find("--scale-rows"), std::string::npos);
    EXPECT_EQ(notes[3].rfind("Метод 4 требует", 0), 0u) << notes[3];

    request.problem.scaleRows = true;
    const Comparison scaled = CompareMethods(request);
    for (const MethodComparison& e : scaled.methods) {
        EXPECT_TRUE(e.integralSlackRows.empty()) << e.method->code;
        if (e.kind == CompareKind::Ran && e.status == SolveStatus::Finished)
            EXPECT_DOUBLE_EQ(e.objective, 23) << e.method->code;
    }
    EXPECT_EQ(scaled.methods[0].status, SolveStatus::Finished);
}

// The advice for a method without its integrality fits the method: every variable for the marks
// of the second algorithm, value sets (no --integer, which it does not read) for the fifth.
TEST(CompareMethods, TheAdviceForMissingIntegralityFitsTheMethod) {
    CompareRequest request;
    request.problem = Sample("gomory1_three.tsk", &request.fileMethod);
    ASSERT_EQ(request.problem.n, 3);
    const Comparison c = CompareMethods(request);
    const std::vector<std::string> notes = CompareNotes(c, Language::Russian);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("Метод 2: "), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("--integer x1,x2,x3 "), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("Метод 5: в задаче нет множеств значений"), std::string::npos)
        << notes[1];
    EXPECT_EQ(notes[1].find("--integer"), std::string::npos) << notes[1];
}

// The bound after each cut, for each method that ran: one value per cut, never moving away from
// the optimum (down for a maximum, up for a minimum), starting at the relaxation's optimum and
// ending at the method's answer.
TEST(CompareMethods, BoundsTightenCutByCutTowardsTheOptimum) {
    struct Case {
        const char* file;
        bool flip;  // minimise -c·x in place of maximising c·x
        bool exact;
    };
    const Case cases[] = {{"gomory1_small.tsk", false, false},
                          {"gomory1_small.tsk", false, true},
                          {"gomory1_three.tsk", false, false},
                          {"gomory1_three.tsk", true, false},
                          {"dantzig_two.tsk", false, true}};
    for (const Case& k : cases) {
        CompareRequest request;
        request.problem = Sample(k.file, &request.fileMethod);
        if (k.flip) {
            request.problem.maximise = !request.problem.maximise;
            for (double& c : request.problem.objective) c = -c;
            request.problem.objectiveTexts.clear();
        }
        request.exact = k.exact;
        const bool max = request.problem.maximise;
        // The order a bound may not break: `later` never beyond `earlier` on the far side.
        const auto notLooser = [max](double later, double earlier) {
            const double slack = 1e-9 * (1 + std::fabs(earlier));
            return max ? later <= earlier + slack : later >= earlier - slack;
        };
        const Comparison c = CompareMethods(request);
        int withCuts = 0;
        for (const MethodComparison& e : c.methods) {
            const std::string what = std::string(k.file) + (k.flip ? " flipped" : "") +
                                     (k.exact ? " exact" : "") + ", method " +
                                     std::to_string(e.method->code);
            if (e.kind != CompareKind::Ran) {
                EXPECT_TRUE(e.bounds.empty()) << what;
                EXPECT_FALSE(e.relaxationBound) << what;
                continue;
            }
            ASSERT_EQ(static_cast<int>(e.bounds.size()), e.cuts) << what;
            ASSERT_TRUE(e.relaxationBound) << what;
            // GLPK's optimum: no bound of any method passes it, finished or stopped at its limit.
            ASSERT_EQ(c.independent.status, IndependentStatus::Optimal) << what;
            const double optimum = c.independent.objective;
            EXPECT_TRUE(notLooser(optimum, *e.relaxationBound)) << what;
            double previous = *e.relaxationBound;
            for (double b : e.bounds) {
                ASSERT_TRUE(std::isfinite(b)) << what;
                EXPECT_TRUE(notLooser(b, previous)) << what << ": " << b << " after " << previous;
                EXPECT_TRUE(notLooser(optimum, b)) << what << ": " << b << " past the optimum";
                previous = b;
            }
            if (e.status != SolveStatus::Finished) continue;  // Dantzig's cut at its pass limit
            // The last cut's pass ends on the answer's table.
            if (!e.bounds.empty()) {
                ++withCuts;
                EXPECT_NEAR(e.bounds.back(), e.objective, 1e-9 * (1 + std::fabs(e.objective)))
                    << what;
                // A fractional relaxation: the first bound is strictly looser than the answer.
                EXPECT_FALSE(notLooser(*e.relaxationBound, e.objective)) << what;
            } else {
                EXPECT_NEAR(*e.relaxationBound, e.objective, 1e-9) << what;
            }
        }
        EXPECT_GE(withCuts, 1) << k.file;
    }
}

TEST(CompareMethods, APassThatFindsNoPointHasNoBound) {
    CompareRequest request;
    request.problem = Sample("gomory1_no_integer.tsk", &request.fileMethod);
    const Comparison c = CompareMethods(request);
    const MethodComparison& first = c.methods[0];
    ASSERT_EQ(first.status, SolveStatus::Unsolvable);
    ASSERT_EQ(static_cast<int>(first.bounds.size()), first.cuts);
    ASSERT_FALSE(first.bounds.empty());
    EXPECT_TRUE(std::isnan(first.bounds.back()));
    for (std::size_t k = 0; k + 1 < first.bounds.size(); ++k)
        EXPECT_TRUE(std::isfinite(first.bounds[k])) << k;
    ASSERT_TRUE(first.relaxationBound);
}

TEST(CompareMethods, ACancelStopsTheMethodSolvingAndRunsNoMore) {
    // The cancel is set as the third method starts: the first one ran in full, the third is
    // cancelled, the fourth and fifth never start; the progress saw each method that started.
    CompareRequest request;
    request.problem = Sample("gomory1_three.tsk", &request.fileMethod);
    std::atomic<bool> cancel{false};
    std::vector<int> started;
    request.cancel = &cancel;
    request.progress = [&](int code) {
        started.push_back(code);
        if (code == 3) cancel = true;
    };
    const Comparison c = CompareMethods(request);
    EXPECT_TRUE(c.cancelled);
    EXPECT_EQ(started, (std::vector<int>{1, 3}));  // the second needs marks: not solved
    ASSERT_EQ(c.methods.size(), 3u);
    EXPECT_EQ(c.methods[0].status, SolveStatus::Finished);
    EXPECT_EQ(c.methods[1].kind, CompareKind::NeedsMarks);
    EXPECT_EQ(c.methods[2].status, SolveStatus::Cancelled);
    // Without a cancel the same request runs all five.
    cancel = false;
    request.progress = nullptr;
    const Comparison full = CompareMethods(request);
    EXPECT_FALSE(full.cancelled);
    EXPECT_EQ(full.methods.size(), 5u);
}

TEST(Integrality, MissingOnlyWhereTheMethodReadsItFromTheUser) {
    ProblemInput p = testing::TextProblem({"1", "1"}, {{"4", "1", "1"}});
    const MethodInfo& first = *MethodByCode(1);
    const MethodInfo& second = *MethodByCode(2);
    const MethodInfo& dalton = *MethodByCode(5);
    EXPECT_FALSE(IntegralityMissing(first, p));
    EXPECT_TRUE(IntegralityMissing(second, p));
    EXPECT_TRUE(IntegralityMissing(dalton, p));
    p.intMarks = {false, false, true};  // only the slack
    EXPECT_FALSE(IntegralityMissing(second, p));
    p.valueSets = "x1:1,2.";
    EXPECT_FALSE(IntegralityMissing(dalton, p));
    p.valueSets = ".";
    EXPECT_TRUE(IntegralityMissing(dalton, p));
}

TEST(Integrality, VariableListsByIndexAndByName) {
    const std::vector<std::string> names{"a", "chairs", ""};
    struct Case {
        const char* text;
        std::optional<std::vector<int>> list;
        const char* bad;
    };
    const Case cases[] = {
        {"x1,x3", std::vector<int>{0, 2}, ""},
        {"x3 x1 x3", std::vector<int>{2, 0}, ""},
        {"chairs, a", std::vector<int>{1, 0}, ""},
        {"x4", std::nullopt, "x4"},
        {"x0", std::nullopt, "x0"},
        {"x01", std::nullopt, "x01"},
        {"x1,y", std::nullopt, "y"},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string bad = "?";
        EXPECT_EQ(ParseVariableList(c.text, 3, names, &bad), c.list) << c.text;
        if (!c.list) EXPECT_EQ(bad, c.bad) << c.text;
    }
    ProblemInput p = testing::TextProblem({"1", "1", "1"}, {{"4", "1", "1", "1"}});
    p.intMarks = {true, true, false, true};
    MarkIntegerVariables(p, {2});
    EXPECT_EQ(p.intMarks, (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace ilp
