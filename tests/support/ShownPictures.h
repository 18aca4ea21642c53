// Finding what a window shows, for the picture tests.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

// The picture a label of `widget` shows: the one label with a picture.
inline QPixmap LabelPicture(const QWidget& widget)
{
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        label->grab(); // a stored picture is decoded when first drawn
        if (!label->pixmap().isNull())
            return label->pixmap();
    }
    return {};
}

// The child of `widget` of exactly `size`.
inline QWidget* ChildOfSize(const QWidget& widget, QSize size)
{
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (child->size() == size)
            return child;
    return nullptr;
}
