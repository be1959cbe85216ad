// The limits a refusal's words name, read as a user reads them.
#include "refusal_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::test {
namespace {

TEST(RefusalWords, LimitsAreReadInEitherDigitWidthAndCountBytes) {
  struct Case {
    std::string message;
    std::vector<std::size_t> bytes;
  };
  const Case cases[] = {
      {"名称は半角８文字（全角４文字）以内で入力して下さい", {8, 8}},
      {"名称は半角11文字（全角5文字）以内で入力して下さい", {11, 10}},
      {"10バイト以内で入力してください", {10}},
      {"１２バイト以内で入力してください", {12}},
      {"長すぎるため送信できません（件名）。200 バイト（全角 100 文字）までです。", {100 * 2, 200}},
      {"名称は８文字以内で入力して下さい", {}},  // letters of no width: no limit in bytes
      {"半角英数字で8文字まで", {}},
      {"値を再入力してください!", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> named;
    for (const NamedLimit& limit : LimitsNamedIn(c.message)) named.push_back(limit.Bytes);
    EXPECT_EQ(named, c.bytes);
  }
}

TEST(RefusalWords, TextsAtALimitFillItAndPassItByOne) {
  const std::vector<std::string> at5 = TextsAtLimit(5);
  const std::vector<std::string> expected = {"ABCDE", "ＡＢ", "ABCDＺ", "ABCDEF", "ＡＢＣ"};
  EXPECT_EQ(at5, expected);
}

}  // namespace
}  // namespace vorn::test
