#pragma once
// The small box the exchange window shows while a request waits for the
// site: it names the request and offers "中止". While it shows, the program
// repaints and the box alone takes input, so no other window can start a
// second request; "中止" (or closing the box) stops the transfer at once.

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"

namespace vorn::exchange {

class TOVWait : public platform::ui::TForm {
 public:
  TOVWait();

  platform::ui::TLabel lbWait;
  platform::ui::TButton bnAbort;

  // Shows the box for the request `what` (its name as the user knows it).
  void Begin(const std::string& what);
  // One turn of the wait: lets the program's messages through; false once
  // the user asked to stop.
  bool KeepWaiting();
  void End();

  void bnAbortClick(platform::ui::TObject* Sender);

 private:
  bool aborted_ = false;
};

// The request's name as the box shows it ("サイト入場" for "freeme").
std::string RequestCaption(const std::string& operation);

}  // namespace vorn::exchange
