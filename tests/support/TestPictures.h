// Picture files of a given size and kind for the tests, each filled with a pattern that
// shows whether it was stretched or cut.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QtEndian>

// A picture of `size` in `colour`, with a green dotted line across its middle.
inline QImage testImage(QSize size, QColor colour = QColor(200, 60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int x = 0; x < size.width(); x += 7)
        image.setPixel(x, size.height() / 2, qRgb(10, 200, 30));
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// True when `bytes` are a 24-bit BMP of `size`.
inline bool isBmp24(const QByteArray& bytes, QSize size)
{
    if (!bytes.startsWith("BM") || bytes.size() < 54)
        return false;
    return qFromLittleEndian<quint16>(bytes.constData() + 28) == 24 &&
           QImage::fromData(bytes, "BMP").size() == size;
}
