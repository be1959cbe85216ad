// The drawing state kept between elements holds the values themselves: over
// random values (names empty, short and past what a string holds in itself;
// junction lists empty or not on either side; numbers of every kind of bits),
// a state saved over one that held other values, and loaded over other
// program-wide values and model fields, holds and gives back exactly what a
// plain assignment of each value holds and gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "outline_state.h"
#include "plan/model/carried_drawing_state.h"
#include "plan/model/fsz_model.h"

namespace vorn::test {
namespace {

class Random {
 public:
  explicit Random(std::uint32_t seed) : random_(seed) {}
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  float Number() {
    switch (Pick(6)) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: return std::numeric_limits<float>::quiet_NaN();
      case 3: return std::numeric_limits<float>::denorm_min();
      default: return static_cast<float>(Pick(20001) - 10000) * 0.001f;
    }
  }
  std::string Name() {
    static const char* kNames[] = {"", "C1", "C2", "G1", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "A-NAME-LONGER-THAN-A-STRING-HOLDS"};
    return kNames[Pick(7)];
  }
  void Fill(float* v, int n) {
    for (int i = 0; i < n; ++i) v[i] = Number();
  }

 private:
  std::mt19937 random_;
};

// Program-wide values and the model fields the drawing carries.
struct Carried {
  Globals globals;
  std::int32_t curPart = 0, upperNode = 0;
  std::uint8_t upperMode = 0, upperPass = 0, strip = 0;
  TLabelFont font{};

  // Given to the program and the model by plain assignment.
  void Give(TFszModel& m) const {
    globals.Give();
    m.CurPart = curPart;
    m.UpperNodeIndex = upperNode;
    m.UpperColumnMode = upperMode;
    m.UpperColumnPass = upperPass;
    m.StripFootingPass = strip;
    m.LabelFont = font;
  }
  // What the program and the model hold, as bytes and text.
  static std::string Held(const TFszModel& m) {
    std::string s = Globals::Take().Bytes();
    for (std::int32_t v : {m.CurPart, m.UpperNodeIndex, m.LabelFont.Height, m.LabelFont.Width, m.LabelFont.Escapement,
                           m.LabelFont.Orientation, m.LabelFont.Weight}) {
      Append(s, v);
    }
    for (std::uint8_t v : {m.UpperColumnMode, m.UpperColumnPass, m.StripFootingPass, m.LabelFont.Italic,
                           m.LabelFont.Underline, m.LabelFont.StrikeOut, m.LabelFont.CharSet, m.LabelFont.OutPrecision,
                           m.LabelFont.ClipPrecision, m.LabelFont.Quality, m.LabelFont.PitchAndFamily}) {
      Append(s, v);
    }
    return s + m.LabelFont.FaceName + "|";
  }
};

Carried RandomCarried(Random& r) {
  Carried c;
  Globals& g = c.globals;
  TMemberRunState& run = g.Run;
  for (float* f : {&run.WidthA, &run.WidthB, &run.WidthC, &run.RunStartWidth, &run.GirderLevel, &run.Offset,
                   &run.Level1, &run.Level2, &run.ArcCentreX, &run.ArcCentreY, &run.ArcRadius, &run.ArcMidX,
                   &run.ArcMidY, &run.ArcMidDistance}) {
    *f = r.Number();
  }
  run.Junctions.resize(r.Pick(3) == 0 ? static_cast<std::size_t>(1 + r.Pick(4)) : 0);
  for (TJunctionEntry& j : run.Junctions) {
    j = TJunctionEntry{r.Pick(4), r.Pick(200), r.Pick(99), r.Pick(99), r.Pick(3), r.Pick(3), r.Pick(200), r.Name(),
                       r.Number()};
  }
  run.JunctionArcs[r.Pick(2)].Radius = r.Number();
  TNodeShape& n = g.Shape;
  n.Name = r.Name();
  n.IsColumn = r.Pick(2) == 0;
  n.Size.FootSizeX = r.Number();
  n.Size.FootCuts[r.Pick(8)] = r.Number();
  n.Size.ColShape = r.Pick(4);
  n.Size.Found = r.Pick(2) == 0;
  n.Size.LookupLevel = r.Number();
  n.FootShape = r.Pick(4);
  n.ColShape = r.Pick(4);
  n.OffsetX = r.Number();
  n.OffsetY = r.Number();
  n.CentreX = r.Number();
  n.CentreY = r.Number();
  n.ExportLevel = r.Number();
  g.Lookup = r.Number();
  for (float* a : {g.NodeX, g.NodeY}) r.Fill(a, 12);
  for (float* a : {g.MemberX, g.MemberY, g.FrameX, g.FrameY}) r.Fill(a, 9);
  g.LabelX = r.Number();
  g.LabelY = r.Number();
  g.LabelAngle = r.Pick(3600);
  g.Geom = r.Pick(3);
  r.Fill(g.Ext, 4);
  c.curPart = 1 + r.Pick(6);
  c.upperNode = r.Pick(3) == 0 ? 9999 : r.Pick(500);
  c.upperMode = static_cast<std::uint8_t>(r.Pick(2));
  c.upperPass = static_cast<std::uint8_t>(r.Pick(2));
  c.strip = static_cast<std::uint8_t>(r.Pick(2));
  TLabelFont& f = c.font;
  f.Height = -r.Pick(20);
  f.Width = r.Pick(10);
  f.Escapement = r.Pick(3600);
  f.Orientation = r.Pick(3600);
  f.Weight = 100 * r.Pick(10);
  for (std::uint8_t* b : {&f.Italic, &f.Underline, &f.StrikeOut, &f.CharSet, &f.OutPrecision, &f.ClipPrecision,
                          &f.Quality, &f.PitchAndFamily}) {
    *b = static_cast<std::uint8_t>(r.Pick(256));
  }
  f.FaceName = r.Name();
  return c;
}

TEST(CarriedDrawingState, AStateSavedOverAnotherHoldsAndGivesBackTheValuesThemselves) {
  Random r(6061);
  auto m = NewFszModel();
  TCarriedDrawingState kept, fresh;
  int junctionsEmptied = 0, namesChanged = 0;
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    // The state first holds values of its own, then is saved over them.
    const Carried before = RandomCarried(r), now = RandomCarried(r), other = RandomCarried(r);
    before.Give(*m);
    kept.Save(*m);
    now.Give(*m);
    const std::string held = Carried::Held(*m);
    kept.Save(*m);
    // A state that never held other values tells the same.
    fresh = TCarriedDrawingState{};
    fresh.Save(*m);
    ASSERT_TRUE(kept.Same(fresh));
    ASSERT_TRUE(fresh.Same(kept));
    ASSERT_EQ(kept.Shape.Name, now.globals.Shape.Name);
    ASSERT_EQ(kept.LabelFont.FaceName, now.font.FaceName);
    ASSERT_EQ(kept.Run.Junctions.size(), now.globals.Run.Junctions.size());
    // Loaded over other values, it gives back those it saved.
    other.Give(*m);
    kept.Load(*m);
    ASSERT_EQ(Carried::Held(*m), held);
    junctionsEmptied += !before.globals.Run.Junctions.empty() && now.globals.Run.Junctions.empty();
    namesChanged += before.globals.Shape.Name != now.globals.Shape.Name;
  }
  EXPECT_GT(junctionsEmptied, 300);
  EXPECT_GT(namesChanged, 1000);
}

}  // namespace
}  // namespace vorn::test
