/*
 * Draws a control through an off-screen image that covers only the visible part of the box. A
 * paint event first runs the refresh callback, which rebuilds the image and calls OnPaint if the
 * image is stale or the visible part has moved, then the blit callback copies it to the widget.
 * Canvas refreshes the same way before handing out the canvas, so drawing between paints lands on
 * a current image.
 */
#include "platform/ui/paint_box.h"

#include <QImage>
#include <QPainter>

#include "platform/gfx/qt_canvas.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

struct TPaintBox::Impl {
  QImage image;
  QRect imageRect;  // box coordinates the image covers
  bool valid = false;
  bool painting = false;
  gfx::qt::QtCanvas canvas;
};

namespace {

class PaintBoxWidget : public QWidget {
 public:
  PaintBoxWidget(TPaintBox* box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawings follow the cursor without a button held (hover highlighting).
    setMouseTracking(true);
  }
  std::function<void()> refresh;
  std::function<void(QPainter&)> blit;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (refresh) refresh();
    QPainter p(this);
    if (blit) blit(p);
  }

 private:
  TPaintBox* box_;
};

// Clips the widget to each ancestor up to its window, in the widget's own coordinates. A box 1000
// wide, scrolled by 300 in a view 200 wide, gives x 300 to 499.
QRect VisibleIn(QWidget* w) {
  QRect r = w->rect();
  QWidget* child = w;
  for (QWidget* parent = w->parentWidget(); parent && !r.isEmpty(); parent = parent->parentWidget()) {
    QPoint offset = child->mapTo(parent, QPoint(0, 0));
    (void)offset;
    QRect parentRect(w->mapFrom(parent, QPoint(0, 0)), parent->size());
    r &= parentRect;
    if (parent->isWindow()) break;
    child = parent;
  }
  return r;
}

}  // namespace

TPaintBox::TPaintBox(TWinControl* parent) : TControl(parent), impl_(std::make_unique<Impl>()) {
  auto* w = new PaintBoxWidget(this, detail::ParentWidget(parent));
  detail::Attach(*this, w);
  PeerOf(*this).clickOnMouseUp = true;
  SetBounds(0, 0, 105, 105);
  impl_->canvas.SetChanged([this] {
    if (!impl_->painting) {
      if (QWidget* wd = PeerOf(*this).widget) wd->update(impl_->imageRect);
    }
  });
  w->refresh = [this] {
    QRect vis = VisibleIn(PeerOf(*this).widget);
    // An unchanged image is kept, so what mouse handlers drew on it survives a repaint; scrolling
    // or resizing the visible part starts afresh from OnPaint.
    if (impl_->valid && vis == impl_->imageRect) return;
    impl_->imageRect = vis;
    impl_->image = QImage(vis.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    impl_->image.fill(qt::ToQColor(Color()));
    impl_->canvas.AttachImage(&impl_->image, vis.topLeft());
    // Set before OnPaint runs, so an Invalidate made inside it still forces a redraw at the next
    // paint.
    impl_->valid = true;
    impl_->painting = true;
    Dispatch([&] {
      if (OnPaint) OnPaint(this);
    });
    impl_->painting = false;
  };
  w->blit = [this](QPainter& p) {
    if (!impl_->image.isNull()) p.drawImage(impl_->imageRect.topLeft(), impl_->image);
  };
}

TPaintBox::~TPaintBox() = default;

TRect TPaintBox::VisibleRect() const {
  QRect r = VisibleIn(PeerOf(*this).widget);
  // QRect's right and bottom are the last pixels inside, hence the added 1: 300 to 499 becomes 300
  // to 500.
  return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

gfx::TCanvas& TPaintBox::Canvas() {
  // Inside OnPaint the image is already set up; refreshing there could start OnPaint again.
  if (!impl_->painting) {
    auto* w = static_cast<PaintBoxWidget*>(PeerOf(*this).widget.data());
    if (w && w->refresh) w->refresh();
  }
  return impl_->canvas;
}

void TPaintBox::Invalidate() {
  impl_->valid = false;
  TControl::Invalidate();
}

void TPaintBox::Repaint() {
  impl_->valid = false;
  auto* w = static_cast<PaintBoxWidget*>(PeerOf(*this).widget.data());
  if (w && w->refresh) w->refresh();
  TControl::Repaint();
}

TColor TPaintBox::ShownPixel(int x, int y) {
  Canvas();
  QPoint p = QPoint(x, y) - impl_->imageRect.topLeft();
  if (!impl_->image.valid(p)) return gfx::clNone;
  return qt::FromQColor(QColor(impl_->image.pixel(p)));
}

}  // namespace vorn::platform::ui
