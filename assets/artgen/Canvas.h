// Small tools shared by all pictures: transparent layers, blur and soft shadows, a
// seeded random source, outline pens and the writers for the three file kinds.
//
// Every picture is drawn at a scale: 1 for the ordinary set, 2 for screens with twice the
// pixels. An image carries its scale as its device pixel ratio, so a painter on it places
// everything in logical pixels (the sizes and positions of the ordinary set) and draws at
// the finer grid by itself; what works pixel by pixel asks the image for its scale.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>

#include <initializer_list>

namespace artgen {

// A reproducible random source: the same seed draws the same picture every build.
class Rng {
public:
    explicit Rng(quint32 seed) : m_gen(seed) {}
    double Uniform(double lo, double hi) { return lo + (hi - lo) * m_gen.generateDouble(); }
    int Int(int lo, int hiExclusive) { return static_cast<int>(m_gen.bounded(lo, hiExclusive)); }
    bool Chance(double p) { return m_gen.generateDouble() < p; }

private:
    QRandomGenerator m_gen;
};

// An image of `logical` size drawn at `scale`: `scale` times as many pixels each way.
QImage NewImage(QSize logical, int scale, QImage::Format format);

// A transparent, premultiplied layer to draw one object on before it is laid down.
QImage NewLayer(QSize logical, int scale);
// A transparent layer of the size and scale of `image`.
QImage NewLayerLike(const QImage& image);

// The scale an image or a painter's image is drawn at.
int ScaleOf(const QImage& image);
int ScaleOf(const QPainter& p);
// An image's size in logical pixels.
QSize LogicalSize(const QImage& image);

// The logical coordinate at which a per-pixel drawing samples the pixel `index` of a
// row or column at `scale`: the middle of that pixel, on the grid where the ordinary set
// samples its whole pixels at their own index. At scale 1 it is the index itself, so the
// ordinary set comes out exactly as before; at scale 2 texture and noise are sampled on
// the finer grid, not enlarged.
constexpr double SampleAt(int index, int scale)
{
    return (index + 0.5) / scale - 0.5;
}

// Approximately Gaussian blur (three box passes); works on any 32-bit format. The radius
// is in logical pixels.
void Blur(QImage& image, int radius);

// Lays `layer` on the painter's device with a soft shadow cast by its opaque parts.
void DrawWithShadow(QPainter& p, const QImage& layer, QPointF offset, int blur,
                    const QColor& shadow);

// Breaks up the flat colours of a painted object with faint brush grain.
void AddGrain(QImage& layer, double strength, quint32 seed);

// A soft dark outline, the "inked" edge of a painted object.
QPen InkPen(qreal width, const QColor& colour = QColor(58, 38, 24));

// Writers. A bitmap is stored with 24 bits per pixel, as the screens expect.
bool SaveBmp24(const QImage& image, const QString& path);
bool SaveJpeg(const QImage& image, const QString& path, int quality);
bool SavePng(const QImage& image, const QString& path);

// An open path through `points`, in order.
QPainterPath Polyline(std::initializer_list<QPointF> points);

} // namespace artgen
