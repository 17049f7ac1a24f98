#include "algorithm/exact.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <limits>

namespace ilp {
namespace {

// The value of z when it fits 63 bits (|z| < 2^63).
inline bool SmallValue(mpz_srcptr z, std::int64_t& v) {
    const int size = z->_mp_size;
    if (size == 0) {
        v = 0;
        return true;
    }
    if (size > 1 || size < -1) return false;
    const mp_limb_t limb = z->_mp_d[0];
    if (limb > static_cast<mp_limb_t>(std::numeric_limits<std::int64_t>::max())) return false;
    v = size > 0 ? static_cast<std::int64_t>(limb) : -static_cast<std::int64_t>(limb);
    return true;
}

inline std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// gcd(a, b) by the binary method (the step without branches); gcd(0, b) = b.
inline std::uint64_t Gcd(std::uint64_t a, std::uint64_t b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (a == 1 || b == 1) return 1;  // an integer's denominator: the common case
    const int shift = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    do {
        b >>= __builtin_ctzll(b);
        const std::uint64_t low = a < b ? a : b;
        b = a < b ? b - a : a - b;
        a = low;
    } while (b != 0);
    return a << shift;
}

constexpr std::int64_t kSmallMax = std::numeric_limits<std::int64_t>::max();

// A rational read into machine integers, when both its parts fit 63 bits.
struct Small {
    bool fits = false;
    std::int64_t num = 0, den = 1;
};

inline Small ReadSmall(const Rational& v) {
    Small s;
    s.fits = SmallValue(v.get_num_mpz_t(), s.num) && SmallValue(v.get_den_mpz_t(), s.den);
    return s;
}

// y = x - p * g in machine integers, when every number and the result fit 63 bits. Each step is
// the one GMP takes, and each leaves a reduced fraction: the product cancels crosswise
// (gcd(pn, gd), gcd(gn, pd)); the difference a/b - c/d, with G = gcd(b, d), is
// t = a (d / G) - c (b / G) over (b / G) d, reduced by gcd(t, G) alone.
// p and g come read (both fitting); false, leaving y as it was, when x or a part of the work does not fit.
inline bool SubtractProductSmall(Rational& y, const Rational& x, std::int64_t pn, std::int64_t pd,
                                 std::int64_t gn, std::int64_t gd) {
    std::int64_t xn, xd;
    if (!SmallValue(x.get_num_mpz_t(), xn) || !SmallValue(x.get_den_mpz_t(), xd)) return false;
    // The product c / d = p * g, reduced.
    __int128 c;
    unsigned __int128 d;
    if (pn == 0 || gn == 0) {
        c = 0;
        d = 1;
    } else {
        const std::uint64_t g1 = Gcd(Magnitude(pn), static_cast<std::uint64_t>(gd));
        const std::uint64_t g2 = Gcd(Magnitude(gn), static_cast<std::uint64_t>(pd));
        // (Divisions by 1 left out: a machine division costs more than the test.)
        if (g1 != 1) {
            pn /= static_cast<std::int64_t>(g1);
            gd = static_cast<std::int64_t>(static_cast<std::uint64_t>(gd) / g1);
        }
        if (g2 != 1) {
            gn /= static_cast<std::int64_t>(g2);
            pd = static_cast<std::int64_t>(static_cast<std::uint64_t>(pd) / g2);
        }
        c = static_cast<__int128>(pn) * gn;
        d = static_cast<unsigned __int128>(static_cast<std::uint64_t>(pd)) * static_cast<std::uint64_t>(gd);
    }
    if (c > kSmallMax || c < -kSmallMax || d > static_cast<unsigned __int128>(kSmallMax)) return false;
    const auto cn = static_cast<std::int64_t>(c);
    const auto cd = static_cast<std::uint64_t>(d);
    __int128 rn;
    unsigned __int128 rd;
    if (cn == 0) {
        rn = xn;
        rd = static_cast<std::uint64_t>(xd);
    } else if (xn == 0) {
        rn = -static_cast<__int128>(cn);
        rd = cd;
    } else {
        const std::uint64_t G = Gcd(static_cast<std::uint64_t>(xd), cd);
        const std::uint64_t xdG = G == 1 ? static_cast<std::uint64_t>(xd) : static_cast<std::uint64_t>(xd) / G;
        const std::uint64_t cdG = G == 1 ? cd : cd / G;
        const __int128 t = static_cast<__int128>(xn) * cdG - static_cast<__int128>(cn) * xdG;
        if (t == 0) {
            rn = 0;
            rd = 1;
        } else if (G == 1) {
            rn = t;
            rd = static_cast<unsigned __int128>(xdG) * cd;
        } else {
            const unsigned __int128 tm = t < 0 ? -static_cast<unsigned __int128>(t) : static_cast<unsigned __int128>(t);
            // |t| mod G without a 128-bit division where |t| fits 64 bits (nearly always).
            const std::uint64_t rest = (tm >> 64) == 0 ? static_cast<std::uint64_t>(tm) % G
                                                       : static_cast<std::uint64_t>(tm % G);
            const std::uint64_t G2 = Gcd(rest, G);
            rn = G2 == 1 ? t : t / static_cast<__int128>(G2);
            rd = static_cast<unsigned __int128>(xdG) * (G2 == 1 ? cd : cd / G2);
        }
    }
    if (rn > kSmallMax || rn < -kSmallMax || rd > static_cast<unsigned __int128>(kSmallMax)) return false;
    mpz_set_si(y.get_num_mpz_t(), static_cast<long>(rn));
    mpz_set_ui(y.get_den_mpz_t(), static_cast<unsigned long>(rd));
    return true;
}

}  // namespace

double ExactToDouble(const Rational& v) {
    std::int64_t n, d;
    // Numerator and denominator below 2^53 are doubles exactly. Their quotient q rounded to
    // nearest is exact or one step farther from 0 than the truncation; the remainder n - q d is
    // then a double exactly (fma computes it without rounding), and its sign says which.
    constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
    if (SmallValue(v.get_num_mpz_t(), n) && SmallValue(v.get_den_mpz_t(), d) && n < kExactInDouble &&
        n > -kExactInDouble && d < kExactInDouble) {
        const auto nd = static_cast<double>(n);
        if (d == 1) return nd;
        const auto dd = static_cast<double>(d);
        const double q = nd / dd;
        const double r = std::fma(-q, dd, nd);
        if (r != 0 && (r < 0) == (q > 0)) {
            // One step toward 0: q is neither 0 nor subnormal, so its magnitude's bits less one.
            std::uint64_t bits;
            std::memcpy(&bits, &q, sizeof bits);
            --bits;
            double down;
            std::memcpy(&down, &bits, sizeof down);
            return down;
        }
        return q;
    }
    return v.get_d();
}

void SubtractProduct(Rational& y, const Rational& x, const Rational& p, const Rational& g,
                     Rational& tmp) {
    const Small ps = ReadSmall(p), gs = ReadSmall(g);
    if (ps.fits && gs.fits && SubtractProductSmall(y, x, ps.num, ps.den, gs.num, gs.den)) return;
    mpq_mul(tmp.get_mpq_t(), p.get_mpq_t(), g.get_mpq_t());
    mpq_sub(y.get_mpq_t(), x.get_mpq_t(), tmp.get_mpq_t());
}

void SubtractRowProduct(Rational* y, const Rational* x, const Rational* p, const Rational& g,
                        std::span<const std::int32_t> columns, Rational& tmp) {
    // With g too long for machine integers every entry goes to GMP.
    const Small gs = ReadSmall(g);
    for (const std::int32_t j : columns) {
        if (gs.fits) {
            const Small ps = ReadSmall(p[j]);
            if (ps.fits && SubtractProductSmall(y[j], x[j], ps.num, ps.den, gs.num, gs.den)) continue;
        }
        mpq_mul(tmp.get_mpq_t(), p[j].get_mpq_t(), g.get_mpq_t());
        mpq_sub(y[j].get_mpq_t(), x[j].get_mpq_t(), tmp.get_mpq_t());
    }
}

Rational Floor(const Rational& v) {
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return Rational(q);
}

mpz_class IntegralFactor(const std::vector<Rational>& numbers) {
    mpz_class l = 1;
    for (const Rational& v : numbers) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), v.get_den_mpz_t());
    const mpz_class largest = mpz_class(1) << 53;
    for (const Rational& v : numbers) {
        const mpz_class scaled = abs(v.get_num()) * (l / v.get_den());
        if (scaled > largest) return 0;
    }
    return l;
}

Rational Trunc(const Rational& v) {
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return Rational(q);
}

std::int32_t TruncToInt32(double x) {
    if (std::isnan(x)) return 0;
    // 2^31 and -2^31 - 1 are exact doubles; between them truncation fits 32 bits.
    if (x >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::int32_t FloorToInt32(double x) {
    if (std::isnan(x)) return 0;
    const double f = std::floor(x);
    if (f >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (f < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(f);
}

}  // namespace ilp
