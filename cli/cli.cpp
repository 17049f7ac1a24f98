// `ilp-tutor solve FILE.tsk`: reads a problem file with the window's reader, assembles the same
// problem input the window would after Open, and runs the same solve command, printing the
// report line by line as the solver makes it.
#include "cli/cli.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/stream_host.h"
#include "formats/glpk_formats.h"
#include "runner/solve_runner.h"
#include "problem_file/problem_file.h"
#include "check/answer_check.h"
#include "report/html_report.h"
#include "report/json_steps.h"
#include "report/latex_report.h"
#include "texts/language.h"
#include "texts/messages.h"
#include "algorithm/methods.h"
#include "texts/number_text.h"
#include "algorithm/problem.h"
#include "runner/solve_command.h"
#include "texts/method_names.h"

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

// The help text; the list of methods comes from the method table.
std::string Help(Language language) {
    std::string methods;
    for (const MethodInfo& m : AllMethods())
        methods += "                             " + std::to_string(m.code) + " " +
                   MethodName(m, language) + "\n";
    return Message(Msg::CliHelp, language, {methods});
}

struct Options {
    std::string file;
    std::optional<bool> minimise;  ///< --min or --max; otherwise the file's direction
    bool brief = false;
    bool verify = false;
    bool json = false;
    bool steps = false;
    bool exact = false;
    bool explain = false;
    std::string format = "text";
    std::optional<int> method;
    std::optional<char> separator;
    std::optional<int> maxPasses;
    Language language = Language::Russian;
};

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
    return ReadAnyProblemFile(file, options, language);
}

int UsageError(std::ostream& err, const std::string& text, Language language) {
    err << kProgram << ": " << text << "\n" << Message(Msg::CliSeeHelp, language, {kProgram}) << "\n";
    return kExitUsage;
}

// The arguments without any "--lang X" (looked for up to a "--" that ends the options), and the
// values of those options in their order (null for a --lang without one).
struct LanguageSplit {
    std::vector<char*> rest;
    std::vector<const char*> values;
};

LanguageSplit SplitLanguage(int argc, char** argv) {
    LanguageSplit split;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && !optionsEnded && arg == "--lang") {
            split.values.push_back(i + 1 < argc ? argv[++i] : nullptr);
            continue;
        }
        optionsEnded = optionsEnded || (i > 0 && arg == "--");
        split.rest.push_back(argv[i]);
    }
    return split;
}

// The arguments without "--lang ru|en", and the language they ask for: the last --lang, or else
// the locale's. Returns an exit status for a --lang without a known language.
std::optional<int> TakeLanguage(int argc, char** argv, std::vector<char*>& rest, Language& language,
                                std::ostream& err) {
    language = LanguageFromEnvironment();
    LanguageSplit split = SplitLanguage(argc, argv);
    for (const char* value : split.values) {
        if (value == nullptr)
            return UsageError(err, Text(Msg::CliLanguageNeeded, language), language);
        const std::optional<Language> chosen = LanguageFromCode(value);
        if (!chosen)
            return UsageError(err, Message(Msg::CliLanguageBad, language, {value}), language);
        language = *chosen;
    }
    rest = std::move(split.rest);
    return std::nullopt;
}

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// Parses the arguments after "solve"; returns an exit status when the command ends here
// (--help, a usage error).
std::optional<int> ParseOptions(int argc, char** argv, Options& o, std::ostream& out,
                                std::ostream& err) {
    const Language language = o.language;
    const auto usage = [&err, language](Msg id, std::initializer_list<std::string_view> args = {}) {
        return UsageError(err, Message(id, language, args), language);
    };
    bool optionsEnded = false;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string_view(argv[++i]);
        };
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                out << Help(language);
                return kExitFinished;
            } else if (arg == "--min") {
                o.minimise = true;
            } else if (arg == "--max") {
                o.minimise = false;
            } else if (arg == "--verify") {
                o.verify = true;
            } else if (arg == "--brief") {
                o.brief = true;
            } else if (arg == "--json") {
                o.json = true;
            } else if (arg == "--steps") {
                o.steps = true;
            } else if (arg == "--exact") {
                o.exact = true;
            } else if (arg == "--explain") {
                o.explain = true;
            } else if (arg == "--format") {
                const auto text = value(arg);
                if (!text || (*text != "text" && *text != "html" && *text != "latex"))
                    return usage(Msg::CliFormatNeeded);
                o.format = std::string(*text);
            } else if (arg == "--method") {
                const auto text = value(arg);
                if (!text) return usage(Msg::CliMethodNeeded);
                const auto code = ParsePositive(*text);
                if (!code || *code > 5) return usage(Msg::CliMethodBad, {*text});
                o.method = *code;
            } else if (arg == "--decimal-separator") {
                const auto text = value(arg);
                if (!text) return usage(Msg::CliSeparatorNeeded);
                // Only a point or a comma makes a number every reader (and LaTeX) takes as one.
                if (*text != "." && *text != ",") return usage(Msg::CliSeparatorBad, {*text});
                o.separator = (*text)[0];
            } else if (arg == "--max-passes") {
                const auto text = value(arg);
                if (!text) return usage(Msg::CliPassesNeeded);
                const auto passes = ParsePositive(*text);
                if (!passes) return usage(Msg::CliPassesBad, {*text});
                o.maxPasses = *passes;
            } else {
                return usage(Msg::CliUnknownOption, {arg});
            }
            continue;
        }
        if (haveFile) return usage(Msg::CliTwoFiles, {o.file, arg});
        o.file = std::string(arg);
        haveFile = true;
    }
    if (!haveFile) return usage(Msg::CliNoFile);
    if (o.format != "text" && (o.json || o.steps)) return usage(Msg::CliFormatWithJson, {o.format});
    return std::nullopt;
}

// The one summary object of --json. Where a solve gave no answer (unsolvable, unfinished) the
// objective and x are null: the last table's numbers are no answer.
nlohmann::ordered_json Summary(const SolveOutcome& outcome, const MethodInfo& method,
                       bool maximise, const std::optional<AnswerCheck>& check,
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
           {"method", method.name},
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
    if (outcome.status == SolveStatus::Unsolvable)
        j["reason"] = UnsolvableReasonName(outcome.unsolvableReason);
    if (check) {
        j["check"] = json{{"feasible", check->feasible},
                          {"integral", check->integral},
                          {"value_matches", check->valueMatches},
                          {"optimal", check->optimal}};
    }
    if (independent) {
        const bool optimum = independent->status == IndependentStatus::Optimal;
        json ix = json(nullptr);
        if (optimum) {
            ix = json::array();
            for (double v : independent->x) ix.push_back(number(v));
        }
        j["independent"] = json{
            {"status", IndependentStatusName(independent->status)},
            {"objective", optimum ? number(independent->objective) : json(nullptr)},
            {"x", std::move(ix)},
            {"agrees", independent->agrees ? json(*independent->agrees) : json(nullptr)}};
        if (!independent->rowsDemandingMore.empty())
            j["independent"]["rows_demanding_more"] = independent->rowsDemandingMore;
    }
    return j;
}

}  // namespace


namespace {

// `solve` with the arguments already rid of --lang.
int Solve(std::vector<char*> args, Language language, std::ostream& out, std::ostream& err) {
    Options o;
    o.language = language;
    if (const auto exit = ParseOptions(static_cast<int>(args.size()), args.data(), o, out, err))
        return *exit;

    ReadOptions readOptions;
    const MethodInfo* chosen = o.method ? MethodByCode(*o.method) : nullptr;
    readOptions.callerMethodIsDaltonLlewellyn = chosen != nullptr && chosen->usesValueSets;
    const ReadResult read = ReadProblemArgument(o.file, readOptions, language);
    if (!read.problem) {
        err << kProgram << ": "
            << (read.error ? read.error->message : Text(Msg::CliFileNotRead, language)) << "\n";
        return kExitUsage;
    }
    const StoredProblem& stored = *read.problem;
    const int code = o.method.value_or(stored.methodCode);
    if (MethodByCode(code) == nullptr) {
        err << kProgram << ": "
            << Message(Msg::CliBadMethodCode, language, {o.file, std::to_string(stored.methodCode)})
            << "\n";
        return kExitUsage;
    }
    const MethodInfo& method = *MethodByCode(code);

    SolveRequest request;
    request.problem = ToProblemInput(stored, o.minimise.value_or(stored.minimise));
    request.method = method.method;
    request.independent = o.verify;
    SolveOptions& solveOptions = request.options;
    solveOptions.decimalSeparator = o.separator.value_or(DecimalSeparatorFromEnvironment());
    if (o.maxPasses) solveOptions.maxPasses = *o.maxPasses;
    solveOptions.exact = o.exact;
    solveOptions.language = language;
    const bool text = o.format == "text" && !o.json && !o.steps;
    solveOptions.explain = o.explain && text;
    const ProblemInput& input = request.problem;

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
    SolveObserver* writer = o.steps ? static_cast<SolveObserver*>(&steps)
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
    if (independent)
        err << kProgram << ": "
            << IndependentVerdictText(*independent, outcome, solveOptions.decimalSeparator, language)
            << "\n";
    if (text && !stored.variableNames.empty()) out << VariableLegend(stored, language) << '\n';
    if (o.json)
        out << Summary(outcome, method, input.maximise, check, independent).dump() << '\n';
    out.flush();
    if (!out.good()) {
        err << kProgram << ": " << Text(Msg::CliCannotWrite, language) << "\n";
        return kExitUsage;
    }

    if (check && !check->Passed()) {
        err << kProgram << ": " << Message(Msg::CliCheckFailed, language, {check->failure}) << "\n";
        return kExitCheckFailed;
    }
    if (independent && independent->agrees == false) return kExitDisagrees;
    switch (outcome.status) {
        case SolveStatus::Finished: return kExitFinished;
        case SolveStatus::Unsolvable: return kExitUnsolvable;
        case SolveStatus::PassLimit: return kExitPassLimit;
        case SolveStatus::Cancelled: return kExitPassLimit;
        case SolveStatus::OutOfRange: return kExitPassLimit;
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            err << kProgram << ": "
                << (outcome.error.empty() ? std::string(Text(Msg::CliNotSolved, language))
                                          : Message(Msg::CliNotSolvedBecause, language, {outcome.error}))
                << "\n";
            return kExitUsage;
    }
    return kExitUsage;
}

// `ilp-tutor convert IN OUT`: the formats by the extensions; OUT "-" writes the problem in this
// program's format to standard output, as IN "-" reads it from standard input.
int ConvertMain(const std::vector<char*>& args, Language language, std::ostream& out,
                std::ostream& err) {
    if (args.size() != 4) return UsageError(err, Text(Msg::CliConvertUsage, language), language);
    const ReadResult read = ReadProblemArgument(args[2], {}, language);
    if (!read.problem) {
        err << kProgram << ": "
            << (read.error ? read.error->message : Text(Msg::CliConvertNotRead, language)) << "\n";
        return kExitUsage;
    }
    if (std::string_view(args[3]) == "-") {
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

// The subcommand that follows an option given before it (`ilp-tutor --json solve FILE`), or an
// empty text; `args` are the arguments without --lang. Options belong after the subcommand.
std::string_view MisplacedSubcommand(const std::vector<char*>& args) {
    if (args.size() < 3) return {};
    const std::string_view first = args[1];
    if (first.size() < 2 || first[0] != '-' || first == "--help" || first == "-h" ||
        first == "--version")
        return {};
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "solve" || arg == "convert" || arg == "plot") return arg;
    }
    return {};
}

}  // namespace

int SolveMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<char*> args;
    Language language = Language::Russian;
    if (const auto exit = TakeLanguage(argc, argv, args, language, err)) return *exit;
    return Solve(std::move(args), language, out, err);
}

bool WantsCommandLine(int argc, char** argv) {
    const std::vector<char*> args = SplitLanguage(argc, argv).rest;
    const std::string_view first = args.size() >= 2 ? args[1] : "";
    return first == "solve" || first == "convert" || first == "--help" || first == "-h" ||
           first == "--version" || !MisplacedSubcommand(args).empty();
}

int Main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<char*> args;
    Language language = Language::Russian;
    if (const auto exit = TakeLanguage(argc, argv, args, language, err)) return *exit;
    const std::string_view first = args.size() >= 2 ? args[1] : "";
    if (first == "solve") return Solve(std::move(args), language, out, err);
    if (first == "convert") return ConvertMain(args, language, out, err);
    if (first == "--help" || first == "-h") {
        out << Help(language);
        return kExitFinished;
    }
    if (first == "--version") {
        out << kProgram << " " << ILP_VERSION << "\n";
        return kExitFinished;
    }
    if (const std::string_view command = MisplacedSubcommand(args); !command.empty())
        return UsageError(err, Message(Msg::CliOptionBeforeCommand, language,
                                       {first, command, kProgram}),
                          language);
    // Only reached in a build without the window.
    return UsageError(err, Message(Msg::CliNoWindow, language, {kProgram}), language);
}

}  // namespace ilp::cli
