/*
 * The practice subcommand starts a practice Session on the problem and then does one of three
 * things. It writes the method's steps as a key, holds a question-and-answer dialogue on the given
 * streams, or reads a learner's steps from a JSON file and prints their check as JSON. A key alone
 * ends the command unless --answers is also given. A key with neither option leads on to the
 * dialogue. Each file or session error is written to the error stream after the program name and
 * ends with exit code 2. The optional HTML page is written last and keeps the dialogue's or the
 * check's exit code when it succeeds.
 */
#include "cli/practice_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "practice/html.h"
#include "practice/session.h"
#include "practice/steps.h"
#include "problem_file/problem_file.h"
#include "report/report_composer.h"
#include "texts/exact_text.h"
#include "texts/json_input.h"
#include "texts/messages.h"

namespace ilp::cli {
namespace {

using practice::Decision;
using practice::Session;

// Exit codes: 0 for a finished dialogue or a check with no wrong step, 2 for every error reported
// through FileError, 3 when the time limit stopped the method, 4 when the check found a wrong
// step.
constexpr int kExitRight = 0;
constexpr int kExitUsage = 2;
constexpr int kExitUnfinished = 3;
constexpr int kExitWrong = 4;
constexpr const char* kProgram = "ilp-tutor";

// A line of only spaces, tabs or line ends gives the empty string. Otherwise both ends are cut, so
// "  q\r" compares equal to "q".
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "x3" (or "3") -> 3.
std::optional<std::int32_t> ParseVariable(const std::string& text) {
    // At most seven digits keep stoi far inside int range. "X12" gives 12, while "x", "x3a" and ""
    // give nullopt.
    std::string digits = text;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) digits.erase(0, 1);
    if (digits.empty() || digits.size() > 7 ||
        !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return std::nullopt;
    return std::stoi(digits);
}

std::optional<Rational> ParseNumber(const std::string& text) { return ReadTypedNumber(text); }

// One unreadable word rejects the whole line. An empty line gives an empty vector, not nullopt.
std::optional<std::vector<Rational>> ParseNumbers(const std::string& line) {
    std::istringstream words(line);
    std::vector<Rational> numbers;
    for (std::string word; words >> word;) {
        const auto v = ParseNumber(word);
        if (!v) return std::nullopt;
        numbers.push_back(*v);
    }
    return numbers;
}

// The table as text: a head of the columns, then a row a variable.
void PrintTable(std::ostream& out, const practice::TableSnapshot& t) {
    // The head row has an empty corner, "1" for the free column, then "-" and the name of each
    // column's variable. Data rows are named by their index, and the cut row, if any, by
    // cutVariable.
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> head{"", "1"};
    for (std::int32_t c : t.columns) head.push_back("-" + practice::VariableName(c));
    cells.push_back(head);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        std::vector<std::string> row{practice::VariableName(static_cast<std::int32_t>(i))};
        for (const Rational& v : t.rows[i]) row.push_back(RationalText(v));
        cells.push_back(row);
    }
    if (t.cut) {
        std::vector<std::string> row{practice::VariableName(t.cutVariable)};
        for (const Rational& v : *t.cut) row.push_back(RationalText(v));
        cells.push_back(row);
    }
    // Each column is as wide as its widest cell in any row. The first column is left-aligned and
    // followed by " |"; the others are right-aligned after one space. With widths 2 and 3, "x1"
    // and "5" become "x1 |   5".
    std::vector<std::size_t> width(head.size(), 0);
    for (const auto& row : cells)
        for (std::size_t k = 0; k < row.size(); ++k) width[k] = std::max(width[k], row[k].size());
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::string& cell = row[k];
            line += (k == 0 ? cell + std::string(width[k] - cell.size(), ' ') + " |"
                            : " " + std::string(width[k] - cell.size(), ' ') + cell);
        }
        out << line << '\n';
    }
}

// "6x1 + 5x2 ≤ 25".
std::string Inequality(const std::vector<Rational>& a, const Rational& b) {
    // Zero terms are skipped and a coefficient of 1 is not written. The first term takes a bare
    // "−", later ones " − " or " + ". Variables are numbered from k+1. For a = {6, 0, −1} the left
    // side is "6x1 − x3"; all zeros give "0".
    std::string text;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == 0) continue;
        const Rational magnitude = abs(a[k]);
        if (text.empty())
            text += sgn(a[k]) < 0 ? "−" : "";
        else
            text += sgn(a[k]) < 0 ? " − " : " + ";
        if (magnitude != 1) text += RationalText(magnitude);
        text += practice::VariableName(static_cast<std::int32_t>(k + 1));
    }
    return (text.empty() ? "0" : text) + " ≤ " + practice::NumberText(b);
}

// Notes and mistakes are both indented. The praise line comes before them and the try-again line
// after.
void PrintVerdict(std::ostream& out, const practice::Verdict& v, Language language) {
    if (v.right) out << Text(Msg::PracticeRight, language) << '\n';
    for (const practice::Note& note : v.notes)
        out << "  " << practice::Explain(note, language) << '\n';
    for (const practice::Note& note : v.mistakes)
        out << "  " << practice::Explain(note, language) << '\n';
    if (!v.right) out << Text(Msg::PracticeTryAgain, language) << '\n';
}

// The practice in dialogue: the table, the question, a line of answer, the verdict.
int Dialogue(Session& session, Language language, PracticeStreams io, double seconds) {
    // Next() is asked again each turn, so an answer that is not accepted repeats the same
    // question. The table is drawn only on the first turn and after a right answer, a revealed
    // answer or an accepted "=".
    std::ostream& out = io.out;
    bool showTable = true;
    while (session.Next() != Decision::Finished) {
        const Decision d = session.Next();
        if (showTable) {
            out << '\n';
            const practice::TableSnapshot table = session.Table();
            PrintTable(out, table);
            if (table.cut)
                out << Message(Msg::PracticeCutRowIs, language,
                               {practice::VariableName(table.cutVariable),
                                Inequality(table.cutA, table.cutB)})
                    << '\n';
        }
        showTable = false;
        const std::string pivotRow = practice::VariableName(session.PivotRowVariable());
        switch (d) {
            case Decision::PivotRow:
                out << Text(Msg::PracticePromptPivotRow, language);
                break;
            case Decision::PivotColumn:
                out << Message(Msg::PracticePromptPivotColumn, language, {pivotRow});
                break;
            case Decision::GeneratingRow:
                out << Text(Msg::PracticePromptGeneratingRow, language);
                break;
            case Decision::Cut: {
                std::string columns = "1";
                for (std::int32_t c : session.Table().columns)
                    columns += " " + practice::VariableName(c);
                out << Message(Msg::PracticePromptCut, language, {columns});
                break;
            }
            case Decision::NextTable:
                break;
            case Decision::FinalValue:
                out << Text(Msg::PracticePromptFinal, language);
                break;
            case Decision::Finished:
                break;
        }
        // One line is read for each row of the right table, and its k-th number becomes cell (i,
        // k). An empty or unreadable line adds no cells for that row. End of input returns 0 at
        // once, with no summary or time-limit check.
        if (d == Decision::NextTable) {
            // Row after row; an empty line leaves the row out.
            std::vector<practice::Cell> cells;
            const std::size_t rows = session.RightTable().size();
            for (std::size_t i = 0; i < rows; ++i) {
                out << Message(Msg::PracticePromptTableRow, language,
                               {practice::VariableName(static_cast<std::int32_t>(i))})
                    << ' ' << std::flush;
                std::string line;
                if (!std::getline(io.in, line)) return kExitRight;
                if (io.echo) out << line << '\n';
                const auto numbers = ParseNumbers(line);
                if (!numbers) continue;
                for (std::size_t k = 0; k < numbers->size(); ++k)
                    cells.push_back({static_cast<std::int32_t>(i), static_cast<std::int32_t>(k),
                                     (*numbers)[k]});
            }
            const practice::Verdict v = session.AnswerTable(cells);
            PrintVerdict(out, v, language);
            if (!v.right) {
                // Each wrong cell is followed by the session's formula for it, so the learner can
                // see how it is derived.
                for (const practice::Cell& c : v.wrongCells)
                    out << "  " << session.CellFormula(c.row, c.column) << '\n';
            }
            showTable = v.right;
            continue;
        }
        // The prompt is flushed so it appears before the program waits for input.
        out << ' ' << std::flush;
        std::string line;
        // End of input leaves the loop like "q", so the time-limit check and the summary still
        // follow.
        if (!std::getline(io.in, line)) break;
        if (io.echo) out << line << '\n';
        line = Trim(line);
        if (line == "q") break;
        // The commands "?" (hint), "!" (show the answer and move on) and "=" are compared after
        // trimming and are tried before any answer is parsed.
        if (line == "?") {
            out << session.Hint(language) << '\n';
            continue;
        }
        if (line == "!") {
            out << session.AnswerText(language) << '\n';
            session.ShowAnswer();
            showTable = true;
            continue;
        }
        if (line == "=") {
            // The result of ContinueWithOwn decides whether the table is redrawn. A refusal is
            // reported as not understood.
            showTable = session.ContinueWithOwn();
            if (!showTable) out << Text(Msg::PracticeNotUnderstood, language) << '\n';
            continue;
        }
        std::optional<practice::Verdict> verdict;
        switch (d) {
            case Decision::PivotRow:
            case Decision::GeneratingRow:
                if (const auto row = ParseVariable(line))
                    verdict = d == Decision::PivotRow ? session.AnswerPivotRow(*row)
                                                      : session.AnswerGeneratingRow(*row);
                break;
            case Decision::PivotColumn:
                // The learner names a variable, and the session is given its 1-based position
                // among the columns. With columns {3, 5}, "x5" passes 2. An unknown variable
                // passes 0, and the verdict's mistakes are replaced by NoSuchColumn.
                if (const auto variable = ParseVariable(line)) {
                    const std::vector<std::int32_t> columns = session.Table().columns;
                    const auto at = std::find(columns.begin(), columns.end(), *variable);
                    verdict = session.AnswerPivotColumn(
                        at == columns.end() ? 0
                                            : static_cast<std::int32_t>(at - columns.begin()) + 1);
                    if (at == columns.end())
                        verdict->mistakes = {
                            {practice::Finding::NoSuchColumn, {practice::VariableName(*variable)}}};
                }
                break;
            case Decision::Cut:
                if (const auto numbers = ParseNumbers(line)) verdict = session.AnswerCut(*numbers);
                break;
            case Decision::FinalValue:
                // "No solution" is accepted as the Russian word or the English "none" or
                // "unsolvable"; any other reply must read as a number.
                if (line == "нет" || line == "none" || line == "unsolvable")
                    verdict = session.AnswerFinal(std::nullopt);
                else if (const auto value = ParseNumber(line))
                    verdict = session.AnswerFinal(*value);
                break;
            default:
                break;
        }
        // An answer that could not be parsed leaves the session where it was.
        if (!verdict) {
            out << Text(Msg::PracticeNotUnderstood, language) << '\n';
            continue;
        }
        PrintVerdict(out, *verdict, language);
        showTable = verdict->right;
    }
    // A pass limit is only noted, and the summary and exit code 0 still follow. A time limit skips
    // the summary and gives exit code 3.
    if (session.Ending() == SolveStatus::PassLimit)
        out << Text(Msg::PracticePassLimit, language) << '\n';
    if (session.Ending() == SolveStatus::TimeLimit) {
        out << Message(Msg::PracticeTimeLimit, language, {SecondsText(seconds)}) << '\n';
        return kExitUnfinished;
    }
    out << '\n' << session.SummaryText(language) << '\n';
    return kExitRight;
}

// The key for people to read and edit: the header's fields, then one step a line.
std::string KeyText(const nlohmann::ordered_json& key) {
    // Fields other than "steps" come first, in the key's own order, one per line. Then comes each
    // step on its own line, so an edit touches one line per step.
    std::string text = "{\n";
    for (const auto& [name, value] : key.items()) {
        if (name == "steps") continue;
        text += "  \"" + name + "\": " + value.dump() + ",\n";
    }
    text += "  \"steps\": [\n";
    const auto& steps = key["steps"];
    for (std::size_t k = 0; k < steps.size(); ++k)
        text += "    " + steps[k].dump() + (k + 1 < steps.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

// A message for the terminal: a control character that came from a file (ESC, a line end) would
// act on the terminal or break the line, so each is written as its escape, "\x1B", "\u009B".
std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04X",
                          static_cast<unsigned char>(text[i + 1]));
            out += escape;
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Returns 2 in every case, so callers can return it directly.
int FileError(std::ostream& err, const std::string& text) {
    err << kProgram << ": " << TerminalText(text) << '\n';
    return kExitUsage;
}

// --html: the practice as it went, the learner's steps marked; `code` is kept when it is written.
int WriteHtml(const Session& session, const std::string& name, Language language, std::ostream& err,
              int code) {
    std::string error;
    // An empty page means failure, and `error` then says why. A failed page or write replaces
    // `code` with 2.
    const std::string page = practice::PracticeHtml(session.Save(), language, error);
    if (page.empty()) return FileError(err, Message(Msg::CliNotSolvedBecause, language, {error}));
    if (const auto failed = WriteFileAtomically(name, page, language))
        return FileError(err, failed->message);
    return code;
}

}  // namespace

int RunPractice(const CommandOptions& o, const ProblemInput& problem, Method method,
                Language language, PracticeStreams io) {
    practice::Options options;
    if (o.maxPasses) options.maxPasses = *o.maxPasses;
    // The limit bounds the whole command: no step of the method, the key's or the check's, and no
    // question of the dialogue begins after it.
    const double seconds = o.timeLimit.value_or(0);
    // The deadline is capped at 1e9 seconds so its conversion to the clock's integer duration
    // stays in range. One deadline covers the key, the dialogue and the check.
    if (o.timeLimit)
        options.deadline = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(std::min(seconds, 1e9)));
    const auto unfinished = [&] {
        io.err << kProgram << ": "
               << Message(Msg::PracticeTimeLimit, language, {SecondsText(seconds)}) << '\n';
        return kExitUnfinished;
    };
    options.askTables = o.tables;
    std::string error;
    // A session that cannot start ends the command with the reason and exit code 2.
    std::optional<Session> session = Session::Start(problem, method, options, error, language);
    if (!session) return FileError(io.err, Message(Msg::CliNotSolvedBecause, language, {error}));

    if (!o.key.empty()) {
        // The key is made on a copy so the dialogue or check that follows starts from the first
        // step. Table questions are turned off so they do not enter the key.
        Session copy = *session;
        copy.SetAskTables(false);
        const std::vector<practice::Step> steps = practice::MethodSteps(copy);
        const std::string text =
            KeyText(practice::StepsJson(steps, method, problem.maximise, copy.Ending()));
        // "-" writes the key to the output stream, and a failed flush is reported as an error.
        if (o.key == "-") {
            io.out << text;
            io.out.flush();
            if (!io.out.good()) return FileError(io.err, Text(Msg::CliCannotWrite, language));
        } else if (const auto failed = WriteFileAtomically(o.key, text, language)) {
            return FileError(io.err, failed->message);
        }
        // The key is written even when the time limit cut the method short, then the command exits
        // with 3.
        if (copy.Ending() == SolveStatus::TimeLimit) return unfinished();
        if (o.answers.empty()) return kExitRight;
    }
    if (o.answers.empty()) {
        const int code = Dialogue(*session, language, io, seconds);
        io.out.flush();
        if (!io.out.good()) return FileError(io.err, Text(Msg::CliCannotWrite, language));
        return o.html.empty() ? code : WriteHtml(*session, o.html, language, io.err, code);
    }

    JsonFault jsonFault;
    bool opened = true;
    const std::optional<nlohmann::json> answers =
        ReadJsonInput(o.answers, io.in, jsonFault, opened, language);
    if (!opened)
        return FileError(io.err, Message(Msg::CliPracticeCannotOpen, language, {o.answers}));
    if (!answers) {
        if (jsonFault.line == 0)
            return FileError(
                io.err, Message(Msg::CliPracticeFileError, language, {o.answers, jsonFault.what}));
        return FileError(io.err,
                         Message(Msg::CliPracticeJsonError, language,
                                 {o.answers, std::to_string(jsonFault.byte), jsonFault.what}));
    }
    practice::StepsFault fault;
    std::optional<std::vector<practice::Step>> steps;
    // ReadSteps can also throw, and the exception's text is reported like a file-level fault.
    try {
        steps = practice::ReadSteps(*answers, fault, language);
    } catch (const std::exception& e) {
        return FileError(io.err,
                         Message(Msg::CliPracticeFileError, language, {o.answers, e.what()}));
    }
    if (!steps) {
        // A negative step number marks a fault of the file as a whole. Otherwise the fault is
        // named by its step and field.
        if (fault.step < 0)
            return FileError(io.err,
                             Message(Msg::CliPracticeFileError, language, {o.answers, fault.what}));
        return FileError(io.err,
                         Message(Msg::CliPracticeStepError, language,
                                 {o.answers, std::to_string(fault.step), fault.field, fault.what}));
    }
    session->SetAskTables(false);
    // With --follow own the check goes on from the learner's own results; otherwise it goes on
    // from the corrected ones.
    const practice::CheckResult result = practice::CheckSteps(
        *session, *steps,
        o.followOwn ? practice::FollowThrough::Own : practice::FollowThrough::Corrected);
    // The time limit is checked before any JSON is printed, so the output holds no partial result.
    if (session->Ending() == SolveStatus::TimeLimit) return unfinished();
    io.out << practice::CheckJson(result, language).dump() << '\n';
    io.out.flush();
    if (!io.out.good()) return FileError(io.err, Text(Msg::CliCannotWrite, language));
    // Exit code 4 when any step was wrong. The HTML page is still written and keeps that code.
    const int code = result.firstWrong ? kExitWrong : kExitRight;
    return o.html.empty() ? code : WriteHtml(*session, o.html, language, io.err, code);
}

}  // namespace ilp::cli
