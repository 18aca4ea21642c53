// "Save and Exit": the files put in place for the game, the settings written, and what
// happens when a portrait is missing or cannot be written.
#include "PlayerFixture.h"

#include "settings/Settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::SystemPictureDialog;

namespace {

// Reads from the file in the game folder, not from the window, so it shows what was really saved.
// The tests expect an empty string for a key that was not written.
QString setting(const PlayerSettings& s, std::string_view key)
{
    return QString::fromStdString(settings::ReadSetting(s.game.dir(), key));
}

// Puts the portrait of a mode in place: a photo of `size` or a chosen file of that size.
void providePortrait(PlayerSettings& s, int mode, QSize size, const char* format = "BMP")
{
    // The window must already be open. Mode 0 takes the camera path and any other value the file
    // path, so the default mode must not be passed here.
    player::PlayerSettingsWindow& w = *s.window;
    choose(w, mode);
    if (mode == 0) {
        button(w, "turnOnWebcamButton")->click();
        // The frame is delivered in RGB888 between the two clicks: the camera has to be on first,
        // and the photo needs a frame to grab.
        s.fakes.camera.Deliver(testImage(size).convertToFormat(QImage::Format_RGB888));
        button(w, "photoButton")->click();
    } else {
        // Wrapping "BMP" in a QByteArray compares the characters; comparing two plain char
        // pointers would compare addresses. The extension must fit the data, because an unknown
        // one is refused.
        const QString name = QString("chosen.%1").arg(format == QByteArray("BMP") ? "bmp" : "jpg");
        s.game.write(name, encoded(testImage(size), format));
        SystemPictureDialog::SetNextAnswer(s.game.file(name));
        button(w, "insertPictureButton")->click();
    }
}

} // namespace

// Each test starts from a new game folder and mostly judges by the files in it after the button
// was clicked.
class SaveAndExitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesTheChoice_data();
    void savesTheChoice();
    void savedFilePortraitOpensAgainAsBitmap();
    void missingPortrait_data();
    void missingPortrait();
    void writeProtectedPortrait_data();
    void writeProtectedPortrait();
    void savesIntoTheGameFolderWhereverTheProgramWorks();
    void closeBoxSavesNothing();
};

// The portrait mode written combines mode and sex: "0" and "1" for the default female and male,
// "2" for the webcam, "3" for a file. `male` has no effect in the last two. An empty `stored`
// marks the default rows, where no own portrait may appear.
void SaveAndExitTest::savesTheChoice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QByteArray>("format"); // of the chosen file in file mode
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("me");
    QTest::addColumn<QByteArray>("art002");
    QTest::addColumn<QString>("stored"); // the stored own portrait written, if any

    QTest::newRow("default female, Survivor")
        << 2 << false << QByteArray() << false << "0" << QByteArray("companion default") << "";
    QTest::newRow("default male, Classic")
        << 2 << true << QByteArray() << true << "1" << QByteArray("companion default") << "";
    QTest::newRow("webcam, Classic") << 0 << false << QByteArray() << true << "2"
                                     << QByteArray("companion own") << "Art/Arts/Art003_3.art";
    QTest::newRow("file bitmap, Survivor")
        << 1 << false << QByteArray("BMP") << false << "3" << QByteArray("companion own")
        << "Art/Arts/Art003_4.art";
    QTest::newRow("file JPEG, Classic") << 1 << false << QByteArray("JPEG") << true << "3"
                                        << QByteArray("companion own") << "Art/Arts/Art003_4.art";
}

// Sets up a choice, saves it from the character page, and then compares the settings, the script
// and the pictures with the row.
void SaveAndExitTest::savesTheChoice()
{
    QFETCH(int, mode);
    QFETCH(bool, male);
    QFETCH(QByteArray, format);
    QFETCH(bool, classic);
    QFETCH(QString, me);
    QFETCH(QByteArray, art002);
    QFETCH(QString, stored);
    PlayerSettings s;
    // Starts with an entry that this window does not offer. The mail switch must still read "1"
    // after saving, so the file has to be updated and not written anew.
    s.game.write("AzureCrypt.dat", "[Info]\r\nORBmail LIVE=1\r\n");
    player::PlayerSettingsWindow& w = s.open();
    // The sizes differ by source, 1280 x 720 for the camera and 800 x 600 for a file, and both are
    // larger than the portrait controls, so a picture saved at control size would fail.
    const QSize size(mode == 0 ? 1280 : 800, mode == 0 ? 720 : 600);
    if (mode == 2)
        (male ? radio(w, "maleRadio") : radio(w, "femaleRadio"))->setChecked(true);
    else
        providePortrait(s, mode, size, format.constData());
    button(w, "characterPageButton")->click();
    (classic ? radio(w, "classicRadio") : radio(w, "survivorRadio"))->setChecked(true);

    button(w, "saveAndExitButton")->click();
    QVERIFY2(s.fakes.errors.messages.isEmpty(), qPrintable(s.fakes.errors.messages.join('\n')));
    QVERIFY(w.isHidden());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(setting(s, settings::kPortraitMode), me);
    QCOMPARE(setting(s, settings::kOutfitCode), QString(classic ? "1" : "0"));
    QCOMPARE(setting(s, settings::kMailSwitch), QString("1"));
    QCOMPARE(s.game.read("script.dat"), QByteArray(classic ? "classic script" : "survivor script"));
    QCOMPARE(s.game.read("Art/Art002.art"), art002);
    if (mode == 2) {
        QCOMPARE(s.game.read("Art/Art003.art"),
                 QByteArray(male ? "male portrait" : "female portrait"));
        QVERIFY(!s.game.exists("Art/Arts/Art003_3.art") && !s.game.exists("Art/Arts/Art003_4.art"));
    } else {
        // Whatever the picture's own kind, the game gets a 24-bit bitmap at full size.
        QVERIFY(isBmp24(s.game.read("Art/Art003.art"), size));
        // The portrait the game uses and the stored copy must be the same bytes, not just the same
        // picture.
        QCOMPARE(s.game.read(stored), s.game.read("Art/Art003.art"));
    }
    // Art/Arts/Art003.art is the source of the default female portrait and differs from
    // Art/Art003.art by its folder alone. Writing to the wrong one would lose that default.
    QCOMPARE(s.game.read("Art/Arts/Art003.art"), QByteArray("female portrait"));
}

// Saves a JPEG and opens the window a second time on the same folder. The stored portrait is
// loaded as bitmap data, so storing the JPEG bytes as they were would stop that opening with an
// error.
void SaveAndExitTest::savedFilePortraitOpensAgainAsBitmap()
{
    PlayerSettings s;
    s.open();
    providePortrait(s, 1, {640, 400}, "JPEG");
    button(*s.window, "saveAndExitButton")->click();
    QVERIFY(s.window->isHidden());
    player::PlayerSettingsWindow& again = s.open();
    QVERIFY2(s.fakes.errors.messages.isEmpty(), qPrintable(s.fakes.errors.messages.join('\n')));
    QCOMPARE(modeCombo(again)->currentIndex(), 1);
    QCOMPARE(picture(again, "filePortrait")->Picture().Kind(), platform::PictureKind::Bitmap);
    QCOMPARE(picture(again, "filePortrait")->Picture().Size(), QSize(640, 400));
    QVERIFY(button(again, "registrationButton")->isEnabled());
}

// The rows for the character page matter because the error labels lie on the player page: the
// window must switch back for the user to see them.
void SaveAndExitTest::missingPortrait_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("characterPage");
    QTest::addColumn<bool>("frameBeforePhoto"); // webcam: a photo that grabbed nothing
    QTest::newRow("webcam, character page") << 0 << true << false;
    QTest::newRow("webcam, photo before the first frame") << 0 << false << true;
    QTest::newRow("file, player page") << 1 << false << false;
    QTest::newRow("file, character page") << 1 << true << false;
}

// Tries to save in a mode that needs a portrait without having one. That is not reported as an
// error message: a label appears, the window stays, and nothing of the portrait is saved.
void SaveAndExitTest::missingPortrait()
{
    QFETCH(int, mode);
    QFETCH(bool, characterPage);
    QFETCH(bool, frameBeforePhoto);
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, mode);
    // The camera is turned on but no frame is delivered, so the photo button has nothing to grab
    // and the portrait stays empty.
    if (frameBeforePhoto) {
        button(w, "turnOnWebcamButton")->click();
        button(w, "photoButton")->click();
    }
    if (characterPage)
        button(w, "characterPageButton")->click();
    radio(w, "classicRadio")->setChecked(true);

    button(w, "saveAndExitButton")->click();
    QVERIFY(s.fakes.errors.messages.isEmpty());
    QVERIFY2(w.isVisible(), "the window stays open");
    // isVisible() is also false if a parent is hidden, so this fails if the label is shown while
    // the character page still covers it.
    QVERIFY(label(w, mode == 0 ? "noPhotoErrorLabel" : "noPictureErrorLabel")->isVisible());
    QVERIFY(group(w, "playerPageGroup")->isVisible() &&
            button(w, "characterPageButton")->isVisible());
    QCOMPARE(setting(s, settings::kPortraitMode), QString());
    QCOMPARE(s.game.read("Art/Art003.art"), QByteArray("old portrait"));
    QVERIFY(!s.game.exists("Art/Arts/Art003_3.art"));
    // The outfit is written all the same.
    QCOMPARE(setting(s, settings::kOutfitCode), QString("1"));
    QCOMPARE(s.game.read("script.dat"), QByteArray("classic script"));
}

// `portraitChanged` follows from the order of writing: the game's portrait first, the stored copy
// second. If the first is locked nothing changes; if the second is locked the game's portrait is
// already the new one when the save stops.
void SaveAndExitTest::writeProtectedPortrait_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<bool>("portraitChanged");
    QTest::newRow("webcam, game portrait") << 0 << "Art/Art003.art" << false;
    QTest::newRow("webcam, stored portrait") << 0 << "Art/Arts/Art003_3.art" << true;
    QTest::newRow("file, game portrait") << 1 << "Art/Art003.art" << false;
    QTest::newRow("file, stored portrait") << 1 << "Art/Arts/Art003_4.art" << true;
}

// One of the two portrait files is made read-only before the window opens. Saving must report
// exactly that file and go no further.
void SaveAndExitTest::writeProtectedPortrait()
{
    QFETCH(int, mode);
    QFETCH(QString, locked);
    QFETCH(bool, portraitChanged);
    PlayerSettings s;
    // A bitmap, so that entering the mode can load it as the stored portrait.
    const QByteArray lockedBytes = encoded(testImage({10, 10}), "BMP");
    s.game.write(locked, lockedBytes);
    s.game.setReadOnly(locked, true);
    player::PlayerSettingsWindow& w = s.open();
    providePortrait(s, mode, {320, 240});
    // Changes the outfit as well, so that an outfit saved in spite of the failure would show in
    // the settings and in script.dat.
    radio(w, "classicRadio")->setChecked(true);
    button(w, "saveAndExitButton")->click();
    QCOMPARE(s.fakes.errors.messages,
             QStringList{QString("Cannot create file \"%1\". The file is write-protected.")
                             .arg(s.game.file(locked))});
    // Nothing after the failed save: the settings, the companion art and the outfit stay.
    QVERIFY(w.isVisible());
    QCOMPARE(s.game.read(locked), lockedBytes);
    // The locked file holds 10 x 10 pixels and the new photo or file 320 x 240, so the size check
    // tells the old content from the new.
    QCOMPARE(isBmp24(s.game.read("Art/Art003.art"), {320, 240}), portraitChanged);
    QCOMPARE(s.game.read("Art/Art002.art"), QByteArray("old companion"));
    QCOMPARE(setting(s, settings::kPortraitMode), QString());
    QCOMPARE(setting(s, settings::kOutfitCode), QString());
    QCOMPARE(s.game.read("script.dat"), QByteArray("old script"));
}

// The program never looks at its working directory: one left elsewhere (as a picture
// dialog may leave it, in the picture's folder) changes nothing that is saved, and saving
// does not move it.
void SaveAndExitTest::savesIntoTheGameFolderWhereverTheProgramWorks()
{
    PlayerSettings s;
    QTemporaryDir elsewhere;
    player::PlayerSettingsWindow& w = s.open();
    providePortrait(s, 1, {100, 80});
    // The directory is changed after the portrait was chosen and just before saving, so a relative
    // path used in the save would end up in the other folder.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    radio(w, "classicRadio")->setChecked(true);
    button(w, "saveAndExitButton")->click();
    QVERIFY(w.isHidden());
    // Compared with the canonical path because a temporary folder may be reached through a
    // symbolic link, which the current path shows resolved.
    QCOMPARE(QDir::currentPath(), QDir(elsewhere.path()).canonicalPath());
    QVERIFY(isBmp24(s.game.read("Art/Art003.art"), {100, 80}));
    QCOMPARE(setting(s, settings::kPortraitMode), QString("3"));
    QCOMPARE(s.game.read("script.dat"), QByteArray("classic script"));
    // Catches a file saved to both places, which the checks on the game folder alone would miss.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// Closing with the window's own close box must release the camera just as a mode change does, but
// without saving.
void SaveAndExitTest::closeBoxSavesNothing()
{
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    button(w, "turnOnWebcamButton")->click();
    QVERIFY(s.fakes.camera.running);
    w.close();
    QVERIFY(w.isHidden());
    QVERIFY2(!s.fakes.camera.running, "closing stops the preview");
    // The test never wrote this file, so its absence proves that closing did not save even default
    // values.
    QVERIFY(!s.game.exists("AzureCrypt.dat"));
    QCOMPARE(s.game.read("script.dat"), QByteArray("old script"));
}

QTEST_MAIN(SaveAndExitTest)
#include "SaveAndExitTest.moc"
