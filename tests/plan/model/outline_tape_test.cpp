// The outline tape gives back, call by call, exactly the values the kept
// call left: random sequences of calls whose computations leave random
// values (names short and long, junction lists, outlines of four and twelve
// points, numbers of every kind of bits), with random values changed by the
// drawing between calls, kept in one paint and given back in the next (from
// the carried values the kept paint started from, or computed over the kept
// calls until one starts from them, and in strips read from a call on),
// the calls after one that differs computed and kept in its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "plan/model/carried_drawing_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_drawing.h"

namespace vorn::test {
namespace {

struct TCall {
  bool node = false;
  std::int32_t a = 0, b = 0, c = 0;
};

// Random values for the carried state, with bits of every kind.
class Values {
 public:
  explicit Values(std::uint32_t seed) : random_(seed) {}
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  float Number() {
    switch (Pick(8)) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: {
        // A quiet not-a-number with a payload of its own.
        const std::uint32_t bits = 0x7FC00000u | (random_() & 0x3FFFFFu);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
      case 3: return std::numeric_limits<float>::denorm_min() * static_cast<float>(Pick(9));
      case 4: return 9999.0f;
      default: return static_cast<float>(Pick(20001) - 10000) * 0.001f;
    }
  }
  std::string Name() {
    static const char* kNames[] = {"", "C1", "F2", "G1", "W1", "FG1", "A-MEMBER-NAME-LONGER-THAN-A-SHORT-STRING-HOLDS"};
    return kNames[Pick(7)];
  }
  // Changes some of the values an outline call may leave (all of them for
  // `all`); a node's call leaves the run state alone.
  void Change(TCarriedDrawingState& s, bool run, bool all) {
    auto some = [&] { return all || Pick(3) == 0; };
    if (some()) {
      // Four points and eight repeats of the fourth, or twelve.
      const bool four = Pick(2) == 0;
      for (int i = 0; i < 12; ++i) {
        s.NodeX[i] = four && i > 3 ? s.NodeX[3] : Number();
        s.NodeY[i] = four && i > 3 ? s.NodeY[3] : Number();
      }
    }
    if (some()) {
      for (int i = 0; i < 9; ++i) s.MemberX[i] = Number(), s.MemberY[i] = Number();
    }
    if (some()) {
      for (int i = 0; i < 9; ++i) s.FrameX[i] = Number(), s.FrameY[i] = Number();
    }
    if (some()) s.LabelX = Number(), s.LabelY = Number();
    if (some()) s.Lookup = Number();
    if (some()) {
      for (float& e : s.Ext) e = Number();
      s.Geom = Pick(3);
    }
    if (some()) {
      s.UpperNodeIndex = Pick(3) == 0 ? 9999 : Pick(500);
      s.UpperColumnMode = static_cast<std::uint8_t>(Pick(2));
      s.UpperColumnPass = static_cast<std::uint8_t>(Pick(2));
    }
    if (some()) {
      TNodeShape& n = s.Shape;
      n.Name = Name();
      n.IsColumn = Pick(2) == 0;
      n.Size.FootSizeX = Number();
      n.Size.FootCuts[Pick(8)] = Number();
      n.Size.ColShape = Pick(4);
      n.Size.Found = Pick(2) == 0;
      n.Size.HasLevel = Pick(2) == 0;
      n.Size.LookupLevel = Number();
      n.FootShape = Pick(4);
      n.ColShape = Pick(4);
      n.OffsetX = Number();
      n.OffsetY = Number();
      n.CentreX = Number();
      n.CentreY = Number();
      n.ExportLevel = Number();
    }
    if (run && some()) {
      TMemberRunState& r = s.Run;
      for (float* f : {&r.WidthA, &r.WidthB, &r.WidthC, &r.RunStartWidth, &r.GirderLevel, &r.Offset, &r.Level1,
                       &r.Level2, &r.ArcCentreX, &r.ArcCentreY, &r.ArcRadius, &r.ArcMidX, &r.ArcMidY,
                       &r.ArcMidDistance}) {
        if (all || Pick(2) == 0) *f = Number();
      }
      r.Junctions.resize(Pick(4) == 0 ? static_cast<std::size_t>(Pick(5)) : 0);
      for (TJunctionEntry& j : r.Junctions) {
        j = TJunctionEntry{Pick(4), Pick(200), Pick(99), Pick(99), Pick(3) == 0 ? kJunctionRetained : 0,
                           Pick(3),  Pick(200), Name(),   Number()};
      }
      if (Pick(4) == 0) r.JunctionArcs[Pick(2)].Radius = Number();
    }
  }
  // What the drawing between two calls may change: any carried value.
  void Between(TCarriedDrawingState& s) {
    if (Pick(3) != 0) return;
    Change(s, true, false);
    if (Pick(4) == 0) s.LabelAngle = Pick(3600);
    if (Pick(4) == 0) s.CurPart = 1 + Pick(5);
    if (Pick(4) == 0) s.StripFootingPass = static_cast<std::uint8_t>(Pick(2));
    if (Pick(4) == 0) s.LabelFont.FaceName = Name();
  }

 private:
  std::mt19937 random_;
};

// The state with the values a call gives back taken from `kept` (the run
// state only for a member run's call), the others from `before`.
TCarriedDrawingState GivenBack(const TCarriedDrawingState& before, const TCarriedDrawingState& kept, bool run) {
  TCarriedDrawingState s = before;
  std::memcpy(s.NodeX, kept.NodeX, sizeof s.NodeX);
  std::memcpy(s.NodeY, kept.NodeY, sizeof s.NodeY);
  std::memcpy(s.MemberX, kept.MemberX, sizeof s.MemberX);
  std::memcpy(s.MemberY, kept.MemberY, sizeof s.MemberY);
  std::memcpy(s.FrameX, kept.FrameX, sizeof s.FrameX);
  std::memcpy(s.FrameY, kept.FrameY, sizeof s.FrameY);
  s.LabelX = kept.LabelX;
  s.LabelY = kept.LabelY;
  s.Lookup = kept.Lookup;
  std::memcpy(s.Ext, kept.Ext, sizeof s.Ext);
  s.Geom = kept.Geom;
  s.UpperNodeIndex = kept.UpperNodeIndex;
  s.UpperColumnMode = kept.UpperColumnMode;
  s.UpperColumnPass = kept.UpperColumnPass;
  s.Shape = kept.Shape;
  if (run) s.Run = kept.Run;
  return s;
}

// Plays paints of calls on one tape and checks each call given back against
// what the tape kept for it, as the test saw it leave the call.
class Player {
 public:
  explicit Player(std::uint32_t seed) : values_(seed) {}

  // One paint of `calls` (a keeping paint: a scope; or a reading, with
  // `from` the kept call it starts at), starting from `start`, or for
  // `startsKept` calls from the carried values the kept call started from.
  // Returns the first difference found.
  std::string Paint(const std::vector<TCall>& calls, bool sameInputs, const TCarriedDrawingState& start,
                    std::size_t startsKept = 0) {
    tape_.Start(sameInputs);
    TCarriedDrawingState now = start;
    now.Load(*m_);
    std::string difference;
    {
      TOutlineTapeScope scope(&tape_, *m_);
      for (std::size_t i = 0; i < calls.size() && difference.empty(); ++i) {
        if (i == startsKept && starts_.count(i)) starts_[i].Load(*m_);
        difference = Call(calls[i], i, true);
        now.Save(*m_);
        values_.Between(now);
        now.Load(*m_);
      }
      scope.Finish();
    }
    return difference;
  }

  // Strips of the kept paint drawn again: from kept call `from` on, the
  // calls given back while they come with the kept arguments; none kept.
  std::string Read(const std::vector<TCall>& calls, std::size_t from) {
    TOutlineTapeReading reading(tape_, *m_);
    reading.From(from);
    std::string difference;
    for (std::size_t i = from; i < calls.size() && difference.empty(); ++i) {
      difference = Call(calls[i], i, false);
      TCarriedDrawingState now;
      now.Save(*m_);
      values_.Between(now);
      now.Load(*m_);
    }
    return difference;
  }

  Values& values() { return values_; }
  std::int64_t givenBack = 0;

 private:
  // One call (number `i` of the paint); a call computed leaves new values.
  std::string Call(const TCall& c, std::size_t i, bool keeping) {
    TCarriedDrawingState before;
    before.Save(*m_);
    const std::size_t number = OutlineCallNow();
    if (keeping && number != i) return "call " + std::to_string(i) + " numbered " + std::to_string(number);
    bool given;
    {
      const TOutlineCall call = c.node ? TOutlineCall(*m_, c.a) : TOutlineCall(*m_, c.a, c.b, c.c);
      given = call.GivenBack();
      if (!given) {
        // The computation: some values left as they were, others new.
        TCarriedDrawingState left = before;
        values_.Change(left, !c.node, false);
        left.Load(*m_);
      }
    }
    TCarriedDrawingState after;
    after.Save(*m_);
    if (!given) {
      if (keeping) {
        kept_[i] = after;
        if (i < TOutlineTape::kStartsKept) starts_[i] = before;
      }
      return {};
    }
    ++givenBack;
    const auto kept = kept_.find(i);
    if (kept == kept_.end()) return "call " + std::to_string(i) + " given back, never kept";
    if (!after.Same(GivenBack(before, kept->second, !c.node))) {
      return "call " + std::to_string(i) + (c.node ? " (a node's)" : " (a run's)") + " given back otherwise";
    }
    return {};
  }

  Values values_;
  std::unique_ptr<TFszModel> m_ = NewFszModel();
  TOutlineTape tape_;
  std::map<std::size_t, TCarriedDrawingState> kept_;    // what each kept call left
  std::map<std::size_t, TCarriedDrawingState> starts_;  // the values each of the first calls started from
};

std::vector<TCall> RandomCalls(Values& v, std::size_t n) {
  std::vector<TCall> calls(n);
  for (TCall& c : calls) {
    c.node = v.Pick(3) == 0;
    c.a = v.Pick(300);
    c.b = c.node ? 0 : v.Pick(99);
    c.c = c.node ? 0 : c.b + v.Pick(3);
  }
  return calls;
}

// Rounds of paints on one tape: kept; given back (its arguments differing
// from one call on, from there computed and kept); given back from other
// carried values (computed over the kept calls until one starts from the
// kept values); strips read from random calls; given back again.
std::string PlayRounds(std::uint32_t seed, int rounds, std::int64_t* givenBack = nullptr) {
  Player p(seed);
  Values& v = p.values();
  for (int round = 0; round < rounds; ++round) {
    const std::string at = " in round " + std::to_string(round);
    // Long enough to run past the calls whose start is kept, now and then.
    std::vector<TCall> calls = RandomCalls(v, static_cast<std::size_t>(v.Pick(3) == 0 ? v.Pick(40) : 200 + v.Pick(900)));
    TCarriedDrawingState start;
    v.Change(start, true, true);
    std::string d = p.Paint(calls, false, start);
    if (d.empty()) d = p.Paint(calls, true, start);
    // The calls from one on differ: computed, and kept in place of the kept ones.
    if (d.empty() && !calls.empty()) {
      const std::size_t from = static_cast<std::size_t>(v.Pick(static_cast<int>(calls.size())));
      for (std::size_t i = from; i < calls.size(); ++i) calls[i].a += v.Pick(2);
      if (v.Pick(2) == 0) calls.resize(calls.size() - static_cast<std::size_t>(v.Pick(static_cast<int>(calls.size() - from) + 1)));
      d = p.Paint(calls, true, start);
    }
    // From other carried values: given back from a call that starts as kept.
    if (d.empty()) {
      TCarriedDrawingState other = start;
      v.Change(other, true, true);
      const std::size_t kept = static_cast<std::size_t>(v.Pick(static_cast<int>(TOutlineTape::kStartsKept) + 20));
      d = p.Paint(calls, true, other, kept);
    }
    for (int strip = 0; strip < 3 && d.empty() && !calls.empty(); ++strip) {
      d = p.Read(calls, static_cast<std::size_t>(v.Pick(static_cast<int>(calls.size()))));
    }
    if (d.empty()) d = p.Paint(calls, true, start);
    if (!d.empty()) return d + at;
  }
  if (givenBack) *givenBack = p.givenBack;
  return {};
}

TEST(OutlineTape, EachCallGivenBackLeavesWhatTheKeptCallLeft) {
  std::int64_t givenBack = 0;
  EXPECT_EQ(PlayRounds(4711, 40, &givenBack), "");
  // Most calls of the later paints were given back.
  EXPECT_GT(givenBack, 40 * 500);
}

// A value left out of the calls given back is caught by the comparison above.
TEST(OutlineTape, AValueLeftOutWhenGivenBackIsCaught) {
  using L = TOutlineTape::TLeftOut;
  for (L out : {L::NodeOutline, L::MemberOutline, L::Frame, L::Label, L::Run, L::Shape, L::Lookup, L::Upper}) {
    SCOPED_TRACE(static_cast<int>(out));
    TOutlineTape::LeftOut = out;
    const std::string broken = PlayRounds(4712, 4);
    TOutlineTape::LeftOut = L::None;
    EXPECT_NE(broken, "");
  }
}

}  // namespace
}  // namespace vorn::test
