// A plain magenta window behind the tablet: whatever of it shows through the tablet's
// outline is see-through there.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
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
