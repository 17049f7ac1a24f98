#include "ui/PlotCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "runner/solve_runner.h"
#include "problem_file/problem_file.h"
#include "algorithm/methods.h"
#include "texts/number_text.h"
#include "geometry/plot_geometry.h"
#include "algorithm/problem.h"
#include "ui/Resources.h"
#include "ui/PlotPicture.h"
#include "ui/Translation.h"
#include "runner/solve_command.h"

namespace ilp::ui {
namespace {

constexpr int kExitWritten = 0;
constexpr int kExitUsage = 2;
constexpr const char* kProgram = "ilp-tutor";

// The command's messages, marked for lupdate (context "PlotCommand"); T() gives them in the
// command's language.
const char* const kHelp = QT_TRANSLATE_NOOP("PlotCommand",
    "Использование:\n"
    "  ilp-tutor plot ФАЙЛ.tsk [--min] [--method N] [--max-passes N] [--step K | --all]\n"
    "                 [--lang ru|en] --out РИСУНОК.svg|РИСУНОК.png\n"
    "\n"
    "Решает задачу с двумя переменными и рисует её область, целые точки, целевую функцию\n"
    "и отсечения. Формат рисунка — по расширению: .svg или .png (иначе PNG).\n"
    "  --min            минимизировать (по умолчанию целевая функция максимизируется)\n"
    "  --method N       метод решения вместо указанного в файле (1–5, как в solve)\n"
    "  --max-passes N   предел числа проходов с отсечениями (по умолчанию 1000)\n"
    "  --step K         рисунок шага K: 0 — до первого отсечения, 1…N — отсечение K,\n"
    "                   N + 1 — итог (по умолчанию итог)\n"
    "  --all            рисунки всех шагов: РИСУНОК-0.svg, РИСУНОК-1.svg, …\n"
    "  --out ФАЙЛ       куда записать рисунок\n"
    "  --lang ru|en     язык подписей и сообщений (по умолчанию — по локали)\n"
    "Имена записанных файлов выводятся в стандартный вывод. Код завершения: 0 — рисунки\n"
    "записаны, 2 — неверные параметры, файл не прочитан, в задаче не две переменные или\n"
    "рисунок не удалось записать.\n");

std::string T(const char* text) {
    return QCoreApplication::translate("PlotCommand", text).toStdString();
}

// A message with its %1, %2 … replaced by `values`.
template <typename... Values>
std::string T(const char* text, const Values&... values) {
    return QCoreApplication::translate("PlotCommand", text)
        .arg(QString::fromStdString(std::string(values))...)
        .toStdString();
}

int UsageError(std::ostream& err, const std::string& text) {
    err << kProgram << " plot: " << text << "\n"
        << T(QT_TRANSLATE_NOOP("PlotCommand", "Справка:")) << " " << kProgram << " plot --help\n";
    return kExitUsage;
}

std::optional<int> ParseCount(std::string_view text, int least) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

struct Options {
    std::string file;
    std::string out;
    bool minimise = false;
    bool all = false;
    std::optional<int> method;
    std::optional<int> maxPasses;
    std::optional<int> step;
};

std::optional<int> Parse(int argc, char** argv, Options& o, std::ostream& out, std::ostream& err) {
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            out << T(kHelp);
            return kExitWritten;
        } else if (arg == "--min") {
            o.minimise = true;
        } else if (arg == "--all") {
            o.all = true;
        } else if (arg == "--method") {
            const auto text = value();
            const auto code = text ? ParseCount(*text, 1) : std::nullopt;
            if (!code || MethodByCode(*code) == nullptr)
                return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--method: нужен номер метода от 1 до 5.")));
            o.method = *code;
        } else if (arg == "--max-passes") {
            const auto text = value();
            const auto passes = text ? ParseCount(*text, 1) : std::nullopt;
            if (!passes)
                return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--max-passes: нужно целое число не меньше 1.")));
            o.maxPasses = *passes;
        } else if (arg == "--step") {
            const auto text = value();
            const auto step = text ? ParseCount(*text, 0) : std::nullopt;
            if (!step)
                return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--step: нужен номер шага, целое число от 0.")));
            o.step = *step;
        } else if (arg == "--out") {
            const auto text = value();
            if (!text || text->empty())
                return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "после --out нужно имя файла рисунка.")));
            o.out = std::string(*text);
        } else if (arg == "--lang") {
            // Read before the rest (LanguageOf); here only passed over.
            const auto text = value();
            if (!text || !LanguageFromCode(*text))
                return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--lang: нужно ru или en.")));
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "неизвестный параметр «%1»."), arg));
        } else if (haveFile) {
            return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "указано больше одного файла задачи.")));
        } else {
            o.file = std::string(arg);
            haveFile = true;
        }
    }
    if (!haveFile) return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "не указан файл задачи.")));
    if (o.out.empty())
        return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "не указан файл рисунка (--out).")));
    if (o.all && o.step)
        return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--step и --all вместе не указываются.")));
    return std::nullopt;
}

// The report is not wanted: the recorder takes the steps.
class QuietHost final : public SolverHost {
public:
    explicit QuietHost(std::string_view method) : method_(method) {}
    std::string_view MethodText() override { return method_; }
    bool PrintAllIterations() override { return false; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}

private:
    std::string_view method_;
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

// The language of the command: its --lang as the window reads it, else the locale's.
Language LanguageOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return FindLanguageArgument(arguments).language.value_or(LanguageFromEnvironment());
}

}  // namespace

bool WantsPlotCommand(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == "plot";
}

int PlotMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // Painting needs the application object; without a display, the offscreen platform. English
    // messages need it too, from the start.
    std::unique_ptr<QGuiApplication> app;
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    const auto makeApplication = [&] {
        if (QCoreApplication::instance() != nullptr) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(appArgc, appArgv);
    };
    // English messages and captions for this command only: its translator goes when it returns.
    const Language language = LanguageOf(argc, argv);
    std::unique_ptr<QTranslator> english;
    if (language == Language::English && CurrentLanguage() != Language::English) {
        makeApplication();
        LoadResources();
        english = std::make_unique<QTranslator>();
        if (english->load(QStringLiteral(":/i18n/ilp-tutor_en.qm")))
            QCoreApplication::installTranslator(english.get());
    }

    Options o;
    if (const auto exit = Parse(argc, argv, o, out, err)) return *exit;

    ReadOptions readOptions;
    const MethodInfo* chosen = o.method ? MethodByCode(*o.method) : nullptr;
    readOptions.callerMethodIsDaltonLlewellyn = chosen != nullptr && chosen->usesValueSets;
    const ReadResult read = ReadProblemFile(o.file, readOptions, language);
    if (!read.problem) {
        err << kProgram << " plot: "
            << (read.error ? read.error->message
                           : T(QT_TRANSLATE_NOOP("PlotCommand", "файл задачи не прочитан.")))
            << "\n";
        return kExitUsage;
    }
    const MethodInfo* method = MethodByCode(o.method.value_or(read.problem->methodCode));
    if (method == nullptr)
        return UsageError(
            err, T(QT_TRANSLATE_NOOP("PlotCommand", "в файле нет метода решения; укажите его параметром --method N.")));
    if (read.problem->n != 2) {
        err << kProgram << " plot: "
            << T(QT_TRANSLATE_NOOP("PlotCommand",
                                   "рисунок строится только для задач с двумя переменными, а в «%1» их %2."),
                 o.file, std::to_string(read.problem->n))
            << "\n";
        return kExitUsage;
    }
    const ProblemInput input = ToProblemInput(*read.problem, o.minimise);
    SolveOptions solveOptions;
    solveOptions.language = language;
    if (o.maxPasses) solveOptions.maxPasses = *o.maxPasses;
    QuietHost host(method->name);
    plot::PlotRecorder recorder(input.n);
    const SolveOutcome outcome = RunSolveCommand(input, host, solveOptions, &recorder);
    const plot::PlotData data = recorder.take();
    if (!data.recorded) {
        err << kProgram << " plot: " << T(QT_TRANSLATE_NOOP("PlotCommand", "задача не решена"))
            << (outcome.error.empty() ? std::string(".") : ": " + outcome.error) << "\n";
        return kExitUsage;
    }
    const int steps = plot::StepCount(data);
    if (o.step && *o.step >= steps) {
        return UsageError(err, T(QT_TRANSLATE_NOOP("PlotCommand", "--step %1: в этом решении шаги от 0 до %2."),
                                 std::to_string(*o.step), std::to_string(steps - 1)));
    }

    makeApplication();
    const char separator = DecimalSeparatorFromEnvironment();
    const QString target = QString::fromLocal8Bit(o.out.c_str());
    const int first = o.all ? 0 : o.step.value_or(steps - 1);
    const int last = o.all ? steps - 1 : first;
    for (int k = first; k <= last; ++k) {
        const QString name = o.all ? StepFileName(target, k, steps) : target;
        const plot::Scene scene = plot::BuildScene(data, k, separator);
        const QString error = SavePicture(name, scene, StepCaption(data, scene, separator), language);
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
