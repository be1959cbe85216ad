#pragma once
// Path texts: CP932 with "/" as separator. Helpers never take the trail byte
// of a double-byte character for a separator.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn::platform::fs {

// a + "/" + b, without doubling a separator that a already ends with.
std::string JoinPath(std::string_view a, std::string_view b);

// Text after the last separator.
std::string ExtractFileName(std::string_view path);
// Text before the last separator (without it); "" when there is none.
std::string ExtractFileDir(std::string_view path);
// The extension with its dot ("" when none).
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);
std::string IncludeTrailingSlash(std::string_view path);
std::string ExcludeTrailingSlash(std::string_view path);

// True when a name typed by the user may become one file or folder name:
// not empty, no separator ("/" or a single-byte "\"), not "." or "..", no
// ".." part, no control character and no character Windows forbids (:*?"<>|).
bool IsSafeFileName(std::string_view name);

// The most bytes one file or folder name takes on disk (spelled in UTF-8).
inline constexpr std::size_t kMaxFileNameBytes = 255;

// True when the name, spelled as the file system keeps it (UTF-8), fits one
// file or folder name there (kMaxFileNameBytes): a longer one cannot be made.
bool FitsOneFileName(std::string_view name);

// The program's data folder (the Windows program folder): $VORN_HOME when set,
// else $XDG_DATA_HOME/vorn, else ~/.local/share/vorn. Created when missing.
std::string DataFolder();

}  // namespace vorn::platform::fs
