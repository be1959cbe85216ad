#pragma once
// What the composite-member model needs of its window: questions, messages,
// the information strip and repaints. Tcomplex implements it; tests script it.

#include <string>

namespace vorn {

// Views the model asks to be repainted.
enum class TComplexView { Plan, Section, CrossSection, Rulers };

class TComplexHost {
 public:
  virtual ~TComplexHost() = default;
  // A Yes/No question with the warning icon; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // A plain message box.
  virtual void ShowMessage(const std::string& text) = 0;
  // The information strip at the right of the top bar.
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void Repaint(TComplexView view) = 0;
  // Where the origin of the thickening's range measure was taken from: a
  // grid mark (グリッド) or a column edge (躯体線) shows red, the other green.
  virtual void ShowLengthOrigin(bool fromGridMark) { (void)fromGridMark; }
};

}  // namespace vorn
