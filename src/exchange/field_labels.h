#pragma once
// The name a refusal gives a field of a request: the label the user sees
// beside the field that holds its value ("会員希望"), never the site's key
// ("PJManTYpe:"), which appears nowhere on the window.

#include <string>
#include <string_view>

namespace vorn::exchange {

// The label of the field that holds `key`'s value in `operation`'s request.
// A key the requests do not use names itself (without its colon).
std::string FieldLabel(std::string_view operation, std::string_view key);

// Whether a field so labelled holds a password: its refusals never quote the
// characters typed there, which the field itself masks.
bool IsSecretField(std::string_view label);

}  // namespace vorn::exchange
