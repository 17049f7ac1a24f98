#include "ui/FormulaField.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "texts/messages.h"
#include "ui/MainTexts.h"
#include "ui/Translation.h"

namespace ilp::ui {

void FormulaReading::read(quint64 generation, const QString& text, int language) {
    emit done(generation, ilp::ParseFormula(text.toStdString(), static_cast<Language>(language)));
}

FormulaField::FormulaField(QPlainTextEdit* edit, QListWidget* errors, QObject* parent)
    : QObject(parent), edit_(edit), errors_(errors) {
    qRegisterMetaType<ilp::FormulaResult>();
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &FormulaField::readLater);
    connect(edit_, &QPlainTextEdit::textChanged, this, &FormulaField::edited);
    reading_ = new FormulaReading;
    reading_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, reading_, &QObject::deleteLater);
    connect(this, &FormulaField::readRequested, reading_, &FormulaReading::read);
    connect(reading_, &FormulaReading::done, this, &FormulaField::arrived);
    thread_.start();
}

FormulaField::~FormulaField() {
    // A reading under way ends by itself (a text is at most kMaxFormulaBytes); its result, queued
    // to this object, is never delivered.
    thread_.quit();
    thread_.wait();
}

void FormulaField::edited() {
    // The grids' own formula written in is already what they show.
    if (writing_) return;
    ++generation_;  // a reading of the text before this edit is stale
    pending_ = false;
    timer_.start();
}

void FormulaField::setHasErrors(bool hasErrors) {
    if (hasErrors == hasErrors_) return;
    hasErrors_ = hasErrors;
    emit errorsChanged(hasErrors_);
}

void FormulaField::show(const ilp::FormulaResult& result) {
    errors_->clear();
    for (const ilp::LocatedError& error : result.errors)
        errors_->addItem(texts::Tr(texts::kFormulaErrorPlace)
                             .arg(error.line)
                             .arg(error.column)
                             .arg(QString::fromStdString(error.message)));
    if (result.moreErrors > 0)
        errors_->addItem(QString::fromStdString(
            Message(Msg::FaultsMore, CurrentLanguage(), {std::to_string(result.moreErrors)})));
}

void FormulaField::parseNow() {
    timer_.stop();
    ++generation_;
    pending_ = false;
    const QString text = edit_->toPlainText();
    // An empty field is no formula: the grids are then the problem, as they were.
    if (text.trimmed().isEmpty()) {
        errors_->clear();
        setHasErrors(false);
        return;
    }
    const ilp::FormulaResult result = ilp::ParseFormula(text.toStdString(), CurrentLanguage());
    show(result);
    if (!result.errors.empty() || !result.problem) {
        setHasErrors(true);
        return;
    }
    setHasErrors(false);
    emit parsed(*result.problem);
}

void FormulaField::readLater() {
    timer_.stop();
    const QString text = edit_->toPlainText();
    ++generation_;
    if (text.trimmed().isEmpty()) {
        errors_->clear();
        setHasErrors(false);
        emit read();
        return;
    }
    pending_ = true;
    emit readRequested(generation_, text, static_cast<int>(CurrentLanguage()));
}

void FormulaField::arrived(quint64 generation, const ilp::FormulaResult& result) {
    if (generation != generation_) return;
    pending_ = false;
    show(result);
    if (!result.errors.empty() || !result.problem) {
        setHasErrors(true);
    } else {
        setHasErrors(false);
        emit parsed(*result.problem);
    }
    emit read();
}

bool FormulaField::writeBack(const QString& text) {
    if (edit_->hasFocus() || hasErrors_) return false;
    if (edit_->toPlainText() == text) return true;
    writing_ = true;
    edit_->setPlainText(text);
    writing_ = false;
    return true;
}

void FormulaField::relist() {
    // A text without faults is already in the grids; a reading after the pause lists in the new
    // language by itself. A reading under way is made again in it.
    if (timer_.isActive() || !(hasErrors_ || pending_)) return;
    readLater();
}

}  // namespace ilp::ui
