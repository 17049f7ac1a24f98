/*
 * Runs the teacher's commands compare, generate and sheet. Each first turns its arguments into
 * options through ReadCommandLine, which returns either the options or an exit status to return at
 * once. compare reads one problem file, runs CompareMethods and prints the result as JSON, an HTML
 * page or a text table. generate creates and locks an output folder, makes variants, writes each
 * variant file, then summary.txt and summary.json. sheet reads every problem file, writes an HTML
 * or LaTeX sheet and, with --key, a key file beside it.
 */
#include "cli/teach_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <tuple>
#include <variant>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "algorithm/methods.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "problem_file/formula.h"
#include "report/html_report.h"
#include "runner/problem_reader.h"
#include "teach/compare.h"
#include "teach/compare_table.h"
#include "teach/generate.h"
#include "teach/integrality.h"
#include "teach/sheet.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

namespace ilp::cli {
namespace {

// Exit statuses shared by the three commands: 0 when done; 2 for a usage fault, an unreadable file
// or a failed write.
constexpr int kExitDone = 0;
constexpr int kExitUsage = 2;
constexpr const char* kProgram = "ilp-tutor";

// Prefixes the text with the program's name, adds the see-help line and returns 2, so a caller can
// return the result directly.
int UsageFault(std::ostream& err, const std::string& text, Language language) {
    err << kProgram << ": " << text << "\n"
        << Message(Msg::CliSeeHelp, language, {kProgram}) << "\n";
    return kExitUsage;
}

// The options of a teacher's command (args holds the program and the command's name first), or
// the exit status of a usage problem or of --help.
std::variant<CommandOptions, int> ReadCommandLine(Subcommand command,
                                                  const std::vector<std::string>& args,
                                                  Language language, std::ostream& out,
                                                  std::ostream& err) {
    // Skips args[0] (the program) and args[1] (the command's name), so args must hold at least two
    // elements.
    const ParsedCommand parsed =
        ParseCommand(command, std::vector<std::string>(args.begin() + 2, args.end()));
    // A usage problem is reported before --help is honoured, so a bad command line with --help
    // still exits with 2.
    if (parsed.problem)
        return UsageFault(err, UsageText(command, *parsed.problem, language), language);
    if (parsed.help) {
        out << Help(language);
        return kExitDone;
    }
    return parsed.options;
}

// How many characters a UTF-8 text shows.
std::size_t Shown(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "жук" is 6
    // bytes but counts 3, which keeps Cyrillic cells aligned.
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Rows are the column heads, one row per method and the reference row last. Each column is as wide
// as its widest shown text, columns are joined by two spaces, and trailing spaces are trimmed from
// each line.
void PrintTable(std::ostream& out, const Comparison& c, bool exact, char separator,
                Language language) {
    std::vector<std::vector<std::string>> rows{CompareColumnHeads(language)};
    for (const MethodComparison& e : c.methods)
        rows.push_back(CompareCells(e, exact, separator, language));
    rows.push_back(CompareReferenceCells(c, separator, language));
    // The column count is taken from the header row.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], Shown(row[k]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) line += "  ";
            // Padding is measured in shown characters, not bytes. The first two columns are padded
            // on the right, the rest on the left.
            const std::string pad(widths[k] - Shown(row[k]), ' ');
            // Words to the left, numbers to the right.
            line += k < 2 ? row[k] + pad : pad + row[k];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
    // Each note is preceded by a blank line.
    for (const std::string& note : CompareNotes(c, language)) out << "\n" << note << "\n";
}

// Writes a standalone page whose lang is "en" for English and "ru" otherwise. Every title, head,
// cell and note goes through HtmlEscape, and cells after the second get class "n", which the
// inline style right-aligns.
void PrintHtml(std::ostream& out, const Comparison& c, const std::string& file, bool exact,
               char separator, Language language) {
    const std::string title = Message(Msg::CompareTitle, language, {file});
    out << "<!DOCTYPE html>\n<html lang=\"" << (language == Language::English ? "en" : "ru")
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << HtmlEscape(title)
        << "</title>\n<style>table{border-collapse:collapse}td,th{border:1px solid #999;"
           "padding:2px 8px}td.n{text-align:right}</style>\n</head>\n<body>\n<h1>"
        << HtmlEscape(title) << "</h1>\n<table>\n<tr>";
    for (const std::string& head : CompareColumnHeads(language))
        out << "<th>" << HtmlEscape(head) << "</th>";
    out << "</tr>\n";
    // Each row carries its status name in data-status. Method rows use CompareStatusName; the
    // reference row uses the status of the independent solve.
    const auto row = [&](const std::vector<std::string>& cells, const std::string& status) {
        out << "<tr data-status=\"" << status << "\">";
        for (std::size_t k = 0; k < cells.size(); ++k)
            out << (k < 2 ? "<td>" : "<td class=\"n\">") << HtmlEscape(cells[k]) << "</td>";
        out << "</tr>\n";
    };
    for (const MethodComparison& e : c.methods)
        row(CompareCells(e, exact, separator, language), CompareStatusName(e));
    row(CompareReferenceCells(c, separator, language), IndependentStatusName(c.independent.status));
    out << "</table>\n";
    for (const std::string& note : CompareNotes(c, language))
        out << "<p>" << HtmlEscape(note) << "</p>\n";
    out << "</body>\n</html>\n";
}

// Builds the result with ordered_json, so keys keep insertion order. Any value that does not exist
// becomes null rather than being left out: objective and x only for a method that ran and
// finished, and cuts, pivots, time and bounds only for one that ran.
nlohmann::ordered_json Json(const Comparison& c, bool exact) {
    using json = nlohmann::ordered_json;
    // JSON cannot hold infinity or NaN, so any non-finite number becomes null.
    const auto number = [](double v) { return std::isfinite(v) ? json(v) : json(nullptr); };
    json methods = json::array();
    for (const MethodComparison& e : c.methods) {
        const bool ran = e.kind == CompareKind::Ran;
        const bool answer = ran && e.status == SolveStatus::Finished;
        json x = json(nullptr);
        if (answer) {
            x = json::array();
            for (double v : e.x) x.push_back(number(v));
        }
        json j{{"method", e.method->code},
               {"status", CompareStatusName(e)},
               {"objective", answer ? number(e.objective) : json(nullptr)},
               {"x", std::move(x)},
               {"cuts", ran ? json(e.cuts) : json(nullptr)},
               {"pivots", ran ? json(e.pivots) : json(nullptr)}};
        // The exact objective and the bit counts appear only when the comparison was exact.
        if (exact) {
            j["objective_exact"] = answer ? json(e.exactObjective) : json(nullptr);
            j["numerator_bits"] = ran ? json(e.numeratorBits) : json(nullptr);
            j["denominator_bits"] = ran ? json(e.denominatorBits) : json(nullptr);
        }
        j["time_ms"] = ran ? json(e.milliseconds) : json(nullptr);
        if (ran) {
            json bounds = json::array();
            for (double v : e.bounds) bounds.push_back(number(v));
            j["relaxation_bound"] = e.relaxationBound ? number(*e.relaxationBound) : json(nullptr);
            j["bounds"] = std::move(bounds);
        } else {
            j["relaxation_bound"] = nullptr;
            j["bounds"] = nullptr;
        }
        // A reason is given only for a method that does not apply to the problem.
        if (e.kind == CompareKind::NotApplicable) j["reason"] = e.reason;
        // The rows whose slack the method demanded integral beyond the problem as stated.
        if (!e.integralSlackRows.empty()) j["integral_slack_rows"] = e.integralSlackRows;
        methods.push_back(std::move(j));
    }
    // The independent solve gives x and objective only when its status is Optimal;
    // integrality_of_method names the reference method's code.
    const IndependentResult& r = c.independent;
    const bool optimum = r.status == IndependentStatus::Optimal;
    json ix = json(nullptr);
    if (optimum) {
        ix = json::array();
        for (double v : r.x) ix.push_back(number(v));
    }
    json independent{{"status", IndependentStatusName(r.status)},
                     {"integrality_of_method", c.referenceMethod->code},
                     {"objective", optimum ? number(r.objective) : json(nullptr)},
                     {"x", std::move(ix)},
                     {"time_ms", c.independentMilliseconds}};
    return json{{"methods", std::move(methods)}, {"independent", std::move(independent)}};
}

}  // namespace

int CompareMain(const std::vector<std::string>& args, Language language, std::ostream& out,
                std::ostream& err) {
    const auto given = ReadCommandLine(Subcommand::Compare, args, language, out, err);
    if (const int* exit = std::get_if<int>(&given)) return *exit;
    const CommandOptions& o = std::get<CommandOptions>(given);
    CompareRequest request;
    request.exact = o.exact;
    request.language = language;
    // Limits left unset on the command line keep CompareRequest's defaults.
    if (o.maxPasses) request.maxPasses = *o.maxPasses;
    if (o.timeLimit) request.timeLimit = *o.timeLimit;
    const char separator = o.separator.value_or('.');

    ReadOptions readOptions;
    readOptions.keepSenses = true;
    const ReadResult file = ReadProblemByExtension(o.file, readOptions, language);
    // When the error carries a located place, the message is printed as it is. Otherwise it is
    // prefixed with the program's name, and the generic not-read text is used if no error was
    // given.
    if (!file.problem) {
        err << (file.located.empty() ? std::string(kProgram) + ": " : std::string())
            << (file.error ? file.error->message : std::string(Text(Msg::CliFileNotRead, language)))
            << "\n";
        return kExitUsage;
    }
    const StoredProblem& stored = *file.problem;
    // --min or --max on the command line overrides the file's own sense.
    request.problem = ToProblemInput(stored, o.minimise.value_or(stored.minimise));
    // Row scaling is on if either the file or the --scale-rows option asks for it.
    request.problem.scaleRows = request.problem.scaleRows || o.scaleRows;
    request.fileMethod = MethodByCode(stored.methodCode);
    if (o.integer) {
        std::string bad;
        // The list is checked against the stored variable count and names. The first item that
        // fails is reported as a usage fault with status 2.
        const auto list = ParseVariableList(*o.integer, stored.n, stored.variableNames, &bad);
        if (!list) return UsageFault(err, Message(Msg::CliIntegerBad, language, {bad}), language);
        MarkIntegerVariables(request.problem, *list);
    }

    const Comparison comparison = CompareMethods(request);
    if (o.json)
        out << Json(comparison, request.exact).dump() << "\n";
    else if (o.format == "html")
        PrintHtml(out, comparison, o.file, request.exact, separator, language);
    else
        PrintTable(out, comparison, request.exact, separator, language);
    // Flushing before checking good() makes a failed write, such as a closed pipe, end with status
    // 2 instead of 0.
    out.flush();
    if (!out.good()) {
        err << kProgram << ": " << Text(Msg::CliCannotWrite, language) << "\n";
        return kExitUsage;
    }
    return kExitDone;
}

namespace {

// Returned by generate when fewer variants were found than asked for, after the files and
// summaries are written.
constexpr int kExitNotMet = 3;

// One decimal place; for example, 2.345 gives "2.3".
std::string Seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", s);
    return buffer;
}

// An exclusive lock on a folder (flock on the folder itself, so no file of its own is left
// there), released when the object goes; `busy` when another process holds it.
struct FolderLock {
    // Opens the folder itself read-only and tries a non-blocking exclusive flock. An interrupted
    // call is retried. EWOULDBLOCK sets busy; any other failure, including failing to open, sets
    // error and leaves the lock unheld.
    explicit FolderLock(const std::string& folder) {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            return;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK)
                busy = true;
            else
                error = errno;
            break;
        }
    }
    // Closing the descriptor releases the flock.
    ~FolderLock() {
        if (fd >= 0) ::close(fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int fd = -1;
    int error = 0;
    bool busy = false;
};

// Numbers variants from 1, zero-padded to the digits of count and to at least two. For example,
// k=4 with count=120 gives "variant-005.ext"; with count=7 it gives "variant-05.ext".
std::string VariantName(std::size_t k, std::size_t count, const std::string& extension) {
    std::string number = std::to_string(k + 1);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    return "variant-" + number + "." + extension;
}

}  // namespace

int GenerateMain(const std::vector<std::string>& args, Language language, std::ostream& out,
                 std::ostream& err) {
    const auto given = ReadCommandLine(Subcommand::Generate, args, language, out, err);
    if (const int* exit = std::get_if<int>(&given)) return *exit;
    const CommandOptions& o = std::get<CommandOptions>(given);
    GenerateRequest r;
    // Each option given overrides the matching GenerateRequest default; the others keep it.
    r.variables = o.variables.value_or(r.variables);
    r.constraints = o.constraints.value_or(r.constraints);
    r.method = o.method.value_or(r.method);
    // --cuts holds a pair: the fewest and the most cuts.
    if (o.cuts) std::tie(r.minCuts, r.maxCuts) = *o.cuts;
    r.maxDenominator = o.maxDenominator.value_or(r.maxDenominator);
    r.maxCoefficient = o.maxCoefficient.value_or(r.maxCoefficient);
    r.mixedSenses = o.mixedSenses.value_or(r.mixedSenses);
    r.count = o.count.value_or(r.count);
    r.seed = o.seed.value_or(r.seed);
    r.timeLimit = o.timeLimit.value_or(r.timeLimit);
    r.maxTries = o.tries.value_or(r.maxTries);
    const std::string& format = o.format;
    const std::string& folder = o.out;

    // The folder, held for this run alone: two runs writing into one folder would leave a summary
    // of one run beside the variants of the other. A second run is refused, not kept waiting.
    namespace fs = std::filesystem;
    std::error_code made;
    // An existing folder is not an error; only a failure to create one ends the run with status 2.
    fs::create_directories(folder, made);
    if (made) {
        err << kProgram << ": "
            << Message(Msg::GenerateCannotWrite, language, {folder, made.message()}) << "\n";
        return kExitUsage;
    }
    // The lock lives until GenerateMain returns, so it covers every variant and summary write
    // below.
    const FolderLock lock(folder);
    if (lock.error != 0) {
        err << kProgram << ": "
            << Message(Msg::GenerateCannotWrite, language,
                       {folder, SystemErrorText(lock.error, language)})
            << "\n";
        return kExitUsage;
    }
    if (lock.busy) {
        err << kProgram << ": " << Message(Msg::GenerateFolderBusy, language, {folder}) << "\n";
        return kExitUsage;
    }

    // Each progress report gives tries so far, variants kept and the count asked for. err is
    // flushed so the line shows at once.
    const GenerateResult result = GenerateVariants(r, [&](long tries, int kept) {
        err << kProgram << ": "
            << Message(Msg::GenerateProgress, language,
                       {std::to_string(tries), std::to_string(kept), std::to_string(r.count)})
            << "\n";
        err.flush();
    });

    // The variants and the summary, also when fewer were found than asked for. An earlier run's
    // summary goes first: a run that fails halfway leaves no summary of other files.
    for (const char* name : {"summary.json", "summary.txt"}) {
        // Removal errors are ignored; a summary that is absent needs no removing.
        std::error_code ignored;
        fs::remove(fs::path(folder) / name, ignored);
    }
    using json = nlohmann::ordered_json;
    json variants = json::array();
    std::string summary =
        Message(Msg::GenerateSummaryHeading, language, {std::to_string(r.seed)}) + "\n";
    // Variants are written in order. The first failed write returns 2 and leaves the earlier
    // variant files in place but no summary.
    for (std::size_t k = 0; k < result.variants.size(); ++k) {
        const Variant& v = result.variants[k];
        const std::string name = VariantName(k, result.variants.size(), format);
        const std::string path = (fs::path(folder) / name).string();
        // Format "txt" writes the problem as formula text; any other format goes through
        // WriteProblemFile.
        const auto error = format == "txt"
                               ? WriteFileAtomically(path, FormatFormula(v.problem), language)
                               : WriteProblemFile(path, v.problem, language);
        if (error) {
            err << kProgram << ": " << error->message << "\n";
            return kExitUsage;
        }
        json x = json::array();
        std::string xs;
        // The solution values are given as exact rational text, listed in the JSON and joined with
        // "; " for the text summary.
        for (const Rational& e : v.x) {
            x.push_back(RationalText(e));
            xs += (xs.empty() ? "" : "; ") + RationalText(e);
        }
        variants.push_back(json{
            {"file", name}, {"objective", RationalText(v.optimum)}, {"x", x}, {"cuts", v.cuts}});
        summary +=
            name + ": " +
            Message(Msg::GenerateSummaryLine, language,
                    {std::to_string(k + 1), RationalText(v.optimum), xs, std::to_string(v.cuts)}) +
            "\n";
    }
    // The request recorded is the effective one, after defaults were applied. "complete" tells
    // whether the count asked for was met.
    const json whole{{"seed", r.seed},
                     {"request", json{{"vars", r.variables},
                                      {"cons", r.constraints},
                                      {"method", r.method},
                                      {"cuts", json::array({r.minCuts, r.maxCuts})},
                                      {"max_denominator", r.maxDenominator},
                                      {"max_coef", r.maxCoefficient},
                                      {"senses", r.mixedSenses ? "mixed" : "le"},
                                      {"count", r.count}}},
                     {"complete", result.Met(r)},
                     {"tries", result.tries},
                     {"seconds", result.seconds},
                     {"variants", std::move(variants)}};
    // summary.txt is written before summary.json; a failure of either ends the run with status 2.
    for (const auto& [name, content] : {std::pair<std::string, std::string>{"summary.txt", summary},
                                        {"summary.json", whole.dump(2) + "\n"}}) {
        if (const auto error =
                WriteFileAtomically((fs::path(folder) / name).string(), content, language)) {
            err << kProgram << ": " << error->message << "\n";
            return kExitUsage;
        }
    }
    // A short run has still written its files and summaries. It then reports on err, returns 3 and
    // prints no done message on out.
    if (!result.Met(r)) {
        err << kProgram << ": "
            << Message(Msg::GenerateNotMet, language,
                       {std::to_string(result.variants.size()), std::to_string(r.count),
                        std::to_string(result.tries), Seconds(result.seconds)})
            << "\n";
        return kExitNotMet;
    }
    out << Message(Msg::GenerateDone, language,
                   {std::to_string(result.variants.size()), std::to_string(result.tries),
                    Seconds(result.seconds), folder})
        << "\n";
    out.flush();
    if (!out.good()) {
        err << kProgram << ": " << Text(Msg::CliCannotWrite, language) << "\n";
        return kExitUsage;
    }
    return kExitDone;
}

int SheetMain(const std::vector<std::string>& args, Language language, std::ostream& out,
              std::ostream& err) {
    const auto given = ReadCommandLine(Subcommand::Sheet, args, language, out, err);
    if (const int* exit = std::get_if<int>(&given)) return *exit;
    const CommandOptions& o = std::get<CommandOptions>(given);
    // --out is required.
    if (o.out.empty())
        return UsageFault(err, Message(Msg::CliTeachOptionNeeded, language, {"sheet", "--out"}),
                          language);
    const std::string& target = o.out;
    // The target must be strictly longer than its suffix, so a bare ".tex" or ".html" is refused.
    const auto endsWith = [&](const std::string& end) {
        return target.size() > end.size() &&
               target.compare(target.size() - end.size(), end.size(), end) == 0;
    };
    const bool html = endsWith(".html");
    if (!html && !endsWith(".tex"))
        return UsageFault(err, Message(Msg::SheetOutBad, language, {target}), language);

    SheetRequest request;
    request.language = language;
    if (o.title) request.title = *o.title;
    if (o.date) request.date = *o.date;
    ReadOptions readOptions;
    readOptions.keepSenses = true;
    // Every file is read before anything is written. The first unreadable file ends the run with
    // status 2 and no sheet written.
    for (const std::string& file : o.files) {
        const ReadResult read = ReadProblemByExtension(file, readOptions, language);
        if (!read.problem) {
            err << (read.located.empty() ? std::string(kProgram) + ": " : std::string())
                << (read.error ? read.error->message
                               : std::string(Text(Msg::CliFileNotRead, language)))
                << "\n";
            return kExitUsage;
        }
        request.problems.push_back(*read.problem);
    }
    // Writes the HTML or LaTeX form according to the target's suffix. An error is reported and
    // turned into false.
    const auto write = [&](const std::string& path, const SheetRequest& r) {
        const auto error = WriteFileAtomically(path, html ? SheetHtml(r) : SheetLatex(r), language);
        if (error) err << kProgram << ": " << error->message << "\n";
        return !error;
    };
    if (!write(target, request)) return kExitUsage;
    // The key is a copy of the request with key set and one answer per problem, in the order of
    // the files.
    if (o.withKey) {
        // The key beside the sheet: NAME-key.html or NAME-key.tex.
        SheetRequest key = request;
        key.key = true;
        for (const StoredProblem& p : key.problems) key.answers.push_back(SolveForKey(p, language));
        // rfind always finds a dot, since the suffix was checked above. For example, "week1.tex"
        // gives "week1-key.tex".
        const std::size_t dot = target.rfind('.');
        if (!write(target.substr(0, dot) + "-key" + target.substr(dot), key)) return kExitUsage;
    }
    return kExitDone;
}

}  // namespace ilp::cli
