// Cancelling a solve from another thread through the state's cancel flag: between the steps and
// inside one long pivot of an exact table.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

using Clock = std::chrono::steady_clock;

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

// Watches the pace of the dual simplex method's pivots; once one took `slow` or longer it keeps
// the last table it was shown from then on. The pace is measured from the end of one call to the
// start of the next, so that the copy of the table made here (in a sanitizer build it can take
// longer than a pivot) is not counted as the pivot's time; the pace is measured again over the
// next pivot, and a second thread, started once that call's copy is made, sets the flag half
// such a pace later, so that the flag comes while the pivot after it works.
class Canceller final : public SolveObserver {
public:
    Canceller(std::atomic<bool>& flag, Clock::duration slow) : flag_(flag), slow_(slow) {}
    ~Canceller() override {
        if (setter_.joinable()) setter_.join();
    }

    void OnPivot(const PivotStep& step) override {
        const Clock::duration pace = Clock::now() - last_;
        if (armed) {
            if (flagSet_.load()) {
                ++pivotsAfterFlag;
                Keep(step.table);
            } else {
                Keep(step.table);
                if (!setter_.joinable()) StartSetter(pace);
            }
        } else if (step.kind == PivotKind::DualSimplex && lastKind_ == PivotKind::DualSimplex &&
                   (longest = std::max(longest, pace)) >= slow_) {
            armed = true;
            Keep(step.table);
        }
        last_ = Clock::now();
        lastKind_ = step.kind;
    }
    void StartSetter(Clock::duration pace) {
        gap = pace;
        setter_ = std::thread([this, wait = gap / 2] {
            std::this_thread::sleep_for(wait);
            setAt = Clock::now();
            flagSet_.store(true);
            flag_.store(true);
        });
    }
    void OnStopped(const StoppedStep& step) override {
        stoppedAt = Clock::now();
        stopped = step.end;
    }
    void OnClosing(const ClosingStep& step) override {
        if (setter_.joinable()) setter_.join();
        for (std::int32_t i = 0; i < step.table.rows; ++i)
            closing.emplace_back(step.table.ExactRow(i), step.table.ExactRow(i) + step.table.n + 1);
    }

    bool armed = false;
    Clock::duration longest{};  // the longest pivot seen before one was slow enough
    int pivotsAfterFlag = 0;
    Clock::duration gap{};
    Clock::time_point setAt, stoppedAt;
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
    Clock::duration slow_;
    Clock::time_point last_;
    PivotKind lastKind_ = PivotKind::Normalising;
    std::thread setter_;
};

TEST(CancelFlagTest, StopsAnExactPivotHalfWayAndLeavesTheTableAsItWas) {
    const ProblemInput problem = PackingProblem(100);
    // The flag comes while a long pivot works. Decided by what happened, not by how long it took
    // (how soon the flag is answered, as a part of a pivot, is measured by the exact benchmark):
    // the pivot under way was given up, the closing table is the last one shown, and the report
    // ends as a cancelled one does.
    std::atomic<bool> flag{false};
    SolveOptions options;
    options.method = AllMethods()[0].method;
    options.exact = true;
    options.cancel = &flag;
    RecordingHost host(kMethodNames[0], false);
    Canceller canceller(flag, std::chrono::milliseconds(4));
    const SolveOutcome outcome = RunSolveCommand(problem, host, options, &canceller);

    ASSERT_TRUE(canceller.armed) << "no pivot of the solve took long enough: the longest took "
                                 << std::chrono::duration<double, std::milli>(canceller.longest).count()
                                 << " ms; the solve ended " << static_cast<int>(outcome.status);
    EXPECT_EQ(outcome.status, SolveStatus::Cancelled);
    EXPECT_EQ(canceller.stopped, SolveEnd::Cancelled);
    // At most the pivot under way when the flag came may have ended (one past its last row), and
    // the closing table is the one the last pivot showed, not a half-pivoted one.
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
            const SolveOutcome observerOutcome = RunSolveCommand(problem, byObserver, options, &cancel);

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
            EXPECT_LT(byFlag.Find(Text(Msg::ReportCancelled, Language::Russian)), byFlag.lines.size());
        }
    }
}

}  // namespace
}  // namespace ilp::testing
