/*
 * Forwards the member-list window's picture calls to the free drawing functions of each family. A
 * set-up turns the working record into a value struct stored in this object, and the later paints
 * read only that struct, so record edits show after the next set-up. The void slab picture alone
 * keeps nothing and draws from its arguments.
 */
#include "lists/pictures/member_pictures.h"

#include "lists/pictures/void_picture.h"

namespace vorn {

namespace gfx = platform::gfx;

// The vorn:: qualifier is needed: inside the class the plain name finds this method, which hides
// the free function of the same name.
void TMemberPictures::FootingPic_Setup(const TMemberLists& m) { Footing = vorn::FootingPic_Setup(m.FootingBuf); }

void TMemberPictures::FootingPic_Paint2(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  vorn::FootingPic_Paint2(Footing, c, width, height, background);
}

void TMemberPictures::FootingPic_Paint3(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  vorn::FootingPic_Paint3(Footing, c, width, height, background);
}

void TMemberPictures::ColumnPic_Setup(const TMemberLists& m) { Column = vorn::ColumnPic_Setup(m); }

void TMemberPictures::ColumnPic_Paint2(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  vorn::ColumnPic_Paint2(Column, c, width, height, background);
}

void TMemberPictures::ColumnPic_Paint3(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  vorn::ColumnPic_Paint3(Column, c, width, height, background);
}

void TMemberPictures::GirderPic_Setup(const TMemberLists& m) { Girder = vorn::GirderPic_Setup(m); }

void TMemberPictures::GirderPic_PaintA(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  // Position 0 is the outer end; B and C pass 1 and 2 over the same stored values, so one set-up
  // serves all three boxes.
  GirderPic_Paint(Girder, 0, c, width, height, background);
}

void TMemberPictures::GirderPic_PaintB(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  GirderPic_Paint(Girder, 1, c, width, height, background);
}

void TMemberPictures::GirderPic_PaintC(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  GirderPic_Paint(Girder, 2, c, width, height, background);
}

void TMemberPictures::VoidPic_Paint(gfx::TCanvas& c, int frameWidth, int frameHeight, gfx::TColor background,
                                    const TVoidLstRec& voids, const std::string& pitchText, std::int32_t n,
                                    std::int32_t box, float w, float g) {
  vorn::VoidPic_Paint(c, frameWidth, frameHeight, background, voids, pitchText, n, box, w, g);
}

TMemberPictures& MemberPictures() {
  // Built on the first call and alive until the program ends, so the pointer given to
  // InstallListPictures does not dangle while the window runs.
  static TMemberPictures pictures;
  return pictures;
}

void InstallMemberPictures() { InstallListPictures(&MemberPictures()); }

}  // namespace vorn
