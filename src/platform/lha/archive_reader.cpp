#include "platform/lha/archive_reader.h"

#include <lhasa.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "platform/lha/stored_name.h"
#include "platform/shell/shell.h"

namespace vorn::platform::lha {

namespace {

// The archive file, read by liblhasa through its stream callbacks piece by
// piece (an archive may be larger than memory); the position tells where each
// member's header and data lie.
struct FileStream {
  std::FILE* file = nullptr;
  std::uint64_t size = 0;
  std::uint64_t pos = 0;
};

int StreamRead(void* handle, void* buf, size_t len) {
  auto* s = static_cast<FileStream*>(handle);
  std::size_t n = std::fread(buf, 1, std::min<std::uint64_t>(len, s->size - s->pos), s->file);
  s->pos += n;
  return static_cast<int>(n);
}

int StreamSkip(void* handle, size_t len) {
  auto* s = static_cast<FileStream*>(handle);
  if (len > s->size - s->pos) {
    s->pos = s->size;
    std::fseek(s->file, 0, SEEK_END);
    return 0;
  }
  if (fseeko(s->file, static_cast<off_t>(len), SEEK_CUR) != 0) return 0;
  s->pos += len;
  return 1;
}

void StreamClose(void*) {}

const LHAInputStreamType kStreamType = {StreamRead, StreamSkip, StreamClose};

bool LooksLikeHeader(const std::string& b) { return b.size() >= 7 && b[2] == '-' && b[6] == '-'; }

// The methods of LHA archives; liblhasa knows others (-pm?- …) that no LHA
// archiver writes, and their decoders are not trusted with outside input.
bool IsLhaMethod(std::string_view method) {
  static constexpr const char* kMethods[] = {"-lh0-", "-lh1-", "-lh4-", "-lh5-", "-lh6-",
                                             "-lh7-", "-lzs-", "-lz5-", LHA_COMPRESS_TYPE_DIR};
  return std::any_of(std::begin(kMethods), std::end(kMethods), [&](const char* m) { return method == m; });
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
  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    if (reader_) lha_reader_free(reader_);
    if (stream_) lha_input_stream_free(stream_);
    if (file_.file) std::fclose(file_.file);
  }

  int Open(std::string_view path) {
    if (!fs::FileExists(path)) return kErrorArcFileOpen;
    const std::int64_t size = fs::FileSize(path);
    if (size < 0) return kErrorArcFileOpen;
    file_.file = std::fopen(fs::OsPath(path).c_str(), "rb");
    if (!file_.file) return kErrorArcFileOpen;
    // Headers are read a few bytes at a time; one buffer of 64 KB serves them.
    std::setvbuf(file_.file, nullptr, _IOFBF, 65536);
    file_.size = static_cast<std::uint64_t>(size);
    stream_ = lha_input_stream_new(&kStreamType, &file_);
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
    const std::uint64_t dataStart = file_.pos;
    if (header_->compressed_length > file_.size - dataStart) return kErrorEof;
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
    if (!IsLhaMethod(out->method)) return kErrorMethod;
    out->modified = LHA_FILE_HAVE_EXTRA(header_, LHA_FILE_WINDOWS_TIMESTAMPS)
                        ? FromFileTime(header_->win_modification_time)
                        : static_cast<std::time_t>(header_->timestamp);
    // "/x", "../x" and links could reach outside the target; refuse them.
    if (out->isLink || !SafeFolder(out->folder)) return kErrorHeaderBroken;
    if (!out->isFolder && (out->name.empty() || !fs::IsSafeFileName(out->name))) return kErrorHeaderBroken;
    return kOk;
  }

  // Decodes the current member piece by piece into `put` (bool(const char*,
  // size_t), false on a failed write, which gives `writeError`) and checks it
  // against its CRC. Only the bytes really decoded are held, never the size
  // the header claims.
  template <class Put>
  int Decode(Put&& put, const int& writeError) {
    LHADecoderType* type = IsLhaMethod(header_->compress_method) ? lha_decoder_for_name(header_->compress_method)
                                                                   : nullptr;
    if (!type) return kErrorMethod;
    // liblhasa strips the MacBinary header of Macintosh members in its own
    // read; those go through it, and their CRC is ours.
    if (header_->os_type == LHA_OS_TYPE_MACOS) return DecodeThroughReader(put, writeError);
    // Otherwise a decoder of our own reads the packed bytes in large blocks
    // and keeps the one CRC of what it gives out.
    // One block buffer serves every member (left unfilled: 64 KB zeroed per
    // member showed in the extraction's time).
    if (!source_) source_.reset(new PackedSource);
    source_->file = &file_;
    source_->left = header_->compressed_length;
    source_->at = source_->end = 0;
    LHADecoder* decoder = lha_decoder_new(type, ReadPacked, source_.get(), header_->length);
    if (!decoder) return kErrorEnoughMemory;
    const std::uint64_t dataStart = file_.pos;
    std::uint64_t done = 0;
    int rc = kOk;
    while (done < header_->length) {
      std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof(out_), header_->length - done));
      std::size_t got = lha_decoder_read(decoder, out_, want);
      if (got == 0) break;
      if (!put(reinterpret_cast<const char*>(out_), got)) {
        rc = writeError;
        break;
      }
      done += got;
    }
    if (rc == kOk && done != header_->length) rc = kErrorHuffmanCode;
    if (rc == kOk && lha_decoder_get_crc(decoder) != header_->crc) rc = kErrorFileCrc;
    lha_decoder_free(decoder);
    // liblhasa still counts the packed bytes as unread and skips them itself
    // on to the next header.
    if (fseeko(file_.file, static_cast<off_t>(dataStart), SEEK_SET) == 0) file_.pos = dataStart;
    return rc;
  }

 private:
  // The packed bytes of the current member, read from the archive in blocks
  // of `buf` for a decoder that asks for a few bytes at a time.
  struct PackedSource {
    FileStream* file = nullptr;
    std::uint64_t left = 0;  // packed bytes not yet read from the archive
    std::uint8_t buf[65536];
    std::size_t at = 0, end = 0;
  };

  static size_t ReadPacked(void* out, size_t len, void* data) {
    auto* s = static_cast<PackedSource*>(data);
    if (s->at == s->end) {
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof(s->buf), s->left));
      s->at = 0;
      s->end = want ? std::fread(s->buf, 1, want, s->file->file) : 0;
      s->left -= s->end;
      s->file->pos += s->end;
    }
    const std::size_t n = std::min(len, s->end - s->at);
    std::memcpy(out, s->buf + s->at, n);
    s->at += n;
    return n;
  }

  template <class Put>
  int DecodeThroughReader(Put&& put, const int& writeError) {
    std::uint64_t done = 0;
    std::uint16_t crc = 0;
    while (done < header_->length) {
      std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof(out_), header_->length - done));
      std::size_t got = lha_reader_read(reader_, out_, want);
      if (got == 0) break;
      crc = Crc16(std::string_view(reinterpret_cast<const char*>(out_), got), crc);
      if (!put(reinterpret_cast<const char*>(out_), got)) return writeError;
      done += got;
    }
    if (done != header_->length) return kErrorHuffmanCode;
    if (crc != header_->crc) return kErrorFileCrc;
    return kOk;
  }

  // liblhasa gives no further member: a clean end (the 0 byte that closes an
  // archive, or simply no more bytes), or a header that is cut or broken.
  int EndOrDamage() {
    // A header is at most 65535 + 2 bytes long.
    const std::string b = BytesAt(next_, 65537);
    if (b.empty() || b[0] == 0) return count_ == 0 && file_.size == 0 ? kErrorFileStyle : kOk;
    if (!LooksLikeHeader(b)) return count_ == 0 ? kErrorFileStyle : kErrorHeaderBroken;
    if (b.size() < 22) return kErrorEof;
    auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    std::size_t declared = u8(20) == 2 ? (u8(0) | (u8(1) << 8)) : u8(0) + 2u;
    if (declared > b.size()) return kErrorEof;
    if (u8(20) == 2 && !Level2HeaderCrcMatches(std::string_view(b).substr(0, declared))) return kErrorHeaderCrc;
    return kErrorHeaderBroken;
  }

  // Up to `n` bytes of the archive from `at` (fewer at its end).
  std::string BytesAt(std::uint64_t at, std::size_t n) {
    if (at >= file_.size || fseeko(file_.file, static_cast<off_t>(at), SEEK_SET) != 0) return {};
    std::string b(static_cast<std::size_t>(std::min<std::uint64_t>(n, file_.size - at)), '\0');
    b.resize(std::fread(b.data(), 1, b.size(), file_.file));
    file_.pos = at + b.size();
    return b;
  }

  FileStream file_;
  std::unique_ptr<PackedSource> source_;
  LHAInputStream* stream_ = nullptr;
  LHAReader* reader_ = nullptr;
  LHAFileHeader* header_ = nullptr;
  std::uint64_t next_ = 0;  // where the next header is to start
  std::uint8_t out_[65536];  // decoded bytes on their way to the caller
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

// A decoded member waiting under its temporary name for the whole archive.
struct Staged {
  std::string temp;    // OS path of the temporary file beside the target
  std::string target;  // CP932 path of the target
  std::time_t modified = 0;
};

// Temporary files of one extraction, in the target folder under hidden names;
// the ones not renamed into place are removed when the extraction ends.
class Staging {
 public:
  explicit Staging(std::string folder) : folder_(std::move(folder)) {}
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging() {
    for (const Staged& s : files_) unlink(s.temp.c_str());
  }

  std::string NewTempPath() {
    static std::random_device random;
    return fs::OsPath(folder_) + "/.vorn-unlha-" + std::to_string(getpid()) + "-" + std::to_string(random()) +
           "-" + std::to_string(files_.size());
  }
  void Add(Staged staged) { files_.push_back(std::move(staged)); }

  // Renames every file into place, in archive order (a later member of the
  // same name wins), and gives each its time.
  bool Commit() {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      const Staged& s = files_[i];
      if (std::rename(s.temp.c_str(), fs::OsPath(s.target).c_str()) != 0) {
        files_.erase(files_.begin(), files_.begin() + static_cast<std::ptrdiff_t>(i));
        return false;
      }
      fs::SetFileModifiedTime(s.target, s.modified);
    }
    files_.clear();
    return true;
  }

 private:
  std::string folder_;
  std::vector<Staged> files_;
};

int WriteErrorCode(int error) { return error == ENOSPC || error == EDQUOT ? kErrorDiskSpace : kErrorCannotWrite; }

// Decodes the current member of `reader` into a new temporary file.
int DecodeToFile(Reader& reader, const std::string& tempPath) {
  std::FILE* out = std::fopen(tempPath.c_str(), "wb");
  if (!out) return WriteErrorCode(errno);
  int writeError = kErrorCannotWrite;
  int rc = reader.Decode(
      [&](const char* data, std::size_t n) {
        if (std::fwrite(data, 1, n, out) == n) return true;
        writeError = WriteErrorCode(errno);
        return false;
      },
      writeError);
  if (std::fclose(out) != 0 && rc == kOk) rc = WriteErrorCode(errno);
  return rc;
}

// The folders of `folder` that do not exist yet, the deepest first.
std::vector<std::string> MissingFolders(const std::string& folder) {
  std::vector<std::string> missing;
  for (std::string p = folder; !p.empty() && !fs::DirectoryExists(p);) {
    missing.push_back(p);
    std::string parent = fs::ExtractFileDir(p);
    if (parent == p) break;
    p = parent;
  }
  return missing;
}

}  // namespace

int ReadArchiveFiles(std::string_view archivePath, std::vector<ArchiveFile>* files) {
  files->clear();
  Reader reader;
  if (int rc = reader.Open(archivePath); rc != kOk) return rc;
  for (;;) {
    ArchiveMember m;
    bool end = false;
    if (int rc = reader.Next(&m, &end); rc != kOk) return rc;
    if (end) return kOk;
    if (m.isFolder) continue;
    ArchiveFile f{m.name, {}, m.modified};
    const int noWriteError = kOk;
    int rc = reader.Decode(
        [&](const char* data, std::size_t n) {
          f.data.append(data, n);
          return true;
        },
        noWriteError);
    if (rc != kOk) return rc;
    files->push_back(std::move(f));
  }
}

int ExtractArchive(std::string_view archivePath, std::string_view folderPath,
                   const std::vector<std::string>& masks) {
  const std::string folder(folderPath);
  // First the headers alone: every name safe, every method known, and room on
  // the drive for all the files, before anything is written.
  std::uint64_t total = 0;
  {
    Reader reader;
    if (int rc = reader.Open(archivePath); rc != kOk) return rc;
    for (;;) {
      ArchiveMember m;
      bool end = false;
      if (int rc = reader.Next(&m, &end); rc != kOk) return rc;
      if (end) break;
      if (!m.isFolder && MatchesAny(m.name, masks)) total += m.size;
    }
  }
  const std::int64_t free = shell::FreeSpace(folder);
  if (free >= 0 && total > static_cast<std::uint64_t>(free)) return kErrorDiskSpace;

  // Then every file decoded and checked into a temporary file beside its
  // target; only when the whole archive is good do they take their names.
  const std::vector<std::string> created = MissingFolders(folder);
  if (!created.empty() && !fs::ForceDirectories(folder)) return kErrorMakeDirectory;
  int rc = kOk;
  {
    Staging staging(folder);
    Reader reader;
    rc = reader.Open(archivePath);
    while (rc == kOk) {
      ArchiveMember m;
      bool end = false;
      rc = reader.Next(&m, &end);
      if (rc != kOk || end) break;
      if (m.isFolder || !MatchesAny(m.name, masks)) continue;
      Staged staged{staging.NewTempPath(), fs::JoinPath(folder, m.name), m.modified};
      rc = DecodeToFile(reader, staged.temp);
      staging.Add(std::move(staged));
    }
    if (rc == kOk && !staging.Commit()) rc = kErrorCannotWrite;
  }
  if (rc != kOk) {
    for (const std::string& f : created) fs::RemoveFolder(f);
  }
  return rc;
}

}  // namespace vorn::platform::lha
