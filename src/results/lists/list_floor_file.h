#pragma once
// The per-floor record files the lists read: <stem><floor>.vrn in the work
// folder, an int32 count and that many records; a missing file is a floor
// without records, a damaged one is refused by the record reader.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

template <class T>
std::vector<T> ReadListFloorFile(const std::string& stem, std::int32_t floor) {
  const std::string path = platform::fs::JoinPath(CalcWork().WorkDir, stem + std::to_string(floor) + ".vrn");
  if (!platform::fs::FileExists(path)) return {};
  return platform::fs::ReadCountedFile<T>(path, std::numeric_limits<std::int32_t>::max());
}

}  // namespace vorn
