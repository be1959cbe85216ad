/*
 * Compares the names on the framing plans with those in the member lists, in both directions, and
 * weighs bar pitches, bar counts, beam tops and wall heights against the user's limits.
 * Button9Click starts a check and CheckNames loads the data and runs the passes; item 3 goes to
 * UnplacedListNames instead. The value checks leave findings in the shared AbnormalText, which a
 * pass clears before each entry and turns into a grid row if it is not empty. Missing plan names
 * go through MissingName, which adds a row or, in the calculation mode, raises stop_ to end the
 * pass. The last functions split a grid into printed pages.
 */
#include "calc/core/check_names.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/option_field_numbers.h"
#include "calc/core/opening_cache.h"
#include "calc/core/plan_cache.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace txt = platform::text;

namespace {

constexpr int kPadWidth = 10;
constexpr float kUnsetHeight = 9999.0f;
constexpr int kMaxPrintRows = 501;

// `upper` must be an ASCII capital; the lower-case form is found by the fixed distance between the
// cases, so 'F' accepts both "FG1" and "fg1".
bool StartsWithLetter(std::string_view name, char upper) {
  return !name.empty() && (name[0] == upper || name[0] == upper + ('a' - 'A'));
}

bool IsPlanNodeName(std::string_view name, char upper) {
  return !name.empty() && name != "DummyN" && StartsWithLetter(name, upper);
}

// A substring search that only matches at character starts.
bool ContainsText(std::string_view text, std::string_view part) {
  // In CP932 the second byte of a two-byte character can equal an ASCII letter such as 'F', so
  // stepping byte by byte could find "FX" inside other text. The step is at least 1 so that the
  // loop moves on even if CharLength gives 0.
  for (std::size_t pos = 0; pos + part.size() <= text.size();
       pos += std::max<std::size_t>(1, txt::CharLength(text, pos)))
    if (text.compare(pos, part.size(), part) == 0) return true;
  return false;
}

// A member of Kind 2 keeps its start in the arc-run field, the others in StColumn. PlanNamePass
// takes a negative start as not placed; 0 is a valid start.
std::int32_t GirderStart(const TCalcMemberRec& m) { return m.Kind == 2 ? m.ArcRunStart : m.StColumn; }
std::int32_t WallStart(const TCalcMemberRec& m) { return m.Kind == 2 ? m.WallArcRunStart : m.WallStart; }

// The comparison is exact, so "f1" does not match "F1" even though StartsWithLetter treats both as
// F names.
template <class T>
bool HasName(const TRecordList<T>& list, std::string_view name) {
  for (const T& rec : list)
    if (rec.Name.view() == name) return true;
  return false;
}

// Floors count from 1. The clamp keeps a FloorCount of 0 at floor 1 and a too large one within the
// per-floor arrays.
std::int32_t LastFloor() { return std::clamp(FloorCount, 1, kCalcMaxFloors); }
// Floors 1 .. basement count + 1: the foundation floors.
std::int32_t LastFoundationFloor() { return std::clamp(Bukken.Kaisu1 + 1, 1, LastFloor()); }

std::string FloorName(std::int32_t f) { return FloorNames[f].str(); }

}  // namespace

// Cell 0 stays empty, so c1 to c4 land in columns 1 to 4, under the headers that are written
// there.
void TCheckGrid::AddRow(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4) {
  Rows.push_back({std::string(), c1, c2, c3, c4});
}

bool TakesDataCheckLimit(const std::string& text) {
  long double value = 0;
  return text.empty() || TryTextToFloat(text, value);
}

// `edit` refers to one of the members of Limits, so the default is written back and stays there
// for later reads. That is also why the callers are not const while this method is.
long double TDataCheck::Limit(std::string& edit, const char* whenEmpty, const char* field) const {
  if (edit.empty()) edit = whenEmpty;
  long double value = 0;
  if (!TryTextToFloat(edit, value)) throw TCalcError(NotANumberMessage(field, edit));
  return value;
}

long double TDataCheck::PitchAtMost() { return Limit(Limits.Edit3, "99", kPitchAtMostFieldName); }
long double TDataCheck::PitchAtLeast() { return Limit(Limits.Edit33, "1000", kPitchAtLeastFieldName); }
long double TDataCheck::CountAtLeast() { return Limit(Limits.Edit4, "100", kCountAtLeastFieldName); }
long double TDataCheck::BeamTopAtLeast() { return Limit(Limits.Edit5, "1", kBeamTopAtLeastFieldName); }
long double TDataCheck::WallHeightAtLeast() { return Limit(Limits.Edit6, "10", kWallHeightAtLeastFieldName); }

// Both pitch limits are inclusive: with 99 and 1001, a pitch of 99 or 1001 is reported as "@99" or
// "@1001", while 100 passes. A nonzero Mode makes Value1 a pitch; otherwise Value1 and Value2 are
// counts, each weighed only if its own diameter is set. Findings are appended, so the caller must
// clear AbnormalText before each entry.
void TDataCheck::AbNomalInput(const TLstBarRow& row) {
  if (CheckItemIndex != 0) return;
  if (row.Dia1 <= 0 && row.Dia2 <= 0) return;
  if (row.Mode != 0) {
    if (row.Value1 <= PitchAtMost() || row.Value1 >= PitchAtLeast())
      AbnormalText += "@" + std::to_string(row.Value1);
    return;
  }
  if (row.Dia1 > 0 && row.Value1 >= CountAtLeast()) AbnormalText += "本" + std::to_string(row.Value1);
  if (row.Dia2 > 0 && row.Value2 >= CountAtLeast()) AbnormalText += "本" + std::to_string(row.Value2);
}

void TDataCheck::AbNomalInputSub(const THoopLine& line) {
  if (CheckItemIndex != 0 || line.Dia <= 0) return;
  std::int32_t mode = 0;  // the mode is read as the whole int32 it stands in
  std::memcpy(&mode, &line.Mode, sizeof mode);
  if (mode != 0) {
    if (line.Value <= PitchAtMost() || line.Value >= PitchAtLeast())
      AbnormalText += "@" + std::to_string(line.Value);
  } else if (line.Value >= CountAtLeast()) {
    AbnormalText += "本" + std::to_string(line.Value);
  }
}

void TDataCheck::AbNomalInputForVoid(const TVoidBarLine& bars) {
  if (CheckItemIndex != 0) return;
  bool set = false;
  for (int k = 0; k < 4; ++k) set = set || (bars.Dias[k] > 0 && bars.Counts[k] > 0);
  if (!set) return;
  if (bars.Pitch <= PitchAtMost() || bars.Pitch >= PitchAtLeast())
    AbnormalText += "@" + std::to_string(bars.Pitch);
}

// The magnitude is compared, so with a limit of 1 both 1.0 and -1.0 are reported. AbnormalText is
// left alone when nothing is hit, which keeps the pitch and count findings of item 0 intact when
// ListValuePass calls this after the bar rows.
void TDataCheck::AbNomalInputSingle(float value) {
  const long double magnitude = std::fabs(static_cast<long double>(value));
  bool hit = false;
  if (CheckItemIndex == 1) hit = magnitude >= BeamTopAtLeast();
  // A height of exactly 9999 is left out; its magnitude would otherwise reach the default limit of
  // 10 and be reported.
  if (CheckItemIndex == 2) hit = magnitude >= WallHeightAtLeast() && value != kUnsetHeight;
  if (hit) AbnormalText = Num_Str3(value) + " m";
}

// The first bad limit in table order is the one named. Item 3 has no entry here and so passes with
// whatever the edits hold.
void TDataCheck::RefuseLimitsOf(std::int32_t item) const {
  const struct {
    std::int32_t item;
    const std::string& text;
    const char* field;
  } limits[] = {{0, Limits.Edit3, kPitchAtMostFieldName},
                {0, Limits.Edit33, kPitchAtLeastFieldName},
                {0, Limits.Edit4, kCountAtLeastFieldName},
                {1, Limits.Edit5, kBeamTopAtLeastFieldName},
                {2, Limits.Edit6, kWallHeightAtLeastFieldName}};
  for (const auto& l : limits)
    if (l.item == item && !TakesDataCheckLimit(l.text)) throw TCalcError(NotANumberMessage(l.field, l.text));
}

void TDataCheck::Button9Click(std::int32_t item, const TCalcMessageSink& tell) {
  // This comes before the grids are emptied, so a refused limit leaves the rows of the previous
  // check in place.
  RefuseLimitsOf(item);
  sgrFsz.ClearBody();
  sgrLst.ClearBody();
  CheckItemIndex = item;
  auto& h = sgrLst.Rows[0];
  // Headers of the item; a null keeps the cell's text.
  static const char* const kHeaders[4][4] = {
      {"ﾘｽﾄ部ﾁｪｯｸ(追加は除外)", "部位", "名称", "ﾋﾟｯﾁ/本数入力値"},
      {"ﾘｽﾄ部ﾁｪｯｸ(追加は除外)", "部位", nullptr, "梁天入力値"},
      {"伏図部ﾁｪｯｸ(追加は除外)", "部位", nullptr, "壁高入力値"},
      {"ﾘｽﾄ部ﾁｪｯｸ", "部位", "未使用名", ""},
  };
  // An item of -1 leaves the headers as they are; CheckNames then still runs the plan-name pass,
  // but no value check acts.
  if (item >= 0 && item <= 3)
    for (int col = 1; col <= 4; ++col)
      if (const char* text = kHeaders[item][col - 1]) h[col] = text;
  CheckNames(tell);
  TellUser(tell, kCheckDoneMessage);
}

// The grids are not emptied here, so a direct caller has to clear them first or the new rows
// follow the old ones. NamesMatchedFlag starts at 1 and is cleared by MissingName.
void TDataCheck::CheckNames(const TCalcMessageSink& tell) {
  NamesMatchedFlag = 1;
  stop_ = false;
  reported_.clear();
  MemoShown = false;
  if (CheckItemIndex == 3) {
    UnplacedListNames(tell);
    return;
  }
  if (DataCheckMode) {
    sgrFsz.Rows[0][1] = "伏図中心";
    sgrFsz.Rows[0][3] = "未入力名";
  }
  // Both passes dereference the workspace caches directly, so the loads have to come before them.
  LoadLstData();
  LoadFramingPlans();
  LoadComplexData(tell);
  // These texts replace the ones Button9Click has just written, so for item 0 column 4 ends up
  // headed 入力されているピッチ.
  if (CheckItemIndex == 0) {
    auto& h = sgrLst.Rows[0];
    h[1] = "ﾘｽﾄ部ﾁｪｯｸ(追加は除外)";
    h[2] = "部位";
    h[3] = "名称";
    h[4] = "入力されているピッチ";
  }
  ListValuePass();
  PlanNamePass();
  // The mode has to be tested as well: in the calculation mode MissingName adds no row, so an
  // empty grid would not prove that every name was found.
  MemoShown = DataCheckMode && sgrFsz.BodyRows() == 0;
}

void TDataCheck::ListValuePass() {
  TCalcWorkspace& ws = CalcWork();
  const TListCache& c = *ws.ListCache;
  const auto report = [&](const std::string& floor, const char* label, std::string_view name) {
    if (!AbnormalText.empty()) sgrLst.AddRow(floor, label, std::string(name), AbnormalText);
  };
  const auto rows = [&](std::initializer_list<const TLstBarRow*> list) {
    for (const TLstBarRow* r : list) AbNomalInput(*r);
  };

  for (const TFootingLstRec& r : c.FootingLst) {
    AbnormalText.clear();
    rows({&r.BaseBarX, &r.BaseBarY, &r.SkirtBarX, &r.SkirtBarY, &r.DiamondBar, &r.HoopBar});
    report("", "基礎", r.Name.view());
  }
  for (std::int32_t f = 2; f <= LastFloor(); ++f) {
    for (std::size_t i = 0; i < c.ColumnLst[f].Count(); ++i) {
      const TColumnLstRec& r = c.ColumnLst[f][i];
      AbnormalText.clear();
      rows({&r.MainBarA, &r.MainBarB, &r.FootBar, &r.HeadBar, &r.CHoopOuterBar, &r.GHoopOuterBar, &r.DiamondBar,
            &r.TieBarX, &r.TieBarY, &r.PedestalHoopBar});
      // The hoop and additional-bar lists run parallel to the column list by index and may be
      // shorter, hence the bound checks before entry i is read.
      if (i < c.HoopLst[f].Count())
        for (const THoopLine& line : c.HoopLst[f][i].Lines) AbNomalInputSub(line);
      if (i < c.ColumnAddLst[f].Count()) rows({&c.ColumnAddLst[f][i].MainBarC, &c.ColumnAddLst[f][i].MainBarD});
      report(FloorName(f), "柱", r.Name.view());
    }
  }
  // Basement columns are read up to floor Kaisu1 + 2, capped at the last floor: with Kaisu1 = 1
  // these are floors 2 and 3.
  for (std::int32_t f = 2; f <= std::min(Bukken.Kaisu1 + 2, LastFloor()); ++f) {
    for (std::size_t i = 0; i < c.BColumnLst[f].Count(); ++i) {
      const TBColumnLstRec& r = c.BColumnLst[f][i];
      AbnormalText.clear();
      rows({&r.MainBarA, &r.MainBarB, &r.FootBar, &r.HeadBar, &r.CHoopOuterBar, &r.GHoopOuterBar, &r.DiamondBar,
            &r.TieBarX, &r.TieBarY, &r.PedestalHoopBar});
      if (i < c.BHoopLst[f].Count())
        for (const THoopLine& line : c.BHoopLst[f][i].Lines) AbNomalInputSub(line);
      if (i < c.BColumnAddLst[f].Count()) rows({&c.BColumnAddLst[f][i].MainBarC, &c.BColumnAddLst[f][i].MainBarD});
      report(FloorName(f), "基礎柱", r.Name.view());
    }
  }
  for (std::int32_t f = 1; f <= LastFloor(); ++f) {
    for (const TGirderLstRec& r : c.GirderLst[f]) {
      AbnormalText.clear();
      rows({&r.TopBarA, &r.TopBarB, &r.TopBarC, &r.BottomBarA, &r.BottomBarB, &r.BottomBarC, &r.WebBar, &r.TieBarA,
            &r.TieBarB, &r.TieBarC, &r.StpBarA, &r.StpBarB, &r.StpBarC, &r.SubStpBarA, &r.SubStpBarB, &r.SubStpBarC});
      AbNomalInputSingle(r.TopLevel);
      report(FloorName(f), "梁", r.Name.view());
    }
  }
  // Serves both the pressure plates and the slabs. The void list is matched by index, and its bars
  // count toward the same row as those of the slab entry. These lists are not kept by floor, so
  // the floor cell stays empty.
  const auto slabs = [&](const TRecordList<TSlabLstRec>& list, const TRecordList<TVoidSlabLstRec>& voids,
                         const char* label) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      const TSlabLstRec& r = list[i];
      AbnormalText.clear();
      rows({&r.ShortTop1, &r.ShortTop2, &r.ShortTop3, &r.ShortBottom1, &r.ShortBottom2, &r.ShortBottom3,
            &r.LongTop1, &r.LongTop2, &r.LongTop3, &r.LongBottom1, &r.LongBottom2, &r.LongBottom3,
            &r.ShortShoulder, &r.LongShoulder});
      if (i < voids.Count()) {
        const TVoidSlabLstRec& v = voids[i];
        rows({&v.ShortTop4, &v.ShortBottom4, &v.LongTop4, &v.LongBottom4, &v.ShortTie1, &v.ShortTie2, &v.ShortTie3,
              &v.ShortTie4, &v.LongTie1, &v.LongTie2, &v.LongTie3, &v.LongTie4});
      }
      report("", label, r.Name.view());
    }
  };
  slabs(c.RPlateLst, c.RPlateVoidLst, "耐圧版");
  slabs(c.SlabLst, c.SlabVoidLst, "スラブ");
  for (const TWallLstRec& r : c.WallLst) {
    AbnormalText.clear();
    rows({&r.VertOuter, &r.VertInner, &r.HorzOuter, &r.HorzInner, &r.TieBar, &r.VertTaper, &r.HorzTaper});
    report("", "壁", r.Name.view());
  }
}

void TDataCheck::MissingName(std::int32_t floor, const char* label, const std::string& name) {
  if (!DataCheckMode) {
    // In the calculation mode one missing name is enough: the flag tells the caller and stop_
    // makes PlanNamePass return before it looks at another record.
    NamesMatchedFlag = 0;
    stop_ = true;
    return;
  }
  const std::string padLabel = PadLeft(label, kPadWidth);
  const std::string padName = PadLeft(name, kPadWidth);
  // A name used by many members of a floor gives one row; the same name on another floor, or under
  // another label, gives its own.
  if (!reported_.insert({floor, label, padName}).second) return;
  sgrFsz.AddRow(FloorName(floor), padLabel, padName);
}

// Each loop tests stop_ before its next record because MissingName may have raised it on the one
// before. In the data-check mode it stays false and every floor is walked.
void TDataCheck::PlanNamePass() {
  TCalcWorkspace& ws = CalcWork();
  const TListCache& c = *ws.ListCache;
  const TPlanRecordCache& p = *ws.PlanRecords;
  const TOpeningCache& o = *ws.OpeningCache;
  for (std::int32_t f = 1; f <= LastFloor() && !stop_; ++f) {
    // Nodes named with F are compared only on the foundation floors, and against one footing list
    // shared by them. Columns, in the next block, start at floor 2 and are compared with the list
    // of their own floor.
    if (f <= LastFoundationFloor()) {
      for (const TFszColumnRec& node : p.PlanNodes[f]) {
        if (stop_) return;
        const std::string_view name = node.Name.view();
        if (IsPlanNodeName(name, 'F') && !HasName(c.FootingLst, name)) MissingName(f, "基礎", std::string(name));
      }
    }
    if (f >= 2) {
      for (const TFszColumnRec& node : p.PlanNodes[f]) {
        if (stop_) return;
        const std::string_view name = node.Name.view();
        if (IsPlanNodeName(name, 'C') && !HasName(c.ColumnLst[f], name)) MissingName(f, "柱", std::string(name));
      }
    }
    const auto isPlacedGirder = [](const TCalcMemberRec& m) {
      return !m.GirderName.empty() && m.Kind != -1 && GirderStart(m) >= 0;
    };
    for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
      if (stop_) return;
      if (!isPlacedGirder(m)) continue;
      const std::string_view name = m.GirderName.view();
      // Girders named with F are listed under floor 1 wherever they are placed: on floor 2, "FG1"
      // is looked up in list 1 and "G1" in list 2.
      const auto& list = c.GirderLst[StartsWithLetter(name, 'F') ? 1 : f];
      if (!HasName(list, name)) MissingName(f, "梁", std::string(name));
    }
    // A second walk over the same members puts the strip-footing rows after all girder rows of the
    // floor. The girder's index in list 1 leads to its NunoLst entry, whose footing must be in
    // FootingLst. A girder not in the list is passed over, as the walk above has already reported
    // it.
    for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
      if (stop_) return;
      if (!isPlacedGirder(m) || !StartsWithLetter(m.GirderName.view(), 'F')) continue;
      for (std::size_t i = 0; i < c.GirderLst[1].Count(); ++i) {
        if (c.GirderLst[1][i].Name.view() != m.GirderName.view()) continue;
        if (i < c.NunoLst[1].Count()) {
          const std::string_view strip = c.NunoLst[1][i].StripFootingName.view();
          if (!strip.empty() && strip != kNoStripFooting && !HasName(c.FootingLst, strip))
            MissingName(f, "布基礎", std::string(strip));
        }
        break;
      }
    }
    for (const TFszSlabRec& region : p.PlanRPlates[f]) {
      if (stop_) return;
      if (!region.Name.empty() && !HasName(c.RPlateLst, region.Name.view())) MissingName(f, "耐圧版", region.Name.str());
    }
    for (const TFszSlabRec& region : p.PlanSlabs[f]) {
      if (stop_) return;
      if (!region.Name.empty() && !HasName(c.SlabLst, region.Name.view())) MissingName(f, "スラブ", region.Name.str());
    }
    for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
      if (stop_) return;
      if (m.WallName.empty() || m.Kind == -1 || WallStart(m) < 0) continue;
      if (!HasName(c.WallLst, m.WallName.view())) MissingName(f, "壁", m.WallName.str());
      // MissingName may just have ended the check, and no wall-height row may follow it then.
      if (stop_) return;
      if (CheckItemIndex != 2) continue;
      AbnormalText.clear();
      AbNomalInputSingle(m.WallHeightStart);
      const std::string start = AbnormalText;
      // AbNomalInputSingle writes only on a hit, so without this second clear a finding at the
      // start would be repeated for the end.
      AbnormalText.clear();
      AbNomalInputSingle(m.WallHeightEnd);
      const std::string end = AbnormalText;
      std::string text;
      if (!start.empty()) text = "始点" + start;
      // With findings at both ends the cell reads 始点, the start value, "/終点" and the end value;
      // with one alone, only that part. Unlike missing names, these rows are not merged, so each
      // wall member gets its own.
      if (!end.empty()) text += (text.empty() ? "終点" : "/終点") + end;
      if (!text.empty()) sgrLst.AddRow(FloorName(f), "壁", PadLeft(m.WallName.view(), kPadWidth), text);
    }
    for (const TFixAllRec& fix : p.FixAllLst[f]) {
      if (stop_) return;
      const std::string_view name = fix.Name.view();
      // Names holding "*" or "FX" in either case are not looked up.
      if (name.empty() || ContainsText(name, "*") || ContainsText(txt::UpperAscii(name), "FX")) continue;
      bool found = false;
      // The plan carries the opening's name and wall group as one text, so Name "AW1" with
      // WallGroup "A" matches "AW1A".
      for (const TCalcTategRec& opening : o.OpeningLst)
        if (opening.Name.str() + opening.WallGroup.str() == name) found = true;
      if (!found) MissingName(f, "建具開口", std::string(name));
    }
  }
}

void TDataCheck::UnplacedListNames(const TCalcMessageSink& tell) {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.ListCache || !ws.PlanRecords) {
    TellUser(tell, kAllListNamesPlacedMessage);
    return;
  }
  const TListCache& c = *ws.ListCache;
  const TPlanRecordCache& p = *ws.PlanRecords;
  // Only rows added from here on decide whether the closing message is shown, whatever the grid
  // held before.
  const int before = sgrLst.BodyRows();
  const auto add = [&](const std::string& floor, const char* label, std::string_view name) {
    sgrLst.AddRow(floor, PadLeft(label, kPadWidth), PadLeft(name, kPadWidth));
  };
  const auto nodeNamed = [&](std::int32_t from, std::int32_t to, std::string_view name) {
    for (std::int32_t f = from; f <= to; ++f)
      for (const TFszColumnRec& node : p.PlanNodes[f])
        if (node.Name.view() == name) return true;
    return false;
  };
  // A name counts as placed if a member carries it at all; Kind and start are not looked at here,
  // unlike in PlanNamePass.
  const auto girderNamed = [&](std::int32_t from, std::int32_t to, std::string_view name) {
    for (std::int32_t f = from; f <= to; ++f)
      for (const TCalcMemberRec& m : ws.PlanMembers[f])
        if (m.GirderName.view() == name) return true;
    return false;
  };
  const auto wallNamed = [&](std::string_view name) {
    for (std::int32_t f = 1; f <= LastFloor(); ++f)
      for (const TCalcMemberRec& m : ws.PlanMembers[f])
        if (m.WallName.view() == name) return true;
    return false;
  };
  // `perFloor` is an array of lists indexed by floor, read from element 1.
  const auto regionNamed = [&](const TRecordList<TFszSlabRec>* perFloor, std::string_view name) {
    for (std::int32_t f = 1; f <= LastFloor(); ++f)
      for (const TFszSlabRec& r : perFloor[f])
        if (r.Name.view() == name) return true;
    return false;
  };

  for (const TFootingLstRec& r : c.FootingLst)
    if (!r.Name.empty() && !nodeNamed(1, LastFoundationFloor(), r.Name.view())) add("基礎", "基礎", r.Name.view());
  for (std::int32_t f = 2; f <= LastFloor(); ++f)
    for (const TColumnLstRec& r : c.ColumnLst[f])
      if (!r.Name.empty() && !nodeNamed(f, f, r.Name.view())) add(FloorName(f), "柱", r.Name.view());
  for (std::int32_t f = 1; f <= LastFloor(); ++f) {
    for (const TGirderLstRec& r : c.GirderLst[f]) {
      if (r.Name.empty()) continue;
      // An F girder of list 1 may stand on any foundation floor, so with Kaisu1 = 2 floors 1 to 3
      // are searched. Other girders must appear on their own floor.
      const bool foundation = f == 1 && StartsWithLetter(r.Name.view(), 'F');
      const bool placed = foundation ? girderNamed(1, LastFoundationFloor(), r.Name.view())
                                     : girderNamed(f, f, r.Name.view());
      if (!placed) add(FloorName(f), "梁", r.Name.view());
    }
  }
  for (const TSlabLstRec& r : c.RPlateLst)
    if (!r.Name.empty() && !regionNamed(p.PlanRPlates, r.Name.view())) add("", "耐圧版", r.Name.view());
  for (const TSlabLstRec& r : c.SlabLst)
    if (!r.Name.empty() && !regionNamed(p.PlanSlabs, r.Name.view())) add("", "スラブ", r.Name.view());
  for (const TWallLstRec& r : c.WallLst)
    if (!r.Name.empty() && !wallNamed(r.Name.view())) add("", "壁", r.Name.view());
  if (sgrLst.BodyRows() == before) TellUser(tell, kAllListNamesPlacedMessage);
}

// The first row with an empty column 3 ends the count, even if filled rows follow. Row 0 is the
// header, hence the n + 1.
int PrintableRows(const TCheckGrid& grid) {
  int n = 0;
  while (n < kMaxPrintRows && n + 1 < static_cast<int>(grid.Rows.size()) && !grid.Rows[n + 1][3].empty()) ++n;
  return n;
}

// 250 rows at 120 a page give 120, 120 and 10; no rows give no page. `perPage` must be positive or
// the loop never ends.
std::vector<int> PrintPageRows(int rows, int perPage) {
  std::vector<int> pages;
  for (int left = rows; left > 0; left -= perPage) pages.push_back(std::min(left, perPage));
  return pages;
}

// Both numbers are whole pages of 30-row blocks, 4 x 30 and 7 x 30, and must agree with the block
// layout in PrintListGrid.
int ListPrintRowsPerPage(std::int32_t item) { return item == 0 || item == 2 ? 120 : 210; }

// Item 0 strings its findings together: four of "@1001" make 20 bytes and print whole, while a
// fifth causes the cut.
std::string ListPrintFindings(const std::string& text, std::int32_t item) {
  if (item != 0 || text.size() <= 20) return text;
  return txt::CutBytes(text, 20) + "...";
}

}  // namespace vorn
