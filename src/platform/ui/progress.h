#pragma once
// Progress bar and gauge.

#include "platform/ui/control.h"

namespace vorn::platform::ui {

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TWinControl* parent);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int v);
  void SetMax(int v);
  void SetPosition(int v);

 private:
  void Apply();
  int min_ = 0, max_ = 100, position_ = 0;
};

// A gauge: a bar of ForeColor over BackColor filled in proportion to
// Progress between MinValue and MaxValue, with the percentage in its middle.
class TGauge : public TControl {
 public:
  explicit TGauge(TWinControl* parent);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Progress() const { return progress_; }
  void SetMinValue(int v);
  void SetMaxValue(int v);
  void SetProgress(int v);
  TColor ForeColor() const { return fore_; }
  TColor BackColor() const { return back_; }
  void SetForeColor(TColor c);
  void SetBackColor(TColor c);
  bool ShowText = true;
  // Filled part in percent, 0 when the range is empty.
  int PercentDone() const;

 private:
  int min_ = 0, max_ = 100, progress_ = 0;
  TColor fore_ = gfx::clBlack;
  TColor back_ = gfx::clWhite;
};

}  // namespace vorn::platform::ui
