#pragma once
// Moving a project between its folder and its work copy: the change tests,
// deleting a work folder, mirroring and copying files, and packing the work
// folder into the project archive "VornData.Lzh" or unpacking it. Each routine
// shows the progress window through the current TransferView while it runs.
//
// Folders are given without a trailing "/"; patterns are folder + "/" + mask.
// Only normal files take part (hidden files and subfolders are left out). The
// change tests compare file times as DOS date-time numbers; a mirror copies
// whatever may differ in content.

#include <string>
#include <vector>

namespace vorn {

inline constexpr const char* kArchiveName = "VornData.Lzh";
inline constexpr const char* kProjectNameFile = "物件名.Txt";

// True when no work file is newer than its saved copy and no saved file of
// the project folder is missing from the work copy.
bool IsWorkSaved(const std::string& work, const std::string& store);
// True when no work file is newer than the store folder's archive and every
// archived file is still in the work copy.
bool IsWorkArchived(const std::string& work, const std::string& store);

// Deletes the folder with everything in it, read-only files too, without
// changing any file's permissions. False when it does not exist (nothing
// shown) or when a deletion failed (reported in an error box).
bool ClearWorkFolder(const std::string& folder);
// Removes the folder and everything in it (hidden files and subfolders too);
// links are removed, never followed.
bool RemoveFolderTree(const std::string& folder);
// Deletes the normal files matching the pattern; stops at the first failure.
bool DeleteFolderFiles(const std::string& pattern, bool showProgress);
// Copies the normal files matching the pattern into an existing destination
// folder when the copy there is missing or older; stops at the first failure.
bool CopyFolderFiles(const std::string& pattern, const std::string& destination, bool showProgress);

enum MirrorMode { kMirrorRead = 1, kMirrorSave = 2, kMirrorCopy = 3 };
// Makes the destination hold exactly the source's normal files: every file
// that is not already the same (IsSameFile) is copied with its time, every
// file the source lacks is removed. The changed files and the deletions go
// in as one file set, so a failed or killed mirror leaves the destination as
// it was; platform::fs::LastWriteError tells why a write failed.
bool MirrorFolder(const std::string& source, const std::string& destination, int mode);

enum ArchiveMode { kArchiveExtract = 1, kArchiveCompress = 2 };
// Mode 1 extracts source/VornData.Lzh into the destination; mode 2 packs the
// source's files into source/VornData.Lzh and makes the destination hold only
// "物件名.Txt" and the archive, as one file set (old files or new, never a mix).
bool ArchiveTransfer(const std::string& source, const std::string& destination, int mode);

// Runs one archiver command line. Returns 0 on success, else the archiver's
// error code after showing its message; -1 when the call itself failed.
int RunUnlha(const std::string& commandLine);
// Extracts the archive's files that match one of the masks into the folder
// (platform/lha ExtractArchive: every argument apart, no command line) and
// reports a failure as RunUnlha does; the same result codes.
int ExtractArchiveMembers(const std::string& archive, const std::string& folder,
                          const std::vector<std::string>& masks);

}  // namespace vorn
