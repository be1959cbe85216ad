#pragma once
// The 57 pressure-weld size names of a run (GasNames) made from the bar names
// of bar rows 1..20.

namespace vorn {

// Entries 1..20: the bar names B1..B20; then for k = 1..19 the pair Bk/B(k+1)
// and, while k <= 18, the pair Bk/B(k+2); each cut to 10 bytes. Every GasUsed
// entry becomes 0.
void BuildGasNames();

}  // namespace vorn
