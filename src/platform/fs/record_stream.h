#pragma once
// Little-endian, headerless record files: an int32 count followed by that many
// fixed-size records, bare records back to back, or one fixed block. Readers
// check every count and length against the bytes really there and refuse a
// short or oversized file with a RecordFileError instead of reading past it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorn::platform::fs {

// A record file that cannot be read or written. what() is CP932 text for the user.
class RecordFileError : public std::runtime_error {
 public:
  RecordFileError(std::string path, const std::string& message)
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Sequential reader over the bytes of one file.
class ByteReader {
 public:
  ByteReader(std::string bytes, std::string path) : bytes_(std::move(bytes)), path_(std::move(path)) {}
  // Reads the whole file; a missing or unreadable file throws.
  static ByteReader FromFile(std::string_view path);

  const std::string& path() const { return path_; }
  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  void ReadBytes(void* out, std::size_t n) {
    Require(n);
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
  }
  void Skip(std::size_t n) {
    Require(n);
    pos_ += n;
  }

  template <class T>
  void Read(T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "records are plain bytes");
    ReadBytes(&value, sizeof(T));
  }
  template <class T>
  T Read() {
    T value{};
    Read(value);
    return value;
  }
  std::int32_t ReadInt32() { return Read<std::int32_t>(); }

  // An int32 count in 0..capacity; anything else is refused.
  std::int32_t ReadCount(std::int32_t capacity);

  // `count` records of T back to back.
  template <class T>
  std::vector<T> ReadRecords(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>, "records are plain bytes");
    if (count > 0 && Remaining() / sizeof(T) < count) Fail(ShortMessage());
    std::vector<T> out(count);
    if (count > 0) ReadBytes(out.data(), count * sizeof(T));
    return out;
  }

  // int32 count (0..capacity) followed by that many records.
  template <class T>
  std::vector<T> ReadCounted(std::int32_t capacity) {
    std::int32_t count = ReadCount(capacity);
    return ReadRecords<T>(static_cast<std::size_t>(count));
  }

  // Refuses bytes left behind the last record.
  void ExpectEnd();

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  void Require(std::size_t n) const {
    if (Remaining() < n) Fail(ShortMessage());
  }
  std::string ShortMessage() const;

  std::string bytes_;
  std::string path_;
  std::size_t pos_ = 0;
};

// Collects bytes for one file; Save writes them atomically.
class ByteWriter {
 public:
  void WriteBytes(const void* data, std::size_t n) {
    bytes_.append(static_cast<const char*>(data), n);
  }
  template <class T>
  void Write(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "records are plain bytes");
    WriteBytes(&value, sizeof(T));
  }
  void WriteInt32(std::int32_t v) { Write(v); }

  template <class T>
  void WriteRecords(const T* records, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>, "records are plain bytes");
    if (count > 0) WriteBytes(records, count * sizeof(T));
  }
  template <class T>
  void WriteRecords(const std::vector<T>& records) {
    WriteRecords(records.data(), records.size());
  }
  template <class T>
  void WriteCounted(const std::vector<T>& records) {
    WriteInt32(static_cast<std::int32_t>(records.size()));
    WriteRecords(records);
  }

  const std::string& bytes() const { return bytes_; }
  // Writes the file (temporary name, then rename), adds it to the set of the
  // thread's FileSetScope, or hands it to the writer of a live
  // TDeferredWrites (deferred_writes.h); throws RecordFileError naming the
  // cause, also of a deferred write that failed before. A writer about to go
  // saves without a copy of its bytes: std::move(w).Save(path).
  void Save(std::string_view path) const&;
  void Save(std::string_view path) &&;

 private:
  std::string bytes_;
};

// Whole-file forms.

// A file of an int32 count and that many records, nothing behind them.
template <class T>
std::vector<T> ReadCountedFile(std::string_view path, std::int32_t capacity) {
  ByteReader r = ByteReader::FromFile(path);
  std::vector<T> out = r.ReadCounted<T>(capacity);
  r.ExpectEnd();
  return out;
}

template <class T>
void WriteCountedFile(std::string_view path, const std::vector<T>& records) {
  ByteWriter w;
  w.WriteCounted(records);
  std::move(w).Save(path);
}

// A file of exactly one block of T.
template <class T>
T ReadBlockFile(std::string_view path) {
  ByteReader r = ByteReader::FromFile(path);
  T block = r.Read<T>();
  r.ExpectEnd();
  return block;
}

template <class T>
void WriteBlockFile(std::string_view path, const T& block) {
  ByteWriter w;
  w.Write(block);
  std::move(w).Save(path);
}

// A file of exactly `count` bare records (the count kept elsewhere).
template <class T>
std::vector<T> ReadBareFile(std::string_view path, std::size_t count) {
  ByteReader r = ByteReader::FromFile(path);
  std::vector<T> out = r.ReadRecords<T>(count);
  r.ExpectEnd();
  return out;
}

template <class T>
void WriteBareFile(std::string_view path, const std::vector<T>& records) {
  ByteWriter w;
  w.WriteRecords(records);
  std::move(w).Save(path);
}

}  // namespace vorn::platform::fs
