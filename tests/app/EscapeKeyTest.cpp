// Escape closes none of the program's framed windows: each closes by its own buttons and
// its close box only. The windows are the program's own; the key goes in as the window
// system delivers it, to whichever control has the keyboard.
#include "FakeServices.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"
#include "readme/ReadMeWindow.h"
#include "tablet/GraphicsAdviceWindow.h"

#include <QDialog>
#include <QTest>

#include <functional>

using WindowOf = std::function<QDialog*(const app::Program&)>;
Q_DECLARE_METATYPE(WindowOf)

class EscapeKeyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapeLeavesTheWindowOpen_data()
    {
        QTest::addColumn<WindowOf>("windowOf");
        QTest::newRow("player settings")
            << WindowOf([](const app::Program& p) -> QDialog* { return p.playerSettingsWindow(); });
        QTest::newRow("registration")
            << WindowOf([](const app::Program& p) -> QDialog* { return p.registrationWindow(); });
        QTest::newRow("graphics advice")
            << WindowOf([](const app::Program& p) -> QDialog* { return p.graphicsAdviceWindow(); });
        QTest::newRow("password") << WindowOf(
            [](const app::Program& p) -> QDialog* { return p.passwordWindow(); });
        QTest::newRow("read-me") << WindowOf(
            [](const app::Program& p) -> QDialog* { return p.readMeWindow(); });
    }

    void escapeLeavesTheWindowOpen()
    {
        QFETCH(WindowOf, windowOf);
        GameFolder game;
        FakeServices fakes;
        app::Program program(fakes.services, game.dir());
        QDialog* window = windowOf(program);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setResult(-1);

        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE(window->result(), -1);

        // The close box still closes it.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(EscapeKeyTest)
#include "EscapeKeyTest.moc"
