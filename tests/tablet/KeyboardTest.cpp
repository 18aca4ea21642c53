// The tablet without a mouse: Enter and Space do what a click does, Tab and the arrow keys
// walk the screen on view, Escape goes back, the focus follows the screens, and the focus
// mark appears only once a key has been pressed.
#include "TabletFixture.h"

#include "kit/ImageControl.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

const QStringList kDesktopOrder{
    "calendarIcon",   "calculatorIcon",     "notepadIcon",       "postIcon",       "webIcon",
    "recycleBinIcon", "documentsIcon",      "paintIcon",         "keyTweakIcon",   "readMeIcon",
    "gameIcon",       "princeOfPersiaIcon", "rickDangerousIcon", "jewelQuestIcon", "powerButton"};
const QStringList kGameOrder{"graphicsButton", "playerButton", "startButton",
                             "exitButton",     "mailIcon",     "powerButton"};
// The mail as it is read: each letter's header left to right, then the letter.
const QStringList kMailOrder{"invitationSender", "invitationSubject", "invitationDate",
                             "invitationLetter", "answerSender",      "answerSubject",
                             "answerDate",       "answerLetter",      "closeMailButton",
                             "dontShowAgainBox", "powerButton"};
const QStringList kWebOrder{"addressField", "searchButton", "powerButton"};

// The tablet shown and active, so that it has the keyboard.
void ShowActive(const Tablet& t)
{
    t.window->show();
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window));
}

// A key pressed and released on the keyboard: it reaches the window system's window and
// goes to the control with the focus. What the key queued runs afterwards.
void Key(const Tablet& t, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(t.window->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

QString Focused(const Tablet& t)
{
    QWidget* focused = t.window->focusWidget();
    return focused ? focused->objectName() : QString();
}

QWidget* Mark(const Tablet& t)
{
    return t.window->findChild<QWidget*>("focusMark");
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysDoWhatAClickDoes_data();
    void keysDoWhatAClickDoes();
    void tabWalksTheScreenOnView_data();
    void tabWalksTheScreenOnView();
    void arrowsWalkInReadingOrder_data();
    void arrowsWalkInReadingOrder();
    void escapeGoesBackButNeverTurnsOff_data();
    void escapeGoesBackButNeverTurnsOff();
    void heldEscapeGoesBackOnce();
    void firstKeyOnlyShowsTheFocus_data();
    void firstKeyOnlyShowsTheFocus();
    void firstKeyTurnsTheTabletOn_data();
    void firstKeyTurnsTheTabletOn();
    void focusComesToTheScreenOnView();
    void markAppearsOnlyAfterAKey();
    void mouseAloneSeesNoMark();
};

void KeyboardTest::keysDoWhatAClickDoes_data()
{
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("screens");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toWindowWidget"); // sent to the tablet itself, not the system's
    QTest::addColumn<QByteArray>("config");   // the game folder's front-end configuration

    const struct {
        const char* name;
        const char* screens;
    } hotSpots[] = {
        {"powerButton", "----"},        {"powerButton", "-K--"},       {"powerButton", "-KT-"},
        {"powerButton", "F--W"},        {"calendarIcon", "F---"},      {"calculatorIcon", "F---"},
        {"notepadIcon", "F---"},        {"postIcon", "F---"},          {"webIcon", "F---"},
        {"documentsIcon", "F---"},      {"recycleBinIcon", "F---"},    {"paintIcon", "F---"},
        {"keyTweakIcon", "F---"},       {"readMeIcon", "F---"},        {"gameIcon", "F---"},
        {"princeOfPersiaIcon", "F---"}, {"rickDangerousIcon", "F---"}, {"jewelQuestIcon", "F---"},
        {"playerButton", "-K--"},       {"graphicsButton", "-K--"},    {"startButton", "-K--"},
        {"exitButton", "-K--"},         {"mailIcon", "-K--"},          {"searchButton", "F--W"},
    };
    for (const auto& h : hotSpots) {
        QTest::addRow("%s on %s, Enter", h.name, h.screens)
            << h.name << h.screens << int(Qt::Key_Return) << false << QByteArray();
        QTest::addRow("%s on %s, Space", h.name, h.screens)
            << h.name << h.screens << int(Qt::Key_Space) << true << QByteArray();
    }
    QTest::newRow("keypad Enter") << "gameIcon"
                                  << "F---" << int(Qt::Key_Enter) << false << QByteArray();
    // The handler's guard shows the failure, as it does for a click.
    QTest::newRow("a failing handler") << "calendarIcon"
                                       << "F---" << int(Qt::Key_Space) << false
                                       << QByteArray("[Tablet]\r\nSiteBase=file:///etc\r\n");
}

void KeyboardTest::keysDoWhatAClickDoes()
{
    QFETCH(QString, hotSpot);
    QFETCH(QString, screens);
    QFETCH(int, key);
    QFETCH(bool, toWindowWidget);
    QFETCH(QByteArray, config);

    QStringList clicked, clickModals;
    {
        Tablet t;
        if (!config.isEmpty())
            t.game.write("AzureCryptTablet.ini", config);
        t.setFlags(screens);
        Tablet::closingModals([&] { t.click(hotSpot.toLatin1()); }, &clickModals);
        clicked = t.effects();
    }
    QStringList keyed, keyModals;
    {
        Tablet t;
        if (!config.isEmpty())
            t.game.write("AzureCryptTablet.ini", config);
        t.setFlags(screens);
        ShowActive(t);
        t.control(hotSpot.toLatin1())->setFocus();
        // Away and back: the focus shows, so that a key may click.
        Key(t, Qt::Key_Tab);
        Key(t, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(t), hotSpot);
        Tablet::closingModals(
            [&] {
                if (toWindowWidget)
                    QTest::keyClick(t.window, Qt::Key(key));
                else
                    QTest::keyClick(t.window->windowHandle(), Qt::Key(key));
            },
            &keyModals);
        keyed = t.effects();
    }
    QCOMPARE(keyed, clicked);
    QCOMPARE(keyModals, clickModals);
}

void KeyboardTest::tabWalksTheScreenOnView_data()
{
    QTest::addColumn<QString>("screens");
    QTest::addColumn<QStringList>("order"); // from the power button on, round to it again
    QTest::newRow("off") << "----" << QStringList{"powerButton"};
    QTest::newRow("desktop") << "F---" << kDesktopOrder;
    // The game screen's hot-spots lie under the desktop, out of reach.
    QTest::newRow("desktop over the game screen") << "FK--" << kDesktopOrder;
    QTest::newRow("game screen") << "-K--" << kGameOrder;
    QTest::newRow("mail") << "-KT-" << kMailOrder;
    QTest::newRow("web page") << "F--W" << kWebOrder;
    QTest::newRow("web page over the game screen") << "FK-W" << kWebOrder;
}

void KeyboardTest::tabWalksTheScreenOnView()
{
    QFETCH(QString, screens);
    QFETCH(QStringList, order);
    Tablet t;
    t.setFlags(screens);
    ShowActive(t);
    t.control("powerButton")->setFocus();
    auto* caption = t.control<QLabel>("hoverCaption");

    QStringList forward;
    for (int i = 0; i < order.size(); ++i) {
        Key(t, Qt::Key_Tab);
        forward << Focused(t);
        // A desktop icon names itself as the pointer makes it do.
        if (auto* icon = qobject_cast<kit::ImageControl*>(t.window->focusWidget());
            icon && icon->parentWidget() == t.control("desktop")) {
            QVERIFY(caption->isVisible());
            QCOMPARE(caption->text(), icon->ButtonName());
        }
    }
    QCOMPARE(forward, order);

    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        backward.prepend(Focused(t));
        Key(t, Qt::Key_Tab, Qt::ShiftModifier);
    }
    QCOMPARE(backward, order);
    QCOMPARE(t.flags(), screens); // walking clicks nothing
}

void KeyboardTest::arrowsWalkInReadingOrder_data()
{
    QTest::addColumn<QString>("screens");
    QTest::addColumn<int>("forwardKey");
    QTest::addColumn<int>("backKey");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("desktop, up and down")
        << "F---" << int(Qt::Key_Down) << int(Qt::Key_Up) << kDesktopOrder;
    QTest::newRow("desktop, left and right")
        << "F---" << int(Qt::Key_Right) << int(Qt::Key_Left) << kDesktopOrder;
    QTest::newRow("game screen, up and down")
        << "-K--" << int(Qt::Key_Down) << int(Qt::Key_Up) << kGameOrder;
    QTest::newRow("game screen, left and right")
        << "-K--" << int(Qt::Key_Right) << int(Qt::Key_Left) << kGameOrder;
    // Left and right move within the address field; up and down leave it.
    QTest::newRow("web page") << "F--W" << int(Qt::Key_Down) << int(Qt::Key_Up) << kWebOrder;
}

void KeyboardTest::arrowsWalkInReadingOrder()
{
    QFETCH(QString, screens);
    QFETCH(int, forwardKey);
    QFETCH(int, backKey);
    QFETCH(QStringList, order);
    Tablet t;
    t.setFlags(screens);
    ShowActive(t);
    t.control(order.first().toLatin1())->setFocus();

    QStringList forward{Focused(t)};
    for (int i = 1; i < order.size(); ++i) {
        Key(t, Qt::Key(forwardKey));
        forward << Focused(t);
    }
    QCOMPARE(forward, order);
    Key(t, Qt::Key(forwardKey)); // the ends hold
    QCOMPARE(Focused(t), order.last());

    QStringList backward{Focused(t)};
    for (int i = 1; i < order.size(); ++i) {
        Key(t, Qt::Key(backKey));
        backward.prepend(Focused(t));
    }
    QCOMPARE(backward, order);
    Key(t, Qt::Key(backKey));
    QCOMPARE(Focused(t), order.first());
}

void KeyboardTest::escapeGoesBackButNeverTurnsOff_data()
{
    QTest::addColumn<QString>("screens");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("after");
    QTest::newRow("off") << "----"
                         << "powerButton"
                         << "----";
    QTest::newRow("desktop") << "F---"
                             << "calendarIcon"
                             << "F---";
    QTest::newRow("desktop, on the power button") << "F---"
                                                  << "powerButton"
                                                  << "F---";
    QTest::newRow("desktop over the game screen") << "FK--"
                                                  << "gameIcon"
                                                  << "FK--";
    QTest::newRow("game screen") << "-K--"
                                 << "startButton"
                                 << "FK--";
    QTest::newRow("mail, on its button") << "-KT-"
                                         << "closeMailButton"
                                         << "-K--";
    QTest::newRow("mail, in a letter") << "-KT-"
                                       << "invitationLetter"
                                       << "-K--";
    QTest::newRow("mail, in a header") << "-KT-"
                                       << "answerDate"
                                       << "-K--";
    QTest::newRow("web page, in the address field") << "F--W"
                                                    << "addressField"
                                                    << "F---";
    QTest::newRow("web page over the game screen") << "FK-W"
                                                   << "searchButton"
                                                   << "FK--";
    // The page takes every key it is given, but Escape is the tablet's.
    QTest::newRow("web page, in the page") << "F--W"
                                           << "browserView"
                                           << "F---";
}

void KeyboardTest::escapeGoesBackButNeverTurnsOff()
{
    QFETCH(QString, screens);
    QFETCH(QString, focused);
    QFETCH(QString, after);
    Tablet t;
    t.setFlags(screens);
    if (focused == "browserView")
        t.program->tablet()->WebPage()->Navigate("http://127.0.0.1/");
    ShowActive(t);
    t.control(focused.toLatin1())->setFocus();
    QSignalSpy closed(t.window, &tablet::TabletWindow::closed);
    Key(t, Qt::Key_Escape);
    QCOMPARE(t.flags(), after);
    QVERIFY(closed.isEmpty());
    QVERIFY(t.window->isVisible());
    QVERIFY(t.fakes.shell.calls.isEmpty()); // leaving the mail this way starts no game
}

void KeyboardTest::heldEscapeGoesBackOnce()
{
    Tablet t;
    t.setFlags("-KT-");
    ShowActive(t);
    t.control("closeMailButton")->setFocus();
    for (bool repeated : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), repeated);
        QCoreApplication::sendEvent(t.window->focusWidget(), &press);
    }
    QCOMPARE(t.flags(), QString("-K--"));
}

void KeyboardTest::firstKeyOnlyShowsTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void KeyboardTest::firstKeyOnlyShowsTheFocus()
{
    // Qt gave the power button the focus when the window became active; a player who has
    // used only the mouse cannot know. A stray key must not end the program, but it is
    // answered: the mark shows where the focus is.
    QFETCH(int, key);
    Tablet t;
    ShowActive(t);
    t.click("powerButton");
    QCoreApplication::processEvents();
    QCOMPARE(t.flags(), QString("F---"));
    QCOMPARE(Focused(t), QString("powerButton"));
    QSignalSpy closed(t.window, &tablet::TabletWindow::closed);

    Key(t, Qt::Key(key));
    QVERIFY(closed.isEmpty());
    QCOMPARE(t.flags(), QString("F---"));
    QVERIFY(Mark(t)->isVisible()); // now the player sees where the focus is

    Key(t, Qt::Key(key));
    QCOMPARE(closed.size(), 1);
}

void KeyboardTest::firstKeyTurnsTheTabletOn_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void KeyboardTest::firstKeyTurnsTheTabletOn()
{
    // The dark tablet's one control is the power button; the first key on it turns the
    // tablet on, and the mark and the focus go to the desktop.
    QFETCH(int, key);
    Tablet t;
    ShowActive(t);
    QCOMPARE(Focused(t), QString("powerButton"));
    Key(t, Qt::Key(key));
    QCOMPARE(t.flags(), QString("F---"));
    QCOMPARE(Focused(t), QString("calendarIcon"));
    QVERIFY(Mark(t)->isVisible());
}

void KeyboardTest::focusComesToTheScreenOnView()
{
    Tablet t;
    ShowActive(t);
    auto* caption = t.control<QLabel>("hoverCaption");
    QCOMPARE(Focused(t), QString("powerButton"));

    // Turned on by the first Enter: the desktop's first icon, named in the caption.
    Key(t, Qt::Key_Return);
    QCOMPARE(t.flags(), QString("F---"));
    QCOMPARE(Focused(t), QString("calendarIcon"));
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(),
             QString("Orblendárium - The ancient calendar (DLC - Only in Hungarian)"));

    while (Focused(t) != "gameIcon")
        Key(t, Qt::Key_Tab);
    Key(t, Qt::Key_Space);
    QCOMPARE(t.flags(), QString("-K--"));
    QCOMPARE(Focused(t), QString("graphicsButton"));
    Key(t, Qt::Key_Right);
    Key(t, Qt::Key_Right);
    QCOMPARE(Focused(t), QString("startButton"));

    // Back on the desktop, where the focus was; and on the game screen again, too.
    Key(t, Qt::Key_Escape);
    QCOMPARE(t.flags(), QString("FK--"));
    QCOMPARE(Focused(t), QString("gameIcon"));
    QCOMPARE(caption->text(), QString("Kestra Vale and the Azure Crypt (Game/Movie)"));
    Key(t, Qt::Key_Return);
    QCOMPARE(Focused(t), QString("startButton"));

    // The mail over it: its first control; Escape gives the focus back to Start.
    Key(t, Qt::Key_Return);
    QCOMPARE(t.flags(), QString("-KT-"));
    QCOMPARE(Focused(t), QString("invitationSender"));
    Key(t, Qt::Key_Escape);
    QCOMPARE(t.flags(), QString("-K--"));
    QCOMPARE(Focused(t), QString("startButton"));

    // The mark is on whatever has the focus.
    QWidget* mark = Mark(t);
    QVERIFY(mark->isVisible());
    QWidget* start = t.control("startButton");
    QCOMPARE(mark->geometry(),
             QRect(start->mapTo(t.window, QPoint(0, 0)), start->size()).adjusted(-2, -2, 2, 2));
}

void KeyboardTest::markAppearsOnlyAfterAKey()
{
    Tablet t;
    ShowActive(t);
    QCOMPARE(Focused(t), QString("powerButton"));
    const QImage before = t.window->grab().toImage();
    QVERIFY(!Mark(t)->isVisible());

    Key(t, Qt::Key_Shift); // a modifier alone is no key press of the tablet's
    QVERIFY(!Mark(t)->isVisible());
    QCOMPARE(t.window->grab().toImage(), before);

    Key(t, Qt::Key_Tab); // off: the power button is the only stop
    QCOMPARE(Focused(t), QString("powerButton"));
    QVERIFY(Mark(t)->isVisible());
    const QImage after = t.window->grab().toImage();
    QCOMPARE(after.size(), before.size());

    // Only a ring two pixels wide around the button changed, dashed black and white.
    const QRect button = t.control("powerButton")->geometry();
    const QRect ring = button.adjusted(-2, -2, 2, 2);
    int changed = 0, dark = 0, light = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb pixel = after.pixel(x, y);
            if (pixel == before.pixel(x, y))
                continue;
            ++changed;
            QVERIFY2(ring.contains(x, y) && !button.contains(x, y),
                     qPrintable(QString("changed at %1, %2").arg(x).arg(y)));
            dark += qGray(pixel) < 40;
            light += qGray(pixel) > 215;
        }
    QVERIFY(changed > 0);
    QVERIFY(dark > 0 && light > 0);
}

void KeyboardTest::mouseAloneSeesNoMark()
{
    // Clicks hide screens, and with them the control that Qt gave the focus to; none of
    // that may show, nor name an icon in the caption.
    Tablet t;
    ShowActive(t);
    auto* caption = t.control<QLabel>("hoverCaption");
    const auto nothingOfTheKeyboard = [&] {
        QVERIFY(!Mark(t)->isVisible());
        QVERIFY(!caption->isVisible());
    };
    t.click("powerButton");
    nothingOfTheKeyboard();
    t.click("gameIcon");
    nothingOfTheKeyboard();
    t.click("startButton");
    QCOMPARE(t.flags(), QString("-KT-"));
    t.control("invitationLetter")->setFocus(Qt::MouseFocusReason); // as a click gives it
    t.click("powerButton");
    nothingOfTheKeyboard();
    t.click("exitButton");
    QCOMPARE(t.flags(), QString("FK--"));
    nothingOfTheKeyboard();
    QCoreApplication::processEvents();
    nothingOfTheKeyboard();
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
