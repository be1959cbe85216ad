#pragma once
// A splitter bar: aligned by its owner to a side of its parent, like the
// control it sits beside, it lets the user drag that control's size.

#include "platform/ui/control.h"

namespace vorn::platform::ui {

class TSplitter : public TControl {
 public:
  explicit TSplitter(TWinControl* parent);
  // The smallest size the dragged control and the parent's remaining client
  // area keep.
  int MinSize = 30;
  TNotifyEvent OnMoved;

  // The control the bar resizes: the visible control of the same alignment
  // placed just before it, between the bar and the parent's edge.
  TControl* Neighbour() const;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  int ParentPos(int x, int y) const;
  TControl* dragged_ = nullptr;
  int pressPos_ = 0;
  int startSize_ = 0;
  int maxSize_ = 0;
};

// A framed box with its caption in the frame's top edge.
class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl* parent, const std::string& caption);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
};

}  // namespace vorn::platform::ui
