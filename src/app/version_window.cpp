/*
 * Lays out the version dialog and fills it when it is shown. The constructor settles the program
 * file and work folder, places the controls and wires the events; FormShow then asks
 * VersionInfoLines for the text, and PaintLogo draws both logos.
 */
#include "app/version_window.h"

#include "app/version_info.h"
#include "platform/fs/paths.h"
#include "platform/shell/shell.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The compile date is that of the program running; the Windows program file
// name in the program folder is only the fall-back.
std::string ProgramFileOf(const std::string& progDir) {
  // An empty result means the running program could not be found.
  std::string running = platform::shell::RunningProgram();
  return running.empty() ? platform::fs::JoinPath(progDir, kProgramFileName) : running;
}

}  // namespace

TVersion_Form::TVersion_Form(const std::string& progDir, std::string workDir, ui::TForm* owner,
                             std::string programFile)
    : ui::TForm("Version_Form", owner),
      Image1(this),
      Image2(this),
      Label2(this, "Vorn For Windows"),
      Label1(this, "鉄筋コンクリート躯体積算システム"),
      RichEdit1(this),
      Button1(this, "確　認"),
      programFile_(programFile.empty() ? ProgramFileOf(progDir) : std::move(programFile)),
      workDir_(std::move(workDir)) {
  // The layout is for a width of 360: the logos cover 12 to 60 and 300 to 348, and the labels 64
  // to 296 between them, so a change of one width moves the others.
  SetCaption("バージョン情報");
  SetBorderStyle(ui::bsDialog);
  SetBorderIcons(0);
  Position = ui::poScreenCenter;
  SetWidth(360);
  SetHeight(330);

  Image1.Name = "Image1";
  Image1.SetBounds(12, 12, 48, 48);
  // The handlers capture this, so the form has to stay at its address while its controls can call
  // them.
  Image1.OnPaint = [this](ui::TObject*) { PaintLogo(Image1, false); };
  Image2.Name = "Image2";
  Image2.SetBounds(300, 12, 48, 48);
  Image2.OnPaint = [this](ui::TObject*) { PaintLogo(Image2, true); };

  Label2.Name = "Label2";
  Label2.AutoSize = false;
  Label2.SetBounds(64, 14, 232, 24);
  Label2.SetAlignment(ui::taCenter);
  Label2.SetFontSize(14);
  Label1.Name = "Label1";
  Label1.AutoSize = false;
  Label1.SetBounds(64, 42, 232, 18);
  Label1.SetAlignment(ui::taCenter);
  Label1.SetFontStyle(gfx::fsBold);

  RichEdit1.Name = "RichEdit1";
  RichEdit1.SetBounds(12, 72, 336, 206);
  RichEdit1.SetAlignment(ui::taCenter);
  RichEdit1.SetReadOnly(true);
  // The text is for display only: read-only, and disabled so that it takes no input.
  RichEdit1.SetEnabled(false);
  RichEdit1.SetBorder(false);
  RichEdit1.SetColor(gfx::clBtnFace);

  Button1.Name = "Button1";
  Button1.SetBounds(130, 290, 100, 28);
  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  // The one button closes the window: Enter and Esc both press it.
  Button1.SetDefault(true);
  Button1.SetCancel(true);

  OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TVersion_Form::FormShow(ui::TObject*) {
  // Read at each showing rather than in the constructor, so the free space is that of the moment
  // the window appears.
  RichEdit1.Lines().Assign(VersionInfoLines(programFile_, workDir_));
}

void TVersion_Form::Button1Click(ui::TObject*) { Close(); }

void TVersion_Form::PaintLogo(ui::TPaintBox& box, bool mirrored) {
  gfx::TCanvas& c = box.Canvas();
  const int w = box.Width();
  const int h = box.Height();
  c.Brush.Color = gfx::clNavy;
  c.FillRect(gfx::Rect(0, 0, w, h));
  c.Pen.Color = gfx::clWhite;
  // For a 48 by 48 box the column stands at x = 16, or at 32 when mirrored, from y = 8 to 36, and
  // the footing runs from x = 8 to 40 at y = 36.
  c.Pen.Width = 3;
  // A column on a footing, the take-off's first member.
  const int x = mirrored ? w - w / 3 : w / 3;
  c.MoveTo(x, h / 6);
  c.LineTo(x, h - h / 4);
  c.MoveTo(w / 6, h - h / 4);
  c.LineTo(w - w / 6, h - h / 4);
}

}  // namespace vorn
