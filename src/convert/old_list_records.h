/*
 * Describes the first-generation records byte for byte, so that the converter can read them
 * straight from the file. One-byte packing and explicit pad fields fix the layout, and the
 * assertions at the end stop the build if a field moves. Pads and grouped arrays carry their byte
 * offset in the name, such as Values12 at 12. Grouped number and bar-row arrays exist so that the
 * converter can copy them as one block, which ties their element order to the current records.
 */
#pragma once
// First-generation member-list records ("FootingLst.vrn" … with the counts in
// "SecNumLst.vrn"), read only by the converter to the second generation. Their
// fixed parts hold the fields of the current records at the same offsets
// (the column's excepted); the additional-formula block is shorter.

#include <cstddef>
#include <cstdint>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// Additional-formula block, 972 bytes.
struct TLstAddPartGen1 {
  // ShortString<15> takes 16 bytes here, so each array of ten fills 160 bytes and the next ones
  // start at 160, 320 and 480.
  ShortString<15> ConFormula[10];
  ShortString<15> FormFormula[10];
  ShortString<15> BarFormula[10];
  // ShortString<10> takes 11 bytes, so these arrays fill 110 bytes each: 480, 590, 700, ending at
  // 810.
  ShortString<10> ConTimes[10];
  ShortString<10> FormTimes[10];
  ShortString<10> BarCount[10];
  // Keeps BarDia at its place in the file: 810 + 122 = 932. ConvertAddPart does not read these
  // bytes.
  std::uint8_t Unused810[122];
  std::int32_t BarDia[10];
};

struct TFootingLstRecGen1 {
  ShortString<6> Name;
  // The name takes 7 bytes; this one brings the next field to offset 8. The other records begin
  // the same way.
  std::uint8_t Pad7;
  std::int32_t Shape;
  float Values12[14];  // sizes, corner cuts and heights (TFootingLstRec +12 … +67)
  // A bar row is 28 bytes, so six rows run from 68 to 236. TLstBarRow is shared with the current
  // records, and a change to its size would break the old layouts too.
  TLstBarRow Bars[6];
  float BelowKind;     // blinding-concrete thickness in this generation
  float GravelBed;     // sub-base thickness in this generation
  float Rubble;
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  // Three flag bytes and this pad fill 248 to 251, which puts FormKind on 252.
  std::uint8_t Pad251;
  std::int32_t FormKind;
  TLstAddPartGen1 AddPart;
};

struct TColumnLstRecGen1 {
  ShortString<6> Name;
  std::uint8_t Pad7;
  std::int32_t Shape;
  float SizeX, SizeY, SizeZ, HoopX, HoopY;
  // Row 5 is used twice: it is copied with the others and also becomes the start value of the new
  // pedestal hoop row.
  TLstBarRow Bars[9];  // rows 0 … 8 of the current record
  std::int32_t HoopShape;
  // Columns have no sub-base fields and no soil flag, so two pad bytes follow the two flags here.
  std::uint8_t CalcConcrete, CalcForm;
  std::uint8_t Pad290[2];
  std::int32_t FormKind;
  TLstAddPartGen1 AddPart;
};

struct TGirderLstRecGen1 {
  ShortString<6> Name;
  std::uint8_t Pad7;
  // Stops after five floats because the HaunchA text comes next in the file: 8 + 20 = 28. The text
  // and its pad take 12 bytes, and the second run of numbers starts at 40.
  float Values8[5];    // WidthA … TopLevel
  ShortString<10> HaunchA;
  std::uint8_t Pad39;
  float Values40[8];   // WidthB … StpHeightC
  ShortString<10> HaunchC;
  std::uint8_t Pad83;
  TLstBarRow Bars[16];
  std::int32_t StrShape;
  float BelowKind;
  float GravelBed;
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad547;
  std::int32_t FormKind;
  TLstAddPartGen1 AddPart;
};

// Mat slabs ("RPlateLst.vrn") and slabs ("SlabLst.vrn").
struct TSlabLstRecGen1 {
  ShortString<6> Name;
  std::uint8_t Pad7;
  float Thickness;
  // 14 rows, 392 bytes, from 12 to 404.
  TLstBarRow Bars[14];
  std::uint8_t Mochi;
  std::uint8_t BendShort, BendLong, BendShortRev, BendLongRev;
  // Five single bytes from 404 to 408 come before this; three pad bytes bring BelowKind to 412.
  std::uint8_t Pad409[3];
  float BelowKind;
  float GravelBed;
  std::uint8_t CalcConcrete, CalcForm;
  std::uint8_t CalcSoil;  // slabs only; a mat slab leaves it unused
  std::uint8_t Pad423;
  std::int32_t FormKind;
  TLstAddPartGen1 AddPart;
};

struct TWallLstRecGen1 {
  ShortString<6> Name;
  std::uint8_t Pad7;
  float ThickTop;
  float ThickBottom;
  // An 11-byte text at 16 and one pad byte put the bar rows on 28.
  ShortString<10> TaperHeight;
  std::uint8_t Pad27;
  TLstBarRow Bars[10];
  std::int32_t Layers;
  float BelowKind;
  float GravelBed;
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  std::uint8_t Pad323;
  std::int32_t FormKind;
  TLstAddPartGen1 AddPart;
};

#pragma pack(pop)

// Array ends add up to the whole block: 932 + 10 × 4 = 972. Each record below ends with this
// block, so a change here shifts the size of all five.
static_assert(sizeof(TLstAddPartGen1) == 972);
static_assert(offsetof(TLstAddPartGen1, FormFormula) == 160);
static_assert(offsetof(TLstAddPartGen1, BarFormula) == 320);
static_assert(offsetof(TLstAddPartGen1, ConTimes) == 480);
static_assert(offsetof(TLstAddPartGen1, FormTimes) == 590);
static_assert(offsetof(TLstAddPartGen1, BarCount) == 700);
static_assert(offsetof(TLstAddPartGen1, Unused810) == 810);
static_assert(offsetof(TLstAddPartGen1, BarDia) == 932);

// 256 bytes of fixed fields + 972 = 1228. The size matters as much as the offsets: records are
// read one after another, so one wrong byte would shift every record after the first.
static_assert(sizeof(TFootingLstRecGen1) == 1228);
static_assert(offsetof(TFootingLstRecGen1, Shape) == 8);
static_assert(offsetof(TFootingLstRecGen1, Values12) == 12);
static_assert(offsetof(TFootingLstRecGen1, Bars) == 68);
static_assert(offsetof(TFootingLstRecGen1, BelowKind) == 236);
static_assert(offsetof(TFootingLstRecGen1, GravelBed) == 240);
static_assert(offsetof(TFootingLstRecGen1, Rubble) == 244);
static_assert(offsetof(TFootingLstRecGen1, CalcConcrete) == 248);
static_assert(offsetof(TFootingLstRecGen1, CalcSoil) == 250);
static_assert(offsetof(TFootingLstRecGen1, FormKind) == 252);
static_assert(offsetof(TFootingLstRecGen1, AddPart) == 256);

// 296 + 972 = 1268; the nine rows account for 32 + 252 = 284, where HoopShape starts.
static_assert(sizeof(TColumnLstRecGen1) == 1268);
static_assert(offsetof(TColumnLstRecGen1, SizeX) == 12);
static_assert(offsetof(TColumnLstRecGen1, Bars) == 32);
static_assert(offsetof(TColumnLstRecGen1, HoopShape) == 284);
static_assert(offsetof(TColumnLstRecGen1, CalcConcrete) == 288);
static_assert(offsetof(TColumnLstRecGen1, CalcForm) == 289);
static_assert(offsetof(TColumnLstRecGen1, FormKind) == 292);
static_assert(offsetof(TColumnLstRecGen1, AddPart) == 296);

// 552 + 972 = 1524; sixteen rows lead from 84 to StrShape at 532.
static_assert(sizeof(TGirderLstRecGen1) == 1524);
static_assert(offsetof(TGirderLstRecGen1, Values8) == 8);
static_assert(offsetof(TGirderLstRecGen1, HaunchA) == 28);
static_assert(offsetof(TGirderLstRecGen1, Values40) == 40);
static_assert(offsetof(TGirderLstRecGen1, HaunchC) == 72);
static_assert(offsetof(TGirderLstRecGen1, Bars) == 84);
static_assert(offsetof(TGirderLstRecGen1, StrShape) == 532);
static_assert(offsetof(TGirderLstRecGen1, BelowKind) == 536);
static_assert(offsetof(TGirderLstRecGen1, GravelBed) == 540);
static_assert(offsetof(TGirderLstRecGen1, CalcConcrete) == 544);
static_assert(offsetof(TGirderLstRecGen1, FormKind) == 548);
static_assert(offsetof(TGirderLstRecGen1, AddPart) == 552);

// 428 + 972 = 1400. The check covers both slab files, as they share this record.
static_assert(sizeof(TSlabLstRecGen1) == 1400);
static_assert(offsetof(TSlabLstRecGen1, Thickness) == 8);
static_assert(offsetof(TSlabLstRecGen1, Bars) == 12);
static_assert(offsetof(TSlabLstRecGen1, Mochi) == 404);
static_assert(offsetof(TSlabLstRecGen1, BendLongRev) == 408);
static_assert(offsetof(TSlabLstRecGen1, BelowKind) == 412);
static_assert(offsetof(TSlabLstRecGen1, GravelBed) == 416);
static_assert(offsetof(TSlabLstRecGen1, CalcConcrete) == 420);
static_assert(offsetof(TSlabLstRecGen1, CalcSoil) == 422);
static_assert(offsetof(TSlabLstRecGen1, FormKind) == 424);
static_assert(offsetof(TSlabLstRecGen1, AddPart) == 428);

// 328 + 972 = 1300; ten rows lead from 28 to Layers at 308.
static_assert(sizeof(TWallLstRecGen1) == 1300);
static_assert(offsetof(TWallLstRecGen1, ThickTop) == 8);
static_assert(offsetof(TWallLstRecGen1, TaperHeight) == 16);
static_assert(offsetof(TWallLstRecGen1, Bars) == 28);
static_assert(offsetof(TWallLstRecGen1, Layers) == 308);
static_assert(offsetof(TWallLstRecGen1, BelowKind) == 312);
static_assert(offsetof(TWallLstRecGen1, GravelBed) == 316);
static_assert(offsetof(TWallLstRecGen1, CalcConcrete) == 320);
static_assert(offsetof(TWallLstRecGen1, FormKind) == 324);
static_assert(offsetof(TWallLstRecGen1, AddPart) == 328);

}  // namespace vorn
