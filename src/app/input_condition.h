#pragma once
// The input-processing settings of the framing-plan editor (TInpCondRec), kept
// in the program folder as "InpCond.vrn", one 52-byte block.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

#pragma pack(push, 1)

struct TInpCondRec {
  std::uint8_t CHeightToG;           // 1: a changed column height moves a beam top still at its initial value
  std::uint8_t ReDraw;               // 1: redraw after every input; 0: only on a work-selection button
  std::uint8_t Reserved2[8];         // 1 each by default
  std::uint8_t Reserved10[2];        // left alone by the defaults
  std::uint8_t Reserved12[20];
  float ArcLength;                   // arc length turned into a fraction of a turn on arcs
  std::uint8_t Reserved36[16];
};

#pragma pack(pop)

static_assert(sizeof(TInpCondRec) == 52);
static_assert(offsetof(TInpCondRec, CHeightToG) == 0);
static_assert(offsetof(TInpCondRec, ReDraw) == 1);
static_assert(offsetof(TInpCondRec, Reserved2) == 2);
static_assert(offsetof(TInpCondRec, Reserved10) == 10);
static_assert(offsetof(TInpCondRec, Reserved12) == 12);
static_assert(offsetof(TInpCondRec, ArcLength) == 32);
static_assert(offsetof(TInpCondRec, Reserved36) == 36);

// The file name in the program folder.
inline constexpr const char* kInpCondFileName = "InpCond.vrn";

// Bytes 0 ... 9 := 1, bytes 12 ... 51 := 0; bytes 10 and 11 keep their value.
void SetInpCondDefaults(TInpCondRec& rec);

// Defaults, then "InpCond.vrn" of the given folder read over them when it
// exists. A file that is not exactly 52 bytes leaves the defaults.
void LoadInpCond(TInpCondRec& rec, const std::string& progDir);

// Writes the 52 bytes to "InpCond.vrn" of the given folder, replacing it.
// Throws platform::fs errors when the file cannot be written.
void SaveInpCond(const TInpCondRec& rec, const std::string& progDir);

}  // namespace vorn
