#pragma once
// What the member-list routines need of the user: a message and a Yes/No
// or OK/Cancel question. The list window implements it with message boxes; tests script it.

#include <string>

namespace vorn {

class TListDialog {
 public:
  virtual ~TListDialog() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // True for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // A warning with OK and Cancel; true for OK.
  virtual bool AskOkCancel(const std::string& text) { return AskYesNo(text); }
};

}  // namespace vorn
