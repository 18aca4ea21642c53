#include "app/GameFolderPreparation.h"

#include "gamefolder/CopyRecord.h"
#include "rules/DisplayVariant.h"
#include "settings/Settings.h"

#include <system_error>

namespace app {

GameFolderPreparation::~GameFolderPreparation()
{
    Finish();
}

void GameFolderPreparation::RepeatLastCopies(const std::string& gameDir)
{
    std::vector<gamefolder::CopyJob> jobs =
        gamefolder::RecordedCopies(gamefolder::CopyRecordFile(gameDir), gameDir);
    if (!jobs.empty())
        begin(std::move(jobs), gameDir);
}

void GameFolderPreparation::AimAt(const std::string& gameDir, int screenWidth, int screenHeight)
{
    // The paths and the outfit are settled here: the copies' thread reads no setting.
    begin(rules::StartupCopies(gameDir, screenWidth, screenHeight,
                               settings::ReadSetting(gameDir, settings::kOutfitCode)),
          gameDir);
}

void GameFolderPreparation::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

void GameFolderPreparation::begin(std::vector<gamefolder::CopyJob> jobs, const std::string& gameDir)
{
    if (m_thread.joinable()) {
        // Begun already: when those are these very copies, they are being made.
        if (gameDir == m_gameDir && gamefolder::SameCopies(m_jobs, jobs))
            return;
        m_thread.join();
    }
    m_jobs = jobs;
    m_gameDir = gameDir;
    auto run = [jobs = std::move(jobs), record = gamefolder::CopyRecordFile(gameDir), gameDir] {
        // Copies report nothing: a failure here only leaves a target as it was.
        try {
            gamefolder::CopyUnlessInPlace(jobs, record, gameDir);
        } catch (...) {
        }
    };
    try {
        m_thread = std::thread(run);
    } catch (const std::system_error&) {
        run(); // no thread to be had: the copies are made at once
    }
}

} // namespace app
