#pragma once
// A project of three floors with a realistic amount of data, written into a
// work folder through the owners' writers: specification, member lists,
// opening table, plans with their companion files, thickenings, slits and
// placed openings. Used by the load test and the load benchmark; needs
// FloorCount 3 and the floor names set. No test framework inside.

#include <memory>
#include <string>
#include <vector>

#include "composite/composite_data.h"
#include "lists/member_lists.h"
#include "openings/tategu_files.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_data.h"

namespace vorn::test {

struct TThreeFloorSizes {
  int NodesPerFloor = 200;
  int RowsPerFloor = 50;
  int SegmentsPerRow = 6;
  int SlabsPerFloor = 40;
  int ListEntries = 20;
  int ThickeningsPerFloor = 20;
};

inline void WriteThreeFloorProject(const std::string& workDir, const TThreeFloorSizes& n = {}) {
  namespace pfs = platform::fs;
  const auto name = [](const char* prefix, int i) { return std::string(prefix) + std::to_string(i + 1); };

  // Specification of the project.
  {
    auto spec = std::make_unique<TShiyoData>();
    spec->ShiyoTypes.ConTypeNames[0] = "Fc21";
    for (int b = 0; b < kShiyoGradeColumns; ++b)
      for (int s = 0; s < kShiyoSpecs; ++s) spec->Cell(b, s, 0).F.WeldFrom = b * 10 + s;
    spec->DesignatedName(kShiyoPageG, 2, 3) = "一般";
    spec->Symbols[1][0] = "SD";
    spec->SymbolValues[1][0][2] = "SD345";
    spec->SymbolGrades[4][29] = "SD390";
    spec->CountItemNames[9] = "N9";
    spec->BigCFormulaG[4] = "D>0.9";
    SaveShiyoTypes(*spec, workDir);
    TShiyoFgHokyoSet hokyo{};
    SaveShiyoTables(*spec, hokyo, workDir);
  }

  // Member lists.
  {
    auto lists = std::make_unique<TMemberLists>();
    lists->WorkDir = workDir;
    lists->FloorCount = 3;
    for (int i = 0; i < n.ListEntries; ++i) {
      lists->FootingList.emplace_back();
      lists->FootingList.back().Name = name("F", i);
      lists->FootingList.back().SizeX = 1.0f + i;
      for (int f = 2; f <= 3; ++f) {
        lists->ColumnLists[f].emplace_back();
        lists->ColumnLists[f].back().Name = name("C", i);
        lists->ColumnHoopLists[f].emplace_back();
        lists->ColumnHoopLists[f].back().Lines[4].Dia = f;
        lists->ColumnAddLists[f].emplace_back();
      }
      for (int f = 1; f <= 3; ++f) {
        lists->GirderLists[f].emplace_back();
        lists->GirderLists[f].back().Name = name(f == 1 ? "FG" : "G", i);
        lists->GirderLists[f].back().TopLevel = 0.05f * f;
        lists->NunoLists[f].emplace_back();
        lists->NunoLists[f].back().StripFootingName = f == 1 ? name("F", i) : std::string("なし");
      }
      lists->SlabList.emplace_back();
      lists->SlabList.back().Name = name("S", i);
      lists->SlabVoidList.emplace_back();
      lists->RPlateList.emplace_back();
      lists->RPlateList.back().Name = name("FS", i);
      lists->RPlateVoidList.emplace_back();
      lists->WallList.emplace_back();
      lists->WallList.back().Name = name("W", i);
    }
    for (std::int32_t kind : {kListFooting, kListColumn, kListGirder, kListRPlate, kListSlab, kListWall})
      lists->SaveMemberLists(kind);
  }

  // Opening table.
  std::vector<TTategRec> types(5);
  std::vector<ShortString<6>> groups(5);
  for (int i = 0; i < 5; ++i) {
    types[i].Name = name("AW", i);
    types[i].Shape = "01";
    groups[i] = "G1";
  }
  WriteTategFile(workDir, types);
  WriteTategWallGFile(workDir, groups);

  // Plans and the composite data of each floor.
  for (int f = 1; f <= 3; ++f) {
    TFszFile plan;
    for (int i = 0; i < n.NodesPerFloor; ++i) {
      TFszColumnRec node{};
      node.X = static_cast<float>(i % 20);
      node.Y = static_cast<float>(i / 20);
      node.Name = i < n.ListEntries ? name(f == 1 ? "F" : "C", i) : std::string();
      plan.Nodes.push_back(node);
      TGridPointRec point{};
      point.X = node.X;
      plan.Points.push_back(point);
    }
    for (int r = 0; r < n.RowsPerFloor; ++r) {
      std::vector<TFszGBWRec> row;
      std::vector<TFszLineRec> line;
      for (int s = 0; s < n.SegmentsPerRow; ++s) {
        TFszGBWRec m{};
        m.StColumn = s == 0 ? r : r - 10000;
        m.Name = name(f == 1 ? "FG" : "G", r % n.ListEntries);
        m.TopLevelSt = m.TopLevelEd = 9999.0f;
        m.WName = s % 2 == 0 ? name("W", r % n.ListEntries) : std::string();
        m.StColumnW = s == 0 ? r : -1;
        m.WallHeightSt = m.WallHeightEd = 3.0f;
        row.push_back(m);
        line.push_back(TFszLineRec{});
      }
      plan.Members.push_back(row);
      plan.Lines.push_back(line);
      ShortString<6> lineName{};
      lineName = name("X", r);
      plan.LineNames.push_back(lineName);
    }
    for (int i = 0; i < n.SlabsPerFloor; ++i) {
      TFszSlabRec slab{};
      slab.Name = name("S", i % n.ListEntries);
      plan.Slabs.push_back(slab);
      if (f == 1 && i < 10) {
        slab.Name = name("FS", i);
        plan.RPlates.push_back(slab);
      }
    }
    WriteFszFile(FloorFilePath(workDir, "Fsz", f), plan);
    const std::size_t segments = static_cast<std::size_t>(n.RowsPerFloor * n.SegmentsPerRow);
    pfs::WriteBareFile(FloorFilePath(workDir, "FszIron", f), std::vector<TFszIronRec>(plan.Nodes.size()));
    pfs::WriteBareFile(FloorFilePath(workDir, "FszRa", f), std::vector<float>(plan.Nodes.size(), 0.3f));
    pfs::WriteBareFile(FloorFilePath(workDir, "FszSRDetail", f), std::vector<TFszSRDetailRec>(2 * segments));

    std::vector<TMashiconRec> mashi(static_cast<std::size_t>(n.ThickeningsPerFloor));
    for (int i = 0; i < n.ThickeningsPerFloor; ++i) {
      mashi[i].LineIndex = i % n.RowsPerFloor;
      mashi[i].FirstSegment = 0;
      mashi[i].SegmentCount = n.SegmentsPerRow;
      mashi[i].Atsu1 = 150.0f;
      mashi[i].Atsu2 = 100.0f;
      mashi[i].Pattern = 1;
    }
    pfs::WriteCountedFile(pfs::JoinPath(workDir, MashiconFileName(f)), mashi);
    pfs::WriteCountedFile(pfs::JoinPath(workDir, RegSlitFileName(f)), std::vector<TRegSlitRec>(10));
    std::vector<TFixAllRec> fixes(20);
    for (TFixAllRec& x : fixes) x.Name = "AW1G1";
    pfs::WriteCountedFile(pfs::JoinPath(workDir, FixAllFileName(f)), fixes);
  }
}

}  // namespace vorn::test
