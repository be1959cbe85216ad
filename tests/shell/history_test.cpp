// The recent-projects list and its menu: order, case-insensitive duplicates,
// the 32-entry limit, the registry values and the numbered menu items.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/path_routines.h"
#include "shell/history_menu.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace reg = platform::registry;

// Must match the KeyName and SectionName that Activate sets, because the tests write and read
// values here that the component loads and saves.
const char* const kKey = "\\VornMenu\\HistoryFile";

class HistoryTest : public ::testing::Test {
 protected:
  // Cleared before each test as well as after, so that entries left by a run that broke off cannot
  // be loaded into a fresh list.
  void SetUp() override { Reg_DeleteKey("VornMenu\\"); }
  void TearDown() override { Reg_DeleteKey("VornMenu\\"); }

  // A File menu shaped as the main window's: an item, the target separator, one more item.
  struct Menu {
    // The form comes first because members are built in order and the bar needs it. The items then
    // stand at 0 (open), 1 (target) and 2 (clear), so the first history entry lands at index 2.
    ui::TForm form{"HistoryHost"};
    ui::TMainMenu bar{&form};
    ui::TMenuItem* file = bar.Items.Add("ﾌｧｲﾙ(&F)");
    ui::TMenuItem* open = file->Add("開く(&O)");
    ui::TMenuItem* target = file->Add("-");
    ui::TMenuItem* clear = file->Add("履歴クリア");
    Menu() { file->Name = "mn_Smn_100"; }
    std::vector<std::string> Captions() const {
      std::vector<std::string> out;
      for (int i = 0; i < file->Count(); ++i) out.push_back(file->Items(i)->Caption());
      return out;
    }
  };

  // The target is set before SetActive, which throws without one. Declare the Menu before the
  // returned object in a test: the object is then destroyed first and never outlives the item it
  // was given.
  std::unique_ptr<THistoryMenu> Activate(Menu& m, int historyNum = 8) {
    auto h = std::make_unique<THistoryMenu>();
    h->KeyName = "VornMenu";
    h->SectionName = "HistoryFile";
    h->SetTargetMenuItem(m.target);
    h->SetActive(true);
    h->Loaded();
    h->SetHistoryNum(historyNum);
    return h;
  }

  ui::testing::UiDriver driver;
};

TEST_F(HistoryTest, AddMovesCaseInsensitiveDuplicatesAndKeeps32) {
  THistoryList list;
  list.Add("/p/Alpha");
  list.Add("/p/Beta");
  // Matches /p/Alpha without regard to case, so the entry at index 1 moves to the top and the
  // count stays 2.
  list.Add("/P/ALPHA");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "/p/Alpha");  // the first spelling stays
  EXPECT_EQ(list[1], "/p/Beta");

  THistoryList full;
  // The newest entry goes to the front, so adding 0 to 32 pushes out /p/0, and /p/1 ends up last
  // at index 31.
  for (int i = 0; i < 33; ++i) full.Add("/p/" + std::to_string(i));
  ASSERT_EQ(full.Count(), 32);
  EXPECT_EQ(full[0], "/p/32");
  EXPECT_EQ(full[31], "/p/1");
}

TEST_F(HistoryTest, MissingValueReadsAsBugAndMissingCountAsEmpty) {
  THistoryList list;
  list.LoadFromRegistry(kKey);
  EXPECT_EQ(list.Count(), 0);

  // H1 is left out on purpose: the count decides how many entries are read, and the gap is filled
  // so that H2 keeps its index.
  reg::WriteString(kKey, "Count", "3");
  reg::WriteString(kKey, "H0", "/p/a");
  reg::WriteString(kKey, "H2", "/p/c");
  list.LoadFromRegistry(kKey);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "/p/a");
  EXPECT_EQ(list[1], "BUG");
  EXPECT_EQ(list[2], "/p/c");
}

TEST_F(HistoryTest, ThirtyThreeFoldersLeave32InTheRegistryAndEightInTheMenu) {
  {
    Menu m;
    auto h = Activate(m);
    for (int i = 0; i < 33; ++i) h->AddEntry("/p/" + std::to_string(i));
    std::vector<std::string> c = m.Captions();
    // The menu's own three items, eight entries and the added separator. Entry 7 is the eighth
    // newest, 32 - 7 = 25.
    ASSERT_EQ(c.size(), 3u + 8u + 1u);
    EXPECT_EQ(c[1], "-");
    EXPECT_EQ(c[2], "&0 /p/32");
    EXPECT_EQ(c[9], "&7 /p/25");
    EXPECT_EQ(c[10], "-");  // the new separator below the last entry
    EXPECT_EQ(c[11], "履歴クリア");
    // Nothing is written before the component goes.
    EXPECT_FALSE(reg::ValueExists(kKey, "Count"));
  }
  // The inner block has ended, so the component's destruction has saved the list, all 32 entries
  // and not just the eight shown.
  EXPECT_EQ(reg::ReadString(kKey, "Count", ""), "32");
  EXPECT_EQ(reg::ReadString(kKey, "H0", ""), "/p/32");
  EXPECT_EQ(reg::ReadString(kKey, "H31", ""), "/p/1");
  EXPECT_FALSE(reg::ValueExists(kKey, "H32"));

  Menu again;
  auto h = Activate(again);
  EXPECT_EQ(h->List().Count(), 32);
  EXPECT_EQ(again.Captions()[2], "&0 /p/32");
}

TEST_F(HistoryTest, ChoosingAnEntryCallsTheHandlerAndMovesItToTheTop) {
  Menu m;
  auto h = Activate(m);
  // Added from last to first, so /p/a is on top and /p/d has number 3, at menu index 2 + 3.
  for (const char* f : {"/p/e", "/p/d", "/p/c", "/p/b", "/p/a"}) h->AddEntry(f);
  std::string chosen;
  h->OnHistorySelected = [&](ui::TObject*, const std::string& f) { chosen = f; };
  ui::TMenuItem* third = m.file->Items(2 + 3);
  ASSERT_EQ(third->Caption(), "&3 /p/d");
  driver.ClickMenu(*third);
  EXPECT_EQ(chosen, "/p/d");
  std::vector<std::string> c = m.Captions();
  EXPECT_EQ(c[2], "&0 /p/d");
  EXPECT_EQ(c[3], "&1 /p/a");
  // The order is now d, a, b, c, e: entries above the chosen one move down by one, and /p/e stays.
  EXPECT_EQ(c[5], "&3 /p/c");
  EXPECT_EQ(c.size(), 3u + 5u + 1u);
}

TEST_F(HistoryTest, TwoDigitNumbersPadTheShortPrefixes) {
  Menu m;
  auto h = Activate(m, 12);
  for (int i = 11; i >= 0; --i) h->AddEntry("/p/" + std::to_string(i));
  std::vector<std::string> c = m.Captions();
  // With twelve entries the numbers reach two digits, so a one-digit number gets a leading space.
  EXPECT_EQ(c[2], " &0 /p/0");
  EXPECT_EQ(c[12], "&10 /p/10");
  // The chosen text is the caption without its padded prefix.
  std::string chosen;
  h->OnHistorySelected = [&](ui::TObject*, const std::string& f) { chosen = f; };
  driver.ClickMenu(*m.file->Items(2 + 2));
  EXPECT_EQ(chosen, "/p/2");
}

TEST_F(HistoryTest, ActivationWithoutTargetFailsAndStaysInactive) {
  THistoryMenu h;
  h.Loaded();
  try {
    h.SetActive(true);
    // FAIL returns from the test, so the check of Active below runs only after the throw.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ターゲットが指定されていません");
  }
  EXPECT_FALSE(h.Active());
}

TEST_F(HistoryTest, DeactivatingRemovesTheItemsAndSavesTheList) {
  Menu m;
  auto h = Activate(m);
  h->AddEntry("/p/a");
  h->SetActive(false);
  // Back to three items: the added separator goes along with the entry.
  EXPECT_EQ(m.Captions().size(), 3u);
  // The component still exists here, so it is the deactivation that saved the list, not the
  // destructor.
  EXPECT_EQ(reg::ReadString(kKey, "H0", ""), "/p/a");
}

}  // namespace
}  // namespace vorn
