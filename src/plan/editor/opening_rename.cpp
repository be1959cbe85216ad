/*
 * Renames matching openings in one pass over FixAllList, in place, and counts the records it
 * changes.
 */
#include "plan/editor/opening_rename.h"

namespace vorn {

std::int32_t RenameWallOpenings(TFszModel& m, const std::string& before, const std::string& after) {
  std::int32_t n = 0;
  for (TFixAllRec& f : m.FixAllList) {
    if (f.Name.str() != before) continue;
    f.Name = after;
    ++n;
  }
  return n;
}

}  // namespace vorn
