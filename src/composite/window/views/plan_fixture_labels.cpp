/*
 * Draws the short texts that mark openings and slits of the current floor on the plan. The list
 * functions take the count and call the single-label function for each index; that one looks the
 * record up and hands its plan point, selection state and text to a shared routine. Font and brush
 * are set anew for each label, so one label can be redrawn alone.
 */
#include "composite/window/views/plan_fixture_labels.h"

#include <string>

#include "app/rounding.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// The negative tests come before the casts to size_t. The pointer refers into the model's own list
// and must not outlive a change to it.
template <class T>
const T* At(const std::vector<std::vector<T>>& perFloor, std::int32_t floor, std::int32_t index) {
  if (floor < 0 || static_cast<std::size_t>(floor) >= perFloor.size()) return nullptr;
  const auto& list = perFloor[static_cast<std::size_t>(floor)];
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

template <class T>
std::int32_t CountOf(const std::vector<std::vector<T>>& perFloor, std::int32_t floor) {
  if (floor < 0 || static_cast<std::size_t>(floor) >= perFloor.size()) return 0;
  return static_cast<std::int32_t>(perFloor[static_cast<std::size_t>(floor)].size());
}

// Six pixels a character, centred on the label point, 4 pixels up.
void Label(gfx::TCanvas& c, const TComplexViewState& v, float x, float y, bool selected, const std::string& text) {
  c.Font.Name = "ＭＳ Ｐゴシック";
  c.Font.Escapement = 0;
  c.Font.SetSize(8);
  c.Font.Color = selected ? gfx::clWhite : gfx::clFuchsia;
  c.Brush.Color = selected ? gfx::clRed : gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  const TPlanTransform t = v.Plan();
  // The width is estimated from the byte count: 5 bytes shift the text 15 pixels left.
  c.TextOut(t.ToPixelX(x) - static_cast<int>(Round(text.size() * 6.0L / 2)), t.ToPixelY(y) - 4, text);
}

}  // namespace

void DrawPlanLabel(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, std::int32_t index) {
  const TFixAllRec* f = At(m.Data.FloorFixes, m.CurFloor, index);
  if (f) Label(c, v, f->MarkX, f->MarkY, f->Mark == 1, f->Name.str());
}

void DrawPlanFixLabels(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  const std::int32_t n = CountOf(m.Data.FloorFixes, m.CurFloor);
  for (std::int32_t i = 0; i < n; ++i) DrawPlanLabel(c, m, v, i);
}

void DrawPlanSlitLabel(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, std::int32_t index) {
  const TRegSlitRec* s = At(m.Data.FloorSlits, m.CurFloor, index);
  if (!s) return;
  const std::int32_t code = s->SlitPosition;
  // The range is tested first because -1 % 2 is not 0 and would otherwise read as "H".
  const std::string text = code >= 0 && code <= 11 ? (code % 2 == 0 ? "V" : "H") : "";
  Label(c, v, s->SlitPlanX, s->SlitPlanY, s->SlitStatus == 1, text);
}

void DrawPlanSlitLabels(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  const std::int32_t n = CountOf(m.Data.FloorSlits, m.CurFloor);
  for (std::int32_t i = 0; i < n; ++i) DrawPlanSlitLabel(c, m, v, i);
}

}  // namespace vorn
