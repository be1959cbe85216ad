/*
 * A dialog edits the caller's settings record in place. The constructor builds the controls and
 * hooks up the events, FormShow copies the record into the radio group, and FormClose copies the
 * choice back and saves it. There is no cancel path: closing the window stores what is selected.
 */
#include "app/input_condition_window.h"

namespace vorn {

namespace ui = platform::ui;

// The record is held by reference and must outlive the window.
TInputCondition::TInputCondition(TInpCondRec& rec, std::string progDir, ui::TForm* owner)
    : ui::TForm("InputCondition", owner),
      pnInpCond(this),
      rgCHeightToG(&pnInpCond, "柱高を変更した時梁天を自動的に変更させますか？"),
      rgReDraw(&pnInpCond, "再描画のタイミング"),
      rec_(rec),
      progDir_(std::move(progDir)) {
  SetCaption("入力処理設定（伏図）");
  SetBorderStyle(ui::bsDialog);
  Position = ui::poScreenCenter;
  SetWidth(460);
  SetHeight(90);

  pnInpCond.Name = "pnInpCond";
  pnInpCond.SetCaption("");
  pnInpCond.SetAlign(ui::alClient);

  rgCHeightToG.Name = "rgCHeightToG";
  rgCHeightToG.SetBounds(8, 8, 444, 70);
  rgCHeightToG.SetColumns(2);
  rgCHeightToG.Items.Add("はい(梁天が初期値になっているときのみ）　　　　");
  rgCHeightToG.Items.Add("いいえ");

  // The redraw timing cannot be seen or changed: every close stores "after
  // every input".
  rgReDraw.Name = "rgReDraw";
  rgReDraw.SetBounds(8, 80, 0, 70);
  rgReDraw.Items.Add("入力毎に再描画させる");
  rgReDraw.Items.Add("作業選択ボタンをクリックした時のみ再描画させる");
  rgReDraw.SetItemIndex(0);
  rgReDraw.SetVisible(false);

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

void TInputCondition::FormShow(ui::TObject*) {
  // Index 1 is "いいえ"; a nonzero byte in the record then selects "はい" at index 0.
  rgCHeightToG.SetItemIndex(1);
  if (rec_.CHeightToG != 0) rgCHeightToG.SetItemIndex(0);
}

void TInputCondition::FormClose(ui::TObject*, ui::TCloseAction&) {
  rec_.CHeightToG = rgCHeightToG.ItemIndex() == 1 ? 0 : 1;
  rec_.ReDraw = rgReDraw.ItemIndex() == 1 ? 0 : 1;
  // The caller's record already holds the new choice here, whether or not the write succeeds.
  SaveInpCond(rec_, progDir_);
}

}  // namespace vorn
