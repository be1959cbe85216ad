/*
 * Turns first-generation lists into second-generation ones and then writes the new counts table.
 * ConvertLstFiles picks the count indexes of each kind; ConvertList reads that many old records,
 * passes them through the kind's conversion function and writes the result. The conversion
 * functions start from an empty record, copy matching runs of fields as raw bytes, assign the rest
 * by name and widen the formula texts. BelowKind still holds a thickness afterwards;
 * ConvertLstNew2Files later replaces it with a position number.
 */
#include "convert/list_converter_gen1.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "convert/widen_short_string.h"
#include "convert/work_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::size_t kCountsSize = 206;

// Copies a run of old fields over several consecutive fields of the new record. It works on raw
// bytes, so the fields from `offset` on need the same order, types and packing as the source, and
// the n bytes must end inside the record.
template <class Rec>
void PutBytes(Rec& rec, std::size_t offset, const void* from, std::size_t n) {
  std::memcpy(reinterpret_cast<char*>(&rec) + offset, from, n);
}

// Texts keep their length and bytes in the wider fields; kinds, memos and the
// three result groups of the new block start empty.
template <class AddPart>
AddPart ConvertAddPart(const TLstAddPartGen1& from) {
  // Value initialisation supplies the empty parts, since the loop fills just the seven arrays that
  // the old block has. The unused bytes of the old block are not carried over.
  AddPart to{};
  for (int i = 0; i < kAddPartRows; ++i) {
    WidenShortString(from.ConFormula[i], to.ConFormula[i]);
    WidenShortString(from.FormFormula[i], to.FormFormula[i]);
    WidenShortString(from.BarFormula[i], to.BarFormula[i]);
    WidenShortString(from.ConTimes[i], to.ConTimes[i]);
    WidenShortString(from.FormTimes[i], to.FormTimes[i]);
    WidenShortString(from.BarCount[i], to.BarCount[i]);
    to.BarDia[i] = from.BarDia[i];
  }
  return to;
}

// One list of a kind: all records of the old file, or per floor for the
// per-floor kinds. Gives false when the old file is missing.
template <class Old, class New, class Convert>
bool ConvertList(const std::string& workDir, const char* oldName, const char* newName,
                 const std::vector<std::size_t>& countIndexes, std::vector<std::int32_t>& counts,
                 const std::string& countsPath, Convert convert) {
  const std::string from = PathIn(workDir, oldName);
  if (!fs::FileExists(from)) return false;
  fs::ByteReader r = fs::ByteReader::FromFile(from);
  std::vector<New> out;
  // The reader moves forward through the file, so the indexes must come in the order in which
  // their groups lie in it. Counts of 2 and 3 take records 0 and 1 for the first index, then 2 to
  // 4 for the second.
  for (std::size_t index : countIndexes) {
    const std::size_t n = RecordCount(counts, index, countsPath);
    for (const Old& old : r.ReadRecords<Old>(n)) out.push_back(convert(old));
  }
  // Written after the last record is converted, so a read that throws leaves this kind's new file
  // unwritten.
  fs::WriteBareFile(PathIn(workDir, newName), out);
  return true;
}

}  // namespace

TFootingLstRec ConvertFootingGen1(const TFootingLstRecGen1& old) {
  TFootingLstRec rec{};
  rec.Name = old.Name;
  rec.Shape = old.Shape;
  // 14 floats, 56 bytes, go in one piece to SizeX and the fields behind it; the six bar rows
  // follow as 6 × 28 = 168 bytes.
  PutBytes(rec, offsetof(TFootingLstRec, SizeX), old.Values12, sizeof(old.Values12));
  PutBytes(rec, offsetof(TFootingLstRec, BaseBarX), old.Bars, sizeof(old.Bars));
  rec.BelowKind = old.BelowKind;
  rec.GravelBed = old.GravelBed;
  rec.Rubble = old.Rubble;
  rec.CalcConcrete = old.CalcConcrete;
  rec.CalcForm = old.CalcForm;
  rec.CalcSoil = old.CalcSoil;
  rec.FormKind = old.FormKind;
  // First-generation records hold no concrete kind, so all five conversions set it to 0.
  rec.ConcreteKind = 0;
  rec.AddPart = ConvertAddPart<TFootingAddPart>(old.AddPart);
  return rec;
}

TColumnLstRec ConvertColumnGen1(const TColumnLstRecGen1& old) {
  TColumnLstRec rec{};
  rec.Name = old.Name;
  rec.Shape = old.Shape;
  rec.SizeX = old.SizeX;
  rec.SizeY = old.SizeY;
  rec.SizeZ = old.SizeZ;
  rec.HoopX = old.HoopX;
  rec.HoopY = old.HoopY;
  // Nine rows in one copy, 252 bytes from MainBarA on. Old and current column records differ in
  // their offsets, so the fields behind the rows are assigned by name and find their new places
  // that way.
  PutBytes(rec, offsetof(TColumnLstRec, MainBarA), old.Bars, sizeof(old.Bars));
  // The pedestal hoop row is new; it starts as the G hoop row (row 5).
  rec.PedestalHoopBar = old.Bars[5];
  rec.BCHaba = 0;
  rec.HoopShape = old.HoopShape;
  rec.CalcConcrete = old.CalcConcrete;
  rec.CalcForm = old.CalcForm;
  rec.FormKind = old.FormKind;
  rec.ConcreteKind = 0;
  rec.AddPart = ConvertAddPart<TLstAddPart>(old.AddPart);
  return rec;
}

TGirderLstRec ConvertGirderGen1(const TGirderLstRecGen1& old) {
  TGirderLstRec rec{};
  rec.Name = old.Name;
  // The haunch texts split the numbers into two runs: 5 floats from WidthA on and 8 floats from
  // WidthB on. One copy across both would need the text fields to match byte for byte as well.
  PutBytes(rec, offsetof(TGirderLstRec, WidthA), old.Values8, sizeof(old.Values8));
  rec.HaunchA = old.HaunchA;
  PutBytes(rec, offsetof(TGirderLstRec, WidthB), old.Values40, sizeof(old.Values40));
  rec.HaunchC = old.HaunchC;
  PutBytes(rec, offsetof(TGirderLstRec, TopBarA), old.Bars, sizeof(old.Bars));
  rec.StrShape = old.StrShape;
  rec.BelowKind = old.BelowKind;
  rec.GravelBed = old.GravelBed;
  rec.CalcConcrete = old.CalcConcrete;
  rec.CalcForm = old.CalcForm;
  rec.CalcSoil = old.CalcSoil;
  rec.FormKind = old.FormKind;
  rec.ConcreteKind = 0;
  rec.AddPart = ConvertAddPart<TLstAddPart>(old.AddPart);
  return rec;
}

TSlabLstRec ConvertSlabGen1(const TSlabLstRecGen1& old, bool matSlab) {
  TSlabLstRec rec{};
  rec.Name = old.Name;
  rec.Thickness = old.Thickness;
  // 14 rows of 28 bytes, 392 in all. Rows 2, 5, 8 and 11 among them are the ones
  // DefaultVoidSlabRecord reads later as the zone-3 rows.
  PutBytes(rec, offsetof(TSlabLstRec, ShortTop1), old.Bars, sizeof(old.Bars));
  rec.Mochi = old.Mochi;
  rec.BendShort = old.BendShort;
  rec.BendLong = old.BendLong;
  rec.BendShortRev = old.BendShortRev;
  rec.BendLongRev = old.BendLongRev;
  rec.BelowKind = old.BelowKind;
  rec.GravelBed = old.GravelBed;
  rec.CalcConcrete = old.CalcConcrete;
  rec.CalcForm = old.CalcForm;
  rec.CalcSoil = matSlab ? 0 : old.CalcSoil;
  rec.FormKind = old.FormKind;
  rec.ConcreteKind = 0;
  rec.AddPart = ConvertAddPart<TLstAddPart>(old.AddPart);
  return rec;
}

TWallLstRec ConvertWallGen1(const TWallLstRecGen1& old) {
  TWallLstRec rec{};
  rec.Name = old.Name;
  rec.ThickTop = old.ThickTop;
  rec.ThickBottom = old.ThickBottom;
  rec.TaperHeight = old.TaperHeight;
  PutBytes(rec, offsetof(TWallLstRec, VertOuter), old.Bars, sizeof(old.Bars));
  rec.Layers = old.Layers;
  rec.BelowKind = old.BelowKind;
  rec.GravelBed = old.GravelBed;
  rec.CalcConcrete = old.CalcConcrete;
  rec.CalcForm = old.CalcForm;
  rec.CalcSoil = old.CalcSoil;
  rec.FormKind = old.FormKind;
  rec.ConcreteKind = 0;
  rec.AddPart = ConvertAddPart<TLstAddPart>(old.AddPart);
  return rec;
}

void ConvertLstFiles(const std::string& workDir, std::int32_t floorCount) {
  // The new counts file doubles as the mark of a finished run. While it is missing, the whole
  // conversion starts over from the old files.
  if (fs::FileExists(PathIn(workDir, "SecNumLstNew.vrn")) || !fs::FileExists(PathIn(workDir, "SecNumLst.vrn")))
    return;
  const std::string countsPath = PathIn(workDir, "SecNumLst.vrn");
  std::vector<std::int32_t> counts = ReadCountsTable(countsPath, kCountsSize);
  const std::int32_t last = floorCount < kMaxListFloors ? floorCount : kMaxListFloors;

  std::vector<std::size_t> columnFloors, girderFloors;
  // Column counts lie at index f and start at floor 2; girder counts lie at kCountGirderBase + f
  // and start at floor 1. A `last` of 3 gives columns 2 and 3, and girders base + 1 to base + 3.
  for (std::int32_t f = 2; f <= last; ++f) columnFloors.push_back(static_cast<std::size_t>(f));
  for (std::int32_t f = 1; f <= last; ++f) girderFloors.push_back(static_cast<std::size_t>(kCountGirderBase + f));

  // A kind without its old file gets no new file; its counts become 0 so the
  // new counts never promise records that no file holds.
  auto clearCounts = [&](const std::vector<std::size_t>& indexes) {
    for (std::size_t i : indexes) counts[i] = 0;
  };
  if (!ConvertList<TFootingLstRecGen1, TFootingLstRec>(workDir, "FootingLst.vrn", "FootingLstNew.vrn",
                                                       {kCountFooting}, counts, countsPath, ConvertFootingGen1))
    clearCounts({kCountFooting});
  if (!ConvertList<TColumnLstRecGen1, TColumnLstRec>(workDir, "ColumnLst.vrn", "ColumnLstNew.vrn", columnFloors,
                                                     counts, countsPath, ConvertColumnGen1))
    clearCounts(columnFloors);
  if (!ConvertList<TGirderLstRecGen1, TGirderLstRec>(workDir, "GirderLst.vrn", "GirderLstNew.vrn", girderFloors,
                                                     counts, countsPath, ConvertGirderGen1))
    clearCounts(girderFloors);
  // Mat slabs and slabs share both record types, so the lambda tells ConvertSlabGen1 which of the
  // two it gets.
  if (!ConvertList<TSlabLstRecGen1, TSlabLstRec>(workDir, "RPlateLst.vrn", "RPlateLstNew.vrn", {kCountRPlate}, counts,
                                                 countsPath,
                                                 [](const TSlabLstRecGen1& o) { return ConvertSlabGen1(o, true); }))
    clearCounts({kCountRPlate});
  if (!ConvertList<TSlabLstRecGen1, TSlabLstRec>(workDir, "SlabLst.vrn", "SlabLstNew.vrn", {kCountSlab}, counts,
                                                 countsPath,
                                                 [](const TSlabLstRecGen1& o) { return ConvertSlabGen1(o, false); }))
    clearCounts({kCountSlab});
  if (!ConvertList<TWallLstRecGen1, TWallLstRec>(workDir, "WallLst.vrn", "WallLstNew.vrn", {kCountWall}, counts,
                                                 countsPath, ConvertWallGen1))
    clearCounts({kCountWall});

  // Has to stay the last write: if it came earlier, an error in a later list would leave a folder
  // that looks converted, and the test at the top would skip the rest on the next run.
  WriteCountsTable(PathIn(workDir, "SecNumLstNew.vrn"), counts);
}

}  // namespace vorn
