#pragma once
// The print run of the result window as plain code: which sections are
// ticked, over which floors and member kinds, with which page numbering; the
// conditions sheet as a document of its own, then one document with the
// sections of print pattern 1 or 2 and a contents sheet. The window fills a
// TPrintRun from its controls and asks the user; this code draws.

#include <cstdint>
#include <string>
#include <vector>

#include "results/pages/report_printer.h"
#include "results/pages/run_sheets.h"

namespace vorn {

// The range of a run or an export as the range controls give it.
struct TRunRangeChoice {
  bool All = true;       // rgAll 全部
  int KindIndex = 0;     // cbSectionMemo: 0 全部位, k the TSectionKind k
  int FromIndex = 0;     // cbCalcFlMemo1 (floors listed from the top)
  int ToIndex = 0;       // cbCalcFlMemo2
};

struct TRunRange {
  std::int32_t Kind = 0;  // 0 all kinds
  std::int32_t FirstFloor = 1, LastFloor = 1;
  std::vector<std::int32_t> Kinds;  // 1..11 or the one kind
};
// 全部: kind 0, floors 1..FloorCount; 一部: the chosen kind and floors
// (the first may lie above the last: loops then run over no floor).
TRunRange RunRange(const TRunRangeChoice& choice);

struct TPrintRun {
  std::int32_t Pattern = 100;  // CalcMemoMode: 100 pattern 1, 2 pattern 2
  bool Level4 = false, Level4ByFloor = false, Level3 = false, Level3Bui = false, Level2 = false, Level1 = false;
  bool SlitLength = false, TateguLength = false, Honsu = false;
  TRunRangeChoice Range;
  bool PageNumbers = true;   // rgPage on ページ印刷する and edPage not empty
  std::int32_t StartPage = 1;
  bool ConditionsSheet = false;
  std::string MiscNames[3];  // the misc parts as the range box shows them
};

// The sections of the run on `device` (the job is open): the contents entries.
std::vector<TContentsEntry> PrintRunSections(TReportDevice& device, const TPrintRun& run);

// Whether every numbered sheet of the run (after the stored conditions are
// in the workspace) carries a number no larger than kLastPageNumber;
// `largest` gets the largest start page with which it would. A run from
// page 1 cannot pass it; any other is drawn first on a page that keeps
// nothing, to count its sheets.
bool StartPageFits(const TPrintRun& run, std::int32_t& largest);

// The whole run after the stored conditions are in the workspace: the
// conditions sheet when asked for, then the pages and the contents sheet in
// one document. MemoPageNumberOn, MemoPageStartNo and MemoPageCount are set
// here. An error inside a document aborts that document and is rethrown.
void PrintRunJobs(TReportPrinter& printer, const TPrintRun& run);

}  // namespace vorn
