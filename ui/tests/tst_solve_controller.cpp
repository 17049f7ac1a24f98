// The solve controller without the main window: a solve's steps reach the given observer and its
// lines the host, the last solve is kept for a replay that makes the same steps, cancelling from
// inside the solve stops the solve and the replay, and a long exact solve runs off the window's
// thread: the window's events are handled all along, and the progress box stops it at once.
#include <QtTest>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "report/solver_host.h"
#include "runner/solve_runner.h"
#include "ui/SolveController.h"

using namespace ilp::ui;

namespace {

class LinesHost final : public ilp::SolverHost {
public:
    std::string_view MethodText() override { return {}; }
    bool PrintAllIterations() override { return true; }
    void ClearReport() override { lines.clear(); }
    void AddLine(std::string_view line) override { lines.emplace_back(line); }
    void ShowUnsolvable() override {}
    std::vector<std::string> lines;
};

/// Counts the steps it is told; `onPass` runs at the start of every pass.
class CountingObserver final : public ilp::SolveObserver {
public:
    void OnPivot(const ilp::PivotStep&) override { ++pivots; }
    void OnCut(const ilp::CutStep&) override { ++cuts; }
    void OnPassStarted(int) override {
        ++passes;
        if (onPass) onPass();
    }
    int pivots = 0, cuts = 0;
    std::atomic<int> passes{0};  // read by the window's thread while the solve runs
    std::function<void()> onPass;
};

/// max 5x1 + 4x2 + 3x3 + 7x4 under four packing rows, by Gomory's first algorithm: many passes.
ilp::SolveRequest ManyPasses() {
    ilp::SolveRequest request;
    ilp::ProblemInput& p = request.problem;
    p.n = 4;
    p.m0 = 4;
    p.objective = {5, 4, 3, 7};
    p.constraints = {{23, 3, 5, 2, 4}, {19, 4, 2, 5, 3}, {17, 2, 3, 4, 5}, {21, 5, 4, 3, 2}};
    request.method = ilp::AllMethods()[0].method;
    request.options.method = request.method;
    request.independent = true;
    return request;
}

/// max c·x under 100 packing rows b ≥ a·x with small integer data, solved exactly by Gomory's
/// first algorithm: its numbers grow until single pivots take a long time.
ilp::SolveRequest LongExactSolve() {
    ilp::SolveRequest request;
    ilp::ProblemInput& p = request.problem;
    constexpr int n = 100;
    std::mt19937 rng(n);
    std::uniform_int_distribution<int> coef(1, 9);
    p.n = n;
    p.m0 = n;
    for (int j = 0; j < n; ++j) p.objective.push_back(coef(rng));
    for (int i = 0; i < n; ++i) {
        std::vector<double> row{static_cast<double>(5 * n + coef(rng) * n)};
        for (int j = 0; j < n; ++j) row.push_back(coef(rng));
        p.constraints.push_back(std::move(row));
    }
    request.method = ilp::AllMethods()[0].method;
    request.options.method = request.method;
    request.options.exact = true;
    return request;
}

/// Fires every 20 ms on the window's thread and keeps the longest wait between two firings.
struct Heartbeat {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    int beats = 0;
    std::function<void()> onBeat;

    Heartbeat() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++beats;
            if (onBeat) onBeat();
        });
        clock.start();
        timer.start();
    }
};

}  // namespace

class SolveControllerTest : public QObject {
    Q_OBJECT

private slots:
    void solveReachesHostAndObserverAndIsKept();
    void cancelFromInsideStopsSolveAndReplay();
    void longExactSolveLeavesTheWindowResponsive();
    void escapeCancelsAndInputWaits();
};

void SolveControllerTest::solveReachesHostAndObserverAndIsKept() {
    QWidget window;
    SolveController solves(&window);
    QVERIFY(!solves.haveLastSolve());
    CountingObserver nothing;
    // Without a solve a replay runs nothing.
    QCOMPARE(solves.replay(nothing), SolveController::Replay::Finished);
    QCOMPARE(nothing.pivots, 0);

    LinesHost host;
    CountingObserver picture;
    int reportDone = 0;
    std::size_t linesAtReportDone = 0;
    bool solvingDuringSolve = false;
    picture.onPass = [&] { solvingDuringSolve = solves.solving(); };
    const ilp::SolveRequest request = ManyPasses();
    const SolveController::Run run = solves.run(request, false, host, picture, [&] {
        ++reportDone;
        linesAtReportDone = host.lines.size();
    });
    QCOMPARE(run.result.outcome.status, ilp::SolveStatus::Finished);
    QVERIFY(!run.outOfMemory);
    QVERIFY(run.result.independent.has_value());
    QCOMPARE(reportDone, 1);
    QVERIFY(linesAtReportDone > 0);
    QCOMPARE(linesAtReportDone, host.lines.size());
    QVERIFY(picture.passes > 1 && picture.cuts > 0 && picture.pivots > 0);
    QVERIFY(solvingDuringSolve);
    QVERIFY(!solves.solving());

    QVERIFY(solves.haveLastSolve());
    QCOMPARE(solves.lastRequest().problem.constraints, request.problem.constraints);
    QVERIFY(!solves.lastAllIterations());
    QCOMPARE(solves.lastOutcome().value, run.result.outcome.value);
    QCOMPARE(solves.lastOutcome().cuts, picture.cuts);

    // The replay makes the same steps, and leaves the host's report alone.
    const std::vector<std::string> report = host.lines;
    CountingObserver writer;
    QCOMPARE(solves.replay(writer), SolveController::Replay::Finished);
    QCOMPARE(writer.pivots, picture.pivots);
    QCOMPARE(writer.cuts, picture.cuts);
    QCOMPARE(writer.passes.load(), picture.passes.load());
    QVERIFY(host.lines == report);
    QVERIFY(!solves.solving());
}

void SolveControllerTest::cancelFromInsideStopsSolveAndReplay() {
    QWidget window;
    SolveController solves(&window);
    LinesHost host;
    CountingObserver picture;
    picture.onPass = [&] {
        if (picture.passes == 2) solves.requestCancel();
    };
    const SolveController::Run run = solves.run(ManyPasses(), true, host, picture, [] {});
    QCOMPARE(run.result.outcome.status, ilp::SolveStatus::Cancelled);
    QCOMPARE(picture.passes.load(), 2);
    QCOMPARE(solves.lastOutcome().status, ilp::SolveStatus::Cancelled);

    // A new solve starts uncancelled; cancelled in its replay, the replay says so.
    CountingObserver quiet;
    QCOMPARE(solves.run(ManyPasses(), true, host, quiet, [] {}).result.outcome.status,
             ilp::SolveStatus::Finished);
    CountingObserver writer;
    writer.onPass = [&] { solves.requestCancel(); };
    QCOMPARE(solves.replay(writer), SolveController::Replay::Cancelled);
    QCOMPARE(writer.passes.load(), 1);
    QVERIFY(!solves.solving());
}

void SolveControllerTest::longExactSolveLeavesTheWindowResponsive() {
    QWidget window;
    window.show();
    {
        // The window has shown its texts before it solves: the fonts are loaded.
        QProgressDialog shown(&window);
        shown.show();
        QCoreApplication::processEvents();
    }
    SolveController solves(&window);
    solves.setProgressDelay(100);
    LinesHost host;
    CountingObserver picture;
    Heartbeat heart;
    // Once the solve is in its cut loop, with the progress box counting its passes, the box's
    // cancel stops it; the time from there to the solve's end is kept.
    QString label;
    bool cancelled = false;
    int passesAtCancel = 0;
    std::map<int, int> beatsInPass;  // the window's beats while the solve was in each pass
    heart.onBeat = [&] {
        ++beatsInPass[picture.passes.load()];
        QProgressDialog* box = solves.progressBox();
        if (cancelled || box == nullptr || picture.passes < 2) return;
        label = box->labelText();
        passesAtCancel = picture.passes.load();
        box->cancel();
        cancelled = true;
    };
    heart.last = heart.clock.elapsed();
    const SolveController::Run run = solves.run(LongExactSolve(), false, host, picture, [] {});

    QVERIFY(cancelled);
    QCOMPARE(run.result.outcome.status, ilp::SolveStatus::Cancelled);
    QVERIFY(std::find(host.lines.begin(), host.lines.end(),
                      std::string("Решение прервано пользователем.")) != host.lines.end());
    // The window's thread was never held up by the solve: its beats went on (one of them
    // cancelled the solve), several of them inside one pass of the solve. A thread that ran the
    // solve itself could beat at most once a pass, between two passes, where timers that fired
    // meanwhile come as one.
    QVERIFY2(heart.beats > 10, qPrintable(QString::number(heart.beats)));
    int mostInOnePass = 0;
    for (const auto& [pass, beats] : beatsInPass) mostInOnePass = std::max(mostInOnePass, beats);
    QVERIFY2(mostInOnePass >= 3, qPrintable(QString::number(mostInOnePass)));
    // The box counted the passes, and its cancel ended the solve promptly (inside a long pivot
    // of an exact table of 100 columns and over 200 rows).
    const QRegularExpressionMatch pass =
        QRegularExpression(QStringLiteral("проход (\\d+)$")).match(label);
    QVERIFY2(pass.hasMatch(), qPrintable(label));
    QVERIFY2(pass.captured(1).toInt() >= 1 && pass.captured(1).toInt() <= picture.passes,
             qPrintable(label));
    // The cancel ended the solve inside the pass under way: no pass began after it.
    QCOMPARE(picture.passes.load(), passesAtCancel);
    QVERIFY(solves.progressBox() == nullptr);
    QVERIFY(!solves.solving());
}

void SolveControllerTest::escapeCancelsAndInputWaits() {
    QWidget window;
    window.show();
    SolveController solves(&window);
    solves.setProgressDelay(60000);  // no box: the keys reach the window
    LinesHost host;
    CountingObserver picture;
    int keysSeen = 0;
    struct KeyCounter : QObject {
        int* seen;
        explicit KeyCounter(int* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++*seen;
            return false;
        }
    } counter(&keysSeen);
    window.installEventFilter(&counter);
    Heartbeat heart;
    heart.onBeat = [&] {
        if (picture.passes < 1 || heart.beats % 5 != 0) return;
        // A key for the window is held back while the solve runs; Esc stops the solve.
        QTest::keyClick(&window, Qt::Key_A);
        if (heart.beats >= 20) QTest::keyClick(&window, Qt::Key_Escape);
    };
    const SolveController::Run run = solves.run(LongExactSolve(), false, host, picture, [] {});
    QCOMPARE(run.result.outcome.status, ilp::SolveStatus::Cancelled);
    QCOMPARE(keysSeen, 0);
    // After the solve the window takes its keys again.
    QTest::keyClick(&window, Qt::Key_A);
    QCOMPARE(keysSeen, 1);
}

QTEST_MAIN(SolveControllerTest)
#include "tst_solve_controller.moc"
