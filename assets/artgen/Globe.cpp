// The globe: the desktop's Web icon and the password window's icon. The sphere is
// rendered per pixel (invented continents from 3-D noise, tilted axis, lit from the
// upper left), then set in a brass meridian ring on a wooden foot.
#include "Figures.h"
#include "Pictures.h"

#include "Canvas.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The surface colour at a point of the unit sphere, in the globe's own frame.
QColor Surface(double x, double y, double z)
{
    const double lat = std::asin(std::clamp(y, -1.0, 1.0));
    const double land = Fbm3(x * 1.6 + 5, y * 1.6, z * 1.6, 5, 2024);
    const QColor deep(28, 84, 150), shallow(70, 150, 200);
    if (std::abs(lat) > 1.25)
        return QColor(236, 240, 244); // ice caps
    if (land < 0.545)
        return Mix(deep, shallow, (land - 0.40) / 0.145);
    const double dry = Fbm3(x * 3 + 1, y * 3, z * 3, 3, 77) + 0.35 * (1 - std::abs(lat));
    QColor ground = Mix(QColor(88, 140, 64), QColor(196, 160, 96), (dry - 0.55) * 2.2);
    if (land > 0.64)
        ground = Mix(ground, QColor(130, 100, 70), (land - 0.64) * 6); // highlands
    return ground;
}

// The sphere alone, `d` pixels across, supersampled for smooth edges and coasts.
QImage RenderSphere(int d)
{
    constexpr int kSub = 3;
    const int big = d * kSub;
    QImage img = NewLayer(QSize(big, big), 1);    // pixels of the sphere as drawn, any scale
    const double tilt = 0.41, spin = 0.9;         // radians
    const double lx = -0.5, ly = -0.6, lz = 0.62; // light direction, towards the viewer
    for (int py = 0; py < big; ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < big; ++px) {
            const double sx = (px + 0.5) / big * 2 - 1, sy = (py + 0.5) / big * 2 - 1;
            const double rr = sx * sx + sy * sy;
            if (rr > 1)
                continue;
            const double sz = std::sqrt(1 - rr);
            // Into the globe's frame: undo the axis tilt, then the spin.
            const double x1 = sx * std::cos(tilt) + sy * std::sin(tilt);
            const double y1 = -sx * std::sin(tilt) + sy * std::cos(tilt);
            const double x2 = x1 * std::cos(spin) + sz * std::sin(spin);
            const double z2 = -x1 * std::sin(spin) + sz * std::cos(spin);
            QColor c = Surface(x2, -y1, z2);
            // Meridians and parallels every 30 degrees, faintly.
            const double lon = std::atan2(z2, x2) * 6 / M_PI, lat = std::asin(-y1) * 6 / M_PI;
            const double grid = std::min(std::abs(lon - std::round(lon)) * std::sqrt(1 - y1 * y1),
                                         std::abs(lat - std::round(lat)));
            if (grid < 0.025)
                c = Mix(c, QColor(250, 240, 210), 0.22);
            const double diffuse = std::max(0.0, sx * lx + sy * ly + sz * lz);
            const double light = 0.36 + 0.70 * diffuse;
            const double spec =
                std::pow(std::max(0.0, (sx * lx + sy * ly + sz * (lz + 1)) /
                                           std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1))),
                         90);
            auto ch = [&](double v) {
                return std::clamp(int(v * light + 255 * 0.4 * spec), 0, 255);
            };
            line[px] = qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
        }
    }
    return img.scaled(d, d, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void DrawGlobe(QPainter& p, const QRectF& box, bool withStand)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal w = box.width();
    const qreal diameter = withStand ? w * 0.72 : w * 0.94;
    const QPointF centre(box.center().x(), withStand ? box.top() + w * 0.46 : box.center().y());
    const QRectF ball(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    // Outlines keep their width in the picture's logical pixels; the sphere is rendered
    // for the pixels it covers on the device, the finer grid of a picture at scale 2.
    const qreal scale = p.worldTransform().m11();
    const qreal ink = qMax(1.0, w / 48.0) / scale;
    if (withStand) {
        // Wooden foot and brass stem.
        const QRectF foot(box.left() + w * 0.2, box.bottom() - w * 0.12, w * 0.6, w * 0.11);
        QLinearGradient wood(foot.topLeft(), foot.bottomLeft());
        wood.setColorAt(0, QColor(170, 110, 60));
        wood.setColorAt(1, QColor(96, 56, 28));
        p.setPen(InkPen(ink));
        p.setBrush(wood);
        p.drawEllipse(foot);
        QLinearGradient brass(centre.x() - w * 0.05, 0, centre.x() + w * 0.05, 0);
        brass.setColorAt(0, QColor(250, 220, 130));
        brass.setColorAt(1, QColor(150, 106, 34));
        p.setBrush(brass);
        p.drawRect(QRectF(centre.x() - w * 0.04, centre.y() + diameter * 0.5, w * 0.08,
                          foot.top() - centre.y() - diameter * 0.5 + w * 0.03));
    }
    const int pixels = qMax(4, qRound(diameter * p.deviceTransform().m11()));
    p.drawImage(ball, RenderSphere(pixels));
    p.setPen(InkPen(ink * 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ball);
    if (withStand) {
        // The meridian ring, tilted with the axis, in front on the right.
        p.save();
        p.translate(centre);
        p.rotate(23.5);
        const qreal r = diameter / 2 + w * 0.05;
        QPen ring(QColor(110, 74, 20), w * 0.06);
        ring.setCapStyle(Qt::FlatCap);
        p.setPen(ring);
        p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), -100 * 16, 200 * 16);
        QPen shine(QColor(238, 200, 110), w * 0.03);
        shine.setCapStyle(Qt::FlatCap);
        p.setPen(shine);
        p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), -100 * 16, 200 * 16);
        p.restore();
    }
    p.restore();
}

QImage PaintGlobeIcon(int size, int scale)
{
    QImage img = NewLayer(QSize(size, size), scale);
    QPainter p(&img);
    DrawGlobe(p, QRectF(0, 0, size, size), size >= 48);
    return img;
}

} // namespace artgen
