#pragma once
// The section pictures of the list pages (footing, column and pedestal,
// girder at its three positions), drawn by the member-picture area into the
// window's paint boxes. The window calls whatever implementation is
// installed; with none the boxes stay blank.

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
  virtual void FootingPic_Paint2(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void FootingPic_Paint3(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void ColumnPic_Paint2(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void ColumnPic_Paint3(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void GirderPic_PaintA(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void GirderPic_PaintB(platform::gfx::TCanvas& c, int width, int height) = 0;
  virtual void GirderPic_PaintC(platform::gfx::TCanvas& c, int width, int height) = 0;
};

// The installed pictures (nullptr: none); the caller keeps them alive.
TListPictures* ListPictures();
void InstallListPictures(TListPictures* pictures);

}  // namespace vorn
