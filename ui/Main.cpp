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
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

#include "problem_file/formula.h"
#include "problem_file/problem_file.h"
#include "runner/problem_reader.h"
#include "texts/messages.h"
#include "runner/solve_runner.h"
#include "algorithm/methods.h"
#include "texts/method_names.h"
#include "texts/number_text.h"
#include "geometry/plot_geometry.h"
#include "ui/About.h"
#include "ui/FormulaField.h"
#include "ui/MainTexts.h"
#include "ui/PlotPage.h"
#include "ui/ProblemForm.h"
#include "ui/ReportExporter.h"
#include "ui/ReportView.h"
#include "ui/Resources.h"
#include "ui/SolveController.h"
#include "ui/SolveMap.h"
#include "ui/SolveMapTexts.h"
#include "ui/StringGrid.h"
#include "ui/Translation.h"
#include "runner/solve_command.h"
#include "texts/method_names.h"

namespace ilp::ui {

TForm1* Form1 = nullptr;

using texts::Tr;

namespace {

constexpr int kMaxCount = ProblemForm::kMaxCount;

std::string Utf8(const QString& text) { return text.toStdString(); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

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
      samplesFolder_(
          FindSamplesFolder(QCoreApplication::applicationDirPath(), QDir::currentPath())),
      report_([this](std::string_view piece) { Res->append(piece); }) {
    LoadResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Tr(texts::kAppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
    setFont(WithPixels(WindowFont(), 11, false));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setFont(WithPixels(font(), 11, true));
    PageControl1->setFixedSize(676, 666);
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
    setDecimalSeparator(ilp::DecimalSeparatorFromEnvironment());
    buildResultPage();
    buildHelpPage();
    buildMenu();
    buildLanguageMenu();
    solves_ = std::make_unique<SolveController>(this);
    exporter_ = std::make_unique<ReportExporter>(*Res, *solves_);

    // The window keeps its size: 676 × 666 below the menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The starting state.
    DLVar->hide();
    PageControl1->setCurrentWidget(TabSheet1);
    LFun->setCell(1, 0, QStringLiteral("x1"));
    CFun->setCell(1, 0, QStringLiteral("x1"));
    LFun->setCell(2, 0, QStringLiteral("x2"));
    CFun->setCell(2, 0, QStringLiteral("x2"));
    LFun->setCell(0, 1, QStringLiteral("1"));
    LFun->setCell(0, 2, QStringLiteral("2"));
    LFun->setCell(ProblemForm::kRightSideColumn, 0, QStringLiteral("b"));
    CheckVar->setEnabled(false);

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    // The starting grids are no edit: the formula field starts empty.
    formulaBack_->stop();
    if (Form1 == nullptr) Form1 = this;
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

char TForm1::decimalSeparator() const { return form_->decimalSeparator(); }

std::int32_t TForm1::NVar() const { return form_->variables(); }

std::int32_t TForm1::NLim() const { return form_->constraints(); }

void TForm1::setProgressDelay(int milliseconds) { solves_->setProgressDelay(milliseconds); }

const ilp::SolveOutcome& TForm1::lastOutcome() const { return solves_->lastOutcome(); }

const ilp::SolveOptions& TForm1::lastSolveOptions() const {
    return solves_->lastRequest().options;
}

const ilp::ProblemInput& TForm1::lastProblem() const { return solves_->lastRequest().problem; }

bool TForm1::solving() const { return solves_->solving(); }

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
    CFun->setCellFilter([this](const QString& text) { return form_->cellTextAllowed(text); });

    // x1..x100, then the sense and b, which stay shown after the last coefficient.
    LFun = new StringGrid(ProblemForm::kConstraintColumns, kMaxCount + 1, page);
    LFun->setObjectName(QStringLiteral("LFun"));
    LFun->setGeometry(8, 216, 657, 273);
    LFun->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LFun->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LFun->setTailColumns(2);
    ProblemForm::setUpSenseColumn(LFun);
    senseHints();
    LFun->setColCount(5);
    LFun->setRowCnt(3);
    LFun->setCellFilter([this](const QString& text) { return form_->cellTextAllowed(text); });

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
        Metod->addItem(ProblemForm::choiceName(method));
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

    // Under the grids: the problem as a formula, and its faults below it.
    Label8 = MakeLabel(page, "Label8", texts::kFormulaLabel, 8, 492, bold);
    Formula = new QPlainTextEdit(page);
    Formula->setObjectName(QStringLiteral("Formula"));
    Formula->setGeometry(8, 508, 657, 74);
    Formula->setToolTip(Tr(texts::kFormulaHint));
    Formula->setLineWrapMode(QPlainTextEdit::NoWrap);
    Formula->setTabChangesFocus(true);
    FormulaErrors = new QListWidget(page);
    FormulaErrors->setObjectName(QStringLiteral("FormulaErrors"));
    FormulaErrors->setGeometry(8, 584, 657, 52);
    FormulaErrors->setFocusPolicy(Qt::NoFocus);
    FormulaErrors->setStyleSheet(QStringLiteral("color: #b00000"));

    // Tab order: the order of the input page's table.
    QWidget* order[] = {CFun, LFun, Var, Lim, CheckVar, go, open, save, mmax, Metod, DLVar,
                        CIter, Exact, CExplain, Button1, Formula};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    form_ = std::make_unique<ProblemForm>(ProblemForm::Controls{
        CFun, LFun, Var, Lim, CheckVar, mmax, Metod, DLVar, CIter, Exact, CExplain});
    form_->rebuildMarks(form_->variables());
    wireFormula();
}

void TForm1::wireFormula() {
    formula_ = new FormulaField(Formula, FormulaErrors, this);
    connect(formula_, &FormulaField::parsed, this, &TForm1::showFormula);
    connect(formula_, &FormulaField::errorsChanged, this, [this](bool faults) {
        go->setEnabled(!faults);
        if (go_menu != nullptr) go_menu->setEnabled(!faults);
    });
    // Every change of the grids, counts, direction, method or marks: the formula follows once
    // the events of that change have all run.
    formulaBack_ = new QTimer(this);
    formulaBack_->setSingleShot(true);
    formulaBack_->setInterval(0);
    connect(formulaBack_, &QTimer::timeout, this, &TForm1::writeFormulaBack);
    const auto changed = [this] {
        if (!showingFormula_) formulaBack_->start();
    };
    connect(CFun, &QTableWidget::itemChanged, this, changed);
    connect(LFun, &QTableWidget::itemChanged, this, changed);
    connect(Var, &QLineEdit::textChanged, this, changed);
    connect(Lim, &QLineEdit::textChanged, this, changed);
    connect(mmax, &QPushButton::clicked, this, changed);
    connect(Metod, &QComboBox::editTextChanged, this, changed);
    connect(CheckVar, &QListWidget::itemChanged, this, changed);
}

void TForm1::showFormula(const ilp::StoredProblem& parsed) {
    ilp::StoredProblem problem = parsed;
    // A formula that makes every variable integer leaves an all-integer method the user chose as
    // it is; one that names only some needs the marks of Gomory's second algorithm.
    const ilp::MethodInfo* chosen = form_->chosenMethod();
    const ilp::MethodInfo* own = ilp::MethodByCode(problem.methodCode);
    if (chosen != nullptr && own != nullptr && !own->usesMarks && !chosen->usesMarks &&
        !chosen->usesValueSets)
        problem.methodCode = chosen->code;
    showingFormula_ = true;
    form_->show(problem);
    // A fraction stays a fraction in its cell, as typed, for exact mode.
    const QChar sep = QLatin1Char(decimalSeparator());
    const auto fraction = [sep](const std::string& text) {
        return text.find('/') == std::string::npos
                   ? QString()
                   : FromUtf8(text).replace(QLatin1Char('.'), sep);
    };
    for (std::size_t j = 0; j < problem.objectiveTexts.size(); ++j)
        if (const QString text = fraction(problem.objectiveTexts[j]); !text.isEmpty())
            CFun->setCell(static_cast<int>(j + 1), 1, text);
    for (std::size_t i = 0; i < problem.constraintTexts.size(); ++i) {
        const std::vector<std::string>& row = problem.constraintTexts[i];
        for (std::size_t k = 0; k < row.size(); ++k)
            if (const QString text = fraction(row[k]); !text.isEmpty())
                LFun->setCell(k == 0 ? ProblemForm::kRightSideColumn : static_cast<int>(k),
                              static_cast<int>(i + 1), text);
    }
    showingFormula_ = false;
    formulaBack_->stop();
}

void TForm1::writeFormulaBack() {
    if (showingFormula_ || solving()) return;
    const ilp::MethodInfo* method = form_->chosenMethod();
    if (method == nullptr || Formula->hasFocus() || formula_->hasErrors()) return;
    ilp::StoredProblem problem;
    try {
        // The count fields show the counts again: nothing to follow in that.
        showingFormula_ = true;
        problem = form_->stored(*method);
        showingFormula_ = false;
    } catch (const ilp::EConvertError&) {
        // A cell on its way to a number (2/ before 2/9): the formula waits for it.
        showingFormula_ = false;
        return;
    }
    // Each number as its cell shows it (2/9 stays 2/9), with the point.
    const auto text = [](const StringGrid* grid, int column, int row) {
        const QString cell = grid->cell(column, row).trimmed();
        return cell.isEmpty() ? std::string("0")
                              : Utf8(QString(cell).replace(QLatin1Char(','), QLatin1Char('.')));
    };
    for (std::int32_t j = 1; j <= problem.n; ++j) problem.objectiveTexts.push_back(text(CFun, j, 1));
    for (std::int32_t r = 1; r <= problem.m; ++r) {
        std::vector<std::string> row{text(LFun, ProblemForm::kRightSideColumn, r)};
        for (std::int32_t j = 1; j <= problem.n; ++j) row.push_back(text(LFun, j, r));
        problem.constraintTexts.push_back(std::move(row));
    }
    formula_->writeBack(FromUtf8(ilp::FormatFormula(problem)));
}

void TForm1::senseHints() {
    // How to change a row's sense, on each sense cell and on the column's caption.
    const QString hint = Tr(texts::kSenseHint);
    const int column = ProblemForm::kSenseColumn - 1;
    LFun->horizontalHeaderItem(column)->setToolTip(hint);
    for (int r = 0; r < LFun->rowCount(); ++r) LFun->item(r, column)->setToolTip(hint);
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
    // The map of the solve beside the report; the report keeps the larger part.
    Map = new SolveMap(Res);
    Map->setLineLocator([this](std::int64_t line) { return report_.shownLine(line); });
    auto* split = new QSplitter(Qt::Horizontal, TabSheet2);
    split->setObjectName(QStringLiteral("ResultSplitter"));
    split->addWidget(Map);
    split->addWidget(Res);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 476});
    auto* box = new QVBoxLayout(TabSheet2);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(split, 1);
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
    Memo1->setPlainText(Tr(texts::kHelpText) + Tr(texts::kHelpMap));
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
    next_cut_menu = action("next_cut_menu", texts::kNextCutMenu, QKeySequence(Qt::Key_F8),
                           &TForm1::next_cut_menuClick);
    previous_cut_menu = action("previous_cut_menu", texts::kPreviousCutMenu,
                               QKeySequence(Qt::SHIFT | Qt::Key_F8), &TForm1::previous_cut_menuClick);

    N1 = menuBar()->addMenu(Tr(texts::kFileMenu));
    N1->setObjectName(QStringLiteral("N1"));
    N1->addAction(save_menu);
    N1->addAction(open_menu);
    N1->addAction(go_menu);
    N1->addAction(save_report_menu);
    N1->addAction(plot_menu);
    N1->addAction(next_cut_menu);
    N1->addAction(previous_cut_menu);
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
        {Label7, texts::kLabel7}, {Label8, texts::kFormulaLabel}};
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
    Formula->setToolTip(Tr(texts::kFormulaHint));
    formula_->relist();
    senseHints();
    CIter->setText(Tr(texts::kCIter));
    Exact->setText(Tr(texts::kExact));
    Exact->setToolTip(Tr(texts::kExactHint));
    CExplain->setText(Tr(texts::kExplain));
    CExplain->setToolTip(Tr(texts::kExplainHint));
    Memo1->setPlainText(Tr(texts::kHelpText) + Tr(texts::kHelpMap));
    Map->retranslate();

    // The method choice lists the names in the new language and keeps the chosen method; a text
    // that names no method stays as typed.
    form_->relistMethods();

    N1->setTitle(Tr(texts::kFileMenu));
    N2->setTitle(Tr(texts::kHelpMenu));
    const std::pair<QAction*, const char*> actions[] = {
        {save_menu, texts::kSaveMenu}, {open_menu, texts::kOpenMenu}, {go_menu, texts::kGoMenu},
        {save_report_menu, texts::kSaveReportMenu}, {plot_menu, texts::kPlotMenu},
        {exit_menu, texts::kExitMenu}, {help_menu, texts::kHelpItem}, {about_menu, texts::kAboutItem},
        {next_cut_menu, texts::kNextCutMenu}, {previous_cut_menu, texts::kPreviousCutMenu}};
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

void TForm1::ResizeGrids(std::int32_t n, std::int32_t m) { form_->resize(n, m); }

void TForm1::VarChange() { countChange(Var, true); }

void TForm1::LimChange() { countChange(Lim, false); }

void TForm1::countChange(QLineEdit* field, bool variables) {
    const QString text = field->text();
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9') {
            // Setting the text runs this handler again, which then finds only digits.
            field->setText(QString::number(variables ? NVar() : NLim()));
            return;
        }
    }
    // An empty text or a run of zeros waits for the next digit.
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u'0'; })) return;
    try {
        const std::int32_t value = ilp::StrToInt(Utf8(text));
        if (variables)
            ResizeGrids(value, NLim());
        else
            ResizeGrids(NVar(), value);
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

void TForm1::setDecimalSeparator(char separator) { form_->setDecimalSeparator(separator); }

void TForm1::Button1Click() {
    try {
        form_->clearCells();
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

// ---- direction and method ------------------------------------------------------------------

void TForm1::mmaxClick() {
    mmax->setText(mmax->text() == QLatin1String(texts::kMax) ? QString::fromLatin1(texts::kMin)
                                                              : QString::fromLatin1(texts::kMax));
}

void TForm1::MetodChange() { form_->methodChanged(); }

// ---- the solve command ---------------------------------------------------------------------

void TForm1::goClick() {
    if (solving()) return;
    // A formula with faults is not what the grids show: it is put right first.
    if (formula_->hasErrors()) return;
    ilp::SolveRequest request;
    try {
        request = form_->request();
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
        return;
    }
    Check->clear();
    Check->hide();
    // The picture page keeps what it needs of a two-variable solve; the map of the solve is
    // filled as the steps come, counting the report's lines as the solve writes them.
    ilp::plot::PlotRecorder picture(request.problem.n);
    ilp::SolveMapBuilder map([this] { return report_.linesAdded(); },
                             request.options.decimalSeparator, request.options.language,
                             [this](const ilp::MapEntry& entry) { Map->setEntry(entry); });
    ilp::ObserverList observers;
    observers.Add(picture);
    observers.Add(map);
    const SolveController::Run run = solves_->run(request, form_->allIterations(), *this, observers,
                                                  [this] { finishReport(); });
    const ilp::SolveOutcome& outcome = run.result.outcome;
    showVerdicts(run.result);
    TabSheet4->setSolve(picture.take(), request.problem.n, decimalSeparator());
    if (run.outOfMemory) {
        // Nothing was solved and nothing reached the report.
        showError(Tr(texts::kOutOfMemory));
        return;
    }
    if (outcome.status == ilp::SolveStatus::TooLarge ||
        (outcome.status == ilp::SolveStatus::NotRun && !outcome.error.empty())) {
        // Nothing was solved and nothing reached the report (too large, or refused).
        showError(FromUtf8(outcome.error));
        return;
    }
    PageControl1->setCurrentWidget(TabSheet2);
    Res->scrollToEnd();
}

// Under the report: the check of a finished answer against the problem as entered, then the
// independent optimum's verdict, and the names an LP or MPS file gave the variables.
void TForm1::showVerdicts(const ilp::SolveResult& result) {
    const ilp::SolveRequest& solved = solves_->lastRequest();
    const QString text = VerdictText(result, form_->variableNames(), solved.problem.n,
                                     solved.options.decimalSeparator, solved.options.language);
    Check->setText(text);
    Check->setVisible(!text.isEmpty());
}

// ---- the solver's host: each part to its role ----------------------------------------------

std::string_view TForm1::MethodText() { return form_->solverMethodText(); }

bool TForm1::PrintAllIterations() { return form_->allIterations(); }

void TForm1::ClearReport() {
    Res->clear();
    report_.clear();
    Map->clear();
}

void TForm1::AddLine(std::string_view line) { report_.addLine(line); }

bool TForm1::ReportHeadFull() { return report_.headFull(); }

void TForm1::finishReport() {
    report_.finish(Utf8(Tr(texts::kReportCut)
                            .arg(static_cast<double>(report_.limit()) / (1024.0 * 1024.0), 0,
                                 'g', 4)));
    Map->refreshLines();
}

void TForm1::ShowUnsolvable() {
    // A method may meet the condition more than once in one solve; one box says it.
    if (!solves_->firstUnsolvable()) return;
    report_.flush();
    dialogs_->message(this, MessageKind::Error, Tr(texts::kUnsolvableCaption),
                      Tr(texts::kUnsolvable));
}

// ---- the file commands ---------------------------------------------------------------------

void TForm1::openClick() {
    if (solving()) return;
    const QString name = dialogs_->getOpenFileName(this, Tr(texts::kOpenTitle), startFolder(false),
                                                   Tr(texts::kProblemFilter));
    if (name.isEmpty()) return;
    problemFolder_ = QFileInfo(name).absolutePath();

    ilp::ReadOptions options;
    options.callerMethodIsDaltonLlewellyn = form_->usesValueSets();
    options.keepSenses = true;  // the grid shows each row's sense
    // A formula (.txt), LP, MPS or .tsk by the name's extension; a formula's faults come one a
    // line with their places.
    const ilp::ReadResult result =
        ilp::ReadProblemByExtension(LocalPath(name), options, CurrentLanguage());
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
    form_->show(problem);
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
    if (solving()) return;
    const QString method = Metod->currentText();
    const ilp::MethodInfo* chosen = form_->chosenMethod();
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
    try {
        problem = form_->stored(*chosen);
    } catch (const ilp::EConvertError& error) {
        // Nothing has been written: the file is written only once every cell converted.
        showError(QString::fromUtf8(error.what()));
        return;
    }
    const std::string path = LocalPath(name);
    if (ilp::IsFormulaPath(path)) {
        // A formula has no words for value sets: nothing is written rather than a problem that
        // would read back as another one.
        if (chosen->usesValueSets) {
            showError(FromUtf8(ilp::Message(ilp::Msg::CliNoFormulaOutput, CurrentLanguage(),
                                            {Utf8(QDir::toNativeSeparators(name))})));
            return;
        }
        auto error = ilp::CheckProblemForSaving(problem, CurrentLanguage());
        if (!error)
            error = ilp::WriteFileAtomically(path, ilp::FormatFormula(problem), CurrentLanguage());
        if (error) showError(FromUtf8(error->message));
        return;
    }
    // .tsk, .lp or .mps by the name's extension.
    if (const auto error = ilp::WriteAnyProblemFile(path, problem, CurrentLanguage()))
        showError(FromUtf8(error->message));
}

void TForm1::save_report_menuClick() {
    if (solving()) return;
    QString fileType;
    const QString chosen = dialogs_->getSaveFileName(
        this, Tr(texts::kReportTitle), reportFolder_.isEmpty() ? startFolder(true) : reportFolder_,
        Tr(texts::kReportFilter), &fileType);
    if (chosen.isEmpty()) return;
    reportFolder_ = QFileInfo(chosen).absolutePath();
    const QString name = nameToWrite(chosen, fileType, Tr(texts::kReportTitle));
    if (name.isEmpty()) return;
    if (const QString error = exporter_->write(name); !error.isEmpty()) showError(error);
}

// ---- the menu ------------------------------------------------------------------------------

void TForm1::go_menuClick() { goClick(); }

void TForm1::save_menuClick() { saveClick(); }

void TForm1::open_menuClick() {
    if (solving()) return;
    openClick();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::exit_menuClick() { close(); }

void TForm1::help_menuClick() {
    if (solving()) return;
    PageControl1->setCurrentWidget(TabSheet3);
}

void TForm1::plot_menuClick() {
    if (solving()) return;
    PageControl1->setCurrentWidget(TabSheet4);
    TabSheet4->setFocus();
}

void TForm1::next_cut_menuClick() {
    if (solving()) return;
    PageControl1->setCurrentWidget(TabSheet2);
    Map->goToCut(true);
}

void TForm1::previous_cut_menuClick() {
    if (solving()) return;
    PageControl1->setCurrentWidget(TabSheet2);
    Map->goToCut(false);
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
    if (solving()) {
        // Closing in the middle of a solve stops the solve; the window stays until it has ended.
        solves_->requestCancel();
        event->ignore();
        return;
    }
    if (About_form != nullptr && About_form->isVisible()) About_form->close();
    event->accept();
}

}  // namespace ilp::ui
