/*
 * Runs the colour and print dialogs modally, after first offering each to the hook, whose yes or
 * no stands in for the user's; an empty answer, or no hook, lets the dialog show.
 */
#include "platform/ui/dialogs.h"

#include <QColorDialog>

#include "platform/gfx/printer.h"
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
  // The loop object lives until the if statement ends, so handlers raised during exec() count from
  // depth 0 and their exceptions are caught there.
  if (TNestedLoop loop; dialog.exec() != QDialog::Accepted) return false;
  Color = qt::FromQColor(dialog.selectedColor());
  return true;
}

bool TPrintDialog::Execute() {
  // Shown as it will print, whoever answers the dialog.
  if (Orientation == TPrintOrientationOffer::LandscapeOnly) gfx::Printer().SetOrientation(gfx::poLandscape);
  if (Hook())
    if (std::optional<bool> answer = Hook()("TPrintDialog", *this)) return *answer;
  TPrintDialogForm form(Orientation);
  return form.ShowModal() == mrOk;
}

}  // namespace vorn::platform::ui
