// The framed windows with the keyboard, as on the platform they were designed for: Enter
// presses the push button that has the focus (and nothing from a field), Tab walks each
// window in reading order, Ctrl+Tab turns the player settings' pages, and a ring at least
// two pixels wide shows where the focus is once a key has been pressed. The windows are
// the program's own; keys go in as the window system delivers them.
#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using WindowOf = std::function<QDialog*(const app::Program&)>;
Q_DECLARE_METATYPE(WindowOf)

namespace {

WindowOf Password()
{
    return [](const app::Program& p) -> QDialog* { return p.passwordWindow(); };
}
WindowOf PlayerSettings()
{
    return [](const app::Program& p) -> QDialog* { return p.playerSettingsWindow(); };
}
WindowOf Registration()
{
    return [](const app::Program& p) -> QDialog* { return p.registrationWindow(); };
}

// The program's windows over a temporary game folder, one shown and active.
struct Shown {
    GameFolder game;
    FakeServices fakes;
    app::Program program{fakes.services, game.dir()};
    QDialog* window = nullptr;

    explicit Shown(const WindowOf& windowOf)
    {
        window = windowOf(program);
        window->show();
        window->activateWindow();
    }
    bool active() const { return QTest::qWaitForWindowActive(window); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }
};

QRect PlaceInWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// `widgets` by rows from the top, each row left to right: two share a row when the middle
// of each lies within the other's height (a box over a group's top edge is its title, read
// before it).
void SortByRows(QList<QWidget*>& widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) {
        return PlaceInWindow(a).top() < PlaceInWindow(b).top();
    });
    QList<QWidget*> sorted;
    int rowStart = 0;
    QRect leader;
    const auto middleWithin = [](const QRect& a, const QRect& b) {
        return a.center().y() >= b.top() && a.center().y() <= b.bottom();
    };
    for (QWidget* w : widgets) {
        const QRect p = PlaceInWindow(w);
        if (sorted.isEmpty() || !middleWithin(p, leader) || !middleWithin(leader, p)) {
            rowStart = int(sorted.size());
            leader = p;
        }
        sorted.append(w);
        std::stable_sort(sorted.begin() + rowStart, sorted.end(), [](QWidget* a, QWidget* b) {
            return PlaceInWindow(a).left() < PlaceInWindow(b).left();
        });
    }
    widgets = sorted;
}

// A control Tab stops at. Of radio buttons that exclude each other, only the one ticked
// is a stop (the arrow keys move among them), as on every platform.
bool IsStop(const QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    const auto* radio = qobject_cast<const QRadioButton*>(w);
    if (!radio || radio->isChecked() || !radio->autoExclusive())
        return true;
    for (const QRadioButton* other :
         w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked() && other->autoExclusive())
            return false;
    return true;
}

// The stops of `container` in reading order: its children by rows, a group read whole
// where it stands.
QList<QWidget*> ReadingStops(QWidget* container)
{
    QList<QWidget*> parts;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        if (IsStop(child) || !ReadingStops(child).isEmpty())
            parts.append(child);
    }
    SortByRows(parts);
    QList<QWidget*> stops;
    for (QWidget* part : parts)
        if (IsStop(part))
            stops.append(part);
        else
            stops += ReadingStops(part);
    return stops;
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    return names;
}

} // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldPressesNothing();
    void tabWalksInReadingOrder_data();
    void tabWalksInReadingOrder();
    void ctrlTabTurnsThePage();
    void focusRingAfterAKey();
};

void WindowKeysTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<WindowOf>("windowOf");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("password: Exit") << Password() << "exitButton" << int(Qt::Key_Return) << true;
    QTest::newRow("password: Exit, keypad")
        << Password() << "exitButton" << int(Qt::Key_Enter) << true;
    QTest::newRow("registration: Exit")
        << Registration() << "exitButton" << int(Qt::Key_Return) << true;
    QTest::newRow("player settings: a page")
        << PlayerSettings() << "characterPageButton" << int(Qt::Key_Return) << false;
}

void WindowKeysTest::enterPressesTheFocusedButton()
{
    QFETCH(WindowOf, windowOf);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, closes);
    Shown s(windowOf);
    QVERIFY(s.active());
    auto* pressed = FindControl<QPushButton>(*s.window, button.toLatin1());
    pressed->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);

    s.key(Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(!s.window->isVisible(), closes);
}

void WindowKeysTest::enterInAFieldPressesNothing()
{
    // The password window has no default button: Enter in its field closes nothing.
    Shown s(Password());
    QVERIFY(s.active());
    QCOMPARE(s.window->focusWidget()->objectName(), QString("passwordEdit"));
    auto* exitButton = FindControl<QPushButton>(*s.window, "exitButton");
    QSignalSpy clicks(exitButton, &QAbstractButton::clicked);
    s.key(Qt::Key_Return);
    QVERIFY(clicks.isEmpty());
    QVERIFY(s.window->isVisible());

    // Tab to Exit, and Enter closes the window.
    s.key(Qt::Key_Tab);
    QCOMPARE(s.window->focusWidget(), exitButton);
    s.key(Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!s.window->isVisible());
}

void WindowKeysTest::tabWalksInReadingOrder_data()
{
    QTest::addColumn<WindowOf>("windowOf");
    QTest::addColumn<QString>("page"); // a page button to press first, or none
    QTest::newRow("password") << Password() << QString();
    QTest::newRow("registration") << Registration() << QString();
    QTest::newRow("player settings, player page") << PlayerSettings() << QString();
    QTest::newRow("player settings, character page")
        << PlayerSettings() << QStringLiteral("characterPageButton");
}

void WindowKeysTest::tabWalksInReadingOrder()
{
    QFETCH(WindowOf, windowOf);
    QFETCH(QString, page);
    Shown s(windowOf);
    QVERIFY(s.active());
    if (!page.isEmpty())
        FindControl<QPushButton>(*s.window, page.toLatin1())->click();
    const QList<QWidget*> expected = ReadingStops(s.window);
    QVERIFY(!expected.isEmpty());

    expected.first()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> walked{s.window->focusWidget()};
    for (int i = 1; i < expected.size() + 1; ++i) {
        s.key(Qt::Key_Tab);
        walked << s.window->focusWidget();
    }
    QCOMPARE(Names(walked), Names(expected + QList<QWidget*>{expected.first()}));
}

void WindowKeysTest::ctrlTabTurnsThePage()
{
    Shown s(PlayerSettings());
    QVERIFY(s.active());
    auto* playerPage = FindControl<QGroupBox>(*s.window, "playerPageGroup");
    auto* characterPage = FindControl<QGroupBox>(*s.window, "characterPageGroup");
    FindControl(*s.window, "modeCombo")->setFocus(Qt::TabFocusReason);
    QVERIFY(playerPage->isVisible());

    s.key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(characterPage->isVisible());
    QVERIFY(!playerPage->isVisible());
    s.key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(playerPage->isVisible());
    s.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(characterPage->isVisible());
    s.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(playerPage->isVisible());
    QVERIFY(s.window->isVisible());
}

void WindowKeysTest::focusRingAfterAKey()
{
    Shown s(Password());
    QVERIFY(s.active());
    auto* exitButton = FindControl<QPushButton>(*s.window, "exitButton");
    const QRect button = PlaceInWindow(exitButton);
    const QImage before = s.window->grab().toImage();

    // A click leaves the window as it always looked.
    exitButton->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(!FindControl(*s.window, "focusRing")->isVisible());

    // A key: a ring two pixels wide in the highlight colour just outside the button.
    s.key(Qt::Key_Tab);
    s.key(Qt::Key_Tab);
    QCOMPARE(s.window->focusWidget(), exitButton);
    const QImage after = s.window->grab().toImage();
    const QColor ring = s.window->palette().color(QPalette::Active, QPalette::Highlight);
    const int middleY = button.center().y(), middleX = button.center().x();
    for (const QPoint at :
         {QPoint(button.left() - 1, middleY), QPoint(button.left() - 2, middleY),
          QPoint(button.right() + 1, middleY), QPoint(button.right() + 2, middleY),
          QPoint(middleX, button.top() - 1), QPoint(middleX, button.top() - 2),
          QPoint(middleX, button.bottom() + 1), QPoint(middleX, button.bottom() + 2)})
        QVERIFY2(QColor(after.pixel(at * after.devicePixelRatio())) == ring,
                 qPrintable(QString("at %1, %2").arg(at.x()).arg(at.y())));
    // Outside the ring the window is as it was.
    const QRect ringArea = button.adjusted(-2, -2, 2, 2);
    for (int y = 0; y < s.window->height(); y += 3)
        for (int x = 0; x < s.window->width(); x += 3)
            if (!ringArea.contains(x, y) && !PlaceInWindow(FindControl(*s.window, "passwordEdit"))
                                                 .adjusted(-3, -3, 3, 3)
                                                 .contains(x, y))
                QVERIFY2(after.pixel(QPoint(x, y) * after.devicePixelRatio()) ==
                             before.pixel(QPoint(x, y) * before.devicePixelRatio()),
                         qPrintable(QString("changed at %1, %2").arg(x).arg(y)));
}

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
