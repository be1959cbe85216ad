/*
 * Pure decisions on the members that meet at a node, taken without access to the plan model:
 * whether a name is a girder's, how far an axis lies off its line, which member supports which,
 * and which support is kept. Nothing is stored between calls.
 */
#include "plan/model/junction_rules.h"

#include "plan/model/plan_text.h"

namespace vorn {

bool IsGirderName(std::string_view s) { return ContainsText(s, "G") || ContainsText(s, "g"); }

float MemberAxisOffset(std::int32_t rule, float value, float width, float previous) {
  const long double w = width;
  switch (rule) {
    case 1: return static_cast<float>(value - w / 2);
    case 2: return static_cast<float>(w / 2 - value);
    case 3: return value;
    default: return previous;
  }
}

std::int32_t JunctionTieCode(bool walls, bool ownGirder, bool otherGirder, float ownDepth, float otherDepth,
                             bool otherEndsHere, bool otherLineEarlier) {
  std::int32_t code = 9999;
  if (walls) {
    code = otherEndsHere ? 9999 : 0;
  } else if (ownGirder) {
    if (!otherGirder || otherDepth < ownDepth) {
      return 9999;  // the own girder supports the other; the line order does not turn this
    } else if (otherDepth > ownDepth || !otherEndsHere) {
      code = 0;
    }
  } else if (otherGirder || otherDepth > ownDepth || !otherEndsHere) {
    code = 0;
  } else if (otherDepth != ownDepth) {
    return 9999;
  }
  if (code == 9999 && otherLineEarlier) code = 0;
  return code;
}

// Depth is compared with the first entry, not with the one kept: depths 0.6, 0.8, 0.7 on one line
// give index 2. An empty list gives 0, so callers must not index with it.
std::size_t JunctionSupportChoice(const std::vector<TJunctionCandidate>& s) {
  std::size_t taken = 0;
  for (std::size_t n = 1; n < s.size(); ++n)
    if (s[n].Depth > s[0].Depth || s[n].Row < s[taken].Row) taken = n;
  return taken;
}

}  // namespace vorn
