#pragma once
// The wall pass's project: the three-floor girder project with W1 (0.15 m,
// concrete and formwork computed) under G1 on line Y1 of floor 2, whose
// columns C1 stand 8.6 m apart, the story 3.6 m high; the opening types AD1
// (door 0.9 x 2.0) and AW1 (window 0.9 x 2.0). Tests change it before Load().

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_controls.h"
#include "calc/core/load_complex.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_main.h"
#include "platform/fs/files.h"
#include "../girder/girder_fixture.h"

namespace vorn::test {

// An opening of the wall in hand at its position code, `count` times.
inline void AddWallOpening(const char* name, std::int32_t position, std::int32_t count = 1) {
  TWallOpeningEntry e;
  e.Name = name;
  e.Position = position;
  e.Count = count;
  WallWork().WallOpeningList.push_back(e);
}

// The wall in hand's openings replaced by these, each `count` times.
inline void SetWallOpenings(std::initializer_list<std::pair<const char*, std::int32_t>> entries,
                            std::int32_t count = 1) {
  WallWork().WallOpeningList.clear();
  for (const auto& [name, position] : entries) AddWallOpening(name, position, count);
}

class WallPassTest : public GirderTest {
 protected:
  struct Dialog : TCalcDialog {
    bool ConfirmYesCancel(const std::string& text) override {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    // The run's question whether the bar totals go in metres.
    bool AskYesNo(const std::string& text) override {
      told.push_back(text);
      return true;
    }
    void ShowInformation(const std::string& text) override { told.push_back(text); }
    void ShowProgressLines(const std::vector<std::string>&, bool) override {}
    std::vector<std::string> told;
  };

  void SetUp() override {
    GirderTest::SetUp();
    SetCalcDialog(&dialog);
    Bukken.KaiDaka[2] = Bukken.KaiDaka[3] = 3.6f;
    AddWallData(*project);
  }

  // The wall data of the fixture (above), added to the girder project `p`.
  static void AddWallData(TCalcProject& p) {
    for (int f = 1; f <= 3; ++f) {
      p.Plans[static_cast<std::size_t>(f)].Nodes[1].X = 8.6f;
      p.Plans[static_cast<std::size_t>(f)].Points[1].X = 8.6f;
    }
    WallOn(p.Plans[2].Members[0][0], "W1");
    p.Lists->WallList.push_back(WallEntry("W1"));
    AddOpeningType(p, "AD1", 0.9f, 2.0f);
    AddOpeningType(p, "AW1", 0.9f, 2.0f);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    ZatsuWallName1.clear();
    ZatsuWallKind1 = 0;
    GirderTest::TearDown();
  }

  static TWallLstRec WallEntry(const std::string& name, float t1 = 0.15f, float t2 = 0.15f) {
    TWallLstRec w{};
    w.Name = name;
    w.ThickTop = t1;
    w.ThickBottom = t2;
    w.Layers = 1;
    w.CalcConcrete = w.CalcForm = 1;
    return w;
  }
  TWallLstRec& WallList(const std::string& name) {
    for (TWallLstRec& w : project->Lists->WallList)
      if (w.Name == name) return w;
    throw std::runtime_error("no wall " + name);
  }
  static void WallOn(TFszGBWRec& m, const std::string& name) {
    m.WName = name;
    m.StColumnW = m.StColumn;
    m.EdColumnW = m.EdColumn;
  }
  static void AddOpeningType(TCalcProject& p, const std::string& name, float a, float b,
                             const std::string& shape = "01") {
    TTategRec t{};
    t.Name = name;
    t.Shape = shape;
    t.Sizes[0] = Num(a);
    t.Sizes[1] = Num(b);
    p.Openings.push_back(t);
  }
  void AddOpeningType(const std::string& name, float a, float b) { AddOpeningType(*project, name, a, b); }
  static void Place(TCalcProject& p, int floor, const std::string& name, std::int32_t pos, std::int32_t row = 0,
                    std::int32_t seg = 0) {
    TFixAllRec o{};
    o.Name = name;
    o.PosCode = pos;
    o.Row = row;
    o.Seg = seg;
    p.PlacedOpenings[static_cast<std::size_t>(floor)].push_back(o);
  }
  void Place(int floor, const std::string& name, std::int32_t pos, std::int32_t row = 0, std::int32_t seg = 0) {
    Place(*project, floor, name, pos, row, seg);
  }

  void LoadFloors() {
    Load();
    LoadComplexData({});
  }
  void Pass(int floor) {
    ws->CalcSection = 7;
    ws->CalcFloor = floor;
    WallCalcMain();
  }
  // Writes `p` and runs range 部位別 of `section` (cbSection) over it; or
  // another range (rgCalcType) on one floor (cbCalcFl: 0 the top floor).
  void RunOver(TCalcProject& p, std::int32_t section, std::int32_t kgOrM = 0, std::int32_t range = 2,
               std::int32_t floorItem = -1) {
    p.Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = p.WorkDir;
    ws->ProgDir = p.WorkDir;
    TCalcOptionControls c;
    c.rgShiyoDrive = 1;
    c.rgCalcType = range;
    c.cbSection = section;
    c.cbCalcFl = floorItem;
    c.rgKgOrM = kgOrM;
    TDataCheck check;
    ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << (dialog.told.empty() ? "" : dialog.told.back());
  }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }
  static std::string Num(float v) {
    std::string s = std::to_string(v);
    return s.substr(0, s.find('.') + 3);
  }
  static std::string Floats(std::initializer_list<float> values) {
    std::string s;
    for (float v : values) s.append(reinterpret_cast<const char*>(&v), 4);
    return s;
  }
  static std::string Int(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
  const TCalcLineRec& Block(std::size_t i) { return ws->CalcLineList[i]; }

  Dialog dialog;
};

}  // namespace vorn::test
