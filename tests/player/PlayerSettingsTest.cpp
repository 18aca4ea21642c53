// The player settings window: what it opens with, the mode change, the page switch and
// choosing a picture file, over a real game folder.
#include "PlayerFixture.h"

#include "settings/Settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using platform::SystemPictureDialog;

namespace {

// The visible group of the player page: "webcam", "file" or "default" (or several).
QString visibleGroups(const player::PlayerSettingsWindow& w)
{
    // Tests isHidden() rather than isVisible(): a group on a covered page has a hidden parent but
    // was not hidden itself, so it still counts here. The names are joined, so two groups left
    // open give "webcam+file" and fail a comparison with one name, where returning the first match
    // would let it pass.
    QStringList groups;
    if (!group(w, "webcamGroup")->isHidden())
        groups << "webcam";
    if (!group(w, "fileGroup")->isHidden())
        groups << "file";
    if (!group(w, "defaultGroup")->isHidden())
        groups << "default";
    return groups.join('+');
}

// Gives "none" when neither radio button is checked, a state that storedPortraitThatCannotBeLoaded
// expects after an opening that stopped early. Testing survivorRadio alone could not tell that
// state from Classic.
QString outfit(const player::PlayerSettingsWindow& w)
{
    if (radio(w, "survivorRadio")->isChecked())
        return "Survivor";
    return radio(w, "classicRadio")->isChecked() ? "Classic" : "none";
}

} // namespace

// Qt Test finds the private slots by itself: a slot ending in _data runs first and fills a table,
// then the slot of the same name without the ending runs once per row. Each test makes its own
// PlayerSettings, so no game folder, fake camera or recorded error carries over from one row to
// the next.
class PlayerSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void opensWithTheStoredChoice_data();
    void opensWithTheStoredChoice();
    void storedPortraitThatCannotBeLoaded();
    void modeChange_data();
    void modeChange();
    void choiceByCodeRunsNothingButTheSameItemAgainDoes();
    void pageSwitch();
    void choosingAPictureFile_data();
    void choosingAPictureFile();
};

// Each row gives an object name, its place inside its parent, and its text. A width of -1 marks a
// label whose size follows from its text, so that layout() compares its position alone.
void PlayerSettingsTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("playerPageButton")
        << "playerPageButton" << QRect(0, 0, 276, 30) << "Player (picture) settings";
    QTest::newRow("characterPageButton")
        << "characterPageButton" << QRect(276, 0, 276, 30) << "Kestra (character) settings";
    QTest::newRow("playerPageGroup")
        << "playerPageGroup" << QRect(8, 83, 556, 310) << " Player (picture) settings ";
    QTest::newRow("characterPageGroup")
        << "characterPageGroup" << QRect(8, 83, 556, 310) << " Kestra (character) settings ";
    // The title is 174 spaces, built with the count-and-character constructor of QString. The
    // count has to match exactly, since layout() compares titles as whole strings.
    QTest::newRow("defaultGroup") << "defaultGroup" << QRect(9, 42, 538, 180) << QString(174, ' ');
    QTest::newRow("saveAndExitButton")
        << "saveAndExitButton" << QRect(26, 401, 168, 33) << "Save and Exit";
    // This text ends in the single character U+2026, while the gallery button below ends in three
    // full stops. The comparison is exact, so the two are not interchangeable.
    QTest::newRow("registrationButton")
        << "registrationButton" << QRect(0, 0, 170, 30) << "\"Adventurer\" Registration\u2026";
    QTest::newRow("galleryButton")
        << "galleryButton" << QRect(171, 0, 169, 30) << "\"Adventurers'\" Gallery...";
    QTest::newRow("insertPictureButton")
        << "insertPictureButton" << QRect(9, 178, 167, 33) << "Insert a self-portrait ";
    QTest::newRow("turnOnWebcamButton")
        << "turnOnWebcamButton" << QRect(9, 178, 168, 33) << "Turn on webcam";
    // The preview is one pixel smaller each way than the portrait in the next row, 159 x 119
    // against 160 x 120. The empty text matters only if the control is a button, label or group
    // box; for other widgets layout() compares no text.
    QTest::newRow("webcamPreview") << "webcamPreview" << QRect(2, 2, 159, 119) << "";
    QTest::newRow("webcamPortrait") << "webcamPortrait" << QRect(2, 2, 160, 120) << "";
    QTest::newRow("survivorFront") << "survivorFront" << QRect(2, 2, 120, 218) << "";
    QTest::newRow("survivorRadio")
        << "survivorRadio" << QRect(11, 20, 182, 17) << "Kestra Vale in the game (Survivor)";
    QTest::newRow("noPhotoErrorLabel")
        << "noPhotoErrorLabel" << QRect(5, 56, -1, -1) << "Error! You didn't create a photo!";
    // The trailing space belongs to the expected text; trimming it here would make the row fail.
    QTest::newRow("picturesNoteLabel")
        << "picturesNoteLabel" << QRect(9, 271, -1, -1)
        << "You can change the ingame pictures whenever you like. This does not effect the ";
}

// Opens a fresh window per row and checks one control in it. The window title and size are checked
// again in each row, so a change to either makes the whole table fail and not one row.
void PlayerSettingsTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    QCOMPARE(w.windowTitle(), QString("Kestra Vale and the Azure Crypt - Player settings"));
    QCOMPARE(w.size(), QSize(571, 443));
    // Looks the control up by object name, so renaming a widget breaks its row. The check that
    // follows ends the test before a null pointer could be used.
    auto* control = w.findChild<QWidget*>(name);
    QVERIFY(control);
    // The width of such a label depends on the font of the machine, so a fixed size would fail on
    // another one. Only the top left corner is compared.
    if (geometry.width() < 0) // a label: placed, sized to its text
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // The first cast that succeeds decides which property holds the text. QAbstractButton covers
    // push buttons and radio buttons alike.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        QCOMPARE(box->title(), text);
}

// The rows pin how stored values are read. ME 0 and 1 are the default picture, female and male; 2
// is the webcam and 3 the file; 7 or an empty value falls back to 0. KV 1 is Classic, while 0, 2,
// an empty value or no KV line give Survivor.
void PlayerSettingsTest::opensWithTheStoredChoice_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("storedPortraits");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("outfit");
    QTest::addColumn<bool>("registrationEnabled");

    // A null pointer leaves the line out, while an empty string writes the key with nothing after
    // the equals sign. So file("7", nullptr) has no KV line at all, and file("", "") has both keys
    // without a value.
    const auto file = [](const char* me, const char* kv) {
        QByteArray s = "[Info]\r\n";
        if (me)
            s += QByteArray("ME=") + me + "\r\n";
        if (kv)
            s += QByteArray("KV=") + kv + "\r\n";
        return s;
    };
    // Runs the seven cases twice, without and with stored portraits, which makes 14 rows. The
    // suffix keeps the row names distinct, and addRow is used because it takes a printf-style
    // format.
    for (bool stored : {false, true}) {
        const char* with = stored ? "stored" : "none stored";
        // The empty array stands for a settings file that does not exist: the test then writes
        // none.
        QTest::addRow("no file, %s", with)
            << QByteArray() << stored << 2 << "default" << false << "Survivor" << false;
        QTest::addRow("ME 0 KV 1, %s", with)
            << file("0", "1") << stored << 2 << "default" << false << "Classic" << false;
        QTest::addRow("ME 1 KV 0, %s", with)
            << file("1", "0") << stored << 2 << "default" << true << "Survivor" << false;
        // Registration needs a portrait to export, so in the webcam and file rows the expected
        // state is `stored` itself. In the default rows it stays false even when both portraits
        // lie in the folder.
        QTest::addRow("ME 2 KV 2, %s", with)
            << file("2", "2") << stored << 0 << "webcam" << false << "Survivor" << stored;
        QTest::addRow("ME 3 KV 1, %s", with)
            << file("3", "1") << stored << 1 << "file" << false << "Classic" << stored;
        QTest::addRow("ME 7, %s", with)
            << file("7", nullptr) << stored << 2 << "default" << false << "Survivor" << false;
        QTest::addRow("ME empty, %s", with)
            << file("", "") << stored << 2 << "default" << false << "Survivor" << false;
    }
}

// Everything in the game folder has to be in place before s.open(), because opening is the step
// that reads the settings and loads the portrait.
void PlayerSettingsTest::opensWithTheStoredChoice()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, storedPortraits);
    QFETCH(int, item);
    QFETCH(QString, group);
    QFETCH(bool, male);
    QFETCH(QString, outfit);
    QFETCH(bool, registrationEnabled);
    PlayerSettings s;
    if (!settings.isEmpty())
        s.game.write("AzureCrypt.dat", settings);
    // Both portraits are written whatever the mode, with different sizes. Loading the wrong one,
    // or both, is therefore noticed: in file mode the size must be 300 x 200 and webcamPortrait
    // must stay empty.
    if (storedPortraits) {
        s.game.write("Art/Arts/Art003_3.art", encoded(testImage({640, 480}), "BMP"));
        s.game.write("Art/Arts/Art003_4.art", encoded(testImage({300, 200}), "BMP"));
    }
    player::PlayerSettingsWindow& w = s.open();
    // The recorded messages are passed on as the failure text, so a failing row shows what the
    // window complained about.
    QVERIFY2(s.fakes.errors.messages.isEmpty(), qPrintable(s.fakes.errors.messages.join('\n')));
    QCOMPARE(modeCombo(w)->currentIndex(), item);
    QCOMPARE(visibleGroups(w), group);
    QCOMPARE(radio(w, "maleRadio")->isChecked(), male);
    QCOMPARE(radio(w, "femaleRadio")->isChecked(), !male);
    // The :: is needed because the fetched local variable of the same name hides the helper
    // function. The same goes for ::group further down.
    QCOMPARE(::outfit(w), outfit);
    QCOMPARE(button(w, "registrationButton")->isEnabled(), registrationEnabled);
    // The stored portrait of the mode opened, and only that one, is loaded at its size.
    QCOMPARE(picture(w, "webcamPortrait")->HoldsPicture(), item == 0 && storedPortraits);
    QCOMPARE(picture(w, "filePortrait")->HoldsPicture(), item == 1 && storedPortraits);
    if (picture(w, "filePortrait")->HoldsPicture())
        QCOMPARE(picture(w, "filePortrait")->Picture().Size(), QSize(300, 200));
    // Opening reads and loads; it never writes, and never starts the camera.
    QCOMPARE(s.game.read("AzureCrypt.dat"), settings);
    QCOMPARE(s.game.read("script.dat"), QByteArray("old script"));
    QCOMPARE(s.fakes.camera.starts, 0);
    QVERIFY(::group(w, "playerPageGroup")->isVisible() &&
            ::group(w, "characterPageGroup")->isHidden());
}

// The state checked afterwards pins the order of the opening: the mode list is set before the
// portrait is loaded, while the group shown, the outfit and the registration button come after it.
// Moving the load earlier or later changes what these comparisons see.
void PlayerSettingsTest::storedPortraitThatCannotBeLoaded()
{
    // A stored portrait written as JPEG data stops the opening at that step.
    PlayerSettings s;
    // KV=1 would check the Classic radio button in a complete opening. That outfit() returns
    // "none" below shows the outfit step was not reached.
    s.game.write("AzureCrypt.dat", "[Info]\r\nME=3\r\nKV=1\r\n");
    s.game.write("Art/Arts/Art003_4.art", encoded(testImage({64, 48}), "JPEG"));
    player::PlayerSettingsWindow& w = s.open();
    QCOMPARE(s.fakes.errors.messages, QStringList{QString("The file \"%1\" is not a valid bitmap.")
                                                      .arg(s.game.file("Art/Arts/Art003_4.art"))});
    // The list already names the file mode although the default group is still the one on view.
    QCOMPARE(modeCombo(w)->currentIndex(), 1);
    QCOMPARE(visibleGroups(w), QString("default"));
    QCOMPARE(outfit(w), QString("none"));
    QVERIFY(!picture(w, "filePortrait")->HoldsPicture());
    QVERIFY(!button(w, "registrationButton")->isEnabled());
    // Choosing a mode again brings the view back in line.
    choose(w, 2);
    QCOMPARE(visibleGroups(w), QString("default"));
}

// Expected states after going from one mode to another. Each mode keeps its own error label and
// hides the other's: webcam keeps the photo error, file keeps the picture error, and default hides
// both. The turn-on and photo buttons are expected in opposite states in each row.
void PlayerSettingsTest::modeChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("registrationEnabled");
    QTest::addColumn<bool>("turnOnEnabled");
    QTest::addColumn<bool>("photoEnabled");
    QTest::addColumn<bool>("noPhotoError");
    QTest::addColumn<bool>("noPictureError");

    // Starting with the camera previewing and both error labels shown.
    QTest::newRow("to webcam, stored")
        << 1 << 0 << true << "webcam" << true << false << true << true << false;
    QTest::newRow("to webcam, none")
        << 1 << 0 << false << "webcam" << false << false << true << true << false;
    // Choosing the same item again runs the whole change. The photo taken just before is dropped
    // and no stored one replaces it, so registration ends up disabled.
    QTest::newRow("webcam again") << 0 << 0 << false << "webcam" << false << false << true << true
                                  << false;
    QTest::newRow("to file, stored")
        << 0 << 1 << true << "file" << true << true << false << false << true;
    QTest::newRow("to file, none")
        << 0 << 1 << false << "file" << false << true << false << false << true;
    // Both portraits are stored here, yet registration must be disabled, because the default mode
    // has no portrait of its own to export.
    QTest::newRow("to default") << 0 << 2 << true << "default" << false << true << false << false
                                << false;
}

// Brings the window into as busy a state as possible before the change: preview running, an
// unsaved photo, an unsaved chosen file and both error labels on view. Whatever the change has to
// reset is thus really set beforehand, and a reset that does nothing fails.
void PlayerSettingsTest::modeChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, stored);
    QFETCH(QString, group);
    QFETCH(bool, registrationEnabled);
    QFETCH(bool, turnOnEnabled);
    QFETCH(bool, photoEnabled);
    QFETCH(bool, noPhotoError);
    QFETCH(bool, noPictureError);
    PlayerSettings s;
    // The sizes are all different, 320 x 240 and 200 x 100 for the stored portraits, 64 x 48 for
    // the photo and 90 x 60 for the chosen file, so the size alone tells which picture a control
    // holds at the end.
    if (stored) {
        s.game.write("Art/Arts/Art003_3.art", encoded(testImage({320, 240}), "BMP"));
        s.game.write("Art/Arts/Art003_4.art", encoded(testImage({200, 100}), "BMP"));
    }
    player::PlayerSettingsWindow& w = s.open();
    choose(w, from);
    // click() works on a button that is enabled even if its group is hidden. That is why the
    // camera can be started here when the mode is 1 and the webcam group is not on view.
    button(w, "turnOnWebcamButton")->click();
    QVERIFY(s.fakes.camera.running);
    // A photo or a chosen picture not saved yet.
    s.fakes.camera.Deliver(testImage({64, 48}));
    // The frame has to be delivered before this click, since a photo taken before the first frame
    // grabs nothing.
    button(w, "photoButton")->click();
    s.game.write("chosen.bmp", encoded(testImage({90, 60}), "BMP"));
    // The answer must be set before the button is clicked, because the dialog takes it in place of
    // asking a user.
    SystemPictureDialog::SetNextAnswer(s.game.file("chosen.bmp"));
    button(w, "insertPictureButton")->click();
    // Both labels are shown by hand, so the test does not depend on what would normally raise
    // them; a label hidden below was hidden by the mode change.
    label(w, "noPhotoErrorLabel")->show();
    label(w, "noPictureErrorLabel")->show();

    choose(w, to);
    QVERIFY(s.fakes.errors.messages.isEmpty());
    QVERIFY2(!s.fakes.camera.running, "a mode change stops the preview");
    QCOMPARE(visibleGroups(w), group);
    QCOMPARE(button(w, "registrationButton")->isEnabled(), registrationEnabled);
    QCOMPARE(button(w, "turnOnWebcamButton")->isEnabled(), turnOnEnabled);
    QCOMPARE(button(w, "photoButton")->isEnabled(), photoEnabled);
    QCOMPARE(label(w, "noPhotoErrorLabel")->isHidden(), !noPhotoError);
    QCOMPARE(label(w, "noPictureErrorLabel")->isHidden(), !noPictureError);
    // Entering a mode replaces its unsaved portrait by the stored one, or clears it.
    if (to == 0)
        QCOMPARE(picture(w, "webcamPortrait")->Picture().Size(),
                 stored ? QSize(320, 240) : QSize(0, 0));
    // QSize(0, 0) is the size of an empty picture: with nothing stored, the 90 x 60 file chosen
    // above must be gone and not merely hidden.
    if (to == 1)
        QCOMPARE(picture(w, "filePortrait")->Picture().Size(),
                 stored ? QSize(200, 100) : QSize(0, 0));
}

// Qt's combo box tells the two cases apart: activated() is sent when the user picks an item, even
// the current one, whereas setCurrentIndex() sends currentIndexChanged() and only if the index
// differs. The window is expected to follow the first behaviour.
void PlayerSettingsTest::choiceByCodeRunsNothingButTheSameItemAgainDoes()
{
    PlayerSettings s;
    s.game.write("Art/Arts/Art003_4.art", encoded(testImage({200, 100}), "BMP"));
    player::PlayerSettingsWindow& w = s.open();
    // Moves the list to the file item without a user's choice. The default group must stay on
    // view, although the list now reads differently.
    modeCombo(w)->setCurrentIndex(1);
    QCOMPARE(visibleGroups(w), QString("default"));
    choose(w, 1);
    QCOMPARE(visibleGroups(w), QString("file"));
    // Emptying the portrait makes the reload visible; without this the picture from the first
    // choice would satisfy the last check.
    picture(w, "filePortrait")->Clear();
    // No preview is running in this test, so the running flag could not show a second stop.
    // Counting the calls does, and the +1 also rules out the change being run twice.
    const int stops = s.fakes.camera.stopCalls;
    choose(w, 1);
    QCOMPARE(s.fakes.camera.stopCalls, stops + 1);
    QVERIFY(picture(w, "filePortrait")->HoldsPicture());
}

// Goes to the character page and back, since the texts, buttons and groups must be right in both
// directions. The window has to be really on screen, because isVisible() is true only if all the
// parents are shown too.
void PlayerSettingsTest::pageSwitch()
{
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    QCOMPARE(label(w, "introLabel")->text(),
             QString("With the \"Player (picture) settings\" function, you can "
                     "upload a self-portrait into the game,"));
    button(w, "characterPageButton")->click();
    QCOMPARE(label(w, "introLabel")->text(),
             QString("With the \"Kestra (character) settings\" function, you "
                     "can change the skin of Kestra in the game."));
    QCOMPARE(label(w, "introEndLabel")->text(), QString("This also increases game experience."));
    // The button of the page on view is hidden and the other one is shown, so there is always one
    // way to switch. The hidden button gives the name label its place.
    QVERIFY(button(w, "characterPageButton")->isHidden() &&
            button(w, "playerPageButton")->isVisible());
    QVERIFY(group(w, "playerPageGroup")->isHidden() && group(w, "characterPageGroup")->isVisible());
    // The uncovered navy label names the page on view.
    QVERIFY(button(w, "playerPageButton")
                ->geometry()
                .contains(label(w, "playerPageNameLabel")->geometry()));
    QVERIFY(label(w, "characterPageNameLabel")->isVisible());
    QCOMPARE(label(w, "characterPageNameLabel")->palette().color(QPalette::WindowText),
             QColor(0, 0, 128));
    // The two pages use texts of different length in this label, so the switch has to size it
    // again; keeping the old width would fail here.
    QCOMPARE(label(w, "introEndLabel")->width(), label(w, "introEndLabel")->sizeHint().width());
    button(w, "playerPageButton")->click();
    QCOMPARE(label(w, "introEndLabel")->text(),
             QString("next to the dialogues. This also increases game "
                     "experience."));
    QVERIFY(button(w, "playerPageButton")->isHidden() &&
            button(w, "characterPageButton")->isVisible());
    QVERIFY(group(w, "characterPageGroup")->isHidden() && group(w, "playerPageGroup")->isVisible());
}

// A row that fails or is cancelled expects 33 x 22, the size of the portrait already loaded: the
// old picture must survive. In the error texts %1 stands for the full path of the chosen file,
// which is not known until the test runs.
void PlayerSettingsTest::choosingAPictureFile_data()
{
    QTest::addColumn<QString>("answer"); // "cancel" for a cancelled dialog
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // of the file portrait afterwards
    QTest::addColumn<QString>("error");
    QTest::newRow("bitmap") << "me.bmp" << encoded(testImage({800, 600}), "BMP") << QSize(800, 600)
                            << "";
    QTest::newRow("typed JPEG name")
        << "me.jpg" << encoded(testImage({120, 90}), "JPEG") << QSize(120, 90) << "";
    QTest::newRow("cancelled") << "cancel" << QByteArray() << QSize(33, 22) << "";
    // The extension decides here, before the contents matter. This message has no %1, and arg()
    // then returns the text unchanged apart from a warning in the log.
    QTest::newRow("unknown extension") << "me.gif" << QByteArray("GIF89a") << QSize(33, 22)
                                       << "Unknown picture file extension (.gif)";
    // The data starts with the two letters of a bitmap but is only four bytes long, too short for
    // a header.
    QTest::newRow("damaged") << "bad.bmp" << QByteArray("BMxx") << QSize(33, 22)
                             << "The file \"%1\" is not a valid bitmap.";
    // Cutting 4000 bytes off the end leaves the header whole, so the file is recognised as an 800
    // x 600 bitmap and fails only when the pixels run out. That is a different message from the
    // damaged row.
    QTest::newRow("cut short") << "cut.bmp" << encoded(testImage({800, 600}), "BMP").chopped(4000)
                               << QSize(33, 22)
                               << "The picture file \"%1\" is damaged: it ends before the picture "
                                  "does.";
    // Without bytes the test creates no file, so the dialog returns the path of something that
    // does not exist.
    QTest::newRow("typed name of no file") << "nobody.bmp" << QByteArray() << QSize(33, 22)
                                           << "Cannot open file \"%1\". No such file or directory.";
}

// Opens in file mode with a stored portrait, then answers the dialog with the row's file and
// checks the picture, the error and the registration button together.
void PlayerSettingsTest::choosingAPictureFile()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    PlayerSettings s;
    s.game.write("Art/Arts/Art003_4.art", encoded(testImage({33, 22}), "BMP"));
    s.game.write("AzureCrypt.dat", "[Info]\r\nME=3\r\n");
    player::PlayerSettingsWindow& w = s.open();
    // Opening with a stored portrait enables the button, which would hide whether choosing a file
    // does so. Disabled by hand, it can become enabled only through a successful choice.
    button(w, "registrationButton")->setEnabled(false);
    // Shown by hand because the click must hide it whatever the outcome, cancelling and failed
    // loads included.
    label(w, "noPictureErrorLabel")->show();
    QTemporaryDir elsewhere;
    const QString path = QDir(elsewhere.path()).filePath(answer);
    // The QFile lives inside this block, so it is closed and its data written out before the
    // window reads the path.
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // nullopt is a cancelled dialog, which is not the same as a path to a missing file: the first
    // must be silent, the second must report an error.
    SystemPictureDialog::SetNextAnswer(answer == "cancel" ? std::nullopt
                                                          : std::optional<QString>(path));
    button(w, "insertPictureButton")->click();
    QVERIFY(label(w, "noPictureErrorLabel")->isHidden());
    QCOMPARE(s.fakes.errors.messages,
             error.isEmpty() ? QStringList() : QStringList{error.arg(path)});
    QCOMPARE(picture(w, "filePortrait")->Picture().Size(), size);
    QCOMPARE(button(w, "registrationButton")->isEnabled(), error.isEmpty() && answer != "cancel");
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PlayerSettingsTest)
#include "PlayerSettingsTest.moc"
