// The portraits of the player settings window, 160 x 120 each, as the game shows them
// beside its dialogues: the default female and male faces, and the heroine as she
// appears next to a default portrait (painted, in the crypt's lamplight) or next to the
// player's own photo (a photograph's plain light and white border, to match it).
#include "Figures.h"
#include "Pictures.h"

#include "Canvas.h"
#include "Noise.h"

#include <QPainterPath>

#include <algorithm>

namespace artgen {

namespace {

// Builds each finished portrait in layers, and both public painters follow the same order. A
// backdrop goes straight onto the image, a figure is drawn on a separate transparent layer and
// laid over it with a shadow, then come the frame and lastly the grain. Geometry is given in
// logical units of 160 x 120, and the scale only decides how finely they are sampled. Sitters are
// built from a table of colours and one flag, while the heroine comes from a shared drawing
// routine.
constexpr QSize kPortrait(160, 120);
const QColor kInk(52, 32, 22);

// A lamplit stone wall of the crypt, darker towards the corners.
void PaintCryptBackdrop(QImage& img, quint32 seed)
{
    const int scale = ScaleOf(img);
    const double w = kPortrait.width(), h = kPortrait.height();
    for (int row = 0; row < img.height(); ++row) {
        // Pixels are written directly with qRgb, which makes them fully opaque, so the values are
        // also valid in the premultiplied format the image uses.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        const double y = SampleAt(row, scale);
        for (int column = 0; column < img.width(); ++column) {
            const double x = SampleAt(column, scale);
            const double stone = Fbm2(x * 0.05, y * 0.05, 4, seed);
            const double dx = (x - w * 0.45) / w;
            const double dy = (y - h * 0.35) / h;
            // Brightness falls with the squared distance from a point left of and above the
            // middle. The bottom right corner has dx 0.55 and dy 0.65, giving about 0.06, which
            // the clamp lifts to 0.35. The top left corner stays near 0.66.
            const double light = std::clamp(1.15 - 1.5 * (dx * dx + dy * dy), 0.35, 1.0);
            // Mortar lines of a block wall, staggered row by row: the whole logical pixels
            // they cover, so their edges stay sharp at every scale.
            const int wallY = row / scale, wallX = column / scale;
            const int course = wallY / 26;
            // Each course is 26 high with 2 rows of mortar, and its blocks are 44 wide. Odd
            // courses shift by half a block: upright joints lie at x 0, 1, 44, 45 in course 0 and
            // at 22, 23, 66, 67 in course 1.
            const bool mortar = wallY % 26 < 2 || (wallX + (course % 2) * 22) % 44 < 2;
            const double tone = light * (0.75 + 0.35 * stone) * (mortar ? 0.7 : 1.0);
            // With light 1 and stone 0.5 the tone is 0.925, giving the colour (73, 87, 96) between
            // the joints. The clamps matter because qRgb keeps just the low eight bits, so a value
            // above 255 would wrap to a dark one.
            line[column] = qRgb(std::clamp(int(58 * tone + 20 * light), 0, 255),
                                std::clamp(int(84 * tone + 10 * light), 0, 255),
                                std::clamp(int(104 * tone), 0, 255));
        }
    }
    // Warm lamplight from the left.
    QPainter p(&img);
    // The centre lies outside the left edge, and the glow has faded to nothing by x 120 at its own
    // height. Beyond the radius the last, transparent colour continues, so the right side keeps
    // the stone's tones.
    QRadialGradient lamp(QPointF(-10, 30), 130);
    lamp.setColorAt(0, QColor(255, 190, 110, 120));
    lamp.setColorAt(1, QColor(255, 190, 110, 0));
    p.fillRect(QRect(QPoint(), kPortrait), lamp);
}

// A studio backdrop: what a photograph of the player usually has behind it.
void PaintPhotoBackdrop(QImage& img)
{
    QPainter p(&img);
    QRadialGradient wall(QPointF(80, 50), 120);
    wall.setColorAt(0, QColor(226, 230, 234));
    wall.setColorAt(1, QColor(150, 160, 172));
    p.fillRect(QRect(QPoint(), kPortrait), wall);
}

// A frame that sets the picture off beside the dialogue text.
void DrawPortraitFrame(QImage& img, bool photo)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-unit inset puts a one-unit pen on whole pixels: at scale 1 the left line covers
    // exactly column 0.
    const QRectF r = QRectF(QPointF(), kPortrait).adjusted(0.5, 0.5, -0.5, -0.5);
    if (photo) {
        p.setPen(QPen(QColor(250, 250, 248), 5));
        // Centred 2.5 units in, the 5-unit pen covers 0 to 5 from the edge. The grey line then
        // takes the outermost unit and leaves 4 of white.
        p.drawRect(r.adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawRect(r);
        return;
    }
    p.setPen(QPen(QColor(196, 148, 52), 3));
    // The gold covers 0 to 3 from the edge. The brown lines drawn after it take 0 to 1 and 3 to 4,
    // so 2 units of gold show between them.
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.drawRect(r);
    p.drawRect(r.adjusted(3, 3, -3, -3));
}

// Filled by position in PaintDefaultPortrait, so the order of the seven colours matters: the
// compiler can't notice two of them swapped.
struct SitterLook {
    QColor skin, skinShade, hair, hairDark, cloth, clothDark, eyes;
    // Chooses more than the hair: it also sets the weight of the brows, the colours of the mouth,
    // and whether the face gets stubble or a blush.
    bool longHair;
};

// Head and shoulders of a sitter without a hat, on a 256-unit square.
void DrawSitter(QPainter& p, const QRectF& box, const SitterLook& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The axes scale separately, so a box that isn't square stretches the figure. The 112 x 130
    // box used below gives about 0.44 across and 0.51 down.
    p.scale(box.width() / 256.0, box.height() / 256.0);
    const qreal pen = 2.4;

    if (look.longHair) {
        // The hair behind the head must come first, so that the neck, shirt and face cover its
        // middle.
        QPainterPath back;
        back.moveTo(70, 80);
        back.cubicTo(40, 150, 56, 220, 70, 236);
        back.lineTo(186, 236);
        back.cubicTo(200, 220, 216, 150, 186, 80);
        back.closeSubpath();
        p.setPen(InkPen(pen, kInk));
        p.setBrush(look.hairDark);
        p.drawPath(back);
    }
    // Shoulders and shirt.
    QPainterPath body;
    // The body runs down to 300, past the 256-unit square. In the default portrait that is about y
    // 158, below the picture, so its flat bottom edge doesn't show.
    body.moveTo(0, 300);
    body.cubicTo(10, 222, 64, 200, 100, 194);
    body.lineTo(156, 194);
    body.cubicTo(192, 200, 246, 222, 256, 300);
    body.closeSubpath();
    QLinearGradient cloth(0, 190, 256, 290);
    cloth.setColorAt(0, look.cloth.lighter(120));
    cloth.setColorAt(1, look.clothDark);
    p.setBrush(look.skinShade.lighter(108));
    p.drawRect(QRectF(110, 168, 36, 34));
    p.setBrush(cloth);
    p.drawPath(body);
    QPainterPath collar;
    collar.moveTo(104, 196);
    collar.lineTo(128, 232);
    collar.lineTo(152, 196);
    // The collar path is left open: filling closes it into a triangle of skin, but the pen follows
    // just the two sloping sides.
    p.setBrush(look.skinShade);
    p.drawPath(collar);

    // Face.
    QPainterPath face;
    face.moveTo(82, 100);
    face.cubicTo(80, 150, 98, 184, 128, 188);
    face.cubicTo(158, 184, 176, 150, 174, 100);
    face.cubicTo(170, 60, 86, 60, 82, 100);
    face.closeSubpath();
    // The highlight sits left of the face's middle at x 128, on the side the lamp shines from.
    QRadialGradient skin(QPointF(112, 120), 84);
    skin.setColorAt(0, look.skin.lighter(106));
    skin.setColorAt(0.7, look.skin);
    skin.setColorAt(1, look.skinShade);
    p.setBrush(skin);
    p.drawPath(face);
    // Ears.
    p.setBrush(look.skinShade);
    p.drawEllipse(QPointF(80, 130), 7, 12);
    p.drawEllipse(QPointF(176, 130), 7, 12);

    // Hair over the brow.
    QPainterPath top;
    // In both styles two curves go over the crown from left to right, and two return along the
    // hairline, meeting at a parting right of the middle.
    if (look.longHair) {
        top.moveTo(74, 140);
        top.cubicTo(62, 60, 110, 40, 134, 44);
        top.cubicTo(180, 46, 196, 90, 182, 140);
        top.cubicTo(176, 104, 160, 90, 140, 86);
        top.cubicTo(118, 104, 96, 100, 74, 140);
    } else {
        top.moveTo(78, 116);
        top.cubicTo(70, 56, 120, 40, 140, 46);
        top.cubicTo(182, 52, 190, 90, 178, 116);
        top.cubicTo(172, 92, 160, 82, 146, 80);
        top.cubicTo(120, 90, 98, 86, 78, 116);
    }
    top.closeSubpath();
    QLinearGradient hair(0, 40, 0, 140);
    hair.setColorAt(0, look.hair.lighter(130));
    hair.setColorAt(1, look.hairDark);
    p.setBrush(hair);
    p.drawPath(top);

    // Eyes, brows, nose, mouth.
    for (int side : {-1, 1}) {
        // The eyes lie at x 108 and 148, mirrored about the middle at 128. The glint below is not
        // mirrored, since both eyes catch the same light.
        const QPointF eye(128 + side * 20, 132);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 252, 246));
        p.drawEllipse(eye, 9, 5.5);
        p.setBrush(look.eyes);
        p.drawEllipse(eye, 5, 5.2);
        p.setBrush(QColor(20, 20, 24));
        p.drawEllipse(eye, 2.4, 2.6);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(-1.6, -1.8), 1.4, 1.4);
        p.setPen(InkPen(pen * 1.1, kInk));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
        // runs from 20 to 160 degrees, the upper lid; the nose below uses 200 to 340, a lower arc.
        p.drawArc(QRectF(eye.x() - 10, eye.y() - 7, 20, 12), 20 * 16, 140 * 16);
        p.setPen(InkPen(look.longHair ? pen * 1.3 : pen * 2.2, look.hairDark));
        p.drawArc(QRectF(eye.x() - 12, eye.y() - 16, 24, 12), 30 * 16, 120 * 16);
    }
    p.setPen(InkPen(pen * 0.9, look.skinShade.darker(130)));
    p.drawArc(QRectF(121, 136, 12, 20), 200 * 16, 140 * 16);
    QPainterPath mouth;
    mouth.moveTo(112, 166);
    mouth.cubicTo(122, 174, 134, 174, 144, 166);
    // The way back sags less than the way out, 169 against 172 at the middle, which leaves lips 3
    // units thick there.
    mouth.cubicTo(134, 170, 122, 170, 112, 166);
    p.setPen(InkPen(pen, look.longHair ? QColor(150, 50, 50) : QColor(130, 70, 60)));
    p.setBrush(look.longHair ? QColor(190, 80, 80) : QColor(170, 100, 90));
    p.drawPath(mouth);
    if (!look.longHair) {
        // Stubble along the jaw.
        QPainterPath jaw;
        jaw.moveTo(86, 140);
        jaw.cubicTo(92, 176, 106, 188, 128, 190);
        jaw.cubicTo(150, 188, 164, 176, 170, 140);
        jaw.cubicTo(160, 170, 146, 180, 128, 180);
        jaw.cubicTo(110, 180, 96, 170, 86, 140);
        p.setPen(Qt::NoPen);
        // The low alpha lets the shaded skin show through.
        p.setBrush(QColor(60, 40, 30, 70));
        p.drawPath(jaw);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 110, 60));
        p.drawEllipse(QPointF(100, 154), 10, 6);
        p.drawEllipse(QPointF(156, 154), 10, 6);
    }
    p.restore();
}

// Must run last, so the grain also covers the frame. The conversion then drops the alpha channel,
// which an opaque picture doesn't need.
QImage Finish(QImage img, quint32 seed)
{
    AddGrain(img, 0.05, seed);
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage PaintDefaultPortrait(bool female, int scale)
{
    QImage img = NewImage(kPortrait, scale, QImage::Format_ARGB32_Premultiplied);
    PaintCryptBackdrop(img, female ? 301 : 302);
    const SitterLook look = female ? SitterLook{QColor(238, 200, 170), QColor(200, 148, 116),
                                                QColor(70, 40, 22),    QColor(40, 22, 14),
                                                QColor(46, 120, 110),  QColor(22, 70, 64),
                                                QColor(70, 110, 60),   true}
                                   : SitterLook{QColor(226, 184, 150), QColor(180, 130, 100),
                                                QColor(60, 44, 30),    QColor(34, 24, 16),
                                                QColor(60, 84, 140),   QColor(30, 44, 84),
                                                QColor(60, 90, 130),   false};
    {
        QImage figure = NewLayer(kPortrait, scale);
        QPainter f(&figure);
        DrawSitter(f, QRectF(24, 6, 112, 130), look);
        // Painting on the layer has to end before the layer is read as a picture.
        f.end();
        // The block closes this painter before DrawPortraitFrame opens its own, as Qt allows one
        // active painter on an image at a time.
        QPainter p(&img);
        DrawWithShadow(p, figure, QPointF(3, 2), 4, QColor(0, 0, 0, 110));
    }
    DrawPortraitFrame(img, false);
    return Finish(img, female ? 311 : 312);
}

QImage PaintHeroineBeside(bool ownPortrait, int scale)
{
    QImage img = NewImage(kPortrait, scale, QImage::Format_ARGB32_Premultiplied);
    if (ownPortrait)
        PaintPhotoBackdrop(img);
    else
        PaintCryptBackdrop(img, 303);
    {
        QImage figure = NewLayer(kPortrait, scale);
        QPainter f(&figure);
        DrawHeroine(f, QRectF(20, 2, 120, 120), true);
        f.end();
        QPainter p(&img);
        // The shadow is fainter against the pale studio wall than in the dark crypt.
        DrawWithShadow(p, figure, QPointF(3, 2), 4, QColor(0, 0, 0, ownPortrait ? 70 : 110));
    }
    DrawPortraitFrame(img, ownPortrait);
    return Finish(img, ownPortrait ? 314 : 313);
}

} // namespace artgen
