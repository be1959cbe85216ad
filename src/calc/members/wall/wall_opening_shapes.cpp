/*
 * Turns an opening's name and position into a shape, sizes and an area, all left in the shared
 * wall work for the caller to read. A name with "*" is parsed as a width and height; another name
 * is searched in the opening table. The area calculation runs that lookup itself, so each call
 * replaces the opening in hand, and results needed later must be copied out before the next one.
 */
#include "calc/members/wall/wall_opening_shapes.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/core/calc_text.h"
#include "calc/core/opening_cache.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_lookups.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kPi = 3.14159265358979323846264338327950288L;

float Number(std::string_view text) {
  long double v = 0;
  return ParseNumber(text, v) ? static_cast<float>(v) : 0.0f;
}

bool HasLetter(std::string_view s, char c) { return FindLetterAnyCase(s, c) != std::string_view::npos; }

// The last `count` characters of the name (never half a double-byte one).
std::size_t SuffixStart(std::string_view name, std::int32_t count) {
  // Collects where each character begins, so that counting from the end steps over whole
  // double-byte characters. A count of 0 gives an empty suffix, one beyond the name's length the
  // whole name.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); i += platform::text::CharLength(name, i)) starts.push_back(i);
  if (count <= 0) return name.size();
  if (static_cast<std::size_t>(count) >= starts.size()) return 0;
  return starts[starts.size() - static_cast<std::size_t>(count)];
}

}  // namespace

std::string OpeningSuffix(std::string_view name, std::int32_t count) {
  return std::string(name.substr(SuffixStart(name, count)));
}

void OpeningType_Lookup(std::string_view nameIn, std::int32_t position) {
  TWallWork& w = WallWork();
  TCalcWorkspace& ws = CalcWork();
  std::string name(nameIn);
  w.OpeningA = w.OpeningB = w.OpeningC = w.OpeningD = w.OpeningE = w.OpeningExtraH = 0;
  std::string suffix;
  if (position > 99) {
    // For "W1G2" at position 205 the hundreds give 2 characters: the suffix is "G2" and the name
    // searched is "W1".
    const std::size_t at = SuffixStart(name, position / 100);
    suffix = name.substr(at);
    name.erase(at);
    w.OpeningExtraH = GirderDepth_Of(suffix);
  }
  w.CurOpeningName = name;
  const std::size_t star = platform::text::FindChar(name, '*');
  if (star == std::string::npos) {
    if (!ws.OpeningCache) return;
    for (const TCalcTategRec& t : ws.OpeningCache->OpeningLst) {
      // Name and suffix must both match, so an opening without a suffix finds only records whose
      // WallGroup is empty.
      if (t.Name.view() != name || t.WallGroup.view() != suffix) continue;
      w.OpeningShape = t.Shape.empty() ? 1 : static_cast<std::int32_t>(Number(t.Shape.view()));
      float* sizes[5] = {&w.OpeningA, &w.OpeningB, &w.OpeningC, &w.OpeningD, &w.OpeningE};
      for (int k = 0; k < 5; ++k) *sizes[k] = Number(t.Sizes[k].view());
      w.OpeningSourceKind = static_cast<std::int32_t>(Number(t.Hokyo.view()));
      return;
    }
    return;
  }
  std::string width = name.substr(0, star), height = name.substr(star + 1);
  w.OpeningShape = 1;
  w.OpeningSourceKind = 2;
  for (std::size_t p = width.find("8888"); p != std::string::npos; p = width.find("8888")) width.replace(p, 4, "w");
  bool swap = false;
  if (HasLetter(width, 'W')) {
    width = N3(ws.MemberLength);
    w.OpeningSourceKind = 4;
  } else if (HasLetter(width, 'H')) {
    width = N3(ws.WallHeight);
    w.OpeningSourceKind = 3;
    swap = true;
  }
  // The height part is tested second, so its letter decides the source kind when both parts hold
  // one: "W*H" ends as 3.
  if (HasLetter(height, 'W')) {
    height = N3(ws.MemberLength);
    swap = true;
    w.OpeningSourceKind = 4;
  } else if (HasLetter(height, 'H')) {
    height = N3(ws.WallHeight);
    w.OpeningSourceKind = 3;
  }
  // A letter in the other part's place turns the sizes round: "H*2.0" becomes width 2.0 and the
  // wall's height. "H*W" sets the flag twice but is swapped once, ending with the run's length as
  // width.
  if (swap) std::swap(width, height);
  w.OpeningA = Number(width);
  w.OpeningB = Number(height);
}

float OpeningArea_Calc(std::string_view name, std::int32_t position) {
  TWallWork& w = WallWork();
  w.OpeningFormulaText.clear();
  OpeningType_Lookup(name, position);
  if (platform::text::FindChar(w.CurOpeningName.view(), '*') == std::string_view::npos)
    w.OpeningFormulaText = w.CurOpeningName.str();
  const ld a = w.OpeningA, b = w.OpeningB, c = w.OpeningC, d = w.OpeningD, x = w.OpeningExtraH;
  const ld bx = b + x;
  std::string& t = w.OpeningFormulaText;
  ld area = 0;
  const std::int32_t shape = w.OpeningShape;
  if (shape >= 1 && shape <= 9) {
    // C * D is the notch cut from the rectangle: with A 2, B 1.5, C 0.5 and D 0.4 the area is 3.0
    // - 0.2 = 2.8.
    area = a * bx - R3(c * d);
    t += "?(" + N3(a) + "*" + N3(bx);
    if (std::fabs(c * d) > 0.001L) t += "-" + N3(c * d);
    t += ")";
  } else if (shape == 10 || shape == 12) {
    area = a * bx - R3((b - d) * c);
    t += "?(" + N3(a) + "*" + N3(bx) + "-" + N3((b - d) * c) + ")";
  } else if (shape == 11 || shape == 13) {
    area = a * bx - R3((a - c) * d);
    t += "?(" + N3(a) + "*" + N3(bx) + "-" + N3((a - c) * d) + ")";
  } else if (shape == 14) {
    const ld rect = bx == 0 ? 0 : a * bx;
    ld seg = 0;
    if (c > 0) {
      const ld half = a / 2;
      // Radius of the circle through the arch, with A as chord and C as rise: A 2 and C 0.5 give
      // (1 + 0.25) / 1 = 1.25. A rise below half the width is less than a semicircle, so the
      // sector loses its triangle (about 0.70 here); a higher one is the full circle less the
      // segment below the chord.
      const ld r = (half * half + c * c) / (2 * c);
      if (half > c && r == c) {
        seg = kPi * r * r / 2;
      } else if (half > c) {
        const ld th = std::atan(half / (r - c));
        seg = kPi * r * r * th / 3.14159L - (r - c) * a / 2;
      } else if (half < c) {
        const ld th = std::atan(half / (c - r));
        seg = 3.14159L * r * r - (3.14159L * r * r * th / 3.14159L - (c - r) * a / 2);
      } else {
        seg = kPi * c * c / 2;
      }
    }
    area = rect + seg;
    t += "?(" + N3(rect) + "+" + N3(seg) + ")";
  } else if (shape == 15) {
    // A is the radius, so the added girder depth counts over the full diameter 2 * A.
    area = kPi * a * a + 2 * a * x;
    t += "?(" + N3(area) + ")";
  } else if (shape == 16) {
    area = a * b / 2 + a * x;
    t += "?(" + N3(a) + "*" + N3(b) + "/2)";
  }
  return static_cast<float>(area);
}

}  // namespace vorn
