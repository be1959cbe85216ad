/*
 * Runs the dialog in which the user gathers projects in a grid and prints them together. The
 * folder tree sets AllPrintFolder, the choose button checks that folder and writes its name and
 * path into the selected row, and GridRows hands the rows to whichever print is started. One print
 * goes through RunAllPrint; the other first merges the projects with MergeTables and then prints
 * the merged tables. Both refuse to start while a row names a work folder that another running
 * copy holds, and the merge reports back through TMergeBoxes.
 */
#include "results/combined/all_print_form.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "app/fit_font_size.h"
#include "app/msg_window.h"
#include "app/path_routines.h"
#include "app/text_routines.h"
#include "app/text_width.h"
#include "app/work_folder_lock.h"
#include "platform/fs/files.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"
#include "results/combined/combined_run.h"
#include "platform/fs/paths.h"
#include "results/pages/report_printer.h"
#include "results/tables/all_print_job.h"
#include "results/tables/level_merge.h"
#include "results/tables/merge_run.h"
#include "results/tables/name_merge.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

namespace {

// Row 0 holds the headings, so the project rows are 1 to kAllPrintRowCount.
constexpr int kGridRows = kAllPrintRowCount + 1;
const char* const kNoProjectData = "物件データが存在しません。";
// The ends of the messages when a chosen project's work copy is another
// running copy's work folder: when it is chosen, and when a row that names
// it is printed.
const char* const kSavedProjectTaken = "作業中のデータは統合できません。\r\r保存されている物件を選択します。";
const char* const kWorkNotMerged = "作業中のデータは統合できません。\r\r物件フォルダーを選択し直して下さい。";

// A name file that exists but cannot be read.
struct TNameFileError {
  std::string Path;
};

// The first line of a name file, without its line end.
std::string FirstLine(const std::string& path) {
  const std::optional<std::string> bytes = pfs::ReadFile(path);
  // The folder display and the choose button catch this type, tell the user and leave the grid as
  // it was.
  if (!bytes) throw TNameFileError{path};
  // Stops at CR or LF, whichever comes first; a file without either is taken whole, and an empty
  // file gives an empty name.
  const std::size_t end = bytes->find_first_of("\r\n");
  return end == std::string::npos ? *bytes : bytes->substr(0, end);
}

void ShowNameFileError(const TNameFileError& e) {
  platform::shell::Beep();
  ui::MessageDlg("ファイル「" + e.Path + "」を読み込めません。", ui::mtError, ui::mbOK);
}

// The part after the last separator (Shift-JIS trail bytes skipped); empty without one.
std::string FolderName(const std::string& folder) {
  const int at = Str_LastPos('/', folder);
  // Str_LastPos counts from 1, so the position is also the offset just after the separator: in
  // C:/A/B it is 5, and substr(5) is B.
  return at > 0 ? folder.substr(static_cast<std::size_t>(at)) : std::string();
}

// Whether the folder is named "TMP" in any letter case.
bool IsTmpName(const std::string& name) {
  if (name.size() != 3) return false;
  const char upper[3] = {'T', 'M', 'P'};
  // Clearing bit 0x20 turns t (0x74) into T (0x54), so just the two cases of each letter match.
  for (int i = 0; i < 3; ++i)
    if ((name[i] & ~0x20) != upper[i]) return false;
  return true;
}

void Refuse(const std::string& text, ui::TMsgDlgType type) {
  platform::shell::Beep();
  ui::MessageDlg(text, type, ui::mbOK);
}

// The merge's messages as the dialog shows them.
// The progress window goes before a box: a box would take its activation.
class TMergeBoxes : public TMergeMessages {
 public:
  void TableError(const std::string& text) override {
    CloseMsgWindow();
    ui::MessageDlg(text, ui::mtError, ui::mbYes);
  }
  void Error(const std::string& text) override {
    CloseMsgWindow();
    Refuse(text, ui::mtError);
  }
  void Warn(const std::string& text) override {
    CloseMsgWindow();
    Refuse(text, ui::mtWarning);
  }
  // The archiver of a saved project may have closed the window meanwhile.
  void Progress(int done, int total) override {
    // total is used just when the window opens, and a window closed for a message comes back here
    // with the next progress report.
    if (!MsgWindow) OpenMsgWindow("集 計 中 で す", true, total);
    ShowMsgWindowProgress(done);
  }
};

// The run's messages as the dialog shows them.
class TBoxMessages : public TAllPrintMessages {
 public:
  void Warn(const std::string& text) override { Refuse(text, ui::mtWarning); }
  void Tell(const std::string& text) override { ui::ShowMessage(text); }
};

// The client width at which the grid's name column, four elevenths of the
// grid, shows the longest name a project header takes (40 bytes: twenty
// full-width characters) whole in the window's font. The columns keep their
// proportions, so the folder column grows with it; never narrower than the
// width that leaves that column room for a project's path.
int ClientWidthForNames(const gfx::TFont& font, int leftPanel) {
  const int column = LongestProjectNameWidth(font) + 6;  // the cell's margins
  // Rounded up so that four parts hold the column: 246 pixels give w = 62, four parts are 248, and
  // with a left panel of 289 the client width is 289 + 682 = 971.
  const int w = (column + 3) / 4;
  return std::max(720, leftPanel + 11 * w);
}

}  // namespace

std::string Dir_Cnv(const std::string& text) {
  // Takes off one trailing separator, so that appending "/" or taking the last folder name works
  // for paths with and without it.
  if (!text.empty() && text.back() == '/') return text.substr(0, text.size() - 1);
  return text;
}

void DrawAllPrintCell(gfx::TCanvas& canvas, int col, int row, const gfx::TRect& rect, const std::string& text) {
  if (row == 0 || col == 0) {
    canvas.FillRect(rect);
    const int size = FitFontSize(canvas, rect.Left, rect.Top, rect.Right, rect.Bottom, text);
    canvas.Font.SetSize(size + 1);
    canvas.DrawText(text, rect, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
    return;
  }
  if (text.empty()) return;
  canvas.FillRect(rect);
  const gfx::TRect lower = gfx::Rect(rect.Left, rect.Top + 2, rect.Right, rect.Bottom);
  canvas.DrawText(text, lower, gfx::DT_SINGLELINE | gfx::DT_LEFT | gfx::DT_VCENTER);
}

Tfm_All_Print_Form::Tfm_All_Print_Form(ui::TForm* owner, const TAllPrintFolders& folders)
    : ui::TForm("fm_All_Print_Form", owner),
      pn_File10(this),
      lbl_File30(&pn_File10, "物件の存在する場所を指定して下さい。"),
      ftvp_file11(&pn_File10),
      grp_File10(&pn_File10, ""),
      lbl_File11(&grp_File10, ""),
      lbl_File12(&grp_File10, "物件名"),
      pn_File11(&grp_File10),
      lbl_File13(&grp_File10, "ﾌｫﾙﾀﾞｰ名　（指定したﾌｫﾙﾀﾞｰの中に作成します。）"),
      pn_File12(&grp_File10),
      bt_File31(&grp_File10, "物件決定"),
      bt_File32(&grp_File10, "物件取消"),
      bt_File33(&grp_File10, "ｷｬﾝｾﾙ"),
      bt_File34(&grp_File10, "ﾌﾟﾘﾝﾀｰ設定"),
      bt_File36(&grp_File10, "集計表印刷"),
      bt_File35(&grp_File10, "印刷実行"),
      sgr_Prt_21(this),
      folders_(folders),
      mergeMessages_(std::make_unique<TMergeBoxes>()) {
  MergeTables.TableFolder = folders_.TableFolder;
  // MergeTables gets a bare pointer; the form owns the object through mergeMessages_ and must keep
  // it as long as MergeTables is used.
  MergeTables.Messages = mergeMessages_.get();
  Position = ui::poScreenCenter;
  SetFontName("ＭＳ Ｐゴシック");
  SetFontSize(9);
  constexpr int kLeftPanel = 289;
  // The width is measured with the form's font, so name and size are set first.
  SetClientSize(ClientWidthForNames(Font(), kLeftPanel), 387);

  pn_File10.SetAlign(ui::alLeft);
  pn_File10.SetWidth(kLeftPanel);
  pn_File10.SetBevelOuter(ui::TPanel::bvNone);
  lbl_File30.SetAlign(ui::alTop);
  lbl_File30.SetHeight(18);
  grp_File10.SetAlign(ui::alBottom);
  grp_File10.SetHeight(186);
  ftvp_file11.SetAlign(ui::alClient);
  sgr_Prt_21.SetAlign(ui::alClient);

  lbl_File11.SetBounds(8, 16, 273, 18);
  lbl_File11.SetAlignment(ui::taCenter);
  lbl_File11.SetTransparent(false);
  lbl_File12.SetBounds(12, 38, 100, 16);
  pn_File11.SetBounds(12, 54, 264, 20);
  lbl_File13.SetBounds(12, 80, 264, 16);
  pn_File12.SetBounds(12, 96, 264, 20);
  for (ui::TPanel* p : {&pn_File11, &pn_File12}) {
    p->SetBevelOuter(ui::TPanel::bvLowered);
    p->SetAlignment(ui::taLeftJustify);
    p->SetColor(gfx::clWindow);
  }
  bt_File31.SetBounds(12, 124, 75, 23);
  bt_File32.SetBounds(106, 124, 75, 23);
  bt_File33.SetBounds(201, 124, 75, 23);
  bt_File34.SetBounds(12, 153, 75, 23);
  bt_File35.SetBounds(201, 153, 75, 23);
  bt_File36.SetBounds(106, 153, 75, 23);

  const std::pair<ui::TControl*, const char*> names[] = {
      {&pn_File10, "pn_File10"},   {&lbl_File30, "lbl_File30"}, {&ftvp_file11, "ftvp_file11"},
      {&grp_File10, "grp_File10"}, {&lbl_File11, "lbl_File11"}, {&lbl_File12, "lbl_File12"},
      {&pn_File11, "pn_File11"},   {&lbl_File13, "lbl_File13"}, {&pn_File12, "pn_File12"},
      {&bt_File31, "bt_File31"},   {&bt_File32, "bt_File32"},   {&bt_File33, "bt_File33"},
      {&bt_File34, "bt_File34"},   {&bt_File35, "bt_File35"},   {&bt_File36, "bt_File36"},
      {&sgr_Prt_21, "sgr_Prt_21"}};
  for (const auto& [control, name] : names) control->Name = name;

  // One handler serves all three notifications, so it must give the same result when run several
  // times for one folder.
  auto tree = [this](ui::TObject* s, const std::string& p) { ftvp_file11Click(s, p); };
  ftvp_file11.OnFolderChange = tree;
  ftvp_file11.OnFolderClick = tree;
  ftvp_file11.OnFolderDblClick = tree;
  bt_File31.OnClick = [this](ui::TObject* s) { bt_File31Click(s); };
  bt_File32.OnClick = [this](ui::TObject* s) { bt_File32Click(s); };
  bt_File33.OnClick = [this](ui::TObject* s) { bt_File33Click(s); };
  bt_File34.OnClick = [this](ui::TObject* s) { bt_File34Click(s); };
  bt_File35.OnClick = [this](ui::TObject* s) { bt_File35Click(s); };
  bt_File36.OnClick = [this](ui::TObject* s) { bt_File36Click(s); };
  sgr_Prt_21.OnDrawCell = [this](ui::TObject* s, int c, int r, ui::TRect rc, unsigned st) {
    sgr_Prt_21DrawCell(s, c, r, rc, st);
  };
  sgr_Prt_21.OnResize = [this](ui::TObject* s) { FormResize(s); };
  OnResize = [this](ui::TObject* s) { FormResize(s); };
  // Comes last because it takes column widths from the laid-out grid and shows the start folder
  // through the controls set up above.
  FormCreate();
}

void Tfm_All_Print_Form::FormCreate() {
  sgr_Prt_21.SetColCount(3);
  sgr_Prt_21.SetRowCount(kGridRows);
  sgr_Prt_21.SetFixedCols(1);
  sgr_Prt_21.SetFixedRows(1);
  sgr_Prt_21.SetOptions(ui::kDefaultGridOptions | ui::goColSizing | ui::goRowSelect);
  sgr_Prt_21.SetCells(1, 0, "物件名");
  sgr_Prt_21.SetCells(2, 0, "フォルダー名");
  for (int r = 1; r < kGridRows; ++r) sgr_Prt_21.SetCells(0, r, Str_ZeroFill(3, r));
  FormResize(this);
  UpdateTablePrintButton();
  PrtLeftOffset = 200;
  // Without a last folder the most recent project that exists is taken; when there is none either,
  // no folder is selected here and the name captions are not filled yet.
  const std::string start = folders_.LastFolder.empty() ? MostRecentExistingProject("") : folders_.LastFolder;
  AllPrintFolder = start.empty() ? std::string() : ExpandPathNames(start);
  if (AllPrintFolder.empty()) return;
  ftvp_file11.SetSelectedFolder(AllPrintFolder);
  ftvp_File11Change(this);
}

void Tfm_All_Print_Form::FormResize(ui::TObject*) {
  // The three columns take 1, 4 and 5 of eleven parts, leaving one part free: 440 pixels give 40,
  // 160 and 200. ClientWidthForNames and WidenForFolder rely on these shares.
  const int w = sgr_Prt_21.Width() / 11;
  sgr_Prt_21.SetColWidths(0, w);
  sgr_Prt_21.SetColWidths(1, 4 * w);
  sgr_Prt_21.SetColWidths(2, 5 * w);
}

void Tfm_All_Print_Form::ShowFolder(const std::string& folder) {
  const std::string f = Dir_Cnv(folder);
  const std::string nameFile = f + "/" + folders_.ProjectNameFile;
  std::string name;
  const bool project = pfs::FileExists(nameFile);
  if (project) name = FirstLine(nameFile);  // throws before anything changed
  pn_File12.SetCaption(FolderName(f));
  pn_File11.SetCaption(name);
  if (project) {
    lbl_File11.SetCaption("");
    lbl_File11.SetColor(gfx::clBtnFace);
    lbl_File11.SetFontColor(gfx::clWindowText);
  } else {
    lbl_File11.SetCaption(kNoProjectData);
    lbl_File11.SetColor(gfx::clRed);
    lbl_File11.SetFontColor(gfx::clWhite);
  }
}

void Tfm_All_Print_Form::ftvp_file11Click(ui::TObject* Sender, const std::string& Path) {
  AllPrintFolder = Path;
  ftvp_file11.SetSelectedFolder(Path);
  ftvp_File11Change(Sender);
}

void Tfm_All_Print_Form::ftvp_File11Change(ui::TObject*) {
  try {
    ShowFolder(AllPrintFolder);
    // Once a folder has been shown, a file that could not be read before is reported afresh on the
    // next failure.
    unreadableShown_.clear();
  } catch (const TNameFileError& e) {
    // One click on a folder brings a change and a click notification: the
    // same unreadable file is told once.
    if (e.Path == unreadableShown_) return;
    unreadableShown_ = e.Path;
    ShowNameFileError(e);
  }
}

void Tfm_All_Print_Form::bt_File31Click(ui::TObject*) {
  const std::string f = Dir_Cnv(AllPrintFolder);
  const int at = Str_LastPos('/', f);
  // Work copies sit in a project's Tmp folder, which cannot be chosen directly; the way to one is
  // the question below, asked from the project folder.
  if (IsTmpName(at > 0 ? f.substr(static_cast<std::size_t>(at)) : f)) {
    Refuse("このフォルダーは使用できません。\r\r", ui::mtError);
    return;
  }
  const std::string own = f + "/" + folders_.ProjectNameFile;
  if (!pfs::FileExists(own)) {
    Refuse("この場所には物件が存在しません。\r\r", ui::mtError);
    return;
  }
  std::string name, folderText;
  try {
    const std::string work = f + "/Tmp/" + folders_.ProjectNameFile;
    // Stays false unless the user answers yes, so a work copy held elsewhere ends in the saved
    // project after its warning.
    bool useWork = false;
    if (pfs::FileExists(work) && IsWorkFolderOfAnotherCopy(f + "/Tmp")) {
      // The work copy of a project another running copy has open is that
      // copy's live work, no earlier run's: the saved project is taken.
      Refuse(WorkFolderInUseMessage(f + "/Tmp", FirstLine(own), kSavedProjectTaken), ui::mtWarning);
    } else if (pfs::FileExists(work)) {
      platform::shell::Beep();
      useWork = ui::MessageDlg("この物件は作業のデータが、存在します。\r\r作業中の物件を読込みますか。", ui::mtWarning,
                               ui::mbYesNo) == ui::mrYes;
    }
    // The name files are read inside the try, and the grid is written after it, so a failure
    // changes no row.
    name = FirstLine(useWork ? work : own);
    // The trailing separator is part of the stored text. Directory_Check compares whole texts, so
    // the saved project and its work copy count as two different choices.
    folderText = f + (useWork ? "/Tmp/" : "/");
  } catch (const TNameFileError& e) {
    ShowNameFileError(e);
    return;
  }
  if (Directory_Check(folderText)) {
    Refuse("すでにこの物件は選択済です", ui::mtWarning);
    return;
  }
  const int row = sgr_Prt_21.Row();
  sgr_Prt_21.SetCells(1, row, name);
  sgr_Prt_21.SetCells(2, row, folderText);
  WidenForFolder(folderText);
  // Must follow the two SetCells calls: the row just filled is then no longer empty, and the
  // selection moves to the first free one.
  sgr_Prt_21.SetRow(sgr_Prt_21_NextRow());
  UpdateTablePrintButton();
}

void Tfm_All_Print_Form::WidenForFolder(const std::string& folderText) {
  // The width is rounded up to whole parts below: 402 pixels need parts of 81, so the column gets
  // 405 and the grid 891.
  const int needed = TextWidthAt(sgr_Prt_21.Font(), folderText) + 6;  // the cell's margins
  if (needed <= sgr_Prt_21.ColWidths(2)) return;
  // The folder column is five elevenths of the grid (FormResize).
  const int grid = 11 * ((needed + 4) / 5);
  const ui::TRect area = ui::ScreenWorkArea();
  const int frame = Width() - ClientWidth();
  // The window grows by what the grid lacks, and the whole window, frame included, stays within
  // the work area's width.
  const int client = std::min(ClientWidth() + grid - sgr_Prt_21.Width(), area.Right - area.Left - frame);
  if (client <= ClientWidth()) return;
  SetClientSize(client, ClientHeight());
  if (Left() + Width() > area.Right) SetLeft(std::max(area.Left, area.Right - Width()));
}

int Tfm_All_Print_Form::sgr_Prt_21_NextRow() {
  // Row 0 never counts as free because its headings are filled. With no free row left the
  // selection goes to row 1, so the next choice would replace that one.
  for (int r = 0; r < kGridRows; ++r)
    if (sgr_Prt_21.Cells(1, r).empty() && sgr_Prt_21.Cells(2, r).empty()) return r;
  return 1;
}

bool Tfm_All_Print_Form::Directory_Check(const std::string& folderText) {
  // The selected row is left out because the new choice replaces it; choosing the same project
  // again there is allowed.
  const int selected = sgr_Prt_21.Row();
  for (int r = 1; r < kGridRows; ++r)
    if (r != selected && sgr_Prt_21.Cells(2, r) == folderText) return true;
  return false;
}

void Tfm_All_Print_Form::bt_File32Click(ui::TObject*) {
  const ui::TGridRect s = sgr_Prt_21.Selection();
  for (int r = s.Top; r <= s.Bottom; ++r) {
    // A selection may take in the heading row, which must stay. Emptied rows are not closed up, so
    // gaps can remain between projects.
    if (r < 1) continue;
    sgr_Prt_21.SetCells(1, r, "");
    sgr_Prt_21.SetCells(2, r, "");
  }
  UpdateTablePrintButton();
}

void Tfm_All_Print_Form::bt_File33Click(ui::TObject*) { Close(); }

void Tfm_All_Print_Form::bt_File34Click(ui::TObject*) { PrinterSetupDialog1.Execute(); }

std::vector<TAllPrintRow> Tfm_All_Print_Form::GridRows() const {
  std::vector<TAllPrintRow> rows;
  // Empty rows go along too, so list index r - 1 is grid row r; users of the list test Filled().
  for (int r = 1; r < kGridRows; ++r) rows.push_back({sgr_Prt_21.Cells(1, r), sgr_Prt_21.Cells(2, r)});
  return rows;
}

template <class Print>
void Tfm_All_Print_Form::PrintReport(Print print) {
  // One print command: one message names every file the PDF printer wrote
  // for the run, or why it stopped and from which page on nothing was printed.
  gfx::RunPrintCommand(print);
}

bool Tfm_All_Print_Form::RefuseAnotherCopysWork() {
  for (const TAllPrintRow& row : GridRows()) {
    // Asked again at each print, because another copy may have opened the folder since the row was
    // chosen. The first such row ends the check.
    if (!row.Filled() || !IsWorkFolderOfAnotherCopy(Dir_Cnv(row.Folder))) continue;
    Refuse(WorkFolderInUseMessage(Dir_Cnv(row.Folder), row.Name, kWorkNotMerged), ui::mtWarning);
    return true;
  }
  return false;
}

void Tfm_All_Print_Form::bt_File35Click(ui::TObject*) {
  if (RefuseAnotherCopysWork()) return;
  // The print dialog is a button of its own, which the user may pass by.
  ResultReportPrinter().SeekDefault();
  TBoxMessages messages;
  PrintReport([&] { RunAllPrint(GridRows(), ResultReportPrinter(), messages); });
}

void Tfm_All_Print_Form::bt_File36Click(ui::TObject*) {
  if (RefuseAnotherCopysWork()) return;
  // The merge comes before the printer dialog, so cancelling the dialog leaves the merge done and
  // just skips the print.
  bool merged = false;
  try {
    merged = Lvl_All_Merge();
  } catch (...) {
    // The progress window opened by TMergeBoxes must not outlive a failed merge; the exception
    // then goes on to the caller.
    CloseMsgWindow();
    throw;
  }
  CloseMsgWindow();
  // A refusal has told why; nothing is printed.
  if (!merged || !PrinterSetupDialog1.Execute()) return;
  PrintReport([&] { Lvl_All_Print(); });
}

void Tfm_All_Print_Form::UpdateTablePrintButton() {
  // Must be run after each change of the rows, as the choose and cancel buttons do; it disables
  // the merged-table print while no row is filled.
  bool chosen = false;
  for (const TAllPrintRow& row : GridRows()) chosen = chosen || row.Filled();
  bt_File36.SetEnabled(chosen);
}

void Tfm_All_Print_Form::sgr_Prt_21DrawCell(ui::TObject*, int ACol, int ARow, ui::TRect Rect, unsigned) {
  DrawAllPrintCell(sgr_Prt_21.Canvas(), ACol, ARow, Rect, sgr_Prt_21.Cells(ACol, ARow));
}

// These members pass the form's MergeTables to the free functions of the same name. The vorn:: is
// needed: without it the name would find the member itself.
bool Tfm_All_Print_Form::Lvl_All_Merge() { return vorn::Lvl_All_Merge(MergeTables, GridRows()); }
bool Tfm_All_Print_Form::TmpOpenTables() { return vorn::TmpOpenTables(MergeTables); }
bool Tfm_All_Print_Form::DataOpenTables(const std::string& projectFolder) {
  return vorn::DataOpenTables(MergeTables, projectFolder);
}
void Tfm_All_Print_Form::CheckTables(const std::string& folder) { vorn::CheckTables(MergeTables, folder); }
void Tfm_All_Print_Form::TmpCloseTables() { vorn::TmpCloseTables(MergeTables); }
void Tfm_All_Print_Form::DataCloseTables() { vorn::DataCloseTables(MergeTables); }
bool Tfm_All_Print_Form::PrtData_TmpCopy(const std::string& projectFolder) {
  return vorn::PrtData_TmpCopy(MergeTables, projectFolder);
}
bool Tfm_All_Print_Form::PrtData_TmpDelete(const std::string& projectFolder) {
  return vorn::PrtData_TmpDelete(MergeTables, projectFolder);
}
void Tfm_All_Print_Form::Name_DataSyukei() { vorn::Name_DataSyukei(MergeTables); }
void Tfm_All_Print_Form::Name_Data_Sort() { vorn::Name_Data_Sort(MergeTables); }
void Tfm_All_Print_Form::Lvl2_DataSyukei() { vorn::Lvl2_DataSyukei(MergeTables); }
void Tfm_All_Print_Form::Print_NameMove(bool first, TPrtBukkenListRec& list) {
  vorn::Print_NameMove(first, GridRows(), list);
}
void Tfm_All_Print_Form::Print_DataMove(bool& first, TAllLvl4PageData& data) {
  vorn::Print_DataMove(MergeTables, first, data);
}

bool Tfm_All_Print_Form::Lvl_All_Print() {
  TTblPageOptions options;
  options.PageOffset = PrtLeftOffset;
  return vorn::Lvl_All_Print(MergeTables, GridRows(), ResultReportPrinter(), options);
}

}  // namespace vorn
