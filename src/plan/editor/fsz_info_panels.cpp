// The plan window's floating information panel: its 27 sub-panels of entry
// controls, the key forwarding of their fields, and the panel's placement.

#include <type_traits>
#include <utility>

#include "plan/editor/fsz_window.h"
#include "plan/editor/info_panel_layout.h"
#include "plan/editor/plan_spans.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Sizes in pixels shared by the sub-panels' controls; the column widths below are derived from
// them.
constexpr int kBoxHeight = 20;
constexpr int kButtonWidth = 48;
constexpr int kLabelWidth = 16;

// The extra pixel keeps a box off the top edge of its row, so row 0 starts at 1 and row 1 at
// kInfoRowHeight + 1.
int RowTop(int row) { return row * kInfoRowHeight + 1; }

// Positions are relative to the control's own parent, which is why fields of different sub-panels
// can share row 0 and the same left edge.
void Place(ui::TControl& c, int row, int left, int width) { c.SetBounds(left, RowTop(row), width, kBoxHeight); }

// Keys a panel field hands to the keyboard entry: Enter, Esc, arrows, Delete.
bool IsEntryKey(int key) {
  // The range test relies on the four arrow codes being consecutive: left, up, right, down.
  return key == ui::VK_RETURN || key == ui::VK_ESCAPE || (key >= ui::VK_LEFT && key <= ui::VK_DOWN) ||
         key == ui::VK_DELETE;
}

}  // namespace

// Sets up the panel once: names, bounds, text limits, then the key and click handlers. The
// sub-panels all lie at the same spot below the heading and start hidden; PlaceInfoPanel later
// reveals the one the current part and mode need.
void TFsz::LayoutInfoPanels() {
  pnInfo.Name = "pnInfo";
  // Esc in a field of the panel resets the pick, giving up the entry and
  // what its fields hold (PlanKeyEntry).
  pnInfo.SetEscapeHasJob(true);
  pnInfo.SetBounds(0, 0, 0, 0);
  pnInfo.SetVisible(false);
  lbInfo.Name = "lbInfo";
  lbInfo.AutoSize = false;
  lbInfo.SetAlign(ui::alTop);
  lbInfo.SetHeight(kInfoHeadingHeight);
  struct TNamed {
    ui::TPanel* Panel;
    const char* Name;
  };
  // This table is just walked through to name and reset the panels, so its order carries no
  // meaning, unlike the array in PlaceInfoPanel, which is indexed.
  const TNamed subs[] = {
      {&pnInfoFCName, "pnInfoFCName"},       {&pnInfoFCRefFace, "pnInfoFCRefFace"}, {&pnInfoRev, "pnInfoRev"},
      {&pnInfoFCHigh, "pnInfoFCHigh"},       {&pnInfoSetBack, "pnInfoSetBack"},     {&pnInfoGL, "pnInfoGL"},
      {&pnInfoMsg, "pnInfoMsg"},             {&pnInfoSlantHigh, "pnInfoSlantHigh"}, {&pnInfoGName, "pnInfoGName"},
      {&pnInfoGRefFace, "pnInfoGRefFace"},   {&pnInfoGSL, "pnInfoGSL"},             {&pnInfoGExt, "pnInfoGExt"},
      {&pnInfoSpan, "pnInfoSpan"},           {&pnInfoSName, "pnInfoSName"},         {&pnInfoSLevel, "pnInfoSLevel"},
      {&pnInfoSBelow, "pnInfoSBelow"},       {&pnInfoWName, "pnInfoWName"},         {&pnInfoWRefFace, "pnInfoWRefFace"},
      {&pnINfoWHigh, "pnINfoWHigh"},         {&pnInfoFix, "pnInfoFix"},             {&pnInfoWallDel, "pnInfoWallDel"},
      {&pnInfoWCB, "pnInfoWCB"},             {&pnInfoXingAddOn, "pnInfoXingAddOn"}, {&pnInfoAngleLn, "pnInfoAngleLn"},
      {&pnInfoXingAddOff, "pnInfoXingAddOff"}, {&pnInfoR, "pnInfoR"},               {&pnInfoStreet, "pnInfoStreet"},
  };
  for (const TNamed& s : subs) {
    s.Panel->Name = s.Name;
    s.Panel->SetBevelOuter(ui::TPanel::bvNone);
    s.Panel->SetBounds(0, kInfoHeadingHeight, 0, 0);
    s.Panel->SetVisible(false);
  }
  // Leaves two pixels free on both sides, so a full-width box runs from 2 to w + 2. The other two
  // widths keep that right edge: a box of w - 50 is followed by a button at w - 46 that is 48
  // wide, and a box after a label starts at 20 and is w - 18 wide. A change to one of these
  // numbers needs the matching left offset changed too.
  const int w = kInfoPanelWidth - 4;
  const int boxWithButton = w - kButtonWidth - 2;
  const int boxAfterLabel = w - kLabelWidth - 2;

  cbxFCName.Name = "cbxFCName";
  Place(cbxFCName, 0, 2, w);
  cbxFCRefFace1.Name = "cbxFCRefFace1";
  Place(cbxFCRefFace1, 0, 2, boxWithButton);
  bbFCRefFace1.Name = "bbFCRefFace1";
  Place(bbFCRefFace1, 0, boxWithButton + 4, kButtonWidth);
  cbxFCRefFace2.Name = "cbxFCRefFace2";
  Place(cbxFCRefFace2, 1, 2, boxWithButton);
  bbFCRefFace2.Name = "bbFCRefFace2";
  Place(bbFCRefFace2, 1, boxWithButton + 4, kButtonWidth);
  bbRevRefLine.Name = "bbRevRefLine";
  // The two buttons share the row with a two-pixel gap: for an even w the first ends at w / 2 + 1
  // and the second runs from w / 2 + 3 to w + 2.
  Place(bbRevRefLine, 0, 2, w / 2 - 1);
  bbRevolve.Name = "bbRevolve";
  Place(bbRevolve, 0, w / 2 + 3, w / 2 - 1);
  lbFCHeight.Name = "lbFCHeight";
  lbFCHeight.AutoSize = false;
  Place(lbFCHeight, 0, 2, 56);
  cbxFCHeight.Name = "cbxFCHeight";
  // The label covers 2 to 58; the box starts at 60 and again ends at w + 2.
  Place(cbxFCHeight, 0, 60, w - 58);
  const std::pair<ui::TLabel*, ui::TComboBox*> setBacks[] = {
      {&lbSetBackX, &cbxSetBackX}, {&lbSetBackY, &cbxSetBackY}, {&lbSetBackH, &cbxSetBackH}};
  const char* setBackNames[][2] = {{"lbSetBackX", "cbxSetBackX"}, {"lbSetBackY", "cbxSetBackY"},
                                   {"lbSetBackH", "cbxSetBackH"}};
  // The index is the row as well as the position in both tables, so the controls and their names
  // must be listed in the same order.
  for (int i = 0; i < 3; ++i) {
    setBacks[i].first->Name = setBackNames[i][0];
    setBacks[i].first->AutoSize = false;
    Place(*setBacks[i].first, i, 2, kLabelWidth);
    setBacks[i].second->Name = setBackNames[i][1];
    Place(*setBacks[i].second, i, kLabelWidth + 4, boxAfterLabel);
  }
  lbGL.Name = "lbGL";
  lbGL.AutoSize = false;
  Place(lbGL, 0, 2, 44);
  cbxGL.Name = "cbxGL";
  Place(cbxGL, 0, 48, w - 46);
  pnInfoMsg1.Name = "pnInfoMsg1";
  Place(pnInfoMsg1, 0, 2, w);
  pnInfoMsg2.Name = "pnInfoMsg2";
  Place(pnInfoMsg2, 1, 2, w);
  cbxSlantHigh.Name = "cbxSlantHigh";
  Place(cbxSlantHigh, 0, 2, w);
  bbSlantEnd.Name = "bbSlantEnd";
  Place(bbSlantEnd, 1, 2, w);
  cbxGName.Name = "cbxGName";
  Place(cbxGName, 0, 2, w);
  cbxGRefFace.Name = "cbxGRefFace";
  Place(cbxGRefFace, 0, 2, boxWithButton);
  bbGRefFace.Name = "bbGRefFace";
  Place(bbGRefFace, 0, boxWithButton + 4, kButtonWidth);
  lbSLSt.Name = "lbSLSt";
  lbSLSt.AutoSize = false;
  Place(lbSLSt, 0, 2, kLabelWidth);
  cbxSLSt.Name = "cbxSLSt";
  Place(cbxSLSt, 0, kLabelWidth + 4, boxAfterLabel);
  lbSLEd.Name = "lbSLEd";
  lbSLEd.AutoSize = false;
  Place(lbSLEd, 1, 2, kLabelWidth);
  cbxSLEd.Name = "cbxSLEd";
  Place(cbxSLEd, 1, kLabelWidth + 4, boxAfterLabel);
  bbExtSt.Name = "bbExtSt";
  Place(bbExtSt, 0, 2, 56);
  lbExtSt.Name = "lbExtSt";
  lbExtSt.AutoSize = false;
  Place(lbExtSt, 0, 62, w - 60);
  bbExtEd.Name = "bbExtEd";
  Place(bbExtEd, 1, 2, 56);
  lbExtEd.Name = "lbExtEd";
  lbExtEd.AutoSize = false;
  Place(lbExtEd, 1, 62, w - 60);
  lbSpanStName.Name = "lbSpanStName";
  lbSpanStName.AutoSize = false;
  Place(lbSpanStName, 0, 2, 56);
  edspnlength.Name = "edspnlength";
  Place(edspnlength, 0, 60, w - 58);
  cbxSName.Name = "cbxSName";
  Place(cbxSName, 0, 2, w);
  cbxSLevel.Name = "cbxSLevel";
  Place(cbxSLevel, 0, 2, w);
  bbSBelow.Name = "bbSBelow";
  Place(bbSBelow, 0, 2, 52);
  cbBelow.Name = "cbBelow";
  Place(cbBelow, 0, 56, w - 54);
  for (const char* item : {"型枠", "基礎下", "梁下", "耐圧版下", "スラブ下", "壁下", "他１", "他２", "他３", "他４",
                           "他５", "他６", "他７", "他８", "他９", "他10", "なし", "*"})
    cbBelow.Items.Add(item);
  cbxWName.Name = "cbxWName";
  Place(cbxWName, 0, 2, w);
  cbxWRefFace.Name = "cbxWRefFace";
  Place(cbxWRefFace, 0, 2, boxWithButton);
  bbWRefFace.Name = "bbWRefFace";
  Place(bbWRefFace, 0, boxWithButton + 4, kButtonWidth);
  lbWallHeightSt.Name = "lbWallHeightSt";
  lbWallHeightSt.AutoSize = false;
  Place(lbWallHeightSt, 0, 2, kLabelWidth);
  cbxWallHeightSt.Name = "cbxWallHeightSt";
  Place(cbxWallHeightSt, 0, kLabelWidth + 4, boxAfterLabel);
  lbWallHeightEd.Name = "lbWallHeightEd";
  lbWallHeightEd.AutoSize = false;
  Place(lbWallHeightEd, 1, 2, kLabelWidth);
  cbxWallHeightEd.Name = "cbxWallHeightEd";
  Place(cbxWallHeightEd, 1, kLabelWidth + 4, boxAfterLabel);

  // The list sub-panel: heading, list, then the entry row or the warning.
  pnItems.Name = "pnItems";
  pnItems.SetBevelOuter(ui::TPanel::bvNone);
  pnItems.SetAlign(ui::alTop);
  pnItems.SetHeight(kInfoHeadingHeight);
  lbSPWCap.Name = "lbSPWCap";
  lbSPWCap.AutoSize = false;
  // Fills the heading strip pnItems, whose height is fixed just above.
  lbSPWCap.SetAlign(ui::alClient);
  pnSPWEntry.Name = "pnSPWEntry";
  pnSPWEntry.SetBevelOuter(ui::TPanel::bvNone);
  pnSPWEntry.SetAlign(ui::alBottom);
  pnSPWEntry.SetHeight(kInfoRowHeight);
  pnSPWLocateEntry.Name = "pnSPWLocateEntry";
  // The entry row uses fixed positions instead of w: 2 to 20, 22 to 114, 116 to 128 and 130 to
  // 152, two pixels apart. Widening one control means shifting those to its right.
  pnSPWLocateEntry.SetBounds(2, 1, 18, kBoxHeight);
  edSPWFormulaEntry.Name = "edSPWFormulaEntry";
  edSPWFormulaEntry.SetBounds(22, 1, 92, kBoxHeight);
  lbSPWMulCap.Name = "lbSPWMulCap";
  lbSPWMulCap.AutoSize = false;
  lbSPWMulCap.SetBounds(116, 1, 12, kBoxHeight);
  pnSPWMultiEntry.Name = "pnSPWMultiEntry";
  pnSPWMultiEntry.SetBounds(130, 1, 22, kBoxHeight);
  lbInfoFixWarn.Name = "lbInfoFixWarn";
  lbInfoFixWarn.AutoSize = false;
  // The warning and the entry row both dock at the bottom. PlaceInfoPanel gives the one not wanted
  // a height of 0, so that it takes no space from the list.
  lbInfoFixWarn.SetAlign(ui::alBottom);
  lbInfoFixWarn.SetHeight(kInfoRowHeight);
  lbInfoFixWarn.SetFontColor(platform::gfx::clRed);
  lbInfoFixWarn.SetVisible(false);
  lbxSPW.Name = "lbxSPW";
  // Takes whatever the docked heading and bottom rows leave, so the list grows and shrinks with
  // the height the layout chooses.
  lbxSPW.SetAlign(ui::alClient);
  pnInfoWallDel.SetBounds(0, 0, 0, 0);

  cbxWCBD.Name = "cbxWCBD";
  lbWCBD.Name = "lbWCBD";
  lbWCBD.AutoSize = false;
  Place(lbWCBD, 0, 2, kLabelWidth);
  Place(cbxWCBD, 0, kLabelWidth + 4, boxAfterLabel);
  cbxWCBN.Name = "cbxWCBN";
  lbWCBN.Name = "lbWCBN";
  lbWCBN.AutoSize = false;
  Place(lbWCBN, 1, 2, kLabelWidth);
  Place(cbxWCBN, 1, kLabelWidth + 4, boxAfterLabel);
  bbXingAddOnLine.Name = "bbXingAddOnLine";
  Place(bbXingAddOnLine, 0, 2, kButtonWidth);
  cbxXingAddOnLine.Name = "cbxXingAddOnLine";
  // Here the button comes first: it covers 2 to 50, and the box starts at 52 with w - 50, which
  // keeps the common right edge.
  Place(cbxXingAddOnLine, 0, kButtonWidth + 4, boxWithButton);
  bbAngleLen.Name = "bbAngleLen";
  Place(bbAngleLen, 0, 2, kButtonWidth);
  cbxAngleLen.Name = "cbxAngleLen";
  Place(cbxAngleLen, 0, kButtonWidth + 4, boxWithButton);
  bbAngle.Name = "bbAngle";
  Place(bbAngle, 1, 2, kButtonWidth);
  cbxAngle.Name = "cbxAngle";
  Place(cbxAngle, 1, kButtonWidth + 4, boxWithButton);
  lbAddXingX.Name = "lbAddXingX";
  lbAddXingX.AutoSize = false;
  Place(lbAddXingX, 0, 2, kLabelWidth);
  cbxAddXingX.Name = "cbxAddXingX";
  Place(cbxAddXingX, 0, kLabelWidth + 4, boxAfterLabel);
  lbAddXingY.Name = "lbAddXingY";
  lbAddXingY.AutoSize = false;
  Place(lbAddXingY, 1, 2, kLabelWidth);
  cbxAddXingY.Name = "cbxAddXingY";
  Place(cbxAddXingY, 1, kLabelWidth + 4, boxAfterLabel);
  cbxGBWR.Name = "cbxGBWR";
  Place(cbxGBWR, 0, 2, w);
  cbxStreetName.Name = "cbxStreetName";
  Place(cbxStreetName, 0, 2, w);

  // The two face dots stay hidden until MoveFaceMarker gives them a position, and HideInfoPanel
  // returns them to this state.
  for (ui::TLabel* dot : {&lbFaceDot1, &lbFaceDot2}) {
    dot->AutoSize = false;
    dot->SetBounds(0, 0, 0, 0);
    dot->SetVisible(false);
  }
  lbFaceDot1.Name = "lbFaceDot1";
  lbFaceDot2.Name = "lbFaceDot2";
  // One pixel in the tool bar's corner: it takes the focus but shows nothing.
  edDumyDel.Name = "edDumyDel";
  edDumyDel.SetBounds(0, 0, 1, 1);

  // A member's name keeps 6 bytes: the name boxes take no more, and show
  // the name as it is stored.
  for (ui::TComboBox* name : {&cbxFCName, &cbxGName, &cbxWName, &cbxSName}) name->SetMaxLength(6);
  // A line's name keeps 6 bytes as well: the merge of lines takes it as shown.
  cbxStreetName.SetMaxLength(static_cast<int>(std::remove_extent_t<decltype(TFszModel::LineNames)>::kCapacity));

  // Field numbers of the key table.
  for (ui::TWinControl* f : std::initializer_list<ui::TWinControl*>{
           &cbxFCName, &cbxFCHeight, &cbxSetBackX, &cbxGName, &cbxWName, &cbxSLSt, &cbxWallHeightSt,
           &cbxXingAddOnLine, &cbxAddXingX, &cbxGBWR, &cbxStreetName, &cbxGL, &cbxFCRefFace1, &cbxGRefFace,
           &cbxWRefFace, &cbxSName, &cbxSLevel, &cbxWCBD, &cbxSlantHigh, &cbxAngleLen, &edSPWFormulaEntry})
    ForwardKeys(*f, 1);
  // The number follows the row of the field in its sub-panel: first-row fields pass 1, these
  // second-row fields 2, and the third set-back box 3. Numbers repeat between sub-panels, so a
  // number alone does not identify a field.
  for (ui::TWinControl* f : std::initializer_list<ui::TWinControl*>{
           &cbxSetBackY, &cbxSLEd, &cbxWallHeightEd, &cbxAddXingY, &cbxFCRefFace2, &cbxWCBN, &cbxAngle})
    ForwardKeys(*f, 2);
  ForwardKeys(cbxSetBackH, 3);
  // The list of entries has its own number, which sets it apart from the formula field of the
  // entry row, registered as 1.
  ForwardKeys(lbxSPW, 4);
  // Two fields that catch keys, not text: the hidden key-entry field and the
  // span field, whose every key merges or splits the span runs.
  edDumyDel.SetReadOnly(true);
  edspnlength.SetReadOnly(true);
  // The rename reads both names as they show when it runs.
  edNameBefore.SetReadAsShownBy({&Panel32});
  edNameAfter.SetReadAsShownBy({&Panel32});
  // Passes on Enter and Esc with source 0, a number no panel field uses. It is wired by hand and
  // not through ForwardKeys, so arrows and Delete are not forwarded and there is no check on
  // leaving.
  edDumyDel.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN || key == ui::VK_ESCAPE) PlanKeyEntry(key, 0);
  };
  // Any key in the span field merges or splits the runs at the marked nodes.
  edspnlength.OnKeyDown = [this](ui::TObject*, int&, ui::TShiftState) {
    // A selected row at or beyond the line capacity has no spans to toggle, so the key is ignored.
    if (Model().SelRow >= kFszLineCapacity) return;
    ToggleSpanJoints(Model(), &pbFszH.Canvas());
  };
  // The right button deletes an entry; the other buttons get no extra handling here.
  lbxSPW.OnMouseUp = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int, int) {
    if (b == ui::mbRight) DeleteWallOpeningEntry();
  };

  bbFCRefFace1.OnClick = [this](ui::TObject*) { bbFCRefFace1Click(); };
  bbFCRefFace2.OnClick = [this](ui::TObject*) { bbFCRefFace2Click(); };
  bbGRefFace.OnClick = [this](ui::TObject*) { bbGRefFaceClick(); };
  bbWRefFace.OnClick = [this](ui::TObject*) { bbWRefFaceClick(); };
  bbRevRefLine.OnClick = [this](ui::TObject*) { bbRevRefLineClick(); };
  bbRevolve.OnClick = [this](ui::TObject*) { bbRevolveClick(); };
  bbXingAddOnLine.OnClick = [this](ui::TObject*) { bbXingAddOnLineClick(); };
  bbSBelow.OnClick = [this](ui::TObject*) { bbSBelowClick(); };
  cbBelow.OnSelect = [this](ui::TObject*) { cbBelowClick(); };
  bbExtSt.OnClick = [this](ui::TObject*) { bbExtStClick(); };
  bbExtEd.OnClick = [this](ui::TObject*) { bbExtEdClick(); };
  bbSlantEnd.OnClick = [this](ui::TObject*) { bbSlantEndClick(); };
  bbAngleLen.OnClick = [this](ui::TObject*) { bbAngleLenClick(); };
  // The face, point-mode and side buttons set up the entry typed beside
  // them: a click on one leaves the field waiting for Enter.
  for (ui::TButton* b :
       {&bbFCRefFace1, &bbFCRefFace2, &bbGRefFace, &bbWRefFace, &bbXingAddOnLine, &bbAngleLen, &bbAngle})
    b->SetEntryClicks({ui::mbLeft});
}

// Connects one field to the keyboard entry under a fixed source number. Enter and leaving the
// field share EnterEntryField, while Esc, the arrows and Delete go to PlanKeyEntry; other keys are
// not forwarded. The handlers hold the field by reference, so it must live as long as they do.
// They also replace a key handler assigned earlier, so a field with its own handler must not be
// registered here.
void TFsz::ForwardKeys(ui::TWinControl& field, std::int32_t source) {
  field.OnKeyDown = [this, &field, source](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) EnterEntryField(field, source);
    else if (IsEntryKey(key)) PlanKeyEntry(key, source);
  };
  // A field left any other way runs what Enter runs there.
  field.OnLeaveCheck = [this, &field, source](ui::TObject*, bool& accept) {
    // The result of the entry decides whether the field may be left: false from EnterEntryField
    // refuses the move.
    accept = EnterEntryField(field, source);
  };
}

// Works in three steps: collect the state the layout depends on, let InfoPanelLayout choose
// sub-panel, size and position, then apply the result to the controls. x and y are handed to the
// layout unchanged, and the text becomes the heading.
void TFsz::PlaceInfoPanel(int x, int y, const std::string& text) {
  TFszModel& m = Model();
  TInfoPanelInput in;
  in.CurPart = m.CurPart;
  in.SubMode = m.SubMode;
  // The number of list entries feeds the layout, so the list has to be filled before the panel is
  // placed.
  in.ListEntries = lbxSPW.Items.Count();
  // The region arrays are read just for the two slab parts and with an index inside them;
  // otherwise RegionCount keeps its initial value.
  if ((m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs) && m.SelRegion >= 0 &&
      m.SelRegion < kFszRegionCapacity) {
    const TFszSlabRec& r = m.CurPart == kPartMatSlabs ? m.RPlateRegion[m.SelRegion] : m.SlabRegion[m.SelRegion];
    // Sub-mode 3 counts the region's openings; other sub-modes count its steps.
    in.RegionCount = m.SubMode == 3 ? r.OpenCount : r.StepCount;
  }
  in.InfoPanelPos = InfoPanelPos;
  in.X = x;
  in.Y = y;
  in.ScrollWidth = sbFszH.ViewWidth();
  in.ScrollHeight = sbFszH.ViewHeight();
  // Subtracting the scroll offset gives the drawing's origin relative to the visible area: a box
  // at 0 scrolled by 300 lies at -300. The layout result gets the offset added back before it is
  // used as bounds, so 120 in the view becomes 420.
  in.BoxLeft = pbFszH.Left() - sbFszH.HorzScrollPos();
  in.BoxTop = pbFszH.Top() - sbFszH.VertScrollPos();
  in.BoxWidth = pbFszH.Width();
  in.BoxHeight = pbFszH.Height();
  const TInfoPanelLayout l = InfoPanelLayout(in);

  // Indexed by the numeric value of l.Sub, so the order must match that enumeration: 9 picks
  // pnInfoGName and 20 picks pnInfoFix. Slot 0 is null and stands for no sub-panel. Inserting a
  // panel in the middle would shift all those after it.
  ui::TPanel* subs[] = {nullptr,          &pnInfoFCName,   &pnInfoFCRefFace, &pnInfoRev,      &pnInfoFCHigh,
                        &pnInfoSetBack,   &pnInfoGL,       &pnInfoMsg,       &pnInfoSlantHigh, &pnInfoGName,
                        &pnInfoGRefFace,  &pnInfoGSL,      &pnInfoGExt,      &pnInfoSpan,     &pnInfoSName,
                        &pnInfoSLevel,    &pnInfoSBelow,   &pnInfoWName,     &pnInfoWRefFace, &pnINfoWHigh,
                        &pnInfoFix,       &pnInfoWallDel,  &pnInfoWCB,       &pnInfoXingAddOn, &pnInfoAngleLn,
                        &pnInfoXingAddOff, &pnInfoR,       &pnInfoStreet};
  for (ui::TPanel* p : subs) {
    if (!p) continue;
    // Alignment is released before the height is set, because a client-aligned control takes its
    // size from its parent. Resetting them all first also clears the panel chosen last time.
    p->SetAlign(ui::alNone);
    p->SetHeight(0);
    p->SetVisible(false);
  }
  // For slot 0 nothing is revealed, and the panel shows without a sub-panel.
  if (ui::TPanel* chosen = subs[static_cast<int>(l.Sub)]) {
    chosen->SetVisible(true);
    chosen->SetHeight(l.ContentHeight);
    chosen->SetAlign(ui::alClient);
  }
  // The entry row and warning are adjusted just when the layout includes the list; in other cases
  // they keep their last state.
  if (l.List) {
    pnSPWEntry.SetVisible(l.EntryRow);
    pnSPWEntry.SetHeight(l.EntryRow ? kInfoRowHeight : 0);
    lbInfoFixWarn.SetVisible(l.Warning);
    lbInfoFixWarn.SetHeight(l.Warning ? kInfoRowHeight : 0);
    lbInfoFixWarn.SetCaption(l.Warning ? "登録数が上限!" : "");
  }
  lbInfo.SetCaption(text);
  // The panel shows at its size (hidden, it has none).
  pnInfo.SetBounds(l.Left + sbFszH.HorzScrollPos(), l.Top + sbFszH.VertScrollPos(), l.Width, l.Height);
  pnInfo.SetVisible(true);
  pnInfo.BringToFront();
  // Lays out the docked children again once the size, visibility and alignment above have all been
  // set.
  pnInfo.Realign();
}

// Uses the tip text stored in the model, so that text must be set before the call.
void TFsz::ShowInfoPanel(int x, int y) { PlaceInfoPanel(x, y, Model().TipText); }

// Closes the floor-copy panel along with the information panel and the face dots. The sub-panels
// keep their own visible flags; the next PlaceInfoPanel resets them.
void TFsz::HideInfoPanel() {
  for (ui::TPanel* p : {&pnInfo, &pnFzDataCopy}) {
    p->SetVisible(false);
    p->SetBounds(0, 0, 0, 0);
  }
  for (ui::TLabel* dot : {&lbFaceDot1, &lbFaceDot2}) {
    dot->SetVisible(false);
    dot->SetBounds(0, 0, 0, 0);
  }
}

void TFsz::MoveFaceMarker(const std::optional<TFaceMarker>& marker) {
  // Without a marker the dots stay as they are; hiding them is left to HideInfoPanel.
  if (!marker) return;
  // Marker 2 moves the second dot; any other value moves the first.
  ui::TLabel& dot = marker->Marker == 2 ? lbFaceDot2 : lbFaceDot1;
  // The pixel counts from the paint box's corner, so the box's position is added. Stepping back 4
  // centres the 9-pixel width on the point: with the box at 0, pixel 100 gives 96 to 104.
  dot.SetBounds(marker->Pixel.X + pbFszH.Left() - 4, marker->Pixel.Y + pbFszH.Top() - 4, 9, 12);
  dot.SetVisible(true);
  // Raised so that the drawing does not cover the dot.
  dot.BringToFront();
}

}  // namespace vorn
