/*
 * Carries one floor between the model's fixed arrays and its file, with TFszFile in between, whose
 * vector sizes stand for the model's separate counts. Loading runs ReadFszFile and then
 * FszDataToModel; saving runs FszDataFromModel and then WriteFszFile. Reader and writer must go
 * through the blocks in the same order, because the file is read strictly in sequence. Limits are
 * enforced while reading and while collecting from the model, not while copying into it.
 */
#include "plan/model/fsz_file.h"

#include <algorithm>

#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

std::string FloorFilePath(const std::string& workDir, const char* stem, std::int32_t floor) {
  return pfs::JoinPath(workDir, std::string(stem) + std::to_string(floor) + ".vrn");
}

namespace {

// Per-row counts (int32 each, 0 ... capacity), then the rows' records.
template <class T>
std::vector<std::vector<T>> ReadRows(pfs::ByteReader& r, std::int32_t rows) {
  // With counts 2, 0, 3 the file holds five records in a row; the first two go to row 0, row 1
  // stays an empty vector and the last three go to row 2.
  std::vector<std::int32_t> counts(static_cast<std::size_t>(rows));
  for (auto& c : counts) c = r.ReadCount(kFszSegmentCapacity);
  std::vector<std::vector<T>> out;
  out.reserve(counts.size());
  for (std::int32_t c : counts) out.push_back(r.ReadRecords<T>(static_cast<std::size_t>(c)));
  return out;
}

template <class T>
void WriteRows(pfs::ByteWriter& w, const std::vector<std::vector<T>>& rows) {
  // The number of rows is written here, whereas ReadRows expects its caller to have read it
  // already.
  w.WriteInt32(static_cast<std::int32_t>(rows.size()));
  for (const auto& row : rows) w.WriteInt32(static_cast<std::int32_t>(row.size()));
  for (const auto& row : rows) w.WriteRecords(row);
}

}  // namespace

TFszFile ReadFszFile(const std::string& path) {
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  TFszFile d;
  d.Nodes = r.ReadCounted<TFszColumnRec>(kFszNodeCapacity);
  std::int32_t rows = r.ReadCount(kFszLineCapacity);
  d.Members = ReadRows<TFszGBWRec>(r, rows);
  d.RPlates = r.ReadCounted<TFszSlabRec>(kFszRegionCapacity);
  d.Slabs = r.ReadCounted<TFszSlabRec>(kFszRegionCapacity);
  d.Points = r.ReadCounted<TGridPointRec>(kFszNodeCapacity);
  std::int32_t lines = r.ReadCount(kFszLineCapacity);
  d.Lines = ReadRows<TFszLineRec>(r, lines);
  // The names carry no count of their own; their number is the line count read above.
  d.LineNames = r.ReadRecords<ShortString<6>>(static_cast<std::size_t>(lines));
  r.ExpectEnd();
  return d;
}

std::vector<TFszColumnRec> ReadFszNodes(const std::string& path) {
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  return r.ReadCounted<TFszColumnRec>(kFszNodeCapacity);
}

void WriteFszFile(const std::string& path, const TFszFile& d) {
  pfs::ByteWriter w;
  w.WriteCounted(d.Nodes);
  WriteRows(w, d.Members);
  w.WriteCounted(d.RPlates);
  w.WriteCounted(d.Slabs);
  w.WriteCounted(d.Points);
  WriteRows(w, d.Lines);
  // Written without a count, so there must be exactly one name per line or the file cannot be read
  // back.
  w.WriteRecords(d.LineNames);
  w.Save(path);
}

void WriteFszSnapshot(const TFszModel& m) {
  const TFszFile d = FszDataFromModel(m);
  pfs::ByteWriter w;
  w.WriteCounted(d.Nodes);
  WriteRows(w, d.Members);
  w.Save(pfs::JoinPath(m.WorkDir, "Fsz.vrn"));
}

// Counts are clamped to the array capacities, so a count out of range cannot make the copy run
// past an array.
TFszFile FszDataFromModel(const TFszModel& m) {
  TFszFile d;
  d.Nodes.assign(m.Column, m.Column + std::clamp(m.ColumnCount, 0, kFszNodeCapacity));
  const int rows = std::clamp(m.GBWGroupnumber, 0, kFszLineCapacity);
  d.Members.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    d.Members[i].assign(m.GBW[i], m.GBW[i] + std::clamp(m.GBWMemberNum[i], 0, kFszSegmentCapacity));
  }
  // A stale count is negative and clamps to 0: 12 regions marked stale are held as -9988 and would
  // be saved as none. The real count has to be restored before this call.
  d.RPlates.assign(m.RPlateRegion, m.RPlateRegion + std::clamp(m.RPlateCount, 0, kFszRegionCapacity));
  d.Slabs.assign(m.SlabRegion, m.SlabRegion + std::clamp(m.SlabCount, 0, kFszRegionCapacity));
  d.Points.assign(m.Points, m.Points + std::clamp(m.PointCount, 0, kFszNodeCapacity));
  const int lines = std::clamp(m.LineCount, 0, kFszLineCapacity);
  d.Lines.resize(static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i) {
    d.Lines[i].assign(m.Line[i], m.Line[i] + std::clamp(m.LineSegCount[i], 0, kFszSegmentCapacity));
  }
  // Uses the clamped line count, which keeps names and lines equal in number as the file layout
  // requires.
  d.LineNames.assign(m.LineNames, m.LineNames + lines);
  return d;
}

// Nothing is checked against the capacities here, so the data must already fit, as data from
// ReadFszFile does. Slots beyond the new counts keep their old contents.
void FszDataToModel(const TFszFile& d, TFszModel& m) {
  m.ColumnCount = static_cast<std::int32_t>(d.Nodes.size());
  std::copy(d.Nodes.begin(), d.Nodes.end(), m.Column);
  m.GBWGroupnumber = static_cast<std::int32_t>(d.Members.size());
  for (std::size_t i = 0; i < d.Members.size(); ++i) {
    m.GBWMemberNum[i] = static_cast<std::int32_t>(d.Members[i].size());
    std::copy(d.Members[i].begin(), d.Members[i].end(), m.GBW[i]);
  }
  m.RPlateCount = static_cast<std::int32_t>(d.RPlates.size());
  std::copy(d.RPlates.begin(), d.RPlates.end(), m.RPlateRegion);
  m.SlabCount = static_cast<std::int32_t>(d.Slabs.size());
  std::copy(d.Slabs.begin(), d.Slabs.end(), m.SlabRegion);
  m.PointCount = static_cast<std::int32_t>(d.Points.size());
  std::copy(d.Points.begin(), d.Points.end(), m.Points);
  m.LineCount = static_cast<std::int32_t>(d.Lines.size());
  for (std::size_t i = 0; i < d.Lines.size(); ++i) {
    m.LineSegCount[i] = static_cast<std::int32_t>(d.Lines[i].size());
    std::copy(d.Lines[i].begin(), d.Lines[i].end(), m.Line[i]);
  }
  std::copy(d.LineNames.begin(), d.LineNames.end(), m.LineNames);
}

}  // namespace vorn
