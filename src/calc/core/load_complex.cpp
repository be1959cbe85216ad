/*
 * Loads the composite data of a run from the work folder into the workspace caches: rules,
 * thickenings, slits, opening sizes and placed openings. A floor file that does not exist counts
 * as empty, and the lists are emptied before they are refilled, so a second load replaces the
 * first. The plan members, row segment counts, girder lists and opening table must already be
 * loaded, because thickening levels are worked out from the first three and the size list starts
 * from the last.
 */
#include "calc/core/load_complex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_folders.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/composite_cache.h"
#include "calc/core/list_cache.h"
#include "calc/core/opening_cache.h"
#include "calc/core/plan_cache.h"
#include "composite/composite_data.h"
#include "composite/rule_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::int32_t kAnyCount = std::numeric_limits<std::int32_t>::max();
// Only levels above this count as not given; exactly 9000 is still taken as a level.
constexpr float kLevelNotGiven = 9000.0f;

template <class T>
std::vector<T> ReadCountedIfPresent(const std::string& path) {
  if (!fs::FileExists(path)) return {};
  return fs::ReadCountedFile<T>(path, kAnyCount);
}

bool StartsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// The girder list entry of the thickening's girder name: floor 1 for
// foundation girders, the floor itself otherwise.
const TGirderLstRec* FindGirder(TCalcWorkspace& ws, TListCache& lists, std::int32_t floor) {
  // Leaves the class in CurGirderClass as a side effect, even when no entry is found. An empty
  // name counts as class 2.
  const std::string_view name = ws.CurGirderName.view();
  ws.CurGirderClass = StartsWithF(name) ? 1 : 2;
  const TRecordList<TGirderLstRec>& list = lists.GirderLst[ws.CurGirderClass == 1 ? 1 : floor];
  // The first entry with the name wins if there are duplicates. The pointer refers into the list
  // and must not outlive a change to it.
  for (const TGirderLstRec& g : list)
    if (g.Name.view() == name) return &g;
  return nullptr;
}

// Turns the thickening's SL difference into metres below the girder's level
// and its side thickness into metres.
void FixLevel(TMashiconRec& rec, const TCalcMemberRec& first, const TCalcMemberRec& lastSeg,
              const TGirderLstRec& girder) {
  // An end without its own level takes the girder's TopLevel. The mean of both ends is the
  // reference: 10.0 and 10.4 give 10.2.
  const long double start = first.TopLevelStart > kLevelNotGiven ? girder.TopLevel : first.TopLevelStart;
  const long double end = lastSeg.TopLevelEnd > kLevelNotGiven ? girder.TopLevel : lastSeg.TopLevelEnd;
  const long double level = (start + end) / 2;
  // Millimetres to metres, overwriting the record, so this must run once per record as read from
  // the file.
  rec.Atsu1 = static_cast<float>(static_cast<long double>(rec.Atsu1) / 1000);
  rec.Atsu2 = static_cast<float>(static_cast<long double>(rec.Atsu2) / 1000);
  long double sl = rec.Atsu1;
  // With level 10.2 and Atsu1 read as 9000, patterns 1 and 4 give |10.2 - 9.0| = 1.2. Patterns 2
  // and 5 measure from the underside: with DepthB 0.8 that is |9.0 - 9.4| = 0.4. Other patterns
  // keep the converted value.
  if (rec.Pattern == 1 || rec.Pattern == 4) {
    sl = std::fabs(level - sl);
  } else if (rec.Pattern == 2 || rec.Pattern == 5) {
    sl = std::fabs(sl - (level - girder.DepthB));
  }
  // The two branches above cannot go below zero; the limit acts on the other patterns, where -200
  // would end as 0 instead of -0.2.
  rec.Atsu1 = static_cast<float>(std::max<long double>(sl, 0));
}

void LoadThickenings(TCalcWorkspace& ws, std::int32_t floor, const std::vector<TMashiconRec>& records,
                     const TCalcMessageSink& tell) {
  TListCache& lists = *ws.ListCache;
  TRecordList<TMashiconRec>& out = ws.CompositeCache->MashiconLst[floor];
  const TRecordList<TCalcMemberRec>& members = ws.PlanMembers[floor];
  const std::int64_t memberCount = static_cast<std::int64_t>(members.Count());
  // Taken by value, since FixLevel changes the record.
  for (TMashiconRec rec : records) {
    // Member index of the run's first segment: the segments of the rows
    // before its row, plus its segment. The run must lie within the members.
    std::int64_t m = rec.FirstSegment;
    // Tested before the loop so that the row counts are not read past their slots.
    bool inRange = rec.LineIndex >= 0 && rec.LineIndex < kPlanRowSlots;
    // With 3 and 2 segments in rows 0 and 1, LineIndex 2 and FirstSegment 1 give member 1 + 3 + 2
    // = 6.
    for (std::int32_t r = 0; inRange && r < rec.LineIndex; ++r) m += ws.PlanRowSegs[floor][r];
    // A count of zero or less is treated as one segment. Four segments from member 6 end at 9, so
    // at least ten members are needed.
    const std::int64_t lastSeg = m + std::max<std::int32_t>(rec.SegmentCount, 1) - 1;
    if (!inRange || m < 0 || lastSeg >= memberCount) {
      // The record is dropped, so positions in MashiconLst can differ from those in the file.
      TellUser(tell, kMashiIndexMessage);
      continue;
    }
    const TCalcMemberRec& first = members[static_cast<std::size_t>(m)];
    ws.CurGirderName = first.GirderName;
    // Only a notice; the record is still processed and added.
    if (ws.CurGirderName.empty()) {
      const std::string text = std::string(kMashiNoGirderMessage) + FloorNames[floor].str();
      // CP932 characters can take two bytes, so the cut position comes from CutPoint rather than a
      // plain 48.
      TellUser(tell, text.substr(0, platform::text::CutPoint(text, 48)));
    }
    // Without a matching girder the record is added with its values as read.
    if (const TGirderLstRec* girder = FindGirder(ws, lists, floor))
      FixLevel(rec, first, members[static_cast<std::size_t>(lastSeg)], *girder);
    out.Add(rec);
  }
}

// The opening's name serves as both SizeName and ListName, and its five sizes become A to E in
// order.
TCalcFixSizeRec FixSizeOf(const TCalcTategRec& o) {
  TCalcFixSizeRec r{};
  r.Size.SizeName = o.Name;
  r.Size.ListName = o.Name;
  r.Size.ShapeText = o.Shape;
  r.Size.SizeA = o.Sizes[0];
  r.Size.SizeB = o.Sizes[1];
  r.Size.SizeC = o.Sizes[2];
  r.Size.SizeD = o.Sizes[3];
  r.Size.SizeE = o.Sizes[4];
  r.Size.SizeWallGirder = o.WallGroup;
  r.Hokyo = o.Hokyo;
  return r;
}

// ComplexFixSize.vrn: the opening-table count as written (FixSizeBase), N,
// then N records of which those from FixSizeBase on are the composite
// editor's own sizes.
std::vector<TFixSizeRec> ReadExtraFixSizes(const std::string& path, std::int32_t& base) {
  std::vector<TFixSizeRec> extra;
  // With no file, base is left alone and the caller keeps its FixSizeBase.
  if (!fs::FileExists(path)) return extra;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  const std::int32_t fileBase = r.ReadInt32();
  const std::int32_t n = r.ReadInt32();
  if (fileBase < 0 || n < 0)
    r.Fail("ファイル「" + fs::ExtractFileName(path) + "」の件数が正しくありません（壊れています）。");
  base = fileBase;
  if (n <= fileBase) return extra;
  // All n records have to be read to get past the opening-table copies at the front. With fileBase
  // 5 and n 8, records 5, 6 and 7 are kept.
  std::vector<TFixSizeRec> all = r.ReadRecords<TFixSizeRec>(static_cast<std::size_t>(n));
  extra.assign(all.begin() + fileBase, all.end());
  return extra;
}

}  // namespace

void LoadComplexData(const TCalcMessageSink& tell) {
  TCalcWorkspace& ws = CalcWork();
  // Caches are created only if absent; an existing one may already hold data that the steps below
  // need.
  if (!ws.ListCache) ws.ListCache = std::make_shared<TListCache>();
  if (!ws.OpeningCache) ws.OpeningCache = std::make_shared<TOpeningCache>();
  if (!ws.PlanRecords) ws.PlanRecords = std::make_shared<TPlanRecordCache>();
  if (!ws.CompositeCache) ws.CompositeCache = std::make_shared<TCompositeCache>();
  // Keeps the floor index within the per-floor arrays, whatever FloorCount says.
  const std::int32_t last = std::clamp(FloorCount, 1, kCalcMaxFloors);
  const auto path = [&](const std::string& name) { return fs::JoinPath(ws.WorkDir, name); };

  // 1, 3, 4. The rules: thickening rules from the work folder or else the
  // program folder, slit types, slit specifications and options.
  LoadComplexRuleFiles(ws.WorkDir, CalcProgDir(ws));

  // 2. Thickenings, with their levels fixed against the plans and lists.
  for (std::int32_t f = 1; f <= last; ++f) {
    // Read before the old list is freed, so a read that throws leaves that floor's list as it was.
    std::vector<TMashiconRec> records = ReadCountedIfPresent<TMashiconRec>(path(MashiconFileName(f)));
    ws.CompositeCache->MashiconLst[f].Free();
    LoadThickenings(ws, f, records, tell);
  }

  // 5. Structural slits.
  for (std::int32_t f = 1; f <= last; ++f) {
    std::vector<TRegSlitRec> slits = ReadCountedIfPresent<TRegSlitRec>(path(RegSlitFileName(f)));
    TRecordList<TRegSlitRec>& list = ws.CompositeCache->RegSlitLst[f];
    list.Free();
    for (const TRegSlitRec& s : slits) list.Add(s);
  }

  // 6. Opening sizes: one per opening type, then the composite editor's own.
  std::int32_t base = ws.FixSizeBase;
  std::vector<TFixSizeRec> extra = ReadExtraFixSizes(path(kFixSizeFile), base);
  ws.FixSizeBase = base;
  TRecordList<TCalcFixSizeRec>& sizes = ws.OpeningCache->FixSizeLst;
  sizes.Free();
  // Opening type i gets size i, so this loop must come before the editor's own sizes. Those start
  // at the current opening count, which can differ from FixSizeBase: with base 5 and six openings
  // now, file record 5 lands at index 6.
  for (const TCalcTategRec& o : ws.OpeningCache->OpeningLst) sizes.Add(FixSizeOf(o));
  for (const TFixSizeRec& s : extra) {
    TCalcFixSizeRec r{};
    r.Size = s;
    // The file record has no such value, so it is set here; FixSizeOf takes it from the opening
    // table.
    r.Hokyo = "0";
    sizes.Add(r);
  }

  // 7. Placed openings.
  for (std::int32_t f = 1; f <= last; ++f) {
    // These go to the plan record cache, not to the composite cache that holds thickenings and
    // slits.
    std::vector<TFixAllRec> fixes = ReadCountedIfPresent<TFixAllRec>(path(FixAllFileName(f)));
    TRecordList<TFixAllRec>& list = ws.PlanRecords->FixAllLst[f];
    list.Free();
    for (const TFixAllRec& x : fixes) list.Add(x);
  }
}

}  // namespace vorn
