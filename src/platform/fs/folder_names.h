#pragma once
// The names of a folder by their ASCII-lower-case form, kept per folder while
// the program runs, so that a name that is not there in its exact case is
// matched without reading the folder again. The kernel reports every change
// to a kept folder (the program's own, another part's writing around this
// layer, another process's) and each lookup applies them first, so a kept
// listing is never behind the disk. Without that report a lookup reads the
// folder as before.

#include <optional>
#include <string>

namespace vorn::platform::fs {

// The entry of the UTF-8 folder `dir` ("" for the working folder) equal to
// `name` without regard to ASCII case (the first in byte order when several
// are); nothing when there is none or the folder cannot be read.
std::optional<std::string> FindCaselessEntry(const std::string& dir, const std::string& name);

// `name` with every byte A-Z made a-z: the form names are matched by. Every
// byte, not only single-byte characters: the names are the system's UTF-8.
std::string FoldNameCase(std::string name);

}  // namespace vorn::platform::fs
