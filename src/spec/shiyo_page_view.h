#pragma once
// What the specification window shows of the model: the page grid with its
// sub-page captions and option states, the coefficient and count-item grids,
// and the concrete-type and specification grids. Plain functions from the
// model to texts; the window puts them into its controls.

#include <array>
#include <string>

#include "spec/shiyo_data.h"
#include "spec/shiyo_page_rows.h"

namespace vorn {

struct TShiyoPageView {
  std::string Cells[kShiyoGridCols][kShiyoGridRows];  // [col][row] of sgrShiyoBase
  std::array<std::string, kShiyoSubPages> TabCaptions;  // also the items of cbPageCopy
  std::string PageName;   // lblSection
  std::string Edit1;      // designated name of the sub-page shown
  bool SubPage0Note = false;  // Label16
  bool GirderPanel = false;   // pnlGTop
  bool WallPanel = false;     // Panel10
  // CheckBox1 (主筋と同じ): the 22 top-bar texts equal the main-bar texts in
  // all ten grade columns.
  bool TopSameAsMain = false;
  std::string Edit3;  // big-column condition of the girder pages
  bool Option1 = false, Option2 = false, Option3 = false;
  int RadioGroup1 = -1;
  bool CheckBox2 = false;
  int RadioGroup3 = -1;
  bool RadioGroup3Enabled = false;
  int RadioGroup2 = -1;
  std::array<bool, 5> OpenModes{};
  std::string Coefficients[10][31];  // StringGrid1 [col][row]
  std::string CountItems[11][2];     // StringGrid2 [col][row]
};

// The page `page` (1 ... 9) of specification `spec` (0 ... 4), sub-page
// `subPage` (0 ... 10); topBarView shows the top-bar anchorage of a girder page.
TShiyoPageView SetupShiyoPage(const TShiyoData& data, int page, int spec, int subPage, bool topBarView);

// What a page cell shows of the field of `row` kept at `offset` of the
// cell's page record.
std::string ShiyoFieldText(const TShiyoCell& cell, int page, const TShiyoPageRow& row, int offset);

// All 22 top-bar anchorage texts equal their main-bar texts, in all ten
// grade columns of the specification and sub-page.
bool TopBarsSameAsMain(const TShiyoData& data, int page, int spec, int subPage);

// Grid column (1 ... 9) of the type grids -> part index of ConKind and SpecNo.
int TypeGridPart(int col);
extern const char* const kTypeGridHeadings[10];

// sgrConName: names 1 ... 100 in rows 1 ... 100 of column 1.
// sgrConType / sgrShiyoType: [col][row], row = floor (1 ... FloorCount),
// column 0 the floor names; the 柱 column starts at floor 2.
using TShiyoTypeGrid = std::array<std::array<std::string, 101>, 10>;
TShiyoTypeGrid ShowConcreteTypes(const TShiyoTypeRec& types, bool displayMode);
TShiyoTypeGrid ShowSpecAssignments(const TShiyoTypeRec& types);

// "仕様設定( 共有仕様）" or "仕様設定( 当物件仕様）" for StoreMode 2 or 3.
std::string ShiyoCaption(int storeMode);
// Label17 of a page.
const char* ShiyoPageLegend(int page);
// Memo1: the common head and the page's explanation.
std::string ShiyoPageExplanation(int page);
// Memo2 of the coefficient panel and the message of Panel31.
extern const char* const kShiyoCoefficientHelp;
extern const char* const kShiyoStorageHelp;

}  // namespace vorn
