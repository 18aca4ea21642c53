#include "kit/StoredPictureLabel.h"

#include "kit/PictureSet.h"

#include <QPixmap>

namespace kit {

StoredPictureLabel::StoredPictureLabel(QWidget* parent, const QString& resourcePath)
    : QLabel(parent), m_path(resourcePath)
{
}

void StoredPictureLabel::paintEvent(QPaintEvent* event)
{
    if (!m_path.isEmpty() && m_ratio != devicePixelRatioF()) {
        // A picture given meanwhile (setPixmap) stands.
        if (m_ratio == 0 && !pixmap().isNull()) {
            m_path.clear();
        } else {
            m_ratio = devicePixelRatioF();
            setPixmap(LoadPicture(m_path, m_ratio));
        }
    }
    QLabel::paintEvent(event);
}

} // namespace kit
