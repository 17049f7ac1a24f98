// The tab "Сравнение": the problem the input page shows, solved by each of the five methods and by
// GLPK's branch and bound (ilp::CompareMethods), as a table — status, value, cuts, pivots, bits,
// time; "нужны отметки" / "не применим" with the reason — and a chart of the objective's bound
// before the first cut and after each cut, one line per method that ran, with GLPK's optimum as a
// dashed line. The compare runs on a worker thread while the window goes on: a busy bar and the
// method being solved show it is alive, and "Прервать" (or Esc on the tab) stops it. The page only
// shows what the core computed.
#pragma once

#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "teach/compare.h"

class QChart;
class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

namespace ilp::ui {

class ComparePage : public QWidget {
    Q_OBJECT

public:
    /// What to compare: the request and the decimal separator of the table's numbers.
    struct Input {
        ilp::CompareRequest request;
        char separator = '.';
    };
    /// Reads the input page when "Сравнить" is pressed; nothing when the page holds no problem
    /// to compare (the source has told the user why).
    using Source = std::function<std::optional<Input>()>;

    explicit ComparePage(Source source, QWidget* parent = nullptr);
    /// Stops a running compare and waits for it.
    ~ComparePage() override;

    /// Whether a compare is running.
    bool running() const { return worker_ != nullptr; }
    /// The last compare that ended (a cancelled one too); none before the first.
    const std::optional<ilp::Comparison>& comparison() const { return comparison_; }
    /// The chart of the bounds (its series: one per method that ran, then GLPK's optimum).
    QChart* chart() const;

    QPushButton* CompareButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QProgressBar* Busy = nullptr;
    QLabel* Progress = nullptr;  ///< what the compare does, or how it ended
    QTableWidget* Table = nullptr;
    QLabel* Notes = nullptr;     ///< why a method did not run
    QChartView* Chart = nullptr;

signals:
    /// A compare has ended (finished or cancelled) and the page shows it.
    void compareFinished();

public slots:
    void compareClick();
    void cancelClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// On QEvent::LanguageChange: the controls, the table and the chart in the new language.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void workerEnded();
    void showProgress(int code);
    void showTable();
    void showChart();
    void fitColumns();

    Source source_;
    std::unique_ptr<QThread> worker_;
    std::atomic<bool> cancel_{false};
    std::optional<ilp::Comparison> pending_;  ///< written by the worker, read once it has ended
    std::optional<ilp::Comparison> comparison_;
    bool exact_ = false;
    char separator_ = '.';
    double seconds_ = 0;
    enum class State { Idle, Running, Done, Cancelled };
    State state_ = State::Idle;
    int solvingCode_ = 0;  ///< the method being solved; 0 for the reference
};

}  // namespace ilp::ui
