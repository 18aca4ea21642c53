// The tablet frame: glossy black glass with an aluminium rim that follows the window's
// outline pixel for pixel (the outline and this drawing come from the same table), the
// dark screen, the power button on the right, the camera on the left and three keys on
// the top edge.
#include "Pictures.h"

#include "Canvas.h"
#include "Noise.h"
#include "rules/SkinRegion.h"

#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int W = rules::kSkinWidth;
constexpr int H = rules::kSkinHeight;
const QRect kScreen(81, 72, 642, 482);
const QPointF kPowerCentre(763.0, 313.5);
const QPointF kCameraCentre(41.0, 313.5);

// The window's shape at `scale`, in the picture's pixels: the outline the window is cut to
// on a screen of that scale (the table reaches one pixel past the right edge, where the
// window ends anyway).
QRegion SkinShape(int scale)
{
    QRegion region;
    for (const rules::SkinRect& r : rules::SkinRegionAt(scale))
        region += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return region & QRect(0, 0, W * scale, H * scale);
}

// Distance of each pixel inside the shape to the nearest pixel outside it (two-pass
// chamfer), in the picture's pixels; the rim is shaded by it, so it hugs the outline's
// every step.
std::vector<float> EdgeDistance(const QRegion& shape, int w, int h)
{
    constexpr float kFar = 1e6f;
    std::vector<float> d(static_cast<size_t>(w * h), 0.0f);
    for (const QRect& r : shape)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                d[static_cast<size_t>(y * w + x)] = kFar;
    auto at = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : d[static_cast<size_t>(y * w + x)];
    };
    const float diag = std::sqrt(2.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = d[static_cast<size_t>(y * w + x)];
            v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + diag,
                          at(x + 1, y - 1) + diag});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = d[static_cast<size_t>(y * w + x)];
            v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + diag,
                          at(x - 1, y + 1) + diag});
        }
    return d;
}

// Outward direction of the outline near pixel (x, y), from the slope of the distance
// field averaged over a few window pixels so the stair-steps of the outline do not show
// as stripes.
QPointF Outward(const std::vector<float>& d, int x, int y, int scale)
{
    const int w = W * scale, h = H * scale;
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, w - 1);
        py = std::clamp(py, 0, h - 1);
        return std::min(d[static_cast<size_t>(py * w + px)], 12.0f * scale);
    };
    double gx = 0, gy = 0;
    for (int k = -3 * scale; k <= 3 * scale; ++k) {
        gx += at(x + 4 * scale, y + k) - at(x - 4 * scale, y + k);
        gy += at(x + k, y + 4 * scale) - at(x + k, y - 4 * scale);
    }
    const double len = std::hypot(gx, gy);
    return len < 1e-6 ? QPointF(0, -1) : QPointF(-gx / len, -gy / len);
}

// The aluminium rim and the black glass, per pixel. The shading works in window pixels:
// a pixel's distance from the edge as the ordinary set measures it, 1 for the pixels
// along the edge.
void PaintBody(QImage& img, const std::vector<float>& dist)
{
    const int scale = ScaleOf(img);
    const int w = img.width(), h = img.height();
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        const double y = SampleAt(row, scale);
        for (int column = 0; column < w; ++column) {
            const float steps = dist[static_cast<size_t>(row * w + column)];
            if (steps <= 0.0f) {
                line[column] = qRgb(0, 0, 0);
                continue;
            }
            const double x = SampleAt(column, scale);
            const float d = scale == 1 ? steps : (steps - 0.5f) / float(scale) + 0.5f;
            if (d < 10.5f) {
                const QPointF n = Outward(dist, column, row, scale);
                // Light from above and a little from the left.
                const double facing = -0.85 * n.y() - 0.35 * n.x();
                const double u = (d - 1.0) / 8.0; // 0 at the outer edge, 1 at the glass
                double b;
                if (d < 1.6)
                    b = 0.34 + 0.22 * facing; // the outer chamfer, turned away from us
                else if (d < 9.0) {
                    const double curve = std::cos(u * M_PI / 2); // how far the metal leans out
                    b = 0.58 + 0.24 * facing * curve + 0.10 * (1 - curve);
                    b += 0.36 * std::exp(-std::pow((u - 0.28) / 0.09, 2)) * (0.72 + 0.28 * facing);
                    b -= 0.34 * std::pow(std::max(0.0, u - 0.72) / 0.28, 2);
                    // Brushed grain running along the rim.
                    const double along = x * -n.y() + y * n.x();
                    b += 0.06 * (Noise2(along * 0.7, d * 2.0, 41) - 0.5);
                } else
                    b = 0.05; // the dark seam between metal and glass
                b = std::clamp(b, 0.0, 1.0);
                line[column] = qRgb(int(b * 236), int(b * 239), int(b * 245));
                continue;
            }
            // Black glass: nearly black, a breath lighter towards the top, a glint
            // just inside the seam where the glass edge is bevelled.
            double g = 13.0 - 5.0 * y / H;
            g += 18.0 * std::exp(-(d - 10.5) / 1.8);
            g += 2.0 * (Noise2(x * 0.5, y * 0.5, 7) - 0.5);
            const int v = std::clamp(int(g), 0, 255);
            line[column] = qRgb(v, v, v + 2);
        }
    }
}

// Confines the painter to the window's shape, given in the picture's pixels.
void ClipToShape(QPainter& p, const QRegion& shape, int scale)
{
    if (scale == 1) {
        p.setClipRegion(shape);
        return;
    }
    // A region is clipped in logical pixels, too coarse for the finer outline; a path
    // of its rectangles keeps every device pixel.
    QPainterPath path;
    path.addRegion(shape);
    p.setClipPath(QTransform::fromScale(1.0 / scale, 1.0 / scale).map(path));
}

void PaintScreen(QPainter& p)
{
    // The display sits a pixel deep in a black mask.
    p.fillRect(kScreen.adjusted(-3, -3, 3, 3), QColor(4, 4, 5));
    p.setPen(QColor(34, 35, 38));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kScreen.adjusted(-4, -4, 3, 3));
    QLinearGradient dark(kScreen.topLeft(), kScreen.bottomRight());
    dark.setColorAt(0, QColor(46, 48, 53));
    dark.setColorAt(0.55, QColor(33, 34, 38));
    dark.setColorAt(1, QColor(22, 23, 26));
    p.fillRect(kScreen, dark);
    // The glass catches the room: a broad soft reflection across the upper left.
    QPainterPath sheen;
    sheen.moveTo(kScreen.topLeft());
    sheen.lineTo(kScreen.left() + 430, kScreen.top());
    sheen.cubicTo(kScreen.left() + 300, kScreen.top() + 150, kScreen.left() + 160,
                  kScreen.top() + 260, kScreen.left(), kScreen.top() + 330);
    sheen.closeSubpath();
    QLinearGradient glow(kScreen.topLeft(), kScreen.topLeft() + QPointF(260, 240));
    glow.setColorAt(0, QColor(255, 255, 255, 22));
    glow.setColorAt(1, QColor(255, 255, 255, 4));
    p.setClipRect(kScreen);
    p.fillPath(sheen, glow);
    p.setClipping(false);
}

void PaintPowerButton(QPainter& p)
{
    const QPointF c = kPowerCentre;
    // The well the button sits in.
    QRadialGradient well(c, 22.5);
    well.setColorAt(0.80, QColor(2, 2, 3));
    well.setColorAt(0.92, QColor(12, 12, 14));
    well.setColorAt(1.0, QColor(40, 40, 44, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(well);
    p.drawEllipse(c, 22.5, 22.5);
    QLinearGradient lip(c + QPointF(-20, -20), c + QPointF(20, 20));
    lip.setColorAt(0, QColor(0, 0, 0, 200));
    lip.setColorAt(1, QColor(120, 122, 128, 200));
    p.setPen(QPen(QBrush(lip), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 20.6, 20.6);
    // Spun aluminium: the conical light of concentric machining.
    QConicalGradient spun(c, 35);
    const int tones[] = {228, 150, 205, 128, 236, 146, 214, 132, 228};
    for (int i = 0; i < 9; ++i)
        spun.setColorAt(i / 8.0, QColor(tones[i], tones[i] + 2, tones[i] + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(spun);
    p.drawEllipse(c, 19.3, 19.3);
    for (int r = 2; r < 19; ++r) {
        p.setPen(QPen(QColor(255, 255, 255, 10 + (r * 37) % 18), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 0.25, r + 0.25);
    }
    QRadialGradient dome(c + QPointF(-7, -8), 26);
    dome.setColorAt(0, QColor(255, 255, 255, 70));
    dome.setColorAt(0.6, QColor(255, 255, 255, 0));
    dome.setColorAt(1, QColor(0, 0, 0, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    p.drawEllipse(c, 19.3, 19.3);
    QLinearGradient rim(c + QPointF(-14, -14), c + QPointF(14, 14));
    rim.setColorAt(0, QColor(255, 255, 255, 210));
    rim.setColorAt(1, QColor(40, 40, 46, 210));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 18.8, 18.8);
    // The power symbol, engraved, with a faint azure light in the groove.
    QPainterPath symbol;
    const QRectF ring(c.x() - 7.5, c.y() - 7.0, 15, 15);
    symbol.arcMoveTo(ring, 122); // open at the top, where the stroke comes down
    symbol.arcTo(ring, 122, 296);
    symbol.moveTo(c.x(), c.y() - 9.5);
    symbol.lineTo(c.x(), c.y() - 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(symbol.translated(0.6, 0.8));
    p.setPen(QPen(QColor(30, 34, 42), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(symbol);
    p.setPen(QPen(QColor(70, 150, 225, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(symbol);
}

void PaintCamera(QPainter& p)
{
    const QPointF c = kCameraCentre;
    p.setPen(QPen(QColor(40, 40, 44), 1.0));
    p.setBrush(QColor(9, 9, 12));
    p.drawEllipse(c, 4.6, 4.6);
    QRadialGradient lens(c + QPointF(-0.8, -0.8), 3.2);
    lens.setColorAt(0, QColor(40, 44, 80));
    lens.setColorAt(0.6, QColor(14, 16, 34));
    lens.setColorAt(1, QColor(4, 4, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    p.drawEllipse(c, 2.8, 2.8);
    p.setBrush(QColor(170, 180, 255, 180));
    p.drawEllipse(c + QPointF(-1.0, -1.1), 0.7, 0.7);
    // The light sensor beside it, barely there.
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(c + QPointF(0, -20), 1.6, 1.6);
}

// The keys on the top edge: the one-pixel tabs of the outline are their tops.
void PaintTopKeys(QPainter& p)
{
    const int spans[][2] = {{90, 98}, {126, 144}, {160, 178}};
    for (const auto& s : spans) {
        const QRectF key(s[0] - 1.5, -0.5, s[1] - s[0] + 3.0, 6.5);
        QLinearGradient metal(key.topLeft(), key.bottomLeft());
        metal.setColorAt(0, QColor(238, 240, 244));
        metal.setColorAt(0.35, QColor(176, 179, 186));
        metal.setColorAt(1, QColor(112, 115, 122));
        p.setPen(QPen(QColor(36, 37, 40), 1.0));
        p.setBrush(metal);
        p.drawRoundedRect(key, 2.5, 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
        p.drawLine(QPointF(key.left() + 2, 1.2), QPointF(key.right() - 2, 1.2));
    }
}

// A broad, faint reflection across the whole front glass.
void PaintGlassSheen(QPainter& p)
{
    QPainterPath band;
    band.moveTo(0, 250);
    band.lineTo(0, 420);
    band.lineTo(420, 0);
    band.lineTo(250, 0);
    band.closeSubpath();
    QLinearGradient g(QPointF(0, 250), QPointF(90, 330));
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(255, 255, 255, 13));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(band, g);
    // The upper bezel curves towards the light and catches a soft gloss.
    QLinearGradient top(0, 8, 0, 60);
    top.setColorAt(0, QColor(255, 255, 255, 16));
    top.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 8, W, 52), top);
}

} // namespace

QImage PaintSkin(int scale)
{
    const QRegion shape = SkinShape(scale);
    const std::vector<float> dist = EdgeDistance(shape, W * scale, H * scale);
    QImage img = NewImage(QSize(W, H), scale, QImage::Format_RGB32);
    PaintBody(img, dist);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        ClipToShape(p, shape, scale);
        PaintGlassSheen(p);
        PaintScreen(p);
        ClipToShape(p, shape, scale);
        PaintPowerButton(p);
        PaintCamera(p);
        PaintTopKeys(p);
    }
    // Whatever lies outside the window's shape is never seen; keep it plain black.
    const QRegion outside = QRegion(img.rect()) - shape;
    img.setDevicePixelRatio(1); // the region is in the picture's own pixels
    QPainter p(&img);
    for (const QRect& r : outside)
        p.fillRect(r, Qt::black);
    p.end();
    img.setDevicePixelRatio(scale);
    return img;
}

} // namespace artgen
