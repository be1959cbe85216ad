// Footing, column, girder and wall sections found by name in the loaded lists.

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/section_lookups.h"

namespace vorn::test {
namespace {

// Holds a bare model of four floors whose lists each test fills by hand. Per-floor lists are
// indexed by floor number from 1, and FloorCount has to be set before Resize.
class SectionLookups : public ::testing::Test {
 protected:
  SectionLookups() {
    m.FloorCount = 4;
    m.Resize();
  }
  // Makes the three positions differ by 0.01, so that a mix-up of A, B and C shows: 0.4 x 1.2
  // gives WidthB 0.41 and DepthC 1.22. The two bar diameters differ for the same reason.
  TGirderLstRec Girder(const char* name, float w, float d) {
    TGirderLstRec g{};
    g.Name = name;
    g.WidthA = w;
    g.WidthB = w + 0.01f;
    g.WidthC = w + 0.02f;
    g.DepthA = d;
    g.DepthB = d + 0.01f;
    g.DepthC = d + 0.02f;
    g.StpBarB.Dia1 = 3;
    g.WebBar.Dia1 = 2;
    return g;
  }
  TComplexModel m;
};

TEST_F(SectionLookups, GirderNamesWithFAreLookedUpOnTheFoundationFloor) {
  m.Lists.GirderLists[1] = {Girder("FG1", 0.4f, 1.2f)};
  m.Lists.GirderLists[3] = {Girder("G1", 0.35f, 0.7f)};
  struct Case {
    std::int32_t floor;
    const char* name;
    bool found;
    float widthB, depthB;
  } cases[] = {
      {3, "FG1", true, 0.41f, 1.21f},  // floor 3 asks floor 1
      {3, "fG1", false, 0.3f, 0.6f},   // lower-case f: floor 1, and no such name there
      {3, "G1", true, 0.36f, 0.71f},
      {2, "G1", false, 0.3f, 0.6f},    // not in floor 2's list: 0.3 x 0.6
      {1, "FG1", true, 0.41f, 1.21f},
      {3, "G", false, 0.3f, 0.6f},     // whole names only
  };
  // Hits and misses alternate, so a section left over from the previous look-up would fail the 0.3
  // x 0.6 rows. The result is kept twice, in GirderSection and in the plain GirderWidth and
  // GirderDepthB, and both must agree on the B values.
  for (const Case& c : cases) {
    m.CurFloor = c.floor;
    EXPECT_EQ(FindGirderSection(m, c.name), c.found) << c.name << " on " << c.floor;
    EXPECT_FLOAT_EQ(m.GirderSection.WidthB, c.widthB) << c.name;
    EXPECT_FLOAT_EQ(m.GirderSection.DepthB, c.depthB) << c.name;
    EXPECT_FLOAT_EQ(m.GirderWidth, c.widthB) << c.name;
    EXPECT_FLOAT_EQ(m.GirderDepthB, c.depthB) << c.name;
    // Outside strip footing mode the flag simply follows the look-up: it is set when the name is
    // not found.
    EXPECT_EQ(m.GirderSection.NoStripFooting, !c.found) << c.name;
  }
  m.CurFloor = 3;
  FindGirderSection(m, "G1");
  EXPECT_FLOAT_EQ(m.GirderSection.WidthA, 0.35f);
  EXPECT_FLOAT_EQ(m.GirderSection.WidthC, 0.37f);
  EXPECT_FLOAT_EQ(m.GirderSection.DepthC, 0.72f);
  // StirrupRow comes from StpBarB and SideBarRow from WebBar.
  EXPECT_EQ(m.GirderSection.StirrupRow.Dia1, 3);
  EXPECT_EQ(m.GirderSection.SideBarRow.Dia1, 2);
}

TEST_F(SectionLookups, StripFootingModeTakesTheStripFootingsWidthAndHeights) {
  m.Lists.GirderLists[1] = {Girder("FG1", 0.4f, 1.2f), Girder("FG2", 0.4f, 1.2f), Girder("FG3", 0.4f, 1.2f),
                            Girder("FG4", 0.4f, 1.2f)};
  // NunoLists runs parallel to GirderLists: entry i belongs to girder i of the same floor, so both
  // need the same length and order.
  m.Lists.NunoLists[1].resize(4);
  m.Lists.NunoLists[1][0].StripFootingName = "FB1";
  // A girder without a strip footing is written either with this word or with an empty name; both
  // must keep the girder's own width.
  m.Lists.NunoLists[1][1].StripFootingName = "なし";
  m.Lists.NunoLists[1][2].StripFootingName.clear();
  m.Lists.NunoLists[1][3].StripFootingName = "FB9";
  TFootingLstRec fb{};
  fb.Name = "FB1";
  fb.SizeX = 0.9f;
  fb.H1 = 0.25f;
  fb.H2 = 0.15f;
  m.Lists.FootingList = {fb};
  m.CurFloor = 1;
  m.StripFootingMode = true;

  ASSERT_TRUE(FindGirderSection(m, "FG1"));
  EXPECT_FALSE(m.GirderSection.NoStripFooting);
  EXPECT_FLOAT_EQ(m.GirderSection.WidthA, 0.9f);
  // The footing's SizeX replaces the width at all three positions, so the girder's 0.40 and 0.42
  // at A and C both become 0.9.
  EXPECT_FLOAT_EQ(m.GirderSection.WidthC, 0.9f);
  EXPECT_FLOAT_EQ(m.GirderSection.StripFootingHeight, 0.4f);  // 0.25 + 0.15
  EXPECT_FLOAT_EQ(m.GirderSection.DepthB, 1.21f);             // depths stay the girder's

  for (const char* none : {"FG2", "FG3"}) {
    FindGirderSection(m, none);
    EXPECT_TRUE(m.GirderSection.NoStripFooting) << none;
    EXPECT_FLOAT_EQ(m.GirderSection.WidthB, 0.41f) << none;
  }
  FindGirderSection(m, "FG4");  // strip footing not in the footing list
  EXPECT_TRUE(m.GirderSection.NoStripFooting);
  // Unlike a girder that has no strip footing, one that names an unknown footing gets width 0
  // instead of its own 0.41, though the flag is the same.
  EXPECT_EQ(m.GirderSection.WidthB, 0.0f);

  // With the mode off, the same girder must return to its own width; nothing of the footing may
  // stay behind.
  m.StripFootingMode = false;
  FindGirderSection(m, "FG1");
  EXPECT_FLOAT_EQ(m.GirderSection.WidthB, 0.41f);
  EXPECT_FALSE(m.GirderSection.NoStripFooting);
}

// The search does not stop at the first match: with two records named W1, thickness 0.2 and layer
// code 2 come from the second.
TEST_F(SectionLookups, TheLastWallOfANameWinsAndAnUnknownWallClearsTheWorkCopy) {
  TWallLstRec a{}, b{};
  a.Name = b.Name = "W1";
  a.ThickTop = 0.15f;
  a.Layers = 1;
  b.ThickTop = 0.2f;
  b.Layers = 2;
  m.Lists.WallList = {a, b};
  ASSERT_TRUE(FindWallSection(m, "W1"));
  EXPECT_FLOAT_EQ(m.WallThickness, 0.2f);
  EXPECT_EQ(m.WallLayerCode, 2);
  // GirderWidth is shared with the girder look-up and is overwritten by the wall thickness, so a
  // caller that needs both widths must read the first before looking up the second.
  EXPECT_FLOAT_EQ(m.GirderWidth, 0.2f);
  EXPECT_FLOAT_EQ(m.WallWork.ThickTop, 0.2f);
  // Not the previous wall's layers for a wall the list does not have.
  EXPECT_FALSE(FindWallSection(m, "W9"));
  // This is the fallback thickness, which happens to equal that of the first W1; the layer code 0
  // and the empty name show that no record was taken.
  EXPECT_FLOAT_EQ(m.WallThickness, 0.15f);
  EXPECT_EQ(m.WallLayerCode, 0);
  EXPECT_FLOAT_EQ(m.GirderWidth, 0.15f);
  EXPECT_EQ(m.WallWork.Layers, 0);
  EXPECT_TRUE(m.WallWork.Name.empty());
}

TEST_F(SectionLookups, FootingFoundGivesItsSectionAndHeights) {
  TFootingLstRec f{};
  f.Name = "F1";
  f.Shape = 2;
  f.SizeX = 2.0f;
  f.SizeY = 2.5f;
  f.SizeZ = 0.8f;
  f.CutAX = 0.1f;
  f.CutDY = 0.8f;
  f.H1 = 0.3f;
  f.H2 = 0.2f;
  f.H3 = 1.5f;
  f.Rubble = 0.05f;
  m.Lists.FootingList = {f};
  ASSERT_TRUE(FindFootColumnSection(m, kLookUpFooting, "F1", false));
  EXPECT_EQ(m.FootSection.Shape, 2);
  EXPECT_FLOAT_EQ(m.FootSection.SizeY, 2.5f);
  // Dims holds the cut sizes from CutAX at index 0 to CutDY at index 7. Extra keeps H3 at index 2
  // and Rubble at index 5, while H1 and H2 are also given out as FootBaseHeight and
  // FootSlopeHeight.
  EXPECT_FLOAT_EQ(m.FootSection.Dims[0], 0.1f);
  EXPECT_FLOAT_EQ(m.FootSection.Dims[7], 0.8f);
  EXPECT_FLOAT_EQ(m.FootSection.Extra[2], 1.5f);
  EXPECT_FLOAT_EQ(m.FootSection.Extra[5], 0.05f);
  EXPECT_FLOAT_EQ(m.FootBaseHeight, 0.3f);
  EXPECT_FLOAT_EQ(m.FootSlopeHeight, 0.2f);

  // Unknown: 1 m x 1 m, shape 1, heights 0 (not the last footing's).
  EXPECT_FALSE(FindFootColumnSection(m, kLookUpFooting, "F2", false));
  EXPECT_EQ(m.FootSection.Shape, 1);
  EXPECT_FLOAT_EQ(m.FootSection.SizeX, 1.0f);
  EXPECT_FLOAT_EQ(m.FootSection.SizeY, 1.0f);
  EXPECT_EQ(m.FootSection.SizeZ, 0.0f);
  EXPECT_EQ(m.FootBaseHeight, 0.0f);
  EXPECT_EQ(m.FootSlopeHeight, 0.0f);
}

TEST_F(SectionLookups, ShapeFiveIsNormalisedByItsPedestalSize) {
  struct Case {
    float x, y, z;
    float wantX, dim3, dim4, dim7;
  } cases[] = {
      {1.0f, 1.2f, 1.5f, 1.5f, 0.0f, 0.0f, 0.5f},  // X < Z: dim 7 = 1.5 - 1.0, X = Z
      {1.5f, 1.2f, 1.5f, 1.5f, 0.0f, 1.2f, 0.0f},  // X = Z: dim 3 = 0, dim 4 = Y
      {2.0f, 1.2f, 1.5f, 2.0f, 0.5f, 1.2f, 0.0f},  // X > Z: dim 3 = 2.0 - 1.5
  };
  // The dim numbers count from 1, so dim 3 is Dims[2] and dim 7 is Dims[6]. Equal X and Z fall on
  // the same side as X > Z: dim 4 receives Y, although dim 3 comes out as 0.
  for (const Case& c : cases) {
    // The cut sizes stay 0, so a nonzero Dims value can only come from the normalisation.
    TFootingLstRec f{};
    f.Name = "F5";
    f.Shape = 5;
    f.SizeX = c.x;
    f.SizeY = c.y;
    f.SizeZ = c.z;
    m.Lists.FootingList = {f};
    FindFootColumnSection(m, kLookUpFooting, "F5", false);
    EXPECT_FLOAT_EQ(m.FootSection.SizeX, c.wantX) << c.x;
    EXPECT_FLOAT_EQ(m.FootSection.Dims[2], c.dim3) << c.x;
    EXPECT_FLOAT_EQ(m.FootSection.Dims[3], c.dim4) << c.x;
    EXPECT_FLOAT_EQ(m.FootSection.Dims[6], c.dim7) << c.x;
  }
}

TEST_F(SectionLookups, ColumnsOfTheFloorOrOfTheFloorAbove) {
  auto column = [](const char* name, float size, std::int32_t shape) {
    TColumnLstRec c{};
    c.Name = name;
    c.SizeX = size;
    c.SizeY = size + 0.1f;
    c.SizeZ = 0.05f;
    c.Shape = shape;
    return c;
  };
  // The same name has another size and shape on each floor, so the result tells which floor's list
  // answered.
  m.Lists.ColumnLists[2] = {column("C1", 0.6f, 1)};
  m.Lists.ColumnLists[3] = {column("C1", 0.7f, 2)};
  m.Lists.ColumnLists[4] = {column("C1", 0.8f, 3)};
  struct Case {
    std::int32_t floor;
    bool upper;
    bool found;
    float x;
    std::int32_t kind;
  } cases[] = {
      {1, false, false, 0.5f, 1},  // floor 1 has no columns
      {1, true, true, 0.6f, 1},    // the floor above floor 1
      {2, false, true, 0.6f, 1},
      {3, true, true, 0.8f, 3},
      {4, false, true, 0.8f, 3},
      {4, true, false, 0.5f, 1},   // no floor above the top
      {0, true, false, 0.5f, 1},   // no floor 0
  };
  for (const Case& c : cases) {
    m.CurFloor = c.floor;
    EXPECT_EQ(FindFootColumnSection(m, kLookUpColumn, "C1", c.upper), c.found) << c.floor << c.upper;
    EXPECT_FLOAT_EQ(m.ColumnSection.SizeX, c.x) << c.floor << c.upper;
    // The list's Shape arrives as Kind; a failed look-up gives kind 1 with size 0.5.
    EXPECT_EQ(m.ColumnSection.Kind, c.kind) << c.floor << c.upper;
  }
  m.CurFloor = 1;
  FindFootColumnSection(m, kLookUpColumn, "C2", false);
  // The fallback column is square, with SizeZ 0.
  EXPECT_FLOAT_EQ(m.ColumnSection.SizeY, 0.5f);
  EXPECT_EQ(m.ColumnSection.SizeZ, 0.0f);
}

TEST(SectionLookupsProject, TheProjectsListsAnswerTheLookUps) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  // FG1 is asked for from floor 3 on purpose: a name with F must still be answered by the
  // foundation floor.
  m.CurFloor = 3;
  EXPECT_TRUE(FindGirderSection(m, "FG1"));
  EXPECT_FLOAT_EQ(m.GirderSection.DepthB, 1.2f);
  EXPECT_TRUE(FindFootColumnSection(m, kLookUpFooting, "F1", false));
  EXPECT_FLOAT_EQ(m.FootSlopeHeight, 0.2f);
  EXPECT_TRUE(FindWallSection(m, "W2"));
  EXPECT_EQ(m.WallLayerCode, 1);
}

}  // namespace
}  // namespace vorn::test
