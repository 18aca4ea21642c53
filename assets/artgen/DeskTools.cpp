// More desktop icons: the cardboard box that serves as the bin, the cup of brushes, the
// typewriter key and the printed page.
#include "DesktopIcons.h"

#include "Canvas.h"
#include "Lettering.h"

#include <QPainterPath>
#include <cmath>

namespace artgen {

namespace {

// Paints four desktop objects, each by a function taking a painter and a rectangle, the signature
// that the icon table in Desktop.cpp stores as a pointer. Positions hang on the rectangle's edges
// or centre, but the parts have fixed sizes, so a larger rectangle moves a drawing and does not
// enlarge it. Shapes are laid from back to front, and the order of the calls decides what hides
// what. Every translation or rotation is enclosed in save and restore, so none leaks into the next
// shape.
const QColor kInk(58, 38, 24);

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    // Closing the path makes the pen draw the last edge too, so callers need not repeat the first
    // point.
    QPainterPath path = Polyline(points);
    path.closeSubpath();
    return path;
}

} // namespace

void DrawCardboardBox(QPainter& p, const QRectF& r)
{
    // Here d is the depth: back edges lie d to the right and 0.7 d higher. In a 57 pixel rectangle
    // at the origin the front corner is (6, 18) and the one behind it (16, 11).
    const qreal l = r.left() + 6, t = r.top() + 18, w = 34, h = 30, d = 10;
    const QColor card(196, 146, 88);
    p.setPen(InkPen(1.2));
    // Inside, seen over the front edge.
    p.setBrush(QColor(92, 60, 32));
    p.drawPath(Polygon({{l, t}, {l + d, t - d * 0.7}, {l + w + d, t - d * 0.7}, {l + w, t}}));
    // Crumpled paper inside.
    p.setBrush(QColor(246, 240, 226));
    p.drawEllipse(QPointF(l + 14, t - 4), 7, 5);
    p.setBrush(QColor(226, 232, 240));
    p.drawEllipse(QPointF(l + 26, t - 5), 6, 4.5);
    p.setPen(QPen(QColor(150, 140, 120), 0.6));
    p.drawLine(QPointF(l + 11, t - 6), QPointF(l + 16, t - 2));
    p.drawLine(QPointF(l + 24, t - 7), QPointF(l + 28, t - 3));
    // Flaps folded open.
    p.setPen(InkPen(1.2));
    p.setBrush(card.lighter(112));
    // The left flap shares both corners of the opening's left edge, so it stays hinged there if
    // the box is moved.
    p.drawPath(Polygon({{l, t}, {l - 5, t - 12}, {l + 6, t - 19}, {l + d, t - d * 0.7}}));
    p.drawPath(Polygon({{l + w + d, t - d * 0.7},
                        {l + w + d + 4, t - 16},
                        {l + w + 4, t - 20},
                        {l + d + 12, t - d * 0.7 - 2}}));
    // Side and front.
    p.setBrush(card.darker(125));
    p.drawPath(Polygon(
        {{l + w, t}, {l + w + d, t - d * 0.7}, {l + w + d, t + h - d * 0.7}, {l + w, t + h}}));
    QLinearGradient front(l, t, l, t + h);
    front.setColorAt(0, card.lighter(108));
    front.setColorAt(1, card.darker(108));
    p.setBrush(front);
    p.drawRect(QRectF(l, t, w, h));
    p.setBrush(card.lighter(125));
    // Drawn after the front because it hangs over its top 9 pixels, leaning 3 to the right.
    p.drawPath(Polygon({{l, t}, {l + 3, t + 9}, {l + w + 3, t + 9}, {l + w, t}})); // front flap
    // Three chasing arrows stamped on the front.
    p.save();
    // The arrows are drawn around the origin with radius 6, so their top is at t + 14, clear of
    // the flap that ends at t + 9.
    p.translate(l + w / 2, t + 20);
    p.setPen(QPen(QColor(96, 64, 34), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The first arc runs from 90 to 170 degrees, which leaves a gap of 40 before the next.
        p.drawArc(QRectF(-6, -6, 12, 12), (90 + i * 120) * 16, 80 * 16);
        const double a = (90 + i * 120 + 80) * M_PI / 180;
        // The arc's end point. The sine is negated because y grows downwards: 170 degrees gives
        // about (-5.9, -1).
        const QPointF head(6 * std::cos(a), -6 * std::sin(a));
        p.drawLine(head, head + QPointF(2.5 * std::cos(a + 2.2), -2.5 * std::sin(a + 2.2)));
    }
    p.restore();
}

void DrawBrushCup(QPainter& p, const QRectF& r)
{
    struct Brush {
        qreal angle, length;
        QColor tip;
    };
    const Brush brushes[] = {{-24, 42, QColor(200, 40, 40)},
                             {-6, 45, QColor(40, 90, 200)},
                             {10, 43, QColor(240, 190, 30)},
                             {26, 38, QColor(60, 150, 70)}};
    // All brushes turn about this one foot, 20 pixels below the cup's rim, so they fan out above
    // it and the cup painted later hides their lower ends.
    const QPointF base(r.center().x() - 2, r.bottom() - 8);
    for (const Brush& b : brushes) {
        p.save();
        p.translate(base);
        // A negative angle leans the brush to the left. The brush itself is drawn straight up,
        // along negative y.
        p.rotate(b.angle);
        QLinearGradient wood(-2, 0, 2, 0);
        wood.setColorAt(0, QColor(200, 150, 90));
        wood.setColorAt(1, QColor(130, 84, 40));
        p.setPen(InkPen(0.9));
        p.setBrush(wood);
        // For length 42 the handle spans y -30 to 0, the metal sleeve -35 to -29, overlapping it
        // by one, and the bristles reach -45, so a brush is 3 longer than its length.
        p.drawRoundedRect(QRectF(-2, -b.length + 12, 4, b.length - 12), 2, 2);
        p.setBrush(QColor(196, 196, 200));
        p.drawRect(QRectF(-2.2, -b.length + 7, 4.4, 6));
        QPainterPath bristles;
        bristles.moveTo(-2.4, -b.length + 7);
        bristles.cubicTo(-3, -b.length + 2, -1, -b.length - 2, 0, -b.length - 3);
        bristles.cubicTo(1, -b.length - 2, 3, -b.length + 2, 2.4, -b.length + 7);
        bristles.closeSubpath();
        p.setBrush(b.tip);
        p.drawPath(bristles);
        p.restore();
    }
    // The cup: glazed terracotta with a blue band and a drip of paint.
    const QRectF cup(r.left() + 14, r.bottom() - 28, 28, 26);
    QLinearGradient clay(cup.topLeft(), cup.topRight());
    clay.setColorAt(0, QColor(206, 110, 70));
    clay.setColorAt(0.35, QColor(236, 150, 100));
    clay.setColorAt(1, QColor(140, 64, 38));
    QPainterPath body;
    body.moveTo(cup.topLeft());
    body.lineTo(cup.topRight());
    body.lineTo(cup.right() - 2, cup.bottom() - 2);
    // A quadratic curve goes only halfway to its control point, so the rounded base just touches
    // cup.bottom().
    body.quadTo(cup.center().x(), cup.bottom() + 2, cup.left() + 2, cup.bottom() - 2);
    body.closeSubpath();
    p.setPen(InkPen(1.2));
    p.setBrush(clay);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    // Slightly transparent, so the clay's shading still shows through the band.
    p.setBrush(QColor(40, 90, 170, 200));
    p.drawRect(QRectF(cup.left() + 0.6, cup.top() + 8, cup.width() - 1.6, 4));
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(cup.left() + 5, cup.top(), 3, 9), 1.5, 1.5);
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(90, 40, 24));
    // Comes last to cover the straight top edge of the body and the start of the drip.
    p.drawEllipse(QRectF(cup.left(), cup.top() - 3, cup.width(), 6));
}

void DrawTypewriterKey(QPainter& p, const QRectF& r)
{
    const QPointF c(r.center().x(), r.top() + 24);
    // The type bar's lever, running down and back.
    QLinearGradient steel(c.x() - 3, 0, c.x() + 3, 0);
    steel.setColorAt(0, QColor(220, 222, 228));
    steel.setColorAt(1, QColor(90, 92, 100));
    p.setPen(InkPen(1.0));
    p.setBrush(steel);
    // The ring drawn next covers the lever's upper part, so it seems to come out from behind the
    // key.
    p.drawPath(Polygon({{c.x() - 3, c.y()},
                        {c.x() + 3, c.y()},
                        {c.x() + 9, r.bottom() - 2},
                        {c.x() + 3, r.bottom() - 2}}));
    // Chrome ring.
    QConicalGradient chrome(c, 45);
    chrome.setColorAt(0, QColor(250, 250, 252));
    chrome.setColorAt(0.25, QColor(140, 142, 150));
    chrome.setColorAt(0.5, QColor(236, 238, 242));
    chrome.setColorAt(0.75, QColor(110, 112, 120));
    // The same colour as at 0, since the gradient closes on itself and would otherwise show a
    // seam.
    chrome.setColorAt(1, QColor(250, 250, 252));
    p.setPen(InkPen(1.2));
    p.setBrush(chrome);
    p.drawEllipse(c, 21, 20);
    // Black glass top with the letter under it.
    QRadialGradient glass(c + QPointF(-5, -6), 22);
    glass.setColorAt(0, QColor(70, 70, 76));
    glass.setColorAt(1, QColor(10, 10, 12));
    p.setPen(QPen(QColor(20, 20, 22), 1.0));
    p.setBrush(glass);
    // Smaller than the ring by 4.5 pixels all round, which is the width of chrome left visible.
    p.drawEllipse(c, 16.5, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 240, 226));
    p.drawPath(FitInto(TextPath(QStringLiteral("K"), SerifFont(30, true)),
                       QRectF(c.x() - 9, c.y() - 10, 18, 20)));
    // The reflection goes over the letter, which makes the letter look as if it lay beneath the
    // glass.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(c.x() - 11, c.y() - 13, 13, 7));
}

void DrawPrintedPage(QPainter& p, const QRectF& r)
{
    p.save();
    // With the origin at the centre, the page tilts about its own middle, and the rectangle below
    // is given around (0, 0).
    p.translate(r.center());
    p.rotate(-5);
    const QRectF page(-17, -22, 34, 44);
    const qreal fold = 8;
    // Five corners: the top right one is cut off by the fold, and the darker triangle drawn
    // afterwards lies along that cut.
    QPainterPath sheet = Polygon({page.topLeft(),
                                  {page.right() - fold, page.top()},
                                  {page.right(), page.top() + fold},
                                  page.bottomRight(),
                                  page.bottomLeft()});
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(252, 250, 244));
    p.drawPath(sheet);
    p.setBrush(QColor(214, 208, 192));
    p.drawPath(Polygon({{page.right() - fold, page.top()},
                        {page.right() - fold, page.top() + fold},
                        {page.right(), page.top() + fold}}));
    // Heading, a picture and lines of print.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawPath(FitInto(TextPath(QStringLiteral("READ ME"), SansFont(10, true)),
                       QRectF(page.left() + 3, page.top() + 3, 22, 5)));
    p.setBrush(QColor(96, 150, 190));
    p.drawRect(QRectF(page.left() + 3, page.top() + 11, 12, 10));
    p.setBrush(QColor(230, 190, 90));
    p.drawEllipse(QPointF(page.left() + 11.5, page.top() + 14), 1.8, 1.8);
    p.setBrush(QColor(110, 110, 116));
    // The comparison counts as 0 or 1, so the widths are 13, 13 and 9, the short last line of a
    // paragraph.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(page.left() + 17, page.top() + 11 + i * 3.5, 13 - (i == 2) * 4, 1.5));
    // Same device for the text below: five lines of 28 and a last one of 18, ending 2.5 above the
    // page's lower edge.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(page.left() + 3, page.top() + 24 + i * 3.2, 28 - (i == 5) * 10, 1.5));
    p.restore();
}

} // namespace artgen
