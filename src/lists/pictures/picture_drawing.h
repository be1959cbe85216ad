#pragma once
// The drawing conventions every member picture shares: the frame that fits a
// member into its box with a 20-pixel margin, dimension marks, the rotated
// font of texts that run up the page, bar dots and bar circles, and the cap
// that keeps a damaged count from drawing the same pixel millions of times.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/gfx/canvas.h"

namespace vorn {

// Pixels per drawing unit of a picture: sizes in metres times `unit` (100 for
// centimetres, 1000 for millimetres) times Scale are pixels.
struct TPicFrame {
  int W = 0;   // usable width: box width - 40
  int H = 0;   // usable height: box height - 40
  int cx = 0;  // centre column W div 2 + 20
  int cy = 0;  // centre row H div 2 + 20
  long double Scale = 0;
  long double Unit = 100;
  // Pixels of a length in metres (unrounded).
  long double Px(long double metres) const { return metres * Unit * Scale; }
};

// The smaller of two scales avail / extent, leaving out one whose extent is
// not above 0 (both out: 0).
long double PicScale(long double availA, long double extentA, long double availB, long double extentB);

// The smaller of W / (width x unit) and H / (height x unit); a candidate
// whose extent is not above 0 is left out (both out: scale 0).
TPicFrame FitPicFrame(int boxWidth, int boxHeight, long double extentWidth, long double extentHeight,
                      long double unit);

// A bar colour the pictures name.
inline constexpr platform::gfx::TColor kPicNavy = platform::gfx::RGB(0, 0, 128);
inline constexpr platform::gfx::TColor kPicMaroon = platform::gfx::RGB(128, 0, 0);
inline constexpr platform::gfx::TColor kPicGreen = platform::gfx::RGB(0, 128, 0);
inline constexpr platform::gfx::TColor kPicTeal = platform::gfx::RGB(0, 128, 128);

// What every paint starts from: the box cleared to its background (a paint
// drawn again over an older one leaves nothing of it), a solid black pen, a
// solid brush of the background (behind texts) and the font of the
// horizontal texts (cell height 11, the boxes' face).
void BeginPicture(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background);
void SetPicPen(platform::gfx::TCanvas& c, platform::gfx::TColor color,
               platform::gfx::TPenStyle style = platform::gfx::psSolid);

void PicLine(platform::gfx::TCanvas& c, int x0, int y0, int x1, int y1);
// The outline of the rectangle with corners (l, t) and (r, b), unfilled.
void PicOutline(platform::gfx::TCanvas& c, int l, int t, int r, int b);

// Texts that run up the page: height 12, escapement 900, the boxes' face.
// The font stays on the canvas for the rest of the paint.
void UseRotatedFont(platform::gfx::TCanvas& c);
// The same description upright (escapement 0).
void UseUprightFont(platform::gfx::TCanvas& c);
void UseTextFont(platform::gfx::TCanvas& c);

// A horizontal dimension: ticks at columns x0 and x1 from row tickFrom to
// tickTo, the line on row lineY, the text at (textX, textY); black, solid.
void PicDimH(platform::gfx::TCanvas& c, int x0, int x1, int tickFrom, int tickTo, int lineY,
             const std::string& text, int textX, int textY);
// A vertical one: ticks at rows y0 and y1 from column tickFrom to tickTo,
// the line on column lineX.
void PicDimV(platform::gfx::TCanvas& c, int y0, int y1, int tickFrom, int tickTo, int lineX,
             const std::string& text, int textX, int textY);

// A size in metres as the pictures take it: a damaged one (not finite, or
// beyond 100 km) counts as 0, so no step of a picture meets an infinite or
// out-of-range pixel.
float PicSize(float metres);

// The millimetre text of a size in metres (Num_Str0 of metres x 1000).
std::string PicMmText(float metres);

// A filled bar dot in the 4 x 4 box with top-left (left, top), in the pen
// and brush set by the caller: a pie whose radials coincide.
void PicDot(platform::gfx::TCanvas& c, int left, int top);
// An open bar circle of radius 3 around (x, y).
void PicCircle(platform::gfx::TCanvas& c, int x, int y);

// How many of `count` marks a loop draws over a span of `spanPixels` pixels:
// never more than the span has pixels (spanPixels + 1, at least 1), where
// the spacing of a larger count is 0 and every further mark would lie on
// one drawn already, and never more than kPicMaxMarks, more than any paint
// box has pixels across.
inline constexpr std::int64_t kPicMaxMarks = 4096;
std::int64_t PicDrawLimit(std::int64_t count, std::int64_t spanPixels);

// Round and Trunc for pixel positions: a value beyond kPicFar pixels either
// way stands at kPicFar, so that sums and products of positions, spacings
// and counts stay inside the integer range (a tiny size beside a large one
// scales the large one far off the box).
inline constexpr std::int64_t kPicFar = std::int64_t{1} << 30;
std::int64_t PicRound(long double pixels);
std::int64_t PicTrunc(long double pixels);
// A pixel position as the canvas takes it, within kPicFar either way: the
// few pixels the drawing helpers add or take away stay inside int.
int PicInt(std::int64_t pixels);

// Whether every size (metres) is one the list editor accepts: finite, within
// its limits.
bool PicSizesAccepted(std::initializer_list<float> metres);

// The picture of a member whose record holds a size the editor never
// accepts: the cleared box, its frame and "寸法が範囲外です".
void PicRefused(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background);

}  // namespace vorn
