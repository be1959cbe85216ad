/*
 * Spreads a value just entered in a list cell to related cells and proposes texts for bar cells
 * left empty. Bar texts are read back from the "sgrIron" grid and go through EnterBarCellText,
 * which parses them into the slot's record and shows the parsed form, so a source cell must be
 * shown before its siblings are filled. FillBarSiblings and FillSizeSiblings choose the rules by
 * ListKind. Several rules also move EditCol and EditRow past the cells they filled, so a caller
 * has to read these again afterwards.
 */
#include "lists/auto_fill.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "lists/bar_row_access.h"
#include "lists/bar_texts.h"
#include "lists/bend_bars.h"
#include "lists/list_slots.h"

namespace vorn {

namespace {

const char* const kIron = "sgrIron";

std::string SizeText(float v) { return PadLeft(Num_Str3(v), 10); }

// Stores and shows a size at (col, row) when its field is still 0.
bool FillSize(TMemberLists& m, TListView& view, float& field, float value, std::int32_t col, std::int32_t row) {
  // A size of 0 means not yet entered; one already there is kept. The field is only tested here
  // and the storing goes by row and column, so both must name the same size.
  if (field != 0.0f) return false;
  if (!StoreSizeValue(m, value, row, col)) return false;
  view.SetCell("sgrSize", col, row, SizeText(value));
  return true;
}

void FillGirderSizes(TMemberLists& m, TListView& view, float value) {
  TGirderLstRec& g = m.GirderBuf;
  struct Target {
    float* field;
    std::int32_t col, row;
  };
  // Only an entry in the first column spreads to the others.
  if (EditCol != 1) return;
  // Rows 1 and 2 add five targets each, the largest number in the switch below; a row with more
  // needs a larger array.
  Target targets[5];
  int count = 0;
  auto add = [&](float& field, std::int32_t col, std::int32_t row) { targets[count++] = {&field, col, row}; };
  switch (EditRow) {
    case 1:
      add(g.WidthB, 2, 1), add(g.WidthC, 3, 1);
      add(g.StpWidthA, 1, 5), add(g.StpWidthB, 2, 5), add(g.StpWidthC, 3, 5);
      break;
    case 2:
      add(g.DepthB, 2, 2), add(g.DepthC, 3, 2);
      add(g.StpHeightA, 1, 6), add(g.StpHeightB, 2, 6), add(g.StpHeightC, 3, 6);
      break;
    case 5: add(g.StpWidthB, 2, 5), add(g.StpWidthC, 3, 5); break;
    case 6: add(g.StpHeightB, 2, 6), add(g.StpHeightC, 3, 6); break;
    default: return;
  }
  // The cursor ends in the column of the last size filled but stays in its row, even when that
  // size lies lower. If row 1 fills everything, the last target is (3, 5) and the cursor becomes
  // column 3, row 1.
  const std::int32_t row = EditRow;
  std::int32_t lastCol = EditCol;
  for (int k = 0; k < count; ++k)
    if (FillSize(m, view, *targets[k].field, value, targets[k].col, targets[k].row)) lastCol = targets[k].col;
  EditRow = row;
  EditCol = lastCol;
}

// The text of a bar cell with the number after "@" scaled; "" when there is
// no number to scale.
std::string ScaledPitchText(const std::string& text, float factor) {
  const std::size_t at = text.find('@');
  // A text without "@", such as a count, comes back unscaled. "@200" with a factor of 1.5 gives
  // "@300", and a bare "@" gives the empty text.
  if (at == std::string::npos) return text;
  const std::string number = text.substr(at + 1);
  if (number.empty()) return std::string();
  return "@" + Num_Str0(static_cast<float>(std::atof(number.c_str())) * factor);
}

// A bar cell's text copied from another cell, for a count or pitch with
// the mode of the source slot.
void CopyValuesFrom(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                    std::int32_t fromSlot, const std::string& text) {
  // The mode is set first because the text is then parsed in the row's mode.
  SetBarRowMode(m, slot, BarRowMode(m, fromSlot));
  EnterBarCellText(m, view, col, row, slot, TBarCellRole::Values, text);
}

// A count or pitch copied from another cell into the slot's row, keeping the
// row's mode: entered only when the row reads it as it stands. A row the
// estimator flipped to the other mode keeps what it holds, without a word,
// as a row that already holds values does.
void CopyValuesInto(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                    const std::string& text) {
  if (BarRowTakesText(m, text, slot)) EnterBarCellText(m, view, col, row, slot, TBarCellRole::Values, text);
}

// Empties the values of a row whose diameter was just cleared. They are
// read in pitch mode, the mode such a row shows, so that a row flipped to
// counts is emptied too and never refuses the text it is given.
void ClearValues(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                 const std::string& text) {
  SetBarRowMode(m, slot, 1);
  EnterBarCellText(m, view, col, row, slot, TBarCellRole::Values, text);
}

// The web bars of a girder by the stirrup height at the centre.
void WebBarDefaults(const TMemberLists& m, std::string& dia, std::string& count) {
  const float h = m.GirderBuf.StpHeightB;
  const TRangeMaxRec& r = RangeMax;
  int line = 3;
  if (h >= r.Mm[0] && h < r.Mx[0]) line = 1;
  if (h >= r.Mm[1] && h < r.Mx[1]) line = 2;
  if (h < r.Mm[0] && line == 3) line = 0;
  if (line == 0) {
    dia = "D";
    count = "本0";
  } else if (line == 3) {
    // The third line has two diameters and two counts, joined by a point: counts of 4 and 2 give
    // "本4.2".
    dia = BarNameOf(r.KeiH[2], r.KeiH[3]);
    count = "本" + std::to_string(r.HonH[2]) + "." + std::to_string(r.HonH[3]);
  } else {
    dia = BarNameOf(r.KeiH[line - 1], 0);
    count = "本" + std::to_string(r.HonH[line - 1]);
  }
}

void ClearWallRow(TMemberLists& m, TListView& view, std::int32_t slot) {
  // For the wall rows cleared here the slot number is also the grid row, so it is passed for both.
  EnterBarCellText(m, view, 1, slot, slot, TBarCellRole::Diameter, "D");
  ClearValues(m, view, 2, slot, slot, "@0");
}

// One bar size above the largest of the diameters (indexes below 20 are
// raised by one).
std::int32_t OneSizeUp(std::initializer_list<std::int32_t> dias) {
  // Indexes 3 and 5 give 6, while 20 stays 20. A diameter of 0 never wins over a real one.
  const std::int32_t largest = std::max(dias);
  return largest < 20 ? largest + 1 : largest;
}

bool SlabPage(const TMemberLists& m) { return m.ListKind == kListRPlate || m.ListKind == kListSlab; }

// Any page other than the RPlate one gets the slab record, so this may be called only after
// SlabPage has said yes.
std::uint8_t& MochiOf(TMemberLists& m) { return m.ListKind == kListRPlate ? m.RPlateBuf.Mochi : m.SlabBuf.Mochi; }

void FillGirderSiblings(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                        TBarCellRole role, const std::string& text) {
  // Each of these slots starts a run of three: the next two slots lie in the next two columns of
  // the same row.
  if (slot != 7 && slot != 10 && slot != 14) return;
  switch (role) {
    case TBarCellRole::Diameter:
      // The copy is skipped only when both siblings have a diameter. If one is missing, both are
      // written, including the one already filled.
      if (BarRowDiaCount(m, slot + 1) != 0 && BarRowDiaCount(m, slot + 2) != 0) return;
      EnterBarCellText(m, view, col + 1, row, slot + 1, role, text);
      EnterBarCellText(m, view, col + 2, row, slot + 2, role, text);
      break;
    case TBarCellRole::Values:
      if (BarRowHasValues(m, slot + 1) && BarRowHasValues(m, slot + 2)) return;
      CopyValuesInto(m, view, col + 1, row, slot + 1, text);
      CopyValuesInto(m, view, col + 2, row, slot + 2, text);
      if (slot == 7) {
        EditCol = 3;
        EditRow = 6;
      }
      break;
    case TBarCellRole::Times:
      if (BarRowTimes(m, slot + 1) != 0 && BarRowTimes(m, slot + 2) != 0) return;
      EnterBarCellText(m, view, col + 1, row, slot + 1, role, text);
      EnterBarCellText(m, view, col + 2, row, slot + 2, role, text);
      EditCol = 3;
      if (slot == 14) view.Focus("btNext");
      break;
    default: break;
  }
}

void FillSlabSiblings(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                      TBarCellRole role, const std::string& text) {
  if (MochiOf(m) != 0) {
    if (slot == 1 || slot == 4 || slot == 7 || slot == 10) {
      // The fourth slot of the row is numbered apart from the first three: slots 1, 4, 7 and 10
      // lead to 15, 16, 17 and 18. An entry in slot 4 thus fills 5, 6 and 16, two columns apart
      // because diameter and values alternate.
      const std::int32_t p4 = 15 + (slot - 1) / 3;
      const std::int32_t slots[3] = {slot + 1, slot + 2, p4};
      for (int k = 0; k < 3; ++k) {
        if (role == TBarCellRole::Values)
          CopyValuesInto(m, view, col + 2 * (k + 1), row, slots[k], text);
        else
          EnterBarCellText(m, view, col + 2 * (k + 1), row, slots[k], role, text);
      }
      if (role == TBarCellRole::Values) EditCol = 8;
    } else if (slot == 35) {
      // Grid cells of the diameters of slots 36 to 42, in slot order; the values lie one column to
      // the right.
      const std::pair<std::int32_t, std::int32_t> diaCells[7] = {{3, 5}, {5, 5}, {7, 5}, {1, 10}, {3, 10}, {5, 10}, {7, 10}};
      // A count in slot 35 empties the seven following slots, diameter and values alike, while a
      // pitch is copied to them.
      const bool clear = role == TBarCellRole::Values && text.find("本") != std::string::npos;
      for (int k = 0; k < 7; ++k) {
        const std::int32_t s = 36 + k;
        const auto [dc, dr] = diaCells[k];
        if (clear) {
          EnterBarCellText(m, view, dc, dr, s, TBarCellRole::Diameter, "D");
          ClearValues(m, view, dc + 1, dr, s, "@");
        } else if (role == TBarCellRole::Diameter) {
          EnterBarCellText(m, view, dc, dr, s, role, text);
        } else if (role == TBarCellRole::Values) {
          CopyValuesInto(m, view, dc + 1, dr, s, text);
        }
      }
      if (role == TBarCellRole::Values) EditCol = 8;
    }
  } else if (!IsVoidSlabEntry(m) && (slot == 3 || slot == 6 || slot == 9 || slot == 12)) {
    // Here only the fourth slot follows, taken from the third: slots 3, 6, 9 and 12 lead to 15,
    // 16, 17 and 18.
    const std::int32_t p4 = 15 + (slot - 3) / 3;
    if (role == TBarCellRole::Diameter && view.CellText(kIron, 7, row) == "D") {
      EnterBarCellText(m, view, 7, row, p4, role, text);
    } else if (role == TBarCellRole::Values) {
      const std::string shown = view.CellText(kIron, 8, row);
      // A mark without a number is an empty values cell in either mode; a cell with a number is
      // kept.
      if (shown == "@" || shown == "本") {
        CopyValuesInto(m, view, 8, row, p4, text);
        EditCol = 8;
      }
    }
  }
  // Stands after the filling because that may just have moved EditCol to 8.
  if (EditCol > 4 && EditRow == 3) UpdateBendChecks(m, view, 1);
  if (EditCol > 4 && EditRow == 8) UpdateBendChecks(m, view, 2);
}

void FillWallSiblings(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                      TBarCellRole role, const std::string& text) {
  TWallLstRec& w = m.WallBuf;
  const bool twoLayers = w.Layers == 2;
  if ((slot == 1 || slot == 3) && role == TBarCellRole::Diameter) {
    // The inner layer is filled first, so that its diameter counts in the maximum taken for the
    // opening bars below.
    if (twoLayers && BarRowDiaCount(m, slot + 1) == 0) EnterBarCellText(m, view, col, row + 1, slot + 1, role, text);
    if (slot == 1 && w.OpenVert.Dia1 == 0) {
      const std::int32_t d = OneSizeUp({w.VertOuter.Dia1, w.VertOuter.Dia2, w.VertInner.Dia1, w.VertInner.Dia2});
      EnterBarCellText(m, view, col, 8, 8, role, BarNameOf(d, 0));
    }
    if (slot == 3) {
      if (w.OpenHorz.Dia1 == 0) {
        const std::int32_t d = OneSizeUp({w.HorzOuter.Dia1, w.HorzOuter.Dia2, w.HorzInner.Dia1, w.HorzInner.Dia2});
        EnterBarCellText(m, view, col, 9, 9, role, BarNameOf(d, 0));
      }
      // Comes after the horizontal opening bar, which may only just have been filled, since the
      // larger of the two opening bars is used.
      if (w.OpenDiag.Dia1 == 0)
        EnterBarCellText(m, view, col, 10, 10, role, BarNameOf(std::max(w.OpenVert.Dia1, w.OpenHorz.Dia1), 0));
    }
    return;
  }
  if (role != TBarCellRole::Values) return;
  const bool noTaper = w.TaperHeight.empty();
  if (slot == 1 || slot == 3) {
    if (twoLayers) {
      if (!BarRowHasValues(m, slot + 1)) CopyValuesInto(m, view, col, row + 1, slot + 1, text);
      // Steps over the inner layer's row, whether it was filled now or already held values.
      EditRow += 1;
      return;
    }
    EditRow += 1;
    // With one layer and no taper, an entry in row 3 empties rows 5 to 7 and EditRow runs 4, 5, 7,
    // ending on the last emptied row. With a taper it stops at 5 and rows 6 and 7 are kept.
    if (slot == 3) {
      ClearWallRow(m, view, 5);
      EditRow += 1;
      if (noTaper) {
        ClearWallRow(m, view, 6);
        ClearWallRow(m, view, 7);
        EditRow += 2;
      }
    }
  } else if (slot == 5 && noTaper) {
    ClearWallRow(m, view, 6);
    ClearWallRow(m, view, 7);
    EditRow += 2;
  }
}

}  // namespace

std::optional<std::string> EnterBarCellText(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row,
                                            std::int32_t slot, TBarCellRole role, const std::string& text) {
  std::string shown;
  switch (role) {
    case TBarCellRole::Diameter: shown = ParseDiameterCell(m, text, slot); break;
    case TBarCellRole::Values: {
      std::string typed = text;
      std::optional<std::string> parsed = ParseBarCountText(m, typed, slot);
      // A refused text leaves the grid cell as it was, and the caller learns of it from the empty
      // optional.
      if (!parsed) return std::nullopt;
      shown = std::move(*parsed);
      break;
    }
    case TBarCellRole::Times: shown = ParseTimesCell(m, text, slot); break;
    default: return std::string();
  }
  // The parsed form is shown and not the text given, so later copies from this cell start from the
  // parsed form.
  view.SetCell(kIron, col, row, shown);
  return shown;
}

// On a wall the first size also fills the bottom thickness at (1, 2) while that is 0, and the
// cursor then goes past it to row 3. Girders have their own rules.
void FillSizeSiblings(TMemberLists& m, TListView& view, float value, std::int32_t) {
  if (m.ListKind == kListGirder) {
    FillGirderSizes(m, view, value);
  } else if (m.ListKind == kListWall && EditCol == 1 && EditRow == 1 && m.WallBuf.ThickBottom == 0.0f) {
    if (FillSize(m, view, m.WallBuf.ThickBottom, value, 1, 2)) EditRow = 3;
  }
}

void FillEmptyBarCell(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                      TBarCellRole role) {
  switch (m.ListKind) {
    case kListColumn:
      if (slot == 8 || slot == 12) {
        // Slot 8 follows slot 7 in the row above with one and a half times the pitch, "@100"
        // giving "@150". Slot 12 follows slot 8 in row 8 unchanged. Counts are copied unscaled in
        // both cases.
        const std::int32_t fromRow = slot == 8 ? row - 1 : 8;
        const std::int32_t fromSlot = slot == 8 ? 7 : 8;
        const std::string above = view.CellText(kIron, col, fromRow);
        if (role == TBarCellRole::Diameter) {
          EnterBarCellText(m, view, col, row, slot, role, above);
        } else if (role == TBarCellRole::Values) {
          const std::string text = ScaledPitchText(above, slot == 8 ? 1.5f : 1.0f);
          if (!text.empty()) CopyValuesFrom(m, view, col, row, slot, fromSlot, text);
        }
      } else if ((slot == 10 || slot == 11) && role == TBarCellRole::Times) {
        EnterBarCellText(m, view, col, row, slot, role, "1");
      }
      break;
    case kListGirder:
      if (slot == 2 || slot == 5 || slot == 3 || slot == 6) {
        // The distance holds for both columns and slots, so slots 2 and 3 copy from slot 1, and
        // slots 5 and 6 from slot 4.
        const std::int32_t back = slot == 2 || slot == 5 ? 1 : 2;
        const std::string from = view.CellText(kIron, col - back, row);
        if (role == TBarCellRole::Diameter) EnterBarCellText(m, view, col, row, slot, role, from);
        if (role == TBarCellRole::Values) CopyValuesFrom(m, view, col, row, slot, slot - back, from);
      } else if (slot == 10 && BarRowDiaCount(m, 10) > 0) {
        // The text comes from column 1 of row 6 and is entered only if the row's own mode can read
        // it.
        if (role == TBarCellRole::Values) CopyValuesInto(m, view, col, row, slot, view.CellText(kIron, 1, 6));
        if (role == TBarCellRole::Times) EnterBarCellText(m, view, col, row, slot, role, "1");
      } else if (slot == 13) {
        std::string dia, count;
        WebBarDefaults(m, dia, count);
        if (role == TBarCellRole::Diameter) EnterBarCellText(m, view, col, row, slot, role, dia);
        if (role == TBarCellRole::Values) EnterBarCellText(m, view, col, row, slot, role, count);
      } else if (slot == 14) {
        std::string text;
        if (role == TBarCellRole::Diameter) text = BarNameOf(RangeMax.HabaD, 0);
        if (role == TBarCellRole::Values) {
          // The proposal is a pitch, so the row is put into pitch mode before its text is parsed.
          SetBarRowMode(m, 14, 1);
          text = "@" + std::to_string(RangeMax.HabaH);
        }
        if (role == TBarCellRole::Times) {
          if (BarRowDiaCount(m, 14) == 0) return;
          // Half the web bars of both values together: 4 and 2 give 3. Without a diameter in slot
          // 14 nothing is proposed.
          text = std::to_string((m.GirderBuf.WebBar.Value1 + m.GirderBuf.WebBar.Value2) / 2);
        }
        if (text.empty()) return;
        EnterBarCellText(m, view, col, row, slot, role, text);
        // Slot 14 starts a run of three, so the proposal is passed on to slots 15 and 16 as if it
        // had been typed.
        FillBarSiblings(m, view, col, row, slot, role);
      }
      break;
    case kListWall:
      if ((slot == 8 || slot == 9 || slot == 10) && role == TBarCellRole::Values) {
        const TLstBarRow* r = SlotBarRow(m, slot);
        // Opening bars get one bar for a single layer and two for any other layer number; a count
        // already there is kept.
        if (r != nullptr && r->Value1 == 0)
          EnterBarCellText(m, view, col, row, slot, role, m.WallBuf.Layers == 1 ? "本1" : "本2");
      }
      break;
    default: break;
  }
}

void FillBarSiblings(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t slot,
                     TBarCellRole role) {
  // Read once before the filling, so every sibling gets the same text even if the filling changes
  // other cells.
  const std::string text = view.CellText(kIron, col, row);
  if (m.ListKind == kListGirder) FillGirderSiblings(m, view, col, row, slot, role, text);
  if (SlabPage(m)) FillSlabSiblings(m, view, col, row, slot, role, text);
  if (m.ListKind == kListWall) FillWallSiblings(m, view, col, row, slot, role, text);
}

}  // namespace vorn
