// One solve of the window from start to end: it runs a request through ilp::RunSolve, keeps the
// window alive while the solve works (after a delay a modal progress box shows the pass and lets
// the user cancel; events are handled between the solve's steps), and remembers the last solve
// as it was run, so that its report can be made again in another format.
//
// Progress and cancelling ride on the solve's observers: the controller is one of them, told of
// every pass and asked at every point where the solve may stop. The lines of the report go to the
// host the window passes in.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runner/solve_runner.h"
#include "report/solver_host.h"
#include "algorithm/steps.h"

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
    bool solving() const { return solving_; }
    /// Stops the running solve at its next step, as the progress box's cancel button does.
    void requestCancel() { cancelRequested_ = true; }
    /// True the first time in a solve: a method may meet "unsolvable" more than once, and one
    /// box says it.
    bool firstUnsolvable();

    /// What a solve gave: `outOfMemory` when it ran out of memory (status TooLarge).
    struct Run {
        ilp::SolveResult result;
        bool outOfMemory = false;
    };
    /// Runs `request`: its report to `host`, every step to `picture`. `reportDone` is called once
    /// the report is complete — before the check and the independent search, or after the solve
    /// ran out of memory. The request becomes the last solve.
    Run run(const ilp::SolveRequest& request, bool allIterations, ilp::SolverHost& host,
            ilp::SolveObserver& picture, const std::function<void()>& reportDone);

    /// How a replay ended.
    enum class Replay { Finished, Cancelled, OutOfMemory };
    /// Runs the last solve again with every step to `writer` and the text report dropped (the
    /// writer explains). The solve is deterministic: the same input and options give the same
    /// steps. Without a last solve nothing runs.
    Replay replay(ilp::SolveObserver& writer);

    /// The last solve as it was run.
    bool haveLastSolve() const { return haveLastSolve_; }
    const ilp::SolveRequest& lastRequest() const { return lastRequest_; }
    bool lastAllIterations() const { return lastAllIterations_; }
    /// How the last solve ended (NotRun before the first one).
    const ilp::SolveOutcome& lastOutcome() const { return lastOutcome_; }

    // ---- the observer: progress and cancel ----
    void OnPassStarted(int pass) override;
    bool CancelRequested() override;

private:
    void start();
    void finish();
    /// Handles the window's events at most every so often; shows the progress box once the
    /// solve has taken its delay.
    void pump();

    QWidget* window_;
    bool solving_ = false;
    bool cancelRequested_ = false;
    bool unsolvableShown_ = false;
    int pass_ = 0;
    int progressDelayMs_ = 1000;
    QElapsedTimer timer_;
    qint64 lastPump_ = 0;
    QPointer<QProgressDialog> progress_;
    bool progressShown_ = false;

    bool haveLastSolve_ = false;
    ilp::SolveRequest lastRequest_;
    bool lastAllIterations_ = true;
    ilp::SolveOutcome lastOutcome_;
};

/// The lines under the report: the names an LP or MPS file gave the variables (when there is one
/// for each of the problem's `n` variables), the check of a finished answer against the problem
/// as entered, and the independent optimum's verdict. Empty when there is nothing to say.
QString VerdictText(const ilp::SolveResult& result, const std::vector<std::string>& variableNames,
                    std::int32_t n, char separator, ilp::Language language);

}  // namespace ilp::ui
