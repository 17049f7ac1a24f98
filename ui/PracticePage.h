// The practice tab "Практика": the learner makes the method's decisions on the problem entered in
// the window, with the method chosen there, in exact arithmetic. The tab is a thin adapter over
// practice::Session: a click on a row or a column, the numbers typed for a cut, a table or the
// final value become the session's answers, and the tab shows what the session returns — the
// verdict (right in green, wrong in red with its explanation), hints, the answer, the choice how
// to go on after a mistake, and the summary at the end. For two variables a small picture shows
// the problem's region with the cuts made so far (the learner's own ones where they were followed
// through). A practice is saved and opened as the session's JSON and exported as an HTML page.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "geometry/plot_geometry.h"
#include "practice/session.h"
#include "runner/solve_runner.h"
#include "ui/Dialogs.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ilp::ui {

class PlotCanvas;

class PracticePage : public QWidget {
    Q_OBJECT

public:
    /// Where a practice's problem and method come from: the window's input page (it may throw
    /// EConvertError for a cell it cannot read).
    using ProblemSource = std::function<SolveRequest()>;

    PracticePage(DialogSeam& dialogs, ProblemSource source, QWidget* parent = nullptr);

    /// The practice under way; null before the first start.
    const practice::Session* session() const { return session_ ? &*session_ : nullptr; }
    /// The verdict line shown (plain text) and whether it says "right".
    QString verdictText() const;
    bool verdictRight() const { return verdictRight_; }
    /// The picture's scene; none without a practice of two variables.
    const plot::Scene* scene() const { return scene_ ? &*scene_ : nullptr; }

    QPushButton* RestartButton = nullptr;
    QCheckBox* AskTables = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QLabel* Prompt = nullptr;
    QTableWidget* Table = nullptr;      ///< the table the decision is about (read-only)
    QLabel* CutLabel = nullptr;
    QWidget* CutRow = nullptr;          ///< one field a column: the cut's numbers
    QLabel* NextTableLabel = nullptr;
    QTableWidget* NextTable = nullptr;  ///< the table after the pivot, typed cell by cell
    QLabel* ValueLabel = nullptr;
    QLineEdit* FinalValue = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* UnsolvableButton = nullptr;
    QLabel* Verdict = nullptr;
    QLabel* HintText = nullptr;
    QPushButton* HintButton = nullptr;
    QPushButton* ShowAnswerButton = nullptr;
    QPushButton* CorrectedButton = nullptr;
    QPushButton* OwnButton = nullptr;
    QLabel* Summary = nullptr;
    PlotCanvas* Picture = nullptr;

    /// The cut's fields, column "1" first.
    QList<QLineEdit*> cutFields() const { return cutFields_; }

public slots:
    void restartClick();
    void checkClick();
    void unsolvableClick();
    void hintClick();
    void showAnswerClick();
    void correctedClick();
    void ownClick();
    void saveClick();
    void openClick();
    void exportClick();
    /// A click on a row (its header or a cell) of the table: row `row` is variable `row`.
    void rowClicked(int row);
    /// A click on a column (its header or a cell): 0 is column "1", j >= 1 the j-th variable's.
    void columnClicked(int column);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    /// Shows the session's current decision: the table, the prompt, the fields it needs, the
    /// buttons that apply, the summary at the end and the picture.
    void refresh();
    void showVerdict(const practice::Verdict& verdict);
    void showPlain(const QString& text, bool right);
    void refreshPicture();
    QString startFolder() const;
    Language language() const;

    DialogSeam& dialogs_;
    ProblemSource source_;
    std::optional<practice::Session> session_;
    QHBoxLayout* cutLayout_ = nullptr;
    QList<QLineEdit*> cutFields_;
    QString verdictHtml_;
    bool verdictRight_ = false;
    plot::PlotData plotData_;
    std::optional<plot::Scene> scene_;
    QString pictureCaption_;
    QString folder_;
};

}  // namespace ilp::ui
