/*
 * Sets up the viewer's window: the base class receives the caption and an 800 by 654 size, then
 * the constructor adds the icon and black background.
 */
#include "readme/Unit3.h"

#include "kit/Icons.h"

TForm3::TForm3(QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Read me\" file - Scrolling "
                                   "text: Mouse wheel - Music On/Off: [SPACE]"),
                    QSize(800, 654))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    setStyleSheet(QStringLiteral("TForm3 { background: black; }"));
}

void TForm3::FormCreate() {}
