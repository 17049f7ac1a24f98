// The picture tab "График": the region of a two-variable problem, its integer points, the
// objective and each cut of the solve just made, stepped through with buttons or the keys ← → Home
// End, and saved as PNG or SVG. The window hands it the recorded solve (plot::PlotData); the core
// computes every step (plot::BuildScene); the tab only paints it.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "geometry/plot_geometry.h"
#include "ui/Dialogs.h"

class QLabel;
class QPushButton;

namespace ilp::ui {

/// Paints the step the tab shows; redrawn at every size.
class PlotCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PlotCanvas(QWidget* parent = nullptr);
    void show(const plot::Scene* scene, const QString& caption, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const plot::Scene* scene_ = nullptr;
    QString caption_;
    QString message_;
};

class PlotPage : public QWidget {
    Q_OBJECT

public:
    explicit PlotPage(DialogSeam& dialogs, QWidget* parent = nullptr);

    /// The solve just made: its recording, its number of variables and the decimal separator of
    /// the texts. Shows the final step.
    void setSolve(plot::PlotData data, std::int32_t variables, char separator);

    /// 0 before the cuts, k for cut k, stepCount() - 1 for the final picture.
    int step() const { return step_; }
    int stepCount() const;
    /// Shows step `step`, clamped to the steps there are.
    void setStep(int step);
    /// The caption of the step shown, or why there is no picture.
    QString caption() const;
    /// The step shown; none when there is no picture.
    const plot::Scene* scene() const { return scene_ ? &*scene_ : nullptr; }

    QLabel* Caption = nullptr;
    PlotCanvas* Canvas = nullptr;
    QPushButton* FirstStep = nullptr;
    QPushButton* PreviousStep = nullptr;
    QPushButton* NextStep = nullptr;
    QPushButton* LastStep = nullptr;
    QPushButton* SavePictureButton = nullptr;

public slots:
    /// "Сохранить рисунок…": PNG, or SVG for a name ending in ".svg".
    void savePictureClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// On QEvent::LanguageChange: the button, the hints and the caption in the new language.
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    DialogSeam& dialogs_;
    plot::PlotData data_;
    std::int32_t variables_ = 0;
    char separator_ = '.';
    int step_ = 0;
    std::optional<plot::Scene> scene_;
    QString message_;
    QString saveStart_;
};

}  // namespace ilp::ui
