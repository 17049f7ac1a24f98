/*
 * Builds a fixed-size, non-modal tool window with a picture, a read-only memo, several labels, two
 * clickable link labels and an OK button. Every text is kept as an untranslated source string and
 * passed through QCoreApplication::translate when set, so retranslate can set them all again when
 * a LanguageChange event arrives. Clicks on the two link labels are caught by eventFilter and
 * handed to Label7Click or Label8Click, which pass a QUrl to the replaceable openUrl_. showOver
 * centres a hidden window over the main window before showing it. The destructor clears the global
 * About_form only when it still points at the instance being destroyed.
 */
#include "ui/About.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <utility>

#include "ui/BuildSettings.h"
#include "ui/Resources.h"

namespace ilp::ui {

// Set from outside this file; the destructor resets it to null only when it still points at the
// window being destroyed.
TAbout_form* About_form = nullptr;

namespace {

// The window's texts, all in one place, marked for lupdate (context "TAbout_form").
const char* const kCaption = QT_TRANSLATE_NOOP("TAbout_form", "От автора");
const char* const kSupplement = QT_TRANSLATE_NOOP("TAbout_form", "Дополнение к курсовой работе");
const char* const kProgramFor = QT_TRANSLATE_NOOP("TAbout_form", "Программа для задач");
const char* const kIlp = QT_TRANSLATE_NOOP("TAbout_form", "целочисленного линейного программирования");
// Each line is translated on its own and MemoText joins them with '\n', so the trailing spaces of
// the first two lines stay at the line ends.
const char* const kMemoLines[] = {
    QT_TRANSLATE_NOOP("TAbout_form", "Данная программа является приложением к курсовой работе и "),
    QT_TRANSLATE_NOOP("TAbout_form", "предназначена для нахождения решений задач целочисленного "),
    QT_TRANSLATE_NOOP("TAbout_form", "линейного программирования."),
};
const char* const kEmailLabel = QT_TRANSLATE_NOOP("TAbout_form", "Адрес электронной почты:");
const char* const kSiteLabel = QT_TRANSLATE_NOOP("TAbout_form", "Адрес в Интернет:");
const char* const kEmailHint = QT_TRANSLATE_NOOP("TAbout_form", "Написать мне письмо");
const char* const kSiteHint = QT_TRANSLATE_NOOP("TAbout_form", "Мой сайт");
const char* const kOk = QT_TRANSLATE_NOOP("TAbout_form", "ОК");  // Cyrillic О and К
const char* const kCloseHint = QT_TRANSLATE_NOOP("TAbout_form", "Закрыть");

// A text of the window in the language set.
QString Tr(const char* text) { return QCoreApplication::translate("TAbout_form", text); }

// Called both at construction and by retranslate, so the memo follows the current language.
QString MemoText() {
    QStringList lines;
    for (const char* line : kMemoLines) lines << Tr(line);
    return lines.join(QLatin1Char('\n'));
}
// Appended verbatim after the address by MailUri, so it starts with "?" to open the query part; it
// is not translated.
const char* const kMailSubject = "?subject=About_TSK";

// Every child below is placed in absolute pixels inside this size; for example the button ends at
// 328+65=393 across and 264+25=289 down, inside 399×295.
constexpr int kClientWidth = 399;
constexpr int kClientHeight = 295;

// The window's font is "MS Sans Serif" 8 pt; where it is missing the nearest sans serif face
// stands in (Liberation Sans has the metrics of Arial).
QFont SansFont(int pointSize) {
    QFont font;
    // The families are tried in order and the first one installed is used.
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPointSize(pointSize);
    return font;
}

QFont SerifFont(int pointSize) {
    QFont font;
    font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
    font.setPointSize(pointSize);
    return font;
}

// Only the WindowText role, which QLabel draws its text with, is changed; the copied palette keeps
// every other role.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A label placed at (left, top), sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(left, top);
    // adjustSize comes after setFont so the size is measured with that font; retranslate repeats
    // it because the width changes with the text.
    label->adjustSize();
    return label;
}

}  // namespace

// The build strings are trimmed, so a setting made only of spaces counts as empty and its link and
// caption are hidden.
TAbout_form::Links TAbout_form::BuiltInLinks() {
    return {QString::fromUtf8(build::kHomePage).trimmed(),
            QString::fromUtf8(build::kContactAddress).trimmed()};
}

// Qt::Tool with the main window as parent keeps the window above its owner; CustomizeWindowHint
// with only the title and close hints leaves out the minimise and maximise buttons.
TAbout_form::TAbout_form(QWidget* mainWindow, const Links& links)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      links_(links),
      openUrl_(DesktopUrlOpener()) {
    // Must come before setPixmap reads ":/images/about.png" from the resources.
    LoadResources();
    setObjectName(QStringLiteral("About_form"));
    setWindowTitle(Tr(kCaption));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SansFont(8));
    setModal(false);

    // The button comes first in the focus chain, the memo second; the labels take no focus.
    close_about = new QPushButton(Tr(kOk), this);
    close_about->setObjectName(QStringLiteral("close_about"));
    close_about->setGeometry(328, 264, 65, 25);
    close_about->setToolTip(Tr(kCloseHint));
    // Being the default button, OK is pressed by Enter.
    close_about->setDefault(true);
    connect(close_about, &QPushButton::clicked, this, &TAbout_form::close_aboutClick);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(32, 168, 345, 65);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = Memo1->palette();
        // The memo's background takes the palette's Button colour instead of the usual edit-field
        // base, so it blends with the window.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        Memo1->setPalette(palette);
        Memo1->setPlainText(MemoText());
    }
    QWidget::setTabOrder(close_about, Memo1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5, 5, 204, 140);
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/about.png")));

    QFont underlinedSerif = SerifFont(10);
    underlinedSerif.setUnderline(true);
    Label10 = MakeLabel(this, "Label10", Tr(kSupplement), 216, 72, underlinedSerif);

    QFont bold = SansFont(10);
    bold.setBold(true);
    Label3 = MakeLabel(this, "Label3", Tr(kProgramFor), 224, 128, bold);
    Label4 = MakeLabel(this, "Label4", Tr(kIlp), 32, 144, bold);
    SetTextColour(Label3, QColor(255, 0, 0));
    SetTextColour(Label4, QColor(255, 0, 0));

    const QFont plain = SansFont(10);
    QFont link = plain;
    link.setUnderline(true);
    Label6 = MakeLabel(this, "Label6", Tr(kEmailLabel), 8, 232, plain);
    Label7 = MakeLabel(this, "Label7", AuthorEmail(), 192, 232, link);
    Label5 = MakeLabel(this, "Label5", Tr(kSiteLabel), 8, 251, plain);
    Label8 = MakeLabel(this, "Label8", AuthorSite(), 192, 251, link);
    // The event filter routes each mouse release on these two labels to eventFilter, which turns a
    // left click into Label7Click or Label8Click.
    for (QLabel* label : {Label7, Label8}) {
        SetTextColour(label, QColor(0, 0, 255));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    Label7->setToolTip(Tr(kEmailHint));
    Label8->setToolTip(Tr(kSiteHint));
    // A link without an address is left out, caption and all.
    if (AuthorEmail().isEmpty()) {
        Label6->hide();
        Label7->hide();
    }
    if (AuthorSite().isEmpty()) {
        Label5->hide();
        Label8->hide();
    }

    // The button stays on top of the memo it overlaps by a pixel.
    close_about->raise();
}

TAbout_form::~TAbout_form() {
    if (About_form == this) About_form = nullptr;
}

QString TAbout_form::MailUri() const {
    return QStringLiteral("mailto:") + AuthorEmail() + QString::fromLatin1(kMailSubject);
}

// An empty opener makes both link clicks do nothing, because Label7Click and Label8Click test
// openUrl_ first.
void TAbout_form::setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

void TAbout_form::showOver(QWidget* mainWindow) {
    // window() resolves any child widget to its top-level window. Example: a main window at
    // (100,100) sized 1000×800 puts this 399×295 window at x=100+601/2=400 and y=100+505/2=352,
    // using integer division.
    if (!isVisible() && mainWindow != nullptr) {
        // Centre the client area over the main window's client area: placing the client area
        // does not depend on the frame, which the window system may not know before the first show.
        const QRect over = mainWindow->window()->geometry();
        setGeometry(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2,
                    width(), height());
    }
    // raise and activateWindow bring an already visible window that is behind others to the front
    // and give it focus.
    show();
    raise();
    activateWindow();
}

// No delete-on-close attribute is set here, so close only hides the window and showOver can show
// it again.
void TAbout_form::close_aboutClick() { close(); }

void TAbout_form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// The link labels keep their text because they show the addresses themselves; only their tooltips
// are translated. The other labels are resized to fit their new text.
void TAbout_form::retranslate() {
    setWindowTitle(Tr(kCaption));
    close_about->setText(Tr(kOk));
    close_about->setToolTip(Tr(kCloseHint));
    Memo1->setPlainText(MemoText());
    const std::pair<QLabel*, const char*> labels[] = {{Label10, kSupplement}, {Label3, kProgramFor},
                                                      {Label4, kIlp}, {Label6, kEmailLabel},
                                                      {Label5, kSiteLabel}};
    for (const auto& [label, text] : labels) {
        label->setText(Tr(text));
        label->adjustSize();
    }
    Label7->setToolTip(Tr(kEmailHint));
    Label8->setToolTip(Tr(kSiteHint));
}

// Does nothing when there is no opener or no site address.
void TAbout_form::Label8Click() {
    if (openUrl_ && !AuthorSite().isEmpty()) openUrl_(QUrl(AuthorSite()));
}

void TAbout_form::Label7Click() {
    // The address goes into the URI as it is; QUrl encodes what a URI cannot hold.
    if (openUrl_ && !AuthorEmail().isEmpty()) openUrl_(QUrl(MailUri()));
}

// Only a left-button release inside the label counts, so pressing on a link and releasing outside
// it opens nothing. A handled click returns true to consume the event; everything else goes to
// QDialog.
bool TAbout_form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label7 || watched == Label8)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        // A click is a left-button release over the label.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == Label7) {
                Label7Click();
            } else {
                Label8Click();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ilp::ui
