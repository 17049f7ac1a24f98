// The solve controller without the main window: a solve's steps reach the given observer and its
// lines the host, the last solve is kept for a replay that makes the same steps, and cancelling
// from inside the solve (as the progress box does) stops the solve and the replay.
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "runner/solve_runner.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "report/solver_host.h"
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
    int pivots = 0, cuts = 0, passes = 0;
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

}  // namespace

class SolveControllerTest : public QObject {
    Q_OBJECT

private slots:
    void solveReachesHostAndObserverAndIsKept();
    void cancelFromInsideStopsSolveAndReplay();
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
    QCOMPARE(writer.passes, picture.passes);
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
    QCOMPARE(picture.passes, 2);
    QCOMPARE(solves.lastOutcome().status, ilp::SolveStatus::Cancelled);

    // A new solve starts uncancelled; cancelled in its replay, the replay says so.
    CountingObserver quiet;
    QCOMPARE(solves.run(ManyPasses(), true, host, quiet, [] {}).result.outcome.status,
             ilp::SolveStatus::Finished);
    CountingObserver writer;
    writer.onPass = [&] { solves.requestCancel(); };
    QCOMPARE(solves.replay(writer), SolveController::Replay::Cancelled);
    QCOMPARE(writer.passes, 1);
    QVERIFY(!solves.solving());
}

QTEST_MAIN(SolveControllerTest)
#include "tst_solve_controller.moc"
