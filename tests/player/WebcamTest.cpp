// The webcam in the player settings: preview, photo at the camera's frame size, the
// shutter sound, and the preview's end on every mode change and on close.
#include "PlayerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Drives the settings window by its buttons against a fake camera and a fake sound player, then
// checks what the window shows and what the fakes recorded. A test builds its own PlayerSettings,
// so no state passes between tests, and sets up the fake before the click that depends on it.
// choose(w, 0) must come first, as it selects the webcam mode; 1 and 2 are used to leave it. From
// there the path is turn on, deliver frames, take the photo, with the two buttons enabled in turn.
class WebcamTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void photoIsTheLatestFrameAtItsOwnSize_data();
    void photoIsTheLatestFrameAtItsOwnSize();
    void photoBeforeTheFirstFrame();
    void noDeviceShowsTheErrorUntilAStartSucceeds();
    void deviceThatCannotBeOpened();
    void webcamAgainWhilePreviewing();
};

// Qt Test runs the test of the same name once per row. The rows vary both size and pixel format,
// since the photo must keep the first and always end up as RGB888.
void WebcamTest::photoIsTheLatestFrameAtItsOwnSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("640 x 480 RGB32") << QSize(640, 480) << int(QImage::Format_RGB32);
    QTest::newRow("1280 x 720 RGB888") << QSize(1280, 720) << int(QImage::Format_RGB888);
    QTest::newRow("320 x 240 ARGB32") << QSize(320, 240) << int(QImage::Format_ARGB32);
    QTest::newRow("160 x 120 grey") << QSize(160, 120) << int(QImage::Format_Grayscale8);
}

void WebcamTest::photoIsTheLatestFrameAtItsOwnSize()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    QVERIFY(button(w, "turnOnWebcamButton")->isEnabled() && !button(w, "photoButton")->isEnabled());
    button(w, "turnOnWebcamButton")->click();
    QCOMPARE(s.fakes.camera.area.data(), FindControl(w, "webcamPreview"));
    QVERIFY(!button(w, "turnOnWebcamButton")->isEnabled() && button(w, "photoButton")->isEnabled());
    // An older frame that the next one must replace: a photo taken from it would be 10 x 10 and
    // fail the size check.
    s.fakes.camera.Deliver(testImage({10, 10}, Qt::blue));
    const QImage frame = testImage(size).convertToFormat(QImage::Format(format));
    s.fakes.camera.Deliver(frame);
    // Shown by hand, so that finding it hidden later proves the photo click hid it.
    label(w, "noPhotoErrorLabel")->show();
    button(w, "photoButton")->click();

    const platform::Picture& photo = picture(w, "webcamPortrait")->Picture();
    QCOMPARE(photo.Kind(), platform::PictureKind::Bitmap);
    QCOMPARE(photo.Size(), size);
    QCOMPARE(photo.Image().format(), QImage::Format_RGB888);
    // The expected pixel goes through the same conversion as the photo, so the grey and ARGB32
    // rows compare like with like.
    QCOMPARE(photo.Image().pixel(0, 0), frame.convertToFormat(QImage::Format_RGB888).pixel(0, 0));
    QCOMPARE(s.fakes.sounds.played, QStringList{s.game.file("Music/018.mus")});
    QVERIFY(label(w, "noPhotoErrorLabel")->isHidden());
    QVERIFY(button(w, "registrationButton")->isEnabled());
    QVERIFY2(s.fakes.camera.running, "the preview goes on after a photo");
    // Shown stretched into 160 x 120.
    QCOMPARE(picture(w, "webcamPortrait")->size(), QSize(160, 120));
}

void WebcamTest::photoBeforeTheFirstFrame()
{
    // Nothing has arrived yet: the shutter sounds, but there is no photo to save.
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    button(w, "turnOnWebcamButton")->click();
    button(w, "photoButton")->click();
    QCOMPARE(s.fakes.sounds.played.size(), 1);
    QVERIFY(!picture(w, "webcamPortrait")->HoldsPicture());
    QVERIFY(!button(w, "registrationButton")->isEnabled());

    // A stored portrait stays as it was when a photo grabs nothing.
    s.game.write("Art/Arts/Art003_3.art", encoded(testImage({200, 150}), "BMP"));
    // The portrait file was written with the window already open, so the test leaves the webcam
    // mode and comes back before expecting it. The round trip also makes the turn-on button usable
    // again.
    choose(w, 2);
    choose(w, 0);
    button(w, "turnOnWebcamButton")->click();
    button(w, "photoButton")->click();
    QCOMPARE(picture(w, "webcamPortrait")->Picture().Size(), QSize(200, 150));
    QVERIFY(button(w, "registrationButton")->isEnabled());
}

void WebcamTest::noDeviceShowsTheErrorUntilAStartSucceeds()
{
    PlayerSettings s;
    s.fakes.camera.devices = 0;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    button(w, "turnOnWebcamButton")->click();
    QVERIFY(label(w, "cameraErrorLabel")->isVisible());
    QCOMPARE(label(w, "cameraErrorLabel")->text(), QString("Error! Cannot create photo!"));
    QCOMPARE(label(w, "cameraErrorLabel")->parentWidget(), FindControl(w, "webcamPreview"));
    QVERIFY(button(w, "turnOnWebcamButton")->isEnabled() && !button(w, "photoButton")->isEnabled());
    // With no device counted, the camera must not even be asked to start.
    QCOMPARE(s.fakes.camera.starts, 0);
    // The error must outlast a change of mode; only a successful start clears it.
    choose(w, 1);
    choose(w, 0);
    QVERIFY(label(w, "cameraErrorLabel")->isVisible());
    // A camera plugged in meanwhile is found on the next click.
    s.fakes.camera.devices = 2;
    button(w, "turnOnWebcamButton")->click();
    QVERIFY(label(w, "cameraErrorLabel")->isHidden());
    // One count for each of the two clicks: opening the window and changing modes must not query
    // the devices.
    QCOMPARE(s.fakes.camera.countCalls, 2);
}

void WebcamTest::deviceThatCannotBeOpened()
{
    PlayerSettings s;
    s.fakes.camera.failure = "The camera is in use by another program.";
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    // Visible beforehand, so the later check shows that a failed start leaves an earlier error
    // standing.
    label(w, "cameraErrorLabel")->show();
    button(w, "turnOnWebcamButton")->click();
    QCOMPARE(s.fakes.errors.messages, QStringList{"The camera is in use by another program."});
    QVERIFY(label(w, "cameraErrorLabel")->isVisible());
    QVERIFY(button(w, "turnOnWebcamButton")->isEnabled() && !button(w, "photoButton")->isEnabled());
}

void WebcamTest::webcamAgainWhilePreviewing()
{
    // The list reporting the same item again stops the preview but leaves the buttons;
    // only another mode and then the webcam again make "Turn on webcam" usable.
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    button(w, "turnOnWebcamButton")->click();
    choose(w, 0);
    QVERIFY(!s.fakes.camera.running);
    QVERIFY(!button(w, "turnOnWebcamButton")->isEnabled() && button(w, "photoButton")->isEnabled());
    choose(w, 2);
    choose(w, 0);
    QVERIFY(button(w, "turnOnWebcamButton")->isEnabled() && !button(w, "photoButton")->isEnabled());
    // The preview has to run again here, or the check after close() would pass without close()
    // stopping anything.
    button(w, "turnOnWebcamButton")->click();
    QVERIFY(s.fakes.camera.running);
    w.close();
    QVERIFY(!s.fakes.camera.running);
}

QTEST_MAIN(WebcamTest)
#include "WebcamTest.moc"
