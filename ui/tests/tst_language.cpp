// The window's two languages: English through Qt's translators (captions, menus, method names,
// the help text, the About window, the error box), the solve told the window's language, the
// menu "Язык / Language" switching the open window at once and remembered for the next start,
// --lang over the stored choice over the locale, Qt's own texts in Russian, every caption fitting
// its control in both languages, and `plot --lang en`.
//
// The stored choice lives in QStandardPaths' test mode (~/.qttest), never in the user's settings.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "problem_file/problem_file.h"
#include "algorithm/methods.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/PlotCommand.h"
#include "ui/PlotPage.h"
#include "ui/MainTexts.h"
#include "ui/Translation.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using ilp::Language;
using ilp::ui::testing::kB;
using ilp::ui::testing::PlotRun;
using ilp::ui::testing::RunPlot;
using ilp::ui::testing::Window;

namespace {

QSettings TestSettings() { return QSettings(QStringLiteral("ilp-tutor"), QStringLiteral("ilp-tutor")); }

/// Switches the application and lets the posted LanguageChange events reach the windows.
void Switch(Language language) {
    SetLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void Choose(QAction* item) {
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

/// max x1 + x2 with 2·x1 + 2·x2 ≤ 3 and x1 ≤ 5: the relaxation gives 1.5, a cut is needed.
void EnterProblemNeedingCuts(TForm1& f) {
    f.CFun->setCell(1, 1, "1");
    f.CFun->setCell(2, 1, "1");
    for (const auto& [column, text] : {std::pair{kB, "3"}, {1, "2"}, {2, "2"}})
        f.LFun->setCell(column, 1, text);
    f.LFun->setCell(kB, 2, "5");
    f.LFun->setCell(1, 2, "1");
}

/// Every text of the window a language switch sets, with the labels' sizes.
QStringList Captions(const TForm1& f) {
    QStringList texts{f.windowTitle()};
    for (int i = 0; i < f.PageControl1->count(); ++i) texts << f.PageControl1->tabText(i);
    for (const QLabel* label : f.findChildren<QLabel*>())
        texts << label->objectName() + '=' + label->text() + '@' +
                     QString::number(label->width()) + 'x' + QString::number(label->height());
    for (const QAbstractButton* button : f.findChildren<QAbstractButton*>())
        texts << button->objectName() + '=' + button->text() + '|' + button->toolTip();
    for (const QWidget* field : std::initializer_list<const QWidget*>{f.Var, f.Lim, f.Metod, f.DLVar})
        texts << field->toolTip();
    for (const QAction* menu : f.menuBar()->actions()) {
        texts << menu->text();
        for (const QAction* item : menu->menu()->actions()) texts << item->text();
    }
    for (int i = 0; i < f.Metod->count(); ++i) texts << f.Metod->itemText(i);
    texts << f.Metod->currentText() << f.Memo1->toPlainText();
    return texts;
}

/// The captions of `top` and its children whose text does not fit the control: a label's text
/// wider than its contents, or running out of its parent or into a sibling control; a check box's
/// or radio button's text wider than the place the style leaves beside the indicator; a push
/// button's text with the style's margin wider than the button inside its frame; a tab's text
/// wider than its tab, or the tabs wider than the tab bar's place; an editable choice's item
/// wider than its text field. Labels that wrap or that a
/// layout cuts on purpose (size policy Ignored) are passed over.
QStringList Misfits(QWidget* top) {
    QStringList misfits;
    const auto widest = [](const QFontMetrics& metrics, const QString& text) {
        int width = 0;
        for (const QString& line : text.split('\n')) width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue;
        const int text = widest(label->fontMetrics(), label->text());
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
        if (text > room)
            misfits << QStringLiteral("%1 \"%2\": text %3 > room %4").arg(label->objectName(), label->text()).arg(text).arg(room);
        // Where the text is inked: the style draws it left-aligned, centred vertically.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect contents = label->contentsRect();
        const int baseline = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
        QRect inked = metrics.tightBoundingRect(label->text().section('\n', 0, 0))
                          .translated(label->x() + contents.left(), label->y() + baseline);
        inked.setRight(std::max(inked.right(), label->x() + contents.left() + text - 1));
        if (inked.right() >= label->parentWidget()->width())
            misfits << QStringLiteral("%1 \"%2\" runs out of its window").arg(label->objectName(), label->text());
        for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == label || sibling->isHidden() || sibling->isWindow()) continue;
            if (inked.intersects(sibling->geometry()))
                misfits << QStringLiteral("%1 \"%2\" runs into %3").arg(label->objectName(), label->text(), sibling->objectName());
        }
    }
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;  // a page not shown is checked when it is
        const int text = widest(button->fontMetrics(), button->text());
        int room = 0;
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(box);
            room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
        } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
        } else if (qobject_cast<QPushButton*>(button) != nullptr) {
            const QStyle* style = button->style();
            // As the style sizes a button to its text: the margin once, the frame on both sides.
            room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) -
                   style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        } else {
            continue;
        }
        if (text > room)
            misfits << QStringLiteral("%1 \"%2\": text %3 > room %4").arg(button->objectName(), button->text()).arg(text).arg(room);
    }
    for (QComboBox* choice : top->findChildren<QComboBox*>()) {
        if (!choice->isVisible() || !choice->isEditable()) continue;
        const int room = choice->lineEdit()->contentsRect().width();
        for (int i = 0; i < choice->count(); ++i) {
            const int text = choice->lineEdit()->fontMetrics().horizontalAdvance(choice->itemText(i));
            if (text > room)
                misfits << QStringLiteral("%1 item \"%2\": text %3 > room %4").arg(choice->objectName(), choice->itemText(i)).arg(text).arg(room);
        }
    }
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            if (text > bar->tabRect(i).width())
                misfits << QStringLiteral("tab \"%1\": text %2 > tab %3").arg(bar->tabText(i)).arg(text).arg(bar->tabRect(i).width());
        }
        if (bar->count() > 0 && bar->tabRect(bar->count() - 1).right() >= tabs->width())
            misfits << QStringLiteral("the tabs are wider than their bar");
    }
    return misfits;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        TestSettings().remove(QStringLiteral("language"));
        Switch(Language::Russian);
    }
    void cleanup() {
        Switch(Language::Russian);
        TestSettings().remove(QStringLiteral("language"));
    }

    void englishWindow();
    void solveTellsTheLanguage_data();
    void solveTellsTheLanguage();
    void menuSwitchesAtOnceAndIsRemembered();
    void savedFileKeepsTheMethodCode();
    void languageArgument_data();
    void languageArgument();
    void startupLanguage_data();
    void startupLanguage();
    void qtOwnTexts();
    void captionsFit_data();
    void captionsFit();
    void plotCommandInEnglish();
};

void LanguageTest::englishWindow() {
    Switch(Language::English);
    Window w;
    TForm1& f = *w.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Integer linear programming problem"));
    QStringList tabs;
    for (int i = 0; i < f.PageControl1->count(); ++i) tabs << f.PageControl1->tabText(i).trimmed();
    QCOMPARE(tabs, QStringList({"Initial data", "Result", "Help", "Plot", "Practice", "Comparison"}));
    QCOMPARE(f.Label5->text(), QStringLiteral("Objective function"));
    QCOMPARE(f.Label7->text(), QStringLiteral("Constraints as:"));
    QCOMPARE(f.go->text(), QStringLiteral("Solve"));
    QCOMPARE(f.CIter->text(), QStringLiteral("Print all iterations"));
    QCOMPARE(f.Exact->text(), QStringLiteral("Exact arithmetic (fractions)"));
    QVERIFY(f.Memo1->toPlainText().startsWith(QStringLiteral("To solve a problem")));
    QStringList menus;
    for (const QAction* menu : f.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"File", "Edit", "Язык / Language", "Help"}));
    QStringList editItems;
    for (const QAction* item : f.EditMenu->actions())
        if (!item->isSeparator()) editItems << item->text();
    QCOMPARE(editItems, QStringList({"Undo", "Redo", "Copy", "Paste"}));
    QCOMPARE(f.save_report_menu->text(), QStringLiteral("Save report…"));
    QCOMPARE(f.save_statement_menu->text(), QStringLiteral("Save statement…"));
    QCOMPARE(f.print_statement_menu->text(), QStringLiteral("Print statement…"));
    QVERIFY(f.english_menu->isChecked());
    QVERIFY(!f.russian_menu->isChecked());
    for (const ilp::MethodInfo& method : ilp::AllMethods())
        QCOMPARE(f.Metod->itemText(method.code - 1), QString::fromUtf8(method.englishName));
    QCOMPARE(f.Metod->currentText(), QStringLiteral("Gomory's first algorithm"));

    TAbout_form about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About the author"));
    QCOMPARE(about.close_about->text(), QStringLiteral("OK"));
    QVERIFY(about.Memo1->toPlainText().startsWith(QStringLiteral("This program is a supplement")));
}

void LanguageTest::solveTellsTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("unsolvable");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ru") << Language::Russian << QStringLiteral("Задача неразрешима") << QStringLiteral("Ошибка");
    QTest::newRow("en") << Language::English << QStringLiteral("The problem is unsolvable") << QStringLiteral("Error");
}

void LanguageTest::solveTellsTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, unsolvable);
    QFETCH(QString, caption);
    Switch(language);
    Window w;
    TForm1& f = *w.form;
    // The third algorithm, chosen by its name in the window's language, reaches the solver.
    f.Metod->setCurrentIndex(2);
    EnterProblemNeedingCuts(f);
    f.goClick();
    QCOMPARE(f.lastSolveOptions().language, language);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QVERIFY(f.lastOutcome().cuts > 0);
    QVERIFY(w.dialogs.boxes.isEmpty());

    // x1 + x2 ≤ -1 has no non-negative solution: the error box in the window's language.
    f.Metod->setCurrentIndex(0);
    f.LFun->setCell(kB, 1, "-1");
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Unsolvable);
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text, unsolvable);
    QCOMPARE(w.dialogs.boxes[0].caption, caption);
}

void LanguageTest::menuSwitchesAtOnceAndIsRemembered() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(f.russian_menu->isChecked());
    f.Metod->setCurrentIndex(2);
    EnterProblemNeedingCuts(f);
    f.goClick();
    const QString report = f.Res->toPlainText();
    QVERIFY(!report.isEmpty());
    const QStringList russian = Captions(f);

    Choose(f.english_menu);
    QCOMPARE(CurrentLanguage(), Language::English);
    QVERIFY(f.english_menu->isChecked());
    QVERIFY(!f.russian_menu->isChecked());
    QCOMPARE(f.go->text(), QStringLiteral("Solve"));
    QCOMPARE(f.N1->title(), QStringLiteral("File"));
    QCOMPARE(f.help_menu->text(), QStringLiteral("How to use"));
    QCOMPARE(f.PageControl1->tabText(0).trimmed(), QStringLiteral("Initial data"));
    QCOMPARE(f.Label6->text(), QStringLiteral("Method"));
    QVERIFY(f.Memo1->toPlainText().startsWith(QStringLiteral("To solve a problem")));
    QCOMPARE(f.TabSheet4->SavePictureButton->text(), QStringLiteral("Save picture…"));
    QVERIFY(f.TabSheet4->caption().startsWith(QStringLiteral("Result: x1 = ")));
    // The chosen method stays chosen, under its English name; the report shown stays as it was.
    QCOMPARE(f.Metod->currentIndex(), 2);
    QCOMPARE(f.Metod->currentText(), QStringLiteral("Gomory's third algorithm"));
    QCOMPARE(f.Res->toPlainText(), report);
    // Remembered for the next start, where it wins over the locale.
    QCOMPARE(StoredLanguage(), std::optional(Language::English));
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QCOMPARE(StartupLanguage(std::nullopt), Language::English);
    qunsetenv("LC_ALL");
    {
        Window next;
        QCOMPARE(next.form->go->text(), QStringLiteral("Solve"));
        QVERIFY(next.form->english_menu->isChecked());
    }

    // A text that names no method is kept as typed through a switch.
    f.Metod->setEditText(QStringLiteral("мой метод"));
    Choose(f.russian_menu);
    QCOMPARE(f.Metod->currentText(), QStringLiteral("мой метод"));
    f.Metod->setCurrentIndex(2);
    // Back in Russian, the window is exactly as it was before the switches.
    QCOMPARE(Captions(f), russian);
    QCOMPARE(StoredLanguage(), std::optional(Language::Russian));
}

void LanguageTest::savedFileKeepsTheMethodCode() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("second.tsk"));
    Switch(Language::English);
    {
        Window w;
        w.form->Metod->setCurrentIndex(1);
        EnterProblemNeedingCuts(*w.form);
        w.dialogs.chooseFile(file);
        w.form->saveClick();
        QVERIFY(w.dialogs.boxes.isEmpty());
    }
    const ilp::ReadResult read = ilp::ReadProblemFile(file.toStdString(), {});
    QVERIFY(read.problem.has_value());
    QCOMPARE(read.problem->methodCode, 2);

    Switch(Language::Russian);
    Window w;
    w.dialogs.chooseFile(file);
    w.form->openClick();
    QCOMPARE(w.form->Metod->currentText(), QStringLiteral("Второй алгоритм Гомори"));
    QVERIFY(w.form->CheckVar->isEnabled());
}

void LanguageTest::languageArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("code");  // empty: no language
    QTest::addColumn<QString>("file");  // the problem file found among the arguments
    QTest::newRow("none") << QStringList{"x.tsk"} << false << "" << "x.tsk";
    QTest::newRow("en") << QStringList{"--lang", "en"} << true << "en" << "";
    QTest::newRow("ru, then a file") << QStringList{"--lang", "ru", "x.tsk"} << true << "ru" << "x.tsk";
    QTest::newRow("=en") << QStringList{"x.tsk", "--lang=en"} << true << "en" << "x.tsk";
    QTest::newRow("last wins") << QStringList{"--lang", "ru", "--lang", "en"} << true << "en" << "";
    QTest::newRow("unknown") << QStringList{"--lang", "de"} << true << "" << "";
    QTest::newRow("no value") << QStringList{"--lang"} << true << "" << "";
}

void LanguageTest::languageArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, given);
    QFETCH(QString, code);
    QFETCH(QString, file);
    arguments.prepend(QStringLiteral("ilp-tutor-window"));
    const LanguageArgument found = FindLanguageArgument(arguments);
    QCOMPARE(found.given, given);
    QCOMPARE(found.language, code.isEmpty() ? std::nullopt : ilp::LanguageFromCode(code.toStdString()));
    const std::optional<QString> problem = FileArgument(arguments);
    QCOMPARE(problem.has_value(), !file.isEmpty());
    if (problem) QCOMPARE(QFileInfo(*problem).fileName(), file);
}

void LanguageTest::startupLanguage_data() {
    QTest::addColumn<QString>("commandLine");  // empty: no --lang
    QTest::addColumn<QString>("stored");       // empty: nothing stored
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<Language>("expected");
    QTest::newRow("C locale") << "" << "" << QByteArray("C.UTF-8") << Language::Russian;
    QTest::newRow("English locale") << "" << "" << QByteArray("en_GB.UTF-8") << Language::English;
    QTest::newRow("stored ru over the locale") << "" << "ru" << QByteArray("en_US.UTF-8") << Language::Russian;
    QTest::newRow("stored en over the locale") << "" << "en" << QByteArray("C") << Language::English;
    QTest::newRow("stored garbage") << "" << "fr" << QByteArray("en_US.UTF-8") << Language::English;
    QTest::newRow("--lang ru over stored en") << "ru" << "en" << QByteArray("en_US.UTF-8") << Language::Russian;
    QTest::newRow("--lang en over stored ru") << "en" << "ru" << QByteArray("C") << Language::English;
}

void LanguageTest::startupLanguage() {
    QFETCH(QString, commandLine);
    QFETCH(QString, stored);
    QFETCH(QByteArray, locale);
    QFETCH(Language, expected);
    if (!stored.isEmpty()) TestSettings().setValue(QStringLiteral("language"), stored);
    const QByteArray saved = qgetenv("LC_ALL");
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    qputenv("LC_ALL", locale);
    const Language language = StartupLanguage(
        commandLine.isEmpty() ? std::nullopt : ilp::LanguageFromCode(commandLine.toStdString()));
    if (hadLocale)
        qputenv("LC_ALL", saved);
    else
        qunsetenv("LC_ALL");
    QCOMPARE(language, expected);
}

void LanguageTest::qtOwnTexts() {
    // Russian: Qt's own buttons and context menus come from Qt's Russian translation.
    Switch(Language::Russian);
    {
        QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction* item : menu->actions()) items << item->text();
        QVERIFY2(items.contains(QStringLiteral("&Копировать\tCtrl+C")), qPrintable(items.join('|')));
    }
    // English: Qt's own texts, no translation.
    Switch(Language::English);
    QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void LanguageTest::captionsFit_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Language::Russian;
    QTest::newRow("en") << Language::English;
}

void LanguageTest::captionsFit() {
    QFETCH(Language, language);
    // Started in the language, and switched into it from the other: both must fit.
    for (const bool switched : {false, true}) {
        Switch(switched ? (language == Language::English ? Language::Russian : Language::English) : language);
        Window w;
        TAbout_form about(w.form.get());
        about.show();
        if (switched) Switch(language);
        for (QWidget* page : {w.form->TabSheet1, w.form->TabSheet2, w.form->TabSheet3,
                              static_cast<QWidget*>(w.form->TabSheet4)}) {
            w.form->PageControl1->setCurrentWidget(page);
            QCoreApplication::processEvents();  // the page's layout takes its place
            QStringList misfits = Misfits(w.form.get());
            misfits << Misfits(&about);
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
        }
    }
}

void LanguageTest::plotCommandInEnglish() {
    const PlotRun help = RunPlot({"--lang", "en", "--help"});
    QCOMPARE(help.exit, 0);
    QVERIFY2(help.out.starts_with("Usage:\n"), help.out.c_str());
    const PlotRun noFile = RunPlot({"--lang", "en", "--out", "x.svg"});
    QCOMPARE(noFile.exit, 2);
    QCOMPARE(noFile.err, std::string("ilp-tutor plot: no problem file given.\nHelp: ilp-tutor plot --help\n"));
    const PlotRun bad = RunPlot({"--lang", "de", "x.tsk"});
    QCOMPARE(bad.exit, 2);
    QVERIFY2(bad.err.find("--lang") != std::string::npos, bad.err.c_str());
    // The command's translator goes with it: the window's texts are Russian again.
    QCOMPARE(texts::Tr(texts::kGo), QStringLiteral("Решить"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string out = dir.filePath(QStringLiteral("final.svg")).toStdString();
    const PlotRun drawn = RunPlot({ILP_SOURCE_DIR "/tests/gomory1_small.tsk", "--lang", "en", "--out", out});
    QCOMPARE(drawn.exit, 0);
    QFile svg(QString::fromStdString(out));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("Result: x1 = "));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
