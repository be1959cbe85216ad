/*
 * Turns the texts of the thickening rules into numbers and formula terms, and cuts the girder's
 * stirrup regions down to the thickened stretch. ThickenRules_Read fills the rule set, and
 * EffectivePattern takes a minimum such as its MinThick to decide which faces count.
 * StpRegions_Copy takes the regions out of the girder's work, and StpRegions_Scale changes that
 * copy alone, so the work keeps the full girder. The scaling reads the member length, haunch
 * lengths and stirrup section sizes from the shared work records, which must already hold this
 * girder.
 */
#include "calc/members/girder/bars/thickened_part_rules.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/girder_thickenings.h"
#include "calc/members/member_work.h"
#include "composite/rule_files.h"
#include "composite/thickening_rule_texts.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;

std::string Trimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

// The rule's name in the run's messages, which name the window that holds
// it too.
std::string What(TThickeningText field) { return std::string("梁打増補強要領: ") + ThickeningTextName(field); }

// A rule number; an empty rule reads as 0.
ld RuleNumber(std::string_view text, const std::string& what) {
  const std::string t = Trimmed(text);
  return t.empty() ? 0 : OptionNumber(t, what, kThickeningRulesWindow);
}
std::int32_t RuleInteger(std::string_view text, const std::string& what) {
  const std::string t = Trimmed(text);
  return t.empty() ? 0 : OptionInteger(t, what, kThickeningRulesWindow);
}
// A d-factor as the term "<factor>d".
std::string DTerm(std::string_view text, TThickeningText field) {
  const std::string t = Trimmed(text);
  // Parsed for the check alone, since the factor enters the term as it was typed: "35" gives
  // "35d", and an empty rule gives "0d".
  if (!t.empty()) OptionNumber(t, What(field), kThickeningRulesWindow);
  return (t.empty() ? std::string("0") : t) + "d";
}
// A metres extra: a number as written, or a thickness by its letter.
std::string MTerm(std::string_view text, TThickeningText field, ld a, ld b, bool takesB) {
  const std::string t = platform::text::LowerAscii(Trimmed(text));
  if (t.empty()) return "0";
  if (t == "a") return N3(a);
  // Where takesB is false the letter b goes on to the number check below instead of standing for a
  // thickness.
  if (t == "b" && takesB) return N3(b);
  OptionNumber(t, What(field), kThickeningRulesWindow);
  return t;
}

}  // namespace

TThickenRules ThickenRules_Read(ld a, ld b) {
  const TMashiBasisV2Rec& v = MashiBasisV2;
  const TMashiBasisV2SubRec& s = MashiBasisV2Sub;
  TThickenRules r;
  // Entered in millimetres and kept in metres, so a text of 70 becomes 0.07.
  r.MinThick = RuleNumber(v.MinThick.view(), What(TThickeningText::MinThick)) / 1000;
  r.FixedSize = 0;
  // Bar names are searched from 1, which leaves 0 free to mean that no name matched; the first
  // match wins.
  for (int k = 1; k <= 100; ++k) {
    if (BarNames[k].view() == v.ShoulderBar.view()) {
      r.FixedSize = k;
      break;
    }
  }
  r.WidthLimit = RuleNumber(v.WidthLimit.view(), What(TThickeningText::WidthLimit)) / 1000;
  r.CountNarrow = RuleInteger(v.CountNarrow.view(), What(TThickeningText::CountNarrow));
  r.CountWide = RuleInteger(v.CountWide.view(), What(TThickeningText::CountWide));
  std::string pitch;
  // The pitch may carry its sign, so "@200" reads as 200.
  for (char c : v.WidePitch.view())
    if (c != '@') pitch += c;
  r.WidePitch = RuleInteger(pitch, What(TThickeningText::WidePitch));
  r.WideByCount = v.WideByCount != 0;
  r.ShoulderRule = v.ShoulderRule;
  r.StopTerm = DTerm(v.CutAnchorD.view(), TThickeningText::CutAnchorD);
  r.OneDirTopD = DTerm(v.OneDirTopD.view(), TThickeningText::OneDirTopD);
  r.OneDirSideD = DTerm(v.OneDirSideD.view(), TThickeningText::OneDirSideD);
  r.TwoDirD1 = DTerm(v.TwoDirD1.view(), TThickeningText::TwoDirD1);
  r.TwoDirD2 = DTerm(v.TwoDirD2.view(), TThickeningText::TwoDirD2);
  const std::string cut = platform::text::LowerAscii(Trimmed(s.CutAnchorM.view()));
  // The letter a gives each layer its own thickness, so a = 0.1 and b = 0.15 yield two different
  // extras. A number serves both layers, and an empty text gives 0 for both.
  if (cut == "a") {
    r.ExtraA = a;
    r.ExtraB = b;
  } else {
    r.ExtraA = r.ExtraB = RuleNumber(cut, What(TThickeningText::CutAnchorM));
  }
  r.OneDirTopM = MTerm(s.OneDirTopM.view(), TThickeningText::OneDirTopM, a, b, false);
  // Thickness b is passed in the place of a, so the letter a in this rule yields b.
  r.OneDirSideM = MTerm(s.OneDirSideM.view(), TThickeningText::OneDirSideM, b, b, false);
  r.TwoDirM = MTerm(s.TwoDirM.view(), TThickeningText::TwoDirM, a, b, true);
  const std::string reset = Trimmed(s.ResetToD.view());
  // Compared as text, not as a number: blank and "0" switch it off, while "0.0" would switch it
  // on.
  r.ResetToD = !reset.empty() && reset != "0";
  return r;
}

// Patterns 4 and 5 combine two layers and fall back to the one that remains. Pattern 4 with Atsu1
// 0.10 and Atsu2 0.05 against 0.07 gives 1; with the two values exchanged it gives 3. A thickness
// equal to the minimum counts.
std::int32_t EffectivePattern(const TMashiconRec& m, ld minThick) {
  // Compared in single precision, as the thicknesses are kept: 0.07 counts
  // against a minimum of 70 mm.
  const float t = static_cast<float>(minThick);
  const bool a = m.Atsu1 >= t, b = m.Atsu2 >= t;
  switch (m.Pattern) {
    case 1: return a ? 1 : 0;
    case 2: return a ? 2 : 0;
    case 3: return b ? 3 : 0;
    case 4: return a && b ? 4 : a ? 1 : b ? 3 : 0;
    case 5: return a && b ? 5 : a ? 2 : b ? 3 : 0;
    default: return 0;
  }
}

TStpRegions StpRegions_Copy() {
  const TGirderBarWork& b = GirderBars();
  TStpRegions r;
  // The clamp keeps the loop within the arrays. Slots past the count keep an empty name, which
  // RegionOf reports as kUnknown, so the scaling passes over them.
  const std::int32_t n = std::clamp(b.StpRegionCount, 0, kStpRegionSlots);
  for (std::int32_t i = 0; i < n; ++i) {
    r.Dia[i] = b.StpRegionDia[i];
    r.Bars[i] = b.StpRegionBars[i];
    r.Width[i] = b.StpRegionWidth[i];
    r.Height[i] = b.StpRegionHeight[i];
    r.Name[i] = b.StpRegionName[i].str();
  }
  return r;
}

namespace {

// kRestStart is the girder less its start region, kRestEnd the girder less its end region and
// kMiddle the girder less both, as their lengths in StpRegions_Scale show.
enum TRegion { kWhole, kStart, kEnd, kRestStart, kRestEnd, kMiddle, kUnknown };

TRegion RegionOf(const std::string& name) {
  const std::string n = platform::text::UpperAscii(name);
  if (n == "SPNM") return kWhole;
  if (n == "HL") return kStart;
  if (n == "HR") return kEnd;
  if (n == "SPNM-HL") return kRestStart;
  if (n == "SPNM-HR") return kRestEnd;
  if (n == "SPNM-HL-HR") return kMiddle;
  return kUnknown;
}

enum TAction { kKeep, kRemove, kScale };

struct TCut {
  TAction Action = kKeep;
  ld V = 0;         // covered length
  ld From = 0, To = 0;  // covered part of an end region, from its end of the girder
};

TCut Scaled(ld v, ld from = 0, ld to = 0) { return {kScale, v, from, to}; }
TCut Removed() { return {kRemove, 0, 0, 0}; }
TCut Kept() { return {}; }

// The stirrup width and height at distance x from an end over an end region
// of length h, varying linearly from the end section to the centre section.
ld WidthAt(ld centre, ld end, ld h, ld x) { return std::fabs(centre) + (end - centre) * (h - x) / h; }
ld HeightAt(ld centre, ld end, ld h, ld x) {
  return std::fabs(centre) + (std::fabs(end) - std::fabs(centre)) * (h - x) / h;
}

}  // namespace

void StpRegions_Scale(TStpRegions& r, float range, ld len) {
  if (range == kMashiWhole) return;
  const bool fromStart = range == kMashiFromStart, toEnd = range == kMashiToEnd;
  // Below kMashiFromStart the range is itself the distance from the girder's start to the stretch,
  // so the special values must stay larger than any real distance.
  const bool inside = range < kMashiFromStart;
  if (!fromStart && !toEnd && !inside) return;
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const ld L = CalcWork().MemberLength;
  // Without a haunch length the end region is a quarter of the member: 2 m for L = 8.
  const ld hL = l.HaunchLenSt != 0 ? static_cast<ld>(l.HaunchLenSt) : L / 4;
  const ld hR = l.HaunchLenEd != 0 ? static_cast<ld>(l.HaunchLenEd) : L / 4;
  const ld s = range, e = s + len;
  for (int i = 0; i < kStpRegionSlots; ++i) {
    const TRegion kind = RegionOf(r.Name[i]);
    ld length = 0;
    TCut c;
    switch (kind) {
      case kWhole:
        length = L;
        c = Scaled(len);
        break;
      case kStart:
        length = hL;
        if (fromStart) c = len < hL ? Scaled(len, 0, len) : Kept();
        else if (toEnd) c = L - hL >= len ? Removed() : Scaled(len - (L - hL), L - len, hL);
        else c = s >= hL ? Removed() : Scaled(std::min(e, hL) - s, s, std::min(e, hL));
        break;
      case kEnd:
        length = hR;
        if (fromStart) c = L - hR >= len ? Removed() : Scaled(len - (L - hR), L - len, hR);
        else if (toEnd) c = len < hR ? Scaled(len, 0, len) : Kept();
        else c = L - hR >= e ? Removed() : Scaled(e - std::max(s, L - hR), L - e, std::min(hR, L - s));
        break;
      case kRestStart:
        length = L - hL;
        if (fromStart) c = len > hL ? Scaled(len - hL) : Removed();
        else if (toEnd) c = L - hL > len ? Scaled(len) : Kept();
        else c = e > hL ? Scaled(std::min(e - hL, len)) : Removed();
        break;
      case kRestEnd:
        length = L - hR;
        if (fromStart) c = L - hR > len ? Scaled(len) : Kept();
        else if (toEnd) c = len > hR ? Scaled(len - hR) : Removed();
        else c = L - hR > s ? Scaled(std::min(L - hR - s, len)) : Removed();
        break;
      case kMiddle:
        length = L - hL - hR;
        if (fromStart) c = len > hL ? (L - hR > len ? Scaled(len - hL) : Kept()) : Removed();
        else if (toEnd) c = len > hR ? (L - hR - hL > len - hR ? Scaled(len - hR) : Kept()) : Removed();
        else if (L - hR > s && e > hL) {
          const ld v = std::min(e, L - hR) - std::max(s, hL);
          // Full cover within 1 mm is kept, since scaling it would still add one bar through the +
          // 1 below.
          c = std::fabs(v - (L - hL - hR)) <= 0.001L ? Kept() : Scaled(v);
        } else {
          c = Removed();
        }
        break;
      case kUnknown: continue;
    }
    // A region of no length covers nothing of the stretch.
    if (c.Action == kScale && !(std::fabs(length) > 0)) c = Removed();
    if (c.Action == kRemove) {
      r.Dia[i] = r.Bars[i] = 0;
      r.Width[i] = r.Height[i] = 0;
    } else if (c.Action == kScale) {
      if (kind == kWhole) {
        // The ratio is narrowed to single precision before the truncation, which can decide a
        // count close to a whole number. 20 bars over 3 m of 8 m give Trunc(7.5) + 1 = 8.
        const float ratio = static_cast<float>(len / L);
        r.Bars[i] = static_cast<std::int32_t>(Trunc(static_cast<ld>(ratio) * r.Bars[i])) + 1;
      } else {
        r.Bars[i] = static_cast<std::int32_t>(Trunc(r.Bars[i] * c.V / length)) + 1;
      }
      if (kind == kStart || kind == kEnd) {
        const int end = kind == kStart ? 0 : 2;
        const ld h = kind == kStart ? hL : hR;
        // The size varies linearly, so the mean of the values at both ends of the covered part is
        // the mean over that part. Index 1 holds the centre section, 0 the start and 2 the end.
        r.Width[i] = static_cast<float>(
            (WidthAt(g.GStpWidth[1], g.GStpWidth[end], h, c.From) + WidthAt(g.GStpWidth[1], g.GStpWidth[end], h, c.To)) / 2);
        r.Height[i] = static_cast<float>((HeightAt(g.GStpHeight[1], g.GStpHeight[end], h, c.From) +
                                          HeightAt(g.GStpHeight[1], g.GStpHeight[end], h, c.To)) / 2);
      }
    }
  }
}

}  // namespace vorn
