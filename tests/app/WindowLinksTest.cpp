// The links the program wires between its windows: what the tablet asks for opens the
// right window, modal where it must be, and a window made for one use is gone after it.
#include "FakeServices.h"
#include "Fixture.h"
#include "GameFolder.h"
#include "Mouse.h"

#include "app/Program.h"
#include "browser/PasswordHash.h"
#include "browser/Unit4.h"
#include "tablet/WebPageScreen.h"
#include "kit/ImageControl.h"
#include "player/PictureBox.h"
#include "player/Unit2.h"
#include "player/Unit5.h"
#include "tablet/Unit1.h"
#include "tablet/Unit6.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {
// Runs `answer` on the modal window that the next click opens, once it is open.
template <typename Answer> void whenModalOpens(QObject* context, Answer answer)
{
    QTimer::singleShot(0, context, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY2(modal, "no modal window opened");
        answer(modal);
    });
}
} // namespace

class WindowLinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webIconOpensThePasswordWindowEveryTime();
    void passwordWindowOpensTheTabletsWebPage();
    void playerSettingsWindowIsFreshEachTime();
    void playerSettingsOpenTheRegistration();
    void graphicsInformationAccompaniesTheSetup_data();
    void graphicsInformationAccompaniesTheSetup();
};

void WindowLinksTest::webIconOpensThePasswordWindowEveryTime()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services);
    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        whenModalOpens(program.Form1(), [&](QWidget* modal) {
            QCOMPARE(modal, program.Form4());
            ++shown;
            program.Form4()->reject();
        });
        mouse::Click(program.Form1()->Image7);
        QVERIFY(!program.Form4()->isVisible());
    }
    QCOMPARE(shown, 2);
}

void WindowLinksTest::passwordWindowOpensTheTabletsWebPage()
{
    GameFolder game;
    game.write("AzureCryptTablet.ini",
               "[Tablet]\r\nSiteBase=http://127.0.0.1:9\r\nBrowserPasswordHash=" +
                   browser::MakePasswordHash("20240917", 1000).toLatin1() + "\r\n");
    game.write("AzureCrypt.dat", "[Info]\r\nORBnet LIVE=42\r\n");
    FakeServices fakes;
    app::Program program(fakes.services);
    whenModalOpens(program.Form1(),
                   [&](QWidget*) { QTest::keyClicks(program.Form4()->Edit1, "20240917"); });
    mouse::Click(program.Form1()->Image7);
    QVERIFY(!program.Form4()->isVisible());
    QVERIFY(!program.Form1()->Webpage->isHidden());
    QCOMPARE(program.Form1()->Webpage->Label9->text(), QString("42"));
    QCOMPARE(fakes.browser.navigations,
             QList<QUrl>{QUrl("http://127.0.0.1:9/kestravale/hieroglifa.jpg")});
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::playerSettingsWindowIsFreshEachTime()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services);
    QList<QPointer<QWidget>> made;
    for (int round = 0; round < 2; ++round) {
        whenModalOpens(program.Form1(), [&](QWidget* modal) {
            QVERIFY(qobject_cast<TForm2*>(modal));
            QVERIFY(modal != program.Form2()); // the start-up instance is never shown
            made << modal;
            static_cast<TForm2*>(modal)->accept();
        });
        mouse::Click(program.Form1()->Button7);
        QCOMPARE(made.size(), round + 1);
        QVERIFY(made.last().isNull()); // destroyed once closed
    }
    QVERIFY(!program.Form2()->isVisible());
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::playerSettingsOpenTheRegistration()
{
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services);
    QImage photo(320, 240, QImage::Format_RGB888);
    photo.fill(Qt::darkCyan);
    bool registrationShown = false;
    whenModalOpens(program.Form1(), [&](QWidget* modal) {
        auto* settings = qobject_cast<TForm2*>(modal);
        QVERIFY(settings);
        whenModalOpens(program.Form5(), [&](QWidget* inner) {
            registrationShown = inner == program.Form5();
            program.Form5()->Button3Click();
        });
        Q_EMIT settings->registrationRequested({platform::PictureKind::Bitmap, photo});
        settings->reject();
    });
    mouse::Click(program.Form1()->Button7);
    QVERIFY(registrationShown);
    QVERIFY(!program.Form5()->isVisible());
    QCOMPARE(program.Form5()->Image2->Picture().Size(), QSize(320, 240));
    QVERIFY(fakes.errors.messages.isEmpty());
}

void WindowLinksTest::graphicsInformationAccompaniesTheSetup_data()
{
    QTest::addColumn<bool>("setupRuns");
    QTest::newRow("setup runs and ends") << true;
    QTest::newRow("setup missing") << false;
}

void WindowLinksTest::graphicsInformationAccompaniesTheSetup()
{
    QFETCH(bool, setupRuns);
    GameFolder game;
    if (setupRuns) {
        // A real program that ends at once stands in for the game's setup.
        const QString quick = QStandardPaths::findExecutable(QStringLiteral("true"));
        if (quick.isEmpty())
            QSKIP("no 'true' program on this system to stand in for the setup");
        FixtureRequire(QFile::copy(quick, game.file("AzureCrypt.exe")),
                       "cannot copy " + quick + " into the game folder");
    }
    FakeServices fakes;
    app::Program program(fakes.services);
    bool shownDuringTheRun = false;
    QObject::connect(program.Form1(), &TForm1::graphicsInfoShowRequested, program.Form6(),
                     [&] { shownDuringTheRun = program.Form6()->isVisible(); });
    mouse::Click(program.Form1()->Button4);
    QVERIFY(shownDuringTheRun);
    // Closed when the setup has ended; left shown when it could not start.
    QCOMPARE(program.Form6()->isVisible(), !setupRuns);
}

QTEST_MAIN(WindowLinksTest)
#include "WindowLinksTest.moc"
