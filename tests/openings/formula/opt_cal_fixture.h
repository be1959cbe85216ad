#pragma once
// A formula-entry model over a recording view: grid cells in a table,
// messages and questions recorded, questions answered from a script; the
// bar table D10 ... D35, two formwork names, two concrete kinds and seven
// floors.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/program_tables.h"
#include "openings/bar_table_fixture.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn::test {

class RecordingOptCalView : public TOptCalView {
 public:
  std::map<std::tuple<int, int, int>, std::string> cells;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;  // empty: OK
  TOptHeadTexts head;
  std::string nameText;
  std::array<std::string, 11> counts;
  int focusName = 0;
  int shownPart = 0;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool ConfirmWarning(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return true;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string CellText(int grid, int col, int row) const override {
    auto it = cells.find({grid, col, row});
    return it == cells.end() ? std::string() : it->second;
  }
  void SetCellText(int grid, int col, int row, const std::string& text) override { cells[{grid, col, row}] = text; }
  void ScrollGridsHome() override {}
  void ShowHead(const TOptHeadTexts& h) override {
    head = h;
    nameText = h.Name;
  }
  std::string NameText() const override { return nameText; }
  void ShowCounts(const std::array<std::string, 11>& texts) override { counts = texts; }
  void ShowCurrentPart(int part) override { shownPart = part; }
  void FocusName() override { ++focusName; }

  std::string Cell(int grid, int col, int row) const { return CellText(grid, col, row); }
};

class OptCalTest : public ::testing::Test {
 protected:
  RecordingOptCalView view;
  TOptCalModel model{view};

  void SetUp() override {
    SetDefaultBarNames();
    for (auto& k : KataNames) k.clear();
    KataNames[0] = "普通型枠";
    KataNames[1] = "打放し";
    BuildFloorNames(0, 5, 1);  // 基礎, 1F ... 5F, PH: seven floors
    JointStrings[0] = "16";
    JointStrings[1] = "";
    JointStrings[2] = "";
    model.ShiyoTypeCopy.ConTypeNames[0] = "Fc21";
    model.ShiyoTypeCopy.ConTypeNames[1] = "Fc24";
    model.CurPart = 1;
  }

  // Enters a text in a cell of a grid as Enter does.
  bool Enter(int grid, int col, int gridRow, const std::string& text) {
    model.CurGrid = grid;
    return model.EnterCell(col, gridRow, text);
  }
};

}  // namespace vorn::test
