// The About window: its texts and layout, hiding and showing again, one instance over the main
// window, and the two links, recorded through the URL seam instead of reaching the desktop; a link
// without an address is left out.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

#include "ui/About.h"

using ilp::ui::TAbout_form;

namespace {

// Everything the window shows, read back from its controls.
QStringList Snapshot(const TAbout_form& form) {
    // The title comes first, then every label as objectName=text, then the memo text, the button
    // caption and whether the picture holds a pixmap. Two equal snapshots mean that nothing
    // visible changed.
    QStringList texts{form.windowTitle()};
    for (QLabel* label : form.findChildren<QLabel*>()) {
        texts << label->objectName() + '=' + label->text();
    }
    texts << form.Memo1->toPlainText() << form.close_about->text();
    texts << QString::number(form.Image1->pixmap().cacheKey() != 0);
    return texts;
}

// The addresses of the tests' windows (a top-level domain that is never registered).
#define TEST_HOME_PAGE "https://ilp-tutor.invalid/"
#define TEST_CONTACT "tutor@ilp-tutor.invalid"
// The Links are built with the home page first and the contact address second. The labels_data
// rows and the mailto checks expect these exact texts.
const TAbout_form::Links kTestLinks{QStringLiteral(TEST_HOME_PAGE), QStringLiteral(TEST_CONTACT)};

// The offscreen platform cannot raise windows and says so at every showOver; nothing else is hidden.
QtMessageHandler previousHandler = nullptr;
// Only this exact message is dropped. Every other message goes to the handler that was in place
// before initTestCase installed this one.
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()")) return;
    previousHandler(type, context, message);
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    // This runs once for the whole test run, so the handler stays installed across all test
    // functions.
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietRaise); }

    // Before each test function this builds a fresh main widget and a hidden About window that is
    // its child. Clicks are recorded in opened_ rather than sent to the desktop.
    void init() {
        main_ = std::make_unique<QWidget>();
        main_->setWindowTitle(QStringLiteral("main"));
        main_->setGeometry(120, 80, 676, 516);
        // The About window's parent is main_, so it is destroyed whenever main_ is reset.
        about_ = new TAbout_form(main_.get(), kTestLinks);
        about_->setUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
        opened_.clear();
    }
    void cleanup() {
        main_.reset();  // takes the About window with it
        // This clears the pointer so that nothing refers to the destroyed window after cleanup.
        about_ = nullptr;
    }

    // Because the minimum and maximum sizes equal the size, the window cannot be resized. It is a
    // non-modal tool window that stays hidden until showOver is called.
    void windowSettings() {
        QCOMPARE(about_->windowTitle(), QString::fromUtf8("От автора"));
        QCOMPARE(about_->objectName(), QStringLiteral("About_form"));
        QVERIFY(about_->isHidden());
        QVERIFY(!about_->isModal());
        QCOMPARE(about_->size(), QSize(399, 295));
        QCOMPARE(about_->minimumSize(), QSize(399, 295));
        QCOMPARE(about_->maximumSize(), QSize(399, 295));
        QCOMPARE(about_->windowType(), Qt::Tool);
        QVERIFY(about_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!about_->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(about_->parentWidget(), main_.get());
    }

    void picture() {
        QCOMPARE(about_->Image1->geometry(), QRect(5, 5, 204, 140));
        const QPixmap pixmap = about_->Image1->pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(204, 140));
        // The application icons must load from the resource file; help.png is 16x16.
        QVERIFY(!QPixmap(QStringLiteral(":/icons/app.png")).isNull());
        QCOMPARE(QPixmap(QStringLiteral(":/icons/help.png")).size(), QSize(16, 16));
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");  // invalid: the window's own text colour
        // A default QColor is invalid. The labels test reads that as "same colour as the window's
        // text".
        const QColor plain;
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        // Each row holds the label's object name, its text, its position, point size, bold,
        // underline and colour. The two link labels, Label7 and Label8, are underlined and blue.
        QTest::newRow("Label10") << "Label10" << QString::fromUtf8("Дополнение к курсовой работе")
                                 << QPoint(216, 72) << 10 << false << true << plain;
        QTest::newRow("Label3") << "Label3" << QString::fromUtf8("Программа для задач")
                                << QPoint(224, 128) << 10 << true << false << red;
        QTest::newRow("Label4") << "Label4"
                                << QString::fromUtf8("целочисленного линейного программирования")
                                << QPoint(32, 144) << 10 << true << false << red;
        QTest::newRow("Label6") << "Label6" << QString::fromUtf8("Адрес электронной почты:")
                                << QPoint(8, 232) << 10 << false << false << plain;
        QTest::newRow("Label7") << "Label7" << QStringLiteral(TEST_CONTACT)
                                << QPoint(192, 232) << 10 << false << true << blue;
        QTest::newRow("Label5") << "Label5" << QString::fromUtf8("Адрес в Интернет:")
                                << QPoint(8, 251) << 10 << false << false << plain;
        QTest::newRow("Label8") << "Label8" << QStringLiteral(TEST_HOME_PAGE)
                                << QPoint(192, 251) << 10 << false << true << blue;
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        auto* label = about_->findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->font().pointSize(), pointSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().underline(), underline);
        const QColor shown = label->palette().color(QPalette::WindowText);
        if (colour.isValid()) {
            QCOMPARE(shown, colour);
        } else {
            QCOMPARE(shown, about_->palette().color(QPalette::WindowText));
        }
        // The whole text fits inside the window.
        QVERIFY(label->sizeHint().width() <= label->width());
        QVERIFY(label->geometry().right() < about_->width());
        // Labels never take focus, which is why tabOrder counts only two focusable widgets.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void links() {
        QCOMPARE(about_->Label7->toolTip(), QString::fromUtf8("Написать мне письмо"));
        QCOMPARE(about_->Label8->toolTip(), QString::fromUtf8("Мой сайт"));
        // The pointing-hand cursor marks both link labels as clickable.
        QCOMPARE(about_->Label7->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about_->Label8->cursor().shape(), Qt::PointingHandCursor);
    }

    void memo() {
        QPlainTextEdit* memo = about_->Memo1;
        QCOMPARE(memo->geometry(), QRect(32, 168, 345, 65));
        QVERIFY(memo->isReadOnly());
        // Line by line, the trailing blanks of the first two included.
        const QStringList expected{
            QString::fromUtf8("Данная программа является приложением к курсовой работе и "),
            QString::fromUtf8("предназначена для нахождения решений задач целочисленного "),
            QString::fromUtf8("линейного программирования."),
        };
        // Splitting on '\n' compares the memo line by line, including the trailing blank kept at
        // the end of each of the first two lines.
        QCOMPARE(memo->toPlainText().split('\n'), expected);
        // Typing changes nothing.
        about_->showOver(main_.get());
        memo->setFocus();
        // Because the memo is read-only, the typed keys leave its text unchanged.
        QTest::keyClicks(memo, "abc");
        QCOMPARE(memo->toPlainText().split('\n'), expected);
    }

    void button() {
        QPushButton* ok = about_->close_about;
        QCOMPARE(ok->text(), QString::fromUtf8("\u041E\u041A"));  // Cyrillic О and К
        QCOMPARE(ok->geometry(), QRect(328, 264, 65, 25));
        QCOMPARE(ok->toolTip(), QString::fromUtf8("Закрыть"));
    }

    void tabOrder() {
        about_->showOver(main_.get());
        // After activation, focus starts on the OK button, and one Tab moves it to the memo.
        QVERIFY(QTest::qWaitForWindowActive(about_));
        QCOMPARE(QApplication::focusWidget(), about_->close_about);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about_->Memo1);
        // Only the button and the memo take focus.
        int focusable = 0;
        for (QWidget* child : about_->findChildren<QWidget*>()) {
            // StrongFocus includes the TabFocus bit, so any child reachable by Tab is counted
            // here.
            if (child->focusPolicy() & Qt::TabFocus) ++focusable;
        }
        QCOMPARE(focusable, 2);
    }

    void okAndCloseBoxHide_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("ОК") << true;
        QTest::newRow("close box") << false;
    }
    void okAndCloseBoxHide() {
        QFETCH(bool, byButton);
        // The snapshot is taken before the first showOver. Comparing it after the second showing
        // shows that hiding keeps every text as it was.
        const QStringList before = Snapshot(*about_);
        about_->showOver(main_.get());
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        // A QPointer becomes null when its object is deleted, so a non-null pointer proves that
        // the window was only hidden.
        QPointer<TAbout_form> alive(about_);
        if (byButton) {
            QTest::mouseClick(about_->close_about, Qt::LeftButton);
        } else {
            // close() returns true when the close event was accepted, which is the same path the
            // title-bar close box takes.
            QVERIFY(about_->close());  // what the window's close box asks for
        }
        QVERIFY(alive);  // hidden, not destroyed
        QVERIFY(about_->isHidden());
        // Neither way of closing the window may send an address to the opener.
        QVERIFY(opened_.empty());

        about_->showOver(main_.get());
        QVERIFY(about_->isVisible());
        QCOMPARE(Snapshot(*about_), before);
    }

    void webLinkOpensTheSite() {
        about_->showOver(main_.get());
        // A single left click on Label8 must give exactly one request, for the home page, and the
        // window must stay open afterwards.
        QTest::mouseClick(about_->Label8, Qt::LeftButton);
        QCOMPARE(opened_.size(), std::size_t{1});
        QCOMPARE(opened_[0].toString(), QStringLiteral(TEST_HOME_PAGE));
        QVERIFY(about_->isVisible());
    }

    void mailLinkStartsAMessage() {
        about_->showOver(main_.get());
        QTest::mouseClick(about_->Label7, Qt::LeftButton);
        QCOMPARE(opened_.size(), std::size_t{1});
        const QUrl& url = opened_[0];
        // The mail link adds a fixed subject as the query. The path holds the bare contact
        // address, without the scheme.
        QCOMPARE(url.toString(), QStringLiteral("mailto:" TEST_CONTACT "?subject=About_TSK"));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral(TEST_CONTACT));
        QCOMPARE(url.query(), QStringLiteral("subject=About_TSK"));
    }

    // A link whose address is empty is not shown, nor is its caption, and clicking where it would
    // be opens nothing; the other link stays as it is.
    void emptyAddressLeavesTheLinkOut_data() {
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("contact");
        QTest::newRow("neither") << QString() << QString();
        QTest::newRow("home page only") << QStringLiteral(TEST_HOME_PAGE) << QString();
        QTest::newRow("contact only") << QString() << QStringLiteral(TEST_CONTACT);
    }
    void emptyAddressLeavesTheLinkOut() {
        QFETCH(QString, homePage);
        QFETCH(QString, contact);
        // The links are fixed when the window is built, so each row rebuilds both windows.
        // Resetting main_ first destroys the window made by init.
        main_.reset();
        main_ = std::make_unique<QWidget>();
        about_ = new TAbout_form(main_.get(), {homePage, contact});
        about_->setUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
        about_->showOver(main_.get());
        QVERIFY(QTest::qWaitForWindowExposed(about_));

        // Each caption label, Label5 or Label6, is shown or hidden together with its link label,
        // Label8 or Label7.
        QCOMPARE(about_->Label8->isVisible(), !homePage.isEmpty());
        QCOMPARE(about_->Label5->isVisible(), !homePage.isEmpty());
        QCOMPARE(about_->Label7->isVisible(), !contact.isEmpty());
        QCOMPARE(about_->Label6->isVisible(), !contact.isEmpty());
        for (QLabel* label : about_->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            // No visible label may show placeholder text, and only the contact label may contain
            // an "@".
            QVERIFY2(!label->text().contains(QStringLiteral("example")), qPrintable(label->text()));
            QVERIFY(!label->text().contains(QStringLiteral("@")) || label == about_->Label7);
        }
        // The handlers are called directly, so this also checks that a hidden link opens nothing.
        // Label7Click runs first, so the contact's mailto address comes before the home page in
        // the expected list.
        about_->Label7Click();
        about_->Label8Click();
        std::vector<QUrl> expected;
        if (!contact.isEmpty())
            expected.emplace_back(QStringLiteral("mailto:" TEST_CONTACT "?subject=About_TSK"));
        if (!homePage.isEmpty()) expected.emplace_back(homePage);
        QCOMPARE(opened_, expected);
        if (!homePage.isEmpty()) {
            // A real left click on the visible home-page label must also give exactly one request.
            opened_.clear();
            QTest::mouseClick(about_->Label8, Qt::LeftButton);
            QCOMPARE(opened_, std::vector<QUrl>{QUrl(homePage)});
        }
    }

    // The build's own settings: empty unless set when configuring, never a placeholder.
    void builtInLinksAreNoPlaceholders() {
        // BuiltInLinks returns the addresses the build was configured with. A window built without
        // explicit links, as on the next lines, uses them.
        const TAbout_form::Links links = TAbout_form::BuiltInLinks();
        QVERIFY(!links.homePage.contains(QStringLiteral("example.org")));
        QVERIFY(!links.contactAddress.contains(QStringLiteral("example.org")));
        // A window with no parent is allowed here; it is destroyed when the test function returns.
        TAbout_form form(nullptr);
        QCOMPARE(form.Label8->isHidden(), links.homePage.isEmpty());
        QCOMPARE(form.Label7->isHidden(), links.contactAddress.isEmpty());
        for (const QString& text : Snapshot(form))
            QVERIFY(!text.contains(QStringLiteral("example.org")));
    }

    void onlyLeftClicksOnTheLinksCount() {
        about_->showOver(main_.get());
        // Right and middle clicks on the links, and left clicks on the captions and the heading,
        // must all be ignored.
        QTest::mouseClick(about_->Label7, Qt::RightButton);
        QTest::mouseClick(about_->Label8, Qt::MiddleButton);
        QTest::mouseClick(about_->Label6, Qt::LeftButton);
        QTest::mouseClick(about_->Label5, Qt::LeftButton);
        QTest::mouseClick(about_->Label10, Qt::LeftButton);
        QVERIFY(opened_.empty());
        // Each left click is one request.
        QTest::mouseClick(about_->Label8, Qt::LeftButton);
        QTest::mouseClick(about_->Label8, Qt::LeftButton);
        QCOMPARE(opened_.size(), std::size_t{2});
    }

    void shownOverTheMainWindowOnce() {
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        about_->showOver(main_.get());
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        const QRect over = main_->geometry();
        const QRect about = about_->geometry();
        // The centres may differ by one pixel because centring an odd difference in width or
        // height rounds.
        QVERIFY(qAbs(about.center().x() - over.center().x()) <= 1);
        QVERIFY(qAbs(about.center().y() - over.center().y()) <= 1);
        // The About window is not modal, so the main window stays enabled and there is no active
        // modal widget.
        QVERIFY(main_->isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Shown again while visible: still the one window, where the user left it.
        about_->move(about_->pos() + QPoint(30, 20));
        const QPoint moved = about_->pos();
        about_->showOver(main_.get());
        QCOMPARE(about_->pos(), moved);
        int aboutWindows = 0;
        // A Tool window with a parent still counts as a top-level widget, so it appears in this
        // list.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TAbout_form*>(w) != nullptr) ++aboutWindows;
        }
        QCOMPARE(aboutWindows, 1);
        QVERIFY(about_->isVisible());
        // Activation can arrive through later events, so the check is retried until it passes or
        // times out.
        QTRY_COMPARE(QApplication::activeWindow(), about_);

        // Hidden and shown again: back over the centre.
        about_->close_aboutClick();
        main_->move(main_->pos() + QPoint(40, 10));
        about_->showOver(main_.get());
        QVERIFY(qAbs(about_->geometry().center().x() - main_->geometry().center().x()) <= 1);
        QVERIFY(qAbs(about_->geometry().center().y() - main_->geometry().center().y()) <= 1);
    }

    void globalFollowsTheInstance() {
        // The global must read null again once the window it refers to is destroyed together with
        // its parent.
        ilp::ui::About_form = about_;
        main_.reset();
        about_ = nullptr;
        QCOMPARE(ilp::ui::About_form, nullptr);
    }

private:
    std::unique_ptr<QWidget> main_;
    TAbout_form* about_ = nullptr;
    // Every address handed to the URL opener, in order; init clears it before each test function.
    std::vector<QUrl> opened_;
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup called around every one.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
