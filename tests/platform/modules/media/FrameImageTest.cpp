// Camera frames to pictures: frames made here in the pixel formats cameras deliver, with
// line padding and meaningless alpha bytes, must come out as 24-bit RGB at their own size
// with their colours where they were. (Qt converts frames only inside a GUI application.)
#include "FrameImage.h"

#include <QBuffer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <array>
#include <cstring>

namespace {

using Pixel = QVideoFrameFormat::PixelFormat;

// Four coloured quarters: a swapped channel, a mirrored or shifted line, or a wrong
// stride puts a wrong colour in some quarter.
constexpr std::array<QRgb, 4> kQuarters{qRgb(200, 40, 40), qRgb(40, 180, 60), qRgb(50, 60, 200),
                                        qRgb(230, 230, 210)};

QRgb ColourAt(QSize size, int x, int y)
{
    return kQuarters[(x >= size.width() / 2 ? 1 : 0) + (y >= size.height() / 2 ? 2 : 0)];
}

// Studio-range BT.601, what cameras send when they say nothing else.
struct Yuv {
    uchar y, u, v;
};

Yuv ToYuv(QRgb c)
{
    const double r = qRed(c), g = qGreen(c), b = qBlue(c);
    return {uchar(16.5 + (65.481 * r + 128.553 * g + 24.966 * b) / 255),
            uchar(128.5 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255),
            uchar(128.5 + (112.0 * r - 93.786 * g - 18.214 * b) / 255)};
}

// Writes one 32-bit pixel in the byte order `order` names ("BGRA": blue first in memory);
// the alpha or padding byte gets `alpha`.
void Put32(uchar* p, const char* order, QRgb c, uchar alpha)
{
    for (int i = 0; i < 4; ++i) {
        switch (order[i]) {
        case 'R':
            p[i] = uchar(qRed(c));
            break;
        case 'G':
            p[i] = uchar(qGreen(c));
            break;
        case 'B':
            p[i] = uchar(qBlue(c));
            break;
        default:
            p[i] = alpha;
            break;
        }
    }
}

const char* ByteOrder(Pixel format)
{
    switch (format) {
    case QVideoFrameFormat::Format_ARGB8888:
        return "ARGB";
    case QVideoFrameFormat::Format_XRGB8888:
        return "XRGB";
    case QVideoFrameFormat::Format_BGRA8888:
        return "BGRA";
    case QVideoFrameFormat::Format_BGRX8888:
        return "BGRX";
    case QVideoFrameFormat::Format_ABGR8888:
        return "ABGR";
    case QVideoFrameFormat::Format_XBGR8888:
        return "XBGR";
    case QVideoFrameFormat::Format_RGBA8888:
        return "RGBA";
    case QVideoFrameFormat::Format_RGBX8888:
        return "RGBX";
    default:
        return nullptr;
    }
}

// A frame of `size` in `format` showing the four quarters, as a camera would hand it over.
QVideoFrame MakeFrame(Pixel format, QSize size, uchar alpha)
{
    QVideoFrame frame(QVideoFrameFormat(size, format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int w = size.width(), h = size.height();
    auto yuvAt = [&](int x, int y) { return ToYuv(ColourAt(size, x, y)); };

    if (const char* order = ByteOrder(format)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Put32(frame.bits(0) + y * frame.bytesPerLine(0) + 4 * x, order,
                      ColourAt(size, x, y), alpha);
    } else if (format == QVideoFrameFormat::Format_YUV420P ||
               format == QVideoFrameFormat::Format_YV12 ||
               format == QVideoFrameFormat::Format_NV12 ||
               format == QVideoFrameFormat::Format_NV21) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                frame.bits(0)[y * frame.bytesPerLine(0) + x] = yuvAt(x, y).y;
        for (int y = 0; y < h / 2; ++y) {
            for (int x = 0; x < w / 2; ++x) {
                const Yuv c = yuvAt(2 * x, 2 * y);
                switch (format) {
                case QVideoFrameFormat::Format_YUV420P:
                case QVideoFrameFormat::Format_YV12: {
                    const bool uFirst = format == QVideoFrameFormat::Format_YUV420P;
                    frame.bits(uFirst ? 1 : 2)[y * frame.bytesPerLine(1) + x] = c.u;
                    frame.bits(uFirst ? 2 : 1)[y * frame.bytesPerLine(2) + x] = c.v;
                    break;
                }
                default: {
                    const bool uFirst = format == QVideoFrameFormat::Format_NV12;
                    uchar* p = frame.bits(1) + y * frame.bytesPerLine(1) + 2 * x;
                    p[0] = uFirst ? c.u : c.v;
                    p[1] = uFirst ? c.v : c.u;
                    break;
                }
                }
            }
        }
    } else if (format == QVideoFrameFormat::Format_YUYV ||
               format == QVideoFrameFormat::Format_UYVY) {
        const bool yFirst = format == QVideoFrameFormat::Format_YUYV;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; x += 2) {
                const Yuv a = yuvAt(x, y), b = yuvAt(x + 1, y);
                uchar* p = frame.bits(0) + y * frame.bytesPerLine(0) + 2 * x;
                const std::array<uchar, 4> yuyv{a.y, a.u, b.y, a.v};
                const std::array<uchar, 4> uyvy{a.u, a.y, a.v, b.y};
                std::memcpy(p, (yFirst ? yuyv : uyvy).data(), 4);
            }
        }
    } else if (format == QVideoFrameFormat::Format_Jpeg) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, ColourAt(size, x, y));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 95);
        if (jpeg.size() > frame.mappedBytes(0))
            return {};
        std::memcpy(frame.bits(0), jpeg.constData(), size_t(jpeg.size()));
    }
    frame.unmap();
    return frame;
}

} // namespace

class FrameImageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void photoKeepsSizeAndColours_data();
    void photoKeepsSizeAndColours();
    void unusableFramesGiveNoPicture();
};

void FrameImageTest::photoKeepsSizeAndColours_data()
{
    QTest::addColumn<Pixel>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("tolerance");

    struct Case {
        const char* name;
        Pixel format;
        int tolerance;
    };
    // Exact for RGB; the YUV round trip is lossy by a few steps; JPEG by more.
    const Case cases[] = {
        {"BGRA", QVideoFrameFormat::Format_BGRA8888, 0},
        {"BGRX", QVideoFrameFormat::Format_BGRX8888, 0},
        {"ARGB", QVideoFrameFormat::Format_ARGB8888, 0},
        {"XRGB", QVideoFrameFormat::Format_XRGB8888, 0},
        {"ABGR", QVideoFrameFormat::Format_ABGR8888, 0},
        {"RGBA", QVideoFrameFormat::Format_RGBA8888, 0},
        {"RGBX", QVideoFrameFormat::Format_RGBX8888, 0},
        {"YUV420P", QVideoFrameFormat::Format_YUV420P, 6},
        {"YV12", QVideoFrameFormat::Format_YV12, 6},
        {"NV12", QVideoFrameFormat::Format_NV12, 6},
        {"NV21", QVideoFrameFormat::Format_NV21, 6},
        {"YUYV", QVideoFrameFormat::Format_YUYV, 6},
        {"UYVY", QVideoFrameFormat::Format_UYVY, 6},
        {"JPEG", QVideoFrameFormat::Format_Jpeg, 24},
    };
    // The preview area's own size, a common camera size, a wide one, and one whose lines
    // are padded in memory (its width is no multiple of the usual alignment).
    const QSize sizes[] = {{160, 120}, {640, 480}, {1280, 720}, {198, 46}};
    for (const Case& c : cases)
        for (QSize s : sizes)
            QTest::addRow("%s %dx%d", c.name, s.width(), s.height())
                << c.format << s << c.tolerance;
}

void FrameImageTest::photoKeepsSizeAndColours()
{
    QFETCH(Pixel, format);
    QFETCH(QSize, size);
    QFETCH(int, tolerance);

    // The alpha byte of a camera frame is noise; 0 would blacken or blow up every colour
    // if it were taken for transparency.
    for (uchar alpha : {uchar(0), uchar(0x80), uchar(0xff)}) {
        const QVideoFrame frame = MakeFrame(format, size, alpha);
        QVERIFY(frame.isValid());
        const QImage photo = platform::modules::media::FrameToRgb888(frame);
        QCOMPARE(photo.format(), QImage::Format_RGB888);
        QCOMPARE(photo.size(), size);

        // Each quarter's centre and its corners next to the frame's edges.
        const int w = size.width(), h = size.height();
        const QPoint points[] = {
            {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4},
            {0, 0},         {w - 1, 0},         {0, h - 1},         {w - 1, h - 1}};
        for (QPoint p : points) {
            const QRgb want = ColourAt(size, p.x(), p.y());
            const QRgb got = photo.pixel(p);
            const int worst =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            if (worst > tolerance)
                QFAIL(qPrintable(QStringLiteral("alpha %1, pixel (%2, %3): got %4, want %5")
                                     .arg(alpha)
                                     .arg(p.x())
                                     .arg(p.y())
                                     .arg(got, 8, 16)
                                     .arg(want, 8, 16)));
        }
        // The preview paints the same picture (any opaque format will do there).
        const QImage shown = platform::modules::media::FrameImage(frame);
        QCOMPARE(shown.size(), size);
        QVERIFY(!shown.hasAlphaChannel());
    }
}

void FrameImageTest::unusableFramesGiveNoPicture()
{
    // No frame yet, a JPEG frame holding no picture, and a pixel format nothing converts.
    QVERIFY(platform::modules::media::FrameToRgb888(QVideoFrame()).isNull());

    QVideoFrame emptyJpeg(QVideoFrameFormat(QSize(160, 120), QVideoFrameFormat::Format_Jpeg));
    QVERIFY(emptyJpeg.map(QVideoFrame::WriteOnly));
    std::memset(emptyJpeg.bits(0), 0, size_t(emptyJpeg.mappedBytes(0)));
    emptyJpeg.unmap();
    QVERIFY(platform::modules::media::FrameToRgb888(emptyJpeg).isNull());

    QVideoFrame texture(QVideoFrameFormat(QSize(160, 120), QVideoFrameFormat::Format_SamplerRect));
    QVERIFY(platform::modules::media::FrameToRgb888(texture).isNull());
}

QTEST_MAIN(FrameImageTest)
#include "FrameImageTest.moc"
