#pragma once
// The level-3 and level-4 total tables: program-wide, one object of string[30]
// cells (about 19 MB) allocated on first use and kept for the program's life.
// Lvl_TotalAll rebuilds them from the level-2 files of the work folder; the
// pattern-2 preparation of the result window fills the same tables in report
// order. The tables say which kind order filled them, and a reader states the
// order it expects, so rows are never labelled by the wrong kind.
//
// Index conventions, as the level files count: concrete and formwork items
// 0..99, bar rows 1..100, weld items 1..57, earthwork items 0..9, extra
// sub-base items 4..10, floors 1..100, kinds 0..14 (TotalKind). Slots below
// the first index exist and are never written.

#include <cstdint>

#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "results/totals/total_kind.h"
#include "results/totals/total_text.h"

namespace vorn {

inline constexpr int kTotalFloors = kCalcMaxFloors;       // floors 1..100
inline constexpr int kExtraFirst = 4;                     // extra items 4..10
inline constexpr int kExtraLast = 10;

// Which kind order the rows of the tables follow.
enum class TTotalsOrder {
  Calculation,  // TotalKind 0..14, as Lvl_TotalAll fills them
  Report,       // the pattern-2 report order
};

// The cells of every kind and item: one floor's level-3 totals, or the
// level-4 totals by kind over all floors.
struct TKindItemTotals {
  TTotalCell Con[kTotalKindCount][kKindCount];
  TTotalCell Kata[kTotalKindCount][kKindCount];
  TTotalCell ReBar[kTotalKindCount][kBarRowCount + 1];
  TTotalCell Weld[kTotalKindCount][kWeldCount + 1];
  TTotalCell Earth[kEarthCount][kTotalKindCount];
  TTotalCell Extra[kExtraLast + 1][kTotalKindCount];
};
using TLevel4BuiTotal = TKindItemTotals;

struct TLevel4KaiTotal {
  TTotalCell Con[kTotalFloors + 1][kKindCount];
  TTotalCell Kata[kTotalFloors + 1][kKindCount];
  TTotalCell ReBar[kTotalFloors + 1][kBarRowCount + 1];
  TTotalCell ReBarT[kTotalFloors + 1][kBarRowCount + 1];
  TTotalCell Weld[kTotalFloors + 1][kWeldCount + 1];
  TTotalCell Earth[kEarthCount][kTotalFloors + 1];
  TTotalCell Extra[kExtraLast + 1][kTotalFloors + 1];
};

template <int N>
struct TLevelSums {
  TTotalCell Con[N];
  TTotalCell Kata[N];
  TTotalCell ReBar[N];
  TTotalCell Weld[N];
};

struct TLevel3KindFloorSum {
  TTotalCell Con[kTotalKindCount][kTotalFloors + 1];
  TTotalCell Kata[kTotalKindCount][kTotalFloors + 1];
  TTotalCell ReBar[kTotalKindCount][kTotalFloors + 1];
  TTotalCell Weld[kTotalKindCount][kTotalFloors + 1];
};

struct TLevel4ItemTotal {
  TTotalCell Con[kKindCount];
  TTotalCell Kata[kKindCount];
  TTotalCell ReBarQty[kBarRowCount + 1];
  TTotalCell ReBarKg[kBarRowCount + 1];
  TTotalCell ReBarT[kBarRowCount + 1];
  TTotalCell ReBarLossT[kBarRowCount + 1];
  TTotalCell ReBarLossKg[kBarRowCount + 1];
  TTotalCell Weld[kWeldCount + 1];
};

struct TLevel4GrandSum {
  TTotalCell Con;
  TTotalCell Kata;
  TTotalCell ReBarKg;
  TTotalCell ReBarNetKg;
  TTotalCell ReBarT;
  TTotalCell ReBarLossT;
  TTotalCell ReBarLossKg;
  TTotalCell Weld;
  TTotalCell ConLower;  // kinds 0..4
  TTotalCell ConUpper;  // kinds 5..13 (misc part 3 is in neither)
  TTotalCell Extra[kExtraLast + 1];
  TTotalCell Earth[kEarthCount];
};

// The level-3 cells of one floor, every kind. The level-3 tables lie floor
// after floor: the floors a project has are one stretch of memory, and a run
// leaves the rest of the 100 floors untouched.
using TLevel3Floor = TKindItemTotals;

// A level-3 table indexed [kind][floor][item] over the floors' cells; `Field`
// is the table within a floor. [kind][floor] is the floor's row of items.
template <class Floor, auto Field>
class TKindFloorItems {
 public:
  explicit TKindFloorItems(Floor* floors) : floors_(floors) {}
  class TKind {
   public:
    TKind(Floor* floors, int kind) : floors_(floors), kind_(kind) {}
    auto& operator[](int floor) const { return (floors_[floor].*Field)[kind_]; }

   private:
    Floor* floors_;
    int kind_;
  };
  TKind operator[](int kind) const { return TKind(floors_, kind); }

 private:
  Floor* floors_;
};

// A level-3 table indexed [item][kind][floor] over the floors' cells.
template <class Floor, auto Field>
class TItemKindFloors {
 public:
  explicit TItemKindFloors(Floor* floors) : floors_(floors) {}
  class TKinds {
   public:
    class TFloors {
     public:
      TFloors(Floor* floors, int item, int kind) : floors_(floors), item_(item), kind_(kind) {}
      auto& operator[](int floor) const { return (floors_[floor].*Field)[item_][kind_]; }

     private:
      Floor* floors_;
      int item_;
      int kind_;
    };
    TKinds(Floor* floors, int item) : floors_(floors), item_(item) {}
    TFloors operator[](int kind) const { return TFloors(floors_, item_, kind); }

   private:
    Floor* floors_;
    int item_;
  };
  TKinds operator[](int item) const { return TKinds(floors_, item); }

 private:
  Floor* floors_;
};


struct TLevelTotals {
  // Level 3: per kind, floor and item, kept floor by floor.
  TLevel3Floor Lvl3Floors[kTotalFloors + 1];
  // [kind][floor][item]
  auto Lvl3ConTotal() { return TKindFloorItems<TLevel3Floor, &TLevel3Floor::Con>(Lvl3Floors); }
  auto Lvl3KataTotal() { return TKindFloorItems<TLevel3Floor, &TLevel3Floor::Kata>(Lvl3Floors); }
  auto Lvl3ReBarTotal() { return TKindFloorItems<TLevel3Floor, &TLevel3Floor::ReBar>(Lvl3Floors); }
  auto Lvl3WeldTotal() { return TKindFloorItems<TLevel3Floor, &TLevel3Floor::Weld>(Lvl3Floors); }
  // [item][kind][floor]
  auto Lvl3EarthTotal() { return TItemKindFloors<TLevel3Floor, &TLevel3Floor::Earth>(Lvl3Floors); }
  auto Lvl3ExtraTotal() { return TItemKindFloors<TLevel3Floor, &TLevel3Floor::Extra>(Lvl3Floors); }
  auto Lvl3ConTotal() const { return TKindFloorItems<const TLevel3Floor, &TLevel3Floor::Con>(Lvl3Floors); }
  auto Lvl3KataTotal() const { return TKindFloorItems<const TLevel3Floor, &TLevel3Floor::Kata>(Lvl3Floors); }
  auto Lvl3ReBarTotal() const { return TKindFloorItems<const TLevel3Floor, &TLevel3Floor::ReBar>(Lvl3Floors); }
  auto Lvl3WeldTotal() const { return TKindFloorItems<const TLevel3Floor, &TLevel3Floor::Weld>(Lvl3Floors); }
  auto Lvl3EarthTotal() const { return TItemKindFloors<const TLevel3Floor, &TLevel3Floor::Earth>(Lvl3Floors); }
  auto Lvl3ExtraTotal() const { return TItemKindFloors<const TLevel3Floor, &TLevel3Floor::Extra>(Lvl3Floors); }
  // Level 4.
  TLevel4BuiTotal Lvl4BuiTotal;
  TLevel4KaiTotal Lvl4KaiTotal;
  TLevelSums<kTotalKindCount> Lvl4KindSum;
  TLevelSums<kTotalFloors + 1> Lvl4FloorSum;
  TLevel3KindFloorSum Lvl3KindFloorSum;
  TLevel4ItemTotal Lvl4ItemTotal;
  TLevel4GrandSum Lvl4GrandSum;
  // Number of Lvl4GrandSum.Extra values that are not zero (EarthExtra_Count).
  std::int32_t EarthExtraCount = 0;

  // The kind order of the rows; a reader calls RequireOrder with the order it
  // labels its rows by, and a mismatch throws std::logic_error.
  TTotalsOrder Order = TTotalsOrder::Calculation;
  void RequireOrder(TTotalsOrder expected) const;
};

// The one program-wide instance.
TLevelTotals& LevelTotals();

// Resets every cell of every table (all floors) to "0.00" ("0.0" for welds)
// and EarthExtraCount to 0.
void ResetAllTotals();

}  // namespace vorn
