// Entry commit cases of slab and mat-slab regions: name, level, one more
// opening or level step, and the treatment below the region.
#include <string>
#include <type_traits>

#include "app/length_messages.h"
#include "app/record_text_fit.h"
#include "app/sentinels.h"
#include "plan/editor/opening_formula_check.h"
#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"

namespace vorn {

namespace {

// Region entries hold at most five openings and five steps.
constexpr std::int32_t kRegionListCapacity = 5;
// Bytes of each opening's and step's text.
constexpr std::size_t kRegionTextBytes = std::remove_extent_t<decltype(TFszSlabRec::OpenName)>::kCapacity;

// The regions of several marked that kept their lists as they were, full,
// named as the panel's heading names them ("#2", its name after it).
std::string FullRegionsMessage(bool plates, bool openings, const std::string& regions) {
  const std::string what = openings ? "開口" : "段差";
  return std::string(plates ? "耐圧版 " : "スラブ ") + regions + " は" + what + "の登録数が上限（" +
         std::to_string(kRegionListCapacity) + "）のため、この" + what + "を追加できませんでした。";
}

}  // namespace

void CommitRegionEntry(TEntryContext& c) {
  TFszModel& m = c.m;
  const bool plates = m.CurPart == kPartMatSlabs;
  TFszSlabRec* regions = plates ? m.RPlateRegion : m.SlabRegion;
  const std::int32_t count = plates ? m.RPlateCount : m.SlabCount;
  const std::int32_t tool = m.SubMode;

  std::string name;
  float level = 0;
  const std::string& text = c.t.edSPWFormulaEntry;
  switch (tool) {
    case 1:
      name = TakeEntryName(m, c.t, c.t.cbxSName, plates ? 3 : 2);
      break;
    case 2:
      level = c.t.cbxSLevel == kResetWord ? kRegionLevelNotSet : EntryNumber(c.t.cbxSLevel);
      break;
    case 3:
    case 4:
      // A refused size is not added: the text stays for correction.
      if (!CheckOpeningFormula(text, TOpeningForm::Slab)) {
        if (m.ShowMessage) m.ShowMessage(kOpeningFormulaError);
        if (c.link.FocusBox) c.link.FocusBox("edSPWFormulaEntry");
        return;
      }
      // A region keeps 12 bytes of each size: a longer one is refused aloud
      // and stays to be shortened, never kept cut into another size.
      if (!TextFittingRecord(text, kRegionTextBytes)) {
        if (m.ShowMessage) m.ShowMessage(ByteLengthMessage(kRegionTextBytes));
        if (c.link.FocusBox) c.link.FocusBox("edSPWFormulaEntry");
        c.Refused = true;
        return;
      }
      break;
    case 5:
      break;
    default:
      return;
  }
  // Stale regions (count below 0) are not visited.
  std::string full;
  auto tellFull = [&](std::int32_t i, const TFszSlabRec& r) {
    full += (full.empty() ? "#" : "、#") + std::to_string(i + 1);
    if (!r.Name.empty()) full += "(" + r.Name.str() + ")";
  };
  for (std::int32_t i = 0; i < count && i < kFszRegionCapacity; ++i) {
    TFszSlabRec& r = regions[i];
    if (r.Status != kEntryTarget) continue;
    switch (tool) {
      case 1:
        r.Name = name;
        r.Status = 0;
        break;
      case 2:
        r.Level = level;
        r.Status = 0;
        break;
      case 3:
        if (r.OpenCount >= 0 && r.OpenCount < kRegionListCapacity) {
          const std::int32_t n = r.OpenCount;
          r.OpenPos[n] = m.FixLocate;
          r.OpenName[n] = *TextFittingRecord(text, kRegionTextBytes);
          r.OpenMulti[n] = m.FixMulti;
          r.OpenCount = n + 1;
        } else if (r.OpenCount >= kRegionListCapacity) {
          tellFull(i, r);
        }
        break;
      case 4:
        if (r.StepCount >= 0 && r.StepCount < kRegionListCapacity) {
          const std::int32_t n = r.StepCount;
          r.StepPos[n] = m.FixLocate;
          r.StepSpec[n] = *TextFittingRecord(text, kRegionTextBytes);
          r.StepCount = n + 1;
        } else if (r.StepCount >= kRegionListCapacity) {
          tellFull(i, r);
        }
        break;
      case 5:
        r.BelowCode = m.BelowCode;
        r.Status = 0;
        break;
      default:
        break;
    }
  }
  // A full region keeps its list as it was: it is named, since the panel
  // warns only of the region it shows.
  if (!full.empty() && m.ShowMessage) m.ShowMessage(FullRegionsMessage(plates, tool == 3, full));
}

}  // namespace vorn
