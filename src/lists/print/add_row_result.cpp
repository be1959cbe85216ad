/*
 * Evaluates the formula and the multiplier of an additional-part line, multiplies them and formats
 * the product for print. A text that does not evaluate yields the no-result mark and fills a
 * fault, which AddFailureMessage later words from the collected failures. The formula component is
 * shared between calls: each evaluation replaces its text, and a rebar line sets its variable
 * before either text is evaluated.
 */
#include "lists/print/add_row_result.h"

#include <cmath>

#include "app/bar_diameter.h"
#include "app/number_format.h"
#include "lists/add_parts.h"
#include "lists/list_counts.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

// The evaluator reads a text it cannot parse as nothing; the list window
// tells the same fault with these words.
constexpr const char kUnreadableFormula[] = "式の表記が正しくありません";

// Lines named in the message; the rest are counted.
constexpr std::size_t kFailuresNamed = 30;

// True for the empty text too; a tab or a full-width space does not count as blank.
bool IsBlank(const std::string& text) {
  for (char c : text)
    if (c != ' ') return false;
  return true;
}

// The value of one text; false with the fault filled when it does not
// evaluate. An empty text is 0.
bool EvalText(TFormula& f, const std::string& text, const std::string& shown, double& value, TAddEvalFault* fault) {
  // The fault carries the text as typed, not the form with "d" replaced, so the user can find it
  // on the line.
  auto fail = [&](const std::string& message) {
    if (fault != nullptr) *fault = {shown, message};
    return false;
  };
  try {
    f.SetText(text);
  } catch (const TEEvaluateError& e) {
    return fail(e.what());
  }
  // Faults arrive in two ways: SetText throws, or it returns with the error flag set. The flag on
  // a blank text means 0 rather than a fault.
  if (f.HasError()) {
    if (!IsBlank(text)) return fail(kUnreadableFormula);
    value = 0.0;
    return true;
  }
  value = f.Value;
  return true;
}

const char* KindName(std::int32_t kind) {
  switch (kind) {
    case kListFooting: return "基礎";
    case kListColumn: return "柱";
    case kListGirder: return "梁";
    case kListRPlate: return "耐圧版";
    case kListSlab: return "スラブ";
    case kListWall: return "壁";
    case kListPedestal: return "基礎柱";
    default: return "";
  }
}

const char* SortName(std::int32_t sort) {
  return sort == kAddSortConcrete ? "コンクリート" : sort == kAddSortFormwork ? "型枠" : "鉄筋";
}

}  // namespace

std::string AddRowResult(TFormula& Formula2, std::int32_t sort, std::int32_t diameter, const std::string& formula,
                         const std::string& multiplier, TAddEvalFault* fault) {
  if (sort < kAddSortConcrete || sort > kAddSortRebar) return std::string();
  // Tested on the typed texts before any replacement; this case gives the mark without filling a
  // fault, so it is not told as a failure.
  if (HasDimensionLetter(formula) || HasDimensionLetter(multiplier)) return kAddNoResult;
  std::string f = formula, x = multiplier;
  if (sort == kAddSortRebar) {
    // With a diameter number of 13, t is 0.013, so "40d" becomes "40*t" and gives 0.52.
    Formula2.SetVariable("t", BarDia_Number(diameter) / 1000.0);
    f = ReplaceSingleByte(f, 'd', "*t");
    x = ReplaceSingleByte(x, 'd', "*t");
  }
  double fv = 0.0, xv = 0.0;
  // Stops at the first failing text, so a fault in the formula hides one in the multiplier. A
  // blank multiplier is 0, not 1, which leaves the result empty.
  if (!EvalText(Formula2, f, formula, fv, fault) || !EvalText(Formula2, x, multiplier, xv, fault))
    return kAddNoResult;
  // Both values are narrowed to float before multiplying; multiplying as double first could change
  // the last printed digit.
  const float product = static_cast<float>(fv) * static_cast<float>(xv);
  if (std::fabs(static_cast<long double>(product)) < 0.0001L) return std::string();
  return Num_Str3(product);
}

std::string AddFailureMessage(const std::vector<TAddRowFailure>& failures) {
  if (failures.empty()) return std::string();
  std::string text = "次の追加部の式は計算できないため、結果を" + std::string(kAddNoResult) + "として印刷しました。";
  // With 32 failures, 30 are named and the closing line counts the other 2.
  for (std::size_t i = 0; i < failures.size() && i < kFailuresNamed; ++i) {
    const TAddRowFailure& e = failures[i];
    text += "\r\n";
    text += KindName(e.kind);
    if (PerFloorKind(e.kind)) text += " <" + FloorNameText(e.floor) + ">";
    // Lines are stored from 0 and shown from 1.
    text += " " + e.name + " " + std::to_string(e.line + 1) + "行目 " + SortName(e.sort) + " 「" + e.fault.text +
            "」 " + e.fault.message;
  }
  if (failures.size() > kFailuresNamed)
    text += "\r\nほか " + std::to_string(failures.size() - kFailuresNamed) + " 件";
  return text;
}

}  // namespace vorn
