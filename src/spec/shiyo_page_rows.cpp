/*
 * Builds the tables that tie each grid row of the nine specification pages to its labels and to a
 * byte offset in that page's record, and gives access to those bytes. Each builder lists the rows
 * of one record layout; ShiyoPageRows runs the builders once, on first use, and keeps the results
 * until the program ends. A caller picks a row, takes its offset and reaches the value through
 * PageRecordBytes or PageText. The offsets are mostly plain numbers, so they must change together
 * with the record structs.
 */
#include "spec/shiyo_page_rows.h"

#include <cstddef>

namespace vorn {

namespace {

using K = TShiyoFieldKind;

// Leaves the four bool marks at their default false; a builder sets them afterwards where a row
// needs them.
TShiyoPageRow R(int row, const char* group, const char* item, K kind, int offset) {
  TShiyoPageRow r;
  r.Row = row;
  r.Group = group;
  r.Item = item;
  r.Kind = kind;
  r.Offset = offset;
  return r;
}

// Takes and returns the row by value, so that a call can wrap R inside an initializer list.
TShiyoPageRow Col0(TShiyoPageRow r) {
  r.Column0Only = true;
  return r;
}

// The length texts start 11 bytes apart and the flags one byte apart: row 10 (i = 2) reads offset
// 52 + 22 = 74, and row 16 (i = 2) reads offset 228 + 2 = 230.
std::vector<TShiyoPageRow> FootingRows() {
  std::vector<TShiyoPageRow> rows = {
      R(1, "基本", "圧接(D)以上", K::WeldBar, 12), R(2, "", "継手(d,m)", K::Text, 16),
      R(3, "", "フック(d,m)", K::Text, 27),        Col0(R(4, "", "捨ｺﾝﾌｶｼ(m)", K::Metre, 40)),
      Col0(R(5, "", "地業ﾌｶｼ(m)", K::Metre, 44)),  Col0(R(6, "", "ﾗｯﾌﾟﾙﾌｶｼ(m)", K::Metre, 48))};
  // Carries both marks: the value appears under grade column 0 only, yet SetupShiyoPage fetches it
  // from the cell of grade column 1.
  TShiyoPageRow cover = Col0(R(7, "", "底かぶり長(m)", K::Metre, 240));
  cover.FromColumn1 = true;
  rows.push_back(cover);
  const char* const kinds[6] = {"横ベース", "縦ベース", "横ハカマ", "縦ハカマ", "ダイヤ", "フープ"};
  for (int i = 0; i < 6; ++i) rows.push_back(R(8 + i, i == 0 ? "余長(d,m)" : "", kinds[i], K::Text, 52 + 11 * i));
  for (int i = 0; i < 6; ++i) {
    // The heading is spread over two grid rows: row 14 has the title, row 15 the meaning of 1 and
    // 0, and the other flag rows stay blank.
    rows.push_back(R(14 + i, i == 0 ? "フック有無" : i == 1 ? "有=1;無=0" : "", kinds[i], K::Flag, 228 + i));
  }
  return rows;
}

// Row 5 is not listed, so it stays blank on the page and ShiyoPageRowAt gives nullptr for it.
std::vector<TShiyoPageRow> PedestalRows() {
  return {R(1, "基本", "圧接(D)以上", K::WeldBar, 12), R(2, "", "継手(d,m)", K::Text, 16),
          R(3, "", "フック(d,m)", K::Text, 27),        Col0(R(4, "", "ﾌｶｼ(m)", K::Metre, 40)),
          R(6, "余長(d,m)", "主筋", K::Text, 55),      R(7, "", "補強筋", K::Text, 66),
          R(8, "フック有無", "主筋", K::Flag, 187),    R(9, "有=1;無=0", "補強筋", K::Flag, 188)};
}

// Serves pages 3, 7 and 8, so a changed offset or label affects all three. Rows stand in reading
// order, not storage order: row 6 lies at 174, row 8 at 60 and row 14 at 27.
std::vector<TShiyoPageRow> SlabRows() {
  return {R(1, "基本", "圧接(D)以上", K::WeldBar, 12),    R(2, "", "継手(d,m)", K::Text, 16),
          R(4, "定着(d,m)", "上筋梁へ(外端)", K::Text, 38), R(5, "", "下筋梁へ(外端)", K::Text, 49),
          R(6, "", "上筋梁へ(内端)", K::Text, 174),        R(7, "", "下筋梁へ(内端)", K::Text, 185),
          R(8, "", "上筋GS梁へ", K::Text, 60),             R(9, "", "下筋GS梁へ", K::Text, 71),
          R(10, "", "上筋BS梁へ", K::Text, 82),            R(11, "", "下筋BS梁へ", K::Text, 93),
          R(12, "", "上筋片持", K::Text, 126),             R(13, "", "下筋片持", K::Text, 137),
          R(14, "余長(d,m)", "トップ筋", K::Text, 27)};
}

// Grid rows 8 ... 29 show the stored anchorage texts in this order.
constexpr int kAnchorOfRow[kGirderAnchorCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  14, 11, 15, 12, 16, 13, 17, 18, 19, 20, 21};
// Labels in grid order, parallel to kAnchorOfRow. The record keeps the outer ends of the Ｇ and Ｂ
// girder texts (10 ... 13) before the inner ends (14 ... 17), while the grid pairs outer with
// inner: grid row 19 (i = 11) is labelled as an inner end and reads stored text 14. Reordering one
// array without the other would put values under wrong labels.
const char* const kAnchorItems[kGirderAnchorCount] = {
    "上筋柱へ/外端",     "上筋柱へ/内端",     "上筋(終端部)",     "下筋柱へ/外端",     "下筋柱へ/内端",
    "下筋(終端部)",      "上筋(柱巾大)/外端", "上筋(柱巾大)/内端", "下筋(柱巾大)/外端", "下筋(柱巾大)/内端",
    "上筋Ｇ梁へ/外端",   "上筋Ｇ梁へ/内端",   "下筋Ｇ梁へ/外端",   "下筋Ｇ梁へ/内端",   "上筋Ｂ梁へ/外端",
    "上筋Ｂ梁へ/内端",   "下筋Ｂ梁へ/外端",   "下筋Ｂ梁へ/内端",   "上筋片持先端",     "下筋片持先端",
    "上筋片持先端壁へ", "下筋片持先端壁へ"};

// Both girder pages use the same row numbers, so rows 5 and 6 are simply absent on the G page and
// nothing below them moves up.
std::vector<TShiyoPageRow> GirderRows(int page) {
  // The girder record lacks the two sub-base depths: from the anchorage
  // block on its offsets are those of the foundation girder less 15.
  const int shift = page == kShiyoPageFG ? 0 : 15;
  std::vector<TShiyoPageRow> rows = {R(1, "基本", "圧接(D)以上", K::WeldBar, 12), R(2, "", "継手(d,m)", K::Text, 16),
                                     R(3, "", "腹筋継手(d,m)", K::Text, 38), R(4, "", "フック(d,m)", K::Text, 27)};
  if (page == kShiyoPageFG) {
    rows.push_back(Col0(R(5, "", "捨ｺﾝﾌｶｼ(m)", K::Metre, 52)));
    rows.push_back(Col0(R(6, "", "地業ﾌｶｼ(m)", K::Metre, 56)));
  }
  for (int i = 0; i < kGirderAnchorCount; ++i) {
    // The offset comes from the struct itself, so shift plays no part here; it is needed only for
    // the plain numbers further down.
    TShiyoPageRow r = R(8 + i, i == 0 ? "定着. 主筋" : "", kAnchorItems[i], K::Text, GirderAnchorOffset(page, kAnchorOfRow[i]));
    r.Anchorage = true;
    rows.push_back(r);
  }
  const char* const extras[3] = {"端部トップ筋", "中央トップ筋", "腹筋"};
  // On the G page these three rows lie at 533, 544 and 555, on the FG page at 548, 559 and 570.
  for (int i = 0; i < 3; ++i) rows.push_back(R(30 + i, i == 0 ? "余長(d,m)" : "", extras[i], K::Text, 548 - shift + 11 * i));
  const char* const ranges[3] = {"外端", "中央*", "内端"};
  for (int i = 0; i < 3; ++i) rows.push_back(R(33 + i, i == 0 ? "ﾄｯﾌﾟ筋範囲上筋" : "", ranges[i], K::Text, 581 - shift + 11 * i));
  for (int i = 0; i < 3; ++i) rows.push_back(R(36 + i, i == 0 ? "ﾄｯﾌﾟ筋範囲下筋" : "", ranges[i], K::Text, 614 - shift + 11 * i));
  const char* const hooks[10] = {"主筋上筋", "主筋下筋", "端部上筋", "端部下筋", "中央上筋",
                                 "中央下筋", "腹筋",     "ｽﾀｰﾗｯﾌﾟ",  "巾止筋",   "補助str"};
  for (int i = 0; i < 10; ++i) {
    rows.push_back(R(39 + i, i == 0 ? "フック有無" : i == 1 ? "有=1;無=0" : "", hooks[i], K::Flag, 757 - shift + i));
  }
  return rows;
}

std::vector<TShiyoPageRow> ColumnRows() {
  std::vector<TShiyoPageRow> rows = {
      R(1, "基本", "圧接(D)以上", K::WeldBar, 12), R(2, "", "継手(d,m)", K::Text, 16),
      R(3, "", "フック(d,m)", K::Text, 27),        R(4, "", "柱脚補強伸び", K::Text, 38),
      R(5, "", "柱頭補強伸び", K::Text, 49),       R(7, "余長", "主筋", K::Text, 60),
      R(8, "", "補強筋", K::Text, 71),             R(9, "フック有無", "主筋", K::Flag, 192),
      R(10, "有=1;無=0", "補強筋", K::Flag, 193)};
  // These two rows are listed at all times; the mark lets SetupShiyoPage leave them out while the
  // stud option is off.
  TShiyoPageRow top = R(11, "間柱定着", "主筋上定着", K::Text, 196);
  TShiyoPageRow bottom = R(12, "", "主筋下定着", K::Text, 207);
  top.StudOnly = bottom.StudOnly = true;
  rows.push_back(top);
  rows.push_back(bottom);
  return rows;
}

std::vector<TShiyoPageRow> WallRows() {
  std::vector<TShiyoPageRow> rows = {R(1, "基本", "圧接(D)以上", K::WeldBar, 12),
                                     R(2, "", "一般継手(縦筋)", K::Text, 16),
                                     R(3, "", "一般継手(横筋)", K::Text, 27),
                                     R(4, "", "耐圧壁継手(縦筋)", K::Text, 38),
                                     R(5, "", "耐圧壁継手(横筋)", K::Text, 49),
                                     Col0(R(6, "", "捨ｺﾝﾌｶｼ(m)", K::Metre, 60)),
                                     Col0(R(7, "", "地業ﾌｶｼ(m)", K::Metre, 64))};
  const char* const anchors[16] = {"縦筋梁定着上部(外側）", "縦筋梁定着上部(内側）", "縦筋ｽﾗﾌﾞ定着上部(外側）",
                                   "縦筋ｽﾗﾌﾞ定着上部(内側）", "縦筋梁定着下部(外側）", "縦筋梁定着下部(内側）",
                                   "縦筋ｽﾗﾌﾞ定着下部(外側）", "縦筋ｽﾗﾌﾞ定着下部(内側）", "横筋柱定着(外側）",
                                   "横筋柱定着(内側）",       "横筋壁定着(外側）",       "横筋壁定着(内側）",
                                   "横筋端部",                "開口補強縦",              "開口補強横",
                                   "開口補強斜"};
  // The sixteen texts fill 68 up to 244, where row 25 begins; the six texts of rows 26 ... 31
  // follow from 255. Adding an entry here would run into those offsets.
  for (int i = 0; i < 16; ++i) rows.push_back(R(9 + i, i == 0 ? "定着(d,m)" : "", anchors[i], K::Text, 68 + 11 * i));
  rows.push_back(R(25, "余長(d,m)", "テーパー部縦筋", K::Text, 244));
  const char* const ubars[6] = {"           　縦辺 径", "　　　         　ピッチ@", "　　　         　長さ",
                                "           　横辺 径", "　　    　     　ピッチ@", "　　　         　長さ"};
  for (int i = 0; i < 6; ++i) rows.push_back(Col0(R(26 + i, "", ubars[i], K::Text, 255 + 11 * i)));
  return rows;
}

}  // namespace

// The reference stays valid for the whole run. A page outside 1 ... 9 yields the empty list, so
// loops over it do nothing.
const std::vector<TShiyoPageRow>& ShiyoPageRows(int page) {
  // Position is page number less one, so this order must match the page constants and the names in
  // ShiyoPageName.
  static const std::vector<TShiyoPageRow> pages[kShiyoPageCount] = {
      FootingRows(), PedestalRows(), SlabRows(), GirderRows(kShiyoPageFG), ColumnRows(),
      GirderRows(kShiyoPageG), SlabRows(), SlabRows(), WallRows()};
  static const std::vector<TShiyoPageRow> none;
  return page >= 1 && page <= kShiyoPageCount ? pages[page - 1] : none;
}

// The pointer leads into the shared table, so callers neither free it nor need to copy the row. An
// unknown page ends in nullptr just like an unlisted row.
const TShiyoPageRow* ShiyoPageRowAt(int page, int row) {
  for (const TShiyoPageRow& r : ShiyoPageRows(page)) {
    if (r.Row == row) return &r;
  }
  return nullptr;
}

const char* ShiyoPageName(int page) {
  static const char* const kNames[kShiyoPageCount] = {"基礎", "基礎柱", "耐圧版", "地中梁",          "柱",
                                                      "梁",   "床",     "土間(ＤＳスラブ)", "壁"};
  return page >= 1 && page <= kShiyoPageCount ? kNames[page - 1] : "";
}

// Reuses the const overload below. The cast to const selects that overload, as without it the
// function would call itself; removing const again is sound because the caller passed a modifiable
// cell.
std::uint8_t* PageRecordBytes(TShiyoCell& cell, int page) {
  return const_cast<std::uint8_t*>(PageRecordBytes(static_cast<const TShiyoCell&>(cell), page));
}

// Unlike the row lookup, this has no empty result: any number without its own case, the wall page
// included, gives the W record. Callers must pass a valid page.
const std::uint8_t* PageRecordBytes(const TShiyoCell& cell, int page) {
  const void* p = nullptr;
  switch (page) {
    case kShiyoPageF: p = &cell.F; break;
    case kShiyoPageFC: p = &cell.FC; break;
    case kShiyoPageR: p = &cell.R; break;
    case kShiyoPageFG: p = &cell.FG; break;
    case kShiyoPageC: p = &cell.C; break;
    case kShiyoPageG: p = &cell.G; break;
    case kShiyoPageS: p = &cell.S; break;
    case kShiyoPageD: p = &cell.D; break;
    default: p = &cell.W; break;
  }
  return static_cast<const std::uint8_t*>(p);
}

// Refers straight into the cell, so writing through it changes the record. The offset must be the
// start of a length text, such as that of a Text row, or 0 for the grade name.
TShiyoText& PageText(TShiyoCell& cell, int page, int offset) {
  return *reinterpret_cast<TShiyoText*>(PageRecordBytes(cell, page) + offset);
}

const TShiyoText& PageText(const TShiyoCell& cell, int page, int offset) {
  return *reinterpret_cast<const TShiyoText*>(PageRecordBytes(cell, page) + offset);
}

bool IsGirderPage(int page) { return page == kShiyoPageFG || page == kShiyoPageG; }

// Index i counts in stored order, not grid order; a caller starting from a grid row goes through
// kAnchorOfRow first. Text 14 lies 154 bytes behind the start of Anchor.
int GirderAnchorOffset(int page, int i) {
  return static_cast<int>(page == kShiyoPageFG ? offsetof(TShiyoFGRec, Anchor) : offsetof(TShiyoGRec, Anchor)) + 11 * i;
}

}  // namespace vorn
