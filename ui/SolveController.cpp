#include "ui/SolveController.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QStringList>
#include <QWidget>

#include <new>

#include "check/answer_check.h"
#include "algorithm/problem.h"
#include "ui/MainTexts.h"

namespace ilp::ui {

using texts::Tr;

namespace {

constexpr qint64 kPumpIntervalMs = 50;  // events are handled at most this often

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

}  // namespace

SolveController::SolveController(QWidget* window) : window_(window) {}

SolveController::~SolveController() = default;

bool SolveController::firstUnsolvable() {
    if (unsolvableShown_) return false;
    unsolvableShown_ = true;
    return true;
}

void SolveController::start() {
    solving_ = true;
    cancelRequested_ = false;
    unsolvableShown_ = false;
    pass_ = 0;
    lastPump_ = 0;
    progressShown_ = false;
    timer_.start();
}

void SolveController::finish() {
    if (progress_ != nullptr) {
        progress_->close();
        progress_ = nullptr;
    }
    solving_ = false;
}

SolveController::Run SolveController::run(const ilp::SolveRequest& request, bool allIterations,
                                          ilp::SolverHost& host, ilp::SolveObserver& picture,
                                          const std::function<void()>& reportDone) {
    haveLastSolve_ = true;
    lastRequest_ = request;
    lastAllIterations_ = allIterations;
    start();
    ilp::ObserverList observers;
    observers.Add(picture);
    observers.Add(*this);
    // The independent search runs after the report is shown; between its steps the window
    // handles its events (the progress box, its cancel button and closing the window work as
    // during the solve).
    ilp::RunHooks hooks;
    hooks.solved = reportDone;
    hooks.cancelled = [this] {
        pump();
        return cancelRequested_;
    };
    Run run;
    try {
        run.result = ilp::RunSolve(request, host, &observers, hooks);
    } catch (const std::bad_alloc&) {
        run.result.outcome.status = ilp::SolveStatus::TooLarge;
        run.outOfMemory = true;
        reportDone();
    }
    finish();
    lastOutcome_ = run.result.outcome;
    return run;
}

SolveController::Replay SolveController::replay(ilp::SolveObserver& writer) {
    if (!haveLastSolve_) return Replay::Finished;
    ilp::SolveOptions options = lastRequest_.options;
    options.explain = false;  // the writer explains; the text report is dropped
    QuietHost host(lastAllIterations_);
    ilp::ObserverList observers;
    observers.Add(writer);
    observers.Add(*this);
    start();
    Replay ended = Replay::Finished;
    try {
        ilp::RunSolveCommand(lastRequest_.problem, host, options, &observers);
    } catch (const std::bad_alloc&) {
        ended = Replay::OutOfMemory;
    }
    if (cancelRequested_) ended = Replay::Cancelled;
    finish();
    return ended;
}

void SolveController::OnPassStarted(int pass) {
    pass_ = pass;
    pump();
}

bool SolveController::CancelRequested() {
    pump();
    return cancelRequested_;
}

void SolveController::pump() {
    if (!solving_) return;
    const qint64 now = timer_.elapsed();
    if (!progressShown_) {
        if (now < progressDelayMs_) return;
        // The solve takes a while: show that it works and let the user stop it. The box is
        // modal, so nothing else in the window reacts while events are handled.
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
        connect(box, &QProgressDialog::canceled, this, [this] { cancelRequested_ = true; });
        progress_ = box;
        box->show();
        lastPump_ = now - kPumpIntervalMs;
    }
    if (now - lastPump_ < kPumpIntervalMs) return;
    lastPump_ = now;
    if (progress_ != nullptr && pass_ > 0) progress_->setLabelText(Tr(texts::kSolving).arg(pass_));
    QCoreApplication::processEvents();
    if (progress_ == nullptr || progress_->wasCanceled()) cancelRequested_ = true;
}

// All of it comes from files or the solve, so the window shows it as plain text.
QString VerdictText(const ilp::SolveResult& result, const std::vector<std::string>& variableNames,
                    std::int32_t n, char separator, ilp::Language language) {
    QStringList lines;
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
        lines << FromUtf8(ilp::IndependentVerdictText(*result.independent, result.outcome,
                                                      separator, language));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ilp::ui
