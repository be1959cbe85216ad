#include "grid/grid_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "grid/grid_fixtures.h"
#include "grid/grid_line_ops.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::TempFolder;

std::string Int32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

TEST(GridFileTest, EmptyGridIs34Bytes) {
  TempFolder dir;
  auto m = test::EmptyGrid();
  ClearGrid(*m);
  TGridFile::Write(dir / "Grid.vrn", *m);
  const std::string bytes = test::ReadBytes(dir / "Grid.vrn");
  // nX, nY, nP, nS, one empty X name, one empty Y name, the reserved int32.
  EXPECT_EQ(bytes, Int32(0) + Int32(0) + Int32(0) + Int32(0) + std::string(7, '\0') + std::string(7, '\0') +
                       Int32(0));
  EXPECT_EQ(bytes.size(), 34u);
}

// A grid whose every stored byte carries something: screen positions, marks,
// arc fields of straight items, bytes behind the names' text.
std::unique_ptr<TGridModel> BusyGrid() {
  auto m = test::LatticeGrid({6, 4}, {5});
  for (std::int32_t i = 0; i < m->PointCount; ++i) {
    m->Points[i].ScreenX = 100 + i;
    m->Points[i].PixelDY = -i;
    m->BasePoints[i].ScreenY = 7 * i;
  }
  m->Points[2].DX = 0.25f;
  m->StreetItems[0][1].Rise = 1.5f;   // not used by a straight item, stored anyway
  m->StreetItems[2][0].Mark = 99;
  const std::int32_t p = test::AddPointAt(*m, 3, 2.5f);
  test::AddArcStreet(*m, {0, p, 2}, 5, -3, 5.830952f);
  m->StreetNames[1] = "AB";
  std::memcpy(m->StreetNames[1].data + 2, "xyzw", 4);  // bytes behind the text
  m->XNames[0] = "東";
  m->XNames[3].len = 6;
  std::memcpy(m->XNames[3].data, "\x81\x40QRST", 6);
  m->YNames[1].data[5] = 'z';
  m->XSpans[2] = 0.0f;
  return m;
}

TEST(GridFileTest, RoundTripsByteForByte) {
  TempFolder dir;
  const auto original = BusyGrid();
  const std::string written = TGridFile::Bytes(*original);

  // Read it into a model holding other data, write it again.
  test::WriteBytes(dir / "Grid.vrn", written);
  auto m = test::LatticeGrid({1, 1, 1, 1}, {2, 2});
  ASSERT_TRUE(TGridFile::Read(dir / "Grid.vrn", *m).ok());
  EXPECT_TRUE(m->GridEstablished);
  EXPECT_EQ(m->PointCount, original->PointCount);
  EXPECT_EQ(m->StreetCount, original->StreetCount);
  TGridFile::Write(dir / "Again.vrn", *m);
  EXPECT_EQ(test::ReadBytes(dir / "Again.vrn"), written);

  // The layout: 12 header bytes, 6 lattice points, 7 points, the street table.
  const std::size_t streets = 3 + 2 + 1;
  const std::size_t items = 2 * 2 + 3 * 1 + 2;
  EXPECT_EQ(written.size(), 12 + 16 * 6 + 40 * 7 + 4 + 4 * streets + 48 * items + 7 * streets + 4 * 3 + 4 * 2 +
                                7 * 4 + 7 * 3 + 4);
}

TEST(GridFileTest, DeletedItemKeepsItsPlaceEmptyStreetIsGone) {
  auto m = test::LatticeGrid({6, 4}, {5});  // streets Y1, Y2 (2 items each), X1..X3 (1 item each)
  m->StreetItems[0][0].Mark = kItemMarkSelected;
  m->StreetItems[2][0].Mark = kItemMarkSelected;  // X1's only item
  DeleteSelectedItems(*m);
  ASSERT_EQ(m->StreetCount, 4);
  const std::string bytes = TGridFile::Bytes(*m);
  // Street counts follow the 12-byte header, 6 lattice points and 6 points.
  const std::size_t counts = 12 + 16 * 6 + 40 * 6 + 4;
  EXPECT_EQ(bytes.substr(counts - 4, 4), Int32(4));
  EXPECT_EQ(bytes.substr(counts, 16), Int32(2) + Int32(2) + Int32(1) + Int32(1));
  // Item 0 of Y1: kind -1, start 0, end 1.
  EXPECT_EQ(bytes.substr(counts + 16 + 4, 12), Int32(-1) + Int32(0) + Int32(1));
}

TEST(GridFileTest, RefusesFilesThatDoNotFitTheTables) {
  TempFolder dir;
  const std::string good = TGridFile::Bytes(*test::LatticeGrid({6}, {5}));  // 2 x 2 lattice, 4 streets
  auto patched = [&](std::size_t at, std::int32_t v) {
    std::string b = good;
    b.replace(at, 4, Int32(v));
    return b;
  };
  const std::size_t streetCountAt = 12 + 16 * 4 + 40 * 4;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"too many points", patched(8, 5002)},
      {"negative point count", patched(8, -1)},
      {"lattice beyond 5001", Int32(80) + Int32(63) + Int32(0)},
      {"negative line count", patched(0, -2)},
      {"too many streets", patched(streetCountAt, 502)},
      {"too many items in a street", patched(streetCountAt + 4, 102)},
      {"cut short", good.substr(0, good.size() - 9)},
      {"bytes behind the reserved int32", good + std::string(8, 'x')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    test::WriteBytes(dir / "Grid.vrn", bytes);
    auto m = test::LatticeGrid({1, 2}, {3});
    const std::string before = TGridFile::Bytes(*m);
    const GridResult r = TGridFile::Read(dir / "Grid.vrn", *m);
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.message.find("Grid.vrn"), std::string::npos);
    EXPECT_EQ(TGridFile::Bytes(*m), before);  // the model is left as it was
    EXPECT_FALSE(m->GridEstablished);
  }
  // Without the reserved int32 the file still reads.
  test::WriteBytes(dir / "Grid.vrn", good.substr(0, good.size() - 4));
  auto m = test::EmptyGrid();
  EXPECT_TRUE(TGridFile::Read(dir / "Grid.vrn", *m).ok());
  EXPECT_EQ(m->StreetCount, 4);
}

TEST(GridFileTest, MissingFileIsRefused) {
  TempFolder dir;
  auto m = test::EmptyGrid();
  EXPECT_TRUE(TGridFile::Read(dir / "Grid.vrn", *m).refused);
}

}  // namespace
}  // namespace vorn
