/*
 * Packed byte images of two past entry layouts, so that file entries can be read straight into
 * these structs and then converted field by field. An entry of the oldest layout passes through
 * TOptRecOld and TOptRecMid before it becomes a current record. Gaps are named pad bytes, and the
 * checks at the end pin sizes and offsets, so an accidental change stops the build instead of
 * shifting the data behind it.
 */
#pragma once
// The two older layouts of a formula-defined quantity entry: the oldest
// ("…Opt.vrn", 3392 bytes) and the intermediate ("…OptNew.vrn", 8200 bytes,
// the first 8200 bytes of the current TOptRec).

#include <cstddef>
#include <cstdint>

#include "openings/opt_records.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// A ShortString<N> fills N + 1 bytes because of its length byte: 4 + 16 + 11 plus one pad byte
// gives 32.
struct TOptFormulaRowOld {
  std::int32_t Kind;
  ShortString<15> Formula;
  ShortString<10> Multiplier;
  std::uint8_t Pad31;
};

struct TOptRebarRowOld {
  std::int32_t Bar;
  ShortString<15> Formula;
  std::int32_t AnchorCount;
  std::int32_t LapCount;
  std::int32_t ExtraCount;
  ShortString<10> BarCount;
  std::uint8_t Pad43;
};

// No pad byte here: 16 + 11 = 27, so the rows of an earthwork block follow each other at odd
// offsets.
struct TOptEarthRowOld {
  ShortString<15> Formula;
  ShortString<10> Multiplier;
};

// Oldest entry: rows 0 ... 9 concrete, 10 ... 19 formwork.
struct TOptRecOld {
  ShortString<6> Name;
  std::uint8_t Pad7;
  // Copied as one raw block during conversion, so the order of the values has to stay the same in
  // all layouts.
  std::uint8_t Values[40];   // the ten 4-byte values of TOptRec +16 ... +55
  ShortString<100> Memo;
  std::uint8_t Pad149[3];
  TOptFormulaRowOld FormulaRows[20];
  TOptRebarRowOld RebarRows[10];
  TOptEarthRowOld EarthBlocks[8][10];
};

// Intermediate entry: TOptRec up to its eighth earthwork block.
struct TOptRecMid {
  std::int32_t LinkKind;
  std::int32_t LinkIndex;
  // The link pair in front moves the shared fields back by 8 bytes against TOptRecOld: Name from 0
  // to 8, Values from 8 to 16.
  ShortString<6> Name;
  std::uint8_t Pad15;
  std::uint8_t Values[40];
  ShortString<100> Memo;
  std::uint8_t Pad157[3];
  TOptConcreteRow ConcreteRows[kOptConcreteRows];
  TOptFormworkRow FormworkRows[kOptFormworkRows];
  TOptRebarRow RebarRows[kOptRebarRows];
  TOptEarthRow EarthBlocks[8][kOptEarthRows];
};

#pragma pack(pop)

static_assert(sizeof(TOptFormulaRowOld) == 32);
static_assert(offsetof(TOptFormulaRowOld, Formula) == 4);
static_assert(offsetof(TOptFormulaRowOld, Multiplier) == 20);
static_assert(sizeof(TOptRebarRowOld) == 44);
static_assert(offsetof(TOptRebarRowOld, Formula) == 4);
static_assert(offsetof(TOptRebarRowOld, AnchorCount) == 20);
static_assert(offsetof(TOptRebarRowOld, BarCount) == 32);
static_assert(sizeof(TOptEarthRowOld) == 27);
static_assert(offsetof(TOptEarthRowOld, Multiplier) == 16);

// The earthwork blocks close the entry: 1232 + 8 * 10 * 27 = 3392.
static_assert(sizeof(TOptRecOld) == 3392);
static_assert(offsetof(TOptRecOld, Values) == 8);
static_assert(offsetof(TOptRecOld, Memo) == 48);
static_assert(offsetof(TOptRecOld, FormulaRows) == 152);
static_assert(offsetof(TOptRecOld, RebarRows) == 792);
static_assert(offsetof(TOptRecOld, EarthBlocks) == 1232);

static_assert(sizeof(TOptRecMid) == 8200);
static_assert(offsetof(TOptRecMid, Name) == 8);
static_assert(offsetof(TOptRecMid, Values) == 16);
static_assert(offsetof(TOptRecMid, Memo) == 56);
static_assert(offsetof(TOptRecMid, ConcreteRows) == 160);
static_assert(offsetof(TOptRecMid, FormworkRows) == 1360);
static_assert(offsetof(TOptRecMid, RebarRows) == 2560);
static_assert(offsetof(TOptRecMid, EarthBlocks) == 4840);

}  // namespace vorn
