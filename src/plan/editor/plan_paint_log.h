#pragma once
// The last repaint of the plan box kept element by element: for each element
// the box of pixels it touched and a fingerprint of its calls, and every few
// elements the state the drawing carried into the next (the member run's
// widths and offset, the node shape, the outline buffers, the canvas's pen,
// brush and font). A repaint after an edit of some nodes or members computes
// again only the elements the edit reaches, each from the state its
// predecessors left (a run whose carried values come out otherwise is
// followed further), and draws over the kept pixels only the damaged part:
// the boxes of the elements whose calls changed, old and new, redrawn by
// every element that touches them, in order, from the pixels the box had
// before the paint. A scroll keeps the pixels still shown and draws only the
// strips uncovered.

#include <cstdint>
#include <functional>
#include <vector>

#include "plan/editor/plan_paint_items.h"
#include "plan/model/carried_drawing_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/gfx/canvas.h"

namespace vorn {

class TOutlineTape;
class TPlanItemCanvas;

// What the drawing carries from one element to the next, the canvas's part included.
struct TPlanCheckpoint {
  TCarriedDrawingState Drawing;
  platform::gfx::TPen Pen;
  platform::gfx::TBrush Brush;
  platform::gfx::TFont Font;
  platform::gfx::TPoint PenPos;

  void Save(const TFszModel& m, const platform::gfx::TCanvas& c);
  // Fetches the buffers a Save writes over into the cache.
  void FetchForSave() const;
  void Load(TFszModel& m, TPlanItemCanvas& c) const;
  bool Same(const TPlanCheckpoint& o) const;
};

struct TPlanPaintLog {
  bool Valid = false;
  std::vector<TPaintItem> Items;
  std::vector<platform::gfx::TRect> Boxes;  // device pixels each element may have touched
  std::vector<std::uint8_t> Drew;          // 0: it drew nothing
  std::vector<std::uint64_t> Prints;
  // The stretches of elements a kept state starts: before the first element
  // of each group (TItemPlace) and every few elements within one, so that a
  // group not edited keeps its stretches whatever was added elsewhere.
  // Always those of Items, valid or not.
  std::vector<std::uint32_t> Starts;
  std::vector<TPlanCheckpoint> Checkpoints;  // before the first element of each stretch
  // The number of the outline call the paint had come to at each checkpoint,
  // in the calls its outline tape kept (kNoOutlineCall: none kept).
  std::vector<std::size_t> OutlineCalls;
  TPlanCheckpoint End;
  // The nodes and the view as the elements found them (after the fit).
  std::vector<TFszColumnRec> Columns;
  std::int32_t ViewOriginX = 0, ViewOriginY = 0;
  float ViewScale = 0;
};

// Draws the elements (after the fit) on t's canvas and keeps them in `log`.
void PaintItemsKept(TFszModel& m, TPlanDrawTarget& t, std::vector<TPaintItem> items, TPlanPaintLog& log,
                    const std::function<void()>& invalidateRulers);

// As PaintItemsKept with the elements `log` holds, in a box of width x
// height (ResizePaintItems): a paint of the same floor in a box of another
// size, or with another tool, selection or regions.
void RepaintItemsKept(TFszModel& m, TPlanDrawTarget& t, int width, int height, TPlanPaintLog& log,
                      const std::function<void()>& invalidateRulers);

// After the fit, when the floor differs from the kept repaint's in what it
// draws only in node records and in `changes`: `before` holds the canvas's
// pixels now (what the kept paint started from), `after` those the kept
// paint left. Computes the elements the changes reach (with changed
// structure, the elements of the floor as it stands in a box of width x
// height, matched against the kept ones), draws the damaged part into
// `after`, puts it on the canvas and leaves the drawing's state and the log
// as a full repaint would. False, with nothing drawn or changed, when the
// repaint must be computed whole (the view moved, too many nodes, members
// or rows changed, the images do not match).
bool RepaintDamage(TFszModel& m, TPlanDrawTarget& t, TPlanPaintLog& log, const TRecordChanges& changes, int width,
                   int height, const platform::gfx::TCanvasPixels& before, platform::gfx::TCanvasPixels& after,
                   const std::function<void()>& invalidateRulers);

// A repaint with nothing changed but the place of the canvas's image (the box
// scrolled): `now` holds at the new place the pixels the kept paint started
// from, `keptAfter` at the old place those it left. `result` takes the kept
// pixels where the two places overlap and the uncovered strips drawn by the
// elements that touch them; the drawing's state is left as the kept paint
// left it. False when the images do not match. `outlines`, when not null,
// holds the outline calls of the paint that made `log`: they are given back
// instead of computed.
bool RepaintMoved(TFszModel& m, TPlanDrawTarget& t, const TPlanPaintLog& log, TOutlineTape* outlines,
                  const platform::gfx::TCanvasPixels& now, const platform::gfx::TCanvasPixels& keptAfter,
                  platform::gfx::TCanvasPixels& result);

}  // namespace vorn
