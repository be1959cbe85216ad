#pragma once
// How the file layer finds what a CP932 path names (files.cpp and the
// deferred writer): the UTF-8 path for the operating system, every existing
// component resolved without regard to ASCII case. A file handed to the
// deferred writer (deferred_writes.h) and not yet written counts as there.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vorn::platform::fs {

// The path for the operating system; missing components are kept as given.
// `found` tells whether the path exists exactly as given, `st` is then its lstat.
std::string ResolvePath(std::string_view path, struct stat& st, bool& found);

}  // namespace vorn::platform::fs
