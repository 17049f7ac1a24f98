// The answer check: each rule on hand-made answers, and whole solves of badly scaled problems
// whose true optimum is found here in exact arithmetic. An answer the check passes must be the
// true optimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/answer_check.h"
#include "algorithm/problem.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"
#include "texts/method_names.h"

namespace ilp::testing {
namespace {

using Rows = std::vector<std::vector<double>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Each rule on hand-made answers

SolveOutcome Answer(std::vector<double> x, double value, std::vector<double> objectiveRow = {}) {
    SolveOutcome out;
    out.status = SolveStatus::Finished;
    if (objectiveRow.empty()) objectiveRow.assign(x.size(), 1.0);
    out.x = std::move(x);
    out.value = value;
    out.objectiveRow = std::move(objectiveRow);
    return out;
}

// max 3x1 + 2x2 with 10 >= 2x1 + 3x2 and 6 >= x1 - x2. At (3, 1) the slacks x3, x4 are 1 and 4,
// the value 11; at (5, 0) they are 0 and 1, the value 15.
ProblemInput Base() { return MakeProblem({3, 2}, {{10, 2, 3}, {6, 1, -1}}); }

ProblemInput WithMarks(ProblemInput p, std::vector<bool> marks) {
    p.intMarks = std::move(marks);
    return p;
}

// A value set as the solve reads it: slot 1 the value 0, then `values`.
ValueSet SetOf(std::vector<std::int32_t> values) {
    ValueSet set{};
    set[0] = 1 + static_cast<std::int32_t>(values.size());
    set[1] = 0;
    for (std::size_t k = 0; k < values.size(); ++k) set[k + 2] = values[k];
    return set;
}
const ValueSet kUnrestricted = SetOf({});

SolveOutcome WithSets(SolveOutcome out, std::vector<ValueSet> sets) {
    out.valueSets = std::move(sets);
    return out;
}

struct RuleCase {
    const char* name;
    ProblemInput input;
    Method method;
    SolveOutcome outcome;
    bool feasible, integral, valueMatches, optimal;
    const char* names;  // what the failure text must name ("" when the check passes)
};

std::vector<RuleCase> RuleCases() {
    const ProblemInput base = Base();
    const SolveOutcome right = Answer({3, 1}, 11);
    std::vector<RuleCase> cases = {
        // Right answers pass under every method.
        {"right Gomory 1", base, Method::Gomory1, right, true, true, true, true, ""},
        {"right Gomory 2", base, Method::Gomory2, right, true, true, true, true, ""},
        {"right Gomory 3", base, Method::Gomory3, right, true, true, true, true, ""},
        {"right Dantzig", base, Method::Dantzig, right, true, true, true, true, ""},
        {"right Dalton-Llewellyn", base, Method::DaltonLlewellyn,
         WithSets(right, {kUnrestricted, kUnrestricted, kUnrestricted, kUnrestricted}), true, true, true,
         true, ""},
        {"missing rows and entries count as 0",
         [] {
             ProblemInput p = MakeProblem({3}, {{10, 2}, {6}});
             p.n = 2;
             p.m0 = 3;
             return p;
         }(),
         Method::Gomory1, Answer({3, 7}, 9), true, true, true, true, ""},

        // feasible
        {"a constraint broken by a whole unit", base, Method::Gomory1, Answer({4, 1}, 14), false, true,
         true, true, "ограничение 1"},
        {"the second constraint broken", MakeProblem({3, 2}, {{20, 2, 3}, {6, 1, -1}}), Method::Gomory2,
         Answer({7, 0}, 21), false, true, true, true, "ограничение 2"},
        {"a unit short of a row of 6e9 is rounding",
         MakeProblem({1, 1}, {{2999999999.0, 1e9, 1e9}}), Method::Gomory1, Answer({2, 1}, 3), true, true,
         true, true, ""},
        {"1e-12 short of a row of 1.5e-11 is not",
         MakeProblem({1}, {{7e-12, 1e-12}}), Method::Gomory2, Answer({8}, 8), false, true, true, true,
         "ограничение 1"},
        {"negative x", base, Method::Gomory1, Answer({-1, 2}, 1), false, true, true, true, "x1"},
        {"negative x beyond the rounding of its rows",
         MakeProblem({1, 0}, {{7e-12, 1e-12, 2}}), Method::Gomory2, Answer({3, -1e-20}, 3), false, true,
         true, true, "x2"},
        {"negative x within the rounding of its rows", base, Method::Gomory2, Answer({3, -1e-20}, 9), true,
         true, true, true, ""},
        {"negative x of no row", MakeProblem({1, 0}, {{4, 1, 0}}), Method::Gomory2,
         Answer({4, -1e-300}, 4), false, true, true, true, "x2"},

        // integral
        {"fractional x, Gomory 1", base, Method::Gomory1, Answer({2.5, 1}, 9.5), true, false, true, true,
         "x1"},
        {"fractional x, Dantzig", base, Method::Dantzig, Answer({3, 0.5}, 10), true, false, true, true,
         "x2"},
        {"fractional x, Gomory 2, unmarked", WithMarks(base, {false, true}), Method::Gomory2,
         Answer({2.5, 1}, 9.5), true, true, true, true, ""},
        {"fractional x, Gomory 2, marked", WithMarks(base, {true, true}), Method::Gomory2,
         Answer({2.5, 1}, 9.5), true, false, true, true, "x1"},
        {"x within 1e-9 of its unit", base, Method::Gomory1, Answer({3 + 4e-10, 1 - 4e-10}, 11 + 4e-10),
         true, true, true, true, ""},
        // An integral value stands for its integer: the rows are judged at the integer point.
        {"6e-12 read as the integer 0 breaks x1 >= 6e-12", MakeProblem({1}, {{-6e-12, -1}}, false),
         Method::Gomory1, Answer({6e-12}, 6e-12), false, true, false, true, "ограничение 1"},
        {"6e-12 of a continuous x1 meets x1 >= 6e-12", MakeProblem({1}, {{-6e-12, -1}}, false),
         Method::Gomory2, Answer({6e-12}, 6e-12), true, true, true, true, ""},
        {"the table's rounding of an integer 0 is no violation",
         MakeProblem({1, 1}, {{8e-12, 6e-12, 4}}), Method::Dantzig, Answer({1, 5.0004e-13}, 1 + 5.0004e-13),
         true, true, true, true, ""},
        {"nor is it for a value of a set", MakeProblem({1, 1}, {{8e-12, 6e-12, 4}}), Method::DaltonLlewellyn,
         WithSets(Answer({1, 5.0004e-13}, 1 + 5.0004e-13), {kUnrestricted, SetOf({3}), kUnrestricted}), true,
         true, true, true, ""},
        {"but it is for a continuous variable", MakeProblem({1, 1}, {{8e-12, 6e-12, 4}}), Method::Gomory2,
         Answer({1, 5.0004e-13}, 1 + 5.0004e-13), false, true, true, true, "ограничение 1"},
        {"x 1e-8 off its unit", base, Method::Gomory1, Answer({3, 1 - 1e-8}, 11 - 2e-8), true, false, true,
         true, "x2"},
    };
    // A fractional slack: 10.5 >= 2x1 + 3x2 leaves x3 = 1.5 at (3, 1).
    ProblemInput half = MakeProblem({3, 2}, {{10.5, 2, 3}, {6, 1, -1}});
    for (Method m : {Method::Gomory1, Method::Gomory3, Method::Dantzig})
        cases.push_back({"fractional slack", half, m, right, true, false, true, true, "x3"});
    cases.push_back({"fractional slack, Gomory 2, unmarked", WithMarks(half, {true, true, false, true}),
                     Method::Gomory2, right, true, true, true, true, ""});
    cases.push_back({"fractional slack, Gomory 2, marked", WithMarks(half, {false, false, true}),
                     Method::Gomory2, right, true, false, true, true, "x3"});

    // Dalton and Llewellyn: x1 in {0, 2, 5}.
    const std::vector<ValueSet> x1In025 = {SetOf({2, 5}), kUnrestricted, kUnrestricted, kUnrestricted};
    cases.push_back({"value outside the set", base, Method::DaltonLlewellyn, WithSets(right, x1In025), true,
                     false, true, true, "x1"});
    cases.push_back({"value in the set", base, Method::DaltonLlewellyn, WithSets(Answer({5, 0}, 15), x1In025),
                     true, true, true, true, ""});
    cases.push_back({"0 is in every set", base, Method::DaltonLlewellyn, WithSets(Answer({0, 3}, 6), x1In025),
                     true, true, true, true, ""});
    cases.push_back({"unrestricted variables take any value", base, Method::DaltonLlewellyn,
                     WithSets(Answer({2.5, 1.25}, 10), {kUnrestricted, kUnrestricted, kUnrestricted,
                                                        kUnrestricted}),
                     true, true, true, true, ""});
    cases.push_back({"a slack outside its set", base, Method::DaltonLlewellyn,
                     WithSets(right, {kUnrestricted, kUnrestricted, SetOf({2}), kUnrestricted}), true, false,
                     true, true, "x3"});
    cases.push_back({"a slack in its set", base, Method::DaltonLlewellyn,
                     WithSets(right, {kUnrestricted, kUnrestricted, SetOf({1}), SetOf({3, 4})}), true, true,
                     true, true, ""});

    // valueMatches
    cases.push_back({"wrong value", base, Method::Gomory1, Answer({3, 1}, 12), true, true, false, true,
                     "11"});
    cases.push_back({"value of the minimised objective", MakeProblem({3, 2}, {{10, 2, 3}}, false),
                     Method::Gomory1, Answer({3, 1}, 11), true, true, true, true, ""});
    cases.push_back({"value off by its rounding", base, Method::Gomory1, Answer({3, 1}, 11 * (1 + 1e-13)),
                     true, true, true, true, ""});
    // The value is that of the answer's point, up to a unit of each x times its c_j: the table's
    // rounding of a 0, and digits of an integer x below its tolerance.
    cases.push_back({"value noise of a 0", base, Method::Gomory1, Answer({0, 0}, -2.2e-16), true, true, true,
                     true, ""});
    cases.push_back({"value noise of a 0, continuous x", base, Method::Gomory2, Answer({0, 0}, 4.4e-16), true,
                     true, true, true, ""});
    // x1 = 6.7e-13 is the integer 0, so the answer's value is 0, not the 0.67 that the digits
    // below the integer tolerance make with c = 1e12.
    cases.push_back({"an integer's digits times a large c are no part of the value",
                     MakeProblem({1e12}, {{2e-12, 3}}), Method::Gomory1,
                     Answer({2e-12 / 3}, 1e12 * (2e-12 / 3)), true, true, false, true, "значение"});
    cases.push_back({"the value of the integer point with a large c", MakeProblem({1e12}, {{2e-12, 3}}),
                     Method::Gomory1, Answer({2e-12 / 3}, 0), true, true, true, true, ""});
    cases.push_back({"a value beyond a unit of each x", MakeProblem({1e12}, {{2e-12, 3}}), Method::Gomory1,
                     Answer({2e-12 / 3}, 1001), true, true, false, true, "значение"});
    cases.push_back({"zero objective, value 0", MakeProblem({0, 0}, {{10, 2, 3}}), Method::Gomory1,
                     Answer({3, 1}, 0), true, true, true, true, ""});
    cases.push_back({"zero objective, value 1e-300", MakeProblem({0, 0}, {{10, 2, 3}}), Method::Gomory1,
                     Answer({3, 1}, 1e-300), true, true, false, true, "значение"});

    // optimal
    cases.push_back({"negative objective row entry", base, Method::Gomory1, Answer({3, 1}, 11, {1, -0.5}),
                     true, true, true, false, "столбце 2"});
    cases.push_back({"objective row noise", base, Method::Gomory1, Answer({3, 1}, 11, {-1e-10, 0}), true,
                     true, true, true, ""});
    {
        SolveOutcome shortRow = Answer({3, 1}, 11);
        shortRow.objectiveRow = {1};
        cases.push_back({"objective row too short", base, Method::Gomory1, shortRow, true, true, true, false,
                         "строки целевой функции"});
    }

    // Numbers that are not finite, and answers of the wrong shape: nothing passes.
    cases.push_back({"NaN x", base, Method::Gomory2, Answer({kNaN, 1}, 11), false, false, false, false,
                     "x1"});
    cases.push_back({"infinite x", base, Method::Gomory2, Answer({3, -kInf}, 11), false, false, false, false,
                     "x2"});
    cases.push_back({"NaN value", base, Method::Gomory1, Answer({3, 1}, kNaN), false, false, false, false,
                     "значение"});
    cases.push_back({"NaN objective row", base, Method::Gomory1, Answer({3, 1}, 11, {1, kNaN}), false, false,
                     false, false, "столбце 2"});
    cases.push_back({"infinite b", MakeProblem({3, 2}, {{kInf, 2, 3}}), Method::Gomory1, Answer({3, 1}, 11),
                     false, false, false, false, "ограничение 1"});
    cases.push_back({"NaN objective coefficient", MakeProblem({3, kNaN}, {{10, 2, 3}}), Method::Gomory1,
                     Answer({3, 1}, 11), false, false, false, false, "x2"});
    cases.push_back({"too few x", base, Method::Gomory1, Answer({3}, 9), false, false, false, false, "x"});
    cases.push_back({"no method", base, Method::None, right, true, false, true, true, "метод"});
    return cases;
}

TEST(AnswerCheckRules, EachRuleOnHandMadeAnswers) {
    for (const RuleCase& c : RuleCases()) {
        SCOPED_TRACE(std::string(c.name) + ", method " + std::to_string(static_cast<int>(c.method)));
        const AnswerCheck check = CheckAnswer(c.input, c.method, c.outcome);
        EXPECT_EQ(check.feasible, c.feasible);
        EXPECT_EQ(check.integral, c.integral);
        EXPECT_EQ(check.valueMatches, c.valueMatches);
        EXPECT_EQ(check.optimal, c.optimal);
        const bool passes = c.feasible && c.integral && c.valueMatches && c.optimal;
        EXPECT_EQ(check.Passed(), passes);
        EXPECT_EQ(check.failure.empty(), passes) << check.failure;
        if (!passes) {
            EXPECT_NE(check.failure.find(c.names), std::string::npos) << check.failure;
        }
    }
}

// The failure names the first test that failed, in the order feasible, integral, value, optimal.
TEST(AnswerCheckRules, FailureNamesTheFirstFailedTest) {
    const AnswerCheck check =
        CheckAnswer(Base(), Method::Gomory1, Answer({4.5, 1}, 99, {-1, 1}));  // breaks row 1: 10 < 12
    EXPECT_FALSE(check.feasible);
    EXPECT_FALSE(check.integral);
    EXPECT_FALSE(check.valueMatches);
    EXPECT_FALSE(check.optimal);
    EXPECT_EQ(check.failure.rfind("ограничение 1 нарушено", 0), 0u) << check.failure;
}

// ---------------------------------------------------------------------------------------------
// The true optimum in exact arithmetic

// An exact sum of doubles and of products of doubles, kept as a nonoverlapping expansion in
// increasing magnitude (Shewchuk's Grow-Expansion with zero elimination). The sign of the sum is
// the sign of its largest component.
class ExactSum {
public:
    void Add(double v) {
        std::vector<double> next;
        double q = v;
        for (const double e : parts_) {
            const double s = q + e;
            const double bv = s - q;
            const double err = (q - (s - bv)) + (e - bv);
            if (err != 0) next.push_back(err);
            q = s;
        }
        if (q != 0) next.push_back(q);
        parts_ = std::move(next);
    }
    void AddProduct(double a, double b) {
        const double p = a * b;
        Add(std::fma(a, b, -p));  // the exact rounding error of the product
        Add(p);
    }
    int Sign() const { return parts_.empty() ? 0 : parts_.back() > 0 ? 1 : -1; }
    double Approx() const {
        double s = 0;
        for (const double e : parts_) s += e;
        return s;
    }

private:
    std::vector<double> parts_;
};

TEST(AnswerCheckExactSum, SeesWhatDoublesLose) {
    ExactSum s;  // (1 + 1e-30) - 1 is 1e-30, not 0
    s.Add(1);
    s.Add(1e-30);
    s.Add(-1);
    EXPECT_EQ(s.Sign(), 1);
    EXPECT_EQ(s.Approx(), 1e-30);
    ExactSum t;  // 0.1 * 3 - 0.3: the product's rounding error is kept
    t.AddProduct(0.1, 3);
    t.Add(-0.30000000000000004);
    EXPECT_EQ(t.Sign(), -1);
    ExactSum zero;
    zero.AddProduct(7e-12, 3);
    zero.AddProduct(-7e-12, 3);
    EXPECT_EQ(zero.Sign(), 0);
}

bool RowHolds(const std::vector<double>& row, const std::vector<double>& x) {
    ExactSum s;
    s.Add(row[0]);
    for (std::size_t j = 0; j < x.size(); ++j) s.AddProduct(-row[j + 1], x[j]);
    return s.Sign() >= 0;
}

// A row broken by more than a billionth of what the check allows: an answer that breaks a row
// by less (a product such as 3e-12 * 3 landing an ulp above 9e-12) is no wrong answer; the check
// may pass it or not.
bool RowClearlyBroken(const std::vector<double>& row, const std::vector<double>& x) {
    ExactSum s;
    s.Add(row[0]);
    double magnitude = std::fabs(row[0]);
    for (std::size_t j = 0; j < x.size(); ++j) {
        s.AddProduct(-row[j + 1], x[j]);
        magnitude += std::fabs(row[j + 1] * x[j]);
    }
    return s.Approx() < -1e-3 * kCheckRelative * magnitude;
}

bool PointFeasible(const ProblemInput& p, const std::vector<double>& x) {
    for (const auto& row : p.constraints)
        if (!RowHolds(row, x)) return false;
    return true;
}

// Sign of c·x - c·y.
int CompareValues(const std::vector<double>& c, const std::vector<double>& x, const std::vector<double>& y) {
    ExactSum s;
    for (std::size_t j = 0; j < x.size(); ++j) s.AddProduct(c[j], x[j] - y[j]);
    return s.Sign();
}

double ExactValue(const std::vector<double>& c, const std::vector<double>& x) {
    ExactSum s;
    for (std::size_t j = 0; j < x.size(); ++j) s.AddProduct(c[j], x[j]);
    return s.Approx();
}

// The best integer point of 0 <= x <= upper, by exact feasibility and exact comparison.
std::optional<std::vector<double>> BestPoint(const ProblemInput& p, const std::vector<int>& upper) {
    const bool maximise = p.maximise;
    std::optional<std::vector<double>> best;
    std::vector<double> x(upper.size(), 0.0);
    for (;;) {
        if (PointFeasible(p, x)) {
            const int cmp = best ? CompareValues(p.objective, x, *best) : 0;
            if (!best || (maximise ? cmp > 0 : cmp < 0)) best = x;
        }
        std::size_t j = 0;
        while (j < x.size() && ++x[j] > upper[j]) x[j++] = 0;
        if (j == x.size()) return best;
    }
}

// Why a finished solve's answer is not the true optimum, empty when it is: x must lie within
// 1e-6 of an integer point that is feasible in exact arithmetic and whose exact value is the
// optimum's up to 1e-9 of the terms of both (a double cannot tell 1.6e13 from 1.6e13 + 1e-11);
// the reported value must be that value up to 1e-9 of itself and of a unit of each x_j times
// |c_j|, the precision to which an integer x_j is known.
// What is wrong with the answer `out`, or nothing. Differences of the objective up to
// `roundings` times its own scale Σ|c_j| count as rounding.
std::string WhyWrong(const ProblemInput& p, const std::optional<std::vector<double>>& best,
                     const SolveOutcome& out, double roundings) {
    if (!best) return "no integer point is feasible";
    std::vector<double> rounded(out.x.size());
    for (std::size_t j = 0; j < out.x.size(); ++j) {
        rounded[j] = std::round(out.x[j]);
        if (!(std::fabs(out.x[j] - rounded[j]) <= 1e-6)) return "x" + std::to_string(j + 1) + " is no integer";
    }
    for (const auto& row : p.constraints)
        if (RowClearlyBroken(row, rounded)) return "the integer point is infeasible";
    // A table holding c = 9e12 cannot tell 4e-12 from 0: differences of a small multiple of
    // the objective's own scale are rounding.
    double terms = 0, units = 0, scale = 0;
    for (std::size_t j = 0; j < rounded.size(); ++j) {
        const double c = std::fabs(p.objective[j]);
        terms += c * rounded[j] + c * (*best)[j];
        units += c * rounded[j];
        scale += c;
    }
    const double truth = ExactValue(p.objective, *best);
    const double found = ExactValue(p.objective, rounded);
    if (!(std::fabs(found - truth) <= 1e-9 * terms + roundings * scale))
        return "the integer point is not optimal: " + std::to_string(found) + " instead of " + std::to_string(truth);
    if (!(std::fabs(out.value - truth) <= 1e-9 * (std::fabs(out.value) + units) + roundings * scale))
        return "the value is not the optimum's " + std::to_string(truth);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Badly scaled problems

std::string Describe(const ProblemInput& p, const SolveOutcome& out, const AnswerCheck& check) {
    char buf[64];
    std::string s = std::string(p.maximise ? "max>" : "min>") + " c =";
    for (double c : p.objective) s += (std::snprintf(buf, sizeof buf, " %.17g", c), buf);
    for (const auto& row : p.constraints) {
        s += "\n  row:";
        for (double a : row) s += (std::snprintf(buf, sizeof buf, " %.17g", a), buf);
    }
    s += "\n  x =";
    for (double x : out.x) s += (std::snprintf(buf, sizeof buf, " %.17g", x), buf);
    s += (std::snprintf(buf, sizeof buf, "\n  value %.17g", out.value), buf);
    s += "\n  check: " + (check.Passed() ? std::string("passed") : check.failure);
    return s;
}

// max 3e-12·x1 + 1e12·x2 + 3e-12·x3 with 7e-12 >= 2x2 + 3e-12·x3 and 7e-12 >= 1e-12·x1 + 2x3:
// x2 and x3 can only be 0, x1 at most 7, the optimum 2.1e-11. Rounding in the table once
// made Gomory's first algorithm finish at (8, 3.5e-12, 0) with the value 3.5.
ProblemInput Scaled() {
    return MakeProblem({3e-12, 1e12, 3e-12}, {{7e-12, 0, 2, 3e-12}, {7e-12, 1e-12, 0, 2}});
}

TEST(AnswerCheckScaled, TheWrongAnswerFailsAsInfeasible) {
    SolveOutcome wrong = Answer({8, 3.5e-12, 0}, 3.5, {0, 0, 0});
    const AnswerCheck check = CheckAnswer(Scaled(), Method::Gomory1, wrong);
    EXPECT_FALSE(check.feasible);
    EXPECT_FALSE(check.Passed());
    EXPECT_NE(check.failure.find("ограничение 2"), std::string::npos) << check.failure;
    // The true optimum passes: its slacks, 7e-12 and 0, are integral at the scale of a unit.
    EXPECT_TRUE(CheckAnswer(Scaled(), Method::Gomory1, Answer({7, 0, 0}, 2.1e-11)).Passed());
}

// A mixed answer whose continuous variable should be 0 but carries the table's rounding: a row
// 0 >= x2 (a right-hand side of 0) is met within the answer's scale, not judged by the noise
// alone; a real violation of the same row still fails.
TEST(AnswerCheckRules, ZeroRightHandSideAndNoiseInAContinuousVariable) {
    const ProblemInput p = WithMarks(MakeProblem({1, 1}, {{0, 0, 1}, {63, 1, 1}}),
                                     {true, false, false, false});
    EXPECT_TRUE(CheckAnswer(p, Method::Gomory2, Answer({63, 1.33e-15}, 63)).Passed());
    const AnswerCheck wrong = CheckAnswer(p, Method::Gomory2, Answer({62, 1}, 63));
    EXPECT_FALSE(wrong.feasible);
    EXPECT_NE(wrong.failure.find("ограничение 1"), std::string::npos) << wrong.failure;
}

TEST(AnswerCheckScaled, WhatEveryMethodFinishesWithPassesOnlyWhenRight) {
    const ProblemInput p = Scaled();
    const std::optional<std::vector<double>> best = BestPoint(p, {20, 3, 3});
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(*best, (std::vector<double>{7, 0, 0}));
    for (Method m : {Method::Gomory1, Method::Gomory2, Method::Gomory3, Method::Dantzig,
                     Method::DaltonLlewellyn}) {
        ProblemInput q = p;
        if (m == Method::Gomory2) q.intMarks.assign(3, true);
        if (m == Method::DaltonLlewellyn) q.valueSets = "x1:1,2,3,4,5,6,7\r\nx2:0\r\nx3:0\r\n.\r\n";
        RecordingHost host(NameOf(m), false);
        const SolveOutcome out = RunSolveCommand(q, host);
        if (out.status != SolveStatus::Finished) continue;
        const AnswerCheck check = CheckAnswer(q, m, out);
        const std::string wrong = WhyWrong(q, best, out, 1e-12);
        SCOPED_TRACE(std::string(NameOf(m)) + "\n" + Describe(q, out, check));
        if (check.Passed()) {
            EXPECT_EQ(wrong, "") << "the check passed a wrong answer";
        }
    }
}

struct ScaledProblem {
    ProblemInput input;
    std::vector<int> upper;  // bound of each variable implied by the first row, exactly
};

// Numbers of two scales: small integers and integer multiples of 1e-12 (the objective also
// multiples of 1e12). The first row has positive coefficients no smaller in scale than its
// right-hand side, so it bounds every variable by at most 14; the other rows have mixed signs
// and scales. Whatever integer point is taken, the 1e-12 parts of a slack add up to less than
// 4e-10, so every slack lies that close to an integer: the integer problem is the same whether
// the slacks must be integral or not, and the exact optimum over the box is the answer of every
// method.
ScaledProblem GenerateScaled(std::mt19937& rng, bool maximise) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto tiny = [&](int lo, int hi) { return pick(lo, hi) * 1e-12; };
    ScaledProblem r;
    ProblemInput& p = r.input;
    p.n = pick(2, 3);
    p.m0 = pick(2, 3);
    p.maximise = maximise;
    for (int j = 0; j < p.n; ++j) {
        switch (pick(0, 2)) {
            case 0: p.objective.push_back(maximise ? pick(-1, 9) : pick(0, 9)); break;
            case 1: p.objective.push_back(tiny(maximise ? -1 : 0, 9)); break;
            default: p.objective.push_back(pick(maximise ? -1 : 0, 9) * 1e12); break;
        }
    }
    const bool tinyBound = pick(0, 1) == 1;
    std::vector<double> first = {tinyBound ? tiny(1, 9) : double(pick(4, 14))};
    for (int j = 0; j < p.n; ++j)
        first.push_back(tinyBound && pick(0, 1) == 1 ? tiny(1, 7) : double(pick(1, 4)));
    p.constraints.push_back(first);
    for (int j = 0; j < p.n; ++j) {
        // floor(b / a), made exact by the exact row test.
        int u = static_cast<int>(first[0] / first[j + 1]);
        std::vector<double> at(p.n, 0.0);
        auto holds = [&](int v) {
            at[j] = v;
            return RowHolds(first, at);
        };
        while (holds(u + 1)) ++u;
        while (u > 0 && !holds(u)) --u;
        r.upper.push_back(u);
    }
    for (int i = 1; i < p.m0; ++i) {
        std::vector<double> row = {pick(0, 1) == 1 ? tiny(-9, 9) : double(pick(-2, 10))};
        for (int j = 0; j < p.n; ++j) {
            switch (pick(0, 2)) {
                case 0: row.push_back(pick(-3, 4)); break;
                case 1: row.push_back(tiny(-7, 7)); break;
                default: row.push_back(0); break;
            }
        }
        p.constraints.push_back(row);
    }
    return r;
}

std::string ValuesUpTo(const std::vector<int>& upper) {
    std::string text;
    for (std::size_t j = 0; j < upper.size(); ++j) {
        // A variable bounded by 0 lists the value 0 (without a value it would be unrestricted).
        text += "x" + std::to_string(j + 1) + ":";
        if (upper[j] < 1) text += "0";
        for (int v = 1; v <= upper[j]; ++v) text += (v > 1 ? "," : "") + std::to_string(v);
        text += "\r\n";
    }
    return text + ".\r\n";
}

class ScaledProblems : public ::testing::TestWithParam<Method> {};

// Every finished solve: an answer the check passes is the true optimum, and a true optimum
// (integral to the solver's own tolerance, with a proving objective row) passes the check.
TEST_P(ScaledProblems, TheCheckPassesExactlyTheRightAnswers) {
    const Method method = GetParam();
    std::mt19937 rng(4207u + static_cast<unsigned>(method));
    int finished = 0, failedCheck = 0;
    for (int k = 0; k < 150; ++k) {
        ScaledProblem r = GenerateScaled(rng, k % 3 != 0);
        if (method == Method::Gomory2) r.input.intMarks.assign(r.input.n, true);
        if (method == Method::DaltonLlewellyn) r.input.valueSets = ValuesUpTo(r.upper);
        RecordingHost host(NameOf(method), false);
        const SolveOutcome out = RunSolveCommand(r.input, host);
        if (out.status != SolveStatus::Finished) continue;
        ++finished;
        const std::optional<std::vector<double>> best = BestPoint(r.input, r.upper);
        const AnswerCheck check = CheckAnswer(r.input, method, out);
        // Wrong beyond what the check allows (it allows about 2.2e-13 of the objective's scale),
        // and right well within it; between the two the check may go either way.
        const std::string wrong = WhyWrong(r.input, best, out, 1e-12);
        const bool right = WhyWrong(r.input, best, out, 1e-14).empty();
        SCOPED_TRACE("problem " + std::to_string(k) + ": " + Describe(r.input, out, check));
        if (!check.Passed()) ++failedCheck;
        if (check.Passed()) {
            EXPECT_EQ(wrong, "") << "the check passed a wrong answer";
        }
        bool exact = right;
        for (double x : out.x) exact = exact && std::fabs(x - std::round(x)) < kTolerance;
        for (double d : out.objectiveRow) exact = exact && d >= -kTolerance;
        if (exact) {
            EXPECT_TRUE(check.Passed()) << "the check failed a right answer";
        }
    }
    RecordProperty("finished", finished);
    RecordProperty("failedCheck", failedCheck);
    EXPECT_GT(finished, 50);
}

std::string MethodName(const ::testing::TestParamInfo<Method>& info) {
    switch (info.param) {
        case Method::Gomory1: return "Gomory1";
        case Method::Gomory2: return "Gomory2";
        case Method::Gomory3: return "Gomory3";
        case Method::Dantzig: return "Dantzig";
        case Method::DaltonLlewellyn: return "DaltonLlewellyn";
        case Method::None: break;
    }
    return "None";
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, ScaledProblems,
                         ::testing::Values(Method::Gomory1, Method::Gomory2, Method::Gomory3, Method::Dantzig,
                                           Method::DaltonLlewellyn),
                         MethodName);

}  // namespace
}  // namespace ilp::testing
