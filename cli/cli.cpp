// `ilp-tutor solve FILE.tsk`: reads a problem file with the window's reader, assembles the same
// problem input the window would after Open, and runs the same solve command, printing the
// report line by line as the solver makes it.
#include "cli/cli.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "check/answer_check.h"
#include "check/verdict_check.h"
#include "cli/options.h"
#include "cli/practice_command.h"
#include "cli/stream_host.h"
#include "cli/teach_commands.h"
#include "formats/glpk_formats.h"
#include "problem_file/formula.h"
#include "problem_file/problem_file.h"
#include "report/html_report.h"
#include "report/json_steps.h"
#include "report/latex_report.h"
#include "runner/problem_conversion.h"
#include "runner/problem_reader.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "teach/integrality.h"
#include "texts/exact_text.h"
#include "texts/language.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

#ifndef ILP_VERSION
#define ILP_VERSION "unknown"
#endif

namespace ilp::cli {
namespace {

constexpr int kExitFinished = 0;
constexpr int kExitUnsolvable = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPassLimit = 3;
constexpr int kExitCheckFailed = 4;
constexpr int kExitDisagrees = 5;

constexpr const char* kProgram = "ilp-tutor";

}  // namespace

// The list of methods and the methods with a pass limit of their own ("3 и 4") come from the
// method table.
std::string Help(Language language) {
    std::string methods;
    std::vector<std::string> fixed;
    int fixedLimit = 0;
    for (const MethodInfo& m : AllMethods()) {
        methods += "                             " + std::to_string(m.code) + " " +
                   MethodName(m, language) + "\n";
        if (m.fixedPassLimit > 0) {
            fixed.push_back(std::to_string(m.code));
            fixedLimit = m.fixedPassLimit;
        }
    }
    std::string codes;
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        if (k > 0)
            codes += k + 1 < fixed.size() ? ", " : language == Language::English ? " and " : " и ";
        codes += fixed[k];
    }
    return Message(Msg::CliHelp, language, {methods, codes, std::to_string(fixedLimit)});
}

namespace {

// "Переменные: x1 (apples), x2 (pears)" for the names an LP or MPS file gave.
std::string VariableLegend(const StoredProblem& stored, Language language) {
    std::string list;
    for (std::size_t j = 0; j < stored.variableNames.size(); ++j) {
        if (j > 0) list += ", ";
        list += "x" + std::to_string(j + 1);
        if (!stored.variableNames[j].empty()) list += " (" + stored.variableNames[j] + ")";
    }
    return Message(Msg::CliVariables, language, {list});
}

// The problem of a command: "-" reads one in this program's format from standard input, any
// other name is a file read by its extension.
ReadResult ReadProblemArgument(const std::string& file, const ReadOptions& options,
                               Language language) {
    if (file == "-") return ReadProblemStream(STDIN_FILENO, options, language);
    return ReadProblemByExtension(file, options, language);
}

// Why a problem was not read: a formula's faults one a line, "FILE:LINE:COLUMN: message", as
// compilers and editors show them; anything else after the program's name.
void ShowReadError(std::ostream& err, const ReadResult& read, Msg fallback, Language language) {
    if (!read.located.empty() && read.error) {
        err << read.error->message << "\n";
        return;
    }
    err << kProgram << ": " << (read.error ? read.error->message : Text(fallback, language))
        << "\n";
}

int UsageError(std::ostream& err, const std::string& text, Language language) {
    err << kProgram << ": " << text << "\n"
        << Message(Msg::CliSeeHelp, language, {kProgram}) << "\n";
    return kExitUsage;
}

// A usage problem of `solve` (or of the --lang before any subcommand) in the catalogue's words.
int UsageError(std::ostream& err, const UsageProblem& problem, Language language) {
    return UsageError(err, UsageText(Subcommand::Solve, problem, language), language);
}

// The one summary object of --json. Where a solve gave no answer (unsolvable, unfinished) the
// objective and x are null: the last table's numbers are no answer.
// The verdict check in the summary: whether it is confirmed, and the certificate in short: the
// rows combined with their multipliers (the cuts with their rows), or the point and the ray.
nlohmann::ordered_json VerdictSummary(const VerdictCheck& verdict) {
    using json = nlohmann::ordered_json;
    const auto fractions = [](const std::vector<Rational>& v) {
        json a = json::array();
        for (const Rational& e : v) a.push_back(RationalText(e));
        return a;
    };
    json j{{"confirmed", verdict.confirmed}};
    if (verdict.confirmed && verdict.sumUnbounded) {
        j["certificate"] = json{
            {"kind", "ray"}, {"point", fractions(verdict.point)}, {"ray", fractions(verdict.ray)}};
    } else if (verdict.confirmed) {
        json rows = json::array();
        for (const CertificateTerm& term : verdict.terms) {
            static constexpr const char* kKinds[] = {"row", "value_bound", "bounding_row", "cut",
                                                     "added_row"};
            json row{{"kind", kKinds[static_cast<int>(term.kind)]},
                     {"index", term.index},
                     {"multiplier", RationalText(term.multiplier)}};
            if (term.kind == CertificateRowKind::Cut) row["row"] = fractions(term.row);
            rows.push_back(std::move(row));
        }
        static constexpr const char* kProofs[] = {"none_used", "enumerated", "derived", "unchecked",
                                                  "invalid"};
        j["certificate"] = json{{"kind", "farkas"},
                                {"rows", std::move(rows)},
                                {"combined", RationalText(verdict.combined)},
                                {"cuts_valid", kProofs[static_cast<int>(verdict.cuts)]}};
        if (verdict.cuts == CutProof::Enumerated)
            j["certificate"]["points_tried"] = verdict.pointsTried;
    }
    if (verdict.byExactSolve) j["by_exact_solve"] = true;
    if (verdict.exactOptimum) j["exact_objective"] = *verdict.exactOptimum;
    if (!verdict.confirmed && !verdict.exactOptimum) j["failure"] = verdict.failure;
    return j;
}

nlohmann::ordered_json Summary(const SolveOutcome& outcome, const MethodInfo& method,
                               Language language, bool maximise,
                               const std::optional<AnswerCheck>& check,
                               const std::optional<VerdictCheck>& verdict,
                               const std::optional<IndependentResult>& independent) {
    using json = nlohmann::ordered_json;
    const bool answer = outcome.status == SolveStatus::Finished;
    const auto number = [](double v) { return std::isfinite(v) ? json(v) : json(nullptr); };
    json x = json(nullptr);
    if (answer) {
        x = json::array();
        for (double v : outcome.x) x.push_back(number(v));
    }
    json j{{"status", SolveStatusName(outcome.status)},
           {"method", MethodName(method, language)},
           {"direction", maximise ? "max" : "min"},
           {"objective", answer ? number(outcome.value) : json(nullptr)},
           {"x", std::move(x)},
           {"cuts", outcome.cuts},
           {"pivots", outcome.pivots}};
    if (!outcome.exactValue.empty()) {
        // Exact mode: the values as reduced fractions beside their doubles.
        j["objective_exact"] = answer ? json(outcome.exactValue) : json(nullptr);
        j["x_exact"] = answer ? json(outcome.exactX) : json(nullptr);
    }
    if (outcome.status == SolveStatus::Unsolvable) {
        j["reason"] = UnsolvableReasonName(outcome.unsolvableReason);
        j["verdict"] = UnsolvableVerdictName(outcome.verdict);
    }
    if (check) {
        j["check"] = json{{"feasible", check->feasible},
                          {"integral", check->integral},
                          {"value_matches", check->valueMatches},
                          {"optimal", check->optimal}};
    }
    if (verdict) j["check"] = VerdictSummary(*verdict);
    if (independent) {
        // A point the library called optimal and the check refused is shown too, with c·x of it.
        const bool optimum = independent->status == IndependentStatus::Optimal ||
                             independent->status == IndependentStatus::PointViolates;
        json ix = json(nullptr);
        if (optimum) {
            ix = json::array();
            for (double v : independent->x) ix.push_back(number(v));
        }
        j["independent"] =
            json{{"status", IndependentStatusName(independent->status)},
                 {"objective", optimum ? number(independent->objective) : json(nullptr)},
                 {"x", std::move(ix)},
                 {"agrees", independent->agrees ? json(*independent->agrees) : json(nullptr)}};
        if (!independent->rowsDemandingMore.empty())
            j["independent"]["rows_demanding_more"] = independent->rowsDemandingMore;
        if (independent->violatedRow != 0)
            j["independent"]["violated_row"] = independent->violatedRow;
        if (independent->violatedVariable != 0)
            j["independent"]["violated_variable"] = independent->violatedVariable;
    }
    return j;
}

}  // namespace

namespace {

// The problem file of a command that solves, read with its senses, and the method to solve it
// by (--method, or the file's); nothing, with the reason on `err`, for a file that cannot be read
// or names no method.
struct CommandProblem {
    StoredProblem stored;
    int methodCode = 0;
};
std::optional<CommandProblem> ReadCommandProblem(const CommandOptions& o, Language language,
                                                 std::ostream& err) {
    ReadOptions readOptions;
    readOptions.keepSenses = true;
    const MethodInfo* chosen = o.method ? MethodByCode(*o.method) : nullptr;
    readOptions.callerMethodIsDaltonLlewellyn = chosen != nullptr && chosen->usesValueSets;
    ReadResult read = ReadProblemArgument(o.file, readOptions, language);
    if (!read.problem) {
        ShowReadError(err, read, Msg::CliFileNotRead, language);
        return std::nullopt;
    }
    StoredProblem& stored = *read.problem;
    const int code = o.method.value_or(stored.methodCode);
    if (MethodByCode(code) == nullptr) {
        err << kProgram << ": "
            << Message(Msg::CliBadMethodCode, language, {o.file, std::to_string(stored.methodCode)})
            << "\n";
        return std::nullopt;
    }
    return CommandProblem{std::move(stored), code};
}

// `solve` with the arguments already rid of --lang.
int Solve(const std::vector<std::string>& args, Language language, std::ostream& out,
          std::ostream& err) {
    const ParsedCommand parsed =
        ParseCommand(Subcommand::Solve, std::vector<std::string>(args.begin() + 2, args.end()));
    if (parsed.problem) return UsageError(err, *parsed.problem, language);
    if (parsed.help) {
        out << Help(language);
        return kExitFinished;
    }
    const CommandOptions& o = parsed.options;

    std::optional<CommandProblem> problem = ReadCommandProblem(o, language, err);
    if (!problem) return kExitUsage;
    const StoredProblem& stored = problem->stored;
    const int code = problem->methodCode;
    const MethodInfo& method = *MethodByCode(code);

    SolveRequest request;
    // The numbers go to the solve; only the names and counts are read from here on.
    request.problem = TakeProblemInput(problem->stored, o.minimise.value_or(stored.minimise));
    request.problem.scaleRows = request.problem.scaleRows || o.scaleRows;
    request.method = method.method;
    request.independent = o.verify;
    SolveOptions& solveOptions = request.options;
    solveOptions.decimalSeparator = o.separator.value_or(DecimalSeparatorFromEnvironment());
    if (o.maxPasses) solveOptions.maxPasses = *o.maxPasses;
    if (o.timeLimit) solveOptions.timeLimit = *o.timeLimit;
    solveOptions.exact = o.exact;
    solveOptions.language = language;
    const bool text = o.format == "text" && !o.json && !o.steps;
    solveOptions.explain = o.explain && text;
    if (o.integer) {
        std::string bad;
        const auto list = ParseVariableList(*o.integer, stored.n, stored.variableNames, &bad);
        if (!list) return UsageError(err, Message(Msg::CliIntegerBad, language, {bad}), language);
        if (method.usesMarks)
            MarkIntegerVariables(request.problem, *list);
        else
            err << kProgram << ": "
                << Message(Msg::CliIntegerNotRead, language, {std::to_string(method.code)}) << "\n";
    }
    const ProblemInput& input = request.problem;
    // A method that reads integrality from the user and finds none solves the linear problem: it
    // is solved all the same, with a word that this is so.
    std::vector<std::string> integralityWarnings;
    if (IntegralityMissing(method, input))
        integralityWarnings.push_back(
            Message(method.usesMarks ? Msg::IntegralityMissingMarks : Msg::IntegralityMissingSets,
                    language, {std::to_string(method.code)}));

    // Rows the method would solve with integral slacks nobody stated: said before the solve, on
    // stderr only (the report stays what it always was), with the switch that mends it.
    const std::vector<std::int32_t> slackRows = RowsSolvedWithIntegralSlacks(input, method.method);
    if (!slackRows.empty())
        err << kProgram << ": " << IntegralSlackWarning(slackRows, language) << "\n";

    // The text report goes to stdout unless --json, --steps or another format takes its place.
    StreamHost host(method.name, !o.brief, text ? &out : nullptr, err, language);
    JsonStepsWriter steps(out);
    HtmlReport html(out, solveOptions.decimalSeparator, !o.brief, o.explain, language);
    LatexReport latex(out, solveOptions.decimalSeparator, !o.brief, o.explain, language);
    // The names a problem file gave its variables end the page or the document, escaped there.
    if (!stored.variableNames.empty()) {
        html.SetClosingNote(VariableLegend(stored, language));
        latex.SetClosingNote(VariableLegend(stored, language));
    }
    SolveObserver* writer = o.steps               ? static_cast<SolveObserver*>(&steps)
                            : o.format == "html"  ? static_cast<SolveObserver*>(&html)
                            : o.format == "latex" ? static_cast<SolveObserver*>(&latex)
                                                  : nullptr;
    // The report is out before the independent search starts: a reader of a pipe sees it first.
    RunHooks hooks;
    hooks.solved = [&] {
        host.Flush();
        if (o.format == "html") html.Finish();
        if (o.format == "latex") latex.Finish();
    };
    const SolveResult result = RunSolve(request, host, writer, hooks);
    const SolveOutcome& outcome = result.outcome;
    const std::optional<AnswerCheck>& check = result.check;
    const std::optional<IndependentResult>& independent = result.independent;
    std::vector<std::string> warnings = integralityWarnings;
    warnings.insert(warnings.end(), result.warnings.begin(), result.warnings.end());
    for (const std::string& warning : warnings) err << kProgram << ": " << warning << "\n";
    if (independent)
        err << kProgram << ": "
            << IndependentVerdictText(*independent, outcome, solveOptions.decimalSeparator,
                                      language)
            << "\n";
    if (text && !stored.variableNames.empty()) out << VariableLegend(stored, language) << '\n';
    if (o.json) {
        nlohmann::ordered_json summary =
            Summary(outcome, method, language, input.maximise, check, result.verdict, independent);
        if (!warnings.empty()) summary["warnings"] = warnings;
        out << summary.dump() << '\n';
    }
    out.flush();
    if (!out.good()) {
        err << kProgram << ": " << Text(Msg::CliCannotWrite, language) << "\n";
        return kExitUsage;
    }

    if (check && !check->Passed()) {
        err << kProgram << ": " << Message(Msg::CliCheckFailed, language, {check->failure}) << "\n";
        return kExitCheckFailed;
    }
    if (result.verdict && !result.verdict->confirmed) {
        const VerdictCheck& verdict = *result.verdict;
        const std::string failure =
            verdict.exactOptimum
                ? Message(Msg::UnsolvableCheckRoundingError, language, {*verdict.exactOptimum})
                : verdict.failure;
        err << kProgram << ": " << Message(Msg::CliVerdictFailed, language, {failure}) << "\n";
        return kExitCheckFailed;
    }
    if (independent && independent->agrees == false) return kExitDisagrees;
    switch (outcome.status) {
        case SolveStatus::Finished:
            return kExitFinished;
        case SolveStatus::Unsolvable:
            return kExitUnsolvable;
        case SolveStatus::PassLimit:
            return kExitPassLimit;
        case SolveStatus::Cancelled:
            return kExitPassLimit;
        case SolveStatus::OutOfRange:
            return kExitPassLimit;
        case SolveStatus::TimeLimit:
            return kExitPassLimit;
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            err << kProgram << ": "
                << (outcome.error.empty()
                        ? std::string(Text(Msg::CliNotSolved, language))
                        : Message(Msg::CliNotSolvedBecause, language, {outcome.error}))
                << "\n";
            return kExitUsage;
    }
    return kExitUsage;
}

// `ilp-tutor practice FILE`: the method's steps as a key, a learner's steps checked, or a
// practice in dialogue.
int Practice(const std::vector<std::string>& args, Language language, std::ostream& out,
             std::ostream& err) {
    const ParsedCommand parsed =
        ParseCommand(Subcommand::Practice, std::vector<std::string>(args.begin() + 2, args.end()));
    if (parsed.problem) {
        const UsageProblem& problem = *parsed.problem;
        const bool own = problem.option == "--key" || problem.option == "--answers" ||
                         problem.option == "--follow" || problem.option == "--html";
        if (own && problem.kind == Usage::ValueNeeded)
            return UsageError(err, Message(Msg::CliPracticeValueNeeded, language, {problem.option}),
                              language);
        if (own && problem.kind == Usage::ValueBad)
            return UsageError(
                err, Message(Msg::CliPracticeValueBad, language, {problem.option, problem.value}),
                language);
        return UsageError(err, problem, language);
    }
    if (parsed.help) {
        out << Text(Msg::CliPracticeHelp, language);
        return kExitFinished;
    }
    const CommandOptions& o = parsed.options;
    const std::optional<CommandProblem> problem = ReadCommandProblem(o, language, err);
    if (!problem) return kExitUsage;
    const StoredProblem& stored = problem->stored;
    const int code = problem->methodCode;
    ProblemInput input = ToProblemInput(stored, o.minimise.value_or(stored.minimise));
    input.scaleRows = input.scaleRows || o.scaleRows;
    return RunPractice(o, input, MethodByCode(code)->method, language,
                       {out, err, std::cin, ::isatty(STDIN_FILENO) == 0});
}

// `ilp-tutor convert IN OUT`: the formats by the extensions; OUT "-" writes the problem in this
// program's format to standard output, as IN "-" reads it from standard input.
int ConvertMain(const std::vector<std::string>& args, Language language, std::ostream& out,
                std::ostream& err) {
    if (args.size() != 4) return UsageError(err, Text(Msg::CliConvertUsage, language), language);
    ReadOptions keep;
    keep.keepSenses = true;
    const ReadResult read = ReadProblemArgument(args[2], keep, language);
    if (!read.problem) {
        ShowReadError(err, read, Msg::CliConvertNotRead, language);
        return kExitUsage;
    }
    // A formula: the problem as a textbook writes it. Value sets have no words in it.
    if (IsFormulaPath(args[3])) {
        const MethodInfo* method = MethodByCode(read.problem->methodCode);
        if (method != nullptr && method->usesValueSets) {
            err << kProgram << ": " << Message(Msg::CliNoFormulaOutput, language, {args[3]})
                << "\n";
            return kExitUsage;
        }
        auto error = CheckProblemForSaving(*read.problem, language);
        if (!error) error = WriteFileAtomically(args[3], FormatFormula(*read.problem), language);
        if (error) {
            err << kProgram << ": " << error->message << "\n";
            return kExitUsage;
        }
        return kExitFinished;
    }
    if (args[3] == "-") {
        if (const auto refused = CheckProblemForSaving(*read.problem, language)) {
            err << kProgram << ": " << refused->message << "\n";
            return kExitUsage;
        }
        out << FormatProblemFile(*read.problem);
        out.flush();
        if (!out.good()) {
            err << kProgram << ": " << Text(Msg::CliCannotWrite, language) << "\n";
            return kExitUsage;
        }
        return kExitFinished;
    }
    if (const auto error = WriteAnyProblemFile(args[3], *read.problem, language)) {
        err << kProgram << ": " << error->message << "\n";
        return kExitUsage;
    }
    return kExitFinished;
}

// The command line's commands (plot runs in the window's program).
bool IsCommand(std::string_view word) {
    return word == "solve" || word == "convert" || word == "plot" || word == "practice" ||
           word == "compare" || word == "generate" || word == "sheet";
}

// Commands this program runs itself.
bool RunsHere(std::string_view word) { return word != "plot" && IsCommand(word); }

// The subcommand that follows an option given before it (`ilp-tutor --json solve FILE`), or an
// empty text; `args` are the arguments without --lang. Options belong after the subcommand.
std::string_view MisplacedSubcommand(const std::vector<std::string>& args) {
    if (args.size() < 3) return {};
    const std::string_view first = args[1];
    if (first.size() < 2 || first[0] != '-' || first == "--help" || first == "-h" ||
        first == "--version")
        return {};
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (IsCommand(arg)) return arg;
    }
    return {};
}

// A first word that is no command, no option and no file, followed by more words: a command
// mistyped ("solv x.tsk"), which the window would take for a file it cannot read.
std::string_view UnknownSubcommand(const std::vector<std::string>& args) {
    if (args.size() < 3) return {};
    const std::string_view first = args[1];
    if (first.empty() || first[0] == '-' || IsCommand(first)) return {};
    if (first.find_first_of("./") != std::string_view::npos || ::access(args[1].c_str(), F_OK) == 0)
        return {};
    return first;
}

// The arguments without --lang, or the exit status of a bad --lang.
std::optional<int> TakeLanguage(int argc, char** argv, std::vector<std::string>& rest,
                                Language& language, std::ostream& err) {
    LanguageChoice choice = ChooseLanguage(argc, argv);
    language = choice.language;
    if (choice.problem) return UsageError(err, *choice.problem, language);
    rest = std::move(choice.rest);
    return std::nullopt;
}

}  // namespace

int SolveMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    Language language = Language::Russian;
    if (const auto exit = TakeLanguage(argc, argv, args, language, err)) return *exit;
    return Solve(args, language, out, err);
}

bool WantsCommandLine(int argc, char** argv) {
    const std::vector<std::string> args = ChooseLanguage(argc, argv).rest;
    const std::string_view first = args.size() >= 2 ? std::string_view(args[1]) : "";
    return RunsHere(first) || first == "--help" || first == "-h" || first == "--version" ||
           !MisplacedSubcommand(args).empty() || !UnknownSubcommand(args).empty();
}

int Main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    Language language = Language::Russian;
    if (const auto exit = TakeLanguage(argc, argv, args, language, err)) return *exit;
    const std::string_view first = args.size() >= 2 ? std::string_view(args[1]) : "";
    if (first == "solve") return Solve(args, language, out, err);
    if (first == "convert") return ConvertMain(args, language, out, err);
    if (first == "compare") return CompareMain(args, language, out, err);
    if (first == "generate") return GenerateMain(args, language, out, err);
    if (first == "sheet") return SheetMain(args, language, out, err);
    if (first == "practice") return Practice(args, language, out, err);
    if (first == "--help" || first == "-h") {
        out << Help(language);
        return kExitFinished;
    }
    if (first == "--version") {
        out << kProgram << " " << ILP_VERSION << "\n";
        return kExitFinished;
    }
    if (const std::string_view command = MisplacedSubcommand(args); !command.empty())
        return UsageError(
            err, Message(Msg::CliOptionBeforeCommand, language, {first, command, kProgram}),
            language);
    if (const std::string_view word = UnknownSubcommand(args); !word.empty())
        return UsageError(err, Message(Msg::CliUnknownCommand, language, {word, kProgram}),
                          language);
    // Only reached in a build without the window.
    return UsageError(err, Message(Msg::CliNoWindow, language, {kProgram}), language);
}

}  // namespace ilp::cli
