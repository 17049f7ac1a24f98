// The verdict check: "unsolvable" verdicts of real solves confirmed by exact certificates, and
// forged certificates (a wrong multiplier, an invalid cut or added row) refused.
#include "check/verdict_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "testing/text_problem.h"
#include "texts/exact_text.h"

namespace ilp {
namespace {

using testing::RecordingHost;

Rational Q(const char* text) { return Rational(text); }
std::vector<Rational> Qs(std::initializer_list<const char*> texts) {
    std::vector<Rational> v;
    for (const char* t : texts) v.push_back(Q(t));
    return v;
}

// A problem whose numbers are given as texts, read exactly in exact mode ("1.5" is 3/2).
ProblemInput Problem(std::vector<std::string> objective, std::vector<std::vector<std::string>> rows,
                     bool maximise = true) {
    return testing::TextProblem(std::move(objective), std::move(rows), maximise);
}

// The combination a confirmed check reports, recomputed here: y >= 0, y·A >= 0 and y·b < 0.
void ExpectContradiction(const VerdictCheck& check, std::int32_t n) {
    ASSERT_FALSE(check.terms.empty());
    std::vector<Rational> yA(static_cast<std::size_t>(n), Rational(0));
    Rational yb = 0;
    for (const CertificateTerm& term : check.terms) {
        EXPECT_GT(term.multiplier, 0);
        yb += term.multiplier * term.row[0];
        for (std::int32_t j = 1; j <= n; ++j) yA[j - 1] += term.multiplier * term.row[j];
    }
    for (const Rational& v : yA) EXPECT_GE(v, 0);
    EXPECT_LT(yb, 0);
    EXPECT_EQ(yb, check.combined);
}

// --- the exact LP and the proofs it gives ---------------------------------------------------------

TEST(ExactLp, EachAnswerComesWithAProofThatVerifies) {
    // x1 + x2 <= 2 and x1 + x2 >= 3: infeasible.
    const ExactRows infeasible{Qs({"2", "1", "1"}), Qs({"-3", "-1", "-1"})};
    ExactLpResult lp = SolveExactLp(infeasible, {}, 2);
    ASSERT_EQ(lp.status, ExactLpResult::Status::Infeasible);
    EXPECT_TRUE(VerifyFarkas(infeasible, 2, lp.y));

    // max x1 + 2x2 with x1 + x2 <= 4, x2 <= 5/2: 13/2 at (3/2, 5/2).
    const ExactRows bounded{Qs({"4", "1", "1"}), Qs({"5/2", "0", "1"})};
    lp = SolveExactLp(bounded, Qs({"1", "2"}), 2);
    ASSERT_EQ(lp.status, ExactLpResult::Status::Optimal);
    EXPECT_EQ(lp.value, Q("13/2"));
    EXPECT_EQ(lp.x, Qs({"3/2", "5/2"}));
    EXPECT_TRUE(VerifyDualBound(bounded, 2, Qs({"1", "2"}), lp.y, lp.value));
    EXPECT_FALSE(VerifyDualBound(bounded, 2, Qs({"1", "2"}), lp.y, Q("6"))) << "below the optimum";

    // max x1 with x1 - x2 <= 1: unbounded along a ray that raises x1 and x2 together.
    const ExactRows open{Qs({"1", "1", "-1"})};
    lp = SolveExactLp(open, Qs({"1", "0"}), 2);
    ASSERT_EQ(lp.status, ExactLpResult::Status::Unbounded);
    EXPECT_TRUE(PointMeetsRows(open, 2, lp.x));
    EXPECT_TRUE(VerifyRay(open, 2, Qs({"1", "0"}), lp.ray));
}

TEST(ExactLp, TheVerifiersRefuseWhatProvesNothing) {
    const ExactRows rows{Qs({"2", "1", "1"}), Qs({"-3", "-1", "-1"})};
    EXPECT_TRUE(VerifyFarkas(rows, 2, Qs({"1", "1"})));
    EXPECT_FALSE(VerifyFarkas(rows, 2, Qs({"1", "1/2"}))) << "y·A has a negative entry";
    EXPECT_FALSE(VerifyFarkas(rows, 2, Qs({"3/2", "1"}))) << "y·b is not negative";
    EXPECT_FALSE(VerifyFarkas(rows, 2, Qs({"-1", "-1"}))) << "negative multipliers";
    EXPECT_FALSE(VerifyFarkas(rows, 2, Qs({"1"}))) << "one multiplier short";
    const ExactRows open{Qs({"1", "1", "-1"})};
    EXPECT_FALSE(VerifyRay(open, 2, Qs({"1", "0"}), Qs({"1", "0"}))) << "A·d > 0";
    EXPECT_FALSE(VerifyRay(open, 2, Qs({"1", "0"}), Qs({"0", "1"}))) << "c·d = 0";
    EXPECT_FALSE(PointMeetsRows(open, 2, Qs({"3", "1"})));
}

// --- verdicts of solves ---------------------------------------------------------------------------

struct VerdictCase {
    const char* name;
    ProblemInput problem;
    Method method;
    UnsolvableReason reason;
    CutProof cuts;  // how the cuts of the certificate are shown valid (NoneUsed for none)
};

class SolvedVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(SolvedVerdict, IsConfirmedByACertificateInBothNumberTypes) {
    const VerdictCase& c = GetParam();
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact" : "double");
        RecordingHost host("", false);
        SolveOptions options;
        options.method = c.method;
        options.exact = exact;
        const SolveOutcome outcome = RunSolveCommand(c.problem, host, options);
        ASSERT_EQ(outcome.status, SolveStatus::Unsolvable);
        EXPECT_EQ(outcome.unsolvableReason, c.reason);
        ASSERT_TRUE(outcome.evidence);
        const VerdictCheck check = CheckVerdict(c.problem, c.method, outcome, Language::English);
        ASSERT_TRUE(check.confirmed) << check.failure;
        if (c.reason == UnsolvableReason::SumUnbounded) {
            ASSERT_TRUE(check.sumUnbounded);
            ExactRows rows = ReadExactEntries(c.problem).rows;
            EXPECT_TRUE(PointMeetsRows(rows, static_cast<std::size_t>(c.problem.n), check.point));
            const std::vector<Rational> ones(static_cast<std::size_t>(c.problem.n), Rational(1));
            EXPECT_TRUE(VerifyRay(rows, static_cast<std::size_t>(c.problem.n), ones, check.ray));
            EXPECT_NE(VerdictCheckText(check, Language::English).find("cannot proceed"), std::string::npos);
            continue;
        }
        ExpectContradiction(check, c.problem.n);
        EXPECT_EQ(check.cuts, c.cuts);
        EXPECT_EQ(VerdictCheckText(check, Language::English).rfind("Check of the verdict", 0), 0u);
    }
}

ProblemInput WithValueSets(ProblemInput p, std::string sets) {
    p.valueSets = std::move(sets);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SolvedVerdict,
    ::testing::Values(
        // x1 + x2 <= -1: no x >= 0 at all.
        VerdictCase{"NoPointAtAll", Problem({"1", "1"}, {{"-1", "1", "1"}}), Method::Gomory1,
                    UnsolvableReason::NoFeasiblePoint, CutProof::NoneUsed},
        // x1 + x2 <= 2 and x1 + x2 >= 3.
        VerdictCase{"OppositeRows", Problem({"1", "2"}, {{"2", "1", "1"}, {"-3", "-1", "-1"}}),
                    Method::Gomory2, UnsolvableReason::NoFeasiblePoint, CutProof::NoneUsed},
        // 2x1 + 2x2 = 3 as two rows: points, but no integer one; the cuts find that out.
        VerdictCase{"EqualityWithoutIntegerPointFirst",
                    Problem({"1", "1"}, {{"3", "2", "2"}, {"-3", "-2", "-2"}}), Method::Gomory1,
                    UnsolvableReason::NoPointAfterCuts, CutProof::Enumerated},
        VerdictCase{"EqualityWithoutIntegerPointDantzig",
                    Problem({"1", "1"}, {{"3", "2", "2"}, {"-3", "-2", "-2"}}), Method::Dantzig,
                    UnsolvableReason::NoPointAfterCuts, CutProof::Enumerated},
        // x1 = 3 where x1 may only be 0, 2 or 4.
        VerdictCase{"ValueSetMissesTheEquality",
                    WithValueSets(Problem({"1", "1"}, {{"3", "1", "0"}, {"-3", "-1", "0"}, {"5", "0", "1"}}),
                                  "x1:2,4\r\nx2:1,2,3,4,5\r\n.\r\n"),
                    Method::DaltonLlewellyn, UnsolvableReason::NoPointAfterCuts, CutProof::Enumerated},
        // max x1 with x1 - x2 <= 1: x1 + x2 has no bound, so no bounding row can be formed.
        VerdictCase{"SumUnbounded", Problem({"1", "0"}, {{"1", "1", "-1"}}), Method::Gomory1,
                    UnsolvableReason::SumUnbounded, CutProof::NoneUsed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolvedVerdict, TheAllIntegerAlgorithmsVerdictIsConfirmed) {
    // 2x1 + 2x2 = 3 in integers by Gomory's third algorithm.
    const ProblemInput p = Problem({"1", "1"}, {{"3", "2", "2"}, {"-3", "-2", "-2"}});
    for (const bool exact : {false, true}) {
        RecordingHost host("", false);
        SolveOptions options;
        options.method = Method::Gomory3;
        options.exact = exact;
        const SolveOutcome outcome = RunSolveCommand(p, host, options);
        ASSERT_EQ(outcome.status, SolveStatus::Unsolvable);
        ASSERT_TRUE(outcome.evidence);
        const VerdictCheck check = CheckVerdict(p, Method::Gomory3, outcome);
        EXPECT_TRUE(check.confirmed) << check.failure;
        ExpectContradiction(check, 2);
    }
}

TEST(SolvedVerdict, WithoutEvidenceNothingIsConfirmed) {
    const ProblemInput p = Problem({"1", "1"}, {{"-1", "1", "1"}});
    SolveOutcome outcome;
    outcome.status = SolveStatus::Unsolvable;
    const VerdictCheck check = CheckVerdict(p, Method::Gomory1, outcome, Language::English);
    EXPECT_FALSE(check.confirmed);
    EXPECT_EQ(VerdictCheckText(check, Language::English),
              "The verdict \"unsolvable\" failed its check: the solve kept no verdict row");
}

TEST(SolvedVerdict, AnEvidenceRowThatWasTamperedWithIsRecomputedOrRefused) {
    // The verdict row's multipliers are replaced by nonsense: the check does not take them, it
    // finds its own combination of the same rows.
    const ProblemInput p = Problem({"1", "2"}, {{"2", "1", "1"}, {"-3", "-1", "-1"}});
    RecordingHost host("", false);
    SolveOptions options;
    options.method = Method::Gomory1;
    options.exact = true;
    SolveOutcome outcome = RunSolveCommand(p, host, options);
    ASSERT_TRUE(outcome.evidence);
    for (std::size_t j = 1; j < outcome.evidence->row.size(); ++j) outcome.evidence->row[j] = -7;
    VerdictCheck check = CheckVerdict(p, Method::Gomory1, outcome);
    EXPECT_TRUE(check.confirmed) << check.failure;
    EXPECT_FALSE(check.fromVerdictRow);
    ExpectContradiction(check, 2);

    // A problem with a point: no evidence makes its verdict confirmed.
    const ProblemInput feasible = Problem({"1", "2"}, {{"2", "1", "1"}, {"-1", "-1", "-1"}});
    check = CheckVerdict(feasible, Method::Gomory1, outcome, Language::English);
    EXPECT_FALSE(check.confirmed);
    EXPECT_NE(check.failure.find("admit the point"), std::string::npos) << check.failure;
}

// --- forged certificates --------------------------------------------------------------------------
// Where the method admits a point, no combination of valid rows can be contradictory, so every
// certificate below is forged somewhere; the check must find where.

// x1 <= 1.5, x1 >= 0.5, x2 <= 1 for the second algorithm with x1 and x2 marked integral: the
// admitted points are (1, 0) and (1, 1).
ProblemInput Admitting() {
    ProblemInput p = Problem({"1", "1"}, {{"1.5", "1", "0"}, {"-0.5", "-1", "0"}, {"1", "0", "1"}});
    p.intMarks = {true, true, false, false, false};
    return p;
}

CertificateTerm Extra(CertificateRowKind kind, std::int32_t index, std::vector<Rational> row) {
    return CertificateTerm{kind, index, 0, std::move(row)};
}

struct ForgedCase {
    const char* name;
    std::vector<CertificateTerm> extra;
    std::vector<Rational> multipliers;  // over rows 1..3, then the extra rows
    const char* failure;                // a part of the failure (English)
};

class ForgedCertificate : public ::testing::TestWithParam<ForgedCase> {};

TEST_P(ForgedCertificate, IsRefused) {
    const ForgedCase& c = GetParam();
    const VerdictCheck check = CheckCertificate(Admitting(), Method::Gomory2, {}, c.extra,
                                                c.multipliers, false, Language::English);
    EXPECT_FALSE(check.confirmed);
    EXPECT_NE(check.failure.find(c.failure), std::string::npos) << check.failure;
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, ForgedCertificate,
    ::testing::Values(
        // The valid cut x1 + x2 <= 2 and the "cut" x1 + x2 >= 5/2 add up to 0 <= -1/2; the
        // second cuts off both admitted points.
        ForgedCase{"InvalidCut",
                   {Extra(CertificateRowKind::Cut, 1, Qs({"2", "1", "1"})),
                    Extra(CertificateRowKind::Cut, 2, Qs({"-5/2", "-1", "-1"}))},
                   Qs({"0", "0", "0", "1", "1"}), "cut 2 cuts off the admitted point (1; 0)"},
        // x1 <= 0 with x1 >= 0.5.
        ForgedCase{"CutOffAPoint", {Extra(CertificateRowKind::Cut, 1, Qs({"0", "1", "0"}))},
                   Qs({"0", "1", "0", "1"}), "cut 1 cuts off the admitted point (1; 0)"},
        // The same rows with the cut's multiplier halved: -x1 + x1/2 is no non-negative sum.
        ForgedCase{"WrongMultiplier", {Extra(CertificateRowKind::Cut, 1, Qs({"0", "1", "0"}))},
                   Qs({"0", "1", "0", "1/2"}), "give no contradiction"},
        ForgedCase{"NegativeMultiplier", {}, Qs({"-1", "0", "0"}), "give no contradiction"},
        ForgedCase{"MultiplierMissing", {Extra(CertificateRowKind::Cut, 1, Qs({"0", "1", "0"}))},
                   Qs({"0", "1", "0"}), "give no contradiction"},
        // x1 + x2 <= 1 as the bounding row: the sum reaches 5/2 at (3/2, 1).
        ForgedCase{"BoundingRowTooLow",
                   {Extra(CertificateRowKind::Bounding, 1, Qs({"1", "1", "1"})),
                    Extra(CertificateRowKind::Cut, 1, Qs({"-3/2", "-1", "-1"}))},
                   Qs({"0", "0", "0", "1", "1"}), "the bounding row does not follow"},
        // A value bound of a variable that has no value set.
        ForgedCase{"ValueBoundWithoutSet", {Extra(CertificateRowKind::ValueBound, 1, Qs({"0", "1", "0"}))},
                   Qs({"0", "1", "0", "1"}), "bound of x1 does not follow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForgedCertificate, ACutIsValidOrNotByWhatTheMethodAdmits) {
    // 0.5 <= x1 + x2 <= 1.5 and the cut x1 + x2 <= 0: with row 2, 0 <= -1/2. The first algorithm
    // demands the slack 1.5 - x1 - x2 integral as well, which no integer point gives: nothing is
    // admitted, the cut is valid and the verdict confirmed. The second algorithm with only x1 and
    // x2 marked admits (1, 0), which the cut cuts off.
    ProblemInput p = Problem({"1", "1"}, {{"1.5", "1", "1"}, {"-0.5", "-1", "-1"}});
    const std::vector<CertificateTerm> cut{Extra(CertificateRowKind::Cut, 1, Qs({"0", "1", "1"}))};
    VerdictCheck check = CheckCertificate(p, Method::Gomory1, {}, cut, Qs({"0", "1", "1"}), false);
    EXPECT_TRUE(check.confirmed) << check.failure;
    EXPECT_EQ(check.cuts, CutProof::Enumerated);
    EXPECT_EQ(check.combined, Q("-1/2"));
    ExpectContradiction(check, 2);
    p.intMarks = {true, true, false, false};
    check = CheckCertificate(p, Method::Gomory2, {}, cut, Qs({"0", "1", "1"}), false, Language::English);
    EXPECT_FALSE(check.confirmed);
    EXPECT_EQ(check.cuts, CutProof::Invalid);
    EXPECT_EQ(check.failure, "cut 1 cuts off the admitted point (1; 0)");
    // With x2 unmarked the points cannot be listed: a double-mode cut stays unchecked, an exact
    // solve's is valid by its derivation.
    p.intMarks = {true, false, false, false};
    check = CheckCertificate(p, Method::Gomory2, {}, cut, Qs({"0", "1", "1"}), false, Language::English);
    EXPECT_FALSE(check.confirmed);
    EXPECT_EQ(check.cuts, CutProof::Unchecked);
    check = CheckCertificate(p, Method::Gomory2, {}, cut, Qs({"0", "1", "1"}), true, Language::English);
    EXPECT_TRUE(check.confirmed);
    EXPECT_EQ(check.cuts, CutProof::Derived);
}

TEST(ForgedCertificate, AContradictionOfTheRowsNeedsNoCut) {
    // x1 + x2 <= 2 and x1 + x2 >= 3: (1, 1) is a certificate, (1, 1/2) and (2, 1) are not.
    const ProblemInput p = Problem({"1", "1"}, {{"2", "1", "1"}, {"-3", "-1", "-1"}});
    VerdictCheck check = CheckCertificate(p, Method::Gomory1, {}, {}, Qs({"1", "1"}), false);
    EXPECT_TRUE(check.confirmed) << check.failure;
    EXPECT_EQ(check.cuts, CutProof::NoneUsed);
    EXPECT_EQ(check.combined, -1);
    for (const auto& forged : {Qs({"1", "1/2"}), Qs({"2", "1"}), Qs({"0", "0"})})
        EXPECT_FALSE(CheckCertificate(p, Method::Gomory1, {}, {}, forged, false).confirmed);
}

TEST(ForgedCertificate, AValueBoundIsValidOnlyAtTheLargestValue) {
    // x1 in {0, 2, 4}, x1 >= 3: the bound x1 <= 4 is valid; x1 <= 2 is not (4 is admissible).
    ProblemInput p = Problem({"1"}, {{"-3", "-1"}});
    std::vector<ValueSet> sets(2);
    sets[0] = ValueSet{3, 0, 2, 4};
    sets[1] = ValueSet{1, 0};
    const auto bound = [](const char* b) { return Extra(CertificateRowKind::ValueBound, 1, Qs({b, "1"})); };
    VerdictCheck check = CheckCertificate(p, Method::DaltonLlewellyn, sets, {bound("2")}, Qs({"1", "1"}), false);
    EXPECT_FALSE(check.confirmed);
    check = CheckCertificate(p, Method::DaltonLlewellyn, sets, {bound("4")}, Qs({"1", "1"}), false);
    EXPECT_FALSE(check.confirmed) << "x1 <= 4 and x1 >= 3 give no contradiction";
    p = Problem({"1"}, {{"-5", "-1"}});
    check = CheckCertificate(p, Method::DaltonLlewellyn, sets, {bound("4")}, Qs({"1", "1"}), false);
    EXPECT_TRUE(check.confirmed) << check.failure;
}

}  // namespace
}  // namespace ilp
