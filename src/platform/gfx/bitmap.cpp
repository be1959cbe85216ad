/*
 * Keeps a QImage and the canvas that draws on it together while the image is replaced. The canvas
 * holds a pointer to the image member, so each resize detaches it, builds the new image and
 * attaches it again.
 */
#include "platform/gfx/bitmap.h"

#include <QPainter>

#include "platform/fs/files.h"
#include "platform/gfx/bitmap_impl.h"
#include "platform/gfx/qt_bridge.h"

namespace vorn::platform::gfx {

TBitmap::TBitmap(int width, int height) : impl_(std::make_unique<TBitmapImpl>()) {
  qt::EnsureApplication();
  SetSize(width, height);
}

// Defined here because unique_ptr needs the complete TBitmapImpl to delete it, and the header only
// declares that type.
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->image.width(); }
int TBitmap::Height() const { return impl_->image.height(); }

void TBitmap::SetSize(int width, int height) {
  // No painter may stay open on the image that is let go.
  impl_->canvas.Detach();
  QImage next(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  next.fill(Qt::white);
  // A width or height of 0 gives a null image, which can be neither painted on nor copied from.
  // The inner block ends the painter before next is assigned.
  if (!impl_->image.isNull() && !next.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, impl_->image);
  }
  impl_->image = next;
  impl_->canvas.AttachImage(&impl_->image);
}

TCanvas& TBitmap::Canvas() { return impl_->canvas; }

TColor TBitmap::Pixel(int x, int y) const {
  if (!impl_->image.valid(x, y)) return clNone;
  return qt::FromQColor(QColor(impl_->image.pixel(x, y)));
}

std::string TBitmap::PixelBytes() const {
  const QImage& img = impl_->image;
  std::string bytes;
  // RGB32 takes 4 bytes a pixel, so a 3 by 2 image gives 24 bytes.
  for (int y = 0; y < img.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(img.constScanLine(y)), static_cast<std::size_t>(img.width()) * 4);
  return bytes;
}

bool TBitmap::SaveToPng(const std::string& path) const {
  return impl_->image.save(QString::fromStdString(platform::fs::OsPath(path)), "PNG");
}

}  // namespace vorn::platform::gfx
