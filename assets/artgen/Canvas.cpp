// Layer, blur, shadow and file helpers used by every picture.
#include "Canvas.h"

#include "Noise.h"

#include <QImageWriter>
#include <algorithm>
#include <vector>

namespace artgen {

// Makes images that carry their drawing scale as the device pixel ratio, then works on their
// pixels. ScaleOf and LogicalSize read the scale back from that ratio, so Blur and AddGrain need
// no scale passed to them. A new image's pixels are uninitialised until they are filled, as
// NewLayer does. Blur and AddGrain change the image they are given, while DrawWithShadow blurs a
// copy and leaves its layer alone.
QImage NewImage(QSize logical, int scale, QImage::Format format)
{
    QImage image(logical * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage NewLayer(QSize logical, int scale)
{
    QImage layer = NewImage(logical, scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QImage NewLayerLike(const QImage& image)
{
    return NewLayer(LogicalSize(image), ScaleOf(image));
}

int ScaleOf(const QImage& image)
{
    return qRound(image.devicePixelRatio());
}

int ScaleOf(const QPainter& p)
{
    return qRound(p.device()->devicePixelRatio());
}

QSize LogicalSize(const QImage& image)
{
    return image.size() / ScaleOf(image);
}

namespace {

// One box pass along a line of `count` pixels that are `stride` apart.
void BoxLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    // The results overwrite the line, so the sums must read from this copy of the original values.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = line[i * stride];
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        // Past either end the edge pixel is repeated, so each window holds the same number of
        // samples.
        const QRgb c = scratch[static_cast<size_t>(std::clamp(index, 0, count - 1))];
        sum[0] += sign * qAlpha(c);
        sum[1] += sign * qRed(c);
        sum[2] += sign * qGreen(c);
        sum[3] += sign * qBlue(c);
    };
    for (int i = -radius; i <= radius; ++i)
        add(i, 1);
    // With radius 1 the window is 3: the values 90, 0, 0 give sums of 180, 90 and 0, and so become
    // 60, 30 and 0.
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        line[i * stride] =
            qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        // Slides the window one pixel on, so the cost per pixel does not grow with the radius.
        add(i + radius + 1, 1);
        add(i - radius, -1);
    }
}

} // namespace

void Blur(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // From here the radius counts real pixels: 6 at scale 2 becomes 12, which makes each pass
    // reach 6 to either side.
    radius *= ScaleOf(image);
    const int w = image.width(), h = image.height();
    // Rows are stepped in pixels rather than bytes, hence the division by the 4 bytes of a pixel.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch;
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxLine(bits + y * stride, w, 1, passRadius, scratch);
        for (int x = 0; x < w; ++x)
            BoxLine(bits + x, h, stride, passRadius, scratch);
    }
}

void DrawWithShadow(QPainter& p, const QImage& layer, QPointF offset, int blur,
                    const QColor& shadow)
{
    QImage cast = layer.copy();
    {
        // SourceIn keeps the layer's coverage and replaces its colours with the shadow's. The
        // painter must end before Blur touches the same image, which is why it has its own block.
        QPainter tint(&cast);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(cast.rect(), shadow);
    }
    Blur(cast, blur);
    p.drawImage(offset, cast);
    p.drawImage(QPointF(0, 0), layer);
}

void AddGrain(QImage& layer, double strength, quint32 seed)
{
    const int scale = ScaleOf(layer);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const double ly = SampleAt(y, scale);
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            // Streaky grain, stretched one way like the marks of a brush.
            const double n = Fbm2(SampleAt(x, scale) * 0.35, ly * 0.12, 3, seed) - 0.5;
            const double f = 1.0 + strength * 2.0 * n;
            // Premultiplied channels may not exceed their alpha, so brightening stops there and
            // not at 255.
            auto ch = [&](int v) { return std::clamp(static_cast<int>(v * f), 0, a); };
            line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), a);
        }
    }
}

QPen InkPen(qreal width, const QColor& colour)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

bool SaveBmp24(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool SaveJpeg(const QImage& image, const QString& path, int quality)
{
    QImageWriter writer(path, "JPEG");
    writer.setQuality(quality);
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

bool SavePng(const QImage& image, const QString& path)
{
    // PNG stores colours that are not multiplied by alpha, so the layer is converted first.
    return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
}

QPainterPath Polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

} // namespace artgen
