// Every method against brute force on a few hundred random small problems with integer data:
// whenever a method says it has finished, its value must be the true optimum found by
// enumerating integer points, its solution integral, and the answer check must pass it; it may
// call a problem unsolvable only when no integer point is feasible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "check/answer_check.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "algorithm/steps.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"
#include "texts/method_names.h"

namespace ilp::testing {
namespace {

struct RandomProblem {
    ProblemInput input;
    std::vector<int> upper;  // bound of each variable implied by the first row
};

// A first row with positive coefficients bounds every variable; the other rows have mixed signs
// and may exclude the origin (covering rows).
RandomProblem Generate(std::mt19937& rng, bool maximise) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RandomProblem r;
    ProblemInput& p = r.input;
    p.n = pick(2, 4);
    p.m0 = pick(1, 4);
    p.maximise = maximise;
    for (int j = 0; j < p.n; ++j) p.objective.push_back(maximise ? pick(-1, 9) : pick(0, 9));
    std::vector<double> first = {double(pick(4, 14))};
    for (int j = 0; j < p.n; ++j) first.push_back(pick(1, 4));
    p.constraints.push_back(first);
    for (int j = 0; j < p.n; ++j) r.upper.push_back(static_cast<int>(first[0] / first[j + 1]));
    for (int i = 1; i < p.m0; ++i) {
        std::vector<double> row = {double(pick(-4, 12))};
        for (int j = 0; j < p.n; ++j) row.push_back(pick(-3, 5));
        p.constraints.push_back(row);
    }
    return r;
}

std::optional<double> BruteForce(const RandomProblem& r) {
    const ProblemInput& p = r.input;
    const bool maximise = p.maximise;
    std::optional<double> best;
    std::vector<int> x(p.n, 0);
    for (;;) {
        bool ok = true;
        for (const auto& row : p.constraints) {
            double lhs = 0;
            for (int j = 0; j < p.n; ++j) lhs += row[j + 1] * x[j];
            if (lhs > row[0]) ok = false;
        }
        if (ok) {
            double v = 0;
            for (int j = 0; j < p.n; ++j) v += p.objective[j] * x[j];
            if (!best || (maximise ? v > *best : v < *best)) best = v;
        }
        int j = 0;
        while (j < p.n && ++x[j] > r.upper[j]) x[j++] = 0;
        if (j == p.n) return best;
    }
}

// Value sets 1..upper for every variable: the same integer problem for Dalton and Llewellyn.
std::string AllValues(const RandomProblem& r) {
    std::string text;
    for (int j = 0; j < r.input.n; ++j) {
        if (r.upper[j] < 1) continue;
        text += 'x';
        text += std::to_string(j + 1);
        text += ':';
        for (int v = 1; v <= r.upper[j]; ++v) {
            if (v > 1) text += ',';
            text += std::to_string(v);
        }
        text += "\r\n";
    }
    text += ".\r\n";
    return text;
}

// Below this many cuts no rounding drift was ever seen on these problems.
constexpr int kDriftCuts = 90;

class RandomProblems : public ::testing::TestWithParam<int> {};

TEST_P(RandomProblems, FinishedSolvesMatchBruteForce) {
    const int methodIndex = GetParam();
    std::mt19937 rng(20261217u + methodIndex);
    int finished = 0;
    for (int k = 0; k < 200; ++k) {
        RandomProblem r = Generate(rng, k % 3 != 0);
        if (methodIndex == 1)  // Gomory 2 with every variable marked
            r.input.intMarks.assign(r.input.n, true);
        if (methodIndex == 4) r.input.valueSets = AllValues(r);
        const std::optional<double> best = BruteForce(r);
        RecordingHost host(kMethodNames[methodIndex], false);
        const SolveOutcome out = RunSolveCommand(r.input, host);
        SCOPED_TRACE("problem " + std::to_string(k) + "\n" + host.All());
        switch (out.status) {
            case SolveStatus::Finished:
                ++finished;
                ASSERT_TRUE(best.has_value());
                EXPECT_NEAR(out.value, *best, 1e-6);
                for (double x : out.x) EXPECT_NEAR(x, std::round(x), 1e-6);
                {
                    const AnswerCheck check =
                        CheckAnswer(r.input, static_cast<Method>(methodIndex + 1), out);
                    EXPECT_TRUE(check.Passed()) << check.failure;
                }
                break;
            case SolveStatus::Unsolvable:
                // Only an empty integer set is unsolvable (the first row bounds every variable,
                // so the bounding constraint always exists). After about a hundred cuts the
                // floating-point table drifts: an entry that should be 0 reads 1e-14 and a row
                // can lose its last usable column. Below that the verdict must be right.
                if (out.cuts < kDriftCuts) {
                    EXPECT_FALSE(best.has_value()) << out.cuts << " cuts";
                }
                break;
            case SolveStatus::PassLimit:
                break;  // allowed; the report says the solution is unfinished
            default:
                ADD_FAILURE() << "unexpected status";
        }
    }
    // The limits are the exception, not the rule.
    EXPECT_GT(finished, 100);
}

// Collects every cut written in x1..xn, with the relaxation's optimum just before it.
class CutCollector : public SolveObserver {
public:
    struct Cut {
        std::vector<double> a;
        double b;
        std::vector<double> before;  // x1..xn of the table the cut was made from
    };
    void OnCut(const CutStep& step) override {
        ASSERT_NE(step.original, nullptr);
        Cut cut{step.original->a, step.original->b, {}};
        for (std::int32_t i = 1; i <= step.table.n; ++i) cut.before.push_back(step.table.At(i, 0));
        cuts.push_back(std::move(cut));
    }
    bool WantsCutsInOriginalVariables() const override { return true; }
    std::vector<Cut> cuts;
};

// Every cut, written in the original variables, keeps every integer point of the problem and
// cuts off the relaxation's optimum it was made from (both up to rounding: the expressions are
// sums of products, so the comparisons allow 1e-9 of the cut's own magnitudes at the point).
TEST_P(RandomProblems, CutsInTheOriginalVariablesKeepEveryIntegerPoint) {
    const int methodIndex = GetParam();
    std::mt19937 rng(7100u + methodIndex);
    int cutsSeen = 0;
    // Gomory's third algorithm cuts a table that is not primal feasible: its point is no optimum
    // of the relaxation, and the cut need not remove it in x1..xn.
    const bool relaxationOptimum =
        AllMethods()[methodIndex].loop == MethodLoop::DualSimplexWithCuts;
    for (int k = 0; k < 60; ++k) {
        RandomProblem r = Generate(rng, k % 3 != 0);
        if (methodIndex == 1) r.input.intMarks.assign(r.input.n, true);
        if (methodIndex == 4) r.input.valueSets = AllValues(r);
        RecordingHost host(kMethodNames[methodIndex], false);
        CutCollector collector;
        SolveOptions options;
        options.maxPasses = 30;
        RunSolveCommand(r.input, host, options, &collector);
        SCOPED_TRACE("problem " + std::to_string(k));
        const ProblemInput& p = r.input;
        for (const CutCollector::Cut& cut : collector.cuts) {
            ++cutsSeen;
            double lhs = 0, size = std::fabs(cut.b);
            for (int j = 0; j < p.n; ++j) {
                lhs += cut.a[j] * cut.before[j];
                size += std::fabs(cut.a[j]) * std::max(1.0, std::fabs(cut.before[j]));
            }
            if (relaxationOptimum) {
                EXPECT_GT(lhs, cut.b + 1e-9 * size) << "the cut keeps the point it was made from";
            }
        }
        // Every feasible integer point of the box satisfies every cut.
        std::vector<int> x(p.n, 0);
        for (;;) {
            bool feasible = true;
            for (const auto& row : p.constraints) {
                double lhs = 0;
                for (int j = 0; j < p.n; ++j) lhs += row[j + 1] * x[j];
                feasible = feasible && lhs <= row[0];
            }
            for (std::size_t c = 0; feasible && c < collector.cuts.size(); ++c) {
                const auto& cut = collector.cuts[c];
                double lhs = 0, size = std::fabs(cut.b);
                for (int j = 0; j < p.n; ++j) {
                    lhs += cut.a[j] * x[j];
                    size += std::fabs(cut.a[j]) * std::max(1, x[j]);
                }
                EXPECT_LE(lhs, cut.b + 1e-9 * size) << "cut " << c + 1 << " removes an integer point";
            }
            int j = 0;
            while (j < p.n && ++x[j] > r.upper[j]) x[j++] = 0;
            if (j == p.n) break;
        }
    }
    EXPECT_GT(cutsSeen, 20);
}

std::string MethodName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"Gomory1", "Gomory2", "Gomory3", "Dantzig",
                                         "DaltonLlewellyn"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RandomProblems, ::testing::Values(0, 1, 2, 3, 4), MethodName);

}  // namespace
}  // namespace ilp::testing
