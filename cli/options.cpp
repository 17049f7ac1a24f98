#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "algorithm/methods.h"
#include "texts/messages.h"

namespace ilp::cli {
namespace {

// Ends the reading at an option: its value is refused, or --help asks for the help.
struct Stop {
    std::optional<UsageProblem> problem;
};

// A whole number in [least, most], written as such and nothing more.
std::optional<long long> ParseWhole(std::string_view text, long long least, long long most) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least ||
        value > most)
        return std::nullopt;
    return value;
}

std::optional<int> ParseCount(std::string_view text, int least,
                              int most = std::numeric_limits<int>::max()) {
    const auto value = ParseWhole(text, least, most);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

[[noreturn]] void Refuse(const std::string& option, const std::string& value) {
    throw Stop{UsageProblem{Usage::ValueBad, option, value, {}}};
}

bool LooksLikeOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// Whether `command` reads problem files: generate makes its own.
bool TakesFiles(Subcommand command) { return command != Subcommand::Generate; }

// The options of `command`, on `app`, writing to `o`. Every option takes effect (and is checked)
// as it is read, so the first fault in the arguments' order ends the reading.
void DefineOptions(CLI::App& app, Subcommand command, CommandOptions& o,
                   std::vector<std::string>& valued) {
    using enum Subcommand;
    app.set_help_flag();  // the subcommands print their own help
    app.allow_extras();   // unknown options and further files are ours to word
    const auto flag = [&app](const std::string& names, std::function<void()> set) {
        app.add_flag_callback(names, std::move(set))->trigger_on_parse()->disable_flag_override();
    };
    const auto value = [&app, &valued](const std::string& name,
                                       std::function<void(const std::string&)> take) {
        valued.push_back(name);
        app.add_option_function<std::string>(name, std::move(take))->trigger_on_parse();
    };
    // --format: one of `kinds`.
    const auto format = [&](std::vector<std::string> kinds) {
        value("--format", [&o, kinds = std::move(kinds)](const std::string& text) {
            if (std::find(kinds.begin(), kinds.end(), text) == kinds.end())
                Refuse("--format", text);
            o.format = text;
        });
    };
    // A file to write, whose name cannot be empty.
    const auto out = [&] {
        value("--out", [&o](const std::string& text) {
            if (text.empty()) Refuse("--out", text);
            o.out = text;
        });
    };

    flag("-h,--help", [] { throw Stop{}; });

    // The options of one solve: what is solved and how far.
    if (command == Solve || command == Plot || command == Compare || command == Practice) {
        flag("--min", [&o] { o.minimise = true; });
        flag("--max", [&o] { o.minimise = false; });
        flag("--exact", [&o] { o.exact = true; });
        flag("--scale-rows", [&o] { o.scaleRows = true; });
        value("--max-passes", [&o](const std::string& text) {
            const auto passes = ParseCount(text, 1);
            if (!passes) Refuse("--max-passes", text);
            o.maxPasses = *passes;
        });
        // Only a point or a comma makes a number every reader (and LaTeX) takes as one.
        value("--decimal-separator", [&o](const std::string& text) {
            if (text != "." && text != ",") Refuse("--decimal-separator", text);
            o.separator = text[0];
        });
    }
    if (command == Solve || command == Plot || command == Practice) {
        value("--method", [&o](const std::string& text) {
            const auto code = ParseCount(text, 1);
            if (!code || MethodByCode(*code) == nullptr) Refuse("--method", text);
            o.method = *code;
        });
    }
    if (command != Sheet) {
        value("--time-limit", [&o](const std::string& text) {
            double seconds = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
                !std::isfinite(seconds) || !(seconds > 0))
                Refuse("--time-limit", text);
            o.timeLimit = seconds;
        });
    }
    if (command == Solve || command == Compare) {
        flag("--json", [&o] { o.json = true; });
        value("--integer", [&o](const std::string& text) { o.integer = text; });
    }

    switch (command) {
        case Solve:
            flag("--brief", [&o] { o.brief = true; });
            flag("--verify", [&o] { o.verify = true; });
            flag("--steps", [&o] { o.steps = true; });
            flag("--explain", [&o] { o.explain = true; });
            format({"text", "html", "latex"});
            break;
        case Plot:
            flag("--all", [&o] { o.all = true; });
            value("--step", [&o](const std::string& text) {
                const auto step = ParseCount(text, 0);
                if (!step) Refuse("--step", text);
                o.step = *step;
            });
            out();
            break;
        case Compare:
            format({"text", "html"});
            break;
        case Generate: {
            o.format = "tsk";
            o.out = "variants";
            format({"tsk", "txt"});
            out();
            // The whole numbers of the request, each with its range.
            const auto whole = [&](const std::string& name, long long least, long long most,
                                   std::function<void(long long)> set) {
                value(name, [name, least, most, set = std::move(set)](const std::string& text) {
                    const auto v = ParseWhole(text, least, most);
                    if (!v) Refuse(name, text);
                    set(*v);
                });
            };
            // Value sets are not made up, so not Dalton and Llewellyn's method.
            whole("--method", 1, 4, [&o](long long v) { o.method = static_cast<int>(v); });
            whole("--vars", 1, 10, [&o](long long v) { o.variables = static_cast<int>(v); });
            whole("--cons", 1, 10, [&o](long long v) { o.constraints = static_cast<int>(v); });
            whole("--max-denominator", 1, 1000000000,
                  [&o](long long v) { o.maxDenominator = static_cast<long>(v); });
            whole("--max-coef", 1, 1000,
                  [&o](long long v) { o.maxCoefficient = static_cast<int>(v); });
            whole("--count", 1, 999, [&o](long long v) { o.count = static_cast<int>(v); });
            whole("--seed", 0, std::numeric_limits<long long>::max(),
                  [&o](long long v) { o.seed = static_cast<std::uint64_t>(v); });
            whole("--tries", 1, 1000000000, [&o](long long v) { o.tries = static_cast<long>(v); });
            // "A-B", or "A" for exactly A cuts.
            value("--cuts", [&o](const std::string& text) {
                const std::size_t dash = text.find('-');
                const std::string_view all = text;
                const auto low = ParseCount(all.substr(0, dash), 0, 1000);
                const auto high =
                    dash == std::string::npos ? low : ParseCount(all.substr(dash + 1), 0, 1000);
                if (!low || !high || *low > *high) Refuse("--cuts", text);
                o.cuts = std::pair{*low, *high};
            });
            value("--senses", [&o](const std::string& text) {
                if (text != "le" && text != "mixed") Refuse("--senses", text);
                o.mixedSenses = text == "mixed";
            });
            break;
        }
        case Practice:
            value("--key", [&o](const std::string& text) {
                if (text.empty()) Refuse("--key", text);
                o.key = text;
            });
            value("--answers", [&o](const std::string& text) {
                if (text.empty()) Refuse("--answers", text);
                o.answers = text;
            });
            value("--follow", [&o](const std::string& text) {
                if (text != "own" && text != "corrected") Refuse("--follow", text);
                o.followOwn = text == "own";
            });
            flag("--tables", [&o] { o.tables = true; });
            value("--html", [&o](const std::string& text) {
                if (text.empty()) Refuse("--html", text);
                o.html = text;
            });
            break;
        case Sheet:
            flag("--key", [&o] { o.withKey = true; });
            out();
            value("--title", [&o](const std::string& text) { o.title = text; });
            value("--date", [&o](const std::string& text) { o.date = text; });
            break;
    }
    // The problem file: one; what comes after it stays among the extras.
    if (TakesFiles(command)) app.add_option("file");
}

// Goes through CLI11's extras in their order: the first fault, an unknown option or a second file
// (for generate any word at all), or, for sheet, its further files. "--" is kept there too; after
// it everything is a file.
std::optional<UsageProblem> ReadExtras(Subcommand command, const std::vector<std::string>& extras,
                                       const CLI::App& app, std::vector<std::string>* files) {
    bool optionsEnded = false;
    for (const std::string& arg : extras) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!TakesFiles(command) || (!optionsEnded && LooksLikeOption(arg)))
            return UsageProblem{Usage::UnknownOption, {}, arg, {}};
        if (command == Subcommand::Sheet) {
            if (files != nullptr) files->push_back(arg);
            continue;
        }
        const CLI::Option* file = app.get_option("file");
        return UsageProblem{
            Usage::TwoFiles, {}, file->count() > 0 ? file->results().front() : arg, arg};
    }
    return std::nullopt;
}

std::optional<UsageProblem> FirstExtraFault(Subcommand command,
                                            const std::vector<std::string>& extras,
                                            const CLI::App& app) {
    return ReadExtras(command, extras, app, nullptr);
}

}  // namespace

LanguageChoice ChooseLanguage(int argc, char** argv) {
    LanguageChoice choice;
    choice.language = LanguageFromEnvironment();
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "--lang en" and "--lang=en" alike, as the window takes them.
        const bool joined = arg.starts_with("--lang=");
        if (i > 0 && !optionsEnded && (arg == "--lang" || joined)) {
            if (choice.problem) {
                if (!joined) ++i;
                continue;
            }
            if (!joined && i + 1 >= argc) {
                choice.problem = UsageProblem{Usage::LanguageNeeded, "--lang", {}, {}};
                continue;
            }
            const std::string_view code =
                joined ? arg.substr(std::string_view("--lang=").size()) : argv[++i];
            if (const std::optional<Language> chosen = LanguageFromCode(code))
                choice.language = *chosen;
            else
                choice.problem = UsageProblem{Usage::LanguageBad, "--lang", std::string(code), {}};
            continue;
        }
        optionsEnded = optionsEnded || (i > 0 && arg == "--");
        choice.rest.emplace_back(arg);
    }
    return choice;
}

ParsedCommand ParseCommand(Subcommand command, const std::vector<std::string>& given) {
    ParsedCommand parsed;
    CommandOptions& o = parsed.options;
    CLI::App app;
    std::vector<std::string> valued;
    DefineOptions(app, command, o, valued);

    // "--title=" gives an empty value, as "--title ''" does; CLI11 would take it for no value.
    std::vector<std::string> args;
    bool optionsEnded = false;
    for (const std::string& arg : given) {
        optionsEnded = optionsEnded || arg == "--";
        const std::string name = arg.substr(0, arg.size() - 1);
        if (!optionsEnded && arg.ends_with('=') &&
            std::find(valued.begin(), valued.end(), name) != valued.end()) {
            args.push_back(name);
            args.emplace_back();
        } else {
            args.push_back(arg);
        }
    }

    // CLI11 reads a reversed list from its back; what is left in it tells how far it got.
    std::vector<std::string> pending(args.rbegin(), args.rend());
    const auto current = [&]() -> const std::string& {
        return args[args.size() - pending.size() - 1];
    };
    try {
        app.parse(pending);
    } catch (const Stop& stop) {
        // A fault among the extras came before the option that stopped the reading.
        if (auto earlier = FirstExtraFault(command, app.remaining(), app)) {
            parsed.problem = std::move(earlier);
        } else if (!stop.problem && current() != "-h" && current() != "--help") {
            // CLI11 reads "-hx" as -h and -x; no option is written so here.
            parsed.problem = UsageProblem{Usage::UnknownOption, {}, current(), {}};
        } else {
            parsed.problem = stop.problem;
            parsed.help = !stop.problem;
        }
        return parsed;
    } catch (const CLI::ArgumentMismatch&) {
        // An option without its value at the end of the arguments, or a value given to a flag
        // ("--min=1"), which is no option of ours.
        if (auto earlier = FirstExtraFault(command, app.remaining(), app)) {
            parsed.problem = std::move(earlier);
        } else if (std::find(valued.begin(), valued.end(), current()) != valued.end()) {
            parsed.problem = UsageProblem{Usage::ValueNeeded, current(), {}, {}};
        } else {
            parsed.problem = UsageProblem{Usage::UnknownOption, {}, current(), {}};
        }
        return parsed;
    } catch (const CLI::ParseError&) {
        // Nothing else of CLI11's is expected with these options; said as the argument it
        // stopped at.
        parsed.problem = UsageProblem{Usage::UnknownOption, {}, current(), {}};
        return parsed;
    }
    if (auto fault = FirstExtraFault(command, app.remaining(), app)) {
        parsed.problem = std::move(fault);
        return parsed;
    }
    if (TakesFiles(command)) {
        const CLI::Option* file = app.get_option("file");
        if (file->count() == 0) {
            parsed.problem = UsageProblem{Usage::NoFile, {}, {}, {}};
            return parsed;
        }
        o.file = file->results().front();
        // CLI11 takes "-5" for a file where nothing is called so; before "--" it is an option.
        const std::vector<std::string> extras = app.remaining();
        if (LooksLikeOption(o.file) &&
            std::find(extras.begin(), extras.end(), "--") == extras.end()) {
            parsed.problem = UsageProblem{Usage::UnknownOption, {}, o.file, {}};
            return parsed;
        }
        o.files.push_back(o.file);
        ReadExtras(command, extras, app, &o.files);
    }
    if (command == Subcommand::Solve && o.format != "text" && (o.json || o.steps)) {
        parsed.problem = UsageProblem{Usage::FormatWithJson, {}, o.format, {}};
    } else if (command == Subcommand::Plot && o.out.empty()) {
        parsed.problem = UsageProblem{Usage::NoPicture, {}, {}, {}};
    } else if (command == Subcommand::Plot && o.all && o.step) {
        parsed.problem = UsageProblem{Usage::StepWithAll, {}, {}, {}};
    }
    return parsed;
}

std::string UsageText(Subcommand command, const UsageProblem& problem, Language language) {
    const auto say = [&](Msg id, std::initializer_list<std::string_view> args = {}) {
        return Message(id, language, args);
    };
    const auto name = [command]() -> std::string_view {
        switch (command) {
            case Subcommand::Solve:
                return "solve";
            case Subcommand::Plot:
                return "plot";
            case Subcommand::Compare:
                return "compare";
            case Subcommand::Generate:
                return "generate";
            case Subcommand::Sheet:
                return "sheet";
            case Subcommand::Practice:
                return "practice";
        }
        return {};
    };
    const bool needed = problem.kind == Usage::ValueNeeded;
    switch (problem.kind) {
        case Usage::LanguageNeeded:
            return say(Msg::CliLanguageNeeded);
        case Usage::LanguageBad:
            return say(Msg::CliLanguageBad, {problem.value});
        case Usage::UnknownOption:
            return say(Msg::CliUnknownOption, {problem.value});
        case Usage::NoFile:
            // The teachers' commands name themselves in it; solve's is the shorter, older one.
            return command == Subcommand::Solve ? say(Msg::CliNoFile)
                                                : say(Msg::CliTeachNoFile, {name()});
        case Usage::TwoFiles:
            return say(Msg::CliTwoFiles, {problem.value, problem.second});
        case Usage::FormatWithJson:
            return say(Msg::CliFormatWithJson, {problem.value});
        case Usage::NoPicture:
            return say(Msg::CliTeachOptionNeeded, {name(), "--out"});
        case Usage::ValueNeeded:
        case Usage::ValueBad: {
            const std::string& option = problem.option;
            const auto either = [&](Msg ifNeeded, Msg ifBad) {
                return needed ? say(ifNeeded) : say(ifBad, {problem.value});
            };
            if (option == "--format" && command == Subcommand::Solve)
                return say(Msg::CliFormatNeeded);
            if (option == "--method" && command != Subcommand::Generate)
                return either(Msg::CliMethodNeeded, Msg::CliMethodBad);
            if (option == "--decimal-separator")
                return either(Msg::CliSeparatorNeeded, Msg::CliSeparatorBad);
            if (option == "--max-passes") return either(Msg::CliPassesNeeded, Msg::CliPassesBad);
            if (option == "--time-limit")
                return either(Msg::CliTimeLimitNeeded, Msg::CliTimeLimitBad);
            return needed ? say(Msg::CliTeachValueNeeded, {option})
                          : say(Msg::CliTeachValueBad, {option, problem.value});
        }
        case Usage::StepWithAll:
            break;
    }
    // Plot's --step with --all: plot words its problems in the window's program, and no command
    // of this one has the two options.
    return say(Msg::CliUnknownOption, {"--all"});
}

}  // namespace ilp::cli
