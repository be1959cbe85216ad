/*
 * Prints the additional parts of one member kind, a row for each formula line that gives a result.
 * PrintMemberAddData goes through the entries twice: the first pass only counts rows, so that a
 * list without results starts no job, and the second draws them through a row cursor. Both passes
 * load each entry into the kind's working record, which WorkingAddPart then exposes through one
 * set of pointers, and both evaluate its lines with LineResults.
 */
#include "lists/print/member_add_pages.h"

#include "app/number_format.h"
#include "lists/list_counts.h"
#include "lists/print/member_list_paging.h"
#include "lists/print/member_page_grid.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

namespace gfx = platform::gfx;
using platform::text::ShortString;

// The additional part and own kinds of the loaded entry, whichever record
// layout holds them.
struct TLoadedAddPart {
  const ShortString<25>* formula[3];
  const ShortString<15>* times[3];
  const ShortString<12>* memo[3];
  const std::int32_t* conKind;
  const std::int32_t* formKind;
  const std::int32_t* barDia;
  const std::int32_t* memberForm;
  const std::int32_t* memberConcrete;
};

// Works for any record type with these member names. The pointers lead into the working record
// itself, so they show whatever entry was loaded last and nothing is copied.
template <class Rec>
TLoadedAddPart AddPartOf(const Rec& r) {
  const auto& p = r.AddPart;
  return {{p.ConFormula, p.FormFormula, p.BarFormula},
          {p.ConTimes, p.FormTimes, p.BarCount},
          {p.ConMemo, p.FormMemo, p.BarMemo},
          p.ConKindNo,
          p.FormKindNo,
          p.BarDia,
          &r.FormKind,
          &r.ConcreteKind};
}

TLoadedAddPart WorkingAddPart(const TMemberLists& m, std::int32_t kind) {
  switch (kind) {
    case kListFooting: return AddPartOf(m.FootingBuf);
    case kListColumn: return AddPartOf(m.ColumnBuf);
    case kListGirder: return AddPartOf(m.GirderBuf);
    case kListRPlate: return AddPartOf(m.RPlateBuf);
    case kListSlab: return AddPartOf(m.SlabBuf);
    case kListWall: return AddPartOf(m.WallBuf);
    default: return AddPartOf(m.PedestalBuf);
  }
}

std::string AddTitle(std::int32_t kind, std::int32_t floor) {
  const std::string onFloor = "<" + FloorNameText(floor) + ">   < 追加 >";
  switch (kind) {
    case kListFooting: return "基礎 < 追加 >";
    case kListColumn: return "柱 " + onFloor;
    case kListGirder: return "梁 " + onFloor;
    case kListRPlate: return "耐圧版   < 追加 >";
    case kListSlab: return "スラブ   < 追加 >";
    case kListWall: return "壁   < 追加 >";
    default: return "基礎柱 " + onFloor;
  }
}

// The three results of line l of the loaded entry; failures are recorded in
// `failures` when it is given.
struct TLineResults {
  std::string text[3];
  bool Empty() const { return text[0].empty() && text[1].empty() && text[2].empty(); }
};

// Evaluates the three parts of line l, with s = 0, 1, 2 standing for sort 1, 2, 3. Only the rebar
// sort passes a bar size; the others pass 0. `where` supplies kind, floor and name for a recorded
// failure, and line, sort and fault are filled in here.
TLineResults LineResults(TAddPrintRun& run, const TLoadedAddPart& p, int l, std::vector<TAddRowFailure>* failures,
                         const TAddRowFailure& where) {
  TLineResults r;
  for (int s = 0; s < 3; ++s) {
    const std::int32_t sort = s + 1;
    TAddEvalFault fault;
    r.text[s] = AddRowResult(run.Formula2, sort, sort == kAddSortRebar ? p.barDia[l] : 0, p.formula[s][l].str(),
                             p.times[s][l].str(), &fault);
    // The counting pass gives nullptr, so a bad line is recorded once, by the drawing pass, and
    // not twice.
    if (failures != nullptr && !fault.message.empty()) {
      TAddRowFailure failure = where;
      failure.line = l;
      failure.sort = sort;
      failure.fault = fault;
      failures->push_back(failure);
    }
  }
  return r;
}

}  // namespace

void PrintMemberAddData(TMemberLists& m, TPlanPrintDevice& page, const std::vector<std::string>& concrete,
                        TAddPrintRun& run, std::int32_t floor, std::int32_t kind) {
  if (kind < kListFooting || kind > kListPedestal) return;
  const bool perFloor = PerFloorKind(kind);
  // m.CurFloor selects the entries, while `floor` only goes into the title.
  if (perFloor && (m.CurFloor < 1 || m.CurFloor > kMaxListFloors)) return;
  m.ListKind = kind;
  const std::int32_t listFloor = m.CurFloor;
  const std::int32_t count = m.CountListEntries(kind);

  // Nothing to print: no job at all.
  std::int64_t rows = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    LoadEntryForPrint(m, listFloor, kind, i);
    const TLoadedAddPart p = WorkingAddPart(m, kind);
    for (int l = 0; l < kAddPartRows; ++l)
      if (!LineResults(run, p, l, nullptr, {}).Empty()) ++rows;
  }
  if (rows == 0) return;

  page.SetLandscape();
  const TMemberPageGrid g = MemberPageGrid(page, 0, 21);
  const std::string title = AddTitle(kind, floor);
  auto drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g);
    for (int k : {1, 2, 3, 9, 15}) {
      c.MoveTo(g.Col(k), g.T);
      c.LineTo(g.Col(k), g.T + g.R);
    }
    // Below the heading row each column from 1 to 20 gets a line except 5, 11 and 17, which would
    // cut through the double-width formulas: the part starting at 3 has its formula in columns 4
    // and 5.
    for (int k = 1; k <= 20; ++k)
      if (k != 5 && k != 11 && k != 17) DrawColumnLine(c, g, g.Col(k), g.T + g.R);
    DrawMemberTitles(c, g, title, title);
    const std::pair<int, const char*> headings[] = {{0, "No"},           {1, "名称"}, {2, "形状"},
                                                    {3, "コンクリート"}, {9, "型枠"}, {15, "鉄筋"}};
    for (const auto& [k, text] : headings)
      CellText(c, g, g.Col(k) + g.m / 60, g.HeadingY(0), text, k < 3 ? g.Col(k + 1) : k == 15 ? g.W : g.Col(k + 6));
  };
  PrintMemberRows(page, 1, drawPage, [&](TMemberRowCursor& cursor) {
    for (std::int32_t i = 0; i < count; ++i) {
      LoadEntryForPrint(m, listFloor, kind, i);
      const TLoadedAddPart p = WorkingAddPart(m, kind);
      TAddRowFailure where;
      where.kind = kind;
      where.floor = listFloor;
      where.name = LoadedEntryName(m, kind);
      bool first = true;
      for (int l = 0; l < kAddPartRows; ++l) {
        const TLineResults r = LineResults(run, p, l, &run.Failures, where);
        // Skipped before the cursor is asked for a row, because Row() on a full page begins a new
        // job and draws its frame.
        if (r.Empty()) continue;
        const int row = cursor.Row();
        // Fetched after Row(), which may just have begun another job.
        gfx::TCanvas& c = page.Canvas();
        const int y = g.TextY(row);
        auto at = [&g](int k) { return g.Col(k) + g.m / 120; };
        if (first) {
          CellText(c, g, g.Col(0) + g.m / 60, y, EntryNumberText(i), g.Col(1));
          CellText(c, g, at(1), y, where.name, g.Col(2));
          c.MoveTo(g.x0, y - 2);
          c.LineTo(g.W, y - 2);
          first = false;
        }
        // Each part: its kind or bar in column k, then formula, multiplier,
        // result and memo at k + 1, k + 3, k + 4 and k + 5.
        auto part = [&](int s, int k, const std::string& kindText) {
          if (r.text[s].empty()) return;
          // The formula takes two columns (no line between them).
          CellText(c, g, at(k), y, kindText, g.Col(k + 1));
          CellText(c, g, at(k + 1), y, p.formula[s][l].str(), g.Col(k + 3), 7);
          CellText(c, g, at(k + 3), y, p.times[s][l].str(), g.Col(k + 4), 7);
          CellText(c, g, at(k + 4), y, " = " + r.text[s], g.Col(k + 5), 7);
          CellText(c, g, at(k + 5), y, p.memo[s][l].str(), k == 15 ? g.W : g.Col(k + 6), 7);
        };
        // A kind of 0 on the line falls back to the member's own concrete kind.
        part(0, 3, ConcreteNameText(concrete, p.conKind[l] != 0 ? p.conKind[l] : *p.memberConcrete, "  *"));
        // Line kinds are stored one higher than the member's: 3 looks up name 2, while 0 takes the
        // member's FormKind unshifted.
        part(1, 9, FormworkNameText(p.formKind[l] != 0 ? p.formKind[l] - 1 : *p.memberForm));
        part(2, 15, BarNameOf(p.barDia[l], 0));
        cursor.Advance(1);
      }
    }
  });
}

}  // namespace vorn
