#pragma once
// The section of one position block of a void slab: one pitch of void
// formers, the pitch label "@" with the typed pitch, and the block's top
// and bottom bars as dots over the formers or in the ribs between them.

#include <cstdint>
#include <string>

#include "lists/void_list_record.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Box 1..3 lie in the short-side direction, 4..6 in the long-side one. The
// frame comes from frameWidth x frameHeight (the first box's size).
void VoidPic_Paint(platform::gfx::TCanvas& c, int frameWidth, int frameHeight, platform::gfx::TColor background,
                   const TVoidLstRec& voids, const std::string& pitchText, std::int32_t n, std::int32_t box, float w,
                   float g);

// The bars of a void bar line by where they lie.
struct TVoidBarGroups {
  std::int64_t OverVoid = 0;  // c3 + c4 when c3 is set, else c2 + c4
  std::int64_t Rib = 0;       // c1 + c2 when c3 is set, else c1
  std::int64_t Whole = 0;     // c1 + c2 + c3 + c4
};
TVoidBarGroups VoidBarGroups(const TVoidBarLine& line);

}  // namespace vorn
