// The main window: the input page, the result page, the help page, the picture page and the main
// menu. The window builds the pages and the menus, translates them and wires the commands to the
// roles that do the work:
//   ProblemForm     the input page as a problem: a solve's request, Open's and Save's problem;
//   ReportBuffer    the report on its way to the result view (its head and its last lines when
//                   it passes its limit), plain C++;
//   SolveController runs a solve with its progress box and cancel, and keeps the last solve;
//   ReportExporter  "Сохранить отчёт…": the view's text, or the last solve again as HTML or LaTeX.
//
// How a command travels: a button, a menu item or its shortcut calls one handler of TForm1, named
// after the control and its event as the program always named them (goClick, openClick,
// VarChange...). The handler has the ProblemForm turn the controls into plain data
// (ilp::SolveRequest, ilp::StoredProblem) or back, calls the core (through the SolveController for
// a solve; ReadProblemByExtension, WriteAnyProblemFile, FormatFormula) and shows what comes back.
// While a solve runs the window is the solver's host, and each part of that goes to its role: the
// method text and "all iterations" come from the ProblemForm, report lines go through the
// ReportBuffer to the result view in large pieces (queued from the solve's worker thread), the
// unsolvable box is the window's own, and the progress box and cancelling are the
// SolveController's, which the solve tells of its passes as one of its observers. After the solve
// the verdict lines go under the report. File dialogs and message boxes go through a DialogSeam so
// tests can answer them. Conversion errors are caught in the handler that met them and shown in the
// error box; the window stays usable.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "algorithm/problem.h"
#include "problem_file/problem_file.h"
#include "report/solver_host.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "ui/ComparePage.h"
#include "ui/Dialogs.h"
#include "ui/ReportBuffer.h"
#include "ui/WindowMemory.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;

namespace ilp::ui {

class StringGrid;
class ComparePage;
class PlotPage;
class PracticePage;
class FormulaField;
class ProblemForm;
class ProblemHistory;
class ReportExporter;
class ReportView;
class SolveController;
class SolveMap;

class TForm1 : public QMainWindow, public ilp::SolverHost {
    Q_OBJECT

public:
    /// Builds the window. `dialogs` answers file dialogs and shows message boxes (the real Qt
    /// dialogs when null); it must outlive the window.
    explicit TForm1(QWidget* owner = nullptr, DialogSeam* dialogs = nullptr);
    ~TForm1() override;

    /// The decimal separator of cell texts and of the report, read once at start-up.
    void setDecimalSeparator(char separator);
    char decimalSeparator() const;

    /// The folder the first Open or Save dialog shows (found at start-up: FindSamplesFolder); with
    /// none, the user's home. Later dialogs show the folder of the file chosen last.
    void setSamplesFolder(const QString& folder) { samplesFolder_ = folder; }
    const QString& samplesFolder() const { return samplesFolder_; }

    /// The counts the grids are sized to.
    std::int32_t NVar() const;
    std::int32_t NLim() const;
    /// Sizes the grids and the integer-variable list to n variables and m constraints; a count
    /// equal to the current one or outside 1..100 is passed over. No cell text is erased, and the
    /// marks of the variables and slacks that stay are kept.
    void ResizeGrids(std::int32_t n, std::int32_t m);

    /// Tuning of the solve's progress box (tests shorten the wait) and of the report's size limits
    /// in bytes of UTF-8 text, a line feed counted with each line. A report longer than the limit
    /// shows its head up to the limit, a note, and its last lines up to the tail limit; the lines
    /// between are not kept.
    void setProgressDelay(int milliseconds);
    void setReportLimit(std::int64_t bytes) { report_.setLimit(bytes); }
    void setReportTailLimit(std::int64_t bytes) { report_.setTailLimit(bytes); }
    static constexpr std::int64_t kDefaultReportLimit = ReportBuffer::kDefaultLimit;
    static constexpr std::int64_t kDefaultReportTailLimit = ReportBuffer::kDefaultTailLimit;

    /// How the last solve ended (NotRun before the first one).
    const ilp::SolveOutcome& lastOutcome() const;
    /// The options the last solve was run with (its language among them).
    const ilp::SolveOptions& lastSolveOptions() const;
    /// The problem the last solve was handed, as the input page read it.
    const ilp::ProblemInput& lastProblem() const;
    /// The input page read as a problem and written from one.
    ProblemForm& problemForm() { return *form_; }
    /// The input page's Undo and Redo, paste and Delete of cells.
    ProblemHistory& history() { return *history_; }
    /// Whether a solve is running (its progress box may be showing).
    bool solving() const;

    // ---- the solver's host (the solve calls it from its worker thread; see SolveController) ----
    std::string_view MethodText() override;
    bool PrintAllIterations() override;
    void ClearReport() override;
    void AddLine(std::string_view line) override;
    void ShowUnsolvable() override;
    // Cancelling and the sign of life per pass reach the SolveController as an observer.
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
    QLabel* Label8 = nullptr;  ///< the formula field's caption
    /// The problem as a textbook writes it; a text without faults fills the grids, and the grids
    /// write their formula back while the user is elsewhere (FormulaField).
    QPlainTextEdit* Formula = nullptr;
    QListWidget* FormulaErrors = nullptr;  ///< the formula's faults, each with its line and column
    QLabel* Label5 = nullptr;
    QComboBox* Metod = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    ReportView* Res = nullptr;
    /// Under the report: the independent optimum's verdict after a solve (and the names an LP or
    /// MPS file gave the variables).
    QLabel* Check = nullptr;
    /// Beside the report: the map of the solve, its steps as a tree (ui/SolveMap.h).
    SolveMap* Map = nullptr;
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
    /// "Масштабировать дробные строки": checkable, the problem's ilp::ProblemInput::scaleRows
    /// (Open and the formula set it from the problem; before a solve that would demand integral
    /// slacks of fractional rows the window offers it).
    QAction* scale_rows_menu = nullptr;
    QAction* save_report_menu = nullptr;
    QAction* plot_menu = nullptr;
    QAction* exit_menu = nullptr;
    QPushButton* Button1 = nullptr;
    QMenu* LanguageMenu = nullptr;  ///< "Язык / Language"
    QAction* russian_menu = nullptr;
    QAction* english_menu = nullptr;
    QMenu* EditMenu =
        nullptr;  ///< "Правка": Undo, Redo, Copy, Paste (also the grids' context menu)
    QAction* undo_menu = nullptr;
    QAction* redo_menu = nullptr;
    QAction* copy_menu = nullptr;
    QAction* paste_menu = nullptr;
    /// The result page's splitter: the report, and any panel put beside it.
    QSplitter* ResultSplitter = nullptr;

    /// The pages' size at the first start (the window grows, shrinks and remembers its size).
    static constexpr QSize kFirstPageSize{676, 666};
    QMenu* RecentMenu = nullptr;  ///< "Недавние файлы", in the File menu
    QAction* clear_recent_menu = nullptr;

    /// From now on the window remembers between runs, in the settings `source` opens: restores
    /// at once the size, place and maximised state (kept on the screen), the recent files, the
    /// method and the input page's switches stored there; keeps the recent files there as they
    /// change and the rest when the window closes.
    void remember(SettingsSource source);
    /// The problem files opened or saved last, the most recent first.
    const QStringList& recentFiles() const { return recent_.names(); }
    QAction* next_cut_menu = nullptr;      ///< F8: the next cut in the map and the report
    QAction* previous_cut_menu = nullptr;  ///< Shift+F8: the previous one

    // ---- the methods side by side, and the problem's statement (ui/MainCompare.cpp) ----
    ComparePage* CompareSheet = nullptr;  ///< the tab "Сравнение"
    QAction* save_statement_menu = nullptr;
    QAction* print_statement_menu = nullptr;
    /// The practice tab: the learner makes the method's decisions on the problem entered here.
    PracticePage* Practice = nullptr;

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
    /// "Следующее отсечение" (F8) and "Предыдущее отсечение" (Shift+F8): the result page with the
    /// next or previous cut of the solve's map shown in the report.
    void next_cut_menuClick();
    void previous_cut_menuClick();

    /// Opens a file of the recent files' list; one no longer there is taken off the list, and
    /// the error box says so.
    void openRecent(const QString& name);
    void clear_recent_menuClick();

    /// The menu "Язык / Language": stores the choice for the next start and switches the window
    /// (and Qt's own dialogs) to `language` at once.
    void chooseLanguage(ilp::Language language);

    /// "Сохранить условие…": the problem's statement as a problem sheet gives it (no answer), as an
    /// HTML page or, for a name ending in ".tex", a LaTeX document.
    void save_statement_menuClick();
    /// "Печать условия…": the same statement's page, printed through the print dialog.
    void print_statement_menuClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// On QEvent::LanguageChange every caption, hint, menu, tab title and the help text are set
    /// again in the new language; the report shown stays as it is.
    void changeEvent(QEvent* event) override;

private:
    void buildInputPage();
    void layOutInputPage();
    /// Open's work once a file is chosen: shows the problem it holds (and lists the file among the
    /// recent ones), or the error box.
    void openFile(const QString& name);
    /// Puts a file opened or saved first in the recent files.
    void noteRecent(const QString& name);
    /// Shows the recent files in the menu and keeps them in the settings.
    void recentChanged();
    void rebuildRecentMenu();
    /// Writes what the window remembers into its settings (when it has been told to remember).
    void saveMemory();
    void wireFormula();
    /// Shows a problem the formula field read.
    void showFormula(const ilp::StoredProblem& problem);
    /// Writes the grids' problem into the formula field, unless the user is in it or its text has
    /// faults.
    void writeFormulaBack();
    /// The hint of the constraint grid's sense cells, in the current language.
    void senseHints();
    void buildResultPage();
    void buildHelpPage();
    void buildMenu();
    void buildLanguageMenu();
    void retranslate();
    /// The input page's history (Undo, Redo, paste), the menu "Правка" and the grids' context menu.
    void buildEditMenu();
    /// "Копировать" and "Вставить": the grid in focus copies or pastes cells, a text field its
    /// text.
    void editCopy();
    void editPaste();

    /// The error box: the message with its final full stop, the application title, an error icon.
    void showError(const QString& message);
    void countChange(QLineEdit* field, bool variables);
    /// Ends the report of the solve just run: a report cut at the limit gets its note and its
    /// kept tail.
    void finishReport();
    void showVerdicts(const ilp::SolveResult& result);
    /// A piece of the report to the view; from the solve's worker thread it goes there queued.
    void showReportPiece(std::string_view piece);
    /// Runs `work` on the window's thread: now when called there, else queued (in call order).
    void onViewThread(std::function<void()> work);
    /// The folder a dialog starts in: that of the problem file chosen last, else the samples, else
    /// home; for writing, only a folder the user may write in.
    QString startFolder(bool forWriting) const;
    /// The name a save dialog returned, with its type's extension; empty when the file exists and
    /// the user does not want it replaced.
    QString nameToWrite(const QString& name, const QString& fileType, const QString& title);

    // The tab "Сравнение" and the statement's menu items (ui/MainCompare.cpp).
    void buildComparePage();
    void retranslateComparePage();
    /// The compare of the problem the input page shows; none when it holds faults (said).
    std::optional<ComparePage::Input> compareInput();
    /// The input page's problem as a sheet's statement (HTML, or LaTeX); none when the page holds
    /// faults or no method (said).
    std::optional<std::string> statement(bool latex);

    DialogSeam* dialogs_;
    QString samplesFolder_;
    QString problemFolder_;
    QString reportFolder_;

    std::unique_ptr<ProblemForm> form_;
    std::unique_ptr<ProblemHistory> history_;  // after form_, whose resizes it follows
    FormulaField* formula_ = nullptr;
    QTimer* formulaBack_ = nullptr;
    bool showingFormula_ = false;  ///< the grids are being written from the formula
    ReportBuffer report_;
    // The solve writes the report from its worker while the map of the solve, on the window's
    // thread, asks where a line is shown: the buffer is read and written under this lock.
    mutable std::mutex reportLock_;
    std::unique_ptr<SolveController> solves_;
    std::unique_ptr<ReportExporter> exporter_;
    RecentFiles recent_;
    QList<QAction*> recentItems_;  ///< the recent files' menu items, one per place in the list
    SettingsSource memory_;
};

/// The application's main window (null until start-up creates it).
extern TForm1* Form1;

}  // namespace ilp::ui
