// The solve runner: one request in, the solve, the check of its answer and, when asked, the
// independent optimum out, whatever front end asks.
#include "runner/solve_runner.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/recording_host.h"

namespace ilp {
namespace {

using testing::MakeProblem;
using testing::RecordingHost;

// max 5x1 + 4x2 with 24 >= 6x1 + 4x2, 6 >= x1 + 2x2: the optimum is 20 at (4, 0) (or (3, 1)).
SolveRequest Sample(Method method, bool exact) {
    SolveRequest request;
    request.problem = MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}});
    request.method = method;
    request.options.exact = exact;
    return request;
}

// The host's own method text is not asked: the request names the method by its enum.
TEST(SolveRunner, TheRequestsMethodWinsOverTheHostsText) {
    for (const bool exact : {false, true}) {
        RecordingHost host("no such method", false);
        const SolveResult result = RunSolve(Sample(Method::Gomory1, exact), host);
        EXPECT_EQ(result.outcome.status, SolveStatus::Finished);
        EXPECT_DOUBLE_EQ(result.outcome.value, 20);
        ASSERT_TRUE(result.check);
        EXPECT_TRUE(result.check->Passed()) << result.check->failure;
        EXPECT_EQ(result.outcome.exact.has_value(), exact);
        EXPECT_FALSE(result.independent) << "not asked for";
    }
}

TEST(SolveRunner, AnUnfinishedOrUnsolvableSolveHasNoCheckButMayHaveTheIndependentVerdict) {
    // max x1 with x1 + x2 <= -1: no non-negative point.
    SolveRequest request;
    request.problem = MakeProblem({1, 0}, {{-1, 1, 1}});
    request.method = Method::Gomory1;
    request.independent = true;
    RecordingHost host("", false);
    const SolveResult result = RunSolve(request, host);
    EXPECT_EQ(result.outcome.status, SolveStatus::Unsolvable);
    EXPECT_FALSE(result.check);
    ASSERT_TRUE(result.independent);
    EXPECT_EQ(result.independent->status, IndependentStatus::NoInteger);
    EXPECT_EQ(result.independent->agrees, true);
}

TEST(SolveRunner, TheHooksComeInOrderAndACancelStopsTheIndependentSearch) {
    SolveRequest request = Sample(Method::Gomory1, false);
    request.independent = true;
    RecordingHost host("", false);
    std::string order;
    RunHooks hooks;
    hooks.solved = [&] { order += "solved;"; };
    hooks.cancelled = [&] {
        order += "asked;";
        return true;
    };
    const SolveResult result = RunSolve(request, host, nullptr, hooks);
    EXPECT_EQ(order.rfind("solved;", 0), 0u) << order;
    EXPECT_TRUE(result.check);
    EXPECT_FALSE(result.independent) << "cancelled before it started";
}

// The exact check reads the entered numbers from their texts, not from their doubles: 0.1 is
// 1/10, and an answer that meets 3/10 >= x1 + x2 + x3 with equality checks out exactly.
TEST(SolveRunner, TheExactCheckReadsTheEnteredTexts) {
    SolveRequest request;
    request.problem = MakeProblem({1, 1}, {{0.3, 0.1, 0.1}});
    request.problem.objectiveTexts = {"1", "1"};
    request.problem.constraintTexts = {{"0.3", "0.1", "0.1"}};
    request.method = Method::Gomory2;
    request.problem.intMarks = {true, true, false};
    request.options.exact = true;
    RecordingHost host("", false);
    const SolveResult result = RunSolve(request, host);
    ASSERT_EQ(result.outcome.status, SolveStatus::Finished);
    EXPECT_EQ(result.outcome.exactValue, "3");
    ASSERT_TRUE(result.check);
    EXPECT_TRUE(result.check->Passed()) << result.check->failure;
}

// Gomory's third algorithm keeps an integral table: fractional data are refused before the solve
// with the place and what to do, in either number type and language; integral data are solved.
TEST(SolveRunner, TheThirdAlgorithmRefusesFractionalData) {
    struct Case {
        ProblemInput problem;
        Language language;
        const char* says;
    };
    ProblemInput textual = MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}});
    textual.constraintTexts = {{"24", "6", "4"}, {"6", "1", "2.5"}};  // exact mode reads the text
    const Case cases[] = {
        {MakeProblem({5, 4}, {{24, 6, 4}, {6.5, 1, 2}}), Language::Russian,
         "в ограничении 2 есть дробное число 6.5. Умножьте ограничение"},
        {MakeProblem({5, 4.25}, {{24, 6, 4}}), Language::English,
         "the objective coefficient of x2 is fractional: 4.25. Multiply the objective"},
        {textual, Language::Russian, "в ограничении 2 есть дробное число 2.5"},
    };
    for (const Case& c : cases) {
        SolveRequest request;
        request.problem = c.problem;
        request.method = Method::Gomory3;
        request.options.language = c.language;
        request.options.exact = &c == &cases[2];
        RecordingHost host("", true);
        const SolveResult result = RunSolve(request, host);
        EXPECT_EQ(result.outcome.status, SolveStatus::NotRun);
        EXPECT_NE(result.outcome.error.find(c.says), std::string::npos) << result.outcome.error;
        EXPECT_TRUE(host.lines.empty());
    }
    RecordingHost host("", false);
    EXPECT_EQ(RunSolve(Sample(Method::Gomory3, false), host).outcome.status, SolveStatus::Finished);
}

}  // namespace
}  // namespace ilp
