// Turning the tablet on and off, moving between its screens, the power button's
// tooltip and the desktop's hover caption.
#include "TabletFixture.h"

#include "kit/HandCursor.h"
#include "kit/ImageControl.h"
#include "tablet/Skin.h"
#include "tablet/SkinRegion.h"

#include <QLabel>
#include <QSignalSpy>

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
    QCOMPARE(t.form1->windowTitle(), QString("Kestra Vale and the Azure Crypt"));
    QVERIFY(t.form1->Image1->toolTip().isEmpty());
    Tablet::moveOver(t.form1->Image1);
    QCOMPARE(t.form1->Image1->toolTip(), QString("Turn on Tablet"));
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
    QTest::newRow("game screen") << "-K--"
                                 << "Back to the Desktop"
                                 << "FK--";
    QTest::newRow("mail") << "-KT-"
                          << "Back to the Main menu"
                          << "-K--";
    QTest::newRow("web page") << "F--W"
                              << "Back to the Desktop"
                              << "F---";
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
    t.setFlags(before);
    Tablet::moveOver(t.form1->Image1);
    QCOMPARE(t.form1->Image1->toolTip(), tooltip);
    Tablet::click(t.form1->Image1);
    QCOMPARE(t.flags(), after);
    QVERIFY(!t.form1->IsClosing());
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
    t.form1->show();
    t.setFlags(flags);
    Tablet::moveOver(t.form1->Image1);
    QCOMPARE(t.form1->Image1->toolTip(), QString("Turn off Tablet"));
    QSignalSpy closed(t.form1.get(), &tablet::TabletWindow::closed);
    Tablet::click(t.form1->Image1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(t.form1->IsClosing());
    QVERIFY(!t.form1->isVisible());
}

void NavigationTest::exitOnTheGameScreenIsThePowerButton()
{
    Tablet t;
    t.setFlags("-K--");
    Tablet::click(t.form1->Button1);
    QCOMPARE(t.flags(), QString("FK--"));
}

void NavigationTest::gameIconOpensTheGameScreen()
{
    Tablet t;
    t.setFlags("F---");
    Tablet::moveOver(t.form1->Image11);
    Tablet::click(t.form1->Image11);
    QCOMPARE(t.flags(), QString("-K--"));
    // The caption keeps what it showed, and shows it again on the way back.
    QVERIFY(!t.form1->Label1->isHidden());
    Tablet::click(t.form1->Image1);
    QCOMPARE(t.flags(), QString("FK--"));
    QCOMPARE(t.form1->Label1->text(), QString("Kestra Vale and the Azure Crypt (Game/Movie)"));
    QVERIFY(!t.form1->Label1->isHidden());
}

void NavigationTest::hoverCaption()
{
    Tablet t;
    t.setFlags("F---");
    QLabel* caption = t.form1->Label1;
    QVERIFY(caption->isHidden());

    Tablet::moveOver(t.form1->Image21);
    QCOMPARE(caption->text(), QString("KeyTweak - Keyboard \"programmer\""));
    QVERIFY(!caption->isHidden());
    // Straight onto another icon: the text changes, the caption stays.
    Tablet::moveOver(t.form1->Image10);
    QCOMPARE(caption->text(),
             QString::fromUtf8("Orblendárium - The ancient calendar (DLC - Only in Hungarian)"));
    QVERIFY(!caption->isHidden());
    QVERIFY(caption->width() >= caption->sizeHint().width());
    // The pointer onto the caption's own text, delivered to whatever lies on top there
    // as the window system's moves are: the caption stays.
    const QPoint onText = caption->geometry().center() + t.form1->Fomenu->pos();
    QWidget* under = t.form1->childAt(onText);
    QVERIFY(under);
    Tablet::moveOver(under);
    QVERIFY(!caption->isHidden());
    // Only the desktop's background hides it.
    Tablet::moveOver(t.form1->Image3);
    QVERIFY(caption->isHidden());
    QCOMPARE(caption->pos(), QPoint(8, 456));
}

void NavigationTest::handCursorOnEveryClickableHotSpot()
{
    Tablet t;
    QVERIFY(kit::HandCursorInstalled());
    const QStringList hand{"Button1", "Button2", "Button4", "Button7", "Image1",  "Image4",
                           "Image5",  "Image6",  "Image7",  "Image8",  "Image9",  "Image10",
                           "Image11", "Image12", "Image13", "Image14", "Image15", "Image16",
                           "Image18", "Image20", "Image21"};
    const auto controls = t.form1->findChildren<QWidget*>();
    int handCount = 0;
    for (QWidget* control : controls) {
        const bool hasHand = control->testAttribute(Qt::WA_SetCursor) &&
                             control->cursor().shape() == Qt::BitmapCursor;
        QCOMPARE(hasHand, hand.contains(control->objectName()));
        if (hasHand) {
            ++handCount;
            QCOMPARE(control->cursor().hotSpot(), QPoint(6, 0));
        }
    }
    QCOMPARE(handCount, hand.size());
}

void NavigationTest::windowIsTabletShaped()
{
    Tablet t;
    QVERIFY(t.form1->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(t.form1->size(), QSize(802, 627));
    const QRegion mask = t.form1->mask();
    QCOMPARE(mask.boundingRect(), QRect(QPoint(1, 0), QPoint(802, 626)));
    // Rounded corners are cut away, the sides and the power button are kept.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(5, 5)));
    QVERIFY(!mask.contains(QPoint(798, 622)));
    QVERIFY(mask.contains(QPoint(1, 80)));
    QVERIFY(mask.contains(QPoint(763, 313)));
    QVERIFY(mask.contains(QPoint(94, 0))); // a tab of the small buttons
    QVERIFY(!mask.contains(QPoint(110, 0)));
}

void NavigationTest::screensStackAsOnTheDevice()
{
    Tablet t;
    t.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form1.get()));
    t.setFlags("FKTW");
    const auto topAt = [&](QPoint windowPos) { return t.form1->childAt(windowPos); };
    const QPoint screenCentre(81 + 321, 72 + 241);
    // The web page covers the desktop, which covers the game screen and its mail.
    QVERIFY(t.form1->Webpage->isAncestorOf(topAt(screenCentre)) ||
            topAt(screenCentre) == t.form1->Webpage);
    t.setFlags("FKT-");
    QVERIFY(t.form1->Fomenu->isAncestorOf(topAt(screenCentre)));
    t.setFlags("-KT-");
    QWidget* onMail = topAt(QPoint(81 + 94 + 10, 72 + 272 + 10)); // over Start
    QVERIFY(onMail == t.form1->Tortenet || t.form1->Tortenet->isAncestorOf(onMail));
    t.setFlags("----");
    QCOMPARE(topAt(screenCentre), t.form1->CoolForm1);
    QCOMPARE(topAt(QPoint(741 + 20, 292 + 20)), t.form1->Image1);
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
