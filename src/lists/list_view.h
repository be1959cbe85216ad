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

class TListView : public TListDialog {
 public:
  // Replaces the items of a combo box.
  virtual void SetItems(std::string_view combo, const std::vector<std::string>& items) = 0;
  virtual void SetItemIndex(std::string_view combo, std::int32_t item) = 0;
  virtual std::int32_t ItemIndex(std::string_view combo) = 0;
  virtual void SetChecked(std::string_view box, bool checked) = 0;
  // The text of an edit or combo box, or the caption of a panel or label.
  virtual void SetText(std::string_view control, const std::string& text) = 0;
  virtual void SetCell(std::string_view grid, std::int32_t col, std::int32_t row, const std::string& text) = 0;
  virtual void Focus(std::string_view control) = 0;
  // Selects `length` bytes from byte `start` of an edit's or combo's text;
  // length 0 puts the caret at `start`.
  virtual void Select(std::string_view control, std::int32_t start, std::int32_t length) = 0;
  // Shows the current entry again (ShowListEntry); `showName` writes the
  // entry's name into the name combo.
  virtual void ShowEntry(bool showName) = 0;
};

}  // namespace vorn
