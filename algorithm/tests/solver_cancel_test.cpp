// Cancelling a solve from another thread through the state's cancel flag: between the steps and
// inside one long pivot of an exact table.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/messages.h"

namespace ilp::testing {
namespace {

// max c.x under n packing rows b >= a.x with small integer data: the exact solve of n = 100
// grows its numbers until single pivots take a long time.
ProblemInput PackingProblem(std::int32_t n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> coef(1, 9);
    ProblemInput p;
    p.n = n;
    p.m0 = n;
    for (std::int32_t j = 0; j < n; ++j) p.objective.push_back(coef(rng));
    for (std::int32_t i = 0; i < n; ++i) {
        std::vector<double> row{static_cast<double>(5 * n + coef(rng) * n)};
        for (std::int32_t j = 0; j < n; ++j) row.push_back(coef(rng));
        p.constraints.push_back(std::move(row));
    }
    return p;
}

// Counts the dual simplex method's pivots; at pivot number `at` it keeps the table it was shown
// and starts a second thread that sets the flag, so that the flag comes from outside while the
// solve goes on (before or inside the next pivot, as the threads fall); from then on it keeps
// the last table it was shown and counts the pivots that still ended.
class Canceller final : public SolveObserver {
public:
    Canceller(std::atomic<bool>& flag, int at) : flag_(flag), at_(at) {}
    ~Canceller() override {
        if (setter_.joinable()) setter_.join();
    }

    void OnPivot(const PivotStep& step) override {
        if (armed) {
            if (flagSet_.load()) ++pivotsAfterFlag;
            Keep(step.table);
        } else if (step.kind == PivotKind::DualSimplex && ++pivots_ == at_) {
            armed = true;
            Keep(step.table);
            setter_ = std::thread([this] {
                flagSet_.store(true);
                flag_.store(true);
            });
        }
    }
    void OnStopped(const StoppedStep& step) override { stopped = step.end; }
    void OnClosing(const ClosingStep& step) override {
        if (setter_.joinable()) setter_.join();
        for (std::int32_t i = 0; i < step.table.rows; ++i)
            closing.emplace_back(step.table.ExactRow(i), step.table.ExactRow(i) + step.table.n + 1);
    }

    bool armed = false;
    int pivotsAfterFlag = 0;
    SolveEnd stopped = SolveEnd::Running;
    std::vector<std::vector<Rational>> kept, closing;

private:
    void Keep(const TableView& table) {
        kept.clear();
        for (std::int32_t i = 0; i < table.rows; ++i)
            kept.emplace_back(table.ExactRow(i), table.ExactRow(i) + table.n + 1);
    }

    std::atomic<bool>& flag_;
    std::atomic<bool> flagSet_{false};
    int at_;
    int pivots_ = 0;
    std::thread setter_;
};

TEST(CancelFlagTest, StopsAnExactPivotHalfWayAndLeavesTheTableAsItWas) {
    const ProblemInput problem = PackingProblem(100);
    // The flag comes from another thread while the long pivots of the exact solve work. Decided by
    // what happened (how soon the flag is answered, as a part of a pivot, is measured by the exact
    // benchmark): at most the pivot under way when it came ended, the closing table is the last
    // one shown, not a half-pivoted one, and the report ends as a cancelled one does.
    std::atomic<bool> flag{false};
    SolveOptions options;
    options.method = AllMethods()[0].method;
    options.exact = true;
    options.cancel = &flag;
    RecordingHost host(kMethodNames[0], false);
    Canceller canceller(flag, 30);
    const SolveOutcome outcome = RunSolveCommand(problem, host, options, &canceller);

    ASSERT_TRUE(canceller.armed) << "the solve ended after fewer than 30 pivots: "
                                 << static_cast<int>(outcome.status);
    EXPECT_EQ(outcome.status, SolveStatus::Cancelled);
    EXPECT_EQ(canceller.stopped, SolveEnd::Cancelled);
    EXPECT_LE(canceller.pivotsAfterFlag, 1);
    EXPECT_TRUE(canceller.closing == canceller.kept);
    EXPECT_LT(host.Find(Text(Msg::ReportCancelled, Language::Russian)), host.lines.size());
}

// After its pivot number `at`, cancels the solve: by the flag, or by answering the cancel
// question as the window's progress box did.
class StopAfterPivot final : public SolveObserver {
public:
    StopAfterPivot(std::atomic<bool>* flag, int at) : flag_(flag), at_(at) {}
    void OnPivot(const PivotStep&) override {
        if (++pivots_ != at_) return;
        if (flag_ != nullptr)
            flag_->store(true);
        else
            cancel_ = true;
    }
    bool CancelRequested() override { return cancel_; }

private:
    std::atomic<bool>* flag_;
    int at_;
    int pivots_ = 0;
    bool cancel_ = false;
};

// The flag ends a solve as the observer's cancel does: the same report, line for line, whichever
// step it comes after, in both number modes.
TEST(CancelFlagTest, EndsTheSolveAsTheObserversCancelDoes) {
    // max 5x1 + 4x2 + 3x3 + 7x4 under four packing rows: Gomory's first algorithm makes many
    // passes.
    ProblemInput problem;
    problem.n = 4;
    problem.m0 = 4;
    problem.objective = {5, 4, 3, 7};
    problem.constraints = {{23, 3, 5, 2, 4}, {19, 4, 2, 5, 3}, {17, 2, 3, 4, 5}, {21, 5, 4, 3, 2}};
    for (const bool exact : {false, true}) {
        for (const int at : {1, 2, 4, 7}) {
            SolveOptions options;
            options.method = AllMethods()[0].method;
            options.exact = exact;
            RecordingHost byObserver(kMethodNames[0], true);
            StopAfterPivot cancel(nullptr, at);
            const SolveOutcome observerOutcome =
                RunSolveCommand(problem, byObserver, options, &cancel);

            std::atomic<bool> flag{false};
            options.cancel = &flag;
            RecordingHost byFlag(kMethodNames[0], true);
            StopAfterPivot setFlag(&flag, at);
            const SolveOutcome flagOutcome = RunSolveCommand(problem, byFlag, options, &setFlag);

            SCOPED_TRACE(::testing::Message() << "exact " << exact << ", after pivot " << at);
            EXPECT_EQ(observerOutcome.status, SolveStatus::Cancelled);
            EXPECT_EQ(flagOutcome.status, SolveStatus::Cancelled);
            EXPECT_EQ(flagOutcome.pivots, at);
            EXPECT_EQ(observerOutcome.pivots, at);
            EXPECT_TRUE(byFlag.lines == byObserver.lines);
            EXPECT_LT(byFlag.Find(Text(Msg::ReportCancelled, Language::Russian)),
                      byFlag.lines.size());
        }
    }
}

}  // namespace
}  // namespace ilp::testing
