/*
 * Routes a calculation's questions and notices to one installed dialog, held in a file-wide
 * pointer. With no dialog installed, questions throw TCalcError, while notices and progress calls
 * do nothing. The base-class defaults follow the same split.
 */
#include "calc/core/calc_dialog.h"

#include "calc/core/calc_errors.h"

namespace vorn {

namespace {
// Not owned: nothing here deletes it, so a dialog must be uninstalled before it is destroyed.
TCalcDialog* installed = nullptr;

[[noreturn]] void CannotAsk(const std::string& text) {
  throw TCalcError("計算中の確認を表示できません。\r\n" + text);
}
}  // namespace

// CannotAsk never returns, so no return value is needed.
bool TCalcDialog::AskYesNo(const std::string& text) { CannotAsk(text); }
void TCalcDialog::ShowInformation(const std::string&) {}
void TCalcDialog::ShowProgressLines(const std::vector<std::string>&, bool) {}
void TCalcDialog::CloseProgress() {}

void SetCalcDialog(TCalcDialog* dialog) { installed = dialog; }

TCalcDialog* CalcDialog() { return installed; }

bool CalcConfirm(const std::string& text) {
  if (installed == nullptr) CannotAsk(text);
  return installed->ConfirmYesCancel(text);
}

bool CalcAskYesNo(const std::string& text) {
  if (installed == nullptr) CannotAsk(text);
  return installed->AskYesNo(text);
}

void CalcInform(const std::string& text) {
  if (installed != nullptr) installed->ShowInformation(text);
}

void CalcProgress(const std::vector<std::string>& lines, bool red) {
  if (installed != nullptr) installed->ShowProgressLines(lines, red);
}

void CalcProgressClose() {
  if (installed != nullptr) installed->CloseProgress();
}

}  // namespace vorn
