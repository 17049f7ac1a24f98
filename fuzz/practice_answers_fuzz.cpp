// Fuzzes the reading of a learner's answers and of a saved practice: any bytes go through the
// guarded JSON reader; a value read becomes steps (or a fault with its place) checked on the
// textbook problem, or a practice resumed. Nothing may end the process, throw past the readers'
// documented exceptions, or go without its message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "practice/session.h"
#include "practice/steps.h"
#include "texts/json_input.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

ilp::ProblemInput Textbook() {
    ilp::ProblemInput p;
    p.n = 2;
    p.m0 = 2;
    p.maximise = true;
    p.objective = {5, 4};
    p.objectiveTexts = {"5", "4"};
    p.constraints = {{24, 6, 4}, {6, 1, 2}};
    p.constraintTexts = {{"24", "6", "4"}, {"6", "1", "2"}};
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte: answers (even) or a saved practice (odd), and the follow-through.
    const bool saved = (data[0] & 1) != 0;
    const bool own = (data[0] & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    ilp::JsonFault fault;
    const auto value = ilp::ParseJsonInput(bytes, fault, ilp::Language::English);
    if (!value) {
        Check(!fault.what.empty());
        Check(fault.byte <= bytes.size() + 1);
        Check((fault.line == 0) == (fault.byte == 0));
        return 0;
    }
    if (saved) {
        std::string error;
        try {
            const auto session =
                ilp::practice::Session::Resume(*value, error, ilp::Language::English);
            Check(session.has_value() || !error.empty());
        } catch (const nlohmann::json::exception&) {
            // A malformed saved practice: documented, turned into a message by its callers.
        }
        return 0;
    }
    ilp::practice::StepsFault stepsFault;
    const auto steps = ilp::practice::ReadSteps(*value, stepsFault, ilp::Language::English);
    if (!steps) {
        Check(!stepsFault.what.empty() && !stepsFault.field.empty() && stepsFault.step >= -1);
        return 0;
    }
    std::string error;
    auto session = ilp::practice::Session::Start(Textbook(), ilp::Method::Gomory1, {}, error);
    Check(session.has_value());
    session->SetAskTables(false);
    const ilp::practice::CheckResult result = ilp::practice::CheckSteps(
        *session, *steps,
        own ? ilp::practice::FollowThrough::Own : ilp::practice::FollowThrough::Corrected);
    Check(result.right >= 0 && result.right <= result.total);
    Check(result.steps.size() >= steps->size());
    Check(!result.firstWrong ||
          (*result.firstWrong >= 0 &&
           static_cast<std::size_t>(*result.firstWrong) < result.steps.size()));
    Check(!ilp::practice::CheckJson(result, ilp::Language::English).dump().empty());
    return 0;
}
