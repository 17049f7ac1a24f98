// The seam between the windows and the desktop's modal dialogs: file dialogs and message boxes.
//
// The main window never calls QFileDialog or QMessageBox itself; it asks a DialogSeam. The real one
// shows Qt's dialogs. ScriptedDialogs answers from a script and records every message box, so the
// window's tests run headless and can check what the user would have been told.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
    /// A file to write; as getOpenFileName. The dialog adds no extension and does not ask before
    /// replacing an existing file (the caller writes it atomically).
    virtual QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                    const QString& filter) = 0;
    /// A modal message box with one OK button.
    virtual void message(QWidget* parent, MessageKind kind, const QString& caption,
                         const QString& text) = 0;
};

/// Qt's own dialogs.
class QtDialogs final : public DialogSeam {
public:
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    void message(QWidget* parent, MessageKind kind, const QString& caption,
                 const QString& text) override;
};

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
    /// dialog is cancelled.
    void chooseFile(const QString& name) { answers_.append(name); }
    void cancelFile() { answers_.append(QString()); }

    QList<Box> boxes;         ///< every message box, in order
    QList<Request> requests;  ///< every file dialog, in order

    QString getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                            const QString& filter) override;
    void message(QWidget* parent, MessageKind kind, const QString& caption,
                 const QString& text) override;

private:
    QString next(const QString& title, const QString& start, const QString& filter);
    QStringList answers_;
};

}  // namespace ilp::ui
