#pragma once
// The plan box's repaint as a list of elements drawn in order, after the fit:
// the grid, the plan lines and points, the member centre lines, the node
// dots, the member runs of the three walks (walls, girders, strip footings),
// the node outlines and the region labels, with the pen and part settings
// between them. A full repaint draws them all; a repaint after an edit draws
// again only the elements the edit reaches (and those they overlap).

#include <cstdint>
#include <functional>
#include <vector>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

enum class TPaintStep : std::uint8_t {
  Grid,          // A, B: box width and height
  LinesPen,      // pen and brush of the plan lines and points
  LineSegment,   // A row, B segment of a plan line
  Point,         // A point
  Rulers,        // the rulers are asked to repaint
  SegmentsPen,   // pen of the member centre lines
  Segment,       // A row, B segment: a member centre line
  Node,          // A node: its dot
  RunsPen,       // pen and brush of the member outlines
  Walk,          // A part, B strip footing pass (-1 left as is): a walk over the runs begins
  Run,           // A row, B segment: the run that holds it
  Column,        // A node: its footing or column outline
  EndWalks,      // A: the part to go back to
  RPlateLabels,
  SlabLabels,
};

struct TPaintItem {
  TPaintStep Step;
  std::int32_t A = 0;
  std::int32_t B = 0;
};

// The elements of a repaint of the model as it stands (after the fit).
std::vector<TPaintItem> PlanPaintItems(const TFszModel& m, int width, int height);

// The elements of a repaint of the same floor in a box of width x height,
// made from those PlanPaintItems gave for a box of another size: the fit
// changes only the view, and of the elements only the grid's holds the box's
// size.
void ResizePaintItems(std::vector<TPaintItem>& items, int width, int height);

// Draws one element on t's canvas (which must be set).
void RunPaintItem(TFszModel& m, TPlanDrawTarget& t, const TPaintItem& item,
                  const std::function<void()>& invalidateRulers);

// A member record's place: row and segment.
struct TMemberSlot {
  std::int32_t Row = 0;
  std::int32_t Seg = 0;
};

// The elements whose drawing may differ when only the given nodes' and
// member records changed, the member runs staying as they were: the nodes'
// dots and outlines, the centre lines ending at them and those of the
// members; every run with an end at a node where a run touching the nodes
// ends, or where a run holding one of the members passes (its end cut is
// made by the outlines of the runs that meet there, and the junction reads
// their records); and the region labels, always. False, with `reached` not
// set, when a run holding one of the members refers to a place outside the
// node table (the runs that read it cannot be told).
bool ItemsReached(const TFszModel& m, const std::vector<TPaintItem>& items, const std::vector<std::int32_t>& nodes,
                  const std::vector<TMemberSlot>& members, std::vector<bool>& reached);

}  // namespace vorn
