#pragma once
// The whole-list operations of the composite-member window: 階ﾃﾞｰﾀ抹消 (side
// panel and data table), この壁のみﾃﾞｰﾀ抹消, 全ﾃﾞｰﾀ抹消, 梁増打階コピー,
// 全階壁開口更新 / 壁開口更新 and 開口位置. Each asks first; the lists change
// in memory (edit/data_operations.h) and reach their files with the next
// floor save, except 全ﾃﾞｰﾀ抹消, which writes at once.

namespace vorn {

class Tcomplex;

// Wires the operations' buttons and the floor-copy box.
void InstallComplexOperations(Tcomplex& w);

}  // namespace vorn
