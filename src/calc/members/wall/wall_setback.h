#pragma once
// A wall between set-back columns leans: its top line (the set-back node
// positions of its floor) differs from its bottom line (the matching nodes of
// the floor below). Its height becomes the slanted height above the columns'
// upright rise and its length the height-weighted mean of the bottom and top
// lengths (WallBottomLength keeps the bottom line's clear length).

namespace vorn {

void SetbackWall_Adjust();

}  // namespace vorn
