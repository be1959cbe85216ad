// "物件概要.csv" read back with its own rules: CR LF lines, comma-separated
// fields, no quoting, an empty last line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/overview_csv.h"
#include "app/program_tables.h"
#include "app/project_header_files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A field is stored before the next comma is looked for, so an empty line still gives a row with
// one empty field. "a,b\r\n\r\n" becomes {"a", "b"} and {""}, which is how the expectations spell
// blank lines.
Rows ReadCsv(const std::string& text) {
  Rows rows;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // Going on would set pos to npos + 2, which wraps round to 1, and the scan would start over
    // without end.
    if (end == std::string::npos) break;
    std::string line = text.substr(pos, end - pos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
      std::size_t comma = line.find(',', start);
      // For the last field comma is npos; the huge length is cut at the end of the line.
      fields.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    rows.push_back(fields);
    pos = end + 2;
  }
  return rows;
}

class OverviewCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bukken outlives each test, so storey counts, heights and GL values of an earlier one must go
    // first.
    std::memset(&Bukken, 0, sizeof Bukken);
    Bukken.Build = "駅前ビル";
    Bukken.Code = "大阪市";
    // Exactly half a hundredth in binary too: the file has to show 250.13, rounded up.
    Bukken.AreaK = 250.125f;
    Bukken.AreaN = 1000.0f;
    Bukken.Year = 31;
    Bukken.Month = 4;
    Bukken.Day = 1;
    Bukken.Man = "佐藤";
  }
  Rows Written() {
    // The floor names follow from the storey counts, so a test sets its counts before it calls
    // Written() and reads FloorNames after it.
    BuildFloorNames(Bukken.Kaisu1, Bukken.Kaisu2, Bukken.Kaisu3);
    WriteProjectCsv(work.path() + "/", GLRowLabels(Bukken.Kaisu1));
    std::string text = test::ReadBytes(work / "物件概要.csv");
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n") << "the file ends with an empty line";
    return ReadCsv(text);
  }
  test::TempFolder work;
};

TEST_F(OverviewCsvTest, NoBasementNoPenthouse) {
  Bukken.Kaisu2 = 2;
  // Without a basement the storeys above ground start at index 2, and GLine[1] belongs to the row
  // 1SL-1GL.
  Bukken.KaiDaka[2] = 3.6f;
  Bukken.KaiDaka[3] = 3.25f;
  Bukken.GLine[1] = -0.1f;
  const Rows rows = Written();
  const Rows expected = {
      {"物件名", "駅前ビル"},
      {"施工場所", "大阪市"},
      {"建築面積", "250.13㎡"},
      {"延床面積", "1000.00㎡"},
      {"施工面積", "0.00㎡"},
      {"地上", "2階"},
      {FloorNames[2].str(), "3.60m"},
      {FloorNames[3].str(), "3.25m"},
      {""},
      {"1SL-1GL", "-0.10m"},
      {"積算日", "平成31年4月1日"},
      {"担当者", "佐藤"},
      {""},
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(OverviewCsvTest, BasementAndPenthouseGiveTheirLinesAndGLRows) {
  Bukken.Kaisu1 = 1;
  Bukken.Kaisu2 = 1;
  Bukken.Kaisu3 = 1;
  // With one basement storey GLine[1] moves to the B1 row and the ground floor takes GLine[2].
  Bukken.GLine[1] = 2.5f;
  Bukken.GLine[2] = -0.2f;
  const Rows rows = Written();
  // Five heading rows, three storey counts, three heights, a blank, two GL rows, date, person and
  // the closing blank make 17.
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[5], (std::vector<std::string>{"地下", "1階"}));
  EXPECT_EQ(rows[6], (std::vector<std::string>{"地上", "1階"}));
  EXPECT_EQ(rows[7], (std::vector<std::string>{"ＰＨ", "1階"}));
  EXPECT_EQ(rows[8][0], FloorNames[2].str());
  EXPECT_EQ(rows[10][0], FloorNames[4].str());
  EXPECT_EQ(rows[11], (std::vector<std::string>{""}));
  EXPECT_EQ(rows[12], (std::vector<std::string>{"B1SL-B1GL", "2.50m"}));
  EXPECT_EQ(rows[13], (std::vector<std::string>{"1SL-1GL", "-0.20m"}));
}

TEST_F(OverviewCsvTest, TextsAreWrittenAsStoredSoACommaMakesMoreFields) {
  Bukken.Kaisu2 = 1;
  Bukken.Code = "東京都,港区";
  const Rows rows = Written();
  EXPECT_EQ(rows[1], (std::vector<std::string>{"施工場所", "東京都", "港区"}));
}

}  // namespace
}  // namespace vorn
