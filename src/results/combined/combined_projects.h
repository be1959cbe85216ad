#pragma once
// The projects of a combined print, read and added together: for every grid
// row, "BukkenMain.vrn" and "ResultOut4.vrn" of its folder; the rebar settings
// compared with the row before (AllPrint_Check); the areas and every level-4
// total text added into the run's own level-4 tables (AllPrint_Sum), the
// tonnes then worked out from the added quantities; names, unit weights and
// loss rates taken from the first project.
//
// The run adds into an instance of the level tables of its own, never into
// the open project's LevelTotals(), so no page, CSV file or check list of the
// open project can show another project's sums.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"
#include "results/totals/level_totals.h"
#include "results/totals/rebar_weights.h"

namespace vorn {

inline constexpr int kAllPrintRowCount = 20;

// One project row of the dialog's grid: the name (column 1) and the folder
// text (column 2, ending in "/" or "/Tmp/"). A row takes part when both are set.
struct TAllPrintRow {
  std::string Name;
  std::string Folder;
  bool Filled() const { return !Name.empty() && !Folder.empty(); }
};

// What a combined print tells the user. The dialog implements it with message
// boxes; tests record the texts.
class TAllPrintMessages {
 public:
  virtual ~TAllPrintMessages() = default;
  // Beep and a warning box with OK.
  virtual void Warn(const std::string& text) = 0;
  // A plain message box with OK.
  virtual void Tell(const std::string& text) = 0;
};

// Everything the pages of a combined print read.
struct TAllPrintData {
  // The accumulators: the level-4 tables of the run (calculation kind order).
  std::unique_ptr<TLevelTotals> Totals;
  // The record read for grid row r (1..20) at r; zero bytes for rows not read.
  std::vector<TBukkenMainRec> AllBukkenMain;
  // 建築面積, 延床面積, 施工面積 added up.
  ShortString<40> AllAreaSums[3];
  int RowsRead = 0;
  // Taken from the first project (empty and zero when none was read).
  std::uint8_t AllKgOutput = 0;  // 1: rebar totals in kg, 0: in m
  ShortString<4> AllBarNames[kBarRowCount + 1];  // bar row r at r
  float AllBarWeights[kBarRowCount + 1] = {};
  float AllLossRates[kBarRowCount + 1] = {};
  ShortString<10> AllWeldNames[kWeldCount + 1];  // weld item w at w

  TAllPrintData();
  const TBukkenMainRec& First() const { return AllBukkenMain[1]; }
  // The first project's unit, unit weights and loss rates, which every
  // project shares, for the weights of the added quantities.
  TRebarUnit RebarUnit() const { return TRebarUnit{AllKgOutput == 1, AllBarWeights, AllLossRates}; }
};

// The end of every refusal that names a project: "印刷を中止します。" on a line of its own.
extern const char* const kAllPrintStop;
// The three messages of the comparison, in its order.
extern const char* const kAllPrintUnitDiffers;
extern const char* const kAllPrintBarsDiffer;
extern const char* const kAllPrintLossRatesDiffer;

// The refusal of a project that holds no results (or results older than the
// files the print reads): it must be calculated again.
std::string AllPrint_RecalculateText(const TAllPrintRow& row);

// AllPrint_Check: the message of the first rebar setting in which `current`
// differs from `previous` (output unit; bar names and unit weights row by
// row; loss rates), each field compared as its stored text; empty when they agree.
std::string AllPrint_Check(const TBukkenMainRec& previous, const TBukkenMainRec& current);

// Reads and adds the rows from the first one on, up to the first row that is
// not filled. Null after a message when nothing can be printed: no row
// filled, a project whose settings differ from the one before, a folder
// without either file, a file shorter than its fixed size or unreadable, or
// a text that is no number (named with project, file and cell).
std::unique_ptr<TAllPrintData> ReadAllPrintProjects(const std::vector<TAllPrintRow>& rows,
                                                    TAllPrintMessages& messages);

}  // namespace vorn
