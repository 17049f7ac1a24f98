// Every text of the picture tab and of `ilp-tutor plot`, in one place, through Tr() as the main
// window's texts.
#pragma once

#include "ui/MainTexts.h"

namespace ilp::ui::texts {

// The captions of the steps.
inline constexpr const char* kBeforeCuts = QT_TRANSLATE_NOOP("TForm1", "До первого отсечения: область задачи без целочисленности");
// QT_TRANSLATE_NOOP only marks each text for translation in the "TForm1" context and yields it
// unchanged; the translation happens when Tr() is called at run time. Since this text and the next
// start with a comma, they are tails appended to a caption, with the point in %1.
inline constexpr const char* kRelaxationOptimum = QT_TRANSLATE_NOOP("TForm1", ", оптимум релаксации %1");
inline constexpr const char* kTablePoint = QT_TRANSLATE_NOOP("TForm1", ", точка таблицы %1");
// The three fillers are, in order, the cut's number, the count of cuts and the cut's inequality.
inline constexpr const char* kCutStep = QT_TRANSLATE_NOOP("TForm1", "Отсечение %1 из %2: %3");
// The leading space and brackets let this tail follow the cut's inequality directly.
inline constexpr const char* kCutsOff = QT_TRANSLATE_NOOP("TForm1", " (отсекает %1)");
inline constexpr const char* kFinal = QT_TRANSLATE_NOOP("TForm1", "Итог: x1 = %1, x2 = %2, значение %3");
// %1 takes a reason; the four texts below are worded as lowercase fragments without a full stop.
inline constexpr const char* kFinalUnsolvable = QT_TRANSLATE_NOOP("TForm1", "Итог: задача неразрешима — %1");
inline constexpr const char* kNoFeasiblePoint = QT_TRANSLATE_NOOP("TForm1", "ограничения несовместны");
inline constexpr const char* kNoPointAfterCuts = QT_TRANSLATE_NOOP("TForm1", "после отсечений допустимых точек не осталось");
inline constexpr const char* kSumUnbounded = QT_TRANSLATE_NOOP("TForm1", "сумма x1 + x2 на области не ограничена");
inline constexpr const char* kCutWithoutPivot = QT_TRANSLATE_NOOP("TForm1", "у отсечения нет ведущего столбца");
// %1 is the pass limit that was reached.
inline constexpr const char* kFinalPassLimit =
    QT_TRANSLATE_NOOP("TForm1", "Итог: решение не завершено — достигнут предел числа проходов (%1)");
inline constexpr const char* kFinalCancelled = QT_TRANSLATE_NOOP("TForm1", "Итог: решение прервано");
inline constexpr const char* kFinalOutOfRange =
    QT_TRANSLATE_NOOP("TForm1", "Итог: решение не завершено — числа вышли за пределы диапазона");
inline constexpr const char* kFinalTimeLimit =
    QT_TRANSLATE_NOOP("TForm1", "Итог: решение не завершено — истекло время решения");

// Why there is no picture.
inline constexpr const char* kNoSolveYet = QT_TRANSLATE_NOOP("TForm1", "Рисунок появится после решения задачи с двумя переменными.");
// %1 is the problem's number of variables.
inline constexpr const char* kNotTwoVariables =
    QT_TRANSLATE_NOOP("TForm1", "Рисунок строится только для задач с двумя переменными, а в этой задаче их %1.");
inline constexpr const char* kNotSolved = QT_TRANSLATE_NOOP("TForm1", "Задача не решалась: рисовать нечего.");

// Notes on the picture.
inline constexpr const char* kUnboundedNote = QT_TRANSLATE_NOOP("TForm1", "неограниченная область (показана её часть)");
inline constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP("TForm1", "область пуста: ни одна точка x ≥ 0 не выполняет ограничения");
inline constexpr const char* kRemovesNothingNote = QT_TRANSLATE_NOOP("TForm1", "отсечение не задевает видимую часть области");
inline constexpr const char* kTooManyPointsNote = QT_TRANSLATE_NOOP("TForm1", "целых точек слишком много, чтобы их рисовать");
// %1 is how many more lines the legend leaves out.
inline constexpr const char* kLegendMore = QT_TRANSLATE_NOOP("TForm1", "… и ещё %1");
inline constexpr const char* kAnswerLabel = QT_TRANSLATE_NOOP("TForm1", "ответ");
inline constexpr const char* kObjectiveLabel = QT_TRANSLATE_NOOP("TForm1", "цель");
// A cut's tag on its line: its number.
inline constexpr const char* kCutTag = QT_TRANSLATE_NOOP("TForm1", "№%1");

// The controls of the tab.
inline constexpr const char* kFirstStepHint = QT_TRANSLATE_NOOP("TForm1", "К началу (Home)");
inline constexpr const char* kPreviousStepHint = QT_TRANSLATE_NOOP("TForm1", "Предыдущий шаг (←)");
inline constexpr const char* kNextStepHint = QT_TRANSLATE_NOOP("TForm1", "Следующий шаг (→)");
inline constexpr const char* kLastStepHint = QT_TRANSLATE_NOOP("TForm1", "К итогу (End)");
// The trailing ellipsis follows the usual convention for a command that opens a dialog first.
inline constexpr const char* kSavePicture = QT_TRANSLATE_NOOP("TForm1", "Сохранить рисунок…");
inline constexpr const char* kSavePictureTitle = QT_TRANSLATE_NOOP("TForm1", "Сохранение рисунка");
// The entries are separated by ";;", as Qt's file dialogs expect, and the PNG entry comes first.
inline constexpr const char* kPictureFilter = QT_TRANSLATE_NOOP("TForm1", "Рисунок PNG (*.png);;Рисунок SVG (*.svg);;All files (*)");
// %1 is the file's name and %2 the reason the write failed.
inline constexpr const char* kPictureWriteFailed = QT_TRANSLATE_NOOP("TForm1", "Не удалось сохранить рисунок в файл «%1»: %2");

}  // namespace ilp::ui::texts
