// The program's other windows as assistive tools see them: every field and combo box
// named by the label beside it, and every picture of the player saying what it shows.
#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"

#include "app/Program.h"
#include "browser/PasswordWindow.h"
#include "player/PlayerSettingsWindow.h"
#include "player/RegistrationWindow.h"

#include <QAccessible>
#include <QTest>

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it. `widget` must
// not be null: the failure message reads its object name.
QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    // QVERIFY returns without a value when it fails, which does not fit a function that returns a
    // pointer. qFatal ends the whole run instead, so callers can use the result unchecked.
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return iface;
}

// Turns the "window" column of a data row into the window itself. Every name but "password" and
// "player" gives the registration window, so a further window needs its own branch above the last
// return.
QWidget* Window(const app::Program& program, const QString& window)
{
    if (window == "password")
        return program.passwordWindow();
    if (window == "player")
        return program.playerSettingsWindow();
    return program.registrationWindow();
}

} // namespace

// Qt Test pairs each slot with its `_data` slot by name and runs it once for each row. Every run
// builds its own game folder, services and program, so no row depends on what another left behind.
class AccessibleWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
};

// QFETCH finds a column by its name and type, so both must match the fetches in the test. The role
// is more than an expected value: it also decides whether the field's own name is checked.
void AccessibleWindowsTest::fieldsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label");
    QTest::newRow("password") << "password"
                              << "passwordEdit" << QAccessible::EditableText
                              << "Please, type in the password:";
    // With the role ComboBox this row is held to the label relation alone; the comparison of the
    // name at the end of the test is passed over.
    QTest::newRow("portrait mode")
        << "player"
        << "modeCombo" << QAccessible::ComboBox << "Please choose from the following:";
}

void AccessibleWindowsTest::fieldsAreNamedByTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);
    // Locals are destroyed in reverse order, so the folder and the services declared here outlive
    // the program that is given them.
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    QAccessibleInterface* iface =
        Accessible(FindControl(*Window(program, window), qPrintable(field)));
    QCOMPARE(iface->role(), role);
    // The label is tied to the field, as screen readers look for it ("labelled by").
    QStringList labels;
    // The filter leaves only the objects that label this field; the name of each is collected.
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    // One match is enough, so further labels do no harm. On failure the message lists the labels
    // found, and is empty when there were none.
    QVERIFY2(labels.contains(label), qPrintable(labels.join(" | ")));
    // A field takes its name from it. (On Linux, Qt names a combo box by its choice and
    // leaves the label to the relation above.)
    if (role == QAccessible::EditableText)
        QCOMPARE(iface->text(QAccessible::Name), label);
}

void AccessibleWindowsTest::picturesSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("webcam preview") << "player"
                                    << "webcamPreview"
                                    << "Webcam's picture";
    QTest::newRow("webcam photo") << "player"
                                  << "webcamPortrait"
                                  << "You in the game";
    QTest::newRow("heroine beside the photo") << "player"
                                              << "webcamHeroine"
                                              << "Kestra Vale in the game";
    QTest::newRow("picture from a file") << "player"
                                         << "filePortrait"
                                         << "You in the game";
    QTest::newRow("heroine beside the file") << "player"
                                             << "fileHeroine"
                                             << "Kestra Vale in the game";
    QTest::newRow("female portrait") << "player"
                                     << "femalePortrait"
                                     << "You in the game (Female)";
    QTest::newRow("male portrait") << "player"
                                   << "malePortrait"
                                   << "You in the game (Male)";
    QTest::newRow("heroine beside a default") << "player"
                                              << "defaultHeroine"
                                              << "Kestra Vale in the game";
    // The front and back views are expected to share one name; the row titles tell them apart in a
    // failure.
    QTest::newRow("survivor from the front") << "player"
                                             << "survivorFront"
                                             << "Kestra Vale in the game (Survivor)";
    QTest::newRow("survivor from the back") << "player"
                                            << "survivorBack"
                                            << "Kestra Vale in the game (Survivor)";
    QTest::newRow("classic from the front") << "player"
                                            << "classicFront"
                                            << "Kestra Vale in the game (Classic)";
    QTest::newRow("classic from the back") << "player"
                                           << "classicBack"
                                           << "Kestra Vale in the game (Classic)";
    QTest::newRow("picture to upload") << "registration"
                                       << "uploadPortrait"
                                       << "Picture to upload";
}

void AccessibleWindowsTest::picturesSayWhatTheyShow()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    GameFolder game;
    FakeServices fakes;
    app::Program program(fakes.services, game.dir());
    QAccessibleInterface* iface =
        Accessible(FindControl(*Window(program, window), qPrintable(picture)));
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // An empty description fails too, since it does not end with a full stop; the wording itself
    // is left free.
    QVERIFY(iface->text(QAccessible::Description).endsWith('.'));
}

// Creates the application object that widgets need before any slot runs. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AccessibleWindowsTest)
#include "AccessibleWindowsTest.moc"
