/*
 * Turns the specification model into the texts and option states that the window and the printed
 * sheets show, without changing the model. SetupShiyoPage walks the row table of a page, reads
 * each field through ShiyoFieldText and fills a grid by column and row, with labels in columns 0
 * and 1 and grade columns from 2 on. The type grids share one template that supplies headings and
 * floor names and asks a callback for each value. Floor and bar names come from program-wide
 * tables, which must be filled beforehand.
 */
#include "spec/shiyo_page_view.h"

#include <cstring>

#include "app/number_format.h"
#include "app/program_tables.h"

namespace vorn {

// The offset is passed apart from the row because the top-bar view reads the same row 242 bytes
// further on; row.Offset is not used here.
std::string ShiyoFieldText(const TShiyoCell& cell, int page, const TShiyoPageRow& row, int offset) {
  const std::uint8_t* p = PageRecordBytes(cell, page) + offset;
  switch (row.Kind) {
    case TShiyoFieldKind::Text:
      return reinterpret_cast<const TShiyoText*>(p)->str();
    case TShiyoFieldKind::WeldBar: {
      std::int32_t slot = 0;
      // Copied bytewise, since a record offset need not be aligned for an int32 or a float.
      std::memcpy(&slot, p, sizeof slot);
      // Slot 0, negative slots and slots above 100 all read as no bar, which also keeps the index
      // inside the names used.
      return slot >= 1 && slot <= 100 ? BarNames[slot].str() : std::string("なし");
    }
    case TShiyoFieldKind::Flag:
      return std::to_string(static_cast<int>(*p));
    case TShiyoFieldKind::Metre: {
      float value = 0;
      std::memcpy(&value, p, sizeof value);
      return Num_Str2(value);
    }
  }
  return std::string();
}

namespace {

// Options are read from the last grade column, apart from the two wall settings taken from the
// first. Fields a page does not have keep the defaults of TShiyoPageView.
void SetOptions(TShiyoPageView& v, const TShiyoCell& last, const TShiyoCell& first, int page) {
  switch (page) {
    case kShiyoPageFC:
      // A stored value outside 0 ... 2 becomes -1, the same as no choice.
      v.RadioGroup1 = last.FC.JointMode >= 0 && last.FC.JointMode <= 2 ? last.FC.JointMode : -1;
      v.CheckBox2 = last.FC.StopAtFootingTop != 0;
      break;
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD: {
      const TShiyoSlabRec& r = page == kShiyoPageR ? last.R : page == kShiyoPageS ? last.S : last.D;
      v.Option1 = r.AllAnchored != 0;
      v.Option2 = r.AnchorInGirder != 0;
      v.Option3 = r.NoPitchPlusOne != 0;
      break;
    }
    case kShiyoPageFG:
      v.Option1 = last.FG.AllAnchored != 0;
      break;
    case kShiyoPageG:
      v.Option1 = last.G.AllAnchored != 0;
      break;
    case kShiyoPageC:
      v.Option1 = last.C.NoJointPerFloor != 0;
      v.Option2 = last.C.StudColumn != 0;
      v.Option3 = last.C.TopFloorStopAtGirder != 0;
      // The button order is the reverse of the stored flag: 1 gives index 0, anything else index
      // 1.
      v.RadioGroup3 = last.C.LowestGirderBottom == 1 ? 0 : 1;
      v.RadioGroup3Enabled = v.Option3;
      break;
    case kShiyoPageW: {
      v.Option1 = last.W.NoJointPerFloor != 0;
      v.Option2 = last.W.NoVertPitchPlusOne != 0;
      v.Option3 = last.W.OpenVertAsWallVert != 0;
      // These two are kept in grade column 0 only, so they are shown from there.
      v.RadioGroup2 = first.W.UBarMode >= 0 && first.W.UBarMode <= 2 ? first.W.UBarMode : -1;
      const std::string modes = first.W.OpenModes.str();
      // A text shorter than five characters leaves the remaining boxes off: "101" gives on, off,
      // on, off, off.
      for (std::size_t i = 0; i < v.OpenModes.size(); ++i) v.OpenModes[i] = i < modes.size() && modes[i] == '1';
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Stops at the first difference, so a single deviating text in one grade column is enough for
// false.
bool TopBarsSameAsMain(const TShiyoData& data, int page, int spec, int subPage) {
  if (!IsGirderPage(page)) return false;
  for (int k = 0; k < kShiyoGradeColumns; ++k) {
    const TShiyoCell& cell = data.Cell(k, spec, subPage);
    for (int i = 0; i < kGirderAnchorCount; ++i) {
      const int offset = GirderAnchorOffset(page, i);
      if (PageText(cell, page, offset).view() != PageText(cell, page, offset + kTopBarOffset).view()) return false;
    }
  }
  return true;
}

// The indexes are used unchecked, so page, spec and subPage must be within their ranges.
TShiyoPageView SetupShiyoPage(const TShiyoData& data, int page, int spec, int subPage, bool topBarView) {
  TShiyoPageView v;
  v.GirderPanel = IsGirderPage(page);
  v.WallPanel = page == kShiyoPageW;
  v.SubPage0Note = subPage == 0;
  v.PageName = ShiyoPageName(page);

  v.Coefficients[0][0] = "規格↓記号→";
  // Row 0 and column 0 hold the headings, so symbol s and grade g land at [s + 1][g + 1].
  for (int s = 0; s < 9; ++s) {
    v.Coefficients[s + 1][0] = data.Symbols[spec][s].str();
    for (int g = 0; g < 30; ++g) v.Coefficients[s + 1][g + 1] = data.SymbolValues[spec][s][g].str();
  }
  for (int g = 0; g < 30; ++g) v.Coefficients[0][g + 1] = data.SymbolGrades[spec][g].str();
  v.CountItems[0][0] = "箇所集計";
  v.CountItems[0][1] = "項目名";
  for (int k = 0; k < 10; ++k) {
    v.CountItems[k + 1][0] = "N" + std::to_string(k);
    v.CountItems[k + 1][1] = data.CountItemNames[k].str();
  }

  for (int t = 0; t < kShiyoSubPages; ++t) v.TabCaptions[t] = data.DesignatedName(page, spec, t).str();
  // Copies a caption, so it has to follow the loop that fills them.
  v.Edit1 = v.TabCaptions[subPage];

  if (v.GirderPanel) {
    v.TopSameAsMain = TopBarsSameAsMain(data, page, spec, subPage);
    v.Edit3 = (page == kShiyoPageFG ? data.BigCFormulaFG[spec] : data.BigCFormulaG[spec]).str();
  }

  const TShiyoCell& first = data.Cell(0, spec, subPage);
  const TShiyoCell& last = data.Cell(kShiyoGradeColumns - 1, spec, subPage);
  SetOptions(v, last, first, page);
  // Decided once from the last grade column, so the stud rows appear or vanish for all columns
  // together.
  const bool stud = page == kShiyoPageC && last.C.StudColumn != 0;

  v.Cells[1][0] = "　規格　→";
  for (int k = 0; k < kShiyoGradeColumns; ++k) {
    const TShiyoCell& cell = data.Cell(k, spec, subPage);
    v.Cells[k + 2][0] = PageText(cell, page, 0).str();
    for (const TShiyoPageRow& row : ShiyoPageRows(page)) {
      if (row.StudOnly && !stud) continue;
      std::string group = row.Group;
      std::string item = row.Item;
      int offset = row.Offset;
      // Anchorage is set on girder rows only, so topBarView has no effect on other pages. Heading,
      // label and offset change together here to keep the text beside its own value.
      if (row.Anchorage && topBarView) {
        if (row.Row == 8) group = "定着.トップ筋";
        item = "T." + item;
        offset += kTopBarOffset;
      }
      v.Cells[0][row.Row] = group;
      v.Cells[1][row.Row] = item;
      if (row.Column0Only && k > 0) {
        v.Cells[k + 2][row.Row] = "***";
      } else {
        // For the footing's row 7 this puts the value of grade column 1 under grade column 0.
        const TShiyoCell& source = row.FromColumn1 ? data.Cell(1, spec, subPage) : cell;
        v.Cells[k + 2][row.Row] = ShiyoFieldText(source, page, row, offset);
      }
    }
  }
  // Must come after the loop, which has just written the stored grade name of column 0 into this
  // cell.
  v.Cells[2][0] = "規格なし";
  return v;
}

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this source file.
const char* const kTypeGridHeadings[10] = {"",       "基礎",   "基礎柱　", "耐圧版", "地中梁",
                                           "　柱　", "　梁　", "土　間",   "スラブ", "　壁　"};

// Grid order differs from the stored part order: column 3 is part 5 and column 5 is part 2.
// Columns outside 1 ... 9, the floor names included, give -1.
int TypeGridPart(int col) {
  static const int kParts[10] = {-1, 0, 1, 5, 3, 2, 4, 6, 7, 8};
  return col >= 1 && col <= 9 ? kParts[col] : -1;
}

namespace {

template <class Value>
TShiyoTypeGrid TypeGrid(Value value) {
  TShiyoTypeGrid g;
  for (int c = 1; c <= 9; ++c) g[c][0] = kTypeGridHeadings[c];
  // Clamped to 100 because the grid has rows 0 ... 100, with row 0 taken by the headings.
  const int floors = FloorCount < 0 ? 0 : FloorCount > 100 ? 100 : FloorCount;
  for (int r = 1; r <= floors; ++r) {
    g[0][r] = FloorNames[r].str();
    for (int c = 1; c <= 9; ++c) {
      if (c == 5 && r == 1) continue;  // the foundation level has no columns
      // Rows count floors from 1 but the records from 0, hence r - 1.
      g[c][r] = value(TypeGridPart(c), r - 1);
    }
  }
  return g;
}

}  // namespace

// With displayMode off, cells show the stored kind plus one, so kind 0 reads "1"; with it on they
// show the name, blank for a kind outside 0 ... 100.
TShiyoTypeGrid ShowConcreteTypes(const TShiyoTypeRec& types, bool displayMode) {
  return TypeGrid([&](int part, int floor) {
    const std::int32_t kind = types.ConKind[part][floor];
    if (!displayMode) return std::to_string(kind + 1);
    return kind >= 0 && kind <= 100 ? types.ConTypeNames[kind].str() : std::string();
  });
}

TShiyoTypeGrid ShowSpecAssignments(const TShiyoTypeRec& types) {
  // Stored numbers start at 0 and shown ones at 1, so specification 0 reads "1".
  return TypeGrid([&](int part, int floor) { return std::to_string(types.SpecNo[part][floor] + 1); });
}

// Every mode other than 3 gets the shared caption.
std::string ShiyoCaption(int storeMode) {
  return storeMode == 3 ? "仕様設定( 当物件仕様）" : "仕様設定( 共有仕様）";
}

}  // namespace vorn
