// The texts of the solve's map on the result page and of its commands, marked for lupdate in the
// window's context like every other text of the window (ui/MainTexts.h).
#pragma once

#include <QCoreApplication>

namespace ilp::ui::texts {

inline constexpr const char* kMapStep = QT_TRANSLATE_NOOP("TForm1", "Шаг");
inline constexpr const char* kMapSummary = QT_TRANSLATE_NOOP("TForm1", "Что сделано");
inline constexpr const char* kCutsOnly = QT_TRANSLATE_NOOP("TForm1", "Только отсечения");
inline constexpr const char* kCutsOnlyHint =
    QT_TRANSLATE_NOOP("TForm1", "Показать в карте решения только отсечения");
inline constexpr const char* kMapHint =
    QT_TRANSLATE_NOOP("TForm1", "Карта решения: щелчок по шагу показывает его в отчёте; F8 и Shift+F8 — следующее и предыдущее отсечение");
// After a step's summary when its lines are not in the report shown.
inline constexpr const char* kNotInReport = QT_TRANSLATE_NOOP("TForm1", " (нет в отчёте)");
inline constexpr const char* kNotInReportHint =
    QT_TRANSLATE_NOOP("TForm1", "Строк этого шага нет в отчёте: отчёт выведен без промежуточных итераций или слишком велик и его середина пропущена");
inline constexpr const char* kNextCutMenu = QT_TRANSLATE_NOOP("TForm1", "Следующее отсечение");
inline constexpr const char* kPreviousCutMenu = QT_TRANSLATE_NOOP("TForm1", "Предыдущее отсечение");
// The help page's part on the map, after its steps.
inline constexpr const char* kHelpMap = QT_TRANSLATE_NOOP(
    "TForm1",
    "\n"
    "    6) На странице \"Результат\" слева от отчёта — карта решения: его шаги с номерами\n"
    "(2.3 — третий шаг второго прохода; 0.1, 0.2, … — шаги до первого прохода), каждый\n"
    "одной строкой. Щелчок по шагу показывает его в отчёте и выделяет его строки;\n"
    "\"Только отсечения\" оставляет в карте одни отсечения; F8 и Shift+F8 (меню \"Файл\")\n"
    "переходят к следующему и предыдущему отсечению. Те же номера шагов стоят в отчётах\n"
    "HTML и LaTeX и в шагах JSON (ilp-tutor solve --steps).");

}  // namespace ilp::ui::texts
