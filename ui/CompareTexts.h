// Every text of the "Сравнение" tab and of the File menu's statement items, in one place, through
// Tr() as the main window's texts. The table's cells come from the core's message catalogue
// (teach/compare_table.h), in the same words as `ilp-tutor compare`.
#pragma once

#include "ui/MainTexts.h"

namespace ilp::ui::texts {

inline constexpr const char* kCompareTab = QT_TRANSLATE_NOOP("TForm1", "   Сравнение   ");
inline constexpr const char* kCompareButton = QT_TRANSLATE_NOOP("TForm1", "Сравнить");
inline constexpr const char* kCompareHint =
    QT_TRANSLATE_NOOP("TForm1", "Решить задачу со страницы «Исходные данные» всеми пятью методами и методом ветвей и границ (GLPK)");
inline constexpr const char* kCompareCancelHint = QT_TRANSLATE_NOOP("TForm1", "Остановить сравнение (Esc)");
inline constexpr const char* kCompareIdle =
    QT_TRANSLATE_NOOP("TForm1", "Нажмите «Сравнить», чтобы решить задачу всеми методами.");
inline constexpr const char* kCompareRunning = QT_TRANSLATE_NOOP("TForm1", "Решается методом %1 из 5: %2…");
inline constexpr const char* kCompareReference = QT_TRANSLATE_NOOP("TForm1", "Решается методом ветвей и границ (GLPK)…");
inline constexpr const char* kCompareDone = QT_TRANSLATE_NOOP("TForm1", "Сравнение закончено за %1 с.");
inline constexpr const char* kCompareCancelled =
    QT_TRANSLATE_NOOP("TForm1", "Сравнение прервано: показаны методы, решённые до этого.");
inline constexpr const char* kCompareNeedsMarks =
    QT_TRANSLATE_NOOP("TForm1", "Метод %1 не запускался: в задаче нет целых переменных, а без них он решил бы задачу без условия целочисленности. Отметьте переменные в списке «Ограничения на переменные».");
inline constexpr const char* kCompareNeedsValueSets =
    QT_TRANSLATE_NOOP("TForm1", "Метод %1 не запускался: в задаче нет множеств значений, а без них он решил бы задачу без условия целочисленности. Задайте их в поле «Ограничения на переменные».");
inline constexpr const char* kCompareNotApplicable = QT_TRANSLATE_NOOP("TForm1", "Метод %1 не применим: %2");
// The chart.
inline constexpr const char* kChartTitle =
    QT_TRANSLATE_NOOP("TForm1", "Граница целевой функции после каждого отсечения");
inline constexpr const char* kChartCutAxis = QT_TRANSLATE_NOOP("TForm1", "Номер отсечения (0 — до отсечений)");
inline constexpr const char* kChartBoundAxis = QT_TRANSLATE_NOOP("TForm1", "Граница");
inline constexpr const char* kChartReference = QT_TRANSLATE_NOOP("TForm1", "Оптимум GLPK");
inline constexpr const char* kChartEmpty =
    QT_TRANSLATE_NOOP("TForm1", "Ни один метод не дошёл до первой границы: рисовать нечего.");

// The File menu: the problem's statement, as a problem sheet gives it (without the answer).
inline constexpr const char* kSaveStatementMenu = QT_TRANSLATE_NOOP("TForm1", "Сохранить условие…");
inline constexpr const char* kPrintStatementMenu = QT_TRANSLATE_NOOP("TForm1", "Печать условия…");
inline constexpr const char* kSaveStatementTitle = QT_TRANSLATE_NOOP("TForm1", "Сохранить условие задачи");
inline constexpr const char* kPrintStatementTitle = QT_TRANSLATE_NOOP("TForm1", "Печать условия задачи");
inline constexpr const char* kStatementFilter =
    QT_TRANSLATE_NOOP("TForm1", "Страница HTML (*.html *.htm);;Документ LaTeX (*.tex)");

}  // namespace ilp::ui::texts
