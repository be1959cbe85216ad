#pragma once
// What the formula-entry rules need of the formula window: messages and
// questions, the cells of the fourteen grids, the head fields, the part
// counts and the focus. The window implements it with its controls; tests
// implement it with tables and a scripted answer.

#include <array>
#include <string>

namespace vorn {

// Texts of the entry head controls, as ShowEntryHead fills them.
struct TOptHeadTexts {
  std::string Number;      // edNumOpt
  std::string Name;        // edName
  std::string Multiplier;  // edMember
  int FromItem = 0;        // cbFromFL item (floor names from the top floor down)
  int ToItem = 0;          // cbToFL item
  std::string A, B, C;     // edNumeralA ... edNumeralC
  std::string Anchor;      // edAnchor
  std::string Joint;       // edJoint
  std::string Extra;       // edyocho
  std::string Gas;         // edGas
  std::string Memo;        // edMemo
};

class TOptCalView {
 public:
  virtual ~TOptCalView() = default;

  // An information or error box with OK.
  virtual void ShowMessage(const std::string& text) = 0;
  // A warning with OK and Cancel; true for OK.
  virtual bool ConfirmWarning(const std::string& text) = 0;

  // Cell (column, row) of grid 1 ... 14; row 0 is the heading row.
  virtual std::string CellText(int grid, int col, int row) const = 0;
  virtual void SetCellText(int grid, int col, int row, const std::string& text) = 0;
  // Every grid scrolls back to its first data row.
  virtual void ScrollGridsHome() = 0;

  virtual void ShowHead(const TOptHeadTexts& head) = 0;
  // The text edName holds now (questions name the entry by it).
  virtual std::string NameText() const = 0;
  // edFnum ... edZ3num.
  virtual void ShowCounts(const std::array<std::string, 11>& texts) = 0;
  // lblSecShow placed on the button of the part.
  virtual void ShowCurrentPart(int part) = 0;
  virtual void FocusName() = 0;
};

}  // namespace vorn
