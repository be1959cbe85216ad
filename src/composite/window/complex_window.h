#pragma once
// Tcomplex (form "complex", caption "複合部材"): the composite-member window.
// Floor by floor the estimator records beam thickenings (梁増打), openings
// placed in walls (壁開口) and structural slits (構造スリット), and moves grid
// points for value engineering (VE). The window holds the model of every
// floor (TComplexModel) and the views' state (TComplexViewState), arranges
// its panels by mode and passes the views' mouse events on. It loads
// everything when shown and saves everything when it closes.
//
// The routines that later editing code provides (picks, section drawing,
// zoom, thickening input, data table) are reached through `Input`; a hook
// left empty does nothing, so the window works before they are wired in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composite/complex_host.h"
#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/progress.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TComplexTablePanel;  // complex_table_panel.h

// Routines of the views' editing code that the window's handlers call.
struct TComplexInputHooks {
  using Mouse = std::function<void(platform::ui::TShiftState shift, int x, int y)>;
  using Move = std::function<void(int x, int y)>;
  Mouse PlanMouseMove, PlanMouseUp;        // ComplexPlanMouseMove / Up
  Move PickRectangle;                      // DrawPickRectangle to the pointer
  Move SectionMouseMove;                   // ComplexSectionMouseMove
  Mouse SectionMouseUp;                    // ComplexSectionMouseUp
  Move FaceMouseMove;                      // ComplexFaceMouseMove
  Mouse FaceMouseUp;                       // ComplexFaceMouseUp
  // A Ctrl click's zoom step about the release point: code 1 in, -1 out.
  std::function<void(int x, int y, std::int32_t code)> ApplyPlanZoom;
  std::function<void()> CalcAutoZoom;      // onto the rubber band
  std::function<void()> ApplySectionZoom;  // after SectionZoom changed
  std::function<void()> PlanPopupCommand;  // PopupCommand set
  std::function<void()> RecalcFloorMashi;
  std::function<void()> ShowComplexDataGrid;
  std::function<void()> CloseDataTable;
  std::function<void()> EndSpecChange;     // the data table's specification-change state
  // Painting of the detail views; each gets the box's canvas.
  std::function<void(platform::gfx::TCanvas&)> DrawSection, DrawCrossSection, DrawSlLabels, DrawLengthRuler,
      DrawLevelRuler;
  // The outline of the opening being placed, erased (DrawFixtureV with tag 2)
  // and the template of a free opening (ElevationPixelToPos(0, 0)): false
  // when none could be built (the message has been shown).
  std::function<void()> EraseFixtureOutline;
  std::function<bool()> BuildFreeOpeningTemplate;
  std::function<void()> RedrawFixtures;
  // Specification tab: the bar sections and the face sketch.
  std::function<void()> FillSpecSections;
};

class Tcomplex : public platform::ui::TForm, public TComplexHost {
 public:
  Tcomplex(platform::ui::TForm* owner, std::string workDir, std::string progDir);
  ~Tcomplex() override;

  TComplexModel Model;
  TComplexViewState View;
  TComplexInputHooks Input;
  const std::string WorkDir, ProgDir;

  // --- TComplexHost ----------------------------------------------------------
  bool AskYesNo(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ShowStatus(const std::string& text) override;
  void Repaint(TComplexView view) override;
  void ShowLengthOrigin(bool fromGridMark) override;

  // --- Top bar (Panel1) ------------------------------------------------------------
  platform::ui::TPanel Panel1;
  platform::ui::TComboBox ComboBox1;  // floors, top floor first
  platform::ui::TButton btnMashi, btnOpening, btnSlit, btnKata, btnFutai, btnFrame, btnVe, btnIsho;
  platform::ui::TButton btnDataShow, btnAllErase, btnOpeningPos, btnAllOpeningUpdate;
  platform::ui::TComboBox ComboBox2;  // step: 100mm, 10mm, 1mm
  platform::ui::TButton Button3;      // 処理終了
  platform::ui::TComboBox cbFloorCopy;  // 梁増打階コピー (shown in mode 1)
  platform::ui::TEdit Edit1;          // information strip
  platform::ui::TProgressBar ProgressBar1;

  // --- Side panel (Panel17) ----------------------------------------------------------
  platform::ui::TPanel Panel17;
  platform::ui::TRadioGroup RadioGroup1;
  platform::ui::TButton Button14;     // 一般仕様書　　確認・変更
  platform::ui::TPanel pnTabs;
  platform::ui::TPanel pnTab0, pnTab1, pnTab2;
  // Calculation flags and kind boxes.
  platform::ui::TPanel pnFlags;
  platform::ui::TCheckBox cbIsCon, cbIsKata, cbIsIron;
  platform::ui::TLabel lblKataKind, lblConKind;
  platform::ui::TComboBox cbKataKind, cbConKind;
  // Thickening list with its sketch box.
  platform::ui::TPanel pnMashiList;
  platform::ui::TPaintBox pbMashiSketch;
  platform::ui::TPanel pnMashiListHead;  // 位置    梁名      増厚１+２
  platform::ui::TListBox ListBox2;
  // Specification panel.
  platform::ui::TPanel Panel25;
  platform::ui::TPaintBox PaintBox10;
  platform::ui::TPanel pnSpec;  // the bar sections below the sketch
  platform::ui::TGroupBox gbKata, GroupBox3, gbHoop;
  platform::ui::TCheckBox cbIsKataOriginal, cbIsHoopOriginal, cbIsHaraOriginal, cbIsAdd1Original, cbIsAdd2Original;
  platform::ui::TEdit edKataKei, edKataHonsu, edKataFormula;
  platform::ui::TEdit edHoopKei, edHoopHonsu, edHoopFormula;
  platform::ui::TCheckBox CheckBox3;  // スターラップと同径同ピッチ
  platform::ui::TEdit edHaraKei, edHaraHonsu, edHaraFormula;
  platform::ui::TEdit edAdd1Name, edAdd1Kei, edAdd1Honsu, edAdd1Multi, edAdd1Formula;
  platform::ui::TEdit edAdd2Name, edAdd2Kei, edAdd2Honsu, edAdd2Multi, edAdd2Formula;
  platform::ui::TButton Button21;     // 変更決定
  platform::ui::TMemo memoFormulaNote;
  // Help.
  platform::ui::TMemo Memo1;
  // Slit panel.
  platform::ui::TPanel pnSlit;
  platform::ui::TPanel Panel47;       // wall information line
  platform::ui::TRadioGroup RadioGroup4;  // 壁・スリット配筋パタン
  platform::ui::TGroupBox GroupBox7;  // スリットタイプ
  platform::ui::TComboBox ComboBox3;
  platform::ui::TListBox ListBox3;
  // Opening list.
  platform::ui::TPanel pnOpening;
  platform::ui::TPanel Panel28;       // caption strip
  platform::ui::TPanel pnOpeningChecks;
  platform::ui::TCheckBox CheckBox9;  // 任意開口の作成と設定
  platform::ui::TCheckBox CheckBox8;  // 伏図内に開口名称を表示
  platform::ui::TEdit Edit4;          // arbitrary opening "W*H"
  platform::ui::TListBox ListBox1;
  // Target choice of mode 4 and frame entry of mode 20 (modes the window's
  // disabled buttons enter).
  platform::ui::TRadioGroup rgTarget;  // 作成対象 (RadioGroup7)
  platform::ui::TGroupBox gbFrameEntry;
  platform::ui::TEdit edRoomName;      // the frame's room name (Edit21)
  platform::ui::TLabel Label23, Label25;
  platform::ui::TEdit edFlCh;          // FL+CH, ceiling above the storey's bottom slab, m (Edit22)
  platform::ui::TEdit edSlFl;          // SL+FL, floor finish above it, m (Edit23)
  platform::ui::TComboBox ComboBox4;   // formwork kind of the frame
  platform::ui::TPanel Panel55;        // the chosen kind without its number
  platform::ui::TPanel pnFrameChecks;
  platform::ui::TCheckBox CheckBox1;   // 断面（起絵）を表示する
  platform::ui::TCheckBox CheckBox2;   // 自動で拡大図を表示する
  platform::ui::TCheckBox CheckBox10;  // 寸法その他情報の表示
  platform::ui::TCheckBox CheckBox11;  // 計算調書を表示する
  // VE panel.
  platform::ui::TPanel Panel50;
  platform::ui::TButton BitBtn5ms;    // 再指定; Tag 1 once a rectangle is fixed (View.BitBtn5msTag)
  platform::ui::TButton BitBtn6ms;    // 変更実行
  platform::ui::TLabel Label25ms, Label23ms;
  platform::ui::TEdit Edit23ms;       // shift along X, mm
  platform::ui::TEdit Edit22ms;       // shift along Y, mm
  // Bottom of the side panel.
  platform::ui::TPanel pnSideBottom;
  platform::ui::TButton btnFloorErase, btnOpeningUpdate;

  // --- Middle area (Panel2) ---------------------------------------------------------
  platform::ui::TPanel Panel2;
  platform::ui::TPanel Panel59;       // calculation-memo grid
  platform::ui::TStringGrid StringGrid5;
  platform::ui::TPanel Panel4;        // detail area
  platform::ui::TPanel Panel14;       // cross-section column
  platform::ui::TPaintBox PaintBox7;  // girder-level labels
  platform::ui::TPanel Panel16;       // thickness strip
  platform::ui::TLabel Label10, Label11, Label5;
  platform::ui::TEdit edAtsu1, edAtsu2;
  platform::ui::TPaintBox PaintBox4;  // cross-section
  platform::ui::TPanel Panel48;
  platform::ui::TPanel Panel20;       // level ruler column
  platform::ui::TPaintBox PaintBox6;
  platform::ui::TPanel Panel19;
  platform::ui::TPanel pnLengthRuler;
  platform::ui::TPaintBox PaintBox5;  // length ruler
  platform::ui::TPanel Panel30;       // thickening range strip
  // Its top row, ten ruler columns wide: where the origin was taken from
  // (Panel37 グリッド, Panel38 躯体線), the three candidate positions, the range
  // edits (Panel10), UnDo and OK (Panel12); below, the digit ruler (Panel32)
  // with its marker Panel36.
  platform::ui::TPanel Panel37, Panel38;
  platform::ui::TPanel Panel33, Panel34, Panel35;
  platform::ui::TPanel Panel10;
  platform::ui::TLabel Label1, Label2;
  platform::ui::TEdit Edit2, Edit3;
  platform::ui::TPanel Panel12;
  platform::ui::TButton Button6, Button7;  // UnDo, OK
  platform::ui::TPanel Panel32;
  platform::ui::TStringGrid StringGrid3;
  platform::ui::TPanel Panel36;
  platform::ui::TScrollBox ScrollBox3;     // the section view with its scroll bars
  platform::ui::TPaintBox PaintBox2;
  platform::ui::TPanel Panel42;       // plan area
  platform::ui::TPanel pnXRuler;
  platform::ui::TPanel pnRulerCorner;
  platform::ui::TScrollBox sbXRuler;
  platform::ui::TPaintBox PaintBox8;
  platform::ui::TScrollBox sbYRuler;
  platform::ui::TPaintBox PaintBox9;
  platform::ui::TScrollBox ScrollBox1;  // the plan with its scroll bars
  platform::ui::TPaintBox PaintBox1;
  platform::ui::TLabel Label3;        // dimension label
  platform::ui::TPanel Panel56;       // data table
  platform::ui::TStringGrid StringGrid4;
  platform::ui::TButton btnTableClose, btnSpecChange;
  // The rest of the data table's panel with the table's state.
  std::unique_ptr<TComplexTablePanel> Table;

  // --- Popup menu of the plan ---------------------------------------------------------
  platform::ui::TPopupMenu PopupMenu1;
  platform::ui::TMenuItem *N1, *N2, *N3, *N4, *N5, *N9, *N10, *N12, *N11, *N13, *N7, *N8;

  // --- Window state (beside the model's) -------------------------------------------------
  std::int32_t SideTab = 0;
  std::int32_t SectionAreaWidth = 0, SectionAreaHeight = 0;
  std::uint8_t SectionShown = 0;
  std::int32_t PlanOffsetX = 0, PlanOffsetY = 0;
  // Plan press bookkeeping.
  int PressX = 0, PressY = 0;
  platform::ui::TShiftState PressShift = 0;
  bool RubberBand = false;
  bool GroupPick = false;
  std::int32_t GroupPickKind = 0;     // 1 Shift, 3 Alt
  platform::ui::TShiftState SectionShift = 0, FaceShift = 0;
  bool OpeningListInUse = false;
  bool SpecChangeOn = false;
  // Beam-thickening input: the thickening chosen in the data table, the
  // step ruler's column width and its chosen candidate (0 ... 2: Panel33 ... 35).
  std::int32_t SelectedMashi = kNoIndex;
  std::int32_t RulerColWidth = 0;
  std::int32_t RulerPanelChoice = 1;
  bool MashiPanelWriting = false;  // the panel is being filled: its boxes' clicks do nothing

  // --- Routines other parts of the window call ----------------------------------------
  void SetupModePanel();
  void ShowSideTab();
  void HideSidePanel();
  void ResetModeButtons();
  void ResetSelection();
  void ClearAllMarks();
  void ShowComplexDataGrid();
  void ArrangeModePanels();
  void ResetSectionViewSize();
  void CloseDetailPanel();
  void ShowCalcMemoPanel();
  void HideCalcMemoPanel();
  void InitCalcMemoGrid();
  void FillOpeningList();
  void FillSlitList();
  void ShowWallInfo();
  // The plan box fitted to its scroll box at zoom 1.0.
  void RefitPlan();
  // Writes every list; false (after the message naming the file) when a
  // file could not be written: nothing of that save is then on disk.
  bool SaveAll();
  // The floor save (thickenings of the current floor, slits and openings of
  // every floor) as one set; false after the message.
  bool SaveFloorData();
  // The guidance lines of the help tab for a mode (none for other modes).
  static std::vector<std::string> HelpLines(std::int32_t mode);
  // The states of the popup ticks, RadioGroup1, CheckBox9 and ListBox1
  // into View, where the drawing and the mouse code read them.
  void CopyControlsToView();
  // Beam-thickening input (complex_mashi_input.cpp): the picked girder's
  // extent on the section, the range strip shown (range unset) or hidden, the
  // step ruler at View.HoverPos, the floor's thickenings recalculated against
  // the plan, a stored thickening (SelectedMashi) into the specification
  // panel and the panel back into it (変更決定), the input cleared.
  void CalcMashiGirderExtent();
  void ShowMashiBar();
  void HideMashiBar();
  void ShowStepRuler();
  void MoveRulerMarker(int x);
  void RecalcFloorMashi();
  void LoadMashiToPanel();
  void CommitMashiSpec();
  void ClearMashiInput();
  void ApplyMashi();        // OK (Button7)
  void RefreshMashiEdit();  // after a thickness entry
  // The specification panel and the thickening being entered, kept when the
  // change of a stored thickening's specification borrows the panel and
  // given back when that change ends; false when nothing was kept.
  void KeepEntryPanel();
  bool RestoreEntryPanel();

  // --- Handlers ---------------------------------------------------------------------------
  void FormShow(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormResize(platform::ui::TObject* Sender);
  void ComboBox1Change(platform::ui::TObject* Sender);
  void ComboBox2Change(platform::ui::TObject* Sender);
  void btnMashiClick(platform::ui::TObject* Sender);
  void btnOpeningClick(platform::ui::TObject* Sender);
  void btnSlitClick(platform::ui::TObject* Sender);
  // VE point move (complex_ve.cpp).
  void Button22Click(platform::ui::TObject* Sender);
  void Edit23msKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void Edit22msKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void BitBtn5msClick(platform::ui::TObject* Sender);
  void BitBtn6msClick(platform::ui::TObject* Sender);
  void MoveVePoints();
  // A shift typed into Edit23ms (X) or Edit22ms (Y): a number of mm within
  // +-99999, or empty; otherwise the message naming the box and the box's
  // last good text back (false).
  bool CheckVeShift(platform::ui::TEdit& edit);
  std::string VeShiftGood[2];
  void DrawVeSelection(platform::gfx::TCanvas& c);
  void Button3Click(platform::ui::TObject* Sender);
  void TabClick(platform::ui::TObject* Sender);
  void RadioGroup1Click(platform::ui::TObject* Sender);
  void Button14Click(platform::ui::TObject* Sender);
  void CheckBox8Click(platform::ui::TObject* Sender);
  void ListBox1Click(platform::ui::TObject* Sender);
  void CheckBox9Click(platform::ui::TObject* Sender);
  void Edit4KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  // The free opening's size typed into Edit4, taken as Enter takes it (a
  // whole size places the opening, one part bounds the mouse's); false after
  // the message of a size refused. `leaving`: a text that is no size is told
  // too, which Enter passes over.
  bool TakeFreeOpeningSize(bool leaving);
  void RadioGroup4Click(platform::ui::TObject* Sender);
  void PaintBox1Paint(platform::ui::TObject* Sender);
  void PaintBox1MouseDown(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                          platform::ui::TShiftState Shift, int X, int Y);
  void PaintBox1MouseMove(platform::ui::TObject* Sender, platform::ui::TShiftState Shift, int X, int Y);
  void PaintBox1MouseUp(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                        platform::ui::TShiftState Shift, int X, int Y);
  void ScrollBox1Scroll(platform::ui::TObject* Sender);
  void PaintBox2Paint(platform::ui::TObject* Sender);
  void PaintBox4Paint(platform::ui::TObject* Sender);
  void FormMouseWheel(platform::ui::TObject* Sender, platform::ui::TShiftState Shift, int WheelDelta, int X, int Y,
                      bool& Handled);
  void PopupItemClick(platform::ui::TObject* Sender);
  // "frame" (Button13): the frame-stage view of the stage typed in Edit1.
  void btnFrameClick(platform::ui::TObject* Sender);
  // Formwork frames (mode 20) and attached members (mode 4), complex_frames.cpp:
  // 型枠指定 (Button5), 付帯部材 (Button11) and 作成対象 (RadioGroup7), the
  // frame list and entry, the display ticks, and the plan's plain click of
  // mode 20 at pixel (x, y).
  void Button5Click(platform::ui::TObject* Sender);   // btnKata
  void Button11Click(platform::ui::TObject* Sender);  // btnFutai
  void RadioGroup7Click(platform::ui::TObject* Sender);
  void CheckBox1Click(platform::ui::TObject* Sender);
  void CheckBox11Click(platform::ui::TObject* Sender);
  void FillFrameList();
  // The room name and formwork kind shown into the chosen frame; false when
  // the name is refused (longer than a frame keeps).
  bool UpdateFrameEntry();
  // The room name of the frame chosen in the list into its edit (with no
  // frame chosen, what the edit showed before).
  void ShowStoredRoomName();
  void FramePlanClick(int x, int y);
  // ListBox1 in mode 20: the row's frame chosen, its elevation built.
  void ChooseListedFrame();
  // The frame chosen (View's ListBox1Index, Edit21Text, ComboBox4Index) into
  // the list, the entry and Panel55.
  void ShowChosenFrame();
  // PaintBox2 in mode 20: the unrolled frame, with the room levels typed.
  void DrawFrameElevation();

 private:
  void BuildTopBar();
  void BuildSidePanel();
  void BuildSpecPanel();
  void BuildMiddle();
  void NameControls();
  void BuildPopup();
  void WireEvents();
  void ResetPopupItems();
  void ShowTab(platform::ui::TPanel& tab, const std::string& caption, int width);
  void ResetSpecTexts();
  void EnterMode(std::int32_t mode);
  // A mode button on a floor without a member for the mode: the message,
  // and the plan, its rulers and the panels stay as they are.
  bool RefuseModeWithoutTargets(std::int32_t mode);
  void SectionCheckClick(platform::ui::TMenuItem* item, platform::ui::TMenuItem* other, bool current);
  void RunPopupCommand(std::int32_t command);
  // The slit types into ComboBox3, item `keep` selected while the list holds it, else item 0.
  void FillSlitTypeBox(int keep);
  // Wires the thickening input's handlers and hooks.
  void InstallMashiInput();
  std::vector<std::unique_ptr<platform::ui::TLabel>> labels_;
  struct TKeptEntry;
  std::shared_ptr<TKeptEntry> keptEntry_;  // KeepEntryPanel
};

// The opener of the main window: creates the window, shows it modally and
// frees it.
void ShowComplex(platform::ui::TForm* owner, const std::string& workDir, const std::string& progDir);

}  // namespace vorn
