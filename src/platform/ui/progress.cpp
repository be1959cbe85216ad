/*
 * Shows progress as a wrapped Qt progress bar or as a gauge that paints itself. The bar's setters
 * store a value and push limits and position to Qt through Apply. The gauge's setters just store
 * and invalidate; its widget reads the colours and percentage back from the gauge when it paints.
 */
#include "platform/ui/progress.h"

#include <QPainter>
#include <QProgressBar>

#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

TProgressBar::TProgressBar(TWinControl* parent) : TWinControl(parent) {
  auto* b = new QProgressBar(detail::ParentWidget(parent));
  b->setTextVisible(false);
  detail::Attach(*this, b);
  SetBounds(0, 0, 150, 16);
  Apply();
}

void TProgressBar::Apply() {
  auto* b = static_cast<QProgressBar*>(PeerOf(*this).widget.data());
  // A maximum below the minimum collapses the range onto the minimum (10 and 5 give 10..10), which
  // also keeps the bounds ordered as std::clamp requires.
  b->setRange(min_, std::max(min_, max_));
  b->setValue(std::clamp(position_, min_, std::max(min_, max_)));
}

void TProgressBar::SetMin(int v) {
  min_ = v;
  Apply();
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  Apply();
}

void TProgressBar::SetPosition(int v) {
  // Clamped to the limits of this moment, so set those first: under 0..100, 250 is stored as 100,
  // and a later SetMax(500) leaves it there.
  position_ = std::clamp(v, min_, std::max(min_, max_));
  Apply();
}

namespace {

class GaugeWidget : public QWidget {
 public:
  GaugeWidget(TGauge* gauge, QWidget* parent) : QWidget(parent), gauge_(gauge) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, qt::ToQColor(gauge_->BackColor()));
    int filled = r.width() * gauge_->PercentDone() / 100;
    p.fillRect(QRect(r.left(), r.top(), filled, r.height()), qt::ToQColor(gauge_->ForeColor()));
    if (gauge_->ShowText && r.height() > 4) {
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, QString::number(gauge_->PercentDone()) + '%');
    }
    p.setPen(QColor(160, 160, 160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }

 private:
  TGauge* gauge_;
};

}  // namespace

TGauge::TGauge(TWinControl* parent) : TControl(parent) {
  detail::Attach(*this, new GaugeWidget(this, detail::ParentWidget(parent)));
  SetBounds(0, 0, 100, 100);
}

int TGauge::PercentDone() const {
  // Widened before subtracting, as the difference of two ints can overflow.
  long long range = static_cast<long long>(max_) - min_;
  if (range <= 0) return 0;
  // Progress outside the limits counts as 0 or 100 percent; 120 within 50..250 gives 70 * 100 /
  // 200 = 35.
  long long done = std::clamp<long long>(static_cast<long long>(progress_) - min_, 0, range);
  return static_cast<int>(done * 100 / range);
}

void TGauge::SetMinValue(int v) {
  min_ = v;
  Invalidate();
}

void TGauge::SetMaxValue(int v) {
  max_ = v;
  Invalidate();
}

void TGauge::SetProgress(int v) {
  progress_ = v;
  Invalidate();
}

void TGauge::SetForeColor(TColor c) {
  fore_ = c;
  Invalidate();
}

void TGauge::SetBackColor(TColor c) {
  back_ = c;
  Invalidate();
}

}  // namespace vorn::platform::ui
