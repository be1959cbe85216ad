/*
 * Dialog that picks a source folder and the parts of its data to merge into the work folder, then
 * starts RunDataIntegration with those choices. The caller has to set FloorCount and FloorNames
 * before the form is shown, because FormShow builds the floor lists from them. Click events do not
 * say which item changed, so the form keeps a snapshot of all ticks and compares against it; each
 * handler first finds the clicked item, then applies its rules, and takes the new snapshot last.
 * ReadChoices finally translates item positions into floor and part numbers.
 */
#include "convert/tougou_form.h"

#include <algorithm>

#include "app/program_tables.h"
#include "platform/fs/paths.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace fs = platform::fs;

namespace {

constexpr ui::TColor kListColour = 15464640;

void SetupCheckList(ui::TCheckListBox& list, const char* name, int left, int top, int width, int height) {
  list.Name = name;
  list.SetBounds(left, top, width, height);
  list.SetColor(kListColour);
}

}  // namespace

// Builds the controls, the fixed item lists and the event links. The floor lists stay empty until
// FormShow.
TTougouform::TTougouform(std::string workDir, std::string progDir, ui::TForm* owner)
    : ui::TForm("Tougouform", owner),
      Panel6(this, "コピー元となる物件を選択してください。"),
      DriveComboBox1(&Panel6, ui::csDropDownList),
      DirectoryListBox1(this),
      Label1(this, "コピー元物件フォルダー"),
      Edit1(this),
      Label2(this, "伏図"),
      clbFsz(this),
      Label3(this, "リスト部全般"),
      clbList(this),
      Label4(this, "柱リスト"),
      clbCList(this),
      Label5(this, "梁リスト"),
      clbGList(this),
      Label6(this, "計算式"),
      clbOpt(this),
      Label7(this, "その他"),
      clbExtra(this),
      Label8(this, "（注）伏図の統合では両者の通り芯が同じである必要があります。"),
      Button2(this, "設定初期化"),
      Button1(this, "データ統合開始"),
      workDir_(std::move(workDir)),
      progDir_(std::move(progDir)) {
  SetCaption("データ統合");
  SetBorderStyle(ui::bsSingle);
  Position = ui::poScreenCenter;
  SetClientSize(760, 560);

  Panel6.Name = "Panel6";
  // The panel's caption is centred in its height: the drive box sits in the
  // lower part, clear of it.
  Panel6.SetBounds(8, 8, 300, 76);
  DriveComboBox1.Name = "DriveComboBox1";
  DriveComboBox1.SetBounds(8, 48, 284, 22);
  DriveComboBox1.Items.Add("/");
  DriveComboBox1.SetItemIndex(0);
  DirectoryListBox1.Name = "DirectoryListBox1";
  DirectoryListBox1.SetBounds(8, 88, 300, 364);
  Label1.Name = "Label1";
  Label1.SetBounds(8, 460, 300, 16);
  Edit1.Name = "Edit1";
  Edit1.SetBounds(8, 478, 300, 22);
  Edit1.SetReadOnly(true);

  Label2.Name = "Label2";
  Label2.SetBounds(320, 8, 140, 16);
  SetupCheckList(clbFsz, "clbFsz", 320, 26, 140, 240);
  Label3.Name = "Label3";
  Label3.SetBounds(470, 8, 140, 16);
  SetupCheckList(clbList, "clbList", 470, 26, 140, 110);
  Label4.Name = "Label4";
  Label4.SetBounds(470, 142, 140, 16);
  SetupCheckList(clbCList, "clbCList", 470, 160, 140, 106);
  Label5.Name = "Label5";
  Label5.SetBounds(614, 142, 140, 16);
  SetupCheckList(clbGList, "clbGList", 614, 160, 140, 106);
  Label6.Name = "Label6";
  Label6.SetBounds(320, 276, 140, 16);
  SetupCheckList(clbOpt, "clbOpt", 320, 294, 140, 176);
  Label7.Name = "Label7";
  Label7.SetBounds(470, 276, 180, 16);
  SetupCheckList(clbExtra, "clbExtra", 470, 294, 180, 100);
  Label8.Name = "Label8";
  Label8.SetBounds(320, 480, 430, 16);
  Button2.Name = "Button2";
  Button2.SetBounds(470, 410, 130, 28);
  Button1.Name = "Button1";
  Button1.SetBounds(614, 410, 130, 28);

  // ReadChoices and the click handlers address these items by position: 0 is the "all" item, 2
  // stands for columns on all floors, 3 for girders on all floors. Reordering them changes what
  // gets merged.
  for (const char* item : {"全リスト部", "基礎", "柱全階", "梁全階", "耐圧版", "スラブ", "壁"}) clbList.Items.Add(item);
  // Items 1 ... 11 follow the part numbers of OptPartStem, from "Footing" to "Zatu3".
  for (const char* item : {"計算式全部位", "基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段", "雑１", "雑２",
                           "雑３"})
    clbOpt.Items.Add(item);
  // This list has no "all" item, so its positions count from 0 and it needs no click handler.
  for (const char* item : {"入力初期値", "建具開口", "仕様書", "梁打増補強要綱", "構造スリット仕様", "スリットタイプ"})
    clbExtra.Items.Add(item);

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  DriveComboBox1.OnChange = [this](ui::TObject* s) { DriveComboBox1Change(s); };
  DirectoryListBox1.OnFolderChange = [this](ui::TObject* s, const std::string& p) { DirectoryListBox1Change(s, p); };
  clbFsz.OnClickCheck = [this](ui::TObject* s) { clbFszClick(s); };
  clbList.OnClickCheck = [this](ui::TObject* s) { clbListClick(s); };
  clbCList.OnClickCheck = [this](ui::TObject* s) { clbCListClick(s); };
  clbGList.OnClickCheck = [this](ui::TObject* s) { clbGListClick(s); };
  clbOpt.OnClickCheck = [this](ui::TObject* s) { clbOptClick(s); };
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  RememberTicks();
}

// Runs at each showing and starts afresh: source folder back to the program folder, floor lists
// rebuilt, all ticks cleared.
void TTougouform::FormShow(ui::TObject*) {
  const std::string folder = fs::ExcludeTrailingSlash(progDir_);
  DirectoryListBox1.SetSelectedFolder(folder);
  Edit1.SetText(folder);
  // Text box and SourceDir are set here directly, so they do not depend on the folder list
  // reporting the change.
  SourceDir = fs::IncludeTrailingSlash(folder);

  // At least one floor is listed even if FloorCount is 0. ReadChoices uses the same limits, so
  // FloorCount must not change while the form is open.
  const std::int32_t floors = std::clamp<std::int32_t>(FloorCount, 1, kTougouMaxFloors);
  clbFsz.Items.Clear();
  clbFsz.Items.Add("全階");
  clbCList.Items.Clear();
  clbGList.Items.Clear();
  for (std::int32_t f = 1; f <= floors; ++f) {
    const std::string name = FloorNames[f].str();
    clbFsz.Items.Add(name);
    // Columns start at floor 2, so item i is floor i + 2, while in clbGList it is floor i + 1.
    // With three floors the lists hold 4 (with the "all" item), 2 and 3 items.
    if (f >= 2) clbCList.Items.Add(name);
    clbGList.Items.Add(name);
  }
  for (ui::TCheckListBox* list : {&clbFsz, &clbList, &clbCList, &clbGList, &clbOpt, &clbExtra}) {
    for (int i = 0; i < list->Items.Count(); ++i) list->SetChecked(i, false);
  }
  RememberTicks();
}

void TTougouform::DriveComboBox1Change(ui::TObject*) {}

void TTougouform::DirectoryListBox1Change(ui::TObject*, const std::string& Path) {
  Edit1.SetText(Path);
  SourceDir = fs::IncludeTrailingSlash(Path);
}

// Has to follow every change of ticks or items, including changes made by code; otherwise
// ClickedItem would take an old difference for the next click.
void TTougouform::RememberTicks() {
  // Same order as in ClickedItem, since ticks_ is indexed by the position in this array.
  const ui::TCheckListBox* lists[] = {&clbFsz, &clbList, &clbCList, &clbGList, &clbOpt, &clbExtra};
  ticks_.assign(6, {});
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i < lists[k]->Items.Count(); ++i) ticks_[k].push_back(lists[k]->Checked(i));
  }
}

// Gives the item whose tick differs from the snapshot, or -1 if none does. Valid only before
// RememberTicks runs and before a rule changes other ticks; with several differences the last one
// wins.
int TTougouform::ClickedItem(const ui::TCheckListBox& list) {
  const ui::TCheckListBox* lists[] = {&clbFsz, &clbList, &clbCList, &clbGList, &clbOpt, &clbExtra};
  int clicked = -1;
  for (int k = 0; k < 6; ++k) {
    if (lists[k] != &list) continue;
    for (int i = 0; i < list.Items.Count(); ++i) {
      // An item the snapshot does not cover counts as unticked before.
      const bool was = i < static_cast<int>(ticks_[k].size()) && ticks_[k][static_cast<std::size_t>(i)];
      if (was != list.Checked(i)) clicked = i;
    }
  }
  return clicked;
}

void TTougouform::TickAll(ui::TCheckListBox& list) {
  for (int i = 0; i < list.Items.Count(); ++i) list.SetChecked(i, true);
}

// Ticking item 0 ticks items 1 ... lastItem, and unticking one of the others takes the tick off
// item 0. Unticking item 0 leaves the others as they are, and ticking the others one by one does
// not tick item 0. With clicked = -1 nothing happens.
void TTougouform::ApplyAllItemRule(ui::TCheckListBox& list, int clicked, int lastItem) {
  if (clicked == 0 && list.Checked(0)) {
    for (int i = 1; i <= lastItem && i < list.Items.Count(); ++i) list.SetChecked(i, true);
  } else if (clicked > 0 && !list.Checked(clicked)) {
    list.SetChecked(0, false);
  }
}

void TTougouform::clbFszClick(ui::TObject*) {
  ApplyAllItemRule(clbFsz, ClickedItem(clbFsz), clbFsz.Items.Count() - 1);
  RememberTicks();
}

void TTougouform::clbOptClick(ui::TObject*) {
  ApplyAllItemRule(clbOpt, ClickedItem(clbOpt), clbOpt.Items.Count() - 1);
  RememberTicks();
}

void TTougouform::clbListClick(ui::TObject*) {
  ApplyAllItemRule(clbList, ClickedItem(clbList), 6);
  // Tested after the rule, so a click on "all", which ticks items 2 and 3, reaches the floor lists
  // as well. Unticking 2 or 3 leaves the floor ticks in place.
  if (clbList.Checked(2)) TickAll(clbCList);
  if (clbList.Checked(3)) TickAll(clbGList);
  RememberTicks();
}

void TTougouform::clbCListClick(ui::TObject*) {
  const int clicked = ClickedItem(clbCList);
  // The reverse link: once a column floor is unticked, "all column floors" no longer holds.
  // Without this, the next click in clbList would tick that floor again.
  if (clicked >= 0 && !clbCList.Checked(clicked)) clbList.SetChecked(2, false);
  RememberTicks();
}

void TTougouform::clbGListClick(ui::TObject*) {
  const int clicked = ClickedItem(clbGList);
  if (clicked >= 0 && !clbGList.Checked(clicked)) clbList.SetChecked(3, false);
  RememberTicks();
}

// Clears the ticks only; the chosen source folder stays.
void TTougouform::Button2Click(ui::TObject*) {
  for (ui::TCheckListBox* list : {&clbFsz, &clbList, &clbCList, &clbGList, &clbOpt, &clbExtra}) {
    for (int i = 0; i < list->Items.Count(); ++i) list->SetChecked(i, false);
  }
  RememberTicks();
}

// Turns item positions into numbers counted from 1. For floor 3 it reads item 3 of clbFsz, item 1
// of clbCList and item 2 of clbGList.
TTougouChoices TTougouform::ReadChoices() const {
  TTougouChoices c;
  const std::int32_t floors = std::clamp<std::int32_t>(FloorCount, 1, kTougouMaxFloors);
  for (std::int32_t f = 1; f <= floors; ++f) {
    const std::size_t i = static_cast<std::size_t>(f);
    c.PlanFloors[i] = clbFsz.Checked(f);
    if (f >= 2) c.ColumnFloors[i] = clbCList.Checked(f - 2);
    c.GirderFloors[i] = clbGList.Checked(f - 1);
  }
  // Starts at 1 because the "all" item is only a shortcut for ticking and is not handed on.
  for (int k = 1; k <= 6; ++k) c.ListKinds[static_cast<std::size_t>(k)] = clbList.Checked(k);
  // A single ticked floor is enough to switch on its list kind, even when the matching item in
  // clbList is unticked.
  if (std::find(c.ColumnFloors.begin(), c.ColumnFloors.end(), true) != c.ColumnFloors.end()) c.ListKinds[2] = true;
  if (std::find(c.GirderFloors.begin(), c.GirderFloors.end(), true) != c.GirderFloors.end()) c.ListKinds[3] = true;
  for (int p = 1; p <= 11; ++p) c.OptParts[static_cast<std::size_t>(p)] = clbOpt.Checked(p);
  for (int i = 0; i < 6; ++i) c.Extras[static_cast<std::size_t>(i)] = clbExtra.Checked(i);
  return c;
}

void TTougouform::Button1Click(ui::TObject*) {
  // Any answer other than Yes counts as cancel; LastReport then keeps its earlier value.
  if (ui::MessageDlg(kTougouConfirm, ui::mtConfirmation, ui::mbYesCancel) != ui::mrYes) {
    ui::MessageDlg(kTougouCancelled, ui::mtInformation, ui::mbOK);
    return;
  }
  TTougouContext context;
  context.SourceDir = SourceDir;
  context.WorkDir = workDir_;
  context.FloorCount = FloorCount;
  // The tables go over by address, so a change made during the run lands in the form's own
  // members.
  context.RangeMax = &RangeMax;
  context.BarKikaku = &BarKikaku;
  context.RangeBelow = &RangeBelow;
  LastReport = RunDataIntegration(context, ReadChoices(), [](const std::string& text) { ui::ShowMessage(text); });
  // A refused run gets no closing message; the outcome can still be read from LastReport.
  if (LastReport.Outcome == TTougouOutcome::Refused) return;
  ui::MessageDlg(LastReport.ClosingText(), LastReport.ClosingIsError() ? ui::mtError : ui::mtInformation, ui::mbOK);
}

}  // namespace vorn
