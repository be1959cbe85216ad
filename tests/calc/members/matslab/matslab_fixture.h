#pragma once
// The mat-slab tests' project: the slab tests' rectangles, with floor 1's
// region a mat slab R1 (0.4 m) between the FG1 girders and its list entries
// R1, R2 and D1.

#include <stdexcept>
#include <string>

#include "../slab/slab_fixture.h"
#include "platform/fs/paths.h"

namespace vorn::test {

// The fixture's rectangles with floor 1's region a mat slab R1 (and its
// list entry), the slab region kept on floors 2 and 3.
class MatSlabTest : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    Plan(1).RPlates = Plan(1).Slabs;
    Plan(1).RPlates[0].Name = "R1";
    Plan(1).Slabs.clear();
    for (const char* name : {"R1", "R2", "D1"}) {
      TSlabLstRec r = SlabEntry(name, 0.4f);
      project->Lists->RPlateList.push_back(r);
      project->Lists->RPlateVoidList.emplace_back();
    }
  }
  TSlabLstRec& MatSlab(const std::string& name) {
    for (TSlabLstRec& s : project->Lists->RPlateList)
      if (s.Name == name) return s;
    throw std::runtime_error("no mat slab " + name);
  }
  // Region `region` of floor 1 the mat slab being computed.
  void CurrentMat(int region = 0) {
    SlabWork() = TSlabWork{};
    ws->CalcFloor = 1;
    ws->CalcSection = skRPlate;
    ws->CurListIndex = region;
    const TFszSlabRec& r = kRPlateSide.Regions(*ws, 1)[static_cast<std::size_t>(region)];
    ws->CurMemberName = r.Name;
    SlabShiyo_Select(kRPlateSide);
    SlabList_Load(kRPlateSide, r);
    SlabLevels_Set(r);
  }
  std::int32_t EndSeg(int d, int e) const { return ws->SlabEndSeg[(d - 1) * 2 + e - 1]; }
  std::string File(const std::string& name) const { return platform::fs::JoinPath(dir.path(), name); }
};

}  // namespace vorn::test
