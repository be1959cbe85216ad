#pragma once
// Raw reads and writes on operating-system paths and descriptors, shared by
// the single-file writers and the set commit. Paths here are already UTF-8
// and resolved (no case-insensitive lookup).

#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform::fs {

// The folder part of an OS path ("." for a bare name).
std::string OsFolderOf(const std::string& osPath);

// The whole file at the OS path, or nothing when it cannot be read.
std::optional<std::string> ReadOsFile(const std::string& osPath);

// Writes every byte to the open descriptor (retrying short writes and
// interruptions); 0, or the errno of the failure (EIO for a write of nothing).
// Does not close the descriptor.
int WriteAllBytes(int fd, std::string_view bytes);

// Writes every byte to the open descriptor and closes it; a failure keeps its
// cause for LastWriteError (write_failure.h).
bool WriteAllAndClose(int fd, std::string_view bytes);

// Replaces the file at `target` as WriteFileAtomic (files.h) describes: the
// bytes go to a temporary file beside it, which then takes the target's name
// in one step. `regularTarget`: a regular file was just seen at the target.
// A failure keeps its cause for LastWriteError and leaves the target as it was.
bool ReplaceOsFile(const std::string& target, std::string_view bytes, bool regularTarget);

}  // namespace vorn::platform::fs
