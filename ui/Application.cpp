// Start-up: the application object, the main window Form1 and the hidden About window, the
// message loop, and the error box for an error that escapes the loop.
#include "ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "texts/language.h"
#include "texts/messages.h"
#include "texts/number_text.h"
#include "ui/About.h"
#include "ui/Dialogs.h"
#include "ui/Main.h"
#include "ui/MainTexts.h"
#include "ui/Resources.h"
#include "ui/Translation.h"
#include "ui/WindowMemory.h"

namespace ilp::ui {
namespace {

QString Title() { return texts::Tr(texts::kAppTitle); }

// The error box's text: the message, then "." unless it is empty or already ends with a
// character whose code is at most that of ".".
QString ErrorBoxText(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back().unicode() > u'.') text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title(), ErrorBoxText(message), QMessageBox::Ok);
    box.exec();
}

QString MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("TForm1", "Непредвиденная ошибка");
    }
}

// The window's handlers catch the errors they expect. Should anything else be thrown while an
// event is handled, Qt cannot carry it through its event loop: it is kept here, the loop is ended,
// and the error is shown once the loop has returned.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!escaped_) {
                escaped_ = std::current_exception();
                QCoreApplication::exit(1);
            }
            return false;
        }
    }

    std::exception_ptr escaped() const { return escaped_; }

private:
    std::exception_ptr escaped_;
};

}  // namespace

std::optional<QString> FileArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--lang")) {
            ++i;
            continue;
        }
        if (!arguments[i].startsWith(QLatin1Char('-'))) {
            return QFileInfo(arguments[i]).absoluteFilePath();
        }
    }
    return std::nullopt;
}

namespace {

// The desktop's dialogs, except that the first Open dialog may be answered in advance: a file
// named on the command line is loaded by the Open command itself, with its checks and its error
// box, as if the user had chosen it.
class StartupDialogs final : public DialogSeam {
public:
    void answerNextOpen(const QString& fileName) { pending_ = fileName; }

    QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override {
        if (pending_) {
            const QString answer = *pending_;
            pending_.reset();
            return answer;
        }
        return RealDialogs().getOpenFileName(parent, title, start, filter);
    }
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter, QString* selectedFilter = nullptr) override {
        return RealDialogs().getSaveFileName(parent, title, start, filter, selectedFilter);
    }
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override {
        return RealDialogs().confirm(parent, caption, text);
    }
    void message(QWidget* parent, MessageKind kind, const QString& caption,
                 const QString& text) override {
        RealDialogs().message(parent, kind, caption, text);
    }
    bool choosePrinter(QWidget* parent, const QString& title, QPrinter& printer) override {
        return RealDialogs().choosePrinter(parent, title, printer);
    }

private:
    std::optional<QString> pending_;
};

// Why the window cannot open here, or nothing when it can: Qt ends the process (SIGABRT) when no
// platform plugin can start, so a start without a display is caught before Qt is. A platform named
// by QT_QPA_PLATFORM or -platform is Qt's to judge; otherwise Linux desktops name their display in
// DISPLAY (X11) or WAYLAND_DISPLAY.
std::optional<std::string> NoDisplay(int argc, char** argv) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return std::nullopt;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return std::nullopt;
    // Qt is not there yet to translate: --lang, else the locale's rule.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const Language language =
        FindLanguageArgument(arguments).language.value_or(LanguageFromEnvironment());
    return Message(Msg::WindowNoDisplay, language, {"ilp-tutor"}) + "\n";
}

}  // namespace

int RunApplication(int argc, char** argv) {
    if (const std::optional<std::string> reason = NoDisplay(argc, argv)) {
        std::fputs(reason->c_str(), stderr);
        return kExitNoDisplay;
    }
    Application app(argc, argv);
    LoadResources();
    // The settings file is ~/.config/ilp-tutor/ilp-tutor.conf (UserSettings names it the same).
    QApplication::setOrganizationName(QStringLiteral("ilp-tutor"));
    QApplication::setApplicationName(QStringLiteral("ilp-tutor"));
    QApplication::setApplicationVersion(QStringLiteral(ILP_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));

    // The language: --lang ru|en for this run, else the menu's stored choice, else the locale.
    const LanguageArgument language = FindLanguageArgument(QApplication::arguments());
    if (language.given && !language.language) {
        std::cerr << "ilp-tutor: --lang: ожидается ru или en, а не «" << language.value.toStdString()
                  << "» / expected ru or en\n";
        return 2;
    }
    SetLanguage(StartupLanguage(language.language));

    int status = 0;
    std::exception_ptr escaped;
    {
        StartupDialogs dialogs;  // outlives the window
        std::unique_ptr<TForm1> mainWindow;
        try {
            // The regional decimal separator is read once, here, for the whole session.
            const char separator = ilp::DecimalSeparatorFromEnvironment();
            mainWindow = std::make_unique<TForm1>(nullptr, &dialogs);
            Form1 = mainWindow.get();
            Form1->setDecimalSeparator(separator);
            // The size, place, recent files, method and switches of the last run.
            Form1->remember(UserSettings());
            // The About window belongs to the main window: it stays above it, hidden until the
            // menu shows it, and goes with it.
            About_form = new TAbout_form(Form1);
            Form1->show();
            if (const std::optional<QString> file = FileArgument(QApplication::arguments())) {
                dialogs.answerNextOpen(*file);
                Form1->openClick();
            }
            status = app.exec();
            escaped = app.escaped();
        } catch (...) {
            escaped = std::current_exception();
        }
        if (escaped) {
            status = 1;
            ShowErrorBox(MessageOf(escaped));
        }
        mainWindow.reset();
        Form1 = nullptr;
        About_form = nullptr;  // went with the main window
    }
    return status;
}

}  // namespace ilp::ui
