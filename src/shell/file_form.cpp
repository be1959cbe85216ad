#include "shell/file_form.h"

#include <algorithm>
#include <cstdlib>

#include "app/length_messages.h"
#include "app/normal_files.h"
#include "app/path_routines.h"
#include "app/program_tables.h"
#include "app/text_width.h"
#include "shell/history_menu.h"
#include "shell/project_claim.h"
#include "app/text_routines.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/write_failure.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;
namespace txt = platform::text;

std::string OpenSelFolder;
std::string SaveSelFolder;
std::string SaveAsSelFolder;
std::string DeleteSelFolder;

namespace {

const char* const kNoProject = "物件データが存在しません。";
const char* const kNameMissing = "フォルダー名称を入力して下さい";
const char* const kDriveHint = "物件の存在するドライブの領域が\r\r足りない可能性があります。\r\r";

void Beep() { platform::shell::Beep(); }

// The failed save's message. A work folder that is gone is the cause (the
// drive need not be full); otherwise the hint on the drive's space, then why
// the write failed when the file layer knows.
std::string SaveFailedMessage(const std::string& workFolder) {
  const std::string text = "データの保存に失敗しました。\r\r";
  if (!pfs::DirectoryExists(workFolder)) return text + "作業フォルダー「" + workFolder + "」が存在しません。\r\r";
  return text + kDriveHint + pfs::WriteFailureCause(pfs::LastWriteError());
}

void ErrorBox(const std::string& text) { ui::MessageDlg(text, ui::mtError, ui::mbOK); }

// The ends of the message when a save meets a project that another running
// copy has open.
const char* const kSaveInUse = "この物件には上書保存できません。\r\r名前を付けて保存で、他のフォルダーに保存して下さい。";
const char* const kSaveAsInUse = "この物件には保存できません。\r\r他のフォルダー名を指定して下さい。";

void Warn(ui::TControl& c, const std::string& text) {
  c.SetCaption(text);
  c.SetColor(gfx::clRed);
  c.SetFontColor(gfx::clWhite);
}

void Normal(ui::TControl& c, const std::string& text, gfx::TColor background = gfx::clWindow) {
  c.SetCaption(text);
  c.SetColor(background);
  c.SetFontColor(gfx::clWindowText);
}

void RepaintMainWindow() {
  if (ui::TForm* main = ui::Application().MainForm) main->Repaint();
}

}  // namespace

TFileForm::TFileForm(ProjectFolderFields& menu, THistoryMenu* history, ui::TForm* owner)
    : ui::TForm("FileForm", owner),
      pc_FileForm(this),
      tbs_Page10(&pc_FileForm, "開く"),
      tbs_Page20(&pc_FileForm, "上書保存"),
      tbs_Page30(&pc_FileForm, "名前を付けて保存"),
      tbs_Page40(&pc_FileForm, "削除"),
      lbl_File10(&tbs_Page10, "物件の存在する場所を指定して下さい。"),
      ftvp_file11(&tbs_Page10),
      grp_File10(&tbs_Page10),
      lbl_File12(&grp_File10, "物件名"),
      pn_File11(&grp_File10),
      lbl_File13(&grp_File10, "ﾌｫﾙﾀﾞｰ名"),
      pn_File12(&grp_File10),
      bt_File11(&grp_File10, "開く"),
      bt_File12(&grp_File10, "ｷｬﾝｾﾙ"),
      lbl_File20(&tbs_Page20, "保存するタイプを選択して下さい"),
      ftvp_file21(&tbs_Page20),
      grp_File20(&tbs_Page20),
      lbl_File22(&grp_File20, "物件名"),
      pn_File21(&grp_File20),
      lbl_File23(&grp_File20, "ﾌｫﾙﾀﾞｰ名"),
      pn_File22(&grp_File20),
      bt_File21(&grp_File20, "保存"),
      bt_File22(&grp_File20, "ｷｬﾝｾﾙ"),
      bt_File23(&grp_File20, "圧縮保存"),
      lbl_File30(&tbs_Page30, "保存する場所を指定して下さい。"),
      ftvp_file31(&tbs_Page30),
      grp_File30(&tbs_Page30),
      lbl_File31(&grp_File30),
      lbl_File32(&grp_File30, "物件名"),
      pn_File31(&grp_File30),
      lbl_File33(&grp_File30, "ﾌｫﾙﾀﾞｰ名　（指定したﾌｫﾙﾀﾞｰの中に作成します。）"),
      ed_File31(&grp_File30),
      bt_File31(&grp_File30, "保存"),
      bt_File32(&grp_File30, "ｷｬﾝｾﾙ"),
      bt_File33(&grp_File30, "圧縮保存"),
      lbl_File40(&tbs_Page40, "物件の存在する場所を指定して下さい。"),
      ftvp_file41(&tbs_Page40),
      grp_File40(&tbs_Page40),
      lbl_File42(&grp_File40, "物件名"),
      pn_File41(&grp_File40),
      lbl_File43(&grp_File40, "ﾌｫﾙﾀﾞｰ名"),
      pn_File42(&grp_File40),
      bt_File41(&grp_File40, "物件削除"),
      bt_File42(&grp_File40, "ｷｬﾝｾﾙ"),
      menu_(menu),
      history_(history) {
  SetBorderStyle(ui::bsDialog);
  Position = ui::poScreenCenter;
  // The name panels show the longest project name whole (within their bevel
  // and margins); the dialog grows by what they need beyond their 210 px.
  const int panelWidth = std::max(210, LongestProjectNameWidth(Font()) + 6);
  const int grow = panelWidth - 210;
  SetClientSize(305 + grow, 427);
  pc_FileForm.Name = "pc_FileForm";
  pc_FileForm.SetAlign(ui::alClient);
  tbs_Page10.Name = "tbs_Page10";
  tbs_Page20.Name = "tbs_Page20";
  tbs_Page30.Name = "tbs_Page30";
  tbs_Page40.Name = "tbs_Page40";
  for (ui::TTabSheet* page : {&tbs_Page10, &tbs_Page20, &tbs_Page30, &tbs_Page40}) page->SetTabVisible(false);

  BuildPage(tbs_Page10, lbl_File10, ftvp_file11, grp_File10);
  BuildPage(tbs_Page20, lbl_File20, ftvp_file21, grp_File20);
  BuildPage(tbs_Page30, lbl_File30, ftvp_file31, grp_File30);
  BuildPage(tbs_Page40, lbl_File40, ftvp_file41, grp_File40);

  // Name and folder panels of the open, save and delete pages.
  auto panels = [panelWidth](ui::TLabel& nameLabel, ui::TPanel& name, ui::TLabel& folderLabel, ui::TPanel& folder) {
    nameLabel.SetBounds(8, 10, 70, 18);
    name.SetBounds(80, 6, panelWidth, 24);
    folderLabel.SetBounds(8, 40, 70, 18);
    folder.SetBounds(80, 36, panelWidth, 24);
    for (ui::TPanel* p : {&name, &folder}) {
      p->SetBevelOuter(ui::TPanel::bvLowered);
      p->SetAlignment(ui::taLeftJustify);
      Normal(*p, "");
    }
  };
  panels(lbl_File12, pn_File11, lbl_File13, pn_File12);
  panels(lbl_File22, pn_File21, lbl_File23, pn_File22);
  panels(lbl_File42, pn_File41, lbl_File43, pn_File42);

  lbl_File31.AutoSize = false;
  lbl_File31.SetBounds(8, 4, 282 + grow, 18);
  lbl_File32.SetBounds(8, 30, 70, 18);
  pn_File31.SetBounds(80, 26, panelWidth, 24);
  pn_File31.SetBevelOuter(ui::TPanel::bvLowered);
  pn_File31.SetAlignment(ui::taLeftJustify);
  Normal(pn_File31, "");
  lbl_File33.SetBounds(8, 56, 282 + grow, 18);
  ed_File31.SetBounds(8, 74, 282 + grow, 24);

  auto buttons = [grow](std::initializer_list<ui::TButton*> list) {
    int x = 290 + grow - 90 * static_cast<int>(list.size()) + 6;
    for (ui::TButton* b : list) {
      b->SetBounds(x, 106, 84, 26);
      x += 90;
    }
  };
  buttons({&bt_File11, &bt_File12});
  buttons({&bt_File21, &bt_File23, &bt_File22});
  buttons({&bt_File31, &bt_File33, &bt_File32});
  buttons({&bt_File41, &bt_File42});
  // Enter opens or saves; a deletion is never a stray Enter's. Esc cancels
  // on every page.
  for (ui::TButton* b : {&bt_File11, &bt_File21, &bt_File31}) b->SetDefault(true);
  for (ui::TButton* b : {&bt_File12, &bt_File22, &bt_File32, &bt_File42}) b->SetCancel(true);

  const std::pair<ui::TControl*, const char*> names[] = {
      {&lbl_File10, "lbl_File10"}, {&ftvp_file11, "ftvp_file11"}, {&grp_File10, "grp_File10"},
      {&lbl_File12, "lbl_File12"}, {&pn_File11, "pn_File11"},     {&lbl_File13, "lbl_File13"},
      {&pn_File12, "pn_File12"},   {&bt_File11, "bt_File11"},     {&bt_File12, "bt_File12"},
      {&lbl_File20, "lbl_File20"}, {&ftvp_file21, "ftvp_file21"}, {&grp_File20, "grp_File20"},
      {&lbl_File22, "lbl_File22"}, {&pn_File21, "pn_File21"},     {&lbl_File23, "lbl_File23"},
      {&pn_File22, "pn_File22"},   {&bt_File21, "bt_File21"},     {&bt_File22, "bt_File22"},
      {&bt_File23, "bt_File23"},   {&lbl_File30, "lbl_File30"},   {&ftvp_file31, "ftvp_file31"},
      {&grp_File30, "grp_File30"}, {&lbl_File31, "lbl_File31"},   {&lbl_File32, "lbl_File32"},
      {&pn_File31, "pn_File31"},   {&lbl_File33, "lbl_File33"},   {&ed_File31, "ed_File31"},
      {&bt_File31, "bt_File31"},   {&bt_File32, "bt_File32"},     {&bt_File33, "bt_File33"},
      {&lbl_File40, "lbl_File40"}, {&ftvp_file41, "ftvp_file41"}, {&grp_File40, "grp_File40"},
      {&lbl_File42, "lbl_File42"}, {&pn_File41, "pn_File41"},     {&lbl_File43, "lbl_File43"},
      {&pn_File42, "pn_File42"},   {&bt_File41, "bt_File41"},     {&bt_File42, "bt_File42"}};
  for (const auto& [control, name] : names) control->Name = name;

  auto tree = [](ui::TFolderTree& t, std::function<void(ui::TObject*, const std::string&)> handler) {
    t.OnFolderChange = handler;
    t.OnFolderClick = handler;
    t.OnFolderDblClick = handler;
  };
  tree(ftvp_file11, [this](ui::TObject* s, const std::string& p) { ftvp_file11Change(s, p); });
  tree(ftvp_file21, [this](ui::TObject* s, const std::string& p) { ftvp_file21Change(s, p); });
  tree(ftvp_file31, [this](ui::TObject* s, const std::string& p) { ftvp_file31Change(s, p); });
  tree(ftvp_file41, [this](ui::TObject* s, const std::string& p) { ftvp_file41Change(s, p); });
  // The new project's name is read as it shows by the two save buttons.
  ed_File31.SetReadAsShownBy({&bt_File31, &bt_File33});
  // Every change of the name, not only a key release, renews the status line:
  // pasted text and text from the input method come without a key of their own.
  ed_File31.OnChange = [this](ui::TObject* s) {
    if (showing_) return;
    int key = 0;
    ed_File31KeyUp(s, key, 0);
  };
  bt_File11.OnClick = [this](ui::TObject* s) { bt_File11Click(s); };
  bt_File12.OnClick = [this](ui::TObject* s) { bt_File12Click(s); };
  bt_File21.OnClick = [this](ui::TObject* s) { bt_File21Click(s); };
  bt_File22.OnClick = [this](ui::TObject* s) { bt_File22Click(s); };
  bt_File23.OnClick = [this](ui::TObject* s) { bt_File23Click(s); };
  bt_File31.OnClick = [this](ui::TObject* s) { bt_File31Click(s); };
  bt_File32.OnClick = [this](ui::TObject* s) { bt_File32Click(s); };
  bt_File33.OnClick = [this](ui::TObject* s) { bt_File33Click(s); };
  bt_File41.OnClick = [this](ui::TObject* s) { bt_File41Click(s); };
  bt_File42.OnClick = [this](ui::TObject* s) { bt_File12Click(s); };
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

void TFileForm::BuildPage(ui::TTabSheet& page, ui::TLabel& caption, ui::TFolderTree& tree, ui::TPanel& group) {
  (void)page;
  caption.SetAlign(ui::alTop);
  group.SetAlign(ui::alBottom);
  group.SetHeight(140);
  group.SetCaption("");
  tree.SetAlign(ui::alClient);
}

void TFileForm::ShowPage(ui::TTabSheet& page) { pc_FileForm.SetActivePage(&page); }

void TFileForm::Finish(std::int32_t result) {
  menu_.DialogResult = result;
  resultSet_ = true;
  SetModalResult(result == kDialogDone ? ui::mrOk : result == kDialogFailed ? ui::mrAbort : ui::mrCancel);
  if (!Modal()) Close();
}

// The dialog is hidden while a transfer runs; showing it again must not
// prepare the page anew.
void TFileForm::ReshowAfterTransfer() {
  reshowing_ = true;
  Show();
  reshowing_ = false;
}

void TFileForm::ShowProjectPanels(const std::string& folder, ui::TPanel& name, ui::TPanel& folderName,
                                  bool warnWhenMissing) {
  if (IsProjectFolder(folder)) {
    Normal(name, ReadFirstLine(NameFileOf(folder)));
    Normal(folderName, LastComponent(folder));
  } else if (warnWhenMissing) {
    Warn(name, kNoProject);
    Normal(folderName, LastComponent(folder));
  } else {
    Normal(name, "");
    Normal(folderName, "");
  }
}

void TFileForm::FormShow(ui::TObject*) {
  if (reshowing_) return;
  resultSet_ = false;
  ui::TTabSheet* page = pc_FileForm.ActivePage();
  if (page == &tbs_Page10) {
    std::string def = MostRecentExistingProject(menu_.ProgFolder);
    OpenSelFolder = ExpandPathNames(menu_.LastFolder.empty() ? def : menu_.LastFolder);
    ftvp_file11.SetSelectedFolder(OpenSelFolder);
    ShowProjectPanels(OpenSelFolder, pn_File11, pn_File12, false);
  } else if (page == &tbs_Page20) {
    SaveSelFolder = ExpandPathNames(menu_.StoreFolder.empty() ? menu_.ProgFolder : menu_.StoreFolder);
    ftvp_file21.SetSelectedFolder(SaveSelFolder);
    ShowProjectPanels(SaveSelFolder, pn_File21, pn_File22, false);
  } else if (page == &tbs_Page30) {
    SaveAsSelFolder = ExpandPathNames(menu_.ProjectFolder != menu_.ProgFolder ? ParentFolder(menu_.ProjectFolder)
                                                                              : menu_.ProgFolder);
    ftvp_file31.SetSelectedFolder(SaveAsSelFolder);
    Normal(pn_File31, menu_.ProjectName);
    showing_ = true;  // the status below is the one of the shown name
    ed_File31.SetText(menu_.ProjectName);
    showing_ = false;
    ExistingProjectStatus();
  } else if (page == &tbs_Page40) {
    std::string def = MostRecentExistingProject(menu_.ProgFolder);
    DeleteSelFolder = ExpandPathNames(ParentFolder(menu_.LastFolder.empty() ? def : menu_.LastFolder));
    ftvp_file41.SetSelectedFolder(DeleteSelFolder);
    ShowProjectPanels(DeleteSelFolder, pn_File41, pn_File42, false);
  }
}

void TFileForm::FormClose(ui::TObject*, ui::TCloseAction&) {
  if (!resultSet_) menu_.DialogResult = kDialogCancelled;
}

void TFileForm::WarnStatus(const std::string& text) { Warn(lbl_File31, text); }

void TFileForm::ExistingProjectStatus() {
  std::string name = ed_File31.Text();
  std::string target = pfs::JoinPath(StripBackslash(SaveAsSelFolder), name);
  if (pfs::IsSafeFileName(name) && IsProjectFolder(target)) {
    WarnStatus("すでに物件が存在しています。（ " + txt::CutBytes(ReadFirstLine(NameFileOf(target)), 16) + " ）");
  } else {
    Normal(lbl_File31, "", gfx::clBtnFace);
  }
}

void TFileForm::ftvp_file11Change(ui::TObject*, const std::string& Path) {
  OpenSelFolder = Path;
  ftvp_file11.SetSelectedFolder(Path);
  ShowProjectPanels(Path, pn_File11, pn_File12, true);
}

void TFileForm::ftvp_file21Change(ui::TObject*, const std::string& Path) {
  SaveSelFolder = Path;
  ftvp_file21.SetSelectedFolder(Path);
}

void TFileForm::ftvp_file31Change(ui::TObject*, const std::string& Path) {
  SaveAsSelFolder = Path;
  ftvp_file31.SetSelectedFolder(Path);
  if (ed_File31.Text().empty()) {
    Beep();
    WarnStatus(kNameMissing);
  } else if (IsProjectFolder(Path)) {
    Beep();
    WarnStatus("このフォルダーには保存できません");
  } else {
    ExistingProjectStatus();
  }
}

void TFileForm::ftvp_file41Change(ui::TObject*, const std::string& Path) {
  DeleteSelFolder = Path;
  ftvp_file41.SetSelectedFolder(Path);
  ShowProjectPanels(Path, pn_File41, pn_File42, true);
}

void TFileForm::ed_File31KeyUp(ui::TObject*, int&, ui::TShiftState) {
  if (ed_File31.Text().empty()) {
    Beep();
    WarnStatus(kNameMissing);
    return;
  }
  ExistingProjectStatus();
}

void TFileForm::bt_File11Click(ui::TObject*) {
  std::string f = StripBackslash(OpenSelFolder);
  if (IsWorkFolderName(LastComponent(f))) {
    Beep();
    ErrorBox("このフォルダーは使用できません。\r\r");
    return;
  }
  if (!IsProjectFolder(f)) {
    Beep();
    ErrorBox("この場所には物件が存在しません。\r\r");
    return;
  }
  // Another running copy's work copy is neither taken over nor copied over.
  TWorkFolderLock claim;
  if (!ClaimOrTell(menu_, f, claim, kOpenInUse)) return;
  if (OnDiscardWorkCopy) OnDiscardWorkCopy();
  if (HasUnfinishedWorkCopy(f)) {
    Beep();
    if (ui::MessageDlg("この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。",
                       ui::mtWarning, ui::mbYesNo) == ui::mrYes) {
      SetFolderFieldsFor(menu_, f, claim);
      TookUnfinishedCopy = true;
      Finish(kDialogDone);
      return;
    }
  }
  Hide();
  RepaintMainWindow();
  SetFolderFieldsFor(menu_, f, claim);
  std::int32_t result;
  if (TransferProjectToWork(menu_)) {
    menu_.ProjectName = pn_File11.Caption();
    if (history_) history_->AddEntry(ExpandPathNames(menu_.ProjectFolder));
    menu_.LastFolder = menu_.ProjectFolder;
    result = kDialogDone;
  } else {
    menu_.ProjectName.clear();
    result = kDialogFailed;
    Beep();
    ErrorBox(std::string("ワークファイルの作成に失敗しました。\r\r") + kDriveHint);
  }
  ReshowAfterTransfer();
  Finish(result);
}

void TFileForm::bt_File12Click(ui::TObject*) { Finish(kDialogCancelled); }
void TFileForm::bt_File22Click(ui::TObject*) { Finish(kDialogCancelled); }
void TFileForm::bt_File32Click(ui::TObject*) { Finish(kDialogCancelled); }

bool TFileForm::Bukken_Write(const std::string& folder) {
  std::string d = StripBackslash(folder) + "/";
  std::string header = ShortPathName(d + "Bukken.vrn");
  if (pfs::FileExists(header)) Bukken = pfs::ReadBlockFile<TBukkenRec>(header);
  bool written = pfs::WriteFile(ShortPathName(d + kProjectNameFile), Bukken.Build.str() + "\r\n");
  for (const char* lock : {"Paradox.lck", "Pdoxusrs.lck"})
    if (pfs::FileExists(d + lock)) pfs::DeleteFile(d + lock);
  return written;
}

// A damaged header must not leave the dialog hidden half-way through a save.
bool TFileForm::WriteNameFile(const std::string& folder) {
  try {
    return Bukken_Write(folder);
  } catch (const pfs::RecordFileError& e) {
    Beep();
    ErrorBox(e.what());
    return false;
  }
}

bool TFileForm::WorkCopyMissing() {
  if (pfs::DirectoryExists(menu_.WorkFolder)) return false;
  Beep();
  ErrorBox(SaveFailedMessage(menu_.WorkFolder));
  Finish(kDialogFailed);
  return true;
}

bool TFileForm::TransferToStore(bool compressed) {
  Hide();
  RepaintMainWindow();
  pfs::ClearWriteError();
  bool ok = WriteNameFile(menu_.WorkFolder);
  if (ok) {
    ok = compressed ? ArchiveTransfer(menu_.WorkFolder, menu_.StoreFolder, kArchiveCompress)
                    : MirrorFolder(menu_.WorkFolder, menu_.StoreFolder, kMirrorSave);
  }
  ReshowAfterTransfer();
  if (!ok) {
    Beep();
    ErrorBox(SaveFailedMessage(menu_.WorkFolder));
  }
  return ok;
}

void TFileForm::SaveTo(bool compressed) {
  if (WorkCopyMissing()) return;
  // The store folder may be a project that another copy opened after this
  // one saved it there: its files are that copy's now. One that is gone
  // (deleted, moved away) is made and held again before the save writes.
  TWorkFolderLock claim;
  bool made = false;
  if (!ClaimOrTell(menu_, menu_.StoreFolder, claim, kSaveInUse, &made)) return;
  const bool ok = TransferToStore(compressed);
  if (ok) KeepStoreFolderHeld(menu_, claim);
  else if (made) pfs::RemoveFolder(menu_.StoreFolder);
  Finish(ok ? kDialogDone : kDialogFailed);
}

void TFileForm::bt_File21Click(ui::TObject*) { SaveTo(false); }
void TFileForm::bt_File23Click(ui::TObject*) { SaveTo(true); }

void TFileForm::SaveAs(bool compressed) {
  if (WorkCopyMissing()) return;
  std::string g = StripBackslash(SaveAsSelFolder);
  std::string n = ed_File31.Text();
  if (n.empty()) {
    Beep();
    WarnStatus(kNameMissing);
    return;
  }
  // A typed name becomes one folder name: no separators, no "..".
  if (IsWorkFolderName(n) || !pfs::IsSafeFileName(n)) {
    Beep();
    ErrorBox("このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。");
    return;
  }
  // A name the file system cannot hold would fail the save as a full drive
  // does, and leave the project's folder fields on a folder that cannot be.
  if (!pfs::FitsOneFileName(n)) {
    Beep();
    ErrorBox(FileNameLengthMessage("フォルダー名称", ""));
    return;
  }
  if (IsProjectFolder(g)) {
    Beep();
    ErrorBox("このフォルダーは物件フォルダーです。\r\r物件フォルダーには保存できません。\r\r他のフォルダーを指定して下さい。");
    return;
  }
  std::string target = g + "/" + n;
  // A project another copy has open or saves into is never written over, nor
  // asked about. A folder that does not exist yet is made and held here, so
  // that of two copies that save under one new name at once one saves and
  // the other is told; held from here on, no other copy opens or saves over
  // it while this copy works on it.
  TWorkFolderLock claim;
  bool made = false;
  if (!ClaimOrTell(menu_, target, claim, kSaveAsInUse, &made)) return;
  // A folder made for a save that does not happen goes again.
  auto giveUp = [&] {
    if (made) pfs::RemoveFolder(target);
  };
  if (IsProjectFolder(target)) {
    Beep();
    std::string question = compressed ? "この物件はすでに存在しています。\r\r上書きしますか。上書きすると以前のデータは削除されます。"
                                       : "この物件はすでに存在しています。\r\r上書きしますか。\r\r上書きすると以前のデータは削除されます。";
    if (ui::MessageDlg(question, ui::mtWarning, ui::mbYesNo) == ui::mrNo) return giveUp();
  } else if (!NormalFiles(target).empty()) {
    // The save makes the folder hold exactly the project's files: files of
    // a folder that is not a project would be deleted without a word.
    Beep();
    if (ui::MessageDlg("このフォルダーにはすでにファイルが存在しています。\r\r上書きしますか。\r\r"
                       "上書きすると以前のデータは削除されます。",
                       ui::mtWarning, ui::mbYesNo) == ui::mrNo)
      return giveUp();
  }
  // A save that fails leaves the project where it was: the copy goes on
  // saving into the folder it held, never into the failed target.
  const std::string projectBefore = menu_.ProjectFolder, storeBefore = menu_.StoreFolder;
  menu_.ProjectFolder = target;
  menu_.StoreFolder = target;
  const bool ok = TransferToStore(compressed);
  if (ok) {
    KeepStoreFolderHeld(menu_, claim);
    if (history_) history_->AddEntry(ExpandPathNames(menu_.ProjectFolder));
    menu_.LastFolder = menu_.ProjectFolder;
  } else {
    menu_.ProjectFolder = projectBefore;
    menu_.StoreFolder = storeBefore;
    giveUp();
  }
  Finish(ok ? kDialogDone : kDialogFailed);
}

void TFileForm::bt_File31Click(ui::TObject*) { SaveAs(false); }
void TFileForm::bt_File33Click(ui::TObject*) { SaveAs(true); }

void TFileForm::bt_File41Click(ui::TObject*) {
  std::string f = StripBackslash(DeleteSelFolder);
  if (IsWorkFolderName(LastComponent(f))) {
    Beep();
    ErrorBox("このフォルダーは削除できません。\r\r");
    return;
  }
  if (!IsProjectFolder(f)) {
    Beep();
    ErrorBox("この場所には物件が存在しません。\r\r");
    return;
  }
  std::string name = ReadFirstLine(NameFileOf(f));
  std::string work = ExpandPathNames(f + "/" + kWorkFolderName);
  bool isOpen = !menu_.WorkFolder.empty() && work == ExpandPathNames(StripBackslash(menu_.WorkFolder));
  if (isOpen) {
    Beep();
    ui::MessageDlg("この物件は、現在編集中です。\r\rこの物件は、削除できません。", ui::mtWarning, ui::mbOK);
    return;
  }
  // A project another running copy has open or saves into stays; held to
  // the end of the deletion, no copy opens or saves into it meanwhile.
  TWorkFolderLock claim;
  if (!ClaimOrTell(menu_, f, claim, "この物件は、削除できません。")) return;
  if (HasUnfinishedWorkCopy(f)) {
    Beep();
    ui::MessageDlg("この物件は前回の作業が、\r\r正常終了していません\r\rこの物件は、削除できません。", ui::mtWarning,
                   ui::mbOK);
    return;
  }
  Beep();
  if (ui::MessageDlg("[ " + name + " ]\r\r上記の、物件を削除します。\r\rこの物件を削除してよろしいですか。",
                     ui::mtWarning, ui::mbYesNo) == ui::mrNo)
    return;
  DeleteSelFolder = ParentFolder(f);
  ftvp_file41.SetSelectedFolder(DeleteSelFolder);
  DeleteProjectFolder(f);
  Warn(pn_File41, kNoProject);
  Normal(pn_File42, LastComponent(f));
}

void TFileForm::ftvp_File41Click(ui::TObject*) {}

}  // namespace vorn
