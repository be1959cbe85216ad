// The entry cycle of the list window: the name and copy combos, 登録/次へ
// (also F2 and Enter on it), re-input, erase, the pedestal's "柱と同じ", the
// column/pedestal link box and the help buttons beside them.

#include <string>

#include "lists/entry_registration.h"
#include "lists/list_entry_access.h"
#include "lists/window/list_menu.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

const char kLinkHelpColumn[] =
    "柱データを変更するとき、同時に基礎柱も変更したいときにチェックしてください。\r\nこの階の全部の柱が対象です。"
    "チェックすると、すべての名称の柱リストが、基礎柱に送られます。\r\n* 基礎柱天端、主筋立ち上げ長、追加部は変更されません。"
    "\r\n\r\n一部の柱だけ基礎柱に反映させたい場合、このチェックをはずし、基礎柱のページで「柱と同じ」のボタンを押してください。"
    "\r\n\r\n新規入力の柱は常に(チェックしてもしなくても)基礎柱リストへデータが送られます。（追加部以外）";
const char kLinkHelpPedestal[] = "柱データと異なるｻｲｽﾞ、鉄筋の径、本数に変更したい場合は、チェックをはずしてください。";
const char kTieBarHelp[] =
    "「はい」にチェックすると,巾止筋の入る範囲が「Ｃﾌｰﾌﾟの範囲のみ」\r\nとなっていてもｷｿ柱に巾止筋がはいることになります";

}  // namespace

bool TListMenu::AskOkCancel(const std::string& text) {
  return ui::MessageDlg(text, ui::mtWarning, ui::mbOKCancel) == ui::mrOk;
}

void TListMenu::WireEntryCommands() {
  cbLstName.OnEnter = [this](ui::TObject*) { FillListNameCombo(Lists, *this); };
  cbLstName.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key != ui::VK_RETURN) return;
    const std::string typed = cbLstName.Text();
    // A name refused with the text kept (too long) stays to be mended, as
    // after Tab: leaving tells it again and Esc gives it up. Any other
    // outcome shows what the entry holds.
    if (ListNameEnter(Lists, *this) != TComboEntry::Refused || cbLstName.Text() != typed)
      cbLstName.MarkInputChecked();
    key = 0;
  };
  cbCopy.OnEnter = [this](ui::TObject*) { FillCopyCombo(Lists, *this); };
  cbCopy.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key != ui::VK_RETURN) return;
    CopyEnter(Lists, *this, AddEditMode != 0);
    key = 0;
  };
  // A name typed into either combo and left any other way than by Enter
  // is taken as Enter takes it, without moving on: the name registers the
  // entry, the copy copies. A refusal is told and keeps the focus; the copy
  // combo is emptied then, as a name it does not find empties it.
  cbLstName.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = TakeListName(Lists, *this, true) != TComboEntry::Refused;
  };
  // Esc, which switches the edit mode everywhere else, gives up a name typed
  // into the name combo: it shows the entry's name (or the new entry's
  // prefix) again.
  cbLstName.OnShowStored = [this](ui::TObject*) { cbLstName.SetText(ShownListName(Lists)); };
  cbCopy.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = TakeCopyName(Lists, *this, AddEditMode != 0) != TComboEntry::Refused;
    if (!accept) cbCopy.SetText("");
  };
  // The copy box keeps no value of its own: a name given up empties it.
  cbCopy.OnShowStored = [this](ui::TObject*) { cbCopy.SetText(""); };
  cbCopyFl.OnClick = [this](ui::TObject*) { CopyFloorChosen(Lists, *this, cbCopyFl.ItemIndex()); };
  btNext.OnClick = [this](ui::TObject*) { RegisterAndNext(Lists, *this); };
  btNext.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    NextWithNamePrefix();
  };
  bnReInput.OnClick = [this](ui::TObject*) { ReInputEntry(Lists, *this); };
  bnErase.OnClick = [this](ui::TObject*) { EraseEntry(Lists, *this); };
  btnBColumn.OnClick = [this](ui::TObject*) {
    try {
      PedestalSameAsColumn(Lists, *this);
    } catch (const platform::fs::RecordFileError& e) {
      ShowMessage(e.what());
    }
  };
  cbCBEqual.OnClick = [this](ui::TObject*) { Lists.PedestalLinked = cbCBEqual.Checked() ? 1 : 0; };
  Button15.OnClick = [this](ui::TObject*) {
    ShowMessage(ListKind == kListPedestal ? kLinkHelpPedestal : kLinkHelpColumn);
  };
  Button1.OnClick = [this](ui::TObject*) { ShowMessage(kTieBarHelp); };
  Button14.OnClick = [this](ui::TObject*) { ShowMessage(kTieBarHelp); };
}

void TListMenu::NextWithNamePrefix() {
  RegisterAndNext(Lists, *this);
  FillListNameCombo(Lists, *this);
}

}  // namespace vorn
