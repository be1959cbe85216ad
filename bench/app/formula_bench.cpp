// Assigning formula texts as the calculation does: parse and evaluate every
// time, with a handful of one-letter variables set.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/formula.h"

namespace {

// 100 000 texts of 40 characters each per iteration.
void BM_Formula100kTexts(benchmark::State& state) {
  const std::vector<std::string> texts = {
      "(L-0.5)*2+a*(b+c)/2-(t*3.1415)+A*B-C*0.5",
      "((a+b)*(c+0.5))/(L+1)-t*2+(S>1.5)&&(A<B)",
      "L*H*0.15+(l-h)*2.5/(a+b+c+1)-(s*S)+A+B+C",
  };
  vorn::TFormula formula;
  for (const char* name : {"t", "a", "b", "c", "A", "B", "C", "s", "S", "l", "L", "h", "H"}) {
    formula.SetVariable(name, 1.25);
  }
  for (const std::string& text : texts) {
    formula.SetText(text);
    if (formula.HasError()) state.SkipWithError(("does not parse: " + text).c_str());
  }
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < 100000; ++i) {
      formula.SetText(texts[i % texts.size()]);
      sum += formula.Value;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Formula100kTexts)->Unit(benchmark::kMillisecond);

// The same with 3,000 different texts (a number in each changes), more than a
// formula keeps parsed: every assignment parses.
void BM_Formula100kNewTexts(benchmark::State& state) {
  const char* const templates[] = {
      "(L-0.5)*2+a*(b+c)/2-(t*3.1415)+A*B-C*0.",
      "((a+b)*(c+0.5))/(L+1)-t*2+(S>1.5)&&(A<0.",
      "L*H*0.15+(l-h)*2.5/(a+b+c+1)-(s*S)+A+B+0.",
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) {
    for (const char* t : templates) texts.push_back(t + std::to_string(100 + i));
  }
  vorn::TFormula formula;
  for (const char* name : {"t", "a", "b", "c", "A", "B", "C", "s", "S", "l", "L", "h", "H"}) {
    formula.SetVariable(name, 1.25);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < 100000; ++i) {
      formula.SetText(texts[next]);
      if (++next == texts.size()) next = 0;
      sum += formula.Value;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Formula100kNewTexts)->Unit(benchmark::kMillisecond);

}  // namespace
