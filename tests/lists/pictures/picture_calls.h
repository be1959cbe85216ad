#pragma once
// What a picture drew on a recording canvas, in the shapes the tests compare:
// line segments with their pen, texts with their escapement, dots (pies) with
// their pen and brush, and polylines.

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gfx/recording_canvas.h"

namespace vorn::test {

// The calls a recording canvas logged, taken out of it.
struct TDrawing {
  std::vector<platform::gfx::TCanvasCall> Calls;
  std::vector<platform::gfx::TCanvasCall> CallsNamed(const std::string& name) const {
    std::vector<platform::gfx::TCanvasCall> out;
    for (const auto& call : Calls)
      if (call.Name == name) out.push_back(call);
    return out;
  }
};
inline TDrawing Take(platform::gfx::TRecordingCanvas& c) { return TDrawing{std::move(c.Calls)}; }

struct TSeg {
  int x0, y0, x1, y1;
  platform::gfx::TColor color = platform::gfx::clBlack;
  platform::gfx::TPenStyle style = platform::gfx::psSolid;
  friend bool operator==(const TSeg& a, const TSeg& b) {
    return std::tie(a.x0, a.y0, a.x1, a.y1, a.color, a.style) == std::tie(b.x0, b.y0, b.x1, b.y1, b.color, b.style);
  }
  friend std::ostream& operator<<(std::ostream& os, const TSeg& s) {
    return os << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ") colour " << s.color << " style "
              << s.style;
  }
};

struct TText {
  int x, y;
  std::string text;
  int escapement = 0;
  friend bool operator==(const TText& a, const TText& b) {
    return std::tie(a.x, a.y, a.text, a.escapement) == std::tie(b.x, b.y, b.text, b.escapement);
  }
  friend std::ostream& operator<<(std::ostream& os, const TText& t) {
    return os << "\"" << t.text << "\" at (" << t.x << "," << t.y << ") escapement " << t.escapement;
  }
};

// A 4 x 4 dot by its top-left corner, with the colours it was drawn in.
struct TDot {
  int left, top;
  platform::gfx::TColor pen, brush;
  platform::gfx::TBrushStyle brushStyle = platform::gfx::bsSolid;
  friend bool operator==(const TDot& a, const TDot& b) {
    return std::tie(a.left, a.top, a.pen, a.brush, a.brushStyle) ==
           std::tie(b.left, b.top, b.pen, b.brush, b.brushStyle);
  }
  friend std::ostream& operator<<(std::ostream& os, const TDot& d) {
    return os << "dot (" << d.left << "," << d.top << ") pen " << d.pen << " brush " << d.brush << "/"
              << d.brushStyle;
  }
};

// Every LineTo as a segment from the pen position before it.
inline std::vector<TSeg> Segments(const TDrawing& c) {
  std::vector<TSeg> out;
  int x = 0, y = 0;
  for (const auto& call : c.Calls) {
    if (call.Name == "MoveTo") {
      x = call.Args[0], y = call.Args[1];
    } else if (call.Name == "LineTo") {
      out.push_back({x, y, call.Args[0], call.Args[1], call.Pen.Color, call.Pen.Style});
      x = call.Args[0], y = call.Args[1];
    }
  }
  return out;
}

// The segments in one colour.
inline std::vector<TSeg> SegmentsIn(const TDrawing& c, platform::gfx::TColor color) {
  std::vector<TSeg> out;
  for (const TSeg& s : Segments(c))
    if (s.color == color) out.push_back(s);
  return out;
}

inline std::vector<TText> Texts(const TDrawing& c) {
  std::vector<TText> out;
  for (const auto& call : c.CallsNamed("TextOut"))
    out.push_back({call.Args[0], call.Args[1], call.Text, call.Font.Escapement});
  return out;
}

// Pies drawn as 4 x 4 dots (radials coinciding).
inline std::vector<TDot> Dots(const TDrawing& c) {
  std::vector<TDot> out;
  for (const auto& call : c.CallsNamed("Pie")) {
    const auto& a = call.Args;
    if (a[2] - a[0] != 4 || a[3] - a[1] != 4 || a[4] != a[6] || a[5] != a[7]) continue;
    out.push_back({a[0], a[1], call.Pen.Color, call.Brush.Color, call.Brush.Style});
  }
  return out;
}

// Centres of the bar circles (arcs of radius 3 closing on themselves).
inline std::vector<platform::gfx::TPoint> Circles(const TDrawing& c) {
  std::vector<platform::gfx::TPoint> out;
  for (const auto& call : c.CallsNamed("Arc")) {
    const auto& a = call.Args;
    if (a[2] - a[0] == 6 && a[3] - a[1] == 6) out.push_back({a[0] + 3, a[1] + 3});
  }
  return out;
}

inline std::vector<std::vector<int>> ArgsOf(const TDrawing& c, const std::string& name) {
  std::vector<std::vector<int>> out;
  for (const auto& call : c.CallsNamed(name)) out.push_back(call.Args);
  return out;
}

}  // namespace vorn::test
