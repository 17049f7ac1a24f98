// Problems in the form a textbook writes them — rows with <=, >= and =, decimals such as 3.5,
// minimisation — converted to the methods' form and solved by every method that applies; and the
// checks of the entered rows before any solving.
#include "runner/problem_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runner/solve_runner.h"
#include "testing/recording_host.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

using testing::RecordingHost;
constexpr RowSense LE = RowSense::LessEqual;
constexpr RowSense GE = RowSense::GreaterEqual;
constexpr RowSense EQ = RowSense::Equal;

struct Row {
    std::vector<std::string> a;  // a_1..a_n as typed
    RowSense sense;
    std::string b;
};

// A problem typed as texts: the numbers are read from them as the window reads its cells, and
// the texts are kept for exact mode.
ProblemInput Typed(bool maximise, const std::vector<std::string>& c, const std::vector<Row>& rows) {
    ProblemInput p;
    p.n = static_cast<std::int32_t>(c.size());
    p.m0 = static_cast<std::int32_t>(rows.size());
    p.maximise = maximise;
    for (const std::string& t : c) {
        p.objective.push_back(StrToFloat(t, '.'));
        p.objectiveTexts.push_back(t);
    }
    for (const Row& r : rows) {
        std::vector<std::string> texts{r.b};
        texts.insert(texts.end(), r.a.begin(), r.a.end());
        std::vector<double> values;
        for (const std::string& t : texts) values.push_back(StrToFloat(t, '.'));
        p.constraints.push_back(values);
        p.constraintTexts.push_back(texts);
        p.senses.push_back(r.sense);
    }
    return p;
}

// x1..xn integer for the marks method; every x in 0..9 for the value-set method.
void StateIntegrality(ProblemInput& p, Method method) {
    if (method == Method::Gomory2) p.intMarks.assign(static_cast<std::size_t>(p.n), true);
    if (method == Method::DaltonLlewellyn)
        for (std::int32_t j = 1; j <= p.n; ++j)
            p.valueSets +=
                "x" + std::to_string(j) + ":1,2,3,4,5,6,7,8,9" + (j == p.n ? "." : "") + "\r\n";
}

// The best integer point with every x in 0..9 by enumeration, exactly as the rows read (doubles
// of short decimals compared with a small allowance): the optimum the table claims is checked
// against it, so a wrong entry in the table cannot pass unnoticed.
std::optional<double> Enumerated(const ProblemInput& p) {
    std::optional<double> best;
    std::vector<int> x(static_cast<std::size_t>(p.n), 0);
    for (;;) {
        bool meets = true;
        for (std::size_t i = 0; i < p.constraints.size() && meets; ++i) {
            double ax = 0;
            for (std::size_t j = 0; j < x.size(); ++j) ax += p.constraints[i][j + 1] * x[j];
            const double b = p.constraints[i][0];
            switch (p.senses[i]) {
                case RowSense::LessEqual:
                    meets = ax <= b + 1e-9;
                    break;
                case RowSense::GreaterEqual:
                    meets = ax >= b - 1e-9;
                    break;
                case RowSense::Equal:
                    meets = std::fabs(ax - b) < 1e-9;
                    break;
            }
        }
        if (meets) {
            double v = 0;
            for (std::size_t j = 0; j < x.size(); ++j) v += p.objective[j] * x[j];
            if (!best || (p.maximise ? v > *best : v < *best)) best = v;
        }
        std::size_t k = 0;
        while (k < x.size() && ++x[k] > 9) x[k++] = 0;
        if (k == x.size()) break;
    }
    return best;
}

struct Textbook {
    const char* name;
    ProblemInput problem;
    double optimum;
    std::vector<double> at;  // empty where the optimum has several points
    std::vector<Method> methods;
    /// Methods left out in exact mode: their cuts tail off towards the optimum without reaching
    /// it within the pass limit, where double mode's tolerance ends them.
    std::vector<Method> notExact = {};
};

std::vector<Textbook> Problems() {
    const std::vector<Method> all = {Method::Gomory1, Method::Gomory2, Method::Gomory3,
                                     Method::Dantzig, Method::DaltonLlewellyn};
    return {
        // The homework: 3.5 >= x1 + x2 has no integral slack until it is doubled.
        {"homework",
         Typed(false, {"2", "3"},
               {{{"1", "1"}, GE, "3.5"}, {{"1", "2"}, EQ, "5"}, {{"1", "0"}, LE, "4"}}),
         9,
         {3, 1},
         all},
        // A covering problem with a fractional >= row; two optimal points. Dantzig's cuts, which
        // need not end, are still short of 3 at their limit of 42 passes.
        {"cover",
         Typed(false, {"1", "1"}, {{{"2", "1"}, GE, "4"}, {{"1", "3"}, GE, "4.5"}}),
         3,
         {},
         {Method::Gomory1, Method::Gomory2, Method::Gomory3, Method::DaltonLlewellyn},
         {Method::Gomory2, Method::DaltonLlewellyn}},
        // An equation and a fractional <= row.
        {"equation",
         Typed(true, {"2", "1"}, {{{"1", "1"}, EQ, "4"}, {{"1", "-1"}, LE, "1.5"}}),
         6,
         {2, 2},
         all},
        // Three variables, fractional coefficients (not only b), mixed senses.
        {"diet",
         Typed(false, {"3", "2", "4"},
               {{{"1", "1", "2"}, GE, "4"},
                {{"0.5", "0", "1.5"}, GE, "1"},
                {{"1", "1", "1"}, LE, "6"}}),
         8,
         {},
         all},
    };
}

TEST(TextbookProblems, EveryMethodThatAppliesReachesTheKnownOptimumWithoutHandConversion) {
    for (const Textbook& t : Problems()) {
        const std::optional<double> enumerated = Enumerated(t.problem);
        ASSERT_TRUE(enumerated) << t.name;
        ASSERT_DOUBLE_EQ(*enumerated, t.optimum) << t.name;
        for (const Method method : t.methods) {
            for (const bool exact : {false, true}) {
                if (exact &&
                    std::find(t.notExact.begin(), t.notExact.end(), method) != t.notExact.end())
                    continue;
                SCOPED_TRACE(std::string(t.name) + " method " +
                             std::to_string(static_cast<int>(method)) + (exact ? " exact" : ""));
                SolveRequest request;
                request.problem = t.problem;
                StateIntegrality(request.problem, method);
                request.method = method;
                request.options.exact = exact;
                request.independent = true;
                RecordingHost host("", false);
                const SolveResult result = RunSolve(request, host);
                ASSERT_EQ(result.outcome.status, SolveStatus::Finished)
                    << result.outcome.error << " cuts " << result.outcome.cuts << " value "
                    << result.outcome.value;
                EXPECT_NEAR(result.outcome.value, t.optimum, 1e-9);
                ASSERT_EQ(result.outcome.x.size(), t.problem.constraints[0].size() - 1)
                    << "the answer is in the user's variables only";
                for (std::size_t j = 0; j < t.at.size(); ++j)
                    EXPECT_NEAR(result.outcome.x[j], t.at[j], 1e-9) << "x" << j + 1;
                ASSERT_TRUE(result.check);
                EXPECT_TRUE(result.check->Passed()) << result.check->failure;
                ASSERT_TRUE(result.independent);
                EXPECT_EQ(result.independent->agrees, true);
                EXPECT_TRUE(result.warnings.empty());
            }
        }
    }
}

// Each sense becomes rows b >= a·x; entered row i stays row i; = rows add a negated row at the
// end; the texts follow the numbers so that exact mode reads the same rows.
TEST(MethodForm, SensesBecomeRowsOfTheMethodsFormInPlace) {
    ProblemInput p = Typed(true, {"1", "1"},
                           {{{"1", "-2.5"}, GE, "-3"},
                            {{"1", "2"}, EQ, "5"},
                            {{"0.5", "1"}, LE, "4"},
                            {{"-1", "1"}, EQ, "-1"}});
    p.intMarks = {true, false, true, false, true, false};  // x1, x3 (row 1), x5 (row 3)
    const MethodForm form = ToMethodForm(p, Method::Gomory2);
    ASSERT_TRUE(form.Changed());
    const ProblemInput& q = form.problem;
    EXPECT_TRUE(q.senses.empty());
    ASSERT_EQ(q.m0, 6);
    const std::vector<std::vector<double>> rows = {{3, -1, 2.5}, {5, 1, 2},    {4, 0.5, 1},
                                                   {-1, -1, 1},  {-5, -1, -2}, {1, 1, -1}};
    EXPECT_EQ(q.constraints, rows);
    const std::vector<std::vector<std::string>> texts = {{"3", "-1", "2.5"}, {"5", "1", "2"},
                                                         {"4", "0.5", "1"},  {"-1", "-1", "1"},
                                                         {"-5", "-1", "-2"}, {"1", "1", "-1"}};
    EXPECT_EQ(q.constraintTexts, texts);
    // Marks keep their places; the appended rows' slacks (x7, x8) take rows 2 and 4's marks.
    EXPECT_EQ(q.intMarks, (std::vector<bool>{true, false, true, false, true, false, false, false}));
    ASSERT_EQ(form.conversion.rows.size(), 3u);
    EXPECT_EQ(form.conversion.rows[0].methodRows, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(form.conversion.rows[1].methodRows, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(form.conversion.rows[2].methodRows, (std::vector<std::int32_t>{4, 6}));
    // The marks method states what it demands: nothing is scaled for it.
    for (const RowConversion& r : form.conversion.rows) EXPECT_EQ(r.scale, "1");
}

// Rows are scaled exactly where the method demands an integral slack the user did not state and
// the row's variables are all integral; the factor is the least common multiple of the
// denominators read from the texts.
TEST(MethodForm, FractionalRowsAreScaledOnlyWhereTheMethodDemandsIntegralSlacks) {
    struct Case {
        const char* what;
        Method method;
        std::vector<std::string> row;  // b, a1, a2
        RowSense sense;
        std::string scale;          // "1": not scaled
        std::vector<double> first;  // the first method row
    };
    const std::vector<Case> cases = {
        {"3.5 >= x1 + x2, Gomory 1", Method::Gomory1, {"3.5", "1", "1"}, LE, "2", {7, 2, 2}},
        {"x1 + x2 >= 3.5", Method::Gomory1, {"3.5", "1", "1"}, GE, "2", {-7, -2, -2}},
        {"denominators 4 and 6", Method::Gomory3, {"0.25", "1.5", "0.125"}, LE, "8", {2, 12, 1}},
        {"decimal-looking text 0.1 is 1/10",
         Method::Dantzig,
         {"0.1", "1", "0.2"},
         LE,
         "10",
         {1, 10, 2}},
        {"= row scaled once", Method::Gomory1, {"2.5", "0.5", "1"}, EQ, "2", {5, 1, 2}},
        {"integral data", Method::Gomory1, {"7", "2", "2"}, LE, "1", {7, 2, 2}},
        {"marks method", Method::Gomory2, {"3.5", "1", "1"}, LE, "1", {3.5, 1, 1}},
        {"value-set method", Method::DaltonLlewellyn, {"3.5", "1", "1"}, LE, "1", {3.5, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second row, x1 >= 0, makes the problem one in textbook form.
        ProblemInput p = Typed(true, {"1", "1"},
                               {{{c.row[1], c.row[2]}, c.sense, c.row[0]}, {{"1", "0"}, GE, "0"}});
        const MethodForm form = ToMethodForm(p, c.method);
        ASSERT_TRUE(form.Changed());
        EXPECT_EQ(form.problem.constraints.at(0), c.first);
        const auto first = std::find_if(form.conversion.rows.begin(), form.conversion.rows.end(),
                                        [](const RowConversion& r) { return r.row == 1; });
        ASSERT_EQ(first != form.conversion.rows.end(), c.scale != "1" || c.sense != LE);
        if (first != form.conversion.rows.end()) {
            EXPECT_EQ(first->scale, c.scale);
        }
    }
}

// A problem of <= rows is the methods' own form: it goes to the method exactly as typed, a
// fractional row included (the report then says why the method's integral slacks fail).
TEST(MethodForm, AProblemOfLessEqualRowsIsHandedOnUnchanged) {
    ProblemInput p = Typed(true, {"5", "4"}, {{{"6", "4"}, LE, "24"}, {{"1", "2"}, LE, "6.5"}});
    for (const Method method : {Method::Gomory1, Method::Gomory3, Method::Dantzig}) {
        EXPECT_FALSE(NeedsMethodForm(p, method));
        const MethodForm form = ToMethodForm(p, method);
        EXPECT_FALSE(form.Changed());
        EXPECT_EQ(form.problem.constraints, p.constraints);
        EXPECT_EQ(form.problem.constraintTexts, p.constraintTexts);
        EXPECT_EQ(form.problem.m0, 2);
    }
}

// A problem that states only its variables' integrality (a formula, an LP file, the switch) has
// its fractional <= rows scaled as rows with senses are, for exactly the methods that demand
// integral slacks; without it those rows are solved as entered, and they are the ones named.
TEST(MethodForm, LessEqualRowsAreScaledWhereOnlyTheVariablesAreStatedIntegral) {
    struct Case {
        const char* what;
        Method method;
        std::vector<Row> rows;
        std::vector<std::int32_t> named;  // solved with integral slacks unless scaled
        std::vector<double> first;        // the first method row once scaled
    };
    // max x1 + 10x2, x1 + 7x2 <= 17.5, x1 <= 3.5 (OR-Tools' example).
    const std::vector<Row> example = {{{"1", "7"}, LE, "17.5"}, {{"1", "0"}, LE, "3.5"}};
    const std::vector<Case> cases = {
        {"Gomory 1, both rows fractional", Method::Gomory1, example, {1, 2}, {35, 2, 14}},
        {"Gomory 3", Method::Gomory3, example, {1, 2}, {35, 2, 14}},
        {"Dantzig, the second row only",
         Method::Dantzig,
         {{{"1", "1"}, LE, "4"}, {{"0.5", "1"}, LE, "3"}},
         {2},
         {4, 1, 1}},
        {"integral rows", Method::Gomory1, {{{"2", "3"}, LE, "12"}}, {}, {12, 2, 3}},
        {"marks method states its slacks", Method::Gomory2, example, {}, {17.5, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProblemInput p = Typed(true, {"1", "10"}, c.rows);
        if (c.method == Method::Gomory2) p.intMarks = {true, true};
        EXPECT_EQ(RowsSolvedWithIntegralSlacks(p, c.method), c.named);
        EXPECT_FALSE(NeedsMethodForm(p, c.method));
        p.scaleRows = true;
        EXPECT_TRUE(RowsSolvedWithIntegralSlacks(p, c.method).empty());
        EXPECT_EQ(NeedsMethodForm(p, c.method), !c.named.empty());
        const MethodForm form = ToMethodForm(p, c.method);
        EXPECT_EQ(form.problem.constraints.at(0), c.first);
        ASSERT_EQ(form.conversion.rows.size(), c.named.size());
        for (std::size_t k = 0; k < c.named.size(); ++k) {
            EXPECT_EQ(form.conversion.rows[k].row, c.named[k]);
            EXPECT_EQ(form.conversion.rows[k].scale, "2");
        }
    }
    // The warning names the rows and the switch, in either language.
    EXPECT_NE(IntegralSlackWarning({1, 2}, Language::Russian).find("строках ограничений 1, 2"),
              std::string::npos);
    EXPECT_NE(IntegralSlackWarning({2}, Language::English).find("rows 2 have"), std::string::npos);
    EXPECT_NE(IntegralSlackWarning({2}, Language::English).find("--scale-rows"), std::string::npos);
}

// OR-Tools' example solved by the methods that demand integral slacks: scaled, its optimum 23 at
// (3, 2), checked; as entered, the stronger problem has no point at all. (Dantzig's cut tails
// off on it past its 42 passes.)
TEST(MethodForm, TheScaledProblemIsTheOneSolved) {
    const std::pair<Method, bool> runs[] = {{Method::Gomory1, false},
                                            {Method::Gomory1, true},
                                            {Method::Gomory3, false},
                                            {Method::Gomory3, true}};
    for (const auto& [method, exact] : runs) {
        SCOPED_TRACE(static_cast<int>(method) * 2 + exact);
        SolveRequest request;
        request.problem =
            Typed(true, {"1", "10"}, {{{"1", "7"}, LE, "17.5"}, {{"1", "0"}, LE, "3.5"}});
        request.problem.scaleRows = true;
        request.method = method;
        request.options.exact = exact;
        RecordingHost host("", false);
        const SolveResult scaled = RunSolve(request, host);
        ASSERT_EQ(scaled.outcome.status, SolveStatus::Finished) << host.All();
        EXPECT_NEAR(scaled.outcome.value, 23, 1e-9);
        ASSERT_EQ(scaled.outcome.x.size(), 2u);
        EXPECT_NEAR(scaled.outcome.x[0], 3, 1e-9);
        EXPECT_NEAR(scaled.outcome.x[1], 2, 1e-9);
        ASSERT_TRUE(scaled.check.has_value());
        EXPECT_TRUE(scaled.check->Passed()) << scaled.check->failure;
        if (method == Method::Gomory3) continue;  // fractional data refused as entered
        request.problem.scaleRows = false;
        RecordingHost entered("", false);
        EXPECT_EQ(RunSolve(request, entered).outcome.status, SolveStatus::Unsolvable);
    }
}

// A row whose variable is continuous keeps its fractional data: no factor makes its slack
// integral, and the report says so instead.
TEST(MethodForm, ARowWithAContinuousVariableIsNotScaled) {
    ProblemInput p = Typed(true, {"1", "1"}, {{{"1", "1"}, LE, "3.5"}, {{"1", "0"}, GE, "1.5"}});
    p.intMarks = {true, false, false, false};
    const MethodForm form = ToMethodForm(p, Method::Gomory2);
    EXPECT_EQ(form.problem.constraints[0], (std::vector<double>{3.5, 1, 1}));
    ASSERT_EQ(form.conversion.rows.size(), 1u);
    EXPECT_EQ(form.conversion.rows[0].row, 2);
}

// The checks before solving: which rows stop the solve, which only warn, and that each message
// names its row.
TEST(EnteredRows, RowsNoPointCanMeetStopTheSolveAndSlipsOnlyWarn) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        Method method;
        std::vector<std::string> errors;  // a part each message must hold, in order
        std::vector<std::string> warnings;
        bool scaleRows = false;
    };
    // 16 decimals: the factor 10^16 would take the coefficients 1 past exact doubles.
    const std::string fine = "0.3333333333333333";
    const std::vector<Case> cases = {
        {">= with no positive coefficient",
         {{{"-1", "0"}, GE, "2"}},
         Method::Gomory1,
         {"Ограничение 1 (≥)"},
         {}},
        {">= with no positive coefficient and b <= 0 is fine",
         {{{"-1", "-2"}, GE, "-2"}},
         Method::Gomory1,
         {},
         {}},
        {"<= with b < 0 is left to the method", {{{"1", "1"}, LE, "-5"}}, Method::Gomory1, {}, {}},
        {"= of one sign against b",
         {{{"1", "1"}, LE, "9"}, {{"1", "2"}, EQ, "-3"}},
         Method::Gomory1,
         {"Равенство 2"},
         {}},
        {"2x1 + 2x2 = 3 for integers",
         {{{"2", "2"}, EQ, "3"}},
         Method::Gomory1,
         {"Равенство 1 не имеет целых решений: наибольший общий делитель его коэффициентов (2)"},
         {}},
        {"0.5x1 + x2 = 0.25: gcd 1/2",
         {{{"0.5", "1"}, EQ, "0.25"}},
         Method::Gomory3,
         {"(1/2)"},
         {}},
        {"2x1 + 2x2 = 3 with x2 continuous", {{{"2", "2"}, EQ, "3"}}, Method::Gomory2, {}, {}},
        {"4x1 + 6x2 = 10 has integer points", {{{"4", "6"}, EQ, "10"}}, Method::Gomory1, {}, {}},
        {"empty row that fails", {{{"0", "0"}, GE, "3"}}, Method::Gomory1, {"0 ≥ 3"}, {}},
        {"empty = row that fails", {{{"0", "0"}, EQ, "1"}}, Method::Gomory1, {"0 = 1"}, {}},
        {"empty row that holds",
         {{{"1", "1"}, LE, "4"}, {{"0", "0"}, LE, "0"}},
         Method::Gomory1,
         {},
         {"ограничении 2"}},
        {"a repeated row",
         {{{"1", "1"}, GE, "2"}, {{"1", "2"}, LE, "8"}, {{"1", "1"}, GE, "2"}},
         Method::Gomory1,
         {},
         {"ограничение 3 повторяет ограничение 1"}},
        {"same numbers, other sense: no repetition",
         {{{"1", "1"}, GE, "2"}, {{"1", "1"}, LE, "2"}},
         Method::Gomory1,
         {},
         {}},
        {"several faults, each its row",
         {{{"0", "0"}, GE, "1"},
          {{"1", "1"}, LE, "5"},
          {{"-2", "-1"}, GE, "1"},
          {{"1", "1"}, LE, "5"}},
         Method::Gomory1,
         {"ограничении 1 нет", "Ограничение 3 (≥)"},
         {"ограничение 4 повторяет ограничение 2"}},
        {"a row too fine to scale in a scaled problem",
         {{{"1", "1"}, LE, fine}},
         Method::Gomory1,
         {"Ограничение 1: его дробные числа не удаётся умножить до целых"},
         {},
         true},
        {"a >= row too fine to scale",
         {{{"1", "1"}, GE, fine}},
         Method::Dantzig,
         {"Ограничение 1: его дробные числа"},
         {}},
        {"the same row solved as entered", {{{"1", "1"}, LE, fine}}, Method::Gomory1, {}, {}},
        {"the same row under the marks method", {{{"1", "1"}, GE, fine}}, Method::Gomory2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProblemInput p = Typed(true, {"1", "1"}, c.rows);
        if (c.method == Method::Gomory2) p.intMarks = {true, false};
        p.scaleRows = c.scaleRows;
        const RowFindings f = CheckEnteredRows(p, c.method, Language::Russian);
        ASSERT_EQ(f.errors.size(), c.errors.size());
        for (std::size_t k = 0; k < c.errors.size(); ++k)
            EXPECT_NE(f.errors[k].find(c.errors[k]), std::string::npos) << f.errors[k];
        ASSERT_EQ(f.warnings.size(), c.warnings.size());
        for (std::size_t k = 0; k < c.warnings.size(); ++k)
            EXPECT_NE(f.warnings[k].find(c.warnings[k]), std::string::npos) << f.warnings[k];
    }
}

// The runner refuses such a problem before the method's report begins, in the options' language.
TEST(EnteredRows, TheRunnerRefusesBeforeSolvingAndPassesWarningsOn) {
    SolveRequest request;
    request.problem = Typed(true, {"1", "1"}, {{{"2", "2"}, EQ, "3"}, {{"1", "0"}, GE, "1"}});
    request.method = Method::Gomory1;
    request.options.language = Language::English;
    RecordingHost host("", false);
    const SolveResult refused = RunSolve(request, host);
    EXPECT_EQ(refused.outcome.status, SolveStatus::NotRun);
    EXPECT_NE(refused.outcome.error.find("Equation 1 has no integer solution"), std::string::npos)
        << refused.outcome.error;
    EXPECT_TRUE(host.lines.empty()) << host.All();

    request.problem = Typed(true, {"1", "1"}, {{{"1", "1"}, LE, "3"}, {{"1", "1"}, LE, "3"}});
    RecordingHost solved("", false);
    const SolveResult result = RunSolve(request, solved);
    EXPECT_EQ(result.outcome.status, SolveStatus::Finished);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("constraint 2 repeats constraint 1"), std::string::npos);
}

std::vector<std::string> Explained(const RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& line : host.lines)
        if (line.rfind("» ", 0) == 0) out.push_back(line.substr(3));
    return out;
}

// With explanations the report starts from the problem as typed, then says each conversion in
// one line, then shows the rows the method works on; the answer is in x1, x2.
TEST(ConversionReport, ExplanationsShowTheEnteredProblemAndEachConversionInOrder) {
    struct Case {
        Language language;
        std::vector<std::string> inOrder;
    };
    const std::vector<Case> cases = {
        {Language::Russian,
         {"Задача: min 2x1 + 3x2", "при ограничениях:", "  x1 + x2 ≥ 3.5   (ограничение 1)",
          "  x1 + 2x2 = 5   (ограничение 2)", "  x1 ≤ 4   (ограничение 3)", "x1, x2 ≥ 0",
          "Ограничение 1 умножено на −2, чтобы знак стал «≤»: −2x1 − 2x2 ≤ -7   (строка 1 метода)",
          "Множитель 2 делает числа ограничения 1 целыми: тогда при целых x целой будет и его "
          "остаточная переменная, как требует метод, и метод решает именно введённую задачу.",
          "Равенство 2 записано двумя неравенствами: x1 + 2x2 ≤ 5   (строка 2 метода) и "
          "−x1 − 2x2 ≤ -5   (строка 4 метода)",
          "В форме метода (все ограничения со знаком «≤», x ≥ 0):",
          "  −2x1 − 2x2 ≤ -7   (ограничение 1)", "  −x1 − 2x2 ≤ -5   (ограничение 4)"}},
        {Language::English,
         {"Problem: min 2x1 + 3x2", "  x1 + x2 ≥ 3.5   (constraint 1)",
          "Constraint 1 is multiplied by −2 to turn its sign into “≤”: −2x1 − 2x2 ≤ -7   (row 1 of "
          "the method)",
          "Equation 2 is written as two inequalities: x1 + 2x2 ≤ 5   (row 2 of the method) and "
          "−x1 − 2x2 ≤ -5   (row 4 of the method)",
          "In the method's form (every constraint with “≤”, x ≥ 0):"}},
    };
    for (const Case& c : cases) {
        SolveRequest request;
        request.problem = Problems()[0].problem;
        request.method = Method::Gomory1;
        request.options.explain = true;
        request.options.language = c.language;
        RecordingHost host("", false);
        const SolveResult result = RunSolve(request, host);
        ASSERT_EQ(result.outcome.status, SolveStatus::Finished);
        const std::vector<std::string> lines = Explained(host);
        auto at = lines.begin();
        for (const std::string& expected : c.inOrder) {
            const auto found = std::find(at, lines.end(), expected);
            ASSERT_NE(found, lines.end()) << "missing or out of order: " << expected << "\n"
                                          << host.All();
            at = found + 1;
        }
        const std::string answer = c.language == Language::Russian
                                       ? "Ответ: x1 = 3, x2 = 1, значение 9"
                                       : "Answer: x1 = 3, x2 = 1, value 9";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(answer, 0) == 0;
        })) << host.All();
    }
}

// A problem of <= rows goes to the method as it is, fractional data included: the report
// through the runner is line for line the solve command's own, with and without explanations.
TEST(ConversionReport, AProblemWithoutSensesReportsExactlyAsBefore) {
    for (const bool explain : {false, true}) {
        ProblemInput p = Typed(true, {"3", "2"}, {{{"2", "3"}, LE, "6"}, {{"4", "1"}, LE, "12.5"}});
        SolveRequest request;
        request.problem = p;
        request.method = Method::Gomory1;
        request.options.explain = explain;
        RecordingHost viaRunner("", true);
        RunSolve(request, viaRunner);
        SolveOptions options = request.options;
        options.method = Method::Gomory1;
        p.senses.clear();
        RecordingHost direct("", true);
        RunSolveCommand(p, direct, options);
        EXPECT_EQ(viaRunner.lines, direct.lines);
    }
}

}  // namespace
}  // namespace ilp
