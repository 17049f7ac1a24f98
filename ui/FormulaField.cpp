#include "ui/FormulaField.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "problem_file/formula.h"
#include "ui/MainTexts.h"
#include "ui/Translation.h"

namespace ilp::ui {

FormulaField::FormulaField(QPlainTextEdit* edit, QListWidget* errors, QObject* parent)
    : QObject(parent), edit_(edit), errors_(errors) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &FormulaField::parseNow);
    connect(edit_, &QPlainTextEdit::textChanged, this, &FormulaField::edited);
}

void FormulaField::edited() {
    // The grids' own formula written in is already what they show.
    if (writing_) return;
    timer_.start();
}

void FormulaField::setHasErrors(bool hasErrors) {
    if (hasErrors == hasErrors_) return;
    hasErrors_ = hasErrors;
    emit errorsChanged(hasErrors_);
}

void FormulaField::parseNow() {
    timer_.stop();
    errors_->clear();
    const QString text = edit_->toPlainText();
    // An empty field is no formula: the grids are then the problem, as they were.
    if (text.trimmed().isEmpty()) {
        setHasErrors(false);
        return;
    }
    const std::string utf8 = text.toStdString();
    const ilp::FormulaResult result = ilp::ParseFormula(utf8, CurrentLanguage());
    for (const ilp::LocatedError& error : result.errors)
        errors_->addItem(texts::Tr(texts::kFormulaErrorPlace)
                             .arg(error.line)
                             .arg(error.column)
                             .arg(QString::fromStdString(error.message)));
    if (!result.errors.empty() || !result.problem) {
        setHasErrors(true);
        return;
    }
    setHasErrors(false);
    emit parsed(*result.problem);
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
    // Only the list changes: a text without faults is already in the grids.
    if (!hasErrors_) return;
    const bool pending = timer_.isActive();
    errors_->clear();
    const ilp::FormulaResult result =
        ilp::ParseFormula(edit_->toPlainText().toStdString(), CurrentLanguage());
    for (const ilp::LocatedError& error : result.errors)
        errors_->addItem(texts::Tr(texts::kFormulaErrorPlace)
                             .arg(error.line)
                             .arg(error.column)
                             .arg(QString::fromStdString(error.message)));
    if (pending) timer_.start();
}

}  // namespace ilp::ui
