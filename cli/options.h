// The options of every subcommand (`solve`, `plot`, `compare`, `generate`, `sheet`), read by one
// parser built on CLI11. The options they share — --min/--max, --method N, --max-passes N,
// --time-limit SEC, --decimal-separator C, --exact, --scale-rows, --help, the problem file, "--"
// ending the options — are defined once; each subcommand adds its own. The parser says what is
// wrong as a UsageProblem (a kind and the words involved); UsageText words it in the catalogue's
// messages for the commands of this program (plot words it in the window's program), so the user
// never sees CLI11's English.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "texts/language.h"

namespace ilp::cli {

enum class Subcommand { Solve, Plot, Compare, Generate, Sheet, Practice };

/// What a usage error is about.
enum class Usage {
    LanguageNeeded,  ///< --lang as the last argument
    LanguageBad,     ///< --lang with another value than ru or en (`value`)
    UnknownOption,   ///< `value` is no option of the subcommand (generate: any word at all)
    NoFile,          ///< no problem file (solve, plot, compare, sheet)
    TwoFiles,        ///< a second problem file: `value` the first, `second` the other (sheet
                     ///< takes any number)
    ValueNeeded,     ///< `option` is the last argument and wants a value
    ValueBad,        ///< `option` cannot take `value`
    FormatWithJson,  ///< solve: --format other than text (`value`) with --json or --steps
    NoPicture,       ///< plot: no --out
    StepWithAll,     ///< plot: --step and --all together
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
    std::string file;                 ///< the (first) problem file
    std::vector<std::string> files;   ///< every problem file in order; sheet takes several
    std::optional<bool> minimise;     ///< --min or --max; otherwise the file's direction
    std::optional<int> method;        ///< 1…5; generate: 1…4
    std::optional<int> maxPasses;     ///< at least 1
    std::optional<double> timeLimit;  ///< seconds, positive and finite
    std::optional<char> separator;    ///< '.' or ','
    bool exact = false;
    /// --scale-rows: fractional rows multiplied into integers where the method would demand
    /// integral slacks (ProblemInput::scaleRows); solve, plot, compare and practice.
    bool scaleRows = false;
    // solve (and compare: --json, --format text|html, --integer; generate: --format tsk|txt).
    bool brief = false;
    bool verify = false;
    bool json = false;
    bool steps = false;
    bool explain = false;
    std::string format = "text";  ///< generate's default is "tsk"
    /// --integer: the variables to mark integer, as given ("x1,x3"); read against the problem.
    std::optional<std::string> integer;
    // practice.
    std::string key;         ///< --key FILE: write the method's steps
    std::string answers;     ///< --answers FILE: check a learner's steps
    bool followOwn = false;  ///< --follow own
    bool tables = false;     ///< --tables: ask for the table after each pivot (interactive)
    std::string html;  ///< --html FILE: the practice as an HTML page, the learner's steps marked
    // plot (and generate and sheet: --out, never empty when given).
    bool all = false;
    std::optional<int> step;  ///< from 0
    std::string out;          ///< generate's default is "variants"
    // generate: each in the range the generator takes.
    std::optional<int> variables;             ///< --vars, 1…10
    std::optional<int> constraints;           ///< --cons, 1…10
    std::optional<std::pair<int, int>> cuts;  ///< --cuts A-B (or A), 0 <= A <= B <= 1000
    std::optional<long> maxDenominator;       ///< from 1
    std::optional<int> maxCoefficient;        ///< 1…1000
    std::optional<bool> mixedSenses;          ///< --senses le|mixed
    std::optional<int> count;                 ///< 1…999
    std::optional<std::uint64_t> seed;
    std::optional<long> tries;  ///< from 1
    // sheet.
    bool withKey = false;  ///< --key: the answer key too
    std::optional<std::string> title;
    std::optional<std::string> date;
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

/// What `problem` of `command` says to the user, in the catalogue's words: the options every
/// command shares have the same message wherever they are given.
std::string UsageText(Subcommand command, const UsageProblem& problem, Language language);

}  // namespace ilp::cli
