/*
 * Brings the initial-value files of one folder up to the current layout, one layout at a time, and
 * writes each result only where that file does not exist yet. Convert runs the steps for both
 * public functions; each step looks at the disk again, so a file written by one step is the input
 * of the next. The values pass through the program-wide records, so a conversion also changes what
 * the program holds in memory.
 */
#include "project/initial_value_converters.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/initial_values_files.h"
#include "app/program_tables.h"
#include "project/old_initial_value_records.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

constexpr const char kRangeMaxOldFile[] = "RangeMax.vrn";
constexpr const char kRangeMaxNewFile[] = "RangeMaxNew.vrn";
constexpr const char kBarKikakuOldFile[] = "ReinBarType.vrn";
constexpr const char kShiyoTypeOldFile[] = "ShiyoType.vrn";
constexpr const char kShiyoTypeNewFile[] = "ShiyoTypeNew.vrn";

// An older file read into a zeroed block: a shorter file fills only the bytes
// it has, bytes beyond the block are not looked at.
template <class T>
T ReadOlderFile(const std::string& path) {
  std::optional<std::string> bytes = pfs::ReadFile(path);
  if (!bytes) throw pfs::RecordFileError(path, "ファイル「" + path + "」を読み込めません。");
  T block;
  std::memset(&block, 0, sizeof block);
  // The smaller of the two sizes is copied: a 300-byte file read into a 360-byte block leaves the
  // last 60 bytes zero. T must be a plain record, since its bytes are overwritten directly.
  std::memcpy(&block, bytes->data(), std::min(bytes->size(), sizeof block));
  return block;
}

// Step 3: the program-wide record from the 360-byte layout.
void FillRangeMaxFromNew(const TRangeMaxNewRec& file) {
  const TRangeMaxOldRec& old = file.Old;
  for (int k = 0; k <= 100; ++k) {
    if (k <= 20) {
      RangeMax.BarNames[k] = old.BarNames[k];
      RangeMax.BarWeights[k] = old.BarWeights[k];
    } else {
      RangeMax.BarNames[k] = "";
      RangeMax.BarWeights[k] = 0.0f;
    }
  }
  for (int k = 0; k < 100; ++k) {
    if (k < 5) RangeMax.KataNames[k] = old.KataNames[k];
    else RangeMax.KataNames[k] = "";
  }
  // The lengths are those of the older fields, so whatever the current record has beyond them
  // keeps its present value.
  std::memcpy(RangeMax.BlindingThickness, old.BlindingThickness, sizeof old.BlindingThickness);
  std::memcpy(RangeMax.ListExtra, old.GravelThickness, sizeof old.GravelThickness);
  // The tail is placed by byte offset, not by field name: a change to the fields of RangeMax in
  // front of offset 1864 would send it to the wrong place.
  std::memcpy(reinterpret_cast<std::uint8_t*>(&RangeMax) + 1864, old.Tail, sizeof old.Tail);
  std::memcpy(RangeMax.Jot, file.Jot, sizeof file.Jot);
  for (int row = 1; row <= 100; ++row) BarKikaku[row] = "";
}

// Step 6: "ShiyoTypeNew.vrn" from "ShiyoType.vrn".
void ConvertShiyoType(const std::string& dir) {
  if (pfs::FileExists(dir + kShiyoTypeNewFile) || !pfs::FileExists(dir + kShiyoTypeOldFile)) return;
  const auto old = ReadOlderFile<TShiyoTypeOldRec>(dir + kShiyoTypeOldFile);
  TShiyoTypeRec rec;
  std::memset(&rec, 0, sizeof rec);
  for (int n = 0; n < 5; ++n) rec.ConTypeNames[n] = old.ConTypeNames[n];
  static_assert(sizeof rec.ConKind + sizeof rec.SpecNo == sizeof old.Blocks);
  // The copy runs on past ConKind into SpecNo, so SpecNo must follow ConKind directly in the
  // record. The assertion ties the sum of their sizes to the older block.
  std::memcpy(rec.ConKind, old.Blocks, sizeof old.Blocks);
  pfs::WriteBlockFile(dir + kShiyoTypeNewFile, rec);
}

void Convert(const std::string& dir, bool shared) {
  const bool haveOld = pfs::FileExists(dir + kRangeMaxOldFile);
  const bool haveNew = pfs::FileExists(dir + kRangeMaxNewFile);
  // A work folder that holds only the current file still goes on, because its other files may need
  // converting; the shared folder goes on only if it has one of the two older range files.
  if (shared ? !haveOld && !haveNew : !haveOld && !haveNew && !pfs::FileExists(dir + kRangeMaxFile)) return;

  if (!haveNew && haveOld) {
    TRangeMaxNewRec file;
    std::memset(&file, 0, sizeof file);
    file.Old = ReadOlderFile<TRangeMaxOldRec>(dir + kRangeMaxOldFile);
    pfs::WriteBlockFile(dir + kRangeMaxNewFile, file);
  }
  // Also true when the step above has just written the middle file, so a folder with only the
  // oldest file passes through both layouts in one call.
  if (!pfs::FileExists(dir + kRangeMaxFile) && pfs::FileExists(dir + kRangeMaxNewFile)) {
    FillRangeMaxFromNew(ReadOlderFile<TRangeMaxNewRec>(dir + kRangeMaxNewFile));
    WriteRangeMaxFile(dir);
  }
  if (!pfs::FileExists(dir + kBarKikakuFile) && pfs::FileExists(dir + kBarKikakuOldFile)) {
    const auto old = ReadOlderFile<TBarKikakuOldTable>(dir + kBarKikakuOldFile);
    // The older table counts from 0 and the current one from 1: item 0 goes to row 1 and item 19
    // to row 20.
    for (int row = 1; row <= 20; ++row) BarKikaku[row] = old.Items[row - 1];
    WriteBarKikakuFile(dir);
  }
  ResetFixedBelowItemNames();
  ConvertShiyoType(dir);
  if (!pfs::FileExists(dir + kRangeBelowFile)) {
    // RangeMax was filled above only if the current file was missing, so the work folder's values
    // are read here before the defaults are set.
    if (!shared) ReadRangeMaxFile(dir);
    SetRangeBelowDefaults(shared);
    WriteRangeBelowFile(dir);
  }
}

}  // namespace

void MxRangeDataConvertForData(const std::string& workDir) { Convert(workDir, false); }

void MxRangeDataConvertForProg(const std::string& progDir) { Convert(progDir, true); }

}  // namespace vorn
