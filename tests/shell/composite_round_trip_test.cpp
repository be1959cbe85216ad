// Composite data through the composite-member window's round trip, as a user
// makes it on the bay-grid building (3 floors of 3 x 2 bays of 6 m) opened
// from the main window: a VE move of a node and back, then the window opened
// twice more. Nothing may be lost, neither what the window entered itself nor
// what the building's writer put there, and the writer's records are the
// window's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "composite/composite_data.h"
#include "composite/window/complex_window.h"
#include "fixtures/bay_grid_project.h"
#include "composite_menu_fixture.h"
#include "main_window_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "shell/file_form.h"
#include "shell_fixture.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;

constexpr test::TBayGrid kBuilding{3, 3, 2, 6.0f};

// The box of some section points.
struct TExtentBox {
  float MinX = 9999, MaxX = -9999, MinY = 9999, MaxY = -9999;
  void Add(const TSectionPointRec& p) {
    MinX = std::min(MinX, p.X), MaxX = std::max(MaxX, p.X), MinY = std::min(MinY, p.Y), MaxY = std::max(MaxY, p.Y);
  }
  bool Valid() const { return MinX < 9000; }
};

// What the composite files of a floor hold.
struct TFloorData {
  std::vector<TMashiconRec> Thickenings;
  std::vector<TRegSlitRec> Slits;
  std::vector<TFixAllRec> Openings;
};

class CompositeRoundTrip : public test::CompositeMenuFixture {
 protected:
  // The building written as `bench_whole_run_process write` writes it, into
  // a project folder, and opened from the main window's 開く.
  void OpenBuilding(const std::function<void(test::TCalcProject&)>& change = nullptr) {
    InstallEditorWindows();
    Start();
    const std::string folder = parent / "Bay";
    test::SetBayGridTables(kBuilding);
    test::TCalcProject p(folder, kBuilding.Floors);
    test::AddBayGridProject(p, kBuilding);
    test::WriteBayGridProject(p, kBuilding);
    if (change) change(p);
    // Opening reads the tables from the project, not from what wrote it.
    FloorCount = 0;
    driver.OnModal("FileForm", [&](ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file11, folder);
      driver.Click(f.bt_File11);
      if (f.ModalResult() == ui::mrNone) f.Close();
    });
    driver.ClickMenu(menu->mn_Smn_102);
    ASSERT_EQ(menu->WorkFolder, folder + "/Tmp");
    ASSERT_EQ(FloorCount, kBuilding.Floors);
  }
  std::string Work(const std::string& name) const { return menu->WorkDir + name; }
  TFloorData Floor(std::int32_t f) const {
    TFloorData d;
    if (pfs::FileExists(Work(MashiconFileName(f))))
      d.Thickenings = pfs::ReadCountedFile<TMashiconRec>(Work(MashiconFileName(f)), 1000);
    if (pfs::FileExists(Work(RegSlitFileName(f))))
      d.Slits = pfs::ReadCountedFile<TRegSlitRec>(Work(RegSlitFileName(f)), 1000);
    if (pfs::FileExists(Work(FixAllFileName(f))))
      d.Openings = pfs::ReadCountedFile<TFixAllRec>(Work(FixAllFileName(f)), 1000);
    return d;
  }
  // 複合部材 clicked, `script` run in the window, the window closed.
  void InWindow(const std::function<void(Tcomplex&)>& script) {
    bool shown = false;
    driver.OnModal("complex", [&](ui::TForm& form) {
      shown = true;
      auto& w = static_cast<Tcomplex&>(form);
      driver.ProcessEvents();
      if (script) script(w);
      form.Close();
    });
    driver.Click(menu->Button11);
    ASSERT_TRUE(shown);
  }

  // VE on floor 2: the node at (x, y) m moved by `mm` along X with 変更実行.
  void VeMove(Tcomplex& w, float x, float y, const char* mm) {
    if (w.Model.EditMode != kComplexModeVe) {
      driver.ChooseItem(w.ComboBox1, FloorCount - 2);
      driver.Click(w.btnVe);
    }
    ASSERT_EQ(w.Model.EditMode, kComplexModeVe);
    const ui::TPoint a = PlanPixel(w, x - 0.6f, y - 0.6f), b = PlanPixel(w, x + 0.6f, y + 0.6f);
    driver.MouseDown(w.PaintBox1, a.X, a.Y, ui::mbLeft, 0);
    driver.MouseMove(w.PaintBox1, (a.X + b.X) / 2, (a.Y + b.Y) / 2, 0);
    driver.MouseMove(w.PaintBox1, b.X, b.Y, 0);
    driver.MouseUp(w.PaintBox1, b.X, b.Y, ui::mbLeft, 0);
    driver.ProcessEvents();
    ASSERT_EQ(w.View.BitBtn5msTag, 1) << "a node is selected";
    w.Edit23ms.SetText("");  // the shift of the move before, selected and typed over
    Enter(w.Edit23ms, mm);
    driver.Click(w.BitBtn6ms);
    driver.ProcessEvents();
  }
  // The round trip of the issue: node X2/Y2 (6, 6) moved +500 mm and back,
  // the window closed, then opened and closed twice. Every message box shown
  // meanwhile is returned.
  std::vector<std::string> RoundTrip() {
    const std::size_t from = driver.Boxes().size();
    InWindow([&](Tcomplex& w) {
      VeMove(w, 6.0f, 6.0f, "500");
      VeMove(w, 6.5f, 6.0f, "-500");
    });
    InWindow(nullptr);
    InWindow(nullptr);
    std::vector<std::string> texts;
    for (std::size_t i = from; i < driver.Boxes().size(); ++i) texts.push_back(driver.Boxes()[i].Text);
    return texts;
  }
  // Nothing of floors 2 and 3 lost, each record still on its member.
  void ExpectKept(const std::vector<TFloorData>& before) {
    for (std::int32_t f = 2; f <= kBuilding.Floors; ++f) {
      SCOPED_TRACE(f);
      const TFloorData now = Floor(f);
      const TFloorData& was = before[static_cast<std::size_t>(f)];
      ASSERT_EQ(now.Thickenings.size(), was.Thickenings.size());
      for (std::size_t i = 0; i < now.Thickenings.size(); ++i) {
        EXPECT_EQ(now.Thickenings[i].MemberIndex, was.Thickenings[i].MemberIndex) << i;
        EXPECT_EQ(now.Thickenings[i].LineIndex, was.Thickenings[i].LineIndex) << i;
        EXPECT_EQ(now.Thickenings[i].FirstSegment, was.Thickenings[i].FirstSegment) << i;
        EXPECT_EQ(now.Thickenings[i].Atsu1, was.Thickenings[i].Atsu1) << i;
        EXPECT_EQ(now.Thickenings[i].LengthCode, was.Thickenings[i].LengthCode) << i;
        EXPECT_EQ(now.Thickenings[i].LengthText.str(), "L") << i;
      }
      ASSERT_EQ(now.Slits.size(), was.Slits.size());
      for (std::size_t i = 0; i < now.Slits.size(); ++i)
        EXPECT_EQ(now.Slits[i].SlitMemberIndex, was.Slits[i].SlitMemberIndex) << i;
      ASSERT_EQ(now.Openings.size(), was.Openings.size());
      for (std::size_t i = 0; i < now.Openings.size(); ++i) {
        EXPECT_EQ(now.Openings[i].Name.str(), was.Openings[i].Name.str()) << i;
        EXPECT_EQ(now.Openings[i].MemberIndex, was.Openings[i].MemberIndex) << i;
      }
    }
  }
  std::vector<TFloorData> AllFloors() const {
    std::vector<TFloorData> d(static_cast<std::size_t>(kBuilding.Floors + 1));
    for (std::int32_t f = 1; f <= kBuilding.Floors; ++f) d[static_cast<std::size_t>(f)] = Floor(f);
    return d;
  }

  test::TempFolder parent;
};

TEST_F(CompositeRoundTrip, TheBayGridBuildingOpensAndKeepsItsDataThroughAVeMoveAndTwoOpenings) {
  OpenBuilding();
  const std::vector<TFloorData> before = AllFloors();
  ASSERT_EQ(before[2].Thickenings.size(), 3u);
  ASSERT_EQ(before[2].Slits.size(), 2u);
  ASSERT_EQ(before[2].Openings.size(), 6u);
  // The first opening keeps what the writer wrote; floor 2 shows its
  // thickened girders on Y2, the door and window of each bay of W1 on Y1 and
  // the slits at the wall's ends.
  InWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    ClickAt(w.PaintBox1, PlanPixel(w, 3.0f, 0.0f));
    driver.ProcessEvents();
    test::SaveScreenshot(driver, w, "composite_bay_grid_floor2.png", prog.path());
  });
  ExpectKept(before);
  const std::vector<std::string> boxes = RoundTrip();
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  ExpectKept(before);
}

TEST_F(CompositeRoundTrip, WhatTheWindowEntersIsWhatTheBuildingWritesAndSurvivesTheSameRoundTrip) {
  // The building without its thickenings and slits; the writer's own kept
  // aside to compare with what the window stores.
  std::vector<TMashiconRec> written;
  std::vector<TRegSlitRec> writtenSlits;
  OpenBuilding([&](test::TCalcProject& p) {
    written = pfs::ReadCountedFile<TMashiconRec>(p.WorkDir + "/" + MashiconFileName(2), 1000);
    writtenSlits = pfs::ReadCountedFile<TRegSlitRec>(p.WorkDir + "/" + RegSlitFileName(2), 1000);
    for (int f = 2; f <= kBuilding.Floors; ++f) {
      pfs::DeleteFile(p.WorkDir + "/" + MashiconFileName(f));
      pfs::DeleteFile(p.WorkDir + "/" + RegSlitFileName(f));
    }
  });
  ASSERT_FALSE(written.empty());
  ASSERT_FALSE(writtenSlits.empty());
  InWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);  // floor 2
    ASSERT_EQ(w.Model.CurFloor, 2);
    // G1 of line Y2 between X1 and X2, its top 150 mm over SL, the whole girder.
    driver.Click(w.btnMashi);
    ClickAt(w.PaintBox1, PlanPixel(w, 3.0f, 6.0f));
    ASSERT_EQ(w.View.WorkMashi.MemberName.str(), "G1");
    ASSERT_FALSE(w.Model.SectionPartsH.empty());
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH[0].Points;
    float top = -9999, left = 9999, right = -9999;
    for (const TWorkPoint& q : r) top = std::max(top, q.Y), left = std::min(left, q.X), right = std::max(right, q.X);
    const TPlanTransform cross = w.View.Cross();
    ClickAt(w.PaintBox4, {cross.ToPixelX((left + right) / 2), cross.ToPixelY(top)});
    ASSERT_EQ(w.View.WorkMashi.FaceCodes[0], kFaceTop);
    Enter(w.edAtsu1, "150");
    ASSERT_EQ(w.View.WorkMashi.FaceCount, 1);
    Enter(w.Edit2, "-99000");
    Enter(w.Edit3, "99000");
    // Two D19 shoulder bars over the girder's length: the size typed over
    // the "D" shown, the count after the "本".
    w.edKataKei.SetText("");
    driver.Type(w.edKataKei, "D19");
    driver.Type(w.edKataHonsu, "2");
    driver.Type(w.edKataFormula, "L");
    driver.Click(w.Button7);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    driver.Click(w.Button3);  // 処理終了

    // Slits down W1's left end and its right end on line Y1: the plan
    // click picks the line, the wall of the bay is picked on its elevation,
    // then its end is clicked 0.3 m under its top.
    driver.Click(w.btnSlit);
    ClickAt(w.PaintBox1, PlanPixel(w, 3.0f, 0.0f));
    driver.ClickItem(w.RadioGroup1, 0);
    const TPlanTransform elevation = w.View.Section();
    const auto& points = w.Model.SectionPoints[2];
    auto wallBox = [&](std::size_t nth, bool picked) {
      TExtentBox box;
      std::size_t seen = 0;
      for (const TSectionPartRec& part : w.Model.SectionMembers[2]) {
        if (part.Kind != kSectionWall || (picked && part.Colour != kMarkPicked)) continue;
        if (!picked && seen++ != nth) continue;
        for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) box.Add(points[static_cast<std::size_t>(i)]);
        break;
      }
      return box;
    };
    for (const auto& [nth, right] : {std::pair<std::size_t, bool>{0, false}, {2, true}}) {
      const TExtentBox wall = wallBox(nth, false);
      ASSERT_TRUE(wall.Valid()) << nth;
      // Clear of its edges and of the door and window in the middle of the bay.
      ClickAt(w.PaintBox2, {elevation.ToPixelX(wall.MinX + 0.2f * (wall.MaxX - wall.MinX)),
                            elevation.ToPixelY((wall.MinY + wall.MaxY) / 2)});
      ASSERT_TRUE(wallBox(0, true).Valid()) << "the wall is picked";
      const int x = elevation.ToPixelX(right ? wall.MaxX : wall.MinX), y = elevation.ToPixelY(wall.MaxY - 0.3f);
      driver.MouseMove(w.PaintBox2, right ? x - 30 : x + 30, y);
      ClickAt(w.PaintBox2, {x, y});
    }
    ASSERT_EQ(w.Model.Data.FloorSlits[2].size(), 2u);
  });
  const TFloorData entered = Floor(2);
  ASSERT_EQ(entered.Thickenings.size(), 1u);
  // The building's records for the same girder and wall end are the window's.
  const TMashiconRec& t = entered.Thickenings[0];
  const TMashiconRec& b = written[0];
  EXPECT_EQ(b.MemberIndex, t.MemberIndex);
  EXPECT_EQ(b.MemberCode, t.MemberCode);
  EXPECT_EQ(b.MemberKind, t.MemberKind);
  EXPECT_EQ(b.MemberName.str(), t.MemberName.str());
  EXPECT_EQ(b.LineIndex, t.LineIndex);
  EXPECT_EQ(b.FirstSegment, t.FirstSegment);
  EXPECT_EQ(b.SegmentCount, t.SegmentCount);
  EXPECT_EQ(b.RunLevelStart, t.RunLevelStart);
  EXPECT_EQ(b.RunLevelEnd, t.RunLevelEnd);
  EXPECT_EQ(b.DrawColour, t.DrawColour);
  EXPECT_EQ(b.LengthText.str(), t.LengthText.str());
  EXPECT_NEAR(b.RangeOffset, t.RangeOffset, 1e-4);
  EXPECT_NEAR(b.RangeLength, t.RangeLength, 1e-4);
  EXPECT_NEAR(b.RangeStartPos, t.RangeStartPos, 1e-4);
  EXPECT_NEAR(b.RangeEndPos, t.RangeEndPos, 1e-4);
  EXPECT_NEAR(b.AxisStartX, t.AxisStartX, 1e-4);
  EXPECT_NEAR(b.AxisStartY, t.AxisStartY, 1e-4);
  EXPECT_NEAR(b.AxisEndX, t.AxisEndX, 1e-4);
  EXPECT_NEAR(b.AxisEndY, t.AxisEndY, 1e-4);
  EXPECT_EQ(b.PlanPointCount[0], t.PlanPointCount[0]);
  EXPECT_EQ(b.PlanPointCount[1], t.PlanPointCount[1]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(b.PlanX[0][k], t.PlanX[0][k], 1e-4) << k;
    EXPECT_NEAR(b.PlanY[0][k], t.PlanY[0][k], 1e-4) << k;
    EXPECT_NEAR(b.EdgeOffset[0][k], t.EdgeOffset[0][k], 1e-4) << k;
    EXPECT_NEAR(b.FaceX[0][k], t.FaceX[0][k], 1e-4) << k;
    EXPECT_NEAR(b.FaceZ[0][k], t.FaceZ[0][k], 1e-4) << k;
  }
  EXPECT_EQ(b.FaceCount, t.FaceCount);
  EXPECT_EQ(b.FaceCodes[0], t.FaceCodes[0]);
  EXPECT_EQ(b.FaceCodes[1], t.FaceCodes[1]);
  EXPECT_NEAR(b.FaceThick[0], t.FaceThick[0], 1e-4);
  EXPECT_EQ(b.FacePointCount[0], t.FacePointCount[0]);
  EXPECT_EQ(0, std::memcmp(&b.KataBars, &t.KataBars, sizeof b.KataBars));
  EXPECT_EQ(0, std::memcmp(&b.HoopBars, &t.HoopBars, sizeof b.HoopBars));
  EXPECT_EQ(b.KataFormula.str(), t.KataFormula.str());
  EXPECT_EQ(b.HoopFormula.str(), t.HoopFormula.str());
  EXPECT_EQ(b.Atsu1, t.Atsu1);
  EXPECT_EQ(b.Atsu2, t.Atsu2);
  EXPECT_EQ(b.Pattern, t.Pattern);
  EXPECT_EQ(b.SideCode, t.SideCode);
  EXPECT_EQ(b.LengthCode, t.LengthCode);
  EXPECT_EQ(b.ConKind, t.ConKind);
  EXPECT_EQ(b.KataKind, t.KataKind);
  EXPECT_EQ((std::vector<int>{b.IsCon, b.IsKata, b.IsIron}), (std::vector<int>{t.IsCon, t.IsKata, t.IsIron}));
  EXPECT_EQ((std::vector<int>{b.IsKataOriginal, b.IsHoopOriginal, b.IsHaraOriginal, b.IsAdd1Original,
                              b.IsAdd2Original}),
            (std::vector<int>{t.IsKataOriginal, t.IsHoopOriginal, t.IsHaraOriginal, t.IsAdd1Original,
                              t.IsAdd2Original}));
  ASSERT_EQ(entered.Slits.size(), 2u);
  ASSERT_EQ(writtenSlits.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const TRegSlitRec& s = entered.Slits[k];
    const TRegSlitRec& c = writtenSlits[k];
    EXPECT_EQ(c.SlitBarPattern, s.SlitBarPattern);
    EXPECT_EQ(c.SlitTypeName.str(), s.SlitTypeName.str());
    EXPECT_EQ(c.SlitWallName.str(), s.SlitWallName.str());
    EXPECT_EQ(c.SlitMemberIndex, s.SlitMemberIndex);
    EXPECT_EQ(c.SlitLineIndex, s.SlitLineIndex);
    EXPECT_EQ(c.SlitFirstSegment, s.SlitFirstSegment);
    EXPECT_EQ(c.SlitFloor, s.SlitFloor);
    EXPECT_EQ(c.SlitPickIndex, s.SlitPickIndex);
    EXPECT_EQ(c.SlitPosition, s.SlitPosition);
    EXPECT_NEAR(c.SlitLength, s.SlitLength, 1e-4);
    EXPECT_NEAR(c.SlitStartX, s.SlitStartX, 1e-4);
    EXPECT_NEAR(c.SlitStartY, s.SlitStartY, 1e-4);
    EXPECT_NEAR(c.SlitEndX, s.SlitEndX, 1e-4);
    EXPECT_NEAR(c.SlitEndY, s.SlitEndY, 1e-4);
    EXPECT_EQ(c.SlitLengthText.str(), s.SlitLengthText.str());
    EXPECT_NEAR(c.SlitPlanX, s.SlitPlanX, 1e-4);
    EXPECT_NEAR(c.SlitPlanY, s.SlitPlanY, 1e-4);
  }

  const std::vector<TFloorData> before = AllFloors();
  const std::vector<std::string> boxes = RoundTrip();
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  ExpectKept(before);
}

}  // namespace
}  // namespace vorn
