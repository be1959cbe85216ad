// The beam-thickening input as a record of the window's texts: the faces
// and thicknesses with their refusals, the sections filled from the
// thickening rules, the panel read into the record (pattern, position rule,
// multipliers, bad numbers), a stored thickening shown and 変更決定.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "composite/composite_bar_rows.h"
#include "composite/rule_files.h"
#include "composite/window/edit/mashi_panel.h"
#include "openings/bar_table_fixture.h"

namespace vorn {
namespace {

class MashiPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetDefaultBarNames();
    ResetRuleGlobals();
    MashiBasisV2 = DefaultMashiBasisV2();
    w.FaceCodes[0] = w.FaceCodes[1] = 9999;
    // A girder 0.35 wide from -0.175 to 0.175, its top 50 mm below SL 7.0,
    // 0.7 deep.
    g.Width = 0.35f;
    g.Depth = 0.7f;
    g.Left = -0.175f;
    g.Right = 0.175f;
    g.SL = 7.0f;
    g.Top = 6.95f;
    g.Bottom = 6.25f;
  }
  // The face click stores the face in the next slot.
  void Click(std::int32_t face) { w.FaceCodes[w.FaceCount] = face; }
  std::string Level(const std::string& text) {
    p.Atsu1 = text;
    return EnterLevelFace(p, w, g);
  }
  std::string Side(const std::string& text) {
    p.Atsu2 = text;
    return EnterSideFace(p, w, g);
  }
  TMashiPanel p;
  TMashiconRec w{};
  TMashiGirder g;
  TComplexViewState v;
};

TEST_F(MashiPanel, ABottomLevelAtTheGirderBottomIsThicknessZeroAndOneMmAboveIsRefused) {
  // Bottom 6.25 - SL 7.0 = -750 mm.
  Click(kFaceBottom);
  EXPECT_EQ(Level("-749"), kBottomFaceRefused);
  EXPECT_EQ(w.FaceCount, 0);
  EXPECT_EQ(p.Atsu1, "-749");
  EXPECT_EQ(Level("-750"), "");
  EXPECT_EQ(w.FaceCount, 1);
  EXPECT_FLOAT_EQ(w.FaceThick[0], 0.0f);
  // One mm below is 1 mm thick; the polygon runs from the girder bottom to SL - 0.751.
  w = TMashiconRec{};
  Click(kFaceBottom);
  EXPECT_EQ(Level("-751"), "");
  EXPECT_NEAR(w.FaceThick[0], 0.001f, 1e-6);
  EXPECT_EQ(w.FacePointCount[0], 4);
  EXPECT_FLOAT_EQ(w.FaceX[0][0], -0.175f);
  EXPECT_FLOAT_EQ(w.FaceX[0][2], 0.175f);
  EXPECT_FLOAT_EQ(w.FaceZ[0][0], 6.25f);
  EXPECT_FLOAT_EQ(w.FaceZ[0][1], 7.0f - 0.751f);
}

TEST_F(MashiPanel, ATopLevelOfZeroReachesUpToSLAndBelowTheTopIsRefused) {
  Click(kFaceTop);
  // Top 6.95 - SL = -50 mm: 51 below is refused, 50 below is thickness 0.
  EXPECT_EQ(Level("-51"), kTopFaceRefused);
  EXPECT_EQ(Level("-50"), "");
  EXPECT_NEAR(w.FaceThick[0], 0.0f, 1e-6);
  w = TMashiconRec{};
  Click(kFaceTop);
  // Empty counts as 0: the new top is the SL, 50 mm above the girder.
  EXPECT_EQ(Level(""), "");
  EXPECT_EQ(p.Atsu1, "0");
  EXPECT_NEAR(w.FaceThick[0], 0.05f, 1e-6);
  EXPECT_NEAR(w.FaceZ[0][0], 7.0f, 1e-6);
  EXPECT_FLOAT_EQ(w.FaceZ[0][1], 6.95f);
  w = TMashiconRec{};
  Click(kFaceTop);
  EXPECT_EQ(Level("30"), "");
  EXPECT_NEAR(w.FaceThick[0], 0.08f, 1e-6);  // 0.03 - (-0.05)
}

TEST_F(MashiPanel, ASideWidthUnderOneMmIsRefused) {
  for (const char* text : {"0", "-50", "-1000", "0.9"}) {
    w = TMashiconRec{};
    Click(kFaceLeft);
    EXPECT_EQ(Side(text), kSideFaceRefused) << text;
    EXPECT_EQ(w.FaceCount, 0) << text;
  }
  Click(kFaceLeft);
  EXPECT_EQ(Side("1"), "");
  EXPECT_NEAR(w.FaceThick[0], 0.001f, 1e-7);
  EXPECT_FLOAT_EQ(w.FaceX[0][0], -0.176f);  // outer x = left - w
  EXPECT_FLOAT_EQ(w.FaceX[0][2], -0.175f);
  EXPECT_FLOAT_EQ(w.FaceZ[0][0], 6.95f);
  EXPECT_FLOAT_EQ(w.FaceZ[0][1], 6.25f);
  // The right face lies beyond the right side.
  w = TMashiconRec{};
  Click(kFaceRight);
  EXPECT_EQ(Side("100"), "");
  EXPECT_FLOAT_EQ(w.FaceX[0][0], 0.175f);
  EXPECT_FLOAT_EQ(w.FaceX[0][2], 0.275f);
}

TEST_F(MashiPanel, ATextThatIsNoNumberChangesNothing) {
  Click(kFaceLeft);
  const TMashiconRec before = w;
  EXPECT_EQ(Side("1O0"), FloatConversionMessage("1O0"));
  EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0);
  EXPECT_EQ(p.Atsu2, "1O0");
}

TEST_F(MashiPanel, TheSecondFaceCoversTheFirstAndNoThirdIsTaken) {
  Click(kFaceLeft);
  Side("100");
  Click(kFaceBottom);
  EXPECT_EQ(Level("-800"), "");
  EXPECT_EQ(w.FaceCount, 2);
  // The bottom face reaches under the side thickening.
  EXPECT_FLOAT_EQ(w.FaceX[1][0], -0.275f);
  EXPECT_FLOAT_EQ(w.FaceX[1][2], 0.175f);
  // Two faces: an Enter in either edit changes nothing and says why.
  const TMashiconRec before = w;
  EXPECT_EQ(Level("-900"), kTwoFacesMessage);
  EXPECT_EQ(Side("50"), kTwoFacesMessage);
  EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0);
  // A side face after the top reaches up to the new top.
  w = TMashiconRec{};
  Click(kFaceTop);
  Level("0");
  Click(kFaceRight);
  EXPECT_EQ(Side("60"), "");
  EXPECT_NEAR(w.FaceZ[1][0], 7.0f, 1e-6);
  EXPECT_FLOAT_EQ(w.FaceZ[1][1], 6.25f);
  // The slot holds a side face, or no face: Enter in the other edit takes
  // nothing and asks for the face to be clicked first.
  w = TMashiconRec{};
  Click(kFaceLeft);
  EXPECT_EQ(Level("-800"), kLevelFaceFirst);
  EXPECT_EQ(w.FaceCount, 0);
  w = TMashiconRec{};
  w.FaceCodes[0] = w.FaceCodes[1] = kNoIndex;
  EXPECT_EQ(Level("-800"), kLevelFaceFirst);
  EXPECT_EQ(Side("50"), kSideFaceFirst);
  Click(kFaceBottom);
  EXPECT_EQ(Side("50"), kSideFaceFirst);
  EXPECT_EQ(w.FaceCount, 0);
}

TEST_F(MashiPanel, PatternAndSideOfTheFacesInEitherOrder) {
  struct Case {
    std::int32_t first, second, pattern, side;
  } cases[] = {
      {kFaceBottom, kFaceLeft, 5, 0}, {kFaceLeft, kFaceBottom, 5, 0}, {kFaceTop, kFaceRight, 4, 2},
      {kFaceRight, kFaceTop, 4, 2},   {kFaceTop, kFaceBottom, 0, -1}, {kFaceLeft, kFaceRight, 0, -1},
  };
  for (const Case& c : cases) {
    w = TMashiconRec{};
    w.FaceCount = 2;
    w.FaceCodes[0] = c.first;
    w.FaceCodes[1] = c.second;
    ASSERT_EQ(ReadMashiInput(p, w, v), "");
    EXPECT_EQ(w.Pattern, c.pattern) << c.first << c.second;
    EXPECT_EQ(w.SideCode, c.side) << c.first << c.second;
  }
  w = TMashiconRec{};
  w.FaceCount = 1;
  w.FaceCodes[0] = kFaceRight;
  ReadMashiInput(p, w, v);
  EXPECT_EQ(w.Pattern, 3);
  EXPECT_EQ(w.SideCode, 2);
}

TEST_F(MashiPanel, ShoulderBarsCountByTheWidthLimitAndTheFaces) {
  struct Case {
    float width;
    std::int32_t faces[2];
    int count;
    const char* honsu;
  } cases[] = {
      {0.35f, {kFaceTop, 9999}, 1, "本2"},          // narrow: CountNarrow
      {0.35f, {kFaceTop, kFaceLeft}, 2, "本3"},     // two faces: count + 1
      {0.349f, {kFaceTop, 9999}, 1, "本2"},
      {0.351f, {kFaceTop, 9999}, 1, "本3"},         // above 350 mm: CountWide
      {0.40f, {kFaceBottom, 9999}, 1, "本3"},
      {0.40f, {kFaceBottom, kFaceRight}, 2, "本4"},
      {0.40f, {kFaceLeft, 9999}, 1, "本2"},         // a side face alone
      {0.40f, {9999, 9999}, 0, "本3"},
  };
  for (const Case& c : cases) {
    g.Width = c.width;
    w.FaceCodes[0] = c.faces[0];
    w.FaceCodes[1] = c.faces[1];
    w.FaceCount = c.count;
    p.Kata.Checked = true;
    SetKataByRule(p, w, g);
    EXPECT_EQ(p.Kata.Honsu.Text, c.honsu) << c.width << " " << c.count;
    EXPECT_EQ(p.Kata.Kei.Text, "D16");
    EXPECT_EQ(p.Kata.Formula.Text, "L");
    EXPECT_FALSE(p.Kata.Kei.Enabled);  // following the rule: greyed
  }
  p.Kata.Checked = false;
  SetKataByRule(p, w, g);
  EXPECT_TRUE(p.Kata.Honsu.Enabled);
}

TEST_F(MashiPanel, StirrupFormulasFollowTheFaces) {
  g.Width = 0.40f;
  g.Depth = 0.80f;
  ParseBarSizes("D13", kHoopKind, w);  // the girder's stirrups as its list holds them
  g.StirrupRow = w.HoopBars;
  g.StirrupRow.Mode = 1;
  g.StirrupRow.Value1 = 200;
  p.Atsu1.clear();
  w.FaceCount = 1;
  w.FaceCodes[0] = kFaceTop;
  SetHoopByRule(p, w, g);
  EXPECT_EQ(p.Hoop.Formula.Text, "0.40+a*2+35d*2");
  EXPECT_EQ(p.Hoop.Kei.Text, "D13");
  EXPECT_EQ(p.Hoop.Honsu.Text, "@200");
  EXPECT_EQ(p.Atsu1, "0");
  EXPECT_EQ(w.HoopBars.Mode, 1);
  w.FaceCodes[0] = kFaceLeft;
  SetHoopByRule(p, w, g);
  EXPECT_EQ(p.Hoop.Formula.Text, "0.80+b*2+35d*2");
  w.FaceCount = 2;
  w.FaceCodes[1] = kFaceBottom;
  SetHoopByRule(p, w, g);
  EXPECT_EQ(p.Hoop.Formula.Text, "a*2+0.40+0.80+b*2+70d");  // 35 + 35
}

TEST_F(MashiPanel, SideBarsAreTheGirdersWebBarsOnlyWithASideFace) {
  ParseBarSizes("D10", kHaraKind, w);
  g.SideBarRow = w.HaraBars;
  g.SideBarRow.Value1 = 4;
  w = TMashiconRec{};
  w.FaceCount = 1;
  w.FaceCodes[0] = kFaceTop;
  SetHaraByRule(p, w, g);
  EXPECT_EQ(p.Hara.Kei.Text, "D");
  EXPECT_EQ(p.Hara.Honsu.Text, "本");
  EXPECT_EQ(p.Hara.Formula.Text, "");
  w.FaceCodes[0] = kFaceRight;
  SetHaraByRule(p, w, g);
  EXPECT_EQ(p.Hara.Kei.Text, "D10");
  EXPECT_EQ(p.Hara.Honsu.Text, "本4");
  EXPECT_EQ(p.Hara.Formula.Text, "L");
  // The additional bars reset: pitch for the first, count for the second,
  // their edits enabled only while taken.
  p.Add1.Checked = true;
  ResetAdd1Bars(p, w);
  EXPECT_EQ(p.Add1.Honsu.Text, "@");
  EXPECT_EQ(p.Add1.Multi.Text, "1");
  EXPECT_TRUE(p.Add1.Name.Enabled);
  ResetAdd2Bars(p, w);
  EXPECT_EQ(p.Add2.Honsu.Text, "本");
  EXPECT_FALSE(p.Add2.Kei.Enabled);
}

TEST_F(MashiPanel, ThePositionRuleComesFromTheRangeAgainstTheGirder) {
  v.MashiGirderStart = 1.0f;
  v.MashiGirderEnd = 6.0f;
  w.RangeOffset = 0.5f;
  struct Case {
    const char* text;
    float start, end, code;
  } cases[] = {
      {"L", 3.0f, 4.0f, 55555.0f},      // the whole girder, whatever the range
      {"", 1.0099f, 4.0f, 11111.0f},    // within 0.01 of the start
      {"", 1.0101f, 4.0f, 0.5f},        // beyond: the offset
      {"", 3.0f, 5.9901f, 22222.0f},    // within 0.01 of the end
      {"", 1.0f, 6.0f, 22222.0f},       // both: the end wins
  };
  for (const Case& c : cases) {
    w.LengthText = c.text;
    v.MashiStart = c.start;
    v.MashiEnd = c.end;
    ASSERT_EQ(ReadMashiInput(p, w, v), "");
    EXPECT_EQ(w.LengthCode, c.code) << c.start << " " << c.end;
  }
}

TEST_F(MashiPanel, ReadingTakesKindsFlagsAndTheSectionsByTheirBoxes) {
  p.Atsu1.clear();
  p.Atsu2 = "120";
  p.ConKind = -1;
  p.KataKind = 2;
  p.IsKata = false;
  p.Kata.Checked = false;
  p.Kata.Kei.Text = "D19";
  p.Kata.Honsu.Text = "本3";
  p.Kata.Formula.Text = "L+35d*2";
  p.Hoop.Checked = false;
  p.HoopSameAsStirrup = true;
  p.Hoop.Formula.Text = "W";
  p.Hara.Checked = true;
  p.Hara.Kei.Text = "D13";  // follows the rule: not read
  p.Add1.Checked = true;
  p.Add1.Kei.Text = "D13";
  p.Add1.Honsu.Text = "@1000";
  p.Add1.Multi.Text = "";   // empty counts as 1
  p.Add1.Name.Text = "巾止筋";
  p.Add2.Checked = true;
  p.Add2.Multi.Text = "0";  // a typed 0 stays 0
  w.HoopBars.Dia1 = 5;
  w.Add1Bars.Mode = 1;
  ASSERT_EQ(ReadMashiInput(p, w, v), "");
  EXPECT_EQ(p.Atsu1, "0");
  EXPECT_EQ(w.Atsu1, 0.0f);
  EXPECT_EQ(w.Atsu2, 120.0f);
  EXPECT_EQ(w.ConKind, 0);
  EXPECT_EQ(w.KataKind, 2);
  EXPECT_EQ(w.IsKata, 0);
  EXPECT_EQ(w.IsHaraOriginal, 1);
  EXPECT_EQ(w.IsAdd1Original, 1);
  EXPECT_EQ(w.KataBars.Value1, 3);
  EXPECT_EQ(w.KataFormula.str(), "L+35d*2");
  EXPECT_EQ(w.HoopBars.Dia1, -1);
  EXPECT_EQ(w.HaraBars.Dia1, 0);
  EXPECT_EQ(w.Add1Bars.Value1, 1000);
  EXPECT_EQ(w.Add1Bars.Times, 1);
  EXPECT_EQ(p.Add1.Multi.Text, "1");
  EXPECT_EQ(w.Add1Name.str(), "巾止筋");
  EXPECT_EQ(w.Add2Bars.Times, 0);
}

TEST_F(MashiPanel, ABadNumberAnywhereLeavesTheRecordAsItWas) {
  struct Case {
    const char* what;
    void (*spoil)(TMashiPanel&);
    std::string message;
  } cases[] = {
      {"thickness", [](TMashiPanel& q) { q.Atsu1 = "x"; }, FloatConversionMessage("x")},
      {"multiplier", [](TMashiPanel& q) { q.Add2.Multi.Text = "2.5"; }, IntegerConversionMessage("2.5")},
      {"pitch", [](TMashiPanel& q) { q.Add1.Honsu.Text = "@200.5"; }, IntegerConversionMessage("200.5")},
      // A size that names no bar once emptied the section's bars silently.
      {"bar size", [](TMashiPanel& q) { q.Add2.Kei.Text = "X9"; },
       "\"X9\"：該当する鉄筋径が登録されていません。"},
  };
  for (const Case& c : cases) {
    p = TMashiPanel{};
    p.Kata.Kei.Text = "D19";
    p.Kata.Honsu.Text = "本3";
    p.Add1.Checked = p.Add2.Checked = true;
    p.Add1.Kei.Text = p.Add2.Kei.Text = "D13";
    w = TMashiconRec{};
    w.Add1Bars.Mode = 1;
    c.spoil(p);
    const TMashiconRec before = w;
    EXPECT_EQ(ReadMashiInput(p, w, v), c.message) << c.what;
    EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0) << c.what;
  }
}

// The additional bars' names (20 bytes) and every section's formula (100)
// were stored cut without a word: a formula cut at 100 bytes is another
// formula. Each is refused now, by OK and by 変更決定, naming its section
// and its limit, the record left as it was; a text of the record's size,
// in half-width or full-width letters, is taken whole.
TEST_F(MashiPanel, ANameOrFormulaLongerThanItsRecordIsRefusedNeverCut) {
  struct Case {
    const char* what;
    void (*put)(TMashiPanel&, const std::string&);
    std::string text;
    std::string message;  // empty: taken
  };
  const auto add1Name = [](TMashiPanel& q, const std::string& t) { q.Add1.Name.Text = t; };
  const auto add2Formula = [](TMashiPanel& q, const std::string& t) { q.Add2.Formula.Text = t; };
  const auto kataFormula = [](TMashiPanel& q, const std::string& t) { q.Kata.Formula.Text = t; };
  const std::string formula100 = "L+" + std::string(98, '1');
  const Case cases[] = {
      {"追加鉄筋１の名称, 20 bytes", add1Name, "ABCDEFGHIJKLMNOPQRST", ""},
      {"追加鉄筋１の名称, 21 bytes", add1Name, "ABCDEFGHIJKLMNOPQRSTU", "追加鉄筋１の" + NameLengthMessage(20)},
      {"追加鉄筋１の名称, 10 full-width", add1Name, "巾止め筋補強筋上端筋", ""},
      {"追加鉄筋１の名称, 11 full-width", add1Name, "巾止め筋補強筋上端筋Ａ", "追加鉄筋１の" + NameLengthMessage(20)},
      {"追加鉄筋２の式, 100 bytes", add2Formula, formula100, ""},
      {"追加鉄筋２の式, 101 bytes", add2Formula, formula100 + "1", "追加鉄筋２の式は" + ByteLengthMessage(100)},
      {"肩筋の式, 101 bytes", kataFormula, formula100 + "1", "肩筋の式は" + ByteLengthMessage(100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p = TMashiPanel{};
    p.Kata.Kei.Text = "D19";
    p.Kata.Honsu.Text = "本3";
    p.Add1.Checked = p.Add2.Checked = true;
    p.Add1.Kei.Text = p.Add2.Kei.Text = "D13";
    c.put(p, c.text);
    w = TMashiconRec{};
    const TMashiconRec before = w;
    EXPECT_EQ(ReadMashiInput(p, w, v), c.message) << "OK";
    TMashiconRec stored{};
    EXPECT_EQ(CommitMashiPanel(p, stored, TMashiconRec{}), c.message) << "変更決定";
    if (!c.message.empty()) {
      EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0);
      EXPECT_EQ(std::memcmp(&before, &stored, sizeof stored), 0);
      continue;
    }
    for (const TMashiconRec* r : {&w, &stored}) {
      const std::string kept = c.put == add1Name      ? r->Add1Name.str()
                               : c.put == add2Formula ? r->Add2Formula.str()
                                                      : r->KataFormula.str();
      EXPECT_EQ(kept, c.text);
    }
  }
}

TEST_F(MashiPanel, AStoredThickeningIsShownAndCommittedWithItsOwnRowStates) {
  TMashiconRec r{};
  r.IsKataOriginal = 0;
  ParseBarSizes("D16", kKataKind, r);
  ParseCountPitch("本2", kKataKind, r);
  r.KataFormula = "L";
  r.IsHoopOriginal = 0;
  r.HoopBars.Dia1 = -1;
  r.IsHaraOriginal = 1;
  r.IsAdd1Original = 0;
  r.IsAdd2Original = 1;  // taken, no values: shown as a count
  r.Add2Bars.Times = 3;
  r.FaceCount = 1;
  r.FaceCodes[0] = kFaceTop;
  r.ConKind = 1;
  LoadMashiPanel(p, r);
  EXPECT_EQ(p.Kata.Kei.Text, "D16");
  EXPECT_EQ(p.Kata.Honsu.Text, "本2");
  EXPECT_TRUE(p.HoopSameAsStirrup);
  EXPECT_EQ(p.Hoop.Kei.Text, "***");
  EXPECT_FALSE(p.Hoop.Honsu.Enabled);
  EXPECT_EQ(p.Hara.Kei.Text, "");
  EXPECT_FALSE(p.Hara.Kei.Enabled);
  EXPECT_EQ(p.Add1.Kei.Text, "");
  EXPECT_FALSE(p.Add1.Kei.Enabled);
  EXPECT_EQ(p.Add2.Kei.Text, "D");
  EXPECT_EQ(p.Add2.Honsu.Text, "本");
  EXPECT_EQ(p.Add2.Multi.Text, "3");
  EXPECT_EQ(p.ConKind, 1);
  // 変更決定: the panel's sections over the stored one, faces kept; the work
  // copy's count/pitch states are the panel's.
  TMashiconRec work = r;
  work.FaceCodes[0] = kFaceBottom;  // a pick since must not reach the record
  p.Add2.Multi.Text = "";
  p.Kata.Formula.Text = "L+35d";
  ASSERT_EQ(CommitMashiPanel(p, r, work), "");
  EXPECT_EQ(r.KataFormula.str(), "L+35d");
  EXPECT_EQ(r.Add2Bars.Times, 1);
  EXPECT_EQ(r.FaceCodes[0], kFaceTop);
  EXPECT_EQ(r.HoopBars.Dia1, -1);
  // A bad multiplier: nothing written.
  p.Add2.Multi.Text = "a";
  const TMashiconRec before = r;
  EXPECT_EQ(CommitMashiPanel(p, r, work), IntegerConversionMessage("a"));
  EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
}

}  // namespace
}  // namespace vorn
