#pragma once
// The VE point move of the composite-member window: the VE button, the two
// shift edits, 再指定 and 変更実行 (Tcomplex::Button22Click … MoveVePoints),
// and the selection drawn on the plan (DrawVeSelection).

namespace vorn {

class Tcomplex;

// Wires the VE panel and the plan painting's selection hook.
void InstallComplexVe(Tcomplex& w);

}  // namespace vorn
