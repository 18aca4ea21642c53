// Paints the default portraits: a sandy backdrop, a face with hair that tells the two
// apart, and a caption strip so nobody mistakes them for real game art.
#include "Portrait.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

void paintBackdrop(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0xf1, 0xe2, 0xbd));
    sky.setColorAt(1.0, QColor(0xc7, 0xa2, 0x62));
    p.fillRect(0, 0, kWidth, kHeight, sky);
}

void paintHairBehind(QPainter& p, Sitter sitter)
{
    if (sitter != Sitter::Female)
        return;
    // Long hair falls behind the head down to the shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x2c, 0x17));
    p.drawRoundedRect(QRectF(50, 20, 60, 78), 26, 26);
}

void paintBody(QPainter& p, Sitter sitter)
{
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x18), 1.5));
    p.setBrush(sitter == Sitter::Female ? QColor(0x2f, 0x7f, 0x86) : QColor(0x8a, 0x6d, 0x3b));
    p.drawEllipse(QRectF(30, 88, 100, 70));
    // Neck.
    p.setBrush(QColor(0xe0, 0xb0, 0x8a));
    p.drawRect(QRectF(72, 72, 16, 20));
}

void paintFace(QPainter& p, Sitter sitter)
{
    const QColor ink(0x3b, 0x2a, 0x18);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(0xf0, 0xc4, 0x9c));
    p.drawEllipse(QRectF(57, 24, 46, 56));

    // Hair on top of the head: a fringe for her, a short crop for him.
    p.setPen(Qt::NoPen);
    p.setBrush(sitter == Sitter::Female ? QColor(0x4a, 0x2c, 0x17) : QColor(0x2b, 0x1d, 0x12));
    QPainterPath hair;
    if (sitter == Sitter::Female) {
        hair.moveTo(56, 48);
        hair.cubicTo(54, 14, 106, 14, 104, 48);
        hair.cubicTo(96, 34, 74, 30, 56, 48);
    } else {
        hair.moveTo(57, 44);
        hair.cubicTo(56, 16, 104, 16, 103, 44);
        hair.cubicTo(96, 32, 64, 32, 57, 44);
    }
    p.drawPath(hair);

    // Eyes, brows and a smile.
    p.setBrush(ink);
    p.drawEllipse(QPointF(71, 52), 2.6, 3.2);
    p.drawEllipse(QPointF(89, 52), 2.6, 3.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, sitter == Sitter::Male ? 2.2 : 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 45), QPointF(75, 44));
    p.drawLine(QPointF(85, 44), QPointF(94, 45));
    p.setPen(QPen(QColor(0xa0, 0x3c, 0x32), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(70, 58, 20, 12), 200 * 16, 140 * 16);
}

void paintCaption(QPainter& p, Sitter sitter)
{
    const QRectF strip(0, kHeight - 20, kWidth, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRect(strip);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(strip, Qt::AlignCenter,
               sitter == Sitter::Female ? QStringLiteral("Demo: female")
                                        : QStringLiteral("Demo: male"));
}

} // namespace

QImage paintPortrait(Sitter sitter)
{
    // RGB32 has no alpha channel, so the bitmap writer makes a plain 24-bit file.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p);
    paintHairBehind(p, sitter);
    paintBody(p, sitter);
    paintFace(p, sitter);
    paintCaption(p, sitter);
    return image;
}

QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace demo
