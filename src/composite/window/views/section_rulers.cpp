#include "composite/window/views/section_rulers.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "composite/composite_section_model.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr int kRulerFontSize = 8;

int Len(const std::string& s) { return static_cast<int>(s.size()); }

void RulerPens(gfx::TCanvas& c) {
  c.Pen.Color = gfx::clBlue;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Width = 1;
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  SetLabelFont(c, kRulerFontSize, gfx::clBlack);
}

float StoryHeightOf(const TComplexModel& m, std::int32_t floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.StoryHeight.size()) return 0;
  return m.StoryHeight[static_cast<std::size_t>(floor)];
}

}  // namespace

std::string LevelName(const std::string& floorAbove, bool top) {
  if (top) return "R";
  std::string name = floorAbove.substr(0, floorAbove.find('/'));
  if (!name.empty() && (name.back() == 'F' || name.back() == 'f')) name.pop_back();
  return name;
}

void DrawLengthRuler(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, int height) {
  RulerPens(c);
  const TPlanTransform t = v.Section();
  const int middle = height / 2;
  if (m.CurFloor < 1 || static_cast<std::size_t>(m.CurFloor) >= m.SectionGridMarks.size()) return;
  bool first = true;
  float previous = 0;
  int previousX = 0;
  for (const TGirderRunRec& mark : m.SectionGridMarks[static_cast<std::size_t>(m.CurFloor)]) {
    const std::string tag = mark.Tag.str();
    if (tag.empty()) continue;
    const std::string label = tag == kSetbackTag ? "." : tag;
    const int x = t.ToPixelX(mark.Position);
    c.MoveTo(x, 0);
    c.LineTo(x, height);
    if (!first) {
      c.MoveTo(previousX, middle);
      c.LineTo(x, middle);
      const std::string span = Num_Str0(static_cast<float>((static_cast<ld>(mark.Position) - previous) * 1000));
      c.TextOut(previousX + (x - previousX) / 2 - static_cast<int>(Round(Len(span) * (kRulerFontSize - 2) / 2.0L)),
                middle - 5, span);
    }
    c.TextOut(x - static_cast<int>(Round(Len(label) * (kRulerFontSize - 2) / 2.0L)), middle - 5, label);
    first = false;
    previous = mark.Position;
    previousX = x;
  }
}

void DrawLevelRuler(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, int width) {
  RulerPens(c);
  const TPlanTransform t = v.Section();
  const int column = width / 2;
  for (std::int32_t k = 1; k <= m.FloorCount; ++k) {
    const float level = FloorBaseLevel(m, k);
    const int y = t.ToPixelY(level);
    c.MoveTo(0, y);
    c.LineTo(width, y);
    if (k < m.FloorCount) {
      const float storey = StoryHeightOf(m, k + 1);
      const int y2 = t.ToPixelY(static_cast<float>(static_cast<ld>(level) + storey));
      c.MoveTo(column, y);
      c.LineTo(column, y2);
      const std::string text = Num_Str3(storey);
      c.TextOut(2, (y2 - y) / 2 + y - static_cast<int>(Round(Len(text) / 2.0L)), text);
    }
    const bool top = k == m.FloorCount;
    const std::string above = top || k + 1 > 100 ? std::string() : FloorNames[k + 1].str();
    c.TextOut(3, y - 5, " " + LevelName(above, top) + "SL ");
  }
}

void DrawGirderSlLabels(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  if (v.GirderLabelName.empty()) return;
  // From the level the floor's girders lie on, so that a girder's own level
  // offset reads as it was entered.
  const ld floor = FloorTopLevel(m, m.CurFloor);
  SetLabelFont(c, kRulerFontSize, gfx::clBlack);
  c.Brush.Style = gfx::bsClear;
  c.TextOut(0, 0,
            v.GirderLabelName + " 梁天SL" + Num_Str0(static_cast<float>((v.GirderTopLevel - floor) * 1000)) +
                "  梁底SL" + Num_Str0(static_cast<float>((v.GirderBottomLevel - floor) * 1000)));
}

}  // namespace vorn
