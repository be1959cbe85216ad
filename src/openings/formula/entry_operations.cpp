// The entry operations behind the formula window's buttons (register, page,
// initialise, erase, part change, close) and the showing of the entry on
// screen in the head fields and the fourteen grids.
#include <algorithm>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

// The items of lbxChgBuzai that do not come from the sub-base names.
const char* const kFixedItems[kChgBuzaiItems] = {
    "根伐", "埋戻", "残土", "盛土", "スキ取", nullptr, nullptr, nullptr, "捨コン型枠", "ﾗｯﾌﾟﾙ型枠",
    "水平ｽﾘｯﾄ長", "垂直ｽﾘｯﾄ長", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Lowers the links above `index` of the entries linking to one section list.
void LowerLinksAbove(std::vector<std::unique_ptr<TOptRec>>& entries, std::int32_t kind, std::int32_t index) {
  for (auto& rec : entries) {
    // When section 2 goes, a link to 3 becomes 2 and a link to 1 stays. This has to go together
    // with the removal of the section, or the later links would point one section too far.
    if (rec && rec->LinkKind == kind && rec->LinkIndex > index) --rec->LinkIndex;
  }
}

template <class T>
void RemoveSection(std::vector<std::unique_ptr<T>>& list, std::int32_t index) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // number. An index outside the list removes nothing.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) list.erase(list.begin() + index);
}

}  // namespace

// The item texts take in the sub-base names here, so RangeBelow has to be filled before a model is
// constructed.
TOptCalModel::TOptCalModel(TOptCalView& view) : View(view) { FillChgBuzaiItems(); }

void TOptCalModel::FillChgBuzaiItems() {
  for (int i = 0; i < kChgBuzaiItems; ++i) {
    // A null pointer in the fixed table marks the places that take a sub-base name.
    if (kFixedItems[i]) {
      ChgBuzaiItems[i] = kFixedItems[i];
    } else {
      // Items 6 ... 8 are sub-base names 1 ... 3, items 13 ... 19 names 4 ... 10.
      const int name = i < 8 ? i - 5 : i - 9;
      // Counted from 0, place 5 takes name 0, place 7 name 2, place 12 name 3 and place 18 name 9.
      ChgBuzaiItems[i] = RangeBelow.Names[name].str();
    }
  }
}

void TOptCalModel::SetFormulaVariables(const TOptRec& rec) {
  Formula1.SetVariable("A", rec.A);
  Formula1.SetVariable("a", rec.A);
  Formula1.SetVariable("B", rec.B);
  Formula1.SetVariable("b", rec.B);
  Formula1.SetVariable("C", rec.C);
  Formula1.SetVariable("c", rec.C);
}

void TOptCalModel::CountNamedEntry() {
  // Parts are numbered from 1 while PartCounts starts at 0; the test keeps the index inside the
  // array.
  if (CurPart < 1 || CurPart > kOptParts) return;
  // Only the place just past the last entry equals the count. With three entries at 0 to 2, naming
  // the one at 3 raises the count to 4, while renaming entry 1 leaves it at 3.
  if (CurEntry == PartCounts[CurPart - 1]) {
    PartCounts[CurPart - 1] = CurEntry + 1;
    ShowPartCounts();
  }
}

void TOptCalModel::ShowPartCounts() {
  std::array<std::string, kOptParts> texts;
  for (int i = 0; i < kOptParts; ++i) texts[i] = PadLeft(std::to_string(PartCounts[i]), 13);
  View.ShowCounts(texts);
}

void TOptCalModel::ShowCurrentPart() { View.ShowCurrentPart(CurPart); }

void TOptCalModel::RegisterAndAdvance() {
  // The work copy must be stored before it is cleared, and while CurEntry still names the entry it
  // belongs to.
  StoreWorkEntry();
  ClearWorkEntry();
  ++CurEntry;
}

void TOptCalModel::GoToNewEntry() {
  // Entries count from 0, so the number of entries is also the index of the blank one after them.
  CurEntry = PartEntryCount();
  CurStepKind = kNoIndex;
  CurParaKind = kNoIndex;
  CurBalconyKind = kNoIndex;
  // The defaults are given once, when the new entry is presented; showing
  // the head again keeps what the user confirmed before naming the entry.
  NewEntryDefaults();
  ShowEntryHead();
  ShowEntryGrids();
  ShowPartCounts();
  View.FocusName();
}

void TOptCalModel::InitEntry() {
  // MakeSectionFormulas sets SilentInit to skip the question; otherwise a refusal leaves the entry
  // as it is.
  if (!SilentInit && !View.ConfirmWarning(View.NameText() + "値を初期化します")) return;
  ClearWorkEntry();
  ClearGridCells();
  ShowEntryHead();
  ShowEntryGrids();
  View.FocusName();
}

void TOptCalModel::EraseEntry() {
  if (PartEntryCount() == 0) {
    View.ShowMessage("登録データがありません");
    return;
  }
  // The blank place after the last entry holds nothing to erase. The comparison with the list size
  // also guards the index used in RemoveEntryRecord.
  if (CurEntry == PartEntryCount() || CurEntry < 0 || static_cast<std::size_t>(CurEntry) >= OptList.size()) {
    View.ShowMessage("抹消データがありません");
    return;
  }
  if (!SilentErase && !View.ConfirmWarning(View.NameText() + " を抹消します")) return;
  // The record goes first and the count follows, so that list and count agree again before the
  // next entry is loaded.
  RemoveEntryRecord();
  DecrementPartCount();
  const std::int32_t count = PartEntryCount();
  // Erasing the last of three entries leaves a count of 2 and CurEntry at 2, which steps back to
  // 1. Erasing an earlier one keeps the index, which then names the entry that followed.
  if (CurEntry == count && count > 0) CurEntry = count - 1;
  ClearGridCells();
  LoadWorkEntry();
  if (CurEntry == count) NewEntryDefaults();  // the part has no entry left
  ShowEntryHead();
  ShowEntryGrids();
  View.FocusName();
}

void TOptCalModel::RemoveEntryRecord() {
  const std::int32_t kind = CurOpt.LinkKind;
  const std::int32_t index = CurOpt.LinkIndex;
  if (CurEntry >= 0 && static_cast<std::size_t>(CurEntry) < OptList.size()) {
    // The entry leaves the list before the search for sharing below; otherwise its own link would
    // be found and the section would never be removed.
    OptList.erase(OptList.begin() + CurEntry);
  }
  if (kind >= kOptStairLink && kind <= kOptBalconyLink && index >= 0 && index < kNoIndex) {
    // A copied entry may share the section: it stays while another entry links to it.
    const bool shared = std::any_of(OptList.begin(), OptList.end(), [&](const std::unique_ptr<TOptRec>& rec) {
      return rec && rec->LinkKind == kind && rec->LinkIndex == index;
    });
    if (!shared) {
      // Links are lowered only when the section really goes; while it is shared, the indexes of
      // its list stay as they are.
      LowerLinksAbove(OptList, kind, index);
      if (kind == kOptStairLink) RemoveSection(StepKindList, index);
      if (kind == kOptParapetLink) RemoveSection(ParaKindList, index);
      if (kind == kOptBalconyLink) RemoveSection(BalconyKindList, index);
    }
  }
  ClearWorkEntry();
}

void TOptCalModel::DecrementPartCount() {
  // There is no lower bound on the count here; EraseEntry has already returned when the part has
  // no entries.
  if (CurPart < 1 || CurPart > kOptParts) return;
  --PartCounts[CurPart - 1];
  ShowPartCounts();
}

// Leads from any registered entry to the blank new one, not to the entry that follows; ForeEntry
// does that. On the blank place it does nothing.
void TOptCalModel::NextEntry() {
  if (CurEntry >= PartEntryCount()) return;
  RegisterAndAdvance();
  GoToNewEntry();
}

void TOptCalModel::BackEntry() {
  if (CurEntry <= 0) return;
  // A new entry without a confirmed name is not counted yet, so it is not stored, and loading the
  // previous entry replaces what was typed. Once named it lies below the count and is stored.
  if (CurEntry < PartEntryCount()) {
    StoreWorkEntry();
    ClearWorkEntry();
  }
  --CurEntry;
  LoadWorkEntry();
  ShowEntryHead();
  ShowEntryGrids();
  View.FocusName();
}

void TOptCalModel::ForeEntry() {
  // With three entries, index 1 moves on to 2; index 2 and the blank place 3 get the message.
  if (CurEntry >= PartEntryCount() - 1) {
    View.ShowMessage("これ以上は登録されていません");
    return;
  }
  // Store, clear, step and load must keep this order, since storing and loading both work on the
  // entry CurEntry names at that moment.
  StoreWorkEntry();
  ClearWorkEntry();
  ++CurEntry;
  LoadWorkEntry();
  ShowEntryHead();
  ShowEntryGrids();
  View.FocusName();
}

void TOptCalModel::ChangePart(std::int32_t part, const std::string& workDir) {
  // A registered entry is put back into the list before saving, or its latest changes would be
  // missing from the saved data. An unnamed new entry is left out.
  if (CurEntry < PartEntryCount()) {
    RegisterAndAdvance();
    GoToNewEntry();
  }
  // Saving comes before CurPart changes, so the entries are written while the old part is still
  // current; loading comes after the change.
  SaveOptionData(workDir);
  CurPart = part;
  ShowCurrentPart();
  LoadOptionData(workDir);
  // This has to follow the load, because the place of the new entry is taken from the count of the
  // part now current.
  GoToNewEntry();
}

void TOptCalModel::CloseEntries(const std::string& workDir) {
  if (CurEntry < PartEntryCount()) {
    RegisterAndAdvance();
    GoToNewEntry();
  }
  SaveOptionData(workDir);
}

void TOptCalModel::PrintShownPart(const std::string& workDir) {
  if (CurEntry < PartEntryCount()) {
    RegisterAndAdvance();
    GoToNewEntry();
  }
  SaveOptionData(workDir);
  LoadOptionData(workDir);
  PrintPartFormulas(CurPart);
}

void TOptCalModel::ShowEntryHead() {
  PrepareEntryHead();
  TOptHeadTexts head;
  head.Number = PadLeft(std::to_string(CurEntry + 1), 4);
  head.Name = CurOpt.Name.str();
  head.Multiplier = std::to_string(CurOpt.Multiplier);
  // The floor lists run from the top down: with five floors, floor 2 is item 3.
  head.FromItem = FloorCount - CurOpt.FloorFrom;
  head.ToItem = FloorCount - CurOpt.FloorTo;
  head.A = Num_Str3(CurOpt.A);
  head.B = Num_Str3(CurOpt.B);
  head.C = Num_Str3(CurOpt.C);
  // The evaluator takes on this entry's A, B and C here. ShowEntryGrids computes the row results
  // with them, so the head has to be shown before the grids.
  SetFormulaVariables(CurOpt);
  head.Anchor = std::to_string(CurOpt.AnchorFactor);
  head.Joint = std::to_string(CurOpt.LapFactor);
  head.Extra = std::to_string(CurOpt.ExtraFactor);
  head.Gas = BarNameOf(CurOpt.WeldThreshold, 0);
  head.Memo = CurOpt.Memo.str();
  View.ShowHead(head);
}

void TOptCalModel::ClearGridCells() {
  for (int grid = 1; grid <= kOptGridCount; ++grid) {
    // Rows start at 1, so the headings in row 0 stay.
    for (int row = 1; row <= GridRowCount(grid); ++row) {
      for (int col = 1; col <= GridColumnCount(grid); ++col) View.SetCellText(grid, col, row, "");
    }
  }
  View.ScrollGridsHome();
}

void TOptCalModel::ShowEntryGrids() {
  ClearGridCells();
  PrepareEntryGrids();
  // ShowRowResult works on CurGrid, which the helper below switches from grid to grid; the user's
  // grid is put back at the end.
  const std::int32_t savedGrid = CurGrid;
  // The slit items mean something to the wall part only; set before the
  // headings, so a part change never shows the other part's item texts.
  ChgBuzaiItems[10] = CurPart == 7 ? "水平ｽﾘｯﾄ長" : "***指定不可";
  ChgBuzaiItems[11] = CurPart == 7 ? "垂直ｽﾘｯﾄ長" : "***指定不可";

  auto showResult = [&](int grid, int row) {
    CurGrid = grid;
    ShowRowResult(row);
  };
  for (int grid : {kGridConcrete, kGridFormwork}) {
    for (int row = 0; row < 20; ++row) {
      TOptConcreteRow& r = grid == kGridConcrete ? CurOpt.ConcreteRows[row] : CurOpt.FormworkRows[row];
      View.SetCellText(grid, 1, row + 1, grid == kGridConcrete ? ConcreteKindText(r) : FormworkKindText(r));
      View.SetCellText(grid, 2, row + 1, r.Formula.str());
      View.SetCellText(grid, 3, row + 1, r.Multiplier.str());
      View.SetCellText(grid, 5, row + 1, r.Memo.str());
      // The result is computed from the cells on screen, so it follows the formula and multiplier
      // of the same row.
      showResult(grid, row);
    }
  }
  for (int row = 0; row < kOptRebarRows; ++row) {
    const TOptRebarRow& r = CurOpt.RebarRows[row];
    View.SetCellText(kGridRebar, 1, row + 1, BarText(r.Bar));
    View.SetCellText(kGridRebar, 2, row + 1, r.Formula.str());
    View.SetCellText(kGridRebar, 3, row + 1, std::to_string(r.AnchorCount));
    View.SetCellText(kGridRebar, 4, row + 1, std::to_string(r.LapCount));
    View.SetCellText(kGridRebar, 5, row + 1, std::to_string(r.ExtraCount));
    View.SetCellText(kGridRebar, 6, row + 1, r.BarCount.str());
    View.SetCellText(kGridRebar, 8, row + 1, r.Memo.str());
    showResult(kGridRebar, row);
  }
  for (int row = 0; row < kOptWeldRows; ++row) {
    View.SetCellText(kGridWeld, 1, row + 1, BarText(CurOpt.WeldRows[row].Bar));
    View.SetCellText(kGridWeld, 2, row + 1, CurOpt.WeldRows[row].Count.str());
  }
  for (int slot = 1; slot <= kOptEarthSlots; ++slot) {
    const int grid = GridOfSlot(slot);
    const std::int32_t item = CurOpt.SlotItems[slot - 1];
    std::string heading = " ";
    // An item outside the list leaves the heading a single space.
    if (item >= 1 && item <= kChgBuzaiItems) heading += ChgBuzaiItems[item - 1];
    // Items 11 and 12 are the two slit lengths at places 10 and 11 of the item texts; only they
    // carry the slot's slit type behind the name.
    if (item == 11 || item == 12) heading += CurOpt.SlotSlitTypes[slot - 1].str();
    View.SetCellText(grid, 1, 0, heading);
    const TOptEarthRow* rows = EarthSlot(CurOpt, slot);
    for (int row = 0; row < kOptEarthRows; ++row) {
      View.SetCellText(grid, 1, row + 1, rows[row].Formula.str());
      View.SetCellText(grid, 2, row + 1, rows[row].Multiplier.str());
      showResult(grid, row);
    }
  }
  CurGrid = savedGrid;
}

}  // namespace vorn
