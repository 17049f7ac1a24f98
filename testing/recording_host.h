// Test helpers: a host that records what the solver tells it, and states built from rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm/assembly.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "report/report.h"
#include "report/solver_host.h"
#include "algorithm/solver_state.h"

namespace ilp::testing {

/// The method names in the order of the method choice, from the method table.
inline const char* const kMethodNames[5] = {AllMethods()[0].name, AllMethods()[1].name,
                                            AllMethods()[2].name, AllMethods()[3].name,
                                            AllMethods()[4].name};

class RecordingHost : public SolverHost {
public:
    explicit RecordingHost(std::string method = kMethodNames[0], bool allIterations = true)
        : method(std::move(method)), allIterations(allIterations) {}

    std::string_view MethodText() override { return method; }
    bool PrintAllIterations() override { return allIterations; }
    void ClearReport() override { lines.clear(); ++clears; }
    void AddLine(std::string_view line) override { lines.emplace_back(line); }
    void ShowUnsolvable() override { ++unsolvableBoxes; }
    bool CancelRequested() override { return ++cancelQuestions > cancelAfter; }
    void PassStarted(int pass) override { lastPass = pass; }

    /// Lines [first, first + count) joined with "\n".
    std::string Block(std::size_t first, std::size_t count) const {
        std::string out;
        for (std::size_t k = first; k < first + count && k < lines.size(); ++k) {
            if (k > first) out += '\n';
            out += lines[k];
        }
        return out;
    }
    std::string All() const { return Block(0, lines.size()); }
    /// Index of the first line equal to `text` at or after `from`, or lines.size().
    std::size_t Find(std::string_view text, std::size_t from = 0) const {
        for (std::size_t k = from; k < lines.size(); ++k)
            if (lines[k] == text) return k;
        return lines.size();
    }

    /// The text report on this host, so that tests can hand the host to the solver's routines
    /// as their observer; numbers with `separator`.
    operator SolveObserver&() {
        if (!report_ || reportSeparator_ != separator) {
            report_.emplace(*this, separator);
            reportSeparator_ = separator;
        }
        return *report_;
    }
    /// The text report on this host, for writing single blocks.
    TextReport& Report() { return static_cast<TextReport&>(static_cast<SolveObserver&>(*this)); }

    std::string method;
    bool allIterations;
    char separator = '.';
    std::vector<std::string> lines;
    int clears = 0;
    int unsolvableBoxes = 0;
    long cancelQuestions = 0;
    long cancelAfter = 1L << 60;
    int lastPass = 0;

private:
    std::optional<TextReport> report_;
    char reportSeparator_ = '.';
};

/// A state whose first rows are `rows` (each n + 1 entries), with room for two more rows,
/// NRow = rows.size(), ColVar = 1..n.
inline SolverState StateFromRows(std::int32_t nLim, const std::vector<std::vector<double>>& rows,
                                 Method method = Method::Gomory1) {
    SolverState s;
    s.NVar = static_cast<std::int32_t>(rows.at(0).size()) - 1;
    s.NLim = nLim;
    s.NLim0 = nLim;
    s.NRow = static_cast<std::int32_t>(rows.size());
    s.SolveMethod = method;
    s.Table = SimplexTable(rows.size() + 2, rows[0].size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) s.Table[i][j] = rows[i][j];
    s.ColVar.resize(static_cast<std::size_t>(s.NVar));
    for (std::int32_t j = 1; j <= s.NVar; ++j) s.ColVar[j - 1] = j;
    return s;
}

/// Row i of the state's table, columns 0..n.
inline std::vector<double> Row(const SolverState& s, std::int32_t i) {
    return std::vector<double>(s.Table[i], s.Table[i] + s.NVar + 1);
}

/// A problem of n variables, maximised (or minimised), with constraint rows b, a1..an.
inline ProblemInput MakeProblem(std::vector<double> objective,
                                std::vector<std::vector<double>> constraints, bool maximise = true) {
    ProblemInput p;
    p.n = static_cast<std::int32_t>(objective.size());
    p.m0 = static_cast<std::int32_t>(constraints.size());
    p.objective = std::move(objective);
    p.constraints = std::move(constraints);
    p.maximise = maximise;
    return p;
}

/// The state of `input` assembled for `method` (given as its text).
inline SolverState Assembled(const ProblemInput& input, Method method) {
    SolverState s;
    s.SolveMethod = method;
    s.Maximise = input.maximise;
    AssembleProblem(s, input);
    for (std::int32_t j = 1; j <= s.NVar; ++j) s.ColVar[j - 1] = j;
    return s;
}

inline const char* NameOf(Method m) { return FindMethod(m)->name; }

}  // namespace ilp::testing
