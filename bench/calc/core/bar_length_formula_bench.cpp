// Rate of bar-length terms: every bar line of every member evaluates a few of
// them, so a run over a large project evaluates millions.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "app/program_tables.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"

namespace vorn {
namespace {

// A girder of specification 1 with the symbols LA and LB for grade SD345.
void SetUpGirder(TCalcWorkspace& ws) {
  ws.CalcSection = skGirder;
  ws.CurShiyoNo = 0;
  ws.CurShiyoPage = 6;
  ws.CurShiyoRow = 2;
  ws.GradeNames[2] = "SD345";
  ws.ShiyoGradeNames[0][2] = "SD345";
  ws.ShiyoSymbols[0][0] = "LA";
  ws.ShiyoSymbols[0][1] = "LB";
  ws.ShiyoGradeValues[0][0][2] = "40d";
  ws.ShiyoGradeValues[0][1][2] = "LA+10d";
  ws.MemberLength = 6.4f;
  ws.EndVarC = 0.35f;
  ws.EndVarH = 0.9f;
}

// Evaluates the terms in turn for a D22 bar of a girder; `newMember` runs
// before every evaluation.
template <class NewMember>
void EvaluateTerms(benchmark::State& state, NewMember&& newMember) {
  FloorCount = 3;
  TCalcWorkspace ws;
  SetUpGirder(ws);
  const char* const terms[] = {"40d", "LA&0.5", "c+35d#l/4", "N1+25d", "LB", "h-0.05+0.15m", "10d&0.15"};
  constexpr std::size_t kTerms = sizeof terms / sizeof terms[0];
  std::size_t i = 0;
  for (auto _ : state) {
    newMember(ws);
    benchmark::DoNotOptimize(BarLenFormula_Eval(terms[i], 22));
    if (++i == kTerms) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_BarLenFormula_Eval(benchmark::State& state) {
  EvaluateTerms(state, [](TCalcWorkspace&) {});
}
BENCHMARK(BM_BarLenFormula_Eval)->Iterations(1000000)->Unit(benchmark::kMillisecond);

// The same terms with the member variables of another member at every call:
// the terms that use them are worked out from their rewritten texts again.
void BM_BarLenFormula_EvalNewMemberEachTime(benchmark::State& state) {
  int member = 0;
  EvaluateTerms(state, [&member](TCalcWorkspace& ws) {
    member = (member + 1) % 997;
    ws.MemberLength = 3.0f + 0.01f * static_cast<float>(member);
    ws.EndVarC = 0.3f + 0.001f * static_cast<float>(member);
    ws.EndVarH = 0.6f + 0.001f * static_cast<float>(member);
  });
}
BENCHMARK(BM_BarLenFormula_EvalNewMemberEachTime)->Iterations(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
