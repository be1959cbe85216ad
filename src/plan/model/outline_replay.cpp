#include "plan/model/outline_replay.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>

#include "app/program_tables.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/value_copy.h"

namespace vorn {

bool TOutlineTape::Enabled = true;
TOutlineTape::TLeftOut TOutlineTape::LeftOut = TOutlineTape::TLeftOut::None;
std::int64_t TOutlineTape::PaintsKept = 0;
std::int64_t TOutlineTape::PaintsGivenBack = 0;
std::int64_t TOutlineTape::CallsGivenBack = 0;

namespace {

// The tape of the paint at hand.
TOutlineTape* ActiveTape = nullptr;

constexpr std::int32_t kMemberCall = 0;
constexpr std::int32_t kNodeCall = 1;


using TLeftOut = TOutlineTape::TLeftOut;

// Calls f(which, entry's copy, program-wide value or model field) for every
// value an outline call may leave but the run state.
template <class Entry, class Model, class F>
void Pair(Entry& e, Model& m, F f) {
  f(TLeftOut::NodeOutline, e.NodeX, NodeOutlineX);
  f(TLeftOut::NodeOutline, e.NodeY, NodeOutlineY);
  f(TLeftOut::MemberOutline, e.MemberX, MemberOutlineX);
  f(TLeftOut::MemberOutline, e.MemberY, MemberOutlineY);
  f(TLeftOut::Frame, e.FrameX, MemberFrameX);
  f(TLeftOut::Frame, e.FrameY, MemberFrameY);
  f(TLeftOut::Label, e.LabelX, NameLabelX);
  f(TLeftOut::Label, e.LabelY, NameLabelY);
  f(TLeftOut::Lookup, e.Lookup, LookupLevel);
  f(TLeftOut::None, e.Ext, ExtSegPoints);
  f(TLeftOut::None, e.Geom, GeomMode);
  f(TLeftOut::Upper, e.UpperNodeIndex, m.UpperNodeIndex);
  f(TLeftOut::Upper, e.UpperColumnMode, m.UpperColumnMode);
  f(TLeftOut::Upper, e.UpperColumnPass, m.UpperColumnPass);
  f(TLeftOut::Shape, e.Shape, NodeShape);
}

// Take and GiveBack stay out of line: inlined into the call's entry and end,
// their array copies were compiled as for a branch seldom taken (string
// moves, slow to start), and a repaint makes tens of thousands of them.
[[gnu::noinline]] void Take(TOutlineEntry& e, const TFszModel& m) {
  Pair(e, m, [](TLeftOut, auto& mine, const auto& value) { CopyValue(mine, value); });
  if (e.Kind == kMemberCall) e.Run = MemberRun;
}

[[gnu::noinline]] void GiveBack(const TOutlineEntry& e, TFszModel& m) {
  const TLeftOut out = TOutlineTape::LeftOut;
  Pair(e, m, [out](TLeftOut which, const auto& mine, auto& value) {
    if (which == TLeftOut::None || which != out) CopyValue(value, mine);
  });
  if (e.Kind == kMemberCall && out != TLeftOut::Run) MemberRun = e.Run;
}

}  // namespace

void TOutlineTape::Start(bool sameInputs) {
  giveBack_ = Enabled && sameInputs && whole_;
  if (!giveBack_) calls_ = 0;
  whole_ = false;
}

TOutlineEntry& TOutlineTape::Add() {
  if (calls_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<TOutlineEntry[]>(kBlock));
  return At(calls_++);
}

void TOutlineTape::Clear() {
  calls_ = 0;
  giveBack_ = whole_ = false;
}

TOutlineTapeScope::TOutlineTapeScope(TOutlineTape* tape, const TFszModel& m) : tape_(tape), previous_(ActiveTape) {
  if (!tape_) return;
  // Printing and the run walk compute outlines their own way.
  if (!TOutlineTape::Enabled || PlanPrinting || PlanNoDraw) {
    tape_->Clear();
    tape_ = nullptr;
    return;
  }
  tape_->model_ = &m;
  tape_->next_ = 0;
  tape_->depth_ = 0;
  tape_->broken_ = false;
  tape_->gaveBack_ = false;
  tape_->whole_ = false;
  ActiveTape = tape_;
}

TOutlineTapeScope::~TOutlineTapeScope() {
  if (!tape_) return;
  ActiveTape = previous_;
  tape_->model_ = nullptr;
  tape_->giveBack_ = false;
}

void TOutlineTapeScope::Finish() {
  if (!tape_) return;
  TOutlineTape& t = *tape_;
  if (t.broken_ || t.depth_ != 0) {
    t.Clear();
    return;
  }
  // Calls the kept paint made after this paint's last are not this paint's.
  t.calls_ = t.next_;
  t.whole_ = true;
  ++TOutlineTape::PaintsKept;
  if (t.gaveBack_) ++TOutlineTape::PaintsGivenBack;
}

TOutlineTapeReading::TOutlineTapeReading(TOutlineTape& tape, const TFszModel& m)
    : tape_(tape), previous_(ActiveTape) {
  tape_.model_ = &m;
  tape_.depth_ = 0;
  tape_.reading_ = true;
  tape_.giveBack_ = false;
  ActiveTape = &tape_;
}

TOutlineTapeReading::~TOutlineTapeReading() {
  ActiveTape = previous_;
  tape_.model_ = nullptr;
  tape_.reading_ = false;
  tape_.giveBack_ = false;
}

void TOutlineTapeReading::From(std::size_t call) {
  tape_.next_ = call;
  tape_.giveBack_ = tape_.Whole() && call < tape_.calls_;
}

std::size_t OutlineCallNow() {
  const TOutlineTape* t = ActiveTape;
  if (!t || t->reading_ || t->depth_ != 0 || t->broken_) return kNoOutlineCall;
  return t->next_;
}

TOutlineCall::TOutlineCall(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last) : m_(m) {
  if (ActiveTape) Enter(kMemberCall, row, first, last);
}

TOutlineCall::TOutlineCall(TFszModel& m, std::int32_t node) : m_(m) {
  if (ActiveTape) Enter(kNodeCall, node, 0, 0);
}

void TOutlineCall::Enter(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c) {
  TOutlineTape& t = *ActiveTape;
  // A node outline computed for a member's end is part of the member's call.
  if (t.model_ != &m_ || t.depth_ > 0) return;
  if (t.giveBack_ && t.next_ < t.calls_) {
    const TOutlineEntry& e = t.At(t.next_);
    if (e.Kind == kind && e.A == a && e.B == b && e.C == c) {
      GiveBack(e, m_);
      ++t.next_;
      ++TOutlineTape::CallsGivenBack;
      t.gaveBack_ = true;
      givenBack_ = true;
      return;
    }
  }
  // From the first call that differs on, every call is computed.
  t.giveBack_ = false;
  if (t.reading_) return;
  t.calls_ = t.next_;
  tape_ = &t;
  kind_ = kind;
  a_ = a;
  b_ = b;
  c_ = c;
  exceptions_ = std::uncaught_exceptions();
  ++t.depth_;
}

TOutlineCall::~TOutlineCall() {
  if (!tape_) return;
  TOutlineTape& t = *tape_;
  --t.depth_;
  if (std::uncaught_exceptions() > exceptions_) {
    t.broken_ = true;
    return;
  }
  TOutlineEntry& e = t.Add();
  e.Kind = kind_;
  e.A = a_;
  e.B = b_;
  e.C = c_;
  Take(e, m_);
  t.next_ = t.calls_;
}

namespace {

// A field of every record of an array of the model that the view writes.
struct TViewField {
  const unsigned char* First;  // the field in record 0
  std::size_t Stride;
  std::size_t Count;
  std::size_t Size;
};

template <class Rec>
TViewField ScreenField(const Rec (&records)[kFszNodeCapacity]) {
  return TViewField{reinterpret_cast<const unsigned char*>(&records[0].ScreenX), sizeof(Rec), kFszNodeCapacity,
                    sizeof records[0].ScreenX + sizeof records[0].ScreenY};
}

}  // namespace

bool SameApartFromView(const TFszModel& m, const unsigned char* now, const unsigned char* kept, std::size_t size) {
  if (std::memcmp(now, kept, size) == 0) return true;
  auto one = [](const auto& field) {
    return TViewField{reinterpret_cast<const unsigned char*>(&field), 0, 1, sizeof field};
  };
  // In the order they lie in the model.
  const TViewField fields[] = {ScreenField(m.Lattice), ScreenField(m.Points), ScreenField(m.Column),
                               one(m.ViewOriginX),      one(m.ViewOriginY),    one(m.ViewScale)};
  const unsigned char* const end = now + size;
  const unsigned char* at = now;  // compared up to here
  auto same = [&](const unsigned char* to) {
    to = std::min(to, end);
    if (to <= at) return true;
    const bool s = std::memcmp(at, kept + (at - now), static_cast<std::size_t>(to - at)) == 0;
    at = to;
    return s;
  };
  for (const TViewField& f : fields) {
    const unsigned char* last = f.First + f.Stride * (f.Count - 1) + f.Size;
    if (last <= at || f.First >= end) continue;
    // The records before the stretch are skipped at once: a stretch may be
    // one small block of a large array.
    const std::size_t from = f.Stride > 0 && at > f.First ? static_cast<std::size_t>(at - f.First) / f.Stride : 0;
    for (std::size_t i = from; i < f.Count; ++i) {
      const unsigned char* field = f.First + f.Stride * i;
      if (field + f.Size <= at) continue;
      if (field >= end) break;
      if (!same(field)) return false;
      at = std::max(at, std::min(field + f.Size, end));
    }
  }
  return same(end);
}

}  // namespace vorn
