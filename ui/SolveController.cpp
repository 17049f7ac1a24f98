#include "ui/SolveController.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <new>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "check/answer_check.h"
#include "report/report_composer.h"
#include "ui/MainTexts.h"

namespace ilp::ui {

using texts::Tr;

namespace {

constexpr int kTickMs = 50;  // how often the progress box is looked after

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The host of a solve run again for another report format: the text report goes nowhere.
class QuietHost final : public ilp::SolverHost {
public:
    explicit QuietHost(bool allIterations) : allIterations_(allIterations) {}
    // The method comes with the options.
    std::string_view MethodText() override { return {}; }
    bool PrintAllIterations() override { return allIterations_; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}

private:
    bool allIterations_;
};

// The window's host as the worker sees it: the method text and the switch as they were when the
// solve started, the report's lines passed on, and the unsolvable box recorded for later.
class WorkerHost final : public ilp::SolverHost {
public:
    explicit WorkerHost(ilp::SolverHost& outer)
        : outer_(outer), method_(outer.MethodText()), allIterations_(outer.PrintAllIterations()) {}

    std::string_view MethodText() override { return method_; }
    bool PrintAllIterations() override { return allIterations_; }
    void ClearReport() override { outer_.ClearReport(); }
    void AddLine(std::string_view line) override { outer_.AddLine(line); }
    void ShowUnsolvable() override { unsolvable = true; }
    bool ReportHeadFull() override { return outer_.ReportHeadFull(); }

    bool unsolvable = false;

private:
    ilp::SolverHost& outer_;
    std::string method_;
    bool allIterations_;
};

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

SolveController::SolveController(QWidget* window) : window_(window) {}

SolveController::~SolveController() = default;

bool SolveController::firstUnsolvable() {
    if (unsolvableShown_) return false;
    unsolvableShown_ = true;
    return true;
}

QProgressDialog* SolveController::progressBox() const { return progress_; }

void SolveController::requestCancelAndClose() {
    closeAfter_ = true;
    requestCancel();
}

void SolveController::runOnWorker(const std::function<void()>& job) {
    solving_ = true;
    cancel_ = false;
    unsolvableShown_ = false;
    pass_ = 0;
    progressShown_ = false;
    timer_.start();

    QEventLoop loop;
    std::atomic<bool> ended{false};
    std::unique_ptr<QThread> worker(QThread::create([&job, &ended] {
        job();
        // The independent search used the LP library on this thread, which keeps its state per
        // thread.
        ilp::ReleaseThreadLibraryState();
        ended = true;
    }));
    // Emitted on the worker after everything the job sent to the window: the window's thread
    // handles those first.
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, this, &SolveController::tick);
    qApp->installEventFilter(this);
    // Without a delay the box shows before the worker starts.
    tick();
    worker->start();
    ticks.start(kTickMs);
    loop.exec();
    // Left without the solve's end (the application quits): the solve is stopped first.
    if (!ended) requestCancel();
    worker->wait();
    ticks.stop();
    qApp->removeEventFilter(this);
    if (progress_ != nullptr) {
        progress_->close();
        progress_ = nullptr;
    }
    solving_ = false;
    if (closeAfter_) {
        closeAfter_ = false;
        QTimer::singleShot(0, window_, &QWidget::close);
    }
}

SolveController::Run SolveController::run(const ilp::SolveRequest& request, bool allIterations,
                                          ilp::SolverHost& host, ilp::SolveObserver& picture,
                                          const std::function<void()>& reportDone) {
    haveLastSolve_ = true;
    lastRequest_ = request;
    lastAllIterations_ = allIterations;
    WorkerHost workerHost(host);
    ilp::SolveRequest solved = request;
    solved.options.cancel = &cancel_;
    Run run;
    runOnWorker([&] {
        ilp::ObserverList observers;
        observers.Add(picture);
        observers.Add(*this);
        // The independent search runs after the report is complete; the same cancel ends it.
        ilp::RunHooks hooks;
        hooks.solved = reportDone;
        hooks.cancelled = [this] { return cancel_.load(); };
        try {
            run.result = ilp::RunSolve(solved, workerHost, &observers, hooks);
        } catch (const std::bad_alloc&) {
            run.result = {};
            run.result.outcome.status = ilp::SolveStatus::TooLarge;
            run.outOfMemory = true;
            reportDone();
        }
    });
    lastOutcome_ = run.result.outcome;
    if (workerHost.unsolvable) host.ShowUnsolvable();
    return run;
}

SolveController::Replay SolveController::replay(ilp::SolveObserver& writer) {
    if (!haveLastSolve_) return Replay::Finished;
    ilp::SolveOptions options = lastRequest_.options;
    options.explain = false;  // the writer explains; the text report is dropped
    options.cancel = &cancel_;
    QuietHost host(lastAllIterations_);
    Replay ended = Replay::Finished;
    runOnWorker([&] {
        ilp::ObserverList observers;
        observers.Add(writer);
        observers.Add(*this);
        try {
            ilp::RunSolveCommand(lastRequest_.problem, host, options, &observers);
        } catch (const std::bad_alloc&) {
            ended = Replay::OutOfMemory;
        }
    });
    if (cancel_) ended = Replay::Cancelled;
    return ended;
}

void SolveController::OnPassStarted(int pass) { pass_ = pass; }

bool SolveController::CancelRequested() { return cancel_.load(); }

void SolveController::tick() {
    if (!solving_) return;
    if (!progressShown_) {
        if (timer_.elapsed() < progressDelayMs_) return;
        // The solve takes a while: show that it works and let the user stop it. The box is
        // modal, and the user's input reaches nothing else while the solve runs.
        progressShown_ = true;
        auto* box = new QProgressDialog(window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle(Tr(texts::kAppTitle));
        box->setLabelText(Tr(texts::kSolvingStart));
        box->setCancelButtonText(Tr(texts::kCancelSolve));
        box->setRange(0, 0);
        box->setMinimumDuration(0);
        box->setAutoClose(false);
        box->setAutoReset(false);
        box->setWindowModality(Qt::ApplicationModal);
        connect(box, &QProgressDialog::canceled, this, [this] { requestCancel(); });
        progress_ = box;
        box->show();
    }
    if (progress_ == nullptr || progress_->wasCanceled()) {
        requestCancel();
        return;
    }
    const int pass = pass_.load();
    if (pass > 0) progress_->setLabelText(Tr(texts::kSolving).arg(pass));
}

bool SolveController::inProgressBox(QObject* object) const {
    if (progress_ == nullptr) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        // A window of the box (its QWindow) is the box's too.
        return object == static_cast<QObject*>(progress_->windowHandle());
    }
    return widget == progress_ || progress_->isAncestorOf(widget);
}

bool SolveController::eventFilter(QObject* watched, QEvent* event) {
    if (!solving_ || !IsUserInput(event->type())) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        requestCancel();
        return true;
    }
    if (inProgressBox(watched)) return false;
    // Taken, so that no shortcut of the window acts on it either.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

// All of it comes from files or the solve, so the window shows it as plain text.
QString VerdictText(const ilp::SolveResult& result, ilp::Method method,
                    const std::vector<std::string>& variableNames, std::int32_t n, char separator,
                    ilp::Language language) {
    QStringList lines;
    const std::string glance = ilp::AnswerGlanceText(result.outcome, ilp::FindMethod(method),
                                                     variableNames, separator, language);
    if (!glance.empty()) lines << FromUtf8(glance);
    if (!variableNames.empty() && static_cast<std::int32_t>(variableNames.size()) == n) {
        QStringList names;
        for (std::size_t j = 0; j < variableNames.size(); ++j) {
            QString name = QStringLiteral("x%1").arg(j + 1);
            if (!variableNames[j].empty()) name += " (" + FromUtf8(variableNames[j]) + ")";
            names << name;
        }
        lines << Tr(texts::kVariableNames) + names.join(QStringLiteral(", "));
    }
    if (result.check) lines << FromUtf8(ilp::AnswerCheckText(*result.check, language));
    if (result.verdict) lines << FromUtf8(ilp::VerdictCheckText(*result.verdict, language));
    if (result.independent)
        lines << FromUtf8(
            ilp::IndependentVerdictText(*result.independent, result.outcome, separator, language));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ilp::ui
