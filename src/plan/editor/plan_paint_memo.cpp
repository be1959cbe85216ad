#include "plan/editor/plan_paint_memo.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "plan/editor/plan_paint_log.h"

namespace vorn {

namespace gfx = platform::gfx;

bool TPlanPaintMemo::Enabled = true;

namespace {

// The model and the window state are read as plain bytes between their
// members that own memory; those are read by content. A member added to
// either changes its size: it must then be placed here (a vector's or a
// text's own bytes would hide a change of what it holds).
static_assert(sizeof(TFszModel) == 34063160, "a new member of the floor model: add it to the repaint's key");
static_assert(sizeof(TPlanEditorState) == 1192, "a new member of the plan state: add it to the repaint's key");

template <class T>
constexpr bool kPlain = std::is_trivially_copyable_v<T>;
static_assert(kPlain<TGridBaseRec> && kPlain<TGridPointRec> && kPlain<TFszLineRec> && kPlain<TFszColumnRec> &&
              kPlain<TFszIronRec> && kPlain<TFszGBWRec> && kPlain<TFszSlabRec> && kPlain<TFszSRRec> &&
              kPlain<TFszSRDetailRec> && kPlain<ShortString<6>> && kPlain<TInpCondRec> && kPlain<TBukkenRec> &&
              kPlain<TColumnSizeResult> && kPlain<ArcRec>);

// A stretch of memory the paint may read and write.
struct TSpan {
  unsigned char* At;
  std::size_t Size;
};

template <class A, class B>
TSpan Between(A& from, B& to) {
  auto* a = reinterpret_cast<unsigned char*>(&from);
  return TSpan{a, static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&to) - a)};
}

template <class T>
TSpan Whole(T& v) {
  static_assert(kPlain<T>);
  return TSpan{reinterpret_cast<unsigned char*>(&v), sizeof v};
}

// Rows of the line and member tables in use: the paint reads no row beyond.
std::size_t RowsInUse(const TFszModel& m) {
  return static_cast<std::size_t>(std::clamp(std::max(m.LineCount, m.GBWGroupnumber), 0, kFszLineCapacity));
}

template <class T>
TSpan Rows(T (&table)[kFszLineCapacity][kFszSegmentCapacity], std::size_t rows) {
  return TSpan{reinterpret_cast<unsigned char*>(&table[0][0]), rows * sizeof table[0]};
}

// The spans with `rows` rows of the line and member tables (the rows in use
// when the key was written; their places are those of the model now).
std::vector<TSpan> Spans(TFszModel& m, TPlanEditorState& st, std::size_t rows) {
  auto* end = reinterpret_cast<unsigned char*>(&m) + sizeof m;
  auto* stEnd = reinterpret_cast<unsigned char*>(&st.RunIndex);
  return {
      Between(m.GridXCount, m.Line),
      Rows(m.Line, rows),
      Between(m.ColumnCount, m.GBW),
      Rows(m.GBW, rows),
      Between(m.RPlateCount, m.SlabSR),
      Rows(m.SlabSR, rows),
      Rows(m.RPlateSR, rows),
      Rows(m.SlabSRDetail, rows),
      Rows(m.RPlateSRDetail, rows),
      Between(m.SlabLocX, m.FixAllList),
      Between(m.ListCounts, m.FootingCache),
      Between(m.CurPart, m.TipText),
      Between(m.SectionShown, m.LabelFont.FaceName),
      TSpan{reinterpret_cast<unsigned char*>(&m.ViewOriginX),
            static_cast<std::size_t>(end - reinterpret_cast<unsigned char*>(&m.ViewOriginX))},
      Between(st, st.RotRefList),
      Between(st.RotRefIdx, st.StreetMerge),
      TSpan{reinterpret_cast<unsigned char*>(&st.PlanColor),
            static_cast<std::size_t>(stEnd - reinterpret_cast<unsigned char*>(&st.PlanColor))},
      // Program-wide values the drawing reads.
      Whole(CurFloor), Whole(FloorCount), Whole(InpCond), Whole(Bukken), Whole(PlanPrinting), Whole(PlanNoDraw),
      Whole(TNodeOutlineMemo::Enabled),
      // The outline buffers and values it carries from one element to the
      // next (kCarriedSpans of them, last).
      Whole(ExtSegPoints), Whole(GeomMode), Whole(NodeOutlineX), Whole(NodeOutlineY), Whole(MemberOutlineX),
      Whole(MemberOutlineY), Whole(MemberFrameX), Whole(MemberFrameY), Whole(NameLabelX), Whole(NameLabelY),
      Whole(NameLabelAngle), Whole(LookupLevel),
  };
}
constexpr std::size_t kCarriedSpans = 12;

std::vector<TSpan> Spans(TFszModel& m, TPlanEditorState& st) { return Spans(m, st, RowsInUse(m)); }

// Stretches of the model no drawing reads or writes, in the order they lie:
// the line records past each line's segment count (all of a row past the
// line count), the member records and the regions' segment flags past each
// member row's segment count (all of a row past the member rows), the
// region records and outlines past the region counts (a stale count taken
// as the count it stands for) and the floor above's columns past their
// count. They are in the key's spans but neither compared with the key nor
// taken as a paint's changes: the key holds what it last copied of them,
// and a repaint put back leaves them as they are.
struct TUnread {
  std::uintptr_t From, To;  // addresses
};

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The stretches no drawing reads, into `out`; with `unwritten`, those it
// reads but no paint writes as well (the fit and the drawing write the
// screen positions of the lattice and points, node records, the member
// records' marks and the small fields of the model): the line records, the
// regions' segment flags and the nodes' levels and bars (of the member
// records only the marks are looked at: MarkPatches). A paint's changes are
// looked for outside those only.
void Unread(const TFszModel& m, bool unwritten, std::vector<TUnread>& out) {
  out.clear();
  auto past = [&](const auto& table, std::int32_t used) {
    constexpr std::int32_t n = static_cast<std::int32_t>(std::extent_v<std::remove_reference_t<decltype(table)>>);
    const std::uintptr_t from = Address(&table[std::clamp(used, 0, n)]), to = Address(&table) + sizeof table;
    if (from < to) out.push_back(TUnread{from, to});
  };
  // The segments of row r of the lines and of the members in use.
  auto lineSegs = [&](int r) { return r < m.LineCount ? m.LineSegCount[r] : 0; };
  auto memberSegs = [&](int r) { return r < m.GBWGroupnumber ? m.GBWMemberNum[r] : 0; };
  if (unwritten) {
    past(m.Line, 0);
    out.push_back(TUnread{Address(&m.RubbleHeight), Address(&m.NodeIron) + sizeof m.NodeIron});
  } else {
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.Line[r], lineSegs(r));
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.GBW[r], memberSegs(r));
  }
  const std::int32_t plates = LiveRegionCount(m.RPlateCount), slabs = LiveRegionCount(m.SlabCount);
  past(m.RPlateRegion, plates);
  past(m.SlabRegion, slabs);
  if (unwritten) {
    past(m.SlabSR, 0);
    past(m.RPlateSR, 0);
    past(m.SlabSRDetail, 0);
    past(m.RPlateSRDetail, 0);
  } else {
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.SlabSR[r], memberSegs(r));
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.RPlateSR[r], memberSegs(r));
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.SlabSRDetail[r], memberSegs(r));
    for (int r = 0; r < kFszLineCapacity; ++r) past(m.RPlateSRDetail[r], memberSegs(r));
  }
  past(m.SlabLocX, slabs);
  past(m.SlabLocY, slabs);
  past(m.RPlateLocX, plates);
  past(m.RPlateLocY, plates);
  past(m.UpperColumn, m.UpperColumnCount);
}

std::vector<TUnread> Unread(const TFszModel& m) {
  std::vector<TUnread> out;
  Unread(m, false, out);
  return out;
}

// Calls read(offset, size) for each stretch of the n bytes at `at` (of the
// model or elsewhere) that is not unread, in order.
template <class F>
void ForRead(const std::vector<TUnread>& unread, const unsigned char* at, std::size_t n, F read) {
  const std::uintptr_t a = Address(at);
  std::size_t o = 0;
  // The first stretch that ends past `at`: the stretches lie apart, in order.
  auto u = std::partition_point(unread.begin(), unread.end(), [&](const TUnread& x) { return x.To <= a; });
  for (; u != unread.end() && u->From < a + n; ++u) {
    if (u->From > a + o) read(o, static_cast<std::size_t>(u->From - (a + o)));
    o = std::min(n, static_cast<std::size_t>(u->To - a));
  }
  if (o < n) read(o, n - o);
}

// Whether the n bytes at `now` equal the kept ones where they are read.
bool SameRead(const std::vector<TUnread>& unread, const unsigned char* kept, const unsigned char* now, std::size_t n) {
  bool same = true;
  ForRead(unread, now, n, [&](std::size_t o, std::size_t size) {
    same = same && std::memcmp(kept + o, now + o, size) == 0;
  });
  return same;
}

// Spans a repaint drawing only the damage may find otherwise than the kept
// paint did: the grid with the points, whose screen positions the fit writes;
// the node table (and the nodes' own bars and levels after it); the member
// table; the fields the drawing carries for the floor above; the editor's
// part, tool, selection and entry fields; the rubber band's, with the
// carried strip footing pass and label font; the view, which the fit writes;
// and the window's plan state.
constexpr std::size_t kGridSpan = 0;
constexpr std::size_t kLineSpan = 1;
constexpr std::size_t kNodeSpan = 2;
constexpr std::size_t kMemberSpan = 3;
constexpr std::size_t kFirstFlagSpan = 5;  // the region flags of the segments: four row spans
constexpr std::size_t kLastFlagSpan = 8;
constexpr std::size_t kUpperSpan = 9;
constexpr std::size_t kEditorSpan = 11;
constexpr std::size_t kPointerSpan = 12;
constexpr std::size_t kViewSpan = 13;
constexpr std::size_t kWindowSpans = 14;  // three of them

// Writes the inputs as bytes, or compares them with bytes written before.
class TInputs {
 public:
  // Writing: appends to `out`.
  explicit TInputs(std::string& out) : out_(&out) {}
  // Comparing: with `kept` from `from` on.
  TInputs(const std::string& kept, std::size_t from) : kept_(&kept), at_(from) {}

  bool Same() const { return same_; }
  std::size_t At() const { return out_ ? out_->size() : at_; }

  void Bytes(const void* p, std::size_t n) {
    if (out_) {
      out_->append(static_cast<const char*>(p), n);
      return;
    }
    if (!same_) return;
    same_ = at_ + n <= kept_->size() && std::memcmp(kept_->data() + at_, p, n) == 0;
    at_ += n;
  }
  template <class T>
  void Value(const T& v) {
    static_assert(kPlain<T>);
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  // Comparing: passes over a kept value, text or list without comparing it.
  template <class T>
  void SkipValue() {
    at_ += sizeof(T);
  }
  template <class T>
  void SkipList() {
    std::size_t n = 0;
    if (!same_ || at_ + sizeof n > kept_->size()) {
      same_ = false;
      return;
    }
    std::memcpy(&n, kept_->data() + at_, sizeof n);
    at_ += sizeof n + n * sizeof(T);
  }
  template <class T>
  void List(const std::vector<T>& v) {
    static_assert(kPlain<T>);
    Value(v.size());
    Bytes(v.data(), v.size() * sizeof(T));
  }

 private:
  std::string* out_ = nullptr;
  const std::string* kept_ = nullptr;
  std::size_t at_ = 0;
  bool same_ = true;
};

// What the model and the window state hold outside their plain bytes. The
// paint reads it and must leave it as it was.
enum class TRead {
  All,
  // The drawing: the information panel's heading and the window's plan state
  // are passed over, the drawing reads neither.
  Drawing,
  // The outline computations: nor do they read the region lists, and the
  // label font's face name is carried (compared call by call).
  Outlines,
};

void OwnedContents(TInputs& in, const TFszModel& m, const TPlanEditorState& st, TRead read = TRead::All) {
  in.Text(m.WorkDir);
  in.List(m.FixAllList);
  in.List(m.FootingCache);
  for (int f = 0; f < kMaxFloorTables; ++f) {
    in.List(m.ColumnCache[f]);
    in.List(m.PedestalCache[f]);
    in.List(m.GirderCache[f]);
    in.List(m.NunoCache[f]);
  }
  if (read == TRead::Outlines) {
    in.SkipList<TSlabLstRec>();
    in.SkipList<TSlabLstRec>();
    in.SkipList<TVoidLstRec>();
  } else {
    in.List(m.RPlateCache);
    in.List(m.SlabCache);
    in.List(m.VoidCache);
  }
  in.List(m.WallCache);
  in.List(m.OpeningCache);
  in.List(m.WallGroupCache);
  if (read != TRead::All) {
    in.SkipList<char>();
  } else {
    in.Text(m.TipText);
  }
  if (read == TRead::Outlines) {
    in.SkipList<char>();
  } else {
    in.Text(m.LabelFont.FaceName);
  }
  if (read != TRead::All) {
    in.SkipList<float>();
    in.SkipList<TStreetMergeSelection::Entry>();
    for (int i = 0; i < 6; ++i) in.SkipValue<std::int32_t>();
    return;
  }
  in.List(st.RotRefList);
  in.List(st.StreetMerge.Streets);
  const TStreetMergeSelection& s = st.StreetMerge;
  for (std::int32_t v : {s.ChainStart, s.ChainEnd, s.NextBefore, s.NextAfter, s.BaseKind, s.ArcLink}) in.Value(v);
}

// The state the member drawing carries from one run or node to the next.
void CarriedState(TInputs& in) {
  const TMemberRunState& r = MemberRun;
  for (float v : {r.WidthA, r.WidthB, r.WidthC, r.RunStartWidth, r.GirderLevel, r.Offset, r.Level1, r.Level2,
                  r.ArcCentreX, r.ArcCentreY, r.ArcRadius, r.ArcMidX, r.ArcMidY, r.ArcMidDistance}) {
    in.Value(v);
  }
  in.Value(r.Junctions.size());
  for (const TJunctionEntry& e : r.Junctions) {
    for (std::int32_t v : {e.Code, e.Row, e.First, e.Last, e.Mark, e.Kind, e.OrderRow}) in.Value(v);
    in.Text(e.Name);
    in.Value(e.Depth);
  }
  in.Value(r.JunctionArcs);
  const TNodeShape& n = NodeShape;
  in.Text(n.Name);
  in.Value(n.IsColumn);
  in.Value(n.Size);
  in.Value(n.FootShape);
  in.Value(n.ColShape);
  for (float v : {n.OffsetX, n.OffsetY, n.CentreX, n.CentreY, n.ExportLevel}) in.Value(v);
}

void Call(TInputs& in, const TPlanDrawTarget& t, int width, int height, bool rulers) {
  in.Value(width);
  in.Value(height);
  in.Value(rulers);
  in.Value(t.NameLabels);
  in.Value(t.PartItemIndex);
}

// The canvas's state as the paint finds or leaves it.
struct TCanvasState {
  gfx::TPen Pen;
  gfx::TBrush Brush;
  gfx::TFont Font;
  gfx::TPoint PenPos;
  int MapMode = gfx::MM_TEXT;
  gfx::TSize WindowExt, ViewportExt;
  gfx::TPoint WindowOrg, ViewportOrg;
  int PixelsPerInch = 96;
};

TCanvasState StateOf(const gfx::TCanvas& c) {
  return TCanvasState{c.Pen,       c.Brush,       c.Font,      c.PenPos(),    c.MapMode(),
                      c.WindowExt(), c.ViewportExt(), c.WindowOrg(), c.ViewportOrg(), c.PixelsPerInch()};
}

// The canvas's mapping and resolution: the same for a repaint kept element by element.
void CanvasMapping(TInputs& in, const TCanvasState& s) {
  in.Value(s.MapMode);
  in.Value(s.WindowExt);
  in.Value(s.ViewportExt);
  in.Value(s.WindowOrg);
  in.Value(s.ViewportOrg);
  in.Value(s.PixelsPerInch);
}

// The pen, brush, font and pen position: carried from element to element.
void CanvasDrawingState(TInputs& in, const TCanvasState& s) {
  in.Value(s.Pen);
  in.Value(s.Brush);
  in.Text(s.Font.Name);
  for (int v : {static_cast<int>(s.Font.Color), static_cast<int>(s.Font.Style), s.Font.Height, s.Font.Escapement,
                s.Font.Weight, s.Font.PixelsPerInch, static_cast<int>(s.Font.Pitch)}) {
    in.Value(v);
  }
  in.Value(s.PenPos);
}

// Everything after the spans and the owned contents, the carried state last.
void CallAndCarried(TInputs& in, const TPlanDrawTarget& t, int width, int height, bool rulers,
                    const TCanvasState& canvas, std::size_t* carriedFrom) {
  Call(in, t, width, height, rulers);
  CanvasMapping(in, canvas);
  if (carriedFrom) *carriedFrom = in.At();
  CarriedState(in);
  CanvasDrawingState(in, canvas);
}

void PutBack(gfx::TCanvas& c, const TCanvasState& s) {
  c.Pen = s.Pen;
  c.Brush = s.Brush;
  c.Font = s.Font;
  if (c.MapMode() != s.MapMode) c.SetMapMode(s.MapMode);
  if (!(c.WindowExt() == s.WindowExt)) c.SetWindowExt(s.WindowExt.cx, s.WindowExt.cy);
  if (!(c.ViewportExt() == s.ViewportExt)) c.SetViewportExt(s.ViewportExt.cx, s.ViewportExt.cy);
  if (!(c.WindowOrg() == s.WindowOrg)) c.SetWindowOrg(s.WindowOrg.X, s.WindowOrg.Y);
  if (!(c.ViewportOrg() == s.ViewportOrg)) c.SetViewportOrg(s.ViewportOrg.X, s.ViewportOrg.Y);
  c.MoveTo(s.PenPos.X, s.PenPos.Y);
}

bool Keepable(const TPlanDrawTarget& t) {
  return t.Canvas && PlanPrinting == 0 && t.ExportNodes == 0 && t.ExportGirders == 0 && t.ExportWalls == 0 &&
         t.ExportRPlates == 0 && t.ExportSlabs == 0;
}

// Bytes of a span the paint changed, compared in blocks.
constexpr std::size_t kPatchBlock = 256;
// Blocks of the key compared with the inputs before they are copied (a
// multiple of kPatchBlock: the patches of a paint lie on the same bounds).
constexpr std::size_t kKeyBlock = 4096;
static_assert(kKeyBlock % kPatchBlock == 0);

}  // namespace

struct TPlanPaintMemo::TKept {
  std::string Key;             // the spans, then the owned contents, carried state, call and canvas state
  std::size_t OwnedFrom = 0;   // where the owned contents begin and end in Key
  std::size_t OwnedTo = 0;
  gfx::TCanvasPixels Before, After;
  gfx::TCanvasPixels Now, Moved;  // a scroll's images, kept for the next
  // Blocks of the spans as the paint left them: span, offset, size, and
  // where their bytes are in PatchBytes (both kept from paint to paint).
  struct TPatch {
    std::size_t Span, Offset, Size, At;
  };
  std::vector<TPatch> Patches;
  std::string PatchBytes;
  TMemberRunState Run;
  TNodeShape Shape;
  TCanvasState CanvasAfter;
  std::size_t Rows = 0;  // rows of the line and member tables in the key
  std::size_t CarriedFrom = 0;  // where the carried state begins in Key
  bool Complete = false;
  bool SameFloor = false;  // Begin found the inputs but the view the last full paint's
  TPlanPaintLog Log;  // the paint element by element
  TOutlineTape Outlines;  // its outline calls
  // What Begin found of the inputs, for its later steps: whether each block
  // of the key's spans (kKeyBlock bytes of a span, its last one shorter)
  // and each span differs from the inputs now, and whether the canvas holds
  // the pixels in Before. Known only within one Begin, while nothing but
  // its steps has run: the key and the inputs are then as it found them.
  std::vector<std::uint8_t> BlockDiffers, SpanDiffers;
  bool BlocksKnown = false;
  signed char Holds = -1;  // -1: not known
};

namespace {

// Whether the inputs the outlines are computed from are the kept paint's:
// the floor's bytes but its view and what no outline reads, the program-wide
// values, the lists but the region lists. The window's plan state, the box's
// size, the canvas and the values the drawing carries from one element to
// the next may differ (the outline tape compares those call by call). This
// part holds the rows in use and the lists; the spans are compared as Begin
// brings the key up to date (SameForOutlines).
bool SameOutlineRowsAndLists(const TPlanPaintMemo::TKept& k, TFszModel& m, TPlanEditorState& st) {
  TInputs rows(k.Key, 0);
  rows.Value(RowsInUse(m));
  if (!rows.Same()) return false;
  TInputs owned(k.Key, k.OwnedFrom);
  OwnedContents(owned, m, st, TRead::Outlines);
  return owned.Same() && owned.At() == k.OwnedTo;
}

// Where a member of the model lies in a span of it.
std::size_t OffsetIn(const TSpan& s, const void* member) {
  return static_cast<std::size_t>(static_cast<const unsigned char*>(member) - s.At);
}

// Whether bytes [from, to) of a span are the kept ones.
bool SameBytes(const unsigned char* kept, const TSpan& s, std::size_t from, std::size_t to) {
  return from <= to && to <= s.Size && std::memcmp(kept + from, s.At + from, to - from) == 0;
}

// Whether a span's bytes are the kept ones outside the given stretches
// [from, to) of it, in order.
bool SameOutside(const unsigned char* kept, const TSpan& s,
                 std::initializer_list<std::pair<std::size_t, std::size_t>> skipped) {
  std::size_t at = 0;
  for (const auto& [from, to] : skipped) {
    if (from < at || !SameBytes(kept, s, at, from)) return false;
    at = to;
  }
  return SameBytes(kept, s, at, s.Size);
}

// Whether `count` records of `size` bytes from byte `table` of a span are
// the kept ones but for their screen x and y (the 8 bytes at `screen` in
// each), which the fit writes.
bool SameRecordsButScreen(const unsigned char* kept, const TSpan& s, std::size_t table, std::size_t count,
                          std::size_t size, std::size_t screen) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = table + i * size;
    if (!SameBytes(kept, s, at, at + screen) || !SameBytes(kept, s, at + screen + 8, at + size)) return false;
  }
  return true;
}

// The grid and points but the screen positions the fit writes (of the
// lattice cells and points it places: the others are compared whole).
bool SameGridButScreen(const unsigned char* kept, const TSpan& s, const TFszModel& m) {
  const long double product = static_cast<long double>(m.GridXCount) * m.GridYCount;
  const std::size_t cells =
      product <= 0 ? 0 : static_cast<std::size_t>(std::min<long double>(product, kFszNodeCapacity));
  const std::size_t points = static_cast<std::size_t>(std::clamp(m.PointCount, 0, kFszNodeCapacity));
  const std::size_t lattice = OffsetIn(s, &m.Lattice[0]), point = OffsetIn(s, &m.Points[0]);
  constexpr std::size_t cell = sizeof(TGridBaseRec), rec = sizeof(TGridPointRec);
  constexpr std::size_t screenX = offsetof(TGridPointRec, ScreenX), past = offsetof(TGridPointRec, PixelDX);
  static_assert(offsetof(TGridBaseRec, ScreenX) == 8 && cell == 16 && past == screenX + 8);
  return SameBytes(kept, s, 0, lattice) && SameBytes(kept, s, lattice + cells * cell, point) &&
         SameBytes(kept, s, point + points * rec, s.Size) &&
         SameRecordsButScreen(kept, s, lattice, cells, cell, offsetof(TGridBaseRec, ScreenX)) &&
         SameRecordsButScreen(kept, s, point, points, rec, screenX);
}

// Notes a row whose elements change.
void ChangedRow(TRecordChanges& changes, std::size_t r) {
  changes.Rows.push_back(static_cast<std::int32_t>(r));
  changes.Structure = true;
}

// The rows of a table of `row` bytes a row that differ from the kept ones
// (or are in one of the two only), noted as changed.
void ChangedRows(const unsigned char* kept, std::size_t keptSize, const TSpan& s, std::size_t row,
                 const std::vector<TUnread>& unread, TRecordChanges& changes) {
  const std::size_t keptRows = keptSize / row, rows = s.Size / row;
  for (std::size_t r = 0; r < std::max(keptRows, rows); ++r) {
    if (r >= keptRows || r >= rows || !SameRead(unread, kept + r * row, s.At + r * row, row)) ChangedRow(changes, r);
  }
}

// The member records of segments in use that differ from the kept ones
// with their kind and node references (which make the member runs, and so
// the paint's elements) as they were, added to the changes' members; the
// rows where a record not in use differs, or a record's kind or node
// references, to its rows.
void ChangedMembers(const unsigned char* kept, std::size_t keptSize, const TSpan& s, const TFszModel& m,
                    const std::vector<TUnread>& unread, TRecordChanges& changes) {
  constexpr std::size_t row = sizeof m.GBW[0], rec = sizeof(TFszGBWRec);
  const std::size_t keptRows = keptSize / row, nowRows = s.Size / row;
  const std::size_t rows = static_cast<std::size_t>(std::clamp(m.GBWGroupnumber, 0, kFszLineCapacity));
  std::vector<TMemberSlot> slots;
  for (std::size_t r = 0; r < std::max(keptRows, nowRows); ++r) {
    if (r < keptRows && r < nowRows && SameRead(unread, kept + r * row, s.At + r * row, row)) continue;
    if (r >= keptRows || r >= nowRows || r >= rows) {
      ChangedRow(changes, r);
      continue;
    }
    const std::int32_t segs = std::clamp(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    slots.clear();
    bool runs = false;  // the row's member runs may differ
    for (std::int32_t g = 0; g < kFszSegmentCapacity && !runs; ++g) {
      const std::size_t at = r * row + static_cast<std::size_t>(g) * rec;
      if (SameRead(unread, kept + at, s.At + at, rec)) continue;
      TFszGBWRec old;
      std::memcpy(&old, kept + at, rec);
      const TFszGBWRec& now = m.GBW[r][g];
      runs = g >= segs || old.Kind != now.Kind || old.StColumn != now.StColumn || old.EdColumn != now.EdColumn ||
             old.ArcStNode != now.ArcStNode || old.ArcEdNode != now.ArcEdNode || old.StColumnW != now.StColumnW ||
             old.EdColumnW != now.EdColumnW || old.WArcStNode != now.WArcStNode || old.WArcEdNode != now.WArcEdNode;
      slots.push_back(TMemberSlot{static_cast<std::int32_t>(r), g});
    }
    if (runs) {
      ChangedRow(changes, r);
    } else {
      changes.Members.insert(changes.Members.end(), slots.begin(), slots.end());
    }
  }
}

// The grid and points but the screen positions the fit writes, or those with
// points added, removed or changed and lines added or removed: the points
// changed and the rows whose segment counts changed are noted.
bool GridAccountsFor(const unsigned char* kept, const TSpan& s, const TFszModel& m, TRecordChanges& changes) {
  if (SameGridButScreen(kept, s, m)) return true;
  const long double product = static_cast<long double>(m.GridXCount) * m.GridYCount;
  const std::size_t cells =
      product <= 0 ? 0 : static_cast<std::size_t>(std::min<long double>(product, kFszNodeCapacity));
  const std::size_t lattice = OffsetIn(s, &m.Lattice[0]), pointCount = OffsetIn(s, &m.PointCount);
  const std::size_t points = OffsetIn(s, &m.Points[0]), lineCount = OffsetIn(s, &m.LineCount);
  const std::size_t segCounts = OffsetIn(s, &m.LineSegCount[0]);
  constexpr std::size_t cell = sizeof(TGridBaseRec), rec = sizeof(TGridPointRec);
  if (!SameBytes(kept, s, 0, lattice) || !SameBytes(kept, s, lattice + cells * cell, pointCount) ||
      !SameRecordsButScreen(kept, s, lattice, cells, cell, offsetof(TGridBaseRec, ScreenX)) ||
      !SameBytes(kept, s, points + sizeof m.Points, lineCount) ||
      !SameBytes(kept, s, segCounts + sizeof m.LineSegCount, s.Size)) {
    return false;
  }
  changes.Structure = true;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kFszNodeCapacity); ++i) {
    if (!SameRecordsButScreen(kept, s, points + i * rec, 1, rec, offsetof(TGridPointRec, ScreenX))) {
      changes.Points.push_back(static_cast<std::int32_t>(i));
    }
  }
  for (std::size_t r = 0; r < static_cast<std::size_t>(kFszLineCapacity); ++r) {
    const std::size_t at = segCounts + r * sizeof m.LineSegCount[0];
    if (!SameBytes(kept, s, at, at + sizeof m.LineSegCount[0])) ChangedRow(changes, r);
  }
  return true;
}

// The node records may differ; with nodes added or removed, or segment
// counts or lines of members changed, the nodes' bars and rubble heights
// (noted by node) and the member rows' segment counts (noted by row) too.
bool NodesAccountFor(const unsigned char* kept, const TSpan& s, const TFszModel& m, TRecordChanges& changes) {
  const std::size_t column = OffsetIn(s, &m.Column[0]), rubble = OffsetIn(s, &m.RubbleHeight[0]);
  const std::size_t iron = OffsetIn(s, &m.NodeIron[0]), ironEnd = iron + sizeof m.NodeIron;
  const std::size_t groups = OffsetIn(s, &m.GBWGroupnumber), memberNums = OffsetIn(s, &m.GBWMemberNum[0]);
  if (SameBytes(kept, s, 0, column) && SameBytes(kept, s, column + sizeof m.Column, s.Size)) return true;
  if (OffsetIn(s, &m.ColumnCount) != 0 || rubble != column + sizeof m.Column ||
      memberNums + sizeof m.GBWMemberNum != s.Size || !SameBytes(kept, s, sizeof m.ColumnCount, column) ||
      !SameBytes(kept, s, ironEnd, groups)) {
    return false;
  }
  std::int32_t keptCount = 0;
  std::memcpy(&keptCount, kept, sizeof keptCount);
  const std::int32_t both = std::clamp(std::min(keptCount, m.ColumnCount), 0, kFszNodeCapacity);
  changes.Structure = changes.Structure || keptCount != m.ColumnCount;
  for (std::int32_t i = 0; i < both; ++i) {
    const std::size_t r = rubble + static_cast<std::size_t>(i) * sizeof(float);
    const std::size_t b = iron + static_cast<std::size_t>(i) * sizeof(TFszIronRec);
    if (!SameBytes(kept, s, r, r + sizeof(float)) || !SameBytes(kept, s, b, b + sizeof(TFszIronRec))) {
      changes.Nodes.push_back(i);
    }
  }
  if (!SameBytes(kept, s, groups, memberNums)) changes.Structure = true;
  for (std::size_t r = 0; r < static_cast<std::size_t>(kFszLineCapacity); ++r) {
    const std::size_t at = memberNums + r * sizeof m.GBWMemberNum[0];
    if (!SameBytes(kept, s, at, at + sizeof m.GBWMemberNum[0])) ChangedRow(changes, r);
  }
  return true;
}

// Whether a span that differs from the kept one (of keptSize bytes, as the
// kept paint's rows in use made it) differs only where the damage path
// accounts for it; what changed is noted in `changes`.
bool DamageAccountsFor(std::size_t i, const unsigned char* kept, std::size_t keptSize, const TSpan& s,
                       const TFszModel& m, const std::vector<TUnread>& unread, TRecordChanges& changes) {
  switch (i) {
    case kGridSpan: return GridAccountsFor(kept, s, m, changes);
    case kLineSpan:
    case kFirstFlagSpan:
    case kFirstFlagSpan + 1:
    case kFirstFlagSpan + 2:
    case kLastFlagSpan: {
      static_assert(kLastFlagSpan == kFirstFlagSpan + 3);
      // A table of rows of segments: its row size from a row of the model's table.
      const std::size_t row = i == kLineSpan ? sizeof m.Line[0]
                              : i < kFirstFlagSpan + 2 ? sizeof m.SlabSR[0]
                                                       : sizeof m.SlabSRDetail[0];
      ChangedRows(kept, keptSize, s, row, unread, changes);
      return true;
    }
    case kNodeSpan: return NodesAccountFor(kept, s, m, changes);
    case kMemberSpan: ChangedMembers(kept, keptSize, s, m, unread, changes); return true;
    case kUpperSpan:
      // The node found above and the modes of an outline of the floor above
      // are carried from element to element: the damage path starts from
      // the kept state and computes on while the carried state differs.
      {
        const std::size_t from = OffsetIn(s, &m.UpperNodeIndex), to = OffsetIn(s, &m.UpperColumnPass) + 1;
        return to <= s.Size && SameRead(unread, kept, s.At, from) &&
               SameRead(unread, kept + to, s.At + to, s.Size - to);
      }
    case kEditorSpan: {
      // Of the part, tool, selection and entry fields the drawing reads the part and the tool.
      const std::size_t part = OffsetIn(s, &m.CurPart), tool = OffsetIn(s, &m.SubMode);
      return SameBytes(kept, s, part, part + sizeof m.CurPart) && SameBytes(kept, s, tool, tool + sizeof m.SubMode);
    }
    case kPointerSpan:
      // The pressed button, the rubber band and the nodes and revived
      // segments of a new line are not drawn; the strip footing pass and the
      // label font (up to its face name, which ends the span) are carried,
      // as above.
      return SameOutside(kept, s,
                         {{OffsetIn(s, &m.MouseHeld), OffsetIn(s, &m.RubberY2) + sizeof m.RubberY2},
                          {OffsetIn(s, &m.StripFootingPass), OffsetIn(s, &m.StripFootingPass) + 1},
                          {OffsetIn(s, &m.AnchorNode), OffsetIn(s, &m.RevSeg) + sizeof m.RevSeg},
                          {OffsetIn(s, &m.LabelFont), s.Size}});
    case kViewSpan:
      // The fit sets the view; the damage path finds it the kept paint's or draws whole.
      return SameBytes(kept, s, OffsetIn(s, &m.PrintScale), s.Size);
    case kWindowSpans:
    case kWindowSpans + 1:
    case kWindowSpans + 2:
      // The paint reads of the window's plan state only the range the fit writes first.
      return true;
    default: return false;
  }
}

// Whether node records differ from those the kept paint left (its key's
// bytes with the blocks it changed), apart from the screen positions the fit
// writes: nodes edited or picked since that paint. `kept` holds the key's
// bytes of the nodes' span.
bool NodesEditedSince(const TPlanPaintMemo::TKept& k, const unsigned char* kept, const TSpan& s, const TFszModel& m) {
  std::string left(reinterpret_cast<const char*>(kept), s.Size);
  for (const TPlanPaintMemo::TKept::TPatch& p : k.Patches) {
    if (p.Span == kNodeSpan && p.Offset + p.Size <= left.size()) {
      std::memcpy(left.data() + p.Offset, k.PatchBytes.data() + p.At, p.Size);
    }
  }
  constexpr std::size_t rec = sizeof(TFszColumnRec), screenX = offsetof(TFszColumnRec, ScreenX);
  constexpr std::size_t past = offsetof(TFszColumnRec, PixelDX);
  static_assert(past == screenX + 8);
  const auto* now = reinterpret_cast<const unsigned char*>(left.data());
  return !SameRecordsButScreen(now, s, OffsetIn(s, &m.Column[0]), kFszNodeCapacity, rec, screenX);
}

// Whether a span's bytes count for the outlines: the window's plan state does not.
bool OutlineInput(const TSpan& s, const TPlanEditorState& st) {
  const auto* from = reinterpret_cast<const unsigned char*>(&st);
  return !(s.At >= from && s.At < from + sizeof st);
}

std::size_t PlainSize(const std::vector<TSpan>& spans) {
  std::size_t plain = 0;
  for (const TSpan& s : spans) plain += s.Size;
  return plain;
}

// Whether the key holds spans of these sizes after its rows count (whatever
// rows it counts).
bool KeyHolds(const TPlanPaintMemo::TKept& k, const std::vector<TSpan>& spans) {
  return k.Key.size() >= sizeof k.Rows + PlainSize(spans);
}

// Compares the spans with the key (which KeyHolds) block by block, once a
// Begin: its later steps take what the first found.
void CompareBlocks(TPlanPaintMemo::TKept& k, const std::vector<TSpan>& spans, const std::vector<TUnread>& unread) {
  if (k.BlocksKnown) return;
  k.BlockDiffers.clear();
  k.SpanDiffers.assign(spans.size(), 0);
  const auto* key = reinterpret_cast<const unsigned char*>(k.Key.data());
  std::size_t at = sizeof k.Rows;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const TSpan& s = spans[i];
    for (std::size_t o = 0; o < s.Size; o += kKeyBlock) {
      const bool differs = !SameRead(unread, key + at + o, s.At + o, std::min(kKeyBlock, s.Size - o));
      k.BlockDiffers.push_back(differs);
      k.SpanDiffers[i] |= differs;
    }
    at += s.Size;
  }
  k.BlocksKnown = true;
}

// The member records' marks a paint changed (the one field of those records
// a paint writes), as patches of the member span `span` at s, whose bytes
// before the paint the key holds at `kept`. The marks lie a record apart,
// most out of the cache: the records some fifty ahead are fetched while one
// is compared (sixteen ahead, the memory had not answered yet).
void MarkPatches(TPlanPaintMemo::TKept& k, std::size_t span, const TSpan& s, const unsigned char* kept,
                 const TFszModel& m) {
  constexpr std::size_t row = sizeof m.GBW[0], rec = sizeof(TFszGBWRec), ahead = 48;
  constexpr std::size_t mark = offsetof(TFszGBWRec, Status), size = sizeof(TFszGBWRec::Status);
  const std::size_t rows =
      std::min(static_cast<std::size_t>(std::clamp(m.GBWGroupnumber, 0, kFszLineCapacity)), s.Size / row);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::size_t segs = static_cast<std::size_t>(std::clamp(m.GBWMemberNum[r], 0, kFszSegmentCapacity));
    for (std::size_t g = 0; g < segs; ++g) {
      const std::size_t o = r * row + g * rec + mark;
      if (g + ahead < segs) {
        __builtin_prefetch(s.At + o + ahead * rec);
        __builtin_prefetch(kept + o + ahead * rec);
      }
      if (std::memcmp(kept + o, s.At + o, size) != 0) {
        k.Patches.push_back(TPlanPaintMemo::TKept::TPatch{span, o, size, k.PatchBytes.size()});
        k.PatchBytes.append(reinterpret_cast<const char*>(s.At + o), size);
      }
    }
  }
}

// Whether the canvas holds the pixels the kept paint started from, once a Begin.
bool HoldsBefore(TPlanPaintMemo::TKept& k, const gfx::TCanvas& c) {
  if (k.Holds < 0) k.Holds = c.HoldsPixels(k.Before) ? 1 : 0;
  return k.Holds != 0;
}

// Forgets what a Begin found.
void Unknown(TPlanPaintMemo::TKept* k) {
  if (!k) return;
  k->BlocksKnown = false;
  k->Holds = -1;
}

}  // namespace

TPlanPaintMemo::TPlanPaintMemo() = default;
TPlanPaintMemo::~TPlanPaintMemo() = default;
TPlanPaintMemo::TPlanPaintMemo(const TPlanPaintMemo&) {}
TPlanPaintMemo& TPlanPaintMemo::operator=(const TPlanPaintMemo&) {
  Forget();
  return *this;
}

void TPlanPaintMemo::Drop() { Forget(); }

void TPlanPaintMemo::Forget() {
  if (kept_) spare_ = std::move(kept_);
}

std::unique_ptr<TPlanPaintMemo::TKept> TPlanPaintMemo::Fresh() {
  if (!spare_) return std::make_unique<TKept>();
  // The key, the images, the element lists and the outline calls of a large
  // floor are tens of megabytes, touched page by page when new: a paint
  // kept afresh takes the paint forgotten last, with nothing of it counting.
  // Its key and images are written over with the new paint's before they are
  // read (the bytes already equal are not written again), the element lists
  // whole before the log is valid, the outline calls from the first.
  std::unique_ptr<TKept> k = std::move(spare_);
  k->Complete = false;
  k->SameFloor = false;
  k->Log.Valid = false;
  k->Outlines.Clear();
  Unknown(k.get());
  return k;
}

TPlanPaintLog* TPlanPaintMemo::Log() { return kept_ ? &kept_->Log : nullptr; }

TOutlineTape* TPlanPaintMemo::Outlines() { return kept_ ? &kept_->Outlines : nullptr; }

bool TPlanPaintMemo::SameFloor() const { return kept_ && kept_->SameFloor; }

const gfx::TCanvasPixels* TPlanPaintMemo::Before() const { return kept_ ? &kept_->Before : nullptr; }

bool TPlanPaintMemo::OnlyRecordsChanged(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width,
                                        int height, bool rulers, gfx::TCanvasPixels& after, TRecordChanges& changes) {
  changes.Clear();
  if (!Enabled || !kept_ || !kept_->Complete || !kept_->Log.Valid || !Keepable(t)) return false;
  TKept& k = *kept_;
  const std::vector<TSpan> spans = Spans(m, st);
  if (spans[kMemberSpan].At != reinterpret_cast<unsigned char*>(&m.GBW[0][0]) ||
      spans[kUpperSpan].At != reinterpret_cast<unsigned char*>(&m.SlabLocX[0][0]) ||
      spans[kEditorSpan].At != reinterpret_cast<unsigned char*>(&m.CurPart) ||
      spans[kWindowSpans].At != reinterpret_cast<unsigned char*>(&st)) {
    return false;
  }
  // The key's spans have the rows in use of the kept paint: lines or member
  // rows added or removed since are changed rows.
  std::size_t keptRows = 0;
  if (k.Key.size() < sizeof keptRows) return false;
  std::memcpy(&keptRows, k.Key.data(), sizeof keptRows);
  const std::vector<TSpan> keptSpans = Spans(m, st, keptRows);
  if (keptRows != RowsInUse(m)) changes.Structure = true;
  // With the rows of the kept paint the key's spans lie where the spans now
  // do: whether each differs is what Begin found block by block.
  const bool sameRows = keptRows == RowsInUse(m) && KeyHolds(k, spans);
  const std::vector<TUnread> unread = Unread(m);
  if (sameRows) CompareBlocks(k, spans, unread);
  std::size_t at = sizeof keptRows;
  std::size_t memberAt = 0, nodeAt = 0;  // where the kept member and node spans lie in the key
  bool besideRecords = false;  // bytes the drawing does not read, or the fit writes, differ
  const unsigned char* keptNodes = nullptr;  // the nodes' span, when it differs
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const TSpan& s = spans[i];
    const std::size_t size = keptSpans[i].Size;
    if (at + size > k.Key.size()) return false;
    const unsigned char* kept = reinterpret_cast<const unsigned char*>(k.Key.data()) + at;
    if (i == kMemberSpan) memberAt = at;
    if (i == kNodeSpan) nodeAt = at;
    at += size;
    if (i >= spans.size() - kCarriedSpans) continue;
    if (sameRows ? !k.SpanDiffers[i] : size == s.Size && SameRead(unread, kept, s.At, s.Size)) continue;
    if (!DamageAccountsFor(i, kept, size, s, m, unread, changes)) return false;
    besideRecords = besideRecords || (i != kNodeSpan && i != kMemberSpan);
    if (i == kNodeSpan) keptNodes = kept;
  }
  // What comes before the carried state must be the same.
  TInputs owned(k.Key, at);
  OwnedContents(owned, m, st);
  if (!owned.Same()) {
    owned = TInputs(k.Key, at);
    OwnedContents(owned, m, st, TRead::Drawing);
    besideRecords = true;
  }
  TInputs fixed(k.Key, owned.At());
  Call(fixed, t, width, height, rulers);
  CanvasMapping(fixed, StateOf(*t.Canvas));
  if (!owned.Same() || !fixed.Same() || fixed.At() != k.CarriedFrom || !HoldsBefore(k, *t.Canvas)) return false;
  if (changes.Structure) {
    // Each changed row once; the members of changed rows go with them; the
    // nodes where the changed rows' runs meet others otherwise.
    std::vector<std::int32_t>& rows = changes.Rows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    auto inRows = [&](std::int32_t r) { return std::binary_search(rows.begin(), rows.end(), r); };
    std::vector<TMemberSlot>& members = changes.Members;
    members.erase(std::remove_if(members.begin(), members.end(), [&](const TMemberSlot& c) { return inRows(c.Row); }),
                  members.end());
    const auto* keptBytes = reinterpret_cast<const unsigned char*>(k.Key.data());
    const TSpan& nodeSpan = spans[kNodeSpan];
    std::int32_t keptGroups = 0;
    std::memcpy(&keptGroups, keptBytes + nodeAt + OffsetIn(nodeSpan, &m.GBWGroupnumber), sizeof keptGroups);
    std::vector<TFszGBWRec> kept;
    for (std::int32_t r : rows) {
      // The row's member records as the kept paint found them, and now.
      std::int32_t keptSegs = 0, nowSegs = 0;
      if (static_cast<std::size_t>(r) < keptRows && r < keptGroups) {
        std::memcpy(&keptSegs, keptBytes + nodeAt + OffsetIn(nodeSpan, &m.GBWMemberNum[r]), sizeof keptSegs);
        keptSegs = std::clamp(keptSegs, 0, kFszSegmentCapacity);
      }
      kept.resize(static_cast<std::size_t>(keptSegs));
      if (keptSegs > 0) {
        std::memcpy(kept.data(), keptBytes + memberAt + static_cast<std::size_t>(r) * sizeof m.GBW[0],
                    kept.size() * sizeof(TFszGBWRec));
      }
      if (r < m.GBWGroupnumber) nowSegs = m.GBWMemberNum[r];
      ChangedRowNodes(kept.data(), keptSegs, m.GBW[r], nowSegs, changes.Near);
    }
  }
  // Those come with a pick or an edit of nodes or members. Without one (a
  // repaint after the window fitted its view elsewhere and back), the paint
  // is computed whole, and keeps its outline calls for a zoom.
  const bool records = !changes.Members.empty() || changes.Structure || !changes.Nodes.empty();
  if (besideRecords && !records && !(keptNodes && NodesEditedSince(k, keptNodes, spans[kNodeSpan], m))) {
    return false;
  }
  after = std::move(k.After);
  return true;
}

bool TPlanPaintMemo::Replay(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                            bool rulers) {
  if (!Enabled || !kept_ || !kept_->Complete || !Keepable(t)) return false;
  TKept& k = *kept_;
  const std::vector<TSpan> spans = Spans(m, st);
  TInputs rows(k.Key, 0);
  rows.Value(RowsInUse(m));
  if (!rows.Same() || !KeyHolds(k, spans)) return false;
  CompareBlocks(k, spans, Unread(m));
  if (std::any_of(k.SpanDiffers.begin(), k.SpanDiffers.end(), [](std::uint8_t d) { return d != 0; })) return false;
  TInputs in(k.Key, sizeof k.Rows + PlainSize(spans));
  OwnedContents(in, m, st);
  CallAndCarried(in, t, width, height, rulers, StateOf(*t.Canvas), nullptr);
  if (!in.Same() || in.At() != k.Key.size()) return false;
  if (!HoldsBefore(k, *t.Canvas)) {
    // The box scrolled: its image, elsewhere, holds what the kept paint
    // started from. The pixels still shown are moved, the strips uncovered
    // drawn. That draws on the canvas and sets the drawing's state: what
    // Begin found of the inputs no longer counts.
    Unknown(&k);
    gfx::TCanvasPixels& now = k.Now;
    gfx::TCanvasPixels& moved = k.Moved;
    if (!t.Canvas->ReadPixels(now) || now.Origin == k.Before.Origin || now.Bytes != k.Before.Bytes ||
        !RepaintMoved(m, t, k.Log, k.Outlines.Whole() ? &k.Outlines : nullptr, now, k.After, moved)) {
      return false;
    }
    k.Before.Origin = now.Origin;
    std::swap(k.After, moved);
    ++scrolls_;
  }

  for (const TKept::TPatch& p : k.Patches) std::memcpy(spans[p.Span].At + p.Offset, k.PatchBytes.data() + p.At, p.Size);
  MemberRun = k.Run;
  NodeShape = k.Shape;
  t.Canvas->WritePixels(k.After);
  PutBack(*t.Canvas, k.CanvasAfter);
  ++replays_;
  return true;
}

TPlanPaintMemo::TRepaint TPlanPaintMemo::Begin(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width,
                                               int height, bool rulers, gfx::TCanvasPixels& after,
                                               TRecordChanges& changes) {
  // What the steps find of the inputs counts only within this call.
  struct TForget {
    TPlanPaintMemo& memo;
    ~TForget() {
      Unknown(memo.kept_.get());
      Unknown(memo.spare_.get());
    }
  } forget{*this};
  Unknown(kept_.get());
  if (Replay(m, st, t, width, height, rulers)) return TRepaint::PutBack;
  const bool recordsOnly = OnlyRecordsChanged(m, st, t, width, height, rulers, after, changes);
  if (!Keep(m, st, t, width, height, rulers)) return TRepaint::Unkept;
  return recordsOnly ? TRepaint::Damage : TRepaint::Whole;
}

bool TPlanPaintMemo::Keep(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                          bool rulers) {
  if (!Enabled || !Keepable(t)) {
    Forget();
    return false;
  }
  if (!kept_) kept_ = Fresh();
  TKept& k = *kept_;
  // The outlines may be given back while the spans are found the same below
  // in what the outlines may read, as the key is brought up to date.
  bool sameOutlines = k.Complete && k.Outlines.Whole() && SameOutlineRowsAndLists(k, m, st);
  k.Complete = false;
  // Pixels the kept ones already equal (a repaint over the same background) need no copy.
  if (!HoldsBefore(k, *t.Canvas) && !t.Canvas->ReadPixels(k.Before)) {
    Forget();
    return false;
  }
  k.Patches.clear();
  k.PatchBytes.clear();
  const std::vector<TSpan> spans = Spans(m, st);
  const std::size_t plain = PlainSize(spans);
  k.Rows = RowsInUse(m);
  const std::size_t first = sizeof k.Rows;
  if (!KeyHolds(k, spans)) {
    sameOutlines = false;
    k.Key.clear();
    k.Key.reserve(first + plain + (1 << 16));
    TInputs spansIn(k.Key);
    spansIn.Value(k.Rows);
    for (const TSpan& s : spans) spansIn.Bytes(s.At, s.Size);
  } else {
    // The key of the paint before holds most of these bytes already (the
    // same floor repainted): only the blocks that differ are compared for
    // the outlines and copied.
    const std::vector<TUnread> unread = Unread(m);
    CompareBlocks(k, spans, unread);
    char* key = k.Key.data();
    std::memcpy(key, &k.Rows, first);
    std::size_t at = first, block = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const TSpan& s = spans[i];
      // The carried values are compared call by call.
      const bool outlines = OutlineInput(s, st), carried = i >= spans.size() - kCarriedSpans;
      for (std::size_t o = 0; o < s.Size; o += kKeyBlock, ++block) {
        if (!k.BlockDiffers[block]) continue;
        const std::size_t n = std::min(kKeyBlock, s.Size - o);
        unsigned char* kept = reinterpret_cast<unsigned char*>(key + at + o);
        if (sameOutlines && outlines && !carried) {
          ForRead(unread, s.At + o, n, [&](std::size_t r, std::size_t size) {
            sameOutlines = sameOutlines && SameForOutlines(m, s.At + o + r, kept + r, size);
          });
        }
        std::memcpy(kept, s.At + o, n);
      }
      at += s.Size;
    }
    k.Key.resize(at);
  }
  k.Outlines.Start(sameOutlines);
  k.SameFloor = sameOutlines;
  TInputs in(k.Key);
  k.OwnedFrom = in.At();
  OwnedContents(in, m, st);
  k.OwnedTo = in.At();
  CallAndCarried(in, t, width, height, rulers, StateOf(*t.Canvas), &k.CarriedFrom);
  return true;
}

void TPlanPaintMemo::End(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t) {
  if (!kept_) return;
  TKept& k = *kept_;
  k.SameFloor = false;
  // A paint that changed what it must only read, or its canvas, is not kept.
  TInputs owned(k.Key, k.OwnedFrom);
  OwnedContents(owned, m, st);
  if (!owned.Same() || owned.At() != k.OwnedTo || RowsInUse(m) != k.Rows || !t.Canvas || !t.Canvas->ReadPixels(k.After) ||
      !(k.After.Origin == k.Before.Origin) || k.After.Bytes.size() != k.Before.Bytes.size()) {
    Forget();
    return;
  }
  const std::vector<TSpan> spans = Spans(m, st);
  // Only the bytes a paint may write can differ from the key's.
  std::vector<TUnread> unwritten;
  Unread(m, true, unwritten);
  const auto* key = reinterpret_cast<const unsigned char*>(k.Key.data());
  std::size_t at = sizeof k.Rows;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const TSpan& s = spans[i];
    if (i == kMemberSpan) {
      MarkPatches(k, i, s, key + at, m);
      at += s.Size;
      continue;
    }
    // Most of a span is as the paint found it: compared in the key's blocks
    // first, and only a block that differs in patch blocks (of the bytes a
    // paint may write: no patch holds another byte).
    for (std::size_t b = 0; b < s.Size; b += kKeyBlock) {
      const std::size_t bn = std::min(kKeyBlock, s.Size - b);
      ForRead(unwritten, s.At + b, bn, [&](std::size_t r, std::size_t size) {
        const std::size_t from = b + r, to = from + size;
        if (std::memcmp(key + at + from, s.At + from, size) == 0) return;
        for (std::size_t o = from; o < to; o += kPatchBlock) {
          const std::size_t n = std::min(kPatchBlock, to - o);
          if (std::memcmp(key + at + o, s.At + o, n) != 0) {
            k.Patches.push_back(TKept::TPatch{i, o, n, k.PatchBytes.size()});
            k.PatchBytes.append(reinterpret_cast<const char*>(s.At + o), n);
          }
        }
      });
    }
    at += s.Size;
  }
  k.Run = MemberRun;
  k.Shape = NodeShape;
  k.CanvasAfter = StateOf(*t.Canvas);
  k.Complete = true;
}

}  // namespace vorn
