#include "ui/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace ilp::ui {

QString QtDialogs::getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString QtDialogs::getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDialogs::message(QWidget* parent, MessageKind kind, const QString& caption,
                        const QString& text) {
    QMessageBox::Icon icon = QMessageBox::Critical;
    if (kind == MessageKind::Warning) icon = QMessageBox::Warning;
    if (kind == MessageKind::Information) icon = QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

DialogSeam& RealDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

QString ScriptedDialogs::next(const QString& title, const QString& start, const QString& filter) {
    requests.append({title, start, filter});
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

QString ScriptedDialogs::getOpenFileName(QWidget*, const QString& title, const QString& start,
                                         const QString& filter) {
    return next(title, start, filter);
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString& title, const QString& start,
                                         const QString& filter) {
    return next(title, start, filter);
}

void ScriptedDialogs::message(QWidget*, MessageKind kind, const QString& caption,
                              const QString& text) {
    boxes.append({kind, caption, text});
}

}  // namespace ilp::ui
