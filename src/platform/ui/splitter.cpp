/*
 * Lets the user resize an aligned control by dragging the bar beside it, and wraps a Qt group box.
 * A left press picks the neighbour and records the press position, starting size and upper limit;
 * each move works out the size from those, and a release ends the drag. A null dragged_ means no
 * drag is under way.
 */
#include "platform/ui/splitter.h"

#include <algorithm>

#include <QGroupBox>

#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

namespace {

// Shows the resize cursor of the way the bar moves.
class SplitterWidget : public QWidget {
 public:
  SplitterWidget(TSplitter* bar, QWidget* parent) : QWidget(parent), bar_(bar) {}

 protected:
  void enterEvent(QEnterEvent*) override {
    bool vertical = bar_->Align() == alTop || bar_->Align() == alBottom;
    setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
  }

 private:
  TSplitter* bar_;
};

}  // namespace

TSplitter::TSplitter(TWinControl* parent) : TControl(parent) {
  auto* w = new SplitterWidget(this, detail::ParentWidget(parent));
  detail::Attach(*this, w);
  // Three pixels across whichever side its owner aligns it to.
  SetBounds(0, 0, 3, 3);
}

TControl* TSplitter::Neighbour() const {
  if (!Parent()) return nullptr;
  TControl* found = nullptr;
  for (TControl* c : Parent()->Controls()) {
    if (c == this) break;
    // Later matches replace earlier ones, so the last one listed before the bar wins.
    if (c->Align() == Align() && c->Visible()) found = c;
  }
  return found;
}

int TSplitter::ParentPos(int x, int y) const {
  bool vertical = Align() == alTop || Align() == alBottom;
  // The mouse position is relative to the bar, which can itself move as the neighbour is resized;
  // parent coordinates keep the drag distance true.
  return vertical ? Top() + y : Left() + x;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Parent()) return;
  dragged_ = Neighbour();
  if (!dragged_) return;
  bool vertical = Align() == alTop || Align() == alBottom;
  pressPos_ = ParentPos(x, y);
  startSize_ = vertical ? dragged_->Height() : dragged_->Width();
  // The client area left between the aligned controls may shrink to MinSize.
  int clientExtent = vertical ? Parent()->ClientHeight() : Parent()->ClientWidth();
  int taken = 0;
  for (TControl* c : Parent()->Controls()) {
    if (!c->Visible() || c->Align() == alNone || c->Align() == alClient) continue;
    bool cVertical = c->Align() == alTop || c->Align() == alBottom;
    if (cVertical == vertical) taken += vertical ? c->Height() : c->Width();
  }
  // With a client width of 400, a neighbour of 100 and a bar of 3, the limit is 100 + 400 - 103 -
  // 30 = 367. It never falls below the starting size, even when less than MinSize is left.
  maxSize_ = std::max(startSize_, startSize_ + clientExtent - taken - MinSize);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
  TControl::MouseMove(shift, x, y);
  if (!dragged_) return;
  int delta = ParentPos(x, y) - pressPos_;
  // A control on the bottom or right grows as the bar moves up or left, so the sign turns.
  int size = (Align() == alBottom || Align() == alRight) ? startSize_ - delta : startSize_ + delta;
  // A control that starts below MinSize may keep its size but not shrink further.
  size = std::clamp(size, std::min(MinSize, startSize_), maxSize_);
  if (Align() == alTop || Align() == alBottom)
    dragged_->SetHeight(size);
  else
    dragged_->SetWidth(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (dragged_) {
    // The release position is applied while dragged_ is still set, since MouseMove resizes nothing
    // without it.
    MouseMove(shift, x, y);
    dragged_ = nullptr;
    if (OnMoved) OnMoved(this);
  }
  TControl::MouseUp(button, shift, x, y);
}

TGroupBox::TGroupBox(TWinControl* parent, const std::string& caption) : TWinControl(parent) {
  auto* box = new QGroupBox(detail::ParentWidget(parent));
  detail::Attach(*this, box);
  PeerOf(*this).clickOnMouseUp = true;
  SetBounds(0, 0, 185, 105);
  // Needs the attached box, because the caption is written straight to its title.
  SetCaption(caption);
}

std::string TGroupBox::Caption() const {
  return qt::FromQString(static_cast<QGroupBox*>(PeerOf(*this).widget.data())->title());
}

void TGroupBox::SetCaption(const std::string& caption) {
  static_cast<QGroupBox*>(PeerOf(*this).widget.data())->setTitle(qt::ToQString(caption));
}

}  // namespace vorn::platform::ui
