#pragma once
// The plan box's repaint as a list of elements drawn in order, after the fit:
// the grid, the plan lines and points, the member centre lines, the node
// dots, the member runs of the three walks (walls, girders, strip footings),
// the node outlines and the region labels, with the pen and part settings
// between them. A full repaint draws them all; a repaint after an edit draws
// again only the elements the edit reaches (and those they overlap).

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// A word wide, as the numbers beside it: an element has no padding, and
// lists of elements compare as their bytes.
enum class TPaintStep : std::int32_t {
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
static_assert(std::has_unique_object_representations_v<TPaintItem>);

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

// What changed in the floor since the kept paint, as the elements see it.
struct TRecordChanges {
  // Member records of unchanged rows whose kind and node references (the
  // member runs) are as they were.
  std::vector<TMemberSlot> Members;
  // Rows whose line, member or region-flag records or segment counts
  // changed, or that were added or removed: the element list changes there.
  std::vector<std::int32_t> Rows;
  // Points whose records changed (apart from the screen positions).
  std::vector<std::int32_t> Points;
  // Nodes whose bars or rubble height changed (node records themselves are
  // found against the kept paint's).
  std::vector<std::int32_t> Nodes;
  // Nodes where a changed row's runs may meet other runs otherwise than in
  // the kept paint (ChangedRowNodes).
  std::vector<std::int32_t> Near;
  // Counts of nodes, points, lines or segments changed, or rows: the
  // element list is made again.
  bool Structure = false;

  void Clear() { *this = TRecordChanges{}; }
};

// The elements whose drawing may differ when only the changes given (and
// node records: `nodes`) came since the kept paint: the nodes' dots and
// outlines, the points', the centre lines ending at the nodes and those of
// the members; every element of a changed row; every run with an end at a
// node where a run touching the nodes ends, where a run holding one of the
// members passes, or where a changed row's runs meet others otherwise (its
// end cut is made by the outlines of the runs that meet there, and the
// junction reads their records); and the region labels, always. False, with `reached` not
// set, when a run holding one of the members refers to a place outside the
// node table (the runs that read it cannot be told).
bool ItemsReached(const TFszModel& m, const std::vector<TPaintItem>& items, const std::vector<std::int32_t>& nodes,
                  const TRecordChanges& changes, std::vector<bool>& reached);

// The nodes where the runs of a row whose member records were `kept`
// (keptCount segments) and are `now` (nowCount) may meet other runs
// otherwise: those the records refer to of the segments from the first that
// differs on (to the last that differs, counted from the end, when the count
// is the same), with the segments the runs holding them reach (before and
// now), added to `nodes`.
void ChangedRowNodes(const TFszGBWRec* kept, std::int32_t keptCount, const TFszGBWRec* now, std::int32_t nowCount,
                     std::vector<std::int32_t>& nodes);

// Where an element stands in the list: its section (a kind of element, the
// runs of each walk apart) and its group there (the row of a line segment,
// member segment or run; a block of 16 points or nodes; 0 for the others).
// An element keeps its section and group whatever is added or removed in
// other groups.
struct TItemPlace {
  std::int32_t Section = 0;
  std::int32_t Group = 0;
  bool operator==(const TItemPlace& o) const { return Section == o.Section && Group == o.Group; }
};

// Places the elements of one list in order.
class TItemPlaces {
 public:
  // The next element's place (defined here: loops over whole lists of some
  // 10^5 elements ask it for each).
  TItemPlace Next(const TPaintItem& item) {
    const auto step = static_cast<std::int32_t>(item.Step);
    switch (item.Step) {
      case TPaintStep::LineSegment:
      case TPaintStep::Segment: return {step, item.A};
      case TPaintStep::Point:
      case TPaintStep::Node: return {step, item.A / kIndexBlock};
      case TPaintStep::Walk: return {kFirstWalkSection + 2 * walks_++, 0};
      case TPaintStep::Run: return {kFirstWalkSection + 2 * walks_ - 1, item.A};
      case TPaintStep::EndWalks: return {kAfterWalksSection, 0};
      case TPaintStep::Column: return {kAfterWalksSection + 1, item.A / kIndexBlock};
      case TPaintStep::RPlateLabels: return {kAfterWalksSection + 2, 0};
      case TPaintStep::SlabLabels: return {kAfterWalksSection + 3, 0};
      default: return {step, 0};  // before the walks: the step's place in the list
    }
  }
  // Whether `next`, the element after `item` and of its step, has the place
  // Next gave item, told without placing it (Next is asked for it all the
  // same where placing it counts: each walk is its own section).
  static bool SamePlace(const TPaintItem& item, const TPaintItem& next) {
    switch (item.Step) {
      case TPaintStep::LineSegment:
      case TPaintStep::Segment:
      case TPaintStep::Run: return next.A == item.A;
      case TPaintStep::Point:
      case TPaintStep::Node:
      case TPaintStep::Column: return next.A / kIndexBlock == item.A / kIndexBlock;
      case TPaintStep::Walk: return false;
      default: return true;
    }
  }
  // Whether the section's groups are rows.
  static bool RowSection(std::int32_t section);

 private:
  static constexpr std::int32_t kFirstWalkSection = 9;
  static constexpr std::int32_t kAfterWalksSection = 100;
  // Points and nodes are grouped in blocks of this many.
  static constexpr std::int32_t kIndexBlock = 16;

  std::int32_t walks_ = 0;
};

// The kept paint's elements against those of the floor as it stands, both
// in their order: an element of an unchanged group is the kept one with the
// same step and place; the elements of a changed row are matched by what
// they drew, once computed (Groups); the others are new or removed.
struct TItemMatch {
  std::vector<std::int32_t> OldOf;    // per element now: the kept element it is, or -1
  std::vector<std::int32_t> Removed;  // kept elements with no counterpart
  struct TGroup {
    std::size_t OldFrom, OldTo, NewFrom, NewTo;
  };
  std::vector<TGroup> Groups;  // a changed row's elements of one section, before and now
};
void MatchPaintItems(const std::vector<TPaintItem>& kept, const std::vector<TPaintItem>& now,
                     const std::vector<char>& changedRows, TItemMatch& match);

}  // namespace vorn
