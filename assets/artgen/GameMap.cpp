// The map behind the game's menu: Lower and Upper Egypt on a torn, sun-browned sheet
// lying on a dark wooden table. Sea to the north, the Red Sea in the east, the Nile
// running up the middle to its delta, pyramids, a temple and a route to a red cross.
#include "GameMap.h"

#include "Canvas.h"
#include "Figures.h"
#include "Lettering.h"
#include "Noise.h"
#include "Paper.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Builds a map picture in layers on one image: a wooden table, the shadow of the sheet, the paper,
// and then the drawn map clipped to the sheet. PaintEgyptMap sets the order and the helpers each
// add one kind of mark, so what is called later lies on top. Positions are fixed numbers on a
// drawing area of about 642 by 482, and do not adapt to the outline of `sheet`, which merely cuts
// them off. Noise and scattering use constant seeds, so the wobble and the sand are tied to the
// numbers in the calls.
const QColor kSepia(96, 58, 30);

// Writes pixels directly and treats each row as QRgb, so the image must use a format with 32 bits
// per pixel. This replaces whatever was there and must run before any other layer.
void PaintTable(QImage& image)
{
    const int scale = ScaleOf(image);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const double y = SampleAt(row, scale);
        for (int column = 0; column < image.width(); ++column) {
            const double x = SampleAt(column, scale);
            // The low-frequency noise shifts the phase of the sine, which bends the otherwise
            // straight bands into grain. Without it they would repeat about every 27 units of y.
            const double warp = 9.0 * Fbm2(x / 160.0, y / 40.0, 3, 501);
            const double grain = 0.5 + 0.5 * std::sin(y * 0.23 + warp);
            // The noise is sampled far more slowly along x than along y, which stretches it into
            // fine streaks that follow the length of the planks.
            const double fine = Noise2(x * 0.08, y * 1.3, 502);
            // The weighted sum only scales the brightness of one brown, so the hue stays nearly
            // constant: 0.55 gives (46, 27, 15) and 1.0 gives (84, 50, 28).
            const double v = 0.55 + 0.25 * grain + 0.2 * fine;
            line[column] = qRgb(int(84 * v), int(50 * v), int(28 * v));
        }
    }
}

void PaintSheetShadow(QImage& image, const QPainterPath& sheet)
{
    QImage shadow = NewLayerLike(image);
    {
        // The inner block ends this painter before Blur works on the layer's pixels. Blurring a
        // separate layer also leaves the table's grain sharp.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(sheet.translated(3, 4), QColor(0, 0, 0, 170));
    }
    Blur(shadow, 8);
    QPainter p(&image);
    p.drawImage(0, 0, shadow);
}

// Joins the points with short noisy steps to make a hand-drawn line. The first point is kept
// exactly, while all later ones, the last included, are shifted; an empty list gives an empty
// path.
QPainterPath Wavy(std::initializer_list<QPointF> points, quint32 seed, qreal amount)
{
    QPainterPath path;
    QPointF previous;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) {
            path.moveTo(pt);
            first = false;
        } else {
            // Steps are a little over 6 units long, with at least two per stretch: a length of 100
            // gives 16 steps of 6.25. The minimum also prevents a division by zero when two points
            // coincide.
            const int steps = std::max(2, int(QLineF(previous, pt).length() / 6));
            for (int i = 1; i <= steps; ++i) {
                const QPointF at = previous + (pt - previous) * (double(i) / steps);
                // Noise is read at the position itself, so neighbouring steps shift by similar
                // amounts and the line bends smoothly. Subtracting 0.5 lets the shift go both
                // ways, along one slanting direction.
                const double n = Fbm2(at.x() / 30.0, at.y() / 30.0, 3, seed) - 0.5;
                path.lineTo(at + QPointF(n * amount, n * amount * 0.6));
            }
        }
        previous = pt;
    }
    return path;
}

// Water: a blue-green wash, a darker coastline and the engraver's ripple lines.
void DrawSea(QPainter& p, const QPainterPath& water, const QPainterPath& coast)
{
    p.fillPath(water, QColor(70, 130, 140, 95));
    for (int i = 1; i <= 4; ++i) {
        // Ripples fade as they leave the shore, with alpha 90, 70, 50 and 30. Each is the
        // coastline moved further up and to the right, so this suits water lying north or east of
        // the land.
        p.setPen(QPen(QColor(40, 90, 110, 110 - i * 20), 0.9));
        p.setBrush(Qt::NoBrush);
        // The clip keeps the ripples off the land, and the restore brings back the caller's clip
        // before the coast itself is stroked.
        p.save();
        p.setClipPath(water);
        p.drawPath(coast.translated(i * 2.5, -i * 4.5));
        p.restore();
    }
    p.setPen(QPen(QColor(40, 70, 80), 1.6));
    p.drawPath(coast);
}

// Runs from south to north, starting at y 486, below the map's lower edge. The last point must
// stay equal to `fork` in DrawNile, or the river will part from its delta.
QPainterPath Nile()
{
    QPainterPath river(QPointF(322, 486));
    river.cubicTo(338, 440, 300, 410, 316, 372);
    river.cubicTo(332, 336, 262, 320, 258, 282);
    river.cubicTo(254, 246, 216, 226, 226, 190);
    river.cubicTo(234, 160, 222, 140, 232, 116);
    return river;
}

void DrawNile(QPainter& p)
{
    QPainterPath delta;
    const QPointF fork(232, 116);
    // Three open arms in one path. Two leave from the fork itself and the middle one from (228,
    // 108), a little further along; they end between y 46 and 52, close to the northern coast.
    delta.moveTo(fork);
    delta.cubicTo(214, 96, 190, 80, 168, 52);
    delta.moveTo(fork);
    delta.cubicTo(240, 96, 262, 76, 282, 50);
    delta.moveTo(fork + QPointF(-4, -8));
    delta.cubicTo(222, 90, 220, 70, 224, 46);
    const QPainterPath river = Nile();
    p.setBrush(Qt::NoBrush);
    // The green ribbon of fields along the banks, then the water itself.
    p.setPen(QPen(QColor(110, 150, 60, 70), 30, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(QColor(110, 150, 60, 60), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(delta);
    // The dark pass covers river and delta before the light pass starts, so the light water runs
    // through the fork with no dark line across it. The main stream keeps a bank of (8 - 5.5) / 2
    // = 1.25 on each side.
    for (const auto& [width, colour] :
         {std::pair{8.0, QColor(40, 70, 80)}, std::pair{5.5, QColor(80, 150, 170)}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(river);
        p.setPen(QPen(colour, width * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(delta);
    }
}

// `base` is the middle of the bottom edge. Size 44 gives a pyramid 52.8 wide and 35.2 tall. The
// apex and the foot of the dividing edge both lie right of the middle, which leaves the lit face
// broader than the shaded one.
void DrawPyramid(QPainter& p, QPointF base, qreal size)
{
    const QPointF apex(base.x() + size * 0.08, base.y() - size * 0.8);
    QPainterPath lit, shade;
    lit.moveTo(base + QPointF(-size * 0.6, 0));
    lit.lineTo(apex);
    lit.lineTo(base + QPointF(size * 0.15, 0));
    lit.closeSubpath();
    shade.moveTo(base + QPointF(size * 0.15, 0));
    shade.lineTo(apex);
    shade.lineTo(base + QPointF(size * 0.6, 0));
    shade.closeSubpath();
    p.setPen(QPen(kSepia, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(236, 206, 140));
    p.drawPath(lit);
    p.setBrush(QColor(176, 128, 70));
    p.drawPath(shade);
    p.setPen(QPen(QColor(120, 80, 40, 120), 0.7));
    // Each line joins points at the same fraction `f` down the two outer edges, so it is parallel
    // to the base. The steps give five courses, at 0.2, 0.37, 0.54, 0.71 and 0.88.
    for (qreal f = 0.2; f < 0.9; f += 0.17) // courses of stone
        p.drawLine(apex + (base + QPointF(-size * 0.6, 0) - apex) * f,
                   apex + (base + QPointF(size * 0.6, 0) - apex) * f);
}

// `at` is the upper left corner of the beam, not of the whole temple: the roof slab rises 4 above
// it and the floor ends 32 below. The five columns fill the 22 units between beam and floor.
void DrawTemple(QPainter& p, QPointF at)
{
    p.setPen(QPen(kSepia, 1.1));
    p.setBrush(QColor(228, 196, 140));
    p.drawRect(QRectF(at.x(), at.y(), 44, 5));
    p.drawRect(QRectF(at.x() - 3, at.y() + 27, 50, 5));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(at.x() + 3 + i * 8.5, at.y() + 5, 4.5, 22));
    p.setBrush(QColor(180, 130, 70));
    p.drawRect(QRectF(at.x() - 2, at.y() - 4, 48, 4));
}

// A sailing boat with a triangular sail, as big as `size` from keel to masthead.
void DrawBoat(QPainter& p, QPointF at, qreal size, bool sailLeft)
{
    // The shape is laid out for size 20 and scaled from there. `dir` mirrors the sail alone, as
    // the hull is symmetrical. The curve of the hull touches bottom at `at`, so that point marks
    // the waterline end of the boat, with the mast 17 units above it at size 20.
    const qreal s = size / 20.0, dir = sailLeft ? -1 : 1;
    QPainterPath hull;
    hull.moveTo(at + QPointF(-10 * s, -3 * s));
    hull.quadTo(at + QPointF(0, 3 * s), at + QPointF(10 * s, -3 * s));
    hull.closeSubpath();
    p.setPen(QPen(kSepia, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 96, 50));
    p.drawPath(hull);
    p.drawLine(at + QPointF(0, -2 * s), at + QPointF(0, -17 * s));
    QPainterPath sail;
    sail.moveTo(at + QPointF(0, -17 * s));
    sail.quadTo(at + QPointF(dir * 6 * s, -10 * s), at + QPointF(dir * 9 * s, -4 * s));
    sail.lineTo(at + QPointF(dir * 1 * s, -4 * s));
    sail.closeSubpath();
    p.setBrush(QColor(250, 240, 214));
    p.drawPath(sail);
}

// The shaft narrows from 6 to 4 units and the last 4 units of height form the point, so `h` must
// be well above 4 for the shape to hold.
void DrawObelisk(QPainter& p, QPointF foot, qreal h)
{
    QPainterPath needle;
    needle.moveTo(foot + QPointF(-3, 0));
    needle.lineTo(foot + QPointF(-2, -h + 4));
    needle.lineTo(foot + QPointF(0, -h));
    needle.lineTo(foot + QPointF(2, -h + 4));
    needle.lineTo(foot + QPointF(3, 0));
    needle.closeSubpath();
    p.setPen(QPen(kSepia, 1.0));
    p.setBrush(QColor(214, 170, 110));
    p.drawPath(needle);
}

void DrawPalm(QPainter& p, QPointF foot, qreal h)
{
    p.setPen(QPen(QColor(110, 70, 36), 1.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF top = foot + QPointF(h * 0.15, -h);
    p.drawLine(foot, top);
    p.setPen(QPen(QColor(60, 110, 50), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Angles run from -160 to -20 degrees in steps of 35. As y grows downwards, negative
        // angles point up, so the fronds fan out over the crown.
        const double a = (-160 + i * 35) * M_PI / 180;
        const QPointF tip =
            top + QPointF(std::cos(a) * h * 0.55, std::sin(a) * h * 0.35 + h * 0.12);
        QPainterPath frond(top);
        // The control point is raised above the middle of the frond, so each one arches up before
        // it drops to its tip.
        frond.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.15), tip);
        p.drawPath(frond);
    }
}

// Sand: rows of small arcs and dots, the way old maps mark the desert.
void DrawDunes(QPainter& p, const QRectF& area, quint32 seed)
{
    // Arcs and dots draw from this one sequence in turn, so adding or removing a draw shifts
    // everything placed after it.
    Rng rng(seed);
    p.setPen(QPen(QColor(150, 100, 50, 120), 0.9));
    p.setBrush(Qt::NoBrush);
    // One arc for every 700 square units, rounded down: an area of 170 by 60 gets 14 arcs and 42
    // dots. An area under 700 stays empty.
    const int count = int(area.width() * area.height() / 700);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.Uniform(area.left(), area.right()),
                        rng.Uniform(area.top(), area.bottom()));
        const qreal w = rng.Uniform(6, 14);
        // From 20 degrees through a sweep of 140, the arc shows just the upper cap of its ellipse,
        // like the crest of a dune.
        p.drawArc(QRectF(c.x() - w / 2, c.y(), w, w * 0.5), 20 * 16, 140 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 96, 50, 90));
    for (int i = 0; i < count * 3; ++i)
        p.drawEllipse(
            QPointF(rng.Uniform(area.left(), area.right()), rng.Uniform(area.top(), area.bottom())),
            0.6, 0.6);
}

void Label(QPainter& p, const QString& text, QPointF at, qreal size, qreal angle = 0)
{
    p.save();
    // Moving the origin before turning makes the text rotate about `at`. Positive angles turn it
    // clockwise, so it reads downwards.
    p.translate(at);
    p.rotate(angle);
    p.fillPath(Wobble(TextPath(text, ScriptFont(size)), 0.6, 900), QColor(80, 46, 24, 190));
    p.restore();
}

void DrawRoute(QPainter& p)
{
    QPainterPath route(QPointF(196, 200));
    route.cubicTo(250, 236, 280, 240, 290, 300);
    route.cubicTo(300, 360, 350, 384, 420, 396);
    route.cubicTo(446, 400, 456, 410, 462, 420);
    QPen dashes(QColor(170, 30, 24, 200), 2.0, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths count in pen widths, so with a pen of 2 they are 5 on and 6 off. The round caps
    // add 1 at either end, leaving about 7 of ink and 4 of gap.
    dashes.setDashPattern({2.5, 3.0});
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawPath(route);
    // The crypt: a red cross on an azure seal.
    const QPointF x(468, 428);
    QRadialGradient azure(x, 11);
    azure.setColorAt(0, QColor(120, 200, 250, 200));
    // The blue fades to full transparency exactly at the radius of the circle, so the seal has no
    // hard rim.
    azure.setColorAt(1, QColor(30, 100, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(azure);
    p.drawEllipse(x, 11, 11);
    p.setPen(QPen(QColor(170, 26, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x + QPointF(-6, -6), x + QPointF(6, 6));
    p.drawLine(x + QPointF(6, -6), x + QPointF(-6, 6));
}

} // namespace

// The first three steps cover the image from the bottom up and must keep this order: the table
// overwrites everything, and the paper has to lie over the shadow so that only its offset edge
// shows.
void PaintEgyptMap(QImage& image, const QPainterPath& sheet)
{
    PaintTable(image);
    PaintSheetShadow(image, sheet);
    PaintPaper(image, sheet, {QColor(240, 216, 166), QColor(166, 112, 58), 0.75, 26, 4242});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, strokes that run past the torn edge are cut off, which lets coasts, grid lines
    // and the river start outside the map.
    p.setClipPath(sheet);
    // A faint graticule.
    p.setPen(QPen(QColor(120, 80, 40, 40), 0.8));
    // The lines lean slightly, 10 units over the height and 6 over the width, so the grid looks
    // drawn by hand.
    for (int x = 40; x < 642; x += 80)
        p.drawLine(x, 0, x + 10, 482);
    for (int y = 30; y < 482; y += 80)
        p.drawLine(0, y, 642, y - 6);
    const QPainterPath north = Wavy(
        {{-10, 44}, {90, 52}, {160, 46}, {230, 42}, {300, 48}, {380, 40}, {470, 46}, {560, 38}}, 71,
        18);
    // The copy is closed into an area through y -10, above the visible map. The open `north` line
    // is kept apart because DrawSea strokes it, and stroking the closed area would also ink its
    // outer sides.
    QPainterPath mediterranean = north;
    mediterranean.lineTo(560, -10);
    mediterranean.lineTo(-10, -10);
    mediterranean.closeSubpath();
    DrawSea(p, mediterranean, north);
    const QPainterPath east =
        Wavy({{560, 38}, {572, 80}, {596, 120}, {610, 160}, {630, 196}, {652, 214}}, 72, 16);
    QPainterPath redSea = east;
    redSea.lineTo(652, -10);
    redSea.lineTo(560, -10);
    redSea.closeSubpath();
    DrawSea(p, redSea, east);
    // Sand goes down before the river, so the green banks and the water cover any marks that reach
    // them.
    DrawDunes(p, QRectF(20, 70, 170, 60), 81);
    DrawDunes(p, QRectF(20, 210, 200, 50), 82);
    DrawDunes(p, QRectF(380, 220, 170, 70), 83);
    DrawDunes(p, QRectF(340, 370, 200, 30), 84);
    DrawDunes(p, QRectF(560, 330, 70, 60), 85);
    DrawNile(p);
    DrawPyramid(p, QPointF(150, 196), 44);
    // The smaller pyramids overlap the feet of the large one and are drawn after it, so they seem
    // to stand in front.
    DrawPyramid(p, QPointF(186, 190), 32);
    DrawPyramid(p, QPointF(118, 200), 22);
    DrawTemple(p, QPointF(322, 232));
    DrawObelisk(p, QPointF(380, 264), 26);
    DrawObelisk(p, QPointF(390, 264), 22);
    DrawBoat(p, QPointF(312, 402), 20, true);
    DrawBoat(p, QPointF(420, 28), 22, false);
    DrawBoat(p, QPointF(516, 26), 16, true);
    for (const QPointF& palm : {QPointF(246, 164), QPointF(206, 222), QPointF(240, 292),
                                QPointF(290, 258), QPointF(340, 376), QPointF(296, 424)})
        DrawPalm(p, palm, 14);
    // The route follows the landmarks so that its red dashes stay visible where they cross the
    // river and its fields.
    DrawRoute(p);
    DrawCompassRose(p, QPointF(588, 276), 44, kSepia, QColor(170, 40, 30));
    Label(p, QStringLiteral("Mare Internum"), QPointF(40, 28), 18);
    // The angle follows the general slope of the eastern coast, which drops 176 over 92 units,
    // about 62 degrees. The river's label turns the other way and reads upwards.
    Label(p, QStringLiteral("Mare Rubrum"), QPointF(590, 80), 14, 62);
    Label(p, QStringLiteral("Memphis"), QPointF(150, 222), 15);
    Label(p, QStringLiteral("Thebae"), QPointF(328, 286), 15);
    Label(p, QStringLiteral("Nilus"), QPointF(336, 342), 16, -62);
}

} // namespace artgen
