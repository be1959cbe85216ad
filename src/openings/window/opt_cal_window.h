#pragma once
// TOptCal ("計算式  (project)"): the formula-defined quantities of the eleven
// parts. The entries, their rules and files are the model's
// (openings/formula/opt_cal_model.h); the window holds the controls, shows
// what the model tells it through TOptCalView and turns clicks and keys into
// the model's operations. Files: opt_cal_window.cpp (controls, layout,
// showing and closing, the view), opt_cal_head.cpp (parts, head fields,
// navigation, print), opt_cal_grids.cpp (the fourteen grids, their cell
// editors, memo columns, type strips and item lists), opt_cal_copies.cpp
// (misc-part names, copying entries).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "openings/formula/opt_cal_model.h"
#include "openings/formula/section_input.h"
#include "openings/formula/section_pictures.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TOptCal : public platform::ui::TForm, public TOptCalView {
 public:
  TOptCal(platform::ui::TForm* owner, std::string workDir, std::string progDir);
  ~TOptCal() override;

  TOptCalModel Model{*this};
  const std::string WorkDir;
  const std::string ProgDir;
  // Set when a misc-part name editor was opened since the window was shown.
  bool ZatsuNamesEdited = false;
  int EditedZatsu = 0;  // the misc part (1 ... 3) whose name is being edited

  // ---- Parts: buttons, counts, the current-part marker, the misc renames.
  platform::ui::TPanel pnParts{this};
  platform::ui::TLabel lblSecShow{&pnParts};
  std::array<std::unique_ptr<platform::ui::TButton>, kOptParts> PartButtons;  // btF ... btZ3
  std::array<std::unique_ptr<platform::ui::TEdit>, kOptParts> CountEdits;     // edFnum ... edZ3num
  platform::ui::TButton BitBtn1{&pnParts, "↑"};
  platform::ui::TButton BitBtn2{&pnParts, "↑"};
  platform::ui::TButton BitBtn3{&pnParts, "↑"};
  platform::ui::TEdit edBuiName{&pnParts};

  // ---- Entry head.
  platform::ui::TPanel pnHead{this};
  platform::ui::TEdit edNumOpt{&pnHead};
  platform::ui::TEdit edName{&pnHead};
  platform::ui::TEdit edMember{&pnHead};
  platform::ui::TComboBox cbFromFL{&pnHead, platform::ui::csDropDownList};
  platform::ui::TComboBox cbToFL{&pnHead, platform::ui::csDropDownList};
  platform::ui::TEdit edNumeralA{&pnHead};
  platform::ui::TEdit edNumeralB{&pnHead};
  platform::ui::TEdit edNumeralC{&pnHead};
  platform::ui::TEdit edAnchor{&pnHead};
  platform::ui::TEdit edJoint{&pnHead};
  platform::ui::TEdit edyocho{&pnHead};
  platform::ui::TEdit edGas{&pnHead};
  platform::ui::TEdit edMemo{&pnHead};
  platform::ui::TButton btNext{&pnHead, "登録＆新規入力へ<F7>"};
  platform::ui::TButton btBack{&pnHead, "登録＆前頁へ<F1>"};
  platform::ui::TButton btFore{&pnHead, "登録＆次頁へ<F2>"};
  platform::ui::TButton btREinput{&pnHead, "修正"};
  platform::ui::TButton btnIni{&pnHead, "初期化"};
  platform::ui::TButton btnErase{&pnHead, "抹消"};
  platform::ui::TButton Button1{&pnHead, "印刷"};
  platform::ui::TButton bnToList{&pnHead, "断面リストの入力"};
  platform::ui::TButton bnToFormula{&pnHead, "計算式作成"};
  platform::ui::TComboBox cbCopyOpt{&pnHead};
  platform::ui::TComboBox ComboBox1{&pnHead};
  platform::ui::TRadioGroup RadioGroup1{&pnHead};
  platform::ui::TButton Button2{&pnHead, "他の部位からのコピー実行"};

  // ---- Formula band: concrete, formwork, rebar, welds.
  platform::ui::TPanel pnFormula{this};
  platform::ui::TPanel pnConCal{&pnFormula};
  platform::ui::TPanel pnKataCal{&pnFormula};
  platform::ui::TPanel pnIronCal{&pnFormula};
  platform::ui::TPanel pnGas{&pnFormula};
  platform::ui::TLabel lblConName{&pnConCal};
  platform::ui::TPanel Panel6{&pnConCal};  // ← of the concrete strip
  platform::ui::TStringGrid sgrConName{&pnConCal};
  platform::ui::TPanel Panel7{&pnConCal};  // →
  platform::ui::TLabel lblKataName{&pnKataCal};
  platform::ui::TPanel Panel9{&pnKataCal};  // ← of the formwork strip
  platform::ui::TStringGrid sgrKataName{&pnKataCal};
  platform::ui::TPanel Panel10{&pnKataCal};  // →
  platform::ui::TStringGrid sgrConCal{&pnConCal};
  platform::ui::TStringGrid sgrKataCal{&pnKataCal};
  platform::ui::TStringGrid sgrIronCal{&pnIronCal};
  platform::ui::TStringGrid sgrGas{&pnGas};
  platform::ui::TButton btConMemo{&pnConCal, "ﾒﾓ"};
  platform::ui::TButton btKataMemo{&pnKataCal, "ﾒﾓ"};
  platform::ui::TButton btIronMemo{&pnIronCal, "ﾒﾓ"};

  // ---- Earthwork band: ten panels, each with its grid and 変更 button.
  platform::ui::TPanel pnEarth{this};
  std::array<std::unique_ptr<platform::ui::TPanel>, kOptEarthSlots> EarthPanels;      // by slot
  std::array<std::unique_ptr<platform::ui::TStringGrid>, kOptEarthSlots> EarthGrids;  // by slot
  std::array<std::unique_ptr<platform::ui::TButton>, kOptEarthSlots> ChgButtons;      // by slot
  platform::ui::TListBox lbxChgBuzai{&pnEarth};
  platform::ui::TListBox lbxSlitType{&pnEarth};

  // The inline editors edGrid1 ... edGrid14, by grid number.
  std::array<std::unique_ptr<platform::ui::TEdit>, kOptGridCount + 1> GridEditors;

  // ---- Section pane (stairs and misc parts), closed until opened.
  // Left to right: the main picture with its size grid, the handrail
  // picture with its size grid (stairs only), the bar list.
  platform::ui::TPanel pnListBase{this};
  platform::ui::TPanel pnMice_ReBar1{&pnListBase};
  platform::ui::TPanel pnMice_ReBar2{&pnListBase};
  platform::ui::TPanel pnReBar1Head{&pnMice_ReBar1};
  platform::ui::TPanel pnReBar1Bottom{&pnMice_ReBar1};
  platform::ui::TPaintBox pbMice_ReBar1{&pnMice_ReBar1};
  platform::ui::TStringGrid sgrReBar1Edit{&pnReBar1Bottom};
  platform::ui::TLabel lblReBar2Head{&pnMice_ReBar2};
  platform::ui::TPanel pnReBar2Bottom{&pnMice_ReBar2};
  platform::ui::TPaintBox pbMice_ReBar2{&pnMice_ReBar2};
  platform::ui::TStringGrid sgrReBar2Edit{&pnReBar2Bottom};
  platform::ui::TStringGrid sgrListEdit{&pnListBase};
  platform::ui::TComboBox cbStepType{&pnListBase, platform::ui::csDropDown};
  platform::ui::TEdit edStepList{&pnListBase};
  TSectionInput Section{Model};
  int SectionType = 0;  // 1: the misc parts' pane shows the parapet list
  int ListCol = 1;      // the bar list cell being edited
  int ListRow = 1;
  TSectionPictureState Pictures;  // units, base points, label anchors, the red label

  // The grid of a grid number 1 ... 14 (nullptr outside).
  platform::ui::TStringGrid* Grid(int code) const;
  platform::ui::TEdit* GridEditor(int code) const;
  int GridCodeOf(const platform::ui::TObject* control) const;
  bool MemoShown(int code) const;

  // ---- Handlers.
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormClose();
  void FormDestroy();
  void FormKeyDown(int& key, platform::ui::TShiftState shift);
  void FormKeyPress(char& key);
  void btFClick(int part);
  void btNextClick();
  void btBackClick();
  void btForeClick();
  void btnIniClick();
  void btnEraseClick();
  void btREinputClick();
  void Button1Click();
  void HeadKeyDown(platform::ui::TWinControl& field, int& key, platform::ui::TShiftState shift);
  void edNameExit();
  void cbFromFLExit();
  void cbToFLExit();
  void edMemoExit();

  void sgrConCalClick(int code);
  void sgrConCalKeyDown(int code, int& key, platform::ui::TShiftState shift);
  void edGrid1KeyDown(int code, int& key, platform::ui::TShiftState shift);
  void edGrid1Exit(int code);
  // Stores what the cell editor of grid `code` holds into its cell, on Enter
  // and on every other way out; false when it is refused.
  bool StoreCellEditor(int code);
  void btConMemoClick();
  void btKataMemoClick();
  void btIronMemoClick();
  void Panel6Click();
  void Panel7Click();
  void Panel9Click();
  void Panel10Click();
  void btChgNClick(int slot);
  void lbxChgBuzaiClick();
  void lbxSlitTypeClick();

  // Misc-part names and copies (opt_cal_copies.cpp).
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void edBuiNameKeyDown(int& key, platform::ui::TShiftState shift);
  // Enter or a way out of the name editor: false when the name is refused.
  bool edBuiNameExit();
  void ComboBox1Enter();
  void Button2Click();
  void cbCopyOptEnter();
  void cbCopyOptClick();
  // 同部位間コピー and the section chooser are pick boxes (app/typed_pick.h):
  // what each shows for itself, and a typed item taken as choosing it.
  std::string PickBoxShows(const platform::ui::TComboBox& box) const;
  bool ChooseTypedItem(platform::ui::TComboBox& box, int item);

  // Section pane (opt_cal_section.cpp).
  void bnToListClick();
  void bnToFormulaClick();
  void pnReBar1HeadClick();
  void cbStepTypeChange();
  void sgrReBar1EditKeyDown(int& key, platform::ui::TShiftState shift);
  void sgrReBar2EditKeyDown(int& key, platform::ui::TShiftState shift);
  void sgrListEditClick();
  void edStepListKeyDown(int& key, platform::ui::TShiftState shift);
  void edStepListExit();
  // The stores of the section's cells on Enter and every other way out;
  // false when refused. `firstSize` is the first size the grid holds.
  bool StoreSectionListCell();
  bool StoreSizeCell(platform::ui::TStringGrid& grid, int firstSize);
  void pbMice_ReBar1Paint();
  void DrawSectionOutlines();
  void DrawSectionLabels();
  void MainPictureMouseMove(int x, int y);
  void HandrailPictureMouseMove(int x, int y);
  void SetSectionListHeadings();
  void FillSectionSizeGrids();
  void FillSectionBarList();
  void PlaceSectionListEditor(int col, int row);

  // ---- Cell editors.
  void GridClickCell();
  void OpenCellEditor(int col, int row);
  void PlaceGridEditor(int col, int row);
  // The grid scrolled under its open editor: the editor follows its cell,
  // out of sight while the cell is, so that it never covers another row.
  void FollowGridScroll(int code);
  void CellEditorKey(int& key, platform::ui::TShiftState shift);
  enum class TMove { Enter, Up, Down, Left, Right };
  void MoveCellEditor(int col, int row, TMove move);
  // The last column the editor visits in grid `code`.
  int LastEditColumn(int code) const;

  // ---- TOptCalView.
  void ShowMessage(const std::string& text) override;
  bool ConfirmWarning(const std::string& text) override;
  std::string CellText(int grid, int col, int row) const override;
  void SetCellText(int grid, int col, int row, const std::string& text) override;
  void ScrollGridsHome() override;
  void ShowHead(const TOptHeadTexts& head) override;
  std::string NameText() const override;
  void ShowCounts(const std::array<std::string, 11>& texts) override;
  void ShowCurrentPart(int part) override;
  void FocusName() override;

 private:
  void BuildControls();
  void WireEvents();
  void SetUpGrids();
  void LayOutPanels();
  void FillFloorLists();
  void FillTypeStrips();
  void ReadSlitTypes();
  void ToggleMemo(int code);
  void ScrollStrip(platform::ui::TStringGrid& strip, int step);
  void GoToNextPart();
  // Stores the head field on Enter and on every other way out; false when its
  // text was refused.
  bool StoreHeadField(platform::ui::TWinControl& field);
  platform::ui::TWinControl* NextHeadField(platform::ui::TWinControl& field);
  bool PaneOpen() const { return bnToList.Caption() == "キャンセル"; }
  void CloseItemLists();
  void OpenNameEditor(int zatsu);
  void BuildSectionPane();
  void LayOutSectionPane();
  // Panel widths of the part's pictures, the size grids and the bar list.
  void LayOutSectionGrids();
  void CloseSectionPane();
  void EnableEntryCommands(bool enabled);
  void WireCopyEvents();

  std::vector<std::unique_ptr<platform::ui::TLabel>> labels_;
  std::array<bool, 4> memoShown_{};  // by grid 1 ... 3
  int chgSlot_ = 0;                  // the earthwork slot whose item list is open
  bool showingHead_ = false;         // ShowHead fills the floor boxes, not the user
  bool closed_ = false;
  TStepKindRec stairBackup_{};    // SectionBackup of a stair section
  TParaKindRec parapetBackup_{};  // SectionBackup of a parapet section
};

// Opens the window modally over the owner, as the main window's 計算式 does.
void ShowOptCal(platform::ui::TForm* owner, const std::string& workDir, const std::string& progDir);

}  // namespace vorn
