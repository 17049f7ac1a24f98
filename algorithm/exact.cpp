#include "algorithm/exact.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <limits>

#include "algorithm/exact_row.h"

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

using Int128 = __int128;
using Uint128 = unsigned __int128;
static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == 8, "the limbs are 64-bit words");

// 2^127 - 1: the largest magnitude of a part on the 127-bit path (a signed 128-bit integer holds
// it and its negative).
constexpr Uint128 kMax127 = (Uint128{1} << 127) - 1;
constexpr Int128 kMin128 = -static_cast<Int128>(kMax127) - 1;

inline Uint128 Magnitude128(Int128 v) { return v < 0 ? Uint128{0} - static_cast<Uint128>(v) : static_cast<Uint128>(v); }

// gcd(a, b) for b > 0 of 64 bits: a reduced modulo b, then Gcd.
inline std::uint64_t GcdWide(Uint128 a, std::uint64_t b) {
    return Gcd(static_cast<std::uint64_t>((a >> 64) == 0 ? static_cast<std::uint64_t>(a) % b : a % b), b);
}

// The bits of |v| as mpz_sizeinbase(v, 2) counts them (1 for 0).
inline std::size_t Bits128(Uint128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0) return 128 - static_cast<std::size_t>(__builtin_clzll(high));
    const auto low = static_cast<std::uint64_t>(m);
    return low == 0 ? 1 : 64 - static_cast<std::size_t>(__builtin_clzll(low));
}

// z = v (|v| < 2^128) by writing its limbs; GMP is called only to make room.
inline void SetInt(mpz_ptr z, Uint128 magnitude, bool negative) {
    const int size = magnitude == 0 ? 0 : (magnitude >> 64) != 0 ? 2 : 1;
    if (size == 0) {
        z->_mp_size = 0;
        return;
    }
    if (z->_mp_alloc < size) _mpz_realloc(z, size);
    z->_mp_d[0] = static_cast<mp_limb_t>(magnitude);
    if (size == 2) z->_mp_d[1] = static_cast<mp_limb_t>(magnitude >> 64);
    z->_mp_size = negative ? -size : size;
}

// An integer of at most 127 bits read from its limbs: 0 when longer, 1 within 63 bits, else 2.
inline std::uint8_t ReadInt(mpz_srcptr z, Int128& v) {
    const int size = z->_mp_size;
    if (size == 0) {
        v = 0;
        return 1;
    }
    const int limbs = size < 0 ? -size : size;
    Uint128 m;
    std::uint8_t fit;
    if (limbs == 1) {
        m = z->_mp_d[0];
        fit = (z->_mp_d[0] >> 63) == 0 ? 1 : 2;
    } else if (limbs == 2 && (z->_mp_d[1] >> 63) == 0) {
        m = (static_cast<Uint128>(z->_mp_d[1]) << 64) | z->_mp_d[0];
        fit = 2;
    } else {
        return 0;
    }
    v = size < 0 ? -static_cast<Int128>(m) : static_cast<Int128>(m);
    return fit;
}

// The last gcd asked of it, given again when the same pair comes back: along a row of a table
// the denominators repeat (a row's entries share one more often than not).
struct GcdMemo {
    std::uint64_t a = 0, b = 0, gcd = 0;
    std::uint64_t Of(std::uint64_t x, std::uint64_t y) {
        if (x != a || y != b) {
            a = x;
            b = y;
            gcd = Gcd(x, y);
        }
        return gcd;
    }
};

// y = x - p * g for parts within 63 bits. Each step is the one GMP takes, and each leaves a
// reduced fraction: the product cancels crosswise (gcd(pn, gd), gcd(gn, pd)); the difference
// a/b - c/d, with G = gcd(b, d), is t = a (d / G) - c (b / G) over (b / G) d, reduced by
// gcd(t, G) alone. False when the product's parts do not fit 63 bits; past that every step fits
// 128 bits (|t| < 2^127) and so does the result.
inline bool Subtract63(std::int64_t xn, std::int64_t xd, std::int64_t pn, std::int64_t pd,
                       std::int64_t gn, std::int64_t gd, Int128& rn, Uint128& rd, GcdMemo& memo,
                       GcdMemo& memoDen) {
    // The product c / d = p * g, reduced.
    Int128 c;
    Uint128 d;
    if (pn == 0 || gn == 0) {
        c = 0;
        d = 1;
    } else {
        const std::uint64_t g1 = Gcd(Magnitude(pn), static_cast<std::uint64_t>(gd));
        const std::uint64_t g2 = memo.Of(Magnitude(gn), static_cast<std::uint64_t>(pd));
        // (Divisions by 1 left out: a machine division costs more than the test.)
        if (g1 != 1) {
            pn /= static_cast<std::int64_t>(g1);
            gd = static_cast<std::int64_t>(static_cast<std::uint64_t>(gd) / g1);
        }
        if (g2 != 1) {
            gn /= static_cast<std::int64_t>(g2);
            pd = static_cast<std::int64_t>(static_cast<std::uint64_t>(pd) / g2);
        }
        c = static_cast<Int128>(pn) * gn;
        d = static_cast<Uint128>(static_cast<std::uint64_t>(pd)) * static_cast<std::uint64_t>(gd);
    }
    if (c > kSmallMax || c < -kSmallMax || d > static_cast<Uint128>(kSmallMax)) return false;
    const auto cn = static_cast<std::int64_t>(c);
    const auto cd = static_cast<std::uint64_t>(d);
    if (cn == 0) {
        rn = xn;
        rd = static_cast<std::uint64_t>(xd);
    } else if (xn == 0) {
        rn = -static_cast<Int128>(cn);
        rd = cd;
    } else {
        const std::uint64_t G = memoDen.Of(static_cast<std::uint64_t>(xd), cd);
        const std::uint64_t xdG = G == 1 ? static_cast<std::uint64_t>(xd) : static_cast<std::uint64_t>(xd) / G;
        const std::uint64_t cdG = G == 1 ? cd : cd / G;
        const Int128 t = static_cast<Int128>(xn) * cdG - static_cast<Int128>(cn) * xdG;
        if (t == 0) {
            rn = 0;
            rd = 1;
        } else if (G == 1) {
            rn = t;
            rd = static_cast<Uint128>(xdG) * cd;
        } else {
            const Uint128 tm = Magnitude128(t);
            // |t| mod G without a 128-bit division where |t| fits 64 bits (nearly always).
            const std::uint64_t rest = (tm >> 64) == 0 ? static_cast<std::uint64_t>(tm) % G
                                                       : static_cast<std::uint64_t>(tm % G);
            const std::uint64_t G2 = Gcd(rest, G);
            rn = G2 == 1 ? t : t / static_cast<Int128>(G2);
            rd = static_cast<Uint128>(xdG) * (G2 == 1 ? cd : cd / G2);
        }
    }
    return true;
}

// The same steps for numerators within 127 bits and denominators within 64 bits (so that every
// gcd has an operand of one word; GMP's are faster for two long ones), each product and
// difference checked: false when one does not fit 127 bits.
inline bool Subtract127(Int128 xn, std::uint64_t xd, Int128 pn, std::uint64_t pd, Int128 gn,
                        std::uint64_t gd, Int128& rn, Uint128& rd) {
    Int128 c;
    Uint128 d;
    if (pn == 0 || gn == 0) {
        c = 0;
        d = 1;
    } else {
        const std::uint64_t g1 = GcdWide(Magnitude128(pn), gd);
        const std::uint64_t g2 = GcdWide(Magnitude128(gn), pd);
        if (g1 != 1) {
            pn /= static_cast<Int128>(g1);
            gd /= g1;
        }
        if (g2 != 1) {
            gn /= static_cast<Int128>(g2);
            pd /= g2;
        }
        if (__builtin_mul_overflow(pn, gn, &c) || c == kMin128) return false;
        d = static_cast<Uint128>(pd) * gd;
        if (d > kMax127) return false;
    }
    if (c == 0) {
        rn = xn;
        rd = xd;
        return true;
    }
    if (xn == 0) {
        rn = -c;
        rd = d;
        return true;
    }
    const std::uint64_t G = GcdWide(d, xd);
    const std::uint64_t xdG = G == 1 ? xd : xd / G;
    const Uint128 dG = G == 1 ? d : d / G;
    Int128 a, b, t;
    if (__builtin_mul_overflow(xn, static_cast<Int128>(dG), &a) ||
        __builtin_mul_overflow(c, static_cast<Int128>(xdG), &b) || __builtin_sub_overflow(a, b, &t) ||
        t == kMin128)
        return false;
    if (t == 0) {
        rn = 0;
        rd = 1;
        return true;
    }
    Uint128 rest = d;
    if (G != 1) {
        const std::uint64_t G2 = GcdWide(Magnitude128(t), G);
        if (G2 != 1) {
            t /= static_cast<Int128>(G2);
            rest = d / G2;
        }
    }
    if (__builtin_mul_overflow(static_cast<Uint128>(xdG), rest, &rd) || rd > kMax127) return false;
    rn = t;
    return true;
}

// The entry's machine-integer step where the parts allow one: false when it is GMP's.
inline bool SubtractParts(const ExactParts& x, const ExactParts& p, const ExactParts& g, Int128& rn,
                          Uint128& rd, GcdMemo& memo, GcdMemo& memoDen) {
    if (x.fit == 0 || p.fit == 0 || g.fit == 0) return false;
    if ((x.fit & p.fit & g.fit) == 1 &&
        Subtract63(static_cast<std::int64_t>(x.num), static_cast<std::int64_t>(x.den),
                   static_cast<std::int64_t>(p.num), static_cast<std::int64_t>(p.den),
                   static_cast<std::int64_t>(g.num), static_cast<std::int64_t>(g.den), rn, rd, memo,
                   memoDen))
        return true;
    return ((x.den | p.den | g.den) >> 64) == 0 &&
           Subtract127(x.num, static_cast<std::uint64_t>(x.den), p.num, static_cast<std::uint64_t>(p.den), g.num,
                       static_cast<std::uint64_t>(g.den), rn, rd);
}

inline void WriteParts(Rational& y, Int128 rn, Uint128 rd) {
    SetInt(y.get_num_mpz_t(), Magnitude128(rn), rn < 0);
    SetInt(y.get_den_mpz_t(), rd, false);
}

// One row of the pivot; with Count, its change in size is added to `change`.
template <bool Count>
void SubtractRow(Rational* y, const Rational* x, const ExactPivotRow& p, const Rational& g,
                 std::span<const std::int32_t> columns, Rational& tmp, RowBitsChange* change) {
    const ExactParts gs = ReadExactParts(g);
    const Rational* pe = p.Entries();
    GcdMemo memo, memoDen;
    std::uint64_t bits = 0, work = 0;
    std::size_t longest = 0;
    for (const std::int32_t j : columns) {
        const ExactParts xs = ReadExactParts(x[j]);
        std::size_t before = 0;
        if constexpr (Count)
            before = xs.fit != 0 ? Bits128(Magnitude128(xs.num)) + Bits128(xs.den)
                                 : BitLength(x[j].get_num_mpz_t()) + BitLength(x[j].get_den_mpz_t());
        Int128 rn;
        Uint128 rd;
        std::size_t numBits = 0, denBits = 0;
        if (SubtractParts(xs, p.Parts(j), gs, rn, rd, memo, memoDen)) {
            WriteParts(y[j], rn, rd);
            if constexpr (Count) {
                numBits = Bits128(Magnitude128(rn));
                denBits = Bits128(rd);
            }
        } else {
            mpq_mul(tmp.get_mpq_t(), pe[j].get_mpq_t(), g.get_mpq_t());
            mpq_sub(y[j].get_mpq_t(), x[j].get_mpq_t(), tmp.get_mpq_t());
            if constexpr (Count) {
                numBits = BitLength(y[j].get_num_mpz_t());
                denBits = BitLength(y[j].get_den_mpz_t());
            }
        }
        if constexpr (Count) {
            const std::size_t after = numBits + denBits;
            bits += after - before;
            work += ExactEntryWork(after) - ExactEntryWork(before);
            longest = std::max(longest, std::max(numBits, denBits));
        }
    }
    if constexpr (Count) {
        change->bits += bits;
        change->work += work;
        change->longest = std::max(change->longest, longest);
    }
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

ExactParts ReadExactParts(const Rational& v) {
    ExactParts parts;
    const std::uint8_t num = ReadInt(v.get_num_mpz_t(), parts.num);
    if (num == 0) return parts;
    Int128 den;
    const std::uint8_t fit = ReadInt(v.get_den_mpz_t(), den);
    if (fit == 0) return parts;
    parts.den = static_cast<Uint128>(den);
    parts.fit = std::max(num, fit);
    return parts;
}

bool SubtractProductParts(Rational& y, const ExactParts& x, const ExactParts& p, const ExactParts& g) {
    Int128 rn;
    Uint128 rd;
    GcdMemo memo, memoDen;
    if (!SubtractParts(x, p, g, rn, rd, memo, memoDen)) return false;
    WriteParts(y, rn, rd);
    return true;
}

void SubtractProduct(Rational& y, const Rational& x, const Rational& p, const Rational& g,
                     Rational& tmp) {
    if (SubtractProductParts(y, ReadExactParts(x), ReadExactParts(p), ReadExactParts(g))) return;
    mpq_mul(tmp.get_mpq_t(), p.get_mpq_t(), g.get_mpq_t());
    mpq_sub(y.get_mpq_t(), x.get_mpq_t(), tmp.get_mpq_t());
}

void ExactPivotRow::Read(const Rational* p, std::span<const std::int32_t> columns) {
    p_ = p;
    for (const std::int32_t j : columns) {
        const auto k = static_cast<std::size_t>(j);
        if (parts_.size() <= k) parts_.resize(k + 1);
        parts_[k] = ReadExactParts(p[j]);
    }
}

void SubtractPivotRow(Rational* y, const Rational* x, const ExactPivotRow& p, const Rational& g,
                      std::span<const std::int32_t> columns, Rational& tmp, RowBitsChange* change) {
    if (change != nullptr)
        SubtractRow<true>(y, x, p, g, columns, tmp, change);
    else
        SubtractRow<false>(y, x, p, g, columns, tmp, nullptr);
}

void SubtractRowProduct(Rational* y, const Rational* x, const Rational* p, const Rational& g,
                        std::span<const std::int32_t> columns, Rational& tmp) {
    thread_local ExactPivotRow row;
    row.Read(p, columns);
    SubtractPivotRow(y, x, row, g, columns, tmp, nullptr);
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
