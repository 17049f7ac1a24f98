// Benchmarks of the window (built, never run by the tests), under the offscreen platform
// (QT_QPA_PLATFORM=offscreen is set when nothing else is) and without the user's settings
// (QStandardPaths' test mode).
//
//   BM_FirstStart   the program's start as ui/Application.cpp makes it: from the start of main (the
//                   application object, the resources, the language) to the main window and its
//                   hidden About window built, shown and painted once. Measured once, before any
//                   other benchmark, in the counter "ms" (the aim: at most 300), with the
//                   process's processor time until then in "cpu_ms" (the machine may be loaded).
//   BM_WindowStart  the same from the window's construction on, again and again in the running
//                   program: the main window and the About window built, shown and painted.
//   BM_MapJump      a report of 1,000 cuts in the window (a solve stopped by the pass limit of
//                   1,000): each iteration selects the next cut in the map of the solve, as a click
//                   does, and lets the window paint; the report view must have scrolled to the cut,
//                   highlighted its lines and painted. Time per jump (the aim: at most 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QCheckBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "texts/language.h"
#include "texts/number_text.h"
#include "ui/About.h"
#include "bench/silent_dialogs.h"
#include "ui/Dialogs.h"
#include "ui/Main.h"
#include "ui/ProblemForm.h"
#include "ui/ReportView.h"
#include "ui/Resources.h"
#include "ui/SolveMap.h"
#include "ui/StringGrid.h"
#include "ui/Translation.h"

namespace {

using ilp::bench::SilentDialogs;

using ilp::ui::TForm1;

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QWidget* widget_;
};

// Lets the window work until `counter` has seen a paint; false after 10 s without one.
bool UntilPainted(const PaintCounter& counter, int before = 0) {
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (waited.elapsed() > 10000) return false;
    }
    return true;
}

// The main window as RunApplication makes it (without the user's settings), shown and painted
// once; false when it never painted.
struct StartedWindow {
    SilentDialogs dialogs;
    std::unique_ptr<TForm1> form;

    bool Start() {
        form = std::make_unique<TForm1>(nullptr, &dialogs);
        ilp::ui::Form1 = form.get();
        form->setDecimalSeparator(ilp::DecimalSeparatorFromEnvironment());
        ilp::ui::About_form = new ilp::ui::TAbout_form(form.get());
        PaintCounter painted(form.get());
        form->show();
        return UntilPainted(painted);
    }
    ~StartedWindow() {
        form.reset();
        ilp::ui::Form1 = nullptr;
        ilp::ui::About_form = nullptr;
    }
};

double gFirstStartMs = -1;
double gFirstStartCpuMs = -1;  // the processor time of the process over the same span

void BM_FirstStart(benchmark::State& state) {
    if (gFirstStartMs < 0) state.SkipWithError("the first window never painted");
    for (auto _ : state) state.SetIterationTime(gFirstStartMs / 1e3);
    state.counters["ms"] = gFirstStartMs;
    state.counters["cpu_ms"] = gFirstStartCpuMs;
}

void BM_WindowStart(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<StartedWindow>();
        if (!window->Start()) {
            state.SkipWithError("the window never painted");
            break;
        }
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();  // the deferred deletions
        state.ResumeTiming();
    }
}

// max 17·x1 + 27·x2 + 13·x3 subject to three rows that Gomory's first algorithm does not finish
// within its 1,000 passes (found by a search of random problems): the report of a solve stopped
// by the pass limit, 1.6 MB and 27 thousand lines.
void EnterSlowProblem(TForm1& form) {
    constexpr int kObjective[3] = {17, 27, 13};
    constexpr int kRows[3][4] = {{2596, 74, 45, 69}, {1579, 53, 75, 30}, {2681, 88, 4, 36}};  // b, a
    form.Var->setText(QStringLiteral("3"));
    form.VarChange();
    form.Lim->setText(QStringLiteral("3"));
    form.LimChange();
    form.ResizeGrids(3, 3);
    form.Metod->setCurrentIndex(0);
    form.CIter->setChecked(true);
    for (int j = 0; j < 3; ++j) form.CFun->setCell(j + 1, 1, QString::number(kObjective[j]));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= 3; ++j)
            // The row is b first; the grid has x1..xn, then b in its own column.
            form.LFun->setCell(j == 0 ? ilp::ui::ProblemForm::kRightSideColumn : j, i + 1,
                               QString::number(kRows[i][j]));
}

void BM_MapJump(benchmark::State& state) {
    SilentDialogs dialogs;
    TForm1 form(nullptr, &dialogs);
    form.show();
    QApplication::processEvents();
    EnterSlowProblem(form);
    form.goClick();
    QApplication::processEvents();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QApplication::processEvents();

    std::vector<std::size_t> cuts;
    for (const ilp::MapEntry& entry : form.Map->entries())
        if (entry.kind == ilp::MapKind::Cut && form.Map->itemOf(entry.index) != nullptr) cuts.push_back(entry.index);
    if (cuts.size() < 1000) {
        state.SkipWithError("the solve made fewer than 1,000 cuts");
        return;
    }
    PaintCounter painted(form.Res->viewport());
    std::size_t next = 0;
    std::size_t missed = 0;
    for (auto _ : state) {
        // Across the report: every 7th cut, round and round.
        next = (next + 7) % cuts.size();
        const std::size_t index = cuts[next];
        const int before = painted.paints;
        form.Map->tree()->setCurrentItem(form.Map->itemOf(index));
        if (!UntilPainted(painted, before)) {
            state.SkipWithError("the report never painted");
            break;
        }
        const auto lines = form.Map->shownLines(index);
        if (lines && (form.Res->highlightFirst() != lines->first || form.Res->highlightLast() != lines->second))
            ++missed;
    }
    if (missed > 0) state.SkipWithError("a jump did not highlight its cut");
    state.counters["cuts"] = static_cast<double>(cuts.size());
    state.counters["report_MB"] = static_cast<double>(form.Res->byteCount()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);

    // As RunApplication: the application, the resources, the names, the language.
    QApplication app(argc, argv);
    ilp::ui::LoadResources();
    QApplication::setOrganizationName(QStringLiteral("ilp-tutor"));
    QApplication::setApplicationName(QStringLiteral("ilp-tutor"));
    ilp::ui::SetLanguage(ilp::ui::StartupLanguage(ilp::Language::Russian));
    {
        StartedWindow first;
        if (first.Start()) {
            gFirstStartMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
            gFirstStartCpuMs = 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        }
    }

    benchmark::RegisterBenchmark("BM_FirstStart", BM_FirstStart)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WindowStart", BM_WindowStart)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MapJump", BM_MapJump)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
