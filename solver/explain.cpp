/*
 * Writes the Russian explanations for learners that accompany a solve, as an observer fed by the
 * solve's steps. OnOpening must come first: it records the method, the direction and the problem
 * and resets the legend flag, the cut count and the kept unsolvable step; the later handlers test
 * the recorded method or problem and write nothing where one they need is missing. The legend is
 * written once per solve, pivot lines only when every iteration is shown, and the first unsolvable
 * step is kept for the closing text. A finished solve's answer is rechecked with CheckAnswer and
 * its sums are shown.
 */
#include "solver/explain.h"

#include <cmath>
#include <string>

#include "solver/answer_check.h"
#include "solver/cuts.h"
#include "solver/methods.h"
#include "solver/number_text.h"
#include "solver/value_sets.h"

namespace ilp {
namespace {

std::string Var(std::int32_t k) { return "x" + std::to_string(k); }

// "x1, x2, x3" or, for long lists, "x1, x2, …, x40".
std::string VarList(std::int32_t first, std::int32_t last) {
    std::string out;
    // Seven or more names shorten to the first two and the last: first 1, last 40 gives "x1, x2,
    // …, x40"; six names print in full.
    if (last - first >= 6) return Var(first) + ", " + Var(first + 1) + ", …, " + Var(last);
    for (std::int32_t k = first; k <= last; ++k) {
        if (k > first) out += ", ";
        out += Var(k);
    }
    return out;
}

double Entry(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

// "x1 + x2 + x3" or "x1 + x2 + … + x40".
std::string SumText(std::int32_t n) {
    // Likewise from seven terms on; n = 0 gives an empty text.
    if (n > 6) return "x1 + x2 + … + " + Var(n);
    std::string out;
    for (std::int32_t k = 1; k <= n; ++k) out += (k > 1 ? " + " : "") + Var(k);
    return out;
}

// A value the method's near-integer test counts as integral is shown as that integer.
double Shown(double v) {
    // r + 0.0 turns a rounded −0.0 into 0, so no "−0" is printed; values farther than kTolerance
    // from their nearest integer print unchanged.
    const double r = std::nearbyint(v);
    return std::fabs(v - r) < kTolerance ? r + 0.0 : v;
}

bool HasFractionalData(const ProblemInput& p) {
    // Infinities and NaN count as whole; only the constraint rows are scanned, right sides
    // included, not the objective.
    const auto fractional = [](double v) { return std::isfinite(v) && v != std::floor(v); };
    for (std::int32_t i = 0; i < p.m0; ++i)
        for (std::int32_t q = 0; q <= p.n; ++q)
            if (static_cast<std::size_t>(i) < p.constraints.size() &&
                fractional(Entry(p.constraints[i], static_cast<std::size_t>(q))))
                return true;
    return false;
}

}  // namespace

// Near-integers print as integers, written with the explanations' decimal separator.
std::string Explanations::Num(double v) const { return FloatToStr(Shown(v), separator_); }

// Pairs coefficients with variable numbers up to the shorter list, drops terms that print as 0,
// omits a coefficient of 1 and writes signs as operators: {2, −1, 0} over x1, x2, x3 gives "2x1 −
// x2"; nothing left gives "0".
std::string Explanations::LinearForm(const std::vector<double>& coefficients,
                                     const std::vector<std::int32_t>& vars) const {
    std::string out;
    for (std::size_t k = 0; k < coefficients.size() && k < vars.size(); ++k) {
        const double c = Shown(coefficients[k]);
        if (c == 0) continue;
        const double a = std::fabs(c);
        if (out.empty())
            out += c < 0 ? "−" : "";
        else
            out += c < 0 ? " − " : " + ";
        if (a != 1) out += FloatToStr(a, separator_);
        out += Var(vars[k]);
    }
    return out.empty() ? "0" : out;
}

// An early return leaves method_ or problem_ null, which the later handlers test before writing.
void Explanations::OnOpening(const OpeningStep& step) {
    method_ = step.method;
    maximise_ = step.maximise;
    problem_ = step.problem;
    legendWritten_ = false;
    cuts_ = 0;
    unsolvable_.reset();
    if (problem_ == nullptr || method_ == nullptr) return;
    const ProblemInput& p = *problem_;
    const std::int32_t n = p.n, m0 = p.m0;

    std::vector<std::int32_t> xs(static_cast<std::size_t>(n));
    for (std::int32_t k = 1; k <= n; ++k) xs[k - 1] = k;
    std::vector<double> c(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) c[k] = Entry(p.objective, static_cast<std::size_t>(k));
    Say("Пояснения для изучающих метод (в вычислениях они не участвуют).");
    Say(std::string("Задача: ") + (maximise_ ? "max " : "min ") + LinearForm(c, xs));
    if (m0 > 0) Say("при ограничениях:");
    for (std::int32_t i = 0; i < m0; ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            static_cast<std::size_t>(i) < p.constraints.size() ? p.constraints[i] : kNone;
        std::vector<double> a(static_cast<std::size_t>(n));
        // Column 0 of an entered row is its right side and columns 1..n are its coefficients; a
        // missing row prints as zeros.
        for (std::int32_t k = 0; k < n; ++k) a[k] = Entry(row, static_cast<std::size_t>(k) + 1);
        Say("  " + LinearForm(a, xs) + " ≤ " + Num(Entry(row, 0)) + "   (ограничение " +
            std::to_string(i + 1) + ")");
    }
    Say(VarList(1, n) + " ≥ 0");

    switch (method_->integrality) {
        case Integrality::AllVariables:
            // The slack variables x(n+1)..x(n+m0) are named only when there are constraints.
            if (m0 > 0)
                Say("Целыми должны быть все переменные " + VarList(1, n) +
                    ", а также остаточные переменные ограничений " + VarList(n + 1, n + m0) +
                    ": этот метод требует целочисленности всех переменных таблицы, поэтому при "
                    "дробных коэффициентах или правых частях ограничений целого решения может не "
                    "быть.");
            else
                Say("Целыми должны быть все переменные " + VarList(1, n) + ".");
            break;
        case Integrality::Marked: {
            std::string marked;
            // Marks run over x1..x(n+m0); a mark list shorter than that leaves the rest unmarked.
            for (std::int32_t k = 1; k <= n + m0; ++k) {
                const bool on = static_cast<std::size_t>(k - 1) < p.intMarks.size() && p.intMarks[k - 1];
                if (!on) continue;
                if (!marked.empty()) marked += ", ";
                marked += Var(k);
            }
            if (marked.empty())
                Say("Ни одна переменная не отмечена как целая: задача решается как обычная задача "
                    "линейного программирования.");
            else
                Say("Целыми должны быть отмеченные переменные: " + marked +
                    " (переменные с номерами больше " + std::to_string(n) +
                    " — остаточные переменные ограничений); остальные могут быть дробными.");
            break;
        }
        case Integrality::ValueSets: {
            // The sets exactly as the solve reads them from the list.
            SolverState s;
            ValueSet empty{};
            empty[0] = 1;
            empty[1] = 0;
            s.NVar = n;
            s.NLim0 = m0;
            s.DLSets.assign(static_cast<std::size_t>(n) + m0, empty);
            ReadValueSets(s, p.valueSets);
            // Kept for the legend's bound rows and for the answer check at the close.
            valueSets_ = s.DLSets;
            Say("Допустимые значения (как они прочитаны из списка; значение 0 допустимо всегда):");
            bool any = false;
            for (std::int32_t k = 1; k <= n + m0; ++k) {
                const ValueSet& set = valueSets_[k - 1];
                // Count-1 sets, the default {0} among them, restrict nothing and are not listed.
                if (set[0] == 1) continue;
                any = true;
                std::string line = "  " + Var(k) + " ∈ {";
                for (std::int32_t q = 1; q <= set[0]; ++q) {
                    if (q > 1) line += ", ";
                    line += std::to_string(set[q]);
                }
                Say(line + "}");
            }
            if (!any) Say("  (ни одного набора не прочитано: ограничений на значения нет)");
            Say("Остальные переменные могут принимать любые неотрицательные значения.");
            break;
        }
    }
}

void Explanations::OnInitialTable(const TableView& table) {
    // Written once per solve; OnOpening clears the flag.
    if (legendWritten_ || problem_ == nullptr) return;
    legendWritten_ = true;
    const std::int32_t n = problem_->n, m0 = problem_->m0;
    Say("Как читать таблицу: каждая строка — переменная; в столбце «1» её текущее значение, в "
        "столбце «-xk» — коэффициент при −xk, то есть строка xi означает xi = (столбец «1») + "
        "Σ (коэффициент)·(−xk) по переменным столбцов.");
    Say(maximise_ ? "x0 — целевая функция: x0 = c·x, поэтому в её строке стоят коэффициенты "
                    "целевой функции со знаком «минус»."
                  : "x0 — целевая функция со знаком «минус»: таблица всегда максимизирует, а "
                    "min c·x = −max(−c·x), поэтому x0 = −c·x и в её строке стоят сами "
                    "коэффициенты c.");
    Say(VarList(1, n) + " — исходные переменные; сейчас все они вне базиса и равны 0.");
    // Each slack gets its own line only when both counts are at most kPivotLinesUpTo; otherwise
    // one line covers them all.
    if (m0 <= kPivotLinesUpTo && n <= kPivotLinesUpTo) {
        std::vector<std::int32_t> xs(static_cast<std::size_t>(n));
        for (std::int32_t k = 1; k <= n; ++k) xs[k - 1] = k;
        for (std::int32_t i = 1; i <= m0; ++i) {
            static const std::vector<double> kNone;
            const std::vector<double>& row = static_cast<std::size_t>(i - 1) < problem_->constraints.size()
                                                 ? problem_->constraints[i - 1] : kNone;
            std::vector<double> a(static_cast<std::size_t>(n));
            for (std::int32_t k = 0; k < n; ++k) a[k] = Entry(row, static_cast<std::size_t>(k) + 1);
            Say(Var(n + i) + " — остаточная переменная ограничения " + std::to_string(i) + ": " +
                Var(n + i) + " = " + Num(Entry(row, 0)) + " − (" + LinearForm(a, xs) + ") ≥ 0.");
        }
    } else if (m0 > 0) {
        Say(VarList(n + 1, n + m0) + " — остаточные переменные ограничений 1…" +
            std::to_string(m0) + ": (правая часть) − (левая часть) ≥ 0.");
    }
    // Rows past the entered constraints: the value bounds of Dalton and Llewellyn's method.
    std::int32_t q = 0;
    // Numbered as AssembleProblem numbers its bound rows, the q-th restricted variable's bound
    // being row n+m0+q; the loop stops at a row number the table does not have.
    for (std::int32_t k = 1; k <= n && static_cast<std::size_t>(k - 1) < valueSets_.size(); ++k) {
        const ValueSet& set = valueSets_[k - 1];
        if (set[0] == 1) continue;
        const std::int32_t v = n + m0 + ++q;
        if (v >= table.rows) break;
        Say(Var(v) + " — остаточная переменная границы " + Var(k) + " ≤ " +
            std::to_string(set[set[0]]) + " (наибольшее допустимое значение).");
    }
}

void Explanations::OnBoundingRow(const BoundingRowStep& step) {
    if (problem_ == nullptr) return;
    const std::int32_t n = problem_->n;
    // S comes as step.sum and the added row's bound as step.bound, both printed through Num.
    Say("Число " + Num(step.sum) + " выше — это S, наибольшее значение суммы " +
        SumText(n) +
        " на множестве допустимых решений без условия целочисленности (найдено вспомогательной "
        "задачей).");
    Say("Исходная таблица не l-нормальна (не каждый столбец лексикографически положителен), а "
        "двойственный симплекс-метод начинается с l-нормальной таблицы. Поэтому добавлена строка " +
        Var(step.row) + ": ограничение " + SumText(n) + " ≤ " + Num(step.bound) +
        " (ближайшее целое больше S). Оно не отсекает ни одной допустимой точки, а поворот на "
        "этой строке делает все столбцы лексикографически положительными.");
}

void Explanations::OnPivot(const PivotStep& step) {
    // Pivot lines appear only when every iteration is shown and n is at most kPivotLinesUpTo.
    if (!allIterations_ || problem_ == nullptr || problem_->n > kPivotLinesUpTo) return;
    std::string line = "Поворот: " + Var(step.leaving) + " выходит из базиса (становится "
                       "столбцом), " + Var(step.entering) + " входит в базис. ";
    switch (step.kind) {
        case PivotKind::Normalising:
            line += "Строка — добавленное ограничение, столбец — лексикографически наименьший, "
                    "чтобы после поворота все столбцы стали лексикографически положительными.";
            break;
        case PivotKind::DualSimplex:
            line += "Правило двойственного симплекс-метода: строка — с наименьшим (отрицательным) "
                    "значением в столбце «1»; столбец — среди отрицательных элементов этой строки "
                    "тот, где отношение элемента строки x0 к модулю элемента строки наименьшее.";
            break;
        case PivotKind::Cut:
            // The all-integer methods get their own column rule; every other cut pivot follows the
            // dual simplex ratio.
            if (method_ != nullptr && method_->loop == MethodLoop::AllIntegerCuts)
                line += "Строка — отсечение; столбец — среди столбцов с отрицательным элементом "
                        "производящей строки тот, где элемент строки x0 наименьший. Ведущий "
                        "элемент равен −1, поэтому таблица остаётся целочисленной.";
            else
                line += "Строка — отсечение (её значение отрицательно, текущая точка ему не "
                        "удовлетворяет); столбец — по правилу двойственного симплекс-метода "
                        "(наименьшее отношение элемента строки x0 к модулю элемента строки).";
            break;
    }
    Say(line);
}

// The table is not read; the line appears only when every iteration is shown.
void Explanations::OnLNormalTable(const TableView& /*table*/) {
    if (!allIterations_ || problem_ == nullptr) return;
    Say("Таблица l-нормальна: двойственный симплекс-метод может начинаться.");
}

void Explanations::OnCut(const CutStep& step) {
    // Counted before any early return, so the closing line's count includes every cut.
    ++cuts_;
    if (method_ == nullptr) return;
    const TableView& t = step.table;
    // g points into the generating row; g[0] is its value and g[j] the entry of column j.
    const double* g = t.Row(step.generatingRow);
    const std::string gen = Var(step.generatingVariable);
    std::string why;
    switch (method_->integrality) {
        case Integrality::AllVariables:
            // The all-integer loop picks its row by a negative value, the other all-variable
            // methods by a fractional one.
            if (method_->loop == MethodLoop::AllIntegerCuts)
                why = "первая сверху строка с отрицательным значением (" + gen + " = " + Num(g[0]) +
                      "): точка таблицы ещё не допустима.";
            else
                why = "первая сверху строка с дробным значением (" + gen + " = " + Num(g[0]) +
                      "); строки проверяются по порядку номеров, поэтому из нескольких строк с "
                      "дробными значениями берётся первая.";
            break;
        case Integrality::Marked:
            why = "первая сверху строка переменной, отмеченной как целая, с дробным значением (" +
                  gen + " = " + Num(g[0]) + ").";
            break;
        case Integrality::ValueSets:
            why = "первая сверху строка переменной с недопустимым значением (" + gen + " = " +
                  Num(g[0]) + " нет среди допустимых значений).";
            break;
    }
    Say("Отсечение " + std::to_string(step.pass) + ": производящая строка " + gen + " — " + why);

    const std::int32_t n = t.n;
    if (n <= kPivotLinesUpTo) {
        // Fractional parts are listed only for the two Gomory cuts, whose formulas use them.
        if (method_->cut == CutKind::GomoryFirst || method_->cut == CutKind::GomorySecond) {
            std::string parts = "Дробные части её элементов: {" + Num(g[0]) + "} = " +
                                Num(FractionalPart(g[0]));
            for (std::int32_t j = 1; j <= n; ++j)
                parts += "; при −" + Var(t.colVar[j - 1]) + ": {" + Num(g[j]) + "} = " +
                         Num(FractionalPart(g[j]));
            Say(parts + ".");
        }
        switch (method_->cut) {
            case CutKind::GomoryFirst:
                Say("Отсечение первого алгоритма: Σ {a_j}·x_j ≥ {a_0} по переменным столбцов.");
                break;
            case CutKind::GomorySecond:
                Say("Отсечение второго алгоритма: для целых переменных столбцов берётся {a_j} или "
                    "{a_0}(1 − {a_j})/(1 − {a_0}), для остальных a_j или −{a_0}·a_j/(1 − {a_0}); "
                    "сумма должна быть не меньше {a_0}.");
                break;
            case CutKind::Dantzig:
                Say("Отсечение Данцига: хотя бы одна переменная вне базиса должна стать "
                    "не меньше 1 (сумма переменных столбцов ≥ 1).");
                break;
            case CutKind::DaltonLlewellyn:
                Say("Отсечение Далтона и Ллевелина: значение должно перейти к соседнему "
                    "допустимому значению снизу или сверху.");
                break;
            case CutKind::AllInteger:
                Say("Полностью целочисленное отсечение: строка делится на λ (модуль наименьшего "
                    "её элемента при переменных) и округляется вниз.");
                break;
        }
    }
    // x_cut = c0 + Σ c_j (−x_col(j)) ≥ 0, that is Σ (−c_j) x_col(j) ≥ −c0.
    std::vector<double> a(static_cast<std::size_t>(n));
    std::vector<std::int32_t> vars(static_cast<std::size_t>(n));
    // A cut row c0, c1..cn is the cut's slack, so the inequality flips every sign: c = (−0.5,
    // −0.3, −0.7) over columns x3, x5 reads 0.3x3 + 0.7x5 ≥ 0.5.
    for (std::int32_t j = 1; j <= n; ++j) {
        a[j - 1] = -step.cut[j];
        vars[j - 1] = t.colVar[j - 1];
    }
    Say("Отсечение в переменных вне базиса: " + LinearForm(a, vars) + " ≥ " + Num(-step.cut[0]) +
        " (его остаточная переменная " + Var(step.cutVariable) + ").");
    // Only when the solve carried the cut in the original variables; written in the ≤ form over x1
    // up to the length of a.
    if (step.original != nullptr && problem_ != nullptr) {
        std::vector<std::int32_t> xs(step.original->a.size());
        for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = static_cast<std::int32_t>(k) + 1;
        Say("То же в исходных переменных: " + LinearForm(step.original->a, xs) + " ≤ " +
            Num(step.original->b) + ".");
    }
}

void Explanations::OnUnsolvable(const UnsolvableStep& step) {
    // Keeps the first unsolvable step of the solve; later ones are ignored until OnOpening resets
    // it.
    if (!unsolvable_) unsolvable_ = step;
}

void Explanations::OnClosing(const ClosingStep& step) {
    if (method_ == nullptr) return;
    switch (step.status) {
        case SolveStatus::Finished: break;
        case SolveStatus::Unsolvable: {
            // Without a recorded step a default one is used; the row is named only when its number
            // is positive.
            const UnsolvableStep u = unsolvable_.value_or(UnsolvableStep{});
            const std::string row = u.row > 0 ? " (строка " + Var(u.row) + ")" : "";
            switch (u.reason) {
                case UnsolvableReason::NoFeasiblePoint:
                    Say("Задача неразрешима: ограничения несовместны — нет ни одной точки x ≥ 0, "
                        "удовлетворяющей всем ограничениям" + row +
                        ": значение строки отрицательно, а отрицательных элементов, которые "
                        "могли бы его увеличить, в ней нет.");
                    Say("Что попробовать: проверьте знаки и правые части ограничений.");
                    break;
                case UnsolvableReason::NoPointAfterCuts:
                    Say("Задача неразрешима: после отсечений не осталось ни одной точки с "
                        "требуемой целочисленностью" + row + ".");
                    break;
                case UnsolvableReason::SumUnbounded:
                    Say("Задача неразрешима для метода: сумма переменных не ограничена на "
                        "множестве допустимых решений, поэтому нельзя построить ограничивающую "
                        "строку для l-нормальной таблицы.");
                    Say("Что попробовать: добавьте ограничения сверху на переменные.");
                    break;
                case UnsolvableReason::CutWithoutPivotColumn:
                    Say("Задача неразрешима: у построенного отсечения" + row +
                        " нет ведущего столбца — ему не удовлетворяет ни одна точка, значит точек "
                        "с требуемой целочисленностью нет.");
                    break;
            }
            // Advice for the two cut-related reasons; the other reasons wrote theirs above.
            if (u.reason == UnsolvableReason::NoPointAfterCuts ||
                u.reason == UnsolvableReason::CutWithoutPivotColumn) {
                // For methods that need every table variable integral, fractional constraint data
                // is named as a possible cause.
                if (method_->integrality == Integrality::AllVariables && problem_ != nullptr &&
                    HasFractionalData(*problem_))
                    Say("Причина может быть в данных: метод требует целыми и остаточные "
                        "переменные ограничений, а при дробных коэффициентах или правых частях "
                        "они целыми быть не могут. Что попробовать: второй алгоритм Гомори, "
                        "отметив целыми только нужные переменные.");
                else
                    Say("Что попробовать: проверьте, есть ли у задачи целые точки; для части "
                        "целых переменных подходит второй алгоритм Гомори.");
            }
            return;
        }
        case SolveStatus::PassLimit:
            // step.end tells a pivot limit from a cut limit; only the cut limit suggests raising
            // --max-passes.
            Say(step.end == SolveEnd::PivotLimit
                    ? "Решение не закончено: достигнут предел числа шагов симплекс-метода (" +
                          std::to_string(step.limit) + "); последняя таблица — не ответ."
                    : "Решение не закончено: достигнут предел числа отсечений (" +
                          std::to_string(step.limit) +
                          "); последняя таблица — не ответ. Что попробовать: увеличить предел "
                          "(параметр --max-passes) или другой метод.");
            return;
        case SolveStatus::Cancelled:
            Say("Решение прервано: последняя таблица — не ответ.");
            return;
        case SolveStatus::OutOfRange:
            Say("Решение не закончено: числа в таблице вышли за пределы допустимого диапазона; "
                "попробуйте уменьшить масштаб коэффициентов.");
            return;
        // Nothing to explain for a solve that never ran or was too large.
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge: return;
    }

    // Reached only by a finished solve; every other status returned above.
    std::string answer = "Ответ: ";
    for (std::size_t k = 0; k < step.x.size(); ++k) {
        if (k > 0) answer += ", ";
        answer += Var(static_cast<std::int32_t>(k) + 1) + " = " + Num(step.x[k]);
    }
    // cuts_ counts the OnCut calls since OnOpening.
    Say(answer + ", значение " + Num(step.value) + "; отсечений: " + std::to_string(cuts_));
    if (problem_ == nullptr) return;

    // The check against the problem as entered, with the sums a learner can redo.
    const ProblemInput& p = *problem_;
    // CheckAnswer takes a SolveOutcome, so one is filled from the closing step: x, the value, the
    // objective row from row 0's columns 1..n, and the value sets read at the opening.
    SolveOutcome outcome;
    outcome.status = step.status;
    outcome.value = step.value;
    outcome.x.assign(step.x.begin(), step.x.end());
    outcome.objectiveRow.assign(step.table.Row(0) + 1, step.table.Row(0) + 1 + step.table.n);
    outcome.valueSets = valueSets_;
    const AnswerCheck check = CheckAnswer(p, method_->method, outcome);

    const std::int32_t n = p.n;
    // Builds "a·x + … = sum" from the printed values of x, skipping zero coefficients and
    // bracketing negative ones; offset 1 skips a constraint row's right side, offset 0 reads the
    // objective. Coefficients 1 and 2 at x = (2, 2) give "1·2 + 2·2 = 6".
    const auto product = [&](const std::vector<double>& coefficients, std::size_t offset) {
        std::string text;
        double sum = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            const double a = Entry(coefficients, static_cast<std::size_t>(k) + offset);
            if (a == 0) continue;
            const double x = Shown(Entry(outcome.x, static_cast<std::size_t>(k)));
            sum += a * x;
            if (!text.empty()) text += " + ";
            text += (a < 0 ? "(" + Num(a) + ")" : Num(a)) + "·" + Num(x);
        }
        return (text.empty() ? std::string("0") : text) + " = " + Num(sum);
    };
    // The per-constraint sums appear only when both counts are at most kPivotLinesUpTo; the
    // summary line below always does.
    if (n <= kPivotLinesUpTo && p.m0 <= kPivotLinesUpTo) {
        Say("Проверка по исходной задаче:");
        for (std::int32_t i = 0; i < p.m0; ++i) {
            static const std::vector<double> kNone;
            const std::vector<double>& row =
                static_cast<std::size_t>(i) < p.constraints.size() ? p.constraints[i] : kNone;
            Say("  ограничение " + std::to_string(i + 1) + ": " + product(row, 1) + " ≤ " +
                Num(Entry(row, 0)));
        }
        Say("  значение: " + product(p.objective, 0));
    }
    // Each of CheckAnswer's four findings picks its own wording, and a failed part is written in
    // capitals.
    Say(std::string("Проверка ответа: ограничения ") +
        (check.feasible ? "выполнены" : "НЕ выполнены") + "; целочисленность, которой требует "
        "метод, — " + (check.integral ? "есть" : "НЕТ") + "; значение целевой функции " +
        (check.valueMatches ? "совпадает с c·x" : "НЕ совпадает с c·x") + "; строка x0 " +
        (check.optimal ? "неотрицательна, значит точка оптимальна для последней задачи без "
                         "целочисленности, а значит и для целочисленной"
                       : "содержит отрицательные элементы — оптимальность не доказана") +
        ".");
    // CheckAnswer's own failure text, when it gave one, follows as it is.
    if (!check.failure.empty()) Say("Ошибка проверки: " + check.failure);
}

}  // namespace ilp
