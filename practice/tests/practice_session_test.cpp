// A practice played through the session's API: the decisions, the explanations of wrong answers
// (in both languages), follow-through, ties, hints, the summary, and save and resume.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "algorithm/methods.h"
#include "practice/session.h"
#include "problem_file/problem_file.h"
#include "runner/problem_reader.h"
#include "testing/text_problem.h"
#include "texts/exact_text.h"

namespace ilp::practice {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

Rational Q(long num, long den = 1) { return Rational(num, den); }

// max 5x1 + 4x2; 6x1 + 4x2 <= 24, x1 + 2x2 <= 6: the optimum 20 at (4, 0).
ProblemInput Textbook() { return ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}}); }

Session Started(const ProblemInput& problem, Method method, Options options = {}) {
    std::string error;
    std::optional<Session> session = Session::Start(problem, method, options, error);
    EXPECT_TRUE(session.has_value()) << error;
    return *session;
}

std::string Ru(const Verdict& v, std::size_t k = 0) { return Explain(v.mistakes.at(k), Language::Russian); }
std::string En(const Verdict& v, std::size_t k = 0) { return Explain(v.mistakes.at(k), Language::English); }

std::vector<Rational> Row(const TableSnapshot& t, std::size_t i) { return t.rows.at(i); }

// The whole practice of the first algorithm on the textbook problem: right choices, a wrong pivot
// row and column, a wrong generating row, a wrong cut coefficient followed through on the
// learner's own cut, and the summary at the end.
TEST(PracticeSession, ScriptedGomoryFirstPractice) {
    Session s = Started(Textbook(), Method::Gomory1);
    // The l-normal table: columns x5, x2; only x3 is negative.
    ASSERT_EQ(s.Next(), Decision::PivotRow);
    EXPECT_THAT(s.Table().columns, ElementsAre(5, 2));
    EXPECT_THAT(Row(s.Table(), 3), ElementsAre(Q(-6), Q(-6), Q(-2)));

    Verdict v = s.AnswerPivotRow(4);
    EXPECT_FALSE(v.right);
    EXPECT_EQ(Ru(v), "значение в строке x4 равно 1 ≥ 0: эта строка не нарушает допустимость");
    EXPECT_EQ(En(v), "the value in row x4 is 1 ≥ 0: this row does not break feasibility");
    EXPECT_FALSE(s.CanContinueWithOwn());  // no pivot on a row that breaks nothing
    EXPECT_EQ(s.Next(), Decision::PivotRow);
    EXPECT_TRUE(s.AnswerPivotRow(3).right);

    // The wrong column: x5's ratio 5/6 is not the least; row x0 would turn negative under x2.
    ASSERT_EQ(s.Next(), Decision::PivotColumn);
    EXPECT_EQ(s.PivotRowVariable(), 3);
    v = s.AnswerPivotColumn(1);
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.mistakes.front().kind, Finding::RatioNotLeast);
    EXPECT_EQ(Ru(v), "отношение для x2 меньше: 1/2 < 5/6; после такого поворота в строке x0 в столбце x2 "
                     "станет −2/3 < 0");
    EXPECT_EQ(En(v), "the ratio for x2 is smaller: 1/2 < 5/6; after this pivot the entry of row x0 in "
                     "column x2 would become −2/3 < 0");
    // Tried again: right, and the pivot is made.
    EXPECT_TRUE(s.AnswerPivotColumn(2).right);
    EXPECT_THAT(s.Table().columns, ElementsAre(5, 3));
    EXPECT_THAT(Row(s.Table(), 0), ElementsAre(Q(22), Q(2), Q(1, 2)));

    // x4 = -2 now. A positive element is explained by the value it would give: x3 = -2 / (1/2).
    ASSERT_EQ(s.Next(), Decision::PivotRow);
    EXPECT_TRUE(s.AnswerPivotRow(4).right);
    v = s.AnswerPivotColumn(2);
    EXPECT_EQ(Ru(v), "элемент 1/2 > 0: в строке x3 значение станет −4 < 0");
    EXPECT_EQ(En(v), "the element 1/2 > 0: the value in row x3 would become −4 < 0");
    s.ShowAnswer();  // the method's column x5

    // Feasible: x2 = 3/2 and x5 = 1/2 are fractional; x1 = 3 is not.
    ASSERT_EQ(s.Next(), Decision::GeneratingRow);
    EXPECT_THAT(Row(s.Table(), 2), ElementsAre(Q(3, 2), Q(3, 4), Q(-1, 8)));
    v = s.AnswerGeneratingRow(1);
    EXPECT_EQ(Ru(v), "значение в строке x1 равно 3 — целое: отсечение из этой строки не нужно");
    EXPECT_EQ(En(v), "the value in row x1 is 3, an integer: no cut is needed from this row");
    EXPECT_TRUE(s.AnswerGeneratingRow(2).right);

    // The cut: -frac of (3/2, 3/4, -1/8) is (-1/2, -3/4, -7/8); the learner takes frac(-1/8) as 1/8.
    ASSERT_EQ(s.Next(), Decision::Cut);
    EXPECT_EQ(s.GeneratingRow(), 2);
    v = s.AnswerCut({Q(-1, 2), Q(-3, 4), Q(-1, 8)});
    EXPECT_FALSE(v.right);
    ASSERT_EQ(v.mistakes.size(), 1u);
    EXPECT_EQ(v.mistakes[0].kind, Finding::CutFractionalTrap);
    EXPECT_EQ(Ru(v), "столбец x3: дробная часть отрицательного числа frac(−1/8) = −1/8 − (−1) = 7/8, а не 1/8");
    EXPECT_EQ(En(v), "column x3: the fractional part of a negative number is frac(−1/8) = −1/8 − (−1) = 7/8, "
                     "not 1/8");

    // Followed through on the learner's own cut: from now on the learner's table is judged.
    ASSERT_TRUE(s.CanContinueWithOwn());
    EXPECT_FALSE(s.OffPath());
    ASSERT_TRUE(s.ContinueWithOwn());
    EXPECT_TRUE(s.OffPath());
    ASSERT_EQ(s.Next(), Decision::PivotColumn);
    EXPECT_EQ(s.PivotRowVariable(), 6);
    ASSERT_TRUE(s.Table().cut.has_value());
    EXPECT_THAT(*s.Table().cut, ElementsAre(Q(-1, 2), Q(-3, 4), Q(-1, 8)));
    // Its ratios: x4 (1/2)/(3/4) = 2/3, x3 (3/4)/(1/8) = 6: x4, as for the method's own cut.
    v = s.AnswerPivotColumn(2);
    EXPECT_EQ(Ru(v), "отношение для x4 меньше: 2/3 < 6; после такого поворота в строке x0 в столбце x4 "
                     "станет −4 < 0");
    EXPECT_TRUE(s.AnswerPivotColumn(1).right);
    // The learner's own table, by hand: x0 = 21 - (-1/2 · 1/2) / (-3/4) = 62/3, and under x3
    // 3/4 - (-1/8 · 1/2) / (-3/4) = 2/3 (the method's own cut gives 1/6 there).
    EXPECT_THAT(Row(s.Table(), 0), ElementsAre(Q(62, 3), Q(2, 3), Q(2, 3)));
    EXPECT_EQ(s.CellFormula(0, 2), "3/4 − (−1/8 · 1/2) / (−3/4) = 2/3");
    EXPECT_EQ(s.CellFormula(0, 1), "−1/2 / (−3/4) = 2/3");

    // The rest is judged against that table: its x0 = 62/3 generates the cut (row x0 first).
    ASSERT_EQ(s.Next(), Decision::GeneratingRow);
    EXPECT_TRUE(s.AnswerGeneratingRow(0).right);
    EXPECT_TRUE(s.AnswerCut({Q(-2, 3), Q(-2, 3), Q(-2, 3)}).right);
    EXPECT_TRUE(s.AnswerPivotColumn(1).right);
    ASSERT_EQ(s.Next(), Decision::FinalValue);
    v = s.AnswerFinal(Q(21));
    EXPECT_EQ(Ru(v), "21 — не значение целевой функции в последней таблице");
    EXPECT_EQ(En(v), "21 is not the objective's value in the last table");
    EXPECT_TRUE(s.AnswerFinal(Q(20)).right);
    EXPECT_EQ(s.Next(), Decision::Finished);
    EXPECT_EQ(s.Ending(), SolveStatus::Finished);

    // Eleven decisions: row x3 (2nd try), column x2 (2nd), row x4 (1st), its column (shown),
    // generating row (2nd), cut (own), the cut's column (2nd), row x0 (1st), its cut (1st), the
    // cut's column (1st), the final value (2nd): four right the first time.
    const Summary summary = s.GetSummary();
    EXPECT_EQ(summary.decisions, 11);
    EXPECT_EQ(summary.rightFirstTime, 4);
    EXPECT_EQ(summary.hints, 0);
    EXPECT_EQ(summary.mistakes.at(Finding::RowNotNegative), 1);
    EXPECT_EQ(summary.mistakes.at(Finding::RatioNotLeast), 2);
    EXPECT_EQ(summary.mistakes.at(Finding::ElementPositive), 1);
    EXPECT_EQ(summary.mistakes.at(Finding::RowIntegral), 1);
    EXPECT_EQ(summary.mistakes.at(Finding::CutFractionalTrap), 1);
    EXPECT_EQ(summary.mistakes.at(Finding::FinalWrong), 1);
    EXPECT_THAT(s.SummaryText(Language::Russian), HasSubstr("Шагов: 11, верно с первого раза: 4, подсказок: 0."));
    EXPECT_THAT(s.SummaryText(Language::English), HasSubstr("Steps: 11, right first time: 4, hints: 0."));
}

// Corrected follow-through (the default): after a wrong cut the method's own cut is made.
TEST(PracticeSession, ShowAnswerGoesOnFromTheCorrectedTable) {
    Session s = Started(Textbook(), Method::Gomory1);
    for (int k = 0; k < 4; ++k) s.ShowAnswer();  // two pivots of the dual simplex method
    ASSERT_EQ(s.Next(), Decision::GeneratingRow);
    s.ShowAnswer();
    ASSERT_EQ(s.Next(), Decision::Cut);
    EXPECT_FALSE(s.AnswerCut({Q(-1, 2), Q(-3, 4), Q(-1, 8)}).right);
    s.ShowAnswer();
    EXPECT_FALSE(s.OffPath());
    ASSERT_EQ(s.Next(), Decision::PivotColumn);
    EXPECT_THAT(*s.Table().cut, ElementsAre(Q(-1, 2), Q(-3, 4), Q(-7, 8)));
    // In x1, x2: 3/4 x4 + 7/8 x3 >= 1/2 with x3 = 24 - 6x1 - 4x2, x4 = 6 - x1 - 2x2 is
    // 6x1 + 5x2 <= 25.
    EXPECT_EQ(s.Table().cutB, Q(25));
    EXPECT_THAT(s.Table().cutA, ElementsAre(Q(6), Q(5)));
    EXPECT_TRUE(s.AnswerPivotColumn(1).right);
    EXPECT_THAT(Row(s.Table(), 0), ElementsAre(Q(62, 3), Q(2, 3), Q(1, 6)));
}

TEST(PracticeSession, ZeroElementAndLexicographicTieExplained) {
    // max 4x1 + 5x2 + 3x3 over three rows: after the first pivot row x5 is (-3; 1, -5, 0).
    Session s = Started(ilp::testing::TextProblem({"4", "5", "3"}, {{"10", "3", "4", "2"}, {"7", "2", "1", "3"},
                                                                    {"5", "1", "2", "1"}}),
                        Method::Gomory1);
    s.ShowAnswer();
    s.ShowAnswer();
    ASSERT_EQ(s.Next(), Decision::PivotRow);
    EXPECT_TRUE(s.AnswerPivotRow(5).right);
    EXPECT_THAT(Row(s.Table(), 5), ElementsAre(Q(-3), Q(1), Q(-5), Q(0)));
    Verdict v = s.AnswerPivotColumn(3);
    EXPECT_EQ(Ru(v), "этот элемент равен 0");
    EXPECT_EQ(En(v), "this element is 0");
    EXPECT_FALSE(s.CanContinueWithOwn());
    // A row that is negative but not the smallest: the other is named with both values.
    Session t = Started(ilp::testing::TextProblem({"4", "5", "3"}, {{"10", "3", "4", "2"}, {"7", "2", "1", "3"},
                                                                    {"5", "1", "2", "1"}}),
                        Method::Gomory1);
    v = t.AnswerPivotRow(6);
    EXPECT_EQ(Ru(v), "значение в строке x4 меньше: −6 < −3");
    EXPECT_EQ(En(v), "the value in row x4 is smaller: −6 < −3");
    EXPECT_TRUE(t.CanContinueWithOwn());
}

TEST(PracticeSession, RatioTieIsDecidedLexicographically) {
    // min x1 + x2, -3/2 >= -x1 - x2: row x3 is (-3/2; -1, -1) under row x0's (1, 1), so both
    // ratios are 1; row x1 (-1, 0 in these columns) decides for x1: -1 < 0.
    Session s = Started(ilp::testing::TextProblem({"1", "1"}, {{"-1.5", "-1", "-1"}}, false), Method::Gomory1);
    ASSERT_EQ(s.Next(), Decision::PivotRow);
    EXPECT_TRUE(s.AnswerPivotRow(3).right);
    EXPECT_THAT(Row(s.Table(), 3), ElementsAre(Q(-3, 2), Q(-1), Q(-1)));
    const Verdict v = s.AnswerPivotColumn(2);
    EXPECT_FALSE(v.right);
    ASSERT_EQ(v.mistakes.size(), 1u);
    EXPECT_EQ(v.mistakes[0].kind, Finding::RatioTie);
    EXPECT_EQ(Ru(v), "отношения для x1 и этого столбца равны (1); при равенстве решает лексикографическое "
                     "правило: в строке x1 у x1 −1 < 0");
    EXPECT_EQ(En(v), "the ratios for x1 and this column are equal (1); on equal ratios the lexicographic rule "
                     "decides: in row x1, x1 gives −1 < 0");
    EXPECT_TRUE(s.AnswerPivotColumn(1).right);
}

// Every choice tied with the rule's under the rule is accepted, and each path ends at the optimum.
TEST(PracticeSession, EveryTiedChoiceIsAccepted) {
    // Pivot rows: max x1 + x2; x1 + 2x2 <= 3, 2x1 + x2 <= 7 gives x3 = x4 = -1 in the l-normal table.
    for (std::int32_t row : {3, 4}) {
        Session s = Started(ilp::testing::TextProblem({"1", "1"}, {{"3", "1", "2"}, {"7", "2", "1"}}), Method::Gomory1);
        ASSERT_EQ(s.Next(), Decision::PivotRow);
        EXPECT_EQ(s.Table().rows[3][0], Q(-1));
        EXPECT_EQ(s.Table().rows[4][0], Q(-1));
        const Verdict v = s.AnswerPivotRow(row);
        EXPECT_TRUE(v.right) << row;
        EXPECT_EQ(v.notes.empty(), row == 3) << "only the rule's own row comes without a note";
        int guard = 0;
        while (s.Next() != Decision::FinalValue && guard++ < 40) s.ShowAnswer();
        EXPECT_EQ(s.RightFinal(), Q(3)) << row;
        EXPECT_FALSE(s.OffPath());
    }
    // Generating rows: any row with a fractional value; the rule's first one is named otherwise.
    {
        Session s = Started(Textbook(), Method::Gomory1);
        for (int k = 0; k < 4; ++k) s.ShowAnswer();
        ASSERT_EQ(s.Next(), Decision::GeneratingRow);
        // x2 = 3/2 and x5 = 1/2; each cut's depth 1/2 / |(3/4, 7/8)| = 1/2 / (sqrt(85) / 8).
        const std::vector<Session::CutDepth> depths = s.CutDepths();
        ASSERT_EQ(depths.size(), 2u);
        EXPECT_EQ(depths[0].row, 2);
        EXPECT_EQ(depths[1].row, 5);
        EXPECT_NEAR(depths[0].depth, 4 / std::sqrt(85.0), 1e-12);
        EXPECT_THAT(depths[1].cut, ElementsAre(Q(-1, 2), Q(-3, 4), Q(-7, 8)));
        const Verdict v = s.AnswerGeneratingRow(5);  // x5 = 1/2
        EXPECT_TRUE(v.right);
        ASSERT_EQ(v.notes.size(), 1u);
        EXPECT_EQ(Explain(v.notes[0], Language::Russian), "строка подходит, но правило метода берёт строку x2");
        EXPECT_EQ(Explain(v.notes[0], Language::English), "the row will do, but the method's rule takes row x2");
        // The cut of x5 = 1/2 + (-1/4)(-x4) + (-1/8)(-x3) is x2's own: -frac(-1/4) = -3/4.
        EXPECT_THAT(s.RightCut(), ElementsAre(Q(-1, 2), Q(-3, 4), Q(-7, 8)));
        int guard = 0;
        while (s.Next() != Decision::FinalValue && guard++ < 40) s.ShowAnswer();
        EXPECT_EQ(s.RightFinal(), Q(20));
    }
    // Gomory's third algorithm: min x1 + x2, x1 + x2 >= 3: the cut (-3; -1, -1) and equal entries
    // 1 and 1 in row x0: either column.
    for (std::int32_t column : {1, 2}) {
        Session s = Started(ilp::testing::TextProblem({"1", "1"}, {{"-3", "-1", "-1"}}, false), Method::Gomory3);
        ASSERT_EQ(s.Next(), Decision::GeneratingRow);
        EXPECT_TRUE(s.AnswerGeneratingRow(3).right);
        EXPECT_TRUE(s.AnswerCut({Q(-3), Q(-1), Q(-1)}).right);
        EXPECT_TRUE(s.AnswerPivotColumn(column).right) << column;
        int guard = 0;
        while (s.Next() != Decision::FinalValue && guard++ < 40) s.ShowAnswer();
        EXPECT_EQ(s.RightFinal(), Q(3)) << column;
    }
}

TEST(PracticeSession, HintsInThreeLevels) {
    Session s = Started(Textbook(), Method::Gomory1);
    EXPECT_EQ(s.Hint(Language::Russian), "Посмотрите на столбец «1»: какие значения отрицательны?");
    EXPECT_THAT(s.Hint(Language::English), HasSubstr("the row with the smallest (negative) value"));
    EXPECT_EQ(s.Hint(Language::Russian), "Ответ: строка x3.");
    EXPECT_EQ(s.HintLevel(), 3);
    EXPECT_TRUE(s.AnswerPivotRow(3).right);
    EXPECT_EQ(s.HintLevel(), 0);
    EXPECT_EQ(s.Hint(Language::English), "Look at row x3: where are its negative elements? And at row x0 above them.");
    EXPECT_TRUE(s.AnswerPivotColumn(2).right);
    const Summary summary = s.GetSummary();
    EXPECT_EQ(summary.hints, 4);
    EXPECT_EQ(summary.decisions, 2);
    EXPECT_EQ(summary.rightFirstTime, 0);  // both were helped
}

TEST(PracticeSession, NextTableCellsCheckedWithTheirFormula) {
    Options options;
    options.askTables = true;
    Session s = Started(Textbook(), Method::Gomory1, options);
    EXPECT_TRUE(s.AnswerPivotRow(3).right);
    EXPECT_TRUE(s.AnswerPivotColumn(2).right);
    ASSERT_EQ(s.Next(), Decision::NextTable);
    // The learner sees the table the pivot was made on.
    EXPECT_THAT(s.Table().columns, ElementsAre(5, 2));
    // x0 under x5: 5 - (-6 · 1) / (-2) = 2; x4's constant: 1 - (-6 · 1) / (-2) = -2.
    const Verdict v = s.AnswerTable({{0, 1, Q(2)}, {4, 0, Q(4)}, {0, 2, Q(1, 2)}});
    EXPECT_FALSE(v.right);
    ASSERT_EQ(v.wrongCells.size(), 1u);
    EXPECT_EQ(v.wrongCells[0].row, 4);
    EXPECT_EQ(Ru(v), "строка x4, столбец 1: 4 — неверно");
    EXPECT_EQ(En(v), "row x4, column 1: 4 is wrong");
    EXPECT_EQ(s.CellFormula(4, 0), "1 − (−6 · 1) / (−2) = −2");
    EXPECT_EQ(s.CellFormula(0, 2), "−1 / (−2) = 1/2");
    EXPECT_EQ(s.CellFormula(3, 2), "−1");
    EXPECT_TRUE(s.AnswerTable({{4, 0, Q(-2)}}).right);
    EXPECT_EQ(s.Next(), Decision::PivotRow);
}

TEST(PracticeSession, FinalValueOfMinimisationAndOfUnsolvableProblems) {
    // min 3x1 + 2x2; x1 + x2 >= 3, x1 + 3x2 >= 5 by the third algorithm: 6.
    Session s = Started(ilp::testing::TextProblem({"3", "2"}, {{"-3", "-1", "-1"}, {"-5", "-1", "-3"}}, false),
                        Method::Gomory3);
    int guard = 0;
    while (s.Next() != Decision::FinalValue && guard++ < 40) s.ShowAnswer();
    ASSERT_EQ(s.RightFinal(), Q(6));
    Verdict v = s.AnswerFinal(Q(-6));
    ASSERT_EQ(v.mistakes.size(), 2u);
    EXPECT_EQ(v.mistakes[1].kind, Finding::FinalMinimise);
    v = s.AnswerFinal(std::nullopt);
    EXPECT_EQ(Ru(v), "задача решена: таблица допустима и значения удовлетворяют требованиям метода, она не "
                     "неразрешима");
    EXPECT_TRUE(s.AnswerFinal(Q(6)).right);

    // 2x1 - 2x2 = 1 has no integer solution: the method ends unsolvable, shown by a row.
    Session u = Started(ilp::testing::TextProblem({"1", "1"}, {{"1", "2", "-2"}, {"-1", "-2", "2"}, {"10", "1", "1"}}),
                        Method::Gomory1);
    guard = 0;
    while (u.Next() != Decision::FinalValue && guard++ < 60) u.ShowAnswer();
    EXPECT_EQ(u.RightFinal(), std::nullopt);
    v = u.AnswerFinal(Q(9));
    EXPECT_EQ(v.mistakes.at(0).kind, Finding::FinalUnsolvable);
    EXPECT_THAT(Ru(v), HasSubstr("задача неразрешима: в строке x"));
    EXPECT_THAT(En(v), HasSubstr("the problem is unsolvable: the value in row x"));
    EXPECT_TRUE(u.AnswerFinal(std::nullopt).right);
    EXPECT_EQ(u.Ending(), SolveStatus::Unsolvable);
}

TEST(PracticeSession, SaveAndResumeGiveTheSameSession) {
    Session s = Started(Textbook(), Method::Gomory1);
    s.AnswerPivotRow(4);
    s.AnswerPivotRow(3);
    s.Hint(Language::Russian);
    s.AnswerPivotColumn(2);
    s.ShowAnswer();
    s.ShowAnswer();
    s.AnswerGeneratingRow(2);
    s.AnswerCut({Q(-1, 2), Q(-3, 4), Q(-1, 8)});
    s.ContinueWithOwn();
    const std::string text = s.Save().dump();

    std::string error;
    std::optional<Session> r = Session::Resume(nlohmann::json::parse(text), error);
    ASSERT_TRUE(r.has_value()) << error;
    EXPECT_EQ(r->Next(), s.Next());
    EXPECT_EQ(r->OffPath(), s.OffPath());
    EXPECT_EQ(r->Table().rows, s.Table().rows);
    EXPECT_EQ(r->Table().cut, s.Table().cut);
    EXPECT_EQ(r->GetSummary().decisions, s.GetSummary().decisions);
    EXPECT_EQ(r->GetSummary().hints, 1);
    EXPECT_EQ(r->GetSummary().mistakes, s.GetSummary().mistakes);
    EXPECT_EQ(r->Save().dump(), text);
    // Both go on alike.
    EXPECT_EQ(r->AnswerPivotColumn(1).right, s.AnswerPivotColumn(1).right);
    EXPECT_EQ(r->Table().rows, s.Table().rows);

    // Not a practice file.
    EXPECT_FALSE(Session::Resume(nlohmann::json::parse(R"({"format": "other"})"), error).has_value());
    nlohmann::json broken = nlohmann::json::parse(text);
    broken["actions"][0]["a"] = "dance";
    EXPECT_FALSE(Session::Resume(broken, error).has_value());
}

// The generating row of the methods with marks and with value sets: a row the method demands
// nothing of is wrong, and said so in the method's own terms.
TEST(PracticeSession, GeneratingRowsOfMarkedAndValueSetMethods) {
    struct Case {
        const char* file;
        std::int32_t row;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        // Only x1 is marked integer; x2 = 8/5 at the first cut.
        {"gomory2_mixed.tsk", 2, "переменная x2 не обязана быть целой: её строка не порождает отсечение",
         "the variable x2 need not be an integer: its row generates no cut"},
        {"gomory2_mixed.tsk", 0,
         "строка x0 порождает отсечение, только когда все коэффициенты целевой функции целые, а её значение "
         "дробное",
         "row x0 generates a cut only when every objective coefficient is an integer and its value is "
         "fractional"},
        // x1 in {0, 1, 2, 3} is 3 at the first cut, x2 in {0, 1, 2} is 3/2.
        {"dalton_small.tsk", 1, "значение 3 переменной x1 входит в её набор допустимых значений",
         "the value 3 of x1 is in its set of admissible values"},
    };
    for (const Case& c : cases) {
        ReadOptions read;
        read.keepSenses = true;
        const ReadResult file = ReadProblemByExtension(std::string(ILP_SOURCE_DIR) + "/tests/" + c.file, read);
        ASSERT_TRUE(file.problem.has_value()) << c.file;
        Session s = Started(ToProblemInput(*file.problem, file.problem->minimise),
                            MethodByCode(file.problem->methodCode)->method);
        int guard = 0;
        while (s.Next() != Decision::GeneratingRow && guard++ < 20) s.ShowAnswer();
        ASSERT_EQ(s.Next(), Decision::GeneratingRow) << c.file;
        const Verdict v = s.AnswerGeneratingRow(c.row);
        EXPECT_FALSE(v.right) << c.file;
        EXPECT_EQ(Ru(v), c.russian);
        EXPECT_EQ(En(v), c.english);
    }
}

TEST(PracticeSession, StartRefusesWhatCannotBePractised) {
    std::string error;
    EXPECT_FALSE(Session::Start(ilp::testing::TextProblem({"1", "1"}, {{"3.5", "1", "1"}}), Method::Gomory3, {}, error,
                                Language::English)
                     .has_value());
    EXPECT_EQ(error, "Gomory's third algorithm works on integer data only");
    EXPECT_FALSE(Session::Start(ilp::testing::TextProblem({}, {}), Method::Gomory1, {}, error).has_value());
    EXPECT_THAT(error, ::testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace ilp::practice
