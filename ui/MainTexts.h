// Every text the main window shows, in one place. The texts are Russian, marked for Qt's lupdate
// (QT_TRANSLATE_NOOP, context "TForm1"); each goes through Tr(), which gives the text in the
// language set (ui/Translation.h; English from translations/ilp-tutor_en.ts). A new text is marked
// the same way and translated there (the test translations_complete says what is missing).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ilp::ui::texts {

// The context must match the "TForm1" given in every QT_TRANSLATE_NOOP here; otherwise translate
// finds no entry and returns the Russian source unchanged.
inline QString Tr(const char* text) { return QCoreApplication::translate("TForm1", text); }

// The application and the window.
inline constexpr const char* kAppTitle =
    QT_TRANSLATE_NOOP("TForm1", "Задача целочисленного линейного программирования");
// The spaces around the tab captions are part of the texts and reach the tabs as written.
inline constexpr const char* kTab1 = QT_TRANSLATE_NOOP("TForm1", " Исходные данные ");
inline constexpr const char* kTab2 = QT_TRANSLATE_NOOP("TForm1", "    Результат    ");
inline constexpr const char* kTab3 = QT_TRANSLATE_NOOP("TForm1", "     Помощь     ");
inline constexpr const char* kTab4 = QT_TRANSLATE_NOOP("TForm1", "     График     ");

// The input page: captions and hints.
inline constexpr const char* kVarHint = QT_TRANSLATE_NOOP("TForm1", "Число переменных");
inline constexpr const char* kLimHint = QT_TRANSLATE_NOOP("TForm1", "Число ограничений");
// kHelpText's last step quotes this caption, so the two should change together.
inline constexpr const char* kGo = QT_TRANSLATE_NOOP("TForm1", "Решить");
inline constexpr const char* kGoHint =
    QT_TRANSLATE_NOOP("TForm1", "Решить задачу выбраным методом");
inline constexpr const char* kOpen = QT_TRANSLATE_NOOP("TForm1", "Открыть");
inline constexpr const char* kOpenHint = QT_TRANSLATE_NOOP("TForm1", "Загрузить из файла");
inline constexpr const char* kSave = QT_TRANSLATE_NOOP("TForm1", "Сохранить");
inline constexpr const char* kSaveHint = QT_TRANSLATE_NOOP("TForm1", "Сохранить данные");
// kMax and kMin are not marked for lupdate, so no translation entry is made for them, and Tr
// returns them unchanged. kHelpText quotes both.
inline constexpr const char* kMax = "max>";
inline constexpr const char* kMin = "min>";
inline constexpr const char* kMmaxHint =
    QT_TRANSLATE_NOOP("TForm1", "Максимизировать или минимизировать задачу?");
inline constexpr const char* kMetodHint = QT_TRANSLATE_NOOP("TForm1", "Выберите метод решения");
// The named algorithm is the one whose value lists kHelpText describes in its fourth step.
inline constexpr const char* kDLVarHint =
    QT_TRANSLATE_NOOP("TForm1", "Ограничения на переменные для алгоритма Дальтона и Ллевелина");
inline constexpr const char* kCIter = QT_TRANSLATE_NOOP("TForm1", "Выводить все итерации");
// kExactHint below explains the switch as rational tables.
inline constexpr const char* kExact = QT_TRANSLATE_NOOP("TForm1", "Точная арифметика (дроби)");
inline constexpr const char* kExactHint =
    QT_TRANSLATE_NOOP("TForm1",
                      "Те же методы на рациональных числах: таблицы из несократимых дробей, без "
                      "погрешностей округления");
inline constexpr const char* kExplain = QT_TRANSLATE_NOOP("TForm1", "Пояснения");
inline constexpr const char* kExplainHint =
    QT_TRANSLATE_NOOP("TForm1", "Добавить в отчёт пояснения для изучающих метод");
inline constexpr const char* kClear = QT_TRANSLATE_NOOP("TForm1", "Очистить");
inline constexpr const char* kClearHint = QT_TRANSLATE_NOOP("TForm1", "Очистить поля таблиц");
// kHelpText quotes this caption in its fourth step.
inline constexpr const char* kLabel3 = QT_TRANSLATE_NOOP("TForm1", "Ограничения на переменные");
inline constexpr const char* kLabel2 = QT_TRANSLATE_NOOP("TForm1", "Переменных");
// kSaveNeedsMethod quotes this caption, so a change here calls for a change there too.
inline constexpr const char* kLabel6 = QT_TRANSLATE_NOOP("TForm1", "Метод, которым решаем");
inline constexpr const char* kLabel1 = QT_TRANSLATE_NOOP("TForm1", "Ограничений");
inline constexpr const char* kLabel5 = QT_TRANSLATE_NOOP("TForm1", "Целевая функция");
inline constexpr const char* kLabel7 = QT_TRANSLATE_NOOP("TForm1", "Ограничения в виде:");
// The inequality signs here and in kSenseHint are the ones the sense cells show.
inline constexpr const char* kLabel4 = QT_TRANSLATE_NOOP("TForm1", "Ax ≤ b  (≥, =)");
// The constraint grid's sense cells.
inline constexpr const char* kSenseHint = QT_TRANSLATE_NOOP(
    "TForm1",
    "Знак ограничения: щелчок или пробел меняет ≤ → ≥ → =, клавиши <, >, = ставят ≤, ≥, =");

// The formula field under the grids and the list of its faults.
inline constexpr const char* kFormulaLabel = QT_TRANSLATE_NOOP("TForm1", "Задача формулой:");
// The guillemet examples show the formula syntax the field accepts; a translation may reword them
// but should keep them as examples of the same input.
inline constexpr const char* kFormulaHint = QT_TRANSLATE_NOOP(
    "TForm1",
    "Задача так, как её пишут в учебнике: «max 7x1 + 10x2», затем по строке на ограничение («-x1 + "
    "3x2 <= 6»), при желании «int x1, x2»; таблицы заполняются сами");
// Filled with a line, a column and the fault's message, in that order, so a translation must keep
// all three placeholders.
inline constexpr const char* kFormulaErrorPlace =
    QT_TRANSLATE_NOOP("TForm1", "Строка %1, столбец %2: %3");

// The menu.
inline constexpr const char* kFileMenu = QT_TRANSLATE_NOOP("TForm1", "Файл");
inline constexpr const char* kSaveMenu = QT_TRANSLATE_NOOP("TForm1", "Сохранить");
inline constexpr const char* kOpenMenu = QT_TRANSLATE_NOOP("TForm1", "Открыть");
inline constexpr const char* kGoMenu = QT_TRANSLATE_NOOP("TForm1", "Решить");
// A switch of the problem: fractional rows multiplied into integers where the method would demand
// integral slacks (on after opening a formula, an LP or MPS file; off after a .tsk file).
inline constexpr const char* kScaleRowsMenu =
    QT_TRANSLATE_NOOP("TForm1", "Масштабировать дробные строки");
inline constexpr const char* kScaleRowsHint =
    QT_TRANSLATE_NOOP("TForm1",
                      "Умножать строки с дробными числами до целых, если метод требует целыми их "
                      "дополнительные переменные: решается задача с целыми x, как она записана");
inline constexpr const char* kScaleRowsCaption = QT_TRANSLATE_NOOP("TForm1", "Дробные строки");
// %1 receives the rows concerned. The blank line and the final line are part of the message box's
// text.
inline constexpr const char* kScaleRowsQuestion = QT_TRANSLATE_NOOP(
    "TForm1",
    "В строках ограничений %1 дробные числа, а метод требует целыми и дополнительные переменные "
    "этих строк: решалась бы не задача с целыми x, а задача с этим лишним условием.\n\nУмножить "
    "эти строки до целых и решить задачу, как она записана? (Включится «Масштабировать дробные "
    "строки» в меню «Файл».)\n«Нет» — решить как есть.");
inline constexpr const char* kSaveReportMenu = QT_TRANSLATE_NOOP("TForm1", "Сохранить отчёт…");
inline constexpr const char* kPlotMenu = QT_TRANSLATE_NOOP("TForm1", "График");
inline constexpr const char* kExitMenu = QT_TRANSLATE_NOOP("TForm1", "Выход");
inline constexpr const char* kHelpMenu = QT_TRANSLATE_NOOP("TForm1", "Помощь");
inline constexpr const char* kHelpItem = QT_TRANSLATE_NOOP("TForm1", "О программе");
inline constexpr const char* kAboutItem = QT_TRANSLATE_NOOP("TForm1", "От автора");
// The File menu's list of the problem files opened or saved last.
inline constexpr const char* kRecentMenu = QT_TRANSLATE_NOOP("TForm1", "Недавние файлы");
inline constexpr const char* kClearRecent = QT_TRANSLATE_NOOP("TForm1", "Очистить список");
// %1 is the missing file's name.
inline constexpr const char* kRecentMissing =
    QT_TRANSLATE_NOOP("TForm1", "Файл «%1» не найден; он убран из списка недавних файлов");

// The menu "Правка" (also the grids' context menu).
inline constexpr const char* kEditMenu = QT_TRANSLATE_NOOP("TForm1", "Правка");
inline constexpr const char* kUndoMenu = QT_TRANSLATE_NOOP("TForm1", "Отменить");
inline constexpr const char* kRedoMenu = QT_TRANSLATE_NOOP("TForm1", "Повторить");
inline constexpr const char* kPasteMenu = QT_TRANSLATE_NOOP("TForm1", "Вставить");
// A paste of cells into the grids.
inline constexpr const char* kPasteNotNumber = QT_TRANSLATE_NOOP(
    "TForm1", "Ничего не вставлено: «%1» (строка %2, столбец %3 вставляемого блока) не число");
inline constexpr const char* kPasteNotSense =
    QT_TRANSLATE_NOOP("TForm1",
                      "Ничего не вставлено: «%1» (строка %2, столбец %3 вставляемого блока) не "
                      "знак ограничения ≤, ≥ или =");
inline constexpr const char* kPasteTooWide = QT_TRANSLATE_NOOP(
    "TForm1",
    "Ничего не вставлено: блок шире, чем столбцы таблицы от выбранной клетки до столбца b");
inline constexpr const char* kPasteObjectiveRows = QT_TRANSLATE_NOOP(
    "TForm1",
    "Ничего не вставлено: у целевой функции одна строка, а во вставляемом блоке строк %1");
// The 100 written here is the same window limit that kFileCountsOutOfRange states. %1 and %2 are
// the counts the block would need.
inline constexpr const char* kPastePast100 = QT_TRANSLATE_NOOP(
    "TForm1",
    "Для вставляемого блока нужно переменных: %1, ограничений: %2, а окно принимает не больше 100 "
    "тех и других. Вставить ту часть блока, которая помещается?");

// The file dialogs.
inline constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("TForm1", "Открыть файл с данными");
inline constexpr const char* kSaveTitle = QT_TRANSLATE_NOOP("TForm1", "Сохранение данных");
// Qt's file dialogs split filters at ";;" and read the patterns in parentheses. A translation may
// change the labels but must keep the patterns. The .tsk filter comes first.
inline constexpr const char* kProblemFilter = QT_TRANSLATE_NOOP(
    "TForm1", "Test file (*.tsk);;Формула (*.txt);;LP (*.lp);;MPS (*.mps);;All files (*)");
inline constexpr const char* kReportTitle = QT_TRANSLATE_NOOP("TForm1", "Сохранение отчёта");
// The report's format follows the chosen file's type: .html/.htm a page, .tex a LaTeX document,
// anything else the text.
inline constexpr const char* kReportFilter = QT_TRANSLATE_NOOP(
    "TForm1",
    "Текстовые файлы (*.txt);;Страница HTML (*.html *.htm);;Документ LaTeX (*.tex);;All files (*)");
// Asked before a save replaces a file.
inline constexpr const char* kReplaceFile =
    QT_TRANSLATE_NOOP("TForm1", "Файл «%1» уже существует. Заменить его?");
// Under the report: the names an LP or MPS file gave the variables.
inline constexpr const char* kVariableNames = QT_TRANSLATE_NOOP("TForm1", "Переменные: ");

// Messages.
// The desktop's caption for error boxes, in the window's language.
inline constexpr const char* kUnsolvableCaption = QT_TRANSLATE_NOOP("TForm1", "Ошибка");
inline constexpr const char* kUnsolvable = QT_TRANSLATE_NOOP("TForm1", "Задача неразрешима");
// %1 is a size in megabytes.
inline constexpr const char* kReportCut = QT_TRANSLATE_NOOP(
    "TForm1",
    "… отчёт слишком велик: показаны первые %1 МБ и последние строки, середина пропущена.");
// The report view's context menu.
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("TForm1", "Копировать");
inline constexpr const char* kSelectAll = QT_TRANSLATE_NOOP("TForm1", "Выделить всё");
// %1 receives the number of the current pass. kSolvingStart is the caption before any pass is
// counted.
inline constexpr const char* kSolving = QT_TRANSLATE_NOOP("TForm1", "Решение задачи… проход %1");
inline constexpr const char* kSolvingStart = QT_TRANSLATE_NOOP("TForm1", "Решение задачи…");
inline constexpr const char* kCancelSolve = QT_TRANSLATE_NOOP("TForm1", "Прервать");
// MainCompare's statement() fills %1 with the method box's text when no method is chosen. The text
// also counts the methods and quotes kLabel6.
inline constexpr const char* kSaveNeedsMethod = QT_TRANSLATE_NOOP(
    "TForm1",
    "Задачу можно сохранить только с одним из пяти методов списка «Метод, которым решаем»; "
    "текст «%1» не является названием метода");
// %1 is the file, %2 the variables and %3 the constraints.
inline constexpr const char* kFileCountsOutOfRange = QT_TRANSLATE_NOOP(
    "TForm1",
    "Файл «%1» содержит задачу с %2 переменными и %3 ограничениями; окно принимает от 1 до 100 "
    "переменных и ограничений");
inline constexpr const char* kReportWriteFailed =
    QT_TRANSLATE_NOOP("TForm1", "Не удалось сохранить отчёт в файл «%1»: %2");
inline constexpr const char* kOutOfMemory =
    QT_TRANSLATE_NOOP("TForm1", "Недостаточно памяти для решения задачи такого размера");

// The help page, one text of lines (trailing blanks belong to the text).
inline constexpr const char* kHelpText = QT_TRANSLATE_NOOP(
    "TForm1",
    "Для решения задачи с помощью данного приложения необходимо:\n"
    "\n"
    "     1)   Выставить нужное количество переменных и ограничений в полях\n"
    "\"Переменных\" и \"Ограничений\".\n"
    "\n"
    "     2)   Ввести коэффициенты при переменных в целевой функции (переменные \n"
    "указаны сверху) \n"
    "и установить \"max>\"  или \"min>\" для максимизации или минимизации функции.\n"
    "\n"
    "    3)   Ввести коэффициенты при переменных для ограничений в виде: \n"
    "Ax ≤ b  (или Ax ≥ b, Ax = b),  где x - вектор переменных, b - свободный  коэффициент ,   A - "
    "матрица  \n"
    "коэффициентов;  знак строки меняет щелчок или пробел, клавиши <, >, = ставят ≤, ≥, =;\n"
    "например для ограничения  \" 6*x1 + 2*x2 + 45*x3 <=23\" вводим:    \"  6  2  45  ≤  23  \".\n"
    "Если   среди коэффициентов есть нулевые, то их можно просто не вводить\n"
    "\n"
    "    4) Выбрать метод для решения. \n"
    "Если  выбран  \"Второй алгоритм Гомори\"  ,   то  нужно в списке   \"Ограничения \n"
    "на переменные\" отметить те переменные, на которые надо наложить \n"
    "ограничение целочисленности.\n"
    "Если  выбран   \" Алгоритм Дальтона и Ллевелина \"  ,  то  в  поле  \"Ограничения \n"
    "на переменные\" нужно ввести данные следующего вида: \n"
    "\" [название переменной] : [число] , ... , [число]\n"
    "   ...........................................................................\n"
    "   [название переменной] : [число] , ... , [число] . \" \n"
    "например: \n"
    "\"  x1: 1,2,3,4,5,6,10,15\n"
    "    x2:1,7,9. \"\n"
    "причем числа должны быть целого типа и введены в порядке возрастания\n"
    "\n"
    "    5) Нажать кнопку \"Решить\".");

}  // namespace ilp::ui::texts
