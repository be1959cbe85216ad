#pragma once
// What the entry routines of the member lists do to the list window's
// controls: combo items and selections, check boxes, cell and edit texts,
// captions, the focus and showing the entry again. The window implements it
// over its controls, addressed by their own names ("cbLstName", "ckbCalDo",
// "sgrExtra"); tests record the calls. Messages and questions come with
// TListDialog.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_dialog.h"

namespace vorn {

// Where a grid lies and how its columns and rows measure, in pixels.
struct TGridGeometry {
  std::int32_t left = 0;  // in the grid's parent
  std::int32_t top = 0;
  std::int32_t defaultRowHeight = 0;
  std::int32_t topRow = 0;  // first row shown below the fixed rows of a scrolling grid
  std::vector<std::int32_t> colWidths;
  std::vector<std::int32_t> rowHeights;
};

class TListView : public TListDialog {
 public:
  // Replaces the items of a combo box.
  virtual void SetItems(std::string_view combo, const std::vector<std::string>& items) = 0;
  virtual void SetItemIndex(std::string_view combo, std::int32_t item) = 0;
  virtual std::int32_t ItemIndex(std::string_view combo) = 0;
  // Selects the first item whose text equals `text`; none equal: the
  // selection stays.
  virtual void SelectItemText(std::string_view combo, const std::string& text) = 0;
  virtual void SetChecked(std::string_view box, bool checked) = 0;
  // The text of an edit or combo box, or the caption of a panel or label.
  virtual void SetText(std::string_view control, const std::string& text) = 0;
  virtual void SetCell(std::string_view grid, std::int32_t col, std::int32_t row, const std::string& text) = 0;
  // Focuses a control; an edit box gets the caret behind its text.
  virtual void Focus(std::string_view control) = 0;
  // Selects `length` bytes from byte `start` of an edit's or combo's text;
  // length 0 puts the caret at `start`.
  virtual void Select(std::string_view control, std::int32_t start, std::int32_t length) = 0;
  // Shows the current entry again (ShowListEntry); `showName` writes the
  // entry's name into the name combo.
  virtual void ShowEntry(bool showName) = 0;

  // Grids and the edit boxes laid over their cells.
  virtual std::string CellText(std::string_view grid, std::int32_t col, std::int32_t row) = 0;
  virtual TGridGeometry GridGeometry(std::string_view grid) = 0;
  virtual void PlaceEditor(std::string_view edit, std::int32_t left, std::int32_t top, std::int32_t width,
                           std::int32_t height) = 0;
  virtual void SetMaxLength(std::string_view edit, std::int32_t length) = 0;
  // Japanese input on (open) or off.
  virtual void SetImeOpen(std::string_view edit, bool open) = 0;
  // The member pictures are to be drawn again (the footing and girder pages
  // also have the first picture).
  virtual void RedrawPictures(bool withFirst) = 0;
  // Scrolls a grid back to its first column and row; the additional-formula
  // grids also select column 3, without opening an editor.
  virtual void ResetGridScroll(std::string_view grid) = 0;
  // Hands the editing on to another grid, which begins at (col, row) as when
  // the user clicks that cell.
  virtual void BeginGridEdit(std::string_view grid, std::int32_t col, std::int32_t row) = 0;

  // The text of an edit or combo box; empty for other controls.
  virtual std::string ControlText(std::string_view /*control*/) { return std::string(); }
  virtual void SetEnabled(std::string_view /*control*/, bool /*enabled*/) {}
  virtual void SetWidth(std::string_view /*control*/, std::int32_t /*width*/) {}
  // Gives a grid row a height (0 hides it; -1: the grid's default row height).
  virtual void SetRowHeight(std::string_view /*grid*/, std::int32_t /*row*/, std::int32_t /*height*/) {}
  // Opens a slab page's openings panel over its grid, or folds it away.
  virtual void ShowOpeningsPanel(std::string_view /*panel*/, bool /*open*/) {}
  // Shows whether the additional-part edit mode is on (its label and the
  // fixed cells of the three additional-formula grids).
  virtual void ShowAddEditMode() {}
  // The box `edit` refused what it held (told), though it may show its
  // cell's value again: the next Esc there ends that edit, not the mode.
  virtual void MarkRefused(std::string_view /*edit*/) {}
};

}  // namespace vorn
