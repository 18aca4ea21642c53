// The pointing-hand cursor shown over every clickable hot-spot of the tablet.
#pragma once

class QWidget;

namespace kit {

// Loads the hand cursor from the program's own resources (hot spot at the fingertip,
// 6, 0). A missing resource leaves no hand cursor, and hot-spots keep the arrow.
void InstallHandCursor();

// True once InstallHandCursor has found the cursor.
bool HandCursorInstalled();

// Gives `control` the hand cursor, or the default arrow when none is installed.
void SetHandCursor(QWidget* control);

} // namespace kit
