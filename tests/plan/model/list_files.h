#pragma once
// Writers of the member-list files the plan caches read, for the tests.

#include <string>
#include <vector>

#include "lists/list_records.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {

// "SecNumLstNew2.vrn" with the given entries set (others 0).
inline void WriteListCounts(const std::string& dir, const std::vector<std::pair<int, int>>& entries) {
  TSecNumLstFile t{};
  for (auto [i, n] : entries) t.Counts[i] = n;
  platform::fs::WriteBlockFile(dir + "/SecNumLstNew2.vrn", t);
}

template <class T>
void WriteList(const std::string& dir, const std::string& name, const std::vector<T>& records) {
  platform::fs::WriteBareFile(dir + "/" + name, records);
}

template <class T>
T Named(const char* name) {
  T r{};
  r.Name = name;
  return r;
}

}  // namespace vorn::test
