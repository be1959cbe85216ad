#pragma once
// The error of the table layer: a table file that cannot be read, created or
// written, a field or index the table lacks, a key that is already taken.
// what() is CP932 text for the user and names the file (and the field).

#include <stdexcept>
#include <string>

namespace vorn::platform::db {

class EDatabaseError : public std::runtime_error {
 public:
  explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vorn::platform::db
