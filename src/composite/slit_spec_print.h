#pragma once
// The printed sheet of the eight structural-slit specifications: one page in
// landscape, the single-bar walls' four patterns in the upper band and the
// double-bar walls' in the lower band, each pattern in a column of its own.
// The texts are those the rules window shows when the sheet is printed.

#include <array>
#include <string>

#include "composite/rule_records.h"
#include "plan/model/plan_print_page.h"

namespace vorn {

// What one specification's controls show.
struct TSlitSpecTexts {
  std::string SlitZero;    // the スリット巾 edit
  std::string AnchorItem;  // the chosen anchorage item, empty when none
  std::string Bar[3];      // designation of the 差し筋, 補強筋Ａ, 補強筋Ｂ rows
  std::string CountPitch[3];
  std::string Formula[3];
  bool BarBSamePitch = false;
  std::string LayersItem;  // "シングル" or "ダブル" (double-bar records)
};

// One document of one page: begun, drawn and ended on `page`; a failure
// while drawing aborts the job and is passed on.
void PrintSlitSpecs(TPlanPrintDevice& page, const std::array<TSlitSpecTexts, kSlitShiyoCount>& specs);

}  // namespace vorn
