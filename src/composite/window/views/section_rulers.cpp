/*
 * Draws the rulers beside the section, lengths along the floor and SL heights, together with the
 * range marks of the thickening being entered and the level text of a girder. Metres become pixels
 * through v.Section(), so marks in different boxes line up. Each ruler first resets pen, brush and
 * font through RulerPens, while the two overlays set just what they use. The view state is only
 * read, but DrawLengthRuler also reports a set origin to the host.
 */
#include "composite/window/views/section_rulers.h"

#include <algorithm>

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
constexpr float kUnsetFrom = 9000.0f;           // a range end at or above this is not set
constexpr gfx::TColor kRangeColour = 0x008000;  // the range marks, green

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
  // Floors count from 1. One without an entry gets height 0, which reduces its dimension line on
  // the level ruler to a point.
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.StoryHeight.size()) return 0;
  return m.StoryHeight[static_cast<std::size_t>(floor)];
}

}  // namespace

std::string LevelName(const std::string& floorAbove, bool top) {
  if (top) return "R";
  // Keeps the part before a slash, or the whole name without one, then drops a single final F:
  // "3F/2F" becomes "3F" and then "3".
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
    // A mark without a tag is passed over entirely, so the next span is measured from the last
    // tagged mark.
    if (tag.empty()) continue;
    // A setback shows as a dot but still ends one span and starts the next.
    const std::string label = tag == kSetbackTag ? "." : tag;
    const int x = t.ToPixelX(mark.Position);
    c.MoveTo(x, 0);
    c.LineTo(x, height);
    if (!first) {
      c.MoveTo(previousX, middle);
      c.LineTo(x, middle);
      // Marks at 6.0 and 9.6 m give 3600. At 6 pixels per character that text is moved 12 pixels
      // left of the middle between the two lines.
      const std::string span = Num_Str0(static_cast<float>((static_cast<ld>(mark.Position) - previous) * 1000));
      c.TextOut(previousX + (x - previousX) / 2 - static_cast<int>(Round(Len(span) * (kRulerFontSize - 2) / 2.0L)),
                middle - 5, span);
    }
    c.TextOut(x - static_cast<int>(Round(Len(label) * (kRulerFontSize - 2) / 2.0L)), middle - 5, label);
    first = false;
    previous = mark.Position;
    previousX = x;
  }
  if (!v.MashiOriginSet) return;
  c.Pen.Color = gfx::clRed;
  const int x = t.ToPixelX(v.MashiOrigin);
  for (int dx = -1; dx <= 1; ++dx) {
    c.MoveTo(x + dx, 0);
    c.LineTo(x + dx, height);
  }
  if (m.Host) m.Host->ShowLengthOrigin(v.EdgeIsGridMark);
}

void DrawMashiRangeV(gfx::TCanvas& c, const TComplexViewState& v) {
  if (v.MashiStart >= kUnsetFrom) return;
  const TPlanTransform t = v.Section();
  const TMashiconRec& r = v.WorkMashi;
  // Limits the count to two faces before it is used to index FaceZ.
  const std::int32_t faces = std::clamp(r.FaceCount, 0, 2);
  c.Pen.Color = kRangeColour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Width = 1;
  const auto ticks = [&](float at) {
    const int x = t.ToPixelX(at);
    for (std::int32_t k = 0; k < faces; ++k) {
      const int y0 = t.ToPixelY(r.FaceZ[k][0]), y1 = t.ToPixelY(r.FaceZ[k][1]);
      for (int dx = -1; dx <= 1; ++dx) {
        c.MoveTo(x + dx, y0);
        c.LineTo(x + dx, y1);
      }
    }
  };
  ticks(v.MashiStart);
  // The start marks are already drawn, so a range with only its start entered shows them without
  // frame or length.
  if (v.MashiEnd >= kUnsetFrom || faces == 0) return;
  ticks(v.MashiEnd);
  // Starting from opposite extremes lets the first face replace both values, and the two heights
  // of a face may come in either order.
  float top = -kNotSet, bottom = kNotSet;
  for (std::int32_t k = 0; k < faces; ++k) {
    for (int i = 0; i < 2; ++i) {
      top = std::max(top, r.FaceZ[k][i]);
      bottom = std::min(bottom, r.FaceZ[k][i]);
    }
  }
  const int xs = t.ToPixelX(v.MashiStart), xe = t.ToPixelX(v.MashiEnd);
  const int yt = t.ToPixelY(top), yb = t.ToPixelY(bottom);
  for (const int y : {yt, yb}) {
    for (int dy = -1; dy <= 1; ++dy) {
      c.MoveTo(xs, y + dy);
      c.LineTo(xe, y + dy);
    }
  }
  SetLabelFont(c, kRulerFontSize, kRangeColour);
  c.Brush.Style = gfx::bsClear;
  // The midpoint holds even when the end lies left of the start, since the halved difference is
  // then negative.
  c.TextOut(xs + (xe - xs) / 2, yt + (yb - yt) / 2,
            "L=" + Num_Str0(static_cast<float>((static_cast<ld>(v.MashiEnd) - v.MashiStart) * 1000)));
}

void DrawLevelRuler(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, int width) {
  RulerPens(c);
  const TPlanTransform t = v.Section();
  const int column = width / 2;
  // One line per SL: floor k's girders carry the SL named after floor k + 1.
  for (std::int32_t k = 1; k <= m.FloorCount; ++k) {
    const float level = FloorTopLevel(m, k);
    const int y = t.ToPixelY(level);
    c.MoveTo(0, y);
    c.LineTo(width, y);
    // The storey above line k has the height stored for k + 1; the top line has no storey above
    // it.
    if (k < m.FloorCount) {
      const float storey = StoryHeightOf(m, k + 1);
      const int y2 = t.ToPixelY(static_cast<float>(static_cast<ld>(level) + storey));
      c.MoveTo(column, y);
      c.LineTo(column, y2);
      const std::string text = Num_Str3(storey);
      c.TextOut(2, (y2 - y) / 2 + y - static_cast<int>(Round(Len(text) / 2.0L)), text);
    }
    const bool top = k == m.FloorCount;
    // The index is checked against 100 before FloorNames is read. With three floors the lines are
    // named from entries 2 and 3, and the top one is "R".
    const std::string above = top || k + 1 > 100 ? std::string() : FloorNames[k + 1].str();
    c.TextOut(3, y - 5, " " + LevelName(above, top) + "SL ");
  }
}

void DrawGirderSlLabels(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  if (v.GirderLabelName.empty()) return;
  // From the SL the floor's girders carry, so that a girder's own level
  // offset reads as it was entered.
  const ld floor = FloorTopLevel(m, m.CurFloor);
  SetLabelFont(c, kRulerFontSize, gfx::clBlack);
  c.Brush.Style = gfx::bsClear;
  // Levels are shown in millimetres relative to the floor's SL: a girder top at 6.95 m under an SL
  // of 7.00 m reads -50.
  c.TextOut(0, 0,
            v.GirderLabelName + " 梁天SL" + Num_Str0(static_cast<float>((v.GirderTopLevel - floor) * 1000)) +
                "  梁底SL" + Num_Str0(static_cast<float>((v.GirderBottomLevel - floor) * 1000)));
}

}  // namespace vorn
