// Fuzzes the .tsk reader as the command line and the window call it, rows with their senses:
// any bytes give a problem or one error; a problem has a sense a row (or none, all rows <=), the
// same rows the reader without senses gives in the methods' form, and writes out to a file that
// reads back with the same rows and senses. Exact mode's size check of its numbers never fails to
// answer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "algorithm/methods.h"
#include "problem_file/problem_file.h"
#include "texts/exact_text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ilp::ReadOptions keep;
    keep.keepSenses = true;
    const ilp::ReadResult r = ilp::ParseProblemFile(bytes, keep);
    Check(r.problem.has_value() != r.error.has_value());
    const ilp::ReadResult methodsForm = ilp::ParseProblemFile(bytes);
    Check(methodsForm.problem.has_value() == r.problem.has_value());
    if (!r.problem) {
        Check(!r.error->message.empty());
        for (char c : r.error->message) Check(static_cast<unsigned char>(c) >= 0x20);
        return 0;
    }
    const ilp::StoredProblem& p = *r.problem;
    Check(p.n >= 1 && p.n <= 100 && p.m >= 1 && p.m <= 100);
    Check(p.constraints.size() == static_cast<std::size_t>(p.m));
    Check(p.senses.empty() || p.senses.size() == static_cast<std::size_t>(p.m));
    std::size_t equalities = 0;
    for (const ilp::RowSense s : p.senses) {
        Check(s == ilp::RowSense::LessEqual || s == ilp::RowSense::GreaterEqual ||
              s == ilp::RowSense::Equal);
        equalities += s == ilp::RowSense::Equal ? 1 : 0;
    }
    // Without senses an = row is itself and its negation.
    Check(methodsForm.problem->constraints.size() == p.constraints.size() + equalities);

    const ilp::ProblemInput input = ilp::ToProblemInput(p, p.minimise);
    const std::string exactFault = ilp::ExactSizeFault(input, ilp::Language::English);
    if (!exactFault.empty()) Check(exactFault.find("16384 bits") != std::string::npos);

    if (ilp::MethodByCode(p.methodCode) == nullptr) return 0;
    const std::string written = ilp::FormatProblemFile(p);
    const ilp::ReadResult again = ilp::ParseProblemFile(written, keep);
    Check(again.problem.has_value());
    Check(again.problem->m == p.m && again.problem->n == p.n);
    // A file whose rows are all <= may or may not say so; any other sense is written and read back.
    bool allLess = true;
    for (const ilp::RowSense s : p.senses) allLess = allLess && s == ilp::RowSense::LessEqual;
    if (!allLess) Check(again.problem->senses == p.senses);
    for (const ilp::RowSense s : again.problem->senses)
        Check(!allLess || s == ilp::RowSense::LessEqual);
    Check(again.problem->minimise == p.minimise);
    return 0;
}
