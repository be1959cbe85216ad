#pragma once
// TVornAvailable (form VornAvailable, 参考データ): two by-products of the last
// calculation. The slab-connected beam lengths (スラブ接続梁長), where the
// estimator gives a width B, gets the areas A x B and their total and saves
// and reloads the table under a name of his own; and the bottom and top
// formwork of the beams (梁底梁天型枠), as a detail list or as totals per floor
// and formwork kind. Either view becomes a CSV file named after the project.
// The views and files are plain code in results/reference; the grid the user
// edits is read back into texts before every computation.

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TVornAvailable : public platform::ui::TForm {
 public:
  explicit TVornAvailable(platform::ui::TForm* owner);
  ~TVornAvailable() override;

  platform::ui::TPanel pnTop;
  platform::ui::TButton BitBtn1;        // スラブ接続梁長
  platform::ui::TComboBox cbItems;      // sub-base items
  platform::ui::TButton BitBtn2;        // 梁底梁天型枠詳細
  platform::ui::TComboBox cbItems2;     // formwork kinds
  platform::ui::TButton bbGKataResult;  // 集計
  platform::ui::TButton bnCSV1;
  platform::ui::TPanel pnSlabToG;
  platform::ui::TLabel lbSlabToG, lbFloor, lbB, lbResult, lbFileName;
  platform::ui::TComboBox cbMemoFlA;
  platform::ui::TEdit edNomikomi;
  platform::ui::TPanel Panel4;  // Bの値を全データに載せる
  platform::ui::TPanel Panel5;  // 総面積・計算実行
  platform::ui::TEdit edResult;
  platform::ui::TComboBox cbFileName1;
  platform::ui::TButton Button9;  // 呼込
  platform::ui::TButton Button8;  // 保存
  platform::ui::TPanel pnGKata;
  platform::ui::TMemo memoGKata;
  platform::ui::TSplitter Splitter1;
  platform::ui::TStringGrid sgrMainDisplay;

  void FormShow(platform::ui::TObject* Sender);
  void BitBtn1Click(platform::ui::TObject* Sender);
  void BitBtn2Click(platform::ui::TObject* Sender);
  void cbItemsChange(platform::ui::TObject* Sender);
  void cbMemoFlAChange(platform::ui::TObject* Sender);
  void bbGKataResultClick(platform::ui::TObject* Sender);
  void edNomikomiKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void Panel4MouseDown(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                       platform::ui::TShiftState Shift, int X, int Y);
  void Panel5MouseDown(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                       platform::ui::TShiftState Shift, int X, int Y);
  void Panel4Click(platform::ui::TObject* Sender);
  void Panel5Click(platform::ui::TObject* Sender);
  void sgrMainDisplayKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void Button8Click(platform::ui::TObject* Sender);
  void Button9Click(platform::ui::TObject* Sender);
  void bnCSV1Click(platform::ui::TObject* Sender);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);

  // The shown view again (AvailView; nothing while it is 0).
  void ShowAvailData();
  // Bの値 is a number; otherwise told, with the cursor put there.
  bool BValueIsNumber();
  // Whether the rows take a text as Bの値: a number.
  static bool TakesBValue(const std::string& b);
  // Whether 保存 takes a file name as it shows, as SaveAvailCsv checks it:
  // none (the default name), or one of allowed characters that the list of
  // names and the file system hold.
  static bool TakesAvailName(const std::string& name);
  // The areas of the shown rows and their total; false after the message of a
  // cell that is no number.
  bool CalcSlabToGArea();
  // An A or B cell of the slab view, taken as Enter takes it, on Enter and
  // on every other way out of it: the row's area and the total computed
  // again; false after the message of a cell that is no number.
  bool TakeSlabToGCell();
  void SaveAvailCsv();
  void LoadAvailCsv();

 private:
  void ShowRightPanel(platform::ui::TPanel* panel);
};

// The reference data as the estimating rules open it: the totals rebuilt with
// Lvl_TotalAll, then the window shown modally and freed.
void OpenAvailable(platform::ui::TForm* owner);

}  // namespace vorn
