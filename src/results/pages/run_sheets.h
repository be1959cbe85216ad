#pragma once
// The two sheets of a print run that are not result pages: the sheet of the
// last run's calculation conditions (a document of its own, before the
// pages) and the contents sheet that closes the document. Neither counts as
// a page of the run.

#include <string>
#include <vector>

#include "results/pages/report_device.h"

namespace vorn {

// The 21 condition lines from the workspace's stored conditions and the
// option globals; `miscNames` are the names the range box shows for the
// misc parts 1..3.
std::vector<std::string> ConditionLines(const std::string (&miscNames)[3]);
void PrintConditionsSheet(TReportDevice& device, const std::string (&miscNames)[3]);

struct TContentsEntry {
  std::string Title;
  std::string Page;  // ordinal of the section's first sheet in the run, as text
};
// Project name, then one line per entry (page numbers only with MemoPageNumberOn).
void PrintContentsSheet(TReportDevice& device, const std::vector<TContentsEntry>& entries);

}  // namespace vorn
