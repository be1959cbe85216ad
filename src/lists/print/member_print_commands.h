#pragma once
// The print commands of the member overview: which kinds and floors each
// command prints, in which order, with which of the three page routines
// (basic data, rebar, additional parts), and the question each asks first.

#include <cstdint>
#include <string>
#include <vector>

#include "lists/member_lists.h"
#include "lists/print/add_row_result.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

enum class TListPrintCommand {
  AllKindsAll,    // 全部位印刷 全項目
  AllKindsBasic,  // 全部位印刷 基本データのみ
  AllKindsRebar,  // 全部位印刷 鉄筋のみ
  KindAll,        // 部位毎印刷（全階） 全項目
  KindBasic,      // 部位毎印刷（全階） 基本データのみ
  KindRebar,      // 部位毎印刷（全階） 鉄筋のみ
  FloorAll,       // 部位毎印刷（指定階） 全項目
  FloorBasic,     // 部位毎印刷（指定階） 基本データのみ
  FloorRebar,     // 部位毎印刷（指定階） 鉄筋のみ
  FloorAdd,       // 部位毎印刷（指定階） 追加部のみ
};

// The question of the command for `kind` (the kind shown) on the floor named
// `floorName` (the floor shown).
std::string ListPrintQuestion(TListPrintCommand command, std::int32_t kind, const std::string& floorName);

// What a print command works with; Run keeps the formula component and the
// lines that did not evaluate for the whole command.
struct TListPrintJob {
  TMemberLists& Lists;
  TPlanPrintDevice& Page;
  const std::vector<std::string>& ConcreteNames;
  TAddPrintRun Run;
};

// Runs the command: the command's kinds (all, or `kind`) and floors (all,
// or `floor`) with their lists reloaded from the work folder as the command
// goes. Leaves ListKind, CurFloor and EntryIndex at the last printed; the
// caller puts them back. A failed load is passed on.
void RunListPrint(TListPrintJob& job, TListPrintCommand command, std::int32_t kind, std::int32_t floor);

}  // namespace vorn
