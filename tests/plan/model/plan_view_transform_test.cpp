#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "app/rounding.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {
namespace {

// The pixel rounding as it was: the program's rounding of the float.
std::int32_t RoundedAsBefore(long double v) { return static_cast<std::int32_t>(Round(static_cast<float>(v))); }

TEST(PlanRnd, RoundsEveryFloatAsTheProgramsRoundingDoes) {
  // Halves go to the even neighbour; the floats next to a half go to the near side.
  struct Case {
    long double v;
    std::int32_t expected;
  } cases[] = {
      {0.5L, 0},      {1.5L, 2},       {2.5L, 2},         {-0.5L, 0},        {-1.5L, -2},   {-2.5L, -2},
      {0.0L, 0},      {-0.0L, 0},      {0.49999997L, 0},  {0.50000006L, 1},  {-0.50000006L, -1},
      {2.4999998L, 2}, {2.5000002L, 3}, {1023.5L, 1024},  {1024.5L, 1024},   {-1024.5L, -1024},
      // 2^24 + 1 is no float: it becomes 2^24. Around the bound of the double path (1e9) and beyond.
      {16777217.0L, 16777216}, {999999936.0L, 999999936}, {1000000000.0L, 1000000000},
      {-1000000000.0L, -1000000000}, {2000000000.0L, 2000000000},
      // The rounding of the long double to float comes first: 0.5 + 2^-30 is the float 0.5.
      {0.5L + 1.0L / (1LL << 30), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanRnd(c.v), c.expected) << static_cast<double>(c.v);
    EXPECT_EQ(PlanRnd(c.v), RoundedAsBefore(c.v)) << static_cast<double>(c.v);
  }

  std::mt19937 rng(4711);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> whole(-3000000, 3000000);
  for (int i = 0; i < 300000; ++i) {
    // Any float up to 4e9 in magnitude, and halves and their neighbours.
    std::uint32_t b = bits(rng);
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f) && std::fabs(f) < 4.0e9f) {
      ASSERT_EQ(PlanRnd(f), RoundedAsBefore(f)) << f;
    }
    const float half = static_cast<float>(whole(rng)) + 0.5f;
    for (float g : {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0e10f), std::nextafter(half, -1.0e10f)})
      ASSERT_EQ(PlanRnd(g), RoundedAsBefore(g)) << g;
    const long double l = static_cast<long double>(whole(rng)) / 7.0L;
    ASSERT_EQ(PlanRnd(l), RoundedAsBefore(l)) << static_cast<double>(l);
  }
}

// The mapping's product and sum as they were worked out: in extended
// precision, where both are exact, rounded to float once.
float ScaledAsBefore(float scale, float v) { return static_cast<float>(static_cast<long double>(v) * scale * 1000.0L); }
float SumAsBefore(float a, float b) { return static_cast<float>(static_cast<long double>(a) + b); }

float FloatOf(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}
std::uint32_t BitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

TEST(PlanScaled, GivesTheExtendedPrecisionProductAndSumBitForBit) {
  // Coordinates (metres) and scales (pixels per millimetre) whose product
  // in double lands on the middle between two floats while the exact one
  // lies beside it: rounded from double alone, each takes the wrong
  // neighbour (135.3775024 for 135.3775177, ...).
  const std::uint32_t crafted[][2] = {{0x4154a8c1, 0x3c26e115}, {0x411cda05, 0x3c5ecc91}, {0x416e0889, 0x3c797d13},
                                      {0x414a2007, 0x3c5f8ebd}, {0x415340f9, 0x3c583643}, {0x41585c2f, 0x3c66e63b}};
  for (const auto& c : crafted) {
    for (float sign : {1.0f, -1.0f}) {
      const float v = sign * FloatOf(c[0]), scale = FloatOf(c[1]);
      SCOPED_TRACE(v);
      ASSERT_NE(static_cast<float>(static_cast<double>(v) * scale * 1000.0), ScaledAsBefore(scale, v));
      EXPECT_EQ(BitsOf(PlanScaled(scale, v)), BitsOf(ScaledAsBefore(scale, v)));
    }
  }
  // Zeros of either sign, the edges of the normal floats, infinities and a
  // value that is not a number (its bits as extended precision leaves them).
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float edges[] = {0.0f,    -0.0f,   1.0e-38f, -1.0e-38f, 1.2e-38f, 3.0e38f, -3.0e38f,
                         1.0e-45f, 1.0e30f, inf,      -inf,      nan,      1.0f,    0.001f};
  for (float a : edges) {
    for (float b : edges) {
      SCOPED_TRACE(testing::Message() << a << " " << b);
      EXPECT_EQ(BitsOf(PlanScaled(a, b)), BitsOf(ScaledAsBefore(a, b)));
      EXPECT_EQ(BitsOf(PlanSum(a, b)), BitsOf(SumAsBefore(a, b)));
    }
  }
  // Any floats, and plan-like ones: coordinates to 300 m with set-backs,
  // scales a plan box gives.
  std::mt19937 rng(4712);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_real_distribution<float> metres(-300.0f, 300.0f), back(-0.5f, 0.5f), scales(0.001f, 0.5f);
  for (int i = 0; i < 1000000; ++i) {
    const float a = FloatOf(bits(rng)), b = FloatOf(bits(rng));
    if (!std::isnan(a) && !std::isnan(b)) {
      ASSERT_EQ(BitsOf(PlanScaled(a, b)), BitsOf(ScaledAsBefore(a, b))) << a << " " << b;
      ASSERT_EQ(BitsOf(PlanSum(a, b)), BitsOf(SumAsBefore(a, b))) << a << " " << b;
    }
    const float x = metres(rng), s = scales(rng), d = back(rng);
    ASSERT_EQ(BitsOf(PlanScaled(s, x)), BitsOf(ScaledAsBefore(s, x))) << x << " " << s;
    ASSERT_EQ(BitsOf(PlanSum(x, d)), BitsOf(SumAsBefore(x, d))) << x << " " << d;
  }
}


TEST(PlanTransformToPixels, MapsEveryPointAsThePointByPointMappingDoes) {
  // Scales of plan boxes and edge ones; origins of a box and far ones.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float scales[] = {0.0021875f, 0.0043711f, 0.5f, 0.001f, FloatOf(0x3c26e115), FloatOf(0x3c5ecc91),
                          0.0f,       -0.003f,    1.0f, 3.0e38f, 1.0e-45f, inf, nan};
  const std::int32_t origins[][2] = {{55, 645}, {-1200, 2300}, {0, 0}, {100000, -100000}};
  // Values where the double product needs the long double (the crafted
  // coordinates of the test above), the edges of the floats and of the
  // double rounding (products from 1e9 - 32 on round to float 1e9), zeros.
  std::vector<float> special = {0.0f, -0.0f, 1.0e-38f, -1.0e-38f, 1.0e-45f, 3.0e38f, -3.0e38f, inf, -inf, nan,
                                999999968.0f, 999999936.0f, 1.0e9f, -1.0e9f, 2.5f, -2.5f, 0.0005f};
  for (std::uint32_t b : {0x4154a8c1u, 0x411cda05u, 0x416e0889u, 0x414a2007u, 0x415340f9u, 0x41585c2fu}) {
    special.push_back(FloatOf(b));
    special.push_back(-FloatOf(b));
  }
  // Coordinates and scales whose double product lands on the middle between
  // two floats that round to different pixels (the exact product lies
  // beside it), each in every place of a run of points.
  const std::uint32_t crafted[][2] = {{0x459f52c1, 0x3f6cde2a}, {0x45ee0889, 0x3f797d13}, {0x45ca2007, 0x3f5f8ebd},
                                      {0x45d85c2f, 0x3f66e63b}, {0x45df4a35, 0x3f749042}, {0x45c231ad, 0x3f62b192}};
  for (const auto& c : crafted) {
    TPlanTransform view{FloatOf(c[1]), 55, 645};
    const float v = FloatOf(c[0]);
    ASSERT_NE(PlanRnd(static_cast<float>(static_cast<double>(v) * view.Scale * 1000.0)), view.ToPixelX(v) - 55);
    // Runs of seven: points are taken four, two and one at a time.
    for (std::size_t at = 0; at < 14; ++at) {
      float xs[7] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f}, ys[7] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
      (at < 7 ? xs : ys)[at % 7] = v;
      std::int32_t px[7], py[7];
      view.ToPixels(xs, ys, 7, px, py);
      for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(px[i], view.ToPixelX(xs[i])) << v;
        EXPECT_EQ(py[i], view.ToPixelY(ys[i])) << v;
      }
    }
  }
  std::mt19937 rng(4713);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_real_distribution<float> metres(-300.0f, 300.0f), unit(0.0f, 1.0f);
  std::uniform_int_distribution<std::size_t> counts(0, 40), pick(0, special.size() - 1);
  std::vector<float> xs, ys;
  std::vector<std::int32_t> px, py;
  for (int round = 0; round < 40000; ++round) {
    TPlanTransform view;
    view.Scale = round % 4 == 0 ? scales[round / 4 % std::size(scales)] : 0.001f + 0.01f * unit(rng);
    view.OriginX = origins[round % std::size(origins)][0];
    view.OriginY = origins[round % std::size(origins)][1];
    // A run of points, most plan-like, some special or any floats, in any
    // place of the run (a value needing the slow way beside one that does not).
    const std::size_t n = counts(rng);
    xs.resize(n);
    ys.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      for (float* v : {&xs[i], &ys[i]}) {
        const std::uint32_t kind = bits(rng) % 8;
        *v = kind == 0 ? special[pick(rng)] : kind == 1 ? FloatOf(bits(rng)) : metres(rng);
      }
      // Products near the double rounding's upper bound.
      if (bits(rng) % 16 == 0 && view.Scale > 0.0f && std::isfinite(view.Scale)) {
        xs[i] = std::nextafter(static_cast<float>(999999968.0 / (1000.0 * view.Scale)), bits(rng) % 2 ? inf : -inf);
      }
    }
    px.assign(n + 1, 7);
    py.assign(n + 1, 7);
    view.ToPixels(xs.data(), ys.data(), n, px.data(), py.data());
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_EQ(px[i], view.ToPixelX(xs[i])) << xs[i] << " at " << view.Scale;
      ASSERT_EQ(py[i], view.ToPixelY(ys[i])) << ys[i] << " at " << view.Scale;
    }
    // Nothing written past the points.
    ASSERT_EQ(px[n], 7);
    ASSERT_EQ(py[n], 7);
  }
}

}  // namespace
}  // namespace vorn
