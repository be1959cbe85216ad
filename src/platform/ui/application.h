#pragma once
// The application object: start-up of the GUI, the message loop, the main form.

#include <string>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TForm;

class TApplication {
 public:
  // Starts the GUI toolkit, routes the system beep to it, lets the printer
  // tell the user where a job was written or why it was not printed (and ask
  // whether to cancel a job the scheduler did not confirm), and keeps the
  // windows painted while the print scheduler is waited for
  // (print_server_wait.h).
  void Initialize();
  // Shows the main form and runs the message loop until it closes.
  void Run(TForm& mainForm);
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm = nullptr;
  std::string Title = "躯体積算（ＶＯＲＮ）";

 private:
  bool terminated_ = false;
};

TApplication& Application();

}  // namespace vorn::platform::ui
