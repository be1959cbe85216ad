#pragma once
// TOpeningCache: the opening types of the project as a run uses them
// (OpeningLst, TategLst), the opening sizes the composite data adds
// (FixSizeLst), and the formula-option entries (OptRecList). The two opening
// records exist in memory only.

#include <cstddef>
#include <cstdint>

#include "calc/core/record_list.h"
#include "composite/fix_size_record.h"
#include "openings/opt_records.h"
#include "openings/tategu_files.h"
#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)

// One opening type of the opening table.
struct TCalcTategRec {
  ShortString<6> Name;
  ShortString<6> WallGroup;  // TategWallG.vrn
  ShortString<2> Shape;
  ShortString<6> Sizes[5];   // a..e
  ShortString<1> Hokyo;      // reinforcement flag (TategHokyo.vrn), "0" without the file
};

// One opening size: a TFixSizeRec with the reinforcement flag behind it.
struct TCalcFixSizeRec {
  TFixSizeRec Size;
  ShortString<1> Hokyo;
  std::uint8_t pad166[2];
};

#pragma pack(pop)

static_assert(sizeof(TCalcTategRec) == 54);
static_assert(offsetof(TCalcTategRec, WallGroup) == 7);
static_assert(offsetof(TCalcTategRec, Shape) == 14);
static_assert(offsetof(TCalcTategRec, Sizes) == 17);
static_assert(offsetof(TCalcTategRec, Hokyo) == 52);

static_assert(sizeof(TCalcFixSizeRec) == 168);
static_assert(offsetof(TCalcFixSizeRec, Hokyo) == 164);

struct TOpeningCache {
  TRecordList<TCalcTategRec> OpeningLst;
  TRecordList<TCalcFixSizeRec> FixSizeLst;
  TRecordList<TTategRec> TategLst;
  TRecordList<TOptRec> OptRecList;
};

}  // namespace vorn
