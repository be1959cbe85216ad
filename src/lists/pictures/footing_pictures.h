#pragma once
// The footing page's pictures: the plan with its base and haunch bars
// (pbPic2) and the section with the bed layers, base, sloped part, column
// stub and the structural level S.L. (pbPic3).

#include <cstdint>

#include "lists/footing_list_record.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The picture values of the last footing set up (sizes in metres).
struct TFootingPic {
  float PicX = 0;  // size x, 0.1 for 0
  float PicY = 0;  // size y, 0.1 for 0
  float H1 = 0;    // base height, 0.1 for 0
  float H2 = 0;    // slope height as stored
  float D = 0;     // depth of the base bottom below S.L. (-h3)
  std::int32_t nHB = 0;    // 横ベース over size y as stored
  std::int32_t nVB = 0;    // 縦ベース over size x as stored
  std::int32_t nHH = 0;    // 横ハカマ over PicY
  std::int32_t nVH = 0;    // 縦ハカマ over PicX
  std::int32_t nHoop = 0;  // フープ over PicX
  bool Refused = false;    // a size the list editor never accepts
};

TFootingPic FootingPic_Setup(const TFootingLstRec& f);
// The plan, filling a box of width x height.
void FootingPic_Paint2(const TFootingPic& v, platform::gfx::TCanvas& c, int width, int height,
                       platform::gfx::TColor background);
// The section.
void FootingPic_Paint3(const TFootingPic& v, platform::gfx::TCanvas& c, int width, int height,
                       platform::gfx::TColor background);

}  // namespace vorn
