// Small helpers for building a window's controls in code, each at its fixed pixel place.
#pragma once

#include <QFrame>
#include <QRect>
#include <QString>

namespace kit {

// Names `control` (its objectName, which tests and style rules find it by) and puts it at
// `geometry`, in its parent's client coordinates.
template <typename Control> Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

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
