#pragma once
// Typing into the size grid's box "edInp" and the bar grid's box "edIron1":
// Enter checks the text, stores it in the entry being edited, writes the
// cell, fills the neighbours that follow from it and moves on; the arrows
// move; Space flips a count cell between 本 and @. And the two questions
// asked when the grids take the focus (a wall's layers, a slab's mesh).

#include <cstdint>
#include <string>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// `key` is the virtual key (Enter 13, Space 32, arrows 37..40), `text` the
// box's text. True when the key was used (the box must not see it).
bool SizeCellKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text);
bool BarCellKeyDown(TMemberLists& m, TListView& view, int key, const std::string& text);

// What Enter stores from the box, without moving on: the boxes left another
// way (Tab, a click) store through these. False when the text is refused
// (told; the box shows what the cell keeps, or "0" for a size).
bool StoreSizeCell(TMemberLists& m, TListView& view, const std::string& text);
bool StoreBarCell(TMemberLists& m, TListView& view, const std::string& text);

// The size grid takes the focus: on the wall page a named wall without top
// thickness is asked "ダブル配筋ですか？"; then the editing starts at (1, 1).
void SizeGridEntered(TMemberLists& m, TListView& view);
// The bar grid takes the focus: a slab without any bar is asked
// "モチアミ配筋ですか？" (a void slab is no mesh, unasked).
void BarGridEntered(TMemberLists& m, TListView& view);

}  // namespace vorn
