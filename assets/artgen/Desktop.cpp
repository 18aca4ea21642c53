// The desktop: a sheet of old paper on the explorer's desk with the fourteen icons
// painted on it, each exactly under its hot-spot, among a compass, spectacles and a rope.
// The strip along the bottom left stays calm and a shade darker: the white hover caption
// is written there.
#include "Pictures.h"

#include "Canvas.h"
#include "DesktopIcons.h"
#include "Lettering.h"
#include "Paper.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr int W = 642, H = 482;

struct Placed {
    QRectF rect; // the hot-spot, in desktop pixels
    void (*draw)(QPainter&, const QRectF&);
};

// Paints one object on its own layer, then lays it on the sheet with a soft shadow and
// a little of the paper's grain, so it looks painted on rather than pasted.
void Lay(QImage& sheet, const QRectF& at, void (*draw)(QPainter&, const QRectF&), quint32 seed,
         qreal lift = 3)
{
    const int m = 16;
    QImage layer =
        NewLayer(QSize(int(at.width()) + 2 * m, int(at.height()) + 2 * m), ScaleOf(sheet));
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(m, m);
        draw(p, QRectF(0, 0, at.width(), at.height()));
    }
    AddGrain(layer, 0.10, seed);
    QPainter p(&sheet);
    p.translate(at.left() - m, at.top() - m);
    DrawWithShadow(p, layer, QPointF(lift * 0.7, lift), int(lift * 1.6) + 2,
                   QColor(70, 40, 14, 125));
}

// A few lines of faded handwriting in the open middle of the sheet.
void DrawNotes(QImage& sheet)
{
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const QString lines[] = {
        QStringLiteral("Third day past the cataract. The river bends twice,"),
        QStringLiteral("then the blue stone shows the way down..."),
        QStringLiteral("- K. V."),
    };
    const QFont font = ScriptFont(17);
    QColor ink(92, 54, 30, 120);
    for (int i = 0; i < 3; ++i) {
        QPainterPath line = TextPath(lines[i], font);
        line.translate(i == 2 ? 300 : 40 + i * 14, 300 + i * 22);
        p.fillPath(Wobble(line, 1.0, 300 + quint32(i)), ink);
    }
    // An old ink blot.
    QRadialGradient blot(QPointF(404, 168), 9);
    blot.setColorAt(0, QColor(50, 30, 24, 110));
    blot.setColorAt(0.7, QColor(50, 30, 24, 70));
    blot.setColorAt(1, QColor(50, 30, 24, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blot);
    p.drawEllipse(QPointF(404, 168), 9, 7);
    p.drawEllipse(QPointF(417, 174), 2.5, 2.5);
}

// The darker band under the hover caption: the sheet's lower edge, browned with age.
void DarkenCaptionStrip(QImage& sheet)
{
    QPainter p(&sheet);
    QLinearGradient fall(0, 438, 0, H);
    fall.setColorAt(0, QColor(60, 34, 14, 0));
    fall.setColorAt(0.35, QColor(60, 34, 14, 110));
    fall.setColorAt(1, QColor(50, 28, 10, 170));
    p.fillRect(QRectF(0, 438, W, H - 438), fall);
}

} // namespace

QImage PaintDesktop(int scale)
{
    QImage sheet = NewImage(QSize(W, H), scale, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(120, 86, 52));
    QPainterPath whole;
    whole.addRect(QRectF(0, 0, W, H));
    PaintPaper(sheet, whole, {QColor(238, 222, 184), QColor(168, 124, 74), 0.55, 34, 1871});
    DrawNotes(sheet);
    DarkenCaptionStrip(sheet);

    Lay(sheet, QRectF(510, 22, 116, 116), DrawCompass, 21, 4);
    Lay(sheet, QRectF(150, 178, 190, 80), DrawSpectacles, 22, 4);
    Lay(sheet, QRectF(470, 262, 172, 176), DrawRopeCoil, 23, 3);

    const Placed icons[] = {
        {{14, 17, 49, 49}, DrawLetterTile},      // calendarIcon
        {{80, 14, 41, 41}, DrawCalculator},      // calculatorIcon
        {{139, 16, 41, 49}, DrawNotepad},        // notepadIcon
        {{192, 8, 49, 49}, DrawPostEnvelope},    // postIcon
        {{248, 14, 57, 57}, DrawDeskGlobe},      // webIcon
        {{312, 52, 41, 49}, DrawFilingCabinet},  // documentsIcon
        {{360, 13, 57, 57}, DrawCardboardBox},   // recycleBinIcon
        {{360, 88, 57, 57}, DrawBrushCup},       // paintIcon
        {{438, 113, 57, 57}, DrawTypewriterKey}, // keyTweakIcon
        {{444, 188, 51, 51}, DrawPrintedPage},   // readMeIcon
        {{15, 368, 49, 49}, DrawPortraitIcon},   // gameIcon
        {{88, 368, 57, 65}, DrawPalaceBox},      // princeOfPersiaIcon
        {{166, 347, 57, 65}, DrawBoulderBox},    // rickDangerousIcon
        {{258, 357, 49, 49}, DrawJewelBox},      // jewelQuestIcon
    };
    quint32 seed = 100;
    for (const Placed& icon : icons)
        Lay(sheet, icon.rect, icon.draw, seed++);
    return sheet.convertToFormat(QImage::Format_RGB32);
}

} // namespace artgen
