#pragma once
// The member kind a slab step works for. Slabs and mat slabs go through the
// same steps; each step takes from here what belongs to the kind: its
// regions on the plan, its list and companion list, its specification page
// and part.

#include <cstdint>
#include <string_view>

#include "calc/core/record_list.h"
#include "calc/core/slab_edge_link_record.h"
#include "calc/core/section_kind.h"
#include "lists/slab_list_records.h"
#include "plan/model/fsz_records.h"

namespace vorn {

class TCalcWorkspace;

struct TSlabSide {
  std::int32_t Section;  // skRPlate or skSlab

  // The kind's regions of the floor as the run loaded them.
  TRecordList<TFszSlabRec>& Regions(TCalcWorkspace& ws, std::int32_t floor) const;
  // The kind's edge-link records of the floor, one per plan segment.
  TRecordList<TSlabEdgeLinkRec>& EdgeLinks(TCalcWorkspace& ws, std::int32_t floor) const;
  // The outer-end flag of plan segment s of the floor for the kind.
  bool OuterEnd(TCalcWorkspace& ws, std::int32_t floor, std::int32_t s) const;
  // The kind's list entries and their companions (same index).
  TRecordList<TSlabLstRec>& List(TCalcWorkspace& ws) const;
  TRecordList<TVoidSlabLstRec>& Companions(TCalcWorkspace& ws) const;
  // Specification page and part (1-based part numbers of the type record)
  // of a member of that name: slabs on grade (names beginning "D" or "d")
  // use the 土間 page and part.
  std::int32_t ShiyoPage(std::string_view name) const;
  std::int32_t ShiyoPart(std::string_view name) const;
};

inline constexpr TSlabSide kSlabSide{skSlab};
inline constexpr TSlabSide kRPlateSide{skRPlate};

// Slab names beginning "D" or "d" are slabs on grade (土間).
bool IsSlabOnGrade(std::string_view name);

}  // namespace vorn
