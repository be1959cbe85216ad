/*
 * Turns the opening slots inside older plan files into one list of opening records per floor,
 * rewrites older beam-thickening records in the current layout, and checks the placed opening
 * names against the list of known ones. The conversions write a target file only where it is
 * missing, so a repeated run leaves finished floors alone. The name check reads the "FixAll" files
 * and skips floors without one, so it has to run after ConvertFixAllFiles to cover older plans.
 */
#include "convert/opening_converters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "openings/tategu_files.h"
#include "plan/model/fix_all_record.h"
#include "plan/model/fsz_model.h"
#include "plan/model/fsz_records.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// Opening records of one floor, from the leading part of its plan file:
// nodes (skipped), the member rows and their wall-and-girder records.
std::vector<TFixAllRec> OpeningsFromPlan(const std::string& fszPath) {
  // The reader only moves forward: the node block has to be skipped by its exact size, and all row
  // lengths come before the first member record.
  fs::ByteReader r = fs::ByteReader::FromFile(fszPath);
  std::int32_t nodes = r.ReadCount(kFszNodeCapacity);
  r.Skip(static_cast<std::size_t>(nodes) * sizeof(TFszColumnRec));
  std::int32_t rows = r.ReadCount(kFszLineCapacity);
  std::vector<std::int32_t> lengths(static_cast<std::size_t>(rows));
  for (auto& len : lengths) len = r.ReadCount(kFszSegmentCapacity);

  std::vector<TFixAllRec> out;
  for (std::int32_t row = 0; row < rows; ++row) {
    for (std::int32_t seg = 0; seg < lengths[static_cast<std::size_t>(row)]; ++seg) {
      TFszGBWRec gbw = r.Read<TFszGBWRec>();
      TOldOpeningSlots slots;
      // The slots are a byte range inside the current record; equal sizes keep the copy from
      // running past either side.
      static_assert(sizeof(slots) == sizeof(gbw.OldOpenings));
      std::memcpy(&slots, gbw.OldOpenings, sizeof(slots));
      // Keeps the loop inside the five slots whatever the file holds: a count of 7 gives 5, a
      // count of -1 gives 0.
      const std::int32_t k = std::clamp<std::int32_t>(slots.Count, 0, 5);
      for (std::int32_t i = 0; i < k; ++i) {
        TFixAllRec rec{};
        rec.Mark = 0;
        rec.reserved4 = 0;
        rec.Name = slots.Names[i];
        rec.PosCode = slots.ValueD[i];
        rec.ResetValue = 9999.0f;
        rec.Value32 = 9999.0f;
        rec.AttachX = slots.ValueA[i];
        rec.AttachY = slots.ValueB[i];
        rec.MemberIndex = 9999;
        rec.Row = row;
        rec.Seg = seg;
        rec.MarkX = slots.ValueA[i];
        rec.MarkY = slots.ValueB[i];
        rec.Value64 = slots.ValueC[i];
        // Places = 3 yields three equal records with Multi 1. Places = 0 still yields one record,
        // with Multi 0.
        const std::int32_t places = slots.Places[i];
        // One record stands for one place.
        rec.Multi = places > 1 ? 1 : places;
        out.push_back(rec);
        for (std::int32_t p = 1; p < places; ++p) out.push_back(rec);
      }
    }
  }
  return out;
}

}  // namespace

void ConvertFixAllFiles(const std::string& workDir, std::int32_t floorCount) {
  if (fs::FileExists(PathIn(workDir, PerFloorName("FixAll", 1)))) return;
  // Every plan is read before the first file is written: a damaged plan
  // leaves no "FixAll1.vrn" behind that would stop the next attempt.
  // A floor that already has its opening file keeps it: its openings were
  // placed in the current layout, and the plan's old slots hold none of them.
  std::vector<std::vector<TFixAllRec>> floors;
  // Runs parallel to floors; both are indexed by floor - 1.
  std::vector<bool> kept;
  for (std::int32_t floor = 1; floor <= floorCount; ++floor) {
    const std::string plan = PathIn(workDir, PerFloorName("Fsz", floor));
    kept.push_back(fs::FileExists(PathIn(workDir, PerFloorName("FixAll", floor))));
    // The empty list has two meanings: for a kept floor it is never written, for a floor without a
    // plan it becomes a file with count 0.
    floors.push_back(!kept.back() && fs::FileExists(plan) ? OpeningsFromPlan(plan) : std::vector<TFixAllRec>{});
  }
  // Floor 1 last: its file marks the conversion as done.
  for (std::int32_t floor = floorCount; floor >= 1; --floor) {
    const std::size_t i = static_cast<std::size_t>(floor - 1);
    if (!kept[i]) fs::WriteCountedFile(PathIn(workDir, PerFloorName("FixAll", floor)), floors[i]);
  }
}

// Value initialisation zeroes whatever the older record has no data for. The first 1396 bytes are
// common to both layouts and go over as a block; the formulas and flags behind them are assigned
// by name, so their offsets may differ.
TMashiconRec ConvertMashiconRecord(const TMashiconRecOld& old) {
  TMashiconRec rec{};
  std::memcpy(&rec, old.Head, sizeof(old.Head));
  rec.KataFormula = old.KataFormula;
  rec.HoopFormula = old.HoopFormula;
  rec.HaraFormula = old.HaraFormula;
  rec.IsKataOriginal = old.IsKataOriginal;
  rec.IsHoopOriginal = old.IsHoopOriginal;
  rec.IsHaraOriginal = old.IsHaraOriginal;
  return rec;
}

void ConvertMashiconFiles(const std::string& workDir, std::int32_t floorCount) {
  for (std::int32_t floor = 1; floor <= floorCount; ++floor) {
    const std::string current = PathIn(workDir, PerFloorName("ComplexMashiconGNew", floor));
    const std::string older = PathIn(workDir, PerFloorName("ComplexMashiconG", floor));
    // Floors are handled independently: if one fails, those before it stay converted and the next
    // run resumes at the first one lacking its file.
    if (fs::FileExists(current) || !fs::FileExists(older)) continue;
    fs::ByteReader r = fs::ByteReader::FromFile(older);
    std::vector<TMashiconRecOld> olds = r.ReadCounted<TMashiconRecOld>(kMaxRecordCount);
    std::vector<TMashiconRec> recs;
    recs.reserve(olds.size());
    for (const TMashiconRecOld& old : olds) recs.push_back(ConvertMashiconRecord(old));
    fs::WriteCountedFile(current, recs);
  }
}

std::string OpeningNameForCheck(const ShortString<12>& name, std::int32_t posCode) {
  std::string text = name.str();
  // The last two digits do not count: code 312 cuts 3 bytes, so "AW1-G10" becomes "AW1-". A code
  // of 99 or less leaves the name whole.
  if (posCode >= 100) {
    const std::size_t cut = static_cast<std::size_t>(posCode / 100);
    // A cut as long as the name leaves nothing, and CheckOpeningNames passes over an empty name.
    if (cut >= text.size()) return std::string();
    text = platform::text::CutBytes(text, text.size() - cut);
  }
  return text;
}

bool CheckOpeningNames(const std::string& workDir, std::int32_t floorCount, const TConvertMessage& message) {
  std::vector<std::string> known = TateguNames(workDir);
  for (std::int32_t floor = 1; floor <= floorCount; ++floor) {
    const std::string path = PathIn(workDir, PerFloorName("FixAll", floor));
    if (!fs::FileExists(path)) continue;
    fs::ByteReader r = fs::ByteReader::FromFile(path);
    for (const TFixAllRec& rec : r.ReadCounted<TFixAllRec>(kMaxRecordCount)) {
      const std::string name = OpeningNameForCheck(rec.Name, rec.PosCode);
      if (name.empty()) continue;
      // A byte search is enough in CP932: the second byte of a double-byte character is never as
      // low as "*".
      if (name.find('*') != std::string::npos) continue;
      if (std::find(known.begin(), known.end(), name) != known.end()) continue;
      // The callback may be empty; the result is false either way, and the first unknown name ends
      // the check.
      if (message) message(kUnknownOpeningMessage);
      return false;
    }
  }
  return true;
}

}  // namespace vorn
