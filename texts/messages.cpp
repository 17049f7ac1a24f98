/*
 * Keeps every user-facing text of the program, in Russian and in English, in one constant table,
 * and fills the numbered placeholders in those texts. Text picks an entry's string by indexing the
 * table with the Msg id, Format replaces {1} to {9} with its arguments, and Message chains the
 * two. Two compile-time checks bind the table to the enum: it has exactly Msg::Count entries, each
 * sits at the index of its own id, and each has both texts non-empty. So Text needs no search and
 * never returns null. A new message therefore needs its id and its entry at the same position, or
 * the build stops.
 */
#include "texts/messages.h"

#include <cstddef>
#include <iterator>

namespace ilp {
namespace {

// One row of the catalogue: the id it belongs to and its two texts. The id is used only by the
// compile-time order check; Text finds an entry by its position and never compares ids.
struct Entry {
    // Must equal the entry's index in kEntries; EveryEntryInPlaceAndComplete fails the build
    // otherwise.
    Msg id;
    // The text for Language::Russian, which is also chosen for every language that is not English.
    // It points at a string literal, so the pointer Text hands out stays valid for the whole run.
    const char* russian;
    // The text for Language::English. Format fills placeholders by their number, not their place,
    // so the two texts may put the same placeholders in different orders.
    const char* english;
};

// One entry per id, in the order of the enum; the checks below hold the table to that.
constexpr Entry kEntries[] = {
    // The text report and the HTML and LaTeX writers.
    {Msg::ReportExactHeading, "{1} (точная арифметика):", "{1} (exact arithmetic):"},
    {Msg::ReportInitialTable, "Исходная таблица:", "Initial table:"},
    {Msg::ReportOneMoreConstraint,
     "Дополним еще одним ограничением:", "One more constraint is added:"},
    {Msg::ReportLeftOutOfSum,
     "Не входят ни в одно ограничение и с ростом не улучшают целевую функцию, поэтому в сумму S "
     "не включены (значение 0 для них не хуже любого другого): {1}",
     "In no constraint and not improving the objective as they grow, so left out of the sum S "
     "(the value 0 is as good for them as any): {1}"},
    {Msg::ReportLNormalTable, "l-нормальная таблица:", "l-normal table:"},
    {Msg::ReportCut, "Отсечение:", "Cut:"},
    {Msg::ReportObjectiveValue, "Значение целевой функции:", "Objective function value:"},
    {Msg::ReportCancelled, "Решение прервано пользователем.",
     "The solve was cancelled by the user."},
    {Msg::ReportPassLimit, "Решение не завершено: достигнут предел числа отсечений ({1}).",
     "The solve is unfinished: the limit on the number of cuts ({1}) was reached."},
    {Msg::ReportPivotLimit,
     "Решение не завершено: достигнут предел числа шагов симплекс-метода ({1}).",
     "The solve is unfinished: the limit on the number of simplex steps ({1}) was reached."},
    {Msg::ReportOutOfRange,
     "Решение не завершено: числа в таблице вышли за пределы допустимого диапазона.",
     "The solve is unfinished: the numbers in the table went beyond the admissible range."},
    {Msg::ReportNumbersTooLong,
     "Решение не завершено: числители и знаменатели дробей в таблице превысили {1} бит.",
     "The solve is unfinished: the numerators and denominators of the fractions in the table "
     "exceeded {1} bits."},
    {Msg::ReportWorkLimit,
     "Решение не завершено: точная арифметика превысила предел работы ({1} бит в таблицах "
     "поворотов).",
     "The solve is unfinished: exact arithmetic exceeded its work limit ({1} bits in the tables "
     "of the pivots)."},
    {Msg::ReportTableTooLong, "Решение не завершено: дроби таблицы вместе превысили {1} бит.",
     "The solve is unfinished: the fractions of the table together exceeded {1} bits."},
    {Msg::ReportTimeLimit, "Решение не завершено: истекло время решения ({1} с).",
     "The solve is unfinished: the time for the solve ({1} s) ran out."},
    {Msg::Unsolvable, "Задача неразрешима", "The problem is unsolvable"},
    {Msg::CaptionInitialTable, "Исходная таблица", "Initial table"},
    {Msg::CaptionOneMoreConstraint, "Дополним еще одним ограничением (строка {1})",
     "One more constraint is added (row {1})"},
    {Msg::CaptionPivot, "Поворот {1}: {2} выходит из базиса, {3} входит",
     "Pivot {1}: {2} leaves the basis, {3} enters"},
    {Msg::CaptionLNormalTable, "l-нормальная таблица", "l-normal table"},
    {Msg::CaptionCut, "Отсечение {1} (из строки {2})", "Cut {1} (from row {2})"},
    {Msg::CaptionAfterCutPivot, "Таблица после поворота на отсечении",
     "The table after the pivot on the cut"},
    {Msg::CaptionLastTable, "Последняя таблица", "Last table"},
    {Msg::ReportUpperBound,
     "Верхняя граница значения целевой функции по последней таблице (решение не завершено, это "
     "не ответ):",
     "Upper bound on the objective function value from the last table (the solve is unfinished; "
     "this is not an answer):"},
    {Msg::ReportLowerBound,
     "Нижняя граница значения целевой функции по последней таблице (решение не завершено, это "
     "не ответ):",
     "Lower bound on the objective function value from the last table (the solve is unfinished; "
     "this is not an answer):"},
    {Msg::ReportLastValue,
     "Значение целевой функции в последней таблице (решение не завершено, это не ответ):",
     "Objective function value in the last table (the solve is unfinished; this is not an "
     "answer):"},
    {Msg::VerdictNoFeasiblePoint,
     "Задача неразрешима: ограничения несовместны — нет ни одной точки x ≥ 0, удовлетворяющей "
     "всем ограничениям.",
     "The problem is unsolvable: the constraints are inconsistent — no point x ≥ 0 satisfies "
     "them all."},
    {Msg::VerdictNoIntegerPoint,
     "Задача неразрешима: после отсечений не осталось ни одной точки с требуемой "
     "целочисленностью — целочисленного решения нет.",
     "The problem is unsolvable: after the cuts no point with the required integrality is "
     "left — there is no integer solution."},
    {Msg::VerdictNoValueSetPoint,
     "Задача неразрешима: после отсечений не осталось ни одной точки со значениями из заданных "
     "множеств — решения нет.",
     "The problem is unsolvable: after the cuts no point with values from the given sets is "
     "left — there is no solution."},
    {Msg::VerdictObjectiveUnbounded,
     "Задача неразрешима: целевая функция не ограничена — переменная {1} не входит ни в одно "
     "ограничение, а с её ростом целевая функция неограниченно улучшается.",
     "The problem is unsolvable: the objective function is unbounded — the variable {1} is in "
     "no constraint, and the objective improves without bound as it grows."},
    {Msg::VerdictSumUnbounded,
     "Задача неразрешима для метода: сумма переменных не ограничена на множестве допустимых "
     "решений, поэтому нельзя построить ограничивающую строку для l-нормальной таблицы (сама "
     "целевая функция при этом может быть ограничена).",
     "The problem is unsolvable for the method: the sum of the variables is unbounded on the "
     "feasible set, so no bounding row can be formed for an l-normal table (the objective "
     "function itself may be bounded)."},
    {Msg::GlanceAnswer, "Ответ: {1}; значение целевой функции: {2}",
     "Answer: {1}; objective function value: {2}"},
    {Msg::GlanceUnfinished, "Ответа нет: решение не завершено (причина — в конце отчёта).",
     "No answer: the solve is unfinished (the reason is at the end of the report)."},
    {Msg::LatexColumnsPart, "(столбцы {1} из {2})", "(columns, part {1} of {2})"},

    // The explanations.
    {Msg::ExplainIntro, "Пояснения для изучающих метод (в вычислениях они не участвуют).",
     "Explanations for learners of the method (they take no part in the computation)."},
    {Msg::ExplainProblem, "Задача: {1}", "Problem: {1}"},
    {Msg::ExplainSubjectTo, "при ограничениях:", "subject to:"},
    {Msg::ExplainConstraintLine, "  {1} ≤ {2}   (ограничение {3})",
     "  {1} ≤ {2}   (constraint {3})"},
    {Msg::ExplainAllIntegerWithSlacks,
     "Целыми должны быть все переменные {1}, а также остаточные переменные ограничений {2}: этот "
     "метод требует целочисленности всех переменных таблицы, поэтому при дробных коэффициентах "
     "или правых частях ограничений целого решения может не быть.",
     "All the variables {1} must be integer, and so must the constraints' slack variables {2}: "
     "this method demands that every variable of the table be integer, so with fractional "
     "coefficients or right-hand sides there may be no integer solution."},
    {Msg::ExplainAllInteger, "Целыми должны быть все переменные {1}.",
     "All the variables {1} must be integer."},
    {Msg::ExplainNoneMarked,
     "Ни одна переменная не отмечена как целая: задача решается как обычная задача линейного "
     "программирования.",
     "No variable is marked integer: the problem is solved as an ordinary linear programming "
     "problem."},
    {Msg::ExplainMarked,
     "Целыми должны быть отмеченные переменные: {1} (переменные с номерами больше {2} — "
     "остаточные переменные ограничений); остальные могут быть дробными.",
     "The marked variables must be integer: {1} (the variables numbered above {2} are the "
     "constraints' slack variables); the others may be fractional."},
    {Msg::ExplainValueSetsIntro,
     "Допустимые значения (как они прочитаны из списка; значение 0 допустимо всегда):",
     "Admissible values (as read from the list; the value 0 is always admissible):"},
    {Msg::ExplainNoValueSets, "  (ни одного набора не прочитано: ограничений на значения нет)",
     "  (no set was read: the values are not restricted)"},
    {Msg::ExplainOthersAnyValue,
     "Остальные переменные могут принимать любые неотрицательные значения.",
     "The other variables may take any non-negative value."},
    {Msg::ExplainLegendTable,
     "Как читать таблицу: каждая строка — переменная; в столбце «1» её текущее значение, в "
     "столбце «-xk» — коэффициент при −xk, то есть строка xi означает xi = (столбец «1») + "
     "Σ (коэффициент)·(−xk) по переменным столбцов.",
     "How to read the table: each row is a variable; the column “1” holds its current value, the "
     "column “-xk” the coefficient of −xk, so the row xi means xi = (column “1”) + "
     "Σ (coefficient)·(−xk) over the variables of the columns."},
    {Msg::ExplainLegendMax,
     "x0 — целевая функция: x0 = c·x, поэтому в её строке стоят коэффициенты целевой функции со "
     "знаком «минус».",
     "x0 is the objective function: x0 = c·x, so its row holds the objective function's "
     "coefficients with the sign reversed."},
    {Msg::ExplainLegendMin,
     "x0 — целевая функция со знаком «минус»: таблица всегда максимизирует, а min c·x = "
     "−max(−c·x), поэтому x0 = −c·x и в её строке стоят сами коэффициенты c.",
     "x0 is the objective function with the sign reversed: the table always maximises, and "
     "min c·x = −max(−c·x), so x0 = −c·x and its row holds the coefficients c themselves."},
    {Msg::ExplainLegendOriginal, "{1} — исходные переменные; сейчас все они вне базиса и равны 0.",
     "{1}: the original variables; at present all of them are non-basic and equal to 0."},
    {Msg::ExplainLegendSlack, "{1} — остаточная переменная ограничения {2}: {1} = {3} − ({4}) ≥ 0.",
     "{1} is the slack variable of constraint {2}: {1} = {3} − ({4}) ≥ 0."},
    {Msg::ExplainLegendSlacks,
     "{1} — остаточные переменные ограничений 1…{2}: (правая часть) − (левая часть) ≥ 0.",
     "{1}: the slack variables of constraints 1…{2}: (right-hand side) − (left-hand side) ≥ 0."},
    {Msg::ExplainLegendBoundSlack,
     "{1} — остаточная переменная границы {2} ≤ {3} (наибольшее допустимое значение).",
     "{1} is the slack variable of the bound {2} ≤ {3} (the largest admissible value)."},
    {Msg::ExplainBoundingSum,
     "Число {1} выше — это S, наибольшее значение суммы {2} на множестве допустимых решений без "
     "условия целочисленности (найдено вспомогательной задачей).",
     "The number {1} above is S, the largest value of the sum {2} over the feasible solutions "
     "without the integrality condition (found by an auxiliary problem)."},
    {Msg::ExplainBoundingRow,
     "Исходная таблица не l-нормальна (не каждый столбец лексикографически положителен), а "
     "двойственный симплекс-метод начинается с l-нормальной таблицы. Поэтому добавлена строка "
     "{1}: ограничение {2} ≤ {3} (ближайшее целое больше S). Оно не отсекает ни одной допустимой "
     "точки, а поворот на этой строке делает все столбцы лексикографически положительными.",
     "The initial table is not l-normal (not every column is lexicographically positive), and "
     "the dual simplex method starts from an l-normal table. So the row {1} is added: the "
     "constraint {2} ≤ {3} (the nearest integer above S). It cuts off no feasible point, and a "
     "pivot on this row makes every column lexicographically positive."},
    {Msg::ExplainPivot,
     "Поворот: {1} выходит из базиса (становится столбцом), {2} входит в базис. {3}",
     "Pivot: {1} leaves the basis (becomes a column), {2} enters the basis. {3}"},
    {Msg::ExplainPivotNormalising,
     "Строка — добавленное ограничение, столбец — лексикографически наименьший, чтобы после "
     "поворота все столбцы стали лексикографически положительными.",
     "The row is the added constraint, the column the lexicographically smallest one, so that "
     "after the pivot every column is lexicographically positive."},
    {Msg::ExplainPivotDualSimplex,
     "Правило двойственного симплекс-метода: строка — с наименьшим (отрицательным) значением в "
     "столбце «1»; столбец — среди отрицательных элементов этой строки тот, где отношение "
     "элемента строки x0 к модулю элемента строки наименьшее.",
     "The rule of the dual simplex method: the row is the one with the smallest (negative) value "
     "in the column “1”; the column, among the negative entries of that row, the one where the "
     "ratio of the x0 row's entry to the absolute value of the row's entry is smallest."},
    {Msg::ExplainPivotAllIntegerCut,
     "Строка — отсечение; столбец — среди столбцов с отрицательным элементом производящей строки "
     "тот, где элемент строки x0 наименьший. Ведущий элемент равен −1, поэтому таблица остаётся "
     "целочисленной.",
     "The row is the cut; the column, among the columns with a negative entry in the generating "
     "row, the one with the smallest entry in the row x0. The pivot element is −1, so the table "
     "stays integral."},
    {Msg::ExplainPivotCut,
     "Строка — отсечение (её значение отрицательно, текущая точка ему не удовлетворяет); "
     "столбец — по правилу двойственного симплекс-метода (наименьшее отношение элемента строки x0 "
     "к модулю элемента строки).",
     "The row is the cut (its value is negative: the current point does not satisfy it); the "
     "column by the rule of the dual simplex method (the smallest ratio of the x0 row's entry to "
     "the absolute value of the row's entry)."},
    {Msg::ExplainLNormal, "Таблица l-нормальна: двойственный симплекс-метод может начинаться.",
     "The table is l-normal: the dual simplex method can start."},
    {Msg::ExplainCutAllIntegerLoop,
     "Отсечение {1}: производящая строка {2} — первая строка с отрицательным значением среди "
     "строк x1, x2, … ({2} = {3}): точка таблицы ещё не допустима.",
     "Cut {1}: the generating row is {2}, the first row with a negative value among the rows x1, "
     "x2, … ({2} = {3}): the table's point is not feasible yet."},
    {Msg::ExplainCutFractional,
     "Отсечение {1}: производящая строка {2} — первая строка с дробным значением среди строк x1, "
     "x2, … (строка целевой функции x0 не проверяется): {2} = {3}; строки проверяются по порядку "
     "номеров, поэтому из нескольких строк с дробными значениями берётся первая.",
     "Cut {1}: the generating row is {2}, the first row with a fractional value among the rows x1, "
     "x2, … (the objective's row x0 is not tested): {2} = {3}; the rows are checked in the order "
     "of their numbers, so of several rows with fractional values the first is taken."},
    {Msg::ExplainCutObjectiveRow,
     "Отсечение {1}: производящая строка x0 — строка целевой функции: все коэффициенты целевой "
     "функции целые, значит в целочисленной точке её значение целое, а в таблице оно дробное "
     "(x0 = {2}); в точной арифметике первый алгоритм строит отсечение сначала по этой строке.",
     "Cut {1}: the generating row is x0, the objective's row: every objective coefficient is an "
     "integer, so the objective is an integer at an integer point, while the table's value is "
     "fractional (x0 = {2}); in exact arithmetic the first algorithm takes this row first."},
    {Msg::ExplainCutMarked,
     "Отсечение {1}: производящая строка {2} — первая сверху строка переменной, отмеченной как "
     "целая, с дробным значением ({2} = {3}).",
     "Cut {1}: the generating row is {2}, the topmost row of a variable marked integer that has a "
     "fractional value ({2} = {3})."},
    {Msg::ExplainCutValueSets,
     "Отсечение {1}: производящая строка {2} — первая сверху строка переменной с недопустимым "
     "значением ({2} = {3} нет среди допустимых значений).",
     "Cut {1}: the generating row is {2}, the topmost row of a variable with an inadmissible value "
     "({2} = {3} is not among the admissible values)."},
    {Msg::ExplainFractionalParts, "Дробные части её элементов: {1}.",
     "The fractional parts of its entries: {1}."},
    {Msg::ExplainFractionalPartAt, "при −{1}: {{2}} = {3}", "at −{1}: {{2}} = {3}"},
    {Msg::ExplainCutGomoryFirst,
     "Отсечение первого алгоритма: Σ {a_j}·x_j ≥ {a_0} по переменным столбцов.",
     "The cut of the first algorithm: Σ {a_j}·x_j ≥ {a_0} over the variables of the columns."},
    {Msg::ExplainCutGomorySecond,
     "Отсечение второго алгоритма: для целых переменных столбцов берётся {a_j} или "
     "{a_0}(1 − {a_j})/(1 − {a_0}), для остальных a_j или −{a_0}·a_j/(1 − {a_0}); сумма должна "
     "быть не меньше {a_0}.",
     "The cut of the second algorithm: for the integer variables of the columns it takes {a_j} or "
     "{a_0}(1 − {a_j})/(1 − {a_0}), for the others a_j or −{a_0}·a_j/(1 − {a_0}); the sum must "
     "be at least {a_0}."},
    {Msg::ExplainCutDantzig,
     "Отсечение Данцига: хотя бы одна переменная вне базиса должна стать не меньше 1 (сумма "
     "переменных столбцов ≥ 1).",
     "Dantzig's cut: at least one non-basic variable must become at least 1 (the sum of the "
     "columns' variables ≥ 1)."},
    {Msg::ExplainCutDaltonLlewellyn,
     "Отсечение Далтона и Ллевелина: значение должно перейти к соседнему допустимому значению "
     "снизу или сверху.",
     "Dalton and Llewellyn's cut: the value must move to the neighbouring admissible value below "
     "or above."},
    {Msg::ExplainCutAllInteger,
     "Полностью целочисленное отсечение: строка делится на λ (модуль наименьшего её элемента при "
     "переменных) и округляется вниз.",
     "The all-integer cut: the row is divided by λ (the absolute value of its smallest entry at "
     "the variables) and rounded down."},
    {Msg::ExplainCutNonBasic,
     "Отсечение в переменных вне базиса: {1} ≥ {2} (его остаточная переменная {3}).",
     "The cut in the non-basic variables: {1} ≥ {2} (its slack variable is {3})."},
    {Msg::ExplainCutOriginal, "То же в исходных переменных: {1} ≤ {2}.",
     "The same in the original variables: {1} ≤ {2}."},
    {Msg::ExplainRowNote, " (строка {1})", " (row {1})"},
    {Msg::ExplainNoFeasiblePoint,
     "Задача неразрешима: ограничения несовместны — нет ни одной точки x ≥ 0, удовлетворяющей "
     "всем ограничениям{1}: значение строки отрицательно, а отрицательных элементов, которые "
     "могли бы его увеличить, в ней нет.",
     "The problem is unsolvable: the constraints are inconsistent — no point x ≥ 0 satisfies all "
     "the constraints{1}: the row's value is negative, and it has no negative entries that could "
     "increase it."},
    {Msg::ExplainTrySigns, "Что попробовать: проверьте знаки и правые части ограничений.",
     "What to try: check the signs and the right-hand sides of the constraints."},
    {Msg::ExplainNoPointAfterCuts,
     "Задача неразрешима: после отсечений не осталось ни одной точки с требуемой "
     "целочисленностью{1}.",
     "The problem is unsolvable: after the cuts no point with the required integrality is "
     "left{1}."},
    {Msg::ExplainSumUnbounded,
     "Задача неразрешима для метода: сумма переменных не ограничена на множестве допустимых "
     "решений, поэтому нельзя построить ограничивающую строку для l-нормальной таблицы.",
     "The problem is unsolvable for the method: the sum of the variables is unbounded on the "
     "feasible set, so no bounding row can be built for the l-normal table."},
    {Msg::ExplainFreeVariableUnbounded,
     "Задача неразрешима: переменная {1} не входит ни в одно ограничение, а с её ростом растёт "
     "целевая функция, поэтому целевая функция не ограничена.",
     "The problem is unsolvable: the variable {1} is in no constraint, and the objective grows "
     "as it grows, so the objective is unbounded."},
    {Msg::ExplainTryBounds, "Что попробовать: добавьте ограничения сверху на переменные.",
     "What to try: add upper bounds on the variables."},
    {Msg::ExplainCutWithoutPivot,
     "Задача неразрешима: у построенного отсечения{1} нет ведущего столбца — ему не "
     "удовлетворяет ни одна точка, значит точек с требуемой целочисленностью нет.",
     "The problem is unsolvable: the cut just made{1} has no pivot column — no point satisfies "
     "it, so there are no points with the required integrality."},
    {Msg::ExplainDataReason,
     "Причина может быть в данных: метод требует целыми и остаточные переменные ограничений, а "
     "при дробных коэффициентах или правых частях они целыми быть не могут. Что попробовать: "
     "второй алгоритм Гомори, отметив целыми только нужные переменные.",
     "The cause may lie in the data: the method demands that the constraints' slack variables be "
     "integer too, and with fractional coefficients or right-hand sides they cannot be. What to "
     "try: Gomory's second algorithm, with only the variables that must be integer marked."},
    {Msg::ExplainTryIntegerPoints,
     "Что попробовать: проверьте, есть ли у задачи целые точки; для части целых переменных "
     "подходит второй алгоритм Гомори.",
     "What to try: check whether the problem has integer points at all; where only some "
     "variables must be integer, Gomory's second algorithm suits."},
    {Msg::ExplainPivotLimit,
     "Решение не закончено: достигнут предел числа шагов симплекс-метода ({1}); последняя "
     "таблица — не ответ.",
     "The solve is not finished: the limit on the number of simplex steps ({1}) was reached; the "
     "last table is not an answer."},
    {Msg::ExplainPassLimit,
     "Решение не закончено: достигнут предел числа отсечений ({1}); последняя таблица — не ответ. "
     "Что попробовать: увеличить предел (параметр --max-passes) или другой метод.",
     "The solve is not finished: the limit on the number of cuts ({1}) was reached; the last "
     "table is not an answer. What to try: a higher limit (the option --max-passes) or another "
     "method."},
    {Msg::ExplainFixedPassLimit,
     "Решение не закончено: достигнут предел числа отсечений ({1}); последняя таблица — не ответ. "
     "У этого метода предел свой и постоянный ({1}); параметр --max-passes его не меняет. "
     "Что попробовать: первый или второй алгоритм Гомори (их предел задаёт --max-passes) или "
     "точную арифметику (--exact).",
     "The solve is not finished: the limit on the number of cuts ({1}) was reached; the last "
     "table is not an answer. This method's limit is its own and fixed ({1}); the option "
     "--max-passes "
     "does not change it. What to try: Gomory's first or second algorithm (their limit is set by "
     "--max-passes) or exact arithmetic (--exact)."},
    {Msg::ExplainCancelled, "Решение прервано: последняя таблица — не ответ.",
     "The solve was cancelled: the last table is not an answer."},
    {Msg::ExplainOutOfRange,
     "Решение не закончено: числа в таблице вышли за пределы допустимого диапазона; попробуйте "
     "уменьшить масштаб коэффициентов.",
     "The solve is not finished: the numbers in the table went beyond the admissible range; try "
     "scaling the coefficients down."},
    {Msg::ExplainNumbersTooLong,
     "Решение не закончено: числители и знаменатели дробей в таблице превысили {1} бит; "
     "последняя таблица — не ответ.",
     "The solve is not finished: the numerators and denominators of the fractions in the table "
     "exceeded {1} bits; the last table is not an answer."},
    {Msg::ExplainExactWorkLimit,
     "Решение не закончено: точные дроби стали так длинны, что решение не окончилось бы за "
     "разумное время; последняя таблица — не ответ. Попробуйте решить без точной арифметики.",
     "The solve is not finished: the exact fractions grew so long that the solve would not end in "
     "a reasonable time; the last table is not an answer. Try solving without exact arithmetic."},
    {Msg::ExplainTimeLimit,
     "Решение не закончено: истекло время решения ({1} с); последняя таблица — не ответ.",
     "The solve is not finished: the time for the solve ({1} s) ran out; the last table is not "
     "an answer."},
    {Msg::ExplainAnswer, "Ответ: {1}, значение {2}; отсечений: {3}",
     "Answer: {1}, value {2}; cuts: {3}"},
    {Msg::ExplainCheckHeading,
     "Проверка по исходной задаче:", "Check against the problem as entered:"},
    {Msg::ExplainCheckConstraint, "  ограничение {1}: {2} ≤ {3}", "  constraint {1}: {2} ≤ {3}"},
    {Msg::ExplainCheckValue, "  значение: {1}", "  value: {1}"},
    {Msg::ExplainCheckSummary,
     "Проверка ответа: ограничения {1}; целочисленность, которой требует метод, — {2}; значение "
     "целевой функции {3}; строка x0 {4}.",
     "Answer check: the constraints {1}; the integrality the method demands: {2}; the objective "
     "function value {3}; the row x0 {4}."},
    {Msg::ExplainFeasibleYes, "выполнены", "hold"},
    {Msg::ExplainFeasibleNo, "НЕ выполнены", "do NOT hold"},
    {Msg::ExplainIntegralYes, "есть", "present"},
    {Msg::ExplainIntegralNo, "НЕТ", "ABSENT"},
    {Msg::ExplainValueYes, "совпадает с c·x", "equals c·x"},
    {Msg::ExplainValueNo, "НЕ совпадает с c·x", "does NOT equal c·x"},
    {Msg::ExplainOptimalYes,
     "неотрицательна, значит точка оптимальна для последней задачи без целочисленности, а значит "
     "и для целочисленной",
     "is non-negative, so the point is optimal for the last problem without integrality, and "
     "hence for the integer one"},
    {Msg::ExplainOptimalNo, "содержит отрицательные элементы — оптимальность не доказана",
     "has negative entries — optimality is not proved"},
    {Msg::ExplainCheckError, "Ошибка проверки: {1}", "Check failure: {1}"},

    // The answer check.
    {Msg::CheckValueNotNumber, "значение целевой функции не является числом: {1}",
     "the objective function value is not a number: {1}"},
    {Msg::CheckXNotNumber, "значение {1} не является числом: {2}",
     "the value of {1} is not a number: {2}"},
    {Msg::CheckRowNotNumber, "строка целевой функции в столбце {1} содержит не число: {2}",
     "the objective row holds no number in column {1}: {2}"},
    {Msg::CheckCoefficientNotNumber, "коэффициент целевой функции при {1} не является числом",
     "the objective function coefficient of {1} is not a number"},
    {Msg::CheckConstraintNotNumber, "ограничение {1} содержит не число",
     "constraint {1} holds something that is not a number"},
    {Msg::CheckBadSizes, "размеры задачи неверны: переменных {1}, ограничений {2}",
     "the problem's sizes are wrong: {1} variables, {2} constraints"},
    {Msg::CheckXCount, "число значений x ({1}) не равно числу переменных ({2})",
     "the number of values of x ({1}) differs from the number of variables ({2})"},
    {Msg::CheckNoMethod, "метод решения не указан", "no method is given"},
    {Msg::CheckNotInteger, "{1} не целая: {2}", "{1} is not integer: {2}"},
    {Msg::CheckNotAdmissible, "{1} = {2} не входит в её множество значений",
     "{1} = {2} is not in its value set"},
    {Msg::CheckVariable, "переменная {1}", "variable {1}"},
    {Msg::CheckSlackVariable, "переменная {1} (остаток ограничения {2})",
     "variable {1} (the slack of constraint {2})"},
    {Msg::CheckNegative, "переменная {1} отрицательна: {2}", "variable {1} is negative: {2}"},
    {Msg::CheckViolated, "ограничение {1} нарушено: b - a·x = {2}",
     "constraint {1} is violated: b - a·x = {2}"},
    {Msg::CheckValueDiffers, "значение целевой функции {1} не равно c·x = {2}",
     "the objective function value {1} differs from c·x = {2}"},
    {Msg::CheckRowCount,
     "число элементов строки целевой функции ({1}) не равно числу переменных ({2})",
     "the number of entries of the objective row ({1}) differs from the number of variables ({2})"},
    {Msg::CheckNotOptimal,
     "строка целевой функции не доказывает оптимальность: в столбце {1} стоит {2}",
     "the objective row does not prove optimality: column {1} holds {2}"},
    {Msg::CheckExactNegative, "{1} отрицательна: {2}", "{1} is negative: {2}"},
    {Msg::CheckExactNotInteger, "переменная {1} не целая: {2}", "variable {1} is not integer: {2}"},
    {Msg::CheckExactNoMethod, "метод не выбран", "no method is chosen"},
    {Msg::CheckRowIncomplete, "строка целевой функции неполна", "the objective row is incomplete"},
    {Msg::CheckVerdictPassed,
     "Проверка ответа: ограничения выполнены, целочисленность соблюдена, значение равно c·x, "
     "оптимальность подтверждена",
     "Answer check: the constraints hold, the integrality holds, the value equals c·x, "
     "optimality is confirmed"},
    {Msg::CheckVerdictFailed, "Проверка ответа не пройдена: {1}",
     "The answer failed its check: {1}"},
    {Msg::UnsolvableCheckConfirmedRows,
     "Проверка вывода «неразрешима»: подтверждён точно — сумма {1} требует 0 ≤ {2}",
     "Check of the verdict \"unsolvable\": confirmed exactly — the sum {1} demands 0 ≤ {2}"},
    {Msg::UnsolvableCheckCutsEnumerated, "; отсечения проверены на всех {1} допустимых точках",
     "; the cuts were tried on all {1} admitted points"},
    {Msg::UnsolvableCheckCutsDerived, "; отсечения верны по построению в точной арифметике",
     "; the cuts hold by their derivation in exact arithmetic"},
    {Msg::UnsolvableCheckByExactSolve, " (по точному повторному решению)",
     " (by an exact solve of the problem)"},
    {Msg::UnsolvableCheckConfirmedSum,
     "Проверка вывода: подтверждено точно, что сумма x1 + … + xn не ограничена (луч {1}); метод не "
     "может продолжать, но это не значит, что у задачи нет целых точек",
     "Check of the verdict: confirmed exactly that the sum x1 + … + xn is unbounded (ray {1}); the "
     "method cannot proceed, which does not mean that the problem has no integer point"},
    {Msg::UnsolvableCheckFailed, "Проверка вывода «неразрешима» не пройдена: {1}",
     "The verdict \"unsolvable\" failed its check: {1}"},
    {Msg::UnsolvableCheckRoundingError,
     "по-видимому, ошибка округления: в точной арифметике задача решена, оптимум {1}",
     "apparently a rounding error: in exact arithmetic the problem is solved, the optimum is {1}"},
    {Msg::UnsolvableCheckNoEvidence, "решение не сохранило строку вывода",
     "the solve kept no verdict row"},
    {Msg::UnsolvableCheckNotContradiction, "множители не дают противоречия",
     "the multipliers give no contradiction"},
    {Msg::UnsolvableCheckPointExists, "строки задачи и отсечения допускают точку {1}",
     "the problem's rows and the cuts admit the point {1}"},
    {Msg::UnsolvableCheckCutInvalid, "отсечение {1} отсекает допустимую точку {2}",
     "cut {1} cuts off the admitted point {2}"},
    {Msg::UnsolvableCheckCutsUnchecked, "правильность отсечений проверить не удалось",
     "the cuts' validity could not be checked"},
    {Msg::UnsolvableCheckAddedRowInvalid, "{1} не следует из задачи",
     "{1} does not follow from the problem"},
    {Msg::UnsolvableCheckSumBounded, "сумма переменных ограничена, её максимум {1}",
     "the sum of the variables is bounded, its maximum is {1}"},
    {Msg::UnsolvableCheckGaveUp, "точная проверка не завершилась",
     "the exact check did not finish"},
    {Msg::UnsolvableCheckExactUnfinished, "точное решение задачи не завершилось",
     "the exact solve of the problem did not finish"},
    {Msg::UnsolvableCheckRowEntered, "строка {1}", "row {1}"},
    {Msg::UnsolvableCheckRowCut, "отсечение {1}", "cut {1}"},
    {Msg::UnsolvableCheckRowValueBound, "граница {1}", "bound of {1}"},
    {Msg::UnsolvableCheckRowBounding, "ограничивающая строка", "the bounding row"},

    // The size check.
    {Msg::SizeNoVariables, "Число переменных должно быть не меньше 1.",
     "The number of variables must be at least 1."},
    {Msg::SizeNegativeConstraints, "Число ограничений не может быть отрицательным.",
     "The number of constraints cannot be negative."},
    {Msg::SizeTooManyCounts,
     "Задача слишком велика: допускается не более 10000 переменных и 10000 ограничений.",
     "The problem is too large: at most 10000 variables and 10000 constraints are allowed."},
    {Msg::SizeTooManyCells, "Задача слишком велика: таблица превысила бы 20000000 элементов.",
     "The problem is too large: the table would exceed 20000000 entries."},
    {Msg::ThirdAlgorithmFractionalRow,
     "Третий алгоритм Гомори работает только с целыми числами, а в ограничении {1} есть дробное "
     "число {2}. Умножьте ограничение на общий знаменатель его чисел или выберите второй алгоритм "
     "Гомори, отметив целочисленные переменные.",
     "Gomory's third algorithm works only with integers, and constraint {1} holds the fractional "
     "number {2}. Multiply the constraint by the common denominator of its numbers, or choose "
     "Gomory's second algorithm and mark the integer variables."},
    {Msg::ThirdAlgorithmFractionalObjective,
     "Третий алгоритм Гомори работает только с целыми числами, а коэффициент целевой функции при "
     "{1} дробный: {2}. Умножьте целевую функцию на общий знаменатель её коэффициентов или "
     "выберите второй алгоритм Гомори, отметив целочисленные переменные.",
     "Gomory's third algorithm works only with integers, and the objective coefficient of {1} is "
     "fractional: {2}. Multiply the objective by the common denominator of its coefficients, or "
     "choose Gomory's second algorithm and mark the integer variables."},
    {Msg::RowGreaterNoPoint,
     "Ограничение {1} (≥) не выполняется ни при каких x ≥ 0: все его коэффициенты не больше 0, а "
     "b = {2} больше 0. Проверьте знаки коэффициентов и знак отношения.",
     "Constraint {1} (≥) holds for no x ≥ 0: none of its coefficients is above 0, and b = {2} is. "
     "Check the signs of the coefficients and the relation."},
    {Msg::RowEqualNoPoint,
     "Равенство {1} не выполняется ни при каких x ≥ 0: его коэффициенты одного знака, а b = {2} — "
     "другого. Проверьте знаки коэффициентов и b.",
     "Equation {1} holds for no x ≥ 0: its coefficients have one sign and b = {2} the other. Check "
     "the signs of the coefficients and of b."},
    {Msg::RowEqualNoIntegerPoint,
     "Равенство {1} не имеет целых решений: наибольший общий делитель его коэффициентов ({2}) не "
     "делит b = {3}. Проверьте числа или не требуйте целочисленности его переменных.",
     "Equation {1} has no integer solution: the greatest common divisor of its coefficients ({2}) "
     "does not divide b = {3}. Check the numbers, or do not demand its variables integer."},
    {Msg::RowEmptyFails,
     "В ограничении {1} нет ни одной переменной, и {2} неверно. Введите коэффициенты или удалите "
     "ограничение.",
     "Constraint {1} has no variable at all, and {2} is false. Enter its coefficients or delete "
     "the constraint."},
    {Msg::RowEmptyHolds,
     "Предупреждение: в ограничении {1} нет ни одной переменной, оно ничего не ограничивает; его "
     "можно удалить.",
     "Warning: constraint {1} has no variable at all and constrains nothing; it may be deleted."},
    {Msg::RowRepeated,
     "Предупреждение: ограничение {1} повторяет ограничение {2}; повтор можно удалить.",
     "Warning: constraint {1} repeats constraint {2}; the repetition may be deleted."},
    {Msg::RowsSolvedWithIntegralSlacks,
     "Предупреждение: в строках ограничений {1} дробные числа, а метод требует целыми и "
     "дополнительные переменные этих строк: решается не задача с целыми x, а задача с этим "
     "лишним условием. Параметр --scale-rows умножает такие строки до целых, и решается "
     "задача, как она записана.",
     "Warning: constraint rows {1} have fractional numbers, and the method demands the slack "
     "variables of these rows integral too: what is solved is not the problem with integer x but "
     "one with this extra condition. --scale-rows multiplies such rows into integers, and the "
     "problem as written is solved."},
    {Msg::RowNotScalable,
     "Ограничение {1}: его дробные числа не удаётся умножить до целых (общий знаменатель слишком "
     "велик), а метод требует целой и его дополнительную переменную. Решите задачу вторым "
     "алгоритмом Гомори, отметив целые переменные.",
     "Constraint {1}: its fractional numbers cannot be multiplied into integers (the common "
     "denominator is too large), and the method demands its slack variable integral too. Solve "
     "the problem by Gomory's second algorithm with the integer variables marked."},
    {Msg::ExplainEnteredLine, "  {1} {2} {3}   (ограничение {4})",
     "  {1} {2} {3}   (constraint {4})"},
    {Msg::ExplainConvertNegated,
     "Ограничение {1} умножено на {2}, чтобы знак стал «≤»: {3}   (строка {4} метода)",
     "Constraint {1} is multiplied by {2} to turn its sign into “≤”: {3}   (row {4} of the "
     "method)"},
    {Msg::ExplainConvertEqual,
     "Равенство {1} записано двумя неравенствами: {2}   (строка {3} метода) и {4}   (строка {5} "
     "метода)",
     "Equation {1} is written as two inequalities: {2}   (row {3} of the method) and {4}   (row "
     "{5} "
     "of the method)"},
    {Msg::ExplainConvertScaled, "Ограничение {1} умножено на {2}: {3}   (строка {4} метода)",
     "Constraint {1} is multiplied by {2}: {3}   (row {4} of the method)"},
    {Msg::ExplainConvertScaledWhy,
     "Множитель {1} делает числа ограничения {2} целыми: тогда при целых x целой будет и его "
     "остаточная переменная, как требует метод, и метод решает именно введённую задачу.",
     "The factor {1} makes the numbers of constraint {2} integers: then an integer x gives an "
     "integer slack, as the method demands, and the method solves the problem as entered."},
    {Msg::ExplainMethodForm, "В форме метода (все ограничения со знаком «≤», x ≥ 0):",
     "In the method's form (every constraint with “≤”, x ≥ 0):"},

    // Problem files.
    {Msg::FileLine, "Строка {1}: {2}", "Line {1}: {2}"},
    {Msg::FileNotInteger, "{1}: «{2}» не является целым числом.", "{1}: “{2}” is not an integer."},
    {Msg::FileNotNumber, "{1}: «{2}» не является числом.", "{1}: “{2}” is not a number."},
    {Msg::FileNumberTooLarge, "{1}: число «{2}» слишком велико по модулю.",
     "{1}: the number “{2}” is too large in absolute value."},
    {Msg::FileCountOutOfRange, "{1} {2} вне допустимых пределов (от {3} до {4}).",
     "{1} {2} is outside the admissible range ({3} to {4})."},
    {Msg::FileBadMark, "{1}: {2} — допустимы только 0 (не целая) и 1 (целая).",
     "{1}: {2} — only 0 (not integer) and 1 (integer) are admissible."},
    {Msg::FileValueSetsUnended,
     "{1}: {2} до завершающей точки (отдельного слова, начинающегося с «.»).",
     "{1}: {2} before the closing point (a word of its own that begins with “.”)."},
    {Msg::FileValueSetWordTooLong,
     "{1}: слово «{2}» длиннее {3} знаков; разделите его пробелом или переводом строки.",
     "{1}: the word “{2}” is longer than {3} characters; split it with a space or a line break."},
    {Msg::FileEndedMissing, "{1}, не прочитано значение: {2}.", "{1} before the value: {2}."},
    {Msg::FileEnded, "файл кончился", "the file ended"},
    {Msg::FileEndedByCtrlZ, "файл кончился (знак Ctrl-Z завершает его)",
     "the file ended (the character Ctrl-Z ends it)"},
    {Msg::FileWhatMethodCode, "код метода", "method code"},
    {Msg::FileWhatVariables, "число переменных", "number of variables"},
    {Msg::FileWhatConstraints, "число ограничений", "number of constraints"},
    {Msg::FileWhatObjective, "коэффициент целевой функции c{1}",
     "objective function coefficient c{1}"},
    {Msg::FileWhatRightHandSide, "ограничение {1}, правая часть b{1}",
     "constraint {1}, right-hand side b{1}"},
    {Msg::FileWhatCoefficient, "ограничение {1}, коэффициент при x{2}",
     "constraint {1}, coefficient of x{2}"},
    {Msg::FileWhatMark, "признак целочисленности x{1}", "integrality mark of x{1}"},
    {Msg::FileWhatValueSets, "список множеств значений", "list of value sets"},
    {Msg::FileWhatSense, "ограничение {1}, знак отношения", "constraint {1}, relation sign"},
    {Msg::FileBadSense, "{1}: «{2}» — допустимы только <=, >= и =.",
     "{1}: “{2}” — only <=, >= and = are allowed."},
    {Msg::FileNamed, "Файл «{1}»: {2}", "File “{1}”: {2}"},
    {Msg::FileNamedAtLine, "Файл «{1}», строка {2}: {3}", "File “{1}”, line {2}: {3}"},
    {Msg::FileCannotRead, "Не удаётся прочитать файл «{1}»: {2}.",
     "Cannot read the file “{1}”: {2}."},
    {Msg::FileTooLarge, "файл слишком велик для файла задачи",
     "the file is too large for a problem file"},
    {Msg::ExactNumberTooLong,
     "{1}: в числителе или знаменателе больше {2} бит — в точной арифметике такое число не берётся",
     "{1}: the numerator or the denominator has more than {2} bits, too long for exact arithmetic"},
    {Msg::StdinNamed, "Стандартный ввод: {1}", "Standard input: {1}"},
    {Msg::StdinNamedAtLine, "Стандартный ввод, строка {1}: {2}", "Standard input, line {1}: {2}"},
    {Msg::StdinCannotRead, "Не удаётся прочитать стандартный ввод: {1}.",
     "Cannot read standard input: {1}."},
    {Msg::FileNotRegular, "это не обычный файл (канал, устройство или сокет)",
     "it is not a regular file (a pipe, a device or a socket)"},
    {Msg::FileNoSuchFile, "нет такой папки или файла", "no such file or folder"},
    {Msg::FileNoPermission, "нет прав доступа", "permission denied"},
    {Msg::FileLinkLoop, "слишком много символических ссылок (возможно, ссылки образуют петлю)",
     "too many symbolic links (the links may form a loop)"},
    {Msg::FileIsFolder, "это папка, а не файл", "it is a folder, not a file"},
    {Msg::FileNotFolder, "часть пути не является папкой", "a part of the path is not a folder"},
    {Msg::FileDiskFull, "на диске нет места", "no space left on the disk"},
    {Msg::FileQuota, "исчерпана квота на диске", "the disk quota is exhausted"},
    {Msg::FileReadOnly, "диск доступен только для чтения", "the disk is read-only"},
    {Msg::FileNameTooLong, "слишком длинное имя", "the name is too long"},
    {Msg::FileTooManyOpen, "открыто слишком много файлов", "too many open files"},
    {Msg::FileBusy, "файл занят", "the file is busy"},
    {Msg::FileIoError, "ошибка ввода-вывода", "input/output error"},
    {Msg::FileFileTooLarge, "файл слишком велик", "the file is too large"},
    {Msg::FileNotOpen, "поток закрыт", "the stream is closed"},
    {Msg::FileWriteStopped, "запись прервана, файл не записан",
     "writing was stopped, the file was not written"},
    {Msg::FileNotSaved, "Файл не сохранён: {1}", "The file was not saved: {1}"},
    {Msg::FileSaveNoMethod, "метод не выбран из списка (прочитать такой файл было бы невозможно).",
     "no method is chosen from the list (such a file could not be read)."},
    {Msg::FileSaveVariables, "число переменных {1} вне пределов от 1 до 100.",
     "the number of variables {1} is outside the range 1 to 100."},
    {Msg::FileSaveConstraints, "число ограничений {1} вне пределов от 1 до 100.",
     "the number of constraints {1} is outside the range 1 to 100."},
    {Msg::FileSaveObjective, "коэффициент целевой функции c{1} не является конечным числом.",
     "the objective function coefficient c{1} is not a finite number."},
    {Msg::FileSaveRightHandSide, "ограничение {1}, правая часть, не является конечным числом.",
     "the right-hand side of constraint {1} is not a finite number."},
    {Msg::FileSaveCoefficient,
     "ограничение {1}, коэффициент при x{2}, не является конечным числом.",
     "the coefficient of x{2} in constraint {1} is not a finite number."},
    {Msg::FileSaveCtrlZ, "список множеств значений содержит знак Ctrl-Z (код 26).",
     "the list of value sets contains the character Ctrl-Z (code 26)."},
    {Msg::FileSaveWordTooLong,
     "в списке множеств значений слово «{1}» длиннее {2} знаков; разделите его пробелом или "
     "переводом строки.",
     "the word “{1}” in the list of value sets is longer than {2} characters; split it with a "
     "space or a line break."},
    {Msg::FileCannotSave, "Не удаётся сохранить файл «{1}»: {2}.",
     "Cannot save the file “{1}”: {2}."},
    {Msg::FileOldContentKept, "Прежнее содержимое файла не изменено.",
     "The file's old content is unchanged."},
    {Msg::FileNoTemporaryName, "не удаётся подобрать имя для временного файла",
     "no name could be found for a temporary file"},

    // LP and MPS files, the independent optimum.
    {Msg::FormatsQuotedName, "«{1}»", "“{1}”"},
    {Msg::FormatsEmpty, "задача пуста: в ней нет ни одной переменной.",
     "the problem is empty: it has no variable."},
    {Msg::FormatsTooManyVariables,
     "переменных {1}, а решаются задачи не больше чем с {2} переменными.",
     "it has {1} variables, and problems with at most {2} variables are solved."},
    {Msg::FormatsObjectiveConstant,
     "целевая функция содержит постоянное слагаемое {1}; здесь решаются задачи без него — "
     "уберите его из файла (оптимум сдвинется на это число).",
     "the objective function has a constant term {1}; problems without one are solved here — "
     "take it out of the file (the optimum moves by that number)."},
    {Msg::FormatsFreeVariable,
     "переменная {1} не ограничена снизу; здесь решаются задачи только с x ≥ 0.",
     "the variable {1} has no lower bound; only problems with x ≥ 0 are solved here."},
    {Msg::FormatsNegativeBound,
     "у переменной {1} отрицательная нижняя граница {2}; здесь решаются задачи только с x ≥ 0.",
     "the variable {1} has a negative lower bound {2}; only problems with x ≥ 0 are solved here."},
    {Msg::FormatsNoConstraints,
     "в задаче нет ни одного ограничения (ни строк, ни границ переменных).",
     "the problem has no constraint (neither rows nor bounds of variables)."},
    {Msg::FormatsTooManyConstraints,
     "после перевода в вид b ≥ A·x получилось {1} ограничений, а решаются задачи не больше чем "
     "со {2} ограничениями.",
     "turned into the form b ≥ A·x it has {1} constraints, and problems with at most {2} "
     "constraints are solved."},
    {Msg::FormatsObjectiveNotFinite, "коэффициент целевой функции не конечен.",
     "an objective function coefficient is not finite."},
    {Msg::FormatsRowOutOfRange, "ограничение {1} содержит число вне диапазона.",
     "constraint {1} holds a number out of range."},
    {Msg::FormatsCannotOpen, "не удаётся открыть файл.", "the file cannot be opened."},
    {Msg::FormatsNotRegular, "это не обычный файл.", "it is not a regular file."},
    {Msg::FormatsTooLarge, "файл слишком велик для файла задачи.",
     "the file is too large for a problem file."},
    {Msg::FormatsTinyNumber,
     "строка {1}: число {2} меньше 1e-12 по модулю, а такие числа читатель MPS заменяет нулём; "
     "запишите задачу в другом масштабе или в формате LP.",
     "line {1}: the number {2} is below 1e-12 in magnitude, which the MPS reader turns into 0; "
     "scale the problem or write it in LP format."},
    {Msg::FormatsCannotRead, "не удаётся прочитать файл.", "the file cannot be read."},
    {Msg::FormatsNoCopy, "не удаётся сделать временную копию файла.",
     "no temporary copy of the file could be made."},
    {Msg::FormatsNotRead, "не прочитан как файл формата {1}.",
     "not readable as a file of the {1} format."},
    {Msg::FormatsNotReadBecause, "не прочитан как файл формата {1}: {2}.",
     "not readable as a file of the {1} format: {2}."},
    {Msg::FormatsNotWritten,
     "Файл не сохранён: библиотека GLPK не смогла записать задачу в формате {1}.",
     "The file was not saved: the GLPK library could not write the problem in the {1} format."},
    {Msg::VerdictOptimalAgrees, "Проверка: оптимум по методу ветвей и границ — {1}; совпадает",
     "Check: the optimum by branch and bound is {1}; it agrees"},
    {Msg::VerdictOptimalDisagrees,
     "Проверка: оптимум по методу ветвей и границ — {1}; не совпадает",
     "Check: the optimum by branch and bound is {1}; it does not agree"},
    {Msg::VerdictOptimalUnfinished, "Проверка: метод не завершил решение; оптимум — {1}",
     "Check: the method did not finish the solve; the optimum is {1}"},
    {Msg::VerdictNoIntegerAgrees,
     "Проверка: по методу ветвей и границ допустимой точки нет; совпадает",
     "Check: by branch and bound there is no feasible point; it agrees"},
    {Msg::VerdictNoIntegerDisagrees,
     "Проверка: по методу ветвей и границ допустимой точки нет; не совпадает",
     "Check: by branch and bound there is no feasible point; it does not agree"},
    {Msg::VerdictNoIntegerUnfinished,
     "Проверка: по методу ветвей и границ допустимой точки нет; метод не завершил решение",
     "Check: by branch and bound there is no feasible point; the method did not finish the solve"},
    {Msg::VerdictUnbounded, "Проверка: по методу ветвей и границ целевая функция не ограничена",
     "Check: by branch and bound the objective function is unbounded"},
    {Msg::VerdictTimeLimit, "Проверка: метод ветвей и границ не нашёл оптимум за {1} с",
     "Check: branch and bound did not find the optimum within {1} s"},
    {Msg::VerdictCancelled, "Проверка: прервана", "Check: cancelled"},
    {Msg::VerdictNotRun, "Проверка: не выполнена", "Check: not done"},
    {Msg::VerdictOptimalStronger,
     "Проверка: оптимум задачи в её постановке по методу ветвей и границ — {1}; метод требует "
     "ещё целых дополнительных переменных строк {2} (данные этих строк дробные) и решает более "
     "строгую задачу, поэтому его ответ с этим оптимумом не сравнивается",
     "Check: the optimum of the problem as stated, by branch and bound, is {1}; the method also "
     "demands integral slack variables of rows {2} (their data are fractional) and solves a "
     "stronger problem, so its answer is not compared with this optimum"},
    {Msg::VerdictFailed, "Проверка: независимая проверка не удалась: {1}",
     "Check: the independent check failed: {1}"},
    {Msg::VerdictOptimalInfinite,
     "Проверка: по методу ветвей и границ оптимум бесконечен — целевая функция не ограничена",
     "Check: by branch and bound the optimum is infinite — the objective function is unbounded"},
    {Msg::VerdictPointViolatesRow,
     "Проверка: точка, найденная независимым решателем, нарушает ограничение {1}; вывода нет",
     "Check: the independent solver's point violates constraint {1}; no verdict"},
    {Msg::VerdictPointViolatesVariable,
     "Проверка: точка, найденная независимым решателем, нарушает условие на x{1}; вывода нет",
     "Check: the independent solver's point violates the condition on x{1}; no verdict"},
    {Msg::FormatsLibraryError, "внутренняя ошибка библиотеки GLPK",
     "an internal error of the GLPK library"},
    {Msg::FormatsNotWrittenBecause, "Файл не сохранён в формате {1}: {2}.",
     "The file was not saved in the {1} format: {2}."},
    {Msg::FormatsPlaceObjective, "коэффициент целевой функции при x{1}",
     "the objective coefficient of x{1}"},
    {Msg::FormatsPlaceRightHandSide, "правая часть ограничения {1}",
     "the right-hand side of constraint {1}"},
    {Msg::FormatsPlaceCoefficient, "коэффициент при x{2} в ограничении {1}",
     "the coefficient of x{2} in constraint {1}"},
    {Msg::FormatsNumberNotTaken,
     "число {1} ({2}) библиотека GLPK не принимает: она работает с нулём и с числами от 1e-30 "
     "до 1e30 по модулю",
     "the GLPK library does not take the number {1} ({2}): it works with zero and with numbers "
     "from 1e-30 to 1e30 in absolute value"},
    {Msg::FormatsTooManyNames,
     "в файле больше {1} переменных, а решаются задачи не больше чем с {1} переменными.",
     "the file has more than {1} variables, and problems with at most {1} variables are solved."},
    {Msg::FormatsTooManyRows,
     "в файле больше {1} ограничений, а решаются задачи не больше чем со {1} ограничениями.",
     "the file has more than {1} constraints, and problems with at most {1} constraints are "
     "solved."},
    {Msg::FormatsAtLine, "строка {1}: {2}", "line {1}: {2}"},
    {Msg::FormatsRecordWrong, "ошибка в записи", "an error in the record"},

    // The command line.
    {Msg::CliHelp,
     "Использование:\n"
     "  ilp-tutor                      открыть окно программы\n"
     "  ilp-tutor ФАЙЛ.tsk             открыть окно с задачей из файла\n"
     "  ilp-tutor solve ФАЙЛ [параметры]\n"
     "                                 решить задачу из файла (.tsk, .lp, .mps или\n"
     "                                 формула .txt) и вывести отчёт\n"
     "                                 (ФАЙЛ «-» — задача .tsk из стандартного ввода)\n"
     "  ilp-tutor convert ВХОД ВЫХОД   записать задачу в другом формате (.tsk, .lp, .mps\n"
     "                                 или формула .txt, по расширению; ВХОД и\n"
     "                                 ВЫХОД «-» — .tsk из стандартного ввода и в\n"
     "                                 стандартный вывод)\n"
     "  ilp-tutor practice ФАЙЛ [параметры]\n"
     "                                 решать задачу самому по шагам метода с проверкой\n"
     "                                 каждого шага (параметры: ilp-tutor practice --help)\n"
     "  ilp-tutor plot ФАЙЛ --out РИСУНОК.svg|РИСУНОК.png [параметры]\n"
     "                                 нарисовать задачу двух переменных и её\n"
     "                                 отсечения (параметры: ilp-tutor plot --help)\n"
     "  ilp-tutor compare ФАЙЛ [--exact] [--json] [--format text|html] [--integer x1,x3]\n"
     "                                 пять методов и метод ветвей и границ GLPK на одной\n"
     "                                 задаче: статус, значение, отсечения, повороты, биты\n"
     "                                 чисел (с --exact), время\n"
     "  ilp-tutor generate [--vars N] [--cons M] [--method 1-4] [--cuts A-B]\n"
     "                     [--max-denominator D] [--max-coef C] [--senses le|mixed]\n"
     "                     [--count K] [--seed S] [--time-limit SEC] [--tries N]\n"
     "                     [--out ПАПКА] [--format tsk|txt]\n"
     "                                 варианты упражнения по зерну: каждый с точным\n"
     "                                 решением в заданных пределах и единственным\n"
     "                                 целым оптимумом (код 3 — не набралось)\n"
     "  ilp-tutor sheet ФАЙЛ... --out ИМЯ.tex|ИМЯ.html [--key] [--title T] [--date D]\n"
     "                                 лист задач для занятия; с --key ещё и ответы\n"
     "                                 (ИМЯ-key.tex или ИМЯ-key.html)\n"
     "  ilp-tutor --help | -h          эта справка\n"
     "  ilp-tutor --version            версия программы\n"
     "\n"
     "Параметры solve:\n"
     "  --min                    минимизировать (по умолчанию — как указано в файле,\n"
     "                           а где не указано, целевая функция максимизируется)\n"
     "  --max                    максимизировать, что бы ни было указано в файле\n"
     "  --brief                  не выводить промежуточные итерации\n"
     "                           (по умолчанию выводятся все итерации)\n"
     "  --method N               метод решения вместо указанного в файле:\n"
     "{1}"
     "  --decimal-separator C    десятичный разделитель в отчёте, «.» или «,» (по\n"
     "                           умолчанию — из региональных настроек: LC_ALL,\n"
     "                           LC_NUMERIC, LANG)\n"
     "  --max-passes N           предел числа проходов с отсечениями (по умолчанию 1000);\n"
     "                           у методов {2} предел постоянный ({3}), --max-passes\n"
     "                           его не меняет\n"
     "  --exact                  точная арифметика: те же методы на рациональных числах,\n"
     "                           таблицы из несократимых дробей (числа файла берутся точно);\n"
     "                           решение, чьи дроби растут без меры, кончается незавершённым\n"
     "                           по пределу работы (задача 100 × 100 — за несколько секунд)\n"
     "  --time-limit SEC         предел времени решения в секундах (например, 10 или 0.5);\n"
     "                           по его истечении решение кончается незавершённым\n"
     "  --json                   вместо отчёта вывести один объект JSON: status (\"optimal\",\n"
     "                           \"unsolvable\", \"pass-limit\", \"cancelled\", \"out-of-range\",\n"
     "                           \"time-limit\"), method, direction, objective и x (null,\n"
     "                           если ответа нет), cuts, pivots, reason (почему задача\n"
     "                           неразрешима) и check (проверка ответа: feasible, integral,\n"
     "                           value_matches, optimal; для неразрешимой задачи —\n"
     "                           confirmed и certificate, сертификат вывода);\n"
     "                           с --exact также objective_exact и x_exact — дроби строками;\n"
     "                           warnings — предупреждения (например, что ни одна\n"
     "                           переменная не отмечена как целая), если они есть\n"
     "  --steps                  вместо отчёта вывести шаги решения в формате JSON Lines:\n"
     "                           по одному объекту JSON в строке («step» — вид шага);\n"
     "                           вместе с --json итоговый объект выводится последней строкой\n"
     "  --explain                добавить в отчёт пояснения для изучающих метод (строки «» »)\n"
     "  --format text|html|latex вид отчёта: текст (по умолчанию), страница HTML или\n"
     "                           документ LaTeX (для pdflatex)\n"
     "  --integer x1,x3          отметить эти переменные (или их имена) целыми для\n"
     "                           второго алгоритма Гомори вместо отметок файла\n"
     "  --scale-rows             умножить до целых строки с дробными числами, чьи\n"
     "                           дополнительные переменные метод (1, 3, 4) требует целыми:\n"
     "                           решается задача с целыми x, как она записана (формулы .txt,\n"
     "                           файлы .lp и .mps решаются так всегда)\n"
     "  --verify                 после решения найти оптимум независимо (метод ветвей\n"
     "                           и границ библиотеки GLPK, не дольше 5 с) и сравнить;\n"
     "                           итог — строкой в поток ошибок, с --json — поле independent\n"
     "  --lang ru|en             язык отчёта и сообщений (по умолчанию — из региональных\n"
     "                           настроек: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
     "\n"
     "Отчёт выводится в стандартный вывод по мере решения; сообщение «Задача неразрешима»\n"
     "и ошибки — в стандартный поток ошибок. Каждый найденный ответ проверяется по исходной\n"
     "задаче (ограничения, целочисленность, значение целевой функции, оптимальность),\n"
     "а каждый вывод «неразрешима» — точным сертификатом (сумма строк и отсечений\n"
     "с неотрицательными множителями, дающая противоречие).\n"
     "\n"
     "Код завершения solve: 0 — решение закончено, 1 — задача неразрешима,\n"
     "2 — неверные параметры или файл не удаётся прочитать, 3 — решение не завершено\n"
     "(достигнут предел числа проходов, числа вышли за пределы допустимого диапазона\n"
     "или истекло время решения),\n"
     "4 — найденный ответ не прошёл проверку или вывод «неразрешима» не подтверждён,\n"
     "5 — с --verify: ответ метода\n"
     "не совпал с независимо найденным оптимумом.\n",
     "Usage:\n"
     "  ilp-tutor                      open the program's window\n"
     "  ilp-tutor FILE.tsk             open the window with the problem from the file\n"
     "  ilp-tutor solve FILE [options]\n"
     "                                 solve the problem from the file (.tsk, .lp, .mps\n"
     "                                 or a .txt formula) and print the report\n"
     "                                 (FILE \"-\": a .tsk problem from standard input)\n"
     "  ilp-tutor convert IN OUT       write the problem in another format (.tsk, .lp, .mps\n"
     "                                 or a .txt formula, by the extension; IN and\n"
     "                                 OUT \"-\": .tsk from standard input and to standard\n"
     "                                 output)\n"
     "  ilp-tutor practice FILE [options]\n"
     "                                 solve the problem yourself, step by step of the\n"
     "                                 method, each step checked (options: ilp-tutor\n"
     "                                 practice --help)\n"
     "  ilp-tutor plot FILE --out PICTURE.svg|PICTURE.png [options]\n"
     "                                 draw a two-variable problem and its cuts\n"
     "                                 (options: ilp-tutor plot --help)\n"
     "  ilp-tutor compare FILE [--exact] [--json] [--format text|html] [--integer x1,x3]\n"
     "                                 the five methods and GLPK's branch and bound on one\n"
     "                                 problem: status, value, cuts, pivots, bits of the\n"
     "                                 numbers (with --exact), time\n"
     "  ilp-tutor generate [--vars N] [--cons M] [--method 1-4] [--cuts A-B]\n"
     "                     [--max-denominator D] [--max-coef C] [--senses le|mixed]\n"
     "                     [--count K] [--seed S] [--time-limit SEC] [--tries N]\n"
     "                     [--out FOLDER] [--format tsk|txt]\n"
     "                                 variants of an exercise from a seed, each with an\n"
     "                                 exact solve within the limits and one integer\n"
     "                                 optimum (exit 3: not enough found)\n"
     "  ilp-tutor sheet FILE... --out NAME.tex|NAME.html [--key] [--title T] [--date D]\n"
     "                                 a problem sheet for a class; with --key also the\n"
     "                                 answers (NAME-key.tex or NAME-key.html)\n"
     "  ilp-tutor --help | -h          this help\n"
     "  ilp-tutor --version            the program's version\n"
     "\n"
     "Options of solve:\n"
     "  --min                    minimise (by default as the file says, and where it says\n"
     "                           nothing the objective function is maximised)\n"
     "  --max                    maximise, whatever the file says\n"
     "  --brief                  do not print the intermediate iterations\n"
     "                           (by default every iteration is printed)\n"
     "  --method N               the method instead of the file's:\n"
     "{1}"
     "  --decimal-separator C    the decimal separator of the report, \".\" or \",\" (by\n"
     "                           default from the locale: LC_ALL, LC_NUMERIC, LANG)\n"
     "  --max-passes N           the limit on the passes with cuts (by default 1000); the\n"
     "                           methods {2} have a fixed limit ({3}) that --max-passes\n"
     "                           does not change\n"
     "  --exact                  exact arithmetic: the same methods on rational numbers,\n"
     "                           tables of reduced fractions (the file's numbers taken exactly);\n"
     "                           a solve whose fractions grow without measure ends unfinished\n"
     "                           at the work limit (a 100 × 100 problem within a few seconds)\n"
     "  --time-limit SEC         the time limit of the solve in seconds (such as 10 or 0.5);\n"
     "                           past it the solve ends unfinished\n"
     "  --json                   instead of the report print one JSON object: status "
     "(\"optimal\",\n"
     "                           \"unsolvable\", \"pass-limit\", \"cancelled\", \"out-of-range\",\n"
     "                           \"time-limit\"), method, direction, objective and x (null\n"
     "                           where there is no answer), cuts, pivots, reason (why the\n"
     "                           problem is unsolvable)\n"
     "                           and check (the answer check: feasible, integral,\n"
     "                           value_matches, optimal; for an unsolvable problem\n"
     "                           confirmed and certificate, the verdict's certificate);\n"
     "                           with --exact also objective_exact\n"
     "                           and x_exact, the fractions as strings; warnings (e.g. that\n"
     "                           no variable is marked integer) where there are some\n"
     "  --steps                  instead of the report print the steps of the solve as JSON\n"
     "                           Lines: one JSON object a line (\"step\" is the kind of step);\n"
     "                           with --json the summary object is the last line\n"
     "  --explain                add explanations for learners to the report (lines \"» \")\n"
     "  --format text|html|latex the kind of report: text (the default), an HTML page or\n"
     "                           a LaTeX document (for pdflatex)\n"
     "  --integer x1,x3          mark these variables (or their names) integer for Gomory's\n"
     "                           second algorithm instead of the file's marks\n"
     "  --scale-rows             multiply into integers the rows with fractional numbers\n"
     "                           whose slack variables the method (1, 3, 4) demands integral:\n"
     "                           the problem with integer x is solved as written (.txt\n"
     "                           formulas, .lp and .mps files are always solved so)\n"
     "  --verify                 after the solve find the optimum independently (branch and\n"
     "                           cut of the GLPK library, at most 5 s) and compare;\n"
     "                           the verdict as a line on stderr, with --json the field\n"
     "                           independent\n"
     "  --lang ru|en             the language of the report and the messages (by default\n"
     "                           from the locale: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
     "\n"
     "The report goes to standard output as the solve goes; the message \"The problem is\n"
     "unsolvable\" and errors go to standard error. Every answer found is checked against the\n"
     "problem as entered (constraints, integrality, objective function value, optimality),\n"
     "and every verdict \"unsolvable\" by an exact certificate (a sum of rows and cuts with\n"
     "non-negative multipliers that is a contradiction).\n"
     "\n"
     "Exit status of solve: 0 the solve finished, 1 the problem is unsolvable,\n"
     "2 bad options or a file that cannot be read, 3 the solve is unfinished\n"
     "(a pass limit was reached, the numbers went beyond the admissible range or the time\n"
     "for the solve ran out),\n"
     "4 the answer found failed its check or the verdict \"unsolvable\" was not confirmed,\n"
     "5 with --verify: the method's answer\n"
     "disagrees with the optimum found independently.\n"},
    {Msg::CliSeeHelp, "Справка: {1} --help", "Help: {1} --help"},
    {Msg::CliFormatNeeded, "после --format нужен вид отчёта: text, html или latex.",
     "--format needs the kind of report: text, html or latex."},
    {Msg::CliMethodNeeded, "после --method нужен номер метода от 1 до 5.",
     "--method needs a method number from 1 to 5."},
    {Msg::CliMethodBad, "--method: номер метода «{1}» должен быть целым числом от 1 до 5.",
     "--method: the method number “{1}” must be an integer from 1 to 5."},
    {Msg::CliSeparatorNeeded, "после --decimal-separator нужен один знак.",
     "--decimal-separator needs one character."},
    {Msg::CliSeparatorBad, "--decimal-separator: «{1}» — нужна точка «.» или запятая «,».",
     "--decimal-separator: “{1}” — a point “.” or a comma “,” is needed."},
    {Msg::CliPassesNeeded, "после --max-passes нужно число проходов.",
     "--max-passes needs a number of passes."},
    {Msg::CliPassesBad, "--max-passes: «{1}» должно быть целым числом не меньше 1.",
     "--max-passes: “{1}” must be an integer of at least 1."},
    {Msg::CliTimeLimitNeeded, "после --time-limit нужно число секунд.",
     "--time-limit needs a number of seconds."},
    {Msg::CliTimeLimitBad,
     "--time-limit: «{1}» должно быть положительным числом секунд (например, 10 или 0.5).",
     "--time-limit: “{1}” must be a positive number of seconds (such as 10 or 0.5)."},
    {Msg::CliLanguageNeeded, "после --lang нужен язык: ru или en.",
     "--lang needs a language: ru or en."},
    {Msg::CliLanguageBad, "--lang: «{1}» — известны языки ru и en.",
     "--lang: “{1}” — the known languages are ru and en."},
    {Msg::CliUnknownOption, "неизвестный параметр «{1}».", "unknown option “{1}”."},
    {Msg::CliTwoFiles, "указано больше одного файла задачи («{1}», «{2}»).",
     "more than one problem file is given (“{1}”, “{2}”)."},
    {Msg::CliNoFile, "не указан файл задачи.", "no problem file is given."},
    {Msg::CliFormatWithJson, "--format {1} нельзя сочетать с --json и --steps.",
     "--format {1} cannot be combined with --json and --steps."},
    {Msg::CliFileNotRead, "файл задачи не прочитан.", "the problem file was not read."},
    {Msg::CliBadMethodCode,
     "файл «{1}»: код метода {2} не соответствует ни одному методу (допустимы коды от 1 до 5); "
     "укажите метод параметром --method N.",
     "file “{1}”: the method code {2} matches no method (the codes are 1 to 5); give the method "
     "with the option --method N."},
    {Msg::CliVariables, "Переменные: {1}", "Variables: {1}"},
    {Msg::CliCannotWrite, "не удаётся записать результат в стандартный вывод.",
     "cannot write the result to standard output."},
    {Msg::CliCheckFailed, "проверка ответа не пройдена: {1}", "the answer failed its check: {1}"},
    {Msg::CliVerdictFailed, "вывод «неразрешима» не подтверждён: {1}",
     "the verdict \"unsolvable\" is not confirmed: {1}"},
    {Msg::CliNotSolved, "задача не решена.", "the problem was not solved."},
    {Msg::CliNotSolvedBecause, "задача не решена: {1}", "the problem was not solved: {1}"},
    {Msg::CliConvertUsage, "convert: нужны два имени файла — ВХОД и ВЫХОД.",
     "convert: two file names are needed, IN and OUT."},
    {Msg::CliConvertNotRead, "файл не прочитан.", "the file was not read."},
    {Msg::CliOptionBeforeCommand,
     "параметр «{1}» указан перед командой {2}; параметры пишутся после неё: {3} {2} ФАЙЛ {1}.",
     "the option “{1}” comes before the command {2}; options go after it: {3} {2} FILE {1}."},
    {Msg::CliNoWindow,
     "окно программы в этой сборке отсутствует; доступна только команда «{1} solve ФАЙЛ.tsk».",
     "this build has no window; only the command “{1} solve FILE.tsk” is available."},
    {Msg::WindowNoDisplay,
     "{1}: окно программы не может открыться: нет дисплея (не заданы переменные окружения "
     "DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM).\n"
     "Решить задачу можно в командной строке: {1} solve ФАЙЛ.tsk (справка: {1} --help).",
     "{1}: the program's window cannot open: there is no display (none of the environment "
     "variables DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set).\n"
     "Problems can be solved on the command line: {1} solve FILE.tsk (help: {1} --help)."},
    {Msg::CliCannotStartWindow, "не удаётся запустить окно программы «{1}»: {2}",
     "cannot start the program's window “{1}”: {2}"},
    // Problems typed as formulas.
    {Msg::FormulaExpectedAfter, "после «{1}» ожидалось число или переменная",
     "a number or a variable was expected after “{1}”"},
    {Msg::FormulaExpectedTerm, "здесь ожидалось число или переменная",
     "a number or a variable was expected here"},
    {Msg::FormulaExpectedSign, "после «{1}» ожидался знак «+», «-» или сравнение",
     "“+”, “-” or a comparison was expected after “{1}”"},
    {Msg::FormulaNumberAfter, "после «{1}» ожидалось число", "a number was expected after “{1}”"},
    {Msg::FormulaNameAfter, "после «{1}» ожидалось имя переменной",
     "a variable name was expected after “{1}”"},
    {Msg::FormulaUnexpected, "непонятный знак «{1}»", "unexpected “{1}”"},
    {Msg::FormulaNoRelation, "в ограничении нет знака сравнения (<=, >= или =)",
     "the constraint has no comparison (<=, >= or =)"},
    {Msg::FormulaSecondRelation, "второе сравнение «{1}»: в строке может быть только одно",
     "a second comparison “{1}”: a row has only one"},
    {Msg::FormulaStrict, "строгое неравенство «{1}» не поддерживается: напишите «{2}»",
     "the strict inequality “{1}” is not supported: write “{2}”"},
    {Msg::FormulaNoVariables, "в ограничении нет ни одной переменной",
     "the constraint has no variable"},
    {Msg::FormulaVariablesBothSides,
     "переменные по обе стороны сравнения: соберите их в одной части, а число — в другой",
     "variables on both sides of the comparison: gather them on one side and the number on the "
     "other"},
    {Msg::FormulaConstantWithVariables,
     "число «{1}» без переменной среди переменных: перенесите его на другую сторону сравнения",
     "the number “{1}” without a variable among the variables: move it to the other side of the "
     "comparison"},
    {Msg::FormulaSingleNumber, "по другую сторону от переменных должно стоять одно число",
     "the side without variables must be a single number"},
    {Msg::FormulaRepeatedVariable,
     "переменная {1} уже встречалась в этой строке: сложите её коэффициенты",
     "the variable {1} already occurs in this line: add its coefficients up"},
    {Msg::FormulaZeroDenominator, "деление на ноль в «{1}»", "division by zero in “{1}”"},
    {Msg::FormulaNumberTooLarge, "число «{1}» слишком велико по модулю",
     "the number “{1}” is too large in absolute value"},
    {Msg::FormulaObjectiveConstant,
     "число «{1}» без переменной в целевой функции: постоянное слагаемое не поддерживается",
     "the number “{1}” without a variable in the objective: a constant term is not supported"},
    {Msg::FormulaNoDirection,
     "у целевой функции нет направления: напишите «max» или «min» в начале строки",
     "the objective has no direction: write “max” or “min” at the start of the line"},
    {Msg::FormulaSecondObjective, "целевая функция уже задана в строке {1}",
     "the objective was already given on line {1}"},
    {Msg::FormulaNoObjective, "нет целевой функции: нужна строка вида «max 3x1 + 2x2» или «min …»",
     "there is no objective: a line such as “max 3x1 + 2x2” or “min …” is needed"},
    {Msg::FormulaNoRows, "нет ни одного ограничения", "there is no constraint"},
    {Msg::FormulaTooManyVariables, "переменных больше {1}", "more than {1} variables"},
    {Msg::FormulaIndexTooLarge, "номер переменной {1} больше {2}",
     "the index of the variable {1} is above {2}"},
    {Msg::FormulaTooManyRows, "ограничений больше {1}", "more than {1} constraints"},
    {Msg::FormulaTooLong, "текст длиннее {1} байт", "the text is longer than {1} bytes"},
    {Msg::FormulaLineTooLong, "в строке больше {1} знаков и слов",
     "the line has more than {1} tokens"},
    {Msg::FaultsMore, "и ещё ошибок: {1}", "and {1} more"},
    {Msg::FormulaUnknownVariable,
     "переменная «{1}» не встречается ни в целевой функции, ни в ограничениях",
     "the variable “{1}” occurs neither in the objective nor in a constraint"},
    {Msg::FormulaListNotRow,
     "список переменных допустим только в строках вида «x1, x2 >= 0» и «int x1, x2»",
     "a list of variables is allowed only in lines such as “x1, x2 >= 0” and “int x1, x2”"},
    {Msg::FormulaBadCharacter, "недопустимый байт: текст не в кодировке UTF-8",
     "an invalid byte: the text is not in UTF-8"},
    {Msg::CliNoFormulaOutput,
     "файл «{1}»: наборы значений метода Дальтона и Ллевелина в формуле (.txt) не записываются; "
     "выберите .tsk, .lp или .mps",
     "file “{1}”: the value sets of Dalton and Llewellyn's method cannot be written in a formula "
     "(.txt); choose .tsk, .lp or .mps"},
    {Msg::CliUnknownCommand,
     "неизвестная команда «{1}»: команды — solve, convert, plot, practice, compare, generate и "
     "sheet; окно открывается одним "
     "файлом задачи ({2} ФАЙЛ)",
     "unknown command “{1}”: the commands are solve, convert, plot, practice, compare, generate "
     "and sheet; the window opens with one "
     "problem file ({2} FILE)"},
    // Tools for teachers.
    {Msg::CliTeachValueNeeded, "параметру {1} нужно значение.", "the option {1} needs a value."},
    {Msg::CliTeachValueBad, "параметр {1} не принимает значение «{2}».",
     "the option {1} does not take the value “{2}”."},
    {Msg::CliTeachOptionNeeded, "{1}: нужен параметр {2}.", "{1}: the option {2} is needed."},
    {Msg::CliTeachNoFile, "{1}: не указан файл задачи.", "{1}: no problem file given."},
    {Msg::CliIntegerBad,
     "--integer: «{1}» — не переменная задачи (пишите x1,x3 или имена переменных).",
     "--integer: “{1}” is no variable of the problem (write x1,x3 or the variables' names)."},
    {Msg::CliIntegerNotRead,
     "--integer: метод {1} не читает отметок целочисленности (методы 1, 3 и 4 делают целыми все "
     "переменные, метод 5 читает множества значений); параметр не действует.",
     "--integer: method {1} reads no integrality marks (methods 1, 3 and 4 make every variable "
     "integer, method 5 reads value sets); the option has no effect."},
    {Msg::IntegralityMissingMarks,
     "ни одна переменная не отмечена как целая: метод {1} решает задачу без условия "
     "целочисленности (отметьте переменные параметром --integer x1,x2).",
     "no variable is marked integer: method {1} solves the problem without integrality (mark "
     "variables with --integer x1,x2)."},
    {Msg::IntegralityMissingSets,
     "ни для одной переменной не задано множество значений: метод {1} решает задачу без условия "
     "целочисленности.",
     "no variable has a value set: method {1} solves the problem without integrality."},
    {Msg::CompareColumns, "Метод|Статус|Значение|Отсечений|Поворотов|Бит числ./знам.|Время, мс",
     "Method|Status|Value|Cuts|Pivots|Bits num./den.|Time, ms"},
    {Msg::CompareNeedsMarks, "нужны отметки", "needs marks"},
    {Msg::CompareNotApplicable, "не применим", "does not apply"},
    {Msg::CompareStatusOptimal, "оптимум", "optimal"},
    {Msg::CompareStatusUnsolvable, "неразрешима", "unsolvable"},
    {Msg::CompareStatusPassLimit, "предел проходов", "pass limit"},
    {Msg::CompareStatusCancelled, "прервано", "cancelled"},
    {Msg::CompareStatusOutOfRange, "числа вне пределов", "numbers out of range"},
    {Msg::CompareStatusTimeLimit, "предел времени", "time limit"},
    {Msg::CompareStatusNoInteger, "нет целой точки", "no integer point"},
    {Msg::CompareStatusUnbounded, "неограничена", "unbounded"},
    {Msg::CompareStatusOther, "{1}", "{1}"},
    {Msg::CompareReference, "GLPK (ветви и границы, задача в постановке: {1})",
     "GLPK (branch and bound, the problem as stated: {1})"},
    {Msg::CompareNoteNeedsMarks,
     "Метод {1}: в задаче нет отметок целочисленности, без них метод решил бы задачу без условия "
     "целочисленности; отметьте целые переменные: --integer {2} (оставьте из них нужные).",
     "Method {1}: the problem has no integrality marks; without them the method would solve it "
     "without integrality; mark the integer variables: --integer {2} (keep those meant)."},
    {Msg::CompareNoteNotApplicable, "Метод {1} не применим: {2}", "Method {1} does not apply: {2}"},
    {Msg::CompareIntegerVariables, "целые {1}", "integer {1}"},
    {Msg::CompareValueSetVariables, "множества значений {1}", "value sets of {1}"},
    {Msg::CompareNoIntegrality, "без условия целочисленности", "without integrality"},
    {Msg::CompareIntegralSlacksTag, " (и целые {1})", " (and integer {1})"},
    {Msg::CompareNoteNeedsValueSets,
     "Метод {1}: в задаче нет множеств значений, без них метод решил бы задачу без условия "
     "целочисленности; задайте множества значений переменных в файле задачи (.tsk) или в окне.",
     "Method {1}: the problem has no value sets; without them the method would solve it without "
     "integrality; give the variables' value sets in the problem file (.tsk) or in the window."},
    {Msg::CompareNoteIntegralSlacks,
     "Метод {1} требует целыми и дополнительные переменные {2} (в строках ограничений {3} дробные "
     "числа) и решает задачу с этим лишним условием, а не задачу GLPK; чтобы решить задачу в "
     "постановке, умножьте эти строки до целых (--scale-rows, в окне — «Масштабировать дробные "
     "строки» в меню «Файл»).",
     "Method {1} demands the slack variables {2} integral too (constraint rows {3} have fractional "
     "numbers) and solves the problem with this extra condition, not GLPK's; to solve the problem "
     "as stated, multiply these rows into integers (--scale-rows; in the window “Scale fractional "
     "rows” in the File menu)."},
    {Msg::CompareTitle, "Сравнение методов: {1}", "The methods compared: {1}"},
    {Msg::GenerateProgress, "попыток: {1}, принято: {2} из {3}", "tries: {1}, kept: {2} of {3}"},
    {Msg::GenerateNotMet,
     "не удалось составить нужное число вариантов: принято {1} из {2} за {3} попыток ({4} с); "
     "ослабьте условия (шире диапазон отсечений, больше знаменатель или коэффициенты) или "
     "увеличьте --time-limit.",
     "could not make the variants asked for: {1} of {2} kept in {3} tries ({4} s); loosen the "
     "request (a wider range of cuts, a larger denominator or coefficients) or raise "
     "--time-limit."},
    {Msg::GenerateDone, "записано вариантов: {1} (попыток: {2}, {3} с) в папку {4}.",
     "{1} variants written ({2} tries, {3} s) to {4}."},
    {Msg::GenerateCannotWrite, "не удаётся записать «{1}»: {2}", "cannot write “{1}”: {2}"},
    {Msg::GenerateFolderBusy,
     "в папку «{1}» сейчас пишет другой запуск generate; ничего не записано",
     "another run of generate is writing into the folder “{1}”; nothing was written"},
    {Msg::GenerateSummaryHeading, "Варианты (зерно {1})", "Variants (seed {1})"},
    {Msg::GenerateSummaryLine, "Вариант {1}: оптимум {2}, x = ({3}), отсечений: {4}",
     "Variant {1}: optimum {2}, x = ({3}), cuts: {4}"},
    {Msg::SheetDefaultTitle, "Задачи целочисленного программирования",
     "Integer programming exercises"},
    {Msg::SheetKeyTitle, "{1}: ответы", "{1}: answer key"},
    {Msg::SheetProblem, "Задача {1}", "Problem {1}"},
    {Msg::SheetTask, "Решите задачу методом: {1}.", "Solve the problem by {1}."},
    {Msg::SheetSolution, "Решение:", "Solution:"},
    {Msg::SheetOptimum, "Оптимум: {1} при x = ({2})", "Optimum: {1} at x = ({2})"},
    {Msg::SheetCutCount, "Отсечений: {1}", "Cuts: {1}"},
    {Msg::SheetCut, "Отсечение {1}: {2}", "Cut {1}: {2}"},
    {Msg::SheetNoAnswer, "Ответа нет: {1}", "No answer: {1}"},
    {Msg::SheetOutBad, "sheet: --out должен оканчиваться на .tex или .html, а не «{1}».",
     "sheet: --out must end in .tex or .html, not “{1}”."},

    // Practice.
    {Msg::PracticeNoSuchRow, "в таблице нет строки «{1}»", "the table has no row “{1}”"},
    {Msg::PracticeNoSuchColumn, "в таблице нет столбца «{1}»", "the table has no column “{1}”"},
    {Msg::PracticeRowNotNegative,
     "значение в строке {1} равно {2} ≥ 0: эта строка не нарушает допустимость",
     "the value in row {1} is {2} ≥ 0: this row does not break feasibility"},
    {Msg::PracticeRowNotSmallest, "значение в строке {1} меньше: {2} < {3}",
     "the value in row {1} is smaller: {2} < {3}"},
    {Msg::PracticeElementZero, "этот элемент равен 0", "this element is 0"},
    {Msg::PracticeElementPositive, "элемент {1} > 0: в строке {2} значение станет {3} < 0",
     "the element {1} > 0: the value in row {2} would become {3} < 0"},
    {Msg::PracticeRatioSmaller,
     "отношение для {1} меньше: {2} < {3}; после такого поворота в строке x0 в столбце {1} станет "
     "{4} < 0",
     "the ratio for {1} is smaller: {2} < {3}; after this pivot the entry of row x0 in column {1} "
     "would become {4} < 0"},
    {Msg::PracticeRatioTie,
     "отношения для {1} и этого столбца равны ({2}); при равенстве решает лексикографическое "
     "правило: в строке {3} у {1} {4} < {5}",
     "the ratios for {1} and this column are equal ({2}); on equal ratios the lexicographic rule "
     "decides: in row {3}, {1} gives {4} < {5}"},
    {Msg::PracticeGenRowElementNotNegative, "элемент строки {1} в этом столбце {2} ≥ 0",
     "the element of row {1} in this column is {2} ≥ 0"},
    {Msg::PracticeTopSmaller, "в строке x0 у столбца {1} элемент меньше: {2} < {3}",
     "in row x0 the entry of column {1} is smaller: {2} < {3}"},
    {Msg::PracticeAfterPivotNegative,
     "после такого поворота в строке {1} в столбце {2} станет {3} < 0",
     "after this pivot the entry of row {1} in column {2} would become {3} < 0"},
    {Msg::PracticeRowIntegral,
     "значение в строке {1} равно {2} — целое: отсечение из этой строки не нужно",
     "the value in row {1} is {2}, an integer: no cut is needed from this row"},
    {Msg::PracticeRowNotMarked,
     "переменная {1} не обязана быть целой: её строка не порождает отсечение",
     "the variable {1} need not be an integer: its row generates no cut"},
    {Msg::PracticeRowAdmissible,
     "значение {2} переменной {1} входит в её набор допустимых значений",
     "the value {2} of {1} is in its set of admissible values"},
    {Msg::PracticeRowNotNegativeValue,
     "значение в строке {1} равно {2} ≥ 0: отсечение порождает строка с отрицательным значением",
     "the value in row {1} is {2} ≥ 0: the cut comes from a row with a negative value"},
    {Msg::PracticeRowObjective,
     "строка x0 порождает отсечение, только когда все коэффициенты целевой функции целые, а её "
     "значение дробное",
     "row x0 generates a cut only when every objective coefficient is an integer and its value is "
     "fractional"},
    {Msg::PracticeNotRulesRow, "строка подходит, но правило метода берёт строку {1}",
     "the row will do, but the method's rule takes row {1}"},
    {Msg::PracticeCutLength,
     "в строке отсечения {1} чисел (столбец «1» и столбцы переменных), а дано {2}",
     "the cut row has {1} numbers (column “1” and the variables' columns), but {2} were given"},
    {Msg::PracticeCutFractionalTrap,
     "столбец {1}: дробная часть отрицательного числа frac({2}) = {2} − ({3}) = {4}, а не {5}",
     "column {1}: the fractional part of a negative number is frac({2}) = {2} − ({3}) = {4}, not "
     "{5}"},
    {Msg::PracticeCutSign,
     "столбец {1}: знак не тот — в строке отсечения стоят числа со знаком минус (−frac)",
     "column {1}: wrong sign — the cut row holds the numbers with a minus sign (−frac)"},
    {Msg::PracticeCutCoefficient,
     "столбец {1}: {2} — неверный коэффициент отсечения (элемент порождающей строки {3})",
     "column {1}: {2} is a wrong cut coefficient (the generating row's entry is {3})"},
    {Msg::PracticeCellWrong, "строка {1}, столбец {2}: {3} — неверно",
     "row {1}, column {2}: {3} is wrong"},
    {Msg::PracticeCellFormula, "строка {1}, столбец {2}: {3} = {4}",
     "row {1}, column {2}: {3} = {4}"},
    {Msg::PracticeFinalWrong, "{1} — не значение целевой функции в последней таблице",
     "{1} is not the objective's value in the last table"},
    {Msg::PracticeFinalMinimise,
     "задача на минимум: значение целевой функции — число строки x0 в столбце «1» со знаком минус",
     "the problem is a minimisation: the objective's value is row x0's number in column “1” with "
     "its sign changed"},
    {Msg::PracticeFinalSolved,
     "задача решена: таблица допустима и значения удовлетворяют требованиям метода, она не "
     "неразрешима",
     "the problem is solved: the table is feasible and its values meet the method's demands; it is "
     "not unsolvable"},
    {Msg::PracticeFinalUnsolvable,
     "задача неразрешима: в строке {1} значение {2} < 0, а отрицательного элемента, чтобы его "
     "поднять, в ней нет",
     "the problem is unsolvable: the value in row {1} is {2} < 0 and the row has no negative "
     "element to raise it"},
    {Msg::PracticeFinalUnsolvableBefore,
     "задача неразрешима: это выяснилось ещё до первой таблицы метода",
     "the problem is unsolvable: this was found before the method's first table"},
    {Msg::PracticeWrongStep, "здесь нужен шаг «{1}», а дан «{2}»",
     "the step here is “{1}”, but “{2}” was given"},
    {Msg::PracticeMissingStep, "не хватает шага «{1}»", "the step “{1}” is missing"},
    {Msg::PracticeExtraStep, "решение уже закончено: этот шаг лишний",
     "the solution has already ended: this step is one too many"},
    {Msg::PracticeOffPath, "решение ушло с пути метода: дальше шаги проверяются по вашей таблице",
     "the line has left the method's path: later steps are judged against your own table"},
    {Msg::PracticeStepPivotRow, "строка поворота", "pivot row"},
    {Msg::PracticeStepPivotColumn, "столбец поворота", "pivot column"},
    {Msg::PracticeStepTable, "новая таблица", "next table"},
    {Msg::PracticeStepGeneratingRow, "порождающая строка", "generating row"},
    {Msg::PracticeStepCut, "отсечение", "cut"},
    {Msg::PracticeStepFinal, "ответ", "final value"},
    {Msg::PracticeStepPivot, "поворот", "pivot"},
    {Msg::PracticeHintLookPivotRow, "Посмотрите на столбец «1»: какие значения отрицательны?",
     "Look at column “1”: which values are negative?"},
    {Msg::PracticeHintRulePivotRow,
     "Строка поворота — строка с наименьшим (отрицательным) значением; при равных подходит любая "
     "из них.",
     "The pivot row is the row with the smallest (negative) value; on equal values any of them "
     "will do."},
    {Msg::PracticeHintLookPivotColumn,
     "Посмотрите на строку {1}: где в ней отрицательные элементы? И на строку x0 над ними.",
     "Look at row {1}: where are its negative elements? And at row x0 above them."},
    {Msg::PracticeHintRulePivotColumn,
     "Из столбцов с отрицательным элементом в строке {1} берётся столбец с наименьшим отношением: "
     "элемент строки x0 / |элемент строки {1}|; при равных отношениях сравниваются так же "
     "следующие строки (лексикографическое правило).",
     "Of the columns with a negative element in row {1} take the one of least ratio: row x0's "
     "entry / |row {1}'s entry|; on equal ratios the next rows are compared the same way (the "
     "lexicographic rule)."},
    {Msg::PracticeHintRuleAllIntegerColumn,
     "Из столбцов с отрицательным элементом в строке {1} берётся столбец с наименьшим элементом "
     "строки x0; при равных подходит любой.",
     "Of the columns with a negative element in row {1} take the one with the smallest entry of "
     "row x0; on equal entries any of them will do."},
    {Msg::PracticeHintLookGeneratingRow, "Посмотрите на значения переменных в столбце «1».",
     "Look at the variables' values in column “1”."},
    {Msg::PracticeHintRuleGomoryFirstRow,
     "Отсечение порождает строка с дробным значением (метод берёт первую такую; строку x0 — "
     "первой, если её значение дробное, а коэффициенты целевой функции целые).",
     "The cut comes from a row with a fractional value (the method takes the first one; row x0 "
     "first when its value is fractional and the objective coefficients are integers)."},
    {Msg::PracticeHintRuleMarkedRow,
     "Отсечение порождает строка переменной, отмеченной как целая, с дробным значением (метод "
     "берёт первую такую).",
     "The cut comes from the row of a variable marked integer whose value is fractional (the "
     "method takes the first one)."},
    {Msg::PracticeHintRuleValueSetRow,
     "Отсечение порождает строка переменной, значение которой не входит в её набор допустимых "
     "значений (метод берёт первую такую).",
     "The cut comes from the row of a variable whose value is not in its set of admissible values "
     "(the method takes the first one)."},
    {Msg::PracticeHintRuleAllIntegerRow,
     "Отсечение порождает строка с отрицательным значением (метод берёт первую такую).",
     "The cut comes from a row with a negative value (the method takes the first one)."},
    {Msg::PracticeHintLookCut,
     "Посмотрите на строку {1}: каждое её число даёт одно число строки отсечения.",
     "Look at row {1}: each of its numbers gives one number of the cut row."},
    {Msg::PracticeHintRuleGomoryFirstCut,
     "Число строки отсечения — −frac(a) для числа a порождающей строки, где frac(a) = a − ⌊a⌋ (для "
     "отрицательных тоже: frac(−7/3) = 2/3).",
     "A number of the cut row is −frac(a) for the generating row's number a, where frac(a) = a − "
     "⌊a⌋ (for negative numbers too: frac(−7/3) = 2/3)."},
    {Msg::PracticeHintRuleGomorySecondCut,
     "Столбец «1»: −f0, f0 = frac(a0). Столбец целой переменной: −f при f ≤ f0, иначе −f0(1 − "
     "f)/(1 − f0), f = frac(a). Столбец нецелой: −a при a ≥ 0, иначе f0·a/(1 − f0).",
     "Column “1”: −f0, f0 = frac(a0). An integer variable's column: −f when f ≤ f0, else −f0(1 − "
     "f)/(1 − f0), f = frac(a). Another column: −a when a ≥ 0, else f0·a/(1 − f0)."},
    {Msg::PracticeHintRuleDantzigCut,
     "Отсечение Данцига: сумма небазисных переменных не меньше 1 — все числа строки отсечения "
     "равны −1.",
     "Dantzig's cut: the sum of the non-basic variables is at least 1 — every number of the cut "
     "row is −1."},
    {Msg::PracticeHintRuleDaltonCut,
     "Пусть d1 < a0 < d2 — соседние допустимые значения. Столбец «1»: −(a0 − d1); столбец с a ≥ 0: "
     "−a; с a < 0: a(a0 − d1)/(d2 − a0).",
     "Let d1 < a0 < d2 be the neighbouring admissible values. Column “1”: −(a0 − d1); a column "
     "with a ≥ 0: −a; with a < 0: a(a0 − d1)/(d2 − a0)."},
    {Msg::PracticeHintRuleAllIntegerCut,
     "Число строки отсечения — ⌊a/λ⌋, где λ — модуль наименьшего (отрицательного) числа "
     "порождающей строки.",
     "A number of the cut row is ⌊a/λ⌋, where λ is the magnitude of the generating row's smallest "
     "(negative) number."},
    {Msg::PracticeHintLookTable,
     "Каждое число новой таблицы получается из старой таблицы, строки поворота и столбца поворота.",
     "Each number of the new table comes from the old table, the pivot row and the pivot column."},
    {Msg::PracticeHintRuleTable,
     "новое = старое − (строка поворота · столбец поворота) / ведущий элемент; столбец поворота: "
     "−старое / ведущий; строка поворота: 0, в столбце поворота −1.",
     "new = old − (pivot row · pivot column) / pivot element; the pivot column: −old / pivot "
     "element; the pivot row: 0, and −1 in the pivot column."},
    {Msg::PracticeHintLookFinal, "Посмотрите на строку x0 последней таблицы.",
     "Look at row x0 of the last table."},
    {Msg::PracticeHintRuleFinal,
     "Значение целевой функции — число строки x0 в столбце «1» (для задачи на минимум — со знаком "
     "минус); если метод показал, что решения нет, ответ — «неразрешима».",
     "The objective's value is row x0's number in column “1” (for a minimisation, with its sign "
     "changed); when the method showed there is no solution, the answer is “unsolvable”."},
    {Msg::PracticeAnswerRow, "Ответ: строка {1}.", "The answer: row {1}."},
    {Msg::PracticeAnswerColumn, "Ответ: столбец {1}.", "The answer: column {1}."},
    {Msg::PracticeAnswerCut, "Ответ: строка отсечения {1}.", "The answer: the cut row {1}."},
    {Msg::PracticeAnswerTable, "Ответ: таблица после поворота показана.",
     "The answer: the table after the pivot is shown."},
    {Msg::PracticeAnswerValue, "Ответ: {1}.", "The answer: {1}."},
    {Msg::PracticeAnswerUnsolvable, "Ответ: задача неразрешима.",
     "The answer: the problem is unsolvable."},
    {Msg::PracticeGomoryThreeFractional, "третий алгоритм Гомори работает только с целыми данными",
     "Gomory's third algorithm works on integer data only"},
    {Msg::PracticeSummary, "Шагов: {1}, верно с первого раза: {2}, подсказок: {3}.",
     "Steps: {1}, right first time: {2}, hints: {3}."},
    {Msg::PracticeSummaryMistakes, "Ошибки: {1}.", "Mistakes: {1}."},
    {Msg::PracticeFieldMissing, "поле отсутствует", "the field is missing"},
    {Msg::PracticeFieldNotVariable, "«{1}» — не имя переменной вида x3",
     "“{1}” is not a variable name such as x3"},
    {Msg::PracticeFieldNotNumber, "«{1}» — не число (целое или дробь вида -7/2)",
     "“{1}” is not a number (an integer or a fraction such as -7/2)"},
    {Msg::PracticeFieldNotList, "нужен список", "a list is needed"},
    {Msg::PracticeFieldUnknownStep, "неизвестный шаг «{1}»: шаги — pivot, cut и final",
     "an unknown step “{1}”: the steps are pivot, cut and final"},
    {Msg::PracticeFieldNoSteps, "нет списка шагов «steps»", "there is no list of steps “steps”"},
    {Msg::PracticeTooManySteps, "шагов больше {1}", "more than {1} steps"},
    {Msg::PracticeTooManyNumbers, "в таблицах и отсечениях больше {1} чисел",
     "more than {1} numbers in the tables and cuts"},
    {Msg::PracticePromptPivotRow, "Строка поворота (например, x3):", "The pivot row (such as x3):"},
    {Msg::PracticePromptPivotColumn, "Столбец поворота для строки {1} (например, x2):",
     "The pivot column for row {1} (such as x2):"},
    {Msg::PracticePromptGeneratingRow,
     "Порождающая строка (например, x2):", "The generating row (such as x2):"},
    {Msg::PracticePromptCut, "Строка отсечения — числа через пробел в столбцах {1}:",
     "The cut row — numbers separated by spaces, in the columns {1}:"},
    {Msg::PracticePromptTableRow, "Новая таблица, строка {1} (пустая строка — пропустить):",
     "The next table, row {1} (an empty line skips it):"},
    {Msg::PracticePromptFinal, "Значение целевой функции (или «нет», если задача неразрешима):",
     "The objective's value (or “none” when the problem is unsolvable):"},
    {Msg::PracticeRight, "Верно.", "Right."},
    {Msg::PracticeTryAgain,
     "Попробуйте ещё раз: «?» — подсказка, «!» — ответ, «=» — продолжить со своим шагом.",
     "Try again: “?” a hint, “!” the answer, “=” go on with your own step."},
    {Msg::PracticeNotUnderstood, "Не понял ответ: «?» — подсказка, «!» — ответ, «q» — закончить.",
     "The answer is not understood: “?” a hint, “!” the answer, “q” to stop."},
    {Msg::PracticeCutRowIs, "Отсечение {1}: {2}", "The cut {1}: {2}"},
    {Msg::PracticePassLimit, "Предел числа отсечений достигнут: решение не завершено.",
     "The limit on the number of cuts was reached: the solve is unfinished."},
    {Msg::PracticeTimeLimit, "Истекло время практики ({1} с): решение не завершено.",
     "The time for the practice ({1} s) ran out: the solve is unfinished."},
    {Msg::CliPracticeJsonError, "файл «{1}»: ошибка JSON в байте {2}: {3}",
     "file “{1}”: a JSON error at byte {2}: {3}"},
    {Msg::CliPracticeStepError, "файл «{1}», шаг {2}, поле «{3}»: {4}",
     "file “{1}”, step {2}, field “{3}”: {4}"},
    {Msg::CliPracticeFileError, "файл «{1}»: {2}", "file “{1}”: {2}"},
    {Msg::CliPracticeUsage,
     "укажите --key ФАЙЛ.json или --answers ФАЙЛ.json (ilp-tutor practice --help)",
     "give --key FILE.json or --answers FILE.json (ilp-tutor practice --help)"},
    {Msg::CliPracticeValueNeeded, "параметру {1} нужно значение", "the option {1} needs a value"},
    {Msg::CliPracticeValueBad, "«{2}» — неверное значение параметра {1}",
     "“{2}” is not a value of the option {1}"},
    {Msg::CliPracticeCannotOpen, "не удаётся открыть файл «{1}»", "cannot open the file “{1}”"},
    {Msg::JsonTooLarge, "файл больше {1} байт", "the file is larger than {1} bytes"},
    {Msg::JsonTooDeep, "вложенность глубже {1} уровней", "nesting deeper than {1} levels"},
    {Msg::JsonFaultAt, "строка {1}, столбец {2}: {3}", "line {1}, column {2}: {3}"},
    {Msg::CliPracticeHelp,
     "Использование: ilp-tutor practice ФАЙЛ [параметры]\nПрактика: задача решается по шагам "
     "метода в точной арифметике, каждый шаг проверяется.\n  --key КЛЮЧ.json         записать "
     "решение метода списком шагов (ключ учителя и\n                          шаблон ответа "
     "ученика)\n  --answers ОТВЕТ.json    проверить ответ ученика (список шагов) и вывести JSON:\n "
     "                         вердикт каждого шага, \"first_wrong\" и оценку; код выхода\n        "
     "                  0 — всё верно, 4 — есть ошибка, 2 — файл не прочитан\n  --follow "
     "corrected|own  после ошибки проверять дальше по исправленной таблице\n                       "
     "   (corrected, по умолчанию) или по таблице ученика (own)\n  --tables                в "
     "диалоге спрашивать и новую таблицу после каждого поворота\n  --html ФАЙЛ.html        "
     "записать практику (диалог или проверенный ответ) страницей\n                          HTML, "
     "ошибки ученика отмечены и объяснены\n  --method N              метод вместо указанного в "
     "файле (1…5)\n  --min, --max            направление вместо указанного в файле\n  --max-passes "
     "N          предел числа отсечений (по умолчанию 1000)\n  --lang ru|en            язык "
     "текстов\nБез --key и --answers: практика в диалоге — таблица на экране, решения "
     "вводятся\nстроками со стандартного ввода (подсказка — «?», ответ — «!»).\n",
     "Usage: ilp-tutor practice FILE [options]\nPractice: the problem is solved step by step of "
     "the method in exact arithmetic, each step checked.\n  --key KEY.json          write the "
     "method's solution as a list of steps (the teacher's\n                          key and a "
     "learner's template)\n  --answers ANSWERS.json  check a learner's answer (a list of steps) "
     "and print JSON:\n                          the verdict of each step, \"first_wrong\" and a "
     "score; exit\n                          status 0 all right, 4 a step is wrong, 2 a file not "
     "read\n  --follow corrected|own  after a mistake judge later steps against the corrected "
     "table\n                          (corrected, the default) or the learner's own (own)\n  "
     "--tables                in the dialogue ask for the next table after each pivot too\n  "
     "--html FILE.html        write the practice (the dialogue or the checked answer) as an\n      "
     "                    HTML page, the learner's mistakes marked and explained\n  --method N     "
     "         the method instead of the file's (1…5)\n  --min, --max            the direction "
     "instead of the file's\n  --max-passes N          the limit on the number of cuts (1000 by "
     "default)\n  --lang ru|en            the language of the texts\nWithout --key and --answers: "
     "an interactive practice — the table on the screen, the\ndecisions read as lines from "
     "standard input (a hint: “?”, the answer: “!”).\n"},
    {Msg::PracticeHtmlTitle, "Практика: {1}", "Practice: {1}"},
    {Msg::PracticeHtmlProblem, "Задача", "The problem"},
    {Msg::PracticeHtmlDecision, "Шаг {1}: {2}", "Step {1}: {2}"},
    {Msg::PracticeHtmlPivotColumnFor, "столбец поворота для строки {1}",
     "pivot column for row {1}"},
    {Msg::PracticeHtmlCutFrom, "отсечение из строки {1}", "cut from row {1}"},
    {Msg::PracticeHtmlAnswer, "Ответ ученика: {1}", "The learner's answer: {1}"},
    {Msg::PracticeHtmlRight, "верно", "right"},
    {Msg::PracticeHtmlWrong, "неверно", "wrong"},
    {Msg::PracticeHtmlHint, "Подсказка {1}", "Hint {1}"},
    {Msg::PracticeHtmlShown, "{1} (показано по просьбе ученика)",
     "{1} (shown at the learner's request)"},
    {Msg::PracticeHtmlOwn, "Продолжено от своего шага", "Continued from the learner's own step"},
    {Msg::PracticeHtmlUnsolvableAnswer, "задача неразрешима", "the problem is unsolvable"},
    {Msg::PracticeHtmlOpen, "Практика не закончена: дальше ученик не отвечал.",
     "The practice is unfinished: the learner answered no further."},
    {Msg::PracticeHtmlSummary, "Итог", "Summary"},
    {Msg::PracticeHtmlCut, "Отсечение: {1}", "The cut: {1}"},
    {Msg::PracticeHtmlNoAnswer, "ответа ещё нет", "no answer yet"},

    // The steps of a solve.
    {Msg::StepPass, "Проход {1}", "Pass {1}"},
    {Msg::StepClosing, "Завершение решения", "End of the solve"},
    {Msg::StepContents, "Содержание", "Contents"},
    {Msg::MapOpening, "Начало решения", "Start of the solve"},
    {Msg::MapBoundingRow, "Ограничение на сумму переменных, строка {1}: S = {2}",
     "The bound on the sum of the variables, row {1}: S = {2}"},
    {Msg::MapPivot, "Поворот ({1}, {2})", "Pivot ({1}, {2})"},
    {Msg::MapCut, "Отсечение {1}: из строки {2}, {3}; z = {4}",
     "Cut {1}: from row {2}, {3}; z = {4}"},
    {Msg::MapCutDone, "Отсечение {1}: из строки {2}, {3}; z = {4} → {5}",
     "Cut {1}: from row {2}, {3}; z = {4} → {5}"},
    {Msg::MapClosingValue, "Завершение: z = {1}", "End: z = {1}"},
    {Msg::MapClosingUnsolvable, "Завершение: задача неразрешима", "End: the problem is unsolvable"},
    {Msg::MapClosingUnfinished, "Завершение: решение не завершено", "End: the solve is unfinished"},
};

// The number of ids, taken from the enum's Count member. Count has no entry of its own: its value
// equals the table's size, so no index in the table can match it. Text therefore treats Count and
// anything beyond it as out of range.
constexpr std::size_t kCount = static_cast<std::size_t>(Msg::Count);
// Counts the entries, which catches one missing or one extra entry. Dropping an entry in the
// middle makes the sizes differ by one, and this assertion fails before the order check runs.
// Which id lacks its entry is left to the next check, which fails at the first index where ids and
// positions part.
static_assert(std::size(kEntries) == kCount, "every message needs its entry in the catalogue");

// Evaluated by the compiler. It walks all kCount entries and returns false at the first one whose
// id is not its index or whose Russian or English text is null or empty. Because both
// static_asserts must hold, Text can index kEntries[k] directly at run time and return a non-empty
// string for every valid id.
constexpr bool EveryEntryInPlaceAndComplete() {
    for (std::size_t k = 0; k < kCount; ++k) {
        const Entry& e = kEntries[k];
        // Two neighbours swapped put an id at another index, and the build stops here. A
        // duplicated id fails the same way: with ids 0, 1, 1, 3, index 2 holds id 1.
        if (static_cast<std::size_t>(e.id) != k) return false;
        // Empty is rejected as well as null, so an entry with an empty text cannot build.
        if (e.russian == nullptr || e.russian[0] == '\0') return false;
        if (e.english == nullptr || e.english[0] == '\0') return false;
    }
    return true;
}
// A failure reports the whole check at once. The loop does not say which index broke it, so that
// index is found by comparing the enum's order with the table's.
static_assert(
    EveryEntryInPlaceAndComplete(),
    "the catalogue's entries follow the ids' order, each with a Russian and an English text");

}  // namespace

// Looks an entry up by position, since the checks above make each id's value its index. Returns a
// pointer into the static table, which is valid for the whole run and never null.
const char* Text(Msg id, Language language) {
    const auto k = static_cast<std::size_t>(id);
    // An id at or past Msg::Count can only come from a cast; it gets the empty string instead of a
    // read past the table. Msg::Count itself lands here, since kCount is its value.
    if (k >= kCount) return "";
    // Only English picks the English text; every other language picks the Russian one.
    return language == Language::English ? kEntries[k].english : kEntries[k].russian;
}

// Copies the pattern byte by byte and replaces each three-byte placeholder {d}, with d from 1 to
// 9, by the d-th argument. Every occurrence is replaced, so "constraint {1}, right-hand side b{1}"
// with "3" becomes "constraint 3, right-hand side b3". Only a single digit counts, so at most nine
// arguments are reachable and "{10}" stays as written. Arguments are inserted as they are and
// never scanned again, so a "{1}" inside an argument is not replaced. Bytes of multi-byte UTF-8
// characters are never '{', so the Russian texts pass through whole.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    // Reserves room for the pattern plus 16 bytes per argument as a first guess. Longer arguments
    // just make the string grow.
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The test i + 2 < size makes sure the closing brace exists before pattern[i + 2] is read,
        // so a pattern ending in "{1" is copied as it is. A brace followed by anything but a digit
        // and a brace is plain text, as in "{a_j}" or the first brace of "{{2}}". So "{{2}} = {3}"
        // with the arguments a, b and c becomes "{b} = c".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            // '1' maps to index 0 and '9' to index 8.
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder whose number exceeds the argument count falls through and is copied
            // unchanged: "{3}" with two arguments stays "{3}".
            if (k < args.size()) {
                // The iterator of an initializer_list is a pointer, so begin() + k reaches the
                // k-th argument directly.
                out += *(args.begin() + k);
                // Together with the loop's ++i, this skips all three bytes of the placeholder.
                i += 2;
                continue;
            }
        }
        // Everything else, including a placeholder that has no argument, is copied one byte at a
        // time.
        out += pattern[i];
    }
    return out;
}

// The usual entry point: the text in the chosen language with its placeholders filled. For
// example, Msg::JsonTooDeep in English with the argument "64" gives "nesting deeper than 64
// levels". With no arguments the text comes back unchanged, placeholders and all.
std::string Message(Msg id, Language language, std::initializer_list<std::string_view> args) {
    // The pointer from Text converts to a string_view of the whole null-terminated text. Text
    // never returns null, so the conversion always has a string to measure.
    return Format(Text(id, language), args);
}

}  // namespace ilp
