#include "plan/editor/plan_paint_log.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "plan/editor/plan_item_canvas.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Elements between two kept states: an element computed again starts from
// the state before the first of its stretch.
constexpr std::size_t kLogStride = 16;
// More changed nodes, or member records, than this are repainted whole.
constexpr std::size_t kMaxChangedNodes = 256;
constexpr std::size_t kMaxChangedMembers = 256;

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

}  // namespace

void TPlanCheckpoint::Save(const TFszModel& m, const gfx::TCanvas& c) {
  Drawing.Save(m);
  Pen = c.Pen;
  Brush = c.Brush;
  Font = c.Font;
  PenPos = c.PenPos();
}

void TPlanCheckpoint::Load(TFszModel& m, TPlanItemCanvas& c) const {
  Drawing.Load(m);
  c.Pen = Pen;
  c.Brush = Brush;
  c.Font = Font;
  c.MoveTo(PenPos.X, PenPos.Y);
}

bool TPlanCheckpoint::Same(const TPlanCheckpoint& o) const {
  return Pen.Color == o.Pen.Color && Pen.Width == o.Pen.Width && Pen.Style == o.Pen.Style && Pen.Mode == o.Pen.Mode &&
         Brush.Color == o.Brush.Color && Brush.Style == o.Brush.Style && PenPos == o.PenPos &&
         SameFont(Font, o.Font) && Drawing.Same(o.Drawing);
}

void PaintItemsKept(TFszModel& m, TPlanDrawTarget& t, std::vector<TPaintItem> items, TPlanPaintLog& log,
                    const std::function<void()>& invalidateRulers) {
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
  log.Checkpoints.resize((n + kLogStride - 1) / kLogStride);
  log.OutlineCalls.resize(log.Checkpoints.size());

  TPlanItemCanvas ic(real);
  ic.Serve(&real);
  TPlanDrawTarget through = t;
  through.Canvas = &ic;
  {
    // Girder and wall ends cut by a node and the node itself share its outline.
    const TNodeOutlineMemo outlines;
    for (std::size_t i = 0; i < n; ++i) {
      if (i % kLogStride == 0) {
        log.Checkpoints[i / kLogStride].Save(m, ic);
        log.OutlineCalls[i / kLogStride] = OutlineCallNow();
      }
      ic.StartItem();
      RunPaintItem(m, through, items[i], invalidateRulers);
      log.Boxes[i] = ic.Box();
      log.Drew[i] = ic.Drew();
      log.Prints[i] = ic.Print();
    }
  }
  log.End.Save(m, ic);
  ic.GiveState(real);
  log.Items = std::move(items);
  log.Valid = !ic.Unsafe() && PlainMapping(real);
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
  const std::size_t n = log.Items.size();
  for (std::size_t c = 0; c < log.Checkpoints.size(); ++c) {
    const std::size_t from = c * kLogStride, to = std::min(n, from + kLogStride);
    bool any = false;
    for (std::size_t i = from; i < to && !any; ++i) any = drawn(i);
    if (!any) continue;
    log.Checkpoints[c].Load(m, pc);
    if (kept) kept->From(log.OutlineCalls[c]);
    for (std::size_t i = from; i < to; ++i) {
      pc.Serve(drawn(i) ? t.Canvas : nullptr);
      RunPaintItem(m, through, log.Items[i], {});
    }
  }
}

}  // namespace

bool RepaintDamage(TFszModel& m, TPlanDrawTarget& t, TPlanPaintLog& log, const std::vector<TMemberSlot>& members,
                   const gfx::TCanvasPixels& before, gfx::TCanvasPixels& after,
                   const std::function<void()>& invalidateRulers) {
  gfx::TCanvas& real = *t.Canvas;
  if (!log.Valid || !PlainMapping(real) || !Fits(before, after) || members.size() > kMaxChangedMembers) return false;
  if (m.ViewOriginX != log.ViewOriginX || m.ViewOriginY != log.ViewOriginY ||
      std::memcmp(&m.ViewScale, &log.ViewScale, sizeof m.ViewScale) != 0) {
    return false;
  }
  const std::int32_t count = std::clamp(m.ColumnCount, 0, kFszNodeCapacity);
  if (static_cast<std::size_t>(count) != log.Columns.size()) return false;
  std::vector<std::int32_t> nodes;
  for (std::int32_t i = 0; i < count; ++i) {
    if (std::memcmp(&m.Column[i], &log.Columns[i], sizeof(TFszColumnRec)) == 0) continue;
    if (nodes.size() == kMaxChangedNodes) return false;
    nodes.push_back(i);
  }
  std::vector<bool> reached;
  if (!ItemsReached(m, log.Items, nodes, members, reached)) return false;
  for (std::int32_t i : nodes) log.Columns[i] = m.Column[i];
  // The log no longer follows the calls the outline tape kept.
  std::fill(log.OutlineCalls.begin(), log.OutlineCalls.end(), kNoOutlineCall);
  if (invalidateRulers) invalidateRulers();
  const std::vector<TPaintItem>& items = log.Items;
  const std::size_t n = items.size(), stretches = log.Checkpoints.size();

  // The elements the nodes reach, and those after them while the state they
  // carry differs from the kept one, computed without drawing.
  TPlanItemCanvas ic(real);
  ic.Serve(nullptr);
  TPlanDrawTarget through = t;
  through.Canvas = &ic;
  TRecords records;
  gfx::TRect damage;
  bool damaged = false;
  bool current = true;  // the drawing's state is that before the stretch at hand
  {
    const TNodeOutlineMemo outlines;
    for (std::size_t c = 0; c < stretches; ++c) {
      const std::size_t from = c * kLogStride, to = std::min(n, from + kLogStride);
      bool compute = std::any_of(reached.begin() + from, reached.begin() + to, [](bool b) { return b; });
      if (current) {
        TPlanCheckpoint now;
        now.Save(m, ic);
        if (!now.Same(log.Checkpoints[c])) {
          compute = true;
          log.Checkpoints[c] = std::move(now);
        }
      }
      if (!compute) {
        current = false;
        continue;
      }
      if (!current) log.Checkpoints[c].Load(m, ic);
      for (std::size_t i = from; i < to; ++i) records.Take(m, items[i]);
      for (std::size_t i = from; i < to; ++i) {
        ic.StartItem();
        RunPaintItem(m, through, items[i], {});
        if (ic.Drew() == (log.Drew[i] != 0) && ic.Print() == log.Prints[i] &&
            (!ic.Drew() || ic.Box() == log.Boxes[i])) {
          continue;
        }
        if (log.Drew[i]) WidenRect(damage, damaged, log.Boxes[i]);
        if (ic.Drew()) WidenRect(damage, damaged, ic.Box());
        log.Boxes[i] = ic.Box();
        log.Drew[i] = ic.Drew();
        log.Prints[i] = ic.Print();
      }
      current = true;
    }
  }
  if (current) log.End.Save(m, ic);
  if (ic.Unsafe()) log.Valid = false;

  // The damage, drawn from the pixels before the paint by every element that
  // touches it, each from the state before its stretch.
  const gfx::TRect shown = damaged ? Common(damage, ImageRect(before)) : gfx::TRect{};
  if (shown.Width() > 0) {
    records.Swap(m);  // back to what the elements found
    DrawElementsMeeting(m, t, log, nullptr, {shown});
    records.Swap(m);  // what the first computation left
    gfx::TCanvasPixels now;
    if (real.ReadPixels(now) && Fits(now, after)) CopyPixels(now, after, shown);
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
