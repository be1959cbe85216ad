// The outline code made faster against its former code kept beside this test
// (former_outline_code.cpp): over random inputs, shapes and floors the same
// inputs give the same bits and leave the same program-wide values and model
// bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "app/program_tables.h"
#include "former_outline_code.h"
#include "outline_state.h"
#include "grid/plane_geometry.h"
#include "list_files.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/node_shapes.h"
#include "grid/float_trig.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr long double kPi = 3.14159265358979323846264338327950288L;
float F(long double v) { return static_cast<float>(v); }

// Floats of every kind: plan-sized, small, on the millimetre grid, huge,
// zero of both signs, not finite.
float AnyFloat(std::mt19937& random) {
  std::uniform_real_distribution<float> plan(-200.0f, 200.0f), small(-1.0f, 1.0f);
  switch (random() % 16) {
    case 0: return 0.0f;
    case 1: return -0.0f;
    case 2: return std::numeric_limits<float>::quiet_NaN();
    case 3: return std::numeric_limits<float>::infinity();
    case 4: return 3.0e30f * small(random);
    case 5: return static_cast<float>(static_cast<int>(random() % 20001) - 10000) * 0.001f;
    case 6:
    case 7: return small(random);
    default: return plan(random);
  }
}

TEST(FasterOutlineCode, ChordAndArcAngleRatiosAreTheFormerBits) {
  std::mt19937 random(4121);
  std::uniform_real_distribution<float> plan(-50.0f, 50.0f), unit(0.0f, 1.0f);
  for (int i = 0; i < 300000; ++i) {
    float ax = plan(random), ay = plan(random), bx = plan(random), by = plan(random);
    float radius = 0;
    const long double hx = (static_cast<long double>(ax) - bx) / 2, hy = (static_cast<long double>(ay) - by) / 2;
    const float half = static_cast<float>(std::sqrt(hx * hx + hy * hy));
    switch (i % 8) {
      case 0:  // the chord's end points anywhere
        ax = AnyFloat(random);
        ay = AnyFloat(random);
        bx = AnyFloat(random);
        by = AnyFloat(random);
        radius = AnyFloat(random);
        break;
      case 1:  // a radius about half the chord: the centre distance near the rounding bound of 0.0005
        radius = half + static_cast<float>(static_cast<int>(random() % 2001) - 1000) * 1.0e-7f;
        break;
      case 2:  // one point: the centre distance is the radius, stepped across 0.0005 by single bits
      {
        bx = ax;
        by = ay;
        radius = 0.0005f;
        const int steps = static_cast<int>(random() % 41) - 20;
        for (int k = 0; k < std::abs(steps); ++k) radius = std::nextafter(radius, steps < 0 ? 0.0f : 1.0f);
        if (random() % 2) radius = -radius;
        break;
      }
      case 3: radius = half; break;
      case 4: radius = -half * (0.5f + unit(random)); break;
      default: radius = half * (0.5f + 2.0f * unit(random)); break;
    }
    const int type = static_cast<int>(random() % 5);
    const float now = ChordAngleRatio(ax, ay, bx, by, radius, type);
    const float before = FormerChordAngleRatio(ax, ay, bx, by, radius, type);
    ASSERT_TRUE(SameBits(now, before)) << i << ": " << ax << ' ' << ay << ' ' << bx << ' ' << by << ' ' << radius;
    // The same points as start, centre and point of an arc.
    const float cx = i % 3 == 0 ? AnyFloat(random) : plan(random), cy = plan(random);
    ASSERT_TRUE(SameBits(ArcAngleRatio(ax, ay, cx, cy, bx, by, radius),
                         FormerArcAngleRatio(ax, ay, cx, cy, bx, by, radius)))
        << i;
  }
}

// The chord share in double, where it is sure, and with its long-double
// fallback: the former bits for the chords a turn of a node's outline and a
// member's direction ask for (the start on the circle's +X point, the point
// at the radius's distance in any direction, often the quarter turns), half
// chords next to 0.001, centre distances next to the 0.0005 the millimetre
// test reads, radii cancelling the half chord, and floats of every kind.
TEST(FasterOutlineCode, ChordAngleRatiosInDoubleAreTheFormerBits) {
  std::mt19937 random(4125);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.0f, 15.0f), unit(0.0f, 1.0f);
  long inputs = 0, fallbacks = 0, turns = 0, turnFallbacks = 0;
  auto check = [&](float ax, float ay, float bx, float by, float radius, int type, bool turn) {
    const float before = FormerChordAngleRatio(ax, ay, bx, by, radius, type);
    ASSERT_TRUE(SameBits(ChordAngleRatio(ax, ay, bx, by, radius, type), before))
        << ax << ' ' << ay << ' ' << bx << ' ' << by << ' ' << radius << ' ' << type;
    float byDouble = 0;
    const bool sure = ChordAngleRatioByDouble(ax, ay, bx, by, radius, type, byDouble);
    if (sure) {
      ASSERT_TRUE(SameBits(byDouble, before)) << ax << ' ' << ay << ' ' << bx << ' ' << by << ' ' << radius;
    }
    ++inputs;
    fallbacks += sure ? 0 : 1;
    turns += turn ? 1 : 0;
    turnFallbacks += turn && !sure ? 1 : 0;
  };
  for (int i = 0; i < 600000; ++i) {
    const int type = static_cast<int>(random() % 5);
    switch (i % 6) {
      case 0:
      case 1: {  // a turn's chord
        const float cx = plan(random), cy = plan(random);
        long double turn = unit(random);
        if (i % 12 == 0) turn = 0.25L * static_cast<long double>(random() % 4);
        const long double rho = size(random);
        const float x = F(cx + rho * std::cos(2 * kPi * turn)), y = F(cy + rho * std::sin(2 * kPi * turn));
        const long double dx = static_cast<long double>(x) - cx, dy = static_cast<long double>(y) - cy;
        const float d = F(std::sqrt(dx * dx + dy * dy));
        // A half turn's radius cancels its half chord: the long double's.
        check(F(static_cast<long double>(cx) + d), cy, x, y, d, type, turn != 0.5L);
        break;
      }
      case 2: {  // a half chord next to 0.001
        const float ax = plan(random) * 0.01f;
        float bx = F(ax - 0.002L);
        for (int k = static_cast<int>(random() % 9) - 4; k != 0; k += k < 0 ? 1 : -1) {
          bx = std::nextafter(bx, k < 0 ? -1e9f : 1e9f);
        }
        check(ax, 1.0f, bx, 1.0f, size(random) * 0.001f, type, false);
        break;
      }
      case 3: {  // the centre distance next to 0.0005
        const float h = 0.002f + unit(random);
        float radius = F(std::sqrt(static_cast<long double>(h) * h + 0.0005L * 0.0005L));
        for (int k = static_cast<int>(random() % 41) - 20; k != 0; k += k < 0 ? 1 : -1) {
          radius = std::nextafter(radius, k < 0 ? 0.0f : 1e9f);
        }
        check(0.0f, 0.0f, 2 * h, 0.0f, random() % 2 ? radius : -radius, type, false);
        break;
      }
      case 4: {  // a radius cancelling the half chord
        const float ax = plan(random), ay = plan(random), bx = plan(random), by = plan(random);
        const long double hx = (static_cast<long double>(ax) - bx) / 2, hy = (static_cast<long double>(ay) - by) / 2;
        float radius = F(std::sqrt(hx * hx + hy * hy));
        for (int k = static_cast<int>(random() % 7) - 3; k != 0; k += k < 0 ? 1 : -1) {
          radius = std::nextafter(radius, k < 0 ? 0.0f : 1e9f);
        }
        check(ax, ay, bx, by, radius, type, false);
        break;
      }
      default:
        check(AnyFloat(random), AnyFloat(random), AnyFloat(random), AnyFloat(random), AnyFloat(random), type, false);
        break;
    }
    if (HasFatalFailure()) return;
  }
  std::printf("chord shares: the long double decided %ld of %ld, of the turns %ld of %ld\n", fallbacks, inputs,
              turnFallbacks, turns);
  EXPECT_LT(turnFallbacks * 200, turns);  // a turn's share is found in double
}

TEST(FasterOutlineCode, TurnedPointsAreTheFormerBits) {
  std::mt19937 random(4122);
  std::uniform_real_distribution<float> plan(-100.0f, 100.0f), near(-0.01f, 0.01f);
  std::uniform_real_distribution<double> fraction(-2.0, 2.0);
  for (int i = 0; i < 200000; ++i) {
    float cx = plan(random), cy = plan(random);
    float x = cx + near(random) * 100.0f, y = cy + near(random) * 100.0f;
    long double turn = fraction(random);
    switch (i % 10) {
      case 0: turn = 0.0L; break;
      case 1: turn = -0.0L; break;
      case 2: turn = 0.25L * static_cast<long double>(random() % 8); break;
      case 3:
        x = cx;
        y = cy;
        break;
      case 4:
        x = cx + near(random) * 1.0e-4f;
        y = cy;
        break;
      case 5:
        x = AnyFloat(random);
        y = AnyFloat(random);
        cx = AnyFloat(random);
        cy = AnyFloat(random);
        break;
      case 6: turn = std::nextafter(static_cast<long double>(random() % 4) * 0.25L, 1.0L); break;
      case 7: turn = static_cast<long double>(AnyFloat(random)); break;
      default: break;
    }
    // Each input twice: the second time may be given back from what was kept.
    for (int time = 0; time < 2; ++time) {
      float nx = x, ny = y, fx = x, fy = y;
      TurnShapePoint(nx, ny, cx, cy, turn);
      FormerTurnShapePoint(fx, fy, cx, cy, turn);
      ASSERT_TRUE(SameBits(nx, fx) && SameBits(ny, fy)) << i << ": " << x << ' ' << y << ' ' << cx << ' ' << cy;
    }
  }
}

// A turn by zero, as every unturned node's outline takes it, found without
// its arc tangent, cosine and sine where that is sure: the former bits for
// column and footing corners on floor lattices (whose turned points often
// lie on the middle between two floats, where only the long double can
// tell), near the origin (fine float steps), anywhere, and for odd floats.
TEST(FasterOutlineCode, PointsTurnedByZeroAreTheFormerBits) {
  std::mt19937 random(4126);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.05f, 2.0f), unit(0.0f, 1.0f);
  long points = 0, sure = 0;
  for (int i = 0; i < 60000; ++i) {
    float cx = plan(random), cy = plan(random);
    switch (i % 5) {
      case 0:
      case 1: {  // a node of a lattice of spans from 0.5 to 10 metres
        const float span = 0.5f * static_cast<float>(1 + random() % 20);
        cx = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
        cy = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
        break;
      }
      case 2:  // near the origin
        cx *= 0.01f;
        cy *= 0.01f;
        break;
      default: break;
    }
    float x[12], y[12];
    if (i % 3 == 2) {
      float cuts[8];
      for (float& c : cuts) c = random() % 2 ? 0.0f : 0.3f * unit(random);
      FootingShapePoints(x, y, size(random), size(random), cuts, random() % 2 == 0, cx, cy);
    } else {
      ColumnShapePoints(x, y, i % 3 == 0 ? kColumnRectangle : kColumnTrapezoid, size(random), size(random),
                        0.5f * unit(random), cx, cy);
    }
    if (i % 50 == 0) {
      x[0] = AnyFloat(random);
      y[0] = AnyFloat(random);
      if (random() % 2) cx = AnyFloat(random);
    }
    for (int k = 0; k < 12; ++k) {
      float fx = x[k], fy = y[k];
      FormerTurnShapePoint(fx, fy, cx, cy, random() % 2 ? 0.0L : -0.0L);
      float nx = x[k], ny = y[k];
      TurnShapePointOnce(nx, ny, cx, cy, 0.0L);
      ASSERT_TRUE(SameBits(nx, fx) && SameBits(ny, fy)) << i << ' ' << k << ": " << x[k] << ' ' << y[k] << ' ' << cx << ' ' << cy;
      const float d = FloatDistance(cx, cy, x[k], y[k]);
      float dx = x[k], dy = y[k];
      if (d != 0.0f && UnturnedPointByDouble(cx, cy, d, dx, dy)) {
        ASSERT_TRUE(SameBits(dx, fx) && SameBits(dy, fy)) << i << ' ' << k << ": " << x[k] << ' ' << y[k] << ' ' << cx << ' ' << cy;
        ++sure;
      }
      ++points;
    }
  }
  std::printf("points turned by zero: %ld of %ld found without the turn\n", sure, points);
  EXPECT_GT(sure * 2, points);
}

// The corners of shapes of a few sizes, turned by a few turns, about
// centres all over a floor and beyond (each offset from its centre met again
// and again, as the columns of one type meet them): the turn kept for an
// offset gives every centre the former bits.
TEST(FasterOutlineCode, CornersAtRecurringOffsetsTurnToTheFormerBits) {
  std::mt19937 random(4127);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.05f, 2.0f), unit(0.0f, 1.0f);
  float widths[6], depths[6];
  for (int k = 0; k < 6; ++k) {
    widths[k] = k < 2 ? 0.6f + 0.1f * static_cast<float>(k) : size(random);
    depths[k] = k == 0 ? widths[k] : size(random);
  }
  const long double turns[] = {0.0L, -0.0L, 0.25L, 0.5L, 0.125L, 1.0L / 3, -0.0625L,
                               static_cast<long double>(unit(random))};
  for (int i = 0; i < 80000; ++i) {
    float cx = plan(random), cy = plan(random);
    switch (i % 6) {
      case 0:
      case 1: {  // a lattice node
        const float span = 0.5f * static_cast<float>(1 + random() % 20);
        cx = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
        cy = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
        break;
      }
      case 2:  // near the origin, where the float steps are fine
        cx *= 0.001f;
        cy *= 0.01f;
        break;
      case 3:  // far out
        cx *= 3000.0f;
        cy *= 100.0f;
        break;
      default: break;
    }
    const int k = static_cast<int>(random() % 6);
    float x[12], y[12];
    if (i % 4 == 3) {
      const float cuts[8] = {0.1f, 0.1f, 0, 0, 0.05f, 0.2f, 0, 0};
      FootingShapePoints(x, y, widths[k] + 1.0f, depths[k] + 1.0f, cuts, i % 8 == 3, cx, cy);
    } else {
      ColumnShapePoints(x, y, i % 4 == 0 ? kColumnTrapezoid : kColumnRectangle, widths[k], depths[k],
                        0.25f * widths[k], cx, cy);
    }
    if (i % 97 == 0) {
      x[1] = AnyFloat(random);
      y[1] = AnyFloat(random);
      if (random() % 2) cx = AnyFloat(random);
    }
    const long double turn = turns[random() % std::size(turns)];
    for (int c = 0; c < 12; ++c) {
      float fx = x[c], fy = y[c];
      FormerTurnShapePoint(fx, fy, cx, cy, turn);
      float nx = x[c], ny = y[c];
      TurnShapePointOnce(nx, ny, cx, cy, turn);
      ASSERT_TRUE(SameBits(nx, fx) && SameBits(ny, fy))
          << i << ' ' << c << ": " << x[c] << ' ' << y[c] << ' ' << cx << ' ' << cy << ' ' << static_cast<double>(turn);
    }
  }
}

// One turn for the points of shape after shape, as an outline's corners are
// turned one after another: the next point often lies at differences of the
// same sizes from its centre as the point before (a centred shape's corners,
// the same shape moved along X, along Y or along both, mirrored), and each
// gives the bits of the former turn of that point alone.
TEST(FasterOutlineCode, PointsTurnedOneAfterAnotherByOneTurnAreTheFormerBits) {
  std::mt19937 random(4132);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.05f, 2.0f), unit(0.0f, 1.0f);
  const long double turns[] = {0.0L, -0.0L, 0.25L, 0.5L, 1.0L / 3, -0.0625L, static_cast<long double>(unit(random))};
  for (int i = 0; i < 15000; ++i) {
    const long double turn = turns[random() % std::size(turns)];
    const TShapeTurn shapeTurn(turn);
    // One shape's sizes for the round, met about several centres.
    const float w = random() % 10 == 0 ? 0.0f : size(random), d = random() % 10 == 0 ? 0.0f : size(random);
    const std::int32_t kind = static_cast<std::int32_t>(random() % 5);
    float cuts[8];
    for (float& c : cuts) c = random() % 2 ? 0.0f : 0.3f * unit(random);
    const float span = 0.5f * static_cast<float>(1 + random() % 20);
    float cx = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
    float cy = span * static_cast<float>(static_cast<int>(random() % 201) - 100);
    for (int shape = 0; shape < 5; ++shape) {
      switch (random() % 8) {
        case 0: break;                       // the same centre again
        case 1: cy += span; break;           // the next node along Y: the same X
        case 2: cx += span; break;           // along X: the same Y, another X
        case 3: cx -= span; cy -= span; break;
        case 4: cx = std::nextafter(cx, 1e9f); break;
        case 5:                               // near the origin, where the float steps are fine
          cx *= 1.0e-4f;
          cy *= 1.0e-3f;
          break;
        case 6: cx *= 3000.0f; break;         // far out
        default:
          cx = AnyFloat(random);
          cy = AnyFloat(random);
          break;
      }
      float x[12] = {}, y[12] = {};
      if (kind == 0) {
        FootingShapePoints(x, y, w, d, cuts, random() % 2 == 0, cx, cy);
      } else {
        ColumnShapePoints(x, y, kind, w, d, 0.25f * w, cx, cy);
      }
      if (random() % 23 == 0) {
        const int k = static_cast<int>(random() % 12);
        x[k] = AnyFloat(random);
        y[k] = AnyFloat(random);
      }
      for (int k = 0; k < 12; ++k) {
        float fx = x[k], fy = y[k];
        FormerTurnShapePoint(fx, fy, cx, cy, turn);
        float nx = x[k], ny = y[k];
        shapeTurn.Turn(nx, ny, cx, cy);
        ASSERT_TRUE(SameBits(nx, fx) && SameBits(ny, fy))
            << i << ' ' << shape << ' ' << k << ": " << x[k] << ' ' << y[k] << ' ' << cx << ' ' << cy << ' '
            << static_cast<double>(turn);
      }
    }
  }
}

// The node's outline on a, and the former code's on b (the same floor), each
// from the program-wide values in `state`: both leave the same values and
// model fields; `state` becomes what they left.
void SameAsFormerNodeOutline(TFszModel& a, TFszModel& b, std::int32_t node, Globals& state) {
  state.Give();
  FszNodeOutline(a, node);
  const Globals now = Globals::Take();
  state.Give();
  FormerNodeOutline(b, node);
  ASSERT_EQ(now.Bytes(), Globals::Take().Bytes());
  ASSERT_EQ(RunFields(a), RunFields(b));
  state = now;
}

// The outline of the run holding segment s of row r on a, and the former
// code's on b, as SameAsFormerNodeOutline; counts the runs that met other
// members at an end (`junctions`) and those cut at their first end (`cuts`).
void SameAsFormerMemberOutline(TFszModel& a, TFszModel& b, std::int32_t r, std::int32_t s, Globals& state,
                               int& junctions, int& cuts) {
  const std::int32_t run = FindGBWRun(a, a.CurPart, r, s);
  state.Give();
  FszMemberOutline(a, r, run / 1000, run % 1000);
  const Globals now = Globals::Take();
  state.Give();
  FormerMemberOutline(b, r, run / 1000, run % 1000);
  ASSERT_EQ(now.Bytes(), Globals::Take().Bytes());
  ASSERT_EQ(RunFields(a), RunFields(b));
  junctions += !now.Run.Junctions.empty();
  cuts += !SameBits(now.MemberX[0], now.FrameX[0]);
  state = now;
}

// A round's floor: three floors with `current` the one at hand, its plan
// cleared and a varied floor drawn from `random`.
void VariedRound(TFszModel& m, std::mt19937& random, int current) {
  SetFloors(3, 0, current);
  ClearPlanData(m);
  VariedFloor(m, random);
}

// Every member run's outline on a against the former code's on b, in row and
// segment order, from the program-wide values as they stand.
void EveryMemberOutlineAsFormer(TFszModel& a, TFszModel& b, int& junctions, int& cuts) {
  Globals state = Globals::Take();
  for (std::int32_t r = 0; r < a.GBWGroupnumber; ++r) {
    for (std::int32_t s = 0; s < a.GBWMemberNum[r]; ++s) {
      SCOPED_TRACE(r * 1000 + s);
      ASSERT_NO_FATAL_FAILURE(SameAsFormerMemberOutline(a, b, r, s, state, junctions, cuts));
    }
  }
}

TEST(FasterOutlineCode, NodeOutlinesAreTheFormerOnes) {
  std::mt19937 random(4123);
  PlanFixture f;
  auto other = NewFszModel();
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, round % 3 == 0 ? 2 : 1);
    f.m().CurPart = 1 + round % 5;
    *other = f.m();
    TFszModel& a = f.m();
    TFszModel& b = *other;
    Globals state = Globals::Take();
    for (std::int32_t node = -1; node <= a.ColumnCount; ++node) {
      for (std::uint8_t pass : {0, 1}) {
        SCOPED_TRACE(node * 2 + pass);
        a.UpperColumnPass = b.UpperColumnPass = pass;
        ASSERT_NO_FATAL_FAILURE(SameAsFormerNodeOutline(a, b, node, state));
      }
    }
    ASSERT_TRUE(SameModelBytes(a, b));
  }
}

// The outlines a memo keeps, asked for in any order, again and again, from
// any part and with any upper-column fields left by the call before: each
// call given back leaves the program-wide values and the model fields the
// computation leaves, byte for byte.
TEST(FasterOutlineCode, NodeOutlinesGivenBackAreTheComputedOnes) {
  std::mt19937 random(4128);
  PlanFixture f;
  auto other = NewFszModel();
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, round % 3 == 0 ? 2 : 1);
    TFszModel& a = f.m();
    TFszModel& b = *other;
    // Footings with levels of their own and without, some renamed to one name.
    for (std::int32_t node = 0; node < a.ColumnCount; node += 3) {
      if (random() % 2) a.Column[node].BottomLevel = random() % 2 ? -0.5f : 9999.0f;
      if (random() % 4 == 0) a.Column[node].Name = random() % 2 ? "F1" : "C1";
    }
    b = a;
    Globals state = Globals::Take();
    const TNodeOutlineMemo memo;
    for (int call = 0; call < 6 * a.ColumnCount; ++call) {
      const std::int32_t node = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.ColumnCount + 2)) - 1;
      SCOPED_TRACE(node);
      a.UpperColumnPass = b.UpperColumnPass = static_cast<std::uint8_t>(random() % 2);
      a.CurPart = b.CurPart = static_cast<std::int32_t>(1 + random() % 5);
      a.UpperColumnMode = b.UpperColumnMode = static_cast<std::uint8_t>(random() % 2);
      a.UpperNodeIndex = b.UpperNodeIndex = static_cast<std::int32_t>(random() % 10);
      ASSERT_NO_FATAL_FAILURE(SameAsFormerNodeOutline(a, b, node, state));
    }
    ASSERT_TRUE(SameModelBytes(a, b));
  }
}

TEST(FasterOutlineCode, MemberOutlinesAreTheFormerOnes) {
  std::mt19937 random(4124);
  PlanFixture f;
  auto other = NewFszModel();
  int junctions = 0, cuts = 0;
  for (int round = 0; round < 48; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, 1 + round % 2);
    f.m().CurPart = round % 4 == 3 ? kPartWalls : kPartGirders;
    f.m().StripFootingPass = round % 5 == 4 ? 1 : 0;
    *other = f.m();
    TFszModel& a = f.m();
    TFszModel& b = *other;
    ASSERT_NO_FATAL_FAILURE(EveryMemberOutlineAsFormer(a, b, junctions, cuts));
    ASSERT_TRUE(SameModelBytes(a, b));
  }
  // Both ways of cutting an end were taken many times.
  EXPECT_GT(junctions, 300);
  EXPECT_GT(cuts, 600);
}

// Member outlines of floors moved and scaled anywhere, against the former
// code: the lattice's level and upright runs (and the slanting ones of nodes
// moved) at coordinates small, large and odd, whose runs' middles round (a
// level run's ends then half a unit of a float off its middle's half
// length), with the girders' axes offset at random, so that the frames' sums
// land on or next to the middle between two floats now and then.
TEST(FasterOutlineCode, MemberOutlinesOfFloorsAnywhereAreTheFormerOnes) {
  std::mt19937 random(4130);
  PlanFixture f;
  auto other = NewFszModel();
  int junctions = 0, cuts = 0;
  const float scales[] = {1.0f, 1.37f, 1.0e-3f, 1.0e3f, 0.1f};
  const float shifts[] = {0.0f, 123.457f, -4096.3f, 1.0e6f, 0.3f};
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, 1 + round % 2);
    TFszModel& a = f.m();
    const float scale = scales[random() % 5], shiftX = shifts[random() % 5], shiftY = shifts[random() % 5];
    for (std::int32_t i = 0; i < a.ColumnCount; ++i) {
      a.Column[i].X = F(static_cast<long double>(a.Column[i].X) * scale + shiftX);
      a.Column[i].Y = F(static_cast<long double>(a.Column[i].Y) * scale + shiftY);
    }
    for (std::int32_t r = 0; r < a.GBWGroupnumber; ++r) {
      for (std::int32_t s = 0; s < a.GBWMemberNum[r]; ++s) {
        TFszGBWRec& g = a.GBW[r][s];
        if (random() % 2) continue;
        g.GFaceRule = g.WFaceRule = 3;
        g.GFaceOffset = g.WFaceOffset = random() % 2 ? static_cast<float>(random() % 64) * 0x1p-12f : F(scale * 0.01L);
      }
    }
    a.CurPart = round % 4 == 3 ? kPartWalls : kPartGirders;
    PlanPrinting = round % 8 == 7 ? 1 : 0;
    *other = a;
    TFszModel& b = *other;
    ASSERT_NO_FATAL_FAILURE(EveryMemberOutlineAsFormer(a, b, junctions, cuts));
    PlanPrinting = 0;
    ASSERT_TRUE(SameModelBytes(a, b));
  }
  EXPECT_GT(junctions, 300);
  EXPECT_GT(cuts, 300);
}

// Member outlines while the node outlines are kept (the edges a member end
// cuts on kept with them), against the former code: the runs of both parts
// and passes in random order and again and again, so that an end finds the
// edges of its node built by another end, or a junction member's outline in
// the node outline's place, or the outline of a node asked for in between.
TEST(FasterOutlineCode, MemberOutlinesFromKeptNodeOutlinesAreTheFormerOnes) {
  std::mt19937 random(4129);
  PlanFixture f;
  auto other = NewFszModel();
  int junctions = 0, cuts = 0;
  for (int round = 0; round < 32; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, 1 + round % 2);
    *other = f.m();
    TFszModel& a = f.m();
    TFszModel& b = *other;
    Globals state = Globals::Take();
    const TNodeOutlineMemo memo;
    for (int call = 0; call < 400; ++call) {
      const std::int32_t r = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.GBWGroupnumber));
      if (a.GBWMemberNum[r] <= 0) continue;
      const std::int32_t s = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.GBWMemberNum[r]));
      SCOPED_TRACE(r * 1000 + s);
      a.CurPart = b.CurPart = random() % 4 == 0 ? kPartWalls : kPartGirders;
      a.StripFootingPass = b.StripFootingPass = random() % 5 == 0 ? 1 : 0;
      if (random() % 4 == 0) {
        // A node's outline asked for in between, by the drawing of the nodes.
        const std::int32_t node = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.ColumnCount));
        a.UpperColumnPass = b.UpperColumnPass = static_cast<std::uint8_t>(random() % 2);
        ASSERT_NO_FATAL_FAILURE(SameAsFormerNodeOutline(a, b, node, state));
      }
      ASSERT_NO_FATAL_FAILURE(SameAsFormerMemberOutline(a, b, r, s, state, junctions, cuts));
    }
    ASSERT_TRUE(SameModelBytes(a, b));
  }
  // Ends cut by columns and by junction members, many times each.
  EXPECT_GT(junctions, 1000);
  EXPECT_GT(cuts, 2000);
}

// A run's girder sizes kept while a memo lives, against the former code:
// two floors of the same girder names and other widths outlined in turn
// within one memo (each model its own sizes), the floor's lists changed
// between two memos (the second memo the new sizes), the strip-footing pass
// changed within a memo.
TEST(FasterOutlineCode, GirderSizesKeptForAMemoAreEachModelsAndMemosOwn) {
  std::mt19937 random(4131);
  PlanFixture f;
  auto second = NewFszModel();
  auto formerFirst = NewFszModel();
  auto formerSecond = NewFszModel();
  int junctions = 0, cuts = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    VariedRound(f.m(), random, 2);
    TFszModel& a = f.m();
    a.CurPart = kPartGirders;
    *second = a;
    for (TGirderLstRec& g : second->GirderCache[2]) g.WidthA = g.WidthB = g.WidthC = 0.5f * g.WidthB + 0.05f;
    *formerFirst = a;
    *formerSecond = *second;
    Globals state = Globals::Take();
    for (int memoRound = 0; memoRound < 2; ++memoRound) {
      const TNodeOutlineMemo memo;
      for (int call = 0; call < 300; ++call) {
        const std::int32_t r = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.GBWGroupnumber));
        if (a.GBWMemberNum[r] <= 0) continue;
        const std::int32_t s = static_cast<std::int32_t>(random() % static_cast<unsigned>(a.GBWMemberNum[r]));
        const bool other = random() % 2 == 0;
        TFszModel& now = other ? *second : a;
        TFszModel& former = other ? *formerSecond : *formerFirst;
        now.StripFootingPass = former.StripFootingPass = random() % 5 == 0 ? 1 : 0;
        SCOPED_TRACE(r * 1000 + s);
        ASSERT_NO_FATAL_FAILURE(SameAsFormerMemberOutline(now, former, r, s, state, junctions, cuts));
      }
      // The lists of the first floor changed before the next memo.
      for (TFszModel* m : {&a, formerFirst.get()}) {
        for (TGirderLstRec& g : m->GirderCache[2]) g.WidthB = g.WidthB * 1.5f;
      }
    }
  }
  EXPECT_GT(cuts, 500);
}

}  // namespace
}  // namespace vorn::test
