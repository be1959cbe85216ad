// Fixed pitch picks the fixed-width IPA face, also for a proportional name;
// the reports right-align numbers by blanks and need a half-width blank to be
// exactly half a full-width character.
#include <gtest/gtest.h>

#include "platform/gfx/qt_bridge.h"

namespace vorn::platform::gfx {
namespace {

TEST(FontPitch, FixedPitchGivesTheFixedFace) {
  struct Case {
    const char* name;
    TFontPitch pitch;
    const char* face;
  };
  for (const Case& c : {Case{"ＭＳ ゴシック", fpFixed, "IPAGothic"}, Case{"ＭＳＰゴシック", fpFixed, "IPAGothic"},
                        Case{"ＭＳＰゴシック", fpDefault, "IPAPGothic"}, Case{"ＭＳ Ｐ明朝", fpFixed, "IPAMincho"},
                        Case{"ＭＳ Ｐ明朝", fpVariable, "IPAPMincho"}}) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(qt::FaceFor(c.name, c.pitch).toStdString(), c.face);
  }
}

TEST(FontPitch, LogFontCarriesThePitch) {
  TLogFont lf;
  lf.lfFaceName = "ＭＳＰゴシック";
  lf.lfPitchAndFamily = 1 | 0x30;  // FIXED_PITCH, FF_MODERN
  TFont f;
  f.Assign(lf);
  EXPECT_EQ(f.Pitch, fpFixed);
  lf.lfPitchAndFamily = 2;
  f.Assign(lf);
  EXPECT_EQ(f.Pitch, fpVariable);
}

}  // namespace
}  // namespace vorn::platform::gfx
