// One solve of the window from start to end: it runs a request through ilp::RunSolve on a worker
// thread while the window goes on handling its events (after a delay a modal progress box shows
// the pass and lets the user cancel), and remembers the last solve as it was run, so that its
// report can be made again in another format.
//
// While the worker solves, the window's thread waits in a local event loop: the window repaints
// and its timers run, but the user's input reaches only the progress box; Esc cancels, and closing
// the window cancels the solve and closes the window once it has ended. The solve works on its
// own copy of the request. The host the window passes in is called from the worker for the
// report's lines (the window forwards them to its view in large queued pieces), with the method
// text and the "all iterations" switch read once before the solve starts; the unsolvable box is
// asked for on the window's thread once the solve has ended.
//
// Cancelling rides on the request's cancel flag (asked inside long exact pivots too) and on the
// solve's observers: the controller is one of them, told of every pass.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "algorithm/steps.h"
#include "report/solver_host.h"
#include "runner/solve_runner.h"

class QProgressDialog;
class QWidget;

namespace ilp::ui {

class SolveController final : public QObject, public ilp::SolveObserver {
public:
    /// `window` is the parent of the progress box.
    explicit SolveController(QWidget* window);
    ~SolveController() override;

    /// How long a solve runs before the progress box shows (tests shorten the wait).
    void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

    /// Whether a solve (or the replay of one) is running.
    bool solving() const { return solving_.load(); }
    /// Stops the running solve as soon as it can (within a row of a long exact pivot), as Esc
    /// and the progress box's cancel button do. Safe from any thread.
    void requestCancel() { cancel_.store(true); }
    /// Stops the running solve and closes the window once it has ended (closing the window
    /// while it solves).
    void requestCancelAndClose();
    /// True the first time in a solve: a method may meet "unsolvable" more than once, and one
    /// box says it.
    bool firstUnsolvable();
    /// The progress box while it shows; null otherwise.
    QProgressDialog* progressBox() const;

    /// What a solve gave: `outOfMemory` when it ran out of memory (status TooLarge).
    struct Run {
        ilp::SolveResult result;
        bool outOfMemory = false;
    };
    /// Runs `request` on the worker: its report to `host`, every step to `picture` (both called
    /// from the worker, `host` as the header says). `reportDone` is called on the worker once
    /// the report is complete — before the check and the independent search, or after the solve
    /// ran out of memory. Returns when the solve has ended; the request becomes the last solve.
    Run run(const ilp::SolveRequest& request, bool allIterations, ilp::SolverHost& host,
            ilp::SolveObserver& picture, const std::function<void()>& reportDone);

    /// How a replay ended.
    enum class Replay { Finished, Cancelled, OutOfMemory };
    /// Runs the last solve again on the worker with every step to `writer` and the text report
    /// dropped (the writer explains). The solve is deterministic: the same input and options
    /// give the same steps. Without a last solve nothing runs.
    Replay replay(ilp::SolveObserver& writer);

    /// The last solve as it was run.
    bool haveLastSolve() const { return haveLastSolve_; }
    const ilp::SolveRequest& lastRequest() const { return lastRequest_; }
    bool lastAllIterations() const { return lastAllIterations_; }
    /// How the last solve ended (NotRun before the first one).
    const ilp::SolveOutcome& lastOutcome() const { return lastOutcome_; }

    // ---- the observer, on the worker: progress and cancel ----
    void OnPassStarted(int pass) override;
    bool CancelRequested() override;

protected:
    /// While a solve runs: the user's input reaches only the progress box, and Esc cancels.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Runs `job` on a worker thread and handles the window's events until it has ended.
    void runOnWorker(const std::function<void()>& job);
    /// Every so often while the worker runs: shows the progress box once the solve has taken its
    /// delay, and its pass.
    void tick();
    bool inProgressBox(QObject* object) const;

    QWidget* window_;
    std::atomic<bool> solving_{false};
    std::atomic<bool> cancel_{false};
    std::atomic<int> pass_{0};
    bool closeAfter_ = false;
    bool unsolvableShown_ = false;
    int progressDelayMs_ = 1000;
    QElapsedTimer timer_;
    QPointer<QProgressDialog> progress_;
    bool progressShown_ = false;

    bool haveLastSolve_ = false;
    ilp::SolveRequest lastRequest_;
    bool lastAllIterations_ = true;
    ilp::SolveOutcome lastOutcome_;
};

/// The lines under the report: the answer at a glance (x and the value in the user's names, or
/// the verdict) of a solve by `method`, the names an LP or MPS file gave the variables (when there
/// is one for each of the problem's `n` variables), the check of a finished answer against the
/// problem as entered, and the independent optimum's verdict. Empty when there is nothing to say.
QString VerdictText(const ilp::SolveResult& result, ilp::Method method,
                    const std::vector<std::string>& variableNames, std::int32_t n, char separator,
                    ilp::Language language);

}  // namespace ilp::ui
