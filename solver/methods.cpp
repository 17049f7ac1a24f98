/*
 * Keeps the five method entries in one static array and answers each lookup by walking it,
 * returning a pointer into the array or nullptr when nothing matches. The name and heading getters
 * pick the English or the Russian text by language; the name lookup, and MethodFromText through
 * it, compare with the Russian name only.
 */
#include "solver/methods.h"

namespace ilp {
namespace {

// Entries follow MethodInfo's field order, with codes 1..5 in order. A pass limit of 0 defers to
// the solve's options, so only Gomory 3 and Dantzig carry their own.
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

const char* MethodName(const MethodInfo& method, Language language) {
    // Any language but English gets the Russian text.
    return language == Language::English ? method.englishName : method.name;
}

const char* MethodHeading(const MethodInfo& method, Language language) {
    return language == Language::English ? method.englishHeading : method.heading;
}

const MethodInfo* FindMethod(Method method) {
    for (const MethodInfo& m : kMethods)
        if (m.method == method) return &m;
    return nullptr;
}

const MethodInfo* MethodByCode(std::int32_t code) {
    for (const MethodInfo& m : kMethods)
        if (m.code == code) return &m;
    return nullptr;
}

const MethodInfo* MethodByName(std::string_view text) {
    // Exact comparison with no trimming or case folding, so English names never match.
    for (const MethodInfo& m : kMethods)
        if (text == m.name) return &m;
    return nullptr;
}

Method MethodFromText(std::string_view text) {
    const MethodInfo* m = MethodByName(text);
    return m ? m->method : Method::None;
}

}  // namespace ilp
