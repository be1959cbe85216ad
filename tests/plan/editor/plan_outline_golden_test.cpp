// Random floors painted afresh (nothing kept from an earlier paint) and
// registered for the composite export, with the node outlines kept for the
// paint and computed at every member end: the pixels, the model's bytes, the
// program-wide values the drawing leaves and every registered item, against
// digests recorded from the outline code before it was made faster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "app/program_tables.h"
#include "outline_state.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_painting.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  // FNV-1a over 8-byte words, then the last bytes one by one.
  void Add(const char* bytes, std::size_t size) {
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes + i, 8);
      h = (h ^ w) * 1099511628211ull;
    }
    for (; i < size; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  }
  void Add(const std::string& bytes) { Add(bytes.data(), bytes.size()); }
  void AddModel(const TFszModel& m) {
    ForEachModelStretch(m, [&](std::size_t at, std::size_t size) { Add(reinterpret_cast<const char*>(&m) + at, size); });
  }
};

std::string ItemBytes(const TPlanExportItem& it) {
  std::string s;
  for (std::int32_t v : {it.ShapeCode, it.Part, it.Index, it.FirstSeg, it.LastSeg}) Append(s, v);
  s += it.Name + "|";
  for (float v : {it.Level1, it.Level2, it.CircleX, it.CircleY, it.CircleRadius}) Append(s, v);
  Append(s, it.ArcData);
  for (const GeomPoint& p : it.Points) Append(s, p);
  return s;
}

// One floor painted in each part and registered for the export.
std::uint64_t FloorDigest(TFszModel& m) {
  Digest d;
  for (std::int32_t part : {kPartGirders, kPartWalls, kPartNodes}) {
    m.CurPart = part;
    gfx::TBitmap image(420, 300);
    gfx::TCanvas& c = image.Canvas();
    c.Brush = gfx::TBrush{kPlanBackground, gfx::bsSolid};
    c.FillRect(gfx::TRect{0, 0, 420, 300});
    TPlanEditorState st;
    TPlanDrawTarget t;
    t.Canvas = &c;
    t.PartItemIndex = 1;
    PaintFloorPlan(m, st, t, 420, 300);
    d.Add(image.PixelBytes());
    d.AddModel(m);
    d.Add(Globals::Take().Bytes());
  }
  TPlanDrawTarget t;
  t.ExportNodes = t.ExportGirders = t.ExportWalls = 1;
  t.RegisterItem = [&d](const TPlanExportItem& it) { d.Add(ItemBytes(it)); };
  const TNodeOutlineMemo outlines;
  m.CurPart = kPartNodes;
  for (std::int32_t i = 0; i < m.ColumnCount; ++i) DrawFszColumn(m, t, i);
  for (std::int32_t part : {kPartGirders, kPartWalls}) {
    m.CurPart = part;
    for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[r];) s = std::max(FindDrawGBWRun(m, t, r, s) % 1000 + 1, s + 1);
    }
  }
  d.AddModel(m);
  d.Add(Globals::Take().Bytes());
  return d.h;
}

TEST(PlanOutlineGolden, FirstPaintsAndExportItemsOfRandomFloors) {
  // Recorded from the outline code before it was made faster, floor by
  // floor; the node outlines kept for the paint or computed at every member
  // end give the same.
  const std::uint64_t kRecorded[] = {
      0xacfe53af8033ec36ull, 0xa92496f009a6e6f0ull, 0xef1c396ad5469318ull, 0xb0e231fa9854531bull,
      0x6669c3f7d46799a5ull, 0xa40685960a8e734aull, 0x9a07126c29bdee2dull, 0xe1b4c8b331b0bc6full,
      0x7082df4fef35d98cull, 0xd817793272658c78ull};
  std::mt19937 random(4125);
  PlanFixture f;
  for (int floor = 0; floor < 10; ++floor) {
    SCOPED_TRACE(floor);
    SetFloors(3, 0, 1 + floor % 2);
    ClearPlanData(f.m());
    VariedFloor(f.m(), random);
    f.m().StripFootingPass = floor % 5 == 4 ? 1 : 0;
    auto start = NewFszModel();
    *start = f.m();
    // What the paint reads besides the model and the outline state, as a
    // fresh program has it: the export level of a column without a level,
    // the lengthening of arc members.
    PlanPrinting = 0;
    PlanNoDraw = 0;
    for (float& level : Bukken.KaiDaka) level = 0.0f;
    InpCond.ArcLength = 0.0f;
    TPlanPaintMemo::Enabled = false;
    for (int kept = 1; kept >= 0; --kept) {
      TNodeOutlineMemo::Enabled = kept == 1;
      f.m() = *start;
      Globals{}.Give();
      const std::uint64_t digest = FloorDigest(f.m());
      EXPECT_EQ(digest, kRecorded[floor]) << "kept " << kept;
    }
    TNodeOutlineMemo::Enabled = true;
    TPlanPaintMemo::Enabled = true;
  }
}

}  // namespace
}  // namespace vorn::test
