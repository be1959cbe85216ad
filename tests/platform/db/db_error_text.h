#pragma once
// The message of the table error a call throws, for the tests of the table
// layer and of what builds on it.

#include <functional>
#include <string>

#include "platform/db/db_error.h"

namespace vorn::test {

// The text of the EDatabaseError `f` throws; "(no error)" when it throws none.
inline std::string DbErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::db::EDatabaseError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace vorn::test
