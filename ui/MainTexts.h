// Every text the main window shows, in one place. The texts are Russian; each goes through
// Tr() so that a translation could replace it without touching the window's code.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ilp::ui::texts {

inline QString Tr(const char* text) { return QCoreApplication::translate("TForm1", text); }

// The application and the window.
inline constexpr const char* kAppTitle = "Задача целочисленного линейного программирования";
inline constexpr const char* kTab1 = " Исходные данные ";
inline constexpr const char* kTab2 = "    Результат    ";
inline constexpr const char* kTab3 = "     Помощь     ";
inline constexpr const char* kTab4 = "     График     ";

// The input page: captions and hints.
inline constexpr const char* kVarHint = "Число переменных";
inline constexpr const char* kLimHint = "Число ограничений";
inline constexpr const char* kGo = "Решить";
inline constexpr const char* kGoHint = "Решить задачу выбраным методом";
inline constexpr const char* kOpen = "Открыть";
inline constexpr const char* kOpenHint = "Загрузить из файла";
inline constexpr const char* kSave = "Сохранить";
inline constexpr const char* kSaveHint = "Сохранить данные";
inline constexpr const char* kMax = "max>";
inline constexpr const char* kMin = "min>";
inline constexpr const char* kMmaxHint = "Максимизировать или минимизировать задачу?";
inline constexpr const char* kMetodHint = "Выберите метод решения";
inline constexpr const char* kDLVarHint = "Ограничения на переменные для алгоритма Дальтона и Ллевелина";
inline constexpr const char* kCIter = "Выводить все итерации";
inline constexpr const char* kExact = "Точная арифметика (дроби)";
inline constexpr const char* kExactHint =
    "Те же методы на рациональных числах: таблицы из несократимых дробей, без погрешностей округления";
inline constexpr const char* kExplain = "Пояснения";
inline constexpr const char* kExplainHint = "Добавить в отчёт пояснения для изучающих метод";
inline constexpr const char* kClear = "Очистить";
inline constexpr const char* kClearHint = "Очистить поля таблиц";
inline constexpr const char* kLabel3 = "Ограничения на переменные";
inline constexpr const char* kLabel2 = "Переменных";
inline constexpr const char* kLabel6 = "Метод которым решаем";
inline constexpr const char* kLabel1 = "Ограничений";
inline constexpr const char* kLabel5 = "Целевая функция";
inline constexpr const char* kLabel7 = "Ограничения в виде:";
inline constexpr const char* kLabel4 = "b>=Ax";

// The menu.
inline constexpr const char* kFileMenu = "Файл";
inline constexpr const char* kSaveMenu = "Сохранить";
inline constexpr const char* kOpenMenu = "Открыть";
inline constexpr const char* kGoMenu = "Решить";
inline constexpr const char* kSaveReportMenu = "Сохранить отчёт…";
inline constexpr const char* kPlotMenu = "График";
inline constexpr const char* kExitMenu = "Выход";
inline constexpr const char* kHelpMenu = "Помощь";
inline constexpr const char* kHelpItem = "О программе";
inline constexpr const char* kAboutItem = "От автора";

// The file dialogs.
inline constexpr const char* kOpenTitle = "Открыть файл с данными";
inline constexpr const char* kSaveTitle = "Сохранение данных";
inline constexpr const char* kProblemFilter =
    "Test file (*.tsk);;LP (*.lp);;MPS (*.mps);;All files (*)";
inline constexpr const char* kReportTitle = "Сохранение отчёта";
// The report's format follows the chosen file's type: .html/.htm a page, .tex a LaTeX document,
// anything else the text.
inline constexpr const char* kReportFilter =
    "Текстовые файлы (*.txt);;Страница HTML (*.html *.htm);;Документ LaTeX (*.tex);;All files (*)";
// Asked before a save replaces a file.
inline constexpr const char* kReplaceFile = "Файл «%1» уже существует. Заменить его?";
// Under the report: the names an LP or MPS file gave the variables.
inline constexpr const char* kVariableNames = "Переменные: ";

// Messages.
// The desktop's caption for error boxes, in the window's language.
inline constexpr const char* kUnsolvableCaption = "Ошибка";
inline constexpr const char* kUnsolvable = "Задача неразрешима";
inline constexpr const char* kReportCut =
    "… отчёт слишком велик: показаны первые %1 МБ и последние строки, середина пропущена.";
inline constexpr const char* kSolving = "Решение задачи… проход %1";
inline constexpr const char* kSolvingStart = "Решение задачи…";
inline constexpr const char* kCancelSolve = "Прервать";
inline constexpr const char* kSaveNeedsMethod =
    "Задачу можно сохранить только с одним из пяти методов списка «Метод которым решаем»; "
    "текст «%1» не является названием метода";
inline constexpr const char* kFileCountsOutOfRange =
    "Файл «%1» содержит задачу с %2 переменными и %3 ограничениями; окно принимает от 1 до 100 "
    "переменных и ограничений";
inline constexpr const char* kReportWriteFailed = "Не удалось сохранить отчёт в файл «%1»: %2";
inline constexpr const char* kOutOfMemory = "Недостаточно памяти для решения задачи такого размера";

// The help page, line by line (trailing blanks belong to the text).
inline constexpr const char* kHelpLines[] = {
    "Для решения задачи с помошью данного приложения необходимо:",
    "",
    "     1)   Выставить нужное количество переменных и ограничений в полях",
    "\"Переменных\" и \"Ограничений\".",
    "",
    "     2)   Ввести коэффициенты при переменных в целевой функции (переменные ",
    "указаны сверху) ",
    "и установить \"max>\"  или \"min>\" для максимизации или минимизации функции.",
    "",
    "    3)   Ввести коэффициенты при переменных для ограничений в виде: ",
    "b>=Ax ,  где x - вектор переменных, b - свободный  коэффициент ,   A - матрица  ",
    "коэффициентов;  ",
    "например для ограничения  \" 6*x1 + 2*x2 + 45*x3 <=23\" вводим:    \"  23  6  2  45  \".",
    "Если   среди коэффициентов есть нулевые, то их можно просто не вводить",
    "",
    "    4) Выбрать метод для решения. ",
    "Если  выбран  \"Второй алгоритм Гомори\"  ,   то  нужно в списке   \"Ограничения ",
    "на переменные\" отметить те переменные, на которые надо наложить ",
    "ограничение целочисленности.",
    "Если  выбран   \" Алгоритм Дальтона и Ллевелина \"  ,  то  в  поле  \"Ограничения ",
    "на переменные\" нужно ввести данные следующего вида: ",
    "\" [название переменной] : [число] , ... , [число]",
    "   ...........................................................................",
    "   [название переменной] : [число] , ... , [число] . \" ",
    "например: ",
    "\"  x1: 1,2,3,4,5,6,10,15",
    "    x2:1,7,9. \"",
    "причем числа должны быть целого типа и введены в порядке возрастания",
    "",
    "    5) Нажать кнопку \"Решить\".",
};

}  // namespace ilp::ui::texts
