/*
 * Holds the table of the five methods, looks entries up by Method or by code, and derives
 * per-variable integrality from a method's rule. DemandedIntegrality gives what the method
 * enforces on x1..xn and the slacks. StatedIntegrality starts from that but frees every slack
 * under AllVariables. RowsDemandingMore compares the two, which must be built for the same n and
 * m0, to find rows whose slack the method forces integral when the row's data do not already make
 * it so.
 */
#include "algorithm/methods.h"

#include <algorithm>
#include <cmath>

namespace ilp {
namespace {

// Entries follow the code order 1..5. Only Gomory2 uses marks and only DaltonLlewellyn uses value
// sets; Gomory3 and Dantzig carry their own pass limit, and the others take 0 so the limit comes
// from the options.
constexpr MethodInfo kMethods[] = {
    {Method::Gomory1, 1, "Первый алгоритм Гомори", "Решение задачи по первому алгоритму Гомори:",
     "Gomory's first algorithm", "Solving the problem by Gomory's first algorithm:",
     MethodLoop::DualSimplexWithCuts, CutKind::GomoryFirst, Integrality::AllVariables, 0, false,
     false},
    {Method::Gomory2, 2, "Второй алгоритм Гомори", "Решение задачи по второму алгоритму Гомори:",
     "Gomory's second algorithm", "Solving the problem by Gomory's second algorithm:",
     MethodLoop::DualSimplexWithCuts, CutKind::GomorySecond, Integrality::Marked, 0, true, false},
    {Method::Gomory3, 3, "Третий алгоритм Гомори", "Решение задачи по третьему алгоритму Гомори:",
     "Gomory's third algorithm", "Solving the problem by Gomory's third algorithm:",
     MethodLoop::AllIntegerCuts, CutKind::AllInteger, Integrality::AllVariables, kFixedPassLimit,
     false, false},
    {Method::Dantzig, 4, "Алгоритм Данцига", "Решение задачи по алгоритму Данцига:",
     "Dantzig's cut", "Solving the problem by Dantzig's cut:",
     MethodLoop::DualSimplexWithCuts, CutKind::Dantzig, Integrality::AllVariables, kFixedPassLimit,
     false, false},
    {Method::DaltonLlewellyn, 5, "Алгоритм Дальтона и Ллевелина",
     "Решение задачи по алгоритму Дальтона и Ллевелина:",
     "Dalton and Llewellyn's cut", "Solving the problem by Dalton and Llewellyn's cut:", MethodLoop::DualSimplexWithCuts,
     CutKind::DaltonLlewellyn, Integrality::ValueSets, 0, false, true},
};

}  // namespace

std::span<const MethodInfo> AllMethods() { return kMethods; }

// A linear scan over the five entries; an unmatched method, such as Method::None, gives nullptr.
const MethodInfo* FindMethod(Method method) {
    for (const MethodInfo& m : kMethods)
        if (m.method == method) return &m;
    return nullptr;
}

// Any code outside the table, such as 0 or 6, gives nullptr.
const MethodInfo* MethodByCode(std::int32_t code) {
    for (const MethodInfo& m : kMethods)
        if (m.code == code) return &m;
    return nullptr;
}

std::vector<Demand> DemandedIntegrality(const MethodInfo& method, std::int32_t n, std::int32_t m0,
                                        const std::vector<bool>& marks,
                                        const std::vector<ValueSet>& valueSets) {
    // Negative counts clamp to 0, so n = -1 and m0 = 2 give two entries.
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0)) + std::max(m0, 0);
    std::vector<Demand> demand(count, Demand::Free);
    for (std::size_t k = 0; k < count; ++k) {
        switch (method.integrality) {
            case Integrality::AllVariables: demand[k] = Demand::Integer; break;
            case Integrality::Marked:
                if (k < marks.size() && marks[k]) demand[k] = Demand::Integer;
                break;
            case Integrality::ValueSets:
                // Slot 0 holds the last slot in use and slot 1 the value 0, so a 1 there means no
                // values were listed and the variable stays Free.
                if (k < valueSets.size() && valueSets[k][0] != 1) demand[k] = Demand::ValueSet;
                break;
        }
    }
    return demand;
}

std::vector<Demand> StatedIntegrality(const MethodInfo& method, std::int32_t n, std::int32_t m0,
                                      const std::vector<bool>& marks,
                                      const std::vector<ValueSet>& valueSets) {
    std::vector<Demand> demand = DemandedIntegrality(method, n, m0, marks, valueSets);
    // Only AllVariables differs from the demanded vector: the user stated x1..xn integral, not the
    // slacks at k >= n.
    if (method.integrality == Integrality::AllVariables)
        for (std::size_t k = static_cast<std::size_t>(std::max(n, 0)); k < demand.size(); ++k)
            demand[k] = Demand::Free;
    return demand;
}

std::vector<std::int32_t> RowsDemandingMore(const std::vector<Demand>& demanded,
                                            const std::vector<Demand>& stated, std::int32_t n,
                                            const std::vector<std::vector<double>>& rows) {
    const auto integral = [](double v) { return std::isfinite(v) && v == std::floor(v); };
    std::vector<std::int32_t> more;
    const std::size_t vars = static_cast<std::size_t>(std::max(n, 0));
    for (std::size_t k = vars; k < demanded.size() && k < stated.size(); ++k) {
        // Only a slack the method makes Integer while the user left it Free needs the test.
        if (demanded[k] != Demand::Integer || stated[k] != Demand::Free) continue;
        const std::size_t i = k - vars;
        // A missing row reads as all zeros: b = 0 is integral and no coefficient is nonzero, so it
        // is never listed.
        static const std::vector<double> kNone;
        const std::vector<double>& row = i < rows.size() ? rows[i] : kNone;
        const auto at = [&](std::size_t q) { return q < row.size() ? row[q] : 0.0; };
        // For 3.5 >= x1 + x2, b fails at once. For 4 >= x1 + 0.5x2, the coefficient fails. For 4
        // >= x1 + x2 with x1 and x2 stated integer, the slack is integral of itself and the row is
        // not listed.
        bool ofItself = integral(at(0));
        for (std::size_t j = 0; j < vars && ofItself; ++j) {
            const double a = at(j + 1);
            if (a != 0 && (!integral(a) || stated[j] == Demand::Free)) ofItself = false;
        }
        if (!ofItself) more.push_back(static_cast<std::int32_t>(i + 1));
    }
    return more;
}

}  // namespace ilp
