#pragma once
// What the folder transfer routines show while they run: the progress window
// (a gauge and four centred lines), error boxes and the beep. The routines
// themselves never touch a window, so they run headless; the main window
// installs a view backed by the progress window.

#include <cstdint>
#include <string>

namespace vorn {

class TransferView {
 public:
  virtual ~TransferView() = default;
  // Opens the progress window with `text` as its second line (blank, text,
  // blank, "し ば ら く お 待 ち 下 さ い"); with a gauge whose maximum is `total`.
  virtual void OpenProgress(const std::string& text, bool gauge, std::int64_t total);
  virtual void ShowProgress(std::int64_t done);
  virtual void CloseProgress();
  virtual void RepaintMainWindow();
  // An error box with an OK button.
  virtual void ErrorBox(const std::string& text);
  virtual void Beep();
  // Lets the window system handle pending messages.
  virtual void ProcessMessages();
};

// The view in use; a silent one until SetTransferView installs another.
TransferView& CurrentTransferView();
// nullptr restores the silent view. The caller keeps ownership.
void SetTransferView(TransferView* view);

}  // namespace vorn
