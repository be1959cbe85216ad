#pragma once
// The cross-floor girder run of a picked line: the same line found on every
// floor (a named line) or on the current floor only (an unnamed one), one
// common origin along it, and per floor the marks of the line's nodes along
// the run (SectionGridMarks), with the set-back split of offset nodes and the
// names of the lines crossing at each node. The section model places its
// parts by these marks.

#include <cstdint>

#include "composite/complex_model.h"

namespace vorn {

// Rebuilds SectionGridMarks for the line of HoverAux on CurFloor and sets
// SectionAllFloors, RunLineName and RunRefFloor.
void BuildGirderRun(TComplexModel& m);

// Whether a segment record of a floor belongs to the picked line: by name
// when the line has one, else by its line id.
bool BelongsToRun(const TComplexModel& m, const TComplexGLRec& record);

}  // namespace vorn
