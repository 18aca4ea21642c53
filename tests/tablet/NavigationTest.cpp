// Turning the tablet on and off, moving between its screens, the power button's
// tooltip and the desktop's hover caption.
#include "TabletFixture.h"

#include "kit/HandCursor.h"
#include "kit/ImageControl.h"
#include "tablet/Skin.h"
#include "rules/SkinRegion.h"

#include <QLabel>
#include <QSignalSpy>

// The state is written as four flags in fixed places: F the desktop, K the game screen, T the
// mail, W the web page, with a dash for one that is off. Several can be on together, as in "FK--",
// where the desktop lies over a game screen that stays open beneath it.
class NavigationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOffWithEveryScreenHidden();
    void powerButton_data();
    void powerButton();
    void powerButtonOnTheDesktopClosesTheTablet_data();
    void powerButtonOnTheDesktopClosesTheTablet();
    void exitOnTheGameScreenIsThePowerButton();
    void gameIconOpensTheGameScreen();
    void hoverCaption();
    void handCursorOnEveryClickableHotSpot();
    void windowIsTabletShaped();
    void screensStackAsOnTheDevice();
};

void NavigationTest::startsOffWithEveryScreenHidden()
{
    Tablet t;
    QCOMPARE(t.flags(), QString("----"));
    // The taskbar names the program by the game title; "iPad" is never seen.
    QCOMPARE(t.window->windowTitle(), QString("Kestra Vale and the Azure Crypt"));
    // The tooltip is filled in only when the pointer comes over the button, so it is empty before
    // the move and must be read after it.
    QVERIFY(t.control("powerButton")->toolTip().isEmpty());
    t.moveOver("powerButton");
    QCOMPARE(t.control("powerButton")->toolTip(), QString("Turn on Tablet"));
}

void NavigationTest::powerButton_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("after");
    // State: flags before the click, the tooltip in that state, flags after the click.
    QTest::newRow("off") << "----"
                         << "Turn on Tablet"
                         << "F---";
    // Leaving the game screen does not clear K: the desktop is laid over it.
    QTest::newRow("game screen") << "-K--"
                                 << "Back to the Desktop"
                                 << "FK--";
    QTest::newRow("mail") << "-KT-"
                          << "Back to the Main menu"
                          << "-K--";
    QTest::newRow("web page") << "F--W"
                              << "Back to the Desktop"
                              << "F---";
    // Only W goes; the desktop and the game screen below it stay as they were.
    QTest::newRow("web page over game") << "FK-W"
                                        << "Back to the Desktop"
                                        << "FK--";
}

void NavigationTest::powerButton()
{
    QFETCH(QString, before);
    QFETCH(QString, tooltip);
    QFETCH(QString, after);
    Tablet t;
    // The flags are set before the pointer moves, because the tooltip is chosen for the state
    // found at that moment.
    t.setFlags(before);
    t.moveOver("powerButton");
    QCOMPARE(t.control("powerButton")->toolTip(), tooltip);
    t.click("powerButton");
    QCOMPARE(t.flags(), after);
    // In these states the button only moves between screens; closing belongs to the desktop,
    // tested below.
    QVERIFY(!t.window->IsClosing());
    QVERIFY(t.fakes.shell.calls.isEmpty()); // leaving the mail starts nothing
}

void NavigationTest::powerButtonOnTheDesktopClosesTheTablet_data()
{
    QTest::addColumn<QString>("flags");
    QTest::newRow("desktop") << "F---";
    QTest::newRow("desktop over the game screen") << "FK--";
}

void NavigationTest::powerButtonOnTheDesktopClosesTheTablet()
{
    QFETCH(QString, flags);
    Tablet t;
    // Shown first, so that the check for an invisible window at the end proves that the click hid
    // it; a window never shown would pass anyway.
    t.window->show();
    t.setFlags(flags);
    t.moveOver("powerButton");
    QCOMPARE(t.control("powerButton")->toolTip(), QString("Turn off Tablet"));
    // The spy records only what is emitted after it is made, so it has to come before the click.
    QSignalSpy closed(t.window, &tablet::TabletWindow::closed);
    t.click("powerButton");
    QCOMPARE(closed.count(), 1);
    QVERIFY(t.window->IsClosing());
    QVERIFY(!t.window->isVisible());
}

void NavigationTest::exitOnTheGameScreenIsThePowerButton()
{
    Tablet t;
    t.setFlags("-K--");
    // The same step as the power button's "game screen" row: "-K--" becomes "FK--".
    t.click("exitButton");
    QCOMPARE(t.flags(), QString("FK--"));
}

void NavigationTest::gameIconOpensTheGameScreen()
{
    Tablet t;
    t.setFlags("F---");
    // The hover fills the caption, whose text is checked again after the return to the desktop.
    t.moveOver("gameIcon");
    t.click("gameIcon");
    QCOMPARE(t.flags(), QString("-K--"));
    // The caption keeps what it showed, and shows it again on the way back.
    auto* caption = t.control<QLabel>("hoverCaption");
    // isHidden() looks at the caption's own state, so it is false even while the desktop around it
    // is hidden. isVisible() would be false here and could not tell the two apart.
    QVERIFY(!caption->isHidden());
    t.click("powerButton");
    QCOMPARE(t.flags(), QString("FK--"));
    QCOMPARE(caption->text(), QString("Kestra Vale and the Azure Crypt (Game/Movie)"));
    QVERIFY(!caption->isHidden());
}

void NavigationTest::hoverCaption()
{
    Tablet t;
    t.setFlags("F---");
    auto* caption = t.control<QLabel>("hoverCaption");
    QVERIFY(caption->isHidden());

    t.moveOver("keyTweakIcon");
    QCOMPARE(caption->text(), QString("KeyTweak - Keyboard \"programmer\""));
    QVERIFY(!caption->isHidden());
    // Straight onto another icon: the text changes, the caption stays.
    t.moveOver("calendarIcon");
    QCOMPARE(caption->text(),
             QString::fromUtf8("Orblendárium - The ancient calendar (DLC - Only in Hungarian)"));
    QVERIFY(!caption->isHidden());
    // The label has to grow with the longer text, or its end would be cut off.
    QVERIFY(caption->width() >= caption->sizeHint().width());
    // The pointer onto the caption's own text, delivered to whatever lies on top there
    // as the window system's moves are: the caption stays.
    const QPoint onText = caption->geometry().center() + t.control("desktop")->pos();
    // The caption's geometry is relative to the desktop, so the desktop's position is added to get
    // the window coordinates childAt() expects. The move then goes to whichever widget is found
    // there, not to the caption by assumption.
    QWidget* under = t.window->childAt(onText);
    QVERIFY(under);
    Tablet::moveOver(under);
    QVERIFY(!caption->isHidden());
    // Only the desktop's background hides it.
    t.moveOver("desktopBackground");
    QVERIFY(caption->isHidden());
    // The corner stays put through the changes of text; only the size follows them.
    QCOMPARE(caption->pos(), QPoint(8, 456));
}

void NavigationTest::handCursorOnEveryClickableHotSpot()
{
    Tablet t;
    QVERIFY(kit::HandCursorInstalled());
    const QStringList hand{"exitButton",     "startButton",        "graphicsButton",
                           "playerButton",   "powerButton",        "calculatorIcon",
                           "notepadIcon",    "postIcon",           "webIcon",
                           "documentsIcon",  "recycleBinIcon",     "calendarIcon",
                           "gameIcon",       "princeOfPersiaIcon", "rickDangerousIcon",
                           "jewelQuestIcon", "paintIcon",          "readMeIcon",
                           "mailIcon",       "searchButton",       "keyTweakIcon"};
    const auto controls = t.window->findChildren<QWidget*>();
    int handCount = 0;
    for (QWidget* control : controls) {
        // A child without a cursor of its own reports its parent's, so WA_SetCursor is needed to
        // count only controls given one directly. BitmapCursor is the shape of a cursor made from
        // a picture; Qt's standard pointing hand would not match.
        const bool hasHand = control->testAttribute(Qt::WA_SetCursor) &&
                             control->cursor().shape() == Qt::BitmapCursor;
        // Compared both ways: a hand on a control not listed fails just as a listed control
        // without one does.
        QCOMPARE(hasHand, hand.contains(control->objectName()));
        if (hasHand) {
            ++handCount;
            QCOMPARE(control->cursor().hotSpot(), QPoint(6, 0));
        }
    }
    // The loop sees only controls that exist, so a listed name that no control bears shows up
    // here, as a count below 21.
    QCOMPARE(handCount, hand.size());
}

void NavigationTest::windowIsTabletShaped()
{
    Tablet t;
    QVERIFY(t.window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(t.window->size(), QSize(802, 627));
    const QRegion mask = t.window->mask();
    // Built from two corners, both included: x 1 to 802 is 802 columns, y 0 to 626 is 627 rows.
    // The region starts at x 1, so the window's first column is cut away.
    QCOMPARE(mask.boundingRect(), QRect(QPoint(1, 0), QPoint(802, 626)));
    // Rounded corners are cut away, the sides and the power button are kept.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(5, 5)));
    QVERIFY(!mask.contains(QPoint(798, 622)));
    QVERIFY(mask.contains(QPoint(1, 80)));
    QVERIFY(mask.contains(QPoint(763, 313)));
    // The top row is kept only in places: x 94 is inside the shape, x 110 is not.
    QVERIFY(mask.contains(QPoint(94, 0))); // a tab of the small buttons
    QVERIFY(!mask.contains(QPoint(110, 0)));
}

void NavigationTest::screensStackAsOnTheDevice()
{
    Tablet t;
    t.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.window));
    t.setFlags("FKTW");
    // childAt() passes over hidden widgets and returns the deepest one at the point, often a child
    // of the screen, so the checks below accept descendants too.
    const auto topAt = [&](QPoint windowPos) { return t.window->childAt(windowPos); };
    // The screens' corner in the window plus half of 642 by 482, which comes to (402, 313).
    const QPoint screenCentre(81 + 321, 72 + 241);
    // The web page covers the desktop, which covers the game screen and its mail.
    QWidget* const webPage = t.control("webPageScreen");
    QVERIFY(webPage->isAncestorOf(topAt(screenCentre)) || topAt(screenCentre) == webPage);
    t.setFlags("FKT-");
    QVERIFY(t.control("desktop")->isAncestorOf(topAt(screenCentre)));
    t.setFlags("-KT-");
    // The point is (185, 354). Were the game screen above the mail, its Start button would be
    // found here instead.
    QWidget* onMail = topAt(QPoint(81 + 94 + 10, 72 + 272 + 10)); // over Start
    QWidget* const mail = t.control("mailScreen");
    QVERIFY(onMail == mail || mail->isAncestorOf(onMail));
    t.setFlags("----");
    // With the four screens off, nothing lies over the skin at the centre, and the power button
    // can still be reached at its own place.
    QCOMPARE(topAt(screenCentre), t.control("skin"));
    QCOMPARE(topAt(QPoint(741 + 20, 292 + 20)), t.control("powerButton"));
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
