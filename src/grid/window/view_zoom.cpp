/*
 * Turns a click or a dragged rectangle into the new size and scroll position of a drawing box.
 * ComputeZoomStep hands requests with Levels on to LevelStep, which scales the view size by an
 * absolute level; otherwise it multiplies the box's present size by a factor. Both only fill a
 * TZoomStep, so the caller has to apply it and pass the current sizes and scroll positions each
 * time.
 */
#include "grid/window/view_zoom.h"

#include <algorithm>
#include <cstdlib>

#include "app/rounding.h"

namespace vorn {

namespace {

TZoomStep LevelStep(const TZoomRequest& rq, const TZoomLimits& limits, bool click) {
  TZoomStep s;
  long double cx = rq.MouseX, cy = rq.MouseY, shiftX = 0.0L, shiftY = 0.0L;
  if (click) {
    // Only Fit is set on this return; Factor stays 1 and the new sizes stay 0.
    if (rq.RightButton && rq.Zoom < limits.ResetBelow) {
      s.Fit = true;
      return s;
    }
    s.Factor = rq.RightButton ? rq.Zoom - limits.StepOut : rq.Zoom + limits.StepIn;
  } else {
    const int w = std::abs(rq.Right - rq.Left);
    const int h = std::abs(rq.Bottom - rq.Top);
    // An 800 x 600 view over a 300 x 200 rectangle gives min(2.67, 3) x 10, rounded to code 27 and
    // so level 2.7.
    const long double code = static_cast<long double>(Round(
        10.0L * std::min(static_cast<long double>(rq.ViewWidth) / w, static_cast<long double>(rq.ViewHeight) / h)));
    if (code < limits.RectCodeMin || code > limits.RectCodeMax) {
      s.None = true;
      return s;
    }
    s.Factor = code / 10.0L;
    cx = static_cast<long double>(Round((rq.Left + rq.Right) / 2.0L));
    cy = static_cast<long double>(Round((rq.Top + rq.Bottom) / 2.0L));
    shiftX = rq.ViewWidth / 2 - cx;
    shiftY = rq.ViewHeight / 2 - cy;
  }
  // The point in unzoomed pixels and its place in the view now.
  const long double px = static_cast<long double>(Round(cx / rq.Zoom));
  const long double py = static_cast<long double>(Round(cy / rq.Zoom));
  const long double vx = cx - rq.ScrollX, vy = cy - rq.ScrollY;
  s.NewWidth = static_cast<int>(Round(rq.ViewWidth * s.Factor));
  s.NewHeight = static_cast<int>(Round(rq.ViewHeight * s.Factor));
  s.Grow = s.NewWidth < limits.MaxTimes * rq.ViewWidth && s.NewHeight < limits.MaxTimes * rq.ViewHeight;
  s.Scroll = s.Grow;
  // A click at box pixel 600 with Zoom 2 and scroll 400 stands at 200 in the view; level 2.2 moves
  // its unzoomed point 300 to 660, so scrolling to 460 keeps it at 200.
  s.ScrollX = static_cast<int>(Round(px * s.Factor - vx) - static_cast<long long>(shiftX));
  s.ScrollY = static_cast<int>(Round(py * s.Factor - vy) - static_cast<long long>(shiftY));
  return s;
}

}  // namespace

TZoomStep ComputeZoomStep(const TZoomRequest& rq, const TZoomLimits& limits) {
  if (limits.Levels) {
    const bool click = std::abs(rq.Right - rq.Left) < limits.ClickPixels ||
                       std::abs(rq.Bottom - rq.Top) < limits.ClickPixels;
    // With ClickPixels at 0 even an empty rectangle is no click; this return keeps LevelStep from
    // dividing by a zero side.
    if (!click && (rq.Right == rq.Left || rq.Bottom == rq.Top)) return TZoomStep{1, true};
    return LevelStep(rq, limits, click);
  }
  TZoomStep s;
  const int w = std::abs(rq.Right - rq.Left);
  const int h = std::abs(rq.Bottom - rq.Top);
  long double cx = rq.MouseX, cy = rq.MouseY, offsetX = 0.0L, offsetY = 0.0L;
  if (w < limits.ClickPixels || h < limits.ClickPixels) {
    s.Factor = rq.RightButton ? 0.8L : 1.2L;
  } else {
    s.Factor = std::min(static_cast<long double>(rq.ViewWidth) / w, static_cast<long double>(rq.ViewHeight) / h);
    cx = (rq.Left + rq.Right) / 2.0L;
    cy = (rq.Top + rq.Bottom) / 2.0L;
    // The rectangle's centre comes to the middle of the view.
    offsetX = static_cast<long double>(Round(cx) - rq.ViewWidth / 2);
    offsetY = static_cast<long double>(Round(cy) - rq.ViewHeight / 2);
    if (limits.RoundCentre) {
      cx = static_cast<long double>(Round(cx));
      cy = static_cast<long double>(Round(cy));
    }
  }
  s.NewWidth = static_cast<int>(Round(s.Factor * rq.BoxWidth));
  s.NewHeight = static_cast<int>(Round(s.Factor * rq.BoxHeight));
  s.Grow = s.NewWidth < limits.MaxTimes * rq.ViewWidth && s.NewHeight < limits.MaxTimes * rq.ViewHeight;
  // Fit rules out scrolling even when Grow is set: an 800-pixel box in an 800-pixel view comes to
  // 640 on a right click.
  s.Fit = s.NewWidth < rq.ViewWidth || s.NewHeight < rq.ViewHeight;
  s.Scroll = !s.Fit && (s.Grow || limits.ScrollAtLimit);
  if (s.Scroll) {
    // The zoom centre keeps its place in the view.
    const long double vx = cx - rq.ScrollX, vy = cy - rq.ScrollY;
    s.ScrollX = static_cast<int>(Round(s.Factor * cx - vx + offsetX));
    s.ScrollY = static_cast<int>(Round(s.Factor * cy - vy + offsetY));
  }
  return s;
}

}  // namespace vorn
