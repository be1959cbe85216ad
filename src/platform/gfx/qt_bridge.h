#pragma once
// The edge between the program's CP932 world and Qt. Only platform/gfx and
// platform/ui include this header; everything else sees our own classes.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"

namespace vorn::platform::gfx::qt {

// Creates the one QApplication of the process when there is none yet, with
// Qt's Japanese translation installed; without a display (and without
// QT_QPA_PLATFORM) it runs offscreen.
void EnsureApplication();

QString ToQString(std::string_view cp932);
std::string FromQString(const QString& s);

QColor ToQColor(TColor color);
// The colour as an opaque pixel of a 32-bit image: ToQColor(color).rgb()
// without making a QColor (the plan's shapes ask for it tens of thousands of
// times a paint).
inline QRgb ToOpaqueRgb(TColor color) {
  const TColor c = ColorToRGB(color);
  return 0xFF000000u | static_cast<QRgb>(GetRValue(c)) << 16 | static_cast<QRgb>(GetGValue(c)) << 8 |
         static_cast<QRgb>(GetBValue(c));
}
TColor FromQColor(const QColor& color);

// The installed face that stands in for a Windows face name ("ＭＳ ゴシック" → IPAGothic …);
// fixed pitch asks for the fixed-width face of the name's family.
QString FaceFor(const std::string& name, TFontPitch pitch = fpDefault);

// The Qt font for a canvas font whose logical height maps to `deviceScaleY`
// device pixels per logical unit.
QFont MakeQFont(const TFont& font, double deviceScaleY);

}  // namespace vorn::platform::gfx::qt
