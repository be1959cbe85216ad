#pragma once
// The canvas on a Qt paint device: an image (one painter per call, so the
// image can be shown and read between calls) or a painter that stays open
// (a printer page, a widget being painted). Only platform/gfx and platform/ui
// include this header.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx::qt {

class QtCanvas : public TCanvas {
 public:
  explicit QtCanvas(int pixelsPerInch = 96);
  ~QtCanvas() override;

  // Off, every shape goes to the painter (also one that misses the image,
  // a run of rows and columns, a dot), points are mapped one by one, a
  // dot's angle is worked out and a dotted line is stepped pixel by pixel
  // (to compare the two ways).
  static bool Shortcuts;

  // Draws into `image`; device pixel (0, 0) of the image is device point
  // `origin` of the canvas (a paint box keeps only its visible part).
  void AttachImage(QImage* image, QPoint origin = QPoint());
  // Draws through an open painter (printer page, widget paint event).
  void AttachPainter(QPainter* painter, QPoint origin = QPoint());
  // Whether a drawing call reached the painter since it was attached (a
  // print job that drew nothing has no page).
  bool PainterUsed() const { return painterUsed_; }
  void Detach();
  void SetOrigin(QPoint origin) { origin_ = origin; }
  QPoint Origin() const { return origin_; }
  QImage* Image() const { return image_; }
  void SetPixelsPerInchOfDevice(int ppi) { SetPixelsPerInch(ppi); }
  // Device pixels per pen-width unit: a printer finer than the pages were
  // laid out for draws its pens as thick as the coarser device would.
  void SetPenScale(double scale) { penScale_ = scale; }
  // Called after every change of an attached image (a paint box schedules its repaint).
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void PolylineInBox(const std::vector<TPoint>& points, const TRect& box) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const TRect& r, int x, int y, const std::string& text) override;
  int DrawText(const std::string& text, const TRect& r, unsigned format) override;
  TSize TextExtent(const std::string& text) override;
  bool FloodFill(int x, int y, TColor color, TFillStyle style) override;
  TColor GetPixel(int x, int y) override;
  void SetPixel(int x, int y, TColor color) override;
  bool ReadPixels(TCanvasPixels& out) const override;
  bool HoldsPixels(const TCanvasPixels& pixels) const override;
  bool WritePixels(const TCanvasPixels& pixels) override;
  void BeginBatch() override;
  void EndBatch() override;

 private:
  // The attached image, when the canvas draws on one without an open painter.
  const QImage* OwnImage() const;
  bool Fits(const TCanvasPixels& pixels) const;
  class Scope;
  enum class Use { Shape, Fill, Text };
  // What the last Setup gave the painter held for a batch.
  struct TApplied {
    Use ForUse = Use::Text;
    TPen Pen;
    TBrush Brush;
    double Scale = 0.0;
    double PenScale = 0.0;
  };
  enum class ArcKind { Arc, Pie, Chord };

  QPoint Device(int x, int y) const;
  // Device's shift of plain pixels (MM_TEXT with the shortcuts), in the wrap
  // of unsigned numbers that Device's narrowing to an int gives: worked out
  // once for the points of a call.
  struct TPlainShift {
    unsigned X = 0, Y = 0;
    QPoint operator()(int x, int y) const {
      return QPoint(static_cast<int>(static_cast<unsigned>(x) + X), static_cast<int>(static_cast<unsigned>(y) + Y));
    }
  };
  TPlainShift PlainShift() const;
  QRect DeviceRect(int x1, int y1, int x2, int y2) const;
  // The points in device pixels, into points_; their bounding box into `box`.
  void DevicePoints(const std::vector<TPoint>& points, QRect& box);
  // The pen's width in device pixels, as the painter is given it (at least 1).
  long DevicePenWidth() const;
  // The attached image as the shortcuts see it, read once a call: whether
  // the canvas draws on it alone (no painter of a page or widget), whether
  // its pixels are the 32-bit words the shortcuts write, and its size.
  struct TOnImage {
    bool Alone = false;
    bool Rgb32 = false;
    int Width = 0;
    int Height = 0;
  };
  TOnImage OnImage() const;
  // The first pixel of the attached image and its pixels per row, to write them.
  quint32* Pixels(qsizetype& stride);
  // Its pixels per row alone.
  qsizetype Stride() const;
  // The device box is not empty and lies at least two pixels inside the attached image.
  static bool WellInside(const TOnImage& on, const QRect& r);
  // True when a shape within the device box, widened by the pen, misses the
  // attached image: nothing it draws can land on a pixel of it.
  bool Misses(const TOnImage& on, int left, int top, int right, int bottom) const;
  bool Misses(const TOnImage& on, const QRect& box) const {
    return Misses(on, box.left(), box.top(), box.right(), box.bottom());
  }
  // The Qt font of the canvas font and its metrics on the device, made again
  // only when the font, the scale or the device differ from the last call's.
  struct TFontInUse {
    TFont Font;
    double ScaleY = 0.0;
    QPaintDevice* Device = nullptr;
    QFont Q;
    std::optional<QFontMetricsF> Metrics;
  };
  const TFontInUse& FontInUse();
  bool Setup(const Scope& s, Use use);
  void SetupPainter(QPainter& p, Use use) const;
  // Ends the painter held for a batch (before the image is read, written or let go).
  void EndHeld();
  // A polyline, with the box of its points when the caller has it.
  void DrawPolyline(const std::vector<TPoint>& points, const TRect* box);
  void DrawArcKind(ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The shape in the device box `r` (not empty, not missing the image) with
  // radial points p3 and p4, as the painter draws it, or stamped where it is
  // whole (unless the stamp was tried already). Apart from DrawArcKind: the
  // plan's dots, thousands a paint, need none of it.
  [[gnu::noinline]] void ArcOtherwise(ArcKind kind, const TOnImage& on, const QRect& r, QPoint p3, QPoint p4,
                                      bool stampTried);
  void Changed();
  // One-pixel dotted lines straight into the image (fast, and exact for every raster operation).
  bool DottedOnImage(const TOnImage& on) const;
  void DottedLine(const TOnImage& on, QPoint from, QPoint to);
  // A one-pixel solid pen in copy mode on the image alone: rows and columns
  // straight into the image, as the painter draws them.
  bool PlainPenOnImage(const TOnImage& on) const;
  // The pixels of runs of one shape, found again by the shape (the steps
  // of its points from the first) on an image of one stride: the plan's
  // outlines come in a few shapes, drawn tens of thousands of times a paint.
  // None where the run is left to the painter.
  struct TRunShape {
    std::vector<std::uint64_t> Steps;
    bool Draws = false;
    std::vector<qsizetype> Offsets;  // from the first point's pixel
  };
  static constexpr std::size_t kKeptRunShapes = 8, kKeptRunPoints = 32;
  template <class Point>
  const TRunShape& RunShape(const Point* points, std::size_t count, qsizetype stride);
  // The same for a run not of the two shapes found last.
  template <class Point>
  const TRunShape& OtherRunShape(const Point* points, std::size_t count, qsizetype stride);
  // False, with nothing drawn, for a run it does not draw itself. The
  // points (TPoint or QPoint) are shifted by (dx, dy) to device pixels, with
  // the wrap of unsigned numbers; `wellInside`: their box is known to lie
  // well inside the image.
  template <class Point>
  bool StraightRuns(const TOnImage& on, const Point* points, std::size_t count, unsigned dx, unsigned dy,
                    bool wellInside);
  // The same for the one segment of a line from `a` to `b` (a line without
  // length: its one pixel).
  bool StraightLine(const TOnImage& on, QPoint a, QPoint b);
  // A line from `a` to `b` (device pixels) that StraightLine does not draw.
  void LineOtherwise(const TOnImage& on, QPoint a, QPoint b);
  // The pixels the painter gives a whole ellipse in a box of one size (with a
  // pie's radial to the right), a one-pixel solid pen or none and a solid
  // brush or none: drawn once on a scratch image, then copied wherever such
  // a shape lies well inside the image (the plan's dots, thousands a paint).
  struct TStamp {
    QSize Size;
    bool Radial = false;
    bool Pen = false, Brush = false;
    std::vector<QPoint> PenPixels, BrushPixels;
    // The pixels as offsets from the box's first on an image of `Stride`
    // pixels a row (made again for an image of another).
    qsizetype Stride = 0;
    std::vector<qsizetype> PenOffsets, BrushOffsets;
  };
  // False, with nothing drawn, for a shape it does not stamp.
  bool StampWhole(const TOnImage& on, const QRect& r, bool radial, double angle);
  // The stamp of a shape of the box's size, kept; null where it cannot be stamped.
  [[gnu::noinline]] TStamp* NewStamp(const QRect& r, bool radial, double angle, bool pen, bool brush);

  QImage* image_ = nullptr;
  QPainter* painter_ = nullptr;
  bool painterUsed_ = false;
  QPoint origin_;
  double penScale_ = 1.0;
  std::function<void()> changed_;
  int batchDepth_ = 0;
  // The painter kept open on the attached image during a batch.
  std::unique_ptr<QPainter> held_;
  bool appliedValid_ = false;
  TApplied applied_;
  // The attached image as OnImage read it, kept while a batch lasts.
  mutable TOnImage onImage_;
  mutable bool onImageKept_ = false;
  // Its first pixel and pixels per row as Pixels took them, kept likewise
  // (null until then, and after anything that may move its pixels).
  quint32* keptBits_ = nullptr;
  qsizetype keptStride_ = 0;
  std::vector<QPoint> points_;  // reused for every polyline and polygon
  // A colour's opaque pixel, worked out again only for another colour (the
  // plan's shapes come in long runs of one pen and brush).
  struct TRgbOf {
    TColor Color = clBlack;
    quint32 Rgb = 0xFF000000u;
    inline quint32 Of(TColor color);
  };
  TRgbOf penRgb_, brushRgb_;
  std::vector<TRunShape> runShapes_;
  TRunShape otherRunShape_;  // a run of more points than are kept
  qsizetype runShapesStride_ = 0;
  // The shapes found last and the one before, tried first; the one to be replaced next.
  std::size_t lastRunShape_ = 0, previousRunShape_ = 0, nextRunShape_ = 0;
  std::vector<TStamp> stamps_;
  std::size_t lastStamp_ = 0;  // the stamp used last, tried first
  TFontInUse fontInUse_;
};

}  // namespace vorn::platform::gfx::qt
