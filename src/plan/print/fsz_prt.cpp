/*
 * Runs the dialog that prints a framing plan: the user ticks parts or their numbers, sets line and
 * letter sizes, and calibrates the scale with a length measured in metres. Settings carries the
 * values: FormShow loads them and fills the controls, TakeControls and KeepMeasured bring them
 * back, and FormClose saves them. The buttons that print call SeekPrinter before they read the
 * length they print with, because a change of printer replaces the calibration and the text in the
 * box. What they print goes to the device Page() gives.
 */
#include "plan/print/fsz_prt.h"

#include <optional>
#include <string>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/program_tables.h"
#include "app/record_text_fit.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_printing.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr gfx::TColor kTitleColour = 8421440;
// Bytes a measured text may take in its record. The fitting and the message that names the limit
// share it, so they agree.
constexpr std::size_t kMeasuredCapacity = 10;
// Caption and hint name the panel a click leads to, not the one showing: the part pair stands
// while the part boxes show, the letter pair while the sizes show.
constexpr const char* kPartCaption = "文字/線指定";
constexpr const char* kPartHint = "文字/線の大きさ指定へ切り替え";
constexpr const char* kLetterCaption = "印刷部位指定";
constexpr const char* kLetterHint = "印刷対象部位の指定へ切り替え";

// The leave check reads this range back from the box, so a typed number is judged by the limits
// set here, such as 1 to 9 for a line width.
void Spin(ui::TSpinEdit& se, const char* name, int min, int max, int left, int top) {
  se.Name = name;
  se.SetMinValue(min);
  se.SetMaxValue(max);
  se.SetBounds(left, top, 50, 22);
}

// `number` marks the boxes that print a part's number; green sets them apart from the part box in
// the same row.
void Box(ui::TCheckBox& cb, const char* name, int left, int top, bool number) {
  cb.Name = name;
  cb.SetBounds(left, top, 110, 20);
  if (number) cb.SetFontColor(gfx::clGreen);
}

// Ticking one box of a pair unticks the other; unticking changes nothing.
void Exclusive(ui::TCheckBox& ticked, ui::TCheckBox& other) {
  // Should unticking fire the other box's click handler, that handler finds its own box unticked
  // and does nothing, so the pair cannot loop.
  if (ticked.Checked()) other.SetChecked(false);
}

}  // namespace

// Controls are built on their panels, and members are built in the order the class declares them,
// whatever the order here: a panel must be declared before the controls it holds. With a null
// `page`, Page() makes a device for the printer.
TFsz_Prt::TFsz_Prt(TFszModel& fsz, gfx::TPrinter& printer, std::string progDir, TPlanPrintDevice* page,
                   ui::TForm* owner)
    : ui::TForm("Fsz_Prt", owner),
      pnTitle(this),
      lbFszPrint(&pnTitle),
      SpeedButton1(&pnTitle),
      pnFszPrtPartApo(this),
      cbFszPrtCol(&pnFszPrtPartApo, "基礎・柱"),
      cbFszPrtCNum(&pnFszPrtPartApo, "基礎・柱番号"),
      cbFszPrtBeam(&pnFszPrtPartApo, "梁"),
      cbFszPrtGNum(&pnFszPrtPartApo, "梁番号"),
      cbFszPrtWall(&pnFszPrtPartApo, "壁"),
      cbFszPrtWNum(&pnFszPrtPartApo, "壁番号"),
      cbFszPrtFix(&pnFszPrtPartApo, "壁開口"),
      cbFszPrtFs(&pnFszPrtPartApo, "耐圧版"),
      cbFszPrtRNum(&pnFszPrtPartApo, "耐圧版番号"),
      cbFszPrtSlab(&pnFszPrtPartApo, "スラブ"),
      cbFszPrtSNum(&pnFszPrtPartApo, "スラブ番号"),
      pnFszPrtLetter(this),
      lbLine(&pnFszPrtLetter, "線の太さ"),
      lbLetter(&pnFszPrtLetter, "文字の大きさ"),
      lbColLine(&pnFszPrtLetter, "基礎・柱"),
      lbBeamLine(&pnFszPrtLetter, "梁"),
      lbWallLine(&pnFszPrtLetter, "壁"),
      lbColLetter(&pnFszPrtLetter, "基礎・柱"),
      lbBeamLetter(&pnFszPrtLetter, "梁"),
      lbWallLetter(&pnFszPrtLetter, "壁"),
      lbFixLetter(&pnFszPrtLetter, "壁開口"),
      lbRSlabLetter(&pnFszPrtLetter, "耐圧版"),
      lbSlabLetter(&pnFszPrtLetter, "スラブ"),
      seColLine(&pnFszPrtLetter),
      seBeamLine(&pnFszPrtLetter),
      seWallLIne(&pnFszPrtLetter),
      seColLetter(&pnFszPrtLetter),
      seBeamLetter(&pnFszPrtLetter),
      seWallLetter(&pnFszPrtLetter),
      seFixLetter(&pnFszPrtLetter),
      seRSlabLetter(&pnFszPrtLetter),
      seSlabletter(&pnFszPrtLetter),
      pnCommand(this),
      lbScale(&pnCommand, "計測数値（ｍ）"),
      edScale(&pnCommand),
      bbtb974(&pnCommand, "縮 尺 設 定"),
      BitBtn1(&pnCommand, "縮 尺 確 認"),
      bbtb972(&pnCommand, "印刷実行"),
      bbLetterApo(&pnCommand, kPartCaption),
      bbtb973(&pnCommand, "プリンタ詳細"),
      fsz_(fsz),
      printer_(printer),
      progDir_(std::move(progDir)),
      page_(page) {
  SetCaption("伏図印刷");
  SetBorderStyle(ui::bsDialog);
  SetBorderIcons(ui::biSystemMenu);
  Position = ui::poScreenCenter;
  ui::TFont font = Font();
  font.Name = "ＭＳ Ｐゴシック";
  font.Height = -12;
  SetFont(font);
  SetWidth(252);
  // The title takes 26 and the commands 112, which leaves the middle panel at most 318 - 26 - 112
  // = 180 pixels, less what the window frame takes. The lowest size box ends at 142 + 22 = 164, so
  // a further row of 24 would not fit.
  SetHeight(318);

  pnTitle.Name = "pnTitle";
  pnTitle.SetCaption("");
  pnTitle.SetAlign(ui::alTop);
  pnTitle.SetHeight(26);
  pnTitle.SetColor(kTitleColour);
  lbFszPrint.Name = "lbFszPrint";
  lbFszPrint.SetBounds(8, 5, 180, 16);
  lbFszPrint.SetColor(kTitleColour);
  lbFszPrint.SetFontColor(gfx::clWhite);
  SpeedButton1.Name = "SpeedButton1";
  SpeedButton1.SetCaption("");
  SpeedButton1.SetBounds(222, 3, 20, 20);

  pnCommand.Name = "pnCommand";
  pnCommand.SetCaption("");
  pnCommand.SetAlign(ui::alBottom);
  pnCommand.SetHeight(112);
  lbScale.Name = "lbScale";
  lbScale.SetBounds(8, 8, 90, 16);
  edScale.Name = "edScale";
  edScale.SetBounds(100, 4, 70, 22);
  edScale.SetHint("計測した値をｍ単位で入力");
  bbtb974.Name = "bbtb974";
  bbtb974.SetBounds(8, 32, 112, 24);
  BitBtn1.Name = "BitBtn1";
  BitBtn1.SetBounds(128, 32, 112, 24);
  bbLetterApo.Name = "bbLetterApo";
  bbLetterApo.SetBounds(8, 58, 112, 24);
  bbLetterApo.SetHint(kPartHint);
  bbtb973.Name = "bbtb973";
  bbtb973.SetBounds(128, 58, 112, 24);
  bbtb972.Name = "bbtb972";
  bbtb972.SetBounds(8, 84, 232, 24);

  pnFszPrtPartApo.Name = "pnFszPrtPartApo";
  pnFszPrtPartApo.SetCaption("");
  Box(cbFszPrtCol, "cbFszPrtCol", 10, 6, false);
  Box(cbFszPrtCNum, "cbFszPrtCNum", 124, 6, true);
  Box(cbFszPrtBeam, "cbFszPrtBeam", 10, 30, false);
  Box(cbFszPrtGNum, "cbFszPrtGNum", 124, 30, true);
  Box(cbFszPrtWall, "cbFszPrtWall", 10, 54, false);
  Box(cbFszPrtWNum, "cbFszPrtWNum", 124, 54, true);
  Box(cbFszPrtFix, "cbFszPrtFix", 10, 78, false);
  Box(cbFszPrtFs, "cbFszPrtFs", 10, 102, false);
  Box(cbFszPrtRNum, "cbFszPrtRNum", 124, 102, true);
  Box(cbFszPrtSlab, "cbFszPrtSlab", 10, 126, false);
  Box(cbFszPrtSNum, "cbFszPrtSNum", 124, 126, true);

  pnFszPrtLetter.Name = "pnFszPrtLetter";
  pnFszPrtLetter.SetCaption("");
  lbLine.SetBounds(8, 4, 100, 16);
  lbLetter.SetBounds(124, 4, 110, 16);
  lbColLine.SetBounds(8, 26, 56, 16);
  lbBeamLine.SetBounds(8, 50, 56, 16);
  lbWallLine.SetBounds(8, 74, 56, 16);
  Spin(seColLine, "seColLine", 1, 9, 64, 22);
  Spin(seBeamLine, "seBeamLine", 1, 9, 64, 46);
  Spin(seWallLIne, "seWallLIne", 1, 9, 64, 70);
  const std::pair<ui::TLabel*, ui::TSpinEdit*> letters[] = {
      {&lbColLetter, &seColLetter},   {&lbBeamLetter, &seBeamLetter},   {&lbWallLetter, &seWallLetter},
      {&lbFixLetter, &seFixLetter},   {&lbRSlabLetter, &seRSlabLetter}, {&lbSlabLetter, &seSlabletter}};
  // Matched to `letters` by index: a new size box needs its place in both lists and in the loop's
  // count of 6.
  const char* letterNames[] = {"seColLetter", "seBeamLetter", "seWallLetter",
                               "seFixLetter", "seRSlabLetter", "seSlabletter"};
  // Rows are 24 pixels apart and a label sits 4 below the top of its box: row 0 has its box at 22
  // and label at 26, row 5 at 142 and 146.
  for (int i = 0; i < 6; ++i) {
    letters[i].first->SetBounds(124, 26 + 24 * i, 56, 16);
    Spin(*letters[i].second, letterNames[i], 30, 70, 184, 22 + 24 * i);
  }

  // The settings are read as they show by the buttons that print (the
  // measured length also by the check sheet's and the printer choice's), and
  // the close saves them as they show; a measured text that is no length is
  // refused by the buttons and never saved, and one longer than its record
  // is refused by the buttons that keep it and by the close.
  edScale.SetReadAsShownBy({&bbtb972, &BitBtn1, &bbtb973, this}, TakesMeasured);
  // A spin edit holds a number of its range only: one typed outside it is
  // told with the range when the box is left, where it would otherwise go
  // back to the value before without a word. Esc shows that value again.
  for (ui::TSpinEdit* spin : {&seColLine, &seBeamLine, &seWallLIne, &seColLetter, &seBeamLetter, &seWallLetter,
                              &seFixLetter, &seRSlabLetter, &seSlabletter}) {
    // The pointer is captured by value because the loop variable is gone when the handler runs. A
    // refused number returns before SetValue, so the stored value stays as it was and can be shown
    // again.
    spin->OnLeaveCheck = [spin](ui::TObject*, bool& accept) {
      std::int32_t value = 0;
      accept = CheckedInt(spin->Text(), spin->MinValue(), spin->MaxValue(), value);
      if (!accept) return;
      spin->SetValue(value);
      spin->ShowValue();
    };
    spin->OnShowStored = [spin](ui::TObject*) { spin->ShowValue(); };
  }
  // Only boxes with a partner need a click handler; cbFszPrtFix has no number box, so it has none.
  cbFszPrtCol.OnClick = [this](ui::TObject* s) { cbFszPrtColClick(s); };
  cbFszPrtCNum.OnClick = [this](ui::TObject* s) { cbFszPrtCNumClick(s); };
  cbFszPrtBeam.OnClick = [this](ui::TObject* s) { cbFszPrtBeamClick(s); };
  cbFszPrtGNum.OnClick = [this](ui::TObject* s) { cbFszPrtGNumClick(s); };
  cbFszPrtWall.OnClick = [this](ui::TObject* s) { cbFszPrtWallClick(s); };
  cbFszPrtWNum.OnClick = [this](ui::TObject* s) { cbFszPrtWNumClick(s); };
  cbFszPrtFs.OnClick = [this](ui::TObject* s) { cbFszPrtFsClick(s); };
  cbFszPrtRNum.OnClick = [this](ui::TObject* s) { cbFszPrtRNumClick(s); };
  cbFszPrtSlab.OnClick = [this](ui::TObject* s) { cbFszPrtSlabClick(s); };
  cbFszPrtSNum.OnClick = [this](ui::TObject* s) { cbFszPrtSNumClick(s); };
  bbtb972.OnClick = [this](ui::TObject* s) { bbtb972Click(s); };
  bbLetterApo.OnClick = [this](ui::TObject* s) { bbLetterApoClick(s); };
  bbtb973.OnClick = [this](ui::TObject* s) { bbtb973Click(s); };
  bbtb974.OnClick = [this](ui::TObject* s) { bbtb974Click(s); };
  BitBtn1.OnClick = [this](ui::TObject* s) { BitBtn1Click(s); };
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  // Only a text too long for its record keeps the window open. One that fits but is no length,
  // such as abc, lets it close, and KeepMeasured then leaves the former length in Settings.
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { canClose = MeasuredFits(); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  ShowPanel(0);
}

TFsz_Prt::~TFsz_Prt() = default;

// A device handed to the constructor wins. Otherwise one is made for the printer at the first
// request and kept for later ones, so opening the dialog without printing makes none.
TPlanPrintDevice& TFsz_Prt::Page() {
  if (page_) return *page_;
  if (!printerPage_) printerPage_ = std::make_unique<TPrinterPlanDevice>(printer_);
  return *printerPage_;
}

// 0 shows the part boxes, any other value the sizes. The caller sets the caption and hint of
// bbLetterApo to match.
void TFsz_Prt::ShowPanel(int panel) {
  ui::TPanel& shown = panel == 0 ? pnFszPrtPartApo : pnFszPrtLetter;
  ui::TPanel& hidden = panel == 0 ? pnFszPrtLetter : pnFszPrtPartApo;
  // The panel to hide gives up its alignment and width first, so that the shown one can take the
  // whole middle.
  hidden.SetAlign(ui::alNone);
  hidden.SetWidth(0);
  shown.SetAlign(ui::alClient);
  PanelShown = panel;
}

void TFsz_Prt::FormShow(ui::TObject*) {
  PanelShown = 0;
  PlanPrinting = 0;
  printer_.SetOrientation(gfx::poLandscape);
  // A floor index outside 0 to kMaxFloors gives an empty title instead of a read outside the
  // table; kMaxFloors itself is a valid index.
  lbFszPrint.SetCaption(CurFloor >= 0 && CurFloor <= kMaxFloors ? FloorNames[CurFloor].str() : std::string());
  ShowPanel(0);
  // The button may still carry the caption from the last showing, so it is put back along with the
  // panel.
  bbLetterApo.SetCaption(kPartCaption);
  bbLetterApo.SetHint(kPartHint);
  // The defaults go in before the load, so a value the load does not set is a default and not left
  // from an earlier showing.
  Settings = DefaultPlanPrintSettings();
  edScale.SetText(kDefaultMeasuredText);
  LoadPlanPrintSettings(progDir_, Settings, CalibrationPrinter());
  edScale.SetText(Settings.Measured);
  cbFszPrtCol.SetChecked(Settings.PrtCol);
  cbFszPrtBeam.SetChecked(Settings.PrtBeam);
  cbFszPrtWall.SetChecked(Settings.PrtWall);
  cbFszPrtFix.SetChecked(Settings.PrtFix);
  cbFszPrtFs.SetChecked(Settings.PrtFs);
  cbFszPrtSlab.SetChecked(Settings.PrtSlab);
  for (ui::TCheckBox* number : {&cbFszPrtCNum, &cbFszPrtGNum, &cbFszPrtWNum, &cbFszPrtRNum, &cbFszPrtSNum}) {
    // Number boxes start unticked at each showing, whatever the loaded settings say, so they never
    // compete with the part boxes filled just before.
    number->SetChecked(false);
  }
  seColLine.SetValue(Settings.ColLine);
  seBeamLine.SetValue(Settings.BeamLine);
  seWallLIne.SetValue(Settings.WallLine);
  seColLetter.SetValue(Settings.ColLetter);
  seBeamLetter.SetValue(Settings.BeamLetter);
  seWallLetter.SetValue(Settings.WallLetter);
  seFixLetter.SetValue(Settings.FixLetter);
  seRSlabLetter.SetValue(Settings.RSlabLetter);
  seSlabletter.SetValue(Settings.SlabLetter);
}

// Copies all boxes and sizes but not the measured length, which has to pass a test first:
// KeepMeasured or the print button stores that one.
void TFsz_Prt::TakeControls() {
  Settings.PrtCol = cbFszPrtCol.Checked();
  Settings.PrtCNum = cbFszPrtCNum.Checked();
  Settings.PrtBeam = cbFszPrtBeam.Checked();
  Settings.PrtGNum = cbFszPrtGNum.Checked();
  Settings.PrtWall = cbFszPrtWall.Checked();
  Settings.PrtWNum = cbFszPrtWNum.Checked();
  Settings.PrtFix = cbFszPrtFix.Checked();
  Settings.PrtFs = cbFszPrtFs.Checked();
  Settings.PrtRNum = cbFszPrtRNum.Checked();
  Settings.PrtSlab = cbFszPrtSlab.Checked();
  Settings.PrtSNum = cbFszPrtSNum.Checked();
  Settings.ColLine = seColLine.Value();
  Settings.BeamLine = seBeamLine.Value();
  Settings.WallLine = seWallLIne.Value();
  Settings.ColLetter = seColLetter.Value();
  Settings.BeamLetter = seBeamLetter.Value();
  Settings.WallLetter = seWallLetter.Value();
  Settings.FixLetter = seFixLetter.Value();
  Settings.RSlabLetter = seRSlabLetter.Value();
  Settings.SlabLetter = seSlabletter.Value();
}

void TFsz_Prt::FormClose(ui::TObject*, ui::TCloseAction&) {
  // Both must come before the save, which writes Settings and not the controls.
  TakeControls();
  KeepMeasured();
  PlanPrinting = 0;
  SavePlanPrintSettings(progDir_, Settings);
}

// Takes a text only if it fits the record and then reads as a measured value. The fitted text is
// the one parsed, so what is judged is what would be kept.
bool TFsz_Prt::TakesMeasured(const std::string& text) {
  const std::optional<std::string> kept = TextFittingRecord(text, kMeasuredCapacity);
  long double v = 0;
  return kept && ParseMeasuredValue(*kept, v);
}

// A text that fails leaves Settings.Measured as it was, without a message, so the save that
// follows writes the last good length.
void TFsz_Prt::KeepMeasured() {
  const std::optional<std::string> shown = TextFittingRecord(edScale.Text(), kMeasuredCapacity);
  if (shown && TakesMeasured(*shown)) Settings.Measured = *shown;
}

// Tests the length in bytes only and tells the user when it is too great; whether the text is a
// number is for CheckMeasured.
bool TFsz_Prt::MeasuredFits() {
  if (TextFittingRecord(edScale.Text(), kMeasuredCapacity)) return true;
  // Cut, 14.85 typed right-aligned would be kept as 14. and scale every
  // print after it.
  ShowCheckMessage(ByteLengthMessage(kMeasuredCapacity));
  edScale.SetFocus();
  return false;
}

// The gate before a length is used for printing: on refusal it tells the user, returns the focus
// to the box and leaves the text there.
bool TFsz_Prt::CheckMeasured(const std::string& text) {
  if (TakesMeasured(text)) return true;
  // Neither a non-number nor 0 may reach the scale: it would divide by zero.
  ShowCheckMessage(kReenterMessage);
  edScale.SetFocus();
  return false;
}

void TFsz_Prt::bbtb972Click(ui::TObject*) {
  // The click handlers already untick one of this pair when the other is ticked; here the print is
  // refused should both still be ticked.
  if (cbFszPrtSlab.Checked() && cbFszPrtSNum.Checked()) {
    platform::shell::Beep();
    ui::MessageDlg("スラブ名称とスラブ番号は同時に印刷できません。", ui::mtError, ui::mbOK);
    return;
  }
  // Comes before SeekPrinter, which on a change of printer overwrites the box: a text too long to
  // keep is told to the user while it still stands there.
  if (!MeasuredFits()) return;
  SeekPrinter();
  // Read only now, as SeekPrinter may have put another printer's length in the box. An empty box
  // prints with the default length, which is then shown and kept like a typed one.
  std::string measured = TextFittingRecord(edScale.Text(), kMeasuredCapacity).value_or(std::string());
  if (measured.empty()) measured = kDefaultMeasuredText;
  // A refused text stays the user's, to be mended or given up by Esc.
  if (!CheckMeasured(measured)) return;
  edScale.SetText(measured);
  // Stored here because TakeControls leaves the length out; both must be done before the print is
  // built from Settings.
  Settings.Measured = measured;
  TakeControls();
  TPlanPrint print(fsz_, Settings, Page());
  print.PrintFramingPlan();
}

void TFsz_Prt::bbLetterApoClick(ui::TObject*) {
  // PanelShown is set by ShowPanel, so the panel and the button's caption change together.
  if (PanelShown == 0) {
    ShowPanel(1);
    bbLetterApo.SetCaption(kLetterCaption);
    bbLetterApo.SetHint(kLetterHint);
  } else {
    ShowPanel(0);
    bbLetterApo.SetCaption(kPartCaption);
    bbLetterApo.SetHint(kPartHint);
  }
}

// PDF printers share the empty name, so going from one PDF printer to another is no change to
// FollowPrinter and keeps the calibration.
std::string TFsz_Prt::CalibrationPrinter() const { return printer_.IsPdf() ? std::string() : printer_.PrinterName(); }

void TFsz_Prt::FollowPrinter() {
  // With the same printer nothing is saved or reloaded, and a length just typed stays in the box.
  if (CalibrationPrinter() == Settings.CalibrationPrinter) return;
  // The calibration measured so far belongs to the printer left; the one in use brings its own.
  TakeControls();
  // Keeping and saving must precede the load, which puts the new printer's calibration into the
  // same Settings. A typed text that is no length is dropped here, since the box is refilled
  // below.
  KeepMeasured();
  SavePlanPrintSettings(progDir_, Settings);
  LoadPrinterCalibration(progDir_, CalibrationPrinter(), Settings);
  // Only the length is shown anew; the other controls already show what was just taken from them.
  edScale.SetText(Settings.Measured);
}

// Call it before reading the length to print with: afterwards the box and Settings match the
// printer in use.
void TFsz_Prt::SeekPrinter() {
  printer_.SeekDefault();
  FollowPrinter();
}

void TFsz_Prt::bbtb973Click(ui::TObject*) {
  // The measured length goes with the printer left: it must be one to keep.
  if (!MeasuredFits()) return;
  // A cancelled dialog changes nothing, and choosing the same printer again ends at once in
  // FollowPrinter.
  if (PrintDialog1.Execute()) FollowPrinter();
}

// Needs no valid length in the box: this sheet is the one to measure, and the length typed from it
// is tried with BitBtn1.
void TFsz_Prt::bbtb974Click(ui::TObject*) {
  SeekPrinter();
  PrintScaleMeasureSheet(Page(), Settings);
}

void TFsz_Prt::BitBtn1Click(ui::TObject*) {
  SeekPrinter();
  // Read after SeekPrinter, so a changed printer is checked with its own length. Unlike the plan
  // print, an empty box is not replaced by the default here.
  const std::string measured = edScale.Text();
  if (!CheckMeasured(measured)) return;
  // The length goes to the sheet directly and not into Settings, so a trial changes nothing kept
  // until a print, a change of printer or the close.
  PrintScaleCheckSheet(Page(), Settings, measured);
}

// Each handler names its own box first, since Exclusive unticks the second. Swapped, a box just
// ticked would be unticked again whenever its partner was ticked. Both may be off, which prints
// neither the part nor its number.
void TFsz_Prt::cbFszPrtColClick(ui::TObject*) { Exclusive(cbFszPrtCol, cbFszPrtCNum); }
void TFsz_Prt::cbFszPrtCNumClick(ui::TObject*) { Exclusive(cbFszPrtCNum, cbFszPrtCol); }
void TFsz_Prt::cbFszPrtBeamClick(ui::TObject*) { Exclusive(cbFszPrtBeam, cbFszPrtGNum); }
void TFsz_Prt::cbFszPrtGNumClick(ui::TObject*) { Exclusive(cbFszPrtGNum, cbFszPrtBeam); }
void TFsz_Prt::cbFszPrtWallClick(ui::TObject*) { Exclusive(cbFszPrtWall, cbFszPrtWNum); }
void TFsz_Prt::cbFszPrtWNumClick(ui::TObject*) { Exclusive(cbFszPrtWNum, cbFszPrtWall); }
void TFsz_Prt::cbFszPrtFsClick(ui::TObject*) { Exclusive(cbFszPrtFs, cbFszPrtRNum); }
void TFsz_Prt::cbFszPrtRNumClick(ui::TObject*) { Exclusive(cbFszPrtRNum, cbFszPrtFs); }
void TFsz_Prt::cbFszPrtSlabClick(ui::TObject*) { Exclusive(cbFszPrtSlab, cbFszPrtSNum); }
void TFsz_Prt::cbFszPrtSNumClick(ui::TObject*) { Exclusive(cbFszPrtSNum, cbFszPrtSlab); }

}  // namespace vorn
