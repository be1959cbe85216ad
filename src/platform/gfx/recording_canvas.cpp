/*
 * Overrides the canvas calls so that each appends one entry to Calls through Add, with coordinates
 * logged as the caller gave them. Calls that carry state, such as the pen position and the mapping
 * setters, also go to TCanvas, so later reads of that state still work. The text methods run
 * SyncFontResolution before Add, so the entry holds the font as it stands after that step.
 * Measuring calls are logged too, and Log filters them out by name unless asked.
 */
#include "platform/gfx/recording_canvas.h"

#include <cmath>
#include <cstdlib>

namespace vorn::platform::gfx {

namespace {

// These names must match the strings given to Add, or a query would show up in the default log.
bool IsQuery(const std::string& name) { return name == "TextExtent" || name == "GetPixel"; }

// Flattens points in order: (1,2),(3,4) gives 1,2,3,4, and no points give no arguments.
std::vector<int> PointArgs(const std::vector<TPoint>& points) {
  std::vector<int> args;
  for (const TPoint& p : points) {
    args.push_back(p.X);
    args.push_back(p.Y);
  }
  return args;
}

}  // namespace

std::string TCanvasCall::ToString() const {
  std::string s = Name + "(";
  for (std::size_t i = 0; i < Args.size(); ++i) {
    if (i) s += ",";
    s += std::to_string(Args[i]);
  }
  bool hasText = Name == "TextOut" || Name == "TextRect" || Name == "DrawText" || Name == "TextExtent";
  // The comma is left out when there are no arguments, so measuring ab gives TextExtent("ab"). The
  // text goes in unescaped, quotes and line breaks included.
  if (hasText) s += std::string(Args.empty() ? "" : ",") + "\"" + Text + "\"";
  return s + ")";
}

TRecordingCanvas::TRecordingCanvas(int pixelsPerInch) { SetPixelsPerInch(pixelsPerInch); }

void TRecordingCanvas::Add(const std::string& name, std::vector<int> args, const std::string& text) {
  TCanvasCall call;
  call.Name = name;
  call.Args = std::move(args);
  call.Text = text;
  // Copies taken at the time of the call: changing the pen, brush or font later leaves earlier
  // entries as they were.
  call.Pen = Pen;
  call.Brush = Brush;
  call.Font = Font;
  Calls.push_back(std::move(call));
}

std::string TRecordingCanvas::Log(bool withQueries) const {
  std::string log;
  for (const TCanvasCall& c : Calls) {
    if (!withQueries && IsQuery(c.Name)) continue;
    log += c.ToString() + "\n";
  }
  return log;
}

// Returns copies in call order and, unlike Log, finds queries without a flag.
std::vector<TCanvasCall> TRecordingCanvas::CallsNamed(const std::string& name) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : Calls)
    if (c.Name == name) out.push_back(c);
  return out;
}

void TRecordingCanvas::MoveTo(int x, int y) {
  TCanvas::MoveTo(x, y);
  Add("MoveTo", {x, y});
}

void TRecordingCanvas::LineTo(int x, int y) {
  SetPenPos(TPoint{x, y});
  Add("LineTo", {x, y});
}

void TRecordingCanvas::Polyline(const std::vector<TPoint>& points) { Add("Polyline", PointArgs(points)); }
void TRecordingCanvas::Polygon(const std::vector<TPoint>& points) { Add("Polygon", PointArgs(points)); }
void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) { Add("Rectangle", {x1, y1, x2, y2}); }
void TRecordingCanvas::FillRect(const TRect& r) { Add("FillRect", {r.Left, r.Top, r.Right, r.Bottom}); }
void TRecordingCanvas::FrameRect(const TRect& r) { Add("FrameRect", {r.Left, r.Top, r.Right, r.Bottom}); }
void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) { Add("Ellipse", {x1, y1, x2, y2}); }

void TRecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
}

void TRecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add("Pie", {x1, y1, x2, y2, x3, y3, x4, y4});
}

void TRecordingCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add("Chord", {x1, y1, x2, y2, x3, y3, x4, y4});
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
  SyncFontResolution();
  Add("TextOut", {x, y}, text);
}

void TRecordingCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  SyncFontResolution();
  Add("TextRect", {r.Left, r.Top, r.Right, r.Bottom, x, y}, text);
}

int TRecordingCanvas::DrawText(const std::string& text, const TRect& r, unsigned format) {
  SyncFontResolution();
  Add("DrawText", {r.Left, r.Top, r.Right, r.Bottom, static_cast<int>(format)}, text);
  // Only explicit breaks count; the width of r wraps nothing. A trailing break adds a line:
  // "a\nb\n" counts as 3.
  int lines = 1;
  if (!(format & DT_SINGLELINE)) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        // A CR LF pair is one break, so its LF is skipped.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++lines;
      }
    }
  }
  // This logs a TextExtent entry right after the DrawText one, which tests that count Calls will
  // see.
  return lines * TextExtent(std::string()).cy;
}

TSize TRecordingCanvas::TextExtent(const std::string& text) {
  SyncFontResolution();
  Add("TextExtent", {}, text);
  // Height may be negative, so its absolute value is used; 0 falls back to 12.
  int h = Font.Height == 0 ? 12 : std::abs(Font.Height);
  // Halves round away from zero: 3 bytes at height 15 give 22.5, so 23.
  return TSize{static_cast<int>(std::lround(text.size() * h / 2.0)), h};
}

bool TRecordingCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  Add("FloodFill", {x, y, color, static_cast<int>(style)});
  return true;
}

TColor TRecordingCanvas::GetPixel(int x, int y) {
  Add("GetPixel", {x, y});
  // The answer is white whatever was recorded before, since there are no pixels to read.
  return clWhite;
}

void TRecordingCanvas::SetPixel(int x, int y, TColor color) { Add("SetPixel", {x, y, color}); }

int TRecordingCanvas::SetMapMode(int mode) {
  Add("SetMapMode", {mode});
  // The base class keeps the mapping and supplies the return value, as in the four setters below.
  return TCanvas::SetMapMode(mode);
}

TSize TRecordingCanvas::SetWindowExt(int cx, int cy) {
  Add("SetWindowExt", {cx, cy});
  return TCanvas::SetWindowExt(cx, cy);
}

TSize TRecordingCanvas::SetViewportExt(int cx, int cy) {
  Add("SetViewportExt", {cx, cy});
  return TCanvas::SetViewportExt(cx, cy);
}

TPoint TRecordingCanvas::SetWindowOrg(int x, int y) {
  Add("SetWindowOrg", {x, y});
  return TCanvas::SetWindowOrg(x, y);
}

TPoint TRecordingCanvas::SetViewportOrg(int x, int y) {
  Add("SetViewportOrg", {x, y});
  return TCanvas::SetViewportOrg(x, y);
}

}  // namespace vorn::platform::gfx
