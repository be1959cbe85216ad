#pragma once
// The member-kind labels of the report pages: by calculation kind (level-1
// and level-2 pages, with the sub-kind labels of girders and slabs) and by
// total kind (level-3 and level-4 pages). With IsGBSeperate 0 the girder
// kinds read "地中梁", "＊＊＊", "梁", "＊＊＊".

#include <cstdint>
#include <string>

#include "results/totals/total_kind.h"

namespace vorn {

// CalcKindLabels: 基礎, 基礎柱, 柱, 梁, 耐圧版, 床, 壁, 階段 and the three misc names.
std::string CalcKindLabel(std::int32_t section);
// The label of a sub-kind on the level-2 pages: girders 地中大梁, 地中小梁, 大梁,
// 小梁 (when `renameGirders` and IsGBSeperate is 0 the replacements), slabs 床
// and 土間スラブ, the kind's own label otherwise.
std::string CalcSubKindLabel(std::int32_t section, std::int32_t subKind, bool renameGirders);
// TotalKindLabels[kind], with the girder replacements when IsGBSeperate is 0.
std::string TotalKindLabel(TotalKind kind);

}  // namespace vorn
