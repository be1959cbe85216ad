#include "platform/fs/path_lookup.h"

#include <optional>
#include <vector>

#include "platform/fs/deferred_writes.h"
#include "platform/fs/folder_names.h"
#include "platform/text/cp932.h"

namespace vorn::platform::fs {

namespace txt = vorn::platform::text;

namespace {

// The entry of `dir` equal to `name` without regard to case, a file still on
// its way to the disk included.
std::optional<std::string> FindCaseless(const std::string& dir, const std::string& name) {
  if (std::optional<std::string> pending = DeferredCaselessName(dir, name)) return pending;
  return FindCaselessEntry(dir, name);
}

// Finds `name` in the UTF-8 folder `dir`: the exact name when it exists,
// otherwise the first entry equal to it without regard to ASCII case.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name) {
  std::string exact = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
  struct stat st;
  if (lstat(exact.c_str(), &st) == 0) return name;
  return FindCaseless(dir, name);
}

std::vector<std::string> SplitUtf8(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

std::string ResolvePath(std::string_view path, struct stat& st, bool& found) {
  found = false;
  const std::string utf8 = txt::ToUtf8(path);
  const bool absolute = !utf8.empty() && utf8.front() == '/';
  const std::vector<std::string> parts = SplitUtf8(utf8);
  // The path as the operating system takes it, every component as given.
  std::string given = absolute ? "/" : "";
  std::size_t parentLength = 0;  // of `given` before its last component
  for (const std::string& part : parts) {
    parentLength = given.size();
    if (!given.empty() && given != "/") given += '/';
    given += part;
  }
  if (given.empty()) return ".";
  // Most paths exist exactly as given, and then every component of them does
  // too: one look at the whole path stands for one per component. A name that
  // is not there in its exact case mostly lies in a folder that is.
  if (lstat(given.c_str(), &st) == 0) {
    found = true;
    return given;
  }
  const std::string& last = parts.back();
  const std::string parent = given.substr(0, parentLength);
  if (last != "." && last != ".." && (parent.empty() || lstat(parent.c_str(), &st) == 0)) {
    const std::string name = FindCaseless(parent, last).value_or(last);
    if (parent.empty()) return name;
    return parent == "/" ? "/" + name : parent + "/" + name;
  }
  std::string resolved = absolute ? "/" : "";
  bool missing = false;
  for (const std::string& part : parts) {
    std::string name = part;
    if (!missing && part != "." && part != "..") {
      if (auto found = FindEntry(resolved, part)) {
        name = *found;
      } else {
        missing = true;
      }
    }
    if (resolved.empty() || resolved == "/") {
      resolved += name;
    } else {
      resolved += "/" + name;
    }
  }
  return resolved;
}

}  // namespace vorn::platform::fs
