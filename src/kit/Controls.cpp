/*
 * Builds labels, buttons and group boxes at given places, each owned by its parent. Every label
 * starts in MakePlainLabel; it is then either fitted to its text or kept at the given rectangle,
 * with its alignment set and, for a text block, wrapping turned on.
 */
#include "kit/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kit {

namespace {

QLabel* MakePlainLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                       const QFont& font, const QColor& colour)
{
    auto* label = Place(new QLabel(parent), name, geometry);
    // Plain before the text is set: a text that looks like markup is never parsed as such.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (colour.isValid())
        SetTextColour(label, colour);
    label->setText(text);
    return label;
}

} // namespace

QLabel* MakeFittedLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
                        const QFont& font, const QColor& colour)
{
    // The 1 x 1 size is a placeholder until FitToText measures the text in its font.
    QLabel* label = MakePlainLabel(parent, name, QRect(at, QSize(1, 1)), text, font, colour);
    FitToText(label);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                  const QFont& font, const QColor& colour)
{
    QLabel* label = MakePlainLabel(parent, name, geometry, text, font, colour);
    // QLabel centres text vertically by default, which would lower it in a taller rectangle.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* MakeTextBlock(QWidget* parent, const char* name, QRect geometry, const QString& text,
                      const QFont& font, const QColor& colour)
{
    QLabel* label = MakeLabel(parent, name, geometry, text, font, colour);
    label->setWordWrap(true);
    return label;
}

// Measures once: a later change of text or font needs another call. Lines break only where the
// text itself breaks them.
void FitToText(QLabel* label)
{
    // An empty label is sized by rules of its own.
    if (label->text().isEmpty()) {
        label->adjustSize();
        return;
    }
    // QLabel's own measure of plain text: left-aligned within 2000 x 2000 pixels.
    label->resize(label->fontMetrics()
                      .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, label->text())
                      .size());
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    // Without a colour group this covers the disabled state too, so a disabled label keeps the
    // colour.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                        const QFont& font)
{
    auto* button = Place(new QPushButton(text, parent), name, geometry);
    button->setFont(font);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could press this
    // one.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        const QFont& font)
{
    auto* box = Place(new QGroupBox(caption, parent), name, geometry);
    box->setFont(font);
    return box;
}

} // namespace kit
