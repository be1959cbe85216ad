#include "lists/print/member_print_commands.h"

#include "lists/list_counts.h"
#include "lists/print/member_add_pages.h"
#include "lists/print/member_basic_pages.h"
#include "lists/print/member_rebar_pages.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

using C = TListPrintCommand;

// The pages of one kind on one floor.
struct TPages {
  bool basic = false, rebar = false, add = false;
};

const char* KindDataText(std::int32_t kind) {
  switch (kind) {
    case kListFooting: return "基礎のデータを印刷します。";
    case kListColumn: return "柱のデータを印刷します。";
    case kListGirder: return "梁のデータを印刷します。";
    case kListRPlate: return "耐圧版のデータを印刷します。";
    case kListSlab: return "スラブのデータを印刷します。";
    case kListWall: return "壁のデータを印刷します。";
    case kListPedestal: return "基礎柱のデータを印刷します。";
    default: return "";
  }
}

const char* ItemsText(C command) {
  switch (command) {
    case C::KindBasic:
    case C::FloorBasic: return "（基本データのみ）";
    case C::KindRebar:
    case C::FloorRebar: return "（鉄筋のみ）";
    case C::FloorAdd: return "（追加部のみ）";
    default: return "（全項目）";
  }
}

bool HasRebarPage(std::int32_t kind) { return kind < kListRPlate || kind == kListPedestal; }

// The pages a command prints of a kind. Mat slabs, slabs and walls carry
// their bars on their basic pages, which the rebar commands print instead.
TPages PagesOf(C command, std::int32_t kind) {
  const bool rebar = HasRebarPage(kind);
  switch (command) {
    case C::AllKindsAll:
    case C::KindAll:
    case C::FloorAll: return {true, rebar, true};
    case C::AllKindsRebar:
    case C::KindRebar:
    case C::FloorRebar: return {!rebar, rebar, false};
    case C::FloorAdd: return {false, false, true};
    default: return {true, false, false};
  }
}

// The lists of the kind from the work folder: the pedestal lists are
// rebuilt from the column lists.
void Reload(TMemberLists& m, std::int32_t kind) {
  if (kind == kListPedestal)
    m.SyncBColumnLists();
  else
    m.LoadMemberLists(kind);
}

void PrintPages(TListPrintJob& job, std::int32_t kind, std::int32_t floor, TPages pages) {
  TMemberLists& m = job.Lists;
  m.ListKind = kind;
  if (pages.basic) PrintMemberBasicData(m, job.Page, job.ConcreteNames, floor, kind);
  if (pages.rebar) PrintMemberRebarData(m, job.Page, floor, kind);
  if (pages.add) {
    // The additional parts are read from the current floor.
    if (PerFloorKind(kind)) m.CurFloor = floor;
    PrintMemberAddData(m, job.Page, job.ConcreteNames, job.Run, floor, kind);
  }
}

// First and last floor of a per-floor kind.
std::int32_t FirstFloor(std::int32_t kind) { return kind == kListGirder ? 1 : 2; }
std::int32_t LastFloor(const TMemberLists& m, std::int32_t kind) {
  return kind == kListPedestal ? m.BasementCount + 2 : m.FloorCount;
}

void AllKinds(TListPrintJob& job, C command) {
  TMemberLists& m = job.Lists;
  for (std::int32_t kind = kListFooting; kind <= kListPedestal; ++kind) {
    m.ListKind = kind;
    const TPages pages = PagesOf(command, kind);
    if (kind == kListPedestal && command == C::AllKindsBasic)
      m.LoadMemberLists(kind);
    else
      Reload(m, kind);
    if (!PerFloorKind(kind)) {
      PrintPages(job, kind, 1, pages);
      continue;
    }
    for (std::int32_t f = FirstFloor(kind); f <= LastFloor(m, kind); ++f) {
      m.CurFloor = f;
      PrintPages(job, kind, f, pages);
    }
  }
}

void KindAllFloors(TListPrintJob& job, C command, std::int32_t kind) {
  TMemberLists& m = job.Lists;
  const TPages pages = PagesOf(command, kind);
  m.ListKind = kind;
  if (!PerFloorKind(kind)) {
    m.LoadMemberLists(kind);
    PrintPages(job, kind, 1, pages);
    return;
  }
  // Pedestals stand on floors 2 .. basement count + 2; the lists are read
  // again for every floor.
  for (std::int32_t f = FirstFloor(kind); f <= LastFloor(m, kind); ++f) {
    m.CurFloor = f;
    Reload(m, kind);
    PrintPages(job, kind, f, pages);
  }
}

void KindOnFloor(TListPrintJob& job, C command, std::int32_t kind, std::int32_t floor) {
  TMemberLists& m = job.Lists;
  const TPages pages = PagesOf(command, kind);
  m.ListKind = kind;
  m.CurFloor = floor;
  Reload(m, kind);
  PrintPages(job, kind, PerFloorKind(kind) ? floor : 1, pages);
}

}  // namespace

std::string ListPrintQuestion(C command, std::int32_t kind, const std::string& floorName) {
  switch (command) {
    case C::AllKindsAll: return "全部位を全階印刷します！<全項目>";
    case C::AllKindsBasic: return "全部位を全階印刷します！<基本データのみ>";
    case C::AllKindsRebar: return "全部位を全階印刷します！<鉄筋のみ>";
    default: break;
  }
  const std::string head = KindDataText(kind);
  const bool oneKind = command == C::KindAll || command == C::KindBasic || command == C::KindRebar;
  if (PerFloorKind(kind)) return head + (oneKind ? "（全階）" : "（" + floorName + "）") + ItemsText(command);
  const std::string gap = kind == kListWall ? "　　　　　　　" : "　　　　　";
  if (kind == kListFooting) return head + gap + ItemsText(command);
  // Mat slabs, slabs and walls: the all-floors commands all ask as the first.
  if (oneKind || command == C::FloorAll) return head + gap + ItemsText(C::KindAll);
  if (command == C::FloorAdd) return head + gap + ItemsText(command);
  return head;
}

void RunListPrint(TListPrintJob& job, C command, std::int32_t kind, std::int32_t floor) {
  switch (command) {
    case C::AllKindsAll:
    case C::AllKindsBasic:
    case C::AllKindsRebar: AllKinds(job, command); break;
    case C::KindAll:
    case C::KindBasic:
    case C::KindRebar: KindAllFloors(job, command, kind); break;
    default: KindOnFloor(job, command, kind, floor); break;
  }
}

}  // namespace vorn
