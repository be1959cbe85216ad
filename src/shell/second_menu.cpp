/*
 * Runs the main menu window: it builds the menu and buttons, opens the editors on the project's
 * work folder, and switches between projects. A button that opens an editor passes through
 * ChecksPass, then RunSet, then OpenEditor, with a RunFszPass around some of them. The window
 * itself carries the folder fields, so the file dialogs change the same WorkDir and ProjectFolder
 * that the next click reads. A project change must keep its order: offer to save, discard the old
 * work copy, point the fields at the new folder, recover interrupted saves, and only then read the
 * header. The visibility of pn_MainPanel tells SaveOffer and FormCloseQuery whether there is a
 * project to ask about.
 */
#include "shell/second_menu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/display_colours.h"
#include "app/display_colours_window.h"
#include "app/input_condition_window.h"
#include "app/path_routines.h"
#include "app/program_tables.h"
#include "shell/file_form.h"
#include "shell/project_claim.h"
#include "shell/project_copy_form.h"
#include "shell/project_data.h"
#include "app/version_window.h"
#include "plan/model/composite_export.h"
#include "platform/clock/clock.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;

// Set by the constructor and cleared by the destructor, so it is null before the window exists and
// after it is gone.
TSecondMenu* SecondMenu = nullptr;

namespace {

const char* const kCaption = "躯体積算（ＶＯＲＮ）・メインメニュー";
const char* const kAllPrintCaption = "躯体積算（ＶＯＲＮ）";

void Beep() { platform::shell::Beep(); }

void ErrorBox(const std::string& text) { ui::MessageDlg(text, ui::mtError, ui::mbOK); }

// A pass keeps the event loop waiting until it ends: a caption that tells of
// it is painted at once, or it would never be seen.
void ShowPassCaption(ui::TButton& button, const std::string& caption) {
  button.SetCaption(caption);
  button.Repaint();
}

// Page choices for RunFileForm; a value other than the first three shows the delete page.
enum { kPageOpen = 10, kPageSave = 20, kPageSaveAs = 30, kPageDelete = 40 };

// The ends of the messages when another running copy holds a work folder.
const char* const kNewInUse =
    "新規作成はできません。\r\r新規作成は、そのＶＯＲＮで行うか、そのＶＯＲＮを終了してから行って下さい。";
// RefuseNewProject picks this text when the copy holds no work folder and must close, and
// kNewInUse when it can go on with its own project.
const char* const kEndsInUse = "このＶＯＲＮは終了します。\r\r作業は、起動しているＶＯＲＮで続けて下さい。";
const char* const kKeptInUse = "この作業フォルダーは削除しません。";

}  // namespace

// The menu items are references to what Items.Add and Add return, so each parent entry has to be
// initialised before the entries added to it. C++ initialises members in the order of their
// declaration in the class, not in the order of this list, so a change of that order there can
// bind an item to a parent that does not exist yet.
TSecondMenu::TSecondMenu(const std::string& progFolder)
    : ui::TForm("SecondMenu"),
      mn_Smn_100(*MainMenu1.Items.Add("ﾌｧｲﾙ(&F)")),
      mn_Smn_101(*mn_Smn_100.Add("新規作成(&N)")),
      mn_Smn_102(*mn_Smn_100.Add("開く(&O)")),
      mn_Smn_L10(*mn_Smn_100.Add("-")),
      mn_Smn_111(*mn_Smn_100.Add("履歴クリア")),
      mn_Smn_L20(*mn_Smn_100.Add("-")),
      mn_Smn_121(*mn_Smn_100.Add("上書保存(&S)")),
      mn_Smn_122(*mn_Smn_100.Add("名前を付けて保存(&A)")),
      mn_Smn_L70(*mn_Smn_100.Add("-")),
      mn_Smn_191(*mn_Smn_100.Add("終了(&X)")),
      mn_Smn_200(*MainMenu1.Items.Add("ﾃﾞｰﾀ統合")),
      mn_Smn_211(*mn_Smn_200.Add("ﾃﾞｰﾀ統合")),
      mn_Smn_300(*MainMenu1.Items.Add("異物件統合印刷")),
      mn_Smn_311(*mn_Smn_300.Add("異物件統合印刷")),
      mn_Smn_400(*MainMenu1.Items.Add("表示色変更")),
      mn_Smn_411(*mn_Smn_400.Add("表示色変更")),
      mn_Smn_700(*MainMenu1.Items.Add("MorOnNet")),
      mn_Smn_711(*mn_Smn_700.Add("MorOnNet")),
      mn_Smn_600(*MainMenu1.Items.Add("ヘルプ")),
      mn_Smn_611(*mn_Smn_600.Add("目次")),
      N1(*mn_Smn_600.Add("-")),
      mn_Smn_612(*mn_Smn_600.Add("ﾊﾞｰｼﾞｮﾝ情報")),
      pn_MainPanel(this),
      pnlFirst(&pn_MainPanel),
      pnlThird(&pn_MainPanel),
      pnlSecond(&pn_MainPanel),
      pbFirst(&pnlFirst),
      pbSecond(&pnlSecond),
      pbThird(&pnlThird),
      imgLogo(&pnlFirst),
      Label2(&pnlFirst, "ＫＱ７ZD"),
      Button1(&pnlFirst, "物件概要"),
      Button13(&pnlFirst, "通り芯"),
      Button10(&pnlFirst, "入力初期値設定"),
      Button8(&pnlFirst, "入力処理設定"),
      Button2(&pnlSecond, "伏図"),
      Button3(&pnlSecond, "リスト部"),
      Button4(&pnlSecond, "計算式"),
      Button7(&pnlSecond, "建具開口"),
      btEasyTategu(&pnlSecond, "建具一括入力"),
      Button11(&pnlSecond, "複合部材"),
      Button9(&pnlSecond, "仕様書"),
      Button5(&pnlThird, "ﾃﾞｰﾀ照合"),
      Button6(&pnlThird, "積算基準") {
  SecondMenu = this;
  // Must run before BuildMenu and BuildPanels: both read Editors() to decide which commands are
  // enabled, and an opener installed later would leave its button grey.
  InstallEditorWindows();
  SetTransferView(&transferView_);
  BuildMenu();
  BuildPanels();
  SetBorderStyle(ui::bsSingle);
  SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
  SetColor(gfx::clSilver);
  Position = ui::poScreenCenter;
  // The panels share this height: 170 for pnlFirst at the top and 171 for pnlThird at the bottom
  // leave 516 - 170 - 171 = 175 for pnlSecond, whose lower button row ends at 96 + 40 = 136.
  SetClientSize(648, 516);
  OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
  // Receives the posted request for a new project, which comes from the constructor, from a
  // history entry that is not found and from RefuseOpenedProject.
  OnMessage = [this](int msg, int, int) {
    if (msg == kNewProjectMessage) NewProjectMessage();
  };

  // Creation: folder fields, caption, no project yet, colours, then New as
  // soon as the message loop runs.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Sets ProgDir, which the colour file below is read from, so it has to come first.
  InitFolderFields(*this, progFolder);
  SetCaption(kCaption);
  pn_MainPanel.Hide();
  mn_Smn_121.SetEnabled(false);
  mn_Smn_122.SetEnabled(false);
  DisplayColours colours = ReadColorFile(ProgDir);
  PlanColor = colours.PlanColor;
  MsgColor = colours.MsgColor;
  // Posted rather than called, because New may show message boxes and may close the window,
  // neither of which belongs inside a constructor.
  PostMessage(kNewProjectMessage);
  FszExportPending = 1;

  HistoryMenu1.KeyName = "VornMenu";
  HistoryMenu1.SectionName = "HistoryFile";
  HistoryMenu1.SetTargetMenuItem(&mn_Smn_L10);
  HistoryMenu1.OnHistorySelected = [this](ui::TObject* s, const std::string& f) { HistoryMenu1HistorySelected(s, f); };
  HistoryMenu1.SetActive(true);
  HistoryMenu1.Loaded();

  // The exchange-site window lives hidden from the start to the end.
  ExchangeWindow = std::make_unique<exchange::TOV>(this);
}

TSecondMenu::~TSecondMenu() {
  // Compared first so that a second window that has taken over the global is not cut off when this
  // one goes.
  if (SecondMenu == this) SecondMenu = nullptr;
  // The transfer view is a member of this window; the pointer handed out in the constructor would
  // dangle once the members are destroyed.
  SetTransferView(nullptr);
}

void TSecondMenu::BuildMenu() {
  const std::pair<ui::TMenuItem*, const char*> names[] = {
      {&mn_Smn_100, "mn_Smn_100"}, {&mn_Smn_101, "mn_Smn_101"}, {&mn_Smn_102, "mn_Smn_102"},
      {&mn_Smn_L10, "mn_Smn_L10"}, {&mn_Smn_111, "mn_Smn_111"}, {&mn_Smn_L20, "mn_Smn_L20"},
      {&mn_Smn_121, "mn_Smn_121"}, {&mn_Smn_122, "mn_Smn_122"}, {&mn_Smn_L70, "mn_Smn_L70"},
      {&mn_Smn_191, "mn_Smn_191"}, {&mn_Smn_200, "mn_Smn_200"}, {&mn_Smn_211, "mn_Smn_211"},
      {&mn_Smn_300, "mn_Smn_300"}, {&mn_Smn_311, "mn_Smn_311"}, {&mn_Smn_400, "mn_Smn_400"},
      {&mn_Smn_411, "mn_Smn_411"}, {&mn_Smn_700, "mn_Smn_700"}, {&mn_Smn_711, "mn_Smn_711"}, {&mn_Smn_600, "mn_Smn_600"}, {&mn_Smn_611, "mn_Smn_611"},
      {&N1, "N1"},                 {&mn_Smn_612, "mn_Smn_612"}};
  for (const auto& [item, name] : names) item->Name = name;
  mn_Smn_101.SetShortCut(ui::ShortCut('N', ui::ssCtrl));
  mn_Smn_102.SetShortCut(ui::ShortCut('O', ui::ssCtrl));
  mn_Smn_121.SetShortCut(ui::ShortCut('S', ui::ssCtrl));
  mn_Smn_122.SetShortCut(ui::ShortCut('A', ui::ssCtrl));
  mn_Smn_191.SetShortCut(ui::ShortCut(ui::VK_F4, ui::ssAlt));
  mn_Smn_101.OnClick = [this](ui::TObject* s) { mn_Smn_101Click(s); };
  mn_Smn_102.OnClick = [this](ui::TObject* s) { mn_Smn_102Click(s); };
  mn_Smn_111.OnClick = [this](ui::TObject* s) { mn_Smn_111Click(s); };
  mn_Smn_121.OnClick = [this](ui::TObject* s) { mn_Smn_121Click(s); };
  mn_Smn_122.OnClick = [this](ui::TObject* s) { mn_Smn_122Click(s); };
  mn_Smn_191.OnClick = [this](ui::TObject* s) { mn_Smn_191Click(s); };
  mn_Smn_211.OnClick = [this](ui::TObject* s) { mn_Smn_211Click(s); };
  mn_Smn_311.OnClick = [this](ui::TObject* s) { mn_Smn_311Click(s); };
  mn_Smn_411.OnClick = [this](ui::TObject* s) { mn_Smn_411Click(s); };
  mn_Smn_711.OnClick = [this](ui::TObject* s) { mn_Smn_711Click(s); };
  mn_Smn_611.OnClick = [this](ui::TObject* s) { mn_Smn_611Click(s); };
  mn_Smn_612.OnClick = [this](ui::TObject* s) { mn_Smn_612Click(s); };
  // Windows of areas not built yet leave their commands disabled.
  mn_Smn_211.SetEnabled(static_cast<bool>(Editors().Tougou));
  mn_Smn_311.SetEnabled(static_cast<bool>(Editors().AllPrint));
  MainMenu1.Items.Name = "";
}

// Decides only whether the button can be pressed. The opener is not kept: each click handler looks
// it up in Editors() again, so the opener named here and the one used in the handler must be
// changed together.
void TSecondMenu::WireEditor(ui::TButton& button, const EditorOpener& opener) {
  button.SetEnabled(static_cast<bool>(opener));
}

void TSecondMenu::BuildPanels() {
  pn_MainPanel.Name = "pn_MainPanel";
  pn_MainPanel.SetAlign(ui::alClient);
  pn_MainPanel.SetBevelOuter(ui::TPanel::bvNone);
  pn_MainPanel.SetColor(gfx::clSilver);
  pnlFirst.Name = "pnlFirst";
  pnlFirst.SetAlign(ui::alTop);
  pnlFirst.SetHeight(170);
  pnlThird.Name = "pnlThird";
  pnlThird.SetAlign(ui::alBottom);
  pnlThird.SetHeight(171);
  pnlSecond.Name = "pnlSecond";
  pnlSecond.SetAlign(ui::alClient);
  for (auto [box, name] : {std::pair<ui::TPaintBox*, const char*>{&pbFirst, "pbFirst"},
                           {&pbSecond, "pbSecond"},
                           {&pbThird, "pbThird"}}) {
    box->Name = name;
    box->SetBounds(0, 0, 1, 1);
    // The paint handler draws nothing.
    box->OnPaint = [](ui::TObject*) {};
  }
  imgLogo.Name = "imgLogo";
  imgLogo.SetBounds(16, 12, 128, 128);
  imgLogo.OnPaint = [this](ui::TObject*) { PaintLogo(); };
  Label2.Name = "Label2";
  Label2.SetBounds(16, 146, 128, 18);
  Label2.SetFontSize(10);

  // Buttons are 140 by 40, and the columns at 24, 180, 336 and 492 lie 156 apart, which leaves
  // gaps of 16. The last column ends at 632 of the 648 client width.
  auto place = [](ui::TButton& b, const char* name, int left, int top) {
    b.Name = name;
    b.SetBounds(left, top, 140, 40);
  };
  place(Button1, "Button1", 180, 24);
  place(Button13, "Button13", 336, 24);
  place(Button10, "Button10", 180, 96);
  place(Button8, "Button8", 336, 96);
  place(Button2, "Button2", 24, 24);
  place(Button3, "Button3", 180, 24);
  place(Button4, "Button4", 336, 24);
  place(Button9, "Button9", 492, 24);
  place(Button7, "Button7", 24, 96);
  place(btEasyTategu, "btEasyTategu", 180, 96);
  place(Button11, "Button11", 336, 96);
  place(Button5, "Button5", 180, 64);
  place(Button6, "Button6", 336, 64);

  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  Button13.OnClick = [this](ui::TObject* s) { Button13Click(s); };
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button10.OnClick = [this](ui::TObject* s) { Button10Click(s); };
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  Button4.OnClick = [this](ui::TObject* s) { Button4Click(s); };
  Button7.OnClick = [this](ui::TObject* s) { Button7Click(s); };
  Button8.OnClick = [this](ui::TObject* s) { Button8Click(s); };
  btEasyTategu.OnClick = [this](ui::TObject* s) { btEasyTateguClick(s); };
  Button11.OnClick = [this](ui::TObject* s) { Button11Click(s); };
  Button5.OnClick = [this](ui::TObject* s) { Button5Click(s); };
  Button6.OnClick = [this](ui::TObject* s) { Button6Click(s); };
  Button9.OnClick = [this](ui::TObject* s) { Button9Click(s); };

  const EditorWindows& e = Editors();
  WireEditor(Button1, e.HeadData);
  WireEditor(Button13, e.GridLine);
  WireEditor(Button2, e.Fsz);
  WireEditor(Button10, e.MxRange);
  WireEditor(Button3, e.ListMenu);
  WireEditor(Button4, e.OptCal);
  WireEditor(Button7, e.Tategu);
  WireEditor(btEasyTategu, e.EasyTategu);
  WireEditor(Button11, e.Complex);
  WireEditor(Button5, e.CalcMenu);
  // Shares its opener with Button5; the two click handlers set DataCheckMode differently before
  // they open it.
  WireEditor(Button6, e.CalcMenu);
  WireEditor(Button9, e.Shiyo);
  // The input-processing settings window is part of this area's foundation.
  Button8.SetEnabled(true);
}

// Draws with integer fractions of the box size, so it scales with imgLogo. At 128 by 128 the
// columns stand at x = 32 and x = 96 from y = 25 to y = 102, the girder runs at y = 25 from x = 21
// to x = 106, and the footing line at y = 102 from x = 16 to x = 112.
void TSecondMenu::PaintLogo() {
  gfx::TCanvas& c = imgLogo.Canvas();
  const int w = imgLogo.Width();
  const int h = imgLogo.Height();
  c.Brush.Color = gfx::clNavy;
  c.FillRect(gfx::Rect(0, 0, w, h));
  c.Pen.Color = gfx::clWhite;
  c.Pen.Width = 6;
  // A frame of two columns and a girder on a footing line.
  c.MoveTo(w / 4, h / 5);
  // The multiplication comes before the division: h * 4 / 5 gives 102 for 128, while h / 5 * 4
  // would give 100.
  c.LineTo(w / 4, h * 4 / 5);
  c.MoveTo(w * 3 / 4, h / 5);
  c.LineTo(w * 3 / 4, h * 4 / 5);
  c.MoveTo(w / 6, h / 5);
  c.LineTo(w * 5 / 6, h / 5);
  c.MoveTo(w / 8, h * 4 / 5);
  c.LineTo(w * 7 / 8, h * 4 / 5);
}

void TSecondMenu::SetCaptionWithName() { SetCaption(std::string(kCaption) + "  （ " + ProjectName + " ）"); }

void TSecondMenu::SetCaptionWithoutName() { SetCaption(kCaption); }

// ---- editors -------------------------------------------------------------------

bool TSecondMenu::ChecksPass(std::initializer_list<EditorCheck> checks) {
  // The checks run in the order the caller lists them and stop at the first failure, so the user
  // sees one message at a time. The caller has to return on false, before it runs a converter or
  // an editor on the work folder.
  for (EditorCheck check : checks) {
    if (EditorCheckPasses(check, WorkDir)) continue;
    ui::ShowMessage(EditorCheckMessage(check));
    return false;
  }
  return true;
}

void TSecondMenu::RunSet(const ConverterSet& set) {
  // An empty set is skipped, so a project whose converters are not installed still reaches its
  // editor.
  if (set) set(WorkDir);
}

void TSecondMenu::OpenEditor(const EditorOpener& opener, const std::string& caption) {
  // The test matters for callers that are not guarded by a disabled button; calling an empty
  // std::function would throw.
  if (opener) opener(this, caption);
}

void TSecondMenu::RunFszPass(std::uint8_t autoExport, std::uint8_t autoImport) {
  // Callers pass 1, 0 for the export before an editor opens and 0, 1 for the import after
  // Button11Click's editor. Both fields keep their values after the pass, which is why
  // Button2Click sets them to 0 again before it opens the plan editor.
  FszAutoExport = autoExport;
  FszAutoImport = autoImport;
  // An installed pass window takes precedence; the windowless route below is used only when there
  // is none.
  if (Editors().FszPass) {
    OpenEditor(Editors().FszPass);
    return;
  }
  // The pass needs no plan window: its work runs on a floor model of its own,
  // showing its progress on the 複合部材 button.
  TExportHooks hooks;
  // The progress text replaces the caption of Button11 whichever button started the pass, so the
  // handlers that export for another button also put this caption back.
  hooks.FloorProgress = [this](const std::string& caption) { ShowPassCaption(Button11, caption); };
  RunFszPassWithoutWindow(WorkDir, [](const std::string& text) { ui::ShowMessage(text); }, hooks);
}

void TSecondMenu::Button1Click(ui::TObject*) {
  OpenEditor(Editors().HeadData);
  // The header editor can change the building name held in Bukken, so the name and the window
  // caption are taken from there again once the opener returns.
  ProjectName = Bukken.Build.str();
  SetCaptionWithName();
}

void TSecondMenu::Button13Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  OpenEditor(Editors().GridLine);
}

void TSecondMenu::Button2Click(ui::TObject*) {
  // The older-edition message only informs here: the plan editor converts.
  if (!EditorCheckPasses(EditorCheck::V, WorkDir)) ui::ShowMessage(EditorCheckMessage(EditorCheck::V));
  if (!ChecksPass({EditorCheck::B, EditorCheck::G})) return;
  RunSet(Editors().SetC);
  // The pass runs only when complex1.vrn exists without complexPLoc1.vrn. With both files present,
  // or with no complex1.vrn, the plan editor opens directly.
  if (!pfs::FileExists(WorkDir + "complexPLoc1.vrn") && pfs::FileExists(WorkDir + "complex1.vrn")) {
    Button2.SetFontColor(gfx::clRed);
    ShowPassCaption(Button2, "データ調整中");
    RunFszPass(1, 0);
    Button2.SetFontColor(gfx::clBlack);
    Button2.SetCaption("伏図");
    Button11.SetFontColor(gfx::clBlack);
    Button11.SetCaption("複合部材");
  }
  // Clears what RunFszPass set here or in an earlier click, so that the editor is not opened with
  // an automatic export or import still requested.
  FszAutoExport = 0;
  FszAutoImport = 0;
  OpenEditor(Editors().Fsz);
}

void TSecondMenu::Button10Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  RunSet(Editors().SetA);
  OpenEditor(Editors().MxRange);
}

void TSecondMenu::Button3Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  RunSet(Editors().SetB);
  OpenEditor(Editors().ListMenu);
}

void TSecondMenu::Button4Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B, EditorCheck::G})) return;
  RunSet(Editors().SetE);
  OpenEditor(Editors().OptCal);
}

void TSecondMenu::Button7Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  RunSet(Editors().SetC);
  OpenEditor(Editors().Tategu, "躯体積算（ＶＯＲＮ）・建具開口 （ " + ProjectName + " ）");
}

void TSecondMenu::Button8Click(ui::TObject*) {
  // Works on the program folder instead of the work folder, so no project check comes first.
  // StripBackslash is there because ProgDir carries a trailing separator.
  TInputCondition form(InpCond, StripBackslash(ProgDir), this);
  form.ShowModal();
}

void TSecondMenu::btEasyTateguClick(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  RunSet(Editors().SetB);
  OpenEditor(Editors().EasyTategu);
}

void TSecondMenu::Button11Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B, EditorCheck::G2, EditorCheck::F})) return;
  RunSet(Editors().SetC);
  // The export precedes the opening-name check and the editor, so both find its results in the
  // work folder.
  if (FszExportPending == 1) {
    Button11.SetFontColor(gfx::clRed);
    ShowPassCaption(Button11, "データ作成中");
    RunFszPass(1, 0);
    Button11.SetFontColor(gfx::clGreen);
    Button11.SetCaption("複合部材");
  }
  // The condition groups as (no checker, or checker passes) ? 1 : 0. Without an installed checker
  // the names count as valid, and the short circuit keeps the empty function from being called.
  OpeningsValid = !Editors().CheckOpeningNames || Editors().CheckOpeningNames(WorkDir) ? 1 : 0;
  if (OpeningsValid == 0) return;
  OpenEditor(Editors().Complex);
  // The return trip: after the editor has changed the parts, this pass brings them back, with
  // export off and import on.
  RunFszPass(0, 1);
}

void TSecondMenu::Button5Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  RunSet(Editors().SetC);
  // Must be set before the opener runs, as Button5 and Button6 open the same window: 1 here, 0 in
  // Button6Click.
  DataCheckMode = 1;
  OpenEditor(Editors().CalcMenu);
}

void TSecondMenu::Button6Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B, EditorCheck::S})) return;
  RunSet(Editors().SetD);
  if (FszExportPending == 1) {
    ShowPassCaption(Button6, "データ作成中");
    // The same export that Button11Click makes, needed here as well because the user can go to the
    // calculation without having opened Button11's editor.
    RunFszPass(1, 0);
    Button6.SetCaption("積算基準");
    Button11.SetCaption("複合部材");
  }
  DataCheckMode = 0;
  OpenEditor(Editors().CalcMenu);
}

void TSecondMenu::Button9Click(ui::TObject*) {
  if (!ChecksPass({EditorCheck::V, EditorCheck::B})) return;
  OpenEditor(Editors().Shiyo);
}

// ---- other menus ---------------------------------------------------------------

void TSecondMenu::mn_Smn_211Click(ui::TObject*) {
  // The header file in the work folder stands for an open project: without it there is nothing to
  // merge into.
  if (!pfs::FileExists(WorkDir + "Bukken.vrn")) {
    Beep();
    ErrorBox("まだ物件が、開かれていません。\r\r物件を開いてから実行して下さい。\r\r");
    return;
  }
  OpenEditor(Editors().Tougou);
  // The merge works on the project's files, so the initial values held in memory are read again
  // from the work folder afterwards.
  ReloadInitialValues(WorkDir);
}

void TSecondMenu::mn_Smn_311Click(ui::TObject*) { OpenEditor(Editors().AllPrint, kAllPrintCaption); }

void TSecondMenu::mn_Smn_411Click(ui::TObject*) {
  Tfm_Color_Form form(PlanColor, MsgColor, StripBackslash(ProgDir), this);
  form.SetCaption(kAllPrintCaption);
  form.ShowModal();
}

void TSecondMenu::mn_Smn_711Click(ui::TObject*) {
  // The one exchange window, created hidden at start-up: shown modeless,
  // brought to the front when it is shown already.
  ExchangeWindow->Show();
  ExchangeWindow->BringToFront();
}

void TSecondMenu::mn_Smn_611Click(ui::TObject*) {
  // The help file opens with the desktop's opener.
  std::string help = ProgDir + "Dravik.HLP";
  if (!pfs::FileExists(help)) {
    Beep();
    ErrorBox("ヘルプファイル（Dravik.HLP）が見つかりません。");
    return;
  }
  std::string error;
  std::string onDisk = platform::text::FromUtf8(pfs::OsPath(help));
  if (!platform::shell::RunProgram({"/usr/bin/xdg-open", onDisk}, ProgFolder, &error)) {
    Beep();
    ErrorBox(error);
  }
}

void TSecondMenu::mn_Smn_612Click(ui::TObject*) {
  TVersion_Form form(ProgDir, WorkDir, this);
  form.ShowModal();
}

void TSecondMenu::mn_Smn_181Click(ui::TObject*) {
  TDataCopy_Form form(*this, this);
  form.SetCaption("物件複写");
  form.ShowModal();
}

void TSecondMenu::mn_Smn_182Click(ui::TObject*) { RunFileForm("物件削除", kPageDelete); }

void TSecondMenu::mn_Smn_512Click(ui::TObject*) {
  std::string program = ProgDir + "受信.Exe";
  if (!pfs::FileExists(program)) {
    Beep();
    ErrorBox("受信ファイルが存在しません。\r\r");
    return;
  }
  platform::clock::DateTime when = platform::clock::FileModified(program).value_or(platform::clock::DateTime{});
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                when.minute, when.second);
  Beep();
  if (ui::MessageDlg(std::string(stamp) +
                         "\r\r上記の時間に受信したプログラムを\r\r実行します\r\r受信ファイルを実行するためには\r\r"
                         "ＶＯＲＮを終了しなくてはなりません\r\rＶＯＲＮを終了してよろしいですか。",
                     ui::mtWarning, ui::mbYesNo) == ui::mrNo)
    return;
  mn_Smn_191Click(this);
  if (CloseAccepted == 1) {
    // Started as an argument vector: no shell sees the folder names.
    platform::shell::RunProgram({program, "-c", ProgDir}, ProgFolder);
  } else {
    Beep();
    ui::MessageDlg("受信ファイルの実行を中止します\r\r", ui::mtWarning, ui::mbOK);
  }
}

// ---- project commands ----------------------------------------------------------

std::int32_t TSecondMenu::RunFileForm(const std::string& caption, int page) {
  TFileForm form(*this, &HistoryMenu1, this);
  // The dialog asks for the discard through this callback, so the work copy is given up at the
  // moment the dialog decides and not when it opens.
  form.SetCaption(caption);
  form.OnDiscardWorkCopy = [this] { DiscardWorkCopy(); };
  switch (page) {
    case kPageOpen: form.ShowPage(form.tbs_Page10); break;
    case kPageSave: form.ShowPage(form.tbs_Page20); break;
    case kPageSaveAs: form.ShowPage(form.tbs_Page30); break;
    default: form.ShowPage(form.tbs_Page40); break;
  }
  form.ShowModal();
  // The dialog was given this window's folder fields and leaves its outcome in DialogResult; the
  // value is valid only after ShowModal has returned.
  return DialogResult;
}

std::int32_t TSecondMenu::RunSaveDialog() {
  // A new project has ProgFolder as its ProjectFolder, because mn_Smn_101Click points the fields
  // there. It has no folder of its own to overwrite, so it goes to the save-as page.
  if (ProjectFolder != ProgFolder) return RunFileForm("上書き保存", kPageSave);
  return RunFileForm("物件に名前を付けて保存", kPageSaveAs);
}

bool TSecondMenu::SaveOffer(bool exiting) {
  // True means that the caller may go on and discard the work copy. The panel is tested first:
  // while it is hidden no project is open, and the work folder is not compared at all.
  if (!pn_MainPanel.Visible() || IsWorkUnchanged(*this)) return true;
  const char* second =
      exiting ? "データを保存せずにプログラムを終了します。\r\rこのまま終了すると、現在変更中のデータは削除されます。\r\r"
                "データを保存せずに､ プログラムを終了しますか。\r\r"
              : "データを保存せずに他の物件を読み込みます。\r\rこのまま他の物件を読み込むと、現在変更中のデータは削除されます。"
                "\r\rデータを保存せずに､ 他の物件を読み込ますか。\r\r";
  // Answering No to saving leads to a second question that confirms the loss. Yes there goes on
  // without saving, Cancel stops the caller, and No returns to the first question, so changes are
  // not dropped by a single answer.
  while (true) {
    Beep();
    if (ui::MessageDlg("現在のデータを保存しますか。\r\r", ui::mtWarning, ui::mbYesNo) == ui::mrYes)
      return RunSaveDialog() == kDialogDone;
    Beep();
    ui::TModalResult answer = ui::MessageDlg(second, ui::mtWarning, ui::mbYesNoCancel);
    if (answer == ui::mrYes) return true;
    if (answer == ui::mrCancel) return false;
  }
}

// A save that an earlier run did not finish was rolled forward or back by
// the recovery: the user learns which state the project is in now.
void TSecondMenu::ShowRecoveryNotice() {
  const std::string text = TakeRecoveryNotice(*this);
  if (text.empty()) return;
  Beep();
  ui::MessageDlg(text, ui::mtWarning, ui::mbOK);
}

void TSecondMenu::DiscardWorkCopy() {
  // The field is empty before the first New and after RefuseOpenedProject, when there is no copy
  // to clear.
  if (WorkFolder.empty()) return;
  // A work folder that another running copy holds is that copy's, even where
  // this one worked before (its project folder was moved away and another
  // project opened in its place): it stays.
  if (IsWorkFolderOfAnotherCopy(WorkFolder)) {
    Beep();
    ui::MessageDlg(WorkFolderInUseMessage(WorkFolder, "", kKeptInUse), ui::mtWarning, ui::mbOK);
    return;
  }
  // Empties the folder but leaves the fields and the lock as they are. Callers do this before they
  // let go of the folder, so that another running copy cannot start working there while it is
  // being emptied.
  ClearWorkFolder(WorkFolder);
}

// Another running copy works on a new project in the data folder's work
// folder. A copy with a project keeps it; one without (just started, or its
// project was refused) has nothing to work in and ends.
void TSecondMenu::RefuseNewProject() {
  // Read before anything is shown: it selects the message and decides whether the window closes.
  const bool ending = !WorkLock.Held();
  Beep();
  ui::MessageDlg(WorkFolderInUseMessage(pfs::JoinPath(ProgFolder, kWorkFolderName), "", ending ? kEndsInUse : kNewInUse),
                 ui::mtWarning, ui::mbOK);
  if (!ending) return;
  SetCaptionWithoutName();
  // Hidden before Close, because FormCloseQuery asks its questions only while the panel is
  // visible; this exit should not offer a save.
  pn_MainPanel.Hide();
  mn_Smn_121.SetEnabled(false);
  mn_Smn_122.SetEnabled(false);
  Close();
}

void TSecondMenu::NewProjectMessage() { mn_Smn_101Click(this); }

void TSecondMenu::mn_Smn_101Click(ui::TObject*) {
  // The claim comes before the save question, so that a refusal leaves the open project just as it
  // was.
  TWorkFolderLock claim;
  if (!ClaimWorkFolder(*this, ProgFolder, claim)) {
    RefuseNewProject();
    return;
  }
  if (!SaveOffer(false)) return;
  // Has to run while WorkFolder still names the old project. After the next line the field names
  // the new work folder, and that one would be emptied instead.
  DiscardWorkCopy();
  SetFolderFieldsFor(*this, ProgFolder, claim);
  ProjectName.clear();
  std::memset(&Bukken, 0, sizeof Bukken);
  if (!pfs::DirectoryExists(WorkFolder)) pfs::ForceDirectories(WorkFolder);
  // Runs once the fields point at the new folders and before the header is read, so that Bukken is
  // not filled from a half-written file.
  RecoverProjectFolders(*this);
  ShowRecoveryNotice();
  ReadProjectHeader(WorkDir);
  ProjectName = Bukken.Build.str();
  SetCaptionWithName();
  pn_MainPanel.Show();
  // A new project can only be saved under a name; there is no project folder to write back to yet.
  mn_Smn_121.SetEnabled(false);
  mn_Smn_122.SetEnabled(true);
  Data_Init();
}

void TSecondMenu::mn_Smn_102Click(ui::TObject*) {
  if (!SaveOffer(false)) return;
  // The open project's work copy goes only once another project has been
  // chosen in the dialog (OnDiscardWorkCopy), so Cancel keeps it.
  bool tookUnfinished = false;
  {
    // Built here instead of through RunFileForm, because TookUnfinishedCopy has to be read from
    // the form before the block ends and destroys it.
    TFileForm form(*this, &HistoryMenu1, this);
    form.SetCaption("物件を開く");
    form.OnDiscardWorkCopy = [this] { DiscardWorkCopy(); };
    form.ShowPage(form.tbs_Page10);
    form.ShowModal();
    tookUnfinished = form.TookUnfinishedCopy;
  }
  // Nothing has been discarded at this point, so the open project continues with its fields,
  // caption and panel unchanged.
  if (DialogResult == kDialogCancelled) return;
  RecoverProjectFolders(*this);
  ShowRecoveryNotice();
  ReadProjectHeader(WorkDir);
  ProjectName = Bukken.Build.str();
  SetCaptionWithName();
  pn_MainPanel.Show();
  mn_Smn_121.SetEnabled(true);
  mn_Smn_122.SetEnabled(true);
  // The flag travels along because a work copy taken over from an earlier run holds work that may
  // exist nowhere else, and the refusal must then not clear it.
  if (!Data_Read()) RefuseOpenedProject(tookUnfinished);
}

void TSecondMenu::HistoryMenu1HistorySelected(ui::TObject*, const std::string& FileName) {
  const std::string& f = FileName;
  TWorkFolderLock claim;
  // Claimed first: when another running copy holds the project, the user is told and the open
  // project stays as it is, without a save question.
  if (!ClaimOrTell(*this, f, claim, kOpenInUse)) return;
  if (!SaveOffer(false)) return;
  // Runs before the test for an unfinished copy below. When the chosen entry is the project
  // already open, its own live work copy would otherwise be taken for the remains of an earlier
  // run.
  DiscardWorkCopy();
  if (!pfs::FileExists(NameFileOf(f))) {
    // The work copy is gone: this copy holds no folder until the new
    // project that follows takes one.
    ReleaseFolders(*this);
    SetCaptionWithoutName();
    mn_Smn_121.SetEnabled(false);
    mn_Smn_122.SetEnabled(false);
    Beep();
    ErrorBox("物件が、見つかりません。\r\r");
    // Posted so that New starts after this handler has returned and its local claim has been
    // destroyed.
    PostMessage(kNewProjectMessage);
    return;
  }
  bool tookUnfinished = false;
  // Yes keeps the files in the work folder and skips the transfer, which would overwrite them. No
  // empties the folder and fills it from the saved project. In both cases the fields are set
  // first, since clearing and transfer work on WorkFolder.
  if (HasUnfinishedWorkCopy(f)) {
    Beep();
    bool yes = ui::MessageDlg("この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。",
                              ui::mtWarning, ui::mbYesNo) == ui::mrYes;
    SetFolderFieldsFor(*this, f, claim);
    if (yes) {
      tookUnfinished = true;
    } else {
      ClearWorkFolder(WorkFolder);
      TransferProjectToWork(*this);
    }
  } else {
    SetFolderFieldsFor(*this, f, claim);
    TransferProjectToWork(*this);
  }
  RecoverProjectFolders(*this);
  ShowRecoveryNotice();
  // Tested after the recovery, which may have changed what the work folder holds. Without the name
  // file the work folder holds no usable project, so its header is not read.
  if (!pfs::FileExists(WorkDir + kProjectNameFile)) {
    SetCaptionWithoutName();
    mn_Smn_121.SetEnabled(false);
    mn_Smn_122.SetEnabled(false);
    Beep();
    ErrorBox("データが異常です。\r\r");
    return;
  }
  ProjectName = ReadFirstLine(WorkDir + kProjectNameFile);
  pn_MainPanel.Show();
  mn_Smn_121.SetEnabled(true);
  mn_Smn_122.SetEnabled(true);
  ReadProjectHeader(WorkDir);
  LastFolder = ProjectFolder;
  ProjectName = Bukken.Build.str();
  SetCaptionWithName();
  if (!Data_Read()) RefuseOpenedProject(tookUnfinished);
}

// A header with impossible floor counts cannot lay out the floors: the
// project is not opened (its folder keeps every file) and a new project
// follows. An unfinished work copy that was taken over stays where it is.
void TSecondMenu::RefuseOpenedProject(bool keepWorkCopy) {
  Beep();
  ErrorBox("物件概要データに異常があります\r\rこの物件を開くことはできません。\r");
  // Needs WorkFolder, so it comes before the field is cleared.
  if (!keepWorkCopy) DiscardWorkCopy();
  // Protects a kept work copy from the New that follows: mn_Smn_101Click calls DiscardWorkCopy,
  // which returns at once on an empty field. With the path still set, it would empty the very
  // folder that keepWorkCopy spares.
  WorkFolder.clear();
  ReleaseFolders(*this);
  SetCaptionWithoutName();
  // With the panel hidden, SaveOffer in the following New returns true without asking about the
  // refused project.
  pn_MainPanel.Hide();
  mn_Smn_121.SetEnabled(false);
  mn_Smn_122.SetEnabled(false);
  PostMessage(kNewProjectMessage);
}

void TSecondMenu::mn_Smn_121Click(ui::TObject*) { RunFileForm("上書保存", kPageSave); }

void TSecondMenu::mn_Smn_122Click(ui::TObject*) { RunFileForm("物件に名前を付けて保存", kPageSaveAs); }

void TSecondMenu::mn_Smn_111Click(ui::TObject*) {
  Beep();
  if (ui::MessageDlg("\r履歴をクリアしてもよろしいですか。\r", ui::mtWarning, ui::mbYesNo) != ui::mrYes) return;
  // The history menu is switched off while its registry key is deleted and on again afterwards.
  // The key is the KeyName set in the constructor, so the two strings must stay the same.
  HistoryMenu1.SetActive(false);
  Reg_DeleteKey("VornMenu\\");
  HistoryMenu1.SetActive(true);
}

void TSecondMenu::mn_Smn_191Click(ui::TObject*) { Close(); }

void TSecondMenu::FormCloseQuery(ui::TObject*, bool& CanClose) {
  // Reset on each attempt and set to 1 only at the end. mn_Smn_512Click reads it after asking the
  // window to close, to learn whether the user agreed.
  CloseAccepted = 0;
  // Refusal is the starting value, so each early return below keeps the window open.
  CanClose = false;
  if (pn_MainPanel.Visible()) {
    Beep();
    if (ui::MessageDlg("ＶＯＲＮを終了してよろしいですか。\r\r", ui::mtWarning, ui::mbYesNo) == ui::mrNo) return;
    if (!SaveOffer(true)) return;
  }
  // The work copy is emptied while its lock is still held, and the folders are released after
  // that. Both happen only once the questions are answered, as neither can be taken back.
  DiscardWorkCopy();
  ReleaseFolders(*this);
  CloseAccepted = 1;
  CanClose = true;
}

// The vorn:: prefix is needed: inside the class the plain name finds this member, which takes no
// arguments and hides the function of the namespace.
void TSecondMenu::Data_Init() { vorn::Data_Init(WorkDir, ProgDir); }

// Every state other than Valid becomes false, and both callers answer that with
// RefuseOpenedProject.
bool TSecondMenu::Data_Read() { return vorn::Data_Read(WorkDir, ProgDir) == HeaderState::Valid; }

}  // namespace vorn
