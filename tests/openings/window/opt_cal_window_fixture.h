#pragma once
// The formula window shown over a work folder with seven floors, the bar
// table D10 ... D35 and two formwork kinds; print jobs are collected.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/path_routines.h"
#include "app/program_tables.h"
#include "openings/bar_table_fixture.h"
#include "openings/window/opt_cal_window.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace ui = platform::ui;
namespace gfx = platform::gfx;

template <class T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

class OptCalWindowTest : public ::testing::Test {
 protected:
  TempFolder work;
  TempFolder prog;
  std::string workDir = work.path() + "/";
  std::string progDir = prog.path() + "/";
  ui::testing::UiDriver driver;
  std::vector<std::string> jobs;

  void SetUp() override {
    SetDefaultBarNames();
    for (auto& k : KataNames) k.clear();
    KataNames[0] = "普通型枠";
    KataNames[1] = "打放し";
    FloorCount = 7;
    for (int k = 1; k <= 7; ++k) FloorNames[k] = std::to_string(k) + "F";
    ListPageKind = 0;
    ZatsuNames[0] = "雑１";
    ZatsuNames[1] = "雑２";
    ZatsuNames[2] = "雑３";
    Bukken.Build = "試験物件";
    gfx::Printer().UsePdf();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
  }
  void TearDown() override { gfx::SetPdfWrittenHandler(nullptr); }

  void Show(const std::function<void(TOptCal&)>& script) {
    TOptCal form(nullptr, workDir, progDir);
    RunWhileShown(driver, form, "OptCal", script);
  }
  // Types into a head field and confirms it with Enter.
  void Confirm(ui::TWinControl& field, const std::string& text) {
    if (auto* edit = dynamic_cast<ui::TEdit*>(&field)) {
      driver.Click(*edit);
      edit->SelectAll();
      if (!text.empty()) driver.Type(*edit, text);
    }
    driver.PressKey(field, ui::VK_RETURN);
  }
  // Opens the editor on a cell, types the text and presses Enter.
  void EnterCell(TOptCal& f, int code, int col, int row, const std::string& text) {
    ui::TEdit& editor = *f.GridEditor(code);
    // An editor already on the cell takes the typing as it is.
    if (!(editor.Visible() && editor.Focused() && EditCol == col && EditRow == row))
      driver.ClickCell(*f.Grid(code), col, row);
    editor.SelectAll();
    if (!text.empty()) driver.Type(editor, text);
    driver.PressKey(editor, ui::VK_RETURN);
  }
  std::string ScreenshotPath(const std::string& name) {
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    return (dir && *dir ? std::string(dir) : work.path()) + "/" + name;
  }
};

// An entry as a new one of `floor` holds it, with a name and a section link.
inline TOptRec OptEntry(const char* name, std::int32_t linkKind = kOptNoLink, std::int32_t linkIndex = 9999,
                        std::int32_t floor = 2) {
  TOptRec rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  rec.LinkKind = linkKind;
  rec.LinkIndex = linkIndex;
  rec.Name = name;
  rec.Multiplier = 1;
  rec.FloorFrom = rec.FloorTo = floor;
  for (auto& row : rec.FormworkRows) row.Kind = 1;
  for (int s = 0; s < kOptEarthSlots; ++s) rec.SlotItems[s] = s + 1;
  return rec;
}

}  // namespace vorn::test
