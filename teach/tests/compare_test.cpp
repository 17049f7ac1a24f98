#include "teach/compare.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "problem_file/problem_file.h"
#include "runner/solve_runner.h"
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
