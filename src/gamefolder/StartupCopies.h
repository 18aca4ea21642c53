// The copies that start-up makes in the game folder (the art for the screen size and the
// outfit's script), made only where they are needed. The start makes them on a thread of
// its own (app::GameFolderPreparation) while the windows are being built.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gamefolder {

// One copy of a source game path over a target game path (GameDir + relative path).
struct CopyJob {
    std::string target;
    std::string source;
    bool operator==(const CopyJob&) const = default;
};

// Makes the copies in order, each tried whatever became of the one before, as
// CopyGameFile does. A copy is left out when the record in `recordFile` proves the target
// still holds exactly the bytes of that same source: neither file has changed since the
// copy was made. Then the record is brought up to date. Nothing is reported; a record
// that cannot be read or written only means copying. With no record file every copy is
// made.
void CopyUnlessInPlace(const std::vector<CopyJob>& jobs, const std::filesystem::path& recordFile,
                       const std::string& gameFolder);

// The copies that the record in `recordFile` says start-up made in `gameFolder` the last
// time, in no particular order; none when there is no record of that folder.
std::vector<CopyJob> RecordedCopies(const std::filesystem::path& recordFile,
                                    const std::string& gameFolder);

// Whether `a` and `b` are the same copies, whatever their order.
bool SameCopies(std::vector<CopyJob> a, std::vector<CopyJob> b);

} // namespace gamefolder
