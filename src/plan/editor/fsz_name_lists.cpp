// The member names the plan offers: the member-name list beside the plan
// with each entry's sizes, the below-region presets shown for checking, and
// the drop-down lists of the information panel's fields by floor.

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/plan_entry_reading.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The name padded with blanks to 6 bytes.
std::string Name6(const std::string& name) { return name.size() < 6 ? name + std::string(6 - name.size(), ' ') : name; }

// Name6 makes the opening bracket line up for names of up to 6 bytes; a longer name is kept whole
// and pushes its sizes to the right.
std::string FootingLine(const TFootingLstRec& r) {
  return Name6(r.Name.str()) + "<" + Num_Str2(r.SizeX) + "*" + Num_Str2(r.SizeY) + "/H=" + Num_Str2(r.H1) + "+" +
         Num_Str2(r.H2) + "/D=" + Num_Str2(r.H3) + ">";
}

// Shape decides which size fields mean something: shape 2 shows SizeX alone as the radius, shape 1
// leaves out SizeZ, and a shape outside 1..4 yields the padded name without brackets.
std::string ColumnLine(const TColumnLstRec& r) {
  const std::string n = Name6(r.Name.str());
  switch (r.Shape) {
    case 1: return n + "<" + Num_Str2(r.SizeX) + "*" + Num_Str2(r.SizeY) + ">";
    case 2: return n + "<R=" + Num_Str2(r.SizeX) + ">";
    case 3: return n + "<" + Num_Str2(r.SizeX) + "*" + Num_Str2(r.SizeY) + "/Z=" + Num_Str2(r.SizeZ) + ">";
    case 4: return n + "<" + Num_Str2(r.SizeX) + "/" + Num_Str2(r.SizeY) + "/" + Num_Str2(r.SizeZ) + ">";
    default: return n;
  }
}

std::string ThicknessLine(const std::string& name, float t) { return Name6(name) + "<t=" + Num_Str2(t) + ">"; }

// With Kaisu1 = 2 the floors 2 and 3 pass; with Kaisu1 = 0 the range is empty. Floor 1 never
// passes, so callers that want it too test for it separately.
bool IsBasement(std::int32_t floor) { return floor >= 2 && floor <= Bukken.Kaisu1 + 1; }

// The index is the below-region code 0..14 and also the index into RangeBelow.Parts, so the order
// here has to follow that of the parts.
constexpr const char* kBelowHeadings[15] = {"【基礎下】", "【梁下】", "【耐圧版下】", "【スラブ下】", "【壁下】",
                                            "【他１】",   "【他２】", "【他３】",     "【他４】",     "【他５】",
                                            "【他６】",   "【他７】", "【他８】",     "【他９】",     "【他10】"};

}  // namespace

// Rebuilds the list for the current part and floor. The reset word goes in first whatever the
// part, so row 0 exists when it is selected at the end, even if the part has no members.
void TFsz::FillListNames() {
  const TFszModel& m = Model();
  Label3.SetCaption("リスト名称");
  ui::TStrings& l = lbxListName.Items;
  l.Clear();
  l.Add(kResetWord);
  // f indexes the per-floor caches below, so a floor outside 1..kMaxFloorTables-1 falls back to
  // floor 1 rather than reading past them.
  const std::int32_t f = CurFloor >= 1 && CurFloor < kMaxFloorTables ? CurFloor : 1;
  switch (m.CurPart) {
    case kPartNodes:
      // Footings and columns can both apply. With Kaisu1 = 1, floor 1 lists footings, floor 2
      // footings and then its columns, and floor 3 columns alone.
      if (f == 1 || IsBasement(f))
        for (const TFootingLstRec& r : m.FootingCache) l.Add(FootingLine(r));
      if (f != 1)
        for (const TColumnLstRec& r : m.ColumnCache[f]) l.Add(ColumnLine(r));
      break;
    case kPartGirders:
      for (const TGirderLstRec& r : m.GirderCache[f])
        l.Add(Name6(r.Name.str()) + "<" + Num_Str2(r.WidthB) + "*" + Num_Str2(r.DepthB) + ">");
      // A basement floor also offers the girders of floor 1, after its own. IsBasement excludes
      // floor 1, so the same table is not listed twice.
      if (IsBasement(f))
        for (const TGirderLstRec& r : m.GirderCache[1])
          l.Add(Name6(r.Name.str()) + "<" + Num_Str2(r.WidthB) + "*" + Num_Str2(r.DepthB) + ">");
      break;
    case kPartMatSlabs:
      for (const TSlabLstRec& r : m.RPlateCache) l.Add(ThicknessLine(r.Name.str(), r.Thickness));
      break;
    case kPartSlabs:
      for (const TSlabLstRec& r : m.SlabCache) l.Add(ThicknessLine(r.Name.str(), r.Thickness));
      for (const TVoidLstRec& r : m.VoidCache) l.Add(ThicknessLine(r.Name.str(), r.Thickness));
      break;
    case kPartWalls:
      for (const TWallLstRec& r : m.WallCache) l.Add(ThicknessLine(r.Name.str(), r.ThickTop));
      break;
    default:
      break;
  }
  lbxListName.SetItemIndex(0);
  // For region parts the name box is refilled as well, with bare names. FillPlanCombos fills the
  // same box with mat slabs and slabs together, so whichever of the two ran last decides what it
  // offers.
  if (m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs) {
    cbxSName.Items.Clear();
    if (m.CurPart == kPartMatSlabs) {
      for (const TSlabLstRec& r : m.RPlateCache) cbxSName.Items.Add(r.Name.str());
    } else {
      for (const TSlabLstRec& r : m.SlabCache) cbxSName.Items.Add(r.Name.str());
      for (const TVoidLstRec& r : m.VoidCache) cbxSName.Items.Add(r.Name.str());
    }
    // Here the reset word comes last, unlike in the list above; it also guarantees an entry for
    // index 0.
    cbxSName.Items.Add(kResetWord);
    cbxSName.SetItemIndex(0);
  }
}

// Shows what each below-region code stands for. The list is emptied before the part is tested, so
// for a part without regions it stays blank.
void TFsz::FillBelowPresets() {
  const TFszModel& m = Model();
  ui::TStrings& l = lbxListName.Items;
  l.Clear();
  if (m.CurPart != kPartMatSlabs && m.CurPart != kPartSlabs) return;
  Label3.SetCaption("");
  for (const char* line : {"", "", "*　確認用　*", ""}) l.Add(line);
  for (int code = 0; code < 15; ++code) {
    l.Add("");
    l.Add(kBelowHeadings[code]);
    // A reference, not a copy: the cleaning of bad item numbers below is written back to
    // RangeBelow and lasts after the display.
    TRangeBelowPart& part = RangeBelow.Parts[code];
    for (int j = 0; j < 10; ++j) {
      // An item number outside 1..10 names no item.
      if (part.Items[j] < 1 || part.Items[j] > 10) part.Items[j] = 0;
      if (part.Items[j] == 0) continue;
      // Item numbers count from 1 while Names counts from 0, so item 1 reads Names[0] and item 10
      // reads Names[9]. Zero was skipped above and cannot give index -1.
      const std::string name = RangeBelow.Names[part.Items[j] - 1].str();
      if (!name.empty()) l.Add(name + Num_Str3(part.Thickness[j]));
    }
  }
  for (const char* line : {"", "【＊】リスト通り", "", "", "***", "どれでも選択可", "入力初期設定で変更可"}) l.Add(line);
  lbxListName.SetItemIndex(0);
}

void TFsz::FillPlanCombos() {
  const TFszModel& m = Model();
  const std::int32_t f = CurFloor >= 1 && CurFloor < kMaxFloorTables ? CurFloor : 1;
  // Index 0 is selected only when there is something to select, as a cache may be empty.
  auto fill = [](ui::TComboBox& box, const std::vector<std::string>& names) {
    box.Items.Clear();
    for (const std::string& n : names) box.Items.Add(n);
    if (box.Items.Count() > 0) box.SetItemIndex(0);
  };
  std::vector<std::string> regions, nodes, girders;
  // With Kaisu1 = 1 this holds from floor 3 up; floors 1 and 2 still get mat slabs and footings
  // ahead of their slabs and columns.
  const bool above = f > Bukken.Kaisu1 + 1;
  if (!above) {
    for (const TSlabLstRec& r : m.RPlateCache) regions.push_back(r.Name.str());
    for (const TFootingLstRec& r : m.FootingCache) nodes.push_back(r.Name.str());
  }
  for (const TSlabLstRec& r : m.SlabCache) regions.push_back(r.Name.str());
  for (const TVoidLstRec& r : m.VoidCache) regions.push_back(r.Name.str());
  if (f != 1)
    for (const TColumnLstRec& r : m.ColumnCache[f]) nodes.push_back(r.Name.str());
  for (const TGirderLstRec& r : m.GirderCache[f]) girders.push_back(r.Name.str());
  if (IsBasement(f))
    for (const TGirderLstRec& r : m.GirderCache[1]) girders.push_back(r.Name.str());
  fill(cbxSName, regions);
  fill(cbxFCName, nodes);
  fill(cbxGName, girders);
  std::vector<std::string> walls, faces, bars, counts;
  for (const TWallLstRec& r : m.WallCache) {
    walls.push_back(r.Name.str());
    // A reference face lies half a wall thickness from the wall's centre, so a thickness of 200
    // offers 100. Walls of equal thickness give repeated entries.
    faces.push_back(Num_Str3(r.ThickTop / 2));
  }
  // Empty slots are skipped, so a position in the drop-down does not tell the slot number in
  // BarNames.
  for (int i = 1; i <= 100; ++i)
    if (!BarNames[i].str().empty()) bars.push_back(BarNames[i].str());
  for (int i = 1; i <= 10; ++i) counts.push_back(std::to_string(i));
  fill(cbxWName, walls);
  fill(cbxWCBD, bars);
  fill(cbxWCBN, counts);
  for (ui::TComboBox* box : {&cbxFCRefFace1, &cbxFCRefFace2, &cbxGRefFace, &cbxWRefFace}) fill(*box, faces);
  // Row 0 is selected again because fill selects nothing when there are no walls; after these two
  // additions a first row is certain.
  for (ui::TComboBox* box : {&cbxFCRefFace1, &cbxFCRefFace2}) {
    box->Items.Add("柱芯");
    box->Items.Add("無効");
    box->SetItemIndex(0);
  }
  cbxFCHeight.Items.Clear();
  // This has to follow the fills, which clear the boxes and would drop the reset entries. The wall
  // bar boxes cbxWCBD and cbxWCBN are left out.
  for (ui::TComboBox* box :
       {&cbxFCName, &cbxFCHeight, &cbxSetBackX, &cbxSetBackY, &cbxSetBackH, &cbxGL, &cbxGName, &cbxGRefFace, &cbxSLSt,
        &cbxSLEd, &cbxSName, &cbxSLevel, &cbxWName, &cbxWRefFace, &cbxWallHeightSt, &cbxWallHeightEd})
    AddResetEntries(*box);
}

// A right click commits the whole list line, sizes included, and an empty string when no line is
// chosen. The selection is cleared only after CommitEntry has run.
void TFsz::lbxListNameMouseUp(ui::TMouseButton button) {
  if (button != ui::mbRight) return;
  const int i = lbxListName.ItemIndex();
  lbxListNameTag_ = 1;
  State.ResetRepaint = 0;
  CommitEntry(i >= 0 ? lbxListName.Items[i] : std::string(), 1);
  ClearFszSelection();
}

}  // namespace vorn
