/*
 * Lets the user pick a project in one tree and a place in the other, then copies the project into
 * a new folder there. The tree handlers store the choice in CopySrcFolder or CopyDstFolder first
 * and then refresh the labels from these globals, which the button reads as well. Labels and
 * colours are only hints while choosing; the button repeats the checks itself before it claims,
 * makes and fills the new folder.
 */
#include "shell/project_copy_form.h"

#include "app/folder_transfer.h"
#include "app/path_routines.h"
#include "shell/file_form.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

std::string CopySrcFolder;
std::string CopyDstFolder;

namespace {

const char* const kSameName = "すでに、同じ名称の物件が存在しています。";

// White on red marks a field as a problem. Normal sets both colours back, so a status change has
// to go through one of these two and not through the caption alone.
void Warn(ui::TControl& c, const std::string& text) {
  c.SetCaption(text);
  c.SetColor(gfx::clRed);
  c.SetFontColor(gfx::clWhite);
}

void Normal(ui::TControl& c, const std::string& text) {
  c.SetCaption(text);
  c.SetColor(gfx::clWindow);
  c.SetFontColor(gfx::clWindowText);
}

void Refuse(const std::string& text) {
  platform::shell::Beep();
  ui::MessageDlg(text, ui::mtError, ui::mbOK);
}

}  // namespace

// Controls take the address of their parent, and C++ initialises members in the order the class
// declares them, so a parent must stay declared before its children. The form keeps only a
// reference to `menu`: the caller's fields must outlive it.
TDataCopy_Form::TDataCopy_Form(const ProjectFolderFields& menu, ui::TForm* owner)
    : ui::TForm("DataCopy_Form", owner),
      pn_FileM10(this),
      pn_File10(&pn_FileM10),
      lbl_File10(&pn_File10, "複写する物件を選択して下さい。"),
      ftvp_file11(&pn_File10),
      pn_File20(&pn_FileM10),
      lbl_File20(&pn_File20, "複写する場所を選択して下さい。"),
      ftvp_file21(&pn_File20),
      grp_File10(this),
      lbl_File11(&grp_File10, "複写する物件名"),
      pn_File11(&grp_File10),
      lbl_File12(&grp_File10, "複写するﾌｫﾙﾀﾞｰ名"),
      pn_File12(&grp_File10),
      lbl_File21(&grp_File10, "複写先の物件名"),
      pn_File21(&grp_File10),
      lbl_File22(&grp_File10, "複写先のﾌｫﾙﾀﾞｰ名"),
      ed_File22(&grp_File10),
      lbl_File32(&grp_File10, "→"),
      lbl_File33(&grp_File10, "→"),
      lbl_File34(&grp_File10, "→"),
      bt_File11(&grp_File10, "物件複写"),
      bt_File12(&grp_File10, "ｷｬﾝｾﾙ"),
      menu_(menu) {
  SetBorderStyle(ui::bsToolWindow);
  SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
  Position = ui::poScreenCenter;
  SetClientSize(560, 430);

  grp_File10.SetAlign(ui::alBottom);
  grp_File10.SetHeight(130);
  pn_FileM10.SetAlign(ui::alClient);
  pn_File10.SetAlign(ui::alLeft);
  pn_File10.SetWidth(280);
  pn_File20.SetAlign(ui::alClient);
  for (ui::TLabel* l : {&lbl_File10, &lbl_File20}) l->SetAlign(ui::alTop);
  for (ui::TFolderTree* t : {&ftvp_file11, &ftvp_file21}) t->SetAlign(ui::alClient);

  lbl_File11.SetBounds(8, 8, 120, 18);
  pn_File11.SetBounds(8, 26, 230, 24);
  lbl_File12.SetBounds(8, 56, 120, 18);
  pn_File12.SetBounds(8, 74, 230, 24);
  lbl_File32.SetBounds(246, 30, 20, 18);
  lbl_File33.SetBounds(246, 78, 20, 18);
  lbl_File34.SetBounds(246, 104, 20, 18);
  lbl_File21.SetBounds(272, 8, 120, 18);
  pn_File21.SetBounds(272, 26, 280, 24);
  lbl_File22.SetBounds(272, 56, 120, 18);
  ed_File22.SetBounds(272, 74, 280, 24);
  bt_File11.SetBounds(376, 102, 84, 24);
  bt_File12.SetBounds(468, 102, 84, 24);
  for (ui::TPanel* p : {&pn_File11, &pn_File12, &pn_File21}) {
    p->SetBevelOuter(ui::TPanel::bvLowered);
    p->SetAlignment(ui::taLeftJustify);
    Normal(*p, "");
  }

  const std::pair<ui::TControl*, const char*> names[] = {
      {&pn_FileM10, "pn_FileM10"}, {&pn_File10, "pn_File10"},   {&lbl_File10, "lbl_File10"},
      {&ftvp_file11, "ftvp_file11"}, {&pn_File20, "pn_File20"}, {&lbl_File20, "lbl_File20"},
      {&ftvp_file21, "ftvp_file21"}, {&grp_File10, "grp_File10"}, {&lbl_File11, "lbl_File11"},
      {&pn_File11, "pn_File11"},   {&lbl_File12, "lbl_File12"}, {&pn_File12, "pn_File12"},
      {&lbl_File21, "lbl_File21"}, {&pn_File21, "pn_File21"},   {&lbl_File22, "lbl_File22"},
      {&ed_File22, "ed_File22"},   {&lbl_File32, "lbl_File32"}, {&lbl_File33, "lbl_File33"},
      {&lbl_File34, "lbl_File34"}, {&bt_File11, "bt_File11"},   {&bt_File12, "bt_File12"}};
  for (const auto& [control, name] : names) control->Name = name;

  // Change, click and double click share one handler for each tree, so clicking the folder that is
  // already chosen also reads it again and refreshes the fields.
  auto left = [this](ui::TObject* s, const std::string& p) { ftvp_file11Change(s, p); };
  auto right = [this](ui::TObject* s, const std::string& p) { ftvp_file21Change(s, p); };
  ftvp_file11.OnFolderChange = left;
  ftvp_file11.OnFolderClick = left;
  ftvp_file11.OnFolderDblClick = left;
  ftvp_file21.OnFolderChange = right;
  ftvp_file21.OnFolderClick = right;
  ftvp_file21.OnFolderDblClick = right;
  // The copy's folder name is read as it shows by the copy button, which
  // refuses an empty name and one that is no plain folder name: such a text
  // is never what the field held, and Esc there gives it up for the name
  // before.
  ed_File22.SetReadAsShownBy({&bt_File11}, [](const std::string& name) {
    return !name.empty() && pfs::IsSafeFileName(name);
  });
  ed_File22.OnKeyUp = [this](ui::TObject* s, int& k, ui::TShiftState sh) { ed_File22KeyUp(s, k, sh); };
  bt_File11.OnClick = [this](ui::TObject* s) { bt_File11Click(s); };
  bt_File12.OnClick = [this](ui::TObject* s) { bt_File12Click(s); };
  OnShow = [this](ui::TObject* s) { FormShow(s); };
}

// Joins place and name without checking either: the place C:/data and the name K1 give C:/data/K1.
// A name holding ".." or a separator could lead out of the place, so callers test IsSafeFileName
// before they look the path up.
std::string TDataCopy_Form::Destination() const {
  return StripBackslash(CopyDstFolder) + "/" + ed_File22.Text();
}

// Both trees start at the folder that contains the most recent existing project. The globals are
// overwritten on every show, so a choice from an earlier showing does not carry over.
void TDataCopy_Form::FormShow(ui::TObject*) {
  std::string f = ParentFolder(ExpandPathNames(MostRecentExistingProject(menu_.ProgFolder)));
  CopySrcFolder = f;
  CopyDstFolder = f;
  ftvp_file11.SetSelectedFolder(f);
  ftvp_file21.SetSelectedFolder(f);
}

// The global is set first because ftvp_File11Click takes no path and reads CopySrcFolder; the
// right tree does the same with CopyDstFolder.
void TDataCopy_Form::ftvp_file11Change(ui::TObject* Sender, const std::string& Path) {
  CopySrcFolder = Path;
  ftvp_file11.SetSelectedFolder(Path);
  ftvp_File11Click(Sender);
}

void TDataCopy_Form::ftvp_file21Change(ui::TObject* Sender, const std::string& Path) {
  CopyDstFolder = Path;
  ftvp_file21.SetSelectedFolder(Path);
  ftvp_File21Click(Sender);
}

// Shared by the key-up handler and the tree checks: the state of the new
// folder name at the chosen place. A name that is not a plain folder name is
// never looked up outside the place.
void TDataCopy_Form::DestinationStatus() {
  std::string name = ed_File22.Text();
  // The safety test stands first so that && skips the lookup for an unsafe name. Such a name gets
  // no warning here, only the project name in normal colours; the copy button is what refuses it.
  if (pfs::IsSafeFileName(name) && pfs::DirectoryExists(Destination())) Warn(pn_File21, kSameName);
  else Normal(pn_File21, pn_File11.Caption());
}

void TDataCopy_Form::ed_File22KeyUp(ui::TObject*, int&, ui::TShiftState) {
  // Returns early, as DestinationStatus would replace the request for a name with the project
  // name.
  if (ed_File22.Text().empty()) {
    platform::shell::Beep();
    Warn(pn_File21, "フォルダー名を入力して下さい。");
    return;
  }
  DestinationStatus();
}

void TDataCopy_Form::ftvp_File11Click(ui::TObject*) {
  Normal(pn_File21, "");
  ed_File22.SetText("");
  if (IsProjectFolder(CopySrcFolder)) {
    Normal(pn_File11, ReadFirstLine(NameFileOf(CopySrcFolder)));
    Normal(pn_File12, LastComponent(CopySrcFolder));
    // The copy is offered the source folder's own name, and it must be in the edit before
    // DestinationStatus reads it. With the source C:/data/K1 and the place C:/data the warning
    // about an existing name therefore shows at once, until the user changes the name or the
    // place.
    ed_File22.SetText(LastComponent(CopySrcFolder));
    if (CopyDstFolder.empty()) Warn(pn_File21, "フォルダーが選択されていません。");
    else if (IsProjectFolder(CopyDstFolder)) Warn(pn_File21, "このフォルダーには複写できません。");
    else DestinationStatus();
  } else {
    Warn(pn_File11, "物件データが存在しません。");
    Normal(pn_File12, LastComponent(CopySrcFolder));
    ed_File22.SetText("");
    Normal(pn_File21, "");
  }
}

void TDataCopy_Form::ftvp_File21Click(ui::TObject*) {
  // Without a project on the left there is nothing to judge the place for, so the field is emptied
  // instead of showing a stale warning.
  if (!IsProjectFolder(CopySrcFolder)) {
    Normal(pn_File21, "");
    return;
  }
  if (IsProjectFolder(CopyDstFolder)) Warn(pn_File21, "このフォルダーには複写できません。");
  else DestinationStatus();
}

// Works from the globals and the edit, not from what the labels show, and stops at the first check
// that fails with a message of its own. Nothing on disk is changed before the user has confirmed.
void TDataCopy_Form::bt_File11Click(ui::TObject*) {
  std::string name = ed_File22.Text();
  if (CopySrcFolder.empty() || !IsProjectFolder(CopySrcFolder)) {
    Refuse("複写する物件が選択されていません。\r\r複写する物件を選択して下さい。");
    return;
  }
  if (CopyDstFolder.empty()) {
    Refuse("複写する場所が選択されていません。\r\r複写する場所を選択して下さい。");
    return;
  }
  // Another running copy's work copy is no project to copy, nor a place to copy into.
  if (IsWorkFolderOfAnotherCopy(CopySrcFolder)) {
    Refuse(WorkFolderInUseMessage(CopySrcFolder, pn_File11.Caption(),
                                  "作業中のデータは複写できません。\r\r"
                                  "そのＶＯＲＮで物件を保存してから、物件フォルダーを複写して下さい。"));
    return;
  }
  if (IsWorkFolderOfAnotherCopy(CopyDstFolder)) {
    Refuse(WorkFolderInUseMessage(CopyDstFolder, "", "この作業フォルダーの中へは複写できません。\r\r他の場所を選択して下さい。"));
    return;
  }
  if (name.empty()) {
    Refuse("複写先のフォルダー名が入力されていません。\r\r複写先のフォルダー名を入力して下さい。");
    return;
  }
  // The name becomes one new folder inside the place: no separators, no "..".
  if (!pfs::IsSafeFileName(name)) {
    Refuse("入力されたフォルダー名は使用できません。\r\r複写先のフォルダー名を変更して下さい。");
    return;
  }
  // A plain file of that name counts too, since no folder could be made beside it under the same
  // name.
  if (pfs::DirectoryExists(Destination()) || pfs::FileExists(Destination())) {
    Refuse("入力されたフォルダー名はすでに存在しています。\r\r複写先のフォルダー名を変更するか、他の場所へ複写して下さい。");
    return;
  }
  if (IsProjectFolder(CopyDstFolder)) {
    Refuse("複写先のフォルダーは物件フォルダーです。\r\r複写先のフォルダーには複写できません。\r\r複写先のフォルダーを変更して下さい。");
    return;
  }
  platform::shell::Beep();
  if (ui::MessageDlg(pn_File11.Caption() +
                         "\r\r上記の物件を指定したフォルダーへ複写します。\r\r物件複写を実行してよろしいですか。\r\r",
                     ui::mtWarning, ui::mbYesNo) == ui::mrNo)
    return;
  std::string source = StripBackslash(ShortPathName(CopySrcFolder));
  // Worked out once after the confirmation, so the claim, the making of the folder and the copy
  // all use the same path.
  std::string destination = Destination();
  // The new folder is made and held before the copy writes into it: made
  // meanwhile by another copy (a copy or a save under the same name), it is
  // that copy's, and this one says it exists.
  TWorkFolderLock hold;
  bool made = false;
  // The check above may be out of date by now, as the confirmation box can stay open for long. A
  // claim that succeeds is not enough: if `made` is false and the folder exists, someone else made
  // it meanwhile, and copying would write into their files. `hold` lives to the end of the method
  // and so covers the whole copy.
  if (!ClaimWorkFolder(menu_, destination, hold, &made) || (!made && pfs::DirectoryExists(destination))) {
    Refuse("入力されたフォルダー名はすでに存在しています。\r\r複写先のフォルダー名を変更するか、他の場所へ複写して下さい。");
    return;
  }
  // The claim can succeed without making anything, and then the folder is still missing here.
  if (!pfs::DirectoryExists(destination)) pfs::ForceDirectories(destination);
  if (!MirrorFolder(source, destination, kMirrorCopy))
    Refuse("物件の複写に失敗しました。\r\r物件の複写先ドライブの領域が\r\r足りない可能性があります。\r\r");
}

void TDataCopy_Form::bt_File12Click(ui::TObject*) { Close(); }

}  // namespace vorn
