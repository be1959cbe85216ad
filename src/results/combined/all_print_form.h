#pragma once
// The combined print dialog (異物件統合印刷): a folder tree on the left, where
// the estimator picks calculated project folders, and a grid of up to 20
// projects on the right; "印刷実行" prints their totals added together. The
// run and its pages are plain code (combined_run.h); this window fills the
// grid and hands its rows over. Nothing of the dialog is stored: every opening
// starts with an empty grid, and no project file, registry value or field of
// the main window is changed. "集計表印刷" prints the same projects from their
// result tables instead: it merges them into the combined tables of the
// table folder, a folder of this copy's own (merge_tables.h), and prints the
// combined table pages; it is enabled while a project is chosen.
//
// Folder texts of the grid end in "/" (the saved project) or "/Tmp/" (its
// unfinished work copy). A double click in the tree only chooses the folder.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"
#include "results/combined/combined_projects.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/merge_tables.h"

namespace vorn {

// What the dialog takes of the main window's folder fields.
struct TAllPrintFolders {
  std::string LastFolder;                     // last opened project; may be empty
  std::string ProjectNameFile = "物件名.Txt";  // the name file of every project folder
  std::string TableFolder;                    // the combined tables (CombinedTableFolder of the work folder)
};

// The text without one trailing separator (only the last byte is tested).
std::string Dir_Cnv(const std::string& text);

// Draws one cell of the project grid on any canvas: headings (row 0 or
// column 0) filled and centred one size above the size that fits; data
// cells with a text filled and drawn left-aligned 2 pixels lower; empty data
// cells not at all.
void DrawAllPrintCell(platform::gfx::TCanvas& canvas, int col, int row, const platform::gfx::TRect& rect,
                      const std::string& text);

class Tfm_All_Print_Form : public platform::ui::TForm {
 public:
  Tfm_All_Print_Form(platform::ui::TForm* owner, const TAllPrintFolders& folders);

  platform::ui::TPanel pn_File10;  // left panel
  platform::ui::TLabel lbl_File30;
  platform::ui::TFolderTree ftvp_file11;
  platform::ui::TGroupBox grp_File10;
  platform::ui::TLabel lbl_File11;  // status
  platform::ui::TLabel lbl_File12;
  platform::ui::TPanel pn_File11;   // project name
  platform::ui::TLabel lbl_File13;
  platform::ui::TPanel pn_File12;   // folder name
  platform::ui::TButton bt_File31;  // 物件決定
  platform::ui::TButton bt_File32;  // 物件取消
  platform::ui::TButton bt_File33;  // ｷｬﾝｾﾙ
  platform::ui::TButton bt_File34;  // ﾌﾟﾘﾝﾀｰ設定
  // Declared in the order Tab visits them: 集計表印刷 stands between the two.
  platform::ui::TButton bt_File36;  // 集計表印刷
  platform::ui::TButton bt_File35;  // 印刷実行
  platform::ui::TStringGrid sgr_Prt_21;
  // The combined pages and tables are laid out on landscape sheets.
  platform::ui::TPrintDialog PrinterSetupDialog1{platform::ui::TPrintOrientationOffer::LandscapeOnly};

  // The folder chosen in the tree; the one "物件決定" adds.
  std::string AllPrintFolder;
  // Left offset of the combined table pages; the combined print does not read it.
  int PrtLeftOffset = 0;

  void FormCreate();
  void FormResize(platform::ui::TObject* Sender);
  void ftvp_file11Click(platform::ui::TObject* Sender, const std::string& Path);
  void bt_File31Click(platform::ui::TObject* Sender);
  void bt_File32Click(platform::ui::TObject* Sender);
  void bt_File33Click(platform::ui::TObject* Sender);
  void bt_File34Click(platform::ui::TObject* Sender);
  void bt_File35Click(platform::ui::TObject* Sender);
  // The combined table print of the chosen projects: the merge (refusing a
  // project without result tables or with another rebar output unit, with
  // the progress window), the print dialog, then Lvl_All_Print.
  void bt_File36Click(platform::ui::TObject* Sender);
  void sgr_Prt_21DrawCell(platform::ui::TObject* Sender, int ACol, int ARow, platform::ui::TRect Rect,
                          unsigned State);
  // Refreshes the name and folder panels and the status for AllPrintFolder
  // without changing it or the tree's choice.
  void ftvp_File11Change(platform::ui::TObject* Sender);
  // The row the selection moves to after an addition: the first with both
  // columns empty, row 1 when all 20 are filled.
  int sgr_Prt_21_NextRow();
  // Whether another row than the selected one holds exactly this folder text.
  bool Directory_Check(const std::string& folderText);
  // Grid rows 1..20 as the run takes them.
  std::vector<TAllPrintRow> GridRows() const;

  // The combined table print's tables and their merge (results/tables),
  // which "集計表印刷" starts. Lvl_All_Merge merges the grid's projects into
  // fresh combined tables in the table folder; the others are its steps.
  TMergeTables MergeTables;
  bool Lvl_All_Merge();
  bool TmpOpenTables();
  bool DataOpenTables(const std::string& projectFolder);
  void CheckTables(const std::string& folder);
  void TmpCloseTables();
  void DataCloseTables();
  bool PrtData_TmpCopy(const std::string& projectFolder);
  bool PrtData_TmpDelete(const std::string& projectFolder);
  void Name_DataSyukei();
  void Name_Data_Sort();
  void Lvl2_DataSyukei();
  void Print_NameMove(bool first, TPrtBukkenListRec& list);
  void Print_DataMove(bool& first, TAllLvl4PageData& data);
  // The combined table pages of the merged tables as one job on the result
  // printer, PrtLeftOffset from the left; an error ends the job and the
  // tables and is passed on. False when the tables could not be opened.
  bool Lvl_All_Print();

 private:
  // Shows the project of the folder in the panels and the status.
  void ShowFolder(const std::string& folder);
  // "集計表印刷" is enabled while a grid row holds a project.
  void UpdateTablePrintButton();
  // True, after telling the user, when a chosen row names the work folder of
  // another running copy (its project was opened there since the row was
  // chosen): neither print merges another copy's live work.
  bool RefuseAnotherCopysWork();
  // Widens the window, as far as the screen's free area allows, until the
  // folder column shows the folder text whole; the window stays on the screen.
  void WidenForFolder(const std::string& folderText);
  // Runs a print on the result printer; an error ends it with a message.
  template <class Print>
  void PrintReport(Print print);
  TAllPrintFolders folders_;
  std::unique_ptr<TMergeMessages> mergeMessages_;
  std::string unreadableShown_;  // the name file last told as unreadable
};

}  // namespace vorn
