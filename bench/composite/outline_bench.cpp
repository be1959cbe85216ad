// The inside test of a 20-point outline and the triangles of a 40-point one,
// the two outline routines the composite plan runs on every hover and paint.
// Run: build-release/bench/composite/bench_composite (µs per call).

#include <cmath>

#include <benchmark/benchmark.h>

#include "composite/outline_geometry.h"
#include "plan/model/export_geometry.h"

namespace vorn {
namespace {

// A star-like outline of n points (alternating radii 5 and 3 m): concave,
// so the triangulation has to test its diagonals.
std::vector<GeomPoint> Star(int n) {
  std::vector<GeomPoint> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = i % 2 == 0 ? 5.0 : 3.0;
    pts.push_back(GeomPoint{static_cast<float>(10 + r * std::cos(a)), static_cast<float>(10 + r * std::sin(a))});
  }
  return pts;
}

void BM_PointInOutline20(benchmark::State& state) {
  TComplexModel m;
  m.TestOutline = Star(20);
  for (auto _ : state) {
    m.OutlineTestMode = kOutlineTestStrict;
    benchmark::DoNotOptimize(PointInOutline(m, 300, 10.5f, 10.2f));  // inside: all 360 rays run
  }
}
BENCHMARK(BM_PointInOutline20)->Unit(benchmark::kMicrosecond);

void BM_TriangulateOutline40(benchmark::State& state) {
  TComplexModel m;
  for (const GeomPoint& p : Star(40)) m.WorkMember.Points.push_back(TWorkPoint{p.x, p.y});
  for (auto _ : state) benchmark::DoNotOptimize(TriangulateOutline(m, 0, kOutlineFromWorkMember));
}
BENCHMARK(BM_TriangulateOutline40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn
