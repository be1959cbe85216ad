// How a message names the PDF files a print left: one by its path, several
// by their folder and names, ten at the most, and how many more there are.
#include "platform/gfx/print_file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::platform::gfx {
namespace {

constexpr const char* kFolder = "/home/user/.vorn/print";

std::vector<std::string> Files(std::size_t count) {
  std::vector<std::string> files;
  for (std::size_t i = 1; i <= count; ++i) files.push_back(std::string(kFolder) + "/job" + std::to_string(i) + ".pdf");
  return files;
}

// The folder, then the names of the first `named` files.
std::string Named(std::size_t named) {
  std::string text = kFolder;
  for (std::size_t i = 1; i <= named; ++i) text += "\rjob" + std::to_string(i) + ".pdf";
  return text;
}

// Exactly ten files are all named, with no "ほか 0 個" after them; the
// eleventh is the first one counted instead of named.
TEST(PrintFileList, TenFilesAreAllNamedAndOnlyMoreAreCounted) {
  struct Case {
    std::size_t files;
    std::string text;
  } cases[] = {
      {0, ""},
      {1, std::string(kFolder) + "/job1.pdf"},
      {2, Named(2)},
      {9, Named(9)},
      {10, Named(10)},
      {11, Named(10) + "\rほか 1 個のファイルも、このフォルダーにあります。"},
      {25, Named(10) + "\rほか 15 個のファイルも、このフォルダーにあります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    EXPECT_EQ(FileListText(Files(c.files)), c.text);
  }
  EXPECT_EQ(PdfWrittenText(Files(10)), "印刷内容をＰＤＦファイルに出力しました。\r\r" + Named(10));
}

}  // namespace
}  // namespace vorn::platform::gfx
