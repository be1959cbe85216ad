#pragma once
// The mat-slab tests' project: the slab tests' rectangles, with floor 1's
// region a mat slab R1 (0.4 m) between the FG1 girders and its list entries
// R1, R2 and D1.

#include <stdexcept>
#include <string>
#include <vector>

#include "../slab/slab_fixture.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_options.h"
#include "calc/core/current_records.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_outline.h"
#include "platform/fs/paths.h"

namespace vorn::test {

// The fixture's rectangles with floor 1's region a mat slab R1 (and its
// list entry), the slab region kept on floors 2 and 3.
class MatSlabTest : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    // The footing in hand and the deduction mode are program-wide: a test
    // that left a footing on the slab bottom in the gravel mode would widen
    // the next test's outlines by its margins.
    FootingDeductWork() = TFootingDeductWork{};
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

// The messages of a calculation, recorded.
struct Told : TCalcDialog {
  bool ConfirmYesCancel(const std::string&) override { return false; }
  // Yes: go on as set (the rebar unit in metres, for one).
  bool AskYesNo(const std::string&) override { return true; }
  void ShowInformation(const std::string& text) override { texts.push_back(text); }
  void ShowProgressLines(const std::vector<std::string>&, bool) override {}
  std::vector<std::string> texts;
};

// R1 (0.4 thick, top 0, bottom -0.4) clear between the FG1 faces: x 0.2 ..
// 5.8, y 0.2 .. 4.8, spans 5.60 x 4.60. Footing entries are 2.0 x 2.0 with
// ﾍﾞｰｽ高 0.5 unless a case says otherwise; nodes stand on the slab bottom.
class MatSlabFootingTest : public MatSlabTest {
 protected:
  void SetUp() override {
    MatSlabTest::SetUp();
    YoboriPattern = 4;
    YoboriFixed = "0";
    SetCalcDialog(&told);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    YoboriFixed.clear();
    YoboriPattern = 1;
    MatSlabTest::TearDown();
  }

 public:
  TFootingLstRec& Entry(const std::string& name, float x = 2.0f, float y = 2.0f, float h1 = 0.5f) {
    TFootingLstRec f{};
    f.Name = name;
    f.Shape = 1;
    f.SizeX = x;
    f.SizeY = y;
    f.H1 = h1;
    f.H3 = -0.4f;
    project->Lists->FootingList.push_back(f);
    return project->Lists->FootingList.back();
  }
  TFszColumnRec& Node(const std::string& name, float x, float y, float bottom = -0.4f) {
    TFszColumnRec& n = project->AddNode(1, name, x, y);
    n.BottomLevel = bottom;
    n.GLLevel = 9999.0f;
    return n;
  }

 protected:
  // Back to the four corner nodes of the fixture.
  void NoFootings() {
    project->Plans[1].Nodes.resize(4);
    project->Plans[1].Points.resize(4);
  }
  // Loads the project and makes R1 the mat slab in hand with its inner
  // outline, spans and an empty line block.
  void InHand(bool option = true) {
    Load();
    ws->IsRminusF = option ? 1 : 0;
    CurrentMat();
    SlabOutline_Build(kRPlateSide);
    SlabOutline_Build(kRPlateSide);
    SlabEdgeAnalysis(kRPlateSide);
    ws->SlabLongSide = Round2(ws->SlabLongSide);
    ws->SlabShortSide = Round2(ws->SlabShortSide);
    CalcLine_ClearInit();
    CalcLine_Clear();
    ws->PlaceCount = 1;
    SlabWork().RPlateConLineNo = 10;
  }
  Told told;
};

}  // namespace vorn::test
