// Taking the options from the controls, as a run does, and the round trip
// through the option files of the run.

#include "calc/core/option_take.h"

#include "calc/core/calc_errors.h"
#include "calc/core/option_files.h"
#include "calc/core/option_restore.h"
#include "load_fixture.h"

namespace vorn::test {
namespace {

// Checks the step from the option controls to the state a run works with. Each test restores the
// defaults, which needs the specification file made in SetUp, then changes controls and calls
// TakeOptionsFromControls. That call spreads them over the workspace, the globals and the
// last-condition records, or throws.
class OptionTakeTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    WriteBytes(Path("ShiyoKikaku3XX.vrn"), "x");
  }
};

TEST_F(OptionTakeTest, ControlsGiveTheFieldsAndTheLastConditions) {
  TCalcOptionControls c;
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  c.rgKgOrM = 1;
  c.rgSuteconPanel = 0;
  c.rgOpenLack = 1;
  c.rgEarth = 2;
  c.RadioGroup2 = 1;
  // An empty area limit is taken as 0 and rewritten as "0.00", unlike an empty anchorage value,
  // which is refused.
  c.Edit7 = "";
  c.UpperAncEdits[1] = "8";
  c.rgGdnAnc = 1;
  c.RadioButton2 = true;
  c.TanEdits[kTanDtEdit] = "22";
  // The two buttons are independent fields, so choosing one does not clear the other.
  c.RadioButton3 = false;
  c.RadioButton4 = true;
  c.rgGirderShukei = 1;
  c.rgYobori = 3;
  c.edSTRJoint = "1.6";
  c.edWallName2 = "PW";
  c.cbWallName2 = 3;
  TakeOptionsFromControls(c);

  EXPECT_EQ(ws->ShiyoSource, 2);
  EXPECT_EQ(ws->IsKgOutput, 0);
  EXPECT_EQ(ws->IsSuteKata, 1);
  EXPECT_EQ(ws->IsOpenLackMinus, 1);
  EXPECT_EQ(ws->EarthMode, 2);
  EXPECT_EQ(c.Edit7, "0.00");
  EXPECT_EQ(ws->OpeningAreaLimit, 0.0f);
  EXPECT_EQ(ws->GAncValues[1][0], 8.0f);
  EXPECT_EQ(ws->GAncRule[1], 1);
  EXPECT_EQ(GJointTanMode, 2);
  EXPECT_EQ(GJointTanTexts[kTanDtEdit].str(), "22");
  EXPECT_EQ(GJointRenFlag, 1);
  // The flag runs opposite to the control: rgGirderShukei 1 stores 0, and the default index 0 goes
  // with 1.
  EXPECT_EQ(IsGBSeperate, 0);
  EXPECT_EQ(YoboriPattern, 4);
  EXPECT_EQ(StrJoint, 1.6f);
  EXPECT_EQ(ZatsuWallName2.str(), "PW");
  EXPECT_EQ(ZatsuWallKind2, 3);
  EXPECT_EQ(LastCondition.IsSuteKata, 1);
  EXPECT_EQ(LastCondition.YoboriPattern, 4);
  EXPECT_EQ(LastCondition2.EarthMode, 2);
  EXPECT_EQ(LastCondition2.StrJoint, 1.6f);

  // The files of the run bring the same controls back.
  WriteCalcOptionFiles(*ws, c);
  TCalcOptionControls again;
  ASSERT_TRUE(RestoreCalcOptions(again, Sink()));
  EXPECT_EQ(again.rgGirderShukei, 1);
  EXPECT_EQ(again.UpperAncEdits[1], "8");
  EXPECT_EQ(again.rgGdnAnc, 1);
  EXPECT_TRUE(again.RadioButton2);
  EXPECT_EQ(again.TanEdits[kTanDtEdit], "22");
  EXPECT_TRUE(again.RadioButton4);
  EXPECT_EQ(again.edWallName2, "PW");
  EXPECT_EQ(again.cbWallName2, 3);
  EXPECT_EQ(again.rgKgOrM, 1);  // Print.ini, there being no conditions file
  EXPECT_EQ(again.rgYobori, 3);
}

TEST_F(OptionTakeTest, RefusedNumberTakesNothing) {
  TCalcOptionControls c;
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  c.rgEarth = 2;
  c.LowerAncEdits[2] = "";
  EXPECT_THROW(TakeOptionsFromControls(c), TCalcError);
  // The new earth choice was valid, so the 0 shows that the numbers are checked before any field
  // is set.
  EXPECT_EQ(ws->EarthMode, 0);
}

}  // namespace
}  // namespace vorn::test
