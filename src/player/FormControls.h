// Small builders for the player windows' controls, each placed at its pixel position
// in the window's Tahoma font.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace player {

inline const QColor kNavy(0, 0, 128);
inline const QColor kRed(255, 0, 0);

// A label that sizes itself to its text; only its top-left corner is given.
QLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
                 bool bold = false);
// Sizes a label of one line of plain text to its text, exactly as QLabel::adjustSize does,
// but with one layout of the text where QLabel makes three (its size hints for no width,
// for any width and for the least width). The windows size dozens of labels as they are
// built, before the tablet first shows.
void FitToText(QLabel* label);
// Gives a label a text colour of its own.
void SetTextColour(QLabel* label, const QColor& colour);
QPushButton* NewButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                       bool bold = true);
QGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption);

} // namespace player
