#pragma once
// The base of the report page tests: the results fixture written and totalled,
// the page state and report options of a fresh print run.

#include "platform/clock/clock.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results_test_base.h"

namespace vorn::test {

// The report options and page state of a fresh print run, the clock the
// system's.
inline void ResetReportPageState() {
  ReportOptions = TReportOptions{};
  Lvl4KaiMode = 0;
  MemoPageNumberOn = 0;
  MemoPageStartNo = 1;
  MemoPageCount = 0;
  platform::clock::SetNowSource({});
}

class PageTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    ResetReportPageState();
  }
  void TearDown() override {
    platform::clock::SetNowSource({});
    ResultsTest::TearDown();
  }
  // Writes the fixture's files and builds the totals.
  void WriteAndTotal() {
    project->Write();
    Lvl_TotalAll();
  }
};

}  // namespace vorn::test
