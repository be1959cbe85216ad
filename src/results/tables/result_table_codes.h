#pragma once
// The codes held in the key fields of the result tables (result_table_layouts.h).

namespace vorn {

// 集計ﾚﾍﾞﾙ of ﾚﾍﾞﾙ2.DB.
enum TResultLevel : int {
  kLevelMemberRow = 2,   // one member of one floor and member kind
  kLevelFloorKind = 3,   // the total of one floor and member kind
  kLevelTotal = 4,       // a member kind over all floors, a floor over all kinds, the grand total
};

// 部材区分 or 階区分 of a total row: all member kinds, all floors. Level-4 rows
// carry it in Ｎｏ as well, which keeps the grand-total row above the range
// end (4, 99999, 9999, 9999, 9999) of the level-4 pages.
constexpr int kAllCode = 99999;

// 部材区分 of ﾚﾍﾞﾙ2.DB: the column of the print dialog's selection grid.
enum TResultKind : int {
  kKindFooting = 1,            // 基礎
  kKindPedestal = 2,           // 基礎柱
  kKindMatSlab = 3,            // 耐圧版
  kKindFoundationGirder = 4,   // 地中大梁
  kKindFoundationBeam = 5,     // 地中小梁
  kKindColumn = 6,             // 柱
  kKindGirder = 7,             // 大梁
  kKindBeam = 8,               // 小梁
  kKindSlab = 9,               // 床
  kKindSlabOnGrade = 10,       // 土間
  kKindWall = 11,              // 壁
  kKindStair = 12,             // 階段
  kKindZatsu1 = 13,            // miscellaneous parts 1 to 3 (ZatsuNames)
  kKindZatsu2 = 14,
  kKindZatsu3 = 15,
};
constexpr int kResultKindCount = 15;

// 部材区分 of ﾚﾍﾞﾙ1.DB, with the grid columns each stands for: girders and
// beams together (columns 4, 5, 7, 8), slabs together (9, 10); from 7 on a
// code stands for column code + 4.
enum TLevel1Kind : int {
  kLvl1Footing = 1,    // column 1
  kLvl1Pedestal = 2,   // 2
  kLvl1MatSlab = 3,    // 3
  kLvl1Girders = 4,    // 4, 5, 7, 8
  kLvl1Column = 5,     // 6
  kLvl1Slabs = 6,      // 9, 10
  kLvl1Wall = 7,       // 11
  kLvl1Stair = 8,      // 12
  kLvl1Zatsu1 = 9,     // 13
  kLvl1Zatsu2 = 10,    // 14
  kLvl1Zatsu3 = 11,    // 15
};

}  // namespace vorn
