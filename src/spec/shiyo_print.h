#pragma once
// The two printed sheets of the specification window: the page grid as shown
// and the coefficient table of the shown specification, each one ruled
// landscape page and one print job on the program's printer.

#include "spec/shiyo_data.h"

namespace vorn {

// The page `page`, specification `spec`, sub-page `subPage`; the girder
// pages print their anchorage rows as main-bar text followed by the top-bar
// text in parentheses, or "(〃)" when both agree.
void PrintShiyoPageSheet(const TShiyoData& data, int page, int spec, int subPage, bool topBarView);
// The coefficient table (symbols, grade rows and values) of the specification.
void PrintShiyoCoefficientSheet(const TShiyoData& data, int spec);

}  // namespace vorn
