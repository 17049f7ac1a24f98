/*
 * Runs every method on one problem through RunSolve with a host that writes no report and two
 * observers: TraceMeasure for counts and sizes, BoundTrace for the objective's bounds. It collects
 * one entry per method along with the reference result. The reference method is chosen and its
 * stated integrality worked out before any method runs. The reference's independent result comes
 * from that method's own run when the runner produced one, and otherwise from a separate
 * SolveIndependently call. The cancel flag is checked before each method and after the loop.
 */
#include "teach/compare.h"

#include <algorithm>
#include <chrono>

#include "algorithm/value_sets.h"
#include "report/json_steps.h"
#include "runner/problem_conversion.h"
#include "runner/solve_runner.h"
#include "teach/bound_trace.h"
#include "teach/integrality.h"
#include "teach/silent_host.h"
#include "teach/trace_measure.h"

namespace ilp {
namespace {

// Elapsed time in milliseconds, measured on the steady clock so it does not jump when the system
// clock is changed.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

// Methods that were not run get their own names; a method that ran reports its solve status as
// SolveStatusName words it.
std::string CompareStatusName(const MethodComparison& entry) {
    switch (entry.kind) {
        case CompareKind::NeedsMarks:
            return "needs-marks";
        case CompareKind::NotApplicable:
            return "not-applicable";
        case CompareKind::Ran:
            break;
    }
    return std::string(SolveStatusName(entry.status));
}

Comparison CompareMethods(const CompareRequest& request) {
    Comparison result;
    // Falls back to the method of code 1 when no file method is given or the given one needs marks
    // the problem lacks.
    const MethodInfo* reference = request.fileMethod;
    if (reference == nullptr || IntegralityMissing(*reference, request.problem))
        reference = MethodByCode(1);
    result.referenceMethod = reference;
    result.variables = request.problem.n;
    {
        const std::int32_t n = std::max(request.problem.n, 0), m0 = std::max(request.problem.m0, 0);
        std::vector<ValueSet> sets;
        if (reference->usesValueSets) {
            // Every set starts with slot 0 = 1, so only slot 1 (the value 0) is in use until
            // ReadValueSets reads the problem's sets into them.
            ValueSet empty{};
            empty[0] = 1;
            sets.assign(static_cast<std::size_t>(n + m0), empty);
            ReadValueSets(sets, request.problem.valueSets);
        }
        result.referenceDemands =
            StatedIntegrality(*reference, n, m0, request.problem.intMarks, sets);
    }

    const auto cancelled = [&request] {
        return request.cancel != nullptr && request.cancel->load();
    };
    for (const MethodInfo& method : AllMethods()) {
        if (cancelled()) {
            result.cancelled = true;
            break;
        }
        MethodComparison entry;
        entry.method = &method;
        entry.variables = request.problem.n;
        const bool isReference = &method == reference;
        if (IntegralityMissing(method, request.problem)) {
            entry.kind = CompareKind::NeedsMarks;
            result.methods.push_back(std::move(entry));
            continue;
        }
        SolveRequest solve;
        solve.problem = request.problem;
        solve.method = method.method;
        solve.options.exact = request.exact;
        solve.options.maxPasses = request.maxPasses;
        solve.options.timeLimit = request.timeLimit;
        solve.options.language = request.language;
        solve.options.cancel = request.cancel;
        // Only the reference method's run asks the runner for the independent result as well.
        solve.independent = isReference;
        if (request.progress) request.progress(method.code);
        SilentHost host(method);
        TraceMeasure measure;
        BoundTrace bounds;
        ObserverList observers;
        observers.Add(measure);
        observers.Add(bounds);
        const auto start = std::chrono::steady_clock::now();
        double solvedAt = 0;
        RunHooks hooks;
        // Set when the method's own solve ends, so total - solvedAt below is the time the runner
        // then spent on the independent result; it stays 0 if the hook never fires.
        hooks.solved = [&] { solvedAt = MillisecondsSince(start); };
        hooks.cancelled = cancelled;
        const SolveResult solved = RunSolve(solve, host, &observers, hooks);
        const double total = MillisecondsSince(start);
        const SolveOutcome& outcome = solved.outcome;
        entry.status = outcome.status;
        // A refused method keeps the runner's status and reason but is marked NotApplicable, which
        // also skips its integral-slack rows below.
        if (outcome.status == SolveStatus::NotRun || outcome.status == SolveStatus::TooLarge) {
            entry.kind = CompareKind::NotApplicable;
            entry.reason = outcome.error;
        }
        if (outcome.status == SolveStatus::Finished) {
            entry.objective = outcome.value;
            entry.exactObjective = outcome.exactValue;
            entry.x = outcome.x;
        }
        if (entry.kind == CompareKind::Ran)
            entry.integralSlackRows = RowsSolvedWithIntegralSlacks(request.problem, method.method);
        entry.cuts = measure.Cuts();
        entry.pivots = measure.Pivots();
        entry.numeratorBits = measure.NumeratorBits();
        entry.denominatorBits = measure.DenominatorBits();
        entry.milliseconds = solvedAt;
        entry.relaxationBound = bounds.Relaxation();
        entry.bounds = bounds.Bounds();
        // Once cancelled, the reference work is skipped and `independent` stays not run.
        if (isReference && !cancelled()) {
            if (solved.independent) {
                result.independent = *solved.independent;
                result.independentMilliseconds = total - solvedAt;
            } else {
                // The reference method did not get as far as a verdict: the reference runs on
                // its own.
                if (request.progress) request.progress(0);
                const auto again = std::chrono::steady_clock::now();
                // The separate run solves the problem in the method's form when the method needs
                // one, using the value sets the solve produced.
                const ProblemInput form = NeedsMethodForm(request.problem, method.method)
                                              ? ToMethodForm(request.problem, method.method).problem
                                              : request.problem;
                result.independent =
                    SolveIndependently(form, method.method, outcome.valueSets, nullptr, cancelled);
                result.independentMilliseconds = MillisecondsSince(again);
            }
        }
        result.methods.push_back(std::move(entry));
    }
    // Catches a cancel that came during the last method, since the loop checks only before each
    // method.
    if (cancelled()) result.cancelled = true;
    return result;
}

}  // namespace ilp
