#pragma once
// The progress window: a few centred message lines and, when the operation
// can measure its progress, a red gauge. It takes no input and has no
// buttons; the operation that opens it also closes it. One instance at a
// time, in MsgWindow.

#include <cstdint>
#include <string>

#include "platform/gfx/color.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/progress.h"

namespace vorn {

class TMsgWindow : public platform::ui::TForm {
 public:
  TMsgWindow();
  ~TMsgWindow() override;

  platform::ui::TGauge Mater{this};
  platform::ui::TRichEdit MsgBox{this};

  // Sets the gauge and repaints the window at once (the operation does not
  // return to the message loop while it runs).
  void ShowProgress(std::int32_t value);
  // Losing activation closes and disposes of the window.
  void FormDeactivate();
};

// The one progress window; nullptr when none is open.
extern TMsgWindow* MsgWindow;

// The steps every caller takes, in order: create the window, size it (300 x
// 105 with the gauge 15 high, or 300 x 90 without a gauge), show it, repaint
// the main window, write the four lines (empty, `text`, empty,
// "し ば ら く お 待 ち 下 さ い") and repaint; with a gauge its maximum is `total`.
// `text` is written as given, with its blanks between characters.
void OpenMsgWindow(const std::string& text, bool withGauge, std::int32_t total = 0);
// Moves the gauge; nothing when the window has gone.
void ShowMsgWindowProgress(std::int32_t value);
// Rewrites the four lines with `text` in `color` and repaints; nothing when the window has gone.
void SetMsgWindowText(const std::string& text, platform::gfx::TColor color = platform::gfx::clBlack);
// Hides and disposes of the window, then repaints the main window; nothing
// when it has already gone.
void CloseMsgWindow();

}  // namespace vorn
