/*
 * Lets a test program start itself again as a named child: registrations fill a map, ChildCommand
 * builds the arguments that name an entry, and RunChildMain in the new process looks the entry up
 * and runs it.
 */
#include "support/child_main.h"

#include <unistd.h>

#include <map>

namespace vorn::test {

namespace {

const std::string kFlag = "--vorn-child=";

// A function-local static, because registrations run during static initialization, when a global
// of this file might not be built yet.
std::map<std::string, ChildMain>& Mains() {
  static std::map<std::string, ChildMain> mains;
  return mains;
}

}  // namespace

// A name already taken keeps its first main, and the result is false.
bool RegisterChildMain(const std::string& name, ChildMain main) { return Mains().emplace(name, main).second; }

std::vector<std::string> ChildCommand(const std::string& name, const std::vector<std::string>& arguments) {
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::vector<std::string> argv = {n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string(),
                                   kFlag + name};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

std::optional<int> RunChildMain(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]).rfind(kFlag, 0) != 0) return std::nullopt;
  const auto main = Mains().find(std::string(argv[1]).substr(kFlag.size()));
  // An unknown name ends with 127, the code shells use for a command not found, instead of running
  // the tests.
  if (main == Mains().end()) return 127;
  return main->second(std::vector<std::string>(argv + 2, argv + argc));
}

}  // namespace vorn::test
