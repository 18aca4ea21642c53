// The copies that start-up makes in the game folder (the art for the screen size and the
// outfit's script), made only where they are needed, and on a thread of their own so
// that they run while the windows are being built.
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
// CopyGameFile does. A copy is left out when the target still holds exactly the bytes of
// that same source: the record in `recordFile` shows that neither file has changed since
// the copy was made, by stamps that prove it or, where they cannot, by the content
// compared (CopyRecord::InPlace). Then the record is brought up to date. First, the
// temporary files that killed writes of ours left in the game folder are removed. Nothing is reported; a record
// that cannot be read or written only means copying. With no record file every copy is
// made.
void CopyUnlessInPlace(const std::vector<CopyJob>& jobs, const std::filesystem::path& recordFile,
                       const std::string& gameFolder);

// Starts CopyUnlessInPlace on a thread of its own (after any start-up copies still
// running have finished). Where no thread can be made, the copies are made at once. The
// same copies (in any order) asked for again before FinishStartupCopies are the ones under
// way: nothing new starts.
void StartStartupCopies(std::vector<CopyJob> jobs, std::filesystem::path recordFile,
                        std::string gameFolder);

// Starts again, as StartStartupCopies does, the copies that the record in `recordFile`
// says start-up made in `gameFolder` the last time; nothing when it names none. Called
// before the screen is known: on a start with the display and the outfit of the last one,
// the copies that are needed begin at once, and the start's own StartStartupCopies finds
// them under way; otherwise those finish and the start's own follow.
void RepeatLastStartupCopies(const std::filesystem::path& recordFile,
                             const std::string& gameFolder);

// Returns once the start-up copies have finished; at once when none are running.
// Everything that reads or writes their targets waits for them first.
void FinishStartupCopies();

} // namespace gamefolder
