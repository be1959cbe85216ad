#pragma once
// The column and pedestal work values of the member being computed that the
// workspace does not hold itself (sizes, height and deduction are workspace
// fields: SectionB, SectionD, SectionC, ColumnHeight, KataDeduct,
// PedestalBelowGL).

#include <cstdint>

#include "calc/core/calc_records.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

// Section shapes of column and pedestal entries.
enum TColumnShape : std::int32_t { kSquareColumn = 1, kRoundColumn = 2, kArcColumn = 3, kTrapezoidColumn = 4 };

// The bar rows of a column list record in the order the bar routines read them.
enum TColBarRow : int { kMainX, kMainY, kFootReinf, kHeadReinf, kCHoop, kGHoop, kDiaHoop, kTieX, kTieY };
// The six bar rows of a neighbour: 主筋Ａ, 主筋Ｂ, 柱脚補強, 柱頭補強 and the two additional rows.
inline constexpr int kNeighbourRows = 6;

struct TColumnWork {
  std::int32_t SectionShape = 0;  // 1 角柱, 2 円柱, 3 角＋円柱, 4 台形柱
  // The pedestal's widening per side: ﾌｶｼ of grade row 0 of its specification entry.
  float PedestalWiden = 0;
  TLstBarRow ColBarRows[9]{};
  TLstBarRow ColAddBars[2]{};
  THoopLine HoopSheet[4]{};  // C1, C2, G1, G2
  TLstBarRow UpperBarRows[kNeighbourRows]{};
  TLstBarRow LowerBarRows[kNeighbourRows]{};
  // The pedestal under the column: top above SL and main-bar rise; 9999.0 not given.
  float PedestalTopA = 9999.0f, PedestalTopB = 9999.0f;
  std::uint8_t HasPedestalRec = 0;
  std::uint8_t NoFloorJointFlag = 0, IsMabashira = 0, TopBarStopAtGirder = 0, TopBarStopLowest = 0;
  std::uint8_t StopAtFootingTop = 0;
  // 0 the first main-bar pass (主筋Ａ, 主筋Ｂ), 1 the second (the additional rows).
  std::uint8_t MainBarRound = 0;
  float TopBarStopLevel = 0;
  // Pedestal values: the widening per grade row, the part of the node height
  // above the pedestal top, the footing's bottom cover (FootingShiyo_Value),
  // the DummyN node's footing level, its hoop row and the tie answer.
  float PedestalWidenRows[10]{};
  float PedestalUpperPart = 0;
  float FootingShiyoValue = 0;
  float DummyNValue = 0;
  TLstBarRow PedestalHoopRow{};
  std::int32_t PedestalTieAnswer = 0;  // ｷｿ柱部に巾止筋を入れますか？ 0 はい, 1 いいえ
  // The height every pedestal bar is measured over (Hb): from the footing's
  // base less its bottom cover to the pedestal top.
  float PedBarHeight = 0;
  // Per bar line: the partner size of its different-diameter welds and their
  // count, "<size>//<count>" ("0//0" for none).
  platform::text::ShortString<20> BarWeldNote[kBarLineCount]{};

  // The second main-bar pass: the member's, the lower and the upper main-bar
  // rows 主筋Ａ and 主筋Ｂ become their additional rows (主筋Ｃ, 主筋Ｄ).
  void TakeAdditionalMainRows();
};

TColumnWork& ColumnWork();

}  // namespace vorn
