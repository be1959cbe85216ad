#pragma once
// Errors that stop a calculation with a message for the user. what() is CP932
// text; the run lets the error pass to the window, which shows it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorn {

// A calculation step that cannot go on (a table would overflow, a number in a
// quantity text cannot be read, a writer is called for no member kind).
class TCalcError : public std::runtime_error {
 public:
  explicit TCalcError(const std::string& message) : std::runtime_error(message) {}
};

// A fixed capacity of the calculation records or the workspace is reached.
class TCalcCapacityError : public TCalcError {
 public:
  using TCalcError::TCalcError;
};

// "部材 <name> の<what>が上限の<limit>を超えました。"
[[noreturn]] void ThrowMemberCapacity(std::string_view memberName, std::string_view what,
                                      std::string_view limit);

}  // namespace vorn
