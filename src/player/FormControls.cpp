/*
 * Builds labels, buttons and group boxes in one call each: kit::Place gets the widget with its
 * name and geometry, then the Tahoma font is set. NewLabel passes a size of 1 x 1 and leaves the
 * real one to FitToText, which measures with the label's current font, so the font has to be set
 * first.
 */
#include "player/FormControls.h"

#include "kit/Controls.h"
#include "kit/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace player {

QLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& text, bool bold)
{
    auto* label = kit::Place(new QLabel(text, parent), name, QRect(at, QSize(1, 1)));
    label->setFont(kit::Tahoma(11, bold));
    label->setTextFormat(Qt::PlainText);
    FitToText(label);
    return label;
}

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
    // QLabel draws plain text in the palette's WindowText colour; changing a copy keeps the other
    // roles.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QPushButton* NewButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                       bool bold)
{
    auto* button = kit::Place(new QPushButton(text, parent), name, geometry);
    button->setFont(kit::Tahoma(11, bold));
    // Otherwise a dialog could make this the button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* box = kit::Place(new QGroupBox(caption, parent), name, geometry);
    box->setFont(kit::Tahoma(11));
    return box;
}

} // namespace player
