/*
 * Writes the bar lines of ties, stirrups and sub-stirrups. TransverseBars splits the member into
 * one to three zones, depending on whether size and bar row at the ends match the centre, counts
 * the bars of each zone and passes them on to the line routine of their kind. Stirrup zones are
 * also appended to the region table in GirderBars(), which therefore has to be emptied before
 * every run. Haunch lengths left in the member work set the length of the end zones, so they must
 * be known by then.
 */
#include "calc/members/girder/bars/girder_stirrups.h"

#include <cmath>
#include <string>

#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_main_bars.h"
#include "calc/members/girder/bars/girder_spec_row.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

// Compares every field that affects count or size, since positions found equal are merged into one
// zone that reads a single row for its sizes.
bool RowsEqual(int group, int a, int b) {
  const TLstBarRow& x = GirderWork().GBarRows[group][a];
  const TLstBarRow& y = GirderWork().GBarRows[group][b];
  return x.Dia1 == y.Dia1 && x.Dia2 == y.Dia2 && x.Value1 == y.Value1 && x.Value2 == y.Value2 && x.Mode == y.Mode &&
         x.DiaCount == y.DiaCount && x.Times == y.Times;
}

int GroupOf(int kind) {
  return kind == kTransverseTies ? kGBarTie : kind == kTransverseStirrups ? kGBarStirrup : kGBarSubStirrup;
}

float Plus(float a, float b) { return static_cast<float>(static_cast<long double>(a) + b); }
float Mean(float a, float b) { return static_cast<float>((static_cast<long double>(a) + b) / 2); }

// The size compared between positions.
float SizeAt(int kind, int p) {
  const TGirderWork& g = GirderWork();
  switch (kind) {
    case kTransverseTies: return g.GStpWidth[p];
    case kTransverseStirrups: return Plus(g.GStpWidth[p], g.GStpHeight[p]);
    default: return g.GStpHeight[p];
  }
}

enum TZone { kZoneWhole, kZoneStart, kZoneEnd, kZoneRestStart, kZoneRestEnd, kZoneCentre };

const char* ZoneName(TZone z) {
  switch (z) {
    case kZoneWhole: return "spnM";
    case kZoneStart: return "HL";
    case kZoneEnd: return "HR";
    case kZoneRestStart: return "spnM-HL";
    case kZoneRestEnd: return "spnM-HR";
    default: return "spnM-HL-HR";
  }
}

struct TZoneBars {
  std::int32_t Count1 = 0, Count2 = 0;
};

// The counts of a zone from its row.
TZoneBars ZoneCounts(int group, TZone zone, float length) {
  const TGirderWork& g = GirderWork();
  const TLstBarRow(&rows)[3] = g.GBarRows[group];
  const int own = zone == kZoneStart ? 0 : zone == kZoneEnd ? 2 : 1;
  const TLstBarRow& row = rows[own];
  TZoneBars z;
  // In mode 0 the row holds plain counts per position, so a merged zone adds up the positions it
  // covers: rows of 12, 10 and 10 give 12 for the start zone and 20 for the rest.
  if (row.Mode == 0) {
    int from = own, to = own;
    if (zone == kZoneWhole) {
      from = 0;
      to = 2;
    } else if (zone == kZoneRestStart) {
      from = 1;
      to = 2;
    } else if (zone == kZoneRestEnd) {
      from = 0;
      to = 1;
    }
    for (int p = from; p <= to; ++p) {
      z.Count1 += rows[p].Value1;
      z.Count2 += rows[p].Value2;
    }
  } else if (row.Mode == 1) {
    // In mode 1 the first value is a pitch and the count follows from the zone length. End zones
    // give up one bar, but do not drop below zero.
    std::int32_t n = Honsu_ByPitch(length, row.Value1);
    if ((zone == kZoneStart || zone == kZoneEnd) && n > 0) --n;
    if (row.DiaCount == 1) {
      z.Count1 = n;
    } else if (row.DiaCount == 2) {
      // Two diameters share the bars, the odd one going to the first: 9 bars become 5 and 4. Any
      // other number of diameters leaves both counts at 0, and no line is written.
      z.Count2 = n / 2;
      z.Count1 = n - n / 2;
    }
  }
  return z;
}

// Evaluates the hook text with the variables as they stand; TransverseBars has put them at the
// centre.
std::string HookPart(const TGirderSpecRow& spec, int flag, std::int32_t d) {
  if (spec.Hooks[flag] == 0) return std::string();
  return "+" + N2(BarLenFormula_Eval(spec.Hook->view(), d)) + "*2";
}

}  // namespace

bool TieRowsEqual_SC() { return RowsEqual(kGBarTie, 0, 1); }
bool TieRowsEqual_CE() { return RowsEqual(kGBarTie, 1, 2); }
bool StpRowsEqual_SC() { return RowsEqual(kGBarStirrup, 0, 1); }
bool StpRowsEqual_CE() { return RowsEqual(kGBarStirrup, 1, 2); }
bool StrRowsEqual_SC() { return RowsEqual(kGBarSubStirrup, 0, 1); }
bool StrRowsEqual_CE() { return RowsEqual(kGBarSubStirrup, 1, 2); }

void TransverseBars(int kind) {
  const TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  TGirderBarWork& b = GirderBars();
  GirderVars_At(1);
  const int group = GroupOf(kind);
  const bool startEqual =
      SizeAt(kind, 0) == SizeAt(kind, 1) &&
      (kind == kTransverseTies ? TieRowsEqual_SC() : kind == kTransverseStirrups ? StpRowsEqual_SC() : StrRowsEqual_SC());
  const bool endEqual =
      SizeAt(kind, 1) == SizeAt(kind, 2) &&
      (kind == kTransverseTies ? TieRowsEqual_CE() : kind == kTransverseStirrups ? StpRowsEqual_CE() : StrRowsEqual_CE());

  const long double L = ws.MemberLength;
  // Without a haunch length an end zone takes a quarter of the member, 1.5 for a length of 6.0.
  const float s = l.HaunchLenSt != 0 ? l.HaunchLenSt : static_cast<float>(L / 4);
  const float e = l.HaunchLenEd != 0 ? l.HaunchLenEd : static_cast<float>(L / 4);
  struct TZoneLength {
    TZone Zone;
    float Length;
  };
  TZoneLength zones[3]{};
  int zoneCount = 0;
  auto zone = [&](TZone z, long double length) { zones[zoneCount++] = {z, static_cast<float>(length)}; };
  // The zones add up to the member length. For 6.0 without haunches, a differing start gives 1.5
  // and 4.5, and two differing ends give 1.5, 1.5 and 3.0.
  if (startEqual && endEqual) {
    zone(kZoneWhole, L);
  } else if (endEqual) {
    zone(kZoneStart, s);
    zone(kZoneRestStart, L - s);
  } else if (startEqual) {
    zone(kZoneEnd, e);
    zone(kZoneRestEnd, L - e);
  } else {
    zone(kZoneStart, s);
    zone(kZoneEnd, e);
    zone(kZoneCentre, L - s - e);
  }

  const float w1 = g.GStpWidth[1], h1 = std::fabs(g.GStpHeight[1]);
  for (int zi = 0; zi < zoneCount; ++zi) {
    const TZoneLength& z = zones[zi];
    const int own = z.Zone == kZoneStart ? 0 : z.Zone == kZoneEnd ? 2 : 1;
    const TLstBarRow& row = g.GBarRows[group][own];
    TZoneBars n = ZoneCounts(group, z.Zone, z.Length);
    // The row's multiplier applies to ties and sub-stirrups; stirrup counts are used as they are.
    if (kind != kTransverseStirrups) {
      n.Count1 *= row.Times;
      n.Count2 *= row.Times;
    }
    const bool endZone = z.Zone == kZoneStart || z.Zone == kZoneEnd;
    // An end zone uses the mean of its own size and the centre size: heights of 0.8 and 0.6 give
    // 0.7. Heights enter as absolute values.
    const float w = endZone ? Mean(g.GStpWidth[own], w1) : w1;
    const float h = endZone ? Mean(std::fabs(g.GStpHeight[own]), h1) : h1;
    for (int k = 0; k < 2; ++k) {
      const std::int32_t size = k == 0 ? row.Dia1 : row.Dia2;
      const std::int32_t count = k == 0 ? n.Count1 : n.Count2;
      if (size <= 0 || count <= 0) continue;
      switch (kind) {
        case kTransverseTies: TieBarLine(size, count, w); break;
        case kTransverseSubStirrups: StrBarLine(size, count, h); break;
        default: {
          StirrupBars(size, count, Plus(w, h));
          // A full table just skips the record, as the bar line is already written. Three zones
          // with two diameters make six entries, so one call fits into an empty table.
          if (b.StpRegionCount >= kStpRegionSlots) break;
          const std::int32_t r = b.StpRegionCount++;
          b.StpRegionDia[r] = size;
          b.StpRegionBars[r] = count;
          b.StpRegionWidth[r] = w;
          // For an undivided member the height is stored with its sign, unlike the absolute value
          // used for the bar length.
          b.StpRegionHeight[r] = z.Zone == kZoneWhole ? g.GStpHeight[1] : h;
          b.StpRegionName[r] = ZoneName(z.Zone);
        }
      }
    }
  }
}

void TieBarLine(std::int32_t size, std::int32_t count, float width) {
  if (size <= 0 || count <= 0) return;
  const std::int32_t i = BarLine_Begin("巾止筋", size);
  const std::int32_t grade = GirderGrade(size);
  const std::int32_t d = BarDia_Number(size);
  const TGirderSpecRow spec = GirderSpecRow(grade);
  BarLine_Finish(i, N2(width) + HookPart(spec, kHookTie, d), CountTimesPlace(count));
}

void StirrupBars(std::int32_t size, std::int32_t count, float halfPerimeter) {
  if (size <= 0 || count <= 0) return;
  const TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  static const char* const kShapes[] = {"(標準)", "(ﾗｯｷｮ)", "(sprl)", "(溶接1)", "(溶接2)"};
  // Shape numbers outside 0 to 4 are treated as the standard shape, which also keeps the name
  // table within bounds.
  const std::int32_t shape = g.GirderStirrupShape >= 0 && g.GirderStirrupShape <= 4 ? g.GirderStirrupShape : 0;
  const std::int32_t i = BarLine_Begin(std::string("STP/") + kShapes[shape], size);
  const std::int32_t grade = GirderGrade(size);
  const std::int32_t d = BarDia_Number(size);
  const TGirderSpecRow spec = GirderSpecRow(grade);
  const std::string p = N2(2.0L * halfPerimeter);
  const float centreHeight = std::fabs(g.GStpHeight[1]);
  switch (shape) {
    case 1: {
      // The extra length jumps from 20 to 80 diameters once the centre height reaches 2.0.
      const float ext = BarLenFormula_Eval(centreHeight >= 2.0f ? "80d" : "20d", d);
      BarLine_Finish(i, p + HookPart(spec, kHookStirrup, d) + "+" + N2(ext), CountTimesPlace(count));
      break;
    }
    case 2: {
      // A spiral is one bar through all turns, so the turns multiply the perimeter inside the
      // formula and the line is counted by places alone. 20 stirrups give 23 turns.
      const std::int32_t turns = count + 3;
      const float ext = BarLenFormula_Eval("74d", d);
      BarLine_Finish(i, p + "*" + std::to_string(turns) + "+" + N2(ext), "*" + std::to_string(ws.PlaceCount));
      break;
    }
    case 3:
    case 4: {
      BarLine_Finish(i, p + HookPart(spec, kHookStirrup, d), CountTimesPlace(count));
      // Shape 3 has one weld per stirrup, shape 4 two: 20 stirrups of shape 4 in 3 places give
      // 120. The cast comes first so that the whole product is formed in the wider type.
      const long long welds = static_cast<long long>(shape == 3 ? 1 : 2) * count * ws.PlaceCount;
      CurCalcLine.BarJoints[i] = std::to_string(welds);
      break;
    }
    default: {
      std::string lap;
      // From the height StrJoint upwards a standard stirrup gets two laps, one for each leg.
      if (centreHeight >= StrJoint) lap = "+" + N2(BarLenFormula_Eval(spec.Lap->view(), d)) + "*2";
      BarLine_Finish(i, p + HookPart(spec, kHookStirrup, d) + lap, CountTimesPlace(count));
    }
  }
}

void StrBarLine(std::int32_t size, std::int32_t count, float height) {
  if (size <= 0 || count <= 0) return;
  const std::int32_t i = BarLine_Begin("STR補強筋", size);
  const std::int32_t grade = GirderGrade(size);
  const std::int32_t d = BarDia_Number(size);
  const TGirderSpecRow spec = GirderSpecRow(grade);
  std::string lap;
  // A single straight leg needs one lap at most, against the two of a standard stirrup.
  if (std::fabs(height) >= StrJoint) lap = "+" + N2(BarLenFormula_Eval(spec.Lap->view(), d));
  BarLine_Finish(i, N2(height) + HookPart(spec, kHookSubStirrup, d) + lap, CountTimesPlace(count));
}

}  // namespace vorn
