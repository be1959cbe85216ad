#pragma once
// TListMenu (form "ListMenu", "リスト部"): the member-list window. One page
// per member kind (footing, column, girder, mat slab, slab, wall, pedestal;
// a void page on a sheet without a tab), each with empty placeholder panels;
// the shared input controls (name bar, bottom buttons, size, bar and
// additional-formula grids with their cell editors, sub-base panel,
// pictures) move into the placeholders of the page shown (list_menu_layout.cpp).
// The page set-up (headings, grid sizes) is list_menu_setup.cpp. The
// entries themselves are a TMemberLists; the window is its TListView.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lists/add_parts.h"
#include "lists/list_grid_dims.h"
#include "lists/list_spec_names.h"
#include "lists/list_view.h"
#include "lists/member_lists.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TListPictures;

// The placeholders of one page.
struct TListPagePanels {
  explicit TListPagePanels(platform::ui::TTabSheet* sheet);
  platform::ui::TPanel main;    // pnMain…: the name bar goes here
  platform::ui::TPanel sub;     // pnSub…: the bottom buttons
  platform::ui::TPanel add;     // pnAdd…: the additional part
  platform::ui::TPanel addC;    // pnAddC…
  platform::ui::TPanel addK;    // pnAddK…
  platform::ui::TPanel addT;    // pnAddT…
  platform::ui::TPanel body;    // the rest of the page
  platform::ui::TPanel left;    // size column
  platform::ui::TPanel pics;    // picture strip (Panel3T, Panel8, Panel10, Panel40, Panel47)
};

class TListMenu : public platform::ui::TForm, public TListView {
 public:
  // `workDir` is the project's work folder.
  explicit TListMenu(platform::ui::TForm* owner = nullptr, std::string workDir = std::string());
  ~TListMenu() override;

  // ---- model ----
  TMemberLists Lists;
  std::int32_t& ListKind = Lists.ListKind;
  // The additional-formula grids' edit mode, Tab position, memo columns,
  // specification symbols and kind counts.
  TAddPartState AddState;
  std::array<std::uint8_t, 3>& MemoShown = AddState.MemoShown;
  std::int32_t PictureStale = 0;
  // The page kind the pictures' values were last set up for (0 none yet):
  // a paint without a pending set-up draws them again from those values.
  std::int32_t PictureKind = 0;
  std::uint8_t GridResetting = 0;
  // The name combo's list was dropped down: its next change is a pick.
  std::uint8_t NameDropped = 0;
  // Concrete type names of the project's specification (read at creation)
  // and the symbols of its five specifications (read on showing).
  std::vector<std::string> ConcreteTypeNames;
  TSpecSymbols& SpecSymbols = AddState.SpecSymbols;

  // ---- page set-up (list_menu_setup.cpp) ----
  // Grid dimensions per page kind, index 1..8.
  std::array<TListGridDims, 9> GridDims{};
  void SetGridDims();
  void SetupListPage();
  void ClearPageGrids();
  void SetupOpeningGrid();
  // Shows the page of ListKind (the void kind on its sheet without a tab).
  void ShowPageOfKind();
  // ---- panel layout (list_menu_layout.cpp) ----
  void LayoutListPanels();

  // ---- life cycle, pages, entries and floors (list_menu_life.cpp) ----
  void FormShow();
  void FormClose();
  void PageChanging();
  void PageChanged();
  // Positions on the new blank entry (the pedestal page: its last entry).
  void PositionOnNewEntry();
  void StoreIfRegistered();
  void EntryBack();
  void EntryForward();
  void FloorDown();
  void FloorUp();
  void FloorChosen();
  // The function keys of the key table: F1 back, F3 the hoop sheet, F5 and
  // F6 floors.
  void FormKeyDown(int& key);
  void FillFloorCombos();
  void FillStripFootings();
  // Saves a kind; a kind whose files could not be read is left as it is on
  // disk and the message is shown.
  void SaveKind(std::int32_t kind);
  void LoadKind(std::int32_t kind);

  // ---- names, focus, overview and dialog keys (list_menu_focus.cpp) ----
  void NameListDropDown();
  void NameListChange();
  void PagesEnter();
  void PagesExit();
  // 一覧表/印刷: the member overview, when its area has installed an opener.
  void OpenMemberOverview();
  void FormKeyPress(char& key);

  // ---- grid cell entry and the additional-formula grids (list_menu_add.cpp) ----
  void EditSizeECell();
  void EditExtraCell();
  // Tab: the next additional-formula grid on its first row without formula.
  void AddGridTab();
  // Esc: the additional-part edit mode on or off.
  void AddEditModeSwitch();
  // The memo button of grid 1..3: memo or result column.
  void AddMemoSwitch(std::int32_t grid);
  void AddKindHelp(std::int32_t grid);
  void ShowAddEditMode() override;

  // ---- the size and bar grids (list_menu_size_input.cpp) ----
  void EditSizeCell();
  void EditIronCell();

  // ---- TListView ----
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void SetItems(std::string_view combo, const std::vector<std::string>& items) override;
  void SetItemIndex(std::string_view combo, std::int32_t item) override;
  std::int32_t ItemIndex(std::string_view combo) override;
  void SelectItemText(std::string_view combo, const std::string& text) override;
  void RedrawPictures(bool withFirst) override;
  void ResetGridScroll(std::string_view grid) override;
  void SetChecked(std::string_view box, bool checked) override;
  void SetText(std::string_view control, const std::string& text) override;
  void SetCell(std::string_view grid, std::int32_t col, std::int32_t row, const std::string& text) override;
  void Focus(std::string_view control) override;
  void Select(std::string_view control, std::int32_t start, std::int32_t length) override;
  void ShowEntry(bool showName) override;
  std::string CellText(std::string_view grid, std::int32_t col, std::int32_t row) override;
  TGridGeometry GridGeometry(std::string_view grid) override;
  void PlaceEditor(std::string_view edit, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height) override;
  void SetMaxLength(std::string_view edit, std::int32_t length) override;
  void SetImeOpen(std::string_view edit, bool open) override;
  void BeginGridEdit(std::string_view grid, std::int32_t col, std::int32_t row) override;
  std::string ControlText(std::string_view control) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetWidth(std::string_view control, std::int32_t width) override;
  void SetRowHeight(std::string_view grid, std::int32_t row, std::int32_t height) override;
  void ShowOpeningsPanel(std::string_view panel, bool open) override;
  void MarkRefused(std::string_view edit) override;

  // ---- the hoop sheet and the shape choices beside it (hoop_input.cpp) ----
  void WireHoopInput();
  // Stores a hoop box on Enter and on every other way out; false when refused.
  bool StoreHoopEdit(platform::ui::TEdit& edit);
  void edHoopKei1KeyDown(platform::ui::TObject* sender, int& key);
  void rgCHoopClick();
  void rgGHoopClick();
  void rgHabaRangeClick();
  void rgBCHabaClick();

  // ---- openings and end settings of the slab pages (slab_openings_input.cpp) ----
  void BuildSlabOpeningControls();
  void OpeningPanelClick(std::int32_t kind);
  void OpeningGridKeyDown(platform::ui::TStringGrid& grid, int& key, platform::ui::TShiftState shift);
  void OpeningPositionClick(std::int32_t kind, const std::string& letter);
  void OpeningDeductionClick(std::int32_t kind, const std::string& value);
  void EndSettingEnter(platform::ui::TEdit& edit);

  // ---- the entry cycle (entry_commands.cpp) ----
  // The additional-part edit mode (Esc): a copy takes only that part.
  std::uint8_t& AddEditMode = AddState.AddEditMode;
  bool AskOkCancel(const std::string& text) override;
  void WireEntryCommands();
  // 登録/次へ by F2 or Enter: on to the next entry, the name combo refilled.
  void NextWithNamePrefix();

  // ---- option controls and section pictures (entry_options_input.cpp) ----
  void WireEntryOptions();
  void ShapeClick(std::int32_t shape);
  void pbPic1Paint();
  void pbPic2Paint();
  void pbPic3Paint();
  // Sets the page's pictures up while a set-up is pending; whether they have
  // values of this page to draw from.
  bool SetUpPictures(TListPictures& p);
  // The paint handler of the six void boxes; the box number is the sender's.
  void pbVoid1Paint(platform::ui::TObject* sender);

  // A control by its own name; nullptr for an unknown name.
  platform::ui::TControl* ControlNamed(std::string_view name) const;

  // ---- pages ----
  platform::ui::TPageControl pcListControl{this};
  platform::ui::TTabSheet tsFooting{&pcListControl, " 基礎 "};
  platform::ui::TTabSheet tsColumn{&pcListControl, "     柱     "};
  platform::ui::TTabSheet tsGirder{&pcListControl, "     梁      "};
  platform::ui::TTabSheet tsRPlate{&pcListControl, "   耐圧版   "};
  platform::ui::TTabSheet tsSlab{&pcListControl, "   スラブ   "};
  platform::ui::TTabSheet tsWall{&pcListControl, "     壁     "};
  platform::ui::TTabSheet tsBColumn{&pcListControl, "基礎柱"};
  platform::ui::TTabSheet tsVoid{&pcListControl, "ボイド"};
  // Index 1..8 by page kind.
  std::array<std::unique_ptr<TListPagePanels>, 9> Pages;
  // Places of each page beyond the common ones, by their own names.
  std::map<std::string, platform::ui::TPanel*> Places;
  std::vector<std::unique_ptr<platform::ui::TPanel>> placeStore_;

  // ---- the name bar (pnMainbasis) ----
  platform::ui::TPanel pnMainbasis{this};
  platform::ui::TEdit edSection{&pnMainbasis};
  platform::ui::TComboBox cbLstName{&pnMainbasis};
  platform::ui::TEdit edNumber{&pnMainbasis};
  platform::ui::TLabel lblMax{&pnMainbasis, "0"};
  platform::ui::TButton bbBack{&pnMainbasis, "←"};
  platform::ui::TButton bbFore{&pnMainbasis, "→"};
  platform::ui::TLabel lblCopy{&pnMainbasis, "コピー"};
  platform::ui::TComboBox cbCopy{&pnMainbasis};
  platform::ui::TComboBox cbCopyFl{&pnMainbasis, platform::ui::csDropDownList};
  platform::ui::TComboBox cbLstFloor{&pnMainbasis, platform::ui::csDropDownList};
  platform::ui::TButton bbDown{&pnMainbasis, "▼"};
  platform::ui::TButton bbUp{&pnMainbasis, "▲"};
  platform::ui::TLabel Label36{&pnMainbasis, "F5"};
  platform::ui::TLabel Label37{&pnMainbasis, "F6"};
  platform::ui::TButton btUp{&pnMainbasis, "上階へ<F6>"};
  platform::ui::TComboBox cbKatawaku{&pnMainbasis, platform::ui::csDropDownList};
  platform::ui::TComboBox cbConcrete{&pnMainbasis, platform::ui::csDropDownList};
  platform::ui::TCheckBox ckbCalCon{&pnMainbasis, "コ"};
  platform::ui::TCheckBox ckbCalKata{&pnMainbasis, "型"};
  platform::ui::TCheckBox ckbCalDo{&pnMainbasis, "土"};

  // ---- the bottom buttons (pnBottom) ----
  platform::ui::TPanel pnBottom{this};
  platform::ui::TButton btNext{&pnBottom, "登録/次へ<F2>"};
  platform::ui::TButton bnReInput{&pnBottom, "現ﾃﾞｰﾀ再入力"};
  platform::ui::TButton bnErase{&pnBottom, "抹消"};
  platform::ui::TButton btSecLst{&pnBottom, "一覧表/印刷"};
  platform::ui::TButton btnBColumn{&pnBottom, "柱と同じ"};
  platform::ui::TCheckBox cbCBEqual{&pnBottom, "柱と基礎柱の連動"};
  platform::ui::TButton Button15{&pnBottom, "?"};
  platform::ui::TButton Button1{&pnBottom, "?"};
  platform::ui::TButton Button14{&pnBottom, "?"};

  // ---- grids and their cell editors ----
  platform::ui::TStringGrid sgrSize{this};
  platform::ui::TEdit edInp{this};
  platform::ui::TStringGrid sgrSizeE{this};
  platform::ui::TEdit edSizeE{this};
  platform::ui::TStringGrid sgrIron{this};
  platform::ui::TEdit edIron1{this};
  platform::ui::TLabel lblKataS{this, "肩筋の本数分は他の鉄筋との差し替えになります"};
  platform::ui::TLabel lblVoid{this};
  platform::ui::TStringGrid sgrExtra{this};
  platform::ui::TEdit edExtra{this};
  platform::ui::TStringGrid sgrAddC{this};
  platform::ui::TStringGrid sgrAddK{this};
  platform::ui::TStringGrid sgrAddT{this};
  platform::ui::TEdit edAdd1{this};
  platform::ui::TEdit edAdd2{this};
  platform::ui::TEdit edAdd3{this};
  platform::ui::TButton btAddCKind{this, "種"};
  platform::ui::TButton btAddKKind{this, "種"};
  platform::ui::TButton btAddCMemo{this, "ﾒﾓ"};
  platform::ui::TButton btAddKMemo{this, "ﾒﾓ"};
  platform::ui::TButton btAddTMemo{this, "ﾒﾓ"};
  platform::ui::TLabel Label31{&pnMainbasis, "通常モード[ESC]切替"};
  platform::ui::TLabel Label35{&pnMainbasis, "（コピーは追加のみ）"};
  // Joint marks in the rebar grid's heading.
  platform::ui::TPaintBox pnJointL{this};
  platform::ui::TPaintBox pnJointS{this};
  platform::ui::TPaintBox pnJointW{this};
  platform::ui::TPaintBox pnJointH{this};
  platform::ui::TPaintBox pnJoint{this};

  // ---- sub-base, strip footing, options ----
  platform::ui::TPanel pnBelow{this};
  platform::ui::TComboBox cbBelow{&pnBelow, platform::ui::csDropDownList};
  platform::ui::TLabel lblBelow{&pnBelow, "↑地業．捨コンなどの設定"};
  platform::ui::TPanel pnNbase{this};
  platform::ui::TLabel lblNbase{&pnNbase, "布基礎名"};
  platform::ui::TComboBox cbNbase{&pnNbase, platform::ui::csDropDownList};
  platform::ui::TRadioGroup rgCHoop{this, "Ｃフープ形状"};
  platform::ui::TRadioGroup rgGHoop{this, "Ｇフープ形状"};
  platform::ui::TRadioGroup rgHabaRange{this, "巾止筋の入る範囲"};
  platform::ui::TRadioGroup rgStr{this, "STP形状"};
  platform::ui::TRadioGroup rgWall{this, "配筋"};
  platform::ui::TPanel pnHoop{this};
  platform::ui::TPanel pnCGHoop{&pnHoop};
  platform::ui::TPanel pnBCHoop{&pnHoop};

  // ---- pictures and the slab headings ----
  platform::ui::TPaintBox pbPic1{this};
  platform::ui::TPaintBox pbPic2{this};
  platform::ui::TPaintBox pbPic3{this};
  // The void page's section boxes pbVoid1..6 at 1..6 (owned with the page's controls).
  std::array<platform::ui::TPaintBox*, 7> pbVoid{};
  std::array<std::unique_ptr<platform::ui::TEdit>, 14> edShow;  // edShow1..13 at 1..13
  platform::ui::TStringGrid sgrRPlateOpen{this};
  platform::ui::TStringGrid sgrSlabOpen{this};

  // The controls of one page only (shape buttons, options, the hoop sheet,
  // bend boxes, the void page), reached by their names.
  std::vector<std::unique_ptr<platform::ui::TControl>> pageControls_;

 private:
  void BuildPages();
  void BuildPageControls();
  void LayoutHoopSheet();
  // The heights of the hoop sheet for the page shown (column or pedestal):
  // the proportions of the page, but never less than its lines need.
  void SizeHoopSheet(bool column, int ironHeight);
  // The sub-base combo and the extras grid under it fill the panel they
  // are in, also when the maximised window changes its size.
  void LayoutBelowPanel();
  void SizeExtraGrid();
  void NameControls();
  void WireCellEntry();
  void WireSizeInput();
  std::int32_t FocusedAddEditor() const;
  template <class T, class... Args>
  T* Make(const std::string& name, platform::ui::TWinControl* parent, Args&&... args);
  std::map<std::string, platform::ui::TControl*, std::less<>> named_;
  bool focusLeftPages_ = false;
  // The focus goes from the bar grid's cell box back to the grid itself (a
  // click on another cell): that is no entering of the grid.
  bool barBoxToGrid_ = false;
};

template <class T, class... Args>
T* TListMenu::Make(const std::string& name, platform::ui::TWinControl* parent, Args&&... args) {
  auto control = std::make_unique<T>(parent, std::forward<Args>(args)...);
  T* raw = control.get();
  raw->Name = name;
  if (!name.empty()) named_[name] = raw;
  pageControls_.push_back(std::move(control));
  return raw;
}

}  // namespace vorn
