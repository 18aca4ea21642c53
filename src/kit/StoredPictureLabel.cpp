#include "kit/StoredPictureLabel.h"

#include "kit/StoredPicture.h"

#include <QPixmap>

namespace kit {

StoredPictureLabel::StoredPictureLabel(QWidget* parent, const QString& resourcePath)
    : QLabel(parent), m_pending(resourcePath)
{
}

void StoredPictureLabel::paintEvent(QPaintEvent* event)
{
    // A picture given meanwhile (setPixmap) stands.
    if (!m_pending.isEmpty()) {
        if (pixmap().isNull())
            setPixmap(StoredPicture(m_pending));
        m_pending.clear();
    }
    QLabel::paintEvent(event);
}

} // namespace kit
