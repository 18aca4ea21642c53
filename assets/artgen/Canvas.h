// Small tools shared by all pictures: transparent layers, blur and soft shadows, a
// seeded random source, outline pens and the writers for the three file kinds.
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

// A transparent, premultiplied layer to draw one object on before it is laid down.
QImage NewLayer(QSize size);

// Approximately Gaussian blur (three box passes); works on any 32-bit format.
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
