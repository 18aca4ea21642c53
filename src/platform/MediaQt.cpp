// The real media services: the music module is loaded the first time a player is made.
#include "platform/CheckedMusic.h"
#include "platform/Module.h"
#include "platform/MusicModule.h"
#include "platform/SystemServices.h"

namespace platform {

namespace {

class ModuleMedia : public Media {
public:
    std::unique_ptr<MediaPlayer> NewPlayer() override
    {
        return WithFileChecks(
            LoadModule<MusicModule>(QString::fromLatin1(kMusicModuleName)).NewPlayer());
    }
};

} // namespace

std::unique_ptr<Media> MakeSystemMedia()
{
    return std::make_unique<ModuleMedia>();
}

} // namespace platform
