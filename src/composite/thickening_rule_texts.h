#pragma once
// The number texts of the beam-thickening rules (梁打増補強要領) that the
// rules window takes as typed and the calculation reads: the name the
// messages give each, and what each may hold. The rules window refuses on
// its close what the calculation would refuse, naming the same field.

#include <string>

namespace vorn {

enum class TThickeningText {
  MinThick,     // mm of thickening from which its bars are counted
  WidthLimit,   // beam width, mm, up to which CountNarrow applies
  CountNarrow,  // 肩筋, beams up to that width
  CountWide,    // 肩筋, wider beams
  CutAnchorD,   // 打増し部が切れた場合の定着, bar diameters
  CutAnchorM,   // the same, metres ("a": the thickness)
  OneDirTopD,   // 副帯筋, one direction, top or bottom
  OneDirTopM,
  OneDirSideD,  // 副帯筋, one direction, side
  OneDirSideM,
  TwoDirD1,     // 副帯筋, two directions
  TwoDirD2,
  TwoDirM,      // ("a", "b": the thicknesses)
  WidePitch,    // 肩筋 of a wide beam, mm ("@" before it)
};

// Where the user sets the rules, as the calculation's messages name it.
inline constexpr char kThickeningRulesWindow[] = "複合部材の一般仕様書（梁打増補強要領）";

// The field's name in messages.
const char* ThickeningTextName(TThickeningText field);

// What is wrong with `text` for a field of CutAnchorD ... WidePitch (the
// others the window checks as they are left, with their ranges), naming it;
// empty when the text can be taken: a number (a whole one for the pitch; an
// empty text is 0), "a" (or "b") where the rule takes a thickness, "@"
// before the pitch.
std::string ThickeningTextProblem(TThickeningText field, const std::string& text);

}  // namespace vorn
