/*
 * Checks the six files the specification data is stored in: their sizes, a byte-for-byte round
 * trip, the limits of the grade list, and what loading does when files are older, absent or too
 * short. Most tests fill a TShiyoData with repeatable noise or a few known texts, save it into a
 * temporary folder, sometimes change the bytes there, and load it again. Types and names go
 * through SaveShiyoTypes and LoadShiyoTypes, the tables through SaveShiyoTables and
 * LoadShiyoTables, and the grade list is read back by ReadShiyoGradeList.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_data.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using namespace vorn;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

const char* const kSixFiles[] = {kShiyoTypeFile,    kShiyoNameRegFile,  kShiyoKikakuFile,
                                 kShiyoListBoxFile, kShiyoFgHokyoFile, kShiyoBigCFormulaFile};

// The same seed gives the same bytes on every run, which lets a test build a second, equal object
// instead of keeping a copy.
void FillNoise(void* p, std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  auto* bytes = static_cast<unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(gen());
}

// Overwrites the whole object, so T must hold its data in place. A vector or string would lose its
// pointers; that is why NoisyData fills the page tables through data() and assigns the grade list
// normally.
template <class T>
void Noise(T& value, unsigned seed) {
  FillNoise(&value, sizeof(T), seed);
}

// Each part has its own seed, so two parts stored in each other's place would not compare equal.
// Every call returns the same contents.
std::unique_ptr<TShiyoData> NoisyData() {
  auto d = std::make_unique<TShiyoData>();
  Noise(d->ShiyoTypes, 1);
  Noise(d->ShiyoNames, 2);
  FillNoise(d->PageTables.data(), d->PageTables.size() * sizeof(TShiyoCell), 3);
  Noise(d->DesignatedNames, 4);
  Noise(d->Symbols, 5);
  Noise(d->SymbolValues, 6);
  Noise(d->SymbolGrades, 7);
  Noise(d->CountItemNames, 8);
  Noise(d->BigCFormulaFG, 9);
  Noise(d->BigCFormulaG, 10);
  d->GradeList = {"SD295A", "SD345", "SD390"};
  return d;
}

// The stored form of a text: length byte, characters, zeros up to 1 + capacity bytes. With
// capacity 20 a name takes 21 bytes.
std::string Text(std::string_view s, std::size_t capacity) {
  std::string out(1 + capacity, '\0');
  out[0] = static_cast<char>(s.size());
  out.replace(1, s.size(), s);
  return out;
}

TEST(ShiyoFiles, SaveWritesTheSixFilesWithTheirDocumentedSizes) {
  TempFolder dir;
  auto d = std::make_unique<TShiyoData>();
  d->GradeList = {"SD295A", "SD345", "SD390"};
  SaveShiyoTypes(*d, dir.path());
  SaveShiyoTables(*d, TShiyoFgHokyoSet{}, dir.path());
  // The name file holds five texts of 21 bytes, 105 in all, although ten names are kept in memory.
  // The list box file is a 4-byte count and 11 bytes for each of the three grades.
  const std::pair<const char*, std::int64_t> sizes[] = {
      {kShiyoTypeFile, 7908},    {kShiyoNameRegFile, 105},  {kShiyoKikakuFile, 1957040},
      {kShiyoListBoxFile, 4 + 33}, {kShiyoFgHokyoFile, 1100}, {kShiyoBigCFormulaFile, 130}};
  for (const auto& [name, size] : sizes) EXPECT_EQ(fs::FileSize(dir / name), size) << name;
}

TEST(ShiyoFiles, FullSetRoundTripsByteForByte) {
  TempFolder first, second;
  auto d = NoisyData();
  TShiyoFgHokyoSet hokyo;
  Noise(hokyo, 11);
  SaveShiyoTypes(*d, first.path());
  SaveShiyoTables(*d, hokyo, first.path());

  auto e = std::make_unique<TShiyoData>();
  TShiyoFgHokyoSet hokyo2{};
  LoadShiyoTypes(*e, first.path());
  LoadShiyoTables(*e, hokyo2, first.path());
  // The grade list comes from a reader of its own and has to be set before the second save, which
  // writes it out again.
  e->GradeList = ReadShiyoGradeList(first.path());
  EXPECT_EQ(e->GradeList, d->GradeList);
  // The last cell of the tables: column 9, spec 4, sub-page 10.
  EXPECT_EQ(std::memcmp(&e->Cell(9, 4, 10), &d->Cell(9, 4, 10), sizeof(TShiyoCell)), 0);
  EXPECT_EQ(std::memcmp(&e->SymbolValues, &d->SymbolValues, sizeof d->SymbolValues), 0);
  SaveShiyoTypes(*e, second.path());
  SaveShiyoTables(*e, hokyo2, second.path());
  // The second set was written from loaded data alone, so a part that is saved but not loaded
  // would differ here.
  for (const char* name : kSixFiles) EXPECT_EQ(ReadBytes(second / name), ReadBytes(first / name)) << name;
}

TEST(ShiyoFiles, CountItemNamesAreOneSetAndTheFifthCopyIsLoaded) {
  TempFolder dir;
  auto d = std::make_unique<TShiyoData>();
  d->CountItemNames[3] = "N3";
  SaveShiyoTables(*d, TShiyoFgHokyoSet{}, dir.path());
  std::string bytes = ReadBytes(dir / kShiyoKikakuFile);
  for (int s = 0; s < 5; ++s) {
    // The five blocks begin at 1937540, behind the cells and the designated names, and take 3900
    // bytes each. The count item names start at 3690 in a block, so name 3 of the first block lies
    // at 1937540 + 3690 + 63 = 1941293.
    const std::size_t at = 1937540 + 3900 * s + 3690 + 21 * 3;
    EXPECT_EQ(bytes.substr(at, 21), Text("N3", 20)) << s;
    // Each copy gets a different text, so the name loaded below tells which block it came from.
    bytes.replace(at, 21, Text("copy" + std::to_string(s), 20));
  }
  WriteBytes(dir / kShiyoKikakuFile, bytes);
  TShiyoFgHokyoSet hokyo{};
  LoadShiyoTables(*d, hokyo, dir.path());
  EXPECT_EQ(d->CountItemNames[3], "copy4");
}

TEST(ShiyoFiles, GradeListKeepsAtMostOneHundredItemsOfTenBytes) {
  TempFolder dir;
  auto d = std::make_unique<TShiyoData>();
  for (int i = 0; i < 120; ++i) d->GradeList.push_back("G" + std::to_string(i));
  d->GradeList[0] = "ABCDEFGHIJ";  // as long as an item keeps
  SaveShiyoTables(*d, TShiyoFgHokyoSet{}, dir.path());
  // Of the 120 grades the first 100 are written, G99 being the last.
  EXPECT_EQ(fs::FileSize(dir / kShiyoListBoxFile), 4 + 11 * 100);
  std::vector<std::string> read = ReadShiyoGradeList(dir.path());
  ASSERT_EQ(read.size(), 100u);
  EXPECT_EQ(read[0], "ABCDEFGHIJ");
  EXPECT_EQ(read[99], "G99");

  // A count above 100 reads 100 items.
  std::string bytes = ReadBytes(dir / kShiyoListBoxFile);
  const std::int32_t count = 101;
  bytes.replace(0, 4, reinterpret_cast<const char*>(&count), 4);
  // The 101st item is really there, so it is the limit and not the end of the file that stops the
  // reading.
  bytes += Text("G100", 10);
  WriteBytes(dir / kShiyoListBoxFile, bytes);
  EXPECT_EQ(ReadShiyoGradeList(dir.path()).size(), 100u);
}

TEST(ShiyoFiles, OlderNameFileGivesFiveNamesAndDefaultsBehindThem) {
  TempFolder dir;
  std::string bytes;
  for (int i = 1; i <= 5; ++i) bytes += Text("old" + std::to_string(i), 20);
  WriteBytes(dir / kShiyoNameRegOldFile, bytes);
  auto d = std::make_unique<TShiyoData>();
  // Names 6 to 10 must be replaced by defaults built from their number, and the old "x" would show
  // if they were not.
  for (auto& name : d->ShiyoNames) name = "x";
  LoadShiyoTypes(*d, dir.path());
  EXPECT_EQ(d->ShiyoNames[0], "old1");
  EXPECT_EQ(d->ShiyoNames[4], "old5");
  EXPECT_EQ(d->ShiyoNames[5], "仕様6");
  EXPECT_EQ(d->ShiyoNames[9], "仕様10");

  // The current file wins and leaves names 6..10 alone.
  bytes.clear();
  for (int i = 1; i <= 5; ++i) bytes += Text("new" + std::to_string(i), 20);
  WriteBytes(dir / kShiyoNameRegFile, bytes);
  // Both name files are in the folder now. A load that still used the older one would turn this
  // name back into its default.
  d->ShiyoNames[7] = "x";
  LoadShiyoTypes(*d, dir.path());
  EXPECT_EQ(d->ShiyoNames[2], "new3");
  EXPECT_EQ(d->ShiyoNames[7], "x");
}

// Cells, symbols, their values and grades, and the count item names become empty. Designated
// names, joint records, formulas, types and names keep what they held.
TEST(ShiyoFiles, LoadingAFolderWithoutFilesClearsOnlyTheTables) {
  TempFolder empty;
  auto d = NoisyData();
  // Equal to d, as both come from the same seeds; it stands for the state before loading.
  auto before = NoisyData();
  TShiyoFgHokyoSet hokyo;
  Noise(hokyo, 11);
  const TShiyoFgHokyoSet hokyoBefore = hokyo;
  LoadShiyoTypes(*d, empty.path());
  LoadShiyoTables(*d, hokyo, empty.path());
  const TShiyoCell zero{};
  EXPECT_EQ(std::memcmp(&d->Cell(4, 2, 7), &zero, sizeof zero), 0);
  EXPECT_TRUE(d->Symbols[3][9].empty());
  EXPECT_TRUE(d->SymbolValues[4][9][29].empty());
  EXPECT_TRUE(d->SymbolGrades[0][0].empty());
  EXPECT_TRUE(d->CountItemNames[9].empty());
  EXPECT_EQ(std::memcmp(&d->DesignatedNames, &before->DesignatedNames, sizeof d->DesignatedNames), 0);
  EXPECT_EQ(std::memcmp(&hokyo, &hokyoBefore, sizeof hokyo), 0);
  EXPECT_EQ(std::memcmp(&d->BigCFormulaG, &before->BigCFormulaG, sizeof d->BigCFormulaG), 0);
  EXPECT_EQ(std::memcmp(&d->ShiyoTypes, &before->ShiyoTypes, sizeof d->ShiyoTypes), 0);
  EXPECT_EQ(std::memcmp(&d->ShiyoNames, &before->ShiyoNames, sizeof d->ShiyoNames), 0);
}

// A table file shorter than its layout is refused before anything in memory
// changes, so a later save cannot write half-read tables over the project's.
TEST(ShiyoFiles, ShortTableFileIsRefusedAndMemoryKept) {
  TempFolder dir;
  auto d = NoisyData();
  SaveShiyoTables(*d, TShiyoFgHokyoSet{}, dir.path());
  const std::string whole = ReadBytes(dir / kShiyoKikakuFile);
  // The cut falls within the cells, which alone take 1931600 bytes.
  WriteBytes(dir / kShiyoKikakuFile, whole.substr(0, 1000000));
  auto e = NoisyData();
  TShiyoFgHokyoSet hokyo{};
  EXPECT_THROW(LoadShiyoTables(*e, hokyo, dir.path()), fs::RecordFileError);
  EXPECT_EQ(std::memcmp(&e->Cell(0, 0, 0), &d->Cell(0, 0, 0), sizeof(TShiyoCell)), 0);

  // The full type file has 7908 bytes.
  WriteBytes(dir / kShiyoTypeFile, std::string(7000, '\0'));
  EXPECT_THROW(LoadShiyoTypes(*e, dir.path()), fs::RecordFileError);
}

}  // namespace
