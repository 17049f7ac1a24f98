// The main window: the input page, the result page, the help page, the picture page and the main
// menu.
//
// How a command travels: a button, a menu item or its shortcut calls one handler of TForm1, named
// after the control and its event as the program always named them (goClick, openClick,
// VarChange...). The handler turns the controls into plain data (ilp::ProblemInput,
// ilp::StoredProblem), calls the core (RunSolveCommand, ReadProblemFile, WriteProblemFile) and
// shows what comes back. While a solve runs the window is the solver's host: report lines are
// collected in large pieces and handed to the result view (a report past its limit keeps its head
// and its last lines), and after about a second a progress box shows the pass count and lets the
// user cancel. File dialogs and message boxes go through a DialogSeam so tests can answer them.
// Conversion errors are caught in the handler that met them and shown in the error box; the
// window stays usable.
//
// The grids keep the texts of all cells up to 100 variables and 100 constraints whatever the
// current counts (StringGrid); the counts NVar and NLim are the sizes the grids show, changed only
// through ResizeGrids.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>

#include "runner/solve_runner.h"
#include "algorithm/problem.h"
#include "report/solver_host.h"
#include "ui/Dialogs.h"
#include "runner/solve_command.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QTabWidget;

namespace ilp::ui {

class StringGrid;
class PlotPage;
class ReportView;

class TForm1 : public QMainWindow, public ilp::SolverHost {
    Q_OBJECT

public:
    /// Builds the window. `dialogs` answers file dialogs and shows message boxes (the real Qt
    /// dialogs when null); it must outlive the window.
    explicit TForm1(QWidget* owner = nullptr, DialogSeam* dialogs = nullptr);
    ~TForm1() override;

    /// The decimal separator of cell texts and of the report, read once at start-up.
    void setDecimalSeparator(char separator);
    char decimalSeparator() const { return decimalSeparator_; }

    /// The folder the first Open or Save dialog shows (found at start-up: FindSamplesFolder); with
    /// none, the user's home. Later dialogs show the folder of the file chosen last.
    void setSamplesFolder(const QString& folder) { samplesFolder_ = folder; }
    const QString& samplesFolder() const { return samplesFolder_; }

    /// The counts the grids are sized to.
    std::int32_t NVar() const { return nVar_; }
    std::int32_t NLim() const { return nLim_; }
    /// Sizes the grids and the integer-variable list to n variables and m constraints; a count
    /// equal to the current one or outside 1..100 is passed over. No cell text is erased, and the
    /// marks of the variables and slacks that stay are kept.
    void ResizeGrids(std::int32_t n, std::int32_t m);

    /// Tuning of the solve's progress box (tests shorten the wait) and of the report's size limits
    /// in bytes of UTF-8 text, a line feed counted with each line. A report longer than the limit
    /// shows its head up to the limit, a note, and its last lines up to the tail limit; the lines
    /// between are not kept.
    void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }
    void setReportLimit(std::int64_t bytes) { reportLimit_ = bytes; }
    void setReportTailLimit(std::int64_t bytes) { reportTailLimit_ = bytes; }
    static constexpr std::int64_t kDefaultReportLimit = std::int64_t{64} * 1024 * 1024;
    /// Room for the whole last table of the largest problem (100 variables and 100 constraints
    /// print about 0.6 MB a table) with the lines after it, at a small fraction of the head.
    static constexpr std::int64_t kDefaultReportTailLimit = std::int64_t{1} * 1024 * 1024;

    /// How the last solve ended (NotRun before the first one).
    const ilp::SolveOutcome& lastOutcome() const { return lastOutcome_; }
    /// The options the last solve was run with (its language among them).
    const ilp::SolveOptions& lastSolveOptions() const { return lastOptions_; }
    /// Whether a solve is running (its progress box may be showing).
    bool solving() const { return solving_; }

    // ---- the solver's host ----
    std::string_view MethodText() override;
    bool PrintAllIterations() override;
    void ClearReport() override;
    void AddLine(std::string_view line) override;
    void ShowUnsolvable() override;
    bool CancelRequested() override;
    void PassStarted(int pass) override;
    /// True once the head has reached the report limit and the tail has had to drop lines: the
    /// solve's middle is then no longer formatted, and the tail holds the report's last step and
    /// its closing lines.
    bool ReportHeadFull() override;

    // ---- controls, named as their object names ----
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    PlotPage* TabSheet4 = nullptr;  ///< the picture of a two-variable solve
    StringGrid* CFun = nullptr;
    StringGrid* LFun = nullptr;
    QLineEdit* Var = nullptr;
    QLineEdit* Lim = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* CheckVar = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* go = nullptr;
    QPushButton* open = nullptr;
    QPushButton* save = nullptr;
    QPushButton* mmax = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Metod = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    ReportView* Res = nullptr;
    /// Under the report: the independent optimum's verdict after a solve (and the names an LP or
    /// MPS file gave the variables).
    QLabel* Check = nullptr;
    QPlainTextEdit* DLVar = nullptr;
    QCheckBox* CIter = nullptr;
    QCheckBox* Exact = nullptr;  ///< exact arithmetic (fractions); off by default
    QCheckBox* CExplain = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QMenu* N1 = nullptr;
    QMenu* N2 = nullptr;
    QAction* help_menu = nullptr;
    QAction* N4 = nullptr;
    QAction* about_menu = nullptr;
    QAction* open_menu = nullptr;
    QAction* save_menu = nullptr;
    QAction* N8 = nullptr;
    QAction* go_menu = nullptr;
    QAction* save_report_menu = nullptr;
    QAction* plot_menu = nullptr;
    QAction* exit_menu = nullptr;
    QPushButton* Button1 = nullptr;
    QMenu* LanguageMenu = nullptr;  ///< "Язык / Language"
    QAction* russian_menu = nullptr;
    QAction* english_menu = nullptr;

public slots:
    void VarChange();
    void LimChange();
    void mmaxClick();
    void openClick();
    void saveClick();
    void MetodChange();
    void goClick();
    void go_menuClick();
    void save_menuClick();
    void open_menuClick();
    void exit_menuClick();
    void about_menuClick();
    void help_menuClick();
    void Button1Click();
    /// "Сохранить отчёт…": writes the report to a UTF-8 file, by the file's type: the view's text,
    /// or the last solve run again (it is deterministic) into an HTML page (.html, .htm) or a
    /// LaTeX document (.tex), streamed to the file.
    void save_report_menuClick();
    /// "График" (F6): shows the picture page.
    void plot_menuClick();

    /// The menu "Язык / Language": stores the choice for the next start and switches the window
    /// (and Qt's own dialogs) to `language` at once.
    void chooseLanguage(ilp::Language language);

protected:
    void closeEvent(QCloseEvent* event) override;
    /// On QEvent::LanguageChange every caption, hint, menu, tab title and the help text are set
    /// again in the new language; the report shown stays as it is.
    void changeEvent(QEvent* event) override;

private:
    void buildInputPage();
    void buildResultPage();
    void buildHelpPage();
    void buildMenu();
    void buildLanguageMenu();
    void retranslate();

    /// The error box: the message with its final full stop, the application title, an error icon.
    void showError(const QString& message);
    void countChange(QLineEdit* field, bool variables);
    /// The cell filter of both grids: whether a text typed into a cell may stand.
    bool cellTextAllowed(const QString& text) const;
    /// A cell's number: the empty text is 0, anything else goes through StrToFloat.
    double cellValue(const StringGrid* grid, int column, int row) const;
    /// Lists x1..x(NVar+NLim) for the marks, keeping the marks of the variables and slacks that
    /// stay; `oldN` is the count of variables the list was made for.
    void rebuildCheckVar(std::int32_t oldN);
    void flushReport();
    /// Adds one line (or several joined by line feeds) to the lines not yet in the result view.
    void appendToBuffer(std::string_view text);
    /// Drops the tail's oldest lines until it holds at most the tail limit (the newest line is
    /// kept whole whatever its size).
    void trimReportTail();
    /// Ends the report of the solve just run: a report cut at the limit gets its kept tail.
    void finishReport();
    /// The note and the kept tail of a report cut at the limit.
    void finishCutReport();
    void pump();
    void finishProgress();
    /// Runs the last solve again with the HTML or the LaTeX writer streaming into `name`.
    void saveReportDocument(const QString& name, bool latex);
    void showVerdicts(const ilp::SolveResult& result);

    DialogSeam* dialogs_;
    char decimalSeparator_ = '.';
    std::int32_t nVar_ = 2;
    std::int32_t nLim_ = 2;
    /// The folder a dialog starts in: that of the problem file chosen last, else the samples, else
    /// home; for writing, only a folder the user may write in.
    QString startFolder(bool forWriting) const;
    /// The name a save dialog returned, with its type's extension; empty when the file exists and
    /// the user does not want it replaced.
    QString nameToWrite(const QString& name, const QString& fileType, const QString& title);
    QString samplesFolder_;
    QString problemFolder_;
    QString reportFolder_;

    // The solve in progress.
    bool solving_ = false;
    bool cancelRequested_ = false;
    bool unsolvableShown_ = false;  ///< the box of this solve is shown: one box per solve
    int pass_ = 0;
    int progressDelayMs_ = 1000;
    QElapsedTimer solveTimer_;
    qint64 lastPump_ = 0;
    QPointer<QProgressDialog> progress_;
    bool progressShown_ = false;
    QString methodText_;
    std::string methodUtf8_;
    ilp::SolveOutcome lastOutcome_;
    // The last solve as it was run, for saving its report in another format.
    bool haveLastSolve_ = false;
    ilp::ProblemInput lastInput_;
    ilp::SolveOptions lastOptions_;
    bool lastAllIterations_ = true;
    // Names of x1..xn from the LP or MPS file opened last (empty otherwise).
    std::vector<std::string> variableNames_;

    // The report: lines not yet in the result view, joined by line feeds.
    std::string reportBuffer_;
    std::int64_t bufferLines_ = 0;
    std::int64_t reportLines_ = 0;  // lines already in the result view since it was cleared
    std::int64_t reportBytes_ = 0;
    std::int64_t reportLimit_ = kDefaultReportLimit;
    bool reportCut_ = false;  // the head is full: further lines go to the tail
    // Past the limit: the most recent lines, each followed by a line feed, and whether older
    // ones were dropped. Trimmed once it holds twice the tail limit, so that dropping lines
    // costs a copy of at most the tail limit per tail limit of report.
    std::string reportTail_;
    bool reportTailDropped_ = false;
    bool reportSkipping_ = false;  // the solve was told the head is full: it skips the middle
    std::int64_t reportTailLimit_ = kDefaultReportTailLimit;
};

/// The application's main window (null until start-up creates it).
extern TForm1* Form1;

}  // namespace ilp::ui
