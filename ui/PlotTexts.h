// Every text of the picture tab and of `ilp-tutor plot`, in one place, through Tr() as the main
// window's texts.
#pragma once

#include "ui/MainTexts.h"

namespace ilp::ui::texts {

// The captions of the steps.
inline constexpr const char* kBeforeCuts = "До первого отсечения: область задачи без целочисленности";
inline constexpr const char* kRelaxationOptimum = ", оптимум релаксации %1";
inline constexpr const char* kTablePoint = ", точка таблицы %1";
inline constexpr const char* kCutStep = "Отсечение %1 из %2: %3";
inline constexpr const char* kCutsOff = " (отсекает %1)";
inline constexpr const char* kFinal = "Итог: x1 = %1, x2 = %2, значение %3";
inline constexpr const char* kFinalUnsolvable = "Итог: задача неразрешима — %1";
inline constexpr const char* kNoFeasiblePoint = "ограничения несовместны";
inline constexpr const char* kNoPointAfterCuts = "после отсечений допустимых точек не осталось";
inline constexpr const char* kSumUnbounded = "сумма x1 + x2 на области не ограничена";
inline constexpr const char* kCutWithoutPivot = "у отсечения нет ведущего столбца";
inline constexpr const char* kFinalPassLimit =
    "Итог: решение не завершено — достигнут предел числа проходов (%1)";
inline constexpr const char* kFinalCancelled = "Итог: решение прервано";
inline constexpr const char* kFinalOutOfRange =
    "Итог: решение не завершено — числа вышли за пределы диапазона";

// Why there is no picture.
inline constexpr const char* kNoSolveYet = "Рисунок появится после решения задачи с двумя переменными.";
inline constexpr const char* kNotTwoVariables =
    "Рисунок строится только для задач с двумя переменными, а в этой задаче их %1.";
inline constexpr const char* kNotSolved = "Задача не решалась: рисовать нечего.";

// Notes on the picture.
inline constexpr const char* kUnboundedNote = "неограниченная область (показана её часть)";
inline constexpr const char* kEmptyNote = "область пуста: ни одна точка x ≥ 0 не выполняет ограничения";
inline constexpr const char* kRemovesNothingNote = "отсечение не задевает видимую часть области";
inline constexpr const char* kTooManyPointsNote = "целых точек слишком много, чтобы их рисовать";
inline constexpr const char* kLegendMore = "… и ещё %1";
inline constexpr const char* kAnswerLabel = "ответ";
inline constexpr const char* kObjectiveLabel = "цель";

// The controls of the tab.
inline constexpr const char* kFirstStepHint = "К началу (Home)";
inline constexpr const char* kPreviousStepHint = "Предыдущий шаг (←)";
inline constexpr const char* kNextStepHint = "Следующий шаг (→)";
inline constexpr const char* kLastStepHint = "К итогу (End)";
inline constexpr const char* kSavePicture = "Сохранить рисунок…";
inline constexpr const char* kSavePictureTitle = "Сохранение рисунка";
inline constexpr const char* kPictureFilter = "Рисунок PNG (*.png);;Рисунок SVG (*.svg);;All files (*)";
inline constexpr const char* kPictureWriteFailed = "Не удалось сохранить рисунок в файл «%1»: %2";

}  // namespace ilp::ui::texts
