// The main window's "Сравнение" tab and the File menu's statement items ("Сохранить условие…",
// "Печать условия…"): how the window hands them the problem the input page shows.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QTabWidget>
#include <QTextDocument>

#include <optional>
#include <string>

#include "problem_file/problem_file.h"
#include "teach/sheet.h"
#include "texts/number_text.h"
#include "ui/ComparePage.h"
#include "ui/CompareTexts.h"
#include "ui/FormulaField.h"
#include "ui/Main.h"
#include "ui/ProblemForm.h"
#include "ui/Translation.h"

namespace ilp::ui {

using texts::Tr;

namespace {

// The explicit size makes the whole string convert, including any zero bytes inside it, rather
// than stopping at the first one.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the part after the last dot counts, in any letter case: "sheet.TEX" gives true and
// "sheet.tex.txt" gives false. In the save path, every other name, including one with no suffix,
// gets the HTML statement.
bool IsLatexName(const QString& name) {
    return QFileInfo(name).suffix().compare(QStringLiteral("tex"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void TForm1::buildComparePage() {
    // The page gets a callback rather than a copy of the problem, so each call reads the grids as
    // they are at that moment. The callback may return nothing.
    CompareSheet = new ComparePage([this] { return compareInput(); });
    CompareSheet->setObjectName(QStringLiteral("CompareSheet"));
    PageControl1->addTab(CompareSheet, Tr(texts::kCompareTab));

    save_statement_menu = new QAction(Tr(texts::kSaveStatementMenu), this);
    save_statement_menu->setObjectName(QStringLiteral("save_statement_menu"));
    connect(save_statement_menu, &QAction::triggered, this, &TForm1::save_statement_menuClick);
    print_statement_menu = new QAction(Tr(texts::kPrintStatementMenu), this);
    print_statement_menu->setObjectName(QStringLiteral("print_statement_menu"));
    connect(print_statement_menu, &QAction::triggered, this, &TForm1::print_statement_menuClick);
    // After "Сохранить отчёт…", where the other writing of files is.
    const QList<QAction*> items = N1->actions();
    const qsizetype report = items.indexOf(save_report_menu);
    // The new items go just after the report item when it is found and is not last. Otherwise they
    // go before N8. Example: with actions [open, save, report, separator, exit], report is 2 and
    // `before` is the separator.
    QAction* before = report >= 0 && report + 1 < items.size() ? items[report + 1] : N8;
    // Both items are inserted before the same action, so they keep this order: save, then print.
    N1->insertAction(before, save_statement_menu);
    N1->insertAction(before, print_statement_menu);
}

void TForm1::retranslateComparePage() {
    // The tab is looked up by its widget, so the caption is found wherever the tab sits.
    PageControl1->setTabText(PageControl1->indexOf(CompareSheet), Tr(texts::kCompareTab));
    save_statement_menu->setText(Tr(texts::kSaveStatementMenu));
    print_statement_menu->setText(Tr(texts::kPrintStatementMenu));
}

// This returns nothing in two cases. A faulty formula returns nothing silently; a grid that does
// not convert shows its error first. Unlike statement(), a null chosen method is passed on as it
// is.
std::optional<ComparePage::Input> TForm1::compareInput() {
    // A formula with faults is not what the grids show: it is put right first.
    if (formula_->hasErrors()) return std::nullopt;
    ilp::SolveRequest solve;
    try {
        solve = form_->request();
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    ComparePage::Input input;
    input.request.problem = std::move(solve.problem);
    input.request.fileMethod = form_->chosenMethod();
    input.request.exact = solve.options.exact;
    input.request.maxPasses = solve.options.maxPasses;
    input.request.timeLimit = solve.options.timeLimit;
    input.request.language = CurrentLanguage();
    input.separator = solve.options.decimalSeparator;
    return input;
}

// This builds a sheet holding the one problem, stored with the chosen method, titled with the
// application's name, as LaTeX or as HTML. It returns nothing after a formula fault, a missing
// method or a conversion error.
std::optional<std::string> TForm1::statement(bool latex) {
    if (formula_->hasErrors()) return std::nullopt;
    const ilp::MethodInfo* chosen = form_->chosenMethod();
    if (chosen == nullptr) {
        // The statement says which variables are integer: that takes a method.
        showError(Tr(texts::kSaveNeedsMethod).arg(Metod->currentText()));
        return std::nullopt;
    }
    ilp::SheetRequest sheet;
    try {
        sheet.problems.push_back(form_->stored(*chosen));
    } catch (const ilp::EConvertError& error) {
        showError(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    sheet.title = Tr(texts::kAppTitle).toStdString();
    sheet.language = CurrentLanguage();
    sheet.key = false;
    return latex ? ilp::SheetLatex(sheet) : ilp::SheetHtml(sheet);
}

void TForm1::save_statement_menuClick() {
    // Both statement items do nothing while a solve runs.
    if (solving()) return;
    QString fileType;
    const QString chosenName =
        dialogs_->getSaveFileName(this, Tr(texts::kSaveStatementTitle), startFolder(true),
                                  Tr(texts::kStatementFilter), &fileType);
    if (chosenName.isEmpty()) return;
    const QString name = nameToWrite(chosenName, fileType, Tr(texts::kSaveStatementTitle));
    // nameToWrite may still give an empty name, and then nothing is written.
    if (name.isEmpty()) return;
    // The statement's format is chosen from the final name, not from the filter picked in the
    // dialog.
    const std::optional<std::string> text = statement(IsLatexName(name));
    if (!text) return;
    // encodeName gives the file name in the local 8-bit encoding the file system expects. A
    // returned error is shown; success returns nothing.
    if (auto error = ilp::WriteFileAtomically(QFile::encodeName(name).toStdString(), *text,
                                              CurrentLanguage()))
        showError(FromUtf8(error->message));
}

void TForm1::print_statement_menuClick() {
    if (solving()) return;
    // Printing always uses the HTML form. It is built before the printer dialog, so a fault is
    // reported before a printer is asked for.
    const std::optional<std::string> html = statement(false);
    if (!html) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_->choosePrinter(this, Tr(texts::kPrintStatementTitle), printer)) return;
    QTextDocument document;
    document.setHtml(FromUtf8(*html));
    document.print(&printer);
}

}  // namespace ilp::ui
