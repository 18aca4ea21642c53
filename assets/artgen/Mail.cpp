// The mail screen's background: a light sky with a few clouds fading to white, the mail
// service's logo top left, and two white sheets where the letters are written, with the
// senders' pictures beside them. The first letter is drawn straight over this picture,
// so its sheet stays plain white.
#include "Pictures.h"

#include "Canvas.h"
#include "Figures.h"
#include "Lettering.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr int W = 642, H = 482;

void PaintSky(QImage& img)
{
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(110, 172, 232));
    sky.setColorAt(0.10, QColor(168, 208, 244));
    sky.setColorAt(0.30, QColor(228, 240, 252));
    sky.setColorAt(0.55, QColor(250, 252, 255));
    sky.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 0, W, H), sky);
    // Soft clouds drifting along the top: round puffs on a flat base, shaded underneath.
    QImage clouds = NewLayerLike(img);
    {
        QPainter c(&clouds);
        c.setRenderHint(QPainter::Antialiasing);
        c.setPen(Qt::NoPen);
        Rng rng(616);
        const QPointF places[] = {{350, 30}, {452, 22}, {566, 34}, {628, 18}};
        for (const QPointF& base : places) {
            const qreal width = rng.Uniform(60, 90);
            c.save();
            c.setClipRect(QRectF(base.x() - width, 0, 2 * width, base.y() + 4));
            for (int puff = 0; puff < 9; ++puff) {
                const qreal t = puff / 8.0 * 2 - 1; // -1 .. 1 across the cloud
                const qreal r = (1 - 0.55 * t * t) * rng.Uniform(13, 19);
                c.setBrush(QColor(255, 255, 255, 215));
                c.drawEllipse(QPointF(base.x() + t * width * 0.75, base.y() - r * 0.5), r,
                              r * 0.85);
            }
            c.restore();
        }
        c.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QLinearGradient shade(0, 0, 0, 40);
        shade.setColorAt(0, QColor(255, 255, 255));
        shade.setColorAt(1, QColor(196, 214, 236));
        c.fillRect(QRect(0, 0, W, H), shade);
    }
    Blur(clouds, 4);
    p.drawImage(0, 0, clouds);
}

void DrawLogo(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The orb: a glossy azure sphere with a letter on it.
    const QPointF c(26, 23);
    QRadialGradient glass(c + QPointF(-5, -7), 24);
    glass.setColorAt(0, QColor(170, 226, 255));
    glass.setColorAt(0.5, QColor(40, 140, 220));
    glass.setColorAt(1, QColor(10, 60, 130));
    p.setPen(QPen(QColor(12, 50, 100), 1.2));
    p.setBrush(glass);
    p.drawEllipse(c, 18, 18);
    p.translate(c);
    p.rotate(-10);
    DrawEnvelope(p, QRectF(-9.5, -6.5, 19, 13), QColor(250, 250, 255), QColor(230, 120, 30));
    p.rotate(10);
    p.translate(-c);
    QPainterPath shine;
    shine.addEllipse(QRectF(c.x() - 12, c.y() - 16, 22, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(shine);
    // The name: "ORBmail" in bold, "LIVE" on an orange tag.
    DrawServiceName(p, QStringLiteral("mail"), 26, QPointF(52, 33), QRectF(0, 12, 52, 22),
                    {QColor(255, 186, 80), QColor(230, 110, 20), QColor(170, 70, 10)});
    p.restore();
}

// A sheet of white paper lifted a little off the sky.
void Sheet(QPainter& p, const QRectF& r)
{
    QImage shadow = NewLayer(QSize(W, H), ScaleOf(p));
    {
        QPainter s(&shadow);
        s.fillRect(r.translated(2, 3), QColor(40, 80, 130, 70));
    }
    Blur(shadow, 6);
    p.drawImage(0, 0, shadow);
    p.fillRect(r, Qt::white);
}

void DrawSpeechAvatar(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(r.topLeft(), r.bottomLeft());
    tile.setColorAt(0, QColor(120, 190, 245));
    tile.setColorAt(1, QColor(30, 110, 200));
    p.setPen(QPen(QColor(20, 70, 140), 1.0));
    p.setBrush(tile);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(r.left() + 6, r.top() + 7, r.width() - 12, r.height() - 19), 9, 9);
    QPainterPath tail;
    tail.moveTo(r.left() + 13, r.bottom() - 14);
    tail.lineTo(r.left() + 10, r.bottom() - 5);
    tail.lineTo(r.left() + 21, r.bottom() - 13);
    bubble = bubble.united(tail);
    p.setPen(QPen(QColor(20, 70, 140), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 210));
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(r.center().x() + i * 7, r.top() + 7 + (r.height() - 19) / 2), 2.4,
                      2.4);
    p.restore();
}

void DrawSmallPortrait(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(150, 205, 245));
    sky.setColorAt(1, QColor(40, 120, 200));
    p.fillPath(frame, sky);
    p.setClipPath(frame);
    DrawHeroine(p, QRectF(r.left() - 3, r.top() + 3, r.width() + 6, r.width() + 6), false);
    p.setClipping(false);
    p.setPen(QPen(QColor(20, 70, 140), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.restore();
}

} // namespace

QImage PaintMail(int scale)
{
    QImage img = NewImage(QSize(W, H), scale, QImage::Format_ARGB32_Premultiplied);
    PaintSky(img);
    QPainter p(&img);
    DrawLogo(p);
    Sheet(p, QRectF(55, 84, 535, 166));
    Sheet(p, QRectF(55, 284, 535, 166));
    DrawSpeechAvatar(p, QRectF(8, 85, 40, 40));
    DrawSmallPortrait(p, QRectF(7, 284, 40, 48));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace artgen
