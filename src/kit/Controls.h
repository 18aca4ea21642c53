// Small helpers for building a window's controls in code, each named and at its fixed
// pixel place: labels, buttons, group boxes and bevels.
#pragma once

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QString>

class QFont;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kit {

// Names `control` (its objectName, which tests find it by) and puts it at `geometry`, in
// its parent's client coordinates.
template <typename Control> Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Labels show plain text: a text from outside (a settings value, a server's answer) shows
// as it is, never as markup. One given a valid `colour` draws its text in it, whatever
// the window's colours; any other in the window's text colour.

// A label of one line whose top left corner is `at`, sized to its text (FitToText).
QLabel* MakeFittedLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
                        const QFont& font, const QColor& colour = {});
// A label in the box `geometry`, its text from the box's top left corner.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                  const QFont& font, const QColor& colour = {});
// The same with its text wrapped at the box's width.
QLabel* MakeTextBlock(QWidget* parent, const char* name, QRect geometry, const QString& text,
                      const QFont& font, const QColor& colour = {});

// Sizes a label of one line of plain text to its text, exactly as QLabel::adjustSize does,
// but with one layout of the text where QLabel makes three (its size hints for no width,
// for any width and for the least width). The windows size dozens of labels as they are
// built, before the tablet first shows.
void FitToText(QLabel* label);
// Gives a label a text colour of its own.
void SetTextColour(QLabel* label, const QColor& colour);

// A push button that Enter does not press for being the dialog's default.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                        const QFont& font);
// A group box with its caption in `font`. Its children take `font` too unless they are
// given their own.
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        const QFont& font);

// An etched rectangle, or with `topLine` only the etched line along the top edge, as a
// bevel of the classic Windows look draws them. It takes no clicks: what lies under it
// does.
inline QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry, bool topLine = false)
{
    auto* bevel = Place(new QFrame(parent), name, geometry);
    bevel->setFrameShape(topLine ? QFrame::HLine : QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setMidLineWidth(0);
    if (topLine) // the line lies along the top, not in the middle of the bevel's box
        bevel->setFrameRect(QRect(0, 0, geometry.width(), 2));
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}

} // namespace kit
