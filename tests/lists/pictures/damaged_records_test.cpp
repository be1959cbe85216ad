// Member pictures from records of a damaged or hostile list file: thousands
// of records whose sizes and counts are drawn from zero, negative, tiny,
// huge, no-number and infinite values. Every picture kind draws each of them
// within a bounded number of canvas calls; a sanitizer build of this test
// finds any undefined step of the arithmetic.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>

#include "lists/list_counts.h"
#include "lists/member_lists.h"
#include "lists/pictures/column_pictures.h"
#include "lists/pictures/footing_pictures.h"
#include "lists/pictures/girder_pictures.h"
#include "lists/pictures/picture_drawing.h"
#include "lists/pictures/void_picture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sizes the editor accepts, and their edge: zero of both signs, tiny,
// negative, ordinary, the limits.
constexpr float kSoundSizes[] = {0.0f, -0.0f, 1e-30f, -1e-38f, 1e-44f, 1e-7f, 0.001f, 0.3f,
                                 1.8f, -1.5f,  -0.2f,  99.99f,  -99.99f, 12.5f, 0.5f};
// And what no editor stores: huge, beyond the limits, no number, infinite.
constexpr float kDamagedSizes[] = {1e30f, -1e30f, 3.4e38f, 100.0f, -1e5f, kNaN, kInf, -kInf, 2e9f};
constexpr std::int32_t kCounts[] = {0, 1, 2, 3, 4, 5, 7, 40, 200, 30000, -1, -30000,
                                    std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min(), 1 << 24};

class Draws {
 public:
  explicit Draws(std::uint32_t seed) : rng_(seed) {}

  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  // Every 4-byte word of the record a size or a count; sound records take
  // their sizes from the sound values only.
  template <class Rec>
  void Fill(Rec& rec, bool damaged) {
    static_assert(std::is_trivially_copyable_v<Rec>);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&rec);
    for (std::size_t at = 0; at + 4 <= sizeof(Rec); at += 4) {
      if (Below(2) == 0) {
        const float v = Size(damaged);
        std::memcpy(bytes + at, &v, 4);
      } else {
        const std::int32_t v = kCounts[Below(std::size(kCounts))];
        std::memcpy(bytes + at, &v, 4);
      }
    }
  }

  float Size(bool damaged) {
    if (damaged && Below(3) == 0) return kDamagedSizes[Below(std::size(kDamagedSizes))];
    return kSoundSizes[Below(std::size(kSoundSizes))];
  }

  // A bar row that the pictures read as one: a mode, bar sizes and values.
  void Bars(TLstBarRow& row) {
    row.Mode = static_cast<std::uint8_t>(Below(3) == 0 ? Below(256) : Below(2));
    row.Dia1 = static_cast<std::int32_t>(Below(3));
    row.Dia2 = static_cast<std::int32_t>(Below(2));
    row.DiaCount = static_cast<std::int32_t>(Below(3));
    row.Value1 = kCounts[Below(std::size(kCounts))];
    row.Value2 = kCounts[Below(std::size(kCounts))];
  }

 private:
  std::mt19937 rng_;
};

// No picture comes near this: a few loops of at most kPicMaxMarks marks.
constexpr std::size_t kMaxCalls = 24 * kPicMaxMarks;

template <class Paint>
std::size_t CallsOf(Paint paint, int width = 200, int height = 200) {
  gfx::TRecordingCanvas c;
  paint(c, width, height);
  return c.Calls.size();
}

TEST(DamagedRecordPictures, EveryKindDrawsEveryRecordWithinBoundedCalls) {
  Draws d(20261216);
  constexpr int kRecords = 3000;
  std::size_t refused = 0, drawn = 0, largest = 0;
  auto check = [&](std::size_t calls, int record, const char* kind) {
    EXPECT_LE(calls, kMaxCalls) << kind << " record " << record;
    largest = std::max(largest, calls);
  };
  TMemberLists m;
  m.CurFloor = 2;  // no strip footing to look up
  for (int i = 0; i < kRecords; ++i) {
    const bool damaged = d.Below(2) == 0;
    const int width = d.Below(4) == 0 ? static_cast<int>(d.Below(400)) - 20 : 200;
    const int height = d.Below(4) == 0 ? static_cast<int>(d.Below(400)) - 20 : 200;

    TFootingLstRec f{};
    d.Fill(f, damaged);
    for (TLstBarRow* row : {&f.BaseBarX, &f.BaseBarY, &f.SkirtBarX, &f.SkirtBarY, &f.HoopBar}) d.Bars(*row);
    const TFootingPic fv = FootingPic_Setup(f);
    (fv.Refused ? refused : drawn)++;
    check(CallsOf([&](gfx::TCanvas& c, int w, int h) { FootingPic_Paint2(fv, c, w, h, gfx::clBtnFace); }, width,
                  height),
          i, "footing plan");
    check(CallsOf([&](gfx::TCanvas& c, int w, int h) { FootingPic_Paint3(fv, c, w, h, gfx::clBtnFace); }, width,
                  height),
          i, "footing section");

    m.ListKind = d.Below(2) == 0 ? kListColumn : kListPedestal;
    d.Fill(m.ColumnBuf, damaged);
    d.Fill(m.ColumnAddBuf, damaged);
    d.Fill(m.ColumnHoopBuf, damaged);
    d.Fill(m.PedestalBuf, damaged);
    d.Fill(m.PedestalAddBuf, damaged);
    d.Fill(m.PedestalHoopBuf, damaged);
    m.ColumnBuf.Shape = m.PedestalBuf.Shape = static_cast<std::int32_t>(d.Below(6));
    for (TLstBarRow* row : {&m.ColumnBuf.MainBarA, &m.ColumnBuf.MainBarB, &m.ColumnBuf.FootBar,
                            &m.ColumnBuf.HeadBar, &m.PedestalBuf.MainBarA, &m.PedestalBuf.MainBarB,
                            &m.ColumnAddBuf.MainBarC, &m.ColumnAddBuf.MainBarD})
      d.Bars(*row);
    const TColumnPic cv = ColumnPic_Setup(m);
    check(CallsOf([&](gfx::TCanvas& c, int w, int h) { ColumnPic_Paint2(cv, c, w, h, gfx::clBtnFace); }, width,
                  height),
          i, "column foot");
    check(CallsOf([&](gfx::TCanvas& c, int w, int h) { ColumnPic_Paint3(cv, c, w, h, gfx::clBtnFace); }, width,
                  height),
          i, "column head");

    d.Fill(m.GirderBuf, damaged);
    TGirderLstRec& g = m.GirderBuf;
    for (TLstBarRow* row : {&g.TopBarA, &g.BottomBarA, &g.SubStpBarA, &g.StpBarA, &g.TopBarB, &g.BottomBarB,
                            &g.SubStpBarB, &g.StpBarB, &g.TopBarC, &g.BottomBarC, &g.SubStpBarC, &g.StpBarC,
                            &g.WebBar})
      d.Bars(*row);
    const TGirderPic gv = GirderPic_Setup(m);
    for (int position : {0, 1, 2})
      check(CallsOf([&](gfx::TCanvas& c, int w, int h) { GirderPic_Paint(gv, position, c, w, h, gfx::clBtnFace); },
                    width, height),
            i, "girder");

    TVoidLstRec voids{};
    d.Fill(voids, damaged);
    const std::int32_t n = kCounts[d.Below(std::size(kCounts))];
    const std::int32_t box = static_cast<std::int32_t>(d.Below(8));
    const float w = d.Size(damaged), gap = d.Size(damaged);
    check(CallsOf([&](gfx::TCanvas& c, int fw, int fh) {
            VoidPic_Paint(c, fw, fh, gfx::clBtnFace, voids, "900", n, box, w, gap);
          },
                  width, height),
          i, "void");
  }
  // Both roads were taken many times.
  EXPECT_GT(refused, 200u);
  EXPECT_GT(drawn, 200u);
  RecordProperty("largest", static_cast<int>(largest));
}

}  // namespace
}  // namespace vorn
