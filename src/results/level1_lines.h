#pragma once
// The level-1 files (the formula lines of every member of one kind on one
// floor) and the choice of lines by item kind that the level-1 pages, the
// level-1 CSV file and the result window share.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/level_records.h"

namespace vorn {

// "F-Level1_" ... "Z3-Level1_" of calculation kinds 1..11; "" otherwise.
const char* Level1Prefix(std::int32_t kind);

// Appends the records of the floor's level-1 file of the kind to the
// workspace's Lvl1List (never empties it first); a missing file adds nothing.
// A file shorter or longer than its count is refused with
// platform::fs::RecordFileError naming it, and nothing is appended.
void Lvl1_FileLoad(std::int32_t floor, std::int32_t kind);

// The same for the long formulas of the members, <K>-Sub_<floor>.vrn, into SubList.
void Sub_FileLoad(std::int32_t floor, std::int32_t kind);

// The item kind (0..12, the entries of CheckListBox2) of an item code; -1 for
// a heading line (code 0) or an unknown code.
int Level1ItemKind(std::int32_t itemCode);

// Whether a line has a quantity to show: a result text other than empty
// and "0.00", or, where `weldsCount`, a pressure-weld text other than empty
// and "0.0". The texts are compared as the calculation stores them (its
// zero is written "0.00", welds "0.0"); the result window, the level-1
// pages and CSV file and the pattern-2 detail pages all ask here.
bool Level1LineNonZero(const TLevel1Rec& rec, bool weldsCount = true);

// The lines to show, in list order: a line with a result other than empty and
// "0.00", or a weld count other than empty and "0.0", whose item kind is
// ticked; a heading line when a chosen line follows it in its block.
std::vector<const TLevel1Rec*> ChosenLevel1Lines(const std::vector<const TLevel1Rec*>& lines, const bool (&ticks)[13]);

}  // namespace vorn
