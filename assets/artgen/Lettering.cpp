// Font choice with fallbacks, and outlines that look drawn by hand.
#include "Lettering.h"

#include "Noise.h"

#include <QFontDatabase>
#include <QPainter>

namespace artgen {

namespace {

// Picks fonts from preference lists, turns text into outlines, and fits, roughens and inks those
// outlines. Text becomes a path at the origin first, then is scaled or moved into place, and only
// then painted, so its final size comes from the path and not from the font size. Here the first
// installed family wins; with none installed the whole list stays set and Qt substitutes a font.
// The size is rounded and held to at least 1, because Qt rejects a pixel size of zero.
QFont FirstInstalled(const QStringList& families, qreal pixelSize)
{
    QFont font;
    font.setFamilies(families);
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont ScriptFont(qreal pixelSize)
{
    return FirstInstalled({"Z003", "URW Chancery L", "DejaVu Serif"}, pixelSize);
}

QFont SerifFont(qreal pixelSize, bool bold)
{
    QFont font = FirstInstalled({"C059", "P052", "URW Bookman", "DejaVu Serif"}, pixelSize);
    font.setBold(bold);
    return font;
}

QFont SansFont(qreal pixelSize, bool bold)
{
    QFont font = FirstInstalled({"DejaVu Sans", "Nimbus Sans"}, pixelSize);
    font.setBold(bold);
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box, qreal maxScale)
{
    const QRectF bounds = path.boundingRect();
    // Keeps the division below from meeting a zero width or height; such a path comes back neither
    // scaled nor moved.
    if (bounds.isEmpty())
        return path;
    const qreal scale =
        qMin(maxScale, qMin(box.width() / bounds.width(), box.height() / bounds.height()));
    // Applied to points in reverse order: centre on the origin, scale, move to the box. Bounds of
    // 200 by 50 in a box of 100 by 40 give a scale of 0.5.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QPainterPath Wobble(const QPainterPath& path, qreal amount, quint32 seed)
{
    QPainterPath out = path;
    for (int i = 0; i < out.elementCount(); ++i) {
        const QPainterPath::Element e = out.elementAt(i);
        // Noise of 0.5 means no shift; 0.8 with an amount of 1.6 moves the point by 0.96. Curve
        // control points are moved as well, and the second seed keeps the two directions from
        // shifting alike.
        const double dx = Noise2(e.x * 0.06, e.y * 0.06, seed) - 0.5;
        const double dy = Noise2(e.x * 0.06, e.y * 0.06, seed + 7) - 0.5;
        out.setElementPositionAt(i, e.x + 2 * amount * dx, e.y + 2 * amount * dy);
    }
    return out;
}

void DrawInk(QPainter& p, const QPainterPath& path, const QColor& ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor bleed = ink;
    // This replaces the ink's own alpha. The bleed is wider than the rim, so a faint edge remains
    // outside it.
    bleed.setAlpha(50);
    p.setPen(QPen(bleed, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(ink.darker(150), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(path);
    p.restore();
}

void DrawServiceName(QPainter& p, const QString& word, qreal pixelSize, QPointF baseline,
                     const QRectF& tag, const TagColours& colours)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont bold = SansFont(pixelSize, true);
    bold.setItalic(true);
    QPainterPath orb = TextPath(QStringLiteral("ORB"), bold);
    QPainterPath rest = TextPath(word, bold);
    orb.translate(baseline);
    // The first word must already be in place, since its right edge positions this one.
    rest.translate(orb.boundingRect().right() + 1, baseline.y());
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Both white outlines go down before either fill, or the second would cut into the first
    // word's letters.
    p.drawPath(orb);
    p.drawPath(rest);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 60, 130));
    p.drawPath(orb);
    p.setBrush(QColor(30, 130, 210));
    p.drawPath(rest);
    const QRectF box(rest.boundingRect().right() + 7, tag.top(), tag.width(), tag.height());
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    p.setPen(QPen(colours.rim, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(
        FitInto(TextPath(QStringLiteral("LIVE"), SansFont(16, true)), box.adjusted(6, 4, -6, -4)));
    p.restore();
}

} // namespace artgen
