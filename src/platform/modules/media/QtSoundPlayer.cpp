// Qt's own sound effect class is not used: in Qt 6.4 destroying one while the same file
// plays again hangs in its sample cache. The wave data goes straight to an audio sink.
#include "QtSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QMetaObject>
#include <QWaveDecoder>

namespace platform::modules::media {

struct QtSoundPlayer::Playing {
    explicit Playing(const QString& path) : file(path), decoder(&file) {}

    QFile file;
    QWaveDecoder decoder;
    std::unique_ptr<QAudioSink> sink;
};

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayAsync(const QString& path)
{
    // A new sound ends the one still playing, as one quick click after another should.
    m_playing.reset();

    // The file is read as it is now; its header, not its extension, says it is a wave.
    auto playing = std::make_unique<Playing>(path);
    Playing* p = playing.get();
    QObject::connect(&p->decoder, &QWaveDecoder::formatKnown, &p->decoder, [this, p] {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull() || !p->decoder.audioFormat().isValid())
            return;
        p->sink = std::make_unique<QAudioSink>(output, p->decoder.audioFormat());
        QObject::connect(p->sink.get(), &QAudioSink::stateChanged, p->sink.get(),
                         [this, p](QAudio::State state) {
                             if (state == QAudio::IdleState || state == QAudio::StoppedState)
                                 finished(p);
                         });
        p->sink->start(&p->decoder);
    });
    if (!p->file.open(QIODevice::ReadOnly) || !p->decoder.open(QIODevice::ReadOnly))
        return;
    m_playing = std::move(playing);
}

// The sound has ended (or failed): its audio stream is closed rather than left idle on
// the sound server until the next sound. Later, not inside the sink's own signal.
void QtSoundPlayer::finished(Playing* playing)
{
    QMetaObject::invokeMethod(
        playing->sink.get(),
        [this, playing] {
            if (m_playing.get() == playing)
                m_playing.reset();
        },
        Qt::QueuedConnection);
}

} // namespace platform::modules::media
