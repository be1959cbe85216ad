// The controls of the rules window: the page buttons, the thickening page
// with its sentences around the edits, the two slit pages with four
// specification groups each, and the slit type grid.

#include "composite/window/mashi_basis_window.h"

#include <utility>

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// Builds the rules window once, in its constructor, and connects its controls to their handlers.
// The build methods name and place the controls of the three pages; the two BuildSlitPage calls
// fill groups_ with records 0 to 3 and 4 to 7. WireEvents comes last because it walks those
// groups. No rule values are loaded here: OnShow calls FormShow, which fills the controls. Names,
// tags and radio item order set during the build are what the other methods rely on to find the
// record and row behind a control.
std::int32_t MashiBasisPage = 0;

namespace {

constexpr int kEditHeight = 22;
constexpr int kLabelDrop = 4;  // a label's top below its line's edits
const char* const kLetters = "abcdefgh";

// Record 4 with x 12 gives "e12". The record must be 0 to 7, the range of kLetters.
std::string ControlName(int record, int x) { return std::string(1, kLetters[record]) + std::to_string(x); }

void TitleFont(ui::TControl& c) {
  c.SetFontSize(14);
  c.SetFontStyle(gfx::fsBold);
}

}  // namespace

// A text (a label) or a control with the width it gets.
struct TMashiBasisform::FlowItem {
  // The constructor is left implicit so that a Flow list can mix plain texts with {control, width}
  // pairs. Control stays null for a text, and Flow tells the two apart by that.
  FlowItem(const char* text) : Text(text) {}  // NOLINT: sentences read as lists of texts
  FlowItem(ui::TControl& control, int width) : Control(&control), Width(width) {}
  std::string Text;
  ui::TControl* Control = nullptr;
  int Width = 0;
};

// The edits, radio group and check boxes take Box as their parent, so Box must stay declared
// before them in the struct. Layers stays empty here; BuildSlitPage creates it for double-bar
// records.
TSlitGroup::TSlitGroup(ui::TWinControl* page, int record)
    : Record(record),
      Box(page, ""),
      edSlitZero(&Box),
      Anchor(&Box),
      Bar{ui::TEdit(&Box), ui::TEdit(&Box), ui::TEdit(&Box)},
      CountPitch{ui::TEdit(&Box), ui::TEdit(&Box), ui::TEdit(&Box)},
      Formula{ui::TEdit(&Box), ui::TEdit(&Box), ui::TEdit(&Box)},
      SamePitch(&Box),
      NoExtraDowel(&Box, "差し筋のピッチ計算は切り上げの後、プラス１本をしない") {}

// Members are initialised in the order the class declares them, so a panel has to be declared
// before the controls that name it as parent. The edit mode and layer code are only kept here and
// take effect when the window is shown.
TMashiBasisform::TMashiBasisform(ui::TForm* owner, std::string workDir, std::string progDir, std::int32_t editMode,
                                 std::int32_t wallLayerCode)
    : ui::TForm("MashiBasisform", owner),
      pnTop(this),
      BitBtn1(&pnTop, "梁打増補強要領"),
      BitBtn2(&pnTop, "構造スリット（シングル配筋の壁）"),
      BitBtn3(&pnTop, "構造スリット（ダブル配筋の壁）"),
      Panel1(this),
      ed70(&Panel1),
      edD16(&Panel1),
      ed350(&Panel1),
      ed2(&Panel1),
      ed3(&Panel1),
      edKataPitch(&Panel1),
      ed0(&Panel1),
      ed0Sub(&Panel1),
      ed35a(&Panel1),
      edma(&Panel1),
      ed35aa(&Panel1),
      edmaa(&Panel1),
      ed35b(&Panel1),
      ed35c(&Panel1),
      edmcc(&Panel1),
      RadioGroup13(&Panel1),
      RadioGroup14(&Panel1),
      CheckBox1(&Panel1, "特殊設定の記号をＤにもどす。　<例>　Ｕ１３→Ｄ１３　Ｓ１０→Ｄ１０ D10S→Ｄ１０など"),
      Button1(&Panel1, "初　期　値　に　戻　す"),
      Panel2(this),
      Panel5(this),
      BitBtn4(&Panel2, "印刷"),
      BitBtn5(&Panel5, "印刷"),
      lblSlitType(&Panel2, "スリットﾀｲﾌﾟの登録"),
      sgrSlitType(&Panel2),
      workDir_(std::move(workDir)),
      progDir_(std::move(progDir)),
      editMode_(editMode),
      wallLayerCode_(wallLayerCode) {
  SetCaption("");
  SetBounds(0, 0, 1288, 1032);
  Position = ui::poScreenCenter;
  BuildButtons();
  BuildThickeningPage();
  // Panel2 takes records 0 to 3 and Panel5 records 4 to 7; the first record number also decides
  // between the single-bar and double-bar layout.
  BuildSlitPage(Panel2, 0, "構造スリット仕様（シングル配筋の壁）", BitBtn4);
  BuildSlitPage(Panel5, 4, "構造スリット仕様（ダブル配筋の壁）", BitBtn5);
  lblSlitType.Name = "lblSlitType";
  lblSlitType.SetBounds(1050, 84, 200, 18);
  sgrSlitType.Name = "sgrSlitType";
  sgrSlitType.SetBounds(1050, 104, 214, 800);
  sgrSlitType.SetColCount(2);
  // The fixed column and row hold the numbers and headings, so goEditing leaves just the name
  // column open to typing.
  sgrSlitType.SetFixedCols(1);
  sgrSlitType.SetFixedRows(1);
  sgrSlitType.SetDefaultRowHeight(20);
  sgrSlitType.SetOptions(ui::kDefaultGridOptions | ui::goEditing);
  sgrSlitType.SetImeMode(true);
  // Must follow both BuildSlitPage calls, since it dereferences the entries of groups_.
  WireEvents();
}

TMashiBasisform::~TMashiBasisform() = default;

// labels_ owns the label. The returned reference stays valid when the vector grows, because growth
// moves the pointers and not the labels.
ui::TLabel& TMashiBasisform::AddLabel(ui::TWinControl* parent, int x, int y, const std::string& text) {
  labels_.push_back(std::make_unique<ui::TLabel>(parent, text));
  ui::TLabel& l = *labels_.back();
  l.SetLeft(x);
  l.SetTop(y);
  return l;
}

// Returns the x after the last item with its gap of 4, so a caller can place a control there
// itself. An edit 60 wide at x 40 puts the next item at 104.
int TMashiBasisform::Flow(ui::TWinControl* parent, int x, int y, const std::vector<FlowItem>& items) {
  for (const FlowItem& item : items) {
    if (item.Control) {
      item.Control->SetBounds(x, y, item.Width, kEditHeight);
      x += item.Width + 4;
    } else {
      x += AddLabel(parent, x, y + kLabelDrop, item.Text).Width() + 4;
    }
  }
  return x;
}

void TMashiBasisform::BuildButtons() {
  pnTop.Name = "pnTop";
  pnTop.SetAlign(ui::alTop);
  pnTop.SetHeight(40);
  BitBtn1.Name = "BitBtn1";
  BitBtn1.SetBounds(8, 6, 260, 28);
  BitBtn2.Name = "BitBtn2";
  // Each button starts 8 after the one before: 8 + 260 + 8 = 276, then 276 + 300 + 8 = 584.
  BitBtn2.SetBounds(276, 6, 300, 28);
  BitBtn3.Name = "BitBtn3";
  BitBtn3.SetBounds(584, 6, 300, 28);
}

void TMashiBasisform::BuildThickeningPage() {
  Panel1.Name = "Panel1";
  Panel1.SetBevelOuter(ui::TPanel::bvNone);
  const std::pair<ui::TEdit*, const char*> names[] = {
      {&ed70, "ed70"},       {&edD16, "edD16"},   {&ed350, "ed350"}, {&ed2, "ed2"},     {&ed3, "ed3"},
      {&edKataPitch, "edKataPitch"}, {&ed0, "ed0"}, {&ed0Sub, "ed0Sub"}, {&ed35a, "ed35a"}, {&edma, "edma"},
      {&ed35aa, "ed35aa"},   {&edmaa, "edmaa"},   {&ed35b, "ed35b"}, {&ed35c, "ed35c"}, {&edmcc, "edmcc"}};
  for (const auto& [edit, name] : names) {
    edit->Name = name;
    edit->SetImeMode(false);
  }
  ui::TWinControl* p = &Panel1;
  TitleFont(AddLabel(p, 24, 14, "梁打増補強要領"));

  Flow(p, 40, 60, {"打増し部の鉄筋は、打増し厚が", {ed70, 60}, "ｍｍ以上のとき計上する"});
  AddLabel(p, 40, 100, "（一般仕様を採用すると設定した場合、以下の条件で計算を行う）");

  int x = Flow(p, 40, 140, {"上端、下端の打増しの時、肩筋（軸方向補強）は"});
  RadioGroup13.Name = "RadioGroup13";
  RadioGroup13.SetBounds(x, 132, 220, 112);
  // The item index is stored as ShoulderRule, so the order must not change. Item 0 (固定) is the one
  // that enables edD16.
  for (const char* item : {"固定", "梁主筋より1ランク下の径", "梁主筋と同じ径", "梁主筋より２ランク下の径"})
    RadioGroup13.Items.Add(item);
  edD16.SetBounds(x + 224, 140, 60, kEditHeight);
  AddLabel(p, x + 224, 222, "とし、");

  Flow(p, 40, 264, {"梁巾が", {ed350, 60}, "ｍｍ以下の場合、", {ed2, 40}, "本とし"});

  x = Flow(p, 40, 306, {"それより大きい梁巾の場合、"});
  RadioGroup14.Name = "RadioGroup14";
  RadioGroup14.SetBounds(x, 298, 280, 64);
  // RadioGroup14Click takes item 0 as the count rule and enables ed3 for it; the second item
  // enables edKataPitch.
  RadioGroup14.Items.Add("本数指定　　　　本");
  RadioGroup14.Items.Add("ピッチ＠");
  // ed3 stands in the gap of the first item's text, left of the item's centre.
  ed3.SetBounds(x + 84, 304, 40, kEditHeight);
  // ed3 is a child of the panel, not of the radio group it overlaps, so it must be in front to be
  // seen and clicked.
  ed3.BringToFront();
  edKataPitch.SetBounds(x + 284, 334, 60, kEditHeight);

  AddLabel(p, 40, 378, "側面打増しの時、肩筋は、上下合わせて2本を計上します。径は上記設定に従います。");
  Flow(p, 40, 414,
       {"肩筋の定着は、梁主筋の定着係数と同じとする。梁の途中で、打増し部が切れた場合の定着は", {ed0, 40}, "ｄ+",
        {ed0Sub, 40}, "m とする"});
  AddLabel(p, 640, 444, "a =増コン厚");

  AddLabel(p, 40, 484, "１方向の打増しの場合、副帯筋（ｽﾀｰﾗｯﾌのﾟ補強筋）の長さは");
  Flow(p, 70, 514, {"上端（下端）の場合", "梁巾＋打増し厚＊２＋", {ed35a, 40}, "ｄ", {edma, 40}, "m"});
  Flow(p, 70, 546, {"側面の場合", "梁成＋打増し厚＊２＋", {ed35aa, 40}, "ｄ", {edmaa, 40}, "m"});

  AddLabel(p, 40, 590, "２方向の打増しの場合、副帯筋（ｽﾀｰﾗｯﾌのﾟ補強筋）の長さは、");
  Flow(p, 70, 620,
       {"梁巾＋梁成＋上端（下端）打増し厚*2＋側面打増し厚*2＋", {ed35b, 40}, "ｄ＋", {ed35c, 40}, "ｄ", {edmcc, 40},
        "m とする"});
  AddLabel(p, 70, 650, "a =上下増コン厚　b =側面増コン厚；");

  AddLabel(p, 40, 694, "副帯筋はｽﾀｰﾗｯﾌﾟと同径、同間隔とする。");
  AddLabel(p, 40, 724, "側面の打増しにおける副腹筋は、リスト部で入力されている腹筋と同径とし、本数はその１/２本とする");
  AddLabel(p, 40, 754, "（一般仕様書に従わない任意設定の場合で、スターラップと同径同ピッチをチェックした場合も有効）");

  CheckBox1.Name = "CheckBox1";
  CheckBox1.SetBounds(40, 800, 720, 24);
  Button1.Name = "Button1";
  Button1.SetBounds(40, 850, 240, 32);
}

// firstRecord must be 0 or 4: it chooses the control names and the layout, and the four groups go
// into groups_ from that index.
void TMashiBasisform::BuildSlitPage(ui::TPanel& page, int firstRecord, const char* title, ui::TButton& print) {
  page.Name = firstRecord == 0 ? "Panel2" : "Panel5";
  page.SetBevelOuter(ui::TPanel::bvNone);
  TitleFont(AddLabel(&page, 24, 10, title));
  AddLabel(&page, 24, 44, "鉄筋計算式に使用できる記号　H=壁高:W=壁長:A=壁厚:L=スリット長　　(半角入力）小文字も可");
  print.Name = firstRecord == 0 ? "BitBtn4" : "BitBtn5";
  print.SetBounds(900, 10, 120, 30);

  const bool doubleBar = firstRecord >= 4;
  const char* const boxTitles[4] = {"垂直スリットﾊﾟﾀﾝ１", "垂直スリットﾊﾟﾀﾝ2", "水平スリットﾊﾟﾀﾝ１", "水平スリットﾊﾟﾀﾝ2"};
  for (int k = 0; k < 4; ++k) {
    const int record = firstRecord + k;
    const bool vertical = k < 2;
    auto group = std::make_unique<TSlitGroup>(&page, record);
    TSlitGroup& g = *group;
    ui::TWinControl* box = &g.Box;
    auto label = [&](int x, int y, const std::string& text) -> ui::TLabel& {
      // These labels belong to the group and sit inside its box, unlike those of AddLabel, which
      // the form owns.
      g.Labels.push_back(std::make_unique<ui::TLabel>(box, text));
      g.Labels.back()->SetLeft(x);
      g.Labels.back()->SetTop(y);
      return *g.Labels.back();
    };
    g.Box.Name = "GroupBox" + std::to_string(record + 1);
    g.Box.SetCaption(boxTitles[k]);
    // Two columns by two rows: k = 3 gives left 10 + 515 = 525 and top 72 + 452 = 524. The right
    // column ends at 1030, short of the type grid at 1050.
    g.Box.SetBounds(10 + (k % 2) * 515, 72 + (k / 2) * 452, 505, 444);

    int x = 12;
    x += label(x, 30, "スリット巾").Width() + 4;
    g.edSlitZero.Name = "edSlitZero" + std::to_string(record + 1);
    g.edSlitZero.SetBounds(x, 26, 60, kEditHeight);
    g.edSlitZero.SetImeMode(false);
    x += 64;
    x += label(x, 30, "ｍｍ").Width() + 8;
    label(x, 30, "←積算基準では入力無効");

    // A vertical slit cuts the horizontal bars and a horizontal slit the vertical ones, so the
    // wording changes with the direction.
    const char* bars = vertical ? "横筋" : "縦筋";
    g.Anchor.Name = ControlName(record, 1);
    // FillSlitGroups sets the item index straight from the record's Anchor, so the item order
    // carries meaning: 0 to 2 on the double-bar page, 0 and 1 on the single-bar page.
    if (doubleBar) {
      g.Anchor.Items.Add(std::string(bars) + "はすべて定着させない");
      g.Anchor.Items.Add(std::string(bars) + "は外側だけ定着させる　・・・　a");
      g.Anchor.Items.Add(std::string(bars) + "は内側だけ定着させる　・・・  b");
      g.Anchor.SetBounds(12, 54, 480, 80);
      label(12, 140, std::string(bars) + "が外側と内側が同じ配筋の場合、aとbは同じ結果となります。");
    } else {
      g.Anchor.Items.Add(std::string(bars) + "は定着させない");
      g.Anchor.Items.Add(std::string(bars) + "は定着させる");
      g.Anchor.SetBounds(12, 54, 480, 60);
    }

    // The double-bar page needs more room above the rows: its radio group ends at 134 and a note
    // follows at 140, while the single-bar group ends at 114.
    const int top = doubleBar ? 166 : 130;
    const char* rowNames[3] = {"差し筋", "補強筋Ａ", "補強筋Ｂ"};
    const int rowTops[3] = {top, top + 94, top + 188};
    for (int row = 0; row < 3; ++row) {
      const int y = rowTops[row];
      label(12, y + kLabelDrop, rowNames[row]);
      ui::TEdit* edits[3] = {&g.Bar[row], &g.CountPitch[row], &g.Formula[row]};
      for (int e = 0; e < 3; ++e) {
        // Numbers run from 2 to 10 across the rows: row 2 with e = 1 gives 2 + 6 + 1 = 9, so
        // record 5 gets "f9".
        edits[e]->Name = ControlName(record, 2 + 3 * row + e);
        // RowOf undoes this: record 5, row 2 gives 17, and 17 / 3 = 5 with remainder 2. The three
        // edits of a row share one tag.
        edits[e]->Tag = record * 3 + row;
        edits[e]->SetImeMode(false);
      }
      g.Bar[row].SetBounds(90, y, 100, kEditHeight);
      g.CountPitch[row].SetBounds(196, y, 80, kEditHeight);
      g.Formula[row].SetBounds(90, y + 30, 300, kEditHeight);
    }
    // Created for records 4 to 7 alone, so code that uses Layers has to test it for null. Item
    // order is the stored DowelLayers value.
    if (doubleBar) {
      g.Layers = std::make_unique<ui::TRadioGroup>(box);
      g.Layers->Name = ControlName(record, 12);
      g.Layers->SetColumns(2);
      g.Layers->Items.Add("シングル");
      g.Layers->Items.Add("ダブル");
      g.Layers->SetBounds(290, top - 10, 200, 40);
    }
    g.NoExtraDowel.Name = std::string("chb") + static_cast<char>('A' + record);
    // This tag is the plain record number, not record x 3 + row as on the edits, because chbEClick
    // indexes SashiOption with it.
    g.NoExtraDowel.Tag = record;
    // Fits between the dowel formula, which ends at top + 52, and the next row at top + 94.
    g.NoExtraDowel.SetBounds(90, top + 60, 400, 22);
    g.SamePitch.Name = ControlName(record, 11);
    g.SamePitch.SetCaption(vertical ? "横筋と同じピッチ" : "縦筋と同じピッチ");
    g.SamePitch.SetBounds(290, rowTops[2], 200, kEditHeight);
    // Only the pointer moves, so the group stays at the same address and its controls keep a valid
    // parent in Box.
    groups_[static_cast<std::size_t>(record)] = std::move(group);
  }
}

void TMashiBasisform::WireEvents() {
  // Runs on showing, not in the constructor, with the mode and layer code kept from construction.
  OnShow = [this](ui::TObject*) { FormShow(editMode_, wallLayerCode_); };
  OnCloseQuery = [this](ui::TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  // Enter is taken by the key handlers; its character would only beep.
  KeyPreview = true;
  OnKeyPress = [](ui::TObject*, char& key) {
    // This drops the character only; the key-down handlers still receive Enter as VK_RETURN.
    if (key == '\r') key = 0;
  };
  BitBtn1.OnClick = [this](ui::TObject* s) { BitBtn1Click(s); };
  BitBtn2.OnClick = [this](ui::TObject* s) { BitBtn2Click(s); };
  BitBtn3.OnClick = [this](ui::TObject* s) { BitBtn3Click(s); };
  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  RadioGroup13.OnClick = [this](ui::TObject* s) { RadioGroup13Click(s); };
  RadioGroup14.OnClick = [this](ui::TObject* s) { RadioGroup14Click(s); };
  // edmcc is where the Enter chain ends, so it needs no key handler of its own.
  for (ui::TEdit* e : {&ed70, &ed350, &ed2, &edD16, &ed3, &ed0, &ed0Sub, &ed35a, &edma, &ed35aa, &edmaa, &ed35b,
                       &ed35c})
    e->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { ThickeningKeyDown(s, k, sh); };
  edD16.OnExit = [this](ui::TObject* s) { edD16Exit(s); };
  for (ui::TEdit* e : {&ed70, &ed350, &ed2, &ed3}) e->OnExit = [this](ui::TObject* s) { RuleNumberExit(s); };
  // The checks of Enter and of leaving run before the key, click or close that leaves.
  edD16.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = CheckShoulderBar(); };
  // The edit pointer is captured by value, since the loop variable is gone by the time the check
  // runs.
  for (ui::TEdit* e : {&ed70, &ed350, &ed2, &ed3})
    e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = CheckRuleNumber(*e); };
  // Esc gives up what was typed into a checked field: it shows what it
  // showed before, as the rules hold it.
  for (ui::TEdit* e : {&edD16, &ed70, &ed350, &ed2, &ed3}) e->UseShownTextAsStored();
  // The other rule texts, the slit widths and the slit type names are taken
  // as they show by the close (which refuses a rule text the run cannot
  // read and a width that is no number aloud, and a type name the list
  // cannot take) and by the slit sheet's print. A text refused is never what
  // its edit held: Esc there gives it up for the text before.
  for (const auto& [edit, field] : ThickeningTextEdits())
    edit->SetReadAsShownBy({this}, [field = field](const std::string& text) {
      // An empty refusal means the text is accepted. The field is copied into the lambda because
      // the loop's binding does not outlive its pass.
      return ThickeningTextRefusal(field, text).empty();
    });
  // The widths name the print buttons as readers besides the form, while the thickening texts and
  // the type grid name the form alone.
  for (auto& group : groups_) group->edSlitZero.SetReadAsShownBy({this, &BitBtn4, &BitBtn5}, TakesSlitWidth);
  sgrSlitType.SetReadAsShownBy({this});
  BitBtn4.OnClick = [this](ui::TObject* s) { BitBtn4Click(s); };
  // Both print buttons share one handler, as the sheet holds the specifications of both pages.
  BitBtn5.OnClick = [this](ui::TObject* s) { BitBtn4Click(s); };
  sgrSlitType.OnExit = [this](ui::TObject* s) { sgrSlitTypeExit(s); };
  for (auto& group : groups_) {
    TSlitGroup& g = *group;
    g.NoExtraDowel.OnClick = [this](ui::TObject* s) { chbEClick(s); };
    for (int row = 0; row < 3; ++row) {
      g.Bar[row].OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { e2KeyDown(s, k, sh); };
      g.CountPitch[row].OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { a3KeyDown(s, k, sh); };
      g.Formula[row].OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { a4KeyDown(s, k, sh); };
      // A formula is stored on Enter, on exit and in the leave check, all through
      // StoreSlitFormula; Enter does not move the cursor on from here.
      g.Formula[row].OnExit = [this](ui::TObject* s) { a4Exit(s); };
      // Plain pointers are captured by value below. They stay valid because the edits live in the
      // heap-held groups that the form owns.
      ui::TEdit* bar = &g.Bar[row];
      ui::TEdit* countPitch = &g.CountPitch[row];
      ui::TEdit* formula = &g.Formula[row];
      // The leave check uses the same store as Enter, so a refused text sets accept to false
      // whichever way the user tries to go.
      bar->OnLeaveCheck = [this, bar](ui::TObject*, bool& accept) { accept = StoreSlitBar(*bar); };
      countPitch->OnLeaveCheck = [this, countPitch](ui::TObject*, bool& accept) {
        accept = StoreSlitCountPitch(*countPitch);
      };
      formula->OnLeaveCheck = [this, formula](ui::TObject*, bool& accept) { accept = StoreSlitFormula(*formula); };
      for (ui::TEdit* e : {bar, countPitch, formula}) e->UseShownTextAsStored();
    }
  }
}

}  // namespace vorn
