#include "calc/members/slab/slab_bar_lines.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_line.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/kikaku_find.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

enum TLayer { kTopLayer, kBottomLayer };
enum TEdgeIndex { kStart = 0, kEnd = 1 };

// The specification column an edge's bars end in, with the girder there.
struct TBarEdge {
  const ShortString<10>* Terms = nullptr;
  float W = 0;  // girder width, 0 without a girder
  float H = 0;  // half of it: a continuous bar runs to the girder's centre line
};

// A term of a line: an edge's anchorage, its half girder width, or the extra
// length of ﾄｯﾌﾟ pieces.
struct TTermRef {
  enum { kAnchored, kContinuous, kExtra } Kind;
  int Edge = kStart;
};

TTermRef Anchored(int e) { return {TTermRef::kAnchored, e}; }
TTermRef Continuous(int e) { return {TTermRef::kContinuous, e}; }
constexpr TTermRef kExtra{TTermRef::kExtra, kStart};

enum class TJointRule { kByLength, kBySpan };

struct TFrame {
  const TSlabSide* Side = nullptr;
  std::int32_t Direction = 1;
  float Span = 0;
  float End[2]{}, Centre[2]{};  // by layer
  float Both = 0, One = 0, Cont = 0;
  int AnchoredEnd = 1;  // 1 start edge, 2 end edge
  TBarEdge Edge[2];
};

// The bars of one line as a section asks for them.
struct TLineAsk {
  std::string_view Label;
  std::string_view Word;
  std::int32_t Size = 0;
  std::int32_t Count = 0;
  TTermRef First, Second;
  float Length = 0;
  TJointRule Joints = TJointRule::kByLength;
  // Terms whose bar-count tokens are registered, in order.
  TTermRef Registered[2]{};
  int RegisteredCount = 0;
};

bool StartsWith(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The columns of the edges of the layer: the cantilever column without a
// member that carries the slab, else the outer-end or inner-end column, the
// GS or BS column for girders so named.
void EdgeSetup(TFrame& f, TLayer layer, bool resetG = true) {
  TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  const bool top = layer == kTopLayer;
  if (resetG) ws.SlabEndG = 0;
  for (int e : {kStart, kEnd}) {
    TBarEdge& edge = f.Edge[e];
    edge = TBarEdge{};
    edge.Terms = top ? w.ShiyoAncTopCant : w.ShiyoAncBottomCant;
    const std::int32_t seg = ws.SlabEndSeg[(f.Direction - 1) * 2 + e];
    if (seg > 5000) continue;
    const TCalcMemberRec* m = SlabMemberAt(seg);
    const std::string_view name = m ? m->GirderName.view() : std::string_view();
    if (name.empty()) continue;
    edge.Terms = top ? w.ShiyoAncTopOuter : w.ShiyoAncBottomOuter;
    if (!f.Side->OuterEnd(ws, ws.CalcFloor, seg)) edge.Terms = top ? w.ShiyoAncTopInner : w.ShiyoAncBottomInner;
    if (StartsWith(name, "gs") || StartsWith(name, "fgs")) edge.Terms = top ? w.ShiyoAncTopGS : w.ShiyoAncBottomGS;
    if (StartsWith(name, "bs") || StartsWith(name, "fbs")) edge.Terms = top ? w.ShiyoAncTopBS : w.ShiyoAncBottomBS;
    edge.W = GirderListWidth(name);
    edge.H = edge.W / 2;
  }
}

// A term's text and the bar-count tokens its evaluation found.
struct TTermValue {
  std::string Text;
  std::string Tokens;
};

TTermValue Evaluate(const TFrame& f, TTermRef t, std::int32_t grade, std::int32_t diameter) {
  TCalcWorkspace& ws = CalcWork();
  const TBarEdge& edge = f.Edge[t.Edge];
  if (t.Kind == TTermRef::kContinuous) return {Num_Str2(edge.H), {}};
  if (t.Kind == TTermRef::kAnchored) ws.SlabEndG = edge.W;
  const ShortString<10>& term = t.Kind == TTermRef::kAnchored ? edge.Terms[grade] : SlabWork().ShiyoTopBarExtra[grade];
  const float v = BarLenFormula_Eval(term.view(), diameter);
  return {Num_Str2(v), ws.NTokenText.str()};
}

bool Same(TTermRef a, TTermRef b) { return a.Kind == b.Kind && a.Edge == b.Edge; }

// The next bar line with its name and size; the size's grade row is left
// in CurShiyoRow for the symbols of its terms.
std::int32_t BeginLine(std::string_view name, std::int32_t size) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t page = SlabWork().ShiyoPage;
  const std::int32_t i = BarLine_Begin(name, size);
  ws.CurShiyoRow = Kikaku_Find(page, size);
  ws.CurShiyoPage = page;
  return i;
}

void WriteLine(const TFrame& f, const TLineAsk& a) {
  TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  TCalcLineRec& l = CurCalcLine;
  const std::int32_t i = BeginLine(std::string(f.Direction == 1 ? "*" : " ") + std::string(a.Label) +
                                        std::string(a.Word),
                                    a.Size);
  const std::int32_t g = ws.CurShiyoRow;

  const std::string length = Num_Str2(a.Length);
  const std::int32_t dia = BarDia_Number(a.Size);
  const TTermValue first = Evaluate(f, a.First, g, dia);
  const TTermValue second = Same(a.First, a.Second) ? first : Evaluate(f, a.Second, g, dia);
  for (int r = 0; r < a.RegisteredCount; ++r) {
    const TTermRef t = a.Registered[r];
    const TTermValue& v = Same(t, a.First) ? first : Same(t, a.Second) ? second : Evaluate(f, t, g, dia);
    if (!v.Tokens.empty()) Honsu_Add(ws.CurMemberName.view(), a.Size, a.Count, l.BarName[i].view(), v.Tokens);
  }

  // The whole formula goes to BarLine_Finish, which keeps what its field
  // holds for the report and takes the quantity from all of it.
  std::string formula = first.Text + "+" + length + "+" + second.Text;
  const float barLength = static_cast<float>(CalcFormulaValue(formula));
  std::uint8_t weld = 0;
  const std::int32_t weldFrom = w.SpecWeldFromSize[g];
  const float joints = a.Joints == TJointRule::kByLength
                           ? static_cast<float>(Joint_Count(a.Size, weldFrom, weld, barLength))
                           : SlabJoint_Count(a.Size, weldFrom, weld, f.Span);
  std::string lap = "0.00";
  l.BarJoints[i] = "";
  if (weld) {
    l.BarJoints[i] = Num_Str2(static_cast<float>(a.Count) * joints * static_cast<float>(ws.PlaceCount));
  } else {
    lap = Num_Str2(BarLenFormula_Eval(w.SpecLapText[g].view(), dia));
  }
  if (lap != "0.00" && joints > 0) formula += "+" + lap + "*" + Num_Str2(joints);

  BarLine_Finish(i, formula, CountTimesPlace(a.Count));
}

// A line of bars of one length without anchorages, joints or bar-count
// records: spacer ties and the bars an opening cuts.
void PlainLine(std::string_view name, std::int32_t size, float length, std::int32_t count) {
  BarLine_Finish(BeginLine(name, size), Num_Str2(length), CountTimesPlace(count));
}

// The edge terms of a through or mesh line by its support word, and the
// anchored terms it registers, start edge first.
void ThroughTerms(const TFrame& f, std::string_view word, TLineAsk& a) {
  a.RegisteredCount = 0;
  if (word == "両ア") {
    a.First = Anchored(kEnd);
    a.Second = Anchored(kStart);
    a.Registered[a.RegisteredCount++] = Anchored(kStart);
    a.Registered[a.RegisteredCount++] = Anchored(kEnd);
  } else if (word == "片ア") {
    const int anchored = f.AnchoredEnd == 1 ? kStart : kEnd;
    a.First = anchored == kEnd ? Anchored(kEnd) : Continuous(kEnd);
    a.Second = anchored == kStart ? Anchored(kStart) : Continuous(kStart);
    a.Registered[a.RegisteredCount++] = Anchored(anchored);
  } else {
    a.First = Continuous(kEnd);
    a.Second = Continuous(kStart);
  }
  a.Joints = word == "両ア" ? TJointRule::kByLength : TJointRule::kBySpan;
}

// Support word of through and bent bars: one-sided or continuous only when
// the whole edge pattern is, else anchored at both edges.
std::string_view ThroughWord(const TFrame& f) {
  if (f.One == 1.0f) return "片ア";
  if (f.Cont == 1.0f) return "連続";
  return "両ア";
}

// The split of a mesh count into bars anchored at both edges, at one, or at
// neither.
void MeshLines(const TFrame& f, std::string_view label, std::int32_t size, std::int32_t n) {
  std::int32_t counts[3] = {0, 0, 0};
  if (f.Both == 1.0f) {
    counts[0] = n;
  } else if (f.Cont == 1.0f) {
    counts[2] = n;
  } else {
    counts[0] = static_cast<std::int32_t>(Round(static_cast<float>(static_cast<float>(n) * f.Both)));
    counts[1] = static_cast<std::int32_t>(Round(static_cast<float>(static_cast<float>(n) * f.One)));
    counts[2] = n - counts[0] - counts[1];
  }
  const std::string_view words[3] = {"両ア", "片ア", "連続"};
  for (int k = 0; k < 3; ++k) {
    if (counts[k] <= 0) continue;
    TLineAsk a;
    a.Label = label;
    a.Word = words[k];
    a.Size = size;
    a.Count = counts[k];
    a.Length = f.Span;
    ThroughTerms(f, words[k], a);
    WriteLine(f, a);
  }
}

void ThroughLine(const TFrame& f, std::string_view label, std::int32_t size, std::int32_t n, float length) {
  if (size <= 0 || n <= 0) return;
  TLineAsk a;
  a.Label = label;
  a.Word = ThroughWord(f);
  a.Size = size;
  a.Count = n;
  a.Length = length;
  ThroughTerms(f, a.Word, a);
  WriteLine(f, a);
}

// A ﾄｯﾌﾟ piece over the end part at one edge: continuous where that edge is
// continuous over its whole length, else anchored ("ア").
void PieceLine(const TFrame& f, std::string_view label, std::int32_t size, std::int32_t n, int edge, float length) {
  if (size <= 0 || n <= 0) return;
  const int otherEnd = edge == kStart ? 2 : 1;
  const bool continuous = (f.One == 1.0f && f.AnchoredEnd == otherEnd) || f.Cont == 1.0f;
  TLineAsk a;
  a.Label = label;
  a.Word = continuous ? "連続" : "ア";
  a.Size = size;
  a.Count = n;
  a.First = continuous ? Continuous(edge) : Anchored(edge);
  a.Second = kExtra;
  a.Length = length;
  a.Registered[a.RegisteredCount++] = kExtra;
  if (!continuous) a.Registered[a.RegisteredCount++] = Anchored(edge);
  WriteLine(f, a);
}

void MiddleLine(const TFrame& f, std::string_view label, std::int32_t size, std::int32_t n, float length) {
  if (size <= 0 || n <= 0) return;
  TLineAsk a;
  a.Label = label;
  a.Size = size;
  a.Count = n;
  a.First = a.Second = kExtra;
  a.Length = length;
  a.Registered[a.RegisteredCount++] = kExtra;
  a.Registered[a.RegisteredCount++] = kExtra;
  WriteLine(f, a);
}

// The labels of a layer's blocks.
struct TLayerLabels {
  std::string_view Mesh, StripThrough, StripPiece, StripMiddle, StripBent;
  std::string_view CentreThrough, CentrePiece, CentreMiddle, CentreBent;
};

constexpr TLayerLabels kTopLabels{"モチアミ上筋/",   "(両端)上端筋/", "(両端)ﾄｯﾌﾟ筋/",
                                  "(両端)中央ﾄｯﾌﾟ筋", "(両端)ベンド筋/", "(中央)上端筋/",
                                  "(中央)ﾄｯﾌﾟ筋/",  "(中央)中央ﾄｯﾌﾟ筋", "(中央)ベンド筋/"};
constexpr TLayerLabels kBottomLabels{"モチアミ下筋/",   "(両端)下端筋/",   "(両端)下ﾄｯﾌﾟ筋/",
                                     "(両端)下中央ﾄｯﾌﾟ", "(両端)逆ベンド筋/", "(中央)下端筋/",
                                     "(中央)下ﾄｯﾌﾟ筋/",  "(中央)下中央ﾄｯﾌﾟ筋", "(中央)逆ベンド筋/"};

// The eleven blocks of a layer.
void LayerLines(const TFrame& f, TLayer layer) {
  TSlabBarTables& t = SlabBarTables(*f.Side);
  const bool top = layer == kTopLayer;
  const std::int32_t* size = top ? t.TopBarSize : t.BotBarSize;
  const std::int32_t* count = top ? t.TopBarCount : t.BotBarCount;
  const TLayerLabels& label = top ? kTopLabels : kBottomLabels;
  const float end = f.End[layer], centre = f.Centre[layer];
  const float bent = f.Span + CalcWork().MemberThickness;

  for (int k = 0; k < 2; ++k) {
    std::int32_t n = count[k];
    // The shoulder bars take the place of as many top mesh bars.
    if (top && size[k + 12] > 0 && count[k + 12] > 0) n -= count[k + 12];
    if (size[k] > 0) MeshLines(f, label.Mesh, size[k], n);
  }
  auto blocks = [&](int factor, int through, int pieces, int middle, int bentSlot, std::string_view throughLabel,
                    std::string_view pieceLabel, std::string_view middleLabel, std::string_view bentLabel) {
    for (int k : {through, through + 1}) ThroughLine(f, throughLabel, size[k], count[k] * factor, f.Span);
    for (int k : {pieces, pieces + 1}) PieceLine(f, pieceLabel, size[k], count[k] * factor, kStart, end);
    for (int k : {pieces, pieces + 1}) PieceLine(f, pieceLabel, size[k], count[k] * factor, kEnd, end);
    for (int k : {middle, middle + 1}) MiddleLine(f, middleLabel, size[k], count[k] * factor, centre);
    for (int k : {bentSlot, bentSlot + 1}) ThroughLine(f, bentLabel, size[k], count[k] * factor, bent);
  };
  blocks(2, 2, 14, 16, 18, label.StripThrough, label.StripPiece, label.StripMiddle, label.StripBent);
  blocks(1, 4, 6, 8, 10, label.CentreThrough, label.CentrePiece, label.CentreMiddle, label.CentreBent);
}

// Shoulder bars over the span between the top columns, then the spacer ties.
void ShoulderAndSpacerLines(TFrame& f) {
  const TSlabBarTables& t = SlabBarTables(*f.Side);
  // The girders are those of the bottom set-up: only the columns change.
  EdgeSetup(f, kTopLayer, false);
  for (int k : {12, 13}) ThroughLine(f, "肩筋/", t.TopBarSize[k], t.TopBarCount[k], f.Span);
  for (int k = 0; k < kSlabSpacerSlots; ++k)
    if (t.SpacerBarSize[k] > 0 && t.SpacerBarCount[k] > 0)
      PlainLine("st巾止", t.SpacerBarSize[k], CalcWork().MemberThickness, t.SpacerBarCount[k]);
}

std::string Hex(std::int32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(v));
  return text;
}

// Negative lines for the bars the openings cut: plan openings, then list
// openings, the top bars before the bottom bars.
void OpeningLines(const TFrame& f) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  const TSlabBarTables& t = SlabBarTables(*f.Side);
  const TFszSlabRec& region = f.Side->Regions(CalcWork(), ws.CalcFloor)[static_cast<std::size_t>(ws.CurListIndex)];
  auto cut = [](std::string_view label, const TSlabOpenCut& c) {
    if (c.Size > 0 && c.Count > 0) PlainLine(label, c.Size, -c.Length, c.Count);
  };
  for (const char* layer : {"上", "下"}) {
    const TSlabOpenCut* plan = std::string_view(layer) == "上" ? t.PlanOpenCutTop : t.PlanOpenCutBot;
    for (int k = 0; k < 5; ++k) {
      const std::string label = "開口/" + platform::text::UpperAscii(region.OpenName[k].view()) + "(" +
                                Hex(region.OpenPos[k]) + ")" + layer;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) cut(label, plan[6 * k + 3 * j + i]);
    }
  }
  for (const char* layer : {"上", "下"}) {
    const TSlabOpenCut* list = std::string_view(layer) == "上" ? t.ListOpenCutTop : t.ListOpenCutBot;
    for (int k = 0; k < 5; ++k) {
      const std::string label =
          "開口/" + Num_Str3(w.ListOpenX[k]) + "*" + Num_Str3(w.ListOpenY[k]) + w.ListOpenPos[k].str() + layer;
      for (int j = 0; j < 2; ++j) cut(label, list[2 * k + j]);
    }
  }
}

}  // namespace

void SlabBarLines(const TSlabSide& side, std::int32_t d) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  TFrame f;
  f.Side = &side;
  f.Direction = d;
  f.Span = d == 1 ? ws.SlabShortSide : ws.SlabLongSide;
  for (TLayer layer : {kTopLayer, kBottomLayer}) {
    const int text = (layer == kTopLayer ? 0 : 2) + (d == 1 ? 0 : 1);
    f.End[layer] = SlabEndPartLength(w.SlabEndPartText[text].view());
    f.Centre[layer] = f.Span - f.End[layer] * 2;
  }

  // The bars anchored at both edges are the overlap of the two anchored shares.
  const float r1 = w.SlabEndAncRatio[(d - 1) * 2], r2 = w.SlabEndAncRatio[(d - 1) * 2 + 1];
  if (r1 >= r2) {
    f.AnchoredEnd = 1;
    f.Both = r2;
    f.One = r1 - r2;
    f.Cont = 1 - r1;
  } else {
    f.AnchoredEnd = 2;
    f.Both = r1;
    f.One = r2 - r1;
    f.Cont = 1 - r2;
  }
  if (w.SlabAllAnchored) {
    f.Both = 1.0f;
    f.One = f.Cont = 0;
  }

  EdgeSetup(f, kTopLayer);
  LayerLines(f, kTopLayer);
  EdgeSetup(f, kBottomLayer);
  LayerLines(f, kBottomLayer);
  ShoulderAndSpacerLines(f);
  OpeningLines(f);
}

}  // namespace vorn
