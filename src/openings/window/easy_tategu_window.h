#pragma once
// TEasyTategu ("建具一括入力"): the bulk openings of one floor. The rows, the
// floor handling and the file are the model's (openings/easy_tategu.h), every
// key and pick goes through the input step (openings/easy_tategu_step.h);
// the window keeps the grid and the model's rows alike.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "openings/easy_tategu.h"
#include "openings/easy_tategu_step.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TEasyTategu : public platform::ui::TForm {
 public:
  TEasyTategu(platform::ui::TForm* owner, std::string workDir);
  ~TEasyTategu() override;

  EasyTateguModel Model;
  TEasyStepState Step;  // the multipliers live as long as the window

  platform::ui::TPanel Panel1{this};  // the pick lists above the grid
  platform::ui::TComboBox cbTateguKai{&Panel1};
  platform::ui::TComboBox cbTateguCopy{&Panel1};
  platform::ui::TButton Button1{&Panel1, "印刷"};
  platform::ui::TListBox lbTateguName{&Panel1};
  platform::ui::TListBox lbTateguWall{&Panel1};
  platform::ui::TPanel pnPad{&Panel1};
  std::array<std::unique_ptr<platform::ui::TPanel>, 15> pn;  // pn1 ... pn15
  platform::ui::TListBox lbNum{&Panel1};
  platform::ui::TListBox lbKei{&Panel1};
  platform::ui::TListBox lbHonsu{&Panel1};
  platform::ui::TRadioGroup rgTateType{&Panel1, "縦補強長"};
  platform::ui::TRadioGroup rgConcrete{&Panel1, "コンクリート控除"};
  platform::ui::TRadioGroup rgKatawaku{&Panel1, "型枠控除"};
  platform::ui::TRadioGroup rgIron{&Panel1, "鉄筋控除"};
  platform::ui::TMemo Memo1{this};
  platform::ui::TPanel Splitter1{this};  // the bar between the grid and the help box
  platform::ui::TStringGrid sgrEasyTategu{this};

  void FormShow();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void cbTateguKaiChange();
  void cbTateguCopyClick();
  void Button1Click();
  void sgrEasyTateguKeyDown(int& key, platform::ui::TShiftState shift);
  void lbTateguNameClick();
  void lbTateguWallClick();
  void pn1Click(int panel);  // 1 ... 15
  void lbNumClick();
  void lbKeiClick();
  void lbHonsuClick();
  void rgTateTypeClick();
  void rgConcreteClick();
  void rgKatawakuClick();
  void rgIronClick();
  // Colours the panel of position code `code` aqua (1 ... 15), the others
  // silver; 0 leaves all silver.
  void ShowPositionPad(int code);

 private:
  void LoadEasyOpeningNames();
  void LoadEasyPickLists();
  void TakeGrid();
  // What the model stores for a cell of the grid (the entry row's too).
  std::string StoredCell(int col, int row) const;
  void ShowRows();
  void ShowFloor();
  // The rows can all be stored; otherwise their message is shown.
  bool RowsStorable();
  void StepKey(int key, bool shift);
  // The cell left another way than by Enter (OnLeaveCheck): checked and
  // taken as Enter takes it; false when refused.
  bool LeaveCell();
  // A pick: the cursor to `col`, the cell gets `text`, then Enter.
  void Pick(int col, const std::string& text);
  bool OnDataRow() const;
  void Mirror(int column, int item);
  void ShowFloorInCombo();
  // 階 and 階コピー are pick boxes (app/typed_pick.h): what each shows for
  // itself again, and a typed floor taken as choosing it.
  void ShowFloorBoxAgain(platform::ui::TComboBox& box);
  bool ChooseTypedFloor(platform::ui::TComboBox& box, int item);

  std::string workDir_;
  bool syncing_ = false;  // radio groups and combos set by the window, not the user
  std::vector<std::int32_t> keiBarRows_;  // the BarNames row of each bar item of lbKei
};

// Opens the window modally over the owner, as the main window's 建具一括入力 does.
void ShowEasyTategu(platform::ui::TForm* owner, const std::string& workDir);

}  // namespace vorn
