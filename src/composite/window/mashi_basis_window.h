#pragma once
// TMashiBasisform (form "MashiBasisform"): the project's general rules for
// composite members on three pages: the beam-thickening rules (梁打増補強要領)
// and the structural-slit specifications of walls with a single and with a
// double bar layer, with the list of slit type names. It edits the rule
// globals (composite/rule_files.h) that the composite-member window loaded;
// closing writes the five rule files into the work folder and, when asked,
// the shown page's files into the program folder as shared data. The slit
// pages print the eight specifications on one sheet.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "composite/rule_records.h"
#include "composite/slit_spec_print.h"
#include "composite/thickening_rule_texts.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"

namespace vorn {

// The page shown: 1 thickening, 2 single-bar slits, 3 double-bar slits, 0
// none yet. It lasts from one opening of the window to the next.
extern std::int32_t MashiBasisPage;

// The controls of one slit specification (record index 0 ... 7, letter
// a ... h). Control names carry the letter: x1 anchorage, x2/x3 差し筋,
// x4 its length, x5/x6 補強筋Ａ, x7, x8/x9 補強筋Ｂ, x10, x11 same pitch,
// x12 dowel layers (double-bar records only).
struct TSlitGroup {
  TSlitGroup(platform::ui::TWinControl* page, int record);
  int Record;
  platform::ui::TGroupBox Box;
  platform::ui::TEdit edSlitZero;    // edSlitZero1 ... edSlitZero8
  platform::ui::TRadioGroup Anchor;  // x1
  // Rows 0 差し筋 (Dowel), 1 補強筋Ａ (BarA), 2 補強筋Ｂ (BarB).
  platform::ui::TEdit Bar[3];         // x2, x5, x8
  platform::ui::TEdit CountPitch[3];  // x3, x6, x9
  platform::ui::TEdit Formula[3];     // x4, x7, x10
  platform::ui::TCheckBox SamePitch;  // x11
  std::unique_ptr<platform::ui::TRadioGroup> Layers;  // x12
  platform::ui::TCheckBox NoExtraDowel;               // chbA ... chbH
  std::vector<std::unique_ptr<platform::ui::TLabel>> Labels;
};

class TMashiBasisform : public platform::ui::TForm {
 public:
  // `workDir` and `progDir` are the work and program folders; `editMode` is
  // the composite-member window's mode and `wallLayerCode` the bar layout of
  // the wall selected there (1 single, 2 double, 0 none), which FormShow
  // takes to choose the page.
  TMashiBasisform(platform::ui::TForm* owner, std::string workDir, std::string progDir, std::int32_t editMode,
                  std::int32_t wallLayerCode);
  ~TMashiBasisform() override;

  platform::ui::TPanel pnTop;
  platform::ui::TButton BitBtn1;
  platform::ui::TButton BitBtn2;
  platform::ui::TButton BitBtn3;

  // Thickening page.
  platform::ui::TPanel Panel1;
  platform::ui::TEdit ed70, edD16, ed350, ed2, ed3, edKataPitch, ed0, ed0Sub, ed35a, edma, ed35aa, edmaa, ed35b,
      ed35c, edmcc;
  platform::ui::TRadioGroup RadioGroup13;
  platform::ui::TRadioGroup RadioGroup14;
  platform::ui::TCheckBox CheckBox1;
  platform::ui::TButton Button1;

  // Slit pages.
  platform::ui::TPanel Panel2;
  platform::ui::TPanel Panel5;
  platform::ui::TButton BitBtn4;  // 印刷 of the single-bar page
  platform::ui::TButton BitBtn5;  // 印刷 of the double-bar page
  platform::ui::TLabel lblSlitType;
  platform::ui::TStringGrid sgrSlitType;
  // Record 0 ... 7.
  TSlitGroup& Group(int record) { return *groups_[static_cast<std::size_t>(record)]; }

  void FormShow(std::int32_t editMode, std::int32_t wallLayerCode);
  void BitBtn1Click(platform::ui::TObject* Sender);
  void BitBtn2Click(platform::ui::TObject* Sender);
  void BitBtn3Click(platform::ui::TObject* Sender);
  void Button1Click(platform::ui::TObject* Sender);
  void RadioGroup13Click(platform::ui::TObject* Sender);
  void RadioGroup14Click(platform::ui::TObject* Sender);
  void chbEClick(platform::ui::TObject* Sender);
  void ThickeningKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void edD16Exit(platform::ui::TObject* Sender);
  // The slit rows' stores, on Enter and on every other way out; false when refused.
  bool StoreSlitBar(platform::ui::TEdit& edit);
  bool StoreSlitCountPitch(platform::ui::TEdit& edit);
  bool StoreSlitFormula(platform::ui::TEdit& edit);
  void e2KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void a3KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void a4KeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void a4Exit(platform::ui::TObject* Sender);
  void sgrSlitTypeExit(platform::ui::TObject* Sender);
  // Leaving a checked number of the thickening page (ed70, ed350, ed2, ed3).
  void RuleNumberExit(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);
  void BitBtn4Click(platform::ui::TObject* Sender);

  // The texts the slit groups show, as the sheet prints them.
  std::array<TSlitSpecTexts, kSlitShiyoCount> SlitSpecTexts() const;

 private:
  void BuildButtons();
  void BuildThickeningPage();
  void BuildSlitPage(platform::ui::TPanel& page, int firstRecord, const char* title, platform::ui::TButton& print);
  void WireEvents();
  platform::ui::TLabel& AddLabel(platform::ui::TWinControl* parent, int x, int y, const std::string& text);
  // Places labels and controls left to right from x; a text becomes a label.
  struct FlowItem;
  int Flow(platform::ui::TWinControl* parent, int x, int y, const std::vector<FlowItem>& items);

  void ShowPage(int page);
  void FillThickeningPage();
  void FillSlitGroups();
  void FillTypeGrid();
  // The shoulder-bar designation: false after the message.
  bool CheckShoulderBar();
  // Every slit width as a whole number: false after the conversion message.
  bool ReadSlitWidths(std::array<std::int32_t, kSlitShiyoCount>& widths);
  void StoreThickeningPage();
  void StoreSlitGroups(const std::array<std::int32_t, kSlitShiyoCount>& widths);
  // The slit types from the grid; a name the list cannot hold (a line
  // break, more than 20 bytes) gets its message and its last good text
  // back: false then.
  bool RebuildSlitTypes();
  // The checked numbers of the thickening page: the first that is not
  // taken gets its message and its last good text back; false then.
  bool CheckRuleNumbers();
  bool CheckRuleNumber(platform::ui::TEdit& edit);
  // The thickening page's other number texts, which the close takes as they
  // show: the first the calculation could not read (or too long for its
  // record) gets its message, naming it, and the cursor; false then.
  bool CheckThickeningTexts();
  // Those texts' edits, each with the rule text it holds.
  std::vector<std::pair<platform::ui::TEdit*, TThickeningText>> ThickeningTextEdits();
  // Why the close refuses a text of such an edit; empty when it takes it.
  static std::string ThickeningTextRefusal(TThickeningText field, const std::string& text);
  // Whether the close and the slit sheet's print take a slit width as it
  // shows: a whole number, or nothing (0).
  static bool TakesSlitWidth(const std::string& text);
  // The text each checked edit and type-grid row last held when it was
  // taken (filled when the window is shown).
  std::map<const platform::ui::TEdit*, std::string> lastGood_;
  std::array<std::string, 101> lastGoodTypes_{};
  // The row and record of a slit edit (its Tag: record x 3 + row).
  TLstBarRow& RowOf(platform::ui::TObject* Sender, int& record, int& row);

  std::string workDir_;
  std::string progDir_;
  std::int32_t editMode_;
  std::int32_t wallLayerCode_;
  std::array<std::unique_ptr<TSlitGroup>, kSlitShiyoCount> groups_;
  std::vector<std::unique_ptr<platform::ui::TLabel>> labels_;
};

}  // namespace vorn
