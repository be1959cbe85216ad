#pragma once
// The column tests that run the calculation: the footing, pedestal and
// column drivers alone in the driver table and an agreeing dialog in place,
// both put back after each test so that no test leaves them to another.

#include <gtest/gtest.h>

#include "../recording_dialogs.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "calc/members/footing/footing_driver_install.h"

namespace vorn::test {

class ColumnDriversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcDialog(&dialog);
    ResetCalcDrivers();
    InstallFootingDriver();
    InstallPedestalDriver();
    InstallColumnDriver();
  }
  void TearDown() override {
    ResetCalcDrivers();
    SetCalcDialog(nullptr);
  }
  AgreeingDialog dialog;
};

}  // namespace vorn::test
