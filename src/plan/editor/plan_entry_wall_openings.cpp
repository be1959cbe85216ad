// Entry commit case of an opening on a wall: the point on the wall run
// nearest the click (on its chord, or on its arc), and one record per
// multiple of the opening in the floor's opening list. An opening the wall
// cannot hold is refused.
#include <cmath>

#include "app/length_messages.h"
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "grid/float_trig.h"
#include "openings/cell_numbers.h"
#include "openings/opening_wall_fit.h"
#include "plan/editor/opening_formula_check.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/editor/plan_probe.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/editor/vertical_section.h"
#include "plan/model/member_outlines.h"
#include "plan/model/plan_member_lookup.h"

namespace vorn {

namespace {

constexpr char kClickNearMessage[] = "開口部取り付け近くでマウスをクリックしてください";
// The marker between an opening type and its wall girder in a picked list line.
constexpr char kGirderMarker[] = "...";

GeomPoint NodePlace(const TFszModel& m, std::int32_t word) {
  const std::int32_t i = DecodeNode(word);
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<long double>(c.X) + c.SetBackX),
          static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY)};
}

// What keeps the opening `type` (with the wall girder `girder` kept in its
// name, if any) off the wall run starting at segment `first` of `row`, or
// empty: a width longer than the run's clear `length` or a height above the
// wall's, the story height less the girder over the run. Without a story
// height the height is not known.
std::string OpeningFitProblem(const TFszModel& m, std::int32_t row, std::int32_t first, float length,
                              const std::string& type, const std::string& girder) {
  const std::string over = TrimBlanks(m.GBW[row][first].Name.str());
  const float story = CurFloor >= 0 && CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f;
  const float height = story > 0 ? story - (over.empty() ? 0.0f : GetFszGirderDepth(m, over)) : 0.0f;
  const TOpeningSize size =
      OpeningSize(m, type, length, height, girder.empty() ? 0.0f : GetFszGirderDepth(m, girder));
  const bool wide = length > 0 && !OpeningSideFits(size.W, length);
  const bool high = height > 0 && !OpeningSideFits(size.H, height);
  if (!wide && !high) return {};
  const bool typedSize = FindText(type, "*") != std::string::npos;
  return OpeningOutsideWallText(typedSize ? std::string("任意開口") : "建具 " + type, size.W, size.H, length, height) +
         "壁の大きさ以内で指定してください。";
}

}  // namespace

void CommitWallOpening(TEntryContext& c) {
  TFszModel& m = c.m;
  const std::string typed = c.t.edSPWFormulaEntry;
  if (!CheckOpeningFormula(typed, TOpeningForm::Wall)) {
    if (m.ShowMessage) m.ShowMessage(kOpeningFormulaError);
    if (c.link.FocusBox) c.link.FocusBox("edSPWFormulaEntry");
    c.Refused = true;
    return;
  }
  const std::int32_t row = m.SelRow, seg = m.SelSeg;
  if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= kFszSegmentCapacity) {
    c.Refused = true;  // no wall picked
    return;
  }
  // A segment picked without a wall (by the hover before a right click): the
  // opening would stand on nothing and be dropped at the next save.
  if (!SegmentHasWall(m, row, seg)) {
    if (m.ShowMessage) m.ShowMessage(plan_messages::kNoWallForOpening);
    c.Refused = true;
    return;
  }

  const std::int32_t part = m.CurPart;
  m.CurPart = kPartWalls;
  TPlanDrawTarget walk;
  const std::int32_t run = FindDrawGBWRun(m, c.link.Target ? *c.link.Target : walk, row, seg);
  const std::int32_t s = run / 1000, e = run % 1000;
  // Between the faces of what stands at its ends, as the calculation takes it.
  const float clearLength = RunClearLength(m, row, s, e);
  m.CurPart = part;
  const TFszGBWRec& first = m.GBW[row][s];
  const bool straight = first.Kind == kItemStraight;
  const GeomPoint p1 = NodePlace(m, straight ? first.StColumn : first.ArcStNode);
  const GeomPoint p2 = NodePlace(m, straight ? m.GBW[row][e].EdColumn : m.GBW[row][e].ArcEdNode);

  GeomPoint at{};
  float px = 0, py = 0;
  bool found = PlanPixelToMetres(m, c.st.RunHitX, c.st.RunHitY, px, py);
  if (found && straight) {
    found = ProbeOnChord(p1, p2, px, py, at);
  } else if (found) {
    GetArcMidPoint(m, row, s, e);
    found = ProbeOnArc(p1, p2, {first.ArcCentreX, first.ArcCentreY}, first.ArcRadius,
                       {MemberRun.ArcMidX, MemberRun.ArcMidY}, px, py, at);
  }
  if (!found) {
    if (m.ShowMessage) m.ShowMessage(kClickNearMessage);
    c.Refused = true;
    return;
  }

  std::string name = TrimBlanks(typed);
  std::int32_t code = m.FixLocate;
  const std::size_t marker = FindText(name, kGirderMarker);
  // An opening keeps 12 bytes of its name (the girder's marker "..." is not
  // kept): a longer one is refused aloud and stays to be shortened; cut, it
  // would name another type or size ("12.345*12.345" another height).
  constexpr std::size_t kNameBytes = decltype(TFixAllRec::Name)::kCapacity;
  if (name.size() - (marker == std::string::npos ? 0 : 3) > kNameBytes) {
    if (m.ShowMessage) m.ShowMessage(ByteLengthMessage(kNameBytes));
    if (c.link.FocusBox) c.link.FocusBox("edSPWFormulaEntry");
    c.Refused = true;
    return;
  }
  const std::string problem = OpeningFitProblem(m, row, s, clearLength, name.substr(0, marker),
                                                marker == std::string::npos ? std::string() : name.substr(marker + 3));
  if (!problem.empty()) {
    if (m.ShowMessage) m.ShowMessage(problem);
    c.Refused = true;
    return;
  }
  if (marker != std::string::npos) {
    code += 100 * static_cast<std::int32_t>(name.size() - marker - 3);
    name.erase(marker, 3);
  }
  TFixAllRec f{};
  f.Name = name;
  f.PosCode = code;
  f.ResetValue = kNotSet;
  f.Value32 = kNotSet;
  f.AttachX = f.MarkX = at.x;
  f.AttachY = f.MarkY = at.y;
  f.Row = row;
  f.Seg = s;
  f.Multi = 1;
  const std::int32_t copies = m.FixMulti > 1 ? m.FixMulti : 1;
  for (std::int32_t k = 0; k < copies; ++k) m.FixAllList.push_back(f);
  for (std::int32_t k = s; k <= e; ++k) m.GBW[row][k].WStatus = 0;
}

}  // namespace vorn
