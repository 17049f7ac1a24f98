#include "ui/ReportExporter.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <ostream>
#include <streambuf>

#include "report/html_report.h"
#include "report/latex_report.h"
#include "texts/messages.h"
#include "ui/MainTexts.h"
#include "ui/ReportView.h"
#include "ui/SolveController.h"
#include "ui/Translation.h"

namespace ilp::ui {

using texts::Tr;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What stands at `name` that a report must not replace: a folder, or a pipe, a device or a socket
// (which QSaveFile would write into directly). Empty when the name may be written.
QString UnwritableTarget(const QString& name) {
    const QFileInfo info(name);
    if (info.isDir()) return FromUtf8(ilp::Text(ilp::Msg::FileIsFolder, CurrentLanguage()));
    if (info.exists() && !info.isFile())
        return FromUtf8(ilp::Text(ilp::Msg::FileNotRegular, CurrentLanguage()));
    return {};
}

// Why a file could not be written, in this program's words rather than Qt's English: Qt's own
// texts for a folder and an abandoned write, and the system's texts of an errno value.
QString SaveErrorText(const QFileDevice& file) {
    const ilp::Language language = CurrentLanguage();
    const QString qt = file.errorString();
    if (qt == QLatin1String("Filename refers to a directory"))
        return FromUtf8(ilp::Text(ilp::Msg::FileIsFolder, language));
    if (qt == QLatin1String("Writing canceled by application"))
        return FromUtf8(ilp::Text(ilp::Msg::FileWriteStopped, language));
    for (int error = 1; error < 256; ++error)
        if (qt == QString::fromLocal8Bit(std::strerror(error)))
            return FromUtf8(ilp::SystemErrorText(error, language));
    return qt;
}

QString Failed(const QString& name, const QString& reason) {
    return Tr(texts::kReportWriteFailed).arg(name, reason);
}

// A stream buffer that writes through to a device in blocks.
class DeviceStreamBuf final : public std::streambuf {
public:
    explicit DeviceStreamBuf(QIODevice& device) : device_(device) {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    ~DeviceStreamBuf() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const qint64 size = pptr() - pbase();
        const bool ok = size == 0 || device_.write(pbase(), size) == size;
        setp(buffer_, buffer_ + sizeof buffer_);
        return ok ? 0 : -1;
    }

private:
    QIODevice& device_;
    char buffer_[1 << 16];
};

}  // namespace

QString ReportExporter::write(const QString& name) {
    if (const QString refused = UnwritableTarget(name); !refused.isEmpty())
        return Failed(name, refused);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
        suffix == QLatin1String("tex"))
        return writeDocument(name, suffix == QLatin1String("tex"));
    return writeText(name);
}

QString ReportExporter::writeText(const QString& name) {
    // The report's UTF-8 as the view keeps it, ended by a line feed.
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && view_.byteCount() > 0) written = view_.writeUtf8(file) && file.write("\n", 1) == 1;
    if (written) written = file.commit();
    return written ? QString() : Failed(name, SaveErrorText(file));
}

QString ReportExporter::writeDocument(const QString& name, bool latex) {
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        DeviceStreamBuf buffer(file);
        std::ostream out(&buffer);
        const ilp::SolveOptions& options = solves_.lastRequest().options;
        const bool allIterations = solves_.lastAllIterations();
        const char separator = options.decimalSeparator;
        ilp::HtmlReport html(out, separator, allIterations, options.explain, options.language);
        ilp::LatexReport tex(out, separator, allIterations, options.explain, options.language);
        ilp::SolveObserver& writer = latex ? static_cast<ilp::SolveObserver&>(tex) : html;
        // The document says what the view shows; without a solve it is empty.
        switch (solves_.replay(writer)) {
            case SolveController::Replay::Cancelled:
                // Stopped by the user: no file, and nothing to tell.
                file.cancelWriting();
                return {};
            case SolveController::Replay::OutOfMemory:
                out.setstate(std::ios::badbit);
                break;
            case SolveController::Replay::Finished:
                break;
        }
        if (latex)
            tex.Finish();
        else
            html.Finish();
        out.flush();
        written = out.good() && file.error() == QFileDevice::NoError;
    }
    if (written) written = file.commit();
    return written ? QString() : Failed(name, SaveErrorText(file));
}

}  // namespace ilp::ui
