#pragma once
// The drivers of the stair and the three misc parts. They have no lists and
// no plan members of their own: the stair computes only its option entries,
// a misc part also the slabs and walls that earlier slab and wall runs
// assigned to it (the S-/W- misc files of the floor).

namespace vorn {

// Option entries of the floor only; its Buzai file holds the totals with
// them, and it writes no Sub file.
void StairCalcMain();

// The misc files of part k for CalcFloor (S-Level1Z<k>_, S-Sub_Z<k>_,
// W-Level1Z<k>_, W-Sub_Z<k>_, S-Level2Z<k>_, W-Level2Z<k>_; a missing file
// gives nothing), then the common tail with the option entries. A file that
// holds fewer records than its count says is refused with
// platform::fs::RecordFileError naming it.
void Zatsu1CalcMain();
void Zatsu2CalcMain();
void Zatsu3CalcMain();

}  // namespace vorn
