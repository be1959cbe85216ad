#pragma once
// The entry store of the formula window (計算式): the entries of the part
// shown, the counts of all eleven parts, the section lists, the work copies
// of the entry and section on screen, and the operations that load, save,
// store, fetch, clear and default them. The window shows what this holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "openings/opt_records.h"
#include "openings/section_records.h"

namespace vorn {

class TOptEntryStore {
 public:
  std::int32_t CurPart = 0;                  // 1 ... 11
  std::int32_t PartCounts[kOptParts] = {};   // image of "OptSecNumNew2.vrn"
  std::vector<std::unique_ptr<TOptRec>> OptList;  // entries of CurPart, file order
  std::int32_t CurEntry = 0;                 // == count: a new entry on screen
  TOptRec CurOpt{};                          // work copy of the entry on screen

  std::vector<std::unique_ptr<TStepKindRec>> StepKindList;
  std::vector<std::unique_ptr<TParaKindRec>> ParaKindList;
  std::vector<std::unique_ptr<TBalconyKindRec>> BalconyKindList;
  std::int32_t CurStepKind = 0;
  std::int32_t CurParaKind = 0;
  std::int32_t CurBalconyKind = 0;
  TStepKindRec StepKindWork{};
  TParaKindRec ParaKindWork{};
  TBalconyKindRec BalconyKindWork{};
  bool SilentInit = false;  // set while formula generation initialises an entry

  // Reads the counts, the entries of CurPart and the section lists. Missing
  // files leave the counts as they are and the lists empty; a count above
  // the records in its file is lowered to them.
  void LoadOptionData(const std::string& workDir);
  // Writes the entries of CurPart, its section lists (parts 9 ... 11), the
  // counts and the stair sections. A record released by FreeEntryRecord is
  // not written.
  void SaveOptionData(const std::string& workDir);

  // The count of CurPart; 0 outside 1 ... 11.
  std::int32_t PartEntryCount() const;

  void StoreWorkEntry();
  void LoadWorkEntry();
  void ClearWorkEntry();
  void FreeEntryRecord(std::int32_t index);
  void NewEntryDefaults();

  // What showing the head does to the work copy: A, B, C kept to the
  // three decimals shown. The new-entry defaults are given once, when the
  // new entry is presented, so values confirmed before the name stay.
  void PrepareEntryHead();
  // What showing the grids does to the work copy: formwork kind 0 becomes
  // 1, an earthwork slot item 0 becomes the slot's own number.
  void PrepareEntryGrids();

  // Cell texts of stored rows (the grids show these).
  static std::string ConcreteKindText(const TOptConcreteRow& row);
  // Sets kind 0 to 1 first.
  static std::string FormworkKindText(TOptFormworkRow& row);
  // BarNameOf(bar, 0): "D" for no bar.
  static std::string BarText(std::int32_t bar);
};

}  // namespace vorn
