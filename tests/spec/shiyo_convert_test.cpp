/*
 * Checks how older specification cells turn into the current TShiyoCell, and how whole table files
 * of the older formats load. A table of copy rules predicts the place of each byte on every page
 * of a New2 cell; the tests fill an old cell with marks, convert it and compare the result with
 * that prediction. The folder tests put one marked cell, one name and one symbol into an otherwise
 * zeroed file, load it through LoadShiyoTables and look for the three at their indices.
 * Comparisons are made on raw bytes, because the marks also stand in the length bytes and so form
 * no valid texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/fs/files.h"
#include "spec/shiyo_data.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using namespace vorn;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

// `count` fields of `width` bytes, back to back, from an old offset to a new one.
struct Rule {
  // Both offsets count from the start of the page's record, not of the cell. Field i is read at
  // from + i * width and expected at to + i * width, so {40, 40, 3, 4} covers bytes 40 to 51.
  std::size_t from, to, count, width;
};
// One length byte and ten characters.
constexpr std::size_t T = 11;  // a text field

// The documented conversion of each older record: page, old cell offset,
// old size and the rules.
struct PageRules {
  const char* page;
  // The bases count from the start of the cell. The new records lie end to end, 0 + 244 = 244, 244
  // + 208 = 452 and so on up to 3128 + 384 = 3512, so checking every page covers the whole new
  // cell.
  std::size_t oldBase, newBase, newSize;
  std::vector<Rule> rules;
  bool slabDefault;  // the reserved text at 196 becomes "0.075"
};

// The wall has to stay the last entry, because the Kikaku3X test takes it with back().
std::vector<PageRules> New2Rules() {
  // One old text can feed several new fields: the one at 38 goes to 38, 60, 82 and 174, the one at
  // 49 to 49, 71, 93 and 185.
  const std::vector<Rule> slabCommon = {{0, 0, 1, T},   {12, 12, 1, 4},  {16, 16, 1, T},  {27, 27, 1, T},
                                        {38, 38, 1, T}, {49, 49, 1, T},  {38, 60, 1, T},  {38, 82, 1, T},
                                        {38, 174, 1, T}, {49, 71, 1, T}, {49, 93, 1, T},  {49, 185, 1, T},
                                        {60, 104, 1, T}, {60, 126, 1, T}, {71, 115, 1, T}, {71, 137, 1, T}};
  std::vector<Rule> mat = slabCommon, floor = slabCommon;
  // The mat has four bytes at 84 that the floor records lack, so its last texts start at 88
  // instead of 82. With no rule for them, bytes 148 to 151 of a new floor record are expected to
  // be zero.
  mat.insert(mat.end(), {{84, 148, 1, 4}, {88, 152, 1, T}, {99, 163, 1, T}, {110, 284, 4, 1}});
  floor.insert(floor.end(), {{82, 152, 1, T}, {93, 163, 1, T}, {104, 284, 4, 1}});
  // On the two girder pages the last four texts of a group are read twice. In 地中梁 the 14 texts
  // from 60 end at 214, and the rule from 170 takes the last four of them again for 218 onward.
  return {
      {"基礎", 0, 0, 244,
       {{0, 0, 1, T}, {12, 12, 1, 4}, {16, 16, 1, T}, {27, 27, 1, T}, {40, 40, 3, 4}, {52, 52, 6, T},
        {118, 228, 6, 1}},
       false},
      {"基礎柱", 124, 244, 208,
       {{0, 0, 1, T}, {12, 12, 1, 4}, {16, 16, 1, T}, {27, 27, 1, T}, {40, 40, 1, 4}, {44, 44, 3, T},
        {77, 187, 2, 1}, {80, 196, 1, 4}},
       false},
      {"耐圧版", 208, 452, 300, mat, true},
      {"地中梁", 324, 752, 776,
       {{0, 0, 1, T}, {12, 12, 1, 4}, {16, 16, 1, T}, {27, 27, 1, T}, {38, 38, 1, T}, {52, 52, 2, 4},
        {60, 64, 14, T}, {170, 218, 4, T}, {214, 262, 18, T}, {368, 460, 4, T}, {412, 504, 13, T},
        {555, 757, 12, 1}},
       false},
      {"柱", 892, 1528, 232,
       {{0, 0, 1, T}, {12, 12, 1, 4}, {16, 16, 1, T}, {27, 27, 5, T}, {82, 192, 4, 1}, {86, 196, 1, T},
        {97, 207, 1, T}},
       false},
      {"梁", 1000, 1760, 768,
       {{0, 0, 1, T}, {12, 12, 1, 4}, {16, 16, 1, T}, {27, 27, 1, T}, {38, 38, 1, T}, {49, 49, 14, T},
        {159, 203, 4, T}, {203, 247, 18, T}, {357, 445, 4, T}, {401, 489, 13, T}, {544, 742, 12, 1}},
       false},
      {"床", 1556, 2528, 300, floor, true},
      {"土間", 1664, 2828, 300, floor, true},
      {"壁", 1772, 3128, 384,
       {{0, 0, 1, T},    {12, 12, 1, 4},   {16, 16, 1, T},   {27, 27, 1, T},   {38, 38, 1, T},   {49, 49, 1, T},
        {60, 60, 2, 4},  {68, 68, 1, T},   {68, 79, 1, T},   {79, 90, 1, T},   {79, 101, 1, T},  {90, 112, 1, T},
        {90, 123, 1, T}, {101, 134, 1, T}, {101, 145, 1, T}, {112, 156, 1, T}, {112, 167, 1, T}, {123, 178, 1, T},
        {123, 189, 1, T}, {134, 200, 1, T}, {145, 211, 1, T}, {156, 222, 1, T}, {167, 233, 1, T},
        {178, 244, 1, T}, {189, 365, 3, 1}},
       false},
  };
}

// Every byte of the old cell differs from 0 and tells its offset.
std::vector<std::uint8_t> MarkedCell(std::size_t size) {
  std::vector<std::uint8_t> cell(size);
  // The marks run from 1 to 251 and start again: offset 250 holds 251, offset 251 holds 1. As 0 is
  // left out, a copied byte cannot be mistaken for one that was left empty.
  for (std::size_t i = 0; i < size; ++i) cell[i] = static_cast<std::uint8_t>(i % 251 + 1);
  return cell;
}

// Checks one converted record against its rules: every named field carries
// the old bytes, every other byte is zero.
void ExpectConverted(const std::uint8_t* newRec, const std::uint8_t* oldRec, const PageRules& p) {
  std::vector<int> expected(p.newSize, 0);
  for (const Rule& r : p.rules)
    for (std::size_t k = 0; k < r.count * r.width; ++k) expected[r.to + k] = oldRec[r.from + k];
  if (p.slabDefault) {
    // The literal is split because a hexadecimal escape would take the following 0 as another
    // digit. Six bytes are used, the length 5 and the five characters; the terminator is left out.
    const char text[] = "\x05" "0.075";
    for (std::size_t k = 0; k < 6; ++k) expected[196 + k] = static_cast<std::uint8_t>(text[k]);
  }
  for (std::size_t i = 0; i < p.newSize; ++i) {
    // A mismatch leaves this function at once, so a page reports its first wrong byte only, while
    // the caller goes on with the next page.
    ASSERT_EQ(newRec[i], expected[i]) << p.page << " byte " << i;
  }
}

TEST(ShiyoConversion, EveryOlderNew2RecordConvertsFieldByField) {
  const std::vector<std::uint8_t> old = MarkedCell(kShiyoCellNew2Size);
  const TShiyoCell cell = ConvertShiyoCellNew2(old.data());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&cell);
  for (const PageRules& p : New2Rules()) ExpectConverted(bytes + p.newBase, old.data() + p.oldBase, p);
}

TEST(ShiyoConversion, New2WallOptionsAndAnchorageAndFloorOptions) {
  std::vector<std::uint8_t> old(kShiyoCellNew2Size, 0);
  std::uint8_t* wall = old.data() + 1772;
  wall[189] = wall[190] = wall[191] = 1;
  // The length byte of the text; its characters follow from 69.
  wall[68] = 3;
  std::memcpy(wall + 69, "35d", 3);  // top into girders, outer side
  std::uint8_t* floor = old.data() + 1556;
  // The four bytes are expected at 284 to 287 of the new record, in the same order.
  for (int k = 104; k < 108; ++k) floor[k] = 1;
  const TShiyoCell cell = ConvertShiyoCellNew2(old.data());
  EXPECT_EQ(cell.W.NoJointPerFloor, 1);
  EXPECT_EQ(cell.W.NoVertPitchPlusOne, 1);
  EXPECT_EQ(cell.W.OpenVertAsWallVert, 1);
  EXPECT_EQ(cell.W.Anchor[0], "35d");
  EXPECT_EQ(cell.W.Anchor[1], "35d");  // the inner side takes the outer value
  EXPECT_EQ(cell.S.AllAnchored, 1);
  EXPECT_EQ(cell.S.AnchorInGirder, 1);
  EXPECT_EQ(cell.S.Reserved286, 1);
  EXPECT_EQ(cell.S.NoPitchPlusOne, 1);
}

TEST(ShiyoConversion, Kikaku3XCellWidensTheWallAndCompletesInnerSlabAnchorage) {
  std::vector<std::uint8_t> old = MarkedCell(kShiyoCell3XSize);
  // Slab pages: an empty inner end takes the outer value, a set one stays.
  for (std::size_t base : {452u, 2528u, 2828u}) old[base + 174] = 0;
  // Only length bytes are cleared and the ten marks behind each stay, so a text has to count as
  // empty by its length alone. The field at 185 is emptied on the first slab page only; the other
  // two keep theirs.
  old[452 + 185] = 0;
  const TShiyoCell cell = ConvertShiyoCell3X(old.data());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&cell);

  for (std::size_t base : {452u, 2528u, 2828u}) {
    EXPECT_EQ(std::memcmp(bytes + base + 174, old.data() + base + 38, T), 0) << base;
  }
  EXPECT_EQ(std::memcmp(bytes + 452 + 185, old.data() + 452 + 49, T), 0);
  EXPECT_EQ(std::memcmp(bytes + 2528 + 185, old.data() + 2528 + 185, T), 0);
  // Everything else before the wall is taken as it is.
  std::vector<std::uint8_t> expected(old.begin(), old.begin() + 3128);
  for (std::size_t base : {452u, 2528u, 2828u}) std::memcpy(&expected[base + 174], old.data() + base + 38, T);
  std::memcpy(&expected[452 + 185], old.data() + 452 + 49, T);
  EXPECT_EQ(std::memcmp(bytes, expected.data(), 3128), 0);

  // The 3X wall starts like the New2 wall and has four more bytes at 192, which move to 368. The
  // bases in the entry do not matter here, since the record pointers are passed directly.
  PageRules wall = New2Rules().back();
  wall.rules.push_back({192, 368, 1, 4});
  ExpectConverted(bytes + 3128, old.data() + 3128, wall);
}

// Builds a stored text: the length, the characters, then zeros up to 1 + capacity bytes. The text
// must not be longer than the capacity, or the result grows and shifts whatever follows it in a
// file.
std::string Text(std::string_view s, std::size_t capacity) {
  std::string out(1 + capacity, '\0');
  out[0] = static_cast<char>(s.size());
  out.replace(1, s.size(), s);
  return out;
}

// An older table file whose cell (1, 2, 3) and blocks carry marks.
std::string OlderTableFile(std::size_t cellSize, const std::string& markedCell) {
  std::string bytes(kShiyoCells * cellSize, '\0');
  // Cells are ordered by grade column, then spec, then sub-page: (1 * 5 + 2) * 11 + 3 makes this
  // cell number 80. The marked cell must be exactly cellSize long to keep the rest in place.
  bytes.replace(((1 * 5 + 2) * 11 + 3) * cellSize, cellSize, markedCell);
  std::string names(5940, '\0');
  names.replace((2 * 11 + 3) * 108 + 12 * 3, 12, Text("F12", 11));  // spec 2, sub-page 3, page 4
  bytes += names;
  std::string blocks(5 * 3900, '\0');
  blocks.replace(3900 * 4 + 336 * 2, 6, Text("L3", 5));  // spec 4, symbol 2
  bytes += blocks;
  return bytes;
}

TEST(ShiyoConversion, FolderWithOnlyKikaku3XLoadsConvertedAndTheSaveAddsTheCurrentFile) {
  TempFolder dir;
  std::vector<std::uint8_t> old = MarkedCell(kShiyoCell3XSize);
  // An emptied inner end makes sure that loading also completes the anchorage and does not merely
  // copy the cell.
  old[452 + 174] = 0;
  const std::string file = OlderTableFile(kShiyoCell3XSize, std::string(old.begin(), old.end()));
  ASSERT_EQ(file.size(), kShiyoKikaku3XFileSize);
  WriteBytes(dir / kShiyoKikaku3XFile, file);

  auto d = std::make_unique<TShiyoData>();
  TShiyoFgHokyoSet hokyo{};
  LoadShiyoTables(*d, hokyo, dir.path());
  const TShiyoCell expected = ConvertShiyoCell3X(old.data());
  EXPECT_EQ(std::memcmp(&d->Cell(1, 2, 3), &expected, sizeof expected), 0);
  EXPECT_EQ(d->DesignatedName(kShiyoPageFG, 2, 3), "F12");
  EXPECT_EQ(d->Symbols[4][2], "L3");

  SaveShiyoTables(*d, hokyo, dir.path());
  // 550 cells of 3512 bytes, 5940 bytes of names and 5 blocks of 3900 bytes.
  EXPECT_EQ(fs::FileSize(dir / kShiyoKikakuFile), 1957040);
  // Saving must leave the older file as it was.
  EXPECT_EQ(ReadBytes(dir / kShiyoKikaku3XFile), file);
}

TEST(ShiyoConversion, FolderWithOnlyKikakuNew2LoadsConverted) {
  TempFolder dir;
  const std::vector<std::uint8_t> old = MarkedCell(kShiyoCellNew2Size);
  const std::string file = OlderTableFile(kShiyoCellNew2Size, std::string(old.begin(), old.end()));
  ASSERT_EQ(file.size(), kShiyoKikakuNew2FileSize);
  WriteBytes(dir / kShiyoKikakuNew2File, file);

  auto d = std::make_unique<TShiyoData>();
  TShiyoFgHokyoSet hokyo{};
  LoadShiyoTables(*d, hokyo, dir.path());
  const TShiyoCell expected = ConvertShiyoCellNew2(old.data());
  EXPECT_EQ(std::memcmp(&d->Cell(1, 2, 3), &expected, sizeof expected), 0);
  EXPECT_EQ(d->DesignatedName(kShiyoPageFG, 2, 3), "F12");
  EXPECT_EQ(d->Symbols[4][2], "L3");
}

}  // namespace
