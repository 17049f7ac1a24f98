#include "ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>
#include <streambuf>
#include <tuple>
#include <utility>

#include "formats/glpk_formats.h"
#include "runner/solve_runner.h"
#include "check/answer_check.h"
#include "problem_file/problem_file.h"
#include "report/html_report.h"
#include "report/latex_report.h"
#include "texts/messages.h"
#include "algorithm/methods.h"
#include "texts/number_text.h"
#include "geometry/plot_geometry.h"
#include "ui/About.h"
#include "ui/MainTexts.h"
#include "ui/PlotPage.h"
#include "ui/ReportView.h"
#include "ui/Resources.h"
#include "ui/StringGrid.h"
#include "ui/Translation.h"
#include "runner/solve_command.h"
#include "texts/method_names.h"

namespace ilp::ui {

TForm1* Form1 = nullptr;

using texts::Tr;

namespace {

constexpr int kMaxCount = 100;                     // largest number of variables or constraints
constexpr qint64 kPumpIntervalMs = 50;             // events are handled at most this often
constexpr std::size_t kReportChunk = 1u << 20;     // report bytes handed to the view at once
constexpr std::size_t kReportChunkSlack = 64u << 10;  // room for the line that passes the chunk

std::string Utf8(const QString& text) { return text.toStdString(); }

/// The report's tail limit in bytes: a negative setting is none, and twice it cannot overflow.
std::size_t TailLimit(std::int64_t bytes) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(bytes, 0, std::int64_t{1} << 40));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// What stands at `name` that a report must not replace: a folder, or a pipe, a device or a socket
// (which QSaveFile would write into directly). Empty when the name may be written.
QString UnwritableTarget(const QString& name) {
    const QFileInfo info(name);
    if (info.isDir()) return FromUtf8(ilp::Text(ilp::Msg::FileIsFolder, CurrentLanguage()));
    if (info.exists() && !info.isFile())
        return FromUtf8(ilp::Text(ilp::Msg::FileNotRegular, CurrentLanguage()));
    return {};
}

// Why a file could not be written, in this program's words rather than Qt's English: Qt's own
// texts for a folder and an abandoned write, and the system's texts of an errno value.
QString SaveErrorText(const QFileDevice& file) {
    const ilp::Language language = CurrentLanguage();
    const QString qt = file.errorString();
    if (qt == QLatin1String("Filename refers to a directory"))
        return FromUtf8(ilp::Text(ilp::Msg::FileIsFolder, language));
    if (qt == QLatin1String("Writing canceled by application"))
        return FromUtf8(ilp::Text(ilp::Msg::FileWriteStopped, language));
    for (int error = 1; error < 256; ++error)
        if (qt == QString::fromLocal8Bit(std::strerror(error)))
            return FromUtf8(ilp::SystemErrorText(error, language));
    return qt;
}

/// The method whose name is exactly `text`, in Russian or in English; nullptr for any other text.
const ilp::MethodInfo* MethodNamed(const QString& text) {
    const std::string name = Utf8(text);
    for (const ilp::MethodInfo& method : ilp::AllMethods())
        if (name == method.name || name == method.englishName) return &method;
    return nullptr;
}

/// A method's name in the method choice, in the window's language.
QString ChoiceName(const ilp::MethodInfo& method) {
    return QString::fromUtf8(ilp::MethodName(method, CurrentLanguage()));
}

/// The method text the solver reads: a method's name in either language becomes its Russian name
/// (the one the method table knows); any other text goes as it is.
std::string SolverMethodText(const QString& text) {
    const ilp::MethodInfo* method = MethodNamed(text);
    return method != nullptr ? std::string(method->name) : Utf8(text);
}

/// Whether the method named `text` has the user mark integer variables.
bool UsesMarks(const QString& text) {
    const ilp::MethodInfo* method = MethodNamed(text);
    return method != nullptr && method->usesMarks;
}

/// Whether the method named `text` has the user list value sets.
bool UsesValueSets(const QString& text) {
    const ilp::MethodInfo* method = MethodNamed(text);
    return method != nullptr && method->usesValueSets;
}

/// The place of `method` in the method choice, which lists the table in its order.
int ChoiceIndex(const ilp::MethodInfo& method) {
    return static_cast<int>(&method - ilp::AllMethods().data());
}

/// The memo's lines as the solver wants them: each line followed by CR LF; an empty memo has no
/// lines, and a final line break does not start another line.
std::string MemoLinesCrLf(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Utf8(text);
}

QFont WithPixels(QFont font, int pixels, bool bold) {
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

/// The window's font: a sans serif as narrow as the captions' places need (the metrics of Arial,
/// which Liberation Sans shares), else the system's own.
QFont WindowFont() {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"Arial", "Liberation Sans"})
        if (families.contains(QString::fromLatin1(name))) return QFont(QString::fromLatin1(name));
    return QApplication::font();
}

/// A fixed-pitch font with Cyrillic glyphs, so the report's tables line up.
QFont ReportFont() {
    const QStringList families = QFontDatabase::families();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const char* name : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}) {
        if (families.contains(QString::fromLatin1(name))) {
            font = QFont(QString::fromLatin1(name));
            break;
        }
    }
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

QLabel* MakeLabel(QWidget* page, const char* name, const char* caption, int left, int top,
                  const QFont& font) {
    auto* label = new QLabel(Tr(caption), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* page, const char* name, const char* caption, const char* hint,
                        const QRect& place, const QFont& font) {
    auto* button = new QPushButton(Tr(caption), page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(Tr(hint));
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// ---- construction --------------------------------------------------------------------------

TForm1::TForm1(QWidget* owner, DialogSeam* dialogs)
    : QMainWindow(owner),
      dialogs_(dialogs != nullptr ? dialogs : &RealDialogs()),
      decimalSeparator_(ilp::DecimalSeparatorFromEnvironment()),
      samplesFolder_(
          FindSamplesFolder(QCoreApplication::applicationDirPath(), QDir::currentPath())) {
    LoadResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Tr(texts::kAppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
    setFont(WithPixels(WindowFont(), 11, false));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setFont(WithPixels(font(), 11, true));
    PageControl1->setFixedSize(676, 516);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, Tr(texts::kTab1));
    PageControl1->addTab(TabSheet2, Tr(texts::kTab2));
    PageControl1->addTab(TabSheet3, Tr(texts::kTab3));
    TabSheet4 = new PlotPage(*dialogs_);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, Tr(texts::kTab4));
    setCentralWidget(PageControl1);

    buildInputPage();
    setDecimalSeparator(decimalSeparator_);
    buildResultPage();
    buildHelpPage();
    buildMenu();
    buildLanguageMenu();

    // The window keeps its size: 676 × 516 below the menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The starting state.
    DLVar->hide();
    PageControl1->setCurrentWidget(TabSheet1);
    nVar_ = 2;
    nLim_ = 2;
    LFun->setCell(2, 0, QStringLiteral("x1"));
    CFun->setCell(1, 0, QStringLiteral("x1"));
    LFun->setCell(3, 0, QStringLiteral("x2"));
    CFun->setCell(2, 0, QStringLiteral("x2"));
    LFun->setCell(0, 1, QStringLiteral("1"));
    LFun->setCell(0, 2, QStringLiteral("2"));
    LFun->setCell(1, 0, QStringLiteral("b"));
    CheckVar->setEnabled(false);

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    if (Form1 == nullptr) Form1 = this;
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::buildInputPage() {
    QWidget* page = TabSheet1;
    const QFont normal = font();
    const QFont bold = WithPixels(font(), 11, true);

    CFun = new StringGrid(kMaxCount + 1, 2, page);
    CFun->setObjectName(QStringLiteral("CFun"));
    CFun->setGeometry(8, 128, 569, 65);
    CFun->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CFun->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CFun->setColCount(3);
    CFun->setRowCnt(2);
    CFun->setCellFilter([this](const QString& text) { return cellTextAllowed(text); });

    LFun = new StringGrid(kMaxCount + 2, kMaxCount + 1, page);
    LFun->setObjectName(QStringLiteral("LFun"));
    LFun->setGeometry(8, 216, 657, 273);
    LFun->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LFun->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LFun->setColCount(4);
    LFun->setRowCnt(3);
    LFun->setCellFilter([this](const QString& text) { return cellTextAllowed(text); });

    Var = new QLineEdit(QStringLiteral("2"), page);
    Var->setObjectName(QStringLiteral("Var"));
    Var->setGeometry(80, 40, 57, 21);
    Var->setToolTip(Tr(texts::kVarHint));
    connect(Var, &QLineEdit::textChanged, this, &TForm1::VarChange);

    Lim = new QLineEdit(QStringLiteral("2"), page);
    Lim->setObjectName(QStringLiteral("Lim"));
    Lim->setGeometry(80, 72, 57, 21);
    Lim->setToolTip(Tr(texts::kLimHint));
    connect(Lim, &QLineEdit::textChanged, this, &TForm1::LimChange);

    CheckVar = new QListWidget(page);
    CheckVar->setObjectName(QStringLiteral("CheckVar"));
    CheckVar->setGeometry(152, 24, 137, 81);
    CheckVar->setUniformItemSizes(true);
    rebuildCheckVar(nVar_);

    go = MakeButton(page, "go", texts::kGo, texts::kGoHint, QRect(560, 8, 97, 33), bold);
    connect(go, &QPushButton::clicked, this, &TForm1::goClick);
    open = MakeButton(page, "open", texts::kOpen, texts::kOpenHint, QRect(320, 8, 105, 33), bold);
    connect(open, &QPushButton::clicked, this, &TForm1::openClick);
    save = MakeButton(page, "save", texts::kSave, texts::kSaveHint, QRect(432, 8, 105, 33), bold);
    connect(save, &QPushButton::clicked, this, &TForm1::saveClick);
    mmax = MakeButton(page, "mmax", texts::kMax, texts::kMmaxHint, QRect(584, 128, 73, 41),
                      WithPixels(font(), 13, true));
    connect(mmax, &QPushButton::clicked, this, &TForm1::mmaxClick);

    Metod = new QComboBox(page);
    Metod->setObjectName(QStringLiteral("Metod"));
    Metod->setEditable(true);
    Metod->setInsertPolicy(QComboBox::NoInsert);
    Metod->setCompleter(nullptr);  // the text changes only as typed: no completion
    Metod->setDuplicatesEnabled(true);  // and Enter does not replace it by a list item
    for (const ilp::MethodInfo& method : ilp::AllMethods())
        Metod->addItem(ChoiceName(method));
    Metod->setCurrentIndex(0);
    Metod->setGeometry(296, 72, 193, 21);
    Metod->setToolTip(Tr(texts::kMetodHint));
    connect(Metod, &QComboBox::editTextChanged, this, &TForm1::MetodChange);

    DLVar = new QPlainTextEdit(page);
    DLVar->setObjectName(QStringLiteral("DLVar"));
    DLVar->setGeometry(152, 24, 137, 81);
    DLVar->setToolTip(Tr(texts::kDLVarHint));
    DLVar->setLineWrapMode(QPlainTextEdit::NoWrap);
    DLVar->setTabChangesFocus(true);

    CIter = new QCheckBox(Tr(texts::kCIter), page);
    CIter->setObjectName(QStringLiteral("CIter"));
    CIter->setGeometry(512, 56, 145, 17);
    CIter->setChecked(true);

    Exact = new QCheckBox(Tr(texts::kExact), page);
    Exact->setObjectName(QStringLiteral("Exact"));
    Exact->setGeometry(492, 80, 172, 17);
    Exact->setToolTip(Tr(texts::kExactHint));
    CExplain = new QCheckBox(Tr(texts::kExplain), page);
    CExplain->setObjectName(QStringLiteral("CExplain"));
    CExplain->setGeometry(512, 100, 145, 17);
    CExplain->setToolTip(Tr(texts::kExplainHint));

    Button1 = MakeButton(page, "Button1", texts::kClear, texts::kClearHint,
                         QRect(296, 96, 75, 25), normal);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Label3 = MakeLabel(page, "Label3", texts::kLabel3, 144, 8, normal);
    Label2 = MakeLabel(page, "Label2", texts::kLabel2, 0, 40, bold);
    Label6 = MakeLabel(page, "Label6", texts::kLabel6, 296, 56, normal);
    Label1 = MakeLabel(page, "Label1", texts::kLabel1, 0, 72, bold);
    Label5 = MakeLabel(page, "Label5", texts::kLabel5, 8, 104, WithPixels(font(), 16, true));
    Label7 = MakeLabel(page, "Label7", texts::kLabel7, 8, 192, WithPixels(font(), 16, true));
    Label4 = MakeLabel(page, "Label4", texts::kLabel4, 192, 192, WithPixels(font(), 19, false));

    // Tab order: the order of the input page's table.
    QWidget* order[] = {CFun, LFun, Var, Lim, CheckVar, go, open, save, mmax, Metod, DLVar,
                        CIter, Exact, CExplain, Button1};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::buildResultPage() {
    // Read-only, wrapped at its width, the vertical scroll bar always shown.
    Res = new ReportView(TabSheet2);
    Res->setObjectName(QStringLiteral("Res"));
    Res->setFont(ReportFont());
    Check = new QLabel(TabSheet2);
    Check->setObjectName(QStringLiteral("Check"));
    // The verdict and the file's variable names are shown as they are, never as rich text.
    Check->setTextFormat(Qt::PlainText);
    Check->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Check->setWordWrap(true);
    Check->hide();
    auto* box = new QVBoxLayout(TabSheet2);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(Res);
    box->addWidget(Check);
}

void TForm1::buildHelpPage() {
    Memo1 = new QPlainTextEdit(TabSheet3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(96, 16, 489, 465);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    Memo1->setPalette(colours);
    Memo1->setPlainText(Tr(texts::kHelpText));
}

void TForm1::buildMenu() {
    auto action = [this](const char* name, const char* caption, const QKeySequence& keys,
                         void (TForm1::*handler)()) {
        auto* item = new QAction(Tr(caption), this);
        item->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) item->setShortcut(keys);
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, handler);
        addAction(item);  // the shortcut works wherever the focus is in the window
        return item;
    };
    save_menu = action("save_menu", texts::kSaveMenu, QKeySequence(Qt::Key_F2),
                       &TForm1::save_menuClick);
    open_menu = action("open_menu", texts::kOpenMenu, QKeySequence(Qt::Key_F3),
                       &TForm1::open_menuClick);
    go_menu = action("go_menu", texts::kGoMenu, QKeySequence(Qt::Key_F5), &TForm1::go_menuClick);
    save_report_menu = action("save_report_menu", texts::kSaveReportMenu, QKeySequence(),
                              &TForm1::save_report_menuClick);
    plot_menu = action("plot_menu", texts::kPlotMenu, QKeySequence(Qt::Key_F6),
                       &TForm1::plot_menuClick);
    exit_menu = action("exit_menu", texts::kExitMenu, QKeySequence(Qt::CTRL | Qt::Key_Q),
                       &TForm1::exit_menuClick);
    help_menu = action("help_menu", texts::kHelpItem, QKeySequence(Qt::Key_F1),
                       &TForm1::help_menuClick);
    help_menu->setIcon(QIcon(QStringLiteral(":/icons/help.png")));
    about_menu = action("about_menu", texts::kAboutItem, QKeySequence(), &TForm1::about_menuClick);

    N1 = menuBar()->addMenu(Tr(texts::kFileMenu));
    N1->setObjectName(QStringLiteral("N1"));
    N1->addAction(save_menu);
    N1->addAction(open_menu);
    N1->addAction(go_menu);
    N1->addAction(save_report_menu);
    N1->addAction(plot_menu);
    N8 = N1->addSeparator();
    N8->setObjectName(QStringLiteral("N8"));
    N1->addAction(exit_menu);

    N2 = menuBar()->addMenu(Tr(texts::kHelpMenu));
    N2->setObjectName(QStringLiteral("N2"));
    N2->addAction(help_menu);
    N4 = N2->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    N2->addAction(about_menu);
}

// The menu "Язык / Language", before "Помощь": its caption and its items are the same in both
// languages, each language named in itself.
void TForm1::buildLanguageMenu() {
    LanguageMenu = new QMenu(QStringLiteral("Язык / Language"), this);
    LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    menuBar()->insertMenu(N2->menuAction(), LanguageMenu);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    auto item = [&](const char* name, const QString& caption, ilp::Language language) {
        auto* action = LanguageMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(CurrentLanguage() == language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
        return action;
    };
    russian_menu = item("russian_menu", QStringLiteral("Русский"), ilp::Language::Russian);
    english_menu = item("english_menu", QStringLiteral("English"), ilp::Language::English);
}

void TForm1::chooseLanguage(ilp::Language language) {
    StoreLanguage(language);
    if (language != CurrentLanguage()) SetLanguage(language);  // LanguageChange retranslates
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void TForm1::retranslate() {
    setWindowTitle(Tr(texts::kAppTitle));
    const std::pair<QWidget*, const char*> tabs[] = {
        {TabSheet1, texts::kTab1}, {TabSheet2, texts::kTab2}, {TabSheet3, texts::kTab3},
        {TabSheet4, texts::kTab4}};
    for (const auto& [tab, caption] : tabs) PageControl1->setTabText(PageControl1->indexOf(tab), Tr(caption));

    const std::pair<QLabel*, const char*> labels[] = {
        {Label1, texts::kLabel1}, {Label2, texts::kLabel2}, {Label3, texts::kLabel3},
        {Label4, texts::kLabel4}, {Label5, texts::kLabel5}, {Label6, texts::kLabel6},
        {Label7, texts::kLabel7}};
    for (const auto& [label, caption] : labels) {
        label->setText(Tr(caption));
        label->adjustSize();
    }
    const std::tuple<QPushButton*, const char*, const char*> buttons[] = {
        {go, texts::kGo, texts::kGoHint}, {open, texts::kOpen, texts::kOpenHint},
        {save, texts::kSave, texts::kSaveHint}, {Button1, texts::kClear, texts::kClearHint}};
    for (const auto& [button, caption, hint] : buttons) {
        button->setText(Tr(caption));
        button->setToolTip(Tr(hint));
    }
    mmax->setToolTip(Tr(texts::kMmaxHint));
    Var->setToolTip(Tr(texts::kVarHint));
    Lim->setToolTip(Tr(texts::kLimHint));
    Metod->setToolTip(Tr(texts::kMetodHint));
    DLVar->setToolTip(Tr(texts::kDLVarHint));
    CIter->setText(Tr(texts::kCIter));
    Exact->setText(Tr(texts::kExact));
    Exact->setToolTip(Tr(texts::kExactHint));
    CExplain->setText(Tr(texts::kExplain));
    CExplain->setToolTip(Tr(texts::kExplainHint));
    Memo1->setPlainText(Tr(texts::kHelpText));

    // The method choice lists the names in the new language and keeps the chosen method; a text
    // that names no method stays as typed.
    {
        const QString typed = Metod->currentText();
        const ilp::MethodInfo* chosen = MethodNamed(typed);
        const QSignalBlocker quiet(Metod);
        for (const ilp::MethodInfo& method : ilp::AllMethods())
            Metod->setItemText(ChoiceIndex(method), ChoiceName(method));
        if (chosen != nullptr) {
            Metod->setCurrentIndex(ChoiceIndex(*chosen));
            Metod->setEditText(ChoiceName(*chosen));
        } else {
            Metod->setEditText(typed);
        }
    }

    N1->setTitle(Tr(texts::kFileMenu));
    N2->setTitle(Tr(texts::kHelpMenu));
    const std::pair<QAction*, const char*> actions[] = {
        {save_menu, texts::kSaveMenu}, {open_menu, texts::kOpenMenu}, {go_menu, texts::kGoMenu},
        {save_report_menu, texts::kSaveReportMenu}, {plot_menu, texts::kPlotMenu},
        {exit_menu, texts::kExitMenu}, {help_menu, texts::kHelpItem}, {about_menu, texts::kAboutItem}};
    for (const auto& [action, caption] : actions) action->setText(Tr(caption));
    russian_menu->setChecked(CurrentLanguage() == ilp::Language::Russian);
    english_menu->setChecked(CurrentLanguage() == ilp::Language::English);
}

// ---- errors --------------------------------------------------------------------------------

void TForm1::showError(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back().unicode() > u'.') text += QLatin1Char('.');
    dialogs_->message(this, MessageKind::Error, Tr(texts::kAppTitle), text);
}

// ---- problem size and cells ----------------------------------------------------------------

void TForm1::ResizeGrids(std::int32_t n, std::int32_t m) {
    if (n != nVar_ && n >= 1 && n <= kMaxCount) {
        const std::int32_t oldN = nVar_;
        nVar_ = n;
        CFun->setColCount(n + 1);
        LFun->setColCount(n + 2);
        for (std::int32_t i = 1; i <= n; ++i) {
            const QString name = QStringLiteral("x%1").arg(i);
            CFun->setCell(i, 0, name);
            LFun->setCell(i + 1, 0, name);
        }
        rebuildCheckVar(oldN);
    }
    if (m != nLim_ && m >= 1 && m <= kMaxCount) {
        nLim_ = m;
        LFun->setRowCnt(m + 1);
        for (std::int32_t r = 1; r <= m; ++r) LFun->setCell(0, r, QString::number(r));
        rebuildCheckVar(nVar_);
    }
}

void TForm1::rebuildCheckVar(std::int32_t oldN) {
    // The marks of the variables that are still there stay: x1..xn, then the slacks of the
    // constraints in order, which move with the count of variables.
    QList<bool> marks;
    for (int k = 0; k < CheckVar->count(); ++k)
        marks << (CheckVar->item(k)->checkState() == Qt::Checked);
    const auto marked = [&](std::int32_t variable, std::int32_t slack) {
        const qsizetype k = variable > 0 ? variable - 1 : qsizetype{oldN} + slack - 1;
        if (variable > oldN || k >= marks.size()) return false;
        return marks[k];
    };
    CheckVar->clear();
    for (std::int32_t i = 1; i <= nVar_ + nLim_; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("x%1").arg(i), CheckVar);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool mark = i <= nVar_ ? marked(i, 0) : marked(0, i - nVar_);
        item->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, 13));
    }
}

void TForm1::VarChange() { countChange(Var, true); }

void TForm1::LimChange() { countChange(Lim, false); }

void TForm1::countChange(QLineEdit* field, bool variables) {
    const QString text = field->text();
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9') {
            // Setting the text runs this handler again, which then finds only digits.
            field->setText(QString::number(variables ? nVar_ : nLim_));
            return;
        }
    }
    // An empty text or a run of zeros waits for the next digit.
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u'0'; })) return;
    try {
        const std::int32_t value = ilp::StrToInt(Utf8(text));
        if (variables)
            ResizeGrids(value, nLim_);
        else
            ResizeGrids(nVar_, value);
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

void TForm1::setDecimalSeparator(char separator) {
    decimalSeparator_ = separator;
    for (StringGrid* grid : {CFun, LFun}) grid->setDecimalSeparator(QLatin1Char(separator));
}

bool TForm1::cellTextAllowed(const QString& text) const {
    // A number being typed: empty, a lone minus, or a text StrToFloat reads.
    if (text.isEmpty() || text == QLatin1String("-")) return true;
    try {
        (void)ilp::StrToFloat(Utf8(text), decimalSeparator_);
        return true;
    } catch (const ilp::EConvertError&) {
        return false;
    }
}

double TForm1::cellValue(const StringGrid* grid, int column, int row) const {
    const QString text = grid->cell(column, row);
    if (text.isEmpty()) return 0.0;
    return ilp::StrToFloat(Utf8(text), decimalSeparator_);
}

void TForm1::Button1Click() {
    try {
        // The bounds come from the count texts; cells beyond the largest grid do not exist.
        const std::int64_t n = ilp::StrToInt(Utf8(Var->text()));
        for (std::int64_t j = 1; j <= std::min<std::int64_t>(n, CFun->maxColumns() - 1); ++j)
            CFun->setCell(static_cast<int>(j), 1, QString());
        const std::int64_t m = ilp::StrToInt(Utf8(Lim->text()));
        const std::int64_t lastColumn = std::min<std::int64_t>(n + 1, LFun->maxColumns() - 1);
        const std::int64_t lastRow = std::min<std::int64_t>(m + 1, LFun->maxRows() - 1);
        for (std::int64_t j = 1; j <= lastColumn; ++j)
            for (std::int64_t r = 1; r <= lastRow; ++r)
                LFun->setCell(static_cast<int>(j), static_cast<int>(r), QString());
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

// ---- direction and method ------------------------------------------------------------------

void TForm1::mmaxClick() {
    mmax->setText(mmax->text() == QLatin1String(texts::kMax) ? QString::fromLatin1(texts::kMin)
                                                              : QString::fromLatin1(texts::kMax));
}

void TForm1::MetodChange() {
    const QString text = Metod->currentText();
    CheckVar->setEnabled(UsesMarks(text));
    const bool valueSets = UsesValueSets(text);
    CheckVar->setVisible(!valueSets);
    DLVar->setVisible(valueSets);
}

// ---- the solve command ---------------------------------------------------------------------

void TForm1::goClick() {
    if (solving_) return;
    ilp::ProblemInput input;
    try {
        input.n = ilp::StrToInt(Utf8(Var->text()));
        input.m0 = ilp::StrToInt(Utf8(Lim->text()));
        // Cells beyond the largest grid read as empty, that is as 0: the lists stop there.
        const std::int64_t n = std::max<std::int32_t>(input.n, 0);
        const std::int64_t m0 = std::max<std::int32_t>(input.m0, 0);
        const std::int64_t objectiveCells = std::min<std::int64_t>(n, CFun->maxColumns() - 1);
        input.objective.reserve(static_cast<std::size_t>(objectiveCells));
        for (std::int64_t j = 1; j <= objectiveCells; ++j) {
            input.objective.push_back(cellValue(CFun, static_cast<int>(j), 1));
            input.objectiveTexts.push_back(Utf8(CFun->cell(static_cast<int>(j), 1)));
        }
        const std::int64_t rows = std::min<std::int64_t>(m0, LFun->maxRows() - 1);
        const std::int64_t columns = std::min<std::int64_t>(n + 1, LFun->maxColumns() - 1);
        input.constraints.resize(static_cast<std::size_t>(rows));
        input.constraintTexts.resize(static_cast<std::size_t>(rows));
        for (std::int64_t i = 1; i <= rows; ++i) {
            auto& row = input.constraints[static_cast<std::size_t>(i - 1)];
            auto& texts = input.constraintTexts[static_cast<std::size_t>(i - 1)];
            row.reserve(static_cast<std::size_t>(columns));
            for (std::int64_t q = 1; q <= columns; ++q) {
                row.push_back(cellValue(LFun, static_cast<int>(q), static_cast<int>(i)));
                texts.push_back(Utf8(LFun->cell(static_cast<int>(q), static_cast<int>(i))));
            }
        }
        input.textSeparator = decimalSeparator_;
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
        return;
    }
    input.maximise = mmax->text() == QLatin1String(texts::kMax);
    const std::int64_t marks =
        std::min<std::int64_t>(std::int64_t{input.n} + input.m0, CheckVar->count());
    for (std::int64_t k = 0; k < marks; ++k)
        input.intMarks.push_back(CheckVar->item(static_cast<int>(k))->checkState() == Qt::Checked);
    input.valueSets = MemoLinesCrLf(DLVar);

    ilp::SolveRequest request;
    const ilp::MethodInfo* chosen = MethodNamed(Metod->currentText());
    request.method = chosen != nullptr ? chosen->method : ilp::Method::None;
    ilp::SolveOptions& options = request.options;
    options.method = request.method;
    options.decimalSeparator = decimalSeparator_;
    options.exact = Exact->isChecked();
    options.explain = CExplain->isChecked();
    options.language = CurrentLanguage();
    // Every solve that reaches a verdict or a limit is compared with the independent optimum.
    request.independent = true;
    request.problem = std::move(input);
    haveLastSolve_ = true;
    lastInput_ = request.problem;
    lastOptions_ = options;
    lastAllIterations_ = CIter->isChecked();
    solving_ = true;
    cancelRequested_ = false;
    unsolvableShown_ = false;
    pass_ = 0;
    lastPump_ = 0;
    progressShown_ = false;
    solveTimer_.start();
    ilp::SolveResult result;
    QString failure;
    Check->clear();
    Check->hide();
    // The picture page keeps what it needs of a two-variable solve.
    ilp::plot::PlotRecorder picture(request.problem.n);
    // The independent search runs after the report is shown; between its steps the window
    // handles its events (the progress box, its cancel button and closing the window work as
    // during the solve).
    ilp::RunHooks hooks;
    hooks.solved = [this] { finishReport(); };
    hooks.cancelled = [this] {
        pump();
        return cancelRequested_;
    };
    bool reportFinished = false;
    try {
        result = ilp::RunSolve(request, *this, &picture, hooks);
        reportFinished = true;
    } catch (const std::bad_alloc&) {
        result.outcome.status = ilp::SolveStatus::TooLarge;
        failure = Tr(texts::kOutOfMemory);
    }
    if (!reportFinished) finishReport();
    const ilp::SolveOutcome& outcome = result.outcome;
    showVerdicts(result);
    finishProgress();
    solving_ = false;
    lastOutcome_ = outcome;
    TabSheet4->setSolve(picture.take(), request.problem.n, decimalSeparator_);
    if (outcome.status == ilp::SolveStatus::TooLarge ||
        (outcome.status == ilp::SolveStatus::NotRun && !outcome.error.empty())) {
        // Nothing was solved and nothing reached the report (too large, or refused).
        showError(failure.isEmpty() ? FromUtf8(outcome.error) : failure);
        return;
    }
    PageControl1->setCurrentWidget(TabSheet2);
    Res->scrollToEnd();
}

// Under the report: the check of a finished answer against the problem as entered, then the
// independent optimum's verdict, and the names an LP or MPS file gave the variables. All of it
// comes from files or the solve, so it is shown as plain text.
void TForm1::showVerdicts(const ilp::SolveResult& result) {
    Check->clear();
    Check->hide();
    const ilp::Language language = lastOptions_.language;
    QStringList lines;
    if (!variableNames_.empty() &&
        static_cast<std::int32_t>(variableNames_.size()) == lastInput_.n) {
        QStringList names;
        for (std::size_t j = 0; j < variableNames_.size(); ++j) {
            QString name = QStringLiteral("x%1").arg(j + 1);
            if (!variableNames_[j].empty()) name += " (" + FromUtf8(variableNames_[j]) + ")";
            names << name;
        }
        lines << Tr(texts::kVariableNames) + names.join(QStringLiteral(", "));
    }
    if (result.check) lines << FromUtf8(ilp::AnswerCheckText(*result.check, language));
    if (result.independent)
        lines << FromUtf8(ilp::IndependentVerdictText(*result.independent, result.outcome,
                                                      decimalSeparator_, language));
    if (lines.isEmpty()) return;
    Check->setText(lines.join(QLatin1Char('\n')));
    Check->show();
}

std::string_view TForm1::MethodText() {
    const QString text = Metod->currentText();
    if (text != methodText_ || methodUtf8_.empty()) {
        methodText_ = text;
        methodUtf8_ = SolverMethodText(text);
    }
    return methodUtf8_;
}

bool TForm1::PrintAllIterations() { return CIter->isChecked(); }

void TForm1::ClearReport() {
    Res->clear();
    reportBuffer_.clear();
    bufferLines_ = 0;
    reportLines_ = 0;
    reportBytes_ = 0;
    reportCut_ = false;
    reportTail_.clear();
    reportTail_.shrink_to_fit();
    reportTailDropped_ = false;
    reportSkipping_ = false;
}

bool TForm1::ReportHeadFull() {
    // Past the head, once the tail has had to drop lines, the middle is lost anyway: the solve
    // need not format it.
    if (!reportCut_ || !reportTailDropped_) return false;
    if (!reportSkipping_) {
        // What the tail holds now is from the middle; the report ends with its last step and
        // closing lines, which come after the note alone.
        reportSkipping_ = true;
        reportTail_.clear();
    }
    return true;
}

void TForm1::AddLine(std::string_view line) {
    const auto bytes = static_cast<std::int64_t>(line.size()) + 1;
    if (!reportCut_ && reportBytes_ + bytes > reportLimit_) {
        // The head is full: the view keeps it, and from here on only the latest lines are kept.
        reportCut_ = true;
        flushReport();
    }
    if (reportCut_) {
        reportTail_.append(line.data(), line.size());
        reportTail_ += '\n';
        if (reportTail_.size() > 2 * TailLimit(reportTailLimit_)) trimReportTail();
        return;
    }
    reportBytes_ += bytes;
    appendToBuffer(line);
    if (reportBuffer_.size() >= kReportChunk) flushReport();
}

void TForm1::appendToBuffer(std::string_view text) {
    if (reportBuffer_.capacity() < kReportChunk + kReportChunkSlack)
        reportBuffer_.reserve(kReportChunk + kReportChunkSlack);
    // Every line but the report's first follows a line feed.
    if (reportLines_ > 0 || bufferLines_ > 0) reportBuffer_ += '\n';
    reportBuffer_.append(text.data(), text.size());
    ++bufferLines_;
}

void TForm1::trimReportTail() {
    const std::size_t size = reportTail_.size();
    const std::size_t limit = TailLimit(reportTailLimit_);
    if (size <= limit) return;
    // The first line that starts within the last `limit` bytes; every line ends in a line feed.
    std::size_t start = reportTail_.find('\n', size - limit - 1) + 1;
    if (start == size) {
        // The newest line alone is longer: it stays whole, a line cut at its start would read as
        // another line.
        const std::size_t previous =
            size >= 2 ? reportTail_.rfind('\n', size - 2) : std::string::npos;
        start = previous == std::string::npos ? 0 : previous + 1;
    }
    if (start == 0) return;
    reportTail_.erase(0, start);
    reportTailDropped_ = true;
}

void TForm1::finishReport() {
    flushReport();
    if (reportCut_) finishCutReport();
    // The buffers' room serves a solve's chunks; between solves it is given back.
    reportBuffer_ = std::string();
}

void TForm1::finishCutReport() {
    trimReportTail();
    // Nothing dropped means the report is whole, and it is shown so, without the note.
    if (reportTailDropped_)
        appendToBuffer(Utf8(Tr(texts::kReportCut).arg(
            static_cast<double>(reportLimit_) / (1024.0 * 1024.0), 0, 'g', 4)));
    if (!reportTail_.empty()) {
        // The tail's lines, each ended by a line feed: one piece, its last line feed left off.
        appendToBuffer(std::string_view(reportTail_).substr(0, reportTail_.size() - 1));
        bufferLines_ += std::count(reportTail_.begin(), reportTail_.end(), '\n') - 1;
    }
    reportTail_.clear();
    reportTail_.shrink_to_fit();
    reportTailDropped_ = false;
    reportSkipping_ = false;
    reportCut_ = false;
    flushReport();
}

void TForm1::flushReport() {
    if (bufferLines_ == 0) return;
    // The view keeps the UTF-8 as it is; the buffer keeps its room for the next chunk.
    Res->append(reportBuffer_);
    reportBuffer_.clear();
    reportLines_ += bufferLines_;
    bufferLines_ = 0;
}

void TForm1::ShowUnsolvable() {
    // A method may meet the condition more than once in one solve; one box says it.
    if (unsolvableShown_) return;
    unsolvableShown_ = true;
    flushReport();
    dialogs_->message(this, MessageKind::Error, Tr(texts::kUnsolvableCaption),
                      Tr(texts::kUnsolvable));
}

bool TForm1::CancelRequested() {
    pump();
    return cancelRequested_;
}

void TForm1::PassStarted(int pass) {
    pass_ = pass;
    pump();
}

void TForm1::pump() {
    if (!solving_) return;
    const qint64 now = solveTimer_.elapsed();
    if (!progressShown_) {
        if (now < progressDelayMs_) return;
        // The solve takes a while: show that it works and let the user stop it. The box is
        // modal, so nothing else in the window reacts while events are handled.
        progressShown_ = true;
        auto* box = new QProgressDialog(this);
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

void TForm1::finishProgress() {
    if (progress_ != nullptr) {
        progress_->close();
        progress_ = nullptr;
    }
}

// ---- the file commands ---------------------------------------------------------------------

void TForm1::openClick() {
    if (solving_) return;
    const QString name = dialogs_->getOpenFileName(this, Tr(texts::kOpenTitle), startFolder(false),
                                                   Tr(texts::kProblemFilter));
    if (name.isEmpty()) return;
    problemFolder_ = QFileInfo(name).absolutePath();

    ilp::ReadOptions options;
    options.callerMethodIsDaltonLlewellyn = UsesValueSets(Metod->currentText());
    const ilp::ReadResult result =
        ilp::ReadAnyProblemFile(LocalPath(name), options, CurrentLanguage());
    if (result.error || !result.problem) {
        showError(result.error ? FromUtf8(result.error->message) : QString());
        return;
    }
    const ilp::StoredProblem& problem = *result.problem;
    // The grids cannot follow other counts, and nothing is changed for such a file.
    if (problem.n < 1 || problem.n > kMaxCount || problem.m < 1 || problem.m > kMaxCount) {
        showError(Tr(texts::kFileCountsOutOfRange).arg(name).arg(problem.n).arg(problem.m));
        return;
    }
    // A code the table does not know leaves the chosen method as it is.
    const ilp::MethodInfo* fileMethod = ilp::MethodByCode(problem.methodCode);
    if (fileMethod != nullptr) {
        // Set without the method-change handling; the steps below do its work.
        const QSignalBlocker quiet(Metod);
        Metod->setCurrentIndex(ChoiceIndex(*fileMethod));
        Metod->setEditText(ChoiceName(*fileMethod));
    }
    const char sep = decimalSeparator_;
    for (std::int32_t j = 1; j <= problem.n; ++j) {
        const double value = j <= static_cast<std::int32_t>(problem.objective.size())
                                 ? problem.objective[static_cast<std::size_t>(j - 1)]
                                 : 0.0;
        CFun->setCell(j, 1, FromUtf8(ilp::FloatToStr(value, sep)));
    }
    for (std::int32_t r = 1; r <= problem.m; ++r) {
        const std::vector<double>* row =
            r <= static_cast<std::int32_t>(problem.constraints.size())
                ? &problem.constraints[static_cast<std::size_t>(r - 1)]
                : nullptr;
        for (std::int32_t j = 1; j <= problem.n + 1; ++j) {
            const double value = row != nullptr && j <= static_cast<std::int32_t>(row->size())
                                     ? (*row)[static_cast<std::size_t>(j - 1)]
                                     : 0.0;
            LFun->setCell(j, r, FromUtf8(ilp::FloatToStr(value, sep)));
        }
    }
    Var->setText(QString::number(problem.n));
    Lim->setText(QString::number(problem.m));
    ResizeGrids(problem.n, problem.m);
    // The direction is the file's: an LP or MPS file states it, a .tsk file minimises with its
    // min line and maximises without one.
    mmax->setText(QString::fromLatin1(problem.minimise ? texts::kMin : texts::kMax));
    variableNames_ = problem.variableNames;

    if (fileMethod != nullptr && fileMethod->usesMarks) {
        CheckVar->setEnabled(true);
        const std::int64_t count = std::min<std::int64_t>(
            {std::int64_t{nVar_} + nLim_, CheckVar->count(),
             static_cast<std::int64_t>(problem.marks.size())});
        for (std::int64_t k = 0; k < count; ++k)
            CheckVar->item(static_cast<int>(k))
                ->setCheckState(problem.marks[static_cast<std::size_t>(k)] ? Qt::Checked
                                                                           : Qt::Unchecked);
    } else {
        CheckVar->setEnabled(false);
    }
    if (UsesValueSets(Metod->currentText())) {
        QStringList lines;
        if (problem.valueSetWords)
            for (const std::string& word : *problem.valueSetWords) lines << FromUtf8(word);
        DLVar->setPlainText(lines.join(QLatin1Char('\n')));
        CheckVar->hide();
        DLVar->show();
    } else {
        CheckVar->show();
        DLVar->hide();
    }
}

QString TForm1::startFolder(bool forWriting) const {
    // An installed samples folder is read-only: a save dialog opened there could not write.
    const auto usable = [forWriting](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir() &&
               (!forWriting || QFileInfo(folder).isWritable());
    };
    if (usable(problemFolder_)) return problemFolder_;
    if (usable(samplesFolder_)) return samplesFolder_;
    return QDir::homePath();
}

QString TForm1::nameToWrite(const QString& name, const QString& fileType, const QString& title) {
    const QString full = AddDefaultSuffix(name, fileType);
    return MayReplace(*dialogs_, this, title, full) ? full : QString();
}

void TForm1::saveClick() {
    if (solving_) return;
    const QString method = Metod->currentText();
    const ilp::MethodInfo* chosen = MethodNamed(method);
    if (chosen == nullptr) {
        // A file without its method could not be opened as what the user sees: refuse.
        showError(Tr(texts::kSaveNeedsMethod).arg(method));
        return;
    }
    QString fileType;
    const QString chosenName = dialogs_->getSaveFileName(
        this, Tr(texts::kSaveTitle), startFolder(true), Tr(texts::kProblemFilter), &fileType);
    if (chosenName.isEmpty()) return;
    problemFolder_ = QFileInfo(chosenName).absolutePath();
    const QString name = nameToWrite(chosenName, fileType, Tr(texts::kSaveTitle));
    if (name.isEmpty()) return;

    ilp::StoredProblem problem;
    problem.methodCode = chosen->code;
    problem.n = nVar_;
    problem.m = nLim_;
    // The count fields show the saved counts again.
    Var->setText(QString::number(nVar_));
    Lim->setText(QString::number(nLim_));
    try {
        for (std::int32_t j = 1; j <= nVar_; ++j) problem.objective.push_back(cellValue(CFun, j, 1));
        for (std::int32_t r = 1; r <= nLim_; ++r) {
            std::vector<double> row;
            for (std::int32_t j = 1; j <= nVar_ + 1; ++j) row.push_back(cellValue(LFun, j, r));
            problem.constraints.push_back(std::move(row));
        }
    } catch (const ilp::EConvertError& error) {
        // Nothing has been written: the file is written only once every cell converted.
        showError(QString::fromUtf8(error.what()));
        return;
    }
    if (chosen->usesMarks) {
        for (std::int32_t k = 0; k < nVar_ + nLim_; ++k)
            problem.marks.push_back(k < CheckVar->count() &&
                                    CheckVar->item(k)->checkState() == Qt::Checked);
    }
    if (chosen->usesValueSets) {
        QString text = DLVar->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        problem.valueSetText = Utf8(text);
    }
    problem.minimise = mmax->text() != QLatin1String(texts::kMax);
    if (static_cast<std::int32_t>(variableNames_.size()) == nVar_) problem.variableNames = variableNames_;
    // .tsk, .lp or .mps by the name's extension.
    if (const auto error =
            ilp::WriteAnyProblemFile(LocalPath(name), problem, CurrentLanguage()))
        showError(FromUtf8(error->message));
}

void TForm1::save_report_menuClick() {
    if (solving_) return;
    QString fileType;
    const QString chosen = dialogs_->getSaveFileName(
        this, Tr(texts::kReportTitle), reportFolder_.isEmpty() ? startFolder(true) : reportFolder_,
        Tr(texts::kReportFilter), &fileType);
    if (chosen.isEmpty()) return;
    reportFolder_ = QFileInfo(chosen).absolutePath();
    const QString name = nameToWrite(chosen, fileType, Tr(texts::kReportTitle));
    if (name.isEmpty()) return;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
        suffix == QLatin1String("tex")) {
        saveReportDocument(name, suffix == QLatin1String("tex"));
        return;
    }
    if (const QString refused = UnwritableTarget(name); !refused.isEmpty()) {
        showError(Tr(texts::kReportWriteFailed).arg(name, refused));
        return;
    }
    // The report's UTF-8 as the view keeps it, ended by a line feed.
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && Res->byteCount() > 0) written = Res->writeUtf8(file) && file.write("\n", 1) == 1;
    if (written) written = file.commit();
    if (!written) showError(Tr(texts::kReportWriteFailed).arg(name, SaveErrorText(file)));
}

namespace {

// A stream buffer that writes through to a device in blocks.
class DeviceStreamBuf final : public std::streambuf {
public:
    explicit DeviceStreamBuf(QIODevice& device) : device_(device) {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    ~DeviceStreamBuf() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const qint64 size = pptr() - pbase();
        const bool ok = size == 0 || device_.write(pbase(), size) == size;
        setp(buffer_, buffer_ + sizeof buffer_);
        return ok ? 0 : -1;
    }

private:
    QIODevice& device_;
    char buffer_[1 << 16];
};

// The host of a solve run again for another report format: the text report goes nowhere; the
// progress box and its cancel are the window's, as in a solve.
class ReplayHost final : public ilp::SolverHost {
public:
    ReplayHost(ilp::SolverHost& window, bool allIterations)
        : window_(window), allIterations_(allIterations) {}
    // The method comes with the options.
    std::string_view MethodText() override { return {}; }
    bool PrintAllIterations() override { return allIterations_; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}
    bool CancelRequested() override { return window_.CancelRequested(); }
    void PassStarted(int pass) override { window_.PassStarted(pass); }

private:
    ilp::SolverHost& window_;
    bool allIterations_;
};

}  // namespace

void TForm1::saveReportDocument(const QString& name, bool latex) {
    if (const QString refused = UnwritableTarget(name); !refused.isEmpty()) {
        showError(Tr(texts::kReportWriteFailed).arg(name, refused));
        return;
    }
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        DeviceStreamBuf buffer(file);
        std::ostream out(&buffer);
        const char separator = lastOptions_.decimalSeparator;
        ilp::HtmlReport html(out, separator, lastAllIterations_, lastOptions_.explain,
                           lastOptions_.language);
        ilp::LatexReport tex(out, separator, lastAllIterations_, lastOptions_.explain,
                             lastOptions_.language);
        ilp::SolveObserver& writer = latex ? static_cast<ilp::SolveObserver&>(tex) : html;
        // The solve is deterministic: the same input and options give the same steps, so the
        // document says what the view shows. Without a solve the document is empty.
        bool cancelled = false;
        if (haveLastSolve_) {
            ilp::SolveOptions options = lastOptions_;
            options.explain = false;  // the writer explains; the text report is dropped
            ReplayHost host(*this, lastAllIterations_);
            solving_ = true;
            cancelRequested_ = false;
            pass_ = 0;
            lastPump_ = 0;
            progressShown_ = false;
            solveTimer_.start();
            try {
                ilp::RunSolveCommand(lastInput_, host, options, &writer);
            } catch (const std::bad_alloc&) {
                out.setstate(std::ios::badbit);
            }
            cancelled = cancelRequested_;
            finishProgress();
            solving_ = false;
        }
        if (cancelled) {
            // Stopped by the user: no file, and nothing to tell.
            file.cancelWriting();
            return;
        }
        if (latex)
            tex.Finish();
        else
            html.Finish();
        out.flush();
        written = out.good() && file.error() == QFileDevice::NoError;
    }
    if (written) written = file.commit();
    if (!written) showError(Tr(texts::kReportWriteFailed).arg(name, SaveErrorText(file)));
}

// ---- the menu ------------------------------------------------------------------------------

void TForm1::go_menuClick() { goClick(); }

void TForm1::save_menuClick() { saveClick(); }

void TForm1::open_menuClick() {
    if (solving_) return;
    openClick();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::exit_menuClick() { close(); }

void TForm1::help_menuClick() {
    if (solving_) return;
    PageControl1->setCurrentWidget(TabSheet3);
}

void TForm1::plot_menuClick() {
    if (solving_) return;
    PageControl1->setCurrentWidget(TabSheet4);
    TabSheet4->setFocus();
}

void TForm1::about_menuClick() {
    if (About_form == nullptr) {
        About_form = new TAbout_form(this);
        connect(About_form, &QObject::destroyed, [](QObject* gone) {
            if (About_form == gone) About_form = nullptr;
        });
    }
    About_form->showOver(this);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (solving_) {
        // Closing in the middle of a solve stops the solve; the window stays until it has ended.
        cancelRequested_ = true;
        event->ignore();
        return;
    }
    if (About_form != nullptr && About_form->isVisible()) About_form->close();
    event->accept();
}

}  // namespace ilp::ui
