#include "platform/db/paradox_file.h"

#include "platform/db/pxlib.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/db_error.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn::platform::db {

namespace {

void IgnorePxMessage(pxdoc_t*, int, const char*, void*) {}

struct PxDocDeleter {
  void operator()(pxdoc_t* doc) const {
    PX_close(doc);
    PX_delete(doc);
  }
};
using PxDoc = std::unique_ptr<pxdoc_t, PxDocDeleter>;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using CFile = std::unique_ptr<FILE, FileCloser>;

PxDoc NewDoc() {
  PX_boot();
  return PxDoc(PX_new2(IgnorePxMessage, nullptr, nullptr, nullptr));
}

std::string Quoted(std::string_view path) { return "「" + std::string(path) + "」"; }

[[noreturn]] void Damaged(std::string_view path) {
  throw EDatabaseError("テーブル" + Quoted(path) + "は壊れているか、Paradox の表ではありません。");
}

unsigned Word(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// The fixed part of the file header, checked against the file's length
// before pxlib reads anything: a cut file stops here.
void CheckHeader(const std::string& bytes, std::string_view path) {
  constexpr std::size_t kFixedHeader = 0x58;
  if (bytes.size() < kFixedHeader) Damaged(path);
  const unsigned recordSize = Word(bytes, 0x00);
  const unsigned headerSize = Word(bytes, 0x02);
  const unsigned fileType = static_cast<unsigned char>(bytes[0x04]);
  const unsigned blockKb = static_cast<unsigned char>(bytes[0x05]);
  const unsigned fileBlocks = Word(bytes, 0x0C);
  const bool dataFile = fileType == pxfFileTypIndexDB || fileType == pxfFileTypNonIndexDB;
  const bool blockSizeKnown =
      blockKb == 1 || blockKb == 2 || blockKb == 3 || blockKb == 4 || blockKb == 8 || blockKb == 16 || blockKb == 32;
  if (!dataFile || !blockSizeKnown || recordSize == 0 || headerSize < kFixedHeader ||
      headerSize + static_cast<std::size_t>(fileBlocks) * blockKb * 1024 > bytes.size())
    Damaged(path);
}

TFieldType TypeOf(int pxType) {
  switch (pxType) {
    case pxfAlpha:
      return TFieldType::ftString;
    case pxfLong:
    case pxfShort:
    case pxfAutoInc:
      return TFieldType::ftInteger;
    case pxfNumber:
    case pxfCurrency:
      return TFieldType::ftFloat;
    default:
      return TFieldType::ftUnknown;
  }
}

// The table name the file's header carries: the file name without its folder.
std::string HeaderTableName(std::string_view path) { return fs::ExtractFileName(path); }

}  // namespace

TTableImage ReadTableFile(std::string_view path) {
  std::optional<std::string> bytes = fs::ReadFile(path);
  if (!bytes) throw EDatabaseError("テーブル" + Quoted(path) + "を開けません。");
  CheckHeader(*bytes, path);

  // pxlib reads from the bytes in memory: a block list that points past the
  // end meets the end of this stream, never other memory.
  CFile stream(fmemopen(bytes->data(), bytes->size(), "rb"));
  if (!stream) throw EDatabaseError("テーブル" + Quoted(path) + "を開けません。");
  PxDoc doc = NewDoc();
  if (!doc || PX_open_fp(doc.get(), stream.get()) < 0) Damaged(path);

  TTableImage image;
  const int count = PX_get_num_fields(doc.get());
  pxfield_t* fields = PX_get_fields(doc.get());
  if (count <= 0 || !fields) Damaged(path);
  int offset = 0;
  for (int i = 0; i < count; ++i) {
    TFileField f;
    f.Name = fields[i].px_fname ? fields[i].px_fname : "";
    f.PxType = static_cast<unsigned char>(fields[i].px_ftype);
    f.Size = fields[i].px_flen;
    f.Offset = offset;
    f.DataType = TypeOf(f.PxType);
    if (f.Size <= 0) Damaged(path);
    offset += f.Size;
    image.Fields.push_back(f);
  }
  image.RecordSize = PX_get_recordsize(doc.get());
  if (image.RecordSize != offset) Damaged(path);

  const int records = PX_get_num_records(doc.get());
  if (records < 0) Damaged(path);
  image.Records.resize(static_cast<std::size_t>(records) * image.RecordSize);
  for (int i = 0; i < records; ++i)
    if (!PX_get_record(doc.get(), i, image.Record(i))) Damaged(path);
  return image;
}

namespace {

// Writes the records as a keyed table into `file`; false when pxlib refuses.
bool WriteKeyedTable(FILE* file, std::string_view path, const TTableImage& image,
                     const std::vector<std::uint32_t>& order) {
  PxDoc doc = NewDoc();
  if (!doc) return false;
  const int count = static_cast<int>(image.Fields.size());
  // pxlib takes the field array and frees it with its own allocator.
  auto* fields = static_cast<pxfield_t*>(doc->malloc(doc.get(), sizeof(pxfield_t) * count, "fields"));
  if (!fields) return false;
  for (int i = 0; i < count; ++i) {
    fields[i].px_fname = PX_strdup(doc.get(), image.Fields[i].Name.c_str());
    fields[i].px_ftype = static_cast<char>(image.Fields[i].PxType);
    fields[i].px_flen = image.Fields[i].Size;
    fields[i].px_fdc = 0;
  }
  if (PX_create_fp(doc.get(), fields, count, file, pxfFileTypIndexDB) < 0) return false;
  if (PX_set_value(doc.get(), "numprimkeys", 1) < 0) return false;
  if (PX_set_value(doc.get(), "codepage", 932) < 0) return false;
  if (PX_set_tablename(doc.get(), HeaderTableName(path).c_str()) < 0) return false;
  std::vector<char> record(image.RecordSize);
  int position = 0;
  for (std::uint32_t i : order) {
    std::memcpy(record.data(), image.Record(i), image.RecordSize);
    if (PX_put_recordn(doc.get(), record.data(), position++) < 0) return false;
  }
  doc.reset();  // PX_close writes the header
  return std::fflush(file) == 0;
}

// Builds the file in an anonymous temporary file, then replaces the target
// in one rename.
bool WriteTable(std::string_view path, const TTableImage& image, const std::vector<std::uint32_t>& order) {
  CFile file(std::tmpfile());
  if (!file || !WriteKeyedTable(file.get(), path, image, order)) return false;
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file.get());
  if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  return fs::WriteFileAtomic(path, bytes);
}

}  // namespace

void WriteTableFile(std::string_view path, const TTableImage& image, const std::vector<std::uint32_t>& order) {
  if (!WriteTable(path, image, order)) throw EDatabaseError("テーブル" + Quoted(path) + "を書き込めません。");
}

bool CreateTableFile(std::string_view path, const std::vector<TFieldDef>& fields) {
  if (fs::FileExists(path)) return false;
  TTableImage image;
  try {
    image.Fields = FileFieldsOf(fields);
  } catch (const EDatabaseError&) {
    return false;
  }
  image.RecordSize = image.Fields.back().Offset + image.Fields.back().Size;
  return WriteTable(path, image, {});
}

}  // namespace vorn::platform::db
