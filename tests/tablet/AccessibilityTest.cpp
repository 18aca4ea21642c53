// The tablet as assistive tools see it, through Qt's accessibility interfaces: every
// hot-spot a button named by its caption that a tool can press, the power button named as
// its tooltip reads, pictures that say what they show, the letters' text and the fields'
// names.
#include "TabletFixture.h"

#include "kit/ImageControl.h"
#include "tablet/Letters.h"

#include <QAccessible>
#include <QLabel>

namespace {

// Ends the program through qFatal when there is no interface, since QVERIFY cannot be used in a
// function that returns a value. Callers may therefore use the result without a null check. Qt
// keeps ownership of the interface, so nobody here deletes it.
QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return iface;
}

// The name Qt gives the standard press action. The same string is looked up in action lists and
// handed to doAction, so the checks and the press cannot drift apart.
const QString& Press()
{
    return QAccessibleActionInterface::pressAction();
}

} // namespace

// Qt Test runs the private slots as tests and pairs each with the `_data` slot of the same name,
// running it once for every row of that table. Renaming one of a pair without the other leaves the
// test without its rows.
class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabletIsAWindowNamedByTheGame();
    void desktopHotSpotsAreButtons_data();
    void desktopHotSpotsAreButtons();
    void otherHotSpotsAreButtons_data();
    void otherHotSpotsAreButtons();
    void powerButtonIsNamedAsItsTooltip_data();
    void powerButtonIsNamedAsItsTooltip();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
    void lettersGiveTheirText_data();
    void lettersGiveTheirText();
    void fieldsAreNamedByTheirCaptions_data();
    void fieldsAreNamedByTheirCaptions();
};

namespace {

// Checks that `name` on `screens` is a button called `caption` whose press action does
// what a click does.
void CheckButton(const QString& name, const QString& screens, const QString& caption)
{
    // The click sets the expectation for the press: its effects and the modal windows reported for
    // it are kept here and compared at the end. No list of effects is written down, so a change in
    // what a hot-spot does needs no change in this helper.
    QStringList clicked, clickModals;
    {
        // The inner scope destroys this tablet before the next one is built, so the two never
        // exist side by side and the click leaves nothing behind in the tablet that is pressed.
        Tablet t;
        t.setFlags(screens);
        Tablet::closingModals([&] { t.click(name.toLatin1()); }, &clickModals);
        clicked = t.effects();
    }
    Tablet t;
    // The same flags as for the click: both runs must start from the same screens for their
    // effects to be comparable.
    t.setFlags(screens);
    QAccessibleInterface* button = Accessible(t.control(name.toLatin1()));
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), caption);
    QVERIFY(button->state().focusable);
    // Null for a widget that offers no actions, hence the check before its use. For an empty list
    // of names, value(0) below gives an empty string, which fails the comparison instead of
    // reading out of range.
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    // The press is the first action: the one a tool takes by default.
    QCOMPARE(actions->actionNames().value(0), Press());
    QStringList pressModals;
    Tablet::closingModals([&] { actions->doAction(Press()); }, &pressModals);
    QCOMPARE(t.effects(), clicked);
    QCOMPARE(pressModals, clickModals);
}

} // namespace

void AccessibilityTest::tabletIsAWindowNamedByTheGame()
{
    Tablet t;
    QAccessibleInterface* window = Accessible(t.window);
    QCOMPARE(window->role(), QAccessible::Window);
    // Wrapped in QString because QCOMPARE wants the same type on both sides.
    QCOMPARE(window->text(QAccessible::Name), QString("Kestra Vale and the Azure Crypt"));
}

// Each row gives a widget's object name and the one text expected both as its accessible name and
// in the hover caption. Qt Test reads the literals as UTF-8, which the accented letters depend on.
void AccessibilityTest::desktopHotSpotsAreButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // as the hover caption shows it
    QTest::newRow("calendar") << "calendarIcon"
                              << "Orblendárium - The ancient calendar (DLC - Only in Hungarian)";
    QTest::newRow("calculator") << "calculatorIcon"
                                << "Calculator";
    QTest::newRow("notepad") << "notepadIcon"
                             << "Notepad";
    QTest::newRow("post") << "postIcon"
                          << "Post";
    QTest::newRow("web") << "webIcon"
                         << "Web";
    QTest::newRow("documents") << "documentsIcon"
                               << "Documents";
    QTest::newRow("recycle bin") << "recycleBinIcon"
                                 << "Recycle bin";
    QTest::newRow("paint") << "paintIcon"
                           << "Paint";
    QTest::newRow("keytweak") << "keyTweakIcon"
                              << "KeyTweak - Keyboard \"programmer\"";
    QTest::newRow("read-me") << "readMeIcon"
                             << "\"Read me\" file";
    QTest::newRow("game") << "gameIcon"
                          << "Kestra Vale and the Azure Crypt (Game/Movie)";
    QTest::newRow("sdlpop") << "princeOfPersiaIcon"
                            << "Prince of Persia (SDLPoP)";
    QTest::newRow("rick dangerous") << "rickDangerousIcon"
                                    << "Rick Dangerous (Flash game)";
    QTest::newRow("jewel quest") << "jewelQuestIcon"
                                 << "Jewel Quest (Flash game)";
}

void AccessibilityTest::desktopHotSpotsAreButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // A failed check inside CheckButton returns only from that helper; the lines below still run
    // and may add failures of their own.
    CheckButton(name, "F---", caption);

    // The same text as the hover caption, and found on the desktop.
    Tablet t;
    t.setFlags("F---");
    // The hover comes before the label is read, because the label is expected to show the caption
    // of the hot-spot under the pointer.
    t.moveOver(name.toLatin1());
    QCOMPARE(t.control<QLabel>("hoverCaption")->text(), caption);
    // The parent in the accessibility tree, which is what a tool walks, and not necessarily the
    // direct parent widget. It can be null, so it is checked before its name is read.
    QAccessibleInterface* desktop = Accessible(t.control(name.toLatin1()))->parent();
    QVERIFY(desktop);
    QCOMPARE(desktop->text(QAccessible::Name), QString("Desktop"));
}

// These hot-spots lie on different screens, so each row also carries the flags that bring its
// screen up, such as "F--W" for the search button.
void AccessibilityTest::otherHotSpotsAreButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screens");
    QTest::addColumn<QString>("caption"); // the painted word or the tooltip
    QTest::newRow("player") << "playerButton"
                            << "-K--"
                            << "Player";
    QTest::newRow("graphics") << "graphicsButton"
                              << "-K--"
                              << "Graphics";
    QTest::newRow("start") << "startButton"
                           << "-K--"
                           << "Start";
    QTest::newRow("exit") << "exitButton"
                          << "-K--"
                          << "Exit";
    QTest::newRow("mail icon") << "mailIcon"
                               << "-K--"
                               << "ORBmail LIVE";
    QTest::newRow("search") << "searchButton"
                            << "F--W"
                            << "Keresés";
    QTest::newRow("power") << "powerButton"
                           << "-KT-"
                           << "Back to the Main menu";
}

void AccessibilityTest::otherHotSpotsAreButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, screens);
    QFETCH(QString, caption);
    CheckButton(name, screens, caption);
}

// The same button is named by where it leads from the current screen. "F---" and "FK--" both
// expect "Turn off Tablet", so the desktop decides even with the game screen beneath it, while
// "-K--" expects "Back to the Desktop" and "-KT-" the step back to the main menu.
void AccessibilityTest::powerButtonIsNamedAsItsTooltip_data()
{
    QTest::addColumn<QString>("screens");
    QTest::addColumn<QString>("name");
    QTest::newRow("off") << "----"
                         << "Turn on Tablet";
    QTest::newRow("desktop") << "F---"
                             << "Turn off Tablet";
    QTest::newRow("desktop over the game screen") << "FK--"
                                                  << "Turn off Tablet";
    QTest::newRow("game screen") << "-K--"
                                 << "Back to the Desktop";
    QTest::newRow("mail") << "-KT-"
                          << "Back to the Main menu";
    QTest::newRow("web page") << "F--W"
                              << "Back to the Desktop";
}

void AccessibilityTest::powerButtonIsNamedAsItsTooltip()
{
    QFETCH(QString, screens);
    QFETCH(QString, name);
    Tablet t;
    t.setFlags(screens);
    // The order matters: the name is read before moveOver. Read afterwards, it would no longer
    // show that the name is there without a hover.
    QAccessibleInterface* power = Accessible(t.control("powerButton"));
    // Named before the pointer has ever been over it, while the tooltip is still empty.
    QCOMPARE(power->text(QAccessible::Name), name);
    t.moveOver("powerButton");
    QCOMPARE(t.control("powerButton")->toolTip(), name);
}

// Pictures are looked up within their screen because object names repeat: "background" stands for
// one picture under mailScreen and another under webPageScreen.
void AccessibilityTest::picturesSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("screen"); // empty: the window itself
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("frame") << ""
                           << "skin"
                           << "Tablet";
    QTest::newRow("desktop") << "desktop"
                             << "desktopBackground"
                             << "Old paper";
    QTest::newRow("game screen") << "gameScreen"
                                 << "gameBackground"
                                 << "Map of ancient Egypt";
    QTest::newRow("mail") << "mailScreen"
                          << "background"
                          << "ORBmail LIVE";
    QTest::newRow("web page") << "webPageScreen"
                              << "background"
                              << "ORBnet LIVE";
}

void AccessibilityTest::picturesSayWhatTheyShow()
{
    QFETCH(QString, screen);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    Tablet t;
    QWidget* parent = screen.isEmpty() ? t.window : t.control(screen.toLatin1());
    // findChild also finds hidden widgets, so the pictures can be checked without setting flags to
    // show their screens.
    auto* widget = parent->findChild<QWidget*>(picture);
    QVERIFY(widget);
    QAccessibleInterface* iface = Accessible(widget);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // The description has to say more than the name: the longest name in the table, "Map of
    // ancient Egypt", has 20 characters, and at least 41 are asked for here.
    QVERIFY(iface->text(QAccessible::Description).size() > 40);
    // The reverse of CheckButton: a picture must not offer a press. Having no action interface, or
    // an empty list, is fine, and the null test comes first so that the later calls are not made
    // on a null pointer.
    QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty() ||
            !iface->actionInterface()->actionNames().contains(Press()));
}

// The expected texts come from the functions the tablet code itself declares, so rewording a
// letter does not mean editing this table.
void AccessibilityTest::lettersGiveTheirText_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("invitation") << "invitationLetter"
                                << "Invitation" << tablet::InvitationLetter();
    QTest::newRow("answer") << "answerLetter"
                            << "Invitation (Ans.)" << tablet::AnswerLetter();
}

void AccessibilityTest::lettersGiveTheirText()
{
    QFETCH(QString, letter);
    QFETCH(QString, name);
    QFETCH(QString, text);
    Tablet t;
    t.setFlags("-KT-");
    QAccessibleInterface* iface = Accessible(t.control(letter.toLatin1()));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* content = iface->textInterface();
    QVERIFY(content);
    // The end offset is exclusive, so 0 to characterCount() covers the whole letter, and a missing
    // or added character anywhere fails.
    QCOMPARE(content->text(0, content->characterCount()), text);
}

// The leading space in each value is part of the field's text and the comparison is exact, so it
// must stay.
void AccessibilityTest::fieldsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("invitation's sender") << "invitationSender"
                                         << "Sender:"
                                         << " Elias Marr <elias@orb.example>";
    QTest::newRow("invitation's subject") << "invitationSubject"
                                          << "Subject:"
                                          << " Invitation";
    QTest::newRow("invitation's date") << "invitationDate"
                                       << "Date:"
                                       << " 2016.05.08.";
    QTest::newRow("answer's sender") << "answerSender"
                                     << "Sender:"
                                     << " Kestra Vale <vale@orb.example>";
    QTest::newRow("answer's subject") << "answerSubject"
                                      << "Subject:"
                                      << " Invitation (Ans.)";
    QTest::newRow("answer's date") << "answerDate"
                                   << "Date:"
                                   << " 2016.05.09.";
    QTest::newRow("address") << "addressField"
                             << "Address"
                             << " https://kestravale.example/kestravale/hieroglyph.jpg";
}

void AccessibilityTest::fieldsAreNamedByTheirCaptions()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, value);
    Tablet t;
    QAccessibleInterface* iface = Accessible(t.control(field.toLatin1()));
    QCOMPARE(iface->role(), QAccessible::EditableText);
    // Name and Value are separate: the caption tells a tool which field this is, and the content
    // is read as its value. A field named by its content would fail here.
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file, and it must follow the class
// definition.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
