/*
 * Wraps a music player so that Open first tests the file, and a std::exception from the player's
 * own Open leaves as a std::runtime_error naming that file. The wrapper keeps no path itself:
 * SetFileName hands it to the wrapped player and Open reads it back, so the name has to be set
 * before Open. The other calls are forwarded unchanged.
 */
#include "platform/CheckedMusic.h"

#include "platform/RegularFile.h"

#include <QDir>

#include <stdexcept>

namespace platform {

namespace {

class CheckedPlayer : public MusicPlayer {
public:
    explicit CheckedPlayer(std::unique_ptr<MusicPlayer> player) : m_player(std::move(player)) {}

    void SetFileName(const QString& path) override { m_player->SetFileName(path); }
    QString FileName() const override { return m_player->FileName(); }

    void Open() override
    {
        const QString path = m_player->FileName();
        const auto failure = [&path](const QString& why) {
            // Both values go into one arg call, so a "%2" inside the path stays as text instead of
            // being replaced by the reason.
            return std::runtime_error(QStringLiteral("Cannot play the music file \"%1\". %2")
                                          .arg(QDir::toNativeSeparators(path), why)
                                          .toStdString());
        };
        // An empty path skips the test and goes on to the wrapped player's own Open.
        if (!path.isEmpty()) {
            QString refusal;
            if (!OpenRegularFile(path, &refusal)) {
                m_player->Close(); // as a failed Open leaves it: nothing open
                throw failure(refusal);
            }
        }
        try {
            m_player->Open();
        } catch (const std::exception& e) {
            throw failure(QString::fromUtf8(e.what()));
        }
    }

    void Play() override { m_player->Play(); }
    void Stop() override { m_player->Stop(); }
    void Close() override { m_player->Close(); }
    bool IsPlaying() const override { return m_player->IsPlaying(); }
    qint64 Position() const override { return m_player->Position(); }
    qint64 Length() const override { return m_player->Length(); }
    QString LastError() const override { return m_player->LastError(); }

private:
    std::unique_ptr<MusicPlayer> m_player;
};

} // namespace

std::unique_ptr<MusicPlayer> WithFileChecks(std::unique_ptr<MusicPlayer> player)
{
    return std::make_unique<CheckedPlayer>(std::move(player));
}

} // namespace platform
