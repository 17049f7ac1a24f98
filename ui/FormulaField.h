// The input page's formula field: the problem typed as a textbook writes it
// (problem_file/formula.h). The text is read a moment after the user stops typing, on a thread of
// its own so that a long text never stops the window; every fault is listed under the field with
// its line and column in the window's language, and a text without faults is handed on as a
// problem for the grids to show. The other way round, the window writes the grids' formula into
// the field, but never while the user is in the field or while its text has faults, so the field
// does not fight the typing.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include "problem_file/formula.h"
#include "problem_file/problem_file.h"

class QListWidget;
class QPlainTextEdit;

Q_DECLARE_METATYPE(ilp::FormulaResult)

namespace ilp::ui {

// Reads formulas on the field's own thread, one request after another.
class FormulaReading : public QObject {
    Q_OBJECT

public slots:
    void read(quint64 generation, const QString& text, int language);

signals:
    void done(quint64 generation, const ilp::FormulaResult& result);
};

class FormulaField : public QObject {
    Q_OBJECT

public:
    /// How long the field waits after the last key before it reads the text.
    static constexpr int kDelayMs = 300;

    FormulaField(QPlainTextEdit* edit, QListWidget* errors, QObject* parent = nullptr);
    ~FormulaField() override;

    /// Whether the text as last read has faults (an empty text has none).
    bool hasErrors() const { return hasErrors_; }
    /// Reads the text at once, on the window's thread, instead of after the delay.
    void parseNow();
    /// Starts reading the text on the field's thread, as the pause after typing does; the result
    /// comes back through the event loop (read()), unless the text is edited or read again first.
    void readLater();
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
    /// A reading's result has been shown (a reading made stale by an edit is dropped unshown).
    void read();
    /// For the reading thread.
    void readRequested(quint64 generation, const QString& text, int language);

private:
    void edited();
    void setHasErrors(bool hasErrors);
    void show(const ilp::FormulaResult& result);
    void arrived(quint64 generation, const ilp::FormulaResult& result);

    QPlainTextEdit* edit_;
    QListWidget* errors_;
    QTimer timer_;
    QThread thread_;
    FormulaReading* reading_ = nullptr;  // lives on thread_
    quint64 generation_ = 0;             // of the latest request; an older result is dropped
    bool pending_ = false;               // the latest request's result is still to come
    bool writing_ = false;
    bool hasErrors_ = false;
};

}  // namespace ilp::ui
