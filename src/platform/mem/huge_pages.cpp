#include "platform/mem/huge_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace vorn::platform::mem {

namespace {

std::uintptr_t AlignUp(std::uintptr_t at) { return (at + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }
std::uintptr_t AlignDown(std::uintptr_t at) { return at & ~(kHugePageBytes - 1); }

}  // namespace

THugePageBlock::THugePageBlock(std::size_t bytes) {
  if (bytes == 0) return;
  const std::size_t rounded = AlignUp(bytes);
  if (rounded < bytes) throw std::bad_alloc();
  // A 2 MB page needs a 2 MB aligned address: map one page more and start at
  // the first aligned address inside.
  mapBytes_ = rounded + kHugePageBytes;
  void* map = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  map_ = map;
  data_ = reinterpret_cast<void*>(AlignUp(reinterpret_cast<std::uintptr_t>(map)));
  size_ = bytes;
  // Only a request: without 2 MB pages the block works on small ones.
  madvise(data_, rounded, MADV_HUGEPAGE);
}

THugePageBlock::~THugePageBlock() { Release(); }

THugePageBlock::THugePageBlock(THugePageBlock&& o) noexcept
    : map_(std::exchange(o.map_, nullptr)),
      mapBytes_(std::exchange(o.mapBytes_, 0)),
      data_(std::exchange(o.data_, nullptr)),
      size_(std::exchange(o.size_, 0)) {}

THugePageBlock& THugePageBlock::operator=(THugePageBlock&& o) noexcept {
  if (this != &o) {
    Release();
    map_ = std::exchange(o.map_, nullptr);
    mapBytes_ = std::exchange(o.mapBytes_, 0);
    data_ = std::exchange(o.data_, nullptr);
    size_ = std::exchange(o.size_, 0);
  }
  return *this;
}

void THugePageBlock::Release() {
  if (map_) munmap(map_, mapBytes_);
  map_ = nullptr;
  mapBytes_ = 0;
  data_ = nullptr;
  size_ = 0;
}

bool PreferHugePagesForHeap(std::size_t bytes) {
  static bool asked = false;
  if (asked || bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX) / 2) return false;
  asked = true;
  const int padBytes = static_cast<int>(bytes);
  // Freed memory stays with the process up to twice `bytes` beyond what is in
  // use, and blocks up to 32 MB (where malloc's own sliding limit ends) come
  // from the heap instead of mappings of their own: a buffer freed and taken
  // again is not touched afresh.
  mallopt(M_TRIM_THRESHOLD, 2 * padBytes);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Grow the heap once by `bytes`: a block just larger than the free top of
  // the heap makes malloc extend it by the block plus the pad. Blocks of any
  // size are then cut from that free top while it lasts.
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  mallopt(M_TOP_PAD, padBytes);
  void* grow = std::malloc(mallinfo2().keepcost + 64);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(grow);
  mallopt(M_TOP_PAD, 128 << 10);  // malloc's own default
  const std::uintptr_t from = AlignUp(before);
  const std::uintptr_t to = AlignDown(after);
  if (grow == nullptr || to <= from) return false;
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
}

}  // namespace vorn::platform::mem
