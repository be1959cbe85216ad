/*
 * Moves the beam-thickening input between the panel's texts and a TMashiconRec. A face entry fills
 * the slot at FaceCount and advances it; the rule routines then read FaceCount and FaceCodes to
 * choose counts and formulas. Stored rows become texts through ShowSectionBars, and texts become
 * rows through ReadSection, which reports no errors, so ReadMashiInput and CommitMashiPanel both
 * run CheckMashiPanel first. ReadMashiInput also relies on the range fields and LengthText already
 * being in the record.
 */
#include "composite/window/edit/mashi_panel.h"

#include <cmath>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/typed_bar_name.h"
#include "composite/composite_bar_rows.h"
#include "composite/rule_files.h"
#include "composite/window/edit/mashi_range.h"
#include "openings/bar_pair_text.h"
#include "openings/cell_numbers.h"

namespace vorn {

namespace {

// Values of a bar row's Mode. Count texts start with "本" and pitch texts with "@", so the mode and
// the prefix have to be set together.
constexpr std::uint8_t kCountMode = 0;
constexpr std::uint8_t kPitchMode = 1;
// LengthCode holds either one of these three markers or the plain offset of the range in metres.
constexpr float kWholeGirder = 55555.0f;
constexpr float kFromStart = 11111.0f;
constexpr float kToEnd = 22222.0f;
constexpr float kSameEnd = 0.01f;
// A level typed in whole mm counts as the girder's own level within 0.1 mm
// (levels come from added-up storey heights in single precision).
constexpr long double kLevelSlackMm = 0.1L;

bool IsSide(std::int32_t code) { return code == kFaceLeft || code == kFaceRight; }
bool IsLevel(std::int32_t code) { return code == kFaceBottom || code == kFaceTop; }

// The face in the slot the next entry fills; 9999 when both slots are used.
std::int32_t CurrentSlotFace(const TMashiconRec& w) {
  // FaceCount advances only when a face is finished, so the code at index FaceCount belongs to the
  // face still waiting for its thickness. 9999 is neither a side nor a level face, which makes
  // both entry routines turn the input away.
  if (w.FaceCount < 0 || w.FaceCount > 1) return 9999;
  return w.FaceCodes[w.FaceCount];
}

// Enter in a thickness edit whose face is not the one waiting in the
// current slot: two faces are in already, or the face to thicken is to be
// clicked first.
std::string NoFaceMessage(const TMashiconRec& w, const char* clickFirst) {
  if (w.FaceCount >= 2) return kTwoFacesMessage;
  return clickFirst;
}

// A number text (an empty one is `empty`): false after `message` is set.
bool ReadNumber(const std::string& text, long double empty, long double& value, std::string& message) {
  // Blank text succeeds with the caller's default; only text that is there and cannot be converted
  // fails.
  if (TrimBlanks(text).empty()) {
    value = empty;
    return true;
  }
  if (TryTextToFloat(text, value)) return true;
  message = FloatConversionMessage(text);
  return false;
}

// A multiplier: empty counts as 1, a typed 0 stays 0.
bool ReadMultiplier(const std::string& text, std::int32_t& value, std::string& message) {
  const std::string t = TrimBlanks(text);
  if (t.empty()) {
    value = 1;
    return true;
  }
  if (TryTextToInt(t, value)) return true;
  message = IntegerConversionMessage(t);
  return false;
}

// A rule text that is no integer counts as 0 and raises no message. With such a WidthLimit, for
// example, a 300 mm girder is compared with 0 and gets the wide count.
std::int32_t RuleInt(const ShortString<5>& text) {
  std::int32_t v = 0;
  return TryTextToInt(TrimBlanks(text.str()), v) ? v : 0;
}

void SetSectionEnabled(TBarSection& s, bool enabled) {
  for (TPanelEdit* e : {&s.Kei, &s.Honsu, &s.Formula, &s.Name, &s.Multi}) e->Enabled = enabled;
}

// Corners 0 and 1 share the left x, 2 and 3 the right one. Together with SetFaceZ, where 0 and 3
// share one level and 1 and 2 the other, this gives a closed rectangle in corner order.
void SetFaceX(TMashiconRec& w, std::int32_t slot, float a, float b) {
  w.FaceX[slot][0] = w.FaceX[slot][1] = a;
  w.FaceX[slot][2] = w.FaceX[slot][3] = b;
}

void SetFaceZ(TMashiconRec& w, std::int32_t slot, float outer03, float inner12) {
  w.FaceZ[slot][0] = w.FaceZ[slot][3] = outer03;
  w.FaceZ[slot][1] = w.FaceZ[slot][2] = inner12;
}

// Called last, after every refusal has had its chance to return, so a refused entry leaves
// FaceCount and the slot as they were.
void FinishFace(TMashiconRec& w, std::int32_t slot, float thickness) {
  w.FaceThick[slot] = thickness;
  w.FacePointCount[slot] = 4;
  w.FaceCount = slot + 1;
}

// The reference points into `w`, so writing through it changes the record. `kind` has to be one of
// the five section kinds.
TLstBarRow& RowOf(TMashiconRec& w, int kind) { return *BarRowOfKind(kind, w); }

ShortString<100>& FormulaOf(TMashiconRec& w, int kind) {
  switch (kind) {
    case kKataKind: return w.KataFormula;
    case kHoopKind: return w.HoopFormula;
    case kHaraKind: return w.HaraFormula;
    case kAdd1Kind: return w.Add1Formula;
    default: return w.Add2Formula;
  }
}

// The section as its box names it, for the messages about its texts.
const char* SectionName(int kind) {
  switch (kind) {
    case kKataKind: return "肩筋";
    case kHoopKind: return "副帯";
    case kHaraKind: return "副腹";
    case kAdd1Kind: return "追加鉄筋１";
    default: return "追加鉄筋２";
  }
}

// Whether ReadMashiInput (ByFlags) or CommitMashiSpec (All) reads a section.
bool SectionRead(const TMashiPanel& p, int kind, TSectionRead which) {
  // The boxes have opposite senses: a checked shoulder, stirrup or side-bar box means the general
  // rule applies and its texts are not read, while a checked additional box means its bars are
  // wanted.
  if (which == TSectionRead::All) return true;
  switch (kind) {
    case kKataKind: return !p.Kata.Checked;
    case kHoopKind: return !p.Hoop.Checked;
    case kHaraKind: return !p.Hara.Checked;
    case kAdd1Kind: return p.Add1.Checked;
    default: return p.Add2.Checked;
  }
}

// One section's texts into its row, formula, name and multiplier; the
// texts were checked before.
void ReadSection(TMashiPanel& p, TMashiconRec& w, int kind) {
  TBarSection& s = SectionOfKind(p, kind);
  TLstBarRow& row = RowOf(w, kind);
  // Dia1 = -1 is the stored mark for "same as the girder's stirrups", and ShowSectionBars turns it
  // back into the check box. The row's other fields keep what they held.
  if (kind == kHoopKind && p.HoopSameAsStirrup) {
    row.Dia1 = -1;
  } else {
    // Sizes go in before the count or pitch, the same order in which CheckMashiPanel tried them.
    ParseBarSizes(s.Kei.Text, kind, w);
    ParseCountPitch(s.Honsu.Text, kind, w);
  }
  FormulaOf(w, kind) = s.Formula.Text;
  if (kind == kAdd1Kind || kind == kAdd2Kind) {
    (kind == kAdd1Kind ? w.Add1Name : w.Add2Name) = s.Name.Text;
    // The default is written back to the edit too, so the panel shows the multiplier the row
    // receives.
    if (TrimBlanks(s.Multi.Text).empty()) s.Multi.Text = "1";
    std::string unused;
    ReadMultiplier(s.Multi.Text, row.Times, unused);
  }
}

void ReadKindsAndFlags(const TMashiPanel& p, TMashiconRec& w) {
  // A box with no item chosen has index -1 and is stored as item 0.
  w.ConKind = p.ConKind < 0 ? 0 : p.ConKind;
  w.KataKind = p.KataKind < 0 ? 0 : p.KataKind;
  w.IsCon = p.IsCon;
  w.IsKata = p.IsKata;
  w.IsIron = p.IsIron;
  w.IsKataOriginal = p.Kata.Checked;
  w.IsHoopOriginal = p.Hoop.Checked;
  w.IsHaraOriginal = p.Hara.Checked;
  w.IsAdd1Original = p.Add1.Checked;
  w.IsAdd2Original = p.Add2.Checked;
}

}  // namespace

TBarSection& SectionOfKind(TMashiPanel& p, int kind) {
  switch (kind) {
    case kKataKind: return p.Kata;
    case kHoopKind: return p.Hoop;
    case kHaraKind: return p.Hara;
    case kAdd1Kind: return p.Add1;
    default: return p.Add2;
  }
}

std::string EnterLevelFace(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  const std::int32_t face = CurrentSlotFace(w);
  if (!IsLevel(face)) return NoFaceMessage(w, kLevelFaceFirst);
  long double mm = 0;
  std::string message;
  if (!ReadNumber(p.Atsu1, 0, mm, message) || !WithinTypedMillimetres(mm, "SL -", message)) return message;
  p.Atsu1 = Num_Str0(static_cast<float>(mm));
  const float v = static_cast<float>(mm / 1000.0L);
  const float bottomRel = g.Bottom - g.SL;
  const float topRel = g.Top - g.SL;
  const std::int32_t slot = w.FaceCount;
  float thickness = 0;
  if (face == kFaceBottom) {
    // Typed values are relative to SL. With SL 10.0 and Bottom 9.4, bottomRel is -0.6: typing -700
    // gives a thickness of 0.1 and a polygon from 9.4 down to 9.3, while -500 lies above the
    // soffit and is refused.
    if (mm > static_cast<long double>(bottomRel) * 1000.0L + kLevelSlackMm) return kBottomFaceRefused;
    // The slack lets through a level a hair above the girder's own, which would give a tiny
    // negative thickness; the lower bound of 0 absorbs it.
    thickness = std::fmax(0.0f, bottomRel - v);
    SetFaceX(w, slot, g.Left, g.Right);
    SetFaceZ(w, slot, g.Bottom, g.SL + v);
  } else {
    if (mm < static_cast<long double>(topRel) * 1000.0L - kLevelSlackMm) return kTopFaceRefused;
    // An entry of 0 means "up to SL". With the top 0.05 below SL, typing 0 gives 0.05 and typing
    // 20 gives 0.02 + 0.05 = 0.07.
    thickness = std::fabs(v) < 0.001f ? std::fabs(topRel) : std::fmax(0.0f, v - topRel);
    SetFaceX(w, slot, g.Left, g.Right);
    SetFaceZ(w, slot, g.Top + thickness, g.Top);
  }
  // After a side face the level face also covers the side thickening.
  if (slot == 1 && w.FaceCodes[0] == kFaceLeft) {
    // Takes over the side face's outer x. With Left 0 and a side of 0.1, the level face starts at
    // -0.1, so the corner between the two faces is filled.
    w.FaceX[1][0] = w.FaceX[0][0];
    w.FaceX[1][1] = w.FaceX[0][1];
  } else if (slot == 1 && w.FaceCodes[0] == kFaceRight) {
    w.FaceX[1][2] = w.FaceX[0][2];
    w.FaceX[1][3] = w.FaceX[0][3];
  }
  FinishFace(w, slot, thickness);
  return {};
}

std::string EnterSideFace(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  const std::int32_t face = CurrentSlotFace(w);
  if (!IsSide(face)) return NoFaceMessage(w, kSideFaceFirst);
  long double mm = 0;
  std::string message;
  if (!ReadNumber(p.Atsu2, 0, mm, message) || !WithinTypedMillimetres(mm, "W =", message)) return message;
  p.Atsu2 = Num_Str0(static_cast<float>(mm));
  // Blank text was read as 0, so it is refused here together with negative widths.
  if (mm < 1.0L) return kSideFaceRefused;
  const float width = static_cast<float>(mm / 1000.0L);
  const std::int32_t slot = w.FaceCount;
  if (face == kFaceLeft) SetFaceX(w, slot, g.Left - width, g.Left);
  else SetFaceX(w, slot, g.Right, g.Right + width);
  SetFaceZ(w, slot, g.Top, g.Bottom);
  // After a level face the side face reaches to its new level.
  if (slot == 1 && w.FaceCodes[0] == kFaceBottom) {
    // Index-for-index copying works because both face kinds keep corners 1 and 2 at the lower
    // level and 0 and 3 at the upper one. A top face therefore hands over 0 and 3 below.
    w.FaceZ[1][1] = w.FaceZ[0][1];
    w.FaceZ[1][2] = w.FaceZ[0][2];
  } else if (slot == 1 && w.FaceCodes[0] == kFaceTop) {
    w.FaceZ[1][0] = w.FaceZ[0][0];
    w.FaceZ[1][3] = w.FaceZ[0][3];
  }
  FinishFace(w, slot, width);
  return {};
}

void SetKataByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  TBarSection& s = p.Kata;
  w.KataBars.Mode = kCountMode;
  s.Kei.Text = MashiBasisV2.ShoulderBar.str();
  // Rounding to whole millimetres keeps a single-precision width that equals the limit on the
  // narrow side.
  const bool narrow = std::nearbyint(g.Width * 1000.0f) <= static_cast<float>(RuleInt(MashiBasisV2.WidthLimit));
  const std::int32_t count = RuleInt(narrow ? MashiBasisV2.CountNarrow : MashiBasisV2.CountWide);
  // Two faces take one bar more than the rule's count, so a count of 2 becomes "本3". A single side
  // face takes 2 whatever the rule says.
  if (w.FaceCount == 2) s.Honsu.Text = "本" + std::to_string(count + 1);
  else if (IsSide(w.FaceCodes[0])) s.Honsu.Text = "本2";
  else s.Honsu.Text = "本" + std::to_string(count);
  s.Formula.Text = "L";
  SetSectionEnabled(s, !s.Checked);
}

void SetHoopByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  TBarSection& s = p.Hoop;
  w.HoopBars.Mode = kPitchMode;
  p.HoopSameAsStirrup = false;
  // The bars are the girder's own stirrups, read through a copy so that the girder's row cannot
  // change.
  TLstBarRow stirrups = g.StirrupRow;
  s.Kei.Text = BarNameOf(stirrups.Dia1, stirrups.Dia2);
  s.Honsu.Text = CountPitchText(stirrups.Value1, stirrups.Value2, stirrups.DiaCount, stirrups.Mode, kHoopKind,
                                &stirrups);
  if (p.Atsu1.empty()) p.Atsu1 = "0";
  if (p.Atsu2.empty()) p.Atsu2 = "0";
  const std::string width = Num_Str2(g.Width);
  const std::string depth = Num_Str2(g.Depth);
  if (w.FaceCount == 2) {
    // Both rule numbers are summed into one term: with 10 and 10 the text ends in "b*2+20d". The
    // single-face formulas below insert one rule text and double it with "d*2" instead.
    s.Formula.Text = "a*2+" + width + "+" + depth + "+" + "b*2+" +
                     std::to_string(RuleInt(MashiBasisV2.TwoDirD1) + RuleInt(MashiBasisV2.TwoDirD2)) + "d";
  } else if (IsSide(w.FaceCodes[0])) {
    s.Formula.Text = depth + "+b*2+" + MashiBasisV2.OneDirSideD.str() + "d*2";
  } else {
    s.Formula.Text = width + "+a*2+" + MashiBasisV2.OneDirTopD.str() + "d*2";
  }
  SetSectionEnabled(s, !s.Checked);
}

void SetHaraByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  TBarSection& s = p.Hara;
  w.HaraBars.Mode = kCountMode;
  s.Kei.Text = "D";
  s.Honsu.Text = "本";
  s.Formula.Text.clear();
  // Side bars are proposed only for a side face or for two faces. A single level face keeps the
  // bare "D" and "本" with an empty formula.
  if (w.FaceCount == 2 || IsSide(w.FaceCodes[0])) {
    TLstBarRow sideBars = g.SideBarRow;
    s.Kei.Text = BarNameOf(sideBars.Dia1, sideBars.Dia2);
    s.Honsu.Text = CountPitchText(sideBars.Value1, sideBars.Value2, sideBars.DiaCount, sideBars.Mode, kHaraKind,
                                  &sideBars);
    s.Formula.Text = "L";
  }
  SetSectionEnabled(s, !s.Checked);
}

namespace {

void ResetAddBars(TBarSection& s, TLstBarRow& row, bool pitch) {
  s.Name.Text.clear();
  s.Kei.Text = "D";
  s.Honsu.Text = pitch ? "@" : "本";
  s.Multi.Text = "1";
  s.Formula.Text.clear();
  row.Mode = pitch ? kPitchMode : kCountMode;
  // Enabled while checked, the reverse of the three rule-driven sections.
  SetSectionEnabled(s, s.Checked);
}

}  // namespace

void ResetAdd1Bars(TMashiPanel& p, TMashiconRec& w) { ResetAddBars(p.Add1, w.Add1Bars, true); }
void ResetAdd2Bars(TMashiPanel& p, TMashiconRec& w) { ResetAddBars(p.Add2, w.Add2Bars, false); }

void ShowSectionBars(TMashiPanel& p, TMashiconRec& r, int kind) {
  TBarSection& s = SectionOfKind(p, kind);
  TLstBarRow& row = RowOf(r, kind);
  // This branch only switches HoopSameAsStirrup on; LoadMashiPanel and ResetSpecTexts are what
  // clear it beforehand.
  if (kind == kHoopKind && row.Dia1 == -1) {
    SetHoopSameAsStirrup(p, true);
  } else {
    s.Kei.Text = BarNameOf(row.Dia1, row.Dia2);
    s.Honsu.Text = CountPitchText(row.Value1, row.Value2, row.DiaCount, row.Mode, kind, &row);
  }
  s.Formula.Text = FormulaOf(r, kind).str();
  if (kind == kAdd1Kind || kind == kAdd2Kind) {
    s.Name.Text = (kind == kAdd1Kind ? r.Add1Name : r.Add2Name).str();
    s.Multi.Text = std::to_string(row.Times);
  }
}

// Switching it off does not bring back the earlier size and pitch; the edits restart from their
// bare prefixes. The formula is left alone either way.
void SetHoopSameAsStirrup(TMashiPanel& p, bool same) {
  p.HoopSameAsStirrup = same;
  p.Hoop.Kei.Text = same ? "***" : "D";
  p.Hoop.Honsu.Text = same ? "***" : "@";
  p.Hoop.Kei.Enabled = p.Hoop.Honsu.Enabled = !same;
}

void FillSpecSectionsFrom(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g) {
  if (p.Kata.Checked) SetKataByRule(p, w, g);
  else ShowSectionBars(p, w, kKataKind);
  if (p.Hoop.Checked) SetHoopByRule(p, w, g);
  else ShowSectionBars(p, w, kHoopKind);
  if (p.Hara.Checked) SetHaraByRule(p, w, g);
  else ShowSectionBars(p, w, kHaraKind);
  if (p.Add1.Checked) ResetAdd1Bars(p, w);
  else ShowSectionBars(p, w, kAdd1Kind);
  if (p.Add2.Checked) ResetAdd2Bars(p, w);
  else ShowSectionBars(p, w, kAdd2Kind);
}

// Only texts and the same-as-stirrup flag are reset; the boxes, the enabled states and the rows'
// modes stay. The loop relies on the section kinds being consecutive numbers.
void ResetSpecTexts(TMashiPanel& p) {
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) {
    TBarSection& s = SectionOfKind(p, kind);
    s.Kei.Text = "D";
    s.Honsu.Text = kind == kHoopKind ? "@" : "本";
    s.Formula.Text.clear();
    s.Name.Text.clear();
    s.Multi.Text.clear();
  }
  p.HoopSameAsStirrup = false;
}

std::string CheckMashiPanel(TMashiPanel& p, TMashiconRec& w, TSectionRead which) {
  std::string message;
  long double number = 0;
  // CommitMashiPanel keeps the stored thicknesses, so its check with All does not look at these
  // two edits.
  if (which == TSectionRead::ByFlags) {
    if (!ReadNumber(p.Atsu1, 0, number, message) || !ReadNumber(p.Atsu2, 0, number, message)) return message;
  }
  // Parsing the sizes writes into a record, so it is done on a copy and a refusal halfway leaves
  // `w` untouched.
  TMashiconRec trial = w;
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) {
    if (!SectionRead(p, kind, which)) continue;
    TBarSection& s = SectionOfKind(p, kind);
    // With the same-as-stirrup box on, the edits hold "***", which is not meant to be parsed as a
    // size or pitch.
    if (!(kind == kHoopKind && p.HoopSameAsStirrup)) {
      // A size that names no bar would leave the section without its bars.
      if (NamesNoBar(s.Kei.Text)) return "\"" + s.Kei.Text + "\"：" + kBarNotRegistered;
      // The count is read with the sizes the section then has.
      ParseBarSizes(s.Kei.Text, kind, trial);
      if (std::optional<std::string> refusal = CountPitchRefusal(s.Honsu.Text, kind, trial)) return *refusal;
    }
    std::int32_t times = 0;
    if ((kind == kAdd1Kind || kind == kAdd2Kind) && !ReadMultiplier(s.Multi.Text, times, message)) return message;
    // A formula or name longer than its record is refused, never cut: a
    // formula cut is another formula.
    if (s.Formula.Text.size() > FormulaOf(trial, kind).kCapacity)
      return std::string(SectionName(kind)) + "の式は" + ByteLengthMessage(FormulaOf(trial, kind).kCapacity);
    if ((kind == kAdd1Kind || kind == kAdd2Kind) && s.Name.Text.size() > trial.Add1Name.kCapacity)
      return std::string(SectionName(kind)) + "の" + NameLengthMessage(trial.Add1Name.kCapacity);
  }
  return {};
}

std::string ReadMashiInput(TMashiPanel& p, TMashiconRec& w, const TComplexViewState& v) {
  if (std::string message = CheckMashiPanel(p, w, TSectionRead::ByFlags); !message.empty()) return message;
  if (TrimBlanks(p.Atsu1).empty()) p.Atsu1 = "0";
  if (TrimBlanks(p.Atsu2).empty()) p.Atsu2 = "0";
  long double number = 0;
  // The results need no test because CheckMashiPanel accepted both texts. Atsu1 and Atsu2 stay in
  // millimetres, unlike FaceThick, which is in metres.
  TryTextToFloat(p.Atsu1, number);
  w.Atsu1 = static_cast<float>(number);
  TryTextToFloat(p.Atsu2, number);
  w.Atsu2 = static_cast<float>(number);
  const MashiPattern pattern = MashiPatternOf(w.FaceCount, w.FaceCodes);
  w.Pattern = pattern.Pattern;
  w.SideCode = pattern.SideCode;
  // LengthText is "L" only when the outline step found the range within 0.001 m of the girder's
  // length, so that step has to run before this one.
  if (w.LengthText == "L") {
    w.LengthCode = kWholeGirder;
  } else {
    w.LengthCode = w.RangeOffset;
    // The end test comes second and wins when both match. On a girder from 0 to 6 m, a range from
    // 0.005 to 6 is too short for "L", touches both ends within 0.01 and gets kToEnd.
    if (std::fabs(v.MashiStart - v.MashiGirderStart) < kSameEnd) w.LengthCode = kFromStart;
    if (std::fabs(v.MashiEnd - v.MashiGirderEnd) < kSameEnd) w.LengthCode = kToEnd;
  }
  ReadKindsAndFlags(p, w);
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) {
    if (SectionRead(p, kind, TSectionRead::ByFlags)) ReadSection(p, w, kind);
  }
  return {};
}

void LoadMashiPanel(TMashiPanel& p, TMashiconRec& r) {
  p.IsCon = r.IsCon;
  p.IsKata = r.IsKata;
  p.IsIron = r.IsIron;
  p.Kata.Checked = r.IsKataOriginal;
  p.Hoop.Checked = r.IsHoopOriginal;
  p.Hara.Checked = r.IsHaraOriginal;
  p.Add1.Checked = r.IsAdd1Original;
  p.Add2.Checked = r.IsAdd2Original;
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) {
    TBarSection& s = SectionOfKind(p, kind);
    const bool additional = kind == kAdd1Kind || kind == kAdd2Kind;
    // Enabling comes before the rows are shown: a row marked same-as-stirrup disables its size and
    // pitch edits in ShowSectionBars, and a later enable would undo that.
    SetSectionEnabled(s, additional ? s.Checked : !s.Checked);
    for (TPanelEdit* e : {&s.Kei, &s.Honsu, &s.Formula, &s.Name, &s.Multi}) e->Text.clear();
  }
  p.HoopSameAsStirrup = false;
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) {
    const bool additional = kind == kAdd1Kind || kind == kAdd2Kind;
    // Only sections holding bars of their own are shown; those that follow the rule, or are not
    // wanted, stay blank.
    if (additional ? SectionOfKind(p, kind).Checked : !SectionOfKind(p, kind).Checked) ShowSectionBars(p, r, kind);
  }
  p.ConKind = r.ConKind;
  p.KataKind = r.KataKind;
}

std::string CommitMashiPanel(TMashiPanel& p, TMashiconRec& stored, const TMashiconRec& work) {
  // All work happens on this copy, and `stored` is assigned only once every section has passed.
  TMashiconRec updated = stored;
  TMashiconRec panelState = work;
  // The count or pitch state of each row is the panel's (Space switched it).
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) RowOf(updated, kind).Mode = RowOf(panelState, kind).Mode;
  if (std::string message = CheckMashiPanel(p, updated, TSectionRead::All); !message.empty()) return message;
  ReadKindsAndFlags(p, updated);
  // Unlike ReadMashiInput, this reads sections whose box follows the general rule as well, so the
  // texts the panel shows for them are stored too.
  for (int kind = kKataKind; kind <= kAdd2Kind; ++kind) ReadSection(p, updated, kind);
  stored = updated;
  return {};
}

}  // namespace vorn
