// Adding lines and arcs as streets, deleting items and removing empty streets.

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/rounding.h"
#include "grid/geometry_internal.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"

namespace vorn {

using geometry_internal::ld;

void ShiftItemsUp(TGridModel& model, std::int32_t street, std::int32_t after, std::int32_t places) {
  TGridLineRec* items = model.StreetItems[street];
  const std::int32_t count = model.StreetItemCounts[street];
  for (std::int32_t j = count - 1; j > after; --j) items[j + places] = items[j];
  for (std::int32_t j = 1; j <= places; ++j) items[after + j] = items[after];
  model.StreetItemCounts[street] = count + places;
}

namespace {

inline bool Within(GeomPoint a, GeomPoint b, ld tolerance) {
  return std::fabs(static_cast<ld>(a.x) - b.x) < tolerance && std::fabs(static_cast<ld>(a.y) - b.y) < tolerance;
}

// One point on the new line: an existing point, or one to be created where the
// line crosses item `item` of street `street`.
struct Listed {
  std::int32_t point;  // existing index, or -1 until created
  GeomPoint at;        // stored position
  std::int32_t street;  // the street whose item it splits (-1 for an existing point)
  bool arcStreet;       // that item is an arc
  float key;
};

// The meeting points of the new line with one item (at most two).
int Meetings(const TGridModel& model, const AddLineRequest& request, const SegmentRec& newSeg,
             const ArcRec& newArc, const TGridLineRec& item, GeomPoint out[2]) {
  const bool itemArc = item.Kind != kItemStraight;
  return LineMeetings(request.Arc, newSeg, newArc, itemArc, itemArc ? SegmentRec{} : ItemSegment(model, item),
                      itemArc ? ItemArc(model, item) : ArcRec{}, out);
}

// The item that holds a new point of a street: the item before the first one
// that starts beyond the point, else the last.
std::int32_t ItemHolding(const TGridModel& model, std::int32_t s, GeomPoint x, bool arc) {
  const TGridLineRec* items = model.StreetItems[s];
  const std::int32_t count = model.StreetItemCounts[s];
  if (!arc) {
    return PieceHoldingPoint(count, false, PointPosition(model, items[0].StColumn), x, 0, 0, 0,
                             [&](std::int32_t u) { return StoredPosition(model, items[u].StColumn); });
  }
  const TGridLineRec& ref = items[0];
  return PieceHoldingPoint(count, true, PointPosition(model, ref.ArcSt), x, ref.CentreX, ref.CentreY, ref.Radius,
                           [&](std::int32_t u) { return PointPosition(model, items[u].ArcSt); });
}

// Splits the item of street s that holds point p at p.
void SplitStreetAt(TGridModel& model, std::int32_t s, std::int32_t p, bool arc) {
  const std::int32_t k = ItemHolding(model, s, StoredPosition(model, p), arc);
  ShiftItemsUp(model, s, k, 1);
  TGridLineRec& piece = model.StreetItems[s][k];
  TGridLineRec& next = model.StreetItems[s][k + 1];
  next.StColumn = p;
  next.ArcSt = p;
  piece.EdColumn = p;
  piece.ArcEd = p;
  if (piece.Kind == kItemArc) ArcPieceMidpoints(model, s, k, k + 1);
}

}  // namespace

int LineMeetings(bool newIsArc, const SegmentRec& newSeg, const ArcRec& newArc, bool oldIsArc,
                 const SegmentRec& oldSeg, const ArcRec& oldArc, GeomPoint out[2]) {
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  GeomMode = kGeomModeNormal;
  if (!newIsArc && !oldIsArc) {
    f1 = SegmentIntersect(newSeg, oldSeg, p1);
  } else if (!newIsArc) {
    SegmentArcIntersect(oldArc, newSeg, f1, f2, p1, p2);
  } else if (!oldIsArc) {
    SegmentArcIntersect(newArc, oldSeg, f1, f2, p1, p2);
  } else {
    ArcArcIntersect(newArc, oldArc, f1, f2, p1, p2);
  }
  int n = 0;
  if (f1) out[n++] = p1;
  if (f2 && !(f1 && Within(p1, p2, 0.001L))) out[n++] = p2;
  return n;
}

std::int32_t PieceHoldingPoint(std::int32_t count, bool arc, GeomPoint lineStart, GeomPoint x, float centreX,
                               float centreY, float radius, const std::function<GeomPoint(std::int32_t)>& pieceStart) {
  if (!arc) {
    const ld dX = std::hypot(static_cast<ld>(x.x) - lineStart.x, static_cast<ld>(x.y) - lineStart.y);
    for (std::int32_t u = 1; u < count; ++u) {
      const GeomPoint st = pieceStart(u);
      if (std::hypot(static_cast<ld>(st.x) - lineStart.x, static_cast<ld>(st.y) - lineStart.y) > dX) return u - 1;
    }
    return count - 1;
  }
  auto angle = [&](GeomPoint q) { return ArcAngleRatio(lineStart.x, lineStart.y, centreX, centreY, q.x, q.y, radius); };
  const float ax = angle(x);
  for (std::int32_t u = 1; u < count; ++u) {
    if (angle(pieceStart(u)) > ax) return u - 1;
  }
  return count - 1;
}

GridResult AddLineOrArc(TGridModel& model, const AddLineRequest& request) {
  // The new line: straight from A to B, or the preview arc from its start S to its end E.
  TGridLineRec preview{};
  std::int32_t chainStart, chainEnd;
  if (request.Arc) {
    if (model.StreetCount >= kGridMaxStreets) return GridResult::Refuse(grid_messages::kTooManyStreets);
    preview = model.StreetItems[model.StreetCount][0];
    chainStart = preview.ArcSt;
    chainEnd = preview.ArcEd;
  } else {
    chainStart = request.FirstPoint;
    chainEnd = request.SecondPoint;
  }
  // Without two points of the grid there is no line to add.
  auto isPoint = [&](std::int32_t p) { return p >= 0 && p < model.PointCount; };
  if (!isPoint(chainStart) || !isPoint(chainEnd)) return GridResult::Ok();

  const GeomPoint a = PointPosition(model, request.FirstPoint);
  const GeomPoint b = PointPosition(model, request.SecondPoint);
  const SegmentRec newSeg{a.x, a.y, b.x, b.y};
  const ArcRec newArc = ItemArc(model, preview);

  // 1-2. Crossings with every live item, in the order found.
  std::vector<Listed> listed;
  std::int32_t newPoints = 0;
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      const TGridLineRec& item = model.StreetItems[s][k];
      if (item.Kind == kItemDeleted) continue;
      GeomPoint found[2];
      const int n = Meetings(model, request, newSeg, newArc, item, found);
      const bool straight = item.Kind == kItemStraight;
      const std::int32_t first = straight ? item.StColumn : item.ArcSt;
      const std::int32_t last = straight ? item.EdColumn : item.ArcEd;
      for (int i = 0; i < n; ++i) {
        const GeomPoint x = found[i];
        std::int32_t existing = -1;
        if (Within(x, PointPosition(model, first), 0.001L)) existing = first;
        if (Within(x, PointPosition(model, last), 0.001L)) existing = last;
        if (existing >= 0) {
          const bool known = std::any_of(listed.begin(), listed.end(),
                                         [&](const Listed& l) { return l.point == existing; });
          if (!known) listed.push_back({existing, StoredPosition(model, existing), -1, false, 0.0f});
        } else {
          listed.push_back({-1, x, s, item.Kind == kItemArc, 0.0f});
          ++newPoints;
        }
      }
    }
  }

  // A revived item takes the chain of a straight line; without listed points
  // the revived run is the new line already and nothing is added.
  const bool revive = !request.Arc && IsItemInUse(model, request.RevivedStreet, request.RevivedItem);
  if (revive && listed.empty()) return GridResult::Ok();

  // Capacities, before anything changes.
  if (model.PointCount + newPoints > kGridMaxPoints) return GridResult::Refuse(grid_messages::kTooManyPoints);
  std::vector<std::int32_t> growth(model.StreetCount, 0);
  for (const Listed& l : listed) {
    if (l.point < 0) ++growth[l.street];
  }
  const std::int32_t links = static_cast<std::int32_t>(listed.size()) + 1;
  if (revive) growth[request.RevivedStreet] += links - 1;
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    if (model.StreetItemCounts[s] + growth[s] > kGridMaxItems) {
      return GridResult::Refuse(grid_messages::kTooManyItems);
    }
  }
  if (!revive && !request.Arc && model.StreetCount >= kGridMaxStreets) {
    return GridResult::Refuse(grid_messages::kTooManyStreets);
  }
  if (!revive && links > kGridMaxItems) return GridResult::Refuse(grid_messages::kTooManyItems);

  // 2. Create the new points, with their screen positions at the drawing scale.
  for (Listed& l : listed) {
    if (l.point >= 0) continue;
    l.point = AppendPoint(model, l.at);
    TGridPointRec& p = model.Points[l.point];
    p.ScreenX = static_cast<std::int32_t>(
        model.BasePoints[0].ScreenX + Round(static_cast<ld>(request.Scale) * l.at.x * 1000.0L));
    p.ScreenY = static_cast<std::int32_t>(
        model.BasePoints[0].ScreenY - Round(static_cast<ld>(request.Scale) * l.at.y * 1000.0L));
  }

  // 3. Split the crossed streets at their new points.
  for (const Listed& l : listed) {
    if (l.street < 0) continue;
    SplitStreetAt(model, l.street, l.point, l.arcStreet);
  }

  // 4-5. Order the listed points along the new line.
  const GeomPoint aStored = StoredPosition(model, request.FirstPoint);
  const GeomPoint sPos = PointPosition(model, preview.ArcSt);
  for (Listed& l : listed) {
    if (request.Arc) {
      l.key = ArcAngleRatio(sPos.x, sPos.y, preview.CentreX, preview.CentreY, l.at.x, l.at.y, preview.Radius);
    } else {
      l.key = static_cast<float>(std::hypot(static_cast<ld>(l.at.x) - aStored.x, static_cast<ld>(l.at.y) - aStored.y));
    }
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& x, const Listed& y) { return x.key < y.key; });
  std::vector<std::int32_t> chain;
  chain.push_back(chainStart);
  for (const Listed& l : listed) chain.push_back(l.point);
  chain.push_back(chainEnd);

  if (revive) {
    // 7. The revived item is replaced by the links of the chain.
    const std::int32_t rs = request.RevivedStreet;
    const std::int32_t ri = request.RevivedItem;
    if (model.StreetItems[rs][ri].EdColumn == request.FirstPoint) std::reverse(chain.begin(), chain.end());
    ShiftItemsUp(model, rs, ri, links - 1);
    for (std::int32_t q = 0; q < links; ++q) {
      TGridLineRec& item = model.StreetItems[rs][ri + q];
      item.StColumn = item.ArcSt = chain[q];
      item.EdColumn = item.ArcEd = chain[q + 1];
    }
    return GridResult::Ok();
  }

  // 6. A new street, one item per link.
  const std::int32_t ns = model.StreetCount;
  std::fill(std::begin(model.StreetItems[ns]), std::end(model.StreetItems[ns]), TGridLineRec{});
  for (std::int32_t q = 0; q < links; ++q) {
    TGridLineRec& item = model.StreetItems[ns][q];
    item.Kind = request.Arc ? kItemArc : kItemStraight;
    item.StColumn = item.ArcSt = chain[q];
    item.EdColumn = item.ArcEd = chain[q + 1];
    if (request.Arc) {
      item.Radius = preview.Radius;
      item.CentreX = preview.CentreX;
      item.CentreY = preview.CentreY;
    }
  }
  model.StreetItemCounts[ns] = links;
  model.StreetNames[ns].clear();
  model.StreetCount = ns + 1;
  if (request.Arc) ArcPieceMidpoints(model, ns, 0, links - 1);
  return GridResult::Ok();
}

void DeleteSelectedItems(TGridModel& model) {
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      TGridLineRec& item = model.StreetItems[s][k];
      if (item.Mark == kItemMarkSelected) item.Kind = kItemDeleted;
      item.Mark = kItemMarkPlain;
    }
  }
  std::int32_t s = 0;
  while (s < model.StreetCount) {
    bool live = false;
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      if (model.StreetItems[s][k].Kind != kItemDeleted) live = true;
    }
    if (live) {
      ++s;
    } else {
      RemoveStreet(model, s);
    }
  }
}

void RemoveEmptyStreets(TGridModel& model) {
  std::int32_t s = 0;
  while (s < model.StreetCount) {
    if (model.StreetItemCounts[s] <= 0) {
      RemoveStreet(model, s);
    } else {
      ++s;
    }
  }
}

}  // namespace vorn
