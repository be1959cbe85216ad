#pragma once
// The base of the results tests: an open workspace on a fresh work folder with
// the results fixture's tables set (files are written by the test).

#include <gtest/gtest.h>

#include <memory>

#include "calc/core/calc_workspace.h"
#include "fixtures/results_project.h"
#include "results/totals/level_totals.h"
#include "support/temp_folder.h"

namespace vorn::test {

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    project = std::make_unique<TResultsProject>(*ws);
  }
  void TearDown() override {
    project.reset();
    ws.reset();
  }

  TLevelTotals& T() { return LevelTotals(); }

  TempFolder dir;
  std::unique_ptr<TCalcWorkspace> ws;
  std::unique_ptr<TResultsProject> project;
};

}  // namespace vorn::test
