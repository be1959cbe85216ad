#pragma once
// What the member-list routines need of the user: a message and a Yes/No
// question. The list window implements it with message boxes; tests script it.

#include <string>

namespace vorn {

class TListDialog {
 public:
  virtual ~TListDialog() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // True for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

}  // namespace vorn
