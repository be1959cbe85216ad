/*
 * Joins member name, item and limit into one message and throws it; the limit already carries its
 * unit, as in "110行".
 */
#include "calc/core/calc_errors.h"

namespace vorn {

void ThrowMemberCapacity(std::string_view memberName, std::string_view what,
                         std::string_view limit) {
  std::string text = "部材 ";
  text += memberName;
  text += " の";
  text += what;
  text += "が上限の";
  text += limit;
  text += "を超えました。";
  throw TCalcCapacityError(text);
}

}  // namespace vorn
