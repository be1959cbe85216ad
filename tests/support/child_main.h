#pragma once
// A test program started again by one of its own tests, as one of several
// copies of the program at work at the same time: started as
// "<program> --vorn-child=<name> <arguments>", it runs the child main
// registered under that name instead of its tests, in the environment the
// starting test gives it, and ends with the main's code.

#include <optional>
#include <string>
#include <vector>

namespace vorn::test {

using ChildMain = int (*)(const std::vector<std::string>& arguments);

// Registers a child main (at namespace scope, through VORN_CHILD_MAIN).
bool RegisterChildMain(const std::string& name, ChildMain main);

// The argument vector that starts this program as the child `name`.
std::vector<std::string> ChildCommand(const std::string& name, const std::vector<std::string>& arguments);

// For the start-up: the code of the child main the arguments ask for, run
// now; nothing when they ask for none.
std::optional<int> RunChildMain(int argc, char** argv);

}  // namespace vorn::test

#define VORN_CHILD_MAIN(name, main) \
  static const bool vornChildMainRegistered_##main = ::vorn::test::RegisterChildMain(name, main)
