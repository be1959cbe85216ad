/*
 * Checks how formula entries travel between the project folder, the store's list and its work
 * entry. The file tests put raw records in a temporary folder, load them, save again and compare
 * the bytes, so the record layout itself is under test. CurPart picks the entry file and the place
 * in the shared count file, and these tests set it before loading. The remaining tests fill the
 * lists and the work entry in memory and check what loading, storing, clearing and starting an
 * entry does to them. An entry refers to its section through a link kind and a link index.
 */
#include "openings/opt_entry_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Each value goes in as its four bytes in the byte order of the machine running the test, so the
// result can be written as a count file or compared with one.
std::string Int32s(std::initializer_list<std::int32_t> values) {
  std::string out;
  for (std::int32_t v : values) out.append(reinterpret_cast<const char*>(&v), 4);
  return out;
}

// Copies the object's memory as it stands, padding included, which works for records that are
// plain data without pointers.
template <class T>
std::string Bytes(const T& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof(T));
}

// A record with a byte pattern everywhere, padding included.
TOptRec Patterned(const char* name) {
  TOptRec rec;
  unsigned char* p = reinterpret_cast<unsigned char*>(&rec);
  // The pattern wraps at 256: byte 0 is 7, byte 1 is 38, byte 8 is 255 and byte 9 is 30.
  // Neighbouring bytes differ, so a shifted or dropped byte shows in a comparison.
  for (std::size_t i = 0; i < sizeof(rec); ++i) p[i] = static_cast<unsigned char>(i * 31 + 7);
  rec.Name = name;
  // Left patterned, this field would hold an arbitrary link kind, and storing the record could
  // touch a section the test never set up.
  rec.LinkKind = 0;
  return rec;
}

TEST(OptEntryStore, NewProjectSavesEmptyFilesForThePart) {
  TempFolder dir;
  TOptEntryStore store;
  store.CurPart = 9;
  store.LoadOptionData(dir.path());
  EXPECT_EQ(store.PartEntryCount(), 0);
  EXPECT_TRUE(store.OptList.empty());
  store.SaveOptionData(dir.path());
  EXPECT_EQ(ReadBytes(dir / "Zatu1OptNew2.vrn"), "");
  // Eleven counts of four bytes make 44, and all of them are written although a single part was
  // loaded.
  EXPECT_EQ(ReadBytes(dir / "OptSecNumNew2.vrn"), std::string(44, '\0'));
  EXPECT_EQ(ReadBytes(dir / "StepKind.vrn"), Int32s({0}));
  EXPECT_EQ(ReadBytes(dir / "ParaKindV1.vrn"), Int32s({0}));
  EXPECT_EQ(ReadBytes(dir / "BalconyKindV1.vrn"), Int32s({0}));
  EXPECT_FALSE(platform::fs::FileExists(dir / "ParaKindV2.vrn"));
}

TEST(OptEntryStore, FilesRoundTripByteForByte) {
  TempFolder dir;
  const TOptRec a = Patterned("A1");
  const TOptRec b = Patterned("B2");
  TStepKindRec step;
  // A different filler for each section type makes a mix-up between the three section files
  // visible.
  std::memset(&step, 0x3C, sizeof(step));
  TParaKindRec para;
  std::memset(&para, 0x4D, sizeof(para));
  TBalconyKindRec balcony;
  std::memset(&balcony, 0x5E, sizeof(balcony));
  const std::string entries = Bytes(a) + Bytes(b);
  // The tenth count matches the two records written for part 10. The 7 has no entry file behind it
  // in this folder.
  const std::string counts = Int32s({0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7});
  const std::string steps = Int32s({1}) + Bytes(step);
  const std::string paras = Int32s({1}) + Bytes(para);
  const std::string balconies = Int32s({1}) + Bytes(balcony);
  WriteBytes(dir / "Zatu2OptNew2.vrn", entries);
  WriteBytes(dir / "OptSecNumNew2.vrn", counts);
  WriteBytes(dir / "StepKind.vrn", steps);
  WriteBytes(dir / "ParaKindV2.vrn", paras);
  WriteBytes(dir / "BalconyKindV2.vrn", balconies);

  TOptEntryStore store;
  store.CurPart = 10;
  store.LoadOptionData(dir.path());
  ASSERT_EQ(store.OptList.size(), 2u);
  EXPECT_EQ(store.OptList[1]->Name.str(), "B2");
  store.SaveOptionData(dir.path());
  EXPECT_EQ(ReadBytes(dir / "Zatu2OptNew2.vrn"), entries);
  EXPECT_EQ(ReadBytes(dir / "OptSecNumNew2.vrn"), counts);  // part 11's count carried through
  EXPECT_EQ(ReadBytes(dir / "StepKind.vrn"), steps);
  EXPECT_EQ(ReadBytes(dir / "ParaKindV2.vrn"), paras);
  EXPECT_EQ(ReadBytes(dir / "BalconyKindV2.vrn"), balconies);
}

TEST(OptEntryStore, SavingOnePartLeavesTheOtherEntryFiles) {
  TempFolder dir;
  WriteBytes(dir / "FootingOptNew2.vrn", Bytes(Patterned("F1")));
  WriteBytes(dir / "OptSecNumNew2.vrn", Int32s({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  TOptEntryStore store;
  store.CurPart = 3;
  store.LoadOptionData(dir.path());
  store.CurOpt = Patterned("C1");
  // Part 3 has no entry file, so the list is empty and the work entry is appended. The save then
  // writes 1 into the third count, while the first count keeps its 1.
  store.StoreWorkEntry();
  store.SaveOptionData(dir.path());
  EXPECT_EQ(ReadBytes(dir / "FootingOptNew2.vrn"), Bytes(Patterned("F1")));
  EXPECT_EQ(ReadBytes(dir / "ColumnOptNew2.vrn"), Bytes(Patterned("C1")));
  EXPECT_EQ(ReadBytes(dir / "OptSecNumNew2.vrn"), Int32s({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadBytes(dir / "StepKind.vrn"), Int32s({0}));

  // A released record is not written, and the count follows.
  store.FreeEntryRecord(0);
  store.SaveOptionData(dir.path());
  EXPECT_EQ(ReadBytes(dir / "ColumnOptNew2.vrn"), "");
  EXPECT_EQ(store.PartEntryCount(), 0);
}

TEST(OptEntryStore, CountsBeyondTheRecordsPresentAreLowered) {
  TempFolder dir;
  WriteBytes(dir / "WallOptNew2.vrn", Bytes(Patterned("W1")));
  // The seventh count claims five entries and the file holds one. The load has to go by the
  // records it can read, so 5 becomes 1.
  WriteBytes(dir / "OptSecNumNew2.vrn", Int32s({0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0}));
  WriteBytes(dir / "StepKind.vrn", Int32s({4}));  // count without records
  TOptEntryStore store;
  store.CurPart = 7;
  store.LoadOptionData(dir.path());
  EXPECT_EQ(store.OptList.size(), 1u);
  EXPECT_EQ(store.PartEntryCount(), 1);
  EXPECT_TRUE(store.StepKindList.empty());
}

TEST(OptEntryStore, AnEntryWithoutLinkKindHasNoSection) {
  TOptEntryStore store;
  store.StepKindList.push_back(std::make_unique<TStepKindRec>());
  store.StepKindList[0]->Steps = 12;
  // The work section and the listed one differ, 3 steps against 12, so the value seen later tells
  // whether the section was loaded.
  store.StepKindWork.Steps = 3;
  store.CurStepKind = 9999;
  TOptRec converted{};
  converted.LinkKind = kOptNoLink;
  converted.LinkIndex = 0;  // as older files carry it
  store.OptList.push_back(std::make_unique<TOptRec>(converted));
  store.CurEntry = 0;
  store.LoadWorkEntry();
  EXPECT_EQ(store.StepKindWork.Steps, 3);
  EXPECT_EQ(store.CurStepKind, 9999);
  store.ClearWorkEntry();
  EXPECT_EQ(store.StepKindWork.Steps, 3);

  // Index 0 pointed at an existing section all along. Setting the kind is what makes the load
  // follow it and the clear empty the work section.
  store.OptList[0]->LinkKind = kOptStairLink;
  store.LoadWorkEntry();
  EXPECT_EQ(store.StepKindWork.Steps, 12);
  EXPECT_EQ(store.CurStepKind, 0);
  store.ClearWorkEntry();
  EXPECT_EQ(store.StepKindWork.Steps, 0);
}

TEST(OptEntryStore, StoringAppendsOrReplacesEntryAndSection) {
  TOptEntryStore store;
  store.CurOpt.LinkKind = kOptStairLink;
  // Position 0 equals the size of the empty section list, which makes the store append. Once the
  // section is there, the same 0 points at it and the second store replaces it.
  store.CurStepKind = 0;
  store.StepKindWork.Steps = 10;
  store.CurOpt.Name = "S1";
  store.StoreWorkEntry();  // new entry, new section
  ASSERT_EQ(store.OptList.size(), 1u);
  ASSERT_EQ(store.StepKindList.size(), 1u);
  EXPECT_EQ(store.OptList[0]->LinkIndex, 0);

  store.StepKindWork.Steps = 14;
  store.CurOpt.Name = "S1b";
  store.StoreWorkEntry();  // same positions: replaced
  EXPECT_EQ(store.OptList.size(), 1u);
  EXPECT_EQ(store.StepKindList.size(), 1u);
  EXPECT_EQ(store.OptList[0]->Name.str(), "S1b");
  EXPECT_EQ(store.StepKindList[0]->Steps, 14);
}

TEST(OptEntryStore, ShowingTheEntryFixesKindsSlotsAndDecimals) {
  TOptEntryStore store;
  store.CurPart = 1;
  store.PartCounts[0] = 1;
  store.CurEntry = 0;
  store.CurOpt.A = 0.12345f;
  store.CurOpt.FormworkRows[3].Kind = 0;
  store.CurOpt.FormworkRows[4].Kind = 7;
  store.CurOpt.SlotItems[1] = 0;
  store.CurOpt.SlotItems[2] = 13;
  // Unset values are put right in the work entry itself: formwork kind 0 becomes 1, and the second
  // slot, holding 0, takes its own number 2. Kind 7 and item 13 are already set and stay. A is
  // brought to three decimals.
  store.PrepareEntryHead();
  store.PrepareEntryGrids();
  EXPECT_EQ(store.CurOpt.A, 0.123f);
  EXPECT_EQ(store.CurOpt.FormworkRows[3].Kind, 1);
  EXPECT_EQ(store.CurOpt.FormworkRows[4].Kind, 7);
  EXPECT_EQ(store.CurOpt.SlotItems[1], 2);
  EXPECT_EQ(store.CurOpt.SlotItems[2], 13);
  store.StoreWorkEntry();
  EXPECT_EQ(store.OptList[0]->SlotItems[1], 2);

  TOptConcreteRow none{};
  EXPECT_EQ(TOptEntryStore::ConcreteKindText(none), "*");
  TOptFormworkRow kind0{};
  // The call also writes to the row it is given, so the text and the stored kind agree afterwards.
  // A concrete row without a kind shows "*" instead.
  EXPECT_EQ(TOptEntryStore::FormworkKindText(kind0), "1");
  EXPECT_EQ(kind0.Kind, 1);
}

TEST(OptEntryStore, NewEntryTakesHeadOfTheEntryBefore) {
  TOptEntryStore store;
  store.CurPart = 4;
  for (int i = 0; i < 5; ++i) {
    TOptRec rec{};
    // FloorFrom and LapFactor rise with i, so the result tells which record was taken: 3 + 4 = 7
    // and 35 + 4 = 39 come from the last one, at index 4.
    rec.FloorFrom = 3 + i;
    rec.FloorTo = 6;
    rec.A = 1.5f;
    rec.AnchorFactor = 40;
    rec.LapFactor = 35 + i;
    rec.ExtraFactor = 10;
    rec.WeldThreshold = 4;
    store.OptList.push_back(std::make_unique<TOptRec>(rec));
  }
  store.PartCounts[3] = 5;
  store.CurEntry = 5;
  store.CurOpt.Name = "OLD";
  store.CurOpt.B = 2;
  store.NewEntryDefaults();
  EXPECT_EQ(store.CurOpt.Name.str(), "");
  EXPECT_EQ(store.CurOpt.LinkIndex, 9999);
  EXPECT_EQ(store.CurOpt.Multiplier, 1);
  EXPECT_EQ(store.CurOpt.FloorFrom, 7);
  // The floors are taken over as they are; a range running from 7 down to 6 is not reordered.
  EXPECT_EQ(store.CurOpt.FloorTo, 6);
  EXPECT_EQ(store.CurOpt.LapFactor, 39);
  EXPECT_EQ(store.CurOpt.WeldThreshold, 4);
  EXPECT_EQ(store.CurOpt.A, 0.0f);
  EXPECT_EQ(store.CurOpt.B, 0.0f);

  struct Case {
    int part;
    int floor;
  } firsts[] = {{1, 1}, {2, 1}, {4, 1}, {3, 2}, {5, 2}, {11, 2}};
  // With no entry before it, the floors depend on the part: 1 for parts 1, 2 and 4, and 2 for
  // parts 3, 5 and 11.
  for (const Case& c : firsts) {
    TOptEntryStore fresh;
    fresh.CurPart = c.part;
    fresh.CurOpt.A = 0.5f;
    fresh.NewEntryDefaults();
    EXPECT_EQ(fresh.CurOpt.FloorFrom, c.floor) << c.part;
    EXPECT_EQ(fresh.CurOpt.FloorTo, c.floor) << c.part;
    EXPECT_EQ(fresh.CurOpt.A, 0.5f);  // the first entry keeps A, B, C
  }
}

TEST(OptEntryStore, ClearingEmptiesRowsAndResetsEarthSlots) {
  TOptEntryStore store;
  store.CurOpt = Patterned("K1");
  store.CurOpt.LinkIndex = 9999;
  store.ClearWorkEntry();
  EXPECT_EQ(store.CurOpt.Name.str(), "K1");
  EXPECT_EQ(store.CurOpt.RebarRows[29].Bar, 0);
  EXPECT_EQ(EarthSlot(store.CurOpt, 5)[9].Formula.size(), 0u);
  for (int slot = 1; slot <= 10; ++slot) {
    // Slot items go back to their own numbers 1 to 10 instead of 0, the value that counts as unset
    // when an entry is shown.
    EXPECT_EQ(store.CurOpt.SlotItems[slot - 1], slot);
    EXPECT_TRUE(store.CurOpt.SlotSlitTypes[slot - 1].empty());
  }
}

TEST(OptEntryStore, EarthSlotsUseTheirStoredBlocks) {
  TOptRec rec{};
  const char* base = reinterpret_cast<const char*>(&rec);
  // Ten blocks of 420 bytes follow one another from 4840, but not in slot order: slot 4 lies
  // behind slot 1, and slot 5 behind slot 8. Entries are saved as raw bytes, so tidying this order
  // would misread existing files.
  const std::ptrdiff_t offsets[] = {4840, 6100, 5680, 5260, 7780, 6520, 6940, 7360, 8200, 8620};
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(reinterpret_cast<const char*>(EarthSlot(rec, slot)) - base, offsets[slot - 1]) << slot;
  }
}

}  // namespace
}  // namespace vorn
