#pragma once
// TSectionKind: the member kinds a calculation driver runs for.

#include <cstdint>

namespace vorn {

enum TSectionKind : std::int32_t {
  skFooting = 1,   // 基礎
  skPedestal = 2,  // 基礎柱
  skColumn = 3,    // 柱
  skGirder = 4,    // 梁
  skRPlate = 5,    // 耐圧版
  skSlab = 6,      // スラブ
  skWall = 7,      // 壁
  skStair = 8,     // 階段
  skZatsu1 = 9,    // misc parts 1..3
  skZatsu2 = 10,
  skZatsu3 = 11,
};

inline bool IsSectionKind(std::int32_t kind) { return kind >= skFooting && kind <= skZatsu3; }

}  // namespace vorn
