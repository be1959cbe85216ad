// Reading a key from a large reply full of false matches: the real key sits
// behind 10000 places where its text starts on the second byte of a
// double-byte character, inside a 1 MiB reply.

#include <benchmark/benchmark.h>

#include <string>

#include "exchange/reply_reading.h"

namespace {

// 技 = 8B 5A: "技:" holds "Z:" on its trail byte, a false match of "Z:".
std::string LargeReply(int falseMatches) {
  std::string reply;
  for (int i = 0; i < falseMatches; ++i) reply += "技:";
  reply += "Z:value\\;";
  reply.resize(1 << 20, 'x');
  return reply;
}

// 9999 false matches: the real key is the 10000th and last try.
void BM_ReadRecvTextBehindFalseMatches(benchmark::State& state) {
  const std::string reply = LargeReply(9999);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorn::exchange::Read_RecvText(reply, "Z:"));
  }
}
BENCHMARK(BM_ReadRecvTextBehindFalseMatches);

// 10000 false matches: the search gives up before the real key.
void BM_ReadRecvTextTenThousandFalseMatches(benchmark::State& state) {
  const std::string reply = LargeReply(10000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorn::exchange::Read_RecvText(reply, "Z:"));
  }
}
BENCHMARK(BM_ReadRecvTextTenThousandFalseMatches);

}  // namespace
