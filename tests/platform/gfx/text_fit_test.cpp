// Texts broken into lines of a width: on a recording canvas whose font of
// height 10 makes every byte 5 pixels wide, a width of 50 holds 10 bytes.
#include "platform/gfx/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/recording_canvas.h"
#include "platform/text/cp932.h"

namespace vorn::platform::gfx {
namespace {

TEST(WrapTextToWidth, BreaksBetweenFieldsWordsAndBracketsKeepingCharactersWhole) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::string text;
    int width, maxLines;
    Lines lines;
  } cases[] = {
      {"fits", "ab cd", 50, 0, {"ab cd"}},
      {"exactly the width", "abcdefghij", 50, 0, {"abcdefghij"}},
      {"empty", "", 50, 0, {}},
      // "ab cd ef g" fits: its last blank is at 8.
      {"at the last blank", "ab cd ef gh ij", 50, 0, {"ab cd ef", "gh ij"}},
      // The run of two blanks at 3 goes before the single one at 9.
      {"between fields first", "abc  defg h ijk", 50, 0, {"abc", "defg h ijk"}},
      {"before a bracket", "abcdef(gh)ij", 50, 0, {"abcdef", "(gh)ij"}},
      // A blank or a bracket before a third of the line (3 bytes) is passed by.
      {"no bracket near the start", "a(bcdefghijk", 50, 0, {"a(bcdefghi", "jk"}},
      {"no blank near the start", "a bcdefghijk", 50, 0, {"a bcdefghi", "jk"}},
      {"no blank at all", "abcdefghijklmno", 50, 0, {"abcdefghij", "klmno"}},
      // The blank the line breaks at is dropped; so are blanks before a word.
      {"the break falls on a blank", "abcdefghij   klm", 50, 0, {"abcdefghij", "klm"}},
      {"leading blanks stay", "   abcd efgh", 50, 0, {"   abcd", "efgh"}},
      // 表 (0x95 0x5C) and ソ (0x83 0x5C) end in the byte of "\": never split.
      {"double-byte characters", "表表表表表表", 50, 0, {"表表表表表", "表"}},
      {"a half-width one makes the tenth byte", "ソソソソaソソ", 50, 0, {"ソソソソa", "ソソ"}},
      {"the last of two lines takes the rest", "ab cd ef gh ij kl mn", 50, 2, {"ab cd ef", "gh ij kl mn"}},
      {"one character wider than the width", "ab", 4, 0, {"a", "b"}},
  };
  TRecordingCanvas canvas;
  canvas.Font.Height = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WrapTextToWidth(canvas, c.text, c.width, c.maxLines), c.lines);
  }
}

}  // namespace
}  // namespace vorn::platform::gfx
