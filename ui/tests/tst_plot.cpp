// The picture of a two-variable solve: painted pixels where the geometry puts the region, the
// removed part, the cut and the background; stepping with the keys through the window's fourth
// tab; saving as PNG and SVG; and `ilp-tutor plot` writing one SVG per step.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "algorithm/methods.h"
#include "geometry/plot_geometry.h"
#include "problem_file/problem_file.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "texts/number_text.h"
#include "ui/PlotCommand.h"
#include "ui/PlotPage.h"
#include "ui/PlotPicture.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;
namespace plot = ilp::plot;
namespace colours = ilp::ui::plot_colours;

namespace {

/// max x1 + x2/4 with 2x1 + x2 <= 7: the relaxation's optimum (3.5, 0); the cut x1 <= 3 takes off
/// the triangle (3, 0), (3.5, 0), (3, 1). The view is [-1, 5] × [-1, 8].
plot::PlotData HandMadeSolve() {
    plot::PlotData data;
    data.recorded = true;
    data.method = ilp::MethodByCode(1);
    data.improving = {1, 0.25};
    data.constraints = {{2, 1, 7}};
    data.entered = 1;
    data.cuts = {{1, {1, 0, 3}, {3.5, 0}}};
    data.closed = true;
    data.status = ilp::SolveStatus::Finished;
    data.last = {3, 0};
    data.value = 3;
    return data;
}

QImage Render(const plot::Scene& scene, QSize size = QSize(900, 650)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);  // the painting must cover it all
    QPainter painter(&image);
    PaintScene(painter, QRectF(QPointF(0, 0), size), scene, QStringLiteral("caption"));
    return image;
}

QColor At(const QImage& image, const PlotLayout& layout, plot::Point p) {
    const QPointF at = layout.map(p);
    return image.pixelColor(qRound(at.x() - 0.5), qRound(at.y() - 0.5));
}

/// Whether some pixel within one of `p` has the colour.
bool Near(const QImage& image, const PlotLayout& layout, plot::Point p, const QColor& colour) {
    const QPointF at = layout.map(p);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(qRound(at.x() - 0.5) + dx, qRound(at.y() - 0.5) + dy) == colour)
                return true;
    return false;
}

/// max x1 + x2 with 2x1 + 2x2 <= 3 and x1 <= 5: the relaxation gives 1.5, cuts are needed.
void EnterProblemNeedingCuts(TForm1& f) {
    f.CFun->setCell(1, 1, "1");
    f.CFun->setCell(2, 1, "1");
    f.LFun->setCell(kB, 1, "3");
    f.LFun->setCell(1, 1, "2");
    f.LFun->setCell(2, 1, "2");
    f.LFun->setCell(kB, 2, "5");
    f.LFun->setCell(1, 2, "1");
}

QString Sample(const char* name) { return QStringLiteral(ILP_SOURCE_DIR "/tests/") + name; }

}  // namespace

class PlotTest : public QObject {
    Q_OBJECT

private slots:
    void pixelsOfRegionCutAndBackground();
    void keysStepTheCaption();
    void otherCountsSayWhyThereIsNoPicture();
    void savesPngAndSvg();
    void plotCommandWritesOneSvgPerStep();
    void plotCommandsTimeLimitBoundsTheDrawingToo();
    void plotCommandDrawsWhatTheWindowDraws_data();
    void plotCommandDrawsWhatTheWindowDraws();
    void plotCommandRefuses_data();
    void plotCommandRefuses();
    void picturesNeverReplaceWhatIsNotAFile_data();
    void picturesNeverReplaceWhatIsNotAFile();
    void aFailedWriteKeepsTheOldPicture_data();
    void aFailedWriteKeepsTheOldPicture();

private:
    QTemporaryDir dir_;
};

void PlotTest::pixelsOfRegionCutAndBackground() {
    const plot::PlotData data = HandMadeSolve();
    const plot::Scene cut = plot::BuildScene(data, 1, '.');
    QCOMPARE(cut.view.x1min, -1.0);
    QCOMPARE(cut.view.x1max, 5.0);
    QCOMPARE(cut.view.x2max, 8.0);
    const QImage image = Render(cut);
    const PlotLayout layout = LayoutFor(QRectF(0, 0, 900, 650), cut.view);
    // Inside the region, away from lines and integer points.
    QCOMPARE(At(image, layout, {1.5, 2.5}), colours::kRegion);
    QCOMPARE(At(image, layout, {0.5, 4.5}), colours::kRegion);
    // The triangle the cut takes off, at its centre.
    QCOMPARE(At(image, layout, {19.0 / 6, 1.0 / 3}), colours::kRemoved);
    // The cut line x1 = 3 above the region, and the background beside it.
    QVERIFY(Near(image, layout, {3, 4.5}, colours::kCurrentCut));
    QCOMPARE(At(image, layout, {4.5, 4.5}), colours::kBackground);
    QCOMPARE(At(image, layout, {4.2, 6.5}), colours::kBackground);
    // Below the x1 axis is no region.
    QCOMPARE(At(image, layout, {1.5, -0.5}), colours::kBackground);

    // The final picture: the triangle is gone from the region, the cut is an earlier cut now.
    const plot::Scene final = plot::BuildScene(data, 2, '.');
    const QImage after = Render(final);
    QCOMPARE(At(after, layout, {19.0 / 6, 1.0 / 3}), colours::kBackground);
    QCOMPARE(At(after, layout, {1.5, 2.5}), colours::kRegion);
    QVERIFY(Near(after, layout, {3, 4.5}, colours::kCut));
    QVERIFY(!Near(after, layout, {3, 4.5}, colours::kCurrentCut));

    // Before the cut: the whole relaxation is region and there is no cut line.
    const QImage before = Render(plot::BuildScene(data, 0, '.'));
    QCOMPARE(At(before, layout, {19.0 / 6, 1.0 / 3}), colours::kRegion);
    QVERIFY(!Near(before, layout, {3, 4.5}, colours::kCurrentCut));

    // Another size maps the same points to other pixels, and they are painted there.
    const QImage small = Render(cut, QSize(500, 380));
    const PlotLayout smallLayout = LayoutFor(QRectF(0, 0, 500, 380), cut.view);
    QCOMPARE(At(small, smallLayout, {1.5, 2.5}), colours::kRegion);
    QCOMPARE(At(small, smallLayout, {19.0 / 6, 1.0 / 3}), colours::kRemoved);
}

void PlotTest::keysStepTheCaption() {
    Window w;
    TForm1& f = *w.form;
    QCOMPARE(f.PageControl1->count(), 6);  // the picture, then the practice and the comparison
    QCOMPARE(f.PageControl1->tabText(3), QStringLiteral("     График     "));
    QCOMPARE(f.PageControl1->widget(3), static_cast<QWidget*>(f.TabSheet4));
    PlotPage* page = f.TabSheet4;
    QVERIFY(page->scene() == nullptr);
    QVERIFY(!page->SavePictureButton->isEnabled());

    EnterProblemNeedingCuts(f);
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    const int cuts = f.lastOutcome().cuts;
    QVERIFY(cuts >= 1);
    QCOMPARE(page->stepCount(), cuts + 2);
    // A solve shows its final picture.
    QCOMPARE(page->step(), cuts + 1);
    QVERIFY(page->caption().startsWith(QStringLiteral("Итог: x1 = ")));

    // F6 shows the picture page, whose keys then step.
    QCOMPARE(f.plot_menu->shortcut(), QKeySequence(Qt::Key_F6));
    QTest::keyClick(f.Res, Qt::Key_F6);
    QCOMPARE(f.PageControl1->currentWidget(), static_cast<QWidget*>(page));
    QTest::keyClick(page, Qt::Key_Home);
    QCOMPARE(page->step(), 0);
    QVERIFY(page->Caption->text().startsWith(QStringLiteral("До первого отсечения")));
    QVERIFY(!page->FirstStep->isEnabled());
    QVERIFY(!page->PreviousStep->isEnabled());
    QTest::keyClick(page, Qt::Key_Left);  // nothing before the first step
    QCOMPARE(page->step(), 0);
    QTest::keyClick(page, Qt::Key_Right);
    QCOMPARE(page->step(), 1);
    QVERIFY(page->Caption->text().startsWith(QStringLiteral("Отсечение 1 из %1: ").arg(cuts)));
    QVERIFY(page->scene() != nullptr);
    QCOMPARE(page->scene()->kind, plot::StepKind::Cut);
    QTest::keyClick(page, Qt::Key_End);
    QCOMPARE(page->step(), cuts + 1);
    QVERIFY(page->Caption->text().startsWith(QStringLiteral("Итог: ")));
    QVERIFY(!page->NextStep->isEnabled());
    QTest::keyClick(page, Qt::Key_Left);
    QVERIFY(page->Caption->text().startsWith(QStringLiteral("Отсечение %1 из %1: ").arg(cuts)));
    // The buttons step as the keys do.
    QTest::mouseClick(page->FirstStep, Qt::LeftButton);
    QCOMPARE(page->step(), 0);
    QTest::mouseClick(page->NextStep, Qt::LeftButton);
    QCOMPARE(page->step(), 1);
    QTest::mouseClick(page->LastStep, Qt::LeftButton);
    QCOMPARE(page->step(), cuts + 1);

    // The tab paints at its size without trouble.
    const QImage shot = page->Canvas->grab().toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), page->Canvas->size());
}

void PlotTest::otherCountsSayWhyThereIsNoPicture() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.goClick();
    QVERIFY(f.TabSheet4->scene() != nullptr);
    Retype(f.Var, QStringLiteral("3"));
    f.goClick();
    QCOMPARE(f.NVar(), 3);
    PlotPage* page = f.TabSheet4;
    QVERIFY(page->scene() == nullptr);
    QCOMPARE(page->Caption->text(),
             QStringLiteral(
                 "Рисунок строится только для задач с двумя переменными, а в этой задаче их 3."));
    QVERIFY(!page->SavePictureButton->isEnabled());
    QVERIFY(!page->NextStep->isEnabled());
    QTest::keyClick(page, Qt::Key_Home);
    QVERIFY(page->scene() == nullptr);
}

void PlotTest::savesPngAndSvg() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.goClick();
    PlotPage* page = f.TabSheet4;
    page->setStep(1);
    const plot::Scene scene = *page->scene();
    const std::string cut = scene.lines.back().text;
    QCOMPARE(scene.lines.back().kind, plot::LineKind::CurrentCut);

    const QString svg = QDir(dir_.path()).filePath(QStringLiteral("шаг.svg"));
    w.dialogs.chooseFile(svg);
    QTest::mouseClick(page->SavePictureButton, Qt::LeftButton);
    QVERIFY(w.dialogs.boxes.isEmpty());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = svgFile.readAll();
    QVERIFY(bytes.contains("<svg"));
    QVERIFY(bytes.contains(QByteArray::fromStdString(cut)));
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // A name without a picture's extension becomes a PNG.
    const QString base = QDir(dir_.path()).filePath(QStringLiteral("рисунок"));
    w.dialogs.chooseFile(base);
    page->savePictureClick();
    QVERIFY(w.dialogs.boxes.isEmpty());
    const QImage png(base + QStringLiteral(".png"));
    QCOMPARE(png.size(), kPictureSize);
    QCOMPARE(png.pixelColor(2, png.height() - 2), colours::kBackground);

    // The chosen type's extension; saving over a file asks first, and No writes nothing.
    const QString typed = QDir(dir_.path()).filePath(QStringLiteral("как SVG"));
    w.dialogs.chooseFile(typed, QStringLiteral("Рисунок SVG (*.svg)"));
    page->savePictureClick();
    QVERIFY(QFile::exists(typed + QStringLiteral(".svg")));
    QVERIFY(!QFile::exists(typed + QStringLiteral(".png")));
    QVERIFY(w.dialogs.questions.isEmpty());
    page->setStep(0);
    w.dialogs.chooseFile(svg);
    w.dialogs.answerConfirm(false);
    page->savePictureClick();
    QCOMPARE(w.dialogs.questions.size(), 1);
    QCOMPARE(w.dialogs.questions[0].text,
             QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(svg));
    svgFile.close();
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QCOMPARE(svgFile.readAll(), bytes);
    w.dialogs.chooseFile(svg);
    w.dialogs.answerConfirm(true);
    page->savePictureClick();
    QCOMPARE(w.dialogs.questions.size(), 2);
    svgFile.close();
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QVERIFY(svgFile.readAll() != bytes);  // the picture of step 0
    QVERIFY(w.dialogs.boxes.isEmpty());

    // A folder that does not exist: the error box names the file.
    const QString bad = QDir(dir_.path()).filePath(QStringLiteral("нет/рисунок.png"));
    w.dialogs.chooseFile(bad);
    page->savePictureClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
    QVERIFY(w.dialogs.boxes[0].text.contains(bad));
    // Cancelled: nothing happens.
    w.dialogs.cancelFile();
    page->savePictureClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
}

void PlotTest::plotCommandWritesOneSvgPerStep() {
    // The cuts of the same solve, in the same texts.
    const ilp::ReadResult read = ilp::ReadProblemFile(Sample("gomory1_small.tsk").toStdString());
    QVERIFY(read.problem.has_value());
    const ilp::ProblemInput input = ilp::ToProblemInput(*read.problem, false);
    struct Quiet : ilp::SolverHost {
        std::string_view MethodText() override { return ilp::MethodByCode(1)->name; }
        bool PrintAllIterations() override { return false; }
        void ClearReport() override {}
        void AddLine(std::string_view) override {}
        void ShowUnsolvable() override {}
    } host;
    plot::PlotRecorder recorder(2);
    (void)ilp::RunSolveCommand(input, host, {}, &recorder);
    const plot::PlotData data = recorder.take();
    QVERIFY(!data.cuts.empty());
    const char separator = ilp::DecimalSeparatorFromEnvironment();

    const QString out = QDir(dir_.path()).filePath(QStringLiteral("g1.svg"));
    const PlotRun run =
        RunPlot({Sample("gomory1_small.tsk").toStdString(), "--all", "--out", out.toStdString()});
    QCOMPARE(run.exit, 0);
    QVERIFY2(run.err.empty(), run.err.c_str());
    const QStringList names = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    const int steps = plot::StepCount(data);
    QCOMPARE(names.size(), steps);
    for (int k = 0; k < steps; ++k) {
        QCOMPARE(names[k], QDir(dir_.path()).filePath(QStringLiteral("g1-%1.svg").arg(k)));
        QFile file(names[k]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QXmlStreamReader xml(bytes);
        bool svgRoot = false;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot)
                svgRoot = xml.name() == QLatin1String("svg");
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(svgRoot);
        // Every cut made up to this step is in the picture with its inequality.
        const int shown = k == steps - 1 ? steps - 2 : k;
        for (int c = 0; c < shown; ++c) {
            const std::string text =
                plot::InequalityText(data.cuts[static_cast<std::size_t>(c)].h, separator);
            QVERIFY2(bytes.contains(QByteArray::fromStdString(text)), text.c_str());
        }
    }

    // The cuts' tags on their lines: "№1" in Russian, "#1" in English.
    const QString english = QDir(dir_.path()).filePath(QStringLiteral("en.svg"));
    const QString russian = QDir(dir_.path()).filePath(QStringLiteral("ru.svg"));
    QCOMPARE(RunPlot({Sample("gomory1_small.tsk").toStdString(), "--step", "1", "--lang", "en",
                      "--out", english.toStdString()})
                 .exit,
             0);
    QCOMPARE(RunPlot({Sample("gomory1_small.tsk").toStdString(), "--step", "1", "--lang", "ru",
                      "--out", russian.toStdString()})
                 .exit,
             0);
    for (const auto& [name, tag, foreign] :
         {std::tuple{english, QByteArray("#1"), QByteArray("№1")},
          std::tuple{russian, QByteArray("№1"), QByteArray("#1")}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains(">" + tag + "<"), qPrintable(name));
        QVERIFY2(!bytes.contains(">" + foreign), qPrintable(name));
    }

    // One step, as PNG.
    const QString png = QDir(dir_.path()).filePath(QStringLiteral("one.png"));
    const PlotRun one = RunPlot(
        {Sample("gomory1_small.tsk").toStdString(), "--step", "1", "--out", png.toStdString()});
    QCOMPARE(one.exit, 0);
    QCOMPARE(QImage(png).size(), kPictureSize);
}

// --time-limit bounds the whole command: a limit already past when the first picture is written
// ends the solve unfinished and lets no further picture begin; what was written stays, and the
// status is 3.
void PlotTest::plotCommandsTimeLimitBoundsTheDrawingToo() {
    const QString out = QDir(dir_.path()).filePath(QStringLiteral("t.svg"));
    const PlotRun run = RunPlot({Sample("gomory1_small.tsk").toStdString(), "--all", "--time-limit",
                                 "1e-9", "--lang", "en", "--out", out.toStdString()});
    QCOMPARE(run.exit, 3);
    QCOMPARE(QString::fromStdString(run.out),
             QDir(dir_.path()).filePath(QStringLiteral("t-0.svg")) + "\n");
    QVERIFY(QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("t-0.svg"))));
    QVERIFY(!QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("t-1.svg"))));
    QVERIFY2(run.err.find("the time (1e-09 s) ran out: 1 of 2 pictures were written.") !=
                 std::string::npos,
             run.err.c_str());
}

// The command line solves as the window does: the same final picture, byte for byte, from the
// window's Save and from `plot`, in exact arithmetic and for a file that minimises.
void PlotTest::plotCommandDrawsWhatTheWindowDraws_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("otherwise");  // plot options that draw another picture
    // Exact arithmetic takes the first algorithm's cut from row 0 first: other cuts.
    QTest::newRow("exact") << Sample("gomory1_small.tsk") << true << QStringList{};
    const QString lp = QDir(dir_.path()).filePath(QStringLiteral("least.lp"));
    QFile file(lp);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Minimize\n obj: x + y\nSubject To\n c1: 2 x + 2 y >= 3\n c2: x <= 5\n"
        "Generals\n x y\nEnd\n");
    file.close();
    QTest::newRow("the file's direction") << lp << false << QStringList{"--max"};
}

void PlotTest::plotCommandDrawsWhatTheWindowDraws() {
    QFETCH(QString, problem);
    QFETCH(bool, exact);
    QFETCH(QStringList, otherwise);
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(problem);
    f.openClick();
    QVERIFY(w.dialogs.boxes.isEmpty());
    f.Exact->setChecked(exact);
    f.goClick();
    PlotPage* page = f.TabSheet4;
    QVERIFY(page->scene() != nullptr);
    QCOMPARE(page->step(), page->stepCount() - 1);
    const QString saved = QDir(dir_.path()).filePath(QStringLiteral("window.svg"));
    w.dialogs.chooseFile(saved);
    w.dialogs.answerConfirm(true);
    page->savePictureClick();
    QVERIFY(w.dialogs.boxes.isEmpty());
    QFile windowFile(saved);
    QVERIFY(windowFile.open(QIODevice::ReadOnly));
    const QByteArray windowSvg = windowFile.readAll();

    const auto plotted = [&](const QStringList& more) {
        const QString out = QDir(dir_.path()).filePath(QStringLiteral("plot.svg"));
        std::vector<std::string> args{problem.toStdString(), "--decimal-separator", ".", "--out",
                                      out.toStdString()};
        for (const QString& option : more) args.push_back(option.toStdString());
        const PlotRun run = RunPlot(args);
        QFile file(out);
        return run.exit == 0 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QStringList same;
    if (exact) same << QStringLiteral("--exact");
    QCOMPARE(plotted(same), windowSvg);
    // Without the option that matches the window the picture is another one: the comparison
    // sees the difference.
    const QByteArray other = plotted(exact ? QStringList{} : otherwise);
    QVERIFY(!other.isEmpty());
    QVERIFY(other != windowSvg);
}

void PlotTest::plotCommandRefuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString out = QDir::temp().filePath(QStringLiteral("ilp-plot-never.svg"));
    QTest::newRow("three variables") << QStringList{Sample("gomory1_three.tsk"), "--out", out}
                                     << QStringLiteral("двумя переменными");
    QTest::newRow("step beyond the solve")
        << QStringList{Sample("gomory1_small.tsk"), "--step", "99", "--out", out}
        << QStringLiteral("--step 99");
    QTest::newRow("no --out") << QStringList{Sample("gomory1_small.tsk")}
                              << QStringLiteral("--out");
    QTest::newRow("--step with --all")
        << QStringList{Sample("gomory1_small.tsk"), "--all", "--step", "1", "--out", out}
        << QStringLiteral("--all");
    QTest::newRow("missing file") << QStringList{QStringLiteral("/nonexistent/x.tsk"), "--out", out}
                                  << QStringLiteral("x.tsk");
    // The options it shares with solve, read by the same parser, in plot's words.
    QTest::newRow("separator")
        << QStringList{Sample("gomory1_small.tsk"), "--decimal-separator", ";", "--out", out}
        << QStringLiteral(
               "ilp-tutor plot: --decimal-separator: нужна точка «.» или запятая «,».\n");
    QTest::newRow("method missing")
        << QStringList{Sample("gomory1_small.tsk"), "--out", out, "--method"}
        << QStringLiteral("ilp-tutor plot: --method: нужен номер метода от 1 до 5.\n");
    QTest::newRow("first fault first")
        << QStringList{Sample("gomory1_small.tsk"), "--fast", "--step", "x", "--out", out}
        << QStringLiteral(
               "ilp-tutor plot: неизвестный параметр «--fast».\n"
               "Справка: ilp-tutor plot --help\n");
    QTest::newRow("a file after --")
        << QStringList{"--out", out, "--", "-x.tsk"} << QStringLiteral("«-x.tsk»");
}

void PlotTest::plotCommandRefuses() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    std::vector<std::string> list;
    for (const QString& a : args) list.push_back(a.toStdString());
    const PlotRun run = RunPlot(list);
    QCOMPARE(run.exit, 2);
    QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
    QVERIFY(run.out.empty());
    QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("ilp-plot-never.svg"))));
}

// A pipe, a device or a folder under a picture's name stays what it is: the command refuses it as
// `convert` refuses it, and writes nothing.
void PlotTest::picturesNeverReplaceWhatIsNotAFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString fifo = QDir(dir_.path()).filePath(QStringLiteral("pipe.svg"));
    QVERIFY(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString folder = QDir(dir_.path()).filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkpath(folder));
    const QString notRegular = QStringLiteral("это не обычный файл (канал, устройство или сокет)");
    QTest::newRow("pipe") << fifo << notRegular;
    QTest::newRow("device") << QStringLiteral("/dev/null") << notRegular;
    QTest::newRow("folder") << folder << QStringLiteral("это папка, а не файл");
}

void PlotTest::picturesNeverReplaceWhatIsNotAFile() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
    const PlotRun run =
        RunPlot({Sample("gomory1_small.tsk").toStdString(), "--out", target.toStdString()});
    QCOMPARE(run.exit, 2);
    QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
    QVERIFY2(QString::fromStdString(run.err).contains(target), run.err.c_str());
    QVERIFY(run.out.empty());
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
}

// A write that fails part way (here: past the process's limit on a file's size, which root meets
// too) keeps the old picture, leaves no temporary file and says so, for SVG and PNG alike, on the
// command line and in the window.
void PlotTest::aFailedWriteKeepsTheOldPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("svg") << QStringLiteral("old.svg");
    QTest::newRow("png") << QStringLiteral("old.png");
}

void PlotTest::aFailedWriteKeepsTheOldPicture() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    const QByteArray old("the old picture\n");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    Window w;
    EnterProblemNeedingCuts(*w.form);
    w.form->goClick();
    PlotPage* page = w.form->TabSheet4;
    page->setStep(0);
    QVERIFY(page->scene() != nullptr);

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 200;  // less than any picture
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const PlotRun run =
        RunPlot({Sample("gomory1_small.tsk").toStdString(), "--out", target.toStdString()});
    w.dialogs.chooseFile(target);
    w.dialogs.answerConfirm(true);
    page->savePictureClick();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(run.exit, 2);
    QVERIFY(run.out.empty());
    const QString expected = QStringLiteral(
                                 "Не удаётся сохранить файл «%1»: файл слишком велик. "
                                 "Прежнее содержимое файла не изменено.")
                                 .arg(target);
    QCOMPARE(QString::fromStdString(run.err), QStringLiteral("ilp-tutor plot: ") + expected + "\n");
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
    QCOMPARE(w.dialogs.boxes[0].text, expected);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});

    // With room again, both write the picture in place of the old one.
    QCOMPARE(
        RunPlot({Sample("gomory1_small.tsk").toStdString(), "--out", target.toStdString()}).exit,
        0);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().size() > 1000);
}

QTEST_MAIN(PlotTest)
#include "tst_plot.moc"
