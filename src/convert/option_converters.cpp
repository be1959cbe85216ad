#include "convert/option_converters.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "convert/work_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr const char* kStems[kOptParts] = {"Footing", "BaseColumn", "Column", "Girder", "RPlate", "Slab",
                                           "Wall",    "Stair",      "Zatu1",  "Zatu2",  "Zatu3"};

// Reads every part file of one generation, converts its entries and writes
// the next generation with its counts file. A part's count in the new counts
// file is the number of entries really converted, so a part whose file is
// missing gets an empty file and count 0, never a count without entries.
template <class From, class To, class Convert>
void ConvertGeneration(const std::string& workDir, const char* fromSuffix, const char* toSuffix,
                       const char* fromCounts, const char* toCounts, Convert convert) {
  const std::string countsPath = PathIn(workDir, fromCounts);
  std::vector<std::int32_t> counts = ReadCountsTable(countsPath, kOptParts);
  for (int part = 1; part <= kOptParts; ++part) {
    const std::string stem = kStems[part - 1];
    const std::string from = PathIn(workDir, stem + fromSuffix);
    std::vector<To> converted;
    if (fs::FileExists(from)) {
      const std::size_t n = RecordCount(counts, static_cast<std::size_t>(part - 1), countsPath);
      fs::ByteReader r = fs::ByteReader::FromFile(from);
      for (const From& old : r.ReadRecords<From>(n)) converted.push_back(convert(old));
    }
    fs::WriteBareFile(PathIn(workDir, stem + toSuffix), converted);
    counts[static_cast<std::size_t>(part - 1)] = static_cast<std::int32_t>(converted.size());
  }
  WriteCountsTable(PathIn(workDir, toCounts), counts);
}

}  // namespace

const char* OptPartStem(int part) { return part >= 1 && part <= kOptParts ? kStems[part - 1] : ""; }

TOptRecMid ConvertOptRecord(const TOptRecOld& old) {
  TOptRecMid mid{};
  mid.LinkKind = 0;
  mid.LinkIndex = 0;
  mid.Name = old.Name;
  std::memcpy(mid.Values, old.Values, sizeof(mid.Values));
  mid.Memo = old.Memo;
  // Old rows 0 ... 9 are the concrete rows, 10 ... 19 the formwork rows; the
  // new layout has twenty of each.
  for (int i = 0; i < 20; ++i) {
    const TOptFormulaRowOld& from = old.FormulaRows[i];
    TOptConcreteRow& to = i < 10 ? mid.ConcreteRows[i] : mid.FormworkRows[i - 10];
    to.Kind = from.Kind;
    WidenShortString(from.Formula, to.Formula);
    WidenShortString(from.Multiplier, to.Multiplier);
    to.Memo.clear();
  }
  for (int i = 0; i < 10; ++i) {
    const TOptRebarRowOld& from = old.RebarRows[i];
    TOptRebarRow& to = mid.RebarRows[i];
    to.Bar = from.Bar;
    WidenShortString(from.Formula, to.Formula);
    to.AnchorCount = from.AnchorCount;
    to.LapCount = from.LapCount;
    to.ExtraCount = from.ExtraCount;
    WidenShortString(from.BarCount, to.BarCount);
    to.Memo.clear();
  }
  for (int b = 0; b < 8; ++b) {
    for (int r = 0; r < kOptEarthRows; ++r) {
      WidenShortString(old.EarthBlocks[b][r].Formula, mid.EarthBlocks[b][r].Formula);
      WidenShortString(old.EarthBlocks[b][r].Multiplier, mid.EarthBlocks[b][r].Multiplier);
    }
  }
  return mid;
}

TOptRec ConvertOptNew2Record(const TOptRecMid& mid) {
  TOptRec rec{};
  rec.LinkKind = 0;
  rec.LinkIndex = 0;
  rec.Name = mid.Name;
  std::memcpy(reinterpret_cast<char*>(&rec) + offsetof(TOptRec, Multiplier), mid.Values, sizeof(mid.Values));
  rec.Memo = mid.Memo;
  for (int i = 0; i < kOptConcreteRows; ++i) rec.ConcreteRows[i] = mid.ConcreteRows[i];
  for (int i = 0; i < kOptFormworkRows; ++i) rec.FormworkRows[i] = mid.FormworkRows[i];
  for (int i = 0; i < kOptRebarRows; ++i) rec.RebarRows[i] = mid.RebarRows[i];
  for (int b = 0; b < 8; ++b) {
    for (int r = 0; r < kOptEarthRows; ++r) rec.EarthBlocks[b][r] = mid.EarthBlocks[b][r];
  }
  // Blocks 8 and 9 and the weld rows stay empty; slot k takes its own item.
  for (int k = 0; k < kOptEarthSlots; ++k) rec.SlotItems[k] = k + 1;
  return rec;
}

void ConvertOptFiles(const std::string& workDir) {
  if (fs::FileExists(PathIn(workDir, "OptSecNumNew.vrn")) || !fs::FileExists(PathIn(workDir, "OptSecNum.vrn")))
    return;
  ConvertGeneration<TOptRecOld, TOptRecMid>(workDir, "Opt.vrn", "OptNew.vrn", "OptSecNum.vrn", "OptSecNumNew.vrn",
                                            ConvertOptRecord);
}

void ConvertOptNew2Files(const std::string& workDir) {
  if (fs::FileExists(PathIn(workDir, kOptSecNumFile)) || !fs::FileExists(PathIn(workDir, "OptSecNumNew.vrn")))
    return;
  ConvertGeneration<TOptRecMid, TOptRec>(workDir, "OptNew.vrn", "OptNew2.vrn", "OptSecNumNew.vrn", kOptSecNumFile,
                                         ConvertOptNew2Record);
}

}  // namespace vorn
