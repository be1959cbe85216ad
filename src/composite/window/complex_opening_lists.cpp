// The opening list (ListBox1), the arbitrary opening typed as "W*H", the
// slit list of the floor (ListBox3) and the wall information line.

#include "composite/opening_slit_texts.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/elevation_openings.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr int kOutlineShown = 0;
constexpr int kOutlineErasing = 2;
constexpr int kOutlineNone = 1;

}  // namespace

void Tcomplex::FillOpeningList() {
  ListBox1.Items.Assign(OpeningListLines(Model));
  ListBox1.SetItemIndex(ListBox1.Items.Count() > 0 ? 0 : -1);
  View.ListBox1Tag = kOutlineNone;
}

void Tcomplex::FillSlitList() { ListBox3.Items.Assign(SlitListLines(Model)); }

void Tcomplex::ShowWallInfo() { Panel47.SetCaption(WallInfoText(Model)); }

void Tcomplex::ListBox1Click(ui::TObject*) {
  if (Model.EditMode == kComplexModeFrame) {
    ChooseListedFrame();
    return;
  }
  CheckBox9.SetChecked(false);
  if (Model.EditMode != kComplexModeOpening || View.ListBox1Tag != kOutlineShown) return;
  View.ListBox1Tag = kOutlineErasing;
  if (Input.EraseFixtureOutline) Input.EraseFixtureOutline();
  Model.ChosenOpening = ListBox1.ItemIndex();
  View.ListBox1Tag = kOutlineNone;
}

void Tcomplex::CheckBox9Click(ui::TObject*) {
  Edit4.SetHeight(0);
  Edit4.Hide();
  Edit4.Clear();
  if (Model.EditMode == kComplexModeFrame) {
    // No node pending; the free-opening nodes shown or hidden.
    View.HoverShown = false;
    Model.RefEdgeX1 = kNotSet;
    PaintBox1.Invalidate();
    return;
  }
  if (Model.EditMode != kComplexModeOpening) return;
  if (CheckBox9.Checked()) {
    Edit4.Show();
    Edit4.SetHeight(20);
    Edit4.SetFocus();
    Model.FreeOpeningW = kNotSet;
    Model.FreeOpeningH = kNotSet;
  }
  if (View.ListBox1Tag == kOutlineShown) {
    View.ListBox1Tag = kOutlineErasing;
    if (Input.EraseFixtureOutline) Input.EraseFixtureOutline();
    Model.ChosenOpening = kNoIndex;
    View.ListBox1Tag = kOutlineNone;
  }
}

void Tcomplex::Edit4KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key == ui::VK_RETURN) TakeFreeOpeningSize(false);
}

bool Tcomplex::TakeFreeOpeningSize(bool leaving) {
  const TFreeOpeningInput input = ParseFreeOpeningSize(Edit4.Text());
  if (!input.HasStar) {
    // Enter passes over a text that is no size; leaving it would drop it
    // without a word.
    if (!leaving || Edit4.Text().find_first_not_of(' ') == std::string::npos) return true;
    ui::MessageDlg("任意開口の大きさは 幅*高さ（ｍ）で入力してください。", ui::mtError, ui::mbOK);
    return false;
  }
  if (!input.Error.empty()) {
    // A part that is not a number: the conversion message, nothing added.
    ui::MessageDlg(input.Error, ui::mtError, ui::mbOK);
    return false;
  }
  // A size that is no opening, or one the shown wall cannot hold, is
  // refused: the typed text stays to be mended, nothing is kept of it.
  const float typedW = input.Width != kNotSet ? input.Width : Model.FreeOpeningW;
  const float typedH = input.Height != kNotSet ? input.Height : Model.FreeOpeningH;
  // Without a wall part picked, the walls of the elevation: one none of
  // them holds can go on no wall.
  TWallSize wall;
  const bool wallShown = SectionShown && (PickedWallSize(Model, Model.CurFloor, wall) ||
                                          WallSizeForFreeOpening(Model, Model.CurFloor, typedW, typedH, wall));
  const std::string problem = FreeOpeningSizeProblem(typedW, typedH, wallShown ? &wall : nullptr);
  if (!problem.empty()) {
    ui::MessageDlg(problem, ui::mtError, ui::mbOK);
    return false;
  }
  Model.FreeOpeningW = typedW;
  Model.FreeOpeningH = typedH;
  // One size alone bounds the opening the mouse spans.
  if (!input.Complete()) return true;
  const std::string typed = Edit4.Text();
  const float width = Model.FreeOpeningW, height = Model.FreeOpeningH;
  CheckBox9.SetChecked(false);
  Model.PlacingOpening = -1;
  View.ListBox1Tag = kOutlineShown;
  if (Input.BuildFreeOpeningTemplate && !Input.BuildFreeOpeningTemplate()) {
    // No wall elevation to place it on (the message is out): no row from an
    // old template; the tick and the typed size come back, nothing drawn.
    View.ListBox1Tag = kOutlineNone;
    CheckBox9.SetChecked(true);
    Edit4.SetText(typed);
    Model.FreeOpeningW = width;
    Model.FreeOpeningH = height;
    return false;
  }
  ListBox1.Items.Add(AppendFreeOpeningSize(Model));
  ListBox1.SetItemIndex(Model.PlacingOpening);
  if (Input.RedrawFixtures) Input.RedrawFixtures();
  View.ListBox1Tag = kOutlineNone;
  return true;
}

void Tcomplex::RadioGroup4Click(ui::TObject*) { ShowWallInfo(); }

}  // namespace vorn
