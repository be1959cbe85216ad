/*
 * Takes the calculation workspace through its life: what a fresh one holds, what the free routines
 * and the reset clear, where its bar line and floor limits lie, and what closing gives back. The
 * fixture opens ws, and CalcWork() and the free routines reach that same object without being
 * passed it, so a test that needs another workspace, or none, releases ws first. Heap blocks are
 * counted for the whole program by replacing operator new and delete, and the last test compares
 * two readings of that count.
 */
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_work_reset.h"
#include "calc_fixture.h"

// Live heap blocks of this test program, to show that closing a workspace
// releases every record its lists held. (GCC takes the replaced allocation
// functions for a mismatch with free; they are not.)
namespace {
// Not atomic, so a reading is exact only while no other thread allocates. Array new and delete are
// counted too, since their default versions call the single-object ones.
long liveBlocks = 0;
}  // namespace
void* operator new(std::size_t n) {
  ++liveBlocks;
  // malloc(0) may return null, but operator new has to return a non-null pointer even for size 0,
  // hence at least 1 byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  // Deleting null is legal and has no new to match, so counting it would pull the balance too low.
  if (p) --liveBlocks;
  std::free(p);
}
// The compiler may pick this form when it knows the object's size, so it has to count down just
// like the plain one.
void operator delete(void* p, std::size_t) noexcept {
  if (p) --liveBlocks;
  std::free(p);
}

namespace vorn {
namespace {

using test::CalcTest;

TEST_F(CalcTest, OpeningGivesEmptyListsAndZeroFields) {
  EXPECT_TRUE(CalcWorkOpen());
  EXPECT_EQ(&CalcWork(), ws.get());
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  EXPECT_EQ(ws->Lvl2List4.Count(), 0u);
  EXPECT_EQ(ws->HonsuList.Count(), 0u);
  EXPECT_EQ(ws->PlanMembers[3].Count(), 0u);
  ASSERT_NE(ws->NBaseDataLst, nullptr);
  EXPECT_EQ(ws->CalcSection, 0);
  EXPECT_EQ(ws->LossRates[100], 0.0f);
  EXPECT_EQ(ws->GasNames[57].size(), 0u);
  ASSERT_NE(ws->ResultOut4Buf, nullptr);
  EXPECT_EQ(ws->ResultOut4Buf->GrandWeld.size(), 0u);
}

TEST_F(CalcTest, DataCheckWorkspaceHasNoStripBaseListAndItsFreeIsHarmless) {
  ws.reset();
  TCalcWorkspace check(true);
  EXPECT_EQ(check.NBaseDataLst, nullptr);
  // The list pointer is null in this kind of workspace, so NBaseList_Free must cope with that and
  // not only with an empty list.
  EXPECT_NO_THROW(NBaseList_Free());
}

TEST_F(CalcTest, ClosingLeavesNoWorkspaceBehind) {
  ws.reset();
  EXPECT_FALSE(CalcWorkOpen());
  EXPECT_THROW(CalcWork(), TCalcError);
  EXPECT_THROW(Lvl1_Build(), TCalcError);
}

TEST_F(CalcTest, FreeRoutinesEmptyTheirOwnListsOnlyAndMayRunTwice) {
  TBuzaiRec buzai{};
  TCalcLineRec block{};
  TSubRec sub{};
  ws->BuzaiList.Add(buzai);
  ws->BuzaiListZ3.Add(buzai);
  ws->CalcLineList.Add(block);
  ws->CalcLineListZ1.Add(block);
  ws->SubList.Add(sub);
  ws->SubListZ2.Add(sub);
  ws->NBaseDataLst->Add(TNBaseDataRec{});
  ws->HonsuList.Add(THonsuNumberRec{});
  ws->Lvl1List.Add(TLevel1Rec{});
  ws->Lvl2List1.Add(TLevel2Rec{});
  ws->Lvl2List4.Add(TLevel2Rec{});
  // Cursor points at a record inside the list and would dangle once the records go, so
  // BuzaiList_Free has to null it as well.
  ws->BuzaiList.Cursor = &ws->BuzaiList[0];

  BuzaiList_Free();
  EXPECT_EQ(ws->BuzaiList.Count() + ws->BuzaiListZ3.Count(), 0u);
  EXPECT_EQ(ws->BuzaiList.Cursor, nullptr);
  EXPECT_EQ(ws->CalcLineList.Count(), 1u);

  CalcLineList_Free();
  SubList_Free();
  NBaseList_Free();
  HonsuList_Free();
  Lvl1List_Free();
  Lvl2List1_Free();
  // The level-2 lists are freed one by one: list 4 still holds its record after list 1 was
  // emptied.
  EXPECT_EQ(ws->Lvl2List4.Count(), 1u);
  Lvl2List2_Free();
  Lvl2List3_Free();
  Lvl2List4_Free();
  for (int twice = 0; twice < 2; ++twice) {
    BuzaiList_Free();
    CalcLineList_Free();
    SubList_Free();
    NBaseList_Free();
    HonsuList_Free();
    Lvl1List_Free();
    Lvl2List4_Free();
  }
  EXPECT_EQ(ws->CalcLineList.Count() + ws->CalcLineListZ1.Count() + ws->SubList.Count() +
                ws->SubListZ2.Count() + ws->NBaseDataLst->Count() + ws->HonsuList.Count() +
                ws->Lvl1List.Count() + ws->Lvl2List1.Count() + ws->Lvl2List4.Count(),
            0u);
}

TEST_F(CalcTest, WorkResetClearsTheMemberValuesAndKeepsTheRest) {
  ws->CurListIndex = 4;
  ws->CurMemberName = "C1";
  ws->PlaceCount = 3;
  ws->CalcLineNo = 40;
  ws->CurNodeIndex = 7;
  ws->UpperName = "C2";
  ws->LowerSize[6] = 1.5f;
  ws->FootCut[3][1] = 0.2f;
  ws->ColumnHeight = 3.5f;
  ws->CurNodePlace.VerticalLength = 2.0f;
  ws->JointGirderTop = 0.3f;
  ws->JointGirderNote = "F1";
  ws->MemberLength = 6.0f;
  ws->WallEndG1 = 0.4f;
  ws->CurRunIndex = 9;
  // These two live outside the workspace object, yet the same reset has to clear them.
  StripFootingMode = 1;
  StripBase.NBLength = 5.0f;
  // Kept between floors.
  ws->BarEndNo = 2;
  ws->EndVarC = 0.05f;
  ws->SlabEndG = 0.1f;
  ws->WallEndG2 = 0.6f;
  ws->GirderSeq = -4;
  ws->NTokenText = "N1";
  ws->CurShiyoPage = 5;
  ws->CurShiyoRow = 2;
  ws->CurKataKind = 1;
  ws->ConcreteOn = 1;
  ws->GirderJointKata[0] = 1.25f;
  ws->CalcLineList.Add(TCalcLineRec{});

  CalcWork_Reset();

  EXPECT_EQ(ws->CurListIndex, 0);
  EXPECT_TRUE(ws->CurMemberName.empty());
  EXPECT_EQ(ws->PlaceCount, 0);
  EXPECT_EQ(ws->CalcLineNo, 0);
  EXPECT_EQ(ws->CurNodeIndex, 0);
  EXPECT_TRUE(ws->UpperName.empty());
  EXPECT_EQ(ws->LowerSize[6], 0.0f);
  EXPECT_EQ(ws->FootCut[3][1], 0.0f);
  EXPECT_EQ(ws->ColumnHeight, 0.0f);
  EXPECT_EQ(ws->CurNodePlace.VerticalLength, 0.0f);
  EXPECT_EQ(ws->JointGirderTop, 0.0f);
  EXPECT_TRUE(ws->JointGirderNote.empty());
  EXPECT_EQ(ws->MemberLength, 0.0f);
  EXPECT_EQ(ws->WallEndG1, 0.0f);
  EXPECT_EQ(ws->CurRunIndex, 0);
  EXPECT_EQ(StripFootingMode, 0);
  EXPECT_EQ(StripBase.NBLength, 0.0f);
  // These arrays do not rest at zero: the reset fills both edge arrays with 9999 and SlabEndSeg
  // with 5555, so a plain zero fill would fail here.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ws->EdgeMember[i], 9999);
    EXPECT_EQ(ws->EdgeSegment[i], 9999);
  }
  for (std::int32_t seg : ws->SlabEndSeg) EXPECT_EQ(seg, 5555);

  EXPECT_EQ(ws->BarEndNo, 2);
  // Exact float comparison holds because the kept value is the same literal, stored and read back
  // without arithmetic.
  EXPECT_EQ(ws->EndVarC, 0.05f);
  EXPECT_EQ(ws->SlabEndG, 0.1f);
  EXPECT_EQ(ws->WallEndG2, 0.6f);
  EXPECT_EQ(ws->GirderSeq, -4);
  EXPECT_EQ(ws->NTokenText.str(), "N1");
  EXPECT_EQ(ws->CurShiyoPage, 5);
  EXPECT_EQ(ws->CurShiyoRow, 2);
  EXPECT_EQ(ws->CurKataKind, 1);
  EXPECT_EQ(ws->ConcreteOn, 1);
  EXPECT_EQ(ws->GirderJointKata[0], 1.25f);
  // The reset clears values, not lists; the lines taken so far stay until CalcLineList_Free.
  EXPECT_EQ(ws->CalcLineList.Count(), 1u);
}

TEST_F(CalcTest, BarLinesStopAt151NamingTheMember) {
  ws->CurMemberName = "C3";
  // TakeBarLine returns the number before counting up, so 151 calls give 0 to 150 and leave
  // CalcLineNo at 151.
  for (int i = 0; i < 151; ++i) ASSERT_EQ(ws->TakeBarLine(), i);
  try {
    ws->TakeBarLine();
    FAIL() << "bar line 152 accepted";
  } catch (const TCalcCapacityError& e) {
    EXPECT_EQ(std::string(e.what()), "部材 C3 の鉄筋行が上限の151行を超えました。");
  }
  // The refused call must not advance the counter.
  EXPECT_EQ(ws->CalcLineNo, 151);
}

TEST(CalcWorkspaceFloors, HoldsOneHundredFloorsAndRefusesMore) {
  test::SetUpProjectTables(100);
  auto ws = std::make_unique<TCalcWorkspace>();
  // Floors index these tables directly from 1, so floor 100 needs 101 rows, with row 0 unused by
  // CheckFloor's range of 1 to 100.
  ws->PlanLineNames[100][500] = "X9";
  ws->PlanLineSegs[100][500] = 3;
  ws->PlanRowSegs[100][500] = 4;
  ws->PlanMembers[100].Add(TCalcMemberRec{});
  ws->PlanRa[100].push_back(9999.0f);
  ws->PlanRPlateCount[100] = 1;
  EXPECT_NO_THROW(TCalcWorkspace::CheckFloor(100));
  EXPECT_THROW(TCalcWorkspace::CheckFloor(101), TCalcCapacityError);
  EXPECT_THROW(TCalcWorkspace::CheckFloor(0), TCalcCapacityError);
  ws.reset();

  FloorCount = 101;
  try {
    TCalcWorkspace tooMany;
    FAIL() << "101 floors accepted";
  } catch (const TCalcCapacityError& e) {
    EXPECT_EQ(std::string(e.what()), "物件の階数が上限の100階を超えています。");
  }
  // The constructor threw, so the failed workspace must not stay registered as the open one.
  EXPECT_FALSE(CalcWorkOpen());
  FloorCount = 3;
}

TEST(CalcWorkspaceLifetime, OpeningAndClosingRepeatedlyLeavesNoRecordsBehind) {
  test::SetUpProjectTables(3);
  auto openFillClose = [] {
    auto ws = std::make_unique<TCalcWorkspace>();
    for (int i = 0; i < 5; ++i) {
      ws->CalcLineList.Add(TCalcLineRec{});
      ws->CalcLineListZ2.Add(TCalcLineRec{});
      ws->BuzaiList.Add(TBuzaiRec{});
      ws->SubListZ3.Add(TSubRec{});
      ws->Lvl1List.Add(TLevel1Rec{});
      ws->Lvl2List3.Add(TLevel2Rec{});
      ws->HonsuList.Add(THonsuNumberRec{});
      ws->NBaseDataLst->Add(TNBaseDataRec{});
      ws->PlanMembers[2].Add(TCalcMemberRec{});
      ws->PlanRa[3].push_back(1.0f);
      SlitTypeList.push_back(ShortString<20>{});
    }
  };
  // Read after the project tables are set up, so that their own blocks do not count as a leak.
  long before = liveBlocks;
  for (int round = 0; round < 3; ++round) openFillClose();
  EXPECT_EQ(liveBlocks, before);
  // SlitTypeList is not a member of the workspace, but closing has to empty it too: 5 entries were
  // added in each round.
  EXPECT_EQ(SlitTypeList.size(), 0u);
}

}  // namespace
}  // namespace vorn
