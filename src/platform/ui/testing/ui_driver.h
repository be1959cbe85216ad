#pragma once
// The window-test driver: clicks, types, presses keys, moves and clicks the
// mouse, answers message boxes, modal forms and dialogs from a script and
// records every box. A box, modal form or dialog that the script did not
// expect fails the test with its text. One driver per test.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/printer.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_grid.h"

namespace vorn::platform::ui::testing {

struct TRecordedBox {
  std::string Text;
  std::string Caption;
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons = mbOK;
  TMsgDlgBtn DefaultButton = mbNone;
  TModalResult Answer = mrNone;
};

class UiDriver {
 public:
  UiDriver();
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Message boxes are answered in the order queued; a non-empty `textPart`
  // must occur in the box's text.
  void Answer(TModalResult answer, const std::string& textPart = std::string());
  const std::vector<TRecordedBox>& Boxes() const { return boxes_; }
  int Beeps() const { return beeps_; }

  // The next modal showing of the form named `formName` runs `script`, which
  // must close it (a button with a modal result, SetModalResult, Close).
  void OnModal(const std::string& formName, std::function<void(TForm&)> script);
  // The next colour / print dialog is confirmed (ok) with these choices or cancelled.
  void AnswerColorDialog(bool ok, TColor color = gfx::clBlack);
  void AnswerPrintDialog(bool ok, const std::string& printer = gfx::kPdfPrinterName,
                         gfx::TPrinterOrientation orientation = gfx::poPortrait);

  void Click(TControl& control);
  void DoubleClick(TControl& control);
  void MouseDown(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseMove(TControl& control, int x, int y, TShiftState shift = 0);
  void MouseUp(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseClick(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  // Focuses the control and types the text character by character (CP932).
  void Type(TWinControl& control, const std::string& text);
  void PressKey(TWinControl& control, int virtualKey, TShiftState shift = 0);
  void ClickCell(TStringGrid& grid, int col, int row);
  void DoubleClickCell(TStringGrid& grid, int col, int row);
  void ChooseItem(TComboBox& combo, int index);
  void ClickItem(TRadioGroup& group, int index);
  void ClickItem(TListBox& list, int index);
  void ToggleItem(TCheckListBox& list, int index);
  void ClickMenu(TMenuItem& item);
  void ClickFolder(TFolderTree& tree, const std::string& path, bool doubleClick = false);
  // Makes the form the active window (the one before it loses activation).
  void Activate(TForm& form);

  void ProcessEvents();
  // Saves what the control shows as a PNG file.
  bool SavePng(TControl& control, const std::string& path);

 private:
  bool Reachable(TControl& control, const char* action);
  struct Expected {
    TModalResult answer;
    std::string textPart;
  };
  std::deque<Expected> answers_;
  std::vector<TRecordedBox> boxes_;
  std::deque<std::pair<std::string, std::function<void(TForm&)>>> modals_;
  struct DialogAnswer {
    std::string kind;
    bool ok;
    TColor color;
    std::string printer;
    gfx::TPrinterOrientation orientation;
  };
  std::deque<DialogAnswer> dialogs_;
  int beeps_ = 0;
};

// Records the caption of every push button as it is painted, while it lives.
// A caption that is set but never painted (the event loop was kept waiting)
// is not recorded.
class PaintedButtonCaptions {
 public:
  PaintedButtonCaptions();
  ~PaintedButtonCaptions();
  PaintedButtonCaptions(const PaintedButtonCaptions&) = delete;
  PaintedButtonCaptions& operator=(const PaintedButtonCaptions&) = delete;

  bool Painted(const std::string& caption) const;
  const std::vector<std::string>& Captions() const { return captions_; }
  void Clear() { captions_.clear(); }

 private:
  class Filter;
  Filter* filter_;
  std::vector<std::string> captions_;
};

}  // namespace vorn::platform::ui::testing
