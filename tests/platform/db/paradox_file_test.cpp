// The table files the layer reads and writes itself: held against pxlib, an
// independent reader and writer of the format, and against damaged and
// hostile files, which must be refused (or read as far as they are sound)
// without a crash and without an allocation beyond the file's size.

#include "platform/db/paradox_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/db_error_text.h"
#include "platform/db/paradox_probe.h"
#include "platform/db/table.h"
#include "platform/fs/files.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

// The largest single allocation while a test watches (0 when not watching):
// a reader that trusts a count of its file allocates far more than the file.
namespace {
std::atomic<bool> watchingAllocations{false};
std::atomic<std::size_t> largestAllocation{0};

void* Allocate(std::size_t size) {
  if (watchingAllocations.load(std::memory_order_relaxed)) {
    std::size_t seen = largestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vorn::platform::db {
namespace {

using test::DbErrorOf;
using test::TempFolder;

const std::vector<TFieldDef> kFields{{"ID", TFieldType::ftInteger, 0},
                                     {"Name", TFieldType::ftString, 10},
                                     {"Val", TFieldType::ftFloat, 0}};

// Rows 1..n with texts (half- and full-width) and numbers of both signs,
// some fields left empty.
struct Rows {
  std::vector<std::vector<std::string>> text;  // as pxlib's probe shows them
  TTableImage image;
  std::vector<std::uint32_t> order;
};

Rows MakeRows(int n) {
  Rows r;
  r.image.Fields = FileFieldsOf(kFields);
  r.image.RecordSize = 22;
  const char* names[] = {"abc", "\x92\x6E\x92\x86\x91\xE5\x97\xC0", "", "\xDA\xBA\xB0\xC4\xDE", "0123456789"};
  for (int i = 0; i < n; ++i) {
    const std::size_t rec = r.image.AppendBlank();
    char* p = r.image.Record(rec);
    PutFieldInteger(r.image.Fields[0], p, i + 1);
    PutFieldText(r.image.Fields[1], p, names[i % 5]);
    const double val = (i % 7 == 3) ? 0.0 : (i - n / 2) * 1.25;
    if (i % 11 != 5) PutFieldNumber(r.image.Fields[2], p, val);
    r.order.push_back(static_cast<std::uint32_t>(rec));
    r.text.push_back({std::to_string(i + 1), names[i % 5], i % 11 != 5 ? std::to_string(val) : ""});
  }
  return r;
}

std::vector<test::ProbedField> PxFields() { return {{"ID", pxfLong, 4}, {"Name", pxfAlpha, 10}, {"Val", pxfNumber, 8}}; }

// Every field of every record, as the layer reads them.
std::vector<std::vector<std::string>> LayerRows(const TTableImage& image) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t r = 0; r < image.RecordCount(); ++r) {
    const char* p = image.Record(r);
    rows.push_back({FieldIsNull(image.Fields[0], p) ? "" : std::to_string(static_cast<long>(FieldNumber(image.Fields[0], p))),
                    FieldText(image.Fields[1], p),
                    FieldIsNull(image.Fields[2], p) ? "" : std::to_string(FieldNumber(image.Fields[2], p))});
  }
  return rows;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ParadoxFile, PxlibReadsOurTablesAndWeReadPxlibs) {
  TempFolder dir;
  for (int n : {0, 1, 92, 93, 400}) {  // none, one, one full 2 KB block, a record more, several blocks
    const Rows rows = MakeRows(n);
    WriteTableFile(dir / "Ours.DB", rows.image, rows.order);
    const test::ProbedTable ours = test::ProbeTable(dir / "Ours.DB", true);
    ASSERT_TRUE(ours.opened) << n;
    EXPECT_EQ(ours.fileType, pxfFileTypIndexDB);
    EXPECT_EQ(ours.primaryKeyFields, 1);
    EXPECT_EQ(ours.codePage, 932);
    EXPECT_EQ(ours.records, n);
    ASSERT_EQ(ours.fields.size(), 3u);
    EXPECT_EQ(ours.fields[1].name, "Name");
    EXPECT_EQ(ours.fields[1].type, pxfAlpha);
    EXPECT_EQ(ours.fields[1].size, 10);
    EXPECT_EQ(ours.rows, rows.text) << n;

    ASSERT_TRUE(test::WritePxlibTable(dir / "Theirs.DB", "Theirs.DB", PxFields(), rows.text)) << n;
    const TTableImage theirs = ReadTableFile(dir / "Theirs.DB");
    EXPECT_EQ(theirs.RecordSize, 22);
    EXPECT_EQ(LayerRows(theirs), rows.text) << n;
    EXPECT_EQ(theirs.Records, rows.image.Records) << n;
  }
}

// The file pxlib writes for the same rows, byte for byte, but for the values
// it fills from its own memory: pointers and the time of writing.
TEST(ParadoxFile, OurBytesArePxlibsWithoutItsMemoryAndTheSameOnEveryWrite) {
  TempFolder dir;
  for (int n : {0, 3, 200}) {
    const Rows rows = MakeRows(n);
    ASSERT_TRUE(test::WritePxlibTable(dir / "P.DB", "T.DB", PxFields(), rows.text));
    const std::string theirs = test::ReadBytes(dir / "P.DB");
    const std::string ours = BuildTableFile(rows.image, rows.order, "T.DB");
    ASSERT_EQ(ours.size(), theirs.size()) << n;
    // Pointers at 0x16, 0x1A, 0x30, 0x34 and before the table name (one for
    // the name, one per field), a byte never set at 0x55, the time at 0x60.
    std::vector<bool> theirMemory(ours.size(), false);
    auto mark = [&](std::size_t at, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i) theirMemory[at + i] = true;
    };
    for (std::size_t at : {0x16, 0x1A, 0x30, 0x34}) mark(at, 4);
    mark(0x55, 1);
    mark(0x60, 4);
    mark(0x78 + 2 * 3, 4 * (1 + 3));
    for (std::size_t i = 0; i < ours.size(); ++i) {
      if (theirMemory[i]) {
        EXPECT_EQ(ours[i], '\0') << "offset " << i;
        continue;
      }
      ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(ours[i])),
                static_cast<int>(static_cast<unsigned char>(theirs[i])))
          << n << " rows, offset 0x" << std::hex << i;
    }
    EXPECT_EQ(BuildTableFile(rows.image, rows.order, "T.DB"), ours);
  }
  // Through the file as well.
  const Rows rows = MakeRows(500);
  WriteTableFile(dir / "A.DB", rows.image, rows.order);
  WriteTableFile(dir / "B.DB", rows.image, rows.order);
  const std::string a = test::ReadBytes(dir / "A.DB");
  std::string b = test::ReadBytes(dir / "B.DB");
  b.replace(0x78 + 2 * 3 + 16, 4, "A.DB");  // the table name in the header
  EXPECT_EQ(a, b);
}

// Reads the bytes as the table layer does, every field of every record, and
// says whether it read or refused them (a refusal names the file).
struct ReadOutcome {
  bool read = false;
  std::string error;
  std::size_t largest = 0;
};

ReadOutcome ReadWatched(const std::string& bytes, const std::string& path) {
  ReadOutcome out;
  largestAllocation = 0;
  watchingAllocations = true;
  try {
    const TTableImage image = ParseTableFile(bytes, path);
    for (std::size_t r = 0; r < image.RecordCount(); ++r)
      for (const TFileField& f : image.Fields) {
        if (f.DataType == TFieldType::ftString) FieldText(f, image.Record(r));
        if (f.DataType == TFieldType::ftInteger || f.DataType == TFieldType::ftFloat) FieldNumber(f, image.Record(r));
      }
    out.read = true;
  } catch (const EDatabaseError& e) {
    out.error = e.what();
  }
  watchingAllocations = false;
  out.largest = largestAllocation;
  return out;
}

TEST(ParadoxFile, HostileFilesAreRefusedNamingTheFile) {
  TempFolder dir;
  for (const char* name : {"broken-block-chain-small.db", "broken-block-chain.db", "huge-record-count.db",
                           "sign-bit-shift.db"}) {
    const std::string bytes = test::ReadBytes(std::string(VORN_DB_HOSTILE_DIR) + "/" + name);
    const ReadOutcome out = ReadWatched(bytes, name);
    EXPECT_FALSE(out.read) << name;
    EXPECT_TRUE(Has(out.error, name)) << name << ": " << out.error;
    EXPECT_LE(out.largest, 4 * bytes.size() + 4096) << name;
    // And through a table, as the print path opens one.
    test::WriteBytes(dir / "T.DB", bytes);
    TTable table;
    table.SetDatabaseName(dir.path());
    table.SetTableName("T.DB");
    EXPECT_TRUE(Has(DbErrorOf([&] { table.Open(); }), dir / "T.DB")) << name;
    EXPECT_FALSE(table.Active());
  }
}

// Every byte of the header and of the first data block set to 0x00, 0xFF and
// its complement: each damaged file is read (its values whatever they became)
// or refused naming the file, and never costs more than a small multiple of
// its size.
TEST(ParadoxFile, EveryDamagedByteOfHeaderAndFirstBlockIsReadOrRefused) {
  const Rows rows = MakeRows(150);  // two 2 KB blocks
  const std::string sound = BuildTableFile(rows.image, rows.order, "T.DB");
  const std::size_t damaged = 0x800 + 0x800;
  ASSERT_GT(sound.size(), damaged);
  int read = 0, refused = 0;
  for (std::size_t at = 0; at < damaged; ++at) {
    for (int value : {0x00, 0xFF, static_cast<unsigned char>(sound[at]) ^ 0xFF}) {
      std::string bytes = sound;
      bytes[at] = static_cast<char>(value);
      const ReadOutcome out = ReadWatched(bytes, "damaged.DB");
      ASSERT_TRUE(out.read || Has(out.error, "damaged.DB")) << "offset " << at << ": " << out.error;
      ASSERT_LE(out.largest, 4 * bytes.size()) << "offset " << at << " value " << value;
      (out.read ? read : refused)++;
    }
  }
  // Both happen: a changed value inside a record reads, a changed count does not.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

// A block chain that comes back to a block it passed is refused, also when
// the blocks it loops through hold no records, so that the records counted
// never grow: through the file and through a table, as the print path opens
// one. The read runs in a child, so that a reader that never ends fails the
// test instead of stalling the run.
TEST(ParadoxFile, ABlockChainThatLoopsIsRefused) {
  const Rows rows = MakeRows(150);  // two 2 KB blocks of 92 and 58 records
  const std::string sound = BuildTableFile(rows.image, rows.order, "T.DB");
  const std::size_t headerSize = static_cast<unsigned char>(sound[2]) | static_cast<unsigned char>(sound[3]) << 8;
  constexpr std::size_t kBlock = 0x800;
  ASSERT_EQ(sound.size(), headerSize + 2 * kBlock);
  constexpr int kEmpty = -1;  // a block without records: its last record's offset below 0
  struct Case {
    const char* chain;
    int next1, next2;      // the blocks' next block
    int records1, records2;  // the records each block holds
  } cases[] = {
      {"1->2->1, both empty", 2, 1, kEmpty, kEmpty},
      {"1->1, empty", 1, 0, kEmpty, kEmpty},
      {"1->2->2, the first full", 2, 2, 92, kEmpty},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain);
    std::string bytes = sound;
    const auto put = [&](std::size_t at, int v) {
      bytes[at] = static_cast<char>(v & 0xFF);
      bytes[at + 1] = static_cast<char>(v >> 8 & 0xFF);
    };
    const int counted = std::max(c.records1, 0) + std::max(c.records2, 0);
    put(0x06, counted);
    put(0x08, 0);
    const int next[] = {c.next1, c.next2}, held[] = {c.records1, c.records2};
    for (std::size_t b = 0; b < 2; ++b) {
      put(headerSize + b * kBlock, next[b]);
      put(headerSize + b * kBlock + 4, held[b] == kEmpty ? -22 : (held[b] - 1) * 22);
    }
    test::WriteBytes(dir / "loop.DB", bytes);
    const std::optional<int> parsed = test::RunChildWithin(std::chrono::seconds(20), [&] {
      const ReadOutcome out = ReadWatched(bytes, "loop.DB");
      return !out.read && Has(out.error, "loop.DB") ? 0 : 1;
    });
    EXPECT_EQ(parsed, 0) << "nullopt: the read did not end";
    const std::optional<int> opened = test::RunChildWithin(std::chrono::seconds(20), [&] {
      TTable table;
      table.SetDatabaseName(dir.path());
      table.SetTableName("loop.DB");
      return Has(DbErrorOf([&] { table.Open(); }), dir / "loop.DB") && !table.Active() ? 0 : 1;
    });
    EXPECT_EQ(opened, 0) << "nullopt: the open did not end";
  }
}

TEST(ParadoxFile, CutAndForeignFilesAreRefused) {
  const Rows rows = MakeRows(150);
  const std::string sound = BuildTableFile(rows.image, rows.order, "T.DB");
  for (std::size_t size : {std::size_t{0}, std::size_t{0x57}, std::size_t{0x800}, sound.size() - 1}) {
    const ReadOutcome out = ReadWatched(sound.substr(0, size), "cut.DB");
    EXPECT_FALSE(out.read) << size;
    EXPECT_TRUE(Has(out.error, "cut.DB")) << size;
  }
}

// A limit on the size of the files this process writes, for the life of the
// object: a write past it fails as on a full disk (EFBIG), where no small
// drive can be mounted.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

// A write onto a full drive or into a read-only folder is refused with its
// cause and leaves the old table as it was. A small tmpfs stands for the
// drive where the test may mount one; otherwise a file size limit stands for
// the full disk and a folder without write permission for the read-only one.
TEST(ParadoxFile, AFailedWriteNamesItsCauseAndKeepsTheOldTable) {
  TempFolder dir;
  const std::string folder = dir / "drive";
  ASSERT_TRUE(fs::ForceDirectories(folder));
  test::ScratchMount drive(folder, 64, false);
  const Rows small = MakeRows(10);
  WriteTableFile(folder + "/T.DB", small.image, small.order);
  const auto before = test::SnapshotFolder(folder);

  const Rows big = MakeRows(8000);  // about 180 KB
  {
    std::optional<FileSizeLimit> limit;
    if (!drive.mounted()) limit.emplace(64 * 1024);
    const std::string error = DbErrorOf([&] { WriteTableFile(folder + "/T.DB", big.image, big.order); });
    EXPECT_TRUE(Has(error, "T.DB") && Has(error, "容量不足")) << error;
  }
  EXPECT_EQ(test::SnapshotFolder(folder), before);

  std::string cause = "書き込み禁止";
  if (drive.mounted()) {
    ASSERT_EQ(mount(nullptr, fs::OsPath(folder).c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << errno;
  } else if (geteuid() != 0) {
    ASSERT_EQ(chmod(fs::OsPath(folder).c_str(), 0555), 0);
    cause = "アクセス権がありません";
  } else {
    GTEST_SKIP() << "neither a tmpfs nor a folder's permissions can keep this process from writing";
  }
  const std::string error = DbErrorOf([&] { WriteTableFile(folder + "/T.DB", small.image, {0, 1}); });
  EXPECT_TRUE(Has(error, "T.DB") && Has(error, cause)) << error;
  EXPECT_EQ(test::SnapshotFolder(folder), before);
  EXPECT_EQ(LayerRows(ReadTableFile(folder + "/T.DB")), small.text);
  if (!drive.mounted()) chmod(fs::OsPath(folder).c_str(), 0755);
}

}  // namespace
}  // namespace vorn::platform::db
