/*
 * Measures a solve as it runs by scanning every exact number of its tables and cuts. It keeps the
 * largest bit sizes of numerators and denominators and the largest denominator, and counts the
 * cuts. When asked to, it also keeps each cut in the original variables as b followed by a1..an.
 */
#include "teach/trace_measure.h"

#include <algorithm>

namespace ilp {
namespace {

// The bit length of the value, and 0 for zero: 5 gives 3, 8 gives 4.
int Bits(const mpz_class& v) {
    return sgn(v) == 0 ? 0 : static_cast<int>(mpz_sizeinbase(v.get_mpz_t(), 2));
}

}  // namespace

void TraceMeasure::Scan(const Rational& v) {
    // The numerator's absolute value is taken so that its sign adds no bit.
    numeratorBits_ = std::max(numeratorBits_, Bits(abs(v.get_num())));
    denominatorBits_ = std::max(denominatorBits_, Bits(v.get_den()));
    if (v.get_den() > largestDenominator_) largestDenominator_ = v.get_den();
}

void TraceMeasure::Scan(const TableView& t) {
    // Double tables are skipped, so a double solve leaves the bits at 0 and the largest
    // denominator at 1.
    if (!t.Exact()) return;
    for (std::int32_t i = 0; i < t.rows; ++i) {
        const Rational* row = t.ExactRow(i);
        for (std::int32_t j = 0; j <= t.n; ++j) Scan(row[j]);
    }
}

void TraceMeasure::OnCut(const CutStep& s) {
    ++cuts_;
    Scan(s.table);
    if (s.exactCut != nullptr)
        for (std::int32_t j = 0; j <= s.table.n; ++j) Scan(s.exactCut[j]);
    // The stored row puts b first, then every coefficient; each of them is scanned as well.
    if (keepCuts_ && s.original != nullptr && !s.original->exactA.empty()) {
        std::vector<Rational> row;
        row.reserve(s.original->exactA.size() + 1);
        row.push_back(s.original->exactB);
        for (const Rational& a : s.original->exactA) {
            Scan(a);
            row.push_back(a);
        }
        Scan(s.original->exactB);
        cutRows_.push_back(std::move(row));
    }
}

}  // namespace ilp
