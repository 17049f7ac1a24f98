// The solve runner's check of "unsolvable" verdicts: a double-mode verdict its own evidence does
// not confirm is solved again exactly, which either confirms it or shows a rounding error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/solve_runner.h"
#include "testing/recording_host.h"
#include "testing/text_problem.h"

namespace ilp {
namespace {

using testing::RecordingHost;

// A problem whose numbers are given as texts, read exactly in exact mode ("1.5" is 3/2).
ProblemInput Problem(std::vector<std::string> objective, std::vector<std::vector<std::string>> rows) {
    return testing::TextProblem(std::move(objective), std::move(rows));
}

// max 8x1 + 2x2 + 6x3 + x4 with 2.53x1 + 5.73x2 + 1.93x3 + 6.49x4 = 26.46 typed as two rows: in
// doubles the first algorithm calls it unsolvable after its cuts; exactly its optimum is 25.
SolveRequest RoundedEquality(bool exact) {
    SolveRequest request;
    request.problem = Problem({"8", "2", "6", "1"}, {{"26.46", "2.53", "5.73", "1.93", "6.49"},
                                                     {"-26.46", "-2.53", "-5.73", "-1.93", "-6.49"}});
    request.method = Method::Gomory1;
    request.options.exact = exact;
    return request;
}

TEST(VerdictRunner, ADoubleVerdictThatExactArithmeticSolvesIsARoundingError) {
    for (const Language language : {Language::Russian, Language::English}) {
        SolveRequest request = RoundedEquality(false);
        request.options.language = language;
        RecordingHost host("", false);
        const SolveResult result = RunSolve(request, host);
        ASSERT_EQ(result.outcome.status, SolveStatus::Unsolvable);
        ASSERT_TRUE(result.verdict);
        EXPECT_FALSE(result.verdict->confirmed);
        EXPECT_EQ(result.verdict->exactOptimum, "25");
        EXPECT_TRUE(result.CheckFailed());
        EXPECT_FALSE(result.check) << "no answer to check";
        const std::string text = VerdictCheckText(*result.verdict, language);
        EXPECT_EQ(text, language == Language::Russian
                            ? "Проверка вывода «неразрешима» не пройдена: по-видимому, ошибка "
                              "округления: в точной арифметике задача решена, оптимум 25"
                            : "The verdict \"unsolvable\" failed its check: apparently a rounding "
                              "error: in exact arithmetic the problem is solved, the optimum is 25");

        // The exact solve behind it wrote nothing: the report is the method's own.
        RecordingHost plain("", false);
        SolveOptions options = request.options;
        options.method = request.method;
        RunSolveCommand(request.problem, plain, options);
        EXPECT_EQ(host.lines, plain.lines);
    }
    // The exact solve itself finds that optimum, and its answer passes its check.
    RecordingHost host("", false);
    const SolveResult exact = RunSolve(RoundedEquality(true), host);
    ASSERT_EQ(exact.outcome.status, SolveStatus::Finished);
    EXPECT_EQ(exact.outcome.exactValue, "25");
    ASSERT_TRUE(exact.check);
    EXPECT_TRUE(exact.check->Passed());
    EXPECT_FALSE(exact.verdict);
}

TEST(VerdictRunner, ADoubleVerdictItsEvidenceCannotShowIsConfirmedByAnExactSolve) {
    // 0.06x1 + 3.47x2 = 0.05 and 1.66x1 + 1.53x2 = 6.14 (each as two rows), the second algorithm
    // with x2 and row 3's slack integral: x1 is continuous, so the double-mode cut cannot be
    // checked on a list of points; the exact solve's verdict is confirmed.
    SolveRequest request;
    request.problem = Problem({"4", "5"}, {{"0.06", "3.47", "0.05"},
                                           {"-0.06", "-3.47", "-0.05"},
                                           {"1.66", "1.53", "6.14"},
                                           {"-1.66", "-1.53", "-6.14"}});
    request.problem.intMarks = {false, true, false, false, true, false};
    request.method = Method::Gomory2;
    request.options.language = Language::English;
    for (const bool exact : {false, true}) {
        request.options.exact = exact;
        RecordingHost host("", false);
        const SolveResult result = RunSolve(request, host);
        ASSERT_EQ(result.outcome.status, SolveStatus::Unsolvable);
        ASSERT_TRUE(result.verdict);
        EXPECT_TRUE(result.verdict->confirmed) << result.verdict->failure;
        EXPECT_FALSE(result.CheckFailed());
        EXPECT_EQ(result.verdict->byExactSolve, !exact);
        EXPECT_EQ(result.verdict->cuts, CutProof::Derived);
        const std::string text = VerdictCheckText(*result.verdict, Language::English);
        EXPECT_EQ(text.rfind("Check of the verdict \"unsolvable\": confirmed exactly — the sum ", 0), 0u) << text;
        EXPECT_EQ(text.ends_with(" (by an exact solve of the problem)"), !exact) << text;
    }
}

TEST(VerdictRunner, OnlyUnsolvableSolvesHaveAVerdictCheck) {
    SolveRequest request;
    request.problem = Problem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
    request.method = Method::Gomory1;
    RecordingHost host("", false);
    const SolveResult answered = RunSolve(request, host);
    EXPECT_EQ(answered.outcome.status, SolveStatus::Finished);
    EXPECT_FALSE(answered.verdict);
    request.problem = Problem({"1", "1"}, {{"-1", "1", "1"}});
    const SolveResult unsolvable = RunSolve(request, host);
    ASSERT_TRUE(unsolvable.verdict);
    EXPECT_TRUE(unsolvable.verdict->confirmed);
    EXPECT_FALSE(unsolvable.verdict->byExactSolve);
    EXPECT_FALSE(unsolvable.CheckFailed());
}

}  // namespace
}  // namespace ilp
