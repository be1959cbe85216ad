#pragma once
// The plan print dialog (伏図印刷): which parts are labelled by name or by
// number, line widths and letter sizes, the printer, the scale calibration
// sheets, and the print of the current floor's framing plan. Its settings
// are kept in "FszMesuring.vrn" of the program folder between uses, the
// scale calibration per printer (print_settings_file.h).

#include <memory>
#include <string>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_print_page.h"
#include "plan/model/print_settings_file.h"
#include "platform/gfx/printer.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"

namespace vorn {

class TFsz_Prt : public platform::ui::TForm {
 public:
  // `fsz` holds the floor to print; `printer` is the program's printer;
  // `progDir` the program folder. A `page` given replaces the printer's page
  // for the prints (the printer still takes the landscape orientation).
  TFsz_Prt(TFszModel& fsz, platform::gfx::TPrinter& printer, std::string progDir,
           TPlanPrintDevice* page = nullptr, platform::ui::TForm* owner = nullptr);
  ~TFsz_Prt() override;

  platform::ui::TPanel pnTitle;
  platform::ui::TLabel lbFszPrint;
  platform::ui::TButton SpeedButton1;
  platform::ui::TPanel pnFszPrtPartApo;
  platform::ui::TCheckBox cbFszPrtCol;
  platform::ui::TCheckBox cbFszPrtCNum;
  platform::ui::TCheckBox cbFszPrtBeam;
  platform::ui::TCheckBox cbFszPrtGNum;
  platform::ui::TCheckBox cbFszPrtWall;
  platform::ui::TCheckBox cbFszPrtWNum;
  platform::ui::TCheckBox cbFszPrtFix;
  platform::ui::TCheckBox cbFszPrtFs;
  platform::ui::TCheckBox cbFszPrtRNum;
  platform::ui::TCheckBox cbFszPrtSlab;
  platform::ui::TCheckBox cbFszPrtSNum;
  platform::ui::TPanel pnFszPrtLetter;
  platform::ui::TLabel lbLine;
  platform::ui::TLabel lbLetter;
  platform::ui::TLabel lbColLine;
  platform::ui::TLabel lbBeamLine;
  platform::ui::TLabel lbWallLine;
  platform::ui::TLabel lbColLetter;
  platform::ui::TLabel lbBeamLetter;
  platform::ui::TLabel lbWallLetter;
  platform::ui::TLabel lbFixLetter;
  platform::ui::TLabel lbRSlabLetter;
  platform::ui::TLabel lbSlabLetter;
  platform::ui::TSpinEdit seColLine;
  platform::ui::TSpinEdit seBeamLine;
  platform::ui::TSpinEdit seWallLIne;
  platform::ui::TSpinEdit seColLetter;
  platform::ui::TSpinEdit seBeamLetter;
  platform::ui::TSpinEdit seWallLetter;
  platform::ui::TSpinEdit seFixLetter;
  platform::ui::TSpinEdit seRSlabLetter;
  platform::ui::TSpinEdit seSlabletter;
  platform::ui::TPanel pnCommand;
  platform::ui::TLabel lbScale;
  platform::ui::TEdit edScale;
  platform::ui::TButton bbtb974;
  platform::ui::TButton BitBtn1;
  platform::ui::TButton bbtb972;
  platform::ui::TButton bbLetterApo;
  platform::ui::TButton bbtb973;
  platform::ui::TPrintDialog PrintDialog1;

  void FormShow(platform::ui::TObject* Sender);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);
  void bbtb972Click(platform::ui::TObject* Sender);
  void bbLetterApoClick(platform::ui::TObject* Sender);
  void bbtb973Click(platform::ui::TObject* Sender);
  void bbtb974Click(platform::ui::TObject* Sender);
  void BitBtn1Click(platform::ui::TObject* Sender);
  void cbFszPrtColClick(platform::ui::TObject* Sender);
  void cbFszPrtCNumClick(platform::ui::TObject* Sender);
  void cbFszPrtBeamClick(platform::ui::TObject* Sender);
  void cbFszPrtGNumClick(platform::ui::TObject* Sender);
  void cbFszPrtWallClick(platform::ui::TObject* Sender);
  void cbFszPrtWNumClick(platform::ui::TObject* Sender);
  void cbFszPrtFsClick(platform::ui::TObject* Sender);
  void cbFszPrtRNumClick(platform::ui::TObject* Sender);
  void cbFszPrtSlabClick(platform::ui::TObject* Sender);
  void cbFszPrtSNumClick(platform::ui::TObject* Sender);

  // The values the dialog holds (calibration, last scale, the stored boxes).
  TPlanPrintSettings Settings;
  // 0 while the part panel is shown, 1 while the letter panel is.
  int PanelShown = 0;

 private:
  void ShowPanel(int panel);
  // The boxes and spin edits into Settings.
  void TakeControls();
  // The measured text of the edit, refused with the input-check message
  // when it is no positive number.
  bool CheckMeasured(const std::string& text);
  // Whether the scale takes a measured text: a positive number that fits
  // its record.
  static bool TakesMeasured(const std::string& text);
  // The measured length the edit shows becomes the one held, unless the
  // scale refuses it: the close and a change of printer save the held one
  // then, and the calibration is never lost to a text that is no length.
  void KeepMeasured();
  // Whether the measured text fits its record (its blanks dropped first);
  // one still too long is refused aloud, the focus put back to mend it.
  bool MeasuredFits();
  TPlanPrintDevice& Page();
  // The printer whose calibration the dialog holds (empty: the PDF printer).
  std::string CalibrationPrinter() const;
  // The calibration follows the printer: when another printer is in use,
  // the one held goes back to its printer and that printer's own comes in.
  void FollowPrinter();
  // Before a print (no print dialog is needed): the printer seeks its
  // default queue (gfx::TPrinter::SeekDefault), and the calibration follows.
  void SeekPrinter();

  TFszModel& fsz_;
  platform::gfx::TPrinter& printer_;
  std::string progDir_;
  TPlanPrintDevice* page_;
  std::unique_ptr<TPrinterPlanDevice> printerPage_;
};

}  // namespace vorn
