// Shared figures: the envelope (desktop and game screen) and the compass rose (desktop
// compass and map).
#include "Figures.h"

#include "Canvas.h"
#include "Lettering.h"

#include <QPainterPath>
#include <cmath>

namespace artgen {

// Draws two figures scaled to the space they are given: a sealed envelope fitted to a box, and a
// compass rose built around a centre and radius. Nearly all measures are fractions of those sizes,
// with a lower limit on pen width so that outlines survive at icon size. Both work from back to
// front between save and restore, which hands the painter back to the caller unchanged. The
// envelope hangs its flap and seal on one shared point, while the rose turns the painter and draws
// each tick and point as if it faced north.
void DrawEnvelope(QPainter& p, const QRectF& box, const QColor& paper, const QColor& seal)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A box 42 wide gives a pen of about 1.17; from 36 down the width stays at 1.
    const qreal ink = qMax(1.0, box.width() / 36.0);
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, paper.lighter(104));
    body.setColorAt(1, paper.darker(112));
    p.setPen(InkPen(ink));
    p.setBrush(body);
    p.drawRect(box);
    // The flap's point, 62 percent of the way down, is also the centre of the seal, so moving it
    // moves both.
    const QPointF tip(box.center().x(), box.top() + box.height() * 0.62);
    // The side and bottom folds, as faint creases.
    p.setPen(InkPen(ink * 0.7, QColor(120, 90, 60, 150)));
    p.drawLine(box.bottomLeft(), QPointF(box.center().x() - box.width() * 0.08, tip.y() - 2));
    p.drawLine(box.bottomRight(), QPointF(box.center().x() + box.width() * 0.08, tip.y() - 2));
    // The flap, a shade lighter, casting a thin shadow.
    QPainterPath flap;
    flap.moveTo(box.topLeft());
    flap.lineTo(tip);
    flap.lineTo(box.topRight());
    flap.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 50));
    // The shadow is the flap itself moved down. Drawn before the flap, it shows only as a strip
    // under the two slanting edges.
    p.drawPath(flap.translated(0, ink * 1.2));
    p.setPen(InkPen(ink));
    p.setBrush(paper.lighter(108));
    p.drawPath(flap);
    // Wax seal, a little irregular, with a pressed ring.
    const qreal r = box.height() * 0.17;
    QPainterPath wax;
    for (int i = 0; i <= 24; ++i) {
        const double a = i * 2 * M_PI / 24;
        // The radius varies by at most 12 percent, and depends on `i` alone, so the seal has the
        // same uneven outline at each drawing.
        const double rr = r * (1 + 0.12 * std::sin(i * 2.7) * std::cos(i * 1.3));
        const QPointF pt = tip + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            wax.moveTo(pt);
        else
            wax.lineTo(pt);
    }
    // The centre of the blend sits up and to the left of the seal's middle, which makes the wax
    // look domed and lit from that side.
    QRadialGradient red(tip - QPointF(r * 0.3, r * 0.3), r * 1.4);
    red.setColorAt(0, seal.lighter(140));
    red.setColorAt(1, seal.darker(140));
    p.setPen(InkPen(ink * 0.8, seal.darker(200)));
    p.setBrush(red);
    p.drawPath(wax);
    p.setPen(QPen(seal.darker(170), ink * 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(tip, r * 0.6, r * 0.6);
    p.restore();
}

void DrawCompassRose(QPainter& p, QPointF centre, qreal radius, const QColor& ink,
                     const QColor& accent)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    const qreal pen = qMax(0.8, radius / 40.0);
    p.setPen(QPen(ink, pen));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), radius * 0.72, radius * 0.72);
    p.drawEllipse(QPointF(0, 0), radius * 0.66, radius * 0.66);
    for (int i = 0; i < 32; ++i) {
        p.save();
        p.rotate(i * 360.0 / 32);
        // Ticks come every 11.25 degrees and grow inwards from the inner ring. When `i` divides by
        // 4 the tick is longer, which marks the eight directions of the points.
        p.drawLine(QPointF(0, -radius * 0.66), QPointF(0, -radius * (i % 4 ? 0.62 : 0.58)));
        p.restore();
    }
    // Eight points: the four long ones split light and dark so they look folded.
    for (int i = 7; i >= 0; --i) {
        const bool major = i % 2 == 0;
        const qreal len = major ? radius : radius * 0.6;
        const qreal half = major ? radius * 0.14 : radius * 0.1;
        p.save();
        p.rotate(i * 45.0);
        // Each half is a triangle from the tip to one shoulder and back to the centre. The two
        // share the middle line, where the change of colour makes the fold.
        QPainterPath left, right;
        left.moveTo(0, -len);
        left.lineTo(-half, -half);
        left.lineTo(0, 0);
        left.closeSubpath();
        right.moveTo(0, -len);
        right.lineTo(half, -half);
        right.lineTo(0, 0);
        right.closeSubpath();
        const QColor light = major ? accent.lighter(150) : QColor(245, 232, 200);
        const QColor dark = major ? accent : ink;
        p.setPen(QPen(ink, pen));
        p.setBrush(light);
        p.drawPath(left);
        p.setBrush(dark);
        p.drawPath(right);
        p.restore();
    }
    // The hub goes on after the points to cover the spot where all their inner corners meet.
    p.setBrush(accent.lighter(160));
    p.drawEllipse(QPointF(0, 0), radius * 0.06, radius * 0.06);
    const QPainterPath north =
        FitInto(TextPath(QStringLiteral("N"), SerifFont(radius, true)),
                QRectF(-radius * 0.12, -radius * 1.32, radius * 0.24, radius * 0.26));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(north);
    p.restore();
}

} // namespace artgen
