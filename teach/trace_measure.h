// What a teacher wants to know of a solve besides its answer, gathered from its steps: how many
// cuts and pivots it made, how large the exact numbers of its tables and cuts grew, and each cut
// written in x1..xn. An observer, so that it rides along with any solve.
#pragma once

#include <cstdint>
#include <vector>

#include <gmpxx.h>

#include "algorithm/exact.h"
#include "algorithm/steps.h"

namespace ilp {

class TraceMeasure final : public SolveObserver {
public:
    /// `keepCuts`: whether to keep each cut in the original variables (costs a little per cut).
    explicit TraceMeasure(bool keepCuts = false) : keepCuts_(keepCuts) {}

    void OnInitialTable(const TableView& t) override { Scan(t); }
    void OnBoundingRow(const BoundingRowStep& s) override { Scan(s.table); }
    void OnPivot(const PivotStep& s) override {
        ++pivots_;
        Scan(s.table);
    }
    void OnLNormalTable(const TableView& t) override { Scan(t); }
    void OnCut(const CutStep& s) override;
    void OnClosing(const ClosingStep& s) override { Scan(s.table); }
    bool WantsCutsInOriginalVariables() const override { return keepCuts_; }

    int Cuts() const { return cuts_; }
    int Pivots() const { return pivots_; }
    /// Exact solves only (0 otherwise): the most bits of a numerator's absolute value and of a
    /// denominator among every table and cut of the trace.
    int NumeratorBits() const { return numeratorBits_; }
    int DenominatorBits() const { return denominatorBits_; }
    /// Exact solves only (1 otherwise): the largest denominator of the trace.
    const mpz_class& LargestDenominator() const { return largestDenominator_; }
    /// With `keepCuts`: each cut a·x <= b as b then a1..an, exactly (empty in double mode).
    const std::vector<std::vector<Rational>>& CutsInOriginalVariables() const { return cutRows_; }

private:
    void Scan(const TableView& t);
    void Scan(const Rational& v);

    bool keepCuts_;
    int cuts_ = 0;
    int pivots_ = 0;
    int numeratorBits_ = 0;
    int denominatorBits_ = 0;
    mpz_class largestDenominator_ = 1;
    std::vector<std::vector<Rational>> cutRows_;
};

}  // namespace ilp
