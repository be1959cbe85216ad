#pragma once
// What stands behind a TBitmap; for platform/gfx and platform/ui only.

#include <QImage>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/qt_canvas.h"

namespace vorn::platform::gfx {

struct TBitmapImpl {
  QImage image;
  qt::QtCanvas canvas;
};

}  // namespace vorn::platform::gfx
