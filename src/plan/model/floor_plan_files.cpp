#include "plan/model/floor_plan_files.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "app/sentinels.h"
#include "plan/model/derived_files.h"
#include "plan/model/fsz_file.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_text.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

constexpr char kVersionFile[] = "FszVer.vrn";

void Tell(const TFszModel& m, const std::string& text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

std::string FloorName(std::int32_t floor) {
  if (floor < 1 || floor > kMaxFloors) return std::string();
  return FloorNames[floor].str();
}

// Segment-ordered companion records: rows 0..R-1, segments 0..count-1.
template <class T, std::size_t R, std::size_t S>
void AppendSegments(std::vector<T>& out, const TFszModel& m, const T (&table)[R][S]) {
  for (int r = 0; r < m.GBWGroupnumber; ++r) {
    for (int s = 0; s < m.GBWMemberNum[r]; ++s) out.push_back(table[r][s]);
  }
}

template <class T, std::size_t R, std::size_t S>
void TakeSegments(const std::vector<T>& in, std::size_t& pos, const TFszModel& m, T (&table)[R][S]) {
  for (int r = 0; r < m.GBWGroupnumber; ++r) {
    for (int s = 0; s < m.GBWMemberNum[r]; ++s) table[r][s] = in[pos++];
  }
}

std::size_t SegmentTotal(const TFszFile& d) {
  std::size_t n = 0;
  for (const auto& row : d.Members) n += row.size();
  return n;
}

// The four companion files of one floor, read whole before anything changes.
struct Companions {
  std::optional<std::vector<TFszIronRec>> Iron;
  std::optional<std::vector<float>> Rubble;
  std::optional<std::vector<TFszSRRec>> SR;
  std::optional<std::vector<TFszSRDetailRec>> SRDetail;
};

template <class T>
std::optional<std::vector<T>> ReadCompanion(const std::string& path, std::size_t count) {
  if (!pfs::FileExists(path)) return std::nullopt;
  return pfs::ReadBareFile<T>(path, count);
}

// Rebuilds the outline rows of regions 0..count-1 from their node positions:
// the positions the tracing of the kind stores and re-maps by (slabs the
// moved positions X + dX, Y + dY; mat slabs the plan positions X, Y).
void RefillOutlines(const TFszModel& m, const TFszSlabRec* regions, std::int32_t count, bool moved,
                    float (*xs)[kFszOutlineSlots], float (*ys)[kFszOutlineSlots]) {
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < kFszOutlineSlots; ++k) {
      std::int32_t node = regions[i].SPoint[k];
      if (node > 9000) break;
      if (node < 0 || node >= m.ColumnCount) break;  // an outline that names no node ends here
      const TFszColumnRec& c = m.Column[node];
      xs[i][k] = moved ? static_cast<float>(static_cast<long double>(c.X) + c.SetBackX) : c.X;
      ys[i][k] = moved ? static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY) : c.Y;
    }
  }
}

// Location file: int32 n, n x 20 X, n x 20 Y. Kept when it matches the
// region count; otherwise the outlines are rebuilt. Written anew where its
// bytes change.
void SyncLocationFile(const TFszModel& m, const std::string& path, const TFszSlabRec* regions,
                      std::int32_t count, bool moved, float (*xs)[kFszOutlineSlots],
                      float (*ys)[kFszOutlineSlots]) {
  bool current = false;
  if (pfs::FileExists(path)) {
    try {
      pfs::ByteReader r = pfs::ByteReader::FromFile(path);
      std::int32_t n = r.ReadInt32();
      if (n == count) {
        std::size_t cells = static_cast<std::size_t>(n) * kFszOutlineSlots;
        auto x = r.ReadRecords<float>(cells);
        auto y = r.ReadRecords<float>(cells);
        r.ExpectEnd();
        for (std::size_t c = 0; c < cells; ++c) {
          xs[c / kFszOutlineSlots][c % kFszOutlineSlots] = x[c];
          ys[c / kFszOutlineSlots][c % kFszOutlineSlots] = y[c];
        }
        current = true;
      }
    } catch (const pfs::RecordFileError&) {
      current = false;  // a damaged outline file is derived data: rebuild it
    }
  }
  if (!current) RefillOutlines(m, regions, count, moved, xs, ys);
  pfs::ByteWriter w;
  w.WriteInt32(count);
  for (int i = 0; i < count; ++i) w.WriteRecords(xs[i], kFszOutlineSlots);
  for (int i = 0; i < count; ++i) w.WriteRecords(ys[i], kFszOutlineSlots);
  SaveDerivedFile(path, w);
}

// Earthwork warning of one region kind: the first named region whose code
// asks for earthwork.
void WarnEarthwork(const TFszModel& m, const TFszSlabRec* regions, std::int32_t count, const char* text) {
  for (int i = 0; i < count; ++i) {
    const TFszSlabRec& r = regions[i];
    if (!r.Name.empty() && r.BelowCode != 0 && r.BelowCode != 16) {
      Tell(m, FloorName(CurFloor) + text + std::to_string(i + 1));
      return;
    }
  }
}

void RestoreStaleCount(TFszModel& m, std::int32_t part) {
  std::int32_t& count = part == kPartMatSlabs ? m.RPlateCount : m.SlabCount;
  if (count >= 0) return;
  std::int32_t saved = m.CurPart;
  m.CurPart = part;
  if (m.TraceRegions) m.TraceRegions(part);
  m.CurPart = saved;
  // Without a tracer (or when it left the mark) keep the regions as they are.
  if (count < 0) count = LiveRegionCount(count);
}

}  // namespace

bool HasFszVersion(const std::string& workDir) {
  return pfs::FileExists(pfs::JoinPath(workDir, kVersionFile));
}

void WriteFszVersion(const std::string& workDir) {
  pfs::ByteWriter w;
  w.WriteInt32(kPlanDataVersion);
  w.Save(pfs::JoinPath(workDir, kVersionFile));
}

void SaveFloorPlan(TFszModel& m) {
  const std::int32_t n = CurFloor;
  // A floor's plan files change together: a save cut short leaves the old
  // plan or the new one, never a mix.
  pfs::FileSetScope planFiles;
  if (CurFloor > Bukken.Kaisu1 + 1) {
    WarnEarthwork(m, m.SlabRegion, m.SlabCount, "スラブに土工事の設定がされているところがあります。 #");
    WarnEarthwork(m, m.RPlateRegion, m.RPlateCount, "耐圧版に土工事の設定がされているところがあります。 #");
  }

  RestoreStaleCount(m, kPartMatSlabs);
  RestoreStaleCount(m, kPartSlabs);
  {
    std::int32_t saved = m.CurPart;
    FillGBWRunNames(m);
    m.CurPart = saved;
  }

  WriteFszFile(FloorFilePath(m.WorkDir, "Fsz", n), FszDataFromModel(m));
  {
    pfs::ByteWriter w;
    w.WriteRecords(m.NodeIron, static_cast<std::size_t>(m.ColumnCount));
    w.Save(FloorFilePath(m.WorkDir, "FszIron", n));
  }
  {
    pfs::ByteWriter w;
    w.WriteRecords(m.RubbleHeight, static_cast<std::size_t>(m.ColumnCount));
    w.Save(FloorFilePath(m.WorkDir, "FszRa", n));
  }
  {
    std::vector<TFszSRRec> sr;
    AppendSegments(sr, m, m.SlabSR);
    AppendSegments(sr, m, m.RPlateSR);
    pfs::WriteBareFile(FloorFilePath(m.WorkDir, "FszSR", n), sr);
  }
  {
    std::vector<TFszSRDetailRec> detail;
    AppendSegments(detail, m, m.SlabSRDetail);
    AppendSegments(detail, m, m.RPlateSRDetail);
    pfs::WriteBareFile(FloorFilePath(m.WorkDir, "FszSRDetail", n), detail);
  }

  // Openings whose wall segment carries no wall are not kept; say so, since
  // the user may have cleared a wall name without meaning to lose them.
  std::size_t before = m.FixAllList.size();
  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [&](const TFixAllRec& f) { return !SegmentHasWall(m, f.Row, f.Seg); }),
                     m.FixAllList.end());
  std::size_t dropped = before - m.FixAllList.size();
  if (dropped > 0) {
    Tell(m, FloorName(n) + "：壁の無い位置の開口 " + std::to_string(dropped) + " 箇所を削除しました。");
  }
  if (m.FloorCopied) {
    for (TFixAllRec& f : m.FixAllList) f.ResetValue = kNotSet;
  }
  pfs::WriteCountedFile(FloorFilePath(m.WorkDir, "FixAll", n), m.FixAllList);

  WriteFszVersion(m.WorkDir);
  planFiles.Commit();
}

bool LoadFloorPlan(TFszModel& m) {
  const std::int32_t n = CurFloor;
  m.UpperColumnMode = 0;
  m.UpperColumnPass = 0;

  if (!HasFszVersion(m.WorkDir)) ConvertOlderPlanData(m);

  const std::string fszPath = FloorFilePath(m.WorkDir, "Fsz", n);
  std::optional<TFszFile> data;
  Companions comp;
  std::vector<TFixAllRec> openings;
  bool haveOpenings = false;
  try {
    if (pfs::FileExists(fszPath)) {
      data = ReadFszFile(fszPath);
      const std::size_t nodes = data->Nodes.size();
      const std::size_t segs = SegmentTotal(*data);
      comp.Iron = ReadCompanion<TFszIronRec>(FloorFilePath(m.WorkDir, "FszIron", n), nodes);
      comp.Rubble = ReadCompanion<float>(FloorFilePath(m.WorkDir, "FszRa", n), nodes);
      comp.SR = ReadCompanion<TFszSRRec>(FloorFilePath(m.WorkDir, "FszSR", n), 2 * segs);
      comp.SRDetail = ReadCompanion<TFszSRDetailRec>(FloorFilePath(m.WorkDir, "FszSRDetail", n), 2 * segs);
    }
    const std::string fixPath = FloorFilePath(m.WorkDir, "FixAll", n);
    if (pfs::FileExists(fixPath)) {
      openings = pfs::ReadCountedFile<TFixAllRec>(fixPath, std::numeric_limits<std::int32_t>::max());
      haveOpenings = true;
    }
  } catch (const pfs::RecordFileError& e) {
    Tell(m, FloorName(n) + "の伏図データを読み込めません。\r" + e.what());
    return false;
  }

  if (data) FszDataToModel(*data, m);

  // The floor above: its node records only; none when there is no plan above.
  m.UpperColumnCount = 0;
  if (CurFloor + 1 <= FloorCount) {
    const std::string above = FloorFilePath(m.WorkDir, "Fsz", CurFloor + 1);
    if (pfs::FileExists(above)) {
      try {
        std::vector<TFszColumnRec> up = ReadFszNodes(above);
        m.UpperColumnCount = static_cast<std::int32_t>(up.size());
        std::copy(up.begin(), up.end(), m.UpperColumn);
      } catch (const pfs::RecordFileError& e) {
        Tell(m, FloorName(CurFloor + 1) + "の伏図データを読み込めません。\r" + e.what());
      }
    }
  }

  SyncLocationFile(m, FloorFilePath(m.WorkDir, "FszSlabLoc", n), m.SlabRegion, m.SlabCount, true, m.SlabLocX,
                   m.SlabLocY);
  SyncLocationFile(m, FloorFilePath(m.WorkDir, "FszRPlateLoc", n), m.RPlateRegion, m.RPlateCount, false,
                   m.RPlateLocX, m.RPlateLocY);

  for (int i = 0; i < m.ColumnCount; ++i) {
    m.NodeIron[i] = comp.Iron ? (*comp.Iron)[i] : TFszIronRec{};
    m.RubbleHeight[i] = comp.Rubble ? (*comp.Rubble)[i] : kNotSet;
  }
  if (comp.SR) {
    std::size_t pos = 0;
    TakeSegments(*comp.SR, pos, m, m.SlabSR);
    TakeSegments(*comp.SR, pos, m, m.RPlateSR);
  } else {
    for (int r = 0; r < m.GBWGroupnumber; ++r) {
      for (int s = 0; s < m.GBWMemberNum[r]; ++s) m.SlabSR[r][s] = m.RPlateSR[r][s] = TFszSRRec{};
    }
  }
  if (comp.SRDetail) {
    std::size_t pos = 0;
    TakeSegments(*comp.SRDetail, pos, m, m.SlabSRDetail);
    TakeSegments(*comp.SRDetail, pos, m, m.RPlateSRDetail);
  } else {
    for (int r = 0; r < m.GBWGroupnumber; ++r) {
      for (int s = 0; s < m.GBWMemberNum[r]; ++s) {
        m.SlabSRDetail[r][s] = m.RPlateSRDetail[r][s] = TFszSRDetailRec{};
      }
    }
  }

  // Openings; an "FX" opening of the composite-member editor takes the size
  // text of its opening type.
  m.FixAllList.clear();
  if (haveOpenings) {
    for (TFixAllRec f : openings) {
      std::string name = f.Name.str();
      if (ContainsText(platform::text::UpperAscii(name), "FX")) {
        for (const TTategRec& t : m.OpeningCache) {
          if (t.Name.str() == name) {
            // Two sizes of 10 m and more do not fit the name: cut, it would
            // be another size; the opening keeps the name of its type, which
            // the opening list gives the same sizes.
            const std::string sizes = t.Sizes[0].str() + "*" + t.Sizes[1].str();
            if (sizes.size() <= f.Name.kCapacity) f.Name = sizes;
            break;
          }
        }
      }
      m.FixAllList.push_back(f);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Conversion of older plan data.

namespace {

struct BelowRowShape {
  int used = 0;        // slots with an item
  float a = 0;         // value of the last 捨コン slot
  float b = 0;         // value of the last 地業 slot
  std::int32_t first = 0;
  std::int32_t second = 0;
  float firstValue = 0;
  float secondValue = 0;
};

BelowRowShape ShapeOf(std::int32_t row) {
  BelowRowShape s;
  if (row < 1 || row > 15) return s;
  const TRangeBelowPart& p = RangeBelow.Parts[row - 1];
  for (int k = 0; k < 10; ++k) {
    if (p.Items[k] > 0) ++s.used;
    if (p.Items[k] == 1) s.a = p.Thickness[k];
    if (p.Items[k] == 2) s.b = p.Thickness[k];
  }
  s.first = p.Items[0];
  s.second = p.Items[1];
  s.firstValue = p.Thickness[0];
  s.secondValue = p.Thickness[1];
  return s;
}

bool RowMatches(std::int32_t state, const BelowRowShape& s, float a, float b) {
  switch (state) {
    case 1: return s.first == 2 && s.used == 1 && s.firstValue == b;
    case 3: return s.first == 1 && s.used == 1 && s.firstValue == a;
    case 4:
      return s.first == 1 && s.firstValue == a && s.second == 2 && s.secondValue == b && s.used == 2;
    default: return false;
  }
}

// Number of 他 rows (positions 6..15) in use: up to the last one holding an item.
std::int32_t OtherRowsInUse() {
  std::int32_t used = 0;
  for (int p = 6; p <= 15; ++p) {
    if (ShapeOf(p).used > 0) used = p - 5;
  }
  return used;
}

template <class Entry>
const Entry* FindLastByName(const std::vector<Entry>& list, const std::string& name) {
  const Entry* hit = nullptr;
  for (const Entry& e : list) {
    if (e.Name == name) hit = &e;
  }
  return hit;
}

// One pass over the regions of one kind of one floor. `rowR` carries the row
// of the previous named region whose name has no list entry; it starts at 0
// for every pass so that nothing of another floor or kind leaks in.
void ConvertRegions(TFszModel& m, std::vector<TFszSlabRec>& regions, const std::vector<TSlabLstRec>& cache) {
  std::int32_t rowR = 0;
  for (TFszSlabRec& r : regions) {
    if (r.Name.empty()) {
      r.BelowCode = 17;
      continue;
    }
    if (const TSlabLstRec* e = FindLastByName(cache, r.Name.str())) {
      rowR = static_cast<std::int32_t>(Round(e->BelowKind));
    }
    r.BelowCode = ConvertBelowCode(m, r.BelowCode, rowR);
  }
}

}  // namespace

std::int32_t ConvertBelowCode(TFszModel& m, std::int32_t oldCode, std::int32_t rowR) {
  if (oldCode == 0) return 0;
  if (oldCode == 2) return 16;
  const BelowRowShape row = ShapeOf(rowR);
  const float a = row.a;
  const float b = row.b;
  std::int32_t state = oldCode;
  if (a != 0 || b != 0) {
    if (a == 0) state = 1;
    if (b == 0) state = 3;
  }
  if (state != 1 && state != 3 && state != 4) return oldCode;

  if ((state == 1 && row.first == 2 && row.used == 1) || (state == 3 && row.first == 1 && row.used == 1) ||
      (state == 4 && row.first == 1 && row.second == 2 && row.used == 2)) {
    return 17;
  }
  for (std::int32_t p = 1; p <= 5 + ConvBelowItemCount && p <= 15; ++p) {
    if (RowMatches(state, ShapeOf(p), a, b)) return p;
  }
  if (ConvBelowItemCount >= 10) {
    Tell(m, "地業、捨てコンの変換がうまくいきませんでした");
    return oldCode;
  }
  const std::int32_t p = 6 + ConvBelowItemCount;
  TRangeBelowPart& part = RangeBelow.Parts[p - 1];
  part = TRangeBelowPart{};
  if (state == 1) {
    part.Items[0] = 2;
    part.Thickness[0] = b;
  } else if (state == 3) {
    part.Items[0] = 1;
    part.Thickness[0] = a;
  } else {
    part.Items[0] = 1;
    part.Thickness[0] = a;
    part.Items[1] = 2;
    part.Thickness[1] = b;
  }
  ++ConvBelowItemCount;
  return p;
}

void ConvertOlderPlanData(TFszModel& m) {
  for (std::int32_t kind = 1; kind <= 7; ++kind) LoadPlanListNames(m, kind);
  // Appended 他 rows go after the rows the project already uses.
  ConvBelowItemCount = std::max(ConvBelowItemCount, OtherRowsInUse());

  for (std::int32_t k = 1; k <= FloorCount; ++k) {
    const std::string path = FloorFilePath(m.WorkDir, "Fsz", k);
    if (!pfs::FileExists(path)) continue;
    TFszFile d;
    try {
      d = ReadFszFile(path);
    } catch (const pfs::RecordFileError& e) {
      Tell(m, FloorName(k) + "の伏図データを変換できません。\r" + e.what());
      continue;
    }
    std::vector<float> rubble(d.Nodes.size(), kNotSet);
    for (std::size_t i = 0; i < d.Nodes.size(); ++i) {
      if (d.Nodes[i].Name.empty()) continue;
      if (const TFootingLstRec* f = FindLastByName(m.FootingCache, d.Nodes[i].Name.str())) {
        rubble[i] = f->Rubble;
      }
    }
    ConvertRegions(m, d.RPlates, m.RPlateCache);
    ConvertRegions(m, d.Slabs, m.SlabCache);
    WriteFszFile(path, d);
    pfs::WriteBareFile(FloorFilePath(m.WorkDir, "FszRa", k), rubble);
  }
}

}  // namespace vorn
