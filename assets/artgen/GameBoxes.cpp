// The three mini-game boxes on the desktop, each with a cover of its own: a palace by
// moonlight, a boulder chasing an explorer, a tray of jewels.
#include "DesktopIcons.h"

#include "Canvas.h"
#include "Lettering.h"

#include <QPainterPath>
#include <functional>

namespace artgen {

namespace {

// Paints three upright game boxes that share one construction. A public function works out the
// front rectangle and passes DrawBox a lambda that paints the cover; DrawBox draws the side and
// top, runs the lambda inside a clip, then adds the outline and gloss. Covers are layered from
// background to title, with the title last so the scene cannot hide it. Most details sit at fixed
// distances from the cover's edges or centre, so a larger cover gains space between them rather
// than larger details.
const QColor kInk(40, 26, 18);

// A box standing up, seen a little from the right: the front cover, its spine and top.
void DrawBox(QPainter& p, const QRectF& front, qreal depth, const QColor& spine,
             const std::function<void(const QRectF&)>& cover)
{
    // The rear edge lies `depth` to the right and 0.7 of that upwards, so depth 8 gives (8, -5.6).
    // The caller must leave this much room beside and above the front, since the side and top are
    // not clipped.
    const QPointF back(depth, -depth * 0.7);
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + back);
    side.lineTo(front.bottomRight() + back);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + back);
    top.lineTo(front.topRight() + back);
    top.lineTo(front.topRight());
    top.closeSubpath();
    p.setPen(InkPen(1.2, kInk));
    // One colour serves both faces: darkened for the side and lightened for the top, as if the
    // light came from above.
    p.setBrush(spine.darker(130));
    p.drawPath(side);
    p.setBrush(spine.lighter(115));
    p.drawPath(top);
    // Covers may paint past their edges, as the brick rows do, because the clip cuts them off. The
    // restore removes the clip and also undoes any pen or brush the cover has set.
    p.save();
    p.setClipRect(front);
    cover(front);
    p.restore();
    // The outline comes after the cover, which would otherwise paint over its inner half.
    p.setPen(InkPen(1.2, kInk));
    p.setBrush(Qt::NoBrush);
    p.drawRect(front);
    // Gloss of the cardboard's print.
    QLinearGradient gloss(front.topLeft(), front.bottomRight());
    // The shine falls from alpha 70 at the top left corner to nothing at 40 percent of the
    // diagonal, and stays clear beyond. It lies over the title too, and its inset of 1 keeps it
    // off most of the outline.
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.fillRect(front.adjusted(1, 1, -1, -1), gloss);
}

void Title(QPainter& p, const QString& text, const QRectF& box, const QColor& fill,
           const QColor& edge)
{
    const QPainterPath path = FitInto(TextPath(text, SerifFont(20, true)), box);
    // The outline is stroked before the fill, so the fill hides the inner half of the 1.6 pen and
    // the letters keep their shape with about 0.8 of edge around them.
    p.setPen(QPen(edge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Adds an onion dome as a closed subpath, so several domes and blocks can share one path. The
// outer control points lie at 1.4 times `half`, yet the curve itself swells only about 8 percent
// past the base before it draws in to the apex, `height` above `base`.
void Dome(QPainterPath& path, qreal cx, qreal base, qreal half, qreal height)
{
    path.moveTo(cx - half, base);
    path.cubicTo(cx - half * 1.4, base - height * 0.6, cx - half * 0.2, base - height * 0.8, cx,
                 base - height);
    path.cubicTo(cx + half * 0.2, base - height * 0.8, cx + half * 1.4, base - height * 0.6,
                 cx + half, base);
    path.closeSubpath();
}

} // namespace

void DrawPalaceBox(QPainter& p, const QRectF& r)
{
    // The front stops 10 short of the right side of `r` and starts 8 below its top. With depth 8
    // that leaves 2 units free on the right and 2.4 above the box.
    const QRectF front(r.left() + 2, r.top() + 8, r.width() - 12, r.height() - 10);
    DrawBox(p, front, 8, QColor(120, 30, 40), [&](const QRectF& f) {
        QLinearGradient sky(f.topLeft(), f.bottomLeft());
        sky.setColorAt(0, QColor(14, 18, 60));
        sky.setColorAt(0.55, QColor(70, 40, 110));
        sky.setColorAt(1, QColor(230, 130, 60));
        p.fillRect(f, sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220));
        // Star positions are fractions of the cover's width and height: {0.5, 0.26} is halfway
        // across and about a quarter of the way down.
        const QPointF stars[] = {{0.2, 0.32}, {0.5, 0.26}, {0.85, 0.36}, {0.35, 0.45}};
        for (const QPointF& s : stars)
            p.drawEllipse(QPointF(f.left() + s.x() * f.width(), f.top() + s.y() * f.height()), 0.6,
                          0.6);
        // A crescent moon: a disc with a darker disc bitten out of it.
        QPainterPath moon, bite;
        moon.addEllipse(QPointF(f.right() - 10, f.top() + 22), 5, 5);
        // The second disc is a little smaller and sits up and to the right, so the crescent that
        // remains is thickest at the lower left.
        bite.addEllipse(QPointF(f.right() - 8, f.top() + 20.5), 4.6, 4.6);
        p.setBrush(QColor(255, 236, 170));
        p.drawPath(moon.subtracted(bite));
        // The palace against the glow.
        const qreal base = f.bottom();
        QPainterPath palace;
        // Heights are counted upwards from `base`. In the middle the wall reaches 9, the block 16,
        // the dome 29.5 and the mast 33, each piece starting slightly below the top of the one
        // under it.
        palace.addRect(QRectF(f.left(), base - 9, f.width(), 9));
        palace.addRect(QRectF(f.center().x() - 9, base - 16, 18, 8));
        Dome(palace, f.center().x(), base - 15.5, 8, 14);
        palace.addRect(QRectF(f.center().x() - 0.4, base - 33, 0.8, 4));
        for (qreal x : {f.left() + 5, f.right() - 5}) {
            // The slim towers stand 5 in from either side and reach 31.5 with their caps; the
            // lower domes, 13 in, stop at 19.5. This keeps the central dome clear as the main
            // shape.
            palace.addRect(QRectF(x - 1.6, base - 27, 3.2, 19));
            Dome(palace, x, base - 26.5, 2.4, 5);
        }
        for (qreal x : {f.left() + 13, f.right() - 13}) {
            palace.addRect(QRectF(x - 4, base - 13, 8, 5));
            Dome(palace, x, base - 12.5, 4, 7);
        }
        p.setBrush(QColor(28, 14, 34));
        p.drawPath(palace.simplified());
        p.setBrush(QColor(255, 200, 90));
        for (qreal x : {f.center().x() - 4, f.center().x() + 3})
            p.drawRect(QRectF(x, base - 12, 1.4, 2.4)); // lit windows
        // The band is translucent, so the night sky still shows through it, and it gives the gold
        // title a dark ground. It takes the top 12 units, and the title's box lies from 2 to 10.
        p.fillRect(QRectF(f.left(), f.top(), f.width(), 12), QColor(20, 10, 30, 170));
        Title(p, QStringLiteral("PRINCE"), QRectF(f.left() + 3, f.top() + 2, f.width() - 6, 8),
              QColor(250, 210, 100), QColor(60, 20, 10));
    });
}

void DrawBoulderBox(QPainter& p, const QRectF& r)
{
    // Same front and depth as the palace box, so the two have equal outlines when given equal
    // rectangles.
    const QRectF front(r.left() + 2, r.top() + 8, r.width() - 12, r.height() - 10);
    DrawBox(p, front, 8, QColor(190, 150, 30), [&](const QRectF& f) {
        QLinearGradient jungle(f.topLeft(), f.bottomLeft());
        jungle.setColorAt(0, QColor(60, 120, 60));
        jungle.setColorAt(1, QColor(20, 50, 28));
        p.fillRect(f, jungle);
        // The temple's stone corridor behind.
        p.setPen(QPen(QColor(60, 50, 36), 0.7));
        p.setBrush(QColor(150, 130, 96));
        // Odd rows shift by 6, half a block, to form a brick bond. Starting at column -1 fills the
        // half block this opens at the left, and the clip in DrawBox trims what sticks out. Even
        // rows reach 60 units from the left edge.
        for (int row = 0; row < 4; ++row)
            for (int col = -1; col < 5; ++col)
                p.drawRect(
                    QRectF(f.left() + col * 12 + (row % 2) * 6, f.top() + 14 + row * 6, 12, 6));
        p.setBrush(QColor(110, 84, 56));
        p.drawRect(QRectF(f.left(), f.bottom() - 14, f.width(), 14));
        // The boulder, rolling in from the right.
        const QPointF c(f.right() - 12, f.bottom() - 19);
        // Moving the centre of the blend up and left of the boulder's own centre places the bright
        // spot there and leaves the lower right in shade.
        QRadialGradient stone(c + QPointF(-4, -5), 16);
        stone.setColorAt(0, QColor(190, 186, 176));
        stone.setColorAt(1, QColor(70, 66, 60));
        p.setPen(InkPen(1.0, kInk));
        p.setBrush(stone);
        p.drawEllipse(c, 12, 12);
        p.setPen(QPen(QColor(50, 46, 40), 0.8));
        p.drawArc(QRectF(c.x() - 7, c.y() - 4, 9, 8), 30 * 16, 200 * 16);
        // The explorer running for it, with motion lines.
        p.setPen(QPen(QColor(20, 14, 10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // All of the figure hangs on the hip, so changing this point moves the whole runner. It
        // sits on the floor's upper edge, with the feet 5 and 4 below it and the head 10.5 above.
        const QPointF hip(f.left() + 12, f.bottom() - 14);
        p.drawLine(hip, hip + QPointF(2, -8)); // body
        p.drawLine(hip, hip + QPointF(-4, 5)); // legs
        p.drawLine(hip, hip + QPointF(4, 4));
        p.drawLine(hip + QPointF(2, -7), hip + QPointF(-3, -3)); // arms
        p.drawLine(hip + QPointF(2, -7), hip + QPointF(6, -4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 14, 10));
        p.drawEllipse(hip + QPointF(2.5, -10.5), 2.2, 2.2);
        p.drawRect(QRectF(hip.x() - 1.5, hip.y() - 13.5, 8, 1.2)); // hat brim
        p.setPen(QPen(QColor(255, 240, 200, 160), 0.8));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(c.x() + 13, c.y() - 6 + i * 6),
                       QPointF(c.x() + 18, c.y() - 6 + i * 6));
        // This band is opaque and hides whatever lies in the top 13 units. The brickwork starts at
        // 14, just below it.
        p.fillRect(QRectF(f.left(), f.top(), f.width(), 13), QColor(250, 200, 40));
        Title(p, QStringLiteral("RICK"), QRectF(f.left() + 4, f.top() + 2, f.width() - 8, 9),
              QColor(200, 30, 24), QColor(70, 20, 10));
    });
}

void DrawJewelBox(QPainter& p, const QRectF& r)
{
    // The margins suit the smaller depth of 7: the side ends 1 unit inside `r`, and the top rises
    // 4.9 into the 7 left free above.
    const QRectF front(r.left() + 2, r.top() + 7, r.width() - 10, r.height() - 8);
    DrawBox(p, front, 7, QColor(70, 30, 110), [&](const QRectF& f) {
        QRadialGradient velvet(f.center(), f.width());
        velvet.setColorAt(0, QColor(110, 50, 150));
        velvet.setColorAt(1, QColor(30, 14, 60));
        p.fillRect(f, velvet);
        // One colour for each of the nine cells, row by row; the list and the loop below must keep
        // the same length.
        const QColor gems[] = {QColor(220, 30, 50),  QColor(40, 180, 90),   QColor(40, 110, 230),
                               QColor(250, 200, 30), QColor(240, 240, 250), QColor(200, 60, 200),
                               QColor(40, 110, 230), QColor(220, 30, 50),   QColor(40, 180, 90)};
        // Three cells share the width after 4 units of margin per side, and rows are 0.82 as high
        // as they are wide. A cover 38 wide gives cells of 10 by 8.2 and a grid of 30 by 24.6,
        // starting 11 below the top to clear the title.
        const qreal cell = (f.width() - 8) / 3;
        const QRectF grid(f.left() + 4, f.top() + 11, cell * 3, cell * 3 * 0.82);
        p.setPen(QPen(QColor(220, 180, 80), 1.0));
        p.setBrush(QColor(20, 10, 30, 160));
        p.drawRect(grid.adjusted(-1, -1, 1, 1));
        for (int i = 0; i < 9; ++i) {
            // The remainder gives the column and whole-number division the row, with 0.5 added to
            // reach the middle of the cell. Gem 5 is in column 2, row 1, so with cells of 10 it
            // sits 25 across and 12.3 down.
            const QPointF c(grid.left() + (i % 3 + 0.5) * cell,
                            grid.top() + (i / 3 + 0.5) * cell * 0.82);
            // At 0.36 of the cell width, a gem takes 0.72 of the column and about 0.88 of the
            // shorter row, so neighbours do not touch.
            const qreal h = cell * 0.36;
            QPainterPath gem;
            gem.moveTo(c.x(), c.y() - h);
            gem.lineTo(c.x() + h, c.y());
            gem.lineTo(c.x(), c.y() + h);
            gem.lineTo(c.x() - h, c.y());
            gem.closeSubpath();
            p.setPen(QPen(gems[i].darker(180), 0.7));
            p.setBrush(gems[i]);
            p.drawPath(gem);
            p.setPen(Qt::NoPen);
            p.setBrush(gems[i].lighter(160));
            // A lighter triangle over the upper left of the gem, inside its outline, suggests a
            // cut face; the small white dot then adds a glint on top.
            QPainterPath facet;
            facet.moveTo(c.x(), c.y() - h);
            facet.lineTo(c.x() - h, c.y());
            facet.lineTo(c.x() - h * 0.3, c.y());
            facet.closeSubpath();
            p.drawPath(facet);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(c + QPointF(-h * 0.3, -h * 0.35), 0.8, 0.8);
        }
        Title(p, QStringLiteral("JEWEL"), QRectF(f.left() + 3, f.top() + 1.5, f.width() - 6, 8),
              QColor(250, 214, 110), QColor(40, 10, 40));
    });
}

} // namespace artgen
