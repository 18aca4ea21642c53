// The game's own menu: red words written by hand on the map (Start, Exit, and Settings
// with Graphics and Player beneath it), each exactly under its hot-spot; the game's logo
// at the bottom left and a yellow envelope, the story mail, at the bottom right.
#include "Pictures.h"

#include "Canvas.h"
#include "GameMap.h"
#include "Lettering.h"
#include "Paper.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr int W = 642, H = 482;
const QColor kRedInk(176, 26, 20);

// A menu word in red ink, as large as its hot-spot allows.
void Word(QPainter& p, const QString& text, const QRectF& hotSpot, quint32 seed)
{
    const QRectF box = hotSpot.adjusted(4, 3, -4, -3);
    QPainterPath path = FitInto(TextPath(text, ScriptFont(64)), box);
    path = Wobble(path, 1.6, seed);
    // A pale halo so the ink stands off the map's busy lines.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(246, 228, 186, 150), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
    DrawInk(p, path, kRedInk);
}

// A quick pen stroke with an arrowhead, from the heading down to a word under it.
void Arrow(QPainter& p, QPointF from, QPointF bend, QPointF to)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath stroke(from);
    stroke.quadTo(bend, to);
    p.setPen(QPen(kRedInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    const QLineF back(to, stroke.pointAtPercent(0.85));
    QLineF wing = back;
    wing.setLength(7);
    wing.setAngle(back.angle() + 28);
    p.drawLine(wing);
    wing.setAngle(back.angle() - 28);
    p.drawLine(wing);
    p.restore();
}

void DrawLogo(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A scroll: a pale banner with rolled ends.
    const QRectF band(22, 408, 266, 62);
    QPainterPath scroll;
    scroll.moveTo(band.topLeft());
    scroll.cubicTo(band.left() + 90, band.top() - 6, band.right() - 90, band.top() + 6,
                   band.right(), band.top());
    scroll.lineTo(band.bottomRight());
    scroll.cubicTo(band.right() - 90, band.bottom() + 6, band.left() + 90, band.bottom() - 6,
                   band.left(), band.bottom());
    scroll.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10, 90));
    p.drawPath(scroll.translated(2, 3));
    QLinearGradient vellum(band.topLeft(), band.bottomLeft());
    vellum.setColorAt(0, QColor(252, 240, 210));
    vellum.setColorAt(1, QColor(222, 196, 148));
    p.setPen(InkPen(1.4, QColor(110, 70, 34)));
    p.setBrush(vellum);
    p.drawPath(scroll);
    for (const qreal x : {band.left(), band.right()}) {
        QLinearGradient roll(x - 6, 0, x + 6, 0);
        roll.setColorAt(0, QColor(200, 170, 120));
        roll.setColorAt(0.5, QColor(250, 236, 200));
        roll.setColorAt(1, QColor(170, 130, 80));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(x - 6, band.top() - 4, 12, band.height() + 8), 5, 5);
    }
    // The title: the heroine's name in azure with a gilt edge, the rest in script.
    const QPainterPath name =
        FitInto(TextPath(QStringLiteral("Kestra Vale"), SerifFont(40, true)),
                QRectF(band.left() + 14, band.top() + 4, band.width() - 28, 32));
    p.setPen(QPen(QColor(214, 170, 70), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    QLinearGradient azure(0, band.top() + 4, 0, band.top() + 36);
    azure.setColorAt(0, QColor(60, 150, 220));
    azure.setColorAt(1, QColor(16, 60, 130));
    p.setPen(QPen(QColor(10, 36, 80), 0.8));
    p.setBrush(azure);
    p.drawPath(name);
    const QPainterPath rest =
        FitInto(TextPath(QStringLiteral("and the Azure Crypt"), ScriptFont(30)),
                QRectF(band.left() + 40, band.top() + 38, band.width() - 80, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 40, 24));
    p.drawPath(rest);
    p.restore();
}

// The story mail: a yellow envelope, opened, a letter half out of it.
void DrawMailEnvelope(QPainter& p, const QRectF& hotSpot)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(hotSpot.center() + QPointF(0, 2));
    p.rotate(-7);
    const QRectF body(-18, -4, 36, 24);
    const QColor yellow(250, 206, 60), ink(90, 56, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10, 90));
    p.drawRect(body.translated(2, 3));
    QPainterPath flap; // open, standing up behind the letter
    flap.moveTo(body.topLeft());
    flap.lineTo(0, body.top() - 14);
    flap.lineTo(body.topRight());
    flap.closeSubpath();
    p.setPen(InkPen(1.1, ink));
    p.setBrush(yellow.darker(112));
    p.drawPath(flap);
    p.drawRect(body);
    const QRectF letter(-13, -19, 26, 30);
    p.setBrush(QColor(255, 252, 240));
    p.drawRect(letter);
    p.setPen(QPen(QColor(120, 100, 80), 0.8));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(letter.left() + 4, letter.top() + 5 + i * 3.5),
                   QPointF(letter.right() - 4 - (i == 3) * 8, letter.top() + 5 + i * 3.5));
    QPainterPath pocket; // the front of the envelope, over the letter
    pocket.moveTo(body.topLeft());
    pocket.lineTo(0, body.top() + 11);
    pocket.lineTo(body.topRight());
    pocket.lineTo(body.bottomRight());
    pocket.lineTo(body.bottomLeft());
    pocket.closeSubpath();
    QLinearGradient front(0, body.top(), 0, body.bottom());
    front.setColorAt(0, yellow.lighter(112));
    front.setColorAt(1, yellow.darker(108));
    p.setPen(InkPen(1.1, ink));
    p.setBrush(front);
    p.drawPath(pocket);
    p.setPen(QPen(ink, 0.8));
    p.drawLine(body.bottomLeft(), QPointF(-4, body.top() + 14));
    p.drawLine(body.bottomRight(), QPointF(4, body.top() + 14));
    p.restore();
}

} // namespace

QImage PaintGameScreen(int scale)
{
    QImage img = NewImage(QSize(W, H), scale, QImage::Format_ARGB32_Premultiplied);
    const QPainterPath sheet = TornSheet(QRectF(4, 4, W - 8, H - 8), 12, 77);
    PaintEgyptMap(img, sheet);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Word(p, QStringLiteral("Settings"), QRectF(318, 60, 190, 44), 11);
    Arrow(p, QPointF(352, 104), QPointF(336, 118), QPointF(330, 136));
    Arrow(p, QPointF(474, 100), QPointF(484, 106), QPointF(486, 116));
    Word(p, QStringLiteral("Player"), QRectF(424, 112, 122, 57), 12);
    Word(p, QStringLiteral("Graphics"), QRectF(260, 136, 141, 73), 13);
    Word(p, QStringLiteral("Start"), QRectF(94, 272, 124, 57), 14);
    Word(p, QStringLiteral("Exit"), QRectF(370, 300, 135, 57), 15);
    DrawLogo(p);
    DrawMailEnvelope(p, QRectF(571, 401, 40, 46));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace artgen
