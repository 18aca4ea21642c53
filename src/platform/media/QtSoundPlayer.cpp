#include "QtSoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace media {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayAsync(const QString& path)
{
    // A new sound ends the one still playing, as one quick click after another should.
    m_playing.reset();
    if (!QFileInfo(path).isFile())
        return;
    // A fresh effect each time: the file is read as it is now, and the wave data is known
    // by its header, whatever the file's extension.
    m_playing = std::make_unique<QSoundEffect>();
    m_playing->setSource(QUrl::fromLocalFile(path));
    m_playing->play();
}

} // namespace media
