#pragma once
// Tfm_Tategu (form "fm_Tategu", "建具開口"): the opening-type table. It reads
// the table when shown and writes it when closed; the rules of every key
// are the table model's (openings/tategu_table.h), the print is
// openings/opening_print.h, the shape pictures tategu_shapes.h.

#include <array>
#include <memory>
#include <string>

#include "openings/tategu_table.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class Tfm_Tategu : public platform::ui::TForm {
 public:
  Tfm_Tategu(platform::ui::TForm* owner, std::string workDir);
  ~Tfm_Tategu() override;

  TateguTable Table;

  platform::ui::TMainMenu MainMenu1{this};
  platform::ui::TMenuItem Print1{&MainMenu1.Items, "印刷"};
  platform::ui::TPanel pnTop{this};
  std::array<std::unique_ptr<platform::ui::TPaintBox>, 16> Images;  // Image1 ... Image16
  platform::ui::TLabel Label1{&pnTop, "開口部周りコ型補強が１の場合、仕様書の設定にしたがって計算されます。"};
  platform::ui::TMemo Memo1{&pnTop};
  platform::ui::TStringGrid sgrTategu{this};
  platform::ui::TButton btAdvice{&sgrTategu, "？"};
  platform::ui::TPanel Panel1{this};
  platform::ui::TListBox lbxWallG{&Panel1};
  platform::ui::TButton Button1{&Panel1, "閉じる"};

  void FormShow();
  void FormClose();
  void sgrTateguKeyDown(int& key, platform::ui::TShiftState shift);
  void sgrTateguDblClick();
  void Button1Click();
  void lbxWallGClick();
  void btAdviceEnter();
  void Print1Click();

 private:
  // Grid <-> table: the grid shows the model's cells.
  void ShowTable();
  void TakeCell(int row, int col);
  // Shows the cells of a row that the table changed; a cell that still
  // shows what the table holds stays as it is (a refused text the user
  // typed stays his, to be checked again when he leaves it).
  void ShowRowChanges(int row);
  // The cell the cursor is on, checked and stored as Enter does without
  // moving on, on every other way out of it (Tab, a click, the close):
  // false after the message of a refused text.
  bool CheckTypedCell();
  std::string workDir_;
};

// Opens the table modally over the owner, as the main window's 建具開口 does.
void ShowTategu(platform::ui::TForm* owner, const std::string& workDir, const std::string& caption);

}  // namespace vorn
