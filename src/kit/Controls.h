// Small helpers for building a window's controls in code, each at its fixed pixel place.
#pragma once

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

} // namespace kit
