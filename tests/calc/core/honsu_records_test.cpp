#include "calc/core/honsu_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/core/section_kind.h"
#include "calc/core/span_lookup.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

TEST_F(SharedRoutinesTest, SpanLookUpsOverTheLineSegmentCounts) {
  // Floor 2 has lines with 3, 2 and 4 segments.
  ws->PlanLineCount[2] = 3;
  ws->PlanLineSegs[2][0] = 3;
  ws->PlanLineSegs[2][1] = 2;
  ws->PlanLineSegs[2][2] = 4;
  struct Case {
    std::int32_t segment, line, offset;
  };
  const Case cases[] = {{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {8, 2, 3}, {9, 0, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(Span_IndexAt(c.segment, 2), c.line) << c.segment;
    ws->CurRunIndex = -1;
    EXPECT_EQ(Span_OffsetAt(c.segment, 2), c.offset) << c.segment;
    EXPECT_EQ(ws->CurRunIndex, c.line) << c.segment;
  }
  EXPECT_EQ(Span_SumTo(0, 2), 0);
  EXPECT_EQ(Span_SumTo(-1, 2), 0);
  EXPECT_EQ(Span_SumTo(2, 2), 5);
  EXPECT_EQ(Span_IndexAt(0, 3), 0);  // a floor without lines
}

// The walk over ascending segments names the same line as the look-up of each
// segment alone: lines without segments are passed over, a segment past the
// last line gives line 0, and a negative count (a damaged plan) takes the
// later segments back into an earlier line exactly as the look-up does.
TEST_F(SharedRoutinesTest, SpanWalkGivesTheLineOfEverySegmentInTurn) {
  const std::vector<std::vector<std::int32_t>> tables = {
      {3, 2, 4}, {0, 2, 0, 0, 1}, {}, {5}, {2, -3, 4, 1}, {0, 0}, {1, 1, 1, 1, 1, 1}};
  for (const auto& segs : tables) {
    ws->PlanLineCount[2] = static_cast<std::int32_t>(segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) ws->PlanLineSegs[2][i] = segs[i];
    TSpanWalk walk(2);
    for (std::int32_t s = -2; s < 14; ++s)
      EXPECT_EQ(walk.IndexAt(s), Span_IndexAt(s, 2)) << "segment " << s << " of table " << segs.size();
    TSpanWalk skipping(2);
    for (std::int32_t s = 0; s < 14; s += 3) EXPECT_EQ(skipping.IndexAt(s), Span_IndexAt(s, 2)) << s;
  }
}

// Floor 2 of a plan: line "Y1" runs along nodes 1 - 2 - 3 in two segments,
// line "X1" crosses node 1, line "X2" ends at node 3 (its segment continues a
// run: -9997 is node 3), and an arc line "R1" has its run end at node 2.
class PlaceTextTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    ws->CalcFloor = 2;
    ws->PlanLineCount[2] = 4;
    const char* names[] = {"Y1", "X1", "X2", "R1"};
    const std::int32_t segs[] = {2, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      ws->PlanLineNames[2][i] = names[i];
      ws->PlanLineSegs[2][i] = segs[i];
    }
    AddSegment(0, 1, 2, 0, 0);     // Y1: 1 - 2
    AddSegment(0, 2, 3, 0, 0);     // Y1: 2 - 3
    AddSegment(0, 7, 1, 0, 0);     // X1: 7 - 1
    AddSegment(0, 8, -9997, 0, 0); // X2: 8 - 3
    AddSegment(2, 50, 51, 9, 2);   // R1: an arc whose run ends at node 2
  }
  void AddSegment(std::int32_t kind, std::int32_t st, std::int32_t ed, std::int32_t arcSt, std::int32_t arcEd) {
    TCalcMemberRec m{};
    m.Kind = kind;
    m.StColumn = m.WallStart = st;
    m.EdColumn = m.WallEnd = ed;
    m.ArcRunStart = m.WallArcRunStart = arcSt;
    m.ArcRunEnd = m.WallArcRunEnd = arcEd;
    ws->PlanMembers[2].Add(m);
  }
};

TEST_F(PlaceTextTest, LocationTextByMemberKind) {
  ws->CalcSection = skColumn;
  ws->CurNodeIndex = 12;
  EXPECT_EQ(Honsu_PlaceText(), "No.12");
  ws->CalcSection = skSlab;
  ws->CurListIndex = 0;
  EXPECT_EQ(Honsu_PlaceText(), "No.1");
  ws->CalcSection = skStair;
  EXPECT_EQ(Honsu_PlaceText(), "");

  ws->CalcSection = skGirder;
  ws->GirderRunElem = 1;
  ws->GirderNode1 = 1;
  ws->GirderNode2 = 3;
  ws->GirderSeq = -4;
  EXPECT_EQ(Honsu_PlaceText(), "No.4  Y1:X1～X2..");
  ws->GirderNode2 = 2;  // only the arc's run ends there
  EXPECT_EQ(Honsu_PlaceText(), "No.4  Y1:X1～R1..");
  ws->GirderNode1 = 99;  // no crossing line: the name stays empty
  EXPECT_EQ(Honsu_PlaceText(), "No.4  Y1:～R1..");

  ws->CalcSection = skWall;
  ws->WallRunElem = 0;
  ws->WallNode1 = 1;
  ws->WallNode2 = 3;
  ws->WallSeq = 7;
  ws->CurRunIndex = -1;
  EXPECT_EQ(Honsu_PlaceText(), "No.7  Y1:X1～X2..");
  EXPECT_EQ(ws->CurRunIndex, 0);
}

TEST_F(PlaceTextTest, OneBarCountRecordPerDistinctTokenOfTheCallersText) {
  ws->CalcSection = skFooting;
  ws->CurNodeIndex = 3;
  ws->NTokenText = "N0";  // left by a later term: not what the line was made with
  Honsu_Add("F1", 2, 14, "ベース筋", "N3N1N3");
  ASSERT_EQ(ws->HonsuList.Count(), 2u);
  const THonsuNumberRec& a = ws->HonsuList[0];
  const THonsuNumberRec& b = ws->HonsuList[1];
  EXPECT_EQ(a.TokenNo, 1);
  EXPECT_EQ(b.TokenNo, 3);
  EXPECT_EQ(a.Name.view(), "F1");
  EXPECT_EQ(a.BarRow, 2);
  EXPECT_EQ(a.BarCount, 14);
  EXPECT_EQ(a.LineName.view(), "ベース筋");
  EXPECT_EQ(a.Place.view(), "No.3");

  Honsu_Add("F1", 2, 14, "ベース筋", "");
  EXPECT_EQ(ws->HonsuList.Count(), 2u);

  // Without a token text of its own the call reads NTokenText.
  Honsu_Add("F1", 2, 14, "ベース筋");
  ASSERT_EQ(ws->HonsuList.Count(), 3u);
  EXPECT_EQ(ws->HonsuList[2].TokenNo, 0);

  // Names are cut to their capacities.
  Honsu_Add("ABCDEFGHIJKL", 1, 1, std::string(40, 'x'), "N9");
  EXPECT_EQ(ws->HonsuList[3].Name.view(), "ABCDEFGHIJ");
  EXPECT_EQ(ws->HonsuList[3].LineName.view(), std::string(30, 'x'));
}

}  // namespace
}  // namespace vorn
