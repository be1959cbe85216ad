#pragma once
// The foot (脚補強筋) and head (頭補強筋) reinforcement of the column in hand,
// from the rows 柱脚補強 and 柱頭補強 of its list entry.

namespace vorn {

void CReinf_Lines();

}  // namespace vorn
