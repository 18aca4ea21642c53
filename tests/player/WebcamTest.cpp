// The webcam in the player settings: preview, photo at the camera's frame size, the
// shutter sound, and the preview's end on every mode change and on close.
#include "PlayerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

void choose(player::PlayerSettingsWindow& w, int index)
{
    w.ComboBox1->setCurrentIndex(index);
    Q_EMIT w.ComboBox1->activated(index);
}

} // namespace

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
    QVERIFY(w.OpenVideo->isEnabled() && !w.Button2->isEnabled());
    w.OpenVideo->click();
    QCOMPARE(s.fakes.camera.area.data(), w.VideoWindow);
    QVERIFY(!w.OpenVideo->isEnabled() && w.Button2->isEnabled());
    s.fakes.camera.Deliver(testImage({10, 10}, Qt::blue));
    const QImage frame = testImage(size).convertToFormat(QImage::Format(format));
    s.fakes.camera.Deliver(frame);
    w.Label9->show();
    w.Button2->click();

    const platform::Picture& photo = w.Image6->Picture();
    QCOMPARE(photo.Kind(), platform::PictureKind::Bitmap);
    QCOMPARE(photo.Size(), size);
    QCOMPARE(photo.Image().format(), QImage::Format_RGB888);
    QCOMPARE(photo.Image().pixel(0, 0), frame.convertToFormat(QImage::Format_RGB888).pixel(0, 0));
    QCOMPARE(s.fakes.sounds.played, QStringList{s.game.file("Music/018.mus")});
    QVERIFY(w.Label9->isHidden());
    QVERIFY(w.Button4->isEnabled());
    QVERIFY2(s.fakes.camera.running, "the preview goes on after a photo");
    // Shown stretched into 160 x 120.
    QCOMPARE(w.Image6->size(), QSize(160, 120));
}

void WebcamTest::photoBeforeTheFirstFrame()
{
    // Nothing has arrived yet: the shutter sounds, but there is no photo to save.
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    w.OpenVideo->click();
    w.Button2->click();
    QCOMPARE(s.fakes.sounds.played.size(), 1);
    QVERIFY(!w.Image6->HoldsPicture());
    QVERIFY(!w.Button4->isEnabled());

    // A stored portrait stays as it was when a photo grabs nothing.
    s.game.write("Art/Arts/Art003_3.art", encoded(testImage({200, 150}), "BMP"));
    choose(w, 2);
    choose(w, 0);
    w.OpenVideo->click();
    w.Button2->click();
    QCOMPARE(w.Image6->Picture().Size(), QSize(200, 150));
    QVERIFY(w.Button4->isEnabled());
}

void WebcamTest::noDeviceShowsTheErrorUntilAStartSucceeds()
{
    PlayerSettings s;
    s.fakes.camera.devices = 0;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    w.OpenVideo->click();
    QVERIFY(w.Label19->isVisible());
    QCOMPARE(w.Label19->text(), QString("Error! Cannot create photo!"));
    QCOMPARE(w.Label19->parentWidget(), w.VideoWindow);
    QVERIFY(w.OpenVideo->isEnabled() && !w.Button2->isEnabled());
    QCOMPARE(s.fakes.camera.starts, 0);
    choose(w, 1);
    choose(w, 0);
    QVERIFY(w.Label19->isVisible());
    // A camera plugged in meanwhile is found on the next click.
    s.fakes.camera.devices = 2;
    w.OpenVideo->click();
    QVERIFY(w.Label19->isHidden());
    QCOMPARE(s.fakes.camera.countCalls, 2);
}

void WebcamTest::deviceThatCannotBeOpened()
{
    PlayerSettings s;
    s.fakes.camera.failure = "The camera is in use by another program.";
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    w.Label19->show();
    w.OpenVideo->click();
    QCOMPARE(s.fakes.errors.messages, QStringList{"The camera is in use by another program."});
    QVERIFY(w.Label19->isVisible());
    QVERIFY(w.OpenVideo->isEnabled() && !w.Button2->isEnabled());
}

void WebcamTest::webcamAgainWhilePreviewing()
{
    // The list reporting the same item again stops the preview but leaves the buttons;
    // only another mode and then the webcam again make "Turn on webcam" usable.
    PlayerSettings s;
    player::PlayerSettingsWindow& w = s.open();
    choose(w, 0);
    w.OpenVideo->click();
    choose(w, 0);
    QVERIFY(!s.fakes.camera.running);
    QVERIFY(!w.OpenVideo->isEnabled() && w.Button2->isEnabled());
    choose(w, 2);
    choose(w, 0);
    QVERIFY(w.OpenVideo->isEnabled() && !w.Button2->isEnabled());
    w.OpenVideo->click();
    QVERIFY(s.fakes.camera.running);
    w.close();
    QVERIFY(!s.fakes.camera.running);
}

QTEST_MAIN(WebcamTest)
#include "WebcamTest.moc"
