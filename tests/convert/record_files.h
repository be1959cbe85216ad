#pragma once
// Builders of small record files for the converter and integration tests:
// records are laid down byte for byte as the program's files hold them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"

namespace vorn::test {

template <class T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <class T>
std::string Bytes(const std::vector<T>& values) {
  std::string out;
  for (const T& v : values) out += Bytes(v);
  return out;
}

inline std::string Int32s(const std::vector<std::int32_t>& values) { return Bytes(values); }

// An int32 table of `size` values, zero except the given ones.
inline std::string CountsTable(std::size_t size, const std::map<int, std::int32_t>& values) {
  std::vector<std::int32_t> table(size, 0);
  for (const auto& [index, value] : values) table[static_cast<std::size_t>(index)] = value;
  return Int32s(table);
}

inline std::vector<std::int32_t> ReadInt32s(const std::string& path) {
  std::string bytes = ReadBytes(path);
  std::vector<std::int32_t> out(bytes.size() / 4);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
  return out;
}

// Bare records back to back; fails when the length is not a whole number of records.
template <class T>
std::vector<T> ReadRecordsOf(const std::string& path) {
  std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size() % sizeof(T), 0u) << path;
  std::vector<T> out(bytes.size() / sizeof(T));
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
  return out;
}

// An int32 count, then the records.
template <class T>
std::vector<T> ReadCountedOf(const std::string& path) {
  std::string bytes = ReadBytes(path);
  EXPECT_GE(bytes.size(), 4u) << path;
  if (bytes.size() < 4) return {};
  std::int32_t n = 0;
  std::memcpy(&n, bytes.data(), 4);
  EXPECT_EQ(bytes.size(), 4 + static_cast<std::size_t>(n) * sizeof(T)) << path;
  std::vector<T> out((bytes.size() - 4) / sizeof(T));
  if (!out.empty()) std::memcpy(out.data(), bytes.data() + 4, out.size() * sizeof(T));
  return out;
}

template <class T>
std::string Counted(const std::vector<T>& records) {
  return Int32s({static_cast<std::int32_t>(records.size())}) + Bytes(records);
}

// A record filled with a byte pattern, so that copied and zeroed bytes show.
template <class T>
T Patterned(std::uint8_t seed) {
  T value;
  auto* p = reinterpret_cast<std::uint8_t*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(seed + i * 7);
  return value;
}

inline bool Exists(const std::string& path) { return platform::fs::FileExists(path); }

}  // namespace vorn::test
