// The options of every subcommand (`solve`, `plot`), read by one parser built on CLI11. The
// options they share — --min/--max, --method N, --max-passes N, --time-limit SEC,
// --decimal-separator C, --exact,
// --help, the problem file, "--" ending the options — are defined once; each subcommand adds its
// own. The parser says what is wrong as a UsageProblem (a kind and the words involved); each
// subcommand words it in its own messages, so the user never sees CLI11's English.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "texts/language.h"

namespace ilp::cli {

enum class Subcommand { Solve, Plot, Practice };

/// What a usage error is about.
enum class Usage {
    LanguageNeeded,   ///< --lang as the last argument
    LanguageBad,      ///< --lang with another value than ru or en (`value`)
    UnknownOption,    ///< `value` is no option of the subcommand
    NoFile,           ///< no problem file
    TwoFiles,         ///< a second problem file: `value` the first, `second` the other
    ValueNeeded,      ///< `option` is the last argument and wants a value
    ValueBad,         ///< `option` cannot take `value`
    FormatWithJson,   ///< solve: --format other than text (`value`) with --json or --steps
    NoPicture,        ///< plot: no --out
    StepWithAll,      ///< plot: --step and --all together
};

struct UsageProblem {
    Usage kind;
    std::string option;  ///< the option of ValueNeeded and ValueBad, as its long name ("--method")
    std::string value;
    std::string second;
};

/// Everything the command line of a subcommand can say. Options another subcommand has keep
/// their defaults.
struct CommandOptions {
    // Shared.
    std::string file;
    std::optional<bool> minimise;  ///< --min or --max; otherwise the file's direction
    std::optional<int> method;     ///< 1…5
    std::optional<int> maxPasses;  ///< at least 1
    std::optional<double> timeLimit;  ///< seconds, positive and finite
    std::optional<char> separator; ///< '.' or ','
    bool exact = false;
    // solve.
    bool brief = false;
    bool verify = false;
    bool json = false;
    bool steps = false;
    bool explain = false;
    std::string format = "text";
    /// --integer: the variables to mark integer, as given ("x1,x3"); read against the problem.
    std::optional<std::string> integer;
    // practice.
    std::string key;      ///< --key FILE: write the method's steps
    std::string answers;  ///< --answers FILE: check a learner's steps
    bool followOwn = false;  ///< --follow own
    bool tables = false;     ///< --tables: ask for the table after each pivot (interactive)
    // plot.
    bool all = false;
    std::optional<int> step;  ///< from 0
    std::string out;
};

/// The arguments without every "--lang X" before a "--", and the language they choose: the last
/// --lang, else the locale's. `problem` holds the first bad --lang (LanguageNeeded or
/// LanguageBad); `language` is then the one chosen before it, for the message.
struct LanguageChoice {
    std::vector<std::string> rest;
    Language language = Language::Russian;
    std::optional<UsageProblem> problem;
};

LanguageChoice ChooseLanguage(int argc, char** argv);

/// What reading a subcommand's arguments gave: the options, help asked for, or a usage problem.
struct ParsedCommand {
    CommandOptions options;
    bool help = false;
    std::optional<UsageProblem> problem;
};

/// Reads `args`, the arguments after the subcommand's name (without --lang). The first fault in
/// the order of the arguments is the one reported, and --help is honoured where it comes before
/// any; the checks of the whole (no file, options that exclude each other) come after.
ParsedCommand ParseCommand(Subcommand command, const std::vector<std::string>& args);

}  // namespace ilp::cli
