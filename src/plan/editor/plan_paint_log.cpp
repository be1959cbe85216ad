#include "plan/editor/plan_paint_log.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "plan/editor/plan_item_canvas.h"
#include "plan/editor/plan_paint_item_run.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "plan/model/short_names.h"
#include "plan/model/value_copy.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Brings the n bytes at p into the cache to be written (a fetch never faults).
void FetchForWriting(const void* p, std::size_t n) {
  constexpr std::uintptr_t line = 64;
  const auto from = reinterpret_cast<std::uintptr_t>(p);
  for (std::uintptr_t a = from & ~(line - 1); a < from + n; a += line) {
    __builtin_prefetch(reinterpret_cast<const void*>(a), 1);
  }
}

// As FetchForWriting for an object of a size known here: one fetch a line,
// without a loop (a kept paint fetches thousands of checkpoints).
template <class T>
void FetchObjectForWriting(const T* object) {
  constexpr std::size_t line = 64;
  const auto* p = reinterpret_cast<const char*>(object);
  for (std::size_t at = 0; at < sizeof(T); at += line) __builtin_prefetch(p + at, 1);
  // The last line, where the object does not start on a line's start.
  __builtin_prefetch(p + sizeof(T) - 1, 1);
}

// Elements between two kept states: an element computed again starts from
// the state before the first of its stretch.
constexpr std::size_t kLogStride = 16;
// More changed nodes, member records or rows than this are repainted whole.
constexpr std::size_t kMaxChangedNodes = 256;
constexpr std::size_t kMaxChangedMembers = 256;
constexpr std::size_t kMaxChangedRows = 64;

bool SameFont(const gfx::TFont& a, const gfx::TFont& b) {
  return a.Name == b.Name && a.Color == b.Color && a.Style == b.Style && a.Height == b.Height &&
         a.Escapement == b.Escapement && a.Weight == b.Weight && a.PixelsPerInch == b.PixelsPerInch &&
         a.Pitch == b.Pitch;
}

// Logical units are device pixels.
bool PlainMapping(const gfx::TCanvas& c) {
  return c.MapMode() == gfx::MM_TEXT && c.WindowOrg() == gfx::TPoint{} && c.ViewportOrg() == gfx::TPoint{};
}

bool Meet(const gfx::TRect& a, const gfx::TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

gfx::TRect Common(const gfx::TRect& a, const gfx::TRect& b) {
  gfx::TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
  if (r.Left >= r.Right || r.Top >= r.Bottom) return gfx::TRect{};
  return r;
}

// The model records an element writes (a node status the drawing consumes,
// a deleted node's name, a member mark): kept so that drawing an element a
// second time starts from what it found the first time.
struct TRecords {
  std::vector<std::pair<std::int32_t, TFszColumnRec>> Nodes;
  std::vector<std::pair<std::int32_t, TFszGBWRec>> Segments;  // row * capacity + segment

  void Take(const TFszModel& m, const TPaintItem& it) {
    if (it.Step == TPaintStep::Column && it.A >= 0 && it.A < kFszNodeCapacity) Nodes.push_back({it.A, m.Column[it.A]});
    if (it.Step == TPaintStep::Segment) Segments.push_back({it.A * kFszSegmentCapacity + it.B, m.GBW[it.A][it.B]});
  }
  void Clear() {
    Nodes.clear();
    Segments.clear();
  }
  // Swaps what is held with the model's.
  void Swap(TFszModel& m) {
    for (auto& [i, rec] : Nodes) std::swap(rec, m.Column[i]);
    for (auto& [i, rec] : Segments) std::swap(rec, m.GBW[i / kFszSegmentCapacity][i % kFszSegmentCapacity]);
  }
};

std::size_t RowBytes(const gfx::TCanvasPixels& p) { return p.Height > 0 ? p.Bytes.size() / p.Height : 0; }

// Copies the rectangle r (device pixels, inside both) from one image to another.
void CopyPixels(const gfx::TCanvasPixels& from, gfx::TCanvasPixels& to, const gfx::TRect& r) {
  const std::size_t pixel = 4;
  const std::size_t fromRow = RowBytes(from), toRow = RowBytes(to);
  for (int y = r.Top; y < r.Bottom; ++y) {
    const unsigned char* src = from.Bytes.data() + (y - from.Origin.Y) * fromRow + (r.Left - from.Origin.X) * pixel;
    unsigned char* dst = to.Bytes.data() + (y - to.Origin.Y) * toRow + (r.Left - to.Origin.X) * pixel;
    std::memcpy(dst, src, static_cast<std::size_t>(r.Width()) * pixel);
  }
}

// Images of four bytes a pixel, rows without padding, of the same kind and
// size, wherever each lies.
bool FitsMoved(const gfx::TCanvasPixels& a, const gfx::TCanvasPixels& b) {
  return a.Format == b.Format && a.Width == b.Width && a.Height == b.Height && a.Bytes.size() == b.Bytes.size() &&
         a.Width > 0 && RowBytes(a) == static_cast<std::size_t>(a.Width) * 4;
}

// As FitsMoved, at the same place.
bool Fits(const gfx::TCanvasPixels& a, const gfx::TCanvasPixels& b) { return a.Origin == b.Origin && FitsMoved(a, b); }

void StretchStarts(const std::vector<TPaintItem>& items, std::vector<std::uint32_t>& starts) {
  starts.clear();
  TItemPlaces places;
  TItemPlace group;
  std::size_t from = 0;
  const std::size_t n = items.size();
  for (std::size_t i = 0; i < n;) {
    const TItemPlace p = places.Next(items[i]);
    if (i == 0 || !(p == group)) {
      group = p;
      from = i;
    }
    // The elements after it of its step and place are of its group: each
    // told by a comparison with it, not placed one by one.
    std::size_t to = i + 1;
    while (to < n && items[to].Step == items[i].Step && TItemPlaces::SamePlace(items[i], items[to])) ++to;
    for (std::size_t k = from + (i - from + kLogStride - 1) / kLogStride * kLogStride; k < to; k += kLogStride) {
      starts.push_back(static_cast<std::uint32_t>(k));
    }
    i = to;
  }
}

// Elements without padding are the same when their bytes are.
bool SameItems(const std::vector<TPaintItem>& a, const std::vector<TPaintItem>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TPaintItem)) == 0);
}

// The elements of stretch c: [first, second).
std::pair<std::size_t, std::size_t> Stretch(const TPlanPaintLog& log, std::size_t c) {
  const std::size_t to = c + 1 < log.Starts.size() ? log.Starts[c + 1] : log.Items.size();
  return {log.Starts[c], to};
}

// A font mostly the one there already: its face name told before it is copied.
void CopyFont(gfx::TFont& to, const gfx::TFont& from) {
  static_assert(kFieldCount<gfx::TFont> == 8, "a value added to the font is copied here");
  CopyName(to.Name, from.Name);
  to.Color = from.Color;
  to.Style = from.Style;
  to.Height = from.Height;
  to.Escapement = from.Escapement;
  to.Weight = from.Weight;
  to.PixelsPerInch = from.PixelsPerInch;
  to.Pitch = from.Pitch;
}

}  // namespace

void TPlanCheckpoint::Save(const TFszModel& m, const gfx::TCanvas& c) {
  Drawing.Save(m);
  Pen = c.Pen;
  Brush = c.Brush;
  CopyFont(Font, c.Font);
  PenPos = c.PenPos();
}

void TPlanCheckpoint::Load(TFszModel& m, TPlanItemCanvas& c) const {
  Drawing.Load(m);
  c.Pen = Pen;
  c.Brush = Brush;
  CopyFont(c.Font, Font);
  c.MoveTo(PenPos.X, PenPos.Y);
}

void TPlanCheckpoint::FetchForSave() const {
  // The names are written only where they differ, and mostly lie in the
  // checkpoint itself; a junction list is written where there is one.
  if (!Drawing.Run.Junctions.empty()) {
    FetchForWriting(Drawing.Run.Junctions.data(), Drawing.Run.Junctions.size() * sizeof(TJunctionEntry));
  }
}

bool TPlanCheckpoint::Same(const TPlanCheckpoint& o) const {
  return Pen.Color == o.Pen.Color && Pen.Width == o.Pen.Width && Pen.Style == o.Pen.Style && Pen.Mode == o.Pen.Mode &&
         Brush.Color == o.Brush.Color && Brush.Style == o.Brush.Style && PenPos == o.PenPos &&
         SameFont(Font, o.Font) && Drawing.Same(o.Drawing);
}

namespace {

// PaintItemsKept; `startsKept`: log.Starts are those of the elements already.
void PaintAndKeep(TFszModel& m, TPlanDrawTarget& t, std::vector<TPaintItem> items, TPlanPaintLog& log,
                  const std::function<void()>& invalidateRulers, bool startsKept) {
  gfx::TCanvas& real = *t.Canvas;
  const std::int32_t count = std::clamp(m.ColumnCount, 0, kFszNodeCapacity);
  log.Columns.assign(m.Column, m.Column + count);
  log.ViewOriginX = m.ViewOriginX;
  log.ViewOriginY = m.ViewOriginY;
  log.ViewScale = m.ViewScale;
  const std::size_t n = items.size();
  log.Boxes.resize(n);
  log.Drew.resize(n);
  log.Prints.resize(n);
  // The stretches are those of the log's elements: the same elements again
  // (the floor painted whole again) keep them.
  if (!startsKept && !SameItems(items, log.Items)) StretchStarts(items, log.Starts);
  log.Items = std::move(items);
  log.Checkpoints.resize(log.Starts.size());
  log.OutlineCalls.resize(log.Checkpoints.size());

  TPlanItemCanvas ic(real);
  ic.Serve(&real);
  TPlanDrawTarget through = t;
  through.Canvas = &ic;
  {
    // Girder and wall ends cut by a node and the node itself share its outline.
    const TNodeOutlineMemo outlines;
    // The lists are sized above and stay so: their places are held apart
    // (read again from the log after every element, as the drawing might
    // have changed it, they cost more than the stores into them).
    const TPaintItem* const items = log.Items.data();
    gfx::TRect* const boxes = log.Boxes.data();
    std::uint8_t* const drew = log.Drew.data();
    std::uint64_t* const prints = log.Prints.data();
    const std::size_t stretches = log.Starts.size();
    std::size_t c = 0, next = stretches > 0 ? log.Starts[0] : n;  // the element stretch c starts at
    for (std::size_t i = 0; i < n; ++i) {
      if (i == next) {
        // The checkpoints are written over those of the paint before, whose
        // memory (some ten thousand of some twelve lines each, and their
        // buffers) is long out of the cache: the one after next is fetched
        // now, and the next one's buffers (its own lines fetched at the last).
        if (c + 2 < stretches) FetchObjectForWriting(&log.Checkpoints[c + 2]);
        if (c + 1 < stretches) log.Checkpoints[c + 1].FetchForSave();
        log.Checkpoints[c].Save(m, ic);
        log.OutlineCalls[c++] = OutlineCallNow();
        next = c < stretches ? log.Starts[c] : n;
      }
      ic.StartItem();
      DrawPaintItem(m, through, items[i], invalidateRulers);
      boxes[i] = ic.Box();
      drew[i] = ic.Drew();
      prints[i] = ic.Print();
    }
  }
  log.End.Save(m, ic);
  ic.GiveState(real);
  log.Valid = !ic.Unsafe() && PlainMapping(real);
}

}  // namespace

void PaintItemsKept(TFszModel& m, TPlanDrawTarget& t, std::vector<TPaintItem> items, TPlanPaintLog& log,
                    const std::function<void()>& invalidateRulers) {
  PaintAndKeep(m, t, std::move(items), log, invalidateRulers, false);
}

void RepaintItemsKept(TFszModel& m, TPlanDrawTarget& t, int width, int height, TPlanPaintLog& log,
                      const std::function<void()>& invalidateRulers) {
  // Every change of the log's elements (a full paint, a repaint of the
  // damage) makes its stretches again, and of the elements only the grid's
  // changes with the box, which keeps its place: the stretches stand.
  std::vector<TPaintItem> items = std::move(log.Items);
  ResizePaintItems(items, width, height);
  PaintAndKeep(m, t, std::move(items), log, invalidateRulers, true);
}

namespace {

gfx::TRect ImageRect(const gfx::TCanvasPixels& p) {
  return gfx::TRect{p.Origin.X, p.Origin.Y, p.Origin.X + p.Width, p.Origin.Y + p.Height};
}

// Draws on t's canvas, which holds the pixels before the paint, every element
// whose box meets one of the rectangles, each stretch from its kept state.
// Every element that touches a pixel of them is drawn, in order, and each
// call is cut at the image's edges as in a full repaint: those pixels come
// out as a full repaint draws them. The outlines are given back from
// `outlines` (the calls of the paint that made the log) when it is given.
void DrawElementsMeeting(TFszModel& m, TPlanDrawTarget& t, const TPlanPaintLog& log, TOutlineTape* outlines,
                         const std::vector<gfx::TRect>& rects) {
  auto drawn = [&](std::size_t i) {
    return log.Drew[i] && std::any_of(rects.begin(), rects.end(), [&](const gfx::TRect& r) { return Meet(log.Boxes[i], r); });
  };
  TPlanItemCanvas pc(*t.Canvas);
  TPlanDrawTarget through = t;
  through.Canvas = &pc;
  const TNodeOutlineMemo nodeOutlines;
  std::optional<TOutlineTapeReading> kept;
  if (outlines && log.OutlineCalls.size() == log.Checkpoints.size()) kept.emplace(*outlines, m);
  for (std::size_t c = 0; c < log.Checkpoints.size(); ++c) {
    const auto [from, to] = Stretch(log, c);
    bool any = false;
    for (std::size_t i = from; i < to && !any; ++i) any = drawn(i);
    if (!any) continue;
    log.Checkpoints[c].Load(m, pc);
    if (kept) kept->From(log.OutlineCalls[c]);
    for (std::size_t i = from; i < to; ++i) {
      pc.Serve(drawn(i) ? t.Canvas : nullptr);
      DrawPaintItem(m, through, log.Items[i], {});
    }
  }
}

}  // namespace

namespace {

// Where the damage lies: rectangles of device pixels, those that meet or
// touch joined.
class TDamage {
 public:
  void Add(const gfx::TRect& r) {
    if (r.Left < r.Right && r.Top < r.Bottom) rects_.push_back(r);
  }
  // The rectangles joined and cut at the image's edges.
  std::vector<gfx::TRect> Within(const gfx::TRect& image) {
    std::vector<gfx::TRect> joined;
    for (const gfx::TRect& r : rects_) {
      gfx::TRect at = r;
      // Whatever meets the rectangle joins it, and what it then meets.
      for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t k = 0; k < joined.size(); ++k) {
          const gfx::TRect& o = joined[k];
          if (o.Left <= at.Right && at.Left <= o.Right && o.Top <= at.Bottom && at.Top <= o.Bottom) {
            bool any = true;
            WidenRect(at, any, o);
            joined[k] = joined.back();
            joined.pop_back();
            grew = true;
            break;
          }
        }
      }
      joined.push_back(at);
    }
    std::vector<gfx::TRect> shown;
    for (const gfx::TRect& r : joined) {
      const gfx::TRect c = Common(r, image);
      if (c.Width() > 0) shown.push_back(c);
    }
    return shown;
  }

 private:
  std::vector<gfx::TRect> rects_;
};

// An element computed again drew what the kept one drew.
bool SameDrawing(const TPlanPaintLog& log, std::size_t kept, bool drew, std::uint64_t print, const gfx::TRect& box) {
  return drew == (log.Drew[kept] != 0) && print == log.Prints[kept] && (!drew || box == log.Boxes[kept]);
}

}  // namespace

bool RepaintDamage(TFszModel& m, TPlanDrawTarget& t, TPlanPaintLog& log, const TRecordChanges& changes, int width,
                   int height, const gfx::TCanvasPixels& before, gfx::TCanvasPixels& after,
                   const std::function<void()>& invalidateRulers) {
  gfx::TCanvas& real = *t.Canvas;
  if (!log.Valid || !PlainMapping(real) || !Fits(before, after) || changes.Members.size() > kMaxChangedMembers ||
      changes.Rows.size() > kMaxChangedRows || log.Starts.size() != log.Checkpoints.size()) {
    return false;
  }
  if (m.ViewOriginX != log.ViewOriginX || m.ViewOriginY != log.ViewOriginY ||
      std::memcmp(&m.ViewScale, &log.ViewScale, sizeof m.ViewScale) != 0) {
    return false;
  }
  const bool structure = changes.Structure;
  const std::size_t count = static_cast<std::size_t>(std::clamp(m.ColumnCount, 0, kFszNodeCapacity));
  if (!structure && count != log.Columns.size()) return false;
  // Nodes changed, added or removed since the kept paint.
  std::vector<std::int32_t> nodes;
  for (std::size_t i = 0; i < std::max(count, log.Columns.size()); ++i) {
    if (i < count && i < log.Columns.size() && std::memcmp(&m.Column[i], &log.Columns[i], sizeof(TFszColumnRec)) == 0) {
      continue;
    }
    if (nodes.size() == kMaxChangedNodes) return false;
    nodes.push_back(static_cast<std::int32_t>(i));
  }
  // The elements now, each the kept one it is (a structure edit adds,
  // removes and moves elements: those of changed rows are matched by what
  // they draw once computed).
  std::vector<TPaintItem> made;
  if (structure) made = PlanPaintItems(m, width, height);
  const std::vector<TPaintItem>& items = structure ? made : log.Items;
  std::vector<bool> reached;
  if (!ItemsReached(m, items, nodes, changes, reached)) return false;
  TItemMatch match;
  if (structure) {
    std::vector<char> rows(kFszLineCapacity, 0);
    for (std::int32_t r : changes.Rows) {
      if (r >= 0 && r < kFszLineCapacity) rows[r] = 1;
    }
    MatchPaintItems(log.Items, items, rows, match);
  }
  // A changed row's elements are all computed: they are matched by what they draw.
  std::vector<char> grouped(structure ? items.size() : 0, 0);
  for (const TItemMatch::TGroup& g : match.Groups) {
    for (std::size_t i = g.NewFrom; i < g.NewTo; ++i) grouped[i] = 1, reached[i] = true;
  }
  const std::size_t n = items.size();
  auto oldOf = [&](std::size_t i) -> std::int64_t { return structure ? match.OldOf[i] : static_cast<std::int64_t>(i); };
  if (structure) {
    log.Columns.assign(m.Column, m.Column + count);
  } else {
    for (std::int32_t i : nodes) log.Columns[static_cast<std::size_t>(i)] = m.Column[i];
  }
  if (invalidateRulers) invalidateRulers();

  // The new log's element entries: a structure edit writes them apart (the
  // kept ones are read until the end), an edit of records over the kept ones.
  TPlanPaintLog fresh;
  std::vector<gfx::TRect>& boxes = structure ? fresh.Boxes : log.Boxes;
  std::vector<std::uint8_t>& drew = structure ? fresh.Drew : log.Drew;
  std::vector<std::uint64_t>& prints = structure ? fresh.Prints : log.Prints;
  std::vector<std::uint32_t>& starts = structure ? fresh.Starts : log.Starts;
  std::vector<TPlanCheckpoint>& checkpoints = structure ? fresh.Checkpoints : log.Checkpoints;
  if (structure) {
    boxes.resize(n);
    drew.resize(n);
    prints.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      if (match.OldOf[i] < 0) continue;
      const std::size_t j = static_cast<std::size_t>(match.OldOf[i]);
      boxes[i] = log.Boxes[j];
      drew[i] = log.Drew[j];
      prints[i] = log.Prints[j];
    }
    StretchStarts(items, starts);
    checkpoints.resize(starts.size());
  }
  // The kept paint's stretch starting at kept element j, if one does.
  auto keptStretchAt = [&](std::size_t j) -> std::int64_t {
    const auto at = std::lower_bound(log.Starts.begin(), log.Starts.end(), static_cast<std::uint32_t>(j));
    return at != log.Starts.end() && *at == j ? at - log.Starts.begin() : -1;
  };
  const std::size_t keptStretches = log.Starts.size();
  // The state after kept stretch k - 1: before kept stretch k, or at the end.
  auto keptStateBefore = [&](std::size_t k) -> const TPlanCheckpoint& {
    return k < keptStretches ? log.Checkpoints[k] : log.End;
  };

  // The elements reached or added, and those after them while the state
  // they carry differs from the kept one, computed without drawing.
  TPlanItemCanvas ic(real);
  ic.Serve(nullptr);
  TPlanDrawTarget through = t;
  through.Canvas = &ic;
  // The records' memory serves one repaint after another: the second repaint
  // of a floor computes most elements, and takes tens of thousands.
  thread_local TRecords taken;
  TRecords& records = taken;
  records.Clear();
  TDamage damage;
  TPlanCheckpoint now;       // the drawing's state before a stretch
  bool current = true;       // the drawing's state is that before the stretch at hand
  std::size_t keptNext = 0;  // else it is the kept state before this kept stretch
  {
    const TNodeOutlineMemo outlines;
    for (std::size_t c = 0; c < starts.size(); ++c) {
      const std::size_t from = starts[c], to = c + 1 < starts.size() ? starts[c + 1] : n;
      // A stretch of kept elements, whole and in order, none reached, is
      // drawn as before when it starts from the state it started from.
      std::int64_t kept = -1;
      if (!structure) {
        // The kept paint's own elements: the stretch is the kept one.
        if (std::none_of(reached.begin() + static_cast<std::ptrdiff_t>(from),
                         reached.begin() + static_cast<std::ptrdiff_t>(to), [](bool b) { return b; })) {
          kept = static_cast<std::int64_t>(c);
        }
      } else if (match.OldOf[from] >= 0) {
        kept = keptStretchAt(static_cast<std::size_t>(match.OldOf[from]));
        if (kept >= 0) {
          const auto [keptFrom, keptTo] = Stretch(log, static_cast<std::size_t>(kept));
          bool whole = keptTo - keptFrom == to - from;
          for (std::size_t i = from; i < to && whole; ++i) {
            whole = !reached[i] && match.OldOf[i] == static_cast<std::int64_t>(keptFrom + (i - from));
          }
          if (!whole) kept = -1;
        }
      }
      bool same = false;
      if (current) {
        now.Save(m, ic);
        same = kept >= 0 && now.Same(log.Checkpoints[static_cast<std::size_t>(kept)]);
      } else if (kept >= 0) {
        same = static_cast<std::size_t>(kept) == keptNext ||
               keptStateBefore(keptNext).Same(log.Checkpoints[static_cast<std::size_t>(kept)]);
      }
      if (same) {
        if (structure) checkpoints[c] = std::move(log.Checkpoints[static_cast<std::size_t>(kept)]);
        current = false;
        keptNext = static_cast<std::size_t>(kept) + 1;
        continue;
      }
      if (current) {
        checkpoints[c] = std::move(now);
      } else {
        const TPlanCheckpoint& state = keptStateBefore(keptNext);
        if (&state != &checkpoints[c]) checkpoints[c] = state;
        checkpoints[c].Load(m, ic);
      }
      for (std::size_t i = from; i < to; ++i) records.Take(m, items[i]);
      for (std::size_t i = from; i < to; ++i) {
        ic.StartItem();
        DrawPaintItem(m, through, items[i], {});
        const std::int64_t j = oldOf(i);
        if (j >= 0) {
          if (SameDrawing(log, static_cast<std::size_t>(j), ic.Drew(), ic.Print(), ic.Box())) continue;
          if (log.Drew[static_cast<std::size_t>(j)]) damage.Add(log.Boxes[static_cast<std::size_t>(j)]);
          if (ic.Drew()) damage.Add(ic.Box());
        }
        // Elements added, and those of changed rows, are compared below.
        boxes[i] = ic.Box();
        drew[i] = ic.Drew();
        prints[i] = ic.Print();
      }
      current = true;
    }
  }
  TPlanCheckpoint end;
  if (current) {
    end.Save(m, ic);
  } else {
    end = keptStateBefore(keptNext);
  }
  if (ic.Unsafe()) log.Valid = false;

  if (structure) {
    // Added elements damage their boxes, removed ones theirs; a changed
    // row's elements match the kept ones from both ends of the row while
    // they draw the same, in order.
    for (const TItemMatch::TGroup& g : match.Groups) {
      std::size_t head = 0;
      const std::size_t keptCount = g.OldTo - g.OldFrom, nowCount = g.NewTo - g.NewFrom;
      auto same = [&](std::size_t j, std::size_t i) { return SameDrawing(log, j, drew[i] != 0, prints[i], boxes[i]); };
      while (head < keptCount && head < nowCount && same(g.OldFrom + head, g.NewFrom + head)) ++head;
      std::size_t tail = 0;
      while (tail < keptCount - head && tail < nowCount - head &&
             same(g.OldTo - 1 - tail, g.NewTo - 1 - tail)) {
        ++tail;
      }
      for (std::size_t j = g.OldFrom + head; j < g.OldTo - tail; ++j) {
        if (log.Drew[j]) damage.Add(log.Boxes[j]);
      }
      for (std::size_t i = g.NewFrom + head; i < g.NewTo - tail; ++i) {
        if (drew[i]) damage.Add(boxes[i]);
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (match.OldOf[i] < 0 && !grouped[i] && drew[i]) damage.Add(boxes[i]);
    }
    for (std::int32_t j : match.Removed) {
      if (log.Drew[static_cast<std::size_t>(j)]) damage.Add(log.Boxes[static_cast<std::size_t>(j)]);
    }
    log.Items = std::move(made);
    log.Boxes = std::move(fresh.Boxes);
    log.Drew = std::move(fresh.Drew);
    log.Prints = std::move(fresh.Prints);
    log.Starts = std::move(fresh.Starts);
    log.Checkpoints = std::move(fresh.Checkpoints);
  }
  log.End = std::move(end);
  // The log no longer follows the calls the outline tape kept.
  log.OutlineCalls.assign(log.Checkpoints.size(), kNoOutlineCall);

  // The damage, drawn from the pixels before the paint by every element that
  // touches it, each from the state before its stretch.
  const std::vector<gfx::TRect> shown = damage.Within(ImageRect(before));
  if (!shown.empty()) {
    records.Swap(m);  // back to what the elements found
    DrawElementsMeeting(m, t, log, nullptr, shown);
    records.Swap(m);  // what the first computation left
    gfx::TCanvasPixels now;
    if (real.ReadPixels(now) && Fits(now, after)) {
      for (const gfx::TRect& r : shown) CopyPixels(now, after, r);
    }
  }
  log.End.Load(m, ic);
  ic.GiveState(real);
  real.WritePixels(after);
  return true;
}

bool RepaintMoved(TFszModel& m, TPlanDrawTarget& t, const TPlanPaintLog& log, TOutlineTape* outlines,
                  const gfx::TCanvasPixels& now, const gfx::TCanvasPixels& keptAfter, gfx::TCanvasPixels& result) {
  gfx::TCanvas& real = *t.Canvas;
  if (!log.Valid || !PlainMapping(real) || !FitsMoved(now, keptAfter)) return false;
  const gfx::TRect is = ImageRect(now), both = Common(ImageRect(keptAfter), is);
  std::vector<gfx::TRect> strips;
  if (both.Width() > 0) {
    for (const gfx::TRect& r : {gfx::TRect{is.Left, is.Top, is.Right, both.Top},
                                gfx::TRect{is.Left, both.Bottom, is.Right, is.Bottom},
                                gfx::TRect{is.Left, both.Top, both.Left, both.Bottom},
                                gfx::TRect{both.Right, both.Top, is.Right, both.Bottom}}) {
      if (r.Width() > 0 && r.Height() > 0) strips.push_back(r);
    }
  } else {
    strips.push_back(is);
  }
  // The strips as drawn on the canvas, the rest as kept.
  if (!strips.empty()) DrawElementsMeeting(m, t, log, outlines, strips);
  if (!real.ReadPixels(result) || !Fits(result, now)) return false;
  if (both.Width() > 0) CopyPixels(keptAfter, result, both);
  TPlanItemCanvas ic(real);
  log.End.Load(m, ic);
  return true;
}

}  // namespace vorn
