#pragma once
// The canvas on a Qt paint device: an image (one painter per call, so the
// image can be shown and read between calls) or a painter that stays open
// (a printer page, a widget being painted). Only platform/gfx and platform/ui
// include this header.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <functional>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx::qt {

class QtCanvas : public TCanvas {
 public:
  explicit QtCanvas(int pixelsPerInch = 96);
  ~QtCanvas() override;

  // Draws into `image`; device pixel (0, 0) of the image is device point
  // `origin` of the canvas (a paint box keeps only its visible part).
  void AttachImage(QImage* image, QPoint origin = QPoint());
  // Draws through an open painter (printer page, widget paint event).
  void AttachPainter(QPainter* painter, QPoint origin = QPoint());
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

 private:
  // The attached image, when the canvas draws on one without an open painter.
  const QImage* OwnImage() const;
  bool Fits(const TCanvasPixels& pixels) const;
  class Scope;
  enum class Use { Shape, Fill, Text };
  enum class ArcKind { Arc, Pie, Chord };

  QPoint Device(int x, int y) const;
  QRect DeviceRect(int x1, int y1, int x2, int y2) const;
  bool Setup(QPainter& p, Use use) const;
  void DrawArcKind(ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Changed();
  // One-pixel dotted lines straight into the image (fast, and exact for every raster operation).
  bool DottedOnImage() const;
  void DottedLine(QPoint from, QPoint to);

  QImage* image_ = nullptr;
  QPainter* painter_ = nullptr;
  QPoint origin_;
  double penScale_ = 1.0;
  std::function<void()> changed_;
};

}  // namespace vorn::platform::gfx::qt
