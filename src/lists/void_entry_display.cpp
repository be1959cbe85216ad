/*
 * Shows the entry held in the void buffer on the void page, turning its numbers into edit texts.
 * Controls are found by names built from the band number, counted from 1, and for bar lines also
 * from the line number. Bar names and counts go through one joining helper, so both texts follow
 * the same dot rule.
 */
#include "lists/void_entry_display.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "lists/list_entry_display.h"

namespace vorn {

namespace {

// The first value as it is, each later one behind a "."; values not set are left out.
template <class F>
std::string JoinSet(const std::int32_t (&values)[4], F text) {
  std::string s;
  for (int i = 0; i < 4; ++i) {
    if (values[i] <= 0) continue;
    // The dot depends on the slot, not on what was written before: {4, 0, 2, 0} gives "4.2", but
    // {0, 3, 0, 2} gives ".3.2".
    if (i > 0) s += ".";
    s += text(values[i]);
  }
  return s;
}

}  // namespace

std::string VoidBarName(const std::int32_t (&dias)[4]) {
  bool any = false;
  for (std::int32_t d : dias) {
    // Tested before any lookup, so BarNames is indexed with 1..100 only; a single value outside
    // the range turns the whole text into "D".
    if (d > 100 || d < 0) return "D";
    any = any || d != 0;
  }
  if (!any) return "D";
  return JoinSet(dias, [](std::int32_t d) { return BarNames[d].str(); });
}

std::string VoidCountText(const std::int32_t (&counts)[4]) {
  return JoinSet(counts, [](std::int32_t n) { return std::to_string(n); });
}

void ShowVoidEntry(TMemberLists& m, TListView& view) {
  TVoidLstRec& v = m.VoidBuf;
  view.SetText("cbLstName", v.Name.str());
  view.SetText("edSection", "ボイドスラブ");
  ShowSubBase(view, v.BelowKind, v.GravelBed, nullptr, 4.0f, 5);
  view.SetText("edAtsuV", Num_Str3(v.Thickness));
  view.SetText("edVoidW", Num_Str3(v.VoidW));
  view.SetText("edVoidL", Num_Str3(v.VoidL));
  view.SetText("edVoidD", Num_Str3(v.VoidD));
  view.SetText("edVoidStart", Num_Str3(v.VoidStart));
  view.SetText("edVoidInputPitch", Num_Str0(static_cast<float>(v.InputPitch)));
  for (int i = 0; i < 9; ++i) view.SetText("edRange" + std::to_string(i + 1), v.RangeLetters[i].str());
  // The order is that of Groups: moving a name here would put a caption on another band.
  const char* captions[6] = {"Panel194", "Panel76", "Panel220", "Panel175", "Panel149", "Panel95"};
  for (int k = 0; k < 6; ++k) view.SetText(captions[k], v.Groups[k].GroupCaption.str());
  for (int k = 0; k < 6; ++k) {
    const TVoidBand& g = v.Groups[k];
    const std::string n = std::to_string(k + 1);
    view.SetText("edVnum" + n, std::to_string(g.VoidCount));
    view.SetText("edVHaba" + n, Num_Str3(g.VoidWidth));
    view.SetText("edVSpace" + n, Num_Str3(g.VoidSpacing));
  }
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 2; ++j) {
      const TVoidBarLine& line = v.Groups[k].BarLines[j];
      // Band 3 with its bottom bars has k = 2 and j = 1, giving "32" as in "edKei32". The third
      // bar line of a band has no edits here.
      const std::string kj = std::to_string(k + 1) + std::to_string(j + 1);
      view.SetText("edKei" + kj, VoidBarName(line.Dias));
      view.SetText("edHon" + kj, VoidCountText(line.Counts));
      view.SetText("edPitch" + kj, line.Pitch > 0 ? "@" + std::to_string(line.Pitch) : "@");
    }
  view.SetWidth("Panel126", 0);
}

}  // namespace vorn
