// The password gate end to end: a real game folder, a real HTTP server on 127.0.0.1 for
// the visitor counter, the real password window and tablet, a recording browser.
#include "GateFixture.h"
#include "kit/ImageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>

class PasswordGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowLayout();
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

void PasswordGateTest::windowLayout()
{
    Gate g;
    browser::PasswordWindow& w = *g.form4;
    QCOMPARE(w.windowTitle(), QString("WEB Browser - Child protection"));
    QCOMPARE(w.size(), QSize(317, 152));
    QCOMPARE(w.Label1->text(), QString("A password is required to use the WEB Browser!"));
    QCOMPARE(w.GroupBox1->title(), QString(" Child protection "));
    QCOMPARE(w.Label2->text(), QString("Please, type in the password:"));
    QCOMPARE(w.Button3->text(), QString("Exit"));
    QCOMPARE(w.Label1->geometry(), QRect(8, 8, 267, 13));
    QCOMPARE(w.Edit1->parentWidget(), w.GroupBox1);
    QCOMPARE(w.Edit1->geometry(), QRect(12, 37, 277, 21));
    QCOMPARE(w.Button3->geometry(), QRect(72, 111, 168, 33));
    QVERIFY(w.Label1->font().bold() && w.Label2->font().bold() && w.Button3->font().bold());
    QVERIFY(!w.Edit1->font().bold());
    QCOMPARE(w.Edit1->nextInFocusChain(), w.Button3);

    // Every character a star, however many.
    g.open();
    const QString longText(300, QLatin1Char('9'));
    g.type(longText);
    QCOMPARE(w.Edit1->text(), longText);
    QCOMPARE(w.Edit1->displayText(), QString(300, QLatin1Char('*')));
}

void PasswordGateTest::firstEntryFetchesTheCounter_data()
{
    QTest::addColumn<QByteArray>("counter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("41") << QByteArray("41") << "42";
    QTest::newRow("blanks before") << QByteArray("  41") << "42";
    QTest::newRow("plus sign") << QByteArray("+41") << "42";
    QTest::newRow("dollar hex") << QByteArray("$29") << "42";
    QTest::newRow("0x hex") << QByteArray("0x29") << "42";
    QTest::newRow("zero") << QByteArray("0") << "1";
    QTest::newRow("negative") << QByteArray("-5") << "-4";
}

void PasswordGateTest::firstEntryFetchesTheCounter()
{
    QFETCH(QByteArray, counter);
    QFETCH(QString, shown);
    Gate g;
    QVERIFY(!g.game.exists("AzureCrypt.dat"));
    g.serveCounter(counter);
    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages, QStringList());
    QCOMPARE(g.server.requests.size(), 1);
    QCOMPARE(g.server.requests.first().path(), kCounterPath);
    QCOMPARE(g.page()->Label9->text(), shown);
    QVERIFY(!g.page()->isHidden());
    QCOMPARE(g.fakes.browser.navigations,
             QList<QUrl>{QUrl(g.address("/kestravale/szamlalo/hieroglyph.php"))});
    QCOMPARE(g.form4->Edit1->text(), QString());
    QVERIFY(g.form4->isHidden());
    // No settings file before: the write makes it, with its section and key.
    QCOMPARE(g.game.read("AzureCrypt.dat"), "[Info]\r\nORBnet LIVE=" + shown.toLatin1() + "\r\n");
}

void PasswordGateTest::passwordTypedOrPasted_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("typed digit by digit") << false;
    QTest::newRow("pasted at once") << true;
}

void PasswordGateTest::passwordTypedOrPasted()
{
    QFETCH(bool, pasted);
    Gate g;
    g.serveCounter("41");
    g.open();
    QSignalSpy changes(g.form4->Edit1, &QLineEdit::textChanged);
    if (pasted) {
        QApplication::clipboard()->setText(kPassword);
        QTest::keySequence(g.form4->Edit1, QKeySequence::Paste);
    } else {
        g.type(kPassword.left(7));
        // Seven digits: nothing yet.
        QVERIFY(g.form4->isVisible());
        QCOMPARE(g.server.requests.size(), 0);
        g.type(kPassword.right(1));
    }
    QVERIFY(g.form4->isHidden());
    QCOMPARE(g.storedNumber(), QString("42"));
    // The emptying of the field is a change too.
    QCOMPARE(changes.count(), pasted ? 2 : 9);
    QVERIFY(changes.contains(QVariantList{QString()}));
}

void PasswordGateTest::secondEntryShowsTheStoredNumber()
{
    Gate g;
    g.serveCounter("41");
    g.open();
    g.type(kPassword);
    QCOMPARE(g.storedNumber(), QString("42"));

    // The power button hides the screen; the web icon asks again.
    g.form1->Button1Click();
    QVERIFY(g.page()->isHidden());
    g.serveCounter("99"); // a changed counter is never fetched again
    g.open();
    g.type(kPassword);

    QCOMPARE(g.server.requests.size(), 1);
    QCOMPARE(g.page()->Label9->text(), QString("42"));
    QVERIFY(!g.page()->isHidden());
    QCOMPARE(g.fakes.browser.navigations.size(), 2);
    QCOMPARE(g.fakes.browser.navigations.last(), QUrl(g.address("/kestravale/hieroglifa.jpg")));
    QCOMPARE(g.fakes.browser.viewsMade, 1);
    QCOMPARE(g.storedNumber(), QString("42"));
    QVERIFY(g.form4->isHidden());
    QCOMPARE(g.fakes.errors.messages, QStringList());
}

void PasswordGateTest::unusableSiteBaseWithAStoredNumber()
{
    Gate g;
    g.game.write("AzureCryptTablet.ini",
                 "[Tablet]\r\nSiteBase=javascript:alert(1)\r\nBrowserPasswordHash=" +
                     TestPasswordHash() + "\r\n");
    g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=42\r\n");
    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages.size(), 1);
    QVERIFY2(g.fakes.errors.messages.first().contains("SiteBase=javascript:alert(1) in \"" +
                                                      g.game.file("AzureCryptTablet.ini") + "\""),
             qPrintable(g.fakes.errors.messages.first()));
    QVERIFY(g.fakes.browser.navigations.isEmpty());
    QVERIFY(g.page()->isHidden());
    QCOMPARE(g.page()->Label9->text(), QString("0"));
    QVERIFY(g.form4->isVisible());
}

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
    QTest::newRow("line break after")
        << served << QByteArray("41\n") << "'41\n' is not a valid integer value." << true;
    QTest::newRow("blank inside") << served << QByteArray("4 1")
                                  << "'4 1' is not a valid integer value." << true;
    QTest::newRow("words") << served << QByteArray("<html>Service Unavailable</html>")
                           << "'<html>Service Unavailable</html>' is not a valid integer value."
                           << true;
    QTest::newRow("out of range") << served << QByteArray("2147483648")
                                  << "'2147483648' is not a valid integer value." << true;
    QTest::newRow("no number after the largest")
        << served << QByteArray("2147483647")
        << "The visitor counter '2147483647' cannot count one more visitor." << true;
    QTest::newRow("over-long body")
        << served << QByteArray(5000, '4')
        << failed + "the answer is longer than 4096 bytes, too long for a visitor counter."
        << false;
    QTest::newRow("NUL in the body")
        << served << QByteArray("4") + '\0' + "1"
        << failed + "the answer holds a NUL byte, so it is no text." << false;
    QTest::newRow("unusable site base")
        << "unusable site base" << QByteArray("41")
        << "The web site address SiteBase=ftp://127.0.0.1 in \"{ini}\" is not usable: it must be "
           "http:// or https:// and a host name or address, with nothing after it but an optional "
           ":port."
        << false;
    QTest::newRow("no browser") << "no browser" << QByteArray("41")
                                << "The web browser is not available." << false;
}

void PasswordGateTest::failures()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(bool, counterPageLoading);
    Gate g;
    QByteArray site = g.server.base();
    if (setup == "refused") // the site base names a port where nothing listens
        site = "http://127.0.0.1:" + QByteArray::number(HttpTestServer::refusingPort());
    else if (setup == "unusable site base") // and not replaced by any other
        site = "ftp://127.0.0.1";
    g.game.write("AzureCryptTablet.ini", "[Tablet]\r\nSiteBase=" + site +
                                             "\r\nBrowserPasswordHash=" + TestPasswordHash() +
                                             "\r\n");
    message.replace("{counter}", QString::fromLatin1(site + kCounterPath));
    message.replace("{ini}", g.game.file("AzureCryptTablet.ini"));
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
    g.fakes.browser.available = setup != "no browser";

    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages, QStringList{message});
    QVERIFY(!g.game.exists("AzureCrypt.dat"));
    QVERIFY(g.page()->isHidden());
    QCOMPARE(g.page()->Label9->text(), QString("0"));
    QCOMPARE(g.form4->Edit1->text(), kPassword);
    QVERIFY(g.form4->isVisible());
    QCOMPARE(g.fakes.browser.navigations.size(), counterPageLoading ? 1 : 0);
    if (setup == "unusable site base")
        QVERIFY(g.server.requests.isEmpty());
}

void PasswordGateTest::newAttemptAfterAFailure()
{
    Gate g;
    g.open();
    g.type(kPassword); // the counter is not there yet: 404
    QCOMPARE(g.fakes.errors.messages.size(), 1);

    // Nothing runs again until the field changes back to the password.
    g.serveCounter("41");
    QTest::keyClick(g.form4->Edit1, Qt::Key_Backspace);
    g.type(kPassword.right(1));
    QCOMPARE(g.fakes.errors.messages.size(), 1);
    QCOMPARE(g.storedNumber(), QString("42"));
    QVERIFY(g.form4->isHidden());
}

void PasswordGateTest::readOnlySettingsFile()
{
    Gate g;
    g.game.write("AzureCrypt.dat", "[Info]\r\nKV=0\r\n");
    g.game.setReadOnly("AzureCrypt.dat", true);
    g.serveCounter("41");
    g.open();
    g.type(kPassword);

    QCOMPARE(g.fakes.errors.messages,
             QStringList{"Unable to write to " + g.game.file("AzureCrypt.dat") + "."});
    // Shown and emptied before the write failed; nothing stored; the window stays.
    QCOMPARE(g.page()->Label9->text(), QString("42"));
    QVERIFY(!g.page()->isHidden());
    QCOMPARE(g.form4->Edit1->text(), QString());
    QVERIFY(g.form4->isVisible());
    QCOMPARE(g.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nKV=0\r\n"));
}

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

void PasswordGateTest::wrongTexts()
{
    QFETCH(QString, text);
    Gate g;
    g.serveCounter("41");
    g.open();
    // Set whole, as a paste does: typed, some of them would pass through the password.
    for (int attempt = 0; attempt < 3; ++attempt) {
        g.form4->Edit1->clear();
        g.form4->Edit1->setText(text);
    }
    QCOMPARE(g.fakes.errors.messages, QStringList());
    QCOMPARE(g.server.requests.size(), 0);
    QCOMPARE(g.fakes.browser.viewsMade, 0);
    QVERIFY(g.page()->isHidden());
    QVERIFY(g.form4->isVisible());
    QCOMPARE(g.form4->Edit1->text(), text);
}

void PasswordGateTest::withoutAConfiguredHashTheGateStaysShut()
{
    for (const QByteArray& hash : {QByteArray(), QByteArray("none")}) {
        Gate g(hash);
        g.serveCounter("41");
        g.open();
        g.type(kPassword);
        QCOMPARE(g.fakes.errors.messages, QStringList());
        QCOMPARE(g.server.requests.size(), 0);
        QVERIFY(g.form4->isVisible());
    }
}

void PasswordGateTest::exitKeepsTheTypedCharactersAndTheFocus()
{
    Gate g;
    g.serveCounter("41");
    g.open();
    QCOMPARE(g.form4->focusWidget(), g.form4->Edit1);
    g.type(kPassword.left(4));
    QTest::mouseClick(g.form4->Button3, Qt::LeftButton);
    QVERIFY(g.form4->isHidden());
    QCOMPARE(g.form4->result(), int(QDialog::Rejected));

    g.open();
    QCOMPARE(g.form4->Edit1->text(), kPassword.left(4));
    QCOMPARE(g.form4->Edit1->displayText(), QString("****"));
    QCOMPARE(g.form4->focusWidget(), g.form4->Button3);
    g.form4->Edit1->setFocus();
    g.type(kPassword.mid(4));
    QVERIFY(g.form4->isHidden());
    QCOMPARE(g.storedNumber(), QString("42"));
}

void PasswordGateTest::enterAndEscapeDoNothing()
{
    Gate g;
    g.open();
    QSignalSpy exits(g.form4->Button3, &QPushButton::clicked);
    g.type("1234");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(g.form4->Edit1, key);
        QVERIFY(g.form4->isVisible());
    }
    QCOMPARE(exits.count(), 0);
    QCOMPARE(g.form4->Edit1->text(), QString("1234"));
}

void PasswordGateTest::storedTextThatIsNotANumber()
{
    Gate g;
    g.serveCounter("41");
    g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=<b>many</b>\r\n");
    g.open();
    g.type(kPassword);
    QCOMPARE(g.page()->Label9->text(), QString("<b>many</b>"));
    QCOMPARE(g.page()->Label9->textFormat(), Qt::PlainText);
    QCOMPARE(g.server.requests.size(), 0);
    QCOMPARE(g.fakes.browser.navigations,
             QList<QUrl>{QUrl(g.address("/kestravale/hieroglifa.jpg"))});
    QCOMPARE(g.game.read("AzureCrypt.dat"), QByteArray("[Info]\r\nORBnet LIVE=<b>many</b>\r\n"));
}

void PasswordGateTest::congratulationLineFollowsTheNumber()
{
    int previousLeft = 0;
    for (const QByteArray number : {"7", "12345"}) {
        Gate g;
        g.game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=" + number + "\r\n");
        g.open();
        g.type(kPassword);
        const QLabel* label9 = g.page()->Label9;
        const QLabel* label10 = g.page()->Label10;
        QCOMPARE(label9->x(), 218);
        QCOMPARE(label9->width(), label9->fontMetrics().horizontalAdvance(number));
        QCOMPARE(label10->x(), label9->x() + label9->width() + 1);
        QCOMPARE(label10->y(), 444);
        QVERIFY(label10->x() > previousLeft);
        previousLeft = label10->x();
    }
}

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

void PasswordGateTest::searchButtonSendsTheFieldTextAsItStands()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    Gate g;
    QCOMPARE(g.page()->Edit7->text(), " " + g.address("/kestravale/hieroglyph.jpg"));
    if (text == "<initial>")
        text = g.page()->Edit7->text();
    else
        g.page()->Edit7->setText(text);
    address.replace("<site>", QString::fromLatin1(g.server.base()));
    QTest::mouseClick(g.form1->Image20, Qt::LeftButton);
    QCOMPARE(g.fakes.browser.navigations, QList<QUrl>{QUrl(address)});
    QVERIFY(g.fakes.browser.navigations.first().isValid() || address.isEmpty());
    // The field keeps what the player typed; the browser never writes into it.
    QCOMPARE(g.page()->Edit7->text(), text);
    QCOMPARE(g.fakes.errors.messages, QStringList());
}

QTEST_MAIN(PasswordGateTest)
#include "PasswordGateTest.moc"
