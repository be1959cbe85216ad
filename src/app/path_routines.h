#pragma once
// Path, drive, registry and program routines. Paths are CP932 with "/" as the
// separator; a "\" that is the second byte of a double-byte character is never
// taken for a separator.

#include <string>
#include <string_view>

namespace vorn {

// Removes one final separator ("/" or a single-byte "\").
std::string StripBackslash(std::string_view path);
// Linux has no short names: the path unchanged.
std::string ShortPathName(std::string_view path);
// The path with every component spelt as found on disk (case as stored); a
// component that is not found becomes empty.
std::string ExpandPathNames(std::string_view path);
// Free space of the drive holding the path, with a unit: "500 Byte",
// "1024 KB", "3 GB"; "0 Byte" when it cannot be asked.
std::string DiskFreeText(std::string_view path);
// The same text for a number of free bytes.
std::string FreeBytesText(long long freeBytes);

// Registry string values by path: [root name "\"] key path "\" value name;
// without a root name the key lies under the current user.
std::string RegReadString(std::string_view path);
bool RegWriteString(std::string_view path, std::string_view text);
// Deletes a key of the current user with all its subkeys: the key itself for
// a path ending in "\", otherwise the subkey named after the last "\".
bool Reg_DeleteKey(std::string_view path);

// The most recent project of the recent-projects list (registry key
// "\VornMenu\HistoryFile": "Count" and "H0" … "H" + Count, H0 the most
// recent) whose folder still exists; `fallback` when there is none.
std::string MostRecentExistingProject(const std::string& fallback);

// Starts the program named before the first blank, in its own folder, with
// the rest of the line as its arguments (split at blanks, double quotes
// group); no shell is involved, nothing waits and a failed start is ignored.
void RunProgram(std::string_view commandLine);

// Reversible scrambling of a short text: check character, body, "," and the
// decimal seed. A fresh seed on every call. Not a protection of a secret.
std::string ScrambleText(std::string_view text);
// The text ScrambleText scrambled; "" for an empty or damaged text.
std::string UnscrambleText(std::string_view text);

}  // namespace vorn
