// `ilp-tutor solve FILE.tsk`: reads a problem file with the window's reader, assembles the same
// problem input the window would after Open, and runs the same solve command, printing the
// report line by line as the solver makes it.
#include "cli/cli.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/stream_host.h"
#include "formats/glpk_formats.h"
#include "problem_file/problem_file.h"
#include "solver/answer_check.h"
#include "solver/html_report.h"
#include "solver/json_steps.h"
#include "solver/latex_report.h"
#include "solver/methods.h"
#include "solver/number_text.h"
#include "solver/problem.h"

#ifndef ILP_VERSION
#define ILP_VERSION "unknown"
#endif

namespace ilp::cli {
namespace {

constexpr int kExitFinished = 0;
constexpr int kExitUnsolvable = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPassLimit = 3;
constexpr int kExitCheckFailed = 4;
constexpr int kExitDisagrees = 5;

constexpr const char* kProgram = "ilp-tutor";

// The help text; the list of methods comes from the method table.
std::string Help() {
    std::string methods;
    for (const MethodInfo& m : AllMethods())
        methods += "                             " + std::to_string(m.code) + " " + m.name + "\n";
    return
        "Использование:\n"
        "  ilp-tutor                      открыть окно программы\n"
        "  ilp-tutor ФАЙЛ.tsk             открыть окно с задачей из файла\n"
        "  ilp-tutor solve ФАЙЛ [параметры]\n"
        "                                 решить задачу из файла (.tsk, .lp или .mps)\n"
        "                                 и вывести отчёт\n"
        "  ilp-tutor convert ВХОД ВЫХОД   записать задачу в другом формате (.tsk, .lp, .mps\n"
        "                                 по расширению)\n"
        "  ilp-tutor --help | -h          эта справка\n"
        "  ilp-tutor --version            версия программы\n"
        "\n"
        "Параметры solve:\n"
        "  --min                    минимизировать (по умолчанию — как указано в файле,\n"
        "                           а где не указано, целевая функция максимизируется)\n"
        "  --max                    максимизировать, что бы ни было указано в файле\n"
        "  --brief                  не выводить промежуточные итерации\n"
        "                           (по умолчанию выводятся все итерации)\n"
        "  --method N               метод решения вместо указанного в файле:\n" +
        methods +
        "  --decimal-separator C    десятичный разделитель в отчёте (по умолчанию — из\n"
        "                           региональных настроек: LC_ALL, LC_NUMERIC, LANG)\n"
        "  --max-passes N           предел числа проходов с отсечениями для методов без\n"
        "                           собственного предела (по умолчанию 1000)\n"
        "  --exact                  точная арифметика: те же методы на рациональных числах,\n"
        "                           таблицы из несократимых дробей (числа файла берутся точно)\n"
        "  --json                   вместо отчёта вывести один объект JSON: status (\"optimal\",\n"
        "                           \"unsolvable\", \"pass-limit\", \"cancelled\", \"out-of-range\"),\n"
        "                           method, direction, objective и x (null, если ответа нет),\n"
        "                           cuts, pivots, reason (почему задача неразрешима) и check\n"
        "                           (проверка ответа: feasible, integral, value_matches, optimal);\n"
        "                           с --exact также objective_exact и x_exact — дроби строками\n"
        "  --steps                  вместо отчёта вывести шаги решения в формате JSON Lines:\n"
        "                           по одному объекту JSON в строке («step» — вид шага);\n"
        "                           вместе с --json итоговый объект выводится последней строкой\n"
        "  --explain                добавить в отчёт пояснения для изучающих метод (строки «» »)\n"
        "  --format text|html|latex вид отчёта: текст (по умолчанию), страница HTML или\n"
        "                           документ LaTeX (для pdflatex)\n"
        "  --verify                 после решения найти оптимум независимо (метод ветвей\n"
        "                           и границ библиотеки GLPK, не дольше 5 с) и сравнить;\n"
        "                           итог — строкой в поток ошибок, с --json — поле independent\n"
        "\n"
        "Отчёт выводится в стандартный вывод по мере решения; сообщение «Задача неразрешима»\n"
        "и ошибки — в стандартный поток ошибок. Каждый найденный ответ проверяется по исходной\n"
        "задаче (ограничения, целочисленность, значение целевой функции, оптимальность).\n"
        "\n"
        "Код завершения solve: 0 — решение закончено, 1 — задача неразрешима,\n"
        "2 — неверные параметры или файл не удаётся прочитать, 3 — решение не завершено\n"
        "(достигнут предел числа проходов или числа вышли за пределы допустимого диапазона),\n"
        "4 — найденный ответ не прошёл проверку, 5 — с --verify: ответ метода\n"
        "не совпал с независимо найденным оптимумом.\n";
}

struct Options {
    std::string file;
    std::optional<bool> minimise;  ///< --min or --max; otherwise the file's direction
    bool brief = false;
    bool verify = false;
    bool json = false;
    bool steps = false;
    bool exact = false;
    bool explain = false;
    std::string format = "text";
    std::optional<int> method;
    std::optional<char> separator;
    std::optional<int> maxPasses;
};

// "Переменные: x1 (apples), x2 (pears)" for the names an LP or MPS file gave.
std::string VariableLegend(const StoredProblem& stored) {
    std::string text = "Переменные:";
    for (std::size_t j = 0; j < stored.variableNames.size(); ++j) {
        text += j == 0 ? " " : ", ";
        text += "x" + std::to_string(j + 1);
        if (!stored.variableNames[j].empty()) text += " (" + stored.variableNames[j] + ")";
    }
    return text;
}

int UsageError(std::ostream& err, const std::string& text) {
    err << kProgram << ": " << text << "\n"
        << "Справка: " << kProgram << " --help\n";
    return kExitUsage;
}

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// Parses the arguments after "solve"; returns an exit status when the command ends here
// (--help, a usage error).
std::optional<int> ParseOptions(int argc, char** argv, Options& o, std::ostream& out,
                                std::ostream& err) {
    bool optionsEnded = false;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string_view(argv[++i]);
        };
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                out << Help();
                return kExitFinished;
            } else if (arg == "--min") {
                o.minimise = true;
            } else if (arg == "--max") {
                o.minimise = false;
            } else if (arg == "--verify") {
                o.verify = true;
            } else if (arg == "--brief") {
                o.brief = true;
            } else if (arg == "--json") {
                o.json = true;
            } else if (arg == "--steps") {
                o.steps = true;
            } else if (arg == "--exact") {
                o.exact = true;
            } else if (arg == "--explain") {
                o.explain = true;
            } else if (arg == "--format") {
                const auto text = value(arg);
                if (!text || (*text != "text" && *text != "html" && *text != "latex"))
                    return UsageError(err, "после --format нужен вид отчёта: text, html или latex.");
                o.format = std::string(*text);
            } else if (arg == "--method") {
                const auto text = value(arg);
                if (!text) return UsageError(err, "после --method нужен номер метода от 1 до 5.");
                const auto code = ParsePositive(*text);
                if (!code || *code > 5)
                    return UsageError(err, "--method: номер метода «" + std::string(*text) +
                                               "» должен быть целым числом от 1 до 5.");
                o.method = *code;
            } else if (arg == "--decimal-separator") {
                const auto text = value(arg);
                if (!text) return UsageError(err, "после --decimal-separator нужен один знак.");
                const bool printable = text->size() == 1 && (*text)[0] > ' ' &&
                                       (*text)[0] < 0x7F && !((*text)[0] >= '0' && (*text)[0] <= '9');
                if (!printable)
                    return UsageError(err, "--decimal-separator: «" + std::string(*text) +
                                               "» — нужен один знак ASCII, не цифра и не пробел.");
                o.separator = (*text)[0];
            } else if (arg == "--max-passes") {
                const auto text = value(arg);
                if (!text) return UsageError(err, "после --max-passes нужно число проходов.");
                const auto passes = ParsePositive(*text);
                if (!passes)
                    return UsageError(err, "--max-passes: «" + std::string(*text) +
                                               "» должно быть целым числом не меньше 1.");
                o.maxPasses = *passes;
            } else {
                return UsageError(err, "неизвестный параметр «" + std::string(arg) + "».");
            }
            continue;
        }
        if (haveFile)
            return UsageError(err, "указано больше одного файла задачи («" + o.file + "», «" +
                                       std::string(arg) + "»).");
        o.file = std::string(arg);
        haveFile = true;
    }
    if (!haveFile) return UsageError(err, "не указан файл задачи.");
    if (o.format != "text" && (o.json || o.steps))
        return UsageError(err, "--format " + o.format + " нельзя сочетать с --json и --steps.");
    return std::nullopt;
}

// The one summary object of --json. Where a solve gave no answer (unsolvable, unfinished) the
// objective and x are null: the last table's numbers are no answer.
nlohmann::ordered_json Summary(const SolveOutcome& outcome, const MethodInfo& method,
                       std::string_view direction, const std::optional<AnswerCheck>& check,
                       const std::optional<IndependentResult>& independent) {
    using json = nlohmann::ordered_json;
    const bool answer = outcome.status == SolveStatus::Finished;
    const auto number = [](double v) { return std::isfinite(v) ? json(v) : json(nullptr); };
    json x = json(nullptr);
    if (answer) {
        x = json::array();
        for (double v : outcome.x) x.push_back(number(v));
    }
    json j{{"status", SolveStatusName(outcome.status)},
           {"method", method.name},
           {"direction", direction == "max>" ? "max" : "min"},
           {"objective", answer ? number(outcome.value) : json(nullptr)},
           {"x", std::move(x)},
           {"cuts", outcome.cuts},
           {"pivots", outcome.pivots}};
    if (!outcome.exactValue.empty()) {
        // Exact mode: the values as reduced fractions beside their doubles.
        j["objective_exact"] = answer ? json(outcome.exactValue) : json(nullptr);
        j["x_exact"] = answer ? json(outcome.exactX) : json(nullptr);
    }
    if (outcome.status == SolveStatus::Unsolvable)
        j["reason"] = UnsolvableReasonName(outcome.unsolvableReason);
    if (check) {
        j["check"] = json{{"feasible", check->feasible},
                          {"integral", check->integral},
                          {"value_matches", check->valueMatches},
                          {"optimal", check->optimal}};
    }
    if (independent) {
        const bool optimum = independent->status == IndependentStatus::Optimal;
        json ix = json(nullptr);
        if (optimum) {
            ix = json::array();
            for (double v : independent->x) ix.push_back(number(v));
        }
        j["independent"] = json{
            {"status", IndependentStatusName(independent->status)},
            {"objective", optimum ? number(independent->objective) : json(nullptr)},
            {"x", std::move(ix)},
            {"agrees", independent->agrees ? json(*independent->agrees) : json(nullptr)}};
    }
    return j;
}

}  // namespace

ProblemInput ToProblemInput(const StoredProblem& stored, bool minimise) {
    ProblemInput input;
    input.n = stored.n;
    input.m0 = stored.m;
    input.objective = stored.objective;
    input.constraints = stored.constraints;
    input.direction = minimise ? "min>" : "max>";
    input.intMarks = stored.marks;
    input.objectiveTexts = stored.objectiveTexts;
    input.constraintTexts = stored.constraintTexts;
    input.textSeparator = '.';
    // The memo after Open holds one word per line; the solve reads its lines each followed by
    // CR LF.
    if (stored.valueSetWords) {
        for (const auto& word : *stored.valueSetWords) {
            input.valueSets += word;
            input.valueSets += "\r\n";
        }
    }
    return input;
}

int SolveMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (const auto exit = ParseOptions(argc, argv, o, out, err)) return *exit;

    ReadOptions readOptions;
    const MethodInfo* chosen = o.method ? MethodByCode(*o.method) : nullptr;
    readOptions.callerMethodIsDaltonLlewellyn = chosen != nullptr && chosen->usesValueSets;
    const ReadResult read = ReadAnyProblemFile(o.file, readOptions);
    if (!read.problem) {
        err << kProgram << ": "
            << (read.error ? read.error->message : "файл задачи не прочитан.") << "\n";
        return kExitUsage;
    }
    const StoredProblem& stored = *read.problem;
    const int code = o.method.value_or(stored.methodCode);
    if (MethodByCode(code) == nullptr) {
        err << kProgram << ": файл «" << o.file << "»: код метода " << stored.methodCode
            << " не соответствует ни одному методу (допустимы коды от 1 до 5); укажите метод "
               "параметром --method N.\n";
        return kExitUsage;
    }
    const MethodInfo& method = *MethodByCode(code);
    const ProblemInput input = ToProblemInput(stored, o.minimise.value_or(stored.minimise));

    SolveOptions solveOptions;
    solveOptions.decimalSeparator = o.separator.value_or(DecimalSeparatorFromEnvironment());
    if (o.maxPasses) solveOptions.maxPasses = *o.maxPasses;
    solveOptions.exact = o.exact;
    const bool text = o.format == "text" && !o.json && !o.steps;
    solveOptions.explain = o.explain && text;

    // The text report goes to stdout unless --json, --steps or another format takes its place.
    StreamHost host(method.name, !o.brief, text ? &out : nullptr, err);
    JsonStepsWriter steps(out);
    HtmlReport html(out, solveOptions.decimalSeparator, !o.brief, o.explain);
    LatexReport latex(out, solveOptions.decimalSeparator, !o.brief, o.explain);
    SolveObserver* writer = o.steps ? static_cast<SolveObserver*>(&steps)
                            : o.format == "html"  ? static_cast<SolveObserver*>(&html)
                            : o.format == "latex" ? static_cast<SolveObserver*>(&latex)
                                                  : nullptr;
    const SolveOutcome outcome = RunSolveCommand(input, host, solveOptions, writer);
    host.Flush();
    if (o.format == "html") html.Finish();
    if (o.format == "latex") latex.Finish();
    // Every finished answer is checked against the problem as entered before it is reported.
    std::optional<AnswerCheck> check;
    if (outcome.status == SolveStatus::Finished)
        check = outcome.exactCheck ? *outcome.exactCheck : CheckAnswer(input, method.method, outcome);
    // The independent optimum comes after the method's own solve, never in its place.
    std::optional<IndependentResult> independent;
    if (o.verify) {
        independent = SolveIndependently(input, method.method, outcome.valueSets, &outcome);
        err << kProgram << ": "
            << IndependentVerdictText(*independent, outcome, solveOptions.decimalSeparator)
            << "\n";
    }
    if (!o.json && !o.steps && !stored.variableNames.empty()) out << VariableLegend(stored) << '\n';
    if (o.json)
        out << Summary(outcome, method, input.direction, check, independent).dump() << '\n';
    out.flush();
    if (!out.good()) {
        err << kProgram << ": не удаётся записать результат в стандартный вывод.\n";
        return kExitUsage;
    }

    if (check && !check->Passed()) {
        err << kProgram << ": проверка ответа не пройдена: " << check->failure << "\n";
        return kExitCheckFailed;
    }
    if (independent && independent->agrees == false) return kExitDisagrees;
    switch (outcome.status) {
        case SolveStatus::Finished: return kExitFinished;
        case SolveStatus::Unsolvable: return kExitUnsolvable;
        case SolveStatus::PassLimit: return kExitPassLimit;
        case SolveStatus::Cancelled: return kExitPassLimit;
        case SolveStatus::OutOfRange: return kExitPassLimit;
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            err << kProgram << ": задача не решена"
                << (outcome.error.empty() ? std::string(".") : ": " + outcome.error) << "\n";
            return kExitUsage;
    }
    return kExitUsage;
}

// `ilp-tutor convert IN OUT`: the formats by the extensions.
int ConvertMain(int argc, char** argv, std::ostream& err) {
    if (argc != 4)
        return UsageError(err, "convert: нужны два имени файла — ВХОД и ВЫХОД.");
    const ReadResult read = ReadAnyProblemFile(argv[2]);
    if (!read.problem) {
        err << kProgram << ": " << (read.error ? read.error->message : "файл не прочитан.") << "\n";
        return kExitUsage;
    }
    if (const auto error = WriteAnyProblemFile(argv[3], *read.problem)) {
        err << kProgram << ": " << error->message << "\n";
        return kExitUsage;
    }
    return kExitFinished;
}

bool WantsCommandLine(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    return first == "solve" || first == "convert" || first == "--help" || first == "-h" ||
           first == "--version";
}

int Main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    const std::string_view first = argc >= 2 ? argv[1] : "";
    if (first == "solve") return SolveMain(argc, argv, out, err);
    if (first == "convert") return ConvertMain(argc, argv, err);
    if (first == "--help" || first == "-h") {
        out << Help();
        return kExitFinished;
    }
    if (first == "--version") {
        out << kProgram << " " << ILP_VERSION << "\n";
        return kExitFinished;
    }
    // Only reached in a build without the window.
    err << kProgram << ": окно программы в этой сборке отсутствует; доступна только команда "
        << "«" << kProgram << " solve ФАЙЛ.tsk».\n"
        << "Справка: " << kProgram << " --help\n";
    return kExitUsage;
}

}  // namespace ilp::cli
