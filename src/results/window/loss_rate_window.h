#pragma once
// TLossRateForm (form LossRateForm): a small window of the estimating rules
// with one use per LossRateFormMode: 0 the rebar loss rates per bar row,
// kept in LossRateNew.vrn; 1 the explanation of the six excavation-margin
// patterns, where the fixed margin of pattern 4 (YoboriFixed) is edited;
// 2 the white area reserved for the junction of foundation girders and
// footings. On closing, every mode writes the caption of the estimating
// rules' pattern-4 item into the option controls it was given.

#include <cstdint>
#include <memory>
#include <vector>

#include "calc/core/option_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"

namespace vorn {

// 0 loss rates, 1 excavation margin, 2 junction picture.
extern std::int32_t LossRateFormMode;

class TLossRateForm : public platform::ui::TForm {
 public:
  // `rules` holds the estimating rules' option controls (rgYoboriItem3).
  TLossRateForm(platform::ui::TForm* owner, TCalcOptionControls& rules);
  ~TLossRateForm() override;

  platform::ui::TStringGrid sgrLossRate;
  platform::ui::TPanel pnYobori;
  platform::ui::TEdit edYoboriFix;
  platform::ui::TPanel pnBetween;
  platform::ui::TPaintBox pbxBetween;

  void FormShow(platform::ui::TObject* Sender);
  void sgrLossRateKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);

 private:
  // Enter's store of the rate cell the grid is on: the rate, 0 (told) for a
  // text that is no number, shown back; false for that text.
  bool StoreRateCell();
  void BuildPatternLabels();
  platform::ui::TLabel& AddLabel(int x, int y, const char* text);
  TCalcOptionControls& rules_;
  std::vector<std::unique_ptr<platform::ui::TLabel>> labels_;
};

}  // namespace vorn
