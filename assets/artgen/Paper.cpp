// Aged paper, drawn per pixel from noise so it has no repeating pattern.
#include "Paper.h"

#include "Canvas.h"
#include "Noise.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Turns an outline into a sheet of old paper on an existing picture. TornSheet can supply a ragged
// outline; PaintPaper blurs the outline into a coverage field, uses that both to age the edge and
// to blend it, then strokes fibres and spots over the result. Outlines are in logical pixels while
// the loops walk real ones, with noise sampled in logical coordinates. The seed in the tone fixes
// the pattern.
double SmoothStep(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Coverage of the sheet blurred by the edge width: 1 deep inside, about 0.5 at the edge.
// `size` is in logical pixels, the field has the pixels of a picture at `scale`.
QImage EdgeField(QSize size, int scale, const QPainterPath& outline, int width)
{
    // The blur needs empty space around the sheet, or an outline touching the picture's border
    // would not fade there. An edge width of 10 adds 20 on each side, cut off again at the end.
    const int margin = width * 2;
    QImage field = NewLayer(size + QSize(2 * margin, 2 * margin), scale);
    QPainter p(&field);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(margin, margin);
    p.fillPath(outline, Qt::white);
    p.end();
    Blur(field, width);
    return field.copy(QRect(QPoint(margin, margin) * scale, size * scale));
}

// Fibres and spots take their numbers from one generator in turn, so adding or removing a draw
// changes all the marks after it.
void DrawFibres(QImage& image, const QPainterPath& outline, const PaperTone& tone)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(outline);
    Rng rng(tone.seed + 11);
    const QRectF r = outline.boundingRect();
    // Density follows the bounding box: 520 by 400 gives 800 fibres and, below, 20 spots. Marks
    // falling outside the outline are clipped away.
    const int count = static_cast<int>(r.width() * r.height() / 260);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rng.Uniform(r.left(), r.right()), rng.Uniform(r.top(), r.bottom()));
        const double angle = rng.Uniform(0, 2 * M_PI);
        const double len = rng.Uniform(4, 16);
        const QPointF b = a + QPointF(std::cos(angle) * len, std::sin(angle) * len);
        const QPointF c = (a + b) / 2 + QPointF(rng.Uniform(-3, 3), rng.Uniform(-3, 3));
        QPainterPath fibre(a);
        fibre.quadTo(c, b);
        const bool lightFibre = rng.Chance(0.5);
        QColor colour = lightFibre ? QColor(255, 250, 235) : tone.dark;
        colour.setAlpha(lightFibre ? rng.Int(30, 70) : rng.Int(18, 45));
        p.setPen(QPen(colour, rng.Uniform(0.4, 0.9)));
        p.drawPath(fibre);
    }
    // Foxing: small rust-brown spots that old paper collects.
    for (int i = 0; i < count / 40; ++i) {
        const QPointF c(rng.Uniform(r.left(), r.right()), rng.Uniform(r.top(), r.bottom()));
        const double radius = rng.Uniform(0.8, 3.2);
        QRadialGradient g(c, radius);
        QColor spot = tone.dark.darker(115);
        spot.setAlpha(rng.Int(40, 110));
        g.setColorAt(0, spot);
        // Fading to the same colour at zero alpha leaves the spot without a hard rim.
        spot.setAlpha(0);
        g.setColorAt(1, spot);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
}

} // namespace

// Rows are read and written as 32-bit pixels, so the image must have such a format. Covered pixels
// come out opaque.
void PaintPaper(QImage& image, const QPainterPath& outline, const PaperTone& tone)
{
    const int scale = ScaleOf(image);
    const QImage edge = EdgeField(LogicalSize(image), scale, outline, tone.edgeWidth);
    const int w = image.width(), h = image.height();
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const auto* cover = reinterpret_cast<const QRgb*>(edge.constScanLine(row));
        const double y = SampleAt(row, scale);
        for (int column = 0; column < w; ++column) {
            const double inside = qAlpha(cover[column]) / 255.0;
            // Beyond the blurred edge nothing changes, and the costly noise is skipped.
            if (inside <= 0.0)
                continue;
            const double x = SampleAt(column, scale);
            // Mottled tone, with fine grain on top.
            double dark = 0.55 * (Fbm2(x / 110.0, y / 110.0, 5, tone.seed) - 0.5);
            // Subtracting 0.5 centres the noise, so it lightens as often as it darkens, here by at
            // most 0.06.
            dark += 0.12 * (Noise2(x * 0.9, y * 0.9, tone.seed + 3) - 0.5);
            // Water stains: patches of darker tone, rimmed by a tide line.
            const double s = Fbm2(x / 70.0, y / 70.0, 4, tone.seed + 5);
            dark += 0.22 * SmoothStep(0.62, 0.70, s);
            // The rim peaks at s = 0.625, where the stain begins, and is thin: 0.35 there, but
            // about 0.13 at 0.633.
            dark += 0.35 * std::exp(-std::pow((s - 0.625) / 0.008, 2));
            // Ageing from the edge inwards, ragged rather than even.
            const double ragged = 0.15 * (Fbm2(x / 25.0, y / 25.0, 3, tone.seed + 9) - 0.5);
            // Coverage 0.5 gives age 1 and full coverage gives 0, before the raggedness. The clamp
            // also keeps a negative base out of the fractional power below.
            const double age = std::clamp(1.0 - (inside - 0.5) * 2.0 + ragged, 0.0, 1.0);
            dark += tone.edgeBurn * std::pow(age, 1.6);
            const double t = std::clamp(0.18 + dark, 0.0, 1.0);
            const QColor c = QColor::fromRgbF(
                float(tone.light.redF() + (tone.dark.redF() - tone.light.redF()) * t),
                float(tone.light.greenF() + (tone.dark.greenF() - tone.light.greenF()) * t),
                float(tone.light.blueF() + (tone.dark.blueF() - tone.light.blueF()) * t));
            // Antialiased against whatever lies under the sheet.
            const double a = std::clamp((inside - 0.35) * 8.0, 0.0, 1.0);
            // Opacity rises from 0 at coverage 0.35 to 1 at 0.475, so the paper is already solid
            // at the outline itself.
            const QRgb under = line[column];
            auto mix = [&](int top, int bottom) { return int(top * a + bottom * (1 - a)); };
            line[column] = qRgb(mix(c.red(), qRed(under)), mix(c.green(), qGreen(under)),
                                mix(c.blue(), qBlue(under)));
        }
    }
    // Has to follow the pixel loop, which would paint over the fibres.
    DrawFibres(image, outline, tone);
}

// Walks the border clockwise from the top left corner and pushes each point inwards by noise taken
// at the distance walked.
QPainterPath TornSheet(const QRectF& rect, qreal depth, quint32 seed)
{
    QPainterPath path;
    const double perimeter = 2 * (rect.width() + rect.height());
    // One point about every 3 pixels; the perimeter must be at least 3, or the division by steps
    // below has a zero divisor.
    const int steps = static_cast<int>(perimeter / 3);
    for (int i = 0; i <= steps; ++i) {
        const double d = perimeter * i / steps;
        QPointF onEdge, inward;
        if (d < rect.width()) {
            onEdge = QPointF(rect.left() + d, rect.top());
            inward = QPointF(0, 1);
        } else if (d < rect.width() + rect.height()) {
            onEdge = QPointF(rect.right(), rect.top() + d - rect.width());
            inward = QPointF(-1, 0);
        } else if (d < 2 * rect.width() + rect.height()) {
            onEdge = QPointF(rect.right() - (d - rect.width() - rect.height()), rect.bottom());
            inward = QPointF(0, -1);
        } else {
            onEdge = QPointF(rect.left(), rect.bottom() - (d - 2 * rect.width() - rect.height()));
            inward = QPointF(1, 0);
        }
        // Large bites plus fine fraying.
        const double bite = Fbm2(d / 60.0, 0.5, 3, seed);
        const double fray = Noise2(d / 2.5, 3.5, seed + 1);
        // The weights sum to 1, so the inset stays between 0.15 of the depth and all of it. Depth
        // 10 with bite 0.55 and fray 0.5 gives 5.75.
        const double in = depth * (0.15 + 0.7 * SmoothStep(0.35, 0.75, bite) + 0.15 * fray);
        const QPointF point = onEdge + inward * in;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // The last point shares the first one's corner but is pushed in from another side, so a short
    // closing line joins them.
    path.closeSubpath();
    return path;
}

} // namespace artgen
