#pragma once
// Helper programs a test starts as its own children (a bus, a keyring, an X
// server, a window manager): started from an argument vector without a
// shell, their output read through a pipe, ended by their id.

#include <sys/types.h>

#include <string>
#include <vector>

namespace vorn::test {

// Runs argv with `env` added to the environment, stdin fed from `input` and
// stdout into a pipe (stderr goes nowhere); returns the child's pid and the
// read end of its stdout. A child started `endsWithTest` goes with the test
// process, even when that crashes. Throws when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& input,
            int& stdoutFd, bool endsWithTest = false);

// The next line the child writes, without the line end; empty once it has
// closed its output.
std::string ReadLine(int fd);

// Everything the child writes until it closes its output.
std::string ReadAll(int fd);

// Asks the child to end (SIGTERM), kills it when it has not ended after a
// few seconds, and reaps it.
void EndChild(pid_t pid);

}  // namespace vorn::test
