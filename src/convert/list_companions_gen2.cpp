/*
 * Fills a work folder with default hoop sheets and void-slab lists, sized by the counts of the
 * second-generation lists. Hoop sheets are plain zero records, while each void record is derived
 * from the slab record it belongs to. A first-generation folder needs ConvertLstFiles first, as
 * that writes the counts file tested here. ConvertLstNew2Files copies these files on to the
 * current names, so they have to exist before it runs: once its own counts file is there, it
 * returns at once.
 */
#include "convert/list_companions_gen2.h"

#include <vector>

#include "convert/work_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr char kCountsGen2[] = "SecNumLstNew.vrn";
constexpr std::size_t kCountsSize = 206;

// Zero sheets, one per column entry of floors 2 … last, written when missing.
template <class Sheet>
void WriteZeroSheets(const std::string& path, const std::vector<std::int32_t>& counts, std::int32_t last,
                     const std::string& countsPath) {
  if (fs::FileExists(path)) return;
  std::size_t total = 0;
  // Column counts sit at the floor number itself: with last = 3, counts[2] = 4 and counts[3] = 5
  // give 9 sheets. With last below 2 the loop does not run and the total stays 0.
  for (std::int32_t f = 2; f <= last; ++f) total += RecordCount(counts, static_cast<std::size_t>(f), countsPath);
  fs::WriteBareFile(path, std::vector<Sheet>(total, Sheet{}));
}

void ConvertVoidFile(const std::string& workDir, const char* listName, const char* voidName, int countIndex) {
  const std::string voidPath = PathIn(workDir, voidName);
  const std::string countsPath = PathIn(workDir, kCountsGen2);
  const std::string listPath = PathIn(workDir, listName);
  if (fs::FileExists(voidPath) || !fs::FileExists(countsPath) || !fs::FileExists(listPath)) return;
  std::vector<std::int32_t> counts = ReadCountsTable(countsPath, kCountsSize);
  const std::size_t n = RecordCount(counts, static_cast<std::size_t>(countIndex), countsPath);
  fs::ByteReader r = fs::ByteReader::FromFile(listPath);
  std::vector<TVoidSlabLstRec> voids;
  // Void records follow the slab order, so record i of the new file belongs to slab i of the list.
  for (const TSlabLstRec& slab : r.ReadRecords<TSlabLstRec>(n)) voids.push_back(DefaultVoidSlabRecord(slab));
  fs::WriteBareFile(voidPath, voids);
}

}  // namespace

TVoidSlabLstRec DefaultVoidSlabRecord(const TSlabLstRec& slab) {
  TVoidSlabLstRec rec{};
  rec.ShortTop4 = slab.ShortTop3;
  rec.ShortBottom4 = slab.ShortBottom3;
  rec.LongTop4 = slab.LongTop3;
  rec.LongBottom4 = slab.LongBottom3;
  for (TLstBarRow* tie : {&rec.ShortTie1, &rec.ShortTie2, &rec.ShortTie3, &rec.ShortTie4, &rec.LongTie1,
                          &rec.LongTie2, &rec.LongTie3, &rec.LongTie4}) {
    tie->Mode = 1;  // pitch
  }
  rec.EndTopA = "S/4";
  rec.EndTopB = "S/4";
  rec.EndBottomA = "S/4";
  rec.EndBottomB = "S/4";
  return rec;
}

void ConvertHoopFiles(const std::string& workDir, std::int32_t floorCount) {
  const std::string countsPath = PathIn(workDir, kCountsGen2);
  if (!fs::FileExists(countsPath)) return;
  const std::string hoops = PathIn(workDir, "HoopLstNew.vrn");
  const std::string pedestalHoops = PathIn(workDir, "HoopLstNewB.vrn");
  if (fs::FileExists(hoops) && fs::FileExists(pedestalHoops)) return;
  std::vector<std::int32_t> counts = ReadCountsTable(countsPath, kCountsSize);
  const std::int32_t last = floorCount < kMaxListFloors ? floorCount : kMaxListFloors;
  // Each call tests its own file again, so when just one of the two is missing, the other stays as
  // it is.
  WriteZeroSheets<THoopLstRec>(hoops, counts, last, countsPath);
  WriteZeroSheets<TBHoopLstRec>(pedestalHoops, counts, last, countsPath);
}

void ConvertSlabVoidFiles(const std::string& workDir) {
  ConvertVoidFile(workDir, "SlabLstNew.vrn", "SlabVoidLstNew.vrn", kCountSlab);
}

void ConvertRPlateVoidFiles(const std::string& workDir) {
  ConvertVoidFile(workDir, "RPlateLstNew.vrn", "RPlateVoidLstNew.vrn", kCountRPlate);
}

}  // namespace vorn
