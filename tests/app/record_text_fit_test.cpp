// A typed text as a fixed record keeps it: whole, or without the blanks a
// right-aligned number carries, or not at all (the caller refuses it aloud).
#include "app/record_text_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vorn {
namespace {

TEST(TextFittingRecord, KeepsATextWholeOrWithoutItsPaddingNeverCut) {
  struct Case {
    const char* typed;
    std::size_t capacity;
    std::optional<std::string> kept;
  };
  const Case cases[] = {
      {"0.75", 10, "0.75"},
      {"  0.75", 10, "  0.75"},           // fits as typed: kept byte for byte, blanks too
      {"      0.75", 10, "      0.75"},   // 10 bytes: at the record's size
      {"       0.75", 10, "0.75"},        // 11 bytes: a right-aligned 0.75, not 0.7
      {"0.75       ", 10, "0.75"},
      {"   14.85   ", 5, "14.85"},        // trimmed to exactly the record's size
      {"   14.855  ", 5, std::nullopt},   // trimmed still one byte over
      {"14.8512345", 10, "14.8512345"},
      {"14.85123456", 10, std::nullopt},  // no blanks to drop: refused, not cut
      {"1 2 3 4 5 6", 10, std::nullopt},  // blanks inside are the text's own
      {"           ", 10, ""},            // blanks only: nothing typed
      {"  ロビー階２  ", 10, "ロビー階２"},  // full-width letters count two bytes
      {"  ロビー階２Ｆ", 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\" into " + std::to_string(c.capacity));
    EXPECT_EQ(TextFittingRecord(c.typed, c.capacity), c.kept);
  }
}

}  // namespace
}  // namespace vorn
