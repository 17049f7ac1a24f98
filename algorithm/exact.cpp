#include "algorithm/exact.h"

#include <cmath>
#include <limits>

namespace ilp {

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
