// Names compared a word at a time against the comparison of std::string:
// random names of every length up to 40 bytes (across the word sizes, 4 and
// 8, and the 15 bytes a string holds in itself), pairs of one length that
// differ in one byte only (first, last, or one inside; double-byte lead and
// trail bytes among them), and copies over names of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "plan/model/short_names.h"

namespace vorn::test {
namespace {

std::string RandomName(std::mt19937& random, std::size_t size) {
  // Few byte values: equal names come up often.
  static const unsigned char kBytes[] = {'G', '1', 0x00, 0x5C, 0x81, 0x9F, 0xE0, 0xFC};
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(kBytes[random() % 8]);
  return s;
}

TEST(ShortNames, NamesAreSameAndCopiedAsStringsAre) {
  std::mt19937 random(5150);
  int same = 0, oneByte = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::size_t size = random() % 41;
    const std::string a = RandomName(random, size);
    std::string b;
    switch (random() % 4) {
      case 0: b = RandomName(random, random() % 41); break;
      case 1: b = a; break;
      default: {
        // One byte changed: the first, the last or one between.
        b = a;
        if (!b.empty()) {
          const std::size_t at = random() % 3 == 0 ? 0 : random() % 2 == 0 ? b.size() - 1 : random() % b.size();
          b[at] = static_cast<char>(b[at] ^ (1 << (random() % 8)));
          ++oneByte;
        }
        break;
      }
    }
    SCOPED_TRACE(round);
    ASSERT_EQ(SameName(a, b), a == b) << a.size() << ' ' << b.size();
    ASSERT_EQ(SameName(b, a), a == b);
    same += a == b;
    std::string to = b;
    CopyName(to, a);
    ASSERT_EQ(to, a);
  }
  // Both answers came often, and one-byte differences at every length.
  EXPECT_GT(same, 4000);
  EXPECT_GT(oneByte, 8000);
}

}  // namespace
}  // namespace vorn::test
