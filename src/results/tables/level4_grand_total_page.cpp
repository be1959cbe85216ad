/*
 * Draws the grand-total page by choosing sheet size, headings and block positions, and leaves the
 * drawing of the tables to TblDrawGrandTotalSheet. The layout depends on whether the rows are
 * member kinds, which adds the earthwork table, or floors.
 */
#include "results/tables/level4_grand_total_page.h"

#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {

constexpr int kThick = 25;

// The labels pair by position with the nine ratios Prt410_Format stores, so both lists must keep
// the same order.
const TTblSideBlock kFrameRatios{"躯 体 比 率",
                                 {"ｺﾝｸﾘｰﾄ比率", "ｺﾝｸﾘｰﾄ比率", "型枠比率", "型枠比率", "型枠比率", "鉄筋比率",
                                  "鉄筋比率", "鉄筋比率", "圧接比率"},
                                 {"m3/延", "m3/施", "m2/延", "m2/施", "m2/m3", "t/延", "t/施", "t/m3", "ヵ所/t"},
                                 {3, 6, 9},
                                 {2, 4, 5, 7, 8}};

}  // namespace

void Prt410_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt410TextRec& t, int pageNo, const TTblPageOptions& options) {
  const bool kinds = t.OrderFlag == 0;
  TTblSheet s(canvas, viewWidth, viewHeight, options, 42, kinds ? 38 : 31, TblPens(penMode, kThick));
  s.Header(pageNo, 32, 37, 39, t.Title, 32);
  TTblGrandTotalLayout layout;
  layout.CornerText = "  ";
  layout.NameHeading = "名称";
  layout.BarHeading = t.UnitCode == "1" ? "鉄  筋  総  計　（Ｋｇ）" : "鉄  筋  総  計　（ｍ）";
  layout.ConcreteUnder = kinds ? " ｺﾝｸﾘｰﾄ" : "   ｺﾝｸﾘｰﾄ";
  layout.Earthwork = kinds;
  layout.EarthCorner = "  ";
  layout.EarthNameHeading = "名称";
  layout.EarthRatios = &t.EarthRatio;
  // Without the earthwork table the sheet has 31 rows, not 38: the building block moves to column
  // 28, row 26, and the ratio block up to row 20.
  layout.BuildingX = kinds ? 34 : 28;
  layout.BuildingY = kinds ? 20 : 26;
  layout.RatioBlock = &kFrameRatios;
  layout.RatioX = 34;
  layout.RatioY = kinds ? 25 : 20;
  TblDrawGrandTotalSheet(s, t, layout);
  s.Restore();
}

}  // namespace vorn
