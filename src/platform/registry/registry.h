#pragma once
// Stand-in for the Windows registry under HKEY_CURRENT_USER: string and integer
// values by key path ("\VornMenu\HistoryFile"), kept in "registry.ini" in the
// data folder. Every call reads and writes the file, so values survive restarts.
// A damaged file is set aside as "registry.ini.bad", reported through
// TakeRegistryProblem(), and replaced by an empty registry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform::registry {

// The file the settings are kept in, for telling a user where to write one.
std::string FilePath();

// Key paths and names are CP932 text; keys compare without regard to ASCII case.
std::optional<std::string> ReadString(std::string_view key, std::string_view name);
std::string ReadString(std::string_view key, std::string_view name, std::string_view fallback);
std::int32_t ReadInteger(std::string_view key, std::string_view name, std::int32_t fallback);

bool WriteString(std::string_view key, std::string_view name, std::string_view value);
bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value);

bool KeyExists(std::string_view key);
bool ValueExists(std::string_view key, std::string_view name);
// Deletes one value.
bool DeleteValue(std::string_view key, std::string_view name);
// Deletes the key with all its values and subkeys.
bool DeleteKey(std::string_view key);
// Names of the values of a key.
std::vector<std::string> ValueNames(std::string_view key);

// The CP932 text describing the last damaged file that was replaced, once; "" otherwise.
std::string TakeRegistryProblem();

}  // namespace vorn::platform::registry
