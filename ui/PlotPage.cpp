/*
 * Implements the picture tab. PlotPage holds the recorded solve, the index of the step shown and
 * that step's scene, and rebuilds the scene through plot::BuildScene whenever the step changes.
 * Every change ends in refresh(), which sets the caption, enables the step buttons by position and
 * hands the canvas a pointer into the page's own scene, so the canvas never owns what it paints.
 * The buttons and the keys ← → Home End all go through setStep, which clamps the request and
 * ignores repeats. Saving asks the dialog seam for a name and paints the current scene again into
 * the file.
 */
#include "ui/PlotPage.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "ui/PlotPicture.h"
#include "ui/PlotTexts.h"
#include "ui/Translation.h"

namespace ilp::ui {

using texts::Tr;

PlotCanvas::PlotCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlotCanvas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 150);
}

// The pointer is borrowed: the scene belongs to the page, which calls this again after each
// rebuild. Null means the message is painted instead.
void PlotCanvas::show(const plot::Scene* scene, const QString& caption, const QString& message) {
    scene_ = scene;
    caption_ = caption;
    message_ = message;
    update();
}

// Called again at every resize, so the layout is worked out anew for the widget's current size.
void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (scene_ != nullptr)
        PaintScene(painter, QRectF(rect()), *scene_, caption_);
    else
        PaintMessage(painter, QRectF(rect()), message_);
}

namespace {

QPushButton* StepButton(QWidget* page, const char* name, const QString& caption, const char* hint) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(Tr(hint));
    // The keys belong to the page: a button never takes the focus from it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PlotPage::PlotPage(DialogSeam& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("PlotPage"));
    setFocusPolicy(Qt::StrongFocus);

    Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("PlotCaption"));
    Caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // long ones are cut
    Canvas = new PlotCanvas(this);
    FirstStep = StepButton(this, "FirstStep", QStringLiteral("|◀"), texts::kFirstStepHint);
    PreviousStep = StepButton(this, "PreviousStep", QStringLiteral("◀"), texts::kPreviousStepHint);
    NextStep = StepButton(this, "NextStep", QStringLiteral("▶"), texts::kNextStepHint);
    LastStep = StepButton(this, "LastStep", QStringLiteral("▶|"), texts::kLastStepHint);
    SavePictureButton = StepButton(this, "SavePicture", Tr(texts::kSavePicture), texts::kSavePicture);
    connect(FirstStep, &QPushButton::clicked, this, [this] { setStep(0); });
    // These rely on setStep clamping: at step 0 Previous asks for -1, which clamps back to 0 and
    // changes nothing.
    connect(PreviousStep, &QPushButton::clicked, this, [this] { setStep(step_ - 1); });
    connect(NextStep, &QPushButton::clicked, this, [this] { setStep(step_ + 1); });
    connect(LastStep, &QPushButton::clicked, this, [this] { setStep(stepCount() - 1); });
    connect(SavePictureButton, &QPushButton::clicked, this, &PlotPage::savePictureClick);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {FirstStep, PreviousStep, NextStep, LastStep}) {
        b->setFixedWidth(36);
        buttons->addWidget(b);
    }
    buttons->addWidget(Caption, 1);
    buttons->addWidget(SavePictureButton);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);
    box->addWidget(Canvas, 1);
    box->addLayout(buttons);
    // Starts with no scene and no message, so the caption says that no solve has been made yet and
    // every button is disabled.
    refresh();
}

// This is zero without a picture, so LastStep's stepCount() - 1 is -1 there; setStep returns
// before clamping it.
int PlotPage::stepCount() const { return scene_ ? plot::StepCount(data_) : 0; }

void PlotPage::setSolve(plot::PlotData data, std::int32_t variables, char separator) {
    data_ = std::move(data);
    variables_ = variables;
    separator_ = separator;
    step_ = plot::StepCount(data_) - 1;
    scene_.reset();
    // An empty message means the problem has two variables and was recorded. Only then is a scene
    // built; otherwise the message explains the blank canvas.
    message_ = NoPictureText(data_, variables_);
    if (message_.isEmpty()) scene_ = plot::BuildScene(data_, step_, separator_);
    refresh();
}

void PlotPage::setStep(int step) {
    if (!scene_) return;
    // Clamping before comparing turns requests past either end into no-ops. At step 0, ← asks for
    // -1, which clamps to 0, equals step_ and returns without a rebuild.
    const int clamped = std::clamp(step, 0, stepCount() - 1);
    if (clamped == step_) return;
    step_ = clamped;
    scene_ = plot::BuildScene(data_, step_, separator_);
    refresh();
}

QString PlotPage::caption() const {
    // With no scene, a stored message (not two variables, not solved) takes precedence over the
    // generic not-yet-solved text.
    if (!scene_) return message_.isEmpty() ? Tr(texts::kNoSolveYet) : message_;
    return StepCaption(data_, *scene_, separator_);
}

void PlotPage::refresh() {
    const QString text = caption();
    Caption->setText(text);
    Caption->setToolTip(text);
    const bool picture = scene_.has_value();
    // The back buttons need a step before this one and the forward buttons need one after it. All
    // of them stay off without a picture.
    FirstStep->setEnabled(picture && step_ > 0);
    PreviousStep->setEnabled(picture && step_ > 0);
    NextStep->setEnabled(picture && step_ < stepCount() - 1);
    LastStep->setEnabled(picture && step_ < stepCount() - 1);
    SavePictureButton->setEnabled(picture);
    Canvas->show(picture ? &*scene_ : nullptr, text, text);
}

void PlotPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SavePictureButton->setText(Tr(texts::kSavePicture));
        const std::pair<QPushButton*, const char*> hints[] = {
            {FirstStep, texts::kFirstStepHint}, {PreviousStep, texts::kPreviousStepHint},
            {NextStep, texts::kNextStepHint}, {LastStep, texts::kLastStepHint},
            {SavePictureButton, texts::kSavePicture}};
        for (const auto& [button, hint] : hints) button->setToolTip(Tr(hint));
        // A scene's caption is recomputed by refresh, but the no-picture message is stored text,
        // so it is rebuilt here in the new language.
        if (!message_.isEmpty()) message_ = NoPictureText(data_, variables_);
        refresh();
    }
    QWidget::changeEvent(event);
}

void PlotPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: setStep(step_ - 1); break;
        case Qt::Key_Right: setStep(step_ + 1); break;
        case Qt::Key_Home: setStep(0); break;
        case Qt::Key_End: setStep(stepCount() - 1); break;
        // Other keys go to the base class for their default handling; only the four handled keys
        // are accepted.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PlotPage::savePictureClick() {
    if (!scene_) return;
    // The first save starts in the current directory; later saves start in the folder of the last
    // picture.
    if (saveStart_.isEmpty()) saveStart_ = QDir::currentPath();
    QString fileType;
    QString name = dialogs_.getSaveFileName(this, Tr(texts::kSavePictureTitle), saveStart_,
                                            Tr(texts::kPictureFilter), &fileType);
    if (name.isEmpty()) return;
    // A name without an extension gets the chosen type's; one without a picture's extension is
    // saved as PNG, and says so.
    name = AddDefaultSuffix(name, fileType);
    if (!name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) &&
        !name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        name += QStringLiteral(".png");
    // The folder is remembered before the replace question, so declining there still keeps it.
    saveStart_ = QFileInfo(name).absolutePath();
    if (!MayReplace(dialogs_, this, Tr(texts::kSavePictureTitle), name)) return;
    // The scene is painted again at SavePicture's default size rather than copied from the canvas,
    // so the file does not depend on the window. A non-empty result is the error to show.
    const QString error = SavePicture(name, *scene_, caption(), CurrentLanguage());
    if (!error.isEmpty()) dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle), error);
}

}  // namespace ilp::ui
