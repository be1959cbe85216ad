// Registering, paging and erasing entries, and the section an erased entry
// leaves behind.
#include <memory>
#include <string>

#include "opt_cal_fixture.h"

namespace vorn::test {
namespace {

// Puts entries straight into the model's lists, without naming and registering them, so that
// erasing and paging start from a known state. CurOpt is the working entry, while OptList holds
// the stored ones; CurEntry is a zero-based index, and one equal to the number of stored entries
// means the new entry.
class EntryOperations : public OptCalTest {
 protected:
  // Entries named E1 ... En in the part shown, the screen on the new entry.
  void StoreEntries(int n) {
    // Appends without clearing, while the count below is set to n, so call this once and on an
    // empty list. CurPart must be set first, because the count goes to that part's place.
    for (int i = 1; i <= n; ++i) {
      TOptRec rec{};
      rec.Name = "E" + std::to_string(i);
      rec.LinkIndex = 9999;
      model.OptList.push_back(std::make_unique<TOptRec>(rec));
    }
    model.PartCounts[model.CurPart - 1] = n;
    model.GoToNewEntry();
  }
  // Takes a zero-based index, so ShowEntry(1) shows E2. The view's name field is filled by hand to
  // agree with the entry loaded.
  void ShowEntry(int index) {
    model.CurEntry = index;
    model.LoadWorkEntry();
    model.ShowEntryHead();
    view.nameText = model.CurOpt.Name.str();
  }
  std::string Names() const {
    std::string s;
    for (const auto& rec : model.OptList) s += rec->Name.str() + " ";
    return s;
  }
};

TEST_F(EntryOperations, ErasingShowsTheNextOrTheNewLastOrANewEntry) {
  StoreEntries(5);
  ShowEntry(1);
  model.EraseEntry();
  ASSERT_EQ(view.questions.size(), 1u);
  EXPECT_EQ(view.questions[0], "E2 を抹消します");
  EXPECT_EQ(Names(), "E1 E3 E4 E5 ");
  // The index stays at 1, where E3 has moved up; the head shows it counted from one, as 2.
  EXPECT_EQ(model.CurEntry, 1);
  EXPECT_EQ(view.head.Name, "E3");
  EXPECT_EQ(view.head.Number, "   2");

  // Index 3 no longer exists once three entries are left, so the model steps back to 2.
  ShowEntry(3);  // the last of four
  model.EraseEntry();
  EXPECT_EQ(model.CurEntry, 2);
  EXPECT_EQ(view.head.Name, "E4");
  EXPECT_EQ(model.PartEntryCount(), 3);

  // Answers are queued for the next question; with none queued, as in the erasures above, the view
  // agrees.
  view.answers.push_back(false);  // Cancel keeps the entry
  model.EraseEntry();
  EXPECT_EQ(model.PartEntryCount(), 3);

  // Entries exist but the one shown is not stored, which gives another message than a part without
  // entries does.
  model.GoToNewEntry();
  model.EraseEntry();
  EXPECT_EQ(view.messages.back(), "抹消データがありません");
}

TEST_F(EntryOperations, ErasingTheOnlyEntryShowsANewOne) {
  StoreEntries(1);
  ShowEntry(0);
  model.EraseEntry();
  EXPECT_EQ(model.PartEntryCount(), 0);
  EXPECT_EQ(model.CurEntry, 0);
  EXPECT_EQ(view.head.Name, "");
  EXPECT_EQ(view.head.Multiplier, "1");
  model.EraseEntry();
  EXPECT_EQ(view.messages.back(), "登録データがありません");
}

TEST_F(EntryOperations, ErasingAStairEntryMovesTheLinksBehindItsSection) {
  // Set before StoreEntries, which counts the entries under the current part.
  model.CurPart = 8;
  StoreEntries(3);
  for (int i = 0; i < 3; ++i) {
    model.OptList[i]->LinkKind = kOptStairLink;
    model.OptList[i]->LinkIndex = i;
    auto section = std::make_unique<TStepKindRec>();
    section->Steps = 10 + i;
    model.StepKindList.push_back(std::move(section));
  }
  ShowEntry(1);
  model.EraseEntry();
  ASSERT_EQ(model.StepKindList.size(), 2u);
  // Section 1 went with E2, so the section with 12 steps moved from place 2 to place 1, and the
  // link of E3 has to follow it from 2 to 1.
  EXPECT_EQ(model.StepKindList[1]->Steps, 12);
  EXPECT_EQ(model.OptList[0]->LinkIndex, 0);
  EXPECT_EQ(model.OptList[1]->LinkIndex, 1);
}

TEST_F(EntryOperations, ErasingACopyKeepsTheSectionTheOtherEntryLinksTo) {
  model.CurPart = 8;
  StoreEntries(3);
  const int links[3] = {0, 0, 1};  // E1 and its copy E2 share section 0
  for (int i = 0; i < 3; ++i) {
    model.OptList[i]->LinkKind = kOptStairLink;
    model.OptList[i]->LinkIndex = links[i];
  }
  for (int i = 0; i < 2; ++i) model.StepKindList.push_back(std::make_unique<TStepKindRec>());
  model.StepKindList[0]->Steps = 10;
  ShowEntry(1);
  model.EraseEntry();
  // E1 still links to section 0, so no section is removed and the link of E3 must stay at 1;
  // lowering it would point E3 at the steps of E1.
  ASSERT_EQ(model.StepKindList.size(), 2u);
  EXPECT_EQ(model.StepKindList[0]->Steps, 10);
  EXPECT_EQ(model.OptList[0]->LinkIndex, 0);
  EXPECT_EQ(model.OptList[1]->LinkIndex, 1);
}

TEST_F(EntryOperations, NamingRegisteringAndPaging) {
  model.CurPart = 3;
  model.GoToNewEntry();
  // A new entry of this part starts at floor 2, not floor 1.
  EXPECT_EQ(model.CurOpt.FloorFrom, 2);
  model.NextEntry();  // not named: nothing happens
  EXPECT_TRUE(model.OptList.empty());
  model.ReadMultiplier("3");  // confirmed before the name, kept
  model.ShowEntryHead();
  EXPECT_EQ(view.head.Multiplier, "3");
  model.ReadEntryName("C1");
  // Now that the entry has a name, this stores it in OptList with the multiplier typed earlier and
  // moves on to a new entry at index 1.
  model.NextEntry();
  ASSERT_EQ(model.OptList.size(), 1u);
  EXPECT_EQ(model.OptList[0]->Multiplier, 3);
  EXPECT_EQ(model.CurEntry, 1);
  model.ForeEntry();
  EXPECT_EQ(view.messages.back(), "これ以上は登録されていません");
  model.BackEntry();  // the uncounted new entry is dropped
  EXPECT_EQ(model.CurEntry, 0);
  EXPECT_EQ(view.head.Name, "C1");
  EXPECT_EQ(model.OptList.size(), 1u);
}

TEST_F(EntryOperations, InitialisingAsksAndEmptiesTheRowsOnly) {
  StoreEntries(1);
  ShowEntry(0);
  model.CurOpt.ConcreteRows[0].Formula = "1";
  view.answers.push_back(false);
  model.InitEntry();
  EXPECT_EQ(view.questions.back(), "E1値を初期化します");
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Formula.str(), "1");
  // No answer is queued this time, so the question is agreed to and the rows are emptied, while
  // the name stays.
  model.InitEntry();
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Formula.str(), "");
  EXPECT_EQ(model.CurOpt.Name.str(), "E1");
}

TEST_F(EntryOperations, ShowingTheGridsGivesSlotHeadingsByPart) {
  model.CurPart = 7;
  model.CurOpt.SlotItems[0] = 11;
  model.CurOpt.SlotSlitTypes[0] = "S1";
  model.ShowEntryGrids();
  EXPECT_EQ(view.Cell(4, 1, 0), " 水平ｽﾘｯﾄ長S1");
  EXPECT_EQ(view.Cell(7, 1, 0), " 埋戻");
  // The slot values are unchanged; only the part differs. Item 11 has a heading in part 7 but is
  // shown as not allowed in part 6, with the slit type still added behind it.
  model.CurPart = 6;
  model.ShowEntryGrids();
  EXPECT_EQ(view.Cell(4, 1, 0), " ***指定不可S1");
  // Rows without input still show a default: 1 for the formwork kind, "*" for the concrete kind
  // and "D" for the bar.
  EXPECT_EQ(view.Cell(2, 1, 1), "1");
  EXPECT_EQ(view.Cell(1, 1, 1), "*");
  EXPECT_EQ(view.Cell(3, 1, 1), "D");
}

}  // namespace
}  // namespace vorn::test
