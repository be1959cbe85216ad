/*
 * Ties the printing and shell layers to the screen by installing handlers that answer their events
 * with message boxes or a beep, and runs the Qt event loop. Initialize has to come before the
 * first print or beep, or these handlers are not there to tell the user. Terminate sets a flag
 * that Run reads, and the flag is not cleared again.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/print_file_list.h"
#include "platform/gfx/printer.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/shell/shell.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_server_wait.h"

namespace vorn::platform::ui {

namespace qt = vorn::platform::gfx::qt;

TApplication& Application() {
  static TApplication app;
  return app;
}

void TApplication::Initialize() {
  qt::EnsureApplication();
  // Closing the last window thus does not end the loop in Run; Terminate does.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::shell::SetBeepHandler([] { QApplication::beep(); });
  gfx::SetPdfWrittenHandler(
      [](const std::string& path) { MessageDlg(gfx::PdfWrittenText({path}), mtInformation, mbOK); });
  gfx::SetPdfFilesWrittenHandler([](const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(platform::fs::JoinPath(folder, name));
    MessageDlg(gfx::PdfWrittenText(paths), mtInformation, mbOK);
  });
  gfx::SetNothingPrintedHandler([](const std::string& message) { MessageDlg(message, mtInformation, mbOK); });
  gfx::SetPrintFailedHandler([](const std::string& message) { MessageDlg(message, mtError, mbOK); });
  // The job may print yet or be lost: the user decides whether to cancel it.
  gfx::SetJobUnconfirmedHandler([](const gfx::TUnconfirmedJob& job) {
    // No is the default, and any answer but Yes leaves the job as it is.
    if (MessageDlg(job.Question, mtWarning, mbYesNo, mbNo) != mrYes) return;
    const gfx::TJobCancelOutcome outcome = job.Cancel();
    MessageDlg(outcome.Message, outcome.Failed ? mtError : mtInformation, mbOK);
  });
  InstallPrintServerWait();
}

void TApplication::Run(TForm& mainForm) {
  qt::EnsureApplication();
  MainForm = &mainForm;
  mainForm.Show();
  // Show may already have led to Terminate; a quit before exec starts would not stop it, so the
  // flag is checked.
  if (!terminated_) QApplication::exec();
}

void TApplication::ProcessMessages() {
  qt::EnsureApplication();
  TNestedLoop loop;
  QApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
  terminated_ = true;
  QApplication::quit();
}

}  // namespace vorn::platform::ui
