#pragma once
// The girder bar items of one grade column of the chosen specification
// entry, from the foundation-girder or the girder page by GirderSpecPage: the
// two page records keep the same items at different offsets.

#include <cstdint>

#include "spec/shiyo_page_records.h"

namespace vorn {

struct TGirderSpecRow {
  std::int32_t WeldFrom = 0;
  const TShiyoText* Lap = nullptr;
  const TShiyoText* Hook = nullptr;
  const TShiyoText* WebLap = nullptr;
  const TShiyoText* Anchor = nullptr;     // [kGirderAnchorCount], 定着. 主筋
  const TShiyoText* TopAnchor = nullptr;  // [kGirderAnchorCount], 定着.トップ筋
  const TShiyoText* ExtraEndTop = nullptr;
  const TShiyoText* ExtraMidTop = nullptr;
  const TShiyoText* ExtraWeb = nullptr;
  const TShiyoText* RangeUpper = nullptr;  // [3] outer end, 中央*, inner end
  const TShiyoText* RangeLower = nullptr;
  const std::uint8_t* Hooks = nullptr;     // [10]
};

// Indexes of the hook switches (フック有無).
enum TGirderHook : int {
  kHookMainTop = 0,
  kHookMainBottom = 1,
  kHookEndTop = 2,
  kHookEndBottom = 3,
  kHookWeb = 6,
  kHookStirrup = 7,
  kHookTie = 8,
  kHookSubStirrup = 9
};

// Grade column 0..9 (others read as 0) of the workspace's chosen entry.
TGirderSpecRow GirderSpecRow(std::int32_t grade);

// The page code of the grade look-up: 4 for the foundation-girder page, 6
// for the girder page.
std::int32_t GirderKikakuPage();

}  // namespace vorn
