#pragma once
// TWallWork: the working values of the wall member in hand and of the
// opening in hand, kept in the workspace's DriverWork for the wall pass and
// the option items.

#include <cstdint>
#include <string>
#include <vector>

#include "plan/model/fsz_records.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TWallWork {
  // The opening in hand.
  platform::text::ShortString<12> CurOpeningName{};
  std::int32_t OpeningShape = 1;  // 1..16
  float OpeningA = 0, OpeningB = 0, OpeningC = 0, OpeningD = 0, OpeningE = 0;
  float OpeningExtraH = 0;              // the wall-girder depth added to b
  std::int32_t OpeningSourceKind = 0;   // how the sizes were given
  std::string OpeningFormulaText;       // the area formula of the opening in hand

  // End reinforcement recorded on the wall's nodes.
  std::vector<TFszIronRec> WallEndIronList;
};

}  // namespace vorn
