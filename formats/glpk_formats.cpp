// LP and MPS files and the independent optimum through GLPK. See glpk_formats.h for how a file's
// rows and bounds map to the rows here.
#include "formats/glpk_formats.h"

#include <glpk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/number_text.h"
#include "solver/solver_state.h"
#include "solver/value_sets.h"

namespace ilp {
namespace {

constexpr int kMaxCount = 100;

// Everything GLPK would print goes here, line by line; nothing reaches the terminal. The hook is
// installed for the length of one library call sequence and replaced by a silent one after it.
class TerminalCapture {
public:
    TerminalCapture() { glp_term_hook(&TerminalCapture::Hook, this); }
    ~TerminalCapture() { glp_term_hook(&TerminalCapture::Silent, nullptr); }
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;

    /// The lines that say what went wrong: those naming a place "file:line:" or an error.
    std::string ErrorLines() const {
        std::string result;
        std::istringstream lines(text_);
        std::string line;
        while (std::getline(lines, line)) {
            const bool place = line.find(':') != std::string::npos &&
                               line.find_first_of("0123456789") != std::string::npos;
            const bool error = line.find("rror") != std::string::npos;
            if (!(place || error) || line.rfind("Reading", 0) == 0 ||
                line.rfind("reading", 0) == 0)
                continue;
            std::string clean;
            for (char c : line)
                clean += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
            if (!result.empty()) result += "; ";
            result += clean;
        }
        return result;
    }

private:
    static int Hook(void* info, const char* s) {
        auto* self = static_cast<TerminalCapture*>(info);
        if (self->text_.size() < 4096) self->text_ += s;
        return 1;  // handled: the library prints nothing
    }
    static int Silent(void*, const char*) { return 1; }

    std::string text_;
};

struct ProbDeleter {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};
using Prob = std::unique_ptr<glp_prob, ProbDeleter>;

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
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

struct Refusal {
    std::string text;
};

// Turns the library's problem into the program's form (see the header), or says why not.
std::optional<Refusal> Convert(glp_prob* P, StoredProblem& out, Language language) {
    const int n = glp_get_num_cols(P);
    const int rows = glp_get_num_rows(P);
    const auto refusal = [language](Msg id, std::initializer_list<std::string_view> args = {}) {
        return Refusal{Message(id, language, args)};
    };
    if (n == 0) return refusal(Msg::FormatsEmpty);
    if (n > kMaxCount)
        return refusal(Msg::FormatsTooManyVariables, {std::to_string(n), std::to_string(kMaxCount)});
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
    const auto addRow = [&](double b, const std::vector<double>& a, double sign,
                            std::string name) {
        std::vector<double> row(static_cast<std::size_t>(n) + 1, 0.0);
        row[0] = sign * b;
        for (int j = 1; j <= n; ++j) row[j] = a[j] == 0 ? 0.0 : sign * a[j];
        out.constraints.push_back(std::move(row));
        out.rowNames.push_back(std::move(name));
    };
    for (int i = 1; i <= rows; ++i) {
        std::vector<double> a(static_cast<std::size_t>(n) + 1, 0.0);
        const int count = glp_get_mat_row(P, i, index.data(), value.data());
        for (int k = 1; k <= count; ++k) a[index[k]] = value[k];
        const char* given = glp_get_row_name(P, i);
        const std::string name = given ? given : "";
        const double lb = glp_get_row_lb(P, i), ub = glp_get_row_ub(P, i);
        switch (glp_get_row_type(P, i)) {
            case GLP_FR: break;
            case GLP_UP: addRow(ub, a, 1, name); break;
            case GLP_LO: addRow(lb, a, -1, name); break;
            case GLP_DB:
            case GLP_FX:
                addRow(ub, a, 1, name.empty() ? "" : name + " (≤)");
                addRow(lb, a, -1, name.empty() ? "" : name + " (≥)");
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
        if (type == GLP_DB || type == GLP_FX) addRow(ub, unit, 1, base.empty() ? "" : base + " ≤");
        if (lb > 0) addRow(lb, unit, -1, base.empty() ? "" : base + " ≥");
    }
    out.m = static_cast<std::int32_t>(out.constraints.size());
    if (out.m == 0)
        return refusal(Msg::FormatsNoConstraints);
    if (out.m > kMaxCount)
        return refusal(Msg::FormatsTooManyConstraints, {std::to_string(out.m), std::to_string(kMaxCount)});
    for (double v : out.objective)
        if (!std::isfinite(v)) return refusal(Msg::FormatsObjectiveNotFinite);
    for (std::size_t r = 0; r < out.constraints.size(); ++r)
        for (double v : out.constraints[r])
            if (!std::isfinite(v)) return refusal(Msg::FormatsRowOutOfRange, {std::to_string(r + 1)});

    // The marks are kept whatever the method, so that choosing the second algorithm later marks
    // the file's integer variables.
    out.marks.assign(static_cast<std::size_t>(n + out.m), false);
    for (int j = 0; j < n; ++j) out.marks[j] = integer[j];
    out.methodCode = integers == n ? 1 : 2;
    if (integers == n) {
        // The first algorithm would also demand every slack integral, which a row with
        // fractional data does not give of itself: that would answer another problem than the
        // file's. Such a file goes to the second algorithm with its variables marked, and the
        // slacks of the rows that are integral anyway marked too (a stronger cut, the same
        // problem).
        const std::vector<Demand> all(static_cast<std::size_t>(n + out.m), Demand::Integer);
        std::vector<Demand> stated = all;
        std::fill(stated.begin() + n, stated.end(), Demand::Free);
        const std::vector<std::int32_t> fractional = RowsDemandingMore(all, stated, n, out.constraints);
        if (!fractional.empty()) {
            out.methodCode = 2;
            for (int r = 1; r <= out.m; ++r) out.marks[static_cast<std::size_t>(n + r - 1)] = true;
            for (std::int32_t r : fractional) out.marks[static_cast<std::size_t>(n + r - 1)] = false;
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
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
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
        if (lines[i].empty() || lines[i][0] == ' ' || lines[i][0] == '\t' || Lower(first) != "objsense")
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

ReadResult ReadThroughLibrary(const std::string& path, FileFormat format, Language language) {
    const auto failed = [&path, language](const std::string& text) {
        return ReadResult{std::nullopt, ProblemFileError{Message(Msg::FileNamed, language, {path, text})}};
    };
    const auto text = [language](Msg id) { return std::string(Text(id, language)); };
    // The library reads only regular files: a pipe or a device is refused here, never waited on.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || ::access(path.c_str(), R_OK) != 0)
        return failed(text(Msg::FormatsCannotOpen));
    if (!S_ISREG(info.st_mode)) return failed(text(Msg::FormatsNotRegular));
    if (info.st_size > (64 << 20)) return failed(text(Msg::FormatsTooLarge));
    // MPS: the OBJSENSE section, which GLPK's reader does not know, is taken out here (its lines
    // become comments, so the library's line numbers stay those of the file) and the library reads
    // the copy.
    std::optional<bool> mpsMaximise;
    std::string source = path;
    std::optional<TemporaryFile> copy;
    if (format == FileFormat::Mps) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in && !in.eof()) return failed(text(Msg::FormatsCannotRead));
        copy.emplace();
        if (!copy->Ok() || !copy->Write(TakeObjectiveSense(bytes.str(), mpsMaximise)))
            return failed(text(Msg::FormatsNoCopy));
        source = copy->Path();
    }
    Prob P(glp_create_prob());
    std::string libraryText;
    int rc = 1;
    {
        TerminalCapture capture;
        if (format == FileFormat::Lp) {
            rc = glp_read_lp(P.get(), nullptr, source.c_str());
        } else {
            rc = glp_read_mps(P.get(), GLP_MPS_FILE, nullptr, source.c_str());
            if (rc != 0) {
                glp_erase_prob(P.get());
                TerminalCapture fixed;
                if (glp_read_mps(P.get(), GLP_MPS_DECK, nullptr, source.c_str()) == 0) rc = 0;
            }
        }
        libraryText = capture.ErrorLines();
    }
    for (std::size_t at; source != path && (at = libraryText.find(source)) != std::string::npos;)
        libraryText.replace(at, source.size(), path);
    if (rc != 0) {
        const char* name = format == FileFormat::Lp ? "LP" : "MPS";
        return failed(libraryText.empty()
                          ? Message(Msg::FormatsNotRead, language, {name})
                          : Message(Msg::FormatsNotReadBecause, language, {name, libraryText}));
    }
    if (mpsMaximise) glp_set_obj_dir(P.get(), *mpsMaximise ? GLP_MAX : GLP_MIN);
    StoredProblem problem;
    if (auto refusal = Convert(P.get(), problem, language)) return failed(refusal->text);
    return ReadResult{std::move(problem), std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// The exact model

enum class Kind { Continuous, Integer, Values };

// Builds into P the problem of `input` with the integrality `demand` (of x1..x(n+m), as
// DemandedIntegrality or StatedIntegrality gives it): columns x1..xn first
// (so the library's x_j is column j), then an explicit slack column s_i for a constraint whose
// slack must be integral but is not so of itself (a coefficient or b not integral, or a variable
// of the row not integral) or must take admissible values, then one binary selector per
// admissible value of each variable restricted to values. A constraint with no such slack stays
// the row b_i >= a_i·x.
bool BuildExactModel(glp_prob* P, const ProblemInput& in, const std::vector<Demand>& demand,
                     const std::vector<ValueSet>& sets,
                     const std::vector<std::string>& variableNames,
                     const std::vector<std::string>& rowNames) {
    const int n = in.n, m = in.m0;
    if (n < 1 || m < 1 || n > kMaxCount || m > kMaxCount) return false;
    const auto c = [&](int j) {
        return j - 1 < static_cast<int>(in.objective.size()) ? in.objective[j - 1] : 0.0;
    };
    const auto a = [&](int i, int j) {
        if (i - 1 >= static_cast<int>(in.constraints.size())) return 0.0;
        const auto& row = in.constraints[i - 1];
        return j < static_cast<int>(row.size()) ? row[j] : 0.0;
    };
    for (int j = 1; j <= n; ++j)
        if (!std::isfinite(c(j))) return false;
    for (int i = 1; i <= m; ++i)
        for (int j = 0; j <= n; ++j)
            if (!std::isfinite(a(i, j))) return false;

    std::vector<Kind> kind(static_cast<std::size_t>(n + m), Kind::Continuous);
    for (int k = 0; k < n + m && k < static_cast<int>(demand.size()); ++k) {
        if (demand[k] == Demand::Integer) kind[k] = Kind::Integer;
        if (demand[k] == Demand::ValueSet && k < static_cast<int>(sets.size())) kind[k] = Kind::Values;
    }

    glp_set_obj_dir(P, in.maximise ? GLP_MAX : GLP_MIN);
    std::set<std::string> used{"obj"};  // the objective's name
    glp_set_obj_name(P, "obj");
    glp_add_cols(P, n);
    for (int j = 1; j <= n; ++j) {
        std::string name = j - 1 < static_cast<int>(variableNames.size())
                               ? UsableName(variableNames[j - 1], used) : "";
        if (name.empty()) name = UniqueName("x" + std::to_string(j), used);
        glp_set_col_name(P, j, name.c_str());
        glp_set_col_bnds(P, j, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(P, j, c(j));
        if (kind[j - 1] == Kind::Integer) glp_set_col_kind(P, j, GLP_IV);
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

    std::vector<int> ind(static_cast<std::size_t>(n) + 2);
    std::vector<double> val(static_cast<std::size_t>(n) + 2);
    for (int i = 1; i <= m; ++i) {
        const Kind sk = kind[n + i - 1];
        bool rowIntegral = Integral(a(i, 0));
        for (int j = 1; j <= n; ++j)
            if (a(i, j) != 0 && (!Integral(a(i, j)) || kind[j - 1] == Kind::Continuous))
                rowIntegral = false;
        const bool explicitSlack =
            sk == Kind::Values || (sk == Kind::Integer && !rowIntegral);
        const int r = glp_add_rows(P, 1);
        std::string name = i - 1 < static_cast<int>(rowNames.size())
                               ? UsableName(rowNames[i - 1], used) : "";
        if (name.empty()) name = UniqueName("c" + std::to_string(i), used);
        glp_set_row_name(P, r, name.c_str());
        int count = 0;
        for (int j = 1; j <= n; ++j) {
            if (a(i, j) == 0) continue;
            ++count;
            ind[count] = j;
            val[count] = a(i, j);
        }
        if (explicitSlack) {
            const int s = glp_add_cols(P, 1);
            glp_set_col_name(P, s, UniqueName("s" + std::to_string(i), used).c_str());
            glp_set_col_bnds(P, s, GLP_LO, 0.0, 0.0);
            if (sk == Kind::Integer) glp_set_col_kind(P, s, GLP_IV);
            if (sk == Kind::Values) restricted.push_back({s, valuesOf(n + i - 1)});
            ++count;
            ind[count] = s;
            val[count] = 1;
            glp_set_row_bnds(P, r, GLP_FX, a(i, 0), a(i, 0));
        } else {
            glp_set_row_bnds(P, r, GLP_UP, 0.0, a(i, 0));
        }
        glp_set_mat_row(P, r, count, ind.data(), val.data());
    }
    // x_k = Σ v·y_v, Σ y_v = 1 over the admissible values v >= 0 (a negative one is never taken).
    for (const auto& [column, values] : restricted) {
        std::vector<int> selector;
        std::vector<double> admitted;
        for (int v : values) {
            if (v < 0) continue;
            const int y = glp_add_cols(P, 1);
            const std::string yname = UniqueName(
                "y" + std::to_string(column) + "_" + std::to_string(selector.size() + 1), used);
            glp_set_col_name(P, y, yname.c_str());
            glp_set_col_kind(P, y, GLP_BV);
            selector.push_back(y);
            admitted.push_back(v);
        }
        std::vector<int> li{0, column};
        std::vector<double> lv{0, 1.0};
        std::vector<int> si{0};
        std::vector<double> sv{0};
        for (std::size_t t = 0; t < selector.size(); ++t) {
            if (admitted[t] != 0) {
                li.push_back(selector[t]);
                lv.push_back(-admitted[t]);
            }
            si.push_back(selector[t]);
            sv.push_back(1.0);
        }
        const int link = glp_add_rows(P, 1);
        glp_set_row_name(P, link, UniqueName("v" + std::to_string(column), used).c_str());
        glp_set_row_bnds(P, link, GLP_FX, 0.0, 0.0);
        glp_set_mat_row(P, link, static_cast<int>(li.size()) - 1, li.data(), lv.data());
        // With no admissible value at all the row is empty and its sum cannot be 1.
        const int one = glp_add_rows(P, 1);
        glp_set_row_name(P, one, UniqueName("v" + std::to_string(column) + "_one", used).c_str());
        glp_set_row_bnds(P, one, GLP_FX, 1.0, 1.0);
        if (!selector.empty())
            glp_set_mat_row(P, one, static_cast<int>(si.size()) - 1, si.data(), sv.data());
    }
    return true;
}

ProblemInput InputOf(const StoredProblem& stored) {
    ProblemInput input;
    input.n = stored.n;
    input.m0 = stored.m;
    input.objective = stored.objective;
    input.constraints = stored.constraints;
    input.maximise = !stored.minimise;
    input.intMarks = stored.marks;
    if (stored.valueSetWords) {
        for (const auto& word : *stored.valueSetWords) input.valueSets += word + "\r\n";
    } else {
        input.valueSets = stored.valueSetText;
    }
    return input;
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

// The text GLPK writes for `P` in `format`, through a temporary file of its own. GLPK's MPS
// writer states no direction; a maximisation gets the OBJSENSE section other solvers read (and
// this program's reader takes out again) after the NAME line.
std::optional<std::string> WriteThroughLibrary(glp_prob* P, FileFormat format) {
    TemporaryFile file;
    if (!file.Ok()) return std::nullopt;
    int rc = 1;
    {
        TerminalCapture capture;
        rc = format == FileFormat::Lp ? glp_write_lp(P, nullptr, file.Path().c_str())
                                      : glp_write_mps(P, GLP_MPS_FILE, nullptr, file.Path().c_str());
    }
    if (rc != 0) return std::nullopt;
    std::optional<std::string> text = file.Read();
    if (text && format == FileFormat::Mps && glp_get_obj_dir(P) == GLP_MAX) {
        const std::size_t name = text->find("\nNAME");
        if (name == std::string::npos) return std::nullopt;
        const std::size_t end = text->find('\n', name + 1);
        if (end == std::string::npos) return std::nullopt;
        text->insert(end + 1, "OBJSENSE\n    MAX\n");
    }
    return text;
}

}  // namespace

FileFormat FormatOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return FileFormat::Tsk;
    const std::string ext = Lower(path.substr(dot + 1));
    if (ext == "lp") return FileFormat::Lp;
    if (ext == "mps") return FileFormat::Mps;
    return FileFormat::Tsk;
}

ReadResult ReadAnyProblemFile(const std::string& path, const ReadOptions& options,
                              Language language) {
    const FileFormat format = FormatOfPath(path);
    if (format == FileFormat::Tsk) return ReadProblemFile(path, options, language);
    return ReadThroughLibrary(path, format, language);
}

std::string FormatProblemAs(const StoredProblem& problem, FileFormat format) {
    if (format == FileFormat::Tsk) return FormatProblemFile(problem);
    if (CheckProblemForSaving(problem)) return "";
    const MethodInfo* method = MethodByCode(problem.methodCode);
    const ProblemInput input = InputOf(problem);
    Prob P(glp_create_prob());
    glp_set_prob_name(P.get(), "ilp-tutor");
    const std::vector<ValueSet> sets = ValueSetsOf(input, *method);
    if (!BuildExactModel(P.get(), input,
                         DemandedIntegrality(*method, input.n, input.m0, input.intMarks, sets), sets,
                         problem.variableNames, problem.rowNames))
        return "";
    return WriteThroughLibrary(P.get(), format).value_or("");
}

std::optional<ProblemFileError> WriteAnyProblemFile(const std::string& path,
                                                    const StoredProblem& problem,
                                                    Language language) {
    const FileFormat format = FormatOfPath(path);
    if (format == FileFormat::Tsk) return WriteProblemFile(path, problem, language);
    if (auto refused = CheckProblemForSaving(problem, language)) return refused;
    const std::string text = FormatProblemAs(problem, format);
    if (text.empty())
        return ProblemFileError{
            Message(Msg::FormatsNotWritten, language, {format == FileFormat::Lp ? "LP" : "MPS"})};
    return WriteFileAtomically(path, text, language);
}

// ---------------------------------------------------------------------------------------------
// The independent optimum

const char* IndependentStatusName(IndependentStatus status) {
    switch (status) {
        case IndependentStatus::Optimal: return "optimal";
        case IndependentStatus::NoInteger: return "no-integer-point";
        case IndependentStatus::Unbounded: return "unbounded";
        case IndependentStatus::TimeLimit: return "time-limit";
        case IndependentStatus::Cancelled: return "cancelled";
        case IndependentStatus::NotRun: return "not-run";
    }
    return "not-run";
}

namespace {

void PollCancel(glp_tree* tree, void* info) {
    const auto* cancelled = static_cast<const std::function<bool()>*>(info);
    if (*cancelled && (*cancelled)()) glp_ios_terminate(tree);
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
    result.rowsDemandingMore = RowsDemandingMore(
        DemandedIntegrality(*info, input.n, input.m0, input.intMarks, sets), stated, input.n,
        input.constraints);
    Prob P(glp_create_prob());
    if (!BuildExactModel(P.get(), input, stated, sets, {}, {})) return result;

    // The relaxation first, by the simplex method, then branch and cut from its basis. The MIP
    // presolver is not used: its integer preprocessing ignores the time limit and can run for
    // minutes on a row such as 2x1 - 2x2 = 1.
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
    parm.cb_info = const_cast<std::function<bool()>*>(&cancelled);
    int lpRc = 0, lpStatus = 0, rc = -1;
    {
        TerminalCapture capture;
        lpRc = glp_simplex(P.get(), &lp);
        lpStatus = glp_get_status(P.get());
        if (lpRc == 0 && lpStatus == GLP_OPT && !(cancelled && cancelled()))
            rc = glp_intopt(P.get(), &parm);
    }
    const int status = rc == 0 ? glp_mip_status(P.get()) : 0;
    if (lpRc == 0 && (lpStatus == GLP_NOFEAS || glp_get_prim_stat(P.get()) == GLP_NOFEAS)) {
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
        result.status = IndependentStatus::Optimal;
        result.objective = glp_mip_obj_val(P.get());
        for (int j = 1; j <= input.n; ++j) result.x.push_back(glp_mip_col_val(P.get(), j));
    } else if (rc == GLP_ESTOP) {
        result.status = IndependentStatus::Cancelled;
    } else if (rc == GLP_ETMLIM) {
        result.status = IndependentStatus::TimeLimit;
    } else {
        result.status = IndependentStatus::NotRun;
    }

    if (outcome && !result.rowsDemandingMore.empty() && result.status == IndependentStatus::Optimal) {
        // The method answers a stronger problem than the one stated: its optimum is never
        // better than the stated one. An equal value agrees and a better one cannot be right;
        // a worse one, or no point at all, is no verdict either way.
        if (outcome->status == SolveStatus::Finished) {
            const bool better = input.maximise ? outcome->value > result.objective
                                                          : outcome->value < result.objective;
            if (SameValue(outcome->value, result.objective)) result.agrees = true;
            else if (better) result.agrees = false;
        }
    } else if (outcome) {
        if (outcome->status == SolveStatus::Finished) {
            if (result.status == IndependentStatus::Optimal)
                result.agrees = SameValue(outcome->value, result.objective);
            else if (result.status == IndependentStatus::NoInteger)
                result.agrees = false;
        } else if (outcome->status == SolveStatus::Unsolvable) {
            if (result.status == IndependentStatus::NoInteger) result.agrees = true;
            else if (result.status == IndependentStatus::Optimal) result.agrees = false;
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
            const std::string value = FloatToStr(result.objective, separator);
            if (!result.rowsDemandingMore.empty() && !result.agrees.has_value() &&
                (finished || unsolvable)) {
                std::string rows;
                for (std::int32_t r : result.rowsDemandingMore)
                    rows += (rows.empty() ? "" : ", ") + std::to_string(r);
                return Message(Msg::VerdictOptimalStronger, language, {value, rows});
            }
            const Msg id = !(finished || unsolvable)    ? Msg::VerdictOptimalUnfinished
                           : result.agrees.value_or(false) ? Msg::VerdictOptimalAgrees
                                                           : Msg::VerdictOptimalDisagrees;
            return Message(id, language, {value});
        }
        case IndependentStatus::NoInteger:
            return Text(unsolvable ? Msg::VerdictNoIntegerAgrees
                        : finished ? Msg::VerdictNoIntegerDisagrees
                                   : Msg::VerdictNoIntegerUnfinished,
                        language);
        case IndependentStatus::Unbounded: return Text(Msg::VerdictUnbounded, language);
        case IndependentStatus::TimeLimit:
            return Message(Msg::VerdictTimeLimit, language,
                           {std::to_string(kIndependentTimeLimitMs / 1000)});
        case IndependentStatus::Cancelled: return Text(Msg::VerdictCancelled, language);
        case IndependentStatus::NotRun: return Text(Msg::VerdictNotRun, language);
    }
    return {};
}

}  // namespace ilp
