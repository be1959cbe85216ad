/*
 * Builds a complete project on disk, gives each test its own copy and loads the composite model
 * from that copy. The plan edits and list files go in first, then the export runs, and the placed
 * openings and the slit are added last because they refer to exported members. Finished projects
 * stay in a static map by floor count, so the costly build runs once for each count and tests
 * change only their copies. NewModel prepares an empty model with its floor data, and Open fills
 * it in a fixed order.
 */
#include "complex_project.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/placed_openings.h"
#include "lists/list_counts.h"
#include "openings/tategu_files.h"
#include "../plan/model/composite_fixture.h"
#include "../plan/model/list_files.h"
#include "../plan/model/plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {

namespace {

void EditFloor(std::int32_t floor, TFszModel& m) {
  if (floor != 2) return;
  m.Column[3].SetBackX = 0.1f;
  m.GBW[1][0].WName = "W1";
  // AddLine returns the index of the new line, which is then used to reach its name and its
  // members. The name is cleared to give the plan an unnamed line.
  const std::int32_t diagonal = AddLine(m, {0, 3});
  m.LineNames[diagonal].clear();
  m.GBW[diagonal][0].Name = "G2";
  // 3.5355339 is the distance from the centre (2.5, 2.5) to both end nodes: from (5, 0) it is the
  // root of 2.5² + 2.5² = 12.5. Moving a node or the centre means working it out again.
  const std::int32_t arc = AddLine(m, {1, 3}, 2, 3.5355339f, 2.5f, 2.5f);
  m.GBW[arc][0].Name = "G3";
  m.GBW[arc][0].WName = "W2";
}

// Takes up to five sizes and leaves the remaining ones empty: AW1 with "0.9" and "2.1" fills the
// first two and clears three.
TTategRec Opening(const char* name, const char* shape, std::vector<const char*> sizes) {
  TTategRec t{};
  t.Name = name;
  t.Shape = shape;
  for (std::size_t i = 0; i < 5; ++i) {
    t.Sizes[i].clear();
    if (i < sizes.size()) t.Sizes[i] = sizes[i];
  }
  return t;
}

void WriteLists(const std::string& dir) {
  TFootingLstRec f1 = Named<TFootingLstRec>("F1");
  f1.Shape = 1;
  f1.SizeX = f1.SizeY = 2.0f;
  f1.SizeZ = 0.8f;
  f1.H1 = 0.3f;
  f1.H2 = 0.2f;
  WriteList(dir, "FootingLstNew2.vrn", std::vector<TFootingLstRec>{f1});

  TColumnLstRec c1 = Named<TColumnLstRec>("C1");
  c1.Shape = 1;
  c1.SizeX = c1.SizeY = 0.6f;
  // The same column is stored three times, once for each of the floors 2 to 4.
  WriteList(dir, "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{c1, c1, c1});

  auto girder = [](const char* name, float width, float depth) {
    TGirderLstRec g = Named<TGirderLstRec>(name);
    g.WidthA = g.WidthB = g.WidthC = width;
    g.DepthA = g.DepthB = g.DepthC = depth;
    return g;
  };
  WriteList(dir, "GirderLstNew2.vrn",
            std::vector<TGirderLstRec>{girder("FG1", 0.4f, 1.2f), girder("G1", 0.35f, 0.7f),
                                       girder("G2", 0.3f, 0.6f), girder("G3", 0.3f, 0.65f)});

  TWallLstRec w1 = Named<TWallLstRec>("W1");
  w1.ThickTop = 0.18f;
  w1.Layers = 2;
  TWallLstRec w2 = Named<TWallLstRec>("W2");
  w2.ThickTop = 0.15f;
  w2.Layers = 1;
  WriteList(dir, "WallLstNew2.vrn", std::vector<TWallLstRec>{w1, w2});

  // The counts divide the flat lists above by floor: of the four girders the first goes to floor 1
  // and the next three to floor 2. A record added to or taken from a list needs its count changed
  // as well.
  WriteListCounts(dir, {{kCountFooting, 1}, {2, 1}, {3, 1}, {4, 1}, {kCountGirderBase + 1, 1},
                        {kCountGirderBase + 2, 3}, {kCountWall, 2}});

  WriteTategFile(dir, {Opening("AW1", "01", {"0.9", "2.1"}), Opening("SD1", "01", {"1.8", "2.4"}),
                       Opening("AR1", "14", {"1.2", "2.0", "0.3"}), Opening("CR1", "15", {"0.6"})});
}

TFixAllRec Placed(const char* name, std::int32_t code, std::int32_t wall) {
  TFixAllRec f{};
  f.Name = name;
  f.PosCode = code;
  // Zero-initialising gives 0, so the two fields that must read as not set are marked explicitly.
  f.ResetValue = kNotSet;
  f.Value32 = kNotSet;
  f.MemberIndex = wall;
  f.Row = 1;
  return f;
}

// Builds the project through the plans and the export.
std::unique_ptr<CompositeProject> BuildProject(int floors) {
  auto p = std::make_unique<CompositeProject>(EditFloor, floors, 0);
  WriteLists(p->dir());
  p->Export();
  // The openings point to their wall by its index in the exported member list, so that list is
  // read back to find W1.
  auto members = ReadComplexFile<TComplexRec>(p->file("Complex2.vrn"));
  std::int32_t w1 = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].Name == "W1") w1 = static_cast<std::int32_t>(i);
  }
  platform::fs::WriteCountedFile(p->file("FixAll2.vrn"),
                                 std::vector<TFixAllRec>{Placed("AW1", 5, w1), Placed("AW1-2", 201, w1),
                                                         Placed("W*1.2", 2, w1), Placed("ZZ9", 1, w1)});
  TRegSlitRec slit{};
  slit.SlitTypeName = "完全スリット";
  slit.SlitWallName = "W1";
  slit.SlitLineIndex = 1;
  slit.SlitPosition = 1;
  slit.SlitLengthText = "W";
  platform::fs::WriteCountedFile(p->file("ComplexRegSlit2.vrn"), std::vector<TRegSlitRec>{slit});
  return p;
}

}  // namespace

ComplexProject::ComplexProject(int floors) {
  static std::map<int, std::unique_ptr<CompositeProject>> built;
  // The reference is to the map's own slot, which is null at the first use of a floor count.
  // Assigning through it stores the project for later tests.
  std::unique_ptr<CompositeProject>& project = built[floors];
  if (!project) project = BuildProject(floors);
  SetFloors(floors, 0, 1);
  for (const std::string& name : platform::fs::ListFiles(project->dir())) {
    // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
    // constructor.
    EXPECT_TRUE(platform::fs::CopyFile(platform::fs::JoinPath(project->dir(), name), file(name))) << name;
  }
}

// Overwrites the one model of this project, so lists or records referred to from an earlier call
// must not be used afterwards.
TComplexModel& ComplexProject::NewModel() {
  model = TComplexModel(&host);
  model.WorkDir = dir();
  model.FloorCount = FloorCount;
  // Heights are indexed by floor number, hence the extra entry: four floors give 0, 3.0, 3.5, 3.5,
  // 3.5.
  model.StoryHeight.assign(static_cast<std::size_t>(FloorCount) + 1, 3.5f);
  model.StoryHeight[0] = 0.0f;
  model.StoryHeight[1] = 3.0f;
  model.Resize();
  return model;
}

TComplexModel& ComplexProject::Open() {
  TComplexModel& m = NewModel();
  LoadAllComplexLists(m);
  m.Data.BuildFixSizeList(m.WorkDir);
  LoadComplexGX(m);
  LoadComplexBG(m);
  LoadComplexGL(m);
  LoadComplexMembers(m);
  LoadComplexPoints(m);
  // The member count of floor 1 is passed in, so the members must have been loaded before this
  // call.
  m.Data.LoadCompositeData(m.WorkDir, 1, m.FloorCount, static_cast<std::int32_t>(m.MembersOf(1).size()));
  CheckPlacedOpenings(m);
  return m;
}

TFixSizeRec SizeRecord(const char* name, const char* shape, const char* a, const char* b, const char* c,
                       const char* d, const char* e) {
  // The size name and the half sizes stay zero; only the texts are filled.
  TFixSizeRec r{};
  r.ListName = name;
  r.ShapeText = shape;
  r.SizeA = a;
  r.SizeB = b;
  r.SizeC = c;
  r.SizeD = d;
  r.SizeE = e;
  return r;
}

std::int32_t MemberNamed(TComplexModel& m, std::int32_t floor, const std::string& name) {
  const auto& members = m.MembersOf(floor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].Name == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace vorn::test
