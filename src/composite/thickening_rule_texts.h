#pragma once
// The number texts of the beam-thickening rules (梁打増補強要領) that the
// rules window takes as typed and the calculation reads, and the name the
// messages of both give each (ThickeningTextProblem, rule_field_checks.h,
// says what each may hold). The calculation links this without anything of
// the windows.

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

}  // namespace vorn
