#pragma once
// TShiyo (form "Shiyo", "計算仕様"): the specification window. When shown it
// makes sure both copies (shared in the data folder, project in the work
// folder) hold the table files, asks which copy to show and loads it; when
// closed it asks whether to save what it shows into the project and as the
// shared copy. The page grid is a view of the records (spec/shiyo_page_view.h):
// every page, specification or sub-page change rebuilds it from the model.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/string_grid.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_page_view.h"

namespace vorn {

// Page shown (1 ... 9) and specification shown (0 ... 4); program-wide.
extern std::int32_t ShiyoPage;
extern std::int32_t ShiyoNo;

class TShiyo;
// The window while it is open.
extern TShiyo* Shiyo;

class TShiyo : public platform::ui::TForm {
 public:
  // `workDir` and `progDir` are TSecondMenu.WorkDir and TSecondMenu.ProgDir.
  TShiyo(platform::ui::TForm* owner, std::string workDir, std::string progDir);
  ~TShiyo() override;

  // The model shown: the copy loaded, with the joint reinforcement in ShiyoFgHokyo.
  std::unique_ptr<TShiyoData> Data = std::make_unique<TShiyoData>();
  std::int32_t StoreMode = 0;
  std::int32_t CurTab = 0;
  std::uint8_t TopBarView = 0;
  std::int32_t EnterAcross = 1;
  std::int32_t DispMode = 0;
  std::uint8_t AutoAllPages = 0;
  std::int32_t ShiyoTypeFocus = 0;  // 1 sgrConType, 2 sgrShiyoType: the grid entered last
  std::int32_t ShiyoCol = 0;
  std::int32_t CopyCol = 0;
  int BaseMouseX = 0, BaseMouseY = 0;

  // Top bar.
  platform::ui::TPanel pnTop{this};
  platform::ui::TLabel lblTitle{&pnTop, "仕様基本データ"};
  platform::ui::TComboBox cbShiyoCopy{&pnTop};
  platform::ui::TButton btKikaku{&pnTop, "規格入力"};
  platform::ui::TButton Button2{&pnTop, "印刷"};
  platform::ui::TLabel Label15{&pnTop};
  platform::ui::TLabel Label17{&pnTop};
  platform::ui::TLabel Label1{&pnTop};

  // Left column.
  platform::ui::TPanel pnLeft{this};
  platform::ui::TButton btF{&pnLeft, "基礎"};
  platform::ui::TButton btFC{&pnLeft, "基礎柱"};
  platform::ui::TButton btR{&pnLeft, "耐圧版"};
  platform::ui::TButton btFG{&pnLeft, "地中梁"};
  platform::ui::TButton btC{&pnLeft, "柱"};
  platform::ui::TButton btG{&pnLeft, "梁"};
  platform::ui::TButton btS{&pnLeft, "床"};
  platform::ui::TButton btD{&pnLeft, "土間(ＤＳスラブ)"};
  platform::ui::TButton btW{&pnLeft, "壁"};
  platform::ui::TLabel lblSection{&pnLeft};
  platform::ui::TButton btnHokyoF{&pnLeft, "梁・基礎接合部"};
  platform::ui::TButton BitBtn6{&pnLeft, "？説明(記号など）"};
  platform::ui::TButton btPtn1{&pnLeft}, btPtn2{&pnLeft}, btPtn3{&pnLeft}, btPtn4{&pnLeft}, btPtn5{&pnLeft};
  platform::ui::TButton btPtn6{&pnLeft}, btPtn7{&pnLeft}, btPtn8{&pnLeft}, btPtn9{&pnLeft}, btPtn0{&pnLeft};
  platform::ui::TButton btNo1{&pnLeft, "1"}, btNo2{&pnLeft, "2"}, btNo3{&pnLeft, "3"}, btNo4{&pnLeft, "4"},
      btNo5{&pnLeft, "5"};
  platform::ui::TLabel lblShiyo{&pnLeft};
  platform::ui::TButton Button1{&pnLeft, "仕様名変更"};
  platform::ui::TButton BitBtn7{&pnLeft, "係数登録"};
  platform::ui::TPanel gbAuto{&pnLeft, "係数自動設定"};
  platform::ui::TButton BitBtn8{&gbAuto, "全部位"};
  platform::ui::TButton BitBtn9{&gbAuto, "表示部位"};
  platform::ui::TLabel lblShared{&pnLeft, "共有仕様"};
  platform::ui::TPanel Panel29{&pnLeft, "呼込"};
  platform::ui::TPanel Panel33{&pnLeft, "保存"};
  platform::ui::TLabel lblProject{&pnLeft, "当物件仕様"};
  platform::ui::TPanel Panel30{&pnLeft, "呼込"};
  platform::ui::TPanel Panel34{&pnLeft, "保存"};
  platform::ui::TPanel Panel31{&pnLeft, "説明"};
  platform::ui::TStringGrid sgrShiyoName{&pnLeft};

  // The middle, right of the left column: the type grids on top, the
  // coefficient panel at the bottom, the sub-pages between. The left column
  // keeps the whole height, so its buttons stay reachable with the
  // coefficient panel open.
  platform::ui::TPanel pnMiddle{this};

  // Coefficient panel (bottom), closed until 係数登録 opens it.
  platform::ui::TPanel Panel15{&pnMiddle};
  platform::ui::TLabel lblCoefTitle{&Panel15};
  platform::ui::TStringGrid StringGrid1{&Panel15};
  platform::ui::TStringGrid StringGrid2{&Panel15};
  platform::ui::TMemo Memo2{&Panel15};
  platform::ui::TListBox ListBox1{&Panel15};
  platform::ui::TEdit Edit2{&Panel15};
  platform::ui::TButton Button4{&Panel15, "標準設定"};
  platform::ui::TPanel Panel26{&Panel15, "印刷"};

  // Upper middle: specification and concrete type of every part and floor.
  platform::ui::TPanel pnTypes{&pnMiddle};
  platform::ui::TLabel lblShiyoType{&pnTypes, "仕様設定"};
  platform::ui::TStringGrid sgrShiyoType{&pnTypes};
  platform::ui::TButton btRightCopyS{&pnTypes, "ｺﾋﾟｰ(&R)"};
  platform::ui::TButton btDownCopyS{&pnTypes, "ｺﾋﾟｰ(&D)"};
  platform::ui::TLabel lblConType{&pnTypes, "コンクリートタイプ設定"};
  platform::ui::TStringGrid sgrConType{&pnTypes};
  platform::ui::TButton btRightCopy{&pnTypes, "ｺﾋﾟｰ(&R)"};
  platform::ui::TButton btDownCopy{&pnTypes, "ｺﾋﾟｰ(&D)"};
  platform::ui::TButton btDispMode{&pnTypes, "入力モード"};
  platform::ui::TStringGrid sgrConName{&pnTypes};

  // Lower middle: the sub-pages; the page panel sits in the active sheet,
  // its contents in a scrolling area (the page grid is taller than the room
  // left while the coefficient panel is open).
  platform::ui::TPageControl pageControl1{&pnMiddle};
  std::array<std::unique_ptr<platform::ui::TTabSheet>, 11> Ts;
  platform::ui::TPanel Panel9{&pnMiddle};
  platform::ui::TScrollBox sbPage{&Panel9};
  platform::ui::TLabel lblDesignated{&sbPage, "指定名称"};
  platform::ui::TEdit Edit1{&sbPage};
  platform::ui::TLabel lblCase{&sbPage, "大文字小文字は区別されます"};
  platform::ui::TComboBox cbPageCopy{&sbPage};
  platform::ui::TCheckBox cbOption1{&sbPage}, cbOption2{&sbPage}, cbOption3{&sbPage};
  platform::ui::TRadioGroup RadioGroup1{&sbPage, "主筋の継手箇所"};
  platform::ui::TCheckBox CheckBox2{&sbPage, "主筋を基礎天端で止める"};
  platform::ui::TRadioGroup RadioGroup3{&sbPage};
  platform::ui::TLabel lblHint1{&sbPage, "[<]で左コピー[>]で右コピー[-]で上コピー　"};
  platform::ui::TLabel lblHint2{&sbPage, "[/]で下ｺﾋﾟｰ　　[右クリック]で列コピー"};
  platform::ui::TLabel Label16{&sbPage, "　　指定名称以外はこのページの仕様を適用します。  "};
  platform::ui::TButton BitBtn10{&sbPage, "追加"};
  platform::ui::TStringGrid sgrShiyoBase{&sbPage};
  platform::ui::TStringGrid sgrkikakuInput{&sbPage};
  platform::ui::TMemo Memo1{&sbPage};
  platform::ui::TPanel pnlGTop{&sbPage};
  platform::ui::TLabel lblGTop1{&pnlGTop, "トップ筋の定着は"};
  platform::ui::TCheckBox CheckBox1{&pnlGTop, "主筋と同じ"};
  platform::ui::TPanel Panel22{&pnlGTop, "切り替え"};
  platform::ui::TLabel lblGTop2{&pnlGTop, "【柱巾大条件】"};
  platform::ui::TLabel lblGTop3{&pnlGTop, "柱巾>="};
  platform::ui::TEdit Edit3{&pnlGTop};
  platform::ui::TLabel lblGTop4{&pnlGTop, "数値はｍ単位"};
  platform::ui::TLabel lblGTop5{&pnlGTop, "式での入力可能"};
  platform::ui::TLabel lblGTop6{&pnlGTop, "係数登録してある"};
  platform::ui::TLabel lblGTop7{&pnlGTop, "L1,L2なども使用可"};
  platform::ui::TPopupMenu PopupMenu1;
  platform::ui::TMenuItem Copy1{&PopupMenu1.Items, "列コピー（規格毎）"};
  platform::ui::TMenuItem Paste1{&PopupMenu1.Items, "貼り付け"};
  platform::ui::TMenuItem Delete1{&PopupMenu1.Items, "削除"};
  platform::ui::TPanel Panel10{&sbPage};
  platform::ui::TRadioGroup RadioGroup2{&Panel10, "開口周りコ型補強"};
  platform::ui::TCheckListBox clbOpenMode2{&Panel10};


  // Handlers.
  void FormShow();
  void FormCloseQuery(bool& canClose);
  void PageButtonClick(int page);
  void PatternButtonClick(int spec);
  void pageControl1Change();
  void Edit1KeyDown(int& key);
  void Button1Click();
  // 変更終了: takes the names typed, or tells one too long and keeps the list open.
  bool EndNameChange();
  void CheckBox1Click();
  void Panel22Click();
  void Edit3KeyDown(int& key);
  void BitBtn6Click();
  void Panel29Click();
  void Panel30Click();
  void Panel33Click();
  void Panel34Click();
  void Panel31Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn9Click();
  void BitBtn10Click();
  void btnHokyoFClick();
  void OptionClick(int option);
  void RadioGroup1Click();
  void CheckBox2Click();
  void RadioGroup3Click();
  void RadioGroup2Click();
  void clbOpenMode2ClickCheck();
  void sgrConNameKeyDown(int& key);
  void sgrConNameExit();
  void sgrConTypeKeyDown(int& key);
  void sgrShiyoTypeKeyDown(int& key);
  void btDispModeClick();
  void btKikakuClick();
  // 規格入力終了: the grade names the grade input grid shows become those of
  // the page (or, asked, of every page); the close runs it too while the
  // grid is shown. A grade longer than a grade column keeps is refused
  // aloud (false): the grid stays open on it.
  bool EndGradeInput();
  void Button4Click();
  void Button2Click();
  void btRightCopyClick();
  void btDownCopyClick();
  void Copy1Click();
  void Paste1Click();
  void Delete1Click();
  void cbPageCopySelect();
  void cbShiyoCopyEnter();
  void cbShiyoCopySelect();
  // A copy list shows its caption and no choice again.
  static void ResetCopyList(platform::ui::TComboBox& list, const std::string& caption);
  void StringGrid1Exit();
  void StringGrid2KeyDown(int& key);
  void sgrShiyoBaseKeyDown(int& key, platform::ui::TShiftState shift);
  void StringGrid1KeyDown(int& key, platform::ui::TShiftState shift);
  // The cell rules of the page grid: the text of (col, row) checked and stored.
  // The stores of the fields and cells, on Enter and on every other way out
  // (OnLeaveCheck); false when the value is refused. Enter moves on after.
  bool CheckShiyoCell(int col, int row);
  bool StoreShiyoBaseCell(int col, int row);
  // A page cell that takes no input: "***" (grade column 0 only) or a row
  // without an item label.
  bool TakesNoInput(int col, int row) const;
  bool StoreConName(int row);
  bool StoreConType();
  bool StoreShiyoType();
  bool StoreCoefficient(int col, int row);
  bool StoreCountItem(int col);
  bool StoreDesignatedName();
  bool StoreBigCFormula();
  void Panel26Click();
  void ListBox1Click();
  void Edit2KeyDown(int& key);
  // 文字列追加: the name Edit2 shows goes to the end of the grade list, on
  // Enter and on every other way out.
  // Adds the grade typed in Edit2 to the list; false after telling that it
  // is longer than the list keeps.
  bool AddGradeListText();

  // Fills the page grid, tabs and options from the model (SetupShiyoPage).
  void SetupShiyoPage();
  void ClearShiyoBaseGrid();
  void ShowConcreteTypes();
  void ShowSpecAssignments();

 private:
  void LoadCopy(const std::string& dir, int mode);
  void ShowStoreMode();
  void CaptionPatternButtons();
  void MarkPage();
  void MarkPattern();
  // The cursor of a type grid after Enter: one column right, from the last
  // column to column 1 of the next row (it stays on the last row).
  // The grade column under the last mouse position over the page grid; -1 over columns 0, 1.
  int GradeColumnUnderMouse() const;
  static void NextTypeCell(platform::ui::TStringGrid& grid);
  // Writes a byte of the page record into all ten grade columns of the
  // specification and sub-page shown (grade column 0 only when asked).
  void StoreOptionByte(int offset, std::uint8_t value, bool column0Only = false);
  std::string ProjectName() const;
  static void ShowMessages(const std::vector<std::string>& messages);

  std::string workDir_;
  std::string progDir_;
  bool settingUp_ = false;  // option controls set from the model run no handler
};

// Opens the window modally over the owner, as the main window's 仕様書 does.
void ShowShiyo(platform::ui::TForm* owner, const std::string& workDir, const std::string& progDir);

}  // namespace vorn
