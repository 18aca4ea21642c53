// The one owner of the game folder's preparation at start: the copies that put the
// display variant and the outfit's script in place (rules::StartupCopies), made on a
// thread of their own while Qt starts and the windows are built.
//
// main makes it and begins it before the application object exists, from the copy
// record: usually the very copies this start needs, although the screen is not known
// yet. Program holds it from then on: it aims it at the screen once that is known, and
// waits for it once, as the tablet is first shown. Every call comes from the one
// thread that made it; the copies' thread touches nothing but files. Going, it waits for
// its thread, which therefore never outlives the start.
#pragma once

#include "gamefolder/StartupCopies.h"

#include <string>
#include <thread>
#include <vector>

namespace app {

class GameFolderPreparation {
public:
    GameFolderPreparation() = default;
    ~GameFolderPreparation();
    GameFolderPreparation(const GameFolderPreparation&) = delete;
    GameFolderPreparation& operator=(const GameFolderPreparation&) = delete;

    // Begins again the copies that the copy record says the last start made in `gameDir`,
    // where their targets changed since; nothing when it names none.
    void RepeatLastCopies(const std::string& gameDir);

    // Begins the copies that `gameDir` needs for a primary screen of that size and the
    // outfit stored in its settings file. Copies already under way that are these very
    // ones (in any order) are left to run; any others are finished first.
    void AimAt(const std::string& gameDir, int screenWidth, int screenHeight);

    // Returns once the copies begun have been made; at once when none are under way.
    void Finish();

private:
    void begin(std::vector<gamefolder::CopyJob> jobs, const std::string& gameDir);

    std::thread m_thread;
    // What the thread works on, while it may still run.
    std::vector<gamefolder::CopyJob> m_jobs;
    std::string m_gameDir;
};

} // namespace app
