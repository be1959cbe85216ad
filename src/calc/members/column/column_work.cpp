#include "calc/members/column/column_work.h"

namespace vorn {

TColumnWork& ColumnWork() {
  static TColumnWork work;
  return work;
}

}  // namespace vorn
