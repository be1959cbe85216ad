#pragma once
// TGirderBarWork: what the bar routines of one girder run share: the
// neighbouring runs on the run's plan line, the classification of its top and
// bottom main bars, the anchorage texts its ends chose and the stirrup
// regions. The main-bar routines, the stirrups and the thickened-part bars
// read it; the wall-girder pass fills it the same way. One program-wide
// instance; every run overwrites it.

#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

// Layers and classes of the main-bar classification.
inline constexpr int kBarLayerTop = 0;
inline constexpr int kBarLayerBottom = 1;
inline constexpr int kMainBarClasses = 13;
inline constexpr int kStpRegionSlots = 6;

// A neighbour's bar row at its adjoining end: diameter 1, diameter 2, count 1, count 2.
enum TNbrRow : int { kNbrDia1 = 0, kNbrDia2 = 1, kNbrCount1 = 2, kNbrCount2 = 3 };

struct TGirderBarWork {
  // The run's plan line and its neighbours there.
  std::int32_t GirderRunLine = 0;
  float PlaceFaceL = 0, PlaceFaceR = 0;
  platform::text::ShortString<6> PrevGirderName{}, NextGirderName{};
  platform::text::ShortString<1> NbrEndMark{};
  float PrevTop = 0, NextTop = 0, PrevDepth = 0, NextDepth = 0;
  float PrevStpHeight = 0, NextStpHeight = 0;
  std::int32_t PrevOffsetRule = 0, NextOffsetRule = 0;
  float PrevOffsetValue = 0, NextOffsetValue = 0;
  std::int32_t PrevTopRow[4]{}, NextTopRow[4]{}, PrevBottomRow[4]{}, NextBottomRow[4]{};
  float PrevOffset = 0, NextOffset = 0;
  float PrevFaceR = 0, NextFaceR = 0, PrevFaceL = 0, NextFaceL = 0;
  float PrevBottom = 0, NextBottom = 0;
  // 鉄筋は全定着とする of the run's own specification cell.
  std::uint8_t FullAnchorage = 0;

  // [layer][class][group]: bar-size index and count.
  std::int32_t MainBarClassDia[2][kMainBarClasses][2]{};
  std::int32_t MainBarClassCount[2][kMainBarClasses][2]{};

  // Main-bar anchorage texts per grade column: top start 0..9, top end
  // 10..19, bottom start 20..29, bottom end 30..39.
  platform::text::ShortString<10> GEndAncTexts[40]{};

  // Stirrup regions of the run.
  std::int32_t StpRegionCount = 0;
  std::int32_t StpRegionDia[kStpRegionSlots]{};
  std::int32_t StpRegionBars[kStpRegionSlots]{};
  float StpRegionWidth[kStpRegionSlots]{};
  float StpRegionHeight[kStpRegionSlots]{};
  platform::text::ShortString<10> StpRegionName[kStpRegionSlots]{};
};

TGirderBarWork& GirderBars();

// Empties the stirrup-region table (the driver, before every run).
void StpRegions_Clear();

}  // namespace vorn
