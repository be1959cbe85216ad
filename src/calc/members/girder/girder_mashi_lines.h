#pragma once
// The concrete and formwork of the girder's thickened parts: for the
// thickening in slot q of GirderMashiIdx, additional concrete and formwork
// line 10 + q of CurCalcLine (lines 0..9 are the member list's own), and the
// underside of a side thickening as a bottom-formwork record.

namespace vorn {

// "打増部ｺﾝｸﾘｰﾄ" of every thickening whose concrete is computed.
void GirderMashiConcrete();
// "打増部型枠" of every thickening whose formwork is computed: both faces of
// a top or bottom layer, the underside of a side layer (none under a
// foundation girder), the underside also as a GsokoKata record.
void GirderMashiFormwork();

}  // namespace vorn
