#pragma once
// Raw reads and writes on operating-system paths and descriptors, shared by
// the single-file writers and the set commit. Paths here are already UTF-8
// and resolved (no case-insensitive lookup).

#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform::fs {

// The whole file at the OS path, or nothing when it cannot be read.
std::optional<std::string> ReadOsFile(const std::string& osPath);

// Writes every byte to the open descriptor (retrying short writes and
// interruptions); 0, or the errno of the failure (EIO for a write of nothing).
// Does not close the descriptor.
int WriteAllBytes(int fd, std::string_view bytes);

}  // namespace vorn::platform::fs
