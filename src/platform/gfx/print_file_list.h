#pragma once
// How a message names the PDF files a print left: one file by its path;
// several (all in one folder) by the folder, the first names and how many
// more there are, so that a command of many jobs gives a message that still
// fits the screen. The user finds every one of them in the folder.

#include <cstddef>
#include <string>
#include <vector>

namespace vorn::platform::gfx {

// The most file names a message lists.
inline constexpr std::size_t kListedFiles = 10;

// The files (CP932 paths, in the order they were written).
std::string FileListText(const std::vector<std::string>& paths);

// "印刷内容をＰＤＦファイルに出力しました。" and the files: the PDF printer's
// account of what it wrote.
std::string PdfWrittenText(const std::vector<std::string>& paths);

}  // namespace vorn::platform::gfx
