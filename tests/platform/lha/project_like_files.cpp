/*
 * Builds the sample folder the archive tests pack, and runs the outside tools they compare with.
 * The builders draw from one generator with a fixed seed, so adding, removing or reordering files
 * changes the content of all random files after that point. Names and contents are gathered first,
 * then written with their times, and the names are returned in writing order.
 */
#include "project_like_files.h"

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace fs = vorn::platform::fs;

namespace {

// Appends the value's bytes as they lie in memory, so T must be a plain type without pointers.
template <class T>
void Put(std::string& s, T v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// count + fixed-size records: floats in metres, indexes, a short string with the bytes behind it.
std::string RecordFile(std::mt19937& rng, int records) {
  std::string s;
  Put<std::int32_t>(s, records);
  for (int i = 0; i < records; ++i) {
    Put<float>(s, static_cast<float>(rng() % 200) * 0.5f);
    Put<float>(s, static_cast<float>(rng() % 120) * 0.25f);
    Put<std::int32_t>(s, static_cast<std::int32_t>(rng() % 40));
    Put<std::int32_t>(s, (rng() % 4) ? 9999 : static_cast<std::int32_t>(rng() % 9));
    Put<float>(s, (rng() % 3) ? 9999.0f : 0.35f);
    // The first byte is the length of the text after it. The literals before C12 and B3 are split
    // because C and B are hex digits and would be read as part of the escape.
    const char* names[] = {"\x02G1", "\x03" "C12", "\x04\x92\xCC\x92\xCC", "\x02" "B3"};
    std::string name = names[rng() % 4];
    // Zero bytes fill the field to 11, so all records keep one size.
    name.resize(11, '\0');
    s += name;
  }
  return s;
}

std::string CsvFile(std::mt19937& rng, int lines) {
  std::string s = "\x95\x94\x8D\xDE,\x8A\x4B,\x90\x94\x97\xCA\r\n";  // 部材,階,数量
  for (int i = 0; i < lines; ++i) {
    s += "\x92\x8C," + std::to_string(1 + rng() % 9) + "F," + std::to_string(rng() % 100000 / 100.0) + "\r\n";
  }
  return s;
}

}  // namespace

std::vector<std::string> WriteProjectLikeFiles(const std::string& folder, int count, std::size_t largeBytes) {
  std::mt19937 rng(20261213);
  fs::ForceDirectories(folder);
  std::vector<std::pair<std::string, std::string>> files;
  files.push_back({"物件名.Txt", "テスト物件\r\n"});
  files.push_back({"Bukken.vrn", RecordFile(rng, 40).substr(0, 1436)});
  files.push_back({"物件概要.csv", CsvFile(rng, 30)});
  files.push_back({"表示設定.vrn", RecordFile(rng, 12)});  // 表 ends in 0x5C
  files.push_back({"ﾚﾍﾞﾙ1.DB", RecordFile(rng, 300)});
  files.push_back({"Empty.vrn", ""});
  {
    std::string noise(20000, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    files.push_back({"Noise.bin", noise});
  }
  files.push_back({"Level2Data.vrn", RecordFile(rng, static_cast<int>(largeBytes / 39 + 1)).substr(0, largeBytes)});
  // Pairs are added until `count` is reached, and the inner check stops a pair halfway when one
  // place is left. A count below eight still gives the eight fixed files.
  for (int floor = 1; static_cast<int>(files.size()) < count; ++floor) {
    files.push_back({"FszColumn" + std::to_string(floor) + ".vrn", RecordFile(rng, 20 + rng() % 200)});
    if (static_cast<int>(files.size()) < count) files.push_back({"階" + std::to_string(floor) + "集計.csv", CsvFile(rng, 50)});
  }
  std::vector<std::string> names;
  std::time_t t = 1700000000;
  for (const auto& [name, bytes] : files) {
    std::string path = fs::JoinPath(folder, name);
    WriteBytes(path, bytes);
    // Must follow the write, which would otherwise set the time to now.
    fs::SetFileModifiedTime(path, t);
    // One hour and one second apart, so every file has its own time and odd seconds occur too.
    t += 3601;
    names.push_back(name);
  }
  return names;
}

// Gives -1 when the shell could not be started or was ended by a signal. A tool that is not
// installed shows as the shell's 127.
int RunTool(const std::string& commandLine) {
  int status = std::system((commandLine + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  // The bytes must be unsigned: as signed chars, those from 0x80 up would be negative and pass for
  // ASCII.
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // 0xDA, for example, becomes 0xC3 0x9A: its top two bits go into the first byte, the low six
      // into the second.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace vorn::test
