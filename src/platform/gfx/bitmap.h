#pragma once
// An off-screen image with a canvas (96 pixels per inch), white when created.

#include <memory>
#include <string>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx {

struct TBitmapImpl;

class TBitmap {
 public:
  TBitmap(int width = 0, int height = 0);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const;
  int Height() const;
  // A new size keeps what fits and fills the rest white.
  void SetSize(int width, int height);
  TCanvas& Canvas();

  TColor Pixel(int x, int y) const;
  // The raw pixels, row by row (for comparing two states byte for byte).
  std::string PixelBytes() const;
  bool SaveToPng(const std::string& path) const;

  TBitmapImpl& Impl() { return *impl_; }

 private:
  std::unique_ptr<TBitmapImpl> impl_;
};

}  // namespace vorn::platform::gfx
