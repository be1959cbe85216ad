#pragma once
// Member-run and node outlines of the plan box's last kept full paint, given
// back to a later full paint that would compute them again. The outlines are
// computed in plan metres and only their drawing maps them to pixels: a paint
// of the same floor in a box of another size (a zoom, a resize) computes the
// same outlines, in the same order, as the kept paint did.
//
// Each outline call of the kept paint is kept with its arguments and the
// values it leaves: the outline buffers, the label point, the run state and
// its junction list, the node shape, the look-up level, the intersection
// mode and extended edge, and the model's upper-column fields. The paint
// memo allows a later paint to use them only when that paint's inputs that
// an outline computation may read, other than the view, are the kept
// paint's, byte for byte (SameForOutlines). The values the drawing carries
// from one element to the next may differ (a second paint of a floor starts
// from what the first left): a call is given back only once the carried
// values it starts from are those the kept call started from, which the tape
// keeps for the first kStartsKept calls; from there on the paint goes as the
// kept one did. The calls are given back one by one while each comes with
// the kept call's arguments, and from the first call that differs on
// everything is computed (and kept instead).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plan/model/carried_drawing_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"

namespace vorn {

// The arguments of one outline call and the values it left, as plain data:
// the names in it are places among the tape's names, a run's junction list
// is a stretch of the tape's junctions (a paint keeps tens of thousands of
// calls, each once; the entries are neither made nor destroyed one by one).
struct TOutlineEntry {
  std::int32_t Kind;  // 0 member run (row, first, last), 1 node (A)
  std::int32_t A, B, C;
  float NodeX[12], NodeY[12];
  float MemberX[9], MemberY[9], FrameX[9], FrameY[9];
  float LabelX, LabelY, Lookup;
  float Ext[4];
  std::int32_t Geom;
  std::int32_t UpperNodeIndex;
  std::uint8_t UpperColumnMode, UpperColumnPass;
  // The node shape.
  bool IsColumn;
  std::uint32_t ShapeName;
  unsigned char Size[sizeof(TColumnSizeResult)];  // the look-up's record, its bytes
  std::int32_t FootShape, ColShape;
  float OffsetX, OffsetY, CentreX, CentreY, ExportLevel;
  // Member runs only (a node outline leaves the run state alone): the run
  // state's numbers (WidthA to ArcMidDistance), junction arcs and list.
  float RunNumbers[14];
  ArcRec JunctionArcs[2];
  std::uint32_t JunctionsAt, JunctionCount;
  // After the first kStartsKept calls (whose lists are their own): the
  // end of the tape's junctions up to this call's.
  std::uint32_t JunctionsEnd;
};

// One member of a kept junction list.
struct TKeptJunction {
  std::int32_t Code, Row, First, Last, Mark, Kind, OrderRow;
  std::uint32_t Name;  // its place among the tape's names
  float Depth;
};

// The outline calls of one window's last kept full paint.
class TOutlineTape {
 public:
  // Off, every outline is computed (to compare the two ways).
  static bool Enabled;
  // A value left out when calls are given back; only a test sets it, to see
  // that its comparison catches a call given back wrongly.
  enum class TLeftOut : std::uint8_t { None, NodeOutline, MemberOutline, Frame, Label, Run, Shape, Lookup, Upper };
  static TLeftOut LeftOut;

  // Before a full paint: its calls are taken from the kept ones only when
  // `sameInputs` (what its outlines may read but the view and the carried
  // values is the kept paint's) and the kept calls are those of a whole
  // paint; otherwise they are dropped. The first call given back is one
  // whose carried values are those the kept call started from; calls before
  // it are computed over the kept ones.
  void Start(bool sameInputs);
  // Calls whose carried values at their start are kept: a paint starting
  // from other values gives calls back only from one of these on.
  static constexpr std::size_t kStartsKept = 256;
  // The calls held are those of one whole paint, from its first call to its last.
  bool Whole() const { return whole_ && Enabled; }
  void Clear();

  // Over all tapes so far: paints whose calls were kept, those of them that
  // were given kept calls back, and the calls given back.
  static std::int64_t PaintsKept;
  static std::int64_t PaintsGivenBack;
  static std::int64_t CallsGivenBack;

 private:
  friend class TOutlineTapeScope;
  friend class TOutlineTapeReading;
  friend class TOutlineCall;
  friend std::size_t OutlineCallNow();
  // The calls in blocks that stay allocated: a paint keeping its calls
  // writes over those of the last one, and a long paint moves none.
  static constexpr std::size_t kBlock = 1024;
  TOutlineEntry& At(std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  inline TOutlineEntry& Add();  // inline: defined and called in the tape's own file only
  // The tape holds its first `calls` calls.
  void Truncate(std::size_t calls);
  // What call `call` (whose kind and arguments are in e) left, kept in e.
  void Take(std::size_t call, TOutlineEntry& e, const TFszModel& m);
  // Gives back what call `call` left.
  void GiveBack(std::size_t call, TFszModel& m);
  inline std::uint32_t NameAt(const std::string& name);  // inline: as Add
  void TakeJunctions(std::size_t call, TOutlineEntry& e);
  void GiveJunctions(std::size_t call, const TOutlineEntry& e) const;
  // Whether the carried values now are those the kept call next_ started
  // from; keeps them as call next_'s start. Out of line: seldom called.
  [[gnu::noinline]] bool StartsAsKept(const TFszModel& m);
  [[gnu::noinline]] void KeepStart(const TFszModel& m);
  std::vector<std::unique_ptr<TOutlineEntry[]>> blocks_;
  // The names the calls left, each once (a floor's member types are few).
  std::vector<std::string> names_;
  std::uint32_t lastName_ = 0;
  // The junction lists of the calls after the first kStartsKept, one after
  // another; those of the first, which a paint may compute again over the
  // kept ones, each its own.
  std::vector<TKeptJunction> junctions_;
  std::vector<std::vector<TKeptJunction>> ownJunctions_;
  // The carried values each of the first calls started from.
  std::vector<TCarriedDrawingState> starts_;
  std::size_t calls_ = 0;
  std::size_t next_ = 0;          // the call of the paint at hand
  const TFszModel* model_ = nullptr;
  std::int32_t depth_ = 0;        // calls being computed (an outline nested in another is part of it)
  bool giveBack_ = false;         // calls from next_ on may still be given back
  bool waiting_ = false;          // none given back yet: each must start from the kept call's values
  bool whole_ = false;
  bool broken_ = false;           // a call ended by an exception
  bool gaveBack_ = false;         // this paint was given a kept call
  bool reading_ = false;          // calls are given back, none kept
};

// While one lives, the outline calls made on `m` are given back from and kept
// in `tape` (null, or while printing or only walking runs: nothing is).
class TOutlineTapeScope {
 public:
  TOutlineTapeScope(TOutlineTape* tape, const TFszModel& m);
  ~TOutlineTapeScope();
  TOutlineTapeScope(const TOutlineTapeScope&) = delete;
  TOutlineTapeScope& operator=(const TOutlineTapeScope&) = delete;
  // The paint ran to its end: the tape holds its calls, and only those.
  void Finish();

 private:
  TOutlineTape* tape_;
  TOutlineTape* previous_;
};

// While one lives, the outline calls made on `m` are given back from the
// calls of the whole paint `tape` holds, from the one set by From() on while
// each comes with the kept call's arguments; the first that differs, and
// every call after it until the next From(), is computed. Nothing is kept:
// parts of the kept paint drawn again (the strips a scroll uncovers), each
// part from the state the kept paint noted before it.
class TOutlineTapeReading {
 public:
  TOutlineTapeReading(TOutlineTape& tape, const TFszModel& m);
  ~TOutlineTapeReading();
  TOutlineTapeReading(const TOutlineTapeReading&) = delete;
  TOutlineTapeReading& operator=(const TOutlineTapeReading&) = delete;
  // The next call is the kept paint's call number `call` (kNoOutlineCall: none is given back).
  void From(std::size_t call);

 private:
  TOutlineTape& tape_;
  TOutlineTape* previous_;
};

inline constexpr std::size_t kNoOutlineCall = static_cast<std::size_t>(-1);

// The number of the next outline call of the paint being kept (between two
// elements), or kNoOutlineCall when no paint's calls are being kept.
std::size_t OutlineCallNow();

// Made at the entry of an outline computation: gives the kept call's values
// back (GivenBack: the computation is skipped), or keeps the values the
// computation leaves when it ends.
class TOutlineCall {
 public:
  // A member run: row, first and last segment.
  TOutlineCall(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);
  // A node.
  TOutlineCall(TFszModel& m, std::int32_t node);
  ~TOutlineCall();
  TOutlineCall(const TOutlineCall&) = delete;
  TOutlineCall& operator=(const TOutlineCall&) = delete;
  bool GivenBack() const { return givenBack_; }

 private:
  // The entry and the end of a call the tape takes part in, out of line: a
  // paint without a tape makes its calls with a test each.
  void Enter(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c);
  void Leave();
  TFszModel& m_;
  TOutlineTape* tape_ = nullptr;  // set while the computation is kept
  bool givenBack_ = false;
  // Set by Enter before tape_, and read only where tape_ is set: left
  // unwritten by the constructors (a paint makes some 10^5 calls, most of
  // them nested in another or given back).
  std::size_t slot_;  // the kept call it is computed over, or kAppended
  static constexpr std::size_t kAppended = static_cast<std::size_t>(-1);
  std::int32_t kind_, a_, b_, c_;
};

// Whether `size` bytes at `now` equal those at `kept` in what an outline
// computation may read: passed over are the view the fit and the paint's
// screen conversions write into m (the scale and origin, the screen
// positions of the lattice, the points and the nodes); what no outline
// computation reads: the tool and the editor's selection, entry and pointer
// fields (all of the editor's fields but the part), the marks of nodes,
// points, lines and members, the slab and mat-slab regions (their records,
// edge flags and details, label points and counts); and the values the
// drawing carries in the model (the floor above's node and modes, the strip
// footing pass, the label font), which the tape compares call by call.
// `now` may point into m or elsewhere.
bool SameForOutlines(const TFszModel& m, const unsigned char* now, const unsigned char* kept, std::size_t size);

}  // namespace vorn
