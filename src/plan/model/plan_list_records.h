#pragma once
// The opening-type record of "Tateg.vrn" as the plan caches it (45 bytes):
// the plan reads the name and the size texts a and b.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TPlanOpeningType {
  ShortString<6> Name;
  ShortString<2> Shape;
  ShortString<6> Sizes[5];   // sizes a ... e as texts
};

#pragma pack(pop)

static_assert(sizeof(TPlanOpeningType) == 45);
static_assert(offsetof(TPlanOpeningType, Shape) == 7);
static_assert(offsetof(TPlanOpeningType, Sizes) == 10);

}  // namespace vorn
