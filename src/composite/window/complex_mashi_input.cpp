// The beam-thickening input of the composite-member window: the thickness
// edits, the range strip with its step ruler, UnDo and OK, and the
// specification panel's keys, boxes and 変更決定. The logic is headless
// (edit/mashi_panel.h, edit/mashi_range.h, edit/mashi_apply.h); this file
// copies the controls into a TMashiPanel and back and moves the focus.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/bar_field_caret.h"
#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/typed_bar_name.h"
#include "composite/composite_bar_rows.h"
#include "composite/composite_section_model.h"
#include "composite/section_lookups.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/mashi_apply.h"
#include "composite/window/edit/mashi_outline.h"
#include "composite/window/edit/mashi_panel.h"
#include "composite/window/edit/mashi_range.h"
#include "composite/window/edit/section_hover.h"
#include "composite/window/views/mashi_sketch.h"
#include "openings/bar_pair_text.h"
#include "openings/cell_numbers.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr int kBarHeight = 45;
constexpr int kRowHeight = 22;
constexpr int kRulerSlack = 16;   // the strip's right margin: the ruler's ten columns and lines fit

// The edits of one bar section; additional bars also name and multiplier.
struct SectionControls {
  int Kind;
  ui::TCheckBox* Box;
  ui::TEdit *Kei, *Honsu, *Formula, *Name, *Multi;
};

std::array<SectionControls, 5> SectionsOf(Tcomplex& w) {
  return {{{kKataKind, &w.cbIsKataOriginal, &w.edKataKei, &w.edKataHonsu, &w.edKataFormula, nullptr, nullptr},
           {kHoopKind, &w.cbIsHoopOriginal, &w.edHoopKei, &w.edHoopHonsu, &w.edHoopFormula, nullptr, nullptr},
           {kHaraKind, &w.cbIsHaraOriginal, &w.edHaraKei, &w.edHaraHonsu, &w.edHaraFormula, nullptr, nullptr},
           {kAdd1Kind, &w.cbIsAdd1Original, &w.edAdd1Kei, &w.edAdd1Honsu, &w.edAdd1Formula, &w.edAdd1Name,
            &w.edAdd1Multi},
           {kAdd2Kind, &w.cbIsAdd2Original, &w.edAdd2Kei, &w.edAdd2Honsu, &w.edAdd2Formula, &w.edAdd2Name,
            &w.edAdd2Multi}}};
}

TMashiPanel ReadPanel(Tcomplex& w) {
  TMashiPanel p;
  p.Atsu1 = w.edAtsu1.Text();
  p.Atsu2 = w.edAtsu2.Text();
  p.ConKind = w.cbConKind.ItemIndex();
  p.KataKind = w.cbKataKind.ItemIndex();
  p.IsCon = w.cbIsCon.Checked();
  p.IsKata = w.cbIsKata.Checked();
  p.IsIron = w.cbIsIron.Checked();
  p.HoopSameAsStirrup = w.CheckBox3.Checked();
  for (const SectionControls& c : SectionsOf(w)) {
    TBarSection& s = SectionOfKind(p, c.Kind);
    s.Checked = c.Box->Checked();
    auto read = [](ui::TEdit* e, TPanelEdit& into) {
      if (e == nullptr) return;
      into.Text = e->Text();
      into.Enabled = e->Enabled();
    };
    read(c.Kei, s.Kei);
    read(c.Honsu, s.Honsu);
    read(c.Formula, s.Formula);
    read(c.Name, s.Name);
    read(c.Multi, s.Multi);
  }
  return p;
}

void SelectKind(ui::TComboBox& box, int index) {
  box.SetItemIndex(index >= 0 && index < box.Items.Count() ? index : 0);
}

void WritePanel(Tcomplex& w, const TMashiPanel& p) {
  w.MashiPanelWriting = true;
  w.edAtsu1.SetText(p.Atsu1);
  w.edAtsu2.SetText(p.Atsu2);
  SelectKind(w.cbConKind, p.ConKind);
  SelectKind(w.cbKataKind, p.KataKind);
  w.cbIsCon.SetChecked(p.IsCon);
  w.cbIsKata.SetChecked(p.IsKata);
  w.cbIsIron.SetChecked(p.IsIron);
  w.CheckBox3.SetChecked(p.HoopSameAsStirrup);
  TMashiPanel copy = p;
  for (const SectionControls& c : SectionsOf(w)) {
    const TBarSection& s = SectionOfKind(copy, c.Kind);
    c.Box->SetChecked(s.Checked);
    auto write = [](ui::TEdit* e, const TPanelEdit& from) {
      if (e == nullptr) return;
      e->SetText(from.Text);
      e->SetEnabled(from.Enabled);
    };
    write(c.Kei, s.Kei);
    write(c.Honsu, s.Honsu);
    write(c.Formula, s.Formula);
    write(c.Name, s.Name);
    write(c.Multi, s.Multi);
  }
  w.MashiPanelWriting = false;
}

// The picked girder: its list section and its cross-section rectangle (the
// first cross-section part), with the floor's SL.
TMashiGirder GirderOf(Tcomplex& w) {
  TMashiGirder g;
  FindGirderSection(w.Model, w.View.WorkMashi.MemberName.view());
  g.Width = w.Model.GirderSection.WidthB;
  g.Depth = w.Model.GirderSection.DepthB;
  g.StirrupRow = w.Model.GirderSection.StirrupRow;
  g.SideBarRow = w.Model.GirderSection.SideBarRow;
  // The SL the girder labels count from: the level the floor's girders lie on.
  g.SL = FloorTopLevel(w.Model, w.Model.CurFloor);
  if (!w.Model.SectionPartsH.empty() && !w.Model.SectionPartsH.front().Points.empty()) {
    const auto& points = w.Model.SectionPartsH.front().Points;
    g.Left = g.Right = points.front().X;
    g.Top = g.Bottom = points.front().Y;
    for (const TWorkPoint& pt : points) {
      g.Left = std::min(g.Left, pt.X);
      g.Right = std::max(g.Right, pt.X);
      g.Bottom = std::min(g.Bottom, pt.Y);
      g.Top = std::max(g.Top, pt.Y);
    }
  }
  return g;
}

void FocusAtEnd(ui::TEdit& e) {
  e.SetFocus();
  e.SetSelStart(static_cast<int>(e.Text().size()));
}

void ChoosePanel(Tcomplex& w, int choice) {
  w.RulerPanelChoice = choice;
  ui::TPanel* panels[] = {&w.Panel33, &w.Panel34, &w.Panel35};
  for (int k = 0; k < 3; ++k) panels[k]->SetColor(k == choice ? gfx::clLime : gfx::clWhite);
}

// The run mark of the current floor at the start node of the picked
// girder's segment (the girder's part in the section is yellow), the last
// one there when several are; nullptr when there is none.
const TGirderRunRec* GirderStartMark(const TComplexModel& m) {
  const std::int32_t floor = m.CurFloor;
  if (floor < 1 || floor >= static_cast<std::int32_t>(m.SectionMembers.size())) return nullptr;
  std::int32_t node = 0;
  bool found = false;
  for (const TSectionPartRec& part : m.SectionMembers[static_cast<std::size_t>(floor)]) {
    if (part.Colour == kMarkPicked && FindSegmentStartNode(m, part.LineId, part.Segment, node)) {
      found = true;
      break;
    }
  }
  if (!found) return nullptr;
  const TGirderRunRec* last = nullptr;
  for (const TGirderRunRec& mark : m.SectionGridMarks[static_cast<std::size_t>(floor)])
    if (mark.Node1 == node) last = &mark;
  return last;
}

// These edits take Enter on its release. A release whose press the edit did
// not see (the Enter that closed a message box about the edit, released
// over it once it has the focus again) is no Enter: it would refuse the same
// text again, box after box.
void OnEnterReleased(ui::TEdit& edit, std::function<void()> enter) {
  auto pressed = std::make_shared<bool>(false);
  edit.OnKeyDown = [pressed](ui::TObject*, int& key, ui::TShiftState) { *pressed = key == ui::VK_RETURN; };
  edit.OnKeyUp = [pressed, enter = std::move(enter)](ui::TObject*, int& key, ui::TShiftState) {
    if (key != ui::VK_RETURN || !*pressed) return;
    *pressed = false;
    enter();
  };
}

}  // namespace

void Tcomplex::InstallMashiInput() {
  // The thickening list's header over its lines.
  pnMashiListHead.SetAlign(ui::alTop);
  pnMashiListHead.SetHeight(20);
  pnMashiListHead.SetAlignment(ui::taLeftJustify);
  pnMashiListHead.SetBevelOuter(ui::TPanel::bvNone);
  Input.RecalcFloorMashi = [this] { RecalcFloorMashi(); };
  Input.FillSpecSections = [this] {
    TMashiPanel p = ReadPanel(*this);
    FillSpecSectionsFrom(p, View.WorkMashi, GirderOf(*this));
    WritePanel(*this, p);
    PaintBox10.Invalidate();
  };
  // Enter in a thickness edit: the face in the current slot takes it.
  // The same store on Enter and on every other way out of the edit.
  auto thickness = [this](ui::TEdit& edit, std::string TMashiPanel::*text,
                          std::string (*enter)(TMashiPanel&, TMashiconRec&, const TMashiGirder&)) {
    auto store = [this, &edit, text, enter]() {
      TMashiPanel p = ReadPanel(*this);
      const std::string message = enter(p, View.WorkMashi, GirderOf(*this));
      PaintBox4.Invalidate();
      // A refused value stays in its edit for the user to mend.
      if (!message.empty()) {
        ShowMessage(message);
        return false;
      }
      edit.SetText(p.*text);
      // The face taken is drawn on the cross-section until the input is cleared.
      View.MashiFacesShown = true;
      RefreshMashiEdit();
      PaintBox10.Invalidate();
      return true;
    };
    OnEnterReleased(edit, [this, store] {
      if (store()) Edit2.SetFocus();
    });
    // An edit emptied holds no face to take: it is left without a word.
    edit.OnLeaveCheck = [&edit, store](ui::TObject*, bool& accept) {
      accept = TrimBlanks(edit.Text()).empty() || store();
    };
  };
  thickness(edAtsu1, &TMashiPanel::Atsu1, EnterLevelFace);
  thickness(edAtsu2, &TMashiPanel::Atsu2, EnterSideFace);
  // Esc gives up what was typed into a field of the input: it shows what
  // it showed before (the value taken, or nothing for a step still to come).
  for (ui::TEdit* e : {&edAtsu1, &edAtsu2, &Edit2, &Edit3}) e->UseShownTextAsStored();
  // Both range edits feed the same operation: the first position is the start.
  // It runs on Enter and on every other way out, so that OK never applies a
  // range other than the one shown. Gives the edit that shows the position
  // taken (2 or 3), 0 for an empty edit, -1 for a refusal (told).
  for (ui::TEdit* edit : {&Edit2, &Edit3}) {
    auto store = [this, edit]() {
      const std::string text = TrimBlanks(edit->Text());
      if (text.empty()) return 0;
      long double mm = 0;
      std::string message;
      if (!TypedMillimetres(text, edit == &Edit2 ? "始点" : "終点", mm, message)) {
        ShowMessage(message);
        return -1;
      }
      const TMashiRangeEntry shown = SetMashiRange(View, static_cast<float>(mm / 1000.0L) + View.MashiOrigin);
      if (!shown.Message.empty()) {
        ShowMessage(shown.Message);
        return -1;
      }
      (shown.Edit == 2 ? Edit2 : Edit3).SetText(shown.Text);
      PaintBox2.Invalidate();
      PaintBox5.Invalidate();
      return shown.Edit == 2 ? 2 : 3;
    };
    OnEnterReleased(*edit, [this, store] {
      const int shown = store();
      if (shown == 2) Edit3.SetFocus();
      else if (shown == 3) Button7.SetFocus();
    });
    edit->OnLeaveCheck = [store](ui::TObject*, bool& accept) { accept = store() >= 0; };
  }
  Button6.OnClick = [this](ui::TObject*) { ClearMashiInput(); };
  Button7.OnClick = [this](ui::TObject*) { ApplyMashi(); };
  ui::TPanel* candidates[] = {&Panel33, &Panel34, &Panel35};
  for (int k = 0; k < 3; ++k)
    candidates[k]->OnMouseMove = [this, k](ui::TObject*, ui::TShiftState, int, int) { ChoosePanel(*this, k); };
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&Panel33, &Panel34, &Panel35, &StringGrid3})
    c->SetMouseTracking(true);
  StringGrid3.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int) { MoveRulerMarker(x); };
  Panel36.OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    if (RulerColWidth <= 0) return;
    const int digit = (Panel36.Left() + RulerColWidth / 2) / (RulerColWidth + 1);
    ui::TPanel* chosen[] = {&Panel33, &Panel34, &Panel35};
    float x = 0;
    if (!StepRulerPosition(View, chosen[RulerPanelChoice]->Caption(), digit, x)) return;
    const TMashiRangeEntry shown = SetMashiRange(View, x);
    if (!shown.Message.empty()) return ShowMessage(shown.Message);
    (shown.Edit == 2 ? Edit2 : Edit3).SetText(shown.Text);
    PaintBox2.Invalidate();
    PaintBox5.Invalidate();
  };
  Button21.OnClick = [this](ui::TObject*) { CommitMashiSpec(); };
  PaintBox10.OnPaint = [this](ui::TObject*) {
    DrawMashiSketch(PaintBox10.Canvas(), PaintBox10.Width(), PaintBox10.Height(), View.WorkMashi);
  };

  // The specification panel's keys and boxes.
  for (const SectionControls& c : SectionsOf(*this)) {
    const int kind = c.Kind;
    ui::TEdit* kei = c.Kei;
    ui::TEdit* honsu = c.Honsu;
    ui::TEdit* formula = c.Formula;
    ui::TEdit* multi = c.Multi;
    // A size that names no bar is refused aloud; the box shows the sizes
    // the row keeps and takes the keys again.
    auto refusedSizes = [this, kind, kei]() {
      if (!NamesNoBar(kei->Text())) return false;
      const TLstBarRow* row = BarRowOfKind(kind, View.WorkMashi);
      kei->SetText(row != nullptr && row->Dia1 >= 0 ? BarNameOf(row->Dia1, row->Dia2) : BarNameOf(0, 0));
      ShowMessage(kBarNotRegistered);
      kei->SetFocus();
      PlaceBarFieldCaret(*kei);
      return true;
    };
    auto storeSizes = [this, kind, kei, refusedSizes]() {
      if (refusedSizes()) return false;
      kei->SetText(ParseBarSizes(kei->Text(), kind, View.WorkMashi));
      return true;
    };
    kei->OnKeyDown = [honsu, storeSizes](ui::TObject*, int& key, ui::TShiftState) {
      if (key == ui::VK_RETURN && storeSizes()) FocusAtEnd(*honsu);
    };
    kei->OnLeaveCheck = [storeSizes](ui::TObject*, bool& accept) { accept = storeSizes(); };
    kei->UseShownTextAsStored();
    honsu->UseShownTextAsStored();
    honsu->OnKeyDown = [this, kind, kei, honsu, formula, multi, refusedSizes](ui::TObject*, int& key,
                                                                             ui::TShiftState) {
      if (key == ui::VK_SPACE) {
        const std::string mark = ToggleCountPitch(kind, View.WorkMashi);
        TLstBarRow* row = BarRowOfKind(kind, View.WorkMashi);
        row->Value1 = row->Value2 = 0;
        honsu->SetText(mark);
        honsu->SetSelStart(static_cast<int>(mark.size()));
        key = 0;  // the blank is not typed
        return;
      }
      if (key != ui::VK_RETURN || refusedSizes()) return;
      ParseBarSizes(kei->Text(), kind, View.WorkMashi);
      if (std::optional<std::string> refusal = TypedCountPitchRefusal(honsu->Text(), kind, View.WorkMashi))
        return ShowMessage(*refusal);
      honsu->SetText(ParseCountPitch(honsu->Text(), kind, View.WorkMashi));
      FocusAtEnd(multi != nullptr ? *multi : *formula);
    };
    honsu->OnLeaveCheck = [this, kind, honsu](ui::TObject*, bool& accept) {
      if (std::optional<std::string> refusal = TypedCountPitchRefusal(honsu->Text(), kind, View.WorkMashi)) {
        ShowMessage(*refusal);
        accept = false;
        return;
      }
      honsu->SetText(ParseCountPitch(honsu->Text(), kind, View.WorkMashi));
    };
    // A formula too long for its record is not kept here: OK and 変更決定
    // refuse it aloud, never cut.
    formula->OnExit = [this, kind, formula](ui::TObject*) {
      ShortString<100>* into[] = {&View.WorkMashi.KataFormula, &View.WorkMashi.HoopFormula,
                                  &View.WorkMashi.HaraFormula, &View.WorkMashi.Add1Formula,
                                  &View.WorkMashi.Add2Formula};
      if (formula->Text().size() <= into[kind - 1]->kCapacity) *into[kind - 1] = formula->Text();
    };
    c.Box->OnClick = [this, kind](ui::TObject*) {
      if (MashiPanelWriting) return;
      TMashiPanel p = ReadPanel(*this);
      switch (kind) {
        case kKataKind: SetKataByRule(p, View.WorkMashi, GirderOf(*this)); break;
        case kHoopKind: SetHoopByRule(p, View.WorkMashi, GirderOf(*this)); break;
        case kHaraKind: SetHaraByRule(p, View.WorkMashi, GirderOf(*this)); break;
        case kAdd1Kind: ResetAdd1Bars(p, View.WorkMashi); break;
        default: ResetAdd2Bars(p, View.WorkMashi); break;
      }
      WritePanel(*this, p);
    };
    if (multi == nullptr) continue;
    ui::TEdit* name = c.Name;
    name->OnKeyDown = [kei](ui::TObject*, int& key, ui::TShiftState) {
      if (key != ui::VK_RETURN) return;
      kei->SetFocus();
      PlaceBarFieldCaret(*kei);
    };
    // An empty multiplier counts as 1, as in 変更決定. Stored on Enter and on
    // every way out; a text that is no whole number is told and keeps the
    // focus.
    auto storeTimes = [this, kind, multi]() {
      if (TrimBlanks(multi->Text()).empty()) multi->SetText("1");
      std::int32_t times = 0;
      if (!TryTextToInt(TrimBlanks(multi->Text()), times)) {
        ShowMessage(IntegerConversionMessage(TrimBlanks(multi->Text())));
        return false;
      }
      BarRowOfKind(kind, View.WorkMashi)->Times = times;
      return true;
    };
    multi->OnKeyDown = [formula, storeTimes](ui::TObject*, int& key, ui::TShiftState) {
      if (key == ui::VK_RETURN && storeTimes()) FocusAtEnd(*formula);
    };
    multi->OnLeaveCheck = [storeTimes](ui::TObject*, bool& accept) { accept = storeTimes(); };
    multi->UseShownTextAsStored();
  }
  CheckBox3.OnClick = [this](ui::TObject*) {
    if (MashiPanelWriting) return;
    TMashiPanel p = ReadPanel(*this);
    SetHoopSameAsStirrup(p, CheckBox3.Checked());
    WritePanel(*this, p);
  };
}

void Tcomplex::CalcMashiGirderExtent() { vorn::CalcMashiGirderExtent(Model, View); }

void Tcomplex::ShowMashiBar() {
  View.MashiStart = View.MashiEnd = kNotSet;
  // A start and end typed before any thickness count from the girder's
  // segment start, as they do once a thickness is entered, not from
  // wherever the last girder left the origin.
  if (const TGirderRunRec* mark = GirderStartMark(Model)) View.MashiOrigin = View.MashiSegStart = mark->Position;
  Panel30.SetAlign(ui::alBottom);
  Panel30.SetHeight(kBarHeight);
  Panel19.Realign();
  const int width = Panel30.ClientWidth();
  RulerColWidth = std::max(1, (width - kRulerSlack) / 10);
  const int col = RulerColWidth;
  // The digit ruler: ten columns of one digit each, the marker on the first.
  Panel32.SetBevelOuter(ui::TPanel::bvNone);
  Panel32.SetBounds(0, kRowHeight, 10 * (col + 1), kBarHeight - kRowHeight);
  StringGrid3.SetBounds(0, 0, Panel32.ClientWidth(), Panel32.ClientHeight());
  StringGrid3.SetFixedCols(0);
  StringGrid3.SetFixedRows(0);
  StringGrid3.SetRowCount(1);
  StringGrid3.SetColCount(10);
  StringGrid3.SetDefaultColWidth(col);
  StringGrid3.SetDefaultRowHeight(Panel32.ClientHeight() - 2);
  for (int k = 0; k < 10; ++k) StringGrid3.SetCells(k, 0, " " + std::to_string(k));
  StringGrid3.SetCol(0);
  Panel36.SetBounds(0, 0, col + 1, Panel32.ClientHeight());
  Panel36.SetCaption("0");
  Panel36.SetColor(gfx::clLime);
  Panel36.BringToFront();
  // The top row: origin indicators, candidates, range edits, UnDo and OK.
  Panel37.SetBounds(0, 0, col, kRowHeight);
  Panel37.SetCaption("グリッド");
  Panel38.SetBounds(col, 0, col, kRowHeight);
  Panel38.SetCaption("躯体線");
  ui::TPanel* candidates[] = {&Panel33, &Panel34, &Panel35};
  for (int k = 0; k < 3; ++k) {
    candidates[k]->SetBounds(2 * col + k * (col + 1), 0, col + 1, kRowHeight);
    candidates[k]->SetCaption("");
  }
  ChoosePanel(*this, 1);
  Panel10.SetBevelOuter(ui::TPanel::bvNone);
  Panel10.SetBounds(5 * col + 3, 0, 3 * col + 2, kRowHeight);
  Label1.SetBounds(8, 3, std::max(1, col / 2 - 8), 16);
  Edit2.SetBounds(col / 2, 0, col, kRowHeight);
  Label2.SetBounds(col + col / 2 + 5, 3, std::max(1, col / 2 - 5), 16);
  Edit3.SetBounds(2 * col, 0, col, kRowHeight);
  Panel12.SetBevelOuter(ui::TPanel::bvNone);
  Panel12.SetBounds(8 * col + 5, 0, 2 * col, kRowHeight);
  Button6.SetBounds(0, 0, col, kRowHeight);
  Button7.SetBounds(col, 0, col, kRowHeight);
}

void Tcomplex::HideMashiBar() { Panel30.SetHeight(0); }

void Tcomplex::ShowStepRuler() {
  const std::vector<std::string> texts = StepRulerTexts(View, ComboBox2.ItemIndex());
  Panel33.SetCaption(texts[0]);
  Panel34.SetCaption(texts[1]);
  Panel35.SetCaption(texts[2]);
}

void Tcomplex::MoveRulerMarker(int x) {
  if (RulerColWidth <= 0) return;
  const int column = std::clamp(x / (RulerColWidth + 1), 0, 9);
  Panel36.SetLeft(column * (RulerColWidth + 1));
  Panel36.SetCaption(std::to_string(column));
}

void Tcomplex::ClearMashiInput() {
  View.WorkMashi.MashiStatus = 0;
  View.WorkMashi.FaceCount = 0;
  View.WorkMashi.FaceCodes[0] = View.WorkMashi.FaceCodes[1] = kNoIndex;
  for (ui::TEdit* e : {&edAtsu1, &edAtsu2, &Edit2, &Edit3}) e->Clear();
  View.MashiStart = View.MashiEnd = kNotSet;
  View.MashiFacesShown = false;
  // Both detail views are drawn afresh: no highlight is left on them.
  View.SectionHoverShown = View.SlitPreviewShown = false;
  PaintBox2.Invalidate();
  PaintBox4.Invalidate();
}

void Tcomplex::RefreshMashiEdit() {
  if (Model.EditMode != kComplexModeMashi) return;
  const TGirderRunRec* mark = GirderStartMark(Model);
  if (!mark) return;
  View.MashiOrigin = mark->Position;
  View.MashiSegStart = mark->Position;
  View.RangePickArmed = true;
  // The start mark's line stands as the section's highlight: the first move
  // takes it back like a grid mark, and a click before any move measures
  // from it.
  View.ShownGuideX1 = View.ShownGuideX2 = mark->Position;
  View.ShownGuideY1 = -kGridMarkReach;
  View.ShownGuideY2 = kGridMarkReach;
  View.SectionHoverPart = kNoIndex;
  View.SectionHoverShown = true;
  PaintBox5.Invalidate();
}

void Tcomplex::ApplyMashi() {
  TMashiPanel p = ReadPanel(*this);
  // Each girder's plan outline, widened by the side thickness typed (mm).
  long double side = 0;
  if (!TryTextToFloat(TrimBlanks(p.Atsu2), side)) side = 0;
  const TMashiApplyResult result = ApplyMashiRecords(
      Model, View, p, [this, side] { BuildMashiOutline(Model, View, static_cast<float>(side / 1000)); });
  if (!result.Message.empty()) return ShowMessage(result.Message);
  if (result.RangeSet) {
    WritePanel(*this, p);
    for (const std::string& line : result.Lines) ListBox2.Items.Add(line);
    ShowComplexDataGrid();
  }
  ClearMashiInput();
  PaintBox1.Invalidate();
  bool representative = false;
  const std::int32_t grouped = GroupedMemberCount(Model, representative);
  if (grouped > 0) {
    const std::string question =
        representative ? "グループ化された" + std::to_string(grouped) + "個の梁（代表梁含む）に打ち増しを設定しました。\r\n"
                         "グループ化を解除しますか？"
                       : "グループ化された" + std::to_string(grouped) + "個の梁と代表梁に打ち増しを設定しました。\r\n"
                         "グループ化を解除しますか？";
    if (AskYesNo(question)) {
      for (TComplexRec& member : Model.MembersOf(Model.CurFloor)) {
        if (member.GroupMarker <= 9000.0f) continue;
        member.GroupMarker = 0;
        member.ColourMark = 0;
      }
    }
  }
  PaintBox1.Invalidate();
}

void Tcomplex::RecalcFloorMashi() {
  const std::vector<std::string> lines =
      RecalcFloorMashiRecords(Model, View, [this] { RebuildMashiOutline(Model, View); });
  for (const std::string& line : lines) ListBox2.Items.Add(line);
  ShowComplexDataGrid();
  ClearMashiInput();
}

void Tcomplex::LoadMashiToPanel() {
  auto& list = Model.Data.MashiList;
  if (SelectedMashi < 0 || static_cast<std::size_t>(SelectedMashi) >= list.size()) return;
  View.WorkMashi = list[static_cast<std::size_t>(SelectedMashi)];
  PaintBox10.Invalidate();
  TMashiPanel p = ReadPanel(*this);
  LoadMashiPanel(p, View.WorkMashi);
  WritePanel(*this, p);
}

struct Tcomplex::TKeptEntry {
  TMashiPanel Panel;
  TMashiconRec Work;
};

void Tcomplex::KeepEntryPanel() {
  keptEntry_ = std::make_shared<TKeptEntry>(TKeptEntry{ReadPanel(*this), View.WorkMashi});
}

bool Tcomplex::RestoreEntryPanel() {
  if (!keptEntry_) return false;
  const std::shared_ptr<TKeptEntry> kept = std::move(keptEntry_);
  View.WorkMashi = kept->Work;
  WritePanel(*this, kept->Panel);
  PaintBox10.Invalidate();
  return true;
}

void Tcomplex::CommitMashiSpec() {
  auto& list = Model.Data.MashiList;
  if (SelectedMashi < 0 || static_cast<std::size_t>(SelectedMashi) >= list.size()) return;
  TMashiPanel p = ReadPanel(*this);
  TMashiconRec& stored = list[static_cast<std::size_t>(SelectedMashi)];
  const std::string message = CommitMashiPanel(p, stored, View.WorkMashi);
  if (!message.empty()) return ShowMessage(message);
  View.WorkMashi = stored;
  WritePanel(*this, p);
}

}  // namespace vorn
