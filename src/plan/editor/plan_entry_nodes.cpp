// Entry commit cases of nodes: names, reference faces, bottom levels (with
// beam tops following column heights), set-backs, ground levels, rubble
// heights and the slant height of an anchor node.
#include <cmath>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/model/floor_reset.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn {

namespace {

constexpr float kNotSetAbove = 9000.0f;
constexpr std::int32_t kEraseNode = -200;    // drawn in the plan colour, then -2 again

constexpr char kStripFootingMessage[] = "布基礎があるところには、独立基礎は設定できません。";
constexpr char kColumnCentreMessage[] =
    "柱芯を選択できるのは基礎の芯を上の柱芯に\r\n合せたい時だけ使用できます\r\n柱に対して柱芯を選択した場合入力は無効です。";

// Compares the first byte in either case; `upper` must be a capital letter, so 'C' also matches
// 'c'.
bool StartsWith(const std::string& s, char upper) {
  return !s.empty() && (s[0] == upper || s[0] == static_cast<char>(upper - 'A' + 'a'));
}

std::int32_t Nodes(const TFszModel& m) { return m.ColumnCount < kFszNodeCapacity ? m.ColumnCount : kFszNodeCapacity; }

void Say(TFszModel& m, const std::string& text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

// Every marked node gets the value through `set`, and its mark is cleared.
template <typename Set>
void ForMarkedNodes(TFszModel& m, Set set) {
  // `set` may return without writing anything, and the node still loses its mark.
  for (std::int32_t i = 0; i < Nodes(m); ++i) {
    if (m.Column[i].Status != kEntryTarget) continue;
    set(i);
    m.Column[i].Status = 0;
  }
}

}  // namespace

void CommitNodeName(TEntryContext& c) {
  TFszModel& m = c.m;
  const std::string name = TakeEntryName(m, c.t, c.t.cbxFCName, 0);
  TPlanDrawTarget* target = c.link.Target;
  // Nodes are redrawn one by one only when no repaint is set in ResetRepaint and there is a canvas
  // to draw on.
  const bool redraw = c.st.ResetRepaint == 0 && target && target->Canvas;
  bool strip = false;
  ForMarkedNodes(m, [&](std::int32_t i) {
    TFszColumnRec& n = m.Column[i];
    // A dummy node belongs to a strip footing and keeps its name. The flag delays the message
    // until after the loop, so it appears once however many such nodes were marked.
    if (n.Name == kDummyNodeName) {
      strip = true;
      return;
    }
    if (redraw) {
      // The first drawing must come before the name changes, because it has to cover the figure of
      // the old name.
      n.Status = kEraseNode;
      DrawFszColumn(m, *target, i);
    }
    n.Name = name;
    if (redraw) DrawFszColumn(m, *target, i);
  });
  if (strip) Say(m, kStripFootingMessage);
}

void CommitNodeFaces(TEntryContext& c) {
  TFszModel& m = c.m;
  // The first box feeds the Y axis and the second the X axis, matching axis 1 and axis 2 in the
  // calls below.
  const float y = FaceValue(c.t.cbxFCRefFace1);
  const float x = FaceValue(c.t.cbxFCRefFace2);
  bool told = false;
  ForMarkedNodes(m, [&](std::int32_t i) {
    TFszColumnRec& n = m.Column[i];
    const std::string name = n.Name.str();
    // A node without a name takes no face.
    if (name.empty()) return;
    auto apply = [&](float v, std::int32_t axis, std::int32_t rule, std::int32_t& ruleField, float& offsetField) {
      if (v == kColumnCentre) {
        // Column centre is meant for a footing under an upper column, so a node whose name starts
        // with C keeps its face for that axis. `told` limits the message to one for both axes and
        // all nodes.
        if (StartsWith(name, 'C')) {
          if (!told) Say(m, kColumnCentreMessage);
          told = true;
        } else {
          AlignFootingToUpperColumn(m, i, axis);
        }
      } else if (v < kNotSetAbove) {
        // The unset value from "無効" is above the limit and reaches neither branch, so this axis
        // keeps its rule and offset.
        ruleField = rule;
        offsetField = v;
      }
    };
    apply(y, 1, c.st.FaceChoice1, n.FaceRuleY, n.FaceOffsetY);
    apply(x, 2, c.st.FaceChoice2, n.FaceRuleX, n.FaceOffsetX);
  });
}

void CommitNodeBottomLevel(TEntryContext& c) {
  TFszModel& m = c.m;
  const std::string& text = c.t.cbxFCHeight;
  const float value = text == "基礎柱のみ" ? kPedestalOnly : LevelOrUnsetByFirst(text);
  // This block must run before the bottom levels are written, because ForMarkedNodes clears the
  // marks that `marked` tests.
  if (CurFloor > 1 && InpCond.CHeightToG != 0 && value != kPedestalOnly) {
    // Beam tops follow the column height at the ends that stand on a marked node.
    const long double story = CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f;
    // The beam top is the typed value less the story height: 3000 on a story of 2800 gives 200. An
    // unset value gives 0, and floors numbered 300 or more subtract nothing.
    const float top = value > kNotSetAbove ? 0.0f : static_cast<float>(value - story);
    auto marked = [&](std::int32_t word) {
      const std::int32_t k = DecodeNode(word);
      return k >= 0 && k < kFszNodeCapacity && m.Column[k].Status == kEntryTarget;
    };
    for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
        TFszGBWRec& g = m.GBW[r][s];
        const std::int32_t start = DecodeNode(g.StColumn);
        // Girders whose name starts with F, or whose start node's name does, keep their tops.
        if (StartsWith(g.Name.str(), 'F')) continue;
        if (start >= 0 && start < kFszNodeCapacity && StartsWith(m.Column[start].Name.str(), 'F')) continue;
        const bool arc = g.Kind == 2;
        // The ends are tested separately, so a girder with one marked node changes at that end
        // only.
        if (marked(arc ? g.ArcStNode : g.StColumn)) g.TopLevelSt = top;
        if (marked(arc ? g.ArcEdNode : g.EdColumn)) g.TopLevelEd = top;
      }
    }
  }
  ForMarkedNodes(m, [&](std::int32_t i) { m.Column[i].BottomLevel = value; });
}

void CommitNodeSetBack(TEntryContext& c) {
  // All three texts are read before the loop, so a bad one leaves every set-back as it was.
  const float x = SetBackValue(c.t.cbxSetBackX), y = SetBackValue(c.t.cbxSetBackY), h = SetBackValue(c.t.cbxSetBackH);
  ForMarkedNodes(c.m, [&](std::int32_t i) {
    TFszColumnRec& n = c.m.Column[i];
    n.SetBackX = x;
    n.SetBackY = y;
    n.SetBackH = h;
  });
}

void CommitNodeGroundLevel(TEntryContext& c) {
  const float v = LevelOrUnsetByFirst(c.t.cbxGL);
  ForMarkedNodes(c.m, [&](std::int32_t i) { c.m.Column[i].GLLevel = v; });
}

// Reads the same box as the ground level but writes to RubbleHeight, a separate array with the
// node's index.
void CommitNodeRubbleHeight(TEntryContext& c) {
  const float v = LevelOrUnsetByFirst(c.t.cbxGL);
  ForMarkedNodes(c.m, [&](std::int32_t i) { c.m.RubbleHeight[i] = v; });
}

// Works on the selected node instead of the marked ones, and leaves the marks alone. With no valid
// selection nothing is written.
void CommitSlantHeight(TEntryContext& c) {
  const float v = LevelOrUnsetByFirst(c.t.cbxSlantHigh);
  const std::int32_t n = c.m.SelNode;
  if (n >= 0 && n < Nodes(c.m)) c.m.Column[n].BottomLevel = v;
}

}  // namespace vorn
