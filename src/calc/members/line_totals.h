#pragma once
// A member's finished calculation line into the totals record of its name:
// concrete and formwork by kind (the main line, the list's lines 0..9 and the
// further lines), the earthwork and extra sub-base items, the bars by size
// and the pressure welds. Girders, walls and slabs differ in a few rules,
// which they state in TLineTotalsRules.

#include <cstdint>

#include "calc/core/calc_records.h"
#include "lists/list_add_part.h"

namespace vorn {

enum class TKindQuantity { Concrete, Formwork };

// The order in which the earthwork items (and the extra sub-base items among
// them) are added: it decides which of two faulty texts is reported.
enum class TEarthOrder {
  ItemsThenSubBase,  // items 0..9, then sub-base 4..10
  Slab,              // 捨コン, 捨型枠, ラップル型枠, 地業, sub-base 4..10, ラップル, 根切.. 残土
};

struct TLineTotalsRules {
  // Empty results of the line (main quantities, earthwork and sub-base items,
  // main bars) are written "0.00" into the line itself.
  bool ZeroFill = false;
  // Lines 10 and on hold a kind code as the list's lines do (0: the member's
  // own kind, else kind + 1) instead of the kind itself.
  bool StoredKindCodes = false;
  // Called for a kind outside 0..99 (of a line, the member's own or the kind
  // that takes concrete set apart); it throws, naming the member.
  void (*BadKind)(const TCalcLineRec& line, TBuzaiRec& rec, TKindQuantity quantity, std::int32_t kind) = nullptr;
  TEarthOrder EarthOrder = TEarthOrder::ItemsThenSubBase;
  // Called for a main bar line whose size the bar table does not have and
  // whose quantity is not "0.00"; it throws. None: the line is left out.
  void (*UnknownBarSize)(const TCalcLineRec& line, int barLine) = nullptr;
  // A joint count whose size combination has no weld entry throws the
  // capacity error of the weld table; otherwise it is left out.
  bool RefuseUnknownWeld = false;
};

// Concrete set apart from the main quantity into another kind (walls: the
// part below the first-floor slab level).
struct TSetApart {
  float Volume = 0;  // none when not above 0
  std::int32_t Kind = 0;
};

// Earthwork modes 1 and 2 count no 根切 and 埋戻し on the line (mode 2 neither
// 盛土 nor 残土): those items are emptied, formula, quantity and result.
void ClearUncountedEarth(TCalcLineRec& line, std::int32_t earthMode);

// The main line (kind `ownKind`) and the further lines of one quantity into
// rec's totals by kind; lines 0..9 take the kind of the list's row
// (`listKinds`, 0: the own kind, else kind + 1). The kinds used are written
// back into the line.
void AddKindLines(TCalcLineRec& line, TBuzaiRec& rec, TKindQuantity quantity,
                  const std::int32_t (&listKinds)[kAddPartRows], std::int32_t ownKind,
                  const TLineTotalsRules& rules, const TSetApart& apart = {});

// The earthwork items and extra sub-base items of the line into rec.
void AddEarthLines(TCalcLineRec& line, TBuzaiRec& rec, const TLineTotalsRules& rules);

// The main bar lines and (with `addedLines`) the added bar lines by size,
// then the joint counts of the added and the main lines by size combination.
void AddBarLines(TCalcLineRec& line, TBuzaiRec& rec, const TLineTotalsRules& rules, bool addedLines);

// The whole line: concrete, formwork, earthwork and bars with added lines.
void AddLineToTotals(TCalcLineRec& line, TBuzaiRec& rec, const TLstAddPart& add, std::int32_t conKind,
                     std::int32_t kataKind, const TLineTotalsRules& rules, const TSetApart& apart = {});

}  // namespace vorn
