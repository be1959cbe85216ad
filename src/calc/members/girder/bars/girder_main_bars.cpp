/*
 * Turns the bar classification held in GirderBars() into bar lines, each with its length as a
 * formula text. The top and the bottom bars share one class, told apart by the layer number. A run
 * first settles what the two ends of the member meet, then writes the continuous and anchored
 * bars, joins end bars with centre bars, and writes the extra bars last. Neighbour names and the
 * classification must be in place before it starts. Length texts are evaluated against variables
 * in the shared workspace, so GirderVars_At has to set the position first, and the next call
 * overwrites it.
 */
#include "calc/members/girder/bars/girder_main_bars.h"

#include <algorithm>
#include <string>

#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/span_lookup.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_spec_row.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "platform/text/cp932.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

// Anchorage captions of one layer.
struct TCaptions {
  // Indexes into the Anchor and TopAnchor texts of a specification row. The two tables below fill
  // the members by position, so a change of order here must be made there too; since the members
  // are all int, a mix-up would still compile.
  int Terminal, ColOuter, ColInner, WideOuter, WideInner, GOuter, GInner, BOuter, BInner, Cantilever, Wall;
};
constexpr TCaptions kTopCaptions{kAnchorTopTerminal,   kAnchorTopColOuter, kAnchorTopColInner, kAnchorTopWideOuter,
                                 kAnchorTopWideInner,  kAnchorTopGOuter,   kAnchorTopGInner,   kAnchorTopBOuter,
                                 kAnchorTopBInner,     kAnchorTopCantilever, kAnchorTopCantileverWall};
constexpr TCaptions kBottomCaptions{kAnchorBottomTerminal,  kAnchorBottomColOuter,   kAnchorBottomColInner,
                                    kAnchorBottomWideOuter, kAnchorBottomWideInner,  kAnchorBottomGOuter,
                                    kAnchorBottomGInner,    kAnchorBottomBOuter,     kAnchorBottomBInner,
                                    kAnchorBottomCantilever, kAnchorBottomCantileverWall};

// Indexed by class: 0 to 3 run the whole member, 4 and 5 belong to the start, 6 to the centre, 7
// and 8 to the end, 9 and 10 are start bars joined with centre bars, 11 and 12 end bars joined
// with them. ContinuousLine and ExtraLine pick their terms by the same numbers, so the order is
// fixed.
const char* const kTopNames[kMainBarClasses] = {
    "上主筋/通し筋",     "上主筋/両アンカ筋", "上主筋/左アンカ筋", "上主筋/右アンカ筋", "上端部/左通し筋",
    "上端部/左アンカ筋", "上中央/トップ筋",   "上端部/右通し筋",   "上端部/右アンカ筋", "上端部/左通中央筋",
    "上端部/左ア中央筋", "上端部/右通中央筋", "上端部/右ア中央筋"};
const char* const kBottomNames[kMainBarClasses] = {
    "下主筋/通し筋",     "下主筋/両アンカ筋", "下主筋/左アンカ筋", "下主筋/右アンカ筋", "下端部/左通し筋",
    "下端部/左アンカ筋", "下中央/トップ筋",   "下端部/右通し筋",   "下端部/右アンカ筋", "下端部/左通中央筋",
    "下端部/左ア中央筋", "下端部/右通中央筋", "下端部/右ア中央筋"};

// True when the name holds the single-byte letter G or g (never the trail
// byte of a double-byte character, never a full-width Ｇ).
bool HasLetterG(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t len = platform::text::CharLength(name, i);
    if (len == 1 && (name[i] == 'G' || name[i] == 'g')) return true;
    i += len;
  }
  return false;
}

// One end of the member as the main bars see it.
struct TEndState {
  int Position = 0;  // 0 start, 2 end
  bool Outer = false;
  bool Terminal = false;
  bool HasColumn = false;
  // Kept apart from 0 on purpose of the rules: a wall of thickness 0 still leads EndRules to the
  // wall caption, while this value leads to the cantilever one.
  float Wall = kNoWallAtNode;
  float SupportDepth = 0;
  int Caption = 0;  // the caption the end rules chose
};

class TMainBars {
 public:
  explicit TMainBars(int layer)
      : layer_(layer),
        top_(layer == kBarLayerTop),
        cap_(top_ ? kTopCaptions : kBottomCaptions),
        names_(top_ ? kTopNames : kBottomNames) {}

  void Run() {
    // At the centre GirderVars_At leaves the wall variable as it stands. Without this reset a
    // centre formula evaluated before any end could read the thickness of an earlier member.
    CalcWork().EndVarW = 0;
    ends_[0] = EndRules(true);
    ends_[1] = EndRules(false);
    for (int c = 0; c <= 3; ++c) {
      for (int k = 0; k < 2; ++k) ContinuousLine(c, k);
      // Called outside the size and count checks of ContinuousLine, so the anchorage texts are
      // stored even when class 0 has no bars.
      if (c == 0) EndTexts();
    }
    // Must stand between the two loops: it lowers the counts of the end and centre classes and
    // fills classes 9 to 12, all of which the second loop reads. With a haunch to the top the end
    // bars stay unpaired, and ExtraLine can take their length from the haunch text.
    if (!CalcWork().IsHunchToTop) Pairing();
    for (int c = 4; c < kMainBarClasses; ++c)
      for (int k = 0; k < 2; ++k) ExtraLine(c, k);
  }

 private:
  TEndState EndRules(bool start) {
    const TCalcWorkspace& ws = CalcWork();
    const TGirderWork& g = GirderWork();
    const TLineMemberWork& l = LineWork();
    const TGirderBarWork& b = GirderBars();
    TEndState e;
    e.Position = start ? 0 : 2;
    const auto& code = start ? g.GirderStCode : g.GirderEdCode;
    e.Outer = code == "A";
    e.SupportDepth = start ? l.SupportDepthSt : l.SupportDepthEd;
    const std::string_view nbr = (start ? b.PrevGirderName : b.NextGirderName).view();
    const std::int32_t kind = start ? l.StNodeKind : l.EdNodeKind;
    const bool named = !(start ? l.StNodeName : l.EdNodeName).empty();
    const bool upNamed = !(start ? l.StNodeNameUp : l.EdNodeNameUp).empty();
    const std::string_view support = (start ? l.SupportGirderSt : l.SupportGirderEd).view();
    // For node kind 1 the upper name decides whether there is a column, for kind 2 the node's own
    // name.
    e.HasColumn = (kind == 1 && upNamed) || (kind == 2 && named);
    e.Wall = WallThicknessAtNode(start ? ws.GirderNode1 : ws.GirderNode2);

    // Whatever meets this condition also has HasColumn set, so it has to be tested before the
    // column branch; the other way round the terminal caption could not be reached.
    const bool terminal = (g.GirderSpecPage == 2 && !upNamed && nbr.empty() && kind == 2 && named) ||
                          (g.GirderSpecPage == 1 && nbr.empty() && kind == 1 && upNamed);
    if (terminal) {
      e.Terminal = true;
      e.Caption = cap_.Terminal;
    } else if (e.HasColumn || g.WallGirderPass) {
      e.Caption = e.Outer ? cap_.ColOuter : cap_.ColInner;
    } else if (!support.empty() || !nbr.empty()) {
      // An empty support name holds no G, so an end that has just a neighbouring run takes the B
      // captions.
      if (HasLetterG(support)) {
        e.Caption = e.Outer ? cap_.GOuter : cap_.GInner;
      } else {
        e.Caption = e.Outer ? cap_.BOuter : cap_.BInner;
      }
    } else if (e.Wall != kNoWallAtNode) {
      e.Caption = cap_.Wall;
    } else {
      e.Caption = cap_.Cantilever;
    }
    return e;
  }

  void AtEnd(const TEndState& e) { GirderVars_At(e.Position, e.Wall); }

  // Records the bar under the line name together with NTokenText. The callers run it straight
  // after evaluating the text concerned, before another evaluation follows; with an empty
  // NTokenText nothing is recorded.
  static void Tokens(std::int32_t size, std::int32_t count, const std::string& lineName) {
    const TCalcWorkspace& ws = CalcWork();
    if (ws.NTokenText.empty()) return;
    Honsu_Add(GirderWork().GirderName.view(), size, count, lineName, ws.NTokenText.str());
  }

  // The anchorage of one end for a bar of the line: the main row (classes
  // 1..3) or the 定着.トップ筋 row (extra bars).
  std::string Anchorage(const TEndState& e, bool topRow, std::int32_t grade, std::int32_t size, std::int32_t d,
                        std::int32_t count, const std::string& lineName) {
    // Both the wide-column threshold and the anchorage text below are evaluated with the depths,
    // width and wall of this end, so the position is set before either.
    AtEnd(e);
    const TGirderSpecRow spec = GirderSpecRow(grade);
    const float threshold = BarLenFormula_Eval(GirderWork().WideColumnFormula.view(), d);
    int caption = e.Caption;
    // A column at least as deep as the threshold switches to the wide captions, except at a
    // terminal end. With a threshold of 0.9 a support depth of 0.9 already counts as wide, 0.85
    // does not. The caption in the end state is left unchanged, because the threshold depends on
    // the bar diameter.
    if (e.HasColumn && e.SupportDepth >= threshold && !e.Terminal)
      caption = e.Outer ? cap_.WideOuter : cap_.WideInner;
    const TShiyoText* texts = topRow ? spec.TopAnchor : spec.Anchor;
    const float v = BarLenFormula_Eval(texts[caption].view(), d);
    Tokens(size, count, lineName + (e.Outer ? "　外端" : "　内端"));
    return N2(v);
  }

  // Gives an empty text unless the switch is exactly 1. Otherwise it moves the variables to the
  // centre, so an end term needed after this call must set its own position again.
  std::string HookPart(const TGirderSpecRow& spec, int flag, std::int32_t d) {
    if (spec.Hooks[flag] != 1) return std::string();
    GirderVars_At(1);
    return "+" + N2(BarLenFormula_Eval(spec.Hook->view(), d)) + "*2";
  }

  void ContinuousLine(int c, int k) {
    TCalcWorkspace& ws = CalcWork();
    const TLineMemberWork& l = LineWork();
    TGirderBarWork& b = GirderBars();
    const std::int32_t size = b.MainBarClassDia[layer_][c][k];
    const std::int32_t count = b.MainBarClassCount[layer_][c][k];
    if (size < 1 || count < 1) return;
    const std::string name = names_[c];
    const std::int32_t i = BarLine_Begin(name, size);
    const std::int32_t grade = GirderGrade(size);
    const std::int32_t d = BarDia_Number(size);
    const TGirderSpecRow spec = GirderSpecRow(grade);

    const std::string half0 = N2(l.SupportDepthSt / 2.0L), half2 = N2(l.SupportDepthEd / 2.0L);
    const std::string m = N2(ws.MemberLength);
    // Class 1 is anchored at both ends, class 2 at the start, class 3 at the end. An end without
    // anchorage runs on for half the support depth: class 0 with supports of 0.8 and 0.6 and a
    // member of 6.0 comes to 0.4 + 6.0 + 0.3 = 6.7.
    const std::string a = c == 1 || c == 2 ? Anchorage(ends_[0], false, grade, size, d, count, name) : half0;
    const std::string bb = c == 1 || c == 3 ? Anchorage(ends_[1], false, grade, size, d, count, name) : half2;
    std::string formula = a + "+" + m + "+" + bb + HookPart(spec, top_ ? kHookMainTop : kHookMainBottom, d);
    const float v = static_cast<float>(CalcFormulaValue(formula));

    std::uint8_t welded = 0;
    float j;
    // Bars anchored at both ends take their joints from the full formula value, hook included. The
    // other classes go by the member length, to which CalcCustomize 1 adds both half supports, so
    // 6.0 becomes 6.7 with supports of 0.8 and 0.6.
    if (c == 1) {
      j = GJointTan_Count(size, spec.WeldFrom, welded, v);
    } else {
      long double span = ws.MemberLength;
      if (ws.CalcCustomize == 1) span += l.SupportDepthSt / 2.0L + l.SupportDepthEd / 2.0L;
      j = GJointRen_Count(size, spec.WeldFrom, welded, static_cast<float>(span));
    }
    std::string lap;
    // Welded joints add no length: they are stored as a number for all bars and places, so 4 bars
    // with 1 joint in 3 places give 12. Lapped joints lengthen the formula instead, a lap of 0.8
    // with 2 joints by 1.6, and the joint entry of the line is cleared.
    if (welded) {
      lap = "0.00";
      CurCalcLine.BarJoints[i] = N2(static_cast<long double>(count) * j * ws.PlaceCount);
    } else {
      GirderVars_At(1);
      lap = N2(BarLenFormula_Eval(spec.Lap->view(), d));
      CurCalcLine.BarJoints[i].clear();
    }
    if (lap != "0.00" && j > 0) formula += "+" + lap + "*" + N2(j);
    BarLine_Finish(i, formula, CountTimesPlace(count));
  }

  // Stores the texts unevaluated, for ten grade columns per end. The slot is the layer base, plus
  // 10 for the member's end, plus the grade: grade 3 at the end of the bottom bars goes to 20 + 10
  // + 3 = 33. The captions are those of EndRules, before the wide-column test that Anchorage makes
  // per diameter.
  void EndTexts() {
    TGirderBarWork& b = GirderBars();
    const int base = top_ ? 0 : 20;
    for (int j = 0; j < 10; ++j) {
      const TGirderSpecRow spec = GirderSpecRow(j);
      b.GEndAncTexts[base + j] = spec.Anchor[ends_[0].Caption].view();
      b.GEndAncTexts[base + 10 + j] = spec.Anchor[ends_[1].Caption].view();
    }
  }

  // Joins end bars with centre bars of the same size, rewriting the shared classification in
  // place. Each pair names an end class and the joined class that receives the bars. The start
  // pairs come first, and the centre count is read again for every pair, so the end pairs can use
  // only what the start left over.
  void Pairing() {
    TGirderBarWork& b = GirderBars();
    auto& dia = b.MainBarClassDia[layer_];
    auto& count = b.MainBarClassCount[layer_];
    const int pairs[4][2] = {{4, 9}, {5, 10}, {7, 11}, {8, 12}};
    for (const auto& [p, c] : pairs) {
      for (int r = 0; r < 2; ++r) {
        const std::int32_t s = dia[6][r];
        const std::int32_t n = count[6][r];
        if (s <= 0 || n <= 0) continue;
        for (int k = 0; k < 2; ++k) {
          if (dia[p][k] != s) continue;
          const std::int32_t e = count[p][k];
          dia[c][r] = s;
          // The smaller count is joined and the surplus stays where it was. With 4 centre and 2
          // end bars, 2 are joined and 2 remain in the centre; with 2 centre and 3 end bars, 2 are
          // joined and 1 remains at the end.
          if (e < n) {
            count[c][r] = e;
            count[6][r] = n - e;
            count[p][k] = 0;
          } else {
            count[c][r] = n;
            count[6][r] = 0;
            count[p][k] = e - n;
          }
        }
      }
    }
  }

  // The value of a text evaluated at a position, as a float.
  static float At(int position, const TShiyoText& text, std::int32_t d, float wall = 0) {
    GirderVars_At(position, wall);
    return BarLenFormula_Eval(text.view(), d);
  }

  void ExtraLine(int c, int k) {
    TCalcWorkspace& ws = CalcWork();
    const TGirderWork& g = GirderWork();
    TLineMemberWork& l = LineWork();
    TGirderBarWork& b = GirderBars();
    const std::int32_t size = b.MainBarClassDia[layer_][c][k];
    const std::int32_t count = b.MainBarClassCount[layer_][c][k];
    if (size < 1 || count < 1) return;
    const std::string name = names_[c];
    const std::int32_t i = BarLine_Begin(name, size);
    const std::int32_t grade = GirderGrade(size);
    const std::int32_t d = BarDia_Number(size);
    const TGirderSpecRow spec = GirderSpecRow(grade);
    const TShiyoText* range = top_ ? spec.RangeUpper : spec.RangeLower;
    const TEndState& st = ends_[0];
    const TEndState& ed = ends_[1];
    // Classes 9 and 10 include a centre part but are anchored or carried on at the start, so they
    // count as start bars.
    const bool atStart = c == 4 || c == 5 || c == 9 || c == 10;
    const TEndState& end = atStart ? st : ed;

    // The outer end reads the first range text and the inner end the third. The second is the
    // centre range, where an asterisk stands for what the end ranges leave of the member and must
    // not be evaluated as a formula.
    auto endRange = [&](const TEndState& e) { return At(e.Position, range[e.Outer ? 0 : 2], d, e.Wall); };
    const bool star = range[1] == "*";
    auto centreRange = [&]() { return star ? 0.0f : At(1, range[1], d); };
    auto endExtra = [&](const TEndState& e) {
      const float v = At(e.Position, *spec.ExtraEndTop, d, e.Wall);
      Tokens(size, count, name);
      return N2(v);
    };
    auto centreExtra = [&](int position, float wall) {
      GirderVars_At(position, wall);
      // GirderVars_At sets the support variable to 0 at the centre, so the larger of the two
      // support depths has to be put in after that call and before the evaluation.
      if (position == 1) ws.EndVarC = std::max(l.SupportDepthSt, l.SupportDepthEd);
      const float v = BarLenFormula_Eval(spec.ExtraMidTop->view(), d);
      Tokens(size, count, name);
      return N2(v);
    };
    const std::string hook = HookPart(spec, top_ ? kHookEndTop : kHookEndBottom, d);
    const long double L = ws.MemberLength;

    std::string formula;
    if (c == 4 || c == 5 || c == 7 || c == 8) {
      const auto& haunchText = atStart ? g.HaunchTextSt : g.HaunchTextEd;
      // With a haunch the evaluated haunch text replaces the cut-off range, and the extra length
      // beyond it is dropped.
      const bool haunch = ws.IsHunchToTop && !haunchText.empty();
      std::string m;
      if (haunch) {
        GirderVars_At(end.Position, end.Wall);
        // The length is also left in the member work, where TransverseBars takes a non-zero value
        // as the length of its end zone.
        const float h = BarLenFormula_Eval(haunchText.view(), d);
        (atStart ? l.HaunchLenSt : l.HaunchLenEd) = h;
        m = N2(h);
      } else {
        m = N2(endRange(end));
      }
      if (atStart) {
        const std::string a = c == 4 ? N2(l.SupportDepthSt / 2.0L) : Anchorage(st, true, grade, size, d, count, name);
        formula = a + "+" + m;
        if (!haunch) formula += "+" + endExtra(st);
      } else {
        // The terms of an end bar are written from the centre outwards, the mirror image of a
        // start bar: extra length, range, then anchorage or half support.
        const std::string x = haunch ? std::string() : endExtra(ed);
        const std::string bb = c == 7 ? N2(l.SupportDepthEd / 2.0L) : Anchorage(ed, true, grade, size, d, count, name);
        formula = haunch ? m + "+" + bb : x + "+" + m + "+" + bb;
      }
    } else if (c == 6) {
      const std::string x = centreExtra(1, 0);
      long double m;
      // With a member of 6.0 and end ranges of 1.5 each, the asterisk gives a centre part of 3.0.
      // The extra length is added on both sides.
      if (star) {
        m = L - endRange(st) - endRange(ed);
      } else {
        m = centreRange();
      }
      formula = x + "+" + N2(m) + "+" + x;
    } else if (c == 9 || c == 10) {
      const std::string a = c == 9 ? N2(l.SupportDepthSt / 2.0L) : Anchorage(st, true, grade, size, d, count, name);
      // The joined bar covers its own end and the centre. For a member of 6.0 with ranges of 1.5
      // the asterisk gives 6.0 - 1.5 = 4.5, the same as 1.5 plus a written centre range of 3.0.
      const long double m = star ? L - endRange(ed) : static_cast<long double>(endRange(st)) + centreRange();
      formula = a + "+" + N2(m) + "+" + centreExtra(0, st.Wall);
    } else {
      const std::string x = centreExtra(2, ed.Wall);
      const long double m = star ? L - endRange(st) : static_cast<long double>(endRange(ed)) + centreRange();
      const std::string bb = c == 11 ? N2(l.SupportDepthEd / 2.0L) : Anchorage(ed, true, grade, size, d, count, name);
      formula = x + "+" + N2(m) + "+" + bb;
    }
    BarLine_Finish(i, formula + hook, CountTimesPlace(count));
  }

  const int layer_;
  const bool top_;
  const TCaptions cap_;
  const char* const* names_;
  TEndState ends_[2];
};

}  // namespace

// Sets the state that later bar-length evaluations read, and it holds until the next call.
// Positions outside 0 to 2 are clamped. At the centre the support variable becomes 0 and the wall
// variable is not touched, whatever thickness is passed.
void GirderVars_At(int position, float wallThickness) {
  TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const int p = std::clamp(position, 0, 2);
  ws.EndVarH = g.GDepth[p];
  ws.EndVarA = p == 0 ? g.GWidthSt : p == 1 ? g.GirderWidth : g.GWidthEd;
  ws.EndVarC = p == 0 ? l.SupportDepthSt : p == 1 ? 0.0f : l.SupportDepthEd;
  // No wall at an end is a wall of no thickness to the terms.
  if (p != 1) ws.EndVarW = wallThickness == kNoWallAtNode ? 0.0f : wallThickness;
}

// The end states live in a temporary object for one run; what remains afterwards is in the bar
// lines, the shared classification and the anchorage texts.
void GirderTopMainBars() { TMainBars(kBarLayerTop).Run(); }
void GirderBottomMainBars() { TMainBars(kBarLayerBottom).Run(); }

float WallThicknessAtNode(std::int32_t node) {
  const TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  float result = kNoWallAtNode;
  const std::int32_t own = Span_IndexAt(ws.GirderRunElem, f);
  const std::int32_t count = static_cast<std::int32_t>(ws.PlanMembers[f].Count());
  TSpanWalk lines(f);
  for (std::int32_t i = 0; i < count; ++i) {
    const TCalcMemberRec& s = ws.PlanMembers[f][static_cast<std::size_t>(i)];
    if (s.Kind == -1) continue;
    const std::int32_t line = lines.IndexAt(i);
    if (line == own) continue;
    // Straight segments keep their wall nodes in other fields than the remaining kinds. A wall
    // counts when either of its two nodes is the one asked for.
    const bool straight = s.Kind == 0;
    const std::int32_t st = RealNode(straight ? s.WallStart : s.WallArcRunStart);
    const std::int32_t ed = RealNode(straight ? s.WallEnd : s.WallArcRunEnd);
    if (st != node && ed != node) continue;
    const std::int32_t first = Span_SumTo(line, f);
    // The name is taken from the segment where the wall starts, so the search goes back along the
    // plan line past segments with a negative start. The first segment with a start ends it, named
    // or not.
    for (std::int32_t k = i; k >= first; --k) {
      const TCalcMemberRec& w = ws.PlanMembers[f][static_cast<std::size_t>(k)];
      const std::int32_t wallStart = w.Kind == 0 ? w.WallStart : w.WallArcRunStart;
      if (wallStart < 0) continue;
      // The largest thickness wins: walls of 0.15 and 0.20 at the node give 0.20. The initial
      // value lies far below any real thickness, so the first named wall replaces it.
      if (!w.WallName.empty()) result = std::max(result, WallLst_Thickness(w.WallName.view()));
      break;
    }
  }
  return result;
}

}  // namespace vorn
