#include "platform/lha/archive_reader.h"

#include <lhasa.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "platform/lha/stored_name.h"
#include "platform/shell/shell.h"

namespace vorn::platform::lha {

namespace {

// The whole archive in memory, handed to liblhasa through its stream callbacks;
// the position tells where each member's header and data lie.
struct MemoryStream {
  const std::string* bytes = nullptr;
  std::size_t pos = 0;
};

int StreamRead(void* handle, void* buf, size_t len) {
  auto* s = static_cast<MemoryStream*>(handle);
  std::size_t n = std::min(len, s->bytes->size() - s->pos);
  std::memcpy(buf, s->bytes->data() + s->pos, n);
  s->pos += n;
  return static_cast<int>(n);
}

int StreamSkip(void* handle, size_t len) {
  auto* s = static_cast<MemoryStream*>(handle);
  if (len > s->bytes->size() - s->pos) {
    s->pos = s->bytes->size();
    return 0;
  }
  s->pos += len;
  return 1;
}

void StreamClose(void*) {}

const LHAInputStreamType kStreamType = {StreamRead, StreamSkip, StreamClose};

bool LooksLikeHeader(const std::string& b, std::size_t at) {
  return b.size() >= at + 7 && b[at + 2] == '-' && b[at + 6] == '-';
}

// A stored folder is acceptable when it stays below the target: relative, and
// every part a plain name (no "..", no drive, no control characters).
bool SafeFolder(std::string_view folder) {
  if (folder.empty()) return true;
  if (folder.front() == '/') return false;
  std::size_t start = 0;
  while (start < folder.size()) {
    std::size_t slash = folder.find('/', start);
    if (slash == std::string_view::npos) slash = folder.size();
    if (slash == start || !fs::IsSafeFileName(folder.substr(start, slash - start))) return false;
    start = slash + 1;
  }
  return true;
}

class Reader {
 public:
  ~Reader() {
    if (reader_) lha_reader_free(reader_);
    if (stream_) lha_input_stream_free(stream_);
  }

  int Open(std::string_view path) {
    if (!fs::FileExists(path)) return kErrorArcFileOpen;
    std::optional<std::string> bytes = fs::ReadFile(path);
    if (!bytes) return kErrorArcFileOpen;
    bytes_ = std::move(*bytes);
    mem_.bytes = &bytes_;
    stream_ = lha_input_stream_new(&kStreamType, &mem_);
    if (!stream_) return kErrorEnoughMemory;
    reader_ = lha_reader_new(stream_);
    if (!reader_) return kErrorEnoughMemory;
    lha_reader_set_dir_policy(reader_, LHA_READER_DIR_PLAIN);
    return kOk;
  }

  // The next member into *out; *end is set instead at the end of the archive.
  int Next(ArchiveMember* out, bool* end) {
    *end = false;
    header_ = lha_reader_next_file(reader_);
    if (!header_) {
      *end = true;
      return EndOrDamage();
    }
    ++count_;
    std::size_t dataStart = mem_.pos;
    if (header_->compressed_length > bytes_.size() - dataStart) return kErrorEof;
    next_ = dataStart + header_->compressed_length;

    // liblhasa cuts CP932 names at a 0x5C second byte and drops ".." parts, so
    // names come from the raw header where its layout is known.
    if (header_->header_level <= 2) {
      StoredName stored;
      if (!ParseStoredName(header_->raw_data, header_->raw_data_len, &stored)) return kErrorHeaderBroken;
      out->folder = stored.folder;
      out->name = stored.name;
    } else {
      out->folder = header_->path ? header_->path : "";
      out->name = header_->filename ? header_->filename : "";
    }
    while (out->folder.size() > 1 && out->folder.back() == '/') out->folder.pop_back();
    out->method = header_->compress_method;
    out->size = header_->length;
    out->packedSize = header_->compressed_length;
    out->crc = header_->crc;
    out->headerLevel = header_->header_level;
    out->isLink = header_->symlink_target != nullptr;
    out->isFolder = !out->isLink && std::strcmp(header_->compress_method, LHA_COMPRESS_TYPE_DIR) == 0;
    out->modified = LHA_FILE_HAVE_EXTRA(header_, LHA_FILE_WINDOWS_TIMESTAMPS)
                        ? FromFileTime(header_->win_modification_time)
                        : static_cast<std::time_t>(header_->timestamp);
    // "/x", "../x" and links could reach outside the target; refuse them.
    if (out->isLink || !SafeFolder(out->folder)) return kErrorHeaderBroken;
    if (!out->isFolder && (out->name.empty() || !fs::IsSafeFileName(out->name))) return kErrorHeaderBroken;
    return kOk;
  }

  // Decodes the current member and checks it against its CRC.
  int Decode(std::string* data) {
    data->clear();
    if (!lha_decoder_for_name(header_->compress_method)) return kErrorMethod;
    data->reserve(header_->length);
    char buf[65536];
    while (data->size() < header_->length) {
      std::size_t want = std::min<std::size_t>(sizeof(buf), header_->length - data->size());
      std::size_t got = lha_reader_read(reader_, buf, want);
      if (got == 0) break;
      data->append(buf, got);
    }
    if (data->size() != header_->length) return kErrorHuffmanCode;
    if (Crc16(*data) != header_->crc) return kErrorFileCrc;
    return kOk;
  }

 private:
  // liblhasa gives no further member: a clean end (the 0 byte that closes an
  // archive, or simply no more bytes), or a header that is cut or broken.
  int EndOrDamage() const {
    if (next_ >= bytes_.size() || bytes_[next_] == 0) return count_ == 0 && bytes_.empty() ? kErrorFileStyle : kOk;
    if (!LooksLikeHeader(bytes_, next_)) return count_ == 0 ? kErrorFileStyle : kErrorHeaderBroken;
    std::size_t remaining = bytes_.size() - next_;
    if (remaining < 22) return kErrorEof;
    auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(bytes_[next_ + i]); };
    std::size_t declared = u8(20) == 2 ? (u8(0) | (u8(1) << 8)) : u8(0) + 2u;
    if (declared > remaining) return kErrorEof;
    if (u8(20) == 2 && !Level2HeaderCrcMatches(std::string_view(bytes_).substr(next_, declared))) {
      return kErrorHeaderCrc;
    }
    return kErrorHeaderBroken;
  }

  std::string bytes_;
  MemoryStream mem_;
  LHAInputStream* stream_ = nullptr;
  LHAReader* reader_ = nullptr;
  LHAFileHeader* header_ = nullptr;
  std::size_t next_ = 0;  // where the next header is to start
  int count_ = 0;
};

bool MatchesAny(const std::string& name, const std::vector<std::string>& masks) {
  if (masks.empty()) return true;
  return std::any_of(masks.begin(), masks.end(), [&](const std::string& m) { return fs::MatchesWildcard(name, m); });
}

}  // namespace

int ListArchive(std::string_view archivePath, std::vector<ArchiveMember>* members) {
  members->clear();
  Reader reader;
  if (int rc = reader.Open(archivePath); rc != kOk) return rc;
  for (;;) {
    ArchiveMember m;
    bool end = false;
    int rc = reader.Next(&m, &end);
    if (rc != kOk) return rc;
    if (end) return kOk;
    members->push_back(std::move(m));
  }
}

namespace {

int DecodeMatching(std::string_view archivePath, const std::vector<std::string>& masks,
                   std::vector<ArchiveFile>* pending) {
  pending->clear();
  Reader reader;
  if (int rc = reader.Open(archivePath); rc != kOk) return rc;
  for (;;) {
    ArchiveMember m;
    bool end = false;
    int rc = reader.Next(&m, &end);
    if (rc != kOk) return rc;
    if (end) break;
    if (m.isFolder || !MatchesAny(m.name, masks)) continue;
    ArchiveFile f{m.name, {}, m.modified};
    if (int drc = reader.Decode(&f.data); drc != kOk) return drc;
    pending->push_back(std::move(f));
  }
  return kOk;
}

}  // namespace

int ReadArchiveFiles(std::string_view archivePath, std::vector<ArchiveFile>* files) {
  return DecodeMatching(archivePath, {}, files);
}

int ExtractArchive(std::string_view archivePath, std::string_view folder,
                   const std::vector<std::string>& masks) {
  std::vector<ArchiveFile> pending;
  if (int rc = DecodeMatching(archivePath, masks, &pending); rc != kOk) return rc;
  if (!fs::DirectoryExists(folder) && !fs::ForceDirectories(folder)) return kErrorMakeDirectory;
  for (const ArchiveFile& p : pending) {
    std::string target = fs::JoinPath(folder, p.name);
    if (!fs::WriteFileAtomic(target, p.data)) {
      std::int64_t free = shell::FreeSpace(std::string(folder));
      if (free >= 0 && static_cast<std::uint64_t>(free) < p.data.size()) return kErrorDiskSpace;
      return kErrorCannotWrite;
    }
    fs::SetFileModifiedTime(target, p.modified);
  }
  return kOk;
}

}  // namespace vorn::platform::lha
