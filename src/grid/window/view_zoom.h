#pragma once
// One zoom step of a drawing box inside a scroll box, as the grid window and
// the plan window do it: a click zooms by a fixed factor around the pointer,
// a dragged rectangle fills the view, the box grows only up to a limit and
// fits its parent again once it would be smaller than the view. The
// composite-member plan steps through zoom levels of its unzoomed size
// instead (Levels). The windows apply the step to their own boxes and rulers.

namespace vorn {

struct TZoomLimits {
  int ClickPixels = 21;       // a rectangle narrower or lower than this is a click
  long double MaxTimes = 10;  // the box grows only while below this many times the view
  // Scroll as if grown when the limit stops the growth (the grid window does).
  bool ScrollAtLimit = false;
  // Take the rectangle's centre rounded to a pixel for the scroll as well as
  // for the offset (the plan window does).
  bool RoundCentre = false;
  // Levels: the step sets a zoom level of the unzoomed box (the view) rather
  // than a factor of the box as it is. A click adds StepIn to the request's
  // Zoom, or with the right button takes StepOut off it, or fits the box
  // again when Zoom is below ResetBelow. A rectangle asks for the level
  // code / 10 with code = Round(10 x the smaller of view / side), and for no
  // step (None) when the code lies outside RectCodeMin ... RectCodeMax; its
  // centre comes to the middle of the view. The point zoomed about keeps its
  // place in the view.
  bool Levels = false;
  long double StepIn = 0.2L, StepOut = 0.2L, ResetBelow = 0;
  int RectCodeMin = 0, RectCodeMax = 0;
};

struct TZoomRequest {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // the dragged rectangle, box pixels
  int MouseX = 0, MouseY = 0;                    // the pointer of a click, box pixels
  bool RightButton = false;
  int ViewWidth = 0, ViewHeight = 0;  // the visible part of the scroll box
  int BoxWidth = 0, BoxHeight = 0;    // the drawing box now
  int ScrollX = 0, ScrollY = 0;       // the scroll positions now
  long double Zoom = 1;               // the zoom level now (Levels)
};

struct TZoomStep {
  long double Factor = 1;  // with Levels: the new zoom level
  bool None = false;       // with Levels: the rectangle asks for no step
  bool Grow = false;  // the box takes NewWidth x NewHeight
  int NewWidth = 0, NewHeight = 0;
  bool Fit = false;     // the box fits its parent again (after any growth)
  bool Scroll = false;  // the view scrolls to ScrollX, ScrollY
  int ScrollX = 0, ScrollY = 0;
};

TZoomStep ComputeZoomStep(const TZoomRequest& rq, const TZoomLimits& limits);

}  // namespace vorn
