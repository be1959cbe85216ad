#pragma once
// The two rulers beside the plan box: the X ruler above it (X grid spans in
// millimetres, names of lines steeper than 45 degrees on the screen) and the
// Y ruler at its left (Y spans and the names of the other lines, written
// upwards). They read the screen positions of the last plan repaint.

#include <cstdint>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// What every plan ruler shares (this plan's and the composite-member plan's):
// the 45-degree rule, the place of a line's name and the centring of a span
// text, over pixel values.

// A line is steep when it runs farther down the screen than across
// (|dx| < |dy|); a line at exactly 45 degrees is not.
bool RulerLineIsSteep(platform::gfx::TPoint start, platform::gfx::TPoint end);

// One named line with the pixels of its start and end.
struct TRulerLine {
  std::string Name;
  platform::gfx::TPoint Start, End;
};
// On the X ruler (xRuler) a steep line's name at (end x - 4 x length, 2); on
// the Y ruler a line that is not steep at (2, start y + 2 x length). A line
// of the other ruler writes nothing. Font and colours are the caller's.
void PaintRulerLineName(platform::gfx::TCanvas& c, const TRulerLine& line, bool xRuler);

// One span text between the pixels From and To along the ruler; Chars is the
// length its centring counts.
struct TRulerSpan {
  int From = 0, To = 0;
  std::string Text;
  int Chars = 0;
};
// Centred on From + (To - From) / 2 (integer halves toward zero): on the X
// ruler at column centre - (charWidth x Chars) / 2 and row `at`; on the Y
// ruler (text written upwards) at column `at` and row centre +
// (charWidth x Chars) / 2.
void PaintRulerSpanText(platform::gfx::TCanvas& c, const TRulerSpan& span, bool xRuler, int at, int charWidth);

// The ruler font into the model's label font (escapement in tenths of a
// degree) and onto the canvas.
void SetRulerFont(platform::gfx::TCanvas& c, TFszModel& m, std::int32_t escapement);

// A plan line runs more vertically than horizontally on the screen: its name
// belongs on the X ruler.
bool PlanLineIsSteep(const TFszModel& m, std::int32_t row);

void PaintXRulerSpans(platform::gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st, int width);
void PaintXRulerNames(platform::gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st);
void PaintYRulerSpans(platform::gfx::TCanvas& c, TFszModel& m, int width, int height);
void PaintYRulerNames(platform::gfx::TCanvas& c, TFszModel& m);

}  // namespace vorn
