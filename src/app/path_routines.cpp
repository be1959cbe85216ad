/*
 * Handles paths as CP932 bytes, reads and writes registry strings by path, starts programs and
 * scrambles short texts. Path expansion walks from the root down, looking up each component in the
 * parent already spelt as on disk. Registry paths are split into key and value name before a value
 * is read or written, and the recent-projects search is built on that reading. ScrambleText and
 * UnscrambleText share KeyBytes and CheckCharOf, so a change to either helper makes texts
 * scrambled earlier unreadable.
 */
#include "app/path_routines.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <vector>

#include "app/number_format.h"
#include "app/text_routines.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;
namespace txt = platform::text;

namespace {

// `pos` must lie inside `s`. The trail-byte test is needed because a CP932 character such as 表 has
// 0x5C, the code of the backslash, as its second byte.
bool IsSeparatorAt(std::string_view s, std::size_t pos) {
  return (s[pos] == '/' || s[pos] == '\\') && !txt::IsTrailByteAt(s, pos);
}

// The entry of `folder` whose name equals `name` (exactly, else without
// regard to ASCII case), as spelt on disk; "" when there is none.
std::string FindOnDisk(const std::string& folder, const std::string& name, bool foldersOnly) {
  std::vector<std::string> names = pfs::ListFolders(folder.empty() ? "." : folder);
  if (!foldersOnly) {
    std::vector<std::string> files = pfs::ListFiles(folder.empty() ? "." : folder);
    names.insert(names.end(), files.begin(), files.end());
  }
  // The exact pass runs over all names first, so that where "Data" and "data" both exist each is
  // found under its own spelling.
  for (const std::string& n : names) {
    if (n == name) return n;
  }
  for (const std::string& n : names) {
    if (txt::EqualsIgnoreAsciiCase(n, name)) return n;
  }
  return std::string();
}

// Recurses to the parent until the folder is empty or "/", then spells each level on the way back.
// The order matters: a component can be looked up only in a parent whose spelling matches the
// disk.
std::string ExpandFolder(const std::string& folder) {
  if (folder.empty() || folder == "/") return folder;
  std::string parent = pfs::ExtractFileDir(folder);
  std::string last = pfs::ExtractFileName(folder);
  std::string expandedParent = ExpandFolder(parent);
  std::string found = FindOnDisk(expandedParent, last, true);
  if (expandedParent.empty()) return found;
  return pfs::IncludeTrailingSlash(expandedParent) + found;
}

}  // namespace

// Only one separator goes: "a//" becomes "a/", and "/" alone becomes empty.
std::string StripBackslash(std::string_view path) {
  if (!path.empty() && IsSeparatorAt(path, path.size() - 1)) return std::string(path.substr(0, path.size() - 1));
  return std::string(path);
}

std::string ShortPathName(std::string_view path) { return std::string(path); }

std::string ExpandPathNames(std::string_view path) {
  std::string p(path);
  std::string folder = pfs::ExtractFileDir(p);
  std::string name = pfs::ExtractFileName(p);
  std::string expanded = ExpandFolder(folder);
  // A path that ends in a separator has no last name, so the expanded folder is the whole answer.
  if (name.empty()) return expanded;
  // Unlike the components before it, the last one may be a file as well as a folder.
  std::string found = FindOnDisk(expanded, name, false);
  if (expanded.empty()) return found;
  return pfs::IncludeTrailingSlash(expanded) + found;
}

std::string FreeBytesText(long long freeBytes) {
  // Drives of today pass 1024 GB: their units are named as well.
  static const char* const kUnits[] = {" Byte", " KB", " MB", " GB", " TB", " PB"};
  if (freeBytes < 0) freeBytes = 0;
  // Whole ten-thousandths, rounded half to even; kept in the 80-bit type so
  // that drives beyond 900 TB do not overflow a 64-bit integer.
  long double v = std::nearbyint(static_cast<long double>(freeBytes) * 10000.0L);
  int unit = 0;
  // v counts ten-thousandths, so the limit stands for 1024 of the current unit. The comparison is
  // strict: 1048576 bytes become 10240000 after one division and stay "1024 KB" instead of turning
  // into "1 MB".
  while (v > 10240000.0L) {
    ++unit;
    v = std::nearbyint(v / 1024.0L);
  }
  std::string text = FloatText(v / 10000.0L);
  if (unit < 6) text += kUnits[unit];
  return text;
}

std::string DiskFreeText(std::string_view path) {
  return FreeBytesText(platform::shell::FreeSpace(std::string(path)));
}

namespace {

// `key` is everything before the last backslash, `name` the value name after it.
struct RegistryPath {
  std::string key;
  std::string name;
};

// Splits "[root\]key\name". Keys under a root other than the current user's
// are kept apart under that root's name.
RegistryPath SplitRegistryPath(std::string_view path) {
  static const char* const kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                       "HKEY_USERS", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
  std::string p(path);
  std::string root;
  for (const char* r : kRoots) {
    if (p.find(r) != std::string::npos) {
      root = r;
      break;
    }
  }
  if (!root.empty()) {
    std::size_t first = txt::FindChar(p, '\\');
    p = first == std::string::npos ? std::string() : p.substr(first + 1);
  }
  RegistryPath out;
  // "\VornMenu\HistoryFile\Count" gives key "\VornMenu\HistoryFile" and name "Count"; a path
  // without a backslash is all name, with an empty key.
  std::size_t last = txt::FindLastChar(p, '\\');
  if (last == std::string::npos) {
    out.name = p;
  } else {
    out.key = p.substr(0, last);
    out.name = p.substr(last + 1);
  }
  // The current user's root name is dropped, so paths with and without it reach the same key.
  // "HKEY_LOCAL_MACHINE\Soft\Ver" gets the key "HKEY_LOCAL_MACHINE\Soft" and the name "Ver".
  if (!root.empty() && root != "HKEY_CURRENT_USER") out.key = root + "\\" + out.key;
  return out;
}

}  // namespace

std::string RegReadString(std::string_view path) {
  RegistryPath rp = SplitRegistryPath(path);
  return platform::registry::ReadString(rp.key, rp.name, "");
}

bool RegWriteString(std::string_view path, std::string_view text) {
  RegistryPath rp = SplitRegistryPath(path);
  platform::registry::WriteString(rp.key, rp.name, text);
  return true;
}

bool Reg_DeleteKey(std::string_view path) {
  // The final backslash is cut off only when it is a character of its own; as the second byte of a
  // double-byte character it belongs to the key's name.
  if (!path.empty() && path.back() == '\\' && !txt::IsTrailByteAt(path, path.size() - 1)) {
    platform::registry::DeleteKey(path.substr(0, path.size() - 1));
    return true;
  }
  return platform::registry::DeleteKey(path);
}

std::string MostRecentExistingProject(const std::string& fallback) {
  std::string result = fallback;
  int n = std::atoi(Str_NumOnly(RegReadString("\\VornMenu\\HistoryFile\\Count")).c_str());
  // The list never holds more than 32 entries; a larger count was not written by us.
  if (n > 32) n = 32;
  // Counts down to H0 and lets each existing folder overwrite the result, so the lowest index, the
  // most recent project, wins. H0 is tried even for a count of 0.
  for (int i = n; i >= 0; --i) {
    std::string h = RegReadString("\\VornMenu\\HistoryFile\\H" + std::to_string(i));
    if (!h.empty() && platform::fs::DirectoryExists(h)) result = h;
  }
  return result;
}

void RunProgram(std::string_view commandLine) {
  std::string line(commandLine);
  std::size_t blank = line.find(' ');
  std::string program = line.substr(0, blank);
  std::string parameters = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  // A line that is empty or begins with a blank names no program, and nothing is started.
  if (program.empty()) return;
  // The parameter text becomes separate arguments: blanks separate, double
  // quotes group; nothing of it reaches a shell.
  std::vector<std::string> argv{program};
  std::string current;
  bool quoted = false;
  // True once the current argument has begun, even without characters: "" in quotes is passed on
  // as an empty argument, while a run of blanks adds none.
  bool any = false;
  for (char c : parameters) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) argv.push_back(current);
      current.clear();
      any = false;
    } else {
      current.push_back(c);
      any = true;
    }
  }
  // The last argument has no blank behind it to close it; an unclosed quote also ends here.
  if (any) argv.push_back(current);
  std::size_t sep = std::string::npos;
  for (std::size_t i = program.size(); i-- > 0;) {
    if (IsSeparatorAt(program, i)) {
      sep = i;
      break;
    }
  }
  // The separator stays in the folder, so "/prog" runs in "/" and not in an empty path; a bare
  // program name runs in the current folder.
  std::string folder = sep == std::string::npos ? std::string(".") : program.substr(0, sep + 1);
  platform::shell::RunProgram(argv, folder);
}

// ---- scrambling -------------------------------------------------------------

namespace {

// The key byte of position i under a seed (a linear congruential sequence).
std::vector<std::uint8_t> KeyBytes(std::uint32_t seed, std::size_t n) {
  std::vector<std::uint8_t> out(n);
  std::uint32_t x = seed;
  for (std::size_t i = 0; i < n; ++i) {
    // The product wraps modulo 2^32 and the mask keeps 31 bits, so the sequence depends on the
    // seed alone. Seed 1 gives 1103527590, whose bits 16 to 23 make the first key byte 0xC6.
    x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
    out[i] = static_cast<std::uint8_t>(x >> 16);
  }
  return out;
}

// Sums the bytes as unsigned, so the letter does not depend on whether char is signed, and maps
// the sum to A ... Z.
char CheckCharOf(std::string_view rest) {
  unsigned sum = 0;
  for (char c : rest) sum += static_cast<unsigned char>(c);
  return static_cast<char>('A' + sum % 26);
}

// Accepts only the capital digits that ScrambleText writes; -1 marks any other character.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ScrambleText(std::string_view text) {
  // Seeded once and kept between calls, so successive calls draw on along one sequence.
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::uint32_t> draw(1, 999999);
  const std::uint32_t seed = draw(generator);
  std::vector<std::uint8_t> key = KeyBytes(seed, text.size());
  static const char kHex[] = "0123456789ABCDEF";
  std::string rest;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^ key[i]);
    rest.push_back(kHex[b >> 4]);
    rest.push_back(kHex[b & 0x0F]);
  }
  // The seed travels with the text, and the check character covers it too. "A" under seed 1 is
  // 0x41 ^ 0xC6 = 0x87, which gives "87,1"; its byte sum 204 leaves 22, so the result is "W87,1".
  rest += "," + std::to_string(seed);
  return std::string(1, CheckCharOf(rest)) + rest;
}

std::string UnscrambleText(std::string_view text) {
  if (text.empty() || text[0] != CheckCharOf(text.substr(1))) return std::string();
  std::size_t comma = text.find(',', 1);
  if (comma == std::string_view::npos) return std::string();
  std::string_view body = text.substr(1, comma - 1);
  std::string_view seedText = text.substr(comma + 1);
  // At most nine digits keep std::stoul from throwing and the seed within 32 bits; an even body
  // length lets the loop below read digits in pairs.
  if (seedText.empty() || seedText.size() > 9 || !Str_IsDigits(seedText) || body.size() % 2 != 0) {
    return std::string();
  }
  const auto seed = static_cast<std::uint32_t>(std::stoul(std::string(seedText)));
  std::vector<std::uint8_t> key = KeyBytes(seed, body.size() / 2);
  std::string out;
  for (std::size_t i = 0; i < body.size(); i += 2) {
    int hi = HexValue(body[i]);
    int lo = HexValue(body[i + 1]);
    if (hi < 0 || lo < 0) return std::string();
    // XOR with the same key byte restores the original byte; i / 2 is its position, as each byte
    // takes two digits.
    out.push_back(static_cast<char>(((hi << 4) | lo) ^ key[i / 2]));
  }
  return out;
}

}  // namespace vorn
