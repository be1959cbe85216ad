/*
 * Looks first for a prefix without a kind, then for clashes within the slab pair and within the
 * wall pair; slabs are not compared with walls.
 */
#include "calc/core/zatsu_options.h"

namespace vorn {

namespace {

bool Overlap(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  // substr stops at the shorter text, so "ZS" and "ZS1" clash in either order.
  return a.substr(0, b.size()) == b || b.substr(0, a.size()) == a;
}

}  // namespace

std::string CheckZatsuOptions(TZatsuPrefix slab1, TZatsuPrefix slab2, TZatsuPrefix wall1, TZatsuPrefix wall2) {
  for (const TZatsuPrefix& p : {slab1, slab2, wall1, wall2})
    if (!p.Name.empty() && p.Kind == 0) return kZatsuNoKindMessage;
  if (Overlap(slab1.Name, slab2.Name) || Overlap(wall1.Name, wall2.Name)) return kZatsuOverlapMessage;
  return std::string();
}

}  // namespace vorn
