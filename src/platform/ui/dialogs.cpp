#include "platform/ui/dialogs.h"

#include <QColorDialog>

#include "platform/gfx/qt_bridge.h"
#include "platform/ui/print_dialog_form.h"

namespace vorn::platform::ui {

namespace qt = vorn::platform::gfx::qt;

namespace {
TDialogHook& Hook() {
  static TDialogHook hook;
  return hook;
}
}  // namespace

void SetDialogHook(TDialogHook hook) { Hook() = std::move(hook); }

bool TColorDialog::Execute() {
  if (Hook())
    if (std::optional<bool> answer = Hook()("TColorDialog", *this)) return *answer;
  qt::EnsureApplication();
  QColorDialog dialog(qt::ToQColor(Color));
  if (TNestedLoop loop; dialog.exec() != QDialog::Accepted) return false;
  Color = qt::FromQColor(dialog.selectedColor());
  return true;
}

bool TPrintDialog::Execute() {
  if (Hook())
    if (std::optional<bool> answer = Hook()("TPrintDialog", *this)) return *answer;
  TPrintDialogForm form;
  return form.ShowModal() == mrOk;
}

}  // namespace vorn::platform::ui
