#pragma once
// CSV files named after the project: project name + a fixed ending, in the
// work folder. The project name is typed by the user, so a name that would
// leave the work folder or cannot stand in a file name (a "/" or a control
// character) is refused with a message naming it, and nothing is written.

#include <string>

namespace vorn {

// Bukken.Build + ending; false with `message` set when the project name cannot
// be part of a file name.
bool ProjectCsvName(const std::string& ending, std::string& name, std::string& message);

}  // namespace vorn
