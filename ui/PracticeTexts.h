// Every text of the practice tab, in one place, through Tr() as the main window's texts. The
// verdicts, explanations, hints and the summary are the practice session's own (in the window's
// language); only the tab's captions and prompts are here.
#pragma once

#include "ui/MainTexts.h"

namespace ilp::ui::texts {

// QT_TRANSLATE_NOOP only records the text for the translation tools under the context "TForm1" and
// leaves the constant as the Russian text itself. The lookup through Tr() matches the exact source
// text, so the spaces around the caption are part of the key.
inline constexpr const char* kPracticeTab = QT_TRANSLATE_NOOP("TForm1", "    Практика    ");

// The controls.
inline constexpr const char* kPracticeRestart = QT_TRANSLATE_NOOP("TForm1", "Начать заново");
// The restart takes both the problem and the method from the input page, through the page's
// problem source. A cell there that cannot be read ends in kPracticeCannotStart instead of a
// practice.
inline constexpr const char* kPracticeRestartHint =
    QT_TRANSLATE_NOOP("TForm1", "Начать практику по задаче со страницы «Исходные данные» выбранным там методом");
inline constexpr const char* kPracticeAskTables = QT_TRANSLATE_NOOP("TForm1", "Заполнять таблицы");
// With the box ticked, each pivot is followed by a decision where the learner types the new
// table's cells.
inline constexpr const char* kPracticeAskTablesHint =
    QT_TRANSLATE_NOOP("TForm1", "После каждого поворота вписывать клетки новой таблицы");
inline constexpr const char* kPracticeOpen = QT_TRANSLATE_NOOP("TForm1", "Открыть практику…");
inline constexpr const char* kPracticeSave = QT_TRANSLATE_NOOP("TForm1", "Сохранить практику…");
inline constexpr const char* kPracticeExport = QT_TRANSLATE_NOOP("TForm1", "Экспорт в HTML…");
inline constexpr const char* kPracticeCheck = QT_TRANSLATE_NOOP("TForm1", "Проверить");
inline constexpr const char* kPracticeUnsolvable = QT_TRANSLATE_NOOP("TForm1", "Неразрешима");
inline constexpr const char* kPracticeHint = QT_TRANSLATE_NOOP("TForm1", "Подсказка");
inline constexpr const char* kPracticeShowAnswer = QT_TRANSLATE_NOOP("TForm1", "Показать ответ");
// This button and kPracticeOwn are the two ways to go on after a wrong table. One continues from
// the table the method gives, the other from the learner's own.
inline constexpr const char* kPracticeCorrected = QT_TRANSLATE_NOOP("TForm1", "Продолжить от исправленной таблицы");
inline constexpr const char* kPracticeOwn = QT_TRANSLATE_NOOP("TForm1", "Продолжить от своей");
inline constexpr const char* kPracticeValueLabel = QT_TRANSLATE_NOOP("TForm1", "Значение:");
inline constexpr const char* kPracticeCutLabel = QT_TRANSLATE_NOOP("TForm1", "Строка отсечения:");
inline constexpr const char* kPracticeNextTableLabel = QT_TRANSLATE_NOOP("TForm1", "Новая таблица:");

// What the session asks for.
inline constexpr const char* kPracticeNotStarted = QT_TRANSLATE_NOOP(
    "TForm1", "Нажмите «Начать заново»: практика пойдёт по задаче со страницы «Исходные данные» методом, выбранным там, в точной арифметике.");
inline constexpr const char* kPracticeAskPivotRow =
    QT_TRANSLATE_NOOP("TForm1", "Выберите строку поворота: щёлкните по строке таблицы или по её имени слева.");
// %1 is the pivot row already chosen, filled in with QString::arg.
inline constexpr const char* kPracticeAskPivotColumn =
    QT_TRANSLATE_NOOP("TForm1", "Выберите столбец поворота для строки %1: щёлкните по столбцу или по его имени сверху.");
// Cells may be left empty, so only the ones typed are checked.
inline constexpr const char* kPracticeAskNextTable =
    QT_TRANSLATE_NOOP("TForm1", "Впишите клетки таблицы после поворота (можно не все) и нажмите «Проверить».");
inline constexpr const char* kPracticeAskGeneratingRow =
    QT_TRANSLATE_NOOP("TForm1", "Выберите порождающую строку отсечения: щёлкните по строке таблицы.");
// %1 is the generating row just chosen. The example -7/3 shows that fractions are read as well as
// integers, since the practice runs in exact arithmetic.
inline constexpr const char* kPracticeAskCut =
    QT_TRANSLATE_NOOP("TForm1", "Впишите строку отсечения из строки %1 (целые числа или дроби, например -7/3) и нажмите «Проверить».");
// The final decision has two answers: a value typed into the field, or the claim that the problem
// has no solution.
inline constexpr const char* kPracticeAskFinal =
    QT_TRANSLATE_NOOP("TForm1", "Впишите значение целевой функции и нажмите «Проверить» или нажмите «Неразрешима».");
inline constexpr const char* kPracticeFinished = QT_TRANSLATE_NOOP("TForm1", "Практика окончена.");
// Once the learner continues from their own table, the method's path no longer applies. The
// following steps are checked against that table.
inline constexpr const char* kPracticeOffPathNote =
    QT_TRANSLATE_NOOP("TForm1", "Решение ушло с пути метода: шаги проверяются по вашей таблице.");

// Verdicts and faults.
inline constexpr const char* kPracticeRight = QT_TRANSLATE_NOOP("TForm1", "Верно.");
inline constexpr const char* kPracticeWrong = QT_TRANSLATE_NOOP("TForm1", "Неверно.");
// %1 is the text that could not be read, quoted back so the learner sees which field failed.
inline constexpr const char* kPracticeNotNumber =
    QT_TRANSLATE_NOOP("TForm1", "«%1» — не число: впишите целое число или дробь, например -7/3.");
inline constexpr const char* kPracticeNothingEntered = QT_TRANSLATE_NOOP("TForm1", "Не вписано ни одного числа.");
inline constexpr const char* kPracticeCannotStart = QT_TRANSLATE_NOOP("TForm1", "Практику начать нельзя: %1");
// Qt's file-dialog filter syntax: entries separated by ";;", each a description followed by its
// patterns in brackets.
inline constexpr const char* kPracticeFileFilter = QT_TRANSLATE_NOOP("TForm1", "Практика (*.json);;All files (*)");
inline constexpr const char* kPracticeHtmlFilter = QT_TRANSLATE_NOOP("TForm1", "Страница HTML (*.html *.htm);;All files (*)");
inline constexpr const char* kPracticeSaveTitle = QT_TRANSLATE_NOOP("TForm1", "Сохранение практики");
inline constexpr const char* kPracticeOpenTitle = QT_TRANSLATE_NOOP("TForm1", "Открытие практики");
inline constexpr const char* kPracticeExportTitle = QT_TRANSLATE_NOOP("TForm1", "Экспорт практики в HTML");
inline constexpr const char* kPracticeWriteFailed = QT_TRANSLATE_NOOP("TForm1", "Не удалось записать файл «%1».");
// %1 is the file's name and %2 the reason reading failed, after the colon.
inline constexpr const char* kPracticeReadFailed = QT_TRANSLATE_NOOP("TForm1", "Файл «%1» — не сохранённая практика: %2");
inline constexpr const char* kPracticePictureLater =
    QT_TRANSLATE_NOOP("TForm1", "Здесь появятся ваши отсечения на рисунке задачи.");
// Shown in place of the picture when the problem does not have exactly two variables, the case
// where the page has no scene.
inline constexpr const char* kPracticeNoPicture =
    QT_TRANSLATE_NOOP("TForm1", "Рисунок строится только для задач с двумя переменными.");

}  // namespace ilp::ui::texts
