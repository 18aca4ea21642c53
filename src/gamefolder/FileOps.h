// File replacement that never leaves a torn file behind, and the read-only rule the
// game folder follows.
#pragma once

#include <filesystem>
#include <string_view>

namespace gamefolder {

// Read-only in the sense of the Windows attribute: the entry's own permission bits say
// its owner may not write it. Whoever runs the program (an administrator included)
// honours it. A missing entry is not read-only.
bool IsReadOnly(const std::filesystem::path& path);

// Replaces (or creates) `target` with `bytes`: a temporary file in the same folder is
// written, flushed and renamed over the target, so a reader sees the old file or the
// new one, never half of one. An existing target keeps its permissions. Refuses a
// read-only target or folder. Returns false, with the target unchanged, on any failure.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// CopyGameFile: copies a source game path over a target game path with the content and
// permissions of the source, replacing the target. Any failure (no source, no target
// folder, a read-only target) leaves the target as it was; the result is not reported,
// as callers never look at it.
void CopyGameFile(std::string_view targetGamePath, std::string_view sourceGamePath);

// The same copy on native paths; true when the target now holds the source.
bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace gamefolder
