/*
 * Converts text, colours and fonts between the CP932 side and Qt. Text passes through UTF-16 in
 * both directions. For a font, MakeQFont has FaceFor pick an IPA face from the requested name,
 * then turns the logical height into device pixels, dividing by CellRatio where that height means
 * the whole cell. QFontMetricsF needs a running application, so EnsureApplication has to come
 * before the font calls.
 */
#include "platform/gfx/qt_bridge.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QTranslator>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::qt {

namespace text = vorn::platform::text;

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  // Qt picks its platform plugin while QApplication is constructed, so the variable has to be set
  // before that.
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to argc and argv for its whole life, hence the statics.
  static int argc = 1;
  static char name[] = "vorn";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // Qt's own dialogs and their buttons (the colour dialog, the standard
  // buttons) speak Japanese, as every other text of the program does.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

QString ToQString(std::string_view cp932) {
  std::u16string u = text::ToUtf16(cp932);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string FromQString(const QString& s) {
  std::u16string u(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
  return text::FromUtf16(u);
}

QColor ToQColor(TColor color) {
  TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string WithoutBlanks(const std::string& name) {
  std::string out;
  const std::string wide = "　";
  for (std::size_t i = 0; i < name.size();) {
    if (name[i] == ' ') {
      ++i;
    } else if (name.compare(i, wide.size(), wide) == 0) {
      i += wide.size();
    } else {
      // Steps by whole characters, so a blank is never matched across the bytes of two neighbours.
      std::size_t n = text::CharLength(name, i);
      out.append(name, i, n);
      i += n;
    }
  }
  return out;
}

}  // namespace

QString FaceFor(const std::string& name, TFontPitch pitch) {
  std::string n = text::UpperAscii(WithoutBlanks(name));
  // With blanks gone and ASCII in capitals, "MS PGothic" becomes "MSPGOTHIC" and counts as
  // proportional, while "MS Gothic" becomes "MSGOTHIC" and does not.
  bool proportional = Contains(n, "Ｐ") || Contains(n, "MSP") || Contains(n, "IPAP") || Contains(n, "UI");
  if (pitch == fpFixed) proportional = false;
  if (Contains(n, "明朝") || Contains(n, "MINCHO"))
    return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
  if (Contains(n, "ゴシック") || Contains(n, "GOTHIC"))
    return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
  if (Contains(n, "COURIER") || Contains(n, "FIXEDSYS") || Contains(n, "TERMINAL"))
    return QStringLiteral("IPAGothic");
  return QStringLiteral("IPAPGothic");
}

namespace {

// Cell height (ascent + descent) per pixel of character height, per face.
double CellRatio(const QFont& base) {
  static std::map<QString, double> cache;
  QString key = base.family() + QString::number(base.weight());
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QFont f(base);
  // Measuring at 1000 pixels keeps rounding in the metrics small against the ratio.
  f.setPixelSize(1000);
  QFontMetricsF fm(f);
  double ratio = (fm.ascent() + fm.descent()) / 1000.0;
  // A face without usable metrics counts as 1.0, so the caller's division cannot blow the size up.
  if (ratio <= 0.1) ratio = 1.0;
  cache[key] = ratio;
  return ratio;
}

}  // namespace

QFont MakeQFont(const TFont& font, double deviceScaleY) {
  QFont f(FaceFor(font.Name, font.Pitch));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.EffectiveWeight(), 1, 1000)));
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  double logical = font.Height == 0 ? 12.0 : std::abs(font.Height);
  double device = logical * std::abs(deviceScaleY);
  // A negative Height is the character height and is used as is; a positive or zero one is the
  // cell height. With scale 2 and a ratio of 1.2, Height 24 gives 48 / 1.2 = 40 pixels, and -24
  // gives 48. Family and weight must be set by now, as they key the ratio.
  if (font.Height > 0 || font.Height == 0) device /= CellRatio(f);
  // Qt rejects a pixel size of zero, so tiny scales stop at 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(device))));
  return f;
}

}  // namespace vorn::platform::gfx::qt
