// Measures the window's result tab with a long report, offscreen (QT_QPA_PLATFORM=offscreen):
// the real window solves a generated n x n problem with every iteration printed, and the program
// prints the report's size (UTF-8 bytes), the time of the window's whole solve against the same solve without
// a report and the independent optimum's search (which the window runs after the solve), and the
// peak memory above the window's resting memory (VmHWM against VmRSS before the solve, from
// /proc/self/status). A measuring program, built with the benchmarks and never run by the tests.
//
//   window_report_measure N [N ...]     one line per problem size
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "formats/glpk_formats.h"
#include "algorithm/assembly.h"
#include "bench/silent_dialogs.h"
#include "ui/Dialogs.h"
#include "ui/Main.h"
#include "ui/ProblemForm.h"
#include "ui/ReportView.h"
#include "ui/StringGrid.h"
#include "runner/solve_command.h"

namespace {

using ilp::bench::SilentDialogs;

// Kilobytes of a /proc/self/status field ("VmRSS", "VmHWM").
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("%5s %6s %10s %9s %9s %9s %9s %10s\n", "n", "cuts", "report MB", "window s", "solve s",
                "verify s", "extra s", "peak MiB");
    for (int k = 1; k < argc; ++k) {
        const int n = std::atoi(argv[k]);
        ilp::ProblemInput problem = ilp::bench::GeneratedProblem(n);
        problem.maximise = true;
        SilentDialogs dialogs;
        ilp::ui::TForm1 form(nullptr, &dialogs);
        form.show();
        QApplication::processEvents();
        form.Var->setText(QString::number(n));
        form.VarChange();
        form.Lim->setText(QString::number(n));
        form.LimChange();
        form.ResizeGrids(n, n);
        form.Metod->setCurrentIndex(0);
        form.CIter->setChecked(true);
        for (int j = 0; j < n; ++j) form.CFun->setCell(j + 1, 1, QString::number(problem.objective[j]));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= n; ++j)
                // The row is b first; the grid has x1..xn, then b in its own column.
                form.LFun->setCell(j == 0 ? ilp::ui::ProblemForm::kRightSideColumn : j, i + 1,
                                   QString::number(problem.constraints[i][j]));
        QApplication::processEvents();
        const long resting = StatusKb("VmRSS");

        QElapsedTimer timer;
        timer.start();
        form.goClick();
        const double window = Seconds(timer);
        const long peak = StatusKb("VmHWM");
        const double megabytes = static_cast<double>(form.Res->byteCount()) / 1e6;

        // The same solve without a report (only the first and the last table are written, to a
        // host that drops them), and the independent optimum the window looks for after it.
        ilp::bench::DiscardingHost quiet(false);
        timer.restart();
        const ilp::SolveOutcome outcome = ilp::RunSolveCommand(problem, quiet, ilp::SolveOptions{});
        const double solve = Seconds(timer);
        timer.restart();
        const ilp::MethodInfo& method = ilp::AllMethods()[0];
        (void)ilp::SolveIndependently(problem, method.method, outcome.valueSets, &outcome);
        const double verify = Seconds(timer);
        std::printf("%5d %6d %10.1f %9.3f %9.3f %9.3f %9.3f %10.1f\n", n, form.lastOutcome().cuts, megabytes,
                    window, solve, verify,
                    window - solve - verify, static_cast<double>(peak - resting) / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}
