/*
 * Puts the rejected text, unchanged, between quotes in front of a fixed sentence.
 */
#include "app/conversion_messages.h"

namespace vorn {

std::string IntegerConversionMessage(const std::string& text) {
  return "'" + text + "' は有効な整数ではありません。";
}

std::string FloatConversionMessage(const std::string& text) {
  return "'" + text + "' は有効な浮動小数点数ではありません。";
}

}  // namespace vorn
