#pragma once
// The main concrete and formwork lines of the girder member in hand, with
// their haunches and the junction with a footing at either end (the girder
// reaches down to a footing a little below it, or the part inside the
// footing is taken off). The formwork also records the bottom formwork of
// ordinary girders (GsokoKataList) and the footing formwork the girder covers
// (GirderJointKata, deducted by the footing pass).

namespace vorn {

void GirderConcrete();
void GirderFormwork();

}  // namespace vorn
