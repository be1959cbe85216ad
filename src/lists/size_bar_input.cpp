/*
 * Handles keys and typed text for the size grid and the bar grid of the member lists. Both work on
 * the cell named by the shared EditCol and EditRow: the arrows move the cursor, while Enter checks
 * the text, stores it in the working record, rewrites the cell, fills dependent cells and then
 * moves on. StoreSizeCell and StoreBarCell run the same storing step without the move. A refused
 * text leaves the cursor where it is. The two Entered functions ask their question before editing
 * goes on.
 */
#include "lists/size_bar_input.h"

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_value.h"
#include "lists/auto_fill.h"
#include "lists/bar_cell_input.h"
#include "lists/bar_row_access.h"
#include "lists/bar_texts.h"
#include "lists/grid_cursor.h"
#include "lists/list_slots.h"

namespace vorn {

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;

// Returns 0 for a key that is no arrow, and the callers test the result directly, so the kMove
// constants must be nonzero.
int MoveOfArrow(int key) {
  switch (key) {
    case 37: return kMoveLeft;
    case 38: return kMoveUp;
    case 39: return kMoveRight;
    case 40: return kMoveDown;
    default: return 0;
  }
}

// A text cell (wall taper height, girder haunch): only the characters of
// its formula; false after the message, with the box emptied.
bool TextCellAccepted(TListView& view, const std::string& text, std::string_view allowed) {
  // Compares byte by byte against ASCII characters, so a multi-byte character is refused at its
  // first byte. An empty text passes, which lets the cell be cleared.
  for (char c : text)
    if (allowed.find(c) == std::string_view::npos) {
      view.ShowMessage("表記が正しくありません");
      ShowCellAfterRefusal(view, "sgrSize", "edInp", EditCol, EditRow);
      return false;
    }
  return true;
}

// A text cell longer than its record: refused aloud, the text kept in the
// box, selected, to be shortened (cut, it would be another formula).
bool TextCellFits(TListView& view, const std::string& text, std::size_t capacity) {
  // The length counts bytes, and a text of exactly the capacity still fits.
  if (text.size() <= capacity) return true;
  view.ShowMessage(ByteLengthMessage(capacity));
  view.Select("edInp", 0, static_cast<std::int32_t>(text.size()));
  return false;
}

bool StoreSizeText(TMemberLists& m, TListView& view, const std::string& text) {
  const std::int32_t col = EditCol, row = EditRow;
  if (m.ListKind == kListWall) {
    if (!TextCellAccepted(view, text, "()*+-./0123456789Hh")) return false;
    if (!TextCellFits(view, text, m.WallBuf.TaperHeight.kCapacity)) return false;
    m.WallBuf.TaperHeight = text;
    view.SetCell("sgrSize", col, row, m.WallBuf.TaperHeight.str());
  } else {
    // HaunchA's capacity is the limit for both haunches. Columns 1 and 3 have a field of their
    // own; in another column neither haunch changes.
    if (!TextCellAccepted(view, text, "()*+-./0123456789Ldl")) return false;
    if (!TextCellFits(view, text, m.GirderBuf.HaunchA.kCapacity)) return false;
    if (col == 1) m.GirderBuf.HaunchA = text;
    if (col == 3) m.GirderBuf.HaunchC = text;
    // Written from the record rather than from the typed text, so the grid shows what was stored.
    view.SetCell("sgrSize", col, row, col == 3 ? m.GirderBuf.HaunchC.str() : m.GirderBuf.HaunchA.str());
  }
  return true;
}

// Finds a 0 anywhere in the text, so "10" counts too. EnterBarCell uses it to tell a typed zero,
// which should leave the cell empty, from a blank Enter, which asks for the default; after "10" in
// a count cell the row has values and the answer no longer matters.
bool HasZero(const std::string& text) { return text.find('0') != std::string::npos; }

void Redraw(const TMemberLists& m, TListView& view) { view.RedrawPictures(m.ListKind == kListGirder); }

// Stores the bar cell being edited and what follows from it; `moveOn` (Enter)
// also fills an empty cell from the defaults and moves the cursor on. False
// when the text is refused.
bool EnterBarCell(TMemberLists& m, TListView& view, const std::string& text, bool moveOn) {
  std::int32_t col = EditCol, row = EditRow;
  const TBarCell cell = BarCellOf(m.ListKind, col, row);
  const std::int32_t slot = cell.slot;
  const bool zero = HasZero(text);
  switch (cell.role) {
    case TBarCellRole::Diameter: {
      // Text that reads as no diameter is refused unless it is one that means an empty cell; such
      // a text goes on and can lead to the default below.
      if (!KeepsBarCellEmpty(text) && ReadDiameterText(text).first == 0) {
        RefuseDiameterText(view, "sgrIron", "edIron1", col, row);
        return false;
      }
      const std::string shown =
          EnterBarCellText(m, view, col, row, slot, cell.role, text).value_or(std::string());
      Redraw(m, view);
      // "D" alone is the display of a cell without a diameter. There is nothing to pass on to the
      // siblings then, so Enter may fill the cell from the defaults instead, unless a zero was
      // typed.
      if (shown != "D")
        FillBarSiblings(m, view, col, row, slot, cell.role);
      else if (!zero && moveOn)
        FillEmptyBarCell(m, view, col, row, slot, cell.role);
      if (!moveOn) return true;
      // Read again after the fill, which may have given the row a diameter; a row still without
      // one goes on through AdvanceAfterDia.
      if (BarRowDiaCount(m, slot) > 0)
        MoveBarCursor(m, view, EditCol, EditRow, kMoveNext);
      else
        AdvanceAfterDia(m, view, col, row, slot);
      return true;
    }
    case TBarCellRole::Values:
      // Checked before anything is stored, so a count refused for want of a diameter leaves the
      // record as it was.
      if (CountNeedsDiameter(m, text, slot)) {
        view.ShowMessage(kBarSizeFirstMessage);
        ShowKeptBarText(view, "sgrIron", "edIron1", col, row);
        return false;
      }
      if (!EnterBarCellText(m, view, col, row, slot, cell.role, text)) {
        ShowKeptBarText(view, "sgrIron", "edIron1", col, row);
        return false;
      }
      Redraw(m, view);
      if (moveOn && !BarRowHasValues(m, slot) && !zero) FillEmptyBarCell(m, view, col, row, slot, cell.role);
      break;
    case TBarCellRole::Times:
      // The result is not looked at: a multiplier is not refused here.
      EnterBarCellText(m, view, col, row, slot, cell.role, text);
      Redraw(m, view);
      if (moveOn && BarRowTimes(m, slot) == 0 && !zero) FillEmptyBarCell(m, view, col, row, slot, cell.role);
      break;
    default: break;
  }
  // Reached by count and multiplier cells, the diameter case having returned above. A cell without
  // a role stores nothing, yet Enter still moves past it.
  if (cell.role != TBarCellRole::None) FillBarSiblings(m, view, col, row, slot, cell.role);
  if (moveOn) MoveBarCursor(m, view, EditCol, EditRow, kMoveNext);
  return true;
}

}  // namespace

bool StoreSizeCell(TMemberLists& m, TListView& view, const std::string& text) {
  // Row 3 of walls and girders holds formulas, which the number check below would refuse, so it
  // branches off first.
  if ((m.ListKind == kListWall || m.ListKind == kListGirder) && EditRow == 3) return StoreSizeText(m, view, text);
  // CheckNumText works on the shared InputText and IntMode and reports through InputError, so both
  // are set just before the call.
  InputText = text;
  IntMode = 0;
  CheckNumText(InputText);
  long double number = 0;
  // Refused: the box shows the size the cell keeps.
  if (InputError != 0 || !TryTextToFloat(text, number)) {
    ShowCellAfterRefusal(view, "sgrSize", "edInp", EditCol, EditRow);
    return false;
  }
  const float value = static_cast<float>(number);
  // StoreSizeValue takes the row before the column, the reverse of SetCell. It can refuse a
  // well-formed number too, and the cell is then shown again as kept.
  if (!StoreSizeValue(m, value, EditRow, EditCol)) {
    ShowCellAfterRefusal(view, "sgrSize", "edInp", EditCol, EditRow);
    return false;
  }
  view.SetCell("sgrSize", EditCol, EditRow, PadLeft(Num_Str3(value), 10));
  Redraw(m, view);
  FillSizeSiblings(m, view, value, EditRow);
  return true;
}

bool StoreBarCell(TMemberLists& m, TListView& view, const std::string& text) {
  return EnterBarCell(m, view, text, false);
}

bool SizeCellKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text) {
  if (const int move = MoveOfArrow(key)) {
    MoveSizeCursor(m, view, EditCol, EditRow, move);
    return true;
  }
  if (key != kKeyEnter) return false;
  // A refused text keeps the cursor in place, but Enter still counts as used.
  if (StoreSizeCell(m, view, text)) MoveSizeCursor(m, view, EditCol, EditRow, kMoveNext);
  return true;
}

bool BarCellKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text) {
  if (const int move = MoveOfArrow(key)) {
    MoveBarCursor(m, view, EditCol, EditRow, move);
    return true;
  }
  if (key == kKeySpace) {
    const TBarCell cell = BarCellOf(m.ListKind, EditCol, EditRow);
    std::string shown = text;
    // In a count cell Space flips the mode, and the text that results replaces what was in the
    // box. In other cells the text stays as it is; the key is used up either way, so no blank gets
    // typed.
    if (cell.role == TBarCellRole::Values) {
      shown = ToggleBarMode(m, cell.slot);
      view.SetText("edIron1", shown);
      StoreListValues(m, 0, 0, cell.slot);
    }
    view.Select("edIron1", static_cast<std::int32_t>(shown.size()), 0);
    return true;
  }
  if (key != kKeyEnter) return false;
  // The result can be ignored because EnterBarCell moves the cursor itself when the text is
  // accepted.
  EnterBarCell(m, view, text, true);
  return true;
}

void SizeGridEntered(TMemberLists& m, TListView& view) {
  if (m.ListKind == kListWall) {
    TWallLstRec& w = m.WallBuf;
    const std::string name = w.Name.str();
    // A bare "W" counts as not yet named. While the top thickness stays 0, the question comes
    // again each time the grid is entered.
    if (w.ThickTop == 0.0f && !name.empty() && name != "W") {
      w.Layers = view.AskYesNo("ダブル配筋ですか？") ? 2 : 1;
      // The radio group counts from 0, so two layers select item 1.
      view.SetItemIndex("rgWall", w.Layers - 1);
    }
  }
  view.Focus("sgrSize");
  BeginSizeEdit(m, view, 1, 1, kMoveNext);
}

void BarGridEntered(TMemberLists& m, TListView& view) {
  if (m.ListKind != kListRPlate && m.ListKind != kListSlab) return;
  // By ShowSlabEntry's numbering, slots 1..12 are the top and bottom bars of both directions at
  // the first three positions. One diameter among them is enough to skip the question and keep
  // Mochi as it is.
  for (std::int32_t slot = 1; slot <= 12; ++slot)
    if (BarRowDiaCount(m, slot) > 0) return;
  TSlabLstRec& s = m.ListKind == kListRPlate ? m.RPlateBuf : m.SlabBuf;
  const char* box = m.ListKind == kListRPlate ? "chkMochiR" : "chkMochiS";
  if (IsVoidSlabEntry(m)) {
    s.Mochi = 0;
    view.SetChecked(box, false);
    return;
  }
  const bool mesh = view.AskYesNo("モチアミ配筋ですか？");
  s.Mochi = mesh ? 1 : 0;
  view.SetChecked(box, mesh);
}

}  // namespace vorn
