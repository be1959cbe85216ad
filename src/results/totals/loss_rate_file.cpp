/*
 * Moves loss rates between an array counted from 1 and a file counted from 0, so element r of the
 * array lies at float r - 1 of the file, for reading and writing alike.
 */
#include "results/totals/loss_rate_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "calc/core/option_file_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn {

std::string LossRateFilePath(const std::string& workDir) {
  return platform::fs::JoinPath(workDir, kLossRateNewFile);
}

bool ReadLossRatesOver(const std::string& path, float (&rates)[kBarRowCount + 1]) {
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  if (!bytes) return false;
  // Counts whole floats only and stops at row 100: 10 bytes hold 10 / 4 = 2 rates, and the 2 bytes
  // left over are never copied.
  const std::size_t held = std::min<std::size_t>(bytes->size() / sizeof(float), kBarRowCount);
  for (std::size_t r = 1; r <= held; ++r) std::memcpy(&rates[r], bytes->data() + (r - 1) * sizeof(float), sizeof(float));
  return true;
}

bool WriteLossRates(const std::string& path, const float (&rates)[kBarRowCount + 1]) {
  TLossRateNewFile file{};
  for (int r = 1; r <= kBarRowCount; ++r) file.Rates[r - 1] = rates[r];
  std::string bytes(sizeof file, '\0');
  std::memcpy(bytes.data(), &file, sizeof file);
  return platform::fs::WriteFileAtomic(path, bytes);
}

}  // namespace vorn
