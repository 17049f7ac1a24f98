// `ilp-tutor practice`: the key written, a learner's answers checked with the exit status and the
// JSON verdicts, files that cannot be read refused with the place of the fault, and the dialogue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/practice_command.h"
#include "problem_file/problem_file.h"
#include "testing/text_problem.h"
#include "texts/json_input.h"

namespace ilp::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using json = nlohmann::json;

const fs::path kSample = fs::path(ILP_SOURCE_DIR) / "tests" / "gomory1_small.tsk";

struct PracticeRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// Prepends the program name, the subcommand and the sample path, so each test passes only its
// options. It builds a null-terminated argv of pointers into `args`' own buffers and runs Main
// with string streams in place of the real output and error streams.
PracticeRun Practice(std::vector<std::string> args) {
    args.insert(args.begin(), {"ilp-tutor", "practice", kSample.string()});
    std::vector<char*> argv;
    // The pointers stay valid because `args` is not changed again after the insert above and lives
    // until Main returns.
    for (auto& a : args) argv.push_back(a.data());
    // The terminating null follows the argv convention; argc, taken from `args.size()`, does not
    // count it.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    PracticeRun r;
    r.exit = Main(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Gives each test its own scratch directory for keys, answers, pages and pipes, and removes it
// with everything left inside after the test.
class PracticeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Adding the process id and the test's name keeps concurrent test processes, and different
        // tests, out of each other's files.
        dir_ = fs::temp_directory_path() /
               ("ilp_practice_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The temporary ofstream is flushed and closed at the end of the statement, so the file is
    // complete before the next Practice reads it.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
    }
    // Writes the method's own key for the sample into key.json and returns it parsed; several
    // tests edit this key to plant errors. EXPECT is used rather than ASSERT because the function
    // returns a value. If the file is missing or malformed, json::parse throws, and gtest reports
    // that as a failure.
    json Key() {
        const PracticeRun r = Practice({"--key", Path("key.json")});
        EXPECT_EQ(r.exit, 0) << r.err;
        std::ifstream in(Path("key.json"));
        return json::parse(in);
    }

private:
    fs::path dir_;
};

TEST_F(PracticeCommand, KeyIsTheMethodsSolutionAndChecksClean) {
    const json key = Key();
    // Seven steps in the key: the pivots, the cuts and the final value, as checked at indices 0, 2
    // and 6.
    ASSERT_EQ(key["steps"].size(), 7u);
    EXPECT_EQ(key["steps"][0]["row"], "x3");
    EXPECT_EQ(key["steps"][0]["column"], "x2");
    EXPECT_EQ(key["steps"][2]["cut"], json::parse(R"(["-1/2", "-3/4", "-7/8"])"));
    EXPECT_EQ(key["steps"][6]["value"], "20");

    // The key file is itself in the answers format, so feeding it back must score every step
    // right, leave first_wrong null and exit 0.
    const PracticeRun r = Practice({"--answers", Path("key.json")});
    EXPECT_EQ(r.exit, 0) << r.err;
    const json verdict = json::parse(r.out);
    EXPECT_TRUE(verdict["first_wrong"].is_null());
    EXPECT_EQ(verdict["score"], json::parse(R"({"right": 7, "total": 7})"));
}

TEST_F(PracticeCommand, OnePlantedErrorExitsFourAndNamesItsStep) {
    json answers = Key();
    answers["steps"][3]["column"] = "x3";  // the cut's pivot: x4 has the smaller ratio
    Write("answers.json", answers.dump());
    // The verdict's fields (index, score, mistake kind) do not depend on the language; only the
    // mistake's text does, so both languages are checked in one loop.
    for (const char* language : {"ru", "en"}) {
        const PracticeRun r = Practice({"--answers", Path("answers.json"), "--lang", language});
        EXPECT_EQ(r.exit, 4) << r.err;
        const json verdict = json::parse(r.out);
        EXPECT_EQ(verdict["first_wrong"], 3);
        EXPECT_EQ(verdict["score"]["right"], 6);
        const json& step = verdict["steps"][3];
        EXPECT_EQ(step["verdict"], "wrong");
        EXPECT_EQ(step["mistakes"][0]["field"], "column");
        EXPECT_EQ(step["mistakes"][0]["kind"], "ratio-not-least");
        EXPECT_EQ(step["mistakes"][0]["text"],
                  std::string(language) == "ru" ? "отношение для x4 меньше: 2/3 < 6/7; после "
                                                  "такого поворота в строке x0 в столбце x4 станет "
                                                  "−1/7 < 0"
                                                : "the ratio for x4 is smaller: 2/3 < 6/7; after "
                                                  "this pivot the entry of row x0 in column x4 "
                                                  "would become −1/7 < 0");
        // Without `--follow own`, later steps are still judged against the method's path, so the
        // one wrong column does not spread to the other six steps.
        for (int k : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(verdict["steps"][k]["verdict"], "right") << k;
    }
}

// --html beside --answers: the checked answer as a page, its planted error marked and explained;
// the exit status stays the check's.
TEST_F(PracticeCommand, HtmlMarksThePlantedErrorOfTheAnswers) {
    json answers = Key();
    answers["steps"][3]["column"] = "x3";
    Write("answers.json", answers.dump());
    const PracticeRun r =
        Practice({"--answers", Path("answers.json"), "--html", Path("out.html"), "--lang", "en"});
    EXPECT_EQ(r.exit, 4) << r.err;
    std::ifstream in(Path("out.html"));
    // Reads the whole page into a string; the braces avoid the declaration being parsed as a
    // function.
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The `<` of the explanation appears as `&lt;`, so the page's text is HTML-escaped.
    EXPECT_THAT(page, HasSubstr("<li class=\"wrong\">The learner's answer: x3 — <span "
                                "class=\"verdict-wrong\">wrong</span>"
                                "<br>the ratio for x4 is smaller: 2/3 &lt; 6/7"));
    EXPECT_THAT(page, HasSubstr("<li class=\"right\">The learner's answer: 20 — "));

    // An unwritable page path gives status 2, not the 4 of the check, and the message names the
    // file.
    const PracticeRun bad =
        Practice({"--answers", Path("answers.json"), "--html", Path("no/such/dir/out.html")});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_THAT(bad.err, HasSubstr("out.html"));
}

TEST_F(PracticeCommand, FilesThatCannotBeReadExitTwoWithThePlace) {
    Write("syntax.json", "{\"steps\": [1,\n");
    PracticeRun r = Practice({"--answers", Path("syntax.json")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("ошибка JSON в байте 15"));
    EXPECT_THAT(r.err, HasSubstr("line 2, column 1"));

    // Well-formed JSON with an ill-typed field is refused like a syntax error (status 2, not 4).
    // The message gives the step index and the field with its element index, and nothing is
    // written to standard output.
    Write("field.json", R"({"steps": [{"step": "cut", "row": "x2", "cut": ["1", "one"]}]})");
    r = Practice({"--answers", Path("field.json"), "--lang", "en"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("step 0, field “cut[1]”: “one” is not a number"));
    EXPECT_TRUE(r.out.empty());

    r = Practice({"--answers", Path("absent.json")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("не удаётся открыть файл"));

    // Bad command-line options also end with status 2 and a message quoting the option.
    r = Practice({"--follow", "mine"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("«mine» — неверное значение параметра --follow"));
    r = Practice({"--answers"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("параметру --answers нужно значение"));
}

// Answers files an attacker or a careless learner might give: each ends with a message naming
// the file and the place, status 2 and nothing on standard output.
TEST_F(PracticeCommand, HostileAnswersEndWithAMessageAndStatusTwo) {
    // `name` labels a failing case, `text` is the file's content, and `words` is a substring the
    // error must contain.
    struct Hostile {
        const char* name;
        std::string text;
        const char* words;
    };
    // Every byte of the first case opens a level, so the 65th `[` at byte 65 is the first past the
    // 64-level bound. In the third case, the object, `steps` and the step add 3 levels to the 60
    // brackets, 63 in all. That is under the bound, so the parser accepts it and the step check
    // refuses the value, quoting its start.
    const Hostile cases[] = {
        {"nested 80,000 levels", std::string(80000, '[') + std::string(80000, ']'),
         "a JSON error at byte 65: nesting deeper than 64 levels"},
        {"a number past the doubles", R"({"steps": [{"step": "final", "value": 1e999}]})",
         "number overflow parsing '1e999'"},
        {"a deep value where a step's field goes",
         R"({"steps": [{"step": "final", "value": )" + std::string(60, '[') + std::string(60, ']') +
             "}]}",
         "step 0, field “value”: “[[[[[[[[[["},
        {"past the size bound", "{\"steps\": [" + std::string(kMaxJsonBytes, ' ') + "]}",
         "the file is larger than 4194304 bytes"},
    };
    // Every case overwrites the same file. Each must give status 2, an empty standard output, and
    // a message with the file's path and the expected words.
    for (const Hostile& c : cases) {
        Write("hostile.json", c.text);
        const PracticeRun r = Practice({"--answers", Path("hostile.json"), "--lang", "en"});
        EXPECT_EQ(r.exit, 2) << c.name;
        EXPECT_TRUE(r.out.empty()) << c.name;
        EXPECT_THAT(r.err, HasSubstr(Path("hostile.json"))) << c.name;
        EXPECT_THAT(r.err, HasSubstr(c.words)) << c.name << ": " << r.err;
    }
    // Standard input is read no further than the bound either.
    std::istringstream in("[" + std::string(kMaxJsonBytes + 1, ' ') + "]");
    std::ostringstream out, err;
    CommandOptions o;
    o.answers = "-";
    // A small problem built from numbers in text; the output and dialogue tests below use the same
    // one.
    const ProblemInput problem =
        ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
    EXPECT_EQ(RunPractice(o, problem, Method::Gomory1, Language::English, {out, err, in, false}),
              2);
    EXPECT_THAT(err.str(), HasSubstr("the file is larger than 4194304 bytes"));
}

// --time-limit bounds the whole practice: past it no step begins, the key says where it stopped
// and the status is 3 (a limit already past before the first step).
TEST_F(PracticeCommand, TheTimeLimitEndsTheKeyAndTheCheck) {
    const json key = Key();
    Write("answers.json", key.dump());
    // A limit of 1e-9 s has already passed before the first step. The key is still written, with
    // ending `time-limit` and no steps, and the message prints the limit as the stream formats it,
    // 1e-09.
    PracticeRun r =
        Practice({"--key", Path("limited.json"), "--time-limit", "1e-9", "--lang", "en"});
    EXPECT_EQ(r.exit, 3);
    EXPECT_THAT(r.err, HasSubstr("The time for the practice (1e-09 s) ran out"));
    std::ifstream in(Path("limited.json"));
    const json limited = json::parse(in);
    EXPECT_EQ(limited["ending"], "time-limit");
    EXPECT_TRUE(limited["steps"].empty());

    // Checking answers under the same limit gives status 3 with no verdict on standard output; a
    // limit of 1000 s lets the same check finish with status 0.
    r = Practice({"--answers", Path("answers.json"), "--time-limit", "1e-9"});
    EXPECT_EQ(r.exit, 3);
    EXPECT_TRUE(r.out.empty());
    r = Practice({"--answers", Path("answers.json"), "--time-limit", "1000"});
    EXPECT_EQ(r.exit, 0) << r.err;
}

// A single wrong cut coefficient counts as one wrong step by default (6 right of 7). With
// `--follow own`, later steps are judged against the table the learner's own cut gives. The key's
// step 3 is then off that path, and the score falls below 6.
TEST_F(PracticeCommand, FollowOwnJudgesLaterStepsAgainstTheLearnersTable) {
    json answers = Key();
    answers["steps"][2]["cut"][2] = "-1/8";
    Write("answers.json", answers.dump());
    const json corrected = json::parse(Practice({"--answers", Path("answers.json")}).out);
    EXPECT_EQ(corrected["score"]["right"], 6);
    const PracticeRun r = Practice({"--answers", Path("answers.json"), "--follow", "own"});
    EXPECT_EQ(r.exit, 4);
    const json own = json::parse(r.out);
    EXPECT_EQ(own["first_wrong"], 2);
    EXPECT_TRUE(own["steps"][3]["off_path"].get<bool>());
    EXPECT_LT(own["score"]["right"].get<int>(), 6);
}

// The key and the page go through the atomic writer: a pipe is refused at once (never waited
// on), a full disk leaves the old file as it was, and either ends with a message and exit 2.
TEST_F(PracticeCommand, WritersRefuseAPipeAndKeepTheOldFileOnAFullDisk) {
    json answers = Key();
    Write("answers.json", answers.dump());
    // mkfifo makes a named pipe in the scratch directory. Opening one for writing would wait for a
    // reader, so the writers must refuse it instead.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    const std::string old = "{\"old\": true}\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* target;
        // When set, the writers act as if only this many bytes fit; 100 is less than a key or a
        // page needs.
        std::optional<std::size_t> room;  // bytes left on the pretended disk
        const char* said;
    };
    const std::vector<Case> cases{
        {"key into a pipe", {"--key", Path("pipe")}, "pipe", std::nullopt, "not a regular file"},
        {"page into a pipe",
         {"--answers", Path("answers.json"), "--html", Path("pipe")},
         "pipe",
         std::nullopt,
         "not a regular file"},
        {"key on a full disk", {"--key", Path("old.json")}, "old.json", 100, "no space left"},
        {"page on a full disk",
         {"--answers", Path("answers.json"), "--html", Path("old.json")},
         "old.json",
         100,
         "no space left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten before each case, so every full-disk case starts from the same old content it
        // must leave untouched.
        Write("old.json", old);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--lang", "en"});
        // The pretended room is reset right after the run, so later cases and tests write
        // normally.
        SetWriteRoomForTesting(c.room);
        const PracticeRun r = Practice(args);
        SetWriteRoomForTesting(std::nullopt);
        EXPECT_EQ(r.exit, 2);
        EXPECT_THAT(r.err, HasSubstr(c.said));
        EXPECT_THAT(r.err, HasSubstr(c.target));
        // Only the full-disk cases target old.json; the pipe cases have no content to compare.
        if (std::string(c.target) == "old.json") {
            std::ifstream in(Path("old.json"), std::ios::binary);
            EXPECT_EQ(
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                old);
        }
    }
    // After all four refusals, the directory holds only the files the test made. The writers left
    // no partial or temporary files behind.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(Path(""))) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"answers.json", "key.json", "old.json", "pipe"}));
}

// The key on standard output that cannot take it: a message, exit 2 (not 0 with nothing written).
TEST(PracticeOutput, KeyOnAStandardOutputThatFailsExitsTwo) {
    const ProblemInput problem =
        ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
    // A stream with no buffer sets badbit on every write. RunPractice must notice this and return
    // 2 rather than 0.
    std::ostream full(nullptr);  // every write fails
    std::ostringstream err;
    std::istringstream in;
    CommandOptions o;
    // `-` sends the key to the given output stream instead of a file.
    o.key = "-";
    EXPECT_EQ(RunPractice(o, problem, Method::Gomory1, Language::English, {full, err, in, false}),
              2);
    EXPECT_THAT(err.str(), HasSubstr("cannot write the result to standard output"));
}

// --html with --follow own writes the page of the checked answer and keeps the check's status.
TEST_F(PracticeCommand, HtmlWithFollowOwnKeepsTheChecksStatus) {
    json answers = Key();
    answers["steps"][2]["cut"][2] = "-1/8";
    Write("answers.json", answers.dump());
    const PracticeRun r = Practice({"--answers", Path("answers.json"), "--follow", "own", "--html",
                                    Path("own.html"), "--lang", "en"});
    EXPECT_EQ(r.exit, 4) << r.err;
    // The check's status 4 is kept and nothing goes to the error stream, so writing the page under
    // `--follow own` raises no warning.
    EXPECT_TRUE(r.err.empty()) << r.err;
    std::ifstream in(Path("own.html"));
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_THAT(page, HasSubstr("<li class=\"wrong\">"));
}

// Control characters a file brings into a message are written as escapes, never sent to the
// terminal as they are.
TEST_F(PracticeCommand, ControlCharactersOfAFileAreEscapedInMessages) {
    // After JSON parsing, the element holds the escape character, `[2J` and the C1 control U+009B.
    // It is not a number, so the message quotes it.
    Write("esc.json",
          "{\"steps\": [{\"step\": \"cut\", \"row\": \"x2\", \"cut\": [\"1\", "
          "\"\\u001b[2J\\u009b\"]}]}");
    const PracticeRun r = Practice({"--answers", Path("esc.json"), "--lang", "en"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_THAT(r.err, HasSubstr("\\x1B[2J\\u009B"));
    // Bytes of UTF-8 text are 0x80 or more as unsigned, so only raw ASCII controls fail this
    // check. The one allowed is the message's closing newline, counted as exactly one.
    for (const char c : r.err)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST(PracticeDialogue, AWholePracticeOnStandardInput) {
    const ProblemInput problem =
        ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
    // A wrong row first, then every decision of the method, a hint on the way.
    std::istringstream in(
        "x4\nx3\nx2\nx4\nx5\n?\nx2\n-1/2 -3/4 -7/8\nx4\nx0\n-2/3 -2/3 -1/6\nx6\n20\n");
    std::ostringstream out, err;
    CommandOptions o;
    // The final flag is true here, unlike the other direct calls, and the problem is worked
    // through the input stream line by line.
    const int exit =
        RunPractice(o, problem, Method::Gomory1, Language::English, {out, err, in, true});
    // The run ends with status 0 although one wrong row was given, because the summary below still
    // records that mistake.
    EXPECT_EQ(exit, 0) << err.str();
    const std::string text = out.str();
    // The wrong first row is answered with the reason it is not a valid choice (its value 1 is not
    // negative), and the `?` line gets the hint about column “1”.
    EXPECT_THAT(text,
                HasSubstr("the value in row x4 is 1 ≥ 0: this row does not break feasibility"));
    EXPECT_THAT(text, HasSubstr("Look at the variables' values in column “1”."));
    EXPECT_THAT(text, HasSubstr("x6 | -1/2 -3/4 -7/8"));
    EXPECT_THAT(text, HasSubstr("The cut x6: 6x1 + 5x2 ≤ 25"));
    EXPECT_THAT(
        text,
        HasSubstr("Steps: 11, right first time: 9, hints: 1. Mistakes: row-not-negative × 1."));
}

}  // namespace
}  // namespace ilp::cli
