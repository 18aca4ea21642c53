// A label that shows one of the program's own pictures (a resource path), decoded when
// the label is first drawn rather than when it is made: the screens it is the background
// of are hidden at start, and many are never opened. The picture comes from the set that
// suits the label's screen, and again should the label move to a screen of another pixel
// ratio.
#pragma once

#include "kit/PictureAtRatio.h"

#include <QLabel>

namespace kit {

class StoredPictureLabel : public QLabel {
    Q_OBJECT
public:
    StoredPictureLabel(QWidget* parent, const QString& resourcePath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureAtRatio<QPixmap> m_picture;
};

} // namespace kit
