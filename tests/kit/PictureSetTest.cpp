// Which set of the program's pictures a screen gets: the set that suits its pixel ratio,
// scaled smoothly between and beyond the sets; and on an ordinary screen exactly the
// ordinary pictures, shown as they always were.
#include "FakeBrowser.h"
#include "ShownPictures.h"

#include "art/Art.h"
#include "kit/HandCursor.h"
#include "kit/Icons.h"
#include "kit/ImageControl.h"
#include "kit/PictureSet.h"
#include "player/PictureBox.h"
#include "readme/ReadMeWindow.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "browser/WebPageScreen.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage p = Rgb(a), q = Rgb(b);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            sum += std::abs(qGray(p.pixel(x, y)) - qGray(q.pixel(x, y)));
    return sum / (p.width() * p.height());
}

} // namespace

class PictureSetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picksTheSetThatSuitsTheRatio_data();
    void picksTheSetThatSuitsTheRatio();
    void aMissingFineSetFallsBackToTheOrdinaryOne();
    void aCutPictureScaledKeepsItsEdgeColour_data();
    void aCutPictureScaledKeepsItsEdgeColour();
    void drawsAPartFromThePicturesOwnPixels_data();
    void drawsAPartFromThePicturesOwnPixels();
    void anOrdinaryScreenShowsTheOrdinaryPictures();
};

void PictureSetTest::picksTheSetThatSuitsTheRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("set");
    QTest::addColumn<QSize>("pixels");

    // The desktop: 642 x 482 in the ordinary set, 1284 x 964 in the fine one.
    QTest::newRow("1") << 1.0 << 1 << QSize(642, 482);
    QTest::newRow("1.25") << 1.25 << 1 << QSize(803, 603);
    QTest::newRow("1.5") << 1.5 << 2 << QSize(963, 723);
    QTest::newRow("2") << 2.0 << 2 << QSize(1284, 964);
    QTest::newRow("3") << 3.0 << 2 << QSize(1926, 1446);
}

void PictureSetTest::picksTheSetThatSuitsTheRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, set);
    QFETCH(QSize, pixels);

    QCOMPARE(kit::PictureSetFor(ratio), set);
    const QPixmap picture = kit::LoadPicture(art::kDesktop, ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(642, 482));

    const QImage ordinary(art::kDesktop), fine(art::AtScale(art::kDesktop, 2));
    if (ratio == set) { // a set's own ratio: its picture exactly
        QCOMPARE(Rgb(picture.toImage()), Rgb(set == 1 ? ordinary : fine));
        return;
    }
    // Between or beyond the sets: the set named, scaled smoothly, not the other one.
    auto from = [&](const QImage& source) {
        return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double toChosen = MeanDifference(picture.toImage(), from(set == 1 ? ordinary : fine));
    const double toOther = MeanDifference(picture.toImage(), from(set == 1 ? fine : ordinary));
    QVERIFY2(toChosen < 0.5, qPrintable(QString::number(toChosen)));
    QVERIFY2(toOther > toChosen + 0.5, qPrintable(QString::number(toOther)));
}

void PictureSetTest::aMissingFineSetFallsBackToTheOrdinaryOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.png"));
    QImage plain(10, 6, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QVERIFY(plain.save(path));

    const QPixmap twice = kit::LoadPicture(path, 2);
    QCOMPARE(twice.size(), QSize(20, 12));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.toImage().pixel(13, 7), QColor(Qt::darkCyan).rgb());

    QVERIFY(kit::LoadPicture(dir.filePath(QStringLiteral("none.png")), 1).isNull());
    QVERIFY(kit::LoadPicture(dir.filePath(QStringLiteral("none.png")), 2).isNull());
}

void PictureSetTest::aCutPictureScaledKeepsItsEdgeColour_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("3") << 3.0;
}

void PictureSetTest::aCutPictureScaledKeepsItsEdgeColour()
{
    // Grey metal on the left, cut at x 5 from the black on the right, which never shows.
    QFETCH(qreal, ratio);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.png"));
    QImage cut(10, 6, QImage::Format_RGB32);
    cut.fill(Qt::black);
    const QColor metal(160, 160, 170);
    QPainter(&cut).fillRect(0, 0, 5, 6, metal);
    QVERIFY(cut.save(path));
    const QRect seenPart(0, 0, 5, 6);
    int asked = 0;
    const kit::SeenPart seen = [&](int set) {
        ++asked;
        return QRegion(QRect(seenPart.topLeft() * set, seenPart.size() * set));
    };

    // Every pixel the seen part reaches is the metal's colour (to a step of rounding);
    // the rest is black.
    auto isMetal = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - metal.red()) <= 2 &&
               std::abs(qGreen(pixel) - metal.green()) <= 2 &&
               std::abs(qBlue(pixel) - metal.blue()) <= 2;
    };
    const kit::CompactPicture picture = kit::LoadCompactPicture(path, ratio, seen);
    QVERIFY(asked > 0);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const QImage pixels = Rgb(picture.ToImage());
    QCOMPARE(pixels.size(), QSize(qRound(10 * ratio), qRound(6 * ratio)));
    const int edge = int(std::floor(5 * ratio)); // the last column that is partly seen
    for (int x = 0; x <= edge; ++x)
        QVERIFY2(isMetal(pixels.pixel(x, 2)),
                 qPrintable(QColor(pixels.pixel(x, 2)).name() + QStringLiteral(" at x %1").arg(x)));
    QCOMPARE(QColor(pixels.pixel(pixels.width() - 1, 2)), QColor(Qt::black));
    // Without it the edge is darkened by the black beside it.
    const QImage plain = Rgb(kit::LoadCompactPicture(path, ratio).ToImage());
    QVERIFY(qGray(plain.pixel(edge, 2)) < qGray(metal.rgb()) - 20);

    // At a set's own ratio the picture is as it is stored.
    asked = 0;
    QCOMPARE(Rgb(kit::LoadCompactPicture(path, 1, seen).ToImage()), cut);
    QCOMPARE(asked, 0);
}

void PictureSetTest::drawsAPartFromThePicturesOwnPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void PictureSetTest::drawsAPartFromThePicturesOwnPixels()
{
    QFETCH(qreal, ratio);
    // The read-me is drawn a strip at a time: each strip from the pixels that cover it.
    const QPixmap readme = kit::LoadPicture(art::kReadme, ratio);
    const QRect strip(0, 2000, 800, 150);
    QImage canvas(QSize(800, 4855) * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::green);
    {
        QPainter painter(&canvas);
        kit::DrawPicturePart(painter, strip, readme);
    }
    const QRect pixels(strip.topLeft() * ratio, strip.size() * ratio);
    QCOMPARE(canvas.copy(pixels), Rgb(readme.toImage()).copy(pixels));
    QCOMPARE(canvas.pixel(5, pixels.top() - 1), QColor(Qt::green).rgb()); // nothing else
}

void PictureSetTest::anOrdinaryScreenShowsTheOrdinaryPictures()
{
    // At ratio 1 every control shows its picture's ordinary pixels, byte for byte.
    QWidget parent;
    parent.resize(802, 627);

    kit::ImageControl desktop(&parent, QStringLiteral("desktop"), QRect(0, 0, 642, 482));
    desktop.SetStoredPicture(art::kDesktop);
    QCOMPARE(Rgb(desktop.grab().toImage()), Rgb(QImage(art::kDesktop)));

    tablet::Skin skin(&parent);
    QCOMPARE(Rgb(skin.grab().toImage()), Rgb(QImage(art::kSkin)));

    tablet::MailScreen mail(&parent);
    QCOMPARE(Rgb(LabelPicture(mail).toImage()), Rgb(QImage(art::kMail)));

    RecordingBrowser browser;
    browser::WebPageScreen webPage(&parent, browser);
    QCOMPARE(Rgb(LabelPicture(webPage).toImage()), Rgb(QImage(art::kWebPage)));

    player::PictureBox portrait(&parent, "portrait", QRect(0, 0, 160, 120));
    portrait.SetStoredPicture(art::kPortraitFemale);
    QCOMPARE(Rgb(portrait.grab().toImage()), Rgb(QImage(art::kPortraitFemale)));

    readme::ReadMeWindow readme;
    QWidget* page = ChildOfSize(readme, QSize(800, 4855));
    QVERIFY(page);
    const QRect top(0, 0, 800, 654);
    QCOMPARE(Rgb(page->grab(top).toImage()), Rgb(QImage(art::kReadme)).copy(top));

    // Icons and the hand cursor come from the ordinary set alone.
    const QIcon icon = kit::HeroineIcon({32, 64});
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
    kit::InstallHandCursor();
    QWidget control;
    kit::SetHandCursor(&control);
    QCOMPARE(control.cursor().pixmap().size(), QSize(32, 32));
    QCOMPARE(Rgb(control.cursor().pixmap().toImage()), Rgb(QImage(art::kHandCursor)));
}

QTEST_MAIN(PictureSetTest)
#include "PictureSetTest.moc"
