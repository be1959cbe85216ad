/*
 * Rewrites second-generation lists as current ones and builds the sub-base table on the way.
 * ConvertKind reads a kind's records in groups, one per count index, and asks the shared
 * TBelowPositionAssigner for a position for each (a, b) pair that takes part. The assigner edits
 * the caller's table in place and keeps its extra positions across kinds, so the order of the
 * kinds affects the numbers given. The table is written after the lists, then the remaining files
 * are copied, and the counts come last.
 */
#include "convert/list_converter_gen2.h"

#include <utility>
#include <vector>

#include "lists/list_records.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::size_t kGen2Counts = 205;
// Positions 1 to 5 are the kinds' own; 6 to 15 are shared by all kinds for their further pairs.
constexpr std::int32_t kFirstOtherPosition = 6;
constexpr std::int32_t kOtherPositions = 10;

// Reads the records of the given count indexes from a second-generation
// file (none when it is missing).
template <class Rec>
std::vector<std::vector<Rec>> ReadGroups(const std::string& path, const std::vector<std::int32_t>& counts,
                                         const std::vector<std::size_t>& indexes, const std::string& countsPath) {
  // There is one group per index even without a file. ConvertKind then sets these counts to 0 and
  // still writes the current file, with no records.
  std::vector<std::vector<Rec>> groups(indexes.size());
  if (!fs::FileExists(path)) return groups;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  for (std::size_t g = 0; g < indexes.size(); ++g) groups[g] = r.ReadRecords<Rec>(RecordCount(counts, indexes[g], countsPath));
  return groups;
}

// Converts one kind: positions for every record of the groups that take part,
// then the current file with all records. The count of each group in the new
// counts table is the number of records written.
template <class Rec>
void ConvertKind(const std::string& workDir, const char* from, const char* to, std::int32_t ownPosition, bool footing,
                 const std::vector<std::size_t>& indexes, std::size_t participating, std::vector<std::int32_t>& counts,
                 const std::string& countsPath, TBelowPositionAssigner& assigner) {
  std::vector<std::vector<Rec>> groups = ReadGroups<Rec>(PathIn(workDir, from), counts, indexes, countsPath);
  bool begun = false;
  std::vector<Rec> all;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (Rec& rec : groups[g]) {
      if (g < participating) {
        if (!begun) {
          assigner.BeginKind(ownPosition, footing);
          begun = true;
        }
        // The position replaces thickness a in the same float field, for example 6 as 6.0f.
        // GravelBed keeps b.
        rec.BelowKind = static_cast<float>(assigner.Assign(rec.BelowKind, rec.GravelBed));
      } else {
        // Records outside the participating groups do not reach the assigner, so their thicknesses
        // leave no trace in the table.
        rec.BelowKind = 1.0f;
      }
      all.push_back(rec);
    }
    counts[indexes[g]] = static_cast<std::int32_t>(groups[g].size());
  }
  fs::WriteBareFile(PathIn(workDir, to), all);
}

}  // namespace

void TBelowPositionAssigner::BeginKind(std::int32_t ownPosition, bool footing) {
  ownPosition_ = ownPosition;
  footing_ = footing;
  // othersInUse_ is not reset: positions from 6 on that an earlier kind took stay taken, and this
  // kind can share them.
  havePair_ = false;
}

void TBelowPositionAssigner::FillPosition(std::int32_t position, float a, float b) {
  TRangeBelowPart& part = below_.Parts[position - 1];
  // Drops whatever the project's table held here. Positions count from 1 and Parts from 0, so
  // position 6 is Parts[5].
  part = TRangeBelowPart{};
  part.Items[0] = 1;
  part.Thickness[0] = a;
  part.Items[1] = 2;
  part.Thickness[1] = b;
  if (footing_) {
    part.Items[2] = 3;
    part.Thickness[2] = 0.0f;
  }
}

std::int32_t TBelowPositionAssigner::Assign(float a, float b) {
  // The first pair of a kind takes the kind's own position without a search. For girders (own
  // position 2, no others in use) the pairs (50, 60), (50, 100), (50, 60) give 2, 6, 2. A later
  // kind that starts with (50, 100) still gets its own position, not 6.
  if (!havePair_) {
    FillPosition(ownPosition_, a, b);
    havePair_ = true;
    pairA_ = a;
    pairB_ = b;
    return ownPosition_;
  }
  if (a == pairA_ && b == pairB_) return ownPosition_;
  for (std::int32_t i = 0; i < othersInUse_; ++i) {
    const TRangeBelowPart& part = below_.Parts[kFirstOtherPosition - 1 + i];
    if (part.Thickness[0] == a && part.Thickness[1] == b && part.Thickness[2] == 0.0f)
      return kFirstOtherPosition + i;
  }
  // Nothing is remembered about a pair that found no room, so the message comes again for each
  // such record.
  if (othersInUse_ >= kOtherPositions) {
    if (message_) message_(kBelowConversionFailed);
    return ownPosition_;
  }
  const std::int32_t position = kFirstOtherPosition + othersInUse_;
  FillPosition(position, a, b);
  ++othersInUse_;
  return position;
}

void TBelowPositionAssigner::ClearZeroThirdEntries() {
  // Covers the whole table, including positions the conversion did not fill. A footing pair (50,
  // 60), stored as items 1, 2, 3 with thicknesses 50, 60, 0, ends as items 1, 2, 0.
  for (TRangeBelowPart& part : below_.Parts) {
    if (part.Thickness[2] == 0.0f) {
      part.Items[2] = 0;
      part.Thickness[2] = 0.0f;
    }
  }
}

void ConvertLstNew2Files(const std::string& workDir, std::int32_t floorCount, TRangeBelowRec& below,
                         const TConvertMessage& message) {
  if (fs::FileExists(PathIn(workDir, kSecNumLstFile))) return;

  // "SecNumLstNew2.vrn" is written last: it marks the conversion as done, so
  // a conversion that a file error interrupts runs again next time.
  std::vector<std::int32_t> newCounts;
  const std::string countsPath = PathIn(workDir, "SecNumLstNew.vrn");
  if (fs::FileExists(countsPath)) {
    std::vector<std::int32_t> counts = ReadCountsTable(countsPath, kGen2Counts);
    const std::int32_t last = floorCount < kMaxListFloors ? floorCount : kMaxListFloors;
    // A new assigner starts its extra positions at 6 again, so a repeated run overwrites those of
    // the interrupted one.
    TBelowPositionAssigner assigner(below, message);

    ConvertKind<TFootingLstRec>(workDir, "FootingLstNew.vrn", kFootingLstFile, 1, true, {kCountFooting}, 1, counts,
                                countsPath, assigner);
    assigner.ClearZeroThirdEntries();
    std::vector<std::size_t> girderFloors;
    for (std::int32_t f = 1; f <= last; ++f) girderFloors.push_back(static_cast<std::size_t>(kCountGirderBase + f));
    // Only the foundation girders (floor 1) carry a sub-base.
    ConvertKind<TGirderLstRec>(workDir, "GirderLstNew.vrn", kGirderLstFile, 2, false, girderFloors, 1, counts,
                               countsPath, assigner);
    ConvertKind<TSlabLstRec>(workDir, "RPlateLstNew.vrn", kRPlateLstFile, 3, false, {kCountRPlate}, 1, counts,
                             countsPath, assigner);
    ConvertKind<TSlabLstRec>(workDir, "SlabLstNew.vrn", kSlabLstFile, 4, false, {kCountSlab}, 1, counts, countsPath,
                             assigner);
    ConvertKind<TWallLstRec>(workDir, "WallLstNew.vrn", kWallLstFile, 5, false, {kCountWall}, 1, counts, countsPath,
                             assigner);

    counts.push_back(0);  // the void count of the current generation
    newCounts = std::move(counts);
  }

  // Runs even without second-generation counts; the table then goes out as the caller passed it
  // in.
  fs::WriteBlockFile(PathIn(workDir, "RangeBelowItem.vrn"), below);

  static constexpr const char* kCarried[][2] = {
      {"ColumnLstNew.vrn", kColumnLstFile},         {"BColumnLstNew.vrn", kBColumnLstFile},
      {"HoopLstNew.vrn", kHoopLstFile},             {"HoopLstNewB.vrn", kBHoopLstFile},
      {"RPlateVoidLstNew.vrn", kRPlateVoidLstFile}, {"SlabVoidLstNew.vrn", kSlabVoidLstFile}};
  for (const auto& names : kCarried) {
    const std::string from = PathIn(workDir, names[0]);
    if (!fs::FileExists(from)) continue;
    if (!fs::CopyFile(from, PathIn(workDir, names[1]))) {
      throw fs::RecordFileError(names[1], std::string("ファイル「") + names[1] + "」を書き込めません。");
    }
  }
  // newCounts is empty if there were no second-generation counts. No mark is written then, and the
  // next call comes through here again.
  if (!newCounts.empty()) WriteCountsTable(PathIn(workDir, kSecNumLstFile), newCounts);
}

}  // namespace vorn
