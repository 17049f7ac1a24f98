// The exact pivot skips the entries a zero leaves as they are, divides once per row and works
// numbers of one or two words out in machine integers; its tables must equal those of the plain step of GMP's
// arithmetic, x - (p * f) / a on every entry, numerator for numerator and denominator for
// denominator, so that every fraction of an exact report stays as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/exact_row.h"
#include "algorithm/simplex.h"
#include "algorithm/solver_state.h"

namespace ilp::testing {
namespace {

// The exact step as GMP's own arithmetic makes it, entry by entry: the reference.
void PlainExactPivot(ExactTable& t, std::int32_t rows, std::int32_t n, std::int32_t row,
                     std::int32_t col) {
    const Rational* p = t[row];
    const Rational a = p[col];
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i == row) continue;
        Rational* x = t[i];
        const Rational f = x[col];
        for (std::int32_t j = 0; j <= n; ++j)
            if (j != col) x[j] = x[j] - (p[j] * f) / a;
        x[col] = (-1 * f) / a;
    }
    Rational* q = t[row];
    for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
    q[col] = -1;
}

// Numerator and denominator alike (a rational not in reduced form would show here).
bool SameFraction(const Rational& a, const Rational& b) {
    return mpz_cmp(a.get_num_mpz_t(), b.get_num_mpz_t()) == 0 &&
           mpz_cmp(a.get_den_mpz_t(), b.get_den_mpz_t()) == 0;
}

std::string FirstDifference(const ExactTable& got, const ExactTable& want) {
    if (got.Rows() != want.Rows() || got.Stride() != want.Stride()) return "shape";
    for (std::size_t i = 0; i < got.Rows(); ++i)
        for (std::size_t j = 0; j < got.Stride(); ++j)
            if (!SameFraction(got[i][j], want[i][j]))
                return "row " + std::to_string(i) + ", column " + std::to_string(j) + ": " +
                       got[i][j].get_str() + " vs " + want[i][j].get_str();
    return {};
}

// A random integer of about `bits` bits (at least 1), either sign.
mpz_class RandomInteger(std::mt19937_64& rng, int bits) {
    mpz_class z = 0;
    for (int k = 0; k < bits; k += 32) z = (z << 32) + static_cast<unsigned long>(rng() & 0xFFFFFFFFu);
    z >>= static_cast<unsigned long>((bits + 31) / 32 * 32 - bits);
    if (z == 0) z = 1;
    return (rng() & 1) != 0 ? mpz_class(-z) : z;
}

// An entry: mostly zeros and small fractions (a teaching table), and numerators and
// denominators on both sides of 2^63, where the machine-integer path hands over to GMP.
Rational RandomEntry(std::mt19937_64& rng, double zeroShare) {
    std::uniform_real_distribution<double> unit(0, 1);
    if (unit(rng) < zeroShare) return 0;
    const double kind = unit(rng);
    mpz_class num, den;
    if (kind < 0.6) {
        num = std::uniform_int_distribution<int>(-30, 30)(rng);
        den = std::uniform_int_distribution<int>(1, 12)(rng);
    } else if (kind < 0.8) {
        num = RandomInteger(rng, std::uniform_int_distribution<int>(20, 64)(rng));
        den = abs(RandomInteger(rng, std::uniform_int_distribution<int>(1, 64)(rng)));
    } else if (kind < 0.9) {
        // Right at the edge: 2^62 .. 2^64 and their neighbours.
        const int e = std::uniform_int_distribution<int>(61, 64)(rng);
        num = (mpz_class(1) << e) + std::uniform_int_distribution<int>(-2, 2)(rng);
        if ((rng() & 1) != 0) num = -num;
        den = (rng() & 1) != 0 ? mpz_class(3) : (mpz_class(1) << 62) - 1;
    } else if (kind < 0.95) {
        // Between 2^63 and 2^127, where the two-word path works: numerators of up to 127 bits
        // over denominators mostly of one word, now and then of two.
        num = RandomInteger(rng, std::uniform_int_distribution<int>(50, 127)(rng));
        den = abs(RandomInteger(rng, std::uniform_int_distribution<int>(1, (rng() % 4) == 0 ? 127 : 64)(rng)));
    } else {
        num = RandomInteger(rng, std::uniform_int_distribution<int>(65, 200)(rng));
        den = abs(RandomInteger(rng, std::uniform_int_distribution<int>(1, 120)(rng)));
    }
    Rational r(num, den);
    r.canonicalize();
    return r;
}

TEST(ExactPivot, SubtractProductEqualsGmpsArithmetic) {
    std::mt19937_64 rng(17122026);
    const mpz_class big = (mpz_class(1) << 63);
    // Hand-picked: the largest values the machine path takes, one past them, and results that
    // only just fit or only just do not.
    const std::vector<Rational> edges = {
        Rational(0), Rational(1), Rational(-1), Rational(1, 2), Rational(-7, 3),
        Rational(big - 1), Rational(-(big - 1)), Rational(big), Rational(-big),
        Rational(big - 1, 3), Rational(1, big - 1), Rational(-1, big - 1),
        Rational(mpz_class(1) << 62), Rational(-(mpz_class(1) << 62)),
        Rational(mpz_class(1) << 31, 3), Rational(3, mpz_class(1) << 32),
        // The edges of two words: 2^64 and 2^127, and one-word denominators beside them.
        Rational(2 * big - 1), Rational(-(2 * big)), Rational(1, 2 * big - 1), Rational(5, 2 * big),
        Rational((mpz_class(1) << 127) - 1), Rational(-((mpz_class(1) << 127) - 1)),
        Rational(mpz_class(1) << 127), Rational((mpz_class(1) << 126) + 1, big - 1),
        Rational(-((mpz_class(1) << 100) + 7), 3), Rational(1, (mpz_class(1) << 126) + 1)};
    Rational tmp;
    for (const Rational& x : edges)
        for (const Rational& p : edges)
            for (const Rational& g : edges) {
                const Rational want = x - p * g;
                Rational y = 5;
                SubtractProduct(y, x, p, g, tmp);
                ASSERT_TRUE(SameFraction(y, want)) << x << " - " << p << " * " << g << " = " << y;
                Rational inPlace = x;
                SubtractProduct(inPlace, inPlace, p, g, tmp);
                ASSERT_TRUE(SameFraction(inPlace, want)) << x << " - " << p << " * " << g;
            }
    for (int trial = 0; trial < 200000; ++trial) {
        const Rational x = RandomEntry(rng, 0.1), p = RandomEntry(rng, 0.1), g = RandomEntry(rng, 0.0);
        const Rational want = x - p * g;
        Rational y;
        SubtractProduct(y, x, p, g, tmp);
        ASSERT_TRUE(SameFraction(y, want)) << x << " - " << p << " * " << g << " = " << y;
    }
}

// The two-word path on its own, where it answers: numerators near 2^127 over one-word
// denominators, written into entries of every size (none, one, two and more limbs).
TEST(ExactPivot, TwoWordStepEqualsGmpsArithmetic) {
    std::mt19937_64 rng(127);
    int answered = 0;
    for (int trial = 0; trial < 200000; ++trial) {
        auto part = [&](int most) {
            Rational r(RandomInteger(rng, std::uniform_int_distribution<int>(1, most)(rng)),
                       abs(RandomInteger(rng, std::uniform_int_distribution<int>(1, 64)(rng))));
            r.canonicalize();
            return r;
        };
        const Rational x = part(127), p = part(80), g = part(64);
        Rational y = trial % 3 == 0 ? Rational(0) : trial % 3 == 1 ? Rational(7, 3) : RandomEntry(rng, 0);
        if (!SubtractProductParts(y, ReadExactParts(x), ReadExactParts(p), ReadExactParts(g))) continue;
        ++answered;
        const Rational want = x - p * g;
        ASSERT_TRUE(SameFraction(y, want)) << x << " - " << p << " * " << g << " = " << y;
        ASSERT_EQ(mpq_cmp(y.get_mpq_t(), want.get_mpq_t()), 0);
    }
    // Most of these fit: the path is tried, not only skipped.
    EXPECT_GT(answered, 50000);
}

// The doubles of the tables (the mirror the writers read) and the bit counts of the work bound
// come from machine integers where the numbers are short; they must be GMP's to the bit.
TEST(ExactPivot, DoublesAndBitLengthsAreGmps) {
    std::mt19937_64 rng(53);
    const mpz_class two53 = mpz_class(1) << 53;
    std::vector<Rational> values = {Rational(0), Rational(1, 3), Rational(-1, 3), Rational(2, 3),
                                    Rational(-2, 3), Rational(two53 - 1), Rational(-(two53 - 1)),
                                    Rational(two53), Rational(two53 + 1), Rational(1, two53 - 1),
                                    Rational(two53 - 1, two53 - 2), Rational(-(two53 - 2), two53 - 1),
                                    Rational(1, 10), Rational(-7, 10), Rational(12345, 1)};
    for (int k = 0; k < 300000; ++k) {
        Rational r(RandomInteger(rng, std::uniform_int_distribution<int>(1, 60)(rng)),
                   abs(RandomInteger(rng, std::uniform_int_distribution<int>(1, 60)(rng))));
        r.canonicalize();
        values.push_back(r);
        values.push_back(RandomEntry(rng, 0.05));
    }
    for (const Rational& v : values) {
        const double want = v.get_d();
        const double got = ToDouble(v);
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << v << ": " << got << " vs " << want;
        ASSERT_EQ(BitLength(v.get_num_mpz_t()), mpz_sizeinbase(v.get_num_mpz_t(), 2)) << v;
        ASSERT_EQ(BitLength(v.get_den_mpz_t()), mpz_sizeinbase(v.get_den_mpz_t(), 2)) << v;
    }
}

// Random tables, a few pivots each (later pivots meet the zeros and the longer numbers the
// earlier ones made): without a state, in place through a state and through the scratch table of
// a solve with a cancel flag. Through a state every pivot is charged, and the work charged must
// be that of counting every entry of the rows pivoted (now and then one row more, as a cut row
// comes and goes).
TEST(ExactPivot, RandomTablesEqualThePlainStep) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    int charged = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const std::int32_t n = std::uniform_int_distribution<std::int32_t>(1, 10)(rng);
        const std::int32_t rows = std::uniform_int_distribution<std::int32_t>(2, 12)(rng);
        const std::size_t extraRows = trial % 3;  // rows past `rows` and columns past n stay as
        const std::size_t stride = static_cast<std::size_t>(n) + 1 + trial % 2;  // they are
        const double zeroShare = unit(rng) * 0.9;
        ExactTable t(static_cast<std::size_t>(rows) + extraRows, stride);
        for (std::size_t i = 0; i < t.Rows(); ++i)
            for (std::size_t j = 0; j < stride; ++j) t[i][j] = RandomEntry(rng, zeroShare);
        ExactTable want = t;
        const int mode = trial % 4;  // 0 no state, 1 a state with a cancel flag, 2 and 3 without
        std::atomic<bool> cancel{false};
        ExactSolverState s;
        if (mode == 1) s.CancelFlag = &cancel;
        const int steps = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int step = 0; step < steps; ++step) {
            const std::int32_t used = rows + (mode == 3 && step % 2 == 1 && extraRows > 0 ? 1 : 0);
            const std::int32_t row = std::uniform_int_distribution<std::int32_t>(0, used - 1)(rng);
            const std::int32_t col = std::uniform_int_distribution<std::int32_t>(0, n)(rng);
            if (t[row][col] == 0) t[row][col] = want[row][col] = Rational(-2, 3);
            if (mode == 0) {
                PivotRows(t, used, n, row, col);
            } else {
                const std::uint64_t before = s.WorkBits;
                ASSERT_TRUE(PivotRowsUnlessCancelled(s, t, used, n, row, col));
                ASSERT_TRUE(ChargeExactPivot(s, t, used, n));
                std::uint64_t bits = 0, work = 0;
                ASSERT_TRUE(ExactTableBits(t, used, n, bits, work));
                ASSERT_EQ(s.WorkBits - before, work) << "trial " << trial << ", step " << step;
                ++charged;
            }
            PlainExactPivot(want, used, n, row, col);
            const std::string diff = FirstDifference(t, want);
            ASSERT_TRUE(diff.empty()) << "trial " << trial << ", step " << step << " (pivot " << row
                                      << ", " << col << " of " << used << " x " << n << "): " << diff;
        }
    }
    EXPECT_GT(charged, 3000);
}

}  // namespace
}  // namespace ilp::testing
