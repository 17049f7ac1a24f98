/*
 * Runs the "plot" subcommand: it reads a problem file, solves it with the same request the window
 * and "solve" use, and draws the two-variable picture of one step or of all steps. Language
 * options are taken first, and an English translator is installed for the command's lifetime, so
 * usage errors already come in that language. A SolverHost that does nothing stands in for the
 * report, while a PlotRecorder collects the steps; BuildScene and SavePicture turn each chosen
 * step into a file. One clock, started on entry, bounds the reading, the solve and the drawing
 * when --time-limit is given. Written file names go to standard output, and messages go to the
 * error stream.
 */
#include "ui/PlotCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "formats/glpk_formats.h"
#include "geometry/plot_geometry.h"
#include "problem_file/problem_file.h"
#include "report/report_composer.h"
#include "runner/problem_reader.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "texts/number_text.h"
#include "ui/PlotPicture.h"
#include "ui/Resources.h"
#include "ui/Translation.h"

namespace ilp::ui {
namespace {

// Exit codes: 0 when every picture asked for was written; 2 for a bad option, an unread file, a
// problem without exactly two variables, an unsolved problem or a failed write; 3 only when the
// time limit stops the loop after some pictures.
constexpr int kExitWritten = 0;
constexpr int kExitUsage = 2;
constexpr int kExitUnfinished = 3;
constexpr const char* kProgram = "ilp-tutor";

// The command's messages, marked for lupdate (context "PlotCommand"); T() gives them in the
// command's language.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "PlotCommand",
    "Использование:\n"
    "  ilp-tutor plot ФАЙЛ.tsk [--min | --max] [--method N] [--max-passes N] [--exact]\n"
    "                 [--decimal-separator C] [--step K | --all] [--lang ru|en]\n"
    "                 --out РИСУНОК.svg|РИСУНОК.png\n"
    "\n"
    "Решает задачу с двумя переменными и рисует её область, целые точки, целевую функцию\n"
    "и отсечения. Формат рисунка — по расширению: .svg или .png (иначе PNG).\n"
    "  --min            минимизировать (по умолчанию — как указано в файле)\n"
    "  --max            максимизировать, что бы ни было указано в файле\n"
    "  --method N       метод решения вместо указанного в файле (1–5, как в solve)\n"
    "  --max-passes N   предел числа проходов с отсечениями (по умолчанию 1000);\n"
    "                   у методов 3 и 4 предел постоянный (42)\n"
    "  --exact          точная арифметика, как в solve --exact и в окне\n"
    "  --decimal-separator C  десятичный разделитель подписей, «.» или «,»\n"
    "                   (по умолчанию — из региональных настроек)\n"
    "  --step K         рисунок шага K: 0 — до первого отсечения, 1…N — отсечение K,\n"
    "                   N + 1 — итог (по умолчанию итог)\n"
    "  --all            рисунки всех шагов: РИСУНОК-0.svg, РИСУНОК-1.svg, …\n"
    "  --out ФАЙЛ       куда записать рисунок\n"
    "  --lang ru|en     язык подписей и сообщений (по умолчанию — по локали)\n"
    "Имена записанных файлов выводятся в стандартный вывод. Код завершения: 0 — рисунки\n"
    "записаны, 2 — неверные параметры, файл не прочитан, в задаче не две переменные или\n"
    "рисунок не удалось записать.\n");

// "PlotCommand" must match the context in every mark below. Without a matching translation, the
// Russian source is returned.
std::string T(const char* text) {
    return QCoreApplication::translate("PlotCommand", text).toStdString();
}

// A message with its %1, %2 … replaced by `values`.
template <typename... Values>
std::string T(const char* text, const Values&... values) {
    // Each value goes through std::string(...), so both std::string and C strings are accepted. A
    // single multi-argument arg() fills %1, %2 … in one pass, so a value that itself contains "%2"
    // is not substituted again.
    return QCoreApplication::translate("PlotCommand", text)
        .arg(QString::fromStdString(std::string(values))...)
        .toStdString();
}

// Prints "ilp-tutor plot: <text>" and then a pointer to --help, and returns the usage exit code.
int UsageError(std::ostream& err, const std::string& text) {
    err << kProgram << " plot: " << text << "\n"
        << T(QT_TRANSLATE_NOOP("PlotCommand", "Справка:")) << " " << kProgram << " plot --help\n";
    return kExitUsage;
}

// A usage problem of plot in the command's own words.
std::string Problem(const cli::UsageProblem& problem) {
    using cli::Usage;
    // Kinds with a fixed message return at once. Kinds about an option's value fall through to a
    // message chosen by the option's name.
    switch (problem.kind) {
        case Usage::LanguageNeeded:
        case Usage::LanguageBad:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "--lang: нужно ru или en."));
        case Usage::UnknownOption:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "неизвестный параметр «%1»."), problem.value);
        case Usage::TwoFiles:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "указано больше одного файла задачи."));
        case Usage::NoFile:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "не указан файл задачи."));
        case Usage::NoPicture:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "не указан файл рисунка (--out)."));
        case Usage::StepWithAll:
            return T(QT_TRANSLATE_NOOP("PlotCommand", "--step и --all вместе не указываются."));
        case Usage::ValueNeeded:
        case Usage::ValueBad:
        case Usage::FormatWithJson:
            break;
    }
    // Example: ValueBad on "--step" gives the step-number message. Any option not listed here is
    // reported as unknown, under its own name.
    const std::string& option = problem.option;
    if (option == "--method")
        return T(QT_TRANSLATE_NOOP("PlotCommand", "--method: нужен номер метода от 1 до 5."));
    if (option == "--max-passes")
        return T(QT_TRANSLATE_NOOP("PlotCommand", "--max-passes: нужно целое число не меньше 1."));
    if (option == "--time-limit")
        return T(
            QT_TRANSLATE_NOOP("PlotCommand", "--time-limit: нужно положительное число секунд."));
    if (option == "--step")
        return T(QT_TRANSLATE_NOOP("PlotCommand", "--step: нужен номер шага, целое число от 0."));
    if (option == "--out")
        return T(QT_TRANSLATE_NOOP("PlotCommand", "после --out нужно имя файла рисунка."));
    if (option == "--decimal-separator")
        return T(QT_TRANSLATE_NOOP("PlotCommand",
                                   "--decimal-separator: нужна точка «.» или запятая «,»."));
    return T(QT_TRANSLATE_NOOP("PlotCommand", "неизвестный параметр «%1»."), option);
}

// The report is not wanted: the recorder takes the steps. The method comes with the request.
class QuietHost final : public SolverHost {
public:
    std::string_view MethodText() override { return {}; }
    bool PrintAllIterations() override { return false; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}
};

// "picture.svg" with step 3 of 12 steps: "picture-03.svg".
QString StepFileName(const QString& out, int step, int steps) {
    const QFileInfo info(out);
    const QString suffix = info.suffix();
    QString stem = out;
    if (!suffix.isEmpty()) stem.chop(suffix.size() + 1);
    const int width = static_cast<int>(QString::number(steps - 1).size());
    QString name = stem + QStringLiteral("-%1").arg(step, width, 10, QLatin1Char('0'));
    if (!suffix.isEmpty()) name += QLatin1Char('.') + suffix;
    return name;
}

}  // namespace

bool WantsPlotCommand(int argc, char** argv) {
    // Language options are removed first, so "ilp-tutor --lang en plot x.tsk" is also recognised.
    // args[0] is the program.
    const std::vector<std::string> args = cli::ChooseLanguage(argc, argv).rest;
    return args.size() >= 2 && args[1] == "plot";
}

int PlotMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // --time-limit bounds the whole command, reading, solve and drawing: it is counted from here.
    const auto start = std::chrono::steady_clock::now();
    // Painting needs the application object; without a display, the offscreen platform. English
    // messages need it too, from the start.
    std::unique_ptr<QGuiApplication> app;
    // Qt keeps the argc and argv it is given, so these live for the whole call. Only the program
    // name is passed, so Qt takes none of the command's options.
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    const auto makeApplication = [&] {
        // Only one application object may exist. If one already exists it is used, and `app` stays
        // empty. The platform variable must be set before construction, when the platform is
        // chosen.
        if (QCoreApplication::instance() != nullptr) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(appArgc, appArgv);
    };
    // English messages and captions for this command only: its translator goes when it returns.
    cli::LanguageChoice choice = cli::ChooseLanguage(argc, argv);
    const Language language = choice.language;
    // `english` is declared after `app`, so it is destroyed first, while the application it is
    // installed in still exists.
    std::unique_ptr<QTranslator> english;
    if (language == Language::English && CurrentLanguage() != Language::English) {
        makeApplication();
        LoadResources();
        english = std::make_unique<QTranslator>();
        if (english->load(QStringLiteral(":/i18n/ilp-tutor_en.qm")))
            QCoreApplication::installTranslator(english.get());
    }

    // Language problems are reported only now, after the translator is in place.
    if (choice.problem) return UsageError(err, Problem(*choice.problem));
    const std::vector<std::string>& args = choice.rest;
    // The program name and "plot" are skipped. The min() keeps the start within range when fewer
    // than two arguments remain.
    const cli::ParsedCommand parsed = cli::ParseCommand(
        cli::Subcommand::Plot,
        std::vector<std::string>(args.begin() + std::min<std::size_t>(2, args.size()), args.end()));
    if (parsed.problem) return UsageError(err, Problem(*parsed.problem));
    if (parsed.help) {
        out << T(kHelp);
        return kExitWritten;
    }
    const cli::CommandOptions& o = parsed.options;

    ReadOptions readOptions;
    const MethodInfo* chosen = o.method ? MethodByCode(*o.method) : nullptr;
    // Reading has to know whether the method given by --method uses value sets. A code that
    // --method does not name, or one naming no method, counts as false.
    readOptions.callerMethodIsDaltonLlewellyn = chosen != nullptr && chosen->usesValueSets;
    readOptions.keepSenses = true;  // the solve converts the rows as the command line's does
    const ReadResult read = ReadProblemByExtension(o.file, readOptions, language);
    // A formula with located faults is printed as the reader wrote it, with no program prefix.
    if (!read.problem && !read.located.empty() && read.error) {
        // A formula's faults, one a line: "FILE:LINE:COLUMN: message".
        err << read.error->message << "\n";
        return kExitUsage;
    }
    if (!read.problem) {
        err << kProgram << " plot: "
            << (read.error ? read.error->message
                           : T(QT_TRANSLATE_NOOP("PlotCommand", "файл задачи не прочитан.")))
            << "\n";
        return kExitUsage;
    }
    // --method replaces the file's method code. A code with no method stops the command with a
    // usage error.
    const MethodInfo* method = MethodByCode(o.method.value_or(read.problem->methodCode));
    if (method == nullptr)
        return UsageError(
            err,
            T(QT_TRANSLATE_NOOP("PlotCommand",
                                "в файле нет метода решения; укажите его параметром --method N.")));
    // Only two-variable problems can be drawn. Example: with n = 3, "…их 3" is printed and the
    // exit code is 2.
    if (read.problem->n != 2) {
        err << kProgram << " plot: "
            << T(QT_TRANSLATE_NOOP(
                     "PlotCommand",
                     "рисунок строится только для задач с двумя переменными, а в «%1» их %2."),
                 o.file, std::to_string(read.problem->n))
            << "\n";
        return kExitUsage;
    }
    // The same solve as the window's and solve's: the file's direction unless --min or --max.
    SolveRequest request;
    // The direction is --min or --max when given, else the file's. Row scaling is on when either
    // the file's problem or the option asks for it.
    request.problem = ToProblemInput(*read.problem, o.minimise.value_or(read.problem->minimise));
    request.problem.scaleRows = request.problem.scaleRows || o.scaleRows;
    request.method = method->method;
    request.options.language = language;
    request.options.exact = o.exact;
    // The same separator serves the solve and every picture's labels below.
    const char separator = o.separator.value_or(DecimalSeparatorFromEnvironment());
    request.options.decimalSeparator = separator;
    if (o.maxPasses) request.options.maxPasses = *o.maxPasses;
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The solve has what is left of the limit (a little at least, so that it ends as a solve
    // under its limit ends and is drawn so).
    if (o.timeLimit) request.options.timeLimit = std::max(*o.timeLimit - elapsed(), 1e-6);
    QuietHost host;
    plot::PlotRecorder recorder(request.problem.n);
    // The outcome is used only for its error text. Whether there is anything to draw is decided by
    // the recorder's data.
    const SolveOutcome outcome = RunSolve(request, host, &recorder).outcome;
    const plot::PlotData data = recorder.take();
    if (!data.recorded) {
        err << kProgram << " plot: " << T(QT_TRANSLATE_NOOP("PlotCommand", "задача не решена"))
            << (outcome.error.empty() ? std::string(".") : ": " + outcome.error) << "\n";
        return kExitUsage;
    }
    // Steps run from 0 to steps − 1, and the last is the final picture, which is the default when
    // neither --step nor --all is given.
    const int steps = plot::StepCount(data);
    if (o.step && *o.step >= steps) {
        return UsageError(
            err, T(QT_TRANSLATE_NOOP("PlotCommand", "--step %1: в этом решении шаги от 0 до %2."),
                   std::to_string(*o.step), std::to_string(steps - 1)));
    }

    // The application is created here if language handling did not already create it; nothing
    // before this point paints.
    makeApplication();
    const QString target = QString::fromLocal8Bit(o.out.c_str());
    const int first = o.all ? 0 : o.step.value_or(steps - 1);
    const int last = o.all ? steps - 1 : first;
    for (int k = first; k <= last; ++k) {
        // A picture begins within the limit; past it the pictures written so far stay and the
        // command says how far it came.
        if (o.timeLimit && k > first && elapsed() >= *o.timeLimit) {
            // Flushing first makes the names already written appear before the error message.
            out.flush();
            err << kProgram << " plot: "
                << T(QT_TRANSLATE_NOOP("PlotCommand",
                                       "истекло время (%1 с): записано рисунков %2 из %3."),
                     SecondsText(*o.timeLimit), std::to_string(k - first),
                     std::to_string(last - first + 1))
                << "\n";
            return kExitUnfinished;
        }
        const QString name = o.all ? StepFileName(target, k, steps) : target;
        const plot::Scene scene = plot::BuildScene(data, k, separator);
        // An empty string means the picture was written. On an error the loop stops, and the
        // pictures already written remain.
        const QString error =
            SavePicture(name, scene, StepCaption(data, scene, separator), language);
        if (!error.isEmpty()) {
            err << kProgram << " plot: " << error.toStdString() << "\n";
            return kExitUsage;
        }
        out << name.toStdString() << "\n";
    }
    out.flush();
    return kExitWritten;
}

}  // namespace ilp::ui
