#include "calc/core/calc_dialog.h"

#include "calc/core/calc_errors.h"

namespace vorn {

namespace {
TCalcDialog* installed = nullptr;
}  // namespace

void SetCalcDialog(TCalcDialog* dialog) { installed = dialog; }

TCalcDialog* CalcDialog() { return installed; }

bool CalcConfirm(const std::string& text) {
  if (installed == nullptr) {
    throw TCalcError("計算中の確認を表示できません。\r\n" + text);
  }
  return installed->ConfirmYesCancel(text);
}

}  // namespace vorn
