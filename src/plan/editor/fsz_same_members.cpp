// The same-member display (同): with the check box ticked, every other
// element of the current part whose value for the tool equals the picked
// one is marked 7 and drawn; unticking clears the marks.

#include <algorithm>
#include <string>

#include "app/number_format.h"
#include "openings/cell_numbers.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/region_labels.h"

namespace vorn {

namespace {

// Finds the elements that share the picked one's value and marks them with a number of their own,
// so that unticking can remove these marks and leave other picks alone. MarkSameMembers compares
// formatted text, choosing the value by part and tool; cbComradeClick later sweeps nodes, segments
// and both region lists. The marks live in the same Status words as the picks, so
// ClearFszSelection removes them as well.
constexpr std::int32_t kSameMark = 7;
// A backstop on the number of runs walked in one row; the walk normally ends at the row's member
// count.
constexpr std::int32_t kMaxRunsPerRow = 100000;

}  // namespace

// The caller's text must be formatted as here, with Num_Str3 for levels, because the comparison is
// between strings. An unticked box leaves the marks and the tip untouched.
void TFsz::MarkSameMembers(const std::string& text) {
  TFszModel& m = Model();
  if (!cbComrade.Checked()) return;
  TPlanDrawTarget& target = DrawTarget();
  std::int32_t c = 0;
  const std::int32_t tool = m.SubMode;
  switch (m.CurPart) {
    case kPartNodes:
      for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k) {
        if (k == m.SelNode) continue;
        const TFszColumnRec& n = m.Column[k];
        std::string value;
        if (tool == 1) value = n.Name.str();
        else if (tool == 4) value = Num_Str3(n.BottomLevel);
        else if (tool == 6) value = Num_Str3(n.GLLevel);
        else if (tool == 11) value = Num_Str3(m.RubbleHeight[k]);
        else continue;
        if (value != text) continue;
        m.Column[k].Status = kSameMark;
        DrawFszColumn(m, target, k);
        ++c;
      }
      break;
    case kPartGirders:
    case kPartWalls: {
      const bool walls = m.CurPart == kPartWalls;
      for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
        std::int32_t s = 0;
        for (std::int32_t runs = 0; s < m.GBWMemberNum[r] && runs < kMaxRunsPerRow; ++runs) {
          const std::int32_t found = FindDrawGBWRun(m, target, r, s);
          // The run number splits into its first and last segment: 3005 gives 3 and 5. The first
          // segment's record supplies the name and levels and takes the mark for the whole run.
          const std::int32_t first = found / 1000;
          const std::int32_t last = found % 1000;
          if (first < 0 || first >= kFszSegmentCapacity) break;
          TFszGBWRec& g = m.GBW[r][first];
          // A wall and a girder can lie on the same segment, so each has its own status word and
          // marking one leaves the other alone.
          std::int32_t& word = walls ? g.WStatus : g.Status;
          std::string value;
          if (tool == 1) {
            value = walls ? g.WName.str() : g.Name.str();
          } else if (tool == 3 && (!walls || !g.WName.str().empty())) {
            // Both ends are compared in order: a run with start and end levels swapped does not
            // match. An unnamed wall keeps an empty value and is left out below.
            value = walls ? Num_Str3(g.WallHeightSt) + "/" + Num_Str3(g.WallHeightEd)
                          : Num_Str3(g.TopLevelSt) + "/" + Num_Str3(g.TopLevelEd);
          }
          // Only a run without a mark is taken, which also keeps a picked run from being counted a
          // second time.
          if (word == 0 && (tool == 1 || tool == 3) && !(tool == 3 && value.empty()) && value == text) {
            word = kSameMark;
            ++c;
          }
          // Goes on behind the run; the larger of last and s makes each turn advance by at least
          // one segment.
          s = std::max(last, s) + 1;
        }
      }
      break;
    }
    case kPartMatSlabs:
    case kPartSlabs: {
      const bool mat = m.CurPart == kPartMatSlabs;
      const std::int32_t count = LiveRegionCount(mat ? m.RPlateCount : m.SlabCount);
      for (std::int32_t k = 0; k < count && k < kFszRegionCapacity; ++k) {
        if (k == m.SelRegion) continue;
        TFszSlabRec& r = mat ? m.RPlateRegion[k] : m.SlabRegion[k];
        std::string value;
        if (tool == 1) value = r.Name.str();
        else if (tool == 2) value = Num_Str3(r.Level);
        else if (tool == 5) value = std::to_string(r.BelowCode);
        else continue;
        // A region without a name would otherwise match by its level or below code alone.
        if ((tool == 2 || tool == 5) && TrimBlanks(r.Name.str()).empty()) continue;
        if (value != text) continue;
        r.Status = kSameMark;
        if (mat) DrawRPlateLabel(m, target, k);
        else DrawSlabLabel(m, target, k);
        ++c;
      }
      break;
    }
    default:
      break;
  }
  // The picked element is counted too: three others found give 4, and none found gives 1.
  m.TipText = "同　* " + std::to_string(c + 1);
}

// Ticking the box does nothing here. Unticking searches nodes, members and regions alike, since
// the part may have changed after the marking.
void TFsz::cbComradeClick() {
  if (cbComrade.Checked()) return;
  TFszModel& m = Model();
  for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k)
    if (m.Column[k].Status == kSameMark) m.Column[k].Status = 0;
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r)
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      // Either word being 7 clears both, so a different mark on the other member of that segment
      // goes with it.
      if (g.Status == kSameMark || g.WStatus == kSameMark) g.Status = g.WStatus = 0;
    }
  for (std::int32_t k = 0; k < LiveRegionCount(m.RPlateCount) && k < kFszRegionCapacity; ++k)
    if (m.RPlateRegion[k].Status == kSameMark) m.RPlateRegion[k].Status = 0;
  for (std::int32_t k = 0; k < LiveRegionCount(m.SlabCount) && k < kFszRegionCapacity; ++k)
    if (m.SlabRegion[k].Status == kSameMark) m.SlabRegion[k].Status = 0;
  pbFszH.Invalidate();
}

}  // namespace vorn
