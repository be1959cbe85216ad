#pragma once
// The archiver's one entry point, taking a Windows LHA command line:
//   E [switches] "archive" "folder\" [masks…]   extract files (without their
//                                               stored folders) into folder
//   A [switches] "archive" "folder\*.*" …       add the normal files that
//                                               match, replacing equal names
// Switches (-m, -n1, -gn1, -msn …) only steer dialogs and messages of the
// Windows library and are accepted without effect. "\" and "/" both separate
// folders. The result is 0 or one of the ArchiveResult codes.

#include <string>
#include <string_view>

namespace vorn::platform::lha {

int Unlha(std::string_view commandLine, std::string* output = nullptr);

}  // namespace vorn::platform::lha
