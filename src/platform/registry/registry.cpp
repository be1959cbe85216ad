/*
 * Keeps a small tree of named text values in one file, with no copy held between calls. A lookup
 * loads and parses the whole file into a sorted map; a change alters that map and writes all of it
 * back. Paths and names are lower-cased to find an entry, while the spelling to be written is
 * stored beside it. Loading can also set a damaged file aside, so even a plain read may rename
 * files and leave a message for TakeRegistryProblem.
 */
#include "platform/registry/registry.h"

#include <map>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn::platform::registry {

namespace fs = vorn::platform::fs;
namespace txt = vorn::platform::text;

namespace {

// One key: its path as first written, and its values in order of name.
struct Key {
  std::string path;
  std::map<std::string, std::string> values;  // lower-cased name -> value
  // Must hold the same lower-cased names as `values`: Save looks each one up with at(), which
  // throws when it is missing.
  std::map<std::string, std::string> names;   // lower-cased name -> name as written
};
using Store = std::map<std::string, Key>;  // lower-cased normalised path -> key

// Filled by Load, so reads as well as writes can set it; a later damaged file replaces a message
// not yet taken.
std::string g_problem;

// "\VornMenu\HistoryFile", "VornMenu\HistoryFile\" -> "\VornMenu\HistoryFile".
std::string Normalise(std::string_view key) {
  std::string out = "\\";
  std::size_t i = 0;
  while (i < key.size()) {
    std::size_t len = txt::CharLength(key, i);
    char c = key[i];
    if (len == 1 && (c == '\\' || c == '/')) {
      // Runs of separators collapse, and a leading one merges with the backslash `out` starts
      // with: "a//b/" becomes "\a\b\" here, and the last backslash is dropped after the loop.
      if (out.back() != '\\') out.push_back('\\');
    } else {
      out.append(key.substr(i, len));
    }
    i += len;
  }
  if (out.size() > 1 && out.back() == '\\') out.pop_back();
  return out;
}

std::string Lower(std::string_view s) { return txt::LowerAscii(s); }

// Escapes line breaks and backslashes so a value stays on one line.
std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out.push_back(c);
  }
  return out;
}

// Reverses Escape. A backslash at the very end or before an unknown letter gives false, which
// makes Parse reject the whole file.
bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': out.push_back('\\'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      default: return false;
    }
  }
  return true;
}

// Reads "[path]" headers, each followed by its name=value lines; blank lines and lines starting
// with ";" are skipped. On false, `store` may already hold the entries read before the bad line.
bool Parse(const std::string& utf8, Store& store) {
  Key* current = nullptr;
  std::size_t start = 0;
  while (start < utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string line = utf8.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      // A lone "[" fails here too, so the substr below never gets a negative length.
      if (line.back() != ']') return false;
      std::string path = txt::FromUtf8(line.substr(1, line.size() - 2));
      // A header that appears twice continues the same key: its values are merged, and the later
      // spelling of the path wins.
      Key& k = store[Lower(Normalise(path))];
      k.path = Normalise(path);
      current = &k;
      continue;
    }
    // The first "=" splits the line, so "a=b=c" is the name "a" with the value "b=c". A value line
    // before any header counts as damage.
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || current == nullptr) return false;
    std::string name, value;
    if (!Unescape(line.substr(0, eq), name) || !Unescape(line.substr(eq + 1), value)) return false;
    name = txt::FromUtf8(name);
    current->names[Lower(name)] = name;
    current->values[Lower(name)] = txt::FromUtf8(value);
  }
  return true;
}

Store Load() {
  Store store;
  std::string path = FilePath();
  std::optional<std::string> bytes = fs::ReadFile(path);
  if (!bytes) return store;
  if (!Parse(*bytes, store)) {
    store.clear();
    // Clears away an older damaged copy so that the name is free for the rename; only the latest
    // one is kept.
    fs::DeleteFile(path + ".bad");
    fs::RenameFile(path, path + ".bad");
    g_problem = "レジストリの設定ファイル「registry.ini」が壊れていたため、新しく作り直しました。"
                "元のファイルは「registry.ini.bad」として残しています。";
  }
  return store;
}

// Rewrites the file from the map alone, so keys and values come out in sorted order and ";" lines
// do not survive.
bool Save(const Store& store) {
  std::string out;
  for (const auto& [lowerPath, key] : store) {
    out += "[" + txt::ToUtf8(key.path) + "]\n";
    for (const auto& [lowerName, value] : key.values) {
      // Escaping follows the conversion to UTF-8 because the second byte of a CP932 character can
      // equal a backslash; in UTF-8 that byte stands only for itself.
      out += Escape(txt::ToUtf8(key.names.at(lowerName))) + "=" + Escape(txt::ToUtf8(value)) + "\n";
    }
  }
  return fs::WriteFileAtomic(FilePath(), out);
}

}  // namespace

std::string FilePath() { return fs::JoinPath(fs::DataFolder(), "registry.ini"); }

std::optional<std::string> ReadString(std::string_view key, std::string_view name) {
  Store store = Load();
  auto k = store.find(Lower(Normalise(key)));
  if (k == store.end()) return std::nullopt;
  auto v = k->second.values.find(Lower(name));
  if (v == k->second.values.end()) return std::nullopt;
  return v->second;
}

std::string ReadString(std::string_view key, std::string_view name, std::string_view fallback) {
  std::optional<std::string> v = ReadString(key, name);
  return v ? *v : std::string(fallback);
}

// The fallback also covers an empty value, trailing text and numbers outside 32 bits: "12x" stops
// after 2 of 3 characters, and 5000000000 fits long long but exceeds INT32_MAX.
std::int32_t ReadInteger(std::string_view key, std::string_view name, std::int32_t fallback) {
  std::optional<std::string> v = ReadString(key, name);
  if (!v || v->empty()) return fallback;
  try {
    std::size_t used = 0;
    long long n = std::stoll(*v, &used);
    if (used != v->size() || n < INT32_MIN || n > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(n);
  } catch (...) {
    return fallback;
  }
}

bool WriteString(std::string_view key, std::string_view name, std::string_view value) {
  Store store = Load();
  Key& k = store[Lower(Normalise(key))];
  // An existing key keeps the spelling of its path, whereas the value's name takes the spelling of
  // the latest write.
  if (k.path.empty()) k.path = Normalise(key);
  k.names[Lower(name)] = std::string(name);
  k.values[Lower(name)] = std::string(value);
  return Save(store);
}

bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value) {
  return WriteString(key, name, std::to_string(value));
}

bool KeyExists(std::string_view key) {
  Store store = Load();
  std::string wanted = Lower(Normalise(key));
  for (const auto& [path, k] : store) {
    // The added backslash limits the match to real subkeys: "\vorn" does not match "\vornmenu". A
    // parent without a header of its own exists as long as a subkey does.
    if (path == wanted || path.rfind(wanted + "\\", 0) == 0) return true;
  }
  return false;
}

bool ValueExists(std::string_view key, std::string_view name) { return ReadString(key, name).has_value(); }

bool DeleteValue(std::string_view key, std::string_view name) {
  Store store = Load();
  auto k = store.find(Lower(Normalise(key)));
  if (k == store.end() || k->second.values.erase(Lower(name)) == 0) return false;
  // The key itself stays even when this was its last value; its header is still saved, so
  // KeyExists goes on finding it.
  k->second.names.erase(Lower(name));
  return Save(store);
}

bool DeleteKey(std::string_view key) {
  Store store = Load();
  std::string wanted = Lower(Normalise(key));
  bool found = false;
  for (auto it = store.begin(); it != store.end();) {
    if (it->first == wanted || it->first.rfind(wanted + "\\", 0) == 0) {
      it = store.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  // When nothing matched, the file is not rewritten; false therefore means either no such key or a
  // failed save.
  return found && Save(store);
}

std::vector<std::string> ValueNames(std::string_view key) {
  std::vector<std::string> out;
  Store store = Load();
  auto k = store.find(Lower(Normalise(key)));
  if (k == store.end()) return out;
  // The order is that of the lower-cased names, though each is returned as written.
  for (const auto& [lower, name] : k->second.names) out.push_back(name);
  return out;
}

std::string TakeRegistryProblem() {
  std::string p;
  p.swap(g_problem);
  return p;
}

}  // namespace vorn::platform::registry
