#pragma once
// TPackedRecordList<T>: a list of large records that are mostly zero bytes
// (the 62,940-byte line blocks), each kept without its all-zero 64-byte
// pieces. A member's line block fills a few kilobytes of its record; copying
// and later reading the whole record for every member moved hundreds of
// megabytes through memory in a large run. The records read back are the
// added ones byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace vorn {

template <class T>
class TPackedRecordList {
  static_assert(std::is_trivially_copyable_v<T>, "records are kept as their bytes");

 public:
  TPackedRecordList() = default;
  TPackedRecordList(const TPackedRecordList&) = delete;
  TPackedRecordList& operator=(const TPackedRecordList&) = delete;
  TPackedRecordList(TPackedRecordList&&) noexcept = default;
  TPackedRecordList& operator=(TPackedRecordList&&) noexcept = default;

  // Appends the record's bytes; the caller's record is not kept.
  void Add(const T& rec) {
    TEntry entry;
    entry.First = pieces_.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
    for (std::size_t p = 0; p < kPieces; ++p) {
      const unsigned char* from = bytes + p * kPiece;
      const std::size_t size = PieceSize(p);
      if (IsZero(from, size)) continue;
      entry.Used[p / 64] |= std::uint64_t{1} << (p % 64);
      pieces_.emplace_back();
      std::memcpy(pieces_.back().Bytes, from, size);
    }
    entries_.push_back(entry);
  }

  // Releases every record; the memory stays for the records added next.
  void Free() {
    entries_.clear();
    pieces_.clear();
    whole_.clear();
  }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // Calls visit(const T&) with every record, first to last. The record handed
  // over is the list's working copy: it lives until the next one is handed
  // over, and only the pieces that differ are written into it.
  template <class F>
  void ForEach(F&& visit) const {
    if (entries_.empty()) return;
    if (!scratch_) {
      scratch_ = std::make_unique<T>();
      std::memset(static_cast<void*>(scratch_.get()), 0, sizeof(T));
      std::memset(scratchUsed_, 0, sizeof scratchUsed_);
    }
    for (const TEntry& e : entries_) {
      Unpack(e, reinterpret_cast<unsigned char*>(scratch_.get()), scratchUsed_);
      visit(static_cast<const T&>(*scratch_));
    }
  }

  // A whole copy of record i, kept until Free (for readers holding several
  // records at once).
  const T& operator[](std::size_t i) const {
    if (whole_.size() < entries_.size()) whole_.resize(entries_.size());
    if (!whole_[i]) {
      auto rec = std::make_unique<T>();
      std::memset(static_cast<void*>(rec.get()), 0, sizeof(T));
      std::uint64_t none[kWords] = {};
      Unpack(entries_[i], reinterpret_cast<unsigned char*>(rec.get()), none);
      whole_[i] = std::move(rec);
    }
    return *whole_[i];
  }

  // Iteration over whole copies (see operator[]).
  class const_iterator {
   public:
    const_iterator(const TPackedRecordList& list, std::size_t i) : list_(&list), i_(i) {}
    const T& operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    const TPackedRecordList* list_;
    std::size_t i_;
  };
  const_iterator begin() const { return const_iterator(*this, 0); }
  const_iterator end() const { return const_iterator(*this, entries_.size()); }

 private:
  static constexpr std::size_t kPiece = 64;
  static constexpr std::size_t kPieces = (sizeof(T) + kPiece - 1) / kPiece;
  static constexpr std::size_t kWords = (kPieces + 63) / 64;

  struct TPiece {
    unsigned char Bytes[kPiece];
  };
  struct TEntry {
    std::size_t First = 0;              // its first kept piece in pieces_
    std::uint64_t Used[kWords] = {};    // bit p: piece p is kept (not all zero)
  };

  static constexpr std::size_t PieceSize(std::size_t p) {
    return p + 1 < kPieces ? kPiece : sizeof(T) - p * kPiece;
  }

  static bool IsZero(const unsigned char* from, std::size_t size) {
    if (size == kPiece) {
      std::uint64_t w[kPiece / 8];
      std::memcpy(w, from, kPiece);
      std::uint64_t any = 0;
      for (std::uint64_t v : w) any |= v;
      return any == 0;
    }
    for (std::size_t i = 0; i < size; ++i)
      if (from[i] != 0) return false;
    return true;
  }

  // Writes entry e over `to`, whose kept pieces are `toUsed`: every piece the
  // entry keeps is copied in, every other piece `to` holds is zeroed; pieces
  // zero in both are left alone.
  void Unpack(const TEntry& e, unsigned char* to, std::uint64_t* toUsed) const {
    const TPiece* next = pieces_.data() + e.First;
    for (std::size_t w = 0; w < kWords; ++w) {
      const std::uint64_t used = e.Used[w];
      for (std::uint64_t touch = used | toUsed[w]; touch != 0; touch &= touch - 1) {
        const unsigned bit = static_cast<unsigned>(__builtin_ctzll(touch));
        const std::size_t p = w * 64 + bit;
        if (used >> bit & 1)
          std::memcpy(to + p * kPiece, (next++)->Bytes, PieceSize(p));
        else
          std::memset(to + p * kPiece, 0, PieceSize(p));
      }
      toUsed[w] = used;
    }
  }

  std::vector<TEntry> entries_;
  std::vector<TPiece> pieces_;                     // the kept pieces of all records, in order
  mutable std::vector<std::unique_ptr<T>> whole_;  // whole copies made by operator[]
  mutable std::unique_ptr<T> scratch_;             // the working copy of ForEach
  mutable std::uint64_t scratchUsed_[kWords] = {};  // its pieces not all zero
};

}  // namespace vorn
