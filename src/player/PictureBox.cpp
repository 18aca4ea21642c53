/*
 * Holds one picture per control and stretches it over the control when painting.
 * SetStoredPicture() only notes a resource path; Picture() decodes it on the first call, which
 * painting or HoldsPicture() can trigger. Where the screen's ratio selects another set than 1,
 * painting draws from m_fine, while Picture() still returns the ordinary picture. StoredPicture()
 * turns a failed load into an empty picture, for which nothing is painted.
 */
#include "player/PictureBox.h"

#include "kit/Controls.h"
#include "kit/PictureSet.h"

#include <QPainter>

namespace player {

PictureBox::PictureBox(QWidget* parent, const char* name, QRect geometry) : QWidget(parent)
{
    kit::Place(this, name, geometry);
}

const platform::Picture& PictureBox::Picture() const
{
    if (!m_pending.isEmpty()) {
        m_picture = StoredPicture(m_pending);
        m_pending.clear();
    }
    return m_picture;
}

void PictureBox::SetPicture(platform::Picture picture)
{
    // A path left pending would make the next Picture() call replace the new picture with the old
    // stored one.
    m_pending.clear();
    m_fine.SetPath({});
    m_picture = std::move(picture);
    update();
}

void PictureBox::SetStoredPicture(const QString& resourcePath)
{
    m_pending = resourcePath;
    m_fine.SetPath(resourcePath);
    m_picture = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const platform::Picture& picture = Picture();
    if (picture.IsNull() || picture.Image().isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A stored picture is shown from the set that suits the screen; the picture kept
    // (and saved) stays the ordinary one.
    if (!m_fine.IsEmpty() && kit::PictureSetFor(devicePixelRatioF()) != 1)
        painter.drawPixmap(rect(), m_fine.For(devicePixelRatioF()));
    else
        painter.drawImage(rect(), picture.Image());
}

QFrame* NewPictureFrame(QWidget* parent, const char* name, QRect geometry)
{
    auto* frame = kit::Place(new QFrame(parent), name, geometry);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

platform::Picture StoredPicture(const QString& resourcePath)
{
    try {
        return platform::Picture::Load(resourcePath);
    } catch (const platform::PictureError&) {
        return {};
    }
}

} // namespace player
