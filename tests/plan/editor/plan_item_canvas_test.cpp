/*
 * Checks the plan's item canvas in three ways: that points reach the target shifted while the box
 * stays unshifted, that fingerprints of nearly equal calls differ, and that fingerprint, box and
 * pen position match a second working. An element runs from Serve and StartItem through state
 * changes and calls to the reading of Print, Drew and Box. Pen, brush, font and pen position carry
 * over from one element to the next, so a difference in one can surface later. The first test lets
 * served calls pile up in one recording and compares them after its loop.
 */
#include "plan/editor/plan_item_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// The box and the points as the item canvas used to work them out: each
// point's box widened by the pen, and a copy of the points shifted.
struct TReferencePoints {
  gfx::TRect Box;
  bool Drew = false;
  std::vector<gfx::TPoint> Shifted;

  TReferencePoints(const std::vector<gfx::TPoint>& points, int penWidth, gfx::TPoint shift) {
    // Width 0 counts as 1, so the margin runs from 3 (widths 0 and 1) to 8 (width 6).
    const int margin = std::max(penWidth, 1) + 2;
    for (const gfx::TPoint& p : points) {
      // The far sides get one more than the margin: at width 1 a point with X 10 spans 7 to 14.
      // The box keeps the element's own coordinates; only the copy of the points is shifted.
      WidenRect(Box, Drew, gfx::TRect{p.X - margin, p.Y - margin, p.X + margin + 1, p.Y + margin + 1});
      Shifted.push_back(gfx::TPoint{p.X - shift.X, p.Y - shift.Y});
    }
  }
};

std::vector<gfx::TPoint> RandomPoints(std::mt19937& random) {
  std::uniform_int_distribution<int> count(0, 13), coord(-500, 1500);
  std::vector<gfx::TPoint> points(static_cast<std::size_t>(count(random)));
  for (gfx::TPoint& p : points) p = gfx::TPoint{coord(random), coord(random)};
  return points;
}

// Polylines and polygons, shifted and not, served or only computed: the
// target gets the points the reference shifts, with the pen and brush in
// force, and the element's box is the reference's.
TEST(PlanItemCanvas, PointsReachTheTargetShiftedAndWidenTheBoxAsEachPointDoes) {
  std::mt19937 random(77);
  gfx::TRecordingCanvas measure, served, expected;
  TPlanItemCanvas ic(measure);
  std::uniform_int_distribution<int> shiftCoord(-300, 300), width(0, 6), colour(0, 0xFFFFFF);
  for (int i = 0; i < 4000; ++i) {
    SCOPED_TRACE(i);
    // Shift goes by threes, serving by fives and shape by twos, so each combination of the three
    // comes up within any 30 elements.
    const gfx::TPoint shift = i % 3 == 0 ? gfx::TPoint{} : gfx::TPoint{shiftCoord(random), shiftCoord(random)};
    const bool serve = i % 5 != 4;
    ic.Serve(serve ? &served : nullptr, shift);
    ic.StartItem();
    ic.Pen.Width = width(random);
    ic.Pen.Color = static_cast<gfx::TColor>(colour(random));
    const std::vector<gfx::TPoint> points = RandomPoints(random);
    const bool closed = i % 2 == 1;
    if (closed) ic.Polygon(points);
    else ic.Polyline(points);
    const TReferencePoints reference(points, ic.Pen.Width, shift);
    ASSERT_EQ(ic.Drew(), reference.Drew);
    if (reference.Drew) {
      ASSERT_EQ(ic.Box(), reference.Box);
    }
    if (serve) {
      expected.Pen = ic.Pen;
      expected.Brush = ic.Brush;
      expected.Font = ic.Font;
      if (closed) expected.Polygon(reference.Shifted);
      else expected.Polyline(reference.Shifted);
    }
  }
  ASSERT_EQ(served.Calls.size(), expected.Calls.size());
  for (std::size_t i = 0; i < expected.Calls.size(); ++i) {
    EXPECT_EQ(served.Calls[i].ToString(), expected.Calls[i].ToString());
    EXPECT_EQ(served.Calls[i].Pen.Color, expected.Calls[i].Pen.Color);
    EXPECT_EQ(served.Calls[i].Pen.Width, expected.Calls[i].Pen.Width);
  }
}

// An element's fingerprint: the same calls in the same state give the same
// one; a call with one number, the pen, the brush or the kind changed gives
// another (thousands of near variants of plan calls, none colliding).
TEST(PlanItemCanvas, FingerprintsTellApartCallsThatDifferInAnyNumberOrState) {
  std::mt19937 random(78);
  gfx::TRecordingCanvas measure;
  TPlanItemCanvas ic(measure);
  ic.Serve(nullptr);
  // Draws one call as an element of its own and returns its fingerprint. Kinds 0 and 4 use only
  // the first four numbers, the others all eight.
  auto print = [&](int kind, const std::vector<int>& v, gfx::TPen pen, gfx::TBrush brush) {
    ic.StartItem();
    ic.Pen = pen;
    ic.Brush = brush;
    switch (kind) {
      // The start point enters through the pen position that MoveTo sets, so v[0] and v[1] must
      // tell in the fingerprint of the LineTo.
      case 0: ic.MoveTo(v[0], v[1]); ic.LineTo(v[2], v[3]); break;
      case 1: ic.Polyline({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}}); break;
      case 2: ic.Polygon({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}}); break;
      case 3: ic.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      default: ic.Rectangle(v[0], v[1], v[2], v[3]); break;
    }
    return ic.Print();
  };
  std::uniform_int_distribution<int> coord(-2000, 2000), index(0, 7), kindOf(0, 4), step(-2, 2);
  std::set<std::uint64_t> seen;
  std::size_t distinct = 0;
  for (int i = 0; i < 3000; ++i) {
    const int kind = kindOf(random);
    std::vector<int> v(8);
    for (int& x : v) x = coord(random);
    const gfx::TPen pen{gfx::clBlack, 1, gfx::psSolid, gfx::pmCopy};
    const gfx::TBrush brush{gfx::clWhite, gfx::bsSolid};
    const std::uint64_t p = print(kind, v, pen, brush);
    ASSERT_EQ(print(kind, v, pen, brush), p);
    // Variants: one number moved a little or far, the pen, the brush.
    std::vector<int> moved = v;
    // A line or rectangle ignores the last four numbers; changing one of them would repeat the
    // fingerprint and spoil the count. Index 6 becomes 2 there.
    const int at = kind == 0 || kind == 4 ? index(random) % 4 : index(random);
    // The change is never 0: a first draw of 0 gives 1048576, otherwise a second draw is made odd,
    // so -2 and -1 give -1, 0 and 1 give 1, and 2 gives 3.
    moved[static_cast<std::size_t>(at)] += step(random) == 0 ? 1 << 20 : (step(random) | 1);
    gfx::TPen otherPen = pen;
    otherPen.Color = gfx::clRed;
    gfx::TPen wider = pen;
    wider.Width = 2;
    gfx::TBrush otherBrush = brush;
    otherBrush.Style = gfx::bsClear;
    for (std::uint64_t q : {p, print(kind, moved, pen, brush), print(kind, v, otherPen, brush),
                            print(kind, v, wider, brush), print(kind, v, pen, otherBrush)}) {
      ++distinct;
      seen.insert(q);
    }
  }
  // Holds only if no two of the 15000 fingerprints are equal, whether from one round or from
  // different ones.
  EXPECT_EQ(seen.size(), distinct);
}

// The fingerprint and box of an element as the item canvas worked them out
// before it was made faster: one array of words per call mixed in a loop,
// the pen and brush compared as an array, the points' box by two searches.
class TFormerPrints : public gfx::TCanvas {
 public:
  static constexpr std::uint64_t kStart = 1469598103934665603ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  // Multiplies the second word of a pair, so that the two words enter differently and their order
  // counts.
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;

  std::uint64_t Print = kStart;
  gfx::TRect Box;
  bool Drew = false;

  void StartItem() {
    Print = kStart;
    Drew = false;
    Box = gfx::TRect{};
  }
  // Takes over another canvas's state. The position goes through MoveTo, which this class does not
  // override, so neither the fingerprint nor the box changes.
  void Take(const gfx::TCanvas& c) {
    Pen = c.Pen;
    Brush = c.Brush;
    Font = c.Font;
    MoveTo(c.PenPos().X, c.PenPos().Y);
  }

  void LineTo(int x, int y) override {
    const gfx::TPoint from = PenPos();
    Note(1, {from.X, from.Y, x, y});
    Cover(from.X, from.Y, x, y, Margin());
    MoveTo(x, y);
  }
  void Polyline(const std::vector<gfx::TPoint>& points) override { NotePoints(2, points); }
  void Polygon(const std::vector<gfx::TPoint>& points) override { NotePoints(3, points); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Note(4, {x1, y1, x2, y2});
    Cover(x1, y1, x2, y2, Margin());
  }
  void FillRect(const gfx::TRect& r) override {
    Note(5, {r.Left, r.Top, r.Right, r.Bottom});
    Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  }
  void FrameRect(const gfx::TRect& r) override {
    Note(6, {r.Left, r.Top, r.Right, r.Bottom});
    Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Note(7, {x1, y1, x2, y2});
    Cover(x1, y1, x2, y2, Margin());
  }
  // The box takes in the whole rectangle of the ellipse; the last four numbers change the
  // fingerprint but not the box.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Note(8, {x1, y1, x2, y2, x3, y3, x4, y4});
    Cover(x1, y1, x2, y2, Margin());
  }
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Note(9, {x1, y1, x2, y2, x3, y3, x4, y4});
    Cover(x1, y1, x2, y2, Margin());
  }
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Note(10, {x1, y1, x2, y2, x3, y3, x4, y4});
    Cover(x1, y1, x2, y2, Margin());
  }
  void TextOut(int x, int y, const std::string& text) override {
    Note(20, {x, y}, text);
    CoverText(x, y, text);
  }
  void TextRect(const gfx::TRect& r, int x, int y, const std::string& text) override {
    Note(21, {r.Left, r.Top, r.Right, r.Bottom, x, y}, text);
    Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
    CoverText(x, y, text);
  }
  // Covers the text around all four corners, so the box does not depend on where the format places
  // it. The returned 0 is no height; the test does not compare it.
  int DrawText(const std::string& text, const gfx::TRect& r, unsigned format) override {
    Note(22, {r.Left, r.Top, r.Right, r.Bottom, static_cast<int>(format)}, text);
    Cover(r.Left, r.Top, r.Right, r.Bottom, 1);
    for (int x : {r.Left, r.Right}) {
      for (int y : {r.Top, r.Bottom}) CoverText(x, y, text);
    }
    return 0;
  }
  gfx::TSize TextExtent(const std::string&) override { return {}; }
  // Leaves the box alone, so an element with nothing but a flood fill has a fingerprint but Drew
  // stays false.
  bool FloodFill(int x, int y, gfx::TColor color, gfx::TFillStyle style) override {
    Note(30, {x, y, static_cast<int>(color), static_cast<int>(style)});
    return true;
  }
  gfx::TColor GetPixel(int, int) override { return gfx::clNone; }
  void SetPixel(int x, int y, gfx::TColor color) override {
    Note(31, {x, y, static_cast<int>(color)});
    Cover(x, y, x, y, 1);
  }

 private:
  static void Mix(std::uint64_t& h, const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * kPrime;
  }
  // The multiplication carries a changed bit only upwards; the shift brings the high bits back
  // down for the next step.
  static void MixWord(std::uint64_t& h, std::uint64_t v) {
    h = (h ^ v) * kPrime;
    h ^= h >> 29;
  }
  // Puts a in the low half and b in the high half. The cast to unsigned comes first, as a negative
  // a would otherwise fill the high half with ones: Word(-1, 2) is 0x2FFFFFFFF.
  static std::uint64_t Word(int a, int b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
  }
  static void MixWords(std::uint64_t& h, std::uint64_t a, std::uint64_t b) {
    h = ((h ^ a) * kPrime) ^ (b * kOdd);
    h ^= h >> 29;
  }
  static void MixAll(std::uint64_t& h, const std::uint64_t* w, std::size_t n) {
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) MixWords(h, w[i], w[i + 1]);
    if (i < n) MixWord(h, w[i]);
  }
  std::uint64_t StateWord() const {
    const int now[6] = {static_cast<int>(Pen.Color), Pen.Width, static_cast<int>(Pen.Style),
                        static_cast<int>(Pen.Mode), static_cast<int>(Brush.Color), static_cast<int>(Brush.Style)};
    std::uint64_t h = kStart;
    for (std::uint64_t v : {Word(now[0], now[1]), Word(now[2], now[3]), Word(now[4], now[5])}) MixWord(h, v);
    return h;
  }
  // Mixes a header of code and number count, the numbers in pairs, then the state word. The eight
  // numbers of an arc make 6 words; w has room for 12 numbers.
  void Note(int code, std::initializer_list<int> args, const std::string& text = std::string()) {
    const int* a = args.begin();
    const std::size_t n = args.size();
    std::uint64_t w[8];
    std::size_t k = 0;
    w[k++] = Word(code, static_cast<int>(n));
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) w[k++] = Word(a[i], a[i + 1]);
    if (i < n) w[k++] = static_cast<std::uint32_t>(a[i]);
    w[k++] = StateWord();
    MixAll(Print, w, k);
    // Takes in the flood fill (30) and the pixel (31) as well as text: they mix an empty text and
    // the font, so a changed font changes their fingerprint too.
    if (code >= 20) {
      // The length goes before the bytes to keep text and font name apart: otherwise "AB" with "C"
      // and "A" with "BC" would give the same bytes.
      MixWord(Print, text.size());
      Mix(Print, text.data(), text.size());
      MixWord(Print, Font.Name.size());
      Mix(Print, Font.Name.data(), Font.Name.size());
      MixWord(Print, Word(static_cast<int>(Font.Color), static_cast<int>(Font.Style)));
      MixWord(Print, Word(Font.Height, Font.Escapement));
      MixWord(Print, Word(Font.Weight, Font.PixelsPerInch));
      MixWord(Print, static_cast<std::uint32_t>(Font.Pitch));
    }
  }
  void NotePoints(int code, const std::vector<gfx::TPoint>& points) {
    Note(code, {static_cast<int>(points.size())});
    std::size_t i = 0;
    for (; i + 1 < points.size(); i += 2) {
      MixWords(Print, Word(points[i].X, points[i].Y), Word(points[i + 1].X, points[i + 1].Y));
    }
    if (i < points.size()) MixWord(Print, Word(points[i].X, points[i].Y));
    // An empty list has left its code and count in the fingerprint but widens nothing; the
    // searches below would return end iterators, which must not be read.
    if (points.empty()) return;
    auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                             [](const gfx::TPoint& a, const gfx::TPoint& b) { return a.X < b.X; });
    auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                             [](const gfx::TPoint& a, const gfx::TPoint& b) { return a.Y < b.Y; });
    Cover(left->X, top->Y, right->X, bottom->Y, Margin());
  }
  int Margin() const { return std::max(Pen.Width, 1) + 2; }
  // Takes the corners in any order: X 10 and 4 with margin 3 give 1 to 14.
  void Cover(int x1, int y1, int x2, int y2, int margin) {
    WidenRect(Box, Drew,
              gfx::TRect{std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin + 1,
                         std::max(y1, y2) + margin + 1});
  }
  // An estimate without measuring, spread evenly on all sides so that rotation does not matter.
  // The text's bytes count, not its characters: "G1" at height -12 has a cell of 16 and a margin
  // of 4 * 16 * 2 = 128.
  void CoverText(int x, int y, const std::string& text) {
    const int cell = std::abs(Font.Height) + 4 + (Font.Height == 0 ? 16 : 0);
    Cover(x, y, x, y, (static_cast<int>(text.size()) + 2) * cell * 2);
  }
};

// Random elements of random calls, the pen, brush and font changed a field
// at a time between them, the pen moved or the state taken from another
// canvas now and then, served shifted, unshifted or not at all: each
// element's fingerprint and box are the former working's, and the pen ends
// where it did.
TEST(PlanItemCanvas, FingerprintsAndBoxesAreThoseOfTheFormerWorking) {
  std::mt19937 random(79);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // One coordinate in six may lie as far as a billion out, still within int once margin, text
  // reach and shift are added.
  auto coord = [&] { return pick(0, 5) == 0 ? pick(-1000000000, 1000000000) : pick(-300, 1500); };
  gfx::TRecordingCanvas measure, served, other;
  TPlanItemCanvas ic(measure);
  TFormerPrints former;
  former.Take(ic);
  const std::vector<std::string> texts = {"", "G1", "通り芯", "S12 -0.05"};
  for (int element = 0; element < 3000; ++element) {
    SCOPED_TRACE(element);
    const int serve = pick(0, 2);
    // Not served, served in place or served shifted; the former working is told nothing of it, so
    // the result must not depend on it.
    ic.Serve(serve == 0 ? nullptr : &served, serve == 2 ? gfx::TPoint{pick(-50, 50), pick(-50, 50)} : gfx::TPoint{});
    ic.StartItem();
    former.StartItem();
    for (int call = pick(0, 6); call > 0; --call) {
      std::vector<int> v(8);
      // Drawn once, outside the loop over the two canvases, so that both get the same numbers.
      for (int& x : v) x = coord();
      const std::string& text = texts[static_cast<std::size_t>(pick(0, 3))];
      std::vector<gfx::TPoint> points(static_cast<std::size_t>(pick(0, 13)));
      for (gfx::TPoint& p : points) p = gfx::TPoint{coord(), coord()};
      const int kind = pick(0, 21);
      for (gfx::TCanvas* c : {static_cast<gfx::TCanvas*>(&ic), static_cast<gfx::TCanvas*>(&former)}) {
        switch (kind) {
          case 0: c->Pen.Color = static_cast<gfx::TColor>(v[0] & 0xFFFFFF); break;
          case 1: c->Pen.Width = v[0] & 7; break;
          case 2: c->Pen.Style = static_cast<gfx::TPenStyle>(v[0] & 3); break;
          case 3: c->Pen.Mode = static_cast<gfx::TPenMode>(v[0] & 7); break;
          case 4: c->Brush.Color = static_cast<gfx::TColor>(v[0] & 0xFFFFFF); break;
          case 5: c->Brush.Style = static_cast<gfx::TBrushStyle>(v[0] & 3); break;
          case 6: c->Font.Height = v[0] % 40; break;
          case 7: c->MoveTo(v[0], v[1]); break;
          case 8: c->LineTo(v[0], v[1]); break;
          case 9: c->Polyline(points); break;
          case 10: c->Polygon(points); break;
          case 11: c->Rectangle(v[0], v[1], v[2], v[3]); break;
          case 12: c->FillRect(gfx::TRect{v[0], v[1], v[2], v[3]}); break;
          case 13: c->Ellipse(v[0], v[1], v[2], v[3]); break;
          case 14: c->Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
          case 15: c->Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
          case 16: c->TextOut(v[0], v[1], text); break;
          case 17: c->TextRect(gfx::TRect{v[0], v[1], v[2], v[3]}, v[4], v[5], text); break;
          case 18: c->SetPixel(v[0], v[1], static_cast<gfx::TColor>(v[2] & 0xFFFFFF)); break;
          case 19: c->FloodFill(v[0], v[1], static_cast<gfx::TColor>(v[2] & 0xFFFFFF), gfx::fsBorder); break;
          case 20: c->DrawText(text, gfx::TRect{v[0], v[1], v[2], v[3]}, static_cast<unsigned>(v[4]) & 0x3F); break;
          default: {
            // Taking over the state also replaces the brush, the font and the other pen fields, by
            // the values this canvas began with.
            other.Pen.Color = static_cast<gfx::TColor>(v[0] & 0xFFFFFF);
            other.MoveTo(v[1], v[2]);
            if (c == &ic) ic.TakeState(other);
            else former.Take(other);
            break;
          }
        }
      }
    }
    ASSERT_EQ(ic.Drew(), former.Drew);
    ASSERT_EQ(ic.Print(), former.Print);
    if (former.Drew) {
      ASSERT_EQ(ic.Box(), former.Box);
    }
    ASSERT_EQ(ic.PenPos(), former.PenPos());
  }
}

}  // namespace
}  // namespace vorn
