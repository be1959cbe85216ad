#pragma once
// The mouse on the section view (PaintBox2) by mode: in mode 2 the opening
// being placed follows the pointer, a click places it held inside the wall,
// removes the opening clicked in, or makes the free opening drawn a new
// opening size; in mode 3 the slit position under the pointer is shown and a
// click places a slit there or removes the slit clicked on.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"
#include "composite/window/edit/slit_placement.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

inline constexpr char kNoOpeningChosenMessage[] =
    "建具が登録されていません。建具リストを作成するか、任意の建具を作成してください！";

// The canvases the mouse code draws on; the plan may be null.
struct TSectionCanvases {
  platform::gfx::TCanvas* Section = nullptr;
  platform::gfx::TCanvas* Plan = nullptr;
};

// What the window does after a move or a click.
struct TSectionMouseResult {
  bool Edit4Changed = false;       // the free opening's size is in Edit4Text
  bool RulersChanged = false;      // repaint the rulers (PaintBox5, PaintBox6)
  bool SectionChanged = false;     // repaint the section (PaintBox2)
  std::string NewOpeningLine;      // a free opening became a size: its list line,
  std::int32_t NewOpeningRow = -1; // its row, to select; CheckBox9 unticked
  bool SlitListChanged = false;    // refill the slit list (ListBox3)
};

// SectionX, SectionY: the pixel in metres snapped to 1 mm (unchanged at
// scale 0).
void SetSectionCursor(TComplexViewState& v, int x, int y);

// The move in modes 2 and 3. Reads CheckBox9Checked, ListBox1Index and
// ListBox1Tag of the view.
TSectionMouseResult SectionMouseMoveOnWall(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v, int x,
                                           int y);

// The click in mode 2 (ChosenOpening -1: the free opening) and in mode 3
// (only while a line is highlighted). `slitSpec` is what the slit records
// take from the side panel.
TSectionMouseResult SectionMouseUpOnWall(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v, int x,
                                         int y, const TSlitSpec& slitSpec);

// The section in mode 1: the move highlights the column side or grid mark
// under the pointer while the range pick is armed (EdgeIsGridMark tells
// which); the click makes the middle of the line last highlighted the
// origin the range is measured from.
void MashiSectionMove(platform::gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y);
void SetMashiOriginFromHighlight(TComplexViewState& v);

// The cross-section (PaintBox4) in mode 1: the move highlights the face
// under the pointer while a face slot is free; the click puts the face
// highlighted into the free slot and says which thickness edit takes the
// focus: 1 edAtsu1 (bottom or top face, Label10 "SL-"), 2 edAtsu2 (a side
// face); 0 nothing chosen (no free slot, or outside mode 1).
void FaceMouseMove(platform::gfx::TCanvas& cross, TComplexModel& m, TComplexViewState& v, int x, int y);
int FaceMouseUp(TComplexModel& m, TComplexViewState& v);
// The thickness edit a click would give the focus, as FaceMouseUp says it,
// before the click: nothing changes.
int FaceClickTarget(const TComplexModel& m, const TComplexViewState& v);

// Mode 2, a catalogue opening: the opening of the wall SelectedMember on
// the current floor that holds (ViewCursorX, ViewCursorY); -1 none.
std::int32_t OpeningUnderCursor(TComplexModel& m, const TComplexViewState& v);

// The opening size `row` centred on (x, y) and held inside the wall box of
// WallBoxX1 ... WallBoxY2: its centre and position code (1 ... 15).
struct THeldOpening {
  float X = 0, Y = 0;
  std::int32_t Code = 5;
};
THeldOpening HoldOpeningInWall(const TComplexViewState& v, const TFixSizeRec& size, float x, float y);

// The free opening drawn (OpeningTemplate) as a size record centred on
// itself, cut to the wall and marked "8888" where it was wider or higher.
TFixSizeRec FreeOpeningFromTemplate(const TComplexViewState& v, const TFixSizeRec& drawn);

}  // namespace vorn
