#pragma once
// Operations of the composite-member window on whole lists, without the
// window (it asks the questions first): deleting the mode's records of the
// floor or of the picked member, deleting the thickenings and slits of every
// floor, copying another floor's thickenings onto the current floor with
// their girders found again by place, reloading the placed openings from the
// framing plan's reserve files, and resetting the openings' positions.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"

namespace vorn {

// "ComplexFixFszRsv" + floor + ".vrn": the framing plan's latest openings of a floor.
std::string FixReserveFileName(std::int32_t floor);

// The mode's records of the current floor: mode 1 every thickening (also
// those of girders the plan no longer has) and `workMashi`, mode 2 the
// placed openings, mode 3 the slits. Other modes remove nothing.
void EraseFloorRecords(TComplexModel& m, std::int32_t mode, TMashiconRec& workMashi);
// The mode's records of SelectedMember (slits: of ViewFloor).
void EraseMemberRecords(TComplexModel& m, std::int32_t mode);
// Every floor's thickening file written empty (one set) and every slit
// removed; the thickenings in memory go too. Placed openings stay.
void EraseAllMashiAndSlits(TComplexModel& m);

// Copies the thickenings stored for floor `source` onto CurFloor. Each takes
// the girder of CurFloor that stands where its girder stood (by the two
// floors' place files); without place records of the source floor a
// thickening keeps its index when that names a girder of CurFloor. Those
// without a girder are dropped: their number is returned. The thickenings
// of CurFloor in memory are replaced (those of girders the plan no longer
// has stay hidden and kept).
std::int32_t CopyFloorMashi(TComplexModel& m, std::int32_t source);
// "N個の梁打ち増しがコピーされませんでした".
std::string CopyDropMessage(std::int32_t dropped);

// Replaces the placed openings of CurFloor (or of every floor) with the
// reserve file's; a floor without that file keeps its openings. For every
// floor, the member lists are read again first and the opening sizes
// rebuilt from the opening list, keeping the free sizes. The placed openings
// are then checked and the outlines built.
void ReloadPlacedOpenings(TComplexModel& m, bool allFloors);

// Every placed opening of CurFloor placed anew: its position along the wall
// (+28) := 9999; its level stays.
void ResetOpeningPositions(TComplexModel& m);

}  // namespace vorn
