// The misc-part names (edited over their buttons) and the two copies: all
// entries of another part, and one entry of the part into the entry shown.
#include "app/length_messages.h"
#include "app/program_tables.h"
#include "app/typed_pick.h"
#include "openings/window/opt_cal_window.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

void TOptCal::WireCopyEvents() {
  BitBtn1.OnClick = [this](ui::TObject*) { BitBtn1Click(); };
  BitBtn2.OnClick = [this](ui::TObject*) { BitBtn2Click(); };
  BitBtn3.OnClick = [this](ui::TObject*) { BitBtn3Click(); };
  edBuiName.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { edBuiNameKeyDown(key, shift); };
  edBuiName.OnExit = [this](ui::TObject*) { edBuiNameExit(); };
  // A name left by Tab, a click or the close is taken, or refused, as Enter
  // takes it; Esc gives it up, and the edit shows the part's name again.
  edBuiName.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = edBuiNameExit(); };
  edBuiName.OnShowStored = [this](ui::TObject*) {
    if (EditedZatsu >= 1 && EditedZatsu <= 3) edBuiName.SetText(ZatsuNames[EditedZatsu - 1].str());
  };
  ComboBox1.OnEnter = [this](ui::TObject*) { ComboBox1Enter(); };
  // The part to copy from is read by the copy button, which asks for one
  // when the box names none.
  ComboBox1.SetReadAsShownBy({&Button2});
  Button2.OnClick = [this](ui::TObject*) { Button2Click(); };
  cbCopyOpt.OnEnter = [this](ui::TObject*) { cbCopyOptEnter(); };
  // A choice from the list, not a click into the box, copies.
  cbCopyOpt.OnSelect = [this](ui::TObject*) { cbCopyOptClick(); };
  for (ui::TComboBox* box : {&cbCopyOpt, &cbStepType}) {
    const bool copy = box == &cbCopyOpt;
    WireTypedPick(*box, {copy ? "この部位の入力データ" : "断面リスト", copy ? "コピー元" : "断面",
                         [this, box] { box->SetText(PickBoxShows(*box)); },
                         [this](const std::string& m) { ShowMessage(m); },
                         [this, box](int item) { return ChooseTypedItem(*box, item); }});
  }
}

// What a pick box shows for itself: the copy box its caption, the section
// chooser the name of the entry shown.
std::string TOptCal::PickBoxShows(const ui::TComboBox& box) const {
  return &box == &cbCopyOpt ? "同部位間コピー" : Model.CurOpt.Name.str();
}

bool TOptCal::ChooseTypedItem(ui::TComboBox& box, int item) {
  box.SetItemIndex(item);
  if (&box != &cbCopyOpt) {
    cbStepTypeChange();
    return true;
  }
  cbCopyOptClick();
  // Declined, the box reads what it is for again: it copied nothing.
  const std::string shown = PickBoxShows(box);
  if (box.Text() != shown) {
    box.SetItemIndex(-1);
    box.SetText(shown);
  }
  return true;
}

// ---- Misc-part names
// ---------------------------------------------------------------

void TOptCal::OpenNameEditor(int zatsu) {
  ZatsuNamesEdited = true;
  ui::TButton& button = *PartButtons[7 + zatsu];
  edBuiName.SetBounds(button.Left(), button.Top(), button.Width(), button.Height());
  edBuiName.SetText(ZatsuNames[zatsu - 1].str());
  EditedZatsu = zatsu;
  // The editor takes the button's place while it is open.
  button.SetVisible(false);
  edBuiName.SetVisible(true);
  edBuiName.BringToFront();
  edBuiName.SetFocus();
}

void TOptCal::BitBtn1Click() { OpenNameEditor(1); }
void TOptCal::BitBtn2Click() { OpenNameEditor(2); }
void TOptCal::BitBtn3Click() { OpenNameEditor(3); }

void TOptCal::edBuiNameKeyDown(int& key, ui::TShiftState) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  edBuiNameExit();
}

bool TOptCal::edBuiNameExit() {
  const int zatsu = EditedZatsu;
  if (zatsu < 1 || zatsu > 3) return true;
  ui::TButton& button = *PartButtons[7 + zatsu];
  const std::string text = edBuiName.Text();
  // A name longer than the part's name keeps is refused aloud and stays in
  // the editor to be shortened: cut, two parts typed apart could take one
  // name, and the results of both would be labelled alike.
  if (text.size() > ZatsuNames[zatsu - 1].kCapacity) {
    ShowMessage(NameLengthMessage(ZatsuNames[zatsu - 1].kCapacity));
    return false;
  }
  EditedZatsu = 0;
  // A blank text keeps the name.
  if (!text.empty()) {
    ZatsuNames[zatsu - 1] = text;
    button.SetCaption(ZatsuNames[zatsu - 1].str());
    if (Model.CurPart == 8 + zatsu) Model.ShowCurrentPart();
  }
  edBuiName.SetVisible(false);
  button.SetVisible(true);
  return true;
}

// ---- Copy from another part
// --------------------------------------------------------

void TOptCal::ComboBox1Enter() {
  const std::string text = ComboBox1.Text();
  const int chosen = ComboBox1.ItemIndex();
  for (int k = 0; k < 3; ++k) ComboBox1.Items.Set(8 + k, ZatsuNames[k].str());
  if (chosen >= 0) {
    ComboBox1.SetItemIndex(chosen);
  } else {
    ComboBox1.SetText(text);
  }
}

void TOptCal::Button2Click() {
  const int chosen = ComboBox1.ItemIndex();
  if (chosen < 0) {
    ShowMessage("コピー元の部位を選択してください。");
    return;
  }
  const std::string source = ComboBox1.Items[chosen];
  const bool overwrite = RadioGroup1.ItemIndex() == 1;
  const std::string mode = overwrite ? "上書きコピー" : "追加コピー";
  // The section pane disables this button, so the question is always asked.
  if (PaneOpen()) return;
  if (ui::MessageDlg(source + "からコピーします。＜" + mode + ">", ui::mtWarning, ui::mbYesCancel) != ui::mrYes) return;
  CloseItemLists();
  Model.CopyFromPart(chosen + 1, overwrite, WorkDir);
  ComboBox1.SetItemIndex(-1);
  ComboBox1.SetText("コピー元部位選択");
}

// ---- Copy within the part
// ----------------------------------------------------------

void TOptCal::cbCopyOptEnter() {
  if (Model.CurEntry >= Model.PartEntryCount()) {
    ShowMessage("名称の入力が終わってから\r\nコピーを行ってください");
    edName.SetFocus();
    return;
  }
  cbCopyOpt.Items.Clear();
  for (const std::string& item : Model.CopyItems()) cbCopyOpt.Items.Add(item);
}

void TOptCal::cbCopyOptClick() {
  const int index = cbCopyOpt.ItemIndex();
  if (index < 0 || index >= cbCopyOpt.Items.Count()) return;
  if (ui::MessageDlg("コピーしてもよろしいですか？", ui::mtWarning, ui::mbYesCancel) != ui::mrYes) return;
  Model.CopyEntryWithinPart(index);
  // The box reads what it is for again, so no later Enter in it copies once
  // more.
  cbCopyOpt.SetItemIndex(-1);
  cbCopyOpt.SetText("同部位間コピー");
  btNext.SetFocus();
}

}  // namespace vorn
