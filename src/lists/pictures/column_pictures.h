#pragma once
// The column and pedestal pages' sections: the foot section (pbPic2) and,
// for a column, the head section (pbPic3), in a 100-pixel frame near the
// bottom of the box: the outline of the section kind (rectangle, circle,
// rectangle with an arched top, trapezoid) with its dimensions, the outer
// hoop, the hoop legs and one circle per main bar.

#include <cstdint>

#include "lists/member_lists.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The hoop of one section: its outer-hoop row and its legs.
struct TColumnPicHoop {
  bool Outer = false;      // the outer-hoop row has a value entered
  std::int64_t LegsH = 0;  // 横本数 of the hoop rows with a bar and a value
  std::int64_t LegsV = 0;  // 縦本数 likewise
  std::int64_t Extra = 0;  // the section's extra bars (柱脚補強 or 柱頭補強)
};

// The picture values of the last column or pedestal set up (millimetres).
struct TColumnPic {
  bool Pedestal = false;
  std::int32_t Kind = 0;  // 1 rectangle, 2 circle, 3 arched top, 4 trapezoid
  float X = 0;            // size x, 100 for 0
  float Y = 0;            // size y, 10 for 0
  float Z = 0;            // size z, 1 for 0
  float HX = 0, HY = 0;   // hoop sizes as stored
  float Dia = 0;          // the diameter shown (kind 2)
  std::int64_t nA = 0;    // 主筋Ａ + 主筋Ｃ + 主筋Ｄ
  std::int64_t nB = 0;    // 主筋Ｂ
  TColumnPicHoop Foot;    // the foot section's hoop and extra bars
  TColumnPicHoop Head;    // the head section's
  bool Refused = false;   // a size the list editor never accepts
};

// From the working records of the page (the pedestal's on the pedestal page).
TColumnPic ColumnPic_Setup(const TMemberLists& m);
// The foot section.
void ColumnPic_Paint2(const TColumnPic& v, platform::gfx::TCanvas& c, int width, int height,
                      platform::gfx::TColor background);
// The head section; nothing for a pedestal.
void ColumnPic_Paint3(const TColumnPic& v, platform::gfx::TCanvas& c, int width, int height,
                      platform::gfx::TColor background);

// Bars of a row as the sections count them: value 1 when the first bar size
// is set, plus value 2 when the second is (mode and entered count aside).
std::int64_t ColumnRowBars(const TLstBarRow& row);

// The remaining bars of a section shared over four sides by their weights:
// a, b, c by rounding, the rest to the fourth side.
struct TSideShares {
  std::int64_t a = 0, b = 0, c = 0, d = 0;
};
TSideShares ShareBars(std::int64_t r, std::int64_t w1, std::int64_t w2, std::int64_t w3, std::int64_t w4);

}  // namespace vorn
