#pragma once
// TRecordList<T>: a list that owns heap copies of its records, with the cursor
// field beside it through which the calculation routines walk the list.

#include <cstddef>
#include <memory>
#include <vector>

namespace vorn {

template <class T>
class TRecordList {
 public:
  // Appends a copy of the record and returns the copy. The copy goes into a
  // record the list released before when it has one: the calculation fills
  // and releases its lists of large records member after member, and memory
  // taken again from the system costs far more than the copy.
  T& Add(const T& rec) {
    if (spare_.empty()) {
      items_.push_back(std::make_unique<T>(rec));
    } else {
      items_.push_back(std::move(spare_.back()));
      spare_.pop_back();
      *items_.back() = rec;
    }
    return *items_.back();
  }

  // Releases every record, first to last; the list itself stays (and keeps
  // the records' memory for the next records added).
  void Free() {
    Cursor = nullptr;
    spare_.reserve(spare_.size() + items_.size());
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) spare_.push_back(std::move(*it));
    std::vector<std::unique_ptr<T>>().swap(items_);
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
  using iterator = Iter<typename std::vector<std::unique_ptr<T>>::iterator, T&>;
  using const_iterator = Iter<typename std::vector<std::unique_ptr<T>>::const_iterator, const T&>;
  iterator begin() { return iterator(items_.begin()); }
  iterator end() { return iterator(items_.end()); }
  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

  // The record a loop is currently at (null when none).
  T* Cursor = nullptr;

 private:
  std::vector<std::unique_ptr<T>> items_;
  std::vector<std::unique_ptr<T>> spare_;  // released records, reused by Add
};

}  // namespace vorn
