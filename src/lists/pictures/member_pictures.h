#pragma once
// The member pictures as the member-list window calls them: one program-wide
// object that keeps each family's picture values from its last set-up (a
// paint without a fresh set-up draws from them, as the girder's outer end
// does on every page) and draws them on the canvas it is given.

#include "lists/pictures/column_pictures.h"
#include "lists/pictures/footing_pictures.h"
#include "lists/pictures/girder_pictures.h"
#include "lists/window/list_pictures.h"

namespace vorn {

class TMemberPictures : public TListPictures {
 public:
  void FootingPic_Setup(const TMemberLists& m) override;
  void ColumnPic_Setup(const TMemberLists& m) override;
  void GirderPic_Setup(const TMemberLists& m) override;
  void FootingPic_Paint2(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void FootingPic_Paint3(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void ColumnPic_Paint2(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void ColumnPic_Paint3(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void GirderPic_PaintA(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void GirderPic_PaintB(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void GirderPic_PaintC(platform::gfx::TCanvas& c, int width, int height, platform::gfx::TColor background) override;
  void VoidPic_Paint(platform::gfx::TCanvas& c, int frameWidth, int frameHeight, platform::gfx::TColor background,
                     const TVoidLstRec& voids, const std::string& pitchText, std::int32_t n, std::int32_t box, float w,
                     float g) override;

  // The values of the last set-up of each family.
  TFootingPic Footing;
  TColumnPic Column;
  TGirderPic Girder;
};

// The program's pictures, with values from zero at start.
TMemberPictures& MemberPictures();
// Makes them the pictures of the member-list window.
void InstallMemberPictures();

}  // namespace vorn
