#pragma once
// TShiyoHokyoForm (form "ShiyoHokyoForm"): the footing-girder joint
// reinforcement of the shown specification. Every accepted entry goes at
// once into ShiyoFgHokyo[ShiyoNo]; the specification window saves it. The
// rules are headless in spec/shiyo_joint_rules.h, the pictures in
// joint_pictures.h.

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"
#include "spec/shiyo_fg_hokyo_record.h"

namespace vorn {

class TShiyoHokyoForm : public platform::ui::TForm {
 public:
  explicit TShiyoHokyoForm(platform::ui::TForm* owner);

  platform::ui::TPanel pnHokyoF1{this};
  platform::ui::TPaintBox pbHokyoF1{&pnHokyoF1};
  platform::ui::TEdit edHokyo11{&pnHokyoF1};
  platform::ui::TLabel lblRange1{&pnHokyoF1, "<D<="};
  platform::ui::TEdit edHokyo12{&pnHokyoF1};
  platform::ui::TLabel lblUnit1{&pnHokyoF1, "m"};
  platform::ui::TStringGrid sgrHokyoF1{&pnHokyoF1};
  platform::ui::TPanel pnHokyoF2{this};
  platform::ui::TPaintBox pbHokyoF2{&pnHokyoF2};
  platform::ui::TEdit edHokyo21{&pnHokyoF2};
  platform::ui::TLabel lblRange2{&pnHokyoF2, "<D<="};
  platform::ui::TEdit edHokyo22{&pnHokyoF2};
  platform::ui::TLabel lblUnit2{&pnHokyoF2, "m"};
  platform::ui::TStringGrid sgrHokyoF2{&pnHokyoF2};
  platform::ui::TButton btnNormalSet{&pnHokyoF2, "標準値に設定"};
  platform::ui::TButton btnHokyoIni{&pnHokyoF2, "設定解除"};

  void FormShow();
  void ShowJointReinforcement();
  // Stores a bound on Enter and on every other way out; false when refused.
  bool StoreBound(platform::ui::TEdit& edit);
  void BoundKeyDown(platform::ui::TEdit& edit, int& key);
  void sgrHokyoF1KeyDown(int& key);
  void sgrHokyoF2KeyDown(int& key);
  void btnNormalSetClick();
  void btnHokyoIniClick();
  void pbHokyoF1Paint();

 private:
  TShiyoFgHokyoRec& Rec();
  // The bar row a grid row (1 ... 9) edits, and whether it is an A row.
  TShiyoJointBarRow& RowOf(bool second, int gridRow, bool& rowA);
  // Enter in a grid cell: the row's rule by its kind (designation, formula, count).
  // Stores the typed cell of the row; false when it was refused (the cell
  // shows what is kept and the cursor stays).
  bool EnterGridCell(platform::ui::TStringGrid& grid, bool second);
};

}  // namespace vorn
