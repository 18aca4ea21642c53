// The demo web site's files. The two hieroglyph pictures are painted here: a papyrus
// sheet with a row of signs in a cartouche, one as the riddle the address field starts
// at, one with the answer, shown when a visitor number is already stored.
#include "WebSite.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace demo {

namespace {

// The layout in paintHieroglyphs uses fixed pixel positions worked out for this size. The bar
// right of the cartouche stands at x = 490 and the caption box ends at y = 310, so a smaller sheet
// would cut them off.
constexpr int kWidth = 520, kHeight = 340;
const QColor kInk(52, 34, 20);
const QColor kOchre(168, 92, 36);
const QColor kBlue(40, 96, 150);

// Fills the whole sheet, so it has to run before anything else is painted.
void paintPapyrus(QPainter& p)
{
    QLinearGradient sheet(0, 0, kWidth, kHeight);
    sheet.setColorAt(0, QColor(236, 214, 160));
    sheet.setColorAt(1, QColor(214, 184, 124));
    p.fillRect(0, 0, kWidth, kHeight, sheet);
    // The crossed fibres of the reed strips, the same every build.
    QRandomGenerator fibres(1922);
    // Even passes draw a fibre across the sheet and odd passes one down it, 130 of each. A pass
    // takes three numbers from the seeded generator: position, opacity and drift. Taking one more
    // or one fewer would shift every later fibre.
    for (int i = 0; i < 260; ++i) {
        const bool across = i % 2 == 0;
        const int at = int(fibres.bounded(across ? kHeight : kWidth));
        // The upper bound is exclusive, so the opacity runs from 18 to 45 of 255, faint enough for
        // the signs to stay readable. The drift below runs from -3 to 3 pixels in the same way.
        p.setPen(QPen(QColor(150, 110, 60, int(fibres.bounded(18, 46))), 1.0));
        if (across)
            p.drawLine(0, at, kWidth, at + int(fibres.bounded(-3, 4)));
        else
            p.drawLine(at, 0, at + int(fibres.bounded(-3, 4)), kHeight);
    }
}

// Each sign fills a box 56 wide and 110 high, its foot on the box's bottom.
void drawLioness(QPainter& p, QRectF b)
{
    // A seated lion-headed figure: the goddess's sign.
    QPainterPath body;
    body.moveTo(b.left() + 14, b.bottom());
    body.lineTo(b.left() + 18, b.top() + 52);
    body.quadTo(b.left() + 28, b.top() + 40, b.left() + 38, b.top() + 52);
    body.lineTo(b.left() + 44, b.bottom());
    body.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(body);
    QPainterPath head;
    head.addEllipse(QRectF(b.left() + 16, b.top() + 14, 26, 28));
    head.addEllipse(QRectF(b.left() + 32, b.top() + 26, 16, 12)); // the muzzle
    p.setBrush(kOchre);
    // Head and muzzle overlap, and a path fills by the odd-even rule by default, which would leave
    // the overlap as a hole. Merging them gives one filled shape with a single outline.
    p.drawPath(head.simplified());
    p.setBrush(QColor(230, 170, 40));
    p.drawEllipse(QRectF(b.left() + 18, b.top(), 20, 16)); // the sun disc
}

void drawAnkh(QPainter& p, QRectF b)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(b.center().x() - 12, b.top() + 8, 24, 32));
    p.drawLine(QPointF(b.left() + 8, b.top() + 50), QPointF(b.right() - 8, b.top() + 50));
    p.drawLine(QPointF(b.center().x(), b.top() + 42), QPointF(b.center().x(), b.bottom()));
    // Puts back the thin ink pen that paintHieroglyphs sets once before the row. The lioness, the
    // reed and the loaf set no pen of their own, so a sign that changes it must restore it.
    p.setPen(QPen(kInk, 1.2));
}

void drawWater(QPainter& p, QRectF b)
{
    QPainterPath zigzag;
    const qreal y = b.bottom() - 30;
    zigzag.moveTo(b.left() + 2, y);
    // Eight steps of 6.5 span 52 pixels, from 2 to 54 in the 56 wide box. Odd points rise 8 pixels
    // and even ones return to the base line, so the wave ends at the height where it began.
    for (int i = 1; i <= 8; ++i)
        zigzag.lineTo(b.left() + 2 + i * 6.5, y + ((i % 2) ? -8 : 0));
    // Without this the open zigzag would be filled with the brush of the sign before it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(zigzag);
    p.setPen(QPen(kInk, 1.2));
}

void drawReed(QPainter& p, QRectF b)
{
    QPainterPath leaf;
    leaf.moveTo(b.center().x(), b.bottom());
    leaf.cubicTo(b.center().x() - 16, b.top() + 60, b.center().x() - 8, b.top() + 20,
                 b.center().x() + 10, b.top() + 4);
    leaf.cubicTo(b.center().x() + 2, b.top() + 40, b.center().x() + 8, b.top() + 80, b.center().x(),
                 b.bottom());
    p.setBrush(QColor(70, 130, 60));
    p.drawPath(leaf);
}

void drawEye(QPainter& p, QRectF b)
{
    // The corners lie 26 pixels either side of the centre, which leaves 2 pixels free at each edge
    // of the box.
    const QPointF c(b.center().x(), b.top() + 60);
    QPainterPath eye;
    eye.moveTo(c.x() - 26, c.y());
    eye.quadTo(c.x(), c.y() - 20, c.x() + 26, c.y());
    eye.quadTo(c.x(), c.y() + 16, c.x() - 26, c.y());
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(eye);
    p.setBrush(kInk);
    p.drawEllipse(c, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 4, c.y() + 10), QPointF(c.x() - 8, c.y() + 30));
    // Angles are in sixteenths of a degree and run counter-clockwise: from 180 degrees, the left
    // end, through the bottom to 340, which makes an open curl.
    p.drawArc(QRectF(c.x() + 2, c.y() + 8, 18, 24), 180 * 16, 160 * 16);
    p.setPen(QPen(kInk, 1.2));
}

void drawLoaf(QPainter& p, QRectF b)
{
    p.setBrush(kOchre);
    // Only the upper half of a 72 high ellipse is drawn. Its middle lies 4 pixels above the box's
    // bottom, so the flat side of the loaf rests there.
    p.drawChord(QRectF(b.left() + 6, b.bottom() - 40, 44, 72), 0, 180 * 16);
}

using Sign = void (*)(QPainter&, QRectF);

QImage paintHieroglyphs(const QString& caption, bool answer)
{
    // A new image's pixels are uninitialised; paintPapyrus covers them all.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintPapyrus(p);

    // The cartouche: a rounded frame closed by a bar on the right.
    const QRectF frame(40, 70, 440, 150);
    p.setPen(QPen(kInk, 5));
    p.setBrush(QColor(244, 226, 180, 140));
    p.drawRoundedRect(frame, 70, 70);
    p.drawLine(QPointF(frame.right() + 10, frame.top() + 20),
               QPointF(frame.right() + 10, frame.bottom() - 20));

    const Sign signs[] = {drawLioness, drawReed, drawWater, drawLoaf, drawEye, drawAnkh};
    // Replaces the 5 pixel frame pen, which would otherwise outline the signs.
    p.setPen(QPen(kInk, 1.2));
    // Boxes 56 wide start every 62 pixels, leaving gaps of 6. The last runs from x = 388 to 444,
    // inside the frame's right edge at 480. The bound must match the number of signs.
    for (int i = 0; i < 6; ++i)
        signs[i](p, QRectF(78 + i * 62, frame.top() + 22, 56, 110));

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kInk);
    p.drawText(QRectF(0, 14, kWidth, 40), Qt::AlignCenter, QStringLiteral("ORBnet LIVE"));
    QFont small(QStringLiteral("DejaVu Sans"));
    // The answer is set large, bold and dark red, the riddle's prompt small and in ink.
    small.setPixelSize(answer ? 30 : 18);
    small.setBold(answer);
    p.setFont(small);
    p.setPen(answer ? QColor(128, 0, 0) : kInk);
    p.drawText(QRectF(0, 240, kWidth, 70), Qt::AlignCenter, caption);
    return image;
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

QByteArray page(const QString& title, const QString& body)
{
    // Both texts go in unescaped, so callers pass finished HTML. The two-argument arg() replaces
    // both markers in one pass, so a %1 inside the body would stay as it is.
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%1</title>\n<style>\n"
                           "body { font-family: Tahoma, 'DejaVu Sans', sans-serif; margin: 0; "
                           "background: #fff; color: #222; }\n"
                           "header { background: linear-gradient(#c4e6fc, #78b8ec); padding: "
                           "10px 16px; color: #0e3c82; font: bold italic 22px sans-serif; }\n"
                           "main { padding: 12px 16px; }\n"
                           "img { max-width: 100%; border: 1px solid #888; }\n"
                           ".count { color: #800000; font-weight: bold; }\n"
                           "</style>\n</head>\n<body>\n<header>ORBnet LIVE</header>\n"
                           "<main>\n%2</main>\n</body>\n</html>\n")
                .arg(title, body))
        .toUtf8();
}

} // namespace

QList<QPair<QString, QByteArray>> webSiteFiles()
{
    // Paths are relative to the site's folder, which writeWebSite puts in front. The count 1847
    // stands both in the counter file and in the trap page, so change the two together. That page
    // reaches its picture through ../, so hieroglifa.jpg must stay one folder above it.
    return {
        // The counter: a decimal number as the whole body, as the real site answers.
        {"kestravale/szamlalo/szamlalo.txt", "1847"},
        {"kestravale/szamlalo/hieroglyph.php",
         page("The hieroglyph trap",
              "<h1>You got through the hieroglyph trap!</h1>\n"
              "<p>Adventurers who got through before you: <span class=\"count\">1847</span>.</p>\n"
              "<p>The signs read <b>SEKHMET GODDESS</b>: the lioness who guards the crypt.</p>\n"
              "<p><img src=\"../hieroglifa.jpg\" alt=\"SEKHMET GODDESS in hieroglyphs\"></p>\n")},
        {"kestravale/hieroglyph.jpg",
         jpeg(paintHieroglyphs(QStringLiteral("Identify the hieroglyphs!"), false))},
        {"kestravale/hieroglifa.jpg",
         jpeg(paintHieroglyphs(QStringLiteral("SEKHMET GODDESS"), true))},
        {"kestravale/adventurers.html",
         page("The adventurers' gallery",
              "<h1>The adventurers' gallery</h1>\n"
              "<p>Portraits that players sent in from the tablet's registration appear "
              "here. This is the demo site: the gallery is still empty.</p>\n")},
        {"orblendarium/tartalomjegyzek.html",
         page("Orblendárium - Tartalomjegyzék",
              "<h1>Orblendárium</h1>\n<p>Az ősi naptár tartalomjegyzéke "
              "(demó).</p>\n<ol>\n<li>Január</li>\n<li>Február</li>\n<li>Március</li>\n"
              "</ol>\n")},
    };
}

} // namespace demo
