// The heroine, Kestra Vale: an explorer with a wide-brimmed hat, auburn braid, khaki
// shirt and red neckerchief. She is the program's icon, the game icon on the desktop and
// the sender's portrait in the mail. Drawn on a 256-unit square and scaled.
#include "Figures.h"
#include "Pictures.h"

#include "Canvas.h"

#include <QPainterPath>

namespace artgen {

namespace {

// Paints a vector portrait from fixed coordinates on a 256-unit square and sets it on a round icon
// or in an oval gilt frame. DrawHeroine maps that square onto the caller's box, works out one
// outline width and calls the part painters from back to front, so that later parts hide the raw
// edges of earlier ones. The part painters share one painter and leave its pen and brush changed,
// so each sets its own before drawing. Both picture functions clip to an ellipse first, because
// the shoulders run past the square.
const QColor kInk(52, 32, 22);
const QColor kSkin(242, 203, 168);
const QColor kSkinShade(206, 152, 118);
const QColor kHair(128, 56, 30);
const QColor kHairDark(82, 34, 20);
const QColor kHat(134, 92, 52);
const QColor kHatDark(86, 56, 30);

// The outline goes down to y 330, below the 256-unit square, to keep its bottom edge out of the
// picture. In the icon that edge falls at 0.05 + 0.88 * 330 / 256, about 1.18 times the icon's
// height.
QPainterPath Shoulders()
{
    QPainterPath path;
    path.moveTo(4, 330);
    path.cubicTo(14, 220, 70, 200, 102, 194);
    path.lineTo(154, 194);
    path.cubicTo(188, 200, 242, 220, 252, 330);
    path.closeSubpath();
    return path;
}

// Mirrored about x 128. The top curve peaks near y 84.5 and stays unseen, since the brim later
// covers about y 80 to 100 there.
QPainterPath Face()
{
    QPainterPath path;
    path.moveTo(84, 104);
    path.cubicTo(82, 150, 100, 184, 128, 188);
    path.cubicTo(156, 184, 174, 150, 172, 104);
    path.cubicTo(168, 78, 88, 78, 84, 104);
    path.closeSubpath();
    return path;
}

// The straight closing edge at y 96 ends up under the brim, and the flat foot at y 214 under the
// shirt.
QPainterPath HairBehind()
{
    QPainterPath path;
    path.moveTo(74, 96);
    path.cubicTo(62, 140, 66, 190, 84, 214);
    path.lineTo(172, 214);
    path.cubicTo(190, 190, 194, 140, 182, 96);
    path.closeSubpath();
    return path;
}

// The braid over her left shoulder (our right): a chain of plaits.
void DrawBraid(QPainter& p, qreal pen, bool detail)
{
    for (int i = 0; i < 5; ++i) {
        // The centres run from (172, 186) to (190, 246) while the radii shrink from 12 to 7.2.
        const QPointF c(172 + i * 4.5, 186 + i * 15);
        const qreal r = 12 - i * 1.2;
        QRadialGradient g(c + QPointF(-3, -4), r * 1.6);
        g.setColorAt(0, kHair.lighter(130));
        g.setColorAt(1, kHairDark);
        p.setBrush(g);
        p.setPen(InkPen(pen, kInk));
        p.drawEllipse(c, r, r * 0.85);
    }
    if (detail) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 190));
        // Placed by hand at the last plait, whose lower edge is near y 252, so a change to the
        // loop's steps needs a change here too.
        p.drawRoundedRect(QRectF(185, 251, 14, 7), 2, 2); // an azure ribbon
    }
}

void DrawHat(QPainter& p, qreal pen, bool detail)
{
    // Crown, pinched at the front.
    QPainterPath crown;
    crown.moveTo(78, 88);
    crown.cubicTo(76, 50, 92, 22, 128, 26);
    crown.cubicTo(164, 22, 180, 50, 178, 88);
    crown.closeSubpath();
    QLinearGradient felt(78, 0, 178, 0);
    felt.setColorAt(0, kHat.lighter(125));
    felt.setColorAt(0.55, kHat);
    felt.setColorAt(1, kHatDark);
    p.setPen(InkPen(pen, kInk));
    p.setBrush(felt);
    p.drawPath(crown);
    if (detail) {
        p.setPen(InkPen(pen * 0.7, QColor(70, 44, 24, 180)));
        p.drawLine(QPointF(128, 32), QPointF(126, 60)); // the dent of the pinch
    }
    // Band, with a small azure stone.
    QPainterPath band;
    band.moveTo(79, 70);
    band.cubicTo(110, 78, 146, 78, 177, 70);
    band.lineTo(178, 88);
    band.cubicTo(146, 96, 110, 96, 78, 88);
    band.closeSubpath();
    // The dent may have changed the pen, and the stone and brim below also draw with the one set
    // here.
    p.setPen(InkPen(pen, kInk));
    p.setBrush(QColor(58, 34, 22));
    p.drawPath(band);
    QRadialGradient stone(QPointF(156, 80), 7);
    stone.setColorAt(0, QColor(160, 220, 255));
    stone.setColorAt(1, QColor(20, 90, 180));
    p.setBrush(stone);
    p.drawEllipse(QPointF(158, 82), 5.5, 5.5);
    // Brim: wide, tilted, lit from above.
    QPainterPath brim;
    // The brim comes last because it hides the crown's base, the lower band and the top of the
    // face. At x 128 its upper edge lies near y 80, while the band there reaches from 76 to 94.
    brim.moveTo(14, 104);
    brim.cubicTo(30, 76, 226, 70, 244, 96);
    brim.cubicTo(236, 112, 196, 100, 128, 100);
    brim.cubicTo(64, 102, 22, 122, 14, 104);
    brim.closeSubpath();
    QLinearGradient leather(0, 76, 0, 118);
    leather.setColorAt(0, kHat.lighter(140));
    leather.setColorAt(0.6, kHat);
    leather.setColorAt(1, kHatDark);
    p.setBrush(leather);
    p.drawPath(brim);
}

void DrawFace(QPainter& p, qreal pen, bool detail)
{
    QRadialGradient skin(QPointF(112, 128), 80);
    skin.setColorAt(0, kSkin.lighter(106));
    skin.setColorAt(0.7, kSkin);
    skin.setColorAt(1, kSkinShade);
    p.setPen(InkPen(pen, kInk));
    p.setBrush(skin);
    p.drawPath(Face());
    // The hat's shadow across the brow.
    QPainterPath shade;
    // The lower edge sags to about y 110 and the brim ends near y 100 at the centre, so a strip of
    // some ten units stays in sight.
    shade.moveTo(84, 100);
    shade.cubicTo(110, 114, 146, 114, 172, 100);
    shade.lineTo(172, 92);
    shade.lineTo(84, 92);
    shade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 40, 70));
    p.drawPath(shade);
    // Fringe escaping the hat.
    QPainterPath fringe;
    fringe.moveTo(84, 98);
    fringe.cubicTo(88, 122, 96, 118, 102, 104);
    fringe.cubicTo(112, 116, 120, 110, 124, 100);
    fringe.closeSubpath();
    p.setPen(InkPen(pen * 0.8, kInk));
    p.setBrush(kHair);
    p.drawPath(fringe);
    // Eyes, brows, nose, mouth, freckles.
    for (int side : {-1, 1}) {
        // The eyes land at x 109 and 147.
        const QPointF eye(128 + side * 19, 134);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 252, 246));
        p.drawEllipse(eye, 9, 6);
        p.setBrush(QColor(46, 110, 150));
        // Minus side shifts iris and pupil one unit towards the nose, to x 110 and 146.
        p.drawEllipse(eye + QPointF(side * -1, 0), 5.2, 5.6);
        p.setBrush(QColor(20, 20, 24));
        p.drawEllipse(eye + QPointF(side * -1, 0), 2.6, 2.8);
        if (detail) {
            p.setBrush(Qt::white);
            // The 1.8 is not multiplied by side, so both glints sit to the upper left, as from a
            // single light.
            p.drawEllipse(eye + QPointF(side * -1 - 1.8, -2), 1.5, 1.5);
        }
        p.setPen(InkPen(pen * 1.1, kInk));
        p.setBrush(Qt::NoBrush);
        // drawArc counts sixteenths of a degree anticlockwise from three o'clock, so this upper
        // lid runs from 20 to 160 degrees.
        p.drawArc(QRectF(eye.x() - 10, eye.y() - 7, 20, 12), 20 * 16, 140 * 16);
        p.setPen(InkPen(pen * 1.4, kHairDark));
        p.drawArc(QRectF(eye.x() - 11, eye.y() - 15, 22, 12), 30 * 16, 120 * 16);
    }
    p.setPen(InkPen(pen * 0.9, kSkinShade.darker(130)));
    // From 200 to 340 degrees only the underside of the ellipse is drawn, as the tip of the nose.
    p.drawArc(QRectF(122, 140, 10, 16), 200 * 16, 140 * 16);
    QPainterPath smile;
    smile.moveTo(114, 166);
    smile.cubicTo(122, 174, 136, 174, 144, 164);
    smile.cubicTo(136, 170, 122, 170, 114, 166);
    p.setPen(InkPen(pen, QColor(150, 50, 44)));
    p.setBrush(QColor(196, 82, 70));
    p.drawPath(smile);
    if (detail) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 100, 60));
        p.drawEllipse(QPointF(102, 154), 9, 6);
        p.drawEllipse(QPointF(154, 154), 9, 6);
        p.setBrush(QColor(170, 100, 60, 120));
        const QPointF freckles[] = {{110, 148}, {116, 151}, {106, 152},
                                    {142, 148}, {148, 151}, {152, 147}};
        for (const QPointF& f : freckles)
            p.drawEllipse(f, 1.2, 1.2);
    }
}

void DrawClothes(QPainter& p, qreal pen, bool detail)
{
    // Neck.
    p.setPen(InkPen(pen, kInk));
    p.setBrush(kSkinShade.lighter(108));
    // Longer than what shows: the chin later covers it down to y 188, and the shirt from y 194.
    p.drawRect(QRectF(112, 176, 32, 26));
    // Khaki shirt.
    QLinearGradient khaki(0, 194, 0, 262);
    khaki.setColorAt(0, QColor(206, 184, 130));
    khaki.setColorAt(1, QColor(150, 128, 80));
    p.setBrush(khaki);
    p.drawPath(Shoulders());
    if (detail) {
        p.setPen(InkPen(pen * 0.8, QColor(110, 90, 50)));
        p.drawLine(QPointF(70, 222), QPointF(76, 262)); // seams
        p.drawLine(QPointF(186, 222), QPointF(180, 262));
    }
    // Red neckerchief, knotted at the front.
    QPainterPath scarf;
    scarf.moveTo(104, 194);
    scarf.cubicTo(114, 210, 142, 210, 152, 194);
    scarf.lineTo(158, 202);
    scarf.cubicTo(146, 224, 110, 224, 98, 202);
    scarf.closeSubpath();
    QLinearGradient red(0, 194, 0, 224);
    red.setColorAt(0, QColor(214, 60, 44));
    red.setColorAt(1, QColor(150, 30, 26));
    p.setPen(InkPen(pen, kInk));
    p.setBrush(red);
    p.drawPath(scarf);
    QPainterPath tails;
    // The tails start inside the scarf, which spans about y 206 to 218 at the centre, so no gap
    // opens at the knot.
    tails.moveTo(124, 214);
    tails.lineTo(112, 244);
    tails.lineTo(126, 238);
    tails.lineTo(134, 246);
    tails.lineTo(134, 214);
    tails.closeSubpath();
    p.drawPath(tails);
}

} // namespace

// The box should be square: width and height scale separately, and the outline follows the width
// alone. Clipping is left to the caller.
void DrawHeroine(QPainter& p, const QRectF& box, bool detail)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // This scales pen widths too, so the width below is in units: a box 48 wide gives 256 / 48 *
    // 0.8, about 4.3 units or 0.8 of a pixel. From about 79 wide the floor of 2.6 units takes over
    // and outlines grow with the picture.
    p.scale(box.width() / 256.0, box.height() / 256.0);
    // Outlines stay about one pixel wide at any size.
    const qreal pen = qMax(2.6, 256.0 / box.width() * (box.width() < 24 ? 0.45 : 0.8));
    p.setPen(InkPen(pen, kInk));
    p.setBrush(kHairDark);
    p.drawPath(HairBehind());
    DrawClothes(p, pen, detail);
    DrawBraid(p, pen, detail);
    DrawFace(p, pen, detail);
    DrawHat(p, pen, detail);
    p.restore();
}

void DrawFramedPortrait(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = box.adjusted(box.width() * 0.09, box.height() * 0.08, -box.width() * 0.09,
                                      -box.height() * 0.08);
    QLinearGradient gilt(box.topLeft(), box.bottomRight());
    gilt.setColorAt(0, QColor(250, 222, 130));
    gilt.setColorAt(0.45, QColor(196, 148, 52));
    gilt.setColorAt(0.7, QColor(240, 200, 100));
    gilt.setColorAt(1, QColor(140, 96, 30));
    p.setPen(InkPen(1.2));
    p.setBrush(gilt);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QRadialGradient sky(inner.center() - QPointF(0, inner.height() * 0.2), inner.width());
    sky.setColorAt(0, QColor(178, 214, 236));
    sky.setColorAt(1, QColor(70, 130, 180));
    p.setPen(InkPen(1.0, QColor(110, 74, 20)));
    p.setBrush(sky);
    p.drawEllipse(inner);
    QPainterPath clip;
    clip.addEllipse(inner);
    // Intersecting keeps a clip the caller may have set; the final restore undoes this one.
    p.setClipPath(clip, Qt::IntersectClip);
    // A box 100 wide gives 82 * 1.04, about 85, and so full detail; below about 70.4 wide the side
    // drops under 60 and the small marks go.
    const qreal side = inner.width() * 1.04;
    DrawHeroine(
        p, QRectF(inner.center().x() - side / 2, inner.top() + inner.height() * 0.02, side, side),
        side >= 60);
    p.restore();
}

QImage PaintHeroineIcon(int size, int scale)
{
    QImage img = NewLayer(QSize(size, size), scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // An azure medallion with a gold rim behind her.
    const QRectF disc(s * 0.02, s * 0.02, s * 0.96, s * 0.96);
    QRadialGradient sky(QPointF(s * 0.45, s * 0.35), s * 0.7);
    sky.setColorAt(0, QColor(150, 205, 240));
    sky.setColorAt(1, QColor(28, 92, 160));
    p.setPen(QPen(QColor(214, 164, 60), qMax(1.0, s * 0.035)));
    p.setBrush(sky);
    p.drawEllipse(disc);
    QPainterPath clip;
    // The gold rim reaches inwards by half its width, 1.75% of the size, so a 3% inset keeps her
    // off it except at tiny sizes, where the rim's one-pixel minimum counts.
    clip.addEllipse(disc.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03));
    p.setClipPath(clip);
    // Detail depends on the nominal size alone; scale plays no part.
    DrawHeroine(p, QRectF(s * 0.06, s * 0.05, s * 0.88, s * 0.88), size >= 48);
    p.setClipping(false);
    p.setPen(QPen(QColor(120, 82, 24), qMax(0.8, s * 0.012)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    return img;
}

} // namespace artgen
