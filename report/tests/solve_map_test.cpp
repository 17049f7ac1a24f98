// The steps' numbers and the map of a solve: the same numbers in the map, the JSON Lines steps,
// the HTML page and the LaTeX document; the map's summaries and the report lines of each step.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "report/html_report.h"
#include "report/json_steps.h"
#include "report/latex_report.h"
#include "report/solve_map.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "testing/text_problem.h"

namespace ilp::testing {
namespace {

// max 5x1 + 4x2, 6x1 + 4x2 <= 24, x1 + 2x2 <= 6: four cuts of Gomory's first algorithm.
ProblemInput FourCuts() { return TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}}); }

struct MapRun {
    RecordingHost host;
    std::vector<MapEntry> entries;
    std::vector<MapEntry> changes;  // every entry as handed over, in order
};

MapRun RunMap(const ProblemInput& problem, bool allIterations, bool exact = false,
              Language language = Language::Russian, Method method = Method::Gomory1) {
    MapRun run;
    run.host.allIterations = allIterations;
    SolveMapBuilder map([&run] { return static_cast<std::int64_t>(run.host.lines.size()); }, '.',
                        language, [&run](const MapEntry& e) { run.changes.push_back(e); });
    SolveOptions options;
    options.method = method;
    options.exact = exact;
    options.language = language;
    RunSolveCommand(problem, run.host, options, &map);
    run.entries = map.Entries();
    return run;
}

std::string Id(const std::vector<MapEntry>& entries, int index) {
    return index < 0 ? "-" : entries.at(static_cast<std::size_t>(index)).id;
}

TEST(StepNumbering, GroupsThePassesAndPutsTheClosingAfterTheLast) {
    struct Case {
        std::vector<std::pair<StepEvent, int>> events;
        std::vector<std::string> ids;
    };
    using E = StepEvent;
    const Case cases[] = {
        // Stopped by a limit inside pass 1: the stop and the closing are group 2.
        {{{E::Opening, 0}, {E::InitialTable, 0}, {E::PassStarted, 1}, {E::Cut, 0}, {E::Pivot, 0},
          {E::PassEnd, 0}, {E::Stopped, 0}, {E::Closing, 0}},
         {"0.1", "0.2", "1.0", "1.1", "1.2", "1.3", "2.1", "2.2"}},
        // Unsolvable before any pass: the verdict keeps group 0, the closing is group 1.
        {{{E::Opening, 0}, {E::InitialTable, 0}, {E::BoundingRow, 0}, {E::Unsolvable, 0}, {E::Closing, 0}},
         {"0.1", "0.2", "0.3", "0.4", "1.1"}},
        // Unsolvable in pass 2, then a new solve starts over.
        {{{E::Opening, 0}, {E::PassStarted, 1}, {E::Cut, 0}, {E::PassEnd, 0}, {E::PassStarted, 2},
          {E::Cut, 0}, {E::Unsolvable, 0}, {E::Closing, 0}, {E::Opening, 0}, {E::LNormalTable, 0}},
         {"0.1", "1.0", "1.1", "1.2", "2.0", "2.1", "2.2", "3.1", "0.1", "0.2"}},
    };
    for (const Case& c : cases) {
        StepNumbering numbering;
        std::vector<std::string> ids;
        for (const auto& [event, pass] : c.events) ids.push_back(numbering.Next(event, pass).Text());
        EXPECT_EQ(ids, c.ids);
    }
}

// Every step of a known solve: its number, where it sits, its summary and the first line of the
// report it points at.
TEST(SolveMap, GomoryFirstAlgorithmInRussian) {
    const MapRun run = RunMap(FourCuts(), true);
    struct Expected {
        const char* id;
        MapKind kind;
        const char* parent;
        const char* summary;
        const char* firstLine;
    };
    const Expected expected[] = {
        {"0.1", MapKind::Opening, "-", "Начало решения", "Решение задачи по первому алгоритму Гомори:"},
        {"0.2", MapKind::Table, "0.1", "Исходная таблица", "Исходная таблица:"},
        {"0.3", MapKind::Table, "0.1", "Ограничение на сумму переменных, строка x5: S = 4.5", "4.5"},
        {"0.4", MapKind::Pivot, "0.1", "Поворот (x5, x1)", "(x5 , x1)"},
        {"0.5", MapKind::LNormalisation, "-", "l-нормальная таблица", "l-нормальная таблица:"},
        {"0.6", MapKind::Pivot, "0.5", "Поворот (x3, x2)", "(x3 , x2)"},
        {"0.7", MapKind::Pivot, "0.5", "Поворот (x4, x5)", "(x4 , x5)"},
        {"1.0", MapKind::Pass, "-", "Проход 1", "Отсечение:"},
        {"1.1", MapKind::Cut, "1.0", "Отсечение 1: из строки x2, 6x1 + 5x2 ≤ 25; z = 21 → 20.6666666666667",
         "Отсечение:"},
        {"1.2", MapKind::Pivot, "1.0", "Поворот (x6, x4)", "(x6 , x4)"},
        {"1.3", MapKind::Table, "1.0", "Таблица после поворота на отсечении", nullptr},
        {"2.0", MapKind::Pass, "-", "Проход 2", "Отсечение:"},
        {"2.1", MapKind::Cut, "2.0", "Отсечение 2: из строки x1, 7x1 + 5x2 ≤ 28; z = 20.6666666666667 → 20.6",
         "Отсечение:"},
        {"2.2", MapKind::Pivot, "2.0", "Поворот (x7, x3)", "(x7 , x3)"},
        {"2.3", MapKind::Table, "2.0", "Таблица после поворота на отсечении", nullptr},
        {"3.0", MapKind::Pass, "-", "Проход 3", "Отсечение:"},
        {"3.1", MapKind::Cut, "3.0", "Отсечение 3: из строки x2, 8x1 + 6x2 ≤ 32; z = 20.6 → 20.4", "Отсечение:"},
        {"3.2", MapKind::Pivot, "3.0", "Поворот (x8, x7)", "(x8 , x7)"},
        {"3.3", MapKind::Table, "3.0", "Таблица после поворота на отсечении", nullptr},
        {"3.4", MapKind::Pivot, "3.0", "Поворот (x4, x6)", "(x4 , x6)"},
        {"4.0", MapKind::Pass, "-", "Проход 4", "Отсечение:"},
        {"4.1", MapKind::Cut, "4.0", "Отсечение 4: из строки x1, 2x1 + 2x2 ≤ 8; z = 20.4 → 20", "Отсечение:"},
        {"4.2", MapKind::Pivot, "4.0", "Поворот (x9, x4)", "(x9 , x4)"},
        {"4.3", MapKind::Table, "4.0", "Таблица после поворота на отсечении", nullptr},
        {"4.4", MapKind::Pivot, "4.0", "Поворот (x2, x8)", "(x2 , x8)"},
        {"5.1", MapKind::Closing, "-", "Завершение: z = 20", "Значение целевой функции:"},
    };
    ASSERT_EQ(run.entries.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const MapEntry& e = run.entries[k];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(e.index, k);
        EXPECT_EQ(e.id, expected[k].id);
        EXPECT_EQ(e.kind, expected[k].kind);
        EXPECT_EQ(Id(run.entries, e.parent), expected[k].parent);
        EXPECT_EQ(e.summary, expected[k].summary);
        ASSERT_TRUE(e.HasLines());
        ASSERT_LT(e.lastLine, static_cast<std::int64_t>(run.host.lines.size()));
        EXPECT_LE(e.firstLine, e.lastLine);
        if (expected[k].firstLine != nullptr) {
            EXPECT_EQ(run.host.lines[static_cast<std::size_t>(e.firstLine)], expected[k].firstLine);
        }
    }
    // The steps' lines follow each other without an overlap; the lines no step has are the
    // empty lines that end the passes (a pass covers its steps and that line) and the one after
    // the closing.
    std::vector<int> owners(run.host.lines.size(), 0);
    std::set<std::size_t> passEnds;
    for (const MapEntry& e : run.entries) {
        if (e.kind == MapKind::Pass) {
            passEnds.insert(static_cast<std::size_t>(e.lastLine));
            continue;
        }
        for (std::int64_t line = e.firstLine; line <= e.lastLine; ++line) ++owners[static_cast<std::size_t>(line)];
        if (e.parent >= 0 && run.entries[static_cast<std::size_t>(e.parent)].kind == MapKind::Pass) {
            const MapEntry& pass = run.entries[static_cast<std::size_t>(e.parent)];
            EXPECT_GE(e.firstLine, pass.firstLine);
            EXPECT_LT(e.lastLine, pass.lastLine);
        }
    }
    std::set<std::size_t> unowned;
    for (std::size_t line = 0; line < owners.size(); ++line) {
        EXPECT_LE(owners[line], 1) << line;
        if (owners[line] == 0) unowned.insert(line);
    }
    passEnds.insert(run.host.lines.size() - 1);
    EXPECT_EQ(unowned, passEnds);
    const MapEntry& pass1 = run.entries[7];
    EXPECT_EQ(run.host.lines[static_cast<std::size_t>(pass1.lastLine)], "");
    EXPECT_EQ(pass1.lastLine + 1, run.entries[11].firstLine);
    // The closing's lines end with the value.
    const MapEntry& closing = run.entries.back();
    EXPECT_EQ(run.host.lines[static_cast<std::size_t>(closing.lastLine)], "20");
}

// A cut's summary learns the objective after its pass at the pass's end: it is handed over once
// when the cut comes and again with the value after.
TEST(SolveMap, HandsEachChangeOverAsItHappens) {
    const MapRun run = RunMap(FourCuts(), true);
    std::vector<std::string> cutSummaries;
    for (const MapEntry& e : run.changes)
        if (e.id == "3.1") cutSummaries.push_back(e.summary);
    EXPECT_EQ(cutSummaries, (std::vector<std::string>{
                                "Отсечение 3: из строки x2, 8x1 + 6x2 ≤ 32; z = 20.6",
                                "Отсечение 3: из строки x2, 8x1 + 6x2 ≤ 32; z = 20.6 → 20.4"}));
    // The last change of every entry is the entry as the map ends.
    std::map<std::size_t, MapEntry> last;
    for (const MapEntry& e : run.changes) last[e.index] = e;
    ASSERT_EQ(last.size(), run.entries.size());
    for (const MapEntry& e : run.entries) {
        EXPECT_EQ(last[e.index].summary, e.summary);
        EXPECT_EQ(last[e.index].firstLine, e.firstLine);
        EXPECT_EQ(last[e.index].lastLine, e.lastLine);
    }
}

TEST(SolveMap, EnglishAndExactSummaries) {
    const MapRun english = RunMap(FourCuts(), true, false, Language::English);
    std::vector<std::string> summaries;
    for (const MapEntry& e : english.entries)
        if (e.kind == MapKind::Cut || e.kind == MapKind::Closing || e.id == "0.3" || e.id == "0.4" ||
            e.id == "2.0")
            summaries.push_back(e.summary);
    EXPECT_EQ(summaries, (std::vector<std::string>{
                             "The bound on the sum of the variables, row x5: S = 4.5",
                             "Pivot (x5, x1)",
                             "Cut 1: from row x2, 6x1 + 5x2 ≤ 25; z = 21 → 20.6666666666667",
                             "Pass 2",
                             "Cut 2: from row x1, 7x1 + 5x2 ≤ 28; z = 20.6666666666667 → 20.6",
                             "Cut 3: from row x2, 8x1 + 6x2 ≤ 32; z = 20.6 → 20.4",
                             "Cut 4: from row x1, 2x1 + 2x2 ≤ 8; z = 20.4 → 20",
                             "End: z = 20"}));

    // Exact arithmetic takes another way (two cuts) and shows fractions.
    const MapRun exact = RunMap(FourCuts(), true, true);
    std::vector<std::string> cuts;
    for (const MapEntry& e : exact.entries)
        if (e.kind == MapKind::Cut || e.kind == MapKind::Closing || e.id == "0.3") cuts.push_back(e.summary);
    EXPECT_EQ(cuts, (std::vector<std::string>{
                        "Ограничение на сумму переменных, строка x5: S = 9/2",
                        "Отсечение 1: из строки x2, 6x1 + 5x2 ≤ 25; z = 21 → 62/3",
                        "Отсечение 2: из строки x0, 5x1 + 4x2 ≤ 20; z = 62/3 → 20",
                        "Завершение: z = 20"}));
}

// Without every iteration the numbers stay; the steps the report leaves out have no lines.
TEST(SolveMap, BriefReportKeepsTheNumbersAndLeavesTheSkippedStepsWithoutLines) {
    const MapRun full = RunMap(FourCuts(), true);
    const MapRun brief = RunMap(FourCuts(), false);
    ASSERT_EQ(brief.entries.size(), full.entries.size());
    for (std::size_t k = 0; k < full.entries.size(); ++k) {
        const MapEntry& e = brief.entries[k];
        EXPECT_EQ(e.id, full.entries[k].id);
        EXPECT_EQ(e.summary, full.entries[k].summary);
        const bool written = e.kind == MapKind::Opening || e.kind == MapKind::Closing || e.id == "0.2" ||
                             e.id == "0.3";
        EXPECT_EQ(e.HasLines(), written) << e.id;
    }
    // The closing writes the last table and the value.
    const MapEntry& closing = brief.entries.back();
    EXPECT_EQ(brief.host.lines[static_cast<std::size_t>(closing.lastLine)], "20");
    EXPECT_EQ(brief.host.lines[static_cast<std::size_t>(closing.lastLine) - 1], "Значение целевой функции:");
}

// The map's numbers are the JSON steps' numbers; every JSON object has one, none twice.
TEST(StepIds, JsonStepsCarryTheMapsNumbers) {
    for (const bool exact : {false, true}) {
        std::ostringstream out;
        JsonStepsWriter writer(out);
        RecordingHost host;
        SolveOptions options;
        options.method = Method::Gomory1;
        options.exact = exact;
        RunSolveCommand(FourCuts(), host, options, &writer);
        const MapRun map = RunMap(FourCuts(), true, exact);

        static const std::regex object(R"re(^\{"step":"([a-z-]+)","id":"(\d+\.\d+)",)re");
        std::istringstream lines(out.str());
        std::vector<std::string> mapped;
        std::set<std::string> seen;
        std::string line;
        std::string closingId;
        while (std::getline(lines, line)) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(line, m, object)) << line.substr(0, 80);
            const std::string step = m[1], id = m[2];
            EXPECT_TRUE(seen.insert(id).second) << id;
            if (step == "pass-started") {
                EXPECT_EQ(id.substr(id.find('.')), ".0") << line.substr(0, 60);
            }
            if (step == "closing") closingId = id;
            if (step != "dual-simplex-end" && step != "pass-end" && step != "stopped") mapped.push_back(id);
        }
        std::vector<std::string> mapIds;
        for (const MapEntry& e : map.entries) mapIds.push_back(e.id);
        EXPECT_EQ(mapped, mapIds);
        EXPECT_EQ(closingId, exact ? "3.1" : "5.1");
    }
}

std::string Html(const ProblemInput& problem, bool allIterations, Language language = Language::Russian) {
    std::ostringstream out;
    HtmlReport html(out, '.', allIterations, false, language);
    RecordingHost host;
    SolveOptions options;
    options.method = Method::Gomory1;
    options.language = language;
    RunSolveCommand(problem, host, options, &html);
    html.Finish();
    return out.str();
}

std::vector<std::string> All(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Each written step is a block with its anchor, the passes and the closing headings with theirs;
// the contents link the passes, their cuts and the closing, every link to an anchor on the page.
TEST(StepIds, HtmlAnchorsAndContents) {
    const std::string page = Html(FourCuts(), true);
    const std::vector<std::string> anchors = All(page, std::regex(R"re(id="step-(\d+\.\d+)")re"));
    const std::set<std::string> unique(anchors.begin(), anchors.end());
    EXPECT_EQ(unique.size(), anchors.size());
    std::vector<std::string> mapIds;
    for (const MapEntry& e : RunMap(FourCuts(), true).entries) mapIds.push_back(e.id);
    EXPECT_EQ(anchors, mapIds) << "every step of the map has its anchor, in order";
    EXPECT_NE(page.find("<h2 id=\"step-3.0\">Проход 3</h2>\n<div class=\"step\" id=\"step-3.1\">\n"
                        "<table><caption>Отсечение 3 (из строки x2)</caption>"),
              std::string::npos);
    EXPECT_NE(page.find("<h2 id=\"step-5.1\">Завершение решения</h2>"), std::string::npos);

    const std::string nav = page.substr(page.find("<div class=\"contents\">"));
    EXPECT_NE(nav.find("<h2>Содержание</h2>"), std::string::npos);
    const std::vector<std::string> links = All(nav, std::regex(R"re(<a href="#step-(\d+\.\d+)">)re"));
    EXPECT_EQ(links, (std::vector<std::string>{"1.0", "1.1", "2.0", "2.1", "3.0", "3.1", "4.0", "4.1", "5.1"}));
    EXPECT_NE(nav.find("<li><a href=\"#step-2.0\">Проход 2</a>\n<ul>\n<li><a href=\"#step-2.1\">"
                       "Отсечение 2 (из строки x1)</a></li>\n</ul>\n</li>"),
              std::string::npos);
    EXPECT_TRUE(page.ends_with("</div>\n</body>\n</html>\n"));
    // The blocks nest: each one is closed before the next step's.
    EXPECT_EQ(All(page, std::regex("(<div)")).size(), All(page, std::regex("(</div>)")).size());

    // Without every iteration the passes are not written: no headings, the contents list the
    // closing alone, and the anchors are the written steps'.
    const std::string brief = Html(FourCuts(), false, Language::English);
    EXPECT_EQ(All(brief, std::regex(R"re(id="step-(\d+\.\d+)")re")),
              (std::vector<std::string>{"0.1", "0.2", "0.3", "5.1"}));
    EXPECT_EQ(All(brief, std::regex(R"re(<a href="#step-(\d+\.\d+)">([^<]*)<)re")), (std::vector<std::string>{"5.1"}));
    EXPECT_NE(brief.find("<h2>Contents</h2>"), std::string::npos);
    EXPECT_NE(brief.find(">End of the solve</a>"), std::string::npos);
}

TEST(StepIds, LatexLabelsAndContents) {
    std::ostringstream out;
    LatexReport latex(out, '.', true, false);
    RecordingHost host;
    SolveOptions options;
    options.method = Method::Gomory1;
    RunSolveCommand(FourCuts(), host, options, &latex);
    latex.Finish();
    const std::string doc = out.str();
    const std::vector<std::string> labels = All(doc, std::regex(R"re(\\label\{step-(\d+\.\d+)\})re"));
    std::vector<std::string> mapIds;
    for (const MapEntry& e : RunMap(FourCuts(), true).entries) mapIds.push_back(e.id);
    EXPECT_EQ(labels, mapIds);
    EXPECT_EQ(All(doc, std::regex(R"re((\\tableofcontents))re")).size(), 1u);
    EXPECT_LT(doc.find("\\section*{"), doc.find("\\tableofcontents"));
    EXPECT_NE(doc.find("\\subsection*{Проход 2}\\addcontentsline{toc}{subsection}{Проход 2}"
                       "\\label{step-2.0}\n\n\\label{step-2.1}\n"
                       "\\addcontentsline{toc}{subsubsection}{Отсечение 2 (из строки $x_{1}$)}\n"
                       "\\begingroup"),
              std::string::npos);
    EXPECT_EQ(All(doc, std::regex(R"re(\\addcontentsline\{toc\}\{(sub\w*section)\})re")),
              (std::vector<std::string>{"subsection", "subsubsection", "subsection", "subsubsection",
                                        "subsection", "subsubsection", "subsection", "subsubsection",
                                        "subsection"}));
    EXPECT_NE(doc.find("\\subsection*{Завершение решения}"), std::string::npos);
}

}  // namespace
}  // namespace ilp::testing
