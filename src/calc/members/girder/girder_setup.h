#pragma once
// Set-up of the girder member in hand, before any of its geometry or
// quantities: its plan run, its member-list entry, its specification and what
// stands at its two ends. Called by the girder driver in this order for every
// run; each reads and writes the girder work (and the workspace fields it
// shares) only.

#include <cstdint>
#include <string_view>

namespace vorn {

// Name, place count, plan line and position, end codes and beam-top levels of
// the run GirderRunElem .. GirderRunEndIdx.
void GirderRunContext();

// Sections, bar rows, sub-base, strip footing, switches and kinds from the
// member-list entry of GirderName (floor 1's list for F/f names). False when
// the name is empty or not listed: the member is then not computed (its
// fields would be those of the previous member).
bool GirderListLookup();

// The floor's specification slot of the foundation-girder or the girder part.
std::int32_t GirderSpecSlot(bool foundation);
// The symbol column (指定名称) of that page and slot whose symbol is the
// longest beginning of the girder name; 0 when none is.
std::int32_t GirderSpecColumn(bool foundation, std::int32_t slot, std::string_view girderName);

// Specification slot, symbol column and the ten grade rows of the
// foundation-girder or the girder page.
void GirderSpecLookup();

// Names, kinds, ground and bottom levels of the end nodes and of the columns
// standing above them on the next floor.
void GirderEndNodes();

// The footing or column at each end: base top, sloped height, sub-base
// bottom and formwork kind. An end whose name neither list holds gets no
// junction (FootListed 0) and formwork kind 100.
void GirderEndFootings();

}  // namespace vorn
