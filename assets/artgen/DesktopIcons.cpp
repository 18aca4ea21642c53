// The everyday icons of the desktop: tile, calculator, notepad, envelope, globe,
// filing cabinet. Small objects, so every stroke is placed by hand.
#include "DesktopIcons.h"

#include "Canvas.h"
#include "Figures.h"
#include "Lettering.h"

#include <QPainterPath>

namespace artgen {

namespace {

// Paints small desktop objects with layered shapes, ink outlines and gradients. Most functions
// first cut a body out of `r` with fixed margins, then work from back to front, because later
// shapes must cover parts of earlier ones. Lettering is turned into paths by TextPath and placed
// by FitInto, while the envelope, globe and portrait are handed to shared figures. Only the pencil
// and the envelope bracket their rotation with save and restore; elsewhere the pen and brush stay
// as last set, so the next drawing step must choose its own.
const QColor kInk(58, 38, 24);

// The gradient is fixed in painter coordinates, not relative to the shape being filled. Build it
// from the rectangle it will colour, or the shape will show only part of the blend or a flat end
// colour.
QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

} // namespace

// The margins are uneven to make room for the edge: the face stops 7 short of the right and 8
// short of the bottom, and the copy shifted by (3, 4) then ends 4 short on both sides.
void DrawLetterTile(QPainter& p, const QRectF& r)
{
    // A thick ivory tile: its edge shows below and to the right.
    const QRectF face = r.adjusted(4, 3, -7, -8);
    p.setPen(InkPen(1.3));
    p.setBrush(QColor(176, 150, 104));
    p.drawRoundedRect(face.translated(3, 4), 6, 6);
    QLinearGradient ivory(face.topLeft(), face.bottomRight());
    ivory.setColorAt(0, QColor(255, 250, 232));
    ivory.setColorAt(1, QColor(230, 214, 176));
    p.setBrush(ivory);
    p.drawRoundedRect(face, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1.2));
    p.drawLine(face.topLeft() + QPointF(6, 2), face.topRight() + QPointF(-6, 2));
    // The engraved letter: a light edge below a dark cut.
    const QPainterPath letter =
        FitInto(TextPath(QStringLiteral("O"), SerifFont(40, true)), face.adjusted(8, 6, -10, -8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // The pale copy goes first, so the dark letter hides all of it but a thin rim at the lower
    // right.
    p.drawPath(letter.translated(0.7, 0.9));
    p.setBrush(QColor(128, 30, 24));
    p.drawPath(letter);
    // The small numeral's box ends 3 units inside the right and bottom edges of the face, in the
    // corner kept free by the larger margins of the letter.
    const QPainterPath score = FitInto(TextPath(QStringLiteral("1"), SerifFont(12, true)),
                                       QRectF(face.right() - 10, face.bottom() - 12, 7, 9));
    p.setBrush(kInk);
    p.drawPath(score);
}

void DrawCalculator(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(5, 1, -5, -2);
    p.setPen(InkPen(1.3));
    p.setBrush(Vertical(body, QColor(110, 116, 124), QColor(58, 62, 70)));
    p.drawRoundedRect(body, 4, 4);
    const QRectF lcd(body.left() + 3, body.top() + 3, body.width() - 6, 9);
    p.setPen(InkPen(1.0, QColor(30, 32, 30)));
    p.setBrush(Vertical(lcd, QColor(170, 190, 150), QColor(204, 218, 178)));
    p.drawRoundedRect(lcd, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 36));
    p.drawPath(FitInto(TextPath(QStringLiteral("3.14"), SansFont(9, true)),
                       QRectF(lcd.right() - 16, lcd.top() + 1.5, 14, 6)));
    // Key width shares out what is left after 3 units of margin per side and three gaps of 1.5: a
    // body 38 wide gives (38 - 6 - 4.5) / 4 = 6.875. Key height is fixed, so the four rows end
    // 38.2 below the top of the body, whatever its height.
    const qreal kw = (body.width() - 6 - 3 * 1.5) / 4, kh = 4.6;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF key(body.left() + 3 + col * (kw + 1.5),
                             lcd.bottom() + 3 + row * (kh + 1.6), kw, kh);
            // The bottom right key is also in the last column, so its test must come before `col
            // == 3` in the choice of colour below.
            const bool equals = row == 3 && col == 3;
            const QColor top = equals     ? QColor(244, 150, 60)
                               : col == 3 ? QColor(200, 200, 196)
                                          : QColor(236, 232, 220);
            p.setPen(QPen(QColor(20, 20, 22), 0.7));
            p.setBrush(Vertical(key, top, top.darker(130)));
            p.drawRoundedRect(key, 1, 1);
        }
}

void DrawNotepad(QPainter& p, const QRectF& r)
{
    // The 6 units left free above the pad hold the wire loops, which rise 4 above its top edge.
    const QRectF pad = r.adjusted(3, 6, -5, -1);
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(226, 206, 120));
    p.drawRect(pad.translated(2, 2));
    p.setBrush(Vertical(pad, QColor(255, 246, 170), QColor(246, 226, 130)));
    p.drawRect(pad);
    p.setPen(QPen(QColor(90, 140, 200, 160), 0.8));
    for (qreal y = pad.top() + 10; y < pad.bottom() - 2; y += 4.5)
        p.drawLine(QPointF(pad.left() + 2, y), QPointF(pad.right() - 2, y));
    p.setPen(QPen(QColor(210, 60, 50, 180), 0.8));
    p.drawLine(QPointF(pad.left() + 8, pad.top() + 6), QPointF(pad.left() + 8, pad.bottom() - 1));
    // The spiral binding.
    for (qreal x = pad.left() + 3; x < pad.right() - 2; x += 4.5) {
        // Pen and brush are set again on each pass, because the punched hole below ends with no
        // pen and a filled brush. QPainter counts arc angles in sixteenths of a degree, so 180 *
        // 16 from 0 gives the upper half of the loop.
        p.setPen(QPen(QColor(40, 40, 44), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x, pad.top() - 4, 3.5, 7), 0, 180 * 16);
        p.setBrush(QColor(70, 50, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 1.75, pad.top() + 3), 0.9, 0.9);
    }
    // A pencil lying across the pad.
    p.save();
    // From here the pencil lies along the x axis, with the end of its barrel at 0, the point at -7
    // and the rubber towards 43.5. Turning by -52 degrees sends positive x up and to the right, so
    // the point ends near the lower left corner.
    p.translate(r.left() + 12, r.bottom() - 7);
    p.rotate(-52);
    const qreal len = 44;
    QPainterPath tip;
    tip.moveTo(0, -2.6);
    tip.lineTo(-7, 0);
    tip.lineTo(0, 2.6);
    tip.closeSubpath();
    p.setPen(InkPen(1.0));
    p.setBrush(QColor(232, 196, 150));
    p.drawPath(tip);
    p.setBrush(QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-6.2, 0), 1.1, 0.9);
    // The blend runs across the barrel in the rotated coordinates, so the bright side stays along
    // the pencil at whatever angle it lies.
    QLinearGradient yellow(0, -2.6, 0, 2.6);
    yellow.setColorAt(0, QColor(255, 214, 70));
    yellow.setColorAt(0.5, QColor(246, 180, 30));
    yellow.setColorAt(1, QColor(196, 130, 20));
    p.setPen(InkPen(1.0));
    p.setBrush(yellow);
    // The parts meet end to end along `len`: the barrel covers 0 to 35, the metal band 35 to 38.5
    // and the rubber 38.5 to 43.5.
    p.drawRect(QRectF(0, -2.6, len - 9, 5.2));
    p.setBrush(QColor(190, 190, 196));
    p.drawRect(QRectF(len - 9, -2.6, 3.5, 5.2));
    p.setBrush(QColor(236, 130, 140));
    p.drawRoundedRect(QRectF(len - 5.5, -2.6, 5, 5.2), 1.5, 1.5);
    p.restore();
}

void DrawPostEnvelope(QPainter& p, const QRectF& r)
{
    p.save();
    // Moving the origin to the centre first makes the envelope tilt about its own middle. Its size
    // is fixed at 42 by 30 and does not follow `r`; tilted by 8 degrees it needs about 46 by 36.
    p.translate(r.center());
    p.rotate(-8);
    DrawEnvelope(p, QRectF(-21, -15, 42, 30), QColor(244, 232, 204), QColor(176, 30, 30));
    p.restore();
}

void DrawDeskGlobe(QPainter& p, const QRectF& r)
{
    DrawGlobe(p, r.adjusted(2, 0, -2, 0), true);
}

void DrawFilingCabinet(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(4, 4, -4, -1);
    QLinearGradient steel(body.topLeft(), body.topRight());
    steel.setColorAt(0, QColor(150, 160, 140));
    steel.setColorAt(0.5, QColor(120, 132, 112));
    steel.setColorAt(1, QColor(82, 92, 76));
    p.setPen(InkPen(1.3));
    p.setBrush(steel);
    p.drawRect(body);
    // Each third of the inner height holds a drawer and a gap of 2. A body 51 tall gives 15 per
    // step, so drawers 13 tall start 3, 18 and 33 below its top.
    const qreal dh = (body.height() - 6) / 3;
    for (int i = 0; i < 3; ++i) {
        QRectF drawer(body.left() + 3, body.top() + 3 + i * dh, body.width() - 6, dh - 2);
        if (i == 0) {
            // The top drawer stands open, full of papers.
            drawer.translate(0, -1);
            p.setPen(InkPen(0.8));
            // The sheets are painted before the drawer front, which then hides their lower parts.
            // Only 2 or 3 units of each sheet stand above the front, alternating with `k`, and 4
            // units of the folder tab.
            for (int k = 0; k < 4; ++k) {
                p.setBrush(k % 2 ? QColor(250, 244, 226) : QColor(236, 222, 190));
                p.drawRect(QRectF(drawer.left() + 3 + k * 2, drawer.top() - 3 + k % 2, 18, 5));
            }
            p.setBrush(QColor(216, 190, 110));
            p.drawRect(QRectF(drawer.left() + 20, drawer.top() - 4, 9, 5)); // a folder tab
        }
        p.setPen(InkPen(1.0));
        p.setBrush(Vertical(drawer, QColor(168, 178, 156), QColor(106, 118, 98)));
        p.drawRect(drawer);
        const QPointF mid(drawer.center().x(), drawer.top() + dh * 0.55);
        p.setBrush(QColor(246, 240, 222));
        p.setPen(QPen(kInk, 0.7));
        p.drawRect(QRectF(mid.x() - 5, drawer.top() + 2.5, 10, 4.5)); // label card
        // A vertical blend does not change along x, so a strip 1 wide at x 0 is enough to colour
        // the whole handle; only its y range matters.
        p.setBrush(Vertical(QRectF(0, mid.y(), 1, 3), QColor(240, 230, 200), QColor(130, 120, 90)));
        p.drawRoundedRect(QRectF(mid.x() - 6, mid.y(), 12, 3), 1.5, 1.5); // handle
    }
}

void DrawPortraitIcon(QPainter& p, const QRectF& r)
{
    DrawFramedPortrait(p, r.adjusted(3, 0, -3, 0));
}

} // namespace artgen
