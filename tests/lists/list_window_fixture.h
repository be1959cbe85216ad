#pragma once
// The member-list window over a project folder of its own, for the window
// tests: the lists a test saves through `files`, the window opened on a page
// and an entry shown as the window shows them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "fixtures/program_tables_reset.h"
#include "lists/member_lists.h"
#include "lists/window/list_menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

class ListWindowTest : public ::testing::Test {
 protected:
  // The program's tables reset and a project of `basements` basement floors
  // and `above` floors above ground, whose list files go to the folder.
  void BuildProject(std::int32_t basements, std::int32_t above) {
    ResetProgramTables();
    BuildFloorNames(basements, above, 0);
    Bukken.Kaisu1 = basements;
    files.WorkDir = dir.path();
    files.FloorCount = FloorCount;
    files.BasementCount = basements;
  }
  // Opens the window on the page of `pageKind` (0: the page it remembers).
  void Open(std::int32_t pageKind) {
    ListPageKind = pageKind;
    form = std::make_unique<TListMenu>(nullptr, dir.path());
    form->Show();
    driver.ProcessEvents();
  }
  void ShowEntry(int index) {
    form->Lists.EntryIndex = index;
    form->ShowEntry(true);
    driver.ProcessEvents();
  }
  platform::ui::TControl& Control(const std::string& name) { return *form->ControlNamed(name); }
  platform::ui::TEdit& Edit(const std::string& name) {
    return *dynamic_cast<platform::ui::TEdit*>(form->ControlNamed(name));
  }
  platform::ui::TRadioGroup& Group(const std::string& name) {
    return *dynamic_cast<platform::ui::TRadioGroup*>(form->ControlNamed(name));
  }
  // Saves the columns of `floor` with their hoops (empty ones for the rest)
  // and empty additional parts.
  void SaveColumns(int floor, std::vector<TColumnLstRec> columns, std::vector<THoopLstRec> hoops = {}) {
    hoops.resize(columns.size());
    files.ColumnAddLists[floor].resize(columns.size());
    files.ColumnLists[floor] = std::move(columns);
    files.ColumnHoopLists[floor] = std::move(hoops);
    files.SaveMemberLists(kListColumn);
  }
  // The same for the pedestals of `floor`.
  void SavePedestals(int floor, std::vector<TBColumnLstRec> pedestals, std::vector<TBHoopLstRec> hoops = {}) {
    hoops.resize(pedestals.size());
    files.PedestalAddLists[floor].resize(pedestals.size());
    files.PedestalLists[floor] = std::move(pedestals);
    files.PedestalHoopLists[floor] = std::move(hoops);
    files.SaveMemberLists(kListPedestal);
  }
  // Replaces the field's text as a person does: into it, all selected, typed over.
  void Retype(platform::ui::TEdit& edit, const std::string& text) {
    driver.Click(edit);
    edit.SelectAll();
    driver.Type(edit, text);
  }
  // The entries of the page's kind.
  std::int32_t Count() { return form->Lists.CountListEntries(form->ListKind); }
  // A PNG of `control` (the window unless named) as `file` in
  // $VORN_SCREENSHOT_DIR, else in the project folder.
  void Screenshot(const std::string& file) { Screenshot(*form, file); }
  void Screenshot(platform::ui::TControl& control, const std::string& file) {
    SaveScreenshot(driver, control, file, dir.path());
  }

  TempFolder dir;
  TMemberLists files;
  platform::ui::testing::UiDriver driver;
  std::unique_ptr<TListMenu> form;
};

// The openings of a void slab, one in each of its five rows (X sizes 1 to
// 5, Y size 0.5, at A, deducted from the concrete), its top ends S/4.
inline TVoidSlabLstRec FiveOpeningVoid() {
  TVoidSlabLstRec v{};
  v.Flag0 = 1;
  for (int i = 0; i < 5; ++i) {
    v.OpenX[i] = 1.0f + i;
    v.OpenY[i] = 0.5f;
    v.OpenPos[i] = "A";
    v.OpenDeductConcrete[i] = 1;
  }
  v.EndTopA = "S/4";
  return v;
}

}  // namespace vorn::test
