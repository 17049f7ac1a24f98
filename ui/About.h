// The About window ("От автора"): a picture, a short description of the program and two links for
// reaching its author, the e-mail address and the web site. It is created hidden at start-up, after
// the main window, and shown without blocking the main window by the menu item "От автора".
//
// The addresses are build settings (ILP_CONTACT_ADDRESS, ILP_HOME_PAGE); a link whose address is
// empty is left out, with its caption. The links go to the desktop through a UrlOpener, which
// tests replace to record what would have been opened.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/UrlOpener.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ilp::ui {

class TAbout_form : public QDialog {
    Q_OBJECT

public:
    /// The addresses of the links; an empty one is not shown.
    struct Links {
        QString homePage;        ///< a web address
        QString contactAddress;  ///< an e-mail address
    };
    /// The build's settings ILP_HOME_PAGE and ILP_CONTACT_ADDRESS.
    static Links BuiltInLinks();

    /// `mainWindow` becomes the owner: the About window stays above it and goes with it.
    explicit TAbout_form(QWidget* mainWindow = nullptr, const Links& links = BuiltInLinks());
    ~TAbout_form() override;

    /// The e-mail address and the web address shown by the links.
    QString AuthorEmail() const { return links_.contactAddress; }
    QString AuthorSite() const { return links_.homePage; }
    /// The mail URI of the e-mail link: "mailto:" + address + "?subject=About_TSK".
    QString MailUri() const;

    /// Shows the window without blocking `mainWindow` and brings it to the front. A hidden window is
    /// first placed over the centre of `mainWindow` (when given); one already shown stays where the
    /// user put it. There is only ever this one instance.
    void showOver(QWidget* mainWindow);

    /// Replaces the way addresses reach the desktop (tests record them).
    void setUrlOpener(UrlOpener opener);

    // Controls, named as their object names.
    QLabel* Image1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* close_about = nullptr;

public slots:
    /// "ОК": closes the window, which hides it; the menu shows it again.
    void close_aboutClick();
    /// The web link: opens the home page (nothing without one).
    void Label8Click();
    /// The e-mail link: starts a new message to the contact address with the subject "About_TSK"
    /// (nothing without one).
    void Label7Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// On QEvent::LanguageChange the texts are set again in the new language.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Links links_;
    UrlOpener openUrl_;
};

/// The one About window of the application, created hidden at start-up (null before that).
extern TAbout_form* About_form;

}  // namespace ilp::ui
