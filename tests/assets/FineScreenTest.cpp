// A screen with two device pixels to each window pixel (run with QT_SCALE_FACTOR=2): every
// picture the program draws for itself comes from the fine set, pixel for pixel, in the
// same logical places; and the tablet window is cut to its outline at the screen's pixels.
#include "FakeBrowser.h"
#include "FakeServices.h"
#include "GameFolder.h"
#include "ShownPictures.h"

#include "app/Program.h"
#include "art/Art.h"
#include "kit/HandCursor.h"
#include "kit/Icons.h"
#include "kit/ImageControl.h"
#include "player/PictureBox.h"
#include "readme/ReadMeWindow.h"
#include "rules/SkinRegion.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <dlfcn.h>

#include <optional>

namespace {

QImage Rgb(const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

QImage Fine(const QString& path)
{
    return Rgb(QImage(art::AtScale(path, 2)));
}

// A plain magenta window behind the tablet: whatever of it shows through the tablet's
// outline is see-through there.
class Backdrop : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
};

bool IsMagenta(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

// The cursor the X server shows at the moment, asked through the XFIXES extension on a
// connection of its own: its size and hot spot in the screen's pixels.
struct ServerCursor {
    QSize size;
    QPoint hotSpot;
};

std::optional<ServerCursor> ShownCursor()
{
    struct Image { // XFixesCursorImage
        short x, y;
        unsigned short width, height, xhot, yhot;
        unsigned long serial;
        unsigned long* pixels;
        unsigned long atom;
        const char* name;
    };
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Get = Image* (*)(void*);
    using Free = int (*)(void*);
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
    void* fixes = dlopen("libXfixes.so.3", RTLD_LAZY);
    if (!x11 || !fixes)
        return std::nullopt;
    const auto openDisplay = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    const auto closeDisplay = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    const auto release = reinterpret_cast<Free>(dlsym(x11, "XFree"));
    const auto cursorImage = reinterpret_cast<Get>(dlsym(fixes, "XFixesGetCursorImage"));
    if (!openDisplay || !closeDisplay || !release || !cursorImage)
        return std::nullopt;
    void* display = openDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<ServerCursor> shown;
    if (Image* image = cursorImage(display)) {
        shown = ServerCursor{{image->width, image->height}, {image->xhot, image->yhot}};
        release(image);
    }
    closeDisplay(display);
    return shown;
}

} // namespace

class FineScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void picturesComeFromTheFineSet();
    void iconsAndCursorComeFromTheFineSet();
    void theCursorPointsWithTheFingertip();
    void theWindowIsCutAtTheScreensPixels();
};

void FineScreenTest::picturesComeFromTheFineSet()
{
    QWidget parent;
    parent.resize(802, 627);

    // Same logical size and place, twice the pixels, and those of the fine picture.
    kit::ImageControl desktop(&parent, QStringLiteral("desktop"), QRect(0, 0, 642, 482));
    desktop.SetStoredPicture(art::kDesktop);
    const QPixmap shown = desktop.grab();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(Rgb(shown.toImage()), Fine(art::kDesktop));

    tablet::Skin skin(&parent);
    QCOMPARE(skin.size(), QSize(802, 627));
    QCOMPARE(Rgb(skin.grab().toImage()), Fine(art::kSkin));

    tablet::MailScreen mail(&parent);
    QCOMPARE(Rgb(LabelPicture(mail).toImage()), Fine(art::kMail));
    RecordingBrowser browser;
    tablet::WebPageScreen webPage(&parent, browser);
    QCOMPARE(Rgb(LabelPicture(webPage).toImage()), Fine(art::kWebPage));

    // The settings window shows its portraits finely, while the picture it would save
    // into the game folder stays the game's own size.
    player::PictureBox portrait(&parent, "portrait", QRect(0, 0, 160, 120));
    portrait.SetStoredPicture(art::kHeroineBesideDefault);
    QCOMPARE(Rgb(portrait.grab().toImage()), Fine(art::kHeroineBesideDefault));
    QCOMPARE(portrait.Picture().Image().size(), QSize(160, 120));

    // The read-me, a strip at a time, from its fine picture.
    readme::ReadMeWindow readme;
    QWidget* page = ChildOfSize(readme, QSize(800, 4855));
    QVERIFY(page);
    const QRect strip(0, 3000, 800, 300);
    QCOMPARE(Rgb(page->grab(strip).toImage()),
             Fine(art::kReadme).copy(QRect(strip.topLeft() * 2, strip.size() * 2)));
}

void FineScreenTest::iconsAndCursorComeFromTheFineSet()
{
    const QIcon icon = kit::HeroineIcon({32});
    const QPixmap drawn = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(drawn.size(), QSize(64, 64));
    QCOMPARE(Rgb(drawn.toImage()), Fine(art::HeroineIcon(32)));

    kit::InstallHandCursor();
    QWidget control;
    kit::SetHandCursor(&control);
    const QCursor cursor = control.cursor();
    QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
    QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
}

void FineScreenTest::theCursorPointsWithTheFingertip()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real window on an X server");
    kit::InstallHandCursor();
    QWidget control(nullptr, Qt::Window | Qt::FramelessWindowHint);
    control.setGeometry(20, 20, 200, 150);
    kit::SetHandCursor(&control);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QCursor::setPos(control.geometry().center());

    // The cursor the server shows: the fine hand, its hot spot on the fingertip.
    std::optional<ServerCursor> shown;
    QTRY_VERIFY((shown = ShownCursor()) && shown->size == QSize(64, 64));
    QCOMPARE(shown->hotSpot, art::kHandCursorHotSpot * 2);
}

void FineScreenTest::theWindowIsCutAtTheScreensPixels()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real window on an X server");
    GameFolder game;
    FakeServices fakes;
    Backdrop backdrop;
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    app::Program program(fakes.services, game.dir());
    QVERIFY(program.tablet());
    tablet::TabletWindow& tablet = *program.tablet();
    tablet.move(10, 10);
    tablet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tablet));
    tablet.raise();
    QTest::qWait(300);

    // The screen's pixels over the tablet's upper part (the screen may be too low for all
    // of it): magenta exactly outside the outline at the screen's pixels.
    const QImage shot = Rgb(QGuiApplication::primaryScreen()->grabWindow(0).toImage());
    const QPoint origin = tablet.geometry().topLeft() * 2;
    const int rows = std::min(2 * 627, shot.height() - origin.y());
    QRegion outline;
    for (const rules::SkinRect& r : rules::SkinRegionAt(2))
        outline += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    const QRegion coarse = tablet::SkinMask();
    QVERIFY(rows > 200);
    int wrong = 0, finer = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 2 * 802; ++x) {
            const bool inside = outline.contains(QPoint(x, y));
            wrong += IsMagenta(shot.pixel(origin + QPoint(x, y))) == inside;
            // where the window's mask in window pixels, in blocks of two, would differ
            finer += inside != coarse.contains(QPoint(x / 2, y / 2));
        }
    QCOMPARE(wrong, 0);
    QVERIFY(finer > 100);
}

QTEST_MAIN(FineScreenTest)
#include "FineScreenTest.moc"
