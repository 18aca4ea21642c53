// The title banner and the ornaments of the read-me: a frame of temple friezes with signs
// in the manner of hieroglyphs (an ankh, an eye, a feather, a sun with wings, water, a
// bird), all in the document's orange on black.
#include "Document.h"

#include "Lettering.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace readmegen {

namespace {

// Paints the title banner and the dividers as vector strokes on the painter the caller passes in.
// DrawBanner works from the outside in: a double frame, two friezes, then three lines of
// lettering. DrawOrnament breaks a horizontal line around one sign, or around three when closing.
// Both end in DrawSign, which uses the pen and brush it finds, so the pen must be set beforehand,
// and a brush left set would fill the signs. Both save the painter first and restore it last, so
// no pen, font or brush leaks to the caller.
enum class Sign { Ankh, Eye, Feather, WingedSun, Water, Bird };

// One sign drawn with strokes in a square cell at `c`, `s` pixels high.
void DrawSign(QPainter& p, Sign sign, QPointF c, qreal s)
{
    // All strokes gather in one path around the centre `c`, with y growing downwards. Each
    // separate stroke needs its own moveTo, or it would be joined to the one before.
    QPainterPath path;
    const qreal h = s / 2;
    switch (sign) {
    case Sign::Ankh:
        path.addEllipse(QPointF(c.x(), c.y() - h * 0.45), h * 0.28, h * 0.4);
        path.moveTo(c.x() - h * 0.5, c.y() + h * 0.05);
        path.lineTo(c.x() + h * 0.5, c.y() + h * 0.05);
        path.moveTo(c.x(), c.y() - h * 0.05);
        path.lineTo(c.x(), c.y() + h);
        break;
    case Sign::Eye:
        path.moveTo(c.x() - h, c.y());
        path.quadTo(c.x(), c.y() - h * 0.8, c.x() + h, c.y());
        path.quadTo(c.x(), c.y() + h * 0.6, c.x() - h, c.y());
        path.addEllipse(c, h * 0.22, h * 0.22);
        path.moveTo(c.x() - h * 0.1, c.y() + h * 0.3);
        path.quadTo(c.x() - h * 0.2, c.y() + h * 0.9, c.x() - h * 0.6, c.y() + h * 0.8);
        path.moveTo(c.x() - h * 0.8, c.y() - h * 0.55);
        path.quadTo(c.x(), c.y() - h, c.x() + h * 0.9, c.y() - h * 0.5);
        break;
    case Sign::Feather:
        path.moveTo(c.x(), c.y() + h);
        path.quadTo(c.x() + h * 0.5, c.y(), c.x() + h * 0.1, c.y() - h);
        path.quadTo(c.x() - h * 0.45, c.y() - h * 0.1, c.x(), c.y() + h * 0.6);
        path.moveTo(c.x() + h * 0.05, c.y() - h * 0.6);
        path.lineTo(c.x() + h * 0.05, c.y() + h);
        break;
    case Sign::WingedSun:
        path.addEllipse(c, h * 0.3, h * 0.3);
        // `side` mirrors the wing. Lower feathers are shorter: the tips lie 1.0, 0.85 and 0.7 of h
        // from the centre.
        for (int side : {-1, 1}) {
            for (int f = 0; f < 3; ++f) {
                path.moveTo(c.x() + side * h * 0.35, c.y() - h * 0.05 + f * h * 0.15);
                path.quadTo(c.x() + side * h * 0.7, c.y() - h * 0.35 + f * h * 0.1,
                            c.x() + side * h * (1.0 - f * 0.15), c.y() - h * 0.2 + f * h * 0.2);
            }
        }
        break;
    case Sign::Water:
        for (int row = 0; row < 2; ++row) {
            const qreal y = c.y() - h * 0.2 + row * h * 0.45;
            path.moveTo(c.x() - h, y);
            // Six turning points, h / 3 apart and alternately above and below the row, run from
            // -0.83 h to 0.83 h; the line starts and ends level at the full width.
            for (int k = 0; k < 6; ++k)
                path.lineTo(c.x() - h + (k + 0.5) * h / 3, y + ((k % 2) ? h * 0.2 : -h * 0.2));
            path.lineTo(c.x() + h, y);
        }
        break;
    case Sign::Bird:
        path.moveTo(c.x() - h * 0.7, c.y() + h * 0.1);
        path.quadTo(c.x() - h * 0.2, c.y() - h * 0.2, c.x() + h * 0.1, c.y() - h * 0.55);
        path.addEllipse(QPointF(c.x() + h * 0.25, c.y() - h * 0.6), h * 0.15, h * 0.15);
        path.moveTo(c.x() + h * 0.4, c.y() - h * 0.62);
        path.lineTo(c.x() + h * 0.6, c.y() - h * 0.5);
        path.moveTo(c.x() - h * 0.7, c.y() + h * 0.1);
        path.quadTo(c.x() + h * 0.1, c.y() + h * 0.5, c.x() + h * 0.25, c.y() - h * 0.3);
        path.moveTo(c.x() - h * 0.1, c.y() + h * 0.35);
        path.lineTo(c.x() - h * 0.2, c.y() + h);
        path.moveTo(c.x() + h * 0.1, c.y() + h * 0.3);
        path.lineTo(c.x() + h * 0.1, c.y() + h);
        break;
    }
    p.drawPath(path);
}

// A frieze of signs along `row`, framed by two rules.
void DrawFrieze(QPainter& p, const QRectF& row)
{
    p.setPen(QPen(DimColour(), 1.5));
    p.drawLine(row.topLeft(), row.topRight());
    p.drawLine(row.bottomLeft(), row.bottomRight());
    const Sign order[] = {Sign::Ankh,      Sign::Eye,   Sign::Feather,
                          Sign::WingedSun, Sign::Water, Sign::Bird};
    const qreal cell = row.height();
    // As many signs as fit at 1.3 heights each, then `step` spreads them over the whole width. A
    // row 800 wide and 34 high takes int(800 / 44.2) = 18 signs, 44.4 apart. A row narrower than
    // one such cell keeps its rules but gets no signs.
    const int count = int(row.width() / (cell * 1.3));
    const qreal step = row.width() / count;
    p.setPen(QPen(TextColour(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half a step is left free at both ends. The 6 must match the length of `order`.
    for (int i = 0; i < count; ++i)
        DrawSign(p, order[i % 6], QPointF(row.left() + step * (i + 0.5), row.center().y()),
                 cell * 0.62);
}

// Text with a soft glow of its own colour behind it.
void DrawGlowingText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                     const QColor& colour)
{
    // The text becomes an outline so that one shape can be both stroked for the glow and filled
    // for the letters.
    const QPainterPath path = artgen::FitInto(artgen::TextPath(text, font), box, 1.0);
    // The strokes of 9, 6 and 3 pixels overlap, so the glow builds up towards the letters: about
    // 11 % opaque at the rim, where only the widest reaches, and about 29 % beside the outline,
    // where all three lie.
    for (int w = 9; w >= 3; w -= 3) {
        QColor glow = colour;
        glow.setAlpha(28);
        p.setPen(QPen(glow, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The fill goes last, covering the inner half of the strokes. Pen and brush stay changed
    // afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

} // namespace

void DrawBanner(QPainter& p, const QRect& area, const QStringList& lines)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(area).adjusted(24, 20, -24, -14);
    p.setPen(QPen(DimColour(), 2));
    p.drawRect(frame);
    p.setPen(QPen(DimColour(), 1));
    p.drawRect(frame.adjusted(6, 6, -6, -6));
    // The friezes must come before the lettering, whose fill brush stays set and would fill the
    // signs.
    DrawFrieze(p, QRectF(frame.left() + 16, frame.top() + 16, frame.width() - 32, 34));
    DrawFrieze(p, QRectF(frame.left() + 16, frame.bottom() - 50, frame.width() - 32, 34));

    // The text area keeps 12 pixels clear of both friezes. The lines sit at fixed offsets from its
    // top and end at 146, so `area` must be at least 304 high (146 + 124 + 34) to keep that
    // distance below.
    const QRectF inner(frame.left() + 30, frame.top() + 62, frame.width() - 60,
                       frame.height() - 124);
    QFont title = artgen::SerifFont(66, true);
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    // value() gives an empty string when the list is too short, where indexing would be out of
    // range.
    DrawGlowingText(p, lines.value(0), title, QRectF(inner.left(), inner.top(), inner.width(), 72),
                    HeadingColour());
    QFont subtitle = artgen::SerifFont(34);
    subtitle.setItalic(true);
    DrawGlowingText(p, lines.value(1), subtitle,
                    QRectF(inner.left(), inner.top() + 76, inner.width(), 40), TextColour());
    QFont tagline = artgen::SansFont(15, true);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    // This line is drawn as plain text without a glow, so its font and pen have to be set on the
    // painter itself.
    p.setFont(tagline);
    p.setPen(TextColour());
    p.drawText(QRectF(inner.left(), inner.top() + 122, inner.width(), 24), Qt::AlignCenter,
               lines.value(2));
    p.restore();
}

void DrawOrnament(QPainter& p, const QRect& area, bool closing)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(area).center();
    const qreal s = area.height();
    p.setPen(QPen(DimColour(), 1.5));
    // Half the opening in the line. When closing, the outer signs reach 1.3 + 0.4 = 1.7 s from the
    // centre, so 2.2 s leaves half a height free; the single eye reaches 0.45 s.
    const qreal gap = closing ? s * 2.2 : s;
    // The lines start 15 % in from the edges, so 35 % of the width must exceed `gap`: a closing
    // ornament 40 high needs more than 251 pixels.
    p.drawLine(QPointF(area.left() + area.width() * 0.15, c.y()), QPointF(c.x() - gap, c.y()));
    p.drawLine(QPointF(c.x() + gap, c.y()), QPointF(area.right() - area.width() * 0.15, c.y()));
    p.setPen(QPen(TextColour(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (closing) {
        DrawSign(p, Sign::Feather, QPointF(c.x() - s * 1.3, c.y()), s * 0.8);
        DrawSign(p, Sign::WingedSun, c, s);
        DrawSign(p, Sign::Ankh, QPointF(c.x() + s * 1.3, c.y()), s * 0.8);
    } else {
        DrawSign(p, Sign::Eye, c, s * 0.9);
    }
    p.restore();
}

} // namespace readmegen
