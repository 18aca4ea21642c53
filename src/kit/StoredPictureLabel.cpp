#include "kit/StoredPictureLabel.h"

namespace kit {

StoredPictureLabel::StoredPictureLabel(QWidget* parent, const QString& resourcePath)
    : QLabel(parent), m_picture(resourcePath)
{
}

void StoredPictureLabel::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.NeedsDecoding(ratio)) {
        // A picture given before the first paint (setPixmap) stands.
        if (m_picture.Ratio() == 0 && !pixmap().isNull())
            m_picture.SetPath({});
        else
            setPixmap(m_picture.For(ratio));
    }
    QLabel::paintEvent(event);
}

} // namespace kit
