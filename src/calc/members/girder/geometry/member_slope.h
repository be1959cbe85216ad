#pragma once
// The lengths of one laid-out line member: clear length between the support
// faces, slope factor, member length L along the slope, the length needing
// top formwork (slopes over 3/10), the sloped clear length, the shifts of the
// supports on the next floor and, for girders, the haunch lengths (texts in
// L). Called right after every LineMemberPlacement.

namespace vorn {

void MemberSlopeGeometry();

// Sets MidColumnLen and MidColumnLen2 to 0.
void SlopeRun_Reset();

// The member length of a girder run whose top profile is broken (its
// segments rise and level off, or rise against the run), piece by piece
// along both faces; sets TopFormLength to the steep pieces' mean.
float SlopedLength_Broken();

}  // namespace vorn
