#include "platform/db/paradox_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/db/db_error.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/text/cp932.h"

namespace vorn::platform::db {

namespace {

// The file header: a fixed part, for format versions 4.0 and later an
// extended part, then the field types and sizes, the table name and the field
// names. Data blocks of 1 to 32 KB follow the header, numbered from 1; each
// starts with the numbers of the next and the previous block of the table's
// chain and the offset of its last record.
constexpr std::size_t kFixedHeader = 0x58;
constexpr std::size_t kExtendedHeader = 0x78;
constexpr std::size_t kBlockHead = 6;
constexpr std::size_t kHeaderUnit = 0x800;
constexpr int kFileTypeKeyed = 0;
constexpr int kFileTypeUnkeyed = 2;
constexpr unsigned kVersion7 = 0x0C;
constexpr std::size_t kTableNameV7 = 261;
constexpr std::size_t kTableNameOld = 79;
constexpr char kSortOrder[] = "ANSIINTL";
constexpr unsigned kCodePage = 932;
constexpr std::size_t kMaxBlocks = 0xFFFF;

std::string Quoted(std::string_view path) { return "「" + std::string(path) + "」"; }

[[noreturn]] void Damaged(std::string_view path) {
  throw EDatabaseError("テーブル" + Quoted(path) + "は壊れているか、Paradox の表ではありません。");
}

// Little-endian values of the header and the block heads, read only after
// the caller checked that they lie inside the bytes.
unsigned Byte(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
unsigned Word(const std::string& b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Long(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(Word(b, at)) | static_cast<std::uint32_t>(Word(b, at + 2)) << 16;
}

void PutWord(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

bool KnownBlockSize(unsigned kb) { return kb == 1 || kb == 2 || kb == 3 || kb == 4 || kb == 8 || kb == 16 || kb == 32; }

// What the header says, checked against the file's length.
struct THeader {
  std::size_t recordSize = 0;
  std::size_t headerSize = 0;
  std::size_t blockSize = 0;
  std::size_t records = 0;
  std::size_t fileBlocks = 0;
  std::size_t firstBlock = 0;
};

THeader ParseHeader(const std::string& bytes, std::string_view path, TTableImage& image) {
  if (bytes.size() < kFixedHeader) Damaged(path);
  THeader h;
  h.recordSize = Word(bytes, 0x00);
  h.headerSize = Word(bytes, 0x02);
  const int fileType = static_cast<int>(Byte(bytes, 0x04));
  const unsigned blockKb = Byte(bytes, 0x05);
  h.records = Long(bytes, 0x06);
  h.fileBlocks = Word(bytes, 0x0C);
  h.firstBlock = Word(bytes, 0x0E);
  const std::size_t fieldCount = Word(bytes, 0x21);
  const unsigned version = Byte(bytes, 0x39);

  if ((fileType != kFileTypeKeyed && fileType != kFileTypeUnkeyed) || !KnownBlockSize(blockKb) ||
      h.recordSize == 0 || h.headerSize < kFixedHeader || h.headerSize > bytes.size() || fieldCount == 0)
    Damaged(path);
  h.blockSize = blockKb * std::size_t{1024};
  if (h.recordSize + kBlockHead > h.blockSize) Damaged(path);
  // The blocks the header counts must be in the file, and the records it
  // counts must fit those blocks: a count the file cannot hold is refused
  // before anything is allocated for it.
  if (h.fileBlocks > (bytes.size() - h.headerSize) / h.blockSize) Damaged(path);
  const std::size_t perBlock = (h.blockSize - kBlockHead) / h.recordSize;
  if (h.records > h.fileBlocks * perBlock) Damaged(path);

  // Field types and sizes, the table name's and the field names' pointers,
  // the table name, then the field names, each ended by a zero byte.
  std::size_t at = version >= 5 ? kExtendedHeader : kFixedHeader;
  const std::size_t tableNameSize = version >= kVersion7 ? kTableNameV7 : kTableNameOld;
  const std::size_t namesAt = at + 2 * fieldCount + 4 + 4 * fieldCount + tableNameSize;
  if (namesAt > h.headerSize) Damaged(path);
  std::size_t nameAt = namesAt;
  std::size_t offset = 0;
  image.Fields.reserve(fieldCount);
  for (std::size_t i = 0; i < fieldCount; ++i, at += 2) {
    TFileField f;
    f.PxType = static_cast<int>(Byte(bytes, at));
    f.Size = static_cast<int>(Byte(bytes, at + 1));
    f.DataType = FieldTypeOf(f.PxType);
    f.Offset = static_cast<int>(offset);
    const std::size_t end = bytes.find('\0', nameAt);
    if (f.Size <= 0 || end == std::string::npos || end >= h.headerSize) Damaged(path);
    f.Name = bytes.substr(nameAt, end - nameAt);
    nameAt = end + 1;
    // A number field of another width than its type's would be read wrong.
    if ((f.DataType == TFieldType::ftFloat && f.Size != 8) ||
        (f.DataType == TFieldType::ftInteger && f.Size != (f.PxType == kPxShort ? 2 : 4)))
      Damaged(path);
    offset += static_cast<std::size_t>(f.Size);
    image.Fields.push_back(std::move(f));
  }
  if (offset != h.recordSize) Damaged(path);
  image.RecordSize = static_cast<int>(h.recordSize);
  return h;
}

// Follows the block chain from the first block and copies its records. A
// chain that leaves the file's blocks, meets a block twice or holds another
// number of records than the header counts is refused.
void ReadBlocks(const std::string& bytes, const THeader& h, std::string_view path, TTableImage& image) {
  const std::size_t perBlock = (h.blockSize - kBlockHead) / h.recordSize;
  image.Records.reserve(h.records * h.recordSize);
  std::vector<bool> seen(h.fileBlocks + 1, false);
  std::size_t block = h.firstBlock;
  std::size_t records = 0;
  while (block != 0) {
    if (block > h.fileBlocks || seen[block]) Damaged(path);
    seen[block] = true;
    const std::size_t at = h.headerSize + (block - 1) * h.blockSize;
    const std::size_t next = Word(bytes, at);
    const int lastOffset = static_cast<std::int16_t>(Word(bytes, at + 4));
    std::size_t count = 0;
    if (lastOffset >= 0) {
      if (static_cast<std::size_t>(lastOffset) % h.recordSize != 0) Damaged(path);
      count = static_cast<std::size_t>(lastOffset) / h.recordSize + 1;
    }
    if (count > perBlock || records + count > h.records) Damaged(path);
    const char* first = bytes.data() + at + kBlockHead;
    image.Records.insert(image.Records.end(), first, first + count * h.recordSize);
    records += count;
    block = next;
  }
  if (records != h.records) Damaged(path);
}

// The header as the format's other writers lay it out, for the fields and
// the count of records and blocks; the values that those writers fill from
// their memory (pointers, the time of writing) are zero here, so the same
// table always gives the same bytes.
std::string BuildHeader(const TTableImage& image, std::size_t records, std::size_t blocks, unsigned blockKb,
                        std::string_view tableName) {
  const std::size_t fieldCount = image.Fields.size();
  std::size_t namesSize = 0;
  for (const TFileField& f : image.Fields) namesSize += f.Name.size() + 1;
  const std::size_t fieldInfoAt = kExtendedHeader;
  const std::size_t tableNameAt = fieldInfoAt + 2 * fieldCount + 4 + 4 * fieldCount;
  const std::size_t namesAt = tableNameAt + kTableNameV7;
  const std::size_t numbersAt = namesAt + namesSize;
  const std::size_t sortOrderAt = numbersAt + 2 * fieldCount;
  const std::size_t used = sortOrderAt + sizeof kSortOrder;
  const std::size_t headerSize = (used + kHeaderUnit - 1) / kHeaderUnit * kHeaderUnit;
  if (headerSize > 0xFFFF) throw EDatabaseError("テーブル" + Quoted(tableName) + "のフィールドが多すぎます。");

  std::string h(headerSize, '\0');
  PutWord(h, 0x00, static_cast<unsigned>(image.RecordSize));
  PutWord(h, 0x02, static_cast<unsigned>(headerSize));
  h[0x04] = static_cast<char>(kFileTypeKeyed);
  h[0x05] = static_cast<char>(blockKb);
  PutWord(h, 0x06, static_cast<unsigned>(records & 0xFFFF));
  PutWord(h, 0x08, static_cast<unsigned>(records >> 16));
  PutWord(h, 0x0A, static_cast<unsigned>(blocks));  // blocks in use
  PutWord(h, 0x0C, static_cast<unsigned>(blocks));  // blocks in the file
  PutWord(h, 0x0E, blocks > 0 ? 1u : 0u);           // first block
  PutWord(h, 0x10, static_cast<unsigned>(blocks));  // last block
  h[0x12] = 0x0C;
  PutWord(h, 0x21, static_cast<unsigned>(fieldCount));
  PutWord(h, 0x23, 1);  // primary key fields
  h[0x26] = '\xFF';
  h[0x28] = '\xFF';
  h[0x29] = 0x62;  // sort order
  h[0x2D] = 0x02;
  h[0x2E] = 0x01;
  h[0x39] = static_cast<char>(kVersion7);
  PutWord(h, 0x3A, static_cast<unsigned>(blocks));
  h[0x3E] = 0x1F;
  h[0x3F] = 0x0F;
  PutWord(h, 0x51, static_cast<unsigned>(used));
  h[0x56] = 0x20;
  // Extended header.
  PutWord(h, 0x58, 0x010C);
  PutWord(h, 0x5A, 0x010C);
  PutWord(h, 0x64, static_cast<unsigned>(fieldCount + 1));
  PutWord(h, 0x66, static_cast<unsigned>(numbersAt - kFixedHeader));
  PutWord(h, 0x6A, kCodePage);
  h[0x6C] = 0x01;
  h[0x6D] = 0x01;
  PutWord(h, 0x6E, static_cast<unsigned>(sortOrderAt - kFixedHeader));

  std::size_t at = fieldInfoAt;
  for (const TFileField& f : image.Fields) {
    h[at++] = static_cast<char>(f.PxType);
    h[at++] = static_cast<char>(f.Size);
  }
  const std::string name = text::CutBytes(std::string(tableName), kTableNameV7 - 1);
  std::memcpy(&h[tableNameAt], name.data(), name.size());
  at = namesAt;
  for (const TFileField& f : image.Fields) {
    std::memcpy(&h[at], f.Name.data(), f.Name.size());
    at += f.Name.size() + 1;
  }
  for (std::size_t i = 0; i < fieldCount; ++i) PutWord(h, numbersAt + 2 * i, static_cast<unsigned>(i + 1));
  std::memcpy(&h[sortOrderAt], kSortOrder, sizeof kSortOrder);
  return h;
}

// The block size the format's other writers choose for a record size.
unsigned BlockKbFor(std::size_t recordSize) { return recordSize < 80 ? 2 : recordSize < 140 ? 3 : 16; }

// The table name the file's header carries: the file name without its folder.
std::string HeaderTableName(std::string_view path) { return fs::ExtractFileName(path); }

}  // namespace

TTableImage ParseTableFile(const std::string& bytes, std::string_view path) {
  TTableImage image;
  const THeader header = ParseHeader(bytes, path, image);
  ReadBlocks(bytes, header, path, image);
  return image;
}

TTableImage ReadTableFile(std::string_view path) {
  std::optional<std::string> bytes = fs::ReadFile(path);
  if (!bytes) throw EDatabaseError("テーブル" + Quoted(path) + "を開けません。");
  return ParseTableFile(*bytes, path);
}

std::string BuildTableFile(const TTableImage& image, const std::vector<std::uint32_t>& order,
                           std::string_view tableName) {
  const std::size_t recordSize = static_cast<std::size_t>(image.RecordSize);
  const unsigned blockKb = BlockKbFor(recordSize);
  const std::size_t blockSize = blockKb * std::size_t{1024};
  if (image.Fields.empty() || recordSize == 0 || recordSize + kBlockHead > blockSize)
    throw EDatabaseError("テーブル" + Quoted(tableName) + "のレコードが長すぎます。");
  const std::size_t perBlock = (blockSize - kBlockHead) / recordSize;
  const std::size_t records = order.size();
  const std::size_t blocks = (records + perBlock - 1) / perBlock;
  if (blocks > kMaxBlocks) throw EDatabaseError("テーブル" + Quoted(tableName) + "の行が多すぎます。");

  std::string file = BuildHeader(image, records, blocks, blockKb, tableName);
  const std::size_t headerSize = file.size();
  file.resize(headerSize + blocks * blockSize, '\0');
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t at = headerSize + b * blockSize;
    const std::size_t first = b * perBlock;
    const std::size_t count = std::min(perBlock, records - first);
    PutWord(file, at, b + 1 < blocks ? static_cast<unsigned>(b + 2) : 0u);  // next
    PutWord(file, at + 2, static_cast<unsigned>(b));                        // previous
    PutWord(file, at + 4, static_cast<unsigned>((count - 1) * recordSize));  // last record's offset
    char* out = &file[at + kBlockHead];
    for (std::size_t i = 0; i < count; ++i, out += recordSize)
      std::memcpy(out, image.Record(order[first + i]), recordSize);
  }
  return file;
}

void WriteTableFile(std::string_view path, const TTableImage& image, const std::vector<std::uint32_t>& order) {
  const std::string bytes = BuildTableFile(image, order, HeaderTableName(path));
  fs::ClearWriteError();
  if (!fs::WriteFileAtomic(path, bytes)) {
    std::string message = "テーブル" + Quoted(path) + "を書き込めません。";
    const std::string cause = fs::WriteFailureCause(fs::LastWriteError());
    if (!cause.empty()) message += "\r\n\r\n" + cause;
    throw EDatabaseError(message);
  }
}

bool CreateTableFile(std::string_view path, const std::vector<TFieldDef>& fields) {
  if (fs::FileExists(path)) return false;
  TTableImage image;
  try {
    image.Fields = FileFieldsOf(fields);
    image.RecordSize = image.Fields.back().Offset + image.Fields.back().Size;
    WriteTableFile(path, image, {});
  } catch (const EDatabaseError&) {
    return false;
  }
  return true;
}

}  // namespace vorn::platform::db
