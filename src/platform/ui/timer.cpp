/*
 * Runs OnTimer through Dispatch at each Qt timeout; a change of either setting begins the wait
 * afresh.
 */
#include "platform/ui/timer.h"

#include <QTimer>

#include "platform/gfx/qt_bridge.h"

namespace vorn::platform::ui {

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer() {
  gfx::qt::EnsureApplication();
  impl_ = std::make_unique<Impl>();
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    Dispatch([&] {
      if (OnTimer) OnTimer(this);
    });
  });
  Apply();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Apply();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void TTimer::Apply() {
  impl_->timer.stop();
  // An interval of 0 or less means no ticks even while enabled; Qt would fire a 0 ms timer on
  // every event loop pass.
  if (enabled_ && interval_ > 0) impl_->timer.start(interval_);
}

}  // namespace vorn::platform::ui
