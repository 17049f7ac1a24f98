// The double pivot leaves alone the entries a zero in the pivot row or column cannot change; its
// tables must equal, bit for bit, those of the plain step that computes every entry as
// x - (p * f) / a. Signed zeros and NaNs are where the two could part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "algorithm/simplex.h"
#include "algorithm/solver_state.h"

namespace ilp::testing {
namespace {

// The Jordan step computed on every entry, in the order the reports depend on.
void PlainPivot(SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t row,
                std::int32_t col) {
    const double* p = t[row];
    const double a = p[col];
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i == row) continue;
        double* x = t[i];
        const double f = x[col];
        for (std::int32_t j = 0; j <= n; ++j)
            if (j != col) x[j] = x[j] - (p[j] * f) / a;
        x[col] = (-1 * f) / a;
    }
    double* q = t[row];
    for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
    q[col] = -1;
}

std::uint64_t Bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// Where two tables differ in their bits, as "row i, column j: bits a vs b"; empty when they agree.
// Any NaN equals any NaN: which operand's NaN an operation passes on (and so its sign) is the
// compiler's choice when it swaps the operands of a product, which an optimised build does, and a
// report prints every NaN alike.
std::string FirstDifference(const SimplexTable& got, const SimplexTable& want) {
    if (got.Rows() != want.Rows() || got.Stride() != want.Stride()) return "shape";
    if (std::memcmp(got[0], want[0], got.Rows() * got.Stride() * sizeof(double)) == 0) return {};
    for (std::size_t i = 0; i < got.Rows(); ++i)
        for (std::size_t j = 0; j < got.Stride(); ++j)
            if (Bits(got[i][j]) != Bits(want[i][j]) &&
                !(std::isnan(got[i][j]) && std::isnan(want[i][j])))
                return "row " + std::to_string(i) + ", column " + std::to_string(j) + ": " +
                       std::to_string(got[i][j]) + " vs " + std::to_string(want[i][j]);
    return {};
}

double SignallingNaN() { return std::numeric_limits<double>::signaling_NaN(); }

// An entry of a random table: mostly zeros of both signs and small integers (a teaching table),
// besides fractions, extremes, subnormals and, now and then, infinities and NaNs.
double RandomEntry(std::mt19937_64& rng, double zeroShare, bool nonFinite) {
    std::uniform_real_distribution<double> unit(0, 1);
    if (unit(rng) < zeroShare) return unit(rng) < 0.5 ? 0.0 : -0.0;
    const double kind = unit(rng);
    if (kind < 0.5) return static_cast<double>(std::uniform_int_distribution<int>(-9, 9)(rng));
    if (kind < 0.75) return std::uniform_real_distribution<double>(-100, 100)(rng);
    if (kind < 0.82) return (unit(rng) < 0.5 ? -1 : 1) * 1e300;
    if (kind < 0.88) return (unit(rng) < 0.5 ? -1 : 1) * std::numeric_limits<double>::denorm_min() * 3;
    if (kind < 0.94 || !nonFinite) return 1.0 / 3.0;
    if (kind < 0.96) return (unit(rng) < 0.5 ? -1 : 1) * std::numeric_limits<double>::infinity();
    if (kind < 0.98) return std::numeric_limits<double>::quiet_NaN();
    return SignallingNaN();
}

TEST(PivotZeros, RandomTablesEqualThePlainStepBitForBit) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    int skippedRows = 0;  // rows with a zero in the pivot column met on a finite pivot row
    for (int trial = 0; trial < 20000; ++trial) {
        const std::int32_t n = std::uniform_int_distribution<std::int32_t>(1, 12)(rng);
        const std::int32_t rows = std::uniform_int_distribution<std::int32_t>(2, 14)(rng);
        const std::size_t extraRows = trial % 3;  // rows past `rows` and columns past n stay as
        const std::size_t stride = static_cast<std::size_t>(n) + 1 + trial % 2;  // they are
        const double zeroShare = unit(rng) * 0.9;
        const bool nonFinite = trial % 5 == 0;
        SimplexTable t(static_cast<std::size_t>(rows) + extraRows, stride);
        for (std::size_t i = 0; i < t.Rows(); ++i)
            for (std::size_t j = 0; j < stride; ++j) t[i][j] = RandomEntry(rng, zeroShare, nonFinite);
        SimplexTable want = t;
        // A few pivots in a row, so that later pivots meet the zeros earlier ones made.
        const int steps = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int step = 0; step < steps; ++step) {
            const std::int32_t row = std::uniform_int_distribution<std::int32_t>(0, rows - 1)(rng);
            const std::int32_t col = std::uniform_int_distribution<std::int32_t>(0, n)(rng);
            if (trial % 7 != 0 && t[row][col] == 0) t[row][col] = want[row][col] = -2;
            bool finiteRow = t[row][col] != 0;
            for (std::int32_t j = 0; j <= n; ++j) finiteRow &= std::isfinite(t[row][j]);
            for (std::int32_t i = 0; i < rows; ++i) skippedRows += finiteRow && i != row && t[i][col] == 0;
            PivotRows(t, rows, n, row, col);
            PlainPivot(want, rows, n, row, col);
            const std::string diff = FirstDifference(t, want);
            ASSERT_TRUE(diff.empty()) << "trial " << trial << ", step " << step << " (pivot "
                                      << row << ", " << col << " of " << rows << " x " << n
                                      << "): " << diff;
        }
    }
    // The sweep met the shortcut often, not by a lucky few draws.
    EXPECT_GT(skippedRows, 10000);
}

// Each case: a two-row table (row 0 pivots on column 1), the entry of row 1 that a zero product
// reaches, and its bits after the step.
struct ZeroCase {
    const char* what;
    double pivotRow[3];
    double other[3];
    std::int32_t column;   // the entry of row 1 looked at
    double expected;       // compared by its bits
};

TEST(PivotZeros, SignedZerosComeOutAsThePlainStepMakesThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ZeroCase cases[] = {
        // -0 minus (+1 * -0) / 2 = -0 - (-0) = +0: the row with a zero pivot-column entry changes.
        {"-0 row entry, zero in the pivot column", {1, 2, 0}, {-0.0, -0.0, 5}, 0, 0.0},
        // -0 minus (+1 * +0) / 2 = -0 - (+0) = -0: unchanged.
        {"-0 row entry, +0 in the pivot column", {1, 2, 0}, {-0.0, 0.0, 5}, 0, -0.0},
        // -0 minus (-0 * 3) / 2 = -0 - (-0) = +0: a zero column of the pivot row still changes it.
        {"-0 under a -0 of the pivot row", {-0.0, 2, 0}, {-0.0, 3, 5}, 0, 0.0},
        // -0 minus (+0 * 3) / -2 = -0 - (-0) = +0: the pivot's sign counts.
        {"-0 under a +0, negative pivot", {0.0, -2, 0}, {-0.0, 3, 5}, 0, 0.0},
        // -0 minus (-0 * 3) / -2 = -0 - (+0) = -0.
        {"-0 under a -0, negative pivot", {-0.0, -2, 0}, {-0.0, 3, 5}, 0, -0.0},
        // 7 minus (+0 * 3) / 2 = 7, and NaN stays NaN.
        {"a number under a zero", {0.0, 2, 0}, {7, 3, 5}, 0, 7},
        {"NaN under a zero", {0.0, 2, 0}, {nan, 3, 5}, 0, nan},
        // An infinite pivot-column entry: 0 * inf is NaN under the zero of the pivot row.
        {"zero times an infinite factor", {0.0, 2, 0}, {4, std::numeric_limits<double>::infinity(), 5},
         0, -nan},
        // The pivot column itself: (-1 * -0) / 2 = +0, (-1 * +0) / 2 = -0.
        {"pivot column of a -0", {1, 2, 0}, {4, -0.0, 5}, 1, 0.0},
        {"pivot column of a +0", {1, 2, 0}, {4, 0.0, 5}, 1, -0.0},
    };
    for (const ZeroCase& c : cases) {
        SimplexTable t(2, 3);
        for (int j = 0; j < 3; ++j) {
            t[0][j] = c.pivotRow[j];
            t[1][j] = c.other[j];
        }
        SimplexTable want = t;
        PivotRows(t, 2, 2, 0, 1);
        PlainPivot(want, 2, 2, 0, 1);
        EXPECT_EQ(FirstDifference(t, want), "") << c.what;
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(t[1][c.column])) << c.what;
        else EXPECT_EQ(Bits(t[1][c.column]), Bits(c.expected)) << c.what;
    }
}

}  // namespace
}  // namespace ilp::testing
