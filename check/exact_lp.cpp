#include "check/exact_lp.h"

#include <algorithm>
#include <cstdint>

namespace ilp {

const Rational& RowEntry(const std::vector<Rational>& row, std::size_t k) {
    static const Rational kZero(0);
    return k < row.size() ? row[k] : kZero;
}

namespace {

// The dictionary: basic variable of row i = D[i][0] + sum over j of D[i][j] * (nonbasic j);
// the objective z = Z[0] + sum over j of Z[j] * (nonbasic j). Variables 0..n-1 are x1..xn,
// n..n+m-1 the slacks of the rows.
class Dictionary {
public:
    Dictionary(const ExactRows& rows, const std::vector<Rational>& c, std::size_t n)
        : n_(n), m_(rows.size()), D_(m_, std::vector<Rational>(n + 1)), Z_(n + 1),
          basic_(m_), nonbasic_(n) {
        for (std::size_t i = 0; i < m_; ++i) {
            basic_[i] = n + i;
            D_[i][0] = RowEntry(rows[i], 0);
            for (std::size_t j = 1; j <= n; ++j) D_[i][j] = -RowEntry(rows[i], j);
        }
        for (std::size_t j = 0; j < n; ++j) {
            nonbasic_[j] = j;
            Z_[j + 1] = j < c.size() ? c[j] : Rational(0);
        }
    }

    // Phase 1, the dual simplex method on the objective 0 under Bland's rule: the infeasible
    // basic variable of least number leaves, the raising column of least number enters.
    ExactLpResult::Status MakeFeasible(ExactLpResult& out, std::size_t& pivots, std::size_t limit) {
        for (;;) {
            std::size_t r = m_;
            for (std::size_t i = 0; i < m_; ++i)
                if (sgn(D_[i][0]) < 0 && (r == m_ || basic_[i] < basic_[r])) r = i;
            if (r == m_) return ExactLpResult::Status::Optimal;
            std::size_t col = 0;
            for (std::size_t j = 1; j <= n_; ++j)
                if (sgn(D_[r][j]) > 0 && (col == 0 || nonbasic_[j - 1] < nonbasic_[col - 1])) col = j;
            if (col == 0) {
                // basic_r - sum D[r][j] nonbasic_j = D[r][0] < 0 with every weight >= 0.
                out.y.assign(m_, Rational(0));
                if (basic_[r] >= n_) out.y[basic_[r] - n_] = 1;
                for (std::size_t j = 1; j <= n_; ++j)
                    if (nonbasic_[j - 1] >= n_) out.y[nonbasic_[j - 1] - n_] = -D_[r][j];
                return ExactLpResult::Status::Infeasible;
            }
            if (++pivots > limit || !Pivot(r, col)) return ExactLpResult::Status::GaveUp;
        }
    }

    // Phase 2, the primal simplex method under Bland's rule.
    ExactLpResult::Status Maximise(ExactLpResult& out, std::size_t& pivots, std::size_t limit) {
        for (;;) {
            std::size_t col = 0;
            for (std::size_t j = 1; j <= n_; ++j)
                if (sgn(Z_[j]) > 0 && (col == 0 || nonbasic_[j - 1] < nonbasic_[col - 1])) col = j;
            if (col == 0) {
                out.y.assign(m_, Rational(0));
                for (std::size_t j = 1; j <= n_; ++j)
                    if (nonbasic_[j - 1] >= n_) out.y[nonbasic_[j - 1] - n_] = -Z_[j];
                out.value = Z_[0];
                out.x = Point();
                return ExactLpResult::Status::Optimal;
            }
            std::size_t r = m_;
            Rational best, ratio;
            for (std::size_t i = 0; i < m_; ++i) {
                if (sgn(D_[i][col]) >= 0) continue;
                ratio = D_[i][0] / -D_[i][col];
                if (r == m_ || ratio < best || (ratio == best && basic_[i] < basic_[r])) {
                    r = i;
                    best = ratio;
                }
            }
            if (r == m_) {
                out.x = Point();
                out.ray.assign(n_, Rational(0));
                if (nonbasic_[col - 1] < n_) out.ray[nonbasic_[col - 1]] = 1;
                for (std::size_t i = 0; i < m_; ++i)
                    if (basic_[i] < n_) out.ray[basic_[i]] = D_[i][col];
                return ExactLpResult::Status::Unbounded;
            }
            if (++pivots > limit || !Pivot(r, col)) return ExactLpResult::Status::GaveUp;
        }
    }

private:
    std::vector<Rational> Point() const {
        std::vector<Rational> x(n_, Rational(0));
        for (std::size_t i = 0; i < m_; ++i)
            if (basic_[i] < n_) x[basic_[i]] = D_[i][0];
        return x;
    }

    // Exchanges the basic variable of row r with the nonbasic variable of column col.
    bool Pivot(std::size_t r, std::size_t col) {
        std::vector<Rational>& p = D_[r];
        const Rational a = p[col];
        // nonbasic_col = (basic_r - D0 - sum over other j of D_j nonbasic_j) / a. The columns
        // with a zero in that row add nothing to the rows it is put into, so they are left out.
        live_.clear();
        for (std::size_t j = 0; j <= n_; ++j) {
            if (j == col) {
                mpq_inv(p[j].get_mpq_t(), a.get_mpq_t());
            } else if (sgn(p[j]) != 0) {
                mpq_div(p[j].get_mpq_t(), p[j].get_mpq_t(), a.get_mpq_t());
                mpq_neg(p[j].get_mpq_t(), p[j].get_mpq_t());
                live_.push_back(j);
            }
        }
        // row + f * p, as row - p * (-f), entry by entry in machine integers where they fit.
        Rational minusF, scratch;
        const auto substitute = [&](std::vector<Rational>& row) {
            if (sgn(row[col]) == 0) return;
            mpq_neg(minusF.get_mpq_t(), row[col].get_mpq_t());
            for (const std::size_t j : live_) SubtractProduct(row[j], row[j], p[j], minusF, scratch);
            mpq_mul(row[col].get_mpq_t(), row[col].get_mpq_t(), p[col].get_mpq_t());
        };
        // The pivot's work, counted as the solver counts its own (the bits of the pivot row, and
        // a machine word an entry, for every row it is added to).
        std::uint64_t bits = 0;
        for (const Rational& v : p)
            bits += mpz_sizeinbase(v.get_num_mpz_t(), 2) + mpz_sizeinbase(v.get_den_mpz_t(), 2) +
                    kExactEntryWorkBits;
        work_ += bits * (m_ + 1);
        if (work_ > kMaxExactWorkBits) return false;
        for (std::size_t i = 0; i < m_; ++i)
            if (i != r) substitute(D_[i]);
        substitute(Z_);
        std::swap(basic_[r], nonbasic_[col - 1]);
        for (std::size_t i = 0; i < m_; ++i)
            if (!FitsExactBits(D_[i][0])) return false;
        return FitsExactBits(Z_[0]);
    }

    std::size_t n_, m_;
    std::vector<std::vector<Rational>> D_;
    std::vector<Rational> Z_;
    std::vector<std::size_t> basic_, nonbasic_;
    std::vector<std::size_t> live_;  // the pivot row's columns other than the pivot's with a non-zero
    std::uint64_t work_ = 0;
};

// sum += a * b, nothing to do where a factor is zero (most entries of a sparse problem).
void AddProduct(Rational& sum, const Rational& a, const Rational& b, Rational& product) {
    if (sgn(a) == 0 || sgn(b) == 0) return;
    mpq_mul(product.get_mpq_t(), a.get_mpq_t(), b.get_mpq_t());
    mpq_add(sum.get_mpq_t(), sum.get_mpq_t(), product.get_mpq_t());
}

// a·v over columns 1..n of the row (missing entries 0).
void RowTimes(const std::vector<Rational>& row, std::size_t n, const std::vector<Rational>& v,
              Rational& sum, Rational& product) {
    sum = 0;
    const std::size_t width = std::min(row.size(), n + 1);
    for (std::size_t j = 1; j < width; ++j) AddProduct(sum, row[j], v[j - 1], product);
}

// y·A over columns 1..n, and y·b.
void Combine(const ExactRows& rows, std::size_t n, const std::vector<Rational>& y,
             std::vector<Rational>& yA, Rational& yb) {
    yA.assign(n, Rational(0));
    yb = 0;
    Rational product;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (sgn(y[i]) == 0) continue;
        yb += y[i] * RowEntry(rows[i], 0);
        const std::size_t width = std::min(rows[i].size(), n + 1);
        for (std::size_t j = 1; j < width; ++j) AddProduct(yA[j - 1], y[i], rows[i][j], product);
    }
}

bool NonNegative(const std::vector<Rational>& v) {
    return std::all_of(v.begin(), v.end(), [](const Rational& e) { return sgn(e) >= 0; });
}

}  // namespace

ExactLpResult SolveExactLp(const ExactRows& rows, const std::vector<Rational>& c, std::size_t n,
                           std::size_t pivotLimit) {
    ExactLpResult out;
    Dictionary d(rows, c, n);
    std::size_t pivots = 0;
    out.status = d.MakeFeasible(out, pivots, pivotLimit);
    if (out.status != ExactLpResult::Status::Optimal) return out;
    out.status = d.Maximise(out, pivots, pivotLimit);
    return out;
}

bool VerifyFarkas(const ExactRows& rows, std::size_t n, const std::vector<Rational>& y) {
    if (y.size() != rows.size() || !NonNegative(y)) return false;
    std::vector<Rational> yA;
    Rational yb;
    Combine(rows, n, y, yA, yb);
    return NonNegative(yA) && sgn(yb) < 0;
}

bool VerifyDualBound(const ExactRows& rows, std::size_t n, const std::vector<Rational>& c,
                     const std::vector<Rational>& y, const Rational& bound) {
    if (y.size() != rows.size() || !NonNegative(y)) return false;
    std::vector<Rational> yA;
    Rational yb;
    Combine(rows, n, y, yA, yb);
    for (std::size_t j = 0; j < n; ++j)
        if (yA[j] < (j < c.size() ? c[j] : Rational(0))) return false;
    return yb <= bound;
}

bool VerifyRay(const ExactRows& rows, std::size_t n, const std::vector<Rational>& c,
               const std::vector<Rational>& d) {
    if (d.size() != n || !NonNegative(d)) return false;
    Rational ad, product;
    for (const auto& row : rows) {
        RowTimes(row, n, d, ad, product);
        if (sgn(ad) > 0) return false;
    }
    Rational cd = 0;
    for (std::size_t j = 0; j < n && j < c.size(); ++j) cd += c[j] * d[j];
    return sgn(cd) > 0;
}

bool PointMeetsRows(const ExactRows& rows, std::size_t n, const std::vector<Rational>& x) {
    if (x.size() != n || !NonNegative(x)) return false;
    Rational ax, product;
    for (const auto& row : rows) {
        RowTimes(row, n, x, ax, product);
        if (ax > RowEntry(row, 0)) return false;
    }
    return true;
}

}  // namespace ilp
