#pragma once
// Memory on 2 MB pages where the system gives them. A first write to a fresh
// 4 KB page costs the process a page fault; on the virtual machines the
// program runs on that costs far more than the write, and a calculation run
// touches tens of megabytes for the first time. On 2 MB pages the same memory
// takes a fault per 2 MB.

#include <cstddef>

namespace vorn::platform::mem {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Zero-filled memory of a fixed size, on its own mapping aligned to 2 MB and
// asked to be backed by 2 MB pages (the system may still use small ones).
// Pages stay untouched until written. Move-only; the mapping is released with
// the object.
class THugePageBlock {
 public:
  THugePageBlock() = default;
  // Throws std::bad_alloc when the memory cannot be mapped.
  explicit THugePageBlock(std::size_t bytes);
  ~THugePageBlock();
  THugePageBlock(THugePageBlock&& o) noexcept;
  THugePageBlock& operator=(THugePageBlock&& o) noexcept;
  THugePageBlock(const THugePageBlock&) = delete;
  THugePageBlock& operator=(const THugePageBlock&) = delete;

  void* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  void Release();
  void* map_ = nullptr;  // the whole mapping, alignment slack included
  std::size_t mapBytes_ = 0;
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

// Makes the next `bytes` of the heap (what malloc and new hand out) come from
// memory on 2 MB pages, and keeps what is freed in the process instead of
// giving it back to the system, so a later pass reuses memory already
// touched. Call once, early, before the heap is busy; a later call does
// nothing. Returns false when the system refused (the heap then works as
// before).
bool PreferHugePagesForHeap(std::size_t bytes);
// What the program asks for at its start: a 30-floor calculation run keeps
// about 30 MB on the heap at its peak.
inline constexpr std::size_t kProgramHeapBytes = std::size_t{64} << 20;

}  // namespace vorn::platform::mem
