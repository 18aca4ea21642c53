// The hand cursor shown over everything clickable on the tablet: a white hand with a
// dark outline, index finger up, its tip on pixel (6, 0), the cursor's hot spot.
#include "Pictures.h"

#include "Canvas.h"

#include <QPainterPath>

namespace artgen {

namespace {

QPainterPath Finger(qreal left, qreal top, qreal right, qreal bottom)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), (right - left) / 2,
                        (right - left) / 2);
    return path;
}

QPainterPath Hand()
{
    QPainterPath hand = Finger(3.5, 0.5, 9.5, 17); // the index finger, pointing up
    hand = hand.united(Finger(9.5, 9.5, 14, 19));
    hand = hand.united(Finger(14, 10.5, 18.5, 20));
    hand = hand.united(Finger(18.5, 12, 22.8, 21));
    // The thumb, resting along the index finger's root.
    QPainterPath thumb;
    thumb.moveTo(4, 14);
    thumb.cubicTo(2, 13, 0.5, 14.5, 1.2, 16.8);
    thumb.lineTo(4.5, 23);
    thumb.lineTo(8, 22);
    thumb.closeSubpath();
    hand = hand.united(thumb);
    // Palm down to the wrist.
    QPainterPath palm;
    palm.moveTo(3.5, 15);
    palm.lineTo(22.8, 16);
    palm.cubicTo(23.2, 22, 21, 25.5, 19.5, 26.5);
    palm.lineTo(8, 26.5);
    palm.cubicTo(6, 25, 4.5, 22, 3.5, 19);
    palm.closeSubpath();
    hand = hand.united(palm);
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(7.5, 26, 12.5, 5.5), 1, 1);
    return hand.united(cuff).simplified();
}

} // namespace

QImage PaintHandCursor(int scale)
{
    QImage img = NewLayer(QSize(32, 32), scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath hand = Hand();
    // A faint shadow so the hand stands off light pictures.
    p.fillPath(hand.translated(1.2, 1.2), QColor(0, 0, 0, 70));
    QLinearGradient skin(0, 0, 24, 0);
    skin.setColorAt(0, Qt::white);
    skin.setColorAt(0.7, QColor(250, 250, 250));
    skin.setColorAt(1, QColor(214, 216, 222));
    p.setPen(QPen(QColor(16, 16, 20), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    p.drawPath(hand);
    // The creases between the folded fingers, and the cuff's seam.
    p.setPen(QPen(QColor(16, 16, 20), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 12.5), QPointF(9.5, 16));
    p.drawLine(QPointF(14, 13), QPointF(14, 17));
    p.drawLine(QPointF(18.5, 14.5), QPointF(18.5, 18));
    p.drawLine(QPointF(8, 26.5), QPointF(19.5, 26.5));
    p.setPen(QPen(QColor(170, 174, 184), 0.8));
    p.drawLine(QPointF(7.5, 21), QPointF(7, 24));
    return img;
}

} // namespace artgen
