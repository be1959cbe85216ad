#pragma once
// The messages of the platform's number conversion of a text that is not a
// whole number / not a number: every editor and the calculation word them
// alike. Apart from the input checks, which show boxes, so that code
// without windows can name a bad number too.

#include <string>

namespace vorn {

std::string IntegerConversionMessage(const std::string& text);
std::string FloatConversionMessage(const std::string& text);

}  // namespace vorn
