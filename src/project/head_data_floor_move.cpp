// The floor-move mode of the header window: after a change of the floor
// counts the estimator says, for every new floor, from which old floor its
// columns and its girders are taken, and the list files are rewritten.
#include <algorithm>
#include <stdexcept>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "project/floor_move.h"
#include "project/head_data.h"
#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr const char* kMoveCaption = "階数変更にともなうリストデータ（柱と梁）の階移動";
constexpr const char* kMoveStartCaption = "リスト部データ移動開始";
// Shown in the column cell of new floor 1, which takes no old floor; StoreMoveCell puts it back
// over whatever was typed there.
constexpr const char* kNoFoundationColumns = "*****";

std::string Trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string OldNameOf(std::int32_t floor) {
  return floor >= 1 && floor <= kMaxFloors ? OldFloorNames[floor].str() : std::string();
}

}  // namespace

void THeadData::ShowFloorMoveGrid() {
  // The floor tables end at kMaxFloors, so both totals are capped before they index them. With 3
  // old and 5 new floors the grid gets 6 rows including the header, and the old-name cells of rows
  // 4 and 5 stay empty. The lower bound of 2 keeps one row below the fixed one.
  const std::int32_t oldN = std::min<std::int32_t>(OldFloorTotal(), kMaxFloors);
  const std::int32_t newN = std::min<std::int32_t>(NewFloorTotal(), kMaxFloors);
  sgrKaiDaka.SetWidth(0);
  sgrFloorName.SetWidth(450);
  sgrFloorName.ClearCells();
  sgrFloorName.SetColCount(5);
  sgrFloorName.SetRowCount(std::max(2, std::max(oldN, newN) + 1));
  sgrFloorName.SetFixedRows(1);
  sgrFloorName.SetFixedCols(3);
  const int widths[5] = {40, 100, 100, 90, 90};
  const char* headers[5] = {"番号", "旧階名", "新階名", "　柱", "　梁"};
  for (int c = 0; c < 5; ++c) {
    sgrFloorName.SetColWidths(c, widths[c]);
    sgrFloorName.SetCells(c, 0, headers[c]);
  }
  for (std::int32_t r = 1; r < sgrFloorName.RowCount(); ++r) {
    sgrFloorName.SetCells(0, r, "  " + std::to_string(r));
    if (r <= oldN) sgrFloorName.SetCells(1, r, OldFloorNames[r].str());
    if (r <= newN) sgrFloorName.SetCells(2, r, FloorNames[r].str());
  }
  sgrFloorName.SetCells(3, 1, kNoFoundationColumns);
}

void THeadData::StoreMoveCell(int col, int row) {
  if (col != 3 && col != 4) return;
  if (row < 1 || row > kMaxFloors) return;
  if (col == 3 && row == 1) {
    sgrFloorName.SetCells(3, 1, kNoFoundationColumns);
    return;
  }
  const std::string text = Trimmed(sgrFloorName.Cells(col, row));
  std::int32_t n = 0;
  if (!text.empty()) {
    if (col == 3 && (text == "1" || text == Trimmed(OldFloorNames[1].str()))) {
      platform::shell::Beep();
      ui::MessageDlg("柱では基礎階を指定することはできません。", ui::mtError, ui::mbOK);
    } else {
      // A name wins over a number: if old floor 5 is named "2", typing 2 gives floor 5. Among
      // equal names the lowest floor is taken. Only a text that matches no name is read as a floor
      // number, and a number outside 1 to kMaxFloors becomes 0, as an empty cell does.
      for (std::int32_t f = 1; f <= kMaxFloors && n == 0; ++f)
        if (!OldFloorNames[f].empty() && Trimmed(OldFloorNames[f].str()) == text) n = f;
      if (n == 0) {
        std::int32_t v = 0;
        // The platform's conversion error of a text that is no integer.
        if (!TryTextToInt(text, v)) throw std::runtime_error(IntegerConversionMessage(text));
        n = v >= 1 && v <= kMaxFloors ? v : 0;
      }
    }
  }
  // The cell is rewritten from the number found, so that it shows the old floor's name even when
  // its number was typed. A throw above leaves the map entry as it was.
  sgrFloorName.SetCells(col, row, n != 0 ? OldNameOf(n) : std::string());
  (col == 3 ? ColumnFloorMap : GirderFloorMap)[row] = n;
}

void THeadData::btListFloorChangeClick(ui::TObject*) {
  Button3.SetHeight(0);
  // The caption holds the step the button is on: with the start caption a click carries out the
  // move, with any other it only opens the grid.
  if (btListFloorChange.Caption() != kMoveStartCaption) {
    const bool oldCounts = OldFloorCounts[0] != 0 || OldFloorCounts[1] != 0 || OldFloorCounts[2] != 0;
    if (oldCounts && OldFloorTotal() != NewFloorTotal() && platform::fs::FileExists(workDir_ + "SecNumLstNew2.vrn")) {
      FloorMoveMode = 1;
      btListFloorChange.SetCaption(kMoveStartCaption);
      btListCancel.SetWidth(75);
      ShowFloorMoveGrid();
    } else {
      ui::ShowMessage("階数に変更はありません。");
    }
    return;
  }

  // The cells are filled again from the two maps, so the question below is asked over what the
  // move will use and not over text that was never stored.
  const std::int32_t newN = std::min<std::int32_t>(NewFloorTotal(), kMaxFloors);
  for (std::int32_t r = 1; r <= newN; ++r) {
    sgrFloorName.SetCells(4, r, GirderFloorMap[r] != 0 ? OldNameOf(GirderFloorMap[r]) : std::string());
    if (r >= 2) sgrFloorName.SetCells(3, r, ColumnFloorMap[r] != 0 ? OldNameOf(ColumnFloorMap[r]) : std::string());
  }
  sgrFloorName.SetCells(3, 1, kNoFoundationColumns);
  platform::shell::Beep();
  if (ui::MessageDlg("リストデータの階移動を行います。開始してよろしいですか？\r\n", ui::mtWarning, ui::mbYesNo) !=
      ui::mrYes)
    return;
  // StoreMoveCell stores 0 or a floor number from 1 up, so the sum is 0 only when no floor was
  // given. Column row 1 is left out because it takes no old floor.
  std::int64_t sum = 0;
  for (std::int32_t r = 1; r <= newN; ++r) sum += GirderFloorMap[r];
  for (std::int32_t r = 2; r <= newN; ++r) sum += ColumnFloorMap[r];
  if (sum == 0) {
    ui::ShowMessage("階の指定がされていませんので、作業を中止します。");
    OldFloorCounts[0] = Bukken.Kaisu1;
    OldFloorCounts[1] = Bukken.Kaisu2;
    OldFloorCounts[2] = Bukken.Kaisu3;
  } else {
    MoveListFloors();
    ui::ShowMessage("リストデータの階移動が終了しました。");
  }
  btListFloorChange.SetEnabled(false);
  btListCancel.SetWidth(0);
  FloorMoveMode = 0;
  if (!StoryGridShown()) ShowStoryGrid();
  btListFloorChange.SetCaption(kMoveCaption);
}

void THeadData::btListCancelClick(ui::TObject*) {
  // The maps and OldFloorCounts are left alone, so a later click on the move button can open the
  // grid again with the same choices.
  FloorMoveMode = 0;
  if (!StoryGridShown()) ShowStoryGrid();
  btListCancel.SetWidth(0);
  btListFloorChange.SetCaption(kMoveCaption);
}

void THeadData::MoveListFloors() {
  TFloorMoveRequest request;
  request.OldFloors = OldFloorTotal();
  request.NewFloors = NewFloorTotal();
  request.OldBasement = OldFloorCounts[0];
  request.ColumnMap = ColumnFloorMap;
  request.GirderMap = GirderFloorMap;
  // The qualifier is needed: inside the class the bare name finds this member, which takes no
  // arguments. The old counts are replaced only after the call, because the request is built from
  // them.
  vorn::MoveListFloors(workDir_, request);
  OldFloorCounts[0] = Bukken.Kaisu1;
  OldFloorCounts[1] = Bukken.Kaisu2;
  OldFloorCounts[2] = Bukken.Kaisu3;
}

}  // namespace vorn
