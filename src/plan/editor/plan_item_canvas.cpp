#include "plan/editor/plan_item_canvas.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr std::uint64_t kPrintPrime = 1099511628211ull;

void Mix(std::uint64_t& h, const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * kPrintPrime;
}

// A number of a call, mixed in whole: each step is one-to-one in h, and the
// shift carries the high bits' changes down into the low ones.
void MixWord(std::uint64_t& h, std::uint64_t v) {
  h = (h ^ v) * kPrintPrime;
  h ^= h >> 29;
}

void MixInt(std::uint64_t& h, int v) { MixWord(h, static_cast<std::uint32_t>(v)); }

// Two numbers of a call as one word.
std::uint64_t Word(int a, int b) {
  return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
}

void MixInts(std::uint64_t& h, int a, int b) { MixWord(h, Word(a, b)); }

// Two words at one step: one-to-one in h, and in each word while the other
// is fixed (an odd multiplier is one-to-one); the second word's product is
// worked out beside the chain of steps, not after it.
constexpr std::uint64_t kPrintOdd = 0x9E3779B97F4A7C15ull;
void MixWords(std::uint64_t& h, std::uint64_t a, std::uint64_t b) {
  h = ((h ^ a) * kPrintPrime) ^ (b * kPrintOdd);
  h ^= h >> 29;
}

// Words two at a time, the last alone when their count is odd. (Given as
// arguments, not from an array: numbers stored one by one and read back
// two to a word stall the processor.)
void MixPairs(std::uint64_t&) {}
void MixPairs(std::uint64_t& h, std::uint64_t a) { MixWord(h, a); }
template <class... Words>
void MixPairs(std::uint64_t& h, std::uint64_t a, std::uint64_t b, Words... rest) {
  MixWords(h, a, b);
  MixPairs(h, rest...);
}

// Word i of a call's numbers: numbers 2i and 2i + 1, the last alone.
template <std::size_t N>
std::uint64_t NumbersWord(const int (&a)[N], std::size_t i) {
  return 2 * i + 1 < N ? Word(a[2 * i], a[2 * i + 1]) : static_cast<std::uint32_t>(a[2 * i]);
}

// The least and greatest X and Y of points, kept as doubles (which hold
// every int exactly): the processor's baseline has a least and greatest of
// two doubles in one step, not of ints.
static_assert(sizeof(gfx::TPoint) == 2 * sizeof(int), "a point is read as two ints side by side");
static_assert(sizeof(gfx::TRect) == 4 * sizeof(int), "a box is written as four ints side by side");
class TPointBounds {
 public:
  explicit TPointBounds(const gfx::TPoint& first) : low_(Load(first)), high_(low_) {}
  void Widen(const gfx::TPoint& p) {
    const __m128d v = Load(p);
    low_ = _mm_min_pd(low_, v);
    high_ = _mm_max_pd(high_, v);
  }
  // (least x, least y, greatest x, greatest y), as a box's four ints are.
  __m128i Box() const { return _mm_unpacklo_epi64(_mm_cvttpd_epi32(low_), _mm_cvttpd_epi32(high_)); }

 private:
  static __m128d Load(const gfx::TPoint& p) {
    return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p)));
  }

  __m128d low_;
  __m128d high_;
};

}  // namespace

TPlanItemCanvas::TPlanItemCanvas(gfx::TCanvas& measure) : measure_(measure) {
  SetPixelsPerInch(measure.PixelsPerInch());
  TakeState(measure);
}

void TPlanItemCanvas::Serve(gfx::TCanvas* target, gfx::TPoint shift) {
  target_ = target;
  shift_ = shift;
}

// The helpers of the calls are inline: this file is compiled as position
// independent code, where a function of its own that is not inline is
// called out of line (another definition might take its place).
inline void TPlanItemCanvas::Place(int x, int y) {
  SetPenPos(gfx::TPoint{x, y});
  penWord_ = Word(x, y);
}

void TPlanItemCanvas::TakeState(const gfx::TCanvas& c) {
  Pen = c.Pen;
  Brush = c.Brush;
  Font = c.Font;
  Place(c.PenPos().X, c.PenPos().Y);
}

void TPlanItemCanvas::GiveState(gfx::TCanvas& c) const {
  c.Pen = Pen;
  c.Brush = Brush;
  c.Font = Font;
  c.MoveTo(PenPos().X, PenPos().Y);
}

inline int TPlanItemCanvas::PenMargin() const { return std::max(Pen.Width, 1) + 2; }

inline void TPlanItemCanvas::Cover(int x1, int y1, int x2, int y2, int margin) {
  WidenRect(box_, drew_,
            gfx::TRect{std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin + 1,
                       std::max(y1, y2) + margin + 1});
}

// A text may be turned about its reference point: every pixel of it lies
// within its length plus a few cells of the point. A byte is at most one
// cell high wide.
inline void TPlanItemCanvas::CoverText(int x, int y, const std::string& text) {
  const int cell = std::abs(Font.Height) + 4 + (Font.Height == 0 ? 16 : 0);
  const int reach = (static_cast<int>(text.size()) + 2) * cell * 2;
  Cover(x, y, x, y, reach);
}

inline std::uint64_t TPlanItemCanvas::StateWord() {
  // Field by field (the drawing has just set some of them one by one: read
  // two at a time they would stall the processor).
  const unsigned differ = (static_cast<unsigned>(Pen.Color) ^ static_cast<unsigned>(statePen_.Color)) |
                          (static_cast<unsigned>(Pen.Style) ^ static_cast<unsigned>(statePen_.Style)) |
                          (static_cast<unsigned>(Brush.Color) ^ static_cast<unsigned>(stateBrush_.Color)) |
                          (static_cast<unsigned>(Pen.Width) ^ static_cast<unsigned>(statePen_.Width)) |
                          (static_cast<unsigned>(Pen.Mode) ^ static_cast<unsigned>(statePen_.Mode)) |
                          (static_cast<unsigned>(Brush.Style) ^ static_cast<unsigned>(stateBrush_.Style));
  const bool same = stateKnown_ && differ == 0;
  if (!same) {
    statePen_ = Pen;
    stateBrush_ = Brush;
    stateKnown_ = true;
    const std::uint64_t w[] = {Word(static_cast<int>(Pen.Color), Pen.Width),
                               Word(static_cast<int>(Pen.Style), static_cast<int>(Pen.Mode)),
                               Word(static_cast<int>(Brush.Color), static_cast<int>(Brush.Style))};
    stateWord_ = kPrintStart;
    for (std::uint64_t v : w) MixWord(stateWord_, v);
  }
  return stateWord_;
}

template <std::size_t N>
void TPlanItemCanvas::Note(int code, const int (&args)[N]) {
  static_assert(N <= kMaxNoteNumbers);
  NoteWords(Word(code, static_cast<int>(N)), args, std::make_index_sequence<(N + 1) / 2>());
}

template <std::size_t N, std::size_t... I>
void TPlanItemCanvas::NoteWords(std::uint64_t head, const int (&args)[N], std::index_sequence<I...>) {
  // The code and the count of numbers, the numbers two to a word, and the
  // pen and brush in force as one word (a change of any one of their fields
  // changes it).
  const std::uint64_t state = StateWord();
  MixPairs(print_, head, NumbersWord(args, I)..., state);
}

template <std::size_t N>
void TPlanItemCanvas::NoteText(int code, const int (&args)[N], const std::string& text) {
  Note(code, args);
  // The text and the font.
  std::uint64_t h = print_;
  MixWord(h, text.size());
  Mix(h, text.data(), text.size());
  MixWord(h, Font.Name.size());
  Mix(h, Font.Name.data(), Font.Name.size());
  MixInts(h, static_cast<int>(Font.Color), static_cast<int>(Font.Style));
  MixInts(h, Font.Height, Font.Escapement);
  MixInts(h, Font.Weight, Font.PixelsPerInch);
  MixInt(h, static_cast<int>(Font.Pitch));
  print_ = h;
}

inline gfx::TCanvas* TPlanItemCanvas::Ready(bool text) {
  if (!target_) return nullptr;
  // Every call is noted first: the pen and brush are those StateWord has
  // just compared and holds apart, whole (the canvas's own were just set a
  // field at a time, and copied whole they would stall the processor).
  target_->Pen = statePen_;
  target_->Brush = stateBrush_;
  if (text) target_->Font = Font;
  return target_;
}

void TPlanItemCanvas::MoveTo(int x, int y) { Place(x, y); }

void TPlanItemCanvas::LineTo(int x, int y) {
  // The pen position as one word, written whole: read back from the two
  // halves just written one by one it would stall the processor.
  const std::uint64_t from = penWord_;
  const int fromX = static_cast<int>(static_cast<std::uint32_t>(from)), fromY = static_cast<int>(from >> 32);
  Note(1, {fromX, fromY, x, y});
  Cover(fromX, fromY, x, y, PenMargin());
  if (gfx::TCanvas* c = Ready()) {
    c->MoveTo(X(fromX), Y(fromY));
    c->LineTo(X(x), Y(y));
  }
  Place(x, y);
}

inline void TPlanItemCanvas::NotePoints(int code, const std::vector<gfx::TPoint>& points, gfx::TRect& box) {
  // The call with its count first, so that the words of a call read one way only.
  Note(code, {static_cast<int>(points.size())});
  if (!points.empty()) {
    // The points two to a step, and the box of them all widened by the pen.
    std::uint64_t h = print_;
    const gfx::TPoint* p = points.data();
    const std::size_t n = points.size();
    TPointBounds bounds(p[0]);
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
      MixWords(h, Word(p[i].X, p[i].Y), Word(p[i + 1].X, p[i + 1].Y));
      bounds.Widen(p[i]);
      bounds.Widen(p[i + 1]);
    }
    if (i < n) {
      MixWord(h, Word(p[i].X, p[i].Y));
      bounds.Widen(p[i]);
    }
    print_ = h;
    // Least before greatest already: Cover's ordering of the corners is not
    // needed, only its margin (one past the greatest, as Cover has it).
    const __m128i pointsBox = bounds.Box();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&box), pointsBox);
    const int margin = PenMargin();
    gfx::TRect covered;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&covered),
                     _mm_add_epi32(pointsBox, _mm_setr_epi32(-margin, -margin, margin + 1, margin + 1)));
    WidenRect(box_, drew_, covered);
  }
}

inline const std::vector<gfx::TPoint>& TPlanItemCanvas::Shifted(const std::vector<gfx::TPoint>& points) {
  shifted_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) shifted_[i] = gfx::TPoint{X(points[i].X), Y(points[i].Y)};
  return shifted_;
}

void TPlanItemCanvas::Polyline(const std::vector<gfx::TPoint>& points) {
  gfx::TRect box;
  NotePoints(2, points, box);
  gfx::TCanvas* c = Ready();
  if (!c) return;
  // The box is the points' own unshifted.
  if (!(shift_ == gfx::TPoint{})) {
    c->Polyline(Shifted(points));
  } else if (points.empty()) {
    c->Polyline(points);
  } else {
    c->PolylineInBox(points, box);
  }
}

void TPlanItemCanvas::Polygon(const std::vector<gfx::TPoint>& points) {
  gfx::TRect box;
  NotePoints(3, points, box);
  if (gfx::TCanvas* c = Ready()) c->Polygon(shift_ == gfx::TPoint{} ? points : Shifted(points));
}

void TPlanItemCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Note(4, {x1, y1, x2, y2});
  Cover(x1, y1, x2, y2, PenMargin());
  if (gfx::TCanvas* c = Ready()) c->Rectangle(X(x1), Y(y1), X(x2), Y(y2));
}

void TPlanItemCanvas::FillRect(const gfx::TRect& r) {
  Note(5, {r.Left, r.Top, r.Right, r.Bottom});
  Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  if (gfx::TCanvas* c = Ready()) c->FillRect(gfx::TRect{X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)});
}

void TPlanItemCanvas::FrameRect(const gfx::TRect& r) {
  Note(6, {r.Left, r.Top, r.Right, r.Bottom});
  Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  if (gfx::TCanvas* c = Ready()) c->FrameRect(gfx::TRect{X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)});
}

void TPlanItemCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Note(7, {x1, y1, x2, y2});
  Cover(x1, y1, x2, y2, PenMargin());
  if (gfx::TCanvas* c = Ready()) c->Ellipse(X(x1), Y(y1), X(x2), Y(y2));
}

void TPlanItemCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Note(8, {x1, y1, x2, y2, x3, y3, x4, y4});
  Cover(x1, y1, x2, y2, PenMargin());
  if (gfx::TCanvas* c = Ready()) c->Arc(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
}

void TPlanItemCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Note(9, {x1, y1, x2, y2, x3, y3, x4, y4});
  Cover(x1, y1, x2, y2, PenMargin());
  if (gfx::TCanvas* c = Ready()) c->Pie(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
}

void TPlanItemCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Note(10, {x1, y1, x2, y2, x3, y3, x4, y4});
  Cover(x1, y1, x2, y2, PenMargin());
  if (gfx::TCanvas* c = Ready()) c->Chord(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
}

void TPlanItemCanvas::TextOut(int x, int y, const std::string& text) {
  NoteText(20, {x, y}, text);
  CoverText(x, y, text);
  if (gfx::TCanvas* c = Ready(true)) c->TextOut(X(x), Y(y), text);
}

void TPlanItemCanvas::TextRect(const gfx::TRect& r, int x, int y, const std::string& text) {
  NoteText(21, {r.Left, r.Top, r.Right, r.Bottom, x, y}, text);
  Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  CoverText(x, y, text);
  if (gfx::TCanvas* c = Ready(true)) c->TextRect(gfx::TRect{X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)}, X(x), Y(y), text);
}

int TPlanItemCanvas::DrawText(const std::string& text, const gfx::TRect& r, unsigned format) {
  NoteText(22, {r.Left, r.Top, r.Right, r.Bottom, static_cast<int>(format)}, text);
  Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  for (int x : {r.Left, r.Right}) {
    for (int y : {r.Top, r.Bottom}) CoverText(x, y, text);
  }
  measure_.Font = Font;
  const gfx::TRect shifted{X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)};
  if (gfx::TCanvas* c = Ready(true)) return c->DrawText(text, shifted, format);
  // Only the height is asked for: laid out where it would be drawn.
  return measure_.DrawText(text, r, format | gfx::DT_CALCRECT);
}

gfx::TSize TPlanItemCanvas::TextExtent(const std::string& text) {
  measure_.Font = Font;
  return measure_.TextExtent(text);
}

bool TPlanItemCanvas::FloodFill(int x, int y, gfx::TColor color, gfx::TFillStyle style) {
  unsafe_ = true;
  NoteText(30, {x, y, static_cast<int>(color), static_cast<int>(style)}, std::string());
  if (gfx::TCanvas* c = Ready()) return c->FloodFill(X(x), Y(y), color, style);
  return true;
}

gfx::TColor TPlanItemCanvas::GetPixel(int x, int y) {
  unsafe_ = true;
  return measure_.GetPixel(x, y);
}

void TPlanItemCanvas::SetPixel(int x, int y, gfx::TColor color) {
  // Marked with the font as a text is (codes from 20 on are).
  NoteText(31, {x, y, static_cast<int>(color)}, std::string());
  Cover(x, y, x, y, 1);
  if (gfx::TCanvas* c = Ready()) c->SetPixel(X(x), Y(y), color);
}

int TPlanItemCanvas::SetMapMode(int mode) {
  unsafe_ = true;
  return TCanvas::SetMapMode(mode);
}

gfx::TSize TPlanItemCanvas::SetWindowExt(int cx, int cy) {
  unsafe_ = true;
  return TCanvas::SetWindowExt(cx, cy);
}

gfx::TSize TPlanItemCanvas::SetViewportExt(int cx, int cy) {
  unsafe_ = true;
  return TCanvas::SetViewportExt(cx, cy);
}

gfx::TPoint TPlanItemCanvas::SetWindowOrg(int x, int y) {
  unsafe_ = true;
  return TCanvas::SetWindowOrg(x, y);
}

gfx::TPoint TPlanItemCanvas::SetViewportOrg(int x, int y) {
  unsafe_ = true;
  return TCanvas::SetViewportOrg(x, y);
}

}  // namespace vorn
