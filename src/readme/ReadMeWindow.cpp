#include "readme/ReadMeWindow.h"

#include "art/Art.h"
#include "kit/Accessible.h"
#include "kit/Icons.h"
#include "kit/PictureSet.h"
#include "platform/MusicPlayer.h"

#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>

namespace readme {

namespace {

// The picture control. Its 15 MiB picture is decoded the first time it is painted, not
// when the window is made at start-up, so a start that never opens the read-me pays
// nothing for it. It paints only what is exposed and paints it opaque: a move is then a
// copy of the window's backing store, and only the strip that comes into view is drawn.
class ReadmePicture : public QWidget {
public:
    explicit ReadmePicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("readMePicture"));
        setGeometry(0, 0, 800, 4855);
        // Wheel and keys are the window's; the picture has no events of its own.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_picture.isNull())
            m_picture = kit::LoadPicture(art::kReadme, devicePixelRatioF());
        QPainter painter(this);
        for (const QRect& r : event->region())
            kit::DrawPicturePart(painter, r, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

ReadMeWindow::ReadMeWindow(MusicLink music, QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Read me\" file - Scrolling "
                                   "text: Mouse wheel - Music On/Off: [SPACE]"),
                    QSize(800, 654)),
      m_music(std::move(music))
{
    setObjectName(QStringLiteral("ReadMeWindow"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    // Black behind the picture (its last row lies below the client area) and no frame of
    // scroll bars: the window never scrolls, only the picture moves.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_readMePicture = new ReadmePicture(this);
    // Every window paints into its backing store, which is the double buffer. What is
    // left is to let the picture's moves be copies within it: an opaque picture does not
    // need what lies under it repainted.
    m_readMePicture->setAttribute(Qt::WA_OpaquePaintEvent);
    // Its text is given at the first showing.
    kit::DescribePicture(m_readMePicture, QStringLiteral("\"Read me\" file"), QString());
}

void ReadMeWindow::onCharacterTyped(QChar character)
{
    if (character != QChar(u' '))
        return;
    platform::MusicPlayer* player = m_music ? m_music() : nullptr;
    if (!player)
        return;
    if (player->IsPlaying())
        player->Stop();
    else
        player->Play(); // resumes where it stopped, or starts over after the end
}

void ReadMeWindow::onWheelDown()
{
    if (m_readMePicture->y() >= kLowestTop + kScrollStep)
        m_readMePicture->move(m_readMePicture->x(), m_readMePicture->y() - kScrollStep);
}

void ReadMeWindow::onWheelUp()
{
    if (m_readMePicture->y() != 0)
        m_readMePicture->move(m_readMePicture->x(), m_readMePicture->y() + kScrollStep);
}

bool ReadMeWindow::onScrollKey(const QKeyEvent& key)
{
    // The keys move the picture as the wheel does: an arrow by a notch, a page key by the
    // window's height in whole steps, Home and End to either end; never past the wheel's
    // limits, and always by whole steps.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int page = height() / kScrollStep * kScrollStep;
    const int top = m_readMePicture->y();
    switch (key.key()) {
    case Qt::Key_Down:
        onWheelDown();
        return true;
    case Qt::Key_Up:
        onWheelUp();
        return true;
    case Qt::Key_PageDown:
        m_readMePicture->move(m_readMePicture->x(), std::max(kLowestTop, top - page));
        return true;
    case Qt::Key_PageUp:
        m_readMePicture->move(m_readMePicture->x(), std::min(0, top + page));
        return true;
    case Qt::Key_Home:
        m_readMePicture->move(m_readMePicture->x(), 0);
        return true;
    case Qt::Key_End:
        m_readMePicture->move(m_readMePicture->x(), kLowestTop);
        return true;
    default:
        return false;
    }
}

void ReadMeWindow::keyPressEvent(QKeyEvent* event)
{
    // Every typed character reaches the window, held-key repeats too; only the space
    // does anything. The dialog's own keys (Escape closes) are not wanted here.
    event->accept();
    if (onScrollKey(*event))
        return;
    // The system's close command, where no window manager takes it first: the window
    // has no button, so without it the keyboard could not leave it.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1)
        onCharacterTyped(text.front());
}

void ReadMeWindow::wheelEvent(QWheelEvent* event)
{
    // Rotation arrives in any amounts (a touchpad sends small ones); every full notch in
    // either direction moves the picture once, and the rest waits for the next rotation.
    // Rotation away from the user is positive, as on every platform.
    m_wheelRotation += event->angleDelta().y();
    while (m_wheelRotation >= kWheelNotch) {
        m_wheelRotation -= kWheelNotch;
        onWheelUp();
    }
    while (m_wheelRotation <= -kWheelNotch) {
        m_wheelRotation += kWheelNotch;
        onWheelDown();
    }
    event->accept();
}

void ReadMeWindow::showEvent(QShowEvent* event)
{
    // Assistive tools read the document's text in place of the picture. Read at the
    // first showing, as the picture is drawn: a start that never opens it pays nothing.
    if (m_readMePicture->accessibleDescription().isEmpty()) {
        QFile text(art::kReadmeText);
        if (text.open(QIODevice::ReadOnly))
            m_readMePicture->setAccessibleDescription(QString::fromUtf8(text.readAll()));
    }
    kit::FormBase::showEvent(event);
}

} // namespace readme
