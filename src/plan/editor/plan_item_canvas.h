#pragma once
// The canvas the plan's elements are drawn through while a repaint is kept
// element by element. It hands each call, with the pen, brush and pen
// position in force (and a text with the font), to the canvas it serves (or to none, when an element is
// only computed), shifted by an offset (a small image standing for part of
// the box), and notes for the element at hand the box of device pixels its
// calls may touch and a fingerprint of the calls: two elements that give the
// same calls draw the same pixels over the same image.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn {

// Widens `into` to hold r (into is r itself while `any` is false; then true).
inline void WidenRect(platform::gfx::TRect& into, bool& any, const platform::gfx::TRect& r) {
  if (!any) {
    into = r;
    any = true;
    return;
  }
  into.Left = std::min(into.Left, r.Left);
  into.Top = std::min(into.Top, r.Top);
  into.Right = std::max(into.Right, r.Right);
  into.Bottom = std::max(into.Bottom, r.Bottom);
}

class TPlanItemCanvas : public platform::gfx::TCanvas {
 public:
  // Texts are measured on `measure` (the box's canvas), whatever is served.
  explicit TPlanItemCanvas(platform::gfx::TCanvas& measure);

  // Calls go to `target` (none: nothing is drawn), at device point - shift.
  void Serve(platform::gfx::TCanvas* target, platform::gfx::TPoint shift = {});
  // A new element: its box and fingerprint start empty. (Defined here: a
  // kept paint starts some 10^5 elements.)
  void StartItem() {
    drew_ = false;
    print_ = kPrintStart;
    box_ = platform::gfx::TRect{};
  }
  bool Drew() const { return drew_; }
  // Device pixels the element's calls may touch (meaningful when Drew()).
  platform::gfx::TRect Box() const { return box_; }
  std::uint64_t Print() const { return print_; }
  // A call read pixels, filled up to a colour or changed the mapping: what an
  // element draws then depends on more than its calls.
  bool Unsafe() const { return unsafe_; }

  // The pen, brush, font and pen position, taken from or given to a canvas.
  void TakeState(const platform::gfx::TCanvas& c);
  void GiveState(platform::gfx::TCanvas& c) const;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<platform::gfx::TPoint>& points) override;
  void Polygon(const std::vector<platform::gfx::TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(const platform::gfx::TRect& r) override;
  void FrameRect(const platform::gfx::TRect& r) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const platform::gfx::TRect& r, int x, int y, const std::string& text) override;
  int DrawText(const std::string& text, const platform::gfx::TRect& r, unsigned format) override;
  platform::gfx::TSize TextExtent(const std::string& text) override;
  bool FloodFill(int x, int y, platform::gfx::TColor color, platform::gfx::TFillStyle style) override;
  platform::gfx::TColor GetPixel(int x, int y) override;
  void SetPixel(int x, int y, platform::gfx::TColor color) override;
  int SetMapMode(int mode) override;
  platform::gfx::TSize SetWindowExt(int cx, int cy) override;
  platform::gfx::TSize SetViewportExt(int cx, int cy) override;
  platform::gfx::TPoint SetWindowOrg(int x, int y) override;
  platform::gfx::TPoint SetViewportOrg(int x, int y) override;

 private:
  // Notes a call: its code and numbers (kMaxNoteNumbers at most), with the
  // state in force; a text's (and a call of a code from 20 on) also its
  // text and the font.
  static constexpr std::size_t kMaxNoteNumbers = 8;
  // The fingerprint of an element without calls.
  static constexpr std::uint64_t kPrintStart = 1469598103934665603ull;
  template <std::size_t N>
  void Note(int code, const int (&args)[N]);
  template <std::size_t N>
  void NoteText(int code, const int (&args)[N], const std::string& text);
  template <std::size_t N, std::size_t... I>
  void NoteWords(std::uint64_t head, const int (&args)[N], std::index_sequence<I...>);
  // The helpers below are inline (defined, and called, in the canvas's own
  // file only): every call of a kept paint passes through several.
  //
  // The pen and brush in force as one word of the fingerprint (worked out
  // again only when one of their fields changed).
  inline std::uint64_t StateWord();
  inline void Cover(int x1, int y1, int x2, int y2, int margin);
  // Notes a polyline or polygon, and their box (when there are any: left
  // empty else).
  inline void NotePoints(int code, const std::vector<platform::gfx::TPoint>& points, platform::gfx::TRect& box);
  // The points shifted for the target (in shifted_, valid until the next call).
  inline const std::vector<platform::gfx::TPoint>& Shifted(const std::vector<platform::gfx::TPoint>& points);
  inline void CoverText(int x, int y, const std::string& text);
  inline int PenMargin() const;
  // Sets the pen position (x, y) and its word.
  inline void Place(int x, int y);
  // The target with this canvas's pen and brush, and for a text its font
  // (no other call reads the font: it is given whole with the state at the
  // end), or null; once the call is noted.
  inline platform::gfx::TCanvas* Ready(bool text = false);
  int X(int x) const { return x - shift_.X; }
  int Y(int y) const { return y - shift_.Y; }

  platform::gfx::TCanvas& measure_;
  platform::gfx::TCanvas* target_ = nullptr;
  platform::gfx::TPoint shift_;
  platform::gfx::TRect box_;
  bool drew_ = false;
  bool unsafe_ = false;
  std::uint64_t print_ = 0;
  platform::gfx::TPen statePen_;
  platform::gfx::TBrush stateBrush_;
  bool stateKnown_ = false;
  std::uint64_t stateWord_ = 0;
  // The pen position (as PenPos gives it), x in the low half.
  std::uint64_t penWord_ = 0;
  std::vector<platform::gfx::TPoint> shifted_;
};

}  // namespace vorn
