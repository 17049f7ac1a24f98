// The seam between the windows and the desktop's modal dialogs: file dialogs, message boxes and
// the print dialog.
//
// The main window never calls QFileDialog or QMessageBox itself; it asks a DialogSeam. The real one
// shows Qt's dialogs. ScriptedDialogs answers from a script and records every message box, so the
// window's tests run headless and can check what the user would have been told.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace ilp::ui {

/// The icon of a message box.
enum class MessageKind {
    Error,        ///< the red error icon (conversion errors, file errors, "Задача неразрешима")
    Warning,
    Information,
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    /// A file to open; `start` is a folder or a file name the dialog starts at. An empty text when
    /// the user cancelled.
    virtual QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                                    const QString& filter) = 0;
    /// A file to write; as getOpenFileName. `selectedFilter`, when given, receives the file type
    /// the user chose in `filter`. A name typed without an extension gets the chosen type's
    /// extension (the caller adds it too: AddDefaultSuffix). The dialog does not ask before
    /// replacing an existing file: the caller asks through confirm, once the name is final.
    virtual QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                    const QString& filter, QString* selectedFilter = nullptr) = 0;
    /// A modal question with the buttons Yes and No; true for Yes. No is the default button.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
    /// A modal message box with one OK button.
    virtual void message(QWidget* parent, MessageKind kind, const QString& caption,
                         const QString& text) = 0;
    /// The print dialog: the user sets up `printer` (which printer, the pages, or a PDF file).
    /// True when the user chose to print, false when cancelled.
    virtual bool choosePrinter(QWidget* parent, const QString& title, QPrinter& printer) = 0;
};

/// Qt's own dialogs.
class QtDialogs final : public DialogSeam {
public:
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter, QString* selectedFilter = nullptr) override;
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override;
    void message(QWidget* parent, MessageKind kind, const QString& caption,
                 const QString& text) override;
    bool choosePrinter(QWidget* parent, const QString& title, QPrinter& printer) override;
};

/// The extension of a file type of a dialog's filter, "Test file (*.tsk)" → "tsk": that of its
/// first pattern; empty for "All files (*)" or a pattern without a plain extension.
QString FilterSuffix(const QString& fileType);
/// `name` with the extension of `fileType` when it has none of its own (as QFileDialog's default
/// suffix does); otherwise `name` itself.
QString AddDefaultSuffix(const QString& name, const QString& fileType);
/// Whether `name` may be written: no file has that name, or the user agrees to replace it (asked
/// through `dialogs`, in a box titled `title`).
bool MayReplace(DialogSeam& dialogs, QWidget* parent, const QString& title, const QString& name);

/// The folder of sample problems: `<program's folder>/../share/ilp-tutor/samples` when installed
/// (the path between the installed bin and share folders, as configured),
/// else `<current folder>/tests` when it holds a .tsk file (a run from the source tree); empty
/// when there is none.
QString FindSamplesFolder(const QString& programFolder, const QString& currentFolder);

/// The one instance of the real dialogs.
DialogSeam& RealDialogs();

/// Answers file dialogs from a queue and records message boxes and dialog requests.
class ScriptedDialogs final : public DialogSeam {
public:
    struct Box {
        MessageKind kind;
        QString caption;
        QString text;
    };
    struct Request {
        QString title;
        QString start;
        QString filter;
    };

    /// The next file dialog returns `name`; an empty name means "cancelled". With nothing queued a
    /// dialog is cancelled. `fileType` is the file type chosen in a save dialog (empty: the
    /// filter's first).
    void chooseFile(const QString& name, const QString& fileType = QString()) {
        answers_.append(Answer{name, fileType});
    }
    void cancelFile() { answers_.append(Answer{}); }
    /// The next question is answered Yes or No. With nothing queued a question is answered No.
    void answerConfirm(bool yes) { confirmAnswers_.append(yes); }
    /// The next print dialog prints into the PDF file `name`. With nothing queued a print dialog
    /// is cancelled.
    void printToPdf(const QString& name) { printAnswers_.append(name); }

    QList<Box> boxes;         ///< every message box, in order
    QList<Request> requests;  ///< every file dialog, in order
    QList<Box> questions;     ///< every question asked, in order
    QStringList printTitles;  ///< the title of every print dialog, in order

    QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter, QString* selectedFilter = nullptr) override;
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override;
    void message(QWidget* parent, MessageKind kind, const QString& caption,
                 const QString& text) override;
    bool choosePrinter(QWidget* parent, const QString& title, QPrinter& printer) override;

private:
    struct Answer {
        QString name;
        QString fileType;
    };
    Answer next(const QString& title, const QString& start, const QString& filter);
    QList<Answer> answers_;
    QList<bool> confirmAnswers_;
    QStringList printAnswers_;
};

}  // namespace ilp::ui
