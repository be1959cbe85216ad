// The controls of the estimating-rules window and their places: the top bar,
// the condition page in four columns (on a scroll box, so that a small
// screen still reaches every option), the explanation strip and the
// data-check page.

#include "calc/window/calc_menu_window.h"

#include "calc/core/check_names.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr ui::TColor kWhite = 0x00FFFFFF;
// The least size of the condition page; a larger window widens it.
constexpr int kConditionWidth = 1230;
// The tallest column sets the height: the last box of the left column starts at 806 and is 150
// high, so it ends at 956. The fixed side columns take 256 + 240 + 253 = 749 of the width, which
// leaves 481 for the middle column, whose boxes end at 466.
constexpr int kConditionHeight = 966;

// Items are appended to what the group already holds, so a group must pass through here once only.
// Their order is the ItemIndex that ReadOptions stores and ShowOptions sets. No caption or parent
// is set here.
void Group(ui::TRadioGroup& g, const char* name, std::initializer_list<const char*> items, int columns, int left,
           int top, int width, int height) {
  g.Name = name;
  for (const char* item : items) g.Items.Add(item);
  g.SetColumns(columns);
  g.SetBounds(left, top, width, height);
}

// Sets only the name and the bounds. The position counts from the parent the control already has,
// so a control without one needs SetParent first, as lbCalcCondition gets.
void Place(ui::TControl& c, const char* name, int left, int top, int width, int height) {
  c.Name = name;
  c.SetBounds(left, top, width, height);
}

}  // namespace

// labels_ owns the label, which stands on the heap, so the returned reference stays valid when the
// vector grows. Only left and top are set here.
ui::TLabel& TCalcMenu::AddLabel(ui::TWinControl& parent, int x, int y, const char* text) {
  labels_.push_back(std::make_unique<ui::TLabel>(&parent, text));
  labels_.back()->SetLeft(x);
  labels_.back()->SetTop(y);
  return *labels_.back();
}

// sbCondition and pnDataCheck are both aligned to fill the client area, so only one may show at a
// time: ShowDataCheckLayout hides the condition page and the top bar before it shows the check
// page.
void TCalcMenu::BuildLayout() {
  pnTopBar.Name = "pnTopBar";
  pnTopBar.SetAlign(ui::alTop);
  pnTopBar.SetHeight(41);
  Place(Panel18, "Panel18", 4, 8, 110, 30);
  Panel18.SetColor(kWhite);
  Place(BitBtn1, "BitBtn1", 124, 8, 200, 28);

  memoExplanation.Name = "memoExplanation";
  memoExplanation.SetAlign(ui::alBottom);
  // With no height the strip takes no room from the page until it is given one.
  memoExplanation.SetHeight(0);
  memoExplanation.SetReadOnly(true);

  BuildConditionPage();
  BuildDataCheckPage();
}

// The panel inside the scroll box has bounds of its own instead of an alignment; its columns are
// aligned within it. Left, command and option columns have fixed widths, and the middle one takes
// what is left.
void TCalcMenu::BuildConditionPage() {
  sbCondition.Name = "sbCondition";
  sbCondition.SetAlign(ui::alClient);
  pnCondition.Name = "pnCondition";
  pnCondition.SetBevelOuter(ui::TPanel::bvNone);
  pnCondition.SetBounds(0, 0, kConditionWidth, kConditionHeight);
  pnLeftColumn.Name = "pnLeftColumn";
  pnLeftColumn.SetBevelOuter(ui::TPanel::bvNone);
  pnLeftColumn.SetAlign(ui::alLeft);
  pnLeftColumn.SetWidth(256);
  pnCommandColumn.Name = "pnCommandColumn";
  pnCommandColumn.SetBevelOuter(ui::TPanel::bvNone);
  pnCommandColumn.SetAlign(ui::alRight);
  pnCommandColumn.SetWidth(240);
  pnOptionColumn.Name = "pnOptionColumn";
  pnOptionColumn.SetBevelOuter(ui::TPanel::bvNone);
  pnOptionColumn.SetAlign(ui::alRight);
  pnOptionColumn.SetWidth(253);
  pnMiddleColumn.Name = "pnMiddleColumn";
  pnMiddleColumn.SetBevelOuter(ui::TPanel::bvNone);
  pnMiddleColumn.SetAlign(ui::alClient);
  BuildLeftColumn();
  BuildMiddleColumn();
  BuildOptionColumn();
  BuildCommandColumn();
  // The panel follows the view but never falls below the least size. A view 1000 wide keeps the
  // panel at 1230 and scrolls; one 1400 wide makes it 1400, and the extra 170 goes to the middle
  // column. UpdateRange comes last because the scroll range depends on the panel's new size.
  OnResize = [this](ui::TObject*) {
    pnCondition.SetBounds(0, 0, std::max(kConditionWidth, sbCondition.ViewWidth()),
                          std::max(kConditionHeight, sbCondition.ViewHeight()));
    sbCondition.UpdateRange();
  };
}

// Tops are written out by hand, each just below the block before: rgPanelMinus ends at 22 + 64 =
// 86 and rgKgOrM starts at 90. A block that grows means moving all those below it, and perhaps
// raising kConditionHeight.
void TCalcMenu::BuildLeftColumn() {
  ui::TPanel& p = pnLeftColumn;
  lbCalcCondition.SetParent(&p);
  Place(lbCalcCondition, "lbCalcCondition", 6, 4, 120, 16);
  lbCalcCondition.SetFontColor(0x00800000);
  Group(rgPanelMinus, "rgPanelMinus", {"全控除", "１㎡より大きいとき控除"}, 1, 2, 22, 252, 64);
  Group(rgKgOrM, "rgKgOrM", {"Ｋｇ", "m"}, 2, 2, 90, 252, 52);
  Group(rgShiyoDrive, "rgShiyoDrive", {"共有データの仕様", "この物件用の仕様"}, 1, 2, 146, 252, 64);
  // Narrower than its neighbours, ending at 202, so that pnSuteKata fits beside it from 206 to
  // 248.
  Group(rgSuteconPanel, "rgSuteconPanel", {"計上する", "計上しない"}, 2, 2, 214, 200, 52);
  Place(pnSuteKata, "pnSuteKata", 206, 232, 42, 17);
  pnSuteKata.SetBevelOuter(ui::TPanel::bvLowered);
  lbSuteKata.Name = "lbSuteKata";
  // With automatic sizing off the label can fill its panel, and the centred text stands in the
  // middle of it. ShowOptions supplies the text from SuteKataStateText.
  lbSuteKata.AutoSize = false;
  lbSuteKata.SetAlign(ui::alClient);
  lbSuteKata.SetAlignment(ui::taCenter);
  lbSuteKata.SetFontColor(0x000000FF);
  clbsuteKata.Name = "clbsuteKata";
  clbsuteKata.SetBounds(2, 2, 156, 56);
  // The order is fixed by ReadOptions and ShowOptions, which take item 0 as clbsuteKataNoRPlate
  // and item 1 as clbsuteKataNoSlab.
  clbsuteKata.Items.Add("耐圧版は計上しない");
  clbsuteKata.Items.Add("スラブは計上しない");
  Place(Button11, "Button11", 50, 62, 60, 24);
  Group(rgLossRate, "rgLossRate", {"ロス率ゼロ", "ロス率設定"}, 2, 2, 270, 190, 52);
  Place(Button3, "Button3", 194, 286, 60, 26);
  Group(rgOpenInside, "rgOpenInside", {"計上する", "計上しない"}, 2, 2, 326, 252, 52);
  Group(rgUpKata, "rgUpKata", {"勾配が 3/10以上で 計上する", "一切 計上しない"}, 1, 2, 382, 252, 64);
  Place(btnYobori, "btnYobori", 2, 450, 130, 26);
  // The fourth text is only a start: ShowOptions replaces item 3 with rgYoboriItem3, which works
  // only while the group has at least four items.
  Group(rgYobori, "rgYobori", {"ﾊﾟﾀﾝ1", "ﾊﾟﾀﾝ2", "ﾊﾟﾀﾝ3（Ｈ１２改訂版）", "ﾊﾟﾀﾝ4（固定）", "ﾊﾟﾀﾝ5", "ﾊﾟﾀﾝ6"}, 1, 2,
        480, 252, 144);
  Group(rgKisoCon, "rgKisoCon", {"はい", "いいえ"}, 2, 0, 628, 256, 52);
  Place(gbStrJoint, "gbStrJoint", 2, 684, 252, 50);
  AddLabel(gbStrJoint, 8, 24, "梁成（STR高）が");
  Place(edSTRJoint, "edSTRJoint", 100, 20, 40, 22);
  AddLabel(gbStrJoint, 144, 24, "m　以上の時2ヶ所");
  Group(rgColumn1m, "rgColumn1m", {"柱主筋は各階の柱の範囲で集計する", "柱主筋を１ｍ立ち上げて集計する"}, 1, 2, 738, 252,
        64);
  Place(gbRenJoint, "gbRenJoint", 2, 806, 252, 150);
  Place(RadioButton3, "RadioButton3", 8, 20, 110, 22);
  Place(RadioButton4, "RadioButton4", 120, 20, 60, 22);
  Place(Button7, "Button7", 190, 18, 54, 24);
  // L1 C1 / L2 C2 / L3 C3 / S, each length limit followed by its count.
  ui::TEdit* lengths[3] = {&Edit18, &Edit22, &Edit23};
  // Same edits as RenEdit: lengths[i] is RenEdit(i) and counts[i] is RenEdit(4 + i). The name
  // arrays must keep this order too.
  ui::TEdit* counts[3] = {&Edit19, &Edit20, &Edit21};
  const char* lengthNames[3] = {"Edit18", "Edit22", "Edit23"};
  const char* countNames[3] = {"Edit19", "Edit20", "Edit21"};
  // The rows stand at 48, 72 and 96, and Edit24 follows as a fourth at 120. The first row reads
  // "less than", the later ones "from the limit above up to this one", hence the different labels.
  for (int i = 0; i < 3; ++i) {
    const int y = 48 + 24 * i;
    if (i > 0) AddLabel(gbRenJoint, 8, y + 3, "～");
    Place(*lengths[i], lengthNames[i], 24, y, 40, 21);
    AddLabel(gbRenJoint, 68, y + 3, i == 0 ? "m未満で" : "mまで");
    Place(*counts[i], countNames[i], 122, y, 40, 21);
    AddLabel(gbRenJoint, 166, y + 3, "ヶ所");
  }
  AddLabel(gbRenJoint, 8, 123, "それ以上は");
  Place(Edit24, "Edit24", 70, 120, 36, 21);
  AddLabel(gbRenJoint, 110, 123, "mごとに１ヶ所ずつプラス");
}

void TCalcMenu::BuildMiddleColumn() {
  Place(gbZatsu, "gbZatsu", 4, 0, 462, 206);
  AddLabel(gbZatsu, 8, 20, "【伏図で入力された部材名に関して】");
  const char* heads[4] = {"１．スラブ名のうち", "２．スラブ名のうち", "３．壁名のうち", "４．壁名のうち"};
  ui::TEdit* edits[4] = {&edSlabName1, &edSlabName2, &edWallName1, &edWallName2};
  const char* editNames[4] = {"edSlabName1", "edSlabName2", "edWallName1", "edWallName2"};
  ui::TComboBox* combos[4] = {&cbSlabName1, &cbSlabName2, &cbWallName1, &cbWallName2};
  const char* comboNames[4] = {"cbSlabName1", "cbSlabName2", "cbWallName1", "cbWallName2"};
  // Heads, edits, combos and their names are parallel arrays, so an entry moved in one must move
  // in all. The combos stay empty here; ShowOptions fills them from MiscComboItems.
  for (int i = 0; i < 4; ++i) {
    const int y = 42 + 26 * i;
    AddLabel(gbZatsu, 8, y + 4, heads[i]);
    Place(*edits[i], editNames[i], 122, y, 36, 22);
    edits[i]->SetMaxLength(2);  // two bytes of Shift-JIS
    edits[i]->SetHint("2バイトまで有効(大文字小文字の区別なし）");
    AddLabel(gbZatsu, 162, y + 4, "で始まる名称を");
    Place(*combos[i], comboNames[i], 248, y, 112, 22);
    AddLabel(gbZatsu, 364, y + 4, "の集計に加える");
  }
  AddLabel(gbZatsu, 8, 150, "2バイトまで有効(大文字小文字の区別なし）");
  Place(Button5, "Button5", 8, 172, 270, 26);
  Group(rgOpenLack, "rgOpenLack", {"０．５㎡以下は控除しない。（積算基準）", "０．５㎡以下でも控除する。"}, 1, 4, 210, 462,
        64);
  Group(rgEarth, "rgEarth", {"全て計算する（根伐、盛土、埋戻，残土）", "残土のみ計算する", "全て計算しない"}, 1, 4, 278,
        462, 84);
  // Zero width keeps the panel out of sight, while the band from 366 to 428 stays reserved for it
  // above rgGirderShukei.
  Place(pnCustomize, "pnCustomize", 4, 366, 0, 62);
  lbCustomize.Name = "lbCustomize";
  lbCustomize.SetBounds(8, 6, 220, 16);
  Place(btCustomize, "btCustomize", 8, 30, 80, 26);
  Place(btCustomizeEnd, "btCustomizeEnd", 96, 30, 80, 26);
  Group(rgGirderShukei, "rgGirderShukei", {"大梁と小梁の集計を分ける", "大梁と小梁の集計を分けない"}, 1, 4, 432, 462, 64);
  Group(rgGasJointPtn, "rgGasJointPtn",
        {"異径圧接として表示する必要はない", "径の差が２ランクを超える時重ね継手とする", "径の差が５ｍｍを超える時重ね継ぎ手とする",
         "径の差が７ｍｍを超える時重ね継ぎ手とする"},
        1, 4, 500, 462, 104);
  Place(gbAnc, "gbAnc", 4, 608, 462, 226);
  AddLabel(gbAnc, 300, 20, "D；中間の柱巾");
  // The rule values stand in the blanks of their items.
  const char* anc[3] = {"　　　　　　　ｍｍ以上で定着", "D/　　　　　以上で定着　　　　　", "D/　　　　　より大きいとき定着"};
  Group(rgGupAnc, "rgGupAnc", {anc[0], anc[1], anc[2]}, 1, 8, 36, 286, 88);
  Group(rgGdnAnc, "rgGdnAnc", {anc[0], anc[1], anc[2]}, 1, 8, 130, 286, 88);
  const char* upperNames[3] = {"Edit34", "Edit35", "Edit38"};
  const char* lowerNames[3] = {"Edit36", "Edit37", "Edit39"};
  // The edits lie in the blanks at 22, 43 and 64. The blank of the first item opens its text,
  // while the other two follow "D/", so those edits start 16 further right. Changing the item
  // texts or the group's height means placing the edits anew.
  for (int k = 0; k < 3; ++k) {
    const int x = k == 0 ? 34 : 50;
    Place(*AncEdit(true, k), upperNames[k], x, 22 + 21 * k, 52, 19);
    Place(*AncEdit(false, k), lowerNames[k], x, 22 + 21 * k, 52, 19);
    // An edit behind the radio buttons would be covered by their text. ShowOptions raises the
    // edits again for the same reason.
    AncEdit(true, k)->BringToFront();
    AncEdit(false, k)->BringToFront();
  }
  Place(gbRMinusF, "gbRMinusF", 4, 838, 462, 50);
  Place(cbRMinusF, "cbRMinusF", 8, 20, 440, 22);
}

void TCalcMenu::BuildOptionColumn() {
  Group(RadioGroup1, "RadioGroup1", {"接合する梁のうち最大の梁成", "接合する梁の全範囲", "接合する梁の共通範囲"}, 1, 0, 0,
        253, 84);
  Place(gbOpening, "gbOpening", 0, 88, 253, 124);
  // The order of the items counts: leaving Edit7 takes its limit only while item 1, the one with
  // the blank, is chosen.
  Group(RadioGroup2, "RadioGroup2", {"全開口部", "　　　　　　ｍ２より大きい開口部"}, 1, 4, 16, 245, 56);
  Place(Edit7, "Edit7", 34, 34, 60, 19);
  Edit7.BringToFront();
  Place(CheckBox1, "CheckBox1", 8, 76, 240, 22);
  AddLabel(gbOpening, 28, 100, "周囲長に計上しない");
  Place(gbJoint, "gbJoint", 0, 216, 253, 76);
  AddLabel(gbJoint, 8, 24, "Ｄ");
  Place(Edit8, "Edit8", 24, 20, 36, 22);
  AddLabel(gbJoint, 64, 24, "以下で");
  Place(Edit9, "Edit9", 108, 20, 36, 22);
  AddLabel(gbJoint, 148, 24, "ｍごと");
  AddLabel(gbJoint, 8, 50, "それ以上では");
  Place(Edit11, "Edit11", 84, 46, 36, 22);
  AddLabel(gbJoint, 124, 50, "ｍごとに継手をつける");
  Group(RadioGroup3, "RadioGroup3", {"四隅のみ、フックをつける", "全部フックをつける", "全部フック無し"}, 1, 0, 296, 253,
        84);
  Place(gbSpecial, "gbSpecial", 0, 384, 253, 92);
  Place(CheckBox2, "CheckBox2", 6, 20, 244, 22);
  Place(CheckBox4, "CheckBox4", 26, 42, 200, 22);
  Place(CheckBox3, "CheckBox3", 6, 64, 244, 22);
  Place(gbTanJoint, "gbTanJoint", 0, 480, 253, 318);
  Place(RadioButton1, "RadioButton1", 8, 20, 150, 22);
  Place(RadioButton2, "RadioButton2", 8, 42, 150, 22);
  Place(Button10, "Button10", 190, 30, 54, 24);
  AddLabel(gbTanJoint, 8, 72, "D");
  Place(Edit32, "Edit32", 22, 68, 36, 21);
  AddLabel(gbTanJoint, 62, 72, "以下で");
  // Heading of the second block of rows, which starts at 212. Its text is set by ShowOptions from
  // TanSecondHeading.
  Place(lbTanSecond, "lbTanSecond", 8, 192, 200, 16);
  // Rows of four lines: L1 C1 / L2 C2 / L3 C3 / S.
  static const char* const kNames[kTanEditCount] = {"Edit10", "Edit15", "Edit16", "Edit17", "Edit12", "Edit13",
                                                    "Edit14", "Edit32", "Edit25", "Edit27", "Edit29", "Edit31",
                                                    "Edit26", "Edit28", "Edit30"};
  // Each block takes seven indices of TanEdit: first to first + 2 are the lengths, first + 3 the
  // repeat length, first + 4 to first + 6 the counts. The second block starts at 8 because index 7
  // is Edit32, placed above. Its last row thus pairs index 10 (Edit29) with 14 (Edit30). kNames
  // must keep the order of TanEdit, or edits get each other's names.
  for (int row = 0; row < 2; ++row) {
    const int first = row == 0 ? 0 : 8;
    const int top = row == 0 ? 94 : 212;
    for (int i = 0; i < 3; ++i) {
      const int y = top + 24 * i;
      if (i > 0) AddLabel(gbTanJoint, 8, y + 3, "～");
      Place(*TanEdit(first + i), kNames[first + i], 24, y, 40, 21);
      AddLabel(gbTanJoint, 68, y + 3, i == 0 ? "m未満で" : "mまで");
      Place(*TanEdit(first + 4 + i), kNames[first + 4 + i], 122, y, 40, 21);
      AddLabel(gbTanJoint, 166, y + 3, "ヶ所");
    }
    AddLabel(gbTanJoint, 8, top + 75, "それ以上は");
    Place(*TanEdit(first + 3), kNames[first + 3], 70, top + 72, 36, 21);
    AddLabel(gbTanJoint, 110, top + 75, "mごとに１ヶ所ずつプラス");
  }
}

void TCalcMenu::BuildCommandColumn() {
  Place(gbCalc, "gbCalc", 4, 0, 232, 326);
  AddLabel(gbCalc, 8, 24, "部位選択");
  // Both combos are left without items here; ShowOptions assigns the lists from cbSectionItems and
  // cbCalcFlItems before it selects an entry.
  Place(cbSection, "cbSection", 80, 20, 144, 22);
  AddLabel(gbCalc, 8, 52, "階選択");
  Place(cbCalcFl, "cbCalcFl", 80, 48, 144, 22);
  Group(rgCalcType, "rgCalcType", {"全部", "階別", "部位別", "場所別"}, 2, 8, 76, 216, 66);
  rgCalcType.SetCaption("範囲");
  Place(btStart, "btStart", 8, 148, 216, 34);
  btStart.SetFontSize(12);
  Place(Button1, "Button1", 8, 188, 216, 28);
  Place(BitBtn2, "BitBtn2", 8, 222, 216, 26);
  Place(Panel16, "Panel16", 8, 254, 216, 28);
  Place(Panel21, "Panel21", 8, 288, 216, 28);
  Place(gbPrint, "gbPrint", 4, 332, 232, 132);
  Place(Button6, "Button6", 8, 20, 216, 28);
  Place(Button4, "Button4", 8, 52, 216, 28);
  Place(BitBtn3, "BitBtn3", 8, 86, 216, 26);
  // Reached only by moving the keyboard focus onto it.
  Place(Button2, "Button2", 8, 116, 0, 12);
}

// The plan grid keeps 270 at the left and pnCheckList takes the rest, with the bar of check items
// above the list grid.
void TCalcMenu::BuildDataCheckPage() {
  pnDataCheck.Name = "pnDataCheck";
  pnDataCheck.SetBevelOuter(ui::TPanel::bvNone);
  pnDataCheck.SetAlign(ui::alClient);
  sgrFsz.Name = "sgrFsz";
  sgrFsz.SetAlign(ui::alLeft);
  sgrFsz.SetWidth(270);
  // Column 0 is the fixed one, and ArrangeCheckColumns narrows it to nothing, so three columns
  // show. ShowGrid reads a value for every column, so the rows of the check must be at least this
  // wide.
  sgrFsz.SetColCount(4);
  sgrFsz.SetRowCount(2);
  sgrFsz.SetFixedCols(1);
  sgrFsz.SetFixedRows(1);
  sgrFsz.SetDefaultRowHeight(20);
  Place(btnShougouPrt, "btnShougouPrt", 100, 0, 50, 23);
  memoMessage.Name = "memoMessage";
  // The memo starts without size and thus unseen; ShowCheckGrids opens it to 200 by 80 when
  // MemoShown is set and closes it again otherwise.
  memoMessage.SetBounds(20, 100, 0, 0);
  memoMessage.SetReadOnly(true);
  memoMessage.Lines().Assign({"", "  照合が終了しました．．．", " ", " 伏図に入力されている部位名称は",
                              " すべてリスト部に入力されています"});
  pnCheckList.Name = "pnCheckList";
  pnCheckList.SetBevelOuter(ui::TPanel::bvNone);
  pnCheckList.SetAlign(ui::alClient);
  pnCheckBar.Name = "pnCheckBar";
  pnCheckBar.SetAlign(ui::alTop);
  pnCheckBar.SetHeight(41);
  Place(ComboBox1, "ComboBox1", 8, 9, 230, 22);
  // The position in this list is the check item itself: ComboBox1Change picks the limit panel by
  // it, and Button9Click hands it to the check. Reordering the captions would pair them with the
  // wrong check.
  for (const char* caption : kCheckItemCaptions) ComboBox1.Items.Add(caption);
  Place(Button9, "Button9", 246, 6, 90, 28);
  Place(btnLstPitchPrt, "btnLstPitchPrt", 342, 6, 60, 28);
  Panel10.Name = "Panel10";
  Panel11.Name = "Panel11";
  Panel12.Name = "Panel12";
  // All three start with no width. ComboBox1Change gives 400 to the panel of items 0 to 2 and
  // leaves every panel closed for another item.
  for (ui::TPanel* p : {&Panel10, &Panel11, &Panel12}) {
    p->SetBevelOuter(ui::TPanel::bvNone);
    p->SetBounds(0, 0, 0, 41);
  }
  AddLabel(Panel10, 4, 13, "ﾋﾟｯﾁ");
  Place(Edit3, "Edit3", 34, 9, 44, 22);
  AddLabel(Panel10, 82, 13, "以下,");
  Place(Edit33, "Edit33", 116, 9, 48, 22);
  AddLabel(Panel10, 168, 13, "以上　本数");
  Place(Edit4, "Edit4", 236, 9, 44, 22);
  AddLabel(Panel10, 284, 13, "以上");
  AddLabel(Panel11, 4, 13, "梁天の値");
  Place(Edit5, "Edit5", 62, 9, 48, 22);
  AddLabel(Panel11, 114, 13, "m以上");
  AddLabel(Panel12, 4, 13, "壁高");
  Place(Edit6, "Edit6", 38, 9, 48, 22);
  AddLabel(Panel12, 90, 13, "m以上");
  sgrLst.Name = "sgrLst";
  sgrLst.SetAlign(ui::alClient);
  // Column 0 is narrowed to nothing as in the plan grid. Columns 3 and 4 share two equal widths as
  // 2/3 and 4/3: at 90 each they become 60 and 120.
  sgrLst.SetColCount(5);
  sgrLst.SetRowCount(2);
  sgrLst.SetFixedCols(1);
  sgrLst.SetFixedRows(1);
  sgrLst.SetDefaultRowHeight(20);
}

// The one table from index to edit for the single-girder rule: the layout, ReadOptions,
// ShowOptions and the Enter chain all go by it, so a new order here must be carried into kNames
// and kTanChain. The index is not checked and must lie from 0 to kTanEditCount - 1.
ui::TEdit* TCalcMenu::TanEdit(int i) {
  ui::TEdit* edits[kTanEditCount] = {&Edit10, &Edit15, &Edit16, &Edit17, &Edit12, &Edit13, &Edit14, &Edit32,
                                     &Edit25, &Edit27, &Edit29, &Edit31, &Edit26, &Edit28, &Edit30};
  return edits[i];
}

// Lengths come first (0 to 3), then the counts (4 to 6). kRenChain goes by these indices to let
// Enter alternate: 0, 4, 1 leads from Edit18 to Edit19 to Edit22. The index is not checked.
ui::TEdit* TCalcMenu::RenEdit(int i) {
  ui::TEdit* edits[kRenEditCount] = {&Edit18, &Edit22, &Edit23, &Edit24, &Edit19, &Edit20, &Edit21};
  return edits[i];
}

// The rule is the item's place in its radio group, 0 to 2, and is not checked. AncEdit(false, 2),
// for one, gives Edit39, whose text ReadOptions keeps in LowerAncEdits[2].
ui::TEdit* TCalcMenu::AncEdit(bool upper, int rule) {
  ui::TEdit* edits[2][3] = {{&Edit34, &Edit35, &Edit38}, {&Edit36, &Edit37, &Edit39}};
  return edits[upper ? 0 : 1][rule];
}

}  // namespace vorn
