// The section's element rectangles: the run walk, girder depths and the
// corner points of columns, girders, walls and wall openings in section metres.
#include <algorithm>
#include <cmath>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "openings/cell_numbers.h"
#include "plan/editor/vertical_section.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;
using ld = long double;

namespace {

// Levels and heights above this count as not set.
constexpr float kNotSetAbove = 9000.0f;
// Half the column drawn at a named node.
constexpr float kColumnHalf = 0.25f;

bool RowSlot(std::int32_t row) { return row >= 0 && row < kFszLineCapacity; }
// A row out of range has no members, so callers need no check of their own before comparing a
// segment with the count.
std::int32_t MemberCount(const TFszModel& m, std::int32_t row) {
  return RowSlot(row) ? std::clamp<std::int32_t>(m.GBWMemberNum[row], 0, kFszSegmentCapacity) : 0;
}
bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }

// An unset level counts as no offset, which leaves the girder end at story height.
float OrZero(float v) { return v > kNotSetAbove ? 0.0f : v; }

// The number a size text holds; false for anything else.
bool Number(const std::string& s, float& v) {
  long double x = 0;
  if (!TryTextToFloat(s, x)) return false;
  v = static_cast<float>(x);
  return true;
}

// The text with its first `c` replaced by `by` (a character of its own).
std::string ReplaceFirst(const std::string& s, char c, const std::string& by) {
  const std::size_t p = text::FindChar(s, c);
  return p == std::string::npos ? s : s.substr(0, p) + by + s.substr(p + 1);
}

}  // namespace

// A name with a star is read as width*height, where W and H stand for the wall's length and
// height. A name without one is looked up in OpeningCache, and its shape decides how the sizes
// combine.
TOpeningSize OpeningSize(const TFszModel& m, std::string name, float lw, float hw, float ds) {
  TOpeningSize size;
  // The height factor may be written first: "H*0.9" becomes "0.9*H", so the part before the star
  // is the width again. The search uses an upper-case copy, the cut is made in the name itself,
  // and anything before the H is dropped.
  const std::size_t hStar = FindText(text::UpperAscii(name), "H*");
  if (hStar != std::string::npos) name = name.substr(hStar + 2) + "*H";
  const std::size_t star = text::FindChar(name, '*');
  if (star != std::string::npos) {
    name = ReplaceFirst(name, 'W', Num_Str2(lw));
    name = ReplaceFirst(name, 'H', Num_Str2(hw));
    // The star is looked for again because replacing W or H may have changed the length of the
    // text before it.
    const std::size_t at = text::FindChar(name, '*');
    float w = 0, h = 0;
    // A size that is not a number leaves the opening unsized.
    if (Number(name.substr(0, at), w) && Number(name.substr(at + 1), h)) size = {w, h};
    return size;
  }
  for (const TTategRec& t : m.OpeningCache) {
    if (TrimBlanks(t.Name.str()) != name) continue;
    std::int32_t shape = 0;
    float a = 0, b = 0, c = 0;
    // The first entry with the name settles the result: if its shape or a needed size is not a
    // number, the search ends unsized and later entries are not tried.
    if (!TryTextToInt(TrimBlanks(t.Shape.str()), shape) || !Number(t.Sizes[0].str(), a)) return size;
    // Shape 15 needs only its first size and is square: 0.6 gives 1.2 by 1.2.
    if (shape == 15) return {2 * a, 2 * a};
    if (!Number(t.Sizes[1].str(), b)) return size;
    // Shape 14 adds its third size to the height and leaves ds out; the shapes handled after it
    // add ds instead. Sizes 0.9 and 2.0 with ds 0.6 give 0.9 by 2.6.
    if (shape == 14) {
      if (!Number(t.Sizes[2].str(), c)) return size;
      return {a, static_cast<float>(static_cast<ld>(b) + c)};
    }
    return {a, static_cast<float>(static_cast<ld>(b) + ds)};
  }
  return size;
}

// A girder without a size entry gets a depth of 0.6, so it still has a rectangle to draw.
float SectionGirderDepth(const TFszModel& m, const std::string& name) {
  const TGirderSizeResult g = GetFszGirderSize(m, name);
  return g.Found ? g.DepthB : 0.6f;
}

// A run is packed as first * 1000 + last: segments 2 to 5 give 2005, segment 4 alone gives 4004.
// Callers unpack it with / 1000 and % 1000, which holds only while segment numbers stay below
// 1000.
std::int32_t FindSectionRun(const TFszModel& m, std::int32_t kind, std::int32_t row, std::int32_t seg) {
  const std::int32_t alone = seg * 1000 + seg;
  if (seg < 0 || seg >= MemberCount(m, row)) return alone;
  const bool walls = kind == kSectionWalls;
  const std::int32_t run = FindGBWRun(m, walls ? kPartWalls : kPartGirders, row, seg);
  const TFszGBWRec& first = m.GBW[row][run / 1000];
  const TFszGBWRec& last = m.GBW[row][run % 1000];
  // A run that begins with a deleted segment is returned as found, without the test of its end
  // nodes.
  if (first.Kind == kItemDeleted) return run;
  // Each end is judged by its own segment: the start by the kind of the first, the end by the kind
  // of the last, as a run may begin straight and end in an arc. Walls and girders have separate
  // node words for this.
  const bool arc = first.Kind == kItemArc;
  const std::int32_t st = arc ? (walls ? first.WArcStNode : first.ArcStNode) : (walls ? first.StColumnW : first.StColumn);
  const std::int32_t ed = last.Kind == kItemArc ? (walls ? last.WArcEdNode : last.ArcEdNode)
                                                : (walls ? last.EdColumnW : last.EdColumn);
  // A malformed row (the run has no start or no end word) gives the segment alone.
  if (st < 0 || ed < 0) return alone;
  return run;
}

// A floor number outside 0 to 299 gives height 0 instead of reading past the table.
float TSectionView::StoryHeight() const {
  return CurFloor >= 0 && CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f;
}

// Adds up the spans before the segment, so a seg equal to the segment count gives the far end of
// the line. With spans 6, 4 and 5, StartOf(2) is 10 and EndOf(2) is 15. It relies on
// SetupSectionView having filled SectionSpans.
float TSectionView::StartOf(std::int32_t seg) const {
  ld x = 0;
  for (std::int32_t k = 0; k < seg && k < kFszSegmentCapacity; ++k) x += st_.SectionSpans[k];
  return static_cast<float>(x);
}

float TSectionView::EndOf(std::int32_t seg) const { return StartOf(seg + 1); }

bool TSectionView::NodeNamed(std::int32_t word) const {
  const std::int32_t i = DecodeNode(word);
  return NodeSlot(i) && !TrimBlanks(m_.Column[i].Name.str()).empty();
}

// Sets the X of the four corners: 0 and 3 at the run's start, 1 and 2 at its end. An end with a
// named node is drawn in by half a column so that the element stops at the column's face: a span
// of 6 between two named nodes runs from 0.25 to 5.75.
void TSectionView::RunX(std::int32_t a, std::int32_t b, TSectionRect& r) const {
  const std::int32_t row = st_.SectionRow;
  float x0 = StartOf(a), x1 = EndOf(b);
  if (RowSlot(row) && a >= 0 && a < kFszSegmentCapacity && NodeNamed(m_.GBW[row][a].StColumn)) x0 += kColumnHalf;
  if (RowSlot(row) && b >= 0 && b < kFszSegmentCapacity && NodeNamed(m_.GBW[row][b].EdColumn)) x1 -= kColumnHalf;
  r.X[0] = r.X[3] = x0;
  r.X[1] = r.X[2] = x1;
}

// The column is centred on the start of segment k; k equal to the segment count puts it at the
// line's end. Its top is the node's BottomLevel if set, otherwise the story height.
TSectionRect TSectionView::SectionColumnRect(std::int32_t node, std::int32_t k) const {
  TSectionRect r;
  const std::int32_t i = DecodeNode(node);
  float top = StoryHeight();
  if (NodeSlot(i) && m_.Column[i].BottomLevel <= kNotSetAbove) top = m_.Column[i].BottomLevel;
  const float x = StartOf(k);
  r.X[0] = r.X[3] = x - kColumnHalf;
  r.X[1] = r.X[2] = x + kColumnHalf;
  r.Y[2] = r.Y[3] = top;
  return r;
}

// Each end takes its own level, so the girder may slope. With story height 3.5, depth 0.6 and
// level -0.1, that end reaches from 2.8 to 3.4. If a or b is out of range, only the X values are
// filled in.
TSectionRect TSectionView::SectionGirderRect(const std::string& name, std::int32_t a, std::int32_t b) const {
  TSectionRect r;
  RunX(a, b, r);
  const std::int32_t row = st_.SectionRow;
  if (!RowSlot(row) || a < 0 || b < 0 || a >= kFszSegmentCapacity || b >= kFszSegmentCapacity) return r;
  const ld h = StoryHeight(), d = SectionGirderDepth(m_, name);
  const ld ls = OrZero(m_.GBW[row][a].TopLevelSt), le = OrZero(m_.GBW[row][b].TopLevelEd);
  r.Y[0] = static_cast<float>(ls + h - d);
  r.Y[1] = static_cast<float>(le + h - d);
  r.Y[2] = static_cast<float>(h + le);
  r.Y[3] = static_cast<float>(h + ls);
  return r;
}

TSectionRect TSectionView::SectionWallRect(std::int32_t a, std::int32_t b) const {
  TSectionRect r;
  RunX(a, b, r);
  const std::int32_t row = st_.SectionRow;
  if (!RowSlot(row) || a < 0 || b < 0 || a >= kFszSegmentCapacity || b >= kFszSegmentCapacity) return r;
  // The girder named on the run's first segment sets the depth taken off at both ends; with no
  // name there is nothing to take off.
  const std::string girder = TrimBlanks(m_.GBW[row][a].Name.str());
  const ld h = StoryHeight(), d = girder.empty() ? 0.0f : GetFszGirderDepth(m_, girder);
  // A wall height that is set is used as it stands. Otherwise the wall ends under the girder,
  // moved by the girder's level if that is set: story height 3.5 and depth 0.6 give 2.9, and a
  // level of 0.2 makes it 3.1.
  auto top = [&](float wall, float level) {
    if (wall <= kNotSetAbove) return wall;
    if (level <= kNotSetAbove) return static_cast<float>(level + h - d);
    return static_cast<float>(h - d);
  };
  r.Y[2] = top(m_.GBW[row][b].WallHeightEd, m_.GBW[row][b].TopLevelEd);
  r.Y[3] = top(m_.GBW[row][a].WallHeightSt, m_.GBW[row][a].TopLevelSt);
  return r;
}

// Gives six corners: 0 to 3 bound the opening, and 3, 2, 5, 4 bound the strip of height ds above
// it. The wall height used for placing is the mean of its two ends.
TSectionRect TSectionView::SectionOpeningRect(std::int32_t a, std::int32_t b, const TFixAllRec& f,
                                              std::string* label, std::string* girder) const {
  const TSectionRect wall = SectionWallRect(a, b);
  const ld lw = static_cast<ld>(wall.X[1]) - wall.X[0];
  const ld hw = ((static_cast<ld>(wall.Y[3]) - wall.Y[0]) + (static_cast<ld>(wall.Y[2]) - wall.Y[1])) / 2;
  const ld x0 = wall.X[0];

  std::string name = TrimBlanks(f.Name.str());
  std::string tail;
  std::int32_t code = f.PosCode;
  float ds = 0;
  // Hundreds in the code tell how many bytes at the end of the name are a girder's name. Code 205
  // with name "D1G1" gives opening "D1", girder "G1" and position 5. The count is limited to the
  // name's length, so the cut cannot go out of range.
  if (code > 99) {
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(code / 100), name.size());
    code %= 100;
    tail = name.substr(name.size() - k);
    name.erase(name.size() - k);
    ds = GetFszGirderDepth(m_, tail);
  }
  if (label) *label = name;
  if (girder) *girder = tail;
  const TOpeningSize size = OpeningSize(m_, name, static_cast<float>(lw), static_cast<float>(hw), ds);
  const ld w = size.W, h = size.H;

  // Distance of the mark from the segment's start along the wall.
  ld t = 0;
  // The distance stays 0 if the segment or its start point is out of range.
  const std::int32_t row = st_.SectionRow;
  if (RowSlot(row) && a >= 0 && a < kFszSegmentCapacity) {
    const TFszLineRec& l = m_.Line[row][a];
    if (NodeSlot(l.StColumn)) {
      const TGridPointRec& p = m_.Points[l.StColumn];
      const ld dx = f.MarkX - (static_cast<ld>(p.X) + p.DX), dy = f.MarkY - (static_cast<ld>(p.Y) + p.DY);
      t = l.Kind == kItemStraight ? std::sqrt(dx * dx + dy * dy) : dx;
    }
  }

  ld u = 0, v = 0;
  // The position code is split in two: this switch gives the height of the opening's centre
  // (bottom, top or middle of the wall), the next one its place along the wall. For a wall 5 by 3
  // and an opening 1 by 2, code 7 gives v = 2 and u = 0.5, so it spans 0 to 1 along the wall and 1
  // to 3 in height. Other codes leave both at 0.
  switch (code) {
    case 1: case 2: case 3: case 10: v = h / 2; break;
    case 7: case 8: case 9: case 12: v = hw - h / 2; break;
    case 4: case 5: case 6: case 11: case 13: case 14: case 15: v = hw / 2; break;
    default: break;
  }
  switch (code) {
    case 10: case 11: case 12: u = lw / 2; break;
    case 1: case 4: case 7: case 13: u = w / 2; break;
    case 3: case 6: case 9: case 15: u = lw - w / 2; break;
    case 2: case 5: case 8: case 14: u = t; break;
    default: break;
  }
  TSectionRect r;
  const ld left = x0 + u - w / 2, right = x0 + u + w / 2;
  r.X[0] = r.X[3] = r.X[4] = static_cast<float>(left);
  r.X[1] = r.X[2] = r.X[5] = static_cast<float>(right);
  r.Y[0] = r.Y[1] = static_cast<float>(v - h / 2);
  // The strip's depth comes off the top of the whole height: h = 2.6 with ds = 0.6 and v = 1.3
  // puts the opening at 0 to 2.0 and the strip at 2.0 to 2.6.
  r.Y[2] = r.Y[3] = static_cast<float>(v + h / 2 - ds);
  r.Y[4] = r.Y[5] = static_cast<float>(v + h / 2);
  return r;
}

}  // namespace vorn
