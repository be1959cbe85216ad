// The keyboard entry of the plan window's information panel: Enter, Esc,
// the arrow keys and Delete of the entry fields by part and tool, the value
// history of the combo boxes, the opening size check and the deletes in the
// opening and step lists.

#include <string>
#include <vector>

#include "app/bar_field_caret.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "openings/cell_numbers.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/opening_formula_check.h"
#include "plan/editor/plan_entry_commit.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/editor/plan_street_merge.h"
#include "plan/model/plan_shared_routines.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr char kNoColumnOnFoundation[] = "基礎階で柱は入力できません";
constexpr char kNoArc[] = "円を作成できません";
// Marks where the readable part of a list row ends and the opening's index begins.
// DeleteWallOpeningEntry skips exactly three characters after finding it, so a marker of another
// length needs that offset changed too.
constexpr char kListIndexMarker[] = "/*-";

bool IsEmpty(const std::string& text) { return text.empty(); }

}  // namespace

// A field that is not visible is passed over silently, so the key handlers can name a partner box
// without first testing whether it is shown.
void TFsz::FocusField(ui::TWinControl& field) {
  if (field.Visible()) field.SetFocus();
}

// CommitEntry searches this list by control name when a refusal names a box. A field left out of
// it can still be typed in, but a refusal could not take the user there.
std::vector<ui::TWinControl*> TFsz::EntryFields() {
  return {&cbxFCName, &cbxFCRefFace1, &cbxFCRefFace2, &cbxFCHeight, &cbxSetBackX, &cbxSetBackY, &cbxSetBackH,
          &cbxGL, &cbxGName, &cbxGRefFace, &cbxSLSt, &cbxSLEd, &cbxSName, &cbxSLevel, &edSPWFormulaEntry,
          &cbxWName, &cbxWRefFace, &cbxWallHeightSt, &cbxWallHeightEd, &cbxWCBD, &cbxWCBN, &cbxXingAddOnLine,
          &cbxAddXingX, &cbxAddXingY, &cbxSlantHigh, &cbxAngle, &cbxAngleLen, &cbxGBWR, &cbxStreetName};
}

// The arc rise (cbxGBWR) and the street name (cbxStreetName) are not copied, because PlanKeyEntry
// reads those two boxes directly and does not pass them through CommitEntry.
TPlanEntryTexts TFsz::EntryTexts() const {
  TPlanEntryTexts t;
  t.cbxFCName = cbxFCName.Text();
  t.cbxFCRefFace1 = cbxFCRefFace1.Text();
  t.cbxFCRefFace2 = cbxFCRefFace2.Text();
  t.cbxFCHeight = cbxFCHeight.Text();
  t.cbxSetBackX = cbxSetBackX.Text();
  t.cbxSetBackY = cbxSetBackY.Text();
  t.cbxSetBackH = cbxSetBackH.Text();
  t.cbxGL = cbxGL.Text();
  t.cbxGName = cbxGName.Text();
  t.cbxGRefFace = cbxGRefFace.Text();
  t.cbxSLSt = cbxSLSt.Text();
  t.cbxSLEd = cbxSLEd.Text();
  t.cbxSName = cbxSName.Text();
  t.cbxSLevel = cbxSLevel.Text();
  t.edSPWFormulaEntry = edSPWFormulaEntry.Text();
  t.cbxWName = cbxWName.Text();
  t.cbxWRefFace = cbxWRefFace.Text();
  t.cbxWallHeightSt = cbxWallHeightSt.Text();
  t.cbxWallHeightEd = cbxWallHeightEd.Text();
  t.cbxWCBD = cbxWCBD.Text();
  t.cbxWCBN = cbxWCBN.Text();
  t.cbxXingAddOnLine = cbxXingAddOnLine.Text();
  t.cbxAddXingX = cbxAddXingX.Text();
  t.cbxAddXingY = cbxAddXingY.Text();
  t.cbxSlantHigh = cbxSlantHigh.Text();
  t.cbxAngle = cbxAngle.Text();
  t.cbxAngleLen = cbxAngleLen.Text();
  return t;
}

// Reads all the boxes once, adds the list pick, and lets ApplyPlanEntry judge and store them. The
// result must be tested: on false the callers leave the selection alone and do not go on to their
// later steps.
bool TFsz::CommitEntry(const std::string& listPick, std::int32_t listTag) {
  TPlanEntryTexts t = EntryTexts();
  t.lbxListNamePick = listPick;
  t.lbxListNameTag = listTag;
  TPlanEntryLink link;
  link.Target = &DrawTarget();
  link.FocusHidden = [this] { edDumyDel.SetFocus(); };
  // A refusal that names a box takes the user there.
  link.FocusBox = [this](const std::string& name) {
    for (ui::TWinControl* box : EntryFields()) {
      if (box->Name != name) continue;
      // Remembered as well as focused, because EnterEntryField sets the focus once more after a
      // refusal and would otherwise pull it back to the field being left.
      namedBox_ = box;
      FocusField(*box);
    }
  };
  return ApplyPlanEntry(Model(), State, t, link);
}

// Both sides are trimmed before comparing, so " C1 " counts as a repeat of "C1" and adds nothing.
// The combo's own items alone decide what is a repeat; lbxListName gets the value only when the
// combo did not have it.
void TFsz::AddEntryHistory(ui::TComboBox& combo) {
  const std::string text = TrimBlanks(combo.Text());
  for (int i = 0; i < combo.Items.Count(); ++i)
    if (TrimBlanks(combo.Items[i]) == text) return;
  combo.Items.Add(text);
  lbxListName.Items.Add(text);
}

// The pedestal choice belongs to the height box alone and depends on the floor: with Kaisu1 at 0
// only floor 2 offers it, with Kaisu1 at 1 floors 2 and 3 do.
void TFsz::AddResetEntries(ui::TComboBox& combo) {
  bool present = false;
  for (int i = 0; i < combo.Items.Count(); ++i)
    if (TrimBlanks(combo.Items[i]) == kResetWord) present = true;
  if (!present) combo.Items.Add(kResetWord);
  // Pedestals stand on the floors 2 .. basements + 2.
  if (&combo == &cbxFCHeight && CurFloor > 1 && CurFloor <= Bukken.Kaisu1 + 2) combo.Items.Add("基礎柱のみ");
}

// Slab regions and walls accept different forms of the size text, so the part picks the form.
// Success has a side effect: the focus goes to the size box with the caret behind the text.
bool TFsz::CheckOpeningFormula() {
  const TFszModel& m = Model();
  const bool region = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  const std::string text = edSPWFormulaEntry.Text();
  // The vorn:: prefix is needed: inside the class the plain name finds this member, which takes no
  // arguments, and not the free function.
  if (!vorn::CheckOpeningFormula(text, region ? TOpeningForm::Slab : TOpeningForm::Wall)) {
    ui::ShowMessage(kOpeningFormulaError);
    return false;
  }
  edSPWFormulaEntry.SetFocus();
  edSPWFormulaEntry.SetSelStart(static_cast<int>(text.size()));
  return true;
}

// True means refused, the reverse of CheckOpeningFormula and CommitEntry. The rejected text is
// replaced by the bars stored for the selected node, or by nothing when SelNode is outside the
// node table.
bool TFsz::RefuseWallEndBars() {
  if (!NamesNoWallEndBar(cbxWCBD.Text())) return false;
  ui::ShowMessage(kBarNotRegistered);
  const TFszModel& m = Model();
  const bool node = m.SelNode >= 0 && m.SelNode < kFszNodeCapacity;
  cbxWCBD.SetText(node ? WallEndBarsText(m.NodeIron[m.SelNode]) : std::string());
  // Enter may have come from cbxWCBN. Naming this box makes EnterEntryField leave the focus here,
  // where the rejected text was, and not on the box that was left.
  namedBox_ = &cbxWCBD;
  FocusField(cbxWCBD);
  PlaceBarFieldCaret(cbxWCBD);
  return true;
}

// Only whether the reader throws matters; the value it returns is dropped, since the commit reads
// the text again. Errors other than TEntryConversionError pass through to the caller.
template <typename Read>
bool TFsz::PairBoxReads(ui::TComboBox& box, Read read) {
  try {
    read(box.Text());
    return true;
  } catch (const TEntryConversionError& e) {
    ui::ShowMessage(e.what());
    namedBox_ = &box;
    FocusField(box);
    return false;
  }
}

// The order matters: the form of the text is checked first, then the commit may refuse it, and
// only a stored size joins the list of choices. Unlike the other entries it does not clear the
// selection itself, but refreshes the panel and places it again at the last fixed click.
bool TFsz::EnterOpening() {
  const TFszModel& m = Model();
  const bool region = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  const std::string text = edSPWFormulaEntry.Text();
  if (!CheckOpeningFormula()) return false;
  // A refused size (a wall too small for it) is not offered again.
  if (!CommitEntry()) return false;
  ui::TListBox& sizes = !region ? lbxFixList : (m.SubMode == 3 ? lbxSPOPen : lbxSPStep);
  if (sizes.Items.IndexOf(text) < 0) sizes.Items.Add(text);
  ShowPlanInfo();
  pbFszH.Invalidate();
  PlaceInfoPanel(State.FixClickX, State.FixClickY, m.TipText);
  return true;
}

// The row number in lbxSPW is used directly as the index into the record's arrays, so the list
// must show the openings or steps in stored order and without extra rows.
void TFsz::DeleteRegionListEntry() {
  TFszModel& m = Model();
  const int i = lbxSPW.ItemIndex();
  if (i < 0 || m.SelRegion < 0 || m.SelRegion >= kFszRegionCapacity) return;
  TFszSlabRec& r = m.CurPart == kPartMatSlabs ? m.RPlateRegion[m.SelRegion] : m.SlabRegion[m.SelRegion];
  const bool openings = m.SubMode == 3;
  // A reference into the region record, so lowering it at the end shortens the stored list itself.
  std::int32_t& count = openings ? r.OpenCount : r.StepCount;
  if (i >= count) return;
  // Closes the gap by moving each later entry down one place. With count 3 and row 1 deleted,
  // entry 2 moves to 1 and the loop ends; slot 2 keeps its old content and is out of use only
  // because the count drops to 2. A new array per opening or step must be moved here as well.
  for (std::int32_t k = i; k + 1 < count; ++k) {
    if (openings) {
      r.OpenPos[k] = r.OpenPos[k + 1];
      r.OpenName[k] = r.OpenName[k + 1];
      r.OpenMulti[k] = r.OpenMulti[k + 1];
    } else {
      r.StepPos[k] = r.StepPos[k + 1];
      r.StepSpec[k] = r.StepSpec[k + 1];
      r.StepWord[k] = r.StepWord[k + 1];
    }
  }
  lbxSPW.Items.Delete(i);
  if (lbxSPW.Items.Count() > 0) lbxSPW.SetItemIndex(0);
  --count;
  PlaceInfoPanel(State.FixClickX, State.FixClickY, m.TipText);
}

void TFsz::DeleteWallOpeningEntry() {
  TFszModel& m = Model();
  const int i = lbxSPW.ItemIndex();
  if (i < 0) return;
  const std::string line = lbxSPW.Items[i];
  const std::size_t at = line.find(kListIndexMarker);
  if (at == std::string::npos) return;
  // An index that names no opening of the floor removes nothing.
  std::int32_t k = -1;
  try {
    k = EntryInteger(TrimBlanks(line.substr(at + 3)));
  } catch (const TEntryConversionError&) {
    return;
  }
  if (k < 0 || k >= static_cast<std::int32_t>(m.FixAllList.size())) return;
  // Every opening behind the erased one moves down by one, so after erasing 4 the former 5 is 4.
  // An index taken before this line must not be used after it.
  m.FixAllList.erase(m.FixAllList.begin() + k);
  lbxSPW.Items.Delete(i);
  if (lbxSPW.Items.Count() > 0) lbxSPW.SetItemIndex(0);
  PlaceInfoPanel(State.FixClickX, State.FixClickY, m.TipText);
  ClearFszSelection();
}

// Runs the Enter of a field from code, with a key variable of its own. namedBox_ is filled during
// the call by CommitEntry, RefuseWallEndBars or PairBoxReads; it is cleared before and after so
// that a box named by one refusal cannot draw the focus in a later one.
bool TFsz::EnterEntryField(ui::TWinControl& field, std::int32_t source) {
  int key = ui::VK_RETURN;
  namedBox_ = nullptr;
  const bool taken = PlanKeyEntry(key, source);
  // Taken, what the field shows is stored (or handed on to its partner);
  // refused, the field keeps the focus while its panel stays open, or the
  // box of its pair that the message names takes it.
  if (taken) field.MarkInputChecked();
  else if (pnInfo.Visible()) FocusField(namedBox_ ? *namedBox_ : field);
  namedBox_ = nullptr;
  return taken;
}

// Chooses by part, then by tool (SubMode), then by source, which tells the fields of one tool
// apart: 1 is the first box, 2 and 3 its partners, 4 the list that takes Delete. False means an
// entry was refused; keys with no meaning here return true, and key itself is not changed.
bool TFsz::PlanKeyEntry(int& key, std::int32_t source) {
  TFszModel& m = Model();
  const bool enter = key == ui::VK_RETURN;
  const bool esc = key == ui::VK_ESCAPE;
  const bool up = key == ui::VK_UP;
  const bool down = key == ui::VK_DOWN;
  auto reset = [this] {
    ClearFszSelection();
    return true;
  };
  // The selection is cleared only after a successful commit, so after a refusal the corrected text
  // can be entered without picking the elements again.
  auto commitAndReset = [this] {
    if (!CommitEntry()) return false;
    ClearFszSelection();
    return true;
  };
  // The usual path of a box that commits on its own Enter, or that is the last of its pair. Other
  // keys do nothing here.
  auto entry = [&](ui::TComboBox& box) {
    if (!enter) return true;
    AddEntryHistory(box);
    return commitAndReset();
  };
  // Enter, and every other way out, moves on to the partner box, whose
  // Enter commits both: the partner holds the entry not yet taken, and the
  // focus goes with it. A way out that leads elsewhere (a click on the plan
  // or on a tool, the close) leaves the partner in turn, which takes the
  // entry as its Enter does; a click on the partner or Tab stays in it.
  auto moveTo = [this](ui::TComboBox& partner) {
    partner.SetTypedText(partner.Text());
    FocusField(partner);
    return true;
  };
  // The boxes before the one left, each read as the commit reads it before
  // anything is handed on or taken: a text that is no value is refused in
  // its own box, which takes the focus so that it can be mended there.
  auto face = [this] { return PairBoxReads(cbxFCRefFace1, FaceValue); };
  // upTo counts the boxes to read: 1 checks X alone, 2 checks X and Y. The height is not checked
  // here, because its own Enter goes straight to the commit.
  auto setBack = [this](std::int32_t upTo) {
    return PairBoxReads(cbxSetBackX, SetBackValue) && (upTo < 2 || PairBoxReads(cbxSetBackY, SetBackValue));
  };
  auto level = [this](ui::TComboBox& start) { return PairBoxReads(start, LevelOrUnsetWhole); };
  // An empty offset passes without being read, so a blank box raises no message. The second box
  // makes its own test for blanks before it commits.
  auto offX = [this] { return IsEmpty(cbxAddXingX.Text()) || PairBoxReads(cbxAddXingX, EntryNumber); };
  auto angleLength = [this] { return IsEmpty(cbxAngleLen.Text()) || PairBoxReads(cbxAngleLen, EntryDouble); };
  const std::int32_t tool = m.SubMode;
  try {
    switch (m.CurPart) {
      case kPartNodes:
        if (esc) return reset();
        switch (tool) {
          case 1:
            if (!enter) return true;
            AddEntryHistory(cbxFCName);
            {
              const std::string name = cbxFCName.Text();
              // On floor 1 only names beginning with F or f go on: "C1" is refused, "F1" is
              // committed. An empty name also passes and is left to the commit.
              if (CurFloor == 1 && !name.empty() && name[0] != 'F' && name[0] != 'f') {
                ui::ShowMessage(kNoColumnOnFoundation);
                reset();
                return false;
              }
            }
            return commitAndReset();
          case 2:
            if (source == 1) {
              if (enter) {
                if (!face()) return false;
                AddEntryHistory(cbxFCRefFace1);
                // From 9999 up there is no second face to ask for, so the first box commits alone.
                // Below that, Enter moves on and the second box commits both.
                if (State.FaceChoice2 > 9998) return commitAndReset();
                return moveTo(cbxFCRefFace2);
              }
              if (down && State.FaceChoice2 < 9999) FocusField(cbxFCRefFace2);
            } else if (source == 2 && State.FaceChoice2 < 9999) {
              if (enter) return face() && entry(cbxFCRefFace2);
              if (up) FocusField(cbxFCRefFace1);
            }
            return true;
          case 4:
            if (source == 1) return entry(cbxFCHeight);
            return true;
          case 5:
            if (source == 1) {
              if (enter) {
                // The set-back boxes form a chain, X to Y to height, and only the height box
                // commits. Each Enter first rereads the boxes before it, since the user can go
                // back with the arrows and change one.
                if (!setBack(1)) return false;
                AddEntryHistory(cbxSetBackX);
                return moveTo(cbxSetBackY);
              }
              if (down) FocusField(cbxSetBackY);
            } else if (source == 2) {
              if (enter) {
                if (!setBack(2)) return false;
                AddEntryHistory(cbxSetBackY);
                return moveTo(cbxSetBackH);
              }
              if (up) FocusField(cbxSetBackX);
              if (down) FocusField(cbxSetBackH);
            } else if (source == 3) {
              if (enter) return setBack(2) && entry(cbxSetBackH);
              if (up) FocusField(cbxSetBackY);
            }
            return true;
          case 6:
          case 11:
            if (source == 1) return entry(cbxGL);
            return true;
          default:
            return true;
        }
      case kPartGirders:
        if (tool == 6) return reset();  // span tool: every forwarded key ends it
        if (esc) return reset();
        switch (tool) {
          case 1: return entry(cbxGName);
          case 2: return entry(cbxGRefFace);
          case 3:
            if (source == 1) {
              if (enter) {
                if (!level(cbxSLSt)) return false;
                AddEntryHistory(cbxSLSt);
                // The end level starts as a copy of the start, so pressing Enter twice gives a
                // level girder. An end typed earlier is overwritten.
                cbxSLEd.SetText(cbxSLSt.Text());
                return moveTo(cbxSLEd);
              }
              if (down) FocusField(cbxSLEd);
            } else if (source == 2) {
              if (enter) return level(cbxSLSt) && entry(cbxSLEd);
              if (up) FocusField(cbxSLSt);
            }
            return true;
          case 4:
            if (enter) return commitAndReset();
            return true;
          default:
            return true;
        }
      case kPartMatSlabs:
      case kPartSlabs:
        if (esc) return reset();
        switch (tool) {
          case 1: return entry(cbxSName);
          case 2: return entry(cbxSLevel);
          case 3:
          case 4:
            if (source == 1 && enter) return EnterOpening();
            if (source == 4 && key == ui::VK_DELETE) DeleteRegionListEntry();
            return true;
          case 5:
            if (enter) return commitAndReset();
            return true;
          default:
            return true;
        }
      case kPartWalls:
        if (tool == 6) return reset();
        if (esc) return reset();
        switch (tool) {
          case 1: return entry(cbxWName);
          case 2: return entry(cbxWRefFace);
          case 3:
            if (source == 1) {
              if (enter) {
                if (!level(cbxWallHeightSt)) return false;
                AddEntryHistory(cbxWallHeightSt);
                cbxWallHeightEd.SetText(cbxWallHeightSt.Text());
                return moveTo(cbxWallHeightEd);
              }
              if (down) FocusField(cbxWallHeightEd);
            } else if (source == 2) {
              if (enter) return level(cbxWallHeightSt) && entry(cbxWallHeightEd);
              if (up) FocusField(cbxWallHeightSt);
            }
            return true;
          case 4:
            if (source == 1 && enter) return EnterOpening();
            if (source == 4 && key == ui::VK_DELETE) DeleteWallOpeningEntry();
            return true;
          case 11:
            // A bar text that names no bar goes no further, from either box;
            // one that names bars shows them as the box shows a node's.
            if (source == 1) {
              if (enter) {
                if (RefuseWallEndBars()) return false;
                // Rewritten only after the refusal test, and before the history is added, so that
                // the history holds the text in the form the box shows.
                cbxWCBD.SetText(TakenWallEndBarsText(cbxWCBD.Text()));
                AddEntryHistory(cbxWCBD);
                return moveTo(cbxWCBN);
              }
              if (down) FocusField(cbxWCBN);
            } else if (source == 2) {
              if (enter && RefuseWallEndBars()) return false;
              if (enter) return entry(cbxWCBN);
              if (up) FocusField(cbxWCBD);
            }
            return true;
          default:
            return true;
        }
      case kPartLines:
        if (tool == 9) {
          // Zoom: every forwarded key ends it and brings the whole plan back.
          reset();
          // Undoes ZoomByRubberBand, which sets these three boxes to alNone and gives them fixed
          // bounds. The remembered scroll position goes back to zero with them.
          for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alClient);
          State.LastScrollX = State.LastScrollY = 0;
          return true;
        }
        if (esc) return reset();
        switch (tool) {
          case 1:
            if (source == 1 && enter && !IsEmpty(cbxXingAddOnLine.Text())) {
              InvalidateRegions(m);
              return entry(cbxXingAddOnLine);
            }
            return true;
          case 2:
            if (source == 1) {
              if (enter) {
                if (!offX()) return false;
                AddEntryHistory(cbxAddXingX);
                return moveTo(cbxAddXingY);
              }
              if (down) FocusField(cbxAddXingY);
            } else if (source == 2) {
              // Enter commits the point only when both offsets are filled in. With either one
              // blank nothing is added, yet the key still counts as taken.
              if (enter && !IsEmpty(cbxAddXingX.Text()) && !IsEmpty(cbxAddXingY.Text()))
                return offX() && entry(cbxAddXingY);
              if (up) FocusField(cbxAddXingX);
            }
            return true;
          case 4: {
            if (!enter) return true;
            // Read before anything is changed, so a text that is no number leaves the regions, the
            // history and the arc state as they were.
            const float rise = EntryNumber(cbxGBWR.Text());
            // A rise of almost nothing would give a straight chord and no arc: 0.05 is refused,
            // while 0.5 and -0.5 both go on.
            if (rise <= 0.1f && rise >= -0.1f) {
              ui::ShowMessage(kNoArc);
              return false;
            }
            InvalidateRegions(m);
            AddEntryHistory(cbxGBWR);
            // Enter only draws a preview. With ArcStartReady at 0 the next left press in
            // PlanMouseDown flips the arc to the other side of its chord instead of picking a
            // start node, and ArcPending at 1 lets the right press add the arc.
            State.ArcStartReady = 0;
            State.ArcPreviewDrawn = 1;
            PlanArc_Center(m, State, rise, &DrawTarget());
            State.InputPending = 0;
            State.ArcPending = 1;
            return true;
          }
          case 21:
            if (!enter) return true;
            InvalidateRegions(m);
            AddEntryHistory(cbxStreetName);
            MergeStreets(m, State, cbxStreetName.Text());
            // The tool changes before the reset, so further keys no longer reach the merge above.
            m.SubMode = 11;
            return reset();
          case 22:
            if (source == 1 && enter) {
              // Commits without clearing the selection, unlike the boxes that go through entry.
              AddEntryHistory(cbxSlantHigh);
              return CommitEntry();
            }
            return true;
          case 100:
            if (source == 1) {
              // The length is the first box of this pair and the angle the second, whose Enter
              // commits both. Enter on an empty length does nothing.
              if (enter && !IsEmpty(cbxAngleLen.Text())) {
                if (!angleLength()) return false;
                moveTo(cbxAngle);
                AddEntryHistory(cbxAngleLen);
              } else if (down) {
                FocusField(cbxAngle);
              }
            } else if (source == 2) {
              if (enter && !IsEmpty(cbxAngle.Text())) return angleLength() && entry(cbxAngle);
              if (down) FocusField(cbxAngleLen);
            }
            return true;
          default:
            return true;
        }
      default:
        return true;
    }
  } catch (const TEntryConversionError& e) {
    // Catches conversion errors raised outside PairBoxReads, such as an unreadable arc rise. No
    // box is named here, so EnterEntryField puts the focus back on the field that was left.
    ui::ShowMessage(e.what());
    return false;
  }
}

}  // namespace vorn
