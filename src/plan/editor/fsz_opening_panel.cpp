// The opening panel beside the plan: its three layouts (region openings,
// region steps, wall openings), the position pad 1..9, A..F with the bar
// counts of each position, and the multipliers x1..x10.

#include <string>

#include "plan/editor/fsz_window.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The two frame colours also mark the chosen pad in HighlightOpeningPosition, so the pad matches
// the panel around it.
constexpr ui::TColor kRegionFrame = 0x0085B7E4;
constexpr ui::TColor kWallFrame = 0x00E9DBB8;

// Opening bars (vertical + horizontal + diagonal) by position 1..15.
constexpr const char* kPositionBars[16] = {"",      "1+1+1", "2+1+2", "1+1+1", "1+2+2", "2+2+4",
                                           "1+2+2", "1+1+1", "2+1+2", "1+1+1", "0+1+0", "0+2+0",
                                           "0+1+0", "1+0+0", "2+0+0", "1+0+0"};

// "1".."9", "A".."F".
std::string PositionDigit(std::int32_t n) {
  if (n >= 1 && n <= 9) return std::string(1, static_cast<char>('0' + n));
  // Position 12 becomes 'A' + 2, that is "C".
  if (n >= 10 && n <= 15) return std::string(1, static_cast<char>('A' + n - 10));
  // A number outside 1..15 gives an empty string, which blanks the position caption.
  return std::string();
}

// Row pitch of the pads and multipliers. The buttons are 2 less in height, which leaves a gap
// between rows.
constexpr int kPadSize = 22;

}  // namespace

// Sets names, bounds and handlers once. The panel starts hidden with width 0 and gets its real
// width, texts and visible list from SetOpeningLayout.
void TFsz::LayoutOpeningPanel() {
  pnFixList.Name = "pnFixList";
  pnFixList.SetAlign(ui::alRight);
  pnFixList.SetWidth(0);
  pnFixList.SetVisible(false);
  pnFixLocate.Name = "pnFixLocate";
  pnFixLocate.SetAlign(ui::alTop);
  pnFixLocate.SetHeight(22);
  lbRebarCap.Name = "lbRebarCap";
  lbRebarCap.AutoSize = false;
  lbFixReBar.Name = "lbFixReBar";
  lbFixReBar.AutoSize = false;
  lbRebarCap.SetHint("縦筋+横筋+斜筋");
  // The order is the position number minus one. Names, places and click numbers all come from the
  // index, so moving an entry would make a pad report another position.
  ui::TPanel* pads[] = {&pnFix1,  &pnFix2,  &pnFix3,  &pnFix4,  &pnFix5,  &pnFix6,  &pnFix7, &pnFix8,
                        &pnFix9,  &pnFix10, &pnFix11, &pnFix12, &pnFix13, &pnFix14, &pnFix15};
  ui::TPanel* groups[] = {&pnOpenLocation1, &pnOPenLocation2, &pnOpenLocation3};
  const char* groupNames[] = {"pnOpenLocation1", "pnOPenLocation2", "pnOpenLocation3"};
  for (int g = 0; g < 3; ++g) {
    groups[g]->Name = groupNames[g];
    groups[g]->SetAlign(ui::alTop);
    // The first group holds three rows of pads (3 * 22 + 4 = 70), the other two a single row (26).
    groups[g]->SetHeight(g == 0 ? 3 * kPadSize + 4 : kPadSize + 4);
    groups[g]->SetBevelOuter(ui::TPanel::bvNone);
  }
  for (int i = 0; i < 15; ++i) {
    pads[i]->Name = "pnFix" + std::to_string(i + 1);
    // Positions 1..9 form a 3 by 3 grid; 10..12 and 13..15 are single rows in the coordinates of
    // their own group. Position 8 (i = 7) lands in column 1, row 2, at left 28 and top 46;
    // position 14 (i = 13) in column 1, row 0, at left 28 and top 2.
    const int cell = i < 9 ? i : (i - 9) % 3;
    const int row = i < 9 ? i / 3 : 0;
    pads[i]->SetBounds(4 + (cell % 3) * (kPadSize + 2), 2 + row * kPadSize, kPadSize, kPadSize - 2);
    // i is captured by value because the handler runs long after the loop variable is gone.
    pads[i]->OnClick = [this, i](ui::TObject*) { pnFixClick(i + 1); };
  }
  pnMultiBase.Name = "pnMultiBase";
  pnMultiBase.SetAlign(ui::alTop);
  pnMultiBase.SetHeight(2 * kPadSize + 4);
  pnMultiBase.SetBevelOuter(ui::TPanel::bvNone);
  ui::TButton* muls[] = {&bbMul1, &bbMul2, &bbMul3, &bbMul4, &bbMul5, &bbMul6, &bbMul7, &bbMul8, &bbMul9, &bbMul10};
  // Two rows of five: x8 (i = 7) sits in column 2 of the second row, at left 48 and top 24.
  for (int i = 0; i < 10; ++i) {
    muls[i]->Name = "bbMul" + std::to_string(i + 1);
    muls[i]->SetBounds(2 + (i % 5) * 23, 2 + (i / 5) * kPadSize, 23, kPadSize - 2);
    muls[i]->OnClick = [this, i](ui::TObject*) { bbMulClick(i + 1); };
  }
  Panel2.Name = "Panel2";
  Panel2.SetAlign(ui::alTop);
  Panel2.SetHeight(20);
  lbOpenMember.Name = "lbOpenMember";
  lbOpenMember.AutoSize = false;
  lbOpenMember.SetAlign(ui::alClient);
  Panel3.Name = "Panel3";
  Panel3.SetAlign(ui::alBottom);
  Panel3.SetHeight(20);
  lbOpenSumCap.Name = "lbOpenSumCap";
  lbOpenSumCap.AutoSize = false;
  lbOpenSumCap.SetBounds(4, 2, 56, 16);
  lbOpenSum.Name = "lbOpenSum";
  lbOpenSum.AutoSize = false;
  lbOpenSum.SetBounds(62, 2, 50, 16);
  Panel6.Name = "Panel6";
  Panel6.SetAlign(ui::alClient);
  // The three lists share one panel, so none is aligned yet; SetOpeningLayout lets a single one
  // fill it.
  for (ui::TListBox* list : {&lbxFixList, &lbxSPOPen, &lbxSPStep}) list->SetAlign(ui::alNone);
  lbxFixList.Name = "lbxFixList";
  lbxSPOPen.Name = "lbxSPOPen";
  lbxSPStep.Name = "lbxSPStep";
  // A pick in a size list copies the line into the entry (the wall-opening
  // list: see lbxFixListClick).
  auto pick = [this](ui::TListBox& list) {
    const int i = list.ItemIndex();
    if (i >= 0) EnterSizeLine(list.Items[i]);
  };
  // pick is copied into the handler, since the local lambda ends with this method.
  lbxSPOPen.OnClick = [this, pick](ui::TObject*) { pick(lbxSPOPen); };
  lbxSPStep.OnClick = [this, pick](ui::TObject*) { pick(lbxSPStep); };
  lbxFixList.OnClick = [this](ui::TObject*) { lbxFixListClick(); };
  // The position, the multiplier and a picked line make up the opening typed
  // in the entry: choosing them leaves the entry waiting for Enter or the
  // click on the wall.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{
           &pnFix1, &pnFix2, &pnFix3, &pnFix4, &pnFix5, &pnFix6, &pnFix7, &pnFix8, &pnFix9, &pnFix10, &pnFix11,
           &pnFix12, &pnFix13, &pnFix14, &pnFix15, &bbMul1, &bbMul2, &bbMul3, &bbMul4, &bbMul5, &bbMul6, &bbMul7,
           &bbMul8, &bbMul9, &bbMul10, &lbxFixList, &lbxSPOPen, &lbxSPStep})
    c->SetEntryClicks({ui::mbLeft});
}

// Replaces the whole entry, including a prefix such as "L*" set by ShowOpeningPosition, and puts
// the caret behind the text so that typing continues it.
void TFsz::EnterSizeLine(const std::string& line) {
  edSPWFormulaEntry.SetText(line);
  edSPWFormulaEntry.SetFocus();
  edSPWFormulaEntry.SetSelStart(static_cast<int>(line.size()));
}

// Layout 'A' is region openings, 'B' region steps, 'C' wall openings. Callers must keep to these
// three: another letter would combine the wall list with the region colours and texts.
void TFsz::SetOpeningLayout(char layout) {
  const bool wall = layout == 'C';
  pnFixList.SetColor(wall ? kWallFrame : kRegionFrame);
  lbRebarCap.SetCaption(layout == 'A' ? "開口位置" : layout == 'B' ? "段差位置" : "開口補強");
  // The bar counts exist for wall openings alone, so the caption shrinks to leave them room from x
  // = 60; otherwise it takes the full width.
  if (wall) {
    lbRebarCap.SetBounds(2, 2, 56, 18);
    lbFixReBar.SetBounds(60, 2, 60, 18);
    lbFixReBar.SetVisible(true);
  } else {
    lbRebarCap.SetBounds(2, 2, 116, 18);
    lbFixReBar.SetVisible(false);
  }
  lbOpenMember.SetCaption(wall ? "建具符号(W*H)" : "L=長辺、S=短辺");
  lbOpenSumCap.SetCaption(layout == 'B' ? "段差数" : "開口数");
  ui::TListBox& shown = layout == 'A' ? lbxSPOPen : layout == 'B' ? lbxSPStep : lbxFixList;
  // The lists not shown give up alignment, visibility and height, so that the shown one gets the
  // whole panel at the Realign that follows.
  for (ui::TListBox* list : {&lbxFixList, &lbxSPOPen, &lbxSPStep}) {
    list->SetAlign(list == &shown ? ui::alClient : ui::alNone);
    list->SetVisible(list == &shown);
    if (list != &shown) list->SetHeight(0);
  }
  Panel6.Realign();
  // Steps carry no multiplier. Its block collapses to height 0 and the entry grows from 92 to 130,
  // as a step is typed with three values instead of two.
  const bool multiplier = layout != 'B';
  lbSPWMulCap.SetVisible(multiplier);
  pnSPWMultiEntry.SetVisible(multiplier);
  pnMultiBase.SetVisible(multiplier);
  pnMultiBase.SetHeight(multiplier ? 2 * kPadSize + 4 : 0);
  edSPWFormulaEntry.Clear();
  edSPWFormulaEntry.SetWidth(multiplier ? 92 : 130);
  lbSPWCap.SetCaption(layout == 'A' ? "横 * 縦" : layout == 'B' ? "横 * 縦 * 段差" : "建具(W*H)");
  // The panel appears only after its contents are arranged for the new layout.
  pnFixList.SetVisible(true);
  pnFixList.SetWidth(124);
}

void TFsz::HighlightOpeningPosition() {
  ui::TPanel* pads[] = {&pnFix1,  &pnFix2,  &pnFix3,  &pnFix4,  &pnFix5,  &pnFix6,  &pnFix7, &pnFix8,
                        &pnFix9,  &pnFix10, &pnFix11, &pnFix12, &pnFix13, &pnFix14, &pnFix15};
  const TFszModel& m = Model();
  const bool region = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  // A FixLocate outside 1..15 matches no pad, so they all return to the button colour.
  for (int i = 0; i < 15; ++i)
    pads[i]->SetColor(i + 1 == m.FixLocate ? (region ? kRegionFrame : kWallFrame) : platform::gfx::clBtnFace);
}

// Brings caption, entry and bar counts in line with FixLocate. The entry text is replaced, so a
// position has to be chosen before the size is typed or picked; even pads 1..9 empty it.
void TFsz::ShowOpeningPosition() {
  const TFszModel& m = Model();
  const std::int32_t n = m.FixLocate;
  pnSPWLocateEntry.SetCaption(PositionDigit(n));
  const bool region = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  std::string text;
  if (region && (m.SubMode == 3 || m.SubMode == 4)) {
    const bool steps = m.SubMode == 4;
    // In regions, positions A..C are measured along the long side (L) and D..F along the short
    // side (S); the caption swaps width and height to match the prefix.
    if (n >= 10 && n <= 12) {
      text = "L*";
      lbSPWCap.SetCaption(steps ? "横 * 縦 * 段差" : "横 * 縦");
    } else if (n >= 13 && n <= 15) {
      text = "S*";
      lbSPWCap.SetCaption(steps ? "縦 * 横 * 段差" : "縦 * 横");
    }
  } else if (n >= 10 && n <= 12) {
    text = "W*";
  } else if (n >= 13 && n <= 15) {
    text = "H*";
  }
  edSPWFormulaEntry.SetText(text);
  // An entry that is not visible is not given the focus, though its text is still set.
  if (edSPWFormulaEntry.Visible()) edSPWFormulaEntry.SetFocus();
  edSPWFormulaEntry.SetSelStart(static_cast<int>(text.size()));
  // The range test guards the table index; a position outside 1..15 shows no bars.
  lbFixReBar.SetCaption(n >= 1 && n <= 15 ? kPositionBars[n] : "");
}

// Zero stands for no multiplier picked; the buttons set 1..10.
void TFsz::ResetOpeningMultiplier() { Model().FixMulti = 0; }

void TFsz::ShowOpeningMultiplier() { pnSPWMultiEntry.SetCaption(std::to_string(Model().FixMulti)); }

// The model is written first because both calls that follow read FixLocate from it.
void TFsz::pnFixClick(std::int32_t n) {
  Model().FixLocate = n;
  HighlightOpeningPosition();
  ShowOpeningPosition();
}

// Unlike a position click, this leaves the typed entry as it is, so the multiplier can be chosen
// before or after the size.
void TFsz::bbMulClick(std::int32_t n) {
  ResetOpeningMultiplier();
  Model().FixMulti = n;
  ShowOpeningMultiplier();
}

}  // namespace vorn
