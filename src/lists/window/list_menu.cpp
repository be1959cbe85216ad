/*
 * Builds the list window once, in its constructor, and then serves the list logic, which addresses
 * controls by name rather than by member. BuildPages makes the panels of the eight pages and
 * records them in Places; NameControls enters these and the window's own controls in named_. After
 * that the handlers are wired. The view methods at the end all work alike: they look a name up in
 * named_, cast to the kind of control they can serve, and do nothing or return an empty value when
 * the name or the kind does not fit.
 */
#include "lists/window/list_menu.h"

#include "lists/list_entry_access.h"
#include "lists/list_entry_display.h"
#include "lists/window/joint_marks.h"
#include "lists/window/member_overview_opener.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

// The sheet is split into a bar on top, a bar at the bottom, the additional bars at the right and
// the body in what remains. The body is split again, with left and pics as its children, so
// changing the width of left or the height of pics moves nothing outside the body.
TListPagePanels::TListPagePanels(ui::TTabSheet* sheet)
    : main(sheet), sub(sheet), add(sheet), addC(&add), addK(&add), addT(&add), body(sheet), left(&body), pics(&body) {
  main.SetAlign(ui::alTop);
  main.SetHeight(64);
  sub.SetAlign(ui::alBottom);
  sub.SetHeight(36);
  add.SetAlign(ui::alRight);
  add.SetWidth(300);
  addC.SetAlign(ui::alTop);
  addK.SetAlign(ui::alTop);
  addT.SetAlign(ui::alClient);
  body.SetAlign(ui::alClient);
  left.SetAlign(ui::alLeft);
  left.SetWidth(300);
  pics.SetAlign(ui::alBottom);
  pics.SetHeight(170);
}

// The order of the steps matters: the edShow boxes and the pages must exist before NameControls,
// which dereferences the former and copies the latter, and the wiring that finds controls by name
// comes after that.
TListMenu::TListMenu(ui::TForm* owner, std::string workDir) : ui::TForm("ListMenu", owner) {
  Lists.WorkDir = std::move(workDir);
  SetCaption("リスト部");
  SetBounds(0, 0, 1280, 900);
  // The form sees each key before the focused control does, which FormKeyDown and FormKeyPress
  // need to act in every field.
  KeyPreview = true;
  // Esc switches the 追加部 edit mode, in every field but the name combo,
  // once the field holds no edit: Esc on a text typed there, or just
  // refused, gives that text up first and stores nothing typed.
  SetEscapeJob(ui::TEscapeJob::LeavesField);
  // In the name combo Esc only gives up a name typed there, the window's
  // own way (the caret behind a new entry's prefix, FormKeyDown).
  cbLstName.SetEscapeJob(ui::TEscapeJob::GivesUpEntry);
  pcListControl.SetAlign(ui::alClient);
  tsVoid.SetTabVisible(false);
  // Boxes that show the headings of the slab bars: nothing is typed into them.
  for (int k = 1; k <= 13; ++k) {
    // The boxes are numbered from 1 to match their names, edShow1 to edShow13; slot 0 is not
    // filled here.
    edShow[static_cast<std::size_t>(k)] = std::make_unique<ui::TEdit>(this);
    edShow[static_cast<std::size_t>(k)]->SetReadOnly(true);
  }
  BuildPages();
  NameControls();
  BuildPageControls();
  // The char picks what DrawJointMark paints; the 0 for pnJoint selects the joint sign instead of
  // a letter.
  const std::pair<ui::TPaintBox*, char> marks[] = {
      {&pnJointL, 'L'}, {&pnJointS, 'S'}, {&pnJointW, 'W'}, {&pnJointH, 'H'}, {&pnJoint, 0}};
  for (const auto& [box, letter] : marks) {
    // With 16 pixels of height, DrawJointMark sets its letters 16 - 4 = 12 pixels high.
    box->SetHeight(16);
    // Box and letter are captured as copies because the handler runs at paint time, long after the
    // loop variables and the marks table are gone.
    box->OnPaint = [box = box, letter = letter](ui::TObject*) {
      DrawJointMark(box->Canvas(), box->Width(), box->Height(), letter);
    };
  }
  for (ui::TStringGrid* g : {&sgrSize, &sgrSizeE, &sgrIron, &sgrExtra, &sgrAddC, &sgrAddK, &sgrAddT}) {
    g->SetFixedCols(1);
    g->SetFixedRows(1);
  }
  // The additional grids have their six columns before any layout sizes them.
  for (ui::TStringGrid* g : {&sgrAddC, &sgrAddK, &sgrAddT}) {
    // With one fixed column and one fixed row, this leaves 5 columns and 10 rows for entries in
    // each additional grid.
    g->SetColCount(6);
    g->SetRowCount(11);
  }
  // The cell editors start with no width, so they stay out of sight until they are given bounds
  // over a cell, as PlaceEditor does.
  for (ui::TEdit* e : {&edInp, &edIron1, &edSizeE, &edExtra, &edAdd1, &edAdd2, &edAdd3}) e->SetWidth(0);
  pnMainbasis.SetAlign(ui::alClient);
  pnBottom.SetAlign(ui::alClient);
  // The name bar, left to right; the second line holds the kinds and switches.
  edSection.SetBounds(4, 6, 51, 22);
  // Positions on the bar are absolute: this combo ends at 110 + 90 = 200 and the number box starts
  // at 204. Widening one control means moving those to its right by hand.
  cbLstName.SetBounds(110, 6, 90, 22);
  edNumber.SetBounds(204, 6, 44, 22);
  // The page's caption and the entry's number are shown, not typed: the
  // window writes them at every entry it shows.
  edSection.SetReadOnly(true);
  edNumber.SetReadOnly(true);
  lblMax.SetBounds(252, 10, 30, 16);
  bbBack.SetBounds(284, 6, 22, 22);
  bbFore.SetBounds(308, 6, 22, 22);
  lblCopy.SetBounds(340, 10, 40, 16);
  cbCopy.SetBounds(382, 6, 80, 22);
  cbCopyFl.SetBounds(466, 6, 80, 22);
  cbLstFloor.SetBounds(560, 6, 80, 22);
  bbDown.SetBounds(644, 6, 20, 22);
  bbUp.SetBounds(666, 6, 20, 22);
  Label36.SetBounds(644, 30, 18, 14);
  Label37.SetBounds(666, 30, 18, 14);
  btUp.SetBounds(692, 6, 90, 22);
  cbKatawaku.SetBounds(4, 36, 160, 22);
  cbKatawaku.SetHint("型枠種類を選択");
  cbConcrete.SetBounds(170, 36, 160, 22);
  cbConcrete.SetHint("コンクリート種類を選択");
  ckbCalCon.SetBounds(340, 38, 40, 20);
  ckbCalKata.SetBounds(384, 38, 40, 20);
  ckbCalDo.SetBounds(428, 38, 40, 20);
  btNext.SetBounds(8, 6, 120, 26);
  bnReInput.SetBounds(136, 6, 100, 26);
  bnErase.SetBounds(244, 6, 60, 26);
  btSecLst.SetBounds(312, 6, 100, 26);
  btnBColumn.SetBounds(420, 6, 55, 26);
  cbCBEqual.SetBounds(480, 8, 130, 22);
  Button15.SetBounds(612, 8, 17, 22);
  // Button1 and Button14 sit beside their questions on the column and pedestal pages.
  cbBelow.SetBounds(0, 0, 150, 22);
  lblBelow.SetBounds(0, 26, 200, 16);
  // The extras grid and its editor lie under the sub-base combo.
  sgrExtra.SetParent(&pnBelow);
  sgrExtra.SetAlign(ui::alBottom);
  edExtra.SetParent(&pnBelow);
  pnBelow.OnResize = [this](ui::TObject*) {
    // Without a parent the panel is on no page at the moment, so there is no space to lay it out
    // in.
    if (pnBelow.Parent() == nullptr) return;
    // The page's set-up may have hidden the heading row; a new size keeps it so.
    const bool headingHidden = sgrExtra.RowCount() > 0 && sgrExtra.RowHeights(0) == 0;
    // The heading's state is read before this call and put back after it, since the layout may set
    // the row heights anew. A height of 0 is what counts as hidden.
    LayoutBelowPanel();
    if (headingHidden) sgrExtra.SetRowHeights(0, 0);
  };
  Label31.SetBounds(790, 10, 150, 16);
  Label35.SetBounds(790, 30, 0, 16);
  lblNbase.SetBounds(2, 4, 60, 16);
  cbNbase.SetBounds(64, 0, 120, 22);
  cbBelow.Items.Assign({"基礎下", "梁下", "耐圧版下", "スラブ下", "壁下", "他１", "他２", "他３", "他４", "他５", "他６",
                        "他７", "他８", "他９", "他10"});
  for (ui::TRadioGroup* g : {&rgCHoop, &rgGHoop})
    g->Items.Assign({"標準", "ｽﾊﾟｲﾗﾙ", "溶接１", "溶接２", "溶接３", "溶接４", "溶接５", "溶接６"});
  rgCHoop.SetColumns(2);
  rgGHoop.SetColumns(2);
  // The order counts here too, as rgHabaRangeClick passes on the index, 0 to 2.
  rgHabaRange.Items.Assign({"柱全域", "Cﾌｰﾌﾟの範囲のみ", "Gﾌｰﾌﾟの範囲のみ"});
  rgStr.Items.Assign({"標準", "ラッキョ", "スパイラル", "１点溶接", "２点溶接"});
  rgWall.Items.Assign({"シングル", "ダブル"});
  // Places is filled by BuildPages, so these two grids can only be moved to their panels after it
  // has run.
  sgrRPlateOpen.SetParent(Places["pnRPlateOpen"]);
  sgrSlabOpen.SetParent(Places["pnSlabOpen"]);
  BuildSlabOpeningControls();
  SetGridDims();
  // It finds its edits through ControlNamed and skips a name that is not found. Run before the
  // controls are registered, it would leave the hoop boxes without key handling and give no error.
  WireHoopInput();
  WireEntryCommands();
  WireEntryOptions();
  OnShow = [this](ui::TObject*) { FormShow(); };
  // Any change of size maximizes the window again, so the bounds set at the start of the
  // constructor are only a starting size.
  OnResize = [this](ui::TObject*) { SetWindowState(ui::wsMaximized); };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  pcListControl.OnChange = [this](ui::TObject*) { PageChanged(); };
  bbBack.OnClick = [this](ui::TObject*) { EntryBack(); };
  bbFore.OnClick = [this](ui::TObject*) { EntryForward(); };
  bbDown.OnClick = [this](ui::TObject*) { FloorDown(); };
  bbUp.OnClick = [this](ui::TObject*) { FloorUp(); };
  // btUp and bbUp share one action, so a change in FloorUp affects both buttons.
  btUp.OnClick = [this](ui::TObject*) { FloorUp(); };
  cbLstFloor.OnChange = [this](ui::TObject*) { FloorChosen(); };
  OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { FormKeyDown(key); };
  OnKeyPress = [this](ui::TObject*, char& key) { FormKeyPress(key); };
  cbLstName.OnDropDown = [this](ui::TObject*) { NameListDropDown(); };
  cbLstName.OnChange = [this](ui::TObject*) { NameListChange(); };
  pcListControl.OnEnter = [this](ui::TObject*) { PagesEnter(); };
  pcListControl.OnExit = [this](ui::TObject*) { PagesExit(); };
  btSecLst.OnClick = [this](ui::TObject*) { OpenMemberOverview(); };
  // The opener is tested once, here. One that is set after the window was built does not enable
  // the button through this line.
  btSecLst.SetEnabled(static_cast<bool>(MemberOverviewOpener));
  // Read from Lists.WorkDir and not from the parameter, which was moved from at the top of the
  // constructor.
  ConcreteTypeNames = ReadConcreteTypeNames(Lists.WorkDir);
  WireCellEntry();
  WireSizeInput();
}

TListMenu::~TListMenu() = default;

// Two sets of panels come out of this: the fixed frame of each page, owned by Pages, and the
// panels particular to a page, owned by placeStore_. Places holds plain pointers into both and
// owns nothing, so its entries are good only as long as those two keep their panels.
void TListMenu::BuildPages() {
  // Pages are numbered 1 to 8 and slot 0 stays null, so the loops start at 1. The same numbers
  // index the names table below and the Pages lookups.
  ui::TTabSheet* sheets[9] = {nullptr, &tsFooting, &tsColumn, &tsGirder, &tsRPlate, &tsSlab, &tsWall, &tsBColumn, &tsVoid};
  for (int k = 1; k <= 8; ++k) Pages[static_cast<std::size_t>(k)] = std::make_unique<TListPagePanels>(sheets[k]);
  // Makes one named panel inside parent. The meaning of size follows from align: a height for top
  // and bottom, a width for left and right, and ignored otherwise, which is why callers pass 0
  // there. The panel is returned so that it can serve as a parent itself or be given bounds.
  auto place = [this](const std::string& name, ui::TWinControl* parent, ui::TAlign align, int size) {
    placeStore_.push_back(std::make_unique<ui::TPanel>(parent));
    // The plain pointer stays valid while placeStore_ grows, because only the unique_ptr moves and
    // not the panel.
    ui::TPanel* p = placeStore_.back().get();
    p->Name = name;
    p->SetAlign(align);
    if (align == ui::alTop || align == ui::alBottom) p->SetHeight(size);
    if (align == ui::alLeft || align == ui::alRight) p->SetWidth(size);
    // Names must be unique over all pages; a second panel of the same name would take the first
    // one's entry.
    Places[name] = p;
    return p;
  };
  struct Names {
    const char *main, *sub, *add, *addC, *addK, *addT, *pics;
  };
  // Row k belongs to sheets[k], with an empty row 0, so both tables must be kept in the same
  // order. The names follow no strict pattern, as the picture panels show, and are therefore
  // written out.
  const Names names[9] = {{},
                          {"pnMainF", "pnSubF", "pnAddF", "pnAddCF", "pnAddKF", "pnAddTF", "Panel3T"},
                          {"pnMainC", "pnSubC", "pnAddCol", "pnAddCC", "pnAddKC", "pnAddTC", "Panel8"},
                          {"pnMainG", "pnSubG", "pnAddG", "pnAddCG", "pnAddKG", "pnAddTG", "Panel10"},
                          {"pnMainR", "pnSubR", "pnAddR", "pnAddCR", "pnAddKR", "pnAddTR", "Panel47"},
                          {"pnMainS", "pnSubS", "pnAddS", "pnAddCS", "pnAddKS", "pnAddTS", "Panel40"},
                          {"pnMainW", "pnSubW", "pnAddW", "pnAddCW", "pnAddKW", "pnAddTW", "Panel6W"},
                          {"pnMainBC", "pnSubBC", "pnAddBCol", "pnAddCBC", "pnAddKBC", "pnAddTBC", "Panel8BC"},
                          {"pnMainV", "pnSubV", "pnAddV", "pnAddCV", "pnAddKV", "pnAddTV", "PanelV"}};
  for (int k = 1; k <= 8; ++k) {
    TListPagePanels& p = *Pages[static_cast<std::size_t>(k)];
    const Names& n = names[k];
    // The panels left and body are missing from this list, so they cannot be reached by name; code
    // that needs them goes through Pages.
    std::pair<ui::TPanel*, const char*> own[] = {{&p.main, n.main}, {&p.sub, n.sub},   {&p.add, n.add},
                                                 {&p.addC, n.addC}, {&p.addK, n.addK}, {&p.addT, n.addT},
                                                 {&p.pics, n.pics}};
    for (auto& [panel, name] : own) {
      panel->Name = name;
      Places[name] = panel;
    }
  }
  // Footing.
  TListPagePanels* f = Pages[1].get();
  // The first two panels take 190 + 130 = 320 pixels of the left column and pnIron2F gets the
  // height that remains.
  place("pnSize1F", &f->left, ui::alTop, 190);
  place("pnSize2F", &f->left, ui::alTop, 130);
  place("pnIron2F", &f->left, ui::alClient, 0);
  place("pnIron1F", &f->body, ui::alClient, 0);
  place("pnPic1F", &f->pics, ui::alLeft, 210);
  place("pnPic3F", &f->pics, ui::alRight, 100);
  place("pnPic2F", &f->pics, ui::alClient, 0);
  // Column.
  TListPagePanels* c = Pages[2].get();
  place("pnSize1C", &c->left, ui::alTop, 160);
  // This panel is only a frame: the three placed next are its children, two of 100 pixels and one
  // filling the rest.
  ui::TPanel* size2C = place("pnSize2C", &c->left, ui::alClient, 0);
  place("pnSize2Ca", size2C, ui::alTop, 100);
  place("pnSize2Cb", size2C, ui::alTop, 100);
  place("pnSize2Cc", size2C, ui::alClient, 0);
  place("pnIron1C", &c->body, ui::alClient, 0);
  place("pnPic3C", &c->pics, ui::alRight, 100);
  place("pnPic2C", &c->pics, ui::alClient, 0);
  // Girder.
  TListPagePanels* g = Pages[3].get();
  // Here 230 + 130 = 360 pixels are taken from the top, and pnSize2GD fills the column below them.
  place("pnSize1G", &g->left, ui::alTop, 230);
  place("pnSize2GU", &g->left, ui::alTop, 130);
  place("pnSize2GD", &g->left, ui::alClient, 0);
  place("pnIron1G", &g->body, ui::alClient, 0);
  place("pnPic1G", &g->pics, ui::alLeft, 100);
  place("pnPic3G", &g->pics, ui::alRight, 100);
  place("pnPic2G", &g->pics, ui::alClient, 0);
  // Mat slab and slab.
  for (int k : {4, 5}) {
    TListPagePanels* s = Pages[static_cast<std::size_t>(k)].get();
    // The two pages differ in their names only. For k = 4 the suffix makes pnSize1R and pnSize2RU,
    // for k = 5 pnSize1S and pnSize2SU.
    const std::string x = k == 4 ? "R" : "S";
    s->left.SetWidth(320);  // room for the openings grid when it opens
    // The openings panel among these is not aligned but has bounds of its own, which replace the
    // size of 0. It starts at 124, inside the second panel's span of 60 to 190, and its width of 0
    // keeps it from covering anything until it is widened.
    place("pnSize1" + x, &s->left, ui::alTop, 60);
    place("pnSize2" + x + "U", &s->left, ui::alTop, 130);
    // The openings panel opens over the left column for a slab with openings.
    place(k == 4 ? "pnRPlateOpen" : "pnSlabOpen", &s->left, ui::alNone, 0)->SetBounds(0, 124, 0, 200);
    place("pnPic1" + x, &s->body, ui::alLeft, 56);
    place("pnIron1" + x, &s->body, ui::alClient, 0);
    // These names do not take the suffix, so they are chosen by page number.
    place(k == 4 ? "Panel48" : "Panel41", &s->pics, ui::alRight, 100);
    place("pnPic2" + x, &s->pics, ui::alClient, 0);
  }
  // Wall.
  TListPagePanels* w = Pages[6].get();
  // The wall page stacks two panels of 130 pixels, and pnSize1W takes the rest of the column below
  // them. pnSize2WU fills the first one completely.
  ui::TPanel* size2W = place("pnSize2W", &w->left, ui::alTop, 130);
  place("pnSize2WU", size2W, ui::alClient, 0);
  place("pnSize2WD", &w->left, ui::alTop, 130);
  place("pnSize1W", &w->left, ui::alClient, 0);
  place("pnIron1W", &w->body, ui::alClient, 0);
  // The strip for pictures is closed on this page, which leaves its height to the rest of the
  // body.
  w->pics.SetHeight(0);
  // Pedestal.
  TListPagePanels* b = Pages[7].get();
  // Laid out like the column page, but the frame below is divided in two instead of three: there
  // is an a and a c panel and no b.
  place("pnSize1BC", &b->left, ui::alTop, 160);
  ui::TPanel* size2BC = place("pnSize2BC", &b->left, ui::alClient, 0);
  place("pnSize2BCa", size2BC, ui::alTop, 100);
  place("pnSize2BCc", size2BC, ui::alClient, 0);
  place("pnIron1BC", &b->body, ui::alClient, 0);
  place("pnPic3BC", &b->pics, ui::alRight, 100);
  place("pnPic2BC", &b->pics, ui::alClient, 0);
  // Void: its own controls come with its display.
  Pages[8]->pics.SetHeight(0);
}

// Gives each control its Name and enters it in named_, the table behind all lookups by text. A new
// control that the list logic must reach needs a line here or an entry made elsewhere; without
// one, calls for it have no effect and raise no error. The Name itself matters as well, since the
// hoop handlers work out field and line from it.
void TListMenu::NameControls() {
  const std::pair<const char*, ui::TControl*> all[] = {
      {"pcListControl", &pcListControl}, {"pnMainbasis", &pnMainbasis}, {"edSection", &edSection},
      {"cbLstName", &cbLstName},         {"edNumber", &edNumber},       {"lblMax", &lblMax},
      {"bbBack", &bbBack},               {"bbFore", &bbFore},           {"cbCopy", &cbCopy},
      {"cbCopyFl", &cbCopyFl},           {"cbLstFloor", &cbLstFloor},   {"bbDown", &bbDown},
      {"bbUp", &bbUp},                   {"Label36", &Label36},         {"Label37", &Label37},
      {"btUp", &btUp},                   {"cbKatawaku", &cbKatawaku},   {"cbConcrete", &cbConcrete},
      {"ckbCalCon", &ckbCalCon},         {"ckbCalKata", &ckbCalKata},   {"ckbCalDo", &ckbCalDo},
      {"pnBottom", &pnBottom},           {"btNext", &btNext},           {"bnReInput", &bnReInput},
      {"bnErase", &bnErase},             {"btSecLst", &btSecLst},       {"btnBColumn", &btnBColumn},
      {"cbCBEqual", &cbCBEqual},         {"Button15", &Button15},       {"Button1", &Button1},
      {"Button14", &Button14},           {"sgrSize", &sgrSize},         {"edInp", &edInp},
      {"sgrSizeE", &sgrSizeE},           {"edSizeE", &edSizeE},         {"sgrIron", &sgrIron},
      {"edIron1", &edIron1},             {"lblKataS", &lblKataS},       {"lblVoid", &lblVoid},
      {"sgrExtra", &sgrExtra},           {"edExtra", &edExtra},         {"sgrAddC", &sgrAddC},
      {"sgrAddK", &sgrAddK},             {"sgrAddT", &sgrAddT},         {"edAdd1", &edAdd1},
      {"edAdd2", &edAdd2},               {"edAdd3", &edAdd3},           {"btAddCKind", &btAddCKind},
      {"btAddKKind", &btAddKKind},       {"btAddCMemo", &btAddCMemo},   {"btAddKMemo", &btAddKMemo},
      {"btAddTMemo", &btAddTMemo},       {"Label31", &Label31},         {"Label35", &Label35},       {"pnJointL", &pnJointL},       {"pnJointS", &pnJointS},
      {"pnJointW", &pnJointW},           {"pnJointH", &pnJointH},       {"pnJoint", &pnJoint},
      {"pnBelow", &pnBelow},             {"cbBelow", &cbBelow},         {"pnNbase", &pnNbase},
      {"cbNbase", &cbNbase},             {"rgCHoop", &rgCHoop},         {"rgGHoop", &rgGHoop},
      {"rgHabaRange", &rgHabaRange},     {"rgStr", &rgStr},             {"rgWall", &rgWall},
      {"pnHoop", &pnHoop},               {"pnCGHoop", &pnCGHoop},       {"pnBCHoop", &pnBCHoop},
      {"pbPic1", &pbPic1},               {"pbPic2", &pbPic2},           {"pbPic3", &pbPic3},
      {"sgrRPlateOpen", &sgrRPlateOpen}, {"sgrSlabOpen", &sgrSlabOpen},
  };
  for (const auto& [name, control] : all) {
    control->Name = name;
    named_[name] = control;
  }
  for (int k = 1; k <= 13; ++k) {
    const std::string name = "edShow" + std::to_string(k);
    edShow[static_cast<std::size_t>(k)]->Name = name;
    named_[name] = edShow[static_cast<std::size_t>(k)].get();
  }
  // BuildPages has already set the Name of these panels, so they only need their entry. They come
  // last, so a panel would replace a control registered under the same name.
  for (const auto& [name, panel] : Places) named_[name] = panel;
}

// Returns null for an unknown name. The callers pass the result straight to dynamic_cast, which
// turns null into null, so one test covers both a missing control and one of the wrong kind.
ui::TControl* TListMenu::ControlNamed(std::string_view name) const {
  auto it = named_.find(name);
  return it == named_.end() ? nullptr : it->second;
}

// ---- TListView over the controls ----

void TListMenu::ShowMessage(const std::string& text) { ui::MessageDlg(text, ui::mtInformation, ui::mbOK); }

// Only an explicit yes returns true; every other result of the dialog counts as no.
bool TListMenu::AskYesNo(const std::string& text) {
  return ui::MessageDlg(text, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

void TListMenu::SetItems(std::string_view combo, const std::vector<std::string>& items) {
  if (auto* c = dynamic_cast<ui::TComboBox*>(ControlNamed(combo))) c->Items.Assign(items);
}

// Serves combos and radio groups under one call; at most one of the two casts succeeds for a given
// control.
void TListMenu::SetItemIndex(std::string_view combo, std::int32_t item) {
  if (auto* c = dynamic_cast<ui::TComboBox*>(ControlNamed(combo))) c->SetItemIndex(item);
  if (auto* r = dynamic_cast<ui::TRadioGroup*>(ControlNamed(combo))) r->SetItemIndex(item);
}

std::int32_t TListMenu::ItemIndex(std::string_view combo) {
  if (auto* c = dynamic_cast<ui::TComboBox*>(ControlNamed(combo))) return c->ItemIndex();
  if (auto* r = dynamic_cast<ui::TRadioGroup*>(ControlNamed(combo))) return r->ItemIndex();
  // Items count from 0, so -1 cannot be mistaken for a choice.
  return -1;
}

// For a speed button, checked means pressed down.
void TListMenu::SetChecked(std::string_view box, bool checked) {
  if (auto* c = dynamic_cast<ui::TCheckBox*>(ControlNamed(box))) c->SetChecked(checked);
  if (auto* b = dynamic_cast<ui::TSpeedButton*>(ControlNamed(box))) b->SetDown(checked);
}

// Takes the first item whose text is exactly equal, so of the items A, B, B the text B selects
// index 1. If none matches, the present selection stays.
void TListMenu::SelectItemText(std::string_view combo, const std::string& text) {
  auto* c = dynamic_cast<ui::TComboBox*>(ControlNamed(combo));
  if (c == nullptr) return;
  for (int i = 0; i < c->Items.Count(); ++i)
    if (c->Items[i] == text) {
      c->SetItemIndex(i);
      return;
    }
}

// Invalidate only asks for a repaint later, so calling this after each stored field is cheap. The
// first picture is left out unless asked for, while PictureStale is set in either case.
void TListMenu::RedrawPictures(bool withFirst) {
  PictureStale = 2;
  if (withFirst) pbPic1.Invalidate();
  pbPic2.Invalidate();
  pbPic3.Invalidate();
}

void TListMenu::ResetGridScroll(std::string_view grid) {
  if (auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid))) {
    // Row numbers include the fixed ones, so with one fixed row the first that scrolls is row 1. A
    // grid of nothing but headings has no such row and is left alone.
    if (g->RowCount() > g->FixedRows()) g->SetTopRow(g->FixedRows());
    if (g->ColCount() > g->FixedCols()) g->SetLeftCol(g->FixedCols());
  }
}

// Edits and combos take the text as their content, while whatever else is found, such as a label
// or button, takes it as its caption.
void TListMenu::SetText(std::string_view control, const std::string& text) {
  ui::TControl* c = ControlNamed(control);
  if (auto* e = dynamic_cast<ui::TEdit*>(c))
    e->SetText(text);
  else if (auto* cb = dynamic_cast<ui::TComboBox*>(c))
    cb->SetText(text);
  else if (c != nullptr)
    c->SetCaption(text);
}

void TListMenu::SetCell(std::string_view grid, std::int32_t col, std::int32_t row, const std::string& text) {
  if (auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid))) g->SetCells(col, row, text);
}

void TListMenu::Focus(std::string_view control) {
  auto* c = dynamic_cast<ui::TWinControl*>(ControlNamed(control));
  if (c == nullptr) return;
  c->SetFocus();
  // The caret goes behind the text so that typing continues it. This follows SetFocus so that it
  // has the last word over any selection made when the control gains the focus.
  if (auto* e = dynamic_cast<ui::TEdit*>(c)) e->SetSelStart(static_cast<int>(e->Text().size()));
  if (auto* cb = dynamic_cast<ui::TComboBox*>(c)) cb->SetSelStart(static_cast<int>(cb->Text().size()));
}

void TListMenu::MarkRefused(std::string_view edit) {
  if (auto* box = dynamic_cast<ui::TWinControl*>(ControlNamed(edit))) box->MarkInputRefused();
}

void TListMenu::Select(std::string_view control, std::int32_t start, std::int32_t length) {
  if (auto* e = dynamic_cast<ui::TEdit*>(ControlNamed(control))) {
    // The start must be set before the length, because setting the start drops the selection.
    e->SetSelStart(start);
    e->SetSelLength(length);
  } else if (auto* cb = dynamic_cast<ui::TComboBox*>(ControlNamed(control))) {
    // A combo box selects its whole text or nothing.
    if (start == 0 && length > 0 && length >= static_cast<std::int32_t>(cb->Text().size())) cb->SelectAll();
    else cb->SetSelStart(start);
  }
}

// The window passes itself as the view, so ShowListEntry fills the controls by calling back into
// the methods here. Control names and named_ must therefore be complete before the first call.
void TListMenu::ShowEntry(bool showName) {
  ShowListEntry(Lists, *this, showName);
  // The void blocks are drawn from the entry whenever their boxes paint.
  if (ListKind == kListVoid)
    for (std::size_t k = 1; k < pbVoid.size(); ++k) pbVoid[k]->Invalidate();
}

// An empty result may mean an empty cell or a name that is no grid.
std::string TListMenu::CellText(std::string_view grid, std::int32_t col, std::int32_t row) {
  auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid));
  return g != nullptr ? g->Cells(col, row) : std::string();
}

// Takes a snapshot for placing an editor over a cell. The lists include the fixed columns and
// rows, so they can be indexed by grid numbers directly. It must be taken again after scrolling or
// after a change of row heights. For an unknown grid the lists are empty.
TGridGeometry TListMenu::GridGeometry(std::string_view grid) {
  TGridGeometry geo;
  auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid));
  if (g == nullptr) return geo;
  geo.left = g->Left();
  geo.top = g->Top();
  geo.defaultRowHeight = g->DefaultRowHeight();
  geo.topRow = g->TopRow();
  for (int c = 0; c < g->ColCount(); ++c) geo.colWidths.push_back(g->ColWidths(c));
  for (int r = 0; r < g->RowCount(); ++r) geo.rowHeights.push_back(g->RowHeights(r));
  return geo;
}

// The bounds are relative to the editor's parent. A place worked out from GridGeometry fits only
// if grid and editor share that parent, as sgrExtra and edExtra do on pnBelow.
void TListMenu::PlaceEditor(std::string_view edit, std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) {
  if (ui::TControl* e = ControlNamed(edit)) {
    e->SetBounds(left, top, width, height);
    // Editor and grid overlap, so without this the grid could cover the editor.
    e->BringToFront();
  }
}

void TListMenu::SetMaxLength(std::string_view edit, std::int32_t length) {
  if (auto* e = dynamic_cast<ui::TEdit*>(ControlNamed(edit))) e->SetMaxLength(length);
}

void TListMenu::SetImeOpen(std::string_view edit, bool open) {
  if (auto* e = dynamic_cast<ui::TEdit*>(ControlNamed(edit))) e->SetImeMode(open);
}


// Not the full counterpart of SetText: captions written there to labels, buttons or panels are not
// read back, and the result for them is empty.
std::string TListMenu::ControlText(std::string_view control) {
  ui::TControl* c = ControlNamed(control);
  if (auto* e = dynamic_cast<ui::TEdit*>(c)) return e->Text();
  if (auto* cb = dynamic_cast<ui::TComboBox*>(c)) return cb->Text();
  return std::string();
}

void TListMenu::SetEnabled(std::string_view control, bool enabled) {
  if (ui::TControl* c = ControlNamed(control)) c->SetEnabled(enabled);
}

void TListMenu::SetWidth(std::string_view control, std::int32_t width) {
  if (ui::TControl* c = ControlNamed(control)) c->SetWidth(width);
}

// A negative height restores the grid's default and 0 hides the row, which the resize handler of
// pnBelow relies on for its heading. Rows past the end are ignored, so callers may name a row that
// the grid does not have at present.
void TListMenu::SetRowHeight(std::string_view grid, std::int32_t row, std::int32_t height) {
  if (auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid)))
    if (row < g->RowCount()) g->SetRowHeights(row, height < 0 ? g->DefaultRowHeight() : height);
}

}  // namespace vorn
