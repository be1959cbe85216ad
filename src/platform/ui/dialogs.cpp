#include "platform/ui/dialogs.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/gfx/printer.h"
#include "platform/gfx/qt_bridge.h"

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
  if (Hook()) return Hook()("TColorDialog", *this);
  qt::EnsureApplication();
  QColorDialog dialog(qt::ToQColor(Color));
  if (TNestedLoop loop; dialog.exec() != QDialog::Accepted) return false;
  Color = qt::FromQColor(dialog.selectedColor());
  return true;
}

bool TPrintDialog::Execute() {
  if (Hook()) return Hook()("TPrintDialog", *this);
  qt::EnsureApplication();
  gfx::TPrinter& printer = gfx::Printer();
  QDialog dialog;
  dialog.setWindowTitle(qt::ToQString("印刷"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* printers = new QComboBox(&dialog);
  std::vector<std::string> names = gfx::TPrinter::SystemPrinters();
  names.push_back(gfx::kPdfPrinterName);
  for (const std::string& n : names)
    printers->addItem(n == gfx::kPdfPrinterName ? qt::ToQString("ＰＤＦファイル") : qt::ToQString(n));
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == printer.PrinterName()) printers->setCurrentIndex(static_cast<int>(i));
  layout->addWidget(printers);
  auto* portrait = new QRadioButton(qt::ToQString("縦"), &dialog);
  auto* landscape = new QRadioButton(qt::ToQString("横"), &dialog);
  (printer.Orientation() == gfx::poLandscape ? landscape : portrait)->setChecked(true);
  layout->addWidget(portrait);
  layout->addWidget(landscape);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (TNestedLoop loop; dialog.exec() != QDialog::Accepted) return false;
  std::string chosen = names[static_cast<std::size_t>(std::max(0, printers->currentIndex()))];
  if (chosen == gfx::kPdfPrinterName) printer.UsePdf();
  else printer.UseSystemPrinter(chosen);
  printer.SetOrientation(landscape->isChecked() ? gfx::poLandscape : gfx::poPortrait);
  return true;
}

}  // namespace vorn::platform::ui
