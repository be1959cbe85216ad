/*
 * Stands in for a window in tests by turning view calls into entries in public containers, which a
 * test can fill beforehand and inspect afterwards. Setters write maps keyed by control name, and
 * the getters read the same maps, so code under test sees its own earlier writes as well as values
 * the test planted. Messages, questions, redraws and scroll resets are appended in call order,
 * while the maps, focus and grid hand-off keep the latest value. Control names are not checked, so
 * a misspelt one simply makes a separate entry.
 */
#pragma once
// A list view for the entry-model tests: it keeps the state the window's
// controls would have (texts, cells, checks, items, selections, focus) and
// records messages like the scripted dialog.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "lists/list_entry_access.h"
#include "lists/list_view.h"
#include "list_test_support.h"

namespace vorn::test {

class RecordingListView : public TListView {
 public:
  // Without lists, ShowEntry still counts calls but loads nothing.
  explicit RecordingListView(TMemberLists* lists = nullptr) : lists_(lists) {}

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    // The same answer goes to every question until the test changes yesAnswer.
    return yesAnswer;
  }
  void SetItems(std::string_view combo, const std::vector<std::string>& list) override {
    // Replaces the items but leaves itemIndex alone, so an index set earlier survives a new list.
    items[std::string(combo)] = list;
  }
  void SetItemIndex(std::string_view combo, std::int32_t item) override { itemIndex[std::string(combo)] = item; }
  std::int32_t ItemIndex(std::string_view combo) override {
    auto it = itemIndex.find(std::string(combo));
    // A combo whose index was never set reads as -1, and find avoids adding an entry for it.
    return it == itemIndex.end() ? -1 : it->second;
  }
  void SelectItemText(std::string_view combo, const std::string& text) override {
    const auto& list = items[std::string(combo)];
    // The first match wins: with items A, B, B the text B selects 1. Without a match the earlier
    // selection stays.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == text) {
        itemIndex[std::string(combo)] = static_cast<std::int32_t>(i);
        return;
      }
  }
  void SetChecked(std::string_view box, bool value) override { checked[std::string(box)] = value; }
  void SetText(std::string_view control, const std::string& text) override { texts[std::string(control)] = text; }
  void SetCell(std::string_view grid, std::int32_t col, std::int32_t row, const std::string& text) override {
    cells[{std::string(grid), col, row}] = text;
  }
  void Focus(std::string_view control) override { focus = control; }
  void Select(std::string_view control, std::int32_t start, std::int32_t length) override {
    selection[std::string(control)] = {start, length};
  }
  // As the window's ShowListEntry, it loads the current entry.
  void ShowEntry(bool showName) override {
    ++shown;
    lastShowName = showName;
    if (lists_ != nullptr) LoadListEntry(*lists_);
  }

  std::string CellText(std::string_view grid, std::int32_t col, std::int32_t row) override {
    return Cell(std::string(grid), col, row);
  }
  // operator[] adds a value-initialized geometry for an unknown grid, so a test that depends on
  // cell positions has to fill geometry first.
  TGridGeometry GridGeometry(std::string_view grid) override { return geometry[std::string(grid)]; }
  void PlaceEditor(std::string_view edit, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height) override {
    placed[std::string(edit)] = {left, top, width, height};
  }
  void SetMaxLength(std::string_view edit, std::int32_t length) override { maxLength[std::string(edit)] = length; }
  void SetImeOpen(std::string_view edit, bool open) override { imeOpen[std::string(edit)] = open; }
  void RedrawPictures(bool withFirst) override { redraws.push_back(withFirst); }
  void ResetGridScroll(std::string_view grid) override { scrolledHome.push_back(std::string(grid)); }
  void BeginGridEdit(std::string_view grid, std::int32_t col, std::int32_t row) override {
    handOff = {std::string(grid), col, row};
  }

  std::string ControlText(std::string_view control) override {
    auto it = texts.find(std::string(control));
    return it == texts.end() ? std::string() : it->second;
  }
  void SetEnabled(std::string_view control, bool value) override { enabled[std::string(control)] = value; }
  void SetWidth(std::string_view control, std::int32_t value) override { widths[std::string(control)] = value; }
  void SetRowHeight(std::string_view grid, std::int32_t row, std::int32_t height) override {
    rowHeights[{std::string(grid), row}] = height;
  }
  void ShowOpeningsPanel(std::string_view panel, bool open) override { panelOpen[std::string(panel)] = open; }

  // Returns an empty string both for a cell never written and for one written blank; look in cells
  // itself to tell them apart.
  std::string Cell(const std::string& grid, int col, int row) const {
    auto it = cells.find({grid, col, row});
    return it == cells.end() ? std::string() : it->second;
  }
  bool Checked(const std::string& box) const {
    auto it = checked.find(box);
    return it != checked.end() && it->second;
  }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool yesAnswer = true;
  std::map<std::string, std::vector<std::string>> items;
  std::map<std::string, std::int32_t> itemIndex;
  std::map<std::string, bool> checked;
  std::map<std::string, bool> enabled;
  std::map<std::string, std::int32_t> widths;
  std::map<std::pair<std::string, int>, std::int32_t> rowHeights;
  std::map<std::string, bool> panelOpen;
  std::map<std::string, std::string> texts;
  // The key is grid, column, row, so column 2 of row 1 is {grid, 2, 1}.
  std::map<std::tuple<std::string, int, int>, std::string> cells;
  std::map<std::string, std::pair<std::int32_t, std::int32_t>> selection;
  std::string focus;
  std::map<std::string, TGridGeometry> geometry;
  struct Rect {
    std::int32_t left, top, width, height;
  };
  std::map<std::string, Rect> placed;
  std::map<std::string, std::int32_t> maxLength;
  std::map<std::string, bool> imeOpen;
  std::tuple<std::string, int, int> handOff;
  std::vector<bool> redraws;
  std::vector<std::string> scrolledHome;
  int shown = 0;
  bool lastShowName = false;

 private:
  // Not owned: the lists must outlive the view's last ShowEntry call.
  TMemberLists* lists_;
};

}  // namespace vorn::test
