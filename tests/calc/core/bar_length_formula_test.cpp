#include "calc/core/bar_length_formula.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "app/number_format.h"
#include "calc/core/formula_text.h"
#include "calc/core/section_kind.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

// Specification 2 has the symbols LA (30d, 35d, 40d for 規格なし, SD295,
// SD345) and LB (LA+5d for SD345, nothing for SD295); the running page's grade
// rows are 1 SD295, 2 SD345, 3 SD390 (SD390 has no coefficients).
class BarTermTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    ws->CurShiyoNo = 1;
    ws->CurShiyoPage = 1;
    ws->ShiyoSymbols[1][0] = "LA";
    ws->ShiyoSymbols[1][3] = "LB";
    ws->ShiyoGradeNames[1][0] = "規格なし";
    ws->ShiyoGradeNames[1][1] = "SD295";
    ws->ShiyoGradeNames[1][2] = "SD345";
    ws->ShiyoGradeValues[1][0][0] = "30d";
    ws->ShiyoGradeValues[1][0][1] = "35d";
    ws->ShiyoGradeValues[1][0][2] = "40d";
    ws->ShiyoGradeValues[1][3][2] = "LA+5d";
    ws->GradeNames[1] = "SD295";
    ws->GradeNames[2] = "SD345";
    ws->GradeNames[3] = "SD390";
    ws->CurShiyoRow = 2;
    ws->CurMemberName = "G1";
  }
};

TEST_F(BarTermTest, TermsGiveMetresForTheDiameter) {
  struct Case {
    const char* term;
    std::int32_t d;
    float metres;
  };
  const Case cases[] = {
      {"40d", 19, 0.76f},       {"40d&0.5", 19, 0.76f}, {"40d#0.5", 19, 0.5f},  {"0.5&40d", 19, 0.76f},
      {"0.5#40d", 19, 0.5f},    {"0.5m", 19, 0.5f},     {"0.15M", 19, 0.15f},   {"40D+0.1", 10, 0.5f},
      {"LA", 19, 0.76f},        // SD345: 40d
      {"LB", 10, 0.45f},        // LA+5d, then LA is 40d: 0.40 + 0.05
      {"(LA+0.1)*2", 10, 1.0f}, {"&0.3", 10, 0.3f},     {"0.3#", 10, 0.0f},     {"", 10, 0.0f},
      {"d", 25, 0.03f},         // a d alone is one diameter, taken to 2 decimals
  };
  ws->CalcSection = skStair;  // no member variables
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, c.d), c.metres) << c.term;
  }
  ws->CurShiyoRow = 0;  // 規格なし
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.3f);
  ws->CurShiyoRow = 1;  // SD295 has no LB coefficient text: the term is empty
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LB", 10), 0.0f);
  EXPECT_TRUE(dialog.asked.empty());
}

// A number and a "d" is worked out without the evaluator: for random numbers
// and diameters (and pieces that are more than that) the piece comes back as
// the text the evaluator's "number*diameter" gave before.
TEST_F(BarTermTest, DiameterPiecesAsTheEvaluatorGaveThem) {
  std::mt19937 rng(3110);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* const tails[] = {"d", "D", "d", "d ", "dd", "d2", "dm", "md"};
  for (int i = 0; i < 20000; ++i) {
    std::string number = pick(6) == 0 ? std::string(1 + pick(3), ' ') : std::string();
    for (int k = pick(6); k >= 0; --k) number += static_cast<char>('0' + pick(10));
    if (pick(2)) number += "." + std::to_string(pick(1000));
    if (pick(30) == 0) number += ".5";  // two points: the evaluator refuses it
    const std::string piece = number + tails[pick(pick(4) == 0 ? 8 : 3)];
    const std::int32_t diameter = pick(20) == 0 ? -pick(50) : pick(60);
    std::string want, got;
    try {
      // The former way: "*" and the diameter in metres in place of the d, evaluated to 2 decimals.
      std::string s = piece;
      const std::size_t d = s.find_first_of("dD");
      s.replace(d, 1, "*" + FloatText(static_cast<long double>(diameter) / 1000.0L));
      want = Num_Str2(static_cast<float>(CalcFormulaValue(s, piece)));
      const std::size_t m = want.find_first_of("mM");
      if (m != std::string::npos) want.erase(m, 1);
    } catch (const TEEvaluateError& e) {
      want = std::string("error: ") + e.what();
    }
    try {
      got = LookupSpecSymbol(piece, diameter);
    } catch (const TEEvaluateError& e) {
      got = std::string("error: ") + e.what();
    }
    ASSERT_EQ(got, want) << '"' << piece << "\" d = " << diameter;
  }
}

TEST_F(BarTermTest, TokensAreCollectedOnceEachUnlessSkipped) {
  ws->CalcSection = skStair;
  struct Case {
    const char* term;
    std::int32_t skip;
    float metres;
    const char* tokens;
  };
  const Case cases[] = {
      {"N1", 0, 0.0f, "N1"},
      {"N1", kNTokenSkipOn, 0.0f, ""},
      {"40d+N3+N1", 0, 0.4f, "N1N3"},
      {"N1+N1", 0, 0.0f, "N1"},  // the second N1 stays a piece that is no symbol
      {"0.2", 0, 0.2f, ""},
  };
  for (const Case& c : cases) {
    ws->NTokenText = "N9";
    NTokenSkip = c.skip;
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, 10), c.metres) << c.term;
    EXPECT_EQ(ws->NTokenText.view(), c.tokens) << c.term;
  }
}

TEST_F(BarTermTest, MemberVariablesOfTheRunningKind) {
  struct Case {
    std::int32_t section;
    const char* term;
    std::function<void(TCalcWorkspace&)> set;
    float metres;
  };
  const Case cases[] = {
      {skFooting, "h+10d", [](TCalcWorkspace& w) { w.LowerSize[4] = 0.5f; }, 0.6f},
      {skGirder, "l/3+c",
       [](TCalcWorkspace& w) {
         w.MemberLength = 6.0f;
         w.EndVarC = 0.3f;
       },
       2.3f},
      // c and g are both EndVarC.
      {skGirder, "c+G", [](TCalcWorkspace& w) { w.EndVarC = 0.35f; }, 0.7f},
      {skGirder, "H-A+w",
       [](TCalcWorkspace& w) {
         w.EndVarH = 0.9f;
         w.EndVarA = 0.1f;
         w.EndVarW = 0.05f;
       },
       0.85f},
      {skColumn, "g",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 1;
         w.TopGirderDepth = 0.8f;
         w.LowerGirderDepth = 0.6f;
       },
       0.8f},
      {skPedestal, "g",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 2;
         w.LowerGirderDepth = 0.6f;
       },
       0.6f},
      {skColumn, "g+0.1", [](TCalcWorkspace& w) { w.BarEndNo = 0; }, 0.1f},
      {skWall, "g+w+c",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 2;
         w.WallEndG1 = 0.5f;
         w.WallEndG2 = 0.7f;
         w.MemberThickness = 0.2f;
         w.EndVarC = 0.03f;
       },
       0.93f},
      {skSlab, "h*2", [](TCalcWorkspace& w) { w.MemberThickness = 0.15f; }, 0.3f},
      // The larger of two alternatives, each with its variables.
      {skGirder, "l/4&40d", [](TCalcWorkspace& w) { w.MemberLength = 2.0f; }, 0.5f},
  };
  for (const Case& c : cases) {
    ws->CalcSection = c.section;
    c.set(*ws);
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, 10), c.metres) << c.term;
  }
}

TEST_F(BarTermTest, SlabEndGirderIsUsedOnce) {
  ws->CalcSection = skSlab;
  ws->SlabEndG = 0.25f;
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("g+g", 10), 0.25f);
  EXPECT_EQ(ws->SlabEndG, 0.0f);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("g+0.1", 10), 0.1f);
}

TEST_F(BarTermTest, MissingCoefficientAsksAndCancelStopsTheQuestions) {
  ws->CalcSection = skGirder;
  ws->CurShiyoRow = 3;  // SD390 has no coefficients
  dialog.answers = {true, false};
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA+0.1", 10), 0.1f);
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked[0],
            "LAがSD390の鉄筋に設定されていますが、\r\n仕様の係数登録がされていません。\r\n"
            "仕様2の係数登録を確認してください。\r\nこのまま計算を続けますか？");
  EXPECT_EQ(CalcAbortFlag, 0);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.0f);  // asked again; Cancel
  EXPECT_EQ(CalcAbortFlag, 1);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.0f);
  EXPECT_EQ(dialog.asked.size(), 2u);
}

TEST_F(BarTermTest, UnreadableTermStopsWithTheMemberAndTheTerm) {
  ws->CalcSection = skGirder;
  try {
    BarLenFormula_Eval("40d+", 19);
    FAIL() << "no error";
  } catch (const TFormulaTextError& e) {
    EXPECT_EQ(std::string(e.what()),
              "梁 G1 の式「40d+」（0.76+）を計算できません。\r\n式の表記を確認してください。計算を中止します。");
  }
  // Both signs: the alternative before "#" still holds "&".
  EXPECT_THROW(BarLenFormula_Eval("40d&0.3#0.5", 19), TFormulaTextError);
  // It is the evaluator's error, as a division by zero is.
  EXPECT_THROW(BarLenFormula_Eval("LA*(", 19), TEEvaluateError);
  EXPECT_THROW(BarLenFormula_Eval("1/(0.5-0.5)", 19), TEEvaluateError);
}

TEST_F(BarTermTest, NoMatchInsideADoubleByteCharacter) {
  // The trail byte of "ク" is "N", of "ヅ" "d" and of "ノ" "m": none of them
  // is a token, a diameter or a metre sign.
  ws->CalcSection = skStair;
  EXPECT_THROW(BarLenFormula_Eval("ク1", 10), TFormulaTextError);
  EXPECT_EQ(ws->NTokenText.view(), "");
  EXPECT_EQ(LookupSpecSymbol("ヅノ", 10), "ヅノ");
}

}  // namespace
}  // namespace vorn
