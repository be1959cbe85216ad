/*
 * Turns the plan of each floor into derived files by running the plan's drawing code with a target
 * that records members. ExportPlanFloor loads a floor into the shared model, RegisterComplexItems
 * collects the items, and WriteComplexFloor writes them and moves thickenings and slits from the
 * old member numbers to the new ones. WriteFixAllFromPlan must come after that, because
 * WriteComplexFloor reorders the items and an item's position is its member number. CurFloor
 * selects the files read and written, so it has to be set before any of the writers runs.
 */
#include "plan/model/composite_export.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "composite/mashicon_record.h"
#include "composite/reg_slit_record.h"
#include "plan/model/composite_import.h"
#include "plan/model/derived_files.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_grid_copy.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/region_labels.h"
#include "plan/model/region_tracing.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

std::uint8_t PlanSavedOnExit;

namespace {

// Two stored positions of one node agree within this (m).
constexpr float kSamePlaceTolerance = 0.001f;

// Without a message handler the text is dropped and the work goes on.
void Tell(const TFszModel& m, const std::string& text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

// Floors count from 1; a number outside 1 to kMaxFloors gives an empty name and no access to the
// table.
std::string FloorName(std::int32_t floor) {
  if (floor < 1 || floor > kMaxFloors) return std::string();
  return FloorNames[floor].str();
}

// Depends on CurFloor at the time of the call, not on a floor stored in the model.
std::string Path(const TFszModel& m, const char* stem) { return FloorFilePath(m.WorkDir, stem, CurFloor); }

// The editor's selection is cleared with every floor loaded (the window's
// panels have no part here).
void ResetFszEditMode(TFszModel& m) {
  m.SelNode = m.SelRow = m.SelSeg = m.SelRegion = kNoIndex;
}

void WalkRuns(TFszModel& m, TPlanDrawTarget& t) {
  // The counts come from the model and are held to the array sizes, so a bad count cannot lead the
  // walk out of the arrays.
  const std::int32_t rows = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t segs = std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    std::int32_t seg = 0;
    while (seg < segs) {
      // The run comes back as one number whose last three digits are its last segment: 2004 ends
      // at segment 4, so the walk goes on at 5. Taking at least seg + 1 makes the loop advance
      // even if the end returned lies before seg.
      const std::int32_t last = FindDrawGBWRun(m, t, r, seg) % 1000;
      seg = std::max(last + 1, seg + 1);
    }
  }
}

// Fields not set here stay zero. The record's centre is the place of the item's label.
TComplexRec MemberRecord(const TComplexItemRec& it) {
  TComplexRec r{};
  r.ShapeCode = it.ShapeCode;
  r.Part = it.Part;
  r.Name = it.Name;
  r.Index = it.Index;
  r.FirstSeg = it.FirstSeg;
  r.SegCount = it.SegCount;
  r.Level1 = it.Level1;
  r.Level2 = it.Level2;
  r.FirstPoint = it.FirstPoint;
  r.EndPoint = it.EndPoint;
  r.Area = it.Area;
  r.CentreX = it.LabelX;
  r.CentreY = it.LabelY;
  r.GroupMarker = -1.0f;
  return r;
}

// An index that is no node gives the origin, so a broken node word yields a location and not an
// access outside the array.
GeomPoint NodePlace(const TFszModel& m, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity) return GeomPoint{0, 0};
  return GeomPoint{m.Column[node].X, m.Column[node].Y};
}

// Nodes and columns of the floor above fill only the first point; girders and walls take the start
// node of their first segment and the end node of their last. Other parts keep zeros, so mat slabs
// and slabs match by place in list order within their part.
TComplexPLocRec LocationRecord(const TFszModel& m, const TComplexItemRec& it) {
  TComplexPLocRec l{};
  l.Part = it.Part;
  if (it.Part == kPartNodes || it.Part == kExportPartUpperColumn) {
    const GeomPoint p = NodePlace(m, it.Index);
    l.X1 = p.x;
    l.Y1 = p.y;
  } else if ((it.Part == kPartGirders || it.Part == kPartWalls) && it.Index >= 0 && it.Index < kFszLineCapacity) {
    const std::int32_t first = std::clamp(it.FirstSeg, 0, kFszSegmentCapacity - 1);
    // A run from segment 2 with 3 segments ends at 2 + 3 - 1 = 4. The clamp also covers a count of
    // 0, which would give the segment before the run.
    const std::int32_t last = std::clamp(it.FirstSeg + it.SegCount - 1, 0, kFszSegmentCapacity - 1);
    const TFszGBWRec& a = m.GBW[it.Index][first];
    const TFszGBWRec& b = m.GBW[it.Index][last];
    const bool walls = it.Part == kPartWalls;
    // Walls have node words of their own in the segment, so a wall's ends may differ from those of
    // the girder on it.
    const GeomPoint p1 = NodePlace(m, DecodeNode(walls ? a.StColumnW : a.StColumn));
    const GeomPoint p2 = NodePlace(m, DecodeNode(walls ? b.EdColumnW : b.EdColumn));
    l.X1 = p1.x;
    l.Y1 = p1.y;
    l.X2 = p2.x;
    l.Y2 = p2.y;
  }
  return l;
}

// Start is compared with start and end with end, so a run with its ends swapped is not the same
// place. With the 0.001 m tolerance, 12.0004 matches 12.0 and 12.002 does not.
bool SamePlace(const TComplexPLocRec& a, const TComplexPLocRec& b) {
  auto near = [](float u, float v) { return std::fabs(static_cast<long double>(u) - v) <= kSamePlaceTolerance; };
  return a.Part == b.Part && near(a.X1, b.X1) && near(a.Y1, b.Y1) && near(a.X2, b.X2) && near(a.Y2, b.Y2);
}

// The name is not compared, so a renamed member is still found.
bool SameMember(const TComplexRec& a, const TComplexRec& b) {
  return a.Part == b.Part && a.Index == b.Index && a.FirstSeg == b.FirstSeg && a.SegCount == b.SegCount;
}


// False means that the caller must leave the file alone, whether it is absent or damaged; only the
// damaged one is reported.
template <class T>
bool ReadEntries(const TFszModel& m, const std::string& path, std::vector<T>& out) {
  if (!pfs::FileExists(path)) return false;
  try {
    out = pfs::ReadCountedFile<T>(path, std::numeric_limits<std::int32_t>::max());
    return true;
  } catch (const pfs::RecordFileError& e) {
    // A damaged file is left as it is: nothing is pruned from it.
    Tell(m, e.what());
    return false;
  }
}

// An absent file and a damaged one both give an empty list; for the locations this makes
// WriteComplexFloor stop before any pruning.
template <class T>
std::vector<T> ReadPrevious(const std::string& path) {
  if (!pfs::FileExists(path)) return {};
  try {
    return ReadComplexFile<T>(path);
  } catch (const pfs::RecordFileError&) {
    return {};  // the previous export is derived data: a damaged one counts as none
  }
}

}  // namespace

// The result is indexed by old member and holds the new one. Suppose three old members of which
// the second still stands in its place as new member 0, while the third has moved but is the same
// run as new member 1: the result is -1, 0, 1 and the first is gone. `now` and `nowLoc` must run
// in parallel, as nowLoc is indexed without a check.
std::vector<std::int32_t> MatchPreviousMembers(const std::vector<TComplexRec>& now,
                                               const std::vector<TComplexPLocRec>& nowLoc,
                                               const std::vector<TComplexRec>& before,
                                               const std::vector<TComplexPLocRec>& beforeLoc) {
  std::vector<std::int32_t> newOf(beforeLoc.size(), -1);
  std::vector<bool> found(now.size(), false);
  // Entries once matched stay matched: each search starts at the first open
  // one (a floor exported again finds every member there at once).
  std::size_t open = 0;
  auto firstOpen = [&] {
    while (open < newOf.size() && newOf[open] >= 0) ++open;
    return open;
  };
  // The search by place is finished for all members before any match by run. Otherwise, when line
  // numbers shift, a new member could claim by its row an old entry that another member still
  // stands on.
  for (std::size_t x = 0; x < now.size(); ++x) {
    for (std::size_t z = firstOpen(); z < beforeLoc.size(); ++z) {
      // Entries behind the first open one may be taken already, so each is tested again.
      if (newOf[z] < 0 && SamePlace(nowLoc[x], beforeLoc[z])) {
        newOf[z] = static_cast<std::int32_t>(x);
        found[x] = true;
        break;
      }
    }
  }
  // Equal lengths are required because index z must mean the same old member in both lists, and
  // before[z] must exist.
  if (before.size() == beforeLoc.size()) {
    for (std::size_t x = 0; x < now.size(); ++x) {
      if (found[x]) continue;
      for (std::size_t z = firstOpen(); z < before.size(); ++z) {
        if (newOf[z] < 0 && SameMember(now[x], before[z])) {
          newOf[z] = static_cast<std::int32_t>(x);
          break;
        }
      }
    }
  }
  return newOf;
}

// Draws the floor once per part, with CurPart telling the drawing code which part is at hand.
// CurPart is left at the last part and StripFootingPass at 0; ExportPlanFloor puts CurPart back.
void RegisterComplexItems(TFszModel& m, TComplexExport& ex) {
  ex.Items.clear();
  // Each node's outline is computed once for its own item and every member end it cuts.
  const TNodeOutlineMemo outlines;
  TPlanDrawTarget t;
  t.ExportNodes = t.ExportGirders = t.ExportWalls = t.ExportRPlates = t.ExportSlabs = 1;
  t.RegisterItem = [&ex](const TPlanExportItem& drawn) { MakeComplexItem(ex, drawn); };
  // Both flags are program-wide, so they are kept here, cleared while the items are collected and
  // restored at the end.
  const std::uint8_t printing = PlanPrinting, noDraw = PlanNoDraw;
  PlanPrinting = 0;
  PlanNoDraw = 0;

  m.CurPart = kPartNodes;
  const std::int32_t nodes = std::clamp<std::int32_t>(m.ColumnCount, 0, kFszNodeCapacity);
  for (std::int32_t i = 0; i < nodes; ++i) DrawFszColumn(m, t, i);
  // Each export flag is cleared once its part is done, so the later passes run without it.
  t.ExportNodes = 0;
  m.CurPart = kPartGirders;
  m.StripFootingPass = 0;
  WalkRuns(m, t);
  t.ExportGirders = 0;
  m.CurPart = kPartWalls;
  // The second walk over the same lines; CurPart now selects the walls in place of the girders.
  WalkRuns(m, t);
  t.ExportWalls = 0;
  m.CurPart = kPartMatSlabs;
  DrawRPlateLabels(m, t);
  t.ExportRPlates = 0;
  m.CurPart = kPartSlabs;
  DrawSlabLabels(m, t);
  t.ExportSlabs = 0;

  PlanPrinting = printing;
  PlanNoDraw = noDraw;
}

// One record per node in node order, so the position in the file is the node index.
void WriteComplexGX(const TFszModel& m) {
  std::vector<TComplexGXRec> out;
  const std::int32_t nodes = std::clamp<std::int32_t>(m.ColumnCount, 0, kFszNodeCapacity);
  out.reserve(static_cast<std::size_t>(nodes));
  for (std::int32_t i = 0; i < nodes; ++i) {
    const TFszColumnRec& c = m.Column[i];
    out.push_back(TComplexGXRec{c.Status, c.PointState, c.X, c.Y, c.SetBackX, c.SetBackY});
  }
  WriteDerivedFile(Path(m, kComplexGXStem), out);
}

void WriteComplexGL(const TFszModel& m) {
  std::vector<TComplexGLRec> out;
  const std::int32_t rows = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t segs = std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    for (std::int32_t s = 0; s < segs; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      TComplexGLRec l{};
      l.Status = g.Status;
      l.Kind = g.Kind;
      l.Row = r;
      l.Seg = s;
      l.LineName = m.LineNames[r];
      // The girder's node words are written as stored, without DecodeNode.
      l.StColumn = g.StColumn;
      l.EdColumn = g.EdColumn;
      l.ArcRise = g.ArcRise;
      l.ArcMidX = g.ArcMidX;
      l.ArcMidY = g.ArcMidY;
      l.ArcRadius = g.ArcRadius;
      l.ArcCentreX = g.ArcCentreX;
      l.ArcCentreY = g.ArcCentreY;
      out.push_back(l);
    }
  }
  WriteDerivedFile(Path(m, kComplexGLStem), out);
}

void WriteComplexBG(const TFszModel& m) {
  // The plan's lines list the Y lines first, then the X lines.
  const std::int32_t nX = std::clamp<std::int32_t>(m.GridXCount, 0, kFszGridNameCapacity - 1);
  const std::int32_t nY = std::clamp<std::int32_t>(m.GridYCount, 0, kFszGridNameCapacity - 1);
  // A line or lattice index out of range leaves the name or the coordinates at their defaults, and
  // the record is still written.
  auto record = [&](std::int32_t line, std::int32_t lattice) {
    TComplexBGRec b{};
    if (line >= 0 && line < kFszLineCapacity) b.Name = m.LineNames[line];
    if (lattice >= 0 && lattice < kFszNodeCapacity) {
      b.X = m.Lattice[lattice].X;
      b.Y = m.Lattice[lattice].Y;
    }
    return b;
  };
  std::vector<TComplexBGRec> xs, ys;
  for (std::int32_t i = 0; i < nX; ++i) xs.push_back(record(nY + i, i));
  for (std::int32_t i = 0; i < nY; ++i) ys.push_back(record(i, nX * i));
  WriteDerivedFile(pfs::JoinPath(m.WorkDir, kComplexBGXFile), xs);
  WriteDerivedFile(pfs::JoinPath(m.WorkDir, kComplexBGYFile), ys);
}

void WriteComplexPt(const TFszModel& m, const TComplexExport& ex) {
  WriteDerivedFile(Path(m, kComplexPtStem), ex.Points);
}

// The steps are bound to their order: points are built, items sorted, the old files read, the new
// ones written, and then the entries that refer to old member numbers are converted.
void WriteComplexFloor(TFszModel& m, TComplexExport& ex, std::vector<TRemovedCompositeEntry>* removed,
                       const std::function<void(int, int)>& progress) {
  BuildComplexPoints(ex, progress);
  // Columns of the floor above stand after all members of the floor itself.
  std::stable_partition(ex.Items.begin(), ex.Items.end(),
                        [](const TComplexItemRec& it) { return it.Part != kExportPartUpperColumn; });

  std::vector<TComplexRec> members;
  std::vector<TComplexPLocRec> places;
  // Both lists are filled in step, so one index means the same member in each. That index is the
  // number stored in thickenings, slits and openings.
  for (const TComplexItemRec& it : ex.Items) {
    members.push_back(MemberRecord(it));
    places.push_back(LocationRecord(m, it));
  }

  // The previous export, read before it is overwritten.
  const std::string memberPath = Path(m, kComplexStem);
  const std::string locPath = Path(m, kComplexPLocStem);
  const std::vector<TComplexRec> before = ReadPrevious<TComplexRec>(memberPath);
  const std::vector<TComplexPLocRec> beforeLoc = ReadPrevious<TComplexPLocRec>(locPath);

  WriteDerivedFile(memberPath, members);
  WriteComplexPt(m, ex);
  WriteDerivedFile(locPath, places);

  // Without a previous export nothing can be matched and nothing is pruned.
  if (beforeLoc.empty()) return;
  const std::vector<std::int32_t> newOf = MatchPreviousMembers(members, places, before, beforeLoc);
  // Gives the new number of an old member, or -1 if the old number is out of range, the member is
  // gone, or its successor is another part. If old member 7 became member 3, a girder, asking for
  // a girder gives 3 and asking for a wall gives -1.
  auto target = [&](std::int32_t oldIndex, std::int32_t part) -> std::int32_t {
    if (oldIndex < 0 || oldIndex >= static_cast<std::int32_t>(newOf.size())) return -1;
    const std::int32_t x = newOf[static_cast<std::size_t>(oldIndex)];
    return x >= 0 && members[static_cast<std::size_t>(x)].Part == part ? x : -1;
  };

  const std::string mashiPath = Path(m, kComplexMashiStem);
  std::vector<TMashiconRec> mashi;
  if (ReadEntries(m, mashiPath, mashi)) {
    std::vector<TMashiconRec> kept;
    for (TMashiconRec t : mashi) {
      const std::int32_t x = target(t.MemberIndex, kPartGirders);
      if (x < 0) {
        // The entry still holds the old member number at this point, which is what the report
        // records. The caller may pass no list.
        if (removed) removed->push_back({CurFloor, kPartGirders, t.MemberIndex, t.MemberName.str()});
        continue;
      }
      const TComplexRec& g = members[static_cast<std::size_t>(x)];
      // The number and the run are renewed together, because a member found by its place may now
      // lie on another line or span other segments.
      t.MemberIndex = x;
      t.LineIndex = g.Index;
      t.FirstSegment = g.FirstSeg;
      t.SegmentCount = g.SegCount;
      kept.push_back(t);
    }
    const std::size_t k = mashi.size() - kept.size();
    if (k > 0) {
      Tell(m, "伏図の変更により" + std::to_string(k) + "個の梁打ち増しが消去されました。(" + FloorName(CurFloor) + ")");
    }
    // Written even when nothing was removed, since the member numbers in the kept entries may have
    // changed.
    WriteDerivedFile(mashiPath, kept);
  }

  const std::string slitPath = Path(m, kComplexSlitStem);
  std::vector<TRegSlitRec> slits;
  if (ReadEntries(m, slitPath, slits)) {
    std::vector<TRegSlitRec> kept;
    for (TRegSlitRec s : slits) {
      const std::int32_t x = target(s.SlitMemberIndex, kPartWalls);
      if (x < 0) {
        if (removed) removed->push_back({CurFloor, kPartWalls, s.SlitMemberIndex, s.SlitWallName.str()});
        continue;
      }
      // A slit takes only the new number; its other fields stay as read.
      s.SlitMemberIndex = x;
      kept.push_back(s);
    }
    const std::size_t k = slits.size() - kept.size();
    if (k > 0) {
      Tell(m, "伏図の変更により" + std::to_string(k) + "個の構造スリットが消去されました。(" + FloorName(CurFloor) + ")");
    }
    WriteDerivedFile(slitPath, kept);
  }
}

// Relies on ex.Items being in the order WriteComplexFloor left, so that the position stored here
// agrees with the member file.
void WriteFixAllFromPlan(TFszModel& m, const TComplexExport& ex) {
  for (TFixAllRec& f : m.FixAllList) {
    // The wall run that holds the opening's segment, wherever in the run it is.
    for (std::size_t i = 0; i < ex.Items.size(); ++i) {
      const TComplexItemRec& it = ex.Items[i];
      // The end is exclusive: a run from segment 2 with 3 segments holds 2, 3 and 4, but not 5.
      if (it.Part == kPartWalls && it.Index == f.Row && f.Seg >= it.FirstSeg && f.Seg < it.FirstSeg + it.SegCount) {
        f.MemberIndex = static_cast<std::int32_t>(i);
        break;
      }
    }
  }
  const std::size_t before = m.FixAllList.size();
  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [](const TFixAllRec& f) { return f.MemberIndex == kNoIndex; }),
                     m.FixAllList.end());
  const std::size_t dropped = before - m.FixAllList.size();
  if (dropped > 0) {
    Tell(m, FloorName(CurFloor) + "：壁の無い位置の開口 " + std::to_string(dropped) + " 箇所を削除しました。");
  }
  WriteDerivedFile(Path(m, "FixAll"), m.FixAllList);
}

std::vector<TRemovedCompositeEntry> RegenerateAllFloors(TFszModel& m, const TExportHooks& hooks, bool saveCurrent) {
  std::vector<TRemovedCompositeEntry> removed;
  // Has to happen before the loop, whose first step clears the model.
  if (saveCurrent) SaveFloorPlan(m);
  // Set also when saveCurrent is false, so the flag tells that the export was run, not that this
  // call saved the floor.
  PlanSavedOnExit = 1;
  for (std::int32_t k = 1; k <= FloorCount; ++k) {
    if (hooks.FloorProgress) {
      std::string name = FloorName(k);
      const std::size_t slash = platform::text::FindChar(name, '/');
      // The caption shows only what stands before the first slash of the floor's name.
      if (slash != std::string::npos) name.resize(slash);
      hooks.FloorProgress("作成中 " + name);
    }
    // The result is not needed: a floor that cannot be read is passed over and the next one
    // follows.
    ExportPlanFloor(m, k, &removed, hooks);
  }
  // Reached only after the loop has gone through all floors; an exception on the way leaves the
  // flag set.
  FszExportPending = 0;
  return removed;
}

bool ExportPlanFloor(TFszModel& m, std::int32_t floor, std::vector<TRemovedCompositeEntry>* removed,
                     const TExportHooks& hooks) {
  // Comes first because loading the plan and building the file paths both go by CurFloor.
  CurFloor = floor;
  ClearPlanData(m);
  const bool loaded = LoadFloorPlan(m);
  // Done before the result is tested, so no selection from the floor before survives a failed
  // load.
  ResetFszEditMode(m);
  // A plan that cannot be read keeps its previous export (its message was shown).
  if (!loaded) return false;
  WriteComplexGX(m);
  // The grid files carry no floor number, so one floor writes them for all: with Kaisu1 = 3 it is
  // floor 5.
  if (floor == Bukken.Kaisu1 + 2) WriteComplexBG(m);
  WriteComplexGL(m);
  // RegisterComplexItems changes CurPart for each pass, so the value found after loading is kept
  // and restored.
  const std::int32_t part = m.CurPart;
  TComplexExport ex;
  RegisterComplexItems(m, ex);
  m.CurPart = part;
  WriteComplexFloor(m, ex, removed, hooks.ItemProgress);
  WriteFixAllFromPlan(m, ex);
  return true;
}

// The import comes second and so runs after the files have been rewritten, with the model on the
// last floor the export went to.
void RunFszShowPasses(TFszModel& m, const TExportHooks& hooks, bool loaded) {
  if (FszAutoExport == 1) RegenerateAllFloors(m, hooks, loaded);
  if (FszAutoImport == 1) ApplyComplexToPlan(m);
}

void RunFszPassWithoutWindow(const std::string& workDir, const std::function<void(const std::string&)>& showMessage,
                             const TExportHooks& hooks) {
  // Set before the first check, so a refused or failed pass leaves the export pending;
  // RegenerateAllFloors clears it.
  FszExportPending = 1;
  if (!pfs::FileExists(pfs::JoinPath(workDir, "Grid.vrn"))) {
    if (showMessage) showMessage("通り芯が設定されていません。");
    return;
  }
  std::unique_ptr<TFszModel> model = NewFszModel();
  TFszModel& m = *model;
  m.WorkDir = workDir;
  m.ShowMessage = showMessage;
  // Saving a floor rebuilds the regions an edit left stale.
  InstallRegionTracing(m);
  try {
    // A missing result here ends the pass without a message from this function.
    if (!LoadPlanGridCopy(m)) return;
    for (std::int32_t kind = 1; kind <= 7; ++kind) LoadPlanListNames(m, kind);
    // The window always opens on floor 1.
    CurFloor = 1;
    // A floor that could not be read is passed on as not loaded, which keeps the export from
    // saving the model over its file.
    const bool loaded = LoadFloorPlan(m);
    // Must precede the passes, because the export sets this flag.
    PlanSavedOnExit = 0;
    RunFszShowPasses(m, hooks, loaded);
  } catch (const pfs::RecordFileError& e) {
    if (showMessage) showMessage(e.what());
  }
}

}  // namespace vorn
