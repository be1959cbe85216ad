#pragma once
// TRecordList<T>: a list that owns copies of its records, with the cursor
// field beside it through which the calculation routines walk the list.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vorn {

template <class T>
class TRecordList {
 public:
  TRecordList() = default;
  TRecordList(const TRecordList&) = delete;
  TRecordList& operator=(const TRecordList&) = delete;
  TRecordList(TRecordList&& o) noexcept { Take(o); }
  TRecordList& operator=(TRecordList&& o) noexcept {
    if (this != &o) {
      Destroy();
      Take(o);
    }
    return *this;
  }
  ~TRecordList() { Destroy(); }

  // Appends a copy of the record and returns the copy. The copy goes into a
  // record the list released before when it has one: the calculation fills
  // and releases its lists of large records member after member, and memory
  // taken again from the system costs far more than the copy. New records are
  // placed in blocks of several at a time: loading a project adds tens of
  // thousands of small records, and one allocation each was a large part of it.
  T& Add(const T& rec) {
    items_.push_back(nullptr);
    try {
      if (spare_.empty()) {
        items_.back() = new (FreshSlot()) T(rec);
        ++used_;
      } else {
        T* reused = spare_.back();
        *reused = rec;
        spare_.pop_back();
        items_.back() = reused;
      }
    } catch (...) {
      items_.pop_back();
      throw;
    }
    return *items_.back();
  }

  // Releases every record, first to last; the list itself stays (and keeps
  // the records' memory for the next records added).
  void Free() {
    Cursor = nullptr;
    spare_.reserve(spare_.size() + items_.size());
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) spare_.push_back(*it);
    std::vector<T*>().swap(items_);
  }

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  T& operator[](std::size_t i) { return *items_[i]; }
  const T& operator[](std::size_t i) const { return *items_[i]; }

  // Iteration over the records themselves.
  template <class Base, class Ref>
  class Iter {
   public:
    explicit Iter(Base it) : it_(it) {}
    Ref operator*() const { return **it_; }
    Iter& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iter& o) const { return it_ != o.it_; }

   private:
    Base it_;
  };
  using iterator = Iter<typename std::vector<T*>::iterator, T&>;
  using const_iterator = Iter<typename std::vector<T*>::const_iterator, const T&>;
  iterator begin() { return iterator(items_.begin()); }
  iterator end() { return iterator(items_.end()); }
  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

  // The record a loop is currently at (null when none).
  T* Cursor = nullptr;

 private:
  struct alignas(T) TSlot {
    unsigned char Bytes[sizeof(T)];
  };
  // Records per block: about 16 KB of them, at least one, at most 256.
  static constexpr std::size_t kBlockSlots = std::clamp<std::size_t>(16384 / sizeof(T), 1, 256);

  // The next unconstructed slot, starting a block when the last one is full.
  void* FreshSlot() {
    if (blocks_.empty() || used_ == kBlockSlots) {
      // Left uninitialised: every slot is constructed as a copy before use.
      blocks_.push_back(std::unique_ptr<TSlot[]>(new TSlot[kBlockSlots]));
      used_ = 0;
    }
    return &blocks_.back()[used_];
  }

  void Destroy() {
    for (T* p : items_) p->~T();
    for (T* p : spare_) p->~T();
    items_.clear();
    spare_.clear();
    blocks_.clear();
    used_ = 0;
    Cursor = nullptr;
  }

  void Take(TRecordList& o) {
    items_ = std::move(o.items_);
    spare_ = std::move(o.spare_);
    blocks_ = std::move(o.blocks_);
    used_ = o.used_;
    Cursor = o.Cursor;
    o.items_.clear();
    o.spare_.clear();
    o.blocks_.clear();
    o.used_ = 0;
    o.Cursor = nullptr;
  }

  std::vector<T*> items_;                    // the records, in order
  std::vector<T*> spare_;                    // released records, reused by Add
  std::vector<std::unique_ptr<TSlot[]>> blocks_;  // the memory of all records
  std::size_t used_ = 0;                     // constructed slots of the last block
};

}  // namespace vorn
