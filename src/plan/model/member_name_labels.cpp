/*
 * Turns names and opening sizes into text on the plan canvas. DrawFszMemberName takes the plan
 * point that the outline code left in NameLabelX and NameLabelY, converts it to pixels, chooses
 * the text by the current part and tool and sets NameLabelAngle. DrawFszLabelText reads that angle
 * for its font, so the angle has to be set before a text is written. In the wall openings tool the
 * positions come from the opening records instead.
 */
#include "plan/model/member_name_labels.h"

#include <vector>

#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_view_transform.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Part list items of the plan window.
constexpr std::int32_t kPartItemGirders = 1;
constexpr std::int32_t kPartItemWalls = 2;
// Distinct opening labels per wall segment.
constexpr std::size_t kMaxOpeningLabels = 101;

std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
  return s.substr(a, b - a);
}

// The check for a point protects whole numbers: "10" stays as it is, while "2.000" becomes "2."
// and then "2".
std::string DropTrailingZeros(std::string s) {
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::int32_t LabelPixelX(const TFszModel& m, float x) {
  // The origin is added before rounding here, while the vertical positions round first and then
  // subtract.
  return PlanRnd(static_cast<long double>(static_cast<float>(static_cast<long double>(x) * m.ViewScale * 1000.0L)) +
                 m.ViewOriginX);
}

}  // namespace

std::string OpeningLabelText(const std::string& name) {
  const std::size_t star = platform::text::FindChar(name, '*');
  if (star == std::string::npos) return name;
  return DropTrailingZeros(name.substr(0, star)) + "*" + DropTrailingZeros(name.substr(star + 1));
}

void DrawFszLabelText(TFszModel& m, TPlanDrawTarget& t, std::int32_t x, std::int32_t y, const std::string& text) {
  if (text.empty() || !t.Canvas) return;
  TLabelFont& f = m.LabelFont;
  f.Height = 12;
  f.Width = 0;
  f.Orientation = 0;
  f.Weight = 400;
  f.Italic = f.Underline = f.StrikeOut = 0;
  f.CharSet = gfx::DEFAULT_CHARSET;
  f.OutPrecision = f.ClipPrecision = f.Quality = f.PitchAndFamily = 0;
  f.FaceName = "ＭＳゴシック";
  // Tenths of a degree, as a Windows logical font takes it. The font fields are filled even when
  // the next test ends the routine.
  f.Escapement = NameLabelAngle;
  if (m.UpperColumnPass == 1) return;
  gfx::TCanvas& c = *t.Canvas;
  c.Font.Assign(LabelLogFont(f));
  c.Font.Color = gfx::clBlack;
  c.Brush.Style = gfx::bsClear;
  // Six bytes shift the start 15 pixels to the left; the shift ignores the turn angle.
  c.TextOut(x - (5 * static_cast<int>(text.size())) / 2, y - 5, text);
}

void DrawFszMemberName(TFszModel& m, TPlanDrawTarget& t, std::int32_t a, std::int32_t b, std::int32_t c,
                       float turns) {
  if (!t.NameLabels) return;
  const std::int32_t x = LabelPixelX(m, NameLabelX);
  const std::int32_t y = m.ViewOriginY - PlanRnd(static_cast<long double>(NameLabelY) * m.ViewScale * 1000.0L);
  if (m.CurPart == kPartNodes) {
    NameLabelAngle = 0;
    if (a >= 0 && a < kFszNodeCapacity) DrawFszLabelText(m, t, x, y, m.Column[a].Name.str());
    return;
  }
  // A quarter turn, 0.25, gives 900.
  NameLabelAngle = PlanRnd(static_cast<long double>(turns) * 3600.0L);
  const bool rowOk = a >= 0 && a < kFszLineCapacity && b >= 0 && b < kFszSegmentCapacity;
  if (!rowOk) return;
  if (t.PartItemIndex == kPartItemGirders && m.CurPart == kPartGirders) {
    std::string text = m.GBW[a][b].Name.str();
    const std::string strip = GetNunoName(m, text);
    if (!strip.empty()) text += "(" + strip + ")";
    if (m.StripFootingPass == 0) DrawFszLabelText(m, t, x, y, text);
    return;
  }
  if (t.PartItemIndex != kPartItemWalls || m.CurPart != kPartWalls) return;
  if (m.SubMode != kWallOpeningsTool) {
    DrawFszLabelText(m, t, x, y, m.GBW[a][b].WName.str());
    return;
  }
  NameLabelAngle = 0;
  for (std::int32_t j = b; j <= c && j < kFszSegmentCapacity; ++j) {
    if (m.GBW[a][j].WName.empty()) continue;
    struct Label {
      std::int32_t x, y;
      std::string name;
      int count;
    };
    std::vector<Label> labels;
    for (const TFixAllRec& f : m.FixAllList) {
      if (f.Row != a || f.Seg != j) continue;
      const Label l{LabelPixelX(m, f.MarkX),
                    m.ViewOriginY - PlanRnd(static_cast<long double>(f.MarkY) * m.ViewScale * 1000.0L),
                    Trim(f.Name.str()), 1};
      bool merged = false;
      for (Label& o : labels) {
        // Openings that fall on the same pixel with the same size share one label and raise its
        // count, so three of "1.800*2.000" print as "1.8*2x3".
        if (o.x == l.x && o.y == l.y && o.name == l.name) {
          ++o.count;
          merged = true;
          break;
        }
      }
      // At the limit new labels are left out, but openings matching a listed one are still
      // counted.
      if (!merged && labels.size() < kMaxOpeningLabels) labels.push_back(l);
    }
    for (const Label& l : labels) {
      DrawFszLabelText(m, t, l.x, l.y, OpeningLabelText(l.name) + "x" + std::to_string(l.count));
    }
  }
}

}  // namespace vorn
