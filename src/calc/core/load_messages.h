#pragma once
// Where the loaders and the data check send a message for the user: the
// window shows it in a message box, tests record it. An empty sink drops it.

#include <functional>
#include <string>

namespace vorn {

using TCalcMessageSink = std::function<void(const std::string& text)>;

inline void TellUser(const TCalcMessageSink& sink, const std::string& text) {
  if (sink) sink(text);
}

}  // namespace vorn
