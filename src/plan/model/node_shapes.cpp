#include "plan/model/node_shapes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "grid/float_trig.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

float F(long double v) { return static_cast<float>(v); }

// Distance of q from c, as a float.
float Distance(float cx, float cy, float qx, float qy) { return FloatDistance(cx, cy, qx, qy); }

// Direction of q seen from c, q lying at distance d (not 0) from c.
float TurnsAt(float cx, float cy, float qx, float qy, float d) {
  return ArcAngleRatio(F(static_cast<long double>(cx) + d), cy, cx, cy, qx, qy, d);
}

// Direction of q seen from c as a fraction of a turn (0 for q = c).
float Turns(float cx, float cy, float qx, float qy) {
  const float d = Distance(cx, cy, qx, qy);
  if (d == 0.0f) return 0.0f;
  return TurnsAt(cx, cy, qx, qy, d);
}

// The inputs of a turn by their bits: x, y, cx, cy and the 80 bits of the
// turn (the bytes behind them in memory are not part of the value).
static_assert(std::numeric_limits<long double>::digits == 64, "the turn is an x87 extended value");
struct TTurnKey {
  std::uint32_t Point[4];
  unsigned char Turn[10];
  unsigned char Pad[2];
};
struct TTurnMemo {
  TTurnKey Key;
  bool Used = false;
  float X = 0, Y = 0;
};
constexpr std::size_t kTurnSlots = 4096;

// Made on a thread's first turn: a memo in the thread's own storage would be
// cleared for every thread started, also for those that never turn a shape.
std::array<TTurnMemo, kTurnSlots>& TurnMemo() {
  thread_local std::unique_ptr<std::array<TTurnMemo, kTurnSlots>> memo;
  if (!memo) memo = std::make_unique<std::array<TTurnMemo, kTurnSlots>>();
  return *memo;
}

// The key's bytes taken as four 8-byte words (the last half empty), mixed by
// multiplication; the slot from the high bits, where all of them count.
std::size_t TurnSlot(const TTurnKey& key) {
  static_assert(sizeof key <= 4 * sizeof(std::uint64_t));
  std::uint64_t words[4] = {};
  std::memcpy(words, &key, sizeof key);
  std::uint64_t h = 0;
  for (std::uint64_t w : words) h = ((h ^ (h >> 29)) + w) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 32) % kTurnSlots;
}

// A point's turn by what it is computed from, relative to the centre: the
// reference point's, the point's own exact distances along X from the
// centre and the point's along Y, and the 80 bits of the turn. Every step of
// the turn reads the points only through differences of two of them (exact
// in double and long double alike, or rounded once from these exact ones),
// but the last, which adds the centre: the distance, the direction's type
// and share, and the turned offset d * cos, d * sin (long doubles) are the
// same for every centre. The corners of the columns of one size lie at the
// same few such offsets from their nodes all over a floor.
struct TCornerKey {
  // The three distances' bits, then the turn's 80 bits and six zero bytes.
  std::uint64_t W[5] = {};
  bool operator==(const TCornerKey& o) const {
    return ((W[0] ^ o.W[0]) | (W[1] ^ o.W[1]) | (W[2] ^ o.W[2]) | (W[3] ^ o.W[3]) | (W[4] ^ o.W[4])) == 0;
  }
};
constexpr std::size_t kCornerSlots = 4096;

}  // namespace

struct TCornerTurn {
  TCornerKey Key;
  bool Used = false;
  long double X = 0, Y = 0;  // the turned offset from the centre
};

namespace {

std::array<TCornerTurn, kCornerSlots>& CornerTurns() {
  thread_local std::unique_ptr<std::array<TCornerTurn, kCornerSlots>> memo;
  if (!memo) memo = std::make_unique<std::array<TCornerTurn, kCornerSlots>>();
  return *memo;
}

std::uint64_t Rotated(std::uint64_t w, int by) { return (w << by) | (w >> (64 - by)); }

// The words multiplied apart, each turned by its own count (a sign bit
// reaches only a product's top bit: two signs changed together would
// cancel) and summed, then mixed once more (a short chain: a paint looks up
// tens of thousands of corners); the slot from the top bits, which every
// bit of the sum reaches. The turn's words' share of the sum (TurnShare),
// the same for every point of one turn, is taken once for all of them.
std::uint64_t TurnShare(std::uint64_t w3, std::uint64_t w4) {
  return Rotated(w3 * 0xD6E8FEB86659FD93ull, 39) + Rotated(w4 * 0xFF51AFD7ED558CCDull, 52);
}
std::size_t CornerSlot(const TCornerKey& key, std::uint64_t turnShare) {
  static_assert(kCornerSlots == 4096);
  const std::uint64_t s = key.W[0] * 0x9E3779B97F4A7C15ull + Rotated(key.W[1] * 0xC2B2AE3D27D4EB4Full, 13) +
                          Rotated(key.W[2] * 0x165667B19E3779F9ull, 26) + turnShare;
  return static_cast<std::size_t>(((s ^ (s >> 29)) * 0x9E3779B97F4A7C15ull) >> 52);
}

// b - a in double, its two-sum's error: 0 just where the double difference
// is exact (not a number where a value is not finite).
double DifferenceError(float b, float a, double& s) {
  const double x = b, y = -static_cast<double>(a);
  s = x + y;
  const double yPart = s - x;
  return (x - (s - yPart)) + (y - yPart);
}

void Set(float x[12], float y[12], int i, long double px, long double py) {
  x[i] = F(px);
  y[i] = F(py);
}

}  // namespace

TNodeFaceOffset NodeFaceOffset(const TFszColumnRec& c, float sizeX, float sizeY) {
  TNodeFaceOffset r;
  const long double bx = sizeX, by = sizeY;
  switch (c.FaceRuleX) {
    case 1: r.OffsetX = F(bx / 2 - c.FaceOffsetX); break;
    case 2: r.OffsetX = F(c.FaceOffsetX - bx / 2); break;
    case 3: r.OffsetX = c.FaceOffsetX; break;
    default: break;
  }
  switch (c.FaceRuleY) {
    case 1: r.OffsetY = F(c.FaceOffsetY - by / 2); break;
    case 2: r.OffsetY = F(by / 2 - c.FaceOffsetY); break;
    case 3: r.OffsetY = c.FaceOffsetY; break;
    default: break;
  }
  return r;
}

void StepFootingCuts(float& sizeX, float sizeY, float sizeZ, float cuts[8]) {
  if (sizeX >= sizeZ) {
    cuts[2] = F(static_cast<long double>(sizeX) - sizeZ);
    cuts[3] = sizeY;
  } else {
    cuts[6] = F(static_cast<long double>(sizeZ) - sizeX);
    sizeX = sizeZ;
  }
}

void FootingShapePoints(float x[12], float y[12], float sizeX, float sizeY, const float c[8], bool notch, float cx,
                        float cy) {
  const long double x0 = cx - sizeX / 2.0L, x1 = cx + sizeX / 2.0L;
  const long double y0 = cy - sizeY / 2.0L, y1 = cy + sizeY / 2.0L;
  Set(x, y, 0, x0, y0 + c[5]);
  Set(x, y, 1, x0 + c[4], notch ? y0 + c[5] : y0);
  Set(x, y, 2, x0 + c[4], y0);
  Set(x, y, 3, x1 - c[6], y0);
  Set(x, y, 4, x1 - c[6], notch ? y0 + c[7] : y0);
  Set(x, y, 5, x1, y0 + c[7]);
  Set(x, y, 6, x1, y1 - c[3]);
  Set(x, y, 7, x1 - c[2], notch ? y1 - c[3] : y1);
  Set(x, y, 8, x1 - c[2], y1);
  Set(x, y, 9, x0 + c[0], y1);
  Set(x, y, 10, x0 + c[0], notch ? y1 - c[1] : y1);
  Set(x, y, 11, x0, y1 - c[1]);
}

void ColumnShapePoints(float x[12], float y[12], std::int32_t shape, float w, float d, float e, float cx, float cy) {
  const long double x0 = cx - w / 2.0L, x1 = cx + w / 2.0L;
  const long double y0 = cy - d / 2.0L, y1 = cy + d / 2.0L;
  switch (shape) {
    case kColumnCircle:
      Set(x, y, 0, cx, cy);
      x[1] = w;
      return;
    case kColumnArcSide: {
      const long double total = static_cast<long double>(d) + e;
      const long double yt = cy + total / 2 - e, yb = cy - total / 2;
      Set(x, y, 0, x0, yt);
      Set(x, y, 1, x0, yb);
      Set(x, y, 2, x1, yb);
      Set(x, y, 3, x1, yt);
      const long double h = w / 2.0L;
      const long double r = (h * h - static_cast<long double>(e) * e) / (2.0L * e) + e;
      Set(x, y, 4, cx, yt - (r - e));
      Set(x, y, 5, cx, yt + e);
      x[6] = e;
      x[7] = F(r);
      Set(x, y, 8, x0, cy + total / 2);
      Set(x, y, 9, x0, yb);
      Set(x, y, 10, x1, yb);
      Set(x, y, 11, x1, cy + total / 2);
      return;
    }
    case kColumnTrapezoid:
      Set(x, y, 0, x0, y0);
      Set(x, y, 1, x1, y0);
      Set(x, y, 2, x0 + e, y1);
      Set(x, y, 3, x0, y1);
      break;
    default:
      Set(x, y, 0, x0, y0);
      Set(x, y, 1, x1, y0);
      Set(x, y, 2, x1, y1);
      Set(x, y, 3, x0, y1);
      break;
  }
  for (int i = 4; i < 12; ++i) Set(x, y, i, x[3], y[3]);
}

// With u = 2^-53:
// - Where the share a is an arc tangent's (TChordSteps::kArcTangent), a is
//   the float of atanl(q) / pi, or of 1 less it (`rest`), for the long
//   double's chord quotient q: within half a float step of it, 2^-25 in
//   [0.5, 1], 2^-26 below 0.5, 2^-27 below 0.25 (where q < 1). So 2 pi a lies
//   within 2 pi times that, below 2^-22, 2^-23 or 2^-24 (`step`), of 2 atan(q)
//   (or 2 pi less it). The long double's own steps (2 pi times a, the cosine
//   or sine, the product and the sum) add below 2^-60 of d and 2^-63 of the
//   sum.
// - 2 atan(Q) has the cosine (1 - Q^2) / (1 + Q^2) and the sine
//   2Q / (1 + Q^2); with Q^2 = hh / diff of the double steps these are
//   (diff - hh) / (diff + hh) and 2 sqrt(hh) sqrt(diff) / (diff + hh). Q lies
//   within qError + 3u of q, relative to itself (h and d are the roots of hh
//   and diff within u, q = h / d rounded once), and 2 atan moves by at most
//   that relative change (2Q / (1 + Q^2) <= 1): below 2 qError.
// - Below, the cosine is rounded three times (3u of it) and the sine five
//   times (h and d against the roots: 5u of it), both at most 1; times d
//   and plus the centre, two more roundings: u of d and u of the point.
// So the long double's point lies within d * (step + 2 qError) + 2^-50 *
// (|centre| + |point| + d) of the double one; where all values within that
// round to one float, it is the float.
bool UnturnedPointByDouble(float cx, float cy, float d, float& x, float& y) {
  if (!std::isfinite(d)) return false;
  const float ref = F(static_cast<long double>(cx) + d);
  const TChordSteps s = ChordAngleSteps(ref, cy, x, y, d, ArcAngleType(ref, cy, cx, cy, x, y));
  if (s.kind != TChordSteps::kArcTangent) return false;
  const double step = s.rest ? 0x1p-22 : (s.h / s.d * (1 + 2 * s.qError) < 1 ? 0x1p-24 : 0x1p-23);
  const double sum = s.diff + s.hh;
  const double cosine = (s.diff - s.hh) / sum;
  const double sine = (s.rest ? -2 * s.h : 2 * s.h) * s.d / sum;
  const double px = cx + d * cosine, py = cy + d * sine;
  const double reach = d * (step + 2 * s.qError);
  float fx, fy;
  if (!SureFloat(px, reach + 0x1p-50 * (std::fabs(cx) + std::fabs(px) + d), fx)) return false;
  if (!SureFloat(py, reach + 0x1p-50 * (std::fabs(cy) + std::fabs(py) + d), fy)) return false;
  x = fx;
  y = fy;
  return true;
}

namespace {

// The turn of a point at distance d (not 0) from the centre, each step
// taken in double where that is sure.
void TurnPointAfresh(float& x, float& y, float cx, float cy, float d, long double turn) {
  if (turn == 0 && UnturnedPointByDouble(cx, cy, d, x, y)) return;
  const float a = TurnsAt(cx, cy, x, y, d);
  const GeomPoint p = FloatCirclePoint(cx, cy, d, kTwoPi * (a + turn));
  x = p.x;
  y = p.y;
}

}  // namespace

void TurnShapePoint(float& x, float& y, float cx, float cy, long double turn) {
  // A node's outline is turned again for every member end that meets it and
  // at every repaint; the turn is a function of its five inputs alone, so the
  // results of recent inputs are kept and given again bit for bit.
  TTurnKey key{};
  std::memcpy(&key.Point[0], &x, sizeof(float));
  std::memcpy(&key.Point[1], &y, sizeof(float));
  std::memcpy(&key.Point[2], &cx, sizeof(float));
  std::memcpy(&key.Point[3], &cy, sizeof(float));
  std::memcpy(key.Turn, &turn, sizeof key.Turn);
  TTurnMemo& memo = TurnMemo()[TurnSlot(key)];
  if (memo.Used && std::memcmp(&memo.Key, &key, sizeof key) == 0) {
    x = memo.X;
    y = memo.Y;
    return;
  }
  memo.Key = key;
  memo.Used = true;
  TurnShapePointOnce(x, y, cx, cy, turn);
  memo.X = x;
  memo.Y = y;
}

TShapeTurn::TShapeTurn(long double turn) : turn_(turn), memo_(CornerTurns().data()) {
  static_assert(sizeof turn >= 10 && sizeof turnWords_ >= 10);
  std::memcpy(turnWords_, &turn, 10);
  turnShare_ = TurnShare(turnWords_[0], turnWords_[1]);
}

void TShapeTurn::Turn(float& x, float& y, float cx, float cy) const {
  double s[2];
  const double ex = DifferenceError(x, cx, s[0]), ey = DifferenceError(y, cy, s[1]);
  if (!((ex == 0) & (ey == 0))) {
    // Not both exact (or not finite): never kept.
    const float d = Distance(cx, cy, x, y);
    if (d == 0.0f) return;
    return TurnPointAfresh(x, y, cx, cy, d, turn_);
  }
  std::uint64_t differences[2];
  std::memcpy(differences, s, sizeof differences);
  // With both differences exact, the distance (in double or long double)
  // takes them only through their squares: it is a function of their sizes.
  constexpr std::uint64_t kSize = ~(std::uint64_t{1} << 63);
  std::uint32_t centreX;
  std::memcpy(&centreX, &cx, sizeof centreX);
  TLastDistance& l = last_;
  if (!l.Valid || l.CentreX != centreX || l.SizeX != (differences[0] & kSize) || l.SizeY != (differences[1] & kSize)) {
    l.Valid = true;
    l.CentreX = centreX;
    l.SizeX = differences[0] & kSize;
    l.SizeY = differences[1] & kSize;
    l.D = Distance(cx, cy, x, y);
    double refDifference;
    l.RefExact = DifferenceError(F(static_cast<long double>(cx) + l.D), cx, refDifference) == 0;
    std::memcpy(&l.RefDifference, &refDifference, sizeof l.RefDifference);
  }
  const float d = l.D;
  if (d == 0.0f) return;
  if (!l.RefExact) return TurnPointAfresh(x, y, cx, cy, d, turn_);
  TCornerKey key;
  key.W[0] = l.RefDifference;
  key.W[1] = differences[0];
  key.W[2] = differences[1];
  key.W[3] = turnWords_[0];
  key.W[4] = turnWords_[1];
  TCornerTurn& memo = memo_[CornerSlot(key, turnShare_)];
  if (!memo.Used || !(memo.Key == key)) {
    // The long double's turn itself, which the double steps of the
    // computation afresh give where they are sure.
    const float a = TurnsAt(cx, cy, x, y, d);
    const long double theta = kTwoPi * (a + turn_);
    memo.Key = key;
    memo.Used = true;
    memo.X = d * std::cos(theta);
    memo.Y = d * std::sin(theta);
  }
  x = F(cx + memo.X);
  y = F(cy + memo.Y);
}

void TurnShapePointOnce(float& x, float& y, float cx, float cy, long double turn) {
  TShapeTurn(turn).Turn(x, y, cx, cy);
}

void OffsetShapeCentre(float& cx, float& cy, float offsetX, float offsetY, long double axisTurn) {
  const long double r = std::sqrt(static_cast<long double>(offsetX) * offsetX +
                                  static_cast<long double>(offsetY) * offsetY);
  if (r == 0) return;
  const float a = Turns(cx, cy, F(static_cast<long double>(cx) + offsetX), F(static_cast<long double>(cy) + offsetY));
  const GeomPoint p = FloatCirclePoint(cx, cy, r, kTwoPi * (a + axisTurn));
  cx = p.x;
  cy = p.y;
}

}  // namespace vorn
