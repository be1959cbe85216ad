/*
 * Keeps the single TColumnWork that its callers share, and overwrites its main-bar rows for the
 * second pass.
 */
#include "calc/members/column/column_work.h"

namespace vorn {

TColumnWork& ColumnWork() {
  static TColumnWork work;
  return work;
}

void TColumnWork::TakeAdditionalMainRows() {
  ColBarRows[kMainX] = ColAddBars[0];
  ColBarRows[kMainY] = ColAddBars[1];
  for (TLstBarRow* rows : {LowerBarRows, UpperBarRows}) {
    rows[0] = rows[4];
    rows[1] = rows[5];
  }
}

}  // namespace vorn
