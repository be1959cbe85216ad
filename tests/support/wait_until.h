#pragma once
// Waiting for work another process does (a program started without waiting
// for it): the wait ends when the work is complete, never on a clock. The
// bound of one minute only keeps a broken test from hanging the run; the test
// then fails on what it checks next.

#include <chrono>
#include <functional>
#include <thread>

namespace vorn::test {

inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 6000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace vorn::test
