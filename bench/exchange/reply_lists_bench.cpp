// Reading the site's counted lists and its messages from replies as large as
// the transport takes (1 MiB): the member list, the project list and the
// messages of a site entry.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "exchange/member_list.h"
#include "exchange/message_store.h"
#include "exchange/project_list.h"

namespace {

// A member list of `count` entries of 12 bytes each ("FO0042=0710;"):
// 80,000 of them make 960 KB, under the 1 MiB the transport takes.
std::string MemberListReply(int count) {
  std::string reply = std::to_string(count) + "\\";
  reply.reserve(static_cast<std::size_t>(count) * 12 + 8);
  char entry[16];
  for (int i = 0; i < count; ++i) {
    std::snprintf(entry, sizeof entry, "FO%04d=0710;", i % 10000);
    reply += entry;
  }
  return reply;
}

void BM_ReadMemberList(benchmark::State& state) {
  const std::string reply = MemberListReply(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vorn::exchange::ReadMemberList(reply, vorn::exchange::MemberListKind::Contractors, "FO0001"));
  }
  state.SetLabel(std::to_string(reply.size()) + " bytes");
}
BENCHMARK(BM_ReadMemberList)->Arg(80000)->Unit(benchmark::kMillisecond);

// A project list of entries of 24 bytes ("案件00042-07]FO1_題名?") that
// fills 1 MiB.
void BM_ReadProjectListOfOneMiB(benchmark::State& state) {
  const int count = (1 << 20) / 24;
  std::string reply = std::to_string(count) + "?";
  char entry[40];
  for (int i = 0; i < count; ++i) {
    std::snprintf(entry, sizeof entry, "案件%05d-07]FO1_題名?", i % 100000);
    reply += entry;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorn::exchange::ReadProjectList(reply));
  }
  state.SetLabel(std::to_string(count) + " entries, " + std::to_string(reply.size()) + " bytes");
}
BENCHMARK(BM_ReadProjectListOfOneMiB)->Unit(benchmark::kMillisecond);

// A site entry's reply with `count` messages and a long last content that
// makes the reply 1 MiB: every message's keys are searched in it.
void BM_TakeInMessagesOfOneMiB(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string reply = "OK\\;OK:" + std::to_string(count) + "\\;";
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    reply += n + "msgDate:20240501\\;" + n + "msgContent:参加希望\\;" + n + "msgFrom:FO" + n + "\\;" + n +
             "msgFileSize2:12k\\;" + n + "msgFile1:12345_案件A[07/FO" + n + "_resumme.htm\\;" + n +
             "msgFileSize1:3k\\;";
  }
  reply += "Notice:" + std::string((1 << 20) - reply.size() - 10, 'x') + "\\;";
  const vorn::exchange::MessageStore store = vorn::exchange::TakeInMessages(reply);
  if (store.damaged || store.sides[0].kept.size() + static_cast<std::size_t>(store.sides[0].leftOut) !=
                           static_cast<std::size_t>(count)) {
    state.SkipWithError("the messages were not all taken in");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorn::exchange::TakeInMessages(reply));
  }
}
BENCHMARK(BM_TakeInMessagesOfOneMiB)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
