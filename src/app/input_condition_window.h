#pragma once
// The window of the input-processing settings (入力処理設定（伏図）): the user
// chooses whether a changed column height moves the beam top; every close
// writes the record to "InpCond.vrn" of the program folder.

#include <string>

#include "app/input_condition.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"

namespace vorn {

class TInputCondition : public platform::ui::TForm {
 public:
  // `rec` is the program-wide record (InpCond); `progDir` the program folder.
  TInputCondition(TInpCondRec& rec, std::string progDir, platform::ui::TForm* owner = nullptr);

  platform::ui::TPanel pnInpCond;
  platform::ui::TRadioGroup rgCHeightToG;
  platform::ui::TRadioGroup rgReDraw;

  void FormShow(platform::ui::TObject* Sender);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);

 private:
  TInpCondRec& rec_;
  std::string progDir_;
};

}  // namespace vorn
