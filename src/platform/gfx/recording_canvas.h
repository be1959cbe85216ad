#pragma once
// A canvas that draws nothing and logs every call with its arguments and the
// pen, brush and font in force, so tests can assert on what a routine drew.
// Text is measured as in a fixed-pitch face: every byte half the font's
// height wide (a full-width character as wide as high), the height the
// font's height.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx {

struct TCanvasCall {
  std::string Name;       // "LineTo", "TextOut", "SetMapMode", "TextExtent" …
  std::vector<int> Args;  // integer arguments in call order (points as x, y)
  std::string Text;       // the text argument, CP932
  TPen Pen;
  TBrush Brush;
  TFont Font;
  // "LineTo(10,20)" or "TextOut(1,2,\"text\")".
  std::string ToString() const;
};

class TRecordingCanvas : public TCanvas {
 public:
  explicit TRecordingCanvas(int pixelsPerInch = 96);

  std::vector<TCanvasCall> Calls;

  // One call per line; queries (TextExtent, GetPixel) only when asked for.
  std::string Log(bool withQueries = false) const;
  // The calls of one name.
  std::vector<TCanvasCall> CallsNamed(const std::string& name) const;
  void Clear() { Calls.clear(); }

  void MoveTo(int x, int y) override;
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
  int SetMapMode(int mode) override;
  TSize SetWindowExt(int cx, int cy) override;
  TSize SetViewportExt(int cx, int cy) override;
  TPoint SetWindowOrg(int x, int y) override;
  TPoint SetViewportOrg(int x, int y) override;

 private:
  void Add(const std::string& name, std::vector<int> args, const std::string& text = std::string());
};

}  // namespace vorn::platform::gfx
