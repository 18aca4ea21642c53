// A plain magenta window behind the tablet: whatever of it shows through the tablet's
// outline is see-through there.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QWidget>

class Backdrop : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
};

// True for a pixel of the backdrop.
inline bool IsMagenta(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

// The magenta a compositor paints behind every window (Weston's background in the tests).
inline constexpr QRgb kMagentaBackground = qRgb(255, 0, 255);

// The smallest rectangle around everything in a screenshot that is not exactly the
// magenta background.
inline QRect DrawnOverMagenta(const QImage& shot)
{
    QRect drawn;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        int left = -1, right = -1;
        for (int x = 0; x < shot.width(); ++x)
            if ((line[x] & 0xffffff) != (kMagentaBackground & 0xffffff)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        if (left >= 0)
            drawn |= QRect(left, y, right - left + 1, 1);
    }
    return drawn;
}
