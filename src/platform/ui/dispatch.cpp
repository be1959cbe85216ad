#include <exception>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/ui/types.h"

namespace vorn::platform::ui {

TObject::~TObject() = default;

namespace {
// Handlers running in the current message loop (reset by TNestedLoop).
int dispatchDepth = 0;
}  // namespace

TNestedLoop::TNestedLoop() : saved_(dispatchDepth) { dispatchDepth = 0; }
TNestedLoop::~TNestedLoop() { dispatchDepth = saved_; }

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  if (dispatchDepth > 0) {
    // Raised by another handler of this loop: its dispatch catches what escapes.
    handler();
    return;
  }
  ++dispatchDepth;
  std::string error;
  bool failed = false;
  try {
    handler();
  } catch (const std::exception& e) {
    failed = true;
    error = e.what();
  } catch (...) {
    failed = true;
    error = "予期しないエラーが発生しました。";
  }
  --dispatchDepth;
  if (failed) MessageDlg(error, mtError, mbOK);
}

}  // namespace vorn::platform::ui
