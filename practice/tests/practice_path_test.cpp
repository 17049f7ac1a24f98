// A session answered by the method's own rule walks exactly the path of the exact solve: the same
// pivots (row and column), the same tables after them, the same cuts from the same rows, and the
// same ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithm/methods.h"
#include "practice/session.h"
#include "practice/steps.h"
#include "problem_file/problem_file.h"
#include "runner/problem_reader.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/exact_text.h"

namespace ilp::practice {
namespace {

// A problem read from a sample file, paired with the method that file names; both paths below run
// on the same Sample, so any difference comes from the session and not from the input.
struct Sample {
    ProblemInput problem;
    Method method = Method::None;
};

// Keeps the constraint senses as read, converts the problem with the file's own minimise flag and
// looks the method up by the file's method code. A file that does not read fails the test through
// the EXPECT.
Sample ReadSample(const std::string& name) {
    ReadOptions options;
    options.keepSenses = true;
    const ReadResult read = ReadProblemByExtension(std::string(ILP_SOURCE_DIR) + "/tests/" + name, options);
    EXPECT_TRUE(read.problem.has_value()) << name;
    Sample sample;
    sample.problem = ToProblemInput(*read.problem, read.problem->minimise);
    sample.method = MethodByCode(read.problem->methodCode)->method;
    return sample;
}

// Writes cells 0..n of a row, n + 1 values separated by spaces; the cells 1/2, −3 and 5 give "1/2
// -3 5". Both paths format rows with this and RationalText, so their lines compare as plain
// strings.
std::string Fractions(const Rational* row, std::int32_t n) {
    std::string text;
    for (std::int32_t j = 0; j <= n; ++j) text += (j > 0 ? " " : "") + RationalText(row[j]);
    return text;
}

// The steps of the exact solve after the l-normal table, as lines of text.
class PathRecorder : public SolveObserver {
public:
    std::vector<std::string> lines;

    // Normalising pivots are dropped because the session's steps begin at the l-normal table. A
    // cut pivot only stores its head here; its line is written once the table without the cut row
    // arrives.
    void OnPivot(const PivotStep& step) override {
        if (step.kind == PivotKind::Normalising) return;
        const std::string head = "pivot x" + std::to_string(step.leaving) + " x" + std::to_string(step.entering);
        if (step.kind == PivotKind::Cut) {
            cutPivot_ = head;  // its table is the one without the cut row, told next
            return;
        }
        lines.push_back(head + Table(step.table));
    }
    // Depends on this call coming after the cut pivot that set cutPivot_, which gives that pivot
    // the same table the session shows after it.
    void OnCutRowDropped(const TableView& table) override { lines.push_back(cutPivot_ + Table(table)); }
    void OnCut(const CutStep& step) override {
        lines.push_back("cut x" + std::to_string(step.generatingRow) + " " + Fractions(step.exactCut, step.table.n));
    }
    void OnClosing(const ClosingStep& step) override {
        // Only the Finished and Unsolvable endings add a final line; any other status adds none.
        if (step.status == SolveStatus::Finished) lines.push_back("final " + RationalText(*step.exactValue));
        if (step.status == SolveStatus::Unsolvable) lines.push_back("final unsolvable");
    }

private:
    static std::string Table(const TableView& t) {
        std::string text;
        for (std::int32_t i = 0; i < t.rows; ++i) text += " | " + Fractions(t.ExactRow(i), t.n);
        return text;
    }
    std::string cutPivot_;
};

// The solve runs in exact mode, since the recorder reads the exact cut and dereferences the exact
// value. cancelAfter is set to 1 << 30, which is 1073741824.
std::vector<std::string> SolvePath(const Sample& sample) {
    testing::RecordingHost host;
    host.cancelAfter = 1 << 30;
    SolveOptions options;
    options.method = sample.method;
    options.exact = true;
    PathRecorder recorder;
    RunSolveCommand(sample.problem, host, options, &recorder);
    return recorder.lines;
}

// Starts a session with default options and lets MethodSteps play it to its end with the method's
// own answers. Each step is then written in the recorder's line form: pivot, cut or final.
std::vector<std::string> SessionPath(const Sample& sample) {
    std::string error;
    std::optional<Session> session = Session::Start(sample.problem, sample.method, {}, error);
    EXPECT_TRUE(session.has_value()) << error;
    std::vector<std::string> lines;
    if (!session) return lines;
    for (const Step& step : MethodSteps(*session)) {
        switch (step.kind) {
            case Step::Kind::Pivot: {
                std::string line = "pivot x" + std::to_string(step.row) + " x" + std::to_string(step.column);
                for (const auto& row : step.table) {
                    line += " | ";
                    // Every cell is dereferenced, which relies on the method's own tables giving
                    // each cell.
                    for (std::size_t k = 0; k < row.size(); ++k) line += (k > 0 ? " " : "") + RationalText(*row[k]);
                }
                lines.push_back(line);
                break;
            }
            case Step::Kind::Cut: {
                std::string line = "cut x" + std::to_string(step.row) + " ";
                for (std::size_t k = 0; k < step.cut.size(); ++k) line += (k > 0 ? " " : "") + RationalText(step.cut[k]);
                lines.push_back(line);
                break;
            }
            case Step::Kind::Final:
                lines.push_back(step.value ? "final " + RationalText(*step.value) : "final unsolvable");
                break;
        }
    }
    return lines;
}

class PathOfSample : public ::testing::TestWithParam<const char*> {};

// The solve path must not be empty, so the comparison cannot pass merely because both paths are
// empty.
TEST_P(PathOfSample, EqualsTheExactSolve) {
    const Sample sample = ReadSample(GetParam());
    const std::vector<std::string> solve = SolvePath(sample);
    ASSERT_FALSE(solve.empty());
    EXPECT_EQ(SessionPath(sample), solve);
}

// Each named sample under tests/ becomes one case, covering Gomory's three methods, Dantzig's and
// Dalton's.
INSTANTIATE_TEST_SUITE_P(Samples, PathOfSample,
                         ::testing::Values("gomory1_small.tsk", "gomory1_three.tsk",
                                           "gomory1_infeasible.tsk", "gomory1_no_integer.tsk",
                                           "gomory2_example.tsk", "gomory2_mixed.tsk",
                                           "gomory2_integer.tsk", "gomory3_cover.tsk",
                                           "gomory3_small.tsk", "dantzig_small.tsk",
                                           "dantzig_two.tsk", "dalton_small.tsk",
                                           "dalton_three.tsk"));

}  // namespace
}  // namespace ilp::practice
