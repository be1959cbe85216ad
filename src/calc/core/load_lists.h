#pragma once
// LoadLstData: the member lists and the opening table of the work folder into
// the workspace's list and opening caches and CalcListCounts.

#include "lists/column_list_records.h"

namespace vorn {

// Reads every list kind through the member-list files' own loader, then the
// opening table ("Tateg.vrn" with "TategWallG.vrn" and "TategHokyo.vrn").
// Missing files give the replacements the lists define: no count table, no
// entries; no strip-footing file, "なし" per girder; no pedestal file, one
// pedestal per column (PedestalFromColumn); no pedestal hoop file, the
// pedestal part of the column's hoop sheet; no pedestal addition file, the
// column's additions; no reinforcement-flag file, "0" per opening. A file
// shorter than its count says is refused with platform::fs::RecordFileError
// naming it, before anything of the caches changes.
void LoadLstData();

// The pedestal entry a column entry stands for when the project has no
// pedestal file: name, sizes and main bars A and B copied, the column's
// pedestal hoop row as the hoop row, the tie bars only when the column takes
// them into its pedestal part (BCHaba 0), the settings behind the rows
// copied, top and main-bar rise unset, and the additional part without
// formulas, multipliers, memos, kinds or bar sizes.
TBColumnLstRec PedestalFromColumn(const TColumnLstRec& column);

}  // namespace vorn
