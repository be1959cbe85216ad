/*
 * Loads and saves the composite data of the plan: thickenings of one floor, placed openings and
 * slits of all floors, and the list of opening sizes. Records that cannot be shown are held apart
 * and written back, so a load followed by a save does not lose them. Opening names may differ
 * between memory and file; FixesForFile translates them on a copy while saving. OpeningTypeCount
 * marks where the opening types end in FixSizeList and the extra sizes begin.
 */
#include "composite/composite_data.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "composite/placed_openings.h"
#include "openings/cell_numbers.h"
#include "openings/tategu_files.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// Sets no limit of its own on the record count in a file.
constexpr std::int32_t kAnyCount = std::numeric_limits<std::int32_t>::max();

template <class T>
std::vector<T> ReadIfPresent(const std::string& path) {
  if (!fs::FileExists(path)) return {};
  return fs::ReadCountedFile<T>(path, kAnyCount);
}

float HalfOf(const ShortString<6>& size) {
  std::optional<double> v = ParseDecimalNumber(size.str());
  return v ? static_cast<float>(*v / 2) : 0.0f;
}

// Looks at the leading OpeningTypeCount records, so an extra size with the same name does not
// count. The limit also holds when the list is shorter than the count.
bool IsOpeningTypeName(const CompositeData& d, std::string_view name) {
  const std::size_t types =
      std::min(static_cast<std::size_t>(std::max<std::int32_t>(d.OpeningTypeCount, 0)), d.FixSizeList.size());
  for (std::size_t i = 0; i < types; ++i)
    if (d.FixSizeList[i].SizeName.view() == name) return true;
  return false;
}

}  // namespace

std::string MashiconFileName(std::int32_t floor) { return "ComplexMashiconGNew" + std::to_string(floor) + ".vrn"; }
std::string RegSlitFileName(std::int32_t floor) { return "ComplexRegSlit" + std::to_string(floor) + ".vrn"; }
std::string FixAllFileName(std::int32_t floor) { return "FixAll" + std::to_string(floor) + ".vrn"; }

void CompositeData::BuildFixSizeList(const std::string& workDir) {
  FixSizeList.clear();
  std::vector<TTategRec> types = ReadTategFile(workDir).value_or(std::vector<TTategRec>{});
  std::vector<ShortString<6>> girders = ReadTategWallGFile(workDir).value_or(std::vector<ShortString<6>>{});
  for (std::size_t i = 0; i < types.size(); ++i) {
    const TTategRec& t = types[i];
    TFixSizeRec rec{};
    rec.ListName = t.Name.view();
    rec.ShapeText = t.Shape.view();
    rec.SizeA = t.Sizes[0].view();
    rec.SizeB = t.Sizes[1].view();
    rec.SizeC = t.Sizes[2].view();
    rec.SizeD = t.Sizes[3].view();
    rec.SizeE = t.Sizes[4].view();
    if (i < girders.size()) rec.SizeWallGirder = girders[i].view();
    rec.SizeName = rec.ListName.view();
    // A size that is empty or not a number counts 0.
    rec.HalfWidth = HalfOf(rec.SizeA);
    // An empty second size means as high as wide: "60" and "" give 30 and 30. A second size that
    // is present but not a number gives a height of 0 instead.
    rec.HalfHeight = rec.SizeB.empty() ? rec.HalfWidth : HalfOf(rec.SizeB);
    FixSizeList.push_back(rec);
  }
  // Taken before the extra sizes are appended, so it stays the border between the two groups.
  OpeningTypeCount = static_cast<std::int32_t>(types.size());

  std::string path = fs::JoinPath(workDir, kFixSizeFile);
  if (!fs::FileExists(path)) return;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::int32_t savedTypes = r.ReadInt32();
  std::vector<TFixSizeRec> saved = r.ReadCounted<TFixSizeRec>(kAnyCount);
  r.ExpectEnd();
  // The records behind the opening types of the save are the extra ones.
  std::size_t first = static_cast<std::size_t>(std::max<std::int32_t>(savedTypes, 0));
  // The saved type records are skipped because the current opening list has just supplied them.
  // With 5 types at the save and 7 records, records 5 and 6 are kept; if there are now 6 types,
  // they land at 6 and 7.
  for (std::size_t i = first; i < saved.size(); ++i) FixSizeList.push_back(saved[i]);
}

void CompositeData::SaveFixSizeList(const std::string& workDir) const {
  fs::ByteWriter w;
  // The type count goes in front of the list because BuildFixSizeList reads them in this order and
  // needs it to find the extra sizes.
  w.WriteInt32(OpeningTypeCount);
  w.WriteCounted(FixSizeList);
  w.Save(fs::JoinPath(workDir, kFixSizeFile));
}

// Works on a copy, so the names in FloorFixes stay as the window uses them. An opening unchanged
// since its entry was made gets its plan name back whole; for others, just the size part is
// replaced.
std::vector<TFixAllRec> CompositeData::FixesForFile(std::int32_t floor) const {
  std::vector<TFixAllRec> fixes;
  if (floor >= 0 && static_cast<std::size_t>(floor) < FloorFixes.size()) fixes = FloorFixes[floor];
  // Each entry restores one opening at most, so two identical openings on a floor take two
  // different entries and keep their own plan names.
  std::vector<bool> used(PlanSizeTexts.size(), false);
  for (TFixAllRec& fix : fixes) {
    bool restored = false;
    for (std::size_t k = 0; k < PlanSizeTexts.size() && !restored; ++k) {
      const TPlanSizeText& e = PlanSizeTexts[k];
      // A byte comparison of the whole record: an opening that was moved or edited in any field no
      // longer matches and goes on to the size look-up below.
      if (used[k] || e.Floor != floor || std::memcmp(&e.Renamed, &fix, sizeof fix) != 0) continue;
      fix.Name = e.PlanName;
      used[k] = restored = true;
    }
    if (restored) continue;
    // Moved, copied or placed here: a size of the opening list keeps its name.
    const std::string size = PlacedSizeName(fix);
    if (IsOpeningTypeName(*this, size)) continue;
    // Here the floor and the used flags do not matter, since a copy may come from another floor or
    // from an opening already restored. The first entry with the same size decides; without one,
    // the name is written as it stands.
    for (const TPlanSizeText& e : PlanSizeTexts) {
      if (PlacedSizeName(e.Renamed) != size) continue;
      // PlacedSizeName takes a record, not a text, so the plan's name is put into a copy to get
      // its size part.
      TFixAllRec plan = e.Renamed;
      plan.Name = e.PlanName;
      const std::string tail = fix.Name.str().substr(size.size());
      // The plan's text with the characters this opening's code drops, for
      // the files: at most the 12 bytes the plan keeps, as the plan wrote it.
      fix.Name = platform::text::CutBytes(PlacedSizeName(plan) + tail, sizeof fix.Name - 1);
      break;
    }
  }
  return fixes;
}

void CompositeData::SaveCompositeFloorData(const std::string& workDir, std::int32_t curFloor,
                                           std::int32_t floorCount) const {
  // The floor's additions and every floor's slits and openings change together.
  fs::FileSetScope files;
  std::vector<TMashiconRec> mashi = MashiList;
  // Unmatched records go behind the matched ones and stay in the file. Leaving them out would
  // delete them at the first save. Only curFloor's file is written, as memory holds thickenings
  // for that floor alone.
  mashi.insert(mashi.end(), UnmatchedMashi.begin(), UnmatchedMashi.end());
  fs::WriteCountedFile(fs::JoinPath(workDir, MashiconFileName(curFloor)), mashi);
  for (std::int32_t f = 1; f <= floorCount; ++f) {
    static const std::vector<TRegSlitRec> kNoSlits;
    // A floor without a slot is saved as an empty list, so its file always exists after a save.
    const auto& slits = static_cast<std::size_t>(f) < FloorSlits.size() ? FloorSlits[f] : kNoSlits;
    fs::WriteCountedFile(fs::JoinPath(workDir, RegSlitFileName(f)), slits);
    fs::WriteCountedFile(fs::JoinPath(workDir, FixAllFileName(f)), FixesForFile(f));
  }
  // Reached when all the writes above have returned without an exception.
  files.Commit();
}

std::string CompositeData::LoadFloorMashi(const std::string& workDir, std::int32_t curFloor,
                                          std::int32_t memberCount) {
  MashiList.clear();
  UnmatchedMashi.clear();
  for (const TMashiconRec& rec : ReadIfPresent<TMashiconRec>(fs::JoinPath(workDir, MashiconFileName(curFloor)))) {
    // memberCount must be the number of members of this same floor. With 10 members, indexes 0 to
    // 9 match, while -1 and 10 are set aside.
    if (rec.MemberIndex >= 0 && rec.MemberIndex < memberCount) {
      MashiList.push_back(rec);
    } else {
      UnmatchedMashi.push_back(rec);
    }
  }
  if (UnmatchedMashi.empty()) return {};
  return "梁増打のデータ" + std::to_string(UnmatchedMashi.size()) +
         "件は対応する梁が伏図にないため表示できません。データは削除せずに残します。";
}

std::string CompositeData::LoadCompositeData(const std::string& workDir, std::int32_t curFloor,
                                             std::int32_t floorCount, std::int32_t memberCount) {
  std::string message = LoadFloorMashi(workDir, curFloor, memberCount);
  std::size_t floors = static_cast<std::size_t>(std::max<std::int32_t>(floorCount, 0)) + 1;
  // Assigning, unlike resizing, drops the lists of a former load, so a floor whose file is missing
  // or cannot be read ends up empty.
  FloorFixes.assign(floors, {});
  FloorSlits.assign(floors, {});
  for (std::int32_t f = 1; f <= floorCount; ++f) {
    FloorFixes[f] = ReadIfPresent<TFixAllRec>(fs::JoinPath(workDir, FixAllFileName(f)));
  }
  for (std::int32_t f = 1; f <= floorCount; ++f) {
    FloorSlits[f] = ReadIfPresent<TRegSlitRec>(fs::JoinPath(workDir, RegSlitFileName(f)));
  }
  return message;
}

}  // namespace vorn
