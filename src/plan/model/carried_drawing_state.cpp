/*
 * Copies the values that drawing one plan element leaves in program-wide variables and in the
 * model, puts them back later, and tells whether two such copies are equal. Save and Load both run
 * through Pair, the single list of what is carried, and hand each pair to Carry with the direction
 * swapped. Same does not use that list but names the values itself, so a new value has to be
 * entered in the struct, in Pair and in Same. Static asserts stop the build when the layout that
 * the block copies rely on changes.
 */
#include "plan/model/carried_drawing_state.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "app/program_tables.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/short_names.h"
#include "plan/model/value_copy.h"

namespace vorn {

namespace {


// Values and arrays of numbers, bit for bit (a value that is not a number
// equals itself; 0 and -0 differ).
template <class T>
bool Bits(const T& a, const T& b) {
  // The size is that of the referenced type, so an array is compared over its whole length. Types
  // with padding must not come here, since their padding bytes would be compared too.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameSize(const TColumnSizeResult& a, const TColumnSizeResult& b) {
  return Bits(a.FootSizeX, b.FootSizeX) && Bits(a.FootSizeY, b.FootSizeY) && Bits(a.FootSizeZ, b.FootSizeZ) &&
         a.FootShape == b.FootShape && Bits(a.FootCuts, b.FootCuts) && Bits(a.ColSizeX, b.ColSizeX) &&
         Bits(a.ColSizeY, b.ColSizeY) && Bits(a.ColSizeZ, b.ColSizeZ) && a.ColShape == b.ColShape &&
         a.Found == b.Found && a.HasLevel == b.HasLevel && Bits(a.LookupLevel, b.LookupLevel);
}

bool SameShape(const TNodeShape& a, const TNodeShape& b) {
  return a.Name == b.Name && a.IsColumn == b.IsColumn && SameSize(a.Size, b.Size) && a.FootShape == b.FootShape &&
         a.ColShape == b.ColShape && Bits(a.OffsetX, b.OffsetX) && Bits(a.OffsetY, b.OffsetY) &&
         Bits(a.CentreX, b.CentreX) && Bits(a.CentreY, b.CentreY) && Bits(a.ExportLevel, b.ExportLevel);
}

// The depth is compared by its bits and the rest by value, so two entries with the same
// not-a-number depth still count as equal.
bool SameJunction(const TJunctionEntry& a, const TJunctionEntry& b) {
  return a.Code == b.Code && a.Row == b.Row && a.First == b.First && a.Last == b.Last && a.Mark == b.Mark &&
         a.Kind == b.Kind && a.OrderRow == b.OrderRow && a.Name == b.Name && Bits(a.Depth, b.Depth);
}

bool SameRun(const TMemberRunState& a, const TMemberRunState& b) {
  // The fourteen floats are gathered so that one memcmp settles them. Both arrays must name the
  // same fields in the same order, and a number added to the run state has to be entered in both.
  const float x[] = {a.WidthA, a.WidthB, a.WidthC, a.RunStartWidth, a.GirderLevel, a.Offset, a.Level1,
                     a.Level2, a.ArcCentreX, a.ArcCentreY, a.ArcRadius, a.ArcMidX, a.ArcMidY, a.ArcMidDistance};
  const float y[] = {b.WidthA, b.WidthB, b.WidthC, b.RunStartWidth, b.GirderLevel, b.Offset, b.Level1,
                     b.Level2, b.ArcCentreX, b.ArcCentreY, b.ArcRadius, b.ArcMidX, b.ArcMidY, b.ArcMidDistance};
  // The equal length found here is what lets the loop below index both junction lists with one
  // counter.
  if (!Bits(x, y) || a.Junctions.size() != b.Junctions.size()) return false;
  for (std::size_t i = 0; i < a.Junctions.size(); ++i) {
    if (!SameJunction(a.Junctions[i], b.Junctions[i])) return false;
  }
  return Bits(a.JunctionArcs, b.JunctionArcs);  // all floats
}

bool SameFont(const TLabelFont& a, const TLabelFont& b) {
  return a.Height == b.Height && a.Width == b.Width && a.Escapement == b.Escapement &&
         a.Orientation == b.Orientation && a.Weight == b.Weight && a.Italic == b.Italic &&
         a.Underline == b.Underline && a.StrikeOut == b.StrikeOut && a.CharSet == b.CharSet &&
         a.OutPrecision == b.OutPrecision && a.ClipPrecision == b.ClipPrecision && a.Quality == b.Quality &&
         a.PitchAndFamily == b.PitchAndFamily && a.FaceName == b.FaceName;
}

}  // namespace

namespace {

// Copies one value. The names in it (the node shape's, the junctions', the
// label font's face) are mostly those there already, and the junction list
// mostly empty on both sides: those are told before they are copied (a paint
// keeps its state every few elements, thousands of times).
template <class T>
void Carry(T& to, const T& from) {
  // Fallback for values without an overload of their own; the plain functions below win over this
  // template for the run, the node shape and the label font. Both parameters share one T, so
  // pairing values of different types does not compile.
  CopyValue(to, from);
}

void Carry(TMemberRunState& to, const TMemberRunState& from) {
  // The numbers, WidthA to ArcMidDistance, lie next to each other first.
  static_assert(std::is_standard_layout_v<TMemberRunState> && offsetof(TMemberRunState, WidthA) == 0 &&
                offsetof(TMemberRunState, Junctions) == offsetof(TMemberRunState, ArcMidDistance) + sizeof(float) &&
                sizeof(TMemberRunState) == offsetof(TMemberRunState, Junctions) +
                                               sizeof(std::vector<TJunctionEntry>) + 2 * sizeof(ArcRec),
                "a value added to the run state is copied here");
  // The copy ends right before the junction vector. Its bytes must not be copied, or two vectors
  // would own the same storage.
  std::memcpy(&to.WidthA, &from.WidthA, offsetof(TMemberRunState, Junctions));
  // One filled side is enough to need the assignment: an empty source must also clear junctions
  // left in the target.
  if (!to.Junctions.empty() || !from.Junctions.empty()) to.Junctions = from.Junctions;
  CopyValue(to.JunctionArcs, from.JunctionArcs);
}

void Carry(TNodeShape& to, const TNodeShape& from) {
  // A new field in the node shape breaks the build here until it is copied below; SameShape needs
  // it as well.
  static_assert(kFieldCount<TNodeShape> == 10, "a value added to the node shape is copied here");
  CopyName(to.Name, from.Name);
  to.IsColumn = from.IsColumn;
  to.Size = from.Size;
  to.FootShape = from.FootShape;
  to.ColShape = from.ColShape;
  to.OffsetX = from.OffsetX;
  to.OffsetY = from.OffsetY;
  to.CentreX = from.CentreX;
  to.CentreY = from.CentreY;
  to.ExportLevel = from.ExportLevel;
}

// The label font's numbers, Height to PitchAndFamily, lie before the face name.
constexpr std::size_t kLabelFontNumbers = offsetof(TLabelFont, PitchAndFamily) + 1;
// Proves that the block copy covers the numbers and nothing else: thirteen numbers and the face
// name make fourteen fields, the gap before the string is too small to be more than padding, and
// nothing follows the string.
static_assert(std::is_standard_layout_v<TLabelFont> && kFieldCount<TLabelFont> == 14 &&
                  offsetof(TLabelFont, Height) == 0 &&
                  offsetof(TLabelFont, FaceName) - kLabelFontNumbers < alignof(std::string) &&
                  sizeof(TLabelFont) == offsetof(TLabelFont, FaceName) + sizeof(std::string),
              "a value added to the label font is copied here");

// The block copy stops before the string, which has to be copied as an object.
void Carry(TLabelFont& to, const TLabelFont& from) {
  std::memcpy(&to.Height, &from.Height, kLabelFontNumbers);
  CopyName(to.FaceName, from.FaceName);
}

// Calls f(own copy, program-wide value or model field) for each value.
template <class State, class Model, class F>
void Pair(State& s, Model& m, F f) {
  // State and Model are template parameters because constness changes with the direction: Save
  // passes a const model, Load a const state.
  f(s.Run, MemberRun);
  f(s.Shape, NodeShape);
  f(s.Lookup, LookupLevel);
  f(s.NodeX, NodeOutlineX);
  f(s.NodeY, NodeOutlineY);
  f(s.MemberX, MemberOutlineX);
  f(s.MemberY, MemberOutlineY);
  f(s.FrameX, MemberFrameX);
  f(s.FrameY, MemberFrameY);
  f(s.LabelX, NameLabelX);
  f(s.LabelY, NameLabelY);
  f(s.LabelAngle, NameLabelAngle);
  f(s.Geom, GeomMode);
  f(s.Ext, ExtSegPoints);
  // From here on the values belong to the model passed in, while those above are shared by the
  // whole program.
  f(s.CurPart, m.CurPart);
  f(s.UpperNodeIndex, m.UpperNodeIndex);
  f(s.UpperColumnMode, m.UpperColumnMode);
  f(s.UpperColumnPass, m.UpperColumnPass);
  f(s.StripFootingPass, m.StripFootingPass);
  f(s.LabelFont, m.LabelFont);
}

}  // namespace

void TCarriedDrawingState::Save(const TFszModel& m) {
  // The state's own copy is the target here; Load passes the same two arguments to Carry the other
  // way round.
  Pair(*this, m, [](auto& mine, const auto& value) { Carry(mine, value); });
}

void TCarriedDrawingState::Load(TFszModel& m) const {
  Pair(*this, m, [](const auto& mine, auto& value) { Carry(value, mine); });
}

// Has to cover the same values as Pair: one left out here would let two different states pass for
// equal. The comparison stops at the first difference.
bool TCarriedDrawingState::Same(const TCarriedDrawingState& o) const {
  return SameRun(Run, o.Run) && SameShape(Shape, o.Shape) && Bits(Lookup, o.Lookup) && Bits(NodeX, o.NodeX) &&
         Bits(NodeY, o.NodeY) && Bits(MemberX, o.MemberX) && Bits(MemberY, o.MemberY) && Bits(FrameX, o.FrameX) &&
         Bits(FrameY, o.FrameY) && Bits(LabelX, o.LabelX) && Bits(LabelY, o.LabelY) && LabelAngle == o.LabelAngle &&
         Geom == o.Geom && Bits(Ext, o.Ext) && CurPart == o.CurPart && UpperNodeIndex == o.UpperNodeIndex &&
         UpperColumnMode == o.UpperColumnMode && UpperColumnPass == o.UpperColumnPass &&
         StripFootingPass == o.StripFootingPass && SameFont(LabelFont, o.LabelFont);
}

}  // namespace vorn
