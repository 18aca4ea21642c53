// The registration: the portrait exported to the Documents folder at its own size, the
// registration window that shows it, and the gallery link.
#include "PlayerFixture.h"
#include "Watchdog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::SystemPictureDialog;

namespace {

// Needs an open window, since it goes through s.window. The file must exist and the answer be set
// before the click, which loads the picture at once. It does not choose the mode; the callers do
// that first.
void chooseFile(PlayerSettings& s, const QString& name, const QByteArray& bytes)
{
    s.game.write(name, bytes);
    SystemPictureDialog::SetNextAnswer(s.game.file(name));
    button(*s.window, "insertPictureButton")->click();
}

// Clicks the registration button; returns whether the registration window was shown
// modally, closing it with its Exit button.
bool registerAndExit(PlayerSettings& s)
{
    // Stays false unless the answer below runs, so a registration window that never opened makes
    // the helper return false.
    bool shown = false;
    // The watchdog runs the action and calls the answer for the window that opens, so a modal
    // window cannot hang the test. With mayOpenNone a run without a window also ends normally,
    // which the tests of failed exports need.
    const watchdog::Watched watched =
        watchdog::Run({.awaited = "the registration window to close on its Exit button",
                       .answer =
                           [&](QWidget* window) {
                               // The modal state has to be read before the Exit click, because
                               // that click closes the window.
                               shown = window == s.registration.get() && s.registration->isModal();
                               button(*s.registration, "exitButton")->click();
                           },
                       .mayOpenNone = true},
                      [&] {
                          button(*s.window, "registrationButton")->click();
                          // Handles events still waiting after the click before the action is
                          // counted as finished.
                          QCoreApplication::processEvents();
                      });
    watchdog::Report(watched, __FILE__, __LINE__);
    // True needs all three: the watched run succeeded, the right window came up modally, and it is
    // closed again.
    return watched && shown && s.registration->isHidden();
}

} // namespace

// The tests work through a PlayerSettings each, except closingLabelsFollowTheBoldText, which
// builds the registration window directly to give it an address of its own.
class RegistrationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportsThePortraitAtFullSize_data();
    void exportsThePortraitAtFullSize();
    void storedWebcamPortraitIsExported();
    void secondRegistrationReplacesTheFirst();
    void defaultModeExportsNothing();
    void missingDocumentsFolderIsMade();
    void exportThatCannotBeWritten_data();
    void exportThatCannotBeWritten();
    void galleryOpensInTheBrowser();
    void closingLabelsFollowTheBoldText_data();
    void closingLabelsFollowTheBoldText();
};

// Both rows expect the same result, a 24-bit bitmap of 800 x 600, so the JPEG row covers the
// conversion on export.
void RegistrationTest::exportsThePortraitAtFullSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap 800 x 600") << "me.bmp" << QByteArray("BMP");
    QTest::newRow("JPEG 800 x 600") << "me.jpg" << QByteArray("JPEG");
}

// Chooses the file mode, loads a picture, registers, and then looks at the exported file and at
// the registration window separately.
void RegistrationTest::exportsThePortraitAtFullSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    PlayerSettings s;
    s.open();
    choose(*s.window, 1);
    chooseFile(s, name, encoded(testImage({800, 600}), format.constData()));
    QVERIFY(registerAndExit(s));
    QVERIFY(s.fakes.errors.messages.isEmpty());
    QFile exported(s.adventurer());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(isBmp24(exported.readAll(), {800, 600}));
    // The picture keeps its 800 x 600 pixels while the control showing it is 160 x 120. Scaling
    // therefore belongs to the display, and neither the export nor the copy may be reduced to the
    // control's size.
    QCOMPARE(picture(*s.registration, "uploadPortrait")->Picture().Size(), QSize(800, 600));
    QCOMPARE(picture(*s.registration, "uploadPortrait")->size(), QSize(160, 120));
    // Its own copy: the settings window changing its portrait leaves it alone.
    picture(*s.window, "filePortrait")->Clear();
    QVERIFY(picture(*s.registration, "uploadPortrait")->HoldsPicture());
    QVERIFY(s.window->isVisible());
}

// Nothing is photographed here: ME=2 makes the opening load the stored webcam portrait, and that
// alone must enable registration.
void RegistrationTest::storedWebcamPortraitIsExported()
{
    PlayerSettings s;
    s.game.write("AzureCrypt.dat", "[Info]\r\nME=2\r\n");
    s.game.write("Art/Arts/Art003_3.art", encoded(testImage({640, 480}), "BMP"));
    s.open();
    QVERIFY(button(*s.window, "registrationButton")->isEnabled());
    QVERIFY(registerAndExit(s));
    QFile exported(s.adventurer());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // Compares bytes and not just size, so loading and exporting a bitmap must give back exactly
    // the stored file.
    QCOMPARE(exported.readAll(), s.game.read("Art/Arts/Art003_3.art"));
}

// Registers twice within one window. The second picture is smaller and yellow, so leftovers of the
// 300 x 200 file or an unchanged portrait in the registration window would both show up.
void RegistrationTest::secondRegistrationReplacesTheFirst()
{
    PlayerSettings s;
    s.open();
    choose(*s.window, 1);
    chooseFile(s, "first.bmp", encoded(testImage({300, 200}), "BMP"));
    QVERIFY(registerAndExit(s));
    chooseFile(s, "second.bmp", encoded(testImage({120, 90}, Qt::yellow), "BMP"));
    QVERIFY(registerAndExit(s));
    // Decodes the exported file from disk. The size comes from its header, so this proves the file
    // was replaced and not kept from the first round.
    QCOMPARE(QImage(s.adventurer(), "BMP").size(), QSize(120, 90));
    QCOMPARE(picture(*s.registration, "uploadPortrait")->Picture().Image().pixel(0, 0),
             QColor(Qt::yellow).rgb());
}

// The first registration fills both places that the second must leave alone: the exported file,
// deleted again so that a new export would be noticed, and the portrait in the registration
// window.
void RegistrationTest::defaultModeExportsNothing()
{
    PlayerSettings s;
    s.open();
    choose(*s.window, 1);
    chooseFile(s, "me.bmp", encoded(testImage({64, 48}), "BMP"));
    QVERIFY(registerAndExit(s));
    QFile::remove(s.adventurer());
    choose(*s.window, 2);
    // The button is disabled in this mode; were it not, the window would show unchanged.
    QVERIFY(!button(*s.window, "registrationButton")->isEnabled());
    // A click on a disabled button does nothing, so it is enabled by hand to reach the code behind
    // it.
    button(*s.window, "registrationButton")->setEnabled(true);
    QVERIFY(registerAndExit(s));
    QVERIFY(!QFile::exists(s.adventurer()));
    // 64 x 48 is still the picture of the first registration; the default mode gives the window
    // nothing new and does not clear it.
    QCOMPARE(picture(*s.registration, "uploadPortrait")->Picture().Size(), QSize(64, 48));
}

// The export has to create two levels, the parent and the Documents folder in it, so making just
// the last one would fail.
void RegistrationTest::missingDocumentsFolderIsMade()
{
    PlayerSettings s;
    // Neither the folder nor the one above it is there, as in a new user's home.
    const QString above = s.fakes.folders.documents;
    QVERIFY(QDir(above).removeRecursively());
    // The new path is set before the window opens and lies inside the folder just removed.
    s.fakes.folders.documents = above + "/Documents";
    s.open();
    choose(*s.window, 1);
    chooseFile(s, "me.bmp", encoded(testImage({64, 48}), "BMP"));
    QVERIFY(registerAndExit(s));
    QVERIFY(s.fakes.errors.messages.isEmpty());
    QCOMPARE(QImage(above + "/Documents/Adventurer.bmp", "BMP").size(), QSize(64, 48));
}

// The strings select the branches of the test. The read-only folder is its final else, so a new
// row without a branch of its own would run as that case.
void RegistrationTest::exportThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("write-protected Adventurer.bmp") << "protected file";
    // Missing, it is made; here something else is in its place.
    QTest::newRow("a file where the Documents folder goes") << "file in the way";
    QTest::newRow("Documents folder read-only") << "read-only folder";
}

// A successful registration comes first, so there is an old file and an old portrait in the
// window. The failed one must then report one error, keep the window closed and leave that
// portrait in place.
void RegistrationTest::exportThatCannotBeWritten()
{
    QFETCH(QString, how);
    PlayerSettings s;
    const QString documents = s.fakes.folders.documents;
    s.open();
    choose(*s.window, 1);
    chooseFile(s, "old.bmp", encoded(testImage({50, 40}), "BMP"));
    QVERIFY(registerAndExit(s));
    chooseFile(s, "new.bmp", encoded(testImage({70, 50}), "BMP"));

    QString message;
    if (how == "protected file") {
        // The file left by the first registration loses its write permission while the folder
        // stays writable, so the error has to come from the file itself.
        QFile::setPermissions(s.adventurer(), QFile::ReadOwner | QFile::ReadGroup);
        message =
            QString("Cannot create file \"%1\". The file is write-protected.").arg(s.adventurer());
    } else if (how == "file in the way") {
        // The folder is removed and a plain file takes its name, so neither opening nor creating
        // the folder can succeed.
        QVERIFY(QDir(documents).removeRecursively());
        QFile inTheWay(documents);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        message = QString("The Documents folder \"%1\" does not exist and cannot be created: "
                          "Not a directory.")
                      .arg(documents);
    } else {
        // The old file must go first: a read-only folder prevents creating files but not
        // overwriting a writable one already in it. Search permission stays, so the path can still
        // be resolved. Such permission bits do not hold back a process running as root.
        QFile::remove(s.adventurer());
        QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner);
        message = QString("Cannot create file \"%1\". Access is denied.").arg(s.adventurer());
    }
    QVERIFY2(!registerAndExit(s), "the registration window stays closed");
    // Permissions are given back before the comparisons, since a failing comparison leaves the
    // test at once and a read-only folder could not be emptied afterwards.
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (how == "file in the way")
        QFile::remove(documents);
    QCOMPARE(s.fakes.errors.messages, QStringList{message});
    // 50 x 40 is the first picture. The second, 70 x 50, must not reach the registration window,
    // so the export has to succeed before the window takes over a portrait.
    QCOMPARE(picture(*s.registration, "uploadPortrait")->Picture().Size(), QSize(50, 40));
}

// Checks the link with two configurations. The inner block ends the life of the first
// PlayerSettings before the second is made, so the two never exist side by side.
void RegistrationTest::galleryOpensInTheBrowser()
{
    {
        PlayerSettings s("[Tablet]\r\nSiteBase=http://127.0.0.1:8642\r\n");
        s.open();
        button(*s.window, "galleryButton")->click();
        // The size is checked before front() is used, which would be undefined on an empty list.
        QCOMPARE(s.fakes.shell.calls.size(), 1);
        const ShellCall& call = s.fakes.shell.calls.front();
        QCOMPARE(call.verb, QString("open"));
        // The page path is appended to the configured base, port included.
        QCOMPARE(call.file, QString("http://127.0.0.1:8642/kestravale/adventurers.html"));
        QCOMPARE(call.parameters, QString());
        QCOMPARE(call.directory, QString());
        QCOMPARE(call.show, platform::ShowCommand::Maximized);
        QVERIFY(call.hasOwner);
    }

    // One that cannot be used is named, not replaced by another site.
    PlayerSettings s("[Tablet]\r\nSiteBase=https://game.example/mirror\r\n");
    s.open();
    button(*s.window, "galleryButton")->click();
    // Nothing may be opened in this case, and the single message must quote the configured line so
    // that the user can find it.
    QVERIFY(s.fakes.shell.calls.isEmpty());
    QCOMPARE(s.fakes.errors.messages.size(), 1);
    QVERIFY2(s.fakes.errors.messages.first().contains("SiteBase=https://game.example/mirror"),
             qPrintable(s.fakes.errors.messages.first()));
}

void RegistrationTest::closingLabelsFollowTheBoldText_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("designed") << "adventurers@kestravale.example";
    QTest::newRow("short") << "a@b.example";
    QTest::newRow("long") << "the.fellowship.of.adventurers@gallery.kestravale.example";
}

// Builds the window with addresses of different lengths, because the text after each bold part has
// to move with it. Fixed positions would fit the designed address alone.
void RegistrationTest::closingLabelsFollowTheBoldText()
{
    QFETCH(QString, address);
    RecordingErrors errors;
    player::RegistrationWindow w({.errors = errors}, address);
    QCOMPARE(w.windowTitle(),
             QString("Kestra Vale and the Azure Crypt - \"Adventurer\" Registration"));
    QCOMPARE(w.size(), QSize(537, 253));
    QCOMPARE(label(w, "contactAddressLabel")->text(), address);
    QVERIFY(label(w, "contactAddressLabel")->font().bold() &&
            !label(w, "writeLabel")->font().bold());
    // Pairs each bold label with the one that closes its line, and gives the top edge of that
    // line. The lines are 16 pixels apart: 58, 74, 90.
    const struct {
        const char* bold;
        const char* closing;
        int top;
    } lines[] = {{"contactAddressLabel", "writeEndLabel", 58},
                 {"fileNameLabel", "provideEndLabel", 74},
                 {"nicknameLabel", "includeEndLabel", 90}};
    for (const auto& line : lines) {
        const QLabel* bold = label(w, line.bold);
        QCOMPARE(bold->width(), bold->sizeHint().width());
        // The closing label starts one pixel after the bold one: with a bold label at x 100 and 50
        // wide, it must be at 151. The width check before it makes sure that 50 is the real text
        // width and not a leftover.
        QCOMPARE(label(w, line.closing)->pos(), QPoint(bold->x() + bold->width() + 1, line.top));
    }
    QCOMPARE(label(w, "writeEndLabel")->text(), QString("\"."));
    QCOMPARE(label(w, "provideEndLabel")->text(), QString("\" file, and also"));
}

QTEST_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
