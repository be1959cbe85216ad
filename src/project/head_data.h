#pragma once
// The project header window (物件概要): name, site, areas, floor counts, date,
// person in charge, story heights, ground levels, floor names and floor
// areas. Its close writes "Bukken.vrn", "FloorName.vrn", "KaiArea.vrn" and
// "物件概要.csv" and makes sure the work folder holds the input initial values,
// the specification files and the joint settings. After a change of the floor
// counts it offers the move of the member-list data (columns and girders) to
// the new floor numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/short_string.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"

namespace vorn {

// State of the window's unit, program-wide: it outlives the window.
// Labels of the GL rows 1 ... basement + 1 (index 0 ... basement).
extern std::string GLLabels[11];
// Floor counts (basement, above ground, penthouse) and floor names 1 ... 100
// as they were when the window was shown; the floor move reads them.
extern std::int32_t OldFloorCounts[3];
extern platform::text::ShortString<10> OldFloorNames[101];
// 1 while the floor-move grid is shown.
extern std::uint8_t FloorMoveMode;
// Old floor whose column-side entries new floor f takes (0: the same number).
extern std::int32_t ColumnFloorMap[101];
// Old floor whose girder entries new floor f takes (0: none).
extern std::int32_t GirderFloorMap[101];

class THeadData : public platform::ui::TForm {
 public:
  // `workDir` and `progDir` end with "/".
  THeadData(std::string workDir, std::string progDir, platform::ui::TForm* owner = nullptr);
  ~THeadData() override;

  platform::ui::TEdit edBuild;
  platform::ui::TEdit edCode;
  platform::ui::TEdit edAreaK;
  platform::ui::TEdit edAreaN;
  platform::ui::TEdit edAreaS;
  platform::ui::TEdit edKaisu1;
  platform::ui::TEdit edKaisu2;
  platform::ui::TEdit edKaisu3;
  platform::ui::TEdit edYear;
  platform::ui::TEdit edMonth;
  platform::ui::TEdit edDay;
  platform::ui::TEdit edMan;
  platform::ui::TStringGrid sgrKaiDaka;
  platform::ui::TStringGrid sgrGLine;
  platform::ui::TStringGrid sgrFloorName;
  platform::ui::TButton Button2;
  platform::ui::TButton Button3;
  platform::ui::TLabel Label28;
  platform::ui::TPanel pnArea;
  platform::ui::TStringGrid sgrArea;
  platform::ui::TButton btListFloorChange;
  platform::ui::TButton btListCancel;
  platform::ui::TButton btClose;

  void FormShow(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);
  void FormKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void FormKeyPress(platform::ui::TObject* Sender, char& Key);

  // Entering and leaving an edit (colour), Enter in an edit (next control).
  void EditEnter(platform::ui::TObject* Sender);
  void EditKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edBuildExit(platform::ui::TObject* Sender);
  void edCodeExit(platform::ui::TObject* Sender);
  void edManExit(platform::ui::TObject* Sender);
  void edAreaKExit(platform::ui::TObject* Sender);
  void edAreaNExit(platform::ui::TObject* Sender);
  void edAreaSExit(platform::ui::TObject* Sender);
  void edKaisu1Exit(platform::ui::TObject* Sender);
  void edKaisu2Exit(platform::ui::TObject* Sender);
  void edKaisu3Exit(platform::ui::TObject* Sender);
  void edYearExit(platform::ui::TObject* Sender);
  void edMonthExit(platform::ui::TObject* Sender);
  void edDayExit(platform::ui::TObject* Sender);

  void sgrKaiDakaKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sgrGLineKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sgrGLineExit(platform::ui::TObject* Sender);
  void sgrAreaKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sgrAreaExit(platform::ui::TObject* Sender);
  void sgrFloorNameKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sgrFloorNameExit(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button3Click(platform::ui::TObject* Sender);
  void btListFloorChangeClick(platform::ui::TObject* Sender);
  void btListCancelClick(platform::ui::TObject* Sender);
  void btCloseClick(platform::ui::TObject* Sender);

 private:
  void BuildControls();
  void BuildGLLabels(std::int32_t basement);
  void ShowStoryGrid();
  void ShowGLGrid();
  void ShowFloorMoveGrid();
  void MoveListFloors();
  void CountsChanged(bool basementChanged);
  // The routines that store what a field shows, run by Enter, by the field's
  // leave check (Tab, a click, the close) and by the edits' exit handlers:
  // false after a refusal, told, with the field still focused.
  bool StoreEdit(platform::ui::TEdit& edit);
  void LeaveEdit(platform::ui::TEdit& edit);
  // Shows in the edit the value the project holds for it: on showing, and
  // when Esc gives up what was typed there.
  void ShowStoredEdit(platform::ui::TEdit& edit);
  // A floor-count edit: validated against its range and the room left in the
  // floor tables; a new count rebuilds the floor names and grids.
  bool StoreCount(platform::ui::TEdit& edit, std::int32_t fieldMax, std::int32_t& field);
  bool StoreArea(platform::ui::TEdit& edit, float& field);
  bool StoreDatePart(platform::ui::TEdit& edit, std::int32_t& field);
  // A refused story height or ground level empties its cell.
  bool StoreStoryHeight(int row);
  bool StoreGroundLevel(int row);
  // A floor area that is no number throws the conversion error.
  void StoreFloorArea(int col);
  bool StoreFloorNameCell(int col, int row);
  void StoreMoveCell(int col, int row);
  void FocusNext(platform::ui::TWinControl& from);
  void FocusPrevious(platform::ui::TWinControl& from);
  void FocusControl(platform::ui::TWinControl& to);
  bool StoryGridShown() const;
  std::int32_t NewFloorTotal() const;
  std::int32_t OldFloorTotal() const;
  // The floors the grids show (the tables hold kMaxFloors), and whether a
  // row of the story-height or floor-name grid is one of them.
  std::int32_t ShownFloors() const;
  bool IsFloorRow(int row) const;
  // Whether a row of the story-height grid takes a height: a floor's row,
  // or the one row of a project without floors yet, whose height is the
  // lowest floor's once the floors are set.
  bool IsStoryRow(int row) const;
  // The text a story row shows for the height it keeps. The row of a
  // project without floors is empty until a height is stored in it.
  std::string StoryHeightText(int row) const;
  // The ground-level rows (one a basement floor, ten at the most, and one
  // for the ground floor), and whether a row is one of them.
  std::int32_t GroundLevelRows() const;
  bool IsGroundLevelRow(int row) const;

  std::string workDir_;
  std::string progDir_;
  std::vector<platform::ui::TWinControl*> order_;
  std::vector<platform::ui::TLabel*> labels_;
};

// Shows the window modally and frees it (the main window's 物件概要 button).
void ShowHeadData(const std::string& workDir, const std::string& progDir, platform::ui::TForm* owner);

}  // namespace vorn
