// A member's line into the totals of its name, under each family's rules:
// kind codes of the further lines, zero-filled line texts, refused kinds,
// sizes and weld combinations, concrete set apart and the order of the
// earthwork items.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/members/line_totals.h"
#include "fixtures/calc_project.h"

namespace vorn::test {
namespace {

// The kind a BadKind call was given; it throws as the families' own do.
struct TBadKindCall {
  bool Called = false;
  TKindQuantity Quantity = TKindQuantity::Concrete;
  std::int32_t Kind = 0;
};
TBadKindCall lastBadKind;

void RecordBadKind(const TCalcLineRec&, TBuzaiRec&, TKindQuantity quantity, std::int32_t kind) {
  lastBadKind = {true, quantity, kind};
  throw TCalcError("bad kind");
}

void RefuseBarSize(const TCalcLineRec& line, int i) { throw TCalcError("size " + line.BarSize[i].str()); }

class LineTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(1);  // bar rows 1..9: D10 .. D35
    for (int r = 10; r <= kBarRowCount; ++r) BarNames[r].clear();
    ws = std::make_unique<TCalcWorkspace>();
    Fresh();
  }
  void TearDown() override { ws.reset(); }

  // A cleared line and a new totals record of its name.
  void Fresh() {
    CalcLine_Clear();
    line = CurCalcLine;
    line.Name = "S1";
    list.Free();
    rec = BuzaiRec_Of(list, "S1");
    add = TLstAddPart{};
    lastBadKind = {};
  }

  std::unique_ptr<TCalcWorkspace> ws;
  TCalcLineRec line{};
  TBuzaiRec rec{};
  TRecordList<TBuzaiRec> list;
  TLstAddPart add{};
};

TEST_F(LineTotalsTest, FurtherLinesTakeTheListsKindsAndTheirOwnCodesOrKinds) {
  for (const bool codes : {true, false}) {
    Fresh();
    add.ConKindNo[0] = 3;  // list row 0: kind 2
    add.ConKindNo[1] = 0;  // list row 1: the member's own kind
    line.AddConResult[0] = "1.00";
    line.AddConResult[1] = "2.00";
    line.AddConResult[12] = "4.00";
    line.AddConKind[12] = 3;  // a code (kind 2) for girders, kind 3 for walls and slabs
    line.ConResult = "8.00";
    TLineTotalsRules rules;
    rules.StoredKindCodes = codes;
    AddKindLines(line, rec, TKindQuantity::Concrete, add.ConKindNo, 5, rules);
    const int further = codes ? 2 : 3;
    EXPECT_EQ(line.ConKind, 5);
    EXPECT_EQ(line.AddConKind[0], 2);
    EXPECT_EQ(line.AddConKind[1], 5);
    EXPECT_EQ(line.AddConKind[12], further);
    EXPECT_EQ(rec.ConTotal[5], "10.00");  // 8.00 + 2.00
    EXPECT_EQ(rec.ConTotal[further], codes ? "5.00" : "4.00");
    if (!codes) {
      EXPECT_EQ(rec.ConTotal[2], "1.00");
    }
    EXPECT_EQ(rec.KataTotal[5], "0.00");
  }
}

TEST_F(LineTotalsTest, ZeroFillWritesTheEmptyTextsOfTheLineOnly) {
  for (const bool fill : {true, false}) {
    Fresh();
    line.BarSize[0] = "D13";
    line.Sute.Result = "1.50";
    TLineTotalsRules rules;
    rules.ZeroFill = fill;
    AddLineToTotals(line, rec, add, 0, 1, rules);
    const char* empty = fill ? "0.00" : "";
    EXPECT_EQ(line.ConResult, empty);
    EXPECT_EQ(line.KataResult, empty);
    EXPECT_EQ(line.SuteKata.Result, empty);
    EXPECT_EQ(line.SubBaseResult[6], empty);
    EXPECT_EQ(line.BarResult[0], empty);
    EXPECT_EQ(line.AddConResult[0], "") << "further lines are never filled";
    EXPECT_EQ(line.AddBarResult[0], "");
    EXPECT_EQ(rec.EarthTotal[0], "1.50");
    EXPECT_EQ(rec.ConTotal[0], "0.00");
    EXPECT_EQ(rec.BarTotal[1], "0.00");
  }
}

// Kinds 0 and 99 are taken; -1 and 100, of a further line, the member's own
// kind or the kind concrete is set apart into, are refused before anything
// of that quantity is added.
TEST_F(LineTotalsTest, KindsOutsideTheTotalsAreRefused) {
  struct Case {
    const char* what;
    bool codes;
    std::int32_t stored, own, apartKind;
    bool refused;
    std::int32_t kind;
  };
  const Case cases[] = {
      {"code 100 is kind 99", true, 100, 0, 0, false, 0},
      {"code 101 is kind 100", true, 101, 0, 0, true, 100},
      {"code 1 is kind 0", true, 1, 0, 0, false, 0},
      {"kind 99", false, 99, 0, 0, false, 0},
      {"kind 100", false, 100, 0, 0, true, 100},
      {"kind -1", false, -1, 0, 0, true, -1},
      {"own kind 99", false, 0, 99, 0, false, 0},
      {"own kind 100", false, 0, 100, 0, true, 100},
      {"own kind -1", false, 0, -1, 0, true, -1},
      {"apart into 99", false, 0, 0, 99, false, 0},
      {"apart into 100", false, 0, 0, 100, true, 100},
  };
  for (const Case& c : cases) {
    Fresh();
    line.AddConResult[20] = "1.00";
    line.AddConKind[20] = c.stored;
    line.ConResult = "3.00";
    TLineTotalsRules rules;
    rules.StoredKindCodes = c.codes;
    rules.BadKind = RecordBadKind;
    const TBuzaiRec before = rec;
    try {
      AddKindLines(line, rec, TKindQuantity::Concrete, add.ConKindNo, c.own, rules, TSetApart{1.0f, c.apartKind});
      EXPECT_FALSE(c.refused) << c.what;
    } catch (const TCalcError&) {
      EXPECT_TRUE(c.refused) << c.what;
      EXPECT_EQ(lastBadKind.Kind, c.kind) << c.what;
      if (c.apartKind == 0) {
        for (int k = 0; k < kKindCount; ++k) EXPECT_EQ(rec.ConTotal[k], before.ConTotal[k].view()) << c.what;
      }
    }
  }
  // Formwork says so.
  Fresh();
  line.KataResult = "1.00";
  TLineTotalsRules rules;
  rules.BadKind = RecordBadKind;
  EXPECT_THROW(AddKindLines(line, rec, TKindQuantity::Formwork, add.FormKindNo, 100, rules), TCalcError);
  EXPECT_EQ(lastBadKind.Quantity, TKindQuantity::Formwork);
}

TEST_F(LineTotalsTest, ConcreteSetApartGoesToItsKindAndLeavesTheOwnKind) {
  line.ConResult = "10.00";
  TLineTotalsRules rules;
  AddKindLines(line, rec, TKindQuantity::Concrete, add.ConKindNo, 5, rules, TSetApart{2.5f, 7});
  EXPECT_EQ(rec.ConTotal[7], "2.50");
  EXPECT_EQ(rec.ConTotal[5], "7.50");  // 10.00 - 2.50
  Fresh();
  line.ConResult = "10.00";
  AddKindLines(line, rec, TKindQuantity::Concrete, add.ConKindNo, 5, rules, TSetApart{0.0f, 7});
  EXPECT_EQ(rec.ConTotal[7], "0.00");
  EXPECT_EQ(rec.ConTotal[5], "10.00");
}

TEST_F(LineTotalsTest, BarsBySizeAndSizesTheTableDoesNotHave) {
  struct Case {
    const char* what;
    const char* size;
    const char* quantity;
    bool refuse;
    bool refused;
  };
  const Case cases[] = {
      {"known size", "D13", "1.25", true, false},
      {"unknown size with a quantity", "X99", "1.25", true, true},
      {"unknown size without a quantity", "X99", "0.00", true, false},
      {"unknown size, empty quantity filled first", "X99", "", true, false},
      {"unknown size left out", "X99", "1.25", false, false},
  };
  for (const Case& c : cases) {
    Fresh();
    line.BarSize[2] = c.size;
    line.BarResult[2] = c.quantity;
    line.AddBarSize[4] = "D13";
    line.AddBarResult[4] = "0.75";
    TLineTotalsRules rules;
    rules.ZeroFill = true;
    if (c.refuse) rules.UnknownBarSize = RefuseBarSize;
    bool refused = false;
    try {
      AddBarLines(line, rec, rules, true);
    } catch (const TCalcError& e) {
      refused = true;
      EXPECT_EQ(std::string(e.what()), std::string("size ") + c.size);
    }
    EXPECT_EQ(refused, c.refused) << c.what;
    if (!c.refused) {
      EXPECT_EQ(rec.BarTotal[1], std::string(c.size) == "D13" ? "2.00" : "0.75") << c.what;
    }
  }
  // Without the added lines (the bulk opening form) only the main lines count.
  Fresh();
  line.BarSize[0] = "D10";
  line.BarResult[0] = "1.00";
  line.AddBarSize[0] = "D10";
  line.AddBarResult[0] = "5.00";
  line.AddBarJoints[0] = "3";
  AddBarLines(line, rec, TLineTotalsRules{}, false);
  EXPECT_EQ(rec.BarTotal[0], "1.00");
  for (int w = 0; w < kWeldCount; ++w) EXPECT_EQ(rec.WeldTotal[w], "0.00");
}

// Joint counts by size combination; once the 57 combinations are taken, a
// new one is refused with the weld table's capacity error or left out.
TEST_F(LineTotalsTest, JointsOfACombinationWithoutEntry) {
  for (const bool refuse : {true, false}) {
    Fresh();
    for (int w = 1; w <= kWeldCount; ++w) {
      ws->GasNames[w] = "W" + std::to_string(w);
      ws->GasUsed[w] = 1;
    }
    line.BarSize[0] = "W3";
    line.BarJoints[0] = "2";
    line.AddBarSize[1] = "W3";
    line.AddBarJoints[1] = "1.5";
    line.BarSize[1] = "D99";
    line.BarJoints[1] = "4";
    TLineTotalsRules rules;
    rules.RefuseUnknownWeld = refuse;
    if (refuse) {
      try {
        AddBarLines(line, rec, rules, true);
        ADD_FAILURE() << "no error";
      } catch (const TCalcError& e) {
        EXPECT_EQ(std::string(e.what()), "部材 S1 の圧接径の組み合わせが上限の57種類を超えました。");
      }
    } else {
      AddBarLines(line, rec, rules, true);
    }
    EXPECT_EQ(rec.WeldTotal[2], "3.50") << "added lines first, then the main lines";  // 1.5 + 2
  }
}

// With two faulty earthwork texts, the first added is the one reported: the
// slab adds ラップル型枠 before 地業 and the sub-base items before ラップル.
TEST_F(LineTotalsTest, EarthworkOrderDecidesWhichFaultIsReported) {
  struct Case {
    TEarthOrder order;
    const char* firstPair;   // of 地業 "1x" and ラップル型枠 "2y"
    const char* secondPair;  // of ラップル "4w" and sub-base 4 "3z"
  };
  const Case cases[] = {{TEarthOrder::ItemsThenSubBase, "1x", "4w"}, {TEarthOrder::Slab, "2y", "3z"}};
  for (const Case& c : cases) {
    for (const bool first : {true, false}) {
      Fresh();
      if (first) {
        line.Jigyo.Result = "1x";
        line.RappleKata.Result = "2y";
      } else {
        line.Rapple.Result = "4w";
        line.SubBaseResult[0] = "3z";
      }
      TLineTotalsRules rules;
      rules.EarthOrder = c.order;
      try {
        AddEarthLines(line, rec, rules);
        ADD_FAILURE() << "no error";
      } catch (const std::exception& e) {
        const std::string expected = first ? c.firstPair : c.secondPair;
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
      }
    }
  }
  // Every item into its own total.
  Fresh();
  TItemBlock* items[kEarthCount] = {&line.Sute,   &line.SuteKata, &line.Jigyo,    &line.Rapple,     &line.RappleKata,
                                    &line.Nekiri, &line.Morido,   &line.Sukitori, &line.Umemodoshi, &line.Zando};
  for (int j = 0; j < kEarthCount; ++j) items[j]->Result = std::to_string(j + 1) + ".00";
  for (int k = 0; k < kSubBaseExtraCount; ++k) line.SubBaseResult[k] = std::to_string(k + 11) + ".00";
  TLineTotalsRules rules;
  rules.EarthOrder = TEarthOrder::Slab;
  AddEarthLines(line, rec, rules);
  for (int j = 0; j < kEarthCount; ++j) EXPECT_EQ(rec.EarthTotal[j], std::to_string(j + 1) + ".00");
  for (int k = 0; k < kSubBaseExtraCount; ++k) EXPECT_EQ(rec.SubBaseTotal[k], std::to_string(k + 11) + ".00");
}

TEST_F(LineTotalsTest, EarthModesEmptyTheItemsTheyDoNotCount) {
  struct Case {
    std::int32_t mode;
    bool digging, soil;  // 根切/埋戻し, 盛土/残土 emptied
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, false, false}};
  for (const Case& c : cases) {
    for (TItemBlock* b : {&line.Nekiri, &line.Umemodoshi, &line.Morido, &line.Zando, &line.Sukitori}) {
      b->Formula = "a";
      b->Qty = "1";
      b->Result = "1.00";
    }
    ClearUncountedEarth(line, c.mode);
    EXPECT_EQ(line.Nekiri.Result.empty(), c.digging) << c.mode;
    EXPECT_EQ(line.Umemodoshi.Formula.empty(), c.digging) << c.mode;
    EXPECT_EQ(line.Zando.Qty.empty(), c.soil) << c.mode;
    EXPECT_EQ(line.Morido.Result.empty(), c.soil) << c.mode;
    EXPECT_FALSE(line.Sukitori.Result.empty()) << c.mode;
  }
}

}  // namespace
}  // namespace vorn::test
