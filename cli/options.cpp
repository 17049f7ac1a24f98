#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "algorithm/methods.h"

namespace ilp::cli {
namespace {

// Ends the reading at an option: its value is refused, or --help asks for the help.
struct Stop {
    std::optional<UsageProblem> problem;
};

std::optional<int> ParseCount(std::string_view text, int least) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

[[noreturn]] void Refuse(const std::string& option, const std::string& value) {
    throw Stop{UsageProblem{Usage::ValueBad, option, value, {}}};
}

bool LooksLikeOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// The options of `command`, on `app`, writing to `o`. Every option takes effect (and is checked)
// as it is read, so the first fault in the arguments' order ends the reading.
void DefineOptions(CLI::App& app, Subcommand command, CommandOptions& o,
                   std::vector<std::string>& valued) {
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

    flag("-h,--help", [] { throw Stop{}; });
    flag("--min", [&o] { o.minimise = true; });
    flag("--max", [&o] { o.minimise = false; });
    flag("--exact", [&o] { o.exact = true; });
    value("--method", [&o](const std::string& text) {
        const auto code = ParseCount(text, 1);
        if (!code || MethodByCode(*code) == nullptr) Refuse("--method", text);
        o.method = *code;
    });
    value("--max-passes", [&o](const std::string& text) {
        const auto passes = ParseCount(text, 1);
        if (!passes) Refuse("--max-passes", text);
        o.maxPasses = *passes;
    });
    value("--time-limit", [&o](const std::string& text) {
        double seconds = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
            !std::isfinite(seconds) || !(seconds > 0))
            Refuse("--time-limit", text);
        o.timeLimit = seconds;
    });
    // Only a point or a comma makes a number every reader (and LaTeX) takes as one.
    value("--decimal-separator", [&o](const std::string& text) {
        if (text != "." && text != ",") Refuse("--decimal-separator", text);
        o.separator = text[0];
    });

    if (command == Subcommand::Solve) {
        flag("--brief", [&o] { o.brief = true; });
        flag("--verify", [&o] { o.verify = true; });
        flag("--json", [&o] { o.json = true; });
        flag("--steps", [&o] { o.steps = true; });
        flag("--explain", [&o] { o.explain = true; });
        value("--format", [&o](const std::string& text) {
            if (text != "text" && text != "html" && text != "latex") Refuse("--format", text);
            o.format = text;
        });
        value("--integer", [&o](const std::string& text) { o.integer = text; });
    } else if (command == Subcommand::Practice) {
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
    } else {
        flag("--all", [&o] { o.all = true; });
        value("--step", [&o](const std::string& text) {
            const auto step = ParseCount(text, 0);
            if (!step) Refuse("--step", text);
            o.step = *step;
        });
        value("--out", [&o](const std::string& text) {
            if (text.empty()) Refuse("--out", text);
            o.out = text;
        });
    }
    // The problem file: one; what comes after it stays among the extras.
    app.add_option("file");
}

// The first fault among CLI11's extras (in their order): an unknown option, or a second file.
// "--" is kept there too; after it everything is a file.
std::optional<UsageProblem> FirstExtraFault(const std::vector<std::string>& extras,
                                            const CLI::App& app) {
    bool optionsEnded = false;
    for (const std::string& arg : extras) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && LooksLikeOption(arg)) return UsageProblem{Usage::UnknownOption, {}, arg, {}};
        const CLI::Option* file = app.get_option("file");
        return UsageProblem{Usage::TwoFiles, {}, file->count() > 0 ? file->results().front() : arg, arg};
    }
    return std::nullopt;
}

}  // namespace

LanguageChoice ChooseLanguage(int argc, char** argv) {
    LanguageChoice choice;
    choice.language = LanguageFromEnvironment();
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && !optionsEnded && arg == "--lang") {
            if (choice.problem) {
                ++i;
                continue;
            }
            if (i + 1 >= argc) {
                choice.problem = UsageProblem{Usage::LanguageNeeded, "--lang", {}, {}};
                continue;
            }
            const std::string_view code = argv[++i];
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

ParsedCommand ParseCommand(Subcommand command, const std::vector<std::string>& args) {
    ParsedCommand parsed;
    CommandOptions& o = parsed.options;
    CLI::App app;
    std::vector<std::string> valued;
    DefineOptions(app, command, o, valued);

    // CLI11 reads a reversed list from its back; what is left in it tells how far it got.
    std::vector<std::string> pending(args.rbegin(), args.rend());
    const auto current = [&]() -> const std::string& {
        return args[args.size() - pending.size() - 1];
    };
    try {
        app.parse(pending);
    } catch (const Stop& stop) {
        // A fault among the extras came before the option that stopped the reading.
        if (auto earlier = FirstExtraFault(app.remaining(), app)) {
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
        if (auto earlier = FirstExtraFault(app.remaining(), app)) {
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
    if (auto fault = FirstExtraFault(app.remaining(), app)) {
        parsed.problem = std::move(fault);
        return parsed;
    }
    const CLI::Option* file = app.get_option("file");
    if (file->count() == 0) {
        parsed.problem = UsageProblem{Usage::NoFile, {}, {}, {}};
        return parsed;
    }
    o.file = file->results().front();
    // CLI11 takes "-5" for a file where nothing is called so; before "--" it is an option.
    const std::vector<std::string> extras = app.remaining();
    if (LooksLikeOption(o.file) && std::find(extras.begin(), extras.end(), "--") == extras.end()) {
        parsed.problem = UsageProblem{Usage::UnknownOption, {}, o.file, {}};
        return parsed;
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

}  // namespace ilp::cli
