// The things an explorer leaves lying on her papers: a brass compass, round spectacles
// and a coil of rope. They make the desktop a desk.
#include "DesktopIcons.h"

#include "Canvas.h"
#include "Figures.h"

#include <QPainterPath>
#include <cmath>

namespace artgen {

// Draws three desk objects, each placed and sized from the rectangle it is given and built up from
// back to front. The functions share no state and can be called in any order. Wire and rope get
// their roundness from stroking one path twice, first wide and dark, then narrow and light. The
// spectacles restore the painter afterwards, while the compass and the rope leave their last pen
// and brush set. Render hints are left to the caller.
void DrawCompass(QPainter& p, const QRectF& r)
{
    const QPointF c(r.center().x(), r.center().y() + 4);
    // In a 100 x 100 rectangle the centre is (50, 54) and R is 44, so the case starts at y 10 and
    // the bow spans 2 to 12, its foot hidden by the case. The needle's halves are R - 11 long, so
    // the shorter side must be over 34 for them to point outwards.
    const qreal R = qMin(r.width(), r.height()) / 2 - 6;
    // The bow it hangs by.
    p.setPen(QPen(QColor(90, 60, 20), 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c.x(), c.y() - R - 3), 6, 5);
    p.setPen(QPen(QColor(230, 190, 100), 2.0));
    p.drawEllipse(QPointF(c.x(), c.y() - R - 3), 6, 5);
    QConicalGradient brass(c, 60);
    brass.setColorAt(0, QColor(255, 226, 140));
    brass.setColorAt(0.3, QColor(160, 110, 40));
    brass.setColorAt(0.55, QColor(240, 200, 110));
    brass.setColorAt(0.8, QColor(130, 86, 28));
    // Same colour as at 0, so no seam shows where the sweep around the case closes.
    brass.setColorAt(1, QColor(255, 226, 140));
    p.setPen(InkPen(1.5));
    p.setBrush(brass);
    p.drawEllipse(c, R, R);
    p.setBrush(QColor(120, 80, 24));
    // The discs shrink from R to R - 5 to R - 7, leaving a brass ring 5 wide and a dark groove 2
    // wide around the face.
    p.drawEllipse(c, R - 5, R - 5);
    QRadialGradient face(c, R);
    face.setColorAt(0, QColor(252, 244, 222));
    face.setColorAt(1, QColor(222, 204, 164));
    p.setPen(QPen(QColor(90, 60, 20), 1.0));
    p.setBrush(face);
    p.drawEllipse(c, R - 7, R - 7);
    DrawCompassRose(p, c, (R - 7) * 0.72, QColor(60, 40, 26), QColor(40, 90, 150));
    // The needle, settled a little east of north.
    p.save();
    p.translate(c);
    // With y pointing down, a positive angle turns clockwise. The needle is drawn about the
    // origin, so the translation must come before the turn.
    p.rotate(14);
    QPainterPath northHalf, southHalf;
    northHalf.moveTo(0, -(R - 11));
    northHalf.lineTo(3.5, 0);
    northHalf.lineTo(-3.5, 0);
    northHalf.closeSubpath();
    southHalf.moveTo(0, R - 11);
    southHalf.lineTo(3.5, 0);
    southHalf.lineTo(-3.5, 0);
    southHalf.closeSubpath();
    p.setPen(QPen(QColor(30, 20, 14), 0.8));
    p.setBrush(QColor(200, 36, 30));
    p.drawPath(northHalf);
    p.setBrush(QColor(40, 50, 70));
    p.drawPath(southHalf);
    p.setBrush(QColor(230, 190, 100));
    // The pivot comes last to cover the joint between the halves.
    p.drawEllipse(QPointF(0, 0), 2.4, 2.4);
    p.restore();
    // Glass over it all.
    QPainterPath glare;
    // The outline returns to this point by a flatter curve, forming a closed sliver of light in
    // the upper left.
    glare.moveTo(c + QPointF(-(R - 10), -4));
    glare.cubicTo(c + QPointF(-(R - 12), -(R - 4)), c + QPointF(4, -(R - 8)),
                  c + QPointF(R - 16, -(R - 12)));
    glare.cubicTo(c + QPointF(0, -(R - 16)), c + QPointF(-(R - 18), -(R - 20)),
                  c + QPointF(-(R - 10), -4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(glare);
}

void DrawSpectacles(QPainter& p, const QRectF& r)
{
    p.save();
    p.translate(r.center());
    p.rotate(-9);
    // Sizes depend on the height alone, so the caller must allow enough width. A height of 50
    // gives a lens radius of 17 and centres 46 apart, with 12 between the rims; the lenses span 80
    // and the temples reach beyond them.
    const qreal lens = r.height() * 0.34, gap = lens * 2 + 12;
    const QPointF left(-gap / 2, 0), right(gap / 2, 2);
    const QColor wire(92, 62, 26), shine(230, 196, 120);
    // The temples, folded flat behind the lenses, seen through the glass.
    QPainterPath temples;
    temples.moveTo(left + QPointF(-lens + 1, -lens * 0.35));
    temples.cubicTo(left + QPointF(0, -lens * 0.42), right + QPointF(0, -lens * 0.30),
                    right + QPointF(lens + 6, -lens * 0.18));
    temples.quadTo(right + QPointF(lens + 11, -lens * 0.05), right + QPointF(lens + 8, lens * 0.2));
    // The first temple is hinged at the left lens and crosses to the right; this second one
    // crosses the other way.
    temples.moveTo(right + QPointF(lens - 1, -lens * 0.05));
    temples.cubicTo(right + QPointF(0, -lens * 0.05), left + QPointF(0, -lens * 0.02),
                    left + QPointF(-lens - 6, lens * 0.12));
    temples.quadTo(left + QPointF(-lens - 11, lens * 0.3), left + QPointF(-lens - 7, lens * 0.5));
    p.setPen(QPen(wire, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(temples);
    p.setPen(QPen(shine, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(temples);
    for (const QPointF& c : {left, right}) {
        QRadialGradient glass(c + QPointF(-lens * 0.3, -lens * 0.4), lens * 1.4);
        glass.setColorAt(0, QColor(255, 255, 255, 110));
        glass.setColorAt(0.5, QColor(220, 236, 240, 40));
        glass.setColorAt(1, QColor(160, 190, 200, 70));
        p.setPen(QPen(wire, 3.0));
        // The glass is translucent, so the temples drawn earlier stay visible through it.
        p.setBrush(glass);
        p.drawEllipse(c, lens, lens);
        p.setPen(QPen(shine, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - lens, c.y() - lens, 2 * lens, 2 * lens), 60 * 16, 110 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - lens * 0.7, c.y() - lens * 0.7, lens * 1.4, lens * 1.4), 100 * 16,
                  50 * 16);
    }
    QPainterPath bridge;
    bridge.moveTo(left + QPointF(lens - 1, -3));
    // The curve rises only halfway to its control point. The brush is still off from the loop
    // above, so the arch stays a bare wire.
    bridge.quadTo((left + right) / 2 + QPointF(0, -10), right + QPointF(-lens + 1, -3));
    p.setPen(QPen(wire, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bridge);
    p.setPen(QPen(shine, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bridge);
    p.restore();
}

void DrawRopeCoil(QPainter& p, const QRectF& r)
{
    const QPointF c(r.center().x() + 8, r.center().y() - 6);
    // The pitch is slightly more than the thickness: the light stroke is 7.4 wide, so 1.2 of the
    // dark one shows between neighbouring turns.
    const qreal outer = qMin(r.width(), r.height()) / 2 - 16, pitch = 8.6, thick = 8.0;
    // One path: the loose end leading in, then the coil from outside to inside.
    QPainterPath rope;
    rope.moveTo(r.left() + 4, r.bottom() - 6);
    rope.cubicTo(r.left() + 30, r.bottom() - 2, c.x() - outer * 0.4, c.y() + outer + 22,
                 c.x() + outer * 0.2, c.y() + outer);
    // The angle of the point where the loose end arrives, so the coil carries on from there. That
    // point is about 2 percent outside the first radius, a step too small to notice.
    const double startAngle = std::atan2(outer, outer * 0.2);
    // Over 4.2 turns the radius shrinks by about 36, so outer must be larger than that, which
    // means a shorter side above roughly 104. Otherwise the radius would pass zero and the rope
    // would swing out on the far side.
    for (double a = 0; a < 2 * M_PI * 4.2; a += 0.05) {
        const double radius = outer - pitch * a / (2 * M_PI);
        const double t = startAngle - a;
        rope.lineTo(c + QPointF(std::cos(t) * radius, std::sin(t) * radius));
    }
    const QColor hemp(196, 160, 104);
    p.setPen(QPen(QColor(70, 48, 26), thick + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The whole dark stroke goes down before the light one, so no turn's dark edge can cut across
    // its neighbour.
    p.drawPath(rope);
    p.setPen(QPen(hemp, thick - 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rope);
    // The twist of the strands: slanted grooves with a lit ridge beside each.
    const qreal length = rope.length();
    for (qreal s = 2; s < length - 2; s += 3.6) {
        // Qt's path queries take a fraction, not a distance, so the length is converted first to
        // keep the grooves evenly spaced.
        const qreal t = rope.percentAtLength(s);
        const QPointF at = rope.pointAtPercent(t);
        // Qt measures this angle counter-clockwise; the minus sign fits it to coordinates where y
        // points down.
        const double angle = -rope.angleAtPercent(t) * M_PI / 180;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-along.y(), along.x());
        // At 3.4 the grooves end just inside the light stroke's half width of 3.7.
        const qreal h = thick / 2 - 0.6;
        p.setPen(QPen(QColor(96, 66, 34, 200), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at + across * h - along * 1.6, at - across * h + along * 1.6);
        p.setPen(QPen(QColor(246, 222, 170, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at + across * (h - 1) - along * 0.2, at - across * (h - 1) + along * 2.6);
    }
    // The frayed tail.
    p.setPen(QPen(QColor(170, 134, 84), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Must match the point where the rope path starts, or the strands would come loose from its
    // end.
    const QPointF tail(r.left() + 4, r.bottom() - 6);
    for (int i = -2; i <= 2; ++i)
        p.drawLine(tail, tail + QPointF(-5, i * 1.8));
}

} // namespace artgen
