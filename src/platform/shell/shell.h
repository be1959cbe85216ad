#pragma once
// Running other programs, free drive space and the beep.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorn::platform::shell {

// Starts argv[0] (a CP932 path) with the given arguments in `workFolder`,
// without a shell and without waiting for it to end. Returns false with a
// CP932 reason in `error` when the program could not be started.
bool RunProgram(const std::vector<std::string>& argv, const std::string& workFolder,
                std::string* error = nullptr);

// Starts the program as RunProgram does and watches it for up to `waitMs`
// milliseconds: false with a CP932 reason in `error` when it could not be
// started or ended with a failure status within that time; true when it
// ended well or still runs (it is then left to run on its own). With
// `waitMs` 0 it is not watched: RunProgram.
bool RunProgramWatched(const std::vector<std::string>& argv, const std::string& workFolder, int waitMs,
                       std::string* error = nullptr);

// The file of the running program (CP932); empty when it cannot be found.
std::string RunningProgram();

// Free bytes available to the user on the drive that holds `path`; -1 when unknown.
std::int64_t FreeSpace(const std::string& path);

// The system beep. The GUI layer installs its own; tests install a counter.
void Beep();
void SetBeepHandler(std::function<void()> handler);

}  // namespace vorn::platform::shell
