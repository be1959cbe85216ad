/*
 * Reads the five opening rows of the mat-slab or slab page into that page's companion buffer and
 * checks the end-setting formulas. The list kind picks both the grid name and the buffer, so the
 * two lookups must name the same pages. A single cell is corrected and stored on Enter, while the
 * whole-table store takes the texts without correcting them. Removing a row changes the grid
 * alone, so the record follows when the table is stored again. The end-setting check returns text
 * and leaves storing it to the caller.
 */
#include "lists/slab_openings.h"

#include "app/formula.h"
#include "app/input_checks.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

const char kPositionMessage[] = "位置はA,B,C,Dのどれかを入力してください。";
const char kDeductionMessage[] = "控除は1か０を入力してください。";

// On a text that does not convert, the message is shown and value stays untouched, so callers may
// pass a record field directly.
bool ReadSize(const std::string& text, float& value, TListDialog& dialog) {
  long double v = 0;
  if (!TryTextToFloat(text, v)) {
    dialog.ShowMessage(FloatConversionMessage(text));
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

// The position cell holds one letter the cell check took (A to D) or
// nothing: its first byte, upper-cased, is all of it.
std::string FirstUpper(const std::string& text) { return platform::text::CutBytes(platform::text::UpperAscii(text), 1); }

// Only the exact text "1" counts as set; a blank cell or "2" gives 0.
std::uint8_t Deduction(const std::string& text) { return text == "1" ? 1 : 0; }

}  // namespace

const char* OpeningGridName(std::int32_t kind) {
  if (kind == kListRPlate) return "sgrRPlateOpen";
  if (kind == kListSlab) return "sgrSlabOpen";
  return "";
}

// The pointer leads into m itself, so writing through it changes the page's buffer at once.
TVoidSlabLstRec* OpeningRecord(TMemberLists& m) {
  if (m.ListKind == kListRPlate) return &m.RPlateVoidBuf;
  if (m.ListKind == kListSlab) return &m.SlabVoidBuf;
  return nullptr;
}

bool OpeningCellEnter(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row) {
  TVoidSlabLstRec* v = OpeningRecord(m);
  if (v == nullptr || row < 1 || row > 5) return false;
  const char* grid = OpeningGridName(m.ListKind);
  std::string text = view.CellText(grid, col, row);
  const std::string upper = platform::text::UpperAscii(text);
  // A blank cell fails this test too: Enter on an empty position gives "A", and on an empty
  // concrete deduction "1".
  if (col == 3 && upper != "A" && upper != "B" && upper != "C" && upper != "D") {
    view.ShowMessage(kPositionMessage);
    text = "A";
    view.SetCell(grid, col, row, text);
  } else if (col == 4 && upper != "1" && upper != "0") {
    view.ShowMessage(kDeductionMessage);
    text = "1";
    view.SetCell(grid, col, row, text);
  }
  // The guard above keeps row in 1..5, so i stays within the arrays' 0..4.
  const int i = row - 1;
  switch (col) {
    case 1: return ReadSize(text, v->OpenX[i], view);
    case 2: return ReadSize(text, v->OpenY[i], view);
    case 3: v->OpenPos[i] = FirstUpper(text); break;
    case 4: v->OpenDeductConcrete[i] = Deduction(text); break;
    case 5: v->OpenDeductForm[i] = Deduction(text); break;
    case 6: v->OpenDeductRebar[i] = Deduction(text); break;
    default: break;
  }
  return true;
}

void StoreOpeningTable(TMemberLists& m, TListView& view) {
  TVoidSlabLstRec* v = OpeningRecord(m);
  if (v == nullptr) return;
  const char* grid = OpeningGridName(m.ListKind);
  for (int i = 0; i < 5; ++i) {
    const std::string x = view.CellText(grid, 1, i + 1);
    if (x.empty()) {
      v->OpenX[i] = v->OpenY[i] = 0.0f;
      v->OpenPos[i] = "";
      v->OpenDeductConcrete[i] = v->OpenDeductForm[i] = v->OpenDeductRebar[i] = 0;
      continue;
    }
    // Both sizes are read before anything of the row is stored.
    float sizeX = 0, sizeY = 0;
    // The || stops at the first size that fails, so a row shows at most one conversion message.
    if (!ReadSize(x, sizeX, view) || !ReadSize(view.CellText(grid, 2, i + 1), sizeY, view)) continue;
    v->OpenX[i] = sizeX;
    v->OpenY[i] = sizeY;
    v->OpenPos[i] = FirstUpper(view.CellText(grid, 3, i + 1));
    v->OpenDeductConcrete[i] = Deduction(view.CellText(grid, 4, i + 1));
    v->OpenDeductForm[i] = Deduction(view.CellText(grid, 5, i + 1));
    v->OpenDeductRebar[i] = Deduction(view.CellText(grid, 6, i + 1));
  }
}

void RemoveOpeningRow(TMemberLists& m, TListView& view, std::int32_t row) {
  const char* grid = OpeningGridName(m.ListKind);
  if (*grid == '\0' || row < 1 || row > 5) return;
  // Going downwards reads each row before it is overwritten. Removing row 2 copies 3 to 2, 4 to 3
  // and 5 to 4; for row 5 the loop does not run and only the clearing below acts.
  for (int r = row; r < 5; ++r)
    for (int c = 1; c <= 6; ++c) view.SetCell(grid, c, r, view.CellText(grid, c, r + 1));
  for (int c = 1; c <= 6; ++c) view.SetCell(grid, c, 5, "");
}

platform::text::ShortString<10>* EndSettingField(TMemberLists& m, std::string_view edit) {
  // A trailing R marks the mat-slab edits: "edXUR" becomes the stem "edXU" in the mat-slab buffer,
  // while "edXU" itself belongs to the slab buffer.
  const bool mat = !edit.empty() && edit.back() == 'R';
  if ((mat && m.ListKind != kListRPlate) || (!mat && m.ListKind != kListSlab)) return nullptr;
  TVoidSlabLstRec& v = mat ? m.RPlateVoidBuf : m.SlabVoidBuf;
  const std::string_view stem = mat ? edit.substr(0, edit.size() - 1) : edit;
  if (stem == "edXU") return &v.EndTopA;
  if (stem == "edYU") return &v.EndTopB;
  if (stem == "edXD") return &v.EndBottomA;
  if (stem == "edYD") return &v.EndBottomB;
  return nullptr;
}

std::string CheckEndSetting(const std::string& text, TListDialog& dialog) {
  const std::string upper = platform::text::UpperAscii(text);
  static const std::string_view allowed = "()*+-./0123456789LS";
  std::string trial;
  // Steps by whole characters, because the second byte of a double-byte CP932 character can have
  // the code of an allowed letter such as L or S. It also lets the message show the refused
  // character complete.
  for (std::size_t i = 0; i < upper.size(); i += platform::text::CharLength(upper, i)) {
    const std::size_t length = platform::text::CharLength(upper, i);
    if (length != 1 || allowed.find(upper[i]) == std::string_view::npos) {
      dialog.ShowMessage(upper.substr(i, length) + " は使用できません。初期値に戻します。");
      return kDefaultEndSetting;
    }
    // With 8 for both spans, "S/4" becomes "8/4": the end is 2 and the middle 8 - 2 * 2 = 4, so no
    // warning appears. "L/2" gives an end of 4 and a middle of 0, which warns.
    trial += upper[i] == 'S' || upper[i] == 'L' ? '8' : upper[i];
  }
  TFormula formula;
  try {
    formula.SetText(trial);
  } catch (const TEEvaluateError& e) {
    dialog.ShowMessage(e.what());
    return upper;
  }
  // A formula with an error counts as 0 and so brings up the first warning. The warnings do not
  // change the result: the typed text is still returned, upper-cased.
  const double end = formula.HasError() ? 0.0 : formula.Value;
  if (end <= 0.0) dialog.ShowMessage("端部の計算がゼロかマイナス値になる可能性があります。");
  if (8.0 - 2.0 * end <= 0.0) dialog.ShowMessage("中央部の長さがゼロかマイナス値になる可能性があります。");
  return upper;
}

}  // namespace vorn
