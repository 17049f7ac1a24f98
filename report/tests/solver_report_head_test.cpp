// The text report once its host's head is full: the middle is no longer written, and the report
// still ends with the lines a whole report ends with (the last table, the closing lines, the value).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "report/report.h"
#include "algorithm/solve.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"

namespace ilp::testing {
namespace {

// A host whose head is full from `headLines` report lines on (never when that is 0).
class HeadHost : public RecordingHost {
public:
    HeadHost(std::string method, bool allIterations, std::size_t headLines)
        : RecordingHost(std::move(method), allIterations), headLines_(headLines) {}
    bool CancelRequested() override { return false; }
    bool ReportHeadFull() override {
        ++questions;
        if (headLines_ > 0 && lines.size() >= headLines_) fullFrom = std::min(fullFrom, lines.size());
        return fullFrom != kNever;
    }
    static constexpr std::size_t kNever = ~std::size_t{0};
    std::size_t fullFrom = kNever;  // the lines written when it first said so
    int questions = 0;

private:
    std::size_t headLines_;
};

// max c.x subject to n packing rows with small integer data: a solve of many cuts.
ProblemInput Packing(std::int32_t n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> coef(1, 9);
    std::vector<double> objective;
    std::vector<std::vector<double>> rows;
    for (std::int32_t j = 0; j < n; ++j) objective.push_back(coef(rng));
    for (std::int32_t i = 0; i < n; ++i) {
        std::vector<double> row{static_cast<double>(5 * n + coef(rng) * n)};
        for (std::int32_t j = 0; j < n; ++j) row.push_back(coef(rng));
        rows.push_back(std::move(row));
    }
    return MakeProblem(objective, rows);
}

bool IsTableHeading(const std::string& line) { return line.rfind("      |", 0) == 0; }

struct HeadCase {
    const char* name;
    int method;  // index into kMethodNames
    bool exact;
    bool allIterations;
};

class ReportHeadFullTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ReportHeadFullTest, LeavesOutTheMiddleAndEndsAsTheWholeReport) {
    const HeadCase c = GetParam();
    const ProblemInput problem = Packing(5);
    SolveOptions options;
    options.exact = c.exact;
    options.maxPasses = 40;

    HeadHost whole(kMethodNames[c.method], c.allIterations, 0);
    const SolveOutcome wholeOutcome = RunSolveCommand(problem, whole, options);
    ASSERT_GT(whole.lines.size(), 40u) << whole.All();
    EXPECT_EQ(HeadHost::kNever, whole.fullFrom);
    EXPECT_GT(whole.questions, 0);

    // Where the whole report's last table begins: from there on the lines must be the same.
    std::size_t lastTable = whole.lines.size();
    while (lastTable > 0 && !IsTableHeading(whole.lines[lastTable - 1])) --lastTable;
    ASSERT_GT(lastTable, 0u);
    --lastTable;
    const std::vector<std::string> wholeEnd(whole.lines.begin() + static_cast<std::ptrdiff_t>(lastTable),
                                            whole.lines.end());
    ASSERT_NE(std::find(wholeEnd.begin(), wholeEnd.end(), "Значение целевой функции:"), wholeEnd.end());

    for (const std::size_t head : {std::size_t{1}, std::size_t{30}, whole.lines.size() / 2}) {
        SCOPED_TRACE(head);
        HeadHost cut(kMethodNames[c.method], c.allIterations, head);
        const SolveOutcome outcome = RunSolveCommand(problem, cut, options);
        EXPECT_EQ(wholeOutcome.status, outcome.status);
        EXPECT_EQ(wholeOutcome.value, outcome.value);
        if (cut.fullFrom == HeadHost::kNever) {
            // Full only after the last step that asks: nothing is left out.
            EXPECT_FALSE(c.allIterations);
            EXPECT_EQ(whole.lines, cut.lines);
            continue;
        }
        // The head as the whole report has it, the step that filled it finished.
        ASSERT_LE(cut.fullFrom, cut.lines.size());
        for (std::size_t k = 0; k < cut.fullFrom; ++k) ASSERT_EQ(whole.lines[k], cut.lines[k]) << k;
        // Then no more of the middle: at most the last table and what follows it.
        ASSERT_GE(cut.lines.size(), cut.fullFrom + wholeEnd.size());
        EXPECT_LT(cut.lines.size(), whole.lines.size() / 2 + wholeEnd.size() + 40);
        const std::vector<std::string> end(cut.lines.end() - static_cast<std::ptrdiff_t>(wholeEnd.size()),
                                           cut.lines.end());
        EXPECT_EQ(wholeEnd, end);
        const std::size_t tablesAfterHead =
            std::count_if(cut.lines.begin() + static_cast<std::ptrdiff_t>(cut.fullFrom), cut.lines.end(),
                          IsTableHeading);
        // Without iterations the report ends with the final table after the held initial one.
        EXPECT_LE(tablesAfterHead, c.allIterations ? 1u : 2u);
    }
}

// With explanations: once the head is full, the middle's explanations are left out with it, and
// the end's (the answer, its check) still follow the value as in the whole report.
TEST(ReportHeadFull, LeavesOutTheMiddlesExplanationsAndKeepsTheEnds) {
    const ProblemInput problem = Packing(5);
    SolveOptions options;
    options.maxPasses = 40;
    options.explain = true;
    const auto isExplanation = [](const std::string& line) { return line.rfind("» ", 0) == 0; };
    const auto closing = [](const std::vector<std::string>& lines) {
        const auto value = std::find(lines.begin(), lines.end(), "Значение целевой функции:");
        return std::vector<std::string>(value, lines.end());
    };

    HeadHost whole(kMethodNames[0], true, 0);
    RunSolveCommand(problem, whole, options);
    const std::vector<std::string> wholeClosing = closing(whole.lines);
    ASSERT_GT(wholeClosing.size(), 2u);
    ASSERT_TRUE(std::any_of(wholeClosing.begin(), wholeClosing.end(), isExplanation));
    ASSERT_GT(std::count_if(whole.lines.begin(), whole.lines.end() - wholeClosing.size(), isExplanation),
              20);

    HeadHost cut(kMethodNames[0], true, 60);
    RunSolveCommand(problem, cut, options);
    ASSERT_NE(HeadHost::kNever, cut.fullFrom);
    const std::vector<std::string> cutClosing = closing(cut.lines);
    EXPECT_EQ(wholeClosing, cutClosing);
    const auto middleEnd = cut.lines.end() - static_cast<std::ptrdiff_t>(cutClosing.size());
    EXPECT_EQ(0, std::count_if(cut.lines.begin() + static_cast<std::ptrdiff_t>(cut.fullFrom) + 1,
                               middleEnd, isExplanation));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ReportHeadFullTest,
    ::testing::Values(HeadCase{"Gomory1", 0, false, true}, HeadCase{"Gomory3", 2, false, true},
                      HeadCase{"Dantzig", 3, false, true}, HeadCase{"Gomory1Exact", 0, true, true},
                      HeadCase{"Gomory1Brief", 0, false, false}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ilp::testing
