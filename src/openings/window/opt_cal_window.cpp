// The formula window: its controls and their places, showing and closing,
// and what the entry model shows through it.
#include "openings/window/opt_cal_window.h"

#include <algorithm>

#include "app/program_tables.h"
#include "app/zatsu_name_file.h"
#include "openings/formula/opt_cal_start.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/gfx/color.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

namespace {

// These tables are indexed by part number minus one. The captions below cover the first eight
// parts; parts 9 to 11 take theirs from ZatsuNames, which the user can edit.
const char* const kPartButtonNames[kOptParts] = {"btF", "btBC",  "btC",  "btG",  "btR", "btS",
                                                 "btW", "btSTR", "btZ1", "btZ2", "btZ3"};
const char* const kPartCaptions[8] = {"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段"};
const char* const kCountNames[kOptParts] = {"edFnum", "edBCnum",  "edCnum",  "edGnum",  "edRnum", "edSnum",
                                            "edWnum", "edStrnum", "edZ1num", "edZ2num", "edZ3num"};
// Earthwork panels and grids by slot 1 ... 10.
const char* const kEarthPanelNames[kOptEarthSlots] = {"pnNegiri", "pnUmemo",  "pnZando", "pnMorido",   "pnSuki",
                                                      "pnSute",   "pnChigyo", "pnRappl", "pnSuteKata", "pnRapplKata"};
const char* const kEarthGridNames[kOptEarthSlots] = {"sgrNegiri",   "sgrUmemo",    "sgrZando",  "sgrMorido",
                                                     "sgrSuki",     "sgrSute",     "sgrChigyo", "sgrRappl",
                                                     "sgrSuteKata", "sgrRapplKata"};
// The earthwork band shows the slots in the order the Enter key runs through
// them.
const int kEarthSlotOrder[kOptEarthSlots] = {1, 2, 3, 4, 9, 7, 6, 8, 5, 10};

constexpr int kRowHeight = 18;
constexpr int kPartButtonWidth = 84;
// The strip starts at 17 and so ends at 55, which leaves three pixels before the grids begin at
// kGridTop, 58. Changing one of these values means checking the others.
constexpr int kStripHeight = 38;  // the cells above the strip's scroll bar
constexpr int kGridTop = 58;

// The "#0" width of the row-number column of every grid.
constexpr int kRowNumberWidth = 26;  // room for the 変更 buttons' text

}  // namespace

// The order of the three calls matters: WireEvents reaches through pointers to buttons, grids and
// editors that BuildControls creates. Filling the window with a project's data waits for FormShow.
TOptCal::TOptCal(ui::TForm* owner, std::string workDir, std::string progDir)
    : ui::TForm("OptCal", owner), WorkDir(std::move(workDir)), ProgDir(std::move(progDir)) {
  SetCaption("計算式");
  SetBounds(0, 0, 1280, 900);
  KeyPreview = true;
  BuildControls();
  WireEvents();
  FormCreate();
}

// Destroying the window hands the part last worked on back to the program's page selection.
TOptCal::~TOptCal() { FormDestroy(); }

// Creates, names and places the controls. The places that depend on the window's size are given
// later by LayOutPanels.
void TOptCal::BuildControls() {
  auto label = [&](ui::TWinControl* parent, const char* text, int left, int top) {
    auto* l = new ui::TLabel(parent, text);  // owned by the parent's lifetime below
    labels_.emplace_back(l);
    l->SetLeft(left);
    l->SetTop(top);
  };

  // Parts: the marker row, the buttons, the counts, the rename buttons.
  pnParts.Name = "pnParts";
  pnParts.SetAlign(ui::alTop);
  pnParts.SetHeight(92);
  pnParts.SetBevelOuter(ui::TPanel::bvNone);
  lblSecShow.Name = "lblSecShow";
  lblSecShow.AutoSize = false;
  lblSecShow.SetAlignment(ui::taCenter);
  lblSecShow.SetFontColor(gfx::clRed);
  lblSecShow.SetBounds(4, 2, kPartButtonWidth, 16);
  for (int p = 0; p < kOptParts; ++p) {
    PartButtons[p] = std::make_unique<ui::TButton>(&pnParts, p < 8 ? kPartCaptions[p] : ZatsuNames[p - 8].str());
    PartButtons[p]->Name = kPartButtonNames[p];
    // Each part takes a column of 84 pixels and a gap of 2. Part 9, with p = 8, stands at 4 + 8 *
    // 86 = 692, and its count box has the same left edge.
    PartButtons[p]->SetBounds(4 + p * (kPartButtonWidth + 2), 18, kPartButtonWidth, 24);
    CountEdits[p] = std::make_unique<ui::TEdit>(&pnParts);
    CountEdits[p]->Name = kCountNames[p];
    // The counts are output, written by ShowCounts, so they cannot be edited and are passed over
    // by the Tab key.
    CountEdits[p]->SetReadOnly(true);
    CountEdits[p]->TabStop = false;
    CountEdits[p]->SetBounds(4 + p * (kPartButtonWidth + 2), 44, kPartButtonWidth, 22);
  }
  ui::TButton* renames[3] = {&BitBtn1, &BitBtn2, &BitBtn3};
  for (int k = 0; k < 3; ++k) {
    renames[k]->Name = "BitBtn" + std::to_string(k + 1);
    renames[k]->SetHint("部位名の変更");
    // Only the three parts with editable names have a rename button. The index 8 + k puts each one
    // under its own part, the first at 692.
    renames[k]->SetBounds(4 + (8 + k) * (kPartButtonWidth + 2), 68, kPartButtonWidth, 22);
  }
  edBuiName.Name = "edBuiName";
  edBuiName.SetVisible(false);

  // Entry head.
  pnHead.Name = "pnHead";
  pnHead.SetAlign(ui::alTop);
  pnHead.SetHeight(120);
  pnHead.SetBevelOuter(ui::TPanel::bvNone);
  struct HeadField {
    ui::TWinControl* control;
    const char* name;
    const char* caption;
    int width;
  };
  // The fields stand in one row in this order, each starting 6 pixels after the one before: No at
  // 4, the name at 4 + 44 + 6 = 54, the multiplier at 130. Adding or widening a field shifts all
  // that follow; at present the memo ends at 1228, inside the 1280 of the window.
  const HeadField fields[] = {{&edNumOpt, "edNumOpt", "No", 44},     {&edName, "edName", "名称", 70},
                              {&edMember, "edMember", "倍数", 44},   {&cbFromFL, "cbFromFL", "何階から", 96},
                              {&cbToFL, "cbToFL", "何階まで", 96},   {&edNumeralA, "edNumeralA", "A=", 70},
                              {&edNumeralB, "edNumeralB", "B=", 70}, {&edNumeralC, "edNumeralC", "C=", 70},
                              {&edAnchor, "edAnchor", "定", 40},     {&edJoint, "edJoint", "継", 40},
                              {&edyocho, "edyocho", "余", 40},       {&edGas, "edGas", "圧", 52},
                              {&edMemo, "edMemo", "メ モ", 420}};
  int x = 4;
  for (const HeadField& f : fields) {
    f.control->Name = f.name;
    label(&pnHead, f.caption, x, 2);
    f.control->SetBounds(x, 18, f.width, 24);
    x += f.width + 6;
  }
  edNumOpt.SetReadOnly(true);
  edNumOpt.TabStop = false;
  edMember.SetMaxLength(3);
  for (ui::TEdit* e : {&edNumeralA, &edNumeralB, &edNumeralC}) e->SetMaxLength(6);
  for (ui::TEdit* e : {&edAnchor, &edJoint, &edyocho}) e->SetMaxLength(3);
  edGas.SetMaxLength(4);
  edMemo.SetMaxLength(100);
  edMemo.SetImeMode(true);
  // The comparison opens the input method for the name alone and keeps it closed in the number
  // fields, so digits arrive as typed. The memo was given its own setting above.
  for (ui::TEdit* e :
       {&edName, &edMember, &edNumeralA, &edNumeralB, &edNumeralC, &edAnchor, &edJoint, &edyocho, &edGas})
    e->SetImeMode(e == &edName);

  struct Place {
    ui::TControl* control;
    const char* name;
    int left, top, width, height;
  };
  const Place places[] = {{&btNext, "btNext", 4, 48, 170, 28},
                          {&btBack, "btBack", 178, 48, 150, 28},
                          {&btFore, "btFore", 332, 48, 150, 28},
                          {&btREinput, "btREinput", 486, 48, 60, 28},
                          {&btnIni, "btnIni", 550, 48, 70, 28},
                          {&btnErase, "btnErase", 624, 48, 70, 28},
                          {&Button1, "Button1", 698, 48, 70, 28},
                          {&bnToList, "bnToList", 772, 48, 180, 28},
                          {&cbCopyOpt, "cbCopyOpt", 4, 84, 300, 24},
                          {&ComboBox1, "ComboBox1", 312, 84, 170, 24},
                          {&RadioGroup1, "RadioGroup1", 490, 78, 250, 38},
                          {&Button2, "Button2", 748, 84, 204, 28}};
  for (const Place& p : places) {
    p.control->Name = p.name;
    p.control->SetBounds(p.left, p.top, p.width, p.height);
  }
  // This button gets no place in the table, because bnToListClick cuts it out of the width of
  // bnToList when the section pane opens.
  bnToFormula.Name = "bnToFormula";
  bnToFormula.SetVisible(false);
  cbCopyOpt.SetText("同部位間コピー");
  // The items follow the order of the part buttons, so item p stands for part p + 1.
  for (int p = 0; p < kOptParts; ++p) ComboBox1.Items.Add(p < 8 ? kPartCaptions[p] : ZatsuNames[p - 8].str());
  ComboBox1.SetText("コピー元部位選択");
  RadioGroup1.SetColumns(2);
  RadioGroup1.Items.Add("追加コピー");
  RadioGroup1.Items.Add("上書きコピー");
  RadioGroup1.SetItemIndex(0);

  // Formula band.
  pnFormula.Name = "pnFormula";
  pnFormula.SetAlign(ui::alTop);
  // Comes to 58 + 15 * 18 + 10 = 338 pixels, room for about fifteen rows including the heading.
  // The concrete, formwork and rebar grids have more rows than that.
  pnFormula.SetHeight(kGridTop + 15 * kRowHeight + 10);  // the grids scroll
  pnFormula.SetBevelOuter(ui::TPanel::bvNone);
  const std::pair<ui::TPanel*, const char*> bandPanels[] = {
      {&pnConCal, "pnConCal"}, {&pnKataCal, "pnKataCal"}, {&pnIronCal, "pnIronCal"}, {&pnGas, "pnGas"}};
  for (const auto& [panel, name] : bandPanels) {
    panel->Name = name;
    panel->SetBevelOuter(ui::TPanel::bvNone);
  }
  lblConName.Name = "lblConName";
  lblConName.SetCaption("【コンクリ種類】＊マークは各階の仕様通り");
  lblConName.SetLeft(24);
  lblKataName.Name = "lblKataName";
  lblKataName.SetCaption("階段、雑部では壁仕様を参照");
  lblKataName.SetLeft(24);
  const std::pair<ui::TPanel*, const char*> arrows[] = {
      {&Panel6, "Panel6"}, {&Panel7, "Panel7"}, {&Panel9, "Panel9"}, {&Panel10, "Panel10"}};
  for (const auto& [panel, name] : arrows) {
    panel->Name = name;
    // Panel6 and Panel9 stand to the left of their type strips and Panel7 and Panel10 to the
    // right, which decides the arrow each one shows.
    panel->SetCaption(panel == &Panel6 || panel == &Panel9 ? "←" : "→");
  }
  sgrConName.Name = "sgrConName";
  sgrKataName.Name = "sgrKataName";
  sgrConCal.Name = "sgrConCal";
  sgrKataCal.Name = "sgrKataCal";
  sgrIronCal.Name = "sgrIronCal";
  sgrGas.Name = "sgrGas";
  btConMemo.Name = "btConMemo";
  btKataMemo.Name = "btKataMemo";
  btIronMemo.Name = "btIronMemo";

  // Earthwork band.
  pnEarth.Name = "pnEarth";
  pnEarth.SetAlign(ui::alClient);
  pnEarth.SetBevelOuter(ui::TPanel::bvNone);
  // The arrays count from 0 and the slots from 1, so the button of array place 0 is named btChg1.
  // Grid and button are children of the slot's panel and move with it.
  for (int s = 0; s < kOptEarthSlots; ++s) {
    EarthPanels[s] = std::make_unique<ui::TPanel>(&pnEarth);
    EarthPanels[s]->Name = kEarthPanelNames[s];
    EarthPanels[s]->SetBevelOuter(ui::TPanel::bvNone);
    EarthGrids[s] = std::make_unique<ui::TStringGrid>(EarthPanels[s].get());
    EarthGrids[s]->Name = kEarthGridNames[s];
    ChgButtons[s] = std::make_unique<ui::TButton>(EarthPanels[s].get(), "変更");
    ChgButtons[s]->Name = "btChg" + std::to_string(s + 1);
    ChgButtons[s]->SetHint("クリック・・・入力項目の変更");
  }
  lbxChgBuzai.Name = "lbxChgBuzai";
  lbxChgBuzai.SetVisible(false);
  lbxSlitType.Name = "lbxSlitType";
  lbxSlitType.SetVisible(false);

  // The inline editors, one per grid, in the grid's panel.
  for (int code = 1; code <= kOptGridCount; ++code) {
    ui::TStringGrid* grid = Grid(code);
    // The earthwork grids must exist before this loop, as Grid returns them by code. The editor
    // gets the same parent as its grid, so that both are placed in the same coordinates. The array
    // is indexed by the grid code itself, starting at 1.
    GridEditors[code] = std::make_unique<ui::TEdit>(grid->Parent());
    GridEditors[code]->Name = "edGrid" + std::to_string(code);
    GridEditors[code]->SetVisible(false);
    GridEditors[code]->TabStop = false;
  }

  pnListBase.Name = "pnListBase";
  BuildSectionPane();
}

// Connects the controls to their handlers. Loop values are captured by value, because the handlers
// run long after the loops have ended, and the indices become part and slot numbers by adding 1.
void TOptCal::WireEvents() {
  OnShow = [this](ui::TObject*) { FormShow(); };
  OnActivate = [this](ui::TObject*) { FormActivate(); };
  // The proportions of the bands hold at every size of the window.
  OnResize = [this](ui::TObject*) {
    // Without a current part there is nothing to lay out yet; FormShow calls LayOutPanels itself
    // after it has chosen the part.
    if (Model.CurPart != 0) LayOutPanels();
  };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnKeyPress = [this](ui::TObject*, char& key) { FormKeyPress(key); };

  for (int p = 0; p < kOptParts; ++p) PartButtons[p]->OnClick = [this, p](ui::TObject*) { btFClick(p + 1); };
  btNext.OnClick = [this](ui::TObject*) { btNextClick(); };
  btBack.OnClick = [this](ui::TObject*) { btBackClick(); };
  btFore.OnClick = [this](ui::TObject*) { btForeClick(); };
  btnIni.OnClick = [this](ui::TObject*) { btnIniClick(); };
  btnErase.OnClick = [this](ui::TObject*) { btnEraseClick(); };
  btREinput.OnClick = [this](ui::TObject*) { btREinputClick(); };
  Button1.OnClick = [this](ui::TObject*) { Button1Click(); };

  for (ui::TWinControl* field : {static_cast<ui::TWinControl*>(&edName), static_cast<ui::TWinControl*>(&edMember),
                                 static_cast<ui::TWinControl*>(&cbFromFL), static_cast<ui::TWinControl*>(&cbToFL),
                                 static_cast<ui::TWinControl*>(&edNumeralA), static_cast<ui::TWinControl*>(&edNumeralB),
                                 static_cast<ui::TWinControl*>(&edNumeralC), static_cast<ui::TWinControl*>(&edAnchor),
                                 static_cast<ui::TWinControl*>(&edJoint), static_cast<ui::TWinControl*>(&edyocho),
                                 static_cast<ui::TWinControl*>(&edGas), static_cast<ui::TWinControl*>(&edMemo)}) {
    // One handler serves all head fields and is told which one by the captured pointer. The
    // pointer stays good because the fields are members of the window that owns the handler.
    field->OnKeyDown = [this, field](ui::TObject*, int& key, ui::TShiftState shift) {
      HeadKeyDown(*field, key, shift);
    };
  }
  for (ui::TEdit* e :
       {&edName, &edMember, &edNumeralA, &edNumeralB, &edNumeralC, &edAnchor, &edJoint, &edyocho, &edGas})
    e->OnExit = [this](ui::TObject*) { edNameExit(); };
  // What was typed into a head field is stored on every way out, as on Enter;
  // Esc gives it up, and the stored head shows again.
  for (ui::TWinControl* field : {static_cast<ui::TWinControl*>(&edName), static_cast<ui::TWinControl*>(&edMember),
                                 static_cast<ui::TWinControl*>(&cbFromFL), static_cast<ui::TWinControl*>(&cbToFL),
                                 static_cast<ui::TWinControl*>(&edNumeralA), static_cast<ui::TWinControl*>(&edNumeralB),
                                 static_cast<ui::TWinControl*>(&edNumeralC), static_cast<ui::TWinControl*>(&edAnchor),
                                 static_cast<ui::TWinControl*>(&edJoint), static_cast<ui::TWinControl*>(&edyocho),
                                 static_cast<ui::TWinControl*>(&edGas), static_cast<ui::TWinControl*>(&edMemo)}) {
    // Storing happens in the leave check and not in OnExit, since only the check can refuse: false
    // keeps the user in the field.
    field->OnLeaveCheck = [this, field](ui::TObject*, bool& accept) { accept = StoreHeadField(*field); };
    field->OnShowStored = [this](ui::TObject*) { Model.ShowEntryHead(); };
  }
  cbFromFL.OnExit = [this](ui::TObject*) { cbFromFLExit(); };
  cbToFL.OnExit = [this](ui::TObject*) { cbToFLExit(); };
  edMemo.OnExit = [this](ui::TObject*) { edMemoExit(); };

  // All grids, formula and earthwork alike, share one set of handlers that receive the grid code.
  // A new grid therefore needs a code that Grid and GridEditor can answer, and no handlers of its
  // own.
  for (int code = 1; code <= kOptGridCount; ++code) {
    ui::TStringGrid* grid = Grid(code);
    grid->OnClick = [this, code](ui::TObject*) { sgrConCalClick(code); };
    // The inline editor is a separate control lying over the grid and does not scroll with it, so
    // each scroll has to be followed up.
    grid->OnTopLeftChanged = [this, code](ui::TObject*) { FollowGridScroll(code); };
    grid->OnKeyDown = [this, code](ui::TObject*, int& key, ui::TShiftState shift) {
      sgrConCalKeyDown(code, key, shift);
    };
    ui::TEdit* editor = GridEditor(code);
    editor->OnKeyDown = [this, code](ui::TObject*, int& key, ui::TShiftState shift) {
      edGrid1KeyDown(code, key, shift);
    };
    editor->OnExit = [this, code](ui::TObject*) { edGrid1Exit(code); };
    editor->OnLeaveCheck = [this, code](ui::TObject*, bool& accept) {
      accept = StoreCellEditor(code);
      // A refused cell the wheel took out of sight comes back to be mended.
      if (!accept && Grid(code)->CellRect(EditCol, EditRow).Width() <= 0) Grid(code)->SetTopRow(EditRow);
    };
    // Esc gives up what was typed: the editor shows the cell as stored.
    editor->OnShowStored = [this, code, editor](ui::TObject*) {
      // EditCol and EditRow name the cell being edited. The grid still holds the stored text, so
      // copying it back undoes the typing.
      editor->SetText(Grid(code)->Cells(EditCol, EditRow));
    };
  }
  btConMemo.OnClick = [this](ui::TObject*) { btConMemoClick(); };
  btKataMemo.OnClick = [this](ui::TObject*) { btKataMemoClick(); };
  btIronMemo.OnClick = [this](ui::TObject*) { btIronMemoClick(); };
  Panel6.OnClick = [this](ui::TObject*) { Panel6Click(); };
  Panel7.OnClick = [this](ui::TObject*) { Panel7Click(); };
  Panel9.OnClick = [this](ui::TObject*) { Panel9Click(); };
  Panel10.OnClick = [this](ui::TObject*) { Panel10Click(); };
  for (int s = 0; s < kOptEarthSlots; ++s) ChgButtons[s]->OnClick = [this, s](ui::TObject*) { btChgNClick(s + 1); };
  lbxChgBuzai.OnClick = [this](ui::TObject*) { lbxChgBuzaiClick(); };
  WireCopyEvents();
  lbxSlitType.OnClick = [this](ui::TObject*) { lbxSlitTypeClick(); };
}

// Turns a grid code into its grid, or into null for a code that has none. The function is const so
// that reading functions can use it, and the cast allows it to return the member grids for
// changing.
ui::TStringGrid* TOptCal::Grid(int code) const {
  auto* self = const_cast<TOptCal*>(this);
  switch (code) {
    case kGridConcrete:
      return &self->sgrConCal;
    case kGridFormwork:
      return &self->sgrKataCal;
    case kGridRebar:
      return &self->sgrIronCal;
    case kGridWeld:
      return &self->sgrGas;
    default:
      break;
  }
  // Slots count from 1; an answer below 1 means that the code is not an earthwork grid either.
  const int slot = SlotOfGrid(code);
  return slot >= 1 ? EarthGrids[slot - 1].get() : nullptr;
}

// The range test comes first because the code is used directly as the array index.
ui::TEdit* TOptCal::GridEditor(int code) const {
  return code >= 1 && code <= kOptGridCount ? GridEditors[code].get() : nullptr;
}

// The reverse of Grid and GridEditor: a grid and the editor lying on it give the same code, and 0
// means the control is neither.
int TOptCal::GridCodeOf(const ui::TObject* control) const {
  for (int code = 1; code <= kOptGridCount; ++code)
    if (Grid(code) == control || GridEditor(code) == control) return code;
  return 0;
}

// Only codes 1 to 3 can have their memo column shown. Any other code answers false before the
// array is read.
bool TOptCal::MemoShown(int code) const { return code >= 1 && code <= 3 && memoShown_[code]; }

// ---- Creation, showing, closing
// ---------------------------------------------------

void TOptCal::FormCreate() { ReadShiyoTypeCopy(WorkDir, Model.ShiyoTypeCopy); }

// Prepares a fresh session each time the window is shown. The grids and lists are set up first,
// then the part is chosen and the panels laid out, and the stored entries are loaded last, because
// loading and moving to an entry write into those grids and lists.
void TOptCal::FormShow() {
  // Clearing the flag lets FormClose save again after this showing.
  closed_ = false;
  ZatsuNamesEdited = false;
  memoShown_ = {};
  for (int code = 1; code <= kOptGridCount; ++code) GridEditor(code)->SetVisible(false);
  edBuiName.SetVisible(false);
  // The names are read again here because they may have changed since the buttons were created.
  for (int k = 0; k < 3; ++k) PartButtons[8 + k]->SetCaption(ZatsuNames[k].str());

  Model.CurGrid = kGridBuilding;
  Model.FillChgBuzaiItems();
  SetUpGrids();
  lbxChgBuzai.Items.Clear();
  // Copies what Model.FillChgBuzaiItems has just put together, so that call has to stay before
  // this loop.
  for (const std::string& item : Model.ChgBuzaiItems) lbxChgBuzai.Items.Add(item);
  ReadSlitTypes();
  FillTypeStrips();
  CloseItemLists();
  Model.CurGrid = kGridConcrete;
  SectionType = 1;

  SetCaption("計算式  (" + Bukken.Build.str() + ")");
  Model.CurPart = OptPartOfListKind(ListPageKind);
  // Only the parts from 8 on have a section, the same limit that bnToListClick tests.
  bnToList.SetEnabled(Model.CurPart >= 8);

  // Maximising comes before the layout, as LayOutPanels measures the client area.
  SetWindowState(ui::wsMaximized);
  LayOutPanels();
  ReadWorkJointStrings(WorkDir);

  // The floors must be in both lists before an entry is shown, because ShowHead selects floors by
  // their position in the list.
  FillFloorLists();
  Model.ShowCurrentPart();
  Model.LoadOptionData(WorkDir);
  Model.GoToNewEntry();
}

void TOptCal::FormActivate() {
  // The floor lists follow the project's floors each time the window comes
  // back.
  const int from = cbFromFL.ItemIndex();
  const int to = cbToFL.ItemIndex();
  FillFloorLists();
  // Refilling the lists loses their selection, so it was saved above and is put back here. The
  // flag marks this as the program showing a value, as in ShowHead, and not as a choice by the
  // user.
  showingHead_ = true;
  cbFromFL.SetItemIndex(from);
  cbToFL.SetItemIndex(to);
  showingHead_ = false;
}

// The floors are listed from the top down. With FloorCount 3, items 0, 1 and 2 are FloorNames 3, 2
// and 1; index 0 is not listed. No more than 100 floors are offered, and with no floors the lists
// stay empty.
void TOptCal::FillFloorLists() {
  for (ui::TComboBox* box : {&cbFromFL, &cbToFL}) {
    box->Items.Clear();
    for (int i = 0; i < FloorCount && i < 100; ++i) box->Items.Add(FloorNames[FloorCount - i].str());
  }
}

// Saves the entries and the part names. The flag makes a second close during the same showing do
// nothing, so the files are not written twice and the question is not repeated.
void TOptCal::FormClose() {
  if (closed_) return;
  closed_ = true;
  Model.CloseEntries(WorkDir);
  WriteZatsuNameFile(WorkDir + kZatsuNameFile);
  // The project's copy has been written in any case. The shared copy in the program directory is
  // written only if names were edited and the user agrees; the && keeps the question from
  // appearing otherwise.
  if (ZatsuNamesEdited && ui::MessageDlg("雑部の名称が編集されています。共有データとしても保存しますか？",
                                         ui::mtWarning, ui::mbYesNo) == ui::mrYes)
    WriteZatsuNameFile(ProgDir + kZatsuNameFile);
}

// The counterpart of OptPartOfListKind in FormShow: the part is turned back into a page kind, with
// the present kind passed along as the second argument.
void TOptCal::FormDestroy() { ListPageKind = ListKindOfOptPart(Model.CurPart, ListPageKind); }

// The list is emptied first. A missing file simply leaves it empty, while one that cannot be read
// gives a message, and the window goes on without slit types.
void TOptCal::ReadSlitTypes() {
  lbxSlitType.Items.Clear();
  const std::string path = WorkDir + "ComplexSlitTypeV1.vrn";
  if (!pfs::FileExists(path)) return;
  try {
    // The whole file is read before the first name is added, so a failure while reading leaves the
    // list empty and not half filled.
    for (const ShortString<20>& name : pfs::ReadCountedFile<ShortString<20>>(path, 9999))
      lbxSlitType.Items.Add(name.str());
  } catch (const pfs::RecordFileError&) {
    ShowMessage("ComplexSlitTypeV1.vrn を読めません。スリットの種類は選べません。");
  }
}

// ---- Layout
// ----------------------------------------------------------------------

void TOptCal::SetUpGrids() {
  // The number of headings also sets the number of columns, so a column is added by adding its
  // heading here and its width in LayOutPanels.
  struct Setup {
    ui::TStringGrid* grid;
    int rows;
    std::vector<const char*> headings;
  };
  const Setup setups[] = {{&sgrConCal, 20, {"", "種", "コンクリ計算式", "倍数", "結果", "メモ"}},
                          {&sgrKataCal, 20, {"", "種", "型枠計算式", "倍数", "結果", "メモ"}},
                          {&sgrIronCal, 30, {"", "径", "鉄筋計算式", "定", "継", "余", "本数", "結果", "メモ"}},
                          {&sgrGas, 10, {"", "径", "圧接数"}}};
  auto setUp = [&](ui::TStringGrid& g, int rows, const std::vector<const char*>& headings) {
    g.SetColCount(static_cast<int>(headings.size()));
    // One row more than the input rows, for the headings: 20 concrete rows make a grid of 21.
    g.SetRowCount(rows + 1);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(kRowHeight);
    for (std::size_t c = 0; c < headings.size(); ++c) g.SetCells(static_cast<int>(c), 0, headings[c]);
    // Numbers below 10 get a leading blank so that they line up with the two-digit ones.
    for (int r = 1; r <= rows; ++r) g.SetCells(0, r, r < 10 ? " " + std::to_string(r) : std::to_string(r));
    g.SetHint("[Shift]+[DEL]で一行削除できます。");
    g.SetCol(1);
    g.SetRow(1);
  };
  for (const Setup& s : setups) setUp(*s.grid, s.rows, s.headings);
  for (int s = 0; s < kOptEarthSlots; ++s) setUp(*EarthGrids[s], kOptEarthRows, {"", "", "倍数", "結果"});
}

// Places everything that depends on the window's size, at showing and at each resize. Widths below
// 800 are treated as 800, so the columns keep a usable size in a narrow window.
void TOptCal::LayOutPanels() {
  const int width = std::max(ClientWidth(), 800);
  pnParts.SetWidth(width);
  // The rebar panel takes 32 % of the formula band, the welds 10 %, the
  // concrete and formwork panels share the rest.
  const int iron = width * 32 / 100;
  const int gas = width * 10 / 100;
  // At a width of 1280 the rebar panel gets 409 and the welds 128, which leaves 743, or 371 for
  // each of the other two. The pixel lost in halving goes to the weld panel, which takes the
  // remainder, 1280 - 742 - 409 = 129, so the band is filled to its edge.
  const int con = (width - iron - gas) / 2;
  const int height = pnFormula.Height();
  pnConCal.SetBounds(0, 0, con, height);
  pnKataCal.SetBounds(con, 0, con, height);
  pnIronCal.SetBounds(2 * con, 0, iron, height);
  pnGas.SetBounds(2 * con + iron, 0, width - 2 * con - iron, height);

  auto placeStrip = [&](ui::TPanel& panel, ui::TPanel& left, ui::TStringGrid& strip, ui::TPanel& right,
                        ui::TLabel& caption) {
    // In a panel of 371 the usable width is 367: the arrows take 22 at each end, and the strip
    // gets the 323 between them.
    const int w = panel.Width() - 4;
    caption.SetTop(1);
    left.SetBounds(0, 17, 22, kStripHeight);
    strip.SetBounds(22, 17, w - 44, kStripHeight);
    right.SetBounds(w - 22, 17, 22, kStripHeight);
  };
  placeStrip(pnConCal, Panel6, sgrConName, Panel7, lblConName);
  placeStrip(pnKataCal, Panel9, sgrKataName, Panel10, lblKataName);

  auto placeGrid = [&](ui::TStringGrid& g, int left, int top, int w, int h, const std::vector<int>& widths) {
    g.SetBounds(left, top, w, h);
    for (std::size_t c = 0; c < widths.size(); ++c) g.SetColWidths(static_cast<int>(c), widths[c]);
  };
  const int gridHeight = height - kGridTop - 2;
  for (ui::TStringGrid* g : {&sgrConCal, &sgrKataCal}) {
    const int w = con - 4;
    // The formula column takes what the fixed columns leave, but at least 60. With w = 367 that is
    // 367 - 26 - 26 - 50 - 70 - 24 = 171, and the 24 pixels stay free at the right.
    const int formula = std::max(60, w - kRowNumberWidth - 26 - 50 - 70 - 24);
    placeGrid(*g, 0, kGridTop, w, gridHeight, {kRowNumberWidth, 26, formula, 50, 70, 0});
  }
  {
    const int w = iron - 4;
    const int formula = std::max(60, w - kRowNumberWidth - 40 - 3 * 22 - 50 - 70 - 24);
    placeGrid(sgrIronCal, 0, kGridTop, w, gridHeight, {kRowNumberWidth, 40, formula, 22, 22, 22, 50, 70, 0});
  }
  {
    const int w = pnGas.Width() - 4;
    // The lower limit counts in narrow panels: with w = 125 the remainder is 125 - 26 - 44 - 24 =
    // 31, so the column is widened to 40.
    placeGrid(sgrGas, 0, kGridTop, w, gridHeight, {kRowNumberWidth, 44, std::max(40, w - kRowNumberWidth - 44 - 24)});
  }
  // The ﾒﾓ buttons lie on the corner cell of their grids.
  for (auto [button, grid] :
       {std::pair{&btConMemo, &sgrConCal}, std::pair{&btKataMemo, &sgrKataCal}, std::pair{&btIronMemo, &sgrIronCal}}) {
    // The button has the size of the corner cell and overlaps the grid, so it must also be brought
    // to the front.
    button->SetBounds(grid->Left() + 1, grid->Top() + 1, kRowNumberWidth, kRowHeight);
    button->BringToFront();
  }

  // Each earthwork panel takes one fifth of its row.
  const int earthHeight = pnEarth.ClientHeight();
  const int cellW = width / 5;
  const int cellH = earthHeight / 2;
  for (int k = 0; k < kOptEarthSlots; ++k) {
    // k is the place on the screen and s the array index of the slot shown there. Place 4, the end
    // of the upper row, shows slot 9, and place 5, the start of the lower row, shows slot 7.
    // Panels, grids and buttons must all be taken by s.
    const int s = kEarthSlotOrder[k] - 1;
    EarthPanels[s]->SetBounds((k % 5) * cellW, (k / 5) * cellH, cellW, cellH);
    const int w = cellW - 4;
    placeGrid(*EarthGrids[s], 0, 0, w, cellH - 2,
              {kRowNumberWidth, std::max(60, w - kRowNumberWidth - 56 - 70 - 24), 56, 70});
    ChgButtons[s]->SetBounds(1, 1, kRowNumberWidth, kRowHeight);
    ChgButtons[s]->BringToFront();
  }
}

// Fills the two strips of type names above the concrete and formwork grids. Their columns are
// counted differently, so a strip column cannot be turned into a type number in the same way for
// both.
void TOptCal::FillTypeStrips() {
  auto setUp = [](ui::TStringGrid& strip, int cols) {
    strip.SetRowCount(1);
    strip.SetFixedRows(0);
    strip.SetColCount(cols);
    strip.SetFixedCols(1);
    strip.SetDefaultRowHeight(18);
    strip.SetDefaultColWidth(96);
    strip.SetColWidths(0, 0);
    // The old texts must go, because the loops below stop early and would leave names from a
    // former project in the later cells.
    strip.ClearCells();
  };
  // Cell 1 is the specification's own kind, cells 2 ... the kinds 1 ... 100.
  setUp(sgrConName, 102);
  sgrConName.SetCells(1, 0, "*.仕様通り");
  for (int n = 1; n <= 100; ++n) {
    const std::string name = Model.ShiyoTypeCopy.ConTypeNames[n - 1].str();
    // The first empty name ends the list; a name stored after a gap does not appear.
    if (name.empty()) break;
    // Kind n stands in column n + 1, as column 1 is taken by the specification's own kind. With
    // column 0 hidden, 100 kinds need 102 columns.
    sgrConName.SetCells(n + 1, 0, std::to_string(n) + "." + name);
  }
  // The formwork strip has no cell for the specification, so type n stands in column n and 101
  // columns are enough.
  setUp(sgrKataName, 101);
  for (int n = 1; n <= 100; ++n) {
    const std::string name = KataNames[n - 1].str();
    if (name.empty()) break;
    sgrKataName.SetCells(n, 0, std::to_string(n) + "." + name);
  }
  sgrConName.SetLeftCol(1);
  sgrKataName.SetLeftCol(1);
}

// ---- The view
// --------------------------------------------------------------------

void TOptCal::ShowMessage(const std::string& text) { ui::ShowMessage(text); }

// Closing the box in any other way than with OK counts as a refusal.
bool TOptCal::ConfirmWarning(const std::string& text) {
  return ui::MessageDlg(text, ui::mtWarning, ui::mbOKCancel) == ui::mrOk;
}

// An unknown grid code reads as an empty text, and SetCellText ignores one, so callers need not
// test the code first.
std::string TOptCal::CellText(int grid, int col, int row) const {
  const ui::TStringGrid* g = Grid(grid);
  return g ? g->Cells(col, row) : std::string();
}

void TOptCal::SetCellText(int grid, int col, int row, const std::string& text) {
  if (ui::TStringGrid* g = Grid(grid)) g->SetCells(col, row, text);
}

void TOptCal::ScrollGridsHome() {
  // Row 1 is the first row below the fixed headings. Every code in this range has a grid, so the
  // result is used without a test.
  for (int code = 1; code <= kOptGridCount; ++code) Grid(code)->SetTopRow(1);
}

// Shows a whole entry head at once. The flag is raised around the assignments so that code
// reacting to changes in the fields can tell them from the user's input; a field added here must
// be set before the flag is cleared.
void TOptCal::ShowHead(const TOptHeadTexts& head) {
  showingHead_ = true;
  edNumOpt.SetText(head.Number);
  edName.SetText(head.Name);
  edMember.SetText(head.Multiplier);
  cbFromFL.SetItemIndex(head.FromItem);
  cbToFL.SetItemIndex(head.ToItem);
  edNumeralA.SetText(head.A);
  edNumeralB.SetText(head.B);
  edNumeralC.SetText(head.C);
  edAnchor.SetText(head.Anchor);
  edJoint.SetText(head.Joint);
  edyocho.SetText(head.Extra);
  edGas.SetText(head.Gas);
  edMemo.SetText(head.Memo);
  showingHead_ = false;
}

std::string TOptCal::NameText() const { return edName.Text(); }

void TOptCal::ShowCounts(const std::array<std::string, 11>& texts) {
  for (int p = 0; p < kOptParts; ++p) CountEdits[p]->SetText(texts[p]);
}

void TOptCal::ShowCurrentPart(int part) {
  // The part is used as an array index just below, so a value outside the known parts leaves the
  // marker where it was.
  if (part < 1 || part > kOptParts) return;
  // The marker stands above the part's button and repeats its caption.
  ui::TButton& button = *PartButtons[part - 1];
  lblSecShow.SetBounds(button.Left(), 2, button.Width(), 16);
  lblSecShow.SetCaption(button.Caption());
}

void TOptCal::FocusName() {
  // The focus is given only to a box that can take it; a disabled or hidden one is passed over
  // without a message.
  if (edName.Enabled() && edName.Visible()) edName.SetFocus();
}

// The window lives only for this call. ShowModal returns when it is closed, and its destructor
// then sets ListPageKind, so the caller finds the last part's page kind after the return.
void ShowOptCal(ui::TForm* owner, const std::string& workDir, const std::string& progDir) {
  TOptCal form(owner, workDir, progDir);
  form.ShowModal();
}

}  // namespace vorn
