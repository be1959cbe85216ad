/*
 * Takes path texts apart and puts them together, touching the disk only where the data folder is
 * created. Cuts fall at the last slash or dot that the CP932 search of the text layer finds. The
 * two name checks are independent, one judging characters and the other UTF-8 length, so a caller
 * that needs both must ask both.
 */
#include "platform/fs/paths.h"

#include <climits>
#include <cstdlib>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace vorn::platform::fs {

namespace txt = vorn::platform::text;

// An empty a gives b back unchanged, leading slash included. Otherwise b loses its leading
// slashes, so "/a/" and "//b" give "/a/b".
std::string JoinPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  std::string out = IncludeTrailingSlash(a);
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  out.append(b);
  return out;
}

std::string ExtractFileName(std::string_view path) {
  std::size_t p = txt::FindLastChar(path, '/');
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string ExtractFileDir(std::string_view path) {
  std::size_t p = txt::FindLastChar(path, '/');
  if (p == std::string_view::npos) return "";
  // For "/a" the only separator is the root itself and must stay, since "" already means that
  // there is no folder part.
  if (p == 0) return "/";
  return std::string(path.substr(0, p));
}

std::string ExtractFileExt(std::string_view path) {
  // Cutting down to the name first keeps folder dots out: "a.b/c" has no extension, "a.b/c.tar.gz"
  // has ".gz".
  std::string name = ExtractFileName(path);
  std::size_t p = txt::FindLastChar(name, '.');
  return p == std::string::npos ? "" : name.substr(p);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  std::size_t slash = txt::FindLastChar(path, '/');
  std::size_t dot = txt::FindLastChar(path, '.');
  std::string out(path);
  // A dot before the last slash belongs to a folder, so "a.b/c" with ".txt" becomes "a.b/c.txt"
  // and not "a.txt".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    out.resize(dot);
  }
  out.append(ext);
  return out;
}

std::string IncludeTrailingSlash(std::string_view path) {
  std::string out(path);
  if (out.empty() || out.back() != '/' || txt::IsTrailByteAt(out, out.size() - 1)) out.push_back('/');
  return out;
}

std::string ExcludeTrailingSlash(std::string_view path) {
  std::string out(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) {
    // ".." only counts when both dots are characters of their own.
    std::size_t p = txt::FindChar(name, '.');
    while (p != std::string_view::npos) {
      if (p + 1 < name.size() && name[p + 1] == '.') return false;
      p = txt::FindChar(name, '.', p + 1);
    }
  }
  // Steps by whole characters, because a CP932 trail byte can equal a forbidden one: "表" ends in
  // 0x5C, the code of "\", and must pass.
  std::size_t i = 0;
  while (i < name.size()) {
    std::size_t len = txt::CharLength(name, i);
    if (len == 1) {
      unsigned char c = static_cast<unsigned char>(name[i]);
      if (c < 0x20 || c == 0x7F) return false;
      switch (c) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
          return false;
        default:
          break;
      }
    }
    i += len;
  }
  return true;
}

static_assert(kMaxFileNameBytes == NAME_MAX);

// The CP932 length would mislead: 86 kanji take 172 bytes there but 258 in UTF-8, which is over
// the limit.
bool FitsOneFileName(std::string_view name) { return txt::ToUtf8(name).size() <= kMaxFileNameBytes; }

std::string DataFolder() {
  std::string folder;
  // A variable that is set but empty counts as not set, here and for XDG_DATA_HOME.
  if (const char* home = std::getenv("VORN_HOME"); home && *home) {
    folder = txt::FromUtf8(home);
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = JoinPath(txt::FromUtf8(xdg), "vorn");
  } else {
    const char* user = std::getenv("HOME");
    folder = JoinPath(txt::FromUtf8(user ? user : "."), ".local/share/vorn");
  }
  folder = ExcludeTrailingSlash(folder);
  ForceDirectories(folder);
  return folder;
}

}  // namespace vorn::platform::fs
