#include "formats/glpk_formats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "formats/glpk_guard.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"

namespace ilp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";

// A report host that keeps nothing.
class QuietHost final : public SolverHost {
public:
    explicit QuietHost(const char* method) : method_(method) {}
    std::string_view MethodText() override { return method_; }
    bool PrintAllIterations() override { return false; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}
    bool CancelRequested() override { return false; }

private:
    const char* method_;
};

SolveOutcome SolveStored(const StoredProblem& p) {
    const MethodInfo* method = MethodByCode(p.methodCode);
    EXPECT_NE(method, nullptr);
    QuietHost host(method ? method->name : "");
    return RunSolveCommand(ToProblemInput(p, p.minimise), host);
}

class FormatsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/formats_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

// --- reading: each conversion rule ------------------------------------------------------------

struct Conversion {
    const char* name;
    const char* file;  // its extension picks the reader
    const char* text;
    int methodCode;
    bool minimise;
    std::vector<std::vector<double>> rows;  // b, a_1..a_n, in the order of the mapping
    std::vector<RowSense> senses;           // empty: every row <=
    std::vector<bool> integer;              // marks of x1..xn
};

constexpr RowSense LE = RowSense::LessEqual;
constexpr RowSense GE = RowSense::GreaterEqual;
constexpr RowSense EQ = RowSense::Equal;

const Conversion kConversions[] = {
    {"LessEqualStays",
     "a.lp",
     "Maximize\n obj: 2 x + 3 y\nSubject To\n c1: x + y <= 4\nEnd\n",
     2,
     false,
     {{4, 1, 1}},
     {},
     {false, false}},
    {"GreaterEqualKeepsItsSense",
     "a.lp",
     "Minimize\n obj: x + y\nSubject To\n c1: x + 2 y >= 3\nGenerals\n x y\nEnd\n",
     1,
     true,
     {{3, 1, 2}},
     {GE},
     {true, true}},
    {"EqualityKeepsItsSense",
     "a.lp",
     "Maximize\n obj: x + y\nSubject To\n c1: x - y = 1\n c2: x + y <= 9\nGenerals\n x\nEnd\n",
     2,
     false,
     {{1, 1, -1}, {9, 1, 1}},
     {EQ, LE},
     {true, false}},
    {"RangeBecomesTwoRows",
     "a.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\n y c1 -1\nRHS\n rhs c1 5\n"
     "RANGES\n rng c1 7\nENDATA\n",
     2,
     true,
     {{5, 1, -1}, {-2, 1, -1}},
     {LE, GE},
     {false, false}},
    {"BoundsBecomeRows",
     "a.lp",
     "Maximize\n obj: x + y + z\nSubject To\n c1: x + y + z <= 20\nBounds\n x <= 3\n 1.5 <= y <= "
     "4\n"
     " z = 2\nEnd\n",
     2,
     false,
     {{20, 1, 1, 1}, {3, 1, 0, 0}, {4, 0, 1, 0}, {1.5, 0, 1, 0}, {2, 0, 0, 1}},
     {LE, LE, LE, GE, EQ},
     {false, false, false}},
    {"BinaryAddsItsUpperBound",
     "a.lp",
     "Maximize\n obj: x + 4 b\nSubject To\n c1: x + 3 b <= 5\nBinaries\n b\nEnd\n",
     2,
     false,
     {{5, 1, 3}, {1, 0, 1}},
     {},
     {false, true}},
    {"FreeMps",
     "a.mps",
     "NAME t\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\n G c2\nCOLUMNS\n x obj 1 c1 1\n x c2 1\n"
     " y obj 2 c1 1\nRHS\n rhs c1 4 c2 1\nENDATA\n",
     2,
     false,
     {{4, 1, 1}, {1, 1, 0}},
     {LE, GE},
     {false, false}},
    {"FixedMpsWhenFreeFails",
     "a.MPS",
     "NAME          T\nROWS\n N  OBJ\n L  ROW ONE\nCOLUMNS\n    X         OBJ       1.0\n"
     "    X         ROW ONE   2.0\nRHS\n    RHS       ROW ONE   7.0\nENDATA\n",
     2,
     true,
     {{7, 2}},
     {},
     {false}},
    {"FreeRowsConstrainNothing",
     "a.mps",
     "NAME t\nROWS\n N obj\n N spare\n L c1\nCOLUMNS\n x obj 1 spare 5\n x c1 1\nRHS\n rhs c1 3\n"
     "ENDATA\n",
     2,
     true,
     {{3, 1}},
     {},
     {false}},
};

class FormatsRead : public FormatsFiles, public ::testing::WithParamInterface<Conversion> {};

// Read by a caller that takes senses, each row as the file states it; read by one that does not
// (the window, until it shows senses), the same rows as b >= a·x: a >= row negated, an = row as
// itself and its negation, one after the other.
TEST_P(FormatsRead, EachRuleGivesItsRows) {
    const Conversion& c = GetParam();
    std::vector<std::vector<double>> flat;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const RowSense sense = i < c.senses.size() ? c.senses[i] : LE;
        std::vector<double> negated = c.rows[i];
        for (double& v : negated) v = v == 0 ? 0.0 : -v;
        if (sense != GE) flat.push_back(c.rows[i]);
        if (sense != LE) flat.push_back(negated);
    }
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "senses kept" : "senses as rows");
        ReadOptions options;
        options.keepSenses = keep;
        const ReadResult r = ReadAnyProblemFile(Put(c.file, c.text), options);
        ASSERT_TRUE(r.problem) << (r.error ? r.error->message : "");
        const StoredProblem& p = *r.problem;
        EXPECT_EQ(p.methodCode, c.methodCode);
        EXPECT_EQ(p.minimise, c.minimise);
        EXPECT_EQ(p.constraints, keep ? c.rows : flat);
        EXPECT_EQ(p.m, static_cast<int>(p.constraints.size()));
        EXPECT_EQ(p.senses, keep ? c.senses : std::vector<RowSense>{});
        ASSERT_EQ(p.marks.size(), static_cast<std::size_t>(p.n + p.m));
        EXPECT_EQ(std::vector<bool>(p.marks.begin(), p.marks.begin() + p.n), c.integer);
        // The slacks are never marked: the file says nothing about them.
        for (int k = p.n; k < p.n + p.m; ++k) EXPECT_FALSE(p.marks[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, FormatsRead, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatsFiles, NamesAreKeptBesideTheProblem) {
    const ReadResult r = ReadAnyProblemFile(
        Put("n.lp",
            "Maximize\n profit: 3 apples + 2 x2\nSubject To\n land: apples + x2 <= 4\n"
            " water: apples - x2 = 1\nEnd\n"));
    ASSERT_TRUE(r.problem);
    // x2 is the name of the second variable anyway: no name to show beside it.
    EXPECT_EQ(r.problem->variableNames, (std::vector<std::string>{"apples", ""}));
    EXPECT_EQ(r.problem->rowNames, (std::vector<std::string>{"land", "water (≤)", "water (≥)"}));
    ReadOptions keep;
    keep.keepSenses = true;
    const ReadResult kept = ReadAnyProblemFile((dir_ / "n.lp").string(), keep);
    ASSERT_TRUE(kept.problem);
    EXPECT_EQ(kept.problem->rowNames, (std::vector<std::string>{"land", "water"}));
}

// --- reading: each refusal ---------------------------------------------------------------------

struct Refusal {
    const char* name;
    const char* file;
    std::string text;
    std::vector<std::string> says;  // every one must appear in the message
};

std::string ManyVariables(int n) {
    std::string text = "Maximize\n obj:";
    for (int j = 1; j <= n; ++j) text += " + v" + std::to_string(j);
    text += "\nSubject To\n c1:";
    for (int j = 1; j <= n; ++j) text += " + v" + std::to_string(j);
    return text + " <= 1\nEnd\n";
}

std::string ManyRows(int m) {
    std::string text = "Maximize\n obj: x\nSubject To\n";
    for (int i = 1; i <= m; ++i)
        text += " r" + std::to_string(i) + ": x = " + std::to_string(i) + "\n";
    return text + "End\n";
}

// n variables, each with a lower and an upper bound: two rows each.
std::string ManyBounds(int n) {
    std::string text = "Maximize\n obj: v1\nSubject To\n c1: v1 <= 1\nBounds\n";
    for (int j = 1; j <= n; ++j) text += " 1 <= v" + std::to_string(j) + " <= 2\n";
    return text + "End\n";
}

std::string ManyMpsColumns(int n) {
    std::string text = "NAME wide\nROWS\n N obj\n L c1\nCOLUMNS\n";
    for (int j = 1; j <= n; ++j) text += " v" + std::to_string(j) + " obj 1 c1 1\n";
    return text + "RHS\n rhs c1 1\nENDATA\n";
}

const Refusal kRefusals[] = {
    {"SyntaxErrorWithItsLine",
     "bad.lp",
     "Maximize\n obj: x + y\nSubject To\n c1: x + y <=\nEnd\n",
     {"bad.lp", "формата LP: строка 5: нет правой части ограничения."}},
    {"LpErrorNamingTheFilesWord",
     "twice.lp",
     "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\n c1: x <= 3\nEnd\n",
     {"строка 5: ограничение «c1» задано дважды."}},
    {"LpNumberOutOfRange",
     "huge.lp",
     "Maximize\n obj: x + 1e999 y\nSubject To\n c1: x + y <= 4\nEnd\n",
     {"строка 2: число «1e999» вне диапазона."}},
    {"FreeVariable",
     "free.lp",
     "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n y free\nEnd\n",
     {"free.lp", "«y»", "не ограничена снизу"}},
    {"NegativeLowerBound",
     "neg.lp",
     "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n -3 <= x <= 2\nEnd\n",
     {"«x»", "отрицательная нижняя граница -3"}},
    {"ObjectiveConstant",
     "const.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n rhs c1 4 obj 2\nENDATA\n",
     {"const.mps", "постоянное слагаемое"}},
    {"NoVariables",
     "empty.mps",
     "NAME t\nROWS\n N obj\nCOLUMNS\nRHS\nENDATA\n",
     {"empty.mps", "пуста"}},
    {"NoConstraints",
     "open.mps",
     "NAME t\nROWS\n N obj\nCOLUMNS\n x obj 1\nENDATA\n",
     {"open.mps", "нет ни одного ограничения"}},
    {"TooManyVariables", "wide.lp", ManyVariables(101), {"в файле больше 100 переменных"}},
    {"TooManyRowsInTheConstraintSection",
     "taller.lp",
     ManyRows(101),
     {"в файле больше 100 ограничений"}},
    {"TooManyMpsColumns", "wide.mps", ManyMpsColumns(101), {"в файле больше 100 переменных"}},
    {"TooManyRowsAfterConversion", "tall.lp", ManyBounds(51), {"получилось 103 ограничений"}},
    {"MpsErrorWithItsLine",
     "bad.mps",
     "NAME x\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1\nENDATA\n",
     {"bad.mps", "формата MPS: строка 6: нет числа в поле 6."}},
    // Numbers the MPS reader would quietly turn into 0, wherever they stand.
    {"MpsTinyCoefficient",
     "tiny.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 5e-13\n y obj 1 c1 1\nRHS\n rhs c1 "
     "4\nENDATA\n",
     {"tiny.mps", "строка 6: число 5e-13 меньше 1e-12"}},
    {"MpsTinyObjective",
     "tinyobj.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\n y c1 1 obj -9.9e-13\nRHS\n rhs c1 "
     "4\nENDATA\n",
     {"строка 7: число -9.9e-13"}},
    {"MpsTinyRightHandSide",
     "tinyrhs.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n c1 1e-400\nENDATA\n",
     {"строка 8: число 1e-400"}},
    {"MpsTinyBound",
     "tinybound.mps",
     "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n rhs c1 4\nBOUNDS\n UP bnd x "
     "1e-13\nENDATA\n",
     {"строка 10: число 1e-13"}},
    // The library's other lines (the problem's and the objective's names) stay out.
    {"MpsErrorAloneWithItsLine",
     "r.mps",
     "NAME x\nROWS\n N R0000000\n L c1\nCOLUMNS\n x R0000000 1 c2 1\nENDATA\n",
     {"формата MPS: строка 6: ограничение «c2» не найдено."}},
};

class FormatsRefuse : public FormatsFiles, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FormatsRefuse, SaysWhatAndWhereAndHandsOnNothing) {
    const Refusal& c = GetParam();
    const ReadResult r = ReadAnyProblemFile(Put(c.file, c.text));
    EXPECT_FALSE(r.problem);
    ASSERT_TRUE(r.error);
    EXPECT_THAT(r.error->message, ::testing::StartsWith("Файл «"));
    for (const std::string& part : c.says) EXPECT_THAT(r.error->message, HasSubstr(part));
    // The library's own messages never name our temporary copy, nor come in its words.
    EXPECT_THAT(r.error->message, ::testing::Not(HasSubstr("ilp-tutor-")));
    EXPECT_THAT(r.error->message, ::testing::Not(HasSubstr("Objective")));
    EXPECT_THAT(r.error->message, ::testing::Not(HasSubstr("missing")));
}

INSTANTIATE_TEST_SUITE_P(Refusals, FormatsRefuse, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The smallest numbers the MPS reader keeps are read as they are, as the LP reader reads them.
TEST_F(FormatsFiles, MpsNumbersFromTheReadersLimitOnAreKept) {
    const ReadResult mps = ReadAnyProblemFile(Put("limit.mps",
                                                  "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj "
                                                  "1e-12 c1 2e-12\nRHS\n rhs c1 1e-12\nENDATA\n"));
    ASSERT_TRUE(mps.problem) << (mps.error ? mps.error->message : "");
    const ReadResult lp = ReadAnyProblemFile(
        Put("limit.lp", "Minimize\n obj: 1e-12 x\nSubject To\n c1: 2e-12 x <= 1e-12\nEnd\n"));
    ASSERT_TRUE(lp.problem) << (lp.error ? lp.error->message : "");
    EXPECT_EQ(mps.problem->objective, lp.problem->objective);
    EXPECT_EQ(mps.problem->constraints, lp.problem->constraints);
    EXPECT_EQ(mps.problem->constraints, (std::vector<std::vector<double>>{{1e-12, 2e-12}}));
}

TEST_F(FormatsFiles, APipeOrAFolderIsRefusedWithoutWaiting) {
    const std::string fifo = (dir_ / "p.lp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THAT(ReadAnyProblemFile(fifo).error->message, HasSubstr("не обычный файл"));
    fs::create_directory(dir_ / "d.mps");
    EXPECT_TRUE(ReadAnyProblemFile((dir_ / "d.mps").string()).error);
    EXPECT_TRUE(ReadAnyProblemFile((dir_ / "none.lp").string()).error);
}

TEST_F(FormatsFiles, TheLibrarysReasonsInEnglishAndAnUnknownOneInGeneralWords) {
    const std::string bad = Put("bad.lp", "Maximize\n obj: x + y\nSubject To\n c1: x + y 4\nEnd\n");
    EXPECT_EQ(ReadAnyProblemFile(bad, {}, Language::English).error->message,
              "File “" + bad +
                  "”: not readable as a file of the LP format: line 4: the sign of the "
                  "constraint (<=, >= or =) is missing.");
    // A reason without words of ours (an unknown bound type): the line and a general reason.
    const std::string bound = Put("b.mps",
                                  "NAME x\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\n"
                                  "RHS\n rhs c1 1\nBOUNDS\n XX bnd x 1\nENDATA\n");
    const ReadResult r = ReadAnyProblemFile(bound);
    ASSERT_TRUE(r.error);
    EXPECT_THAT(r.error->message, ::testing::EndsWith("формата MPS: строка 10: ошибка в записи."));
}

// A file far past the limits is refused by its counts before the library holds any of it: a
// 600,000-variable line, within the bound of the file's size (the library would take some 400 MB
// for it).
TEST_F(FormatsFiles, AHugeFileIsRefusedByItsCountsBeforeTheLibraryReadsIt) {
    std::string text = "Maximize\n obj: x0";
    text.reserve(kMaxProblemFileBytes);
    for (int j = 1; j < 600000; ++j) text += " + x" + std::to_string(j);
    ASSERT_LT(text.size(), kMaxProblemFileBytes);
    text += "\nSubject To\n c1: x0 <= 1\nEnd\n";
    const std::string lp = Put("huge.lp", text);
    text.clear();
    text.shrink_to_fit();
    const auto start = std::chrono::steady_clock::now();
    const ReadResult r = ReadAnyProblemFile(lp);
    ASSERT_TRUE(r.error);
    EXPECT_THAT(r.error->message, HasSubstr("в файле больше 100 переменных"));
    // The library's reading of it takes seconds; the count stops after a few hundred bytes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Past the bound of a problem file's size an LP or MPS file is refused by its size, unread (these
// are sparse).
TEST_F(FormatsFiles, AFilePastTheBoundIsRefusedByItsSize) {
    for (const char* name : {"large.lp", "large.mps"}) {
        const std::string path = Put(name, "Maximize\n obj: x\nSubject To\n c1: x <= 1\nEnd\n");
        fs::resize_file(path, kMaxProblemFileBytes + 1);
        const ReadResult r = ReadAnyProblemFile(path, {}, Language::English);
        ASSERT_TRUE(r.error) << name;
        EXPECT_THAT(r.error->message, HasSubstr("the file is too large for a problem file."))
            << name;
        EXPECT_FALSE(r.problem);
    }
}

// Keywords, labels and the bounds section's relations are not counted: a file at the limits
// reads, with its 100 variables and the rows its constraint section gives.
TEST_F(FormatsFiles, TheCountsBeforeReadingLeaveAFileAtTheLimitsToTheLibrary) {
    std::string text = "\\ a comment naming w1 w2 w3 <= >=\nMaximize\n obj: v1";
    for (int j = 2; j <= 100; ++j) text += " + v" + std::to_string(j);
    text += "\nSubject To\n";
    for (int i = 1; i <= 50; ++i)
        text += " row" + std::to_string(i) + ": v" + std::to_string(i) + " <= 2.5e1\n";
    text += "Bounds\n";
    for (int j = 51; j <= 100; ++j) text += " 0 <= v" + std::to_string(j) + " <= 1\n";
    text += "Generals\n v1\nEnd\n";
    const ReadResult r = ReadAnyProblemFile(Put("edge.lp", text));
    ASSERT_TRUE(r.problem) << r.error->message;
    EXPECT_EQ(r.problem->n, 100);
    EXPECT_EQ(r.problem->m, 100);
}

// Exact mode reads each number from the file's text, not from the library's double.
TEST_F(FormatsFiles, EachNumbersTextIsTheFilesOwn) {
    const ReadResult r = ReadAnyProblemFile(
        Put("t.lp", "Maximize\n obj: 0.22 x + 3 y\nSubject To\n c1: 0.1 x + y >= 0.3\nEnd\n"));
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->objectiveTexts, (std::vector<std::string>{"0.22", "3"}));
    EXPECT_EQ(r.problem->constraintTexts,
              (std::vector<std::vector<std::string>>{{"-0.3", "-0.1", "-1"}}));
}

TEST(FormatsPath, TheExtensionPicksTheFormat) {
    EXPECT_EQ(FormatOfPath("a/b.lp"), FileFormat::Lp);
    EXPECT_EQ(FormatOfPath("B.LP"), FileFormat::Lp);
    EXPECT_EQ(FormatOfPath("x.Mps"), FileFormat::Mps);
    EXPECT_EQ(FormatOfPath("x.tsk"), FileFormat::Tsk);
    EXPECT_EQ(FormatOfPath("dir.lp/x"), FileFormat::Tsk);
    EXPECT_EQ(FormatOfPath("noext"), FileFormat::Tsk);
}

// --- writing ---------------------------------------------------------------------------------

std::vector<fs::path> Samples() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSamples))
        if (entry.path().extension() == ".tsk") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool SameTo6Digits(double a, double b) {
    return std::fabs(a - b) <= 5e-6 * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

// Every sample written as LP and as MPS reads back (through the library) to a problem that this
// program's own solve and the independent optimum both take to the sample's optimum; samples
// whose integrality a plain row states (not the value sets) come back as the same numbers.
TEST_F(FormatsFiles, EverySampleWrittenAsLpAndMpsSolvesToTheSameOptimum) {
    for (const fs::path& sample : Samples()) {
        SCOPED_TRACE(sample.filename().string());
        const ReadResult original = ReadProblemFile(sample);
        ASSERT_TRUE(original.problem);
        const StoredProblem& p = *original.problem;
        const SolveOutcome own = SolveStored(p);
        for (const char* ext : {".lp", ".mps"}) {
            SCOPED_TRACE(ext);
            const std::string file = (dir_ / (sample.stem().string() + ext)).string();
            ASSERT_FALSE(WriteAnyProblemFile(file, p));
            const ReadResult back = ReadAnyProblemFile(file);
            ASSERT_TRUE(back.problem) << back.error->message;
            EXPECT_EQ(back.problem->minimise, p.minimise);
            const SolveOutcome again = SolveStored(*back.problem);
            ASSERT_EQ(again.status, own.status);
            if (own.status == SolveStatus::Finished) {
                EXPECT_NEAR(again.value, own.value, 1e-6);
            }
            const MethodInfo* method = MethodByCode(back.problem->methodCode);
            const IndependentResult independent = SolveIndependently(
                ToProblemInput(*back.problem, back.problem->minimise), method->method, {}, &again);
            EXPECT_EQ(independent.agrees, std::optional<bool>(true));

            if (MethodByCode(p.methodCode)->usesValueSets) continue;
            // .tsk -> .lp/.mps -> .tsk keeps the numbers to the 6 digits a .tsk file holds.
            ASSERT_EQ(back.problem->n, p.n);
            ASSERT_EQ(back.problem->m, p.m);
            for (int j = 0; j < p.n; ++j)
                EXPECT_TRUE(SameTo6Digits(back.problem->objective[j], p.objective[j]));
            for (int i = 0; i < p.m; ++i)
                for (int j = 0; j <= p.n; ++j)
                    EXPECT_TRUE(SameTo6Digits(back.problem->constraints[i][j], p.constraints[i][j]))
                        << i << " " << j;
            const std::string tsk = (dir_ / "back.tsk").string();
            ASSERT_FALSE(WriteAnyProblemFile(tsk, *back.problem));
            EXPECT_TRUE(ReadProblemFile(tsk).problem);
        }
    }
}

TEST_F(FormatsFiles, IntegralityTheRowsCannotStateGetsItsOwnColumns) {
    // The user marks the slack of 4.5 >= 2x1 + x2 integral, which x integral alone does not
    // give: the written file carries it as an integer slack column, added to a <= row and
    // taken from a >= row.
    StoredProblem p;
    p.methodCode = 2;
    p.n = 2;
    p.m = 1;
    p.objective = {1, 1};
    p.marks = {true, true, true};
    p.constraints = {{4.5, 2, 1}};
    const std::string lp = FormatProblemAs(p, FileFormat::Lp);
    EXPECT_THAT(lp, HasSubstr("c1: + s1 + x2 + 2 x1 = 4.5"));
    p.senses = {RowSense::GreaterEqual};
    EXPECT_THAT(FormatProblemAs(p, FileFormat::Lp), HasSubstr("c1: - s1 + x2 + 2 x1 = 4.5"));
    // The first algorithm demands that slack integral too, by its own rule: nobody stated it.
    // The file states the problem written, x integral, whatever the senses (the solve of a file
    // doubles the row: 9 >= 4x1 + 2x2, whose slack asks nothing more of x), and reads back as a
    // problem whose rows are to be scaled.
    p.methodCode = 1;
    p.marks.clear();
    for (const std::vector<RowSense>& senses :
         {std::vector<RowSense>{}, std::vector<RowSense>{RowSense::GreaterEqual}}) {
        p.senses = senses;
        EXPECT_THAT(FormatProblemAs(p, FileFormat::Lp), ::testing::Not(HasSubstr("s1")));
        const std::string file = (dir_ / "first.lp").string();
        ASSERT_FALSE(WriteAnyProblemFile(file, p));
        ReadOptions keep;
        keep.keepSenses = true;
        const ReadResult back = ReadAnyProblemFile(file, keep);
        ASSERT_TRUE(back.problem);
        EXPECT_EQ(back.problem->n, 2);
        EXPECT_EQ(back.problem->constraints, p.constraints);
        EXPECT_TRUE(back.problem->scaleRows);
    }
    EXPECT_FALSE(ReadProblemFile((kSamples / "gomory1_small.tsk").string()).problem->scaleRows);
    p.senses.clear();
    // Integral rows stay rows.
    p.methodCode = 2;
    p.constraints = {{4, 2, 1}};
    EXPECT_THAT(FormatProblemAs(p, FileFormat::Lp), ::testing::Not(HasSubstr("s1")));
    // A problem that cannot be saved as .tsk is not written in the other formats either.
    p.n = 0;
    EXPECT_EQ(FormatProblemAs(p, FileFormat::Lp), "");
    EXPECT_TRUE(WriteAnyProblemFile((dir_ / "x.lp").string(), p));
    EXPECT_FALSE(fs::exists(dir_ / "x.lp"));
}

// Written as LP or MPS and read back by the library, each row keeps its sense, its numbers and
// its name, and the variables their names.
TEST_F(FormatsFiles, SensesAndNamesSurviveARoundTripThroughTheLibrary) {
    StoredProblem p;
    p.methodCode = 1;
    p.n = 2;
    p.m = 3;
    p.minimise = true;
    p.objective = {2, 3};
    p.constraints = {{3.5, 1, 1}, {5, 1, 2}, {4, 1, 0}};
    p.senses = {GE, EQ, LE};
    p.variableNames = {"chairs", "tables"};
    p.rowNames = {"demand", "wood", "cap"};
    for (const char* file : {"r.lp", "r.mps"}) {
        SCOPED_TRACE(file);
        const std::string path = (dir_ / file).string();
        ASSERT_FALSE(WriteAnyProblemFile(path, p));
        ReadOptions keep;
        keep.keepSenses = true;
        const ReadResult back = ReadAnyProblemFile(path, keep);
        ASSERT_TRUE(back.problem) << (back.error ? back.error->message : "");
        EXPECT_EQ(back.problem->senses, p.senses);
        EXPECT_EQ(back.problem->constraints, p.constraints);
        EXPECT_EQ(back.problem->variableNames, p.variableNames);
        EXPECT_EQ(back.problem->rowNames, p.rowNames);
        EXPECT_TRUE(back.problem->minimise);
        EXPECT_EQ(back.problem->methodCode, 1);
    }
}

// The homework as an LP file: read, converted and solved by the first algorithm without any
// conversion by hand.
TEST_F(FormatsFiles, TheHomeworkLpFileSolvesWithTheFirstAlgorithm) {
    const std::string file =
        Put("hw.lp",
            "Minimize\n 2 x1 + 3 x2\nSubject To\n x1 + x2 >= 3.5\n x1 + 2 x2 = 5\n"
            " x1 <= 4\nGeneral\n x1 x2\nEnd\n");
    // Read as rows b >= a·x (no senses), the fractional row makes it the second algorithm's.
    const ReadResult flat = ReadAnyProblemFile(file);
    ASSERT_TRUE(flat.problem);
    EXPECT_EQ(flat.problem->methodCode, 2);
    ReadOptions keep;
    keep.keepSenses = true;
    const ReadResult r = ReadAnyProblemFile(file, keep);
    ASSERT_TRUE(r.problem) << (r.error ? r.error->message : "");
    ASSERT_EQ(r.problem->methodCode, 1);
    EXPECT_EQ(r.problem->senses, (std::vector<RowSense>{GE, EQ, LE}));
    for (const bool exact : {false, true}) {
        SolveRequest request;
        request.problem = ToProblemInput(*r.problem, r.problem->minimise);
        request.method = Method::Gomory1;
        request.options.exact = exact;
        QuietHost host("");
        const SolveResult result = RunSolve(request, host);
        ASSERT_EQ(result.outcome.status, SolveStatus::Finished);
        EXPECT_DOUBLE_EQ(result.outcome.value, 9);
        EXPECT_EQ(result.outcome.x, (std::vector<double>{3, 1}));
    }
}

// Names the library would make up for rows and columns without a valid one (r_5, x_3) may be
// names the file already uses: every row and column gets a unique valid name of ours instead.
TEST_F(FormatsFiles, WrittenNamesNeverClash) {
    const ReadResult r = ReadAnyProblemFile(
        Put("clash.lp",
            "Maximize\n obj: 2 x1 + 3 r_5 + x_3\nSubject To\n r_5: x1 + r_5 <= 10\n"
            " c1: x1 + x_3 = 4\n obj2: 2 x1 <= 7\nBounds\n r_5 <= 3\nEnd\n"));
    ASSERT_TRUE(r.problem) << r.error->message;
    ASSERT_EQ(r.problem->m, 5);
    StoredProblem p = *r.problem;
    p.rowNames[1] = "has space";  // not valid in a file: replaced by a name of ours
    p.variableNames[2] = "1bad";
    for (const char* ext : {"w.lp", "w.mps"}) {
        const std::string file = (dir_ / ext).string();
        ASSERT_FALSE(WriteAnyProblemFile(file, p));
        const ReadResult back = ReadAnyProblemFile(file);
        ASSERT_TRUE(back.problem) << back.error->message;
        EXPECT_EQ(back.problem->constraints, p.constraints);
        EXPECT_EQ(back.problem->senses, p.senses);
    }
    // The rows of value selectors come after the constraints; the library would call the first
    // of them r_2, the name of the constraint here.
    StoredProblem sets;
    sets.methodCode = 5;
    sets.n = 1;
    sets.m = 1;
    sets.objective = {1};
    sets.constraints = {{5, 1}};
    sets.valueSetText = "x1:1,2.";
    sets.rowNames = {"r_2"};
    const std::string file = (dir_ / "sets.lp").string();
    ASSERT_FALSE(WriteAnyProblemFile(file, sets));
    const ReadResult back = ReadAnyProblemFile(file);
    ASSERT_TRUE(back.problem) << back.error->message;
    EXPECT_NEAR(SolveStored(*back.problem).value, 2, 1e-9);
}

TEST(FormatsWrite, AMaximisationsMpsStatesItsSense) {
    StoredProblem p;
    p.methodCode = 1;
    p.n = 1;
    p.m = 1;
    p.objective = {1};
    p.constraints = {{3, 1}};
    EXPECT_THAT(FormatProblemAs(p, FileFormat::Mps), HasSubstr("\nOBJSENSE\n    MAX\nROWS"));
    p.minimise = true;
    EXPECT_THAT(FormatProblemAs(p, FileFormat::Mps), ::testing::Not(HasSubstr("OBJSENSE")));
}

// --- the independent optimum ---------------------------------------------------------------

ProblemInput Input(std::vector<double> c, std::vector<std::vector<double>> rows,
                   bool minimise = false) {
    ProblemInput in;
    in.n = static_cast<int>(c.size());
    in.m0 = static_cast<int>(rows.size());
    in.objective = std::move(c);
    in.constraints = std::move(rows);
    in.maximise = !minimise;
    return in;
}

SolveOutcome Solve(const ProblemInput& in, const char* method) {
    QuietHost host(method);
    return RunSolveCommand(in, host);
}

TEST(FormatsIndependent, GivesTheOptimumWhereDantzigsCutStopsAtItsLimit) {
    // max 8x1 + 9x2; 23 >= 6x1 + 8x2, 28 >= 8x1 + 6x2: Dantzig's cut reaches its 42 passes.
    // Every integer point: (1, 2) is worth 26, (2, 1) 25, (3, 0) 24, nothing else more.
    const ProblemInput in = Input({8, 9}, {{23, 6, 8}, {28, 8, 6}});
    const SolveOutcome own = Solve(in, MethodByCode(4)->name);
    ASSERT_EQ(own.status, SolveStatus::PassLimit);
    EXPECT_EQ(own.cuts, 42);
    const IndependentResult r = SolveIndependently(in, Method::Dantzig, {}, &own);
    ASSERT_EQ(r.status, IndependentStatus::Optimal);
    EXPECT_NEAR(r.objective, 26, 1e-9);
    EXPECT_NEAR(r.x[0], 1, 1e-9);
    EXPECT_NEAR(r.x[1], 2, 1e-9);
    EXPECT_FALSE(r.agrees);  // nothing to compare with
    EXPECT_EQ(IndependentVerdictText(r, own, ','),
              "Проверка: метод не завершил решение; оптимум — 26");
}

TEST(FormatsIndependent, SolvesTheProblemAsStated) {
    // max x1 + x2; 4.5 >= 2x1 + x2, 3 >= x2 (x2 <= 3):
    //  - Gomory 1 demands every variable and slack integral, but the problem as stated asks only
    //    x integral: 3 (at (0, 3) or (1, 2)). An integral x makes 2x1 + x2 integral, so the
    //    slack 4.5 - 2x1 - x2 never is: the method demands more of row 1, and says so;
    //  - x1 marked only (Gomory 2): x1 = 0, x2 = 3 -> 3; x1 = 1, x2 = 2.5 -> 3.5 (best).
    //  - x2 limited to {0, 1} (Dalton and Llewellyn): x1 = 1.75, x2 = 1 -> 2.75.
    const ProblemInput base = Input({1, 1}, {{4.5, 2, 1}, {3, 0, 1}});
    const IndependentResult first = SolveIndependently(base, Method::Gomory1, {});
    ASSERT_EQ(first.status, IndependentStatus::Optimal);
    EXPECT_NEAR(first.objective, 3, 1e-9);
    EXPECT_EQ(first.rowsDemandingMore, std::vector<std::int32_t>{1});
    // Integral data demand nothing more: the second row's slack is integral of itself.
    EXPECT_TRUE(SolveIndependently(Input({1, 1}, {{4, 2, 1}, {3, 0, 1}}), Method::Gomory1, {})
                    .rowsDemandingMore.empty());

    ProblemInput marked = base;
    marked.intMarks = {true, false, false, false};
    const IndependentResult second = SolveIndependently(marked, Method::Gomory2, {});
    ASSERT_EQ(second.status, IndependentStatus::Optimal);
    EXPECT_NEAR(second.objective, 3.5, 1e-9);

    ProblemInput sets = base;
    sets.valueSets = "x2:1.";
    const IndependentResult third = SolveIndependently(sets, Method::DaltonLlewellyn, {});
    ASSERT_EQ(third.status, IndependentStatus::Optimal);
    EXPECT_NEAR(third.objective, 2.75, 1e-9);
    // The value sets as a solve read them take the place of the text.
    const SolveOutcome own = Solve(sets, MethodByCode(5)->name);
    ASSERT_EQ(own.valueSets.size(), 4u);
    ProblemInput noText = sets;
    noText.valueSets.clear();
    EXPECT_NEAR(SolveIndependently(noText, Method::DaltonLlewellyn, own.valueSets).objective, 2.75,
                1e-9);
}

// The library's point is checked against the problem as entered, exactly.
TEST(FormatsIndependent, ChecksThePointExactlyAgainstTheProblemAsEntered) {
    const Demand I = Demand::Integer, F = Demand::Free, V = Demand::ValueSet;
    ValueSet zeroThreeFive{};
    zeroThreeFive[0] = 3;  // the last slot in use: the values 0, 3, 5
    zeroThreeFive[1] = 0;
    zeroThreeFive[2] = 3;
    zeroThreeFive[3] = 5;
    struct Case {
        const char* what;
        ProblemInput input;
        std::vector<Demand> stated;
        std::vector<ValueSet> sets;
        std::vector<double> x;
        std::int32_t row, variable;
    };
    ProblemInput tenths = Input({1, 1}, {{0.3, 0.1, 0.2}});
    tenths.constraintTexts = {{"0.3", "0.1", "0.2"}};
    const Case cases[] = {
        {"integral and inside", Input({1, 1}, {{4, 1, 1}}), {I, I, F}, {}, {2, 2}, 0, 0},
        {"an integral row allows nothing", Input({1, 1}, {{4, 1, 1}}), {I, I, F}, {}, {2, 3}, 1, 0},
        {"within 1e-6 of an integer it is the integer",
         Input({1, 1}, {{4, 1, 1}}),
         {I, I, F},
         {},
         {2, 2 + 1e-7},
         0,
         0},
        {"far from an integer", Input({1, 1}, {{4, 1, 1}}), {I, I, F}, {}, {1, 1.5}, 0, 2},
        {"an integer below 0", Input({1, 1}, {{4, 1, 1}}), {I, I, F}, {}, {-1, 2}, 0, 1},
        {"equality 0.5 short",
         Input({1, 1}, {{4000000.5, 1e6, 1e6}, {-4000000.5, -1e6, -1e6}}),
         {I, I, F, F},
         {},
         {4, 0},
         2,
         0},
        // 0.1 + 0.2 > 0.3 in doubles; the entered texts make the row hold exactly.
        {"the texts, not the doubles", tenths, {I, I, F}, {}, {1, 1}, 0, 0},
        {"the doubles where there are no texts",
         Input({1, 1}, {{0.3, 0.1, 0.2}}),
         {I, I, F},
         {},
         {1, 1},
         1,
         0},
        {"continuous within 1e-9 of the row",
         Input({1}, {{1e6, 1}}),
         {F, F},
         {},
         {1e6 + 1e-4},
         0,
         0},
        {"continuous beyond it", Input({1}, {{1e6, 1}}), {F, F}, {}, {1e6 + 1e-2}, 1, 0},
        {"continuous a rounding below 0", Input({1}, {{1, 1}}), {F, F}, {}, {-1e-12}, 0, 0},
        {"continuous clearly below 0", Input({1}, {{1, 1}}), {F, F}, {}, {-1e-3}, 0, 1},
        {"an admissible value", Input({1}, {{9, 1}}), {V, F}, {zeroThreeFive, {}}, {3}, 0, 0},
        {"an integer not in the set", Input({1}, {{9, 1}}), {V, F}, {zeroThreeFive, {}}, {4}, 0, 1},
        {"a marked slack that is integral", Input({1}, {{2.5, 1}}), {F, I}, {}, {0.5}, 0, 0},
        {"a marked slack that is not", Input({1}, {{2.5, 1}}), {F, I}, {}, {1}, 1, 0},
        {"a slack's value set", Input({1}, {{6, 1}}), {I, V}, {{}, zeroThreeFive}, {1}, 0, 0},
        {"outside a slack's value set",
         Input({1}, {{6, 1}}),
         {I, V},
         {{}, zeroThreeFive},
         {2},
         1,
         0},
    };
    for (const Case& c : cases) {
        const PointCheck check = CheckIndependentPoint(c.input, c.stated, c.sets, c.x);
        EXPECT_EQ(check.violatedRow, c.row) << c.what;
        EXPECT_EQ(check.violatedVariable, c.variable) << c.what;
    }
    // The objective is c·x of the checked point with c as entered: the integer taken, and 3·0.1
    // the double nearest 0.3, not the 0.30000000000000004 of the doubles' sum.
    ProblemInput tenth = Input({0.1}, {{5, 1}});
    tenth.objectiveTexts = {"0.1"};
    const PointCheck check = CheckIndependentPoint(tenth, {I, F}, {}, {3 + 1e-8});
    EXPECT_EQ(check.x, std::vector<double>{3});
    EXPECT_EQ(check.objective, 0.3);
}

// A point the library calls optimal and the check refuses: no verdict either way, and the line says
// which row it fails.
TEST(FormatsIndependent, APointThatViolatesARowIsNoVerdict) {
    const ProblemInput in =
        Input({1, 1}, {{4000000.5, 1e6, 1e6}, {-4000000.5, -1e6, -1e6}, {10, 1, 0}, {10, 0, 1}});
    for (const SolveStatus own : {SolveStatus::Unsolvable, SolveStatus::Finished}) {
        SolveOutcome outcome;
        outcome.status = own;
        outcome.value = 4;
        const IndependentResult r = SolveIndependently(in, Method::Gomory1, {}, &outcome);
        ASSERT_EQ(r.status, IndependentStatus::PointViolates);
        EXPECT_EQ(r.violatedRow, 2);
        EXPECT_FALSE(r.agrees.has_value());
        EXPECT_EQ(r.objective, r.x[0] + r.x[1]);
        EXPECT_STREQ(IndependentStatusName(r.status), "point-violates-row");
        EXPECT_EQ(IndependentVerdictText(r, outcome, '.'),
                  "Проверка: точка, найденная независимым решателем, нарушает ограничение 2; "
                  "вывода нет");
        EXPECT_EQ(IndependentVerdictText(r, outcome, '.', Language::English),
                  "Check: the independent solver's point violates constraint 2; no verdict");
    }
    IndependentResult variable;
    variable.status = IndependentStatus::PointViolates;
    variable.violatedVariable = 3;
    EXPECT_EQ(
        IndependentVerdictText(variable, SolveOutcome{}, '.'),
        "Проверка: точка, найденная независимым решателем, нарушает условие на x3; вывода нет");
}

TEST(FormatsIndependent, AgreesOnlyWithTheSameVerdict) {
    const ProblemInput in = Input({5, 4}, {{24, 6, 4}, {6, 1, 2}});
    SolveOutcome outcome;
    outcome.status = SolveStatus::Finished;
    outcome.value = 20;
    IndependentResult r = SolveIndependently(in, Method::Gomory1, {}, &outcome);
    EXPECT_EQ(r.agrees, std::optional<bool>(true));
    EXPECT_EQ(IndependentVerdictText(r, outcome, '.'),
              "Проверка: оптимум по методу ветвей и границ — 20; совпадает");
    outcome.value = 20.5;
    r = SolveIndependently(in, Method::Gomory1, {}, &outcome);
    EXPECT_EQ(r.agrees, std::optional<bool>(false));
    EXPECT_THAT(IndependentVerdictText(r, outcome, '.'), HasSubstr("не совпадает"));
    outcome.status = SolveStatus::Unsolvable;
    EXPECT_EQ(SolveIndependently(in, Method::Gomory1, {}, &outcome).agrees,
              std::optional<bool>(false));

    // No x >= 0 at all, and a problem whose rows leave no integer point: both unsolvable.
    const ProblemInput none = Input({1, 1}, {{-5, 1, 1}});
    const ProblemInput noInteger = Input({1, 1}, {{1, 2, -2}, {-1, -2, 2}, {10, 1, 1}});
    for (const ProblemInput& p : {none, noInteger}) {
        const SolveOutcome own = Solve(p, MethodByCode(1)->name);
        ASSERT_EQ(own.status, SolveStatus::Unsolvable);
        const IndependentResult v = SolveIndependently(p, Method::Gomory1, {}, &own);
        EXPECT_EQ(v.status, IndependentStatus::NoInteger);
        EXPECT_EQ(v.agrees, std::optional<bool>(true));
    }
}

TEST(FormatsIndependent, MinimisesAndStopsWhenCancelled) {
    const ProblemInput cover = Input({3, 2}, {{-3, -1, -1}, {-5, -1, -3}}, true);
    const IndependentResult r = SolveIndependently(cover, Method::Gomory3, {});
    ASSERT_EQ(r.status, IndependentStatus::Optimal);
    EXPECT_NEAR(r.objective, 6, 1e-9);
    EXPECT_EQ(SolveIndependently(cover, Method::Gomory3, {}, nullptr, [] { return true; }).status,
              IndependentStatus::Cancelled);
    // Asked during the search too: a problem that needs branching stops at the first question.
    int asked = 0;
    const ProblemInput branching = Input({8, 9}, {{23, 6, 8}, {28, 8, 6}});
    EXPECT_EQ(SolveIndependently(branching, Method::Dantzig, {}, nullptr,
                                 [&asked] { return ++asked > 1; })
                  .status,
              IndependentStatus::Cancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(SolveIndependently(cover, Method::None, {}).status, IndependentStatus::NotRun);
    ProblemInput unbounded = Input({1, 1}, {{4, 1, -1}});
    EXPECT_EQ(SolveIndependently(unbounded, Method::Gomory2, {}).status,
              IndependentStatus::Unbounded);
}

// --- numbers the library cannot take, and its internal errors ----------------------------------

struct Untakeable {
    const char* name;
    std::vector<double> c;
    std::vector<std::vector<double>> rows;
    const char* says;  // the number and its place
};

const Untakeable kUntakeable[] = {
    {"HugeCoefficient",
     {1, 1},
     {{15, 1, -1e308}},
     "число -1e+308 (коэффициент при x2 в ограничении 1)"},
    {"TinyCoefficient",
     {1, 1},
     {{15, 1, -1e-100}},
     "число -1e-100 (коэффициент при x2 в ограничении 1)"},
    {"HugeObjective", {1, 1e31}, {{15, 1, 1}}, "(коэффициент целевой функции при x2)"},
    {"TinyRightHandSide", {1, 1}, {{4, 1, 1}, {1e-31, 1, 0}}, "(правая часть ограничения 2)"},
};

class FormatsUntakeable : public FormatsFiles, public ::testing::WithParamInterface<Untakeable> {};

// Neither written nor solved: the message names the number and its place, an existing file
// keeps its bytes, the check says why it did not run.
TEST_P(FormatsUntakeable, IsNamedAndNeverHandedOver) {
    const Untakeable& c = GetParam();
    StoredProblem p;
    p.methodCode = 1;
    p.n = static_cast<int>(c.c.size());
    p.m = static_cast<int>(c.rows.size());
    p.objective = c.c;
    p.constraints = c.rows;
    for (const char* name : {"old.mps", "old.lp"}) {
        const std::string file = Put(name, "old bytes");
        const auto error = WriteAnyProblemFile(file, p);
        ASSERT_TRUE(error) << name;
        EXPECT_THAT(error->message, HasSubstr(c.says));
        EXPECT_THAT(error->message, HasSubstr("от 1e-30 до 1e30"));
        EXPECT_EQ(FormatProblemAs(p, FormatOfPath(file)), "");
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old bytes");
    }
    const IndependentResult r = SolveIndependently(ToProblemInput(p, false), Method::Gomory1, {});
    EXPECT_EQ(r.status, IndependentStatus::NumberNotTaken);
    EXPECT_STREQ(IndependentStatusName(r.status), "number-not-taken");
    EXPECT_FALSE(r.agrees);
    const std::string verdict = IndependentVerdictText(r, SolveOutcome{}, '.');
    EXPECT_THAT(verdict, ::testing::StartsWith("Проверка: независимая проверка не удалась: "));
    EXPECT_THAT(verdict, HasSubstr(c.says));
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatsUntakeable, ::testing::ValuesIn(kUntakeable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatsUntakeableEdges, TheLimitsThemselvesAreTaken) {
    const ProblemInput in = Input({1, 1e-30}, {{1e30, 1, 1e-30}, {4, 1, 0}});
    const IndependentResult r = SolveIndependently(in, Method::Gomory2, {});
    EXPECT_EQ(r.status, IndependentStatus::Optimal);
    // A number that is not finite stops the check before, as it always did.
    EXPECT_EQ(SolveIndependently(Input({1, HUGE_VAL}, {{4, 1, 1}}), Method::Gomory2, {}).status,
              IndependentStatus::NotRun);
    // The verdict writes the number with the report's separator.
    const IndependentResult tiny =
        SolveIndependently(Input({1, 1}, {{4, 1, 2.5e-31}}), Method::Gomory2, {});
    EXPECT_THAT(IndependentVerdictText(tiny, SolveOutcome{}, ','), HasSubstr("число 2,5e-31 ("));
}

// An internal error of the library inside a guarded call (a call the library refuses: no
// columns to add) returns to the caller; the problems made before are gone and are not deleted
// again; the library works afterwards.
TEST(FormatsLibraryError, ComesBackAsAFailureAndTheLibraryGoesOn) {
    const unsigned before = glpk::Generation();
    glpk::Prob made(glp_create_prob());
    glp_add_cols(made.get(), 2);
    const auto fails = [](void*) { glp_add_cols(glp_create_prob(), 0); };
    EXPECT_FALSE(glpk::RunGuarded(fails, nullptr));
    EXPECT_NE(glpk::Generation(), before);
    made.reset();  // freed with the library's environment: the deleter leaves it (ASan would tell)
    int ran = 0;
    EXPECT_TRUE(glpk::RunGuarded([](void* n) { ++*static_cast<int*>(n); }, &ran));
    EXPECT_EQ(ran, 1);
    const IndependentResult r =
        SolveIndependently(Input({5, 4}, {{24, 6, 4}, {6, 1, 2}}), Method::Gomory1, {});
    ASSERT_EQ(r.status, IndependentStatus::Optimal);
    EXPECT_NEAR(r.objective, 20, 1e-9);
}

// A window saves a file while the check runs (its events are handled between the search's
// steps); that save's library error frees the check's problem too, and the check ends with the
// library's error instead of going on with freed memory.
TEST(FormatsLibraryError, ANestedFailureEndsTheOuterSolve) {
    const ProblemInput branching = Input({8, 9}, {{23, 6, 8}, {28, 8, 6}});
    int asked = 0;
    const IndependentResult r =
        SolveIndependently(branching, Method::Dantzig, {}, nullptr, [&asked] {
            if (++asked == 2) {
                EXPECT_FALSE(
                    glpk::RunGuarded([](void*) { glp_add_rows(glp_create_prob(), -1); }, nullptr));
            }
            return false;
        });
    EXPECT_EQ(r.status, IndependentStatus::LibraryError);
    EXPECT_EQ(asked, 2);
    EXPECT_STREQ(IndependentStatusName(r.status), "library-error");
    EXPECT_EQ(IndependentVerdictText(r, SolveOutcome{}, '.', Language::English),
              "Check: the independent check failed: an internal error of the GLPK library");
    EXPECT_EQ(SolveIndependently(branching, Method::Dantzig, {}).status,
              IndependentStatus::Optimal);
}

TEST(FormatsIndependent, AnInfiniteOptimumIsSaidInWords) {
    IndependentResult r;
    r.status = IndependentStatus::Optimal;
    r.objective = HUGE_VAL;
    SolveOutcome outcome;
    outcome.status = SolveStatus::PassLimit;
    EXPECT_EQ(IndependentVerdictText(r, outcome, '.'),
              "Проверка: по методу ветвей и границ оптимум бесконечен — целевая функция не "
              "ограничена");
    EXPECT_THAT(IndependentVerdictText(r, outcome, '.', Language::English),
                HasSubstr("the optimum is infinite"));
}

}  // namespace
}  // namespace ilp
