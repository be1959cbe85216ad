/*
 * Turns a slit row into bar counts for its two sizes, entered or worked out from the pitch;
 * SlitDowelCount adds the record's own settings.
 */
#include "composite/slit_bar_counts.h"

#include "app/pitch_count.h"
#include "composite/rule_files.h"

namespace vorn {

SlitBarCount SlitRowCount(const TLstBarRow& row, float length, bool noExtraBar) {
  SlitBarCount c;
  if (row.Mode == 1) {
    std::int32_t n = Honsu_ByPitch(length, row.Value1);
    if (noExtraBar && n > 0) --n;
    if (row.Dia1 > 0 && row.Dia2 > 0) {
      // Seven bars give 3 of the second size and 4 of the first.
      c.Second = n / 2;
      c.First = n - c.Second;
    } else {
      c.First = n;
    }
  } else {
    c.First = row.Value1;
    c.Second = row.Value2;
  }
  if (row.Dia1 == row.Dia2 && row.Dia1 != 0) {
    c.First += c.Second;
    c.Second = 0;
  }
  return c;
}

SlitBarCount SlitDowelCount(int index, float length) {
  const TSlitShiyoRec& rec = SlitShiyo[index];
  SlitBarCount c = SlitRowCount(rec.Dowel, length, SashiOption[index] == 1);
  // Doubling follows the extra-bar deduction: 6 bars less 1 give 10.
  if (index >= 4 && rec.DowelLayers == 1) {
    c.First *= 2;
    c.Second *= 2;
  }
  return c;
}

}  // namespace vorn
