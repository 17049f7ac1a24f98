// The inner loop of the exact pivot: one row's entries x - p * g, with the pivot row's numbers
// read once per pivot, entries whose numerators and denominators fit machine integers worked out
// without GMP, and what the row's size in bits became, for the work bound. Used by the pivot
// (simplex.cpp) and by SubtractProduct and SubtractRowProduct (exact.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "algorithm/exact.h"

namespace ilp {

/// A rational's numerator and denominator as machine integers, where they fit.
struct ExactParts {
    /// How long the parts are: 0 longer than 127 bits (the rational is left to GMP), 1 both
    /// within 63 bits (|num| < 2^63, den < 2^63), 2 both within 127 bits.
    std::uint8_t fit = 0;
    __int128 num = 0;
    unsigned __int128 den = 1;
};

/// The parts of v.
ExactParts ReadExactParts(const Rational& v);

/// What a pivot did to one row's size: the bits of the entries it wrote (numerators and
/// denominators) less those of the entries they replaced, the same for ExactEntryWork of each
/// entry (both modulo 2^64: added to the row's earlier sums they give the new ones), and the
/// longest numerator or denominator written, in bits.
struct RowBitsChange {
    std::uint64_t bits = 0;
    std::uint64_t work = 0;
    std::size_t longest = 0;
};

/// The pivot row's entries under the given columns, read once for all the rows of a pivot.
class ExactPivotRow {
public:
    /// Reads entries j of `p` for every j of `columns`; `p` must stay as it is while in use.
    void Read(const Rational* p, std::span<const std::int32_t> columns);
    const Rational* Entries() const { return p_; }
    const ExactParts& Parts(std::int32_t j) const { return parts_[static_cast<std::size_t>(j)]; }

private:
    const Rational* p_ = nullptr;
    std::vector<ExactParts> parts_;  // by column; only the columns read are meaningful
};

/// y[j] = x[j] - p[j] * g for every j of `columns` (those `p` was read for): one row of the
/// exact pivot, each entry the reduced fraction GMP's `x - p * g` gives. Where the numbers'
/// parts fit 63 bits, or the numerators 127 bits over denominators of at most 64 bits, and so
/// does every step's result, the entry is worked out in machine integers and its limbs written
/// directly (a gcd of two long numbers is left to GMP, whose own is faster); otherwise by GMP through `tmp`
/// (kept by the caller from call to call). `y` may be `x`. With `change`, the row's change in
/// size is added to it.
void SubtractPivotRow(Rational* y, const Rational* x, const ExactPivotRow& p, const Rational& g,
                      std::span<const std::int32_t> columns, Rational& tmp, RowBitsChange* change);

/// y = x - p * g in machine integers as SubtractPivotRow works it out: false, with y unchanged,
/// where it would leave the entry to GMP. For the tests of the pivot.
bool SubtractProductParts(Rational& y, const ExactParts& x, const ExactParts& p, const ExactParts& g);

}  // namespace ilp
