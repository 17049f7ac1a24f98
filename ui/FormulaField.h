// The input page's formula field: the problem typed as a textbook writes it
// (problem_file/formula.h). The text is read a moment after the user stops typing; every fault is
// listed under the field with its line and column in the window's language, and a text without
// faults is handed on as a problem for the grids to show. The other way round, the window writes
// the grids' formula into the field, but never while the user is in the field or while its text
// has faults, so the field does not fight the typing.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "problem_file/problem_file.h"

class QListWidget;
class QPlainTextEdit;

namespace ilp::ui {

class FormulaField : public QObject {
    Q_OBJECT

public:
    /// How long the field waits after the last key before it reads the text.
    static constexpr int kDelayMs = 300;

    FormulaField(QPlainTextEdit* edit, QListWidget* errors, QObject* parent = nullptr);

    /// Whether the text as last read has faults (an empty text has none).
    bool hasErrors() const { return hasErrors_; }
    /// Reads the text at once instead of after the delay.
    void parseNow();
    /// Shows `text`, the grids' formula, without reading it back into the grids. Refused (false)
    /// while the field has the focus or its text has faults.
    bool writeBack(const QString& text);
    /// Reads the text again so that its faults are listed in the window's current language.
    void relist();

signals:
    /// The text read without faults, as a problem.
    void parsed(const ilp::StoredProblem& problem);
    /// The text has come to have faults, or to have none.
    void errorsChanged(bool hasErrors);

private:
    void edited();
    void setHasErrors(bool hasErrors);

    QPlainTextEdit* edit_;
    QListWidget* errors_;
    QTimer timer_;
    bool writing_ = false;
    bool hasErrors_ = false;
};

}  // namespace ilp::ui
