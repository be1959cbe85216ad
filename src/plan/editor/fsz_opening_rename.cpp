// The bulk rename of wall openings in the plan window: the strip under the
// tool bar, its start/end and run buttons, and the opening list's pick while
// the rename is active.

#include "app/length_messages.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/opening_rename.h"
#include "platform/gfx/color.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

std::int32_t FixRenameMode = 0;

namespace {

constexpr int kRenamePanelHeight = 49;
constexpr std::int32_t kRenameActive = 100;
constexpr char kRenameStart[] = "建具名称一括変更開始";

}  // namespace

void TFsz::LayoutRenamePanel() {
  Panel30.Name = "Panel30";
  Panel30.SetAlign(ui::alTop);
  Panel30.SetBevelOuter(ui::TPanel::bvNone);
  Panel31.Name = "Panel31";
  Panel31.SetBounds(4, 2, 150, 22);
  Panel31.SetColor(gfx::clBtnFace);
  Panel31.OnClick = [this](ui::TObject*) { Panel31Click(); };
  Label7.Name = "Label7";
  Label7.AutoSize = false;
  Label7.SetBounds(160, 4, 300, 18);
  edNameBefore.Name = "edNameBefore";
  edNameBefore.SetBounds(4, 25, 110, 22);
  lbNameArrow.Name = "lbNameArrow";
  lbNameArrow.AutoSize = false;
  lbNameArrow.SetAlignment(ui::taCenter);
  lbNameArrow.SetBounds(116, 27, 20, 18);
  edNameAfter.Name = "edNameAfter";
  edNameAfter.SetBounds(138, 25, 110, 22);
  Panel32.Name = "Panel32";
  Panel32.SetBounds(254, 25, 50, 22);
  Panel32.OnClick = [this](ui::TObject*) { Panel32Click(); };
  ShowRenamePanel(false);
}

void TFsz::ShowRenamePanel(bool shown) {
  Panel30.SetHeight(shown ? kRenamePanelHeight : 0);
  Panel30.SetVisible(shown);
  Label7.SetCaption("");
}

void TFsz::Panel31Click() {
  const bool active = Panel31.Color() == gfx::clYellow;
  Label7.SetCaption("");
  edNameBefore.Clear();
  edNameAfter.Clear();
  if (active) {
    FixRenameMode = 0;
    Panel31.SetColor(gfx::clBtnFace);
    Panel31.SetCaption(kRenameStart);
    return;
  }
  FixRenameMode = kRenameActive;
  Panel31.SetColor(gfx::clYellow);
  Panel31.SetCaption("終了");
  edNameBefore.SetFocus();
}

void TFsz::Panel32Click() {
  const std::string before = edNameBefore.Text(), after = edNameAfter.Text();
  // An opening keeps 12 bytes of its name: a longer one would rename every
  // opening to a name nobody typed. Refused aloud; the rename stays on with
  // both names, the new one selected to be shortened.
  constexpr std::size_t kNameBytes = decltype(TFixAllRec::Name)::kCapacity;
  if (after.size() > kNameBytes) {
    ui::ShowMessage(NameLengthMessage(kNameBytes));
    edNameAfter.SetFocus();
    edNameAfter.SelectAll();
    return;
  }
  FixRenameMode = 0;
  auto endRename = [this] {
    Panel31.SetColor(gfx::clBtnFace);
    Panel31.SetCaption(kRenameStart);
    edNameBefore.Clear();
    edNameAfter.Clear();
  };
  if (before.empty() || after.empty()) {
    ui::ShowMessage(kRenameNoName);
    endRename();
    return;
  }
  const std::string question = before + "⇒" + after + "\r\n" + kRenameQuestion;
  if (ui::MessageDlg(question, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes)
    RenameWallOpenings(Model(), before, after);
  endRename();
  Label7.SetCaption("");
  pbFszH.Invalidate();
}

void TFsz::lbxFixListClick() {
  const int i = lbxFixList.ItemIndex();
  if (i < 0) return;
  const std::string line = lbxFixList.Items[i];
  if (FixRenameMode == kRenameActive) {
    if (edNameBefore.Text().empty()) {
      edNameBefore.SetText(line);
      edNameAfter.SetFocus();
    } else {
      edNameAfter.SetText(line);
    }
    return;
  }
  EnterSizeLine(line);
}

}  // namespace vorn
