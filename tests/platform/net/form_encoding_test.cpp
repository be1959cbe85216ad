#include "platform/net/form_encoding.h"

#include <gtest/gtest.h>

namespace vorn::platform::net {
namespace {

struct EncodeCase {
  std::string in;
  std::string formEncoded;
  std::string pathEncoded;
};

TEST(FormEncodingTest, EncodesEveryByteClass) {
  const EncodeCase cases[] = {
      {"Ab9", "Ab9", "Ab9"},
      // letters and digits at both ends of their ranges stay
      {"0zZaA", "0zZaA", "0zZaA"},
      {" ", "+", "%20"},
      {":", "%3A", "%3A"},
      {"\\;", "%5C%3B", "%5C%3B"},
      // the bytes just outside the letter and digit ranges are encoded
      {"/@[`{", "%2F%40%5B%60%7B", "%2F%40%5B%60%7B"},
      {"-._~", "%2D%2E%5F%7E", "-._~"},
      // 技 = 8B 5A: the trail is an ASCII letter and stays
      {"技", "%8BZ", "%8BZ"},
      // 表 = 95 5C: the trail is a backslash
      {"表", "%95%5C", "%95%5C"},
      {std::string("\x00\x7F\xFF", 3), "%00%7F%FF", "%00%7F%FF"},
      {"", "", ""},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(FormEncode(c.in), c.formEncoded) << c.formEncoded;
    EXPECT_EQ(PercentEncodePathPart(c.in), c.pathEncoded) << c.pathEncoded;
  }
}

}  // namespace
}  // namespace vorn::platform::net
