// The verdict soak: random problems of every class, solved by every method in both number types
// through the solve runner, every verdict checked. Counts answers whose check passed, unsolvable
// verdicts confirmed (by their own evidence or by an exact solve), verdicts shown to be rounding
// errors, verdicts not confirmed, answers that failed their check and solves that did not finish,
// and lists the problems of the last four kinds so that they can be solved again. Not run by the
// tests: it takes minutes.
//
//   verdict_soak [problems per class and method = 2000] [first seed = 1]
//   verdict_soak show CLASS SEED [integral]   prints that problem's rows
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "runner/solve_runner.h"
#include "texts/number_text.h"

namespace {

using ilp::Method;
using ilp::ProblemInput;

// Generate builds one problem of a given class from a seed, and main runs it through RunSolve for
// every class, every method from AllMethods and both number types. Each outcome is sorted into a
// Tally keyed by class, method name and number type. Every case that gets a note becomes a text
// line with its class and seed, which the show mode takes to rebuild the same problem. Generate
// draws only from its own seeded generator, so a seed gives the same problem to every method and
// number type of a class. The tallies are printed in the map's sorted key order, then a total row,
// then the noted cases.
enum class ProblemClass { Packing, Equalities, Covering, Infeasible, Mixed, Unbounded };
// Both loops in main walk this array, so a class missing here is neither soaked nor reachable by
// show.
constexpr ProblemClass kClasses[] = {ProblemClass::Packing,    ProblemClass::Equalities,
                                     ProblemClass::Covering,   ProblemClass::Infeasible,
                                     ProblemClass::Mixed,      ProblemClass::Unbounded};
// These names are what show mode compares against its CLASS argument, and they are the first word
// of each tally key.
const char* ClassName(ProblemClass c) {
    switch (c) {
        case ProblemClass::Packing: return "packing";
        case ProblemClass::Equalities: return "equalities";
        case ProblemClass::Covering: return "covering";
        case ProblemClass::Infeasible: return "infeasible";
        case ProblemClass::Mixed: return "mixed";
        case ProblemClass::Unbounded: return "unbounded";
    }
    return "?";
}

// Adds the row b >= a·x with its texts, as a problem file would give it.
void AddRow(ProblemInput& p, double b, const std::vector<double>& a) {
    // The right-hand side comes first, then the coefficients: b = 12 with a = {3, 4} gives the row
    // {12, 3, 4}, and each text is made by FloatToStr with '.' as separator.
    std::vector<double> row{b};
    row.insert(row.end(), a.begin(), a.end());
    std::vector<std::string> texts;
    for (double v : row) texts.push_back(ilp::FloatToStr(v, '.'));
    p.constraints.push_back(std::move(row));
    p.constraintTexts.push_back(std::move(texts));
    // m0 counts the rows added, and Generate sizes intMarks by n + m0, so every row must pass
    // through here.
    ++p.m0;
}

// A problem of class `c` from `seed`; `integral` keeps every number an integer (the third
// algorithm takes no other).
ProblemInput Generate(ProblemClass c, unsigned seed, bool integral) {
    // Every later draw depends on the order of the draws before it, so reordering any of them
    // changes every problem a listed seed would rebuild.
    std::mt19937 rng(seed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Awkward decimals: two places, as a textbook's data often has.
    const auto decimal = [&](int lo, int hi) {
        // With two places, decimal(0, 9) draws from 0..900 and divides by 100, for example 437
        // giving 4.37; in integral mode it draws a whole number from lo to hi.
        return integral ? static_cast<double>(uniform(lo, hi)) : uniform(lo * 100, hi * 100) / 100.0;
    };
    ProblemInput p;
    p.n = uniform(2, 4);
    for (std::int32_t j = 0; j < p.n; ++j) p.objective.push_back(uniform(1, 9));
    for (double v : p.objective) p.objectiveTexts.push_back(ilp::FloatToStr(v, '.'));
    std::vector<double> a(static_cast<std::size_t>(p.n));
    // This counts loop passes, not rows: Equalities adds two rows per pass and skips a pass, so
    // rows = 3 runs passes 0 and 2 and gives four rows; Covering and Infeasible add an extra row
    // on pass 0.
    const int rows = uniform(2, 4);
    for (int i = 0; i < rows; ++i) {
        switch (c) {
            case ProblemClass::Packing:
            case ProblemClass::Unbounded:
                for (double& v : a) v = decimal(0, 9);
                // A negative first coefficient with b of at least 5 lets x1 grow without limit
                // while the others stay 0, so the region is unbounded along x1.
                if (c == ProblemClass::Unbounded) a[0] = -decimal(1, 3);
                AddRow(p, decimal(5, 40), a);
                break;
            case ProblemClass::Equalities: {
                // a·x = b typed as two opposite rows, b from an integer point when it can be.
                for (double& v : a) v = decimal(0, 7);
                double b = 0;
                // With k_j from 0..3, the point x = k satisfies a·x = b exactly; in one case of
                // four an added offset removes that guarantee.
                for (double v : a) b += v * uniform(0, 3);
                if (uniform(0, 3) == 0) b += decimal(0, 1);
                // Rounding to two places drops the noise the products of decimals leave, so b
                // prints as a two-place number.
                b = std::round(b * 100) / 100;
                AddRow(p, b, a);
                std::vector<double> minus(a);
                for (double& v : minus) v = -v;
                AddRow(p, -b, minus);
                // This skips the next pass, since this pass already added two rows.
                ++i;
                break;
            }
            case ProblemClass::Covering:
                // a·x >= b as -a·x <= -b, with a bounding packing row.
                for (double& v : a) v = -decimal(1, 6);
                // Here -b >= -a·x, that is a·x >= b with b from 3 to 20.
                AddRow(p, -decimal(3, 20), a);
                if (i == 0) {
                    // Only pass 0 adds sum x <= b, so the covering rows have a bounded region.
                    for (double& v : a) v = 1;
                    AddRow(p, decimal(8, 20), a);
                }
                break;
            case ProblemClass::Infeasible:
                // a·x <= b and a·x >= b + d, or a row with no point.
                for (double& v : a) v = decimal(1, 6);
                if (i == 0) {
                    const double b = decimal(3, 20);
                    AddRow(p, b, a);
                    std::vector<double> minus(a);
                    for (double& v : minus) v = -v;
                    // This row says a·x >= b + d with d from 1 to 3, which contradicts the row
                    // just added, so no point satisfies both.
                    AddRow(p, -(b + decimal(1, 3)), minus);
                } else {
                    AddRow(p, decimal(3, 20), a);
                }
                break;
            case ProblemClass::Mixed:
                // Mixed signs and a right-hand side that may be negative can leave the origin
                // outside the region.
                for (double& v : a) v = decimal(-5, 7);
                AddRow(p, decimal(-3, 25), a);
                break;
        }
    }
    if (c == ProblemClass::Mixed) {
        // After the loop `a` still holds the last row; it is overwritten with ones to add sum x <=
        // b as a bound.
        for (double& v : a) v = 1;
        AddRow(p, decimal(6, 25), a);
    }
    // Only this class sets the direction; the rest keep ProblemInput's default.
    if (c == ProblemClass::Unbounded) p.maximise = uniform(0, 1) == 0;
    // The first n marks belong to the variables and are set with chance 3/4; the marks for rows
    // are set with chance 1/4.
    for (std::int32_t k = 0; k < p.n + p.m0; ++k) p.intMarks.push_back(k < p.n ? uniform(0, 3) != 0 : uniform(0, 3) == 0);
    for (std::int32_t j = 1; j <= p.n; ++j) {
        // One variable in three gets no value set; the others get one to four rising values, steps
        // 1 to 3, for example "x2:2,4,5".
        if (uniform(0, 2) == 0) continue;
        p.valueSets += "x" + std::to_string(j) + ":";
        int v = 0;
        for (int k = uniform(1, 4); k > 0; --k) {
            v += uniform(1, 3);
            p.valueSets += std::to_string(v) + (k > 1 ? "," : "");
        }
        p.valueSets += "\r\n";
    }
    // The list of value sets always ends with this line, even when no variable got one.
    p.valueSets += ".\r\n";
    return p;
}

struct Tally {
    long answers = 0, answerFailed = 0, confirmed = 0, confirmedByExactSolve = 0, roundingErrors = 0,
         notConfirmed = 0, unfinished = 0, notRun = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Show needs a class and a seed; any fifth argument selects integral, and an unknown class
    // prints nothing and returns 0.
    if (argc > 3 && std::string(argv[1]) == "show") {
        for (ProblemClass c : kClasses) {
            if (std::string(argv[2]) != ClassName(c)) continue;
            const ProblemInput p = Generate(c, static_cast<unsigned>(std::atol(argv[3])), argc > 4);
            std::printf("%s, n = %d, m = %d\nc:", p.maximise ? "max" : "min", p.n, p.m0);
            for (const auto& t : p.objectiveTexts) std::printf(" %s", t.c_str());
            std::printf("\n");
            for (const auto& row : p.constraintTexts) {
                for (const auto& t : row) std::printf(" %s", t.c_str());
                std::printf("\n");
            }
            std::printf("marks:");
            for (bool mark : p.intMarks) std::printf(" %d", mark ? 1 : 0);
            std::printf("\nvalue sets: %s\n", p.valueSets.c_str());
        }
        return 0;
    }
    // atol turns a non-numeric count into 0, which runs no solves and prints only empty totals.
    const long count = argc > 1 ? std::atol(argv[1]) : 2000;
    const unsigned first = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    std::map<std::string, Tally> tallies;
    std::vector<std::string> cases;
    for (ProblemClass c : kClasses) {
        for (const ilp::MethodInfo& method : ilp::AllMethods()) {
            // Methods whose loop is AllIntegerCuts get integral problems, since that algorithm
            // takes no other numbers.
            const bool integral = method.loop == ilp::MethodLoop::AllIntegerCuts;
            for (bool exact : {false, true}) {
                Tally& t = tallies[std::string(ClassName(c)) + " " + method.englishName +
                                   (exact ? " exact" : " double")];
                for (long k = 0; k < count; ++k) {
                    // Seeds repeat across classes, methods and number types, so a listed seed with
                    // its class rebuilds the problem.
                    const unsigned seed = first + static_cast<unsigned>(k);
                    ilp::SolveRequest request;
                    request.problem = Generate(c, seed, integral);
                    request.method = method.method;
                    request.options.exact = exact;
                    request.options.maxPasses = 200;
                    request.options.language = ilp::Language::English;
                    ilp::bench::DiscardingHost host(false);
                    const ilp::SolveResult result = ilp::RunSolve(request, host);
                    const char* note = nullptr;
                    switch (result.outcome.status) {
                        case ilp::SolveStatus::Finished:
                            ++t.answers;
                            if (result.CheckFailed()) {
                                ++t.answerFailed;
                                note = "answer failed its check";
                            }
                            break;
                        case ilp::SolveStatus::Unsolvable:
                            // Verdicts confirmed by their own evidence are only counted; those
                            // confirmed by an exact solve are also listed.
                            if (result.verdict && result.verdict->confirmed) {
                                ++(result.verdict->byExactSolve ? t.confirmedByExactSolve : t.confirmed);
                                if (result.verdict->byExactSolve) note = "confirmed by an exact solve";
                            } else if (result.verdict && result.verdict->exactOptimum) {
                                ++t.roundingErrors;
                                note = "rounding error";
                            } else {
                                ++t.notConfirmed;
                                note = "not confirmed";
                            }
                            break;
                        case ilp::SolveStatus::NotRun:
                        // Problems that were not run or were too large are counted but never
                        // listed.
                        case ilp::SolveStatus::TooLarge: ++t.notRun; break;
                        default: ++t.unfinished; break;
                    }
                    if (note != nullptr) {
                        // The method is given by its code and the line carries the seed, so the
                        // case can be found again.
                        std::string line = std::string(note) + ": class " + ClassName(c) + ", method " +
                                           std::to_string(method.code) + (exact ? ", exact" : ", double") +
                                           ", seed " + std::to_string(seed);
                        // When a verdict exists, its check text is appended in English.
                        if (result.verdict) line += " — " + ilp::VerdictCheckText(*result.verdict, ilp::Language::English);
                        cases.push_back(std::move(line));
                    }
                }
            }
        }
    }
    // The column widths match the format of the rows below so that the table lines up.
    std::printf("%-48s %8s %7s %9s %9s %8s %9s %10s %7s\n", "class, method, numbers", "answers",
                "failed", "verdicts", "by exact", "rounding", "unconfirm", "unfinished", "not run");
    Tally total;
    for (const auto& [name, t] : tallies) {
        std::printf("%-48s %8ld %7ld %9ld %9ld %8ld %9ld %10ld %7ld\n", name.c_str(), t.answers,
                    t.answerFailed, t.confirmed, t.confirmedByExactSolve, t.roundingErrors,
                    t.notConfirmed, t.unfinished, t.notRun);
        total.answers += t.answers;
        total.answerFailed += t.answerFailed;
        total.confirmed += t.confirmed;
        total.confirmedByExactSolve += t.confirmedByExactSolve;
        total.roundingErrors += t.roundingErrors;
        total.notConfirmed += t.notConfirmed;
        total.unfinished += t.unfinished;
        total.notRun += t.notRun;
    }
    std::printf("%-48s %8ld %7ld %9ld %9ld %8ld %9ld %10ld %7ld\n", "total", total.answers,
                total.answerFailed, total.confirmed, total.confirmedByExactSolve, total.roundingErrors,
                total.notConfirmed, total.unfinished, total.notRun);
    for (const std::string& line : cases) std::printf("%s\n", line.c_str());
    // The exit status is 1 only when some answer failed its check or some verdict stayed
    // unconfirmed.
    return total.answerFailed + total.notConfirmed > 0 ? 1 : 0;  // rounding errors are found, not faults
}
