// A running camera's frames, fed here from a thread of their own as the media framework
// feeds them: the latest one is what a photo takes, the preview fills the video area with
// it whatever the camera's proportions, and nothing is kept or shown once stopped.
#include "LiveFrames.h"
#include "FrameImage.h"
#include "LivePreview.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QWidget>

#include <thread>

namespace {

// A BGRX frame, left half `left`, right half `right`.
QVideoFrame Frame(QSize size, QRgb left, QRgb right)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < size.width(); ++x)
            line[x] = (x < size.width() / 2 ? left : right) & 0xffffff;
    }
    frame.unmap();
    return frame;
}

const QRgb kRed = qRgb(220, 30, 30), kBlue = qRgb(30, 30, 220), kGreen = qRgb(30, 200, 30);

// The settings window's video area.
struct Window {
    Window()
    {
        window.resize(300, 200);
        area = new QWidget(&window);
        area->setGeometry(2, 2, 159, 119);
        window.show();
    }
    QWidget window;
    QWidget* area;
};

} // namespace

class LiveFramesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void latestFrameFromStreamingThread();
    void previewIsStretchedOverTheArea();
    void stoppedKeepsAndShowsNothing();
    void areaClosedUnderARunningPreview();
};

void LiveFramesTest::latestFrameFromStreamingThread()
{
    Window w;
    platform::modules::media::LiveFrames frames;
    platform::modules::media::LivePreview live(frames);
    QVERIFY(!frames.Latest().isValid());
    live.Show(w.area);

    // A burst while the window is busy: the last one is kept, none is lost half-written.
    const QSize size(640, 480);
    std::thread camera([&] {
        for (int i = 0; i < 60; ++i)
            frames.sink()->setVideoFrame(Frame(size, i % 2 ? kRed : kGreen, kBlue));
        frames.sink()->setVideoFrame(Frame(size, kBlue, kRed));
    });
    camera.join();

    const QImage photo = platform::modules::media::FrameToRgb888(frames.Latest());
    QCOMPARE(photo.size(), size);
    QCOMPARE(photo.pixel(10, 10), kBlue);
    QCOMPARE(photo.pixel(630, 470), kRed);
}

void LiveFramesTest::previewIsStretchedOverTheArea()
{
    Window w;
    platform::modules::media::LiveFrames frames;
    platform::modules::media::LivePreview live(frames);
    live.Show(w.area);
    QWidget* preview = live.preview();
    QVERIFY(preview);
    QCOMPARE(preview->parentWidget(), w.area);
    QCOMPARE(preview->geometry(), w.area->rect());

    // A wide frame in a 4:3 area: kept proportions would leave bands above and below.
    std::thread camera([&] { frames.sink()->setVideoFrame(Frame({1280, 720}, kRed, kBlue)); });
    camera.join();
    QTRY_COMPARE(preview->grab().toImage().pixel(20, 0), kRed);
    const QImage shown = preview->grab().toImage();
    QCOMPARE(shown.size(), QSize(159, 119));
    for (QPoint p : {QPoint(0, 0), QPoint(0, 118), QPoint(70, 60)})
        QCOMPARE(shown.pixel(p), kRed);
    for (QPoint p : {QPoint(158, 0), QPoint(158, 118), QPoint(90, 60)})
        QCOMPARE(shown.pixel(p), kBlue);

    // The area resized: the preview follows.
    w.area->resize(200, 150);
    QCOMPARE(preview->geometry(), w.area->rect());
}

void LiveFramesTest::stoppedKeepsAndShowsNothing()
{
    Window w;
    platform::modules::media::LiveFrames frames;
    platform::modules::media::LivePreview live(frames);
    live.Show(w.area);
    frames.sink()->setVideoFrame(Frame({320, 240}, kRed, kRed));
    QVERIFY(frames.Latest().isValid());

    live.Stop();
    QVERIFY(!frames.Latest().isValid());
    QVERIFY(!live.preview());
    QVERIFY(w.area->children().isEmpty());

    // A frame still under way when the camera stopped is not taken for a photo.
    std::thread late([&] { frames.sink()->setVideoFrame(Frame({320, 240}, kBlue, kBlue)); });
    late.join();
    QVERIFY(!frames.Latest().isValid());

    // A fresh start keeps nothing from before.
    live.Show(w.area);
    QVERIFY(!frames.Latest().isValid());
    QCOMPARE(w.area->children().size(), 1);
}

void LiveFramesTest::areaClosedUnderARunningPreview()
{
    platform::modules::media::LiveFrames frames;
    platform::modules::media::LivePreview live(frames);
    {
        Window w;
        live.Show(w.area);
        frames.sink()->setVideoFrame(Frame({320, 240}, kRed, kRed));
    }
    QVERIFY(!live.preview());
    // Frames and repaints after the window went touch nothing of it.
    std::thread late([&] { frames.sink()->setVideoFrame(Frame({320, 240}, kBlue, kBlue)); });
    late.join();
    QCoreApplication::processEvents();
    live.Stop();
    QVERIFY(!frames.Latest().isValid());
}

QTEST_MAIN(LiveFramesTest)
#include "LiveFramesTest.moc"
