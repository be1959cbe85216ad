#pragma once
// The section pictures of the list pages (footing, column and pedestal,
// girder at its three positions, the void slab's position blocks), drawn by
// the member-picture area into the window's paint boxes. The window calls
// whatever implementation is installed; with none the boxes stay blank.
//
// A paint takes the canvas, the size of the box it fills and the box's
// background colour, so it draws the same on any canvas.

#include <cstdint>
#include <string>

#include "lists/member_lists.h"
#include "platform/gfx/canvas.h"

namespace vorn {

class TListPictures {
 public:
  virtual ~TListPictures() = default;
  // Compute a picture from the working record of the current page.
  virtual void FootingPic_Setup(const TMemberLists& m) = 0;
  virtual void ColumnPic_Setup(const TMemberLists& m) = 0;
  virtual void GirderPic_Setup(const TMemberLists& m) = 0;
  // Draw what the last setup computed into a box of width x height.
  virtual void FootingPic_Paint2(platform::gfx::TCanvas& c, int width, int height,
                                 platform::gfx::TColor background) = 0;
  virtual void FootingPic_Paint3(platform::gfx::TCanvas& c, int width, int height,
                                 platform::gfx::TColor background) = 0;
  virtual void ColumnPic_Paint2(platform::gfx::TCanvas& c, int width, int height,
                                platform::gfx::TColor background) = 0;
  virtual void ColumnPic_Paint3(platform::gfx::TCanvas& c, int width, int height,
                                platform::gfx::TColor background) = 0;
  virtual void GirderPic_PaintA(platform::gfx::TCanvas& c, int width, int height,
                                platform::gfx::TColor background) = 0;
  virtual void GirderPic_PaintB(platform::gfx::TCanvas& c, int width, int height,
                                platform::gfx::TColor background) = 0;
  virtual void GirderPic_PaintC(platform::gfx::TCanvas& c, int width, int height,
                                platform::gfx::TColor background) = 0;
  // One position block (box 1..6) of the void slab `voids`: n voids per
  // pitch of width w and spacing g (metres), the pitch label `pitchText`.
  // All six boxes take their frame from the first box's size, given here.
  virtual void VoidPic_Paint(platform::gfx::TCanvas& c, int frameWidth, int frameHeight,
                             platform::gfx::TColor background, const TVoidLstRec& voids,
                             const std::string& pitchText, std::int32_t n, std::int32_t box, float w, float g) {
    (void)c, (void)frameWidth, (void)frameHeight, (void)background, (void)voids, (void)pitchText;
    (void)n, (void)box, (void)w, (void)g;
  }
};

// The installed pictures (nullptr: none); the caller keeps them alive.
TListPictures* ListPictures();
void InstallListPictures(TListPictures* pictures);

}  // namespace vorn
