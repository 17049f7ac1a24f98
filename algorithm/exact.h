// Exact arithmetic: the rational numbers of the exact mode (GMP's mpq_class) and the few rules
// whose meaning depends on the number type, for doubles and for rationals side by side, so that
// every solver routine is written once for both.
//
// The tolerance kTolerance exists to absorb rounding. Rationals do not round, so in exact mode it
// is 0 and every comparison is the method's own exact one: "within the tolerance of 0" becomes
// "equal to 0", "clearly negative" becomes "negative". With doubles the tolerance even changes
// decisions now and then (a ratio-column candidate of -1e-10 passed over can break dual
// feasibility), which exact mode must not inherit.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ilp {

/// The one numeric tolerance of the solver, for doubles. Used only in the places the method's
/// rules name: the candidate test of a pivot column, the near-integer tests, the rounding of
/// Gomory's third cut and the admissible-value test of Dalton and Llewellyn, and the one rule for
/// rounding noise below. Every other comparison is exact.
inline constexpr double kTolerance = 1e-9;

using Rational = mpq_class;

// --- the rules, for doubles ----------------------------------------------------------------------
// Rounding noise. An entry that is 0 in exact arithmetic often comes out of a pivot as a tiny
// number such as -4.4e-16. One rule, shared by every step that picks a pivot or declares a
// problem infeasible: an entry within kTolerance of 0 is no pivot element (pivoting on noise
// multiplies it into the whole table), and a negative constant within kTolerance of 0 in a row
// that has no pivot element proves nothing: it is set to 0 (ClearNoiseConstants) instead of
// making the problem infeasible. A constant below -kTolerance still proves infeasibility.

inline bool ClearlyNegative(double v) { return v < -kTolerance; }
inline bool ClearlyPositive(double v) { return v > kTolerance; }
/// A negative constant no lower than -kTolerance is what rounding leaves of a 0.
inline bool IsRoundingNoise(double constant) { return !ClearlyNegative(constant); }
/// Neither infinite nor NaN (NaN fails the comparison).
inline bool Finite(double v) { return std::fabs(v) <= std::numeric_limits<double>::max(); }
inline double Abs(double v) { return std::fabs(v); }
inline double ToDouble(double v) { return v; }
/// The near-equality of the admissible-value test: |a - b| < kTolerance.
inline bool Within(double a, double b) { return std::fabs(a - b) < kTolerance; }

// --- the same rules, for rationals ---------------------------------------------------------------

inline bool ClearlyNegative(const Rational& v) { return sgn(v) < 0; }
inline bool ClearlyPositive(const Rational& v) { return sgn(v) > 0; }
inline bool IsRoundingNoise(const Rational& constant) { return sgn(constant) >= 0; }
inline bool Finite(const Rational&) { return true; }
inline Rational Abs(const Rational& v) { return abs(v); }
/// The double of v truncated toward zero, as GMP's mpq_get_d gives it (ExactToDouble).
double ExactToDouble(const Rational& v);
inline double ToDouble(const Rational& v) { return ExactToDouble(v); }
inline bool Within(const Rational& a, const Rational& b) { return a == b; }

/// floor(v), exactly.
Rational Floor(const Rational& v);
/// trunc(v) (toward zero), exactly.
Rational Trunc(const Rational& v);
/// Whether v is an integer.
inline bool IsInteger(const Rational& v) { return v.get_den() == 1; }

/// y = x - p * g, exactly: the step of the exact pivot for one entry. The same rational as
/// `y = x - p * g` in GMP's own arithmetic (a rational has one reduced form), but where the four
/// numbers' parts fit 63 bits (numerators 127 over 64-bit denominators) and so do the steps, it
/// is worked out in machine integers, limbs written directly (exact_row.h); otherwise via `tmp`,
/// which the caller keeps from call to call. `y` may be `x`; neither may be p, g or tmp.
void SubtractProduct(Rational& y, const Rational& x, const Rational& p, const Rational& g,
                     Rational& tmp);

/// SubtractProduct(y[j], x[j], p[j], g, tmp) for every j of `columns`: one row of the exact
/// pivot.
void SubtractRowProduct(Rational* y, const Rational* x, const Rational* p, const Rational& g,
                        std::span<const std::int32_t> columns, Rational& tmp);

/// The factor that makes a row of numbers integral: the least common multiple of their
/// denominators (1 for integers), when every number times it stays within 2^53 in magnitude
/// (so that the doubles of the scaled row are exact); 0 when it does not.
mpz_class IntegralFactor(const std::vector<Rational>& numbers);

/// The largest numerator or denominator, in bits, that an exact solve lets a table entry have.
/// Beyond it the solve ends unfinished: the second algorithm and Dalton and Llewellyn's can tail
/// off with numbers growing by about a thousand bits a cut, and a table of 100 x 200 entries of
/// 16,384-bit numerators and denominators already holds some 80 MB.
inline constexpr std::size_t kMaxExactBits = 16384;
/// The bits of |z| (1 for 0), as mpz_sizeinbase(z, 2) counts them, without the call.
inline std::size_t BitLength(mpz_srcptr z) {
    const int size = z->_mp_size < 0 ? -z->_mp_size : z->_mp_size;
    if (size == 0) return 1;
    const mp_limb_t top = z->_mp_d[size - 1];
    return static_cast<std::size_t>(size) * GMP_NUMB_BITS - static_cast<std::size_t>(__builtin_clzl(top));
}

/// Whether numerator and denominator of v fit kMaxExactBits.
inline bool FitsExactBits(const Rational& v) {
    return mpz_sizeinbase(v.get_num_mpz_t(), 2) <= kMaxExactBits &&
           mpz_sizeinbase(v.get_den_mpz_t(), 2) <= kMaxExactBits;
}

/// The largest size of the table's rows in use, in bits: the sum over its entries of the bits of
/// numerator and denominator. Checked after every exact pivot; beyond it the solve ends
/// unfinished. A 100 x 100 problem's table (some 20,000 entries) reaches it at about 3,300 bits
/// an entry, far below kMaxExactBits, so that one pivot of it never takes long.
inline constexpr std::uint64_t kMaxExactTableBits = std::uint64_t{64} << 20;  // 64 Mbit = 8 MB

/// The work bound of an exact solve: the sum over its pivots (the auxiliary problem's included)
/// of the table pivoted, each entry counted as ExactEntryWork of its numerator's and
/// denominator's bits. A pivot's cost grows with that sum, so it measures a solve's work the
/// same way on every machine, and the solve ends unfinished (WorkLimit) when it passes the bound.
/// A 100 x 100 exact solve reaches it within a few seconds of one core of a 2.4 GHz machine
/// (bench/exact_bench.cpp, BM_WorkBound); no textbook problem comes near it.
inline constexpr std::uint64_t kMaxExactWorkBits = std::uint64_t{1} << 29;
/// The fixed share of the work of one entry in one pivot, whatever its length.
inline constexpr std::uint64_t kExactEntryWorkBits = 64;
/// The work of one entry of `bits` bits (numerator and denominator together) in one pivot: its
/// bits, the fixed share (a table of small numbers costs about the same per pivot whatever their
/// length), and a share growing with the square of its length, since multiplying and reducing
/// long numbers costs more than their length (a 3,000-bit entry about three times its bits).
constexpr std::uint64_t ExactEntryWork(std::uint64_t bits) {
    return bits + kExactEntryWorkBits + bits * bits / 2048;
}

/// Integer part of a double, truncated toward zero, as a 32-bit signed integer. Defined for every
/// double: NaN gives 0; values at or beyond the 32-bit range (infinities included) saturate to
/// INT32_MIN or INT32_MAX.
std::int32_t TruncToInt32(double x);

/// Greatest integer not above x as a 32-bit signed integer, with the same saturation as
/// TruncToInt32 (NaN gives 0).
std::int32_t FloorToInt32(double x);

}  // namespace ilp
