// The web page screen's background: the ORBnet LIVE portal. A light-blue header band
// with the globe emblem and the brand at the top left, the address bar's bed (the
// address field lies on it) and a round search button with a magnifying glass at the top
// right, where the screen's search hot-spot is; plain white below for the browser.
#include "Pictures.h"

#include "Canvas.h"
#include "Figures.h"
#include "Lettering.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr int W = 642, H = 482;
constexpr int kBand = 60; // height of the header band

void PaintBand(QPainter& p)
{
    QLinearGradient band(0, 0, 0, kBand);
    band.setColorAt(0, QColor(196, 230, 252));
    band.setColorAt(0.55, QColor(160, 210, 246));
    band.setColorAt(1, QColor(120, 184, 236));
    p.fillRect(QRect(0, 0, W, kBand), band);
    // A glossy upper half, and a crisp edge where the band meets the page.
    QLinearGradient gloss(0, 0, 0, kBand / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 20));
    p.fillRect(QRect(0, 0, W, kBand / 2), gloss);
    p.fillRect(QRect(0, kBand, W, 1), QColor(70, 130, 200));
    QLinearGradient shade(0, kBand + 1, 0, kBand + 6);
    shade.setColorAt(0, QColor(90, 140, 200, 70));
    shade.setColorAt(1, QColor(90, 140, 200, 0));
    p.fillRect(QRect(0, kBand + 1, W, 5), shade);
}

void DrawEmblem(QPainter& p)
{
    // The globe inside a white ring, like a badge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(29, 30);
    QImage layer = NewLayer(QSize(W, kBand + 8), ScaleOf(p));
    {
        QPainter l(&layer);
        l.setRenderHint(QPainter::Antialiasing);
        l.setPen(QPen(QColor(40, 100, 170), 1.2));
        l.setBrush(QColor(250, 252, 255));
        l.drawEllipse(c, 25, 25);
        DrawGlobe(l, QRectF(c.x() - 21, c.y() - 21, 42, 42), false);
    }
    DrawWithShadow(p, layer, QPointF(1, 2), 3, QColor(20, 60, 120, 110));
    p.restore();
}

void DrawBrand(QPainter& p)
{
    // "LIVE" on a green tag: the portal's colour, where the mail service's is orange.
    DrawServiceName(p, QStringLiteral("net"), 24, QPointF(60, 25), QRectF(0, 6, 50, 21),
                    {QColor(140, 220, 90), QColor(50, 150, 40), QColor(30, 100, 30)});
}

void DrawAddressBed(QPainter& p)
{
    // The address field (108, 32, 429 x 21) lies on this white bed with a blue rim.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bed(103.5, 29.5, 437, 27);
    p.setPen(QPen(QColor(60, 120, 190), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(bed, 5, 5);
    p.setPen(QPen(QColor(200, 220, 240), 1.0));
    p.drawLine(QPointF(bed.left() + 4, bed.top() + 1.5), QPointF(bed.right() - 4, bed.top() + 1.5));
    p.restore();
}

void DrawSearchButton(QPainter& p)
{
    // A glossy round button filling the search hot-spot (536, 5, 55 x 50).
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(563.5, 30);
    const qreal r = 23;
    QRadialGradient face(c + QPointF(-6, -9), 30);
    face.setColorAt(0, QColor(150, 210, 255));
    face.setColorAt(0.6, QColor(40, 130, 215));
    face.setColorAt(1, QColor(16, 72, 150));
    p.setPen(QPen(QColor(12, 52, 110), 1.2));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    // The magnifying glass: a ring with a lens, and a handle to the lower right.
    const QPointF lens = c + QPointF(-4, -4);
    p.setPen(QPen(QColor(60, 40, 20), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(7, 7), lens + QPointF(15, 15));
    p.setPen(QPen(Qt::white, 3.2));
    p.setBrush(QColor(210, 236, 255, 150));
    p.drawEllipse(lens, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(lens.x() - 6, lens.y() - 7, 7, 4));
    // The button's shine.
    QPainterPath shine;
    shine.addEllipse(QRectF(c.x() - 15, c.y() - r + 2, 30, 14));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(shine);
    p.restore();
}

} // namespace

QImage PaintWebPage(int scale)
{
    QImage img = NewImage(QSize(W, H), scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintBand(p);
    DrawEmblem(p);
    DrawBrand(p);
    DrawAddressBed(p);
    DrawSearchButton(p);
    return img;
}

} // namespace artgen
