#pragma once
// A paint box: the program draws on its canvas in OnPaint and from its mouse
// handlers. It keeps an image of its visible part only (a zoomed plan inside a
// scroll box can be 30 times the view), so exclusive-or rubber bands drawn
// between two paints stay until drawn again.

#include <memory>

#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

namespace vorn::platform::ui {

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TWinControl* parent);
  ~TPaintBox() override;

  // Coordinates are the box's own, wherever it is scrolled to.
  gfx::TCanvas& Canvas();
  TNotifyEvent OnPaint;

  // The part of the box now on screen, in box coordinates.
  TRect VisibleRect() const;
  // Drops the image; the next paint runs OnPaint again.
  void Invalidate() override;
  void Repaint() override;
  // The pixels now shown (tests): the colour at a box point, clNone outside the visible part.
  TColor ShownPixel(int x, int y);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorn::platform::ui
