#pragma once
// One formula-defined quantity entry (TOptRec, 9492 bytes) with its grid
// rows, the per-part entry files and the counts file "OptSecNumNew2.vrn".

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

inline constexpr int kOptParts = 11;
inline constexpr int kOptConcreteRows = 20;
inline constexpr int kOptFormworkRows = 20;
inline constexpr int kOptRebarRows = 30;
inline constexpr int kOptEarthSlots = 10;
inline constexpr int kOptEarthRows = 10;
inline constexpr int kOptWeldRows = 10;

// Link kinds of an entry.
inline constexpr std::int32_t kOptNoLink = 0;
inline constexpr std::int32_t kOptStairLink = 1;
inline constexpr std::int32_t kOptParapetLink = 2;
inline constexpr std::int32_t kOptBalconyLink = 3;
// A link index of this value or more counts as none when an entry is cleared.
inline constexpr std::int32_t kOptLinkNoneFrom = 9000;

#pragma pack(push, 1)

// A concrete row (kind 0 = "*", 1 ... 100 a concrete kind, negative skipped)
// or a formwork row (kind 1 ... 100 a formwork kind).
struct TOptConcreteRow {
  std::int32_t Kind;
  ShortString<25> Formula;
  ShortString<15> Multiplier;
  ShortString<12> Memo;
  std::uint8_t Pad59;
};
using TOptFormworkRow = TOptConcreteRow;

struct TOptRebarRow {
  std::int32_t Bar;             // BarNames row, 0 = row skipped
  ShortString<25> Formula;      // metres per bar; "d" the bar diameter
  std::uint8_t Pad30[2];
  std::int32_t AnchorCount;     // 定
  std::int32_t LapCount;        // 継
  std::int32_t ExtraCount;      // 余
  ShortString<15> BarCount;     // 本数
  ShortString<12> Memo;
  std::uint8_t Pad73[3];
};

struct TOptEarthRow {
  ShortString<25> Formula;
  ShortString<15> Multiplier;
};

struct TOptWeldRow {
  std::int32_t Bar;          // BarNames row, 0 = row skipped
  ShortString<15> Count;     // 圧接数
};

struct TOptRec {
  std::int32_t LinkKind;      // 0 none, 1 stair, 2 parapet, 3 balcony section
  std::int32_t LinkIndex;     // index in the section list; 9999 none
  ShortString<6> Name;        // 名称
  std::uint8_t Pad15;
  std::int32_t Multiplier;    // 倍数
  std::int32_t FloorFrom;
  std::int32_t FloorTo;
  float A;
  float B;
  float C;
  std::int32_t AnchorFactor;  // 定着, bar diameters
  std::int32_t LapFactor;     // 継手
  std::int32_t ExtraFactor;   // 余長
  std::int32_t WeldThreshold; // 圧接: BarNames row, 0 none
  ShortString<100> Memo;      // メモ
  std::uint8_t Pad157[3];
  TOptConcreteRow ConcreteRows[kOptConcreteRows];
  TOptFormworkRow FormworkRows[kOptFormworkRows];
  TOptRebarRow RebarRows[kOptRebarRows];
  // Earthwork blocks in their stored order; EarthSlotBlock maps a slot to its block.
  TOptEarthRow EarthBlocks[kOptEarthSlots][kOptEarthRows];
  TOptWeldRow WeldRows[kOptWeldRows];
  std::int32_t SlotItems[kOptEarthSlots];          // item 1 ... 19 of slots 1 ... 10; 0 = the slot's own
  ShortString<20> SlotSlitTypes[kOptEarthSlots];   // used while the item is 11 or 12
  std::uint8_t Pad9490[2];
};

// "OptSecNumNew2.vrn": the entry counts of parts 1 ... 11.
struct TOptSecNumFile {
  std::int32_t Counts[kOptParts];
};

#pragma pack(pop)

static_assert(sizeof(TOptConcreteRow) == 60);
static_assert(offsetof(TOptConcreteRow, Formula) == 4);
static_assert(offsetof(TOptConcreteRow, Multiplier) == 30);
static_assert(offsetof(TOptConcreteRow, Memo) == 46);
static_assert(sizeof(TOptRebarRow) == 76);
static_assert(offsetof(TOptRebarRow, Formula) == 4);
static_assert(offsetof(TOptRebarRow, AnchorCount) == 32);
static_assert(offsetof(TOptRebarRow, LapCount) == 36);
static_assert(offsetof(TOptRebarRow, ExtraCount) == 40);
static_assert(offsetof(TOptRebarRow, BarCount) == 44);
static_assert(offsetof(TOptRebarRow, Memo) == 60);
static_assert(sizeof(TOptEarthRow) == 42);
static_assert(offsetof(TOptEarthRow, Multiplier) == 26);
static_assert(sizeof(TOptWeldRow) == 20);
static_assert(offsetof(TOptWeldRow, Count) == 4);

static_assert(sizeof(TOptRec) == 9492);
static_assert(offsetof(TOptRec, LinkKind) == 0);
static_assert(offsetof(TOptRec, LinkIndex) == 4);
static_assert(offsetof(TOptRec, Name) == 8);
static_assert(offsetof(TOptRec, Multiplier) == 16);
static_assert(offsetof(TOptRec, FloorFrom) == 20);
static_assert(offsetof(TOptRec, FloorTo) == 24);
static_assert(offsetof(TOptRec, A) == 28);
static_assert(offsetof(TOptRec, B) == 32);
static_assert(offsetof(TOptRec, C) == 36);
static_assert(offsetof(TOptRec, AnchorFactor) == 40);
static_assert(offsetof(TOptRec, LapFactor) == 44);
static_assert(offsetof(TOptRec, ExtraFactor) == 48);
static_assert(offsetof(TOptRec, WeldThreshold) == 52);
static_assert(offsetof(TOptRec, Memo) == 56);
static_assert(offsetof(TOptRec, ConcreteRows) == 160);
static_assert(offsetof(TOptRec, FormworkRows) == 1360);
static_assert(offsetof(TOptRec, RebarRows) == 2560);
static_assert(offsetof(TOptRec, EarthBlocks) == 4840);
static_assert(offsetof(TOptRec, WeldRows) == 9040);
static_assert(offsetof(TOptRec, SlotItems) == 9240);
static_assert(offsetof(TOptRec, SlotSlitTypes) == 9280);
static_assert(offsetof(TOptRec, Pad9490) == 9490);
static_assert(sizeof(TOptSecNumFile) == 44);

// Block (0 ... 9) in which earthwork slot 1 ... 10 keeps its rows: slot 1
// 根伐 at 4840, slot 2 埋戻 at 6100, slot 3 残土 at 5680, slot 4 盛土 at 5260,
// slot 5 スキ取 at 7780, slots 6 ... 8 the sub-base items at 6520, 6940,
// 7360, slots 9, 10 the formwork items at 8200, 8620.
int EarthSlotBlock(int slot);
// The ten rows of earthwork slot 1 ... 10.
TOptEarthRow* EarthSlot(TOptRec& rec, int slot);
const TOptEarthRow* EarthSlot(const TOptRec& rec, int slot);

// Entry file of part 1 ... 11 ("FootingOptNew2.vrn" ... "Zatu3OptNew2.vrn").
const char* OptEntryFileName(int part);
inline constexpr char kOptSecNumFile[] = "OptSecNumNew2.vrn";

}  // namespace vorn
