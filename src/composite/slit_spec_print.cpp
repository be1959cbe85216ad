#include "composite/slit_spec_print.h"

#include "platform/gfx/text_fit.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

const char* const kBandTitles[2] = {"構造スリット仕様（シングル配筋の壁）", "構造スリット仕様（ダブル配筋の壁）"};
const char* const kPatternNames[4] = {"垂直スリットパタン１", "垂直スリットパタン２", "水平スリットパタン１",
                                      "水平スリットパタン２"};

// Line 11: the count or pitch of bars B, or the wall bars whose pitch they
// take. The last record's text is printed as it always was.
std::string SamePitchLine(int record, const TSlitSpecTexts& t) {
  if (!t.BarBSamePitch) return t.CountPitch[2];
  if (record == 7) return "壁縦筋と同ピ ッチ";
  const bool vertical = record % 4 < 2;
  return vertical ? "壁横筋と同じピッチ" : "壁縦筋と同じピッチ";
}

// The thirteen lines of one specification, from line 0.
std::array<std::string, 13> SpecLines(int record, const TSlitSpecTexts& t) {
  const bool doubleBar = record >= 4;
  return {"壁端部からのスリット位置の逃げが" + t.SlitZero + "mm",
          "以下の場合、スリット位置の逃げはゼロとする",
          t.AnchorItem,
          t.Bar[0],
          t.CountPitch[0],
          doubleBar ? t.LayersItem : t.Formula[0],
          doubleBar ? t.Formula[0] : std::string(),
          t.Bar[1],
          t.CountPitch[1],
          t.Formula[1],
          t.Bar[2],
          SamePitchLine(record, t),
          t.Formula[2]};
}

void DrawSheet(TPlanPrintDevice& page, const std::array<TSlitSpecTexts, kSlitShiyoCount>& specs) {
  gfx::TCanvas& c = page.Canvas();
  const int W = page.PageWidth() - 100;
  const int H = page.PageHeight() - 100;
  const int x0 = ((W * 89) / 1000) / 120;
  const int t = (H * 25) / 300;
  const int cw = (W - x0) / 4;
  const int lh = (H - t) / 40;
  // A text ends a little before the next column's texts begin: set smaller,
  // and at last cut, where it would run into them.
  const int gap = cw / 50;
  auto put = [&c, gap](int x, int y, const std::string& text, int right, int points) {
    c.TextOut(x, y, gfx::FitTextToWidth(c, text, right - gap - x, points));
  };
  c.Font.Name = "ＭＳ ゴシック";
  c.Font.Pitch = gfx::fpFixed;
  c.Pen.Width = 2;
  for (int r = 0; r < kSlitShiyoCount; ++r) {
    const int band = r / 4;
    const int column = r % 4;
    const int x = x0 + column * cw;
    const int yb = t + band * 20 * lh + t / 12;
    if (column == 0) {
      c.Font.SetSize(12);
      c.TextOut(x, yb, kBandTitles[band]);
    }
    const int right = x + cw;  // where the next column begins
    put(x, yb + 2 * lh, std::string("<") + kPatternNames[column] + ">", right, 10);
    const std::array<std::string, 13> lines = SpecLines(r, specs[static_cast<std::size_t>(r)]);
    for (int n = 0; n < 13; ++n) {
      const int y = yb + (n + 4) * lh;
      const int indent = x + cw / 4;
      if (n == 3) put(x, y, "差し筋", indent, 10);
      if (n == 7) put(x, y, "補強筋Ａ", indent, 10);
      if (n == 10) put(x, y, "補強筋Ｂ", indent, 10);
      const std::string& text = lines[static_cast<std::size_t>(n)];
      if (!text.empty()) put(n < 2 ? x : indent, y, text, right, 10);
    }
  }
}

}  // namespace

void PrintSlitSpecs(TPlanPrintDevice& page, const std::array<TSlitSpecTexts, kSlitShiyoCount>& specs) {
  page.SetLandscape();
  page.BeginDoc();
  try {
    DrawSheet(page, specs);
  } catch (...) {
    page.Abort();
    throw;
  }
  page.EndDoc();
}

}  // namespace vorn
