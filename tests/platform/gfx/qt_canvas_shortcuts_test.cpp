#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/qt_canvas.h"

namespace vorn::platform::gfx {
namespace {

// Two white images of one size, each with a canvas counting its change
// notices: one drawn with the shortcuts, the other as the painter draws.
struct FastAndReference {
  QImage fast, reference;
  qt::QtCanvas onFast, onReference;
  int fastChanges = 0, referenceChanges = 0;

  explicit FastAndReference(QSize size)
      : fast(size, QImage::Format_RGB32), reference(size, QImage::Format_RGB32) {
    fast.fill(Qt::white);
    reference.fill(Qt::white);
    onFast.SetChanged([this] { ++fastChanges; });
    onReference.SetChanged([this] { ++referenceChanges; });
  }
  FastAndReference(const FastAndReference&) = delete;
  FastAndReference& operator=(const FastAndReference&) = delete;
};

// The corners of a member's outline (a rectangle of sx x sy) or of a node's
// (a cross of that middle with arms of `arm`), from the origin.
std::vector<TPoint> PlanOutline(bool cross, int sx, int sy, int arm) {
  if (!cross) return {{0, 0}, {sx, 0}, {sx, sy}, {0, sy}};
  return {{arm, 0},      {arm + sx, 0},           {arm + sx, arm},      {2 * arm + sx, arm},
          {2 * arm + sx, arm + sy}, {arm + sx, arm + sy}, {arm + sx, 2 * arm + sy}, {arm, 2 * arm + sy},
          {arm, arm + sy},          {0, arm + sy},        {0, arm},                 {arm, arm}};
}

// The box of the points: their least and greatest x and y.
TRect BoxOf(const std::vector<TPoint>& p) {
  TRect box{p[0].X, p[0].Y, p[0].X, p[0].Y};
  for (const TPoint& q : p) {
    box.Left = std::min(box.Left, q.X);
    box.Top = std::min(box.Top, q.Y);
    box.Right = std::max(box.Right, q.X);
    box.Bottom = std::max(box.Bottom, q.Y);
  }
  return box;
}

// Random shapes on a small image, a good part of them wholly or partly off
// it: beyond each edge, along the edges, far away, and of every pen.
class RandomShapes {
 public:
  explicit RandomShapes(unsigned seed) : rng_(seed) {}

  std::function<void(TCanvas&)> Next() {
    const int a = Coord(), b = Coord(), c = Coord(), d = Coord(), e = Coord(), f = Coord(), g = Coord(),
              h = Coord();
    const int kind = Int(0, 16);
    last_ = "kind " + std::to_string(kind);
    switch (kind) {
      case 0: {
        const TPen pen{Colour(), Int(0, 2) == 0 ? Int(2, 9) : Int(0, 1),
                       Int(0, 1) ? psSolid : static_cast<TPenStyle>(Int(0, psInsideFrame)),
                       Int(0, 2) == 0 ? static_cast<TPenMode>(Int(0, pmNop)) : pmCopy};
        return [pen](TCanvas& cv) { cv.Pen = pen; };
      }
      case 1: {
        const TBrush brush{Colour(), static_cast<TBrushStyle>(Int(0, 2) == 0 ? Int(0, bsDiagCross) : Int(0, 1))};
        return [brush](TCanvas& cv) { cv.Brush = brush; };
      }
      case 2: {
        // Plain pixels, moved about, or a scale of a zoomed drawing.
        const bool scaled = Int(0, 3) == 0;
        const int wx = Int(50, 200), wy = Int(50, 200), vx = Int(50, 300), vy = Int(50, 300);
        const bool moved = Int(0, 1) == 1;
        const int ox = moved ? Int(-300, 300) : 0, oy = moved ? Int(-300, 300) : 0;
        return [=](TCanvas& cv) {
          cv.SetMapMode(scaled ? MM_ANISOTROPIC : MM_TEXT);
          cv.SetWindowExt(wx, wy);
          cv.SetViewportExt(vx, vy);
          cv.SetWindowOrg(ox, oy);
          cv.SetViewportOrg(oy / 2, ox / 2);
        };
      }
      case 3:
        return [=](TCanvas& cv) {
          cv.MoveTo(a, b);
          cv.LineTo(c, d);
        };
      case 4: {
        // Along a row or a column, of length 0, 1, 2 or more, either way.
        const int length = Int(0, 3) == 0 ? Int(-300, 300) : Int(-2, 2);
        const bool row = Int(0, 1) == 1;
        return [=](TCanvas& cv) {
          cv.MoveTo(a, b);
          cv.LineTo(row ? a + length : a, row ? b : b + length);
        };
      }
      case 5:
      case 6: {
        // Short and long runs of points; runs of rows and columns (lengths
        // 0, 1, 2 and more, turning back or not), and closed outlines of
        // rectangles and crosses as the plan's members and nodes, from any
        // corner either way round.
        std::vector<TPoint> p;
        const int form = Int(0, 3);
        if (form == 0) {
          p.resize(static_cast<std::size_t>(Int(0, 12)));
          for (TPoint& q : p) q = TPoint{Coord(), Coord()};
        } else if (form == 1) {
          p.resize(static_cast<std::size_t>(Int(0, 12)));
          TPoint at{a, b};
          for (TPoint& q : p) {
            q = at;
            (Int(0, 1) ? at.X : at.Y) += Int(-2, 2) * (Int(0, 1) ? 1 : 40);
          }
        } else {
          const int sx = Int(1, 3) == 1 ? Int(0, 3) : Int(1, 60), sy = Int(1, 3) == 1 ? Int(0, 3) : Int(1, 60);
          const int arm = Int(1, 20);
          const std::vector<TPoint> outline = PlanOutline(form != 2, sx, sy, arm);
          const int n = static_cast<int>(outline.size()), start = Int(0, n - 1), way = Int(0, 1) ? 1 : n - 1;
          for (int k = 0; k <= n; ++k) {
            const TPoint q = outline[static_cast<std::size_t>((start + k * way) % n)];
            p.push_back(TPoint{a + q.X, b + q.Y});
          }
        }
        for (const TPoint& q : p) last_ += " " + std::to_string(q.X) + "," + std::to_string(q.Y);
        return [=](TCanvas& cv) { cv.Polyline(p); };
      }
      case 7: {
        std::vector<TPoint> p(static_cast<std::size_t>(Int(0, 7)));
        for (TPoint& q : p) q = TPoint{Coord(), Coord()};
        return [=](TCanvas& cv) { cv.Polygon(p); };
      }
      case 8: return [=](TCanvas& cv) { cv.Rectangle(a, b, c, d); };
      case 9: return [=](TCanvas& cv) { cv.Ellipse(a, b, c, d); };
      case 10: {
        const bool whole = Int(0, 1) == 1;
        const int x4 = whole ? e : g, y4 = whole ? f : h;
        return [=](TCanvas& cv) { cv.Arc(a, b, c, d, e, f, x4, y4); };
      }
      case 11: {
        // Dots as the plan draws its nodes, some by the edges.
        return [=](TCanvas& cv) { cv.Pie(a - 2, b - 2, a + 3, b + 3, a + 3, b, a + 3, b); };
      }
      case 12: return [=](TCanvas& cv) { cv.Pie(a, b, c, d, e, f, g, h); };
      case 13: return [=](TCanvas& cv) { cv.Chord(a, b, c, d, e, f, g, h); };
      case 14: return [=](TCanvas& cv) { cv.FrameRect(Rect(a, b, c, d)); };
      case 16: {
        // Small whole ellipses, pies and chords, with the radials to the right or elsewhere.
        const int w = Int(0, 14), h = Int(0, 14), form = Int(0, 2), ry = Int(0, 1) ? b + h / 2 : b + Int(-3, 3);
        return [=](TCanvas& cv) {
          if (form == 0) cv.Ellipse(a, b, a + w, b + h);
          else if (form == 1) cv.Pie(a, b, a + w, b + h, a + w + 3, ry, a + w + 3, ry);
          else cv.Chord(a, b, a + w, b + h, a + w + 3, ry, a + w + 3, ry);
        };
      }
      default: return [=](TCanvas& cv) { cv.FillRect(Rect(a, b, c, d)); };
    }
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // The image is 200 x 150 at device point (-40, 30) or so: both in and
  // beyond it, close to its edges and far off.
  int Coord() {
    switch (Int(0, 5)) {
      case 0: return Int(-60, 260);
      case 1: return Int(-15, 15);
      case 2: return Int(140, 240);
      case 3: return Int(-3000, 3000);
      default: return Int(-400, 500);
    }
  }
  TColor Colour() {
    static const TColor kColours[] = {clBlack, clWhite, clRed, clNavy, clMaroon, clYellow};
    return Int(0, 3) == 0 ? RGB(Int(0, 255), Int(0, 255), Int(0, 255)) : kColours[Int(0, 5)];
  }
  std::mt19937 rng_;
  std::string last_;

 public:
  // The last step, for a failure message.
  const std::string& Last() const { return last_; }
};

// The first pixel where two images differ, or "same".
std::string Difference(const QImage& a, const QImage& b) {
  if (std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0) return "same";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + "): " + std::to_string(a.pixel(x, y)) + " " +
               std::to_string(b.pixel(x, y));
      }
    }
  }
  return "other bytes";
}

// The run drawn on white images with the shortcuts and by the painter: every
// pixel alike, or a failure naming the run.
void ExpectThePaintersRun(QImage& fast, QImage& reference, const std::vector<TPoint>& p) {
  fast.fill(Qt::white);
  reference.fill(Qt::white);
  for (QImage* image : {&fast, &reference}) {
    qt::QtCanvas cv;
    cv.AttachImage(image);
    qt::QtCanvas::Shortcuts = image == &fast;
    cv.Polyline(p);
    cv.Detach();
  }
  qt::QtCanvas::Shortcuts = true;
  const std::string same = Difference(fast, reference);
  if (same != "same") {
    std::string run;
    for (const TPoint& q : p) run += " " + std::to_string(q.X) + "," + std::to_string(q.Y);
    FAIL() << "run" << run << ": " << same;
  }
}

// The canvas's state after a call, as the drawing code reads it.
std::string State(const TCanvas& c) {
  const TPoint p = c.PenPos();
  return std::to_string(p.X) + "," + std::to_string(p.Y) + " pen " + std::to_string(c.Pen.Color) + "/" +
         std::to_string(c.Pen.Width) + " brush " + std::to_string(c.Brush.Color) + " map " +
         std::to_string(c.MapMode());
}

enum class Device { Image, ImageBatched, Painter };

// Every random step drawn with the shortcuts (a shape off the image left
// out, points mapped in one go) and without: the same image byte for byte,
// the same canvas state and the same change notices, on an image alone, in
// batches, and through an open painter (a printer page, a widget).
TEST(QtCanvasShortcuts, DrawEveryPixelAsThePainterDoesWithEveryShapeSentToIt) {
  qt::EnsureApplication();
  for (const Device device : {Device::Image, Device::ImageBatched, Device::Painter}) {
    for (unsigned seed : {31u, 32u, 33u, 34u, 35u, 36u}) {
      SCOPED_TRACE("device " + std::to_string(static_cast<int>(device)) + " seed " + std::to_string(seed));
      RandomShapes shapes(seed);
      FastAndReference pair(QSize(200, 150));
      auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
      std::optional<QPainter> fastPainter, referencePainter;
      const QPoint origin(-40, 30);
      if (device == Device::Painter) {
        fastPainter.emplace(&fast);
        referencePainter.emplace(&reference);
        onFast.AttachPainter(&*fastPainter, origin);
        onReference.AttachPainter(&*referencePainter, origin);
      } else {
        onFast.AttachImage(&fast, origin);
        onReference.AttachImage(&reference, origin);
      }
      if (device == Device::ImageBatched) {
        onFast.BeginBatch();
        onReference.BeginBatch();
      }
      for (int i = 0; i < 4000; ++i) {
        const auto step = shapes.Next();
        qt::QtCanvas::Shortcuts = true;
        step(onFast);
        qt::QtCanvas::Shortcuts = false;
        step(onReference);
        qt::QtCanvas::Shortcuts = true;
        ASSERT_EQ(State(onFast), State(onReference)) << "step " << i;
        if (device == Device::Image) {
          ASSERT_EQ(Difference(fast, reference), "same") << "step " << i << ": " << shapes.Last();
        }
      }
      if (device == Device::ImageBatched) {
        onFast.EndBatch();
        onReference.EndBatch();
      }
      onFast.Detach();
      onReference.Detach();
      if (fastPainter) fastPainter->end();
      if (referencePainter) referencePainter->end();
      EXPECT_EQ(Difference(fast, reference), "same");
      EXPECT_EQ(fastChanges, referenceChanges);
    }
  }
}

// The calls a paint of the plan makes, mixed: grid lines of a dotted pen,
// line segments and dots, member segments and node dots in the plan's
// colours (some hovered in a dotted XOR pen, some of a region tool's pen
// three wide, some a dotted guide two wide), the outlines of members (nine
// points, the second and third, sixth and seventh given twice; of no width
// too) and of nodes (a square, a cross, a circle's arcs), on an image alone,
// in batches, with a second image of another width attached in a batch's
// midst (the paint box resized), at the origin of the part of a zoomed box
// shown, through an open painter, and scaled as a print is: the same image,
// pen position and change notices as each call drawn by the painter.
TEST(QtCanvasShortcuts, APlansPaintIsThePaintersOwnWithEveryPenMappingAndShownPart) {
  qt::EnsureApplication();
  struct Case {
    Device device;
    QPoint origin;  // the device point of the image's first pixel
    bool scaled;    // a print's mapping
    unsigned seed;
  };
  const Case cases[] = {
      {Device::Image, QPoint(0, 0), false, 61},       {Device::ImageBatched, QPoint(0, 0), false, 62},
      {Device::ImageBatched, QPoint(517, 283), false, 63}, {Device::Image, QPoint(-9, 14), false, 64},
      {Device::Painter, QPoint(31, -7), false, 65},   {Device::ImageBatched, QPoint(0, 0), true, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("device " + std::to_string(static_cast<int>(c.device)) + " seed " + std::to_string(c.seed));
    std::mt19937 random(c.seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // The canvases draw on two images in turn, the second of another width
    // (its pixels at another stride).
    FastAndReference pair(QSize(230, 170));
    auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
    // The lambda below names the canvases through the pair: C++17 lets no
    // lambda capture a structured binding.
    qt::QtCanvas& fastCanvas = pair.onFast;
    qt::QtCanvas& referenceCanvas = pair.onReference;
    QImage fast2(157, 190, QImage::Format_RGB32), reference2(157, 190, QImage::Format_RGB32);
    fast2.fill(Qt::white);
    reference2.fill(Qt::white);
    std::optional<QPainter> fastPainter, referencePainter;
    auto attach = [&](QImage& toFast, QImage& toReference) {
      if (fastPainter) fastPainter->end(), referencePainter->end();
      if (c.device == Device::Painter) {
        fastPainter.emplace(&toFast);
        referencePainter.emplace(&toReference);
        fastCanvas.AttachPainter(&*fastPainter, c.origin);
        referenceCanvas.AttachPainter(&*referencePainter, c.origin);
      } else {
        fastCanvas.AttachImage(&toFast, c.origin);
        referenceCanvas.AttachImage(&toReference, c.origin);
      }
    };
    for (qt::QtCanvas* cv : {&onFast, &onReference}) {
      cv->SetMapMode(c.scaled ? MM_ANISOTROPIC : MM_TEXT);
      cv->SetWindowExt(100, 100);
      cv->SetViewportExt(c.scaled ? 160 : 100, c.scaled ? 140 : 100);
      if (c.device == Device::ImageBatched) cv->BeginBatch();
    }
    // A point of the plan: most on the image, some by and across its
    // edges, some far off.
    auto coord = [&](int origin, int size) {
      const int kind = pick(0, 9);
      const int v = kind == 0 ? pick(-4000, 4000) : kind == 1 ? pick(-8, 8) : kind == 2 ? size + pick(-8, 8) : pick(0, size);
      return origin + v;
    };
    const TColor colours[] = {clWhite, RGB(192, 192, 192), RGB(160, 160, 160), clBlack, clRed, clYellow,
                              clNavy,  clFuchsia,           clBlue,              clLime,  clGreen};
    for (int image = 0; image < 2; ++image) {
      if (image == 0) attach(fast, reference);
      else attach(fast2, reference2);
      const QSize size = image == 0 ? fast.size() : fast2.size();
      for (int i = 0; i < 6000; ++i) {
        const int x = coord(c.origin.x(), size.width()), y = coord(c.origin.y(), size.height());
        const TColor colour = colours[pick(0, std::size(colours) - 1)];
        // The pen and brush the step sets, as the plan's drawing sets them.
        const int form = pick(0, 99);
        TPen pen{colour, 1, psSolid, pmCopy};
        if (form < 4) pen = TPen{RGB(120, 139, 226), 1, psDot, pmCopy};
        else if (form < 7) pen = TPen{clGreen, 1, psDot, pmXor};
        else if (form < 9) pen = TPen{clFuchsia, 2, psDot, pmCopy};
        else if (form < 12) pen.Width = 3;
        else if (form < 13) pen.Mode = pmNop;
        const TBrush brush{pick(0, 9) == 0 ? clWhite : colour, pick(0, 19) == 0 ? bsClear : bsSolid};
        const int shape = pick(0, 9);
        // A member's outline: a side along a row, a column or slanting, the
        // width of a few pixels or none; a node's: a square or a cross.
        const int length = pick(0, 3) == 0 ? pick(-40, 40) : pick(-10, 10), width = pick(0, 3);
        const int dir = pick(0, 2), slant = dir == 2 ? pick(-3, 3) : 0;
        const TPoint along = dir == 0 ? TPoint{length, slant} : TPoint{slant, length};
        const TPoint across = dir == 0 ? TPoint{0, width} : TPoint{width, 0};
        const TPoint p0{x, y}, p3{x + along.X, y + along.Y}, p4{p3.X + across.X, p3.Y + across.Y},
            p7{x + across.X, y + across.Y};
        const int sx = pick(0, 4), sy = pick(0, 4), arm = pick(0, 3);
        std::vector<TPoint> node;
        for (const TPoint& q : PlanOutline(pick(0, 2) == 0, sx, sy, arm)) node.push_back(TPoint{x + q.X, y + q.Y});
        node.push_back(node.front());
        const int x2 = coord(c.origin.x(), size.width()), y2 = pick(0, 1) ? y : coord(c.origin.y(), size.height());
        const int r = pick(1, 6);
        const int toX = pick(0, 2) == 0 ? x2 : x, toY = pick(0, 2) == 0 ? y2 : y + length;
        for (qt::QtCanvas* cv : {&onFast, &onReference}) {
          qt::QtCanvas::Shortcuts = cv == &onFast;
          cv->Pen = pen;
          cv->Brush = brush;
          switch (shape) {
            case 0:
            case 1:
              cv->Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y);
              break;
            case 2:
            case 3:
              cv->MoveTo(x, y);
              cv->LineTo(toX, toY);
              break;
            case 4:
              cv->MoveTo(x, y);
              cv->LineTo(x2, y);
              break;
            case 5:
            case 6:
              cv->Polyline({p0, p0, p3, p3, p4, p4, p7, p7, p0});
              break;
            case 7:
              cv->Polyline(node);
              break;
            case 8:
              cv->Arc(x - r, y - r, x + r, y + r, x + r, y - 1, x - r, y + 1);
              break;
            default:
              cv->Polyline({p0, p3});
              break;
          }
        }
        qt::QtCanvas::Shortcuts = true;
        ASSERT_EQ(State(onFast), State(onReference)) << "step " << i;
        if (c.device == Device::Image) {
          ASSERT_EQ(Difference(image == 0 ? fast : fast2, image == 0 ? reference : reference2), "same") << "step " << i;
        }
      }
    }
    for (qt::QtCanvas* cv : {&onFast, &onReference}) {
      if (c.device == Device::ImageBatched) cv->EndBatch();
      cv->Detach();
    }
    if (fastPainter) fastPainter->end(), referencePainter->end();
    EXPECT_EQ(Difference(fast, reference), "same");
    EXPECT_EQ(Difference(fast2, reference2), "same");
    EXPECT_EQ(fastChanges, referenceChanges);
  }
}

// The plan's dots and small ellipses all along a long image, where the
// painter works with large coordinates: the same pixels as the painter's.
TEST(QtCanvasShortcuts, DotsAlongAWideAndATallImageAreThePaintersOwn) {
  qt::EnsureApplication();
  std::mt19937 random(41);
  for (const QSize size : {QSize(4100, 30), QSize(30, 4100)}) {
    FastAndReference pair(size);
    auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
    onFast.AttachImage(&fast);
    onReference.AttachImage(&reference);
    auto coord = [&](int length) { return std::uniform_int_distribution<int>(-6, length + 6)(random); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 4000; ++i) {
      const int x = coord(size.width()), y = coord(size.height()), w = pick(1, 9), h = pick(1, 9);
      const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
      const TBrushStyle brush = pick(0, 3) == 0 ? bsClear : bsSolid;
      const TPenStyle pen = pick(0, 3) == 0 ? psClear : psSolid;
      const int form = pick(0, 2);
      const TColor fill = pick(0, 1) ? colour : clNavy;
      for (qt::QtCanvas* cv : {&onFast, &onReference}) {
        qt::QtCanvas::Shortcuts = cv == &onFast;
        cv->Pen = TPen{colour, 1, pen, pmCopy};
        cv->Brush = TBrush{fill, brush};
        if (form == 0) cv->Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y);
        else if (form == 1) cv->Pie(x, y, x + w, y + h, x + w + 1, y + h / 2, x + w + 1, y + h / 2);
        else cv->Ellipse(x, y, x + w, y + h);
      }
      qt::QtCanvas::Shortcuts = true;
    }
    EXPECT_EQ(Difference(fast, reference), "same");
  }
}

// Runs of rows and columns well inside the image with steps of a few pixels,
// each run on a fresh image: short last steps after a turn (where the
// painter's pixels differ from the plain rule), turns back, points on the way
// and points given twice, open and closed. (A closed run ending on a point
// given twice is not among them: the painter may leave out its first point;
// the test after this one draws such runs.)
TEST(QtCanvasShortcuts, RunsOfShortStepsAreThePaintersOwn) {
  qt::EnsureApplication();
  std::mt19937 random(43);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  QImage fast(120, 90, QImage::Format_RGB32), reference(120, 90, QImage::Format_RGB32);
  // First runs the painter was seen to draw otherwise than the plain rule.
  const std::vector<std::vector<TPoint>> seen = {
      {{86, 57}, {84, 57}, {84, 58}},
      {{59, 40}, {59, 37}, {59, 35}, {60, 35}},
      {{77, 53}, {63, 53}, {77, 53}},
  };
  for (std::size_t i = 0; i < seen.size() + 60000; ++i) {
    std::vector<TPoint> p;
    const int x = pick(30, 90), y = pick(25, 65);
    if (i < seen.size()) {
      p = seen[i];
    } else if (pick(0, 2) > 0) {
      // A walk, a third of them closed.
      p.resize(static_cast<std::size_t>(pick(2, 12)));
      TPoint at{x, y};
      for (TPoint& q : p) {
        q = at;
        (pick(0, 1) ? at.X : at.Y) += pick(0, 5) == 0 ? pick(-12, 12) : pick(-3, 3);
      }
      if (pick(0, 2) == 0) p.push_back(p.front());
    } else {
      // A rectangle or a cross as the plan's outlines, small or without
      // width, from any corner either way round, points given twice here
      // and there.
      const int sx = pick(0, 6), sy = pick(0, 6), arm = pick(0, 4);
      const std::vector<TPoint> outline = PlanOutline(pick(0, 1) == 0, sx, sy, arm);
      const int n = static_cast<int>(outline.size()), start = pick(0, n - 1), way = pick(0, 1) ? 1 : n - 1;
      for (int k = 0; k <= n; ++k) {
        const TPoint q = outline[static_cast<std::size_t>((start + k * way) % n)];
        for (int twice = pick(0, 4) == 0 ? 2 : 1; twice > 0; --twice) p.push_back(TPoint{x + q.X, y + q.Y});
      }
    }
    auto samePoint = [](const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; };
    while (p.size() > 2 && samePoint(p.back(), p.front()) && samePoint(p.back(), p[p.size() - 2])) p.pop_back();
    ASSERT_NO_FATAL_FAILURE(ExpectThePaintersRun(fast, reference, p));
  }
}

// Closed runs of rows and columns, points given once, twice or three times
// (the last point twice or not): a rectangle's or a line's corners (a
// member's outline, of no width among them) from either corner either way
// round, and walks of short and long steps back to their start. The painter
// sets the first point of a run whose last point is given twice or not by
// the way of its last steps; every pixel of every run is its own.
TEST(QtCanvasShortcuts, ClosedRunsWithCornersGivenTwiceAreThePaintersOwn) {
  qt::EnsureApplication();
  std::mt19937 random(67);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  QImage fast(80, 80, QImage::Format_RGB32), reference(80, 80, QImage::Format_RGB32);
  for (int i = 0; i < 60000; ++i) {
    const int x = pick(30, 50), y = pick(30, 50);
    std::vector<TPoint> p;
    auto put = [&](TPoint q) {
      for (int times = pick(0, 3) == 0 ? pick(2, 3) : 1; times > 0; --times) p.push_back(q);
    };
    if (i % 2 == 0) {
      const int w = pick(0, 2) == 0 ? 0 : pick(-12, 12), h = pick(0, 2) == 0 ? 0 : pick(-12, 12);
      std::vector<TPoint> corners = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
      if (pick(0, 1)) std::swap(corners[1], corners[3]);
      for (int k = 0; k <= 4; ++k) put(corners[k % 4]);
    } else {
      TPoint at{x, y};
      put(at);
      for (int steps = pick(1, 8); steps > 0; --steps) {
        (pick(0, 1) ? at.X : at.Y) += pick(0, 4) == 0 ? pick(-15, 15) : pick(-3, 3);
        put(at);
      }
      // Back to the start along a row and a column, either first.
      const bool rowFirst = pick(0, 1) == 1;
      (rowFirst ? at.X : at.Y) = rowFirst ? x : y;
      put(at);
      at = TPoint{x, y};
      put(at);
    }
    if (pick(0, 1)) p.push_back(p.back());
    ASSERT_NO_FATAL_FAILURE(ExpectThePaintersRun(fast, reference, p));
  }
}

// A batch that goes on on another image, smaller or larger, attached in its
// midst: the shortcuts draw on that image as the painter does, up to its own
// edges, with the first image left as the batch had drawn it.
TEST(QtCanvasShortcuts, ABatchDrawsOnTheImageAttachedInItsMidstAsThePainterDoes) {
  qt::EnsureApplication();
  for (const QSize second : {QSize(60, 40), QSize(320, 260)}) {
    SCOPED_TRACE(std::to_string(second.width()) + " x " + std::to_string(second.height()));
    QImage fast[2] = {QImage(200, 150, QImage::Format_RGB32), QImage(second, QImage::Format_RGB32)};
    QImage reference[2] = {QImage(200, 150, QImage::Format_RGB32), QImage(second, QImage::Format_RGB32)};
    for (QImage* image : {&fast[0], &fast[1], &reference[0], &reference[1]}) image->fill(Qt::white);
    qt::QtCanvas onFast, onReference;
    onFast.AttachImage(&fast[0]);
    onReference.AttachImage(&reference[0]);
    onFast.BeginBatch();
    onReference.BeginBatch();
    std::mt19937 random(53);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int image = 0; image < 2; ++image) {
      if (image == 1) {
        onFast.AttachImage(&fast[1]);
        onReference.AttachImage(&reference[1]);
      }
      // Dots, rows, columns and rectangles all over the larger of the two images and past it.
      for (int i = 0; i < 3000; ++i) {
        const int x = pick(-10, 330), y = pick(-10, 270), length = pick(-40, 40), form = pick(0, 3);
        const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
        const TPenStyle style = pick(0, 3) == 0 ? psDot : psSolid;
        for (qt::QtCanvas* cv : {&onFast, &onReference}) {
          qt::QtCanvas::Shortcuts = cv == &onFast;
          cv->Pen = TPen{colour, 1, style, pmCopy};
          cv->Brush = TBrush{colour, bsSolid};
          if (form == 0) {
            cv->Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y);
          } else if (form == 1) {
            cv->MoveTo(x, y);
            cv->LineTo(x + length, y);
          } else if (form == 2) {
            cv->MoveTo(x, y);
            cv->LineTo(x, y + length);
          } else {
            cv->Polyline({{x, y}, {x + length, y}, {x + length, y + 9}, {x, y + 9}, {x, y}});
          }
        }
        qt::QtCanvas::Shortcuts = true;
      }
    }
    onFast.EndBatch();
    onReference.EndBatch();
    onFast.Detach();
    onReference.Detach();
    EXPECT_EQ(Difference(fast[0], reference[0]), "same");
    EXPECT_EQ(Difference(fast[1], reference[1]), "same");
  }
}

// The pixel the shortcuts write for a colour is the one the painter is given:
// every plain colour, the flag bytes above it, and every system colour.
TEST(QtCanvasShortcuts, OpaquePixelOfEveryColourIsTheQColorsOwn) {
  for (TColor c = 0; c <= 0xFFFFFF; ++c) {
    ASSERT_EQ(qt::ToOpaqueRgb(c), qt::ToQColor(c).rgb()) << c;
  }
  for (const TColor c : {clNone, clDefault, static_cast<TColor>(0x12345678), static_cast<TColor>(0x7FFFFFFF)}) {
    EXPECT_EQ(qt::ToOpaqueRgb(c), qt::ToQColor(c).rgb()) << c;
  }
  for (TColor index = 0; index < 256; ++index) {
    EXPECT_EQ(qt::ToOpaqueRgb(kSystemColorFlag | index), qt::ToQColor(kSystemColorFlag | index).rgb()) << index;
  }
}

// One-pixel dotted lines in every pen mode over random pixels, drawn the two
// ways (rows and columns straight along, and step by step): every other
// pixel of the line from its first, the last left out, each combined with
// the pixel below as the mode says, and no other pixel touched.
TEST(QtCanvasShortcuts, DottedLinesCombineEveryOtherPixelByThePenMode) {
  qt::EnsureApplication();
  std::mt19937 random(47);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // The mode's pixel over `dst` (24 bits) for the pen `pen`.
  auto combined = [](TPenMode mode, quint32 dst, quint32 pen) -> quint32 {
    switch (mode) {
      case pmXor: return dst ^ pen;
      case pmNot: return ~dst & 0xFFFFFFu;
      case pmNotXor: return ~(dst ^ pen) & 0xFFFFFFu;
      case pmNotCopy: return ~pen & 0xFFFFFFu;
      case pmMerge: return dst | pen;
      case pmMask: return dst & pen;
      case pmBlack: return 0u;
      case pmWhite: return 0xFFFFFFu;
      default: return pen;
    }
  };
  QImage background(90, 70, QImage::Format_RGB32);
  for (int y = 0; y < background.height(); ++y) {
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, 0xFF000000u | static_cast<quint32>(pick(0, 0xFFFFFF)));
  }
  for (const bool shortcuts : {true, false}) {
    for (const TPenMode mode : {pmCopy, pmXor, pmNot, pmNotXor, pmNotCopy, pmMerge, pmMask, pmBlack, pmWhite}) {
      for (int line = 0; line < 60; ++line) {
        SCOPED_TRACE(std::to_string(shortcuts) + " mode " + std::to_string(mode) + " line " + std::to_string(line));
        const int x0 = pick(-20, 110), y0 = pick(-20, 90), form = pick(0, 2), length = pick(-120, 120);
        const int x1 = form == 1 ? x0 : form == 0 ? x0 + length : pick(-20, 110);
        const int y1 = form == 0 ? y0 : form == 1 ? y0 + length : pick(-20, 90);
        const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
        QImage image = background.copy();
        qt::QtCanvas cv;
        cv.AttachImage(&image);
        cv.Pen = TPen{colour, 1, psDot, mode};
        qt::QtCanvas::Shortcuts = shortcuts;
        cv.MoveTo(x0, y0);
        cv.LineTo(x1, y1);
        qt::QtCanvas::Shortcuts = true;
        cv.Detach();
        QImage expected = background.copy();
        const quint32 pen = qt::ToOpaqueRgb(colour) & 0xFFFFFFu;
        int x = x0, y = y0, err = std::abs(x1 - x0) - std::abs(y1 - y0);
        for (int n = 0; !(x == x1 && y == y1); ++n) {
          if (n % 2 == 0 && expected.valid(x, y)) {
            expected.setPixel(x, y, 0xFF000000u | combined(mode, expected.pixel(x, y) & 0xFFFFFFu, pen));
          }
          const int e2 = 2 * err;
          if (e2 >= -std::abs(y1 - y0)) err -= std::abs(y1 - y0), x += x0 < x1 ? 1 : -1;
          if (e2 <= std::abs(x1 - x0)) err += std::abs(x1 - x0), y += y0 < y1 ? 1 : -1;
        }
        ASSERT_EQ(Difference(image, expected), "same");
      }
    }
  }
}

// Polylines given with their box, on and off the image, across its edges and
// far off, moved about by the mapping or scaled, in batches: the same pixels,
// pen position and change notices as each drawn by the painter from its
// points alone.
TEST(QtCanvasShortcuts, APolylineGivenWithItsBoxIsThePaintersOwn) {
  qt::EnsureApplication();
  std::mt19937 random(59);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  FastAndReference pair(QSize(200, 150));
  auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
  onFast.AttachImage(&fast, QPoint(-40, 30));
  onReference.AttachImage(&reference, QPoint(-40, 30));
  onFast.BeginBatch();
  onReference.BeginBatch();
  for (int i = 0; i < 20000; ++i) {
    SCOPED_TRACE(i);
    const int mapping = pick(0, 9);
    const int ox = pick(-300, 300), oy = pick(-300, 300);
    // Near the image, far off it, anywhere, or by the ends of an int (where
    // the mapping's shift takes some points past them).
    const int far = pick(0, 9);
    const int x = far == 0 ? pick(-2147400000, 2147400000) : far == 1 ? pick(-5000, 5000) : pick(-120, 300);
    const int y = far == 0 ? pick(-2147400000, 2147400000) : far == 1 ? pick(-5000, 5000) : pick(-60, 260);
    std::vector<TPoint> p(static_cast<std::size_t>(pick(1, 10)));
    TPoint at{x, y};
    for (TPoint& q : p) {
      q = at;
      const int step = pick(0, 3) == 0 ? pick(-400, 400) : pick(-12, 12);
      if (pick(0, 2) == 0) at.X += step, at.Y += pick(-12, 12);
      else (pick(0, 1) ? at.X : at.Y) += step;
    }
    if (far == 2) {
      const bool high = pick(0, 1) == 1;
      for (TPoint& q : p) {
        q.X = high ? std::numeric_limits<int>::max() - pick(0, 80) : std::numeric_limits<int>::min() + pick(0, 80);
      }
    }
    const TRect box = BoxOf(p);
    TPen pen{RGB(pick(0, 255), pick(0, 255), pick(0, 255)), pick(0, 3) == 0 ? pick(2, 6) : 1,
             pick(0, 3) == 0 ? psDot : psSolid, pick(0, 5) == 0 ? pmXor : pick(0, 9) == 0 ? pmNop : pmCopy};
    // (A line across the whole range of an int is drawn thin and solid: a
    // dotted or wide one takes the painter minutes.)
    if (far == 2) pen.Width = 1, pen.Style = psSolid;
    for (qt::QtCanvas* cv : {&onFast, &onReference}) {
      qt::QtCanvas::Shortcuts = cv == &onFast;
      cv->SetMapMode(mapping == 0 ? MM_ANISOTROPIC : MM_TEXT);
      cv->SetWindowExt(100, 100);
      cv->SetViewportExt(150, 120);
      cv->SetWindowOrg(mapping == 1 ? ox : 0, mapping == 1 ? oy : 0);
      cv->SetViewportOrg(mapping == 2 ? oy : 0, mapping == 2 ? ox : 0);
      cv->Pen = pen;
      if (cv == &onFast) cv->PolylineInBox(p, box);
      else cv->Polyline(p);
    }
    qt::QtCanvas::Shortcuts = true;
    ASSERT_EQ(onFast.PenPos(), onReference.PenPos());
    ASSERT_EQ(fastChanges, referenceChanges);
  }
  onFast.EndBatch();
  onReference.EndBatch();
  EXPECT_EQ(Difference(fast, reference), "same");
}

// A run of rows and columns as the plan draws them, from (x, y): a member's
// outline (its corners given twice, of no width too), a node's outline, or a
// walk of short steps (steps of no length, turns back, a closed end, the last
// point given twice).
std::vector<TPoint> StraightRun(std::mt19937& random, int x, int y) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::vector<TPoint> p;
  const int form = pick(0, 3);
  if (form == 0) {
    const int length = pick(-12, 12), width = pick(0, 2) == 0 ? 0 : pick(-3, 3);
    const bool alongX = pick(0, 1) == 1;
    const TPoint along = alongX ? TPoint{length, 0} : TPoint{0, length};
    const TPoint across = alongX ? TPoint{0, width} : TPoint{width, 0};
    const TPoint p0{x, y}, p3{x + along.X, y + along.Y}, p4{p3.X + across.X, p3.Y + across.Y},
        p7{x + across.X, y + across.Y};
    p = {p0, p0, p3, p3, p4, p4, p7, p7, p0};
  } else if (form == 1) {
    for (const TPoint& q : PlanOutline(pick(0, 1) == 0, pick(0, 5), pick(0, 5), pick(0, 3))) {
      p.push_back(TPoint{x + q.X, y + q.Y});
    }
    const int n = static_cast<int>(p.size()), start = pick(0, n - 1);
    std::rotate(p.begin(), p.begin() + start, p.end());
    if (pick(0, 1)) std::reverse(p.begin(), p.end());
    p.push_back(p.front());
  } else {
    TPoint at{x, y};
    for (int steps = pick(1, 9); steps >= 0; --steps) {
      for (int times = pick(0, 4) == 0 ? 2 : 1; times > 0; --times) p.push_back(at);
      (pick(0, 1) ? at.X : at.Y) += pick(0, 5) == 0 ? pick(-15, 15) : pick(-3, 3);
    }
    if (pick(0, 2) == 0) p.push_back(p.front());
  }
  if (pick(0, 4) == 0) p.push_back(p.back());
  return p;
}

// Runs of rows and columns given with their box (their own, or a wider one)
// or without, well inside a small image, by its edges and across them (on
// images too small for any run to lie well inside among them), moved by the
// mapping's and the image's origins, and lines along rows and columns among
// them; with the plain pen the shortcuts draw and the pens they leave to the
// painter (wider, dotted, dashed, other modes, none); on an image alone and
// in batches: the same pixels, pen position and change notices as the
// painter draws from the points alone.
TEST(QtCanvasShortcuts, StraightRunsGivenWithTheirBoxOrNotAreThePaintersOwnUpToTheImagesEdges) {
  qt::EnsureApplication();
  struct Case {
    QSize size;
    bool batched;
    unsigned seed;
  };
  for (const Case& c : {Case{QSize(64, 48), false, 71}, Case{QSize(64, 48), true, 72}, Case{QSize(5, 6), false, 76},
                        Case{QSize(6, 5), true, 77}, Case{QSize(4, 9), false, 78}}) {
    const bool batched = c.batched;
    SCOPED_TRACE(std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()) +
                 (batched ? " batched" : " alone"));
    std::mt19937 random(c.seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    FastAndReference pair(c.size);
    auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
    const QPoint origin = batched ? QPoint(-40, 30) : QPoint(0, 0);
    onFast.AttachImage(&fast, origin);
    onReference.AttachImage(&reference, origin);
    if (batched) onFast.BeginBatch(), onReference.BeginBatch();
    for (int i = 0; i < (c.size.width() > 8 ? 30000 : 8000); ++i) {
      // The mapping's origins (plain pixels mostly; now and then a scale).
      const bool scaled = pick(0, 19) == 0;
      const TPoint window{pick(0, 3) == 0 ? pick(-50, 50) : 0, pick(0, 3) == 0 ? pick(-50, 50) : 0};
      const TPoint viewport{pick(0, 3) == 0 ? pick(-50, 50) : 0, pick(0, 3) == 0 ? pick(-50, 50) : 0};
      // The run's first point in pixels of the image: anywhere on it, by an
      // edge (0 to 4 pixels in, or just past it), or off it.
      auto near = [&](int size) {
        switch (pick(0, 4)) {
          case 0: return pick(-3, 4);
          case 1: return size - 1 + pick(-4, 3);
          case 2: return pick(-30, size + 30);
          default: return pick(0, size - 1);
        }
      };
      const int deviceX = near(fast.width()), deviceY = near(fast.height());
      // The logical point the mapping takes there.
      const int x = deviceX + origin.x() - viewport.X + window.X, y = deviceY + origin.y() - viewport.Y + window.Y;
      std::vector<TPoint> p = StraightRun(random, x, y);
      TRect box = BoxOf(p);
      if (pick(0, 5) == 0) {
        box.Left -= pick(0, 3), box.Top -= pick(0, 3), box.Right += pick(0, 3), box.Bottom += pick(0, 3);
      }
      const int penKind = pick(0, 19);
      TPen pen{RGB(pick(0, 255), pick(0, 255), pick(0, 255)), pick(0, 1), psSolid, pmCopy};
      if (penKind == 0) pen.Width = pick(2, 3);
      else if (penKind == 1) pen.Style = psDot;
      else if (penKind == 2) pen.Style = psDash;
      else if (penKind == 3) pen.Style = psClear;
      else if (penKind == 4) pen.Mode = static_cast<TPenMode>(pick(pmXor, pmNop));
      else if (penKind == 5) pen.Color = static_cast<TColor>(kSystemColorFlag | pick(0, 24));
      const bool line = pick(0, 5) == 0, withBox = pick(0, 3) > 0;
      for (qt::QtCanvas* cv : {&onFast, &onReference}) {
        qt::QtCanvas::Shortcuts = cv == &onFast;
        cv->SetMapMode(scaled ? MM_ANISOTROPIC : MM_TEXT);
        cv->SetWindowExt(100, 100);
        cv->SetViewportExt(100, 110);
        cv->SetWindowOrg(window.X, window.Y);
        cv->SetViewportOrg(viewport.X, viewport.Y);
        cv->Pen = pen;
        if (line) {
          // A line along a row or a column (of no length too) from the run's first point.
          const TPoint to = p[p.size() / 2];
          cv->MoveTo(x, y);
          cv->LineTo(to.X == x || to.Y == y ? to.X : x, to.Y);
        } else if (cv == &onFast && withBox) {
          cv->PolylineInBox(p, box);
        } else {
          cv->Polyline(p);
        }
      }
      qt::QtCanvas::Shortcuts = true;
      ASSERT_EQ(State(onFast), State(onReference)) << "step " << i;
      ASSERT_EQ(fastChanges, referenceChanges) << "step " << i;
      if (!batched || i % 64 == 0) {
        std::string run;
        for (const TPoint& q : p) run += " " + std::to_string(q.X) + "," + std::to_string(q.Y);
        ASSERT_EQ(Difference(fast, reference), "same") << "step " << i << (line ? " line" : "") << run;
      }
      // Now and then a fresh image, so that runs are not all hidden under earlier ones.
      if (!batched && i % 16 == 0) {
        fast.fill(Qt::white);
        reference.fill(Qt::white);
      }
    }
    if (batched) onFast.EndBatch(), onReference.EndBatch();
    EXPECT_EQ(Difference(fast, reference), "same");
  }
}

// Runs of a few shapes (up to a dozen: more than the canvas keeps) drawn again
// and again all over two images of other widths attached in turn, some of
// them shapes left to the painter, some longer than the canvas keeps, given
// with their box or without, alone and in batches: every one the same pixels
// as the painter draws it where it lies.
TEST(QtCanvasShortcuts, RunsOfAFewShapesDrawnAgainAndAgainAreThePaintersOwnWhereverTheyLie) {
  qt::EnsureApplication();
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "alone");
    std::mt19937 random(batched ? 75 : 74);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    FastAndReference pair(QSize(70, 50));
    auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
    QImage fast2(93, 41, QImage::Format_RGB32), reference2(93, 41, QImage::Format_RGB32);
    fast2.fill(Qt::white);
    reference2.fill(Qt::white);
    std::vector<std::vector<TPoint>> shapes;
    for (int round = 0; round < 40; ++round) {
      const bool second = round % 2 == 1;
      onFast.AttachImage(second ? &fast2 : &fast);
      onReference.AttachImage(second ? &reference2 : &reference);
      if (batched) onFast.BeginBatch(), onReference.BeginBatch();
      // The shapes of four rounds (two on each image): runs from the
      // origin, now and then a long walk (more points than the canvas keeps).
      if (round % 4 == 0) shapes.assign(static_cast<std::size_t>(pick(1, 12)), {});
      for (std::vector<TPoint>& shape : shapes) {
        if (!shape.empty()) continue;
        shape = StraightRun(random, 0, 0);
        if (pick(0, 9) == 0) {
          // Along a row and a column in turn.
          for (int k = static_cast<int>(shape.size()); k < 40; ++k) {
            const int step = pick(-2, 2);
            shape.push_back(k % 2 ? TPoint{shape.back().X + step, shape.back().Y} : TPoint{shape.back().X, shape.back().Y + step});
          }
        }
      }
      const QImage& image = second ? fast2 : fast;
      for (int i = 0; i < 500; ++i) {
        const std::vector<TPoint>& shape = shapes[static_cast<std::size_t>(pick(0, static_cast<int>(shapes.size()) - 1))];
        const int x = pick(-8, image.width() + 8), y = pick(-8, image.height() + 8);
        std::vector<TPoint> p;
        for (const TPoint& q : shape) p.push_back(TPoint{x + q.X, y + q.Y});
        const TRect box = BoxOf(p);
        const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
        const bool withBox = pick(0, 1) == 1;
        for (qt::QtCanvas* cv : {&onFast, &onReference}) {
          qt::QtCanvas::Shortcuts = cv == &onFast;
          cv->Pen = TPen{colour, 1, psSolid, pmCopy};
          if (cv == &onFast && withBox) cv->PolylineInBox(p, box);
          else cv->Polyline(p);
        }
        qt::QtCanvas::Shortcuts = true;
        if (!batched) {
          ASSERT_EQ(Difference(second ? fast2 : fast, second ? reference2 : reference), "same")
              << "round " << round << " step " << i;
        }
      }
      if (batched) onFast.EndBatch(), onReference.EndBatch();
      ASSERT_EQ(Difference(fast, reference), "same") << "round " << round;
      ASSERT_EQ(Difference(fast2, reference2), "same") << "round " << round;
    }
    EXPECT_EQ(fastChanges, referenceChanges);
  }
}

// Pies and chords of every small size whose first radial point lies in and
// around the row of the centre and beside its column (the plan's dots have
// it level with the centre on the right, and the second radial point the
// same), the second the same point, another on its ray or elsewhere, with
// the pens and brushes the stamps take and others, well inside the image and
// by its edges: the same pixels as the painter's.
TEST(QtCanvasShortcuts, PiesAndChordsWithARadialNearTheCentresRowAreThePaintersOwn) {
  qt::EnsureApplication();
  std::mt19937 random(73);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  FastAndReference pair(QSize(40, 40));
  auto& [fast, reference, onFast, onReference, fastChanges, referenceChanges] = pair;
  onFast.AttachImage(&fast);
  onReference.AttachImage(&reference);
  for (int w = 1; w <= 12; ++w) {
    for (int h = 1; h <= 12; ++h) {
      for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " " + std::to_string(k));
        fast.fill(Qt::white);
        reference.fill(Qt::white);
        const int x = pick(0, 9) == 0 ? pick(-4, 38) : pick(6, 20), y = pick(0, 9) == 0 ? pick(-4, 38) : pick(6, 20);
        // Twice the centre is 2x + w - 1 (the box of w pixels spans w - 1):
        // the radial point on the centre's row or one off, on its column or
        // beside it, or further right.
        const int row = pick(0, 1) == 0 ? (2 * y + h - 1) / 2 : (2 * y + h - 1) / 2 + pick(-1, 1);
        const int column = (2 * x + w - 1) / 2 + (pick(0, 2) == 0 ? pick(-1, 1) : pick(1, 6));
        const int second = pick(0, 3);
        const int column4 = second == 0 ? pick(x - 3, x + w + 3) : second == 1 ? column + pick(1, 4) : column;
        const int row4 = second == 0 ? pick(y - 3, y + h + 3) : row;
        const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
        TPen pen{colour, pick(0, 1), pick(0, 5) == 0 ? psClear : psSolid, pick(0, 5) == 0 ? pmXor : pmCopy};
        if (pick(0, 9) == 0) pen.Width = 2;
        const TBrush brush{pick(0, 1) ? colour : clNavy, pick(0, 5) == 0 ? bsClear : bsSolid};
        const bool pie = pick(0, 1) == 1;
        for (qt::QtCanvas* cv : {&onFast, &onReference}) {
          qt::QtCanvas::Shortcuts = cv == &onFast;
          cv->Pen = pen;
          cv->Brush = brush;
          if (pie) cv->Pie(x, y, x + w, y + h, column, row, column4, row4);
          else cv->Chord(x, y, x + w, y + h, column, row, column4, row4);
        }
        qt::QtCanvas::Shortcuts = true;
        ASSERT_EQ(Difference(fast, reference), "same") << (pie ? "pie" : "chord") << " at " << x << "," << y
                                                        << " radials " << column << "," << row << " " << column4 << "," << row4;
      }
    }
  }
  EXPECT_EQ(fastChanges, referenceChanges);
}

}  // namespace
}  // namespace vorn::platform::gfx
