// The HTML page of a practice: the learner's answers in order, a wrong one marked with its
// explanation, hints and the answer shown, the summary, in both languages, every text escaped;
// and the history it is made from, read back from a saved practice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "practice/history.h"
#include "practice/html.h"
#include "practice/session.h"
#include "testing/text_problem.h"

namespace ilp::practice {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

Rational Q(long num, long den = 1) { return Rational(num, den); }

// max 5x1 + 4x2; 6x1 + 4x2 <= 24, x1 + 2x2 <= 6: the optimum 20 at (4, 0).
Session Textbook() {
    std::string error;
    std::optional<Session> s = Session::Start(
        ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}}), Method::Gomory1, {}, error);
    EXPECT_TRUE(s.has_value()) << error;
    return *s;
}

// A practice with a wrong pivot column, a hint, a wrong cut followed through on the learner's
// own cut, and no final answer yet.
Session Played() {
    Session s = Textbook();
    EXPECT_TRUE(s.AnswerPivotRow(3).right);
    EXPECT_FALSE(s.AnswerPivotColumn(1).right);  // x5: not the least ratio
    EXPECT_TRUE(s.AnswerPivotColumn(2).right);
    s.Hint(Language::Russian);
    s.ShowAnswer();  // row x4
    s.ShowAnswer();  // its column x5
    EXPECT_TRUE(s.AnswerGeneratingRow(2).right);
    EXPECT_FALSE(s.AnswerCut({Q(-1, 2), Q(-3, 4), Q(-1, 8)}).right);  // frac(−1/8) taken as 1/8
    EXPECT_TRUE(s.ContinueWithOwn());
    return s;
}

TEST(PracticeHistory, ReadsEachDecisionWithItsAnswersAndTheCutsMade) {
    const Session s = Played();
    std::string error;
    const std::optional<History> h = ReadHistory(s.Save(), error, Language::English);
    ASSERT_TRUE(h.has_value()) << error;
    // Row, column, row (shown), column (shown), generating row, cut, and the open cut's column.
    ASSERT_EQ(h->entries.size(), 7u);
    const HistoryEntry& column = h->entries[1];
    EXPECT_EQ(column.decision, Decision::PivotColumn);
    EXPECT_EQ(column.row, 3);
    ASSERT_EQ(column.events.size(), 2u);
    EXPECT_EQ(column.events[0].answer, "x5");
    EXPECT_FALSE(column.events[0].verdict.right);
    EXPECT_EQ(column.events[0].verdict.mistakes.front().kind, Finding::RatioNotLeast);
    EXPECT_EQ(column.events[1].answer, "x2");
    EXPECT_TRUE(column.events[1].verdict.right);
    const HistoryEntry& row = h->entries[2];
    ASSERT_EQ(row.events.size(), 2u);
    EXPECT_EQ(row.events[0].kind, HistoryEvent::Kind::Hint);
    EXPECT_EQ(row.events[0].hintLevel, 1);
    EXPECT_EQ(row.events[1].kind, HistoryEvent::Kind::ShowAnswer);
    EXPECT_EQ(row.events[1].text, "The answer: row x4.");
    const HistoryEntry& cut = h->entries[5];
    EXPECT_EQ(cut.decision, Decision::Cut);
    ASSERT_EQ(cut.events.size(), 2u);
    EXPECT_EQ(cut.events[0].answer, "(−1/2; −3/4; −1/8)");
    EXPECT_EQ(cut.events[1].kind, HistoryEvent::Kind::Own);
    EXPECT_TRUE(h->entries[6].offPath);
    EXPECT_TRUE(h->entries[6].events.empty());
    // The learner's own cut in x1, x2, and the point it cuts off: (3, 3/2).
    ASSERT_EQ(h->cuts.size(), 1u);
    EXPECT_EQ(h->cuts[0].point, (std::vector<Rational>{Q(3), Q(3, 2)}));
    const Session again = *Session::Resume(s.Save(), error);
    EXPECT_EQ(h->cuts[0].a, again.Table().cutA);
    EXPECT_EQ(h->cuts[0].b, again.Table().cutB);
    EXPECT_EQ(h->next, Decision::PivotColumn);
}

TEST(PracticeHtml, MarksTheWrongStepsWithTheirExplanationInBothLanguages) {
    const Session s = Played();
    std::string error;
    const std::string ru = PracticeHtml(s.Save(), Language::Russian, error);
    ASSERT_FALSE(ru.empty()) << error;
    EXPECT_THAT(ru, HasSubstr("<html lang=\"ru\">"));
    EXPECT_THAT(ru, HasSubstr("<h1>Практика: "));
    EXPECT_THAT(ru, HasSubstr("<li class=\"wrong\">Ответ ученика: x5 — <span class=\"verdict-wrong\">неверно</span>"
                              "<br>отношение для x2 меньше: 1/2 &lt; 5/6"));
    EXPECT_THAT(ru, HasSubstr("<li class=\"right\">Ответ ученика: x2 — <span class=\"verdict-right\">верно"));
    EXPECT_THAT(ru, HasSubstr("дробная часть отрицательного числа frac(−1/8) = −1/8 − (−1) = 7/8, а не 1/8"));
    EXPECT_THAT(ru, HasSubstr("<li class=\"hint\">Подсказка 1: Посмотрите на столбец «1»"));
    EXPECT_THAT(ru, HasSubstr("<li class=\"own\">Продолжено от своего шага</li>"));
    EXPECT_THAT(ru, HasSubstr("<p class=\"offpath\">решение ушло с пути метода"));
    EXPECT_THAT(ru, HasSubstr("<p class=\"open\">Практика не закончена"));
    EXPECT_THAT(ru, HasSubstr("Шагов: 6, верно с первого раза: 2, подсказок: 1."));
    EXPECT_THAT(ru, HasSubstr("<pre class=\"problem\">max 5x1 + 4x2\n6x1 + 4x2 ≤ 24\nx1 + 2x2 ≤ 6\n</pre>"));
    // The step of the wrong column is marked as a whole; that of the right row is not.
    EXPECT_THAT(ru, HasSubstr("<section class=\"step wrong\">\n<h2>Шаг 2: столбец поворота для строки x3</h2>"));
    EXPECT_THAT(ru, HasSubstr("<section class=\"step\">\n<h2>Шаг 1: строка поворота</h2>"));

    const std::string en = PracticeHtml(s.Save(), Language::English, error);
    EXPECT_THAT(en, HasSubstr("<html lang=\"en\">"));
    EXPECT_THAT(en, HasSubstr("The learner's answer: x5 — <span class=\"verdict-wrong\">wrong</span>"
                              "<br>the ratio for x2 is smaller: 1/2 &lt; 5/6"));
    EXPECT_THAT(en, HasSubstr("Steps: 6, right first time: 2, hints: 1."));
    EXPECT_THAT(en, Not(HasSubstr("неверно")));
}

TEST(PracticeHtml, EscapesTheLearnersAndTheProblemsTexts) {
    std::string error;
    ProblemInput p = ilp::testing::TextProblem({"1", "1"}, {{"5/2", "1", "1"}});
    p.variableNames = {"a<b>", "c&\"d\""};
    std::optional<Session> s = Session::Start(p, Method::Gomory1, {}, error);
    ASSERT_TRUE(s.has_value()) << error;
    const std::string html = PracticeHtml(s->Save(), Language::Russian, error);
    EXPECT_THAT(html, HasSubstr("a&lt;b&gt; + c&amp;&quot;d&quot;"));
    EXPECT_THAT(html, Not(HasSubstr("a<b>")));
    // A finished practice: the last answer closes it and no "unfinished" note is written.
    while (s->Next() != Decision::Finished) s->ShowAnswer();
    const std::string done = PracticeHtml(s->Save(), Language::Russian, error);
    EXPECT_THAT(done, Not(HasSubstr("class=\"open\"")));
    EXPECT_THAT(done, HasSubstr("(показано по просьбе ученика)"));
    EXPECT_THAT(done, Not(HasSubstr("Ответ показан")));
}

// The cells of the table after a pivot are named by the columns of that table (x2 has left for
// x3), and the switch that asks for the tables is not a step of the learner's.
TEST(PracticeHtml, NextTableCellsNamedByTheColumnsAfterThePivot) {
    std::string error;
    Options options;
    options.askTables = true;
    std::optional<Session> s = Session::Start(
        ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}}), Method::Gomory1, options, error);
    ASSERT_TRUE(s.has_value()) << error;
    s->AnswerPivotRow(3);
    s->AnswerPivotColumn(2);
    ASSERT_EQ(s->Next(), Decision::NextTable);
    EXPECT_FALSE(s->AnswerTable({{0, 2, Q(1, 2)}, {0, 1, Q(3)}}).right);
    s->SetAskTables(false);
    const std::optional<History> h = ReadHistory(s->Save(), error);
    ASSERT_TRUE(h.has_value()) << error;
    ASSERT_EQ(h->entries.size(), 3u);
    EXPECT_EQ(h->entries[2].events.front().answer, "x0/x3 = 1/2, x0/x5 = 3");
    const std::string html = PracticeHtml(*h, Language::Russian);
    EXPECT_THAT(html, HasSubstr("Ответ ученика: x0/x3 = 1/2, x0/x5 = 3 — <span class=\"verdict-wrong\">"));
    EXPECT_THAT(html, HasSubstr("<h2>Шаг 3: новая таблица</h2>"));
    EXPECT_THAT(html, Not(HasSubstr("заполнение таблиц")));
}

TEST(PracticeHtml, RefusesWhatIsNotAPractice) {
    std::string error;
    EXPECT_TRUE(PracticeHtml(nlohmann::json{{"format", "other"}}, Language::Russian, error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ilp::practice
