// The password gate end to end: a real game folder, a real HTTP server on 127.0.0.1 for
// the visitor counter, the real password window and tablet, a recording browser.
#include "GateFixture.h"
#include "Mouse.h"
#include "kit/ImageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>

// Each test builds its own Gate, prepares the server's answer and the settings file, opens the
// window and puts text into the field. No button confirms the password: the change that makes the
// field equal to it starts the whole entry, and the tests read the results straight afterwards
// without waiting. Whatever an entry needs must therefore be in place before the last character is
// typed. The results are read from the recorded error messages, requests and navigations, from the
// tablet's labels, and from AzureCrypt.dat, whose stored number decides between a first and a
// later entry.
class PasswordGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowLayout();
    // Qt Test runs a slot ending in _data before the test of the same name and then calls the test
    // once per row, so the two names must change together.
    void firstEntryFetchesTheCounter_data();
    void firstEntryFetchesTheCounter();
    void passwordTypedOrPasted_data();
    void passwordTypedOrPasted();
    void secondEntryShowsTheStoredNumber();
    void unusableSiteBaseWithAStoredNumber();
    void failures_data();
    void failures();
    void newAttemptAfterAFailure();
    void readOnlySettingsFile();
    void wrongTexts_data();
    void wrongTexts();
    void withoutAConfiguredHashTheGateStaysShut();
    void exitKeepsTheTypedCharactersAndTheFocus();
    void enterAndEscapeDoNothing();
    void storedTextThatIsNotANumber();
    void congratulationLineFollowsTheNumber();
    void searchButtonSendsTheFieldTextAsItStands_data();
    void searchButtonSendsTheFieldTextAsItStands();
};

// The layout is read before the window is shown, so it must be complete once the program has been
// made.
void PasswordGateTest::windowLayout()
{
    Gate g;
    browser::PasswordWindow& w = *g.passwordWindow;
    QCOMPARE(w.windowTitle(), QString("WEB Browser - Child protection"));
    QCOMPARE(w.size(), QSize(317, 152));
    const auto* required = FindControl<QLabel>(w, "passwordRequiredLabel");
    auto* protection = FindControl<QGroupBox>(w, "childProtectionGroup");
    const auto* prompt = FindControl<QLabel>(w, "passwordPromptLabel");
    QLineEdit* edit = g.passwordEdit();
    QPushButton* exitButton = g.exitButton();
    QCOMPARE(required->text(), QString("A password is required to use the WEB Browser!"));
    QCOMPARE(protection->title(), QString(" Child protection "));
    QCOMPARE(prompt->text(), QString("Please, type in the password:"));
    QCOMPARE(exitButton->text(), QString("Exit"));
    QCOMPARE(required->geometry(), QRect(8, 8, 267, 13));
    // The parent is checked along with the geometry because the field's position counts from the
    // corner of the group box, not of the window.
    QCOMPARE(edit->parentWidget(), protection);
    QCOMPARE(edit->geometry(), QRect(12, 37, 277, 21));
    QCOMPARE(exitButton->geometry(), QRect(72, 111, 168, 33));
    QVERIFY(required->font().bold() && prompt->font().bold() && exitButton->font().bold());
    QVERIFY(!edit->font().bold());
    // Tab leads from the field straight to the exit button.
    QCOMPARE(edit->nextInFocusChain(), exitButton);

    // Every character a star, however many.
    g.open();
    // No beginning of this text equals the password, so typing it never starts an entry, which
    // would empty the field. The length also shows that the field does not cut the text at the
    // password's eight characters.
    const QString longText(300, QLatin1Char('9'));
    g.type(longText);
    QCOMPARE(edit->text(), longText);
    QCOMPARE(edit->displayText(), QString(300, QLatin1Char('*')));
}

// `counter` is the body the server sends and `shown` the number after this visitor is added.
// Blanks in front, a sign and two hexadecimal spellings are all accepted.
void PasswordGateTest::firstEntryFetchesTheCounter_data()
{
    QTest::addColumn<QByteArray>("counter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("41") << QByteArray("41") << "42";
    QTest::newRow("blanks before") << QByteArray("  41") << "42";
    QTest::newRow("plus sign") << QByteArray("+41") << "42";
    // Hexadecimal 29 is 2 * 16 + 9 = 41, so both hexadecimal rows end at 42 like the plain one.
    QTest::newRow("dollar hex") << QByteArray("$29") << "42";
    QTest::newRow("0x hex") << QByteArray("0x29") << "42";
    QTest::newRow("zero") << QByteArray("0") << "1";
    QTest::newRow("negative") << QByteArray("-5") << "-4";
}

// Follows one successful first entry through all its effects: one request, the number on the
// screen, one navigation, an emptied field, a hidden window and a new settings file.
void PasswordGateTest::firstEntryFetchesTheCounter()
{
    QFETCH(QByteArray, counter);
    QFETCH(QString, shown);
    Gate g;
    // Without a settings file there is no stored number, and that is what sends the entry to the
    // server.
    QVERIFY(!g.game.exists("AzureCrypt.dat"));
    g.serveCounter(counter);
    g.open();
    g.type(kPassword);

    // Compared first, so that an entry that failed shows its own message here instead of a
    // puzzling mismatch further down.
    QCOMPARE(g.fakes.errors.messages, QStringList());
    QCOMPARE(g.server.requests.size(), 1);
    QCOMPARE(g.server.requests.first().path(), kCounterPath);
    QCOMPARE(g.visitorNumber()->text(), shown);
    QVERIFY(!g.page()->isHidden());
    // A first entry opens hieroglyph.php; an entry with a stored number opens hieroglifa.jpg
    // instead, as secondEntryShowsTheStoredNumber checks.
    QCOMPARE(g.fakes.browser.navigations,
             QList<QUrl>{QUrl(g.address("/kestravale/szamlalo/hieroglyph.php"))});
    QCOMPARE(g.passwordEdit()->text(), QString());
    QVERIFY(g.passwordWindow->isHidden());
    // No settings file before: the write makes it, with its section and key.
    QCOMPARE(g.game.read("AzureCrypt.dat"), "[Info]\r\nORBnet LIVE=" + shown.toLatin1() + "\r\n");
}

void PasswordGateTest::passwordTypedOrPasted_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("typed digit by digit") << false;
    QTest::newRow("pasted at once") << true;
}

// Both ways of filling the field must lead to the same entry, since it hangs on the field's text
// and not on single keys.
void PasswordGateTest::passwordTypedOrPasted()
{
    QFETCH(bool, pasted);
    Gate g;
    g.serveCounter("41");
    g.open();
    // Counts how often the text changes. Typed: seven digits, the eighth, then the emptying, 9 in
    // all. Pasted: one change for the whole text and one for the emptying, 2 in all. A further
    // change would mean that the entry touches the field more than once.
    QSignalSpy changes(g.passwordEdit(), &QLineEdit::textChanged);
    if (pasted) {
        // The paste goes through the application's real clipboard, so the text put here replaces
        // what was on it.
        QApplication::clipboard()->setText(kPassword);
        QTest::keySequence(g.passwordEdit(), QKeySequence::Paste);
    } else {
        g.type(kPassword.left(7));
        // Seven digits: nothing yet.
        QVERIFY(g.passwordWindow->isVisible());
        QCOMPARE(g.server.requests.size(), 0);
        g.type(kPassword.right(1));
    }
    QVERIFY(g.passwordWindow->isHidden());
    QCOMPARE(g.storedNumber(), QString("42"));
    // The emptying of the field is a change too.
    QCOMPARE(changes.count(), pasted ? 2 : 9);
    // Each recorded change carries the new text; the one with an empty text is the emptying after
    // the entry.
    QVERIFY(changes.contains(QVariantList{QString()}));
}

// Two entries in one program run. The first stores 42, and the second must take it from the
// settings file without asking the server.
void PasswordGateTest::secondEntryShowsTheStoredNumber()
{
    Gate g;
    g.serveCounter("41");
    g.open();
    g.type(kPassword);
    QCOMPARE(g.storedNumber(), QString("42"));

    // The power button hides the screen; the web icon asks again.
    mouse::Click(FindControl(*g.tabletWindow, "powerButton"));
    QVERIFY(g.page()->isHidden());
    g.serveCounter("99"); // a changed counter is never fetched again
    g.open();
    g.type(kPassword);

    // Requests, navigations and views add up over both entries: still one request, but two
    // navigations, both in the single browser view made for the first.
    QCOMPARE(g.server.requests.size(), 1);
    QCOMPARE(g.visitorNumber()->text(), QString("42"));
    QVERIFY(!g.page()->isHidden());
    QCOMPARE(g.fakes.browser.navigations.size(), 2);
    QCOMPARE(g.fakes.browser.navigations.last(), QUrl(g.address("/kestravale/hieroglifa.jpg")));
    QCOMPARE(g.fakes.browser.viewsMade, 1);
    QCOMPARE(g.storedNumber(), QString("42"));
    QVERIFY(g.passwordWindow->isHidden());
    QCOMPARE(g.fakes.errors.messages, QStringList());
}

// With a number stored there is no counter to fetch, yet the site base is still checked, because
// the page to open is built from it. The refusal comes before anything is shown: the label keeps
// its initial 0 and the page stays hidden.
void PasswordGateTest::unusableSiteBaseWithAStoredNumber()
{
    Gate g(TestPasswordHash(), [](const HttpTestServer&) { return "javascript:alert(1)"; });
    // Written after the program has started, which works because the stored number is read at the
    // entry. The site base is different: it has to be in the configuration before the start.
    g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=42\r\n");
    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages.size(), 1);
    QVERIFY2(g.fakes.errors.messages.first().contains("SiteBase=javascript:alert(1) in \"" +
                                                      g.game.file("AzureCryptTablet.ini") + "\""),
             qPrintable(g.fakes.errors.messages.first()));
    QVERIFY(g.fakes.browser.navigations.isEmpty());
    QVERIFY(g.page()->isHidden());
    QCOMPARE(g.visitorNumber()->text(), QString("0"));
    QVERIFY(g.passwordWindow->isVisible());
}

// `setup` picks how the server, the site base or the browser misbehaves, and `body` is the counter
// text where one is served. `counterPageLoading` tells whether the page was already requested when
// the entry failed: true once an acceptable answer has arrived and only its number is unusable,
// false when the fetch, the site base or the browser fails.
void PasswordGateTest::failures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("counterPageLoading");
    const QString served = "served";
    // "{counter}": the counter's address
    const QString failed = "The visitor counter could not be read from {counter}: ";
    QTest::newRow("refused") << "refused" << QByteArray() << failed + "Connection refused."
                             << false;
    QTest::newRow("404") << "404" << QByteArray() << failed + "HTTP/1.1 404 Not Found." << false;
    QTest::newRow("301") << "301" << QByteArray() << failed + "HTTP/1.1 301 Moved Permanently."
                         << false;
    QTest::newRow("never answers")
        << "never" << QByteArray() << failed + "the answer did not arrive within 1.5 seconds."
        << false;
    QTest::newRow("empty body") << served << QByteArray() << "'' is not a valid integer value."
                                << true;
    // Blanks in front of the number are accepted, but nothing may follow it, not even a line
    // break. The message quotes the text unchanged, line break included.
    QTest::newRow("line break after")
        << served << QByteArray("41\n") << "'41\n' is not a valid integer value." << true;
    QTest::newRow("blank inside") << served << QByteArray("4 1")
                                  << "'4 1' is not a valid integer value." << true;
    QTest::newRow("words") << served << QByteArray("<html>Service Unavailable</html>")
                           << "'<html>Service Unavailable</html>' is not a valid integer value."
                           << true;
    // One more than 2147483647, the largest signed 32-bit number, so the conversion itself fails.
    QTest::newRow("out of range") << served << QByteArray("2147483648")
                                  << "'2147483648' is not a valid integer value." << true;
    // This one converts, but adding the visitor would overflow, so it has a message of its own.
    QTest::newRow("no number after the largest")
        << served << QByteArray("2147483647")
        << "The visitor counter '2147483647' cannot count one more visitor." << true;
    // 5000 digits exceed the limit of 4096 bytes. The answer is refused as a failed read before
    // anyone tries to convert it, hence no navigation.
    QTest::newRow("over-long body")
        << served << QByteArray(5000, '4')
        << failed + "the answer is longer than 4096 bytes, too long for a visitor counter."
        << false;
    // Joined from pieces because a byte array made from a plain literal would end at the NUL.
    QTest::newRow("NUL in the body")
        << served << QByteArray("4") + '\0' + "1"
        << failed + "the answer holds a NUL byte, so it is no text." << false;
    QTest::newRow("unusable site base")
        << "unusable site base" << QByteArray("41")
        << "The web site address SiteBase=ftp://127.0.0.1 in \"{ini}\" is not usable: it must be "
           "http:// or https:// and a host name or address, with nothing after it but an optional "
           ":port."
        << false;
    // The counter is good here, so the browser alone makes the entry fail, and the number must not
    // be stored either.
    QTest::newRow("no browser") << "no browser" << QByteArray("41")
                                << "The web browser is not available." << false;
}

// Whatever goes wrong, the outcome is the same: exactly one message, no settings file, a hidden
// page with its initial 0, and the window still open with the password in the field.
void PasswordGateTest::failures()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(bool, counterPageLoading);
    // The site base has to be chosen inside Gate's constructor, because it goes into the
    // configuration before the program reads it. The function runs only during that constructor,
    // so it may hold `setup` by reference.
    Gate g(TestPasswordHash(), [&setup](const HttpTestServer& server) -> QByteArray {
        if (setup == "refused") // the site base names a port where nothing listens
            return "http://127.0.0.1:" + QByteArray::number(HttpTestServer::refusingPort());
        if (setup == "unusable site base") // and not replaced by any other
            return "ftp://127.0.0.1";
        return server.base();
    });
    const QByteArray& site = g.site;
    // The port and the temporary folder differ from run to run, so the rows carry placeholders
    // that are filled in once the gate exists.
    message.replace("{counter}", QString::fromLatin1(site + kCounterPath));
    message.replace("{ini}", g.game.file("AzureCryptTablet.ini"));
    // The redirect names a path on the same server that has no answer set. Following it would end
    // in a 404 message, so the expected 301 message shows that it is not followed. The "404" row
    // itself sets no answer at all.
    if (setup == "301")
        g.server.answer(kCounterPath, {301,
                                       "Moved Permanently",
                                       "",
                                       {{"Location", g.server.base() + "/elsewhere.txt"}},
                                       0,
                                       false,
                                       false});
    else if (setup == "never")
        g.server.answer(kCounterPath, {200, "OK", "", {}, 0, true, false});
    else if (setup != "404")
        g.serveCounter(body);
    // Switching the browser off after the program has started is early enough, because the view is
    // made only at the first navigation.
    g.fakes.browser.available = setup != "no browser";

    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages, QStringList{message});
    QVERIFY(!g.game.exists("AzureCrypt.dat"));
    QVERIFY(g.page()->isHidden());
    QCOMPARE(g.visitorNumber()->text(), QString("0"));
    QCOMPARE(g.passwordEdit()->text(), kPassword);
    QVERIFY(g.passwordWindow->isVisible());
    // The page is requested between the fetch and the conversion of the number, so a bad number
    // leaves one navigation behind and a failed fetch none.
    QCOMPARE(g.fakes.browser.navigations.size(), counterPageLoading ? 1 : 0);
    if (setup == "unusable site base")
        QVERIFY(g.server.requests.isEmpty());
}

// A failed entry leaves the password standing in the field, so a retry needs the text to change
// away and back: Backspace, then the last digit. The message count stays at 1 because the second
// attempt succeeds.
void PasswordGateTest::newAttemptAfterAFailure()
{
    Gate g;
    g.open();
    g.type(kPassword); // the counter is not there yet: 404
    QCOMPARE(g.fakes.errors.messages.size(), 1);

    // Nothing runs again until the field changes back to the password.
    g.serveCounter("41");
    QTest::keyClick(g.passwordEdit(), Qt::Key_Backspace);
    g.type(kPassword.right(1));
    QCOMPARE(g.fakes.errors.messages.size(), 1);
    QCOMPARE(g.storedNumber(), QString("42"));
    QVERIFY(g.passwordWindow->isHidden());
}

// The write is the last step that can fail. By then the page is already open, and only the hiding
// of the window is left undone.
void PasswordGateTest::readOnlySettingsFile()
{
    Gate g;
    // The file exists but holds no visitor number, so this still counts as a first entry and the
    // counter is fetched.
    g.game.write("AzureCrypt.dat", "[Info]\r\nKV=0\r\n");
    g.game.setReadOnly("AzureCrypt.dat", true);
    g.serveCounter("41");
    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages, QStringList{"Unable to write to " +
                                                  g.game.file("AzureCrypt.dat") +
                                                  ": Permission denied."});
    // Shown and emptied before the write failed; nothing stored; the window stays.
    QCOMPARE(g.visitorNumber()->text(), QString("42"));
    QVERIFY(!g.page()->isHidden());
    QCOMPARE(g.passwordEdit()->text(), QString());
    QVERIFY(g.passwordWindow->isVisible());
    // The failed write must leave the old file whole, byte for byte, not emptied or half written.
    QCOMPARE(g.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nKV=0\r\n"));
}

// Near misses of the password. The whole text has to match, character by character: blanks are not
// trimmed, a ninth digit is not ignored, and digits from another part of Unicode do not count as
// the same.
void PasswordGateTest::wrongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("other digits") << "12345678";
    QTest::newRow("blank before") << " " + kPassword;
    QTest::newRow("blank after") << kPassword + " ";
    QTest::newRow("ninth digit") << kPassword + "1";
    QTest::newRow("seven digits") << kPassword.left(7);
    QTest::newRow("letter O for zero") << "2O240917";
    QTest::newRow("full-width digits") << QString::fromUtf8("２０２４０９１７");
}

// A wrong text has no visible effect at all, not even a message, and repeating it changes nothing.
void PasswordGateTest::wrongTexts()
{
    QFETCH(QString, text);
    Gate g;
    g.serveCounter("41");
    g.open();
    // Set whole, as a paste does: typed, some of them would pass through the password.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Setting a text equal to the present one signals no change, so without the clearing the
        // second and third attempts would not be checked at all.
        g.passwordEdit()->clear();
        g.passwordEdit()->setText(text);
    }
    QCOMPARE(g.fakes.errors.messages, QStringList());
    QCOMPARE(g.server.requests.size(), 0);
    QCOMPARE(g.fakes.browser.viewsMade, 0);
    QVERIFY(g.page()->isHidden());
    QVERIFY(g.passwordWindow->isVisible());
    QCOMPARE(g.passwordEdit()->text(), text);
}

// With an empty hash, or a text that is no hash, no password fits. Even the right one is treated
// like any wrong text: no message, no request.
void PasswordGateTest::withoutAConfiguredHashTheGateStaysShut()
{
    for (const QByteArray& hash : {QByteArray(), QByteArray("none")}) {
        Gate g(hash);
        g.serveCounter("41");
        g.open();
        g.type(kPassword);
        QCOMPARE(g.fakes.errors.messages, QStringList());
        QCOMPARE(g.server.requests.size(), 0);
        QVERIFY(g.passwordWindow->isVisible());
    }
}

// Exit only hides the window. The same window object is shown again, so half-typed text and focus
// survive, and typing can go on where it stopped.
void PasswordGateTest::exitKeepsTheTypedCharactersAndTheFocus()
{
    Gate g;
    g.serveCounter("41");
    g.open();
    QCOMPARE(g.passwordWindow->focusWidget(), g.passwordEdit());
    g.type(kPassword.left(4));
    QTest::mouseClick(g.exitButton(), Qt::LeftButton);
    QVERIFY(g.passwordWindow->isHidden());
    QCOMPARE(g.passwordWindow->result(), int(QDialog::Rejected));

    g.open();
    QCOMPARE(g.passwordEdit()->text(), kPassword.left(4));
    QCOMPARE(g.passwordEdit()->displayText(), QString("****"));
    // The click moved the focus to the button, and reopening does not move it back to the field.
    QCOMPARE(g.passwordWindow->focusWidget(), g.exitButton());
    g.passwordEdit()->setFocus();
    // The four characters kept from before and these four make up the password, so the entry runs
    // as if it had been typed in one go.
    g.type(kPassword.mid(4));
    QVERIFY(g.passwordWindow->isHidden());
    QCOMPARE(g.storedNumber(), QString("42"));
}

// By itself a QDialog presses its default button on Enter and closes on Escape. The password
// window must do neither, or a stray key would act like Exit.
void PasswordGateTest::enterAndEscapeDoNothing()
{
    Gate g;
    g.open();
    QSignalSpy exits(g.exitButton(), &QPushButton::clicked);
    g.type("1234");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(g.passwordEdit(), key);
        QVERIFY(g.passwordWindow->isVisible());
    }
    QCOMPARE(exits.count(), 0);
    QCOMPARE(g.passwordEdit()->text(), QString("1234"));
}

// A stored text counts as a visitor number whatever it says: it is shown as it stands, nothing is
// fetched, and the page for later entries opens.
void PasswordGateTest::storedTextThatIsNotANumber()
{
    Gate g;
    g.serveCounter("41");
    g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=<b>many</b>\r\n");
    g.open();
    g.type(kPassword);
    QCOMPARE(g.visitorNumber()->text(), QString("<b>many</b>"));
    // As plain text the tags appear literally; a label left to detect the format would render them
    // as bold type.
    QCOMPARE(g.visitorNumber()->textFormat(), Qt::PlainText);
    QCOMPARE(g.server.requests.size(), 0);
    QCOMPARE(g.fakes.browser.navigations,
             QList<QUrl>{QUrl(g.address("/kestravale/hieroglifa.jpg"))});
    // An entry with a stored number leaves the settings file as it was.
    QCOMPARE(g.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBnet LIVE=<b>many</b>\r\n"));
}

// The end of the sentence is placed by the width of the number. A number 7 pixels wide at 218 puts
// the rest at 218 + 7 + 1 = 226.
void PasswordGateTest::congratulationLineFollowsTheNumber()
{
    int previousLeft = 0;
    for (const QByteArray number : {"7", "12345"}) {
        Gate g;
        g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=" + number + "\r\n");
        g.open();
        g.type(kPassword);
        const QLabel* shown = g.visitorNumber();
        const QLabel* rest = g.pageControl<QLabel>("congratulationEnd");
        QCOMPARE(shown->x(), 218);
        QCOMPARE(shown->width(), shown->fontMetrics().horizontalAdvance(number));
        QCOMPARE(rest->x(), shown->x() + shown->width() + 1);
        QCOMPARE(rest->y(), 444);
        // The five-digit number has to push the rest further right than the one-digit number did;
        // the starting value 0 lets the first round pass.
        QVERIFY(rest->x() > previousLeft);
        previousLeft = rest->x();
    }
}

// Blanks around an address are dropped on the way to the browser, and an empty field still causes
// a navigation, to an empty address.
void PasswordGateTest::searchButtonSendsTheFieldTextAsItStands_data()
{
    QTest::addColumn<QString>("text");    // "<initial>" keeps the field's first text
    QTest::addColumn<QString>("address"); // "<site>" stands for the test server's base
    QTest::newRow("initial text, with its leading blank") << "<initial>"
                                                          << "<site>/kestravale/hieroglyph.jpg";
    QTest::newRow("empty field") << ""
                                 << "";
    QTest::newRow("typed address") << "http://127.0.0.1/kestravale/adventurers.html"
                                   << "http://127.0.0.1/kestravale/adventurers.html";
    QTest::newRow("blanks around") << "  http://127.0.0.1/a.html  "
                                   << "http://127.0.0.1/a.html";
}

// Works without the password: the search button and the field belong to the screen, which exists
// from the program's start.
void PasswordGateTest::searchButtonSendsTheFieldTextAsItStands()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    Gate g;
    QCOMPARE(g.addressField()->text(), " " + g.address("/kestravale/hieroglyph.jpg"));
    // The field's first text contains the server's port, which is known only at run time, so it is
    // read from the field and not written in the row.
    if (text == "<initial>")
        text = g.addressField()->text();
    else
        g.addressField()->setText(text);
    address.replace("<site>", QString::fromLatin1(g.server.base()));
    QTest::mouseClick(g.pageControl("searchButton"), Qt::LeftButton);
    QCOMPARE(g.fakes.browser.navigations, QList<QUrl>{QUrl(address)});
    // An empty QUrl is not valid, so the row with the empty field is let through by its empty
    // address.
    QVERIFY(g.fakes.browser.navigations.first().isValid() || address.isEmpty());
    // The field keeps what the player typed; the browser never writes into it.
    QCOMPARE(g.addressField()->text(), text);
    QCOMPARE(g.fakes.errors.messages, QStringList());
}

// The macro supplies main() with the QApplication that widgets need. The .moc file is included
// below because the class with Q_OBJECT stands in a source file.
QTEST_MAIN(PasswordGateTest)
#include "PasswordGateTest.moc"
