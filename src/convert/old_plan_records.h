#pragma once
// Layouts of older plan and composite data that only the converters read:
// the five opening slots that older wall-and-girder records kept in their
// bytes 120 ... 291, and the 1704-byte beam-thickening record.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// Bytes 120 ... 291 of an older TFszGBWRec (offsets here are from byte 120).
struct TOldOpeningSlots {
  std::int32_t Count;            // openings on the segment, 0 ... 5
  float ValueA[5];
  float ValueB[5];
  float ValueC[5];
  std::int32_t ValueD[5];        // position code
  ShortString<12> Names[5];
  std::uint8_t Reserved149[3];
  std::int32_t Places[5];
};

// The older beam-thickening record ("ComplexMashiconG" n): the current
// record's first 1396 bytes, the three formulas and the three rule flags.
struct TMashiconRecOld {
  std::uint8_t Head[1396];       // bytes 0 ... 1395 of TMashiconRec, same layout
  ShortString<100> KataFormula;
  ShortString<100> HoopFormula;
  ShortString<100> HaraFormula;
  std::uint8_t IsKataOriginal;
  std::uint8_t IsHoopOriginal;
  std::uint8_t IsHaraOriginal;
  std::uint8_t Reserved1702[2];  // not taken over
};

#pragma pack(pop)

static_assert(sizeof(TOldOpeningSlots) == 172);
static_assert(offsetof(TOldOpeningSlots, Count) == 0);
static_assert(offsetof(TOldOpeningSlots, ValueA) == 4);
static_assert(offsetof(TOldOpeningSlots, ValueB) == 24);
static_assert(offsetof(TOldOpeningSlots, ValueC) == 44);
static_assert(offsetof(TOldOpeningSlots, ValueD) == 64);
static_assert(offsetof(TOldOpeningSlots, Names) == 84);
static_assert(offsetof(TOldOpeningSlots, Reserved149) == 149);
static_assert(offsetof(TOldOpeningSlots, Places) == 152);

static_assert(sizeof(TMashiconRecOld) == 1704);
static_assert(offsetof(TMashiconRecOld, KataFormula) == 1396);
static_assert(offsetof(TMashiconRecOld, HoopFormula) == 1497);
static_assert(offsetof(TMashiconRecOld, HaraFormula) == 1598);
static_assert(offsetof(TMashiconRecOld, IsKataOriginal) == 1699);
static_assert(offsetof(TMashiconRecOld, IsHoopOriginal) == 1700);
static_assert(offsetof(TMashiconRecOld, IsHaraOriginal) == 1701);
static_assert(offsetof(TMashiconRecOld, Reserved1702) == 1702);

}  // namespace vorn
