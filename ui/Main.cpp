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
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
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
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "algorithm/methods.h"
#include "geometry/plot_geometry.h"
#include "problem_file/formula.h"
#include "problem_file/problem_file.h"
#include "runner/problem_conversion.h"
#include "runner/problem_reader.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"
#include "ui/About.h"
#include "ui/FormulaField.h"
#include "ui/MainTexts.h"
#include "ui/PlotPage.h"
#include "ui/PracticePage.h"
#include "ui/PracticeTexts.h"
#include "ui/ProblemForm.h"
#include "ui/ProblemHistory.h"
#include "ui/ReportExporter.h"
#include "ui/ReportView.h"
#include "ui/Resources.h"
#include "ui/SolveController.h"
#include "ui/SolveMap.h"
#include "ui/SolveMapTexts.h"
#include "ui/StringGrid.h"
#include "ui/Translation.h"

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

QLabel* MakeLabel(QWidget* page, const char* name, const char* caption, const QFont& font) {
    auto* label = new QLabel(Tr(caption), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

/// A button of at least `least` (its caption may make it wider) that keeps its size when the
/// window grows.
QPushButton* MakeButton(QWidget* page, const char* name, const char* caption, const char* hint,
                        const QSize& least, const QFont& font) {
    auto* button = new QPushButton(Tr(caption), page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(Tr(hint));
    button->setFont(font);
    button->setMinimumSize(least);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
      report_([this](std::string_view piece) { showReportPiece(piece); }) {
    LoadResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Tr(texts::kAppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
    setFont(WithPixels(WindowFont(), 11, false));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setFont(WithPixels(font(), 11, true));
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
    // The practice tab: its problem and method are the input page's, read when it starts.
    Practice = new PracticePage(*dialogs_, [this] { return form_->request(); });
    Practice->setObjectName(QStringLiteral("Practice"));
    PageControl1->addTab(Practice, Tr(texts::kPracticeTab));
    setCentralWidget(PageControl1);

    buildInputPage();
    setDecimalSeparator(ilp::DecimalSeparatorFromEnvironment());
    buildResultPage();
    buildHelpPage();
    buildMenu();
    buildLanguageMenu();
    buildEditMenu();
    buildComparePage();
    solves_ = std::make_unique<SolveController>(this);
    exporter_ = std::make_unique<ReportExporter>(*Res, *solves_);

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

    // The first start: the pages at 676 × 666 under the menu, in the middle of the screen, and
    // never larger than the screen.
    resize(kFirstPageSize + QSize(0, menuBar()->sizeHint().height()));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        resize(size().boundedTo(desk.size()).expandedTo(minimumSizeHint()));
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

const ilp::SolveOptions& TForm1::lastSolveOptions() const { return solves_->lastRequest().options; }

const ilp::ProblemInput& TForm1::lastProblem() const { return solves_->lastRequest().problem; }

bool TForm1::solving() const { return solves_->solving(); }

void TForm1::buildInputPage() {
    QWidget* page = TabSheet1;
    const QFont normal = font();
    const QFont bold = WithPixels(font(), 11, true);

    CFun = new StringGrid(kMaxCount + 1, 2, page);
    CFun->setObjectName(QStringLiteral("CFun"));
    CFun->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CFun->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CFun->setColCount(3);
    CFun->setRowCnt(2);
    CFun->setCellFilter([this](const QString& text) { return form_->cellTextAllowed(text); });

    // x1..x100, then the sense and b, which stay shown after the last coefficient.
    LFun = new StringGrid(ProblemForm::kConstraintColumns, kMaxCount + 1, page);
    LFun->setObjectName(QStringLiteral("LFun"));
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
    Var->setFixedWidth(57);
    Var->setToolTip(Tr(texts::kVarHint));
    connect(Var, &QLineEdit::textChanged, this, &TForm1::VarChange);

    Lim = new QLineEdit(QStringLiteral("2"), page);
    Lim->setObjectName(QStringLiteral("Lim"));
    Lim->setFixedWidth(57);
    Lim->setToolTip(Tr(texts::kLimHint));
    connect(Lim, &QLineEdit::textChanged, this, &TForm1::LimChange);

    CheckVar = new QListWidget(page);
    CheckVar->setObjectName(QStringLiteral("CheckVar"));
    CheckVar->setUniformItemSizes(true);

    go = MakeButton(page, "go", texts::kGo, texts::kGoHint, QSize(97, 33), bold);
    connect(go, &QPushButton::clicked, this, &TForm1::goClick);
    open = MakeButton(page, "open", texts::kOpen, texts::kOpenHint, QSize(105, 33), bold);
    connect(open, &QPushButton::clicked, this, &TForm1::openClick);
    save = MakeButton(page, "save", texts::kSave, texts::kSaveHint, QSize(105, 33), bold);
    connect(save, &QPushButton::clicked, this, &TForm1::saveClick);
    mmax = MakeButton(page, "mmax", texts::kMax, texts::kMmaxHint, QSize(73, 41),
                      WithPixels(font(), 13, true));
    connect(mmax, &QPushButton::clicked, this, &TForm1::mmaxClick);

    Metod = new QComboBox(page);
    Metod->setObjectName(QStringLiteral("Metod"));
    Metod->setEditable(true);
    Metod->setInsertPolicy(QComboBox::NoInsert);
    Metod->setCompleter(nullptr);       // the text changes only as typed: no completion
    Metod->setDuplicatesEnabled(true);  // and Enter does not replace it by a list item
    for (const ilp::MethodInfo& method : ilp::AllMethods())
        Metod->addItem(ProblemForm::choiceName(method));
    Metod->setCurrentIndex(0);
    Metod->setToolTip(Tr(texts::kMetodHint));
    connect(Metod, &QComboBox::editTextChanged, this, &TForm1::MetodChange);

    DLVar = new QPlainTextEdit(page);
    DLVar->setObjectName(QStringLiteral("DLVar"));
    DLVar->setToolTip(Tr(texts::kDLVarHint));
    DLVar->setLineWrapMode(QPlainTextEdit::NoWrap);
    DLVar->setTabChangesFocus(true);

    CIter = new QCheckBox(Tr(texts::kCIter), page);
    CIter->setObjectName(QStringLiteral("CIter"));
    CIter->setChecked(true);

    Exact = new QCheckBox(Tr(texts::kExact), page);
    Exact->setObjectName(QStringLiteral("Exact"));
    Exact->setToolTip(Tr(texts::kExactHint));
    CExplain = new QCheckBox(Tr(texts::kExplain), page);
    CExplain->setObjectName(QStringLiteral("CExplain"));
    CExplain->setToolTip(Tr(texts::kExplainHint));
    // The problem's switch lives in the File menu (buildMenu puts it there), beside Solve.
    scale_rows_menu = new QAction(Tr(texts::kScaleRowsMenu), this);
    scale_rows_menu->setObjectName(QStringLiteral("scale_rows_menu"));
    scale_rows_menu->setCheckable(true);
    scale_rows_menu->setToolTip(Tr(texts::kScaleRowsHint));
    scale_rows_menu->setStatusTip(Tr(texts::kScaleRowsHint));

    Button1 = MakeButton(page, "Button1", texts::kClear, texts::kClearHint, QSize(75, 25), normal);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Label3 = MakeLabel(page, "Label3", texts::kLabel3, normal);
    Label2 = MakeLabel(page, "Label2", texts::kLabel2, bold);
    Label6 = MakeLabel(page, "Label6", texts::kLabel6, normal);
    Label1 = MakeLabel(page, "Label1", texts::kLabel1, bold);
    Label5 = MakeLabel(page, "Label5", texts::kLabel5, WithPixels(font(), 16, true));
    Label7 = MakeLabel(page, "Label7", texts::kLabel7, WithPixels(font(), 16, true));
    Label4 = MakeLabel(page, "Label4", texts::kLabel4, WithPixels(font(), 19, false));

    // Under the grids: the problem as a formula, and its faults below it.
    Label8 = MakeLabel(page, "Label8", texts::kFormulaLabel, bold);
    Formula = new QPlainTextEdit(page);
    Formula->setObjectName(QStringLiteral("Formula"));
    Formula->setToolTip(Tr(texts::kFormulaHint));
    Formula->setLineWrapMode(QPlainTextEdit::NoWrap);
    Formula->setTabChangesFocus(true);
    FormulaErrors = new QListWidget(page);
    FormulaErrors->setObjectName(QStringLiteral("FormulaErrors"));
    FormulaErrors->setFocusPolicy(Qt::NoFocus);
    FormulaErrors->setStyleSheet(QStringLiteral("color: #b00000"));

    // Tab order: the order of the input page's table.
    QWidget* order[] = {CFun, LFun,  Var,   Lim,   CheckVar, go,       open,    save,
                        mmax, Metod, DLVar, CIter, Exact,    CExplain, Button1, Formula};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    form_ = std::make_unique<ProblemForm>(ProblemForm::Controls{CFun, LFun, Var, Lim, CheckVar,
                                                                mmax, Metod, DLVar, CIter, Exact,
                                                                CExplain, scale_rows_menu});
    form_->rebuildMarks(form_->variables());
    wireFormula();
    layOutInputPage();
}

// The input page in layouts. At the first size (676 × 666) it looks as the page always did: the
// counts, the integer marks, the file buttons with the method, and Solve with the switches across
// the top; the objective under them with the direction beside it; the constraint grid; the formula
// and its faults at the bottom. A larger window goes to the grids and the formula (the constraint
// grid most); a smaller one takes it from them, down to a few rows of each.
void TForm1::layOutInputPage() {
    QWidget* page = TabSheet1;

    // The marks and the value sets share one place; the chosen method shows one of them.
    for (QWidget* list : {static_cast<QWidget*>(CheckVar), static_cast<QWidget*>(DLVar)}) {
        list->setMinimumSize(137, 60);
        list->setMaximumWidth(180);
        list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    }
    Metod->setMinimumWidth(193);
    Metod->setMaximumWidth(320);
    Metod->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* header = new QGridLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setHorizontalSpacing(3);
    header->setVerticalSpacing(2);
    auto* counts = new QGridLayout;
    counts->setContentsMargins(0, 0, 0, 0);
    counts->setHorizontalSpacing(4);
    counts->setVerticalSpacing(2);
    counts->addWidget(Label2, 0, 0);
    counts->addWidget(Var, 0, 1);
    counts->addWidget(Label1, 1, 0);
    counts->addWidget(Lim, 1, 1);
    counts->addWidget(Label5, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    header->addLayout(counts, 1, 0, 3, 1, Qt::AlignBottom);
    // The marks' caption may reach over the method's column, under which the file buttons leave
    // room.
    header->addWidget(Label3, 0, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    header->addWidget(CheckVar, 1, 1, 3, 1);
    header->addWidget(DLVar, 1, 1, 3, 1);
    // The file buttons stand over the method and reach over the switches; Solve at the right.
    auto* files = new QHBoxLayout;
    files->setSpacing(7);
    files->addSpacing(24);
    files->addWidget(open);
    files->addWidget(save);
    files->addStretch(1);
    files->addWidget(go);
    header->addLayout(files, 0, 2, 1, 3);
    header->addWidget(Label6, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    header->addWidget(Metod, 2, 2, Qt::AlignLeft);
    header->addWidget(Button1, 3, 2, Qt::AlignLeft | Qt::AlignTop);
    // A wider window leaves Solve and the switches at the right edge.
    header->setColumnStretch(3, 1);
    header->addWidget(CIter, 1, 4);
    header->addWidget(Exact, 2, 4);
    header->addWidget(CExplain, 3, 4);

    auto* objective = new QHBoxLayout;
    objective->setSpacing(7);
    // Two rows of cells and the scroll bar: the objective grid grows only in width.
    CFun->setFixedHeight(65);
    CFun->setMinimumWidth(200);
    objective->addWidget(CFun, 1);
    objective->addWidget(mmax, 0, Qt::AlignTop);

    auto* constraintsCaption = new QHBoxLayout;
    constraintsCaption->setSpacing(0);
    constraintsCaption->addWidget(Label7);
    constraintsCaption->addSpacing(16);
    constraintsCaption->addWidget(Label4);
    constraintsCaption->addStretch(1);

    // The constraint grid shows at least its caption row and three rows of cells; the formula
    // field at least three lines.
    LFun->setMinimumSize(200, 90);
    Formula->setMinimumHeight(50);
    FormulaErrors->setMinimumHeight(30);
    FormulaErrors->setMaximumHeight(52);
    for (QWidget* grown : {static_cast<QWidget*>(LFun), static_cast<QWidget*>(Formula)})
        grown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(8, 6, 8, 6);
    box->setSpacing(2);
    box->addLayout(header);
    box->addSpacing(4);
    box->addLayout(objective);
    box->addLayout(constraintsCaption);
    box->addWidget(LFun, 273);
    box->addSpacing(2);
    box->addWidget(Label8);
    box->addWidget(Formula, 74);
    box->addWidget(FormulaErrors, 40);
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
        return text.find('/') == std::string::npos ? QString()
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
    // The grids now show the formula's problem: the steps before it are forgotten, as after Open.
    history_->reset();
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
    for (std::int32_t j = 1; j <= problem.n; ++j)
        problem.objectiveTexts.push_back(text(CFun, j, 1));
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
    Res = new ReportView;
    Res->setObjectName(QStringLiteral("Res"));
    Res->setFont(ReportFont());
    Check = new QLabel(TabSheet2);
    Check->setObjectName(QStringLiteral("Check"));
    // The verdict and the file's variable names are shown as they are, never as rich text.
    Check->setTextFormat(Qt::PlainText);
    Check->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Check->setWordWrap(true);
    Check->hide();
    Res->setMinimumSize(200, 100);
    // The map of the solve beside the report, in a splitter; the report keeps the larger part.
    Map = new SolveMap(Res);
    Map->setLineLocator([this](std::int64_t line) {
        const std::lock_guard<std::mutex> lock(reportLock_);
        return report_.shownLine(line);
    });
    ResultSplitter = new QSplitter(Qt::Horizontal, TabSheet2);
    ResultSplitter->setObjectName(QStringLiteral("ResultSplitter"));
    ResultSplitter->setChildrenCollapsible(false);
    ResultSplitter->addWidget(Map);
    ResultSplitter->addWidget(Res);
    ResultSplitter->setStretchFactor(0, 0);
    ResultSplitter->setStretchFactor(1, 1);
    ResultSplitter->setSizes({200, 476});
    auto* box = new QVBoxLayout(TabSheet2);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(ResultSplitter, 1);
    box->addWidget(Check);
}

void TForm1::buildHelpPage() {
    Memo1 = new QPlainTextEdit(TabSheet3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The text in the middle of the page, with room either side that a narrow window gives up.
    auto* box = new QHBoxLayout(TabSheet3);
    box->setContentsMargins(0, 16, 0, 16);
    box->setSpacing(0);
    box->addSpacerItem(new QSpacerItem(96, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    box->addWidget(Memo1, 1);
    box->addSpacerItem(new QSpacerItem(91, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    Memo1->setMinimumSize(200, 100);
    Memo1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    save_menu =
        action("save_menu", texts::kSaveMenu, QKeySequence(Qt::Key_F2), &TForm1::save_menuClick);
    open_menu =
        action("open_menu", texts::kOpenMenu, QKeySequence(Qt::Key_F3), &TForm1::open_menuClick);
    go_menu = action("go_menu", texts::kGoMenu, QKeySequence(Qt::Key_F5), &TForm1::go_menuClick);
    save_report_menu = action("save_report_menu", texts::kSaveReportMenu, QKeySequence(),
                              &TForm1::save_report_menuClick);
    plot_menu =
        action("plot_menu", texts::kPlotMenu, QKeySequence(Qt::Key_F6), &TForm1::plot_menuClick);
    exit_menu = action("exit_menu", texts::kExitMenu, QKeySequence(Qt::CTRL | Qt::Key_Q),
                       &TForm1::exit_menuClick);
    help_menu =
        action("help_menu", texts::kHelpItem, QKeySequence(Qt::Key_F1), &TForm1::help_menuClick);
    help_menu->setIcon(QIcon(QStringLiteral(":/icons/help.png")));
    about_menu = action("about_menu", texts::kAboutItem, QKeySequence(), &TForm1::about_menuClick);
    next_cut_menu = action("next_cut_menu", texts::kNextCutMenu, QKeySequence(Qt::Key_F8),
                           &TForm1::next_cut_menuClick);
    previous_cut_menu =
        action("previous_cut_menu", texts::kPreviousCutMenu, QKeySequence(Qt::SHIFT | Qt::Key_F8),
               &TForm1::previous_cut_menuClick);

    N1 = menuBar()->addMenu(Tr(texts::kFileMenu));
    N1->setObjectName(QStringLiteral("N1"));
    N1->addAction(save_menu);
    N1->addAction(open_menu);
    RecentMenu = N1->addMenu(Tr(texts::kRecentMenu));
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    clear_recent_menu = new QAction(Tr(texts::kClearRecent), this);
    clear_recent_menu->setObjectName(QStringLiteral("clear_recent_menu"));
    connect(clear_recent_menu, &QAction::triggered, this, &TForm1::clear_recent_menuClick);
    rebuildRecentMenu();
    N1->addAction(go_menu);
    N1->addAction(scale_rows_menu);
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
    const std::pair<QWidget*, const char*> tabs[] = {{TabSheet1, texts::kTab1},
                                                     {TabSheet2, texts::kTab2},
                                                     {TabSheet3, texts::kTab3},
                                                     {TabSheet4, texts::kTab4},
                                                     {Practice, texts::kPracticeTab}};
    for (const auto& [tab, caption] : tabs)
        PageControl1->setTabText(PageControl1->indexOf(tab), Tr(caption));

    const std::pair<QLabel*, const char*> labels[] = {
        {Label1, texts::kLabel1}, {Label2, texts::kLabel2},      {Label3, texts::kLabel3},
        {Label4, texts::kLabel4}, {Label5, texts::kLabel5},      {Label6, texts::kLabel6},
        {Label7, texts::kLabel7}, {Label8, texts::kFormulaLabel}};
    for (const auto& [label, caption] : labels) label->setText(Tr(caption));
    const std::tuple<QPushButton*, const char*, const char*> buttons[] = {
        {go, texts::kGo, texts::kGoHint},
        {open, texts::kOpen, texts::kOpenHint},
        {save, texts::kSave, texts::kSaveHint},
        {Button1, texts::kClear, texts::kClearHint}};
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
        {save_menu, texts::kSaveMenu},
        {open_menu, texts::kOpenMenu},
        {go_menu, texts::kGoMenu},
        {save_report_menu, texts::kSaveReportMenu},
        {plot_menu, texts::kPlotMenu},
        {exit_menu, texts::kExitMenu},
        {help_menu, texts::kHelpItem},
        {about_menu, texts::kAboutItem},
        {next_cut_menu, texts::kNextCutMenu},
        {previous_cut_menu, texts::kPreviousCutMenu}};
    for (const auto& [action, caption] : actions) action->setText(Tr(caption));
    scale_rows_menu->setText(Tr(texts::kScaleRowsMenu));
    scale_rows_menu->setToolTip(Tr(texts::kScaleRowsHint));
    scale_rows_menu->setStatusTip(Tr(texts::kScaleRowsHint));
    russian_menu->setChecked(CurrentLanguage() == ilp::Language::Russian);
    english_menu->setChecked(CurrentLanguage() == ilp::Language::English);
    EditMenu->setTitle(Tr(texts::kEditMenu));
    const std::pair<QAction*, const char*> editActions[] = {{undo_menu, texts::kUndoMenu},
                                                            {redo_menu, texts::kRedoMenu},
                                                            {copy_menu, texts::kCopy},
                                                            {paste_menu, texts::kPasteMenu}};
    for (const auto& [action, caption] : editActions) action->setText(Tr(caption));
    RecentMenu->setTitle(Tr(texts::kRecentMenu));
    clear_recent_menu->setText(Tr(texts::kClearRecent));
    retranslateComparePage();
}

// ---- the menu "Правка" ---------------------------------------------------------------------

void TForm1::buildEditMenu() {
    history_ = std::make_unique<ProblemHistory>(
        *form_, CFun, LFun,
        ProblemHistory::Prompts{[this](const QString& message) { showError(message); },
                                [this](const QString& question) {
                                    return dialogs_->confirm(this, Tr(texts::kAppTitle), question);
                                }});
    auto action = [this](const char* name, const char* caption, QList<QKeySequence> keys) {
        auto* item = new QAction(Tr(caption), this);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WindowShortcut);
        addAction(item);
        return item;
    };
    undo_menu = action("undo_menu", texts::kUndoMenu, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_menu = action(
        "redo_menu", texts::kRedoMenu,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    copy_menu = action("copy_menu", texts::kCopy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    paste_menu = action("paste_menu", texts::kPasteMenu, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    undo_menu->setEnabled(false);
    redo_menu->setEnabled(false);
    connect(&history_->stack(), &QUndoStack::canUndoChanged, undo_menu, &QAction::setEnabled);
    connect(&history_->stack(), &QUndoStack::canRedoChanged, redo_menu, &QAction::setEnabled);
    connect(undo_menu, &QAction::triggered, this, [this] {
        if (!solving()) history_->undo();
    });
    connect(redo_menu, &QAction::triggered, this, [this] {
        if (!solving()) history_->redo();
    });
    connect(copy_menu, &QAction::triggered, this, &TForm1::editCopy);
    connect(paste_menu, &QAction::triggered, this, &TForm1::editPaste);

    EditMenu = new QMenu(Tr(texts::kEditMenu), this);
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    menuBar()->insertMenu(LanguageMenu->menuAction(), EditMenu);
    EditMenu->addActions({undo_menu, redo_menu});
    EditMenu->addSeparator();
    EditMenu->addActions({copy_menu, paste_menu});
    // The same four on a right click in either grid.
    for (StringGrid* grid : {CFun, LFun}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* between = new QAction(grid);
        between->setSeparator(true);
        grid->addActions({undo_menu, redo_menu, between, copy_menu, paste_menu});
    }
}

namespace {

/// The grid `widget` is or is in (its cell editor), if any.
StringGrid* GridOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* grid = qobject_cast<StringGrid*>(w)) return grid;
    return nullptr;
}

}  // namespace

void TForm1::editCopy() {
    QWidget* focus = QApplication::focusWidget();
    if (StringGrid* grid = GridOf(focus); grid != nullptr && grid->cellEditor() != focus) {
        grid->copySelection();
    } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        line->copy();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        text->copy();
    } else if (auto* report = qobject_cast<ReportView*>(focus)) {
        report->copy();
    }
}

void TForm1::editPaste() {
    if (solving()) return;
    QWidget* focus = QApplication::focusWidget();
    if (StringGrid* grid = GridOf(focus); grid != nullptr && grid->cellEditor() != focus) {
        history_->paste(grid);
    } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        line->paste();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus);
               text != nullptr && !text->isReadOnly()) {
        text->paste();
    }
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
    // One step of the history: Undo brings every emptied cell and sense back.
    try {
        history_->record([this] { form_->clearCells(); });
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
    // Rows the method would solve with integral slacks nobody stated: asked before solving, the
    // fix offered (the switch); "No" solves as the problem always was.
    const std::vector<std::int32_t> slackRows =
        ilp::RowsSolvedWithIntegralSlacks(request.problem, request.method);
    if (!slackRows.empty()) {
        QStringList rows;
        for (const std::int32_t r : slackRows) rows << QString::number(r);
        if (dialogs_->confirm(this, Tr(texts::kScaleRowsCaption),
                              Tr(texts::kScaleRowsQuestion).arg(rows.join(QStringLiteral(", "))))) {
            scale_rows_menu->setChecked(true);
            request.problem.scaleRows = true;
        }
    }
    Check->clear();
    Check->hide();
    // The picture page keeps what it needs of a two-variable solve; the map of the solve is
    // filled as the steps come, counting the report's lines as the solve writes them.
    ilp::plot::PlotRecorder picture(request.problem.n);
    ilp::SolveMapBuilder map([this] { return report_.linesAdded(); },
                             request.options.decimalSeparator, request.options.language,
                             [this](const ilp::MapEntry& entry) {
                                 onViewThread([this, entry] { Map->setEntry(entry); });
                             });
    ilp::ObserverList observers;
    observers.Add(picture);
    observers.Add(map);
    const SolveController::Run run =
        solves_->run(request, form_->allIterations(), *this, observers, [this] { finishReport(); });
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
    const QString text =
        VerdictText(result, solved.method, form_->variableNames(), solved.problem.n,
                    solved.options.decimalSeparator, solved.options.language);
    Check->setText(text);
    Check->setVisible(!text.isEmpty());
}

// ---- the solver's host: each part to its role ----------------------------------------------

std::string_view TForm1::MethodText() { return form_->solverMethodText(); }

bool TForm1::PrintAllIterations() { return form_->allIterations(); }

void TForm1::ClearReport() {
    {
        const std::lock_guard<std::mutex> lock(reportLock_);
        report_.clear();
    }
    onViewThread([this] {
        Res->clear();
        Map->clear();
    });
}

void TForm1::showReportPiece(std::string_view piece) {
    if (QThread::currentThread() == thread()) {
        Res->append(piece);
        return;
    }
    onViewThread([this, text = std::string(piece)] { Res->append(text); });
}

void TForm1::onViewThread(std::function<void()> work) {
    // Queued calls from one thread are handled in the order they were made: the report's pieces
    // reach the view in order, after its clearing.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(Res, std::move(work), Qt::QueuedConnection);
}

void TForm1::AddLine(std::string_view line) {
    const std::lock_guard<std::mutex> lock(reportLock_);
    report_.addLine(line);
}

bool TForm1::ReportHeadFull() {
    const std::lock_guard<std::mutex> lock(reportLock_);
    return report_.headFull();
}

void TForm1::finishReport() {
    {
        const std::lock_guard<std::mutex> lock(reportLock_);
        report_.finish(
            Utf8(Tr(texts::kReportCut)
                     .arg(static_cast<double>(report_.limit()) / (1024.0 * 1024.0), 0, 'g', 4)));
    }
    // The report's last lines are known now: the map's steps find theirs.
    onViewThread([this] { Map->refreshLines(); });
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
    openFile(name);
}

void TForm1::openFile(const QString& name) {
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
    // The file is a new start: Undo does not go back past it.
    history_->reset();
    noteRecent(name);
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
        if (error)
            showError(FromUtf8(error->message));
        else
            noteRecent(name);
        return;
    }
    // .tsk, .lp or .mps by the name's extension.
    if (const auto error = ilp::WriteAnyProblemFile(path, problem, CurrentLanguage()))
        showError(FromUtf8(error->message));
    else
        noteRecent(name);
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
        // Closing in the middle of a solve stops the solve; the window closes once it has ended.
        solves_->requestCancelAndClose();
        event->ignore();
        return;
    }
    if (About_form != nullptr && About_form->isVisible()) About_form->close();
    saveMemory();
    event->accept();
}

// ---- what the window remembers between runs ------------------------------------------------

namespace {

constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kMaximisedKey = "window/maximised";
constexpr const char* kMethodKey = "input/method";
constexpr const char* kAllIterationsKey = "input/allIterations";
constexpr const char* kExactKey = "input/exact";
constexpr const char* kExplainKey = "input/explain";

}  // namespace

void TForm1::remember(SettingsSource source) {
    memory_ = std::move(source);
    if (!memory_) return;
    const std::unique_ptr<QSettings> settings = memory_();
    recent_.load(*settings);
    rebuildRecentMenu();

    // A method stored by its code; a code the table does not know leaves the choice as it is.
    // The method is no edit of the problem: the formula field stays as it was.
    const bool formulaDue = formulaBack_->isActive();
    if (const ilp::MethodInfo* method =
            ilp::MethodByCode(settings->value(QLatin1String(kMethodKey), -1).toInt()))
        Metod->setCurrentIndex(static_cast<int>(method - ilp::AllMethods().data()));
    if (!formulaDue) formulaBack_->stop();
    const std::pair<QCheckBox*, const char*> switches[] = {
        {CIter, kAllIterationsKey}, {Exact, kExactKey}, {CExplain, kExplainKey}};
    for (const auto& [box, key] : switches)
        box->setChecked(settings->value(QLatin1String(key), box->isChecked()).toBool());

    // The place on the screen it was left on, or the nearest one still there.
    const QRect saved = settings->value(QLatin1String(kGeometryKey)).toRect();
    if (saved.isValid()) {
        QScreen* screen = QGuiApplication::screenAt(saved.center());
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        if (screen != nullptr)
            setGeometry(FitOnScreen(saved, screen->availableGeometry(), minimumSizeHint()));
    }
    if (settings->value(QLatin1String(kMaximisedKey), false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::saveMemory() {
    if (!memory_) return;
    const std::unique_ptr<QSettings> settings = memory_();
    const bool maximised = isMaximized();
    // A maximised window comes back to its ordinary size when the user restores it.
    settings->setValue(QLatin1String(kGeometryKey), maximised ? normalGeometry() : geometry());
    settings->setValue(QLatin1String(kMaximisedKey), maximised);
    if (const ilp::MethodInfo* method = form_->chosenMethod())
        settings->setValue(QLatin1String(kMethodKey), method->code);
    settings->setValue(QLatin1String(kAllIterationsKey), CIter->isChecked());
    settings->setValue(QLatin1String(kExactKey), Exact->isChecked());
    settings->setValue(QLatin1String(kExplainKey), CExplain->isChecked());
    recent_.save(*settings);
    settings->sync();
}

void TForm1::noteRecent(const QString& name) {
    recent_.add(name);
    recentChanged();
}

void TForm1::recentChanged() {
    rebuildRecentMenu();
    if (memory_) {
        const std::unique_ptr<QSettings> settings = memory_();
        recent_.save(*settings);
    }
}

void TForm1::rebuildRecentMenu() {
    // The items stay (one may be the one being chosen); each shows a name or is hidden.
    if (recentItems_.isEmpty()) {
        for (int i = 0; i < RecentFiles::kLimit; ++i) {
            auto* item = new QAction(this);
            item->setObjectName(QStringLiteral("recent_menu_%1").arg(i + 1));
            connect(item, &QAction::triggered, this,
                    [this, item] { openRecent(item->data().toString()); });
            RecentMenu->addAction(item);
            recentItems_ << item;
        }
        RecentMenu->addSeparator();
        RecentMenu->addAction(clear_recent_menu);
    }
    const QStringList& names = recent_.names();
    const QFontMetrics metrics(RecentMenu->font());
    for (qsizetype i = 0; i < recentItems_.size(); ++i) {
        QAction* item = recentItems_[i];
        item->setVisible(i < names.size());
        if (i >= names.size()) continue;
        const QString shown = QDir::toNativeSeparators(names[i]);
        // "&1 /home/…/problem.tsk": the number is the item's key; a long path loses its middle.
        QString caption = metrics.elidedText(shown, Qt::ElideMiddle, 480);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        item->setToolTip(shown);
        item->setStatusTip(shown);
        item->setData(names[i]);
    }
    clear_recent_menu->setEnabled(!names.isEmpty());
    RecentMenu->setEnabled(!names.isEmpty());
}

void TForm1::openRecent(const QString& name) {
    if (solving()) return;
    PageControl1->setCurrentWidget(TabSheet1);
    if (!QFileInfo(name).isFile()) {
        recent_.remove(name);
        recentChanged();
        showError(Tr(texts::kRecentMissing).arg(QDir::toNativeSeparators(name)));
        return;
    }
    openFile(name);
}

void TForm1::clear_recent_menuClick() {
    recent_.clear();
    recentChanged();
}

}  // namespace ilp::ui
