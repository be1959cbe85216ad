// Start-up of the program.
#include <cstdio>

#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

int main() {
  // The data folder stands where the Windows program folder stood; make sure it exists.
  std::string folder = vorn::platform::fs::DataFolder();
  std::printf("%s\n", vorn::platform::text::ToUtf8("ＶＯＲＮ: データフォルダ " + folder).c_str());
  return 0;
}
