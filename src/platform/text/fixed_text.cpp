/*
 * Keeps one process-wide handler for over-long stores and loads it once per check, so a concurrent
 * swap cannot put null between test and call.
 */
#include "platform/text/fixed_text.h"

#include <atomic>

namespace vorn::platform::text {

namespace {
std::atomic<OverlongStoreHandler> handler{nullptr};
}  // namespace

OverlongStoreHandler SetOverlongStoreHandler(OverlongStoreHandler h) { return handler.exchange(h); }

void CheckFixedStore(std::string_view text, std::size_t capacity) {
  if (text.size() <= capacity) return;
  if (OverlongStoreHandler h = handler.load()) h(text, capacity);
}

}  // namespace vorn::platform::text
