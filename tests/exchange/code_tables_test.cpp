/*
 * Pins the fixed tables of type codes, prefectures and regions: the text, width and position of
 * entries read by index. Type codes run from 0 to 28, and one outside them gives an empty string,
 * not an error. Sizes count bytes, two to a full-width character.
 */
#include "exchange/code_tables.h"

#include <gtest/gtest.h>

namespace vorn::exchange {
namespace {

TEST(CodeTablesTest, TypeNamesArePaddedTo14Bytes) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {-1, ""},
      {0, "総合建設      "},        // 8 bytes + 6 blanks
      {6, "CAD           "},         // 3 + 11
      {18, "現場支援(労務)"},        // 4 x 2 + 2 + 2 x 2 = 14: no blank
      {26, "ｺﾝﾋﾟｭｰﾀ(ﾊｰﾄﾞ) "},      // 7 + 1 + 4 + 1 = 13 half-width bytes + 1
      {28, "その他        "},        // 6 + 8
      {29, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProTech(c.code), c.text) << c.code;
    // A code out of range gives an empty text, which is not padded to 14 bytes.
    if (*c.text) {
      EXPECT_EQ(ProTech(c.code).size(), 14u) << c.code;
    }
  }
}

TEST(CodeTablesTest, ListItemsCarryTwoDigits) {
  const auto items = TypeCodeItems();
  ASSERT_EQ(items.size(), 29u);
  EXPECT_EQ(items[0], "00: 総合建設");
  EXPECT_EQ(items[7], "07: 積算");
  EXPECT_EQ(items[10], "10: 仮設");
  EXPECT_EQ(items[28], "28: その他");
  EXPECT_EQ(TypeCodeItem(29), "");
}

TEST(CodeTablesTest, PrefecturesAndRegions) {
  const auto& order = PrefectureOrder();
  ASSERT_EQ(order.size(), 47u);
  EXPECT_EQ(order.front(), "北海道");
  EXPECT_EQ(order[7], "東京都");
  EXPECT_EQ(order[26], "京都府");
  EXPECT_EQ(order.back(), "沖縄県");
  const auto& regions = RegionSites();
  ASSERT_EQ(regions.size(), 9u);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    // The index is the block number: region 0 is B00 and region 8 is B08.
    EXPECT_EQ(regions[i].block, "B0" + std::to_string(i));
  }
  EXPECT_EQ(regions[0].item, "Orvex（九州・沖縄）");
  EXPECT_EQ(regions[0].areas.size(), 9u);
  EXPECT_EQ(regions[2].areas.size(), 5u);
  EXPECT_EQ(regions[8].areas.back(), "道南");
}

}  // namespace
}  // namespace vorn::exchange
