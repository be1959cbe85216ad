/*
 * Maps a section kind to its display name and its level code; the versions without a parameter
 * take the kind from the running CalcSection. An unknown kind gives an empty name and code 0
 * instead of an error.
 */
#include "calc/core/member_kind_names.h"

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"

namespace vorn {

std::string MemberKindNameOf(std::int32_t kind) {
  switch (kind) {
    case skFooting: return "基礎";
    case skPedestal: return "基礎柱";
    case skColumn: return "柱";
    case skGirder: return "梁";
    case skRPlate: return "耐圧版";
    case skSlab: return "スラブ";
    case skWall: return "壁";
    case skStair: return "階段";
    case skZatsu1:
    case skZatsu2:
    // The three misc kinds must stay consecutive, as they index ZatsuNames 0..2.
    case skZatsu3: return ZatsuNames[kind - skZatsu1].str();
    default: return "";
  }
}

// Pedestal and column share code 2, which shifts the later kinds down by one.
std::int32_t LevelKindCodeOf(std::int32_t kind) {
  switch (kind) {
    case skFooting: return 1;
    case skPedestal: return 2;
    case skColumn: return 2;
    default: return IsSectionKind(kind) ? kind - 1 : 0;  // girder 3 .. misc part 3 10
  }
}

std::string MemberKindName() { return MemberKindNameOf(CalcWork().CalcSection); }

std::int32_t LevelKindCode() { return LevelKindCodeOf(CalcWork().CalcSection); }

}  // namespace vorn
