// The heroine at full length in her two outfits, from the front and from the back,
// 120 x 218 each, as the character page of the player settings shows them: Survivor
// (sleeveless field shirt, cargo trousers, flask, ponytail) and Classic (khaki shirt, neckerchief,
// shorts, wide-brimmed hat, satchel, braid).
#include "Pictures.h"

#include "Canvas.h"
#include "Noise.h"

#include <QPainterPath>

#include <algorithm>

namespace artgen {

namespace {

// Paints a standing figure in one of two outfits, seen from either side, in fixed logical
// coordinates centred near x = 60. The backdrop goes straight onto the picture, while the figure
// is built on a transparent layer of its own so that grain and a shadow can follow its shape.
// Legs, torso, arms, satchel and head are drawn in that order, and later parts hide the raw ends
// of earlier ones. One Look goes unchanged to each part and selects the shapes, colours and sides.
constexpr QSize kFigure(120, 218);
const QColor kInk(52, 32, 22);
const QColor kSkin(238, 196, 160);
const QColor kSkinShade(196, 146, 112);
const QColor kHair(128, 56, 30);
const QColor kHairDark(82, 34, 20);

// The two flags are independent, which gives four pictures; a part that differs between outfits or
// views must handle each combination it draws.
struct Look {
    bool classic;
    bool back;
};

// A limb: a round-capped stroke with an inked edge, lit from the left.
void Limb(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour)
{
    // The edge is stroked first and 1.6 wider, so the fill leaves 0.8 of ink showing on either
    // side: a limb 10 wide is 11.6 with its outline.
    QPen edge(kInk, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, edge);
    QPen fill(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, fill);
    QColor sheen = colour.lighter(112);
    sheen.setAlpha(110);
    // For a limb 10 wide the highlight is 3 wide and centred 2 to the left, so it covers 0.5 to
    // 3.5 left of the middle and stays inside the ink.
    QPen light(sheen, width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path.translated(-width * 0.2, 0), light);
}

// Left and right are positions in the picture, not in the shape being filled, so they should
// roughly span that shape; beyond them the end colours simply continue.
QLinearGradient SideLight(qreal left, qreal right, const QColor& colour)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(135));
    return g;
}

// Overwrites every pixel with an opaque colour, so it has to run before anything else is drawn on
// the picture. The noise is sampled in logical coordinates, which keeps the same pattern at either
// scale.
void Backdrop(QImage& img, quint32 seed)
{
    const int scale = ScaleOf(img);
    for (int row = 0; row < img.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        const double y = SampleAt(row, scale);
        for (int column = 0; column < img.width(); ++column) {
            const double x = SampleAt(column, scale);
            // The lower frequency down the picture stretches the mottling: a lattice cell is 25
            // wide but about 33 high.
            const double n = Fbm2(x * 0.04, y * 0.03, 4, seed);
            const double fade = 1.0 - 0.45 * y / kFigure.height();
            const double dx = (x - 60.0) / 60.0;
            // Brightness falls to 0.55 of itself at the bottom and loses a quarter at the left and
            // right edges. At the top centre with n = 0.5, v is 0.945, which gives the colour
            // (106, 143, 171).
            const double v = (0.82 + 0.25 * n) * fade * (1.0 - 0.25 * dx * dx);
            line[column] =
                qRgb(std::clamp(int(70 * v + 40), 0, 255), std::clamp(int(120 * v + 30), 0, 255),
                     std::clamp(int(160 * v + 20), 0, 255));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The floor of the crypt, and her shadow on it.
    QLinearGradient floor(0, 196, 0, 218);
    floor.setColorAt(0, QColor(90, 80, 66));
    floor.setColorAt(1, QColor(50, 44, 36));
    p.fillRect(QRectF(0, 198, 120, 20), floor);
    p.setPen(Qt::NoPen);
    // The ellipse is centred at about (61, 207), just below the boot soles at 204, so the figure
    // seems to stand on the floor.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(30, 203, 62, 9));
}

void Legs(QPainter& p, const Look& look)
{
    // The paths start at y = 112, above the hem of the shorts and inside the hip block, so Torso,
    // drawn afterwards, covers their upper ends. They end at the x positions used for the boots,
    // 51 and 69; move them together.
    const QPainterPath left = Polyline({{53, 112}, {51, 158}, {51, 196}});
    const QPainterPath right = Polyline({{67, 112}, {69, 158}, {69, 196}});
    if (look.classic) {
        // Bare legs below the shorts, long socks, hiking boots.
        Limb(p, left, 10, kSkin);
        Limb(p, right, 10, kSkin);
        const QColor sock(150, 146, 112);
        // Half a pixel wider than the bare leg, so the sock covers the leg's inked edge as well as
        // its skin.
        Limb(p, Polyline({{51, 170}, {51, 190}}), 10.5, sock);
        Limb(p, Polyline({{69, 170}, {69, 190}}), 10.5, sock);
        p.setPen(QPen(sock.darker(140), 1));
        p.drawLine(QPointF(46, 172), QPointF(56, 172));
        p.drawLine(QPointF(64, 172), QPointF(74, 172));
    } else {
        const QColor cargo(104, 92, 62);
        Limb(p, left, 13, cargo);
        Limb(p, right, 13, cargo);
        // Thigh pockets, and a water flask hanging at her right hip.
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(cargo.darker(115));
        p.drawRect(QRectF(look.back ? 59.5 : 43.5, 134, 8, 11));
        p.drawRect(QRectF(look.back ? 43.5 : 66.5, 134, 8, 11));
        p.setBrush(SideLight(66, 80, QColor(150, 150, 140)));
        // The flask changes sides with the view, so it stays on the same hip when the figure turns
        // round.
        p.drawRoundedRect(QRectF(look.back ? 41 : 71, 110, 9, 15), 4, 4);
        p.setBrush(QColor(60, 40, 24));
        p.drawRect(QRectF(look.back ? 43.5 : 73.5, 107, 4, 3));
    }
    // Boots.
    const QColor boot = look.classic ? QColor(110, 70, 40) : QColor(46, 36, 30);
    p.setPen(QPen(kInk, 1));
    for (qreal x : {51.0, 69.0}) {
        // From the front each sole is stretched 4 outwards: the left one runs from 40.5 to 57.5,
        // the right one from 62.5 to 79.5. From behind both stay symmetrical.
        const qreal toe = look.back ? 0 : (x < 60 ? -4 : 4);
        QPainterPath shoe;
        // Classic boots start lower, at 186, so the socks show from 170 down to them. Both kinds
        // reach 204 and hide the round leg ends, which stop just above that.
        shoe.moveTo(x - 6, look.classic ? 186 : 176);
        shoe.lineTo(x + 6, look.classic ? 186 : 176);
        shoe.lineTo(x + 6.5 + std::max<qreal>(toe, 0), 204);
        shoe.lineTo(x - 6.5 + std::min<qreal>(toe, 0), 204);
        shoe.closeSubpath();
        p.setBrush(SideLight(x - 7, x + 7, boot));
        p.drawPath(shoe);
    }
}

// One body outline, mirrored about x = 60, serves both outfits: Classic fills it as a shirt,
// Survivor as bare skin with a narrower top over it. It must follow Legs, because the shorts or
// hips cover where the legs begin.
void Torso(QPainter& p, const Look& look)
{
    QPainterPath torso;
    torso.moveTo(41, 58);
    torso.cubicTo(48, 52, 72, 52, 79, 58);
    torso.cubicTo(78, 80, 74, 92, 73, 104);
    torso.lineTo(47, 104);
    torso.cubicTo(46, 92, 42, 80, 41, 58);
    torso.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    if (look.classic) {
        p.setBrush(SideLight(40, 80, QColor(206, 184, 130)));
        p.drawPath(torso);
        p.setPen(QPen(QColor(120, 100, 60), 0.8));
        if (!look.back) {
            p.drawLine(QPointF(60, 62), QPointF(60, 104)); // the button line
            // Four buttons, at y = 70, 79, 88 and 97.
            for (int y = 70; y < 104; y += 9)
                p.drawEllipse(QPointF(61.5, y), 0.8, 0.8);
            p.drawRect(QRectF(45, 66, 8, 7)); // breast pockets
            p.drawRect(QRectF(67, 66, 8, 7));
        } else {
            p.drawLine(QPointF(44, 66), QPointF(76, 66)); // the yoke
        }
        // Shorts.
        QPainterPath shorts;
        shorts.moveTo(46, 104);
        shorts.lineTo(74, 104);
        shorts.lineTo(77, 140);
        shorts.lineTo(62, 140);
        // This notch at y = 122 parts the two legs of the shorts, which end at 140.
        shorts.lineTo(60, 122);
        shorts.lineTo(58, 140);
        shorts.lineTo(43, 140);
        shorts.closeSubpath();
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(SideLight(42, 78, QColor(176, 150, 100)));
        p.drawPath(shorts);
    } else {
        // The sleeveless field shirt leaves the shoulders bare.
        QPainterPath top;
        // The top starts at x = 47 and ends at 73 while the body spans 41 to 79, leaving 6 of skin
        // at each shoulder. The neckline dips to about y = 67 in front but only 64 behind.
        top.moveTo(47, 58);
        top.cubicTo(54, look.back ? 66 : 70, 66, look.back ? 66 : 70, 73, 58);
        top.cubicTo(76, 80, 74, 92, 73, 106);
        top.lineTo(47, 106);
        top.cubicTo(46, 92, 44, 80, 47, 58);
        top.closeSubpath();
        p.setBrush(SideLight(40, 80, kSkin));
        p.drawPath(torso);
        p.setBrush(SideLight(44, 76, QColor(168, 84, 52)));
        p.drawPath(top);
        if (!look.back) {
            // A rope coiled over her left shoulder.
            p.setPen(QPen(QColor(120, 96, 60), 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(45, 58), QPointF(72, 102));
            // Brings back the ink pen for the hips below, which would otherwise be outlined with
            // the wide rope pen.
            p.setPen(QPen(kInk, 1.2));
        }
        // Hips in the cargo trousers.
        p.setBrush(SideLight(44, 76, QColor(104, 92, 62)));
        // Joins the two trouser legs and hides their round upper caps.
        p.drawRect(QRectF(46.5, 104, 27, 12));
    }
    // Belt with a brass buckle.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(70, 44, 26));
    // Drawn last because it covers the seam at y = 104, where the upper body meets the shorts or
    // hips.
    p.drawRect(QRectF(46, 103, 28, 5));
    if (!look.back) {
        p.setBrush(QColor(214, 170, 80));
        p.drawRect(QRectF(57.5, 103, 5, 5));
    }
}

// Comes after Torso so that the shoulder ends lie over the body. Bare arms are drawn for both
// outfits, then sleeves or gloves on top, each slightly wider than the arm to cover its edge.
void Arms(QPainter& p, const Look& look)
{
    const QPainterPath left = Polyline({{43, 60}, {37, 88}, {37, 116}});
    const QPainterPath right = Polyline({{77, 60}, {83, 88}, {83, 116}});
    Limb(p, left, 8, kSkin);
    Limb(p, right, 8, kSkin);
    if (look.classic) {
        // Sleeves rolled up to the elbow.
        const QColor khaki(200, 178, 124);
        // The sleeve keeps to the slant of the upper arm and stops at y = 84, just above the bend
        // at 88.
        Limb(p, Polyline({{43, 60}, {38, 84}}), 10, khaki);
        Limb(p, Polyline({{77, 60}, {82, 84}}), 10, khaki);
    } else {
        // Fingerless gloves.
        Limb(p, Polyline({{37, 110}, {37, 116}}), 8.5, QColor(44, 36, 30));
        Limb(p, Polyline({{83, 110}, {83, 116}}), 8.5, QColor(44, 36, 30));
    }
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSkin);
    // The hands come after the gloves and cover their round lower ends, so skin shows from about y
    // = 115 down.
    p.drawEllipse(QPointF(37, 120), 4, 4.5);
    p.drawEllipse(QPointF(83, 120), 4, 4.5);
}

// Needs the torso and arms already in place, since the strap crosses the chest or back and the bag
// overlaps a forearm.
void Satchel(QPainter& p, const Look& look)
{
    if (!look.classic)
        return;
    // The strap runs from her right shoulder to the bag on her left hip.
    p.setPen(QPen(QColor(90, 56, 30), 3, Qt::SolidLine, Qt::RoundCap));
    if (look.back)
        p.drawLine(QPointF(46, 58), QPointF(74, 104));
    else
        p.drawLine(QPointF(74, 58), QPointF(46, 104));
    p.setPen(QPen(kInk, 1));
    p.setBrush(SideLight(30, 50, QColor(130, 84, 44)));
    const QRectF bag(look.back ? 70 : 34, 100, 17, 15);
    // Painted after the strap, so the bag hides the strap's lower end.
    p.drawRoundedRect(bag, 2, 2);
    p.drawLine(QPointF(bag.left(), bag.top() + 6), QPointF(bag.right(), bag.top() + 6));
}

// Builds up from back to front: neck, neckerchief, hair behind, skull, face and fringe, then the
// hat. Moving the hair after the skull would lay it over the face or the back of the head.
void Head(QPainter& p, const Look& look)
{
    // Neck.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kSkinShade);
    // The neck spans y = 42 to 55, so the skull, which reaches 44, overlaps its top.
    p.drawRect(QRectF(55.5, 42, 9, 13));
    if (look.classic) {
        // The red neckerchief.
        p.setBrush(QColor(196, 48, 36));
        p.drawRoundedRect(QRectF(52, 50, 16, 6), 3, 3);
        if (!look.back) {
            QPainterPath tails;
            tails.moveTo(58, 55);
            tails.lineTo(55, 64);
            tails.lineTo(60, 61);
            tails.lineTo(63, 65);
            tails.lineTo(62, 55);
            tails.closeSubpath();
            p.drawPath(tails);
        }
    }
    // Hair behind: a braid for Classic, a ponytail for Survivor.
    p.setBrush(kHairDark);
    if (look.classic) {
        // From the front the count is zero and no braid appears. From behind, six knots run from y
        // = 40 to 75 and narrow from 4.2 to 2.45 in half-width.
        const int count = look.back ? 6 : 0;
        for (int i = 0; i < count; ++i)
            p.drawEllipse(QPointF(60, 40 + i * 7), 4.2 - i * 0.35, 4);
    } else if (look.back) {
        QPainterPath tail;
        tail.moveTo(56, 26);
        tail.cubicTo(50, 44, 58, 60, 60, 72);
        tail.cubicTo(64, 60, 70, 44, 64, 26);
        tail.closeSubpath();
        p.drawPath(tail);
    } else {
        QPainterPath tail;
        // In front view the tail starts behind the head, and only what swings past the skull's
        // right edge at 71.5 remains visible there.
        tail.moveTo(70, 24);
        tail.cubicTo(82, 34, 78, 50, 74, 58);
        tail.cubicTo(72, 46, 72, 36, 66, 28);
        tail.closeSubpath();
        p.drawPath(tail);
    }
    // Head: a face from the front, hair from behind.
    const QRectF skull(48.5, 16, 23, 28);
    if (look.back) {
        // The bright spot sits up and to the left of the centre, in keeping with the light on the
        // limbs.
        QRadialGradient hair(skull.center() - QPointF(4, 6), 18);
        hair.setColorAt(0, kHair.lighter(125));
        hair.setColorAt(1, kHairDark);
        p.setBrush(hair);
        p.drawEllipse(skull);
    } else {
        QRadialGradient skin(skull.center() - QPointF(3, 2), 16);
        skin.setColorAt(0, kSkin.lighter(106));
        skin.setColorAt(1, kSkinShade);
        p.setBrush(skin);
        p.drawEllipse(skull);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 90));
        p.drawEllipse(QPointF(55.8, 30), 1.3, 1.4);
        p.drawEllipse(QPointF(64.2, 30), 1.3, 1.4);
        p.setPen(QPen(QColor(160, 60, 50), 0.9));
        p.drawLine(QPointF(57.5, 37.5), QPointF(62.5, 37.5));
        // Hair parted over the brow.
        QPainterPath fringe;
        // The fringe runs between the skull's left and right extremes at mid-height, so no bare
        // scalp shows beside it. The back view needs none, as its whole skull is painted as hair.
        fringe.moveTo(48.5, 30);
        fringe.cubicTo(46, 12, 74, 10, 71.5, 30);
        fringe.cubicTo(68, 22, 62, 20, 60, 22);
        fringe.cubicTo(56, 20, 52, 22, 48.5, 30);
        fringe.closeSubpath();
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kHair);
        p.drawPath(fringe);
    }
    if (look.classic) {
        // The wide-brimmed hat, as on her portrait.
        p.setPen(QPen(kInk, 1));
        QPainterPath crown;
        crown.moveTo(49, 24);
        crown.cubicTo(48, 10, 54, 6, 60, 7);
        crown.cubicTo(66, 6, 72, 10, 71, 24);
        crown.closeSubpath();
        p.setBrush(SideLight(48, 72, QColor(134, 92, 52)));
        p.drawPath(crown);
        p.setBrush(QColor(58, 34, 22));
        p.drawRect(QRectF(49, 19.5, 22, 4));
        p.setBrush(SideLight(36, 84, QColor(150, 104, 60)));
        // The brim covers the crown's straight base and the lower part of the band. Its lowest
        // point is y = 28, just clear of the eyes, which begin at 28.6.
        p.drawEllipse(QRectF(37, 21, 46, 7));
    }
}

} // namespace

QImage PaintOutfit(bool classic, bool back, int scale)
{
    QImage img = NewImage(kFigure, scale, QImage::Format_ARGB32_Premultiplied);
    // The seed depends on the outfit alone, so front and back views share the same backdrop.
    Backdrop(img, classic ? 401 : 402);
    QImage figure = NewLayer(kFigure, scale);
    {
        // The inner block ends this painter before the layer is grained and composited.
        QPainter p(&figure);
        p.setRenderHint(QPainter::Antialiasing);
        const Look look{classic, back};
        Legs(p, look);
        Torso(p, look);
        Arms(p, look);
        Satchel(p, look);
        Head(p, look);
    }
    // Grain goes on while the figure is still separate, so the backdrop keeps its own texture.
    AddGrain(figure, 0.06, classic ? 411 : 412);
    QPainter p(&img);
    DrawWithShadow(p, figure, QPointF(3, 1), 3, QColor(0, 0, 0, 90));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace artgen
