/*
 * Fills the program-wide records RangeMax, BarKikaku and RangeBelow with built-in values and moves
 * each, as one block, from and to its file. The defaults touch only some fields, while a
 * successful read replaces the whole record, so defaults belong before the reads. RangeMax must
 * hold its final thicknesses before SetRangeBelowDefaults runs, because that copies them.
 */
#include "app/initial_values_files.h"

#include <cstring>

#include "app/program_tables.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

template <class T>
bool ReadIfPresent(const std::string& path, T& into) {
  if (!pfs::FileExists(path)) return false;
  // The block is read completely before the assignment, so a throw leaves the record unchanged.
  into = pfs::ReadBlockFile<T>(path);
  return true;
}

}  // namespace

// Bar rows from 10 up, later formwork kinds and the web-bar fields keep whatever they held.
void SetRangeMaxDefaults(bool projectCreation) {
  static const char* const kBarNames[10] = {"   ", "D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35"};
  static const float kBarWeights[10] = {0.0f, 0.56f, 0.995f, 1.56f, 2.25f, 3.04f, 3.98f, 5.04f, 6.23f, 7.51f};
  static const char* const kKataNames[5] = {"普通型枠", "曲面型枠", "打放型枠", "型枠Ａ＊", "型枠Ｂ＊"};
  for (int k = 0; k < 10; ++k) {
    RangeMax.BarNames[k] = kBarNames[k];
    RangeMax.BarWeights[k] = kBarWeights[k];
  }
  for (int k = 0; k < 5; ++k) RangeMax.KataNames[k] = kKataNames[k];
  for (int i = 0; i < 5; ++i) {
    RangeMax.BlindingThickness[i] = 0.05f;
    RangeMax.ListExtra[i] = 0.05f;
  }
  // ListExtra has one element more than BlindingThickness, so the shared loop stops short of it.
  RangeMax.ListExtra[5] = 0.0f;
  if (!projectCreation) return;
  std::memset(RangeMax.Jot, 0, sizeof RangeMax.Jot);
  // BarKikaku is indexed by bar row, from 1; row 0 would reach before its first element.
  for (int row = 1; row <= 100; ++row) BarKikaku[row] = "";
  ResetFixedBelowItemNames();
  for (int i = 0; i < 3; ++i) RangeBelow.Units[i] = 3;
}

void ResetFixedBelowItemNames() {
  static const char* const kFixedItems[3] = {"捨コン", "地業", "ﾗｯﾌﾟﾙ"};
  for (int i = 0; i < 10; ++i) RangeBelow.Names[i] = i < 3 ? kFixedItems[i] : "";
}

void SetRangeBelowDefaults(bool fixedUnits) {
  ResetFixedBelowItemNames();
  if (fixedUnits)
    for (int i = 0; i < 3; ++i) RangeBelow.Units[i] = 3;
  // Clears all 15 positions; only the first eight are filled below, so the rest stay empty.
  for (auto& part : RangeBelow.Parts) part = TRangeBelowPart{};
  auto give = [](int p, float blinding, float gravel) {
    TRangeBelowPart& part = RangeBelow.Parts[p];
    // Item numbers count from 1: 1 means Names[0], 2 means Names[1].
    part.Items[0] = 1;
    part.Thickness[0] = blinding;
    part.Items[1] = 2;
    part.Thickness[1] = gravel;
  };
  for (int p = 0; p < 5; ++p) give(p, RangeMax.BlindingThickness[p], RangeMax.ListExtra[p]);
  for (int p = 5; p < 8; ++p) give(p, 0.05f, 0.06f);
}

bool ReadRangeMaxFile(const std::string& dir) { return ReadIfPresent(dir + kRangeMaxFile, RangeMax); }
bool ReadBarKikakuFile(const std::string& dir) { return ReadIfPresent(dir + kBarKikakuFile, BarKikaku); }
bool ReadRangeBelowFile(const std::string& dir) { return ReadIfPresent(dir + kRangeBelowFile, RangeBelow); }

void WriteRangeMaxFile(const std::string& dir) { pfs::WriteBlockFile(dir + kRangeMaxFile, RangeMax); }
void WriteBarKikakuFile(const std::string& dir) { pfs::WriteBlockFile(dir + kBarKikakuFile, BarKikaku); }
void WriteRangeBelowFile(const std::string& dir) { pfs::WriteBlockFile(dir + kRangeBelowFile, RangeBelow); }

// The files are written in turn, so a throw from the second leaves the first already replaced and
// the third untouched.
void WriteInitialValueFiles(const std::string& dir) {
  WriteRangeMaxFile(dir);
  WriteBarKikakuFile(dir);
  WriteRangeBelowFile(dir);
}

}  // namespace vorn
