#include "plan/model/plan_view_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/rounding.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace vorn {

namespace {

#if defined(__SSE2__)

// Rnd(v[i] * scale * 1000) for two values by the steps PlanScaled and
// PlanRnd take in double, both values through every step (no jump to
// mispredict); false when one of them needs the long double product (a
// double product on the middle between two floats, zero aside, or below the
// normal floats) or Round (a product that rounds to a float of 1e9 or more:
// one from 1e9 - 32 on, the middle between 1e9 and the float below it
// rounding to 1e9): out is then left unset.
bool RoundedScaledPair(__m128d scale, const float* v, std::int32_t* out) {
  const __m128 two = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v)));
  const __m128d d = _mm_mul_pd(_mm_mul_pd(_mm_cvtps_pd(two), scale), _mm_set1_pd(1000.0));
  const __m128d a = _mm_andnot_pd(_mm_set1_pd(-0.0), d);
  // The 29 fraction bits a float drops are the low ones of each double: on a
  // middle, the first of them set and the rest clear.
  const __m128i dropped = _mm_and_si128(_mm_castpd_si128(d), _mm_set_epi32(0, (1 << 29) - 1, 0, (1 << 29) - 1));
  const __m128i middle32 = _mm_cmpeq_epi32(dropped, _mm_set_epi32(0, 1 << 28, 0, 1 << 28));
  const __m128d middle = _mm_castsi128_pd(_mm_shuffle_epi32(middle32, _MM_SHUFFLE(2, 2, 0, 0)));
  const __m128d inRange = _mm_and_pd(_mm_cmpge_pd(a, _mm_set1_pd(0x1p-126)), _mm_cmplt_pd(a, _mm_set1_pd(999999968.0)));
  const __m128d sure = _mm_or_pd(_mm_cmpeq_pd(a, _mm_setzero_pd()), _mm_andnot_pd(middle, inRange));
  if (_mm_movemask_pd(sure) != 3) return false;
  const __m128d shift = _mm_set1_pd(6755399441055744.0);
  const __m128d f = _mm_cvtps_pd(_mm_cvtpd_ps(d));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(f, shift), shift)));
  return true;
}

// As RoundedScaledPair for four values, on processors with AVX2: the four
// products as floats (f), and a mask of the sure ones. The floats are then
// rounded to whole numbers in one step, halves to the even neighbour, as the
// round-to-nearest mode the program never leaves has it (the steps of
// PlanRnd give the same for a float well inside the int range).
__attribute__((target("avx2"))) int ScaledQuad(__m256d scale, const float* v, __m128& f) {
  const __m256d d = _mm256_mul_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(v)), scale), _mm256_set1_pd(1000.0));
  const __m256d a = _mm256_andnot_pd(_mm256_set1_pd(-0.0), d);
  const __m256i dropped = _mm256_and_si256(_mm256_castpd_si256(d), _mm256_set1_epi64x((1 << 29) - 1));
  const __m256d middle = _mm256_castsi256_pd(_mm256_cmpeq_epi64(dropped, _mm256_set1_epi64x(1 << 28)));
  const __m256d inRange = _mm256_and_pd(_mm256_cmp_pd(a, _mm256_set1_pd(0x1p-126), _CMP_GE_OQ),
                                        _mm256_cmp_pd(a, _mm256_set1_pd(999999968.0), _CMP_LT_OQ));
  const __m256d sure = _mm256_or_pd(_mm256_cmp_pd(a, _mm256_setzero_pd(), _CMP_EQ_OQ), _mm256_andnot_pd(middle, inRange));
  f = _mm256_cvtpd_ps(d);
  return _mm256_movemask_pd(sure);
}

// Four points at a time from `i` on while four are left; the next point.
__attribute__((target("avx2"))) std::size_t MapQuads(const TPlanTransform& view, const float* x, const float* y,
                                                     std::size_t n, std::int32_t* px, std::int32_t* py) {
  const __m256d scale = _mm256_set1_pd(view.Scale);
  const __m128i originX = _mm_set1_epi32(view.OriginX), originY = _mm_set1_epi32(view.OriginY);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128 fx, fy;
    if ((ScaledQuad(scale, x + i, fx) & ScaledQuad(scale, y + i, fy)) == 15) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_add_epi32(_mm_cvtps_epi32(fx), originX));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(py + i), _mm_sub_epi32(originY, _mm_cvtps_epi32(fy)));
      continue;
    }
    for (std::size_t k = i; k < i + 4; ++k) {
      px[k] = view.ToPixelX(x[k]);
      py[k] = view.ToPixelY(y[k]);
    }
  }
  return i;
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

#endif

}  // namespace

void TPlanTransform::ToPixels(const float* x, const float* y, std::size_t n, std::int32_t* px,
                              std::int32_t* py) const {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (HasAvx2()) i = MapQuads(*this, x, y, n, px, py);
  const __m128d scale = _mm_set1_pd(Scale);
  for (; i + 2 <= n; i += 2) {
    std::int32_t rx[2], ry[2];
    if (RoundedScaledPair(scale, x + i, rx) && RoundedScaledPair(scale, y + i, ry)) {
      px[i] = rx[0] + OriginX;
      px[i + 1] = rx[1] + OriginX;
      py[i] = OriginY - ry[0];
      py[i + 1] = OriginY - ry[1];
      continue;
    }
    for (std::size_t k = i; k < i + 2; ++k) {
      px[k] = ToPixelX(x[k]);
      py[k] = ToPixelY(y[k]);
    }
  }
#endif
  for (; i < n; ++i) {
    px[i] = ToPixelX(x[i]);
    py[i] = ToPixelY(y[i]);
  }
}

bool TPlanTransform::PixelToMetres(int px, int py, float& x, float& y) const {
  const long double f = static_cast<long double>(Scale) * 1000.0L;
  if (f == 0.0L) return false;
  x = static_cast<float>((px - OriginX) / f);
  y = static_cast<float>((OriginY - py) / f);
  return true;
}

float FitPlanScale(float spanX, float spanY, int width, int height) {
  const long double aw = width - width / 10 - 50;
  const long double ah = (height - height / 10) - 50;
  const float sx = spanX > 0 ? static_cast<float>(aw / (spanX * 1000.0L)) : 0.0f;
  const float sy = spanY > 0 ? static_cast<float>(ah / (spanY * 1000.0L)) : 0.0f;
  return sx < sy ? sx : sy;
}

TPlanTransform FitPlanView(const TPlanExtents& e, int width, int height) {
  TPlanTransform t;
  t.Scale = FitPlanScale(e.ExtentX, e.ExtentY, width, height);
  CentredPlanOrigin(e, t.Scale, width, height, t.OriginX, t.OriginY);
  return t;
}

void CentredPlanOrigin(const TPlanExtents& e, long double scale, int width, int height, std::int32_t& originX,
                       std::int32_t& originY) {
  originX = width / 2 - PlanRnd(scale * e.ExtentX * 1000.0L / 2) + PlanRnd(std::fabs(e.MinX) * scale * 1000.0L);
  originY = height / 2 + PlanRnd(scale * e.ExtentY * 1000.0L / 2) - PlanRnd(std::fabs(e.MinY) * scale * 1000.0L);
}

void FszGridToScreen(TFszModel& m) {
  const long double n = static_cast<long double>(m.GridXCount) * m.GridYCount;
  const std::size_t count = n > 0 ? static_cast<std::size_t>(std::min<long double>(n, kFszNodeCapacity)) : 0;
  RecordsToScreen(ViewTransformOf(m), m.Lattice, count, [](const TGridBaseRec& p, float& x, float& y) {
    x = p.X;
    y = p.Y;
  });
}

void FszPointsToScreen(TFszModel& m) {
  const std::size_t count = static_cast<std::size_t>(std::clamp(m.PointCount, 0, kFszNodeCapacity));
  RecordsToScreen(ViewTransformOf(m), m.Points, count, [](const TGridPointRec& p, float& x, float& y) {
    x = PlanSum(p.X, p.DX);
    y = PlanSum(p.Y, p.DY);
  });
}

}  // namespace vorn
