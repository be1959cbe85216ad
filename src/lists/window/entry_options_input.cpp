// The option controls of the list pages (shape buttons, STR shape, wall
// layers, bend and モチアミ boxes, strip footing, sub-base, the pedestal's
// top and main-bar rise) and the painting of the section pictures.

#include "lists/entry_options.h"
#include "lists/list_entry_display.h"
#include "lists/window/list_menu.h"
#include "lists/window/list_pictures.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Shared by all list windows and not owned here; it is null until a drawer is installed, which is
// why the paint methods test it.
TListPictures* installedPictures = nullptr;

}  // namespace

TListPictures* ListPictures() { return installedPictures; }
// Replaces the pointer without deleting the earlier object. The installer keeps the object alive
// while windows may paint, or installs nullptr first.
void InstallListPictures(TListPictures* pictures) { installedPictures = pictures; }

// Connects the option controls to the functions that store their values. The controls must exist
// by then: the shape buttons and check boxes are skipped when not found, but the groups, edits,
// panels and the help button are used without a test. The handlers keep plain pointers to some
// controls, so these have to outlive them.
void TListMenu::WireEntryOptions() {
  auto button = [this](const std::string& name) { return dynamic_cast<ui::TButton*>(ControlNamed(name)); };
  // BitBtn5 to BitBtn9 give shapes 1 to 5. The loop below gives shapes 1 to 4 to BitBtn1 to
  // BitBtn4 and SpeedButton1 to SpeedButton4 as well, so BitBtn8, BitBtn4 and SpeedButton4 all
  // choose shape 4.
  for (int s = 1; s <= 5; ++s)
    if (auto* b = button("BitBtn" + std::to_string(4 + s))) b->OnClick = [this, s](ui::TObject*) { ShapeClick(s); };
  for (int s = 1; s <= 4; ++s) {
    if (auto* b = button("BitBtn" + std::to_string(s))) b->OnClick = [this, s](ui::TObject*) { ShapeClick(s); };
    if (auto* b = button("SpeedButton" + std::to_string(s))) b->OnClick = [this, s](ui::TObject*) { ShapeClick(s); };
  }
  rgStr.OnClick = [this](ui::TObject*) { StoreStrShape(Lists, rgStr.ItemIndex()); };
  rgWall.OnClick = [this](ui::TObject*) { StoreWallLayers(Lists, rgWall.ItemIndex()); };
  // The position in this array is the index handed to StoreBendFlag, so the order must not change
  // on its own.
  const char* bends[4] = {"chkBendS1", "chkBendL1", "chkBendS2", "chkBendL2"};
  for (const char* suffix : {"", "R"}) {
    const bool mat = *suffix != '\0';
    for (int i = 0; i < 4; ++i)
      if (auto* box = dynamic_cast<ui::TCheckBox*>(ControlNamed(std::string(bends[i]) + suffix)))
        box->OnClick = [this, box, i, mat](ui::TObject*) {
          // Lets a box store only on its own page: the boxes ending in R on the mat-slab page, the
          // others when a different page is shown. A click event from the other set therefore
          // leaves the record alone.
          if ((ListKind == kListRPlate) == mat) StoreBendFlag(Lists, i, box->Checked());
        };
    if (auto* box = dynamic_cast<ui::TCheckBox*>(ControlNamed(mat ? "chkMochiR" : "chkMochiS")))
      box->OnClick = [this, box, mat](ui::TObject*) {
        if ((ListKind == kListRPlate) == mat) StoreMochiFlag(Lists, box->Checked());
      };
  }
  cbNbase.OnChange = [this](ui::TObject*) {
    if (ListKind != kListGirder) return;
    // Stored before the redraw, since the picture set-up reads from Lists.
    StoreStripFooting(Lists, cbNbase.Text());
    RedrawPictures(true);
  };
  cbBelow.OnClick = [this](ui::TObject*) { StoreSubBaseItem(Lists, cbBelow.ItemIndex()); };

  auto group = [this](const char* name) { return dynamic_cast<ui::TRadioGroup*>(ControlNamed(name)); };
  auto edit = [this](const char* name) { return dynamic_cast<ui::TEdit*>(ControlNamed(name)); };
  ui::TRadioGroup* top = group("RadioGroup1");
  ui::TRadioGroup* rise = group("rgMainBarH");
  top->OnClick = [this, top](ui::TObject*) { PedestalTopChosen(Lists, *this, top->ItemIndex()); };
  rise->OnClick = [this, rise](ui::TObject*) { PedestalRiseChosen(Lists, *this, rise->ItemIndex()); };
  top->OnExit = [this](ui::TObject*) { PedestalTopLeave(Lists, *this); };
  edit("Edit2")->OnExit = [this](ui::TObject*) { PedestalTopLeave(Lists, *this); };
  edit("edMainBarH")->OnExit = [this](ui::TObject*) { PedestalRiseLeave(Lists, *this); };
  // A number typed into the edit is stored on every way out as Enter stores
  // it, whichever item the group shows, the close included, which runs no
  // exit; a text that is no number (a negative rise) is told and keeps the
  // focus.
  edit("Edit2")->OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = PedestalTopTyped(Lists, *this); };
  edit("edMainBarH")->OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = PedestalRiseTyped(Lists, *this);
  };
  // Esc on a text refused gives it up: the edit shows the level stored.
  edit("Edit2")->UseShownTextAsStored();
  edit("edMainBarH")->UseShownTextAsStored();
  edit("Edit2")->OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) PedestalTopEnter(Lists, *this);
  };
  edit("edMainBarH")->OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) PedestalRiseEnter(Lists, *this);
  };
  // Panels used as buttons: lowered while they work.
  for (const char* name : {"Panel49", "Panel51"}) {
    auto* panel = dynamic_cast<ui::TPanel*>(ControlNamed(name));
    // Panel49 carries the pedestal top to the floor, Panel51 the main-bar rise.
    const bool isTop = std::string(name) == "Panel49";
    panel->OnClick = [this, panel, isTop](ui::TObject*) {
      panel->SetBevelOuter(ui::TPanel::bvLowered);
      if (isTop)
        ApplyPedestalTopToFloor(Lists, *this);
      else
        ApplyPedestalRiseToFloor(Lists, *this);
      panel->SetBevelOuter(ui::TPanel::bvRaised);
    };
  }
  button("Button23")->OnClick = [this](ui::TObject*) { ShowMessage(SubBaseHelpText()); };

  pbPic1.OnPaint = [this](ui::TObject*) { pbPic1Paint(); };
  pbPic2.OnPaint = [this](ui::TObject*) { pbPic2Paint(); };
  pbPic3.OnPaint = [this](ui::TObject*) { pbPic3Paint(); };
}

// The shape is stored first, because the redraw takes its data from Lists and would otherwise show
// the former shape.
void TListMenu::ShapeClick(std::int32_t shape) {
  StoreShape(Lists, shape);
  ShowShapeButton(Lists, *this, shape);
  RedrawPictures(false);
}

void TListMenu::pbPic1Paint() {
  TListPictures* p = ListPictures();
  if (p == nullptr) return;
  p->GirderPic_PaintA(pbPic1.Canvas(), pbPic1.Width(), pbPic1.Height(), pbPic1.Color());
  // The first paint above uses the data of the last set-up; a pending refresh on the girder page
  // then sets up anew and paints over it. PictureStale and PictureKind stay as they are, so the
  // other two boxes still do their own set-up.
  if (PictureStale == 2 && ListKind == kListGirder) {
    p->GirderPic_Setup(Lists);
    p->GirderPic_PaintA(pbPic1.Canvas(), pbPic1.Width(), pbPic1.Height(), pbPic1.Color());
  }
}

// Prepares the drawer when a refresh is pending (PictureStale 2) and tells whether its data
// belongs to the page shown. If the last set-up was for a footing and the page is now a column
// with no refresh pending, the result is false and the caller draws nothing.
bool TListMenu::SetUpPictures(TListPictures& p) {
  if (PictureStale == 2) {
    switch (ListKind) {
      case kListFooting: p.FootingPic_Setup(Lists); break;
      // Columns and pedestals share one set-up, but PictureKind still keeps them apart: data set
      // up for one does not count for the other.
      case kListColumn:
      case kListPedestal: p.ColumnPic_Setup(Lists); break;
      case kListGirder: p.GirderPic_Setup(Lists); break;
      default: return false;
    }
    PictureKind = ListKind;
  }
  return PictureKind == ListKind;
}

// Every paint draws the whole picture: a scroll or an uncovering repaints
// any part of the box, with or without a fresh set-up.
void TListMenu::pbPic2Paint() {
  TListPictures* p = ListPictures();
  if (p == nullptr || !SetUpPictures(*p)) return;
  ui::TPaintBox& box = pbPic2;
  switch (ListKind) {
    case kListFooting: p->FootingPic_Paint2(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
    case kListColumn:
    case kListPedestal: p->ColumnPic_Paint2(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
    case kListGirder: p->GirderPic_PaintB(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
    default: break;
  }
}

void TListMenu::pbVoid1Paint(ui::TObject* sender) {
  TListPictures* p = ListPictures();
  if (p == nullptr || pbVoid[1] == nullptr) return;
  // Boxes count from 1 and bands from 0, so the box at index 3 draws Groups[2]; index 0 is passed
  // over.
  for (std::size_t k = 1; k < pbVoid.size(); ++k) {
    if (pbVoid[k] != sender) continue;
    const TVoidBand& band = Lists.VoidBuf.Groups[k - 1];
    ui::TPaintBox& box = *pbVoid[k];
    // Every box is drawn with the size of box 1, which is why that one must exist. The pitch comes
    // from the edit's current text, while the count, width and spacing come from the record.
    p->VoidPic_Paint(box.Canvas(), pbVoid[1]->Width(), pbVoid[1]->Height(), box.Color(), Lists.VoidBuf,
                     ControlText("edVoidInputPitch"), band.VoidCount, static_cast<std::int32_t>(k), band.VoidWidth,
                     band.VoidSpacing);
  }
}

void TListMenu::pbPic3Paint() {
  TListPictures* p = ListPictures();
  ui::TPaintBox& box = pbPic3;
  if (p != nullptr && SetUpPictures(*p)) {
    switch (ListKind) {
      case kListFooting: p->FootingPic_Paint3(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
      case kListColumn:
      case kListPedestal: p->ColumnPic_Paint3(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
      case kListGirder: p->GirderPic_PaintC(box.Canvas(), box.Width(), box.Height(), box.Color()); break;
      default: break;
    }
  }
  // Ends the pending refresh, even when nothing was drawn. Until this runs, each paint of the
  // second box repeats the set-up; afterwards the boxes reuse the data as long as PictureKind
  // matches the page.
  PictureStale = 0;
}

}  // namespace vorn
