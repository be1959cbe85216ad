#pragma once
// The merge of a project's level-4 rows over all floors (集計ﾚﾍﾞﾙ 4, 階区分
// 99999) into the combined level table, and of its rebar weights into the
// combined name record.
//
// Every project slot goes to the combined slot of the same name (compared as
// MergeNameForm does), or to the last slot ("その他") when none has it. In
// the combined record 単位重量nn holds the net rebar weight in kg of slot nn
// and ロス比率nn the weight with losses, both summed over the projects;
// 鉄筋FLG and 圧接FLG mark the slots whose grand total is not zero.

#include "results/tables/merge_tables.h"

namespace vorn {

// Adds the open project's member-kind rows 1 to 15 and its grand-total row
// into the combined rows of the same keys (a missing one is inserted with the
// next ﾚｺｰﾄﾞ序数), then its weights and used slots into the combined name
// record. It adds to what the combined tables hold: merging a project twice
// counts it twice.
void Lvl2_DataSyukei(TMergeTables& m);

}  // namespace vorn
