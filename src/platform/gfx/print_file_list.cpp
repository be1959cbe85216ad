/*
 * Builds the text that names a print's files, taking the folder from the first path.
 */
#include "platform/gfx/print_file_list.h"

#include "platform/fs/paths.h"

namespace vorn::platform::gfx {

std::string FileListText(const std::vector<std::string>& paths) {
  if (paths.empty()) return std::string();
  if (paths.size() == 1) return paths.front();
  std::string text = fs::ExtractFileDir(paths.front());
  for (std::size_t i = 0; i < paths.size() && i < kListedFiles; ++i) text += "\r" + fs::ExtractFileName(paths[i]);
  // With 12 files, the loop names ten and this line counts the other 2; with exactly ten it adds
  // nothing.
  if (paths.size() > kListedFiles)
    text += "\rほか " + std::to_string(paths.size() - kListedFiles) + " 個のファイルも、このフォルダーにあります。";
  return text;
}

std::string PdfWrittenText(const std::vector<std::string>& paths) {
  return "印刷内容をＰＤＦファイルに出力しました。\r\r" + FileListText(paths);
}

}  // namespace vorn::platform::gfx
