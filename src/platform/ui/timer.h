#pragma once
// A timer that raises OnTimer every Interval milliseconds while enabled.

#include <memory>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TTimer : public TObject {
 public:
  TTimer();
  ~TTimer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TNotifyEvent OnTimer;

 private:
  void Apply();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace vorn::platform::ui
