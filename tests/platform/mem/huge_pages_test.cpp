#include "platform/mem/huge_pages.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace mem = vorn::platform::mem;

namespace {

// The flags the system keeps for the mapping that holds `at` ("hg": asked
// for 2 MB pages); empty when no mapping holds it.
std::string MappingFlagsAt(const void* at) {
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
      inside = from <= address && address < to;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return {};
}

bool AskedForHugePages(const void* at) { return MappingFlagsAt(at).find(" hg ") != std::string::npos; }

}  // namespace

TEST(HugePageBlock, IsZeroAlignedWritableAndAskedForLargePagesOverItsWholeSize) {
  constexpr std::size_t huge = mem::kHugePageBytes;
  for (std::size_t bytes : {std::size_t{1}, huge - 1, huge, huge + 1, 5 * huge + 12345}) {
    SCOPED_TRACE(bytes);
    mem::THugePageBlock block(bytes);
    auto* first = static_cast<unsigned char*>(block.Data());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(block.Size(), bytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % huge, 0u);
    unsigned char* last = first + bytes - 1;
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*last, 0);
    std::memset(first, 0xAB, bytes);
    EXPECT_EQ(*first, 0xAB);
    EXPECT_EQ(*last, 0xAB);
    EXPECT_TRUE(AskedForHugePages(first));
    EXPECT_TRUE(AskedForHugePages(last));
  }
}

TEST(HugePageBlock, AnEmptyBlockHoldsNothingAndAMoveHandsTheMemoryOver) {
  mem::THugePageBlock none(0);
  EXPECT_EQ(none.Data(), nullptr);
  EXPECT_EQ(none.Size(), 0u);

  mem::THugePageBlock a(100);
  static_cast<char*>(a.Data())[99] = 'x';
  void* const memory = a.Data();
  mem::THugePageBlock b(std::move(a));
  EXPECT_EQ(a.Data(), nullptr);
  EXPECT_EQ(a.Size(), 0u);
  EXPECT_EQ(b.Data(), memory);
  EXPECT_EQ(b.Size(), 100u);

  mem::THugePageBlock c(mem::kHugePageBytes * 2);
  c = std::move(b);
  EXPECT_EQ(b.Data(), nullptr);
  EXPECT_EQ(c.Data(), memory);
  EXPECT_EQ(c.Size(), 100u);
  EXPECT_EQ(static_cast<char*>(c.Data())[99], 'x');
}

TEST(HugePageHeap, LargeHeapBlocksLieOnLargePagesAndFreedMemoryStaysWithTheProcess) {
  // Once per process: the first call does the work, any later one nothing
  // (this test may run more than once in one process).
  mem::PreferHugePagesForHeap(std::size_t{64} << 20);
  EXPECT_FALSE(mem::PreferHugePagesForHeap(std::size_t{64} << 20));

  // 16 MB is above malloc's usual limit for the heap: it would have been a
  // mapping of its own, taken afresh each time.
  constexpr std::size_t bytes = std::size_t{16} << 20;
  auto* block = static_cast<char*>(std::malloc(bytes));
  ASSERT_NE(block, nullptr);
  // On the heap: below its end (a mapping of its own lies far above).
  EXPECT_LE(block + bytes, static_cast<char*>(sbrk(0)));
  EXPECT_TRUE(AskedForHugePages(block + bytes / 2));
  // Freed at the top of the heap, the memory is kept for the next block
  // instead of going back to the system.
  std::free(block);
  EXPECT_GE(mallinfo2().keepcost, bytes);
}
