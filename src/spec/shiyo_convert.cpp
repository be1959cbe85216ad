// Conversion of the cells of the two older specification table files into the
// current cell. Every field of the current record that no rule names is zero.

#include <cstring>
#include <initializer_list>

#include "spec/shiyo_data.h"

namespace vorn {

namespace {

// One field moved from an old record offset to a new one.
struct TFieldMove {
  std::size_t from;
  std::size_t to;
  std::size_t size;
};

constexpr std::size_t kText = 11;  // a length byte and 10 bytes

// Moves run in order, and their sources may repeat or overlap, so one old field can fill several
// new ones. Each move must lie inside both records; bytes that no move reaches keep the zero from
// the caller's r{}.
template <class Rec>
void Apply(Rec& rec, const std::uint8_t* old, std::initializer_list<TFieldMove> moves) {
  auto* out = reinterpret_cast<std::uint8_t*>(&rec);
  for (const TFieldMove& m : moves) std::memcpy(out + m.to, old + m.from, m.size);
}

void SetText(void* field, const char* text) {
  TShiyoText t{};
  t = text;
  std::memcpy(field, &t, sizeof t);
}

TShiyoFRec FootingFromNew2(const std::uint8_t* old) {
  TShiyoFRec r{};
  // Six texts move as one block from 52. The last six bytes jump from 118 to 228, and the 110
  // bytes between stay zero.
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {40, 40, 4}, {44, 44, 4},
                 {48, 48, 4}, {52, 52, 6 * kText}, {118, 228, 6}});
  return r;
}

TShiyoFCRec PedestalFromNew2(const std::uint8_t* old) {
  TShiyoFCRec r{};
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {40, 40, 4},
                 {44, 44, 3 * kText}, {77, 187, 1}, {78, 188, 1}, {80, 196, 4}});
  return r;
}

// 耐圧版 (116 bytes) when matSlab, else 床 and 土間 (108 bytes).
TShiyoSlabRec SlabFromNew2(const std::uint8_t* old, bool matSlab) {
  TShiyoSlabRec r{};
  // One old text fills several new ones: the text at 38 goes to 38, 60, 82 and 174.
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {38, 38, kText},
                 {49, 49, kText}, {38, 60, kText}, {38, 82, kText}, {38, 174, kText}, {49, 71, kText},
                 {49, 93, kText}, {49, 185, kText}, {60, 104, kText}, {60, 126, kText}, {71, 115, kText},
                 {71, 137, kText}});
  // The larger record has a 4-byte field at 84 that the smaller one lacks, so its later texts sit
  // six bytes further on: 88 instead of 82, 99 instead of 93.
  if (matSlab)
    Apply(r, old, {{84, 148, 4}, {88, 152, kText}, {99, 163, kText}, {110, 284, 4}});
  else
    Apply(r, old, {{82, 152, kText}, {93, 163, kText}, {104, 284, 4}});
  // No old field supplies this text, so it gets a fixed value instead of staying empty.
  SetText(r.Reserved196, "0.075");
  return r;
}

TShiyoFGRec FGirderFromNew2(const std::uint8_t* old) {
  TShiyoFGRec r{};
  // The 14 texts from 60 end at 213, and the next move starts again at 170, so the last four are
  // copied a second time, to 218. The last four of the 18 texts are doubled likewise, from 368 to
  // 460.
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {38, 38, kText}, {52, 52, 4},
                 {56, 56, 4}, {60, 64, 14 * kText}, {170, 218, 4 * kText}, {214, 262, 18 * kText},
                 {368, 460, 4 * kText}, {412, 504, 13 * kText}, {555, 757, 12}});
  return r;
}

TShiyoCRec ColumnFromNew2(const std::uint8_t* old) {
  TShiyoCRec r{};
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {38, 38, kText},
                 {49, 49, kText}, {60, 60, kText}, {71, 71, kText}, {82, 192, 4}, {86, 196, kText},
                 {97, 207, kText}});
  return r;
}

TShiyoGRec GirderFromNew2(const std::uint8_t* old) {
  TShiyoGRec r{};
  // Doubles texts as FGirderFromNew2 does, here those at 159 and 357, but the text block already
  // starts at 49.
  Apply(r, old, {{0, 0, kText}, {12, 12, 4}, {16, 16, kText}, {27, 27, kText}, {38, 38, kText},
                 {49, 49, 14 * kText}, {159, 203, 4 * kText}, {203, 247, 18 * kText}, {357, 445, 4 * kText},
                 {401, 489, 13 * kText}, {544, 742, 12}});
  return r;
}

// The 192-byte wall record; the anchorage of each outer side also goes to
// its inner side.
TShiyoWRec WallFromNew2(const std::uint8_t* old) {
  TShiyoWRec r{};
  Apply(r, old, {{0, 0, kText},     {12, 12, 4},       {16, 16, kText},   {27, 27, kText},   {38, 38, kText},
                 {49, 49, kText},   {60, 60, 4},       {64, 64, 4},       {68, 68, kText},   {68, 79, kText},
                 {79, 90, kText},   {79, 101, kText},  {90, 112, kText},  {90, 123, kText},  {101, 134, kText},
                 {101, 145, kText}, {112, 156, kText}, {112, 167, kText}, {123, 178, kText}, {123, 189, kText},
                 {134, 200, kText}, {145, 211, kText}, {156, 222, kText}, {167, 233, kText}, {178, 244, kText},
                 {189, 365, 3}});
  return r;
}

// An empty inner-end anchorage takes the outer-end value.
void CompleteInnerAnchorage(TShiyoSlabRec& r) {
  if (r.AnchorTopInner.empty()) r.AnchorTopInner = r.AnchorTopOuter;
  if (r.AnchorBottomInner.empty()) r.AnchorBottomInner = r.AnchorBottomOuter;
}

}  // namespace

TShiyoCell ConvertShiyoCell3X(const std::uint8_t* cell) {
  TShiyoCell c{};
  // The pages before W have the current layout in this format and are copied as one block, so
  // changing one of those records breaks this copy.
  std::memcpy(&c, cell, offsetof(TShiyoCell, W));
  CompleteInnerAnchorage(c.R);
  CompleteInnerAnchorage(c.S);
  CompleteInnerAnchorage(c.D);
  const std::uint8_t* wall = cell + offsetof(TShiyoCell, W);
  c.W = WallFromNew2(wall);
  // These four bytes follow the 192 that WallFromNew2 reads. ConvertShiyoCellNew2 has no such move
  // and leaves them zero.
  Apply(c.W, wall, {{192, 368, 4}});
  return c;
}

TShiyoCell ConvertShiyoCellNew2(const std::uint8_t* cell) {
  TShiyoCell c{};
  // Each base is the sum of the old page sizes before it: 124, then 124 + 84 = 208, then 208 + 116
  // = 324.
  c.F = FootingFromNew2(cell + 0);
  c.FC = PedestalFromNew2(cell + 124);
  c.R = SlabFromNew2(cell + 208, true);
  c.FG = FGirderFromNew2(cell + 324);
  c.C = ColumnFromNew2(cell + 892);
  c.G = GirderFromNew2(cell + 1000);
  c.S = SlabFromNew2(cell + 1556, false);
  c.D = SlabFromNew2(cell + 1664, false);
  c.W = WallFromNew2(cell + 1772);
  return c;
}

}  // namespace vorn
