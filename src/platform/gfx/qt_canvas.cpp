#include "platform/gfx/qt_canvas.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/gfx/qt_bridge.h"

namespace vorn::platform::gfx::qt {

namespace {

// Device pixel of a logical point in plain pixels (MM_TEXT): one shift, as
// TCanvas::LPtoDP gives it, less the origin of the image.
QPoint Shifted(int x, int y, TPoint window, TPoint viewport, QPoint origin) {
  return QPoint(static_cast<int>(static_cast<long long>(x - window.X) + viewport.X) - origin.x(),
                static_cast<int>(static_cast<long long>(y - window.Y) + viewport.Y) - origin.y());
}

}  // namespace

// The painter of one canvas call: the open painter of a printer page or
// widget (its state saved and restored around the call), the painter held
// for a batch, or one begun on the image for this call alone. `changesMore`:
// the call changes more of the painter than the pen, brush and raster
// operation that every call sets (a transform, a clip, a font), which a
// held painter gets undone after the call.
class QtCanvas::Scope {
 public:
  Scope(QtCanvas& canvas, bool changesMore = false) {
    if (canvas.painter_) {
      canvas.painterUsed_ = true;
      painter_ = canvas.painter_;
      painter_->save();
      saved_ = true;
    } else if (canvas.image_ && !canvas.image_->isNull()) {
      if (canvas.batchDepth_ > 0) {
        if (!canvas.held_) {
          canvas.held_ = std::make_unique<QPainter>(canvas.image_);
          canvas.held_->setRenderHint(QPainter::Antialiasing, false);
          canvas.appliedValid_ = false;
        }
        painter_ = canvas.held_.get();
        held_ = true;
        if (changesMore) {
          painter_->save();
          saved_ = true;
        }
        return;
      }
      own_.emplace(canvas.image_);
      painter_ = &*own_;
    }
    if (painter_) painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  ~Scope() {
    if (own_) {
      own_->end();
    } else if (saved_) {
      painter_->restore();
    }
  }
  QPainter* get() const { return painter_; }
  // Pen, brush and raster operation set in this scope stay for the next call.
  bool Keeps() const { return held_ && !saved_; }

 private:
  std::optional<QPainter> own_;
  QPainter* painter_ = nullptr;
  bool held_ = false;
  bool saved_ = false;
};

bool QtCanvas::Shortcuts = true;

inline quint32 QtCanvas::TRgbOf::Of(TColor color) {
  if (color != Color) {
    Color = color;
    Rgb = ToOpaqueRgb(color);
  }
  return Rgb;
}

QtCanvas::QtCanvas(int pixelsPerInch) { SetPixelsPerInch(pixelsPerInch); }
QtCanvas::~QtCanvas() { EndHeld(); }

void QtCanvas::BeginBatch() { ++batchDepth_; }

void QtCanvas::EndBatch() {
  if (batchDepth_ > 0 && --batchDepth_ == 0) EndHeld();
}

void QtCanvas::EndHeld() {
  onImageKept_ = false;
  keptBits_ = nullptr;
  if (!held_) return;
  held_->end();
  held_.reset();
  appliedValid_ = false;
}

void QtCanvas::AttachImage(QImage* image, QPoint origin) {
  EndHeld();
  fontInUse_.Metrics.reset();
  image_ = image;
  painter_ = nullptr;
  origin_ = origin;
}

void QtCanvas::AttachPainter(QPainter* painter, QPoint origin) {
  EndHeld();
  fontInUse_.Metrics.reset();
  painter_ = painter;
  painterUsed_ = false;
  image_ = nullptr;
  origin_ = origin;
}

void QtCanvas::Detach() {
  EndHeld();
  fontInUse_.Metrics.reset();
  painter_ = nullptr;
  image_ = nullptr;
}

inline QPoint QtCanvas::Device(int x, int y) const {
  if (Shortcuts && MapMode() == MM_TEXT) return Shifted(x, y, WindowOrg(), ViewportOrg(), origin_);
  TPoint d = LPtoDP(TPoint{x, y});
  return QPoint(d.X, d.Y) - origin_;
}

inline QtCanvas::TPlainShift QtCanvas::PlainShift() const {
  return TPlainShift{static_cast<unsigned>(ViewportOrg().X) - static_cast<unsigned>(WindowOrg().X) -
                         static_cast<unsigned>(origin_.x()),
                     static_cast<unsigned>(ViewportOrg().Y) - static_cast<unsigned>(WindowOrg().Y) -
                         static_cast<unsigned>(origin_.y())};
}

inline QRect QtCanvas::DeviceRect(int x1, int y1, int x2, int y2) const {
  QPoint a = Device(x1, y1);
  QPoint b = Device(x2, y2);
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

void QtCanvas::DevicePoints(const std::vector<TPoint>& points, QRect& box) {
  points_.resize(points.size());
  QPoint* out = points_.data();
  // Plain pixels: one shift for every point, as Device gives it; the box
  // grows point by point (the runs are short: a loop of its own costs more).
  const bool plain = Shortcuts && MapMode() == MM_TEXT;
  const TPoint w = WindowOrg(), v = ViewportOrg();
  int left = std::numeric_limits<int>::max(), top = left;
  int right = std::numeric_limits<int>::min(), bottom = right;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint& p = points[i];
    const QPoint q = plain ? Shifted(p.X, p.Y, w, v, origin_) : Device(p.X, p.Y);
    out[i] = q;
    left = std::min(left, q.x());
    right = std::max(right, q.x());
    top = std::min(top, q.y());
    bottom = std::max(bottom, q.y());
  }
  box = QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pen reaches at most half its width beyond the shape's outline (round
// caps and joins); two more pixels cover every rounding of the rasteriser.
inline bool QtCanvas::Misses(const TOnImage& on, int left, int top, int right, int bottom) const {
  if (!Shortcuts || !on.Alone) return false;
  const long long reach = DevicePenWidth() + 2;
  return static_cast<long long>(right) + reach < 0 || static_cast<long long>(bottom) + reach < 0 ||
         static_cast<long long>(left) - reach >= on.Width || static_cast<long long>(top) - reach >= on.Height;
}

inline void QtCanvas::Changed() {
  if (image_ && changed_) changed_();
}

namespace {

QPainter::CompositionMode ModeFor(TPenMode mode) {
  switch (mode) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

Qt::BrushStyle BrushStyleFor(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

}  // namespace

// Sets pen, brush and raster operation for one call; false when nothing is
// to be drawn. A painter held for a batch keeps them from the call before:
// they are set again only when the canvas's pen, brush or scale differ.
bool QtCanvas::Setup(const Scope& s, Use use) {
  if (Pen.Mode == pmNop && use != Use::Text) return false;
  if (!s.Keeps()) {
    SetupPainter(*s.get(), use);
    return true;
  }
  const TApplied now{use, Pen, Brush, ScaleX(), penScale_};
  const auto same = [](const TApplied& a, const TApplied& b) {
    return a.ForUse == b.ForUse && a.Pen.Color == b.Pen.Color && a.Pen.Width == b.Pen.Width &&
           a.Pen.Style == b.Pen.Style && a.Pen.Mode == b.Pen.Mode && a.Brush.Color == b.Brush.Color &&
           a.Brush.Style == b.Brush.Style && a.Scale == b.Scale && a.PenScale == b.PenScale;
  };
  if (appliedValid_ && same(applied_, now)) return true;
  SetupPainter(*s.get(), use);
  applied_ = now;
  appliedValid_ = true;
  return true;
}

void QtCanvas::SetupPainter(QPainter& p, Use use) const {
  QColor penColor = ToQColor(Pen.Color);
  QColor brushColor = ToQColor(Brush.Color);
  if (Pen.Mode == pmBlack) penColor = brushColor = Qt::black;
  if (Pen.Mode == pmWhite) penColor = brushColor = Qt::white;
  bool raster = image_ != nullptr || (painter_ && painter_->device() &&
                                      painter_->device()->devType() == QInternal::Image);
  p.setCompositionMode(use == Use::Text || !raster ? QPainter::CompositionMode_SourceOver
                                                   : ModeFor(Pen.Mode));
  if (use == Use::Shape && Pen.Style != psClear) {
    const int width = std::max(1, static_cast<int>(DevicePenWidth()));
    QPen pen(penColor);
    // One pixel wide is a cosmetic pen: the fast path, dotted lines included.
    pen.setWidth(width == 1 ? 0 : width);
    pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    switch (Pen.Style) {
      case psDash: pen.setStyle(Qt::DashLine); break;
      case psDot: pen.setDashPattern({1.0, 1.0}); break;
      case psDashDot: pen.setStyle(Qt::DashDotLine); break;
      case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
      default: pen.setStyle(Qt::SolidLine); break;
    }
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (use == Use::Shape || use == Use::Fill) {
    QBrush brush(brushColor, BrushStyleFor(Brush.Style));
    p.setBrush(brush);
  }
}

inline long QtCanvas::DevicePenWidth() const {
  return Pen.Width <= 1 ? 1 : std::max(1L, std::lround(Pen.Width * std::abs(ScaleX()) * penScale_));
}

inline QtCanvas::TOnImage QtCanvas::OnImage() const {
  // In a batch the attached image keeps its size and format (nothing else
  // draws on it, and attaching another ends the batch's hold): it is read at
  // the first call and kept.
  if (onImageKept_) return onImage_;
  TOnImage on;
  if (const QImage* image = OwnImage()) {
    on.Alone = true;
    on.Rgb32 = image->format() == QImage::Format_RGB32;
    on.Width = image->width();
    on.Height = image->height();
  }
  if (batchDepth_ > 0) {
    onImage_ = on;
    onImageKept_ = true;
  }
  return on;
}

inline quint32* QtCanvas::Pixels(qsizetype& stride) {
  if (keptBits_) {
    stride = keptStride_;
    return keptBits_;
  }
  stride = image_->bytesPerLine() / 4;
  quint32* bits = reinterpret_cast<quint32*>(image_->bits());
  // In a batch the image is ours alone: its pixels stay where they are
  // until the batch ends or they are written otherwise.
  if (onImageKept_) {
    keptBits_ = bits;
    keptStride_ = stride;
  }
  return bits;
}

inline qsizetype QtCanvas::Stride() const { return keptBits_ ? keptStride_ : image_->bytesPerLine() / 4; }

inline bool QtCanvas::WellInside(const TOnImage& on, const QRect& r) {
  return !r.isEmpty() && r.left() >= 2 && r.top() >= 2 && r.right() <= on.Width - 3 && r.bottom() <= on.Height - 3;
}

inline bool QtCanvas::DottedOnImage(const TOnImage& on) const {
  return Pen.Style == psDot && Pen.Mode != pmNop && on.Alone && DevicePenWidth() == 1;
}

// Every other pixel from `from` towards `to`, the end pixel left out as a
// Windows pen leaves it, each combined with the pixel below by the pen mode.
void QtCanvas::DottedLine(const TOnImage& on, QPoint from, QPoint to) {
  // Every pen mode as (pixel & keep) ^ flip on the colour's bits.
  const quint32 all = 0xFFFFFFu, pen = ToOpaqueRgb(Pen.Color) & all;
  quint32 keep = 0, flip = pen;
  switch (Pen.Mode) {
    case pmXor: keep = all; break;
    case pmNot: keep = all, flip = all; break;
    case pmNotXor: keep = all, flip = ~pen & all; break;
    case pmNotCopy: flip = ~pen & all; break;
    case pmMerge: keep = ~pen & all; break;
    case pmMask: keep = pen, flip = 0; break;
    case pmBlack: flip = 0; break;
    case pmWhite: flip = all; break;
    default: break;
  }
  int x0 = from.x(), y0 = from.y();
  const int x1 = to.x(), y1 = to.y();
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int w = on.Width, h = on.Height;
  quint32* bits = nullptr;  // taken at the first pixel on the image
  qsizetype stride = 0;
  if (Shortcuts && (dx == 0 || dy == 0)) {
    // Along a row or a column: step n of the line's |from - to| steps is
    // `from` moved n pixels; the even steps on the image are set.
    const bool row = dy == 0;
    const long long steps = row ? dx : -static_cast<long long>(dy), step = row ? sx : sy;
    const long long at = row ? x0 : y0, across = row ? y0 : x0, size = row ? w : h;
    if (steps == 0 || across < 0 || across >= (row ? h : w)) return;
    // The steps whose pixel lies within 0 .. size - 1.
    long long first = step > 0 ? -at : at - (size - 1), last = step > 0 ? size - 1 - at : at;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);
    first += first & 1;
    if (first > last) return;
    bits = Pixels(stride);
    const qsizetype pitch = row ? step : step * stride, base = row ? across * stride + at : at * stride + across;
    for (long long n = first; n <= last; n += 2) {
      quint32& pixel = bits[base + n * pitch];
      pixel = 0xFF000000u | ((pixel & keep) ^ flip);
    }
    return;
  }
  int err = dx + dy;
  for (int n = 0; !(x0 == x1 && y0 == y1); ++n) {
    if ((n & 1) == 0 && x0 >= 0 && y0 >= 0 && x0 < w && y0 < h) {
      if (!bits) bits = Pixels(stride);
      quint32& pixel = bits[y0 * stride + x0];
      pixel = 0xFF000000u | ((pixel & keep) ^ flip);
    }
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

inline bool QtCanvas::PlainPenOnImage(const TOnImage& on) const {
  return Shortcuts && Pen.Style == psSolid && Pen.Mode == pmCopy && on.Alone && on.Rgb32 && DevicePenWidth() == 1;
}

namespace {

// `count` pixels from `first` along a row, or down a column of `stride` pixels a row.
inline void FillRow(quint32* first, qsizetype count, quint32 colour) { std::fill_n(first, count, colour); }
inline void FillColumn(quint32* first, qsizetype count, qsizetype stride, quint32 colour) {
  for (; count > 0; --count, first += stride) *first = colour;
}

// A point as one word: x in the low half, y in the high.
template <class Point>
inline std::uint64_t PointWord(const Point* p) {
  static_assert(sizeof(Point) == sizeof(std::uint64_t) && std::is_trivially_copyable_v<Point>);
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The step from point word b to a along x and along y (small: both lie on the image).
inline int Along(std::uint64_t a, std::uint64_t b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int Across(std::uint64_t a, std::uint64_t b) {
  return static_cast<int>(static_cast<std::uint32_t>(a >> 32) - static_cast<std::uint32_t>(b >> 32));
}

// Sets the pixels at `offsets` from `bits`, four at a step (a stamp or a run sets a few dozen).
[[gnu::always_inline]] inline void SetAt(quint32* bits, const std::vector<qsizetype>& offsets, quint32 colour) {
  const qsizetype* o = offsets.data();
  const std::size_t n = offsets.size();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    bits[o[i]] = colour;
    bits[o[i + 1]] = colour;
    bits[o[i + 2]] = colour;
    bits[o[i + 3]] = colour;
  }
  for (; i < n; ++i) bits[o[i]] = colour;
}

// The pixels a cosmetic pen with flat caps gives a run of rows and columns
// well inside the image: each segment from its lower to its higher end, that
// end left out, segments without length passed over; every point between
// two segments (a corner, a turn back or a point on the way), and the first
// point of a closed run; as offsets from the first point's pixel on an image
// of `stride` pixels a row, each once, in order. False for runs with a
// slanting segment and the runs below, which are left to the painter.
//
// The points are compared with one another only by their differences, which
// the shift to device pixels leaves as they are: what is drawn depends on
// the run's shape alone, wherever it lies well inside the image.
template <class Point>
bool RunPixels(const Point* points, std::size_t count, qsizetype stride, std::vector<qsizetype>& offsets) {
  offsets.clear();
  const auto word = [points](std::size_t i) { return PointWord(points + i); };
  const std::uint64_t first = word(0);
  // A segment slants where both halves differ. (A point given twice in a
  // row makes a segment without length, which does not slant: the points
  // are taken as given.)
  std::uint64_t v = first;
  for (std::size_t i = 1; i < count; ++i) {
    const std::uint64_t p = word(i), d = p ^ v;
    if (static_cast<std::uint32_t>(d) != 0 && (d >> 32) != 0) return false;
    v = p;
  }
  // The run's last three points with each point given twice in a row taken
  // once (v the last, u and w before it), and how many of them there are.
  const bool endsTwice = word(count - 2) == v;
  std::size_t j = count - 1;
  while (j > 0 && word(j - 1) == v) --j;
  std::uint64_t u = 0, w = 0;
  int n = 1;
  if (j > 0) {
    u = word(j - 1);
    n = 2;
    while (--j > 0 && word(j - 1) == u) {
    }
    if (j > 0) {
      w = word(j - 1);
      n = 3;
    }
  }
  const bool closed = n >= 3 && first == v;
  // The last step, from u to v.
  const int vx = Along(v, u), vy = Across(v, u);
  // The painter sets the first point of a closed run; of one whose last
  // point is given twice (a member's outline without width) only where its
  // last step went towards the lower end. Where that step of one pixel went
  // towards the higher end it sets the point or not by the steps before:
  // such runs are left to it.
  const bool lastDown = closed && (vx < 0 || vy < 0);
  const bool lastOne = std::abs(vx) + std::abs(vy) == 1;
  if (closed && endsTwice && !lastDown && lastOne) return false;
  const bool setsFirst = closed && (!endsTwice || lastDown);
  // The painter also sets the end pixel of an open run's last step of one
  // pixel that turns off the step before it (where that step went towards
  // the lower end): such runs are left to it.
  if (n >= 3 && !closed && lastOne && (Along(u, w) == 0) != (vx == 0)) return false;
  // Each segment, and the point it starts from where that lies between two
  // segments (the first point of a closed run too, as above): one span of
  // a row or a column from the lower end to the higher, the start point
  // within it or added at its end.
  qsizetype at = 0;
  int withStart = setsFirst ? 1 : 0;
  std::uint64_t from = first;
  for (std::size_t i = 1; i < count; ++i) {
    const std::uint64_t to = word(i);
    if (to == from) continue;
    const int across = Across(to, from);
    const int d = across == 0 ? Along(to, from) : across;
    const qsizetype pitch = across == 0 ? 1 : stride;
    const int lowest = d > 0 ? 0 : d, length = d > 0 ? d : -d + withStart;
    for (int k = 0; k < length; ++k) offsets.push_back(at + (lowest + k) * pitch);
    at += d * pitch;
    withStart = 1;
    from = to;
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  return true;
}

inline bool WellInsidePoint(QPoint p, int w, int h) { return p.x() >= 2 && p.y() >= 2 && p.x() <= w - 3 && p.y() <= h - 3; }

}  // namespace

namespace {

// The run's points have the shape's steps from the first.
template <class Point>
inline bool SameShape(const std::vector<std::uint64_t>& steps, const Point* points, std::size_t count) {
  if (steps.size() != count - 1) return false;
  const std::uint64_t first = PointWord(points);
  for (std::size_t i = 1; i < count; ++i) {
    if (PointWord(points + i) - first != steps[i - 1]) return false;
  }
  return true;
}

}  // namespace

template <class Point>
inline const QtCanvas::TRunShape& QtCanvas::RunShape(const Point* points, std::size_t count, qsizetype stride) {
  // The plan's outlines come a few shapes at a time, in turn: the two found
  // last are tried first.
  if (stride == runShapesStride_) {
    for (const std::size_t i : {lastRunShape_, previousRunShape_}) {
      if (i < runShapes_.size() && SameShape(runShapes_[i].Steps, points, count)) {
        if (i != lastRunShape_) {
          previousRunShape_ = lastRunShape_;
          lastRunShape_ = i;
        }
        return runShapes_[i];
      }
    }
  }
  return OtherRunShape(points, count, stride);
}

template <class Point>
const QtCanvas::TRunShape& QtCanvas::OtherRunShape(const Point* points, std::size_t count, qsizetype stride) {
  if (stride != runShapesStride_) {
    runShapes_.clear();
    runShapesStride_ = stride;
  }
  previousRunShape_ = lastRunShape_;
  for (std::size_t i = 0; i < runShapes_.size(); ++i) {
    if (SameShape(runShapes_[i].Steps, points, count)) {
      lastRunShape_ = i;
      return runShapes_[i];
    }
  }
  // A new shape, kept in place of the one kept longest ago (a long run is
  // worked out each time it comes).
  TRunShape* shape = &otherRunShape_;
  if (count <= kKeptRunPoints) {
    if (runShapes_.size() < kKeptRunShapes) {
      runShapes_.emplace_back();
      lastRunShape_ = runShapes_.size() - 1;
    } else {
      lastRunShape_ = nextRunShape_;
      nextRunShape_ = (nextRunShape_ + 1) % kKeptRunShapes;
    }
    shape = &runShapes_[lastRunShape_];
  }
  const std::uint64_t first = PointWord(points);
  shape->Steps.clear();
  for (std::size_t i = 1; i < count; ++i) shape->Steps.push_back(PointWord(points + i) - first);
  shape->Draws = RunPixels(points, count, stride, shape->Offsets);
  return *shape;
}

// A run of rows and columns well inside the image as RunPixels gives it.
template <class Point>
bool QtCanvas::StraightRuns(const TOnImage& on, const Point* points, std::size_t count, unsigned dx, unsigned dy,
                            bool wellInside) {
  const std::uint64_t first = PointWord(points);
  if (!wellInside) {
    // The box of the points lies well inside where every point does: x in
    // 2 .. width - 3, told by one unsigned comparison (x - 2 passes below
    // zero to the top of the range), y likewise.
    if (on.Width < 5 || on.Height < 5) return false;
    const std::uint32_t spanX = static_cast<std::uint32_t>(on.Width - 5), spanY = static_cast<std::uint32_t>(on.Height - 5);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t p = PointWord(points + i);
      if (static_cast<std::uint32_t>(p) + dx - 2 > spanX || static_cast<std::uint32_t>(p >> 32) + dy - 2 > spanY) {
        return false;
      }
    }
  }
  const TRunShape& shape = RunShape(points, count, Stride());
  if (!shape.Draws) return false;
  qsizetype stride = 0;
  quint32* const bits = Pixels(stride);
  const int x0 = static_cast<int>(static_cast<std::uint32_t>(first) + dx);
  const int y0 = static_cast<int>(static_cast<std::uint32_t>(first >> 32) + dy);
  SetAt(bits + y0 * stride + x0, shape.Offsets, penRgb_.Of(Pen.Color));
  return true;
}

inline bool QtCanvas::StraightLine(const TOnImage& on, QPoint a, QPoint b) {
  if (a.x() != b.x() && a.y() != b.y()) return false;
  if (!WellInsidePoint(a, on.Width, on.Height) || !WellInsidePoint(b, on.Width, on.Height)) return false;
  qsizetype stride = 0;
  quint32* const bits = Pixels(stride);
  const quint32 colour = penRgb_.Of(Pen.Color);
  // From the lower end to the higher, that end left out; a line without
  // length is its one pixel, as the painter draws it.
  if (a.y() == b.y()) {
    const int from = std::min(a.x(), b.x()), length = std::abs(b.x() - a.x());
    FillRow(bits + a.y() * stride + from, std::max(length, 1), colour);
  } else {
    const int from = std::min(a.y(), b.y()), length = std::abs(b.y() - a.y());
    FillColumn(bits + from * stride + a.x(), length, stride, colour);
  }
  return true;
}

void QtCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos();
  SetPenPos(TPoint{x, y});
  QPoint a, b;
  if (Shortcuts && MapMode() == MM_TEXT) {
    // Device's shift, worked out once for the two points.
    const TPlainShift shift = PlainShift();
    a = shift(from.X, from.Y);
    b = shift(x, y);
  } else {
    a = Device(from.X, from.Y);
    b = Device(x, y);
  }
  const TOnImage on = OnImage();
  // (Well inside the image a line does not miss it.)
  if (PlainPenOnImage(on) && StraightLine(on, a, b)) {
    Changed();
    return;
  }
  LineOtherwise(on, a, b);
}

void QtCanvas::LineOtherwise(const TOnImage& on, QPoint a, QPoint b) {
  if (Misses(on, std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()))) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  if (DottedOnImage(on)) {
    DottedLine(on, a, b);
    Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  s.get()->drawLine(a, b);
  Changed();
}

void QtCanvas::Polyline(const std::vector<TPoint>& points) { DrawPolyline(points, nullptr); }

void QtCanvas::PolylineInBox(const std::vector<TPoint>& points, const TRect& box) {
  // The plan's outlines: a plain pen, the box shifted as Device shifts
  // every point well inside the image, so that every point lies there too.
  if (points.size() >= 2 && MapMode() == MM_TEXT) {
    const TOnImage on = OnImage();
    const long long dx = static_cast<long long>(ViewportOrg().X) - WindowOrg().X - origin_.x();
    const long long dy = static_cast<long long>(ViewportOrg().Y) - WindowOrg().Y - origin_.y();
    const long long left = box.Left + dx, top = box.Top + dy, right = box.Right + dx, bottom = box.Bottom + dy;
    if (left >= 2 && top >= 2 && right <= on.Width - 3 && bottom <= on.Height - 3 && left <= right && top <= bottom &&
        PlainPenOnImage(on) &&
        StraightRuns(on, points.data(), points.size(), static_cast<unsigned>(dx), static_cast<unsigned>(dy), true)) {
      Changed();
      return;
    }
  }
  DrawPolyline(points, &box);
}

void QtCanvas::DrawPolyline(const std::vector<TPoint>& points, const TRect* box) {
  if (points.size() < 2) return;
  const TOnImage on = OnImage();
  const bool plain = MapMode() == MM_TEXT;
  if (plain) {
    // Device shifts every point alike.
    const long long dx = static_cast<long long>(ViewportOrg().X) - WindowOrg().X - origin_.x();
    const long long dy = static_cast<long long>(ViewportOrg().Y) - WindowOrg().Y - origin_.y();
    bool wellInside = false;
    if (box) {
      // Where none of the points passes the ends of an int that way, their
      // device box is the box shifted: it may miss the image, or lie well
      // inside it (then so does every point).
      const long long left = box->Left + dx, top = box->Top + dy, right = box->Right + dx, bottom = box->Bottom + dy;
      const long long least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
      if (left >= least && top >= least && right <= most && bottom <= most) {
        if (Misses(on, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom))) {
          if (Pen.Mode != pmNop) Changed();
          return;
        }
        wellInside = left <= right && top <= bottom && left >= 2 && top >= 2 && right <= on.Width - 3 &&
                     bottom <= on.Height - 3;
      }
    }
    if (PlainPenOnImage(on)) {
      // A run of rows and columns well inside the image (which it then does
      // not miss) from the points as given, each shifted as Device shifts it.
      if (StraightRuns(on, points.data(), points.size(), static_cast<unsigned>(dx), static_cast<unsigned>(dy),
                       wellInside)) {
        Changed();
        return;
      }
    }
  }
  QRect devBox;
  DevicePoints(points, devBox);
  if (Misses(on, devBox)) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  if (DottedOnImage(on)) {
    for (std::size_t i = 1; i < points_.size(); ++i) DottedLine(on, points_[i - 1], points_[i]);
    Changed();
    return;
  }
  if (!plain && PlainPenOnImage(on) &&
      StraightRuns(on, points_.data(), points_.size(), 0, 0, false)) {
    Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  s.get()->drawPolyline(points_.data(), static_cast<int>(points_.size()));
  Changed();
}

void QtCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  QRect box;
  DevicePoints(points, box);
  if (Misses(OnImage(), box)) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  s.get()->drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::OddEvenFill);
  Changed();
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QRect r = DeviceRect(x1, y1, x2, y2);
  if (r.width() <= 0 || r.height() <= 0) return;
  const TOnImage on = OnImage();
  if (Misses(on, r)) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  if (DottedOnImage(on)) {
    if (Brush.Style != bsClear && r.width() > 2 && r.height() > 2) {
      Scope s(*this);
      if (s.get() && Setup(s, Use::Fill)) s.get()->drawRect(r.adjusted(1, 1, -1, -1));
    }
    QPoint a = r.topLeft(), b = r.topRight(), c = r.bottomRight(), d = r.bottomLeft();
    DottedLine(on, a, b);
    DottedLine(on, b, c);
    DottedLine(on, c, d);
    DottedLine(on, d, a);
    Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  if (Pen.Style == psClear) {
    // Without a pen Windows fills one pixel short of the right and bottom edge.
    s.get()->drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
  } else {
    s.get()->drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
  }
  Changed();
}

void QtCanvas::FillRect(const TRect& rc) {
  if (Brush.Style == bsClear) return;
  Scope s(*this);
  if (!s.get()) return;
  s.get()->setCompositionMode(QPainter::CompositionMode_SourceOver);
  QRect r = DeviceRect(rc.Left, rc.Top, rc.Right, rc.Bottom);
  s.get()->fillRect(r, QBrush(ToQColor(Brush.Color), BrushStyleFor(Brush.Style)));
  appliedValid_ = false;
  Changed();
}

void QtCanvas::FrameRect(const TRect& rc) {
  Scope s(*this);
  if (!s.get()) return;
  s.get()->setCompositionMode(QPainter::CompositionMode_SourceOver);
  appliedValid_ = false;
  QRect r = DeviceRect(rc.Left, rc.Top, rc.Right, rc.Bottom);
  if (r.width() <= 0 || r.height() <= 0) return;
  QPen pen(ToQColor(Brush.Color));
  pen.setWidth(1);
  s.get()->setPen(pen);
  s.get()->setBrush(Qt::NoBrush);
  s.get()->drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
  Changed();
}

namespace {

// A whole ellipse in the box r (right and bottom edge excluded), and for a
// pie its radial at `angle` degrees.
void DrawWhole(QPainter& p, const QRect& r, bool radial, double angle) {
  p.drawEllipse(QRect(r.topLeft(), QSize(std::max(0, r.width() - 1), std::max(0, r.height() - 1))));
  if (radial) {
    const QRectF box(r.left(), r.top(), std::max(0, r.width() - 1), std::max(0, r.height() - 1));
    const QPointF c = box.center();
    const double rx = box.width() / 2.0, ry = box.height() / 2.0;
    const double a = angle * M_PI / 180.0;
    p.drawLine(c, QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)));
  }
}

}  // namespace

QtCanvas::TStamp* QtCanvas::NewStamp(const QRect& r, bool radial, double angle, bool pen, bool brush) {
  // Drawn as the canvas draws it over two backgrounds: a pixel the shape
  // sets holds the pen's or the brush's colour on both.
  const QRgb penColour = 0xFF102030u, brushColour = 0xFF405060u;
  QImage on[2] = {QImage(r.width() + 8, r.height() + 8, QImage::Format_RGB32),
                  QImage(r.width() + 8, r.height() + 8, QImage::Format_RGB32)};
  on[0].fill(QColor::fromRgb(0xFF708090u));
  on[1].fill(QColor::fromRgb(0xFFA0B0C0u));
  for (QImage& image : on) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (pen) {
      QPen qpen(QColor::fromRgb(penColour));
      qpen.setWidth(0);
      qpen.setCapStyle(Qt::FlatCap);
      qpen.setJoinStyle(Qt::MiterJoin);
      qpen.setStyle(Qt::SolidLine);
      p.setPen(qpen);
    } else {
      p.setPen(Qt::NoPen);
    }
    p.setBrush(QBrush(QColor::fromRgb(brushColour), brush ? Qt::SolidPattern : Qt::NoBrush));
    DrawWhole(p, QRect(QPoint(4, 4), r.size()), radial, angle);
  }
  if (stamps_.size() >= 16) stamps_.clear();
  TStamp t{r.size(), radial, pen, brush, {}, {}, 0, {}, {}};
  for (int y = 0; y < on[0].height(); ++y) {
    for (int x = 0; x < on[0].width(); ++x) {
      const QRgb a = on[0].pixel(x, y), b = on[1].pixel(x, y);
      if (a != b) continue;
      if (a == penColour) t.PenPixels.emplace_back(x - 4, y - 4);
      else if (a == brushColour) t.BrushPixels.emplace_back(x - 4, y - 4);
      else return nullptr;
    }
  }
  stamps_.push_back(std::move(t));
  lastStamp_ = stamps_.size() - 1;
  return &stamps_.back();
}

bool QtCanvas::StampWhole(const TOnImage& on, const QRect& r, bool radial, double angle) {
  if (!Shortcuts || !on.Alone || !on.Rgb32 || Pen.Mode != pmCopy || (Pen.Style != psSolid && Pen.Style != psClear) ||
      (Brush.Style != bsSolid && Brush.Style != bsClear) || DevicePenWidth() > 1 || r.width() > 32 ||
      r.height() > 32 || (radial && angle != 0.0) || !WellInside(on, r)) {
    return false;
  }
  const bool pen = Pen.Style != psClear, brush = Brush.Style != bsClear;
  const auto fits = [&](const TStamp& t) {
    return t.Size == r.size() && t.Radial == radial && t.Pen == pen && t.Brush == brush;
  };
  // The plan's dots are all of one stamp: the last one used is tried first.
  TStamp* stamp = lastStamp_ < stamps_.size() && fits(stamps_[lastStamp_]) ? &stamps_[lastStamp_] : nullptr;
  for (std::size_t i = 0; !stamp && i < stamps_.size(); ++i) {
    if (fits(stamps_[i])) {
      stamp = &stamps_[i];
      lastStamp_ = i;
    }
  }
  if (!stamp) {
    stamp = NewStamp(r, radial, angle, pen, brush);
    if (!stamp) return false;
  }
  qsizetype stride = 0;
  quint32* bits = Pixels(stride) + r.top() * stride + r.left();
  if (stamp->Stride != stride) {
    const auto offsets = [stride](const std::vector<QPoint>& pixels, std::vector<qsizetype>& out) {
      out.clear();
      for (const QPoint& q : pixels) out.push_back(q.y() * stride + q.x());
    };
    offsets(stamp->BrushPixels, stamp->BrushOffsets);
    offsets(stamp->PenPixels, stamp->PenOffsets);
    stamp->Stride = stride;
  }
  const quint32 penRgb = penRgb_.Of(Pen.Color), brushRgb = brushRgb_.Of(Brush.Color);
  SetAt(bits, stamp->BrushOffsets, brushRgb);
  SetAt(bits, stamp->PenOffsets, penRgb);
  return true;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QRect r = DeviceRect(x1, y1, x2, y2);
  const TOnImage on = OnImage();
  if (Misses(on, r)) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  if (StampWhole(on, r, false, 0.0)) {
    Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  DrawWhole(*s.get(), r, false, 0.0);
  Changed();
}

void QtCanvas::DrawArcKind(ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  QRect r;
  QPoint p3, p4;
  if (Shortcuts && MapMode() == MM_TEXT) {
    // Device's shift, worked out once for the four points.
    const TPlainShift shifted = PlainShift();
    const QPoint a = shifted(x1, y1), b = shifted(x2, y2);
    r = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
              QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    p3 = shifted(x3, y3);
    p4 = shifted(x4, y4);
  } else {
    r = DeviceRect(x1, y1, x2, y2);
    p3 = Device(x3, y3);
    p4 = Device(x4, y4);
  }
  const int boxWidth = std::max(0, r.width() - 1), boxHeight = std::max(0, r.height() - 1);
  if (boxWidth <= 0 || boxHeight <= 0) return;
  // Every point of the arc, the chord and the radials lies within the box.
  const TOnImage on = OnImage();
  if (Misses(on, r)) {
    if (Pen.Mode != pmNop) Changed();
    return;
  }
  // A whole pie or chord whose radials both pass through one point level
  // with the centre on its right (the plan's dots): its angle is -0 (as
  // ArcOtherwise finds), told in whole numbers (twice the centre is).
  const bool stampTried = Shortcuts && kind != ArcKind::Arc && p4 == p3 &&
                          2 * static_cast<long long>(p3.y()) == 2 * static_cast<long long>(r.top()) + boxHeight &&
                          2 * static_cast<long long>(p3.x()) > 2 * static_cast<long long>(r.left()) + boxWidth;
  if (stampTried && StampWhole(on, r, kind == ArcKind::Pie, -0.0)) {
    Changed();
    return;
  }
  ArcOtherwise(kind, on, r, p3, p4, stampTried);
}

void QtCanvas::ArcOtherwise(ArcKind kind, const TOnImage& on, const QRect& r, QPoint p3, QPoint p4, bool stampTried) {
  const int boxWidth = std::max(0, r.width() - 1), boxHeight = std::max(0, r.height() - 1);
  const QRectF box(r.left(), r.top(), boxWidth, boxHeight);
  QPointF c = box.center();
  double rx = box.width() / 2.0;
  double ry = box.height() / 2.0;
  // Angles on the ellipse, counter-clockwise as seen on the y-down device.
  // A radial point level with the centre on its right (the plan's dots) is
  // at the angle atan2 gives -0 / x: -0.
  const bool right = Shortcuts && p3.y() == c.y() && p3.x() > c.x();
  double a3 = right ? -0.0 : std::atan2(-(p3.y() - c.y()) / ry, (p3.x() - c.x()) / rx) * 180.0 / M_PI;
  // Coinciding radial points (a whole pie, the plan's dots) have the one angle.
  double a4 = p4 == p3 ? a3 : std::atan2(-(p4.y() - c.y()) / ry, (p4.x() - c.x()) / rx) * 180.0 / M_PI;
  // Coinciding radials close the whole ellipse: it fills as Ellipse does
  // (a 4 x 4 dot is a disc, not a 3 x 3 pie with a tail); a pie also draws
  // its radial, which lies inside the fill.
  const bool whole = kind != ArcKind::Arc && a3 == a4;
  if (whole && !stampTried && StampWhole(on, r, kind == ArcKind::Pie, a3)) {
    Changed();
    return;
  }
  Scope s(*this);
  if (!s.get() || !Setup(s, Use::Shape)) return;
  if (whole) {
    DrawWhole(*s.get(), r, kind == ArcKind::Pie, a3);
    Changed();
    return;
  }
  double span = a4 - a3;
  while (span <= 0.0) span += 360.0;
  while (span > 360.0) span -= 360.0;
  const int start16 = static_cast<int>(std::lround(a3 * 16.0));
  int span16 = static_cast<int>(std::lround(span * 16.0));
  if (span16 <= 0) span16 = 360 * 16;
  switch (kind) {
    case ArcKind::Arc: s.get()->drawArc(box, start16, span16); break;
    case ArcKind::Pie: s.get()->drawPie(box, start16, span16); break;
    case ArcKind::Chord: s.get()->drawChord(box, start16, span16); break;
  }
  Changed();
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcKind(ArcKind::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcKind(ArcKind::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcKind(ArcKind::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {

QPaintDevice* MetricsDevice(QImage* image, QPainter* painter) {
  if (painter && painter->device()) return painter->device();
  return image;
}

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += s[i];
    }
  }
  return lines;
}

}  // namespace

const QtCanvas::TFontInUse& QtCanvas::FontInUse() {
  QPaintDevice* dev = MetricsDevice(image_, painter_);
  const double scaleY = ScaleY();
  TFontInUse& u = fontInUse_;
  const bool same = u.Metrics && u.Device == dev && u.ScaleY == scaleY && u.Font.Name == Font.Name &&
                    u.Font.Style == Font.Style && u.Font.Height == Font.Height && u.Font.Weight == Font.Weight &&
                    u.Font.Pitch == Font.Pitch;
  if (same) return u;
  u.Font = Font;
  u.ScaleY = scaleY;
  u.Device = dev;
  u.Q = MakeQFont(Font, scaleY);
  u.Metrics.emplace(dev ? QFontMetricsF(u.Q, dev) : QFontMetricsF(u.Q));
  return u;
}

TSize QtCanvas::TextExtent(const std::string& text) {
  SyncFontResolution();
  const QFontMetricsF& fm = *FontInUse().Metrics;
  double w = fm.horizontalAdvance(ToQString(text));
  double h = fm.ascent() + fm.descent();
  return TSize{static_cast<int>(std::lround(w / std::abs(ScaleX()))),
               static_cast<int>(std::lround(h / std::abs(ScaleY())))};
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  SyncFontResolution();
  Scope s(*this, true);
  QPainter* p = s.get();
  if (!p) return;
  Setup(s, Use::Text);
  const TFontInUse& font = FontInUse();
  p->setFont(font.Q);
  const QFontMetricsF& fm = *font.Metrics;
  QString qs = ToQString(text);
  p->translate(Device(x, y));
  p->rotate(-Font.Escapement / 10.0);
  if (Brush.Style == bsSolid)
    p->fillRect(QRectF(0, 0, fm.horizontalAdvance(qs), fm.ascent() + fm.descent()), ToQColor(Brush.Color));
  p->setPen(ToQColor(Font.Color));
  p->drawText(QPointF(0, fm.ascent()), qs);
  Changed();
}

void QtCanvas::TextRect(const TRect& rc, int x, int y, const std::string& text) {
  SyncFontResolution();
  Scope s(*this, true);
  QPainter* p = s.get();
  if (!p) return;
  Setup(s, Use::Text);
  QRect r = DeviceRect(rc.Left, rc.Top, rc.Right, rc.Bottom);
  p->setClipRect(r, Qt::IntersectClip);
  if (Brush.Style == bsSolid) p->fillRect(r, ToQColor(Brush.Color));
  const TFontInUse& font = FontInUse();
  p->setFont(font.Q);
  const QFontMetricsF& fm = *font.Metrics;
  p->translate(Device(x, y));
  p->rotate(-Font.Escapement / 10.0);
  p->setPen(ToQColor(Font.Color));
  p->drawText(QPointF(0, fm.ascent()), ToQString(text));
  Changed();
}

int QtCanvas::DrawText(const std::string& text, const TRect& rc, unsigned format) {
  SyncFontResolution();
  const TFontInUse& font = FontInUse();
  const QFontMetricsF& fm = *font.Metrics;
  double lineHeight = fm.ascent() + fm.descent();
  std::vector<std::string> lines;
  if (format & DT_SINGLELINE) {
    std::string one;
    for (char c : text)
      if (c != '\r' && c != '\n') one += c;
    lines.push_back(one);
  } else {
    lines = SplitLines(text);
  }
  int logicalHeight = static_cast<int>(lines.size()) * static_cast<int>(std::lround(lineHeight / std::abs(ScaleY())));
  if (format & DT_CALCRECT) return logicalHeight;
  Scope s(*this, true);
  QPainter* p = s.get();
  if (!p) return logicalHeight;
  Setup(s, Use::Text);
  QRect r = DeviceRect(rc.Left, rc.Top, rc.Right, rc.Bottom);
  r.adjust(0, 0, 1, 1);
  if (!(format & DT_NOCLIP)) p->setClipRect(r, Qt::IntersectClip);
  p->setFont(font.Q);
  double top = r.top();
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = r.top() + (r.height() - lineHeight) / 2.0;
    else if (format & DT_BOTTOM) top = r.bottom() + 1 - lineHeight;
  }
  for (const std::string& line : lines) {
    QString qs = ToQString(line);
    double w = fm.horizontalAdvance(qs);
    double left = r.left();
    if (format & DT_CENTER) left = r.left() + (r.width() - w) / 2.0;
    else if (format & DT_RIGHT) left = r.left() + r.width() - w;
    left = std::floor(left);
    double lineTop = std::floor(top);
    if (Brush.Style == bsSolid) p->fillRect(QRectF(left, lineTop, w, lineHeight), ToQColor(Brush.Color));
    p->setPen(ToQColor(Font.Color));
    p->drawText(QPointF(left, lineTop + fm.ascent()), qs);
    top += lineHeight;
  }
  Changed();
  return logicalHeight;
}

bool QtCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  keptBits_ = nullptr;
  if (!image_ || image_->isNull()) return false;
  QPoint start = Device(x, y);
  int w = image_->width();
  int h = image_->height();
  if (start.x() < 0 || start.y() < 0 || start.x() >= w || start.y() >= h) return false;
  QRgb target = ToQColor(color).rgb() & 0xFFFFFF;
  QRgb fill = ToOpaqueRgb(Brush.Color);
  auto pixel = [&](int px, int py) { return image_->pixel(px, py) & 0xFFFFFF; };
  auto inside = [&](int px, int py) {
    QRgb c = pixel(px, py);
    return style == fsBorder ? c != target : c == target;
  };
  if (!inside(start.x(), start.y())) return false;
  if ((fill & 0xFFFFFF) == pixel(start.x(), start.y()) && style == fsSurface) return true;
  std::vector<bool> done(static_cast<std::size_t>(w) * h, false);
  std::vector<QPoint> stack{start};
  while (!stack.empty()) {
    QPoint pt = stack.back();
    stack.pop_back();
    int py = pt.y();
    int lx = pt.x();
    if (done[static_cast<std::size_t>(py) * w + lx] || !inside(lx, py)) continue;
    while (lx > 0 && !done[static_cast<std::size_t>(py) * w + lx - 1] && inside(lx - 1, py)) --lx;
    int rx = lx;
    while (rx < w && !done[static_cast<std::size_t>(py) * w + rx] && inside(rx, py)) {
      done[static_cast<std::size_t>(py) * w + rx] = true;
      ++rx;
    }
    for (int px = lx; px < rx; ++px) {
      image_->setPixel(px, py, fill);
      if (py > 0 && !done[static_cast<std::size_t>(py - 1) * w + px]) stack.emplace_back(px, py - 1);
      if (py + 1 < h && !done[static_cast<std::size_t>(py + 1) * w + px]) stack.emplace_back(px, py + 1);
    }
  }
  Changed();
  return true;
}

TColor QtCanvas::GetPixel(int x, int y) {
  if (!image_) return clNone;
  QPoint d = Device(x, y);
  if (!image_->valid(d)) return clNone;
  return FromQColor(QColor(image_->pixel(d)));
}

void QtCanvas::SetPixel(int x, int y, TColor color) {
  keptBits_ = nullptr;
  if (!image_) return;
  QPoint d = Device(x, y);
  if (!image_->valid(d)) return;
  image_->setPixel(d, ToQColor(color).rgb());
  Changed();
}

const QImage* QtCanvas::OwnImage() const { return image_ && !painter_ && !image_->isNull() ? image_ : nullptr; }

bool QtCanvas::Fits(const TCanvasPixels& pixels) const {
  const QImage* img = OwnImage();
  return img && pixels.Origin == TPoint{origin_.x(), origin_.y()} && pixels.Width == img->width() &&
         pixels.Height == img->height() && pixels.Format == static_cast<int>(img->format()) &&
         pixels.Bytes.size() == static_cast<std::size_t>(img->sizeInBytes());
}

bool QtCanvas::ReadPixels(TCanvasPixels& out) const {
  const QImage* img = OwnImage();
  if (!img) return false;
  out.Origin = TPoint{origin_.x(), origin_.y()};
  out.Width = img->width();
  out.Height = img->height();
  out.Format = static_cast<int>(img->format());
  const uchar* bits = img->constBits();
  out.Bytes.assign(bits, bits + img->sizeInBytes());
  return true;
}

bool QtCanvas::HoldsPixels(const TCanvasPixels& pixels) const {
  return Fits(pixels) && std::memcmp(OwnImage()->constBits(), pixels.Bytes.data(), pixels.Bytes.size()) == 0;
}

bool QtCanvas::WritePixels(const TCanvasPixels& pixels) {
  keptBits_ = nullptr;
  if (!Fits(pixels)) return false;
  std::memcpy(image_->bits(), pixels.Bytes.data(), pixels.Bytes.size());
  Changed();
  return true;
}

}  // namespace vorn::platform::gfx::qt
