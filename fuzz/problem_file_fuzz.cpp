// Fuzzes the problem-file reader: any bytes either give a complete problem or one error, and a
// problem that was read writes out to a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "problem_file/problem_file.h"
#include "algorithm/methods.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

void CheckResult(const ilp::ReadResult& r) {
    Check(r.problem.has_value() != r.error.has_value());
    if (r.error) {
        Check(!r.error->message.empty());
        Check(IsUtf8(r.error->message));
        for (char c : r.error->message) Check(static_cast<unsigned char>(c) >= 0x20);
        return;
    }
    const ilp::StoredProblem& p = *r.problem;
    Check(p.n >= 1 && p.n <= 100 && p.m >= 1 && p.m <= 100);
    Check(p.objective.size() == static_cast<std::size_t>(p.n));
    Check(p.constraints.size() == static_cast<std::size_t>(p.m));
    for (const auto& row : p.constraints) Check(row.size() == static_cast<std::size_t>(p.n) + 1);
    const ilp::MethodInfo* method = ilp::MethodByCode(p.methodCode);
    const bool marked = method != nullptr && method->usesMarks;
    Check(p.marks.size() == (marked ? static_cast<std::size_t>(p.n + p.m) : 0u));
    if (p.valueSetWords)
        for (const auto& w : *p.valueSetWords) Check(!w.empty() && w.size() <= 99 && w[0] != '.');
}

/// The code a file without a known method is saved with: the first method that takes value sets
/// when the block was read, otherwise the first that takes neither marks nor value sets.
std::int32_t FallbackCode(bool valueSets) {
    for (const ilp::MethodInfo& m : ilp::AllMethods())
        if (m.usesValueSets == valueSets && !m.usesMarks) return m.code;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool callerDalton : {false, true}) {
        ilp::ReadOptions options;
        options.callerMethodIsDaltonLlewellyn = callerDalton;
        const ilp::ReadResult r = ilp::ParseProblemFile(bytes, options);
        CheckResult(r);
        if (!r.problem) continue;

        // Written and read again: the file is accepted, and from then on nothing changes.
        ilp::StoredProblem p = *r.problem;
        if (ilp::MethodByCode(p.methodCode) == nullptr)
            p.methodCode = FallbackCode(p.valueSetWords.has_value());
        const std::string first = ilp::FormatProblemFile(p);
        const ilp::ReadResult again = ilp::ParseProblemFile(first);
        Check(again.problem.has_value());
        Check(again.problem->methodCode == p.methodCode);
        Check(again.problem->marks == p.marks);
        Check(again.problem->valueSetWords == p.valueSetWords);
        const std::string second = ilp::FormatProblemFile(*again.problem);
        const ilp::ReadResult third = ilp::ParseProblemFile(second);
        Check(third.problem.has_value());
        Check(ilp::FormatProblemFile(*third.problem) == second);
    }
    return 0;
}
