#include "plan/model/outline_replay.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>

#include "app/program_tables.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/short_names.h"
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
// value an outline call may leave but the node shape's name and the run state.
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
  TNodeShape& shape = NodeShape;
  f(TLeftOut::Shape, e.IsColumn, shape.IsColumn);
  f(TLeftOut::Shape, e.FootShape, shape.FootShape);
  f(TLeftOut::Shape, e.ColShape, shape.ColShape);
  f(TLeftOut::Shape, e.OffsetX, shape.OffsetX);
  f(TLeftOut::Shape, e.OffsetY, shape.OffsetY);
  f(TLeftOut::Shape, e.CentreX, shape.CentreX);
  f(TLeftOut::Shape, e.CentreY, shape.CentreY);
  f(TLeftOut::Shape, e.ExportLevel, shape.ExportLevel);
}
static_assert(sizeof(TNodeShape) == sizeof(std::string) + 4 + sizeof(TColumnSizeResult) + 7 * 4,
              "a value added to the node shape is kept above");

// The run state's numbers, from WidthA to ArcMidDistance, lie next to each
// other: kept as one block.
static_assert(std::is_standard_layout_v<TMemberRunState>);
constexpr std::size_t kRunNumbers = offsetof(TMemberRunState, ArcMidDistance) + sizeof(float);
static_assert(offsetof(TMemberRunState, WidthA) == 0 && kRunNumbers == sizeof(TOutlineEntry::RunNumbers) &&
                  offsetof(TMemberRunState, Junctions) == kRunNumbers &&
                  sizeof(TMemberRunState) == kRunNumbers + sizeof(std::vector<TJunctionEntry>) + 2 * sizeof(ArcRec),
              "a value added to the run state is kept here");

}  // namespace

void TOutlineTape::Start(bool sameInputs) {
  giveBack_ = waiting_ = Enabled && sameInputs && whole_;
  if (!giveBack_) Truncate(0);
  whole_ = false;
}

// Inline: this file is compiled as position independent code, where a
// function of its own that is not inline is called out of line (another
// definition might take its place), and a kept paint appends tens of
// thousands of calls.
// Plain data: a block is made without writing its entries.
static_assert(std::is_trivial_v<TOutlineEntry>);
inline TOutlineEntry& TOutlineTape::Add() {
  if (calls_ == blocks_.size() * kBlock) blocks_.push_back(std::unique_ptr<TOutlineEntry[]>(new TOutlineEntry[kBlock]));
  return At(calls_++);
}

void TOutlineTape::Truncate(std::size_t calls) {
  calls_ = calls;
  junctions_.resize(calls > kStartsKept ? At(calls - 1).JunctionsEnd : 0);
  if (calls == 0) names_.clear();
}

inline std::uint32_t TOutlineTape::NameAt(const std::string& name) {
  // Mostly the name the last call left.
  if (lastName_ < names_.size() && SameName(names_[lastName_], name)) return lastName_;
  std::size_t i = 0;
  while (i < names_.size() && !SameName(names_[i], name)) ++i;
  if (i == names_.size()) names_.push_back(name);
  return lastName_ = static_cast<std::uint32_t>(i);
}

void TOutlineTape::TakeJunctions(std::size_t call, TOutlineEntry& e) {
  const std::vector<TJunctionEntry>& list = MemberRun.Junctions;
  const bool own = call < kStartsKept;
  if (own && ownJunctions_.size() <= call) ownJunctions_.resize(call + 1);
  std::vector<TKeptJunction>& to = own ? ownJunctions_[call] : junctions_;
  if (own) to.clear();
  e.JunctionsAt = static_cast<std::uint32_t>(to.size());
  e.JunctionCount = static_cast<std::uint32_t>(list.size());
  for (const TJunctionEntry& j : list) {
    to.push_back(TKeptJunction{j.Code, j.Row, j.First, j.Last, j.Mark, j.Kind, j.OrderRow, NameAt(j.Name), j.Depth});
  }
}

void TOutlineTape::GiveJunctions(std::size_t call, const TOutlineEntry& e) const {
  std::vector<TJunctionEntry>& list = MemberRun.Junctions;
  // Mostly none, kept and left alike.
  list.resize(e.JunctionCount);
  const TKeptJunction* from = (call < kStartsKept ? ownJunctions_[call] : junctions_).data() + e.JunctionsAt;
  for (TJunctionEntry& j : list) {
    const TKeptJunction& k = *from++;
    j.Code = k.Code;
    j.Row = k.Row;
    j.First = k.First;
    j.Last = k.Last;
    j.Mark = k.Mark;
    j.Kind = k.Kind;
    j.OrderRow = k.OrderRow;
    CopyName(j.Name, names_[k.Name]);
    j.Depth = k.Depth;
  }
}
static_assert(sizeof(TJunctionEntry) == 7 * 4 + 4 + sizeof(std::string) + 8, "a value added to a junction is kept above");

// Take and GiveBack stay out of line: inlined into the call's entry and end,
// their array copies were compiled as for a branch seldom taken, and a
// repaint makes tens of thousands of them.
[[gnu::noinline]] void TOutlineTape::Take(std::size_t call, TOutlineEntry& e, const TFszModel& m) {
  Pair(e, m, [](TLeftOut, auto& mine, const auto& value) { CopyValue(mine, value); });
  e.ShapeName = NameAt(NodeShape.Name);
  std::memcpy(e.Size, &NodeShape.Size, sizeof e.Size);
  if (e.Kind == kMemberCall) {
    std::memcpy(e.RunNumbers, &MemberRun, sizeof e.RunNumbers);
    CopyValue(e.JunctionArcs, MemberRun.JunctionArcs);
    if (MemberRun.Junctions.empty() && call >= kStartsKept) {
      // Mostly: no list to keep.
      e.JunctionsAt = static_cast<std::uint32_t>(junctions_.size());
      e.JunctionCount = 0;
    } else {
      TakeJunctions(call, e);
    }
  }
  e.JunctionsEnd = static_cast<std::uint32_t>(junctions_.size());
}

[[gnu::noinline]] void TOutlineTape::GiveBack(std::size_t call, TFszModel& m) {
  const TOutlineEntry& e = At(call);
  const TLeftOut out = LeftOut;
  Pair(e, m, [out](TLeftOut which, const auto& mine, auto& value) {
    if (which == TLeftOut::None || which != out) CopyValue(value, mine);
  });
  if (out != TLeftOut::Shape) {
    CopyName(NodeShape.Name, names_[e.ShapeName]);
    std::memcpy(&NodeShape.Size, e.Size, sizeof e.Size);
  }
  if (e.Kind != kMemberCall || out == TLeftOut::Run) return;
  TMemberRunState& run = MemberRun;
  const float* v = e.RunNumbers;
  float* to[] = {&run.WidthA,     &run.WidthB,  &run.WidthC,  &run.RunStartWidth, &run.GirderLevel,
                 &run.Offset,     &run.Level1,  &run.Level2,  &run.ArcCentreX,    &run.ArcCentreY,
                 &run.ArcRadius,  &run.ArcMidX, &run.ArcMidY, &run.ArcMidDistance};
  static_assert(std::size(to) == std::size(decltype(TOutlineEntry::RunNumbers){}));
  for (float* f : to) *f = *v++;
  CopyValue(run.JunctionArcs, e.JunctionArcs);
  GiveJunctions(call, e);
}

void TOutlineTape::Clear() {
  Truncate(0);
  giveBack_ = waiting_ = whole_ = false;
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
  tape_->giveBack_ = tape_->waiting_ = false;
}

void TOutlineTapeScope::Finish() {
  if (!tape_) return;
  TOutlineTape& t = *tape_;
  if (t.broken_ || t.depth_ != 0) {
    t.Clear();
    return;
  }
  // Calls the kept paint made after this paint's last are not this paint's.
  t.Truncate(t.next_);
  t.whole_ = true;
  ++TOutlineTape::PaintsKept;
  if (t.gaveBack_) ++TOutlineTape::PaintsGivenBack;
}

TOutlineTapeReading::TOutlineTapeReading(TOutlineTape& tape, const TFszModel& m)
    : tape_(tape), previous_(ActiveTape) {
  tape_.model_ = &m;
  tape_.depth_ = 0;
  tape_.reading_ = true;
  tape_.giveBack_ = tape_.waiting_ = false;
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

// A node outline computed for a member's end is part of the member's call:
// told here, without a call to Enter.
TOutlineCall::TOutlineCall(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last) : m_(m) {
  if (ActiveTape && ActiveTape->depth_ == 0) Enter(kMemberCall, row, first, last);
}

TOutlineCall::TOutlineCall(TFszModel& m, std::int32_t node) : m_(m) {
  if (ActiveTape && ActiveTape->depth_ == 0) Enter(kNodeCall, node, 0, 0);
}

bool TOutlineTape::StartsAsKept(const TFszModel& m) {
  if (next_ >= starts_.size()) return false;
  TCarriedDrawingState now;
  now.Save(m);
  return now.Same(starts_[next_]);
}

void TOutlineTape::KeepStart(const TFszModel& m) {
  if (starts_.size() <= next_) starts_.resize(next_ + 1);
  starts_[next_].Save(m);
}

void TOutlineCall::Enter(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c) {
  TOutlineTape& t = *ActiveTape;
  // A node outline computed for a member's end is part of the member's call.
  if (t.model_ != &m_ || t.depth_ > 0) return;
  slot_ = kAppended;
  if (t.giveBack_ && t.next_ < t.calls_) {
    const TOutlineEntry& e = t.At(t.next_);
    if (e.Kind == kind && e.A == a && e.B == b && e.C == c) {
      // The call may read every carried value: while none has been given
      // back, one is only when it starts from the values the kept call
      // started from. From there on the paint goes as the kept one did.
      if (!t.waiting_ || t.StartsAsKept(m_)) {
        t.waiting_ = false;
        t.GiveBack(t.next_, m_);
        ++t.next_;
        ++TOutlineTape::CallsGivenBack;
        t.gaveBack_ = true;
        givenBack_ = true;
        return;
      }
      // Computed over the kept call, whose successors may still be given back.
      if (t.next_ < t.starts_.size() && !t.reading_) slot_ = t.next_;
    }
  }
  if (slot_ == kAppended) {
    // From the first call that differs on, every call is computed.
    t.giveBack_ = t.waiting_ = false;
    if (t.reading_) return;
    if (t.calls_ != t.next_) t.Truncate(t.next_);
  }
  if (t.next_ < TOutlineTape::kStartsKept) t.KeepStart(m_);
  tape_ = &t;
  kind_ = kind;
  a_ = a;
  b_ = b;
  c_ = c;
  ++t.depth_;
}

TOutlineCall::~TOutlineCall() {
  if (tape_) Leave();
}

void TOutlineCall::Leave() {
  TOutlineTape& t = *tape_;
  --t.depth_;
  // Ended by an exception, or computed while one unwinds the stack (taken
  // for one: the paint's calls are then only not kept).
  if (std::uncaught_exceptions() > 0) {
    t.broken_ = true;
    return;
  }
  const std::size_t call = slot_ == kAppended ? t.calls_ : slot_;
  TOutlineEntry& e = slot_ == kAppended ? t.Add() : t.At(slot_);
  e.Kind = kind_;
  e.A = a_;
  e.B = b_;
  e.C = c_;
  t.Take(call, e, m_);
  t.next_ = slot_ == kAppended ? t.calls_ : slot_ + 1;
}

namespace {

// Bytes of the model a comparison passes over: some fields of every record
// of an array (or one stretch: a single record of one part).
struct TSkipped {
  const unsigned char* First;  // record 0
  std::size_t Stride;
  std::size_t Count;
  struct TPart {
    std::size_t Offset, Size;
  } Parts[3];
  std::size_t PartCount;
};

template <class Rec, class... Fields>
TSkipped FieldsOf(const Rec* records, std::size_t count, const Fields&... fields) {
  const auto* first = reinterpret_cast<const unsigned char*>(records);
  TSkipped s{first, sizeof(Rec), count, {}, 0};
  auto add = [&](const auto& field) {
    s.Parts[s.PartCount++] = {static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - first),
                              sizeof field};
  };
  (add(fields), ...);
  return s;
}

// The stretch from `from` up to `to` (not included).
TSkipped Stretch(const void* from, const void* to) {
  const auto* a = static_cast<const unsigned char*>(from);
  return TSkipped{a, 0, 1, {{0, static_cast<std::size_t>(static_cast<const unsigned char*>(to) - a)}}, 1};
}

// Whether `size` bytes at `now` equal those at `kept` outside the skipped
// bytes, given in the order they lie in the model, parts of a record in order.
bool SameOutside(std::initializer_list<TSkipped> skipped, const unsigned char* now, const unsigned char* kept,
                 std::size_t size) {
  if (std::memcmp(now, kept, size) == 0) return true;
  const unsigned char* const end = now + size;
  const unsigned char* at = now;  // compared up to here
  auto same = [&](const unsigned char* to) {
    to = std::min(to, end);
    if (to <= at) return true;
    const bool s = std::memcmp(at, kept + (at - now), static_cast<std::size_t>(to - at)) == 0;
    at = to;
    return s;
  };
  for (const TSkipped& f : skipped) {
    const TSkipped::TPart& lastPart = f.Parts[f.PartCount - 1];
    const unsigned char* last = f.First + f.Stride * (f.Count - 1) + lastPart.Offset + lastPart.Size;
    if (last <= at || f.First >= end) continue;
    // The records before the stretch are skipped at once: a stretch may be
    // one small block of a large array.
    const std::size_t from = f.Stride > 0 && at > f.First ? static_cast<std::size_t>(at - f.First) / f.Stride : 0;
    bool past = false;
    for (std::size_t i = from; i < f.Count && !past; ++i) {
      for (std::size_t p = 0; p < f.PartCount; ++p) {
        const unsigned char* field = f.First + f.Stride * i + f.Parts[p].Offset;
        if (field + f.Parts[p].Size <= at) continue;
        if (field >= end) {
          past = true;
          break;
        }
        if (!same(field)) return false;
        at = std::max(at, std::min(field + f.Parts[p].Size, end));
      }
    }
  }
  return same(end);
}

constexpr std::size_t kLineSlots = static_cast<std::size_t>(kFszLineCapacity) * kFszSegmentCapacity;

}  // namespace

bool SameForOutlines(const TFszModel& m, const unsigned char* now, const unsigned char* kept, std::size_t size) {
  // In the order they lie in the model.
  const TGridBaseRec& l = m.Lattice[0];
  const TGridPointRec& p = m.Points[0];
  const TFszLineRec& line = m.Line[0][0];
  const TFszColumnRec& c = m.Column[0];
  const TFszGBWRec& g = m.GBW[0][0];
  static_assert(offsetof(TGridPointRec, Mark) < offsetof(TGridPointRec, ScreenX) &&
                offsetof(TFszColumnRec, Status) < offsetof(TFszColumnRec, ScreenX) &&
                offsetof(TFszGBWRec, Status) < offsetof(TFszGBWRec, WStatus));
  return SameOutside({FieldsOf(m.Lattice, kFszNodeCapacity, l.ScreenX, l.ScreenY),
                      FieldsOf(m.Points, kFszNodeCapacity, p.Mark, p.ScreenX, p.ScreenY),
                      FieldsOf(&m.Line[0][0], kLineSlots, line.Mark),
                      FieldsOf(m.Column, kFszNodeCapacity, c.Status, c.ScreenX, c.ScreenY),
                      FieldsOf(&m.GBW[0][0], kLineSlots, g.Status, g.WStatus),
                      // The regions, and the floor above's node and modes after the upper columns.
                      Stretch(&m.RPlateCount, &m.UpperColumnCount),
                      Stretch(&m.UpperNodeIndex, &m.UpperColumnPass + 1),
                      // The editor's fields but the part, then the pointer's with the strip
                      // footing pass and the label font up to its face name.
                      Stretch(&m.SubMode, &m.TipText),
                      Stretch(&m.SectionShown, &m.LabelFont.FaceName),
                      Stretch(&m.ViewOriginX, &m.PrintScale)},
                     now, kept, size);
}

}  // namespace vorn
