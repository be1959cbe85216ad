#pragma once
// A grid of CP932 cells with fixed rows and columns, per-column widths and
// per-row heights (0 hides), cell colours, custom cell drawing and an inline
// editor. Cells are stored sparsely, so 400 x 10 000 grids stay light.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

namespace vorn::platform::ui {

struct TGridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

enum TGridOption : unsigned {
  goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8, goRangeSelect = 16,
  goDrawFocusSelected = 32, goRowSizing = 64, goColSizing = 128, goEditing = 1024, goTabs = 2048,
  goRowSelect = 4096, goAlwaysShowEditor = 8192, goThumbTracking = 16384
};
constexpr unsigned kDefaultGridOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum TGridDrawState : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, unsigned State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, std::string& Value)>;
using TCanEditEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Typed, bool& CanEdit)>;

class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TWinControl* parent);
  ~TStringGrid() override;

  int ColCount() const;
  int RowCount() const;
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const;
  int FixedRows() const;
  void SetFixedCols(int n);
  void SetFixedRows(int n);
  int DefaultColWidth() const;
  int DefaultRowHeight() const;
  void SetDefaultColWidth(int w);   // every column takes it
  void SetDefaultRowHeight(int h);  // every row takes it
  int ColWidths(int col) const;
  int RowHeights(int row) const;
  void SetColWidths(int col, int width);
  void SetRowHeights(int row, int height);

  std::string Cells(int col, int row) const;
  // A text put into the cell whose editor is open replaces the editor's
  // text, selected whole (the program's value, not the user's input).
  void SetCells(int col, int row, const std::string& text);
  // Empties every cell.
  void ClearCells();
  // Colours that the default drawing uses for one cell (clNone: the grid's own).
  void SetCellColor(int col, int row, TColor background);
  void SetCellFontColor(int col, int row, TColor color);
  TColor CellColor(int col, int row) const;
  TColor CellFontColor(int col, int row) const;
  void ClearCellColors();

  int Col() const;
  int Row() const;
  // Moves the current cell (OnSelectCell may refuse) and scrolls it into view.
  void SetCol(int col);
  void SetRow(int row);
  int TopRow() const;
  int LeftCol() const;
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int VisibleColCount() const;
  int VisibleRowCount() const;
  // The selected cells: from the anchor to the current cell; a drag or a
  // shifted click or arrow key widens it under goRangeSelect.
  TGridRect Selection() const;
  // Selects a range; the current cell becomes its right bottom corner.
  void SetSelection(TGridRect r);
  unsigned Options() const;
  void SetOptions(unsigned options);
  TColor FixedColor() const;
  void SetFixedColor(TColor color);
  bool DefaultDrawing = true;

  // The cell's rectangle in client coordinates; empty when not on screen.
  TRect CellRect(int col, int row) const;
  void MouseToCell(int x, int y, int& col, int& row) const;

  // Valid inside OnDrawCell: draws on the grid.
  gfx::TCanvas& Canvas();

  bool EditorMode() const;
  void SetEditorMode(bool on);
  // Asks the input method for Japanese input (true) or plain ASCII (false)
  // in the grid and its cell editor.
  void SetImeMode(bool japanese);
  bool ImeMode() const;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  // Asked before the cell editor opens under goEditing: by a key typed
  // (Typed holds its text, which the editor would start with), or by F2,
  // Enter, a double click or a move under goAlwaysShowEditor (Typed empty).
  // False keeps the cell closed to typing, so a cell that keeps no typed
  // value never holds one; a handler that refuses a typed key says why.
  TCanEditEvent OnCanEditCell;
  TSetEditEvent OnSetEditText;
  TGetEditEvent OnGetEditText;
  TNotifyEvent OnTopLeftChanged;

  struct Impl;
  // The grid widget reports its mouse through these.
  void OnMouseDownFromGrid(TMouseButton b, TShiftState s, int x, int y);
  void OnMouseUpFromGrid(TMouseButton b, TShiftState s, int x, int y, bool click);
  void OnMouseMoveFromGrid(TShiftState s, int x, int y);
  void OnDblClickFromGrid();

 protected:
  void ColorChanged() override;
  void FontChanged() override;
  bool HoldsUncheckedInput() const override;
  void InputChecked() override;
  void InputRefused() override;
  // The open cell as it opened.
  void ShowStoredInput() override;
  bool CanShowStoredInput() const override { return true; }

 private:
  friend struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorn::platform::ui
