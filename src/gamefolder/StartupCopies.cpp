#include "gamefolder/StartupCopies.h"

#include "gamefolder/CopyRecord.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>

namespace gamefolder {

namespace {

// The thread of the start-up copies. Joined when the program ends at the latest, so that
// it never outlives what it works on.
struct Worker {
    std::mutex lock;
    std::thread thread;
    // What the thread was started on.
    std::vector<CopyJob> jobs;
    std::filesystem::path recordFile;
    std::string gameFolder;
    ~Worker()
    {
        if (thread.joinable())
            thread.join();
    }
};

Worker& worker()
{
    static Worker instance;
    return instance;
}

// The same copies, whatever their order.
bool SameCopies(std::vector<CopyJob> a, std::vector<CopyJob> b)
{
    const auto byTarget = [](const CopyJob& x, const CopyJob& y) {
        return std::tie(x.target, x.source) < std::tie(y.target, y.source);
    };
    std::sort(a.begin(), a.end(), byTarget);
    std::sort(b.begin(), b.end(), byTarget);
    return a == b;
}

} // namespace

void CopyUnlessInPlace(const std::vector<CopyJob>& jobs, const std::filesystem::path& recordFile,
                       const std::string& gameFolder)
{
    // What a write of ours that was killed left behind goes first.
    RemoveStaleGameTemporaries(gameFolder);
    CopyRecord record =
        recordFile.empty() ? CopyRecord(gameFolder) : CopyRecord::Load(recordFile, gameFolder);
    const CopyRecord before = record;
    std::vector<const CopyJob*> needed;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> copies;
    for (const CopyJob& job : jobs) {
        std::filesystem::path source = NativePath(job.source);
        std::filesystem::path target = NativePath(job.target);
        if (record.InPlace(job.target, job.source, source, target))
            continue;
        needed.push_back(&job);
        copies.emplace_back(std::move(source), std::move(target));
    }
    const std::vector<CopyOutcome> outcomes = CopyFilesStamped(copies);
    for (std::size_t i = 0; i < needed.size(); ++i) {
        const CopyJob& job = *needed[i];
        if (outcomes[i].source && outcomes[i].target)
            record.Set(job.target, {job.source, *outcomes[i].source, *outcomes[i].target});
        else
            record.Erase(job.target);
    }
    if (!recordFile.empty() && record != before)
        record.Save(recordFile);
}

void StartStartupCopies(std::vector<CopyJob> jobs, std::filesystem::path recordFile,
                        std::string gameFolder)
{
    Worker& w = worker();
    const std::lock_guard<std::mutex> hold(w.lock);
    if (w.thread.joinable()) {
        // Not finished with yet: when those are these very copies, they are being made.
        if (SameCopies(w.jobs, jobs) && w.recordFile == recordFile && w.gameFolder == gameFolder)
            return;
        w.thread.join();
    }
    w.jobs = jobs;
    w.recordFile = recordFile;
    w.gameFolder = gameFolder;
    const auto run = [jobs = std::move(jobs), recordFile = std::move(recordFile),
                      gameFolder = std::move(gameFolder)] {
        // Copies report nothing: a failure here only leaves a target as it was.
        try {
            CopyUnlessInPlace(jobs, recordFile, gameFolder);
        } catch (...) {
        }
    };
    try {
        w.thread = std::thread(run);
    } catch (const std::system_error&) {
        run();
    }
}

void RepeatLastStartupCopies(const std::filesystem::path& recordFile, const std::string& gameFolder)
{
    if (recordFile.empty())
        return;
    const CopyRecord record = CopyRecord::Load(recordFile, gameFolder);
    std::vector<CopyJob> jobs;
    for (const auto& [target, entry] : record.entries())
        jobs.push_back({target, entry.source});
    if (!jobs.empty())
        StartStartupCopies(std::move(jobs), recordFile, gameFolder);
}

void FinishStartupCopies()
{
    Worker& w = worker();
    const std::lock_guard<std::mutex> hold(w.lock);
    if (w.thread.joinable())
        w.thread.join();
}

} // namespace gamefolder
