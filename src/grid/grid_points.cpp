// Lattice, point moves and point deletion.

#include <cmath>
#include <cstring>
#include <string>

#include "grid/geometry_internal.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"
#include "grid/grid_point_ops.h"

namespace vorn {

using geometry_internal::kTwoPi;
using geometry_internal::ld;

namespace {

// An index of the removal walk that was removed.
constexpr std::int32_t kRemovedPoint = -9999;
// Valid indices are never negative, and the renumbering lowers only fields above a non-negative
// index, so the marker keeps its value and cannot be mistaken for a point.
inline bool WasRemoved(std::int32_t index) { return index < -8999; }

// Columns count from 1. A column past the end reads as a span of 0, which puts neighbouring lines
// on the same coordinate.
ld Cell(const std::vector<long double>& cells, std::int32_t column) {
  const std::size_t j = static_cast<std::size_t>(column - 1);
  return j < cells.size() ? cells[j] : 0.0L;
}

}  // namespace

bool LatticeFits(const TGridModel& model, std::int32_t nX, std::int32_t nY) {
  const bool defaultStreets = !model.GridEstablished;
  // The product is taken in 64 bits so that large line counts cannot overflow. The item limit
  // counts only while default streets are built: 102 X lines make 101 items per Y street and fit,
  // 103 do not.
  return !(nX < 0 || nY < 0 || static_cast<long long>(nX) * nY > kGridMaxPoints || nX + nY > kGridMaxStreets ||
           nX >= kGridMaxNames || nY >= kGridMaxNames ||
           (defaultStreets && (nX - 1 > kGridMaxItems || nY - 1 > kGridMaxItems)));
}

GridResult RebuildLattice(TGridModel& model, std::int32_t nX, std::int32_t nY,
                          const std::vector<long double>& xSpanCells, const std::vector<long double>& ySpanCells) {
  const bool defaultStreets = !model.GridEstablished;
  if (!LatticeFits(model, nX, nY)) return GridResult::Refuse(grid_messages::kTooManyLatticePoints);
  model.XLineCount = nX;
  model.YLineCount = nY;

  // 1. Lattice and points: sums of the spans before each line.
  for (std::int32_t i = 0; i < nX * nY; ++i) {
    // Points are numbered row by row, index = r * nX + c: with nX = 4, point 6 is column 2 of row
    // 1. The default items in step 4 rely on this numbering.
    const std::int32_t c = i % nX;
    const std::int32_t r = i / nX;
    ld x = 0.0L, y = 0.0L;
    for (std::int32_t j = 1; j <= c; ++j) x += Cell(xSpanCells, j);
    for (std::int32_t j = 1; j <= r; ++j) y += Cell(ySpanCells, j);
    model.BasePoints[i].X = static_cast<float>(x);
    model.BasePoints[i].Y = static_cast<float>(y);
    // Only the stored position is replaced; DX and DY stay, so a moved point keeps its offset from
    // the new lattice position.
    model.Points[i].X = static_cast<float>(x);
    model.Points[i].Y = static_cast<float>(y);
  }
  model.PointCount = nX * nY;

  // 2. Spans in millimetres.
  for (std::int32_t c = 1; c <= nX - 1; ++c) model.XSpans[c - 1] = static_cast<float>(1000.0L * Cell(xSpanCells, c));
  for (std::int32_t r = 1; r <= nY - 1; ++r) model.YSpans[r - 1] = static_cast<float>(1000.0L * Cell(ySpanCells, r));

  // 3. Streets and their default names: "Y1".."Yn", then "X1".."Xn".
  model.StreetCount = nX + nY;
  for (std::int32_t n = 1; n <= nY; ++n) model.StreetNames[n - 1] = "Y" + std::to_string(n);
  // The X streets follow the Y streets: with nY = 3, "X1" is street 3. Step 4 fills the items in
  // the same order.
  for (std::int32_t n = 1; n <= nX; ++n) model.StreetNames[nY + n - 1] = "X" + std::to_string(n);

  // 4. The items of the default streets, while the base lines are not fixed.
  if (defaultStreets) {
    for (std::int32_t r = 0; r < nY; ++r) {
      for (std::int32_t j = 0; j < nX - 1; ++j) {
        // With nX = 4, item 2 of row 1 joins points 6 and 7; for an X street, item 1 of column 2
        // joins points 6 and 10.
        model.StreetItems[r][j].StColumn = r * nX + j;
        model.StreetItems[r][j].EdColumn = r * nX + j + 1;
      }
      // Without the test, an axis with no lines would store a count of -1.
      model.StreetItemCounts[r] = nX > 0 ? nX - 1 : 0;
    }
    for (std::int32_t c = 0; c < nX; ++c) {
      for (std::int32_t i = 0; i < nY - 1; ++i) {
        model.StreetItems[nY + c][i].StColumn = c + i * nX;
        model.StreetItems[nY + c][i].EdColumn = c + (i + 1) * nX;
      }
      model.StreetItemCounts[nY + c] = nY > 0 ? nY - 1 : 0;
    }
  }
  return GridResult::Ok();
}

// The offset replaces the earlier one and does not add to it, and X and Y stay as they are, so a
// move of (0, 0) returns the point to its stored position. An index out of range is ignored.
GridResult MovePoint(TGridModel& model, std::int32_t point, long double dx, long double dy) {
  if (point < 0 || point >= model.PointCount) return GridResult::Ok();
  model.Points[point].DX = static_cast<float>(dx);
  model.Points[point].DY = static_cast<float>(dy);
  return GridResult::Ok();
}

GridResult CheckPointDelete(TGridModel& model, std::int32_t q) {
  if (q < 0 || q >= model.PointCount) return GridResult::Ok();
  // Live items that end at q.
  int count = 0;
  std::int32_t street = 0, b = 0;
  bool otherStreet = false;
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      const TGridLineRec& item = model.StreetItems[s][k];
      if (item.Kind == kItemDeleted || (item.StColumn != q && item.EdColumn != q)) continue;
      if (++count == 1) {
        street = s;
        b = k;
      } else if (s != street) {
        otherStreet = true;
      }
    }
  }

  bool deletable;
  // Point 0 is fixed. One item means a free end, and more than two items or two streets mean a
  // crossing; removing such a point would leave nothing to join cleanly.
  if (q == 0 || count == 1 || count > 2 || (count == 2 && otherStreet)) {
    deletable = false;
  } else if (count == 0) {
    deletable = true;
  } else {
    // Exactly two items of one street remain here. The second is taken from the next slot, and
    // DeleteMarkedPoints likewise joins items in slot order.
    const TGridLineRec& i1 = model.StreetItems[street][b];
    const TGridLineRec& i2 = model.StreetItems[street][b + 1];
    if (i1.Kind == kItemStraight && i2.Kind == kItemStraight) {
      // Gives the slope in turns, from -0.25 to 0.25, so a rise equal to the run is 0.125. The
      // vertical case comes first to avoid a division by 0. The tolerance of 0.001 turns below is
      // 0.36 degrees.
      auto slope = [&](const TGridLineRec& item) {
        const SegmentRec seg = ItemSegment(model, item);
        const ld dx = static_cast<ld>(seg.x2) - seg.x1;
        const ld dy = static_cast<ld>(seg.y2) - seg.y1;
        if (dx == 0.0L) return 0.25f;
        if (dy == 0.0L) return 0.0f;
        return static_cast<float>(std::atan(dy / dx) / kTwoPi);
      };
      deletable = std::fabs(std::fabs(static_cast<ld>(slope(i1))) - std::fabs(static_cast<ld>(slope(i2)))) < 0.001L;
    } else {
      // A straight item and an arc cannot merge, since the joined item keeps the record, and so
      // the kind, of the first.
      deletable = i1.Kind == kItemArc && i2.Kind == kItemArc;
    }
  }
  if (deletable) {
    // This only marks the point; DeleteMarkedPoints removes it later, so several points can be
    // collected first.
    model.Points[q].Mark = kPointMarkDelete;
    return GridResult::Ok();
  }
  model.Points[q].Mark = kPointMarkPlain;
  return GridResult::Refuse(grid_messages::kPointNotDeletable);
}

void DeleteMarkedPoints(TGridModel& model) {
  // 1. Remove the marked points and renumber every index the items hold.
  std::int32_t w = 0;
  const std::int32_t oldCount = model.PointCount;
  // i walks the old slots, while w is both the next free slot and the current number of point i,
  // because earlier removals have already lowered the indices. With 2 and 4 marked, old point 5
  // becomes 4 and then 3.
  for (std::int32_t i = 0; i < oldCount; ++i) {
    if (model.Points[i].Mark == kPointMarkDelete) {
      model.Points[i].Mark = kPointMarkPlain;
      for (std::int32_t s = 0; s < model.StreetCount; ++s) {
        for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
          TGridLineRec& item = model.StreetItems[s][k];
          for (std::int32_t* field : {&item.StColumn, &item.EdColumn, &item.ArcSt, &item.ArcEd}) {
            if (*field == w) {
              *field = kRemovedPoint;
            } else if (*field > w) {
              --*field;
            }
          }
        }
      }
      --model.PointCount;
    } else {
      if (w != i) model.Points[w] = model.Points[i];
      ++w;
    }
  }

  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    TGridLineRec* items = model.StreetItems[s];
    const std::int32_t count = model.StreetItemCounts[s];
    // 2. A run of items ending at removed points takes the end of the next
    // item whose end survives.
    std::int32_t run = 0;
    for (std::int32_t k = 0; k < count; ++k) {
      if (WasRemoved(items[k].EdColumn) || WasRemoved(items[k].ArcEd)) {
        ++run;
      } else if (run > 0) {
        // With items 1-2, 2-3 and 3-4 and points 2 and 3 removed, run is 2 at the third item, and
        // the first takes its end, old point 4. Step 3 then drops the other two, which start at
        // removed points.
        items[k - run].EdColumn = items[k].EdColumn;
        items[k - run].ArcEd = items[k].ArcEd;
        run = 0;
      }
    }
    // 3. Drop the items that start or end at a removed point.
    std::int32_t kept = 0;
    for (std::int32_t k = 0; k < count; ++k) {
      if (WasRemoved(items[k].StColumn) || WasRemoved(items[k].EdColumn)) continue;
      if (kept != k) items[kept] = items[k];
      // The item may have been joined to a new end, so its midpoint is computed again, after the
      // copy into its final slot.
      if (items[kept].Kind == kItemArc) ArcPieceMidpoints(model, s, kept, kept);
      ++kept;
    }
    model.StreetItemCounts[s] = kept;
  }

  // 4. Streets left without items go; the slots behind the counts are zeroed.
  RemoveEmptyStreets(model);
  // Needs the counts left by RemoveEmptyStreets. A zeroed record has the kind of a straight item,
  // so the counts alone tell which slots are in use.
  for (std::int32_t s = 0; s < kGridMaxStreets; ++s) {
    const std::int32_t from = s < model.StreetCount ? model.StreetItemCounts[s] : 0;
    for (std::int32_t k = from; k < kGridMaxItems; ++k) model.StreetItems[s][k] = TGridLineRec{};
  }
}

}  // namespace vorn
