#include "app/length_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {
namespace {

// A limit counts bytes: the messages say it as half-width letters and as
// full-width letters of two bytes each, the latter rounded down where the
// limit is odd (a full-width letter never fits in the last byte).
TEST(LengthMessages, SayTheLimitInHalfAndFullWidthLetters) {
  const struct {
    std::size_t bytes;
    const char* name;  // NameLengthMessage
    const char* text;  // ByteLengthMessage
  } cases[] = {
      {8, "名称は半角８文字（全角４文字）以内で入力して下さい", "半角8文字（全角4文字）以内で入力してください"},
      {7, "名称は半角７文字（全角３文字）以内で入力して下さい", "半角7文字（全角3文字）以内で入力してください"},
      {5, "名称は半角５文字（全角２文字）以内で入力して下さい", "半角5文字（全角2文字）以内で入力してください"},
      {10, "名称は半角１０文字（全角５文字）以内で入力して下さい", "半角10文字（全角5文字）以内で入力してください"},
      {21, "名称は半角２１文字（全角１０文字）以内で入力して下さい", "半角21文字（全角10文字）以内で入力してください"},
      {100, "名称は半角１００文字（全角５０文字）以内で入力して下さい",
       "半角100文字（全角50文字）以内で入力してください"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameLengthMessage(c.bytes), c.name) << c.bytes;
    EXPECT_EQ(ByteLengthMessage(c.bytes), c.text) << c.bytes;
  }
  EXPECT_EQ(ByteLimitWords(12, TLimitDigits::Full), "半角１２文字（全角６文字）以内");
  EXPECT_EQ(ByteLimitWords(25, TLimitDigits::Half), "半角25文字（全角12文字）以内");
}

// A file name on disk counts its letters as the file system spells them:
// a half-width letter one, a kana or a kanji three.
TEST(LengthMessages, AFileNameSaysWhatTheDiskCounts) {
  EXPECT_EQ(FileNameLengthMessage("フォルダー名称", ""),
            "フォルダー名称が長すぎます。\r\r半角英数字で255文字、かなや漢字で85文字までにして下さい。");
  EXPECT_EQ(FileNameLengthMessage("ファイル名", ".csv"),
            "ファイル名が長すぎます。\r\r半角英数字で251文字、かなや漢字で83文字までにして下さい。");
}

}  // namespace
}  // namespace vorn
