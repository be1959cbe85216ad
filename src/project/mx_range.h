#pragma once
// The input initial values window (入力初期値設定): formwork kinds, bar names
// with unit weights and grades, sub-base items with their thickness per member
// position, the web-bar and tie-bar rule of girders, and the automatic joints
// of list-added bars. It edits the program-wide records in place; every close
// writes the work copies and, on request, the shared copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"

namespace vorn {

struct TRangeBelowPart;

class TMxRange : public platform::ui::TForm {
 public:
  // `workDir` and `progDir` end with "/". Creating the window runs the
  // converters and reads the work folder's files (FormCreate).
  TMxRange(std::string workDir, std::string progDir, platform::ui::TForm* owner = nullptr);

  platform::ui::TPageControl pcMxRange;
  platform::ui::TTabSheet tsKata;
  platform::ui::TTabSheet tsIron;
  platform::ui::TTabSheet tsBelow;
  platform::ui::TTabSheet tsGirder;
  platform::ui::TTabSheet tsJoint;
  // Page 1.
  platform::ui::TStringGrid sgrKataName;
  // Page 2.
  platform::ui::TStringGrid sgrIronKind;
  platform::ui::TEdit edKei;
  platform::ui::TEdit edWeight;
  // Page 3.
  platform::ui::TStringGrid sgrBelowReg;
  platform::ui::TPageControl PageControl1;
  platform::ui::TStringGrid sgrBelow;
  // Page 4.
  platform::ui::TEdit edMm1, edMx1, edKeiH1, edHonH1;
  platform::ui::TEdit edMm2, edMx2, edKeiH2, edHonH2;
  platform::ui::TEdit edMm3, edKeiH3, edHonH3;
  platform::ui::TEdit edKeiH4, edHonH4;
  platform::ui::TEdit edHabaD, edHabaH;
  // Page 5, in the order of the joint flags.
  platform::ui::TCheckBox cbColumnJotL, cbGirderJotL, cbRplateJotL, cbRplateJotS, cbSlabJotL, cbSlabJotS,
      cbWallJotW, cbWallJotH, cbFootingJot, cbColumnJot, cbGirderJot, cbRplateJot, cbSlabJot, cbWallJot;
  platform::ui::TButton btEnd;

  std::int32_t MxRangePage = 1;
  std::int32_t BelowPart = 1;

  void FormCreate(platform::ui::TObject* Sender);
  void FormShow(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormKeyPress(platform::ui::TObject* Sender, char& Key);
  void btEndClick(platform::ui::TObject* Sender);
  void pcMxRangeChange(platform::ui::TObject* Sender);
  void SetupMxRangeGrids();

  void sgrKataNameKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sgrKataNameExit(platform::ui::TObject* Sender);
  void sgrIronKindClick(platform::ui::TObject* Sender);
  void sgrIronKindKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edKeiKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edWeightKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edKeiExit(platform::ui::TObject* Sender);
  void sgrBelowRegEnter(platform::ui::TObject* Sender);
  void sgrBelowRegKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void PageControl1Change(platform::ui::TObject* Sender);
  void sgrBelowEnter(platform::ui::TObject* Sender);
  void sgrBelowKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edMm1KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edKeiH1KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edHonH1KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);

  // Places the floating edit of the bar grid over its current cell.
  void PlaceIronEdit();

 private:
  void BuildPages();
  void BuildGirderPage();
  void BuildJointPage();
  void FillKataGrid();
  void FillIronGrid();
  void FillBelowGrids();
  // The thickness cell of entry `row` (1..10) of a position: empty without an item.
  static std::string ThicknessText(const TRangeBelowPart& part, int row);
  // The name cell of entry `row` (1..10) of a position: the item's name.
  static std::string ItemText(const TRangeBelowPart& part, int row);
  void FillGirderPage();
  // The stores of the cells and edits, on Enter and on every other way out
  // (OnLeaveCheck); false when the value is refused. Enter moves on after.
  bool StoreKataName(int row);
  void CompactKataNames();
  bool StoreIronCell(int col, int row, bool deleteGrade);
  void EnterIronCell(int col, int row, bool deleteGrade);
  void MoveIronCell(int col, int row);
  bool StoreBelowRegCell(int col, int row);
  bool StoreBelowCell(int col, int row);
  bool StoreDepth(platform::ui::TEdit& edit);
  bool StoreWebBar(platform::ui::TEdit& edit);
  bool StoreWebCount(platform::ui::TEdit& edit);
  // The web-bar row (0 ... 3, 4 for the tie bars) of a bar or count edit; -1 for others.
  int WebRowOf(const platform::ui::TEdit& edit) const;
  void DeleteBelowEntry(int row);
  platform::ui::TCheckBox* JotBox(int i);

  std::string workDir_;
  std::string progDir_;
  std::vector<std::unique_ptr<platform::ui::TControl>> extras_;  // labels and position pages
  int ironCol_ = 1;
  int ironRow_ = 1;
};

// Creates the window, shows it modally and frees it (the main window's
// 入力初期値設定 button).
void ShowMxRange(const std::string& workDir, const std::string& progDir, platform::ui::TForm* owner);

}  // namespace vorn
