// The hover over member runs through the run index against the scan of every
// segment: random floors (straight and arc segments, joined runs, deleted
// segments, a node that is not a number, a far node, an arc without a
// radius), random pointer positions near nodes, segments and anywhere, in
// each part that hovers over runs; after every move the same run is
// highlighted with the same texts and marks. Fixed seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <utility>

#include "app/program_tables.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_hover.h"
#include "plan/editor/plan_painting.h"
#include "plan/editor/plan_run_index.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

constexpr int kWidth = 900, kHeight = 700;

// One random floor; the same seed gives the same floor.
void RandomFloor(TFszModel& m, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> place(-20.0f, 40.0f);
  const int nodes = 30 + static_cast<int>(rng() % 60);
  for (int i = 0; i < nodes; ++i) {
    // Some nodes on a 5 m lattice, so that chords are level, plumb and shared.
    if (rng() % 3 == 0) AddNode(m, 5.0f * static_cast<float>(rng() % 9), 5.0f * static_cast<float>(rng() % 7));
    else AddNode(m, place(rng), place(rng));
  }
  const int lines = 5 + static_cast<int>(rng() % 25);
  for (int l = 0; l < lines; ++l) {
    std::vector<std::int32_t> through;
    const int n = 2 + static_cast<int>(rng() % 6);
    for (int k = 0; k < n; ++k) through.push_back(static_cast<std::int32_t>(rng() % nodes));
    if (rng() % 4 == 0) {
      const float cx = place(rng), cy = place(rng);
      AddLine(m, through, 2, 1.0f + static_cast<float>(rng() % 30), cx, cy);
    } else {
      AddLine(m, through);
    }
    if (n > 3 && rng() % 2 == 0) JoinRun(m, l, 0, n - 2);
    if (rng() % 5 == 0) m.GBW[l][rng() % (n - 1)].Kind = kItemDeleted;
    if (rng() % 6 == 0) m.GBW[l][0].Status = -5;  // not eligible
    if (rng() % 4 == 0) m.GBW[l][0].StColumnW = static_cast<std::int32_t>(rng() % nodes);  // a wall run of its own
  }
}

// What a hover leaves that a user or a later routine sees: the selected
// run, the pointer and highlight values, the panel heading, every mark.
struct THoverResult {
  std::vector<std::int32_t> Values;
  std::string Tip;
  bool operator==(const THoverResult& o) const { return Values == o.Values && Tip == o.Tip; }
};

THoverResult ResultOf(const TFszModel& m, const TPlanEditorState& st) {
  THoverResult r{{m.SelRow, m.SelSeg, m.SelRunStSeg, m.SelRunEdSeg, st.RunHitX, st.RunHitY, st.HoverRunStSeg,
                  st.HoverRunEdSeg, st.HoverRunStNode, st.HoverRunEdNode, st.HoverFound, st.HoverDrawn},
                 m.TipText};
  for (std::int32_t row = 0; row < m.GBWGroupnumber; ++row)
    for (std::int32_t s = 0; s < m.GBWMemberNum[row]; ++s) {
      r.Values.push_back(m.GBW[row][s].Status);
      r.Values.push_back(m.GBW[row][s].WStatus);
    }
  for (std::int32_t k = 0; k < m.ColumnCount; ++k) r.Values.push_back(m.Column[k].Status);
  return r;
}

void PrintTo(const THoverResult& r, std::ostream* os) {
  *os << r.Tip << " row " << r.Values[0] << " seg " << r.Values[1];
}

// Puts the model's part of a result back (the marks, the selection, the heading).
void Restore(TFszModel& m, const THoverResult& r) {
  m.SelRow = r.Values[0];
  m.SelSeg = r.Values[1];
  m.SelRunStSeg = r.Values[2];
  m.SelRunEdSeg = r.Values[3];
  std::size_t i = 12;
  for (std::int32_t row = 0; row < m.GBWGroupnumber; ++row)
    for (std::int32_t s = 0; s < m.GBWMemberNum[row]; ++s) {
      m.GBW[row][s].Status = r.Values[i++];
      m.GBW[row][s].WStatus = r.Values[i++];
    }
  for (std::int32_t k = 0; k < m.ColumnCount; ++k) m.Column[k].Status = r.Values[i++];
  m.TipText = r.Tip;
}

class HoverIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    TPlanRunIndex::Enabled = true;
  }
  void TearDown() override { TPlanRunIndex::Enabled = true; }

  // A floor from the seed, fitted to the box without drawing. A model is
  // large: one is emptied and used again.
  void Floor(std::uint32_t seed) {
    if (!model) model = NewFszModel();
    ClearPlanData(*model);
    RandomFloor(*model, seed);
    for (TPlanEditorState& st : states) {
      TPlanEditorState fresh;
      st = std::move(fresh);
      TPlanDrawTarget none;
      PaintFloorPlan(*model, st, none, kWidth, kHeight);
    }
  }
  // The same pointer move through the index (state 0), then, from the
  // marks as they were, through the scan (state 1); the results of both.
  void Move(int x, int y, THoverResult& indexed, THoverResult& scanned) {
    TPlanHoverLink link;
    const THoverResult before = ResultOf(*model, states[1]);
    int px = x, py = y;
    HoverMemberRun(*model, states[0], link, px, py);
    indexed = ResultOf(*model, states[0]);
    Restore(*model, before);
    TPlanRunIndex::Enabled = false;
    px = x;
    py = y;
    HoverMemberRun(*model, states[1], link, px, py);
    TPlanRunIndex::Enabled = true;
    scanned = ResultOf(*model, states[1]);
  }

  std::unique_ptr<TFszModel> model;
  TPlanEditorState states[2];
};

TEST_F(HoverIndex, RandomPointersFindTheRunsTheScanFinds) {
  std::mt19937 rng(20261214);
  int hits = 0, arcHits = 0;
  for (std::uint32_t floor = 0; floor < 40; ++floor) {
    Floor(1000 + floor);
    TFszModel& m = *model;
    for (const std::int32_t part : {kPartGirders, kPartWalls, kPartSlabs, kPartLines}) {
      m.CurPart = part;
      if (floor % 4 == 1) {
        // Placed after the fit: a node that is not a number, a far node, an
        // arc without a radius; their chords and arcs are tested everywhere.
        m.Column[1].X = std::nanf("");
        m.Column[2].Y = 5.0e7f;
        m.GBW[0][0].Kind = kItemArc;
        m.GBW[0][0].ArcRadius = std::nanf("");
      }
      for (int move = 0; move < 150; ++move) {
        int x, y;
        const int how = static_cast<int>(rng() % 3);
        if (how == 0) {  // near a node
          const TFszColumnRec& n = m.Column[rng() % static_cast<std::uint32_t>(m.ColumnCount)];
          x = n.ScreenX + static_cast<int>(rng() % 9) - 4;
          y = n.ScreenY + static_cast<int>(rng() % 9) - 4;
        } else if (how == 1) {  // on or beside a segment's chord
          const std::int32_t r = static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(m.GBWGroupnumber));
          const TFszGBWRec& g = m.GBW[r][rng() % static_cast<std::uint32_t>(m.GBWMemberNum[r])];
          const TFszColumnRec& a = m.Column[DecodeNode(g.StColumn)];
          const TFszColumnRec& b = m.Column[DecodeNode(g.EdColumn)];
          const float t = static_cast<float>(rng() % 1001) / 1000.0f;
          x = static_cast<int>(std::lround(a.ScreenX + t * static_cast<float>(b.ScreenX - a.ScreenX))) +
              static_cast<int>(rng() % 5) - 2;
          y = static_cast<int>(std::lround(a.ScreenY + t * static_cast<float>(b.ScreenY - a.ScreenY))) +
              static_cast<int>(rng() % 5) - 2;
        } else {
          x = static_cast<int>(rng() % (kWidth + 200)) - 100;
          y = static_cast<int>(rng() % (kHeight + 200)) - 100;
        }
        const std::int32_t before = m.SelRow * 1000 + m.SelSeg;
        THoverResult indexed, scanned;
        Move(x, y, indexed, scanned);
        ASSERT_EQ(indexed, scanned)
            << "floor " << floor << " part " << part << " move " << move << " at " << x << "," << y;
        if (m.SelRow * 1000 + m.SelSeg != before) {
          ++hits;
          if (m.GBW[m.SelRow][m.SelSeg].Kind == kItemArc) ++arcHits;
        }
      }
      if (floor % 3 == 2) {
        // An edit the repaint shows: a node moved; then a line added without
        // a repaint (the index sees the new segment count).
        m.Column[0].X += 3.0f;
        states[0].RunIndex.Drop();
        AddLine(m, {0, 3, 4});
      }
    }
  }
  // The comparison means something only if the moves met runs, arcs too.
  EXPECT_GT(hits, 1000);
  EXPECT_GT(arcHits, 50);
}

}  // namespace
}  // namespace vorn::test
