/*
 * Runs the modal overview window of the member lists: a grid of entry names with tabs for the
 * kinds, floor buttons, copy and erase of a cell range, and the print commands. Lists.ListKind and
 * Lists.CurFloor say what is shown; handlers change them and then call RefreshMemberGrid, which
 * reads the lists again and refills the window. Changes to entries must therefore be saved before
 * the refresh. RunPrint puts both values back after printing, which moves them.
 */
#include "lists/print/member_overview_window.h"

#include "app/program_tables.h"
#include "lists/bar_texts.h"
#include "lists/list_counts.h"
#include "lists/print/print_entry.h"
#include "lists/window/list_menu.h"
#include "platform/fs/record_stream.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 580;
constexpr int kWarningWidth = 105;

}  // namespace

TMemberLst::TMemberLst(TListMenu& owner)
    : ui::TForm("MemberLst", &owner), Editor(owner), Lists(owner.Lists) {
  SetCaption("一覧表");
  SetBorderIcons(ui::biSystemMenu);
  SetFontName("ＭＳ Ｐゴシック");
  SetColor(gfx::clSilver);
  // Sized before OnResize is assigned, so building the window does not load a list through
  // FormResize.
  SetClientSize(kWidth, kHeight);
  pcMember.SetBounds(0, 0, kWidth, 36);
  edRegNum.SetBounds(8, 40, 57, 21);
  // Zero width hides the duplicate warning; RefreshMemberGrid widens it when needed.
  edChoufuku.SetBounds(72, 40, 0, 21);
  edChoufuku.SetFontColor(gfx::clRed);
  edfloorM.SetBounds(256, 40, 65, 21);
  bbDownM.SetBounds(326, 40, 20, 21);
  bbUpM.SetBounds(346, 40, 20, 21);
  for (ui::TEdit* e : {&edRegNum, &edChoufuku, &edfloorM}) e->SetReadOnly(true);
  SetupGrid();

  OnShow = [this](ui::TObject*) { FormShow(); };
  OnResize = [this](ui::TObject*) { FormResize(); };
  pcMember.OnChange = [this](ui::TObject*) { pcMemberChange(); };
  bbUpM.OnClick = [this](ui::TObject*) { bbUpMClick(); };
  bbDownM.OnClick = [this](ui::TObject*) { bbDownMClick(); };
  sgrMember.OnClick = [this](ui::TObject*) { sgrMemberClick(); };
  N3.OnClick = [this](ui::TObject*) { N3Click(); };
  N4.OnClick = [this](ui::TObject*) { N4Click(); };
  N5.OnClick = [this](ui::TObject*) { N5Click(); };
  N6.OnClick = [this](ui::TObject*) { N6Click(); };
  N7.OnClick = [this](ui::TObject*) { N7Click(); };
  N8.OnClick = [this](ui::TObject*) { N8Click(); };
  N9.OnClick = [this](ui::TObject*) { N9Click(); };
  N11.OnClick = [this](ui::TObject*) { N11Click(); };
  N12.OnClick = [this](ui::TObject*) { N12Click(); };
  N13.OnClick = [this](ui::TObject*) { N13Click(); };
  N15.OnClick = [this](ui::TObject*) { N15Click(); };
  N16.OnClick = [this](ui::TObject*) { N16Click(); };
  N17.OnClick = [this](ui::TObject*) { N17Click(); };
  N18.OnClick = [this](ui::TObject*) { N18Click(); };
}

TMemberLst::~TMemberLst() = default;

void TMemberLst::SetupGrid() {
  // One column and one row more than the entries need: fixed column 0 and row 0 get size 0 below,
  // so the cells in view start at (1, 1).
  sgrMember.SetColCount(kOverviewCols + 1);
  sgrMember.SetRowCount(kOverviewRows + 1);
  sgrMember.SetFixedCols(1);
  sgrMember.SetFixedRows(1);
  sgrMember.SetDefaultColWidth(70);
  sgrMember.SetDefaultRowHeight(20);
  sgrMember.SetRowHeights(0, 0);
  sgrMember.SetColWidths(0, 0);
  sgrMember.SetOptions(ui::kDefaultGridOptions | ui::goRangeSelect);
  sgrMember.SetBounds(10, 64, 361, 441);
}

void TMemberLst::FormShow() {
  SetClientSize(kWidth, kHeight);
  PrintStarted = false;
  // Void entries have no tab: the designed tab "柱" stays.
  if (Lists.ListKind >= kListFooting && Lists.ListKind <= kListPedestal)
    pcMember.SetActivePageIndex(Lists.ListKind - 1);
  else
    pcMember.SetActivePageIndex(kListColumn - 1);
  // Tabs count from 0 and kinds from 1, so the first tab is kind 1. Writing it back also replaces
  // a kind that has no tab.
  Lists.ListKind = pcMember.ActivePageIndex() + 1;
  RefreshMemberGrid();
}

void TMemberLst::FormResize() {
  // After a print dialog is accepted, resizing no longer reloads the lists until FormShow clears
  // the flag.
  if (PrintStarted) return;
  SetupGrid();
  RefreshMemberGrid();
}

void TMemberLst::ReloadKind(std::int32_t kind) {
  try {
    // Pedestals are fetched by SyncBColumnLists, every other kind by LoadMemberLists. A read error
    // is reported but does not stop the caller, and ListKind is set in both cases.
    if (kind == kListPedestal)
      Lists.SyncBColumnLists();
    else
      Lists.LoadMemberLists(kind);
  } catch (const platform::fs::RecordFileError& e) {
    ui::ShowMessage(e.what());
  }
  Lists.ListKind = kind;
}

void TMemberLst::SaveKind(std::int32_t kind) {
  try {
    Lists.SaveMemberLists(kind);
  } catch (const platform::fs::RecordFileError& e) {
    ui::ShowMessage(e.what());
  }
}

void TMemberLst::RefreshMemberGrid() {
  const std::int32_t kind = Lists.ListKind;
  try {
    Lists.LoadMemberLists(kind);
  } catch (const platform::fs::RecordFileError& e) {
    ui::ShowMessage(e.what());
  }
  // Set again so that the rest works on the kind read above, whatever the load left in ListKind.
  Lists.ListKind = kind;
  const bool perFloor = PerFloorKind(kind);
  // The floor has to be settled first: for per-floor kinds the count below and the names are those
  // of CurFloor.
  if (perFloor) Lists.CurFloor = OverviewFloor(kind, Lists.CurFloor, Lists.BasementCount);
  const std::int32_t n = Lists.CountListEntries(kind);
  edRegNum.SetText(std::to_string(n));
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&edfloorM, &bbDownM, &bbUpM}) c->SetEnabled(perFloor);
  edfloorM.SetText(perFloor ? FloorNameText(Lists.CurFloor) : std::string("全階"));
  // Every cell past the last entry is emptied, however long the list was.
  constexpr std::int32_t cells = kOverviewCols * kOverviewRows;
  // n may be larger than the grid; then only the first entries are shown, while edRegNum still
  // tells the full number.
  for (std::int32_t i = 0; i < cells; ++i)
    sgrMember.SetCells(OverviewCol(i), OverviewRow(i), i < n ? ListEntryName(Lists, i) : std::string());
  CheckDuplicateNames();
  if (HasDuplicateName) {
    edChoufuku.SetWidth(kWarningWidth);
    edChoufuku.SetText("重複名称有り");
  } else {
    edChoufuku.SetWidth(0);
  }
}

void TMemberLst::CheckDuplicateNames() { HasDuplicateName = HasDuplicateNames(Lists, Lists.ListKind, Lists.CurFloor); }

void TMemberLst::pcMemberChange() {
  Lists.ListKind = pcMember.ActivePageIndex() + 1;
  if (PerFloorKind(Lists.ListKind))
    Lists.CurFloor = OverviewFloor(Lists.ListKind, Lists.CurFloor, Lists.BasementCount);
  RefreshMemberGrid();
}

void TMemberLst::bbUpMClick() {
  Lists.CurFloor = OverviewFloorUp(Lists.ListKind, Lists.CurFloor, Lists.FloorCount, Lists.BasementCount);
  RefreshMemberGrid();
}

void TMemberLst::bbDownMClick() {
  Lists.CurFloor = OverviewFloorDown(Lists.ListKind, Lists.CurFloor, Lists.FloorCount, Lists.BasementCount);
  RefreshMemberGrid();
}

// Keeps the selection in fields because copying spans two commands, with floor changes in between.
// Erase uses the same fields, so the latest call counts.
void TMemberLst::TakeRange() {
  const ui::TGridRect s = sgrMember.Selection();
  RangeLeft = s.Left;
  RangeRight = s.Right;
  RangeTop = s.Top;
  RangeBottom = s.Bottom;
}

void TMemberLst::N3Click() {
  TakeRange();
  CopyFromFloor = Lists.CurFloor;
}

void TMemberLst::N4Click() {
  const std::int32_t kind = Lists.ListKind;
  CopyToFloor = Lists.CurFloor;
  // Copying works on freshly read lists. The result has to be saved before RefreshMemberGrid,
  // which reads the lists again and would drop it.
  ReloadKind(kind);
  CopyEntryRange(Lists, kind, CopyFromFloor, CopyToFloor, {RangeLeft, RangeTop, RangeRight, RangeBottom});
  SaveKind(kind);
  RefreshMemberGrid();
}

void TMemberLst::N5Click() {
  sgrMember.SetSelection({1, 1, 1, 1});
}

void TMemberLst::N6Click() {
  const std::int32_t kind = Lists.ListKind;
  TakeRange();
  EraseEntryRange(Lists, kind, Lists.CurFloor, {RangeLeft, RangeTop, RangeRight, RangeBottom});
  // Saved first: the reload would otherwise bring the erased entries back.
  SaveKind(kind);
  ReloadKind(kind);
  RefreshMemberGrid();
  sgrMember.SetSelection({1, 1, 1, 1});
}

void TMemberLst::RunPrint(TListPrintCommand command) {
  if (!PrintDialog1.Execute()) return;
  PrintStarted = true;
  const std::string question = ListPrintQuestion(command, Lists.ListKind, FloorNameText(Lists.CurFloor));
  if (ui::MessageDlg(question, ui::mtWarning, ui::mbOKCancel) != ui::mrOk) return;
  // Taken before the job, since printing loads entry after entry and leaves kind, floor and index
  // at the last one.
  const std::int32_t kind = Lists.ListKind, floor = Lists.CurFloor, entry = Lists.EntryIndex;
  gfx::TPrinter& printer = gfx::Printer();
  printer.SetOrientation(gfx::poLandscape);
  TPrinterPlanDevice page(printer, "部材リスト");
  TListPrintJob job{Lists, page, Editor.ConcreteTypeNames, {}};
  // One print command: one message names the PDF files, or the pages a
  // failure left unprinted and why.
  gfx::RunPrintCommand([&] { RunListPrint(job, command, kind, floor); });
  // What the window shows is what copy and erase act on.
  Lists.ListKind = kind;
  Lists.CurFloor = floor;
  RefreshMemberGrid();
  // Restored last, after the refresh has gone through the list.
  Lists.EntryIndex = entry;
  // Told once, after all pages; an empty text means there is nothing to tell.
  const std::string untold = AddFailureMessage(job.Run.Failures);
  if (!untold.empty()) ui::MessageDlg(untold, ui::mtWarning, ui::mbOK);
}

// The print handlers differ only in the command; kind and floor are read in RunPrint when the
// command starts.
void TMemberLst::N7Click() { RunPrint(TListPrintCommand::AllKindsAll); }
void TMemberLst::N8Click() { RunPrint(TListPrintCommand::AllKindsBasic); }
void TMemberLst::N9Click() { RunPrint(TListPrintCommand::AllKindsRebar); }
void TMemberLst::N11Click() { RunPrint(TListPrintCommand::KindAll); }
void TMemberLst::N12Click() { RunPrint(TListPrintCommand::KindBasic); }
void TMemberLst::N13Click() { RunPrint(TListPrintCommand::KindRebar); }
void TMemberLst::N15Click() { RunPrint(TListPrintCommand::FloorAll); }
void TMemberLst::N16Click() { RunPrint(TListPrintCommand::FloorBasic); }
void TMemberLst::N17Click() { RunPrint(TListPrintCommand::FloorRebar); }
void TMemberLst::N18Click() { RunPrint(TListPrintCommand::FloorAdd); }

// Blocks until the window is closed, then returns the kind left in the owner's lists, so the
// caller can go on with it.
std::int32_t OpenMemberOverview(TListMenu& owner) {
  TMemberLst form(owner);
  form.ShowModal();
  return owner.Lists.ListKind;
}

}  // namespace vorn
