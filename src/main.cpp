// Start-up of the program: the application, the main window (which starts a
// new project as soon as the message loop runs), then the message loop.
#include <memory>

#include "shell/second_menu.h"
#include "platform/fs/paths.h"
#include "platform/mem/huge_pages.h"
#include "platform/ui/application.h"

int main() {
  // A calculation run touches tens of megabytes of heap for the first time.
  vorn::platform::mem::PreferHugePagesForHeap(vorn::platform::mem::kProgramHeapBytes);
  namespace ui = vorn::platform::ui;
  ui::TApplication& app = ui::Application();
  app.Initialize();
  app.Title = "VornKQ7ZD";
  // The data folder stands where the Windows program folder stood.
  auto mainForm = std::make_unique<vorn::TSecondMenu>(vorn::platform::fs::DataFolder());
  app.Run(*mainForm);
  return 0;
}
