/*
 * Loads and saves the grid model as one flat binary image whose layout is set by the order of the
 * calls. Read fills a heap copy of the model, bounding each count before the records it sizes, and
 * assigns the copy back at the end. Bytes emits the same sequence, and Write saves what Bytes
 * returns. A change to the order or size of a field in Read has to be made in Bytes too, or saved
 * grids no longer load.
 */
#include "grid/grid_file.h"

#include <algorithm>
#include <memory>

#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

std::string TooLargeMessage(std::string_view path) {
  return "ファイル「" + fs::ExtractFileName(path) + "」の通り芯の数が上限を超えています。";
}

// The counts that size the file, checked against the tables.
bool CountsFit(const TGridModel& m) {
  if (m.XLineCount < 0 || m.YLineCount < 0) return false;
  // The name tables hold XLineCount + 1 and YLineCount + 1 entries.
  if (m.XLineCount >= kGridMaxNames || m.YLineCount >= kGridMaxNames) return false;
  // Widening to 64 bits before multiplying keeps the product from wrapping, whatever the two
  // counts are.
  if (static_cast<long long>(m.XLineCount) * m.YLineCount > kGridMaxPoints) return false;
  if (m.PointCount < 0 || m.PointCount > kGridMaxPoints) return false;
  if (m.StreetCount < 0 || m.StreetCount > kGridMaxStreets) return false;
  // StreetCount has passed its own bound by now, so s stays inside StreetItemCounts.
  for (std::int32_t s = 0; s < m.StreetCount; ++s) {
    if (m.StreetItemCounts[s] < 0 || m.StreetItemCounts[s] > kGridMaxItems) return false;
  }
  return true;
}

}  // namespace

GridResult TGridFile::Read(std::string_view path, TGridModel& model) {
  // Read into a copy so that a refused file leaves the model untouched.
  auto m = std::make_unique<TGridModel>(model);
  try {
    fs::ByteReader r = fs::ByteReader::FromFile(path);
    m->XLineCount = r.ReadInt32();
    m->YLineCount = r.ReadInt32();
    m->PointCount = r.ReadCount(kGridMaxPoints);
    // The line counts were read without a limit, so they are checked here, before their product
    // sizes a read into BasePoints.
    if (m->XLineCount < 0 || m->YLineCount < 0 || m->XLineCount >= kGridMaxNames ||
        m->YLineCount >= kGridMaxNames ||
        static_cast<long long>(m->XLineCount) * m->YLineCount > kGridMaxPoints) {
      r.Fail(TooLargeMessage(path));
    }
    const std::size_t lattice = static_cast<std::size_t>(m->XLineCount) * m->YLineCount;
    r.ReadBytes(m->BasePoints, lattice * sizeof(TGridBaseRec));
    r.ReadBytes(m->Points, static_cast<std::size_t>(m->PointCount) * sizeof(TGridPointRec));
    m->StreetCount = r.ReadCount(kGridMaxStreets);
    // The file holds the item counts of all streets ahead of the first item, hence two loops. With
    // counts 2 and 3, the second loop reads 2 records into street 0 and 3 into street 1.
    for (std::int32_t s = 0; s < m->StreetCount; ++s) m->StreetItemCounts[s] = r.ReadCount(kGridMaxItems);
    for (std::int32_t s = 0; s < m->StreetCount; ++s) {
      r.ReadBytes(m->StreetItems[s], static_cast<std::size_t>(m->StreetItemCounts[s]) * sizeof(TGridLineRec));
    }
    r.ReadBytes(m->StreetNames, static_cast<std::size_t>(m->StreetCount) * sizeof(GridName));
    r.ReadBytes(m->XSpans, static_cast<std::size_t>(m->XLineCount) * sizeof(float));
    r.ReadBytes(m->YSpans, static_cast<std::size_t>(m->YLineCount) * sizeof(float));
    r.ReadBytes(m->XNames, static_cast<std::size_t>(m->XLineCount + 1) * sizeof(GridName));
    r.ReadBytes(m->YNames, static_cast<std::size_t>(m->YLineCount + 1) * sizeof(GridName));
    // The reserved int32 follows; nothing may lie behind it.
    if (r.Remaining() > sizeof(std::int32_t)) {
      r.Skip(sizeof(std::int32_t));
      r.ExpectEnd();
    }
  } catch (const fs::RecordFileError& e) {
    return GridResult::Refuse(e.what());
  }
  m->GridEstablished = true;
  model = *m;
  return GridResult::Ok();
}

std::string TGridFile::Bytes(const TGridModel& m) {
  if (!CountsFit(m)) throw fs::RecordFileError(kGridFileName, TooLargeMessage(kGridFileName));
  fs::ByteWriter w;
  w.WriteInt32(m.XLineCount);
  w.WriteInt32(m.YLineCount);
  w.WriteInt32(m.PointCount);
  w.WriteRecords(m.BasePoints, static_cast<std::size_t>(m.XLineCount) * m.YLineCount);
  w.WriteRecords(m.Points, static_cast<std::size_t>(m.PointCount));
  w.WriteInt32(m.StreetCount);
  w.WriteRecords(m.StreetItemCounts, static_cast<std::size_t>(m.StreetCount));
  for (std::int32_t s = 0; s < m.StreetCount; ++s) {
    w.WriteRecords(m.StreetItems[s], static_cast<std::size_t>(m.StreetItemCounts[s]));
  }
  w.WriteRecords(m.StreetNames, static_cast<std::size_t>(m.StreetCount));
  w.WriteRecords(m.XSpans, static_cast<std::size_t>(m.XLineCount));
  w.WriteRecords(m.YSpans, static_cast<std::size_t>(m.YLineCount));
  w.WriteRecords(m.XNames, static_cast<std::size_t>(m.XLineCount) + 1);
  w.WriteRecords(m.YNames, static_cast<std::size_t>(m.YLineCount) + 1);
  w.WriteInt32(0);
  return w.bytes();
}

void TGridFile::Write(std::string_view path, const TGridModel& model) {
  // Bytes makes the same check but can only name kGridFileName; checking here first puts the real
  // path in the error.
  if (!CountsFit(model)) throw fs::RecordFileError(std::string(path), TooLargeMessage(path));
  fs::ByteWriter w;
  const std::string bytes = Bytes(model);
  w.WriteBytes(bytes.data(), bytes.size());
  w.Save(path);
}

}  // namespace vorn
