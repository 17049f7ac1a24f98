// Qt's own dialogs behind the dialog seam, driven headless as a user would: the save dialog opens
// in the folder it is given with an empty name, a name typed without an extension gets that of
// the file type chosen, and the question before replacing a file defaults to No.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "ui/Dialogs.h"

using namespace ilp::ui;

namespace {

// Runs `act` on the first modal dialog of type T once it shows.
template <typename T>
void WhenShown(std::function<void(T*)> act) {
    // Heap-allocated and polling every 10 ms because the dialog's own exec blocks the caller: the
    // timer fires inside the dialog's nested event loop, so WhenShown must be called before the
    // blocking call.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Each tick checks the active modal widget; a modal of any other type is passed over and
        // the timer keeps polling.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs so the callback fires once even if `act` spins events;
            // deleteLater because the timer is still inside its own timeout signal.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

// The offscreen platform says at every dialog that it cannot pass size hints on; nothing else is
// hidden.
QtMessageHandler previousHandler = nullptr;
// Drops only this one exact message text and hands every other message to the handler that was
// installed before.
void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    previousHandler(type, context, message);
}

// Four types in this order: the `downs` column of the save test counts Down keys from the first,
// so 0 picks .tsk and 3 picks "All files (*)".
const QString kFilter = QStringLiteral("Test file (*.tsk);;LP (*.lp);;MPS (*.mps);;All files (*)");

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Keeps the earlier handler so that QuietSizeHints can pass all other messages on to it.
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietSizeHints); }

    void saveDialogAddsTheChosenTypesExtension_data() {
        QTest::addColumn<int>("downs");  // Down keys in the file type list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("fileType");
        QTest::newRow("first type") << 0 << "problem" << "problem.tsk" << "Test file (*.tsk)";
        QTest::newRow("LP") << 1 << "problem" << "problem.lp" << "LP (*.lp)";
        QTest::newRow("MPS") << 2 << "problem" << "problem.mps" << "MPS (*.mps)";
        QTest::newRow("all files") << 3 << "problem" << "problem" << "All files (*)";
        // The typed name already has an extension, so choosing LP adds nothing: "problem.tsk"
        // stays as typed.
        QTest::newRow("own extension") << 1 << "problem.tsk" << "problem.tsk" << "LP (*.lp)";
    }
    void saveDialogAddsTheChosenTypesExtension() {
        QFETCH(int, downs);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, fileType);
        QTemporaryDir dir;
        QString shownFolder;
        // Starts as "unset" so the empty-name check below also proves the callback ran.
        QString shownName = QStringLiteral("unset");
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            shownFolder = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // If the dialog's widgets are not found, rejecting ends the exec instead of leaving
            // the test waiting, and the comparisons below then fail.
            if (name == nullptr || types == nullptr) return dialog->reject();
            shownName = name->text();
            // The type is chosen before the name is typed, so the suffix comes from the type in
            // effect when Return is pressed.
            for (int i = 0; i < downs; ++i) QTest::keyClick(types, Qt::Key_Down);
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QtDialogs dialogs;
        QString selected;
        const QString result =
            dialogs.getSaveFileName(nullptr, QStringLiteral("Save"), dir.path(), kFilter, &selected);
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(shownName, QString());
        QCOMPARE(result, QDir(dir.path()).absoluteFilePath(chosen));
        QCOMPARE(selected, fileType);
    }

    void replacingDefaultsToNo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        // Enter answering false shows No is the default button; the key code 0 in the third row
        // stands for a click on Yes instead.
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Yes") << 0 << true;
    }
    void replacingDefaultsToNo() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QString shown;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            if (key != 0)
                QTest::keyClick(box, Qt::Key(key));
            else
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.confirm(nullptr, QStringLiteral("Save"), QStringLiteral("Replace?")), answer);
        QCOMPARE(shown, QStringLiteral("Replace?"));
    }

    void suffixOfAFileType_data() {
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("withSuffix");
        QTest::newRow("tsk") << "Test file (*.tsk)" << "/a/b" << "/a/b.tsk";
        // Only the first pattern gives the suffix: "*.html *.htm" yields ".html".
        QTest::newRow("first of two") << "Страница HTML (*.html *.htm)" << "/a/b" << "/a/b.html";
        QTest::newRow("all files") << "All files (*)" << "/a/b" << "/a/b";
        QTest::newRow("name with a dot") << "LP (*.lp)" << "/a/b.c" << "/a/b.c";
        // A dot in a folder name does not count as an extension, so "/a.d/b" still gets ".lp".
        QTest::newRow("dot in a folder only") << "LP (*.lp)" << "/a.d/b" << "/a.d/b.lp";
        QTest::newRow("no type") << "" << "/a/b" << "/a/b";
    }
    void suffixOfAFileType() {
        QFETCH(QString, fileType);
        QFETCH(QString, name);
        QFETCH(QString, withSuffix);
        QCOMPARE(AddDefaultSuffix(name, fileType), withSuffix);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
