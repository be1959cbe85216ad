// The section pane of the stair and misc parts: sizes and bars of the
// entry's stair or parapet section, the section chooser, cancelling, and
// the formulas made from the section.
#include <algorithm>

#include "app/bar_field_caret.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "app/sentinels.h"
#include "openings/bar_pair_text.h"
#include "openings/window/opt_cal_window.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Entry c is the heading of column c + 1, and that column number is also the number of the size.
// The flight has sizes 1 to 9, and the handrail headings below stand for sizes 10 to 12.
const char* const kStairSizeHeadings[9] = {"A段S厚", "B踏面",  "C蹴上",  "D踊S厚", "階段数",
                                           "階段巾", "踊長主", "踊長配", "サ型面"};
const char* const kHandrailHeadings[3] = {"A.手摺厚", "B.手摺高", " 手摺長"};
const char* const kParapetSizeHeadings[6] = {"A", "B", "C", "D", "E", "全長"};
// Entry r labels list row r + 1. The two bracketed texts are group headings without a bar, so they
// fall on list rows 7 and 12; moving a label means keeping step with the row numbering that
// Section.BarRowOfListRow answers.
const char* const kStairRowLabels[17] = {"1.上主筋", "1.下主筋", "2.稲妻筋", "3.段鼻筋", "4.段補強", "5.段受筋",
                                         "[踊り場]", "6.上主筋", "7.下主筋", "8.上配力", "9.下配力", "[手摺部]",
                                         "1.外縦筋", "2.内縦筋", "3.外横筋", "4.内横筋", "5.端止筋"};
const char* const kParapetRowLabels[6] = {"1.外縦筋", "2.内縦筋", "3.縦補強", "4.外横筋", "5.内横筋", "6.横補強"};
const char* const kListHeadings[4] = {"径(D)", "本数", "定着１", "定着２"};

constexpr int kSizeRowHeight = 20;
constexpr int kSizeGridPanelHeight = 44;

}  // namespace

// Runs once while the window is built, and settles whatever does not depend on the part. Row and
// column counts that differ between stair and parapet wait for LayOutSectionPane at each opening.
void TOptCal::BuildSectionPane() {
  pnListBase.SetVisible(false);
  pnMice_ReBar1.Name = "pnMice_ReBar1";
  pnMice_ReBar1.SetAlign(ui::alLeft);
  pnMice_ReBar2.Name = "pnMice_ReBar2";
  pnMice_ReBar2.SetAlign(ui::alLeft);
  pnReBar1Head.Name = "pnReBar1Head";
  pnReBar1Head.SetAlign(ui::alTop);
  pnReBar1Head.SetHeight(22);
  pnReBar1Bottom.Name = "pnReBar1Bottom";
  pnReBar1Bottom.SetAlign(ui::alBottom);
  pnReBar1Bottom.SetHeight(kSizeGridPanelHeight);
  pbMice_ReBar1.Name = "pbMice_ReBar1";
  pbMice_ReBar1.SetAlign(ui::alClient);
  sgrReBar1Edit.Name = "sgrReBar1Edit";
  sgrReBar1Edit.SetAlign(ui::alClient);
  lblReBar2Head.Name = "lblReBar2Head";
  lblReBar2Head.SetCaption("手摺の配筋と基本サイズ");
  lblReBar2Head.SetAlign(ui::alTop);
  lblReBar2Head.SetHeight(22);
  pnReBar2Bottom.Name = "pnReBar2Bottom";
  pnReBar2Bottom.SetAlign(ui::alBottom);
  pnReBar2Bottom.SetHeight(kSizeGridPanelHeight);
  pbMice_ReBar2.Name = "pbMice_ReBar2";
  pbMice_ReBar2.SetAlign(ui::alClient);
  sgrReBar2Edit.Name = "sgrReBar2Edit";
  sgrReBar2Edit.SetAlign(ui::alClient);
  sgrListEdit.Name = "sgrListEdit";
  sgrListEdit.SetAlign(ui::alClient);
  sgrListEdit.SetHint("計算式です");
  cbStepType.Name = "cbStepType";
  edStepList.Name = "edStepList";
  edStepList.SetVisible(false);
  // Both size grids have two rows, the headings and one row of values, with the cell editor
  // permanently open. Sizes are therefore typed straight into the grid, while the bar list uses
  // the separate box edStepList.
  for (ui::TStringGrid* g : {&sgrReBar1Edit, &sgrReBar2Edit}) {
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetDefaultRowHeight(kSizeRowHeight);
    g->SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  }
  sgrListEdit.SetColCount(5);
  sgrListEdit.SetFixedCols(1);
  sgrListEdit.SetFixedRows(1);
  // Sizes, diameters and counts are typed in plain ASCII: the input method
  // stays closed in the three grids and the bar list's editor.
  for (ui::TStringGrid* g : {&sgrReBar1Edit, &sgrReBar2Edit, &sgrListEdit}) g->SetImeMode(false);
  edStepList.SetImeMode(false);

  bnToList.OnClick = [this](ui::TObject*) { bnToListClick(); };
  bnToFormula.OnClick = [this](ui::TObject*) { bnToFormulaClick(); };
  pnReBar1Head.OnClick = [this](ui::TObject*) { pnReBar1HeadClick(); };
  cbStepType.OnSelect = [this](ui::TObject*) { cbStepTypeChange(); };
  sgrReBar1Edit.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { sgrReBar1EditKeyDown(key, shift); };
  sgrReBar2Edit.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { sgrReBar2EditKeyDown(key, shift); };
  sgrListEdit.OnClick = [this](ui::TObject*) { sgrListEditClick(); };
  edStepList.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { edStepListKeyDown(key, shift); };
  edStepList.OnExit = [this](ui::TObject*) { edStepListExit(); };
  // Every way out of a cell stores it as Enter does.
  edStepList.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSectionListCell(); };
  // Esc gives up what was typed: the box shows its cell as stored.
  edStepList.OnShowStored = [this](ui::TObject*) { edStepList.SetText(sgrListEdit.Cells(ListCol, ListRow)); };
  // The second argument is added to the grid column to get the size number. Columns 1 to 9 here
  // are sizes 1 to 9; with 9 added, columns 1 to 3 of the handrail grid are sizes 10 to 12.
  sgrReBar1Edit.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSizeCell(sgrReBar1Edit, 0); };
  sgrReBar2Edit.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSizeCell(sgrReBar2Edit, 9); };
  pbMice_ReBar1.OnPaint = [this](ui::TObject*) { pbMice_ReBar1Paint(); };
  // The handrail picture redraws itself too, so that a repaint of its own
  // never leaves it blank.
  pbMice_ReBar2.OnPaint = [this](ui::TObject*) {
    if (Model.CurPart != 8) return;
    DrawHandrailOutline(Pictures, pbMice_ReBar2.Canvas(), pbMice_ReBar2.Width(), pbMice_ReBar2.Height());
    DrawHandrailLabels(Pictures, pbMice_ReBar2.Canvas());
  };
  pbMice_ReBar1.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) { MainPictureMouseMove(x, y); };
  pbMice_ReBar2.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) { HandrailPictureMouseMove(x, y); };
}

// Runs at every opening, because the same controls serve the stair (part 8) and the parapet, with
// different widths, columns and rows. The pane starts below the entry head and is never laid out
// smaller than 800 by 300.
void TOptCal::LayOutSectionPane() {
  const int top = pnHead.Top() + pnHead.Height();
  const int width = std::max(ClientWidth(), 800);
  const int height = std::max(ClientHeight() - top, 300);
  pnListBase.SetBounds(0, top, width, height);
  const bool stair = Model.CurPart == 8;
  pnReBar1Head.SetCaption(stair ? "階段と踊場の配筋と基本サイズ" : "パラペット1 ");
  // The stair shows its flight in half the width and its handrail in a
  // fifth; the parapet takes two thirds and has no handrail.
  pnMice_ReBar1.SetWidth(stair ? pnListBase.Width() / 2 : pnListBase.Width() * 2 / 3);
  pnMice_ReBar2.SetWidth(stair ? pnListBase.Width() / 5 : 0);
  // Both picture panels are aligned to the left. Giving the handrail panel a left edge at the end
  // of the flight's panel keeps it second in that order.
  pnMice_ReBar2.SetLeft(pnMice_ReBar1.Left() + pnMice_ReBar1.Width());
  // The outer panel is realigned first and the inner ones after it, since the inner ones take
  // their room from it. LayOutSectionGrids comes last because it works out column widths from the
  // final grid widths.
  for (ui::TPanel* p : {&pnListBase, &pnMice_ReBar1, &pnMice_ReBar2, &pnReBar1Bottom, &pnReBar2Bottom}) p->Realign();
  // One column more than there are sizes, because column 0 is fixed and gets width 0. The list row
  // counts follow the same pattern: 19 is the heading, 17 labelled rows and the closing row of
  // height 0; 8 is the heading, 6 rows and that closing row.
  sgrReBar1Edit.SetColCount((stair ? 9 : 6) + 1);
  sgrReBar2Edit.SetColCount(4);
  sgrListEdit.SetRowCount(stair ? 19 : 8);
  LayOutSectionGrids();
}

void TOptCal::LayOutSectionGrids() {
  const bool stair = Model.CurPart == 8;
  // The sizes are measured inside a grid's frame of one pixel a side, so
  // that every column and its grid line fit without a scroll bar.
  auto width = [](const ui::TStringGrid& g) { return g.Width() - 2; };
  auto height = [](const ui::TStringGrid& g) { return g.Height() - 2; };
  // Size grids: equal columns, the last one two pixels narrower, no column 0.
  for (ui::TStringGrid* g : {&sgrReBar1Edit, &sgrReBar2Edit}) g->SetDefaultRowHeight(kSizeRowHeight);
  if (stair) {
    // With 907 pixels inside the frame, (907 - 7) / 9 gives columns of 100 and a last one of 98.
    // That makes 898 and leaves 9 pixels for the grid lines.
    sgrReBar1Edit.SetDefaultColWidth((width(sgrReBar1Edit) - 7) / 9);
    sgrReBar1Edit.SetColWidths(9, sgrReBar1Edit.DefaultColWidth() - 2);
    sgrReBar2Edit.SetDefaultColWidth((width(sgrReBar2Edit) - 1) / 3);
    sgrReBar2Edit.SetColWidths(0, 0);
  } else {
    // With 604 pixels inside the frame, the columns are 100 wide and the last is 98, together 598,
    // which leaves 6 pixels for the lines.
    sgrReBar1Edit.SetDefaultColWidth((width(sgrReBar1Edit) - 4) / 6);
    sgrReBar1Edit.SetColWidths(6, sgrReBar1Edit.DefaultColWidth() - 2);
  }
  sgrReBar1Edit.SetColWidths(0, 0);
  // Bar list: five equal columns, the rows share the height; the last row
  // has height 0 and is current while nothing is edited.
  const int rows = sgrListEdit.RowCount();
  sgrListEdit.SetDefaultColWidth((width(sgrListEdit) - 3) / 5);
  // The divisor 18 is the stair's heading plus its 17 rows. With 394 pixels inside the frame, (394
  // - 16) / 18 is 21, so a stair row is 20 high and a parapet row 21. The parapet's seven visible
  // rows thus keep about the same height and fill just the upper part of the list.
  sgrListEdit.SetDefaultRowHeight((height(sgrListEdit) - 16) / 18 - (stair ? 1 : 0));
  sgrListEdit.SetRowHeights(rows - 1, 0);
  sgrListEdit.SetRow(rows - 1);
  // A row of height 0 counts as out of view, and making it current scrolls
  // the list; the whole list is shown from its first row.
  sgrListEdit.SetTopRow(1);
  sgrListEdit.SetLeftCol(1);
  // The section chooser lies on the list's corner cell, at column 0 of the heading row. It
  // overlaps the grid, so it has to be brought to the front to be seen and clicked.
  cbStepType.SetBounds(sgrListEdit.Left() + 1, sgrListEdit.Top() + 1, sgrListEdit.DefaultColWidth() - 1,
                       sgrListEdit.DefaultRowHeight() - 1);
  cbStepType.BringToFront();
}

void TOptCal::SetSectionListHeadings() {
  const bool stair = Model.CurPart == 8;
  for (int c = 0; c < 4; ++c) sgrListEdit.SetCells(c + 1, 0, kListHeadings[c]);
  // The label column is emptied first because the parapet writes fewer labels than the stair.
  // Otherwise row 7, the parapet's closing row, would still hold the stair's landing heading after
  // a change of part.
  for (int r = 1; r < sgrListEdit.RowCount(); ++r) sgrListEdit.SetCells(0, r, "");
  if (stair) {
    for (int r = 0; r < 17; ++r) sgrListEdit.SetCells(0, r + 1, kStairRowLabels[r]);
    for (int c = 0; c < 9; ++c) sgrReBar1Edit.SetCells(c + 1, 0, kStairSizeHeadings[c]);
    for (int c = 0; c < 3; ++c) sgrReBar2Edit.SetCells(c + 1, 0, kHandrailHeadings[c]);
  } else {
    for (int r = 0; r < 6; ++r) sgrListEdit.SetCells(0, r + 1, kParapetRowLabels[r]);
    for (int c = 0; c < 6; ++c) sgrReBar1Edit.SetCells(c + 1, 0, kParapetSizeHeadings[c]);
  }
}

void TOptCal::pbMice_ReBar1Paint() { DrawSectionOutlines(); }

// One call draws the flight and, for a stair, the handrail as well; a parapet passes a null canvas
// for the second picture. Writing the headings afterwards leaves the stored values in the grids
// untouched.
void TOptCal::DrawSectionOutlines() {
  const bool stair = Model.CurPart == 8;
  ::vorn::DrawSectionOutlines(Pictures, pbMice_ReBar1.Canvas(), pbMice_ReBar1.Width(), pbMice_ReBar1.Height(),
                              stair ? &pbMice_ReBar2.Canvas() : nullptr, pbMice_ReBar2.Width(), pbMice_ReBar2.Height(),
                              stair);
  SetSectionListHeadings();
}

void TOptCal::DrawSectionLabels() {
  const bool stair = Model.CurPart == 8;
  ::vorn::DrawSectionLabels(Pictures, pbMice_ReBar1.Canvas(), stair ? &pbMice_ReBar2.Canvas() : nullptr, stair);
}

void TOptCal::MainPictureMouseMove(int x, int y) {
  // The leading :: is needed because the member function of the same name hides the free one. The
  // labels are redrawn only when that function answers true, so moving the mouse does not repaint
  // them at every step.
  if (!::vorn::MainPictureMouseMove(Pictures, x, y)) return;
  DrawSectionLabels();
  SetSectionListHeadings();
}

void TOptCal::HandrailPictureMouseMove(int x, int y) {
  if (!::vorn::HandrailPictureMouseMove(Pictures, x, y)) return;
  DrawSectionLabels();
  SetSectionListHeadings();
}

// Writes the stored sizes into row 1, the value row. Sizes 10 to 12 of the stair go to columns 1
// to 3 of the handrail grid.
void TOptCal::FillSectionSizeGrids() {
  const bool stair = Model.CurPart == 8;
  for (int f = 1; f <= (stair ? 9 : 6); ++f) sgrReBar1Edit.SetCells(f, 1, Section.SizeCellText(f));
  if (stair)
    for (int f = 10; f <= 12; ++f) sgrReBar2Edit.SetCells(f - 9, 1, Section.SizeCellText(f));
}

void TOptCal::FillSectionBarList() {
  for (int r = 1; r <= Section.LastListRow(); ++r) {
    const int bar = Section.BarRowOfListRow(r);
    // All four cells are emptied before the row is tested, so a heading row, for which
    // BarRowOfListRow answers 0, ends up blank and not with texts left from another section.
    for (int c = 1; c <= 4; ++c) sgrListEdit.SetCells(c, r, "");
    if (bar == 0) continue;
    sgrListEdit.SetCells(1, r, Section.DiameterCellText(bar));
    sgrListEdit.SetCells(2, r, Section.BarCountCellText(bar));
    sgrListEdit.SetCells(3, r, Section.AnchorageCellText(bar, 1));
    sgrListEdit.SetCells(4, r, Section.AnchorageCellText(bar, 2));
  }
}

// Used as a pair: opening the pane disables these commands and CloseSectionPane enables them
// again, so that the entry cannot be changed or left through them while its section is being
// edited. The casts give the differing controls one common pointer type.
void TOptCal::EnableEntryCommands(bool enabled) {
  for (ui::TWinControl* c : {static_cast<ui::TWinControl*>(&Button2), static_cast<ui::TWinControl*>(&btnErase),
                             static_cast<ui::TWinControl*>(&btBack), static_cast<ui::TWinControl*>(&btFore),
                             static_cast<ui::TWinControl*>(&btNext), static_cast<ui::TWinControl*>(&btnIni),
                             static_cast<ui::TWinControl*>(&cbCopyOpt), static_cast<ui::TWinControl*>(&btREinput)})
    c->SetEnabled(enabled);
}

// One button does two jobs. While the pane is open it cancels and restores the backup; otherwise
// it opens the pane for the section linked to the current entry, starting a new section if there
// is none.
void TOptCal::bnToListClick() {
  if (PaneOpen()) {
    // Cancel: the section as it was when the pane opened.
    Pictures.ResetHover();
    // The working section alone is put back. The entry's link, set at opening, stays as it is, so
    // the next opening finds the same section again.
    if (Model.CurPart == 8) {
      Model.StepKindWork = stairBackup_;
    } else {
      Model.ParaKindWork = parapetBackup_;
    }
    CloseSectionPane();
    return;
  }
  // An index at or past the count means that the entry is still being typed and not yet stored, so
  // a section could not be tied to it. Nothing has been changed at this point, and the focus goes
  // back to the name.
  if (Model.CurEntry >= Model.PartEntryCount()) {
    ShowMessage("名称.倍数.階指定の入力が終わってから\r\n断面リスト入力に入ってください");
    edName.SetFocus();
    return;
  }
  if (Model.CurPart < 8) return;
  CloseItemLists();
  EnableEntryCommands(false);
  // The button's place is read before its width is halved, as the second button is derived from
  // it. A width of 180 at left 772 becomes 90 for cancelling and 90 at left 862 for the formulas;
  // an odd 181 splits into 90 and 91, so no pixel is lost.
  const int left = bnToList.Left(), top = bnToList.Top(), width = bnToList.Width(), height = bnToList.Height();
  bnToList.SetCaption("キャンセル");
  // As キャンセル it gives up what is typed in the pane at the first click.
  bnToList.SetGivesUpEntry(true);
  bnToList.SetWidth(width / 2);
  bnToFormula.SetBounds(left + width / 2, top, width - width / 2, height);
  bnToFormula.SetVisible(true);
  SectionType = 1;
  Pictures.ResetHover();

  // The stair is part 8 and the later parts use parapet sections. Each has its own list, working
  // record and current index, and the reference lets the code below update the right index.
  const bool stair = Model.CurPart == 8;
  const std::int32_t kind = stair ? kOptStairLink : kOptParapetLink;
  std::int32_t& current = stair ? Model.CurStepKind : Model.CurParaKind;
  const auto count = static_cast<std::int32_t>(stair ? Model.StepKindList.size() : Model.ParaKindList.size());
  const std::int32_t link = Model.CurOpt.LinkIndex;
  // A link at or past the end of its list (left by an erase, or read from a
  // file) is no section: a new one is started.
  const bool linked = Model.CurOpt.LinkKind == kind && link >= 0 && link < 9001 && link < count;
  if (linked) {
    // The working record is loaded from the list only when another section is current. If the
    // linked section is already current, the working record is kept as it stands.
    if (current != link) {
      if (stair) {
        Model.StepKindWork = *Model.StepKindList[link];
      } else {
        Model.ParaKindWork = *Model.ParaKindList[link];
      }
      current = link;
    }
  } else if (!(Model.CurOpt.LinkKind == kind && link == count && current == count)) {
    // A new section at the end of the list (unless this entry started one already).
    Model.CurOpt.LinkKind = kind;
    // The new section's index is the present length of the list. With three sections stored, 0 to
    // 2, both link and current index become 3. If the pane is opened again before the list grows,
    // link, current and count are all 3, neither branch runs, and the section already begun is
    // continued.
    Model.CurOpt.LinkIndex = count;
    current = count;
    if (stair) {
      Model.StepKindWork = TStepKindRec{};
    } else {
      Model.ParaKindWork = TParaKindRec{};
    }
  }
  Section.SetSectionName(Model.CurOpt.Name.str());

  // Item 0 clears the bars and item i + 1 stands for section i, so the number shown to the user is
  // the index plus one. cbStepTypeChange relies on this order when it subtracts 1.
  cbStepType.Items.Clear();
  cbStepType.Items.Add("初期化");
  for (int i = 0; i < Section.SectionCount(); ++i)
    cbStepType.Items.Add(std::to_string(i + 1) + " " + Section.SectionNameAt(i));
  cbStepType.SetText(Model.CurOpt.Name.str());

  // The layout comes before the filling, because it sets the row and column counts that the
  // headings, sizes and bars are written into.
  LayOutSectionPane();
  // The pane takes the place of the formula grids while it is open.
  pnFormula.SetVisible(false);
  pnEarth.SetVisible(false);
  pnListBase.SetVisible(true);
  pnListBase.BringToFront();
  SetSectionListHeadings();
  FillSectionSizeGrids();
  FillSectionBarList();
  // The backup is taken after the section has been loaded or started and before the first key is
  // typed, so cancelling returns to exactly this state. Both records are saved, whichever is in
  // use.
  stairBackup_ = Model.StepKindWork;
  parapetBackup_ = Model.ParaKindWork;
  sgrReBar1Edit.SetFocus();
  sgrReBar1Edit.SetCol(1);
  sgrReBar1Edit.SetRow(1);
}

// The common end of cancelling and of making the formulas. It only changes what is shown; the
// callers must have restored or used the working section before.
void TOptCal::CloseSectionPane() {
  edStepList.SetVisible(false);
  pnListBase.SetVisible(false);
  pnFormula.SetVisible(true);
  pnEarth.SetVisible(true);
  bnToFormula.SetVisible(false);
  // Adds the two halves up again, for example 90 and 90 to 180. It may run only once per opening,
  // since a second call would widen the button by the formula button's width again.
  bnToList.SetWidth(bnToList.Width() + bnToFormula.Width());
  bnToList.SetCaption("断面リストの入力");
  bnToList.SetGivesUpEntry(false);
  EnableEntryCommands(true);
}

// The formulas are made from the working section while the pane is still open; then the formula
// grids return and the focus goes to the entry's name.
void TOptCal::bnToFormulaClick() {
  if (!PaneOpen()) return;
  Model.MakeSectionFormulas();
  CloseSectionPane();
  edName.SetFocus();
}

void TOptCal::pnReBar1HeadClick() { SectionType = 1; }

// Choosing an item acts on the bars only: the first item clears them, and item 3 copies them from
// section 2. Hence the bar list is filled again and the size grids are not.
void TOptCal::cbStepTypeChange() {
  const int item = cbStepType.ItemIndex();
  if (item < 0) return;
  if (item == 0) {
    Section.ClearBars();
  } else {
    Section.CopyBarsFrom(item - 1);
  }
  FillSectionBarList();
}

// Returns false when the section refuses the text, which keeps the user in the cell. An accepted
// text is replaced by the form the section gives back, so the grid shows what was taken.
bool TOptCal::StoreSizeCell(ui::TStringGrid& grid, int firstSize) {
  const int col = grid.Col();
  const std::optional<std::string> shown = Section.SizeCellInput(grid.Cells(col, 1), col + firstSize);
  if (!shown) return false;
  grid.SetCells(col, 1, *shown);
  return true;
}

void TOptCal::sgrReBar1EditKeyDown(int& key, ui::TShiftState) {
  const int last = Model.CurPart == 8 ? 9 : 6;
  const int col = sgrReBar1Edit.Col();
  if (key == ui::VK_LEFT || key == ui::VK_RIGHT) {
    // The target is worked out from the column before the check and held inside the size columns,
    // so Left in column 1 stays there and column 0 is never reached. The move happens only if
    // CheckLeave accepts the cell.
    const int to = std::clamp(col + (key == ui::VK_LEFT ? -1 : 1), 1, last);
    key = 0;
    if (sgrReBar1Edit.CheckLeave()) sgrReBar1Edit.SetCol(to);
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!StoreSizeCell(sgrReBar1Edit, 0)) return;
  // Enter runs through the whole section: from size 9 of a stair to the handrail grid, and from
  // the parapet's last size straight to the first bar of the list.
  if (col < last) {
    sgrReBar1Edit.SetCol(col + 1);
  } else if (Model.CurPart == 8) {
    sgrReBar2Edit.SetFocus();
    sgrReBar2Edit.SetCol(1);
  } else {
    PlaceSectionListEditor(1, 1);
  }
}

// Works like the flight's grid, with three columns and sizes 10 to 12; after the last one Enter
// goes on to the first bar row.
void TOptCal::sgrReBar2EditKeyDown(int& key, ui::TShiftState) {
  const int col = sgrReBar2Edit.Col();
  if (key == ui::VK_LEFT || key == ui::VK_RIGHT) {
    const int to = std::clamp(col + (key == ui::VK_LEFT ? -1 : 1), 1, 3);
    key = 0;
    if (sgrReBar2Edit.CheckLeave()) sgrReBar2Edit.SetCol(to);
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!StoreSizeCell(sgrReBar2Edit, 9)) return;
  if (col < 3) {
    sgrReBar2Edit.SetCol(col + 1);
  } else {
    PlaceSectionListEditor(1, 1);
  }
}

void TOptCal::sgrListEditClick() {
  const int row = sgrListEdit.Row();
  const int col = sgrListEdit.Col();
  if (Section.BarRowOfListRow(row) == 0 || col < 1 || col > 4) return;  // headings take no input
  PlaceSectionListEditor(col, row);
}

// Moves the single input box onto a bar cell. ListCol and ListRow name the cell that the box
// belongs to, and storing goes by them and not by the grid's own selection. The former cell must
// therefore be stored or given up before this call overwrites them.
void TOptCal::PlaceSectionListEditor(int col, int row) {
  if (Section.BarRowOfListRow(row) == 0) return;
  ListCol = col;
  ListRow = row;
  sgrListEdit.SetRow(row);
  sgrListEdit.SetCol(col);
  // The rectangle is taken after the cell has been made current, as that may scroll the list. It
  // counts from the grid's corner, hence the grid's Left and Top are added to place the box.
  const ui::TRect cell = sgrListEdit.CellRect(col, row);
  edStepList.SetBounds(sgrListEdit.Left() + cell.Left, sgrListEdit.Top() + cell.Top, sgrListEdit.ColWidths(col),
                       sgrListEdit.RowHeights(row) + 2);
  const std::string text = sgrListEdit.Cells(col, row);
  edStepList.SetText(text);
  edStepList.SetImeMode(false);
  edStepList.SetVisible(true);
  edStepList.BringToFront();
  edStepList.SetFocus();
  // The diameter has a caret rule of its own; in the other columns the caret goes behind the last
  // character with nothing selected.
  if (col == 1) {
    PlaceBarFieldCaret(edStepList);
  } else {
    edStepList.SetSelStart(static_cast<int>(text.size()));
    edStepList.SetSelLength(0);
  }
}

// Stores the box into the section and the grid; true means that the box may be left. Enter and the
// leave check both come through here, so every rule about refusing input belongs in this function.
bool TOptCal::StoreSectionListCell() {
  const int col = ListCol;
  const int row = ListRow;
  const int bar = Section.BarRowOfListRow(row);
  if (bar == 0) return true;
  const std::string text = edStepList.Text();
  if (col == 1) {
    if (NamesNoBar(text)) {
      // Refused aloud: the box shows the sizes the row keeps, ready for the
      // size typed next, and stays.
      edStepList.SetText(Section.DiameterCellText(bar));
      ShowMessage(kBarNotRegistered);
      PlaceBarFieldCaret(edStepList);
      return false;
    }
    sgrListEdit.SetCells(1, row, Section.DiameterCellInput(text, bar));
    // The test is on the text as typed, a bare D, and not on the text the section returned for the
    // cell.
    if (text == "D") {
      // No bar: the whole row is reset.
      sgrListEdit.SetCells(2, row, Section.CountCellInput("", bar));
      // The anchorages are reset with 0 and not with an empty text, because an empty text would
      // leave the stored anchorage in place.
      sgrListEdit.SetCells(3, row, Section.AnchorageCellInput("0", bar, 1));
      sgrListEdit.SetCells(4, row, Section.AnchorageCellInput("0", bar, 2));
    }
  } else if (col == 2) {
    sgrListEdit.SetCells(2, row, Section.CountCellInput(text, bar));
  } else {
    // AnchorageTooLong returns the message to show, or an empty text if the input fits. Below, col
    // - 2 turns list columns 3 and 4 into anchorages 1 and 2.
    if (const std::string tooLong = TSectionInput::AnchorageTooLong(text); !tooLong.empty()) {
      // Refused aloud: the text stays in the box to be shortened.
      ShowMessage(tooLong);
      return false;
    }
    // An empty text keeps what was stored; the cell is empty until the list is filled again.
    sgrListEdit.SetCells(col, row, Section.AnchorageCellInput(text, bar, col - 2));
  }
  edStepList.SetText(sgrListEdit.Cells(col, row));
  return true;
}

void TOptCal::edStepListKeyDown(int& key, ui::TShiftState) {
  const int col = ListCol;
  const int row = ListRow;
  const int bar = Section.BarRowOfListRow(row);
  if (bar == 0) return;
  switch (key) {
    case ui::VK_RETURN: {
      key = 0;
      // The text is read before storing, since StoreSectionListCell replaces it with the stored
      // form and the bare D could then no longer be recognised.
      const std::string text = edStepList.Text();
      if (!StoreSectionListCell()) return;
      if (col == 1 && text == "D") {
        // No bar: the whole row was reset and the next row follows.
        PlaceSectionListEditor(1, Section.ListRowBelow(row));
        return;
      }
      // Enter goes through diameter, count and the two anchorages, then to the diameter of the row
      // below. When ListRowBelow answers the same row, the input starts over in that row.
      if (col < 4) {
        PlaceSectionListEditor(col + 1, row);
      } else {
        PlaceSectionListEditor(1, Section.ListRowBelow(row) == row ? row : Section.ListRowBelow(row));
      }
      return;
    }
    case ui::VK_SPACE:
      // Outside the count column the key is left alone, so a space can still be typed there. In
      // the count column it switches the kind of count, and box and grid both receive the new
      // text.
      if (col != 2) return;
      key = 0;
      edStepList.SetText(Section.ToggleCountKind(bar));
      edStepList.SetSelStart(static_cast<int>(edStepList.Text().size()));
      sgrListEdit.SetCells(2, row, edStepList.Text());
      return;
    case ui::VK_LEFT:
      key = 0;
      // At column 1 the box is placed on the same cell again, and Right does the same at column 4.
      // Up and Down keep the column and leave the choice of row to the section.
      if (edStepList.CheckLeave()) PlaceSectionListEditor(std::max(1, col - 1), row);
      return;
    case ui::VK_RIGHT:
      key = 0;
      if (edStepList.CheckLeave()) PlaceSectionListEditor(std::min(4, col + 1), row);
      return;
    case ui::VK_UP:
      key = 0;
      if (edStepList.CheckLeave()) PlaceSectionListEditor(col, Section.ListRowAbove(row));
      return;
    case ui::VK_DOWN:
      key = 0;
      if (edStepList.CheckLeave()) PlaceSectionListEditor(col, Section.ListRowBelow(row));
      return;
    default:
      return;
  }
}

// Only hides the box; its text has been dealt with by the leave check.
void TOptCal::edStepListExit() { edStepList.SetVisible(false); }

}  // namespace vorn
