#include "calc/core/bar_length_value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/core/bar_length_memo.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"

namespace vorn {

namespace {

float EndGirderDepth(TCalcWorkspace& ws) {
  if (ws.BarEndNo == 1) return ws.TopGirderDepth;
  if (ws.BarEndNo == 2) return ws.LowerGirderDepth;
  return 0;
}
float WallEndGirder(TCalcWorkspace& ws) {
  if (ws.BarEndNo == 1) return ws.WallEndG1;
  if (ws.BarEndNo == 2) return ws.WallEndG2;
  return 0;
}
float TakeSlabEndG(TCalcWorkspace& ws) {
  float g = ws.SlabEndG;
  ws.SlabEndG = 0;
  return g;
}

constexpr TTermVariable kFootingVars[] = {{'h', [](TCalcWorkspace& ws) { return ws.LowerSize[4]; }}};
constexpr TTermVariable kColumnVars[] = {{'g', EndGirderDepth}};
constexpr TTermVariable kGirderVars[] = {
    {'l', [](TCalcWorkspace& ws) { return ws.MemberLength; }},
    {'c', [](TCalcWorkspace& ws) { return ws.EndVarC; }},
    {'h', [](TCalcWorkspace& ws) { return ws.EndVarH; }},
    {'a', [](TCalcWorkspace& ws) { return ws.EndVarA; }},
    {'g', [](TCalcWorkspace& ws) { return ws.EndVarC; }},
    {'w', [](TCalcWorkspace& ws) { return ws.EndVarW; }},
};
constexpr TTermVariable kSlabVars[] = {
    {'h', [](TCalcWorkspace& ws) { return ws.MemberThickness; }},
    {'g', TakeSlabEndG},
};
constexpr TTermVariable kWallVars[] = {
    {'g', WallEndGirder},
    {'w', [](TCalcWorkspace& ws) { return ws.MemberThickness; }},
    {'c', [](TCalcWorkspace& ws) { return ws.EndVarC; }},
};

template <std::size_t N>
TTermVariables VariablesOf(const TTermVariable (&vars)[N]) {
  return TTermVariables{vars, N};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A character that the evaluator would read as part of a number or a name
// standing beside it.
bool JoinsAToken(char c) { return IsDigit(c) || c == '.' || c == '_' || IsLetter(c); }

}  // namespace

TTermVariables TermVariablesOf(std::int32_t section) {
  switch (section) {
    case skFooting: return VariablesOf(kFootingVars);
    case skPedestal:
    case skColumn: return VariablesOf(kColumnVars);
    case skGirder: return VariablesOf(kGirderVars);
    case skRPlate:
    case skSlab: return VariablesOf(kSlabVars);
    case skWall: return VariablesOf(kWallVars);
    default: return {};  // stairs and misc parts have no variables
  }
}

float ChosenAlternative(char sign, float first, float second) {
  if (sign == '&') return first >= second ? first : second;
  return first >= second ? second : first;
}

bool TwoDecimalValue(float x, double& value) {
  // As the 2-decimal text is made: a magnitude below 0.0001 (compared in
  // the 80-bit type) prints as 0.00.
  const long double wide = x;
  if (std::fabs(wide) < 0.0001L) {
    value = 0.0;
    return true;
  }
  if (!(x > 0.0f && x < 1048576.0f)) return false;
  // The text rounds half up at the hundredths of the 18-digit expansion of
  // x. A float's distance from a half hundredth, when not 0, is at least its
  // last bit, far more than that expansion's error, so the rounding of x
  // itself is the same; x * 100 + 0.5 is exact in the 80-bit type.
  long double hundredths = std::floor(wide * 100.0L + 0.5L);
  // The text corrects upwards when the remainder beyond it exceeds 0.0049;
  // the text's value is the 80-bit one nearest to hundredths / 100.
  const long double shown = hundredths / 100.0L;
  if (wide - shown > 0.0049L) {
    const float corrected = static_cast<float>(shown + 0.01L);
    hundredths = std::floor(static_cast<long double>(corrected) * 100.0L + 0.5L);
  }
  // The evaluator reads "i.dd" as the whole number idd over 100, both exact.
  value = static_cast<double>(hundredths) / 100.0;
  return true;
}

bool TBarTermValueProgram::Alternative::Build(const std::string& text, TTermVariables vars,
                                              const std::vector<TTermVariableRead>& reads, std::size_t& nextRead) {
  blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
  readOfPlace.clear();
  if (blank) return true;  // no letters to put in, and the value is 0

  // Where each variable's letter stands, in either case. Every letter must
  // be a variable's, standing alone between signs, blanks or parentheses.
  std::vector<std::size_t> at[8];
  if (vars.count > std::size(at)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c) || (c != '\0' && std::string_view(" .+-*/()").find(c) != std::string_view::npos)) continue;
    if (!IsLetter(c)) return false;
    const TTermVariable* v = std::find_if(vars.begin(), vars.end(), [c](const TTermVariable& t) {
      return t.letter == Lower(c);
    });
    if (v == vars.end()) return false;
    if ((i > 0 && JoinsAToken(text[i - 1])) || (i + 1 < text.size() && JoinsAToken(text[i + 1]))) return false;
    at[v - vars.begin()].push_back(i);
  }

  // Round after round each variable takes its next letter: the order of the
  // reads, which must be the order the evaluation made them in.
  std::vector<std::pair<std::size_t, std::uint32_t>> holes;  // letter, read
  for (std::size_t round = 0;; ++round) {
    bool any = false;
    for (std::size_t k = 0; k < vars.count; ++k) {
      if (at[k].size() <= round) continue;
      if (round >= static_cast<std::size_t>(kMaxVariableRounds)) return false;
      if (nextRead >= reads.size() || reads[nextRead] != vars.first[k].read) return false;
      holes.emplace_back(at[k][round], static_cast<std::uint32_t>(nextRead++));
      any = true;
    }
    if (!any) break;
  }
  std::sort(holes.begin(), holes.end());
  for (const auto& hole : holes) readOfPlace.push_back(hole.second);
  return formula.Parse(text) == 0 && formula.NameCount() == readOfPlace.size();
}

bool TBarTermValueProgram::Alternative::Places(const float* values, std::vector<double>& placeValues) const {
  placeValues.resize(readOfPlace.size());
  for (std::size_t p = 0; p < readOfPlace.size(); ++p) {
    if (!TwoDecimalValue(values[readOfPlace[p]], placeValues[p])) return false;
  }
  return true;
}

bool TBarTermValueProgram::Build(const TBarTermTexts& texts, std::int32_t section,
                                 const std::vector<TTermVariableRead>& reads) {
  section_ = section;
  readCount_ = reads.size();
  sign_ = texts.sign;
  const TTermVariables vars = TermVariablesOf(section);
  std::size_t nextRead = 0;
  return first_.Build(texts.first, vars, reads, nextRead) && second_.Build(texts.second, vars, reads, nextRead) &&
         nextRead == reads.size();
}

bool TBarTermValueProgram::Value(const float* values, float& value) {
  if (!first_.Places(values, firstValues_) || !second_.Places(values, secondValues_)) return false;
  auto valueOf = [](Alternative& a, const std::vector<double>& places) {
    return static_cast<float>(a.blank ? 0.0 : a.formula.Evaluate(places.data()));
  };
  const float v1 = valueOf(first_, firstValues_);
  value = sign_ == 0 ? v1 : ChosenAlternative(sign_, v1, valueOf(second_, secondValues_));
  return true;
}

}  // namespace vorn
