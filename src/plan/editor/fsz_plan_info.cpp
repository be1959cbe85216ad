// The values of the picked element in the information panel's fields: names
// (or the last name entered), levels, faces, set-backs, run levels and end
// codes, wall end bars, and the lists of a region's openings and steps and
// of a wall segment's openings.

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/info_panel_layout.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Levels at or above this count as not set and are shown as "*".
constexpr float kLevelNotSet = 9000.0f;

// "*" for a level from 9000 up, else three decimals.
std::string LevelText(float v) { return v >= kLevelNotSet ? "*" : Num_Str3(v); }

// 1..9 as a digit, 10..15 as the letters A..F.
std::string PositionText(std::int32_t n) {
  // Position 13 becomes 'A' + 3, that is "D". Unlike PositionDigit, a number outside 1..15 is
  // still printed, so 0 shows as "0".
  if (n >= 10 && n <= 15) return std::string(1, static_cast<char>('A' + n - 10));
  return std::to_string(n);
}

// The name padded with blanks to 13 bytes (at least one blank).
std::string PaddedName(const std::string& name) {
  // A name of 5 bytes gets 8 blanks, so what follows starts in the same column; a name of 13 bytes
  // or more gets one blank and stays separated.
  return name + std::string(name.size() < 13 ? 13 - name.size() : 1, ' ');
}

}  // namespace

// Branches on the current part and then on the tool in SubMode. Besides filling fields it loads
// the element's codes into State and the model (face choices, end codes, below code, multiplier),
// and the panel's buttons step on from those values.
void TFsz::ShowPlanInfo() {
  TFszModel& m = Model();
  const std::int32_t tool = m.SubMode;
  // The selection indexes may lie outside their arrays, so each is checked once here; the branches
  // below test the flag they need before they index the model.
  const bool node = m.SelNode >= 0 && m.SelNode < kFszNodeCapacity;
  const bool row = m.SelRow >= 0 && m.SelRow < kFszLineCapacity;
  const bool seg = row && m.SelSeg >= 0 && m.SelSeg < kFszSegmentCapacity;
  // A run needs a valid row and both of its end segments.
  const bool run = row && m.SelRunStSeg >= 0 && m.SelRunStSeg < kFszSegmentCapacity && m.SelRunEdSeg >= 0 &&
                   m.SelRunEdSeg < kFszSegmentCapacity;
  const bool region = m.SelRegion >= 0 && m.SelRegion < kFszRegionCapacity;
  switch (m.CurPart) {
    case kPartNodes: {
      if (tool == 2) {
        // A node held in RotNode comes before the picked one; 9999 or more means none is held. The
        // result is checked again because it need not be SelNode.
        const std::int32_t n = State.RotNode < 9999 ? State.RotNode : m.SelNode;
        if (n < 0 || n >= kFszNodeCapacity) return;
        const TFszColumnRec& c = m.Column[n];
        // Field and choice 1 belong to the Y direction, 2 to X. The marker calls below use the
        // same numbers, so the pairs must stay together.
        cbxFCRefFace1.SetText(Num_Str3(c.FaceOffsetY));
        cbxFCRefFace2.SetText(Num_Str3(c.FaceOffsetX));
        // The element's own rule becomes the starting point from which the face buttons cycle.
        State.FaceChoice1 = c.FaceRuleY;
        State.FaceChoice2 = c.FaceRuleX;
        MoveFaceMarker(PlaceNodeFaceMarkers(m, n, State.FaceChoice1, 1));
        MoveFaceMarker(PlaceNodeFaceMarkers(m, n, State.FaceChoice2, 2));
        return;
      }
      // Tested only now because the face tool above may work on RotNode without any picked node.
      if (!node) return;
      const TFszColumnRec& c = m.Column[m.SelNode];
      switch (tool) {
        case 1:
          // An unnamed column proposes the last name entered, ready to be confirmed. The marking
          // still gets the column's own empty name, not the proposal.
          cbxFCName.SetText(c.Name.str().empty() ? m.LastNames[0].str() : c.Name.str());
          MarkSameMembers(c.Name.str());
          break;
        case 4: {
          const std::string name = c.Name.str();
          // A name starting with F or f is treated as a footing, whose level is that of its
          // bottom; others show the column height caption.
          lbFCHeight.SetCaption(!name.empty() && (name[0] == 'F' || name[0] == 'f') ? "SL±F底" : "SL+柱高");
          const float v = c.BottomLevel;
          // The exact pedestal value is tested first, as it would otherwise be printed as a
          // number. What remains is "*" from 9000 up or below kPedestalOnly, and a plain level in
          // between.
          cbxFCHeight.SetText(v == kPedestalOnly ? "基礎柱のみ" : (v >= kLevelNotSet || v < kPedestalOnly) ? "*"
                                                                                                          : Num_Str3(v));
          // The marking takes the stored number, not the "*" or the words in the field, so members
          // without a level are compared by their raw value.
          MarkSameMembers(Num_Str3(v));
          break;
        }
        case 5:
          cbxSetBackX.SetText(Num_Str3(c.SetBackX));
          cbxSetBackY.SetText(Num_Str3(c.SetBackY));
          cbxSetBackH.SetText(Num_Str3(c.SetBackH));
          break;
        case 6:
          cbxGL.SetText(LevelText(c.GLLevel));
          MarkSameMembers(Num_Str3(c.GLLevel));
          break;
        case 11:
          // The rubble height shares the field of the ground level but comes from an array of its
          // own, indexed by node.
          cbxGL.SetText(LevelText(m.RubbleHeight[m.SelNode]));
          MarkSameMembers(Num_Str3(m.RubbleHeight[m.SelNode]));
          break;
        case 0:
        default:
          break;
      }
      return;
    }
    case kPartGirders:
    case kPartWalls: {
      const bool walls = m.CurPart == kPartWalls;
      if (tool == 2) {
        // FaceRow and FaceSeg belong together: FaceRow below 9999 makes both replace the picked
        // row and segment, so a held row is never paired with a picked segment.
        const std::int32_t r = State.FaceRow < 9999 ? State.FaceRow : m.SelRow;
        const std::int32_t s = State.FaceRow < 9999 ? State.FaceSeg : m.SelSeg;
        if (r < 0 || r >= kFszLineCapacity || s < 0 || s >= kFszSegmentCapacity) return;
        const TFszGBWRec& g = m.GBW[r][s];
        (walls ? cbxWRefFace : cbxGRefFace).SetText(Num_Str3(walls ? g.WFaceOffset : g.GFaceOffset));
        State.FaceChoice1 = walls ? g.WFaceRule : g.GFaceRule;
        MoveFaceMarker(PlaceMemberFaceMarker(m, r, s, State.FaceChoice1));
        return;
      }
      if (tool == 1 && seg) {
        const TFszGBWRec& g = m.GBW[m.SelRow][m.SelSeg];
        const std::string name = walls ? g.WName.str() : g.Name.str();
        (walls ? cbxWName : cbxGName).SetText(name.empty() ? m.LastNames[walls ? 4 : 1].str() : name);
        MarkSameMembers(name);
      } else if (tool == 3 && run) {
        // The fields span the whole run: with segments 3..5 picked, they show the start level of
        // segment 3 and the end level of segment 5.
        const TFszGBWRec& a = m.GBW[m.SelRow][m.SelRunStSeg];
        const TFszGBWRec& b = m.GBW[m.SelRow][m.SelRunEdSeg];
        if (walls) {
          cbxWallHeightSt.SetText(LevelText(a.WallHeightSt));
          cbxWallHeightEd.SetText(LevelText(b.WallHeightEd));
          // The marking text joins start and end level of one segment, the first of the run, in
          // the form "start/end".
          MarkSameMembers(Num_Str3(a.WallHeightSt) + "/" + Num_Str3(a.WallHeightEd));
        } else {
          cbxSLSt.SetText(LevelText(a.TopLevelSt));
          cbxSLEd.SetText(LevelText(b.TopLevelEd));
          MarkSameMembers(Num_Str3(a.TopLevelSt) + "/" + Num_Str3(a.TopLevelEd));
        }
      } else if (tool == 4 && !walls && run) {
        // Code "A" is an outer end, kept as -1; any other code counts as inner, kept as 1.
        // bbExtStClick and bbExtEdClick flip the sign and rely on the caption agreeing with it.
        const bool outerSt = m.GBW[m.SelRow][m.SelRunStSeg].EndCodeSt.str() == "A";
        const bool outerEd = m.GBW[m.SelRow][m.SelRunEdSeg].EndCodeEd.str() == "A";
        lbExtSt.SetCaption(outerSt ? "外端(A)" : "内端(C)");
        m.ExtStCode = outerSt ? -1 : 1;
        lbExtEd.SetCaption(outerEd ? "外端(A)" : "内端(C)");
        m.ExtEdCode = outerEd ? -1 : 1;
      } else if (tool == 4 && walls && seg) {
        lbxSPW.Items.Clear();
        for (std::size_t k = 0; k < m.FixAllList.size(); ++k) {
          const TFixAllRec& f = m.FixAllList[k];
          // FixAllList holds the openings of all walls in one list, so those of the picked segment
          // are filtered out by row and segment.
          if (f.Row != m.SelRow || f.Seg != m.SelSeg) continue;
          // Codes above 99 carry the position in their last two digits: 112 gives 12, shown as
          // "C", while 5 stays 5.
          const std::int32_t pos = f.PosCode > 99 ? f.PosCode % 100 : f.PosCode;
          // The number at the end of the line is the index in FixAllList, not the row in the box:
          // with other walls' openings skipped, the second line may end in 7.
          lbxSPW.Items.Add("[" + PositionText(pos) + "] " + PaddedName(f.Name.str()) + std::to_string(f.Multi) +
                           "          /*-" + std::to_string(k));
        }
        // Walls have no opening capacity of their own: the entry is ready for every pick.
        pnSPWLocateEntry.SetCaption(PositionText(m.FixLocate));
        // The size still chosen in the list is offered again, so the same opening can be placed in
        // wall after wall; without a choice the entry is emptied.
        const int chosen = lbxFixList.ItemIndex();
        edSPWFormulaEntry.SetText(chosen >= 0 ? lbxFixList.Items[chosen] : std::string());
        m.FixMulti = 1;
        pnSPWMultiEntry.SetCaption("1");
      } else if (tool == 6 && row) {
        lbSpanStName.SetCaption(m.LineNames[m.SelRow].str());
      } else if (tool == 11 && walls && node) {
        const TFszIronRec& iron = m.NodeIron[m.SelNode];
        const std::string bars = WallEndBarsText(iron);
        // A second count is added behind a dot: 3 and 2 give "3.2", while 3 and 0 give "3".
        std::string counts = std::to_string(iron.Count1);
        if (iron.Count2 > 0) counts += "." + std::to_string(iron.Count2);
        cbxWCBD.SetText(bars);
        cbxWCBN.SetText(counts);
      }
      return;
    }
    case kPartMatSlabs:
    case kPartSlabs: {
      if (!region) return;
      const bool mat = m.CurPart == kPartMatSlabs;
      // Mat slabs and slabs keep their regions in separate arrays of the same record type, so the
      // tools below serve both through one reference.
      TFszSlabRec& r = mat ? m.RPlateRegion[m.SelRegion] : m.SlabRegion[m.SelRegion];
      switch (tool) {
        case 1:
          // LastNames is indexed by kind: 0 columns, 1 girders, 2 slabs, 3 mat slabs, 4 walls.
          cbxSName.SetText(r.Name.str().empty() ? m.LastNames[mat ? 3 : 2].str() : r.Name.str());
          MarkSameMembers(r.Name.str());
          break;
        case 2:
          cbxSLevel.SetText(r.Level >= kRegionLevelNotSet ? "*" : Num_Str3(r.Level));
          MarkSameMembers(Num_Str3(r.Level));
          break;
        case 3:
        case 4: {
          const bool openings = tool == 3;
          lbxSPW.Items.Clear();
          const std::int32_t count = openings ? r.OpenCount : r.StepCount;
          // The second limit keeps the loop inside the region's fixed arrays should the stored
          // count exceed them.
          for (std::int32_t i = 0; i < count && i < kRegionListCapacity; ++i) {
            if (openings)
              lbxSPW.Items.Add("[" + PositionText(r.OpenPos[i]) + "]" + PaddedName(r.OpenName[i].str()) +
                               std::to_string(r.OpenMulti[i]));
            else
              lbxSPW.Items.Add("[" + PositionText(r.StepPos[i]) + "] " + r.StepSpec[i].str());
          }
          // A full region takes no more entries: its list is shown, but position, size and
          // multiplier are not prepared.
          if (count >= kRegionListCapacity) break;
          pnSPWLocateEntry.SetCaption(PositionText(m.FixLocate));
          ui::TListBox& sizes = openings ? lbxSPOPen : lbxSPStep;
          const int chosen = sizes.ItemIndex();
          edSPWFormulaEntry.SetText(chosen >= 0 ? sizes.Items[chosen] : std::string());
          if (openings) {
            m.FixMulti = 1;
            pnSPWMultiEntry.SetCaption("1");
          }
          break;
        }
        case 5:
          // A code without a matching line leaves the box as it was, while the model still takes
          // the region's code.
          if (r.BelowCode >= 0 && r.BelowCode < cbBelow.Items.Count()) cbBelow.SetItemIndex(r.BelowCode);
          m.BelowCode = r.BelowCode;
          MarkSameMembers(std::to_string(r.BelowCode));
          break;
        default:
          break;
      }
      return;
    }
    case kPartLines:
      // Grid lines have no values to show; these two tools just set the mouse hints.
      if (tool == 11) {
        pnInfoMsg1.SetCaption("統 合  ［左ﾏｳｽ］");
        pnInfoMsg2.SetCaption("決   定  ［右ﾏｳｽ］");
      } else if (tool == 12) {
        pnInfoMsg1.SetCaption("線指定  ［左ﾏｳｽ］");
        pnInfoMsg2.SetCaption("決   定  ［右ﾏｳｽ］");
      }
      return;
    default:
      return;
  }
}

}  // namespace vorn
