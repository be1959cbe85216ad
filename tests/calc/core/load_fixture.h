/*
 * Supplies small records with usable defaults and a test base that turns them into project files.
 * The Add helpers fill the lists object in memory, SaveLists puts it on disk, and the plan and
 * opening helpers write their files straight away. The folder is the base test's work folder, so a
 * loader run on ws finds them. Edits must come before the save, and messages passed to Sink pile
 * up in call order.
 */
#pragma once
// A small project in a work folder for the loader, option and data-check
// tests: the member lists, opening table, plans and composite files are
// written through their owners' writers, so the loaders read real files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/core/calc_options.h"
#include "calc/core/check_names.h"
#include "calc/core/list_cache.h"
#include "calc/core/opening_cache.h"
#include "calc/core/plan_cache.h"
#include "calc/core/composite_cache.h"
#include "calc_fixture.h"
#include "composite/composite_data.h"
#include "lists/member_lists.h"
#include "openings/tategu_files.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {

namespace lfs = platform::fs;

inline TFszColumnRec Node(const std::string& name) {
  TFszColumnRec n{};
  n.Name = name;
  return n;
}

// A straight member segment from node `from`, with girder and wall names.
inline TFszGBWRec Member(const std::string& girder, const std::string& wall = "", std::int32_t from = 0) {
  TFszGBWRec m{};
  m.Kind = 0;
  m.StColumn = from;
  // Joins two neighbouring nodes, so a plan needs node from + 1 for the segment to have an end.
  m.EdColumn = from + 1;
  m.Name = girder;
  // Levels and wall heights of 9999 mean not set, and the loader then takes the girder's own
  // level.
  m.TopLevelSt = 9999.0f;
  m.TopLevelEd = 9999.0f;
  m.WName = wall;
  // A segment without a wall name has no wall start node, marked by -1.
  m.StColumnW = wall.empty() ? -1 : from;
  m.WallHeightSt = 9999.0f;
  m.WallHeightEd = 9999.0f;
  // Fills the block with its own byte indexes, wrapping after 255, so that it is not all zero.
  for (std::size_t i = 0; i < sizeof m.OldOpenings; ++i) m.OldOpenings[i] = static_cast<std::uint8_t>(i);
  return m;
}

inline TFszSlabRec Region(const std::string& name) {
  TFszSlabRec r{};
  r.Name = name;
  r.Level = 6666.0f;
  return r;
}

class LoadTest : public CalcTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines after it use ws and the work folder.
    CalcTest::SetUp();
    // The program folder is separate from the work folder, so files for one are not found in the
    // other.
    ws->ProgDir = prog.path();
    lists = std::make_unique<TMemberLists>();
    lists->WorkDir = dir.path();
    lists->FloorCount = FloorCount;
    lists->BasementCount = 0;
    messages.clear();
  }

  TCalcMessageSink Sink() {
    // The callback holds a pointer to this fixture and must not be kept beyond the test.
    return [this](const std::string& text) { messages.push_back(text); };
  }

  // Saves every list kind that holds entries (columns also write pedestals).
  void SaveLists() {
    for (std::int32_t kind : {kListFooting, kListColumn, kListGirder, kListRPlate, kListSlab, kListWall})
      lists->SaveMemberLists(kind);
  }

  void WritePlan(std::int32_t floor, const TFszFile& plan) {
    WriteFszFile(FloorFilePath(dir.path(), "Fsz", floor), plan);
  }

  // A plan with the given nodes and one row of members, no regions.
  static TFszFile Plan(std::vector<TFszColumnRec> nodes, std::vector<TFszGBWRec> row = {}) {
    TFszFile p;
    p.Nodes = std::move(nodes);
    // An empty row is left out entirely, so the plan then has no member rows rather than one row
    // without segments.
    if (!row.empty()) p.Members.push_back(std::move(row));
    return p;
  }

  void WriteOpenings(const std::vector<TTategRec>& types) { WriteTategFile(dir.path(), types); }

  // The reference returned by this and the other Add helpers points into a vector; adding another
  // entry to the same list may move it.
  TFootingLstRec& AddFooting(const std::string& name) {
    lists->FootingList.emplace_back();
    lists->FootingList.back().Name = name;
    return lists->FootingList.back();
  }
  TColumnLstRec& AddColumn(std::int32_t floor, const std::string& name) {
    lists->ColumnLists[floor].emplace_back();
    // The hoop and additional lists run parallel to the column list, so all three grow together
    // and the same index means the same column. Floors index the lists directly.
    lists->ColumnHoopLists[floor].emplace_back();
    lists->ColumnAddLists[floor].emplace_back();
    lists->ColumnLists[floor].back().Name = name;
    return lists->ColumnLists[floor].back();
  }
  TGirderLstRec& AddGirder(std::int32_t floor, const std::string& name, const std::string& strip = "なし") {
    lists->GirderLists[floor].emplace_back();
    // Each girder has its strip footing entry at the same index, so both lists must grow in one
    // step.
    lists->NunoLists[floor].emplace_back();
    lists->NunoLists[floor].back().StripFootingName = strip;
    lists->GirderLists[floor].back().Name = name;
    return lists->GirderLists[floor].back();
  }
  // Walls have one list for the whole building, so there is no floor argument.
  TWallLstRec& AddWall(const std::string& name) {
    lists->WallList.emplace_back();
    lists->WallList.back().Name = name;
    return lists->WallList.back();
  }

  std::string Path(const std::string& name) const { return lfs::JoinPath(dir.path(), name); }

  TempFolder prog;
  std::unique_ptr<TMemberLists> lists;
  std::vector<std::string> messages;
};

inline TTategRec OpeningType(const std::string& name, const std::string& shape = "01") {
  TTategRec t{};
  t.Name = name;
  t.Shape = shape;
  // Sizes are stored as text. The second one, "2.0", is what the opening size list later shows as
  // SizeB.
  t.Sizes[0] = "0.9";
  t.Sizes[1] = "2.0";
  return t;
}

}  // namespace vorn::test
