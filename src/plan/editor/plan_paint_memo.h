#pragma once
// The last repaint of the plan box, kept for a repaint with nothing new to
// draw. A full repaint of a large floor computes every member and node
// outline again (a quarter of a second for 10,000 nodes); repaints of a
// floor, view and canvas that have not changed (a window uncovered, the
// rulers or a panel repainted) put back what the kept one left instead.
//
// The key is the paint's inputs themselves, compared byte for byte, so no
// edit path has to report a change: every byte of the floor's model (but
// the line, member and region records past their counts and the floor
// above's columns past their count, which no drawing reads or writes), the
// plan state of the window, the target and the box size, the program-wide
// values the drawing reads or carries from one member to the next (the
// outline buffers, the last run's widths, offset and junctions, the last
// node shape and look-up level, the floor tables, the geometry mode), the
// canvas's pen, brush, font, pen position and mapping, and its pixels
// before the paint. What the paint left is put back whole: its pixels, the
// canvas's state, every byte it changed in the model and the plan state, and
// the program-wide values. It also keeps the paint element by element, so
// that a repaint after an edit of some nodes or members, a selection, or an
// edit of the floor's lines and nodes draws only what the edit damaged.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "plan/editor/plan_paint_items.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

struct TPlanEditorState;
struct TPlanPaintLog;
class TOutlineTape;

class TPlanPaintMemo {
 public:
  // Off, every repaint is computed (to compare the two ways).
  static bool Enabled;

  TPlanPaintMemo();
  ~TPlanPaintMemo();
  // A copy of the window's state keeps no paint of its own.
  TPlanPaintMemo(const TPlanPaintMemo&);
  TPlanPaintMemo& operator=(const TPlanPaintMemo&);

  // What a repaint is to do, as Begin finds it.
  enum class TRepaint : std::uint8_t {
    PutBack,  // what the kept paint left was put back: nothing is drawn, no End
    Damage,   // only what a repaint of the damage accounts for changed (`after`, `changes`), End after it
    Whole,    // the paint is drawn whole and kept: End after it
    Unkept,   // drawn whole, not kept (memo off, no canvas with an image of its own, printing or exporting)
  };
  // Before a repaint: puts back what the kept paint left when its inputs are
  // exactly these (the canvas's image may have moved: a scroll); else finds
  // whether only records changed since it, and takes the inputs of the paint
  // to be kept. The inputs are compared with the kept paint's once for the
  // three.
  //
  // Records only: the floor, the window's state, the call and the canvas
  // differ from the kept paint's only in what a repaint of the damage
  // accounts for, and the canvas holds the pixels the kept paint started
  // from; `after` then takes the pixels it left, and `changes` what changed.
  // That is: node records; member records of segments in use with their kind
  // and node references (the member runs) as they were; the floor's
  // structure (lines, their segments and member records, points, nodes
  // added, removed or changed, with the counts, by row and by point: the
  // element list is made again); the screen positions and the view the fit
  // writes; the selection and entry fields of the editor state but its part
  // and tool, the information panel's heading, the pressed button and the
  // rubber band, none of which is drawn; the window's plan state; and the
  // state the drawing carries, in the program-wide values and in the model's
  // fields (the floor above's node and modes, the strip footing pass, the
  // label font). Those after the records count only beside a change of
  // records, or of node records since the kept paint: a repaint after
  // nothing else (the window fitted its view elsewhere and back) is computed
  // whole, and keeps its outline calls for a zoom.
  TRepaint Begin(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height, bool rulers,
                 platform::gfx::TCanvasPixels& after, TRecordChanges& changes);
  // After the full paint Begin accepted: keeps what it left.
  void End(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t);
  void Drop();

  // The kept paint element by element (null when none is kept); between Begin
  // and End the pixels the paint starts from.
  TPlanPaintLog* Log();
  // The outline calls of the kept paint, given back to a paint of the same
  // floor in a box of another size (null when none is kept).
  TOutlineTape* Outlines();
  // Between Begin and End: what the paint's outlines and elements read is
  // that of the last full paint, whose outline calls are kept whole, but the
  // view, the box and the values the drawing carries from one element to
  // the next (the tool, the editor's selection and entry fields, the marks
  // and the regions may differ: neither reads them). Its outlines are given
  // back, each once the carried values it starts from are those the kept
  // call started from, and its elements are the kept ones.
  bool SameFloor() const;
  const platform::gfx::TCanvasPixels* Before() const;
  // Repaints put back so far.
  std::int64_t Replays() const { return replays_; }
  // Repaints put back after a scroll of the box, drawing only the strips uncovered.
  std::int64_t Scrolls() const { return scrolls_; }
  // Repaints after an edit that drew only the damaged part.
  void NoteDamageRepaint() { ++damageRepaints_; }
  std::int64_t DamageRepaints() const { return damageRepaints_; }

  struct TKept;

 private:
  // The three steps of Begin.
  bool Replay(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height, bool rulers);
  bool OnlyRecordsChanged(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height, bool rulers,
                          platform::gfx::TCanvasPixels& after, TRecordChanges& changes);
  bool Keep(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height, bool rulers);
  // Forgets the kept paint; its buffers serve the next one kept.
  void Forget();
  std::unique_ptr<TKept> Fresh();
  std::unique_ptr<TKept> kept_;
  std::unique_ptr<TKept> spare_;  // a forgotten paint, for its buffers' memory
  std::int64_t replays_ = 0;
  std::int64_t damageRepaints_ = 0;
  std::int64_t scrolls_ = 0;
};

}  // namespace vorn
