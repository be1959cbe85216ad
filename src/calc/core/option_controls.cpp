/*
 * Clamps radio-group items and builds the blinding-formwork state text; neither touches globals,
 * and with both exclusions the text is "耐ｽ×".
 */
#include "calc/core/option_controls.h"

namespace vorn {

void SetGroupItem(std::int32_t& item, std::int32_t value, int itemCount) {
  if (value < -1) value = -1;
  if (value >= itemCount) value = itemCount - 1;
  item = value;
}

std::string SuteKataStateText(bool noRPlate, bool noSlab) {
  if (!noRPlate && !noSlab) return "全部位";
  std::string text;
  if (noRPlate) text += "耐";
  if (noSlab) text += "ｽ";
  return text + "×";
}

}  // namespace vorn
