/*
 * Turns model records into the display lines for opening sizes, slits and the current wall, and
 * handles free openings. Numeric texts are parsed leniently for display, with 0 for a failure, but
 * strictly for typed input, where a failure yields a message. A free opening becomes a size record
 * derived from the outline in OpeningTemplate, which is appended to the same FixSizeList that the
 * opening list is drawn from.
 */
#include "composite/opening_slit_texts.h"

#include <algorithm>
#include <cmath>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "composite/section_lookups.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;

namespace {

constexpr float kWholeWallLimit = 8000.0f;  // a size above this is the wall's width or height
constexpr float kShortestListedSlit = 0.01f;

// Text that does not parse counts as 0, so SizeText shows it as stored and SlitListLines leaves
// the slit out.
float ValueOf(std::string_view s) {
  std::optional<double> v = ParseDecimalNumber(s);
  return v ? static_cast<float>(*v) : 0.0f;
}

bool IsPlainRectangle(const TFixSizeRec& size) {
  std::optional<double> v = ParseDecimalNumber(size.ShapeText.view());
  return v && *v == 1.0;
}

// A size text, or `whole` when it stands for the wall's width or height.
std::string SizeText(const ShortString<6>& size, const char* whole) {
  // A stored 8888 is above the limit and shows as W or H, while 2.5 is shown unchanged. The sign
  // is ignored.
  return std::fabs(ValueOf(size.view())) > kWholeWallLimit ? std::string(whole) : size.str();
}

// Maps a negative node number back to its plain one, so -9995 and 5 compare as the same node.
std::int32_t LiveNode(std::int32_t node) { return node < 0 ? node + 10000 : node; }

bool HasLetter(std::string_view part, char upper) {
  const char lower = static_cast<char>(upper - 'A' + 'a');
  return text::FindChar(part, upper) != std::string_view::npos || text::FindChar(part, lower) != std::string_view::npos;
}

// One part of "W*H": the letter gives the full wall size, empty leaves it
// not given, anything else is a number.
bool ReadFreePart(std::string_view part, char letter, float& value, std::string& error) {
  // The letter is tested before the number, so "2W" also means the full wall size and raises no
  // error.
  if (HasLetter(part, letter)) {
    value = kFullWallSize;
    return true;
  }
  if (part.empty()) return true;
  long double v = 0;
  if (!TryTextToFloat(part, v)) {
    error = FloatConversionMessage(std::string(part));
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

// Three decimals cut to 6 bytes: only decimals go for sizes under 100 m.
std::string SizeField(float v) { return text::CutBytes(Num_Str3(v), 6); }

}  // namespace

std::int32_t FindFixSize(const TComplexModel& m, std::string_view name) {
  const auto& sizes = m.Data.FixSizeList;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].SizeName.view() == name) return static_cast<std::int32_t>(i);
  }
  return kNoFixSize;
}

std::string OpeningListLine(const TFixSizeRec& size) {
  std::string line = " " + size.ListName.str();
  const std::string w = SizeText(size.SizeA, "W");
  // A circle shows SizeA alone, as its radius; the other shapes show both sizes.
  if (size.ShapeCode == 15) {
    line += " ( R=" + w + ") ";
  } else {
    line += " (" + w + "x" + SizeText(size.SizeB, "H") + ") ";
  }
  // The marks add up: shape 14 gets the star and then the arch name. A shape text that is not a
  // number gets the star too.
  if (!IsPlainRectangle(size)) line += "☆";
  if (size.ShapeCode == 14) line += "ｱｰﾁ";
  if (size.ShapeCode == 15) line += "円";
  if (size.ShapeCode == 16) line += "三角";
  return line;
}

std::vector<std::string> OpeningListLines(const TComplexModel& m) {
  std::vector<std::string> lines;
  for (const TFixSizeRec& size : m.Data.FixSizeList) lines.push_back(OpeningListLine(size));
  return lines;
}

std::string CrossLineName(const TComplexModel& m, std::int32_t line, std::int32_t node) {
  const std::int32_t n = LiveNode(node);
  for (const TComplexGLRec& g : m.SegmentsOf(m.CurFloor)) {
    // The line's own segments share its nodes and would otherwise answer with the line itself.
    if (g.Row == line || g.LineName.empty()) continue;
    if (LiveNode(g.StColumn) == n || LiveNode(g.EdColumn) == n) return g.LineName.str();
  }
  return {};
}

// The segment argument counts from the line's first segment in the floor's list, not from the
// start of that list. The walks below rely on a line's segments being stored next to each other,
// since they end at the first segment of another Row.
std::string SlitPositionText(const TComplexModel& m, std::int32_t line, std::int32_t segment) {
  const auto& gl = m.SegmentsOf(m.CurFloor);
  std::int64_t first = -1;
  for (std::size_t i = 0; i < gl.size(); ++i) {
    if (gl[i].Row == line) {
      first = static_cast<std::int64_t>(i);
      break;
    }
  }
  std::string name = "**", startName = "++", endName = "++";
  if (first >= 0) {
    if (!gl[static_cast<std::size_t>(first)].LineName.empty()) name = gl[static_cast<std::size_t>(first)].LineName.str();
    const std::int64_t count = static_cast<std::int64_t>(gl.size());
    // With the line's first segment at index 12 and segment 3, the walks begin at index 15.
    const std::int64_t at = first + segment;
    // Walk the line's segments back from the slit's segment for its start,
    // forward for its end.
    for (std::int64_t k = std::min(at, count - 1); k >= first; --k) {
      // An offset beyond the line's last segment can land on another line; the walk then ends at
      // once and the "++" stays.
      if (gl[static_cast<std::size_t>(k)].Row != line) break;
      const std::string cross = CrossLineName(m, line, gl[static_cast<std::size_t>(k)].StColumn);
      if (!cross.empty()) {
        startName = cross;
        break;
      }
    }
    // A negative segment is raised to the line's first here, whereas the backward walk does not
    // run at all for it.
    for (std::int64_t k = std::max(at, first); k < count; ++k) {
      if (gl[static_cast<std::size_t>(k)].Row != line) break;
      const std::string cross = CrossLineName(m, line, gl[static_cast<std::size_t>(k)].EdColumn);
      if (!cross.empty()) {
        endName = cross;
        break;
      }
    }
  }
  return name + "[" + startName + "-" + endName + "]";
}

std::vector<std::string> SlitListLines(const TComplexModel& m) {
  std::vector<std::string> lines;
  // Floors are used from 1 up; floor 0 or one without a slit list gives no lines.
  if (m.CurFloor < 1 || static_cast<std::size_t>(m.CurFloor) >= m.Data.FloorSlits.size()) return lines;
  for (const TRegSlitRec& s : m.Data.FloorSlits[static_cast<std::size_t>(m.CurFloor)]) {
    // "w" and "h" typed in the data table read as the letters the elevation writes.
    const std::string lengthText = text::UpperAscii(s.SlitLengthText.view());
    std::string length;
    if (lengthText == "W") {
      length = "壁幅";
    } else if (lengthText == "H") {
      length = "壁高";
    } else {
      const float v = ValueOf(lengthText);
      // Drops negative lengths and unparsable texts as well, because the latter arrive here as 0.
      if (v <= kShortestListedSlit) continue;
      length = Num_Str2(v) + "m";
    }
    // An odd SlitPosition is labelled horizontal, an even one vertical. The bar pattern is stored
    // from 0 and shown from 1, so 0 reads P1.
    lines.push_back(SlitPositionText(m, s.SlitLineIndex, s.SlitFirstSegment) + " " + s.SlitWallName.str() +
                    (s.SlitPosition % 2 != 0 ? " 横" : " 縦") + " " + length + " " +
                    text::CutBytes(s.SlitTypeName.view(), 4) + " P" + std::to_string(s.SlitBarPattern + 1));
  }
  return lines;
}

std::string WallInfoText(TComplexModel& m) {
  // Has to come before the thickness and layer code are read, so that they belong to CurWallName.
  FindWallSection(m, m.CurWallName);
  std::string line = m.CurWallName + "  T=" + Num_Str0(static_cast<float>(static_cast<long double>(m.WallThickness) * 1000)) + "mm  ";
  if (m.WallLayerCode == 1) line += "シングル";
  if (m.WallLayerCode == 2) line += "ダブル";
  return line;
}

// Splits at the first star. "2*H" gives width 2 and height 8888; "2*" leaves the height at kNotSet
// without an error, so Complete() is false. A bad width returns before the height is read, so
// Error holds the first failure.
TFreeOpeningInput ParseFreeOpeningSize(std::string_view typed) {
  TFreeOpeningInput in;
  const std::size_t star = text::FindChar(typed, '*');
  if (star == std::string_view::npos) return in;
  in.HasStar = true;
  if (!ReadFreePart(typed.substr(0, star), 'W', in.Width, in.Error)) return in;
  ReadFreePart(typed.substr(star + 1), 'H', in.Height, in.Error);
  return in;
}

bool IsFreeOpeningSize(const TFixSizeRec& size) {
  // The sizeof counts the terminating zero, hence the minus 1. Names shorter than the prefix
  // simply compare unequal.
  return size.SizeName.view().substr(0, sizeof kFreeOpeningNamePrefix - 1) == kFreeOpeningNamePrefix;
}

TFixSizeRec FreeOpeningSizeRecord(const TFixSizeRec& outline) {
  // Copying the whole outline keeps its points, box and shape code; just the texts set below
  // differ from it.
  TFixSizeRec r = outline;
  r.ListName = outline.SizeName.view();
  r.ShapeText = "1";
  const float width = static_cast<float>(static_cast<long double>(outline.MaxX) - outline.MinX);
  const float height = static_cast<float>(static_cast<long double>(outline.MaxY) - outline.MinY);
  // An existing "8888" is kept so that the list goes on showing W or H instead of the measured
  // width or height.
  if (outline.SizeA.view() != "8888") r.SizeA = SizeField(width);
  if (outline.SizeB.view() != "8888") r.SizeB = SizeField(height);
  r.SizeC.clear();
  r.SizeD.clear();
  r.SizeE.clear();
  return r;
}

std::string AppendFreeOpeningSize(TComplexModel& m) {
  const TFixSizeRec r = FreeOpeningSizeRecord(m.OpeningTemplate);
  m.Data.FixSizeList.push_back(r);
  // Taken after the push, so it is the index of the record just added.
  m.PlacingOpening = static_cast<std::int32_t>(m.Data.FixSizeList.size()) - 1;
  return OpeningListLine(r);
}

}  // namespace vorn
