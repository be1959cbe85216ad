/*
 * Gives the drawing header's extern buffers and switches their single definition; having static
 * storage, they start at zero, so both switches are off until code sets them. LabelLogFont copies
 * a label font into the platform's type.
 */
#include "plan/model/plan_drawing.h"

#include "plan/model/fsz_model.h"

namespace vorn {

float NodeOutlineX[12];
float NodeOutlineY[12];
float MemberOutlineX[9];
float MemberOutlineY[9];
float MemberFrameX[9];
float MemberFrameY[9];
float NameLabelX;
float NameLabelY;
std::int32_t NameLabelAngle;
std::uint8_t PlanPrinting;
std::uint8_t PlanNoDraw;

platform::gfx::TLogFont LabelLogFont(const TLabelFont& f) {
  platform::gfx::TLogFont lf;
  lf.lfHeight = f.Height;
  lf.lfWidth = f.Width;
  lf.lfEscapement = f.Escapement;
  lf.lfOrientation = f.Orientation;
  lf.lfWeight = f.Weight;
  lf.lfItalic = f.Italic;
  lf.lfUnderline = f.Underline;
  lf.lfStrikeOut = f.StrikeOut;
  lf.lfCharSet = f.CharSet;
  lf.lfFaceName = f.FaceName;
  return lf;
}

}  // namespace vorn
