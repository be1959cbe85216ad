#pragma once
// Shared set-up of the member-list printing tests: the program-wide tables the
// pages read, reset for every test, a recording A4 landscape page that keeps
// the calls of every job, and finders for the texts drawn.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "lists/list_test_support.h"
#include "lists/member_lists.h"
#include "lists/print/member_basic_pages.h"
#include "lists/print/member_page_grid.h"
#include "plan/model/recording_print_page.h"

namespace vorn::test {

// Keeps the calls of each job when it ends.
class JobRecordingPage : public RecordingPrintPage {
 public:
  std::vector<std::vector<platform::gfx::TCanvasCall>> jobs;
  void Reset() {
    jobs.clear();
    begun = ended = aborted = 0;
  }
  void EndDoc() override {
    RecordingPrintPage::EndDoc();
    jobs.push_back(canvas.Calls);
  }
};

using Calls = std::vector<platform::gfx::TCanvasCall>;

// The text drawn at (x, y); "<none>" when nothing is.
inline std::string TextAt(const Calls& calls, int x, int y) {
  for (const auto& c : calls)
    if (c.Name == "TextOut" && c.Args.size() >= 2 && c.Args[0] == x && c.Args[1] == y) return c.Text;
  return "<none>";
}

inline std::vector<const platform::gfx::TCanvasCall*> TextsOnRow(const Calls& calls, int y) {
  std::vector<const platform::gfx::TCanvasCall*> out;
  for (const auto& c : calls)
    if (c.Name == "TextOut" && c.Args.size() >= 2 && c.Args[1] == y) out.push_back(&c);
  return out;
}

// The x of every line begun (MoveTo) at height y right of the table's edge x0.
inline std::set<int> LinesFromY(const Calls& calls, int y, int x0 = 0) {
  std::set<int> xs;
  for (const auto& c : calls)
    if (c.Name == "MoveTo" && c.Args.size() == 2 && c.Args[1] == y && c.Args[0] > x0) xs.insert(c.Args[0]);
  return xs;
}

// The y of every line begun at the table's left edge x0.
inline std::set<int> RowLines(const Calls& calls, int x0 = 0) {
  std::set<int> ys;
  for (const auto& c : calls)
    if (c.Name == "MoveTo" && c.Args.size() == 2 && c.Args[0] == x0) ys.insert(c.Args[1]);
  return ys;
}

inline bool HasText(const Calls& calls, const std::string& text) {
  for (const auto& c : calls)
    if (c.Name == "TextOut" && c.Text == text) return true;
  return false;
}

// One entry of every kind with its companions: footing F1, column C1 and
// pedestal C1 on floor 2, girder FG1 on floor 1, mat slab FS1, slab S1 and
// wall W1.
inline void PutOneEntryOfEveryKind(TMemberLists& m) {
  m.FootingList = {Named<TFootingLstRec>("F1")};
  m.ColumnLists[2] = {Named<TColumnLstRec>("C1")};
  m.ColumnHoopLists[2] = {THoopLstRec{}};
  m.ColumnAddLists[2] = {TColumnAddLstRec{}};
  m.GirderLists[1] = {Named<TGirderLstRec>("FG1")};
  m.NunoLists[1] = {TNunoLstRec{}};
  m.RPlateList = {Named<TSlabLstRec>("FS1")};
  m.RPlateVoidList = {TVoidSlabLstRec{}};
  m.SlabList = {Named<TSlabLstRec>("S1")};
  m.SlabVoidList = {TVoidSlabLstRec{}};
  m.WallList = {Named<TWallLstRec>("W1")};
  m.PedestalLists[2] = {Named<TBColumnLstRec>("C1")};
  m.PedestalHoopLists[2] = {TBHoopLstRec{}};
  m.PedestalAddLists[2] = {TColumnAddLstRec{}};
}

class MemberPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bukken = TBukkenRec{};
    Bukken.Build = "試験物件";
    for (auto& n : KataNames) n.clear();
    KataNames[0] = "普通型枠";
    KataNames[99] = "型枠百";
    for (auto& n : FloorNames) n.clear();
    FloorNames[2] = "1F";
    for (auto& n : BarNames) n.clear();
    BarNames[13] = "D13";
    BarNames[16] = "D16";
  }

  void Print(std::int32_t floor, std::int32_t kind) { PrintMemberBasicData(lists, page, concrete, floor, kind); }

  TMemberLists lists;
  JobRecordingPage page;
  std::vector<std::string> concrete{"Fc21", "Fc24"};
};

}  // namespace vorn::test
