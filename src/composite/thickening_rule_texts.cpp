/*
 * Maps each thickening rule field to the fixed Japanese label that messages show for it, with a
 * (d) or (m) mark where two fields would otherwise share a name.
 */
#include "composite/thickening_rule_texts.h"

namespace vorn {

const char* ThickeningTextName(TThickeningText field) {
  switch (field) {
    case TThickeningText::MinThick: return "鉄筋を計上する打増し厚 (mm)";
    case TThickeningText::WidthLimit: return "肩筋の本数を分ける梁巾 (mm)";
    case TThickeningText::CountNarrow: return "梁巾以下の肩筋の本数";
    case TThickeningText::CountWide: return "梁巾を超える肩筋の本数";
    case TThickeningText::CutAnchorD: return "打増し部が切れた場合の定着(d)";
    case TThickeningText::CutAnchorM: return "打増し部が切れた場合の定着(m)";
    case TThickeningText::OneDirTopD: return "副帯筋 上端（下端）の場合(d)";
    case TThickeningText::OneDirTopM: return "副帯筋 上端（下端）の場合(m)";
    case TThickeningText::OneDirSideD: return "副帯筋 側面の場合(d)";
    case TThickeningText::OneDirSideM: return "副帯筋 側面の場合(m)";
    case TThickeningText::TwoDirD1: return "副帯筋 ２方向の場合(１つ目のd)";
    case TThickeningText::TwoDirD2: return "副帯筋 ２方向の場合(２つ目のd)";
    case TThickeningText::TwoDirM: return "副帯筋 ２方向の場合(m)";
    case TThickeningText::WidePitch: return "梁巾を超える場合の肩筋のピッチ";
  }
  // Reached only by a value that is none of the enumerators; without a default case the compiler
  // can warn when a new one has no label.
  return "";
}

}  // namespace vorn
