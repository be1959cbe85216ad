/*
 * Finds how many bars of a slab row each opening cuts and over what length, and stores this in the
 * cut tables of TSlabBarTables. The extents come from a size text on the plan region, which may
 * hold L and S for the spans, or from X and Y of the list entry. The extent across the bars gives
 * a number through the pitch count, which is split over the row's two sizes. A uniform mesh takes
 * one call, which also empties the layer's tables; other slabs add their cuts row by row, with one
 * TSlabOpenGroups kept over the calls.
 */
#include "calc/members/slab/slab_bar_openings.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/formula_letters.h"
#include "app/number_format.h"
#include "app/pitch_count.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_passes.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// A plain decimal number, the whole text; an empty text is 0.
bool PlainNumber(const std::string& text, float& value) {
  if (text.empty()) {
    value = 0;
    return true;
  }
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // strtof alone would also take 1e3, inf or a hexadecimal number, so the characters are limited
  // to signs, digits and the point. The end test refuses a text that is only partly a number, such
  // as 1.2.3.
  return end == text.c_str() + text.size() && text.find_first_not_of("+-.0123456789") == std::string::npos;
}

// Tells once per slab and opening text that the opening cuts no bars.
void TellUnreadable(const std::string& text) {
  // The same opening is read again for further rows, layers and directions, so the texts already
  // told are kept. Floor and list index form the key: the next slab empties the list, and two
  // openings of one slab with the same text share one message.
  TSlabWork& w = SlabWork();
  const TCalcWorkspace& ws = CalcWork();
  const std::string member = std::to_string(ws.CalcFloor) + ":" + std::to_string(ws.CurListIndex);
  if (w.OpenSizeToldMember != member) {
    w.OpenSizeToldMember = member;
    w.OpenSizeTold.clear();
  }
  if (std::find(w.OpenSizeTold.begin(), w.OpenSizeTold.end(), text) != w.OpenSizeTold.end()) return;
  w.OpenSizeTold.push_back(text);
  CalcInform("開口の大きさ「" + text + "」を数値にできないため、この開口で切れる鉄筋は控除しません\r\n" +
             SlabPlaceText());
}

// The two extents of a size text in metres, the across extent first for
// direction 1.
bool ReadSize(const std::string& entered, std::int32_t d, bool exchange, float& across, float& along) {
  const TCalcWorkspace& ws = CalcWork();
  // The whole replaced text is read: cutting it to its field would drop
  // digits of a factor.
  std::string text = platform::text::UpperAscii(entered);
  text = Formula_ReplaceChar(text, "L", Num_Str3(ws.SlabLongSide));
  // Noted before S is replaced, because afterwards the text begins with the span's digits.
  const bool startsWithS = !text.empty() && text[0] == 'S';
  text = Formula_ReplaceChar(text, "S", Num_Str3(ws.SlabShortSide));
  const std::size_t star = text.find('*');
  float f1 = 0, f2 = 0;
  // Without "*" the whole text is the second factor and the first is 0.
  if (!PlainNumber(star == std::string::npos ? std::string() : text.substr(0, star), f1) ||
      !PlainNumber(star == std::string::npos ? text : text.substr(star + 1), f2))
    return false;
  // With a short side of 4, S*1.5 gives 4 and 1.5 and is turned into 1.5 and 4, the same as 1.5*S.
  // Direction 1 then has 1.5 across and 4 along its bars.
  if (exchange && startsWithS) std::swap(f1, f2);
  across = d == 1 ? f1 : f2;
  along = d == 1 ? f2 : f1;
  return true;
}

// The bars inside an opening's width, without the two at its edges, split
// over the row's sizes; in count mode none.
void CutCounts(const TSlabBarRowWork& row, float across, std::int32_t extra, std::int32_t& c1, std::int32_t& c2) {
  c1 = c2 = 0;
  if (row.Mode == 0) return;
  // The first value is the pitch if it is at least 1, otherwise the second. When the pitch count
  // over the width is 7, 5 bars are cut; an extra of 2 puts the edge bars back and gives 7.
  const std::int32_t u = Honsu_ByPitch(across, row.Value[0] >= 1 ? row.Value[0] : row.Value[1]) - 2 + extra;
  SlabSplitCount(row, u, c1, c2);
}

// An area of exactly 0.5 is still too small to deduct; IsOpenLackMinus lifts the limit.
bool Deductible(const TFszSlabRec& region, std::int32_t k) {
  return SlabOpenArea_Eval(region, k) > 0.5f || CalcWork().IsOpenLackMinus;
}

// Held to 5 because k also indexes TSlabOpenGroups, which has five places per layer.
std::int32_t OpenCount(const TFszSlabRec& region) { return std::clamp<std::int32_t>(region.OpenCount, 0, 5); }

TSlabOpenCut* PlanTable(TSlabBarTables& t, int layer) { return layer == 0 ? t.PlanOpenCutTop : t.PlanOpenCutBot; }
TSlabOpenCut* ListTable(TSlabBarTables& t, int layer) { return layer == 0 ? t.ListOpenCutTop : t.ListOpenCutBot; }

// The extents of list opening k: X across and Y along the bars of direction
// 1, the other way round for direction 2, in three decimals.
void ListExtents(std::int32_t k, std::int32_t d, float& across, float& along) {
  const TSlabWork& w = SlabWork();
  const float x = std::strtof(Num_Str3(w.ListOpenX[k]).c_str(), nullptr);
  const float y = std::strtof(Num_Str3(w.ListOpenY[k]).c_str(), nullptr);
  across = d == 1 ? x : y;
  along = d == 1 ? y : x;
}

bool ListOpeningCuts(std::int32_t k) {
  const TSlabWork& w = SlabWork();
  return w.ListOpenX[k] > 0 && w.ListOpenBarDeduct[k];
}

// The plan codes and list letter of a row kind in a direction.
struct TRowCodes {
  // Codes lists the position codes that touch the row, Doubled those that cut it twice, and Full
  // those that take the two edge bars as well. No row has a code in both Doubled and Full.
  std::initializer_list<std::int32_t> Codes, Doubled, Full;
  const char* Letter;
};

const TRowCodes& CodesOf(std::int32_t d, TSlabRowKind kind) {
  // The entries must follow the order of TSlabRowKind, which is the index. An initializer_list
  // only refers to its elements, so the tables have to stay static for the returned reference to
  // remain valid.
  static const TRowCodes kDirection1[] = {
      {{2, 8, 10, 12, 14}, {14}, {10, 12}, "A"},
      {{5, 11, 14}, {}, {11}, "B"},
      {{1, 3, 7, 9, 10, 12, 13, 15}, {10, 12, 13, 15}, {}, "C"},
      {{4, 6, 11, 13, 15}, {11}, {}, "D"},
  };
  // Against direction 1 the areas A and D change places, since the end part for one bar direction
  // is the strip for the other.
  static const TRowCodes kDirection2[] = {
      {{4, 6, 11, 13, 15}, {11}, {13, 15}, "D"},
      {{5, 11, 14}, {}, {14}, "B"},
      {{1, 3, 7, 9, 10, 12, 13, 15}, {10, 12, 13, 15}, {}, "C"},
      {{2, 8, 10, 12, 14}, {14}, {}, "A"},
  };
  return (d == 1 ? kDirection1 : kDirection2)[kind];
}

bool Holds(std::initializer_list<std::int32_t> codes, std::int32_t c) {
  return std::find(codes.begin(), codes.end(), c) != codes.end();
}

}  // namespace

bool SlabOpenSize_Read(const TFszSlabRec& region, std::int32_t k, std::int32_t d, float& across, float& along) {
  if (ReadSize(region.OpenName[k].str(), d, true, across, along)) return true;
  TellUnreadable(region.OpenName[k].str());
  return false;
}

void SlabOpenCuts_Mesh(TSlabBarTables& t, const TFszSlabRec& region, std::int32_t d, int layer,
                       const TSlabBarRowWork& row) {
  TSlabOpenCut* plan = PlanTable(t, layer);
  TSlabOpenCut* list = ListTable(t, layer);
  // Emptied first, so that an opening skipped below leaves no cuts from an earlier count.
  std::fill(plan, plan + kPlanOpenCutSlots, TSlabOpenCut{});
  std::fill(list, list + kListOpenCutSlots, TSlabOpenCut{});
  for (std::int32_t k = 0; k < OpenCount(region); ++k) {
    float across = 0, along = 0;
    if (!SlabOpenSize_Read(region, k, d, across, along)) continue;
    if (!Deductible(region, k) || row.ValueCount <= 0) continue;
    std::int32_t c[2];
    CutCounts(row, across, 0, c[0], c[1]);
    // Each plan opening has six slots, three groups for the first size and then three for the
    // second. A mesh uses group 0 only, so opening 1 writes slots 6 and 9.
    for (int j = 0; j < 2; ++j) plan[6 * k + 3 * j] = {row.Size[j], c[j] * region.OpenMulti[k], along};
  }
  for (std::int32_t k = 0; k < 5; ++k) {
    if (!ListOpeningCuts(k) || row.ValueCount <= 0) continue;
    float across = 0, along = 0;
    ListExtents(k, d, across, along);
    std::int32_t c[2];
    CutCounts(row, across, 0, c[0], c[1]);
    // A list opening has one slot per size and no multiplier; opening 3 writes slots 6 and 7.
    for (int j = 0; j < 2; ++j) list[2 * k + j] = {row.Size[j], c[j], along};
  }
}

void SlabOpenCuts_Row(TSlabBarTables& t, const TFszSlabRec& region, std::int32_t d, int layer, TSlabRowKind kind,
                      const TSlabBarRowWork& row, TSlabOpenGroups& groups) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  const TRowCodes& codes = CodesOf(d, kind);
  const bool endPart = kind == kSlabCentreEnd || kind == kSlabStripEnd;
  const bool centre = kind == kSlabCentreEnd || kind == kSlabCentreMiddle;
  // Not emptied here, because the rows counted before have already written their groups.
  TSlabOpenCut* plan = PlanTable(t, layer);
  for (std::int32_t k = 0; k < OpenCount(region); ++k) {
    float across = 0, along = 0;
    if (!SlabOpenSize_Read(region, k, d, across, along)) continue;
    if (!Deductible(region, k) || row.ValueCount <= 0) continue;
    // Openings over a whole strip or part take its width or length.
    const std::int32_t c = region.OpenPos[k];
    // a is the end part measured along the short side and b the one along the long side, with
    // separate texts for the top and bottom layers.
    const float a = SlabEndPartLength(w.SlabEndPartText[layer == 0 ? 0 : 2].view());
    const float b = SlabEndPartLength(w.SlabEndPartText[layer == 0 ? 1 : 3].view());
    const float spanS = ws.SlabShortSide, spanL = ws.SlabLongSide;
    if (d == 1) {
      // Codes above 12 run through the short side, so the entered length gives way to that of the
      // part. With a short side of 4 and a of 1, the end row loses 1 and the middle row 4 - 2 * 1
      // = 2.
      if (c > 12) along = endPart ? a : spanS - 2 * a;
      if (c >= 10 && c <= 12) across = centre ? spanL - 2 * b : b;
    } else {
      // For direction 2 the two code ranges change roles: 10 to 12 set the length along the bars,
      // and those above 12 the width across them.
      if (c >= 10 && c <= 12) along = endPart ? b : spanL - 2 * b;
      if (c > 12) across = centre ? spanS - 2 * a : a;
    }
    std::int32_t cut[2], full[2];
    CutCounts(row, across, 0, cut[0], cut[1]);
    CutCounts(row, across, 2, full[0], full[1]);
    if (!Holds(codes.Codes, c)) continue;
    // The group moves on only when the opening's code touches the row. No code stands in more than
    // two rows of a direction, so one pass over the four row kinds stays within the three groups.
    std::int32_t& group = groups.Next[layer][k];
    for (int j = 0; j < 2; ++j) {
      std::int32_t n = cut[j] * region.OpenMulti[k];
      // A doubled code meets the row at both of its places. In direction 1, code 14 crosses both
      // end parts of the centre strip, so 5 cut bars and a multiplier of 1 give 10.
      if (Holds(codes.Doubled, c)) n = 2 * cut[j] * region.OpenMulti[k];
      if (Holds(codes.Full, c)) n = full[j] * region.OpenMulti[k];
      if (group <= 2) plan[6 * k + 3 * j + group] = {row.Size[j], n, along};
    }
    ++group;
  }
  TSlabOpenCut* list = ListTable(t, layer);
  for (std::int32_t k = 0; k < 5; ++k) {
    if (!ListOpeningCuts(k) || row.ValueCount <= 0) continue;
    // The letter names a single row of the direction, so a list opening needs no group.
    if (w.ListOpenPos[k].view() != codes.Letter) continue;
    float across = 0, along = 0;
    ListExtents(k, d, across, along);
    std::int32_t cut[2];
    CutCounts(row, across, 0, cut[0], cut[1]);
    for (int j = 0; j < 2; ++j) list[2 * k + j] = {row.Size[j], cut[j], along};
  }
}

}  // namespace vorn
