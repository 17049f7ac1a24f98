// The teachers' commands and --integer, run in this process as main() would run them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include "cli/cli.h"
#include "problem_file/problem_file.h"

namespace ilp::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using json = nlohmann::json;

// The sample problem files are read from the tests folder under ILP_SOURCE_DIR, so the tests find
// them wherever the build runs.
const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";
// Runs once during static initialization, before any test, and sets LANGUAGE to ru with overwrite.
// Runs without --lang therefore print Russian messages, which several tests check. The bool exists
// only to force the call; setenv returns 0 on success.
const bool kRussianInProcess = [] { return ::setenv("LANGUAGE", "ru", 1) == 0; }();

// One in-process run of Main: its exit code and everything it wrote to standard output and
// standard error. exit stays -1 until Main has returned.
struct CliRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// Builds argv as a shell would. The program name is put in as argv[0], each pointer points into a
// string owned by the by-value args, and a trailing null pointer is added because C requires
// argv[argc] to be null. Main writes into string streams instead of the real standard streams, so
// tests can read them.
CliRun Command(std::vector<std::string> args) {
    args.insert(args.begin(), "ilp-tutor");
    std::vector<char*> argv;
    // args is not resized after this loop, so the pointers from data() stay valid while Main runs.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    CliRun r;
    // argc counts the program name but not the trailing null: {"compare", file} becomes argc 3.
    r.exit = Main(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::string Sample(const char* name) { return (kSamples / name).string(); }

// The sample marks no variable integer, so methods 2 and 5 report needs-marks with null objective
// and bounds. Methods 1, 3 and 4 must reach exactly the objective of the independent reference.
TEST(CompareCommand, JsonListsTheFiveMethodsAndGlpkAndMarksTheMethodsThatNeedMarks) {
    const CliRun r = Command({"compare", Sample("gomory1_small.tsk"), "--json", "--exact"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j["methods"].size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const json& e = j["methods"][k];
        EXPECT_EQ(e["method"], k + 1);
        if (k + 1 == 2 || k + 1 == 5) {
            EXPECT_EQ(e["status"], "needs-marks") << k + 1;
            EXPECT_TRUE(e["objective"].is_null());
            EXPECT_TRUE(e["bounds"].is_null());
        } else {
            EXPECT_EQ(e["status"], "optimal") << k + 1;
            // JSON equality, so the objective must match the reference value exactly, not merely
            // to within a tolerance.
            EXPECT_EQ(e["objective"], j["independent"]["objective"]) << k + 1;
            EXPECT_GE(e["cuts"].get<int>(), 1);
            EXPECT_GE(e["denominator_bits"].get<int>(), 1);
            EXPECT_TRUE(e["time_ms"].is_number());
            // The bound after each cut: one a cut, from the relaxation's down to the optimum
            // (a maximum).
            ASSERT_TRUE(e["bounds"].is_array()) << k + 1;
            ASSERT_EQ(e["bounds"].size(), e["cuts"].get<std::size_t>()) << k + 1;
            // Walks the bounds from relaxation_bound: each one may not rise by more than 1e-9, and
            // the last must equal the objective. A relaxation of 10.5 with bounds 10 and 9 and
            // objective 9 passes; a bound of 10.6 would fail.
            double previous = e["relaxation_bound"].get<double>();
            for (const json& b : e["bounds"]) {
                EXPECT_LE(b.get<double>(), previous + 1e-9) << k + 1;
                previous = b.get<double>();
            }
            EXPECT_NEAR(previous, e["objective"].get<double>(), 1e-9) << k + 1;
        }
    }
    EXPECT_EQ(j["independent"]["status"], "optimal");
    EXPECT_EQ(j["independent"]["integrality_of_method"], 1);
}

// A cut counts when it is made, the last one too when it found no pivot column and so ended the
// solve: --json, the --steps cut steps, compare's count and its bounds (one per cut) agree.
TEST(CompareCommand, OneCountOfCutsEverywhere) {
    // This sample has no integer solution, so methods 1, 3 and 4 end unsolvable. Each is run three
    // ways (solve --json, solve --steps and compare), and all three counts of cuts must agree.
    const std::string file = Sample("gomory1_no_integer.tsk");
    const json compared = json::parse(Command({"compare", file, "--json"}).out);
    for (const int method : {1, 3, 4}) {
        const std::string code = std::to_string(method);
        const json summary = json::parse(Command({"solve", file, "--method", code, "--json"}).out);
        ASSERT_EQ(summary["status"], "unsolvable") << method;
        std::istringstream steps(Command({"solve", file, "--method", code, "--steps"}).out);
        int cutSteps = 0;
        // --steps prints one JSON object per line. A line that is not JSON makes json::parse
        // throw, which fails the test.
        for (std::string line; std::getline(steps, line);)
            if (json::parse(line).value("step", "") == "cut") ++cutSteps;
        // The methods array is in method order, so method k sits at index k - 1.
        const json& entry = compared["methods"][method - 1];
        EXPECT_EQ(summary["cuts"], cutSteps) << method;
        EXPECT_EQ(entry["cuts"], cutSteps) << method;
        EXPECT_EQ(entry["bounds"].size(), static_cast<std::size_t>(cutSteps)) << method;
        // The final cut ended the solve without producing a new bound, so its entry in bounds is
        // null while still being counted.
        EXPECT_TRUE(entry["bounds"].back().is_null()) << method;
    }
    // Gomory's third algorithm ends at a cut that has no pivot column.
    EXPECT_EQ(json::parse(Command({"solve", file, "--method", "3", "--json"}).out)["reason"],
              "cut-without-pivot-column");
}

TEST(CompareCommand, TextAndHtmlTablesNameEveryMethodAndTheReference) {
    // --lang en overrides the Russian LANGUAGE set at startup, so the English method names can be
    // matched.
    const CliRun text = Command({"--lang", "en", "compare", Sample("gomory1_small.tsk")});
    ASSERT_EQ(text.exit, 0) << text.err;
    for (const char* name : {"Gomory's first algorithm", "Gomory's second algorithm",
                             "Gomory's third algorithm", "Dantzig", "Dalton", "GLPK"})
        EXPECT_THAT(text.out, HasSubstr(name));
    EXPECT_THAT(text.out, HasSubstr("needs marks"));
    // Without --lang the process-wide LANGUAGE=ru applies, so the needs-marks status appears in
    // Russian.
    const CliRun ru = Command({"compare", Sample("gomory1_small.tsk")});
    EXPECT_THAT(ru.out, HasSubstr("нужны отметки"));

    const CliRun html = Command({"compare", Sample("gomory1_small.tsk"), "--format", "html"});
    ASSERT_EQ(html.exit, 0) << html.err;
    EXPECT_THAT(html.out, HasSubstr("<!DOCTYPE html>"));
    // Counts the table rows by searching again from one past each hit, so no row is counted twice.
    std::size_t rows = 0;
    for (std::size_t at = html.out.find("<tr data-status="); at != std::string::npos;
         at = html.out.find("<tr data-status=", at + 1))
        ++rows;
    EXPECT_EQ(rows, 6u);  // five methods and GLPK
    EXPECT_THAT(html.out, HasSubstr("data-status=\"needs-marks\""));
}

TEST(CompareCommand, IntegerMarksLetTheSecondAlgorithmRun) {
    // Marking x1 and x2 integer lets method 2 solve the integer problem, giving the same optimum
    // as method 1.
    const CliRun r =
        Command({"compare", Sample("gomory1_small.tsk"), "--json", "--integer", "x1,x2"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["methods"][1]["status"], "optimal");
    EXPECT_EQ(j["methods"][1]["objective"], j["methods"][0]["objective"]);
}

// Each usage fault exits 2: no file, an unknown format, an unknown option, and a variable in
// --integer the problem does not have. That variable is named in the message.
TEST(CompareCommand, UsageFaults) {
    EXPECT_EQ(Command({"compare"}).exit, 2);
    EXPECT_EQ(Command({"compare", Sample("gomory1_small.tsk"), "--format", "latex"}).exit, 2);
    EXPECT_EQ(Command({"compare", Sample("gomory1_small.tsk"), "--bogus"}).exit, 2);
    const CliRun bad = Command({"compare", Sample("gomory1_small.tsk"), "--integer", "x9"});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_THAT(bad.err, HasSubstr("x9"));
}

// Method 2 without marks still runs and exits 0, but warns on stderr (here in Russian, the default
// language).
TEST(SolveIntegrality, SecondAlgorithmWithoutMarksWarnsOnStderrAndInJson) {
    const CliRun text = Command({"solve", Sample("gomory1_small.tsk"), "--method", "2", "--brief"});
    EXPECT_EQ(text.exit, 0) << text.err;
    EXPECT_THAT(text.err, HasSubstr("ни одна переменная не отмечена как целая"));

    const CliRun j =
        Command({"--lang", "en", "solve", Sample("gomory1_small.tsk"), "--method", "2", "--json"});
    EXPECT_THAT(j.err, HasSubstr("no variable is marked integer"));
    const json summary = json::parse(j.out);
    // The method's name follows --lang, not the file.
    EXPECT_EQ(summary["method"], "Gomory's second algorithm");  // the name in the --lang language
    ASSERT_TRUE(summary.contains("warnings"));
    EXPECT_THAT(summary["warnings"][0].get<std::string>(),
                HasSubstr("no variable is marked integer"));

    // The file's own method makes every variable integer: no word of it.
    const CliRun first = Command({"solve", Sample("gomory1_small.tsk"), "--json"});
    EXPECT_THAT(first.err, IsEmpty());
    EXPECT_FALSE(json::parse(first.out).contains("warnings"));
}

TEST(SolveIntegrality, IntegerOptionMarksTheVariablesForTheSecondAlgorithm) {
    const json first = json::parse(Command({"solve", Sample("gomory1_small.tsk"), "--json"}).out);
    const CliRun marked = Command({"solve", Sample("gomory1_small.tsk"), "--method", "2",
                                   "--integer", "x1,x2", "--json", "--verify"});
    EXPECT_EQ(marked.exit, 0) << marked.err;
    const json second = json::parse(marked.out);
    EXPECT_FALSE(second.contains("warnings"));
    EXPECT_EQ(second["objective"], first["objective"]);
    // --verify adds the independent check, and its verdict must be agreement.
    EXPECT_EQ(second["independent"]["agrees"], true);
    // Every component of x must lie within 1e-9 of an integer.
    for (const json& v : second["x"])
        EXPECT_NEAR(v.get<double>(), std::round(v.get<double>()), 1e-9);

    // Without the marks the second algorithm answers the linear problem, a larger value.
    const json linear =
        json::parse(Command({"solve", Sample("gomory1_small.tsk"), "--method", "2", "--json"}).out);
    // This is a maximum, and for this sample the linear optimum is strictly above the integer one.
    EXPECT_GT(linear["objective"].get<double>(), second["objective"].get<double>());

    const CliRun bad =
        Command({"solve", Sample("gomory1_small.tsk"), "--method", "2", "--integer", "x1,z"});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_THAT(bad.err, HasSubstr("«z»"));

    // With the default method --integer has no effect. The run still succeeds but warns, naming
    // the option.
    const CliRun ignored =
        Command({"solve", Sample("gomory1_small.tsk"), "--integer", "x1", "--brief"});
    EXPECT_EQ(ignored.exit, 0);
    EXPECT_THAT(ignored.err, HasSubstr("--integer"));
}

// A folder of its own for each test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        char name[] = "/tmp/ilp-teach-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Generates three 2×2 variants for method 1, each needing one or two cuts, with denominators up to
// 8 and seed 5. The Russian stderr line reports 3 kept out of 3.
TEST(GenerateCommand, WritesVariantsWhoseSolvesMatchTheSummary) {
    TempFolder folder;
    const fs::path out = folder.path / "set";
    const CliRun r =
        Command({"generate", "--vars", "2", "--cons", "2", "--method", "1", "--cuts", "1-2",
                 "--max-denominator", "8", "--count", "3", "--seed", "5", "--out", out.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("принято: 3 из 3"));
    // summary.json records the seed, whether the request was fully met, and for each variant its
    // file, objective, x and cuts.
    const json summary = json::parse(Slurp(out / "summary.json"));
    EXPECT_EQ(summary["seed"], 5);
    EXPECT_EQ(summary["complete"], true);
    ASSERT_EQ(summary["variants"].size(), 3u);
    EXPECT_TRUE(fs::exists(out / "summary.txt"));
    std::set<std::string> contents;
    for (const json& v : summary["variants"]) {
        const fs::path file = out / v["file"].get<std::string>();
        contents.insert(Slurp(file));
        // The file, solved afresh, gives the optimum and the cuts of the summary.
        const json solved = json::parse(Command({"solve", file.string(), "--exact", "--json"}).out);
        EXPECT_EQ(solved["objective_exact"], v["objective"]);
        EXPECT_EQ(solved["x_exact"], v["x"]);
        EXPECT_EQ(solved["cuts"], v["cuts"]);
        EXPECT_GE(v["cuts"].get<int>(), 1);
        EXPECT_LE(v["cuts"].get<int>(), 2);
    }
    // Three distinct contents means no variant was repeated.
    EXPECT_EQ(contents.size(), 3u);
    EXPECT_EQ(Slurp(out / "variant-01.tsk").substr(0, 1), "1");

    // The same request again: the same files.
    const fs::path again = folder.path / "again";
    Command({"generate", "--vars", "2", "--cons", "2", "--method", "1", "--cuts", "1-2",
             "--max-denominator", "8", "--count", "3", "--seed", "5", "--out", again.string()});
    for (const char* name : {"variant-01.tsk", "variant-02.tsk", "variant-03.tsk"})
        EXPECT_EQ(Slurp(out / name), Slurp(again / name)) << name;
}

TEST(GenerateCommand, FormulasAndAnUnmetRequest) {
    TempFolder folder;
    // --format txt writes the variants as formulas in .txt files instead of .tsk.
    const CliRun txt = Command({"generate", "--count", "2", "--seed", "9", "--format", "txt",
                                "--out", folder.path.string()});
    ASSERT_EQ(txt.exit, 0) << txt.err;
    EXPECT_THAT(Slurp(folder.path / "variant-02.txt"), HasSubstr("max "));

    // 30 to 40 cuts with denominators of at most 1 is not met in 20 tries. The run exits 3 rather
    // than 2, reports the counts, and still writes a summary marked incomplete.
    const CliRun unmet =
        Command({"--lang", "en", "generate", "--cuts", "30-40", "--max-denominator", "1", "--tries",
                 "20", "--count", "2", "--out", (folder.path / "none").string()});
    EXPECT_EQ(unmet.exit, 3);
    EXPECT_THAT(unmet.err, HasSubstr("0 of 2 kept in 20 tries"));
    EXPECT_EQ(json::parse(Slurp(folder.path / "none" / "summary.json"))["complete"], false);

    // An inverted range, method 5, the sense eq and --count without a value are each rejected with
    // exit 2 before anything is generated.
    EXPECT_EQ(Command({"generate", "--cuts", "3-1"}).exit, 2);
    EXPECT_EQ(Command({"generate", "--method", "5"}).exit, 2);
    EXPECT_EQ(Command({"generate", "--senses", "eq"}).exit, 2);
    EXPECT_EQ(Command({"generate", "--count"}).exit, 2);
}

// Two runs into one folder: while one holds it the other is refused and writes nothing; a run
// that fails on a full disk leaves no summary of files it did not write.
TEST(GenerateCommand, OneRunAtATimeAndNoSummaryOfFilesNotWritten) {
    TempFolder folder;
    const std::vector<std::string> request{"--lang", "en", "generate", "--count",           "2",
                                           "--seed", "9",  "--out",    folder.path.string()};
    {
        // The test takes an exclusive non-blocking flock on the folder itself, as another run
        // would, so generate finds the folder held.
        const int held = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        const CliRun refused = Command(request);
        ::close(held);
        EXPECT_EQ(refused.exit, 2);
        EXPECT_THAT(refused.err, HasSubstr("another run of generate is writing into the folder"));
        // The refused run must leave the folder exactly as it found it, empty.
        EXPECT_TRUE(fs::is_empty(folder.path));
    }
    ASSERT_EQ(Command(request).exit, 0);
    const json summary = json::parse(Slurp(folder.path / "summary.json"));
    ASSERT_EQ(summary["variants"].size(), 2u);

    // Limits writes to 100 bytes so that writing fails as on a full disk. Resetting it to nullopt
    // right after keeps the limit from reaching later runs.
    SetWriteRoomForTesting(std::size_t{100});
    const CliRun full = Command(request);
    SetWriteRoomForTesting(std::nullopt);
    EXPECT_EQ(full.exit, 2);
    EXPECT_THAT(full.err, HasSubstr("no space left on the disk"));
    // The summaries from the successful run before are gone too, so a failed run leaves no summary
    // at all rather than a stale one.
    EXPECT_FALSE(fs::exists(folder.path / "summary.json"));
    EXPECT_FALSE(fs::exists(folder.path / "summary.txt"));

    // The closing line on a standard output that does not take it: exit 2, not 0.
    std::vector<std::string> args{"ilp-tutor"};
    args.insert(args.end(), request.begin(), request.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // An ostream built on a null stream buffer starts with badbit set, so every write to it fails.
    std::ostream failing(nullptr);
    std::ostringstream err;
    // The files themselves are written, yet failing to print the closing line still turns the exit
    // code into 2.
    EXPECT_EQ(Main(static_cast<int>(args.size()), argv.data(), failing, err), 2);
    EXPECT_THAT(err.str(), HasSubstr("cannot write the result to standard output"));
}

// The sections of a sheet page: for each problem's <section>, its answer's data (objective, x,
// cuts) or nothing, read with a regular expression over the page's own markup.
struct SheetSection {
    // The HTML between a section's opening and closing tags.
    std::string body;
    // Objective, x and cuts, in that order, taken from the answer div. It is empty when the
    // section has none.
    std::optional<std::array<std::string, 3>> answer;
};

// [\s\S] is used because . does not match newlines in std::regex's default grammar. The lazy *?
// makes each match stop at its own </section> instead of the last one on the page.
std::vector<SheetSection> ParseSheet(const std::string& html) {
    std::vector<SheetSection> sections;
    const std::regex section(
        R"re(<section class="problem" id="problem-(\d+)">([\s\S]*?)</section>)re");
    const std::regex answer(
        R"re(<div class="answer" data-objective="([^"]*)" data-x="([^"]*)" data-cuts="(\d+)">)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), section);
         it != std::sregex_iterator(); ++it) {
        // Sections must be numbered 1, 2, 3… in page order; a gap or a reordering fails the test.
        EXPECT_EQ(std::stoul((*it)[1]), sections.size() + 1);
        SheetSection s;
        s.body = (*it)[2];
        std::smatch m;
        if (std::regex_search(s.body, m, answer))
            s.answer = std::array<std::string, 3>{m[1], m[2], m[3]};
        sections.push_back(std::move(s));
    }
    return sections;
}

TEST(SheetCommand, TheSheetHoldsNoAnswerAndTheKeyEveryAnswer) {
    TempFolder folder;
    // Three generated variants plus one sample file give four problems. --key also writes
    // week3-key.html next to the page.
    const CliRun made = Command({"generate", "--count", "3", "--seed", "21", "--cuts", "1-2",
                                 "--out", folder.path.string()});
    ASSERT_EQ(made.exit, 0) << made.err;
    std::vector<std::string> files;
    for (const char* name : {"variant-01.tsk", "variant-02.tsk", "variant-03.tsk"})
        files.push_back((folder.path / name).string());
    files.push_back(Sample("gomory2_mixed.tsk"));
    std::vector<std::string> args{"sheet"};
    args.insert(args.end(), files.begin(), files.end());
    const fs::path page = folder.path / "week3.html";
    for (const char* a : {"--key", "--title", "Week 3", "--date", "2026-12-17", "--out"})
        args.push_back(a);
    args.push_back(page.string());
    const CliRun r = Command(args);
    ASSERT_EQ(r.exit, 0) << r.err;

    const std::string sheetText = Slurp(page);
    const std::string keyText = Slurp(folder.path / "week3-key.html");
    EXPECT_THAT(sheetText, HasSubstr("Week 3"));
    EXPECT_THAT(sheetText, HasSubstr("2026-12-17"));
    const std::vector<SheetSection> sheet = ParseSheet(sheetText);
    const std::vector<SheetSection> key = ParseSheet(keyText);
    ASSERT_EQ(sheet.size(), files.size());
    ASSERT_EQ(key.size(), files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        SCOPED_TRACE(files[k]);
        const json solved = json::parse(Command({"solve", files[k], "--exact", "--json"}).out);
        // The sheet: the statement and room to work, nothing of the answer.
        EXPECT_FALSE(sheet[k].answer);
        // The Russian optimum label must not appear on the students' sheet.
        EXPECT_THAT(sheet[k].body, Not(HasSubstr("Оптимум")));
        EXPECT_THAT(sheet[k].body, HasSubstr("class=\"work\""));
        // The key: the statement and the answer the solve gives.
        ASSERT_TRUE(key[k].answer);
        EXPECT_EQ((*key[k].answer)[0], solved["objective_exact"].get<std::string>());
        std::string x;
        // Joins the exact components with "; ": an x_exact of ["3", "2"] gives "3; 2", which the
        // key must carry as data-x.
        for (const json& v : solved["x_exact"]) x += (x.empty() ? "" : "; ") + v.get<std::string>();
        EXPECT_EQ((*key[k].answer)[1], x);
        EXPECT_EQ(std::stoi((*key[k].answer)[2]), solved["cuts"].get<int>());
        // The key lists one <li> per cut, so the count of items must equal the solve's cuts.
        std::size_t listed = 0;
        for (std::size_t at = key[k].body.find("<li>"); at != std::string::npos;
             at = key[k].body.find("<li>", at + 1))
            ++listed;
        EXPECT_EQ(listed, solved["cuts"].get<std::size_t>());
        // The key carries no room for working.
        EXPECT_THAT(key[k].body, Not(HasSubstr("class=\"work\"")));
    }
}

TEST(SheetCommand, LatexAndUsageFaults) {
    TempFolder folder;
    const fs::path tex = folder.path / "s.tex";
    // The .tex extension selects LaTeX output. Without --key no key file is written.
    const CliRun r =
        Command({"--lang", "en", "sheet", Sample("gomory1_small.tsk"), "--out", tex.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string text = Slurp(tex);
    // rfind from position 0 returns 0 only when the text begins with \documentclass.
    EXPECT_EQ(text.rfind("\\documentclass", 0), 0u);
    EXPECT_THAT(text, HasSubstr("Problem 1"));
    EXPECT_THAT(text, HasSubstr("\\end{document}"));
    EXPECT_FALSE(fs::exists(folder.path / "s-key.tex"));

    // .pdf is not a format the sheet can write. A missing --out, no problem files, or a file that
    // does not exist also exit 2.
    EXPECT_EQ(
        Command({"sheet", Sample("gomory1_small.tsk"), "--out", (folder.path / "s.pdf").string()})
            .exit,
        2);
    EXPECT_EQ(Command({"sheet", Sample("gomory1_small.tsk")}).exit, 2);
    EXPECT_EQ(Command({"sheet", "--out", tex.string()}).exit, 2);
    EXPECT_EQ(
        Command({"sheet", (folder.path / "missing.tsk").string(), "--out", tex.string()}).exit, 2);
}

// The teachers' commands read their options as solve does: the same messages for the options they
// share, "--opt=value", "--" before the files, a mistyped option named, --help the program's help.
TEST(TeachCommandLine, SharedOptionsSayWhatSolveSays) {
    const std::string file = Sample("gomory1_small.tsk");
    // Each faulty option (a bad value, a bad value given with =, an invalid separator, a missing
    // value) must give exit 2, nothing on stdout, and the same stderr, byte for byte, as solve
    // gives.
    for (const std::vector<std::string>& option : {std::vector<std::string>{"--max-passes", "0"},
                                                   {"--time-limit=soon"},
                                                   {"--decimal-separator", ";"},
                                                   {"--time-limit"}}) {
        SCOPED_TRACE(option.front());
        std::vector<std::string> compare{"--lang", "en", "compare", file};
        std::vector<std::string> solve{"--lang", "en", "solve", file};
        compare.insert(compare.end(), option.begin(), option.end());
        solve.insert(solve.end(), option.begin(), option.end());
        const CliRun c = Command(compare);
        EXPECT_EQ(c.exit, 2);
        EXPECT_THAT(c.out, IsEmpty());
        EXPECT_EQ(c.err, Command(solve).err);
    }
    const CliRun mistyped = Command({"--lang", "en", "compare", file, "--jsno"});
    EXPECT_EQ(mistyped.exit, 2);
    // The whole message is checked, so its wording and its pointer to --help must stay exactly as
    // shown.
    EXPECT_EQ(mistyped.err, "ilp-tutor: unknown option “--jsno”.\nHelp: ilp-tutor --help\n");
    const CliRun generate = Command({"generate", "--count", "2", "--seed", "4", "--vrs", "3"});
    EXPECT_EQ(generate.exit, 2);
    EXPECT_THAT(generate.err, HasSubstr("«--vrs»"));
    // The first fault in the arguments' order is the one told.
    const CliRun first = Command({"generate", "--vars", "0", "--bogus"});
    EXPECT_THAT(first.err, HasSubstr("параметр --vars не принимает значение «0»"));
    EXPECT_THAT(first.err, Not(HasSubstr("--bogus")));
}

TEST(TeachCommandLine, HelpIsTheProgramsHelp) {
    const CliRun help = Command({"--lang", "en", "--help"});
    ASSERT_EQ(help.exit, 0);
    EXPECT_THAT(help.out, HasSubstr("1 Gomory's first algorithm"));
    for (const char* command : {"compare", "generate", "sheet"}) {
        // --help after any of the teachers' commands prints the top-level help, exits 0 and writes
        // nothing to stderr.
        const CliRun r = Command({"--lang", "en", command, "--help"});
        EXPECT_EQ(r.exit, 0) << command;
        EXPECT_EQ(r.out, help.out) << command;
        EXPECT_THAT(r.err, IsEmpty()) << command;
    }
}

TEST(TeachCommandLine, ValuesWithEqualsAndFilesAfterTheEndOfOptions) {
    TempFolder folder;
    const CliRun html =
        Command({"compare", "--format=html", "--max-passes=50", "--", Sample("gomory1_small.tsk")});
    ASSERT_EQ(html.exit, 0) << html.err;
    EXPECT_THAT(html.out, HasSubstr("data-status=\"optimal\""));

    const fs::path set = folder.path / "set";
    const CliRun made =
        Command({"generate", "--count=2", "--seed=9", "--format=txt", "--out=" + set.string()});
    ASSERT_EQ(made.exit, 0) << made.err;
    EXPECT_EQ(json::parse(Slurp(set / "summary.json"))["request"]["count"], 2);
    EXPECT_TRUE(fs::exists(set / "variant-02.txt"));

    // After "--" a name that looks like an option is a problem file: here one that is missing.
    const fs::path page = folder.path / "s.html";
    // After "--", "--key" is read as a problem file that does not exist. The message quotes it and
    // contains no Russian word for an option, so it was not taken as one.
    const CliRun sheet = Command({"sheet", "--out=" + page.string(), "--title=T", "--",
                                  (set / "variant-01.txt").string(), "--key"});
    EXPECT_EQ(sheet.exit, 2);
    EXPECT_THAT(sheet.err, HasSubstr("«--key»"));
    EXPECT_THAT(sheet.err, Not(HasSubstr("параметр")));
    // Two .txt variants after "--" are accepted as problems. With no --key, only the sheet is
    // written.
    const CliRun taken =
        Command({"sheet", "--out=" + page.string(), "--title=T", "--",
                 (set / "variant-01.txt").string(), (set / "variant-02.txt").string()});
    ASSERT_EQ(taken.exit, 0) << taken.err;
    EXPECT_EQ(ParseSheet(Slurp(page)).size(), 2u);
    EXPECT_FALSE(fs::exists(folder.path / "s-key.html"));
}

}  // namespace
}  // namespace ilp::cli
