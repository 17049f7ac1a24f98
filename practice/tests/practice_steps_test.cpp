// A whole answer as a list of steps: the method's own key, and the check of a learner's steps with
// one planted error, with follow-through either way, and the faults of a file that is not one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/session.h"
#include "practice/steps.h"
#include "testing/text_problem.h"

namespace ilp::practice {
namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

ProblemInput Textbook() {
    return ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
}

Session Started() {
    std::string error;
    std::optional<Session> session = Session::Start(Textbook(), Method::Gomory1, {}, error);
    EXPECT_TRUE(session.has_value()) << error;
    return *session;
}

// The key as a learner would hand it in: through its JSON text and back.
json KeyJson() {
    Session s = Started();
    return json::parse(StepsJson(MethodSteps(s), Method::Gomory1, true, s.Ending()).dump());
}

CheckResult Check(const json& answers, FollowThrough follow = FollowThrough::Corrected) {
    StepsFault fault;
    const std::optional<std::vector<Step>> steps = ReadSteps(answers, fault);
    EXPECT_TRUE(steps.has_value()) << fault.step << " " << fault.field << " " << fault.what;
    Session s = Started();
    return CheckSteps(s, steps.value_or(std::vector<Step>{}), follow);
}

TEST(PracticeSteps, TheKeyIsTheMethodsSolutionAndChecksAllRight) {
    const json key = KeyJson();
    EXPECT_EQ(key["format"], "ilp-tutor-practice-steps");
    EXPECT_EQ(key["ending"], "finished");
    const json& steps = key["steps"];
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0], json::parse(R"({"step": "pivot", "row": "x3", "column": "x2", "table":
        [["22", "2", "1/2"], ["2", "-2", "1/2"], ["3", "3", "-1/2"], ["0", "0", "-1"], ["-2", "-4", "1/2"],
         ["0", "-1", "0"]]})"));
    EXPECT_EQ(steps[2],
              json::parse(R"({"step": "cut", "row": "x2", "cut": ["-1/2", "-3/4", "-7/8"]})"));
    EXPECT_EQ(steps[3]["row"], "x6");
    EXPECT_EQ(steps[3]["column"], "x4");
    EXPECT_EQ(steps[4]["row"], "x0");
    EXPECT_EQ(steps[6], json::parse(R"({"step": "final", "value": "20"})"));

    const CheckResult result = Check(key);
    EXPECT_EQ(result.right, 7);
    EXPECT_EQ(result.total, 7);
    EXPECT_FALSE(result.firstWrong.has_value());
    EXPECT_TRUE(CheckJson(result, Language::Russian)["first_wrong"].is_null());
}

// One planted error, in a different field each time: exactly that step is wrong, the others right.
struct Planted {
    const char* name;
    int step;
    const char* pointer;  // the JSON pointer of the field changed
    json value;
    const char* field;
    const char* kind;
    const char* russian;
    const char* english;
};

class PlantedError : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedError, IsReportedAtExactlyThatStep) {
    const Planted& p = GetParam();
    json answers = KeyJson();
    answers[json::json_pointer(p.pointer)] = p.value;
    const CheckResult result = Check(answers);
    ASSERT_EQ(result.total, 7);
    EXPECT_EQ(result.firstWrong, p.step);
    EXPECT_EQ(result.right, 6);
    for (int k = 0; k < result.total; ++k) EXPECT_EQ(result.steps[k].right, k != p.step) << k;
    const StepVerdict& wrong = result.steps[p.step];
    ASSERT_EQ(wrong.mistakes.size(), 1u);
    EXPECT_EQ(wrong.mistakes[0].field, p.field);
    EXPECT_STREQ(KindName(wrong.mistakes[0].note.kind), p.kind);
    const json ru = CheckJson(result, Language::Russian);
    const json en = CheckJson(result, Language::English);
    EXPECT_EQ(ru["first_wrong"], p.step);
    EXPECT_EQ(ru["score"], json::parse(R"({"right": 6, "total": 7})"));
    EXPECT_EQ(ru["steps"][p.step]["verdict"], "wrong");
    EXPECT_EQ(ru["steps"][p.step]["mistakes"][0]["text"], p.russian);
    EXPECT_EQ(en["steps"][p.step]["mistakes"][0]["text"], p.english);
    EXPECT_EQ(en["steps"][p.step]["mistakes"][0]["kind"], p.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PlantedError,
    ::testing::Values(
        Planted{"column", 0, "/steps/0/column", "x5", "column", "ratio-not-least",
                "отношение для x2 меньше: 1/2 < 5/6; после такого поворота в строке x0 в столбце "
                "x2 станет −2/3 < 0",
                "the ratio for x2 is smaller: 1/2 < 5/6; after this pivot the entry of row x0 in "
                "column x2 would "
                "become −2/3 < 0"},
        Planted{"row", 1, "/steps/1/row", "x2", "row", "row-not-negative",
                "значение в строке x2 равно 3 ≥ 0: эта строка не нарушает допустимость",
                "the value in row x2 is 3 ≥ 0: this row does not break feasibility"},
        Planted{"cell", 1, "/steps/1/table/2/0", "1", "table", "table-cell",
                "строка x2, столбец 1: 1 — неверно", "row x2, column 1: 1 is wrong"},
        Planted{"cut", 2, "/steps/2/cut/2", "-1/8", "cut", "cut-fractional-part-of-negative",
                "столбец x3: дробная часть отрицательного числа frac(−1/8) = −1/8 − (−1) = 7/8, а "
                "не 1/8",
                "column x3: the fractional part of a negative number is frac(−1/8) = −1/8 − (−1) = "
                "7/8, not 1/8"},
        Planted{"generating", 4, "/steps/4/row", "x2", "row", "row-integral",
                "значение в строке x2 равно 1 — целое: отсечение из этой строки не нужно",
                "the value in row x2 is 1, an integer: no cut is needed from this row"},
        Planted{"final", 6, "/steps/6/value", "unsolvable", "value", "final-solved",
                "задача решена: таблица допустима и значения удовлетворяют требованиям метода, она "
                "не неразрешима",
                "the problem is solved: the table is feasible and its values meet the method's "
                "demands; it is not "
                "unsolvable"}),
    [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

TEST(PracticeSteps, FollowingTheLearnersOwnCutJudgesLaterStepsAgainstIt) {
    json answers = KeyJson();
    answers["steps"][2]["cut"][2] = "-1/8";
    // Corrected: only the cut is wrong; the key's later steps fit the corrected table.
    const CheckResult corrected = Check(answers, FollowThrough::Corrected);
    EXPECT_EQ(corrected.right, 6);
    EXPECT_FALSE(corrected.steps[3].offPath);
    // Own: the learner's cut is pivoted in; the key's next table is not the one the learner's cut
    // gives, and every step from there is judged against the learner's own line.
    const CheckResult own = Check(answers, FollowThrough::Own);
    EXPECT_EQ(own.firstWrong, 2);
    EXPECT_TRUE(own.steps[3].offPath);
    EXPECT_FALSE(own.steps[3].right);
    ASSERT_FALSE(own.steps[3].mistakes.empty());
    EXPECT_EQ(own.steps[3].mistakes[0].field, "table");
    EXPECT_TRUE(CheckJson(own, Language::English)["steps"][3]["off_path"].get<bool>());
}

TEST(PracticeSteps, MissingExtraAndMisplacedSteps) {
    json shortAnswer = KeyJson();
    shortAnswer["steps"].erase(6);
    CheckResult result = Check(shortAnswer);
    ASSERT_EQ(result.total, 7);
    EXPECT_EQ(result.firstWrong, 6);
    EXPECT_TRUE(result.steps[6].missing);
    EXPECT_EQ(CheckJson(result, Language::Russian)["steps"][6]["mistakes"][0]["text"],
              "не хватает шага «ответ»");

    json longAnswer = KeyJson();
    longAnswer["steps"].push_back(json::parse(R"({"step": "final", "value": "20"})"));
    result = Check(longAnswer);
    EXPECT_EQ(result.firstWrong, 7);
    EXPECT_TRUE(result.steps[7].extra);

    // A cut where the method still pivots: the method's pivot is made in its place, so the
    // learner's next step (the second pivot) is judged right again.
    json misplaced = KeyJson();
    misplaced["steps"][0] = json::parse(R"({"step": "cut", "row": "x2", "cut": ["0", "0", "0"]})");
    result = Check(misplaced);
    EXPECT_EQ(result.firstWrong, 0);
    EXPECT_TRUE(result.steps[0].wrongKind);
    EXPECT_TRUE(result.steps[1].right);
    EXPECT_EQ(CheckJson(result, Language::English)["steps"][0]["mistakes"][0]["text"],
              "the step here is “pivot”, but “cut” was given");
}

TEST(PracticeSteps, AFileThatIsNoListOfStepsIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        int step;
        const char* field;
        const char* what;
    };
    const Case cases[] = {
        {R"({"answers": []})", -1, "steps", "there is no list of steps “steps”"},
        {R"({"steps": [{"step": "pivot", "row": "x3", "column": "q"}]})", 0, "column",
         "“q” is not a variable name such as x3"},
        {R"({"steps": [{"step": "pivot", "row": "x3", "column": "x2"}, {"step": "cut", "row": "x2",
             "cut": ["1", "a/b"]}]})",
         1, "cut[1]", "“a/b” is not a number (an integer or a fraction such as -7/2)"},
        {R"({"steps": [{"step": "final"}]})", 0, "value", "the field is missing"},
        {R"({"steps": [{"step": "jump"}]})", 0, "step",
         "an unknown step “jump”: the steps are pivot, cut and final"},
        {R"({"steps": [{"step": "pivot", "column": "x2", "table": [["1", {}]]}]})", 0,
         "table[0][1]", "“{}” is not a number (an integer or a fraction such as -7/2)"},
    };
    for (const Case& c : cases) {
        StepsFault fault;
        EXPECT_FALSE(ReadSteps(json::parse(c.text), fault, Language::English).has_value())
            << c.text;
        EXPECT_EQ(fault.step, c.step) << c.text;
        EXPECT_EQ(fault.field, c.field) << c.text;
        EXPECT_EQ(fault.what, c.what) << c.text;
    }
    // Numbers may be JSON numbers and the typographic minus.
    StepsFault fault;
    const auto steps = ReadSteps(
        json::parse(R"({"steps": [{"step": "cut", "row": "x2", "cut": [-0.5, "−3/4", 2]}]})"),
        fault);
    ASSERT_TRUE(steps.has_value());
    EXPECT_EQ(steps->at(0).cut,
              (std::vector<Rational>{Rational(-1, 2), Rational(-3, 4), Rational(2)}));
}

// An answers file past the bounds of steps or numbers is refused before any step is checked.
TEST(PracticeSteps, AFileOfTooManyStepsOrNumbersIsRefusedWhole) {
    json steps = json::array();
    for (std::size_t k = 0; k <= kMaxAnswerSteps; ++k)
        steps.push_back({{"step", "final"}, {"value", 1}});
    StepsFault fault;
    EXPECT_FALSE(ReadSteps(json{{"steps", steps}}, fault, Language::English));
    EXPECT_EQ(fault.step, -1);
    EXPECT_EQ(fault.what, "more than 10000 steps");
    steps.erase(steps.begin());
    EXPECT_TRUE(ReadSteps(json{{"steps", steps}}, fault, Language::English));

    // Tables and cuts together: the number one past the bound is the fault's place.
    const json row(std::vector<int>(100, 0));
    json table = json::array();
    for (int r = 0; r < 300; ++r) table.push_back(row);
    const json pivot = {{"step", "pivot"}, {"column", "x1"}, {"table", table}};
    const json cut = {{"step", "cut"}, {"row", "x1"}, {"cut", std::vector<int>(20001, 0)}};
    EXPECT_FALSE(ReadSteps(json{{"steps", {pivot, cut}}}, fault, Language::English));
    EXPECT_EQ(fault.step, 1);
    EXPECT_EQ(fault.field, "cut");
    EXPECT_EQ(fault.what, "more than 50000 numbers in the tables and cuts");
    EXPECT_FALSE(ReadSteps(json{{"steps", {pivot, pivot}}}, fault, Language::English));
    EXPECT_EQ(fault.step, 1);
    EXPECT_EQ(fault.field, "table[200]");

    // A saved practice likewise, before anything is replayed.
    Session s = Started();
    json saved = json::parse(s.Save().dump());
    saved["actions"] = json::array(
        {{{"a", "table"}, {"v", std::vector<json>(kMaxAnswerNumbers + 1, {0, 0, "1"})}}});
    std::string error;
    EXPECT_FALSE(Session::Resume(saved, error, Language::English));
    EXPECT_EQ(error, "actions");
}

// Whole numbers past the signed 64-bit range keep their value, never wrapped round to a negative
// one; the extremes of the doubles are numbers too.
TEST(PracticeSteps, JsonNumbersAtTheEdgesOfTheirRangesKeepTheirValues) {
    EXPECT_EQ(ReadNumber(json(18446744073709551615ull)),
              Rational(mpz_class("18446744073709551615")));
    EXPECT_EQ(ReadNumber(json(9223372036854775808ull)), Rational(mpz_class("9223372036854775808")));
    EXPECT_EQ(ReadNumber(json(-9223372036854775807ll - 1)),
              Rational(mpz_class("-9223372036854775808")));
    const auto largest = ReadNumber(json(1.7976931348623157e308));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->get_den(), 1);
    EXPECT_FALSE(ReadNumber(json("1e999")));
}

}  // namespace
}  // namespace ilp::practice
