/*
 * Leaves out start-up copies whose result is already on disk, judged by file stamps kept in a
 * CopyRecord. CopyUnlessInPlace loads the record, makes the copies it cannot vouch for in one
 * batch and stores their new stamps. RecordedCopies turns the same record back into jobs, and
 * SameCopies compares two such lists.
 */
#include "gamefolder/StartupCopies.h"

#include "gamefolder/CopyRecord.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/GamePaths.h"

#include <algorithm>
#include <tuple>

namespace gamefolder {

namespace {

// Whether the record proves that `job` needs no copy.
bool inPlace(const CopyRecord& record, const CopyJob& job, const std::filesystem::path& source,
             const std::filesystem::path& target)
{
    const CopyRecord::Entry* entry = record.Find(job.target);
    // Entries are found by target, so after a change from dat12.dat to dat13.dat the entry for
    // script.dat names another source and the copy is made.
    if (!entry || entry->source != job.source)
        return false;
    const std::optional<FileStamp> sourceNow = StampOf(source);
    const std::optional<FileStamp> targetNow = StampOf(target);
    return sourceNow && targetNow && *sourceNow == entry->sourceStamp &&
           *targetNow == entry->targetStamp;
}

} // namespace

void CopyUnlessInPlace(const std::vector<CopyJob>& jobs, const std::filesystem::path& recordFile,
                       const std::string& gameFolder)
{
    CopyRecord record =
        recordFile.empty() ? CopyRecord(gameFolder) : CopyRecord::Load(recordFile, gameFolder);
    // Compared at the end, so that a start which changes no entry does not write the record file.
    const CopyRecord before = record;
    std::vector<const CopyJob*> needed;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> copies;
    for (const CopyJob& job : jobs) {
        std::filesystem::path source = NativePath(job.source);
        std::filesystem::path target = NativePath(job.target);
        if (inPlace(record, job, source, target))
            continue;
        // Both lists grow together, so outcomes[i] belongs to needed[i].
        needed.push_back(&job);
        copies.emplace_back(std::move(source), std::move(target));
    }
    const std::vector<CopyOutcome> outcomes = CopyFilesStamped(copies);
    for (std::size_t i = 0; i < needed.size(); ++i) {
        const CopyJob& job = *needed[i];
        // A copy can succeed without stamps; its old entry must go too, so that the next start
        // copies again.
        if (outcomes[i].source && outcomes[i].target)
            record.Set(job.target, {job.source, *outcomes[i].source, *outcomes[i].target});
        else
            record.Erase(job.target);
    }
    if (!recordFile.empty() && record != before)
        record.Save(recordFile);
}

std::vector<CopyJob> RecordedCopies(const std::filesystem::path& recordFile,
                                    const std::string& gameFolder)
{
    if (recordFile.empty())
        return {};
    const CopyRecord record = CopyRecord::Load(recordFile, gameFolder);
    std::vector<CopyJob> jobs;
    for (const auto& [target, entry] : record.entries())
        jobs.push_back({target, entry.source});
    return jobs;
}

bool SameCopies(std::vector<CopyJob> a, std::vector<CopyJob> b)
{
    const auto byTarget = [](const CopyJob& x, const CopyJob& y) {
        // The source breaks ties, so jobs sharing a target still line up for the compare.
        return std::tie(x.target, x.source) < std::tie(y.target, y.source);
    };
    std::sort(a.begin(), a.end(), byTarget);
    std::sort(b.begin(), b.end(), byTarget);
    return a == b;
}

} // namespace gamefolder
