#include "runner/solve_runner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "check/answer_check.h"
#include "runner/problem_conversion.h"
#include "runner/solve_command.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// Gomory's third algorithm keeps its table integral: every number of the problem must be an
// integer (exactly, from its text, in exact mode). What is wrong, in `language`; empty when
// nothing is.
std::string AllIntegerRefusal(const ProblemInput& input, bool exact, Language language) {
    const auto fractional = [&](const std::vector<double>& values,
                                const std::vector<std::string>* texts, std::size_t k) {
        if (exact) return !IsInteger(EnteredRational(values, texts, k, input.textSeparator));
        const double v = k < values.size() ? values[k] : 0.0;
        return std::isfinite(v) && v != std::floor(v);
    };
    const auto shown = [&](const std::vector<double>& values, const std::vector<std::string>* texts,
                           std::size_t k) {
        if (texts != nullptr && k < texts->size() && !(*texts)[k].empty()) return (*texts)[k];
        return FloatToStr(k < values.size() ? values[k] : 0.0, input.textSeparator);
    };
    const std::size_t n = static_cast<std::size_t>(std::max(input.n, 0));
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(input.m0, 0)); ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            i < input.constraints.size() ? input.constraints[i] : kNone;
        const std::vector<std::string>* texts =
            i < input.constraintTexts.size() ? &input.constraintTexts[i] : nullptr;
        for (std::size_t q = 0; q <= n; ++q)
            if (fractional(row, texts, q))
                return Message(Msg::ThirdAlgorithmFractionalRow, language,
                               {std::to_string(i + 1), shown(row, texts, q)});
    }
    for (std::size_t j = 0; j < n; ++j)
        if (fractional(input.objective, &input.objectiveTexts, j))
            return Message(
                Msg::ThirdAlgorithmFractionalObjective, language,
                {"x" + std::to_string(j + 1), shown(input.objective, &input.objectiveTexts, j)});
    return {};
}

// The host of a solve that writes no report: the exact solve behind a double-mode verdict. It
// passes the cancel question on to the host of the solve it checks.
class QuietHost final : public SolverHost {
public:
    explicit QuietHost(SolverHost& outer) : outer_(outer) {}
    std::string_view MethodText() override { return outer_.MethodText(); }
    bool PrintAllIterations() override { return false; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}
    bool CancelRequested() override { return outer_.CancelRequested(); }

private:
    SolverHost& outer_;
};

// The verdict check of an Unsolvable solve; for a double-mode verdict it cannot confirm, the
// exact solve of the same request decides.
VerdictCheck CheckUnsolvable(const ProblemInput& problem, Method method,
                             const SolveOptions& options, const SolveOutcome& outcome,
                             SolverHost& host) {
    VerdictCheck check = CheckVerdict(problem, method, outcome, options.language);
    if (check.confirmed || options.exact) return check;
    SolveOptions exact = options;
    exact.exact = true;
    exact.explain = false;
    QuietHost quiet(host);
    const SolveOutcome again = RunSolveCommand(problem, quiet, exact);
    if (again.status == SolveStatus::Finished &&
        CheckOutcome(problem, method, again, options.language).Passed()) {
        check.exactOptimum = again.exactValue;
    } else if (again.status == SolveStatus::Unsolvable) {
        VerdictCheck confirmed = CheckVerdict(problem, method, again, options.language);
        confirmed.byExactSolve = true;
        if (confirmed.confirmed) return confirmed;
        check.failure = confirmed.failure;
    } else {
        check.failure = Text(Msg::UnsolvableCheckExactUnfinished, options.language);
    }
    return check;
}

}  // namespace

SolveResult RunSolve(const SolveRequest& request, SolverHost& host, SolveObserver* writer,
                     const RunHooks& hooks) {
    SolveResult result;
    SolveOptions options = request.options;
    options.method = request.method;
    const MethodInfo* method = FindMethod(request.method);
    const bool sized = CheckProblemSize(request.problem, options.language).empty();
    const auto refuse = [&](std::string why) {
        result.outcome.status = SolveStatus::NotRun;
        result.outcome.error = std::move(why);
        if (hooks.solved) hooks.solved();
        return result;
    };
    // In exact mode a number too long for its arithmetic is refused as it is read, before any
    // of the checks below computes with it.
    if (options.exact && sized) {
        std::string why = ExactSizeFault(request.problem, options.language);
        if (!why.empty()) return refuse(std::move(why));
    }
    // Rows no point can meet are refused before anything is solved, each with what to do.
    if (method != nullptr && sized) {
        RowFindings findings = CheckEnteredRows(request.problem, request.method, options.language);
        result.warnings = std::move(findings.warnings);
        if (!findings.errors.empty()) {
            std::string why;
            for (const std::string& error : findings.errors)
                why += (why.empty() ? "" : "\n") + error;
            return refuse(std::move(why));
        }
    }
    // The methods solve rows b >= a·x only: the entered rows are converted first, and the
    // answer check and the independent optimum read the same converted problem.
    MethodForm form;
    const bool converted = sized && NeedsMethodForm(request.problem, request.method);
    if (converted) {
        form = ToMethodForm(request.problem, request.method);
        options.conversion = &form.conversion;
    }
    const ProblemInput& problem = converted ? form.problem : request.problem;
    // An all-integer method on fractional data would end with an answer that fails its own
    // check: it is refused before anything is solved, with what to do instead.
    if (method != nullptr && method->loop == MethodLoop::AllIntegerCuts && sized) {
        std::string refusal = AllIntegerRefusal(problem, options.exact, options.language);
        if (!refusal.empty()) return refuse(std::move(refusal));
    }
    result.outcome = RunSolveCommand(problem, host, options, writer);
    const SolveOutcome& outcome = result.outcome;
    if (hooks.solved) hooks.solved();
    if (outcome.status == SolveStatus::Finished)
        result.check = CheckOutcome(problem, request.method, outcome, options.language);
    if (outcome.status == SolveStatus::Unsolvable)
        result.verdict = CheckUnsolvable(problem, request.method, options, outcome, host);
    // The independent optimum comes after the method's own solve, never in its place; a solve
    // that was cancelled or never ran has nothing to compare.
    const bool compared =
        outcome.status == SolveStatus::Finished || outcome.status == SolveStatus::Unsolvable ||
        outcome.status == SolveStatus::PassLimit || outcome.status == SolveStatus::OutOfRange;
    if (request.independent && compared && !(hooks.cancelled && hooks.cancelled()))
        result.independent = SolveIndependently(problem, request.method, outcome.valueSets,
                                                &outcome, hooks.cancelled);
    return result;
}

}  // namespace ilp
