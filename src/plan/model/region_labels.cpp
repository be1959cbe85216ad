/*
 * Walks a region table and shows each label in one of three ways: while PlanPrinting is set the
 * index goes to the target's print callback, otherwise with the kind's export flag set a named
 * region becomes an export item, and failing both the label is drawn on the canvas. Both kinds
 * share one loop and one drawing routine and differ in the table, count and callbacks handed over.
 * Indices stay below the table capacity even if the count is larger.
 */
#include "plan/model/region_labels.h"

#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Width assumed per byte of the name, as the text is not measured. A 4-byte name counts as 20
// pixels, so its text starts 10 left of the label point and the circle's radius is 10 + 3 = 13.
constexpr int kLabelPixelsPerByte = 5;

// The font record belongs to the model and is refilled for each drawn label, so values set in it
// elsewhere do not last.
void FillLabelFont(TFszModel& m) {
  TLabelFont& f = m.LabelFont;
  f.Height = 11;
  f.Width = 0;
  f.Escapement = 0;
  f.Orientation = 0;
  f.Weight = 0;
  f.Italic = f.Underline = f.StrikeOut = 0;
  f.CharSet = gfx::DEFAULT_CHARSET;
  f.OutPrecision = f.ClipPrecision = f.Quality = f.PitchAndFamily = 0;
  f.FaceName = "ＭＳゴシック";
}

void DrawLabel(TFszModel& m, TPlanDrawTarget& t, const TFszSlabRec* regions, std::int32_t i) {
  if (!t.Canvas || i < 0 || i >= kFszRegionCapacity) return;
  gfx::TCanvas& c = *t.Canvas;
  const TFszSlabRec& r = regions[i];
  FillLabelFont(m);
  const gfx::TColor colour = (r.Status == -2 || r.Status == 7) ? gfx::clRed : gfx::clGreen;
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  const int x = PlanToScreenX(m, r.LabelX);
  const int y = PlanToScreenY(m, r.LabelY);
  if (r.Name.empty()) {
    c.Brush.Style = gfx::bsSolid;
    // Start and end point are the same, which makes the pie a full disc, 5 pixels across.
    c.Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y);
    return;
  }
  c.Brush.Style = gfx::bsClear;
  const TLabelFont& f = m.LabelFont;
  c.Font.Assign(LabelLogFont(f));
  const int len = static_cast<int>(r.Name.size());
  c.TextOut(x - (len * kLabelPixelsPerByte) / 2, y - 5, r.Name.str());
  const int radius = (len * kLabelPixelsPerByte) / 2 + 3;
  c.Arc(x - radius, y - radius, x + radius + 1, y + radius + 1, x + radius + 1, y, x + radius + 1, y);
}

void LabelLoop(TFszModel& m, TPlanDrawTarget& t, const TFszSlabRec* regions, std::int32_t count, bool slab) {
  for (std::int32_t i = 0; i < count && i < kFszRegionCapacity; ++i) {
    if (PlanPrinting) {
      const auto& print = slab ? t.PrintSlabLabel : t.PrintRPlateLabel;
      if (print) print(i);
      continue;
    }
    if (slab ? t.ExportSlabs : t.ExportRPlates) {
      const TFszSlabRec& r = regions[i];
      if (r.Name.empty()) continue;
      TPlanExportItem item;
      item.ShapeCode = 0;
      item.Part = m.CurPart;
      item.Index = i;
      item.Name = r.Name.str();
      item.Level1 = -1.0f;
      item.Level2 = r.Level;
      for (int k = 0; k < kFszOutlineSlots && r.SPoint[k] <= 9000; ++k) {
        const std::int32_t node = r.SPoint[k];
        if (node < 0 || node >= kFszNodeCapacity) break;
        const TFszColumnRec& c = m.Column[node];
        item.Points.push_back(GeomPoint{static_cast<float>(static_cast<long double>(c.X) + c.SetBackX),
                                        static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY)});
      }
      // Regions carry no segment range: the first is -1 and the last makes
      // the item's count the number of vertices.
      item.FirstSeg = -1;
      // With 4 corners LastSeg is 2, and 2 - (-1) + 1 gives back 4.
      item.LastSeg = static_cast<std::int32_t>(item.Points.size()) - 2;
      if (t.RegisterItem) t.RegisterItem(item);
      continue;
    }
    DrawLabel(m, t, regions, i);
  }
}

}  // namespace

void DrawRPlateLabels(TFszModel& m, TPlanDrawTarget& t) { LabelLoop(m, t, m.RPlateRegion, m.RPlateCount, false); }
void DrawSlabLabels(TFszModel& m, TPlanDrawTarget& t) { LabelLoop(m, t, m.SlabRegion, m.SlabCount, true); }
void DrawRPlateLabel(TFszModel& m, TPlanDrawTarget& t, std::int32_t region) {
  DrawLabel(m, t, m.RPlateRegion, region);
}
void DrawSlabLabel(TFszModel& m, TPlanDrawTarget& t, std::int32_t region) { DrawLabel(m, t, m.SlabRegion, region); }

}  // namespace vorn
