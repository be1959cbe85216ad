#pragma once
// The plan files the composite-member editor works on, written for every
// floor by the composite export: the exported members ("Complex" n), their
// outline points ("ComplexPt" n), node positions ("ComplexGX" n), segments
// ("ComplexGL" n), where each member stood ("ComplexPLoc" n) and the grid
// lines ("ComplexBGX.vrn", "ComplexBGY.vrn"). Each file is an int32 count
// followed by whole records; reserved bytes are written as zero.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// One exported member.
struct TComplexRec {
  std::int32_t WorkField;     // work field of the composite window; 0 as exported
  std::int32_t ShapeCode;     // 0; 2 arc run; 12 round column or footing
  std::int32_t Part;          // 1, 1991, 2 girder, 3 mat slab, 4 slab, 5 wall
  ShortString<12> Name;
  std::uint8_t reserved25[3];
  std::int32_t Index;         // node, GBW row or region
  std::int32_t FirstSeg;      // runs: first segment; 1: 0 footing / 1 other; 1991, 3, 4: -1
  std::int32_t SegCount;
  float Level1;               // first level (m)
  float Level2;               // second level (m)
  std::int32_t ColourMark;    // mark of the composite window (picked, grouped); 0 as exported
  std::int32_t FirstPoint;    // range of the member's points in "ComplexPt" n
  std::int32_t EndPoint;      // one past the last
  float Area;                 // m2
  float CentreX;              // label point of the export, the member's centre in the window
  float CentreY;
  float GroupMarker;          // -1.0 as exported; above 9000 = in the window's current group
  std::int32_t reserved76;
};

// One point of a member outline.
struct TComplexPtRec {
  std::int32_t WorkMark;      // work mark of the composite window; 0 as exported
  std::int32_t Kind;          // 0 straight edge from here, 2 arc
  std::uint8_t Corner;        // 1 corner of the member; 0 crossing point or region vertex
  std::uint8_t reserved9[3];
  float X;
  float Y;
  float ArcCentreX;
  float ArcCentreY;
  float ArcRadius;            // signed; 0 straight
  std::int32_t Part;          // corner: own part; crossing: the crossing member's part
  float reserved36;
};

// One node: the first six fields of its node record.
struct TComplexGXRec {
  std::int32_t Status;
  std::int32_t PointState;
  float X;
  float Y;
  float DX;
  float DY;
};

// One segment of a member row.
struct TComplexGLRec {
  std::int32_t Status;
  std::int32_t Kind;          // -1 deleted, 0 straight, 2 arc
  std::int32_t Row;
  std::int32_t Seg;
  ShortString<6> LineName;
  std::uint8_t reserved23;
  std::int32_t StColumn;
  std::int32_t EdColumn;
  float ArcRise;
  float ArcMidX;
  float ArcMidY;
  float ArcRadius;
  float ArcCentreX;
  float ArcCentreY;
};

// One grid line and its first lattice point.
struct TComplexBGRec {
  std::uint8_t reserved0[8];
  ShortString<6> Name;
  std::uint8_t reserved15;
  float X;
  float Y;
  std::uint8_t reserved24[8];
};

// Where one exported member stood (plan positions without moves).
struct TComplexPLocRec {
  std::int32_t Part;
  float X1;
  float Y1;
  float X2;
  float Y2;
};

#pragma pack(pop)

static_assert(sizeof(TComplexRec) == 80);
static_assert(offsetof(TComplexRec, ShapeCode) == 4);
static_assert(offsetof(TComplexRec, Part) == 8);
static_assert(offsetof(TComplexRec, Name) == 12);
static_assert(offsetof(TComplexRec, reserved25) == 25);
static_assert(offsetof(TComplexRec, Index) == 28);
static_assert(offsetof(TComplexRec, FirstSeg) == 32);
static_assert(offsetof(TComplexRec, SegCount) == 36);
static_assert(offsetof(TComplexRec, Level1) == 40);
static_assert(offsetof(TComplexRec, Level2) == 44);
static_assert(offsetof(TComplexRec, ColourMark) == 48);
static_assert(offsetof(TComplexRec, FirstPoint) == 52);
static_assert(offsetof(TComplexRec, EndPoint) == 56);
static_assert(offsetof(TComplexRec, Area) == 60);
static_assert(offsetof(TComplexRec, CentreX) == 64);
static_assert(offsetof(TComplexRec, CentreY) == 68);
static_assert(offsetof(TComplexRec, GroupMarker) == 72);
static_assert(offsetof(TComplexRec, reserved76) == 76);

static_assert(sizeof(TComplexPtRec) == 40);
static_assert(offsetof(TComplexPtRec, Kind) == 4);
static_assert(offsetof(TComplexPtRec, Corner) == 8);
static_assert(offsetof(TComplexPtRec, X) == 12);
static_assert(offsetof(TComplexPtRec, Y) == 16);
static_assert(offsetof(TComplexPtRec, ArcCentreX) == 20);
static_assert(offsetof(TComplexPtRec, ArcCentreY) == 24);
static_assert(offsetof(TComplexPtRec, ArcRadius) == 28);
static_assert(offsetof(TComplexPtRec, Part) == 32);
static_assert(offsetof(TComplexPtRec, reserved36) == 36);

static_assert(sizeof(TComplexGXRec) == 24);
static_assert(offsetof(TComplexGXRec, PointState) == 4);
static_assert(offsetof(TComplexGXRec, X) == 8);
static_assert(offsetof(TComplexGXRec, Y) == 12);
static_assert(offsetof(TComplexGXRec, DX) == 16);
static_assert(offsetof(TComplexGXRec, DY) == 20);

static_assert(sizeof(TComplexGLRec) == 56);
static_assert(offsetof(TComplexGLRec, Kind) == 4);
static_assert(offsetof(TComplexGLRec, Row) == 8);
static_assert(offsetof(TComplexGLRec, Seg) == 12);
static_assert(offsetof(TComplexGLRec, LineName) == 16);
static_assert(offsetof(TComplexGLRec, reserved23) == 23);
static_assert(offsetof(TComplexGLRec, StColumn) == 24);
static_assert(offsetof(TComplexGLRec, EdColumn) == 28);
static_assert(offsetof(TComplexGLRec, ArcRise) == 32);
static_assert(offsetof(TComplexGLRec, ArcMidX) == 36);
static_assert(offsetof(TComplexGLRec, ArcMidY) == 40);
static_assert(offsetof(TComplexGLRec, ArcRadius) == 44);
static_assert(offsetof(TComplexGLRec, ArcCentreX) == 48);
static_assert(offsetof(TComplexGLRec, ArcCentreY) == 52);

static_assert(sizeof(TComplexBGRec) == 32);
static_assert(offsetof(TComplexBGRec, Name) == 8);
static_assert(offsetof(TComplexBGRec, reserved15) == 15);
static_assert(offsetof(TComplexBGRec, X) == 16);
static_assert(offsetof(TComplexBGRec, Y) == 20);
static_assert(offsetof(TComplexBGRec, reserved24) == 24);

static_assert(sizeof(TComplexPLocRec) == 20);
static_assert(offsetof(TComplexPLocRec, X1) == 4);
static_assert(offsetof(TComplexPLocRec, Y1) == 8);
static_assert(offsetof(TComplexPLocRec, X2) == 12);
static_assert(offsetof(TComplexPLocRec, Y2) == 16);

// File names in the work folder.
inline constexpr char kComplexStem[] = "Complex";
inline constexpr char kComplexPtStem[] = "ComplexPt";
inline constexpr char kComplexGXStem[] = "ComplexGX";
inline constexpr char kComplexGLStem[] = "ComplexGL";
inline constexpr char kComplexPLocStem[] = "ComplexPLoc";
inline constexpr char kComplexBGXFile[] = "ComplexBGX.vrn";
inline constexpr char kComplexBGYFile[] = "ComplexBGY.vrn";
inline constexpr char kComplexMashiStem[] = "ComplexMashiconGNew";
inline constexpr char kComplexSlitStem[] = "ComplexRegSlit";

// Record counts a reader accepts: every file holds at most a floor's worth.
inline constexpr std::int32_t kComplexMaxRecords = 10000000;

// Reads a count + records file; a count beyond `capacity` or a length that
// does not match throws platform::fs::RecordFileError (text names the file).
template <class T>
std::vector<T> ReadComplexFile(const std::string& path, std::int32_t capacity = kComplexMaxRecords);
template <class T>
void WriteComplexFile(const std::string& path, const std::vector<T>& records);

extern template std::vector<TComplexRec> ReadComplexFile(const std::string&, std::int32_t);
extern template std::vector<TComplexPtRec> ReadComplexFile(const std::string&, std::int32_t);
extern template std::vector<TComplexGXRec> ReadComplexFile(const std::string&, std::int32_t);
extern template std::vector<TComplexGLRec> ReadComplexFile(const std::string&, std::int32_t);
extern template std::vector<TComplexBGRec> ReadComplexFile(const std::string&, std::int32_t);
extern template std::vector<TComplexPLocRec> ReadComplexFile(const std::string&, std::int32_t);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexRec>&);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexPtRec>&);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexGXRec>&);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexGLRec>&);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexBGRec>&);
extern template void WriteComplexFile(const std::string&, const std::vector<TComplexPLocRec>&);

}  // namespace vorn
