/*
 * Collects girder names floor by floor from two binary files in the work folder.
 * LoadWallGirderNames reads the counts per floor, then walks the girder records in one sequence
 * and hands each floor its share. WallGirderPickList flattens that result into one sorted list
 * without repeats.
 */
#include "openings/wall_girder_names.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/short_string.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::size_t kCountEntries = 206;
constexpr std::size_t kGirderRecordBytes = 2448;
constexpr int kGirderCountBase = 100;
constexpr std::int32_t kMaxListFloors = 100;

}  // namespace

std::vector<std::vector<std::string>> LoadWallGirderNames(const std::string& workDir, std::int32_t floorCount) {
  // A negative count gives no floors, and the cap of 100 keeps the index 100 + floor at 200 or
  // less, inside the 206 entries.
  std::int32_t floors = std::clamp<std::int32_t>(floorCount, 0, kMaxListFloors);
  std::vector<std::vector<std::string>> names(static_cast<std::size_t>(floors));

  std::int32_t counts[kCountEntries] = {};
  std::optional<std::string> countBytes = fs::ReadFile(fs::JoinPath(workDir, "SecNumLstNew2.vrn"));
  // A short file leaves the remaining counts at 0; a long one is cut off at the array's size.
  if (countBytes) std::memcpy(counts, countBytes->data(), std::min(countBytes->size(), sizeof(counts)));

  std::optional<std::string> girders = fs::ReadFile(fs::JoinPath(workDir, "GirderLstNew2.vrn"));
  if (!girders) return names;
  std::size_t available = girders->size() / kGirderRecordBytes;
  std::size_t next = 0;
  for (std::int32_t f = 1; f <= floors; ++f) {
    std::int32_t n = std::max(0, counts[kGirderCountBase + f]);
    // `next` runs on across floors: with counts 3 and 2, floor 1 takes records 0 ... 2 and floor 2
    // records 3 and 4.
    for (std::int32_t k = 0; k < n && next < available; ++k, ++next) {
      platform::text::ShortString<6> name;
      std::memcpy(&name, girders->data() + next * kGirderRecordBytes, sizeof(name));
      names[static_cast<std::size_t>(f - 1)].push_back(name.str());
    }
  }
  return names;
}

std::vector<std::string> WallGirderPickList(const std::vector<std::vector<std::string>>& perFloor) {
  std::vector<std::string> all;
  for (const auto& floor : perFloor) all.insert(all.end(), floor.begin(), floor.end());
  std::sort(all.begin(), all.end());
  // unique drops just neighbouring equals, so the sort has to come first.
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

}  // namespace vorn
