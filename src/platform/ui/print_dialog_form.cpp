#include "platform/ui/print_dialog_form.h"

#include <algorithm>

#include "platform/gfx/printer.h"
#include "platform/ui/message_box.h"

namespace vorn::platform::ui {

namespace {
constexpr int kPrinterItem = 0;
constexpr int kPdfItem = 1;
}  // namespace

TPrintDialogForm::TPrintDialogForm(TPrintOrientationOffer orientation)
    : TForm("PrintDialog"),
      rgTarget(this, "出力先"),
      cbPrinter(this, csDropDownList),
      rgOrientation(this, "用紙の向き"),
      btOK(this, "OK"),
      btCancel(this, "キャンセル"),
      orientation_(orientation) {
  SetCaption("印刷");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  Position = poScreenCenter;
  SetClientSize(360, 232);
  rgTarget.Name = "rgTarget";
  rgTarget.SetBounds(8, 8, 344, 72);
  rgTarget.Items.Add("プリンタ");
  rgTarget.Items.Add(std::string(gfx::kPdfPrinterName) + "（印刷フォルダに保存）");
  cbPrinter.Name = "cbPrinter";
  cbPrinter.SetBounds(8, 88, 344, 24);
  rgOrientation.Name = "rgOrientation";
  rgOrientation.SetBounds(8, 120, 344, 64);
  rgOrientation.SetColumns(2);
  rgOrientation.Items.Add("縦");
  rgOrientation.Items.Add("横");
  btOK.Name = "btOK";
  btOK.SetBounds(184, 196, 80, 28);
  btOK.SetDefault(true);
  btCancel.Name = "btCancel";
  btCancel.SetBounds(272, 196, 80, 28);
  btCancel.ModalResult = mrCancel;
  btCancel.SetCancel(true);

  gfx::TPrinter& printer = gfx::Printer();
  // One question to the scheduler: a scheduler that does not answer is
  // waited for once, and the user is told; the PDF file stays a choice.
  const gfx::TPrinter::TSystemPrinters all = gfx::TPrinter::ListSystemPrinters();
  listFailure_ = all.Failure;
  if (!listFailure_.empty()) TellListFailure();
  queues_ = all.Names;
  for (const std::string& q : queues_) cbPrinter.Items.Add(q);
  const std::string preselect = printer.IsPdf() ? all.Default : printer.PrinterName();
  auto at = std::find(queues_.begin(), queues_.end(), preselect);
  if (at != queues_.end()) cbPrinter.SetItemIndex(static_cast<int>(at - queues_.begin()));
  else if (!queues_.empty()) cbPrinter.SetItemIndex(0);
  // A printer on the PDF file only for want of the default queue offers
  // that queue once the list names it.
  const bool pdfChosen = printer.IsPdf() && !(printer.SeeksDefault() && !all.Default.empty());
  rgTarget.SetItemIndex(pdfChosen || queues_.empty() ? kPdfItem : kPrinterItem);
  cbPrinter.SetEnabled(rgTarget.ItemIndex() == kPrinterItem);
  // The orientation the pages will print in; none where each report takes its own.
  if (orientation_ == TPrintOrientationOffer::EachReportItsOwn)
    rgOrientation.SetItemIndex(-1);
  else
    rgOrientation.SetItemIndex(printer.Orientation() == gfx::poLandscape ? 1 : 0);
  rgOrientation.SetEnabled(orientation_ == TPrintOrientationOffer::Choice);

  rgTarget.OnClick = [this](TObject* s) { rgTargetClick(s); };
  btOK.OnClick = [this](TObject* s) { btOKClick(s); };
}

void TPrintDialogForm::rgTargetClick(TObject*) { cbPrinter.SetEnabled(rgTarget.ItemIndex() == kPrinterItem); }

void TPrintDialogForm::TellListFailure() {
  MessageDlg("プリンタの一覧を取得できませんでした。\r" + listFailure_, mtError, mbOK);
}

bool TPrintDialogForm::Apply() {
  gfx::TPrinter& printer = gfx::Printer();
  if (rgTarget.ItemIndex() == kPrinterItem) {
    const int i = cbPrinter.ItemIndex();
    if (i < 0 || i >= static_cast<int>(queues_.size())) {
      // No list: the user hears why again, not to choose from nothing.
      if (queues_.empty() && !listFailure_.empty()) TellListFailure();
      else MessageDlg("印刷するプリンタを選んでください。", mtError, mbOK);
      return false;
    }
    std::string failure;
    if (!printer.UseSystemPrinter(queues_[static_cast<std::size_t>(i)], &failure)) {
      const std::string name = "プリンタ「" + queues_[static_cast<std::size_t>(i)] + "」";
      MessageDlg(failure.empty() ? name + "が見つかりません。" : name + "を選べませんでした。\r" + failure, mtError,
                 mbOK);
      return false;
    }
  } else if (queues_.empty()) {
    // The PDF file taken where no queue was offered is no choice of it.
    printer.UsePdfForWantOfAQueue();
  } else {
    printer.UsePdf();
  }
  if (orientation_ == TPrintOrientationOffer::Choice)
    printer.SetOrientation(rgOrientation.ItemIndex() == 1 ? gfx::poLandscape : gfx::poPortrait);
  return true;
}

void TPrintDialogForm::btOKClick(TObject*) {
  if (Apply()) SetModalResult(mrOk);
}

}  // namespace vorn::platform::ui
