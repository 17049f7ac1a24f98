// LP and MPS files and the independent optimum through GLPK. See glpk_formats.h for how a file's
// rows and bounds map to the rows here.
#include "formats/glpk_formats.h"

#include <glpk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include "algorithm/methods.h"
#include "algorithm/solver_state.h"
#include "algorithm/value_sets.h"
#include "formats/glpk_guard.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

constexpr int kMaxCount = 100;

// Everything GLPK would print goes here, line by line; nothing reaches the terminal. The hook is
// installed for the length of one library call sequence and replaced by a silent one after it.
class TerminalCapture {
public:
    TerminalCapture() { Install(this); }
    ~TerminalCapture() { glp_term_hook(&TerminalCapture::Silent, nullptr); }
    /// Sends what the library prints to `capture` (again: after an error freed the library's
    /// environment, its hooks are gone).
    static void Install(TerminalCapture* capture) {
        glp_term_hook(&TerminalCapture::Hook, capture);
    }
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;

    /// What the library printed (its last few kilobytes).
    const std::string& Printed() const { return text_; }

private:
    static int Hook(void* info, const char* s) {
        auto* self = static_cast<TerminalCapture*>(info);
        // The end is kept: a reader's error comes after its warnings.
        self->text_ += s;
        if (self->text_.size() > 8192) self->text_.erase(0, self->text_.size() - 4096);
        return 1;  // handled: the library prints nothing
    }
    static int Silent(void*, const char*) { return 1; }

    std::string text_;
};

using glpk::Prob;

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool Integral(double v) { return std::isfinite(v) && v == std::floor(v); }

// A name the LP format takes as it is (and free MPS too): at most 255 bytes of letters, digits
// and !"#$%&()/,.;?@_`'{}|~, not beginning with a digit or a point. GLPK's writers replace any
// other name, and a row or column left without one, by a name of their own making, which may be
// one the file already uses: every row and column written here gets a valid name no other has.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    if ((name[0] >= '0' && name[0] <= '9') || name[0] == '.') return false;
    for (char c : name) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && std::string_view("!\"#$%&()/,.;?@_`'{}|~").find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

// `name` when it is valid and unused, else "".
std::string UsableName(const std::string& name, std::set<std::string>& used) {
    if (!ValidName(name) || used.count(name) != 0) return "";
    used.insert(name);
    return name;
}

// `base` (valid), or `base` with a number added, whichever is unused first.
std::string UniqueName(const std::string& base, std::set<std::string>& used) {
    std::string name = base;
    for (int k = 2; used.count(name) != 0; ++k) name = base + "_" + std::to_string(k);
    used.insert(name);
    return name;
}

// ---------------------------------------------------------------------------------------------
// Reading

// The shortest decimal text ("." as the separator) that reads back as `v`.
std::string ShortestText(double v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Whether a row read from a file (its numbers' texts) becomes integral when multiplied by a
// factor whose products stay exact doubles (IntegralFactor), as the solve's conversion does.
bool ScalesToIntegers(const std::vector<std::string>& texts) {
    std::vector<Rational> row;
    for (const std::string& t : texts) row.push_back(StrToRational(t, '.'));
    return IntegralFactor(row) != 0;
}

struct Refusal {
    std::string text;
};

// Turns the library's problem into the program's form (see the header), or says why not.
std::optional<Refusal> Convert(glp_prob* P, StoredProblem& out, Language language,
                               bool keepSenses) {
    const int n = glp_get_num_cols(P);
    const int rows = glp_get_num_rows(P);
    const auto refusal = [language](Msg id, std::initializer_list<std::string_view> args = {}) {
        return Refusal{Message(id, language, args)};
    };
    if (n == 0) return refusal(Msg::FormatsEmpty);
    if (n > kMaxCount)
        return refusal(Msg::FormatsTooManyVariables,
                       {std::to_string(n), std::to_string(kMaxCount)});
    const auto colName = [P, language](int j) {
        const char* name = glp_get_col_name(P, j);
        return name ? Message(Msg::FormatsQuotedName, language, {name}) : "x" + std::to_string(j);
    };
    if (glp_get_obj_coef(P, 0) != 0)
        return refusal(Msg::FormatsObjectiveConstant, {FloatToStr(glp_get_obj_coef(P, 0), '.')});

    out = StoredProblem{};
    out.n = n;
    out.minimise = glp_get_obj_dir(P) == GLP_MIN;
    out.objective.assign(static_cast<std::size_t>(n), 0.0);
    out.variableNames.assign(static_cast<std::size_t>(n), "");
    int integers = 0;
    std::vector<bool> integer(static_cast<std::size_t>(n), false);
    for (int j = 1; j <= n; ++j) {
        out.objective[j - 1] = glp_get_obj_coef(P, j);
        const char* name = glp_get_col_name(P, j);
        if (name && std::string(name) != "x" + std::to_string(j)) out.variableNames[j - 1] = name;
        const int kind = glp_get_col_kind(P, j);
        if (kind == GLP_IV || kind == GLP_BV) {
            integer[j - 1] = true;
            ++integers;
        }
    }

    std::vector<int> index(static_cast<std::size_t>(n) + 1);
    std::vector<double> value(static_cast<std::size_t>(n) + 1);
    const auto push = [&](double b, const std::vector<double>& a, RowSense sense, double sign,
                          std::string name) {
        std::vector<double> row(static_cast<std::size_t>(n) + 1, 0.0);
        row[0] = sign * b;
        for (int j = 1; j <= n; ++j) row[j] = a[j] == 0 ? 0.0 : sign * a[j];
        out.constraints.push_back(std::move(row));
        out.senses.push_back(sense);
        out.rowNames.push_back(std::move(name));
    };
    // Each row as the file states it: a·x <= b, a·x >= b or a·x = b. A caller that takes no
    // senses gets b >= a·x rows: a >= row negated, an = row as the rows `lessName` and
    // `greaterName`, b >= a·x and -b >= -a·x.
    const auto addRow = [&](double b, const std::vector<double>& a, RowSense sense,
                            std::string name, std::string lessName = {},
                            std::string greaterName = {}) {
        if (keepSenses || sense == RowSense::LessEqual) {
            push(b, a, sense, 1, std::move(name));
        } else if (sense == RowSense::GreaterEqual) {
            push(b, a, RowSense::LessEqual, -1, std::move(name));
        } else {
            push(b, a, RowSense::LessEqual, 1, std::move(lessName));
            push(b, a, RowSense::LessEqual, -1, std::move(greaterName));
        }
    };
    for (int i = 1; i <= rows; ++i) {
        std::vector<double> a(static_cast<std::size_t>(n) + 1, 0.0);
        const int count = glp_get_mat_row(P, i, index.data(), value.data());
        for (int k = 1; k <= count; ++k) a[index[k]] = value[k];
        const char* given = glp_get_row_name(P, i);
        const std::string name = given ? given : "";
        const double lb = glp_get_row_lb(P, i), ub = glp_get_row_ub(P, i);
        switch (glp_get_row_type(P, i)) {
            case GLP_FR:
                break;
            case GLP_UP:
                addRow(ub, a, RowSense::LessEqual, name);
                break;
            case GLP_LO:
                addRow(lb, a, RowSense::GreaterEqual, name);
                break;
            case GLP_FX:
                addRow(ub, a, RowSense::Equal, name, name.empty() ? "" : name + " (≤)",
                       name.empty() ? "" : name + " (≥)");
                break;
            case GLP_DB:
                addRow(ub, a, RowSense::LessEqual, name.empty() ? "" : name + " (≤)");
                addRow(lb, a, RowSense::GreaterEqual, name.empty() ? "" : name + " (≥)");
                break;
        }
    }
    for (int j = 1; j <= n; ++j) {
        const int type = glp_get_col_type(P, j);
        const double lb = glp_get_col_lb(P, j), ub = glp_get_col_ub(P, j);
        if (type == GLP_FR || type == GLP_UP)
            return refusal(Msg::FormatsFreeVariable, {colName(j)});
        if (lb < 0) return refusal(Msg::FormatsNegativeBound, {colName(j), FloatToStr(lb, '.')});
        std::vector<double> unit(static_cast<std::size_t>(n) + 1, 0.0);
        unit[j] = 1;
        const std::string base = glp_get_col_name(P, j) ? glp_get_col_name(P, j) : "";
        if (type == GLP_FX && lb > 0) {
            addRow(ub, unit, RowSense::Equal, base.empty() ? "" : base + " =",
                   base.empty() ? "" : base + " ≤", base.empty() ? "" : base + " ≥");
            continue;
        }
        if (type == GLP_DB || type == GLP_FX)
            addRow(ub, unit, RowSense::LessEqual, base.empty() ? "" : base + " ≤");
        if (lb > 0) addRow(lb, unit, RowSense::GreaterEqual, base.empty() ? "" : base + " ≥");
    }
    // A file of <= rows only is stored as every such problem is: without senses.
    if (std::all_of(out.senses.begin(), out.senses.end(),
                    [](RowSense sense) { return sense == RowSense::LessEqual; }))
        out.senses.clear();
    out.m = static_cast<std::int32_t>(out.constraints.size());
    if (out.m == 0) return refusal(Msg::FormatsNoConstraints);
    if (out.m > kMaxCount)
        return refusal(Msg::FormatsTooManyConstraints,
                       {std::to_string(out.m), std::to_string(kMaxCount)});
    for (double v : out.objective)
        if (!std::isfinite(v)) return refusal(Msg::FormatsObjectiveNotFinite);
    for (std::size_t r = 0; r < out.constraints.size(); ++r)
        for (double v : out.constraints[r])
            if (!std::isfinite(v))
                return refusal(Msg::FormatsRowOutOfRange, {std::to_string(r + 1)});

    // Exact mode reads each number from its text. The library keeps only doubles; the shortest
    // decimal text that reads back as the same double is the file's own text in every case but a
    // text longer than a double holds (or a range's bound, which the library computes).
    out.objectiveTexts.clear();
    for (double v : out.objective) out.objectiveTexts.push_back(ShortestText(v));
    out.constraintTexts.clear();
    for (const auto& row : out.constraints) {
        std::vector<std::string> texts;
        for (double v : row) texts.push_back(ShortestText(v));
        out.constraintTexts.push_back(std::move(texts));
    }

    // The marks are kept whatever the method, so that choosing the second algorithm later marks
    // the file's integer variables.
    out.marks.assign(static_cast<std::size_t>(n + out.m), false);
    for (int j = 0; j < n; ++j) out.marks[j] = integer[j];
    out.methodCode = integers == n ? 1 : 2;
    // A file states its variables' integrality and no slack's: a method that demands integral
    // slacks solves it with its fractional rows multiplied into integers.
    out.scaleRows = true;
    if (integers == n) {
        // The first algorithm also demands every slack integral, which a row with fractional
        // data does not give of itself. A problem with >= or = rows is converted before the
        // solve, its fractional rows multiplied into integers (3.5 <= x1 + x2 becomes
        // 7 <= 2x1 + 2x2), so their slacks are integral at every integer x. A file of <= rows is
        // solved as it stands: with a fractional row (or one whose common denominator is too
        // large to multiply by) the first algorithm would answer another problem than the file's,
        // and the file goes to the second algorithm with its variables marked, and the slacks of
        // the rows that are integral anyway marked too (a stronger cut, the same problem).
        const std::vector<Demand> all(static_cast<std::size_t>(n + out.m), Demand::Integer);
        std::vector<Demand> stated = all;
        std::fill(stated.begin() + n, stated.end(), Demand::Free);
        const std::vector<std::int32_t> fractional =
            RowsDemandingMore(all, stated, n, out.constraints);
        const bool unscalable =
            out.senses.empty() ||
            std::any_of(fractional.begin(), fractional.end(), [&](std::int32_t r) {
                return !ScalesToIntegers(out.constraintTexts[static_cast<std::size_t>(r - 1)]);
            });
        if (!fractional.empty() && unscalable) {
            out.methodCode = 2;
            for (int r = 1; r <= out.m; ++r) out.marks[static_cast<std::size_t>(n + r - 1)] = true;
            for (std::int32_t r : fractional)
                out.marks[static_cast<std::size_t>(n + r - 1)] = false;
        }
    }
    if (std::all_of(out.variableNames.begin(), out.variableNames.end(),
                    [](const std::string& s) { return s.empty(); }))
        out.variableNames.clear();
    return std::nullopt;
}

// A file of our own in the temporary folder, removed with the object.
class TemporaryFile {
public:
    TemporaryFile() {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder && *folder ? folder : "/tmp") + "/ilp-tutor-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd >= 0) ::close(fd);
        ok_ = fd >= 0;
    }
    ~TemporaryFile() {
        if (ok_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    bool Ok() const { return ok_; }
    const std::string& Path() const { return path_; }
    bool Write(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        return static_cast<bool>(out);
    }
    std::optional<std::string> Read() const {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    std::string path_;
    bool ok_ = false;
};

// Replaces the MPS section "OBJSENSE" (its sense MAX/MAXIMIZE or MIN/MINIMIZE on the same line
// or on the next) by comment lines and says which sense it gave.
std::string TakeObjectiveSense(const std::string& text, std::optional<bool>& maximise) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const auto sense = [](std::string word) -> std::optional<bool> {
        word = Lower(word);
        if (word == "max" || word == "maximize" || word == "maximise") return true;
        if (word == "min" || word == "minimize" || word == "minimise") return false;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string first, second;
        words >> first >> second;
        if (lines[i].empty() || lines[i][0] == ' ' || lines[i][0] == '\t' ||
            Lower(first) != "objsense")
            continue;
        lines[i] = "*";
        if (auto s = sense(second)) {
            maximise = s;
        } else if (i + 1 < lines.size()) {
            std::istringstream next(lines[i + 1]);
            std::string word;
            next >> word;
            if (auto s2 = sense(word)) {
                maximise = s2;
                lines[i + 1] = "*";
            }
        }
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size()) out += '\n';
    }
    return out;
}

// Counts before the library reads a file: its memory grows with the numbers of variables and
// rows, whatever the limit here, so a file past the limit is refused by a look at its text that
// needs no memory of its own beyond the names it has seen (at most the limit). The counts never
// exceed what the library would find, so a file within the limit is never refused here.
enum class TooMany { Nothing, Variables, Rows };

bool LpNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!\"#$%&()/,;?@_`'{}|~").find(c) != std::string_view::npos;
}
bool LpNameChar(char c) { return LpNameStart(c) || (c >= '0' && c <= '9') || c == '.'; }

// An LP file: the distinct names that are neither a row's label ("name:") nor a keyword, and the
// relations (<=, >=, =, and their other spellings) of the constraint section, each a row.
TooMany ScanLp(std::string_view text) {
    static const std::set<std::string, std::less<>> keywords{
        "maximize", "maximise", "maximum",  "max",  "minimize", "minimise", "minimum", "min",
        "subject",  "to",       "such",     "that", "st",       "s.t.",     "st.",     "bounds",
        "bound",    "general",  "generals", "gen",  "integer",  "integers", "int",     "binary",
        "binaries", "bin",      "end",      "free", "inf",      "infinity"};
    std::set<std::string, std::less<>> names;
    int rows = 0;
    bool constraints = false, lineStart = true;
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        if (c == '\n') {
            lineStart = true;
            ++k;
        } else if (c == '\\') {  // a comment to the end of the line
            while (k < text.size() && text[k] != '\n') ++k;
        } else if (c == '<' || c == '>' || c == '=') {
            while (k < text.size() && (text[k] == '<' || text[k] == '>' || text[k] == '=')) ++k;
            if (constraints && ++rows > kMaxCount) return TooMany::Rows;
            lineStart = false;
        } else if ((c >= '0' && c <= '9') || c == '.') {  // a number, its exponent too
            while (k < text.size() && ((text[k] >= '0' && text[k] <= '9') || text[k] == '.')) ++k;
            if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
                ++k;
                if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
                while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
            }
            lineStart = false;
        } else if (LpNameStart(c)) {
            const std::size_t begin = k;
            while (k < text.size() && LpNameChar(text[k])) ++k;
            const std::string word = Lower(std::string(text.substr(begin, k - begin)));
            std::size_t after = k;
            while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
            const bool label = after < text.size() && text[after] == ':';
            if (keywords.count(word) != 0) {
                if (lineStart) {
                    if (word == "subject" || word == "such" || word == "st" || word == "s.t." ||
                        word == "st.")
                        constraints = true;
                    else if (word != "to" && word != "that" && word != "free" && word != "inf" &&
                             word != "infinity")
                        constraints = false;
                }
            } else if (!label) {
                names.insert(std::string(text.substr(begin, k - begin)));
                if (static_cast<int>(names.size()) > kMaxCount) return TooMany::Variables;
            }
            lineStart = false;
        } else {
            if (c != ' ' && c != '\t' && c != '\r') lineStart = false;
            ++k;
        }
    }
    return TooMany::Nothing;
}

// An MPS file (free or fixed): the distinct first words of the COLUMNS section's lines (a fixed
// file's name with a space in it counts by its first word, never more often than the name), and
// the rows of types L, G and E of the ROWS section.
// Walks the lines of an MPS text that carry data (not empty, not a '*' comment), each with its
// number (from 1), its words and the section it stands in (a line that starts with no blank
// opens a section and is not handed on), until `visit` returns false.
template <class Visit>
void ForEachMpsDataLine(std::string_view text, Visit visit) {
    std::string section;
    std::size_t start = 0;
    for (std::size_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '*') continue;
        std::istringstream stream{std::string(line)};
        std::vector<std::string> words;
        for (std::string word; stream >> word;) words.push_back(word);
        if (line[0] != ' ' && line[0] != '\t') {
            section = words.empty() ? std::string() : Lower(words[0]);
            continue;
        }
        if (!visit(number, section, words)) return;
    }
}

TooMany ScanMps(std::string_view text) {
    std::set<std::string, std::less<>> columns;
    int rows = 0;
    TooMany found = TooMany::Nothing;
    ForEachMpsDataLine(
        text, [&](std::size_t, const std::string& section, const std::vector<std::string>& w) {
            const std::string first = w.empty() ? std::string() : w[0];
            const std::string second = w.size() > 1 ? w[1] : std::string();
            if (section == "rows") {
                const std::string type = Lower(first);
                if ((type == "l" || type == "g" || type == "e") && ++rows > kMaxCount)
                    found = TooMany::Rows;
            } else if (section == "columns" && !first.empty() && second != "'MARKER'") {
                columns.insert(first);
                if (static_cast<int>(columns.size()) > kMaxCount) found = TooMany::Variables;
            }
            return found == TooMany::Nothing;
        });
    return found;
}

// The library's MPS reader takes a number below 1e-12 in magnitude as 0 and says nothing (its LP
// reader keeps it). The first such number of the sections of numbers (COLUMNS, RHS, RANGES,
// BOUNDS) as its line's number and its text, or nothing.
std::optional<std::pair<std::size_t, std::string>> TinyMpsNumber(std::string_view text) {
    std::optional<std::pair<std::size_t, std::string>> tiny;
    ForEachMpsDataLine(text, [&](std::size_t number, const std::string& section,
                                 const std::vector<std::string>& w) {
        if (w.empty()) return true;
        // Where the numbers stand: after a name and a row in COLUMNS; in RHS and RANGES after the
        // set's name, which may be left out; last in a bound that has a value.
        std::vector<std::size_t> places;
        if (section == "columns") {
            if (w.size() > 1 && w[1] == "'MARKER'") return true;
            places = {2, 4};
        } else if (section == "rhs" || section == "ranges") {
            places =
                w.size() % 2 == 0 ? std::vector<std::size_t>{1, 3} : std::vector<std::size_t>{2, 4};
        } else if (section == "bounds") {
            const std::string type = Lower(w[0]);
            if (type == "up" || type == "lo" || type == "fx" || type == "li" || type == "ui")
                places = {w.size() - 1};
        }
        for (const std::size_t k : places) {
            if (k >= w.size()) continue;
            const std::string& word = w[k];
            const std::size_t sign = !word.empty() && word[0] == '+' ? 1 : 0;
            double value = 0;
            const auto result =
                std::from_chars(word.data() + sign, word.data() + word.size(), value);
            const bool whole = result.ptr == word.data() + word.size();
            // An underflow is as tiny as it gets.
            if (whole &&
                (result.ec == std::errc::result_out_of_range
                     ? word.find_first_of("123456789") != std::string::npos &&
                           Lower(word).find("e-") != std::string::npos
                     : result.ec == std::errc() && value != 0 && std::fabs(value) < 1e-12)) {
                tiny = std::pair{number, word};
                return false;
            }
        }
        return true;
    });
    return tiny;
}

// The library's reasons for refusing a file, in its words ('*' stands for the file's own word,
// a field's number or a character), and in ours.
struct ReasonText {
    std::string_view library;
    const char* russian;
    const char* english;
};
constexpr ReasonText kReasons[] = {
    // LP
    {"missing right-hand side", "нет правой части ограничения", "the right-hand side is missing"},
    {"missing constraint sense", "нет знака ограничения (<=, >= или =)",
     "the sign of the constraint (<=, >= or =) is missing"},
    {"constraints section missing", "нет раздела ограничений (Subject To)",
     "the constraint section (Subject To) is missing"},
    {"'minimize' or 'maximize' keyword missing", "нет слова Minimize или Maximize",
     "the word Minimize or Maximize is missing"},
    {"missing upper bound", "нет верхней границы", "the upper bound is missing"},
    {"missing lower bound", "нет нижней границы", "the lower bound is missing"},
    {"missing fixed value", "нет значения после знака =", "the value after = is missing"},
    {"invalid bound definition", "граница записана неверно", "the bound is written wrongly"},
    {"numeric constant '*' out of range", "число «{1}» вне диапазона",
     "the number “{1}” is out of range"},
    {"numeric constant '*' incomplete", "число «{1}» не дописано",
     "the number “{1}” is incomplete"},
    {"constraint '*' multiply defined", "ограничение «{1}» задано дважды",
     "the constraint “{1}” is defined twice"},
    {"invalid use of decimal point", "десятичная точка не на месте",
     "a decimal point out of place"},
    {"missing variable name", "нет имени переменной", "a variable name is missing"},
    {"character '*' not recognized", "непонятный знак «{1}»", "the character “{1}” is not known"},
    {"keyword '*' not recognized", "непонятное ключевое слово «{1}»",
     "the keyword “{1}” is not known"},
    {"keyword '*' incomplete", "ключевое слово «{1}» не дописано",
     "the keyword “{1}” is incomplete"},
    {"multiple use of variable '*' not allowed", "переменная «{1}» встречается дважды",
     "the variable “{1}” is used twice"},
    {"invalid symbol(s) beyond right-hand side", "лишнее после правой части",
     "something more after the right-hand side"},
    {"symbol '*' in wrong position", "«{1}» не на своём месте", "“{1}” is out of place"},
    {"extra symbol(s) detected beyond 'end'", "лишнее после End", "something more after End"},
    {"token '*' too long", "слишком длинное слово «{1}»", "the word “{1}” is too long"},
    {"lower bound of variable '*' redefined", "нижняя граница переменной «{1}» задана дважды",
     "the lower bound of the variable “{1}” is given twice"},
    {"upper bound of variable '*' redefined", "верхняя граница переменной «{1}» задана дважды",
     "the upper bound of the variable “{1}” is given twice"},
    {"invalid use of '+inf' as lower bound", "+inf не может быть нижней границей",
     "+inf cannot be a lower bound"},
    {"invalid use of '-inf' as upper bound", "-inf не может быть верхней границей",
     "-inf cannot be an upper bound"},
    {"missing '<', '<=', or '=<' after lower bound",
     "после нижней границы нет знака <=", "the sign <= after the lower bound is missing"},
    {"invalid control character *", "недопустимый управляющий символ {1}",
     "the control character {1} is not allowed"},
    // MPS
    {"unexpected end of file", "файл оборвался", "the file ends too early"},
    {"invalid indicator record", "неизвестный раздел", "an unknown section"},
    {"missing row type in field 1", "нет типа ограничения", "the type of the row is missing"},
    {"invalid row type in field 1", "неизвестный тип ограничения", "an unknown type of row"},
    {"missing row name in field *", "нет имени ограничения в поле {1}",
     "the row name is missing in field {1}"},
    {"row '*' multiply specified", "ограничение «{1}» задано дважды",
     "the row “{1}” is given twice"},
    {"objective row '*' not found", "целевая строка «{1}» не найдена",
     "the objective row “{1}” is not found"},
    {"row '*' not found", "ограничение «{1}» не найдено", "the row “{1}” is not found"},
    {"column '*' not found", "переменная «{1}» не найдена", "the variable “{1}” is not found"},
    {"missing numeric value in field *", "нет числа в поле {1}",
     "the number in field {1} is missing"},
    {"cannot convert '*' to floating-point number", "«{1}» — не число", "“{1}” is not a number"},
    {"field * must be blank", "поле {1} должно быть пустым", "field {1} must be blank"},
    {"duplicate range for row '*'", "диапазон ограничения «{1}» задан дважды",
     "the range of the row “{1}” is given twice"},
    {"missing keyword in field 5", "нет ключевого слова в поле 5",
     "the keyword in field 5 is missing"},
    {"invalid keyword in field 5", "неизвестное ключевое слово в поле 5",
     "an unknown keyword in field 5"},
    {"card image too long", "строка слишком длинная", "the line is too long"},
};

// The library's reason in our words, or a general one.
std::string ReasonInOurWords(std::string_view reason, Language language) {
    for (const ReasonText& r : kReasons) {
        const std::size_t star = r.library.find('*');
        const char* ours = language == Language::English ? r.english : r.russian;
        if (star == std::string_view::npos) {
            if (reason == r.library) return ours;
            continue;
        }
        const std::string_view head = r.library.substr(0, star), tail = r.library.substr(star + 1);
        if (reason.size() > head.size() + tail.size() && reason.substr(0, head.size()) == head &&
            reason.substr(reason.size() - tail.size()) == tail)
            return Format(ours,
                          {reason.substr(head.size(), reason.size() - head.size() - tail.size())});
    }
    return Text(Msg::FormatsRecordWrong, language);
}

// The errors the library printed while reading `source` ("source:line: reason"), each as
// "line N: reason" in our words; its warnings and its other lines are left out.
std::string ReadErrorText(const std::string& printed, const std::string& source,
                          Language language) {
    std::string result;
    std::istringstream lines(printed);
    std::string line;
    const std::string prefix = source + ":";
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::size_t k = prefix.size();
        std::string number;
        while (k < line.size() && line[k] >= '0' && line[k] <= '9') number += line[k++];
        if (number.empty() || line.compare(k, 2, ": ") != 0) continue;
        std::string reason = line.substr(k + 2);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == ' '))
            reason.pop_back();
        if (reason.rfind("warning", 0) == 0) continue;
        if (!result.empty()) result += "; ";
        result +=
            Message(Msg::FormatsAtLine, language, {number, ReasonInOurWords(reason, language)});
    }
    return result;
}

// A read by the library, in plain values for the guarded call.
struct ReadJob {
    const char* path = nullptr;
    bool lp = true;
    TerminalCapture* capture = nullptr;      // the messages kept
    TerminalCapture* deckCapture = nullptr;  // takes the messages of the fixed-MPS attempt
    glp_prob* P = nullptr;
    int rc = 1;
};

// Reads job->path: LP, or MPS (free, then fixed as a fallback, whose messages are not kept).
void ReadBody(void* context) {
    auto* job = static_cast<ReadJob*>(context);
    TerminalCapture::Install(job->capture);
    job->P = glp_create_prob();
    if (job->lp) {
        job->rc = glp_read_lp(job->P, nullptr, job->path);
        return;
    }
    job->rc = glp_read_mps(job->P, GLP_MPS_FILE, nullptr, job->path);
    if (job->rc != 0) {
        glp_erase_prob(job->P);
        TerminalCapture::Install(job->deckCapture);
        if (glp_read_mps(job->P, GLP_MPS_DECK, nullptr, job->path) == 0) job->rc = 0;
    }
}

ReadResult ReadThroughLibrary(const std::string& path, FileFormat format, Language language,
                              bool keepSenses) {
    const auto failed = [&path, language](const std::string& text) {
        return ReadResult{std::nullopt,
                          ProblemFileError{Message(Msg::FileNamed, language, {path, text})}};
    };
    const auto text = [language](Msg id) { return std::string(Text(id, language)); };
    // The library reads only regular files: a pipe or a device is refused here, never waited on.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || ::access(path.c_str(), R_OK) != 0)
        return failed(text(Msg::FormatsCannotOpen));
    if (!S_ISREG(info.st_mode)) return failed(text(Msg::FormatsNotRegular));
    if (static_cast<std::uint64_t>(info.st_size) > kMaxProblemFileBytes)
        return failed(text(Msg::FormatsTooLarge));
    // MPS: the OBJSENSE section, which GLPK's reader does not know, is taken out here (its lines
    // become comments, so the library's line numbers stay those of the file) and the library reads
    // the copy.
    std::optional<bool> mpsMaximise;
    std::string source = path;
    std::optional<TemporaryFile> copy;
    // Read at once into its size (the memory the file takes, once).
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    {
        std::ifstream in(path, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!in) return failed(text(Msg::FormatsCannotRead));
    }
    const std::string most = std::to_string(kMaxCount);
    switch (format == FileFormat::Lp ? ScanLp(bytes) : ScanMps(bytes)) {
        case TooMany::Nothing:
            break;
        case TooMany::Variables:
            return failed(Message(Msg::FormatsTooManyNames, language, {most}));
        case TooMany::Rows:
            return failed(Message(Msg::FormatsTooManyRows, language, {most}));
    }
    if (format == FileFormat::Mps) {
        if (const auto tiny = TinyMpsNumber(bytes))
            return failed(Message(Msg::FormatsTinyNumber, language,
                                  {std::to_string(tiny->first), tiny->second}));
        copy.emplace();
        if (!copy->Ok() || !copy->Write(TakeObjectiveSense(bytes, mpsMaximise)))
            return failed(text(Msg::FormatsNoCopy));
        source = copy->Path();
    }
    ReadJob job;
    job.path = source.c_str();
    job.lp = format == FileFormat::Lp;
    std::string libraryText;
    bool ran = false;
    {
        TerminalCapture capture, deck;
        job.capture = &capture;
        job.deckCapture = &deck;
        ran = glpk::RunGuarded(&ReadBody, &job);
        libraryText = capture.Printed();
    }
    if (!ran) return failed(Text(Msg::FormatsLibraryError, language) + std::string("."));
    Prob P(job.P);
    if (job.rc != 0) {
        const char* name = format == FileFormat::Lp ? "LP" : "MPS";
        const std::string reason = ReadErrorText(libraryText, source, language);
        return failed(reason.empty()
                          ? Message(Msg::FormatsNotRead, language, {name})
                          : Message(Msg::FormatsNotReadBecause, language, {name, reason}));
    }
    if (mpsMaximise) glp_set_obj_dir(P.get(), *mpsMaximise ? GLP_MAX : GLP_MIN);
    StoredProblem problem;
    if (auto refusal = Convert(P.get(), problem, language, keepSenses))
        return failed(refusal->text);
    return ReadResult{std::move(problem), std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// The exact model

enum class Kind { Continuous, Integer, Values };

// A problem for the library in plain values, made before the library is called: loading it
// (LoadModel) is then a sequence of library calls with nothing of its own to undo.
struct ModelColumn {
    std::string name;
    int kind = GLP_CV;  // GLP_CV, GLP_IV or GLP_BV (binary: bounds 0 and 1)
    double objective = 0;
};
struct ModelRow {
    std::string name;
    int type = GLP_UP;  // GLP_UP (upper bound `bound`), GLP_LO (lower bound) or GLP_FX (equal)
    double bound = 0;
    std::vector<int> index{0};  // 1-based, as the library takes them
    std::vector<double> value{0.0};
};
struct Model {
    bool maximise = true;
    std::vector<ModelColumn> columns;
    std::vector<ModelRow> rows;
};

// Where a number the library cannot take stands, and the number.
struct NumberPlace {
    int row = 0;     // 0: the objective
    int column = 0;  // 0: the right-hand side
    double value = 0;
};

// The magnitudes handed to the library: 0, or 1e-30 <= |v| <= 1e30. Beyond them its simplex
// method stops on an internal check (|a| = 1e200 beside 1) and its MPS writer on a number whose
// text it cannot fit (|a| = 1e-100); tried on small problems with numbers of every magnitude in
// between, the library takes these.
constexpr double kSmallestNumber = 1e-30;
constexpr double kLargestNumber = 1e30;

// A number that is not finite is not this check's: it stops a problem before (NotRun, or the
// refusal to save).
bool Takeable(double v) {
    const double a = std::fabs(v);
    return v == 0 || !std::isfinite(v) || (a >= kSmallestNumber && a <= kLargestNumber);
}

// The first number of `in` (the objective, then each row's b and a_i1..a_in) the library cannot
// take, if any.
std::optional<NumberPlace> UntakeableNumber(const ProblemInput& in) {
    for (int j = 1; j <= in.n && j - 1 < static_cast<int>(in.objective.size()); ++j)
        if (!Takeable(in.objective[j - 1])) return NumberPlace{0, j, in.objective[j - 1]};
    for (int i = 1; i <= in.m0 && i - 1 < static_cast<int>(in.constraints.size()); ++i) {
        const auto& row = in.constraints[i - 1];
        for (int j = 0; j <= in.n && j < static_cast<int>(row.size()); ++j)
            if (!Takeable(row[j])) return NumberPlace{i, j, row[j]};
    }
    return std::nullopt;
}

std::string PlaceText(const NumberPlace& place, Language language, char separator = '.') {
    std::string number = ShortestText(place.value);
    std::replace(number.begin(), number.end(), '.', separator);
    const std::string where =
        place.row == 0
            ? Message(Msg::FormatsPlaceObjective, language, {std::to_string(place.column)})
        : place.column == 0
            ? Message(Msg::FormatsPlaceRightHandSide, language, {std::to_string(place.row)})
            : Message(Msg::FormatsPlaceCoefficient, language,
                      {std::to_string(place.row), std::to_string(place.column)});
    return Message(Msg::FormatsNumberNotTaken, language, {number, where});
}

// Makes the problem of `input` with the integrality `demand` (of x1..x(n+m), as
// DemandedIntegrality or StatedIntegrality gives it): columns x1..xn first (so the
// library's x_j is column j), then an explicit slack column s_i for a constraint whose slack must
// be integral but is not so of itself (a coefficient or b not integral, or a variable of the row
// not integral) or must take admissible values, then one binary selector per admissible value of
// each variable restricted to values. A constraint with no such slack stays the row b_i >= a_i·x.
// Nothing when the sizes or the numbers are not for the library (see UntakeableNumber).
std::optional<Model> BuildExactModel(const ProblemInput& in, const std::vector<Demand>& demand,
                                     const std::vector<ValueSet>& sets,
                                     const std::vector<std::string>& variableNames,
                                     const std::vector<std::string>& rowNames) {
    const int n = in.n, m = in.m0;
    if (n < 1 || m < 1 || n > kMaxCount || m > kMaxCount) return std::nullopt;
    const auto c = [&](int j) {
        return j - 1 < static_cast<int>(in.objective.size()) ? in.objective[j - 1] : 0.0;
    };
    const auto a = [&](int i, int j) {
        if (i - 1 >= static_cast<int>(in.constraints.size())) return 0.0;
        const auto& row = in.constraints[i - 1];
        return j < static_cast<int>(row.size()) ? row[j] : 0.0;
    };
    for (int j = 1; j <= n; ++j)
        if (!std::isfinite(c(j))) return std::nullopt;
    for (int i = 1; i <= m; ++i)
        for (int j = 0; j <= n; ++j)
            if (!std::isfinite(a(i, j))) return std::nullopt;
    if (UntakeableNumber(in)) return std::nullopt;

    std::vector<Kind> kind(static_cast<std::size_t>(n + m), Kind::Continuous);
    for (int k = 0; k < n + m && k < static_cast<int>(demand.size()); ++k) {
        if (demand[k] == Demand::Integer) kind[k] = Kind::Integer;
        if (demand[k] == Demand::ValueSet && k < static_cast<int>(sets.size()))
            kind[k] = Kind::Values;
    }

    Model model;
    model.maximise = in.maximise;
    std::set<std::string> used{"obj"};  // the objective's name
    const auto addColumn = [&model](std::string name, int type) {
        model.columns.push_back(ModelColumn{std::move(name), type, 0.0});
        return static_cast<int>(model.columns.size());
    };
    const auto addRow = [&model](std::string name, int type, double bound) {
        ModelRow row;
        row.name = std::move(name);
        row.type = type;
        row.bound = bound;
        model.rows.push_back(std::move(row));
        return &model.rows.back();
    };
    for (int j = 1; j <= n; ++j) {
        std::string name = j - 1 < static_cast<int>(variableNames.size())
                               ? UsableName(variableNames[j - 1], used)
                               : "";
        if (name.empty()) name = UniqueName("x" + std::to_string(j), used);
        addColumn(std::move(name), kind[j - 1] == Kind::Integer ? GLP_IV : GLP_CV);
        model.columns.back().objective = c(j);
    }
    // Columns restricted to admissible values: (column, values).
    std::vector<std::pair<int, std::vector<int>>> restricted;
    const auto valuesOf = [&](int k) {
        std::vector<int> v;
        const ValueSet& set = sets[k];
        for (int t = 1; t <= set[0] && t < static_cast<int>(set.size()); ++t) v.push_back(set[t]);
        return v;
    };
    for (int j = 1; j <= n; ++j)
        if (kind[j - 1] == Kind::Values) restricted.push_back({j, valuesOf(j - 1)});

    for (int i = 1; i <= m; ++i) {
        const Kind sk = kind[n + i - 1];
        bool rowIntegral = Integral(a(i, 0));
        for (int j = 1; j <= n; ++j)
            if (a(i, j) != 0 && (!Integral(a(i, j)) || kind[j - 1] == Kind::Continuous))
                rowIntegral = false;
        const RowSense sense =
            i - 1 < static_cast<int>(in.senses.size()) ? in.senses[i - 1] : RowSense::LessEqual;
        // The slack of an = row is 0, integral and admissible (every set admits 0) of itself.
        const bool explicitSlack = sense != RowSense::Equal &&
                                   (sk == Kind::Values || (sk == Kind::Integer && !rowIntegral));
        std::string name =
            i - 1 < static_cast<int>(rowNames.size()) ? UsableName(rowNames[i - 1], used) : "";
        if (name.empty()) name = UniqueName("c" + std::to_string(i), used);
        const std::size_t r = model.rows.size();
        const int type = explicitSlack || sense == RowSense::Equal ? GLP_FX
                         : sense == RowSense::GreaterEqual         ? GLP_LO
                                                                   : GLP_UP;
        addRow(std::move(name), type, a(i, 0));
        for (int j = 1; j <= n; ++j) {
            if (a(i, j) == 0) continue;
            model.rows[r].index.push_back(j);
            model.rows[r].value.push_back(a(i, j));
        }
        if (explicitSlack) {
            const int s = addColumn(UniqueName("s" + std::to_string(i), used),
                                    sk == Kind::Integer ? GLP_IV : GLP_CV);
            if (sk == Kind::Values) restricted.push_back({s, valuesOf(n + i - 1)});
            model.rows[r].index.push_back(s);
            // a·x + s = b for a <= row, a·x - s = b for a >= row: s >= 0 either way.
            model.rows[r].value.push_back(sense == RowSense::GreaterEqual ? -1.0 : 1.0);
        }
    }
    // x_k = Σ v·y_v, Σ y_v = 1 over the admissible values v >= 0 (a negative one is never taken).
    for (const auto& [column, values] : restricted) {
        std::vector<int> selector;
        std::vector<double> admitted;
        for (int v : values) {
            if (v < 0) continue;
            const std::string yname = UniqueName(
                "y" + std::to_string(column) + "_" + std::to_string(selector.size() + 1), used);
            selector.push_back(addColumn(yname, GLP_BV));
            admitted.push_back(v);
        }
        ModelRow* link = addRow(UniqueName("v" + std::to_string(column), used), GLP_FX, 0.0);
        link->index.push_back(column);
        link->value.push_back(1.0);
        for (std::size_t t = 0; t < selector.size(); ++t) {
            if (admitted[t] == 0) continue;
            link->index.push_back(selector[t]);
            link->value.push_back(-admitted[t]);
        }
        // With no admissible value at all the row is empty and its sum cannot be 1.
        ModelRow* one =
            addRow(UniqueName("v" + std::to_string(column) + "_one", used), GLP_FX, 1.0);
        for (int y : selector) {
            one->index.push_back(y);
            one->value.push_back(1.0);
        }
    }
    return model;
}

// Loads `model` into the library's empty problem P. Library calls only (see glpk_guard.h).
void LoadModel(glp_prob* P, const Model& model) {
    glp_set_obj_dir(P, model.maximise ? GLP_MAX : GLP_MIN);
    glp_set_obj_name(P, "obj");
    const int n = static_cast<int>(model.columns.size());
    if (n > 0) glp_add_cols(P, n);
    for (int j = 1; j <= n; ++j) {
        const ModelColumn& column = model.columns[static_cast<std::size_t>(j - 1)];
        glp_set_col_name(P, j, column.name.c_str());
        glp_set_col_bnds(P, j, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(P, j, column.objective);
        if (column.kind != GLP_CV) glp_set_col_kind(P, j, column.kind);
    }
    const int m = static_cast<int>(model.rows.size());
    if (m > 0) glp_add_rows(P, m);
    for (int i = 1; i <= m; ++i) {
        const ModelRow& row = model.rows[static_cast<std::size_t>(i - 1)];
        glp_set_row_name(P, i, row.name.c_str());
        glp_set_row_bnds(P, i, row.type, row.type == GLP_UP ? 0.0 : row.bound,
                         row.type == GLP_LO ? 0.0 : row.bound);
        const int count = static_cast<int>(row.index.size()) - 1;
        if (count > 0) glp_set_mat_row(P, i, count, row.index.data(), row.value.data());
    }
}

std::vector<ValueSet> ValueSetsOf(const ProblemInput& input, const MethodInfo& method) {
    if (!method.usesValueSets || input.n < 1 || input.m0 < 0) return {};
    SolverState s;
    s.NVar = input.n;
    s.NLim = input.m0;
    s.NLim0 = input.m0;
    ValueSet empty{};
    empty[0] = 1;
    empty[1] = 0;
    s.DLSets.assign(static_cast<std::size_t>(input.n) + input.m0, empty);
    ReadValueSets(s, input.valueSets);
    return s.DLSets;
}

// A write by the library, in plain values for the guarded call.
struct WriteJob {
    const Model* model = nullptr;
    const char* path = nullptr;
    bool lp = true;
    TerminalCapture* capture = nullptr;
    int rc = 1;
};

void WriteBody(void* context) {
    auto* job = static_cast<WriteJob*>(context);
    TerminalCapture::Install(job->capture);
    glp_prob* P = glp_create_prob();
    glp_set_prob_name(P, "ilp-tutor");
    LoadModel(P, *job->model);
    job->rc = job->lp ? glp_write_lp(P, nullptr, job->path)
                      : glp_write_mps(P, GLP_MPS_FILE, nullptr, job->path);
    glp_delete_prob(P);
}

// The text of a problem in LP or MPS, or why there is none (in `language`).
struct Formatted {
    std::string text;
    std::string refusal;
};

// The text GLPK writes for `model` in `format`, through a temporary file of its own. GLPK's MPS
// writer states no direction; a maximisation gets the OBJSENSE section other solvers read (and
// this program's reader takes out again) after the NAME line.
std::optional<std::string> WriteThroughLibrary(const Model& model, FileFormat format,
                                               bool& libraryFailed) {
    libraryFailed = false;
    TemporaryFile file;
    if (!file.Ok()) return std::nullopt;
    WriteJob job;
    job.model = &model;
    job.path = file.Path().c_str();
    job.lp = format == FileFormat::Lp;
    {
        TerminalCapture capture;
        job.capture = &capture;
        libraryFailed = !glpk::RunGuarded(&WriteBody, &job);
    }
    if (libraryFailed || job.rc != 0) return std::nullopt;
    std::optional<std::string> text = file.Read();
    if (text && format == FileFormat::Mps && model.maximise) {
        const std::size_t name = text->find("\nNAME");
        if (name == std::string::npos) return std::nullopt;
        const std::size_t end = text->find('\n', name + 1);
        if (end == std::string::npos) return std::nullopt;
        text->insert(end + 1, "OBJSENSE\n    MAX\n");
    }
    return text;
}

Formatted FormatThroughLibrary(const StoredProblem& problem, FileFormat format, Language language) {
    const char* name = format == FileFormat::Lp ? "LP" : "MPS";
    if (auto refused = CheckProblemForSaving(problem, language)) return {"", refused->message};
    const MethodInfo* method = MethodByCode(problem.methodCode);
    const ProblemInput input = ToProblemInput(problem, problem.minimise);
    if (const auto place = UntakeableNumber(input))
        return {"", Message(Msg::FormatsNotWrittenBecause, language,
                            {name, PlaceText(*place, language)})};
    const std::vector<ValueSet> sets = ValueSetsOf(input, *method);
    std::vector<Demand> demand =
        DemandedIntegrality(*method, input.n, input.m0, input.intMarks, sets);
    // A slack the method demands integral while the user stated nothing of it, on a row of
    // integral variables with fractional data: the file states the problem as the user wrote it,
    // its variables integral, and no integer slack column (a solve of the file multiplies such a
    // row into integers, which asks nothing more of the row's slack).
    const std::vector<Demand> stated =
        StatedIntegrality(*method, input.n, input.m0, input.intMarks, sets);
    for (std::int32_t i = 0; i < input.m0; ++i) {
        const std::size_t k = static_cast<std::size_t>(input.n + i);
        if (k >= demand.size() || k >= stated.size()) break;
        if (demand[k] != Demand::Integer || stated[k] != Demand::Free) continue;
        std::vector<Rational> row;
        bool integralVariables = true;
        for (std::int32_t q = 0; q <= input.n; ++q) {
            const std::vector<double> kNone;
            const auto& values = static_cast<std::size_t>(i) < input.constraints.size()
                                     ? input.constraints[static_cast<std::size_t>(i)]
                                     : kNone;
            const auto* texts = static_cast<std::size_t>(i) < input.constraintTexts.size()
                                    ? &input.constraintTexts[static_cast<std::size_t>(i)]
                                    : nullptr;
            row.push_back(EnteredRational(values, texts, static_cast<std::size_t>(q), '.'));
            if (q > 0 && sgn(row.back()) != 0 &&
                stated[static_cast<std::size_t>(q - 1)] == Demand::Free)
                integralVariables = false;
        }
        if (integralVariables && IntegralFactor(row) != 0) demand[k] = Demand::Free;
    }
    const std::optional<Model> model =
        BuildExactModel(input, demand, sets, problem.variableNames, problem.rowNames);
    if (!model) return {"", Message(Msg::FormatsNotWritten, language, {name})};
    bool libraryFailed = false;
    std::optional<std::string> text = WriteThroughLibrary(*model, format, libraryFailed);
    if (libraryFailed)
        return {"", Message(Msg::FormatsNotWrittenBecause, language,
                            {name, Text(Msg::FormatsLibraryError, language)})};
    if (!text || text->empty()) return {"", Message(Msg::FormatsNotWritten, language, {name})};
    return {std::move(*text), ""};
}

}  // namespace

FileFormat FormatOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return FileFormat::Tsk;
    const std::string ext = Lower(path.substr(dot + 1));
    if (ext == "lp") return FileFormat::Lp;
    if (ext == "mps") return FileFormat::Mps;
    return FileFormat::Tsk;
}

ReadResult ReadAnyProblemFile(const std::string& path, const ReadOptions& options,
                              Language language) {
    const FileFormat format = FormatOfPath(path);
    if (format == FileFormat::Tsk) return ReadProblemFile(path, options, language);
    return ReadThroughLibrary(path, format, language, options.keepSenses);
}

std::string FormatProblemAs(const StoredProblem& problem, FileFormat format) {
    if (format == FileFormat::Tsk) return FormatProblemFile(problem);
    return FormatThroughLibrary(problem, format, Language::Russian).text;
}

std::optional<ProblemFileError> WriteAnyProblemFile(const std::string& path,
                                                    const StoredProblem& problem,
                                                    Language language) {
    const FileFormat format = FormatOfPath(path);
    if (format == FileFormat::Tsk) return WriteProblemFile(path, problem, language);
    const Formatted formatted = FormatThroughLibrary(problem, format, language);
    if (!formatted.refusal.empty()) return ProblemFileError{formatted.refusal};
    return WriteFileAtomically(path, formatted.text, language);
}

// ---------------------------------------------------------------------------------------------
// The independent optimum

const char* IndependentStatusName(IndependentStatus status) {
    switch (status) {
        case IndependentStatus::Optimal:
            return "optimal";
        case IndependentStatus::NoInteger:
            return "no-integer-point";
        case IndependentStatus::Unbounded:
            return "unbounded";
        case IndependentStatus::TimeLimit:
            return "time-limit";
        case IndependentStatus::Cancelled:
            return "cancelled";
        case IndependentStatus::NotRun:
            return "not-run";
        case IndependentStatus::LibraryError:
            return "library-error";
        case IndependentStatus::NumberNotTaken:
            return "number-not-taken";
        case IndependentStatus::PointViolates:
            return "point-violates-row";
    }
    return "not-run";
}

PointCheck CheckIndependentPoint(const ProblemInput& input, const std::vector<Demand>& stated,
                                 const std::vector<ValueSet>& valueSets,
                                 const std::vector<double>& x) {
    // How far an integral variable may lie from its integer, and how far a continuous one below 0.
    constexpr double kIntegerTolerance = 1e-6;
    constexpr double kContinuousTolerance = 1e-9;
    PointCheck check;
    const std::size_t n = static_cast<std::size_t>(std::max(input.n, 0));
    const std::size_t m = static_cast<std::size_t>(std::max(input.m0, 0));
    const ExactEntries entered = ReadExactEntries(input);
    const auto demandOf = [&](std::size_t k) {
        return k < stated.size() ? stated[k] : Demand::Free;
    };
    const auto admissible = [&](std::size_t k, const Rational& v, const Rational& allowance) {
        if (k >= valueSets.size()) return false;
        const ValueSet& set = valueSets[k];
        for (int t = 1; t <= set[0] && t < static_cast<int>(set.size()); ++t)
            if (abs(v - Rational(set[t])) <= allowance) return true;
        return false;
    };

    std::vector<Rational> point(n);
    std::vector<bool> integral(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        const double v = j < x.size() ? x[j] : 0.0;
        const Demand demand = demandOf(j);
        bool holds = std::isfinite(v);
        if (holds && demand != Demand::Free) {
            const double nearest = std::nearbyint(v);
            integral[j] = true;
            point[j] = Rational(nearest);
            holds = std::fabs(v - nearest) <= kIntegerTolerance && sgn(point[j]) >= 0 &&
                    (demand != Demand::ValueSet || admissible(j, point[j], Rational(0)));
        } else if (holds) {
            point[j] = Rational(v);
            holds = v >= -kContinuousTolerance;
        }
        if (!holds && check.violatedVariable == 0)
            check.violatedVariable = static_cast<std::int32_t>(j + 1);
        check.x.push_back(holds && demand != Demand::Free ? point[j].get_d() : v);
    }

    Rational objective = 0;
    for (std::size_t j = 0; j < n; ++j) objective += entered.objective[j] * point[j];
    check.objective = ToDouble(objective);
    if (check.violatedVariable != 0) return check;

    for (std::size_t i = 0; i < m && check.violatedRow == 0; ++i) {
        const std::vector<Rational>& row = entered.rows[i];
        Rational slack = row[0];
        Rational magnitude = abs(row[0]);
        bool exact = true;
        for (std::size_t j = 0; j < n; ++j) {
            if (sgn(row[j + 1]) == 0) continue;
            const Rational term = row[j + 1] * point[j];
            slack -= term;
            magnitude += abs(term);
            if (!integral[j]) exact = false;
        }
        Rational allowance = 0;
        if (!exact) {
            if (magnitude < 1) magnitude = 1;
            allowance = Rational(kContinuousTolerance) * magnitude;
        }
        bool holds = slack >= -allowance;
        const std::size_t k = n + i;
        if (holds && demandOf(k) == Demand::Integer) {
            Rational nearest = Floor(slack + Rational(1, 2));
            holds = abs(slack - nearest) <= allowance;
        } else if (holds && demandOf(k) == Demand::ValueSet) {
            holds = admissible(k, slack, allowance);
        }
        if (!holds) check.violatedRow = static_cast<std::int32_t>(i + 1);
    }
    return check;
}

namespace {

// The independent solve, in plain values for the guarded call.
struct SolveJob {
    const Model* model = nullptr;
    const std::function<bool()>* cancelled = nullptr;
    unsigned generation = 0;  // the library's environment the solve began in
    TerminalCapture* capture = nullptr;
    double* x = nullptr;  // room for x1..xn
    int n = 0;
    int lpRc = 0, lpStatus = 0, lpPrimal = 0, rc = -1, mipStatus = 0;
};

// Asked by the library between the steps of its search: the caller's cancel (a window handles
// its events there), and a way out when one of those events' own library call failed and took
// this solve's problem with it.
void PollCancel(glp_tree* tree, void* info) {
    const auto* job = static_cast<const SolveJob*>(info);
    const bool stop = *job->cancelled && (*job->cancelled)();
    glpk::LeaveIfEnvironmentLost(job->generation);
    if (stop) glp_ios_terminate(tree);
}

// The relaxation first, by the simplex method, then branch and cut from its basis. The MIP
// presolver is not used: its integer preprocessing ignores the time limit and can run for minutes
// on a row such as 2x1 - 2x2 = 1.
void SolveBody(void* context) {
    auto* job = static_cast<SolveJob*>(context);
    TerminalCapture::Install(job->capture);
    glp_prob* P = glp_create_prob();
    LoadModel(P, *job->model);
    glp_smcp lp;
    glp_init_smcp(&lp);
    lp.msg_lev = GLP_MSG_OFF;
    lp.tm_lim = kIndependentTimeLimitMs;
    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    parm.tm_lim = kIndependentTimeLimitMs;
    parm.cb_func = &PollCancel;
    parm.cb_info = job;
    job->lpRc = glp_simplex(P, &lp);
    job->lpStatus = glp_get_status(P);
    job->lpPrimal = glp_get_prim_stat(P);
    if (job->lpRc == 0 && job->lpStatus == GLP_OPT) {
        const bool stop = *job->cancelled && (*job->cancelled)();
        glpk::LeaveIfEnvironmentLost(job->generation);
        if (!stop) job->rc = glp_intopt(P, &parm);
    }
    if (job->rc == 0) {
        job->mipStatus = glp_mip_status(P);
        for (int j = 1; j <= job->n; ++j) job->x[j - 1] = glp_mip_col_val(P, j);
    }
    glp_delete_prob(P);
}

bool SameValue(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

IndependentResult SolveIndependently(const ProblemInput& input, Method method,
                                     const std::vector<ValueSet>& valueSets,
                                     const SolveOutcome* outcome,
                                     const std::function<bool()>& cancelled) {
    IndependentResult result;
    const MethodInfo* info = FindMethod(method);
    if (info == nullptr) return result;
    std::vector<ValueSet> sets = valueSets;
    if (info->usesValueSets && sets.empty()) sets = ValueSetsOf(input, *info);
    // The problem as the user stated it, not the method's stronger form of it.
    const std::vector<Demand> stated =
        StatedIntegrality(*info, input.n, input.m0, input.intMarks, sets);
    result.rowsDemandingMore =
        RowsDemandingMore(DemandedIntegrality(*info, input.n, input.m0, input.intMarks, sets),
                          stated, input.n, input.constraints);
    if (input.n >= 1 && input.m0 >= 1 && input.n <= kMaxCount && input.m0 <= kMaxCount) {
        if (const auto place = UntakeableNumber(input)) {
            result.status = IndependentStatus::NumberNotTaken;
            result.place = IndependentResult::Place{place->row, place->column, place->value};
            return result;
        }
    }
    const std::optional<Model> model = BuildExactModel(input, stated, sets, {}, {});
    if (!model) return result;

    std::vector<double> x(static_cast<std::size_t>(input.n), 0.0);
    SolveJob job;
    job.model = &*model;
    job.cancelled = &cancelled;
    job.generation = glpk::Generation();
    job.x = x.data();
    job.n = input.n;
    bool ran = false;
    {
        TerminalCapture capture;
        job.capture = &capture;
        ran = glpk::RunGuarded(&SolveBody, &job);
    }
    const int lpRc = job.lpRc, lpStatus = job.lpStatus, rc = job.rc, status = job.mipStatus;
    if (!ran) {
        result.status = IndependentStatus::LibraryError;
    } else if (lpRc == 0 && (lpStatus == GLP_NOFEAS || job.lpPrimal == GLP_NOFEAS)) {
        result.status = IndependentStatus::NoInteger;
    } else if (lpRc == 0 && lpStatus == GLP_UNBND) {
        result.status = IndependentStatus::Unbounded;
    } else if (lpRc == GLP_ETMLIM) {
        result.status = IndependentStatus::TimeLimit;
    } else if (rc == -1 && lpRc == 0 && lpStatus == GLP_OPT) {
        result.status = IndependentStatus::Cancelled;
    } else if (rc == 0 && status == GLP_NOFEAS) {
        result.status = IndependentStatus::NoInteger;
    } else if (rc == 0 && status == GLP_OPT) {
        // The library's word "optimal" is taken only for a point that meets the problem as
        // entered; its own tolerances let a point with a residual of 0.5 pass on a row of 4e6.
        PointCheck check = CheckIndependentPoint(input, stated, sets, x);
        const bool holds = check.violatedRow == 0 && check.violatedVariable == 0;
        result.status = holds ? IndependentStatus::Optimal : IndependentStatus::PointViolates;
        result.objective = check.objective;
        result.x = std::move(check.x);
        result.violatedRow = check.violatedRow;
        result.violatedVariable = check.violatedVariable;
    } else if (rc == GLP_ESTOP) {
        result.status = IndependentStatus::Cancelled;
    } else if (rc == GLP_ETMLIM) {
        result.status = IndependentStatus::TimeLimit;
    } else {
        result.status = IndependentStatus::NotRun;
    }

    if (outcome && !result.rowsDemandingMore.empty() &&
        result.status == IndependentStatus::Optimal) {
        // The method answers a stronger problem than the one stated: its optimum is never
        // better than the stated one. An equal value agrees and a better one cannot be right;
        // a worse one, or no point at all, is no verdict either way.
        if (outcome->status == SolveStatus::Finished) {
            const bool better = input.maximise ? outcome->value > result.objective
                                               : outcome->value < result.objective;
            if (SameValue(outcome->value, result.objective))
                result.agrees = true;
            else if (better)
                result.agrees = false;
        }
    } else if (outcome) {
        if (outcome->status == SolveStatus::Finished) {
            if (result.status == IndependentStatus::Optimal && std::isfinite(result.objective))
                result.agrees = SameValue(outcome->value, result.objective);
            else if (result.status == IndependentStatus::NoInteger)
                result.agrees = false;
        } else if (outcome->status == SolveStatus::Unsolvable) {
            if (result.status == IndependentStatus::NoInteger)
                result.agrees = true;
            else if (result.status == IndependentStatus::Optimal)
                result.agrees = false;
        }
    }
    return result;
}

std::string IndependentVerdictText(const IndependentResult& result, const SolveOutcome& outcome,
                                   char separator, Language language) {
    const bool finished = outcome.status == SolveStatus::Finished;
    const bool unsolvable = outcome.status == SolveStatus::Unsolvable;
    switch (result.status) {
        case IndependentStatus::Optimal: {
            // An optimum beyond the doubles: the objective grows without a finite bound.
            if (!std::isfinite(result.objective))
                return Text(Msg::VerdictOptimalInfinite, language);
            const std::string value = FloatToStr(result.objective, separator);
            if (!result.rowsDemandingMore.empty() && !result.agrees.has_value() &&
                (finished || unsolvable)) {
                std::string rows;
                for (std::int32_t r : result.rowsDemandingMore)
                    rows += (rows.empty() ? "" : ", ") + std::to_string(r);
                return Message(Msg::VerdictOptimalStronger, language, {value, rows});
            }
            const Msg id = !(finished || unsolvable)       ? Msg::VerdictOptimalUnfinished
                           : result.agrees.value_or(false) ? Msg::VerdictOptimalAgrees
                                                           : Msg::VerdictOptimalDisagrees;
            return Message(id, language, {value});
        }
        case IndependentStatus::NoInteger:
            return Text(unsolvable ? Msg::VerdictNoIntegerAgrees
                        : finished ? Msg::VerdictNoIntegerDisagrees
                                   : Msg::VerdictNoIntegerUnfinished,
                        language);
        case IndependentStatus::Unbounded:
            return Text(Msg::VerdictUnbounded, language);
        case IndependentStatus::TimeLimit:
            return Message(Msg::VerdictTimeLimit, language,
                           {std::to_string(kIndependentTimeLimitMs / 1000)});
        case IndependentStatus::Cancelled:
            return Text(Msg::VerdictCancelled, language);
        case IndependentStatus::NotRun:
            return Text(Msg::VerdictNotRun, language);
        case IndependentStatus::LibraryError:
            return Message(Msg::VerdictFailed, language,
                           {Text(Msg::FormatsLibraryError, language)});
        case IndependentStatus::NumberNotTaken:
            return Message(
                Msg::VerdictFailed, language,
                {PlaceText(NumberPlace{result.place.row, result.place.column, result.place.value},
                           language, separator)});
        case IndependentStatus::PointViolates:
            if (result.violatedVariable != 0)
                return Message(Msg::VerdictPointViolatesVariable, language,
                               {std::to_string(result.violatedVariable)});
            return Message(Msg::VerdictPointViolatesRow, language,
                           {std::to_string(result.violatedRow)});
    }
    return {};
}

void ReleaseThreadLibraryState() noexcept { glp_free_env(); }

}  // namespace ilp
