#pragma once
// File and folder operations on CP932 paths. Every name is resolved within its
// folder without regard to ASCII case, as on Windows: "complexPLoc1.vrn" finds
// "ComplexPLoc1.vrn", and writing a name that exists in another case writes
// the existing file.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform::fs {

// The UTF-8 path for the operating system, with every existing component
// resolved case-insensitively; missing components are kept as given. Returns
// once every file on its way to the disk (deferred_writes.h) is there, since
// the caller goes to the disk itself.
std::string OsPath(std::string_view path);

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(std::string_view path);

// Creates or replaces the file.
bool WriteFile(std::string_view path, std::string_view bytes);
// Writes a temporary file beside the target and puts it in the target's place
// in one step (an existing target leaves under the temporary name and is
// removed), so the target holds either the old or the new content, never a
// part, also after a kill. Nothing is flushed: after a power loss the file may be empty
// or old. Files that must survive that, or change together, go through
// FileSet (file_set.h).
bool WriteFileAtomic(std::string_view path, std::string_view bytes);

// Removes a file (not a folder). A removal that fails keeps its cause for
// LastWriteError (write_failure.h).
bool DeleteFile(std::string_view path);
// Renames a file or folder; fails when the new name exists.
bool RenameFile(std::string_view from, std::string_view to);
// Copies a file with its modification time; with failIfExists an existing
// target is left alone and the copy fails.
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists = false);

// Gives an existing file a second name (a hard link): the same bytes and
// time without copying them. False when the target exists or the file
// system refuses (another device, no links); a caller that needs the bytes
// there copies then. Only for files that are read through the new name: a
// write in place would change both.
bool LinkFile(std::string_view from, std::string_view to);

// -1 when the file is missing.
std::int64_t FileSize(std::string_view path);
std::optional<std::time_t> FileModifiedTime(std::string_view path);
bool SetFileModifiedTime(std::string_view path, std::time_t when);

// Names (not paths) of the files / folders in `folder` that match the pattern
// ("*" and "?", case-insensitive; "*.*" matches every name), sorted.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> ListFolders(std::string_view folder, std::string_view pattern = "*");

// Windows wildcard match of one name, ASCII case-insensitive.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// Makes one folder; false when it cannot be made or is there already. The
// cause of a failure (a file of that name among them) is kept for
// LastWriteError; a folder that is there already leaves it as it was.
bool CreateFolder(std::string_view path);
// Creates the folder and every missing parent.
bool ForceDirectories(std::string_view path);
// Removes an empty folder.
bool RemoveFolder(std::string_view path);
// Removes a folder with everything in it.
bool RemoveTree(std::string_view path);

}  // namespace vorn::platform::fs
