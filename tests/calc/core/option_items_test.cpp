// The option items of a member kind: which entries apply to a floor, the
// quantity chain and the rebar and weld lines, the totals they merge into,
// the wall slit lists, and the entries or formulas they refuse.

#include <cstring>

#include "app/formula.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/gas_names.h"
#include "calc/core/option_items.h"
#include "calc/core/section_kind.h"
#include "fixtures/calc_project.h"
#include "shared_routines_fixture.h"

namespace vorn::test {
namespace {

// Builds option entries in a TCalcProject, writes them as project files and lets OptionCalcMain
// apply those of one member kind and floor. Output lines arrive in ws->Lvl1List, summed quantities
// in ws->BuzaiList, used weld sizes in ws->GasUsed and wall slits in two lists of their own. Apply
// empties the lines but not the totals, so a test that applies entries repeatedly has to free
// BuzaiList itself to start from zero.
class OptionItemsTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    SetCalcProjectTables(3);
    // The weld names are fixed here, before a test body can change BarNames; the test of the full
    // weld table relies on this.
    BuildGasNames();
    project = std::make_unique<TCalcProject>(dir.path(), 3);
  }

  // Writes the entries and applies those of `kind` to `floor`.
  void Apply(std::int32_t kind, std::int32_t floor) {
    project->Write();
    ws->CalcSection = kind;
    ws->CalcFloor = floor;
    ws->Lvl1List.Free();
    OptionCalcMain();
  }

  std::vector<TLevel1Rec> Lines() const {
    std::vector<TLevel1Rec> out;
    for (const TLevel1Rec& r : ws->Lvl1List) out.push_back(r);
    return out;
  }
  const TBuzaiRec& Totals(std::size_t i = 0) const { return ws->BuzaiList[i]; }

  // Kind 0 leaves the grade to the specification. Other kinds count from 1, so kind 2 is Fc24 and
  // adds to ConTotal[1].
  static void Concrete(TOptRec& e, int row, std::int32_t kind, const char* formula, const char* mult = "1") {
    e.ConcreteRows[row].Kind = kind;
    e.ConcreteRows[row].Formula = formula;
    e.ConcreteRows[row].Multiplier = mult;
  }
  // Returns the row so that a caller can add anchor, lap or extra counts. Bar sizes count from 1:
  // bar 2 is D13 and adds to BarTotal[1].
  static TOptRebarRow& Rebar(TOptRec& e, int row, std::int32_t bar, const char* formula, const char* count) {
    TOptRebarRow& r = e.RebarRows[row];
    r.Bar = bar;
    r.Formula = formula;
    r.BarCount = count;
    return r;
  }

  // `grid` counts from 1 while SlotItems counts from 0, so the item of grid 2 is set in
  // SlotItems[1].
  static void Earth(TOptRec& e, int grid, int row, const char* formula, const char* mult) {
    EarthSlot(e, grid)[row].Formula = formula;
    EarthSlot(e, grid)[row].Multiplier = mult;
  }

  std::unique_ptr<TCalcProject> project;
};

// A zero at one end makes the entry apply to the floor at the other end alone, and zeros at both
// ends make it apply nowhere. The range 6 to 2 covers floors 2 and 3 of this three-floor project.
TEST_F(OptionItemsTest, FloorRangesOfAnEntry) {
  struct Case {
    std::int32_t from, to;
    bool floors[4];  // applies to floor 1..3 at 1..3
  } cases[] = {
      {3, 0, {false, false, false, true}},
      {0, 3, {false, false, false, true}},
      {0, 0, {false, false, false, false}},
      {6, 2, {false, false, true, true}},  // a reversed range counts both ways
      {1, 2, {false, true, true, false}},
  };
  for (const Case& k : cases) {
    project->OptEntries[skStair].clear();
    project->AddOptEntry(skStair, "K1", k.from, k.to);
    for (std::int32_t f = 1; f <= 3; ++f) {
      SCOPED_TRACE(std::to_string(k.from) + "/" + std::to_string(k.to) + " floor " + std::to_string(f));
      // Without this, the member added for an earlier floor would still be counted on a floor the
      // entry does not cover.
      ws->BuzaiList.Free();
      Apply(skStair, f);
      // The entry has no quantities at all, so the single line is its heading.
      EXPECT_EQ(Lines().size(), k.floors[f] ? 1u : 0u);
      EXPECT_EQ(ws->BuzaiList.Count(), k.floors[f] ? 1u : 0u);
    }
  }
}

TEST_F(OptionItemsTest, QuantityChainWithVariablesAndMultipliers) {
  // The last argument is the number of pieces, by which the quantities of the entry are
  // multiplied.
  TOptRec& e = project->AddOptEntry(skStair, "K1", 2, 2, 3);
  e.A = 1.5f;
  e.Memo = "階段A";
  Concrete(e, 0, 0, "a*2", "2");
  Concrete(e, 1, 2, "0.5", "1.5");
  Concrete(e, 2, 1, "0", "1");  // a value of 0 gives no line
  e.FormworkRows[0].Kind = 2;
  e.FormworkRows[0].Formula = "A+B";
  e.FormworkRows[0].Multiplier = "1";
  Apply(skStair, 2);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].ItemCode, 0);
  EXPECT_EQ(lines[0].Name1.str(), "K1");
  EXPECT_EQ(lines[0].FormulaText.str(), "階段A");
  EXPECT_EQ(lines[0].KindCode, 7);
  EXPECT_EQ(lines[0].KindName.str(), "階段");
  // Floor number 2 is printed as 1F, so the text is not the index.
  EXPECT_EQ(lines[0].FloorText.str(), "1F");
  // 1.5 * 2 = 3.00 per piece, three pieces.
  EXPECT_EQ(lines[1].ItemCode, 101);
  EXPECT_EQ(lines[1].Name1.str(), "コンクリート");
  EXPECT_EQ(lines[1].Name2.str(), "Fc21");
  EXPECT_EQ(lines[1].FormulaText.str(), "(1.500*2)*2");
  // The multiplier is already inside the 6.00 (1.5 * 2 * 2), and the pieces follow as a separate
  // factor.
  EXPECT_EQ(lines[1].Quantity.str(), "=6.00*3");
  EXPECT_EQ(lines[1].Result.str(), "18.00");
  // A multiplier with decimals keeps three of them.
  EXPECT_EQ(lines[2].FormulaText.str(), "(0.5)*1.500");
  EXPECT_EQ(lines[2].Name2.str(), "Fc24");
  // 0.5 * 1.5 = 0.75 per piece, times three pieces.
  EXPECT_EQ(lines[2].Result.str(), "2.25");
  EXPECT_EQ(lines[3].Name1.str(), "型枠");
  EXPECT_EQ(lines[3].Name2.str(), "打放し");
  EXPECT_EQ(lines[3].FormulaText.str(), "(1.500+0.000)*1");
  EXPECT_EQ(Totals().MemberCount, 3);
  EXPECT_EQ(Totals().ConTotal[0].str(), "18.00");
  EXPECT_EQ(Totals().ConTotal[1].str(), "2.25");
  // B was not set and counts as 0, so 1.5 + 0 = 1.50 per piece and 4.50 for three. Formwork kind 2
  // adds to index 1.
  EXPECT_EQ(Totals().KataTotal[1].str(), "4.50");
}

// FG1 and G1 share one member kind, as do DS1 and S1, so the name has to decide which
// specification row gives the default grade.
TEST_F(OptionItemsTest, DefaultConcreteKindFollowsTheMemberFamily) {
  project->Spec->ShiyoTypes.ConKind[3][1] = 1;  // foundation girders of floor 2: Fc24
  project->Spec->ShiyoTypes.ConKind[6][1] = 1;  // slabs on grade of floor 2: Fc24
  // Copied after the edits, so that the workspace has the changed grades when the entries are
  // applied.
  ws->CalcShiyoType = project->Spec->ShiyoTypes;
  struct Case {
    std::int32_t kind;
    const char* name;
    int index;
  } cases[] = {{skGirder, "FG1", 1}, {skGirder, "G1", 0}, {skSlab, "DS1", 1}, {skSlab, "S1", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    project->OptEntries[k.kind].clear();
    Concrete(project->AddOptEntry(k.kind, k.name, 2, 2), 0, 0, "1");
    ws->BuzaiList.Free();
    Apply(k.kind, 2);
    EXPECT_EQ(Totals().ConTotal[k.index].str(), "1.00");
    EXPECT_EQ(Lines()[1].Name2.str(), k.index ? "Fc24" : "Fc21");
  }
}

// The entries named G1 add to the member already there: pieces 2 + 1 + 2 = 5 and concrete 1.00 + 2
// + 1 * 2 = 5.00. The lower-case g1 must become a member of its own, or its 5.00 would end up in
// the first total.
TEST_F(OptionItemsTest, EntriesMergeIntoTheMemberOfTheSameNameCaseSensitively) {
  TBuzaiRec member{};
  member.Name = "G1";
  member.MemberCount = 2;
  member.ConTotal[0] = "1.00";
  ws->BuzaiList.Add(member);
  Concrete(project->AddOptEntry(skGirder, "G1", 1, 3), 0, 1, "2");
  Concrete(project->AddOptEntry(skGirder, "g1", 1, 3), 0, 1, "5");
  Concrete(project->AddOptEntry(skGirder, "G1", 1, 3, 2), 0, 1, "1");
  Apply(skGirder, 1);
  ASSERT_EQ(ws->BuzaiList.Count(), 2u);
  EXPECT_EQ(Totals(0).Name.str(), "G1");
  EXPECT_EQ(Totals(0).MemberCount, 5);
  EXPECT_EQ(Totals(0).ConTotal[0].str(), "5.00");
  EXPECT_EQ(Totals(1).Name.str(), "g1");
  EXPECT_EQ(Totals(1).ConTotal[0].str(), "5.00");
}

// Anchor, extra and lap terms are a factor times the bar diameter in metres times a count, added
// to the formula's length. Whether laps lengthen the bar depends on the weld threshold. The bar
// count is applied afterwards.
TEST_F(OptionItemsTest, RebarLengthTermsCountsAndWelds) {
  TOptRec& e = project->AddOptEntry(skStair, "K1", 1, 1);
  e.AnchorFactor = 40;
  e.LapFactor = 30;
  e.ExtraFactor = 10;
  e.WeldThreshold = 4;  // D19 and thicker are welded
  Rebar(e, 0, 6, "5", "1").AnchorCount = 2;           // D25
  // 10/3 = 3.33 is a division and becomes four whole bars, while the plain 3.5 in the next row is
  // used as it stands.
  Rebar(e, 1, 2, "2", "10/3");                         // D13, rounded up to 4
  Rebar(e, 2, 2, "2", "3.5");                          // no slash: kept
  TOptRebarRow& lap = Rebar(e, 3, 3, "6", "2");        // D16 below D19: laps
  lap.LapCount = 1;
  lap.ExtraCount = 1;
  Rebar(e, 4, 2, "0", "1");                            // a zero line still counts
  Apply(skStair, 1);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].ItemCode, 2102);
  EXPECT_EQ(lines[1].Name1.str(), "鉄筋");
  EXPECT_EQ(lines[1].Name3.str(), "D25");
  EXPECT_EQ(lines[1].FormulaText.str(), "5+40d*2");
  // The anchors add 40 * 0.025 * 2 = 2.00 m to the 5 m.
  EXPECT_EQ(lines[1].Quantity.str(), "=7.00*1*1");
  EXPECT_EQ(lines[1].Result.str(), "7.00");
  EXPECT_EQ(lines[1].Remark.str(), "0.00");  // welded size without joints
  EXPECT_EQ(lines[2].Quantity.str(), "=2.00*4*1");
  EXPECT_EQ(lines[3].Quantity.str(), "=2.00*3.500*1");
  EXPECT_EQ(lines[3].Result.str(), "7.00");
  EXPECT_EQ(lines[4].FormulaText.str(), "6+10d*1+30d*1");
  EXPECT_EQ(lines[4].Result.str(), "13.28");  // (6 + 0.16 + 0.48) * 2
  // A size below the threshold is lapped, so its remark stays blank; "0.00" is for a welded size
  // with no joints.
  EXPECT_TRUE(lines[4].Remark.empty());
  // Unlike a concrete row with a value of 0, a rebar row of zero length keeps its line.
  EXPECT_EQ(lines[5].Result.str(), "0.00");
  // The two D13 rows add up here: 2.00 * 4 + 2.00 * 3.5 = 15.00.
  EXPECT_EQ(Totals().BarTotal[1].str(), "15.00");
  EXPECT_EQ(Totals().BarTotal[5].str(), "7.00");
}

// Each variable is put in from its own field, in either case, and a count
// that comes out whole is not raised: A = 2.000 gives A/0.5 = 4 bars, not 5.
TEST_F(OptionItemsTest, VariablesKeepTheirOwnValuesAndAnExactCountIsNotRaised) {
  // Three different values, so a variable replaced by its neighbour's value shows in both the
  // formula text and the result.
  TOptRec& e = project->AddOptEntry(skStair, "K1", 1, 1);
  e.A = 2.0f;
  e.B = 0.5f;
  e.C = 0.25f;
  Concrete(e, 0, 0, "A+B+C", "1");
  Concrete(e, 1, 0, "c*4", "b");
  Rebar(e, 0, 2, "C*8", "A/0.5");  // D13
  Rebar(e, 1, 2, "1", "a/0.3");    // 2.000/0.3 = 6.67, raised to 7
  Apply(skStair, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  // 2.000 + 0.500 + 0.250 = 2.75.
  EXPECT_EQ(lines[1].FormulaText.str(), "(2.000+0.500+0.250)*1");
  EXPECT_EQ(lines[1].Result.str(), "2.75");
  // 0.250 * 4 = 1.00 taken 0.500 times: 0.50.
  EXPECT_EQ(lines[2].FormulaText.str(), "(0.250*4)*0.500");
  EXPECT_EQ(lines[2].Result.str(), "0.50");
  // 0.250 * 8 = 2.00 m a bar, 2.000 / 0.5 = 4 bars exactly.
  EXPECT_EQ(lines[3].FormulaText.str(), "0.250*8");
  EXPECT_EQ(lines[3].Quantity.str(), "=2.00*4*1");
  EXPECT_EQ(lines[4].Quantity.str(), "=1.00*7*1");
}

TEST_F(OptionItemsTest, JointsOfAWeldedSizeBecomeWelds) {
  TOptRec& e = project->AddOptEntry(skStair, "K1", 1, 1, 3);
  e.WeldThreshold = 4;
  Rebar(e, 0, 6, "5", "4").LapCount = 2;  // D25: 2 joints x 4 bars x 3 pieces
  e.WeldRows[0].Bar = 5;                   // D22
  e.WeldRows[0].Count = "7/2";             // rounded up to 4
  Apply(skStair, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // D25 is above the threshold, so its two joints add no lap term to the length and are counted as
  // welds in the remark.
  EXPECT_EQ(lines[1].FormulaText.str(), "5");
  EXPECT_EQ(lines[1].Remark.str(), "24.00");
  EXPECT_EQ(lines[2].Name1.str(), "圧接");
  EXPECT_EQ(lines[2].Name3.str(), "D22");
  // A weld row has no length. Its number is in the remark: 4 welds * 3 pieces = 12.00.
  EXPECT_EQ(lines[2].FormulaText.str(), "0");
  EXPECT_EQ(lines[2].Remark.str(), "12.00");
  EXPECT_EQ(Totals().WeldTotal[6 - 1].str(), "24.00");
  EXPECT_EQ(Totals().WeldTotal[5 - 1].str(), "12.00");
  // GasUsed is indexed from 1, unlike WeldTotal, so D25 is entry 6 here and entry 5 there.
  EXPECT_EQ(ws->GasUsed[6], 1);
  EXPECT_EQ(ws->GasUsed[5], 1);
}

TEST_F(OptionItemsTest, EarthworkAndSubBaseItemsInItemOrder) {
  TOptRec& e = project->AddOptEntry(skFooting, "F1", 1, 1);
  // Grid 3 holds 残土, grid 1 根伐; grid 2 is set to sub-base item 4 (砕石).
  Earth(e, 3, 0, "2", "1");
  Earth(e, 1, 0, "1.5", "2");
  e.SlotItems[1] = 13;
  // The item set for the grid decides the total as well: this 0.4 goes to SubBaseTotal and not to
  // EarthTotal.
  Earth(e, 2, 0, "0.4", "1");
  e.SlotItems[9] = 8;  // grid 10 as ラップル
  Earth(e, 10, 0, "0.7", "1");
  Apply(skFooting, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].ItemCode, 801);
  EXPECT_EQ(lines[1].Name1.str(), "根伐");
  EXPECT_EQ(lines[2].ItemCode, 1201);
  EXPECT_EQ(lines[3].ItemCode, 601);
  EXPECT_EQ(lines[3].Name1.str(), "ラップルコンクリ");
  EXPECT_EQ(lines[4].ItemCode, 502);
  EXPECT_EQ(lines[4].Name1.str(), "砕石");
  EXPECT_EQ(Totals().EarthTotal[5].str(), "3.00");
  EXPECT_EQ(Totals().EarthTotal[9].str(), "2.00");
  EXPECT_EQ(Totals().EarthTotal[3].str(), "0.70");
  EXPECT_EQ(Totals().SubBaseTotal[0].str(), "0.40");
}

// The same slit entry is given to a wall and a slab. The slab must yield its heading line and
// nothing in the slit lists.
TEST_F(OptionItemsTest, SlitLengthsOnlyForWalls) {
  for (std::int32_t kind : {skWall, skSlab}) {
    project->OptEntries[kind].clear();
    TOptRec& e = project->AddOptEntry(kind, "W1", 1, 1, 2);
    e.Memo = "スリット";
    e.SlotItems[0] = 11;
    e.SlotSlitTypes[0] = "完全スリット";
    Earth(e, 1, 0, "3", "1");
    Earth(e, 1, 1, "1.5", "1");
    e.SlotItems[1] = 12;
    Earth(e, 2, 0, "2.5", "1");
  }
  Apply(skSlab, 1);
  EXPECT_EQ(ws->WallSlitLengths.Count(), 0u);
  EXPECT_EQ(Lines().size(), 1u);

  Apply(skWall, 1);
  EXPECT_EQ(Lines().size(), 1u);  // slit lengths give no lines
  ASSERT_EQ(ws->WallSlitLengths.Count(), 3u);
  EXPECT_EQ(ws->WallSlitLengths[0].SlitType.str(), "完全スリット");
  EXPECT_EQ(ws->WallSlitLengths[0].Name.str(), "W1");
  // 3 * 1 for each of the two pieces gives 6.0.
  EXPECT_FLOAT_EQ(ws->WallSlitLengths[0].Length, 6.0f);
  EXPECT_EQ(ws->WallSlitLengths[0].Type, 1);
  // Slot item 11 gives type 1, the horizontal slits, and item 12 gives type 2, the vertical ones.
  EXPECT_EQ(ws->WallSlitLengths[2].Type, 2);
  EXPECT_EQ(ws->WallSlitLengths[2].SlitType.str(), "");
  // The list above has one record per formula row, this one a single record for the entry.
  ASSERT_EQ(ws->WallSlitDetails.Count(), 1u);
  const TWallSlitLengthTmpRec& d = ws->WallSlitDetails[0];
  EXPECT_EQ(d.Memo.str(), "スリット");
  EXPECT_EQ(d.HorzTypes[0].str(), "完全スリット");
  // Rows of the same slit type are summed: 6.0 + 3.0 = 9.0.
  EXPECT_FLOAT_EQ(d.HorzLengths[0], 9.0f);
  // The vertical slits were given no type. The details mark this with "*", whereas the length list
  // leaves the text empty.
  EXPECT_EQ(d.VertTypes[0].str(), "*");
  EXPECT_FLOAT_EQ(d.VertLengths[0], 5.0f);
}

// Two exception types are accepted, but both must name the entry so that a user can find it. The
// count case shows that text after a number is refused, not dropped to leave 4.
TEST_F(OptionItemsTest, RefusedFormulasKindsAndWeldEntriesNameTheEntry) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas of the cases cannot capture anything.
    void (*set)(TOptRec&);
  } cases[] = {
      {"formula", [](TOptRec& e) { Concrete(e, 0, 1, "2+*3"); }},
      {"multiplier", [](TOptRec& e) { Concrete(e, 0, 1, "2", "2*/"); }},
      {"concrete kind", [](TOptRec& e) { Concrete(e, 0, 101, "2"); }},
      {"formwork kind", [](TOptRec& e) {
         e.FormworkRows[0].Kind = 101;
         e.FormworkRows[0].Formula = "1";
       }},
      {"bar size", [](TOptRec& e) { Rebar(e, 0, 101, "1", "1"); }},
      {"count", [](TOptRec& e) { Rebar(e, 0, 2, "1", "4本"); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Removes the previous bad entry, which would otherwise be the one to fail again.
    project->OptEntries[skStair].clear();
    k.set(project->AddOptEntry(skStair, "KX9", 1, 1));
    try {
      Apply(skStair, 1);
      // Not fatal and not an exception, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const TCalcError& e) {
      EXPECT_NE(std::string(e.what()).find("KX9"), std::string::npos) << e.what();
    } catch (const TEEvaluateError& e) {
      EXPECT_NE(std::string(e.what()).find("KX9"), std::string::npos) << e.what();
    }
  }
}

TEST_F(OptionItemsTest, FiftyEighthWeldSizeStopsInsteadOfWritingEntryZero) {
  BarNames[30] = "D41";  // not among the run's weld names
  // With all 57 entries in use, D41 finds neither its own name nor a free place. The run has to
  // stop with a capacity error that names the entry.
  for (int w = 1; w <= 57; ++w) ws->GasUsed[w] = 1;
  TOptRec& e = project->AddOptEntry(skStair, "K7", 1, 1);
  e.WeldRows[0].Bar = 30;
  e.WeldRows[0].Count = "1";
  try {
    Apply(skStair, 1);
    ADD_FAILURE() << "accepted";
  } catch (const TCalcCapacityError& e) {
    EXPECT_NE(std::string(e.what()).find("K7"), std::string::npos) << e.what();
  }
}

TEST_F(OptionItemsTest, ShortEntryFileKeepsItsWholeRecords) {
  Concrete(project->AddOptEntry(skStair, "K1", 1, 1), 0, 1, "1");
  Concrete(project->AddOptEntry(skStair, "K2", 1, 1), 0, 1, "2");
  project->Write();
  TOptSecNumFile counts{};
  // The count table claims three entries while the file has two whole ones and 100 bytes of
  // another.
  counts.Counts[skStair - 1] = 3;
  WriteBytes(dir / "OptSecNumNew2.vrn", std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
  std::string entries = File("StairOptNew2.vrn");
  WriteBytes(dir / "StairOptNew2.vrn", entries + entries.substr(0, 100));  // a torn third record
  ws->CalcSection = skStair;
  ws->CalcFloor = 1;
  // Called directly, because Apply would write the project again and replace the two altered
  // files.
  OptionCalcMain();
  // The torn record is dropped without an error, in contrast to the member list files, where a
  // short file is refused.
  ASSERT_EQ(ws->BuzaiList.Count(), 2u);
  EXPECT_EQ(Totals(1).ConTotal[0].str(), "2.00");
}

}  // namespace
}  // namespace vorn::test
