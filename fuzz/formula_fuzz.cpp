// Fuzzes the formula reader: any text gives either a problem or a list of located faults, never
// both and never neither; faults are in order, at real places, in clean UTF-8; a problem has the
// counts, sizes, senses and marks promised, and every number is the nearest double of its text's
// exact value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "problem_file/formula.h"
#include "texts/exact_text.h"
#include "texts/number_text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsCleanUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7F) return false;
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// The number's double is the nearest to the exact value of its text.
void CheckNumber(double value, const std::string& text) {
    Check(std::isfinite(value));
    Check(ilp::StrToFloat(text, '.') == value);
    Check(ilp::NearestDouble(ilp::StrToRational(text, '.')) == value ||
          (value == 0 && ilp::StrToRational(text, '.') == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ilp::Language language = (data[0] & 1) ? ilp::Language::English : ilp::Language::Russian;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ilp::FormulaResult r = ilp::ParseFormula(text, language);
    Check(r.problem.has_value() != !r.errors.empty());

    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    int lastLine = 0, lastColumn = 0;
    for (const ilp::LocatedError& e : r.errors) {
        Check(e.line >= 1 && static_cast<std::size_t>(e.line) <= lines);
        Check(e.column >= 1 && static_cast<std::size_t>(e.column) <= text.size() + 1);
        Check(e.line > lastLine || (e.line == lastLine && e.column >= lastColumn));
        lastLine = e.line;
        lastColumn = e.column;
        Check(!e.message.empty() && IsCleanUtf8(e.message));
    }
    // At most one fault a line and one an unknown name of a declaration, three of the whole text.
    Check(r.errors.size() <= text.size() + 3);
    if (!r.problem) return 0;

    const ilp::StoredProblem& p = *r.problem;
    Check(p.n >= 1 && p.n <= 100 && p.m >= 1 && p.m <= 100);
    Check(p.methodCode == 1 || p.methodCode == 2);
    const auto n = static_cast<std::size_t>(p.n), m = static_cast<std::size_t>(p.m);
    Check(p.objective.size() == n && p.objectiveTexts.size() == n);
    Check(p.constraints.size() == m && p.constraintTexts.size() == m && p.senses.size() == m);
    Check(p.marks.size() == n + m);
    for (std::size_t k = n; k < n + m; ++k) Check(!p.marks[k]);
    Check(p.variableNames.empty() || p.variableNames.size() == n);
    for (const std::string& name : p.variableNames) Check(!name.empty() && IsCleanUtf8(name));
    for (std::size_t j = 0; j < n; ++j) CheckNumber(p.objective[j], p.objectiveTexts[j]);
    for (std::size_t i = 0; i < m; ++i) {
        Check(p.constraints[i].size() == n + 1 && p.constraintTexts[i].size() == n + 1);
        for (std::size_t j = 0; j <= n; ++j) CheckNumber(p.constraints[i][j], p.constraintTexts[i][j]);
    }
    return 0;
}
