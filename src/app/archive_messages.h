#pragma once
// The texts shown for the archiver's error codes.

#include <string>

namespace vorn {

// The message for an archiver result code; empty for codes without a text.
std::string UnlhaErrorMessage(int code);

}  // namespace vorn
