// What no girder, wall or node outline computation reads: the tool and the
// editor's selection, entry and pointer fields, the marks of nodes, points,
// lines and members, and the slab and mat-slab regions with their lists. A
// repaint whose inputs differ from the kept one's only in those is given the
// kept outlines back; here, over random floors, every outline a repaint
// computes (the runs of both walks and both passes, the nodes in both passes,
// in every part) is computed with those fields as they were and with random
// bytes or real values in them: the program-wide values, the model fields
// the computations write and the rest of the model's bytes are the same.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "outline_state.h"
#include "plan/model/floor_reset.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_shared_routines.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

using Random = std::mt19937;

int Pick(Random& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

// Random bytes from `from` up to `to`.
void Scramble(Random& random, void* from, const void* to) {
  auto* p = static_cast<unsigned char*>(from);
  for (; p < static_cast<const unsigned char*>(to); ++p) *p = static_cast<unsigned char>(random());
}

template <class T>
void ScrambleList(Random& random, std::vector<T>& list) {
  list.resize(static_cast<std::size_t>(Pick(random, 4)));
  for (T& e : list) Scramble(random, &e, &e + 1);
}

// Every outline call a repaint makes, in its order: the runs of the wall walk
// and of the girder walk in both strip-footing passes, then the nodes in both
// passes, each from the values the last left. Returns what each left.
std::vector<std::string> OutlineCalls(TFszModel& m, const Globals& start) {
  std::vector<std::string> left;
  start.Give();
  const std::int32_t part = m.CurPart;
  for (const auto& [walk, strip] : {std::pair{kPartWalls, 0}, std::pair{kPartGirders, 0}, std::pair{kPartGirders, 1}}) {
    m.CurPart = walk;
    m.StripFootingPass = static_cast<std::uint8_t>(strip);
    for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[r];) {
        const std::int32_t run = FindGBWRun(m, walk, r, s);
        FszMemberOutline(m, r, run / 1000, run % 1000);
        left.push_back(Globals::Take().Bytes() + RunFields(m));
        s = std::max(s + 1, run % 1000 + 1);
      }
    }
  }
  m.StripFootingPass = 0;
  m.CurPart = part;
  for (std::int32_t node = 0; node < m.ColumnCount; ++node) {
    for (std::uint8_t pass : {0, 1}) {
      m.UpperColumnPass = pass;
      FszNodeOutline(m, node);
      left.push_back(Globals::Take().Bytes() + RunFields(m));
    }
  }
  return left;
}

// A group of fields no outline reads: sets them in `m` at random (random
// bytes, or values the editor sets), and copies them from one model to another.
struct Group {
  const char* name;
  std::function<void(Random&, TFszModel&)> vary;
  std::function<void(const TFszModel&, TFszModel&)> copy;
};

template <class T>
void CopyBetween(const TFszModel& from, TFszModel& to, const T& first, const void* end) {
  const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const char*>(&first) - reinterpret_cast<const char*>(&from));
  const std::size_t size = static_cast<std::size_t>(static_cast<const char*>(end) - reinterpret_cast<const char*>(&first));
  std::memcpy(reinterpret_cast<char*>(&to) + at, reinterpret_cast<const char*>(&from) + at, size);
}

std::vector<Group> Groups() {
  return {
      {"the tool and the editor's fields but the part",
       [](Random& random, TFszModel& m) {
         if (Pick(random, 2)) {
           Scramble(random, &m.SubMode, &m.TipText);
         } else {
           // What a tool button sets: a tool of the part, the selection reset.
           static const std::int32_t kTools[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 22, 26};
           m.SubMode = kTools[Pick(random, 13)];
           m.PanelShown = 1;
           m.TargetSelected = 0;
           m.SelRow = m.SelSeg = m.SelNode = m.SelRegion = 9999;
           m.ItemButton = Pick(random, 2) * 10;
         }
         m.TipText = std::string(static_cast<std::size_t>(Pick(random, 20)), static_cast<char>('A' + Pick(random, 26)));
       },
       [](const TFszModel& from, TFszModel& to) {
         CopyBetween(from, to, from.SubMode, &from.TipText);
         to.TipText = from.TipText;
       }},
      {"the pointer's and entry fields but the strip footing pass and the label font",
       [](Random& random, TFszModel& m) {
         Scramble(random, &m.SectionShown, &m.StripFootingPass);
         Scramble(random, &m.FixLocate, &m.LabelFont);
       },
       [](const TFszModel& from, TFszModel& to) {
         CopyBetween(from, to, from.SectionShown, &from.StripFootingPass);
         CopyBetween(from, to, from.FixLocate, &from.LabelFont);
       }},
      {"the marks of nodes, points, lines and members",
       [](Random& random, TFszModel& m) {
         static const std::int32_t kMarks[] = {0, -2, 7, -99, -98, -100, -101, -200, 1, -3, 99, 10005, -20000};
         auto mark = [&] { return Pick(random, 3) ? kMarks[Pick(random, 13)] : static_cast<std::int32_t>(random()); };
         for (TFszColumnRec& c : m.Column) c.Status = mark();
         for (TGridPointRec& p : m.Points) p.Mark = mark();
         for (auto& row : m.Line) {
           for (TFszLineRec& l : row) l.Mark = mark();
         }
         for (auto& row : m.GBW) {
           for (TFszGBWRec& g : row) {
             g.Status = mark();
             g.WStatus = mark();
           }
         }
       },
       [](const TFszModel& from, TFszModel& to) {
         for (int i = 0; i < kFszNodeCapacity; ++i) {
           to.Column[i].Status = from.Column[i].Status;
           to.Points[i].Mark = from.Points[i].Mark;
         }
         for (int r = 0; r < kFszLineCapacity; ++r) {
           for (int s = 0; s < kFszSegmentCapacity; ++s) {
             to.Line[r][s].Mark = from.Line[r][s].Mark;
             to.GBW[r][s].Status = from.GBW[r][s].Status;
             to.GBW[r][s].WStatus = from.GBW[r][s].WStatus;
           }
         }
       }},
      {"the regions: records, counts, edge flags and details, label points, lists",
       [](Random& random, TFszModel& m) {
         if (Pick(random, 2)) {
           Scramble(random, &m.RPlateCount, &m.UpperColumnCount);
         } else {
           // Regions as the editor leaves them: named, levelled, some edges outer ends.
           m.SlabCount = Pick(random, 4);
           m.RPlateCount = Pick(random, 2) ? Pick(random, 3) : Pick(random, 3) - kRegionStaleShift;
           for (int i = 0; i < 4; ++i) {
             for (TFszSlabRec* r : {&m.SlabRegion[i], &m.RPlateRegion[i]}) {
               r->Name = Pick(random, 2) ? "S1" : "FS2";
               r->Level = Pick(random, 2) ? kRegionLevelNotSet : -0.05f;
               r->Status = Pick(random, 2) ? -2 : 0;
               r->LabelX = static_cast<float>(Pick(random, 20));
             }
           }
           for (int r = 0; r < m.GBWGroupnumber; ++r) {
             for (int s = 0; s < m.GBWMemberNum[r]; ++s) {
               m.SlabSR[r][s].RegionExcludeFlag = Pick(random, 2);
               m.RPlateSRDetail[r][s].OuterEnd = static_cast<std::uint8_t>(Pick(random, 2));
             }
           }
         }
         ScrambleList(random, m.RPlateCache);
         ScrambleList(random, m.SlabCache);
         ScrambleList(random, m.VoidCache);
       },
       [](const TFszModel& from, TFszModel& to) {
         CopyBetween(from, to, from.RPlateCount, &from.UpperColumnCount);
         to.RPlateCache = from.RPlateCache;
         to.SlabCache = from.SlabCache;
         to.VoidCache = from.VoidCache;
       }},
  };
}

TEST(OutlinesReadNone, OfTheToolTheEditorsFieldsTheMarksOrTheRegions) {
  Random random(5107);
  PlanFixture f;
  auto varied = NewFszModel();
  int rounds = 0;
  for (const Group& g : Groups()) {
    SCOPED_TRACE(g.name);
    for (int round = 0; round < 12; ++round, ++rounds) {
      SCOPED_TRACE(round);
      // Floors 2 and 3 of four (a floor above), parts of every kind.
      SetFloors(4, 0, 2 + round % 2);
      ClearPlanData(f.m());
      if (round % 2) {
        VariedFloor(f.m(), random);
      } else {
        RandomFloor(f.m(), random, 5);
      }
      f.m().UpperColumnCount = f.m().ColumnCount;
      for (std::int32_t i = 0; i < f.m().ColumnCount; ++i) {
        f.m().UpperColumn[i] = f.m().Column[i];
        f.m().UpperColumn[i].Name = "C2";
      }
      f.m().CurPart = 1 + round % 6;
      *varied = f.m();
      g.vary(random, *varied);
      const Globals start = Globals::Take();
      const std::vector<std::string> plain = OutlineCalls(f.m(), start);
      const std::vector<std::string> changed = OutlineCalls(*varied, start);
      ASSERT_EQ(plain.size(), changed.size());
      for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_TRUE(plain[i] == changed[i]) << "call " << i;
      // Nor did the calls write anything else otherwise.
      g.copy(f.m(), *varied);
      ASSERT_TRUE(SameModelBytes(f.m(), *varied));
      ASSERT_EQ(f.m().TipText, varied->TipText);
    }
  }
  EXPECT_EQ(rounds, 48);
}

}  // namespace
}  // namespace vorn::test
